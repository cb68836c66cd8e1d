// Horse A's horse data area in the screen-image output, written by hand from
// its full horse record: the plain form alone (301), the whole page of a
// user tab (area, table, foot), the table form with a check horse, and the
// area's CSV lines (701).
#include "screens/horse/data/uma_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tvlm.h"
#include "foundation/color.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/output_files.h"
#include "foundation/racecourse.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/data/uma_data_screen.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

class AreaImageView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

class UmaImageAreaTest : public test::UmaDataSuite {
 protected:
  static void SetUpTestSuite() {
    UmaDataSuite::SetUpTestSuite();
    if (HasFatalFailure()) return;
    ASSERT_GT(Vlm().DispatchRecord(test::FullUmaARecord()), 0);
    Vlm().CloseStoreFiles();
  }
  void SetUp() override {
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    Shared().UmaData.HtmlOutRaceLimit = 5;
    Shared().UmaData.UmaFieldFlag.clear();
  }
  void TearDown() override {
    Shared().UmaData.DispFieldFlag[0].clear();
    CheckHorses().DeleteCheckHorse(test::kHorseA);
  }
  std::string Write(UmaDataScreen& s, int kind) {
    const std::string path = (env_->dir() / "area.out").string();
    OutputTextFile file;
    EXPECT_TRUE(OpenOutputTextFile(path, &file, kOutputReplaceSilently));
    s.WriteUmaImage(file, kind);
    EXPECT_TRUE(file.Close());
    return test::ReadAll(env_->dir() / "area.out");
  }

  AreaImageView view_;
};

std::string AreaU(const char8_t* s) { return Utf8ToSjis(reinterpret_cast<const char*>(s)); }
std::string AreaGrey(const char8_t* label) { return "<FONT COLOR=\"gray\">" + AreaU(label) + "</FONT>"; }
std::string AreaMaroon(const char8_t* value) { return "<FONT COLOR=\"maroon\">" + AreaU(value) + "</FONT>"; }

// The plain area: symbol 7 "(父)(抽)", 4 years old, the trainer panel of a
// trainer without affiliation or birth date, the owner "A&B" escaped, the
// counts of the horse record, prizes 1234 and 456 (ten thousands of yen)
// right-aligned in six, made 2024-06-02, registered 2022-04-15, stabled.
std::string PlainAreaA() {
  std::string s;
  s += AreaU(u8"<HR>(父)(抽)　<FONT SIZE=\"+1\" COLOR=\"black\"><B>ゼルクエース</B></FONT>　　牡　4歳　　"
         u8"<FONT COLOR=\"#008000\">(無)調教師(----)</FONT><HR>\r\n");
  s += AreaGrey(u8"[ 馬主 ]　") + AreaMaroon(u8"A&amp;B") + AreaGrey(u8"　　[ 生産者 ]　") + AreaMaroon(u8"ゼルク牧場") +
       AreaGrey(u8"　　[ 生産地 ]　") + AreaMaroon(u8"北海道日高町") + AreaGrey(u8"　　[生年月日]　") + AreaMaroon(u8"2020年 3月 1日") +
       AreaGrey(u8"　　[ 毛色 ]　") + AreaMaroon(u8"栃栗") + "<BR>\r\n";
  s += AreaGrey(u8"[　父　]　") + AreaMaroon(u8"ゼルクファーザー") + AreaGrey(u8"　　[　母　]　") + AreaMaroon(u8"ゼルクマザー") +
       AreaU(u8"<FONT COLOR=\"gray\">　　[ 母父 ]　") + AreaMaroon(u8"ゼルクグランパ") + AreaU(u8"　　[ 母母 ]　</FONT>") +
       AreaMaroon(u8"ゼルクグランマ") + "<BR>\r\n";
  s += AreaGrey(u8"[総合成績]　") + AreaMaroon(u8" 6- 1- 1- 6") + AreaGrey(u8"　　[　芝　]　") + AreaMaroon(u8" 5- 1- 0- 3") +
       AreaGrey(u8"　　[ 芝重 ]　") + AreaMaroon(u8" 1- 0- 0- 0") + "<BR>\r\n";
  s += AreaGrey(u8"[中央成績]　") + AreaMaroon(u8" 6- 1- 1- 5") + AreaGrey(u8"　　[　ダ　]　") + AreaMaroon(u8" 1- 0- 1- 2") +
       AreaGrey(u8"　　[ ダ重 ]　") + AreaMaroon(u8" 0- 0- 1- 0") + "<BR>\r\n";
  s += AreaGrey(u8"[ 本賞金 ]　") + AreaMaroon(u8"  1234万円") + AreaGrey(u8"　　[収得賞金]　") + AreaMaroon(u8"   456万円") + "<BR>\r\n";
  s += AreaGrey(u8"[データ作成日]　") + AreaMaroon(u8"2024年 6月 2日") + AreaGrey(u8"　[登録日]　") + AreaMaroon(u8"2022年 4月15日") +
       AreaGrey(u8"　[抹消日]　") + AreaMaroon(u8"") + AreaGrey(u8"　[競走馬状態]　") + AreaMaroon(u8"在厩") + "<BR>\r\n";
  return s;
}

