// The time analysis's race list: the item table and tabs, layouts, the
// class-distribution columns, cell texts and colours of fixture rows, the
// lap colours and the sorting.
#include "screens/analysis/time/tana_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/date_texts.h"
#include "foundation/mark_colors.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "support/tana_meeting_fixture.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// A layout is a run of three-character entries: a digit that shows or hides the item, then its
// two-character code. Items 76 and 77 are markers: they add no column but change the column that
// follows them, 77 with a border and 76 with the class distribution.
TEST(TanaItemsTest, TablesTabsAndLayouts) {
  test::TestVlm env;
  EXPECT_EQ(TanaItemTitle(6), SJ(u8"1着ﾀｲﾑ"));
  EXPECT_EQ(TanaItemName(18), SJ(u8"2着～25%頭数平均タイム"));
  EXPECT_EQ(TanaItemTitle(77), "|");
  EXPECT_EQ(TanaItemName(77), SJ(u8"|(境界線)"));
  EXPECT_EQ(TanaItemWidth(8), 15);
  // The second argument replaces the item's own width; here it is given for the lap item, 28.
  EXPECT_EQ(TanaItemWidth(28, 39), 39);
  EXPECT_EQ(TanaItemTitle(107), "");
  // "全て" holds every item once, the two markers last.
  std::vector<int> all = TanaFixedTabItems(5);
  ASSERT_EQ(all.size(), 107u);
  EXPECT_EQ(all[105], 77);
  EXPECT_EQ(all[106], 76);
  std::sort(all.begin(), all.end());
  // Once sorted, 107 entries that equal their own index can only be 0 to 106 with none missing and
  // none twice.
  for (int i = 0; i < 107; ++i) EXPECT_EQ(all[i], i);
  // "1A3" is item 103; a leading "0" hides the entry.
  EXPECT_EQ(IntToCode2(103), "A3");
  // Codes above 99 use a letter for the tens: "A" is ten, so "A3" is 10 x 10 + 3 = 103.
  EXPECT_EQ(TanaLayoutItems("1A3"), std::vector<int>{103});
  // Two entries, the hidden "0A3" and the shown "141", leave only item 41.
  EXPECT_EQ(TanaLayoutItems("0A3141"), std::vector<int>{41});
  // "141" and "100" give items 41 and 0. The single "A" left at the end is not a whole entry and
  // is dropped.
  EXPECT_EQ(TanaLayoutItems("141100A"), (std::vector<int>{41, 0}));
  // An empty user layout takes its default; the markers never become columns.
  std::array<std::string, kTanaUserTabs> layouts;
  const TanaColumns star5 = BuildTanaColumns(kTanaFixedTabs + 4, layouts);
  EXPECT_EQ(star5.items, (std::vector<int>{39, 0, 1, 29, 42, 43, 4, 13, 8}));
  // This user tab keeps no column fixed, whereas the first fixed tab holds its first column in
  // place.
  EXPECT_EQ(star5.FixedColumns(), 0);
  const TanaColumns race = BuildTanaColumns(0, layouts);
  EXPECT_EQ(race.items.size(), 20u);
  EXPECT_EQ(race.FixedColumns(), 1);
  // Read in threes: 77, 41, 76, 6, 76, 3. The border goes to item 41 and the distribution to items
  // 6 and 3, so three columns come out of six entries.
  layouts[0] = "177141176106176103";
  const TanaColumns marked = BuildTanaColumns(kTanaFixedTabs, layouts);
  EXPECT_EQ(marked.items, (std::vector<int>{41, 6, 3}));
  EXPECT_EQ(marked.border, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(marked.dist, (std::vector<bool>{false, true, true}));
  // 76 before "1着ﾀｲﾑ" widens it to 6 x 5 + 4; "レース名" allows none.
  EXPECT_EQ(marked.Chars(1, 0), 34);
  EXPECT_EQ(marked.Chars(2, 0), 12);
  // Column numbers outside the list, on either side, give -1 instead of reading past the vector.
  EXPECT_EQ(marked.ItemOf(3), -1);
  EXPECT_EQ(marked.ItemOf(-1), -1);
}

TEST(TanaItemsTest, StoredColumnWidthsOfTheItemsThatKeepThem) {
  test::TestVlm env;
  std::array<std::string, kTanaUserTabs> layouts;
  layouts[0] = "100138165176106";  // 日付, レースコメントS, 日付S, 1着ﾀｲﾑ as a distribution
  const TanaColumns c = BuildTanaColumns(kTanaFixedTabs, layouts);
  ASSERT_EQ(c.items, (std::vector<int>{0, 38, 65, 6}));
  // The expected pixels are the characters times 10, plus 2, plus 4: 6 characters make 66, and the
  // 34 of the distribution column make 346.
  const TanaWidthMetrics m{10, 2, 0, 4000};
  EXPECT_EQ(TanaColumnPixels(c, 0, 6, m), 6 * 10 + 2 + 4);
  EXPECT_EQ(TanaColumnPixels(c, 3, 6, m), 34 * 10 + 2 + 4);
  // Only the comment and the styled date keep what the user made them.
  StoreTanaColumnWidths(c, 6, {100, 300, 14 * 10 + 6, 50}, m);
  EXPECT_EQ(TanaColumnPixels(c, 0, 6, m), 66);
  EXPECT_EQ(TanaColumnPixels(c, 1, 6, m), 300);
  EXPECT_EQ(TanaColumnPixels(c, 2, 6, m), 146);
  EXPECT_EQ(TanaColumnPixels(c, 3, 6, m), 346);
  EXPECT_EQ(GetColWidth(TanaWidthKey(6, 65), 4000), 0);  // its default is not stored
  // The key holds the tab as well as the item, so tab 7 still has the default of 24 x 10 + 6 = 246
  // while tab 6 has 300.
  EXPECT_EQ(TanaColumnPixels(c, 1, 7, m), 24 * 10 + 6);  // another tab
  // Storing an empty list takes back what was kept for these columns, and the comment returns to
  // its 246 pixels.
  StoreTanaColumnWidths(c, 6, {}, m);
  EXPECT_EQ(TanaColumnPixels(c, 1, 6, m), 246);
}

// Unlike a user's first view, SetUp leaves the rows selected but not sorted, so a test that
// depends on the display order has to call Resort or SortRows itself.
class TanaListTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::StoreTanaMeeting();
    ASSERT_TRUE(rows.LoadMeeting(test::kTanaMeetingDay));
    rows.FillDistanceChooser();
    ASSERT_TRUE(rows.SelectDistance(1600, 0));
  }
  const TanaRec& Row(int day, int race) const {
    for (const auto& r : rows.AllRows) {
      if (r->RaceKey == test::TanaRaceKey(day, race)) return *r;
    }
    // Static, because the function returns a reference: after a failed search the caller still
    // gets a valid, empty row and the test goes on to report its other mismatches.
    static const TanaRec none;
    ADD_FAILURE() << day << " " << race;
    return none;
  }
  // Gives the race keys in the order displayed, going through RowIndex with grid rows from 1.
  // Reading ShownRows directly would miss a descending sort, which leaves that vector alone.
  std::vector<std::string> ShownKeys() const {
    std::vector<std::string> keys;
    for (int g = 1; g <= static_cast<int>(rows.ShownRows.size()); ++g) {
      keys.push_back(rows.ShownRows[list.RowIndex(g)]->RaceKey);
    }
    return keys;
  }

  TanaRows rows;
  TanaList list{rows};
};

