#pragma once
// The cells of the card analysis's two grids without widgets: the title row
// (the sort column, the previous-run items, the slot and mark titles) and
// every data cell's text, colours, font, alignment and the graphics a few
// items draw. The grids' delegate paints what comes back; a multi-cell
// selection, the cursor line and the focus frame are its own.

#include <string>

#include "foundation/color.h"
#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The colours the grids use besides the code colours.
inline constexpr Color kAdenBlack = 0x000000, kAdenWhite = 0xFFFFFF, kAdenRed = 0x0000FF,
                       kAdenBlue = 0xFF0000, kAdenGreen = 0x008000, kAdenLime = 0x00FF00,
                       kAdenYellow = 0x00FFFF, kAdenAqua = 0xFFFF00, kAdenSilver = 0xC0C0C0,
                       kAdenGray = 0x808080, kAdenMaroon = 0x000080, kAdenNavy = 0x800000,
                       kAdenLightCyan = 0xFFFF80, kAdenPink = 0xC0C0FF, kAdenLightGreen = 0x80FF80,
                       kAdenLightYellow = 0x80FFFF, kAdenStrongRed = 0x2020FF,
                       kAdenSalmon = 0x6060FF, kAdenLightGrey = 0xE0E0E0;

enum class AdenCellFont { kScreen, kProportional };
enum class AdenCellAlign { kLeft, kRight, kCentre };
// What a cell draws besides its text.
enum class AdenCellGraphics { kNone, kCheckBadge, kJockeyChange, kCourseLabels };

struct AdenCell {
  std::string text;
  Color font = kAdenBlack;
  Color back = kAdenWhite;
  AdenCellFont fontName = AdenCellFont::kScreen;
  AdenCellAlign align = AdenCellAlign::kLeft;
  AdenCellGraphics graphics = AdenCellGraphics::kNone;
  int checkType = -1;     // kCheckBadge: the check-horse type
  std::string groups;     // kCourseLabels: the 4-character group codes
  bool boundary = false;  // a black line at the left edge
  // kJockeyChange: `text` is the previous jockey in `font` on `back`, drawn
  // before "→"; the current jockey follows in its own colours.
  std::string after;
  Color afterFont = kAdenBlack, afterBack = kAdenWhite;
};

// What the cells read of the window.
struct AdenCellOptions {
  bool stripes = false;  // "背景色をストライブ表示にする"
  Color base = kAdenWhite, alternate = kAdenWhite;
  bool wakuColor = false, umaColor = false;  // "枠番を着色する", "馬番を枠色で着色する(今走・前走)"
  bool checkHorseHighlight = false;  // light cyan behind a check horse's name
  bool commentProportional = false;  // comments in the proportional font
  int layoffWeeks = 10, longLayoffWeeks = 26;
  int fixedCols = 0;  // the right grid's first columns drawn light grey (tabs but the first)
  bool firstTab = true;
};
// The options from the settings.
AdenCellOptions AdenCellOptionsFromSettings();

// The title cell of `item`.
AdenCell AdenTitleCell(const CardAnalysis& a, int item, bool boundary);
// The cell of `item` for the runner of grid row `row` (1-based) in column
// `column` of the right grid (`right`) or the left one.
AdenCell AdenDataCell(const CardAnalysis& a, const TADen& d, int item, int row, int column,
                      bool right, bool boundary, const AdenCellOptions& o);
// The grid's cell of a previous-run item once the previous runs are read
// (aden_prev_cells.cpp); false for the items that show their text form.
bool AdenPrevItemCell(AdenCell& c, const CardAnalysis& a, const TADen& d, int item,
                      const AdenCellOptions& o);

// The mark of a race mark record in its colour code's colours; nothing
// for a record without a mark.
void AdenRaceMarkCell(AdenCell& c, std::string_view record);

// A cell inside a selection of more than one cell.
void AdenSelectCell(AdenCell& c, bool marked);

// "%2d" of a horse number; above 99 a letter for the tens (10 "A"); "未" for 0.
std::string AdenHorseNumberText(int umaban);

}  // namespace zelq
