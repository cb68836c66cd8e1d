// "オッズ・結果読" of the card analysis over hand-made odds records: the
// finishing order with dead heats, abandonments and absences, the payouts
// and body weight, one load per race and day, the sources that read nothing
// and the tally of the rows on show.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_odds.h"
#include "screens/analysis/card_analysis/aden_realtime.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TADen OddsRunner(int horse, const char* race = "01", const char* monthDay = "0601") {
  TADen d;
  d.Place = "05";
  d.Kai = '3';
  d.Nichi = '1';
  d.RaceNo = race;
  d.MonthDay = monthDay;
  d.Umaban = static_cast<std::uint8_t>(horse);
  d.Waku = static_cast<std::uint8_t>((horse + 1) / 2);
  d.Entries = 10;
  return d;
}

// Ten runners: 1st horse 3; a three-way dead heat for 2nd (4, 5, 6); 5th
// horse 7 abandoned ("中止"), 6th horse 8 disqualified ("失格"); horse 9
// scratched; horse 10 not in the list.
TOddsData RaceResult() {
  TOddsData o;
  const int list[] = {3, 4, 5, 6, 7, 8, 1, 2};
  for (int j = 1; j <= 8; ++j)
    o.Chakujun[static_cast<size_t>(j)] = static_cast<uint8_t>(list[j - 1]);
  o.DeadHeat[3] = o.DeadHeat[4] = 1;
  o.ResultText[5] = Utf8ToSjis("中止");
  o.ResultText[6] = Utf8ToSjis("失格");
  o.Excluded[9] = 1;
  o.TanOdds[3] = 25;
  o.TanNinki[3] = 1;
  o.TanPays[0] = {{3, 0, 0}, 250, 1};
  o.FukuPays[0] = {{3, 0, 0}, 120, 1};
  o.FukuPays[1] = {{4, 0, 0}, 300, 4};
  o.UmarenPays[0] = {{3, 4, 0}, 1200, 5};
  o.WakurenPays[0] = {{2, 2, 0}, 800, 3};
  o.SanrentanPays[1] = {{3, 5, 4}, 9000, 20};
  o.BodyWeight[3] = 480;
  o.WeightChange[3] = -4;
  return o;
}

class CardAnalysisOddsTest : public test::VlmTest {};

TEST_F(CardAnalysisOddsTest, TheOrderFollowsDeadHeatsAbandonmentsAndAbsences) {
  const TOddsData o = RaceResult();
  struct Case {
    int horse, order;
  };
  const Case cases[] = {{3, 1},  {4, 2}, {5, 2}, {6, 2},   {7, 98},
                        {8, 97}, {1, 7}, {2, 8}, {9, 100}, {10, 99}};
  for (const Case& c : cases) {
    TADen d = OddsRunner(c.horse);
    ApplyAdenRaceOdds(d, o);
    EXPECT_EQ(d.Order, c.order) << c.horse;
  }
  // An empty list: no result yet.
  TADen d = OddsRunner(3);
  ApplyAdenRaceOdds(d, TOddsData{});
  EXPECT_EQ(d.Order, 0);
}

TEST_F(CardAnalysisOddsTest, PayoutsAreWrittenOnlyWhereTheirEntryHoldsTheHorse) {
  const TOddsData o = RaceResult();
  TADen winner = OddsRunner(3);
  winner.PayWakuren = 77;  // no bracket entry holds its bracket 2: kept
  ApplyAdenRaceOdds(winner, o);
  EXPECT_EQ(winner.WinOdds, 25);
  EXPECT_EQ(winner.WinPop, 1);
  EXPECT_EQ(winner.PayWin, 250);
  EXPECT_EQ(winner.PayPlace, 120);
  EXPECT_EQ(winner.PayUmaren, 1200);
  EXPECT_EQ(winner.PayWakuren, 800);
  EXPECT_EQ(winner.PaySanrentan, 9000);
  EXPECT_EQ(winner.Weight, 480);
  EXPECT_EQ(winner.WeightDiff, -4);
  TADen second = OddsRunner(4);
  second.Weight = 500;
  ApplyAdenRaceOdds(second, o);
  EXPECT_EQ(second.PayWin, 0);
  EXPECT_EQ(second.PayPlace, 300);
  EXPECT_EQ(second.Weight, 500);  // no weight for it in the race: kept
}

