// The membership of list rows in aggregation groups (the drill-down's
// test): over the three-day fixture store every built kind answers as its
// grouping except where the drill-down is meant to part from it; then the
// pre-tests, the key comparisons and the differences case by case.
#include "screens/racelist/dlog_sum_membership.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_fixed_frame.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_loaded.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"
#include "dlog_sum_membership_property.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string MbS(const char8_t* t) { return detail::SjisFromU8(t); }

class SumMembershipTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = std::make_unique<test::TestVlm>();
    rows_ = test::StoreSumFixtureRows();
    // A previous run for every row: another row of the fixture, so that
    // the previous-run kinds have something to group.
    for (size_t i = 0; i < rows_.size(); ++i) prev_.push_back(rows_[(i + 13) % rows_.size()]);
  }
  static void TearDownTestSuite() {
    env_.reset();
    rows_.clear();
    prev_.clear();
  }
  void SetUp() override { ASSERT_EQ(rows_.size(), 60u); }

  static SumBuildInput Input(std::vector<OS_UD>& rows, int first, int last) {
    SumBuildInput in;
    in.rows = &rows;
    in.prevRuns = &prev_;
    in.first = first;
    in.last = last;
    return in;
  }

  static std::unique_ptr<test::TestVlm> env_;
  static std::vector<OS_UD> rows_, prev_;
};

std::unique_ptr<test::TestVlm> SumMembershipTest::env_;
std::vector<OS_UD> SumMembershipTest::rows_;
std::vector<OS_UD> SumMembershipTest::prev_;

bool MbLocal(const OS_UD& r) {
  const int c = StrToIntZ(r.OSJyoCD.view());
  return c < 1 || c > 10;
}
bool MbAnyOf(int kind, std::initializer_list<int> kinds) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

// Where the drill-down may take a row that the grouping left out, for the
// rows of the fixture: local racecourses and jump races.
bool MbMayAddRow(int kind, const OS_UD& row, const OS_UD& prev) {
  if (MbLocal(row) && MbAnyOf(kind, {5, 6, 10, 19, 21, 41, 48, 49, 50, 51, 66, 67, 80, 82, 83, 84, 88, 120, 121, 122,
                                 123, 128, 134, 135, 136, 137, 142, 143})) {
    return true;
  }
  if (SumJumpRace(row) && MbAnyOf(kind, {48, 49, 66, 142, 80, 84, 88})) return true;
  if ((kind == 96 || kind == 97) && (MbLocal(prev) || SumJumpRace(prev))) return true;
  if (kind == 11 && (row.OSCourseFlags & kCourseNoCode) != 0) return true;
  if ((kind == 7 || kind == 60) && (row.OSCourseFlags & kCourseNoCode) != 0) return true;
  if (kind == 38 && (prev.OSCourseFlags & kCourseNoCode) != 0) return true;
  if (kind == 32 && MbLocal(row)) return true;
  // Kinds 30, 140 and 31 also group positions and popularities outside
  // 1-28 and races without a class rank.
  const auto outside = [](int p) { return p < 1 || p > 28; };
  if (MbAnyOf(kind, {30, 140, 31}) &&
      (outside(prev.OSNyusen) || outside(prev.OSKakutei) || outside(prev.OSNinki) || MbLocal(prev) || MbLocal(row))) {
    return true;
  }
  return false;
}

TEST_F(SumMembershipTest, EveryBuiltKindTakesTheRowsItsGroupingTook) {
  std::vector<OS_UD> rows = rows_;
  const int n = static_cast<int>(rows.size());
  int tested = 0;
  for (int kind = 1; kind < kSumKindCount; ++kind) {
    // A grouping without its drill-down would part from it unseen.
    EXPECT_EQ(SumMembershipBuilt(kind), SumKindBuilt(kind)) << kind;
    if (!SumKindBuilt(kind)) continue;
    SumGroups all;
    BuildSumKindGroups(kind, Input(rows, 0, n - 1), all);
    if (kind >= 98 && kind <= 100) {
      // Running totals: a group counts every started row it holds.
      for (size_t g = 0; g < all.size(); ++g) {
        const SumMembership m(Input(rows, 0, n - 1), kind, 0, 0,
                              SumGroupRef{static_cast<int>(g), all[g].key, all[g].key2, all[g].keyNum});
        int64_t members = 0;
        for (int i = 0; i < n; ++i) members += m.RowInSumGroup(rows, i) && !RunDidNotStart(rows[static_cast<size_t>(i)]);
        EXPECT_EQ(members, all[g].Runs()) << "kind " << kind << " group " << g;
        tested += n;
      }
      continue;
    }
    tested += test::ExpectMembersAsGrouped(kind, Input(rows, 0, n - 1), rows, [&](int i, const SumGroupRef&) {
      return MbMayAddRow(kind, rows[static_cast<size_t>(i)], prev_[static_cast<size_t>(i)]);
    });
  }
  EXPECT_GT(tested, 1000);
}

