// The meeting results menu over stored race, runner and payout records: the
// races that get a row, the starting row, dead heats, the day's averages
// and favourites, races on two dates, and the meeting days it moves to.
#include "screens/lists/results_menu/meeting_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../results/race/results_fixture.h"
#include "../../results/race/results_votes_fixture.h"
#include "screens/results/race/results_settings.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/calendar_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

class MeetingResultsTest : public test::VlmTest {
 protected:
  // A race of `runners` runners as the results fixture builds it (horse n
  // finishes n-th with popularity n; win ¥350, places ¥150 and ¥210),
  // changed by `race` and `hr` before it is stored.
  static void StoreRace(const std::string& raceId, char kind, int runners,
                        const std::function<void(JvRecordBuilder&)>& race = {},
                        const std::function<void(JvRecordBuilder&)>& hr = {},
                        const std::function<void(int, JvRecordBuilder&)>& se = {}) {
    TVLM& v = Vlm();
    std::filesystem::create_directories(SjisToPath(v.VelmorDir));
    JvRecordBuilder ra = test::ResultRa(raceId, kind, runners);
    if (race) race(ra);
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1) << raceId;
    for (int h = 1; h <= runners; ++h) {
      JvRecordBuilder b = test::ResultSe(raceId, kind, h);
      if (se) se(h, b);
      ASSERT_TRUE(v.EntJvSE(test::Body(b))) << raceId;
    }
    JvRecordBuilder pay = test::ResultHr(raceId, '2');
    if (hr) hr(pay);
    ASSERT_TRUE(v.EntJvHR(test::Body(pay), false)) << raceId;
  }
  static std::string Id(const char* day, int race) { return std::string(day) + (race < 10 ? "0" : "") + std::to_string(race); }
};

TEST_F(MeetingResultsTest, FinalRacesWithPayoutsGetARowAndTheCursorStartsOnTheMainRace) {
  struct Case {
    const char* what;
    int races;
    std::vector<int> postTimes;  // of the last races, the others start at 10:00
    int startRow;
  };
  const Case cases[] = {
      {"12 races, the 12th after 15:55", 12, {1545, 1610}, 11},
      {"12 races, all before 15:55", 12, {1520, 1550}, 12},
      {"two races", 2, {}, 1},
      {"one race", 1, {}, 1},
  };
  int day = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++day;  // a meeting day of its own
    const std::string head = "202406010503" + std::string("0") + std::to_string(day);
    for (int r = 1; r <= c.races; ++r) {
      const size_t fromEnd = static_cast<size_t>(c.races - r);
      const int time = fromEnd < c.postTimes.size() ? c.postTimes[c.postTimes.size() - 1 - fromEnd] : 1000;
      StoreRace(Id(head.c_str(), r), '7', 5, [time](JvRecordBuilder& b) { b.Set("HassoTime", time); });
    }
    MeetingResults m;
    m.KaisaiKey = "05243" + std::to_string(day);
    ASSERT_TRUE(m.BuildResultMenu());
    EXPECT_EQ(m.RaceCount, c.races);
    EXPECT_EQ(m.StartRow(), c.startRow);
  }
}

