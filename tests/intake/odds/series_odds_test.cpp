/*
 * Checks how one snapshot is chosen from a race's win-odds series, how that choice works on the
 * stored file, and how the series is written as CSV. The fixture builds six records, keeps them in
 * memory and saves them as the race's series file before each test. The selection tests work on
 * the lines in memory, while the reading and CSV tests go through the file, so changing lines_
 * alone affects only the first group.
 */
#include "intake/odds/series_odds.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/data_paths.h"
#include "foundation/folder_ops.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

constexpr const char* kSeriesRaceId = "2024060105030811";

// One O1 snapshot: data kind, announcement, win total, and the win odds and
// popularity of horse 2.
std::string Snapshot(char kind, const char* happyo, int64_t winTotal, int odds2 = 0, int ninki2 = 0) {
  JvRecordBuilder b("O1");
  b.Header(kind, "20240601").SetRaceId(kSeriesRaceId).Set("HappyoTime", happyo);
  // Slots count from 0, so slot 0 holds horse 1, fixed at 30 tenths, which the CSV prints as 3.0.
  b.SetAt("OddsTansyoUmaban", 0, 1).SetAt("OddsTansyoOdds", 0, 30);
  b.SetAt("OddsTansyoUmaban", 1, 2).SetAt("OddsTansyoOdds", 1, odds2).SetAt("OddsTansyoNinki", 1, ninki2);
  b.Set("TotalHyoTansyo", winTotal);
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.record();
  return r.substr(0, r.size() - 2);  // lines are stored without their line end
}

class SeriesOddsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    lines_ = {
        Snapshot('1', "05311700", 1000),            // 0: the day before, 17:00
        Snapshot('1', "06010900", 2000),            // 1: 09:00
        Snapshot('0', "06011000", 3000),            // 2: deleted
        Snapshot('1', "06011500", 500000),          // 3: 15:00
        Snapshot('1', "06011530", 800000, 77, 3),   // 4: 15:30
        Snapshot('5', "00000000", 1000001),         // 5: final
    };
    Store(lines_);
  }
  void Store(const std::vector<std::string>& lines) {
    ASSERT_TRUE(SaveStringsToFile(lines, JiOddsFilePath(kSeriesRaceId, 0)));
  }
  TVLM& vlm() { return env_.vlm(); }
  std::string Key() const { return RaceIdToRaceKey(kSeriesRaceId); }
  // Gives an index into lines_, with the deleted line still counted, or -1 when no line fits.
  int Pick(int method, int value, int choice) {
    return PickSeriesLine(lines_, '1', "240601", {method, value, choice}, 0);
  }
  std::vector<std::string> lines_;
};

TEST_F(SeriesOddsTest, PicksByEveryMethod) {
  struct Case {
    int method, value, choice, want;
  } cases[] = {
      {0, 0, 0, 5},
      {1, 1, 0, 0}, {1, 3, 0, -1}, {1, 7, 0, -1}, {1, 0, 0, -1},  // 3rd line deleted
      {2, 1, 0, 5}, {2, 2, 0, 4},
      {3, 900, 0, 3},                                 // exact 15:00
      {3, 910, 0, 3}, {3, 915, 0, 4},                 // nearest; a tie takes the later
      {3, 910, 1, 3}, {3, 910, 2, 4}, {3, 910, 3, -1},
      {4, 480, 1, 0},                                 // before 09:00: the line before it
      {4, 480, 0, 1}, {4, 1000, 2, -1},               // nothing reaches 16:40
      {7, 1020, 3, 0},                                // 17:00 the day before
      {5, 50, 0, 3}, {5, 50, 1, 3}, {5, 50, 2, 4},    // 500,000.5 votes
      {6, 1, 0, 4}, {6, 2, 0, 3},
      {8, 7, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pick(c.method, c.value, c.choice), c.want)
        << "method " << c.method << " value " << c.value << " choice " << c.choice;
  }
}

