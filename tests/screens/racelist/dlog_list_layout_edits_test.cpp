// The layout commands of the race list's user tabs.
#include "screens/racelist/dlog_list_layout_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/column_widths.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_list_columns.h"
#include "support/test_vlm.h"
#include "foundation/user_tab_title.h"

namespace zelq {
namespace {

// Checks the commands that edit a user tab's column layout, its stored column widths and its
// title. A layout is a string of three-character entries, a shown flag of 1 or 0 followed by a
// two-character item number. The layout and parsing checks work on plain values, while the tests
// that store or read widths first create a TestVlm environment.
TEST(ListLayoutEditsTest, HidingAnItem) {
  struct Case {
    const char* what;
    const char* layout;
    int item;
    bool changed;
    const char* after;
  };
  // The first layout reads as 100, 101, 166, 107; hiding item 66 clears its flag, giving 066, and
  // the entry keeps its place. Items from 100 up write their tens as a letter, so D9 is 13 * 10 +
  // 9 = 139.
  const Case cases[] = {
      {"an item", "100101166107", 66, true, "100101066107"},
      {"held twice: the first entry", "166101166", 66, true, "066101166"},
      {"Ｍ never", "100101166", 0, false, "100101166"},
      {"the date never", "100101166", 1, false, "100101166"},
      {"not in the layout", "100101166", 8, false, "100101166"},
      {"139 as 1D9", "1001D9", 139, true, "1000D9"},
  };
  for (const Case& c : cases) {
    // The function edits its argument in place, so each case works on a copy; a refused item must
    // leave it unchanged.
    std::string layout = c.layout;
    EXPECT_EQ(HideListLayoutItem(layout, c.item), c.changed) << c.what;
    EXPECT_EQ(layout, c.after) << c.what;
  }
}

TEST(ListLayoutEditsTest, CopyResetAndTitles) {
  test::TestVlm env;
  EXPECT_EQ(CopyListLayout({0, 139, 4}), "1001D9104");
  EXPECT_EQ(CopyListLayout({}), "");
  // Resetting ★１ drops the widths stored under "007012", not ★２'s.
  SetColWidth(ColWidthLine(ListWidthKey(12, 57), 150));
  SetColWidth(ColWidthLine(ListWidthKey(13, 57), 150));
  EXPECT_EQ(ResetListLayout(0), DefaultListUserLayout(0));
  EXPECT_EQ(GetColWidth(ListWidthKey(12, 57), 1000), 0);
  EXPECT_EQ(GetColWidth(ListWidthKey(13, 57), 1000), 150);
  // Eleven characters, one more than the title keeps; the last is cut off. Outer blanks are
  // dropped as well.
  const std::string eleven = SJ(u8"あいうえおかきくけこさ");
  EXPECT_EQ(FitUserTabTitle(eleven), SJ(u8"あいうえおかきくけこ"));
  EXPECT_EQ(FitUserTabTitle(" abc "), "abc");
}

TEST(ListLayoutEditsTest, FixedColumnsForTheMoment) {
  struct Case {
    const char* answer;
    int visiblePlusFixed, columns;
    std::optional<int> fixed;
    const char8_t* refusal;
  };
  // With 10 as visible plus fixed, 9 is the largest answer accepted and 10 is refused, though the
  // list has 20 columns. An empty answer gives neither a number nor a message.
  const Case cases[] = {
      {"3", 10, 20, 3, u8""},
      {" 0", 10, 20, 0, u8""},
      {"9", 10, 20, 9, u8""},
      {"10", 10, 20, std::nullopt, u8"項目数 [10] の指定は無効です"},
      {"99", 30, 20, std::nullopt, u8"項目数 [99] の指定は無効です"},
      {"abc", 10, 20, std::nullopt, u8"項目数 [abc] の指定は無効です"},
      {"", 10, 20, std::nullopt, u8""},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so a message from one case cannot pass for that of the next.
    std::string refusal;
    EXPECT_EQ(ParseListFixedColumns(c.answer, c.visiblePlusFixed, c.columns, &refusal), c.fixed) << c.answer;
    EXPECT_EQ(refusal, detail::SjisFromU8(c.refusal)) << c.answer;
  }
}

TEST(ListLayoutEditsTest, KeptWidthsReplaceTheTabsOwn) {
  test::TestVlm env;
  SetColWidth(ColWidthLine(ListWidthKey(14, 58), 200));
  // Item 58 has equal second and third values, so its earlier width of 200 is removed and nothing
  // replaces it. Item 5 is not stored either, although its values differ.
  SaveListColWidths(14, {{57, 150, 101}, {58, 101, 101}, {5, 300, 119}});
  EXPECT_EQ(GetColWidth(ListWidthKey(14, 57), 1000), 150);
  EXPECT_EQ(GetColWidth(ListWidthKey(14, 58), 1000), 0);
  EXPECT_EQ(GetColWidth(ListWidthKey(14, 5), 1000), 0);
}

// Seven title rows of 20 pixels: 140 either side of the top, not included.
TEST(ListLayoutEditsTest, WidthsKeptOnlyNearTheGridsTop) {
  struct Case {
    const char* what;
    int y, titleRow;
    bool kept;
  };
  // The limit is strict: 7 * 20 = 140 is already outside and 139 inside. A title row of 0 makes
  // the limit 0, so even y = 0 is not kept.
  const Case cases[] = {
      {"on the title row", 10, 20, true},
      {"at the top", 0, 20, true},
      {"just inside below", 139, 20, true},
      {"seven rows below", 140, 20, false},
      {"far below", 600, 20, false},
      {"just inside above", -139, 20, true},
      {"seven rows above", -140, 20, false},
      {"no title row", 0, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ListWidthReleaseNear(c.y, c.titleRow), c.kept) << c.what;
}

}  // namespace
}  // namespace zelq
