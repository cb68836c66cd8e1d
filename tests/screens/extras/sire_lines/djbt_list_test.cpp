// The sire-line list without its window: sorting by each column, the cells
// of a line with and without its sire, the explanation and the chain of
// upper lines in column 4 and its hint, the fit of column 4 and the checks
// before the sire-line data is fetched again.
#include "screens/extras/sire_lines/djbt_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/keito_index.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/courses/map/course_data.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// An index line: "BT", data kind, creation date, the founder's number, the
// code in 30 columns and the name in 36 bytes.
std::string BtLine(int founder, const std::string& code, const char8_t* name) {
  std::string n = detail::SjisFromU8(name);
  return "BT120240101" + std::to_string(founder) + code + std::string(30 - code.size(), ' ') + n +
         std::string(36 - n.size(), ' ');
}

class DjbtListTest : public test::StoreFixture {
 protected:
  DjbtListTest() {
    vlm().EntJvHN(test::HnRecord({10000001, 1, SJ(u8"アルファ"), 1990}));
    vlm().EntJvHN(test::HnRecord({10000002, 1, SJ(u8"ゼータ"), 2005}));
    vlm().EntJvHN(test::HnRecord({10000003, 1, SJ(u8"カッパ"), 2005}));
    // Line 3 names a sire that is not stored.
    Shared().KeitoList = {BtLine(10000001, "02", u8"ロ"), BtLine(10000002, "0201", u8"イ"),
                          BtLine(10000003, "0202", u8"ハ"), BtLine(10000009, "03", u8"ニ")};
    list_.ReloadLines();
  }
  // The line names down the rows.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int r = 1; r <= list_.count(); ++r) names.push_back(list_.EditText(r, 1, false));
    return names;
  }
  static std::string K(const char8_t* name) { return detail::SjisFromU8(name) + SJ(u8"系"); }
  DjbtList list_;
};

TEST_F(DjbtListTest, RowsMapToLinesOnlyInsideTheGrid) {
  ASSERT_EQ(list_.count(), 4);
  EXPECT_EQ(list_.RowToLine(0), -1);
  EXPECT_EQ(list_.RowToLine(1), 0);
  EXPECT_EQ(list_.RowToLine(4), 3);
  EXPECT_EQ(list_.RowToLine(5), -1);
  EXPECT_EQ(list_.BreedingNumber(9), 0);
  EXPECT_EQ(list_.CellOf(9, 1, 0xFFFFFF, false).text, "");
}

struct DjbtSortCase {
  const char* name;
  int column;
  int clicks;
  bool typeSort;
  std::vector<const char8_t*> order;
};

class DjbtSortTest : public DjbtListTest, public ::testing::WithParamInterface<DjbtSortCase> {};

TEST_P(DjbtSortTest, OrdersTheRows) {
  const DjbtSortCase& c = GetParam();
  ASSERT_TRUE(CheckSires().Add(SJ(u8"ゼータ"), 4));
  CheckSires().set_sort_option(c.typeSort);
  for (int i = 0; i < c.clicks; ++i) list_.SortByColumn(c.column);
  std::vector<std::string> want;
  for (const char8_t* n : c.order) want.push_back(K(n));
  EXPECT_EQ(Names(), want);
  EXPECT_EQ(list_.sortColumn(), c.column < 1 ? 1 : c.column);
}

