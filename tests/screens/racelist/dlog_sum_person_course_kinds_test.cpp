// The kinds of the aggregation by horse, jockey and trainer, their classes
// and check flags, course, course section and course groups: hand-made runs
// and the groups they fall into, and the kinds over the three-day fixture
// store.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_course_kinds.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_person_kinds.h"
#include "dlog_sum_fixture.h"
#include "dlog_sum_kind_cases.h"
#include "support/test_vlm.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

std::string PS(const char8_t* t) { return detail::SjisFromU8(t); }

class SumPersonCourseKindsTest : public test::SumFixtureSuite {
 protected:
  void SetUp() override {
    ASSERT_EQ(fixture_.size(), 60u);
    CourseGroups().groups.clear();
    CourseGroups().members.clear();
  }

  // The groups of `kind` built over `rows` (and the previous-run list), in
  // the order the build makes them.
  static SumGroups Build(int kind, const std::vector<OS_UD>& rows, const std::vector<OS_UD>* prevRuns = nullptr) {
    SumBuildInput in;
    in.rows = &rows;
    in.prevRuns = prevRuns;
    in.last = static_cast<int>(rows.size()) - 1;
    SumGroups groups;
    EXPECT_TRUE(BuildSumKindGroups(kind, in, groups)) << kind;
    return groups;
  }
  // The groups the window shows after the minimum race count (sorted).
  static SumGroups Shown(int kind, const std::vector<OS_UD>& rows, const std::string& minCount) {
    SumEngine e;
    e.rows = &rows;
    e.raceCountText = minCount;
    EXPECT_EQ(e.ShowSumKind(kind).what, SumShow::kGroups) << kind;
    return e.groups;
  }
  // The key of a horse group: the sign, then the name as stored (18 bytes,
  // padded with full-width blanks).
  static std::string HorseKey(const char8_t* name) {
    std::string n = PS(name);
    while (n.size() < 18) n += PS(u8"　");
    return " " + n;
  }
  // Key texts of the groups with runs, and their runs.
  static std::map<std::string, int64_t> Runs(const SumGroups& groups) {
    std::map<std::string, int64_t> m;
    for (const TDLDosu& g : groups) {
      if (g.Runs() > 0) m[g.key] = g.Runs();
    }
    return m;
  }
};

OS_UD Horse(const char8_t* name, const char* key, char mark = ' ') {
  OS_UD r = test::HandRun();
  r.OSUma.UXName = detail::SjisFromU8(name);
  r.OSUma.UXCode = key;
  r.OSUma.UXMark = mark;
  return r;
}

TEST_F(SumPersonCourseKindsTest, HorsesOfOneNameAndSignShareAGroupWithTheFirstRowsKeyNumber) {
  std::vector<OS_UD> rows = {Horse(u8"ゼルクワン", "20101234"), Horse(u8"ゼルクワン", "19105678"),
                             Horse(u8"ゼルクワン", "21100001", '$'), Horse(u8"ゼルクツー", "20100002")};
  const SumGroups g = Build(3, rows);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].key, " " + PS(u8"ゼルクワン"));
  EXPECT_EQ(g[0].keyNum, 20101234);
  EXPECT_EQ(g[0].Runs(), 2);
  EXPECT_EQ(g[1].key, "$" + PS(u8"ゼルクワン"));
  EXPECT_EQ(g[1].keyNum, 21100001);
  EXPECT_EQ(g[2].key, " " + PS(u8"ゼルクツー"));
  for (const TDLDosu& group : g) EXPECT_TRUE(group.key2.empty());
  // The drill-down's key of a row is the build's.
  SumBuildInput in;
  in.rows = &rows;
  in.last = 3;
  EXPECT_EQ(PersonRowKey(3, in, 1)->key, g[0].key);
  EXPECT_EQ(PersonRowKey(3, in, 2)->key, g[1].key);
  EXPECT_FALSE(PersonRowKey(3, in, 4).has_value());
  // A horse renamed between its runs: one group per name, whatever the order.
  std::vector<OS_UD> renamed = {Horse(u8"ゼルクワン", "20101234"), Horse(u8"ゼルクニュー", "20101234"),
                                Horse(u8"ゼルクワン", "20101234"), Horse(u8"ゼルクニュー", "19105678")};
  const SumGroups r = Build(3, renamed);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].key, " " + PS(u8"ゼルクワン"));
  EXPECT_EQ(r[0].Runs(), 2);
  EXPECT_EQ(r[1].key, " " + PS(u8"ゼルクニュー"));
  EXPECT_EQ(r[1].Runs(), 2);
}

