#include "foundation/small_utils.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/grid_selection.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(SmallUtils, SortThreeInPlace) {
  const int orders[][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1},
                           {2, 2, 1}, {1, 1, 1}};
  for (const auto& o : orders) {
    int a = o[0], b = o[1], c = o[2];
    SortInt3(a, b, c);
    EXPECT_TRUE(a <= b && b <= c) << o[0] << o[1] << o[2];
    uint8_t x = static_cast<uint8_t>(o[0]), y = static_cast<uint8_t>(o[1]),
            z = static_cast<uint8_t>(o[2]);
    SortByte3(x, y, z);
    EXPECT_TRUE(x <= y && y <= z);
  }
}

TEST(SmallUtils, TextHelpers) {
  EXPECT_EQ(DupeStr("-", 3), "---");
  EXPECT_EQ(DupeStr("ab", 0), "");
  EXPECT_EQ(DupeStr("ab", -2), "");
  EXPECT_EQ(CharCount("a,b,,c", ','), 3);
  EXPECT_EQ(FillFromTemplate("AB", "XXXX"), "ABXX");
  EXPECT_EQ(FillFromTemplate("ABCDE", "XXXX"), "ABCDE");
  EXPECT_EQ(FillFromTemplate("", "01"), "01");
  EXPECT_EQ(IfThenStr(true, "a", "b"), "a");
  EXPECT_EQ(IfThenInt(false, 1, 2), 2);
  EXPECT_EQ(BoolToCh01(true), '1');
}

TEST(SmallUtils, PosFromCountsFromOne) {
  struct Case {
    const char* sought;
    const char* text;
    int start, want;
  } cases[] = {
      {"b", "abcabc", 1, 2}, {"b", "abcabc", 2, 2}, {"b", "abcabc", 3, 5},
      {"b", "abcabc", 6, 0}, {"c", "abcabc", 6, 6}, {"b", "abcabc", 0, 0},
      {"b", "abcabc", 7, 0}, {"", "abc", 1, 0},     {"x", "abc", 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PosFrom(c.sought, c.text, c.start), c.want) << c.sought << " " << c.start;
  }
}

TEST(SmallUtils, LeftBytesNeverCutsACharacter) {
  const std::string ai = SJ(u8"アイ");
  EXPECT_EQ(LeftBytes(ai, 3), SJ(u8"ア"));
  EXPECT_EQ(LeftBytes(ai, 4), ai);
  EXPECT_EQ(LeftBytes(ai, 9), ai);
  EXPECT_EQ(LeftBytes(ai, 1), "");
  EXPECT_EQ(LeftBytes(ai, 0), "");
  EXPECT_EQ(LeftBytes("A" + ai, 2), "A");
  EXPECT_EQ(LeftBytes(SJ(u8"ｱｲｳ"), 2), SJ(u8"ｱｲ"));
  // A stored field that already ends in half a character loses that half.
  EXPECT_EQ(LeftBytes(ai.substr(0, 3), 3), SJ(u8"ア"));
}

TEST(SmallUtils, DoubleAmpersandsOnlyForLoneInnerOnes) {
  struct Case {
    std::string text, want;
  } cases[] = {
      {"A&B", "A&&B"}, {"&AB", "&AB"}, {"AB&", "AB&"}, {"A&&B", "A&&B"},
      {"A&B&C", "A&&B&&C"}, {"&", "&"}, {"", ""},
      {SJ(u8"馬&騎手"), SJ(u8"馬&&騎手")},
  };
  for (const auto& c : cases) EXPECT_EQ(DoubleAmpersands(c.text), c.want) << c.text;
}

TEST(GridSelection, RectTests) {
  const GridRect r{2, 3, 4, 5};
  EXPECT_TRUE(CellInGridRect(r, 2, 3));
  EXPECT_TRUE(CellInGridRect(r, 4, 5));
  EXPECT_FALSE(CellInGridRect(r, 5, 5));
  EXPECT_FALSE(CellInGridRect(r, 3, 2));
  EXPECT_TRUE(IsMultiCellRect(r));
  EXPECT_FALSE(IsMultiCellRect(GridRect{1, 1, 1, 1}));
  EXPECT_TRUE(IsMultiCellRect(GridRect{1, 1, 1, 2}));
}

// Records the moves; the selection follows the current cell.
class FakeGrid : public SelectableGrid {
 public:
  FakeGrid(int cols, int rows, GridRect sel, int col, int row)
      : cols_(cols), rows_(rows), sel_(sel), col_(col), row_(row) {}
  GridRect Selection() const override { return sel_; }
  int ColCount() const override { return cols_; }
  int RowCount() const override { return rows_; }
  int FixedCols() const override { return 1; }
  int FixedRows() const override { return 1; }
  int Col() const override { return col_; }
  int Row() const override { return row_; }
  void MoveCurrentCell(int col, int row) override {
    moves.push_back({col, row});
    col_ = col;
    row_ = row;
    sel_ = GridRect{col, row, col, row};
  }
  std::vector<std::pair<int, int>> moves;

 private:
  int cols_, rows_;
  GridRect sel_;
  int col_, row_;
};

TEST(GridSelection, CollapseMovesOffAndBack) {
  struct Case {
    int cols, rows;
    GridRect sel;
    std::pair<int, int> via;
  } cases[] = {
      {5, 10, {1, 3, 2, 5}, {1, 2}},   // row above
      {5, 10, {1, 1, 2, 5}, {1, 9}},   // last row
      {5, 10, {2, 1, 3, 9}, {1, 1}},   // column left
      {5, 10, {1, 1, 3, 9}, {4, 1}},   // last column
      {4, 10, {1, 1, 3, 9}, {1, 5}},   // middle row
      {4, 3, {1, 1, 3, 2}, {2, 1}},    // middle column
  };
  for (const auto& c : cases) {
    FakeGrid g(c.cols, c.rows, c.sel, c.sel.left, c.sel.top);
    CollapseGridSelection(g);
    ASSERT_EQ(g.moves.size(), 2u);
    EXPECT_EQ(g.moves[0], c.via);
    EXPECT_EQ(g.moves[1], std::make_pair(c.sel.left, c.sel.top));
    EXPECT_FALSE(IsMultiCellRect(g.Selection()));
  }
  FakeGrid single(5, 10, GridRect{2, 2, 2, 2}, 2, 2);
  CollapseGridSelection(single);
  EXPECT_TRUE(single.moves.empty());
}

}  // namespace
}  // namespace zelq
