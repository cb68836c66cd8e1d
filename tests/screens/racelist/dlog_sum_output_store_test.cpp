// The summary output over the three-day fixture store: kinds 1 (jockey),
// 3 (horse), 7 (distance), 45 (jockey x trainer) and 56 (check nicks) in
// the modes of the output. Written by hand from the fixture's runs (counted
// in dlog_sum_fixture.h's terms) and the output's rules: the place counts in
// four columns of three digits, the win rate and the number of runs.
// Groups of the kinds other than 1 are tallied here by their keys.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../store/kc_fixtures.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/html_pieces.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/number_parse.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/output/dlog_sum_output.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Compares the bytes a summary grid writes as ruled or plain text, CSV, tab text, bare lines and
// HTML with Shift_JIS texts spelled out by hand. One environment and one set of runs serve the
// whole suite, while the engine, columns, view and settings are new in each test. Groups come from
// the engine itself for kind 1 and from Tally for the other kinds; Write then passes the view and
// settings to WriteSummaryOutput and returns what the sink collected. A setting changed inside a
// test holds for its later Write calls, so the order of those statements matters.
test::KCPerson Person(int code, std::string name, int area) {
  test::KCPerson p;
  p.code = code;
  p.shortName = std::move(name);
  p.area = area;
  return p;
}

// The static members carry the costly store through the suite. GoogleTest builds a new fixture
// object for each test, so groups, columns and settings altered in one test do not reach the next;
// records stored through Vlm() do.
class SumOutputStoreTest : public ::testing::Test {
 protected:
  // Runs once, before the first test. The environment is created before Vlm() is asked for and
  // before anything is stored. The people's codes must agree with those in the fixture's runs,
  // because the captions show names such as 和田 where the runs carry the code 1001.
  static void SetUpTestSuite() {
    env_ = std::make_unique<test::TestVlm>();
    rows_ = test::StoreSumFixtureRows();
    TVLM& v = Vlm();
    // The last argument is the area that later picks the name's colour in HTML: the first two
    // jockeys have 1, the other two 2.
    ASSERT_TRUE(v.EntJvKS(test::KSRecord(Person(1001, SJ(u8"和田"), 1))));
    ASSERT_TRUE(v.EntJvKS(test::KSRecord(Person(1002, SJ(u8"伊藤"), 1))));
    ASSERT_TRUE(v.EntJvKS(test::KSRecord(Person(1003, SJ(u8"青木"), 2))));
    ASSERT_TRUE(v.EntJvKS(test::KSRecord(Person(1004, SJ(u8"佐藤"), 2))));
    // Trainers are stored through their own record kind. 山田 has area 1 and 鈴木 area 2, so the
    // jockey and trainer pairs of kind 45 show both colours.
    ASSERT_TRUE(v.EntJvCH(test::CHRecord(Person(501, SJ(u8"山田"), 1))));
    ASSERT_TRUE(v.EntJvCH(test::CHRecord(Person(502, SJ(u8"鈴木"), 2))));
    ASSERT_TRUE(v.EntJvCH(test::CHRecord(Person(503, SJ(u8"高橋"), 1))));
  }
  // Static members would otherwise live until the process ends; the environment is released here,
  // when the suite is done.
  static void TearDownTestSuite() {
    env_.reset();
    rows_.clear();
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a changed fixture shows up
    // here first and not as many wrong counts. Of these 60 rows the summaries count 59: the four
    // jockeys have 16 + 15 + 14 + 14 runs.
    ASSERT_EQ(rows_.size(), 60u);
    // The colour value holds blue in its high byte and red in its low byte, the reverse of HTML:
    // 0xFF0000 here is written as #0000ff.
    Shared().MainWindow.KCMihoFColor = 0xFF0000;   // blue
    Shared().MainWindow.KCRittoFColor = 0x0000FF;  // red
    // The engine reads the suite's rows through a pointer, so a test must not change rows_.
    e_.rows = &rows_;
    e_.currentYear = 2024;
    // Dates are six digits with a two-digit year; "240224" is printed as 2024. 2.24, a blank
    // standing for the leading zero of month or day.
    e_.period = {1, "240224", "240601"};
    // Item numbers, not positions: 1 is the group caption, 2 the place counts, 3 the win rate and
    // 29 the number of runs. The output follows the order of this list.
    columns_ = {1, 2, 3, 29};
    // The view keeps addresses, so a test may assign new groups or new columns later without
    // setting the view again.
    view_.engine = &e_;
    view_.columns = &columns_;
    view_.caption = SJ(u8"戦歴");
    // The title goes into the HTML heading, whereas listTitle below makes the second line of the
    // text heading. Both hold the same words here, so a mix-up of the two would not show.
    view_.title = SJ(u8"全出走馬");
    view_.listTitle = SJ(u8"全出走馬");
  }
  // The groups of `keys` in that order, each run added to the group of its key.
  void Tally(int kind, const std::vector<std::string>& keys,
             const std::function<std::optional<std::string>(const OS_UD&)>& keyOf) {
    // Sets up the engine by hand in place of ShowSumKind. A row is left out when keyOf gives no
    // key or when its key is not among the given ones, so a test can list just the groups it wants
    // to see.
    e_.kind = kind;
    e_.groups.clear();
    for (const std::string& k : keys) {
      TDLDosu g;
      g.key = k;
      e_.groups.push_back(g);
    }
    for (const OS_UD& row : rows_) {
      const std::optional<std::string> k = keyOf(row);
      if (!k) continue;
      // A negative index means that no group has this key. The key must therefore match the listed
      // one in full, with any padding and leading mark.
      const int i = FindSumGroup(e_.groups, *k);
      if (i >= 0) AddRowToSum(e_.groups[static_cast<size_t>(i)], row, e_.tally);
    }
    // The totals span all the rows, also those that fell in no group, so they can be larger than
    // the sum of the groups.
    e_.totals = RangeTotals(rows_, 0, static_cast<int>(rows_.size()) - 1, e_.tally);
  }
  // The two -1 stand for the whole width of the grid, and rows count from 1. A lastRow below 1
  // means the last row, so the default writes the complete grid and Write(mode, 2) its first two
  // rows.
  std::string Write(int mode, int lastRow = 0) {
    StringListSink sink;
    // The result tells whether every line was taken by the sink; it is checked here so that the
    // tests need to compare bytes alone.
    EXPECT_TRUE(WriteSummaryOutput(view_, settings_, sink, mode, -1, -1, 1, lastRow));
    return sink.bytes;
  }
  // Wraps heading and table rows in the frame common to all pages. The body must end with a line
  // break, since </TABLE> follows at once. Page header, table tag and footer come from the same
  // helpers the output uses, so their inner text is not checked by these tests.
  std::string Html(const char8_t* heading, const char8_t* body) {
    return HtmlHeader(SJ(u8"戦歴")) + "\r\n" + detail::SjisFromU8(heading) + "\r\n" + HtmlTableTag() + "\r\n" +
           detail::SjisFromU8(body) + SJ(u8"</TABLE>\r\n集計期間：2024. 2.24 ～ 2024. 6. 1<BR>\r\n</TT>") +
           HtmlFooter() + "\r\n";
  }

