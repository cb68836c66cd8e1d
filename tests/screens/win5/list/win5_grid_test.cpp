// The cells of the WIN5 data grid: texts and colours of the day items and the
// leg items, the second lines of dead heats, and the tabs' columns.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tvlm.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/results/race/results_settings.h"
#include "screens/win5/list/win5_cells.h"
#include "screens/win5/list/win5_items.h"
#include "support/sjis_text.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace win5_grid_test {
namespace {

using namespace win5_color;

class Win5GridTest : public test::VlmTest {};

// A settled day with five legs of 16 runners, horse numbers 3, 7, 1, 12, 5.
TDLW5Data PlainDay() {
  TDLW5Data r;
  r.Date = "20240526";
  r.LegRace = {"05021009", "08031009", "05021010", "08031010", "05021011"};
  r.Win5Rate = 700;
  r.TotalVotes = 8000000;
  r.ComboCount = 1;
  r.Payout[0] = 1234560;
  r.HitVotes[0] = 50;
  r.HitVotesSum = 50;
  r.ValidVotes = {4000000, 1600000, 400000, 80000, 50};
  r.VoteOrder = {0, 1, 2, 3, 4};
  const std::array<int, 5> winners{3, 7, 1, 12, 5};
  const std::array<int, 5> ninki{2, 5, 1, 9, 3};
  const std::array<int, 5> odds{45, 123, 18, 356, 70};
  for (size_t i = 0; i < 5; ++i) {
    r.Winner[2 * i] = static_cast<uint8_t>(winners[i]);
    r.WinNinki[2 * i] = static_cast<uint8_t>(ninki[i]);
    r.WinOdds[2 * i] = odds[i];
    r.Touroku[i] = 16;
    r.Tousu[i] = 16;
    r.TanRate[i] = 800;
    r.DataKubun[i] = '7';
    r.StartTime[i] = "1525";
    r.Kyori[i] = 1600;
    r.RaceName[i] = "RACE" + std::to_string(i + 1);
    r.Honsho[i] = 1000;
  }
  r.CourseFlags[1] = kCourseDirt;
  r.CourseFlags[2] = kCourseJump;
  r.StartTime[0] = "1445";
  return r;
}

std::string Text(int item, const TDLW5Data& r, Win5CellOptions o = {}) {
  return Win5DayCell(item, r, 1, o).line1.text;
}

TEST_F(Win5GridTest, DayItemsOfAPlainDay) {
  const TDLW5Data r = PlainDay();
  const struct {
    int item;
    const char8_t* text;
  } cases[] = {
      {0, u8"2024. 5.26"},
      {2, u8"東･京"},
      {4, u8" 1,048,576"},
      {5, u8"  8,000,000票"},
      {6, u8"  1,234,560円"},
      {7, u8"      50票"},
      {8, u8" 3- 7- 1-12- 5"},
      {14, u8" 16x16x16x16x16"},
      {15, u8"  8億0000万円"},
      {20, u8"1-1-1-0-1-1"},
      {21, u8" 4.0"},
      {23, u8"   1.8"},
      {24, u8"  35.6"},
      {96, u8"東-京-東-京-東"},
      {116, u8"14:45"},
      {117, u8"15:25"},
      {121, u8" 1- 2- 3- 5- 9"},
      {122, u8"1-2-3-4-5"},
      {141, u8" 80"},
      {142, u8"  3/1/1"},
      {144, u8" 20"},
      {146, u8"2"},
      {157, u8"1"},
      {158, u8"9"},
      {164, u8"RACE5       "},
      {186, u8"70.0%"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.item, r), test::U(c.text)) << c.item;
}

// The payouts the legs' win odds promise against the real one: 16-17 from
// the win pools' shares (1 / (odds + 0.5) x 0.8 per leg, at a WIN5 return of
// 70 percent), 18-19 from the product of the odds.
TEST_F(Win5GridTest, ExpectedPayoutsAndShares) {
  const TDLW5Data r = PlainDay();
  const struct {
    int item;
    const char8_t* text;
    Color font;
  } cases[] = {
      {16, u8"   558万", kBlue},     // 55,814 x 100 yen
      {17, u8"  0.22", kBlue},       // 1,234,560 / 5,581,447
      {18, u8"   248万", kBlue},     // 4.5 x 12.3 x 1.8 x 35.6 x 7.0 = 24,828
      {19, u8"   0.50", kRed},       // 1,234,560 / 2,482,780
      {22, u8"  80.9%", kMaroon},    // the five shares summed
      {134, u8" 0.0 (  --)", kRed},  // no favourite stored
      {140, u8"  0.00%", kBlack},
      {159, u8"50.0000%", kBlack},  // 4,000,000 of 8,000,000 alive after leg 1
  };
  for (const auto& c : cases) {
    const Win5Cell cell = Win5DayCell(c.item, r, 1, {});
    EXPECT_EQ(cell.line1.text, test::U(c.text)) << c.item;
    EXPECT_EQ(cell.line1.font, c.font) << c.item;
  }
}

TEST_F(Win5GridTest, PayoutColoursAndTheDaysWithoutAPayout) {
  TDLW5Data r = PlainDay();
  const struct {
    int payout;
    Color font;
    bool yellow;
  } cases[] = {{100000000, kBlack, true},
               {10000000, kRed, false},
               {1000000, kBlue, false},
               {999999, kBlack, false}};
  for (const auto& c : cases) {
    r.Payout[0] = c.payout;
    const Win5Cell cell = Win5DayCell(6, r, 1, {});
    EXPECT_EQ(cell.line1.font, c.font) << c.payout;
    EXPECT_EQ(!cell.line1.plainBack && cell.line1.back == kYellow, c.yellow) << c.payout;
  }
  r.Payout[0] = 0;
  r.HitVotes[0] = 0;
  Win5Cell open = Win5DayCell(6, r, 1, {});
  EXPECT_EQ(open.line1.text, SJ(u8"(未確定)"));
  EXPECT_EQ(open.line1.font, kGrey);
  EXPECT_TRUE(open.line1.plainBack);
  EXPECT_TRUE(open.centred);
  r.CarryOverOut = 300000000;
  const Win5Cell none = Win5DayCell(6, r, 1, {});
  EXPECT_EQ(none.line1.text, SJ(u8"(的中者無し)"));
  EXPECT_EQ(none.line1.back, kYellow);
  EXPECT_EQ(Text(7, r), SJ(u8"(的中無し)"));
}

// 300,000,000 yen brought in, all of it paid out to 50 winning votes.
TEST_F(Win5GridTest, ACarryOverDay) {
  TDLW5Data r = PlainDay();
  r.CarryOverIn = 300000000;
  const struct {
    int item;
    const char8_t* text;
    Color font;
  } cases[] = {
      {10, u8"   300,000,000円", kBlack},
      {11, u8"", kBlack},
      // 300,000,000 / 8,000,000 / 700 x 1000
      {12, u8" +53.57%", kRed},
      // (8,000,000 x 0.7 + 3,000,000) / 8,000,000
      {13, u8" 1.075", kRed},
      {123, u8"  6,000,000円", kRed},
      {143, u8"          0", kGrey},
      {145, u8"", kBlack},
  };
  for (const auto& c : cases) {
    const Win5Cell cell = Win5DayCell(c.item, r, 1, {});
    EXPECT_EQ(cell.line1.text, test::U(c.text)) << c.item;
    EXPECT_EQ(cell.line1.font, c.font) << c.item;
  }
  // Without the carry-over: 8,000,000 / 100 x 700 / 50 = 1,120,000 and the
  // ten yen above it, on light green.
  Win5CellOptions without;
  without.withoutCarryOver = true;
  const Win5Cell payout = Win5DayCell(6, r, 1, without);
  EXPECT_EQ(payout.line1.text, SJ(u8" 11,200,010円"));
  EXPECT_EQ(payout.line1.font, kRed);
  EXPECT_EQ(payout.line1.back, kLightGreen);
  EXPECT_EQ(Text(13, PlainDay()), " 0.700");
  EXPECT_EQ(Win5DayCell(13, PlainDay(), 1, {}).line1.font, kGrey);

  r.Refund = 1;
  EXPECT_EQ(Text(9, r), SJ(u8"取消"));
  EXPECT_EQ(Win5DayCell(9, r, 1, {}).line1.font, kBlue);
  r.RefundVotes = 2000;
  EXPECT_EQ(Text(9, r), SJ(u8"返還"));
  EXPECT_EQ(Win5DayCell(9, r, 1, {}).line1.font, kRed);
  EXPECT_EQ(Text(145, r), "  0.025%");
}

TEST_F(Win5GridTest, VotesInTenThousandsAndTheFieldSizeRatio) {
  TDLW5Data r = PlainDay();
  r.TotalVotes = 123456789;
  EXPECT_EQ(Text(15, r), SJ(u8"123億4568万円"));
  r.TotalVotes = 0;
  EXPECT_EQ(Text(15, r), SJ(u8" (データ無し)"));
  r.Tousu = {18, 18, 18, 18, 18};
  EXPECT_EQ(Text(35, r), SJ(u8" 100.0%"));
}

TEST_F(Win5GridTest, ACancelledLegSaysSoInItsPostTime) {
  TDLW5Data r = PlainDay();
  r.DataKubun[3] = '9';
  const Win5Cell cell = Win5DayCell(119, r, 1, {});
  EXPECT_EQ(cell.line1.text, SJ(u8"中止"));
  EXPECT_EQ(cell.line1.back, kYellow);
  EXPECT_EQ(Win5DayCell(116, r, 1, {}).line1.font, kBlue);  // the first leg's time
}

TEST_F(Win5GridTest, TheMainRaceNamesItsLegUnlessItIsTheLast) {
  TDLW5Data r = PlainDay();
  r.Honsho = {5000, 9000, 3000, 12000, 8000};
  r.MainLeg = MainLegOf(r);
  r.RaceName[3] = "RACE4 G1";
  const Win5Cell cell = Win5DayCell(164, r, 1, {});
  EXPECT_EQ(cell.line1.text, "RACE4 G1    [4]");
  EXPECT_EQ(cell.line1.font, kRed);
  r.MainLeg2 = 99;
  EXPECT_EQ(Text(165, r), "");
}

TEST_F(Win5GridTest, ADeadHeatDrawsSecondLinesInModeZeroAndAquaInModeOne) {
  TDLW5Data r = PlainDay();
  r.ComboCount = 2;
  r.DeadHeat[3] = 1;
  r.Winner[7] = 14;
  r.WinNinki[7] = 11;
  r.WinOdds[7] = 512;
  r.Payout[1] = 2345670;
  r.HitVotes[1] = 30;
  EXPECT_TRUE(Win5TwoLineRow(r));
  const Win5Cell payout = Win5DayCell(6, r, 1, {});
  ASSERT_TRUE(payout.twoLines);
  EXPECT_EQ(payout.line2.text, SJ(u8"  2,345,670円"));
  EXPECT_TRUE(payout.fromTop);
  const Win5Cell horses = Win5DayCell(8, r, 1, {});
  EXPECT_EQ(horses.line2.text, " 3- 7- 1-14- 5");
  const Win5Cell ninki = Win5DayCell(28, r, 1, {});
  EXPECT_EQ(ninki.line1.text, "9");
  EXPECT_EQ(ninki.line2.text, "11");
  const struct {
    int item;
    const char* line1;
    const char* line2;
  } lines[] = {
      {7, "      50", "      30"},  // followed by "票"
      {20, "1-1-1-0-1-1", "1-1-1-0-1-1"},
      {21, " 4.0", " 4.4"},
      {33, " 35.6", " 51.2"},
      {121, " 1- 2- 3- 5- 9", " 1- 2- 3- 5-11"},
      {144, " 20", " 22"},
      {158, "9", "11"},
  };
  for (const auto& l : lines) {
    const Win5Cell cell = Win5DayCell(l.item, r, 1, {});
    ASSERT_TRUE(cell.twoLines) << l.item;
    EXPECT_EQ(cell.line1.text.substr(0, std::string(l.line1).size()), l.line1) << l.item;
    EXPECT_EQ(cell.line2.text.substr(0, std::string(l.line2).size()), l.line2) << l.item;
  }
  EXPECT_EQ(Win5DayCell(33, r, 1, {}).line2.back, kLime);
  // A leg item of a leg without a dead heat is centred in the row.
  EXPECT_FALSE(Win5DayCell(25, r, 1, {}).fromTop);

  Win5CellOptions one;
  one.deadHeatMode = 1;
  const Win5Cell aqua = Win5DayCell(6, r, 1, one);
  EXPECT_FALSE(aqua.twoLines);
  EXPECT_EQ(aqua.line1.back, kAqua);
  EXPECT_EQ(Win5DayCell(33, r, 1, one).line1.back, kAqua);
  EXPECT_TRUE(Win5DayCell(31, r, 1, one).line1.plainBack);
}

TEST_F(Win5GridTest, LegItemsOfAPlainDay) {
  const TDLW5Data r = PlainDay();
  EXPECT_EQ(Text(25, r), "2");
  EXPECT_EQ(Text(31, r), " 12.3");
  EXPECT_EQ(Win5DayCell(31, r, 1, {}).line1.font, kBlue);
  EXPECT_EQ(Win5DayCell(32, r, 1, {}).line1.back, kYellow);  // 1.8
  EXPECT_EQ(Win5DayCell(32, r, 1, {}).line1.font, kRed);
  EXPECT_EQ(Win5DayCell(33, r, 1, {}).line1.back, kLime);  // 35.6
  EXPECT_EQ(Text(41, r), " 2024052605021009");
  EXPECT_EQ(Text(46, r), "  4,000,000");
  EXPECT_EQ(Text(51, r), "RACE1");
  EXPECT_EQ(Text(56, r), SJ(u8"芝1600"));
  EXPECT_EQ(Win5DayCell(56, r, 1, {}).line1.font, kBlue);
  EXPECT_EQ(Win5DayCell(57, r, 1, {}).line1.font, kBlack);
  EXPECT_EQ(Win5DayCell(58, r, 1, {}).line1.font, kGreen);
  // Odds of 4.5 at a return of 80 percent: 17.6 percent of the win pool.
  EXPECT_EQ(Text(61, r), " 17.6%");
}

// Items 107-110 rank each leg's winner in the external index the results
// settings assign to them: per-runner lines keyed by the race key; a leg
// without lines has no rank; an item without an index stays empty.
TEST_F(Win5GridTest, ExternalIndexRanksOfTheWinners) {
  const TDLW5Data r = PlainDay();
  EXPECT_EQ(Text(107, r), "");  // the default: the mining index, no user index
  EXPECT_EQ(Win5HeaderText(107), SJ(u8"外部指数1順"));
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir) / "EXT");
  Marks().ExtIndexList = {SJ(u8"指数Ａ,%FD/EXT/idx.txt,2,0,1,0,0")};
  ResultsSettings().IndexNo = {1, 0, 0, 0};
  // Larger is better. Leg 1: the winner (3) best; leg 2: value = horse, so
  // 7 ranks 10th of 16; leg 3: no lines; legs 4 and 5: value = 17 - horse,
  // so 12 ranks 12th and 5 ranks 5th.
  std::string file;
  for (int leg = 0; leg < 5; ++leg) {
    if (leg == 2) continue;
    const std::string key = RaceIdToRaceKey(r.Date + r.LegRace[static_cast<size_t>(leg)]);
    for (int h = 1; h <= 16; ++h) {
      const int value = leg == 0 ? (h == 3 ? 100 : h) : leg == 1 ? h : 17 - h;
      file += key + StrFormat("%2.2d,%d\r\n", h, value);
    }
  }
  test::WriteAll(SjisToPath(RemoveBackslash(v.VelmorDir) + "/EXT/idx.txt"), file);
  EXPECT_EQ(Text(107, r), test::U(u8" ①-10-  -12-５"));
  EXPECT_EQ(Win5HeaderText(107), SJ(u8"指数Ａ"));
  // A row reads its ranks once: painting it again needs no file.
  std::filesystem::remove(SjisToPath(RemoveBackslash(v.VelmorDir) + "/EXT/idx.txt"));
  EXPECT_EQ(Text(107, r), test::U(u8" ①-10-  -12-５"));
  EXPECT_EQ(Text(108, r), "");
  EXPECT_EQ(Win5HeaderText(108), SJ(u8"外部指数2順"));
  ResultsSettings().IndexNo = {0, 1, 1, 1};
}

