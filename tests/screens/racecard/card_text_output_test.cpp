// The race card's formatted texts and virtual-card text of a fixture race,
// byte for byte against files written by hand from the output rules (code
// page 932, CR LF), and the edge cases of the runner rows and the dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card_output.h"
#include "screens/racecard/card_text_header.h"
#include "screens/racecard/card_text_outputs.h"
#include "screens/racecard/card_text_row.h"
#include "screens/racecard/card_text_sources.h"
#include "screens/racecard/card_text_virtual.h"
#include "screens/racecard/race_card.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Compares the card's text builders with expected files read by Fixture, and single cells and
// lines with strings in the tests. SetUp installs a stub for the index figures, sets the flags
// that choose columns and marks, and fills one card with three runners, each shaped to reach
// different row rules. The tests then call the builders directly or go through the menu commands
// with a fake file dialog, some after changing the card or a flag. TearDown unregisters the stub,
// which is handed over as a pointer to a fixture member.
std::string Fixture(const char* name) {
  return test::ReadAll(std::string(ZELQ_RACECARD_FIXTURES) + "/" + name);
}

// Index figures of the fixture race as the index tables would give them.
class FixtureSources : public CardTextSources {
 public:
  // Rows count from 1, so row 1 is runners[0]. Row 1 has a gap among its figures, row 2 has the
  // first one alone, and row 3 gets seven empty strings.
  std::array<std::string, 7> VlxCells(RaceCard&, int row) override {
    if (row == 1) return {"105", "+103", "98", "101", "", "97", SJ(u8"逃")};
    if (row == 2) return {"99", "", "", "", "", "", ""};
    return {};
  }
  bool VlxRatingCells(RaceCard&, int row, std::array<std::string, 6>* cells) override {
    *cells = row == 1 ? std::array<std::string, 6>{"101", "102", "", "99", "100", "1:33.5"}
                      : std::array<std::string, 6>{};
    return true;
  }
  // Row 1 returns the category it was asked for as its first count, so category 4 gives 4, 1, 0,
  // 2, and a builder asking for the wrong category changes the text. Row 3 adds a two-digit count.
  FinishCounts RunnerFinishCounts(RaceCard&, int row, int category) override {
    if (row == 1) return {static_cast<uint16_t>(category), 1, 0, 2};
    if (row == 3) return {10, 0, 5, 5};
    return {};
  }
  // The two texts differ in width, six and eight bytes in code page 932, and row 2 has none.
  std::string HoleTendencyText(RaceCard&, int row) override {
    return row == 1 ? SJ(u8"穴傾向") : row == 3 ? SJ(u8"大穴傾向") : std::string();
  }
  std::string ExtIndexName(RaceCard&) override { return SJ(u8"指数A"); }
  std::string KolCommentListText(RaceCard&) override {
    return SJ(u8"KOL一覧\r\n 1 ゼルクアロー 前走メモ\r\n");
  }
};

OS_UD PastRun(uint8_t status, int hosei, uint8_t flags, int kyori) {
  OS_UD r;
  r.OSStatus = status;
  r.OSHoseiTime = hosei;
  r.OSCourseFlags = flags;
  r.OSKyori = static_cast<uint16_t>(kyori);
  return r;
}

// The run lists built here close with this entry, so a runner without past runs, like the third,
// still has one element.
OS_UD EndRun() {
  OS_UD r;
  r.OSStatus = kRunEnd;
  return r;
}

class CardTextOutputTest : public test::VlmTest {
 protected:
  void SetUp() override {
    SetCardTextSources(&sources_);
    FlagString& den = Shared().DenmaMain.WindowFlag;
    den.Set(20, '1');  // the card shows its external index
    den.Set(34, '1');  // and the VLX text writes it
    den.Set(37, '0');  // every mark in use, not mark 1 alone
    FlagString& main = Shared().MainWindow.WindowFlag;
    main.SetSlice(111, "10");
    main.Set(43, '1');
    main.Set(44, '1');
    for (int p = 78; p <= 82; ++p) main.Set(p, '0');
    Shared().MainWindow.UMarkTitle[2] = SJ(u8"本");
    BuildRace();
  }
  void TearDown() override { SetCardTextSources(nullptr); }