TEST_F(SumMembershipTest, PreTests) {
  std::vector<OS_UD> rows = rows_;
  const int n = static_cast<int>(rows.size());
  const SumBuildInput in = Input(rows, 0, n - 1);
  // The jockey of runner 1 of every race: 01001.
  const SumGroupRef jockey{0, "01001", "", 0};
  int winner = -1, third = -1, scratched = -1;
  for (int i = 0; i < n; ++i) {
    const OS_UD& r = rows[static_cast<size_t>(i)];
    if (r.OSKakutei == 0 && scratched < 0) scratched = i;
    if (r.OSKisi.KCCode != 1001) continue;
    if (r.OSKakutei == 1 && winner < 0) winner = i;
    if (r.OSKakutei >= 4 && third < 0) third = i;
  }
  ASSERT_GE(winner, 0);
  ASSERT_GE(third, 0);
  ASSERT_GE(scratched, 0);
  const SumGroupRef scratchedJockey{0, StrFormat("%5.5d", static_cast<int>(rows[static_cast<size_t>(scratched)].OSKisi.KCCode)), "", 0};
  // Finishing ranges: first place only; a row without a position never.
  EXPECT_TRUE(SumMembership(in, 1, 0, 1, jockey).RowInSumGroup(rows, winner));
  EXPECT_FALSE(SumMembership(in, 1, 0, 3, jockey).RowInSumGroup(rows, third));
  EXPECT_TRUE(SumMembership(in, 1, 0, 0, jockey).RowInSumGroup(rows, third));
  EXPECT_TRUE(SumMembership(in, 1, 0, 0, scratchedJockey).RowInSumGroup(rows, scratched));
  EXPECT_FALSE(SumMembership(in, 1, 0, 3, scratchedJockey).RowInSumGroup(rows, scratched));

  // Action 4: an unmarked row never; a marked one loses its mark first,
  // also when the finishing range then refuses it.
  EXPECT_FALSE(SumMembership(in, 1, kDrillNarrowMarks, 0, jockey).RowInSumGroup(rows, winner));
  rows[static_cast<size_t>(third)].OSRowFlag |= kRowFlagMarked;
  EXPECT_FALSE(SumMembership(in, 1, kDrillNarrowMarks, 1, jockey).RowInSumGroup(rows, third));
  EXPECT_EQ(rows[static_cast<size_t>(third)].OSRowFlag & kRowFlagMarked, 0);
  rows[static_cast<size_t>(winner)].OSRowFlag |= kRowFlagMarked;
  EXPECT_TRUE(SumMembership(in, 1, kDrillNarrowMarks, 1, jockey).RowInSumGroup(rows, winner));
  EXPECT_EQ(rows[static_cast<size_t>(winner)].OSRowFlag & kRowFlagMarked, 0);

  // Kind 0 is the mark, within the filters (turf only here).
  for (OS_UD& r : rows) r.OSRowFlag |= kRowFlagMarked;
  rows[0].OSRowFlag = 0;
  SumBuildInput turf = in;
  turf.filters.track = 1;
  const SumMembership marks(turf, 0, 0, 0, SumGroupRef{0, "", "", 0});
  int taken = 0, turfMarked = 0;
  for (int i = 0; i < n; ++i) {
    const OS_UD& r = rows[static_cast<size_t>(i)];
    if ((r.OSRowFlag & kRowFlagMarked) != 0 && TrackFilterPasses(1, r)) ++turfMarked;
    if (marks.RowInSumGroup(rows, i)) {
      ++taken;
      EXPECT_TRUE(TrackFilterPasses(1, r)) << i;
      EXPECT_NE(r.OSRowFlag & kRowFlagMarked, 0) << i;
    }
  }
  EXPECT_EQ(taken, turfMarked);
  EXPECT_GT(taken, 0);
  EXPECT_LT(taken, n);
  // A kind outside 0-155, or one whose grouping is not built, takes nothing.
  EXPECT_FALSE(SumMembership(in, 156, 0, 0, jockey).RowInSumGroup(rows, 1));
  EXPECT_FALSE(SumMembership(in, 3, 0, 0, jockey).RowInSumGroup(rows, 1));
}