TEST_F(CardAnalysisOddsTest, EachRaceAndDayIsLoadedOnceAndOtherSourcesReadNothing) {
  CardAnalysis a;
  a.YearYY = "24";
  // Race 01 of two days met in turn, then an undrawn runner.
  a.Runners = {OddsRunner(3), OddsRunner(4), OddsRunner(3, "01", "0602"), OddsRunner(5, "02")};
  a.Runners[3].Waku = 0;
  a.Rows = {0, 1, 2, 3};
  std::vector<std::string> loads;
  const AdenRaceOddsLoader load = [&loads](const TADen& d, std::string_view key, TOddsData& o) {
    loads.push_back(std::string(key) + d.MonthDay);
    o = RaceResult();
    return true;
  };
  for (const int source : {kAdenSpecialRegs, kAdenVirtualCard, kAdenEntryList}) {
    a.CardSource = source;
    EXPECT_FALSE(ReadAdenOddsAndResults(a, load)) << source;
  }
  EXPECT_TRUE(loads.empty());
  a.CardSource = kAdenDayList;
  // With an extraction shown, the tally is counted again.
  a.Rows = {0, 1};
  ASSERT_TRUE(ReadAdenOddsAndResults(a, load));
  EXPECT_TRUE(a.OddsLoaded);
  EXPECT_EQ(loads, (std::vector<std::string>{"0524310106"
                                             "01",
                                             "0524310106"
                                             "02"}));
  EXPECT_EQ(a.Runners[2].Order, 1);
  EXPECT_EQ(a.Runners[3].Order, 0);  // undrawn: never read
  EXPECT_EQ(a.SelCount, 2);
  EXPECT_EQ(a.ResultCounts[1], 1);
  EXPECT_EQ(a.ResultCounts[2], 1);
  EXPECT_EQ(a.SelPayWin, 250);
  // Nothing found: OddsLoaded stays clear.
  ASSERT_TRUE(
      ReadAdenOddsAndResults(a, [](const TADen&, std::string_view, TOddsData&) { return false; }));
  EXPECT_FALSE(a.OddsLoaded);
}

TEST_F(CardAnalysisOddsTest, TheDaysFetchesSayWhyTheyFoundNothing) {
  CardAnalysis a;
  a.YearYY = "24";
  a.Runners = {OddsRunner(1)};
  struct Case {
    int tag, answer;
    const char* message;  // UTF-8, empty after success
  };
  const Case cases[] = {
      {1, 0, ""},
      {1, -1, "取得可能な成績データが見つかりませんでした"},
      {1, -9, "成績データのダウンロードを中断しました"},
      {1, -3, "サーバーに接続できないか、指定されたデータが見つかりませんでした"},
      {8, -1, "取得可能なマイニング予想データが見つかりませんでした"},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, std::string>> asked;
    const AdenRealtimeOutcome out = AdenFetchByDay(a, c.tag, [&](int kind, std::string_view id) {
      asked.emplace_back(kind, std::string(id));
      return c.answer;
    });
    EXPECT_EQ(out.message, Utf8ToSjis(c.message)) << c.tag << " " << c.answer;
    EXPECT_EQ(out.fetched, c.answer >= 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, c.tag);
    EXPECT_EQ(asked[0].second, "2024060105030101");
  }
  // A mining fetch that succeeds fetches the match-type mining after it.
  std::vector<int> kinds;
  const AdenRealtimeOutcome mining = AdenFetchByDay(a, 8, [&](int kind, std::string_view) {
    kinds.push_back(kind);
    return kind == 8 ? 3 : -1;
  });
  EXPECT_EQ(kinds, (std::vector<int>{8, 9}));
  EXPECT_EQ(mining.message,
            Utf8ToSjis("取得可能なマイニング予想・対戦型マイニングデータが見つかりませんでした"));
}

TEST_F(CardAnalysisOddsTest, TheOddsDownloadGoesRaceByRaceUntilItIsStopped) {
  CardAnalysis a;
  a.YearYY = "24";
  a.Runners = {OddsRunner(1, "02"), OddsRunner(2, "01"), OddsRunner(3, "02"), OddsRunner(4, "03")};
  std::vector<std::string> asked;
  const AdenRealtimeFetch fetch = [&asked](int kind, std::string_view id) {
    EXPECT_EQ(kind, 11);
    asked.emplace_back(id);
    return 0;
  };
  // One fetch per race, in race id order.
  AdenOddsDownload d = AdenDownloadOdds(a, 11, fetch, {});
  EXPECT_EQ(d.races, 3);
  EXPECT_EQ(d.fetched, 3);
  EXPECT_EQ(asked,
            (std::vector<std::string>{"2024060105030101", "2024060105030102", "2024060105030103"}));
  // 中断 before the second race: one fetched.
  asked.clear();
  d = AdenDownloadOdds(a, 11, fetch, [](int n, int) { return n == 2; });
  EXPECT_EQ(d.fetched, 1);
  EXPECT_EQ(asked.size(), 1u);
  // A result below -2 ends the loop with its message.
  int calls = 0;
  d = AdenDownloadOdds(a, 20, [&calls](int, std::string_view) { return ++calls == 2 ? -3 : 0; },
                       {});
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(d.fetched, 1);
  EXPECT_EQ(d.message, Utf8ToSjis("データの取得ができないため、処理を中止しました"));
  // No drawn runner: nothing is fetched.
  for (TADen& r : a.Runners) r.Waku = 0;
  calls = 0;
  d = AdenDownloadOdds(a, 11, [&calls](int, std::string_view) { return ++calls; }, {});
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(d.races, 0);
}

}  // namespace
}  // namespace zelq