  // Shared by the suite and holding its stored records; a record added by one test is still there
  // for those run after it.
  static std::unique_ptr<test::TestVlm> env_;
  static std::vector<OS_UD> rows_;
  SumEngine e_;
  std::vector<int> columns_;
  SumOutputView view_;
  SumOutputSettings settings_;
};

std::unique_ptr<test::TestVlm> SumOutputStoreTest::env_;
std::vector<OS_UD> SumOutputStoreTest::rows_;

TEST_F(SumOutputStoreTest, JockeyKindInEveryMode) {
  // The one test whose groups the engine forms by itself. It must report that it shows groups
  // before the grid is written; otherwise the comparisons below would have nothing to work on.
  ASSERT_EQ(e_.ShowSumKind(1).what, SumShow::kGroups);
  e_.sortLabel.clear();
  view_.kindPanel = SJ(u8"騎手");
  settings_.ruleLines = true;
  // The fourth place count is the runs outside the first three: 6 + 0 + 0 + 10 gives 和田's 16 runs,
  // and 6 / 16 the 37.5 percent. For 伊藤 1 / 15 is rounded to 6.7.
  EXPECT_EQ(Write(kListOutText), SJ(u8"◆騎手別集計\r\n"
                                    u8"全出走馬\r\n"
                                    u8"  集計期間：2024. 2.24 ～ 2024. 6. 1\r\n"
                                    u8"+--------+--------------------+------+------+\r\n"
                                    u8"|騎手    | 着別度数           | 勝率 |  総数|\r\n"
                                    u8"+--------+--------------------+------+------+\r\n"
                                    u8"|和田    |  6-  0-  0- 10/ 16 | 37.5 |    16|\r\n"
                                    u8"|伊藤    |  1-  4-  1-  9/ 15 |  6.7 |    15|\r\n"
                                    u8"|青木    |  0-  1-  5-  8/ 14 |  0.0 |    14|\r\n"
                                    u8"|佐藤    |  0-  0-  0- 14/ 14 |  0.0 |    14|\r\n"
                                    u8"+--------+--------------------+------+------+\r\n"));
  settings_.ruleLines = false;
  // Without rule lines each cell is followed by one blank. The dashes span the full line: widths 8
  // + 20 + 6 + 6 and four blanks make 44. The row limit of 2 drops 青木 and 佐藤 and leaves the
  // heading as it was.
  EXPECT_EQ(Write(kListOutText, 2), SJ(u8"◆騎手別集計\r\n"
                                       u8"全出走馬\r\n"
                                       u8"  集計期間：2024. 2.24 ～ 2024. 6. 1\r\n"
                                       u8"--------------------------------------------\r\n"
                                       u8"騎手      着別度数             勝率    総数 \r\n"
                                       u8"--------------------------------------------\r\n"
                                       u8"和田       6-  0-  0- 10/ 16   37.5      16 \r\n"
                                       u8"伊藤       1-  4-  1-  9/ 15    6.7      15 \r\n"
                                       u8"--------------------------------------------\r\n"));
  // Turns on the title line of CSV and tab text. The title of the last column is longer there,
  // 総データ数 in place of 総数.
  settings_.csvTitle = true;
  // The place counts stay one field and keep their three-digit padding, while the win rate and the
  // number of runs lose theirs.
  EXPECT_EQ(Write(kListOutCsv, 2), SJ(u8"騎手,着別度数,勝率,総データ数\r\n"
                                      u8"和田,  6-  0-  0- 10/ 16,37.5,16\r\n"
                                      u8"伊藤,  1-  4-  1-  9/ 15,6.7,15\r\n"));
  EXPECT_EQ(Write(kListOutTab, 2), SJ(u8"騎手\t着別度数\t勝率\t総データ数\r\n"
                                      u8"和田\t  6-  0-  0- 10/ 16\t37.5\t16\r\n"
                                      u8"伊藤\t  1-  4-  1-  9/ 15\t6.7\t15\r\n"));
  // The bare mode gives the same fixed-width row as the plain text, without heading or rules, and
  // takes no notice of csvTitle.
  EXPECT_EQ(Write(kListOutBare, 1), SJ(u8"和田       6-  0-  0- 10/ 16   37.5      16 \r\n"));
  // 和田 rides for 美浦 (blue), 青木 for 栗東 (red); no colour class: no background.
  EXPECT_EQ(Write(kListOutHtml, 3),
            Html(u8"<TT><H3>全出走馬　　騎手別集計</H3>",
                 u8"<TR BGCOLOR=\"silver\"><TH>騎手</TH><TH> 着別度数</TH><TH> 勝率</TH><TH>  総数</TH></TR>\r\n"
                 u8"<TR>\r\n<TD NOWRAP ><FONT COLOR=\"#0000ff\">和田</FONT></TD>"
                 u8"<TD NOWRAP  ALIGN=\"center\">  6-  0-  0- 10/ 16</TD><TD NOWRAP  ALIGN=\"right\">37.5</TD>"
                 u8"<TD ALIGN=\"right\">16</TD>\r\n</TR>\r\n"
                 u8"<TR>\r\n<TD NOWRAP ><FONT COLOR=\"#0000ff\">伊藤</FONT></TD>"
                 u8"<TD NOWRAP  ALIGN=\"center\">  1-  4-  1-  9/ 15</TD><TD NOWRAP  ALIGN=\"right\">6.7</TD>"
                 u8"<TD ALIGN=\"right\">15</TD>\r\n</TR>\r\n"
                 u8"<TR>\r\n<TD NOWRAP ><FONT COLOR=\"#ff0000\">青木</FONT></TD>"
                 u8"<TD NOWRAP  ALIGN=\"center\">  0-  1-  5-  8/ 14</TD><TD NOWRAP  ALIGN=\"right\">0.0</TD>"
                 u8"<TD ALIGN=\"right\">14</TD>\r\n</TR>\r\n"));
}