// A single made row, for the key comparisons and the differences.
OS_UD MbRow(const char* year2, const char* month) {
  OS_UD r;
  r.OSJyoCD = "05";
  r.OSYear = year2;
  r.OSKai = '3';
  r.OSNichi = '1';
  r.OSRaceNum = "11";
  r.OSUmaban = "01";
  r.OSMonth = month;
  r.OSDay = "01";
  r.OSStatus = kRunLoaded;
  r.OSGrade = ' ';
  r.OSKigo = "000";
  r.OSTorokuTosu = r.OSSyussoTosu = 12;
  r.OSTrackCD = 11;
  r.OSKyori = 1600;
  r.OSBaba = 1;
  r.OSKakutei = r.OSNyusen = 1;
  return r;
}

bool MbMember(int kind, OS_UD row, const SumGroupRef& g, const OS_UD* prev = nullptr) {
  std::vector<OS_UD> rows{row};
  std::vector<OS_UD> prevs;
  SumBuildInput in;
  in.rows = &rows;
  in.first = in.last = 0;
  if (prev != nullptr) {
    prevs.push_back(*prev);
    in.prevRuns = &prevs;
  }
  return SumMembership(in, kind, 0, 0, g).RowInSumGroup(rows, 0);
}

TEST_F(SumMembershipTest, KeysOfYearsAndMonths) {
  struct Case {
    int kind;
    const char* year;
    const char* month;
    const char8_t* key;
    bool member;
  } const cases[] = {
      {18, "24", "05", u8"2024年", true},
      {18, "24", "05", u8"2024年５月", true},
      {18, "24", "06", u8"2024年５月", false},
      {18, "23", "05", u8"2024年", false},
      {18, "24", "05", u8"2024", false},         // 4 bytes: no key of kind 18
      {18, "24", "05", u8"2024年 5月", false},   // kind 98's month key
      {18, "24", "11", u8"2024年11月", true},
      {98, "10", "12", u8"2010年", true},
      {98, "09", "01", u8"2010年", true},
      {98, "11", "01", u8"2010年", false},
      {98, "10", "04", u8"2010年 5月", true},
      {98, "10", "05", u8"2010年 5月", true},
      {98, "10", "06", u8"2010年 5月", false},
      {98, "10", "05", u8"2010年5月", false},    // 9 bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MbMember(c.kind, MbRow(c.year, c.month), SumGroupRef{0, MbS(c.key), "", 0}), c.member)
        << c.kind << " " << c.year << c.month << " " << MbS(c.key);
  }
}

TEST_F(SumMembershipTest, KeysOfJockeysAndTrainers) {
  OS_UD r = MbRow("24", "05");
  r.OSKisi.KCCode = 1234;
  r.OSChok.KCCode = 501;
  EXPECT_TRUE(MbMember(1, r, SumGroupRef{0, "01234", "", 0}));
  EXPECT_FALSE(MbMember(1, r, SumGroupRef{0, "1234", "", 0}));
  EXPECT_FALSE(MbMember(1, r, SumGroupRef{0, "00501", "", 0}));
  EXPECT_TRUE(MbMember(2, r, SumGroupRef{0, "00501", "", 0}));
}

TEST_F(SumMembershipTest, TextSearch) {
  struct Case {
    const char8_t* key;
    const char8_t* text;
    bool match;
  } const cases[] = {
      {u8";@SD 好走,^好", u8"好走した", true},
      {u8";@SD 好走,^好", u8"まあ好走", false},
      {u8";@sd,^好", u8"好走した", true},        // any case, an empty first item
      {u8";@SD^好", u8"好走した", true},         // the only item
      {u8"好走", u8"好走した", true},
      {u8"好走", u8"まあ好走", true},
      {u8"好走", u8"凡走", false},
      {u8"", u8"好走した", false},
      {u8"  ", u8"  ", false},
      {u8";@SD x,([", u8"([", false},            // a pattern that fails
  };
  for (const Case& c : cases) EXPECT_EQ(SumTextKeyMatches(MbS(c.key), MbS(c.text)), c.match) << MbS(c.key);
}

