// The hill-training list's CSV and HTML files, byte for byte, of a
// registered horse at 美浦 and an unregistered one at 栗東; the CSV items
// chosen, missing and unknown.
#include "screens/lists/training/dhan_output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "dhan_hanro_fixture.h"
#include "screens/lists/training/dhan_hanro_settings.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::HanroRun;

// Checks what the hill-training list writes to CSV and HTML against literal expected bytes. SetUp
// stores one registered horse and two runs, then opens their day in list_. The output tests hand a
// writer to Written, which runs it on a real file and returns the bytes, leaving the writer's own
// result in wrote_. The CSV tests set the chosen items in the settings reached through Hanro()
// before they write, while the last test asks for single item values without a file.
class DhanOutputTest : public test::VlmTest {
 protected:
  // The second run's key has no stored horse, which makes it the unregistered case. Times and laps
  // are in tenths of a second, so 560 is written as 56.0.
  void SetUp() override {
    test::StoreHanroHorse({"21100001", SJ(u8"アオバ"), 1, 0, 1200, 1500, 1, 2});
    HanroRun miho;
    miho.time = "0705";
    miho.t4 = 560;
    miho.l4 = 140;
    miho.t3 = 420;
    miho.l3 = 135;
    miho.t2 = 285;
    miho.l2 = 125;
    miho.l1 = 118;
    HanroRun ritto;
    // Centre 1 comes out as 栗東; the first run keeps the fixture's default and comes out as 美浦.
    ritto.centre = 1;
    ritto.time = "0630";
    ritto.key = "22100002";
    ritto.t3 = 430;
    ritto.l1 = 125;
    test::StoreHanroRuns({miho, ritto});
    list_.OpenDay("240601");
    // A fatal failure here keeps the test body from running, so RowAt(2) is not reached with fewer
    // rows.
    ASSERT_EQ(list_.ShownCount(), 2);
  }
  // Removes the last call's file first, so no earlier output can pass for new. The file is closed
  // before it is read back, so the bytes compared are the finished ones.
  std::string Written(const std::function<bool(OutputTextFile&)>& write) {
    const std::string path = PathToSjis(env_.dir() / "out.txt");
    std::filesystem::remove(env_.dir() / "out.txt");
    OutputTextFile out;
    EXPECT_TRUE(OpenOutputTextFile(path, &out, kOutputReplaceSilently));
    wrote_ = write(out);
    EXPECT_TRUE(out.Close());
    return test::ReadAll(env_.dir() / "out.txt");
  }
  DhanList list_;
  // Overwritten by each Written call, so it must be read before the next one.
  bool wrote_ = false;
};

// The setting is read in groups of three digits: 1 or 0 for chosen or not, then the two-digit item
// number. 104 thus writes item 4, the name, and 002 leaves item 2 out without even a comma. 127
// chooses item 27, which has no entry but still takes an empty field, hence the comma ending each
// line.
TEST_F(DhanOutputTest, CsvOfChosenItemsWithAndWithoutTheirNames) {
  // 場所, 年月日, 馬名, 収得賞金, Time1, Lap1, an item beyond the table; one left out.
  Hanro().CsvOutFieldFlag = "100101104108110117127002";
  // A missing 4F time is 0.0 here, where the HTML table shows 不明.
  const std::string rows =
      SJ(u8"美浦,20240601,アオバ,1200,56.0,11.8,\r\n"
         u8"栗東,20240601,未登録(22100002),未登録,0.0,12.5,\r\n");
  EXPECT_EQ(Written([&](OutputTextFile& f) { return WriteHanroCsv(list_, f, false); }), rows);
  EXPECT_EQ(Written([&](OutputTextFile& f) { return WriteHanroCsv(list_, f, true); }),
            SJ(u8"場所,年月日,馬名,収得賞金,Time1,Lap1,\r\n") + rows);
}

TEST_F(DhanOutputTest, AnEmptyItemSettingWritesNothingAndTheDialogProposesItemsZeroToSeventeen) {
  Hanro().CsvOutFieldFlag.clear();
  // Even with the name line asked for, the file stays empty and the writer returns false.
  EXPECT_EQ(Written([&](OutputTextFile& f) { return WriteHanroCsv(list_, f, true); }), "");
  EXPECT_FALSE(wrote_);
  EXPECT_EQ(HanroCsvItemsToEdit(), "100101102103104105106107108109110111112113114115116117");
  // The 27 names are items 0 to 26, which makes 27 the first number beyond the table.
  EXPECT_EQ(HanroCsvItemNames().size(), 27u);
  EXPECT_EQ(HanroCsvItemNames()[26], SJ(u8"馬番/仮番(出馬表モード時のみ)"));
}

