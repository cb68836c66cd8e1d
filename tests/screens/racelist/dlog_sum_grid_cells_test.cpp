// The summary grid's cells: the band colours, the summary items over groups
// tallied from the three-day fixture store, the key column of the kinds and
// the title row. Expected texts are written from the grid's rules by hand.
#include "screens/racelist/dlog_sum_grid_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../store/kc_fixtures.h"
#include "app/tvlm.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/output/dlog_sum_output_items.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_row_colours.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq::sum_grid_cells_test {
namespace {

constexpr Color kLightGreen = ColorFromRgb(0x80FF80);
constexpr Color kLightAqua = ColorFromRgb(0x80FFFF);
constexpr Color kLightYellow = ColorFromRgb(0xFFFF80);
constexpr Color kLightOrange = ColorFromRgb(0xFFC080);
constexpr Color kWhite = ColorFromRgb(0xFFFFFF);
constexpr Color kRed = ColorFromRgb(0xFF0000);
constexpr Color kBlue = ColorFromRgb(0x0000FF);
constexpr Color kGreen = ColorFromRgb(0x008000);

struct BandCase {
  int kind, row;
  const char8_t* text;
  Color want;  // kWhite: left as it came
};

TEST(SumBandsTest, BandColoursByKindRowAndText) {
  const BandCase cases[] = {
      {9, 40, u8"", kLightOrange},      {9, 31, u8"", kLightGreen},    {9, 39, u8"", kLightGreen},
      {9, 41, u8"", kLightGreen},       {9, 30, u8"", kLightAqua},     {9, 19, u8"", kWhite},
      {36, 1, u8"◆同騎手", kLightGreen}, {36, 2, u8"◆乗替り", kLightAqua}, {36, 3, u8"和田→伊藤", kLightYellow},
      {36, 4, u8"和田伊藤→", kWhite},    {36, 5, u8"和田", kWhite},       {18, 1, u8"2024年", kLightAqua},
      {18, 2, u8"2024年1", kWhite},      {18, 3, u8"", kWhite},           {138, 3, u8"", ColorFromRgb(0xFFE0E0)},
  };
  for (const BandCase& k : cases) {
    Color c = kWhite;
    SumCellStyle(k.kind, k.row, c, detail::SjisFromU8(k.text));
    EXPECT_EQ(c, k.want) << k.kind << " row " << k.row;
  }
  // Rows below 2, and the kinds decided by text, are one band with the row above.
  for (int kind : {18, 36, 37, 64, 98}) {
    for (int row = 0; row <= 40; ++row) EXPECT_TRUE(SameStyleAsPrevRow(kind, row)) << kind << " " << row;
  }
  EXPECT_TRUE(SameStyleAsPrevRow(9, 1));
  EXPECT_FALSE(SameStyleAsPrevRow(9, 40));
  EXPECT_FALSE(SameStyleAsPrevRow(9, 41));
  EXPECT_TRUE(SameStyleAsPrevRow(9, 32));
}

test::KCPerson Person(int code, std::string name, int area) {
  test::KCPerson p;
  p.code = code;
  p.shortName = std::move(name);
  p.area = area;
  return p;
}

class SumGridCellsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = std::make_unique<test::TestVlm>();
    rows_ = test::StoreSumFixtureRows();
    TVLM& v = Vlm();
    ASSERT_TRUE(v.EntJvKS(test::KSRecord(Person(1001, SJ(u8"和田"), 1))));
    ASSERT_TRUE(v.EntJvKS(test::KSRecord(Person(1002, SJ(u8"伊藤"), 2))));
    ASSERT_TRUE(v.EntJvCH(test::CHRecord(Person(501, SJ(u8"山田"), 1))));
  }
  static void TearDownTestSuite() {
    env_.reset();
    rows_.clear();
  }
  void SetUp() override {
    ASSERT_EQ(rows_.size(), 60u);
    Shared().MainWindow.KCMihoFColor = 0xFF0000;   // blue ($BBGGRR)
    Shared().MainWindow.KCRittoFColor = 0x0000FF;  // red
    data_.engine = &e_;
    data_.columns = &columns_;
  }
  // The runs of the first race of the fixture (2024-02-24 東京 R1: eight
  // runners, runner n placed n).
  std::vector<const OS_UD*> FirstRace() const {
    std::vector<const OS_UD*> out;
    for (const OS_UD& r : rows_) {
      if (RunDate6(r) == "240224") out.push_back(&r);
    }
    return out;
  }
  // One group on grid row 1 with `key`; returns it for the tallies.
  TDLDosu& OneGroup(int kind, std::string key, int keyNum = 0) {
    e_.kind = kind;
    e_.groups.assign(1, TDLDosu{});
    e_.groups[0].key = std::move(key);
    e_.groups[0].keyNum = keyNum;
    return e_.groups[0];
  }
  std::string Text(int item) {
    columns_ = {item};
    return SumGroupCell(data_, 0, 1, false).text;
  }
  SumGridCell Key(int kind, const char8_t* key, int keyNum = 0, int row = 1) {
    e_.kind = kind;
    e_.groups.assign(static_cast<size_t>(row), TDLDosu{});
    e_.groups.back().key = detail::SjisFromU8(key);
    e_.groups.back().keyNum = keyNum;
    e_.groups.back().place[0] = 1;
    columns_ = {1};
    return SumGroupCell(data_, 0, row, false);
  }

  static inline std::unique_ptr<test::TestVlm> env_;
  static inline std::vector<OS_UD> rows_;
  SumEngine e_;
  std::vector<int> columns_;
  SumGridData data_;
};

