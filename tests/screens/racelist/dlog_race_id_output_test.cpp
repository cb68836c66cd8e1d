// The race list's race-id outputs over the three-day fixture store
// (dlog_sum_fixture.h), written by hand from the stored races: the rows in the
// range are 2024-03-01 中山 R2 horses 7 and 8 (jump 3000, "06242102") and
// R1 horses 1 and 3 (dirt 1200, "06242101"; the list keeps a race's
// runners in confirmed order, and horse 3 was placed second). The names
// are the short form "ゼルク特・未" (8 bytes and the maiden mark); no jockey
// is registered, so the short names read "--------". The horses of 中山 R2 ran
// again in 2024-06-01 東京 R2 ("05243102"), those of 中山 R1 in 大井 R1
// ("30241101", a local race).
#include "screens/racelist/output/dlog_race_id_output.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/text_files.h"
#include "screens/racelist/output/dlog_race_id_commands.h"
#include "support/fake_common_dialogs.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/output/dlog_list_output.h"
#include "screens/racelist/output/dlog_run_race_ids.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "dlog_sum_fixture.h"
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

TEST_F(RaceIdStoreTest, PreviousRunIdsTakeOnlyRowsWithALoadedRun) {
  // 東京 R2 horses 13 and 14 have no earlier run; 東京 R1 horses 1 and 2 ran
  // in 2024-02-24 東京 R1 ("05241101").
  std::vector<OS_UD> zen;
  int mode = 0;
  StorePrevRunSource prev;
  FillRunSlots(rows_, 0, prev);
  ReadPrevRuns(rows_, 0, zen, mode, prev, {});
  ASSERT_EQ(mode, 1);
  ASSERT_EQ(zen.size(), rows_.size());
  view_.zenRows = &zen;
  view_.zenMode = mode;
  view_.first = 12;
  view_.last = 15;
  ASSERT_EQ(RunRunnerKey(rows_[12]), "0524310213");
  ASSERT_EQ(RunRunnerKey(rows_[15]), "0524310102");
  options_.addOn = 1;
  EXPECT_EQ(Ids(2), Lines({"0524110101", "0524110102"}));
  options_.useNewId = true;
  EXPECT_EQ(Ids(3), Lines({"2024022405010101", "2024022405010101"}));
  options_.useNewId = false;
  options_.addOn = 0;
  EXPECT_EQ(Ids(2), SJ(u8"0524110101 東京 ゼルク特・未   芝1600良 １着 タリー１　　　　　 牡 4 --------\r\n"
                       u8"0524110102 東京 ゼルク特・未   芝1600良 ２着 タリー２　　　　　 牡 4 --------\r\n"));
  EXPECT_EQ(Ids(3), SJ(u8"05241101 240224 東京 ゼルク特・未   芝1600良  8頭     \r\n"
                       u8"05241101 240224 東京 ゼルク特・未   芝1600良  8頭     \r\n"));
}

TEST_F(RaceIdStoreTest, ArrivalPositionsWhenTheListShowsThem) {
  options_.addOn = 0;
  view_.dispKakutei = false;
  const std::string lines = Ids(0);
  // 中山 R1: horse 1 passed the post second, horse 3 third.
  EXPECT_NE(lines.find(SJ(u8"0624210101 中山 ゼルク特・未   ダ1200良 ２着 タリー１")), std::string::npos);
  EXPECT_NE(lines.find(SJ(u8"0624210103 中山 ゼルク特・未   ダ1200良 ３着 タリー３")), std::string::npos);
}