TEST_F(UmaImageAreaTest, HorseAsPlainAreaAndWholePageByteForByte) {
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  const std::string head = HtmlHeader(a.Caption()) + "\r\n";
  const std::string foot = HtmlFooter() + "\r\n";
  // 301 outside card mode: head, the area, foot; no table, no card comments.
  EXPECT_EQ(Write(a, 301), head + PlainAreaA() + foot);
  // 401: the fragment ends with "<BR>".
  EXPECT_EQ(Write(a, 401), PlainAreaA() + "<BR>\r\n");

  // The whole page of user tab ★１ (date, meeting, runners, finish, runs
  // back) with the limit 3 on: the three newest runs.
  Shared().UmaData.DispFieldFlag[0] = "100102104108172";
  UmaDataScreen b(view_);
  ASSERT_TRUE(b.OpenUma(test::kHorseA, root_));
  Shared().UmaData.HtmlOutRaceLimit = 3;
  SetUmaImageFlag(uma_image_flag::kHtmlUseLimit, true);
  const std::string overseas = HtmlEscape(PlaceCodeName("A5")), local = PlaceCodeName("30");
  std::string table = HtmlTableTag() + "\r\n";
  table += AreaU(u8"<TR BGCOLOR=\"silver\"><TH>日付</TH><TH>開催</TH><TH>頭</TH><TH>着</TH><TH>走前</TH></TR>\r\n");
  table += AreaU(u8"<TR><TD NOWRAP >2024. 5. 5</TD><TD NOWRAP  ALIGN=\"center\">1新1</TD><TD ALIGN=\"right\">16</TD>"
             u8"<TD ALIGN=\"center\" BGCOLOR=\"lime\">３</TD><TD ALIGN=\"right\">1</TD></TR>\r\n");
  table += AreaU(u8"<TR><TD NOWRAP >2024. 4. 6</TD><TD NOWRAP  ALIGN=\"center\"><FONT COLOR=\"blue\">") + overseas +
           AreaU(u8"</TD><TD ALIGN=\"right\">1</TD><TD ALIGN=\"center\" BGCOLOR=\"silver\">５</TD>"
             u8"<TD ALIGN=\"right\">2</TD></TR>\r\n");
  table += AreaU(u8"<TR><TD NOWRAP >2024. 3. 5</TD><TD NOWRAP  ALIGN=\"center\"><FONT COLOR=\"blue\">") + local +
           AreaU(u8"</TD><TD ALIGN=\"right\">1</TD><TD ALIGN=\"center\" BGCOLOR=\"aqua\">２</TD>"
             u8"<TD ALIGN=\"right\">3</TD></TR>\r\n");
  table += "</TABLE>\r\n";
  EXPECT_EQ(Write(b, 325), HtmlHeader(b.Caption()) + "\r\n" + PlainAreaA() + table + foot);
  // 302 of the tab now shown: head, the table, foot.
  EXPECT_EQ(Write(b, 302), HtmlHeader(b.Caption()) + "\r\n" + table + foot);
}