// Kind 3: the horses named タリー１ to タリー３ (one name in every race),
// タリー２ taken as foreign-bred: its key begins with "$", its captions show
// the name alone as the others do.
TEST_F(SumOutputStoreTest, HorseKindInTextCsvAndHtml) {
  // The keys repeat the name as the run stores it, filled up with full-width blanks, behind one
  // mark character. The function builds the same form from each row, putting "$" before タリー２
  // alone; runs of horses with other names find no group.
  Tally(3, {SJ(u8" タリー１　　　　　"), SJ(u8"$タリー２　　　　　"), SJ(u8" タリー３　　　　　")}, [](const OS_UD& r) {
    const std::string name(r.OSUma.UXName.view());
    return std::optional<std::string>((name.starts_with(SJ(u8"タリー２")) ? "$" : " ") + name);
  });
  // Tally fills in the key but not the number. All three groups get the same one, so the three
  // different captions must come from the key text.
  for (TDLDosu& g : e_.groups) g.keyNum = 20201001;
  view_.kindPanel = SJ(u8"馬");
  // These totals are handed to the view as finished texts and are not worked out from the three
  // groups; they fit each other, 2 winners of 14 horses being 14.3 percent.
  view_.horseTotals = {"14", "2", " 14.3%", SJ(u8"375万円"), "1600.0", "1733.3"};
  // The mark before the name is dropped and the 18 bytes of the name are filled to the column's
  // 21. The six lines of totals follow the closing rule.
  EXPECT_EQ(Write(kListOutText), SJ(u8"◆馬別集計\r\n"
                                    u8"全出走馬\r\n"
                                    u8"  集計期間：2024. 2.24 ～ 2024. 6. 1\r\n"
                                    u8"---------------------------------------------------------\r\n"
                                    u8"馬                     着別度数             勝率    総数 \r\n"
                                    u8"---------------------------------------------------------\r\n"
                                    u8"タリー１　　　　　      6-  0-  0-  0/  6  100.0       6 \r\n"
                                    u8"タリー２　　　　　      1-  4-  1-  0/  6   16.7       6 \r\n"
                                    u8"タリー３　　　　　      0-  1-  5-  0/  6    0.0       6 \r\n"
                                    u8"---------------------------------------------------------\r\n"
                                    u8"出走頭数  14 頭\r\n"
                                    u8"勝馬頭数  2 頭\r\n"
                                    u8"勝馬率    14.3%\r\n"
                                    u8"1頭当賞金  375万円\r\n"
                                    u8"平均勝利距離  1600.0\r\n"
                                    u8"平均連対距離  1733.3\r\n"));
  // CSV cuts the full-width blanks after the name and has neither a title line, as csvTitle is
  // still off, nor the horse totals.
  EXPECT_EQ(Write(kListOutCsv, 2), SJ(u8"タリー１,  6-  0-  0-  0/  6,100.0,6\r\n"
                                      u8"タリー２,  1-  4-  1-  0/  6,16.7,6\r\n"));
  settings_.ruleLines = true;
  const std::string ruled = Write(kListOutText, 1);
  // Comparing from the first "+" skips the heading lines already checked above. The search cannot
  // hit half of a two-byte character, because Shift_JIS second bytes start at 0x40 and "+" is
  // 0x2B. The totals appear in full although one row is written, and 100.0 fills its cell up to
  // the left rule.
  EXPECT_EQ(ruled.substr(ruled.find("+")), SJ(u8"+---------------------+--------------------+------+------+\r\n"
                                                u8"|馬                   | 着別度数           | 勝率 |  総数|\r\n"
                                                u8"+---------------------+--------------------+------+------+\r\n"
                                                u8"|タリー１　　　　　   |  6-  0-  0-  0/  6 |100.0 |     6|\r\n"
                                                u8"+---------------------+--------------------+------+------+\r\n"
                                                u8"出走頭数  14 頭\r\n"
                                                u8"勝馬頭数  2 頭\r\n"
                                                u8"勝馬率    14.3%\r\n"
                                                u8"1頭当賞金  375万円\r\n"
                                                u8"平均勝利距離  1600.0\r\n"
                                                u8"平均連対距離  1733.3\r\n"));
  settings_.csvTitle = true;
  EXPECT_EQ(Write(kListOutTab, 1), SJ(u8"馬\t着別度数\t勝率\t総データ数\r\n"
                                      u8"タリー１\t  6-  0-  0-  0/  6\t100.0\t6\r\n"));
  // Without an owner the caption spans two columns, in the title as in the row. The horse totals
  // are not part of the HTML page.
  EXPECT_EQ(Write(kListOutHtml, 1),
            Html(u8"<TT><H3>全出走馬　　馬別集計</H3>",
                 u8"<TR BGCOLOR=\"silver\"><TH COLSPAN=\"2\">馬</TH><TH> 着別度数</TH><TH> 勝率</TH><TH>  総数</TH></TR>\r\n"
                 u8"<TR>\r\n<TD NOWRAP COLSPAN=\"2\">タリー１</TD>"
                 u8"<TD NOWRAP  ALIGN=\"center\">  6-  0-  0-  0/  6</TD><TD NOWRAP  ALIGN=\"right\">100.0</TD>"
                 u8"<TD ALIGN=\"right\">6</TD>\r\n</TR>\r\n"));
}