TEST_F(SumGridCellsTest, PlaceCountsInTheChosenColumnsAndDigits) {
  TDLDosu& g = OneGroup(7, "1600m");
  const std::vector<const OS_UD*> race = FirstRace();
  ASSERT_EQ(race.size(), 8u);
  for (const OS_UD* r : race) AddRowToSum(g, *r, e_.tally);
  data_.text.dosuCols = 6;
  data_.text.dosuDigits = 5;
  EXPECT_EQ(Text(2), "    1-    1-    1-    1-    1-    3/    8");
  data_.text.dosuCols = 4;
  data_.text.dosuDigits = 2;
  EXPECT_EQ(Text(2), " 1- 1- 1- 5/ 8");
  // A group without runs still shows its counts; its rates stay empty.
  TDLDosu& empty = OneGroup(7, "1200m");
  (void)empty;
  EXPECT_EQ(Text(2), " 0- 0- 0- 0/ 0");
  EXPECT_EQ(Text(3), "");
  EXPECT_EQ(Text(22), "   0");
}

TEST_F(SumGridCellsTest, RatesAndSharesOfGroupsTalliedFromStoredRuns) {
  const std::vector<const OS_UD*> race = FirstRace();
  TDLDosu& g = OneGroup(1, "01001");
  // Three wins in twelve runs: the winner three times, the runner-up nine.
  for (int i = 0; i < 3; ++i) AddRowToSum(g, *race[0], e_.tally);
  for (int i = 0; i < 9; ++i) AddRowToSum(g, *race[1], e_.tally);
  ASSERT_EQ(race[0]->OSKakutei, 1);
  ASSERT_EQ(race[1]->OSKakutei, 2);
  e_.totals = {48, 6, 24, 0};
  EXPECT_EQ(Text(3), " 25.0%");
  EXPECT_EQ(Text(4), "100.0%");
  EXPECT_EQ(Text(11), " 25.0%");  // 12 of 48 runs
  EXPECT_EQ(Text(12), " 50.0%");  // 3 of 6 wins
  EXPECT_EQ(Text(19), " 50.0%");  // 12 of 24 top-3 finishes
  e_.totals = {};
  EXPECT_EQ(Text(11), "");         // no division by 0
  EXPECT_EQ(Text(12), "");
}

TEST_F(SumGridCellsTest, AveragePayoutsRoundHalvesToEvenAsTheOutputDoes) {
  // The first race's winner once (place payout 150) and its runner-up seven
  // times (210): 1,620 yen over eight paid runs, 202.5 yen, shown as 202 in
  // the grid and in the output; the win payout 350 stays 350.
  const std::vector<const OS_UD*> race = FirstRace();
  ASSERT_EQ(race[0]->OSPayFuku, 150);
  ASSERT_EQ(race[1]->OSPayFuku, 210);
  TDLDosu& g = OneGroup(1, "01001");
  AddRowToSum(g, *race[0], e_.tally);
  for (int i = 0; i < 7; ++i) AddRowToSum(g, *race[1], e_.tally);
  EXPECT_EQ(Text(18), "   202");
  EXPECT_EQ(Text(17), "   350");
  const SumOutputCellContext out;
  EXPECT_EQ(SumOutputText(18, g, 1, out), "   202");
  EXPECT_EQ(SumOutputCsv(18, g, 1, out), "202");
}

