// Single cells of the race card's screen-image output whose HTML or CSV form
// differs from the plain catalogue text: the alignment and nowrap of the
// runner items, the check-horse label and name background, the changed
// jockey, the body weight's two cells, the developer's pattern cell and
// place-odds warning, the weight ratios, the trainer-change and gelding
// notes, the owner number, the name prefix, the runs since a rest, the
// jockey's rank, the course groups and comments of a past run, and the
// rotation columns. The expected cells are written by hand from
// the output rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "card_output_fixture.h"
#include "foundation/class_code.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/code_chars.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_layout_settings.h"
#include "screens/racecard/card/card_screen_image.h"
#include "screens/racecard/card/card_screen_image_parts.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/os_ud.h"
#include "userdata/check_horses.h"
#include "userdata/comment_stores.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

size_t CountColspan2(const std::string& html) {
  size_t n = 0;
  for (size_t at = html.find("<TH COLSPAN=2 "); at != std::string::npos; at = html.find("<TH COLSPAN=2 ", at + 1)) ++n;
  return n;
}

class CardScreenImageCellsTest : public test::CardOutputTest {
 protected:
  void SetUp() override {
    CardOutputTest::SetUp();
    // Check type 3 is "危" in colour code 3 (white on $FF0000).
    Vlm().Mark.CheckTypes = SJ(u8"ＡＢＣ危");
    Vlm().Mark.CheckTypeColors = "0003" + std::string(32, '0');
    UmaIndexEntry horse;
    horse.UXCode = "20100001";
    horse.UXName = card_.runners[0].OUIndex.UXName;
    CheckHorses().AddCheckHorseRecord(horse, 3);

    O_UD& a = card_.runners[0];
    a.OUBataiju = 480;  // 57.0 kg on 480 kg
    a.OUOwnrCode = 123;
    a.OURunsSinceRest = 2;
    OS_UD& latest = a.OURuns[0];
    latest.OSChok.KCCode = 777;  // another trainer had the horse
    latest.OSChok.KCName = SJ(u8"前調教師");
    latest.OSJyoCD = "05";
    latest.OSKai = '2';
    latest.OSNichi = '3';
    latest.OSRaceNum = "11";
    latest.OSTrackCD = 11;

    O_UD& b = card_.runners[1];
    b.OUSex = 3;  // gelded since the latest run
    b.OUDecoded = 1;
    b.OURuns[0].OSSexCD = 1;
    b.OURuns[0].OSYear = "24";
    b.OURuns[0].OSMonth = "04";
    b.OURuns[0].OSDay = "14";

    O_UD& c = card_.runners[2];
    c.OUTorikeshi = 1;
    c.OUBataiju = 500;

    // Two groups hold the course of the first runner's latest run: the
    // first in colour code 0, the second in the user's first colour.
    Shared().MainWindow.UserMarkColorB[0] = 0x123456;
    Shared().MainWindow.UserMarkColorF[0] = 0xABCDEF;
    CourseGroups().groups = {"G001," + SJ(u8"マイル戦") + ",00MILE", "G002," + SJ(u8"東京<芝>") + ",\"0GA&B \""};
    const std::string course = "05180011" + std::string(16, '0');  // open period
    CourseGroups().members = {"G001" + course, "G002" + course};
  }
  void TearDown() override {
    CourseGroups().groups.clear();
    CourseGroups().members.clear();
    CardOutputTest::TearDown();
  }
};