// An empty back means that the cell has no colour of its own and the grid puts in the row's
// background. Colours are written blue, green, red, so 0xFF0000 is blue and 0x0000FF is red.
struct TanaCellCase {
  int item;
  std::string text;
  std::optional<Color> back;
  Color font;
};

// Every item of a row: the table's cases and the items checked beside it.
void CheckEveryItem(const TanaRec& r, const std::vector<TanaCellCase>& cases,
                    const TanaCellContext& ctx, std::set<int> covered) {
  for (const TanaCellCase& c : cases) {
    const TanaCell cell = TanaCellOf(r, c.item, ctx);
    EXPECT_EQ(cell.text, c.text) << c.item;
    EXPECT_EQ(cell.back, c.back) << c.item;
    EXPECT_EQ(cell.font, c.font) << c.item;
    // The set starts with the items a test checks by hand, so a case fails here if it repeats
    // another one or one of those.
    EXPECT_TRUE(covered.insert(c.item).second) << "twice: " << c.item;
  }
  // The counterpart to the check above: an item of the table that has neither a case nor a place
  // in the starting set is reported. A new item therefore needs an entry in both tests that use
  // this.
  for (int item = 0; item < kTanaItemCount; ++item)
    EXPECT_TRUE(covered.contains(item)) << "missing: " << item;
}

