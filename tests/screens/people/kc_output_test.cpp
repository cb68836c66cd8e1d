// The jockey and trainer list's outputs: the item setting, CSV with and
// without item names, HTML and the comment CSV of a small list, checked
// against texts written out by hand from the items' rules.
#include "screens/people/kc_output.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "screens/people/kc_list.h"
#include "screens/people/kc_people_settings.h"
#include "store/ck_colors.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Compares the list's CSV, HTML and comment output with texts written out by hand. The fixture
// stores master records, loads the tables from them and then overwrites the entries, so some
// columns come from the table entry and others from the stored record. The setting OutFieldFlag1
// decides which items are written and in what order; it is completed when a list is created and
// read again at each output. Open gives a list in code order, and Write returns what one output
// call produces.
std::string KO(const char8_t* text) { return detail::SjisFromU8(text); }

// A jockey ("KS") or trainer ("CH") master record; its fields are named
// after `prefix` ("Kisyu", "Chokyosi").
struct Master {
  const char* kind;
  std::string prefix;
  int code;
  int delKubun;
  const char8_t* name;
  const char8_t* kana;
  const char8_t* shortName;
  const char* english;
  int tozai;
};
std::string MasterRecord(const Master& m) {
  devtools::JvRecordBuilder b(m.kind);
  b.Header('1', "20240501")
      .Set(m.prefix + "Code", m.code)
      .Set("DelKubun", m.delKubun)
      .Set(m.prefix + "Name", KO(m.name))
      .Set(m.prefix + "NameKana", KO(m.kana))
      .Set(m.prefix + "Ryakusyo", KO(m.shortName))
      .Set(m.prefix + "NameEng", m.english)
      .Set("TozaiCD", m.tozai);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

// Today is 2024-06-01. Two jockeys, listed by code:
//  00123 柴田善, 美浦, retired, licensed 1985, born 1966-09-19, check type 5,
//        a comment, a readable master record;
//  05212 ルメール, foreign, retired, no licence year, born 1979-05-20, no
//        check type, no comment, a master record that cannot be read.
// One trainer: 01055 矢作芳人, 栗東, active, licensed 1996, check type 12.
class KCOutputTest : public test::VlmTest {
 protected:
  KCOutputTest() {
    TVLM& v = env_.vlm();
    PeopleSettings().SetOn(kc_flag::kThisYearFirst, false);
    // Colours keep blue in the high byte and red in the low one, the reverse of HTML: 0xFF8080 is
    // written as #8080ff.
    v.MainWindow.KCCheckColor[5] = 0x00FFFF;   // "#ffff00"
    v.MainWindow.KCCheckColor[12] = 0xFF8080;  // "#8080ff"
    v.MainWindow.KCMihoFColor = 0x0000FF;      // "#ff0000"
    v.MainWindow.KCRittoFColor = 0xFF0000;     // "#0000ff"
    v.MainWindow.KCOtherFColor = 0x3300FF;     // "#ff0033"

    EXPECT_TRUE(v.EntJvKS(MasterRecord({.kind = "KS",
                                        .prefix = "Kisyu",
                                        .code = 123,
                                        .delKubun = 1,
                                        .name = u8"柴田　善臣",
                                        .kana = u8"ｼﾊﾞﾀ           ﾖｼﾄﾐ",
                                        .shortName = u8"柴田善",
                                        .english = "Shibata  Yoshitomi",
                                        .tozai = 1})));
    // The record has to be entered before this, so that the loaded entry carries the number of a
    // readable record; the lines below then replace its values in memory only.
    v.LoadKisiTable();
    EXPECT_EQ(v.KisiTable.size(), 1u);
    KCRecord& a = v.KisiTable[0];
    a.KCName = KO(u8"柴田善");
    a.KCArea = 1;
    a.KCFlags = 1;
    a.KCLicenseYear = 1985;
    a.KCBirthDate = "19660919";
    a.KCThisYear = {1, 2, 3, 4};
    a.KCLastYear = {10, 20, 30, 40};
    a.KCCareer = {800, 900, 1000, 5000};
    // Rank 0 stands for no rank and leaves the column blank.
    a.KCRankThisYear = 0;
    a.KCRankLastYear = 15;
    // A copy, so the second jockey also starts out as retired; no line below changes his flags.
    KCRecord b = a;
    b.KCCode = 5212;
    b.KCRecNo = 99;  // no such master record
    b.KCName = KO(u8"ルメール");
    b.KCArea = 4;
    b.KCLicenseYear = 0;
    b.KCBirthDate = "19790520";
    b.KCThisYear = {12, 8, 5, 30};
    b.KCLastYear = {0, 0, 0, 0};
    b.KCCareer = {12, 8, 5, 30};
    b.KCRankThisYear = 3;
    b.KCRankLastYear = 0;
    // Adding an entry can move the table's storage, so the reference to the first entry must not
    // be used after this.
    v.KisiTable.push_back(b);
    SetCKColor(123, 0, 5);
    // Comma, quotes and angle brackets are in the comment on purpose: CSV has to quote it and
    // double the quotes, HTML has to escape the brackets.
    EXPECT_TRUE(SetKisiChokComment(0, 123, KO(u8"引退, \"名手\"<済>")));

    EXPECT_TRUE(v.EntJvCH(MasterRecord({.kind = "CH",
                                        .prefix = "Chokyosi",
                                        .code = 1055,
                                        .delKubun = 0,
                                        .name = u8"矢作　芳人",
                                        .kana = u8"ﾔﾊｷﾞ           ﾖｼﾄ",
                                        .shortName = u8"矢作芳人",
                                        .english = "Yahagi <Y> & Co",
                                        .tozai = 2})));
    v.LoadChokTable();
    EXPECT_EQ(v.ChokTable.size(), 1u);
    KCRecord& c = v.ChokTable[0];
    c.KCName = KO(u8"矢作芳人");
    c.KCArea = 2;
    c.KCFlags = 0;
    c.KCLicenseYear = 1996;
    c.KCBirthDate = "19610620";
    c.KCThisYear = {20, 15, 10, 55};
    c.KCLastYear = {25, 20, 15, 60};
    c.KCCareer = {600, 550, 500, 3000};
    c.KCRankThisYear = 8;
    c.KCRankLastYear = 12;
    SetCKColor(1055, 1, 12);
  }

  // The list of a kind, every person shown, sorted by code.
  static KCList Open(int kind) {
    KCList list(kind);
    list.activeFilter = kKCAll;
    // Sorting by code gives the rows a fixed order whatever the names are.
    list.sortKey = 21;
    list.descending = false;
    list.OpenList();
    return list;
  }
  static std::string Write(KCList& list, int mode, bool heading) {
    std::string out;
    list.WriteOutput(&out, mode, heading);
    return out;
  }
};

TEST_F(KCOutputTest, TheItemSettingIsCompletedAndReadInItsOrder) {
  // Created with an empty setting: every item, names and readings after 1.
  PeopleSettings().OutFieldFlag1.clear();
  // Creating the list completes the setting, so the empty text is filled before any output.
  KCList list(0);
  // Each item takes three characters, 1 for chosen or 0 for not, then its two-digit number. The
  // order in the text is the order of the columns, so this begins with items 0, 1, 42, 43 and 44.
  std::string all = "100101142143144";
  for (const char* n : {"02", "03", "04", "05", "06", "07", "08", "09"}) all += std::string("1") + n;
  for (int i = 10; i <= 41; ++i) all += "1" + std::to_string(i);
  EXPECT_EQ(PeopleSettings().OutFieldFlag1, all);
  std::vector<int> order = {0, 1, 42, 43, 44};
  for (int i = 2; i <= 41; ++i) order.push_back(i);
  EXPECT_EQ(list.ChosenOutputItems(), order);

  // Completion keeps what is stored, with its order and choices, and adds the missing items at the
  // end as not chosen. From 101100 the chosen items are 1 and then 0, and items 2 to 44 follow
  // with a leading 0.
  const struct {
    const char* what;
    std::string stored;
    std::string completed;
    std::vector<int> chosen;
  } cases[] = {
      {"item 1, then item 0", "101100", "101100" + std::string("002003004005006007008009") + [] {
         std::string s;
         for (int i = 10; i <= 44; ++i) s += "0" + std::to_string(i);
         return s;
       }(), {1, 0}},
      {"all unchosen", "000001", "000001" + std::string("002003004005006007008009") + [] {
         std::string s;
         for (int i = 10; i <= 44; ++i) s += "0" + std::to_string(i);
         return s;
       }(), {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompleteKCOutputItems(c.stored), c.completed) << c.what;
    EXPECT_EQ(ChosenKCOutputItems(c.completed), c.chosen) << c.what;
  }
  // A setting stored before items 42 to 44 existed: they come unchosen at the end.
  std::string old42 = "141140";
  for (const char* n : {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"}) old42 += std::string("1") + n;
  for (int i = 10; i <= 39; ++i) old42 += "1" + std::to_string(i);
  // 42 items of three characters each, numbers 0 to 41.
  ASSERT_EQ(old42.size(), 126u);
  EXPECT_EQ(CompleteKCOutputItems(old42), old42 + "042043044");
  PeopleSettings().OutFieldFlag1 = old42;
  KCList later(0);
  EXPECT_EQ(PeopleSettings().OutFieldFlag1, old42 + "042043044");
  EXPECT_EQ(later.ChosenOutputItems().size(), 42u);
  // The stored order begins with 41, so that item stays the first column after completion.
  EXPECT_EQ(later.ChosenOutputItems().front(), 41);
}

// The age counts birthdays passed by 2024-06-01: 57 for 19 September 1966, 45 for 20 May 1979.
// Career rates add up the places: 800, 1700 and 2700 of 7700 starts give 10.4, 22.1 and 35.1.
// Without a start, as in the foreigner's last year, the counts are written as 0 and the rates stay
// empty.
TEST_F(KCOutputTest, CsvOfAllItemsWithTheirNames) {
  PeopleSettings().OutFieldFlag1.clear();
  KCList list = Open(0);
  ASSERT_EQ(list.RowCount(), 2);
  const std::string heading =
      KO(u8"順位,名前(ZELQ内表記),フルネーム(JRA-VANデータ内表記),読み(半角仮名/"
         u8"欧字),欧字表記名,所属,年齢,"
         u8"誕生日,免許取得年,キャリア,本年着度数,1着数,2着数,3着数,着外数,総数,勝率,連対率,複勝率,"
         u8"前年着度数,"
         u8"前年1着,前年2着,前年3着,前年着外,前年総数,前年勝率,前年連対率,前年複勝率,生涯着度数,"
         u8"生涯1着,生涯2着,"
         u8"生涯3着,生涯着外,生涯総数,生涯勝率,生涯連対率,生涯複勝率,コード,現役・抹消,チェック,"
         u8"勝数前年比,"
         u8"総レース数前年比,コメント,本年順位(平地),前年順位(平地)\r\n");
  // The retired central jockey: no year counts, no 生涯着度数, no licence
  // figures; his rates and career counts are written.
  const std::string retired = KO(
      u8"1,柴田善,\"柴田 善臣\",\"ｼﾊﾞﾀ ﾖｼﾄﾐ\",\"Shibata Yoshitomi\",美浦,57,1966. 9.19,,,"
      u8",,,,,,10.0,30.0,60.0,"
      u8",,,,,,10.0,30.0,60.0,"
      u8",800,900,1000,5000,7700,10.4,22.1,35.1,"
      u8"00123,抹消,5,,,\"引退, \"\"名手\"\"<済>\",,15\r\n");
  // The foreign jockey keeps his figures though retired; no master record.
  const std::string foreign = KO(
      u8"2,ルメール,,,,外国,45,1979. 5.20,,,"
      u8"\" 12-  8-  5- 30( 55)\",12,8,5,30,55,21.8,36.4,45.5,"
      u8"\"  0-  0-  0-  0(  0)\",0,0,0,0,0,,,,"
      u8"\" 12-  8-  5- 30( 55)\",12,8,5,30,55,21.8,36.4,45.5,"
      u8"05212,,0,,,,3,\r\n");
  EXPECT_EQ(Write(list, kKCOutCsv, true), heading + retired + foreign);
  // Without the heading just its line is missing; the rows are the same.
  EXPECT_EQ(Write(list, kKCOutCsv, false), retired + foreign);
}

TEST_F(KCOutputTest, HtmlOfAllItems) {
  PeopleSettings().OutFieldFlag1.clear();
  KCList list = Open(0);
  // A value that is empty in the CSV becomes a cell with a full-width blank, not an empty cell.
  const std::string blank = KO(u8"<TD>　</TD>");
  const auto blanks = [&blank](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += blank;
    return s;
  };
  const std::string r = "<TD ALIGN=\"right\">";
  // The two blanks in these tags belong to the expected text, as the pages are compared character
  // by character.
  const std::string rn = "<TD NOWRAP  ALIGN=\"right\">";
  const std::string cn = "<TD NOWRAP  ALIGN=\"center\">";
  const std::string n = "<TD NOWRAP >";
  std::string head = "<TR BGCOLOR=\"navy\">";
  std::vector<int> order = {0, 1, 42, 43, 44};
  for (int i = 2; i <= 41; ++i) order.push_back(i);
  // The names come from the program here; the CSV test above has them written out by hand.
  for (const int item : order) head += "<TH><FONT COLOR=\"white\">" + KCOutputItemName(item) + "</FONT></TH>";
  head += "</TR>\r\n";
  // The name and its three other forms share this cell style: the background of check type 5 and
  // the font of the Miho affiliation. The affiliation cell takes only the font.
  const std::string yellowRed = "<TD NOWRAP  ALIGN=\"left\" BGCOLOR=\"#ffff00\"><FONT COLOR=\"#ff0000\">";
  // The first run of eight blanks is licence year, career years, placings text and five counts;
  // the run of six after the rates is last year's text and counts. Unlike the CSV, rates and ages
  // carry their units here, and quotes in the comment stay as they are.
  const std::string retired =
      "<TR>" + r + "1</TD>" + yellowRed + KO(u8"柴田善") + "</FONT></TD>" + yellowRed + KO(u8"柴田 善臣") +
      "</FONT></TD>" + yellowRed + KO(u8"ｼﾊﾞﾀ ﾖｼﾄﾐ") + "</FONT></TD>" + yellowRed + "Shibata Yoshitomi</FONT></TD>" +
      KO(u8"<TD NOWRAP  ALIGN=\"left\"><FONT COLOR=\"#ff0000\">美浦</FONT></TD>") + rn + KO(u8" 57歳</TD>") + n +
      "1966. 9.19</TD>" + blanks(8) + rn + "10.0%</TD>" + rn + "30.0%</TD>" + rn + "60.0%</TD>" + blanks(6) + rn +
      "10.0%</TD>" + rn + "30.0%</TD>" + rn + "60.0%</TD>" + blank + r + "800</TD>" + r + "900</TD>" + r +
      "1000</TD>" + r + "5000</TD>" + r + "7700</TD>" + rn + "10.4%</TD>" + rn + "22.1%</TD>" + rn +
      "35.1%</TD>" + n + "00123</TD>" + n + KO(u8"抹消</TD>") +
      "<TD NOWRAP  ALIGN=\"left\" BGCOLOR=\"#ffff00\">5</TD>" + blanks(2) + KO(u8"<TD>引退, \"名手\"&lt;済&gt;</TD>") +
      blank + KO(u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"blue\">15位</FONT></TD>") + "</TR>\r\n";
  // Check type 0 gives no background. The three blanks after the name are its other forms, which
  // would have to come from the master record that cannot be read.
  const std::string foreign =
      "<TR>" + r + "2</TD>" + KO(u8"<TD NOWRAP  ALIGN=\"left\"><FONT COLOR=\"#ff0033\">ルメール</FONT></TD>") +
      blanks(3) + KO(u8"<TD NOWRAP  ALIGN=\"left\"><FONT COLOR=\"#ff0033\">外国</FONT></TD>") + rn +
      KO(u8" 45歳</TD>") + n + "1979. 5.20</TD>" + blanks(2) + cn + " 12-  8-  5- 30( 55)</TD>" + r + "12</TD>" + r +
      "8</TD>" + r + "5</TD>" + r + "30</TD>" + r + "55</TD>" + rn + "21.8%</TD>" + rn + "36.4%</TD>" + rn +
      "45.5%</TD>" + cn + "  0-  0-  0-  0(  0)</TD>" + r + "0</TD>" + r + "0</TD>" + r + "0</TD>" + r + "0</TD>" +
      r + "0</TD>" + blanks(3) + cn + " 12-  8-  5- 30( 55)</TD>" + r + "12</TD>" + r + "8</TD>" + r + "5</TD>" +
      r + "30</TD>" + r + "55</TD>" + rn + "21.8%</TD>" + rn + "36.4%</TD>" + rn + "45.5%</TD>" + n +
      "05212</TD>" + blank + "<TD NOWRAP  ALIGN=\"left\">0</TD>" + blanks(3) +
      KO(u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"red\">3位</FONT></TD>") + blank + "</TR>\r\n";
  // The heading row is there although the argument is false; that argument matters for the CSV
  // alone.
  EXPECT_EQ(Write(list, kKCOutHtml, false), HtmlHeader(KO(u8"騎手一覧")) + "\r\n" + HtmlTableTag() + "\r\n" + head +
                                                retired + foreign + "</TABLE>\r\n" + HtmlFooter() + "\r\n");
}

TEST_F(KCOutputTest, TheTrainersYearRatiosRanksAndEscapedNames) {
  // 0, 1, 44, 5, 6, 7, 34, 35, 37, 38, 40, 41
  PeopleSettings().OutFieldFlag1 = "100101144105106107134135137138140141";
  KCList list = Open(1);
  // Licensed in 1996, 2024 is the 29th year. The ratios compare with last year: 20 wins to 25 make
  // 80.0 and 100 starts to 120 make 83.3. The roman name is quoted, but its brackets and ampersand
  // are escaped only in the HTML below.
  EXPECT_EQ(Write(list, kKCOutCsv, false),
            KO(u8"1,矢作芳人,\"Yahagi <Y> & Co\",1996,29,\" 20- 15- 10- 55(100)\",01055,現役,80.0,83.3,8,12\r\n"));
  const std::string rn = "<TD NOWRAP  ALIGN=\"right\">";
  const std::string blueOnBlue = "<TD NOWRAP  ALIGN=\"left\" BGCOLOR=\"#8080ff\"><FONT COLOR=\"#0000ff\">";
  std::string head = "<TR BGCOLOR=\"navy\">";
  for (const int item : {0, 1, 44, 5, 6, 7, 34, 35, 37, 38, 40, 41}) {
    head += "<TH><FONT COLOR=\"white\">" + KCOutputItemName(item) + "</FONT></TH>";
  }
  EXPECT_EQ(Write(list, kKCOutHtml, false),
            HtmlHeader(KO(u8"調教師一覧")) + "\r\n" + HtmlTableTag() + "\r\n" + head + "</TR>\r\n" +
                "<TR><TD ALIGN=\"right\">1</TD>" + blueOnBlue + KO(u8"矢作芳人") + "</FONT></TD>" + blueOnBlue +
                "Yahagi &lt;Y&gt; &amp; Co</FONT></TD>" + rn + KO(u8"1996年</TD>") + rn + KO(u8"29年目</TD>") +
                "<TD NOWRAP  ALIGN=\"center\"> 20- 15- 10- 55(100)</TD><TD NOWRAP >01055</TD>" +
                KO(u8"<TD NOWRAP >現役</TD>") + rn + "80.0%</TD>" + rn + "83.3%</TD>" +
                KO(u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"red\">8位</FONT></TD>") +
                KO(u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"blue\">12位</FONT></TD></TR>\r\n") +
                "</TABLE>\r\n" + HtmlFooter() + "\r\n");
}

TEST_F(KCOutputTest, ChosenItemsDecideTheColumns) {
  KCList list = Open(0);
  const struct {
    const char* what;
    std::string setting;
    int mode;
    bool heading;
    std::string out;
  } cases[] = {
      {"item 1 then item 0", "101100", kKCOutCsv, true,
       KO(u8"名前(ZELQ内表記),順位\r\n柴田善,1\r\nルメール,2\r\n")},
      {"no item: nothing, not even names", "000001", kKCOutCsv, true, ""},
      {"no item: no HTML page either", "000001", kKCOutHtml, false, ""},
      {"only item 44: the roman names", "144", kKCOutCsv, false, "\"Shibata Yoshitomi\"\r\n\r\n"},
  };
  for (const auto& c : cases) {
    // Changed on a list that is already open, since the setting is read anew at each output.
    PeopleSettings().OutFieldFlag1 = c.setting;
    EXPECT_EQ(Write(list, c.mode, c.heading), c.out) << c.what;
  }
  // Codes with the prefixes of the settings: "KX" for text and HTML
  // (EnvFlag character 5), for CSV (character 9).
  PeopleSettings().OutFieldFlag1 = "134";
  TVLM& v = env_.vlm();
  v.TextOut.EnvFlag.Set(5, '1');
  EXPECT_EQ(Write(list, kKCOutCsv, false), "00123\r\n05212\r\n");
  EXPECT_NE(Write(list, kKCOutHtml, false).find("<TR><TD NOWRAP >KX00123</TD></TR>"), std::string::npos);
  // Swapping the two flags shows that each one acts on its own format and leaves the other without
  // the prefix.
  v.TextOut.EnvFlag.Set(5, '0');
  v.TextOut.EnvFlag.Set(9, '1');
  EXPECT_EQ(Write(list, kKCOutCsv, false), "KX00123\r\nKX05212\r\n");
  EXPECT_NE(Write(list, kKCOutHtml, false).find("<TR><TD NOWRAP >00123</TD></TR>"), std::string::npos);
  v.TextOut.EnvFlag.Set(9, '0');
  // A descending display writes the rows in that order.
  PeopleSettings().OutFieldFlag1 = "100134";
  list.SortByColumn(21);
  // The place number counts the rows written and does not stay with the person, so jockey 05212 is
  // now number 1.
  EXPECT_EQ(Write(list, kKCOutCsv, false), "1,05212\r\n2,00123\r\n");
}

// A master record whose short name ends in a lone lead byte gives names of
// whole characters in the outputs: the comment CSV line and the list's CSV.
TEST_F(KCOutputTest, AShortNameEndingInALoneLeadByteIsWrittenInWholeCharacters) {
  // In Shift-JIS, 0x88 is the first half of a two-byte character. Left at the end of the name, it
  // would join with the comma or line break written next and spoil the line, so it has to be
  // dropped.
  TVLM& v = env_.vlm();
  devtools::JvRecordBuilder b("KS");
  b.Header('1', "20240501").Set("KisyuCode", 123).Set("DelKubun", 1).Set("TozaiCD", 1);
  b.Set("KisyuRyakusyo", KO(u8"柴田善") + "A\x88");
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(v.EntJvKS(b.record()));
  // Loading again replaces the entries the fixture changed by hand, which leaves one jockey with
  // the name from the new record.
  v.LoadKisiTable();
  ASSERT_EQ(v.KisiTable.size(), 1u);
  KCList list = Open(0);
  // The comment is kept by code and not in the record, so the one set by the fixture is still
  // found.
  EXPECT_EQ(list.CommentCsv(false), KO(u8"00123,柴田善A,\"引退, \"\"名手\"\"<済>\"\r\n"));
  PeopleSettings().OutFieldFlag1 = "101";
  EXPECT_EQ(Write(list, kKCOutCsv, false), KO(u8"柴田善A\r\n"));
}

TEST_F(KCOutputTest, CommentCsvWithAndWithoutThePersonsWithoutAComment) {
  KCList list = Open(0);
  const std::string commented = KO(u8"00123,柴田善,\"引退, \"\"名手\"\"<済>\"\r\n");
  EXPECT_EQ(list.CommentCsv(false), commented);
  // With true, people without a comment get a line too, ending in an empty field; with false they
  // are left out.
  EXPECT_EQ(list.CommentCsv(true), commented + KO(u8"05212,ルメール,\r\n"));
  // The code prefix of the CSV settings ("KX", EnvFlag character 9).
  env_.vlm().TextOut.EnvFlag.Set(9, '1');
  // Eight characters cover the prefix, the five digits and the comma.
  EXPECT_EQ(list.CommentCsv(false).substr(0, 8), "KX00123,");
}

}  // namespace
}  // namespace zelq