// The table form, with A on the check list (type 0, checked 2024-06-01,
// a comment with markup characters): the type cell after the name and the
// check row before the end of the table.
TEST_F(UmaImageAreaTest, HorseAsTableFormByteForByte) {
  ASSERT_TRUE(CheckHorses().AddCheckHorse(test::kHorseA, 0));
  const int at = CheckHorses().FindCheckHorse(test::kHorseA);
  ASSERT_GE(at, 0);
  CheckHorses().SetCheckHorseDate(at, "240601");
  CheckHorses().SetCheckHorseComment(at, SJ(u8"注<目>"));
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  SetUmaImageFlag(uma_image_flag::kHtmlTopTable, true);
  const auto label = [](const char8_t* l) { return "<TH NOWRAP ><FONT SIZE=\"-1\">" + AreaU(l) + "</TH>"; };
  // Type 0's colours: black text (never written) on its background.
  ASSERT_EQ(CheckHorseList::CheckHorseTypeFontColor(0), 0u);
  const std::string typeCell = "<TD ALIGN=\"center\" BGCOLOR=\"" +
                               HtmlColorText(CheckHorseList::CheckHorseTypeColor(0)) + "\">" +
                               CheckHorseList::CheckHorseTypeName(0) + "</TD>";
  std::string want;
  want += AreaU(u8"<HR><TABLE BORDER=\"0\"><TR><TD>(父)(抽)</TD><TD><FONT SIZE=\"+1\" COLOR=\"MAROON\"><B>ゼルクエース</B>"
            u8"</FONT></TD>") +
          typeCell + AreaU(u8"<TD>　　牡　4歳</TD><TD>　</TD><TD><FONT COLOR=\"#008000\">(無)　調教師 (----)</FONT></TD>"
                       u8"</TR></TABLE><HR>\r\n");
  want += "<TABLE BORDER=\"0\"><TR>" + label(u8"馬主") + "<TD NOWRAP >A&amp;B</TD>" + label(u8"父") +
          AreaU(u8"<TD NOWRAP >ゼルクファーザー</TD>") + label(u8"母父") + AreaU(u8"<TD NOWRAP >ゼルクグランパ</TD></TR>\r\n");
  want += "<TR>" + label(u8"生産者") + AreaU(u8"<TD NOWRAP >ゼルク牧場</TD>") + label(u8"母") +
          AreaU(u8"<TD NOWRAP >ゼルクマザー</TD>") + label(u8"母母") + AreaU(u8"<TD NOWRAP >ゼルクグランマ</TD></TR>\r\n");
  want += "<TR>" + label(u8"生産地") + AreaU(u8"<TD NOWRAP >北海道日高町</TD>") + label(u8"生年月日") +
          AreaU(u8"<TD NOWRAP >2020年 3月 1日</TD>") + label(u8"毛色") + AreaU(u8"<TD>栃栗</TD></TR>\r\n");
  want += "<TR>" + label(u8"総合成績") + "<TD> 6- 1- 1- 6</TD>" + label(u8"芝") + "<TD> 5- 1- 0- 3</TD>" +
          label(u8"芝重") + "<TD> 1- 0- 0- 0</TD>" + label(u8"収得賞金") + AreaU(u8"<TD ALIGN=\"right\">456万円</TD></TR>\r\n");
  want += "<TR>" + label(u8"中央成績") + "<TD> 6- 1- 1- 5</TD>" + label(u8"ダ") + "<TD> 1- 0- 1- 2</TD>" +
          label(u8"ダ重") + "<TD> 0- 0- 1- 0</TD>" + label(u8"本賞金") + AreaU(u8"<TD ALIGN=\"right\">1234万円</TD></TR>\r\n");
  want += "<TR>" + label(u8"データ作成日") + AreaU(u8"<TD NOWRAP >2024年 6月 2日</TD>") + label(u8"登録日") +
          AreaU(u8"<TD>2022年 4月15日</TD>") + label(u8"抹消日") + "<TD></TD>" + label(u8"競走馬状態") +
          AreaU(u8"<TD ALIGN=\"center\" BGCOLOR=\"#00ffff\">在厩</TD></TR>\r\n");
  want += "<TR>" + label(u8"チェック日") + "<TD>2024. 6. 1</TD>" + label(u8"チェック馬コメント") +
          AreaU(u8"<TD COLSPAN=\"11\">注&lt;目&gt;</TD></TR><BR>\r\n");
  want += "</TABLE>\r\n";
  EXPECT_EQ(Write(a, 401), want + "<BR>\r\n");
  // The plain form's check lines: date and comment, the comment escaped.
  SetUmaImageFlag(uma_image_flag::kHtmlTopTable, false);
  const std::string plain = Write(a, 401);
  EXPECT_TRUE(plain.ends_with(AreaGrey(u8"[チェック日]　") + AreaMaroon(u8"2024. 6. 1") + AreaGrey(u8"　[チェック馬コメント]") +
                              AreaMaroon(u8"注&lt;目&gt;") + "<BR>\r\n<BR>\r\n"))
      << plain;
}