TEST_F(RaceIdStoreTest, RunIdsOfTheStoredHistories) {
  struct Case {
    int direction, n, mode;
    bool own, exRace, umaCode, newId, noUmaban;
    std::string expected;
  };
  const Case kCases[] = {
      // Next runs: 中山 R2's horses ran 東京 R2, 中山 R1's the local 大井 R1.
      {1, 2, 0, true, false, true, false, false,
       Lines({"2020100007,0624210207,0524310207", "2020100008,0624210208,0524310208", "2020102001,0624210101",
              "2020102003,0624210103"})},
      {1, 2, 1, true, false, true, false, false,
       Lines({"2020100007,0624210207", "2020100007,0524310207", "2020100008,0624210208", "2020100008,0524310208",
              "2020102001,0624210101", "2020102003,0624210103"})},
      {1, 2, 2, true, false, true, false, false,
       Lines({"2020100007,0,0624210207", "2020100007,1,0524310207", "2020100008,0,0624210208",
              "2020100008,1,0524310208", "2020102001,0,0624210101", "2020102003,0,0624210103"})},
      {1, 5, 0, false, true, false, true, true,
       Lines({"2024060105030102", "2024060105030102", "2024060130010101", "2024060130010101"})},
      {1, 5, 1, false, true, false, false, false,
       Lines({"0524310207", "0524310208", "3024110101", "3024110103"})},
      // No earlier runs: the own run alone, or nothing.
      {0, 3, 2, true, false, true, false, false,
       Lines({"2020100007,0,0624210207", "2020100008,0,0624210208", "2020102001,0,0624210101",
              "2020102003,0,0624210103"})},
      {0, 3, 0, false, true, true, false, false, ""},
  };
  for (const Case& c : kCases) {
    options_ = {};
    options_.someIdMode = c.mode;
    options_.outThisId = c.own;
    options_.outExRace = c.exRace;
    options_.addUmaCode = c.umaCode;
    options_.useNewId2 = c.newId;
    options_.noUmaban = c.noUmaban;
    EXPECT_EQ(Runs(c.direction, c.n), c.expected) << c.direction << " " << c.mode;
  }
}

// The record modes read the stored race and runner records of each run.
TEST_F(RaceIdStoreTest, RecordModesReadTheStoredRecords) {
  view_.first = view_.last = 40;  // 中山 R2 horse 7; next run 東京 R2
  options_.outThisId = true;
  options_.someIdMode = 4;
  auto stored = [](const std::string& id, int selector) {
    return std::string(TrimBlanks(Vlm().GetRaceData(id, "20100007", selector)));
  };
  const std::string se1 = stored("202403010602010207", 7), se2 = stored("202406010503010207", 7);
  ASSERT_EQ(se1.substr(0, 2), "SE");
  ASSERT_EQ(se2.substr(0, 2), "SE");
  ASSERT_NE(se1, se2);
  EXPECT_EQ(Runs(1, 1), stored("202403010602010207", 0) + se1 + "\r\n" + stored("202406010503010207", 0) + se2 + "\r\n");
  options_.someIdMode = 5;
  EXPECT_EQ(Runs(1, 1), "0," + se1 + "\r\n1," + se2 + "\r\n");
}

TEST_F(RaceIdStoreTest, PreviousRunIdsCountFromTheFirstPositionOfTheWalk) {
  // 東京 R2 horse 7 and 大井 R1 horse 1 of 2024-06-01.
  std::vector<OS_UD> rows;
  for (const char* key : {"0524310207", "3024110101"}) {
    for (const OS_UD& r : rows_) {
      if (RunRunnerKey(r) == key) rows.push_back(r);
    }
  }
  ASSERT_EQ(rows.size(), 2u);
  view_.rows = &rows;
  view_.first = 0;
  view_.last = 1;
  options_.outThisId = true;
  options_.addUmaCode = true;
  options_.someIdMode = 0;
  EXPECT_EQ(Runs(0, 2), Lines({"2020100007,0524310207,0624210207", "2020102001,0624210101"}));
  options_.someIdMode = 2;
  // The own local run is skipped; the run before it is still number 1.
  EXPECT_EQ(Runs(0, 2), Lines({"2020100007,0,0524310207", "2020100007,1,0624210207", "2020102001,1,0624210101"}));
  options_.someIdMode = 0;
  options_.outExRace = true;
  EXPECT_EQ(Runs(0, 2), Lines({"2020100007,0524310207,0624210207", "2020102001,3024110101,0624210101"}));
}

