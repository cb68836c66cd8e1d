#pragma once
// WIN5 days for the WIN5 data list's tests: a day's WF record built from a
// few values, and its leg races stored with their runners, the day put into
// the racing calendar.

#include <array>
#include <string>
#include <vector>

#include "screens/win5/list/win5_day.h"

namespace zelq::test {

struct Win5Combo {
  std::array<int, 5> horses{1, 1, 1, 1, 1};
  long long payout = 0;  // yen per 100 yen
  long long votes = 0;
};

struct Win5Spec {
  std::string date = "20240526";
  char kind = '7';
  // Racecourse, meeting, day and race number of each leg.
  std::array<std::string, 5> legs{"05021009", "08031009", "05021010", "08031010", "05021011"};
  long long total = 0;
  std::array<long long, 5> valid{-1, -1, -1, -1, -1};  // -1: left blank
  bool refund = false;
  long long carryIn = 0, carryOut = 0;
  std::vector<Win5Combo> combos;
};

// The WF record of the spec, without CR LF.
std::string Win5Record(const Win5Spec& spec);

// One leg race: `runners` runners, horse n placed n-th with popularity n
// and win odds n x 1.0, `firsts` the horses placed first (several for a
// dead heat), `prize` the first prize in 10,000 yen.
struct Win5LegRace {
  int runners = 10;
  std::vector<int> firsts{1};
  int prize = 1000;
  std::string name;  // empty: "ゼルク記念"
  std::string grade = "E";
  int weightType = 3;
  int distance = 1600;
  int track = 11;  // turf, left-handed; 23 and above dirt
  int going = 1;   // of the race's surface
  int weather = 1;
  // The data service's predicted rank of horse n at [n - 1]; 0 or missing: none.
  std::vector<int> miningRanks;
};

// Stores the WF record (EntJvWF), each leg race of `races` (the default
// race for a missing entry) and the calendar days of the legs.
void StoreWin5Day(const Win5Spec& spec, const std::vector<Win5LegRace>& races = {});

// A plain settled day: five legs won by horse 1, one combination paying
// `payout` to `hits` votes of `total`.
Win5Spec PlainWin5Day(const std::string& date, long long payout = 1234560, long long hits = 50,
                      long long total = 8000000);

// Three plain days, 2024-05-12, -19 and -26, paying 3,000,000, 1,000,000 and
// 2,000,000 yen.
void StoreThreeWin5Days();

// A settled day's row as a load gives it: five legs "RACE1".."RACE5" at Tokyo
// and Kyoto, won by horses 3, 7, 1, 12, 5 of popularity 2, 5, 1, 9, 3 at
// odds 4.5, 12.0, 1.8, 35.0, 7.0; 16 x 16 x 10 x 12 x 18 combinations; one
// combination paying 1,234,560 yen to 50 of 8,000,000 votes.
TDLW5Data Win5Row(const std::string& date);

}  // namespace zelq::test