TEST_F(SumPersonCourseKindsTest, TheIntervalListParts_aHorseByItsStartingRaces) {
  std::vector<OS_UD> rows = {Horse(u8"ゼルクワン", "20101234"), Horse(u8"ゼルクワン", "20101234"),
                             Horse(u8"ゼルクワン", "20101234")};
  std::vector<OS_UD> starts(3, test::HandRun());
  starts[0].OSRaceNum = "05";
  starts[1].OSRaceNum = "07";
  starts[2].OSRaceNum = "05";
  SumEngine e;
  e.rows = &rows;
  e.prevRuns = &starts;
  e.prevRunMode = 1;
  e.listMode = 6;
  e.useStartRace = true;
  e.sortItem = 101;
  ASSERT_EQ(e.ShowSumKind(3).what, SumShow::kGroups);
  ASSERT_EQ(e.groups.size(), 2u);
  EXPECT_EQ(e.groups[0].key2, "2024080305030105");
  EXPECT_EQ(e.groups[0].Runs(), 2);
  EXPECT_EQ(e.groups[1].key2, "2024080305030107");
  // Without the check box, or in another list mode, one horse is one group.
  e.useStartRace = false;
  e.ShowSumKind(3);
  EXPECT_EQ(e.groups.size(), 1u);
  e.useStartRace = true;
  e.listMode = 5;
  e.ShowSumKind(3);
  EXPECT_EQ(e.groups.size(), 1u);
  // A starting race not read gives an empty second key.
  e.listMode = 6;
  starts[1].OSStatus = kRunNotLoaded;
  e.ShowSumKind(3);
  ASSERT_EQ(e.groups.size(), 2u);
  EXPECT_EQ(e.groups[1].key2, "");
}

TEST_F(SumPersonCourseKindsTest, CourseKeysTellTheOuterLoopAndTheSurfaceOfAJumpCourse) {
  struct Case {
    const char* place;
    int flags, distance;
    const char8_t* key;
  } const cases[] = {
      {"08", kCourseOuter, 1600, u8"京都・芝1600外"},
      {"08", 0, 1600, u8"京都・芝1600"},
      {"05", kCourseOuter, 1600, u8"東京・芝1600"},  // no loop letter at 東京
      {"06", kCourseJump, 3200, u8"中山・障3200芝"},
      {"06", kCourseJump | kCourseDirt, 2880, u8"中山・障2880ダ"},
      {"04", kCourseDirt, 1200, u8"新潟・ダ1200"},
      {"09", kCourseDirt | kCourseOuter, 1800, u8"阪神・ダ1800外"},
  };
  std::vector<OS_UD> rows;
  for (const Case& c : cases) {
    OS_UD r = test::HandRun();
    r.OSJyoCD = c.place;
    r.OSCourseFlags = static_cast<uint8_t>(c.flags);
    r.OSKyori = static_cast<uint16_t>(c.distance);
    rows.push_back(r);
  }
  const SumGroups g = Build(12, rows);
  ASSERT_EQ(g.size(), std::size(cases));
  for (size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i].key, PS(cases[i].key)) << i;
}

TEST_F(SumPersonCourseKindsTest, CourseSectionsOfFlatRacesOnly) {
  std::vector<OS_UD> rows(5, test::HandRun());
  rows[0].OSCourseKubun = "A ";
  rows[1].OSCourseKubun = "  ";                       // blank
  rows[2].OSCourseKubun = "B ";
  rows[2].OSCourseFlags = kCourseJump;                // a jump race
  rows[3].OSCourseKubun = "B ";
  rows[3].OSCourseFlags = kCourseNoCode;              // no track code
  rows[4].OSCourseKubun = "A ";
  rows[4].OSCourseFlags = kCourseDirt;
  const SumGroups g = Build(60, rows);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].key, PS(u8"東京・A "));
  EXPECT_EQ(g[0].Runs(), 2);
}

