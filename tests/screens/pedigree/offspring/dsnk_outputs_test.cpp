// The offspring list's outputs against files written by hand from the output
// items' table: the screen images of "基本" and "主な兄弟" as CSV and HTML,
// an item set, the fixed, three-generation and comment CSVs, the escaped
// data texts of HTML and the comment cells' wrapping.
#include "screens/pedigree/offspring/dsnk_outputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/offspring/dsnk_settings.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Builds the list's rows by hand, runs one output over them and compares the complete text with
// the expected one. Row fills a typical colt whose details a test then changes, and Written
// gathers the lines that DsnkOutputs hands to its callback. The screen images take their columns
// from the selected tab, so Tab has to be called before them, while the fixed, item-set, pedigree
// and comment outputs bring their own columns. Siblings, ancestors and comments are still looked
// up in the store, and the tests that need them register them first.
class DsnkOutputsTest : public test::StoreFixture {
 protected:
  // A row whose lazy fields are already looked up, so nothing is read.
  TSankuData& Row(const std::string& key, const char8_t* name) {
    TSankuData r;
    r.UXCode = key;
    r.UXName = detail::SjisFromU8(name);
    r.UXPtr = kUXPtrNone;
    r.UXSex = 1;
    r.UXKeiro = 3;
    r.SireName = SJ(u8"チチウマ");
    r.DamName = SJ(u8"サクラヒメ");
    r.DamSireName = SJ(u8"ハハチチ");
    r.BreederName = SJ(u8"ゼルク牧場");
    r.ProductionPlace = SJ(u8"浦河");
    // Month and day alone. The outputs take the year from the key, so "22100001" is written as
    // 20220315.
    r.BirthMonthDay = "0315";
    r.RecordMadeDate = "20240501";
    r.AncestorCodes[kAncestorSire] = 101;
    r.AncestorCodes[kAncestorDam] = 102;
    r.AncestorCodes[kAncestorDamSire] = 103;
    r.UXBrdrCode = 500;
    // Stands for a horse without a sale, which the CSV writes as an empty field.
    r.SalePriceText = kNoSaleText;
    r.NameMeaning = "";
    r.SiblingKeys = "";
    r.DamAgeAtBirth = 1;
    r.SireAgeAtBirth = 1;
    list.Rows.push_back(r);
    // The reference points into the list's rows. Finish the changes to one row before adding the
    // next, as the tests do, because adding may move the rows.
    return list.Rows.back();
  }
  std::string Written(const std::function<void(DsnkOutputs&)>& write, bool names = true) {
    std::string text;
    // The outputs pass lines without an ending. The callback adds the line break, so the expected
    // texts carry "\r\n" after each line.
    DsnkOutputs out(list, [&text](const std::string& line) { text += line + "\r\n"; });
    out.FieldNames = names;
    out.WindowCaption = SJ(u8"産駒データ一覧");
    write(out);
    return text;
  }
  void Tab(int tab) {
    list.Tab = tab;
    // Setting the tab number does not change the columns by itself. This call chooses them, and a
    // screen image written without it would not follow the tab.
    list.SelectTabColumns();
  }
  // The page's frame around the rows as the shared HTML pieces give it.
  std::string Page(const std::string& heads, const std::string& rows) {
    return HtmlHeader(SJ(u8"産駒データ一覧")) + "\r\n" + "<TT><H3>" + list.Title + "</H3>\r\n" +
           HtmlTableTag() + "\r\n" + "<TR BGCOLOR=\"silver\">" + heads + "</TR>\r\n" + rows +
           "</TABLE>\r\n</TT>" + HtmlFooter() + "\r\n";
  }
  DsnkList list;
};

TEST_F(DsnkOutputsTest, TheBasicTabAsScreenImageCsvSplitsTheAgeAndPutsTheAffiliationFirst) {
  TSankuData& a = Row("22100001", u8"ゼルクアオ");
  a.RowStatus = kRowStarted;
  // The leading blanks stay in the CSV but the currency sign goes: "  1200万円" is written as "
  // 1200万". The HTML page keeps the sign.
  a.SalePriceText = SJ(u8"  1200万円");
  TSankuData& b = Row("22100002", u8"ゼルクシロ");
  b.UXSex = 2;
  b.UXKeiro = 1;
  // The comma inside the name makes the CSV writer put the field in quotes, so the number of
  // columns stays right.
  b.BreederName = SJ(u8"牧場,東");
  Tab(0);
  EXPECT_EQ(Written([](DsnkOutputs& o) { o.WriteScreenImage(false); }),
            SJ(u8"No.,状態,馬名,Ｃ馬,性別,年齢,毛色,父名,母名,母父名,生産者,産地,生年月日,所属,"
               u8"調教師,取引価格,血統登録番号,更新日\r\n"
               u8"1,既出走,ゼルクアオ,,牡,2歳,鹿毛,チチウマ,サクラヒメ,ハハチチ,ゼルク牧場,浦河,"
               u8"20220315,,,  1200万,2022100001,20240501\r\n"
               u8"2,未登録,ゼルクシロ,,牝,2歳,栗毛,チチウマ,サクラヒメ,ハハチチ,\"牧場,東\",浦河,"
               u8"20220315,,,,2022100002,20240501\r\n"));
  // Without field names the rows alone.
  EXPECT_EQ(Written([](DsnkOutputs& o) { o.WriteScreenImage(false); }, false).substr(0, 2), "1,");
}