// The differences from the grouping, each on a made row.
TEST_F(SumMembershipTest, RowsTheGroupingLeavesOut) {
  // Kind 6: a local racecourse row is in "ローカル" (11), by the code above 6.
  OS_UD local = MbRow("24", "06");
  local.OSJyoCD = "44";
  EXPECT_TRUE(MbMember(6, local, SumGroupRef{11, "", "", 0}));
  EXPECT_FALSE(MbMember(6, local, SumGroupRef{0, "", "", 0}));
  // Kind 19 (win odds) and 5 (class) take local rows.
  local.OSTanOdds = 3.5;
  local.OSClass = 8;
  EXPECT_TRUE(MbMember(5, local, SumGroupRef{0, "", "", 0}));

  // Kind 7: bands 1400-1600, 1700-2000, 2100-2400, 2500 m and more.
  struct Band {
    int distance, group;
    bool member;
  } const bands[] = {{1350, 23, false}, {1400, 23, true}, {1650, 24, false}, {2000, 24, true},
                     {2450, 26, false}, {2450, 25, false}, {2500, 26, true},  {1200, 22, true}};
  for (const Band& b : bands) {
    OS_UD r = MbRow("24", "06");
    r.OSKyori = static_cast<uint16_t>(b.distance);
    EXPECT_EQ(MbMember(7, r, SumGroupRef{b.group, "", "", 0}), b.member) << b.distance << " " << b.group;
  }
  // Kind 7 takes a flat race without a track code; a jump race never.
  OS_UD noCode = MbRow("24", "06");
  noCode.OSCourseFlags = kCourseNoCode;
  EXPECT_TRUE(MbMember(7, noCode, SumGroupRef{6, "", "", 0}));
  // Kind 11: the goings of a race without a track code by its dirt bit.
  EXPECT_TRUE(MbMember(11, noCode, SumGroupRef{0, "", "", 0}));
  EXPECT_FALSE(MbMember(11, noCode, SumGroupRef{8, "", "", 0}));
  OS_UD jump = MbRow("24", "06");
  jump.OSCourseFlags = kCourseJump;
  EXPECT_FALSE(MbMember(7, jump, SumGroupRef{6, "", "", 0}));

  // Kind 60 takes a flat race without a track code, never a jump race.
  OS_UD section = noCode;
  section.OSCourseKubun = "A";
  const std::string sectionKey = MbS(u8"東京・A");
  EXPECT_TRUE(MbMember(60, section, SumGroupRef{0, sectionKey, "", 0}));
  section.OSCourseFlags = kCourseJump;
  EXPECT_FALSE(MbMember(60, section, SumGroupRef{0, sectionKey, "", 0}));

  // Kind 44 group 1 holds blinker code 0 alone.
  OS_UD blinker = MbRow("24", "06");
  blinker.OSBlinker = 2;
  EXPECT_FALSE(MbMember(44, blinker, SumGroupRef{1, "", "", 0}));
  blinker.OSBlinker = 0;
  EXPECT_TRUE(MbMember(44, blinker, SumGroupRef{1, "", "", 0}));

  // Kind 42 groups 0-2 whatever the previous field size.
  OS_UD prev = MbRow("24", "05");
  prev.OSTorokuTosu = prev.OSSyussoTosu = 0;
  EXPECT_TRUE(MbMember(42, MbRow("24", "06"), SumGroupRef{2, "", "", 0}, &prev));
  EXPECT_FALSE(MbMember(42, MbRow("24", "06"), SumGroupRef{0, "", "", 0}, &prev));
}