TEST_F(SumGridCellsTest, PaybackPrizeShareAndTimesOfLargeSums) {
  TDLDosu& g = OneGroup(22, "owner");
  g.place = {3, 0, 0, 0, 0, 9};
  g.payTan = 3600;
  g.prize = 3000000000LL;  // 30 billion yen passes 32 bits at x 100
  e_.totals.prize = 6000000000LL;
  EXPECT_EQ(Text(6), "   300");
  EXPECT_EQ(Text(9), " 50.0%");
  EXPECT_EQ(Text(8), "3000000000" + SJ(u8"万"));
  // Ten 1600 m runs timed 9,630 tenths in all.
  TDLDosu& t = OneGroup(7, "1600m");
  t.place = {1, 1, 1, 1, 1, 5};
  t.distSum = t.timedDist = 16000;
  t.timeSum = 9630;
  t.timedRuns = 10;
  EXPECT_EQ(Text(49), " 1600.0");
  EXPECT_EQ(Text(50), "  96.30");
  EXPECT_EQ(Text(51), " 12.04");
  EXPECT_EQ(Text(52), " 16.61");
  data_.text.kmh = true;
  EXPECT_EQ(Text(52), " 59.81");
  // Thirty seasons of distances pass 2^31 metres: the averages stay right.
  TDLDosu& big = OneGroup(7, "all");
  big.place = {0, 0, 0, 0, 0, 1500000};
  big.distSum = big.timedDist = 2700000000LL;
  big.timeSum = 1620000000LL;
  big.timedRuns = 1500000;
  EXPECT_EQ(Text(49), " 1800.0");
  EXPECT_EQ(Text(50), " 108.00");
  EXPECT_EQ(Text(51), " 12.00");
}

TEST_F(SumGridCellsTest, KeyColumnsOfTheKinds) {
  // Kind 1: the jockey's name in the affiliation colour (美浦 blue).
  SumGridCell c = Key(1, u8"01001");
  EXPECT_EQ(c.text, SJ(u8"和田"));
  EXPECT_EQ(c.font, kBlue);
  c = Key(1, u8"01002");
  EXPECT_EQ(c.font, kRed);
  // Kind 45: jockey, "・" at 8 units, trainer at 10, drawn in parts.
  c = Key(45, u8"0100100501");
  EXPECT_EQ(c.text, std::string(kSumPass));
  ASSERT_EQ(c.parts.size(), 3u);
  EXPECT_EQ(c.parts[0].text, SJ(u8"和田"));
  EXPECT_EQ(c.parts[0].unit, 0);
  EXPECT_EQ(c.parts[0].font, kBlue);
  EXPECT_EQ(c.parts[1].text, SJ(u8"・"));
  EXPECT_EQ(c.parts[1].unit, 8);
  EXPECT_EQ(c.parts[2].text, SJ(u8"山田"));
  EXPECT_EQ(c.parts[2].unit, 10);
  // Kind 36: the other courses' jockeys in green.
  c = Key(36, u8"00000");
  EXPECT_EQ(c.text, SJ(u8"地方・他"));
  EXPECT_EQ(c.font, kGreen);
  // Kind 76: none, or the colour with blue in the high byte.
  c = Key(76, u8"z-----FF0000");
  ASSERT_EQ(c.parts.size(), 3u);
  EXPECT_EQ(c.parts[0].text, SJ(u8" ﾁｪｯｸ無 "));
  EXPECT_EQ(c.parts[0].back, kWhite);
  EXPECT_EQ(c.parts[1].unit, 8);
  EXPECT_EQ(c.parts[2].text, "[FF0000]");
  EXPECT_EQ(c.parts[2].back, kBlue);
  EXPECT_EQ(c.parts[2].unit, 10);
  // Kind 56: a type of 999 reads "チェック無し".
  c = Key(56, u8"999999");
  ASSERT_EQ(c.parts.size(), 3u);
  EXPECT_EQ(c.parts[0].text, SJ(u8"   チェック無し"));
  EXPECT_EQ(c.parts[1].unit, 18);
  EXPECT_EQ(c.parts[2].unit, 20);
  // Kind 53: two colour-mark numbers, "→" at 4 units, the second at 6.
  c = Key(53, u8"0012");
  ASSERT_EQ(c.parts.size(), 3u);
  EXPECT_EQ(c.parts[0].text, SJ(u8"無し"));
  EXPECT_EQ(c.parts[1].unit, 4);
  EXPECT_EQ(c.parts[2].text, "[12]");
  EXPECT_EQ(c.parts[2].unit, 6);
  // Kind 81: "Type無し" or "Type[nn]", "x" at 8 units, the second at 9.
  c = Key(81, u8"0003");
  ASSERT_EQ(c.parts.size(), 3u);
  EXPECT_EQ(c.parts[0].text, SJ(u8"Type無し"));
  EXPECT_EQ(c.parts[2].text, "Type[03]");
  EXPECT_EQ(c.parts[2].unit, 9);
  // Kind 57: "チェック馬" and the badge of the type at 10 units.
  c = Key(57, u8"", 4);
  ASSERT_EQ(c.parts.size(), 2u);
  EXPECT_EQ(c.parts[1].what, SumKeyPart::kCheckBadge);
  EXPECT_EQ(c.parts[1].type, 4);
  EXPECT_EQ(c.parts[1].unit, 10);
  // Kind 61: a race mark's characters 3-6 on its colour code; "(無し)" plain.
  c = Key(61, u8"%3◎本命");
  EXPECT_EQ(c.text, SJ(u8"  ◎本"));
  EXPECT_EQ(Key(61, u8"(無し)").text, SJ(u8"(無し)"));
  // Kind 117 without a group code: the key on light aqua.
  c = Key(117, u8"芝その他");
  EXPECT_EQ(c.text, SJ(u8"芝その他"));
  EXPECT_EQ(c.back, kLightAqua);
}

