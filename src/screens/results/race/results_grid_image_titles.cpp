/*
 * Chooses the header text of a grid column. Special items are tried first, namely the averages of
 * a jump race, horse marks, timed odds and results indexes. The catalogue title is the fallback,
 * also when a timing or an index title is only blanks.
 */
#include "screens/results/race/results_grid_image_titles.h"

#include "foundation/mark_colors.h"
#include "foundation/odds_timing.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "screens/results/race/results_ext_index.h"
#include "screens/results/race/results_items.h"

namespace zelq {

namespace {

// The pick condition 1..4 of a timed-odds item, 0 for other items.
int GitTimedOddsCondition(int item) {
  // Both item ranges map to conditions 1 to 4, so item 160 gives 160 - 158 = 2 and item 180 gives
  // 180 - 176 = 4.
  if (item >= 159 && item <= 162) return item - 158;
  if (item >= 177 && item <= 180) return item - 176;
  return 0;
}

}  // namespace

std::string GridImageTitle(int item, const S_SD& sd) {
  if (sd.IsJump() && item == 14) return SJ(u8"平均3F");
  if (sd.IsJump() && item == 15) return SJ(u8"平1F");
  if (item != 3 && HorseMarkOfItem(item) > 0) return MarkSymbolText(HorseMarkOfItem(item));
  if (const int n = GitTimedOddsCondition(item); n > 0) {
    const std::string timing = OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(n)], 1);
    if (!TrimView(timing).empty()) return "[" + std::to_string(n) + "] " + timing;
  }
  switch (item) {
    case kResultIndexAndRank1: case kResultIndexAndRank2: case kResultIndexAndRank3:
    case kResultIndexAndRank4: case kResultIndex1: case kResultIndex2: case kResultIndex3:
    case kResultIndex4: {
      // The title of the results index in the item's slot.
      int found = 0;
      ResultExtIndexInfo info;
      // Horse number 0 is no runner, so the returned value and rank are ignored and only the title
      // in info is used.
      GetRunnerExtIndex(sd, 0, ResultsIndexOfItem(item), &found, &info);
      if (!TrimView(info.title).empty()) return info.title;
      break;
    }
    default:
      break;
  }
  return ResultItemTitle(item);
}

std::string GridImageTitleAttributes(int item) {
  return GitTimedOddsCondition(item) > 0 ? " COLSPAN=2 " : "";
}

}  // namespace zelq
