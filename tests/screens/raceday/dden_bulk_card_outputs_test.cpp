// The race-day menu's bulk race-card outputs: the kinds' files and dialogs,
// and runs over the card day with the card's own writers.
#include "screens/raceday/dden_bulk_card_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/tvlm.h"
#include "dden_bulk_test_support.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "dden_race_day_fixture.h"
#include "screens/racecard/card/card_output.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_bulk_index_files.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"
#include "support/fake_common_dialogs.h"
#include "support/faulty_file_system.h"
#include "support/pdf_tools.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using D = CardOutputDialog;

// Checks the bulk race-card outputs first as tables, from kind number to file name, dialog and
// caption, and then as runs over a stored day of 24 races. A run passes from the race selection to
// the file dialog and on to the wait window, where a StoppingWait can end it after a few races.
// What a run writes is compared with the single-card output of the same races joined together,
// plus any head, foot or title line. Tests that write the same file again script the overwrite
// answer beforehand.
TEST(BulkCardKindsTest, EveryKindHasItsFileAndDialog) {
  struct Case {
    int kind;
    const char* prefix;
    const char* extension;
    D dialog;
  };
  // The menu's table, item by item.
  const Case cases[] = {
      {0, "DN", ".TXT", D::kText},   {5, "DM", ".TXT", D::kText},   {1, "DX", ".TXT", D::kText},
      {12, "KC", ".TXT", D::kText},  {70, "RF", ".PDF", D::kPdf},   {3, "DH", ".HTM", D::kHtml},
      {17, "DM", ".HTM", D::kHtml},  {18, "CM", ".HTM", D::kHtml},  {14, "DK", ".HTM", D::kHtml},
      {15, "KT", ".HTM", D::kHtml},  {100, "DX", ".HTM", D::kHtml}, {2, "DC", ".CSV", D::kCsv},
      {13, "CD", ".CSV", D::kCsv},   {10, "DE", ".CSV", D::kCsv},   {11, "DE", ".CSV", D::kCsv},
      {4, "RN", ".CSV", D::kCsv},    {300, "DR", ".CSV", D::kCsv},  {319, "DR", ".CSV", D::kCsv},
      {6, "DS", ".CSV", D::kCsv},    {7, "DS", ".CSV", D::kCsv},    {8, "DS", ".CSV", D::kCsv},
      {9, "DS", ".CSV", D::kCsv},    {40, "DS", ".CSV", D::kCsv},   {451, "DG", ".HTM", D::kHtml},
      {457, "DG", ".HTM", D::kHtml}, {468, "DG", ".HTM", D::kHtml}, {493, "DG", ".HTM", D::kHtml},
      {651, "DG", ".CSV", D::kCsv},  {668, "DG", ".CSV", D::kCsv},  {693, "DG", ".CSV", D::kCsv},
      {600, "DG", ".CSV", D::kCsv},  {210, "DI", ".HTM", D::kHtml}, {222, "DI", ".HTM", D::kHtml},
      {230, "DI", ".HTM", D::kHtml}, {201, "DI", ".HTM", D::kHtml}, {160, "DI", ".CSV", D::kCsv},
      {172, "DI", ".CSV", D::kCsv},  {180, "DI", ".CSV", D::kCsv},  {151, "DI", ".CSV", D::kCsv},
      {51, "KK", ".CSV", D::kCsv},   {52, "KA", ".CSV", D::kCsv},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::string prefix, extension;
    ASSERT_TRUE(BulkCardFileParts(c.kind, &prefix, &extension));
    EXPECT_EQ(prefix, c.prefix);
    EXPECT_EQ(extension, c.extension);
    EXPECT_EQ(BulkCardDialog(c.kind), c.dialog);
    // The HTML kinds are exactly those with the HTML dialog; the bulk run puts a page head and
    // foot around them.
    EXPECT_EQ(IsBulkHtmlKind(c.kind), c.dialog == D::kHtml);
    EXPECT_EQ(BulkCardDialogTitle(c.kind),
              c.kind == 70 ? SJ(u8"出馬表 競馬新聞(PDF)形式出力ファイル名の指定")
                           : SJ(u8"出馬表一括出力ファイル名の指定"));
  }
  // The developer's formatted kinds have no default file; their dialogs
  // follow the rule (text, HTML for 100).
  std::string prefix, extension;
  EXPECT_FALSE(BulkCardFileParts(98, &prefix, &extension));
  EXPECT_FALSE(BulkCardFileParts(99, &prefix, &extension));
  EXPECT_EQ(BulkCardDialog(99), D::kText);
  EXPECT_EQ(BulkCardDialog(16), D::kText);
  // The kinds from here on are not in the table but lie within or beside its number ranges, and
  // they still get a dialog.
  EXPECT_EQ(BulkCardDialog(320), D::kCsv);
  EXPECT_EQ(BulkCardDialog(249), D::kHtml);
  EXPECT_EQ(BulkCardDialog(400), D::kHtml);
}