TEST_F(TanaListTest, CellTextsAndColoursOfADeadHeat) {
  TanaCellContext ctx;
  // The rank cell, item 41, prints this number, hence "  3" in the table. The 1700 m test leaves
  // the context at its default and expects "  1".
  ctx.gridRow = 3;
  const TanaRec& r = Row(1, 1);  // 961: 1.36.1, times 961 961 965
  // Times are kept in tenths of a second. Item 15 averages the first three, (961 + 961 + 965) / 3
  // = 962.33, shown as 1.36.23. Item 18 averages arrivals 2 and 3, (961 + 965) / 2 = 963, shown as
  // 1.36.30. Item 98 is the winner's speed, 1600 / 96.1 x 3.6 = 59.94 km/h, and item 96 the mean
  // 200 m, 96.1 / 8 = 12.01 seconds.
  const std::vector<TanaCellCase> cases = {
      {0, "240803", std::nullopt, 0},
      {1, SJ(u8"2新1"), std::nullopt, 0},
      {2, SJ(u8"古馬"), std::nullopt, 0},
      {4, SJ(u8"良"), std::nullopt, 0},
      {5, " 8", std::nullopt, 0},
      {6, "1.36.1", std::nullopt, kTanaDarkRed},
      {7, "34.3", kTanaLightYellow, 0},
      {9, " 0.0", std::nullopt, 0},
      {10, "1.36.1", std::nullopt, 0xFF0000},
      {11, " 0.4", std::nullopt, 0},
      {12, "1.36.5", std::nullopt, 0xFF0000},
      {20, "35.5", kTanaLightYellow, 0},
      {21, "34.5", kTanaLightYellow, 0},
      {22, "58.5", 0xFFFF00, 0},
      {23, "57.5", 0xFFFF00, 0},
      {24, "12.0", std::nullopt, 0},
      {25, "24.0", std::nullopt, 0},
      {26, "23.0", std::nullopt, 0},
      {27, "11.5", std::nullopt, 0},
      {29, SJ(u8" 晴 "), std::nullopt, 0},
      {30, "34.1", 0x00FFFF, 0},
      {39, "2024080304020101", std::nullopt, 0},
      {41, "  3", 0xFF0000, 0xFFFFFF},
      {42, SJ(u8"芝"), std::nullopt, 0xFF0000},
      {43, "1600", std::nullopt, 0xFF0000},
      {45, "  0", std::nullopt, 0},
      {47, "13", std::nullopt, 0},
      {50, " 1- 1- 1- 1", std::nullopt, 0x0000FF},
      {51, " 1- 1- 1- 1", std::nullopt, 0x0000FF},
      {52, " 3- 3- 3- 3", std::nullopt, 0xFF0000},
      {59, "47.0", kTanaLightGreen, 0},
      {60, "46.0", kTanaLightGreen, 0},
      {61, " -1.0", std::nullopt, 0},
      {68, " 3- 5- 7", std::nullopt, 0},
      {69, "34.5", kTanaLightYellow, 0},
      {70, "34.7", kTanaLightYellow, 0},
      {71, "  0.2", kTanaLightYellow, 0},
      {76, "", std::nullopt, 0},
      {81, "    --", std::nullopt, 0xC0C0C0},
      {84, "12.0", std::nullopt, 0},
      {89, "11.5", std::nullopt, 0},
      {90, "11.5", std::nullopt, 0},
      {95, "11.5", std::nullopt, 0},
      {96, " 12.01", std::nullopt, 0},
      {97, " 16.65", std::nullopt, 0},
      {98, " 59.94", std::nullopt, 0},
      {13, FormatTime10(0, 0), std::nullopt, kTanaDarkRed},  // no standard time
      {14, "1.36.10", std::nullopt, 0},
      {15, "1.36.23", std::nullopt, 0},
      {16, "1.36.46", std::nullopt, 0},
      {17, "1.36.55", std::nullopt, 0},
      {18, "1.36.30", std::nullopt, 0},
      {19, "1.36.70", std::nullopt, 0},  // arrival 10 of 8 runners is past the range
      {32, "", std::nullopt, 0},
      {33, "36.96", std::nullopt, 0},
      {34, "37.04", std::nullopt, 0xFF0000},
      {35, "37.44", std::nullopt, 0},
      {36, " 0.48", std::nullopt, 0},
      {37, " 0.92", std::nullopt, 0xFF0000},
      {38, "", std::nullopt, 0},
      {44, "", std::nullopt, 0},
      {48, " 0", std::nullopt, 0},
      {53, "", std::nullopt, 0},
      {54, "", std::nullopt, 0},
      {55, "", std::nullopt, 0},
      {56, "", std::nullopt, 0},
      {62, " -1.0", std::nullopt, 0},
      {63, " -1.0", std::nullopt, 0},
      {64, "", std::nullopt, 0},
      {66, "", std::nullopt, 0},
      {67, "", std::nullopt, 0},
      {73, "", std::nullopt, 0},
      {74, " 34.45", std::nullopt, 0},
      {75, " 34.50", std::nullopt, 0},
      {77, "", std::nullopt, 0},
      {79, " 36.96", std::nullopt, 0},
      {80, " 37.08", std::nullopt, 0},
      {82, "    --", std::nullopt, 0xC0C0C0},
      {83, "    --", std::nullopt, 0xC0C0C0},
      {85, "12.0", std::nullopt, 0},
      {86, "11.5", std::nullopt, 0},
      {87, "11.5", std::nullopt, 0},
      {88, "11.5", std::nullopt, 0},
      {91, "11.5", std::nullopt, 0},
      {92, "11.5", std::nullopt, 0},
      {93, "11.5", std::nullopt, 0},
      {94, "11.5", std::nullopt, 0},
      {99, "      ", std::nullopt, 0},
      {100, "      ", std::nullopt, 0},
      {101, "      ", std::nullopt, 0},
      {102, "      ", std::nullopt, 0},
      {103, "      ", std::nullopt, 0},
      {104, "      ", std::nullopt, 0},
      {105, "      ", std::nullopt, 0},
      {106, "      ", std::nullopt, 0},
      // The shared routines' own forms.
      {3, r.RaceName, std::nullopt, 0},
      {40, ClassShortText(r.Class, r.Flags), std::nullopt, 0},
      {46, StrFormat("%3d", r.Class), std::nullopt, 0},
      {65, DateToStyleText("240803"), std::nullopt, 0},
  };
  // These eight are left out of the table because they are made of pieces, are drawn as labels,
  // have more to check than text and colours, or are computed from other fields; each is looked at
  // below.
  CheckEveryItem(r, cases, ctx, {8, 28, 31, 49, 57, 58, 72, 78});
  const TanaCell laps = TanaCellOf(r, 28, ctx);
  // Eight laps of 200 m with a dash between each two: 8 + 7 = 15 pieces.
  EXPECT_EQ(laps.pieces.size(), 15u);
  EXPECT_EQ(TanaCellOf(r, 58, ctx).pieces.size(), 15u);
  EXPECT_EQ(TanaCellOf(r, 49, ctx).pieces.size(), 5u);
  EXPECT_EQ(TanaCellOf(r, 72, ctx).kind, TanaCellKind::kCourseLabels);
  EXPECT_EQ(TanaCellOf(r, 31, ctx).text, StrFormat("%4.1f", r.Pci3 / 10.0));
  EXPECT_EQ(TanaCellOf(r, 57, ctx).text, StrFormat("%4.1f", r.RPci / 10.0));
  // The winner's name in "MS UI Gothic", maroon.
  const TanaCell name = TanaCellOf(r, 8, ctx);
  EXPECT_EQ(name.text.substr(0, 8), "HORSE003");
  EXPECT_TRUE(name.uiGothic);
  EXPECT_EQ(name.font, 0x000080u);
  // -1 means that the winner is not on the check-horse list. It cannot be 0, since 0 is a type of
  // its own.
  EXPECT_EQ(name.checkType, -1);
  // The 1A-3F of the winner: (96.1 - 34.3) x 60 / 1000.
  EXPECT_EQ(TanaCellOf(r, 78, ctx).text, " 37.08");
}

