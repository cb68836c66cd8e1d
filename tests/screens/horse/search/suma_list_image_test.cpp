// The horse list's image of a tab as CSV and HTML, and the work-data column.
// Expected lines are written from the formats' description; cells that the
// shared HtmlCell builds are given by its arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/jv_record_builder.h"
#include "foundation/code_colors.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_list_output.h"
#include "store/ck_colors.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_names.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// A registered horse born 2021, aged 3 on the test date, of dam 12000001.
TXuma ImageHorse() {
  TXuma h;
  h.UXCode = "21100001";
  h.UXName = SJ(u8"ゼルクスター");
  h.UXMark = ' ';
  h.UXSex = 1;
  h.Status = kSumaAtCentre;
  // The code and KCArea choose the colours of the trainer cell in the HTML test, and the area also
  // gives the "(美)" before the name.
  h.UXChokCode = 1001;
  h.Chok.KCName = SJ(u8"タナカ");
  h.Chok.KCArea = 1;
  h.FatherName = SJ(u8"チチウマ");
  h.MFatherName = SJ(u8"ハハチチ");
  h.OwnerName = SJ(u8"オーナー");
  h.BirthDate = "20210405";
  // Six digits with a two-digit year, unlike the other dates here; the output still shows it as
  // "2024. 5.10".
  h.MakeDate = "240510";
  h.EntryDate = "20230601";
  h.Honsho = 1200;
  h.Shutoku = 900;
  // Gives three cells: " 2- 1- 0- 3", the total 2 + 1 + 0 + 3 = 6, and the rate (2 + 1) / 6 =
  // 50.0.
  h.Dosu[0] = {2, 1, 0, 3};
  h.RaceCount = -999;
  // With an empty cache and 0 the horse is written as having no siblings. The sibling test sets
  // "-" and -1 instead, and then the stored ones are found.
  h.SiblingCache.clear();
  h.SiblingValue = 0;
  return h;
}

