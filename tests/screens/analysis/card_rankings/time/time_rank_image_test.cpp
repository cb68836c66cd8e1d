// The time ranking's screen image over a three-row ranking: "基本" as CSV
// with and without its item-name line, a few columns as an HTML page whose
// names, comments and header labels stay text, the items of several
// fields, and the km/h switch. The lines are written by hand from the
// items' cell and field rules.
#include "screens/analysis/card_rankings/time/time_rank_image.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "time_rank_fixture.h"

namespace zelq::test {
namespace {

// Comments by run date, and the external index of slot 0.
class ImageSource : public CountingTimeRankSource {
 public:
  std::string CommentText(int item, const O_UD&, const OS_UD& run) override {
    const auto it = comments.find(run.OSYear.str() + run.OSMonth.str() + run.OSDay.str());
    return item == 34 && it != comments.end() ? it->second : std::string();
  }
  void ExtIndex(const O_UD&, const OS_UD& run, int slot, int32_t* value, int* rank) override {
    *value = slot == 0 && run.OSNyusen == 1 ? 1234 : -999999;
    *rank = slot == 0 && run.OSNyusen == 1 ? 1 : 0;
  }
  std::string ExtIndexTitle(int slot) override { return slot == 1 ? SJ(u8"独自") : std::string(); }
  std::map<std::string, std::string> comments;
};

class TimeRankImageTest : public TimeRankTest {
 protected:
  // The outputs' three runs (MakeThreeRunRunners).
  void Load(const std::string& firstName = "ABC") {
    runners_ = MakeThreeRunRunners(firstName);
    rank_ = std::make_unique<TimeRank>(runners_, 2, DateNumYymmdd(kRaceDate));
    rank_->cond.rangeChoice = 2;
    rank_->cond.period = 6;
    rank_->LoadRows(src_);
    today_ = {kCardNormal, "05243111", "24"};
  }
  // "基本" with mark set 1 alone in use, race marks 2 and 3 off and no
  // results today.
  void BasicTab() {
    TimeRankColumnInputs in;
    in.tab = 0;
    in.noRaceMarks23 = true;
    for (int set = 2; set <= 8; ++set) in.setInUse[set] = false;
    TakeTodayPresence(in, runners_, 2);
    rank_->columns = BuildColumns(in);
  }
  std::string Image(int tag, bool kmh = false) {
    TimeRankDrawState s;
    s.kmh = kmh;
    return SjisToUtf8(TimeRankScreenImage(*rank_, src_, today_, s, page_, tag));
  }
  std::vector<O_UD> runners_;
  std::unique_ptr<TimeRank> rank_;
  ImageSource src_;
  TimeRankToday today_;
  TimeRankImagePage page_;
};

TEST_F(TimeRankImageTest, TheBasicTabAsCsvWithAndWithoutItsNameLine) {
  Load();
  BasicTab();
  ASSERT_EQ(rank_->rows(), (std::vector<int>{1000, 2000, 1001}));
  const std::string names =
      "順位,タイム,着差,補正タイム,今回馬番,印,馬名S,Ｃ,オッズ,人,芝ダ,距離,性別,年齢,年月日,"
      "今回までの間隔,回次,場所,日次,レース名,レース印１,頭数,当人気,当着順,騎手S,当斤量,当馬印,"
      "馬場状態,通過1,通過2,通過3,通過4,Ave-3F, 上り3F,速度,PCI\r\n";
  // Every column ends with a comma, so does the line.
  const std::string body =
      "1,1.36.0,-0.0,100,1,,ABC,,5.5,2,芝,1600,牡,4,20240301,13,1,東京,2,テスト特別,,16,1,1,"
      "騎手Ａ, 56 ,,良,1,2,3,4,36.60,35.0,16.67,51.2,\r\n"
      // No last 3F: Ave-3F and 上3F empty; no margin "----"; no odds today.
      "2,1.37.0,----,95,2,,XYZ(JPN),,,,芝,1600,牝,3,20240401,9,1,東京,2,,,0,12,5,,54.5,,良,"
      ",,,,,,16.49,,\r\n"
      "3,1.12.0, 0.0,90,1,,ABC,,5.5,2,芝,1200,牡,4,20240105,21,1,東京,2,,,0,3,2,, 未 ,,重,"
      ",,,,36.00,36.0,16.67,,\r\n";
  EXPECT_EQ(Image(kTimeRankImageCsv), body);
  EXPECT_EQ(Image(kTimeRankImageCsvNamed), names + body);
  // The name line holds as many fields as a row.
  const size_t eol = names.find("\r\n");
  const std::string line1 = body.substr(0, body.find("\r\n"));
  EXPECT_EQ(std::count(names.begin(), names.begin() + eol, ',') + 1,
            std::count(line1.begin(), line1.end(), ','));
}

TEST_F(TimeRankImageTest, TheHtmlPageKeepsNamesCommentsAndLabelsAsText) {
  Load("A<B");
  src_.comments["240301"] = "<b>&";
  rank_->columns = {0, 1, 6, 34, 2};
  page_.caption = SJ(u8"タイムランク R&B");
  page_.header.date = "2024/06/01";
  page_.header.meeting = SJ(u8"3回東京1日");
  page_.header.raceNo = "11R";
  page_.header.title = SJ(u8" R&B特別 ");
  page_.header.classText = SJ(u8"3歳以上");
  page_.header.distance = SJ(u8"芝1600m");
  const std::string expected =
      SjisToUtf8(HtmlHeader(page_.caption)) + "\r\n" +
      "<TT><H4>[2024/06/01]　3回東京1日<BR>11R　R&amp;B特別  3歳以上 芝1600m</H4>\r\n" + "<H3>" +
      SjisToUtf8(rank_->RankingTitle()) + "　" + SjisToUtf8(rank_->ConditionText()) + "</H3>\r\n" +
      SjisToUtf8(HtmlTableTag()) + "\r\n" +
      "<TR BGCOLOR=\"silver\"><TH>順位</TH><TH>タイム</TH><TH>馬名S</TH><TH>予想コメント</TH>"
      "<TH>着差</TH></TR>\r\n"
      "<TR><TD ALIGN=\"center\" BGCOLOR=\"blue\"><FONT COLOR=\"white\">1</FONT></TD>"
      "<TD>1.36.0</TD><TD NOWRAP >A&lt;B</TD><TD>&lt;b&gt;&amp;</TD>"
      "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"yellow\">-0.0</TD></TR>\r\n"
      "<TR><TD ALIGN=\"center\" BGCOLOR=\"blue\"><FONT COLOR=\"white\">2</FONT></TD>"
      "<TD>1.37.0</TD><TD NOWRAP >XYZ(JPN)</TD><TD>　</TD>"
      "<TD NOWRAP  ALIGN=\"right\">----</TD></TR>\r\n"
      "<TR><TD ALIGN=\"center\" BGCOLOR=\"blue\"><FONT COLOR=\"white\">3</FONT></TD>"
      "<TD>1.12.0</TD><TD NOWRAP >A&lt;B</TD><TD>　</TD>"
      "<TD NOWRAP  ALIGN=\"right\"> 0.0</TD></TR>\r\n"
      "</TABLE>\r\n</TT>" +
      SjisToUtf8(HtmlFooter()) + "\r\n";
  EXPECT_EQ(Image(kTimeRankImageHtml), expected);
  // The CSV quotes a comment that holds a comma or a quote.
  src_.comments["240301"] = "a,\"b\"";
  rank_->columns = {34};
  EXPECT_EQ(Image(kTimeRankImageCsv), "\"a,\"\"b\"\"\",\r\n,\r\n,\r\n");
}

TEST_F(TimeRankImageTest, ItemsOfSeveralFieldsAndTheExternalIndexes) {
  Load();
  struct Case {
    int item;
    const char* name;   // the item-name line
    const char* first;  // the first row's fields (the winner's mile)
  };
  const Case cases[] = {
      {11, "芝ダ,距離", "芝,1600,"},
      {12, "性別,年齢", "牡,4,"},
      {15, "回次,場所,日次", "1,東京,2,"},
      {24, "通過1,通過2,通過3,通過4", "1,2,3,4,"},
      // Without a title the header title names the pair.
      {72, "外部指数A,順位", "1234,1,"},
      {73, "独自,順位", ",,"},
      {79, "コースグループ数,コースグループ名1", ",,"},
  };
  for (const Case& c : cases) {
    rank_->columns = {c.item};
    EXPECT_EQ(SjisToUtf8(TimeRankImageNameLine(*rank_, src_)), c.name) << c.item;
    const std::string csv = Image(kTimeRankImageCsv);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), c.first) << c.item;
  }
  // The HTML titles: the index's title + "(順)", else the header title.
  rank_->columns = {72, 73};
  const std::string html = Image(kTimeRankImageHtml);
  EXPECT_NE(html.find("<TH>外部指数A</TH><TH>独自(順)</TH>"), std::string::npos);
}

