// The card analysis's item catalogue: titles, CSV titles, long names and
// widths, the multi-field items and the comment-item mappings.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_settings.h"

namespace zelq {
namespace {

// Checks the item catalogue as a table indexed by item code, from 0 up to kAdenItemCount. Some
// tests compare chosen rows with literal values, others walk every code to hold rules that a new
// or changed row must also meet. The catalogue's texts are Shift-JIS, so both U8 overloads bring
// the two sides of a comparison to UTF-8 strings. The last test follows comment items to their
// condition codes and back.
std::string U8(const std::string& sjis) { return SjisToUtf8(sjis); }
// In C++20 a u8 literal is char8_t and does not convert to std::string by itself; the cast only
// reinterprets the bytes, which are already UTF-8.
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The item names stand for the codes stored layouts use: each name is the
// row of the catalogue with that long name.
TEST(CardAnalysisItemsTest, ItemNamesAreTheirCataloguedCodes) {
  struct Case {
    AdenItem item;
    int code;
    const char8_t* longName;
  };
  const Case cases[] = {
      {kAdenPlace, 0, u8"場所"},
      {kAdenRaceMark1, 4, u8"レース印"},
      {kAdenHorseName, 9, u8"馬名"},
      {kAdenKinryo, 18, u8"斤量"},
      {kAdenPrevKolNextMemoS, 78, u8"前走KOL次走メモS"},
      {kAdenSibling5, 98, u8"兄弟(収得5位)"},
      {kAdenRaceMark2, 148, u8"レース印2"},
      {kAdenSanrentanPay, 156, u8"３連単配当"},
      {kAdenJikeiPlace4, 190, u8"指定時系列オッズ4・複勝"},
      {kAdenBorder, 209, u8"|(境界線)"},
      {kAdenWork4S, 224, u8"ワークデータ4S"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.item), c.code);
    EXPECT_EQ(U8(AdenItemLongName(c.item)), U8(c.longName)) << c.code;
  }
  // 224 is the last code, so 225 must be refused. Renumbering an item would change the meaning of
  // layouts already stored.
  EXPECT_FALSE(IsAdenItem(kAdenWork4S + 1));
}

TEST(CardAnalysisItemsTest, RowsOfTheCatalogue) {
  struct Case {
    int item;
    const char8_t *title, *csv, *longName;
    int width;
    bool kept;
  };
  // Titles are compared with their leading spaces. A comma in a CSV title separates the columns of
  // a multi-field item, as in the four names of item 69. The last column is the answer of
  // IsAdenWidthItem, which does not follow from the width: 72 and 146 are both 8 wide, yet only 72
  // qualifies.
  const Case cases[] = {
      {0, u8"場所", u8"場所", u8"場所", 4, false},
      {3, u8" 距離", u8"芝ダ,距離", u8"芝ダ・距離", 6, false},
      {9, u8" 馬名", u8"馬名", u8"馬名", 20, false},
      {12, u8"オッズ", u8"単オッズ", u8"単勝オッズ", 7, false},
      {19, u8"     調教師", u8"所属,調教師", u8"調教師", 13, false},
      {38, u8"指数1", u8"指数1", u8"指数1", 8, true},
      {40, u8"ﾁｪｯｸ日", u8"チェック日", u8"チェック日", 6, false},
      {69, u8"前通過順", u8"前通過1,前通過2,前通過3,前通過4", u8"前通過順", 11, false},
      {72, u8"Ｃ馬C", u8"チェック馬コメント", u8"チェック馬コメントS", 8, true},
      {135, u8"M4", u8"前印4", u8"前走馬印4", 4, false},
      {146, u8"前予想C", u8"前走予想コメント", u8"前走予想コメントS", 8, false},
      {147, u8" No.", u8"No.", u8"No./マーク", 4, false},
      {182, u8" ﾏｲ差", u8"ﾏｲ差", u8"マイニング差", 5, false},
      {209, u8"|(境界線)", u8"|(境界線)", u8"|(境界線)", 1, false},
      {210, u8"休明", u8"休明戦目", u8"休み明け～戦目", 4, false},
      {222, u8"ワーク3S", u8"ワーク3S", u8"ワークデータ3S", 24, true},
      {224, u8"ワーク4S", u8"ワーク4S", u8"ワークデータ4S", 24, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(U8(AdenItemTitle(c.item)), U8(c.title));
    EXPECT_EQ(U8(AdenCsvItemTitle(c.item)), U8(c.csv));
    EXPECT_EQ(U8(AdenItemLongName(c.item)), U8(c.longName));
    EXPECT_EQ(AdenItemWidth(c.item), c.width);
    EXPECT_EQ(IsAdenWidthItem(c.item), c.kept);
  }
  // The previous run's marks 4-8 carry the titles of this race's.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(AdenItemTitle(135 + k), AdenItemTitle(130 + k));
}

TEST(CardAnalysisItemsTest, EveryItemHasCleanTextsAndCodesPastTheLastHaveNone) {
  for (int item = 0; item < kAdenItemCount; ++item) {
    SCOPED_TRACE(item);
    for (const std::string& t :
         {AdenItemTitle(item), AdenCsvItemTitle(item), AdenItemLongName(item)}) {
      bool replaced = false;
      // The flag reports characters that could not be decoded; the search for '?' below catches
      // those already lost when the text was encoded.
      SjisToUtf8(t, &replaced);
      EXPECT_FALSE(t.empty());
      EXPECT_FALSE(replaced);
      EXPECT_EQ(t.find('?'), std::string::npos);  // no character lost on the way
    }
    EXPECT_GE(AdenItemWidth(item), 1);
  }
  for (const int item : {-1, 225, 254, 255}) {
    EXPECT_FALSE(IsAdenItem(item));
    EXPECT_TRUE(AdenItemTitle(item).empty());
    EXPECT_EQ(AdenItemWidth(item), 0);
    // A code outside the catalogue still counts as one field, not zero.
    EXPECT_EQ(AdenItemFieldCount(item), 1);
  }
}

TEST(CardAnalysisItemsTest, TheMultiFieldItemsAndTheirFieldCounts) {
  std::vector<int> multi;
  for (int item = 0; item < kAdenItemCount; ++item) {
    if (IsAdenMultiFieldItem(item)) multi.push_back(item);
  }
  // The loop collects codes in ascending order, so this list must stay sorted. An item that starts
  // or stops writing several fields has to be changed here too.
  EXPECT_EQ(multi, (std::vector<int>{3,   16,  19,  52,  66,  69,  93,  94,  95,  96,  97,
                                     98,  157, 164, 170, 179, 181, 183, 184, 185, 186, 187,
                                     188, 189, 190, 197, 203, 204, 205, 206, 207, 208}));
  EXPECT_EQ(AdenItemFieldCount(69), 4);
  EXPECT_EQ(AdenItemFieldCount(187), 3);
  EXPECT_EQ(AdenItemFieldCount(208), 4);
  EXPECT_EQ(AdenItemFieldCount(12), 1);
}

TEST(CardAnalysisItemsTest, SeparateRowItemsAreCommentItems) {
  for (int item = 0; item < kAdenItemCount; ++item) {
    // Holds in one direction only: a comment item need not have a separate row.
    if (IsAdenSeparateRowItem(item)) EXPECT_TRUE(IsAdenCommentItem(item)) << item;
  }
  EXPECT_FALSE(IsAdenSeparateRowItem(41));
  EXPECT_TRUE(IsAdenSeparateRowItem(42));
  EXPECT_FALSE(IsAdenSeparateRowItem(142));
}

TEST(CardAnalysisItemsTest, CommentItemMappings) {
  struct Case {
    int code, direction, expected;
  };
  // Directions 2 and 3 take an item code and give a condition code; direction 1 takes a condition
  // code and gives a comment kind. Item 72 gives condition 133 in direction 2, and 133 gives kind
  // 1 in direction 1. Conditions are numbered apart from items, so 232 and 234 are valid here
  // although items end at 224. Several conditions may share a kind, as 13 and 150 share 7. Zero
  // means no mapping, which is also the answer for directions 0 and 4.
  const Case cases[] = {
      {45, 2, 137}, {45, 3, 148}, {128, 2, 0},   {128, 3, 176}, {72, 2, 133}, {78, 3, 150},
      {87, 3, 164}, {88, 2, 163}, {146, 3, 197}, {224, 2, 232}, {12, 2, 0},   {45, 4, 0},
      {8, 1, 2},    {13, 1, 7},   {14, 1, 0},    {133, 1, 1},   {150, 1, 7},  {176, 1, 14},
      {234, 1, 19}, {231, 1, 18}, {99, 1, 0},    {0, 1, 0},     {45, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdenMapCommentItem(c.code, c.direction), c.expected)
        << c.code << " direction " << c.direction;
  }
  // Both conditions of a comment item lead back to the same comment kind.
  for (int item = 0; item < kAdenItemCount; ++item) {
    if (!IsAdenCommentItem(item)) {
      EXPECT_EQ(AdenMapCommentItem(item, 3), 0) << item;
      continue;
    }
    const int word = AdenMapCommentItem(item, 3), present = AdenMapCommentItem(item, 2);
    // Every comment item needs its direction 3 condition; a zero would leave the comparison below
    // without a meaning.
    ASSERT_NE(word, 0) << item;
    // The direction 2 condition is optional: item 128 has 176 in direction 3 but 0 here.
    if (present != 0)
      EXPECT_EQ(AdenMapCommentItem(present, 1), AdenMapCommentItem(word, 1)) << item;
  }
}

}  // namespace
}  // namespace zelq