  void BuildRace() {
    Denma& h = card_.header;
    h.year = "24";
    h.month = "06";
    h.dayOfMonth = "01";
    h.place = 5;
    h.meeting = '3';
    h.day = '1';
    h.raceNo = "11";
    // The key repeats the fields above: place 05, year 24, meeting 3, day 1, race 11. Keep them in
    // step when changing one.
    h.raceKey = "05243111";
    h.startTime = "15:40";
    h.raceName = SJ(u8"ゼルク　記念");
    h.edition = 5;
    // Kind, class, weight type and symbol come out as words in the header: together they give
    // "３歳以上・オープン(馬齢)(混)(指定)" in the header test.
    h.raceKind = 13;
    h.classCode = 128;
    h.weightType = 3;
    h.raceSymbol = "A01";
    h.distance = 1600;
    // Kinds 98 and 99 write nothing for a race flagged as a jump race, and 98 also nothing for
    // class 15, so their expected files need this 0 and the class 128 above.
    h.courseFlags = 0;
    h.runnerCount = 3;
    card_.runnerCount = 3;
    card_.runners.resize(3);

    O_UD& a = card_.runners[0];
    a.OUWakuban = 1;
    a.OUUmaban = 1;
    a.OUMark = '$';
    a.OUIndex.UXName = SJ(u8"ゼルクアロー");
    // No age is set on the runner. The "牡4" expected in the mark card fits the leading 20 of this
    // code against the race year 24.
    a.OUIndex.UXCode = "20100001";
    a.OUSex = 1;
    a.OUKisi.KCCode = 1001;
    a.OUKisi.KCName = SJ(u8"騎手一");
    // Weights are in tenths: 570 is written as 57.
    a.OUFutan = 570;
    a.OUChok.KCCode = 501;
    a.OUChok.KCName = SJ(u8"調教太郎");
    // Area 1 is written as "美" and the second runner's area 2 as "栗". The differing areas do not
    // keep the two from counting as one trainer: both rows end in "<".
    a.OUChok.KCArea = 1;
    a.OUOwnrName = SJ(u8"ゼルク商事");
    a.OUBrdrName = SJ(u8"北牧場");
    a.OUKeiro = 3;
    a.OUUmaMark = {SJ(u8"◎"), SJ(u8"○"), "  ", "  ", "  ", "  ", "  ", "  "};
    a.OUDecoded = 1;
    OS_UD latest = PastRun(kRunLoaded, 123, 0, 1800);
    latest.OSYear = "24";
    latest.OSMonth = "05";
    latest.OSDay = "12";
    latest.OSKisi.KCCode = 1009;  // another jockey rode the latest run
    latest.OSKisi.KCName = SJ(u8"騎手九");
    // The latest run comes first. After it stand a run whose race is missing, a dirt run with a
    // time of 0, and the end entry.
    a.OURuns = {latest, PastRun(kRunRaceMissing, 0, 0, 0), PastRun(kRunLoaded, 0, kCourseDirt, 1400), EndRun()};
    a.OUEntryMark = '+';
    a.OUEntryValue = 105;
    a.OUKankaku = 1;
    a.OUTanOdds = 3.5;
    a.OUChakujun = 1;
    a.OUIndexValue = 1234;
    a.OUIndexRank = 2;
    a.OUFName = SJ(u8"アローキング");
    a.OUMName = SJ(u8"ゼルクハハ");
    a.OUMFName = SJ(u8"ボスサイアー");
    a.OUMMName = SJ(u8"ソボ");

    O_UD& b = card_.runners[1];
    b.OUWakuban = 2;
    b.OUUmaban = 2;
    b.OUBlinker = 1;
    b.OUMark = ' ';
    b.OUIndex.UXName = SJ(u8"ゼルクボウ");
    b.OUIndex.UXCode = "21100002";
    b.OUSex = 2;
    b.OUKisi.KCCode = 1002;
    b.OUKisi.KCName = SJ(u8"騎手二");
    b.OUFutan = 550;
    b.OUMinarai = 2;
    b.OUChok.KCCode = 501;
    b.OUChok.KCName = SJ(u8"調教太郎");
    b.OUChok.KCArea = 2;
    b.OUBrdrName = SJ(u8"北牧場");
    b.OUKeiro = 1;
    b.OUUmaMark = {SJ(u8"▲"), "  ", "  ", "  ", "  ", "  ", "  ", "  "};
    // The times run from 100 to 107, so each of the eight runs can be told apart in the output.
    for (int i = 0; i < 8; ++i) b.OURuns.push_back(PastRun(kRunLoaded, 100 + i, kCourseJump, 3000));
    b.OURuns.push_back(EndRun());
    b.OUEntryMark = '>';
    b.OUEntryValue = 99;
    b.OUKankaku = 12;
    b.OUTanOdds = 12.0;
    b.OUIndexValue = kNoIndexValue;
    b.OUFName = SJ(u8"チチ");
    b.OUMName = SJ(u8"ハハ");
    b.OUMFName = SJ(u8"ハハチチ");
    b.OUMMName = SJ(u8"ハハハハ");

    O_UD& c = card_.runners[2];
    c.OUWakuban = 0;
    // A three-digit number has to fit two columns: 112 is eleven tens and 2, and is expected as
    // "B2".
    c.OUUmaban = 112;
    c.OUBlinker = 1;
    c.OUMark = '*';
    c.OUIndex.UXName = SJ(u8"ゼルクスター");
    // Written directly behind the name. With the mark "*" that makes 1 + 12 + 8 = 21 bytes, so the
    // cut to 19 drops the last character, and a space follows.
    c.OUBamei2 = SJ(u8"ジュニア");
    c.OUIndex.UXCode = "19100003";
    c.OUSex = 3;
    c.OUKisiChanged = 1;  // a change to a jockey not yet named
    c.OUFutan = 565;
    c.OUOwnrName = SJ(u8"ゼルク商事");
    c.OUBrdrName = SJ(u8"南牧場");
    c.OUUmaMark.fill("  ");
    c.OURuns = {EndRun()};
  }