// A code made from a name alone (-1) or wider than five digits keys its
// pair by the text: pairs whose texts agree share a group, and no such text
// meets one of two five-digit codes.
TEST_F(SumPersonCourseKindsTest, PairsOfCodesOutsideFiveDigitsGroupByTheirText) {
  std::vector<OS_UD> rows(fixture_.begin(), fixture_.begin() + 6);
  for (OS_UD& r : rows) r.OSIjyo = 0;
  const std::pair<int, int> codes[] = {{123456, 7}, {12345, 600007}, {-1, 501}, {-1, 501}, {1234, 56000}, {12, 34}};
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].OSKisi.KCCode = codes[i].first;
    rows[i].OSChok.KCCode = codes[i].second;
  }
  const std::map<std::string, int64_t> runs = Runs(Build(45, rows));
  EXPECT_EQ(runs, (std::map<std::string, int64_t>{
                      {"12345600007", 2}, {"-0000100501", 2}, {"0123456000", 1}, {"0001200034", 1}}));
}

TEST_F(SumPersonCourseKindsTest, JockeyAndTrainerPairsAndTheirCheckFlags) {
  Vlm().SetKisiCheckFlag(1001, 3);
  Vlm().SetChokCheckFlag(502, 12);
  const SumGroups pairs = Build(45, fixture_);
  // Runner n rides for jockey 01001 + (n - 1) % 4 and trainer 00501 + (n - 1) % 3: twelve pairs.
  ASSERT_EQ(pairs.size(), 12u);
  const std::map<std::string, int64_t> runs = Runs(pairs);
  ASSERT_TRUE(runs.contains("0100100501"));
  EXPECT_TRUE(runs.contains("0100400503"));
  EXPECT_EQ(runs.at("0100100501"), 7);  // runner 1 of the six races and runner 13 of 東京 R2
  int64_t all = 0;
  for (const auto& [key, n] : runs) all += n;
  EXPECT_EQ(all, 59);  // the scratched runner counts nowhere

  const std::map<std::string, int64_t> types = Runs(Build(81, fixture_));
  std::set<std::string> keys;
  for (const auto& [key, n] : types) keys.insert(key);
  // Jockey 01001 has flag 3, trainer 00502 flag 12; the others none.
  EXPECT_EQ(keys, (std::set<std::string>{"0000", "0012", "0300", "0312"}));
  SumBuildInput in;
  in.rows = &fixture_;
  in.last = 59;
  EXPECT_EQ(PersonRowKey(81, in, 0)->key.size(), 4u);
  EXPECT_EQ(PersonRowKey(45, in, 0)->key, std::to_string(100000 + fixture_[0].OSKisi.KCCode).substr(1) +
                                              std::to_string(100000 + fixture_[0].OSChok.KCCode).substr(1));
  Vlm().SetKisiCheckFlag(1001, 0);
  Vlm().SetChokCheckFlag(502, 0);
}

// A jockey (kind 58) or trainer (59) of one affiliation, licence year and
// birth date on a race of a date; the captions of the groups holding it.
struct ClassCase {
  const char* what;
  int kind;
  int area, licence;
  const char* birth;
  const char* month;
  const char* day;
  std::vector<const char8_t*> captions;
};

