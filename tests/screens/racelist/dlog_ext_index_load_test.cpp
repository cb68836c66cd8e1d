// The index of the race list over the three-day fixture store: an external
// index file read into the rows with ranks and comparison values, a short
// race line clearing the whole index, the corrected time and "補9" of a run,
// the vote ratio's rounding and the guide panel's range test.
#include "screens/racelist/dlog_ext_index_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/hosei_time.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_sum_loaded.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"
#include "../results/race/results_votes_fixture.h"
#include "userdata/external_index_defs.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// The mark for "no value" in a row's value and comparison value. It lies far below the values
// loaded here, so a search for the highest value can start from it.
constexpr int32_t kNone = -999999;

// Each test gets its own RaceSearch over a copy of the fixture's rows, so it may change rows
// freely. The corrected-time settings live in the shared state instead, which is why SetUp puts
// them back to method 0 with the additional time not subtracted.
class ExtIndexLoadTest : public test::SumFixtureSuite {
 protected:
  void SetUp() override {
    s_.Rows = fixture_;
    Shared().MainWindow.WindowFlag.SetSlice(10, "0");
    Shared().MainWindow.WindowFlag.SetOn(11, false);
  }
  // Definition 0 over "EXT/idx.txt" of the data folder holding `text`.
  void Define(const std::string& numbers, const std::string& text) {
    // The list is replaced by this single entry, so 0 is its one valid number. Of the five numbers
    // appended, the fourth comes back as ExtIndexScale and the fifth as ExtIndexOrder.
    Marks().ExtIndexList = {SJ(u8"速度,%FD/EXT/idx.txt,") + numbers};
    const std::filesystem::path file = env_->dir() / "DATA" / "EXT" / "idx.txt";
    // An output stream does not create folders, so the path must exist before the file is opened.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the CR LF of the lines as given. The temporary stream closes at the end of
    // this statement, so the text is on disk before a load reads it.
    std::ofstream(file, std::ios::binary) << text;
  }
  IndexFillRange All() const { return {true, 0, static_cast<int>(s_.Rows.size()) - 1}; }
  // The pointers go into s_.Rows and hold only while that vector is neither resized nor replaced.
  std::vector<const OS_UD*> RowsOf(const std::string& raceKey) const {
    std::vector<const OS_UD*> out;
    for (const OS_UD& r : s_.Rows) {
      if (RunRaceKey(r) == raceKey) out.push_back(&r);
    }
    return out;
  }
  RaceSearch s_;
};

// Tokyo 2024-06-01 R1 (12 runners) and R2 (14).
constexpr const char* kR1 = "05243101";
constexpr const char* kR2 = "05243102";

// The product is taken before the remainder: with from = 50, horse 1 gets 57, horse 2 gets 51 and
// horse 11 the top value 62. Horses 1 to 13 all differ; horse 14 repeats horse 1, which gives the
// 14-runner race a tie.
std::string RaceLine(const std::string& key, int values, int from) {
  std::string line = key;
  for (int h = 1; h <= values; ++h) line += "," + std::to_string(from + h * 7 % 13);
  return line + "\r\n";
}

