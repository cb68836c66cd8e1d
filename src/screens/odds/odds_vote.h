#pragma once
// The vote mode of the odds window ("投票"): the marked combinations
// (OddsScreen::VoteMarks, one byte per combination slot), the mapping from
// grid cells to combinations, the vote list handed to the bet memo and its
// count labels.
//
// A vote line (1-based characters): 1-2 the bet type "00"-"07", then the
// numbers "%2.2d" (bracket quinella: two digits "%1d"), then the odds x10
// "%8d" (seven blanks and 0 when there are none). Line 1 of a vote list is
// the race key.

#include <array>
#include <string>
#include <vector>

#include "intake/odds/odds_record.h"

namespace zelq {

class OddsScreen;

// One combination: bet type 0 win ... 7 trifecta, -1 none, and its numbers
// (brackets for the bracket quinella; unused numbers 0).
struct VoteCombo {
  int type = -1;
  int a = 0, b = 0, c = 0;
  bool valid() const { return type >= 0; }
};

// The slot of a combination in VoteMarks (1..6396); 0 when the numbers do
// not name one.
int VoteSlot(const VoteCombo& combo);
// The odds x10 of a combination (lower odds of place and wide); 0 none.
int VoteOdds10(const TOddsData& odds, const VoteCombo& combo);
// The vote line of a combination.
std::string VoteLine(const VoteCombo& combo, int odds10);
// A vote line read back: its combination and, when asked, its odds x10.
// Numbers past the end of a short line read 0.
VoteCombo ParseVoteLine(std::string_view line, int* odds10 = nullptr);

// A vote list and its counts per bet type.
struct VoteList {
  std::vector<std::string> lines;  // race key, then one vote line per combination
  std::array<int, 8> counts{};
  std::array<double, 8> inverseSums{};  // sum of 1 / odds over the priced lines
  // Synthetic odds of a bet type (or of all with -1): 1 / sum, 0 without odds.
  double Synthetic(int type) const;
  int combinationCount() const { return static_cast<int>(lines.size()) - 1; }
};

// The marked combinations of the race in vote-list order (win, place,
// bracket quinella, quinella, wide, exacta, trio, trifecta); `onlyType`
// 0-7 keeps one bet type.
VoteList BuildVoteList(const OddsScreen& screen, int onlyType = -1);
// lbVoteCount ("総買い目数" and "合成オッズ") and lbVoteCount2 (eight types in
// four lines of two).
std::string VoteCountText(const VoteList& list);
std::string VoteTypeCountText(const VoteList& list);

// The most combinations one bet type's transfer carries.
inline constexpr int kVoteTransferLimit = 200;
// The message that stops a transfer of `list` ("" when it may go):
// nothing marked, or a single-type transfer over the limit.
std::string VoteTransferRefusal(const VoteList& list, bool singleType);

// The combination of grid cell (col, row) in the current view; none for
// cells that map to nothing.
VoteCombo VoteCellCombo(const OddsScreen& screen, int col, int row);

// MarkCellBet: mode 0 toggles, 1 marks, 2 unmarks, 3 only tests; typeFilter
// 0 every bet type, 1-8 bet type typeFilter - 1. True when the cell maps to
// a combination of an accepted type, also when it is not sold in the race
// and so left as it was.
bool MarkCellBet(OddsScreen& screen, int mode, int typeFilter, int col, int row);
// MarkCellBet on every cell of the grid beyond the header row and column;
// true when any cell mapped.
bool MarkAllCells(OddsScreen& screen, int mode, int typeFilter, int rowCount, int colCount);
// The cells of a line from (col0, row0) to (col1, row1) (same row or same
// column), marked; true when any cell mapped.
bool MarkCellRange(OddsScreen& screen, int mode, int col0, int row0, int col1, int row1);
// Clears every slot of one bet type.
void ClearVoteType(OddsScreen& screen, int type);
// Clears the combination of a vote line; false when the line names none.
bool ClearVoteLine(OddsScreen& screen, const std::string& line);
// True when any combination is marked.
bool HasVoteMarks(const OddsScreen& screen);
// The bet types "全マーク" and "全クリア" offer in a view (bit n for type n);
// 0 when the button acts on every type at once.
unsigned VoteMarkMenuTypes(const OddsScreen& screen);

}  // namespace zelq
