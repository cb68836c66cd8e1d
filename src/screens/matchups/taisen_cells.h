#pragma once
// What the head-to-head table's two grids show: the runner grid's columns,
// the header rows of a meeting column and the text of a runner's cell in
// each of the sixteen display modes.

#include <string>
#include <string_view>
#include <vector>

#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

inline constexpr int kTaisenFixedRows = 4;      // rows 0-3; runner n is row n + 3
inline constexpr int kTaisenMeetingChars = 12;  // width of a meeting column

struct TaisenColumn {
  std::string title;
  int chars = 0;
};
// "枠" .. "斤量", and "オッズ" while odds are shown (the name narrows to 15).
std::vector<TaisenColumn> TaisenRunnerColumns(bool odds);
enum TaisenRunnerColumn : int {
  kTaisenColWaku = 0, kTaisenColUmaban = 1, kTaisenColMark = 2, kTaisenColName = 3, kTaisenColCheck = 4,
  kTaisenColSexAge = 5, kTaisenColJockey = 6, kTaisenColKinryo = 7, kTaisenColOdds = 8,
};
// The header rows of a meeting column.
enum TaisenHeaderRow : int {
  kTaisenRowDatePlace = 0, kTaisenRowRaceName = 1, kTaisenRowCourse = 2, kTaisenRowModeFact = 3,
};

// The display modes, by their texts below.
// clang-format off
enum TaisenMode : int {
  kTaisenModeArrivalTime = 0, kTaisenModeHoseiTime = 1, kTaisenModeCorners = 2, kTaisenModeLast3F = 3,
  kTaisenModeRunningStyle = 4, kTaisenModeNumberNinki = 5, kTaisenModeForecastComment = 6,
  kTaisenModeResultComment = 7, kTaisenModeKolComment = 8, kTaisenModeKolMemo = 9,
  kTaisenModeMining = 10, kTaisenModeMatchMining = 11, kTaisenModeExtIndex1 = 12,
};
// clang-format on
// The texts of the display-mode list ("01:入線順位/タイム/馬印" ..).
const std::vector<std::string>& TaisenModeTexts();

// The placing a cell shows: the final position outside the central
// racecourses, the arrival order there (as the star table decides).
std::string TaisenPositionText(const OS_UD& run);

// A race at one of the central racecourses (codes 1 to 10).
bool TaisenCentralRace(const OS_UD& run);
// Corners 2 to 4 of mode 2 as "%2d-" each (blanks for a missing one), 8 wide.
std::string TaisenCornersText(const OS_UD& run);
// The running style of mode 4 ("逃げ" ..), four blanks without an arrival.
std::string TaisenRunningStyle(const OS_UD& run);

// Header rows 0 to 3 of a column whose race is `run`; `cardDay` the card
// race's day number (DateNumYymmdd) for the "日前" row.
std::string TaisenHeaderText(int row, int mode, const OS_UD& run, int cardDay);

// What a runner cell of the comment and index modes shows besides the run:
// `mark` the run's horse mark of the selected set (modes 0 and 5),
// `comment` the run's comment of the mode (6 to 9), `extra` the mining or
// index part (10 to 15).
struct TaisenCellExtras {
  std::string mark, comment, extra;
  // The rank of the mining or index value (0 none) and where in `extra` the
  // part drawn in the rank's colours begins.
  int rank = 0;
  size_t rankFrom = 0;
};

// The hint of a meeting-grid cell (dgDtaiGetEditText): the column's race
// comment on the race comment row; in modes 6 to 9 the trimmed comment of
// the cell's run when it was read; otherwise empty.
std::string TaisenHintText(bool commentRow, int mode, const OS_UD* run,
                           std::string_view raceComment, std::string_view runComment);

// The title of the race comment editor of a column's race: its "yymmdd",
// " [", the racecourse name, "] " and the trimmed short race name (the
// editor goes on with " のレースコメント").
std::string TaisenCommentTitle(const OS_UD& run);

}  // namespace zelq
