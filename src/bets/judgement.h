#pragma once
// Judging a race's tickets against its result: void tickets (scratched
// horses, a cancelled race, the struck-out mark), hits and payouts, the
// memo's stake, return and largest payout, and the balance of one area.
//
// Notation: o1-o5 the finishing order, d12, d23, d34, d45 the dead heats of
// the memo; payouts are in memo units (per 100 yen / 10) per 100-yen stake.
// The "...Odds" forms judge on the odds data itself, in yen per 100 yen.

#include <cstdint>
#include <string_view>

#include "bets/fo_data.h"

namespace zelq {

struct TOddsData;

// Copies the race's runner count (1-18), cancellation, win odds, scratches,
// finishing order, dead heats, winner's time and payouts into the memo.
void FillPmemFromOdds(TPmemData& memo, const TOddsData& odds);

// True when bracket b cannot run as needed: its horse(s) scratched (for a
// same-bracket pair, fewer than two left).
bool IsBracketVoid(const TPmemData& memo, int bracket, bool samePair);

// True when the ticket is refunded because of scratched horses (a multi
// ticket when every one of its combinations is void).
bool IsTicketVoid(const TPmemData& memo, const TFoData& fo);

// How many of a multi ticket's combinations hold a scratched horse.
int CountVoidCombinations(const TPmemData& memo, const TFoData& fo);

// Whether the combination hit, and its payout per 100-yen stake (a multi
// ticket: the sum over its hit combinations).
bool HitTest(const TPmemData& memo, int betType, int h1, int h2, int h3, std::string_view multiSpec,
             int64_t* payout);

// Judges every ticket with a first horse: sets its hit and refunded flags
// (other flags stay) and replaces the memo's Stake, Return and TopPayout.
// The result has bit 2^code for each single bet type that hit, 64 for a
// trio multi ticket and 128 for a trifecta multi ticket.
uint16_t TallyFoList(TPmemData& memo, TFoList& list);

// The balance of one area's tickets (the memo's totals untouched): return
// in 10-yen units, stake in 100-yen units (a multi ticket its full
// Amount x Points), combinations of tickets with an amount. True when a
// ticket of the area hit.
bool TallyArea(int area, const TPmemData& memo, TFoList& list, int64_t* ret, int64_t* stake,
               int64_t* count);

// The same judgement on the odds data (yen per 100 yen; a bet type counts as
// sold when its first payout is positive; a multi ticket is never void as a
// whole and hits when its summed payout is positive).
bool IsBracketVoidOdds(const TOddsData& odds, int bracket, bool samePair);
bool IsTicketVoidOdds(const TOddsData& odds, const TFoData& fo);
bool HitTestOdds(const TOddsData& odds, int betType, int h1, int h2, int h3, std::string_view multiSpec,
                 int64_t* payout);

}  // namespace zelq
