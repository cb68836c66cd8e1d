/*
 * Checks how counts of runs by finishing place turn into text columns, sums and percentage rates.
 * One tally is declared twice, as counts and as words, so that the functions for either type can
 * be held to the same numbers. The remaining cases build small tallies of their own for limits,
 * empty input and short rows. Nothing is changed between tests, so they can run in any order.
 */
#include "foundation/place_tallies.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Slots 0 to 4 count places 1 to 5 and slot 5 takes every other result, so 3 wins and 4 fifth
// places stand here.
const Dosu kCounts = {3, 2, 1, 0, 4, 5};  // 15 runs
const DosuWords kWords = {3, 2, 1, 0, 4, 5};

TEST(PlaceTallies, Texts) {
  // With fewer columns than slots, the last column gathers the rest: four columns show 3, 2, 1 and
  // 0+4+5 = 9, then the total.
  EXPECT_EQ(DosuText(kCounts, 4, 2), " 3- 2- 1- 9/15");
  EXPECT_EQ(DosuCsv(kCounts, 4, 2), " 3, 2, 1, 9,15");
  EXPECT_EQ(DosuTextWords(kWords, 4, 2), " 3- 2- 1- 9");
  EXPECT_EQ(DosuText(kCounts, 6, 1), "3-2-1-0-4-5/15");
  EXPECT_EQ(DosuText(kCounts, 2, 3), "  3- 12/ 15");
  EXPECT_EQ(DosuTextWords(kWords, 1, 2), "15");
  EXPECT_EQ(DlDosuText(kCounts, 4, 2), " 3- 2- 1- 9/15");
  EXPECT_EQ(DosuText(Dosu{}, 4, 1), "0-0-0-0/0");
  // The width counts the total too: four columns and a total of 2 bytes each, plus three dashes
  // and a slash, make 14.
  EXPECT_EQ(static_cast<int>(DosuText(kCounts, 4, 2).size()), DosuTextWidth(4, 2));
}

// The counts are right-aligned in their width as "%*lld" puts them: wider
// numbers and minus signs keep every digit.
TEST(PlaceTallies, CountsWiderThanTheirWidthAndNegativeCounts) {
  const Dosu wide = {12345, -3, 0, 7, 0, 1};
  EXPECT_EQ(DosuText(wide, 6, 4), "12345-  -3-   0-   7-   0-   1/12350");
  // The rest column is a signed sum, 0+7+0+1 = 8, and the total still includes the -3.
  EXPECT_EQ(DosuText(wide, 3, 0), "12345--3-8/12350");
  EXPECT_EQ(DosuCsv(Dosu{-2147483647 - 1, 0, 0, 0, 0, 0}, 2, 12), " -2147483648,           0, -2147483648");
}

TEST(PlaceTallies, JoinsAndSums) {
  const std::array<uint8_t, 3> bytes = {1, 2, 3};
  EXPECT_EQ(JoinBytesDash(bytes, 2, 2), " 1- 2");
  EXPECT_EQ(JoinBytesDash(bytes, 0, 2), " 1");  // at least the first
  // A count beyond the array stops at its last element.
  EXPECT_EQ(JoinBytesDash(bytes, 9, 1), "1-2-3");
  const std::array<uint16_t, 2> words = {300, 7};
  EXPECT_EQ(JoinWordsDash(words, 2, 3), "300-  7");
  EXPECT_EQ(SumBytes(bytes, 2), 3);
  EXPECT_EQ(SumWords(words, 2), 307);
  EXPECT_EQ(SumDosu(kCounts), 15);
  EXPECT_EQ(SumDosuWords(kWords), 15);
}

TEST(PlaceTallies, AddingRuns) {
  Dosu d{};
  // Places 0, 6, 18 and -2 all land in the last slot, which makes its 4.
  for (const int place : {1, 3, 5, 0, 6, 18, -2}) AddDosu(d, place);
  EXPECT_EQ(d, (Dosu{1, 0, 1, 0, 1, 4}));

  DosuBytes b{};
  AddDosuByte(b, 0, true);  // skipped
  AddDosuByte(b, 0, false);
  AddDosuByte(b, 2, true);
  EXPECT_EQ(b, (DosuBytes{0, 1, 0, 0, 0, 1}));
  b[0] = 255;
  AddDosuByte(b, 1, false);
  EXPECT_EQ(b[0], 255);  // full, not wrapped to 0
}