// The previous-run kinds that take rows the grouping leaves out.
TEST_F(SumMembershipTest, RowsWithoutAPreviousRun) {
  const OS_UD row = MbRow("24", "06");
  OS_UD unread = MbRow("24", "05");
  unread.OSStatus = 0;
  const SumGroupRef unknown{0, MbS(u8"(不明・他)"), "", 0};
  // Kinds 35 and 68: a row without a previous-run row is unknown, as is an
  // unread previous run; a read one is not.
  for (const int kind : {35, 68}) {
    EXPECT_TRUE(MbMember(kind, row, unknown)) << kind;
    EXPECT_TRUE(MbMember(kind, row, unknown, &unread)) << kind;
    const OS_UD read = MbRow("24", "05");
    EXPECT_FALSE(MbMember(kind, row, unknown, &read)) << kind;
  }

  // Kind 29: group 8 holds interval 0 and every row without a read previous
  // run, first starts (-991) too; groups 0-6 test the interval alone.
  struct Case {
    int interval;
    bool hasPrev, prevRead;
    int group;
    bool member;
  } const cases[] = {
      {0, true, true, 8, true},      {3, true, true, 8, false},   {3, true, false, 8, true},
      {3, false, false, 8, true},    {-991, false, false, 8, true}, {-991, true, true, 8, false},
      {-991, true, true, 7, true},   {3, true, false, 2, true},   {3, false, false, 2, true},
      {1, true, true, 0, true},      {0, true, true, 0, false},
  };
  for (const Case& c : cases) {
    OS_UD r = MbRow("24", "06");
    r.OSKankaku = c.interval;
    OS_UD prev = MbRow("24", "05");
    if (!c.prevRead) prev.OSStatus = 0;
    EXPECT_EQ(MbMember(29, r, SumGroupRef{c.group, "", "", 0}, c.hasPrev ? &prev : nullptr), c.member)
        << c.interval << " " << c.hasPrev << c.prevRead << " group " << c.group;
  }
}

// Kind 3 in the interval list with "起走レースを反映する": the group's
// second key is the race id of the starting race, or empty for an unread one.
TEST_F(SumMembershipTest, HorseGroupsByStartingRace) {
  OS_UD row = MbRow("24", "06");
  row.OSUma.UXName = MbS(u8"ゼルクホース");
  const std::string name = " " + MbS(u8"ゼルクホース");
  struct Case {
    bool useStart, startRead;
    const char* key2;
    bool member;
  } const cases[] = {
      {true, true, "2024050105030111", true},
      {true, true, "", false},
      {true, false, "", true},
      {true, false, "2024050105030111", false},
      {false, true, "", true},
      {false, true, "2024050105030111", false},
  };
  for (const Case& c : cases) {
    std::vector<OS_UD> rows{row};
    std::vector<OS_UD> starts{MbRow("24", "05")};
    if (!c.startRead) starts[0].OSStatus = 0;
    SumBuildInput in;
    in.rows = &rows;
    in.prevRuns = &starts;
    in.first = in.last = 0;
    in.listMode = 6;
    in.useStartRace = c.useStart;
    EXPECT_EQ(SumMembership(in, 3, 0, 0, SumGroupRef{0, name, c.key2, 0}).RowInSumGroup(rows, 0), c.member)
        << c.useStart << c.startRead << " " << c.key2;
  }
}

// The previous-run kinds whose drill-down tests differ from the grouping.
TEST_F(SumMembershipTest, PreviousRunDifferences) {
  const OS_UD row = MbRow("24", "06");
  const auto member = [&](int kind, int group, const OS_UD& prev, const OS_UD& r) {
    return MbMember(kind, r, SumGroupRef{group, "", "", 0}, &prev);
  };
  // Kind 34: the bands 1400-1600, 1700-2000, 2100-2400 and 2500 m and more.
  struct Band {
    int distance, group;
    bool member;
  } const bands[] = {{1350, 31, false}, {1400, 31, true}, {1650, 32, false}, {2000, 32, true},
                     {2450, 33, false}, {2450, 34, false}, {2500, 34, true}, {1200, 30, true}};
  for (const Band& b : bands) {
    OS_UD prev = MbRow("24", "05");
    prev.OSKyori = static_cast<uint16_t>(b.distance);
    EXPECT_EQ(member(34, b.group, prev, row), b.member) << b.distance << " " << b.group;
  }
  // Kind 38: a previous race without a track code by its surface.
  OS_UD noCode = MbRow("24", "05");
  noCode.OSCourseFlags = kCourseNoCode;
  EXPECT_TRUE(member(38, 0, noCode, row));
  EXPECT_TRUE(member(38, 11, noCode, row));
  // Kind 39: a weight between the bands still meets the other groups.
  OS_UD light = MbRow("24", "05");
  OS_UD same = row;
  light.OSFutan = same.OSFutan = 492;
  EXPECT_TRUE(member(39, 11, light, same));
  EXPECT_FALSE(member(39, 0, light, same));
  // Kind 30: the abnormal runs by their code alone, placed or not.
  OS_UD fell = MbRow("24", "05");
  fell.OSIjyo = 4;
  fell.OSNyusen = fell.OSKakutei = 0;
  EXPECT_TRUE(member(30, 47, fell, row));
  fell.OSNyusen = fell.OSKakutei = 3;
  EXPECT_TRUE(member(30, 47, fell, row));
  EXPECT_TRUE(member(30, 2, fell, row));
  // Kind 32: a row on a local racecourse after a central race.
  OS_UD local = row;
  local.OSJyoCD = "44";
  EXPECT_TRUE(member(32, 17, MbRow("24", "05"), local));
  OS_UD abroad = MbRow("24", "05");
  abroad.OSJyoCD = "44";
  abroad.OSStatus = 0;
  EXPECT_TRUE(member(32, 23, abroad, row));
  EXPECT_FALSE(member(32, 17, abroad, row));
}

