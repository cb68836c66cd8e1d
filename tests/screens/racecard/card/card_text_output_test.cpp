// The race card's formatted texts and virtual-card text of a fixture race,
// byte for byte against files written by hand from the output rules (code
// page 932, CR LF), and the edge cases of the runner rows and the dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_output.h"
#include "screens/racecard/card/card_text_header.h"
#include "screens/racecard/card/card_text_outputs.h"
#include "screens/racecard/card/card_text_row.h"
#include "screens/racecard/card/card_text_sources.h"
#include "screens/racecard/card/card_text_virtual.h"
#include "screens/racecard/card/card_race_card.h"
#include "card_output_fixture.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks the strings built from `card_` and the files written from them. A test that needs an edge
// case edits `card_` in place and calls again; gtest builds a new fixture object for each test, so
// edits to the card end with the test. The tests of the menu commands put a fake in place of the
// file dialog, let its onFile name a path in the temporary directory, and compare the file read
// back with the same fixtures as the direct calls.
std::string Fixture(const char* name) { return test::OutputFixture(name); }

class CardTextOutputTest : public test::CardOutputTest {};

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
  WriteCardOutput(card_, file, 70, true, false);  // no PDF writer: nothing
  // Closing comes before the read so that buffered text has reached the file. The comparison is
  // with the kind 0 text alone, so a single byte from the call for kind 70 would fail it.
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "out.txt"), Fixture("card_text_kind0.txt"));
}

TEST_F(CardTextOutputTest, RunnerPiecesFollowTheRowRules) {
  // Rows count from 1, so row 1 is runners[0], and row 4 lies past the three runners. Widths are
  // bytes of code page 932, where a kanji takes two: "(美)調教太郎<" is 4 + 8 + 1 = 13, the same as the
  // blanks for a runner without a trainer. A cut name is still followed by its last column: 1 for
  // the star and 9 × 2 for the kana make 19, then a space.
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
  // The edits add up, so the order of the checks matters. The change mark stays set when the
  // apprentice mark joins it, and both are still set when the weight becomes 0, which shows that a
  // missing weight blanks the column whatever the marks. Each result keeps five bytes: "57 変" is 2
  // + 1 + 2.
  r.OUKisiChanged = 1;
  EXPECT_EQ(RunnerTextPiece(card_, 1, 7), SJ(u8"57 変"));
  r.OUMinarai = 1;
  EXPECT_EQ(RunnerTextPiece(card_, 1, 7), SJ(u8" 57☆"));  // four bytes: unchanged
  r.OUFutan = 0;
  EXPECT_EQ(RunnerTextPiece(card_, 1, 7), "     ");
  // An entry-list card writes "B" behind "仮" when blinkers are on.
  card_.kind = kCardEntryList;
  // Row 3 is the runner that gave "仮 " in the table above; only the card's kind differs, and the
  // width stays three bytes.
  EXPECT_EQ(RunnerTextPiece(card_, 3, 0), SJ(u8"仮B"));
}

TEST_F(CardTextOutputTest, HeaderLinesOfVirtualCardsAndRacesWithoutName) {
  card_.header.startTime.clear();
  card_.header.raceName.clear();
  card_.header.raceNo = "03";
  const std::vector<std::string> lines = TextRaceHeaderLines(card_, 0);
  // The size is asserted first because the lines are indexed next. Kind 0 gives three lines, with
  // nothing after "３Ｒ  " when the name is empty; kind 99 gives two, with the conditions, distance
  // and number of runners moved up behind the race number. "03" loses its zero and becomes full
  // width.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], SJ(u8"2024年 6月 1日(土) 3回東京1日目 仮想出馬表"));
  EXPECT_EQ(lines[1], SJ(u8"３Ｒ  "));
  const std::vector<std::string> plain = TextRaceHeaderLines(card_, 99);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[1], SJ(u8"３Ｒ  ３歳以上・オープン(馬齢)(混)(指定)  芝1600m   3頭立"));
  // No ordinal number: the name alone.
  card_.header.raceName = SJ(u8"ゼルク記念");
  card_.header.edition = 0;
  EXPECT_EQ(TextRaceHeaderLines(card_, 0)[1], SJ(u8"３Ｒ  ゼルク記念"));
}

TEST_F(CardTextOutputTest, MarkOneAloneGivesOneMarkColumn) {
  // The setting lives in the shared state and not in the card, so it has to be in place before the
  // text is built.
  Shared().DenmaMain.WindowFlag.Set(37, '1');
  const std::string text = MarkCardText(card_);
  // The line breaks at both ends pin the whole line, so a second mark column or a shifted field
  // would not be found.
  EXPECT_NE(text.find(SJ(u8"\r\nB枠馬 印  馬名               性齢 騎手     斤量\r\n")), std::string::npos);
  EXPECT_NE(text.find(SJ(u8"\r\n 1  1 ◎ $ゼルクアロー       牡4 *騎手一   57  \r\n")), std::string::npos);
}

TEST_F(CardTextOutputTest, JumpRacesAndLowClassesWriteNothingForTheirKinds) {
  card_.header.courseFlags = kCourseJump;
  EXPECT_EQ(CardFormattedText(card_, 99), "");
  EXPECT_EQ(CardFormattedText(card_, 98), "");
  EXPECT_EQ(CardFormattedText(card_, 100), "");
  EXPECT_NE(CardFormattedText(card_, 0), "");
  // The jump flag is taken back so that the class code is the only cause of the next results: 15
  // empties kind 98 but leaves kind 99 its text.
  card_.header.courseFlags = 0;
  card_.header.classCode = 15;
  EXPECT_EQ(CardFormattedText(card_, 98), "");
  EXPECT_NE(CardFormattedText(card_, 99), "");
}

TEST_F(CardTextOutputTest, ThePdfIsRefusedFromOneHundredRunners) {
  test::FakeCommonDialogs dialogs;
  // Only the count is raised, no runners are added. The refusal must therefore come before any
  // runner is read, and the empty list of file requests shows that it also comes before the file
  // dialog.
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
  // This command asks for its file itself, under its own title, and must write the same bytes that
  // VirtualCardText returns.
  ASSERT_TRUE(WriteVirtualCardFile(card_));
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"仮想出馬表形式テキスト出力ファイル名の指定"));
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "vden.txt"), Fixture("card_text_virtual.txt"));
}

}  // namespace
}  // namespace zelq
