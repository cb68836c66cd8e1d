// The race card's screen-image output: two ★ tabs of the fixture race as CSV
// and HTML byte for byte against files written by hand from the output rules,
// and the options (one record, tab mode, the past-run limit, race data,
// titles once per bulk file, the range copies and their restored options).
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "card_output_fixture.h"
#include "foundation/clipboard.h"
#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_layout_settings.h"
#include "screens/racecard/card/card_output.h"
#include "screens/racecard/card/card_screen_image.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

std::string ImageLayout(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += "1" + IntToCode2(c);
  return s;
}

size_t CountOf(const std::string& text, std::string_view part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class CardScreenImageTest : public test::CardOutputTest {
 protected:
  void SetUp() override {
    CardOutputTest::SetUp();
    TextOutSettings& text = Shared().TextOut;
    text.HtmlHeader = "<HTML><TITLE>%%TITLE%%</TITLE><BODY>";
    text.HtmlFooter = "</BODY></HTML>";
    for (int n : {1, 2}) text.EnvFlag.Set(n, '1');
    for (int n : {12, 13, 14, 15}) text.EnvFlag.Set(n, '0');
    Shared().MainWindow.BackColor = 0xDDFFFF;
    Shared().MainWindow.WindowFlag.SetOn(40, true);  // mares in red
    Shared().DenmaMain.WindowFlag.SetOn(44, true);   // plain past-run captions
    card_.caption = SJ(u8"出馬表・東京11R A&B");
    CardHeaderView& p = card_.panels;
    p.date = SJ(u8"2024年6月1日(土)");
    p.meeting = SJ(u8"3回東京1日");
    p.fieldSize = SJ(u8"3頭");
    p.time = "15:40";
    p.raceNo = "11R";
    p.title = SJ(u8" ゼルク記念 ");
    p.classText = SJ(u8"オープン");
    p.distance = SJ(u8"芝1600m");
    OS_UD& latest = card_.runners[0].OURuns[0];
    latest.OSCorner1 = 3;
    latest.OSCorner2 = 3;
    latest.OSCorner3 = 2;
    latest.OSCorner4 = 1;
    latest.OSKyakusitu = 1;
    // ★1: frame, name, sex and age, jockey, weight, set A; ★2: frame,
    // number, name, sex and age, set B. Both sets show two runs.
    card_.layout.itemLists[0] = ImageLayout({0, 3, 5, 6, 7, 175});
    card_.layout.itemLists[1] = ImageLayout({0, 1, 3, 5, 176});
    card_.layout.pastRunSets[0] = ImageLayout({16, 18});
    card_.layout.pastRunSets[1] = ImageLayout({16});
    CardLayoutSettings().DispNSouCount[0] = 2;
    CardLayoutSettings().DispNSouCount[1] = 2;
    ShowTab(18);
  }
  void TearDown() override {
    CardLayoutSettings().DispNSouCount[0] = std::nullopt;
    CardLayoutSettings().DispNSouCount[1] = std::nullopt;
    CardOutputTest::TearDown();
  }
  void ShowTab(int kind) {
    card_.layout.SelectTab(card_.layout.tabs.ShowContentTab(kind));
    BuildColumns(card_);
  }
  std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find("\r\n", at);
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
};

TEST_F(CardScreenImageTest, StarTabsMatchTheirFixtures) {
  ScreenImageOptions o = ReadScreenImageOptions();
  o.addTitles = true;
  StoreScreenImageOptions(o);
  EXPECT_EQ(ScreenImageText(card_, 150), test::OutputFixture("card_image_tab1.csv"));
  ShowTab(19);
  EXPECT_EQ(ScreenImageText(card_, 350), test::OutputFixture("card_image_tab2.html"));
  // A kind of 52..93 switches to the tab of its content kind first.
  ShowTab(18);
  EXPECT_EQ(ScreenImageText(card_, 370), test::OutputFixture("card_image_tab2.html"));
  EXPECT_EQ(card_.layout.tabs.content, 19);
}

TEST_F(CardScreenImageTest, HtmlBulkAndTableOnly) {
  ShowTab(19);
  const std::string page = ScreenImageText(card_, 350);
  const std::string bulk = ScreenImageText(card_, 450);
  EXPECT_EQ(bulk.find("<HTML>"), std::string::npos);
  EXPECT_EQ(bulk.find("</BODY>"), std::string::npos);
  EXPECT_EQ(bulk.substr(bulk.size() - 6), "<HR>\r\n");
  // "表内データのみ": the table alone.
  const std::string table = ScreenImageText(card_, 340);
  EXPECT_EQ(table.find(SJ(u8"【11R】")), std::string::npos);
  const size_t from = table.find("<TABLE"), to = table.find("</TABLE>");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  EXPECT_NE(page.find(table.substr(from, to - from)), std::string::npos);
  EXPECT_NE(bulk.find(table.substr(from, to - from)), std::string::npos);
}

TEST_F(CardScreenImageTest, CsvOptions) {
  // The fixture's lines: titles, then one line per runner.
  const std::vector<std::string> fixture = Lines(test::OutputFixture("card_image_tab1.csv"));
  ASSERT_EQ(fixture.size(), 4u);
  // In tab mode the past runs' catalogue texts keep their blanks (the
  // weight's empty apprentice mark).
  auto tabbed = [](std::string line) {
    for (char& ch : line) {
      if (ch == ',') ch = '\t';
    }
    for (size_t at = line.find("0.0\t"); at != std::string::npos; at = line.find("0.0\t", at + 1)) {
      line.insert(at + 4, "  ");
    }
    return line;
  };
  struct Case {
    const char* what;
    int kind;
    ScreenImageOptions options;
    std::vector<std::string> expected;
  };
  ScreenImageOptions plain;
  plain.csvLimit = false;
  ScreenImageOptions oneRecord = plain;
  oneRecord.oneRecord = true;
  ScreenImageOptions tabs = plain;
  tabs.addTitles = true;
  const Case cases[] = {
      {"plain", 150, plain, {fixture[1], fixture[2], fixture[3]}},
      {"one record", 150, oneRecord, {fixture[1] + "," + fixture[2] + "," + fixture[3]}},
      {"kinds 2xx as 1xx", 250, plain, {fixture[1], fixture[2], fixture[3]}},
      {"tab mode", 550, tabs, {tabbed(fixture[0]), tabbed(fixture[1]), tabbed(fixture[2]), tabbed(fixture[3])}},
      {"nothing for 94..99", 194, tabs, {}},
  };
  for (const Case& c : cases) {
    StoreScreenImageOptions(c.options);
    EXPECT_EQ(Lines(ScreenImageText(card_, c.kind)), c.expected) << c.what;
  }
}

TEST_F(CardScreenImageTest, RaceDataAtTheEdges) {
  Shared().DenmaMain.RaceFieldFlag = "100101";  // two race-data items
  ScreenImageOptions o;
  o.addTitles = o.raceDataFirst = o.raceDataStart = o.raceDataEnd = true;
  StoreScreenImageOptions(o);
  const std::vector<std::string> lines = Lines(ScreenImageText(card_, 150));
  ASSERT_EQ(lines.size(), 6u);  // names, values, titles, three runners
  const std::string names = lines[0], values = lines[1];
  EXPECT_FALSE(names.empty());
  EXPECT_EQ(lines[2].substr(0, names.size() + 1), names + ",");
  EXPECT_EQ(lines[2].substr(lines[2].size() - names.size() - 1), "," + names);
  for (size_t i = 3; i < 6; ++i) {
    EXPECT_EQ(lines[i].substr(0, values.size() + 1), values + ",");
    EXPECT_EQ(lines[i].substr(lines[i].size() - values.size() - 1), "," + values);
  }
  // Kind 100: the race-data lines alone, names only with titles.
  EXPECT_EQ(ScreenImageText(card_, 100), names + "\r\n" + values + "\r\n");
  o.addTitles = false;
  StoreScreenImageOptions(o);
  EXPECT_EQ(ScreenImageText(card_, 100), values + "\r\n");
}

TEST_F(CardScreenImageTest, PastRunLimitLeavesTheCardsColumns) {
  CardLayoutSettings().DispNSouCount[0] = 5;
  ShowTab(18);
  const int columns = card_.columns.count;
  SetScreenImagePastLimit("3");
  ScreenImageOptions o;
  o.addTitles = true;
  StoreScreenImageOptions(o);
  const std::string limited = Lines(ScreenImageText(card_, 150))[0];
  EXPECT_EQ(CountOf(limited, SJ(u8"通過順1")), 3u);
  EXPECT_EQ(card_.columns.count, columns);  // the card still shows five runs
  o.csvLimit = false;
  StoreScreenImageOptions(o);
  EXPECT_EQ(CountOf(Lines(ScreenImageText(card_, 150))[0], SJ(u8"通過順1")), 5u);
}

TEST_F(CardScreenImageTest, PastRunLimitAnswers) {
  const struct {
    const char* answer;
    int stored;
  } cases[] = {{"1", 3}, {"99", 60}, {"abc", 3}, {" 7 ", 7}, {"60", 60}, {"-5", 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(SetScreenImagePastLimit(c.answer), c.stored) << c.answer;
    EXPECT_EQ(ScreenImagePastLimit(), c.stored) << c.answer;
  }
}

TEST_F(CardScreenImageTest, BulkFilesCarryTitlesOnce) {
  ScreenImageOptions o;
  o.addTitles = true;
  o.csvLimit = false;
  StoreScreenImageOptions(o);
  const std::string path = PathToSjis(env_.dir().path() / "bulk.csv");
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(path, &file, 0));
  WriteCardOutput(card_, file, 650, true, true);
  WriteCardOutput(card_, file, 650, false, true);
  ASSERT_TRUE(file.Close());
  const std::string text = test::ReadAll(env_.dir().path() / "bulk.csv");
  EXPECT_EQ(CountOf(text, SJ(u8"枠番,B")), 1u);
  EXPECT_EQ(CountOf(text, SJ(u8"ゼルクボウ")), 2u);
  EXPECT_TRUE(ReadScreenImageOptions().addTitles);  // restored
}

TEST_F(CardScreenImageTest, RangeCopiesRestoreTheOptions) {
  ScreenImageOptions all;
  all.addTitles = all.oneRecord = all.raceDataFirst = all.raceDataStart = all.raceDataEnd = true;
  all.csvLimit = all.htmlLimit = all.raceComment = true;
  StoreScreenImageOptions(all);
  const std::string before = Shared().DenmaMain.WindowFlag.str();
  struct Case {
    int tag;
    ScreenImageRange range;
    std::string expected;
  };
  const Case cases[] = {
      // Rows 2-3, columns 1-2 (name, sex and age) with titles.
      {151, {2, 3, 1, 2}, SJ(u8"  馬名,性別,年齢\r\nゼルクボウ,牝,3\r\nゼルクスタージュニア,セ,5\r\n")},
      // One column: no titles.
      {151, {1, 2, 1, 1}, SJ(u8"ゼルクアロー\r\nゼルクボウ\r\n")},
      // Tab mode.
      {551, {1, 1, 2, 3}, SJ(u8"性別\t年齢\t替\t騎手\r\n牡\t4\t*\t騎手一\r\n")},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(RangeOutClick(card_, c.tag, c.range)) << c.tag;
    std::string clip;
    ClipboardText(&clip);
    EXPECT_EQ(clip, c.expected) << c.tag;
    EXPECT_EQ(Shared().DenmaMain.WindowFlag.str(), before) << c.tag;
    EXPECT_FALSE(std::filesystem::exists(SjisToPath(TempFileName1()))) << c.tag;
  }
  // The HTML copy with race titles.
  ShowTab(19);
  ASSERT_TRUE(RangeOutClick(card_, 351, {1, 1, 2, 2}));
  std::string clip;
  ClipboardText(&clip);
  EXPECT_NE(clip.find(SJ(u8"【11R】")), std::string::npos);
  EXPECT_NE(clip.find(SJ(u8"<FONT COLOR=\"maroon\">$ゼルクアロー</FONT>")), std::string::npos);
  EXPECT_EQ(clip.find(SJ(u8"ゼルクボウ")), std::string::npos);

  // A file chosen for the range; no name: nothing written.
  test::FakeCommonDialogs dialogs;
  const std::string path = PathToSjis(env_.dir().path() / "range.csv");
  dialogs.onFile = [&](const FileChooserRequest&) { return path; };
  ShowTab(18);
  ASSERT_TRUE(RangeOutClick(card_, 150, {3, 3, 1, 1}));
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "range.csv"), SJ(u8"ゼルクスタージュニア\r\n"));
  dialogs.onFile = [](const FileChooserRequest&) { return std::string(); };
  EXPECT_FALSE(RangeOutClick(card_, 150, {}));
}

