#pragma once
// A racing day for the day summary's tests, stored through the store's
// writers (race, runner and payout records of final results, which put the
// meeting into the calendar) and the bet store (bet lines). One meeting:
// 東京 (05), meeting 3, day 1 of 2024-06-02.

#include <string>
#include <vector>

namespace zelq::test {

inline constexpr const char* kDsumDay8 = "20240602";
inline constexpr const char* kDsumDay6 = "240602";

struct DsumRunner {
  int order = 0;      // confirmed order; 0 none
  int ijyo = 0;       // abnormality code
  int odds10 = 0;     // final win odds x 10; 0 none
  int ninki = 0;      // final win popularity
  int time = 0;       // "mss t" as the record holds it (1345 is 1:34.5)
  int last3F = 0;     // tenths
  int corner4 = 0;
  int dmRank = 0;     // data-mining predicted rank
};

// A field of the race's payout record: name, slot and value.
struct DsumPaySlot {
  std::string field;  // "PayUmarenKumi", "PayUmarenPay" ...
  int slot = 0;
  long long value = 0;
};

struct DsumRace {
  int raceNo = 1;
  char kind = '7';              // data kind of the race record
  int distance = 1600;
  int track = 11;               // 11 turf, 23 dirt, 51 jump
  std::vector<int> laps;        // tenths, the first lap first
  std::vector<DsumRunner> runners;
  // Payouts per 100 yen: win (horse, pay) pairs, place (horse, pay) pairs.
  std::vector<std::pair<int, int>> win, place;
  int course = 5;                  // racecourse code of the race id (meeting 3, day 1)
  std::vector<DsumPaySlot> pays;   // further payout fields
};

// The 16-character race id of race n of the day.
std::string DsumRaceId(int raceNo, int course = 5);
// Stores the race (records of the day's meeting).
void StoreDsumRace(const DsumRace& race);
// Stores a bet line of the race: win tickets of (horse, amount in 100 yen).
void StoreDsumBets(int raceNo, int runners, const std::vector<std::pair<int, int>>& winTickets, int course = 5);
// The race's real-time quinella (O2) and exacta (O4) odds files: (pair as
// the record writes it, odds x 10).
void StoreDsumRtOdds(const DsumRace& race, const std::vector<std::pair<int, int>>& quinella,
                     const std::vector<std::pair<int, int>>& exacta);
// The stored bet line of the race.
std::string StoredDsumBetLine(int raceNo);

}  // namespace zelq::test