TEST(PlaceTallies, Rates) {
  // 1 to 3 are cumulative: 3/15, then (3+2)/15, then (3+2+1)/15. 4 and 5 instead ask for one place
  // alone.
  EXPECT_DOUBLE_EQ(DosuRate(kCounts, 1), 20.0);
  EXPECT_NEAR(DosuRate(kCounts, 2), 33.33, 0.01);
  EXPECT_DOUBLE_EQ(DosuRate(kCounts, 3), 40.0);
  EXPECT_NEAR(DosuRate(kCounts, 4), 13.33, 0.01);  // 2nd places
  EXPECT_NEAR(DosuRate(kCounts, 5), 6.67, 0.01);   // 3rd places
  EXPECT_EQ(DosuRate(kCounts, 6), 0.0);
  EXPECT_EQ(DosuRate(kCounts, 0), 0.0);
  EXPECT_NEAR(DosuRateOfWords(kWords, 2), 33.33, 0.01);
  EXPECT_DOUBLE_EQ(DlDosuRate(kCounts, 3), 40.0);
  // Here 6 is still cumulative and so covers all 15 runs. 102 to 106 count from a place downwards:
  // 102 leaves out the wins, 12/15, and 106 takes the last slot alone, 5/15.
  EXPECT_DOUBLE_EQ(DlDosuRate(kCounts, 6), 100.0);
  EXPECT_DOUBLE_EQ(DlDosuRate(kCounts, 102), 80.0);  // 2nd or worse
  EXPECT_NEAR(DlDosuRate(kCounts, 106), 33.33, 0.01);
  EXPECT_EQ(DlDosuRate(kCounts, 101), 0.0);
  EXPECT_EQ(DlDosuRate(kCounts, 107), 0.0);
  EXPECT_DOUBLE_EQ(Dosu4Rate({1, 1, 1, 1}, 3), 75.0);
  EXPECT_EQ(Dosu4Rate({1, 1, 1, 1}, 4), 0.0);

  const std::array<uint8_t, 6> bytes = {1, 1, 2, 0, 9, 9};
  // The first n bytes are divided by the first m: 1/(1+1+2+0) = 25%. The 9s lie past m and must
  // not count.
  EXPECT_DOUBLE_EQ(DosuRateOfBytes(bytes, 1, 4), 25.0);
  EXPECT_DOUBLE_EQ(DosuRateOfBytes(bytes, 2, 3), 50.0);
}

TEST(PlaceTallies, NoRunsGiveZeroRates) {
  const Dosu none{};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(DosuRate(none, n), 0.0);
  EXPECT_EQ(DosuRateOfWords(DosuWords{}, 3), 0.0);
  EXPECT_EQ(DlDosuRate(none, 1), 0.0);
  EXPECT_EQ(DlDosuRate(none, 103), 0.0);
  EXPECT_EQ(Dosu4Rate({0, 0, 0, 0}, 1), 0.0);
  const std::array<uint8_t, 6> zero{};
  EXPECT_EQ(DosuRateOfBytes(zero, 1, 4), 0.0);
  // m <= n asks for the share of a part that is the whole or more.
  const std::array<uint8_t, 6> some = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(DosuRateOfBytes(some, 3, 3), 0.0);
  EXPECT_EQ(DosuRateOfBytes(some, 5, 2), 0.0);
  EXPECT_EQ(DosuRateOfBytes({}, 0, 4), 0.0);
}

TEST(PlaceTallies, RateTexts) {
  EXPECT_EQ(DosuRateText({0, 0, 0, 0}, 2, 0), SJ(u8"未"));
  EXPECT_EQ(Dosu4RatesText({0, 0, 0, 0}, 2), SJ(u8"未"));
  // The last argument widens the rate from wins to the top two and top three, and larger values
  // stay at the top three.
  EXPECT_EQ(DosuRateText({1, 1, 1, 1}, 1, 0), "1-1-1-1  25.0%");
  EXPECT_EQ(DosuRateText({1, 1, 1, 1}, 1, 1), "1-1-1-1  50.0%");
  EXPECT_EQ(DosuRateText({1, 1, 1, 1}, 1, 2), "1-1-1-1  75.0%");
  EXPECT_EQ(DosuRateText({1, 1, 1, 1}, 1, 9), "1-1-1-1  75.0%");
  EXPECT_EQ(Dosu4RatesText({1, 1, 1, 1}, 2), " 1- 1- 1- 1  50.0%  75.0%");
}

TEST(PlaceTallies, RateSumText) {
  const std::array<int32_t, 14> v = {3, 2, 1, 0, 4, 5, 0, 0, 0, 0, 0, 0, 15000, 3000};
  // Elements 12 and 13 are payout sums averaged over all runs: 15000/15 = 1000 and 3000/15 = 200.
  EXPECT_EQ(DosuRateSumText(v, 6, 2),
            " 3- 2- 1- 0- 4- 5/15( 20.0%/ 33.3%/ 40.0%)  1000" + SJ(u8"円") + " /  200" +
                SJ(u8"円"));
  // Unlike the plain texts, a narrower table has no rest column and its total is only what is
  // shown, 3+2+1 = 6. Rates and averages still divide by all 15 runs.
  EXPECT_EQ(DosuRateSumText(v, 3, 1),
            "3-2-1/6( 20.0%/ 33.3%/ 40.0%)  1000" + SJ(u8"円") + " /  200" + SJ(u8"円"));
  const std::array<int32_t, 6> none{};
  // Without runs the rates and payouts are left out, so there is no division by zero.
  EXPECT_EQ(DosuRateSumText(none, 2, 2), " 0- 0/ 0");
  // Payout sums missing from a short row count as 0.
  const std::array<int32_t, 6> shortRow = {1, 0, 0, 0, 0, 1};
  EXPECT_EQ(DosuRateSumText(shortRow, 2, 1),
            "1-0/1( 50.0%/ 50.0%/ 50.0%)     0" + SJ(u8"円") + " /    0" + SJ(u8"円"));
}

TEST(PlaceTallies, DigitWidths) {
  struct Case {
    int64_t largest;
    int width;
  } cases[] = {{0, 2},      {99, 2},     {100, 3},    {999, 3},      {1000, 4},
               {99999, 5},  {100000, 6}, {999999, 6}, {1000000, 7}};
  // The width is the digit count of the largest number, but at least 2.
  for (const Case& c : cases) EXPECT_EQ(DosuDigitWidth(c.largest), c.width) << c.largest;
  EXPECT_EQ(DosuTextWidth(6, 3), 27);
}

}  // namespace
}  // namespace zelq