TEST_F(TimeRankImageTest, SpeedFollowsTheKmhSwitch) {
  Load();
  rank_->columns = {27};
  // 1600 m in 96.0 s: 16.67 m/s or 60.00 km/h.
  EXPECT_EQ(Image(kTimeRankImageCsv).substr(0, 7), "16.67,\r");
  EXPECT_EQ(Image(kTimeRankImageCsv, true).substr(0, 7), "60.00,\r");
  EXPECT_NE(Image(kTimeRankImageHtml, true).find("60.00</TD>"), std::string::npos);
}

TEST_F(TimeRankImageTest, NoRowsWriteTheNameLineAndTheEmptyTable) {
  std::vector<O_UD> none;
  TimeRank empty(none, 0, DateNumYymmdd(kRaceDate));
  empty.columns = {0, 1};
  ImageSource src;
  const TimeRankToday today;
  const TimeRankDrawState s;
  const TimeRankImagePage page;
  EXPECT_EQ(TimeRankScreenImage(empty, src, today, s, page, kTimeRankImageCsv), "");
  EXPECT_EQ(SjisToUtf8(TimeRankScreenImage(empty, src, today, s, page, kTimeRankImageCsvNamed)),
            "順位,タイム\r\n");
}

}  // namespace
}  // namespace zelq::test