// Kind 31: groups 28-37 skip the previous-run track filter, 13 and 20 hold a
// popularity outside 1-28 between classes, 34-37 test the user range alone.
// Kind 43: the losers' range needs an arrival order of 2 or more.
TEST_F(SumMembershipTest, PreviousPopularityAndMargin) {
  struct Case {
    int kind;
    int popularity, arrival, margin;
    uint8_t prevClass, rowClass;
    bool prevOnDirt;
    int group;
    bool member;
  } const cases[] = {
      // Kind 31 with a turf-only previous-run filter.
      {31, 3, 5, 0, 7, 7, false, 2, true},     // 前走３人気
      {31, 3, 5, 0, 7, 7, false, 9, true},     // 同級３人気
      {31, 3, 5, 0, 7, 7, true, 2, false},     // dirt: filtered out
      {31, 3, 5, 0, 7, 7, true, 9, false},
      {31, 3, 5, 0, 7, 7, true, 34, true},     // the range skips the filter
      {31, 3, 5, 0, 7, 7, true, 35, true},
      {31, 3, 5, 0, 7, 7, true, 30, true},     // 今人=前人 (row popularity 3)
      {31, 3, 5, 0, 7, 7, true, 32, true},     // 前人<前着
      {31, 0, 5, 0, 7, 131, false, 13, true},  // no popularity, class up
      {31, 0, 5, 0, 131, 7, false, 20, true},  // no popularity, class down
      {31, 0, 5, 0, 7, 131, false, 20, false},
      {31, 0, 5, 0, 7, 7, false, 13, false},
      {31, 0, 5, 0, 7, 7, false, 34, true},    // the user range 0-18 alone
      {31, 20, 5, 0, 7, 7, false, 34, false},
      {31, 0, 5, 0, 7, 7, false, 6, false},
      // Kind 43: margins in tenths, previous arrival order.
      {43, 1, 1, 3, 7, 7, false, 3, true},     // 勝0.3～0.5
      {43, 1, 1, 3, 7, 7, false, 14, true},
      {43, 1, 1, 3, 7, 7, false, 15, false},
      {43, 1, 3, 3, 7, 7, false, 8, true},     // 負0.3～0.5
      {43, 1, 3, 3, 7, 7, false, 15, true},
      {43, 1, 2, 0, 7, 7, false, 15, true},
      {43, 1, 0, 3, 7, 7, false, 15, false},   // no arrival order
      {43, 1, 3, 150, 7, 7, false, 15, false}, // outside the range 0-9.9
  };
  for (const Case& c : cases) {
    OS_UD row = MbRow("24", "06");
    row.OSNinki = 3;
    row.OSClass = c.rowClass;
    OS_UD prev = MbRow("24", "05");
    prev.OSNinki = static_cast<uint8_t>(c.popularity);
    prev.OSNyusen = prev.OSKakutei = static_cast<uint8_t>(c.arrival);
    prev.OSTimeSa = c.margin;
    prev.OSClass = c.prevClass;
    if (c.prevOnDirt) prev.OSCourseFlags = kCourseDirt;
    std::vector<OS_UD> rows{row};
    std::vector<OS_UD> prevs{prev};
    SumBuildInput in;
    in.rows = &rows;
    in.prevRuns = &prevs;
    in.first = in.last = 0;
    in.filters.prevTrack = 1;
    in.ranges.prevNinki = SumRange{0, 18};
    EXPECT_EQ(SumMembership(in, c.kind, 0, 0, SumGroupRef{c.group, "", "", 0}).RowInSumGroup(rows, 0), c.member)
        << c.kind << " popularity " << c.popularity << " arrival " << c.arrival << " margin " << c.margin
        << " classes " << int(c.prevClass) << "/" << int(c.rowClass) << " dirt " << c.prevOnDirt << " group "
        << c.group;
  }
  // Without a read previous run the margin kind holds nothing.
  OS_UD unread = MbRow("24", "05");
  unread.OSStatus = 0;
  unread.OSNyusen = 3;
  unread.OSTimeSa = 3;
  EXPECT_FALSE(MbMember(43, MbRow("24", "06"), SumGroupRef{15, "", "", 0}, &unread));
  EXPECT_FALSE(MbMember(43, MbRow("24", "06"), SumGroupRef{8, "", "", 0}));
}

