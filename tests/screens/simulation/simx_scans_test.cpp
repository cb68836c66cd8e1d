// The scans of a simulation run over races stored in a store: the period
// backwards in time with its question and limits, race-id lists and
// meetings through the calendar, and bet lines with their tickets.
#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "simx_fixture.h"

namespace zelq {
namespace {

using test::SimxRaceDef;

// Races are stored first, then a scan turns them into rows, and the tests compare the race ids,
// tickets and payouts of those rows. RaceOf supplies a race with plain runners and a win, a
// bracket and a quinella payout, which a test may alter before storing it. The fixture sets a bet
// that gives tickets for such races, and Run picks the scan mode and checks that no error text
// came back. Other tests call the list and bet-line scans directly. Rows and conditions live in
// run_, so they carry over between scans in a test.
SimxRaceDef RaceOf(const char* id, int runners = 8) {
  SimxRaceDef r;
  r.raceId = id;
  r.runners = test::PlainRunners(runners);
  // A combination is written as one number with two digits for each further horse: 102 is the pair
  // 1-2, and 10203 in a later test is the trio 1-2-3. Bracket 11 is the pair 1-1.
  r.pays = {{"Tansyo", 0, 1, 200}, {"Wakuren", 0, 11, 400}, {"Umaren", 0, 102, 500}};
  return r;
}

class SimxScansTest : public test::SimxTest {
 protected:
  SimxScansTest() {
    // Quinella box of the three favourites: every stored race has tickets.
    run_.Bet.C.Ninki = (1u << 1) | (1u << 2) | (1u << 3);
  }
  std::vector<std::string> RowIds() const {
    std::vector<std::string> ids;
    for (const TSimxData& row : run_.Rows) ids.push_back(row.RaceId());
    return ids;
  }
  // Uses EXPECT for the message because a fatal ASSERT needs a function that returns void, and
  // this one hands the result back.
  bool Run(uint8_t mode) {
    run_.SimxPeriodMode = mode;
    std::string message;
    const bool ran = run_.RunSearch(host_, &message);
    EXPECT_EQ(message, "");
    return ran;
  }
};

TEST_F(SimxScansTest, TheBlankOfThreeMonthsIsAskedOnlyAfterARaceWasFound) {
  test::StoreSimxRace(RaceOf("2024051205020601"));
  // 9 February lies 93 days before 12 May, which leaves 92 days between them without a race.
  test::StoreSimxRace(RaceOf("2024020908010101"));
  // Nothing matches: back to 1980 without a question.
  run_.Race.PlaceSet = 1 << 1;
  ASSERT_TRUE(Run(kSimxToBlank));
  EXPECT_EQ(host_.questions, 0);
  EXPECT_TRUE(run_.Rows.empty());
  // 92 days without a race after the first one: No ends the scan there.
  run_.Race.PlaceSet = 0;
  host_.goOn = false;
  ASSERT_TRUE(Run(kSimxToBlank));
  EXPECT_EQ(host_.questions, 1);
  EXPECT_EQ(host_.texts.back(),
            SJ(u8"３ヶ月データがありませんでした") + "\r\n" + SJ(u8"検索を続けますか？"));
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"2024051205020601"}));
  // Yes goes on to the older race.
  run_.ClearRows();
  host_.goOn = true;
  ASSERT_TRUE(Run(kSimxToBlank));
  // The scan walks backwards, so the newer race comes first.
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"2024051205020601", "2024020908010101"}));
}

TEST_F(SimxScansTest, ALargestCountFinishesItsDayAndAFutureStartIsToday) {
  test::StoreSimxRace(RaceOf("2024051205020601"));
  test::StoreSimxRace(RaceOf("2024051205020602"));
  test::StoreSimxRace(RaceOf("2024051105020501"));
  run_.MaxCount = 1;
  ASSERT_TRUE(Run(kSimxMaxCount));
  // The day's last race first.
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"2024051205020602", "2024051205020601"}));
  EXPECT_NE(host_.texts.front().find(SJ(u8"件登録")), std::string::npos);
  run_.ClearRows();
  run_.FromDate = "20991231";
  // The start falls back to the fixture's current day, 1 June 2024, when the wanted date lies
  // after it. The result has a two-digit year.
  EXPECT_EQ(run_.ScanStartDate(), "240601");
  run_.FromDate = "20240511";
  EXPECT_EQ(run_.ScanStartDate(), "240511");
}

TEST_F(SimxScansTest, DaysOfTheMeetingPastNineAreFoundByDateAndById) {
  test::StoreSimxRace(RaceOf("2024051205021101"));
  ASSERT_TRUE(Run(kSimxTo1980));
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"2024051205021101"}));
  // The short key has one character for the day of the meeting, so day 11 becomes B. Without a
  // race number the line stands for all races of that day.
  run_.RaceIdLines = {"05242B"};
  ASSERT_TRUE(Run(kSimxRaceIdList));
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"2024051205021101"}));
}

