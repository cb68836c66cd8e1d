// The race list's time-series odds batch outputs over the stored three-day
// fixture, with series files for two of its races:
//   東京 2024-06-01 R2 (14 runners, post 15:40): win, place and bracket
//     snapshots at 15:20, 15:30 and the final odds; quinella at 15:20, 15:30
//     and the final odds;
//   中山 2024-03-01 R1 (10 runners, post 15:40): snapshots at 15:25 and 15:35.
// PART 1 is 10 minutes before post, exact only; PART 2 the last snapshot;
// PART 3 the first; PART 4 the second. The list holds six races.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_chooser.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/racelist/dlog_jikei_list_odds.h"
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/output/dlog_jikei_list_out.h"
#include "screens/racelist/dlog_row_race_commands.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

constexpr const char* kTokyo = "2024060105030102";
constexpr const char* kNakayama = "2024030106020101";

struct HorseOdds {
  int win, low, high;
};

std::string Trimmed(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.record();
  return r.substr(0, r.size() - 2);
}

std::string WinPlace(const char* raceId, char kind, const char* happyo, int winTotal, int placeTotal, HorseOdds h1,
                     HorseOdds h2) {
  JvRecordBuilder b("O1");
  b.Header(kind, std::string(raceId).substr(0, 8)).SetRaceId(raceId).Set("HappyoTime", happyo);
  for (const auto& [i, h] : {std::pair{0, h1}, std::pair{1, h2}}) {
    b.SetAt("OddsTansyoUmaban", i, i + 1).SetAt("OddsTansyoOdds", i, h.win);
    b.SetAt("OddsFukusyoUmaban", i, i + 1).SetAt("OddsFukusyoOddsLow", i, h.low).SetAt("OddsFukusyoOddsHigh", i, h.high);
  }
  b.Set("TotalHyoTansyo", winTotal).Set("TotalHyoFukusyo", placeTotal);
  return Trimmed(b);
}

std::string Quinella(char kind, const char* happyo, int odds) {
  JvRecordBuilder b("O2");
  b.Header(kind, "20240601").SetRaceId(kTokyo).Set("HappyoTime", happyo);
  b.SetAt("OddsUmarenKumi", 0, 102).SetAt("OddsUmarenOdds", 0, odds);
  return Trimmed(b);
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class JikeiListOutTest : public test::VlmTest {
 protected:
  JikeiListOutTest() {
    rows_ = test::StoreSumFixtureRows();
    a_ = {WinPlace(kTokyo, '1', "06011520", 1000, 500, {25, 11, 15}, {40, 20, 30}),
          WinPlace(kTokyo, '1', "06011530", 2000, 900, {30, 12, 16}, {45, 21, 31}),
          WinPlace(kTokyo, '4', "06011541", 3000, 1200, {31, 13, 17}, {47, 22, 33})};
    b_ = {WinPlace(kNakayama, '1', "03011525", 700, 300, {20, 11, 14}, {90, 25, 40}),
          WinPlace(kNakayama, '1', "03011535", 800, 350, {21, 12, 15}, {88, 26, 41})};
    q_ = {Quinella('1', "06011520", 120), Quinella('1', "06011530", 110), Quinella('4', "06011541", 105)};
    EXPECT_TRUE(SaveStringsToFile(a_, JiOddsFilePath(kTokyo, 0)));
    EXPECT_TRUE(SaveStringsToFile(b_, JiOddsFilePath(kNakayama, 0)));
    EXPECT_TRUE(SaveStringsToFile(q_, JiOddsFilePath(kTokyo, 1)));
    auto& c = Vlm().OddsFile.JikeiCond;
    c[1] = "0303000000000010";  // 10 minutes before post, exact only
    c[2] = "0200000000010000";  // the last
    c[3] = "01000001";          // the first
    c[4] = "01000002";          // the second
    Vlm().OddsFile.OddsFileFlag.Set(17, '0');
    list_.rows = &rows_;
    list_.inRange = true;
    list_.first = 0;
    list_.last = static_cast<int>(rows_.size()) - 1;
    dialogs_.onFile = [this](const FileChooserRequest& r) {
      title_ = r.title;
      return file_;
    };
  }

  // One command as the window runs it, with `stopAt` the grid row whose
  // poll presses 中断 (0 never).
  JikeiOutCounts Run(int tag, int stopAt = 0) {
    JikeiListOut job(tag);
    if (!job.Prepare()) return {-1, -1};
    job.Walk(list_, [&, row = 0](const std::string&) mutable { return ++row == stopAt; });
    job.Finish();
    return job.counts();
  }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }
  std::string OutFile(const char* name) {
    file_ = PathToSjis(env_.dir() / name);
    return file_;
  }

  std::vector<OS_UD> rows_;
  JikeiListRows list_;
  std::vector<std::string> a_, b_, q_;
  test::FakeCommonDialogs dialogs_;
  std::string file_, title_;
};