TEST_F(CardScreenImageTest, HtmlTextsFromTheDataAreEscaped) {
  card_.runners[1].OUIndex.UXName = "<b>&";
  ShowTab(19);
  const std::string html = ScreenImageText(card_, 350);
  EXPECT_NE(html.find("&lt;b&gt;&amp;"), std::string::npos);
  EXPECT_EQ(html.find("<b>&"), std::string::npos);
}

// The count items write five fields (CSV) or cells (HTML) under their five
// titles; the time-series odds two cells under a caption of two columns.
TEST_F(CardScreenImageTest, CompositeItemsTakeAFieldOrCellPerValue) {
  card_.layout.itemLists[0] = ImageLayout({3, 189, 229});
  card_.runners[2].OUTorikeshi = 1;
  ShowTab(18);
  ScreenImageOptions o;
  o.csvLimit = false;
  o.addTitles = true;
  StoreScreenImageOptions(o);
  const std::vector<std::string> csv = Lines(ScreenImageText(card_, 150));
  ASSERT_EQ(csv.size(), 4u);
  for (size_t i = 1; i < csv.size(); ++i) EXPECT_EQ(CountOf(csv[i], ","), CountOf(csv[0], ",")) << csv[i];
  // The rate by the card's rate button (連対率): 3 of 5, 10 of 20.
  EXPECT_NE(csv[1].find(",2,1,0,2,60.0,,"), std::string::npos) << csv[1];
  EXPECT_NE(csv[3].find(",10,0,5,5,50.0,"), std::string::npos) << csv[3];

  const std::string html = ScreenImageText(card_, 340);
  const HtmlCellTags& t = HtmlTags();
  EXPECT_EQ(CountOf(html, " COLSPAN=5 "), 1u);
  EXPECT_EQ(CountOf(html, " COLSPAN=2 "), 1u);
  EXPECT_NE(html.find(t.HtmlTdRight + "[2</TD>" + t.HtmlTdRight + "1</TD>" + t.HtmlTdRight + "0</TD>" +
                      t.HtmlTdRight + "2]</TD>" + t.HtmlTdRight + "60.0%</TD>"),
            std::string::npos);
  EXPECT_NE(html.find(SJ(u8"<TD>　</TD><TD>　</TD><TD>　</TD><TD>　</TD>") + t.HtmlTdCenter + SJ(u8"未</TD>")),
            std::string::npos);
  // No odds stored: a silver blank and an empty popularity; the scratched
  // runner's "取消" in red.
  EXPECT_EQ(CountOf(html, SJ(u8"<FONT COLOR=\"silver\">　</FONT></TD><TD>　</TD>")), 2u);
  EXPECT_EQ(CountOf(html, SJ(u8"<FONT COLOR=\"red\">取消</FONT></TD><TD>　</TD>")), 1u);
}