TEST_F(TanaListTest, CellTextsAndColoursOf1700Metres) {
  TanaCellContext ctx;
  const TanaRec& r =
      Row(1, 3);  // times 1023 + 2 (h - 1), last 3F 340 + h, 1100 m before the last 600
  // The first lap covers only 100 m, so sums over full furlongs borrow half of the next lap. The
  // first 600 m are 7.0 + 11.0 + 12.0 + 12.5 / 2 = 36.25, shown as 36.2. Item 71 is the race's
  // last 3F less the winner's, 35.0 - 34.1 = 0.9. Item 78 scales the winner's first 1100 m to 600
  // m: (102.3 - 34.1) x 600 / 1100 = 37.20.
  const std::vector<TanaCellCase> cases = {
      {9, " 0.2", std::nullopt, 0},
      {14, "1.42.40", std::nullopt, 0},
      {15, "1.42.50", std::nullopt, 0},
      {16, "1.42.70", std::nullopt, 0},
      {17, "1.42.80", std::nullopt, 0},
      {18, "1.42.60", std::nullopt, 0},  // slots 2 to (8 + 2) / 4 + 1 = 3
      {19, "1.43.00", std::nullopt, 0},
      {20, "36.2", kTanaLightYellow, 0},
      {21, "35.0", kTanaLightYellow, 0},
      {22, "60.5", 0xFFFF00, 0},
      {23, "59.0", 0xFFFF00, 0},
      {24, "12.5", std::nullopt, 0},  // 7.0 and half of 11.0
      {25, "24.0", std::nullopt, 0},
      {26, "23.2", std::nullopt, 0},
      {27, "11.5", std::nullopt, 0},
      {32, "", std::nullopt, 0},
      {33, "36.71", std::nullopt, 0},
      {34, "37.25", std::nullopt, 0xFF0000},
      {35, "37.39", std::nullopt, 0},
      {36, " 0.68", std::nullopt, 0},
      {37, " 0.97", std::nullopt, 0},
      {38, "", std::nullopt, 0},
      {44, "", std::nullopt, 0},
      {48, " 0", std::nullopt, 0},
      {53, "", std::nullopt, 0},
      {62, " -1.5", std::nullopt, 0},
      {63, " -1.5", std::nullopt, 0},
      {64, "", std::nullopt, 0},
      {73, "", std::nullopt, 0},
      {74, " 34.45", std::nullopt, 0},
      {75, " 34.20", std::nullopt, 0},
      {77, "", std::nullopt, 0},
      {79, " 37.25", std::nullopt, 0},
      {80, " 37.31", std::nullopt, 0},
      {82, "    --", std::nullopt, 0xC0C0C0},
      {83, "    --", std::nullopt, 0xC0C0C0},
      {85, "11.0", std::nullopt, 0},
      {88, "12.0", std::nullopt, 0},
      {91, "12.0", std::nullopt, 0},
      {94, "11.7", std::nullopt, 0},
      {99, "      ", std::nullopt, 0},
      {106, "      ", std::nullopt, 0},
      {0, "240803", std::nullopt, 0},
      {1, SJ(u8"2新1"), std::nullopt, 0},
      {2, SJ(u8"古馬"), std::nullopt, 0},
      {4, SJ(u8"良"), std::nullopt, 0},
      {5, " 8", std::nullopt, 0},
      {6, "1.42.3", std::nullopt, kTanaDarkRed},
      {7, "34.1", kTanaLightYellow, 0},
      {10, "1.42.5", std::nullopt, 0xFF0000},
      {11, " 0.2", std::nullopt, 0},
      {12, "1.42.7", std::nullopt, 0xFF0000},
      {13, FormatTime10(0, 0), std::nullopt, kTanaDarkRed},
      {29, SJ(u8" 晴 "), std::nullopt, 0},
      {30, "34.1", 0x00FFFF, 0},
      {39, "2024080304020103", std::nullopt, 0},
      {41, "  1", 0xFF0000, 0xFFFFFF},
      {42, SJ(u8"芝"), std::nullopt, 0xFF0000},
      {43, "1700", std::nullopt, 0xFF0000},
      {45, "  0", std::nullopt, 0},
      {47, "13", std::nullopt, 0},
      {50, " 1- 1- 1- 1", std::nullopt, 0x0000FF},
      {51, " 2- 2- 2- 2", std::nullopt, 0xFF0000},
      {52, " 3- 3- 3- 3", std::nullopt, 0xFF0000},
      {55, "", std::nullopt, 0},
      {56, "", std::nullopt, 0},
      {59, "48.5", kTanaLightGreen, 0},
      {60, "47.0", kTanaLightGreen, 0},
      {61, " -1.2", std::nullopt, 0},
      {66, "", std::nullopt, 0},
      {67, "", std::nullopt, 0},
      {68, " 1- 2- 3", std::nullopt, 0},
      {69, "34.2", kTanaLightYellow, 0},
      {70, "34.3", kTanaLightYellow, 0},
      {71, "  0.9", kTanaLightGreen, 0},
      {76, "", std::nullopt, 0},
      {78, " 37.20", std::nullopt, 0},
      {81, "    --", std::nullopt, 0xC0C0C0},
      {84, " 7.0", std::nullopt, 0},
      {86, "12.0", std::nullopt, 0},
      {87, "12.5", std::nullopt, 0},
      {89, "12.0", std::nullopt, 0},
      {90, "12.5", std::nullopt, 0},
      {92, "12.0", std::nullopt, 0},
      {93, "11.8", std::nullopt, 0},
      {95, "11.5", std::nullopt, 0},
      {96, " 12.04", std::nullopt, 0},
      {97, " 16.62", std::nullopt, 0},
      {98, " 59.82", std::nullopt, 0},
      {100, "      ", std::nullopt, 0},
      {101, "      ", std::nullopt, 0},
      {102, "      ", std::nullopt, 0},
      {103, "      ", std::nullopt, 0},
      {104, "      ", std::nullopt, 0},
      {105, "      ", std::nullopt, 0},
      {3, r.RaceName, std::nullopt, 0},
      {40, ClassShortText(r.Class, r.Flags), std::nullopt, 0},
      {46, StrFormat("%3d", r.Class), std::nullopt, 0},
      {65, DateToStyleText("240803"), std::nullopt, 0},
  };
  CheckEveryItem(r, cases, ctx, {8, 28, 31, 49, 54, 57, 58, 72});
  const TanaCell laps = TanaCellOf(r, 28, ctx);
  // 1700 m give nine laps, the short one included, and eight dashes: 17 pieces. Laps sit at the
  // even places, so piece 2 is the second lap.
  ASSERT_EQ(laps.pieces.size(), 17u);
  EXPECT_EQ(laps.pieces[0].text, " 7.0");
  EXPECT_EQ(laps.pieces[2].text, "11.0");
  EXPECT_EQ(laps.pieces[2].font, 0x0000FFu);
  const TanaCell styles = TanaCellOf(r, 49, ctx);
  ASSERT_EQ(styles.pieces.size(), 5u);
  EXPECT_EQ(styles.pieces[0].text, SJ(u8"逃"));
  EXPECT_EQ(styles.pieces[0].font, 0x0000FFu);
  EXPECT_EQ(TanaCellOf(r, 72, ctx).kind, TanaCellKind::kCourseLabels);
  EXPECT_EQ(TanaCellOf(r, 31, ctx).text, StrFormat("%4.1f", r.Pci3 / 10.0));
  EXPECT_EQ(TanaCellOf(r, 57, ctx).text, StrFormat("%4.1f", r.RPci / 10.0));
  // The comments come from the caller.
  EXPECT_EQ(TanaCellOf(r, 54, ctx, {"", "", "x"}).text, "x");
  // The edit text: the comments in full only when asked for them.
  EXPECT_EQ(TanaEditText(r, 38, true, ctx, {"race", "", "x"}), "race");
  // The first slot of the array is the race comment of item 38 and the following ones belong to
  // items 53 to 56, so index 2 answers for item 54.
  EXPECT_EQ(TanaEditText(r, 54, true, ctx, {"race", "", "x"}), "x");
  // With the flag set, an item that is no comment gives an empty text; without it, the next line
  // gets the text of the cell.
  EXPECT_EQ(TanaEditText(r, 6, true, ctx), "");
  EXPECT_EQ(TanaEditText(r, 6, false, ctx), "1.42.3");
  EXPECT_EQ(TanaEditText(r, 8, false, ctx).substr(0, 8), "HORSE001");
}