// 701: the area's item-name line while the setting is on, and its values.
TEST_F(UmaImageAreaTest, HorseAsAreaLinesInCsv) {
  Shared().UmaData.UmaFieldFlag = "100101111105123";
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  EXPECT_EQ(Write(a, 701), AreaU(u8"馬名,血統登録番号,馬主,生産者,総合1着,総合2着,総合3着,総合4着以下\r\n"
                             u8"ゼルクエース,2020100001,A&B,ゼルク牧場,6,1,1,6\r\n"));
  // The same lines before the grid's lines with 700 and the first setting.
  SetUmaImageFlag(uma_image_flag::kCsvAddUma1, true);
  EXPECT_TRUE(Write(a, 700).starts_with(Write(a, 701)));
}

// The whole page of tab A (the window's first tab) with the limit 3 on: the
// area, then the table of its 32 columns (marks 1 to 4 of the eight) over
// the three newest runs: 新潟 (central: the marks' blank cells in their
// colours, no jockey in the master), the overseas and the local run
// (marks blank, the course in the unclosed blue font, the prize blue). No
// body weight, corner, last 3F, PCI or standard time is stored; the win
// odds only for the central run. Race names are the store's short names.
TEST_F(UmaImageAreaTest, HorseAsWholePageOfTabAByteForByte) {
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  ASSERT_EQ(a.Tab(), 0);
  Shared().UmaData.HtmlOutRaceLimit = 3;
  SetUmaImageFlag(uma_image_flag::kHtmlUseLimit, true);
  const auto td = [](const char8_t* cell) { return AreaU(cell); };
  std::string want = HtmlHeader(a.Caption()) + "\r\n" + PlainAreaA() + HtmlTableTag() + "\r\n";
  want += AreaU(u8"<TR BGCOLOR=\"silver\"><TH>日付</TH><TH>間</TH><TH>開催</TH><TH>レース名</TH><TH>頭</TH><TH>番</TH>"
                u8"<TH>人</TH>") +
          "<TH>" + MarkSymbolText(1) + "</TH><TH>" + MarkSymbolText(2) + "</TH><TH>" + MarkSymbolText(3) + "</TH><TH>" +
          MarkSymbolText(4) + "</TH>" +
          AreaU(u8"<TH>着</TH><TH>騎手</TH><TH>斤量</TH><TH>TR</TH><TH>距離</TH><TH>状</TH><TH>タイム</TH><TH>着差</TH>"
                u8"<TH>補9</TH><TH>通過順</TH><TH>B</TH><TH> Ave-3F</TH><TH>上3F</TH><TH>体重</TH><TH>±</TH>"
                u8"<TH>オッズ</TH><TH>賞金</TH><TH>R印1</TH><TH> PCI</TH><TH> PCI3</TH><TH> RPCI</TH></TR>\r\n");
  // The cells every run shares from the standard time on: no base time, no
  // corners, no blinkers, no Ave-3F, the last 3F grey, no body weight.
  const std::string middle = td(u8"<TD ALIGN=\"right\">　</TD><TD NOWRAP  ALIGN=\"right\">　</TD>"
                                u8"<TD ALIGN=\"center\"><FONT COLOR=\"blue\">　</FONT></TD><TD>　</TD>"
                                u8"<TD ALIGN=\"right\"><FONT COLOR=\"gray\">　</FONT></TD><TD>　</TD><TD>　</TD>");
  const std::string blank = td(u8"<TD>　</TD>");
  const std::string markBlanks = blank + blank + blank + blank;
  const std::string tail4 = blank + blank + blank + blank;  // race mark, PCI, PCI3, RPCI
  // 新潟 2024-05-05.
  want += td(u8"<TR><TD NOWRAP >2024. 5. 5</TD><TD ALIGN=\"center\">4</TD><TD NOWRAP  ALIGN=\"center\">1新1</TD>"
             u8"<TD NOWRAP ><FONT COLOR=\"#0000ff\">ゼルク直</FONT></TD><TD ALIGN=\"right\">16</TD>"
             u8"<TD ALIGN=\"right\">1</TD><TD NOWRAP  ALIGN=\"right\">2</TD>"
             u8"<TD ALIGN=\"center\"><FONT COLOR=\"#ff0000\">　</FONT></TD>"
             u8"<TD ALIGN=\"center\"><FONT COLOR=\"#ff0000\">　</FONT></TD>"
             u8"<TD ALIGN=\"center\"><FONT COLOR=\"#0000ff\">　</FONT></TD>"
             u8"<TD ALIGN=\"center\"><FONT COLOR=\"#008000\">　</FONT></TD>"
             u8"<TD ALIGN=\"center\" BGCOLOR=\"lime\">３</TD><TD NOWRAP ><FONT COLOR=\"#008000\">--------</FONT></TD>"
             u8"<TD NOWRAP  ALIGN=\"center\"> 57 </TD><TD ALIGN=\"center\"><FONT COLOR=\"#0000ff\">芝</FONT></TD>"
             u8"<TD NOWRAP ><FONT COLOR=\"#0000ff\">1000</FONT></TD><TD ALIGN=\"center\">良</TD>"
             u8"<TD ALIGN=\"center\">1345</TD><TD NOWRAP  ALIGN=\"right\"> 0.0</TD>") +
          middle + td(u8"<TD ALIGN=\"right\" BGCOLOR=\"aqua\">3.5</TD><TD NOWRAP  ALIGN=\"right\">0</TD>") + tail4 +
          "</TR>\r\n";
  // Overseas 2024-04-06.
  want += td(u8"<TR><TD NOWRAP >2024. 4. 6</TD><TD ALIGN=\"center\">4</TD>"
             u8"<TD NOWRAP  ALIGN=\"center\"><FONT COLOR=\"blue\">") +
          HtmlEscape(PlaceCodeName("A5")) +
          td(u8"</TD><TD NOWRAP ><FONT COLOR=\"#0000ff\">海外Ｓ</FONT></TD><TD ALIGN=\"right\">1</TD>"
             u8"<TD ALIGN=\"right\">1</TD><TD NOWRAP  ALIGN=\"right\">2</TD>") +
          markBlanks +
          td(u8"<TD ALIGN=\"center\" BGCOLOR=\"silver\">５</TD><TD NOWRAP ><FONT COLOR=\"#008000\">騎手</FONT></TD>"
             u8"<TD NOWRAP  ALIGN=\"center\"> 57 </TD><TD ALIGN=\"center\"><FONT COLOR=\"#0000ff\">芝</FONT></TD>"
             u8"<TD NOWRAP ><FONT COLOR=\"#0000ff\">2000</FONT></TD><TD ALIGN=\"center\">良</TD>"
             u8"<TD ALIGN=\"center\">1345</TD><TD NOWRAP  ALIGN=\"right\">----</TD>") +
          middle + blank + td(u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"blue\">0</FONT></TD>") + tail4 + "</TR>\r\n";
  // 門別 2024-03-05, back from 16 weeks off.
  want += td(u8"<TR><TD NOWRAP >2024. 3. 5</TD><TD ALIGN=\"center\" BGCOLOR=\"lime\">16</TD>"
             u8"<TD NOWRAP  ALIGN=\"center\"><FONT COLOR=\"blue\">") +
          PlaceCodeName("30") +
          td(u8"</TD><TD NOWRAP ><FONT COLOR=\"#0000ff\">船橋特別</FONT></TD><TD ALIGN=\"right\">1</TD>"
             u8"<TD ALIGN=\"right\">1</TD><TD NOWRAP  ALIGN=\"right\">2</TD>") +
          markBlanks +
          td(u8"<TD ALIGN=\"center\" BGCOLOR=\"aqua\">２</TD><TD NOWRAP ><FONT COLOR=\"#008000\">騎手</FONT></TD>"
             u8"<TD NOWRAP  ALIGN=\"center\"> 57 </TD><TD ALIGN=\"center\">ダ</TD><TD NOWRAP >1200</TD>"
             u8"<TD ALIGN=\"center\">良</TD><TD ALIGN=\"center\">1345</TD><TD NOWRAP  ALIGN=\"right\">----</TD>") +
          middle + blank + td(u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"blue\">0</FONT></TD>") + tail4 + "</TR>\r\n";
  want += "</TABLE>\r\n" + HtmlFooter() + "\r\n";
  EXPECT_EQ(Write(a, 300), want);
}

}  // namespace
}  // namespace zelq
