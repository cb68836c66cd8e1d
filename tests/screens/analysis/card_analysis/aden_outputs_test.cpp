// The card analysis's outputs: the screen image (the whole list and ranges
// as HTML, CSV, tab-separated text and work-data lines, the HTML cells of
// the items) and the fixed lists (text, HTML, CSV and win/place bets).
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/run_texts.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_handovers.h"
#include "screens/analysis/card_analysis/aden_list_outputs.h"
#include "screens/analysis/card_analysis/aden_race_id_files.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Holds one race of three runners in three states: index 0 has won and has odds and payouts, index
// 1 is scratched but keeps its odds, index 2 has neither odds nor a result. The list and race-id
// fixtures further down derive from it, so a value changed here moves the expected texts of those
// tests as well.
class CardAnalysisScreenImageTest : public test::VlmTest {
 protected:
  // The settings are written first, then the runners, and FinishLoad runs once the runners are
  // complete. Shared() lives outside the fixture, so the flags that the expected pages depend on
  // are set here explicitly instead of being left at whatever they hold.
  CardAnalysisScreenImageTest() {
    // The plain page: an HTML comment for the head, no foot, a bordered table.
    FlagString& env = Shared().TextOut.EnvFlag;
    for (const int c : {1, 2, 12, 13, 14, 15, 16}) env.Set(c, '0');
    FlagString& main = Shared().MainWindow.WindowFlag;
    main.Set(26, '1');  // mark set 1 in red
    main.Set(45, '0');
    main.Set(46, '0');
    main.Set(40, '1');  // fillies and mares in red
    // With these titles empty, the expected headings of mark sets 2 and 3 are the short "M2" and
    // "M3".
    Shared().MainWindow.UMarkTitle[2] = "";
    Shared().MainWindow.UMarkTitle[3] = "";
    a_.YearYY = "23";
    a_.LoadedDays = "230528";
    // Index, bracket and horse number differ on purpose: index 1 has bracket 2 and horse number 3,
    // so a mix-up shows in the output. Sex 1, 2 and 3 print as 牡, 牝 and セ. Order 1 is a win, 100 a
    // scratching, printed "消" or "取消", and 0 no result yet.
    Add(1, 1, u8"アルファ", 1, 1);
    Add(2, 3, u8"ベータ", 2, 100);
    Add(3, 5, u8"ガンマ<&>", 3, 0);
    a_.Runners[0].UmaMark[0] = SJ(u8"◎");
    // Odds are kept in tenths, so 35 prints as "3.5"; the carried weight further down works the
    // same way, 570 giving "57.0". The payouts are plain amounts.
    a_.Runners[0].WinOdds = 35;
    a_.Runners[0].WinPop = 1;
    a_.Runners[0].PayWin = 350;
    a_.Runners[0].PayPlace = 130;
    a_.Runners[1].WinOdds = 120;
    a_.Runners[1].WinPop = 2;
    // The reference stays valid because no runner is added after this point; another Add below it
    // could move the vector's elements.
    TADen& first = a_.Runners[0];
    // Jockey, trainer, weight and owner are filled for index 0 alone. The other two keep code 0
    // and empty names, which the tests below use for the blank forms of those columns.
    first.Kisi.KCCode = 1001;
    first.Kisi.KCName = SJ(u8"ルメール");
    first.Kisi.KCArea = 2;
    first.Chok.KCCode = 2001;
    first.Chok.KCName = SJ(u8"木村");
    first.Chok.KCArea = 1;
    first.Futan = 570;
    first.Owner = SJ(u8"サンデーレーシング");
    a_.LoadDate = "230528";
    a_.SelTitle = SJ(u8"全馬");
    // Comes after the last change to the runners, so that it works on the finished data.
    a_.FinishLoad();
    page_.caption = SJ(u8"出馬表分析");
    page_.date = SJ(u8"2023年 5月28日");
    page_.title = SJ(u8"全馬");
    page_.sortText = SJ(u8"◆ソート：なし");
  }
  // Adds a runner of the same race. Nichi 'C' is day 12, written as "C" in the ten-character keys
  // and as "12" in the long ids. The runners all share the horse code 20101234, which the
  // hand-over test relies on. The name arrives as char8_t, which does not convert to const char*
  // by itself, hence the cast.
  void Add(int waku, int umaban, const char8_t* name, int sex, int order) {
    TADen d;
    d.Place = "05";
    d.Kai = '3';
    d.Nichi = 'C';
    d.RaceNo = "11";
    d.RaceName = SJ(u8"日本ダービー");
    d.MonthDay = "0528";
    d.Distance = 2400;
    d.Course = 0;
    d.Waku = static_cast<std::uint8_t>(waku);
    d.Umaban = static_cast<std::uint8_t>(umaban);
    d.Sex = static_cast<std::uint8_t>(sex);
    d.Order = static_cast<std::uint8_t>(order);
    d.Uma.UXCode = "20101234";
    d.Uma.UXName = Utf8ToSjis(reinterpret_cast<const char*>(name));
    d.Uma.UXMark = ' ';
    a_.Runners.push_back(d);
  }
  // Note the argument order: the last row and column come before the first ones. Rows count from 1
  // and columns from 0, the latter as an index into the given list and not an item number. -1
  // leaves that end of the range open. The result is turned into UTF-8 to compare with the
  // literals.
  std::string Image(const std::vector<int>& columns, int form, int lastRow = -1, int firstRow = -1,
                    int lastCol = -1, int firstCol = -1) {
    return SjisToUtf8(
        OutputAdenScreenImage(a_, columns, form, lastRow, firstRow, lastCol, firstCol, page_, o_));
  }
  // The columns of ★３ as its factory layout lists them.
  std::vector<int> Star3() {
    // Takes the items from the layout builder instead of a fixed list, so the tests also notice a
    // change in the factory layout.
    return AdenImageColumns(BuildAdenLayout(a_, 8, {}, AdenLayoutOptions{}), false);
  }
  CardAnalysis a_;
  AdenImagePage page_;
  AdenImageOptions o_;
};

