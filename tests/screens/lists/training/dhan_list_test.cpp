// The hill-training list without widgets over stored day files, horses and
// offspring records: the days it loads, the lines and rows it takes, the
// fast-time, good-time, lap and class filters, the sort, the race-card mode,
// added days, unregistered horses and the title.
#include "screens/lists/training/dhan_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "dhan_hanro_fixture.h"
#include "screens/lists/training/dhan_hanro_rows.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::HanroRun;

// Runs the list against a store that starts empty for each test, with 1 June 2024 as today. The
// helpers read the shown rows back in display order, so one comparison checks both the filter and
// the sort.
class DhanListTest : public test::VlmTest {
 protected:
  // The keys of the shown rows in display order.
  static std::vector<std::string> Keys(DhanList& list) {
    // RowAt counts from 1, so the loop includes ShownCount itself.
    std::vector<std::string> keys;
    for (int r = 1; r <= list.ShownCount(); ++r) keys.emplace_back(list.RowAt(r)->Key());
    return keys;
  }
  static std::vector<std::string> Dates(DhanList& list) {
    std::vector<std::string> dates;
    for (int r = 1; r <= list.ShownCount(); ++r) dates.push_back(list.RowAt(r)->TrainDate);
    return dates;
  }
  // A run with its times and laps filled in at centre 0. Only the three-furlong time can be
  // chosen, which lets a test decide whether the run counts as fast.
  static HanroRun Run(std::string key, std::string date, int t3 = 400) {
    HanroRun r;
    r.key = std::move(key);
    r.date = std::move(date);
    r.t4 = 560;
    r.t3 = t3;
    r.l4 = 140;
    r.l3 = 135;
    r.l2 = 130;
    r.l1 = 135;
    r.t2 = 265;
    return r;
  }
};

// Without a date the list shows the most recent of the last seven days that
// has runs (today is 2024-06-01), or none.
TEST_F(DhanListTest, OpenDayWithoutADateTakesTheLatestOfSevenDays) {
  struct Case {
    const char* stored;  // the one day with runs
    const char* shown;   // LastDate expected with rows; "" none
  };
  // Today counts as the first of the seven days, so 26 May is the last one reached and 25 May is
  // already too old.
  for (const Case c : {Case{"20240601", "20240601"}, Case{"20240529", "20240529"},
                       Case{"20240526", "20240526"}, Case{"20240525", ""}}) {
    // A fresh store for each case; otherwise the 1 June runs of the first case would be found in
    // the later ones.
    test::TestVlm env;
    test::StoreHanroRuns({Run("21100001", c.stored), Run("21100002", c.stored)});
    DhanList list;
    list.OpenDay("");
    EXPECT_EQ(list.ShownCount(), *c.shown ? 2 : 0) << c.stored;
    if (*c.shown) EXPECT_EQ(list.LastDate, c.shown);
  }
}

TEST_F(DhanListTest, LinesOfFortySixCharactersAndRowsOfAgesOutsideOneToNineteenAreDropped) {
  DhanList list;
  const std::string line = test::HanroLineOf(Run("21100001", "20240601"));
  ASSERT_EQ(line.size(), 47u);
  // One character short of the 47 is refused, so a line cut off at the end of a file adds no row.
  EXPECT_FALSE(list.ParseHanroLine(line.substr(0, 46)));
  EXPECT_TRUE(list.ParseHanroLine(line));
  // The key's two-digit birth year against 2024.
  struct Case {
    const char* key;
    bool kept;
  };
  // The age is 2024 minus the birth year: key 24 gives 0 and is dropped, 23 gives 1 and 05 gives
  // 19, which are kept, and 04 gives 20, which is dropped.
  for (const Case c : {Case{"24100001", false}, Case{"23100001", true}, Case{"05100001", true},
                       Case{"04100001", false}}) {
    EXPECT_EQ(list.ParseHanroLine(test::HanroLineOf(Run(c.key, "20240601"))), c.kept) << c.key;
  }
  // Parsed lines become shown rows only once the filters have run. The three are the first line
  // and the two kept cases.
  list.ApplyFilters();
  ASSERT_EQ(list.ShownCount(), 3);
  const THanroData& first = *list.RowAt(1);
  EXPECT_EQ(first.TrainDate, "20240601");
  EXPECT_EQ(first.TrainWeekday, 6);
  EXPECT_EQ(first.TrainTime, "0700");
  EXPECT_EQ(first.Total4F, 560);
  EXPECT_EQ(first.Lap1, 135);
  // The last furlong's total is the last lap itself, so the parser fills both from one value.
  EXPECT_EQ(first.Total1F, 135);
  // Parsing does not look the horse up; the row only carries the mark that this is still to be
  // done.
  EXPECT_EQ(first.uma.UXPtr, kHanroNotLookedUp);
}

