// The header strip of the leg panel: the totals, the winning combinations
// with their payouts, the notices and the carry-overs of a day, and when a
// choice of a day fills the panel again.
#include "screens/win5/list/win5_detail.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sjis_text.h"
#include "support/test_vlm.h"

namespace zelq {
namespace win5_detail_test {
namespace {

using test::S;

TDLW5Data DetailDay() {
  TDLW5Data r;
  r.Date = "20240526";
  r.Win5Rate = 700;
  r.TotalVotes = 8000000;
  r.Tousu = {10, 12, 16, 14, 18};
  r.Winner = {1, 0, 5, 0, 2, 0, 7, 0, 3, 0};
  r.ComboCount = 1;
  r.Payout[0] = 1234560;
  r.HitVotes[0] = 50;
  return r;
}

// The weekday reads the program's clock to widen the year.
class Win5DayDetailTest : public test::VlmTest {};

TEST_F(Win5DayDetailTest, TheTotalsAndTheDay) {
  TDLW5Data r = DetailDay();
  Win5DayDetail d = BuildWin5DayDetail(r);
  EXPECT_EQ(d.date, S("2024年 5月26日(日)"));
  // 10 x 12 x 16 x 14 x 18 = 483,840 combinations.
  EXPECT_EQ(d.totals,
            S("総票数：8,000,000 票 (約 8億0000万円)\r\n組合せ総数 ＝ 483,840 点 (約48.4万点)"));
  EXPECT_EQ(d.deadHeat, "");
  EXPECT_FALSE(d.refund);
  EXPECT_EQ(d.carryIn, "");
  EXPECT_EQ(d.carryOut, "");
  r.TotalVotes = 123456789;
  EXPECT_EQ(BuildWin5DayDetail(r).totals.substr(
                0, S("総票数：123,456,789 票 (約 123億4568万円)\r\n").size()),
            S("総票数：123,456,789 票 (約 123億4568万円)\r\n"));
  r.TotalVotes = 0;
  r.Refund = 1;
  d = BuildWin5DayDetail(r);
  EXPECT_EQ(d.totals, S("組合せ総数 ＝ 483,840 点 (約48.4万点)"));
  EXPECT_TRUE(d.refund);
}

TEST_F(Win5DayDetailTest, TheWinningCombinations) {
  struct Case {
    int combos;
    int payout;
    long long carryOut;
    std::string combinationText;
    const char* hits;
    int font;
  } cases[] = {
      {1, 1234560, 0, "", "的中馬番組合せ [  1- 5- 2- 7- 3 ]　  1,234,560円 (的中 :     50票)", 11},
      {1, 0, 0, "", "的中馬番組合せ [  1- 5- 2- 7- 3 ]　　(的中無し)", 11},
      {0, 0, 0, "", "◆配当◆　 (未確定)", 11},
      {0, 0, 500000000, "", "◆配当◆　 (的中無し)", 11},
      {2, 0, 0,
       "0105020703"
       "000012345"
       "0000000020"
       "0105020803"
       "000067890"
       "0000000030",
       "[ 1- 5- 2- 7- 3]　     12,345円 ( 的中 :     20票 )\r\n"
       "[ 1- 5- 2- 8- 3]　     67,890円 ( 的中 :     30票 )",
       10},
      // A block without a payout, then one whose first number is 0 ends the list.
      {5, 0, 0,
       "0105020703"
       "000000000"
       "0000000000"
       "0005020803"
       "000067890"
       "0000000030",
       "[ 1- 5- 2- 7- 3]　　(的中無し)", 9},
  };
  for (const Case& c : cases) {
    TDLW5Data r = DetailDay();
    r.ComboCount = static_cast<uint16_t>(c.combos);
    r.Payout[0] = c.payout;
    r.CarryOverOut = c.carryOut;
    r.ComboText = c.combinationText;
    const Win5DayDetail d = BuildWin5DayDetail(r);
    EXPECT_EQ(d.hits, S(c.hits)) << c.hits;
    EXPECT_EQ(d.hitFontSize, c.font) << c.hits;
    EXPECT_EQ(d.deadHeat, c.combos >= 2
                              ? S("同着あり 配当 計 ") + std::to_string(c.combos) + S(" 件")
                              : std::string());
  }
}

TEST_F(Win5DayDetailTest, TheCarryOvers) {
  TDLW5Data r = DetailDay();
  r.CarryOverIn = 100000000;
  r.CarryOverOut = 250000000;
  // Bonus 100,000,000 / 8,000,000 / 700 x 1000 = 17.857 %; expected value
  // (8,000,000 x 0.7 + 1,000,000) / 8,000,000 = 0.825.
  Win5DayDetail d = BuildWin5DayDetail(r);
  EXPECT_EQ(d.carryIn,
            S("前回からのキャリーオーバー　：　100,000,000 円　( 配当 +17.86%　/　期待値 0.825 )"));
  EXPECT_EQ(d.carryOut, S("次回へのキャリーオーバー　：　250,000,000 円"));
  // Every vote refunded: the amount alone.
  r.RefundVotes = r.TotalVotes;
  EXPECT_EQ(BuildWin5DayDetail(r).carryIn, S("前回からのキャリーオーバー　：　100,000,000 円"));
}

TEST(Win5ShownDayTest, AChoiceFillsThePanelOncePerDayAndLoad) {
  Win5ShownDay shown;
  const struct {
    int index;
    bool forgetFirst;
    bool fills;
  } steps[] = {
      {0, false, true},   {0, false, false}, {1, false, true},
      {1, false, false},  {1, true, true},   {2, false, false},  // beyond the two rows
      {-1, false, false}, {0, false, true},
  };
  for (const auto& s : steps) {
    if (s.forgetFirst) shown.Forget();
    EXPECT_EQ(shown.Choose(s.index, 2), s.fills) << s.index;
  }
}

}  // namespace
}  // namespace win5_detail_test
}  // namespace zelq