TEST_F(CardAnalysisScreenImageTest, TheWholeListOfStar3AsHtml) {
  // Stops the test here if the layout changes, since the long HTML comparison below would then
  // fail without showing the cause.
  ASSERT_EQ(Star3(), (std::vector<int>{9, 10, 16, 8, 83, 84, 48, 2, 3, 6}));
  const std::string row =
      "<TR>\r\n<TD NOWRAP > %s</TD><TD>　</TD>%s"
      "<TD ALIGN=\"center\"><FONT COLOR=\"#ff0000\">%s</FONT></TD><TD ALIGN=\"center\">　</TD><TD "
      "ALIGN=\"center\">　</TD>"
      "<TD NOWRAP ><FONT COLOR=\"red\">東11</FONT></TD><TD NOWRAP >日本ダービー</TD>"
      "<TD NOWRAP ><FONT COLOR=\"blue\">芝2400</FONT></TD><TD ALIGN=\"center\">%s</TD>\r\n"
      "</TR>\r\n";
  // Fills the template from left to right: each pass replaces the first "%s" still left. The parts
  // must therefore come in the order name, sex and age, mark, number, and none of them may contain
  // "%s" itself.
  auto line = [&](const char* name, const char* sexAge, const char* mark, const char* number) {
    std::string s = row;
    for (const char* part : {name, sexAge, mark, number}) s.replace(s.find("%s"), 2, part);
    return s;
  };
  // The name "ガンマ<&>" has to come out escaped, and empty marks as a full-width blank. Mark set 1
  // keeps its red FONT tag even around a blank, while sets 2 and 3 get a bare cell.
  const std::string expected =
      "<!--\r\n出馬表分析\r\n-->\r\n"
      "<TT><H3>[2023年 5月28日]　　抽出状態【全馬】</H3>\r\n"
      "<TABLE  BORDER=\"1\">\r\n"
      "<TR BGCOLOR=\"silver\"><TH> 馬名</TH><TH>Ｃ</TH><TH>性齢</TH><TH>印</TH><TH>M2</TH>"
      "<TH>M3</TH><TH>場 R</TH><TH>レース名</TH><TH> 距離</TH><TH>番</TH></TR>\r\n" +
      line("アルファ", "<TD NOWRAP >牡3</TD>", "◎", " 1") +
      line("ベータ", "<TD NOWRAP ><FONT COLOR=\"#ff0000\">牝3</FONT></TD>", "　", " 3") +
      line("ガンマ&lt;&amp;&gt;", "<TD NOWRAP >セ3</TD>", "　", " 5") +
      "</TABLE>\r\n◆ソート：なし<BR>\r\n</TT>\r\n";
  EXPECT_EQ(Image(Star3(), kAdenImageHtml), expected);
}

TEST_F(CardAnalysisScreenImageTest, TheCsvAndTabFormsWithTheirTitleLine) {
  o_.addTitle = true;
  // One column may give several fields: item 16 splits into 性 and 齢, item 3 into 芝ダ and 距離, so the
  // ten columns become twelve fields. Empty values stay empty here instead of becoming full-width
  // blanks, and "<&>" is not escaped.
  EXPECT_EQ(Image(Star3(), kAdenImageCsv),
            "馬名,Ｃ,性,齢,馬印1,馬印2,馬印3,場 R,レース名,芝ダ,距離,馬番\r\n"
            " アルファ,,牡,3,◎,,,東11,日本ダービー,芝,2400,1\r\n"
            " ベータ,,牝,3,,,,東11,日本ダービー,芝,2400,3\r\n"
            " ガンマ<&>,,セ,3,,,,東11,日本ダービー,芝,2400,5\r\n");
  // The tab form splits the multi-field titles with its own separator.
  const std::string tab = Image({16, 3}, kAdenImageTab, 1);
  // Last row 1 with an open first row leaves the title line and the first runner.
  EXPECT_EQ(tab, "性\t齢\t芝ダ\t距離\r\n牡\t3\t芝\t2400\r\n");
}

