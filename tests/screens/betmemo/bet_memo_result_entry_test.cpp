// The result entry rules: the caption, the boxes taken over and the
// combinations shown beside the payout boxes.

#include "screens/betmemo/bet_memo_result_entry.h"

#include <gtest/gtest.h>

#include <map>

#include "../../bets/bets_test_env.h"
#include "foundation/sjis_literal.h"

namespace zelq::test {
namespace {

// Takes the typed text of the result boxes into a memo's fields and derives from the finishing
// order which payout boxes are shown and for which horses. TakeResultBox and TakePayoutBox write
// to the memo, and ResultBoxText and ResultPayoutText format its values for display. A payout
// box's tag holds the bet type in its tens and the position within that type in its units, so tag
// 33 is PayPlace[3]. ToggleDeadHeat changes what ResultPayoutPanel gives, so the panel has to be
// built again after it.
class ResultEntryTest : public BetsTest {
 protected:
  // A 2024 race (every bet type sold) of `runners` runners.
  static TPmemData Race(int runners) { return TestMemo("05243211", "0526", runners); }
  // Hidden boxes are in the map as well, with shown false, so a test must check shown and not
  // whether the tag exists.
  static std::map<int, ResultPayoutBox> Panel(const TPmemData& m) {
    std::map<int, ResultPayoutBox> out;
    for (const ResultPayoutBox& b : ResultPayoutPanel(m)) out[b.tag] = b;
    return out;
  }
};

TEST_F(ResultEntryTest, CaptionNamesTheMeetingAndTheDate) {
  TPmemData m = Race(16);
  // The key reads as place 05, year 24, meeting 3, day 2 and race 11, which gives the caption its
  // parts apart from month and day.
  m.RaceKey = "05243211";
  m.Month = "05";
  m.Day = "26";
  EXPECT_EQ(ResultEntryCaption(m), SJ(u8"結果入力・３回東京２日目11Ｒ(2024年 5月26日)"));
}

TEST_F(ResultEntryTest, PayoutBoxesKeepOrClear) {
  struct Case {
    const char* typed;
    int32_t stored;
  };
  // A typed 1 clears the payout, because 0 and blank text keep the old one. Spaces are dropped
  // before reading, so " 3 3 " gives 33.
  const Case cases[] = {{"1", 0},    {"0", 55},     {"", 55},    {"   ", 55},
                        {"abc", 55}, {" 3 3 ", 33}, {"120", 120}};
  for (const Case& c : cases) {
    TPmemData m = Race(16);
    m.PayWin[0] = 55;
    TakePayoutBox(m, 0, c.typed);
    EXPECT_EQ(m.PayWin[0], c.stored) << c.typed;
  }
  TPmemData m = Race(16);
  // Each tag gets its own amount, so a value landing in the wrong field would show.
  for (int tag : {1, 30, 33, 10, 11, 20, 21, 40, 44, 50, 51, 60, 61, 70, 71}) {
    TakePayoutBox(m, tag, std::to_string(100 + tag));
    ASSERT_NE(ResultPayoutField(m, tag), nullptr);
    EXPECT_EQ(*ResultPayoutField(m, tag), 100 + tag);
  }
  EXPECT_EQ(m.PayWin[1], 101);
  EXPECT_EQ(m.PayPlace[3], 133);
  EXPECT_EQ(m.PayWide[4], 144);
  EXPECT_EQ(m.PayTrifecta[1], 171);
  EXPECT_EQ(ResultPayoutText(m, 70), "    170");
  EXPECT_EQ(ResultPayoutText(m, 0), "      ");
}

TEST_F(ResultEntryTest, AnOrderBeyondTheFieldIsIgnored) {
  TPmemData m = Race(18);
  m.Order[0] = 7;
  TakeResultBox(m, 1, "19");
  EXPECT_EQ(m.Order[0], 7);
  EXPECT_EQ(ResultBoxText(m, 1), " 7");
  TakeResultBox(m, 1, "18");
  EXPECT_EQ(m.Order[0], 18);
  // Empty text keeps the order, unlike text that is no number; a payout box keeps its value in
  // both cases.
  TakeResultBox(m, 1, "");
  EXPECT_EQ(m.Order[0], 18);
  TakeResultBox(m, 1, "x");  // not a number: the place cleared
  EXPECT_EQ(m.Order[0], 0);
  EXPECT_EQ(ResultBoxText(m, 1), "");
}

TEST_F(ResultEntryTest, FurlongsAreReadEitherWayAndPutInOrder) {
  TPmemData m = Race(16);
  TakeResultBox(m, kResult3F, "36.0");
  // The last four furlongs cannot be faster than the last three, so 36.0 and 34.5 change places.
  // Both are stored in tenths of a second, as 345 and 360.
  TakeResultBox(m, kResult4F, "34.5");
  EXPECT_EQ(ResultBoxText(m, kResult3F), "34.5");
  EXPECT_EQ(m.Last3F, 345);
  EXPECT_EQ(m.Last4F, 360);
  for (const char* typed : {"345", "34.5"}) {
    TakeResultBox(m, kResult3F, typed);
    EXPECT_EQ(m.Last3F, 345) << typed;
  }
  // The digits are minute, seconds and tenths: 1234 is 1:23.4, or 600 + 234 = 834 tenths.
  TakeResultBox(m, kResultTime, "1234");
  EXPECT_EQ(m.WinTime, 600 + 234);
  EXPECT_EQ(ResultBoxText(m, kResultTime), "1234");
}

TEST_F(ResultEntryTest, DeadHeatOfThirdAndFourthInTen) {
  TPmemData m = Race(10);
  m.Order = {3, 8, 5, 1, 0};
  // The argument is the place tied with the next one, here third with fourth, so horses 5 and 1
  // are both third.
  ToggleDeadHeat(m, 3);
  const auto p = Panel(m);
  int place = 0, wide = 0, trio = 0;
  for (const auto& [tag, b] : p) {
    if (!b.shown) continue;
    if (tag >= 30 && tag < 40) ++place;
    if (tag >= 40 && tag < 50) ++wide;
    if (tag >= 60 && tag < 70) ++trio;
  }
  EXPECT_EQ(place, 4);
  // Of the six pairs among 3, 8, 5 and 1, the pair 1-5 is left out, as both its horses are third.
  EXPECT_EQ(wide, 5);
  EXPECT_EQ(trio, 2);
  EXPECT_EQ(p.at(33).combination, " 1");
  EXPECT_EQ(p.at(43).combination, " 1- 3");
  EXPECT_EQ(p.at(44).combination, " 1- 8");
  EXPECT_EQ(p.at(61).combination, " 1- 3- 8");
  EXPECT_EQ(p.at(70).combination, " 3- 8- 5");
  EXPECT_EQ(p.at(71).combination, " 3- 8- 1");
  EXPECT_FALSE(p.at(1).shown);
  EXPECT_FALSE(p.at(51).shown);
  ToggleDeadHeat(m, 3);
  EXPECT_FALSE(Panel(m).at(33).shown);
}

TEST_F(ResultEntryTest, DeadHeatForFirstAndSecond) {
  TPmemData m = Race(16);
  m.Order = {9, 2, 4, 0, 0};
  // Horses 9 and 2 tie for first: the exacta pays in both orders and needs a second box, while the
  // quinella remains the one pair 2-9.
  ToggleDeadHeat(m, 1);
  const auto p = Panel(m);
  EXPECT_EQ(p.at(1).combination, " 2");
  EXPECT_EQ(p.at(20).combination, " 2- 9");
  EXPECT_EQ(p.at(50).combination, " 9- 2");
  EXPECT_EQ(p.at(51).combination, " 2- 9");
  EXPECT_EQ(p.at(71).combination, " 2- 9- 4");
  EXPECT_FALSE(p.at(21).shown);
}

TEST_F(ResultEntryTest, TheSixthAndSeventhWidePayoutsStay) {
  TPmemData memo = Race(16);
  memo.PayWide = {1, 2, 3, 4, 5, 6, 7};
  memo.Memo = "keep";
  TPmemData copy;
  CopyResultFields(memo, copy);
  // Only the first five wide payouts are copied, so the sixth stays 0 here and copying back leaves
  // the memo's 6 and 7 alone.
  EXPECT_EQ(copy.PayWide[5], 0);
  for (int tag = 40; tag < 47; ++tag) TakePayoutBox(copy, tag, "99");
  CopyResultFields(copy, memo);
  EXPECT_EQ(memo.PayWide, (std::array<int32_t, 7>{99, 99, 99, 99, 99, 6, 7}));
  EXPECT_EQ(memo.Memo, "keep");
  for (const ResultPayoutBox& b : ResultPayoutPanel(memo)) {
    if (b.tag / 10 == 4) EXPECT_LT(b.tag, 45);
  }
}

}  // namespace
}  // namespace zelq::test