TEST(BulkCardKindsTest, StarCaptions) {
  // A name given by the user wins and gets a star in front unless it has one. Without a name the
  // design caption is used, except that tab 12 is shown with half-width digits.
  struct Case {
    const char8_t* user;
    int number;
    const char8_t* design;
    const char8_t* shown;
  };
  const Case cases[] = {
      {u8"", 12, u8"★１２", u8"★12"},  // tab 12 without a name
      {u8"", 1, u8"★１", u8"★１"},
      {u8"", 9, u8"★９", u8"★９"},
      {u8"", 0, u8"★補正タイム", u8"★補正タイム"},  // the design caption stays
      {u8"★逃げ馬", 3, u8"★３", u8"★逃げ馬"},       // already starred
      {u8"逃げ馬", 3, u8"★３", u8"★逃げ馬"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BulkStarCaption(detail::SjisFromU8(c.user), c.number, detail::SjisFromU8(c.design)),
              detail::SjisFromU8(c.shown));
  }
}

// The card day of 2024-06-02 (Tokyo and Kyoto, races 1-12, three runners).
class BulkCardRunTest : public test::BulkDayTest {
 protected:
  BulkCardRunTest() {
    // The day's records must be in the store before OpenRaceDay reads them.
    test::StoreCardDay();
    day_ = std::make_unique<TDden>(view_);
    // A constructor cannot hold a fatal assertion, since that returns a value-less result early,
    // so a plain expectation stands here.
    EXPECT_TRUE(day_->OpenRaceDay(test::kCardDay6));
    std::filesystem::create_directories(env_.dir() / "txt");
    // The expected file names are joined on without a separator, hence the slash at the end.
    Vlm().TextOutDir = PathToSjis(env_.dir() / "txt") + "/";
    Confirm();
    dialogs_.onFile = [this](const FileChooserRequest& r) {
      asked_ = r;
      return r.initialName;
    };
  }

  // The single-card output of the race at `index`, as the card's own menu
  // writes it into a file of its own.
  std::string SingleCard(int index, int kind) {
    // The card keeps a pointer to this adapter, so it is declared before the card and outlives it.
    DdenRaceDay day(*day_);
    RaceCard card;
    card.day = &day;
    card.raceIndex = index;
    card.raceRecord = day_->GetRaceLine(index);
    card.ShowRace();
    const std::string name = PathToSjis(env_.dir() / "single.txt");
    // A leftover from an earlier call must not mix into this output.
    std::filesystem::remove(env_.dir() / "single.txt");
    OutputTextFile out;
    EXPECT_TRUE(OpenOutputTextFile(name, &out, kOutputReplaceSilently));
    // The fourth argument is true for the day's first race only, to match the first race of a bulk
    // run; otherwise the joined single outputs could differ from the bulk file.
    WriteCardOutput(card, out, kind, index == 0, true);
    // The file is closed before it is read back, so that all of the text is on disk.
    EXPECT_TRUE(out.Close());
    return test::ReadAll(env_.dir() / "single.txt");
  }
  std::string Written(const char* name) { return test::ReadAll(env_.dir() / "txt" / name); }
};

