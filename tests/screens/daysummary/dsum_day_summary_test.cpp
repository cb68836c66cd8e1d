// The day summary's data and cells over a day stored through the store's
// writers and the bet store, loaded as the race-day menu loads it.
#include "screens/daysummary/dsum_day_summary.h"

#include <gtest/gtest.h>

#include "bets/fo_data.h"
#include "bets/pmem_csv.h"
#include "dsum_fixture.h"
#include "foundation/pace_index.h"
#include "foundation/sjis_literal.h"
#include "screens/daysummary/dsum_cells.h"
#include "screens/daysummary/dsum_clicks.h"
#include "screens/daysummary/dsum_balance_import.h"
#include "bets/bet_imports.h"
#include "bets/fo_read.h"
#include "foundation/str_format.h"
#include "screens/daysummary/dsum_odds_update.h"
#include "app/wait_session.h"
#include "screens/daysummary/dsum_columns.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/raceday/dden_race_day.h"
#include "screens/raceday/dden_race_day_loader.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/data_paths.h"
#include "foundation/race_keys.h"
#include "foundation/refresh_codes.h"
#include "foundation/text_files.h"
#include "foundation/settings_sections.h"
#include "userdata/external_index_defs.h"
#include <filesystem>
#include "foundation/cp932.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

using test::DsumRace;
using test::DsumRunner;

// 1: 1700 m dirt, a three-way dead heat for first, horses 1-3 share the
//    second popularity; 2: 1000 m turf won by horse 3 (win 1,230 yen, place
//    1,230, 12,300 and 150 yen), a bet of 200 yen on horse 3; 3: cancelled,
//    a bet of 500 yen on horse 1; 4: entries only (no odds, no result), a bet
//    of 100 yen on horse 2; 5: 1200 m turf.
class DaySummaryTest : public test::VlmTest {
 protected:
  void SetUp() override {
    DsumRace r1{1, '7', 1700, 23, {70, 110, 115, 120, 122, 124, 123, 125, 130}, {}, {}, {}};
    r1.runners = {{1, 0, 45, 2, 1460, 370, 2}, {1, 0, 50, 2, 1460, 365, 3}, {1, 0, 55, 2, 1460, 375, 4},
                  {4, 0, 20, 1, 1465, 380, 1}};
    r1.win = {{1, 450}, {2, 500}};
    r1.place = {{1, 150}, {2, 160}, {3, 170}};
    test::StoreDsumRace(r1);
    DsumRace r2{2, '7', 1000, 11, {120, 105, 110, 115, 125}, {}, {}, {}};
    r2.runners = {{2, 0, 30, 1, 576, 350, 0}, {3, 0, 60, 3, 577, 352, 0}, {1, 0, 40, 2, 575, 345, 0}};
    r2.win = {{3, 1230}};
    r2.place = {{3, 1230}, {1, 12300}, {2, 150}};
    test::StoreDsumRace(r2);
    DsumRace r3{3, '9', 1600, 11, {}, {{}, {}, {}}, {}, {}};
    test::StoreDsumRace(r3);
    DsumRace r4{4, '2', 1600, 11, {}, {{}, {}, {}}, {}, {}};
    test::StoreDsumRace(r4);
    DsumRace r5{5, '7', 1200, 11, {120, 105, 110, 115, 118, 121}, {}, {}, {}};
    r5.runners = {{1, 0, 25, 1, 1100, 339, 0, 2}, {2, 0, 35, 2, 1102, 341, 0, 1}, {3, 0, 90, 3, 1105, 345, 0, 3}};
    r5.win = {{1, 250}};
    test::StoreDsumRace(r5);
    test::StoreDsumBets(2, 3, {{3, 2}});
    test::StoreDsumBets(3, 3, {{1, 5}});
    test::StoreDsumBets(4, 3, {{2, 1}});
    lineOf4_ = test::StoredDsumBetLine(4);
    ASSERT_TRUE(LoadRaceDayData(day_, test::kDsumDay6, {}));
    ASSERT_EQ(day_.RaceCount, 5);
  }

  // The entry of race n (1-5) after a load.
  const TDsumData& Race(const DaySummary& d, int n) {
    for (const TDsumData& e : d.EntryList) {
      if (e.RaceNo == n) return e;
    }
    ADD_FAILURE() << "race " << n;
    return d.EntryList.front();
  }
  // Grid row of race n and the grid column of tab column tc.
  static int RowOf(const DaySummary& d, int n) {
    for (int r = 1; r <= d.RowCount(); ++r) {
      if (d.RowEntry(r)->RaceNo == n) return r;
    }
    return 0;
  }
  static std::string Cell(DaySummary& d, int tab, int raceNo, int tc, bool manken = false) {
    DsumGridState st;
    st.tab = tab;
    st.manken = manken;
    return DsumGridCell(d, st, d.LeftCount + tc - 1, RowOf(d, raceNo)).text;
  }

  RaceDay day_;
  std::string lineOf4_;
};