TEST_F(MeetingResultsTest, RacesWithoutFinalResultsOrPayoutsAreLeftOut) {
  StoreRace(Id("20240601050301", 1), '7', 5);
  StoreRace(Id("20240601050301", 2), '2', 5);  // entries only
  StoreRace(Id("20240601050301", 3), '6', 5);
  // Race 4 has no payout record.
  JvRecordBuilder ra = test::ResultRa(Id("20240601050301", 4), '7', 5);
  ASSERT_EQ(Vlm().EntJvRA(test::Body(ra)), 1);
  // Race 5's payout record names no winner: a row with empty cells.
  StoreRace(Id("20240601050301", 5), '7', 5, {}, [](JvRecordBuilder& b) { b.SetAt("PayTansyoKumi", 0, 0); });
  MeetingResults m;
  m.KaisaiKey = "052431";
  ASSERT_TRUE(m.BuildResultMenu());
  ASSERT_EQ(m.RaceCount, 3);
  EXPECT_EQ(m.Row(1)->raceKey, "05243101");
  EXPECT_EQ(m.Row(2)->raceKey, "05243103");
  EXPECT_EQ(m.Row(3)->raceKey, "05243105");
  EXPECT_FALSE(m.Row(3)->read);
  EXPECT_EQ(m.Cell(kMseiTabWinner, 3, 7).text, "");  // the winner's name
  EXPECT_EQ(m.Cell(kMseiTabWinner, 3, 0).text, " 5");
  EXPECT_EQ(m.caption, SJ(u8"成績メニュー 2024年 6月 1日(土) ３回東京１日目"));
  EXPECT_EQ(m.lbKaisai, SJ(u8"３回東京１日目"));
  // Nothing stored: nothing read.
  MeetingResults none;
  none.KaisaiKey = "052432";
  EXPECT_FALSE(none.BuildResultMenu());
  EXPECT_EQ(none.RaceCount, 0);
  EXPECT_EQ(none.lbDate, SJ(u8"2024年"));
}

TEST_F(MeetingResultsTest, ADeadHeatForFirst) {
  // Horses 1 and 2 share first place; both win payouts are paid.
  StoreRace(
      Id("20240601050301", 1), '7', 5, {},
      [](JvRecordBuilder& b) {
        b.SetAt("PayTansyoKumi", 1, 2).SetAt("PayTansyoPay", 1, 420);
      },
      [](int h, JvRecordBuilder& b) {
        if (h == 2) b.Set("KakuteiJyuni", 1);
      });
  MeetingResults m;
  m.KaisaiKey = "052431";
  ASSERT_TRUE(m.BuildResultMenu());
  const int name = m.FirstTabColumn();
  const MseiCell winner = m.Cell(kMseiTabWinner, 1, name);
  EXPECT_NE(winner.text.find(SJ(u8"ゼルク１")), std::string::npos) << winner.text;
  EXPECT_EQ(winner.font, 0xFF0000u);  // blue
  EXPECT_EQ(m.Cell(kMseiTabWinner, 1, name + 9).text, SJ(u8"同着"));
  EXPECT_EQ(m.Cell(kMseiTabWinner, 1, name + 9).font, 0x0000FFu);
  const MseiCell places = m.Cell(kMseiTabPay1, 1, name);
  EXPECT_EQ(places.text, " 1= 2- 3- 4- 5");
  EXPECT_EQ(places.back, 0xFFFF00u);  // aqua
  EXPECT_EQ(m.Cell(kMseiTabPay1, 1, name + 1).back, 0xFFFF00u);
  // Both win payouts count in the average: (350 + 420) / 2.
  EXPECT_EQ(m.averages[0], SJ(u8"単勝平均    385円"));
}

TEST_F(MeetingResultsTest, AveragesAndFavouritesOfTheDay) {
  // Race 1: the fixture's payouts and a bracket quinella of ¥1,000; race 2
  // sells no bracket quinella, its favourite finishes second.
  StoreRace(Id("20240601050301", 1), '7', 5, {}, [](JvRecordBuilder& b) {
    b.SetAt("PayWakurenKumi", 0, 12).SetAt("PayWakurenPay", 0, 1000).SetAt("PayWakurenNinki", 0, 3);
  });
  StoreRace(
      Id("20240601050301", 2), '7', 5, {}, [](JvRecordBuilder& b) { b.SetAt("PayTansyoPay", 0, 551); },
      [](int h, JvRecordBuilder& b) {
        if (h == 1) b.Set("Ninki", 2);
        if (h == 2) b.Set("Ninki", 1);
      });
  MeetingResults m;
  m.KaisaiKey = "052431";
  ASSERT_TRUE(m.BuildResultMenu());
  EXPECT_EQ(m.averages[0], SJ(u8"単勝平均    450円"));  // (350 + 551) / 2, the remainder dropped
  EXPECT_EQ(m.averages[1], SJ(u8"枠連平均   1000円"));  // the race without one does not count
  EXPECT_EQ(m.averages[2], "");                          // no quinella paid
  // The first horses' popularity: 1 and 2; the favourites' places: 1 and 2.
  EXPECT_EQ(m.chakuLines[0], SJ(u8"1着馬     1- 1- 0- 0- 0- 0    ( 2)"));
  EXPECT_EQ(m.chakuLines[1], SJ(u8"2着馬     1- 1- 0- 0- 0- 0    ( 2)"));
  EXPECT_EQ(m.ninkiLines[0], SJ(u8"1人気  1- 1- 0- 0- 0- 0 ( 2)   50.0% 100.0% 100.0%"));
  EXPECT_EQ(m.Cell(kMseiTabPay1, 1, m.FirstTabColumn() + 5).text,
            SJ(u8"  1000円( 3)"));
}