// Kind 3 of a horse-group list with the owner shown: the horse is found by
// its key and stands in the group.
TEST_F(SumOutputStoreTest, HorseKindWithTheOwnerOfAHorseGroup) {
  const OS_UD& first = rows_.front();
  // The horse's own record carries the number of the run's horse with "20" put in front, so that
  // the output can find it from the code in the group.
  devtools::JvRecordBuilder um("UM");
  um.Header('1', "20240101")
      .Set("KettoNum", std::stoll("20" + std::string(first.OSUma.UXCode.view())))
      .Set("Bamei", SJ(u8"タリー１"))
      .Set("SexCD", 1);
  // The builder is checked before Take() hands over the record, so a bad field is reported with
  // its own message and not as a failed store.
  ASSERT_TRUE(um.ok()) << um.error();
  ASSERT_TRUE(Vlm().StoreUmaRecord(um.Take()));
  Tally(3, {" " + std::string(first.OSUma.UXName.view())},
        [](const OS_UD& r) { return std::optional<std::string>(" " + std::string(r.OSUma.UXName.view())); });
  // The numeric form of the horse code links the group of the summary with the stored record and
  // with the entry of the horse group below.
  e_.groups[0].keyNum = StrToIntZ(first.OSUma.UXCode.view());
  HorseGroup group;
  TUList horse;
  horse.Entry.UXCode = first.OSUma.UXCode;
  // The owner's name contains the three characters HTML must escape, so one name shows which modes
  // escape and which leave the text alone.
  horse.OwnerName = "Zelq<&>";
  group.UmaGroup.push_back(horse);
  // The view keeps the address of this local object. It has to stay alive until the last Write of
  // the test.
  view_.horseGroup = &group;
  // Together with the horse group this turns the caption into two parts, horse and owner, and the
  // CSV title into 馬,現馬主.
  view_.dispUdItem = 1;
  columns_ = {1, 29};
  settings_.csvTitle = true;
  // CSV writes the owner's name unchanged. The six runs are those of the named horse over all its
  // races.
  EXPECT_EQ(Write(kListOutCsv), SJ(u8"馬,現馬主,総データ数\r\nタリー１,Zelq<&>,6\r\n"));
  const std::string text = Write(kListOutBare);
  EXPECT_EQ(text, SJ(u8"タリー１　　　　　 Zelq<&>                     6 \r\n"));
  // With the owner shown, name and owner each have a cell, and the name no longer spans two
  // columns. In HTML <&> becomes &lt;&amp;&gt;.
  EXPECT_NE(Write(kListOutHtml).find(SJ(u8"<TR>\r\n<TD NOWRAP >タリー１</TD><TD NOWRAP >Zelq&lt;&amp;&gt;</TD>")),
            std::string::npos);
}

