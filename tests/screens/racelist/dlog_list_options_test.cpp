// The race list's in-race order, its preset border line, the summary item
// hidden on a user tab and the meeting area of a day nobody knows.
#include "screens/racelist/dlog_list_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/meeting_area.h"
#include "foundation/str_format.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_race_meeting_area.h"
#include "screens/racelist/dlog_sum_popup_rules.h"
#include "store/os_ud.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A runner of race `race` of 東京 on `date6` ("yymmdd").
OS_UD Runner(std::string_view date6, int race, int umaban, int kakutei = 0, int ijyo = 0, int nyusen = 0,
             int ninki = 0) {
  OS_UD r;
  r.OSJyoCD = "05";
  r.OSYear = date6.substr(0, 2);
  r.OSMonth = date6.substr(2, 2);
  r.OSDay = date6.substr(4, 2);
  r.OSKai = '2';
  r.OSNichi = '1';
  r.OSRaceNum = StrFormat("%2.2d", race);
  r.OSUmaban = StrFormat("%2.2d", umaban);
  r.OSKakutei = static_cast<uint8_t>(kakutei);
  r.OSIjyo = static_cast<uint8_t>(ijyo);
  r.OSNyusen = static_cast<uint8_t>(nyusen);
  r.OSNinki = static_cast<uint8_t>(ninki);
  return r;
}

std::vector<std::string> Umabans(const std::vector<OS_UD>& rows) {
  std::vector<std::string> out;
  for (const OS_UD& r : rows) out.push_back(r.OSUmaban.str());
  return out;
}

// One race as stored: horse 1 scratched, 3 second, 5 excluded, 7 the winner.
std::vector<OS_UD> StoredRace() {
  return {Runner("240526", 11, 1, 0, 1, 0, 0), Runner("240526", 11, 3, 2, 0, 2, 1),
          Runner("240526", 11, 5, 0, 2, 0, 0), Runner("240526", 11, 7, 1, 0, 1, 4)};
}

TEST(InRaceOrder, KeysOfEachOrder) {
  const OS_UD first = Runner("240526", 11, 7, 1, 0, 1, 4), scratched = Runner("240526", 11, 1, 0, 1, 0, 0);
  struct Case {
    int order;
    const OS_UD* row;
    const char* key;
  } cases[] = {
      {0, &first, "07"},       {1, &first, "000107"},     {2, &first, "000107"},  {3, &first, "00407"},
      {0, &scratched, "01"},   {1, &scratched, "990101"}, {2, &scratched, "990101"}, {3, &scratched, "99901"},
  };
  for (const Case& c : cases) EXPECT_EQ(InRaceSortKey(*c.row, c.order), c.key) << c.order;
}

TEST(InRaceOrder, ConfirmedOrderPutsScratchedLastByAbnormality) {
  std::vector<OS_UD> rows = StoredRace();
  SortWithinRaces(rows, nullptr, kOrderKakutei, false);
  std::vector<std::string> keys;
  for (const OS_UD& r : rows) keys.push_back(InRaceSortKey(r, kOrderKakutei));
  EXPECT_EQ(keys, (std::vector<std::string>{"000107", "000203", "990101", "990205"}));
}

TEST(InRaceOrder, EachOrderAndDirection) {
  struct Case {
    int order;
    bool ascending;  // "日付昇順に表示する"
    std::vector<std::string> umabans;
  } cases[] = {
      {kOrderUmaban, false, {"01", "03", "05", "07"}},
      {kOrderKakutei, false, {"07", "03", "01", "05"}},
      {kOrderNyusen, false, {"07", "03", "01", "05"}},
      {kOrderNinki, false, {"03", "07", "01", "05"}},
      // Shown from the end, the race still reads ascending on screen.
      {kOrderKakutei, true, {"05", "01", "03", "07"}},
      {kOrderUmaban, true, {"07", "05", "03", "01"}},
  };
  for (const Case& c : cases) {
    std::vector<OS_UD> rows = StoredRace();
    SortWithinRaces(rows, nullptr, c.order, c.ascending);
    EXPECT_EQ(Umabans(rows), c.umabans) << c.order << " " << c.ascending;
  }
}

