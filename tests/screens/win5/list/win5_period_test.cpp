// The WIN5 data list's period tools without widgets: the statistics text of
// a fixture period (a plain day, a day with a dead heat in leg 2, a
// carry-over day without winner and a day not yet settled), the passes over
// a selection, the rebuild's clock checks and the time-series download loop
// over scripted fetch results.
#include "screens/win5/list/win5_period.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "intake/realtime_fetch.h"
#include "screens/win5/list/win5_stats.h"
#include "support/sjis_text.h"

namespace zelq {
namespace win5_period_test {
namespace {

using test::S;

// Checks the WIN5 period tools against hand-built days, with no widgets involved. StatsDay and
// StatsRows make four days that feed Win5StatisticsText, whose output is compared with one full
// expected text and then with parts of it for a selection and for a period without settled days.
// The download tests turn DownloadRows into race ids with Win5LegRaceIds and pass them to
// RunWin5Download, where scripted hooks stand in for the fetches, the wait window and the stop
// question. Winner arrays hold two slots a leg, 2 x leg and 2 x leg + 1, the second being used
// only in a dead heat.
TDLW5Data StatsDay(const char* date, int total, int tousu, std::array<uint8_t, 10> pop,
                   std::array<int32_t, 10> odds) {
  TDLW5Data r;
  r.Date = date;
  r.TotalVotes = total;
  r.Tousu.fill(static_cast<uint8_t>(tousu));
  r.WinNinki = pop;
  r.WinOdds = odds;
  return r;
}

// Newest first, as the list holds them.
std::vector<TDLW5Data> StatsRows() {
  std::vector<TDLW5Data> rows;
  // Field size 10 in all five legs makes 10 x 10 x 10 x 10 x 10 = 100,000 combinations; the days
  // with 12 and 16 runners add 248,832 and 1,048,576, which gives the 1,397,408 of the expected
  // text.
  TDLW5Data a = StatsDay("20240526", 8000000, 10, {1, 0, 5, 0, 2, 0, 7, 0, 3, 0},
                         {10, 0, 50, 0, 20, 0, 70, 0, 30, 0});
  a.Payout[0] = 1234560;
  a.HitVotes[0] = 50;
  rows.push_back(a);
  TDLW5Data b = StatsDay("20240519", 5000000, 12, {1, 0, 2, 12, 1, 0, 1, 0, 11, 0},
                         {15, 0, 40, 900, 25, 0, 12, 0, 800, 0});
  // Leg 2 has two winners here, popularity 2 at 4.0 and popularity 12 at 90.0. Both enter the
  // tables, so leg 2 has four entries over the three settled days and each of its shares is a
  // multiple of 25%.
  b.DeadHeat[1] = 1;
  b.ComboCount = 2;
  // Two winning combinations: their payouts add up to 400,000 in the total but enter the average
  // as one day's mean of 200,000, and their hits as a mean of 15.
  b.Payout = {100000, 300000, 0, 0};
  b.HitVotes = {20, 10, 0, 0};
  rows.push_back(b);
  // Carried over; leg 5's winner has no popularity.
  TDLW5Data c = StatsDay("20240512", 6000000, 16, {4, 0, 1, 0, 18, 0, 6, 0, 0, 0},
                         {80, 0, 19, 0, 2000, 0, 150, 0, 0, 0});
  // The carry-over is what marks this day as settled although nothing was paid, so it counts among
  // the three settled days but not among the two with a payout.
  c.CarryOverOut = 50000000;
  rows.push_back(c);
  // Not settled: only its dead heat counts.
  TDLW5Data d = StatsDay("20240505", 100, 10, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0},
                         {10, 0, 10, 0, 10, 0, 10, 0, 10, 0});
  // This day has neither a payout nor a carry-over. Its votes, popularities and dates must stay
  // out of the text, while its dead heat raises the heading's race count to 2.
  d.DeadHeat[0] = 1;
  rows.push_back(d);
  return rows;
}

// Worked by hand from StatsRows. Mean hits are (50 + 15 + 0) / 3 = 21.7, shown as 22, and the mean
// payout is (1,234,560 + 200,000) / 2 = 717,280, over paid days only. The popularity shares divide
// by 15 winners: 5 + 6 + 4, since the carry-over day's fifth leg has no popularity. Their
// popularities sum to 75, hence the mean of 5.0. The lower table counts days by how many winners
// fit a band; the odds bands exclude their upper limit, so 5.0 is not below 5.0.
const char* const kStatsFixture =
    "◆WIN5データ(確定分対象) [2024年 5月12日～2024年 5月26日] (確定 3 件 / 配当あり 2 件 / "
    "同着レース数 2 レース)\r\n"
    "\r\n"
    "票数合計　          19,000,000票　 (約    1900万票)\r\n"
    "組数合計　           1,397,408点　 (約     140万点)\r\n"
    "的中票数　                  80票　 (約        80票)\r\n"
    "配当合計　           1,634,560円　 (約     163万円)\r\n"
    "\r\n"
    "平均票数　        約 6,333,333票　 (約     633万票)\r\n"
    "平均組数　          約 465,803点　 (約   46万6千点)\r\n"
    "平均的中　               約 22票\r\n"
    "平均配当　          約 717,280円　 (約   71万7千円 / 2 件)\r\n"
    "\r\n"
    "単人気回数 --全レース-- 　　--１レース目--  --２レース目--  --３レース目--  --４レース目--  "
    "--５レース目--\r\n"
    "----------------------------------------------------------------------------------------------"
    "-------------\r\n"
    "１番人気    5 回( 33.3%)　    2 回( 66.7%)    1 回( 25.0%)    1 回( 33.3%)    1 回( 33.3%)    "
    "0 回(  0.0%)\r\n"
    "２番人気    2 回( 13.3%)　    0 回(  0.0%)    1 回( 25.0%)    1 回( 33.3%)    0 回(  0.0%)    "
    "0 回(  0.0%)\r\n"
    "３番人気    1 回(  6.7%)　    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    "
    "1 回( 50.0%)\r\n"
    "４番人気    1 回(  6.7%)　    1 回( 33.3%)    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    "
    "0 回(  0.0%)\r\n"
    "５番人気    1 回(  6.7%)　    0 回(  0.0%)    1 回( 25.0%)    0 回(  0.0%)    0 回(  0.0%)    "
    "0 回(  0.0%)\r\n"
    "６番人気    1 回(  6.7%)　    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    1 回( 33.3%)    "
    "0 回(  0.0%)\r\n"
    "７番人気    1 回(  6.7%)　    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    1 回( 33.3%)    "
    "0 回(  0.0%)\r\n"
    "８番人気    0 回(  0.0%)　    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    "
    "0 回(  0.0%)\r\n"
    "９番人気    0 回(  0.0%)　    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    "
    "0 回(  0.0%)\r\n"
    "10番人気    0 回(  0.0%)　    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    0 回(  0.0%)    "
    "0 回(  0.0%)\r\n"
    "11人気～    3 回( 20.0%)　    0 回(  0.0%)    1 回( 25.0%)    1 回( 33.3%)    0 回(  0.0%)    "
    "1 回( 50.0%)\r\n"
    "\r\n"
    "----------------------------------------------------------------------------------------------"
    "-------------\r\n"
    "平均人気   5.0人気           2.0人気         5.0人気         7.0人気         4.7人気         "
    "7.0人気        \r\n"
    "----------------------------------------------------------------------------------------------"
    "-------------\r\n"
    "\r\n"
    " (５頭中)   :  ５頭(発生率)    ４頭以上(率)    ３頭以上(率)    ２頭以上(率)    １頭以上(率)   "
    " ０頭(発生率)\r\n"
    "----------------------------------------------------------------------------------------------"
    "-------------\r\n"
    "１番人気    :   0回(  0.0%)     0回(  0.0%)     1回( 33.3%)     1回( 33.3%)     3回(100.0%)   "
    "  0回(  0.0%)  \r\n"
    "1～2番人気  :   0回(  0.0%)     1回( 33.3%)     1回( 33.3%)     2回( 66.7%)     3回(100.0%)   "
    "  0回(  0.0%)  \r\n"
    "1～3番人気  :   0回(  0.0%)     1回( 33.3%)     2回( 66.7%)     2回( 66.7%)     3回(100.0%)   "
    "  0回(  0.0%)  \r\n"
    "1～4番人気  :   0回(  0.0%)     1回( 33.3%)     2回( 66.7%)     3回(100.0%)     3回(100.0%)   "
    "  0回(  0.0%)  \r\n"
    "----------------------------------------------------------------------------------------------"
    "-------------\r\n"
    " 5番人気～  :   0回(  0.0%)     0回(  0.0%)     0回(  0.0%)     3回(100.0%)     3回(100.0%)   "
    "  0回(  0.0%)  \r\n"
    "11番人気～  :   0回(  0.0%)     0回(  0.0%)     0回(  0.0%)     1回( 33.3%)     2回( 66.7%)   "
    "  1回( 33.3%)  \r\n"
    "----------------------------------------------------------------------------------------------"
    "-------------\r\n"
    " 5.0倍未満  :   0回(  0.0%)     1回( 33.3%)     2回( 66.7%)     2回( 66.7%)     3回(100.0%)   "
    "  0回(  0.0%)  \r\n"
    "10.0倍未満  :   1回( 33.3%)     2回( 66.7%)     2回( 66.7%)     3回(100.0%)     3回(100.0%)   "
    "  0回(  0.0%)  \r\n"
    "20.0倍以上  :   0回(  0.0%)     0回(  0.0%)     0回(  0.0%)     1回( 33.3%)     2回( 66.7%)   "
    "  1回( 33.3%)  \r\n"
    "----------------------------------------------------------------------------------------------"
    "-------------\r\n"
    "\r\n"
    "\r\n";

// Compares the whole text byte for byte in Shift JIS, so a change of a single padding blank or
// line break fails here.
TEST(Win5StatisticsTest, TheFixturePeriodsText) {
  EXPECT_EQ(Win5StatisticsText(StatsRows(), false, 0, 0), S(kStatsFixture));
}

// With the selection flag set, the text for all days comes first and unchanged, and a second block
// for the selected rows follows it.
TEST(Win5StatisticsTest, ASelectionAddsItsOwnPass) {
  const std::vector<TDLW5Data> rows = StatsRows();
  const std::string one = Win5StatisticsText(rows, false, 0, 0);
  // The search starts at 1 to skip the heading at the very start; finding no other mark proves
  // that no selection block was added.
  EXPECT_EQ(one.find(S("◆"), 1), std::string::npos);
  // Rows 2-3 of the grid (list 1-2) selected from the bottom up.
  const std::string two = Win5StatisticsText(rows, true, 2, 1);
  // An ASSERT, because the substr below takes everything after the first block and would cut at a
  // wrong place if the prefix differed.
  ASSERT_EQ(two.substr(0, one.size()), one);
  const std::string pass = two.substr(one.size());
  EXPECT_EQ(pass.rfind(S("◆範囲選択分・WIN5データ(確定分対象) [2024年 5月12日～2024年 5月19日] "
                         "(確定 2 件 / 配当あり 1 件 / 同着レース数 1 レース)"),
                       0),
            0u);
  // The dead-heat day alone is paid: its two payouts sum, their mean
  // averages; its mean hit count 15 over two settled days is 7.5, rounded to 8.
  EXPECT_NE(pass.find(S("配当合計　"
                        "             400,000円")),
            std::string::npos);
  // The mean is taken over paid days, not settled ones: (100,000 + 300,000) / 2 = 200,000 for the
  // one paid day, while the carry-over day does not lower it.
  EXPECT_NE(pass.find(S("平均配当　          約 200,000円")), std::string::npos);
  EXPECT_NE(pass.find(S("平均的中　"
                        "                約 8票")),
            std::string::npos);
}

// Erasing the first three rows leaves only the unsettled day. The heading then has an empty date
// range, and the text must end after the totals, because averages and shares would divide by zero
// days.
TEST(Win5StatisticsTest, NoSettledDayGivesTheTotalsOnly) {
  std::vector<TDLW5Data> rows = StatsRows();
  rows.erase(rows.begin(), rows.begin() + 3);
  const std::string s = Win5StatisticsText(rows, false, 0, 0);
  EXPECT_EQ(
      s.rfind(S("◆WIN5データ(確定分対象) [～] (確定 0 件 / 配当あり 0 件 / 同着レース数 1 レース)"),
              0),
      0u);
  EXPECT_EQ(s.find(S("平均")), std::string::npos);
  EXPECT_TRUE(s.ends_with(S("配当合計　                   0円　 (約         0円)\r\n\r\n")));
}

// Each pair of neighbouring clock strings pins a limit: 110423 is still refused with a message and
// 110424 gives the empty string, which means go ahead. In the same way the mode changes from 6 to
// 5 between 120423 and 120424.
TEST(Win5RebuildTest, TheClockDecidesWhetherAndHow) {
  EXPECT_NE(Win5RebuildClockRefusal("110423").find(S("ZELQを再起動して下さい")), std::string::npos);
  EXPECT_EQ(Win5RebuildClockRefusal("110424"), "");
  EXPECT_EQ(Win5RebuildMode("120423"), 6);
  EXPECT_EQ(Win5RebuildMode("120424"), 5);
}

// 100 days of five legs each, 20240101 onward.
std::vector<TDLW5Data> DownloadRows() {
  // The index is turned into a date by month starts at 0, 31, 60 and 91, as 2024 is a leap year: d
  // = 59 gives 59 - 31 + 1 = 29 February, and the last one, d = 99, gives 9 April. The rows run
  // oldest first, the reverse of the list's own order.
  std::vector<TDLW5Data> rows(100);
  for (int d = 0; d < 100; ++d) {
    rows[d].Date = "2024" +
                   std::string(d < 31   ? "01"
                               : d < 60 ? "02"
                               : d < 91 ? "03"
                                        : "04") +
                   (((d < 31   ? d
                      : d < 60 ? d - 31
                      : d < 91 ? d - 60
                               : d - 91) +
                     1) < 10
                        ? "0"
                        : "") +
                   std::to_string((d < 31   ? d
                                   : d < 60 ? d - 31
                                   : d < 91 ? d - 60
                                            : d - 91) +
                                  1);
    for (int leg = 0; leg < 5; ++leg) rows[d].LegRace[leg] = "050210" + std::to_string(10 + leg);
  }
  return rows;
}

// Stands in for the download's surroundings and records what the loop did. Set result before Run,
// since calling an empty std::function throws.
struct DownloadScript {
  std::vector<std::string> asked;
  std::vector<std::string> questions;
  std::function<int(int)> result;  // by the fetch's number
  std::vector<bool> answers;       // the stop question's answers in turn
  Win5DownloadResult Run(const std::vector<std::string>& ids) {
    Win5DownloadHooks h;
    h.poll = [](const std::string&) { return false; };
    h.fetch = [this](const std::string& id) {
      // Recorded before the result is asked for, so fetch numbers start at 1.
      asked.push_back(id);
      return result(static_cast<int>(asked.size()));
    };
    h.askStop = [this](const std::string& q) {
      questions.push_back(q);
      // Once the scripted answers run out the reply is false, which lets the loop carry on.
      return questions.size() <= answers.size() && answers[questions.size() - 1];
    };
    return RunWin5Download(ids, h);
  }
};

// An id is the date followed by the leg's race. The repeated January day stands last in the rows,
// yet the first id is from April, so the ids are ordered by date and not by simply reversing the
// list.
TEST(Win5DownloadTest, AHundredDaysAskEachLegRaceOnceNewestFirst) {
  std::vector<TDLW5Data> rows = DownloadRows();
  rows.push_back(rows.front());  // a day listed twice asks its races once
  // A malformed race is left out without disturbing the others; its proper twin in the first row
  // still gives the id expected at the back.
  rows.back().LegRace[0] = "bad";
  const std::vector<std::string> ids = Win5LegRaceIds(rows);
  ASSERT_EQ(ids.size(), 500u);
  DownloadScript s;
  // A result of 0 counts as a downloaded race, just as the positive results do in the next test.
  s.result = [](int) { return 0; };
  const Win5DownloadResult r = s.Run(ids);
  ASSERT_EQ(s.asked.size(), 500u);
  EXPECT_EQ(s.asked.front(), "2024040905021014");
  EXPECT_EQ(s.asked.back(), "2024010105021010");
  EXPECT_EQ(r.downloaded, 500);
  EXPECT_EQ(Win5DownloadEndTexts(r),
            std::vector<std::string>{
                S("取得済みのレースも含め、500 レース分のデータをダウンロードしました")});
}

TEST(Win5DownloadTest, ARunWithoutDataAsksToStopNamingItsFirstDate) {
  const std::vector<std::string> ids = Win5LegRaceIds(DownloadRows());
  // Two races with data, then none: the first race without data is the
  // third newest (2024-04-09, race 12).
  DownloadScript s;
  s.result = [](int n) { return n <= 2 ? 5 : kRealtimeNoData; };
  s.answers = {false, true};
  const Win5DownloadResult r = s.Run(ids);
  ASSERT_EQ(s.questions.size(), 2u);
  const std::string q = S(
      "2024年 4月 9日より以前では時系列オッズデータが存在しない可能性が高いですが、中止しますか？");
  EXPECT_EQ(s.questions[0], q);
  // By now the loop has reached 24 March, yet the question still names 9 April: answering No
  // restarts the count but keeps the date where the run without data began.
  EXPECT_EQ(s.questions[1], q);
  // The 41st failure asks, No starts the run at 1, 40 more ask again.
  EXPECT_EQ(s.asked.size(), 2u + 41u + 40u);
  // Counts races, not the value 5 that each successful fetch returned.
  EXPECT_EQ(r.downloaded, 2);
}

// A failure and a stop both end the loop at the fetch that reports them, but only the failure gets
// an explanation before the closing count.
TEST(Win5DownloadTest, EndsAndSaysWhy) {
  const std::vector<std::string> ids = Win5LegRaceIds(DownloadRows());
  struct Case {
    int failAt, code;
    size_t asked;
    std::vector<std::string> said;
  } cases[] = {
      {1,
       kRealtimeFailed,
       1,
       {S("時系列オッズデータの取得ができないため、処理を中止しました"),
        S("データが未提供、またはエラー等のため\r\n１レースもダウンロードできませんでした")}},
      {3,
       kRealtimeStopped,
       3,
       {S("取得済みのレースも含め、2 レース分のデータをダウンロードしました")}},
  };
  for (const Case& c : cases) {
    DownloadScript s;
    // Every fetch from failAt on returns the code, and the number of fetches asked for shows that
    // the loop did not try again.
    s.result = [&](int n) { return n >= c.failAt ? c.code : 0; };
    const Win5DownloadResult r = s.Run(ids);
    EXPECT_EQ(s.asked.size(), c.asked) << c.code;
    EXPECT_EQ(Win5DownloadEndTexts(r), c.said) << c.code;
  }
  // The wait window's stop ends the loop before the next fetch.
  Win5DownloadHooks h;
  int polls = 0, fetched = 0;
  h.poll = [&](const std::string& text) {
    if (polls == 0) EXPECT_EQ(text, S("ダウンロード中 2024年 4月 9日     0Ｒ/500Ｒ  "));
    // The first three polls let the loop go on and the fourth stops it, so with one poll before
    // each fetch exactly three races are downloaded.
    return ++polls > 3;
  };
  h.fetch = [&](const std::string&) { return ++fetched; };
  EXPECT_EQ(RunWin5Download(ids, h).downloaded, 3);
}

}  // namespace
}  // namespace win5_period_test
}  // namespace zelq