TEST_F(DhanListTest, TrainerModeKeepsOnlyTheTrainersHorses) {
  test::StoreHanroHorse({"21100001", SJ(u8"アオバ"), 1, 500});
  test::StoreHanroHorse({"21100002", SJ(u8"ミドリ"), 1, 600});
  // 21100003 has no horse record and therefore no trainer to match. Its run is left out although
  // 31 May lies within the seven days.
  test::StoreHanroRuns(
      {Run("21100001", "20240601"), Run("21100002", "20240601"), Run("21100003", "20240531")});
  DhanList list;
  list.OpenTrainer(500, "240601", 7);
  EXPECT_EQ(list.HanroListMode, kHanroTrainer);
  EXPECT_EQ(Keys(list), std::vector<std::string>{"21100001"});
  // The total is 1 as well, so the other trainers' runs are dropped while loading and are not
  // merely hidden by a filter.
  EXPECT_EQ(list.TotalCount(), 1);
}

TEST_F(DhanListTest, FastGoodAndLapTests) {
  struct Case {
    int centre, t4, t3, l4, l3, l2, l1;
    bool hard, good;
  };
  // Defaults: 美浦 4F 58.0, 3F 43.0, 2F 28.5, 1F 14.0, laps 14.0 13.8 14.0;
  // 栗東 60.0 44.0 29.0 14.5, laps 14.5.
  for (const Case c :
       {Case{1, 509, 0, 0, 0, 0, 0, true, true}, Case{1, 510, 0, 0, 0, 0, 0, false, true},
        Case{1, 0, 0, 0, 0, 0, 0, false, false}, Case{0, 0, 353, 0, 0, 0, 0, true, true},
        Case{0, 0, 354, 0, 0, 0, 0, false, true}, Case{0, 0, 0, 0, 138, 0, 0, false, true},
        Case{0, 0, 0, 0, 139, 0, 0, false, false}, Case{0, 0, 431, 0, 0, 0, 141, false, false},
        Case{2, 500, 340, 0, 0, 0, 0, false, false}}) {
    THanroData r;
    r.TrainCenter = static_cast<uint8_t>(c.centre);
    r.TrainDate = "20240601";
    r.Total4F = c.t4;
    r.Total3F = c.t3;
    r.Lap4 = c.l4;
    r.Lap3 = c.l3;
    r.Lap2 = c.l2;
    // Both fields are set together, as the parser does, because the checks may read either one.
    r.Lap1 = r.Total1F = c.l1;
    EXPECT_EQ(IsHardTime(r), c.hard) << c.centre << " " << c.t4 << " " << c.t3;
    EXPECT_EQ(IsGoodTime(r), c.good) << c.centre << " " << c.t4 << " " << c.t3 << " " << c.l3;
  }
  THanroData laps;
  laps.Lap4 = 130;
  laps.Lap3 = 124;
  // One lap at the limit is enough: Lap4 is 13.0, but Lap3 is exactly 12.4. A row whose laps are
  // all zero does not pass, although zero is below the limit.
  EXPECT_TRUE(IsWithinLapLimit(laps, 124));
  EXPECT_FALSE(IsWithinLapLimit(THanroData{}, 124));
  laps.Lap3 = 125;
  EXPECT_FALSE(IsWithinLapLimit(laps, 124));

  // The lap border through the filter: "12.4" is kept as "124".
  test::StoreHanroRuns({[] {
                          // The first horse has one lap exactly on the border. The second has no
                          // measured laps and must disappear once the limit is on.
                          HanroRun r = Run("21100001", "20240601");
                          r.l4 = 130;
                          r.l3 = 124;
                          r.l2 = r.l1 = 0;
                          return r;
                        }(),
                        [] {
                          HanroRun r = Run("21100002", "20240601");
                          r.l4 = r.l3 = r.l2 = r.l1 = 0;
                          return r;
                        }()});
  DhanList list;
  list.OpenDay("240601");
  ASSERT_EQ(list.ShownCount(), 2);
  list.LapLimitOn = true;
  // The limit is text in tenths without the point, and setting it changes nothing until
  // ApplyFilters runs.
  list.LapLimitText = "124";
  list.ApplyFilters();
  EXPECT_EQ(Keys(list), std::vector<std::string>{"21100001"});
}