TEST_F(DsnkOutputsTest, TheBasicTabAsScreenImageHtmlWithItsCellsAndEscapedTexts) {
  TSankuData& a = Row("22100001", u8"ゼルクアオ");
  a.RowStatus = kRowDeregistered;
  // Markup characters in a data text have to reach the page as &lt; and &amp;, or a browser would
  // read them as tags.
  a.BreederName = "<&" + SJ(u8"牧場");
  a.SalePriceText = SJ(u8"  1200万円");
  list.Title = SJ(u8"【父】チチウマ<&の産駒");
  Tab(0);
  const std::string heads = SJ(
      u8"<TH>No.</TH><TH>状態</TH><TH>馬名</TH><TH>Ｃ馬</TH><TH>性別</TH><TH>年齢</TH><TH>毛色</TH>"
      u8"<TH>父名</TH><TH>母名</TH><TH>母父名</TH><TH>生産者</TH><TH>産地</TH><TH>生年月日</TH>"
      u8"<TH>所属</TH><TH>調教師</TH><TH>取引価格</TH><TH>血統登録番号</TH><TH>更新日</TH>");
  const std::string row =
      SJ(u8"<TR>\r\n"
         u8"<TD ALIGN=\"right\">1</TD>"
         u8"<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"#ff8080\">抹消</TD>"
         u8"<TD NOWRAP >ゼルクアオ</TD>"
         u8"<TD>　</TD>"
         u8"<TD NOWRAP  ALIGN=\"center\">牡</TD>"  // a colt's colour is black: no FONT
         u8"<TD NOWRAP  ALIGN=\"right\">2歳</TD>"
         u8"<TD NOWRAP >鹿毛</TD>"
         u8"<TD NOWRAP >チチウマ</TD><TD NOWRAP >サクラヒメ</TD><TD NOWRAP >ハハチチ</TD>"
         u8"<TD NOWRAP >&lt;&amp;牧場</TD>"
         u8"<TD NOWRAP >浦河</TD>"
         u8"<TD>20220315</TD>"
         u8"<TD>　</TD><TD>　</TD>"
         u8"<TD NOWRAP  ALIGN=\"right\">  1200万円</TD>"
         u8"<TD NOWRAP >2022100001</TD>"
         u8"<TD NOWRAP  ALIGN=\"right\">20240501</TD>\r\n"
         u8"</TR>\r\n");
  std::string page = Page(heads, row);
  const std::string title = SJ(u8"【父】チチウマ&lt;&amp;の産駒");
  // Page puts the title in as it stands, so the expected page gets the escaped form here, matching
  // what the output does with the title.
  page.replace(page.find(list.Title), list.Title.size(), title);
  EXPECT_EQ(Written([](DsnkOutputs& o) { o.WriteScreenImage(true); }), page);
}

