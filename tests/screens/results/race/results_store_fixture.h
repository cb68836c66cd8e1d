#pragma once
// Stored race results for the results screen's tests (window tests include
// only this header: the record builder's headers do not mix with Qt's).

#include <string_view>

namespace zelq::test {

// Stores a race of `runners` runners (horse n arrives n-th; win payout of
// horse 1 \350, place payouts of horses 1 and 2 \150 and \210) with data
// kind `kind`, creating the data folder first.
void StoreResultRace(std::string_view raceId, char kind, int runners);

}  // namespace zelq::test
