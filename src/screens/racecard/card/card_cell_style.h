#pragma once
// The look of one cell of the race card's grids, decided without a widget:
// the colours, font, alignment and the extra pieces (fills, texts at pixel
// offsets, lines) that the grid painter only applies. The rules of the
// runner row (stripes, fading, the selection in navy) live here; the item
// catalogues add their own colours on top.
//
// Settings read (section [DENMA_MAIN] "WindowFlag" unless named):
//   9 confirmed order shown ("確定着順で表示", default on), 16 fade runners
//   with "消" in horse mark 1, 19 stripes (default on), 44 past-run captions
//   not coloured, 52 "空欄を詰める", 53 "着順を常に表示", 54-55 the rotation
//   choice, 56-57 its width choice, 66 the fading mark 2 to 8;
//   "WindowFlag2" 1 no rank colours on index values, 5 run number before the
//   first caption of a repeated run, 7 underline of the cursor row;
//   [MAIN_WINDOW] WindowFlag 39 the comment font; [DENMA_MAIN] STColorV the
//   colour base of corrected times.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "foundation/vga_colors.h"
#include "screens/racecard/card/card_runner_history.h"

namespace zelq {

// The card's own colours beside the standard ones (foundation/color.h).
namespace vga {
inline constexpr Color kBtnFace = 0xF0F0F0;  // the button-face colour
inline constexpr Color kOrange = 0x0080FF;
inline constexpr Color kOwnRace = 0x8080FF;  // the card's own race day
inline constexpr Color kLongRest = 0x6060FF;
}  // namespace vga

// The colours of the vertical bars, runner items 153 to 157 and past-run
// items 48 to 52 alike, in the order their names give ("縦線:黒" to
// "縦線:灰"): black, red, blue, green, gray. Captions and filled cells take
// them, so a bar named blue has a blue caption over a blue column.
inline constexpr Color kBarColors[5] = {vga::kBlack, vga::kRed, vga::kBlue, vga::kGreen, vga::kGray};

// How a cell's text is put into it.
enum class CellDraw { kPlain, kAfterMarker, kCentre, kRight, kNone };
enum class CellFont { kGrid, kUiGothic };

// One piece drawn over the filled cell, in pixels from the cell's left
// (`right` < 0 counts from the cell's right edge instead: -1 is the edge).
struct CellPiece {
  int left = 0, right = -1;
  bool fill = false;   // fill [left, right) in `back`
  Color back = 0;
  std::string text;    // drawn from `left` (clear background) when not empty
  Color textColor = 0;
  int top = 2;
  bool rounded = false;  // the fill is a rounded rectangle (corner 4 x 4) from `top` down
};

struct CellStyle {
  Color text = vga::kBlack;
  Color back = 0;
  bool bold = false;
  CellFont font = CellFont::kGrid;
  CellDraw draw = CellDraw::kPlain;
  int sizeStep = 0;  // points added to the font's size (-1: a long name in a narrow cell)
};

// Everything the painter needs for one cell.
struct CellPaint {
  std::string text;
  CellStyle style;
  std::vector<CellPiece> pieces;  // drawn after the fill, in order
  bool groupLine = false;         // 1-pixel black line at the left edge
  bool buttonFaceLine = false;    // the same in the button-face colour
  bool underline = false;         // black line along the bottom
  bool focusFrame = false;        // maroon frame
  bool skip = false;              // nothing is drawn (busy card, row beyond the runners)
  // Pictures drawn into the cell: the owner's silks (stretched from
  // (1,1)-(49,49) into the cell 5 pixels inside left and right, 1 inside
  // top and bottom) or the play-button glyph at (2, 0).
  int silksOwner = 0;
  bool playGlyph = false;
  // The text holds course-group codes (4 characters each), drawn as their
  // labels instead of as text (greyed for a faded runner).
  bool courseGroupLabels = false;
  bool courseGroupGrey = false;
};

// The card's display switches that the drawing and the item texts read.
// The items of the 60-run views' bar, by their choice numbers.
enum CompactLeftItem : int {
  kLeftDistance = 0,
  kLeftClass = 1,
  kLeftCorners = 2,
  kLeftRaceMark1 = 3,
  kLeftRaceMark2 = 4,
  kLeftRaceMark3 = 5,
};
enum CompactMidItem : int {
  kMidStyle = 0,
  kMidPlace = 1,
  kMidHorseMark1 = 2,
  kMidHorseMark8 = 9,
  kMidGoing = 10
};
enum CompactRightItem : int {
  kRightHosei = 0,
  kRightChakujun = 1,
  kRightMargin = 2,
  kRightNinki = 3,
  kRightLast3fRank = 4,
  kRightLast3f = 5,
};

struct CardDrawState {
  bool confirmedOrder = true;
  bool fadeMark1 = false;
  int fadeMark = 0;              // 2 to 8: the fading horse mark, else none
  bool stripes = true;
  bool plainPastCaptions = false;
  bool runNoOnFirstCaption = false;
  bool noRankColours = false;
  bool underlineCursor = false;
  bool commentFont = false;
  bool pressRota = false;        // "空欄を詰める"
  bool rotaChaku = false;        // "着順を常に表示"
  int rotaChoice = 0;            // cbxRota: 0 着順 ... 29 着差
  int rotaWidth = 0;             // cbxRotaWidth: 0 自動, else 2 x index characters
  int colourBase = 100;          // udHTST
  // The 60-run views' bar (CompactLeftItem, CompactMidItem, CompactRightItem).
  int leftItem = 0;              // 距離, クラス, 3-4角, Ｒ印1, R印2, R印3
  int midItem = 0;               // 脚質, 場所, 馬印1..8, 馬場
  int rightItem = 0;             // 補正, 着順, 着差, 人気, 3F順, 上3F
  bool sixtyFilterOn = false;
  PastRunFilter sixtyFilter;
  std::string pickedRaceKey;     // the run last picked by a click on a compact cell
};

// The switches as the settings hold them now.
CardDrawState ReadCardDrawState();

// A check horse's badge over an empty cell: a rounded fill in the check
// type's colour from (2, 2), its two-character title at (1, 1) in the
// type's text colour.
void AddCheckTypeBadge(CellPaint& p, int type);

// A runner row's starting look: the grid background (the alternate colour
// on even rows with stripes), silver text when faded; white on navy for a
// selected cell of a selection of several cells.
struct RowLook {
  Color back = 0;
  Color text = vga::kBlack;
  bool faded = false;
  bool selected = false;  // selected within a multi-cell selection
};
RowLook RunnerRowLook(const CardDrawState& s, const O_UD& runner, int row, bool selected,
                      bool multiSelection);

// The fonts of runner items: "MS UI Gothic" always for some, for the
// comment items with the comment-font setting.
CellFont RunnerItemFont(int item, bool commentFont);
// Right-aligned, centred (with a text) or drawn by their special rendering.
CellDraw RunnerItemDraw(int item, bool hasText);

// "pmGradeNo" items of the trend menu are shown only for a race with a
// special-race number.
bool ShowGradeNoItems(int specialRaceNo);

// "↑↓ボタンでは常に場所R順で移動する" ([DENMA_MENU] WindowFlag 15).
bool MoveInPlaceOrder();
void SetMoveInPlaceOrder(bool on);
// The radio item ticked under "選択した馬印に「消」印を打った馬の表示を薄くする":
// the fading mark 2 to 8, or 0 for "(無し)"; and its setting.
int FadingMarkChoice();
void SetFadingMarkChoice(int mark);

// True when the runner is drawn faded: "消" in horse mark 1 with that switch,
// or in the fading mark 2 to 8.
bool RunnerFaded(const CardDrawState& s, const O_UD& runner);

}  // namespace zelq
