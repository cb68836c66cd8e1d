#pragma once
// The rules of the result entry dialog "結果入力" without its window: the
// fields it copies between the memo and its working copy, what each box
// shows (the finishing order, times and the winning combination beside
// each payout box, by dead heats and by the bet types sold), and how a
// typed box is taken over into the working copy.

#include <string>
#include <string_view>
#include <vector>

#include "bets/fo_data.h"

namespace zelq {

// The boxes by tag: 1-5 the order, 6 the winning time, 7 and 8 the last
// three and four furlongs; the payout boxes 0, 1 win, 30-33 place, 10, 11
// bracket quinella, 20, 21 quinella, 40-44 wide, 50, 51 exacta, 60, 61 trio
// and 70, 71 trifecta.
inline constexpr int kResultTime = 6, kResult3F = 7, kResult4F = 8;

// The result and payout fields from `from` into `to`, all others of `to`
// kept (the sixth and seventh wide payouts among them).
void CopyResultFields(const TPmemData& from, TPmemData& to);

// "結果入力・" + the meeting heading + "(" + the date + ")".
std::string ResultEntryCaption(const TPmemData& memo);

// The text of a result box (tags 1-8) as the working copy stands; the
// furlongs are put in order first (the four below the three are swapped).
std::string ResultBoxText(TPmemData& memo, int tag);

// One payout box: the winning combination beside it and whether the box
// shows.
struct ResultPayoutBox {
  int tag = 0;
  std::string combination;
  bool shown = false;
};
// Every payout box, in the order of the panel.
std::vector<ResultPayoutBox> ResultPayoutPanel(const TPmemData& memo);
// The payout a payout box stores; null for another tag. A box's tag is its
// bet group x 10 + its line.
enum ResultPayoutGroup : int {
  kPayoutWin = 0, kPayoutBracket = 1, kPayoutQuinella = 2, kPayoutPlace = 3, kPayoutWide = 4,
  kPayoutExacta = 5, kPayoutTrio = 6, kPayoutTrifecta = 7,
};
int32_t* ResultPayoutField(TPmemData& memo, int tag);
// "%6d" of the payout ("%7d" for trifecta), blanks for 0.
std::string ResultPayoutText(const TPmemData& memo, int tag);

// The text typed into result box `tag` (1-8) into the working copy: an
// order above the runner count is ignored.
void TakeResultBox(TPmemData& memo, int tag, std::string_view text);
// The text typed into payout box `tag`: 0 or an empty box keeps the old
// payout, one below 10 clears it.
void TakePayoutBox(TPmemData& memo, int tag, std::string_view text);
// A double click on dead-heat label 1-4.
void ToggleDeadHeat(TPmemData& memo, int which);

}  // namespace zelq
