#pragma once
// The commands of the meeting analysis "開催分析" on the row under the cursor
// and on the ★ layouts: the pop-up menus' visibility and captions, the race
// lists of a person or class row, the person's data or comment, the check
// state's target, names to the clipboard, rows handed to the jockey and
// trainer list, and the layout commands of the tabs "★１" to "★４".
//
// Rows here are grid rows: a data row is 1 to the number of display rows,
// row r showing display entry r − 1; row 0 is the header.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "app/open_requests_card.h"
#include "screens/analysis/meeting/meeting_analysis.h"
#include "screens/analysis/meeting/meeting_analysis_class_view.h"

namespace zelq {

// The person grid's pop-up (pmDrnk1Popup), for the current row.
struct DrnkPersonMenu {
  bool copyLayout = false;  // "この画面の項目レイアウトをユーザー設定にコピーする"
  bool data = false;       // pmDispKCData
  bool clip = false;       // the three clipboard items
  bool check = false;      // "チェック状態の変更"
  bool lists = false;      // the three list items
  bool raceLists = false;  // the three race-list items
  bool starItems = false;  // hide, edit and reset of a ★ layout
  std::string dataCaption, checkCaption, upperList, lowerList, allList;
};
DrnkPersonMenu pmDrnk1Popup(MeetingAnalysis& a, int row);
// The class grid's pop-up (pmDrnk2Popup): "当該行全データの一覧" is shown.
bool pmDrnk2Popup(const MeetingAnalysis& a, int row);

// A data row: 1 to the number of display rows.
bool IsDrnkDataRow(const MeetingAnalysis& a, int row);

// The race search of a person row's runs (pmDlogXClick; tag 0 every place,
// 1 winners, 2 the first three): none for a row that is not a data row or a
// jockey or trainer of code 0, and outside the jockey, trainer and sire
// views.
std::optional<DispRaceSearchReq> pmDlogXClick(MeetingAnalysis& a, int row, int tag);
// The race search of a class row's winners (pmDlogYClick), in the race-class
// view only.
std::optional<DispRaceSearchReq> pmDlogYClick(const MeetingAnalysis& a, const DrnkClassView& view,
                                              int row);

// The person's data or, in the comment column, the comment editor
// (pmDispKCDataClick, a double click, Enter). True when a comment changed
// (the grid is to be redrawn).
bool pmDispKCDataClick(MeetingAnalysis& a, int row, int column, const OpenContext& ctx);

// The jockey or trainer whose check state "チェック変更" changes; none outside
// the jockey and trainer views or off a data row.
struct DrnkCheckTarget {
  int kind = 0;  // 0 jockey, 1 trainer
  int code = 0;
  int area = 0;
  std::string name;  // the short name, blanks removed
};
std::optional<DrnkCheckTarget> pmCheckKCClick(MeetingAnalysis& a, int row);

// Clipboard and list ranges: tag 0 every display row, 1 the first row to
// `row`, 2 `row` to the last (the two need a data row).
namespace drnk_range {
inline constexpr int kAll = 0;
inline constexpr int kUpper = 1;
inline constexpr int kLower = 2;
}  // namespace drnk_range
// The names of the range, blanks removed, CR LF after each.
std::string ClipNamesText(MeetingAnalysis& a, int tag, int row);
// Copies them (pmClipAllClick); "該当するデータがありません" when none.
void pmClipAllClick(MeetingAnalysis& a, int tag, int row);
// The "%5.5d" codes of the range, CR LF after each (jockey and trainer
// views only).
std::string ListCodesText(MeetingAnalysis& a, int tag, int row);
// Opens the jockey or trainer list with those codes (pmAllListClick);
// "該当するデータがありません" when none.
bool pmAllListClick(MeetingAnalysis& a, int tag, int row, const OpenContext& ctx);

// The ★ layout strings (3 characters an item).
// "この画面の項目レイアウトをユーザー設定にコピーする": the columns shown, then
// every other item in ascending order, hidden.
std::string CopiedItemOrder(const std::vector<int>& columnItems);
// "この画面の項目表示順を初期値に戻す": the default order, each item shown as
// it was in `layout`.
std::string ResetItemOrder(std::string_view layout);
// The commands on the analysis: each changes the ★ layout and reloads the
// column items ("この項目を非表示にする" hides the first shown group of the
// column's item, HideLayoutItem of race/results_layout_edits.h). pmCopyItemOrderClick takes the ★ tab
// 1-4 and works from any tab; the others need a ★ tab.
void pmCopyItemOrderClick(MeetingAnalysis& a, int star);
bool pmResetItemOrderClick(MeetingAnalysis& a);
bool pmUnvisibleThisClick(MeetingAnalysis& a, int column);
// "★項目設定": the shared item dialog over the 32 items; true when confirmed.
bool spbSetDispItemClick(MeetingAnalysis& a);

// The comment column's width (plSumKCResize): the room left in the grid when
// every column shows, `normal` when that is below 80 pixels; -1 when the
// grid scrolls or has no comment column.
int CommentColumnWidth(const std::vector<int>& widths, const std::vector<int>& items, int gridWidth,
                       int scrollBar, int normal, bool allShown);

}  // namespace zelq
