#pragma once
// The fixture horses of the horse data window, stored through the store's
// record dispatch (UM, SK, RA and SE records made with the record builder):
//
//   A "ゼルクエース"  key 20100001: 12 central runs (2023, the 東京 meeting
//     days 1-11, 11R, one a month on the 10th), among them a dead-heat win
//     (day 4, with "ドウチャクボーイ"), a disqualified 2nd (day 7, arrived
//     2nd, confirmed 0) and a scratched run (day 9); the newest central run
//     is the 16-runner race below; one local run (船橋 2024-03-05) and one
//     overseas run (2024-04-06): 14 runs.
//   B "ゼルクビー"    key 20100002: a horse record, no runs.
//   C                 key 20100003: an offspring record only (no horse record).
//   D "ゼルクディー"  key 20100004: deregistered 2023-06-30, two local runs
//     after it (2023-08-15, 2023-10-15).
//   E "ゼルクイー"    key 19100005: 90 central runs, 2010-2018.
//   Every runner has owner code 7001 and its placed horse (the winner, or
//   the second for the winner).
//   The 16-runner card: 新潟 (04) 2024-05-05 11R "ゼルク直線ステークス", turf
//     1000 m (the straight course), runners 20100101 + n - 1 for n > 1 and A
//     as horse 1.

#include <string>

namespace zelq {
class RaceCard;
}

namespace zelq::test {

inline constexpr const char* kHorseA = "20100001";
inline constexpr const char* kKettoA = "2020100001";
inline constexpr const char* kHorseB = "20100002";
inline constexpr const char* kHorseC = "20100003";
inline constexpr const char* kHorseD = "20100004";
inline constexpr const char* kHorseE = "19100005";
inline constexpr int kRunsA = 14;
inline constexpr int kRunsE = 90;
// The 16-runner race.
inline constexpr const char* kCardRaceId = "2024050504010111";

// Stores every record above into the running state; false (with a test
// failure) when one was refused.
bool StoreUmaDataFixture();

// Horse A's horse record with everything the header shows: symbol 7,
// owner "A&B", breeder, birthplace, the four pedigree names, trainer 501,
// prizes 12345 and 4560 (thousands of yen) and place counts (all 6-1-1-6,
// central flat 6-1-1-5, turf 5-1-0-3, turf heavy 1-0-0-0, dirt 1-0-1-2,
// dirt heavy 0-0-1-0), made 2024-06-02. Dispatch it after the fixture to
// replace A's plain record.
std::string FullUmaARecord();

// The card of the 16-runner race as a race card holds it after loading:
// header and runner rows (each with its runs from the store).
void FillFixtureCard(RaceCard& card);

}  // namespace zelq::test
