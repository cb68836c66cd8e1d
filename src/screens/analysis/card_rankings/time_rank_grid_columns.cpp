/*
 * Defines a fixed set of ranking columns and turns one cell of a ranking into display text. The
 * two functions are tied by the item number: a caller takes it from the column list and passes it
 * back with the position of the row. Nothing is stored between calls; each text is read from the
 * ranking.
 */
#include "screens/analysis/card_rankings/time_rank_grid_columns.h"

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/race_key_text.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {

// Each entry gives item number, title and width. A number without a case in TimeRankGridCellText
// shows as an empty cell.
const std::vector<TimeRankColumn>& TimeRankGridColumns() {
  static const std::vector<TimeRankColumn> kColumns = {
      {0, SJ(u8"順位"), 4},    {4, SJ(u8"番"), 2},     {6, SJ(u8"馬名S"), 14},
      {13, SJ(u8"年月日"), 6}, {15, SJ(u8"開催"), 4},  {16, SJ(u8"レース名"), 12},
      {11, SJ(u8"  距離"), 6}, {23, SJ(u8"状"), 2},    {1, SJ(u8" タイム"), 7},
      {3, SJ(u8"補正"), 4},    {26, SJ(u8" 上3F"), 5}, {27, SJ(u8" 速度"), 6},
      {28, SJ(u8" PCI"), 6},   {19, SJ(u8"人気"), 4},  {20, SJ(u8"着順"), 4},
  };
  return kColumns;
}

// index is the place in the ranking, counted from 0; rows() turns it into the row number that
// finds the horse and the run. A bad index or a missing record gives an empty text.
std::string TimeRankGridCellText(TimeRank& rank, int item, int index) {
  if (index < 0 || index >= static_cast<int>(rank.rows().size())) return {};
  const int row = rank.rows()[static_cast<size_t>(index)];
  const O_UD* h = rank.RowRunner(row);
  const OS_UD* r = rank.RowRun(row);
  if (h == nullptr || r == nullptr) return {};
  switch (item) {
    case 0:
      return StrFormat("%3d", index + 1);
    case 4:
      return StrFormat("%2d", h->OUUmaban);
    case 6:
      return std::string(TrimBlanks(h->OUIndex.UXName.view()));
    case 13:
      return RunDate6(*r);
    case 15:
      return RaceKeyText(RunRaceKey(*r), 2);
    case 16:
      return std::string(TrimBlanks(r->OSRaceName.view()));
    case 11:
      return std::string(SurfaceName(r->OSCourseFlags)) + StrFormat("%4d", r->OSKyori);
    case 23:
      return std::string(TrimBlanks(BabaName(r->OSBaba)));
    case 1:
      return TimeToText(r->OSTime);
    case 3:
      return StrFormat("%4d", r->OSHoseiTime);
    case 26:
      // Stored in tenths: 345 shows as 34.5. Zero leaves the cell blank.
      return r->OSAgari != 0 ? StrFormat(" %4.1f", r->OSAgari / 10.0) : std::string();
    case 27:
      // A distance of 1600 and a time of 960 give 16000 / 960 = 16.67. The test for zero also
      // prevents a division by zero.
      return r->OSTime != 0 ? StrFormat("%6.2f", r->OSKyori * 10.0 / r->OSTime) : std::string();
    case 28:
      return r->OSPci != 0 ? StrFormat("%5.1f", r->OSPci / 10.0) : std::string();
    case 19:
      return StrFormat("%2d", r->OSNinki);
    case 20:
      return StrFormat("%2d", r->OSKakutei);
    default:
      return {};
  }
}

}  // namespace zelq