// The compact past-run item writes three cells per run under a caption of
// three columns (left and middle choice in the surface's colour, the right
// choice, the interval mark) and four CSV fields under four titles.
TEST_F(CardScreenImageTest, CompactPastRunItemsTakeThreeCells) {
  card_.layout.pastRunSets[0] = ImageLayout({61});
  card_.runners[0].OURuns[0].OSKankaku = 1;  // a week since the run before
  ShowTab(18);
  const std::string html = ScreenImageText(card_, 340);
  EXPECT_EQ(CountOf(html, " COLSPAN=3 "), 2u);
  // Turf 1800 m, style 先 (the default choices), corrected time 123, one week.
  EXPECT_NE(html.find(SJ(u8"<TD NOWRAP ><FONT COLOR=\"teal\">T18先</FONT></TD><TD NOWRAP  ALIGN=\"right\" BGCOLOR=")),
            std::string::npos);
  EXPECT_NE(html.find("123</TD><TD ALIGN=\"center\" BGCOLOR=\"yellow\">=</TD>"), std::string::npos);
  // The first runner's second run is missing: three empty cells.
  EXPECT_NE(html.find(SJ(u8"=</TD><TD>　</TD><TD>　</TD><TD>　</TD>")), std::string::npos);

  ScreenImageOptions o;
  o.csvLimit = false;
  o.addTitles = true;
  StoreScreenImageOptions(o);
  const std::vector<std::string> csv = Lines(ScreenImageText(card_, 150));
  ASSERT_EQ(csv.size(), 4u);
  EXPECT_NE(csv[0].find(SJ(u8"コース:1,脚:1,補:1,間,コース:2,脚:2,補:2,間")), std::string::npos) << csv[0];
  EXPECT_NE(csv[1].find(SJ(u8",T18,先,123,=,,,,")), std::string::npos) << csv[1];
  for (size_t i = 1; i < csv.size(); ++i) EXPECT_EQ(CountOf(csv[i], ","), CountOf(csv[0], ",")) << i;
}

}  // namespace
}  // namespace zelq
