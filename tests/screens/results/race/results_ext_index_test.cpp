// External indexes on the results window: the index of each grid item, the
// runner values through the user's definitions, and the access report.
#include "screens/results/race/results_ext_index.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/folder_path.h"
#include "foundation/race_key_text.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_tabs.h"
#include "support/test_vlm.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// Checks how grid items map to external indexes and how lines of a race are counted in an index
// file, then runs the index reading against a stored race of three runners. The fixture stores and
// opens that race and registers one index definition; each test then picks a definition through
// IndexNo, writes the index file where needed, and compares the access report, the runner values
// or the sort order. The settings, the definition list and the slot that keeps a read file are
// shared state, so they have to be set before the call that uses them.
TEST(ResultsExtIndexItems, EachItemReadsItsIndex) {
  const std::pair<int, int> cases[] = {{23, 1}, {183, 1}, {106, 2}, {184, 2}, {127, 3},
                                       {185, 3}, {128, 4}, {186, 4}, {5, 1}, {0, 1}};
  // Items 5 and 0 belong to no index column and fall back to index 1.
  for (const auto& [item, index] : cases) EXPECT_EQ(ResultsIndexOfItem(item), index) << item;
}

TEST(ResultsExtIndexScan, LinesWithTheIdOrTwoCharactersAndTheId) {
  const std::string text = "05242301,1,2\r\nRX05242301,3\r\nrx05242301\r\n0524230\r\nX05242301\r\n\r\n";
  // The first three lines count: the id at the start, or after exactly two characters in either
  // case. The shortened id, the id after a single X and the empty line do not.
  EXPECT_EQ(CountRaceIdLines(text, "05242301"), 3);
  EXPECT_EQ(CountRaceIdLines(text, "2024060805020301"), 0);
  EXPECT_EQ(CountRaceIdLines("", "05242301"), 0);
}

class ResultsExtIndexTest : public test::VlmTest {
 protected:
  void SetUp() override {
    TVLM& v = Vlm();
    std::filesystem::create_directories(SjisToPath(v.VelmorDir) / "EXT");
    devtools::JvRecordBuilder ra = test::ResultRa(kId, '7', 3);
    // ResultRa leaves the weekday unset; code 1 is Saturday, the weekday of 8 June 2024.
    ra.Set("YoubiCD", 1);
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1);
    for (int h = 1; h <= 3; ++h) {
      devtools::JvRecordBuilder se = test::ResultSe(kId, '7', h);
      ASSERT_TRUE(v.EntJvSE(test::Body(se)));
    }
    // The race must be stored before it can be opened, and it is opened by its race key, not by
    // the 16-digit id in kId.
    ASSERT_TRUE(screen_.OpenRace("05242301"));
    ResultsSettings().WindowFlag.SetOn(results_flag::kExtIndexColumns + 1, true);
    // Per-runner CSV lines keyed by the race key.
    Marks().ExtIndexList = {SJ(u8"指数Ａ,%FD/EXT/idx.txt,2,0,1,0,0")};
  }
  std::string FileName() const { return RemoveBackslash(Shared().VelmorDir) + "/EXT/idx.txt"; }
  void WriteIndexFile(const std::string& text) {
    test::WriteAll(SjisToPath(FileName()), text);
  }
  std::string Report(int k) {
    std::string report = ResultsExtIndexAccessReport(screen_.sd(), k, system_);
    // The title call takes no argument and belongs to the report just made, so it is read straight
    // after it.
    title_ = ExtIndexAccessTitle();
    return report;
  }
  // The system's name as a fixed text.
  class FixedSystemName final : public SystemNameSource {
   public:
    // The report's first line prints this name, so a fixed one lets whole reports be compared on
    // whatever system runs the test.
    std::string ProductName() const override { return "Debian GNU/Linux 12 (bookworm)"; }
  } system_;
  // The report's head, as every check begins.
  static std::string Head(int k, int number, size_t definitions) {
    // k is the index position on the results screen, number the definition chosen for it, and
    // definitions the length of the list: Head(3, 5, 1) ends in "5/ 1".
    const SharedState& sh = Shared();
    return std::string("OS            : Debian GNU/Linux 12 (bookworm)\r\n") +
           "MasterProgram : ZELQ  Ver5.80  Rev008\r\n" + "ProgramFolder : " + sh.ProgramDir +
           "\r\n" + "DataFolder    : " + RemoveBackslash(sh.VelmorDir) + "\r\n" + "\r\n" +
           SJ(u8"◆外部指数ファイルアクセス動作チェック◆") + "\r\n\r\n" +
           SJ(u8"成績画面への外部指数表示指定：有効") + "\r\n" + SJ(u8"成績画面用外部指数[") +
           std::to_string(k) + SJ(u8"]　外部指数指定No.") + std::to_string(number) + "/ " +
           std::to_string(definitions) + "\r\n";
  }
  static constexpr std::string_view kId = "2024060805020301";
  ResultsScreen screen_{nullptr};
  std::string title_;
};

