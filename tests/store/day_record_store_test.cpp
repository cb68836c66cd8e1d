/*
 * Checks how the store keeps course records, WIN5 results, mining forecasts, exclusions and hill
 * training in their files. Small builders make one record each, the tests pass them to the
 * matching EntJv method, and the files are then read back as lines or raw bytes. Where a record
 * repeats a stored key, the make date usually decides which one stays. Failure cases swap in a
 * FaultyFileSystem as their last step, because later writes go through it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/text_files.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Reports a builder error as a test failure but still returns the bytes.
std::string Build(devtools::JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// The tests vary make date, race, distance and time; the other fields are fixed so that records
// differ only where intended.
std::string Rc(const char* makeDate, const char* raceId, int distance, int time) {
  devtools::JvRecordBuilder b("RC");
  b.Header('1', makeDate).Set("RecInfoKubun", 1).SetRaceId(raceId).Set("SyubetuCD", 13)
      .Set("Kyori", distance).Set("TrackCD", 10).Set("RecKubun", 2).Set("RecTime", time);
  return Build(b);
}

// The day is eight digits, split into year and month-day: "20240107" becomes "2024" and "0107".
std::string Wf(const char* makeDate, const char* day, int pool) {
  devtools::JvRecordBuilder b("WF");
  b.Header('7', makeDate).Set("Year", std::string(day).substr(0, 4))
      .Set("MonthDay", std::string(day).substr(4, 4)).Set("HatubaiHyo", pool);
  return Build(b);
}

// Only the first horse entry is filled; the score serves to tell two records of one race apart.
std::string Tm(const char* makeDate, const char* raceId, int score) {
  devtools::JvRecordBuilder b("TM");
  b.Header('1', makeDate).SetRaceId(raceId).Set("MakeHM", 930).SetAt("TMUmaban", 0, 1)
      .SetAt("TMScore", 0, score);
  return Build(b);
}

std::string Jg(const char* makeDate, const char* raceId, const char* ketto, int order) {
  devtools::JvRecordBuilder b("JG");
  b.Header('1', makeDate).SetRaceId(raceId).Set("KettoNum", ketto)
      .Set("ShutsubaTohyoJun", order).Set("JogaiJotaiKubun", 1);
  return Build(b);
}

// The centre is passed as a digit character and stored as a number. Horse 7 gets registration
// number 2020100007, and the make date is the same for all records.
std::string Hc(char dataKind, char centre, const char* date, int time, int horse, int lap = 120) {
  devtools::JvRecordBuilder b("HC");
  b.Header(dataKind, "20240110").Set("TresenKubun", centre - '0').Set("ChokyoDate", date)
      .Set("ChokyoTime", time).Set("KettoNum", 2020100000 + horse).Set("HaronTime4", 520)
      .Set("LapTime1", lap);
  return Build(b);
}

// Drops the two bytes of the line end.
std::string Body(const std::string& record) { return record.substr(0, record.size() - 2); }

class DayRecordTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  // Reads a stored text file into one string per line.
  std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    AppendFileToStrings(&lines, path, false);
    return lines;
  }
};

// ---- course records ----

TEST_F(DayRecordTest, CourseRecordsReplaceOnlyWithANewerMakeDate) {
  const std::string path = CourseRecordPath("06");
  const std::string first = Rc("20240101", "2023122406050811", 2500, 2297);
  ASSERT_TRUE(vlm().EntJvRC(first));
  EXPECT_EQ(Lines(path), std::vector<std::string>{first.substr(0, 499)});
  // An equal make date is no error: the call returns true, yet the time 2297 stays and 2280 is
  // ignored.
  ASSERT_TRUE(vlm().EntJvRC(Rc("20240101", "2023122406050811", 2500, 2280)));  // same date
  EXPECT_EQ(Lines(path), std::vector<std::string>{first.substr(0, 499)});
  const std::string newer = Rc("20240301", "2023122406050811", 2500, 2280);
  ASSERT_TRUE(vlm().EntJvRC(newer));
  // Same race but another distance, so it gets its own line instead of replacing the 2500 one.
  const std::string other = Rc("20240101", "2023122406050811", 1200, 1070);
  ASSERT_TRUE(vlm().EntJvRC(other));
  EXPECT_EQ(Lines(path), (std::vector<std::string>{newer.substr(0, 499), other.substr(0, 499)}));
}

TEST_F(DayRecordTest, CourseRecordsNotStoredReportFailure) {
  // Course 30 in the race id, where the other records have 06, is refused.
  const std::string local = Rc("20240101", "2023122430050811", 1200, 1070);
  EXPECT_FALSE(vlm().EntJvRC(local));
  EXPECT_FALSE(vlm().EntJvRC(Rc("20240101", "2023122406050811", 1200, 1070).substr(0, 300)));
  EXPECT_FALSE(vlm().EntJvRC(std::string(Body(local)).replace(0, 2, "RA")));
  test::FaultyFileSystem faulty;
  // With valid input, the refused folder alone must make the call fail.
  faulty.refuseCreateFolders = true;
  vlm().set_files(&faulty);
  EXPECT_FALSE(vlm().EntJvRC(Rc("20240101", "2023122406050811", 1200, 1070)));
}

// ---- WIN5 ----

TEST_F(DayRecordTest, Win5FileHoldsTheNewestRecordOfTheDay) {
  const std::string path = Win5FilePath("20240107");
  const std::string first = Wf("20240108", "20240107", 100);
  ASSERT_TRUE(vlm().EntJvWF(first));
  EXPECT_EQ(test::ReadAll(SjisToPath(path)), first);
  // Same make date, so the file keeps the pool of 100, although the call succeeds.
  ASSERT_TRUE(vlm().EntJvWF(Wf("20240108", "20240107", 200)));
  EXPECT_EQ(test::ReadAll(SjisToPath(path)), first);
  const std::string newer = Wf("20240109", "20240107", 300);
  // The store adds the missing line end: the file must equal the full record.
  ASSERT_TRUE(vlm().EntJvWF(Body(newer)));  // without its line end
  EXPECT_EQ(test::ReadAll(SjisToPath(path)), newer);
  // Before WIN5 began there is no file: not stored.
  EXPECT_FALSE(vlm().EntJvWF(Wf("20110418", "20110417", 1)));
  EXPECT_FALSE(vlm().EntJvWF(newer.substr(0, 4000)));
}

// ---- mining forecasts ----

TEST_F(DayRecordTest, MiningSlotsBeforeTheFirstRecordAreBlankRecords) {
  // A slot is 141 bytes: 139 blanks and the line end.
  const std::string blank = std::string(139, ' ') + "\r\n";
  const std::string day2race1 = Tm("20240106", "2024010706010201", 725);
  ASSERT_TRUE(vlm().EntJvTM(day2race1));
  const std::string path = TmFilePath("2024010706010201");
  std::string bytes = test::ReadAll(SjisToPath(path));
  // Each day takes 12 slots, one per race. Day 2, race 1 is slot (2 - 1) * 12 + 0 = 12, so the
  // file ends after 13 slots.
  ASSERT_EQ(bytes.size(), 13u * 141);
  for (size_t s = 0; s < 12; ++s) EXPECT_EQ(bytes.substr(s * 141, 141), blank) << s;
  EXPECT_EQ(bytes.substr(12 * 141), day2race1);
  EXPECT_EQ(vlm().ReadJvTM("2024010706010201"), day2race1);
  // Day 1, race 1 is one of the blank slots, and reading it gives an empty string, not the blanks.
  EXPECT_EQ(vlm().ReadJvTM("2024010606010101"), "");
  // An existing file grows with blank records too, never with zero bytes.
  ASSERT_TRUE(vlm().EntJvTM(Tm("20240106", "2024011406010405", 500)));  // day 4, race 5
  bytes = test::ReadAll(SjisToPath(path));
  // Day 4, race 5 is slot 3 * 12 + 4 = 40, so the file grows to 41 slots, and slots 13 to 39 must
  // be filled.
  ASSERT_EQ(bytes.size(), 41u * 141);
  for (size_t s = 13; s < 40; ++s) EXPECT_EQ(bytes.substr(s * 141, 141), blank) << s;
}

TEST_F(DayRecordTest, MiningRecordsReplaceOnlyWithANewerMakeDate) {
  const std::string first = Tm("20240106", "2024010606010111", 725);
  ASSERT_TRUE(vlm().EntJvTM(first));
  // The older score of 725 stays because the make date is equal.
  ASSERT_TRUE(vlm().EntJvTM(Tm("20240106", "2024010606010111", 100)));
  EXPECT_EQ(vlm().ReadJvTM("2024010606010111"), first);
  const std::string newer = Tm("20240107", "2024010606010111", 100);
  ASSERT_TRUE(vlm().EntJvTM(newer));
  EXPECT_EQ(vlm().ReadJvTM("2024010606010111"), newer);
  // A race number or day that names no slot is not stored.
  EXPECT_FALSE(vlm().EntJvTM(Tm("20240106", "2024010606010113", 1)));
  // Day 17 is refused here, as race 13 is in the line before; the next call passes a record cut
  // short.
  EXPECT_FALSE(vlm().EntJvTM(Tm("20240106", "2024010606011701", 1)));
  EXPECT_FALSE(vlm().EntJvTM(first.substr(0, 100)));
  test::FaultyFileSystem faulty;
  // With no bytes allowed to be written, the store must report failure for an otherwise valid
  // record.
  faulty.writeBudget = 0;
  vlm().set_files(&faulty);
  EXPECT_FALSE(vlm().EntJvTM(Tm("20240106", "2024010606020111", 1)));
}

// ---- exclusions ----

TEST_F(DayRecordTest, ExclusionLinesAreStoredOncePerEntry) {
  const std::string path = JogaiFilePath("20240106");
  const std::string a = Jg("20240105", "2024010606010111", "2020100001", 20);
  ASSERT_TRUE(vlm().EntJvJG(a));
  // Storing the identical record again succeeds but adds no second line.
  ASSERT_TRUE(vlm().EntJvJG(a));
  EXPECT_EQ(Lines(path), std::vector<std::string>{a.substr(0, 78)});
  const std::string b = Jg("20240105", "2024010606010111", "2020100002", 21);
  const std::string a2 = Jg("20240106", "2024010606010111", "2020100001", 20);
  ASSERT_TRUE(vlm().EntJvJG(b));
  ASSERT_TRUE(vlm().EntJvJG(a2));
  // The newer record for the first horse removes its old line and goes to the end, so the other
  // horse now comes first.
  EXPECT_EQ(Lines(path), (std::vector<std::string>{b.substr(0, 78), a2.substr(0, 78)}));
  test::FaultyFileSystem faulty;
  // A refused rename must come back as a failed store.
  faulty.refuseRename = true;
  vlm().set_files(&faulty);
  EXPECT_FALSE(vlm().EntJvJG(Jg("20240105", "2024010606010111", "2020100003", 22)));
}

// ---- hill training ----

TEST_F(DayRecordTest, HillTrainingBatchesMergeIntoTheDayFile) {
  const std::string path = HanroFilePath("20240110", '0');
  std::vector<std::string> batch = {Hc('1', '0', "20240110", 700, 1)};
  ASSERT_TRUE(vlm().EntJvHC(batch));
  // The call empties the batch it was given.
  EXPECT_TRUE(batch.empty());
  // Each batch starts at horse 100 again, so the 100 records replace the 99 before them and add
  // one; the file holds n lines plus the first horse's.
  for (int n : {99, 100, 150}) {
    batch.clear();
    for (int h = 0; h < n; ++h) batch.push_back(Hc('1', '0', "20240110", 800, 100 + h));
    ASSERT_TRUE(vlm().EntJvHC(batch)) << n;
    const std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 1u + n) << n;  // the same horses again replace their lines
    // Lines are stored without the first 11 bytes, which are the record type, data kind and make
    // date. The horse of the first batch keeps its place at the front.
    EXPECT_EQ(lines.front(), Body(Hc('1', '0', "20240110", 700, 1)).substr(11)) << n;
  }
}

TEST_F(DayRecordTest, HillTrainingReplacesDeletesAndSplitsByCentre) {
  std::vector<std::string> batch = {
      Hc('1', '0', "20240110", 700, 1), Hc('1', '0', "20240110", 710, 2),
      Hc('1', '1', "20240110", 700, 3)};
  ASSERT_TRUE(vlm().EntJvHC(batch));
  EXPECT_EQ(Lines(HanroFilePath("20240110", '0')).size(), 2u);
  EXPECT_EQ(Lines(HanroFilePath("20240110", '1')).size(), 1u);
  // Data kind 0 deletes the line of horse 1, while horse 2 comes again with lap 130 in place of
  // 120. One line is left for this centre.
  batch = {Hc('0', '0', "20240110", 700, 1), Hc('1', '0', "20240110", 710, 2, 130)};
  ASSERT_TRUE(vlm().EntJvHC(batch));
  EXPECT_EQ(Lines(HanroFilePath("20240110", '0')),
            std::vector<std::string>{Body(Hc('1', '0', "20240110", 710, 2, 130)).substr(11)});
}

TEST_F(DayRecordTest, HillTrainingBatchesThatStoreNothingReportFailure) {
  std::vector<std::string> empty;
  EXPECT_FALSE(vlm().EntJvHC(empty));
  std::vector<std::string> notHc = {Tm("20240106", "2024010606010111", 1)};
  EXPECT_FALSE(vlm().EntJvHC(notHc));
  // The batch is emptied even when nothing in it could be stored.
  EXPECT_TRUE(notHc.empty());
  // A line without a usable date or cut short is not stored; the rest are.
  std::vector<std::string> mixed = {Hc('1', '0', "20240110", 700, 1),
                                    Hc('1', '0', "20240110", 700, 2).replace(12, 8, "2024011A"),
                                    Hc('1', '0', "20240110", 710, 3).substr(0, 40)};
  // One bad line makes the whole call return false, though the good first line is still written,
  // as the next check shows.
  EXPECT_FALSE(vlm().EntJvHC(mixed));
  EXPECT_EQ(Lines(HanroFilePath("20240110", '0')).size(), 1u);
  test::FaultyFileSystem faulty;
  faulty.refuseCreateFolders = true;
  vlm().set_files(&faulty);
  // A valid record, so the failure can come only from the refused folder.
  std::vector<std::string> other = {Hc('1', '1', "20240111", 700, 1)};
  EXPECT_FALSE(vlm().EntJvHC(other));
}

}  // namespace
}  // namespace zelq
