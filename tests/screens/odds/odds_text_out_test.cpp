// The odds window's text and CSV outputs of a three-runner race, compared
// byte for byte with hand-written files, and the menu entry around them:
// the file dialog, the clipboard copy and the refusal of a bet type that is
// not loaded.
#include "screens/odds/odds_text_out.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/odds_csv.h"
#include "odds_cell_races.h"
#include "odds_fixture.h"
#include "screens/odds/odds_views.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string OutFixture(const std::string& name) {
  return test::ReadAll(std::string(ZELQ_ODDS_FIXTURES) + "/out_" + name);
}

class OddsTextOutTest : public test::VlmTest {
 protected:
  // The race with a few horse facts: horse 1 foreign-bred, blinkered, the
  // mark ◎ of set 1, ZI 62 with "*"; jockeys of horses 1 and 2.
  OddsTextOutTest() {
    OddsScreen& s = w_.screen;
    test::ShowRaceOnScreen(s, test::ThreeRunnerRace(), test::kThreeRunnerRaceKey);
    s.RaceMonthDay = "0106";
    TOddsUma& u = s.UmaList[0];
    u.BameiMark = '$';
    u.Blinker = 1;
    u.Marks[1] = SJ(u8"◎");
    u.ZiMark = '*';
    u.ZiValue = 62;
    u.Kisyu = SJ(u8"騎手A");
    s.UmaList[1].Kisyu = SJ(u8"騎手B");
    SetTab(false);
  }
  static void SetTab(bool on) { Vlm().OddsFile.OddsFileFlag.SetOn(odds_out_flag::kCsvForExcel, on); }
  std::string Path(const char* name) const { return PathToSjis(env_.dir() / name); }
  // Layout `tag` written to a new file; the file's bytes.
  std::string Written(int tag, bool* wrote = nullptr) {
    const std::string name = "out" + std::to_string(++written_) + ".txt";
    OutputTextFile file;
    EXPECT_TRUE(OpenOutputTextFile(Path(name.c_str()), &file, 1));
    const bool r = WriteOddsOutput(w_.screen, tag, file);
    if (wrote != nullptr) *wrote = r;
    EXPECT_TRUE(file.Close());
    return test::ReadAll(env_.dir() / name);
  }

  test::RecordingOddsView w_;
  int written_ = 0;
};

TEST_F(OddsTextOutTest, EveryLayoutEqualsItsFile) {
  struct Case {
    int tag;
    const char* fixture;
  };
  const Case cases[] = {
      {kOutTanText, "tan.txt"},           {kOutWakurenText, "wakuren.txt"},
      {kOutUmarenText, "umaren.txt"},     {kOutUmatanText, "umatan.txt"},
      {kOutSanrenpukuText, "sanrenpuku.txt"}, {kOutSanrentanText, "sanrentan.txt"},
      {kOutMatrixText, "matrix.txt"},     {kOutUmatanMatrixText, "umatan_matrix.txt"},
      {kOutTanCsv, "tan.csv"},            {kOutWakurenCsv, "wakuren.csv"},
      {kOutUmarenCsv, "umaren.csv"},      {kOutUmatanCsv, "umatan.csv"},
      {kOutSanrenpukuCsv, "sanrenpuku.csv"}, {kOutSanrentanCsv, "sanrentan.csv"},
      {kOutMatrixCsv, "matrix.csv"},      {kOutUmatanMatrixCsv, "umatan_matrix.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    bool wrote = false;
    EXPECT_EQ(Written(c.tag, &wrote), OutFixture(c.fixture));
    EXPECT_TRUE(wrote);
    EXPECT_EQ(IsOddsCsvOutput(c.tag), std::string(c.fixture).ends_with(".csv"));
  }
  // The win layouts sorted the first list view by win odds.
  EXPECT_EQ(w_.screen.SortModes[0], 10);
}

// With the spreadsheet option every comma of the win CSV is a tab, the mark
// titles included.
TEST_F(OddsTextOutTest, TabOptionSeparatesByTabs) {
  SetTab(true);
  std::string expected = OutFixture("tan.csv");
  std::replace(expected.begin(), expected.end(), ',', '\t');
  EXPECT_EQ(Written(kOutTanCsv), expected);
}

// In share and vote modes the wide cell has no range; the quinella CSV still
// gives it two fields, so every row has the header's 16 fields.
TEST_F(OddsTextOutTest, QuinellaCsvKeepsItsFieldCountInEveryMode) {
  for (const int mode : {kDispOdds, kDispColour, kDispShare, kDispVotes}) {
    SCOPED_TRACE(mode);
    w_.screen.DispMode = mode;
    const std::string text = Written(kOutUmarenCsv);
    size_t lines = 0;
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find("\r\n", at);
      ASSERT_NE(end, std::string::npos);
      EXPECT_EQ(std::count(text.begin() + static_cast<long>(at), text.begin() + static_cast<long>(end), ','), 15);
      at = end + 2;
      ++lines;
    }
    EXPECT_EQ(lines, 4u);
  }
  // Share mode: the wide share in the first wide field, the second empty.
  w_.screen.DispMode = kDispShare;
  const std::string text = Written(kOutUmarenCsv);
  EXPECT_NE(text.find(",  9.3%,19.1%,,"), std::string::npos);
}