TEST_F(SumPersonCourseKindsTest, JockeyAndTrainerClassesByAffiliationYearsAndBirthday) {
  const ClassCase cases[] = {
      {"birthday on race day", 58, 1, 2010, "19900803", "08", "03",
       {u8"  美浦", u8"Type無し", u8"11～20年", u8"誕生日当日", u8"誕±1日内", u8"誕±1週内"}},
      {"birthday a day before", 58, 2, 2010, "19900802", "08", "03",
       {u8"  栗東", u8"Type無し", u8"11～20年", u8"誕±1日内", u8"誕±1週内"}},
      {"birthday a week after", 58, 2, 2010, "19900810", "08", "03",
       {u8"  栗東", u8"Type無し", u8"11～20年", u8"誕±1週内"}},
      {"birthday eight days off", 58, 2, 2010, "19900811", "08", "03",
       {u8"  栗東", u8"Type無し", u8"11～20年"}},
      {"a blank birth date", 58, 1, 2010, "00000000", "08", "03", {u8"  美浦", u8"Type無し", u8"11～20年"}},
      {"February of the licence year", 58, 1, 2024, "00000000", "02", "24", {u8"  美浦", u8"Type無し"}},
      {"March of the licence year", 58, 1, 2024, "00000000", "03", "02", {u8"  美浦", u8"Type無し", u8"  初年"}},
      {"a trainer in February of the licence year", 59, 1, 2024, "00000000", "02", "24",
       {u8"  美浦", u8"Type無し", u8"  初年"}},
      {"a trainer licensed the year before", 59, 2, 2023, "00000000", "02", "24",
       {u8"  栗東", u8"Type無し", u8" ２年目"}},
      {"three years", 59, 2, 2021, "00000000", "08", "03", {u8"  栗東", u8"Type無し", u8" 4～10年"}},
      {"twenty years", 59, 2, 2004, "00000000", "08", "03", {u8"  栗東", u8"Type無し", u8"21年～"}},
      {"a licence after the race", 59, 2, 2025, "00000000", "08", "03", {u8"  栗東", u8"Type無し"}},
      {"a local jockey", 58, 3, 2010, "00000000", "08", "03", {u8"  地方", u8"Type無し"}},
      {"a foreign jockey", 58, 4, 2010, "00000000", "08", "03", {u8"  外国", u8"Type無し"}},
      {"no affiliation", 58, 0, 2010, "00000000", "08", "03", {u8"Type無し"}},
  };
  for (const ClassCase& c : cases) {
    OS_UD r = test::HandRun();
    KCRecord& who = c.kind == 58 ? r.OSKisi : r.OSChok;
    who.KCCode = 9001;
    who.KCArea = static_cast<uint8_t>(c.area);
    who.KCLicenseYear = static_cast<uint16_t>(c.licence);
    who.KCBirthDate = c.birth;
    r.OSMonth = c.month;
    r.OSDay = c.day;
    std::set<std::string> want;
    for (const char8_t* t : c.captions) want.insert(PS(t));
    EXPECT_EQ(test::KindCaptionsOf(c.kind, r, 26, nullptr), want) << c.what;
  }
}

TEST_F(SumPersonCourseKindsTest, ClassCaptionsAndCheckFlagGroups) {
  std::vector<OS_UD> rows(2, test::HandRun());
  rows[0].OSKisi.KCCode = 1002;
  rows[1].OSKisi.KCCode = 1003;
  Vlm().SetKisiCheckFlag(1002, 12);
  Vlm().SetKisiCheckFlag(1003, 13);  // no group of its own
  const SumGroups g = Build(58, rows);
  ASSERT_EQ(g.size(), 26u);
  EXPECT_EQ(g[4].key, PS(u8"Type無し"));
  EXPECT_EQ(g[5].key, "Type[01]");
  EXPECT_EQ(g[16].key, "Type[12]");
  EXPECT_EQ(g[16].Runs(), 1);
  int64_t typed = 0;
  for (int n = 4; n <= 16; ++n) typed += g[static_cast<size_t>(n)].Runs();
  EXPECT_EQ(typed, 1);
  SumBuildInput in;
  in.rows = &rows;
  in.last = 1;
  EXPECT_EQ(PersonGroupsOfRow(58, in, 0), (std::vector<int>{16}));
  EXPECT_TRUE(PersonGroupsOfRow(58, in, 1).empty());
  EXPECT_TRUE(PersonGroupsOfRow(45, in, 0).empty());
  Vlm().SetKisiCheckFlag(1002, 0);
  Vlm().SetKisiCheckFlag(1003, 0);
}