  FixtureSources sources_;
  RaceCard card_;
};

TEST_F(CardTextOutputTest, FormattedTextsEqualTheHandWrittenFiles) {
  struct Case {
    int kind;
    const char* file;
  } cases[] = {{0, "card_text_kind0.txt"},   {1, "card_text_kind1.txt"},
               {5, "card_text_kind5.txt"},   {12, "card_text_kind12.txt"},
               {16, "card_text_kind16.txt"}, {98, "card_text_kind98.txt"},
               {99, "card_text_kind99.txt"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CardFormattedText(card_, c.kind), Fixture(c.file)) << "kind " << c.kind;
  }
}

TEST_F(CardTextOutputTest, TheVirtualCardTextEqualsTheHandWrittenFile) {
  EXPECT_EQ(VirtualCardText(card_), Fixture("card_text_virtual.txt"));
}

TEST_F(CardTextOutputTest, WriteCardOutputPutsTheTextIntoTheOpenFile) {
  const std::string name = PathToSjis(env_.dir().path() / "out.txt");
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(name, &file, 1));
  WriteCardOutput(card_, file, 0, true, false);
  WriteCardOutput(card_, file, 3, true, false);  // no HTML writer: nothing
  // Closed before it is read back, so that everything written has reached the file.
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "out.txt"), Fixture("card_text_kind0.txt"));
}