TEST_F(DaySummaryTest, ResultsFinishingPositionsAndPopularity) {
  DaySummary d;
  d.LoadDay(day_);
  ASSERT_EQ(d.EntryList.size(), 5u);
  EXPECT_EQ(d.PlaceGroupCount, 1);
  const TDsumData& e = Race(d, 1);
  // A three-way dead heat for first: slots 1-3 tied, the next horse 4th.
  EXPECT_EQ((std::vector<int>{e.Order[1], e.Order[2], e.Order[3], e.Order[4]}), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ((std::vector<int>{e.TieFlags[2], e.TieFlags[3], e.TieFlags[4]}), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ((std::vector<int>{e.FinishPos[1], e.FinishPos[2], e.FinishPos[3], e.FinishPos[4]}),
            (std::vector<int>{1, 1, 1, 4}));
  EXPECT_EQ(e.WinPay[0], 450);
  EXPECT_EQ(e.WinPay[1], 500);
  // Equal popularity 2 takes ranks 2, 3 and 4 in horse-number order.
  EXPECT_EQ((std::vector<int>{e.PopOrder[1], e.PopOrder[2], e.PopOrder[3], e.PopOrder[4], e.PopOrder[5]}),
            (std::vector<int>{4, 1, 2, 3, 0}));
  EXPECT_EQ(e.Going, 3);  // dirt takes the dirt going
  // The tab 0 order cell ties the three with "=".
  EXPECT_EQ(Cell(d, 0, 1, 1), " 1= 2= 3- 4-  ");
  // After a dead heat the win cell shows the larger payout, "同" on aqua.
  EXPECT_EQ(Cell(d, 0, 1, 2), SJ(u8"  2   500同"));
}

TEST_F(DaySummaryTest, PaceFigureFromTheLastThreeLaps) {
  DaySummary d;
  d.LoadDay(day_);
  struct Case {
    int race;
    int time, lapSum, distance;
  } cases[] = {
      {1, 1060, 130 + 125 + 123, 1700},  // laps 9, 8, 7
      {5, 700, 121 + 118 + 115, 1200},   // laps 6, 5, 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race);
    const TDsumData& e = Race(d, c.race);
    EXPECT_EQ(e.WinnerTime, c.time);
    EXPECT_NE(e.Rpci, 0);
    EXPECT_EQ(e.Rpci, CalcPci(c.time, c.lapSum, c.distance));
  }
  // A 1,000 m race shows three closing times: 1,000, 800 and 600 m.
  EXPECT_EQ(Cell(d, 5, 2, 8), "57.5-45.5-35.0");
  EXPECT_EQ(Cell(d, 5, 2, 9), "11.0-11.5-12.5");
}

TEST_F(DaySummaryTest, RacesWithoutOddsAndTheirBets) {
  DaySummary d;
  d.LoadDay(day_);
  const TDsumData& none = Race(d, 4);
  EXPECT_FALSE(none.HasResult());
  EXPECT_EQ(none.WinReturnRate, 788);
  EXPECT_EQ(none.WinShareSD, 0.0);
  EXPECT_EQ(none.Stake, 1);
  // No result: the return reads " (未確定)" and there is no running balance.
  EXPECT_EQ(Cell(d, 8, 4, 3), SJ(u8" (未確定)"));
  EXPECT_EQ(Cell(d, 8, 4, 6), "");
  // A load that found no odds leaves the stored bet line as it was.
  EXPECT_EQ(test::StoredDsumBetLine(4), lineOf4_);

  // The cancelled race refunds its ticket of 500 yen: nothing staked, nothing lost.
  const TDsumData& cancelled = Race(d, 3);
  EXPECT_EQ(cancelled.DataKind, '9');
  EXPECT_EQ(cancelled.TicketCount, 1);
  EXPECT_EQ(cancelled.Stake, 0);
  EXPECT_EQ(cancelled.Return, 0);
  EXPECT_EQ(cancelled.HitTypes, 0);

  // The hit on horse 3: 2 x 1,230 yen, judged into the stored line.
  const TDsumData& hit = Race(d, 2);
  EXPECT_EQ(hit.Stake, 2);
  EXPECT_EQ(hit.Return, 246);
  EXPECT_EQ(hit.MaxPayout, 123);
  EXPECT_EQ(hit.HitTypes, 1);
  EXPECT_EQ(hit.TicketCount, 1);
  TPmemData memo;
  TFoList list;
  ASSERT_EQ(ParsePmemCsv(test::StoredDsumBetLine(2), memo, list), kPmemParsed);
  EXPECT_EQ(memo.Return, 246);
  EXPECT_EQ(memo.Order[0], 3);
  EXPECT_EQ(Cell(d, 8, 2, 3), SJ(u8"    2460円"));
  EXPECT_EQ(Cell(d, 8, 2, 8), SJ(u8"[単]"));

  // Day totals: every shown race; the settled ones exclude race 4.
  EXPECT_EQ(d.Totals.StakeAll, 2 + 0 + 1);
  EXPECT_EQ(d.Totals.StakeSettled, 2);
  EXPECT_EQ(d.Totals.ReturnTotal, 246);
  EXPECT_EQ(d.Totals.TicketsAll, 3);
}

TEST_F(DaySummaryTest, PayoutCells) {
  DaySummary d;
  d.WindowFlag.SetOn(dsum_flag::kDiv3Keta, true);
  d.LoadDay(day_);
  // Grouped: "  3", the amount with its comma in 7 characters, "円".
  EXPECT_EQ(Cell(d, 0, 2, 2), SJ(u8"  3  1,230円"));
  d.WindowFlag.SetOn(dsum_flag::kDiv3Keta, false);
  EXPECT_EQ(Cell(d, 0, 2, 3), SJ(u8"  1230円 12300円   150円"));
  // Big payouts only: those below 10,000 yen become dashes.
  EXPECT_EQ(Cell(d, 0, 2, 3, true), SJ(u8"    -    12300円    -   "));
  EXPECT_EQ(Cell(d, 0, 2, 2, true), "  3     -");
}

TEST_F(DaySummaryTest, WinShareDeviation) {
  struct Case {
    std::vector<int> odds;
    int rate;
    double expected;
  } cases[] = {
      {{}, 0, 0},                 // no odds
      {{35}, 800, 0},             // one horse: n = 1 gives 0
      {{20, 40}, 800, 0},         // shares 0.390 and 0.198: no spread above the even one
      {{10, 500}, 800, 0.2009},   // shares 0.762 and 0.016
      {{10, 500}, 0, 0.1781},     // no return rate: 78.8 %
      {{12, 35, 60}, 800, 0.2195},
  };
  for (const Case& c : cases) {
    TDsumData e;
    e.RunnerCount = static_cast<uint8_t>(c.odds.size());
    for (size_t i = 0; i < c.odds.size(); ++i) e.WinOdds[i + 1] = c.odds[i];
    e.WinReturnRate = c.rate;
    EXPECT_NEAR(CalcWinShareDeviation(e), c.expected, 0.0005);
  }
}

TEST_F(DaySummaryTest, LeftItemsAndBalanceGrid) {
  DaySummary d;
  // Default hidden flags "00000000111110": codes 8-12 hidden.
  EXPECT_EQ(d.LeftCount, 9);
  EXPECT_EQ(d.LeftItemAt(-1), -1);
  std::vector<int> shown;
  for (int i = 0; i < kDsumLeftItems; ++i) shown.push_back(d.LeftItemAt(i));
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 13, 255, 255, 255, 255, 255}));
  d.LeftHidden.fill(true);
  d.BuildLeftItems();
  EXPECT_EQ(d.LeftCount, 1);  // 場所 always
  EXPECT_EQ(d.LeftItemAt(0), 0);
  d.LeftHidden.fill(false);
  d.BuildLeftItems();
  EXPECT_EQ(d.LeftItemAt(6), 11);
  EXPECT_EQ(d.LeftItemAt(13), 10);

  for (int tab = 0; tab < kDsumTabs; ++tab) {
    EXPECT_EQ(DsumShowsBalanceGrid(tab), tab == 7 || tab == 8) << tab;
  }
}