std::string StoredSibling(const std::string& ketto, const char8_t* name, int sex, int prize, int wins) {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240101").Set("KettoNum", ketto).Set("Bamei", detail::SjisFromU8(name)).Set("SexCD", sex);
  // Index 1 holds the dam's number. It has to equal UXKtM1Code of the listed horse, or the record
  // is not found as a sibling.
  b.SetAt("Ketto3HansyokuNum", 1, 12000001);
  // The argument is in units of 10,000 yen and the record field in units of 100 yen, so 2000 is
  // stored as 200000.
  b.Set("RuikeiHonsyoHeiti", static_cast<int64_t>(prize) * 100);
  b.Set("RuikeiSyutokuHeichi", static_cast<int64_t>(prize) * 100);
  b.SetAt("ChakuSogo", 0, wins);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::vector<SumaColumn> Columns(std::initializer_list<int> items) {
  std::vector<SumaColumn> columns;
  for (int item : items) columns.push_back({item, false});
  return columns;
}

class SumaListImageTest : public test::VlmTest {
 protected:
  void SetUp() override {
    list_.Horses.push_back(ImageHorse());
    // A copy of the first horse, so the expected rows of the two differ only through the fields
    // changed below. Born in 2019 and deregistered in March 2024, it shows 5 years and month 3.
    TXuma gone = ImageHorse();
    gone.UXCode = "19100002";
    gone.UXName = SJ(u8"マッショウ");
    gone.Status = kSumaDeleted;
    gone.BirthDate = "20190201";
    gone.DeleteDate = "20240315";
    list_.Horses.push_back(gone);
    options_.caption = SJ(u8"馬データ検索");
  }

  // The last column comes before the first, in the order WriteHorseList takes them. With -1 for
  // both, the whole set of columns is written.
  std::vector<std::string> Write(int kind, int lastCol = -1, int firstCol = -1) {
    std::vector<std::string> lines;
    EXPECT_TRUE(WriteHorseList(list_, options_, kind, false, 0, 0, lastCol, firstCol, [&](std::string_view line) {
      lines.emplace_back(line);
      return true;
    }));
    return lines;
  }
  // The one row of the first horse in the columns.
  std::string Row(int kind, std::initializer_list<int> items) {
    // The columns stay set in options_ after the call, so a later Write uses them unless the test
    // sets its own.
    options_.columns = Columns(items);
    const std::vector<std::string> lines = Write(kind);
    // The work column has no title line, the CSV has one, and the HTML has its header, the table
    // tag and the titles before the first horse.
    const size_t first = kind == kSumaOutWorkColumn ? 0 : kind == kSumaOutImageHtml ? 3 : 1;
    return lines.size() > first ? lines[first] : std::string("(none)");
  }
  // The HTML cells of the first horse in one column.
  std::string HtmlOf(int item) {
    const std::string row = Row(kSumaOutImageHtml, {item});
    // Six characters go in front and seven behind, 13 in all. Row numbers must be off, or their
    // cell would be part of the result. The fallback "(none)" is exactly six characters long, so
    // it yields an empty string and a failed comparison, not an exception.
    return row.substr(6, row.size() - 13);  // without "<TR>" CR LF and CR LF "</TR>"
  }

  SumaList list_;
  SumaWriteOptions options_;
};

TEST_F(SumaListImageTest, CsvImageOfTheResultsTabWithAndWithoutRowNumbers) {
  options_.columns = BuildSumaTabItems(2, {});
  options_.rowNumbers = true;
  const std::string titles = SJ(u8",Ｃ,性別,年齢,厩舎,収得賞金,本賞金,着度数,総レース数,連対率,状態,ﾃﾞｰﾀ作成日,登録日,初戦日,"
                                u8"最新戦日,抹消日,抹消時年齢,抹消月,馬主,種牡馬,母父名");
  // The six commas after the registration date enclose five empty fields: first and latest race,
  // deregistration date, age and month. The blank before the name is its mark, UXMark.
  const std::string first = SJ(u8",,牡,3,(美)タナカ,900,1200, 2- 1- 0- 3,6, 50.0,在厩,\"2024. 5.10\",\"2023. 6. 1\",,,,,,"
                               u8"オーナー,チチウマ,ハハチチ");
  const std::string second = SJ(u8",,牡,5,(美)タナカ,900,1200, 2- 1- 0- 3,6, 50.0,抹消,\"2024. 5.10\",\"2023. 6. 1\",,,"
                                u8"\"2024. 3.15\",5,3,オーナー,チチウマ,ハハチチ");
  EXPECT_EQ(Write(kSumaOutImageCsv),
            (std::vector<std::string>{SJ(u8"Ｍ No., 馬名") + titles, SJ(u8"1, ゼルクスター") + first,
                                      SJ(u8"2, マッショウ") + second}));
  // Only the number field and its title go; the name keeps its leading mark character.
  options_.rowNumbers = false;
  EXPECT_EQ(Write(kSumaOutImageCsv), (std::vector<std::string>{SJ(u8" 馬名") + titles, SJ(u8" ゼルクスター") + first,
                                                               SJ(u8" マッショウ") + second}));
}

TEST_F(SumaListImageTest, HtmlImageOfTheResultsTab) {
  options_.columns = BuildSumaTabItems(2, {});
  options_.rowNumbers = true;
  const std::vector<std::string> lines = Write(kSumaOutImageHtml);
  // Header, table tag, titles, two horses, the table's end and the footer.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], HtmlHeader(SJ(u8"馬データ検索")));
  EXPECT_EQ(lines[1], HtmlTableTag());
  EXPECT_EQ(lines[2], SJ(u8"<TR BGCOLOR=\"silver\"><TH>Ｍ No.</TH><TH> 馬名</TH><TH>Ｃ</TH><TH>性</TH><TH>齢</TH>"
                         u8"<TH>厩舎</TH><TH>収得賞金</TH><TH>本賞金</TH><TH>着度数</TH><TH>総数</TH><TH>連対率</TH>"
                         u8"<TH>状</TH><TH>ﾃﾞｰﾀ作成日</TH><TH>登録日</TH><TH>初戦日</TH><TH>最新戦日</TH>"
                         u8"<TH>抹消日</TH><TH>抹消年齢</TH><TH>馬主</TH><TH>種牡馬</TH><TH>母父名</TH></TR>"));
  const std::string empty = SJ(u8"<TD>　</TD>");
  // The HTML differs from the CSV in more than its tags: the rate has a percent sign, and the
  // deregistration age and month share one cell. The empty cells are not uniform either, as the
  // missing deregistration date keeps the blank that also follows a real one.
  const std::string cells =
      SJ(u8"<TD NOWRAP > ゼルクスター</TD>") + empty + HtmlCell(SJ(u8"牡"), 0, {}, 0, static_cast<int>(SexFontColor(1))) +
      HtmlCell("3", 2) +
      HtmlCell(SJ(u8"(美)タナカ"), 10, {}, static_cast<int>(GetCKColorDef(1001, 1)), static_cast<int>(ShozokuColor(1))) +
      "<TD ALIGN=\"right\">900</TD><TD ALIGN=\"right\">1200</TD><TD NOWRAP > 2- 1- 0- 3</TD>"
      "<TD ALIGN=\"right\">6</TD><TD NOWRAP  ALIGN=\"right\">50.0%</TD>" +
      SJ(u8"<TD NOWRAP ><FONT COLOR=\"blue\">在厩</FONT></TD><TD NOWRAP >2024. 5.10</TD><TD NOWRAP >2023. 6. 1</TD>") +
      empty + HtmlCell(SJ(u8"　"), 10) + SJ(u8"<TD NOWRAP >　 </TD>") + empty +
      HtmlCell(SJ(u8"オーナー"), 10, {}, static_cast<int>(CheckOwnerColor(SJ(u8"オーナー")))) +
      HtmlCell(SJ(u8"チチウマ"), 10, {}, static_cast<int>(CheckKettoColor(SJ(u8"チチウマ")))) +
      HtmlCell(SJ(u8"ハハチチ"), 10, {}, static_cast<int>(CheckKettoColor(SJ(u8"ハハチチ"))));
  EXPECT_EQ(lines[3], "<TR>\r\n<TD ALIGN=\"right\">1</TD>" + cells + "\r\n</TR>");
  EXPECT_EQ(lines[5], "</TABLE>");
  EXPECT_EQ(lines[6], "<HR></TT>" + HtmlFooter());

  options_.rowNumbers = false;
  const std::vector<std::string> hidden = Write(kSumaOutImageHtml);
  ASSERT_EQ(hidden.size(), 7u);
  EXPECT_TRUE(hidden[2].starts_with(SJ(u8"<TR BGCOLOR=\"silver\"><TH> 馬名</TH>"))) << hidden[2];
  // The cells must be the same as with numbers; only the leading number cell is gone.
  EXPECT_EQ(hidden[3], "<TR>\r\n" + cells + "\r\n</TR>");
  // The deregistered horse: the date and the years and month.
  EXPECT_NE(hidden[4].find(SJ(u8"<TD NOWRAP >2024. 3.15 </TD>") + HtmlCell(SJ(u8"5歳 3月"), 12)), std::string::npos)
      << hidden[4];
}

TEST_F(SumaListImageTest, TabCopyKeepsTabsInsideTwoValueTitles) {
  // Items 35, 46 to 50 and 77 give two fields each and item 3 gives one. Item 0 gives none while
  // row numbers are off, so a line has 2 + 10 + 2 + 1 = 15 fields and 14 tabs. A title must split
  // like its values, or the pasted columns would shift.
  options_.columns = Columns({0, 35, 46, 47, 48, 49, 50, 77, 3});
  const std::vector<std::string> lines = Write(kSumaOutImageCsv + kSumaOutTabbed);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], SJ(u8"実レース数\t中央レース数\t兄弟(収得1位)\t勝数\t兄弟(収得2位)\t勝数\t兄弟(収得3位)\t勝数\t"
                         u8"兄弟(収得4位)\t勝数\t兄弟(収得5位)\t勝数\t抹消時年齢\t抹消月\t性齢"));
  EXPECT_EQ(lines[1], "0\t0\t\t\t\t\t\t\t\t\t\t\t\t\t" + SJ(u8"牡3"));
  EXPECT_EQ(lines[2], "0\t0\t\t\t\t\t\t\t\t\t\t\t5\t3\t" + SJ(u8"牡5"));
}