TEST_F(TanaListTest, RaceMarksAndTheWinnerAsACheckHorse) {
  const TanaRec& r = Row(1, 1);
  TanaCellContext ctx;
  // A mark: code character, colour code and four bytes of text.
  ASSERT_TRUE(SetRaceMark(r.RaceKey, SJ(u8"*3注目"), 2, false));
  // Kind 2 belongs to item 66. The cell shows only the text after the two code characters, while
  // the "3" picks the background and the font. Item 32, the mark of kind 1, has to stay empty.
  const TanaCell mark = TanaCellOf(r, 66, ctx);
  EXPECT_EQ(mark.text, SJ(u8"注目"));
  EXPECT_EQ(mark.back, CellColorOfCode(3));
  EXPECT_EQ(mark.font, CellTextColorOfCode(3));
  EXPECT_EQ(TanaCellOf(r, 32, ctx).text, "");
  // Only the beginning of the key is compared: the mark's own sort key has to lead, whatever
  // follows it.
  EXPECT_EQ(TanaSortKey(r, 66, ctx).substr(0, RaceMarkSortKey(SJ(u8"*3注目")).size()),
            RaceMarkSortKey(SJ(u8"*3注目")));
  // The winner a check horse: its type for the badge, light aqua when asked.
  TCheckUmaList entry;
  entry.uma.UXCode = r.WinnerKey;
  entry.type = 4;
  CheckHorses().TakeCheckHorseEntry(entry, false);
  // The lookup goes by the winner's key. The badge type is there as soon as the horse is
  // registered, whereas the background waits for checkHorseColors in the context.
  EXPECT_EQ(TanaCellOf(r, 8, ctx).checkType, 4);
  EXPECT_EQ(TanaCellOf(r, 8, ctx).back, std::nullopt);
  ctx.checkHorseColors = true;
  EXPECT_EQ(TanaCellOf(r, 8, ctx).back, kTanaLightAqua);
}