TEST_F(DhanListTest, ClassChoicesByClassMoneyAgeAndStarts) {
  // Two-year-old with 600, three-year-old with 1500 and 1700, a maiden with
  // a start, one without any, an unregistered horse.
  test::StoreHanroHorse({"22100001", SJ(u8"ニサイ"), 1, 500, 600, 600, 1, 0});
  test::StoreHanroHorse({"21100002", SJ(u8"サンサイ"), 1, 500, 1500, 1500, 2, 1});
  test::StoreHanroHorse({"21100003", SJ(u8"オープン"), 1, 500, 1700, 1700, 3, 1});
  test::StoreHanroHorse({"21100004", SJ(u8"ミショウリ"), 1, 500, 0, 0, 0, 2});
  test::StoreHanroHorse({"21100005", SJ(u8"ミシュッソウ"), 1, 500, 0, 0, 0, 0});
  std::vector<HanroRun> runs;
  // 21100006 gets a run but no horse record, which makes it the unregistered horse.
  for (const char* key : {"22100001", "21100002", "21100003", "21100004", "21100005", "21100006"}) {
    runs.push_back(Run(key, "20240601"));
  }
  test::StoreHanroRuns(runs);
  struct Case {
    int choice;
    std::vector<std::string> keys;
  };
  // The choices overlap. 600 is enough for the open class at two, while at three 1500 is not and
  // 1700 is. The choice for 1000 also keeps the open horses, and the one for horses without a
  // start includes the unregistered one.
  for (const Case& c : std::vector<Case>{
           {kHanroClassOpen, {"22100001", "21100003"}},
           {kHanroClass1000, {"22100001", "21100002", "21100003"}},
           {kHanroClassWinner, {"22100001", "21100002", "21100003"}},
           {kHanroClassMaiden, {"21100004"}},
           {kHanroClassNoStart, {"21100005", "21100006"}},
           {kHanroClassUnregistered, {"21100006"}},
       }) {
    DhanList list;
    list.OpenDay("240601");
    list.ClassChoice = c.choice;
    list.ApplyFilters();
    std::vector<std::string> keys = Keys(list);
    // The birth year is skipped in the comparison, so the keys line up by their last six digits;
    // compared whole, 22100001 would come last.
    std::sort(keys.begin(), keys.end(),
              [](const std::string& a, const std::string& b) { return a.substr(2) < b.substr(2); });
    EXPECT_EQ(keys, c.keys) << c.choice;
  }
}

TEST_F(DhanListTest, TheDateColumnShowsTheNewestFirstThenTheOldest) {
  test::StoreHanroRuns(
      {Run("21100001", "20240530"), Run("21100001", "20240601"), Run("21100001", "20240531")});
  DhanList list;
  // Each line of the horse list starts with the key; what follows the blank is extra text.
  list.OpenHorses("21100001 x\r\n", "20240601", 5);
  EXPECT_EQ(list.HanroListMode, kHanroListed);
  // One listed horse: sorted by the date column at once.
  EXPECT_EQ(list.SortColumn, 1);
  EXPECT_EQ(Dates(list), (std::vector<std::string>{"20240601", "20240531", "20240530"}));
  // Sorting again by the same column turns the order round.
  list.SortBy(1);
  EXPECT_EQ(Dates(list), (std::vector<std::string>{"20240530", "20240531", "20240601"}));
  // Going through another column resets the direction, so the date column starts with the newest
  // again instead of turning round once more.
  list.SortBy(2);
  list.SortBy(1);
  EXPECT_EQ(Dates(list), (std::vector<std::string>{"20240601", "20240531", "20240530"}));
}

