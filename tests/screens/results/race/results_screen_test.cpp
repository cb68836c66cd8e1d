// Opening the results of stored races, from keys and cards, and moving to
// the next and previous race across the meeting's days.
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_openers.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "userdata/marks_horse.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class ResultsScreenTest : public test::VlmTest {
 protected:
  ResultsScreen screen_{nullptr};
};

TEST_F(ResultsScreenTest, OnlyFinalResultsOpen) {
  struct Case {
    char kind;
    bool opens;
  };
  const Case cases[] = {{'5', false}, {'6', true}, {'7', true}};
  int race = 1;
  for (const Case& c : cases) {
    const std::string id = "20240608050203" + std::string(race < 10 ? "0" : "") + std::to_string(race);
    test::StoreResultRace(id, c.kind, 3);
    ResultsScreen s(nullptr);
    EXPECT_EQ(s.OpenRace("0524230" + std::to_string(race)), c.opens) << c.kind;
    if (c.opens) {
      EXPECT_FALSE(s.loadFailed());
      EXPECT_EQ(s.sd().EntryCount, 3);
      EXPECT_EQ(s.sd().TanPay[0], 35);
    }
    ++race;
  }
  EXPECT_FALSE(screen_.OpenRace("05242399"));
  EXPECT_FALSE(screen_.OpenRace("x"));
}

TEST_F(ResultsScreenTest, CardOpenerChecksTheMonthAndDay) {
  test::StoreResultRace("2024060805020301", '7', 3);
  EXPECT_FALSE(screen_.OpenRaceFromCard("0524230100", "0609"));
  EXPECT_TRUE(screen_.OpenRaceFromCard("0524230100", "0608"));
  // A race stored under a 1996 key asked for 29 September.
  test::StoreResultRace("1996092805040801", '7', 3);
  ResultsScreen old(nullptr);
  EXPECT_TRUE(old.OpenRaceFromCard("0596480100", "0929"));
  ResultsScreen other(nullptr);
  EXPECT_FALSE(other.OpenRaceFromCard("0596480100", "0930"));
}

TEST_F(ResultsScreenTest, NextAndPreviousRacesAcrossMeetingDays) {
  // Day 3 races 11 and 12, day 5 race 1; the calendar does not know day 4.
  test::StoreResultRace("2024061505020311", '7', 3);
  test::StoreResultRace("2024061505020312", '7', 3);
  test::StoreResultRace("2024062205020501", '7', 3);
  ASSERT_TRUE(screen_.OpenRace("05242312"));
  ASSERT_TRUE(screen_.OpenNextRace());
  EXPECT_EQ(screen_.shownKey(), "05242501");
  EXPECT_EQ(screen_.sd().DayText, "22");
  EXPECT_FALSE(screen_.OpenNextRace());  // nothing after it: the race stays
  EXPECT_EQ(screen_.shownKey(), "05242501");
  ASSERT_TRUE(screen_.OpenPrevRace());
  EXPECT_EQ(screen_.shownKey(), "05242312");
  ASSERT_TRUE(screen_.OpenPrevRace());
  EXPECT_EQ(screen_.shownKey(), "05242311");
  EXPECT_FALSE(screen_.OpenPrevRace());
  EXPECT_EQ(screen_.shownKey(), "05242311");
}

TEST_F(ResultsScreenTest, LastDayOfMeetingAndReloadingInPlace) {
  test::StoreResultRace("2024081805021212", '7', 3);
  test::StoreResultRace("2024060805020301", '7', 4);
  ASSERT_TRUE(screen_.OpenRace("05242C12"));
  EXPECT_FALSE(screen_.OpenNextRace());
  // Another race in place; an invalid key or a race without result keeps it.
  EXPECT_FALSE(screen_.OpenRaceAlt("abc"));
  EXPECT_FALSE(screen_.OpenRaceAlt("05242302"));
  EXPECT_EQ(screen_.shownKey(), "05242C12");
  EXPECT_EQ(screen_.sd().EntryCount, 3);
  EXPECT_TRUE(screen_.OpenRaceAlt("05242301"));
  EXPECT_EQ(screen_.sd().EntryCount, 4);
}