TEST_F(CardAnalysisScreenImageTest, RangesAndTheirEdges) {
  o_.addTitle = true;  // the range command turns it off for one column; the writer does not
  const std::vector<int> columns = {2, 6, 11, 12, 13, 14, 15};
  struct Case {
    const char* what;
    int lastRow, firstRow, lastCol, firstCol;
    const char* csv;
  };
  // In the second case the last row 99 is cut to 3 and the last column 99 to index 6, leaving
  // items 14 and 15 of the runner without payouts: two empty fields, hence the lone comma. In the
  // third, columns 2 to 6 are items 11 to 15 of the winner, whose finishing position is a
  // full-width "１".
  const Case cases[] = {
      {"one cell", 2, 2, 1, 1, "馬番\r\n3\r\n"},
      {"rows past the end are cut", 99, 3, 99, 5, "単勝,複勝\r\n,\r\n"},
      {"results and odds", 1, 1, 6, 2, "人気,単オッズ,着,単勝,複勝\r\n1,3.5,１,350,130\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Image(columns, kAdenImageCsv, c.lastRow, c.firstRow, c.lastCol, c.firstCol), c.csv)
        << c.what;
  }
  o_.addTitle = false;
  // The same single cell as in the first case, now without its title line.
  EXPECT_EQ(Image(columns, kAdenImageCsv, 2, 2, 1, 1), "3\r\n");
}

// The open rows give the three runners, and column index 1 picks item 13. Its three states follow
// from the orders: 1 is a yellow "1", 100 is "消" and 0 a full-width blank. The second check names
// rows 1 to 3 and columns 0 to 1 outright, which must count as the whole list and bring the
// heading back.
TEST_F(CardAnalysisScreenImageTest, ARangeOfOneColumnAsHtml) {
  // Not the whole list: no heading and no status lines, but "</TT>" all the same.
  EXPECT_EQ(Image({2, 13}, kAdenImageHtml, -1, -1, 1, 1),
            "<!--\r\n出馬表分析\r\n-->\r\n<TABLE  BORDER=\"1\">\r\n"
            "<TR BGCOLOR=\"silver\"><TH>着</TH></TR>\r\n"
            "<TR>\r\n<TD ALIGN=\"center\" BGCOLOR=\"yellow\">1</TD>\r\n</TR>\r\n"
            "<TR>\r\n<TD ALIGN=\"center\">消</TD>\r\n</TR>\r\n"
            "<TR>\r\n<TD ALIGN=\"center\">　</TD>\r\n</TR>\r\n"
            "</TABLE>\r\n</TT>\r\n");
  // A range that covers everything is the whole list.
  EXPECT_NE(Image({2, 13}, kAdenImageHtml, 3, 1, 1, 0).find("抽出状態【全馬】"), std::string::npos);
}

TEST_F(CardAnalysisScreenImageTest, CommentsOnARowOfTheirOwn) {
  // The key is place 05, year 23, meeting 3, day C, race 11 and horse 01, so the comment belongs
  // to the first runner. The text holds markup characters so that missing escaping would show.
  ASSERT_TRUE(SetYosKekComment("05233C1101", "<b>&", 0, false));
  o_.separateRows = true;
  // Shows one runner with a comment and one without. The comment row spans two columns because the
  // comment's own column is gone from the table.
  a_.Rows = {0, 1};
  // The forecast comment gets no header cell; the runner with one spans
  // its first two cells over the comment row, the other does not.
  EXPECT_EQ(
      Image({0, 9, 43}, kAdenImageHtml, -1, -1, -1, -1),
      "<!--\r\n出馬表分析\r\n-->\r\n"
      "<TT><H3>[2023年 5月28日]　　抽出状態【全馬】</H3>\r\n"
      "<TABLE  BORDER=\"1\">\r\n"
      "<TR BGCOLOR=\"silver\"><TH>場所</TH><TH> 馬名</TH></TR>\r\n"
      "<TR>\r\n<TD ROWSPAN=\"2\"  NOWRAP >東京</TD><TD ROWSPAN=\"2\"  NOWRAP > アルファ</TD>\r\n"
      "</TR>\r\n"
      "<TR><TD COLSPAN=\"2\"><B>[予想コメント]</B>　&lt;b&gt;&amp;</TD></TR>\r\n"
      "<TR>\r\n<TD NOWRAP >東京</TD><TD NOWRAP > ベータ</TD>\r\n</TR>\r\n"
      "</TABLE>\r\n◆ソート：なし<BR>\r\n</TT>\r\n");
  // Without the option the comment keeps its cell, escaped.
  o_.separateRows = false;
  EXPECT_NE(Image({0, 9, 43}, kAdenImageHtml).find("<TD>&lt;b&gt;&amp;</TD>"), std::string::npos);
}

TEST_F(CardAnalysisScreenImageTest, WorkDataLinesCarryTheKeyAndNoSeparators) {
  // The key reads 2023, 0528, place 05, meeting 03, day 12, race 11, horse 03. After its comma the
  // values are simply joined: "芝2400" and horse number 3 become "芝24003".
  EXPECT_EQ(Image({3, 6}, kAdenImageWork, 2, 2), "202305280503121103,芝24003\r\n");
  EXPECT_EQ(Image({3}, kAdenImageWork, 2, 2), "202305280503121103,芝2400\r\n");
}

// The lambda takes the runner's index from 0, whereas the remarks below count runners from 1:
// "runner 3" is index 2.
TEST_F(CardAnalysisScreenImageTest, TheHtmlCellsOfResultsOddsAndScratchings) {
  auto cell = [&](int runner, int item) {
    return SjisToUtf8(
        AdenHtmlItemCell(a_, a_.Runners[static_cast<size_t>(runner)], item, 1, o_.cells, nullptr));
  };
  // Runner 3 has neither odds nor results.
  EXPECT_EQ(cell(2, 11), "<TD ALIGN=\"center\">　</TD>");
  for (const int item : {12, 14, 15}) EXPECT_EQ(cell(2, item), "<TD ALIGN=\"right\">　</TD>");
  EXPECT_EQ(cell(2, 13), "<TD ALIGN=\"center\">　</TD>");
  EXPECT_EQ(cell(0, 11), "<TD ALIGN=\"center\" BGCOLOR=\"yellow\">1</TD>");
  EXPECT_EQ(cell(0, 12), "<TD ALIGN=\"right\">3.5</TD>");
  // The scratched runner: "消" in red, two empty cells per series item.
  EXPECT_EQ(cell(1, 108), "<TD ALIGN=\"center\"><FONT COLOR=\"red\">消</FONT></TD>");
  EXPECT_EQ(cell(0, 108), "<TD>　</TD>");
  // The cells are compared as a pair because dropping one of the two would shift the rest of the
  // table row.
  for (int item = 183; item <= 190; ++item) {
    EXPECT_EQ(cell(1, item), "<TD>　</TD><TD>　</TD>") << item;
  }
  // Orders 4 and 5 are still silver and 6 is plain, which pins the upper edge of the colouring.
  // Orders 2 and 3 are not covered here.
  const std::pair<int, const char*> orders[] = {
      {1, " BGCOLOR=\"yellow\""}, {4, " BGCOLOR=\"silver\""}, {5, " BGCOLOR=\"silver\""}, {6, ""}};
  for (const auto& [order, attr] : orders) {
    // Overwrites the fixture's winner in place, so a check added after this loop would find order
    // 6.
    a_.Runners[0].Order = static_cast<std::uint8_t>(order);
    EXPECT_EQ(cell(0, 13),
              "<TD ALIGN=\"center\"" + std::string(attr) + ">" + std::to_string(order) + "</TD>")
        << order;
  }
}

// The cells the page builds apart from the grid: place odds, counts, dates,
// codes, the place popularity and the blinker against the previous run.
TEST_F(CardAnalysisScreenImageTest, TheHtmlCellsOfOddsCountsCodesAndTheBlinker) {
  auto cell = [&](int runner, int item) {
    return SjisToUtf8(
        AdenHtmlItemCell(a_, a_.Runners[static_cast<size_t>(runner)], item, 1, o_.cells, nullptr));
  };
  TADen& d = a_.Runners[0];
  // In tenths like the win odds: 12 and 35 come out as "1.2-  3.5", the upper value padded to five
  // characters.
  d.PlaceOddsLow = 12;
  d.PlaceOddsHigh = 35;
  d.PlacePop = 1;
  // Item 107 prints one more than this value, so 2 gives "3頭"; index 2, left at 0, gets a blank
  // cell instead of "1頭".
  d.ChokTasu = 2;
  const std::string nowrapRight = "<TD NOWRAP  ALIGN=\"right\">";
  struct Case {
    int runner, item;
    std::string html;
  };
  // The pairs set a filled runner against an empty one. The jockey code 1001 is padded to five
  // digits, "01001", followed by the blank of an empty mark, and that blank stays when the code is
  // 0.
  const Case cases[] = {
      {0, 52, nowrapRight + "1.2-  3.5</TD>"},
      {2, 52, nowrapRight + "　</TD>"},
      {0, 107, nowrapRight + "3頭</TD>"},
      {2, 107, "<TD>　</TD>"},
      {0, 119, nowrapRight + " 5月28日</TD>"},
      {0, 172, "<TD ALIGN=\"center\" BGCOLOR=\"yellow\">1</TD>"},
      {2, 172, "<TD>　</TD>"},
      {0, 64, "<TD>01001 </TD>"},
      {2, 64, "<TD>　 </TD>"},
      {2, 123, "<TD>　</TD>"},
  };
  for (const Case& c : cases) EXPECT_EQ(cell(c.runner, c.item), c.html) << c.item;
  // A blinker first worn now, and one taken off since the previous run.
  d.Blinker = 'B';
  // 1 together with a blinker today gives "B*"; 2 with none today gives "前". With 0 and none today
  // the cell is just a blank in the blue font, so 0 does not count as a blinker taken off.
  d.PrevBlinker = 1;
  EXPECT_EQ(cell(0, 7),
            "<TD ALIGN=\"center\" BGCOLOR=\"#00FFFF\"><FONT COLOR=\"blue\">B*</FONT></TD>");
  d.Blinker = ' ';
  d.PrevBlinker = 2;
  EXPECT_EQ(cell(0, 7), "<TD ALIGN=\"center\" BGCOLOR=\"#00FF00\">前</TD>");
  d.PrevBlinker = 0;
  EXPECT_EQ(cell(0, 7), "<TD ALIGN=\"center\"><FONT COLOR=\"blue\">　</FONT></TD>");
  // Against the previous run: 2 kg more is red, none read is empty.
  a_.ZenLoaded = true;
  // From here the steps build on each other. Place 05 inside this id is the runner's own
  // racecourse, which the "＝東京" check further down needs.
  d.PrevRaceId = "202304300502041207";
  // 550 against the fixture's 570 is 55.0 kg against 57.0 kg, the 2 kg more that must turn red.
  d.PrevFutan = 550;
  EXPECT_NE(cell(0, 160).find("<FONT COLOR=\"red\">"), std::string::npos) << cell(0, 160);
  d.PrevFutan = 0;
  EXPECT_EQ(cell(0, 160), "<TD>　</TD>");
  // A count of 0, as index 2 has it, gives a blank cell and not "0戦目".
  d.Kyumei = 3;
  EXPECT_EQ(cell(0, 210), "<TD NOWRAP  ALIGN=\"center\">3戦目</TD>");
  EXPECT_EQ(cell(2, 210), "<TD>　</TD>");
  // From the dirt of the same racecourse to the turf.
  d.PrevDistance = 1600;
  // Course 1 is dirt and the fixture's 0 is turf, so the change reads "ダ→芝".
  d.PrevCourse = 1;
  const std::string nowrapCentre = "<TD NOWRAP  ALIGN=\"center\"";
  EXPECT_EQ(cell(0, 164), nowrapCentre + " BGCOLOR=\"#FFFF80\">＝東京</TD>");
  EXPECT_EQ(cell(0, 170), nowrapCentre + " BGCOLOR=\"#80FFFF\">ダ→芝</TD>");
  EXPECT_EQ(cell(0, 66), "<TD NOWRAP ><FONT COLOR=\"black\">ダ1600</FONT></TD>");
  // A previous distance of 0 is enough to blank the three items, although the previous race id and
  // course are still set.
  d.PrevDistance = 0;
  for (const int item : {66, 164, 170}) EXPECT_EQ(cell(0, item), "<TD>　</TD>") << item;
  // Mining not read: a blank cell.
  EXPECT_EQ(cell(0, 93), nowrapRight + "　</TD>");
}

// The fixed lists.
class CardAnalysisListsTest : public CardAnalysisScreenImageTest {
 protected:
  // One runner's line of the given kind, without a line end; the list functions add that
  // themselves.
  std::string Line(int runner, int kind) {
    return SjisToUtf8(AdenTextLine(a_, a_.Runners[static_cast<size_t>(runner)], kind, lo_));
  }
  AdenListOptions lo_;
};

// n blanks.
std::string Sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Widths are counted in Shift-JIS bytes, where a full-width character takes two: "アルファ" is 8 bytes
// and gets 10 blanks, "ガンマ<&>" is 9 and gets 9. The blank before each name is the horse's mark
// character.
TEST_F(CardAnalysisListsTest, TextLinesByKind) {
  const std::string race = "東京C 11 日本ダービー 芝2400";
  // The names padded to 18 bytes and the sex and age ("%-2d").
  const std::string alpha = " アルファ" + Sp(10) + "牡3 ", beta = " ベータ" + Sp(12) + "牝3 ",
                    gamma = " ガンマ<&>" + Sp(9) + "セ3 ";
  struct Case {
    int runner, kind;
    std::string line;
  };
  // The owner is cut to 12 bytes, six full-width characters, so "サンデーレーシング" ends as "サンデーレー".
  // Missing values keep their width: without odds and results, kind 1 still writes its 2, 7, 4 and
  // 6 blanks. A scratched runner shows "取消" and blank payouts.
  const Case cases[] = {
      {0, 0, race + alpha + "ルメール 57.0 サンデーレー"},
      // Jockey code 0: eight blanks.
      {1, 0, race + beta + Sp(8) + "  0.0 "},
      {0, 1, race + alpha + " 1   3.5 １着   350  130"},
      {1, 1, race + beta + " 2  12.0 取消" + Sp(6)},
      {2, 1, race + gamma + Sp(2 + 7 + 4 + 6)},
      {0, 2, race + alpha + "ルメール 57.0 (美)木村"},
      {0, 3, race + alpha + " 1   3.5 １着 サンデーレー"},
      {0, 6, race + "  1  アルファ" + Sp(10) + " ◎"},
  };
  lo_.onlyMark1 = true;
  for (const Case& c : cases) EXPECT_EQ(Line(c.runner, c.kind), c.line) << c.kind;
}

// Kinds 8 to 13: the name part and the comment of its kind; the previous
// run's comments only once the previous runs are read.
TEST_F(CardAnalysisListsTest, TextLinesOfTheCommentKinds) {
  const std::string head = "東京C 11 日本ダービー 芝2400 アルファ" + Sp(10) + "牡3 ";
  TADen& d = a_.Runners[0];
  // This run becomes the key "0523241207" used below: place 05, year 23, meeting 2, day 4, race
  // 12, horse 07. The month and day, 0430, are not part of it, so SetKolComment takes them
  // separately.
  d.PrevRaceId = "202304300502041207";
  ASSERT_TRUE(SetUmaComment("20101234", "horse", false));
  ASSERT_TRUE(SetYosKekComment("05233C1101", "forecast", 0, false));
  // The number after the text selects the kind: 0 is the forecast, 1 the result. Both are stored
  // under the same key and must not overwrite each other.
  ASSERT_TRUE(SetYosKekComment("05233C1101", "result", 1, false));
  ASSERT_TRUE(SetYosKekComment("0523241207", "last result", 1, false));
  ASSERT_TRUE(SetKolComment("0523241207", "0430", "staff", 0, false));
  ASSERT_TRUE(SetKolComment("0523241207", "0430", "memo", 1, false));
  // The comment is already stored, yet the line ends after the sex and age, because ZenLoaded is
  // still clear.
  EXPECT_EQ(Line(0, 11), head);
  a_.ZenLoaded = true;
  const std::pair<int, const char*> cases[] = {{8, "horse"},        {9, "forecast"}, {10, "result"},
                                               {11, "last result"}, {12, "staff"},   {13, "memo"}};
  for (const auto& [kind, text] : cases) EXPECT_EQ(Line(0, kind), head + text) << kind;
  // The column header names the kind's comment.
  const std::string list = SjisToUtf8(AdenTextList(a_, 9, lo_));
  const std::string dashes(78, '-');
  // Finds the first rule. Its 78 dashes and the line end make 80 bytes, so the header line starts
  // at at + 80 and runs to the next line end.
  const size_t at = list.find(dashes + "\r\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(list.substr(at + 80, list.find("\r\n", at + 80) - at - 80),
            "場所  Ｒ レース名       距離 馬名              性齢 予想コメント");
}

TEST_F(CardAnalysisListsTest, TheTextListOfKindOne) {
  // The text is put straight after "集計" below the closing rule. The kind 6 list, which leaves it
  // empty, has no such line.
  lo_.resultText = SJ(u8"１着:1");
  const std::string rule(78, '-');
  const std::string race = "東京C 11 日本ダービー 芝2400";
  // Going by its odds, the scratched runner still shows popularity 2 and "12.0", while the payout
  // columns stay blank.
  EXPECT_EQ(SjisToUtf8(AdenTextList(a_, 1, lo_)),
            "2023年 5月28日 【出走馬一覧】 全馬\r\n" + rule + "\r\n" +
                "場所  Ｒ レース名       距離 馬名              性齢 人オッズ 着順  単勝 複勝\r\n" +
                rule + "\r\n" + race + " アルファ" + Sp(10) + "牡3  1   3.5 １着   350  130\r\n" +
                race + " ベータ" + Sp(12) + "牝3  2  12.0 取消" + Sp(6) + "\r\n" + race +
                " ガンマ<&>" + Sp(9) + "セ3 " + Sp(19) + "\r\n" + rule + "\r\n集計１着:1\r\n\r\n");
}

// Kind 6 with every mark set the settings enable: sets 2 and 3 here, each
// as a column of its own after set 1.
TEST_F(CardAnalysisListsTest, TheTextListOfKindSixWithTheEnabledMarkSets) {
  FlagString& main = Shared().MainWindow.WindowFlag;
  main.Set(43, '1');
  main.Set(44, '1');
  // Clears the flags of the further mark sets so that none of them adds a column after M3.
  for (int c = 78; c <= 82; ++c) main.Set(c, '0');
  // The array counts from 0, so this is mark set 2.
  a_.Runners[0].UmaMark[1] = SJ(u8"○");
  lo_.onlyMark1 = false;
  const std::string rule(78, '-');
  const std::string race = "東京C 11 日本ダービー 芝2400";
  // The three mark columns take 1 + 2, 3 and 3 bytes, nine in total. The rows without marks fill
  // the same nine with blanks, which keeps the lines equally long.
  EXPECT_EQ(SjisToUtf8(AdenTextList(a_, 6, lo_)),
            "2023年 5月28日 【出走馬一覧】 全馬\r\n" + rule + "\r\n" +
                "場所  Ｒ レース名       距離 番  馬名               印 M2 M3\r\n" + rule + "\r\n" +
                race + "  1  アルファ" + Sp(10) + " ◎ ○   \r\n" + race + "  3  ベータ" + Sp(12) +
                Sp(1 + 2 + 3 + 3) + "\r\n" + race + "  5  ガンマ<&>" + Sp(9) + Sp(9) + "\r\n" +
                rule + "\r\n\r\n");
}

TEST_F(CardAnalysisListsTest, TheHtmlListOfKindZero) {
  // The part the three rows share, up to the tag before the horse number. The day is written as
  // "12" here, where the text list writes "C".
  const std::string head =
      "<TR><TD>東京12</TD><TD ALIGN=\"right\"><FONT COLOR=\"blue\">11</FONT>"
      "</TD><TD><FONT COLOR=\"maroon\">日本ダービー</FONT></TD><TD><FONT "
      "COLOR=\"blue\">芝2400</FONT></TD><TD ALIGN=\"right\"><FONT COLOR=\"black\">";
  // Unlike the text list, the owner is written in full. An unknown jockey leaves an empty cell,
  // but an unset weight still prints " 0.0".
  EXPECT_EQ(
      SjisToUtf8(AdenHtmlList(a_, 0, lo_)),
      "<!--\r\n2023年 5月28日　【出走馬一覧】　全馬\r\n-->\r\n"
      "<TT><H4>◆2023年 5月28日　【出走馬一覧】　全馬◆</H4><TABLE  BORDER=\"1\">"
      "<TR BGCOLOR=\"silver\">\r\n"
      "<TH>場所</TH><TH>Ｒ</TH><TH>レース名</TH><TH>　距離　</TH><TH>番</TH><TH>馬名</TH>"
      "<TH>性齢</TH><TH>騎手</TH><TH>斤量</TH><TH>馬主</TH></TR>\r\n" +
          head +
          "1</FONT></TD><TD><FONT COLOR=\"maroon\"> アルファ</FONT></TD><TD>牡3 </TD><TD><FONT "
          "COLOR=\"blue\">ルメール</FONT></TD><TD ALIGN=\"center\">57.0</TD><TD>サンデーレーシング"
          "</TD></TR>\r\n" +
          head +
          "3</FONT></TD><TD><FONT COLOR=\"maroon\"> ベータ</FONT></TD><TD>牝3 </TD><TD>"
          "</TD><TD ALIGN=\"center\"> 0.0</TD><TD></TD></TR>\r\n" +
          head +
          "5</FONT></TD><TD><FONT COLOR=\"maroon\"> ガンマ&lt;&amp;&gt;</FONT></TD><TD>セ3 "
          "</TD><TD></TD><TD ALIGN=\"center\"> 0.0</TD><TD></TD></TR>\r\n"
          "</TABLE>\r\n<HR></TT>\r\n");
  // Kind 1: the scratched runner's "取消", the first's yellow for its win.
  const std::string results = SjisToUtf8(AdenHtmlList(a_, 1, lo_));
  EXPECT_NE(results.find("<TD ALIGN=\"right\">取消"), std::string::npos);
  EXPECT_NE(results.find("<TD ALIGN=\"right\" BGCOLOR=\"yellow\">１着"), std::string::npos);
}

TEST_F(CardAnalysisListsTest, TheCsvWithItsTitleLine) {
  lo_.csvTitle = true;
  const std::string csv = SjisToUtf8(AdenCsvList(a_, lo_));
  const size_t firstEnd = csv.find("\r\n");
  const std::string title = csv.substr(0, firstEnd);
  // 32 commas make 33 fields.
  EXPECT_EQ(std::count(title.begin(), title.end(), ','), 32);
  // Runner 2: scratched, no jockey, no owner.
  const size_t second = csv.find("\r\n", firstEnd + 2) + 2;
  // Begins after the second line end, past the title and the first runner. Missing texts leave
  // empty fields so that later ones keep their place; the last three are the odds, the order 100
  // for scratched and the ten-character key.
  EXPECT_EQ(
      csv.substr(second, csv.find("\r\n", second) - second),
      "230528,東京,11, 3,日本ダービー,芝,2400,ベータ,牝,3,, 0.0,,無,,,,,20101234,12,,不明,2,-1,0,0,"
      "0,    -1,    -1, 2,  12.0,100,05233C1103");
  // Checks the title and the runner lines alike. The walk needs a line end after the last line
  // too, since it steps from one to the next.
  for (size_t at = 0; at < csv.size();) {
    const size_t end = csv.find("\r\n", at);
    const std::string line = csv.substr(at, end - at);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 32) << line;
    at = end + 2;
  }
}