TEST_F(DhanOutputTest, TheHtmlTable) {
  const std::string title = SJ(u8"2024年 6月 1日(土) の坂路調教一覧   (選択 2件/全 2件)");
  const std::string r = "<TD NOWRAP  ALIGN=\"right\">";
  // The header, table tag and footer come from the shared HTML functions, so their place is
  // checked here but not their wording. The fourth time cell repeats Lap1, 11.8 in the first row.
  // A missing lap is not worked out from the times: 栗東 has a 3F time of 43.0, yet its Lap3 is 不明.
  const std::string expected =
      HtmlHeader(title) + "\r\n" + "<H3>" + title + "</H3>\r\n" + HtmlTableTag() + "\r\n" +
      SJ(u8"<TR "
         u8"BGCOLOR=\"silver\"><TH>場所</TH><TH>日付</TH><TH>曜</TH><TH>時刻</TH><TH>馬名</"
         u8"TH><TH>Ｃ</TH>"
         u8"<TH>性</TH><TH>年齢</TH><TH>収得賞</TH><TH>調教師</TH><TH COLSPAN=\"4\">調教タイム</TH>"
         u8"<TH>Lap4</TH><TH>Lap3</TH><TH>Lap2</TH><TH>Lap1</TH></TR>\r\n") +
      // 美浦: a good time (4F 56.0), laps 14.0 plain, 13.5 blue, 12.5 aqua, 11.8 yellow.
      "<TR>\r\n" + SJ(u8"<TD NOWRAP  BGCOLOR=\"#80ff80\">美浦</TD>") +
      "<TD NOWRAP  ALIGN=\"center\">2024. 6. 1</TD>" + SJ(u8"<TD ALIGN=\"center\">土</TD>") + r +
      "7:05</TD>" + SJ(u8"<TD NOWRAP >アオバ</TD><TD>　</TD><TD NOWRAP  ALIGN=\"center\">牡</TD>") +
      r + SJ(u8"3歳</TD>") + r + "<FONT COLOR=\"blue\">1200</FONT></TD>" +
      "<TD NOWRAP ><FONT COLOR=\"red\"><FONT SIZE=-1></FONT></FONT></TD>" +
      "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ffff80\"><FONT COLOR=\"maroon\">56.0</FONT></TD>" +
      "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ffff80\"><FONT COLOR=\"maroon\">42.0</FONT></TD>" +
      "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ffff80\"><FONT COLOR=\"maroon\">28.5</FONT></TD>" +
      "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ffff80\"><FONT COLOR=\"maroon\">11.8</FONT></TD>" +
      r + "14.0</TD>" + r + "<FONT COLOR=\"blue\">13.5</FONT></TD>" +
      "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#00ffff\">12.5</TD>" +
      "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ffff00\">11.8</TD>\r\n" +
      // 栗東: unregistered (its 10-digit number in red), 4F and 2F missing.
      "<TR>\r\n" + SJ(u8"<TD NOWRAP  BGCOLOR=\"#80ffff\">栗東</TD>") +
      "<TD NOWRAP  ALIGN=\"center\">2024. 6. 1</TD>" + SJ(u8"<TD ALIGN=\"center\">土</TD>") + r +
      "6:30</TD>" +
      SJ(u8"<TD NOWRAP ><FONT COLOR=\"red\">未登録(2022100002)</FONT></TD><TD>　</TD>"
         u8"<TD NOWRAP  ALIGN=\"center\">？</TD>") +
      r + SJ(u8"2歳</TD>") + r + SJ(u8"<FONT COLOR=\"green\">未登録</FONT></TD>") +
      "<TD NOWRAP ><FONT COLOR=\"red\"><FONT SIZE=-1></FONT></FONT></TD>" +
      SJ(u8"<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ffff80\"><FONT "
         u8"COLOR=\"maroon\">不明</FONT></TD>") +
      "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ffff80\"><FONT COLOR=\"maroon\">43.0</FONT></TD>" +
      SJ(u8"<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ffff80\"><FONT "
         u8"COLOR=\"maroon\">不明</FONT></TD>") +
      "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ffff80\"><FONT COLOR=\"maroon\">12.5</FONT></TD>" +
      r + SJ(u8"<FONT COLOR=\"gray\">不明</FONT></TD>") + r +
      SJ(u8"<FONT COLOR=\"gray\">不明</FONT></TD>") + r +
      SJ(u8"<FONT COLOR=\"gray\">不明</FONT></TD>") +
      "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#00ffff\">12.5</TD>\r\n" +
      // The table closed and the page's foot.
      "</TABLE>\r\n" + HtmlFooter() + "\r\n";
  EXPECT_EQ(Written([&](OutputTextFile& f) { return WriteHanroHtml(list_, f); }), expected);
}

TEST_F(DhanOutputTest, ItemValuesOfAnUnregisteredHorse) {
  // Rows count from 1, so this is the second run stored.
  THanroData& ritto = *list_.RowAt(2);
  EXPECT_EQ(HanroCsvValue(list_, ritto, 4), SJ(u8"未登録(22100002)"));
  // Item 18 gives the number with the four-digit year, 22100002 becoming 2022100002, while the
  // name item keeps the eight-digit key.
  EXPECT_EQ(HanroCsvValue(list_, ritto, 18), "2022100002");
  EXPECT_EQ(HanroCsvValue(list_, ritto, 2), SJ(u8"土"));
  EXPECT_EQ(HanroCsvValue(list_, ritto, 3), "6:30");
  // Item 26 is named as filled in race card mode only, and this list was opened by day.
  EXPECT_EQ(HanroCsvValue(list_, ritto, 26), "");
  EXPECT_EQ(HanroCsvValue(list_, ritto, 27), "");
  EXPECT_EQ(HanroCsvValue(list_, ritto, 99), "");
}

}  // namespace
}  // namespace zelq