TEST_F(DaySummaryTest, SettingsComeFromAndGoBackToTheSettingsFile) {
  DsumSettings().OddsLow = 30;
  DsumSettings().HideFlag = "1";
  {
    DaySummary d;
    EXPECT_EQ(d.OddsLow, 30);
    EXPECT_EQ(DsumSettings().HideFlag, "10000000111110");
    d.OddsHigh = 120;
    d.SortKind = 3;
    d.LeftHidden[2] = true;
  }
  EXPECT_EQ(DsumSettings().OddsHigh, 120);
  EXPECT_EQ(DsumSettings().SortType, 3);
  EXPECT_EQ(DsumSettings().HideFlag, "10100000111110");
}

TEST_F(DaySummaryTest, JockeyChangesAndMarkNotices) {
  // The day's change notices: the winner of race 2 (horse 3) rode without a
  // jockey in the end, horse 1 of race 5 (the winner) changed to jockey 1009.
  auto jc = [](int raceNo, int horse, int code) {
    devtools::JvRecordBuilder b("JC");
    b.Header('1', test::kDsumDay8).SetRaceId(test::DsumRaceId(raceNo)).Set("Umaban", horse).Set("KisyuCodeAfter", code);
    EXPECT_TRUE(b.ok()) << b.error();
    std::string r = b.Take();
    return r.substr(0, r.size() - 2);
  };
  ASSERT_TRUE(SaveTextFile(EventFilePath(test::kDsumDay6), jc(2, 3, 0) + "\r\n" + jc(5, 1, 1009) + "\r\n"));
  DaySummary d;
  d.LoadDay(day_);
  EXPECT_EQ(std::string(Race(d, 2).Jockeys[0].KCName.view()), SJ(u8" (未定)"));
  EXPECT_EQ(Race(d, 5).Jockeys[0].KCCode, 1009);
  EXPECT_EQ(Race(d, 5).Jockeys[1].KCCode, 1002);  // unchanged

  // A race mark and a horse mark set elsewhere are read again for the race
  // named by the notice.
  const std::string key = RaceIdToRaceKey(test::DsumRaceId(2));
  ASSERT_TRUE(SetRaceMark(key, std::string("13") + SJ(u8"注目"), 1, true));
  EXPECT_EQ(d.HandleRefresh(kRefreshMarks), 1);
  EXPECT_EQ(Race(d, 2).RaceMarks[0], std::string("13") + SJ(u8"注目"));
  EXPECT_EQ(Cell(d, 0, 2, 1 - d.LeftCount + 7), SJ(u8"注目"));  // left item "R印1"
  ASSERT_TRUE(SetUmaMark(key + "03", SJ(u8"◎"), false, 1));
  EXPECT_EQ(d.HandleRefresh(kRefreshMarks), 1);
  EXPECT_EQ(Race(d, 2).TopMarks[0][0], SJ(u8"◎"));
  // Layout and settings notices rebuild the grid; unrelated ones do nothing.
  EXPECT_EQ(d.HandleRefresh(kRefreshLayout), 2);
  EXPECT_EQ(d.HandleRefresh(kRefreshCheckUma), 1);
  EXPECT_EQ(d.HandleRefresh(kRefreshBets), 0);
}