TEST_F(CardAnalysisListsTest, AHorseListedUnderTwoOwnersIsWrittenTwice) {
  // Two of the five entries give lines. The comment, the name without an owner text and the name
  // matching no runner are dropped, and "PO=" works in either case.
  const std::vector<std::string> list = {SJ(u8"; 仮想馬主"), SJ(u8"ガンマ"),
                                         SJ(u8"アルファ ,PO=オーナーA"), SJ(u8"ABC,PO=ナナシ"),
                                         SJ(u8"アルファ,po=オーナーB")};
  const std::vector<std::string> lines = AdenVirtualOwnerLines(a_, list, 0, lo_);
  ASSERT_EQ(lines.size(), 2u);
  // Kind 0 ends with the owner column, so the list's owner must appear there in place of the
  // runner's own. "オーナーA" has 9 bytes and fits the 12-byte column uncut.
  EXPECT_TRUE(SjisToUtf8(lines[0]).ends_with("オーナーA")) << SjisToUtf8(lines[0]);
  EXPECT_TRUE(SjisToUtf8(lines[1]).ends_with("オーナーB")) << SjisToUtf8(lines[1]);
  // Bit 1 says the horse was named and bit 2 that an owner text came with it, together 3.
  EXPECT_EQ(a_.Runners[0].Mark, 3);
  EXPECT_EQ(a_.Runners[1].Mark, 0);
  // Kind -1 selects the CSV form. Two line ends mean two entries and no title line.
  const std::string csv =
      SjisToUtf8(AdenVirtualOwnerText(a_, AdenVirtualOwnerLines(a_, list, -1, lo_), -1, lo_));
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2) << csv;
  EXPECT_NE(csv.find("オーナーB"), std::string::npos);
}

