// The finish-count text (kind 16): four blocks of two categories each, the
// last one with the hole-tendency verdict in place of its second category.
#include <string>

#include "foundation/course_flags.h"
#include "foundation/shared_state.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_text_header.h"
#include "screens/racecard/card/card_text_outputs.h"
#include "screens/racecard/card/card_text_row.h"
#include "screens/racecard/card/card_text_sources.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

namespace {

// The four counts right-aligned in `width` and joined by "-", then the top-2
// and top-3 rates in percent, each "  %5.1f" (0.0 without runs), so that a
// width of 2 fills the 25 columns under "連率" and "複率".
std::string FinishCountsText(const FinishCounts& c, int width) {
  const int runs = c[0] + c[1] + c[2] + c[3];
  const double top2 = runs > 0 ? (c[0] + c[1]) * 100.0 / runs : 0.0;
  const double top3 = runs > 0 ? (c[0] + c[1] + c[2]) * 100.0 / runs : 0.0;
  return StrFormat("%*d-%*d-%*d-%*d", width, c[0], width, c[1], width, c[2], width, c[3]) +
         StrFormat("  %5.1f  %5.1f", top2, top3);
}

std::string CategoryTitle(const std::string& title, bool first) {
  std::string out = title.size() > 13 ? StrFormat("[%-25s]", title.c_str())
                                      : StrFormat("[%-13s ", title.c_str()) + SJ(u8"連率   複率]");
  return first ? out + "-" : out;
}

}  // namespace

std::string FinishCountCardText(RaceCard& card) {
  CardTextSources& src = CurrentCardTextSources();
  const Denma& h = card.header;
  const std::string surface = (h.courseFlags & kCourseJump)  ? SJ(u8"障害")
                              : (h.courseFlags & kCourseDirt) ? SJ(u8"ダート")
                                                              : SJ(u8"芝");
  const std::string titles[7] = {SJ(u8"中央平地全成績"),
                                 SJ(u8"同騎手成績"),
                                 SJ(u8"全") + surface + SJ(u8"成績"),
                                 surface + std::to_string(h.distance) + "m",
                                 PlaceName(h.place) + SJ(u8"・") + surface + SJ(u8"成績"),
                                 SJ(u8"同コース"),
                                 SJ(u8"同クラス")};
  std::string out;
  for (const std::string& line : TextRaceHeaderLines(card, 16)) AddLine(out, line);
  const int n = static_cast<int>(card.runners.size());
  for (int block = 0; block < 4; ++block) {
    const int first = block * 2;
    std::string title = std::string(23, '-') + CategoryTitle(titles[first], true);
    title += block == 3 ? SJ(u8"[穴傾向有無]") : CategoryTitle(titles[first + 1], false);
    AddLine(out, title);
    // The counts are worked out during the first block: the bar runs there.
    if (block == 0) Shared().BeginProgress(n);
    for (int row = 1; row <= n; ++row) {
      if (block == 0) Shared().SetProgressPosition(row);
      const O_UD& r = card.runners[row - 1];
      std::string name(1, NameMark(r));
      name += RunnerNameText(r);
      std::string line = StrFormat("%2d %-19s ", r.OUUmaban, name.c_str());
      const std::string a = FinishCountsText(src.RunnerFinishCounts(card, row, first), 2);
      if (block == 3) {
        line += StrFormat("[%-25s]  ", a.c_str()) + src.HoleTendencyText(card, row);
      } else {
        const std::string b = FinishCountsText(src.RunnerFinishCounts(card, row, first + 1), 2);
        line += StrFormat("[%-25s] [%-25s]", a.c_str(), b.c_str());
      }
      AddLine(out, line);
    }
    if (block == 0) Shared().EndProgress();
  }
  AddLine(out, "");
  return out;
}

}  // namespace zelq