// Pieces are padded or cut to a fixed width in bytes, a Japanese character here taking two.
// "(美)調教太郎<" is 4 + 8 + 1 = 13 bytes, the same as the 13 spaces of a runner without a trainer. An
// unknown code or a row beyond the runners gives an empty string instead, without padding.
TEST_F(CardTextOutputTest, RunnerPiecesFollowTheRowRules) {
  struct Case {
    const char* what;
    int row, code;
    std::string expected;
  } cases[] = {
      {"frame without blinkers", 1, 0, " 1 "},
      {"frame with blinkers", 2, 0, "B2 "},
      {"frame 0", 3, 0, SJ(u8"仮 ")},
      {"horse number 112", 3, 1, "B2"},
      {"horse number 1", 1, 1, " 1"},
      {"apprentice weight", 2, 7, SJ(u8" 55△")},
      {"whole weight", 1, 7, " 57  "},
      {"same trainer, first", 1, 11, SJ(u8"(美)調教太郎<")},
      {"same trainer, second", 2, 11, SJ(u8"(栗)調教太郎<")},
      {"no trainer", 3, 11, std::string(13, ' ')},
      {"empty owner never matches", 2, 13, std::string(9, ' ')},
      {"owner cut to 8", 3, 13, SJ(u8"ゼルク商<")},
      {"lone breeder", 3, 14, SJ(u8"南牧場   ")},
      {"jockey not yet named", 3, 6, SJ(u8"  (未定) ")},
      {"jockey changed since the latest run", 1, 6, SJ(u8"*騎手一  ")},
      {"short jockey", 3, 206, SJ(u8"  (未定")},
      {"name cut to 19", 3, 3, SJ(u8"*ゼルクスタージュニ ")},
      {"mark 1", 1, 202, SJ(u8"◎")},
      {"mark 2", 1, 257, SJ(u8"○")},
      {"blank", 1, 999, " "},
      {"unknown code", 1, 4, ""},
      {"row outside", 4, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RunnerTextPiece(card_, c.row, c.code), c.expected) << c.what;
}

TEST_F(CardTextOutputTest, TheWeightOfAChangedJockeyIsMarked) {
  O_UD& r = card_.runners[0];
  // The change mark takes the last two of the five bytes, so the weight moves to the left edge to
  // keep a space between them.
  r.OUKisiChanged = 1;
  EXPECT_EQ(RunnerTextPiece(card_, 1, 7), SJ(u8"57 変"));
  // The apprentice mark wins over the change mark, although OUKisiChanged is still set.
  r.OUMinarai = 1;
  EXPECT_EQ(RunnerTextPiece(card_, 1, 7), SJ(u8" 57☆"));  // four bytes: unchanged
  // A weight of 0 blanks the whole piece, marks included.
  r.OUFutan = 0;
  EXPECT_EQ(RunnerTextPiece(card_, 1, 7), "     ");
  // An entry-list card writes "B" behind "仮" when blinkers are on.
  card_.kind = kCardEntryList;
  EXPECT_EQ(RunnerTextPiece(card_, 3, 0), SJ(u8"仮B"));
}

TEST_F(CardTextOutputTest, HeaderLinesOfVirtualCardsAndRacesWithoutName) {
  card_.header.startTime.clear();
  card_.header.raceName.clear();
  // The leading zero is dropped and the digit written full width: "03" becomes "３Ｒ".
  card_.header.raceNo = "03";
  const std::vector<std::string> lines = TextRaceHeaderLines(card_, 0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], SJ(u8"2024年 6月 1日(土) 3回東京1日目 仮想出馬表"));
  EXPECT_EQ(lines[1], SJ(u8"３Ｒ  "));
  // Kind 99 puts the race conditions on the line of the race number, which leaves two lines where
  // kind 0 has three.
  const std::vector<std::string> plain = TextRaceHeaderLines(card_, 99);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[1], SJ(u8"３Ｒ  ３歳以上・オープン(馬齢)(混)(指定)  芝1600m   3頭立"));
  // No ordinal number: the name alone.
  card_.header.raceName = SJ(u8"ゼルク記念");
  card_.header.edition = 0;
  EXPECT_EQ(TextRaceHeaderLines(card_, 0)[1], SJ(u8"３Ｒ  ゼルク記念"));
}