TEST_F(DaySummaryTest, IndexSlotsGiveTheMiningRankWhileTheCardShowsIndexes) {
  DaySummary off;
  off.LoadDay(day_);
  int rank = 9;
  const int race5 = RowOf(off, 5) - 1;
  EXPECT_EQ(off.GetExtIndexValue(race5, 2, &rank, 0), kExtIndexNone);
  EXPECT_EQ(rank, 0);  // the race card's index display is off

  // The settings file switches the card's index display on ([DENMA_MAIN]
  // character 20) and makes the external index rank of slot 1 the lists'
  // main item ([DSUM] characters 7-8).
  std::string card = kDenmaMainFlagDefault;
  card[19] = '1';
  std::filesystem::create_directories(SjisToPath(Vlm().ProgramDir));
  ASSERT_TRUE(SaveTextFile(Vlm().ProgramDir + "ZELQ.INI",
                           "[DENMA_MAIN]\r\nWindowFlag=" + card + "\r\n[DSUM]\r\nWindowFlag=11100014000000011\r\n"));
  ASSERT_TRUE(Vlm().LoadIniFile());
  DaySummary d;
  d.LoadDay(day_);
  EXPECT_EQ(d.GetExtIndexValue(race5, 2, &rank, 0), kExtIndexNone);
  EXPECT_EQ(rank, 1);
  EXPECT_EQ(d.ExtIndexValueType, 2);
  // "馬番順一覧": horse 1 is ranked 2nd, horse 2 1st, horse 3 3rd.
  EXPECT_EQ(Cell(d, 12, 5, 2), SJ(u8" 2位"));
  EXPECT_EQ(Cell(d, 12, 5, 3), SJ(u8" 1位"));
  EXPECT_EQ(Cell(d, 12, 5, 4), SJ(u8" 3位"));
  EXPECT_EQ(Cell(d, 12, 5, 5), "");  // no horse 4
}

TEST_F(DaySummaryTest, CellsOfTheOtherTabsAndTheBalanceGrid) {
  DaySummary d;
  d.LoadDay(day_);
  struct Case {
    int tab, race, col;
    std::string text;
  } cases[] = {
      {5, 1, 1, "  -  -  - 2"},         // passing order of the first winner, cut to 11
      {5, 2, 11, " 34.5"},              // the winner's last 600 m
      {6, 2, 2, SJ(u8"牡3 ")},           // sex and age of the winner
      {6, 2, 7, SJ(u8"  1230円")},       // its win payout
      {7, 2, 1, " 3"},                  // the winning number
      {8, 2, 6, SJ(u8"    2260円")},     // running balance: 2,460 yen back for 200
      {8, 1, 1, ""},                    // no tickets
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " race " << c.race << " col " << c.col);
    EXPECT_EQ(Cell(d, c.tab, c.race, c.col), c.text);
  }
  // The balance grid: settled races in row 0, all shown races in row 1.
  DsumGridState st;
  st.tab = 8;
  EXPECT_EQ(DsumBalanceCell(d, st, 2, 0).text, SJ(u8"確定計"));
  EXPECT_EQ(DsumBalanceCell(d, st, 2, 1).text, SJ(u8"収支計"));
  EXPECT_EQ(DsumBalanceCell(d, st, d.LeftCount + 1, 0).text, SJ(u8"     200円"));
  EXPECT_EQ(DsumBalanceCell(d, st, d.LeftCount + 1, 1).text, SJ(u8"     300円"));
  EXPECT_EQ(DsumBalanceCell(d, st, d.LeftCount + 3, 1).text, SJ(u8"    2160円"));
  EXPECT_EQ(DsumBalanceCell(d, st, d.LeftCount + 6, 0).text, SJ(u8"    1230円"));  // the day's largest payout
  // On the result-number tab it counts the brackets and horses of the quinellas.
  st.tab = 7;
  EXPECT_EQ(DsumBalanceCell(d, st, d.LeftCount + 11, 0).text, " 1");
}