TEST_F(BulkCardRunTest, StoppedAfterThreeRacesTheFileHoldsThoseThree) {
  // The wait window is polled once per race, before it is written, so a stop at poll 4 leaves
  // races 0, 1 and 2 in the file.
  test::StoppingWait wait(4);  // "中断" at the fourth race
  OutputBulkCards(*day_, 0);
  // The selection code is 1000 plus the kind, so kind 3 gives 1003 further down.
  EXPECT_EQ(code_, 1000);
  for (int i = 0; i < day_->Day.RaceCount; ++i)
    EXPECT_EQ(offered_.State[static_cast<size_t>(i)], kRaceChosen) << i;
  EXPECT_EQ(asked_.title, SJ(u8"出馬表一括出力ファイル名の指定"));
  const std::string file = Vlm().TextOutDir + "DN240602.TXT";
  EXPECT_EQ(asked_.initialName, file);
  EXPECT_EQ(Written("DN240602.TXT"), SingleCard(0, 0) + SingleCard(1, 0) + SingleCard(2, 0));
  EXPECT_EQ(messages().back(), file + "\r\n\n" + SJ(u8"への出力を中断しました") + "\r\n\r\n" +
                                   SJ(u8"(3 レース出力完了)"));

  // Not stopped: every chosen race, "が終了".
  test::StoppingWait none;
  // The stopped run left its file behind, and this run has to replace it.
  env_.messenger().Script(Answer::kOverwrite);
  OutputBulkCards(*day_, 0);
  // 24 is two racecourses with twelve races each.
  EXPECT_EQ(messages().back(), file + "\r\n\n" + SJ(u8"への出力が終了しました") + "\r\n\r\n" +
                                   SJ(u8"(24 レース出力完了)"));
}

// The day's newspaper PDF without a window: every race on pages of its own
// in one file that readers accept.
TEST_F(BulkCardRunTest, TheDaysPdfHoldsEveryRaceOnItsOwnPage) {
  test::StoppingWait none;
  OutputBulkCards(*day_, 70);  // "出馬表 競馬新聞形式(PDF)"
  const std::filesystem::path pdf = env_.dir() / "txt" / "RF240602.PDF";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(messages().back(), PathToSjis(pdf) + "\r\n\n" + SJ(u8"への出力が終了しました") +
                                   "\r\n\r\n" + SJ(u8"(24 レース出力完了)"));
  const std::string bytes = test::ReadAll(pdf);
  size_t pages = 0;
  // The line end belongs to the search text: without it "/Type /Pages", the page tree, would be
  // counted too.
  for (size_t at = bytes.find("/Type /Page\r\n"); at != std::string::npos;
       at = bytes.find("/Type /Page\r\n", at + 1)) {
    ++pages;
  }
  EXPECT_EQ(pages, 24u);
  std::string report;
  EXPECT_TRUE(test::QpdfCheckPasses(pdf, &report)) << report;
  // Blanks are taken out because text extraction may put some between the characters of a name.
  const std::string text = test::WithoutBlanks(test::PdfToText(pdf));
  // The first and the last race number stand for the whole range.
  for (int race : {1, 12}) {
    const std::string name = SjisToUtf8(SJ(u8"第") + std::to_string(race) + SJ(u8"レース特別"));
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }
}

TEST_F(BulkCardRunTest, HtmlKindsHaveOneHeadAndOneFoot) {
  test::StoppingWait wait(4);
  OutputBulkCards(*day_, 3);
  EXPECT_EQ(code_, 1003);
  const std::string text = Written("DH240602.HTM");
  const std::string head = HtmlHeader(day_->WindowCaption()) + "\r\n";
  const std::string foot = HtmlFooter() + "\r\n";
  EXPECT_TRUE(text.starts_with(head));
  EXPECT_TRUE(text.ends_with(foot));
  // Searching from position 1 passes over the head at the start, so a hit would be a second one.
  EXPECT_EQ(text.find(head, 1), std::string::npos);
  // The single-card output carries no head or foot of its own, so they appear once around all the
  // races.
  EXPECT_EQ(text, head + SingleCard(0, 3) + SingleCard(1, 3) + SingleCard(2, 3) + foot);
  EXPECT_TRUE(messages().back().ends_with(SJ(u8"(3 レース出力完了)")));
}