TEST_F(CardTextOutputTest, MarkOneAloneGivesOneMarkColumn) {
  Shared().DenmaMain.WindowFlag.Set(37, '1');
  const std::string text = MarkCardText(card_);
  // The CR LF at both ends pins the whole line, so an extra mark column or trailing text would
  // make the search fail.
  EXPECT_NE(text.find(SJ(u8"\r\nB枠馬 印  馬名               性齢 騎手     斤量\r\n")), std::string::npos);
  EXPECT_NE(text.find(SJ(u8"\r\n 1  1 ◎ $ゼルクアロー       牡4 *騎手一   57  \r\n")), std::string::npos);
}

TEST_F(CardTextOutputTest, JumpRacesAndLowClassesWriteNothingForTheirKinds) {
  card_.header.courseFlags = kCourseJump;
  EXPECT_EQ(CardFormattedText(card_, 99), "");
  EXPECT_EQ(CardFormattedText(card_, 98), "");
  EXPECT_EQ(CardFormattedText(card_, 100), "");
  EXPECT_NE(CardFormattedText(card_, 0), "");
  // The jump flag has to go first; with it still set, kind 98 would be empty for that reason and
  // the class would not be tested.
  card_.header.courseFlags = 0;
  card_.header.classCode = 15;
  EXPECT_EQ(CardFormattedText(card_, 98), "");
  EXPECT_NE(CardFormattedText(card_, 99), "");
}

TEST_F(CardTextOutputTest, ThePdfIsRefusedFromOneHundredRunners) {
  test::FakeCommonDialogs dialogs;
  // Only the count is raised; the card still holds three runners. The empty file list below shows
  // that the refusal comes before a file name is asked for.
  card_.runnerCount = 100;
  EXPECT_FALSE(CardOutputClick(card_, 70));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"100頭以上の出馬表では競馬新聞形式の出力はできません"));
  EXPECT_TRUE(dialogs.files.empty());
}

TEST_F(CardTextOutputTest, TheMenuAsksTheFileWithTheKindsTitle) {
  test::FakeCommonDialogs dialogs;
  const std::string name = PathToSjis(env_.dir().path() / "card.txt");
  dialogs.onFile = [&](const FileChooserRequest&) { return name; };
  ASSERT_TRUE(CardOutputClick(card_, 5));
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"出馬表 馬印付き(整形テキスト)出力ファイルの指定"));
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "card.txt"), Fixture("card_text_kind5.txt"));
  // The same name again: appended after the question.
  env_.messenger().Script(Answer::kAppend);
  ASSERT_TRUE(CardOutputClick(card_, 5));
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "card.txt"),
            Fixture("card_text_kind5.txt") + Fixture("card_text_kind5.txt"));
  // Cancelled in the dialog: nothing.
  dialogs.onFile = nullptr;
  EXPECT_FALSE(CardOutputClick(card_, 0));
}

TEST_F(CardTextOutputTest, TheVirtualCardCommandWritesItsFile) {
  test::FakeCommonDialogs dialogs;
  const std::string name = PathToSjis(env_.dir().path() / "vden.txt");
  dialogs.onFile = [&](const FileChooserRequest&) { return name; };
  // The file must hold the same text that VirtualCardText returns, as both are compared with one
  // fixture.
  ASSERT_TRUE(WriteVirtualCardFile(card_));
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"仮想出馬表形式テキスト出力ファイル名の指定"));
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "vden.txt"), Fixture("card_text_virtual.txt"));
}

}  // namespace
}  // namespace zelq