// The races of the display list by race number.
std::vector<int> ShownRaces(const DaySummary& d) {
  std::vector<int> races;
  for (int r = 1; r <= d.RowCount(); ++r) races.push_back(d.RowEntry(r)->RaceNo);
  return races;
}

TEST_F(DaySummaryTest, SortKindsOverTheStoredDay) {
  DaySummary d;
  d.LoadDay(day_);
  EXPECT_EQ(ShownRaces(d), (std::vector<int>{1, 2, 3, 4, 5}));
  // Turf by distance (equal distances by race number), then dirt.
  d.SortEntries(3);
  EXPECT_EQ(d.SortKind, 3);
  EXPECT_EQ(ShownRaces(d), (std::vector<int>{2, 5, 3, 4, 1}));
  // The favourite's odds: 2.0, 2.5, 3.0; the races without odds last.
  d.SortEntries(8);
  EXPECT_EQ(ShownRaces(d), (std::vector<int>{1, 5, 2, 3, 4}));
  // Beyond the kinds nothing changes; a negative kind is the place order.
  d.SortEntries(9);
  EXPECT_EQ(d.SortKind, 8);
  d.SortEntries(-3);
  EXPECT_EQ(d.SortKind, 0);
  EXPECT_EQ(ShownRaces(d), (std::vector<int>{1, 2, 3, 4, 5}));
  // The sort survives a reload.
  d.SortEntries(3);
  d.LoadDay(day_);
  EXPECT_EQ(ShownRaces(d), (std::vector<int>{2, 5, 3, 4, 1}));
}