TEST_F(MeetingResultsTest, RacesOfOneMeetingDayOnTwoDates) {
  StoreRace(Id("20240601050301", 1), '7', 5);
  StoreRace(Id("20240602050301", 2), '7', 5);
  MeetingResults m;
  m.KaisaiKey = "052431";
  ASSERT_TRUE(m.BuildResultMenu());
  EXPECT_EQ(m.FirstDate, "240601");
  EXPECT_EQ(m.LastDate, "240602");
  EXPECT_EQ(m.lbDate, SJ(u8"2024年 6月 1日(土)～ 6月 2日(日)"));
  EXPECT_EQ(m.Cell(kMseiTabWinner, 1, 0).back, 0x800000u);  // navy
  EXPECT_EQ(m.Cell(kMseiTabWinner, 2, 0).back, 0x008000u);  // green: the later date
}

TEST_F(MeetingResultsTest, MeetingDaysToMoveTo) {
  // 東京: two days of 2024 with 中山 and 京都 beside the first, and two
  // days of 2023: the first day of its 3rd meeting and the 8th of its 5th.
  test::StoreCalendarDays({"2024060105030101", "2024060205030201", "2024060106030101", "2024060108030101",
                           "2023060305030101", "2023122405050801"});
  MeetingResults m;
  m.KaisaiKey = "052431";
  m.FirstDate = "240601";
  struct Case {
    const char* what;
    std::string got, want;
  };
  const Case cases[] = {
      {"the day after", m.NextDayKey(), "052432"},
      {"the day before: the last day of the year before", m.PrevDayKey(), "052358"},
      {"the same day a year before", m.SameDayOfYear(-1), "052331"},
      {"the same day a year after: none", m.SameDayOfYear(1), ""},
      {"the next racecourse of the date", m.OtherPlaceKey(), "062431"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(m.OtherPlaceKeys(), (std::vector<std::string>{"062431", "082431"}));
  m.KaisaiKey = "082431";
  EXPECT_EQ(m.OtherPlaceKey(), "052431");  // from 京都 round to 東京
  m.KaisaiKey = "052432";
  EXPECT_EQ(m.NextDayKey(), "");  // the last day held
  EXPECT_EQ(m.PrevDayKey(), "052431");
  EXPECT_EQ(MeetingResults::MeetingDaysOf(5, 2024), (std::vector<std::string>{"052431", "052432"}));
  EXPECT_TRUE(MeetingResults::MeetingDaysOf(5, 1985).empty());
  EXPECT_TRUE(MeetingResults::MeetingDaysOf(11, 2024).empty());
}

TEST_F(MeetingResultsTest, SalesOfTheDayFromTheVoteTotals) {
  StoreRace(Id("20240601050301", 1), '7', 5);
  StoreRace(Id("20240601050301", 2), '7', 5);
  test::RaceVoteSpec votes;
  votes.runners = 5;
  votes.tan = {200000, 200000, 200000, 200000, 200000};
  votes.totals = {1000000, 2000000, 0, 3345678, 0, 0, 0, 6000000};
  test::StoreRaceVotes(Id("20240601050301", 1), votes);
  MeetingResults m;
  m.KaisaiKey = "052431";
  ASSERT_TRUE(m.BuildResultMenu());
  const int first = m.FirstTabColumn();
  // Nothing is read before the tab draws a row; the day's label waits for
  // every row.
  EXPECT_EQ(m.Cell(kMseiTabSales, 1, first + 2).text, "");
  m.LoadVoteTotals(1);
  EXPECT_EQ(m.VoteTotalsText(), "");
  m.LoadVoteTotals(2);  // no vote data
  EXPECT_EQ(m.Row(2)->votes.DataKind, 1);
  EXPECT_EQ(m.VoteTotalsText(), SJ(u8"有効票数計    12345678票\r\n概算売上げ        12億円"));
  struct Case {
    int col;
    const char8_t* text;
  };
  for (const Case c : {Case{0, u8"15:40"}, Case{1, u8"  12.3億円"}, Case{2, u8"  12345678"},
                       Case{3, u8"   1000000 ( 8.1%)"}, Case{4, u8"   2000000 (16.2%)"}, Case{5, u8" 200.00%"},
                       Case{6, u8"   6000000 (48.6%)"}, Case{7, u8""}, Case{8, u8""}}) {
    EXPECT_EQ(m.Cell(kMseiTabSales, 1, first + c.col).text, detail::SjisFromU8(c.text)) << c.col;
    EXPECT_EQ(m.Cell(kMseiTabSales, 2, first + c.col).text, "") << c.col;
  }
  // Without the trifecta in the shares: 1,000,000 of 6,345,678.
  ResultsSettings().WindowFlag.SetOn(msei_flag::kNoTrifecta, true);
  EXPECT_EQ(m.Cell(kMseiTabSales, 1, first + 3).text, "   1000000 (15.8%)");
  ResultsSettings().WindowFlag.SetOn(msei_flag::kNoTrifecta, false);
}

TEST_F(MeetingResultsTest, BatchOutputFileNames) {
  MeetingResults m;
  m.FirstDate = "240601";
  struct Case {
    int tag;
    const char* name;
  };
  for (const Case c : {Case{0, "SE240601.TXT"}, Case{1, "SA240601.TXT"}, Case{100, "KC240601.TXT"},
                       Case{200, "HT240601.TXT"}, Case{400, "SE240601.htm"}, Case{421, "SH240601.htm"},
                       Case{437, "SK240601.htm"}, Case{465, "SI240601.htm"}, Case{481, "SI240601.htm"}}) {
    EXPECT_EQ(m.BatchFileName(c.tag), Vlm().TextOutDir + c.name) << c.tag;
  }
  EXPECT_EQ(m.BatchFileName(300), "");
}

TEST_F(MeetingResultsTest, LeftItemsShownAndHidden) {
  MeetingResults m;
  struct Case {
    const char* hidden;
    std::vector<int> items;
  };
  const Case cases[] = {
      {kMseiHideDefault, {0, 1, 2, 5, 6, 7, 8}},
      {"0000", {0, 1, 2, 3, 5, 6, 7, 8}},                       // a short text takes the rest from the default
      {"1111111111111", {0}},                                    // the race number stays
      {"0000000000000", {0, 1, 2, 3, 4, 5, 10, 11, 6, 9, 7, 12, 8}},  // the display order
  };
  for (const Case& c : cases) {
    m.LeftHidden = c.hidden;
    EXPECT_EQ(m.LeftItems(), c.items) << c.hidden;
    EXPECT_EQ(m.FirstTabColumn(), static_cast<int>(c.items.size()));
    EXPECT_EQ(m.ColumnCount(kMseiTabWinner), static_cast<int>(c.items.size()) + 16);
  }
  m.LeftHidden = "0000";
  m.SetLeftItemHidden(9, false);
  m.SetLeftItemHidden(1, true);
  m.SetLeftItemHidden(0, true);  // refused
  EXPECT_EQ(m.LeftHidden, "0100100000111");
  EXPECT_EQ(m.LeftItemOf(0), 0);
  EXPECT_EQ(m.HeaderText(kMseiTabWinner, 1), SJ(u8"R印1"));
  EXPECT_EQ(m.RaceMarkKindOf(2), 2);
}

}  // namespace
}  // namespace zelq