TEST_F(RaceIdStoreTest, CommentExports) {
  ASSERT_TRUE(SetYosKekComment("0624210208", SJ(u8"よく走る"), 0, false));
  ASSERT_TRUE(SetYosKekComment("0624210101", SJ(u8"次は勝つ"), 1, false));
  ASSERT_TRUE(SetRaceComment("06242101", SJ(u8"重馬場巧者"), false));
  ASSERT_TRUE(SetKolComment("0624210207", "0301", SJ(u8"仕上がり良好"), 0, false));
  ASSERT_TRUE(SetKolComment("0624210103", "0301", SJ(u8"距離延長で"), 1, false));
  ASSERT_TRUE(SetRaceMark("06242102", SJ(u8"◎印  "), 2, false));
  const std::string r2 = SJ(u8"2024年2回中山1日目 2R,");
  const std::string r1 = SJ(u8"2024年2回中山1日目 1R,");
  const std::string runner2 = r2 + SJ(u8"ゼルク特・未,");
  const std::string runner1 = r1 + SJ(u8"ゼルク特・未,");
  struct Case {
    int code;
    std::string expected;
  };
  const Case kCases[] = {
      {33, runner2 + SJ(u8"タリー８,0624210208,よく走る\r\n")},
      {35, runner1 + SJ(u8"タリー１,0624210101,次は勝つ\r\n")},
      {31, r1 + SJ(u8"06242101,重馬場巧者\r\n")},
      {37, runner2 + SJ(u8"タリー７,0624210207,仕上がり良好\r\n")},
      {39, runner1 + SJ(u8"タリー３,0624210103,距離延長で\r\n")},
      {81, ""},
      {82, r2 + SJ(u8"06242102,◎印  \r\n")},
      {83, ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(Export(c.code), c.expected) << c.code;

  // Rows without text with the option: the last field empty; race-level
  // exports one line per race of consecutive rows; long ids with theirs.
  options_.outNoComm = true;
  EXPECT_EQ(Export(33), runner2 + SJ(u8"タリー７,0624210207,\r\n") + runner2 + SJ(u8"タリー８,0624210208,よく走る\r\n") +
                            runner1 + SJ(u8"タリー１,0624210101,\r\n") + runner1 + SJ(u8"タリー３,0624210103,\r\n"));
  EXPECT_EQ(Export(31), r2 + "06242102,\r\n" + r1 + SJ(u8"06242101,重馬場巧者\r\n"));
  options_.useNewId3 = true;
  EXPECT_EQ(Export(82), r2 + SJ(u8"2024030106020102,◎印  \r\n") + r1 + "2024030106020101,\r\n");
}

TEST_F(RaceIdStoreTest, ClipboardRaceIds) {
  rows_[41].OSRowFlag |= kRowFlagMarked;
  rows_[43].OSRowFlag |= kRowFlagMarked;
  EXPECT_EQ(RaceIdClipboardText(view_, options_, 0), Lines({"0624210207", "0624210208", "0624210101", "0624210103"}));
  EXPECT_EQ(RaceIdClipboardText(view_, options_, 1), Lines({"06242102", "06242102", "06242101", "06242101"}));
  EXPECT_EQ(RaceIdClipboardText(view_, options_, 10), Lines({"0624210208", "0624210103"}));
  options_.copyNewId = true;
  EXPECT_EQ(RaceIdClipboardText(view_, options_, 11), Lines({"2024030106020102", "2024030106020101"}));
  rows_[41].OSRowFlag = 0;
  rows_[43].OSRowFlag = 0;
  EXPECT_EQ(RaceIdClipboardText(view_, options_, 10), "");
}

// The commands: what they ask, what they say, and what an answer ends.
TEST_F(RaceIdStoreTest, CommandsAskThenWriteOrSay) {
  test::FakeCommonDialogs dialogs;
  int files = 0;
  std::string path;
  dialogs.onFile = [&](const FileChooserRequest&) {
    path = (env_.dir().path() / ("out" + std::to_string(++files) + ".txt")).string();
    return path;
  };
  auto written = [&] {
    std::string text;
    EXPECT_TRUE(LoadTextFile(path, &text)) << path;
    return text;
  };
  const std::vector<std::string>& said = env_.messenger().texts();
  // Previous-run codes without previous runs: the message and no dialog.
  for (int code : {2, 3}) {
    pmRaceIDOutXClick(view_, options_, code);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), SJ(u8"前走成績を読み込んで下さい (Shift+F11)"));
  }
  EXPECT_EQ(files, 0);
  options_.addOn = 1;
  // Code 6: a number outside 1-12, or a cancelled query, leaves the file empty.
  struct Case {
    const char* answer;
    bool ok;
    std::string expected;
  };
  const Case kCases[] = {{"13", true, ""}, {"0", true, ""}, {"x", true, ""}, {"3", false, ""},
                         {" 3 ", true, Lines({"06242103", "06242103", "06242103", "06242103"})}};
  for (const Case& c : kCases) {
    dialogs.onText = [&c](std::string* t) {
      *t = c.answer;
      return c.ok;
    };
    pmRaceIDOutXClick(view_, options_, 6);
    EXPECT_EQ(written(), c.expected) << c.answer;
    EXPECT_EQ(dialogs.captions.back(), SJ(u8"レース番号指定"));
  }
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"レースID出力ファイルの指定"));
  // n-run ids: the number first, then the file titled by it.
  dialogs.onText = [](std::string* t) {
    *t = "2";
    return true;
  };
  options_.someIdMode = 1;
  StoreRunIdSource store;
  pmOutSumRaceIDClick(view_, options_, 1, store);
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"後n走指定"));
  EXPECT_EQ(dialogs.prompts.back(), SJ(u8"出力する後走数を指定して下さい"));
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"後2走(最大)のレースID出力ファイルの指定"));
  EXPECT_EQ(written(), Lines({"0524310207", "0524310208"}));
  dialogs.onText = [](std::string* t) {
    *t = "0";
    return true;
  };
  const int before = files;
  pmOutSumRaceIDClick(view_, options_, 0, store);
  EXPECT_EQ(files, before);  // n below 1 ends before the file
  // The clipboard: no id says so and keeps the clipboard.
  CopyToClipboard("kept");
  mmCopyRaceIDClick(view_, options_, 10);
  EXPECT_EQ(said.back(), SJ(u8"有効なレースIDがありません"));
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip, "kept");
  mmCopyRaceIDClick(view_, options_, 0);
  ClipboardText(&clip);
  EXPECT_EQ(clip, Lines({"0624210207", "0624210208", "0624210101", "0624210103"}));
}