TEST_F(SumPersonCourseKindsTest, HorsesOfTheFixtureAndTheMinimumRaceCount) {
  // Runner n of every race is named "タリー" and n: names join across races.
  const SumGroups all = Build(3, fixture_);
  ASSERT_EQ(all.size(), 14u);
  std::map<std::string, int64_t> runs = Runs(all);
  EXPECT_EQ(runs[HorseKey(u8"タリー１")], 6);
  EXPECT_EQ(runs[HorseKey(u8"タリー９")], 3);   // in the three races of 9 runners and more
  EXPECT_EQ(runs[HorseKey(u8"タリー１０")], 2);  // the scratched one of 中山 R1 not counted
  EXPECT_EQ(runs[HorseKey(u8"タリー１４")], 1);
  // The group's number is the horse key of the newest row of the name.
  EXPECT_EQ(all[0].key, HorseKey(u8"タリー１"));
  EXPECT_EQ(all[0].keyNum, StrToIntZ(fixture_[0].OSUma.UXCode.view()));
  // A minimum of 3 runs drops the horses of fewer; the fixed classes stay.
  const SumGroups thinned = Shown(3, fixture_, "3");
  EXPECT_EQ(thinned.size(), 9u);
  for (const TDLDosu& g : thinned) EXPECT_GE(g.Runs(), 3);
  EXPECT_EQ(Shown(58, fixture_, "3").size(), 26u);
}

TEST_F(SumPersonCourseKindsTest, HorseTotalsUnderTheGrid) {
  std::vector<OS_UD> rows = {Horse(u8"ゼルクワン", "20101234"), Horse(u8"ゼルクワン", "20101234"),
                             Horse(u8"ゼルクツー", "20100002"), Horse(u8"ゼルクスリー", "20100003")};
  rows[0].OSKyori = 2000;
  rows[0].OSHonsho = 1000;
  rows[1].OSKakutei = 2;
  rows[1].OSKyori = 1800;
  rows[1].OSHonsho = 400;
  rows[2].OSKakutei = 5;
  rows[2].OSHonsho = 0;
  rows[3].OSKakutei = 1;
  rows[3].OSKyori = 1200;
  rows[3].OSHonsho = 800;
  SumEngine e;
  e.rows = &rows;
  ASSERT_EQ(e.ShowSumKind(3).what, SumShow::kGroups);
  // Three horses, two of them winners; 2200 (10,000 yen) over three horses;
  // wins over 2000 and 1200 m, top-two places over 2000, 1800 and 1200 m.
  EXPECT_EQ(e.horseTotals[0], "3");
  EXPECT_EQ(e.horseTotals[1], "2");
  EXPECT_EQ(e.horseTotals[2], " 66.7%");
  EXPECT_EQ(e.horseTotals[3], "733" + PS(u8"万円"));
  EXPECT_EQ(e.horseTotals[4], "1600.0m");
  EXPECT_EQ(e.horseTotals[5], "1666.7m");
  // With a minimum of 2 one horse is left, the prize still over every row.
  e.raceCountText = "2";
  e.ShowSumKind(3);
  EXPECT_EQ(e.horseTotals[0], "1");
  EXPECT_EQ(e.horseTotals[1], "1");
  EXPECT_EQ(e.horseTotals[2], "100.0%");
  EXPECT_EQ(e.horseTotals[3], "2200" + PS(u8"万円"));
  // No winner: the distances empty.
  for (OS_UD& r : rows) r.OSKakutei = 3;
  e.raceCountText = "1";
  e.ShowSumKind(3);
  EXPECT_EQ(e.horseTotals[4], "");
  EXPECT_EQ(e.horseTotals[5], "");
}

// A run at 京都 (turf 1600 m, track code 11) or elsewhere.
OS_UD CourseRun(const char* place, int trackCode, int flags, int distance) {
  OS_UD r = test::HandRun();
  r.OSJyoCD = place;
  r.OSTrackCD = static_cast<uint8_t>(trackCode);
  r.OSCourseFlags = static_cast<uint8_t>(flags);
  r.OSKyori = static_cast<uint16_t>(distance);
  return r;
}

void DefineCourseGroups() {
  CourseGroups().groups = {PS(u8"G001,京都芝,0A京芝"), PS(u8"G002,マイル,0Cマイ"), "G003,x", PS(u8"G004,外回り,0"),
                           PS(u8"G005,未使用,01未使")};
  // 京都 turf 1600 m in G001, G002 and G004; G003 has too few fields.
  for (const char* g : {"G001", "G002", "G004", "G003"}) {
    CourseGroups().members.push_back(std::string(g) + "08160011" + "00000000" + "00000000");
  }
}

