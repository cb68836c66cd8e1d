#pragma once
// The frame of an odds view (LayoutView): which panels show, whether the
// odds grid shows, its columns, rows, fixed rows and columns, column widths
// in characters and grid lines. Everything the frame depends on comes in as
// a value, so a layout is a plain function of the window's state.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelq {

// The column items of a list view (6, 27, 30-34) and the border flag of
// each column (a line before it).
struct ListItems {
  std::vector<int> items;
  std::vector<bool> borders;
};

// BuildListItems: the view's source sequence (the fixed ones of views 6 and
// 27, the shown entries of the user set of views 30-34) filtered: a border
// item marks the next column, "ZI" goes in results mode, a mark item goes
// when its mark set (2-8; set 1 always stays) is switched off, 255 goes.
// `markSetOn` is indexed by set number 1-8.
ListItems BuildListItems(int view, const std::array<std::string, 5>& userItemSets, bool fromResults,
                         const std::array<bool, 9>& markSetOn);

struct OddsLayoutInputs {
  int view = 0;
  int runners = 0;
  uint8_t loaded = 0;            // loaded odds groups (TOddsData::OddsFlags & 63)
  bool wideEstimate = false;     // OddsFileFlag "ワイドオッズデータが無い場合、推定オッズを表示する"
  bool umatanEstimate = false;   // "馬単オッズデータが無い場合、推定オッズを表示する"
  bool umarenSold = true;        // quinella is sold for the race
  int matrixSize = 0;            // popularity-matrix size (view 15)
  int listLines = 0;             // lines of the view's popularity list (views 8-14)
  int builderRows = 0;           // rows of the builder's made bets (views 24-26)
  bool extColumn = false;        // the main form's external-value column
  bool hasTimeSeries = false;
  int snapshots = 0;             // time-series snapshots of the race
  int seriesStep = 1;            // TimeSeriesStep
  int barSetting = 0;            // WindowMode 20: 0 automatic, 1 never, 2 always
  bool fromResults = false;
  bool rankDisplay = false;      // "各合成オッズ等の順位表示"
  bool verticalSeries = false;   // "縦表示" down
  bool leftFixed = false;        // "左固定" down
  int umaOddsMode = 0;           // sub-mode of view 23
  bool umaOddsNames = true;      // "馬名" (spbUOddsBamei) down
  ListItems list;                // views 6, 27, 30-34
};

struct OddsPanels {
  bool oddsMode = true;      // plOddsMode
  bool ninkiJun = false;     // plNinkiJun
  bool hensa = false;        // plHensa
  bool jikeiBar = false;     // plJikeiBar
  bool boxGuide = false;     // plBoxGuide
  bool builder = false;      // plBuilder
  bool memo = false;         // plMemo
  bool selUma = false;       // plSelUma
  bool tanNinki = false;     // plTanNinki
  bool setDispItem = false;  // spbSetDispItem
  bool box = false;          // plBox and spltBox
  bool jikei = false;        // plJikei
  bool jikeiRev = false;     // ckbJikeiRev
  bool jikeiBamei = false;   // ckbJikeiBamei
  bool umaOdds = false;      // plUmaOddsBtn and plUOddsBtn
  int chart = -1;            // plChart0..2 shown, -1 none
  bool jvOdds = true;        // "JVオッズ取得" enabled
};

struct OddsFrame {
  bool gridVisible = false;
  std::string mainCaption;   // plMain, seen where the grid is hidden
  int columns = 0, rows = 0, fixedRows = 0, fixedColumns = 0;
  std::vector<int> widths;   // characters per column
  bool fixedLines = false, verticalLines = false, horizontalLines = false;
  int helpContext = 0;
  OddsPanels panels;
  bool complete = false;     // the view's own frame was laid (not ended early)
};

OddsFrame LayoutOddsView(const OddsLayoutInputs& in);

// Rows of view 0: runners + 1, at least 13.
inline int View0Rows(int runners) { return runners + 1 < 13 ? 13 : runners + 1; }

}  // namespace zelq
