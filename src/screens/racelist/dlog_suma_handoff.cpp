/*
 * Turns the groups of a horse tally into text lines for the horse search, all sharing one tail
 * built once.
 */
#include "screens/racelist/dlog_suma_handoff.h"

#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

std::string SumaHandOffLines(const SumaHandOffView& view) {
  if (view.groups == nullptr) return {};
  std::string tail = view.kindCaption + SJ(u8"別集計");
  if (!TrimBlanks(view.listTitle).empty()) tail += " (" + view.listTitle + ")";
  for (const std::string& line : view.headerLines) tail += " " + line;
  std::string lines;
  int position = 0;
  for (const TDLDosu& g : *view.groups) {
    ++position;
    // Skipped groups still use up a position: keys 0 and 5 give one line, numbered 2.
    if (g.keyNum <= 0) continue;
    lines += StrFormat("%8.8d[%4d", g.keyNum, position) + SJ(u8"位] ") + tail + "\r\n";
  }
  return lines;
}

}  // namespace zelq
