#pragma once
// The steps of generating a season, in calling order (private to devtools).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devtools/jv_record_builder.h"
#include "devtools/season_model.h"
#include "devtools/season_names.h"
#include "devtools/season_random.h"
#include "foundation/combination_index.h"

namespace zelq::devtools {

struct GeneratedSeason;

// New pedigree numbers: the birth year, then a serial of that year.
class PedigreeNumbers {
 public:
  // A new 10-digit pedigree number of the birth year.
  int64_t Next(int birthYear) {
    return static_cast<int64_t>(birthYear) * 1000000 + 100000 + ++serial_[birthYear];
  }

 private:
  std::map<int, int> serial_;
};

// Jockeys, trainers, owners, breeders, breeding horses and racehorses (fewer
// horses for a small season).
void BuildPeopleAndHorses(SeasonWorld& w, bool small, SeasonRandom& rng, NameMaker& names);

// The racing days of the year (or, small, of its first two weekends at two
// racecourses), with the meeting numbers, going and the jockeys of each day
// (those active and licensed by that day).
// With `holidayMonday`, the first block's last weekend races on Monday too.
void BuildCalendar(SeasonWorld& w, bool small, bool holidayMonday, SeasonRandom& rng);

// Twelve races a day: conditions, fields, results, odds and prize money;
// the horses' classes move up with their wins.
void RunRaces(SeasonWorld& w, SeasonRandom& rng, NameMaker& names);

// Chances of every combination of a race in the slot order of
// foundation/combination_index.h (0 for a combination outside the field),
// and per horse the chance to be placed (top 3).
struct BetChances {
  std::vector<double> place, wakuren, umaren, wide, umatan, sanrenpuku, sanrentan;
};
BetChances ComputeBetChances(const Race& r);

// The bet types a race sold, by its date as the store's rules have them
// (bracket quinella also by its field).
struct BetSales {
  bool wakuren = true, umaren = true, wide = true, umatan = true, sanrentan = true;
};
BetSales SalesOf(const SeasonWorld& w, const Race& r);

// The votes of a race (units of 100 yen): win and place by horse number,
// the combinations by slot (-1 for none), the totals in bet-type order.
struct RaceVotes {
  int runners = 0;
  bool wakurenSold = false;
  BetSales sales;
  int placesPaid = 0;
  std::array<int64_t, 19> tan{}, fuku{};
  std::vector<int64_t> waku, umaren, wide, umatan, trio, trifecta;
  std::array<int64_t, 8> totals{};
};
RaceVotes ComputeRaceVotes(const SeasonWorld& w, const Race& r, const BetChances& bc);

// Payout in yen per 100-yen ticket for a chance, with the pool's return rate.
int64_t Payout(double chance, double returnRate);
// Popularity ranks among the chances of one bet type: 1 + the number of
// chances greater than v (equal chances share a rank).
class Ranks {
 public:
  explicit Ranks(std::vector<double> all);
  int Of(double v) const;

 private:
  std::vector<double> sorted_;  // descending
};

// Records of the generated world; the caller checks each builder's ok().
JvRecordBuilder RaRecord(const SeasonWorld& w, const Race& r);
JvRecordBuilder SeRecord(const SeasonWorld& w, const Race& r, const Runner& u);
// `bc` holds the race's chances (ComputeBetChances).
JvRecordBuilder HrRecord(const SeasonWorld& w, const Race& r, const BetChances& bc);
JvRecordBuilder H1Record(const SeasonWorld& w, const Race& r, const BetChances& bc,
                         const RaceVotes& v);
JvRecordBuilder H6Record(const SeasonWorld& w, const Race& r, const BetChances& bc,
                         const RaceVotes& v);
// O1 to O6 (in that order) of a race: the odds its votes give under the
// payout rules of its date, as the data service announces them.
// `happyo` is the announcement time "mmddhhmm" (zeros for final odds).
std::vector<JvRecordBuilder> OddsRecords(const SeasonWorld& w, const Race& r, const RaceVotes& v,
                                         char dataKind, const std::string& happyo);
JvRecordBuilder YsRecord(const SeasonWorld& w, int day);
JvRecordBuilder UmRecord(const SeasonWorld& w, const Horse& h, int makeDate);
JvRecordBuilder KsRecord(const SeasonWorld& w, const Person& p, int makeDate);
JvRecordBuilder ChRecord(const SeasonWorld& w, const Person& p, int makeDate);
JvRecordBuilder BnRecord(const SeasonWorld& w, const Holder& h, int makeDate);
JvRecordBuilder BrRecord(const SeasonWorld& w, const Holder& h, int makeDate);
JvRecordBuilder HnRecord(const BreedingHorse& b, const SeasonWorld& w, int makeDate);
JvRecordBuilder SkRecord(const SeasonWorld& w, const Horse& h, int makeDate);

// The WIN5 of a Sunday from the first WIN5 day on: the last five of the
// day's races 9 to 11 by post time, the tickets sold and still alive after
// each leg (spread over each leg as the win votes are), the payout per 100
// yen (0 when nobody hit) and the carry-over in and out, in yen.
struct Win5Day {
  int date = 0, makeDate = 0;
  std::vector<size_t> legs;  // race indexes, in leg order
  std::array<int, 5> winners{};
  int64_t sold = 0;
  std::array<int64_t, 5> alive{};
  int64_t payout = 0, carryIn = 0, carryOut = 0;
};
// The return rate of WIN5 on a date, in tenths of a per cent (0 before it
// was sold), by the program's own rate table.
int Win5ReturnRate(int date);
// The payout per 100-yen ticket was capped at 200 million yen, at 600
// million from 2014-06-08.
int64_t Win5PayoutCap(int date);
// The WIN5 of the races [race, raceEnd) of one date; false when the date
// has none.
bool MakeWin5Day(const SeasonWorld& w, size_t race, size_t raceEnd, int64_t carryIn, Win5Day* out);
JvRecordBuilder WfRecord(const SeasonWorld& w, const Win5Day& v);

// The season's files in time-stamp order: schedule, races (with the odds
// records when asked, and the WIN5 of each WIN5 day), then the masters of every horse, person and
// breeding horse involved.
void WriteSeasonFiles(SeasonWorld& w, bool odds, GeneratedSeason& season);

// A racehorse's placings: those before the season and its runs of the season.
HorseTally TallyHorse(const SeasonWorld& w, const Horse& h);

// Text helpers of the record writers.
std::string Date8(int yyyymmdd);
// Tenths of a second as the record's m-ss-t digits.
int MinSecTenths(int tenths);

// The 16-character race id of a race.
std::string RaceIdOf(const SeasonWorld& w, const Race& r);
// The 14 breeding-horse indexes of a horse's three generations (-1 unknown).
std::vector<int> Pedigree(const SeasonWorld& w, const Horse& h);
// Marks the breeding horses of `generations` generations above a horse as
// used; the number newly marked.
size_t MarkAncestors(SeasonWorld& w, const Horse& h, int generations);

}  // namespace zelq::devtools
