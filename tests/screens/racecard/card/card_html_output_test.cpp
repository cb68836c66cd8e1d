// The race card's HTML outputs of the fixture race, byte for byte against
// files written by hand from the output rules (code page 932, CR LF), as
// whole pages and as the bulk outputs write them (no page head or foot) with
// the NOWRAP attribute switched off; names from the data come out escaped.
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "card_output_fixture.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_html_outputs.h"
#include "screens/racecard/card/card_output.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// The fixture's figures, with ZI and band cells for runner 2 that take
// every colour.
class HtmlFixtureSources : public test::FixtureSources {
 public:
  std::array<std::string, 7> VlxCells(RaceCard& card, int row) override {
    if (row == 2) return {">132", " 98", "( 93)", "  95", "", "100", SJ(u8"先")};
    return FixtureSources::VlxCells(card, row);
  }
};

class CardHtmlOutputTest : public test::CardOutputTest {
 protected:
  void SetUp() override {
    CardOutputTest::SetUp();
    SetCardTextSources(&htmlSources_);
    TextOutSettings& text = Shared().TextOut;
    text.HtmlHeader = "<HTML><TITLE>%%TITLE%%</TITLE><BODY>";
    text.HtmlFooter = "</BODY></HTML>";
    for (int n : {1, 2}) text.EnvFlag.Set(n, '1');
    for (int n : {12, 13, 14, 15}) text.EnvFlag.Set(n, '0');
    MainWindowSettings& main = Shared().MainWindow;
    main.BackColor = 0xDDFFFF;
    main.KCMihoFColor = 0;
    main.KCRittoFColor = 0xFF0000;
    main.KCUnknownFColor = 0x008000;
    main.WindowFlag.SetSlice(113, "26");
    FlagString& den = Shared().DenmaMain.WindowFlag;
    for (int n : {9, 33, 35}) den.Set(n, '1');  // confirmed order, running styles, check jockeys
    CardSettings().WindowFlag2.Set(1, '0');      // index ranks in colour
    env_.clock().Set(DateTime{2024, 6, 1, 16, 0, 0, 0});  // the race has started
    card_.caption = SJ(u8"出馬表・東京11R A&B");

    O_UD& a = card_.runners[0];
    a.OUNinki = 2;
    a.OUKisi.KCArea = 1;
    OS_UD& latest = a.OURuns[0];
    latest.OSClass = 64;
    latest.OSKakutei = 2;
    latest.OSNyusen = 3;
    latest.OSKankaku = 3;
    latest.OSTime = 1075;
    latest.OSKyakusitu = 0;
    O_UD& b = card_.runners[1];
    b.OUIndex.UXName = "<b>&";
    b.OUEntryValue = 132;
    b.OUNinki = 5;
    b.OUKisi.KCArea = 2;
    const int hosei[] = {100, 95, 94, 90, 89, 0, 105, 107};
    for (size_t i = 0; i < 8; ++i) b.OURuns[i].OSHoseiTime = hosei[i];
  }

  HtmlFixtureSources htmlSources_;
};

constexpr int kHtmlKinds[] = {3, 17, 18, 14, 15, 100};

TEST_F(CardHtmlOutputTest, EveryKindEqualsItsHandWrittenPage) {
  for (int kind : kHtmlKinds) {
    const std::string file = "card_html_kind" + std::to_string(kind) + ".html";
    EXPECT_EQ(CardHtmlText(card_, kind, false), test::OutputFixture(file.c_str())) << "kind " << kind;
  }
}

TEST_F(CardHtmlOutputTest, BulkWithoutNowrapLeavesHeadAndFootOut) {
  Shared().TextOut.EnvFlag.Set(12, '1');
  for (int kind : kHtmlKinds) {
    const std::string file = "card_html_kind" + std::to_string(kind) + "_bulk.html";
    EXPECT_EQ(CardHtmlText(card_, kind, true), test::OutputFixture(file.c_str())) << "kind " << kind;
  }
}