// One row with an external index and two work texts loaded.
bool MbLoadedMember(int kind, const OS_UD& row, const SumGroupRef& g, const std::string& work1 = "",
                    const std::string& work2 = "", bool trim = false) {
  std::vector<OS_UD> rows{row};
  SumLoadedData d;
  d.indexKind = 1;
  d.workLoaded = {true, true};
  d.trimWork = trim;
  d.workText = [&](int list, int) { return list == 0 ? work1 : work2; };
  SumBuildInput in;
  in.rows = &rows;
  in.first = in.last = 0;
  in.loaded = &d;
  return SumMembership(in, kind, 0, 0, g).RowInSumGroup(rows, 0);
}

OS_UD MbIndexRow(const char* place, int32_t value, int rank, int32_t gap) {
  OS_UD r = MbRow("24", "06");
  r.OSJyoCD = place;
  r.OSIndexValue = value;
  r.OSIndexRank = static_cast<uint8_t>(rank);
  r.OSIndexGap = gap;
  return r;
}

TEST_F(SumMembershipTest, ExternalIndexKinds) {
  const std::string none = MbS(u8"  (無し)");
  const std::string diffNone = MbS(u8"(無し)");
  struct Case {
    int kind;
    const char* place;
    int32_t value;
    int rank;
    int32_t gap;
    int group;
    std::string key;
    bool member;
  } const cases[] = {
      // 62: the value's key, read as a number; any racecourse.
      {62, "05", 105, 1, 0, 0, "    105", true},
      {62, "44", 105, 1, 0, 0, "    105", true},
      {62, "05", 105, 1, 0, 0, "105", true},
      {62, "05", 105, 1, 0, 0, "    106", false},
      {62, "05", -999997, 0, 0, 0, none, true},
      {62, "05", -999999, 0, 0, 0, none, true},
      {62, "05", -999996, 0, 0, 0, none, false},
      {62, "05", -999996, 0, 0, 0, "-999996", false},
      {62, "05", 0, 0, 0, 0, none, false},
      {62, "05", 0, 0, 0, 0, "      0", true},
      // 64: the gap minus the value.
      {64, "05", 100, 2, 112, 0, "   12", true},
      {64, "44", 100, 2, 112, 0, "   12", true},
      {64, "05", 100, 2, 112, 0, "   -12", false},
      {64, "05", 100, 2, -999997, 0, diffNone, true},
      {64, "05", -999996, 2, 112, 0, diffNone, false},
      {64, "05", -999996, 2, 112, 0, StrFormat("%5d", 112 + 999996), false},
      // 63: group 18 "無・他" holds ranks 0, 19 and above 28.
      {63, "05", 100, 0, 0, 18, "", true},
      {63, "05", 100, 19, 0, 18, "", true},
      {63, "05", 100, 30, 0, 18, "", true},
      {63, "05", 100, 20, 0, 18, "", false},
      {63, "05", 100, 20, 0, 30, "", true},     // 19～
      {63, "05", 100, 3, 0, 2, "", true},
      {63, "44", 100, 3, 0, 2, "", true},
      {63, "05", 100, 3, 0, 20, "", true},      // 1～3位
      {63, "05", 100, 3, 0, 19, "", false},     // 1～2位
      // 65 (base 110, width 5, difference width 5).
      {65, "44", 110, 1, 110, 30, "", true},    // 差 0
      {65, "05", 110, 1, 110, 18, "", true},    // 110～129
      {65, "05", 110, 1, 110, 17, "", false},
      {65, "05", 0, 1, 0, 0, "", true},
      {65, "05", -999996, 1, -999996, 1, "", true},
      {65, "05", -999997, 1, 0, 1, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MbLoadedMember(c.kind, MbIndexRow(c.place, c.value, c.rank, c.gap), SumGroupRef{c.group, c.key, "", 0}),
              c.member)
        << c.kind << " at " << c.place << " value " << c.value << " rank " << c.rank << " gap " << c.gap << " group "
        << c.group << " '" << c.key << "'";
  }
  // Without an index loaded the kinds hold nothing.
  std::vector<OS_UD> rows{MbIndexRow("05", 105, 1, 0)};
  SumBuildInput in;
  in.rows = &rows;
  in.first = in.last = 0;
  EXPECT_FALSE(SumMembership(in, 62, 0, 0, SumGroupRef{0, "    105", "", 0}).RowInSumGroup(rows, 0));
}