// Kind 7: the first eight of its 35 groups; the flat runs of 1200 m and
// 1600 m fall in groups 3 and 7, the light yellow rows of the kind.
TEST_F(SumOutputStoreTest, DistanceKindRulesAndColoursFollowItsBands) {
  const std::vector<std::string> keys = {"1000m", "1150m", "1200m", "1300m", "1400m", "1500m", "1600m", "1700m"};
  // Runs with a track code of 51 or more give no key and stay out; flat runs over a distance not
  // listed are dropped by Tally.
  Tally(7, keys, [](const OS_UD& r) -> std::optional<std::string> {
    if (r.OSTrackCD >= 51) return std::nullopt;
    return StrFormat("%dm", r.OSKyori);
  });
  view_.kindPanel = SJ(u8"距離");
  settings_.ruleLines = true;
  // A rule is drawn where the row colour changes, so rows 3 and 7 have one above and one below,
  // while the plain rows 1 and 2 stay together. The win rates are 2 / 17 = 11.8 and 3 / 20 = 15.0.
  // A group without runs prints zero counts but a blank rate, as there is nothing to divide by.
  EXPECT_EQ(Write(kListOutText), SJ(u8"◆距離別集計\r\n"
                                    u8"全出走馬\r\n"
                                    u8"  集計期間：2024. 2.24 ～ 2024. 6. 1\r\n"
                                    u8"+------------+--------------------+------+------+\r\n"
                                    u8"|距離        | 着別度数           | 勝率 |  総数|\r\n"
                                    u8"+------------+--------------------+------+------+\r\n"
                                    u8"|1000m       |  0-  0-  0-  0/  0 |      |     0|\r\n"
                                    u8"|1150m       |  0-  0-  0-  0/  0 |      |     0|\r\n"
                                    u8"+------------+--------------------+------+------+\r\n"
                                    u8"|1200m       |  2-  2-  2- 11/ 17 | 11.8 |    17|\r\n"
                                    u8"+------------+--------------------+------+------+\r\n"
                                    u8"|1300m       |  0-  0-  0-  0/  0 |      |     0|\r\n"
                                    u8"|1400m       |  0-  0-  0-  0/  0 |      |     0|\r\n"
                                    u8"|1500m       |  0-  0-  0-  0/  0 |      |     0|\r\n"
                                    u8"+------------+--------------------+------+------+\r\n"
                                    u8"|1600m       |  3-  1-  2- 14/ 20 | 15.0 |    20|\r\n"
                                    u8"+------------+--------------------+------+------+\r\n"
                                    u8"|1700m       |  0-  0-  0-  0/  0 |      |     0|\r\n"
                                    u8"+------------+--------------------+------+------+\r\n"));
  // The missing rate leaves an empty field between two commas, which keeps the number of runs in
  // its column.
  EXPECT_EQ(Write(kListOutCsv, 3), "1000m,  0-  0-  0-  0/  0,,0\r\n"
                                   "1150m,  0-  0-  0-  0/  0,,0\r\n"
                                   "1200m,  2-  2-  2- 11/ 17,11.8,17\r\n");
  settings_.ruleLines = false;
  // With rule lines off, the change of band before row 3 draws nothing.
  EXPECT_EQ(Write(kListOutText, 3), SJ(u8"◆距離別集計\r\n"
                                       u8"全出走馬\r\n"
                                       u8"  集計期間：2024. 2.24 ～ 2024. 6. 1\r\n"
                                       u8"------------------------------------------------\r\n"
                                       u8"距離          着別度数             勝率    総数 \r\n"
                                       u8"------------------------------------------------\r\n"
                                       u8"1000m          0-  0-  0-  0/  0              0 \r\n"
                                       u8"1150m          0-  0-  0-  0/  0              0 \r\n"
                                       u8"1200m          2-  2-  2- 11/ 17   11.8      17 \r\n"
                                       u8"------------------------------------------------\r\n"));
  settings_.csvTitle = true;
  EXPECT_EQ(Write(kListOutTab, 3), SJ(u8"距離\t着別度数\t勝率\t総データ数\r\n"
                                      u8"1000m\t  0-  0-  0-  0/  0\t\t0\r\n"
                                      u8"1150m\t  0-  0-  0-  0/  0\t\t0\r\n"
                                      u8"1200m\t  2-  2-  2- 11/ 17\t11.8\t17\r\n"));
  // An empty rate becomes a cell with one full-width blank. The coloured row carries its colour in
  // the row tag and goes on with the first cell on the same line, unlike the plain rows, where a
  // line break follows the tag.
  EXPECT_EQ(Write(kListOutHtml, 3),
            Html(u8"<TT><H3>全出走馬　　距離別集計</H3>",
                 u8"<TR BGCOLOR=\"silver\"><TH>距離</TH><TH> 着別度数</TH><TH> 勝率</TH><TH>  総数</TH></TR>\r\n"
                 u8"<TR>\r\n<TD NOWRAP >1000m</TD><TD NOWRAP  ALIGN=\"center\">  0-  0-  0-  0/  0</TD>"
                 u8"<TD>　</TD><TD ALIGN=\"right\">0</TD>\r\n</TR>\r\n"
                 u8"<TR>\r\n<TD NOWRAP >1150m</TD><TD NOWRAP  ALIGN=\"center\">  0-  0-  0-  0/  0</TD>"
                 u8"<TD>　</TD><TD ALIGN=\"right\">0</TD>\r\n</TR>\r\n"
                 u8"<TR BGCOLOR=\"#ffff80\"><TD NOWRAP >1200m</TD><TD NOWRAP  ALIGN=\"center\">  2-  2-  2- 11/ 17</TD>"
                 u8"<TD NOWRAP  ALIGN=\"right\">11.8</TD><TD ALIGN=\"right\">17</TD>\r\n</TR>\r\n"));
}