TEST_F(ResultsScreenTest, RowsHighlightsAndFunctionKeys) {
  test::StoreResultRace("2024060805020301", '7', 3);
  EXPECT_EQ(screen_.RunnerOfRow(1), -1);  // nothing loaded
  ASSERT_TRUE(screen_.OpenRace("0524230102"));
  EXPECT_EQ(screen_.cursorRow(), 2);
  EXPECT_EQ(screen_.RunnerOfRow(0), -1);
  EXPECT_EQ(screen_.RunnerOfRow(4), -1);
  EXPECT_EQ(screen_.RunnerOfRow(1), 1);
  EXPECT_EQ(screen_.RunnerOfRow(3, 4), 3);
  screen_.SetHighlight(std::vector<std::string>(350, "21100001"));
  EXPECT_EQ(screen_.highlight().size(), 300u);
  const std::vector<std::string> labels = ResultsFunctionKeyLabels();
  ASSERT_EQ(labels.size(), 24u);
  EXPECT_EQ(labels[8], SJ(u8"出馬表"));
  EXPECT_EQ(labels[11], SJ(u8"閉じる"));
  EXPECT_EQ(labels[22], SJ(u8"同名ﾚｰｽ"));
  // F6 without a cursor runner has no added time to ask.
  screen_.FunctionKeyPressed(6);
  EXPECT_TRUE(env_.messenger().texts().empty());
  // F7 asks the odds screen for the race.
  screen_.FunctionKeyPressed(7);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"「オッズ」の画面はまだ作られていません"));
  // F3 without a cursor runner has no jockey to show.
  const size_t said = env_.messenger().texts().size();
  screen_.FunctionKeyPressed(3);
  EXPECT_EQ(env_.messenger().texts().size(), said);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

class ResultsOfCardTest : public test::VlmTest {
 protected:
  int Ask(const std::string& key, int dataKind, bool shows = true) {
    DispSeisekiOfCardReq r;
    r.raceKey = key;
    r.mmdd = "0608";
    r.postTime = "1540";
    r.dataKind = dataKind;
    opened_ = 0;
    return OpenResultsOfCard(r, [&] {
      ++opened_;
      return shows;
    });
  }
  std::string Said() {
    return env_.messenger().texts().empty() ? std::string() : env_.messenger().texts().back();
  }
  int opened_ = 0;
};

TEST_F(ResultsOfCardTest, StoredResultsOpenAndUnfinishedRacesSaySo) {
  test::StoreResultRace("2024060805020301", '7', 3);
  EXPECT_EQ(Ask("05242301", 7), 0);
  EXPECT_EQ(opened_, 1);
  EXPECT_EQ(Ask("05242301", 7, false), 1);
  // Cancelled by the card's data, or the stored record.
  EXPECT_EQ(Ask("05242301", 9), 2);
  EXPECT_EQ(Said(), SJ(u8"このレースは中止です"));
  test::StoreResultRace("2024060805020302", '2', 3);
  devtools::JvRecordBuilder cancelled = test::ResultRa("2024060805020302", '9', 3);
  ASSERT_EQ(env_.vlm().EntJvRA(test::Body(cancelled)), 1);
  EXPECT_EQ(Ask("05242302", 2), 2);
  EXPECT_EQ(opened_, 0);
  // A race of a later day that has not been run: nothing is fetched.
  env_.clock().Set(DateTime{2024, 6, 8, 9, 0, 0, 0});
  EXPECT_EQ(Ask("05242303", 2), 2);
  EXPECT_EQ(Said(), SJ(u8"レースが終了していません"));
  EXPECT_EQ(opened_, 0);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

class ResultsRefreshTest : public test::VlmTest {};

TEST_F(ResultsRefreshTest, AMarkSetElsewhereReachesTheShownRace) {
  test::StoreResultRace("2024060805020301", '7', 3);
  ResultsScreen screen(nullptr);
  ASSERT_TRUE(screen.OpenRace("05242301"));
  EXPECT_EQ(screen.sd().Runners[1].UmaMarks[0], "  ");  // no mark file yet
  ASSERT_TRUE(SetUmaMark("0524230102", SJ(u8"◎"), false, 1));  // announced
  EXPECT_EQ(screen.sd().Runners[1].UmaMarks[0], SJ(u8"◎"));
  EXPECT_EQ(screen.sd().Runners[0].UmaMarks[0], "  ");
}

TEST_F(ResultsRefreshTest, MissingRunnerRecordsAreSaid) {
  test::StoreResultRace("2024060805020301", '7', 3);
  // A fourth registered runner whose record never came.
  devtools::JvRecordBuilder ra = test::ResultRa("2024060805020301", '7', 4);
  ra.Header('7', "20240611");
  ASSERT_EQ(env_.vlm().EntJvRA(test::Body(ra)), 1);
  ResultsScreen screen(nullptr);
  ASSERT_TRUE(screen.OpenRace("05242301"));
  EXPECT_TRUE(screen.load().dataShort);
  ASSERT_FALSE(env_.messenger().texts().empty());
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"データが不足しています。\r\n全てのデータを表示するためにはセットアップを行なってください"));
}

}  // namespace
}  // namespace zelq