TEST(InRaceOrder, RunsOfOneRowOrOverTwentyEightKeepTheirOrder) {
  std::vector<OS_UD> rows;
  for (int h = 29; h >= 1; --h) rows.push_back(Runner("240526", 11, h, h));
  rows.push_back(Runner("240526", 10, 9, 1));  // a race of one row
  const std::vector<std::string> before = Umabans(rows);
  SortWithinRaces(rows, nullptr, kOrderUmaban, false);
  EXPECT_EQ(Umabans(rows), before);
  rows.erase(rows.begin());  // 28 rows of race 11 are sorted
  SortWithinRaces(rows, nullptr, kOrderUmaban, false);
  EXPECT_EQ(rows.front().OSUmaban.str(), "01");
  EXPECT_EQ(rows[27].OSUmaban.str(), "28");
  EXPECT_EQ(rows.back().OSRaceNum.str(), "10");
}

TEST(InRaceOrder, PreviousRunsMoveWithTheirRows) {
  std::vector<OS_UD> rows = StoredRace();
  // Race 10 behind race 11; the previous-run list reaches into race 11 only.
  rows.push_back(Runner("240526", 10, 4, 2));
  rows.push_back(Runner("240526", 10, 2, 1));
  std::vector<OS_UD> zen;
  for (size_t i = 0; i < 5; ++i) {
    OS_UD z;
    z.OSUmaban = rows[i].OSUmaban.view();  // marks its row
    zen.push_back(z);
  }
  SortWithinRaces(rows, &zen, kOrderKakutei, false);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(zen[i].OSUmaban, rows[i].OSUmaban.view()) << i;
  EXPECT_EQ(zen[4].OSUmaban.str(), "04");  // race 10 is not wholly held: left alone
  EXPECT_EQ(Umabans(rows)[4], "02");
}

// `perDay` runners of one race each, newest day first, over `days` days.
std::vector<OS_UD> Days(int days, int perRace, int racesPerDay) {
  std::vector<OS_UD> rows;
  for (int d = days; d >= 1; --d) {
    const std::string date = StrFormat("2405%2.2d", d);
    for (int race = racesPerDay; race >= 1; --race) {
      for (int h = 1; h <= perRace; ++h) rows.push_back(Runner(date, race, h));
    }
  }
  return rows;
}

// Day numbers widen two-digit years by the program's current year.
class BorderLine : public test::VlmTest {};