TEST_F(SumaListImageTest, SiblingsInEachForm) {
  ASSERT_TRUE(Vlm().StoreUmaRecord(StoredSibling("2018100011", u8"アネ", 2, 2000, 2)));
  ASSERT_TRUE(Vlm().StoreUmaRecord(StoredSibling("2019100012", u8"アニ", 1, 1000, 4)));
  ASSERT_TRUE(Vlm().StoreUmaRecord(StoredSibling("2020100013", u8"オトウト", 1, 0, 0)));
  TXuma& h = list_.Horses[0];
  h.UXKtM1Code = 12000001;
  h.SiblingCache = "-";
  h.SiblingValue = -1;

  // Siblings are ranked by prize: 2000, then 1000. The third has no win, so its two fields stay
  // empty, yet it counts in the total, 3000 over 3 horses, and in the average, 3000 / 3 = 1000.0.
  EXPECT_EQ(Row(kSumaOutImageCsv, {46, 47, 48, 51, 52}), SJ(u8"アネ,2,アニ,4,,,  3000万(3), 1000.0万(3)"));
  EXPECT_EQ(Row(kSumaOutWorkColumn, {46}), SJ(u8"2021100001,[2]アネ"));
  // In the work column a pair is joined into one text, here with a slash, since the line holds
  // just the key and one value.
  EXPECT_EQ(Row(kSumaOutWorkColumn, {35}), "2021100001,0/0");
  EXPECT_EQ(HtmlOf(46), HtmlCell(SJ(u8"[2]アネ"), 10, "red", 0, 0, "#ffff00"));
  EXPECT_EQ(HtmlOf(47), HtmlCell(SJ(u8"[4]アニ"), 10, {}, 0, 0, "#80ffff"));
  EXPECT_EQ(HtmlOf(48), SJ(u8"<TD>　</TD>"));
  EXPECT_EQ(HtmlOf(51), HtmlCell(SJ(u8"  3000万(3)"), 13, "blue"));
  options_.showMaiden = true;
  // The switch acts on the output without SiblingCache being reset, and the horse without a win
  // now takes third place.
  EXPECT_EQ(Row(kSumaOutImageCsv, {48}), SJ(u8"オトウト,0"));
  EXPECT_EQ(HtmlOf(48), HtmlCell(SJ(u8"[0]オトウト"), 10));
}