TEST_F(JikeiListOutTest, ChosenSnapshotsAsCsvByteByByte) {
  ASSERT_EQ(rows_.size(), 60u);
  struct Case {
    int tag;
    int parts;
    const char* reference;
  } cases[] = {
      // Tokyo: PART 1, 2, 4 in that order. Nakayama has no snapshot at 15:30
      // exactly: its PART 2 and 4 lines, and it is not counted.
      {10, 124, "jikei_list_win_124.csv"},
      // PART 1 missing, PART 2 there: one line, not counted.
      {16, 12, "jikei_list_win_place_12.csv"},
      {11, 12, "jikei_list_place_12.csv"},
      // Quinella, 18 horses fixed: Tokyo's last and second; Nakayama has none.
      {15, 24, "jikei_list_quinella_24.csv"},
  };
  for (const Case& c : cases) {
    Vlm().OddsFile.OutCondCont = c.parts;
    const std::string file = OutFile(c.reference);
    const JikeiOutCounts n = Run(c.tag);
    EXPECT_EQ(title_, SJ(u8"指定時系列オッズCSV形式一括出力ファイル名の指定"));
    EXPECT_EQ(ReadAll(SjisToPath(file)), test::FixtureReference(c.reference)) << c.tag;
    EXPECT_EQ(n.examined, 6);
    EXPECT_EQ(n.output, 1);
    EXPECT_EQ(messages().back(), file + "\r\n\r\n" + SJ(u8"に、検索済み 6 レース中 1 レース出力しました")) << c.tag;
  }
  EXPECT_EQ(Vlm().JikeiCondNo, 0);  // the odds screens' condition stays

  // The heading line first when the settings ask; an existing file takes the
  // lines after its own ("追加" is the default answer).
  Vlm().OddsFile.OddsFileFlag.Set(17, '1');
  Vlm().OddsFile.OutCondCont = 2;
  const std::string file = OutFile("heading.csv");
  ASSERT_TRUE(SaveTextFile(file, "old"));
  env_.messenger().Script(Answer::kAppend);
  Run(10);
  const std::vector<std::string> reference = SplitTextLines(test::FixtureReference("jikei_list_win_124.csv"));
  std::string heading = SJ(u8"レースID,区分,月日時分,頭数,単勝票数");
  for (int h = 1; h <= 18; ++h) heading += "," + std::string(h < 10 ? " " : "") + std::to_string(h) + SJ(u8"番");
  EXPECT_EQ(ReadAll(SjisToPath(file)),
            "old\r\n" + heading + "\r\n" + reference[1] + "\r\n" + reference[3] + "\r\n");
}

TEST_F(JikeiListOutTest, ChosenSnapshotsAsDataServiceRecords) {
  const std::string crlf = "\r\n";
  struct Case {
    int tag;
    int parts;
    std::string name, expected;
    int output;
  } cases[] = {
      {50, 124, SJ(u8"単複枠連"), a_[1] + crlf + a_[2] + crlf + a_[1] + crlf + b_[1] + crlf + b_[1] + crlf, 1},
      {50, 34, SJ(u8"単複枠連"), a_[0] + crlf + a_[1] + crlf + b_[0] + crlf + b_[1] + crlf, 2},
      {55, 24, SJ(u8"馬連"), q_[2] + crlf + q_[1] + crlf, 1},
  };
  for (const Case& c : cases) {
    Vlm().OddsFile.OutCondCont = c.parts;
    const std::string file = OutFile(("jv" + std::to_string(c.tag) + "_" + std::to_string(c.parts)).c_str());
    const JikeiOutCounts n = Run(c.tag);
    EXPECT_EQ(title_, SJ(u8"JV-Dataオッズ仕様・") + c.name + SJ(u8"・指定時系列オッズ一括出力ファイル名の指定"));
    EXPECT_EQ(ReadAll(SjisToPath(file)), c.expected) << c.tag << " " << c.parts;
    EXPECT_EQ(n.output, c.output) << c.tag << " " << c.parts;
    EXPECT_EQ(n.examined, 6);
  }
}