TEST_F(DhanListTest, ByTrainerUnregisteredHorsesWithOffspringDataFollowAndThoseWithoutComeLast) {
  test::StoreHanroHorse({"21100001", SJ(u8"トウロク"), 1, 500});
  test::StoreHanroOffspring("21100002", 1, 1001, SJ(u8"チチウマ"), 2001, SJ(u8"ハハウマ"));
  // The runs are stored in the reverse of the expected order, so the result has to come from the
  // sort.
  test::StoreHanroRuns(
      {Run("21100003", "20240601"), Run("21100002", "20240601"), Run("21100001", "20240601")});
  DhanList list;
  list.OpenDay("240601");
  // The lookup must come before the sort, because it is what tells a horse with offspring data
  // from one without. It takes an index from 0 here, while RowAt counts from 1.
  for (int i = 0; i < list.ShownCount(); ++i) list.LoadUnregisteredHorse(i);
  list.SortBy(7);
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"21100001", "21100002", "21100003"}));
}

TEST_F(DhanListTest, AnUnregisteredHorseIsNamedAfterItsDamThenByTheHorseNameData) {
  test::StoreHanroOffspring("21100002", 2, 1001, SJ(u8"チチウマ"), 2001, SJ(u8"ハハウマ"));
  test::StoreHanroOffspring("21100003", 1, 1001, SJ(u8"チチウマ"), 2002, SJ(u8"ボバ"));
  // 21100003 has both a dam and an entry in the horse-name data, so it shows which of the two
  // names wins.
  test::StoreHanroNameMeaning("21100003", SJ(u8"ゼルクスター"));
  test::StoreHanroRuns(
      {Run("21100002", "20240601"), Run("21100003", "20240601"), Run("21100004", "20240601")});
  DhanList list;
  list.OpenDay("240601");
  ASSERT_EQ(list.ShownCount(), 3);
  for (int i = 0; i < list.ShownCount(); ++i) list.LoadUnregisteredHorse(i);
  THanroData& dam = *list.RowAt(1);
  EXPECT_EQ(dam.uma.UXPtr, kHanroFromSanku);
  // The name is the dam's in half-width kana, then の and the two-digit birth year, the 21 at the
  // start of the key.
  EXPECT_EQ(dam.uma.UXName.str(), SJ(u8"ﾊﾊｳﾏの21"));
  EXPECT_EQ(dam.uma.UXSex, 2);
  EXPECT_EQ(dam.uma.UXKtF1Code, 1001);
  EXPECT_EQ(dam.uma.UXKtM1Code, 2001);
  // The pedigree text holds the sire's name from position 176 on. The length is asserted first
  // because substr throws when it starts beyond the end.
  ASSERT_GT(dam.SankuText.size(), 176u);
  EXPECT_EQ(dam.SankuText.substr(176), SJ(u8"チチウマ"));
  EXPECT_EQ(list.RowAt(2)->uma.UXName.str(), SJ(u8"ゼルクスター"));
  // Without any record the lookup still leaves its mark, so the row no longer counts as not looked
  // up, and the name stays empty.
  EXPECT_EQ(list.RowAt(3)->uma.UXPtr, kHanroUnregistered);
  EXPECT_EQ(list.RowAt(3)->uma.UXName.str(), "");
}

TEST_F(DhanListTest, TheTitleOfADayAndOfAPeriod) {
  std::vector<HanroRun> runs;
  for (int i = 1; i <= 40; ++i) {
    // The padding keeps each key at eight digits: 1 becomes 21100001 and 12 becomes 21100012. The
    // first twelve runs take 34.0 over three furlongs, which is fast at 美浦, and the others 43.0,
    // which is not.
    HanroRun r = Run("211" + std::string(i < 10 ? "0000" : "000") + std::to_string(i), "20240601",
                     i <= 12 ? 340 : 430);
    runs.push_back(r);
  }
  test::StoreHanroRuns(runs);
  DhanList list;
  list.OpenDay("240601");
  list.SelHard = true;
  list.ApplyFilters();
  // The filter lowers only the first number to 12; the second still counts all the loaded runs.
  EXPECT_EQ(list.UpdateTitle(), SJ(u8"2024年 6月 1日(土) の坂路調教一覧   (選択 12件/全 40件)"));
  DhanList period;
  // An empty horse list does not restrict the horses, so all 40 runs are shown. The three days
  // include the last one: 30 May, 31 May and 1 June.
  period.OpenHorses("", "240601", 3);
  EXPECT_EQ(period.UpdateTitle(),
            SJ(u8"坂路調教一覧  2024年 5月30日～2024年 6月 1日 (過去3日間)   (選択 40件/全 40件)"));
}