TEST_F(DsnkOutputsTest, TheSiblingsTabHasTwoFieldsPerSiblingAndAWinlessOneIsEmptyOrGray) {
  test::UmHorse winner;
  winner.ketto = "2019100001";
  winner.name = SJ(u8"アニキ");
  winner.first = 4;
  winner.earned = 2000;
  winner.main = 3000;
  ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(winner)));
  test::UmHorse winless;
  // This sibling has runs but no win. It still counts in the prize money: 3000 over two siblings
  // gives the total 3000万(2) and the average 1500.0万(2).
  winless.ketto = "2020100002";
  winless.name = SJ(u8"アネキ");
  winless.sex = 2;
  winless.other = 3;
  ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(winless)));
  TSankuData& a = Row("22100001", u8"ゼルクアオ");
  // Two keys of eight characters without a separator, 19100001 and 20100002, the winner first.
  a.SiblingKeys = "1910000120100002";
  Tab(4);
  // Hides the names of siblings without a win. In the CSV both fields of such a sibling are empty,
  // and in HTML a gray [0] remains.
  list.DispNoWin = false;
  // "No." twice (the row number column and item 16), then the siblings.
  EXPECT_EQ(Written([](DsnkOutputs& o) { o.WriteScreenImage(false); }),
            SJ(u8"No.,状態,馬名,Ｃ馬,性別,年齢,兄弟5頭本賞平均,兄弟5頭本賞合計,"
               u8"兄弟馬(収得1位),勝数,兄弟馬(収得2位),勝数,兄弟馬(収得3位),勝数,"
               u8"兄弟馬(収得4位),勝数,兄弟馬(収得5位),勝数\r\n"
               u8"1,未登録,ゼルクアオ,,牡,2歳,1500.0万(2),3000万(2),アニキ,4,,,,,,,,\r\n"));
  const std::string html = Written([](DsnkOutputs& o) { o.WriteScreenImage(true); });
  // The heading holds a comma. The CSV lets it split into two columns, name and wins, while HTML
  // keeps one cell per sibling with the wins in brackets before the name.
  EXPECT_NE(html.find(SJ(u8"<TH>兄弟馬(収得1位),勝数</TH>")), std::string::npos);
  EXPECT_NE(html.find(SJ(u8"<TD NOWRAP  ALIGN=\"right\">1500.0万(2)</TD>"
                         u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"blue\">3000万(2)</FONT></TD>"
                         u8"<TD NOWRAP  BGCOLOR=\"#ffff00\">[4]アニキ</TD>"
                         u8"<TD NOWRAP ><FONT COLOR=\"gray\">[0]</FONT></TD>"
                         u8"<TD>　</TD><TD>　</TD><TD>　</TD>\r\n")),
            std::string::npos)
      << html;
  // Named when the winless siblings are shown, in red for a filly.
  list.DispNoWin = true;
  EXPECT_NE(Written([](DsnkOutputs& o) {
              o.WriteScreenImage(false);
            }).find(SJ(u8",アニキ,4,アネキ,0,,,")),
            std::string::npos);
  EXPECT_NE(Written([](DsnkOutputs& o) {
              o.WriteScreenImage(true);
            }).find(SJ(u8"<TD NOWRAP ><FONT COLOR=\"red\">[0]アネキ</FONT></TD>")),
            std::string::npos);
}

TEST_F(DsnkOutputsTest, ItemSets) {
  Row("22100001", u8"ゼルクアオ").RowStatus = kRowNotStarted;
  // A set is a row of three-digit groups: a leading 1 and the item number. "102016116" writes
  // items 2 and 16, and the group 016 with its leading 0 adds nothing. An unknown item such as 99
  // is skipped without a gap. Codes are padded, the sire's to eight digits and the breeder's to
  // six.
  struct Case {
    const char* set;
    const char8_t* text;
  } cases[] = {
      {"100101", u8"No.,状態\r\n1,未出走\r\n"},
      {"", u8"No.,状態\r\n1,未出走\r\n"},
      {"102016116", u8"馬名,血統登録番号\r\nゼルクアオ,2022100001\r\n"},
      {"117120138", u8"父コード,生産者コード,セール名\r\n00000101,000500,\r\n"},
      {"199100", u8"No.\r\n1\r\n"},  // item 99 is no output item
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Written([&c](DsnkOutputs& o) { o.WriteItemSetOutput(c.set, false); }),
              detail::SjisFromU8(c.text))
        << c.set;
  }
  // An empty setting falls back on items 0 and 1, which is why the empty set above writes the same
  // as "100101".
  EXPECT_EQ(ItemSetFromSettings(""), (std::vector<int>{0, 1}));
}

TEST_F(DsnkOutputsTest, TheFixedCsv) {
  TSankuData& a = Row("22100001", u8"ゼルクアオ");
  a.RowStatus = kRowStarted;
  // The currency sign is removed from inside the text too, and what follows it stays. The age is a
  // bare number here, without the suffix of the screen image.
  a.SalePriceText = SJ(u8"  1200万円 他");
  EXPECT_EQ(
      Written([](DsnkOutputs& o) { o.WriteFixedCsv(); }),
      SJ(u8"状態,馬名,性別,年齢,毛色,父名,母名,母父名,生産者,産地,生年月日,血統登録番号,"
         u8"登録日,調教師,取引価格\r\n"
         u8"既出走,ゼルクアオ,牡,2,鹿毛,チチウマ,サクラヒメ,ハハチチ,ゼルク牧場,浦河,20220315,"
         u8"2022100001,20240501,,  1200万 他\r\n"));
}