TEST_F(ResultsExtIndexTest, TheMiningIndexGivesOnlyTheHeaderAndItsName) {
  // IndexNo is zero-based by position, so [0] belongs to Report(1). Its value counts definitions
  // from 1, and 0 selects the built-in mining index, which reads no file and ends the report
  // early.
  ResultsSettings().IndexNo[0] = 0;
  EXPECT_EQ(Report(1), Head(1, 0, 1) + SJ(u8"指数名 「マイニング」") + "\r\n");
}

TEST_F(ResultsExtIndexTest, ADefinitionBeyondTheListIsReportedWithTheClosingHint) {
  // SetUp registers a single definition, so number 5 lies beyond the list.
  ResultsSettings().IndexNo[2] = 5;
  EXPECT_EQ(Report(3), Head(3, 5, 1) + SJ(u8"指数の設定が正しく読み込めませんでした★") + "\r\n\r\n\r\n\r\n" +
                           SJ(u8"この外部指数が正常に読み込めない場合には、★の箇所に関する部分をご確認下さい.") +
                           "\r\n");
}

TEST_F(ResultsExtIndexTest, EveryRunnerReadFromAnExistingFile) {
  ResultsSettings().IndexNo[0] = 1;
  // Each key is the race key plus a two-digit horse number. A line takes 10 + 1 + 2 + 2 = 15 bytes
  // with its CR LF, so three lines give the 45 bytes the report states.
  const std::string file = "0524230101,55\r\n0524230102,60\r\n0524230103,70\r\n";
  WriteIndexFile(file);
  const std::string name = FileName();
  const std::string expected =
      Head(1, 1, 1) + SJ(u8"指数名 「指数Ａ」") + "\r\n" + SJ(u8"各設定　[20010]") + "\r\n\r\n" +
      Date6ToJpText("240608") + " " + RaceKeyText("05242301", 4) + SJ(u8"からのアクセスチェック") + "\r\n\r\n" +
      SJ(u8"　ファイル指定　　：「%FD/EXT/idx.txt」") + "\r\n" + SJ(u8"　アクセスファイル：「") + name + SJ(u8"」") +
      "\r\n\r\n" + SJ(u8"　フォルダ「") + FolderPart(name) + SJ(u8"」は存在します.") + "\r\n\r\n" +
      SJ(u8"　ファイル「") + name + SJ(u8" (サイズ:45byte)」は存在します.") + "\r\n\r\n" +
      SJ(u8"　[ 1] ゼルク１") + std::string(12, ' ') + "     55\r\n" + SJ(u8"　[ 2] ゼルク２") +
      std::string(12, ' ') + "     60\r\n" + SJ(u8"　[ 3] ゼルク３") + std::string(12, ' ') + "     70\r\n" + "\r\n" +
      SJ(u8"　以上、全馬の指数が正常に読み込めています．読み込み処理に異常はありません．") + "\r\n\r\n" +
      SJ(u8"成績画面内に指数が表示されない場合には、メニューの設定や項目指定や他のタブもご確認下さい.") + "\r\n" +
      SJ(u8"成績画面用の指数[1]～[4]は、正常に読み込めていれば、上りタブの右端の項目としても表示されます.") + "\r\n";
  EXPECT_EQ(Report(1), expected);
  EXPECT_EQ(title_, SJ(u8"出馬表用指数:指数Ａ"));

  // The runner values the grid reads, with the index's title and format.
  int found = 0;
  ResultExtIndexInfo info;
  // The arguments after the race are the horse number and the index position, so this reads horse
  // 2's value from index 1.
  EXPECT_EQ(GetRunnerExtIndex(screen_.sd(), 2, 1, &found, &info), 60);
  EXPECT_GT(found, 0);
  EXPECT_EQ(info.title, SJ(u8"指数Ａ"));
  EXPECT_EQ(GetRunnerExtIndex(screen_.sd(), 4, 1, &found, &info), -999999);  // no such runner
  // With the column's flag off, horse 2 gives the missing value, a count of 0 and an empty title,
  // although the file still holds its 60.
  ResultsSettings().WindowFlag.SetOn(results_flag::kExtIndexColumns + 1, false);
  EXPECT_EQ(GetRunnerExtIndex(screen_.sd(), 2, 1, &found, &info), -999999);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(info.title, "");
}