TEST_F(CardAnalysisListsTest, WinAndPlaceBetsOnlyForDrawnRunners) {
  // Option 3 writes a win and a place bet per runner under one heading for the day. Horse 3 is
  // included although it is scratched: the bracket decides, not the order.
  EXPECT_EQ(SjisToUtf8(AdenTanFukuBets(a_, 3)),
            "\r\n 5月 28日 3回東京12日目\r\n"
            "11R    単勝      1\r\n11R    複勝      1\r\n"
            "11R    単勝      3\r\n11R    複勝      3\r\n"
            "11R    単勝      5\r\n11R    複勝      5\r\n\r\n");
  // Bracket 0 means not yet drawn. With no runner left, the heading goes too and a single line end
  // remains.
  for (TADen& d : a_.Runners) d.Waku = 0;
  EXPECT_EQ(AdenTanFukuBets(a_, 1), "\r\n");
}

// The past race-id files: runner 1 ran twice before, runner 3 once,
// runner 2 never.
class CardAnalysisRaceIdFilesTest : public CardAnalysisScreenImageTest {
 protected:
  // Stands in for the lookup of past runs and returns 18-character ids joined without a separator,
  // the latest first. It tells runners apart by horse number, 1 and 5, not by index; an empty
  // string means no past run.
  static std::string Runs(const CardAnalysis&, const TADen& d) {
    if (d.Umaban == 1) return "202304300502041207202304090503071103";
    if (d.Umaban == 5) return "202305070502061002";
    return {};
  }
};