TEST_F(DsnkOutputsTest, TheThreeGenerationCsvLooksUpTheAncestors) {
  const struct {
    int number, sex;
    const char8_t* name;
  } ancestors[] = {{201, 1, u8"ソフソ"},
                   {202, 2, u8"ソフボ"},
                   {205, 2, u8"ソボボ"},
                   {206, 1, u8"フフフ"},
                   {213, 2, u8"ボボボ"}};
  for (const auto& h : ancestors) {
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({h.number, h.sex, detail::SjisFromU8(h.name), 1990})));
  }
  TSankuData& a = Row("22100001", u8"ゼルクアオ");
  // The codes follow the order of the headings: 2 is the sire's sire, 5 the dam's dam, 6 the first
  // of the third generation and 13 the last. The parents and the dam's sire keep the names already
  // in the row. Places 7 to 12 have no code and become six empty fields.
  a.AncestorCodes[2] = 201;
  a.AncestorCodes[3] = 202;
  a.AncestorCodes[5] = 205;
  a.AncestorCodes[6] = 206;
  a.AncestorCodes[13] = 213;
  EXPECT_EQ(Written([](DsnkOutputs& o) { o.WritePedigreeCsv(true); }),
            SJ(u8"状態,馬名,性別,年齢,毛色,生年月日,血統登録番号,登録日,調教師,生産者,産地,父,母,"
               u8"父父,父母,母父,母母,父父父,父父母,父母父,父母母,母父父,母父母,母母父,母母母\r\n"
               u8"未登録,ゼルクアオ,牡,2,鹿毛,20220315,2022100001,20240501,,ゼルク牧場,浦河,"
               u8"チチウマ,サクラヒメ,ソフソ,ソフボ,ハハチチ,ソボボ,フフフ,,,,,,,ボボボ\r\n"));
  EXPECT_TRUE(Written([](DsnkOutputs& o) {
                o.WritePedigreeCsv(false);
              }).starts_with(SJ(u8"未登録,ゼルクアオ,")));
}

TEST_F(DsnkOutputsTest, TheCommentCsvHasTheRowsWithAComment) {
  Row("22100001", u8"ゼルクアオ");
  Row("22100002", u8"ゼルクシロ");
  Row("22100003", u8"ゼルククロ");
  ASSERT_TRUE(SetUmaComment("22100001", SJ(u8"良い馬, 速い"), false));
  // A comment of blanks counts as none, so this row is left out like the second, which has no
  // comment. The file has no heading line even with field names on.
  ASSERT_TRUE(SetUmaComment("22100003", "  ", false));
  EXPECT_EQ(Written([](DsnkOutputs& o) { o.WriteCommentCsv(); }),
            SJ(u8"ゼルクアオ,2022100001,\"良い馬, 速い\"\r\n"));
}

TEST_F(DsnkOutputsTest, CommentCellsWrapOnlyAfterThirtyBytesAndAreEscaped) {
  struct Case {
    std::string comment;
    std::string cell;
  } cases[] = {
      {std::string(30, 'a'), "<TD NOWRAP >" + std::string(30, 'a') + "</TD>"},
      {std::string(31, 'a'), "<TD>" + std::string(31, 'a') + "</TD>"},
      {"<script>&", "<TD NOWRAP >&lt;script&gt;&amp;</TD>"},
      {"", SJ(u8"<TD>　</TD>")},
  };
  Row("22100001", u8"ゼルクアオ");
  // The callback drops its lines because the test looks at the returned cell. One object serves
  // the four cases, so the comment has to be read afresh for each cell.
  DsnkOutputs out(list, [](const std::string&) {});
  for (const Case& c : cases) {
    if (c.comment.empty()) {
      DeleteUmaComment("22100001", false);
    } else {
      ASSERT_TRUE(SetUmaComment("22100001", c.comment, false));
    }
    // Item 24 is the comment, and rows are counted from 1. A text of 30 bytes is kept on one line
    // by NOWRAP, and one of 31 may wrap.
    EXPECT_EQ(out.HtmlCellOf(24, 1), c.cell) << c.comment;
  }
}

TEST_F(DsnkOutputsTest, TheItemSetIsKeptInTheSettingsFile) {
  const std::filesystem::path ini = SjisToPath(vlm().ProgramDir) / "ZELQ.INI";
  std::filesystem::create_directories(ini.parent_path());
  // The file must exist before LoadIniFile, so that the first check sees a value read from disk
  // and not a default.
  WriteAll(ini, "[SANKU]\r\nCsvOutFieldFlag=102116\r\n");
  ASSERT_TRUE(vlm().LoadIniFile());
  EXPECT_EQ(DsnkSettings().CsvOutFieldFlag, "102116");
  DsnkSettings().CsvOutFieldFlag = "100101138";
  ASSERT_TRUE(vlm().SaveIniFile());
  // The line break is part of the search text, so a longer value that merely begins with the new
  // one would not pass.
  EXPECT_NE(ReadAll(ini).find("CsvOutFieldFlag=100101138\r\n"), std::string::npos);
}

// An empty list writes no heading and no page frame, so the result is an empty text and not an
// empty table.
TEST_F(DsnkOutputsTest, NothingWithoutRows) {
  EXPECT_EQ(Written([](DsnkOutputs& o) { o.WriteScreenImage(true); }), "");
  EXPECT_EQ(Written([](DsnkOutputs& o) { o.WriteFixedCsv(); }), "");
}

}  // namespace
}  // namespace zelq