TEST_F(ExtIndexLoadTest, AFileFillsValuesRanksAndComparisonValues) {
  // Race key ids, values 0 (higher is better), value type 3 (tenths).
  Define("0,0,1,3,0", RaceLine(kR1, 12, 50) + RaceLine(kR2, 14, 70));
  ASSERT_EQ(LoadExtIndexRows(s_, 0, All()), IndexLoad::kLoaded);
  EXPECT_EQ(s_.ExtIndexKind, 1);
  EXPECT_EQ(s_.ExtIndexName, SJ(u8"速度"));
  EXPECT_EQ(s_.ExtIndexOrder, 0);
  EXPECT_EQ(s_.ExtIndexScale, 3);
  for (const char* key : {kR1, kR2}) {
    SCOPED_TRACE(key);
    const std::vector<const OS_UD*> rows = RowsOf(key);
    ASSERT_FALSE(rows.empty());
    const int from = std::string(key) == kR1 ? 50 : 70;
    // One pass keeps the two highest values. A run equal to the best fails the first test but
    // passes the second, so after a tie at the top both would be the same number.
    int32_t best = kNone, second = kNone;
    for (const OS_UD* r : rows) {
      const int h = std::stoi(r->OSUmaban.str());
      EXPECT_EQ(r->OSIndexValue, (from + h * 7 % 13) * 10);  // tenths
      if (r->OSIndexValue > best) {
        second = best;
        best = r->OSIndexValue;
      } else if (r->OSIndexValue > second) {
        second = r->OSIndexValue;
      }
    }
    for (const OS_UD* r : rows) {
      // Rank is one more than the number of runs with a strictly higher value, so equal runs share
      // a rank. In R2, horses 1 and 14 both have 770 with five values above them, and both rank 6.
      int higher = 0;
      for (const OS_UD* o : rows) higher += o->OSIndexValue > r->OSIndexValue ? 1 : 0;
      EXPECT_EQ(r->OSIndexRank, higher + 1);
      // The leader is compared with the second best, the others with the leader: in R1 the run
      // with 620 gets 610, and the rest get 620.
      EXPECT_EQ(r->OSIndexGap, r->OSIndexRank == 1 ? second : best);
    }
  }
  // Races the file does not hold have no value.
  for (const OS_UD& r : s_.Rows) {
    if (RunRaceKey(r) != kR1 && RunRaceKey(r) != kR2) {
      EXPECT_EQ(r.OSIndexValue, kNone);
    }
  }
  ClearExtIndex(s_);
  EXPECT_EQ(s_.ExtIndexKind, 0);
  EXPECT_EQ(s_.ExtIndexName, "");
  EXPECT_EQ(s_.ExtIndexScale, 0);
  for (const OS_UD& r : s_.Rows) {
    EXPECT_EQ(r.OSIndexValue, kNone);
    EXPECT_EQ(r.OSIndexRank, 0);
    EXPECT_EQ(r.OSIndexGap, kNone);
  }
}

TEST_F(ExtIndexLoadTest, AShortRaceLineClearsTheWholeIndex) {
  // R1 has its full 12 values, but R2 has 10 for 14 runners. The good line comes first, so the
  // check below also covers values that were valid on their own.
  Define("0,0,1,0,1", RaceLine(kR1, 12, 50) + RaceLine(kR2, 10, 70));
  const size_t said = env_->messenger().texts().size();
  EXPECT_EQ(LoadExtIndexRows(s_, 0, All()), IndexLoad::kMissingValues);
  EXPECT_EQ(env_->messenger().texts().size(), said + 1);  // the reader's message, once
  EXPECT_EQ(s_.ExtIndexKind, 0);
  for (const OS_UD& r : s_.Rows) EXPECT_EQ(r.OSIndexValue, kNone);
}

TEST_F(ExtIndexLoadTest, AnIndexThatCannotBeChosenLeavesTheListWithout) {
  Define("0,0,1,0,0", RaceLine(kR1, 12, 50));
  // A successful load first, so that the refused definition below has an index to remove.
  ASSERT_EQ(LoadExtIndexRows(s_, 0, All()), IndexLoad::kLoaded);
  // A definition of six fields, and one beyond the list.
  Marks().ExtIndexList = {SJ(u8"速度,%FD/EXT/idx.txt,0,0,1,0")};
  // 0 is the definition with too few fields, 1 lies just past the one-entry list and -1 before it.
  for (int n : {0, 1, -1}) {
    EXPECT_EQ(LoadExtIndexRows(s_, n, All()), IndexLoad::kNotSelectable);
    EXPECT_EQ(s_.ExtIndexKind, 0);
    for (const OS_UD& r : s_.Rows) EXPECT_EQ(r.OSIndexValue, kNone);
  }
  // Without an aggregation range nothing is read, but the index is there.
  Define("0,0,1,0,2", RaceLine(kR1, 12, 50));
  // A default range marks no rows to fill: the kind and order still come from the definition,
  // while the rows stay without a value.
  EXPECT_EQ(LoadExtIndexRows(s_, 0, IndexFillRange{}), IndexLoad::kLoaded);
  EXPECT_EQ(s_.ExtIndexKind, 1);
  EXPECT_EQ(s_.ExtIndexOrder, 2);
  for (const OS_UD& r : s_.Rows) EXPECT_EQ(r.OSIndexValue, kNone);
}