TEST_F(SimxScansTest, TheStopEndsTheScanAfterTheDaysMeetingsAndKeepsTheRows) {
  test::StoreSimxRace(RaceOf("2024051205020601"));
  test::StoreSimxRace(RaceOf("2024051208020601"));
  test::StoreSimxRace(RaceOf("2024051105020501"));
  host_.stopAt = 1;
  ASSERT_TRUE(Run(kSimxTo1980));
  // Both racecourses of 12 May are in the rows, although the stop came after the first check. The
  // race of 11 May is not.
  EXPECT_EQ(run_.Rows.size(), 2u);
}

TEST_F(SimxScansTest, RaceIdListsExpandThroughTheCalendarAndGiveEachRaceOnce) {
  test::StoreSimxRace(RaceOf("2024051205020601"));
  test::StoreSimxRace(RaceOf("2024051905020801"));
  test::StoreSimxRace(RaceOf("2024051908020801"));
  // Racecourse and year alone cover all its meetings of 2024, so both races at 05 are found and
  // the one at 08 is left out.
  run_.RaceIdLines = {"0524"};
  ASSERT_TRUE(Run(kSimxRaceIdList));
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"2024051905020801", "2024051205020601"}));
  // Three spellings of one race: the full id, the id with its RX prefix, and the short key. They
  // must give a single row, and the rows of the previous run are gone.
  run_.RaceIdLines = {"2024051205020601", "RX2024051205020601", "05242601"};
  ASSERT_TRUE(Run(kSimxRaceIdList));
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"2024051205020601"}));
  // Meetings: year, racecourse and meeting; a meeting past 15 fits no key.
  run_.MeetingKeys = {"24052", "2405G"};
  ASSERT_TRUE(Run(kSimxMeetings));
  EXPECT_EQ(run_.Rows.size(), 2u);
}

TEST_F(SimxScansTest, RacesNotFinalOrOfMoreThanEighteenRunnersArePassedOver) {
  SimxRaceDef flash = RaceOf("2024051205020601");
  flash.dataKind = '5';
  test::StoreSimxRace(flash);
  test::StoreSimxRace(RaceOf("2024051205020602", 20));
  // The upper limit is raised so that the race of 20 runners passes the runner condition. What
  // drops it then is the fixed bound of eighteen.
  run_.Race.TousuHigh = 28;
  run_.RaceIdLines = {"2024051205020601", "2024051205020602"};
  ASSERT_TRUE(Run(kSimxRaceIdList));
  EXPECT_TRUE(run_.Rows.empty());
  run_.ScanBetList({"2024051205020601,0,0,1", "2024051205020602,0,0,1"}, host_);
  EXPECT_TRUE(run_.Rows.empty());
}

TEST_F(SimxScansTest, BetLinesGiveTheirTicketsEachOnce) {
  SimxRaceDef r = RaceOf("2024051205020601");
  r.runners[7].ijyo = 1;
  test::StoreSimxRace(r);
  // A line holds the race id, a second field, the bet kind and the horses. Of the seven lines four
  // survive: the quinella 5-5 pairs a horse with itself, the second win on 1 is a repeat and the
  // last line has no valid id. The bracket 3-3 is allowed, and 2-1 is the same quinella as 1-2.
  run_.ScanBetList(
      {"2024051205020601,0,2,3,3", "2024051205020601,0,3,5,5", "2024051205020601,0,0,1",
       "2024051205020601,0,0,1", "2024051205020601,0,3,2,1", "2024051205020601,0,0,8", "bad,0,0,1"},
      host_);
  ASSERT_EQ(run_.Rows.size(), 1u);
  const TSimxData& row = run_.Rows[0];
  ASSERT_EQ(row.TicketCount, 4);
  // Win 1 and 8 (scratched: it costs its 100 yen and pays nothing), the
  // bracket 3-3 and the quinella 1-2.
  EXPECT_EQ(row.Tickets[0].Uma1, 1);
  EXPECT_EQ(row.Tickets[1].Uma1, 8);
  EXPECT_EQ(row.Tickets[1].Pay, 0);
  EXPECT_EQ(row.Tickets[2].Kind, 2);
  EXPECT_EQ(row.Tickets[2].Uma2, 3);
  EXPECT_EQ(row.Tickets[3].Kind, 3);
  // The win on 1 pays 200 and the quinella 500.
  EXPECT_EQ(row.HitPay, 700);
  EXPECT_EQ(row.HitCount, 2);
}

