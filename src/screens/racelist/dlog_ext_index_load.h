#pragma once
// The index of the race list: each row's index value, its rank in the race
// and the race's comparison value (the top runner's value, for the top
// runner the second's), loaded from one of the user's external index files,
// from the data service's mining values, from the corrected time or "補9",
// and cleared again. One index at a time: loading clears the one before.
// RaceSearch keeps its kind, title, order and scale. Headless: the window
// shows the messages and redraws.

#include <cstdint>
#include <functional>

#include "screens/racelist/dlog_race_search.h"
#include "store/os_ud.h"

namespace zelq {

// The index kinds (RaceSearch::ExtIndexKind); 0 none.
inline constexpr int kIndexKindFile = 1;
inline constexpr int kIndexKindMining = 9999;
inline constexpr int kIndexKindHosei = 9998;
inline constexpr int kIndexKindHo9 = 9997;
inline constexpr int kIndexKindMatchMining = 9996;

// The aggregation range of the list: rows first..last, nothing when !set.
struct IndexFillRange {
  bool set = false;
  int first = 0, last = -1;
};

// One row's index.
struct RowIndex {
  int32_t value = -999999;
  int rank = 0;
  int32_t compare = -999999;
};

// Every row without an index value, rank or comparison value; the kind
// back to 0, the title empty, order and scale 0.
void ClearExtIndex(RaceSearch& s);

enum class IndexLoad {
  kLoaded,
  kNotSelectable,   // the definition cannot be chosen ("外部指数ファイルを読み込めません")
  kMissingValues,   // a race line held fewer values than runners (the reader said so)
};
// Loads definition n (from 0) of the user's external index list into the
// range's rows through index slot 0. On kLoaded the kind is 1 and title,
// order and scale are the definition's; otherwise the index stays cleared.
IndexLoad LoadExtIndexRows(RaceSearch& s, int n, const IndexFillRange& range);

// The built-in kinds 9996-9999 (any other kind does nothing and gives
// false): the range's rows filled, then kind, title, order and scale set,
// also when the range is not set.
bool LoadBuiltInIndex(RaceSearch& s, int kind, const IndexFillRange& range);

// The corrected-time index of a row: "補正タイム" (ho9 false: with the
// settings' method 2 or 3 CalcHoseiTimeRaw, else base time - race time + 100
// less the additional time when that option is on; needs an arrival order)
// or "補9" (CalcHoseiTimeRaw always). A time t with 0 < t < 1000 gives the
// value t, the arrival order as rank and t + the margin to the winner (the
// winner's own: minus its lead) as the comparison value: the corrected time
// of the winner, for the winner the second's.
RowIndex CorrectedTimeIndex(const OS_UD& row, bool ho9);

// The developer commands "1-3着複勝合計得票率" (83), "1-3人気複勝合計得票率"
// (84) and "単複売上げ比率" (85): the range's rows set to 0, then for 85 the
// net place votes over the net win votes x 10000 as value and that ÷ 10000
// as rank, both rounded halves to even, for races with vote data. `poll`
// (grid row from 1, rows, races with data) answers true to stop. The kind
// becomes 9999. Gives the races with vote data.
int LoadWinFukuSum(RaceSearch& s, int tag, const IndexFillRange& range,
                   const std::function<bool(int row, int rows, int races)>& poll);
// The ratio of 85 from the race's win and place totals: value and rank; 0
// and 0 when no net win votes.
RowIndex WinFukuRatio(int64_t netWin, int64_t netPlace);

}  // namespace zelq