TEST_F(CardHtmlOutputTest, NamesAndMarksFromTheDataAreEscaped) {
  card_.header.raceName = "A<B>";
  card_.header.edition = 0;
  card_.runners[0].OUUmaMark[0] = "&&";
  Shared().MainWindow.UMarkTitle[2] = "<i";
  const std::string page = CardHtmlText(card_, 17, false);
  EXPECT_NE(page.find("<FONT SIZE=+1>A&lt;B&gt;</FONT>"), std::string::npos);
  EXPECT_NE(page.find(SJ(u8"<TH>印</TH><TH>&lt;i</TH>")), std::string::npos);
  EXPECT_NE(page.find("<TD ALIGN=\"center\">&amp;&amp;</TD>"), std::string::npos);
  EXPECT_NE(page.find("&lt;b&gt;&amp;"), std::string::npos);
  EXPECT_EQ(page.find("<b>&"), std::string::npos);
}

// A sire of the user's check list: its type name and colour in the pedigree
// tables.
TEST_F(CardHtmlOutputTest, CheckSiresShowTheirTypeAndColour) {
  ASSERT_TRUE(CheckSires().Add(SJ(u8"アローキング"), 4));
  CheckSires().titles[4] = "A&B";
  CheckSires().colours[4] = 0x0000FF;
  CheckSires().set_colour_option(true);
  EXPECT_NE(CardHtmlText(card_, 15, false)
                .find(SJ(u8"\r\n<TD NOWRAP  BGCOLOR=\"#ff0000\">A&amp;B</TD><TD NOWRAP >アローキング</TD>"
                         u8"<TD NOWRAP ></TD><TD NOWRAP >ボスサイアー</TD></TD></TR>\r\n")),
            std::string::npos);
  EXPECT_NE(CardHtmlText(card_, 14, false)
                .find(SJ(u8"\r\n<TD NOWRAP  BGCOLOR=\"#ff0000\">アローキング</TD><TD NOWRAP >ゼルクハハ</TD>"
                         u8"<TD NOWRAP >ボスサイアー</TD></TD></TR>\r\n")),
            std::string::npos);
}

TEST_F(CardHtmlOutputTest, BeforeTheStartAndOnVirtualAndJumpRaces) {
  // Before the start the VLX table has no popularity and result columns.
  env_.clock().Set(DateTime{2024, 6, 1, 10, 0, 0, 0});
  const std::string before = CardHtmlText(card_, 100, false);
  EXPECT_EQ(before.find(SJ(u8"人気")), std::string::npos);
  EXPECT_NE(before.find(SJ(u8"<TH>脚質</TH><TH>指数A</TH><TH>ランク</TH></TR>")), std::string::npos);
  // A card without start time: the virtual card's words in white.
  card_.header.startTime.clear();
  EXPECT_NE(CardHtmlText(card_, 14, false)
                .find(SJ(u8"</TD><TD><FONT SIZE=+1 COLOR=\"white\">　　仮想出馬表</FONT></TD></TR></TABLE>")),
            std::string::npos);
  // A jump race has no VLX table; the others are written.
  card_.header.courseFlags = kCourseJump;
  EXPECT_EQ(CardHtmlText(card_, 100, false), "");
  EXPECT_NE(CardHtmlText(card_, 3, false), "");
}

TEST_F(CardHtmlOutputTest, TheEntryAndTheMenuWriteHtmlFiles) {
  const std::string name = PathToSjis(env_.dir().path() / "bulk.html");
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(name, &file, 1));
  WriteCardOutput(card_, file, 14, false, true);
  WriteCardOutput(card_, file, 14, false, true);
  ASSERT_TRUE(file.Close());
  // Two races of a bulk file: the tables only, the head and foot are the
  // caller's.
  const std::string race = CardHtmlText(card_, 14, true);
  EXPECT_EQ(race.find("<HTML>"), std::string::npos);
  EXPECT_EQ(race.find("</BODY>"), std::string::npos);
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "bulk.html"), race + race);

  test::FakeCommonDialogs dialogs;
  const std::string page = PathToSjis(env_.dir().path() / "vlx.html");
  dialogs.onFile = [&](const FileChooserRequest&) { return page; };
  ASSERT_TRUE(CardOutputClick(card_, 100));
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"出馬表 VLX(HTML形式)出力ファイルの指定"));
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "vlx.html"), test::OutputFixture("card_html_kind100.html"));
}

}  // namespace
}  // namespace zelq