TEST_F(DhanListTest, AddingDaysAndTheDayButtons) {
  test::StoreHanroRuns({Run("21100001", "20240601"), Run("21100001", "20240520")});
  DhanList list;
  list.OpenHorses("21100001\r\n", "240601", 7);
  EXPECT_EQ(list.ShownCount(), 1);
  // Zero, negative and too large numbers of days are refused and leave the period as it was, seven
  // days from 1 June back to 26 May.
  for (const int days : {0, -1, 4001}) {
    EXPECT_FALSE(list.AddDays(days)) << days;
    EXPECT_EQ(list.LastDate, "20240526");
  }
  // Seven more days move the start from 26 May to 19 May, which brings in the run of 20 May.
  EXPECT_TRUE(list.AddDays(7));
  EXPECT_EQ(list.LastDate, "20240519");
  EXPECT_EQ(list.ShownCount(), 2);

  DhanList day;
  day.OpenDay("240601");
  // The day buttons move by one calendar day and do not skip to a day with runs, so 31 May is
  // shown empty.
  day.LoadPrevDay();
  EXPECT_EQ(day.LastDate, "20240531");
  EXPECT_EQ(day.ShownCount(), 0);
  day.LoadNextDay();
  EXPECT_EQ(day.ShownCount(), 1);
}

TEST_F(DhanListTest, RaceCardModeShowsTheChosenRunnerFromTheDayBeforeTheRace) {
  RaceCard card;
  card.header.year = "24";
  card.header.month = "06";
  card.header.dayOfMonth = "01";
  card.header.shortName = SJ(u8"テスト特別");
  for (const char* key : {"21100001", "21100002"}) {
    O_UD r;
    r.OUIndex.UXCode = key;
    r.OUWakuban = 1;
    card.runners.push_back(r);
  }
  card.runnerCount = 2;
  // The race is on 1 June: the list runs from 31 May back over 24 days (8 May).
  test::StoreHanroRuns({Run("21100001", "20240601"), Run("21100001", "20240531"),
                        Run("21100001", "20240508"), Run("21100001", "20240507"),
                        Run("21100002", "20240530")});
  DhanList list;
  // The second argument is the chosen row counted from 1, here the first runner; 0 means that none
  // is chosen.
  list.OpenRaceCard(24, 1, "21100001 a\r\n21100002 b\r\n", card);
  EXPECT_TRUE(list.RaceCardMode());
  EXPECT_TRUE(list.SingleHorse);
  EXPECT_EQ(list.StartDate, "20240531");
  EXPECT_EQ(list.LastDate, "20240508");
  // The other runner's run of 30 May is loaded too and only hidden, so the total is 3 while two
  // rows are shown.
  EXPECT_EQ(list.TotalCount(), 3);
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"21100001", "21100001"}));
  EXPECT_EQ(Dates(list), (std::vector<std::string>{"20240531", "20240508"}));
  EXPECT_EQ(list.SortColumn, 1);
  list.SortBy(1);
  EXPECT_EQ(Dates(list), (std::vector<std::string>{"20240508", "20240531"}));
  EXPECT_EQ(list.UpdateTitle().substr(0, SJ(u8"【テスト特別】出走馬の").size()),
            SJ(u8"【テスト特別】出走馬の"));
  // "全馬" down: every runner's runs.
  list.SetAllRunners(true);
  list.ApplyFilters();
  EXPECT_EQ(list.ShownCount(), 3);
  // Without a chosen row the list opens on every runner.
  DhanList all;
  all.OpenRaceCard(24, 0, "21100001 a\r\n21100002 b\r\n", card);
  EXPECT_FALSE(all.SingleHorse);
  EXPECT_EQ(all.ShownCount(), 3);
  // The text after the eight-character key is returned with its leading blank but without the line
  // break.
  EXPECT_EQ(all.RelatedData("21100002"), " b");
}

}  // namespace
}  // namespace zelq