TEST_F(TanaListTest, TheWinnersLast3FOf999ShowsNothingOfIt) {
  // The winner's last 3F of this race is stored as 999, which stands for unknown. Its own cell
  // shows dashes, and the two items computed from it, 71 and 78, stay empty instead of showing a
  // figure worked out from 99.9 seconds. The best last 3F of the race does not depend on it.
  const TanaRec& r = Row(1, 10);
  TanaCellContext ctx;
  EXPECT_EQ(TanaCellOf(r, 7, ctx).text, "----");
  EXPECT_EQ(TanaCellOf(r, 71, ctx).text, "");
  EXPECT_EQ(TanaCellOf(r, 78, ctx).text, "");
  EXPECT_EQ(TanaCellOf(r, 30, ctx).text, "34.2");
}

TEST_F(TanaListTest, AClassDistributionShiftsByOneBandPerRank) {
  // A copy, because the class is changed below and the loaded row has to stay as it is.
  TanaRec r = Row(1, 1);
  int cls = 0;
  while (cls < 256 && ClassRank5(static_cast<ClassCode>(cls)) != 3) ++cls;
  // The search above looks for a class code of rank 3 and ends at 256 if there is none, so this
  // stops the test before an invalid code is put into the row.
  ASSERT_LT(cls, 256);
  r.Class = static_cast<ClassCode>(cls);
  TanaCellContext ctx;
  ctx.dist = true;
  // A band is the 6 characters of the time and a gap of 1. Rank 3 is the middle of five bands, so
  // two bands lie before it: 2 x 7 = 14 spaces.
  EXPECT_EQ(TanaCellOf(r, 6, ctx).text, std::string(14, ' ') + "1.36.1");
  // An item without distribution keeps its place.
  EXPECT_EQ(TanaCellOf(r, 5, ctx).text, " 8");
}

