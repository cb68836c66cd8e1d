#pragma once
// What the bet memo's output commands decide without the window: the
// formatted text, the suggested name of the PAT bet file, the range bit of
// the selected rows, the counts the vote asks about, and the text of the
// odds sources. The writers of bets/bet_outputs.h and the HTML table of
// screens/raceday/dden_fo_list_html.h write the other outputs.

#include <string>

#include "bets/fo_data.h"
#include "intake/odds/odds_record.h"

namespace zelq {

class BetMemo;

// The output menu's tags: destination x 100 + filter (0 every ticket, 1 the
// row-marked ones, 2 those of the selected rows); destination 0 a file the
// user names, 1 the clipboard.
inline constexpr int kPmemOutFile = 0;
inline constexpr int kPmemOutClipboard = 1;
// The five outputs.
enum PmemOutputKind : int {
  kPmemOutPatBet = 0,
  kPmemOutText = 1,
  kPmemOutList = 2,
  kPmemOutCsv = 3,
  kPmemOutHtml = 4,
};
inline int PmemOutFilter(int tag) { return tag % 100; }
inline int PmemOutDestination(int tag) { return tag / 100; }

// The formatted text "整形テキスト": the heading of the race, then the single
// tickets of filter `filter` by bet type (none struck out), their total.
// Code page 932, CR LF; appended to `out`.
void WritePmemFormattedText(const TPmemData& memo, const TFoList& list, int filter,
                            std::string* out);

// The PAT bet file offered first: the PAT bet folder (the bet memo folder
// when it is empty) + the name template expanded for the race, or year
// digits + month + day + ".BET" when it expands to nothing.
std::string PatBetOutputName(const TPmemData& memo);

// MarkSelectedRows: the range bit (kFoFilter2) on every ticket with a
// combination whose grid row (index + 1) lies in top..bottom, off on every
// other; with `clear` off on all of them.
void MarkSelectedRows(TFoList& list, int topRow, int bottomRow, bool clear);

// Whether a ticket has its row mark.
bool AnyRowMarked(const TFoList& list);

// The vote's count: the tickets of filter `filter` that a vote takes (a
// combination, not struck out), and among them those without an amount.
struct PmemVoteCount {
  int tickets = 0;
  int withoutAmount = 0;
};
PmemVoteCount CountVoteTickets(const TFoList& list, int filter);

// "オッズ情報源の表示(&S)": the source of every kind of the loaded odds.
std::string OddsSourcesText(const TOddsData& odds);

}  // namespace zelq
