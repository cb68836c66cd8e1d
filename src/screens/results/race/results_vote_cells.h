#pragma once
// The cells of the vote grid: the header row of every tab, the runner
// columns (tab 0 whole, columns 0-5 of tabs 1 and 7), the bracket matrix,
// the folded quinella, wide and trio triangles, the exacta, trifecta and
// place-combination matrices and the popularity lists, each value drawn by
// its bet type's renderer in the view's display mode (0 odds, 1 coloured
// odds, 2 shares, 3 votes, 4 amounts, 5 return rates).

#include <string>

#include "screens/racecard/card/card_cell_style.h"
#include "screens/results/race/results_loader.h"
#include "screens/results/race/results_votes.h"

namespace zelq {

// What the cells depend on besides the race and its votes.
struct VoteCellContext {
  bool stripes = true;       // "成績画面の背景色をストライプ表示する"
  bool wakuColours = false;  // "枠番表示を色分けする"
  bool developer = false;    // the main form's developer flag
  bool shiftHeld = false;    // the old win formula compared in tab 0
  std::string requestedKey;  // the key the window was opened with
};

// A value cell's text and colours (back 0: the grid colour).
struct VoteText {
  std::string text;
  Color back = 0;
  Color font = vga::kBlack;
};

// The renderers of the combination pools; `popular` on the popularity tabs.
VoteText WakuCellText(const ResultVotes& v, int a, int b, bool popular);
VoteText UmarenCellText(const ResultVotes& v, int a, int b, bool popular);
VoteText WideCellText(const ResultVotes& v, int a, int b, bool popular);
VoteText UmatanCellText(const ResultVotes& v, int first, int second, bool popular);
VoteText SanrenpukuCellText(const ResultVotes& v, int a, int b, int c, bool popular);
VoteText SanrentanCellText(const ResultVotes& v, int first, int second, int third, bool popular);
// Horse s placed with fellows f and p (p only when three places are paid).
VoteText FukuComboCellText(const ResultVotes& v, int s, int f, int p);

// Tab 0 rows 1..runners; tabs 1 and 7 the same rows in columns 0..5.
bool IsVoteRunnerCell(const ResultVotes& v, const S_SD& sd, int col, int row);

// The cell of the view's tab at (col, row), row 0 the header.
CellPaint VoteGridCell(ResultVotes& v, const S_SD& sd, const ResultLoad& load, const VoteCellContext& ctx,
                       int col, int row, bool focused);

}  // namespace zelq