TEST_F(TanaListTest, LapColours) {
  TanaRec r;
  r.Kyori = 1150;
  // Chosen on both edges of each colour band: 9.5 to 10.9 has a lime background, 11.0 to 11.9 a
  // red font, 12.0 to 12.9 a blue one. 13.0 and 9.4 lie just outside and stay plain.
  const int laps[] = {95, 95, 109, 110, 119, 120, 129, 130, 94};
  for (int k = 0; k < 9; ++k) r.Lap[k] = laps[k];
  const std::vector<TanaPiece> p = TanaLapPieces(r);
  // Nine laps and eight dashes, so lap k, counted from 0, is piece 2k and the odd places hold the
  // dashes.
  ASSERT_EQ(p.size(), 17u);
  EXPECT_EQ(p[0].text, " 9.5");
  EXPECT_EQ(p[0].back, std::nullopt);  // the first lap of 150 m
  EXPECT_EQ(p[1].text, "-");
  EXPECT_EQ(p[2].back, 0x00FF00u);
  EXPECT_EQ(p[4].back, 0x00FF00u);
  EXPECT_EQ(p[6].font, 0x0000FFu);
  EXPECT_EQ(p[8].font, 0x0000FFu);
  EXPECT_EQ(p[10].font, 0xFF0000u);
  EXPECT_EQ(p[12].font, 0xFF0000u);
  EXPECT_EQ(p[14].font, std::nullopt);
  EXPECT_EQ(p[14].back, std::nullopt);
  EXPECT_EQ(p[16].text, " 9.4");
  EXPECT_EQ(p[16].back, std::nullopt);
  // At 1200 m the first lap is a whole one and coloured.
  r.Kyori = 1200;
  EXPECT_EQ(TanaLapPieces(r)[0].back, 0x00FF00u);
  // A first lap of 0 means that the race has no laps. Nothing is drawn then, although the other
  // lap fields are still filled here.
  r.Lap[0] = 0;
  EXPECT_TRUE(TanaLapPieces(r).empty());
}