// An export through its command: the CSV chooser, the progress over the list
// and the hourglass, both gone again at the end.
TEST_F(RaceIdStoreTest, AnExportCommandWritesUnderProgressAndHourglass) {
  ASSERT_TRUE(SetRaceComment("06242102", SJ(u8"逃げ有利"), false));
  test::FakeCommonDialogs dialogs;
  const std::string path = (env_.dir().path() / "export.csv").string();
  dialogs.onFile = [&](const FileChooserRequest&) { return path; };
  std::vector<bool> busy;
  OutputCommentExport(view_, options_, 31, [&busy](bool on) { busy.push_back(on); });
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"レース一覧・CSV形式出力ファイルの指定"));
  std::string text;
  ASSERT_TRUE(LoadTextFile(path, &text));
  EXPECT_EQ(text, SJ(u8"2024年2回中山1日目 2R,06242102,逃げ有利\r\n"));
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_EQ(env_.progress().total(), 60);
  EXPECT_EQ(env_.progress().position(), 43);
  EXPECT_FALSE(env_.progress().shown());
  // A cancelled chooser: no file, no hourglass.
  dialogs.onFile = [](const FileChooserRequest&) { return std::string(); };
  busy.clear();
  OutputCommentExport(view_, options_, 33, [&busy](bool on) { busy.push_back(on); });
  EXPECT_TRUE(busy.empty());
}

// The list shown newest last with a partial period: every writer covers the
// same races, in the order the grid shows them.
TEST_F(RaceIdStoreTest, NewestLastCoversTheSameRows) {
  ASSERT_TRUE(SetRaceComment("06242102", SJ(u8"逃げ有利"), false));
  view_.dateAscending = true;
  options_.addOn = 1;
  EXPECT_EQ(Ids(0), Lines({"0624210103", "0624210101", "0624210208", "0624210207"}));
  EXPECT_EQ(RaceIdClipboardText(view_, options_, 1), Lines({"06242101", "06242101", "06242102", "06242102"}));
  options_.outNoComm = true;
  EXPECT_EQ(Export(31), SJ(u8"2024年2回中山1日目 1R,06242101,\r\n2024年2回中山1日目 2R,06242102,逃げ有利\r\n"));
  options_.outThisId = true;
  options_.someIdMode = 1;
  EXPECT_EQ(Runs(0, 1), Lines({"0624210103", "0624210101", "0624210208", "0624210207"}));
  view_.inRange = false;  // SetSumRange false: nothing
  EXPECT_EQ(Ids(0), "");
  EXPECT_EQ(Runs(0, 1), "");
}

TEST(TotalsClipboardText, CaptionsInTheCopysOrder) {
  test::TestVlm env;
  const std::array<std::string, 7> lines = {"a", "b", "c", "d", "e", "f", "g"};
  EXPECT_EQ(TotalsClipboardText(lines),
            SJ(u8"　　　　 １着- ２着- ３着- ４着- ５着- 着外/ 合計(  勝率/連対率/複勝率) 単回収値/複回収値\r\n"
               u8"全成績　a\r\n　芝　　b\r\nダート　c\r\n特　別　d\r\n牝　馬　f\r\n１人気　e\r\nマル外　g\r\n"));
}