TEST_F(JikeiListOutTest, RealTimeFilesFromTheFirstPart) {
  struct Case {
    int tag;
    int parts;
    std::string tokyoWin, tokyoQuinella, nakayamaWin;
    int output;
  } cases[] = {
      // Tokyo gets both files; Nakayama, without a quinella series, one; both count.
      {77, 2, a_[2], q_[2], b_[1], 2},
      // Combination 34 uses PART 3 alone: the first snapshots.
      {70, 34, a_[0], "", b_[0], 2},
      {75, 34, "", q_[0], "", 1},
  };
  for (const Case& c : cases) {
    for (const char* id : {kTokyo, kNakayama}) {
      for (int kind : {1, 2}) std::filesystem::remove(SjisToPath(RtOddsFilePath(id, kind)));
    }
    Vlm().OddsFile.OutCondCont = c.parts;
    env_.messenger().Script(Answer::kYes);
    const JikeiOutCounts n = Run(c.tag);
    const std::string question = messages()[messages().size() - 2];
    EXPECT_EQ(question.substr(0, question.find(" : ")),
              SJ(u8"指定された条件[ PART ") + std::to_string(c.parts / (c.parts >= 10 ? 10 : 1)));
    for (const auto& [id, kind, expected] : {std::tuple{kTokyo, 1, c.tokyoWin}, std::tuple{kTokyo, 2, c.tokyoQuinella},
                                             std::tuple{kNakayama, 1, c.nakayamaWin}}) {
      std::string text;
      EXPECT_EQ(LoadTextFile(RtOddsFilePath(id, kind), &text), !expected.empty()) << c.tag << id << kind;
      if (!expected.empty()) {
        EXPECT_EQ(text, expected + "\r\n") << c.tag << id << kind;
      }
    }
    EXPECT_FALSE(std::filesystem::exists(SjisToPath(RtOddsFilePath(kNakayama, 2))));
    EXPECT_EQ(n.output, c.output) << c.tag;
    EXPECT_EQ(messages().back(), SJ(u8"検索済み 6 レース中 ") + std::to_string(c.output) + SJ(u8" レース出力しました"));
  }

  // A file that cannot be saved (a folder stands in its place) ends the
  // command with its message and no closing message.
  const std::string blocked = RtOddsFilePath(kTokyo, 1);
  std::filesystem::remove(SjisToPath(blocked));
  std::filesystem::create_directories(SjisToPath(blocked));
  env_.messenger().Script(Answer::kYes);
  EXPECT_EQ(Run(70).examined, 0);
  EXPECT_EQ(messages().back(), SJ(u8"ファイル[") + blocked + SJ(u8"]の保存ができません"));
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(RtOddsFilePath(kNakayama, 1))));
  std::filesystem::remove(SjisToPath(blocked));

  // No to the question: nothing is made and nothing more is said.
  std::filesystem::remove(SjisToPath(RtOddsFilePath(kTokyo, 1)));
  env_.messenger().Script(Answer::kNo);
  const size_t before = messages().size();
  EXPECT_EQ(Run(70).examined, -1);
  EXPECT_EQ(messages().size(), before + 1);
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(RtOddsFilePath(kTokyo, 1))));
}