TEST_F(ExtIndexLoadTest, CorrectedTimeOfARun) {
  struct Case {
    const char* what;
    int method;      // the settings' corrected-time method
    bool subtract;   // the additional time is subtracted
    bool ho9;
    int stx, time, fuka, nyusen, timeSa;
    int32_t value;
    int rank;
    int32_t compare;
  };
  // Method 1 gives 100 + base - time: 100 + 1200 - 1185 = 115, or 110 once 5 of additional time is
  // subtracted. The comparison value adds the margin, 115 + 4 = 119, and a margin of 9999 means
  // there is none. Results must lie in 1 to 999: 2100 - 1200 gives 1000 and 1100 - 1200 gives 0,
  // and both are dropped together with the rank.
  const Case cases[] = {
      {"base 1200, time 1185", 1, false, false, 1200, 1185, 0, 3, 4, 115, 3, 119},
      {"the winner: minus its lead", 0, false, false, 1200, 1180, 0, 1, -2, 120, 1, 118},
      {"additional time kept", 1, false, false, 1200, 1185, 5, 3, 4, 115, 3, 119},
      {"additional time subtracted", 1, true, false, 1200, 1185, 5, 3, 4, 110, 3, 114},
      {"no margin", 1, false, false, 1200, 1185, 0, 1, 9999, 115, 1, kNone},
      {"1000 or more", 1, false, false, 2100, 1200, 0, 2, 3, kNone, 0, kNone},
      {"0 or less", 1, false, false, 1100, 1200, 0, 2, 3, kNone, 0, kNone},
      {"no arrival order", 1, false, false, 1200, 1185, 0, 0, 3, kNone, 0, kNone},
      {"no base time", 1, false, false, 0, 1185, 0, 2, 3, kNone, 0, kNone},
      {"no race time", 1, false, true, 1200, 0, 0, 2, 3, kNone, 0, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shared().MainWindow.WindowFlag.SetSlice(10, std::to_string(c.method));
    Shared().MainWindow.WindowFlag.SetOn(11, c.subtract);
    // A fresh copy for each case, so fields set for one case cannot reach the next.
    OS_UD r = fixture_.front();
    r.OSStx = static_cast<uint16_t>(c.stx);
    r.OSTime = static_cast<uint16_t>(c.time);
    r.OSFukaTime = c.fuka;
    r.OSNyusen = static_cast<uint8_t>(c.nyusen);
    r.OSTimeSa = c.timeSa;
    const RowIndex x = CorrectedTimeIndex(r, c.ho9);
    EXPECT_EQ(x.value, c.value);
    EXPECT_EQ(x.rank, c.rank);
    EXPECT_EQ(x.compare, c.compare);
  }
}

TEST_F(ExtIndexLoadTest, CorrectedTimeMethodsTwoAndThreeAndHo9UseTheCourseAdjustment) {
  OS_UD r = fixture_.front();
  r.OSStx = 1200;
  r.OSTime = 1185;
  r.OSNyusen = 0;  // "補9" needs no arrival order
  r.OSTimeSa = 2;
  for (int method : {2, 3}) {
    Shared().MainWindow.WindowFlag.SetSlice(10, std::to_string(method));
    // The expected value comes from the calculation itself, run after the method is set, so the
    // test checks how the index uses that result and not the adjustment's own numbers.
    const int t = CalcHoseiTimeRaw(r.OSStx, r.OSTime, r.OSFukaTime, r.OSClass, r.OSCourseFlags, r.OSKyori, r.OSSyubetu);
    ASSERT_GT(t, 0);
    const RowIndex x = CorrectedTimeIndex(r, true);
    EXPECT_EQ(x.value, t);
    EXPECT_EQ(x.compare, t + 2);
    // The plain corrected time does need an arrival order, so one is lent for this call and taken
    // away again before the next method.
    r.OSNyusen = 4;
    EXPECT_EQ(CorrectedTimeIndex(r, false).value, t);
    r.OSNyusen = 0;
  }
}

TEST_F(ExtIndexLoadTest, BuiltInKindsSetTitleOrderAndScale) {
  struct Case {
    int kind;
    const char8_t* title;
    int order, scale;
  };
  const Case cases[] = {{9999, u8"マイニング", 1, 2},
                        {9996, u8"対戦型マイニング", 0, 3},
                        {9998, u8"補正タイム", 0, 0},
                        {9997, u8"補9", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(LoadBuiltInIndex(s_, c.kind, All()));
    EXPECT_EQ(s_.ExtIndexKind, c.kind);
    EXPECT_EQ(s_.ExtIndexName, detail::SjisFromU8(c.title));
    EXPECT_EQ(s_.ExtIndexOrder, c.order);
    EXPECT_EQ(s_.ExtIndexScale, c.scale);
  }
  // The corrected time in the list: every value from the run's own times.
  Shared().MainWindow.WindowFlag.SetSlice(10, "1");
  // A base 15 above the race time makes method 1 give 100 + 15 = 115. Runs without a time get base
  // 0 and so no value.
  for (OS_UD& r : s_.Rows) r.OSStx = r.OSTime == 0 ? 0 : static_cast<uint16_t>(r.OSTime + 15);
  ASSERT_TRUE(LoadBuiltInIndex(s_, 9998, All()));
  int filled = 0;
  for (const OS_UD& r : s_.Rows) {
    const RowIndex x = CorrectedTimeIndex(r, false);
    EXPECT_EQ(r.OSIndexValue, x.value);
    EXPECT_EQ(r.OSIndexRank, x.rank);
    filled += r.OSIndexValue == 115 ? 1 : 0;
  }
  // Without this the loop could pass by comparing nothing but missing values.
  EXPECT_GT(filled, 0);
  // Other tags do nothing.
  EXPECT_FALSE(LoadBuiltInIndex(s_, 9995, All()));
  // The refused tag leaves the kind of the previous load in place.
  EXPECT_EQ(s_.ExtIndexKind, 9998);
  // An empty list still takes the kind.
  RaceSearch empty;
  ASSERT_TRUE(LoadBuiltInIndex(empty, 9999, IndexFillRange{}));
  EXPECT_EQ(empty.ExtIndexKind, 9999);
}

TEST_F(ExtIndexLoadTest, TheVoteRatioOfRacesWithVotes) {
  // Tokyo R1: 6,000 win and 9,000 place votes, no refunds: 1.5 x 10000.
  test::RaceVoteSpec tokyo;
  tokyo.runners = 12;
  tokyo.tan.assign(12, 500);
  tokyo.fuku.assign(12, 750);
  test::StoreRaceVotes("2024060105030101", tokyo);
  // A marker value, so that a row the walk did not touch can be told from one it set to 0.
  for (OS_UD& r : s_.Rows) r.OSIndexValue = 77;
  int polled = 0;
  // The callback gets the row number counted from 1 and the row total; returning false lets the
  // walk go on. The result counts the races that have votes, here one, though rows of the other
  // races are set to 0 too.
  const int races = LoadWinFukuSum(s_, 85, All(), [&](int row, int rows, int) {
    EXPECT_EQ(row, ++polled);
    EXPECT_EQ(rows, static_cast<int>(s_.Rows.size()));
    return false;
  });
  EXPECT_EQ(races, 1);
  EXPECT_EQ(s_.ExtIndexKind, 9999);
  for (const OS_UD& r : s_.Rows) {
    const bool tokyo1 = RunRaceKey(r) == kR1;
    EXPECT_EQ(r.OSIndexValue, tokyo1 ? 15000 : 0);
    // The rank is the same ratio rounded to a whole number: 1.5 becomes 2.
    EXPECT_EQ(r.OSIndexRank, tokyo1 ? 2 : 0);
    EXPECT_EQ(r.OSIndexGap, 0);
  }
  // The other two only count the races.
  EXPECT_EQ(LoadWinFukuSum(s_, 84, All(), {}), 1);
  for (const OS_UD& r : s_.Rows) EXPECT_EQ(r.OSIndexValue, 0);
  // A stop ends the walk: the first row (Tokyo R2, no votes) only.
  for (OS_UD& r : s_.Rows) r.OSIndexValue = 77;
  // The callback is asked before a row is handled: it stops at row 2, so Rows[1] keeps its 77
  // while Rows[0] is already 0.
  EXPECT_EQ(LoadWinFukuSum(s_, 83, All(), [](int row, int, int) { return row > 1; }), 0);
  EXPECT_EQ(s_.Rows[0].OSIndexValue, 0);
  EXPECT_EQ(s_.Rows[1].OSIndexValue, 77);
}

TEST(WinFukuRatioTest, HalvesRoundToEven) {
  struct Case {
    int64_t win, place;
    int32_t value;
    int rank;
  };
  // The value is place * 10000 / win and the rank place / win, each rounded on its own with halves
  // going to the even number. For 4 and 10 that is 25000 and 2.5, which gives rank 2. With no win
  // votes both are 0 and nothing is divided.
  const Case cases[] = {
      {20000, 3, 2, 0},       // 1.5 -> 2
      {20000, 1, 0, 0},       // 0.5 -> 0
      {20000, 5, 2, 0},       // 2.5 -> 2
      {2, 3, 15000, 2},       // rank 1.5 -> 2
      {2, 1, 5000, 0},        // rank 0.5 -> 0
      {4, 10, 25000, 2},      // rank 2.5 -> 2
      {3, 4, 13333, 1},
      {0, 5, 0, 0},           // no net win votes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.win) + "/" + std::to_string(c.place));
    const RowIndex x = WinFukuRatio(c.win, c.place);
    EXPECT_EQ(x.value, c.value);
    EXPECT_EQ(x.rank, c.rank);
    EXPECT_EQ(x.compare, 0);
  }
}

TEST(RowInIndexRangeTest, TheTogglesAndARepeatedRow) {
  OS_UD row;
  row.OSIndexValue = 120;
  row.OSIndexRank = 2;
  row.OSIndexGap = 130;  // the race's top value
  struct Case {
    const char* what;
    SumIndexRanges ranges;
    int rank;
    uint8_t repeat;
    bool in;
  };
  // The ranges come in threes of toggle, low and high, for value, rank and top value, with both
  // ends included. The top value is the row's comparison value of 130, except for rank 1, where it
  // is the row's own 120 and so misses 130 to 130. A repeated row is out even when the ranges are
  // wide open.
  const Case cases[] = {
      {"no toggle", {}, 2, 0, true},
      {"a repeated row", {}, 2, 1, false},
      {"value inside", {true, 120, 125}, 2, 0, true},
      {"value outside", {true, 121, 125}, 2, 0, false},
      {"rank 28", {false, 0, 999999, true, 28, 28}, 28, 0, true},
      {"rank outside", {false, 0, 999999, true, 0, 1}, 2, 0, false},
      {"top from the comparison value", {false, 0, 999999, false, 0, 18, true, 130, 130}, 2, 0, true},
      {"top of the first is its own value", {false, 0, 999999, false, 0, 18, true, 130, 130}, 1, 0, false},
      {"repeated row with open ranges", {true, -999999, 999999, true, 0, 28, true, -999999, 999999}, 2, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row is shared by the cases, so both fields are set each time; its value and comparison
    // value stay 120 and 130.
    row.OSIndexRank = static_cast<uint8_t>(c.rank);
    row.OSRepeat = c.repeat;
    EXPECT_EQ(RowInIndexRange(c.ranges, row), c.in);
  }
}

}  // namespace
}  // namespace zelq