TEST_F(BulkCardRunTest, AnalysisCsvTitleLine) {
  const std::string title =
      SJ(u8"年月日,場所,R,馬番,レース名,芝・ダ,距離,馬名,性別,年齢,騎手,斤量,調教師,所属,馬主,"
         u8"生産者,種牡馬,母,"
         u8"血統登録番号,日次,母父,毛色,枠,間隔,前人気,前着,頭数,本賞金,収得賞金,本人気,本オッズ,"
         u8"本着順,レースID");
  // Kind 11 has these columns after those of kind 10, though both write to the same DE file.
  const std::string more = SJ(u8",ZI,直前,芝短,芝中,ダ短,ダ中,脚質,7走芝,7走ダ");
  const std::string ext = SJ(u8",外部指数1,順位1");
  test::StoppingWait wait(2);  // one race
  // This switch governs the title line of the analysis CSV; with it off the file begins with the
  // first race.
  Vlm().Aden.WindowFlag.SetOn(10, true);
  OutputBulkCards(*day_, 10);
  EXPECT_EQ(Written("DE240602.CSV"), title + "\r\n" + SingleCard(0, 10));
  EXPECT_EQ(asked_.title, SJ(u8"出馬表一括出力ファイル名の指定"));

  struct Case {
    bool extIndex;
    std::string line;
  };
  for (const Case& c : {Case{false, title + more}, Case{true, title + more + ext}}) {
    // The switch adds the external index columns. It is set before both the bulk run and
    // SingleCard, so both see the same columns.
    Vlm().DenmaMain.WindowFlag.SetOn(20, c.extIndex);
    // A new wait is made for each run because the poll count starts from zero only in a new one;
    // reusing the old one would never hit poll 2 again.
    test::StoppingWait one(2);
    env_.messenger().Script(Answer::kOverwrite);
    OutputBulkCards(*day_, 11);
    EXPECT_EQ(Written("DE240602.CSV"), c.line + "\r\n" + SingleCard(0, 11));
  }
  // Switched off: the races only.
  Vlm().Aden.WindowFlag.SetOn(10, false);
  test::StoppingWait one(2);
  env_.messenger().Script(Answer::kOverwrite);
  OutputBulkCards(*day_, 10);
  EXPECT_EQ(Written("DE240602.CSV"), SingleCard(0, 10));
}

TEST_F(BulkCardRunTest, IndexFilesTellOfRacesBeforeTheDraw) {
  // Kyoto 11R is still before the draw: it is left out, after the notice.
  Vlm().VelmorDir = PathToSjis(env_.dir() / "data");
  // The count taken here lets the check below tell this run's two messages, the notice and the
  // closing one, from earlier ones.
  const size_t before = messages().size();
  OutputExternalIndexDay(*day_, 1);
  ASSERT_EQ(messages().size(), before + 2);
  EXPECT_EQ(messages()[before],
            SJ(u8"枠順未確定のレースがあります。枠順未確定のレースは出力されません"));
  EXPECT_EQ(messages().back(), SJ(u8"0 レースの出力が完了しました"));
  // With no race completed, no index file is left behind.
  EXPECT_FALSE(std::filesystem::exists(env_.dir() / "data" / "DUMMY_DATA" / "DMY240602.CSV"));
}