// Kind 45: the pairs 和田・山田 (runners 1 and 13) and 伊藤・鈴木 (2 and 14).
TEST_F(SumOutputStoreTest, JockeyTrainerKindKeepsItsTwoPartTitle) {
  // The key joins jockey and trainer code, each filled with zeros to five digits: 1001 and 501
  // give "0100100501". Other pairs find no group, so 和田 has 7 of his 16 runs here.
  Tally(45, {"0100100501", "0100200502"}, [](const OS_UD& r) {
    return std::optional<std::string>(StrFormat("%5.5d%5.5d", r.OSKisi.KCCode, r.OSChok.KCCode));
  });
  view_.kindPanel = SJ(u8"騎手 x 調教師");
  settings_.ruleLines = true;
  // Each name is filled to 8 bytes with the two-byte dot between them, 18 in all. The rates are 6
  // / 7 = 85.7 and 1 / 7 = 14.3.
  EXPECT_EQ(Write(kListOutText), SJ(u8"◆騎手 x 調教師別集計\r\n"
                                    u8"全出走馬\r\n"
                                    u8"  集計期間：2024. 2.24 ～ 2024. 6. 1\r\n"
                                    u8"+------------------+--------------------+------+------+\r\n"
                                    u8"|騎手 x 調教師     | 着別度数           | 勝率 |  総数|\r\n"
                                    u8"+------------------+--------------------+------+------+\r\n"
                                    u8"|和田    ・山田    |  6-  0-  0-  1/  7 | 85.7 |     7|\r\n"
                                    u8"|伊藤    ・鈴木    |  1-  4-  1-  1/  7 | 14.3 |     7|\r\n"
                                    u8"+------------------+--------------------+------+------+\r\n"));
  settings_.ruleLines = false;
  const std::string plain = Write(kListOutText, 1);
  // The text from the first dashes on is compared; the heading lines before it contain no such run
  // of dashes.
  EXPECT_EQ(plain.substr(plain.find("---")), SJ(u8"------------------------------------------------------\r\n"
                                                  u8"騎手 x 調教師       着別度数             勝率    総数 \r\n"
                                                  u8"------------------------------------------------------\r\n"
                                                  u8"和田    ・山田       6-  0-  0-  1/  7   85.7       7 \r\n"
                                                  u8"------------------------------------------------------\r\n"));
  settings_.csvTitle = true;
  // In the rows a tab parts the two names, but the two-part title is written as it stands, with
  // its comma.
  EXPECT_EQ(Write(kListOutTab), SJ(u8"騎手,調教師\t着別度数\t勝率\t総データ数\r\n"
                                   u8"和田\t山田\t  6-  0-  0-  1/  7\t85.7\t7\r\n"
                                   u8"伊藤\t鈴木\t  1-  4-  1-  1/  7\t14.3\t7\r\n"));
  EXPECT_EQ(Write(kListOutCsv, 1), SJ(u8"騎手,調教師,着別度数,勝率,総データ数\r\n"
                                      u8"和田,山田,  6-  0-  0-  1/  7,85.7,7\r\n"));
  // The title spans two columns, while each name has its own cell and the colour of its own area:
  // 伊藤 is blue beside 鈴木 in red.
  EXPECT_EQ(Write(kListOutHtml, 2),
            Html(u8"<TT><H3>全出走馬　　騎手 x 調教師別集計</H3>",
                 u8"<TR BGCOLOR=\"silver\"><TH COLSPAN=\"2\">騎手 x 調教師</TH><TH> 着別度数</TH><TH> 勝率</TH>"
                 u8"<TH>  総数</TH></TR>\r\n"
                 u8"<TR>\r\n<TD NOWRAP ><FONT COLOR=\"#0000ff\">和田</FONT></TD>"
                 u8"<TD NOWRAP ><FONT COLOR=\"#0000ff\">山田</FONT></TD>"
                 u8"<TD NOWRAP  ALIGN=\"center\">  6-  0-  0-  1/  7</TD><TD NOWRAP  ALIGN=\"right\">85.7</TD>"
                 u8"<TD ALIGN=\"right\">7</TD>\r\n</TR>\r\n"
                 u8"<TR>\r\n<TD NOWRAP ><FONT COLOR=\"#0000ff\">伊藤</FONT></TD>"
                 u8"<TD NOWRAP ><FONT COLOR=\"#ff0000\">鈴木</FONT></TD>"
                 u8"<TD NOWRAP  ALIGN=\"center\">  1-  4-  1-  1/  7</TD><TD NOWRAP  ALIGN=\"right\">14.3</TD>"
                 u8"<TD ALIGN=\"right\">7</TD>\r\n</TR>\r\n"));
}

