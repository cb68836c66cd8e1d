#pragma once
// The card's tool bar without widgets: the 24 button positions, their
// widths and captions in the four button sizes, the flow of the shown
// buttons into at most five rows, and the states of the buttons that double
// as indicators ("買い目", "オッズ取得", "結果", "パドック映像").

#include <array>
#include <string>
#include <string_view>

namespace zelq {

inline constexpr int kToolBarPositionCount = 24;
// The positions by their buttons, as the visibility strings number them.
// clang-format off
enum ToolBarPosition : int {
  kToolTextOut = 0, kToolOtherRace = 1, kToolOtherRaces = 2, kToolRaceMark1 = 3, kToolRaceMark2 = 4,
  kToolTimeRank = 5, kToolOtherRank = 6, kToolTaisen = 7, kToolMeetingAnalysis = 8, kToolHanro = 9,
  kToolPedigree = 10, kToolDispBottom = 11, kToolLoadOdds = 12, kToolOdds = 13, kToolResults = 14,
  kToolExtraData = 15, kToolBets = 16, kToolDispChange = 17, kToolClose = 18, kToolDispItems = 19,
  kToolScanTrend = 20, kToolOddsBet = 21, kToolPdf = 22, kToolPaddock = 23,
};
// clang-format on
// "外部ファイル": the settings pop-up's second column starts with it.
inline constexpr int kExtraDataPosition = 15;
// Visibility strings: the defaults and the old arrangement.
inline constexpr const char* kToolBarDefaultFlags = "111111111111111011111110";
inline constexpr const char* kToolBarOldFlags = "011111111111111111110000";
// [DENMA_MAIN] WindowFlag: "レーシングビュアー再生ボタンを表示する".
inline constexpr int kPlayRvButtonFlag = 63;

// Button sizes ("WindowFlag" position 2): 0 small (old size), 1 large,
// 2 smallest, 3 middle. Any other value counts as 1.
enum ToolButtonSize : int {
  kButtonSmall = 0,
  kButtonLarge = 1,
  kButtonSmallest = 2,
  kButtonMiddle = 3
};
int ToolButtonSizeOf(int stored);

// The positions from left to right, row by row.
const std::array<int, kToolBarPositionCount>& ToolBarOrder();

// Scales a length by the window's scale percent (unchanged at 100, halves
// to even; a percent of 24 or less counts as 100).
int ScaleToWindow(int length, int percent);

// The width of position `index` in button size `size`, scaled.
int ToolButtonWidth(int index, int size, int percent);

// The caption of position `index` in button size `size` (code page 932);
// empty for the positions whose captions come from elsewhere (2, 3, 4, the
// bet indicator 16) and for the close button below the large size.
std::string ToolButtonCaption(int index, int size);

// The item of position `index` in the tool bar's settings pop-up.
std::string ToolBarItemCaption(int index);
// Positions that are always shown (their settings items are disabled).
bool ToolBarPositionFixed(int index);

// What the layout needs of one position: whether its control is shown, its
// width, and the width and visibility of its second control (spbOther2 of
// 2, plRMark3 of 4, the "▼" of 12, 17 and 19, the play button of 14).
struct ToolBarItem {
  bool shown = false;
  int width = 0;
  bool secondShown = false;
  int secondWidth = 0;
};

struct ToolBarInput {
  int barWidth = 0;      // W, the width of plToolBar
  int buttonHeight = 0;  // H, the height of "他レース"
  int size = 1;          // the button size (ToolButtonSizeOf)
  std::array<ToolBarItem, kToolBarPositionCount> items{};
};

// Where a position's controls go. `width` may be narrower than the item's
// (the results button beside the play button in the large size).
struct ToolBarPlace {
  bool shown = false;
  int left = 0;
  int top = 0;
  int width = 0;
  int secondLeft = 0;  // the second control, when shown
  int row = 0;         // 1-based row of the last placement
};

struct ToolBarLayout {
  std::array<ToolBarPlace, kToolBarPositionCount> places{};
  int rows = 1;
  int height = 0;  // the bar's height
};

// The flow layout: left to right in ToolBarOrder, wrapping into at most five
// rows (a sixth row is never started), the last of two or more rows set
// flush right with a 30-pixel margin; in the large size the rows after the
// first keep the 82-pixel column grid of the first.
ToolBarLayout LayOutToolBar(const ToolBarInput& in);

// The bet indicator ("買い目") of a normal card.
struct BetButtonState {
  std::string caption;  // code page 932
  enum Colour { kBlack, kRed, kBlue } colour = kBlack;
};
struct BetButtonInput {
  bool validRaceKey = false;
  int size = 1;
  bool hasTickets = false;
  bool voteCheck = false;  // the settings switch that checks votes
  int voteState = 0;       // 1 not voted, 2 voted, 0 unknown
};
BetButtonState BetButtonOf(const BetButtonInput& in);

// The odds indicator: "オッズ取得" turns bold when fresher odds may be had.
// Dates are yyyymmdd; `timing` the loaded odds' timing code, `dataKind` the
// header's data kind.
bool OddsFetchBold(int raceDate, int today, std::string_view timing, char dataKind);

// The results indicator: "結果" turns bold for a started race whose results
// were not opened from the card yet and which is neither deleted nor
// cancelled.
bool ResultBold(bool raceStarted, bool resultsOpened, char dataKind);

// "パドック映像" is enabled for a race from 2012-09-22 up to today.
bool PaddockEnabled(int raceDate, int today);

}  // namespace zelq