TEST_F(JikeiListOutTest, FullSeriesFolder) {
  Vlm().JikeiretsuOutputDir = "  ";
  size_t before = messages().size();
  EXPECT_EQ(Run(0).examined, -1);
  ASSERT_EQ(messages().size(), before + 1);
  EXPECT_EQ(messages().back(), SJ(u8"時系列オッズ出力用のフォルダが指定されていません.環境設定で指定して下さい"));

  // A missing folder: No ends without a further word.
  const std::filesystem::path folder = env_.dir() / "series" / "deep";
  Vlm().JikeiretsuOutputDir = PathToSjis(folder);
  env_.messenger().Script(Answer::kNo);
  before = messages().size();
  EXPECT_EQ(Run(0).examined, -1);
  ASSERT_EQ(messages().size(), before + 1);
  EXPECT_EQ(messages().back(), SJ(u8"指定された時系列オッズCSV形式出力用のフォルダ[") + PathToSjis(folder) + "]\r\n" +
                                   SJ(u8"が存在しません.    新しく作成しますか？"));
  EXPECT_FALSE(std::filesystem::exists(folder));

  // Yes makes it with its parents; every race with a series gets its file.
  env_.messenger().Script(Answer::kYes);
  const JikeiOutCounts n = Run(0);
  EXPECT_EQ(n.examined, 6);
  EXPECT_EQ(n.output, 2);
  EXPECT_TRUE(std::filesystem::exists(folder / "JT05243102.CSV"));
  EXPECT_TRUE(std::filesystem::exists(folder / "JT06242101.CSV"));
  EXPECT_EQ(messages().back(), SJ(u8"検索済み 6 レース中 2 レース出力しました"));
}

TEST_F(JikeiListOutTest, RangeAndStop) {
  Vlm().OddsFile.OutCondCont = 2;
  // The range ends before the Nakayama races: three races, Tokyo written.
  list_.last = 33;
  OutFile("range.csv");
  JikeiOutCounts n = Run(10);
  EXPECT_EQ(n.examined, 3);
  EXPECT_EQ(n.output, 1);
  // 中断 before the second race's first row: the first race is written.
  list_.last = static_cast<int>(rows_.size()) - 1;
  OutFile("stopped.csv");
  n = Run(10, 15);
  EXPECT_EQ(n.examined, 1);
  EXPECT_EQ(n.output, 1);
  EXPECT_EQ(ReadAll(SjisToPath(file_)), SplitTextLines(test::FixtureReference("jikei_list_win_124.csv"))[1] + "\r\n");
  EXPECT_EQ(messages().back(), file_ + "\r\n\r\n" + SJ(u8"に、検索済み 1 レース中 1 レース出力しました"));
}

TEST_F(JikeiListOutTest, RaceOfTheCurrentRow) {
  ListGridData data;
  data.rows = &rows_;
  ListRowRace race;
  ASSERT_TRUE(ListRowCentralRace(data, 1, &race));
  EXPECT_EQ(race.raceId, kTokyo);
  EXPECT_EQ(race.distance, 2000);
  EXPECT_EQ(race.trackCode, 11);
  // Shown oldest first, grid row 1 is the last row: Tokyo 2024-02-24 R1.
  data.dateAscending = true;
  ASSERT_TRUE(ListRowCentralRace(data, 1, &race));
  EXPECT_EQ(race.raceId, "2024022405010101");
  data.dateAscending = false;

  size_t local = 0;
  while (local < rows_.size() && rows_[local].OSJyoCD.str() != "30") ++local;
  ASSERT_LT(local, rows_.size());
  std::vector<OS_UD> missing = {rows_[0]};
  missing[0].OSStatus = kRunRaceMissing;
  std::vector<OS_UD> overseas = {rows_[0]};
  overseas[0].OSJyoCD = "A4";
  struct Case {
    const char* what;
    std::vector<OS_UD>* rows;
    int gridRow;
  } cases[] = {
      {"no current row", &rows_, 0},
      {"beyond the list", &rows_, static_cast<int>(rows_.size()) + 1},
      {"local race", &rows_, static_cast<int>(local) + 1},
      {"race data missing", &missing, 1},
      {"overseas race", &overseas, 1},
  };
  for (const Case& c : cases) {
    data.rows = c.rows;
    EXPECT_FALSE(ListRowCentralRace(data, c.gridRow, &race)) << c.what;
    const size_t before = messages().size();
    EXPECT_FALSE(PlayListRowVideo(data, c.gridRow, false)) << c.what;
    EXPECT_FALSE(PlayListRowVideo(data, c.gridRow, true)) << c.what;
    EXPECT_FALSE(AddListRowCourseToGroup(data, c.gridRow)) << c.what;
    EXPECT_EQ(messages().size(), before) << c.what;
  }
}

}  // namespace
}  // namespace zelq