// Histories given by hand, for the runs the fixture store has not.
class FakeHistories : public RunIdSource {
 public:
  std::map<std::string, std::vector<std::string>> ids;
  void LoadUmaRaceIndex(std::string_view key, std::vector<std::string>& out) override { out = ids[std::string(key)]; }
  std::string GetRaceData(std::string_view id, std::string_view, int selector) override {
    if (selector == 0) return "RA" + std::string(id.substr(0, 16)) + "  ";
    return "SE" + std::string(id) + "/" + std::to_string(selector) + " \r\n";
  }
};

class RunIdCaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int pos : {7, 8}) Vlm().TextOut.EnvFlag.SetOn(pos, false);
    OS_UD row = PrevRunEntryFromId("202406010503010204");
    row.OSUma.UXCode = "19000004";
    rows_ = {row};
    view_.rows = &rows_;
    view_.inRange = true;
    view_.first = view_.last = 0;
  }
  std::string Runs(int direction, int n) {
    StringListSink sink;
    EXPECT_TRUE(WriteRunRaceIds(view_, options_, direction, n, source_, sink));
    return sink.bytes;
  }
  test::TestVlm env_;
  std::vector<OS_UD> rows_;
  RaceIdListView view_;
  RaceIdOptions options_;
  FakeHistories source_;
};

TEST_F(RunIdCaseTest, OverseasRunsAreSkippedAndTheOthersKeepTheirDistance) {
  const std::string own = "202406010503010204";
  // The run just before the listed one was overseas.
  source_.ids["19000004"] = {"202301150601010101", "202302150601010102", "20240101A100000105", own};
  options_.someIdMode = 2;
  EXPECT_EQ(Runs(0, 3), Lines({"1,0623110102", "2,0623110101"}));
  // The oldest of the three was overseas.
  source_.ids["19000004"] = {"20230115A100000101", "202302150601010102", "202303150601010103", own};
  options_.someIdMode = 0;
  EXPECT_EQ(Runs(0, 3), Lines({"0623110103,0623110102"}));
  // A row whose race is not in the horse's history.
  source_.ids["19000004"] = {"202301150601010101", "202302150601010102"};
  for (int mode = 0; mode <= 6; ++mode) {
    options_.someIdMode = mode;
    EXPECT_EQ(Runs(0, 3), "") << mode;
    EXPECT_EQ(Runs(1, 3), "") << mode;
  }
}

TEST_F(RunIdCaseTest, RecordModesInBothDirections) {
  const std::string own = "202406010503010204", before = "202305010601010109", after = "202407010601010100";
  source_.ids["19000004"] = {before, own, after};
  options_.outThisId = true;
  options_.outExRace = true;
  options_.addUmaCode = true;
  const std::string u = "2019000004";
  const std::string seOwn = "SE" + own + "/4", raOwn = "RA2024060105030102";
  const std::string seBefore = "SE" + before + "/9", raBefore = "RA2023050106010101";
  // Horse number 00 reads the runner record of horse 1.
  const std::string seAfter = "SE" + after + "/1", raAfter = "RA2024070106010101";
  struct Case {
    int direction, mode;
    std::vector<std::string> lines;
  };
  const Case kCases[] = {
      {0, 3, {u + seOwn, u + seBefore}},
      {0, 4, {u + raOwn + seOwn, u + raBefore + seBefore}},
      {0, 5, {u + "00" + seOwn, u + "01" + seBefore}},
      {0, 6, {u + "00" + raOwn + seOwn, u + "01" + raBefore + seBefore}},
      {1, 3, {u + "," + seOwn, u + "," + seAfter}},
      {1, 4, {u + "," + raOwn + seOwn, u + "," + raAfter + seAfter}},
      {1, 5, {u + ",0," + seOwn, u + ",1," + seAfter}},
      {1, 6, {u + ",0," + raOwn + seOwn, u + ",1," + raAfter + seAfter}},
  };
  for (const Case& c : kCases) {
    options_.someIdMode = c.mode;
    std::string expected;
    for (const std::string& l : c.lines) expected += l + "\r\n";
    EXPECT_EQ(Runs(c.direction, 1), expected) << c.direction << " " << c.mode;
  }
}

}  // namespace
}  // namespace zelq