TEST_F(Win5GridTest, HeadersAndTabs) {
  EXPECT_EQ(Win5HeaderText(0), SJ(u8"日付"));
  EXPECT_EQ(Win5HeaderText(36), SJ(u8"第1レース"));
  EXPECT_EQ(Win5HeaderText(37), SJ(u8"第2R"));
  EXPECT_EQ(Win5ItemName(17), SJ(u8" 想定比"));
  EXPECT_EQ(Win5LegOfItem(170), 5);
  EXPECT_EQ(Win5LegOfItem(171), 1);
  EXPECT_EQ(Win5LegOfItem(164), 0);
  EXPECT_EQ(Win5LegOfItem(80), 5);

  const std::array<std::string, kWin5UserTabs> none;
  const std::vector<Win5Column> basic = BuildWin5Columns(0, none);
  ASSERT_EQ(basic.size(), 23u);
  EXPECT_EQ(basic[2].item, 55);
  const std::vector<Win5Column> ninki = BuildWin5Columns(1, none);
  EXPECT_EQ(ninki[4].item, 25);
  EXPECT_TRUE(ninki[4].separator);
  EXPECT_FALSE(ninki[5].separator);
  // ★4 holds item 107 hidden.
  const std::vector<Win5Column> star4 = BuildWin5Columns(8, none);
  std::vector<int> items;
  for (const Win5Column& c : star4) items.push_back(c.item);
  EXPECT_EQ(items, (std::vector<int>{0, 15, 6, 7, 105, 106, 25, 26, 27, 28, 29}));
  const std::vector<Win5Column> star5 = BuildWin5Columns(9, none);
  EXPECT_EQ(star5.back().item, 122);
  EXPECT_TRUE(star5.back().separator);
}

TEST_F(Win5GridTest, LayoutEdits) {
  std::string layout = "100115106115";
  EXPECT_TRUE(HideWin5LayoutItem(layout, 15));
  EXPECT_EQ(layout, "100015106115");
  EXPECT_FALSE(HideWin5LayoutItem(layout, 99));
  const std::array<std::string, kWin5UserTabs> none;
  // A copied layout loses the separators.
  EXPECT_EQ(Win5LayoutOfColumns(BuildWin5Columns(1, none)).substr(0, 15), "100115106107125");
}

}  // namespace
}  // namespace win5_grid_test
}  // namespace zelq