TEST_F(TanaListTest, SortingByRankLast3FAndBack) {
  ASSERT_EQ(rows.ShownRows.size(), 11u);
  list.Resort();  // the date, ascending
  EXPECT_TRUE(list.SortAscending);
  EXPECT_EQ(ShownKeys().front(), test::TanaRaceKey(1, 1));
  EXPECT_EQ(ShownKeys().back(), test::TanaRaceKey(2, 11));
  EXPECT_EQ(list.SortStatusText(), SJ(u8" ソート状態:日付順(昇順)"));
  // "順位": the winning time, then the 1-2 margin (the dead heat first).
  list.SortRows(kTanaRank);
  const std::vector<std::string> byTime = ShownKeys();
  EXPECT_EQ(byTime[0], test::TanaRaceKey(1, 1));
  EXPECT_EQ(byTime[1], test::TanaRaceKey(2, 1));
  EXPECT_EQ(byTime[2], test::TanaRaceKey(2, 3));
  // Grid rows count from 1, so i and i + 1 are neighbours on display. Equal times are allowed, as
  // ties are settled by the margin.
  for (size_t i = 1; i < byTime.size(); ++i) {
    EXPECT_LE(rows.ShownRows[list.RowIndex(static_cast<int>(i))]->Time1,
              rows.ShownRows[list.RowIndex(static_cast<int>(i) + 1)]->Time1);
  }
  // A second click only reverses the display.
  const std::vector<TanaRec*> before = rows.ShownRows;
  list.SortRows(kTanaRank);
  EXPECT_FALSE(list.SortAscending);
  EXPECT_EQ(rows.ShownRows, before);
  EXPECT_EQ(list.RowIndex(1), 10);
  EXPECT_EQ(list.SortStatusText(), SJ(u8" ソート状態:順位順(降順)"));
  // "1上ﾘ": the stored 999 last.
  list.SortRows(7);
  EXPECT_EQ(ShownKeys().back(), test::TanaRaceKey(1, 10));
  // A change of rows sorts anew, ascending.
  list.SortRows(7);
  EXPECT_FALSE(list.SortAscending);
  list.Resort();
  EXPECT_TRUE(list.SortAscending);
  EXPECT_EQ(ShownKeys().back(), test::TanaRaceKey(1, 10));
}

TEST_F(TanaListTest, CellsByGridRowAndColumn) {
  list.Tab = 0;
  // Columns come from the chosen tab, so Tab has to be set before this call, and Cell looks up its
  // item in the columns built here.
  list.BuildColumns();
  list.Resort();
  TanaCellContext ctx;
  // Grid rows count from 1 while columns count from 0: column 0 is the rank and column 1 the date.
  // With 11 rows shown, row 12 is the first one past the end and gives an empty cell, as does a
  // column that does not exist.
  EXPECT_EQ(list.Cell(1, 0, ctx).text, "  1");
  EXPECT_EQ(list.Cell(1, 1, ctx).text, "240803");
  EXPECT_EQ(list.Cell(12, 1, ctx).text, "");  // past the rows
  EXPECT_EQ(list.Cell(1, 99, ctx).text, "");
  const TanaCell laps = list.Cell(1, 19, ctx);
  EXPECT_EQ(laps.kind, TanaCellKind::kPieces);
  EXPECT_EQ(laps.pieces.size(), 15u);
}

}  // namespace
}  // namespace zelq
