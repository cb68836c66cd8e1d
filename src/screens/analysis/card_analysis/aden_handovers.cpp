/*
 * Turns the flagged rows on show into text, either one descriptive line per runner led by its
 * horse code or a plain list of names. Both functions walk the grid rows, map each to its runner
 * and pass over rows without a runner or without the lowest bit of Flags, so the output follows
 * the display order.
 */
#include "screens/analysis/card_analysis/aden_handovers.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

std::vector<std::string> AdenHandOverLines(const CardAnalysis& a, int first, int last) {
  // The ends may come in either order and are then clamped: 5 and 0 give rows 1 to 5.
  if (first > last) std::swap(first, last);
  std::vector<std::string> lines;
  for (int r = std::max(1, first); r <= std::min(last, a.RowCount()); ++r) {
    const int at = a.RowToRunner(r);
    if (at < 0) continue;
    const TADen& d = a.Runners[static_cast<size_t>(at)];
    if ((d.Flags & 1) == 0) continue;
    std::string text;
    if (a.AskOnClose) {
      // Month and day are split from one number: 1105 gives "11/ 5".
      const int md = StrToIntZ(d.MonthDay);
      text += StrFormat("%2d/%2d ", md / 100, md % 100);
    }
    text += StrFormat(SJ(u8"%4s%2dR %-12s [%-2s%4d] ").c_str(), PlaceCodeName(d.Place).c_str(),
                      StrToIntZ(d.RaceNo), d.RaceName.c_str(),
                      std::string(SurfaceLetter(d.Course)).c_str(), d.Distance);
    text += d.Waku == 0 ? SJ(u8"(馬番未定) ")
                        : StrFormat(SJ(u8"%1d枠%2d番 ").c_str(), d.Waku, d.Umaban);
    text += d.Kisi.KCCode < 1 ? SJ(u8"(騎手未定)")
                              : StrFormat("%-8s ", std::string(d.Kisi.KCName.view()).c_str());
    text += d.Futan == 0 ? SJ(u8"(斤量未定)") : KinryoText(d.Futan, d.Minarai);
    const std::string key = d.Uma.UXCode.str();
    if (a.CardSource == kAdenSpecialRegs) {
      auto same = std::find_if(lines.begin(), lines.end(),
                               [&key](const std::string& l) { return l.starts_with(key); });
      // For this source a horse found again extends its first line after "▼" instead of getting a
      // second one.
      if (same != lines.end()) {
        *same += SJ(u8" ▼ ") + text;
        continue;
      }
    }
    lines.push_back(key + text);
  }
  return lines;
}

std::string AdenAllNamesText(const CardAnalysis& a) {
  std::string out;
  for (int r = 1; r <= a.RowCount(); ++r) {
    const int at = a.RowToRunner(r);
    if (at < 0) continue;
    const TADen& d = a.Runners[static_cast<size_t>(at)];
    if ((d.Flags & 1) == 0) continue;
    out += StripSpaces(d.Uma.UXName.view(), 36) + d.NameTail + "\r\n";
  }
  return out;
}

}  // namespace zelq