TEST_F(SumGridCellsTest, ACheckHorseDrawsItsNameAndBadge) {
  const std::string horse = "20201001";
  TCheckUmaList entry;
  entry.uma.UXCode = horse;
  entry.type = 3;
  CheckHorses().TakeCheckHorseEntry(entry, false);
  ASSERT_EQ(CheckHorses().CheckHorseType(horse), 3);
  SumGridCell c = Key(3, u8"ゼルクホース", 20201001);
  EXPECT_EQ(c.text, std::string(kSumPass));
  ASSERT_EQ(c.parts.size(), 2u);
  EXPECT_EQ(c.parts[0].text, SJ(u8"ゼルクホース"));
  EXPECT_EQ(c.parts[0].top, 1);
  EXPECT_EQ(c.parts[1].what, SumKeyPart::kCheckBadge);
  EXPECT_EQ(c.parts[1].type, 3);
  EXPECT_EQ(c.parts[1].unit, 19);
  // The same-value search still compares the name.
  columns_ = {1};
  EXPECT_EQ(SumGridEditText(data_, 0, 1), SJ(u8"ゼルクホース"));
  // A horse off the list shows its name as text.
  c = Key(3, u8"ゼルクホース", 20201002);
  EXPECT_EQ(c.text, SJ(u8"ゼルクホース"));
  EXPECT_TRUE(c.parts.empty());
  CheckHorses().DeleteCheckHorse(horse);
}

struct KeyTextCase {
  int kind;
  const char8_t* key;
  const char8_t* text;
  Color font;
};