TEST_F(BulkCardRunTest, FormattedOutputsGoToOneFilePerRacecourse) {
  Vlm().VelmorDir = PathToSjis(env_.dir() / "data");
  const size_t before = messages().size();
  Vlm().DeveloperMode = true;
  // The developer mode alone is not enough: the ODATA folder must exist already, and its absence
  // ends the run without a message.
  OutputFormattedCards(*day_, 99);  // no ODATA folder: nothing
  EXPECT_EQ(messages().size(), before);
  std::filesystem::create_directories(env_.dir() / "data" / "ODATA");
  Vlm().DeveloperMode = false;
  OutputFormattedCards(*day_, 99);  // only in the developer mode
  EXPECT_TRUE(std::filesystem::is_empty(env_.dir() / "data" / "ODATA"));

  Vlm().DeveloperMode = true;
  test::StoppingWait wait;
  OutputFormattedCards(*day_, 99);
  // The message names a single pattern, with "__" where each file has its two-digit course code.
  EXPECT_EQ(messages().back(),
            Vlm().VelmorDir + "/ODATA/240602__.VLX\r\n\n" + SJ(u8"への出力が終了しました"));
  std::string tokyo, kyoto;
  // The expected text is sorted by racecourse: code 5 goes to 24060205.VLX, the rest, here Kyoto,
  // to 24060208.VLX. Within a file the races keep the day's order.
  for (int i = 0; i < day_->Day.RaceCount; ++i) {
    (day_->Day.RaceRows[i].PlaceCode == 5 ? tokyo : kyoto) += SingleCard(i, 99);
  }
  EXPECT_EQ(test::ReadAll(env_.dir() / "data" / "ODATA" / "24060205.VLX"), tokyo);
  EXPECT_EQ(test::ReadAll(env_.dir() / "data" / "ODATA" / "24060208.VLX"), kyoto);
  // Counting the folder's entries shows that nothing is written under the "__" name itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(env_.dir() / "data" / "ODATA"), {}),
            2);
}

// A racecourse's file that cannot be written ends the run with the save
// failure, never with the message that the output is done.
TEST_F(BulkCardRunTest, AFormattedFileThatCannotBeWrittenIsNotReportedDone) {
  Vlm().VelmorDir = PathToSjis(env_.dir() / "data");
  std::filesystem::create_directories(env_.dir() / "data" / "ODATA");
  Vlm().DeveloperMode = true;
  test::StoppingWait wait;
  const std::string done =
      Vlm().VelmorDir + "/ODATA/240602__.VLX\r\n\n" + SJ(u8"への出力が終了しました");
  // Each file fails in turn, so a failure is seen both when the other racecourse's file can be
  // written and whichever of the two it is.
  for (const char* failing : {"24060205", "24060208"}) {
    SCOPED_TRACE(failing);
    test::FaultyFileSystem faulty;
    faulty.failWritesTo = failing;
    Vlm().set_files(&faulty);
    const size_t before = messages().size();
    OutputFormattedCards(*day_, 99);
    // The faulty file system is a local of the loop, so it is uninstalled before it goes out of
    // scope.
    Vlm().set_files(nullptr);
    // Some message must have come, or back() could still be one from before the run.
    ASSERT_GT(messages().size(), before);
    EXPECT_NE(messages().back(), done);
  }
}

TEST_F(BulkCardRunTest, ARefusedSelectionOrFileWritesNothing) {
  test::StoppingWait wait;
  const size_t before = messages().size();
  // Refusing the race selection ends the run before the file dialog is opened.
  SetRaceSelectionDialog([](TSelRaceCond&, TDden&, int) { return false; });
  OutputBulkCards(*day_, 0);
  EXPECT_TRUE(dialogs_.files.empty());
  SetRaceSelectionDialog([](TSelRaceCond&, TDden&, int) { return true; });
  // Without an answer the file dialog is still shown, hence one recorded request, but it gives no
  // name.
  dialogs_.onFile = nullptr;
  OutputBulkCards(*day_, 0);
  EXPECT_EQ(dialogs_.files.size(), 1u);
  // In neither case does the run get as far as the wait window.
  EXPECT_EQ(wait.runs, 0);
  EXPECT_FALSE(std::filesystem::exists(env_.dir() / "txt" / "DN240602.TXT"));
  EXPECT_EQ(messages().size(), before);
}

}  // namespace
}  // namespace zelq
