/*
 * Runs SeasonSpan over several years and checks what has to hold across them: horses keep their
 * identity, age, retire and become parents, and jockeys ride within their careers. TenSeasons()
 * streams ten small seasons once and condenses them into SpanFacts, which several tests then share
 * read-only. The other tests make spans of their own to try one option with and without its
 * switch, or a range of years with its rules. Next() hands out one season at a time into the same
 * object, so whatever is needed later must be copied out first.
 */
#include "devtools/season_span.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "devtools/jv_layout.h"
#include "foundation/date_math.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"

namespace zelq::devtools {
namespace {

// A field of a record by its name in the record kind's layout.
std::string_view SpanField(std::string_view record, std::string_view name, int i = 0) {
  // The first two bytes of a record name its kind, which selects the layout, so callers can pass
  // any record without saying what it is.
  const JvLayout* layout = FindJvLayout(record.substr(0, 2));
  const JvField* f = layout ? layout->Find(name) : nullptr;
  if (!f) {
    // An unknown field fails the test but does not end it; the caller goes on with an empty view.
    ADD_FAILURE() << "no field " << name;
    return {};
  }
  return FieldView(record, static_cast<size_t>(f->Offset(i)), static_cast<size_t>(f->len));
}

int64_t SpanNum(std::string_view record, std::string_view name, int i = 0) {
  return StrToInt64Z(SpanField(record, name, i));
}

// Strips the padding so that one name compares equal when it is read from fields of different
// widths. A wide field can end in full-width blanks followed by a single ASCII blank, so ASCII
// blanks go first; otherwise that last byte would hide the pairs before it. The final pass takes
// ASCII blanks that stood before the full-width ones.
std::string SpanTrimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ')) s.remove_suffix(1);
  while (s.size() >= 2 && s.substr(s.size() - 2) == "\x81\x40") s.remove_suffix(2);
  while (!s.empty() && (s.back() == ' ')) s.remove_suffix(1);
  return std::string(s);
}

template <typename Fn>
void ForEachSpanRecord(const GeneratedSeason& s, std::string_view kind, Fn&& fn) {
  for (const JvDataFile& f : s.files) {
    if (f.kind == kind) ForEachRecord(f, fn);
  }
}

// One start of one horse. The date is a number of the form yyyymmdd, and the age is the one the
// record states, not one computed here.
struct SpanRun {
  int64_t ketto;
  int date;
  int age;
  int jockey;
};

// A breeding horse. Its ketto is a pedigree number, while sire and dam are breeding numbers, the
// keys of SpanFacts::breeding.
struct Breeding {
  int64_t ketto;
  int birthYear, sex, sire, dam;
};

// What the tests read from ten small seasons of one world, gathered while
// the seasons stream by.
struct SpanFacts {
  std::string problem;                           // of the generator
  // Names and birth years are kept as sets, so a number that changes its meaning in a later season
  // shows up as a second element.
  std::map<int64_t, std::set<std::string>> names;  // pedigree number -> names
  std::map<int64_t, std::set<int>> birthYears;
  std::map<int64_t, int> delDate;                // retired horses
  std::map<int64_t, std::pair<int, int>> parents;  // racehorse -> sire, dam numbers
  std::map<int, Breeding> breeding;              // by breeding number
  std::map<int, std::pair<int, int>> jockeys;    // code -> licence from, to (0 running)
  std::map<int, std::set<int>> jockeyYears;      // code -> seasons of its masters
  std::vector<SpanRun> runs;
  std::map<int64_t, std::set<int>> runYears;
  std::map<int, int> sales;                      // year -> HS records
  std::map<int, int> specials;                   // year -> TK records
  std::vector<std::string> firstSeasonFiles;
};

const SpanFacts& TenSeasons() {
  static const SpanFacts facts = [] {
    SpanFacts x;
    SeasonSpan span(2015, 2024, {.seed = 5, .small = true});
    GeneratedSeason s;
    // Each call fills the same object again. The views passed to the lambdas point into its
    // records, which is why the facts are stored as numbers and strings of their own.
    while (span.Next(&s)) {
      // Keeps the first problem only; a later season without one must not erase it.
      if (x.problem.empty()) x.problem = s.problem;
      // Only the first season is kept byte for byte, for the comparison in
      // SameSeedGivesTheSameSeasons.
      if (x.firstSeasonFiles.empty()) {
        for (const JvDataFile& f : s.files) x.firstSeasonFiles.push_back(f.records);
      }
      ForEachSpanRecord(s, "UM", [&](std::string_view r) {
        const int64_t k = SpanNum(r, "KettoNum");
        x.names[k].insert(SpanTrimmed(SpanField(r, "Bamei")));
        // Dividing by 10000 drops month and day: 20210315 becomes 2021.
        x.birthYears[k].insert(static_cast<int>(SpanNum(r, "BirthDate") / 10000));
        if (SpanNum(r, "DelKubun") == 1) x.delDate[k] = static_cast<int>(SpanNum(r, "DelDate"));
      });
      ForEachSpanRecord(s, "SE", [&](std::string_view r) {
        const int64_t k = SpanNum(r, "KettoNum");
        x.names[k].insert(SpanTrimmed(SpanField(r, "Bamei")));
        const std::string_view id = SpanField(r, "Year");
        // The year and the month and day are separate fields: 2024 * 10000 + 106 gives 20240106.
        const int date = static_cast<int>(StrToInt64Z(id) * 10000 + SpanNum(r, "MonthDay"));
        x.runs.push_back({k, date, static_cast<int>(SpanNum(r, "Barei")), static_cast<int>(SpanNum(r, "KisyuCode"))});
        x.runYears[k].insert(date / 10000);
      });
      ForEachSpanRecord(s, "SK", [&](std::string_view r) {
        // Element 0 is the sire and element 1 the dam.
        x.parents[SpanNum(r, "KettoNum")] = {static_cast<int>(SpanNum(r, "HansyokuNum", 0)),
                                         static_cast<int>(SpanNum(r, "HansyokuNum", 1))};
      });
      ForEachSpanRecord(s, "HN", [&](std::string_view r) {
        const int64_t k = SpanNum(r, "KettoNum");
        x.names[k].insert(SpanTrimmed(SpanField(r, "Bamei")));
        x.birthYears[k].insert(static_cast<int>(SpanNum(r, "BirthYear")));
        x.breeding[static_cast<int>(SpanNum(r, "HansyokuNum"))] = {
            k, static_cast<int>(SpanNum(r, "BirthYear")), static_cast<int>(SpanNum(r, "SexCD")),
            static_cast<int>(SpanNum(r, "HansyokuFNum")), static_cast<int>(SpanNum(r, "HansyokuMNum"))};
      });
      ForEachSpanRecord(s, "KS", [&](std::string_view r) {
        const int code = static_cast<int>(SpanNum(r, "KisyuCode"));
        // A new entry starts as {0, 0}, so the second date stays 0 until a record reports the end
        // of the career.
        auto& career = x.jockeys[code];
        career.first = static_cast<int>(SpanNum(r, "IssueDate"));
        if (SpanNum(r, "DelKubun") == 1) career.second = static_cast<int>(SpanNum(r, "DelDate"));
        x.jockeyYears[code].insert(s.year);
      });
      // Special registrations name horses of the world by their numbers.
      ForEachSpanRecord(s, "TK", [&](std::string_view r) {
        // Only as many slots as the record counts are read; the ones behind them hold no horse.
        for (int i = 0; i < SpanNum(r, "TorokuTosu"); ++i) {
          x.names[SpanNum(r, "TokuUmaKettoNum", i)].insert(SpanTrimmed(SpanField(r, "TokuUmaBamei", i)));
        }
      });
      x.sales[s.year] = static_cast<int>(s.Count("HS"));
      x.specials[s.year] = static_cast<int>(s.Count("TK"));
    }
    return x;
  }();
  return facts;
}

TEST(SeasonSpanTest, TenSeasonsAreWellFormedAndHangTogether) {
  const SpanFacts& x = TenSeasons();
  ASSERT_EQ(x.problem, "");
  ASSERT_EQ(x.sales.size(), 10u);
  ASSERT_GT(x.runs.size(), 10000u);
  // Horses run in more than one season, and later seasons' runners were
  // born inside the span.
  int acrossSeasons = 0, bornInSpan = 0;
  // Counts by adding the truth value of each comparison. at() throws for a runner that has no
  // birth year from a master or breeding record.
  for (const auto& [ketto, years] : x.runYears) {
    acrossSeasons += years.size() >= 2;
    bornInSpan += *x.birthYears.at(ketto).begin() >= 2015;
  }
  EXPECT_GT(acrossSeasons, 1000);
  EXPECT_GT(bornInSpan, 1000);
  for (const auto& [year, count] : x.sales) EXPECT_GT(count, 0) << year;
  int specials = 0;
  for (const auto& [year, count] : x.specials) specials += count;
  EXPECT_GT(specials, 0);
}

TEST(SeasonSpanTest, EveryPedigreeNumberNamesOneHorse) {
  const SpanFacts& x = TenSeasons();
  for (const auto& [ketto, names] : x.names) {
    ASSERT_EQ(names.size(), 1u) << ketto;
    // Names come from every kind of record that mentions a horse, birth years only from UM and HN,
    // so the two maps need not have the same keys.
    const auto born = x.birthYears.find(ketto);  // none for a nominee that never ran
    if (born != x.birthYears.end()) {
      ASSERT_EQ(born->second.size(), 1u) << ketto;
    }
  }
  // The reverse direction: no horse may stand under two breeding numbers.
  std::set<int64_t> bred;
  for (const auto& [number, b] : x.breeding) EXPECT_TRUE(bred.insert(b.ketto).second) << number;
}

TEST(SeasonSpanTest, RunsLieInTheRacingYearsAtAgesTwoToTen) {
  const SpanFacts& x = TenSeasons();
  for (const SpanRun& r : x.runs) {
    const int born = *x.birthYears.at(r.ketto).begin();
    ASSERT_GE(r.age, 2) << r.ketto;
    ASSERT_LE(r.age, 10) << r.ketto;
    // Age goes by calendar years, whatever the birthday: a horse born in 2020 is 4 in every race
    // of 2024.
    ASSERT_EQ(r.age, r.date / 10000 - born) << r.ketto;
    const auto retired = x.delDate.find(r.ketto);
    if (retired != x.delDate.end()) {
      // A last run on the very day of retirement is allowed.
      ASSERT_LE(r.date, retired->second) << r.ketto;
    }
  }
  // Makes sure that enough horses retire for the check above to mean something.
  EXPECT_GT(x.delDate.size(), 500u);
}

TEST(SeasonSpanTest, SiresAndDamsAreBreedingHorsesBornBeforeWithFiveGenerations) {
  const SpanFacts& x = TenSeasons();
  ASSERT_FALSE(x.parents.empty());
  int fromRacehorses = 0;
  // Breeding numbers from 20000000 up are counted here as horses that raced before they went to
  // stud; there must be some.
  for (const auto& [number, b] : x.breeding) fromRacehorses += number >= 20000000;
  EXPECT_GT(fromRacehorses, 0);
  for (const auto& [ketto, parents] : x.parents) {
    const int born = *x.birthYears.at(ketto).begin();
    const auto sire = x.breeding.find(parents.first), dam = x.breeding.find(parents.second);
    ASSERT_NE(sire, x.breeding.end()) << ketto;
    ASSERT_NE(dam, x.breeding.end()) << ketto;
    EXPECT_EQ(sire->second.sex, 1);
    EXPECT_EQ(dam->second.sex, 2);
    // Strictly earlier birth years also keep a horse from being its own parent.
    ASSERT_LT(sire->second.birthYear, born) << ketto;
    ASSERT_LT(dam->second.birthYear, born) << ketto;
    // Five generations: parents, then four more above them.
    std::vector<int> generation{parents.first, parents.second};
    for (int g = 2; g <= 5; ++g) {
      std::vector<int> above;
      for (int n : generation) {
        const Breeding& b = x.breeding.at(n);
        // An ASSERT, because the next round looks these numbers up with at(), which would throw
        // for a missing one.
        ASSERT_TRUE(x.breeding.count(b.sire) && x.breeding.count(b.dam)) << ketto << " generation " << g;
        above.push_back(b.sire);
        above.push_back(b.dam);
      }
      generation = std::move(above);
    }
  }
}

TEST(SeasonSpanTest, JockeysRideWithinTheirCareers) {
  const SpanFacts& x = TenSeasons();
  for (const SpanRun& r : x.runs) {
    const auto j = x.jockeys.find(r.jockey);
    ASSERT_NE(j, x.jockeys.end()) << r.jockey;
    // Riding on the day the licence was issued counts as within the career, and so does riding on
    // the last day.
    ASSERT_LE(j->second.first, r.date) << r.jockey;
    if (j->second.second != 0) {
      ASSERT_LE(r.date, j->second.second) << r.jockey;
    }
  }
  int retired = 0, licensed = 0;
  for (const auto& [code, career] : x.jockeys) {
    retired += career.second != 0;
    // The span begins in 2015, so a licence from 2016 on belongs to a jockey who joined while it
    // was running.
    licensed += career.first >= 20160101;
  }
  EXPECT_GT(retired, 5);
  EXPECT_GT(licensed, 5);
}

TEST(SeasonSpanTest, SameSeedGivesTheSameSeasons) {
  // This span ends in 2016 and the one of TenSeasons in 2024. Equal bytes for 2015 therefore show
  // that a season does not depend on how many years follow it.
  SeasonSpan span(2015, 2016, {.seed = 5, .small = true});
  GeneratedSeason s;
  ASSERT_TRUE(span.Next(&s));
  std::vector<std::string> files;
  for (const JvDataFile& f : s.files) files.push_back(f.records);
  EXPECT_TRUE(files == TenSeasons().firstSeasonFiles);
  ASSERT_TRUE(span.Next(&s));
  EXPECT_EQ(s.year, 2016);
  // After the last year Next() returns false, which is what ends the while loops of the other
  // tests.
  EXPECT_FALSE(span.Next(&s));
}

// With young crops each season also sends the offspring records of the
// yearlings and two-year-olds that have not run, with known parents; without,
// a January season has none of them.
TEST(SeasonSpanTest, YoungCropsSendTheOffspringOfTheTwoCropsNotRacingYet) {
  for (const bool young : {false, true}) {
    SeasonSpan span(2024, 2025, {.small = true, .youngCrops = young});
    GeneratedSeason s;
    while (span.Next(&s)) {
      ASSERT_EQ(s.problem, "");
      std::set<std::string> runners, breeding;
      // Both sets are filled before the offspring records are read, because the check below looks
      // for each young horse among the season's runners.
      ForEachSpanRecord(s, "SE", [&](std::string_view r) { runners.emplace(SpanField(r, "KettoNum")); });
      ForEachSpanRecord(s, "HN", [&](std::string_view r) { breeding.emplace(SpanField(r, "HansyokuNum")); });
      std::map<int, int> crops;  // birth year -> offspring records
      ForEachSpanRecord(s, "SK", [&](std::string_view r) {
        const int born = static_cast<int>(SpanNum(r, "BirthDate") / 10000);
        // Older crops are passed over, since their offspring records come with or without the
        // option. For 2024 this keeps births from 2022 on.
        if (born < s.year - 2) return;
        ++crops[born];
        EXPECT_FALSE(runners.count(std::string(SpanField(r, "KettoNum")))) << born;
        EXPECT_GT(SpanNum(r, "HansyokuNum", 0), 0);
        EXPECT_GT(SpanNum(r, "HansyokuNum", 1), 0);
      });
      if (!young) {
        // No record may get past the birth year filter when the option is off.
        EXPECT_TRUE(crops.empty()) << s.year;
        continue;
      }
      // For 2024 the two crops are those of 2022 and 2023.
      EXPECT_EQ(crops.size(), 2u) << s.year;  // not this year's foals, born in spring
      EXPECT_GT(crops[s.year - 2], 100) << s.year;
      EXPECT_GT(crops[s.year - 1], 100) << s.year;
    }
  }
}

// With hill training every runner of a racing day has one run up the hill
// on the Wednesday before, at its trainer's centre, whose totals are the
// sums of its laps, and every Wednesday of the year has runs; without, no
// season sends any.
TEST(SeasonSpanTest, HillTrainingRunsOnTheWednesdayBeforeEachRace) {
  for (const bool hill : {false, true}) {
    SeasonSpan span(2023, 2024, {.small = true, .hillTraining = hill});
    GeneratedSeason s;
    while (span.Next(&s)) {
      ASSERT_EQ(s.problem, "");
      if (!hill) {
        // The count alone settles the case without the option, and the rest of the loop is
        // skipped.
        EXPECT_EQ(s.Count("HC"), 0u) << s.year;
        continue;
      }
      std::map<int64_t, std::set<int>> trained;  // pedigree number -> dates
      for (const JvDataFile& f : s.files) {
        if (f.kind != "HC") continue;
        EXPECT_EQ(f.dataSpec, "SLOP");
        ForEachRecord(f, [&](std::string_view r) {
          ASSERT_EQ(r.size(), 60u);
          const int64_t lap1 = SpanNum(r, "LapTime1"), lap2 = SpanNum(r, "LapTime2");
          const int64_t lap3 = SpanNum(r, "LapTime3"), lap4 = SpanNum(r, "LapTime4");
          // The totals build up from lap 1: laps of 121, 125, 134 and 140 would give 246, 380 and
          // 520.
          EXPECT_EQ(SpanNum(r, "HaronTime2"), lap1 + lap2);
          EXPECT_EQ(SpanNum(r, "HaronTime3"), lap1 + lap2 + lap3);
          EXPECT_EQ(SpanNum(r, "HaronTime4"), lap1 + lap2 + lap3 + lap4);
          EXPECT_GE(SpanNum(r, "HaronTime4"), 480);
          EXPECT_LE(SpanNum(r, "HaronTime4"), 650);
          EXPECT_LT(lap1, lap4);
          EXPECT_LE(SpanNum(r, "TresenKubun"), 1);
          // Dates are collected per horse across all files, since a run and the race it leads up
          // to lie in files of different kinds.
          trained[SpanNum(r, "KettoNum")].insert(static_cast<int>(SpanNum(r, "ChokyoDate")));
        });
      }
      std::set<int> dates;
      for (const auto& [horse, days] : trained) dates.insert(days.begin(), days.end());
      // 3 January 2024 was a Wednesday; any other would do as a reference.
      const int64_t aWednesday = CivilToDays(2024, 1, 3);
      int inYear = 0;
      for (int date : dates) {
        const int64_t d = CivilToDays(date / 10000, date / 100 % 100, date % 100);
        // The remainder of a negative difference is negative in C++, so 7 is added and the
        // remainder taken again. A date 6 days before the reference gives -6, then 1, and is not a
        // Wednesday.
        EXPECT_EQ(((d - aWednesday) % 7 + 7) % 7, 0) << date;
        // Runs dated in another year still have to fall on a Wednesday but do not count towards
        // the 52.
        inYear += date / 10000 == s.year;
      }
      EXPECT_EQ(inYear, 52) << s.year;  // 2023 and 2024 have 52 Wednesdays
      size_t runners = 0;
      ForEachSpanRecord(s, "SE", [&](std::string_view r) {
        ++runners;
        const int raceDate = static_cast<int>(SpanNum(r, "Year") * 10000 + SpanNum(r, "MonthDay"));
        const int64_t days = CivilToDays(raceDate / 10000, raceDate / 100 % 100, raceDate % 100);
        // Wednesday: three days before a Saturday, four before a Sunday.
        bool before = false;
        // For a horse without any run the subscript creates an empty set, so the loop does nothing
        // and the check below reports the horse.
        for (int date : trained[SpanNum(r, "KettoNum")]) {
          const int64_t d = CivilToDays(date / 10000, date / 100 % 100, date % 100);
          if (days - d == 3 || days - d == 4) before = true;
        }
        // A race on Saturday 20240106 needs a run on 20240103, three days earlier.
        EXPECT_TRUE(before) << SpanNum(r, "KettoNum") << " on " << raceDate;
      });
      EXPECT_GT(runners, 0u);
    }
  }
}

// With overseas races the small season has one international race abroad on
// its first Sunday: three of the world's horses (registered, known by their
// masters) among ten runners, placed 1 to 10, its racecourse a country code.
TEST(SeasonSpanTest, OverseasRacesSendTheWorldsBestAgainstForeignHorses) {
  for (const bool abroad : {false, true}) {
    SeasonSpan span(2023, 2024, {.small = true, .overseas = abroad});
    GeneratedSeason s;
    while (span.Next(&s)) {
      ASSERT_EQ(s.problem, "");
      std::set<int64_t> masters;
      ForEachSpanRecord(s, "UM", [&](std::string_view r) { masters.insert(SpanNum(r, "KettoNum")); });
      std::vector<std::string> races;
      ForEachSpanRecord(s, "RA", [&](std::string_view r) {
        // Data kind "B" sets the races abroad apart from the rest of the season.
        if (SpanField(r, "DataKubun") == "B") races.emplace_back(SpanField(r, "JyoCD"));
      });
      int japanese = 0, foreign = 0;
      std::set<int64_t> places;
      ForEachSpanRecord(s, "SE", [&](std::string_view r) {
        if (SpanField(r, "DataKubun") != "B") return;
        // A foreign runner's racecourse must be that of the race record; without any such race the
        // comparison with "" fails.
        EXPECT_EQ(SpanField(r, "JyoCD"), races.empty() ? "" : races[0]);
        places.insert(SpanNum(r, "KakuteiJyuni"));
        const int64_t ketto = SpanNum(r, "KettoNum");
        // Foreign horses carry pedigree number 0 because they are not registered, so they are
        // counted but not looked up among the masters.
        if (ketto == 0) {
          ++foreign;
          return;
        }
        ++japanese;
        EXPECT_TRUE(masters.count(ketto)) << ketto;
        EXPECT_GE(SpanNum(r, "Barei"), 3);
      });
      if (!abroad) {
        EXPECT_TRUE(races.empty()) << s.year;
        continue;
      }
      ASSERT_EQ(races.size(), 1u) << s.year;
      EXPECT_TRUE(races[0][0] >= 'A' && races[0][0] <= 'Z') << races[0];
      EXPECT_EQ(japanese, 3);
      EXPECT_EQ(foreign, 7);
      // Ten runners and ten different places together mean that no place is shared and none is
      // left out.
      EXPECT_EQ(places, (std::set<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
  }
}

// Bet types appear in the years they were first sold: wide from 1999,
// exacta and trio from 2002, trifecta from August 2004.
TEST(SeasonSpanTest, BetTypesOnlyFromTheirYears) {
  // Odds are switched on because the O3, O4 and O6 records counted below are odds records.
  SeasonSpan span(1998, 2005, {.seed = 2, .small = true, .odds = true});
  GeneratedSeason s;
  std::map<int, std::map<std::string, int>> counts;  // year -> what was seen
  while (span.Next(&s)) {
    ASSERT_EQ(s.problem, "");
    auto& c = counts[s.year];
    c["H6"] = static_cast<int>(s.Count("H6"));
    c["O3"] = static_cast<int>(s.Count("O3"));
    c["O4"] = static_cast<int>(s.Count("O4"));
    c["O6"] = static_cast<int>(s.Count("O6"));
    ForEachSpanRecord(s, "HR", [&](std::string_view r) {
      // Adds one for each race with a combination in the first payout slot; zero there means that
      // the bet was not paid.
      c["wide"] += SpanNum(r, "PayWideKumi") != 0;
      c["exacta"] += SpanNum(r, "PayUmatanKumi") != 0;
      c["trifecta"] += SpanNum(r, "PaySanrentanKumi") != 0;
    });
  }
  // Small seasons race in January: 1999's came before the wide was sold.
  for (int year : {1998, 1999}) {
    EXPECT_EQ(counts[year]["wide"], 0) << year;
    EXPECT_EQ(counts[year]["O3"], 0) << year;
  }
  // 2002 is checked neither here nor below, as it is the year in which exacta and trio began.
  for (int year = 1998; year <= 2001; ++year) {
    EXPECT_EQ(counts[year]["exacta"], 0) << year;
    EXPECT_EQ(counts[year]["O4"], 0) << year;
  }
  for (int year = 1998; year <= 2004; ++year) {
    EXPECT_EQ(counts[year]["trifecta"], 0) << year;
    // Counts cannot be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(counts[year]["H6"] + counts[year]["O6"], 0) << year;
  }
  // Each of these years is the first after the one in which the bet went on sale, so its January
  // races fall after the start.
  EXPECT_GT(counts[2000]["wide"], 0);
  EXPECT_GT(counts[2003]["exacta"], 0);
  EXPECT_GT(counts[2003]["O4"], 0);
  EXPECT_GT(counts[2005]["trifecta"], 0);
  EXPECT_GT(counts[2005]["H6"], 0);
  EXPECT_GT(counts[2005]["O6"], 0);
}

}  // namespace
}  // namespace zelq::devtools