TEST_F(CardScreenImageCellsTest, RunnerItemsInHtml) {
  Shared().DeveloperMode = true;
  Shared().MainWindow.WindowFlag.Set(25, '1');  // check horses' names on pale aqua
  card_.runners[0].OUFukuOddsLow = 1.1;
  card_.runners[0].OUFukuOddsHigh = 1.19;
  card_.runners[0].OUKisi.KCRankThisYear = 5;
  card_.runners[0].OUBirthday = "20200315";
  card_.runners[2].OUZogen = 10;
  card_.indexes.rows.resize(card_.runners.size());
  card_.indexes.rows[0].vlxDone = true;
  card_.indexes.rows[0].vlx[10] = "B";   // the pattern code
  card_.indexes.rows[0].vlx[11] = "12";  // the first rating field
  const CardDrawState s = ReadCardDrawState();
  const struct {
    int item, runner;
    std::string expected;
  } cases[] = {
      // Marks centred in their slot's colour.
      {2, 1, "<TD ALIGN=\"center\"><FONT COLOR=\"" + HtmlColorText(TextColorOfKind(1)) + SJ(u8"\">◎</FONT></TD>")},
      // The check horse's name on pale aqua; the scratched runner in silver.
      {3, 1, SJ(u8"<TD NOWRAP  BGCOLOR=\"#80ffff\"><FONT COLOR=\"maroon\">$ゼルクアロー</FONT></TD>")},
      {3, 3, SJ(u8"<TD NOWRAP ><FONT COLOR=\"silver\">*ゼルクスタージュニア</FONT></TD>")},
      // A changed jockey not yet named: white text without background.
      {6, 3, SJ(u8"<TD NOWRAP ><FONT COLOR=\"#ffffff\">(未定)</FONT></TD>")},
      {7, 1, "<TD NOWRAP  ALIGN=\"center\">57</TD>"},
      {7, 3, "<TD NOWRAP  ALIGN=\"center\"><FONT COLOR=\"#ffffff\">56.5</FONT></TD>"},
      // Odds above 9.9 in maroon.
      {8, 2, "<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"#800000\">12.0</FONT></TD>"},
      // The body weight and its change as two cells; a change of more than 7
      // on yellow; no weight: two blank cells.
      {9, 1, "<TD NOWRAP  ALIGN=\"right\">480</TD><TD ALIGN=\"right\">  0</TD>"},
      {9, 3, "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ffff00\">500</TD><TD ALIGN=\"right\">+10</TD>"},
      {9, 2, SJ(u8"<TD NOWRAP  ALIGN=\"right\">　</TD><TD>　</TD>")},
      {16, 1, SJ(u8"<TD NOWRAP >3月15日</TD>")},
      {24, 1, SJ(u8"<TD ALIGN=\"right\" BGCOLOR=\"#ffff00\">連</TD>")},
      // Developer mode: upper place odds below 1.2 on $8080FF.
      {29, 1, SJ(u8"<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ff8080\">1.1～  1.2</TD>")},
      // The jockey's rank without brackets, red for the top ten.
      {86, 1, SJ(u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"#ff0000\">5位</FONT></TD>")},
      {150, 1, "<TD>000123</TD>"},
      {4, 1, SJ(u8"<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"#0000ff\"><FONT COLOR=\"#ffffff\">危</FONT></TD>")},
      {4, 2, SJ(u8"<TD>　</TD>")},
      {194, 1, "<TD NOWRAP  BGCOLOR=\"#c0ffff\">B   12</TD>"},
      {223, 1, "<TD NOWRAP  ALIGN=\"right\">11.9%</TD>"},
      {223, 2, SJ(u8"<TD>　</TD>")},
      {224, 1, SJ(u8"<TD NOWRAP >転厩初</TD>")},
      {224, 2, SJ(u8"<TD>　</TD>")},
      {225, 2, SJ(u8"<TD NOWRAP >去勢初</TD>")},
      {225, 1, SJ(u8"<TD>　</TD>")},
      {228, 1, "<TD>123</TD>"},
      {228, 2, SJ(u8"<TD>　</TD>")},
      {239, 1, "<TD><FONT COLOR=\"maroon\">$</FONT></TD>"},
      {239, 3, "<TD><FONT COLOR=\"silver\">*</FONT></TD>"},
      {239, 2, SJ(u8"<TD>　</TD>")},
      {243, 1, SJ(u8"<TD>2戦</TD>")},
      {243, 2, SJ(u8"<TD>　</TD>")},
      {244, 1, "<TD>11.88%</TD>"},
      {244, 3, SJ(u8"<TD>　</TD>")},  // scratched
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageHtmlRunnerCell(card_, s, c.item, c.runner), c.expected) << c.item << " " << c.runner;
  }
  // Outside developer mode the pattern cell is a plain empty cell.
  Shared().DeveloperMode = false;
  EXPECT_EQ(ImageHtmlRunnerCell(card_, s, 194, 1), SJ(u8"<TD>　</TD>"));
}

TEST_F(CardScreenImageCellsTest, RunnerItemsInCsv) {
  O_UD& a = card_.runners[0];
  a.OUFukuOddsLow = 1.1;
  a.OUFukuOddsHigh = 1.5;
  a.OUKisi.KCThisYear = {10, 5, 5, 30};
  a.OUKisi.KCRankThisYear = 5;
  a.OUOwnrName = SJ(u8"ゼルクホールディングス");
  Shared().DenmaMain.WindowFlag.Set(17, '1');  // names cut to 18 bytes
  const struct {
    int item, runner;
    std::string expected;
  } cases[] = {
      {4, 1, SJ(u8"危")}, {4, 2, ""}, {228, 1, "123"}, {228, 2, ""},
      // Place odds as two fields.
      {29, 1, "1.1,1.5"}, {29, 2, ","},
      // The year's wins and three rates in per cent; without runs three
      // empty fields.
      {85, 1, "10,20.0,30.0,40.0"}, {85, 2, "0,,,"},
      {86, 1, "5"}, {86, 2, ""},
      {13, 1, SJ(u8"ゼルクホールディン")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageCsvRunnerCell(card_, c.item, c.runner, ","), c.expected) << c.item << " " << c.runner;
  }
}

TEST_F(CardScreenImageCellsTest, CourseGroupsOfAPastRun) {
  const CardDrawState s = ReadCardDrawState();
  const struct {
    int item, run;
    std::string html, csv;
  } cases[] = {
      {94, 1,
       "<TD NOWRAP ><SPAN style=\"BACKGROUND-COLOR:#00ffff\"><FONT COLOR=\"#000000\">[MILE]</FONT></SPAN><BR>"
       "<SPAN style=\"BACKGROUND-COLOR:#563412\"><FONT COLOR=\"#efcdab\">[A&amp;B ]</FONT></SPAN></TD>",
       "\"[MILE][A&B ]\""},  // quoted for its blank
      {95, 1, SJ(u8"<TD NOWRAP >マイル戦<BR>東京&lt;芝&gt;</TD>"), SJ(u8"2,マイル戦")},
      // The third run's course is in no group.
      {94, 3, SJ(u8"<TD>　</TD>"), ""},
      {95, 3, SJ(u8"<TD>　</TD>"), ","},
      // The second run is missing.
      {95, 2, SJ(u8"<TD>　</TD>"), ","},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageHtmlPastCell(card_, s, c.item, c.run, 1), c.html) << c.item << " " << c.run;
    EXPECT_EQ(ImageCsvPastCell(card_, s, c.item, c.run, 1, ","), c.csv) << c.item << " " << c.run;
  }
}

// Past-run cells: the prefixes and forms of the output table, and the
// rotation columns in the form of their rotation choice.
TEST_F(CardScreenImageCellsTest, PastRunItems) {
  OS_UD& latest = card_.runners[0].OURuns[0];
  latest.OSKankaku = -2;  // a negative interval
  latest.OSRaceName = SJ(u8"ダービー<G1>");
  latest.OSSyussoTosu = 16;
  latest.OSPci = 452;
  OS_UD& older = card_.runners[0].OURuns[2];
  older.OSJyoCD = "42";  // a local racecourse
  CardDrawState s = ReadCardDrawState();
  const struct {
    int item, run;
    std::string html;
  } cases[] = {
      {0, 1, SJ(u8"<TD ALIGN=\"right\" BGCOLOR=\"#0000ff\"><FONT COLOR=\"#ffffff\">初</FONT></TD>")},
      {2, 1, SJ(u8"<TD NOWRAP  BGCOLOR=\"#ffff00\">東京</TD>")},
      {3, 1, SJ(u8"<TD NOWRAP ><FONT COLOR=\"#0000ff\">ダービー&lt;G1&gt;</FONT></TD>")},
      {5, 1, "<TD ALIGN=\"right\">16</TD>"},
      {25, 1, "<TD ALIGN=\"right\"><FONT COLOR=\"#808080\">45.2</FONT></TD>"},
      {56, 1, SJ(u8"<TD>　</TD>")},
      {57, 1, "<TD NOWRAP  ALIGN=\"center\">5.12</TD>"},
      {84, 1, SJ(u8"<TD NOWRAP  ALIGN=\"right\">4歳</TD>")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageHtmlPastCell(card_, s, c.item, c.run, 1), c.html) << c.item << " " << c.run;
  }
  // The run's result comment from the comment store, escaped; in CSV as it
  // was stored.
  std::filesystem::create_directories(env_.dir().path() / "DATA");
  latest.OSUmaban = "03";
  ASSERT_TRUE(SetYosKekComment(RunRunnerKey(latest), SJ(u8"逃げ<粘る>"), 1, false));
  EXPECT_EQ(ImageHtmlPastCell(card_, s, 66, 1, 1), SJ(u8"<TD NOWRAP >逃げ&lt;粘る&gt;</TD>"));
  EXPECT_EQ(ImageCsvPastCell(card_, s, 66, 1, 1, ","), SJ(u8"逃げ<粘る>"));
  EXPECT_EQ(ImageHtmlPastCell(card_, s, 65, 1, 1), SJ(u8"<TD>　</TD>"));  // no forecast comment
  const std::string local = ImageHtmlPastCell(card_, s, 2, 3, 1);
  EXPECT_EQ(local.rfind("<TD NOWRAP ><FONT COLOR=\"#0000ff\">", 0), 0u) << local;

  // Rotation choice 2 (the distance): centred on the surface's colour; in
  // CSV the surface letter and the whole distance.
  s.rotaChoice = 2;
  s.pressRota = true;  // "空欄を詰める": the runs one after the other
  EXPECT_EQ(ImageHtmlPastCell(card_, s, 58, 1, 1), "<TD ALIGN=\"center\" BGCOLOR=\"#00ffff\">18</TD>");
  EXPECT_EQ(ImageCsvPastCell(card_, s, 58, 1, 1, ","), SJ(u8"芝1800"));
  s.rotaChoice = 3;  // the racecourse
  EXPECT_EQ(ImageCsvPastCell(card_, s, 59, 1, 1, ","), SJ(u8"東京"));
  // By weeks: the latest run lies three weeks back, none two weeks back;
  // a week beyond the horse's runs gives a blank cell.
  s.pressRota = false;
  EXPECT_EQ(ImageCsvPastCell(card_, s, 58, 3, 1, ","), SJ(u8"東京"));
  EXPECT_EQ(ImageHtmlPastCell(card_, s, 58, 2, 1), SJ(u8"<TD ALIGN=\"center\"><FONT COLOR=\"gray\">－</FONT></TD>"));
  EXPECT_EQ(ImageCsvPastCell(card_, s, 58, 2, 1, ","), SJ(u8"－"));
  EXPECT_EQ(ImageHtmlPastCell(card_, s, 58, 40, 1), SJ(u8"<TD>　</TD>"));

  // "着順を常に表示": a second cell with the finish on the class-change
  // colour; the empty forms span both cells, and so does the caption.
  s.rotaChaku = true;
  EXPECT_EQ(ImageHtmlPastCell(card_, s, 58, 2, 1),
            SJ(u8"<TD ALIGN=\"center\" COLSPAN=2><FONT COLOR=\"gray\">－</FONT></TD>"));
  EXPECT_EQ(ImageHtmlPastCell(card_, s, 58, 40, 1), SJ(u8"<TD COLSPAN=2>　</TD>"));
  latest.OSKakutei = latest.OSNyusen = 2;
  s.rotaChoice = 2;
  const std::string change = HtmlColorText(ClassChangeColor(card_.header.classCode, latest.OSClass, 0));
  EXPECT_EQ(ImageHtmlPastCell(card_, s, 58, 3, 1),
            "<TD ALIGN=\"center\" BGCOLOR=\"#00ffff\">18</TD><TD BGCOLOR=\"" + change + SJ(u8"\">２</TD>"));

  // The stored switches give the caption its two columns.
  FlagString& f = Shared().DenmaMain.WindowFlag;
  f.Set(53, '1');
  f.SetSlice(54, "02");
  card_.layout.itemLists[0] = "1" + IntToCode2(3) + "1" + IntToCode2(175);
  card_.layout.pastRunSets[0] = "1" + IntToCode2(58);
  CardLayoutSettings().DispNSouCount[0] = 2;
  card_.layout.SelectTab(card_.layout.tabs.ShowContentTab(18));
  BuildColumns(card_);
  const std::string table = ScreenImageText(card_, 340);
  CardLayoutSettings().DispNSouCount[0] = std::nullopt;
  EXPECT_EQ(CountColspan2(table), 2u) << table;
}

}  // namespace
}  // namespace zelq