// Sire names "アルファ" < "カッパ" < "ゼータ", the unstored sire last (its key
// begins with the byte 255); with the type first, "004ゼータ" leads the
// unlisted "999…". Without explanation files column 4 orders by name.
INSTANTIATE_TEST_SUITE_P(
    Columns, DjbtSortTest,
    ::testing::Values(
        DjbtSortCase{"NameAscending", 1, 1, false, {u8"イ", u8"ニ", u8"ハ", u8"ロ"}},
        DjbtSortCase{"ColumnZeroCountsAsOne", 0, 1, false, {u8"イ", u8"ニ", u8"ハ", u8"ロ"}},
        DjbtSortCase{"SireAscending", 2, 1, false, {u8"ロ", u8"ハ", u8"イ", u8"ニ"}},
        DjbtSortCase{"SireDescending", 2, 2, false, {u8"ニ", u8"イ", u8"ハ", u8"ロ"}},
        DjbtSortCase{"SireByType", 2, 1, true, {u8"イ", u8"ロ", u8"ハ", u8"ニ"}},
        DjbtSortCase{"YearThenNameUndatedLast", 3, 1, false, {u8"ロ", u8"イ", u8"ハ", u8"ニ"}},
        DjbtSortCase{"NoExplanationByName", 4, 1, false, {u8"イ", u8"ニ", u8"ハ", u8"ロ"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A line's code ends in the byte 255, so the lines below "02" come before it.
TEST_F(DjbtListTest, ChainSortFollowsTheLineCodes) {
  list_.set_upper_lines(true);
  list_.SortByColumn(4);
  EXPECT_EQ(Names(), (std::vector<std::string>{K(u8"イ"), K(u8"ハ"), K(u8"ロ"), K(u8"ニ")}));
}

TEST_F(DjbtListTest, CellsOfALineWithAndWithoutItsSire) {
  const Color grid = 0xF0F0F0;
  DjbtCell c = list_.CellOf(1, 0, grid, false);
  EXPECT_EQ(c.text, "  1");
  EXPECT_EQ(c.back, 0xC0C0C0u);
  c = list_.CellOf(1, 1, grid, false);
  EXPECT_EQ(c.text, K(u8"ロ"));
  EXPECT_EQ(c.back, 0xC0FFC0u);  // top line 02
  EXPECT_TRUE(c.uiGothic);
  EXPECT_EQ(list_.CellOf(4, 1, grid, false).back, 0xC0C0FFu);  // top line 03
  c = list_.CellOf(1, 2, grid, false);
  EXPECT_EQ(c.text, SJ(u8"アルファ"));
  EXPECT_EQ(c.font, 0x000000u);
  c = list_.CellOf(4, 2, grid, false);
  EXPECT_EQ(c.text, "(10000009)");
  EXPECT_EQ(c.font, 0x808080u);
  EXPECT_EQ(list_.CellOf(1, 3, grid, false).text, SJ(u8"1990年"));
  EXPECT_EQ(list_.CellOf(4, 3, grid, false).text, "");
  // Headers: white on blue, the sort column black on aqua.
  list_.SortByColumn(2);
  EXPECT_EQ(list_.TitleCell(2).back, 0xFFFF00u);
  EXPECT_EQ(list_.TitleCell(2).font, 0x000000u);
  EXPECT_EQ(list_.TitleCell(1).back, 0xFF0000u);
  EXPECT_EQ(list_.TitleCell(4).text, SJ(u8"系統解説"));
  list_.set_upper_lines(true);
  EXPECT_EQ(list_.TitleCell(4).text, SJ(u8"上位系統"));
}

TEST_F(DjbtListTest, ColumnFourAndItsHintShowTheExplanationOrTheChain) {
  WriteAll(SjisToPath(KeitoFilePath("10000001")), SJ(u8"【サンプル系】\r\n本文"));
  std::string text;
  ASSERT_TRUE(DjbtExplanationText(10000001, &text));
  EXPECT_EQ(text, SJ(u8"本文"));
  EXPECT_FALSE(DjbtExplanationText(10000002, &text));

  DjbtCell c = list_.CellOf(1, 4, 0xFFFFFF, true);
  EXPECT_EQ(c.text, SJ(u8"本文"));
  EXPECT_TRUE(c.uiGothic);
  EXPECT_EQ(list_.CellOf(2, 4, 0xFFFFFF, false).text, "");
  EXPECT_EQ(list_.EditText(1, 4, true), SJ(u8"本文"));
  EXPECT_EQ(list_.EditText(1, 1, true), "");
  list_.set_full_hint(false);
  EXPECT_EQ(list_.EditText(1, 4, true), "");
  // Drag texts: the line and the sire.
  EXPECT_EQ(list_.EditText(2, 1, false), K(u8"イ"));
  EXPECT_EQ(list_.EditText(2, 2, false), SJ(u8"ゼータ"));
  EXPECT_EQ(list_.EditText(2, 3, false), "");

  // The chain, in the cell and the hint, whatever the hint switch says.
  list_.set_upper_lines(true);
  const std::string chain = KeitoChainText("0201");
  ASSERT_FALSE(chain.empty());
  c = list_.CellOf(2, 4, 0xFFFFFF, false);
  EXPECT_EQ(c.text, chain);
  EXPECT_TRUE(c.uiGothic);
  EXPECT_EQ(c.back, 0xC0FFC0u);
  EXPECT_EQ(list_.EditText(2, 4, true), chain);
}

TEST(DjbtFitTest, ColumnFourTakesTheRestOrItsDefault) {
  // 600 - 300 - 17 - 5 - 7 = 271.
  EXPECT_EQ(DjbtFitColumn4(600, 300, 17, 724), 271);
  // 80 exactly still fits; 79 falls back to the default.
  EXPECT_EQ(DjbtFitColumn4(409, 300, 17, 724), 80);
  EXPECT_EQ(DjbtFitColumn4(408, 300, 17, 724), 724);
}

TEST(DjbtRebuildTest, OldJvLinkRefusedAndTheModeByDate) {
  // The fetch shares the course data's version gate and its message.
  const std::string refusal = CourseDataRefusal("0300");
  EXPECT_NE(refusal.find("[ JV-Link Ver 3.0.0 ]"), std::string::npos);
  EXPECT_TRUE(CourseDataRefusal("0310").empty());
  EXPECT_EQ(DjbtRebuildMode(2024, 1), 5);
  EXPECT_EQ(DjbtRebuildMode(2010, 4), 5);
  EXPECT_EQ(DjbtRebuildMode(2010, 3), 6);
}

}  // namespace
}  // namespace zelq
