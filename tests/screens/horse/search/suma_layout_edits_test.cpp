// The horse list's display settings: the user tabs' layout edits and
// titles, the comment columns sharing the free width, the kept widths of
// "ItemSize.LST", the sort again after the count type changed, and what the
// refresh messages and the lower panel's pop-up do.
#include "screens/horse/search/suma_layout_edits.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "devtools/jv_record_builder.h"
#include "foundation/column_widths.h"
#include "foundation/refresh_codes.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_sort.h"
#include "support/test_vlm.h"
#include "foundation/user_tab_title.h"

namespace zelq {
namespace {

TEST(SumaLayoutEdits, HidingAnItem) {
  const struct {
    std::string layout;
    int item;
    bool changed;
    std::string after;
  } cases[] = {
      {"100101105", 0, false, "100101105"},             // the mark column stays
      {"100101105", 1, false, "100101105"},             // so does the name
      {"100105101105", 5, true, "100005101105"},        // the first of two entries only
      {"100005101105", 5, true, "100005101005"},        // the first shown one
      {"100101105", 7, false, "100101105"},             // not in the layout
      {"1001A4105", 5, true, "1001A4005"},              // a foreign unit does not stop it
  };
  for (const auto& c : cases) {
    std::string layout = c.layout;
    EXPECT_EQ(HideSumaLayoutItem(layout, c.item), c.changed) << c.layout << " / " << c.item;
    EXPECT_EQ(layout, c.after) << c.layout << " / " << c.item;
  }
}

TEST(SumaLayoutEdits, CopyingTheColumnsLeavesTheBoundaryLinesBehind) {
  const std::array<std::string, 8> users{};
  // "成績": 0 1 2 63 64 4 | 11 12 | 13 14 37 | 29 20 22 43 44 24 77 | 15 5 7
  EXPECT_EQ(SumaLayoutOfColumns(BuildSumaTabItems(2, users)),
            "100101102163164104111112113114137129120122143144124177115105107");
  // Hidden entries of a user layout are not columns either.
  std::array<std::string, 8> hidden{};
  hidden[0] = "100001176105";
  EXPECT_EQ(SumaLayoutOfColumns(BuildSumaTabItems(9, hidden)), "100105");
  EXPECT_EQ(SumaLayoutOfColumns({}), "");
}

TEST(SumaLayoutEdits, TabTitles) {
  const std::string star = SJ(u8"★");
  std::string long25;
  for (int i = 0; i < 25; ++i) long25 += SJ(u8"馬");
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += SJ(u8"馬");
  const struct {
    std::string answer;
    int tab;
    std::string stored, shown;
  } cases[] = {
      {"ABC", 0, "ABC", star + "ABC"},
      {"  ABC  ", 0, "ABC", star + "ABC"},
      {star + "XY", 4, star + "XY", star + "XY"},
      {long25, 1, ten, star + ten},
      {"", 2, "", star + SJ(u8"３")},
      // The cut falls inside the tenth character, which goes.
      {"A" + ten, 3, "A" + ten.substr(0, 18) + " ", star + "A" + ten.substr(0, 18)},
  };
  for (const auto& c : cases) {
    const std::string stored = FitUserTabTitle(c.answer);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(SumaUserTabTitle(c.tab, stored), c.shown);
  }
}

std::vector<SumaColumn> LayoutColumns(const std::vector<int>& items) {
  std::vector<SumaColumn> out;
  for (int item : items) out.push_back({item, false});
  return out;
}

TEST(SumaLayoutEdits, CommentColumnsShareTheFreeWidth) {
  // Free width = grid - other columns - scroll bar 17 - column count - 7.
  const struct {
    std::vector<int> items, widths, defaults;
    int grid, visible;
    std::vector<int> after;
  } cases[] = {
      {{0, 1, 26}, {20, 100, 50}, {20, 100, 60}, 500, 3, {20, 100, 353}},        // one takes it all
      {{0, 1, 26}, {20, 100, 50}, {20, 100, 60}, 226, 3, {20, 100, 60}},         // 79: its default
      {{0, 1, 26}, {20, 100, 50}, {20, 100, 60}, 227, 3, {20, 100, 80}},         // 80 is taken
      {{0, 26, 28}, {20, 50, 50}, {20, 60, 70}, 500, 3, {20, 226, 226}},         // two take half each
      {{0, 65, 45}, {20, 50, 50}, {20, 60, 70}, 205, 3, {20, 60, 70}},           // half 79: both defaults
      {{26, 28, 45}, {300, 300, 300}, {10, 10, 10}, 2000, 3, {300, 300, 300}},   // three keep theirs
      {{0, 1, 2}, {20, 100, 50}, {20, 30, 40}, 500, 3, {20, 100, 50}},           // none
      {{0, 1, 26}, {20, 100, 50}, {20, 100, 60}, 500, 1, {20, 100, 50}},         // not all in view
  };
  for (const auto& c : cases) {
    std::vector<int> widths = c.widths;
    FitSumaCommentColumns(LayoutColumns(c.items), widths, c.defaults, c.grid, 17, c.visible, 0);
    EXPECT_EQ(widths, c.after) << c.grid;
  }
}

class SumaLayoutStoreTest : public test::VlmTest {};

TEST_F(SumaLayoutStoreTest, KeptWidthsOfATab) {
  std::vector<std::string>& lines = Shared().ColWidthList.items;
  lines = {"007001000010000200", "011009000001000150", "011010000026000111"};
  // ★１ (tab 9): item 26 widened to 300, the name at its standard, item 2
  // (not adjustable) wider than its standard.
  SaveSumaColumnWidths(9, {{0, 20, 20}, {1, 170, 170}, {2, 40, 22}, {26, 300, 220}});
  EXPECT_EQ(lines, (std::vector<std::string>{"007001000010000200", "011010000026000111", "011009000026000300"}));
  EXPECT_EQ(GetColWidth(SumaWidthKey(9, 26), 2000), 300);
  // Back at its standard width, the line goes at the next save.
  SaveSumaColumnWidths(9, {{0, 20, 20}, {1, 170, 170}, {26, 220, 220}});
  EXPECT_EQ(lines, (std::vector<std::string>{"007001000010000200", "011010000026000111"}));
  EXPECT_EQ(SumaColumnWidth(9, 26, 9, 0, 2000, false), 9 * 24 + 4);
}

TEST(SumaLayoutEdits, RefreshMessages) {
  const struct {
    int code;
    intptr_t param;
    bool redraw, lower;
  } cases[] = {
      {kRefreshKCCheck, 0, false, false},  // jockeys: not in the list
      {kRefreshKCCheck, 1, true, false},
      {kRefreshCheckUma, 0, true, true},
      {kRefreshCheckUma, 21100001, true, true},
      {kRefreshComments, 0, true, false},
      {kRefreshCheckSire, 0, true, true},
      {kRefreshCheckOwnerBreeder, 0, true, true},
      {kRefreshMarks, 0, false, false},
      {kRefreshBets, 0, false, false},
  };
  for (const auto& c : cases) {
    const SumaRefreshReaction r = SumaRefreshOf(c.code, c.param);
    EXPECT_EQ(r.redraw, c.redraw) << std::hex << c.code << " " << c.param;
    EXPECT_EQ(r.lowerPanel, c.lower) << std::hex << c.code << " " << c.param;
  }
}

TEST(SumaLayoutEdits, LowerPanelPopupCopiesOnlyAText) {
  EXPECT_FALSE(SumaLowerPopupOf("").copyVisible);
  const SumaLowerPopup p = SumaLowerPopupOf("A&B");
  EXPECT_TRUE(p.copyVisible);
  EXPECT_EQ(p.copyCaption, "A&&B" + SJ(u8" をクリップボードにコピー(&C)"));
}

// A horse with `all` first places over all races and `turf` on the right-
// handed turf courses.
std::string ResortDosuHorse(const std::string& key, int all, int turf) {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240501").Set("KettoNum", "20" + key).Set("Bamei", SJ(u8"ゼルク")).Set("BirthDate", "20210405");
  b.Set("SexCD", 1).Set("ZaikyuFlag", "1");
  b.SetAt("ChakuSogo", 0, all).SetAt("ChakuSibaMigi", 0, turf);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class SumaDosuResortTest : public test::VlmTest {
 protected:
  std::string Rows() {
    std::string names;
    for (int r = 1; r <= list_.count(); ++r) {
      names += list_.Horses[static_cast<size_t>(list_.RowToIndex(r))].UXCode.view().back();
    }
    return names;
  }
  SumaList list_;
};

TEST_F(SumaDosuResortTest, TotalsFollowTheChosenCountSetInTheSameDirection) {
  // Horses 1, 2 and 3: 10, 5 and 1 runs in all, 1, 6 and 3 on turf.
  const struct {
    const char* key;
    int all, turf;
  } horses[] = {{"21100001", 10, 1}, {"21100002", 5, 6}, {"21100003", 1, 3}};
  for (const auto& h : horses) {
    ASSERT_TRUE(Vlm().StoreUmaRecord(ResortDosuHorse(h.key, h.all, h.turf)));
    ASSERT_TRUE(list_.AddHorseByKey(h.key));
  }
  // "総数" (item 14), largest first, over all races.
  ASSERT_TRUE(SortByItem(list_, 14, CurrentSumaSortOptions(0)));
  ASSERT_EQ(Rows(), "123");
  // "中央・芝": by the turf totals, still largest first.
  EXPECT_TRUE(ResortSumaForDosu(list_, 2));
  EXPECT_EQ(list_.SortItem, 14);
  EXPECT_EQ(Rows(), "231");
  // Ascending stays ascending.
  ASSERT_TRUE(SortByItem(list_, 14, CurrentSumaSortOptions(2)));
  ASSERT_EQ(Rows(), "132");
  EXPECT_TRUE(ResortSumaForDosu(list_, 0));
  EXPECT_EQ(Rows(), "321");
  // Another sort item is left as it is.
  list_.SortItem = 11;
  EXPECT_FALSE(ResortSumaForDosu(list_, 2));
  EXPECT_EQ(Rows(), "321");
}

}  // namespace
}  // namespace zelq