// Methods 0, 5 and 6 give -1 without the final line, whereas method 2 simply starts from the 15:30
// line.
TEST_F(SeriesOddsTest, ASeriesWithoutFinalOdds) {
  lines_.pop_back();
  EXPECT_EQ(Pick(0, 0, 0), -1);
  EXPECT_EQ(Pick(2, 1, 0), 4);
  EXPECT_EQ(Pick(5, 50, 0), -1);
  EXPECT_EQ(Pick(6, 1, 0), -1);
  // The braces copy lines_[0] before the assignment replaces the old contents.
  lines_ = {lines_[0], Snapshot('5', "00000000", 10)};
  EXPECT_EQ(Pick(6, 1, 0), 0);  // final odds but no snapshot before them: the first line
}

TEST_F(SeriesOddsTest, ReadsTheFileOfTheRace) {
  // Reset so that the 5 below must come from this read; the position counts from 1, so index 4
  // becomes 5.
  vlm().JikeiPickedIndex = 0;
  EXPECT_EQ(ReadJikeiOdds(Key(), "0601", {3, 915, 0}, 3, 0), lines_[4]);
  EXPECT_EQ(vlm().JikeiPickedIndex, 5);
  EXPECT_EQ(ReadJikeiOdds(Key(), "0601", {8, 0, 0}, 3, 0), "");
  EXPECT_EQ(ReadJikeiOdds(Key(), "0601", {0, 0, 0}, 3, 4), "");  // no JU file
  EXPECT_EQ(ReadJikeiOdds(Key(), "0602", {0, 0, 0}, 3, 0), "");  // another day's race id

  // Horse 2 has odds 0 in the final line and 77 at 15:30, so the lookup passes over the final
  // line. Horse 3 is in no snapshot and gives 0, but horse 19 or the wrong day gives -1.
  EXPECT_EQ(GetLastJikeiTanOdds(Key() + "02", "0601").odds, 77);
  EXPECT_EQ(GetLastJikeiTanOdds(Key() + "02", "0601").ninki, 3);
  EXPECT_EQ(GetLastJikeiTanOdds(Key() + "03", "0601").odds, 0);
  EXPECT_EQ(GetLastJikeiTanOdds(Key() + "19", "0601").odds, -1);
  EXPECT_EQ(GetLastJikeiTanOdds(Key() + "01", "0602").odds, -1);
}

TEST_F(SeriesOddsTest, WritesTheSeriesCsv) {
  const std::string folder = vlm().VelmorDir + "JIKEI/";
  vlm().JikeiretsuOutputDir = folder;
  EXPECT_FALSE(WriteJikeiOddsCsv(Key(), "0601", 0, 2, ""));  // no folder
  ASSERT_TRUE(ForceFolder(folder));
  ASSERT_TRUE(WriteJikeiOddsCsv(Key(), "0601", 0, 2, ""));
  std::vector<std::string> csv;
  ASSERT_TRUE(AppendFileToStrings(&csv, folder + "JT" + Key() + ".CSV", false));
  ASSERT_EQ(csv.size(), 6u);  // the header and the five usable lines
  EXPECT_EQ(csv[0], SJ(u8"レースID,区分,月日時分,頭数,単勝票数, 1番, 2番"));
  EXPECT_EQ(csv[5], std::string(kSeriesRaceId) + ",5,00000000,2,    1000001,   3.0,   0.0");
  // Bet type 2: quinella (the JU file, missing here) once the race sold it.
  EXPECT_FALSE(WriteJikeiOddsCsv(Key(), "0601", 2, 9, ""));
  EXPECT_TRUE(WriteJikeiOddsCsv(Key(), "0601", 2, 2, folder + "given.csv"));
  vlm().OddsFile.OddsFileFlag.Set(17, '0');
  ASSERT_TRUE(WriteJikeiOddsCsv(Key(), "0601", 6, 1, ""));
  // The false makes the read replace the old contents; appending 5 lines to the earlier 6 would
  // give 11.
  ASSERT_TRUE(AppendFileToStrings(&csv, folder + "JD" + Key() + ".CSV", false));
  EXPECT_EQ(csv.size(), 5u);  // no header
  EXPECT_FALSE(WriteJikeiOddsCsv("../../x", "0601", 0, 2, ""));
}

}  // namespace
}  // namespace zelq