TEST_F(SumPersonCourseKindsTest, CourseGroupsOfTheRaceAndTheFallbacksByTheSurface) {
  DefineCourseGroups();
  std::vector<OS_UD> rows = {CourseRun("08", 11, 0, 1600), CourseRun("05", 23, kCourseDirt, 1600),
                             CourseRun("05", 11, 0, 1800), CourseRun("06", 51, kCourseJump, 3200)};
  const size_t said = env_->messenger().texts().size();
  const SumGroups g = Build(117, rows);
  EXPECT_EQ(env_->messenger().texts().size(), said);
  ASSERT_EQ(g.size(), 7u);
  const std::vector<std::string> keys = {"G001", "G002", "G004", "G005", PS(u8"(グループ無し・芝)"),
                                         PS(u8"(グループ無し・ダ)"), PS(u8"(グループ無し・障)")};
  const std::vector<int32_t> numbers = {10, 12, 0, 1, 1000, 1001, 1002};
  const std::vector<int64_t> runs = {1, 1, 1, 0, 1, 1, 1};
  for (size_t i = 0; i < g.size(); ++i) {
    EXPECT_EQ(g[i].key, keys[i]) << i;
    EXPECT_EQ(g[i].keyNum, numbers[i]) << i;
    EXPECT_EQ(g[i].Runs(), runs[i]) << i;
  }
  SumBuildInput in;
  in.rows = &rows;
  in.last = 3;
  EXPECT_EQ(CourseGroupsOfRow(117, in, 0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(CourseGroupsOfRow(117, in, 1), (std::vector<int>{5}));
  EXPECT_EQ(CourseGroupsOfRow(117, in, 3), (std::vector<int>{6}));
  EXPECT_TRUE(CourseGroupsOfRow(12, in, 0).empty());
}

TEST_F(SumPersonCourseKindsTest, WithoutCourseGroupsOnlyTheFallbacksAfterOneMessage) {
  std::vector<OS_UD> rows = {CourseRun("08", 11, 0, 1600), CourseRun("08", 11, 0, 1600),
                             CourseRun("05", 23, kCourseDirt, 1600)};
  const size_t said = env_->messenger().texts().size();
  const SumGroups g = Build(117, rows);
  ASSERT_EQ(env_->messenger().texts().size(), said + 1);
  EXPECT_TRUE(env_->messenger().texts().back().starts_with(PS(u8"コースグループが設定されていません.")));
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].Runs(), 2);
  EXPECT_EQ(g[1].Runs(), 1);
  EXPECT_EQ(g[2].Runs(), 0);
}

TEST_F(SumPersonCourseKindsTest, PreviousRunCourseGroupsNeedAReadPreviousRunThatPassesTheFilter) {
  DefineCourseGroups();
  std::vector<OS_UD> rows(4, CourseRun("05", 23, kCourseDirt, 1200));
  // Row 0's previous run on 京都's turf mile; row 1's on a course of no
  // group; row 2's not read; row 3 beyond the previous-run list.
  std::vector<OS_UD> prev = {CourseRun("08", 11, 0, 1600), CourseRun("05", 11, 0, 2400),
                             CourseRun("08", 11, 0, 1600)};
  prev[2].OSStatus = kRunNotLoaded;
  SumGroups g = Build(119, rows, &prev);
  ASSERT_EQ(g.size(), 7u);
  EXPECT_EQ(g[0].Runs(), 1);  // G001
  EXPECT_EQ(g[4].Runs(), 0);  // the previous run's turf does not choose the fallback:
  EXPECT_EQ(g[5].Runs(), 1);  // the row's own dirt does
  int64_t all = 0;
  for (const TDLDosu& group : g) all += group.Runs();
  EXPECT_EQ(all, 4);  // row 0 in three groups, row 1 in one
  // The previous-run track filter: only turf previous runs, so row 1's counts neither.
  SumEngine e;
  e.rows = &rows;
  e.prevRuns = &prev;
  e.prevRunMode = 1;
  e.filters.prevTrack = 2;  // dirt
  ASSERT_EQ(e.ShowSumKind(119).what, SumShow::kGroups);
  all = 0;
  for (const TDLDosu& group : e.groups) all += group.Runs();
  EXPECT_EQ(all, 0);
}

}  // namespace
}  // namespace zelq