TEST_F(BorderLine, ChoiceByDensity) {
  struct Case {
    const char* name;
    std::vector<OS_UD> rows;
    int choice;
  } cases[] = {
      {"two rows", Days(1, 2, 1), 0},
      {"40 rows of one day", Days(1, 4, 10), 1},
      {"five runners a race", Days(20, 5, 1), 1},
      {"one row a race, four races a day", Days(20, 1, 4), 2},
      {"one row a day", Days(28, 1, 1), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseBorderLine(c.rows), c.choice) << c.name;
}

TEST_F(BorderLine, LongListsAreSampledAtTheirEnds) {
  // 6,000 rows: runs of five runners a race at both ends, one runner a race
  // in the middle. Only the first 1,000 and the last 2,000 rows are read.
  std::vector<OS_UD> rows;
  for (int i = 0; i < 6000; ++i) {
    const bool middle = i >= 1000 && i < 4000;
    const int race = middle ? i : i / 5;
    const int day = 28 - i * 28 / 6000;
    OS_UD r = Runner(StrFormat("2405%2.2d", day), race % 12 + 1, i % 18 + 1);
    r.OSJyoCD = StrFormat("%2.2d", race / 12 % 10 + 1);
    rows.push_back(r);
  }
  rows.front().OSYear = "27";  // a span of three years keeps the density rules quiet
  EXPECT_EQ(ChooseBorderLine(rows), 1);
  // At 5,000 rows every row is read, and the middle's single runners decide.
  rows.resize(5000);
  EXPECT_EQ(ChooseBorderLine(rows), 0);
}

TEST_F(BorderLine, NeverChoosesTheMeeting) {
  for (int days : {1, 3, 8, 30}) {
    for (int per : {1, 2, 5, 16}) {
      const int c = ChooseBorderLine(Days(days, per, 3));
      EXPECT_GE(c, 0);
      EXPECT_LE(c, 5);
    }
  }
}

TEST(SumLayout, HideTheClickedItem) {
  struct Case {
    const char* layout;
    int item;
    bool changed;
    const char* after;
  } cases[] = {
      {"100101102103", 2, true, "100101002103"},
      {"100101102103", 0, false, "100101102103"},
      {"100101102103", 1, false, "100101102103"},
      {"100101102103", -1, false, "100101102103"},
      {"100101102103", 40, false, "100101102103"},
      {"102101102", 2, true, "002101102"},  // held twice: the first entry only
  };
  for (const Case& c : cases) {
    std::string layout = c.layout;
    EXPECT_EQ(HideSumLayoutItem(layout, c.item), c.changed) << c.layout << " " << c.item;
    EXPECT_EQ(layout, c.after);
  }
}

TEST(SumPopup, GroupNameItemsFollowTheKind) {
  EXPECT_EQ(SumTitleCopyCaption(1, 0), SJ(u8"全ての騎手名をクリップボードにコピー"));
  EXPECT_EQ(SumTitleCopyCaption(78, 1), SJ(u8"カーソル以上の取引市場名名をクリップボードにコピー"));
  EXPECT_EQ(SumTitleCopyCaption(25, 2), SJ(u8"カーソル以下の母父名をクリップボードにコピー"));
  EXPECT_EQ(SumTitleListCaption(2, 1), SJ(u8"カーソル以上の調教師を調教師一覧画面で一覧"));
  EXPECT_EQ(SumTitleListCaption(3, 0), SJ(u8"全ての馬を馬データ検索で一覧"));
  for (int kind : {4, 9, 21, 26, 77, 155}) EXPECT_TRUE(SumTitleCopyCaption(kind, 0).empty()) << kind;
  for (int kind : {22, 24, 78}) EXPECT_TRUE(SumTitleListCaption(kind, 0).empty()) << kind;
  EXPECT_TRUE(SumHideItemShown(true, 2));
  EXPECT_FALSE(SumHideItemShown(true, 0));
  EXPECT_FALSE(SumHideItemShown(false, 2));
}

class RaceMeetingAreaTest : public test::VlmTest {};

TEST_F(RaceMeetingAreaTest, ADayNeitherCalendarNorScheduleKnows) {
  for (const char* key : {"03241101", "05241501", "08242501", "01241101"}) {
    const MeetingArea none = RaceKeyArea(key, {});
    EXPECT_EQ(RaceMeetingArea(key, "0413", false), none) << key;
    EXPECT_EQ(RaceMeetingArea(key, "0413", true), none) << key;
  }
}

// The memo keeps the area by the meeting day, but a race number that fails
// the key's check must still be judged on its own.
TEST_F(RaceMeetingAreaTest, TheMemoAnswersAsEachRaceWould) {
  MeetingAreaMemo memo;
  for (bool byPlan : {false, true}) {
    for (const char* key : {"03241101", "03241112", "03241116", "03241100", "03241133", "03241117",
                            "032411A1", "A3241101", "0324110"}) {
      EXPECT_EQ(memo.Of(key, "0413", byPlan), RaceMeetingArea(key, "0413", byPlan)) << key << byPlan;
    }
  }
}

}  // namespace
}  // namespace zelq