TEST_F(OddsTextOutTest, MenuEntryWritesTheChosenFileAndCopiesIt) {
  test::FakeCommonDialogs dialogs;
  const std::string name = Path("quinella.txt");
  dialogs.onFile = [&](const FileChooserRequest&) { return name; };
  EXPECT_TRUE(RunOddsTextOutput(w_.screen, kOutUmarenText));
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"整形テキスト形式出力ファイル名の指定"));
  // The dialog offers the race's file in the text output folder.
  EXPECT_EQ(dialogs.files[0].initialName, AddBackslash(Vlm().TextOutDir) + "OT" + w_.screen.RaceKey.substr(2, 2) +
                                              w_.screen.RaceMonthDay + w_.screen.RaceKey.substr(0, 2) +
                                              w_.screen.RaceKey.substr(6, 2) + ".TXT");
  EXPECT_EQ(w_.screen.RaceMonthDay.size(), 4u);
  EXPECT_EQ(test::ReadAll(SjisToPath(name)), OutFixture("umaren.txt"));
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip, OutFixture("umaren.txt"));

  // Appended to: the clipboard holds the whole file, the earlier text too.
  env_.messenger().Script(Answer::kAppend);
  EXPECT_TRUE(RunOddsTextOutput(w_.screen, kOutWakurenText));
  ClipboardText(&clip);
  EXPECT_EQ(clip, OutFixture("umaren.txt") + OutFixture("wakuren.txt"));
  EXPECT_EQ(test::ReadAll(SjisToPath(name)), clip);

  // A CSV entry asks with the CSV dialog; a cancelled dialog writes nothing.
  dialogs.onFile = nullptr;
  EXPECT_FALSE(RunOddsTextOutput(w_.screen, kOutWakurenCsv));
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"CSV形式出力ファイル名の指定"));
  EXPECT_TRUE(dialogs.files.back().initialName.ends_with(".CSV"));
  // Tags 8 and 9 are no layouts.
  EXPECT_FALSE(RunOddsTextOutput(w_.screen, 8));
  EXPECT_EQ(dialogs.files.size(), 3u);
}

TEST_F(OddsTextOutTest, BetTypeNotLoadedLeavesTheFileAndSaysSo) {
  test::FakeCommonDialogs dialogs;
  const std::string name = Path("old.txt");
  test::WriteAll(SjisToPath(name), "old\r\n");
  dialogs.onFile = [&](const FileChooserRequest&) { return name; };
  CopyToClipboard("before");
  w_.screen.OwnOdds.OddsFlags &= static_cast<uint8_t>(~kOddsSanrentan);
  const size_t shown = env_.messenger().texts().size();
  EXPECT_FALSE(OddsOutputLoaded(w_.screen, kOutSanrentanText));
  EXPECT_FALSE(RunOddsTextOutput(w_.screen, kOutSanrentanText));
  ASSERT_EQ(env_.messenger().texts().size(), shown + 1);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"３連単のオッズデータが読み込まれていないため、出力できません"));
  EXPECT_TRUE(dialogs.files.empty());
  EXPECT_EQ(test::ReadAll(SjisToPath(name)), "old\r\n");
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip, "before");
  // The writer itself writes nothing either.
  bool wrote = true;
  EXPECT_EQ(Written(kOutSanrentanCsv, &wrote), "");
  EXPECT_FALSE(wrote);
  // The popularity matrix needs the quinella odds where quinella is sold.
  w_.screen.OwnOdds.OddsFlags &= static_cast<uint8_t>(~kOddsUmaren);
  EXPECT_FALSE(OddsOutputLoaded(w_.screen, kOutMatrixText));
  EXPECT_TRUE(OddsOutputLoaded(w_.screen, kOutUmatanMatrixText));
}

TEST_F(OddsTextOutTest, OwnOddsCsvIsNamedByTheDay) {
  TVLM& v = Vlm();
  v.CsvOutputDir.clear();
  EXPECT_EQ(OwnOddsCsvDefaultName(w_.screen), AddBackslash(v.HyDataDir) + "OD240106.CSV");
  v.CsvOutputDir = PathToSjis(env_.dir().path()) + "/csv";
  EXPECT_EQ(OwnOddsCsvDefaultName(w_.screen), v.CsvOutputDir + "/OD240106.CSV");

  test::FakeCommonDialogs dialogs;
  const std::string name = Path("OD240106.CSV");
  dialogs.onFile = [&](const FileChooserRequest& r) {
    EXPECT_EQ(r.initialName, v.CsvOutputDir + "/OD240106.CSV");
    return name;
  };
  EXPECT_TRUE(RunOwnOddsCsv(w_.screen));
  EXPECT_EQ(dialogs.files.at(0).title, SJ(u8"オッズCSV形式出力ファイル名の指定"));
  const std::string once = WriteOddsCsvRace(w_.screen.RaceKey, w_.screen.NameList, *w_.screen.Odds);
  EXPECT_EQ(test::ReadAll(SjisToPath(name)), once);
  // The day file is appended to.
  env_.messenger().Script(Answer::kAppend);
  EXPECT_TRUE(RunOwnOddsCsv(w_.screen));
  EXPECT_EQ(test::ReadAll(SjisToPath(name)), once + WriteOddsCsvRace(w_.screen.RaceKey, w_.screen.NameList,
                                                                     *w_.screen.Odds));
}

}  // namespace
}  // namespace zelq
