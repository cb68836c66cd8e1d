// The texts the card analysis's items write for a runner in the CSV,
// tab-separated and work-data forms.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Pins down the exact text AdenItemText gives for one runner, d_, on the card a_. The constructor
// sets little more than the race's identity, so a test starts without odds, weights or a result,
// assigns fields to d_ and reads the items again. Assignments add up within a test, so the order
// of its lines matters. Csv and Work turn the Shift-JIS result into UTF-8 to compare it with the
// literals.
class CardAnalysisItemTextTest : public test::VlmTest {
 protected:
  CardAnalysisItemTextTest() {
    a_.YearYY = "24";
    d_.Place = "05";
    d_.RaceNo = "11";
    d_.MonthDay = "0526";
    d_.Kai = '2';
    d_.Nichi = 'a';
  }
  std::string Csv(int item) { return SjisToUtf8(AdenItemText(a_, d_, item, AdenTextForm::kCsv)); }
  std::string Work(int item) { return SjisToUtf8(AdenItemText(a_, d_, item, AdenTextForm::kWork)); }
  CardAnalysis a_;
  TADen d_;
};

// Commas outside double quotes: the fields an item wrote, less one.
int Separators(const std::string& text) {
  int n = 0;
  bool quoted = false;
  for (const char c : text) {
    // A doubled quote inside a quoted field flips the state twice and leaves it as it was.
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) ++n;
  }
  return n;
}

TEST_F(CardAnalysisItemTextTest, ARunnerWithoutOddsResultsOrPreviousRuns) {
  EXPECT_EQ(Csv(12), "");
  EXPECT_EQ(Csv(200), "");
  EXPECT_EQ(Csv(52), ",");
  EXPECT_EQ(Csv(13), "");
  EXPECT_EQ(Csv(108), "");
  // The time-series odds always print their numbers.
  for (int item = 183; item <= 186; ++item) EXPECT_EQ(Csv(item), "0.0,0") << item;
  for (int item = 187; item <= 190; ++item) EXPECT_EQ(Csv(item), "0.0,0.0,0") << item;
  EXPECT_EQ(Csv(164), ",前無");
  EXPECT_EQ(Csv(28), "");
  // CSV keeps the three separators of four empty fields, so later columns stay in place; the work
  // form below writes nothing.
  EXPECT_EQ(Csv(69), ",,,");
  EXPECT_EQ(Work(69), "");
  EXPECT_EQ(Csv(5), "仮");
  EXPECT_EQ(Csv(6), "未");
  EXPECT_EQ(Csv(18), "未定");
  EXPECT_EQ(Csv(171), "");  // no body weight yet: nothing to divide by
  d_.Futan = 550;
  EXPECT_EQ(Csv(171), "");
  // Futan counts tenths: 55.0 / 480 is 11.458 percent, written as 11.5. Either value at zero
  // leaves the item empty.
  d_.Weight = 480;
  EXPECT_EQ(Csv(171), "11.5");
}

TEST_F(CardAnalysisItemTextTest, OddsAndFinishingOrders) {
  // Odds are held in tenths (123 is 12.3) and WinProb as a fraction (0.064 is 6.4 percent).
  d_.WinOdds = 123;
  d_.WinProb = 0.064;
  d_.PlaceOddsLow = 12;
  d_.PlaceOddsHigh = 25;
  EXPECT_EQ(Csv(12), "12.3");
  EXPECT_EQ(Csv(200), "6.4");
  EXPECT_EQ(Csv(52), "1.2,2.5");
  EXPECT_EQ(Work(52), "1.2-2.5");
  EXPECT_EQ(SjisToUtf8(AdenItemText(a_, d_, 52, AdenTextForm::kTab)), "1.2\t2.5");
  struct Case {
    int order;
    const char* text;
  };
  // A single-digit place is written full-width, a two-digit one in ASCII; 97 to 100 are outcome
  // codes, and only 100 also shows in item 108.
  const Case orders[] = {{5, "５"}, {12, "12"}, {99, "外"}, {98, "止"}, {97, "失"}, {100, "消"}};
  for (const Case& c : orders) {
    d_.Order = static_cast<std::uint8_t>(c.order);
    EXPECT_EQ(Csv(13), c.text) << c.order;
    EXPECT_EQ(Csv(108), c.order == 100 ? "消" : "") << c.order;
  }
}

TEST_F(CardAnalysisItemTextTest, RaceAndRunnerTexts) {
  d_.Course = 0;  // turf
  d_.Distance = 2400;
  d_.Umaban = 7;
  d_.Waku = 4;
  d_.StartTime = "1540";
  d_.Chaku[kChakuAll] = {3, 1, 0, 5};
  d_.ClassCode = 0x10;
  EXPECT_EQ(Csv(3), "芝,2400");
  EXPECT_EQ(Work(3), "芝2400");
  EXPECT_EQ(Csv(1), "11");
  EXPECT_EQ(Csv(5), "4");
  EXPECT_EQ(Csv(6), "7");
  EXPECT_EQ(Csv(99), "15:40");
  EXPECT_EQ(Csv(120), "10");
  EXPECT_EQ(Csv(61), "19");
  EXPECT_EQ(Csv(203), "3,1,0,5");
  EXPECT_EQ(Work(203), "3-1-0-5");
  // The sum of the four counts: 3 + 1 + 0 + 5.
  EXPECT_EQ(Csv(211), "9");
  EXPECT_EQ(SjisToUtf8(AdenItemText(a_, d_, 147, AdenTextForm::kCsv, 12)), "12");
  d_.RaceName = SJ(u8"日本ダービー, 東京優駿");
  EXPECT_EQ(Csv(2), "\"日本ダービー, 東京優駿\"");
}

TEST_F(CardAnalysisItemTextTest, SireTypes) {
  d_.Father = SJ(u8"チチウマ");
  EXPECT_EQ(Csv(79), "");  // not on the list
  // Types are stored from 0 but shown from 1, so 4 reads as 05.
  ASSERT_TRUE(CheckSires().Register(d_.Father, 4));
  EXPECT_EQ(Csv(79), "Type[05]");
}

TEST_F(CardAnalysisItemTextTest, EveryItemWritesItsSeparatorsWithOrWithoutData) {
  TADen filled = d_;
  filled.Distance = 1600;
  filled.Course = 1;
  filled.PlaceOddsLow = 15;
  filled.PlaceOddsHigh = 30;
  filled.Owner = SJ(u8"オーナー,カブ");
  for (const TADen* d : {&d_, &filled}) {
    for (int item = 0; item < kAdenItemCount; ++item) {
      const std::string text = AdenItemText(a_, *d, item, AdenTextForm::kCsv);
      // Counting on the raw Shift-JIS is exact, because the second byte of a character is never a
      // comma or a quote. The comma in Owner passes only if that field is quoted.
      EXPECT_EQ(Separators(text), AdenItemFieldCount(item) - 1) << item << " " << SjisToUtf8(text);
    }
  }
}

}  // namespace
}  // namespace zelq
