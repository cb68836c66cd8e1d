#pragma once
// What a double click (or Enter) on the time ranking's grid does, without
// the grid: the horse, jockey and trainer data, the mark pop-up, the comment
// editors and the run's results; and the title row's click, which ranks by
// the clicked figure.

#include "app/open_request_base.h"

namespace zelq {

class RaceCard;
class TimeRank;
class TimeRankSource;

enum class TimeRankDrill {
  kNothing,   // no runner row
  kDone,      // a screen opened or said why not, or an editor ran
  kRepaint,   // an editor stored something: the grid repaints
  kMarkMenu,  // pop up the mark palette of `markSet` at the cell
};
struct TimeRankDrillResult {
  TimeRankDrill what = TimeRankDrill::kNothing;
  int markSet = 0;
};
// The drill-down of `item` on grid row `gridRow` (1 the first ranked run);
// `ctx` is the ranking window's node for the people's data screens.
TimeRankDrillResult TimeRankDrillDown(TimeRank& rank, RaceCard& card, int item, int gridRow,
                                      const OpenContext& ctx);

// "成績の表示": the results of the row's run; "馬データの表示": the row's
// runner; "馬別オッズの表示": the runner's odds (the card of a stored race
// only). Nothing on the title row.
bool TimeRankOpenResults(TimeRank& rank, RaceCard& card, int gridRow);
bool TimeRankOpenHorse(TimeRank& rank, RaceCard& card, int gridRow);
bool TimeRankOpenHorseOdds(TimeRank& rank, RaceCard& card, int gridRow);

// The ranking kind a title click on `item` selects (3 補正 0, 1 タイム 1,
// 26 上3F 2, 25 Ave-3F 3, 27 and 71 速度 4, 28 PCI 5, 8 and 9 人気 6); -1
// for any other item.
int TimeRankKindOfTitle(int item);

}  // namespace zelq