TEST_F(SimxScansTest, EveryTrioOfTheListedRacesWithTheOtherConditionsAtTheirDefaults) {
  SimxRaceDef r = RaceOf("2024051205020601");
  r.pays.push_back({"Sanrenpuku", 0, 10203, 900});
  test::StoreSimxRace(r);
  r.raceId = "2024051205020602";
  test::StoreSimxRace(r);
  run_.Race.KyoriLow = 2000;  // left from an earlier run: reset
  run_.Rows.resize(3);
  // Preparing clears the rows, resets both sets of conditions and stores the race ids. The scan
  // itself starts with the Run below.
  run_.PrepareAllRaces(kSimxTrio, {"2024051205020601", "2024051205020602"});
  EXPECT_TRUE(run_.Rows.empty());
  ASSERT_TRUE(Run(kSimxRaceIdList));
  EXPECT_EQ(run_.Bet.FoStyle, kSimxAllTrio);
  TSrSimxBet defaults;
  defaults.FoType = kSimxTrio;
  defaults.FoStyle = kSimxAllTrio;
  // Comparing the whole struct also shows that the three favourites set by the fixture are gone.
  EXPECT_EQ(run_.Bet, defaults);
  EXPECT_EQ(run_.Race, TSrSimxRace{});
  ASSERT_EQ(run_.Rows.size(), 2u);
  // Eight starters: 56 trios, the one paid.
  EXPECT_EQ(run_.Rows[0].TicketCount, 56);
  EXPECT_EQ(run_.Rows[0].HitPay, 900);
}

TEST_F(SimxScansTest, HandedOverBetLinesAreAddedToTheRowsWithTheConditionsReset) {
  test::StoreSimxRace(RaceOf("2024051205020601"));
  test::StoreSimxRace(RaceOf("2024051205020602"));
  std::string message;
  EXPECT_FALSE(run_.SimulateRaces({}, host_, &message));
  EXPECT_EQ(message, SJ(u8"有効なデータがありません."));
  // Lines that cannot be read, such as a title line, give another message than an empty list does.
  EXPECT_FALSE(run_.SimulateRaces({"race,refund,kind", "x"}, host_, &message));
  EXPECT_EQ(message, SJ(u8"読み込み可能なデータがありません."));
  // This row stands for earlier results: it must stay at index 0, with the new races added behind
  // it.
  run_.Rows.resize(1);
  run_.Race.KyoriLow = 2400;
  ASSERT_TRUE(run_.SimulateRaces(
      {"RX2024051205020602,0,0,1", "race,refund,kind", "2024051205020601,0,3,1,2",
       "RX2024051205020601,0,0,1", "2024051205020601,0,0,1"},
      host_, &message));
  // The stored ids are sorted, whereas the rows below keep the order in which the races first
  // appear in the lines.
  EXPECT_EQ(run_.RaceIdLines, (std::vector<std::string>{"2024051205020601", "2024051205020602"}));
  EXPECT_EQ(run_.Race, TSrSimxRace{});
  ASSERT_EQ(run_.Rows.size(), 3u);
  EXPECT_EQ(run_.Rows[1].RaceId(), "2024051205020602");
  // Race 01 has three lines, but the win on 1 is there twice, once with the prefix. The quinella
  // and one win remain, and they pay 500 + 200.
  EXPECT_EQ(run_.Rows[2].TicketCount, 2);
  EXPECT_EQ(run_.Rows[2].HitPay, 700);
}

TEST_F(SimxScansTest, TheRowLimitEndsAScanAndRefusesARun) {
  test::StoreSimxRace(RaceOf("2024051205020601"));
  test::StoreSimxRace(RaceOf("2024051205020602"));
  // One place is left while the key covers two stored races, so the scan has to stop in the middle
  // of the day.
  run_.Rows.resize(MaxSimxRows - 1);
  run_.ScanRaceIdList({"05242601"}, host_);
  EXPECT_EQ(run_.Rows.size(), static_cast<size_t>(MaxSimxRows));
  std::string message;
  run_.Rows.resize(MaxSimxRows + 1);
  EXPECT_FALSE(run_.RunSearch(host_, &message));
  EXPECT_EQ(message, SJ(u8"これ以上データを登録できません"));
  // A user index that cannot be loaded stops the run before it starts.
  run_.Rows.clear();
  // The rows were cleared first, so the row limit cannot be the reason for the refusal checked
  // here.
  run_.Race.UseIndex = true;
  run_.Race.ExtIndexNo = 2;
  EXPECT_FALSE(run_.RunSearch(host_, &message));
  EXPECT_EQ(message, SJ(u8"外部指数ファイルを読み込めません"));
}

}  // namespace
}  // namespace zelq