TEST_F(SumMembershipTest, WorkTextKinds) {
  const std::string none = MbS(u8"(無し)");
  struct Case {
    int kind;
    const char* work1;
    const char* work2;
    bool trim;
    std::string key;
    bool member;
  } const cases[] = {
      {90, "A", "B", false, "A", true},
      {91, "A", "B", false, "B", true},
      {90, "A", "B", false, "B", false},
      // The untrimmed text, even with "前後のスペースを削除する" checked.
      {90, " A ", "", true, " A ", true},
      {90, " A ", "", true, "A", false},
      {90, " A ", "", false, " A ", true},
      // "(無し)" for a blank text, trimmed or not.
      {91, " A ", "", false, none, true},
      {91, " A ", "  ", false, none, true},
      {91, " A ", "  ", false, "  ", false},
      {91, " A ", "  ", true, none, true},
      {90, "x", "", false, none, false},
      // 118 work 1 x work 2, 141 the other way round.
      {118, "A", "B", false, "[A]x[B]", true},
      {141, "A", "B", false, "[B]x[A]", true},
      {118, "A", "B", false, "[B]x[A]", false},
      {118, " A ", "  ", true, "[ A ]x" + none, true},
      {118, " A ", "  ", true, "[A]x" + none, false},
      {141, " A ", "", false, none + "x[ A ]", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MbLoadedMember(c.kind, MbRow("24", "06"), SumGroupRef{0, c.key, "", 0}, c.work1, c.work2, c.trim),
              c.member)
        << c.kind << " '" << c.work1 << "' '" << c.work2 << "' trim " << c.trim << " key '" << c.key << "'";
  }
}

// Over the fixture with an index and both work lists loaded, the index and
// work kinds take the rows their grouping took, and local rows besides.
TEST_F(SumMembershipTest, LoadedKindsTakeTheRowsTheirGroupingTook) {
  std::vector<OS_UD> rows = rows_;
  const int n = static_cast<int>(rows.size());
  for (int i = 0; i < n; ++i) {
    OS_UD& r = rows[static_cast<size_t>(i)];
    r.OSIndexValue = i % 11 == 0 ? -999997 : 90 + (i * 7) % 50;
    r.OSIndexRank = static_cast<uint8_t>(i % 31);
    r.OSIndexGap = i % 13 == 0 ? -999999 : 95 + (i * 3) % 40;
  }
  const std::vector<std::string> work{"A", " A ", "", "B", "1", MbS(u8"３位"), "25"};
  SumLoadedData d;
  d.indexKind = 1;
  d.workLoaded = {true, true};
  d.workText = [&](int list, int index) { return work[static_cast<size_t>(index * (list + 2)) % work.size()]; };
  SumBuildInput in = Input(rows, 0, n - 1);
  in.loaded = &d;
  int tested = 0;
  for (const int kind : {62, 63, 64, 65, 90, 91, 94, 95, 118, 141}) {
    SumGroups all;
    BuildSumKindGroups(kind, in, all);
    EXPECT_GT(all.size(), 1u) << kind;
    tested += test::ExpectMembersAsGrouped(kind, in, rows, [&](int i, const SumGroupRef&) {
      return kind <= 65 && MbLocal(rows[static_cast<size_t>(i)]);
    });
  }
  EXPECT_GT(tested, 500);
}

}  // namespace
}  // namespace zelq