// The 上り tab sorts by an index's rank: the definition ranks larger
// values first (70 and 60 above 55); a horse missing from the file ranks
// last.
TEST_F(ResultsExtIndexTest, TheUpperTabSortsByTheIndexRank) {
  ResultsSettings().IndexNo[0] = 1;
  // Items 23 and 183 read index 1 while 127 and 185 read index 3; both positions name the same
  // definition, so all four must sort alike.
  ResultsSettings().IndexNo[2] = 1;
  WriteIndexFile("0524230101,55\r\n0524230102,70\r\n0524230103,60\r\n");
  for (const int item : {23, 183, 127, 185}) {
    EXPECT_EQ(SortRunnersByItem(screen_.sd(), item), (std::vector<int>{2, 3, 1})) << item;
  }
  // Horse 2, the leader before, is now absent: 60 and 55 put horses 3 and 1 first and horse 2 goes
  // last.
  WriteIndexFile("0524230101,55\r\n0524230103,60\r\n");
  Marks().ExtIndexSlots[kResultExtSlot] = ExtIndexSlot{};  // read the file again
  EXPECT_EQ(SortRunnersByItem(screen_.sd(), 23), (std::vector<int>{3, 1, 2}));
}

TEST_F(ResultsExtIndexTest, SomeRunnersMissingAndTheAdviceForALargeFile) {
  ResultsSettings().IndexNo[1] = 1;
  const std::string advice = SJ(u8"【アドバイス】");
  // Two runners in the file, the rest padded up to the size.
  for (const size_t size : {size_t{102400}, size_t{102401}}) {
    std::string file = "0524230101,55\r\n0524230102,60\r\n";
    // The two runner lines take 30 bytes, so for 102400 this adds 102368 filler characters and a
    // CR LF. The filler is a line of its own that matches no runner, which leaves horse 3 without
    // a value.
    file += std::string(size - file.size() - 2, 'x') + "\r\n";
    WriteIndexFile(file);
    const std::string report = Report(2);
    EXPECT_NE(report.find(SJ(u8"　3 頭中 2 頭の指数が読み込めました★")), std::string::npos) << report;
    EXPECT_NE(report.find(SJ(u8"　[ 3] ゼルク３") + std::string(12, ' ') + SJ(u8" (指数無:-999999)★")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\r\n\r\n\r\n\r\n" + SJ(u8"この外部指数が正常に読み込めない場合には")), std::string::npos);
    // The advice starts just above 102400 bytes; a file of exactly that size does not get it.
    EXPECT_EQ(report.find(advice) != std::string::npos, size == 102401) << size;
    if (size == 102401) {
      EXPECT_EQ(report.substr(report.size() - SJ(u8" 全体的な処理速度も速くなります.\r\n").size()),
                SJ(u8" 全体的な処理速度も速くなります.\r\n"));
    }
  }
}

TEST_F(ResultsExtIndexTest, NoRunnerReadCountsTheLinesOfTheRace) {
  // Per-race CSV lines of the race key without values: every runner is short.
  Marks().ExtIndexList = {SJ(u8"指数Ｂ,%FD/EXT/idx.txt,0,0,1,0,0")};
  ResultsSettings().IndexNo[3] = 1;
  // The key after two characters counts as a line of this race, so the report finds one line even
  // though it holds no values.
  WriteIndexFile("RX05242301\r\n");
  const std::string report = Report(4);
  EXPECT_NE(report.find(SJ(u8"　ファイルは存在しますが、全馬の指数が読み込めません★\r\n")), std::string::npos) << report;
  EXPECT_NE(report.find(SJ(u8"]内に、当該レースの指定されたレースID[05242301]が1件見つかりました★\r\n")),
            std::string::npos)
      << report;
  // The race under its race id while the definition wants the race key.
  WriteIndexFile("2024060805020301,1,2,3\r\n");
  // The 16-digit id neither starts with 05242301 nor has it after two characters, so the count is
  // zero. The rewritten file is seen here without clearing the slot first.
  EXPECT_NE(Report(4).find(SJ(u8"]内に、当該レースの指定されたレースID[05242301]が全く見つかりませんでした★")),
            std::string::npos);
}

TEST_F(ResultsExtIndexTest, AMissingFileIsMarked) {
  ResultsSettings().IndexNo[0] = 1;
  const std::string report = Report(1);
  EXPECT_NE(report.find(SJ(u8"　ファイル「") + FileName() + SJ(u8"」は存在しません★\r\n")), std::string::npos)
      << report;
  // SetUp creates only the EXT folder, so the report stops at the missing file and lists no
  // runners.
  EXPECT_EQ(report.find(SJ(u8"　[ 1]")), std::string::npos);
}

}  // namespace
}  // namespace zelq
