#pragma once
// The cells of the summary grid dgDlog3 without widgets: the title row with
// its sort highlight, a group row's background (stripes and bands), the
// texts and colours of the 54 summary items, and the group-key column,
// whose look depends on the aggregation kind. Some kinds draw their key
// column in parts (names side by side, check badges, course-group labels):
// their cell text is "*PASS*" and `parts` says what to draw where. The
// grid's delegate and the summary pictures draw what comes back.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_item_text.h"

namespace zelq {

class HorseGroup;

// The text a self-drawing cell gives instead of its text.
inline constexpr std::string_view kSumPass = "*PASS*";

// Title background of the summary grid (#008040).
inline constexpr Color kSumTitleGreen = ColorFromRgb(0x008040);

// What the cells read of the window.
struct SumGridData {
  const SumEngine* engine = nullptr;      // kind, groups, totals, sort item, rows
  const std::vector<int>* columns = nullptr;  // the summary item of each column
  SumItemTextOptions text;                // counts' columns and digits, km/h, time style
  std::string kindCaption;                // ItemCaption(1, kind): title of item 1 and item 48
  bool stripes = false;                   // "背景色をストライプ表示にする"
  Color base = 0xFFFFFF;                  // GridBgColor(false)
  Color alternate = 0xFFFFFF;             // GridBgColor(true)
  bool developerMode = false;
  bool checkHorseNameBg = false;          // light aqua behind a check horse's name
  int dispUdItem = 0;                     // "馬データ表示項目" 0 "無し" .. 3 "父"
  const HorseGroup* horses = nullptr;     // the horse data, when read

  // SumColumnItem: the item of a column, -1 outside the layout.
  int ColumnItem(int column) const;
  const TDLDosu* Group(int gridRow) const;
};

enum class SumFont { kGrid, kUiGothic };

// One piece a self-drawing key column draws: text at x = Left + unit x
// CharWidth (+ pixel), y = Top + top, on its own background when `opaque`.
struct SumKeyPart {
  enum What { kText, kCheckBadge, kCourseLabels };
  What what = kText;
  int unit = 0;
  int pixel = 0;
  int top = 2;
  // kText after kCourseLabels: x is the labels' right edge + pixel.
  bool afterLabels = false;
  std::string text;        // kCourseLabels: the 4-character group code
  Color font = 0;
  Color back = 0xFFFFFF;
  bool opaque = false;
  int type = -1;           // kCheckBadge: the check type
};

// One cell as the delegate draws it.
struct SumGridCell {
  bool paint = false;      // false: left unpainted
  std::string text;        // kSumPass: `parts` draw the cell
  Color font = 0;
  Color back = 0xFFFFFF;
  SumFont fontName = SumFont::kGrid;
  bool centred = false;    // item 0: centred at top + 2, right - 2
  std::vector<SumKeyPart> parts;
};

// The aggregation kinds whose sort item's title is highlighted: the kinds
// of named groups (IsOpenSumKind).
bool SumKindHighlightsSort(int kind);
// The aggregation kinds whose key column takes "MS UI Gothic".
bool SumKindKeyGothic(int kind);

// dgDlog3DrawCell of the title row (grid row 0).
SumGridCell SumTitleCell(const SumGridData& d, int column);
// dgDlog3DrawCell of a group row (grid row r >= 1 shows group r - 1);
// `multiSelected`: the cell is selected inside a selection of several cells.
SumGridCell SumGroupCell(const SumGridData& d, int column, int gridRow, bool multiSelected);
// The key column (item 1) of group `g` on grid row `gridRow`, starting from
// the row's background `back`.
SumGridCell SumKeyCell(const SumGridData& d, const TDLDosu& g, int gridRow, Color back);
// dgDlog3GetEditText: the text of a cell for copying and same-value search;
// only the key column of a group row has one.
std::string SumGridEditText(const SumGridData& d, int column, int gridRow);

}  // namespace zelq
