/*
 * Holds the dialog's memo as a list of lines and builds the texts its operations share. Changes to
 * the lines end in LinesChanged with the first affected line, which is where a subclass redraws.
 */
#include "settings/aurx_memo.h"

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {

void AurxMemo::Clear() {
  lines_.clear();
  LinesChanged(0);
}

// "a", CR LF, "b" becomes two lines, reported by one LinesChanged call.
void AurxMemo::Add(std::string_view line) {
  const size_t from = lines_.size();
  for (;;) {
    const size_t br = line.find("\r\n");
    if (br == std::string_view::npos) break;
    lines_.emplace_back(line.substr(0, br));
    line.remove_prefix(br + 2);
  }
  // A text ending in CR LF ends with an empty line.
  lines_.emplace_back(line);
  LinesChanged(from);
}

void AurxMemo::AppendToLast(std::string_view text) {
  if (lines_.empty()) {
    Add(text);
    return;
  }
  lines_.back() += text;
  LinesChanged(lines_.size() - 1);
}

std::string AurxMemo::Text() const {
  std::string text;
  for (const std::string& l : lines_) {
    text += l;
    text += "\r\n";
  }
  return text;
}

// For 2024 and a top age of 5 this gives 2021 to 2024, 4 years: the oldest horses were two in
// 2021.
std::string SeiRangeText(const AurxAges& ages, int currentYear) {
  const int h = ages.Top();
  return StrFormat(SJ(u8"[ 対象成績 ] %4d年～%4d年 (%1d年分)").c_str(), currentYear - h + 2,
                   currentYear, h - 1);
}

// 1998 gives "98000001"; adding 100 keeps the remainder from being negative.
bool AurxUmaKey(int birthYear, std::string* key) {
  *key = StrFormat("%2.2d000001", ((birthYear % 100) + 100) % 100);
  return FullYear(*key) == birthYear;
}

std::string FromDateLine() { return "FromDate : " + Shared().JvLink.FromDate + "\r\n"; }

}  // namespace zelq