TEST_F(SumGridCellsTest, KeyTextsAndColoursByKind) {
  constexpr Color kBlack = 0;
  constexpr Color kMaroon = ColorFromRgb(0x800000);
  const KeyTextCase cases[] = {
      {35, u8"ゼルクG1記念", u8"ゼルクG1記念", kRed},
      {35, u8"ゼルクG2記念", u8"ゼルクG2記念", kBlue},
      {46, u8"ゼルク不明杯", u8"ゼルク不明杯", kMaroon},
      {35, u8"ゼルク特別ステークス", u8"ゼルク特別ス", kBlack},
      {92, u8"20240602", u8"2024. 6. 2 週", kRed},
      {99, u8"20240504", u8"2024. 5. 4 週", kBlue},
      {93, u8"20240525", u8"2024. 5.25", kBlue},
      {93, u8"20240526", u8"2024. 5.26", kRed},
      {93, u8"", u8"(不明)", kBlack},
      {147, u8";@SD,第2", u8"第2", kRed},
      {150, u8"ゼルク", u8"ゼルク", kBlack},
      {12, u8"東京　芝1600", u8"東京　芝1600", kBlue},
      {37, u8"中山　障3000", u8"中山　障3000", kGreen},
      {22, u8"不明", u8"不明", kRed},
      {7, u8"1600m", u8"1600m", kBlack},
  };
  for (const KeyTextCase& k : cases) {
    const SumGridCell c = Key(k.kind, k.key);
    EXPECT_EQ(c.text, detail::SjisFromU8(k.text)) << k.kind;
    EXPECT_EQ(c.font, k.font) << k.kind << " " << detail::SjisFromU8(k.key);
  }
  // The gothic font of the named kinds.
  EXPECT_EQ(Key(22, u8"ゼルク").fontName, SumFont::kUiGothic);
  EXPECT_EQ(Key(1, u8"01001").fontName, SumFont::kGrid);
  // Rows 3, 4, 7 and 8 of the going in aqua; the row's band under the key.
  EXPECT_EQ(Key(11, u8"良", 0, 3).back, ColorFromRgb(0x00FFFF));
  EXPECT_EQ(Key(11, u8"良", 0, 2).back, kWhite);
  EXPECT_EQ(Key(9, u8"40", 0, 40).back, kLightOrange);
}

TEST_F(SumGridCellsTest, RowNumberSelectionAndRowsWithoutAGroup) {
  OneGroup(7, "1600m").place[0] = 1;
  columns_ = {0, 3};
  SumGridCell c = SumGroupCell(data_, 0, 1, false);
  EXPECT_EQ(c.text, "1");
  EXPECT_TRUE(c.centred);
  EXPECT_EQ(c.back, kBlue);
  c = SumGroupCell(data_, 1, 1, true);
  EXPECT_EQ(c.back, ColorFromRgb(0x000080));
  EXPECT_EQ(c.font, kWhite);
  EXPECT_FALSE(SumGroupCell(data_, 1, 2, false).paint);
  // A column outside the layout paints the background only.
  c = SumGroupCell(data_, 5, 1, false);
  EXPECT_TRUE(c.paint);
  EXPECT_EQ(c.text, "");
}

TEST_F(SumGridCellsTest, TitleRowHighlightsTheSortItemOfSortableKinds) {
  columns_ = {0, 1, 2, 3};
  data_.kindCaption = SJ(u8"騎手");
  e_.kind = 1;
  e_.sortItem = 3;
  EXPECT_EQ(SumTitleCell(data_, 1).text, SJ(u8"騎手"));
  EXPECT_EQ(SumTitleCell(data_, 2).text, SJ(u8" 着別度数"));
  SumGridCell t = SumTitleCell(data_, 3);
  EXPECT_EQ(t.text, SJ(u8" 勝率"));
  EXPECT_EQ(t.back, ColorFromRgb(0x00FF00));
  EXPECT_EQ(t.font, 0u);
  t = SumTitleCell(data_, 2);
  EXPECT_EQ(t.back, kSumTitleGreen);
  EXPECT_EQ(t.font, kWhite);
  // Kind 7 is not sortable: its sorted title stays dark green.
  e_.kind = 7;
  t = SumTitleCell(data_, 3);
  EXPECT_EQ(t.back, kSumTitleGreen);
  EXPECT_EQ(t.font, kWhite);
}

TEST_F(SumGridCellsTest, CellTextForCopyingAndSearch) {
  columns_ = {1, 3};
  OneGroup(1, "01001");
  EXPECT_EQ(SumGridEditText(data_, 0, 1), SJ(u8"和田"));
  EXPECT_EQ(SumGridEditText(data_, 1, 1), "");  // not the key column
  EXPECT_EQ(SumGridEditText(data_, 0, 0), "");  // the title row
  EXPECT_EQ(SumGridEditText(data_, 0, 2), "");  // no group
  OneGroup(22, SJ(u8"不明"));
  EXPECT_EQ(SumGridEditText(data_, 0, 1), "");
  OneGroup(22, SJ(u8"ゼルク"));
  EXPECT_EQ(SumGridEditText(data_, 0, 1), SJ(u8"ゼルク"));
  // A self-drawn key still gives its key text.
  OneGroup(45, "0100100501");
  EXPECT_EQ(SumGridEditText(data_, 0, 1), "0100100501");
}

}  // namespace
}  // namespace zelq::sum_grid_cells_test
