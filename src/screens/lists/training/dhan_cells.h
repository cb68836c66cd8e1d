#pragma once
// What the hill-training list's window shows of a DhanList: the grid's
// titles, widths, cell texts and colours, the texts of its pop-up menu, the
// name lists it copies or hands to the horse search, and in race-card mode
// the runner line and the horse-mark buttons of the chosen runner.

#include <array>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "screens/lists/training/dhan_list.h"

namespace zelq {

inline constexpr int kDhanColumns = 15;  // without the related-data column
inline constexpr int kDhanRelatedColumn = 15;

// The grid's columns by their numbers, named after their titles.
// clang-format off
enum DhanColumn : int {
  kDhanColPlace = 0, kDhanColDate = 1, kDhanColTime = 2, kDhanColHorseName = 3,
  kDhanColCheckHorseMark = 4, kDhanColSexAge = 5, kDhanColEarnedPrize = 6, kDhanColTrainer = 7,
  kDhanColTrainingTime = 8, kDhanColLap4 = 9, kDhanColLap3 = 10, kDhanColLap2 = 11,
  kDhanColLap1 = 12, kDhanColTime3 = 13, kDhanColTime2 = 14, kDhanColRelated = 15,
};
// clang-format on
// The colours of the list ($BBGGRR).
inline constexpr Color kDhanMaroon = 0x000080, kDhanRed = 0x0000FF, kDhanBlue = 0xFF0000,
                       kDhanGreen = 0x008000, kDhanGray = 0x808080, kDhanYellow = 0x00FFFF,
                       kDhanAqua = 0xFFFF00, kDhanMihoBack = 0x80FF80, kDhanLightAqua = 0xFFFF80,
                       kDhanGoodBack = 0x80FFFF, kDhanLime = 0x00FF00, kDhanWhite = 0xFFFFFF;
// A cell without a background of its own takes the grid's.
inline constexpr Color kDhanPlain = 0xFFFFFFFF;

int DhanColumnCount(const DhanList& list);
std::string DhanTitle(int column);
// Width in character units (column 3 is wider in race-card mode).
int DhanColumnUnits(const DhanList& list, int column);
// Columns with a black line at their left edge.
bool DhanColumnRuled(int column);

struct DhanCell {
  std::string text;
  Color font = 0;
  Color back = kDhanPlain;
  bool label = false;  // column 4: the check type drawn as a small rounded label
};
// The cell of a shown row; the horse is looked up when the column needs it.
DhanCell DhanCellOf(DhanList& list, THanroData& row, int column);
// The weekday kanji of the run; "？" when it has none.
std::string HanroWeekdayText(const THanroData& row);
// "%1d:%2.2d" ("%2d:%2.2d" with `padded`) of the run's time.
std::string HanroTimeText(const THanroData& row, bool padded);
// The horse's short trainer name (blanks removed by the option), or empty.
std::string HanroTrainerName(const THanroData& row);

// The text a drag or a copy takes from a cell; the related data of column
// 13 only when asked for "コメント".
std::string DhanCellEditText(DhanList& list, THanroData& row, int column, bool comment);
// The message of a double click on column 13.
std::string DhanRunText(DhanList& list, THanroData& row);

struct DhanPopupTexts {
  std::string dispUma, kettoHyo, hanro60, delCheckUma, entryCheckUma, dispChok, copyToClip;
  bool checkHorse = false, chokVisible = false, copyVisible = false;
};
DhanPopupTexts DhanPopupOf(DhanList& list, THanroData& row, int column);

// Rows of a name list: Tag 0 every row, 1 the first to `currentRow`, 2
// `currentRow` to the last (display order, 1-based).
// The names each followed by CR LF; empty when none is valid.
enum DhanRowsTag : int { kDhanAllRows = 0, kDhanRowsToCurrent = 1, kDhanRowsFromCurrent = 2 };
std::string DhanNameList(DhanList& list, int tag, int currentRow);
// The horse keys, each once, joined.
std::string DhanKeyList(DhanList& list, int tag, int currentRow);

// ---- race-card mode ----
// "【 取消し 】", or the odds, the interval and the body weight.
std::string DhanRunnerLine(const RaceCard& card, const O_UD& runner);
struct DhanMarkButton {
  bool visible = false;
  bool marked = false;  // the runner's mark; else the set's symbol in gray
  std::string text;
  Color color = 0;
  int size = 11;
};
// The eight mark buttons of the chosen runner; all hidden outside race-card
// mode, without a chosen runner or on a card without marks.
std::array<DhanMarkButton, 8> DhanMarkButtons(const DhanList& list);
// The card's kind keeps horse marks.
bool DhanCardHasMarks(const DhanList& list);

// The shown rows as the grid shows them: white titles on green, the sort
// column's black on lime; a plain cell on the main window's background; a
// label cell's tag 1 (the window's delegate draws it as a rounded label).
class DhanGrid : public GridSource {
 public:
  explicit DhanGrid(DhanList& list) : list_(list) {}
  int RowCount() const override { return list_.ShownCount(); }
  int ColumnCount() const override { return DhanColumnCount(list_); }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

 private:
  DhanList& list_;
};

}  // namespace zelq