TEST_F(CardAnalysisRaceIdFilesTest, TheFourFilesWithTheNewAndTheOldIds) {
  const std::string now1 = "202305280503121101", now2 = "202305280503121103",
                    now3 = "202305280503121105";
  const std::string run1 = "202304300502041207", run2 = "202304090503071103",
                    run3 = "202305070502061002";
  // The horse code 20101234 with the century "20" in front.
  const std::string horse = "2020101234";
  // The run columns are filled up to five: two runs are followed by three empty fields, no run by
  // five. The file of all past runs has no such filling and its lines differ in length.
  EXPECT_EQ(AdenPast5RaceIds(a_, true, Runs), now1 + "," + horse + "," + run1 + "," + run2 +
                                                  ",,,\r\n" + now2 + "," + horse + ",,,,,\r\n" +
                                                  now3 + "," + horse + "," + run3 + ",,,,\r\n");
  EXPECT_EQ(AdenAllPastRaceIds(a_, true, Runs), now1 + "," + horse + "," + run1 + "," + run2 +
                                                    "\r\n" + now2 + "," + horse + "\r\n" + now3 +
                                                    "," + horse + "," + run3 + "\r\n");
  // One line per past run, the past id first, so the runner without runs does not appear.
  EXPECT_EQ(AdenPastRacePairs(a_, false, true, Runs),
            run1 + "," + now1 + "\r\n" + run2 + "," + now1 + "\r\n" + run3 + "," + now3 + "\r\n");
  // The old style: 10-character keys, and the pair lines end with a comma.
  const std::string key1 = "05233C1101", key3 = "05233C1105";
  // The long ids shrink to keys without month and day: 202304090503071103 becomes place 05, year
  // 23, meeting 3, day 7, race 11, horse 03, or "0523371103".
  EXPECT_EQ(AdenPastRacePairs(a_, true, false, Runs),
            "0523241207," + key1 + ",\r\n0523371103," + key1 + ",\r\n0523261002," + key3 + ",\r\n");
  const std::string dx = AdenPast5RaceIds(a_, false, Runs);
  // The old style changes the race ids but not the horse's ten-digit code.
  EXPECT_EQ(dx.substr(0, dx.find("\r\n")), key1 + "," + horse + ",0523241207,0523371103,,,");
}