TEST_F(DaySummaryTest, FiltersKeepTheRacesThatPassThemAll) {
  ASSERT_TRUE(SetRaceMark(RaceIdToRaceKey(test::DsumRaceId(5)), "03" + SJ(u8"勝負"), 1, false));
  struct Case {
    const char* name;
    void (*set)(DaySummary&);
    std::vector<int> races;
  };
  const Case cases[] = {
      {"none", [](DaySummary&) {}, {1, 2, 3, 4, 5}},
      {"turf", [](DaySummary& d) { d.Filters.surface = DsumFilters::kTurf; }, {2, 3, 4, 5}},
      {"dirt", [](DaySummary& d) { d.Filters.surface = DsumFilters::kDirt; }, {1}},
      {"settled", [](DaySummary& d) { d.Filters.state = DsumFilters::kSettled; }, {1, 2, 5}},
      // The cancelled race 3 is never unsettled.
      {"unsettled", [](DaySummary& d) { d.Filters.state = DsumFilters::kUnsettled; }, {4}},
      {"settled dirt",
       [](DaySummary& d) {
         d.Filters.state = DsumFilters::kSettled;
         d.Filters.surface = DsumFilters::kDirt;
       },
       {1}},
      {"big payout", [](DaySummary& d) { d.Filters.bigPayout = true; }, {2}},
      {"tickets", [](DaySummary& d) { d.Filters.tickets = DsumFilters::kWithTickets; }, {2, 3, 4}},
      {"win5 legs", [](DaySummary& d) { d.Filters.tickets = DsumFilters::kWin5Legs; }, {}},
      {"race mark 1", [](DaySummary& d) { d.Filters.raceMarks[0] = true; }, {5}},
      {"race mark 2", [](DaySummary& d) { d.Filters.raceMarks[1] = true; }, {}},
      {"place group 2", [](DaySummary& d) { d.PlaceFilter = 2; }, {}},
      {"place group 1", [](DaySummary& d) { d.PlaceFilter = 1; }, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    DaySummary d;
    d.LoadDay(day_);
    c.set(d);
    d.ApplyFilters();
    EXPECT_EQ(ShownRaces(d), c.races) << c.name;
  }
  // The totals follow the list: only race 2's 200 yen under "dirt" is gone.
  DaySummary d;
  d.LoadDay(day_);
  const std::int64_t all = d.Totals.StakeAll;
  d.Filters.surface = DsumFilters::kDirt;
  d.ApplyFilters();
  EXPECT_EQ(d.Totals.StakeAll, 0);
  EXPECT_GT(all, 0);
}

TEST_F(DaySummaryTest, DoubleClicksAskForTheirScreens) {
  DaySummary d;
  d.LoadDay(day_);
  const int row1 = RowOf(d, 1), row4 = RowOf(d, 4);
  auto leftCol = [&d](int code) {
    for (int c = 0; c < d.LeftCount; ++c) {
      if (d.LeftItemAt(c) == code) return c;
    }
    return -1;
  };
  ASSERT_GE(leftCol(7), 0);
  using R = DsumRequest;
  struct Case {
    int tab, col, row;  // col: a left column when negative (-code - 1), else the data column
    R::Kind kind;
    int number;
  };
  const Case cases[] = {
      {0, -8, row1, R::kRaceMark, 1},  // "R印1"
      {0, -5, row1, R::kCourseMap, 0}, // "距離"
      {0, -3, row1, R::kRaceCard, 0},  // "レース名"
      {0, 0, row1, R::kResults, 0},
      {12, 3, row4, R::kResults, 0},
      {2, 0, row1, R::kHorseData, 1},
      {2, 5, row1, R::kHorseData, 2},
      {2, 0, row4, R::kNone, 0},       // no result
      {6, 0, row1, R::kHorseData, 1},
      {6, 4, row1, R::kJockeyData, 1},
      {6, 5, row1, R::kTrainerData, 1},
      {6, 2, row1, R::kResults, 0},
      {4, 3, row1, R::kHorseData, 2},  // a "人" column of the second finisher
      {8, 2, row1, R::kRaceCard, 0},
      {9, 0, row1, R::kRaceComment, 0},
      {0, 0, 0, R::kNone, 0},          // the title row
      {0, 0, 6, R::kNone, 0},          // below the list
  };
  for (const Case& c : cases) {
    DsumGridState st;
    st.tab = c.tab;
    const int col = c.col < 0 ? leftCol(-c.col - 1) : d.LeftCount + c.col;
    const DsumRequest r = DsumDoubleClick(d, st, col, 1, col, c.row);
    EXPECT_EQ(r.kind, c.kind) << c.tab << " " << c.col << " " << c.row;
    if (c.kind != R::kNone) {
      EXPECT_EQ(r.number, c.number) << c.tab << " " << c.col;
      EXPECT_EQ(d.RowEntry(c.row), &d.EntryList[static_cast<size_t>(r.entryIndex)]);
    }
  }
  // Nothing before the first press.
  DsumGridState st;
  EXPECT_EQ(DsumDoubleClick(d, st, d.LeftCount, 0, d.LeftCount, row1).kind, R::kNone);

  // Tab 3: the winner's jockey is highlighted, and a second double click
  // takes the highlight away; the trainers the same.
  st.tab = 3;
  const int jockey = Race(d, 1).Jockeys[0].KCCode;
  EXPECT_EQ(DsumDoubleClick(d, st, d.LeftCount, 1, d.LeftCount, row1).kind, R::kRepaint);
  EXPECT_EQ(st.hiKisi, jockey);
  DsumDoubleClick(d, st, d.LeftCount + 1, 1, d.LeftCount + 1, row1);
  EXPECT_EQ(st.hiKisi, 0);
  DsumDoubleClick(d, st, d.LeftCount + 8, 1, d.LeftCount + 8, row1);
  EXPECT_EQ(st.hiChok, Race(d, 1).Trainers[1].KCCode);
  // Tab 4: a sire name the same way.
  st.tab = 4;
  d.EntryList[static_cast<size_t>(d.DisplayList[static_cast<size_t>(row1 - 1)])].SireNames[1] = "SIRE";
  DsumDoubleClick(d, st, d.LeftCount + 2, 1, d.LeftCount + 2, row1);
  EXPECT_EQ(st.hiSire, "SIRE");
  DsumDoubleClick(d, st, d.LeftCount + 2, 1, d.LeftCount + 2, row1);
  EXPECT_EQ(st.hiSire, "");

  // The results need a third finisher.
  EXPECT_EQ(DsumResultsRefusal(d, d.DisplayList[static_cast<size_t>(row1 - 1)]), "");
  EXPECT_EQ(DsumResultsRefusal(d, d.DisplayList[static_cast<size_t>(row4 - 1)]),
            SJ(u8"レースが確定していると思われる場合には、F10で速報成績データを取得してから実行して下さい."));
}

TEST_F(DaySummaryTest, ResultsDownloadTakesTheFirstDisplayedRace) {
  DaySummary d;
  d.LoadDay(day_);
  EXPECT_EQ(DsumFirstRaceId(d), test::DsumRaceId(1));
  d.SortEntries(3);
  EXPECT_EQ(DsumFirstRaceId(d), test::DsumRaceId(2));
  // An empty list has no race to take the id from: F10 does nothing.
  d.PlaceFilter = 3;
  d.ApplyFilters();
  EXPECT_EQ(DsumFirstRaceId(d), "");
}

// A wait window that only remembers its stop.
class DsumQuietWait : public WaitView {
 public:
  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override {}
};

TEST_F(DaySummaryTest, OddsUpdateRenewsTheRacesFetchedBeforeAStop) {
  DaySummary d;
  d.LoadDay(day_);
  const TDsumData stored = Race(d, 5);
  ASSERT_GT(stored.WinOdds[1], 0);
  // Races 1, 2 and 5 show older odds, not yet final.
  for (const int n : {1, 2, 5}) {
    TDsumData& e = const_cast<TDsumData&>(Race(d, n));
    e.OddsTiming = "31130";
    e.WinOdds.fill(0);
    e.PopOrder.fill(0);
    e.WinPop.fill(0);
  }
  DsumQuietWait view;
  WaitSession wait(view, true);
  wait.StartWait();
  std::vector<std::string> asked;
  // The user stops while the second race is fetched.
  const DsumOddsUpdate u = UpdateDsumOdds(d, wait, [&](const std::string& id) {
    asked.push_back(id);
    if (asked.size() == 2) wait.PressStop();
    return 0;
  });
  EXPECT_EQ(asked, (std::vector<std::string>{test::DsumRaceId(1), test::DsumRaceId(2)}));
  EXPECT_EQ(u.tried, 2);
  EXPECT_EQ(u.fetched, 2);
  EXPECT_TRUE(DsumOddsUpdateMessages(u).empty());
  // The first two races have their stored odds again, the popularity order
  // agreeing with each horse's popularity; race 5 keeps what it showed.
  for (const int n : {1, 2}) {
    const TDsumData& e = Race(d, n);
    EXPECT_GT(e.WinOdds[1], 0) << n;
    for (int h = 1; h <= e.RunnerCount; ++h) {
      const int pop = e.WinPop[static_cast<size_t>(h)];
      if (pop == 0) continue;
      bool found = false;
      for (int r = pop; r <= kDsumSlots; ++r) found = found || e.PopOrder[static_cast<size_t>(r)] == h;
      EXPECT_TRUE(found) << n << " horse " << h;
    }
  }
  EXPECT_EQ(Race(d, 2).PopOrder[1], 1);
  EXPECT_EQ(Race(d, 5).WinOdds[1], 0);
  EXPECT_EQ(Race(d, 5).OddsTiming, "31130");
}

TEST_F(DaySummaryTest, OddsUpdateResultsAndTheirMessages) {
  const std::string none = SJ(u8"データが未提供、または取得済みのため\r\n１レースもダウンロードできませんでした");
  struct Case {
    int result;          // every fetch's answer
    int tried, fetched;  // races asked, races fetched
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      // Every race without final odds is asked for, also the ones without
      // odds yet.
      {-1, 5, 0, {none}},
      {-3, 1, 0, {SJ(u8"データの取得ができないため、処理を中止しました"), none}},
      {-9, 1, 0, {SJ(u8"処理がキャンセルされました"), none}},
      {2, 5, 5, {}},
  };
  for (const Case& c : cases) {
    DaySummary d;
    d.LoadDay(day_);
    for (const int n : {1, 2, 5}) const_cast<TDsumData&>(Race(d, n)).OddsTiming = "31130";
    DsumQuietWait view;
    WaitSession wait(view, true);
    wait.StartWait();
    int asked = 0;
    const DsumOddsUpdate u = UpdateDsumOdds(d, wait, [&](const std::string&) {
      ++asked;
      return c.result;
    });
    EXPECT_EQ(asked, c.tried) << c.result;
    EXPECT_EQ(u.fetched, c.fetched) << c.result;
    EXPECT_EQ(DsumOddsUpdateMessages(u), c.texts) << c.result;
  }
  // A day whose shown races all have final odds asks nothing.
  DaySummary d;
  d.LoadDay(day_);
  for (TDsumData& e : d.EntryList) e.OddsTiming = "41600";
  DsumQuietWait view;
  WaitSession wait(view, true);
  wait.StartWait();
  int asked = 0;
  const DsumOddsUpdate u = UpdateDsumOdds(d, wait, [&](const std::string&) { return ++asked, 0; });
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(DsumOddsUpdateMessages(u), (std::vector<std::string>{none}));
}

// A ticket line of race 5 with an amount in yen.
std::string DsumTicketLine(int horse, long long yen) {
  return RaceIdToRaceKey(test::DsumRaceId(5)) + "0602 0" + StrFormat("%2.2d0000%10.10lld", horse, yen) + "  0000000";
}

TEST_F(DaySummaryTest, TheHundredYenRule) {
  const std::string none = SJ(u8"全ての目(2点)に金額が設定されていませんので、全ての目に100円を設定します.");
  struct Case {
    const char* name;
    std::vector<long long> amounts;
    bool always;
    std::vector<long long> expected;
    bool message;
  };
  const Case cases[] = {
      {"no amounts", {0, 0}, false, {100, 100}, true},
      {"some amounts", {0, 300}, false, {0, 300}, false},
      {"some amounts, always", {0, 300}, true, {100, 300}, false},
      {"no amounts, always", {0, 0}, true, {100, 100}, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = {std::string(kImportBlankBlock)};
    for (size_t i = 0; i < c.amounts.size(); ++i) lines.push_back(DsumTicketLine(static_cast<int>(i + 1), c.amounts[i]));
    const std::string text = ApplyDsum100YenRule(lines, c.always);
    EXPECT_EQ(text, c.message ? none : "") << c.name;
    EXPECT_EQ(lines[0], kImportBlankBlock) << c.name;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(lines[i + 1].substr(20, 10), StrFormat("%10.10lld", c.expected[i])) << c.name << " " << i;
    }
  }
}

TEST_F(DaySummaryTest, DroppedFilesAndTheTemporaryBalance) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "dsum_drop";
  std::filesystem::create_directories(dir);
  const std::string good = (dir / "good.csv").string(), other = (dir / "notes.txt").string(),
                    missing = (dir / "missing.csv").string();
  // Race 5: 300 yen on the winner (horse 1, 250 yen) and 100 yen on horse 2.
  ASSERT_TRUE(SaveTextFile(good, test::DsumRaceId(5) + ",1,0,1,0,0,300,,,A,\r\n" + test::DsumRaceId(5) +
                                     ",1,0,2,0,0,100,,,A,"));
  ASSERT_TRUE(SaveTextFile(other, "not a bet file"));
  const DsumDrop drop = ReadDsumDroppedFiles({{missing, missing}, {good, good}, {other, other}});
  EXPECT_EQ(drop.messages, (std::vector<std::string>{SJ(u8"ファイル[") + missing + SJ(u8"]が見つかりません.")}));
  EXPECT_EQ(drop.betFile, good);
  EXPECT_EQ(drop.names, good + "\r\n" + other + "\r\n");
  EXPECT_EQ(drop.lines.size(), 3u);
  EXPECT_EQ(DsumDropEmptyText(drop, 3), drop.names + "\r\n\r\n" + SJ(u8"以上の 3 件のファイル内には有効な買い目データがありません."));

  DaySummary d;
  d.LoadDay(day_);
  const std::vector<std::string> lines = DsumImportFocusCsv(d, drop.lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(DsumImportFocusCsv(d, {"not a bet file"}).empty());

  // The same file saved as UTF-8 with a byte order mark and a mark "◎":
  // its first line is a ticket too; a ticket of horse 19 is named.
  const std::string utf8 = (dir / "utf8.csv").string();
  test::WriteAll(utf8, "\xEF\xBB\xBF" + test::DsumRaceId(5) + reinterpret_cast<const char*>(u8",1,0,1,0,0,300,,,A,◎\r\n") +
                           test::DsumRaceId(5) + ",1,0,19,0,0,100,,,A,\r\n");
  const DsumDrop marked = ReadDsumDroppedFiles({{utf8, utf8}});
  std::vector<std::string> refused;
  const std::vector<std::string> fromUtf8 = DsumImportFocusCsv(d, marked.lines, &refused);
  ASSERT_EQ(fromUtf8.size(), 1u);
  EXPECT_EQ(fromUtf8[0].substr(30, 2), SJ(u8"◎"));
  EXPECT_EQ(refused, std::vector<std::string>{"2" + SJ(u8"行目: ") + test::DsumRaceId(5) + ",1,0,19,0,0,100,,,A,"});
  // The checked lines as the batch bet list hands them back, applied to the
  // window's entries only.
  FoReadRequest request;
  request.mode = 4;
  request.raceDate = test::kDsumDay8;
  request.lines = lines;
  const TDsumData& race5 = Race(d, 5);
  for (size_t i = 0; i < lines.size(); ++i) {
    request.races.push_back({race5.RaceKey, "06", "02", race5.RunnerCount, 0, ' ', 0});
  }
  const std::string stored2 = test::StoredDsumBetLine(2);
  const std::int64_t stake2 = Race(d, 2).Stake;
  EXPECT_EQ(d.ApplyPmemLines(FoReadList(request).PmemLinesText()), 1);
  EXPECT_EQ(race5.Stake, 4);
  EXPECT_EQ(race5.Return, 75);
  EXPECT_EQ(race5.TicketCount, 2);
  EXPECT_EQ(race5.MaxPayout, 25);
  EXPECT_EQ(Race(d, 2).Stake, stake2);  // races not in the file keep theirs
  EXPECT_EQ(d.Totals.StakeAll, stake2 + 4 + Race(d, 3).Stake + Race(d, 4).Stake);
  EXPECT_EQ(test::StoredDsumBetLine(5), "");  // nothing written
  EXPECT_EQ(test::StoredDsumBetLine(2), stored2);
  d.ClearTempBalance();
  EXPECT_EQ(d.Totals.StakeAll, 0);
  EXPECT_EQ(race5.TicketCount, 0);
  // A reload shows the stored balance again.
  d.LoadDay(day_);
  EXPECT_EQ(Race(d, 2).Stake, stake2);
}

}  // namespace
}  // namespace zelq
