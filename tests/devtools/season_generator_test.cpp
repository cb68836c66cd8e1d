/*
 * Generates seasons in memory and checks that their records agree with one another and with the
 * published layouts. FirstProblem does the broad work: it checks each file's form, collects the
 * keys of the master records, and then follows the references from races, runners, payouts and
 * horses into them. The other tests look at record counts, the holiday option, repeatability, the
 * order of vote slots and payouts against the finish. The seasons used by several checks are built
 * once and shared read-only.
 */
#include "devtools/season_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "devtools/jv_layout.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"

namespace zelq::devtools {
namespace {

const GeneratedSeason& SmallSeason() {
  static const GeneratedSeason season = GenerateSeason(2024, {7, true});
  return season;
}

const GeneratedSeason& FullSeason() {
  static const GeneratedSeason season = GenerateSeason(2024, {7, false});
  return season;
}

// The field at a 1-based position, as the published layouts give it.
std::string_view At(std::string_view record, int pos, int len) {
  // Positions in these tests count from 1 and FieldView counts from 0; the conversion happens here
  // and nowhere else in the checks that use At.
  return FieldView(record, pos - 1, len);
}

// Calls fn(record) for every record of a kind.
template <typename Fn>
void ForEachOfKind(const GeneratedSeason& s, std::string_view kind, Fn&& fn) {
  for (const JvDataFile& f : s.files) {
    if (f.kind == kind) ForEachRecord(f, fn);
  }
}

int Number(std::string_view text) { return StrToIntZ(text); }

// The first way in which a season is not well-formed, or empty.
std::string FirstProblem(const GeneratedSeason& s) {
  // The checks run from the outside in: the generator's own verdict, then the form of each file,
  // then references between records. The first finding is returned as text, so a test can compare
  // it with "" and show the cause in its failure message.
  if (!s.problem.empty()) return "generator: " + s.problem;
  const std::map<std::string, std::string> specOf = {
      {"RA", "RACE"}, {"SE", "RACE"}, {"HR", "RACE"}, {"H1", "RACE"}, {"H6", "RACE"},
      {"WF", "RACE"}, {"UM", "DIFF"}, {"KS", "DIFF"}, {"CH", "DIFF"}, {"BN", "DIFF"},
      {"BR", "DIFF"}, {"HN", "BLOD"}, {"SK", "BLOD"}, {"YS", "YSCH"}};
  std::string lastStamp;
  for (const JvDataFile& f : s.files) {
    if (specOf.count(f.kind) == 0 || specOf.at(f.kind) != f.dataSpec)
      return "data spec of " + f.name;
    // Stamps are digit strings of equal width, so comparing them as text orders them in time. Two
    // files with the same stamp fail as well.
    if (f.stamp <= lastStamp) return "files out of time-stamp order at " + f.name;
    lastStamp = f.stamp;
    // The data spec check above has limited the kind to those in specOf, which all have a layout,
    // so l can be used without a null check.
    const JvLayout* l = FindJvLayout(f.kind);
    std::string problem;
    size_t count = 0;
    ForEachRecord(f, [&](std::string_view r) {
      ++count;
      if (problem.empty() && (r.size() != static_cast<size_t>(l->length) ||
                              r.substr(0, 2) != f.kind || r.substr(r.size() - 2) != "\r\n")) {
        problem = "malformed record in " + f.name + ": " + std::string(r.substr(0, 40));
      }
    });
    // Malformed records end the check here, because everything below reads fields at fixed
    // positions.
    if (!problem.empty()) return problem;
    if (count != f.count) return "record count of " + f.name;
  }

  // Collects one key field from every record of a kind. The transparent comparator std::less<>
  // lets the sets be searched with a string_view without building a string for each lookup.
  auto keys = [&](const char* kind, int pos, int len) {
    std::set<std::string, std::less<>> k;
    ForEachOfKind(s, kind, [&](std::string_view r) { k.emplace(At(r, pos, len)); });
    return k;
  };
  const auto horses = keys("UM", 12, 10), jockeys = keys("KS", 12, 5), trainers = keys("CH", 12, 5),
             owners = keys("BN", 12, 6), breeders = keys("BR", 12, 6), breeding = keys("HN", 12, 8),
             offspring = keys("SK", 12, 10), payouts = keys("HR", 12, 16),
             days = keys("YS", 12, 14);
  std::string problem;
  // Keeps the first message and drops later ones, since one broken reference often brings many
  // others with it.
  auto fail = [&](const std::string& what, std::string_view r) {
    if (problem.empty()) problem = what + ": " + std::string(r.substr(0, 40));
  };
  std::map<std::string, int, std::less<>> entered;  // race id -> registered runners
  ForEachOfKind(s, "RA", [&](std::string_view r) {
    entered[std::string(At(r, 12, 16))] = Number(At(r, 882, 2));
    if (r[2] != '7') fail("race data kind", r);
    if (!payouts.count(At(r, 12, 16))) fail("race without payout", r);
    if (!days.count(At(r, 12, 14))) fail("race without schedule", r);
  });
  // Gathered per race while the runners go by and judged only afterwards, when each race is
  // complete.
  std::map<std::string, std::set<int>, std::less<>> numbers, orders;
  std::map<std::string, int, std::less<>> winner;
  ForEachOfKind(s, "SE", [&](std::string_view r) {
    const std::string race(At(r, 12, 16));
    if (r[2] != '7') fail("runner data kind", r);
    if (!entered.count(race)) fail("runner without race", r);
    if (!horses.count(At(r, 31, 10))) fail("runner without horse", r);
    if (!trainers.count(At(r, 86, 5))) fail("runner without trainer", r);
    if (!jockeys.count(At(r, 297, 5))) fail("runner without jockey", r);
    if (!owners.count(At(r, 99, 6))) fail("runner without owner", r);
    const int umaban = Number(At(r, 29, 2)), order = Number(At(r, 335, 2));
    if (!numbers[race].insert(umaban).second) fail("horse number twice", r);
    orders[race].insert(order);
    if (order == 1) winner[race] = umaban;
  });
  for (const auto& [race, n] : entered) {
    const std::set<int>& u = numbers[race];
    // The set holds distinct horse numbers, so its size must match the runner count that the race
    // record states.
    if (n < 1 || n > 18 || static_cast<int>(u.size()) != n) fail("runner count", race);
    // With n distinct numbers, a lowest of 1 and a highest of n leave no room for a gap: the
    // numbers are exactly 1 to n.
    if (u.empty() || *u.begin() != 1 || *u.rbegin() != n) fail("horse numbers", race);
    // The finishing orders must also be exactly 1 to n. A dead heat such as 1, 2, 2, 4 would give
    // the set {1, 2, 4} and fail, so these seasons may not contain one.
    if (orders[race] != u) fail("finishing orders", race);
  }
  ForEachOfKind(s, "HR", [&](std::string_view r) {
    if (r[2] != '2') fail("payout data kind", r);
    // Subscripting winner gives 0 for a race without a recorded winner, which does not match a
    // real horse number.
    if (Number(At(r, 103, 2)) != winner[std::string(At(r, 12, 16))]) fail("win payout horse", r);
    if (Number(At(r, 105, 9)) < 100) fail("win payout amount", r);
  });
  for (const char* kind : {"H1", "H6"}) {
    ForEachOfKind(s, kind, [&](std::string_view r) {
      if (!entered.count(At(r, 12, 16))) fail("votes without race", r);
    });
  }
  ForEachOfKind(s, "UM", [&](std::string_view r) {
    if (!offspring.count(At(r, 12, 10))) fail("horse without offspring record", r);
    if (!breeders.count(At(r, 855, 6))) fail("horse without breeder", r);
    // Fourteen ancestors, 44 bytes apart: the first number stands at 205, the last at 205 + 44 *
    // 13 = 777.
    for (int slot = 0; slot < 14; ++slot) {
      const std::string_view number = At(r, 205 + 44 * slot, 8);
      // Zeros or blanks stand for an unfilled slot; any other number must have its breeding
      // record.
      if (number != "00000000" && number != "        " && !breeding.count(number)) {
        fail("pedigree slot without breeding horse", r);
      }
    }
  });
  return problem;
}

TEST(SeasonGenerator, SmallSeasonIsWellFormed) {
  const GeneratedSeason& s = SmallSeason();
  EXPECT_EQ(FirstProblem(s), "");
  // Two weekends at two racecourses, twelve races a day.
  EXPECT_EQ(s.Count("YS"), 8u);
  // Two weekends of two days at two racecourses make 8 meeting days, and 8 * 12 = 96 races.
  EXPECT_EQ(s.Count("RA"), 96u);
  EXPECT_EQ(s.Count("HR"), 96u);
  // Vote records come once per meeting day here, not once per race.
  EXPECT_EQ(s.Count("H1"), 8u);
  EXPECT_EQ(s.Count("H6"), 8u);
  EXPECT_GT(s.Count("SE"), 96u * 8);
}

TEST(SeasonGenerator, FullSeasonIsWellFormedAndOfSeasonSize) {
  const GeneratedSeason& s = FullSeason();
  EXPECT_EQ(FirstProblem(s), "");
  EXPECT_EQ(s.Count("YS"), 36u * 8);  // 36 meetings of eight days
  EXPECT_EQ(s.Count("RA"), 36u * 8 * 12);
  // Over 36 * 8 * 12 = 3456 races these bounds allow an average of about 13.0 to 14.8 runners.
  EXPECT_GE(s.Count("SE"), 45000u);
  EXPECT_LE(s.Count("SE"), 51000u);
  EXPECT_GE(s.Count("UM"), 9000u);
  EXPECT_GE(s.Count("KS"), 100u);
  EXPECT_GE(s.Count("CH"), 100u);
  EXPECT_GE(s.Count("HN"), 1000u);
  // FirstProblem has shown that each horse has its offspring record; equal counts add that there
  // are none to spare.
  EXPECT_EQ(s.Count("SK"), s.Count("UM"));
  EXPECT_EQ(s.Count("H1"), 36u * 8);
  // All ten central racecourses hold meetings.
  std::set<std::string> courses;
  for (const JvDataFile& f : s.files) {
    if (f.kind == "YS")
      ForEachRecord(f, [&](std::string_view r) { courses.emplace(At(r, 20, 2)); });
  }
  EXPECT_EQ(courses.size(), 10u);
}

TEST(SeasonGenerator, AHolidayMondayAddsADayToTheLastWeekend) {
  SeasonOptions options{7, true};
  options.holidayMonday = true;
  const GeneratedSeason s = GenerateSeason(2024, options);
  EXPECT_EQ(FirstProblem(s), "");
  // Two racecourses: two days, then three on the second weekend.
  EXPECT_EQ(s.Count("YS"), 10u);
  // Ten meeting days of twelve races.
  EXPECT_EQ(s.Count("RA"), 120u);
  // The Monday after the second Sunday: each meeting's fifth day, coded as
  // a holiday, its results made on the Tuesday.
  std::set<std::string> mondays;
  ForEachOfKind(s, "RA", [&](std::string_view r) {
    const jv::RaView ra(r);
    if (ra.Text(jv::Ra::YoubiCD) != "3") return;
    const std::string date =
        std::string(ra.Text(jv::Ra::Year)) + std::string(ra.Text(jv::Ra::MonthDay));
    // The key leaves out the race number, so the twelve races of a meeting day fall together and
    // two racecourses leave two entries.
    mondays.emplace(date + std::string(ra.Text(jv::Ra::JyoCD)) +
                    std::string(ra.Text(jv::Ra::Kaiji)) + std::string(ra.Text(jv::Ra::Nichiji)));
    EXPECT_EQ(date, "20240115");
    EXPECT_EQ(ra.Text(jv::Ra::Nichiji), "05");
    EXPECT_EQ(ra.Text(jv::Ra::MakeDate), "20240116");
  });
  EXPECT_EQ(mondays.size(), 2u);
  // Without the option the season is the plain one.
  EXPECT_EQ(GenerateSeason(2024, {7, true}).files[1].records, SmallSeason().files[1].records);
}

TEST(SeasonGenerator, SameSeedSameBytes) {
  const GeneratedSeason again = GenerateSeason(2024, {7, true});
  ASSERT_EQ(again.files.size(), SmallSeason().files.size());
  for (size_t i = 0; i < again.files.size(); ++i) {
    EXPECT_EQ(again.files[i].name, SmallSeason().files[i].name);
    EXPECT_EQ(again.files[i].stamp, SmallSeason().files[i].stamp);
    // Compared inside EXPECT_TRUE so that a mismatch prints the file's name and not two whole
    // files.
    EXPECT_TRUE(again.files[i].records == SmallSeason().files[i].records) << again.files[i].name;
  }
  const GeneratedSeason other = GenerateSeason(2024, {8, true});
  EXPECT_NE(other.files[1].records, SmallSeason().files[1].records);
  const GeneratedSeason otherYear = GenerateSeason(2023, {7, true});
  EXPECT_EQ(FirstProblem(otherYear), "");
  // Offset 11 is position 12, where the race id begins with its year.
  EXPECT_EQ(otherYear.files[1].records.substr(11, 4), "2023");
}

// Combinations of the vote records stand in ascending order of their
// numbers, the order of the published slot tables; in a full field of 18
// every slot is used, and the totals are the sums of the slots.
TEST(SeasonGenerator, VoteSlotsFollowTheCombinationOrder) {
  // Describes one table of slots: position of the first slot, number of slots, digits of the
  // combination, bytes from slot to slot, and position of the total. The counts are those of 18
  // horses: 18 * 17 / 2 = 153 pairs, 306 ordered pairs, 816 trios and 18 * 17 * 16 = 4896 ordered
  // triples. The 36 are the pairs of eight brackets, including a bracket with itself.
  struct Bet {
    const char* kind;
    int pos, count, kumiLen, step, totalPos;
  } bets[] = {
      {"H1", 924, 36, 2, 15, 28822},    {"H1", 1464, 153, 4, 18, 28833},
      {"H1", 4218, 153, 4, 18, 28844},  {"H1", 6972, 306, 4, 18, 28855},
      {"H1", 12480, 816, 6, 20, 28866}, {"H6", 51, 4896, 6, 21, 102867},
  };
  int fullFields = 0;
  for (const Bet& bet : bets) {
    ForEachOfKind(SmallSeason(), bet.kind, [&](std::string_view r) {
      const int runners = Number(At(r, 30, 2));
      if (bet.pos == 924 && runners < 9) return;  // no bracket quinella
      std::string last;
      int used = 0;
      long long sum = 0;
      for (int k = 0; k < bet.count; ++k) {
        const int at = bet.pos + k * bet.step;
        const std::string kumi(At(r, at, bet.kumiLen));
        // Blank slots are skipped, not taken as the end, so unused combinations may lie between
        // used ones.
        if (kumi.find_first_not_of(' ') == std::string::npos) continue;
        // Combinations have a fixed width with leading zeros, so text order is number order:
        // "0218" comes before "0301". Strictly greater also rules out a combination that stands
        // twice.
        ASSERT_GT(kumi, last) << bet.kind << " slot " << k << " of " << r.substr(11, 16);
        last = kumi;
        ++used;
        // The 11 digits of votes follow directly after the combination.
        sum += StrToInt64Z(At(r, at + bet.kumiLen, 11));
      }
      EXPECT_EQ(sum, StrToInt64Z(At(r, bet.totalPos, 11)));
      if (runners == 18 && bet.pos != 924) {
        EXPECT_EQ(used, bet.count);
        ++fullFields;
      }
    });
  }
  // Without a race of 18 runners the check of the slot count would never have run, and the test
  // would pass without having tested it.
  EXPECT_GT(fullFields, 0);
}

// Payouts follow the finish: the quinella and trifecta of the race's first
// three, three wide pairs among them, and no payout below 100 yen.
TEST(SeasonGenerator, PayoutsMatchTheFinish) {
  std::map<std::string, std::map<int, int>, std::less<>> placed;  // race -> order -> horse
  ForEachOfKind(SmallSeason(), "SE", [&](std::string_view r) {
    placed[std::string(At(r, 12, 16))][Number(At(r, 335, 2))] = Number(At(r, 29, 2));
  });
  char text[16];
  ForEachOfKind(SmallSeason(), "HR", [&](std::string_view r) {
    const std::map<int, int>& p = placed[std::string(At(r, 12, 16))];
    // at() throws when a place is missing, so this needs three finishers in every race that has a
    // payout.
    const int a = p.at(1), b = p.at(2), c = p.at(3);
    // The quinella puts the lower number first, the trifecta keeps the order of finish: horses 7,
    // 3 and 12 give "0307" and "070312".
    std::snprintf(text, sizeof text, "%02d%02d", std::min(a, b), std::max(a, b));
    EXPECT_EQ(At(r, 246, 4), text);
    std::snprintf(text, sizeof text, "%02d%02d%02d", a, b, c);
    EXPECT_EQ(At(r, 604, 6), text);
    for (int k = 0; k < 3; ++k) {
      // Place payouts stand in finishing order, 13 bytes apart, each with its amount directly
      // after the two-digit horse number.
      EXPECT_EQ(Number(At(r, 142 + 13 * k, 2)), p.at(k + 1));
      EXPECT_GE(StrToInt64Z(At(r, 144 + 13 * k, 9)), 100);
      EXPECT_GE(StrToInt64Z(At(r, 298 + 16 * k, 9)), 100);
    }
  });
}

}  // namespace
}  // namespace zelq::devtools