TEST_F(CardAnalysisScreenImageTest, HandOverLinesAndTheClipboardNames) {
  // The fixture leaves this flag unset; without it the runners would be skipped like the one
  // cleared below.
  for (TADen& d : a_.Runners) d.Flags = 1;
  a_.Runners[2].Flags = 0;  // no horse data: left out
  std::vector<std::string> lines = AdenHandOverLines(a_, 3, 1);
  ASSERT_EQ(lines.size(), 2u);
  // The weight's expected text comes from KinryoText itself, so this checks its place in the line
  // and not its format.
  EXPECT_EQ(SjisToUtf8(lines[0]), "20101234東京11R 日本ダービー [芝2400] 1枠 1番 ルメール " +
                                      SjisToUtf8(KinryoText(570, 0)));
  // Jockey code 0 and weight 0 print as "(騎手未定)" and "(斤量未定)" instead of being left out.
  EXPECT_EQ(SjisToUtf8(lines[1]),
            "20101234東京11R 日本ダービー [芝2400] 2枠 3番 (騎手未定)(斤量未定)");
  EXPECT_EQ(SjisToUtf8(AdenAllNamesText(a_)), "アルファ\r\nベータ\r\n");
  // Two entries of one horse on a special-registration screen: one line.
  a_.CardSource = kAdenSpecialRegs;
  // The merging works because the fixture gives its runners one horse code; the second entry is
  // then appended after " ▼ ". With the former card source the same two runners gave two lines.
  lines = AdenHandOverLines(a_, 1, 3);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(SjisToUtf8(lines[0]).find(" ▼ 東京11R 日本ダービー [芝2400] 2枠 3番"),
            std::string::npos)
      << SjisToUtf8(lines[0]);
}

}  // namespace
}  // namespace zelq