// Kind 56: no horse has a checked sire or dam sire, so every run is in "999999".
TEST_F(SumOutputStoreTest, CheckNicksKindOfHorsesWithoutChecks) {
  // One key for all the runs puts each counted run in a single group, so its counts are the sums
  // of the four jockeys' counts: 6 + 1 wins, 4 + 1 seconds, 1 + 5 thirds and 41 others, 59 runs in
  // all.
  Tally(56, {"999999"}, [](const OS_UD&) { return std::optional<std::string>("999999"); });
  view_.kindPanel = SJ(u8"チェック・ニックス");
  // Both halves of the key lead to the caption for no check. The win rate is 7 / 59, rounded to
  // 11.9.
  EXPECT_EQ(Write(kListOutText),
            SJ(u8"◆チェック・ニックス別集計\r\n"
               u8"全出走馬\r\n"
               u8"  集計期間：2024. 2.24 ～ 2024. 6. 1\r\n"
               u8"--------------------------------------------------------------------------\r\n"
               u8"チェック・ニックス                      着別度数             勝率    総数 \r\n"
               u8"--------------------------------------------------------------------------\r\n"
               u8"(チェック無し)    x(チェック無し)        7-  5-  6- 41/ 59   11.9      59 \r\n"
               u8"--------------------------------------------------------------------------\r\n"));
  settings_.ruleLines = true;
  const std::string ruled = Write(kListOutText);
  // The caption column is 38 bytes wide and holds both halves with the "x" between them.
  EXPECT_EQ(ruled.substr(ruled.find("+")),
            SJ(u8"+--------------------------------------+--------------------+------+------+\r\n"
               u8"|チェック・ニックス                    | 着別度数           | 勝率 |  総数|\r\n"
               u8"+--------------------------------------+--------------------+------+------+\r\n"
               u8"|(チェック無し)    x(チェック無し)     |  7-  5-  6- 41/ 59 | 11.9 |    59|\r\n"
               u8"+--------------------------------------+--------------------+------+------+\r\n"));
  settings_.csvTitle = true;
  // The title names the two halves, sire type and dam sire type, and does not repeat the panel's
  // text; the "x" of the caption gives way to the separator.
  EXPECT_EQ(Write(kListOutTab), SJ(u8"父タイプ,母父タイプ\t着別度数\t勝率\t総データ数\r\n"
                                   u8"(チェック無し)\t(チェック無し)\t  7-  5-  6- 41/ 59\t11.9\t59\r\n"));
  settings_.csvTitle = true;
  EXPECT_EQ(Write(kListOutCsv), SJ(u8"父タイプ,母父タイプ,着別度数,勝率,総データ数\r\n"
                                   u8"(チェック無し),(チェック無し),  7-  5-  6- 41/ 59,11.9,59\r\n"));
  // The caption takes three cells here, the middle one for the full-width ×, and the title spans
  // all three.
  EXPECT_EQ(Write(kListOutHtml),
            Html(u8"<TT><H3>全出走馬　　チェック・ニックス別集計</H3>",
                 u8"<TR BGCOLOR=\"silver\"><TH COLSPAN=\"3\">チェック・ニックス</TH><TH> 着別度数</TH><TH> 勝率</TH>"
                 u8"<TH>  総数</TH></TR>\r\n"
                 u8"<TR>\r\n<TD NOWRAP >(チェック無し)</TD><TD>×</TD><TD NOWRAP >(チェック無し)</TD>"
                 u8"<TD NOWRAP  ALIGN=\"center\">  7-  5-  6- 41/ 59</TD><TD NOWRAP  ALIGN=\"right\">11.9</TD>"
                 u8"<TD ALIGN=\"right\">59</TD>\r\n</TR>\r\n"));
}

}  // namespace
}  // namespace zelq
