#pragma once
// Odds estimated from the votes of a race (a HyosuRecord with its refunds
// computed and its return-rate class set). Every estimator gives odds x 10
// as an integer; 0 for a refunded combination, an index outside its table,
// or no votes (a count of 0 or none). The rule of the payout formula in
// force on the race's date applies: the old one before 2014-06-07 (floors of
// 73.8% and 78.8% with the share terms), the new one from that day (fixed
// rates). c is the return-rate class: classes 4 to 10 add the raised
// payouts of their bet types.
//
// Common to all: each term T(x)/10 cuts x to an integer of tenths; the value
// is raised to 1.0 (floor) and, when c > 2 and the bet type's guarantee
// condition holds, from below 1.1 to 1.1 (the minimum payout of 110 yen).
// The new rule of exacta, trio and trifecta has neither.

#include "intake/votes/hyosu_record.h"

namespace zelq {

// True when the record's race falls under the rule of 2014-06-07.
bool IsNewHyosuRule(const HyosuRecord& rec);

int CalcTanOddsByHyosu(const HyosuRecord& rec, int horse);
int CalcWakuOddsByHyosu(const HyosuRecord& rec, int index);
int CalcUmarenOddsByHyosu(const HyosuRecord& rec, int index);
int CalcUmatanOddsByHyosu(const HyosuRecord& rec, int index);
int CalcSanrenpukuOddsByHyosu(const HyosuRecord& rec, int index);
int CalcSanrentanOddsByHyosu(const HyosuRecord& rec, int index);

// Wide odds of horses a and b, with the third placed horse the one that
// leaves the least (Low) or most (High) of the pool to the pair.
int CalcWideOddsLowByHyosu(const HyosuRecord& rec, int a, int b);
int CalcWideOddsHighByHyosu(const HyosuRecord& rec, int a, int b);
// The largest (smallest) wide(a, k) + wide(b, k) over unrefunded third
// horses k; 0 when there is none.
int64_t MaxWideThirdVotes(const HyosuRecord& rec, int a, int b);
int64_t MinWideThirdVotes(const HyosuRecord& rec, int a, int b);

// The unrefunded horse other than `horse` and `other` with the most (Top) or
// fewest (Bottom) positive place votes, the higher number on equal votes; 0
// when none.
int TopFukuVoteRunner(const HyosuRecord& rec, int horse, int other);
int BottomFukuVoteRunner(const HyosuRecord& rec, int horse, int other);

// Place odds of `horse` placed with the given fellows (the second fellow
// only when three places are paid); 0 when a given fellow is refunded.
// With `raw` the minimum-payout guarantee is left out.
int CalcFukuPayoutByHyosu(const HyosuRecord& rec, int horse, int fellow1, bool raw, int fellow2);
// Lower place odds: the fellows are the horses with the most place votes;
// adjust 0 applies the minimum-payout adjustment (the guarantee, and 1.0
// when some pairing of fellows pays exactly 1.0), 1 does not.
int CalcFukuOddsLowByHyosu(const HyosuRecord& rec, int horse, int adjust);
// Upper place odds: the fellows are the horses with the fewest place votes.
int CalcFukuOddsHighByHyosu(const HyosuRecord& rec, int horse);

// The old rule whatever the date (the developer's comparison colouring).
int CalcTanOddsByHyosuOld(const HyosuRecord& rec, int horse);
int CalcFukuOddsLowByHyosuOld(const HyosuRecord& rec, int horse);
int CalcFukuOddsHighByHyosuOld(const HyosuRecord& rec, int horse);

// Place popularity: 0 for a refunded horse or one without place votes,
// else the number of unrefunded horses whose place votes are at least its.
int FukuNinkiByHyosu(const HyosuRecord& rec, int horse);

}  // namespace zelq
