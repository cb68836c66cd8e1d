#pragma once
// From a race list row to the screens behind it, without widgets: what a
// double click (or Enter) on a cell of the list grids opens by the column's
// item, the drill-down commands of the pop-up pmMain, which of pmMain's
// items show, and the race lists handed to the meeting analysis, the time
// analysis and the race profit-and-loss search. The window runs the answer:
// RunRowOpen opens the screens through the open wrappers; the horse-mark
// pop-up, the race-mark chooser and the comment editors are the window's.

#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "screens/racelist/dlog_list_cells.h"
#include "store/kc_record.h"
#include "store/os_ud.h"

namespace zelq {

class ListItemSource;

// The grid of the three-line display; its cells take item 999.
inline constexpr int kListGrid3Line = 4;

enum class RowOpenKind {
  kNone,
  kRaceResult,      // DispRaceResult(key, mmdd, horseKey)
  kRaceCard,        // OpenDdenForRaceId(key = 16-character race id)
  kUmaData,         // DispUmaData(horseKey)
  kUmaDataForRace,  // DispUmaDataForRace(horseKey, key = 8-character race key, umaban)
  kKisiData,        // DispKisiData(person)
  kChokData,        // DispChokData(person)
  kOwnerData,       // DispOwnerData(code)
  kBreederData,     // DispBreederData(code)
  kKettoHyoByName,  // DispKettoHyoByName(name, code = kind 1 or 2)
  kUmaMark,         // pmUMark for mark set `code`
  kRaceMark,        // the race-mark chooser for race mark `code`
  kEditRowText,     // EditRowText of item `code`
};

struct RowOpen {
  RowOpenKind kind = RowOpenKind::kNone;
  std::string key, mmdd, horseKey, name;
  int code = 0, umaban = 0;
  KCRecord person;
  long index = -1;  // the row's list index
};

// The drill-down commands of pmMain by name: "成績データの表示" (pmDispSeiseki),
// "出馬表の表示" (pmDispDen), "馬データの表示" (pmDispUmaData), "騎手データの表示",
// "調教師データの表示", "前走成績データの表示" (pmDispZenRace) and
// "前走騎手データの表示" (pmDispZenKishu).
enum class RowCommand { kSeiseki, kDen, kUmaData, kKisiData, kChokData, kZenRace, kZenKishu };

// The command for grid row `curRow` (1-based; the list row shown there).
// Nothing for a row that does not exist, for the result, card and
// previous-run commands also for row 0, and for the previous-run commands
// when the previous-run entry holds no run.
RowOpen RowCommandOpen(const ListGridData& data, int curRow, RowCommand command);

// dgDlog1DblClick (also Enter): grid `tag` (kListGrid* or kListGrid3Line),
// current column `curCol` and row `curRow`, `item` the column's item
// (ignored on the three-line grid). `source` answers the horse group.
RowOpen RouteRowDblClick(const ListGridData& data, ListItemSource& source, int tag, int curCol, int curRow,
                         int item);

// Opens what `open` names through the open wrappers; false when nothing
// opened. "出馬表の表示" that finds no card says "出馬表データが見つかりません".
// The window's own kinds (marks, comments) give false here.
bool RunRowOpen(const RowOpen& open, const OpenContext& ctx);

// What the pop-up pmMain shows, from the grid it opened on.
struct MainPopupInput {
  bool multi = false;         // the grid's selection spans more than one cell
  bool developer = false;     // the main form's developer switch
  bool zenLoaded = false;     // previous (or next) runs loaded
  bool racingViewer = false;  // the main form's racing-viewer option
  int listTab = 0;            // 0..19
  int mainItem = -1;          // the item of the main grid's current column
  std::string cellText;       // GetFocusedControlText of the grid
};

struct MainPopupView {
  bool rangeOnly = false;    // only the "pmRange..." items and the separators
  bool developerItems = false;
  bool zenItems = false;     // pmDispZenRace, pmDispZenKishu, pmZenBar
  bool copy = false;
  std::string copyCaption;   // "A&&B をクリップボードにコピーする(&C)"
  bool racingViewer = false; // pmLinkRacingViewer, pmLinkRacingViewerP
  bool raceLinks = false;    // RaceIlink, rebuilt for raceLinkKey
  std::string raceLinkKey;   // 18 characters
  bool userTabItems = false; // set, reset, rename on "★１".."★８"
  bool unvisibleThis = false;
  bool notFirstTabItems = false;  // copy the layout, fixed columns
};

// pmMainPopup for grid row `curRow` and column item `item` of the grid.
MainPopupView MainPopupState(const ListGridData& data, const MainPopupInput& in, int curRow, int item);

// The race link key of a run: the 8-character race key, mmdd and
// "%2.2d%4.4d" of the track code and the distance.
std::string RunRaceLinkKey(const OS_UD& run);

// The hand-overs: the meeting analysis ("レース集計"), the time analysis
// ("タイム分析へ") and the race profit-and-loss search ("レース収支検索").
enum class HandOver { kDrnk, kTana, kPlog };

// The races of rows first..last (only marked rows with `markedOnly`): the
// 8-character race keys, for the profit-and-loss search "yyyymmdd" + the
// race key; sorted, one entry per race. Empty for an empty range.
std::vector<std::string> HandOverRaceKeys(const std::vector<OS_UD>& rows, int first, int last, bool markedOnly,
                                          HandOver to);

// Hands the list on: a new meeting analysis or time analysis window, or the
// race profit-and-loss search under `ctx.parent`. An empty list says
// "データがありません" and opens nothing.
bool RunHandOver(const std::vector<std::string>& keys, HandOver to, const OpenContext& ctx);

}  // namespace zelq
