#pragma once
// Stored vote counts (H1 and H6 records) and payouts of a race stored by
// results_store_fixture.h, for the vote view's tests. Plain types only, so
// window tests may include it.

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace zelq::test {

// Votes in units of 100 yen. Every combination of the field not named has
// 0 votes; totals are the sums unless given.
struct RaceVoteSpec {
  int runners = 0;
  std::vector<int64_t> tan, fuku;  // horse 1 first
  std::map<std::array<int, 2>, int64_t> bracket, quinella, wide, exacta;
  std::map<std::array<int, 3>, int64_t> trio, trifecta;
  std::array<int64_t, 8> totals{-1, -1, -1, -1, -1, -1, -1, -1};  // -1: the sum
  bool trifectaStored = true;
};
void StoreRaceVotes(std::string_view raceId, const RaceVoteSpec& spec);

// Payouts of the race in yen besides win and place of the stored result
// (horse 1 \350; horses 1 and 2 \150 and \210).
struct RacePaySpec {
  std::vector<std::pair<int, int>> place;  // horse and yen; empty: the result's own
  std::vector<std::pair<std::array<int, 2>, int>> quinella, wide, exacta;
  std::vector<std::pair<std::array<int, 3>, int>> trio, trifecta;
};
void StoreRacePayouts(std::string_view raceId, const RacePaySpec& spec);

// A runner of a stored race changed: its abnormality code (1 scratched).
void StoreRunnerAbnormality(std::string_view raceId, int horse, int code);

}  // namespace zelq::test
