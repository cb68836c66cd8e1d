// The race list's race-id outputs over the three-day fixture store
// (sum_fixture.h), written by hand from the stored races: the rows in the
// range are 2024-03-01 中山 R2 horses 7 and 8 (jump 3000, "06242102") and
// R1 horses 1 and 3 (dirt 1200, "06242101"; the list keeps a race's
// runners in confirmed order, and horse 3 was placed second). The names
// are the short form "ゼルク特・未" (8 bytes and the maiden mark); no jockey
// is registered, so the short names read "--------". The horses of 中山 R2 ran
// again in 2024-06-01 東京 R2 ("05243102"), those of 中山 R1 in 大井 R1
// ("30241101", a local race).
#include "screens/racelist/output/race_id_output.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/output/list_output.h"
#include "screens/racelist/output/run_race_ids.h"
#include "screens/racelist/prev_runs.h"
#include "sum_fixture.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// Work data 1 of each row: "W" and the list index.
class WorkSource : public ListItemSource {
 public:
  std::string LookupWorkDataText(int list, size_t row) override {
    return list == 0 ? "W" + std::to_string(row) : std::string();
  }
};

class RaceIdStoreTest : public ::testing::Test {
 protected:
  RaceIdStoreTest() {
    FlagString& env = Vlm().TextOut.EnvFlag;
    for (int pos : {7, 8, 16}) env.SetOn(pos, false);  // no "RX"/"UX", blanks unquoted
    rows_ = test::StoreSumFixtureRows();
    view_.rows = &rows_;
    view_.inRange = true;
    view_.first = 40;
    view_.last = 43;
    view_.source = &work_;
  }
  std::string Ids(int code, int raceNo = 0) {
    StringListSink sink;
    EXPECT_TRUE(WriteRaceIdList(view_, options_, code, raceNo, sink));
    return sink.bytes;
  }
  std::string Runs(int direction, int n) {
    StringListSink sink;
    StoreRunIdSource source;
    EXPECT_TRUE(WriteRunRaceIds(view_, options_, direction, n, source, sink));
    return sink.bytes;
  }
  std::string Export(int code) {
    StringListSink sink;
    EXPECT_TRUE(WriteCommentExport(view_, options_, code, sink));
    return sink.bytes;
  }
  test::TestVlm env_;
  std::vector<OS_UD> rows_;
  WorkSource work_;
  RaceIdListView view_;
  RaceIdOptions options_;
};

std::string Lines(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s.append(l).append("\r\n");
  return s;
}

TEST_F(RaceIdStoreTest, TheRangeIsTheFixtureRowsItNames) {
  ASSERT_EQ(rows_.size(), 60u);
  EXPECT_EQ(RunRunnerKey(rows_[40]), "0624210207");
  EXPECT_EQ(RunRunnerKey(rows_[43]), "0624210103");
}

TEST_F(RaceIdStoreTest, RaceIdsInTheCsvModes) {
  struct Case {
    int code;
    bool newId;
    std::string expected;
  };
  const Case kCases[] = {
      {0, false, Lines({"0624210207", "0624210208", "0624210101", "0624210103"})},
      {1, false, Lines({"06242102", "06242102", "06242101", "06242101"})},
      // A first race gives no line for race - 1, nor race 12 for race + 1.
      {4, false, Lines({"06242101", "06242101"})},
      {5, false, Lines({"06242103", "06242103", "06242102", "06242102"})},
      {6, false, Lines({"06242111", "06242111", "06242111", "06242111"})},
      {7, false, Lines({"062421", "062421", "062421", "062421"})},
      {0, true, Lines({"202403010602010207", "202403010602010208", "202403010602010101", "202403010602010103"})},
      {1, true, Lines({"2024030106020102", "2024030106020102", "2024030106020101", "2024030106020101"})},
      {4, true, Lines({"2024030106020101", "2024030106020101"})},
      {7, true, Lines({"20240301060201", "20240301060201", "20240301060201", "20240301060201"})},
  };
  options_.addOn = 1;
  for (const Case& c : kCases) {
    options_.useNewId = c.newId;
    EXPECT_EQ(Ids(c.code, 11), c.expected) << c.code << " " << c.newId;
  }
  // With the "RX" option on every id carries it.
  Vlm().TextOut.EnvFlag.SetOn(7, true);
  options_.useNewId = false;
  EXPECT_EQ(Ids(7), Lines({"RX062421", "RX062421", "RX062421", "RX062421"}));
}

TEST_F(RaceIdStoreTest, RaceIdsWithWorkDataRepeatPerRunnerWithoutHorseNumber) {
  options_.addOn = 2;
  EXPECT_EQ(Ids(0), Lines({"0624210207,W40", "0624210208,W41", "0624210101,W42", "0624210103,W43"}));
  // 中山 R2 has 8 runners, R1 10.
  std::string expected;
  for (int row = 40; row <= 43; ++row) {
    std::string line = row < 42 ? "06242102" : "06242101";
    for (int i = 0; i < (row < 42 ? 8 : 10); ++i) line += ",W" + std::to_string(row);
    expected += line + "\r\n";
  }
  EXPECT_EQ(Ids(1), expected);
  EXPECT_EQ(Ids(7), Lines({"062421,W40", "062421,W41", "062421,W42", "062421,W43"}));
}

TEST_F(RaceIdStoreTest, RaceIdsWithTheTextAddOns) {
  options_.addOn = 0;
  EXPECT_EQ(Ids(0), SJ(u8"0624210207 中山 ゼルク特・未   芝3000良 ７着 タリー７　　　　　 牡 4 --------\r\n"
                       u8"0624210208 中山 ゼルク特・未   芝3000良 ８着 タリー８　　　　　 牡 4 --------\r\n"
                       u8"0624210101 中山 ゼルク特・未   ダ1200良 １着 タリー１　　　　　 牡 4 --------\r\n"
                       u8"0624210103 中山 ゼルク特・未   ダ1200良 ２着 タリー３　　　　　 牝 4 --------\r\n"));
  EXPECT_EQ(Ids(1), SJ(u8"06242102 240301 中山 ゼルク特・未   芝3000良  8頭     \r\n"
                       u8"06242102 240301 中山 ゼルク特・未   芝3000良  8頭     \r\n"
                       u8"06242101 240301 中山 ゼルク特・未   ダ1200良 10頭     \r\n"
                       u8"06242101 240301 中山 ゼルク特・未   ダ1200良 10頭     \r\n"));
  EXPECT_EQ(Ids(5), Lines({"06242103 240301", "06242103 240301", "06242102 240301", "06242102 240301"}));
}

}  // namespace
}  // namespace zelq
