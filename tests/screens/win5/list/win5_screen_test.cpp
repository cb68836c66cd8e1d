// The WIN5 data list's screen core: the period, the load of the stored days,
// the questions after it, the tabs and the user layouts, the drill-downs.
#include "screens/win5/list/win5_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/win5/list/win5_settings.h"
#include "support/test_vlm.h"
#include "win5_fixture.h"

namespace zelq {
namespace win5_screen_test {
namespace {

using test::PlainWin5Day;

class Win5ScreenTest : public test::VlmTest {};

TEST_F(Win5ScreenTest, TheInitialPeriodFollowsItsSetting) {
  const struct {
    char digit;
    const char* from;
  } cases[] = {{'0', "20230601"},
               {'1', "20231202"},
               {'2', "20110424"},
               {'3', "20220601"},
               {'7', "20230601"}};
  for (const auto& c : cases) {
    Win5Settings().WindowFlag.Set(win5_flag::kInitialPeriod, c.digit);
    const Win5Screen s;
    EXPECT_EQ(s.ToDate, "20240602") << c.digit;
    EXPECT_EQ(s.FromDate, c.from) << c.digit;
  }
}

TEST_F(Win5ScreenTest, LoadsTheStoredDaysOfThePeriodNewestFirst) {
  test::Win5Spec earlier = PlainWin5Day("20240519");
  earlier.legs = {"05020809", "08030809", "05020810", "08030810", "05020811"};
  test::StoreWin5Day(earlier);
  test::StoreWin5Day(PlainWin5Day("20240526", 7777770));
  // A WIN5 file of a day the calendar has no meeting on is never read.
  ASSERT_TRUE(Vlm().EntJvWF(test::Win5Record(PlainWin5Day("20240512")) + "\r\n"));
  Win5Screen s;
  EXPECT_EQ(s.PeriodText(), SJ(u8"WIN5データ無し"));
  s.FromDate = "20100101";
  ASSERT_TRUE(s.LoadRange());
  EXPECT_EQ(s.FromDate, "20110424");
  ASSERT_EQ(s.RowCount(), 2);
  EXPECT_EQ(s.RowAt(1)->Date, "20240526");
  EXPECT_EQ(s.RowAt(1)->Payout[0], 7777770);
  EXPECT_EQ(s.RowAt(2)->Date, "20240519");
  EXPECT_EQ(s.RowAt(3), nullptr);
  EXPECT_EQ(s.PeriodText(), SJ(u8"2011年 4月24日～2024年 6月 2日 (2件)"));
  // The first WIN5 day is missing: the rebuild is offered.
  EXPECT_EQ(
      s.MissingDataQuestion(),
      SJ(u8"一部のWIN5のデータが登録されていません.\r\n\r\n　過去のWIN5データを再構築しますか？"));

  s.ToDate = "2024x";
  s.FromDate = "20240520";
  ASSERT_TRUE(s.LoadRange());
  EXPECT_EQ(s.ToDate, "20240601");  // today
  EXPECT_EQ(s.RowCount(), 1);
  s.FromDate = "20240527";
  EXPECT_FALSE(s.LoadRange());
  EXPECT_EQ(s.PeriodText(), SJ(u8"2024年 5月27日～2024年 6月 1日 (0件)"));
  EXPECT_EQ(s.MissingDataQuestion(),
            SJ(u8"　 WIN5のデータがありません.\r\n\r\n過去のWIN5データを取得しますか？"));
}

TEST_F(Win5ScreenTest, TabsWrapRoundAndUserLayoutsChangeOnlyOnUserTabs) {
  Win5Screen s;
  s.SetTab(kWin5TabCount - 1);
  s.StepTab(1);
  EXPECT_EQ(s.tab(), 0);
  EXPECT_EQ(s.TabTitle(0), SJ(u8"基本"));
  s.StepTab(-1);
  EXPECT_EQ(s.tab(), kWin5TabCount - 1);
  EXPECT_EQ(s.TabTitle(5), SJ(u8"★１"));

  s.SetTab(0);
  EXPECT_FALSE(s.HideColumn(1));
  EXPECT_FALSE(s.ResetLayout());
  // "基本" copied to ★6, then its item 146 hidden there.
  ASSERT_TRUE(s.CopyLayoutTo(5));
  s.SetTab(10);
  EXPECT_EQ(s.ColumnItem(1), 146);
  ASSERT_TRUE(s.HideColumn(1));
  EXPECT_EQ(s.ColumnItem(1), 55);
  EXPECT_EQ(s.UserLayout(5).substr(0, 9), "1000E6155");  // 146 is "E6"
  ASSERT_TRUE(s.ResetLayout());
  EXPECT_EQ(s.UserLayout(5), "100");
  EXPECT_EQ(s.ColumnItem(1), kWin5EndItem);
  EXPECT_EQ(s.ColumnItem(-1), -1);

  // The layouts and modes go back to [WIN5L].
  s.CopyLayoutTo(7);
  s.deadHeatMode = 1;
  s.SaveSettings();
  EXPECT_EQ(Win5Settings().DispFieldFlag[7], "100");
  EXPECT_EQ(Win5Settings().WindowFlag.Digit(win5_flag::kDeadHeatMode), 1);
  EXPECT_EQ(Win5Screen().deadHeatMode, 1);
  // The days are listed by date: its header is black on lime.
  s.SetTab(0);
  EXPECT_EQ(s.HeaderBack(0), win5_color::kLime);
  EXPECT_EQ(s.HeaderFont(0), win5_color::kBlack);
  EXPECT_EQ(s.HeaderBack(1), win5_color::kGreen);
  EXPECT_EQ(s.HeaderFont(1), win5_color::kWhite);
}

TEST_F(Win5ScreenTest, ADoubleClickOpensTheLegsResultsOrItsWinner) {
  test::StoreWin5Day(PlainWin5Day("20240526"));
  std::string opened;
  Vlm().Screens().Set<DispRaceResultReq>([&](const DispRaceResultReq& r, const OpenContext&) {
    opened = "race " + r.raceKey + " " + r.mmdd;
    return true;
  });
  Vlm().Screens().Set<DispUmaDataReq>([&](const DispUmaDataReq& r, const OpenContext&) {
    opened = "horse " + std::string(r.horseKey);
    return true;
  });
  Win5Screen s;
  ASSERT_TRUE(s.LoadRange());
  s.SetTab(4);
  const auto columnOf = [&](int item) {
    for (int c = 0; c < static_cast<int>(s.columns().size()); ++c) {
      if (s.ColumnItem(c) == item) return c;
    }
    return -1;
  };
  s.OpenCell(columnOf(36), 1, {});  // "第1レース"
  EXPECT_EQ(opened, "race " + RaceIdToRaceKey("2024052605021009") + " 0526");
  s.OpenCell(columnOf(78), 1, {});  // the winner of leg 3
  EXPECT_EQ(opened, "horse 21100001");
  opened.clear();
  s.OpenCell(columnOf(5), 1, {});  // no drill-down
  EXPECT_EQ(opened, "");
}

}  // namespace
}  // namespace win5_screen_test
}  // namespace zelq