TEST_F(SumaListImageTest, ValuesWithoutDataAndStatusThree) {
  // No siblings: the separator alone, empty prize texts; never deregistered:
  // two empty fields.
  EXPECT_EQ(Row(kSumaOutImageCsv, {46, 47, 48, 49, 50, 51, 52, 77}), std::string(13, ','));
  EXPECT_EQ(Row(kSumaOutWorkColumn, {77}), "2021100001,");
  for (int item : {46, 50, 51, 52, 77}) EXPECT_EQ(HtmlOf(item), SJ(u8"<TD>　</TD>")) << item;

  list_.Horses[0].Status = kSumaOther;
  // The CSV leaves both status items blank here, while the HTML writes a word for the same status.
  EXPECT_EQ(Row(kSumaOutImageCsv, {23, 29}), ",");
  EXPECT_EQ(HtmlOf(23), SJ(u8"<TD NOWRAP >異常</TD>"));
  EXPECT_EQ(HtmlOf(29), SJ(u8"<TD NOWRAP >異常</TD>"));
  list_.Horses[0].Status = kSumaFoal;
  EXPECT_EQ(Row(kSumaOutImageCsv, {29}), SJ(u8"未登録"));
  EXPECT_EQ(HtmlOf(29), SJ(u8"<TD NOWRAP ><FONT COLOR=\"gray\">未登録</FONT></TD>"));
}

TEST_F(SumaListImageTest, MarkOptionAndColumnRange) {
  list_.Horses[0].UXMark = '*';
  EXPECT_EQ(Row(kSumaOutImageCsv, {1, 3}), SJ(u8"*ゼルクスター,牡3"));
  options_.notOutUMark = true;
  EXPECT_EQ(Row(kSumaOutImageCsv, {1, 3}), SJ(u8"ゼルクスター,牡3"));
  // Columns past the last are clamped; a negative first column is 0.
  options_.columns = Columns({63, 64, 3});
  // 40 is cut to the last index, 2, and the range starts at 1, so items 64 and 3 are written.
  // Index 1 of the result skips the title line.
  EXPECT_EQ(Write(kSumaOutImageCsv, 40, 1)[1], SJ(u8"3,牡3"));
  EXPECT_EQ(Write(kSumaOutImageCsv, 0, -5)[1], SJ(u8"牡"));
  // An empty column range still gives a row.
  options_.columns.clear();
  EXPECT_EQ(Write(kSumaOutImageHtml)[3], "<TR>\r\n\r\n</TR>");
}

TEST_F(SumaListImageTest, HtmlEscapesNamesCommentsAndWorkData) {
  TXuma& h = list_.Horses[0];
  h.UXName = "A&B<C>";
  h.WorkData = "x<y";
  ASSERT_TRUE(SetUmaComment("21100001", "a&b", false));
  // The blank before the name is again the mark. Escaping applies to the HTML only; the CSV line
  // at the end of this test has the same characters unchanged.
  EXPECT_EQ(HtmlOf(1), "<TD NOWRAP > A&amp;B&lt;C&gt;</TD>");
  // The work data and comment cells end in a blank that the CSV field does not have.
  EXPECT_EQ(HtmlOf(65), "<TD>x&lt;y </TD>");
  EXPECT_EQ(HtmlOf(26), "<TD>a&amp;b </TD>");
  EXPECT_EQ(Row(kSumaOutImageCsv, {1, 65}), " A&B<C>,x<y");
}

}  // namespace
}  // namespace zelq
