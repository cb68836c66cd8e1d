/*
 * Defines the items a time analysis column can show and turns a tab into a set of columns with
 * pixel widths. A tab yields a sequence of item numbers, from a fixed list or from a layout
 * string, and BuildTanaColumns folds the marker items in it into flags on the column that follows.
 * Widths then come from the item table and the font, or from a stored width for the few items that
 * keep one. The item number is at once the table index, the code in layouts and part of the width
 * key, so existing items must keep their numbers.
 */
#include "screens/analysis/time/tana_items.h"

#include <algorithm>

#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// Texts are UTF-8 here and converted by TanaItemTextTable; the width is in characters, before the
// font size is applied. A table with fewer rows than kTanaItemCount would compile but leave null
// texts for the conversion.
struct TanaItemRow {
  const char8_t* title;
  const char8_t* name;
  int width;
};

// Items 0 to 106 in number order.
constexpr TanaItemRow kTanaItemRows[kTanaItemCount] = {
    {u8"日付", u8"日付", 6},
    {u8"開催", u8"開催", 4},
    {u8"年齢", u8"年齢", 4},
    {u8"レース名", u8"レース名", 12},
    {u8"状", u8"馬場状態", 2},
    {u8"頭", u8"頭数", 2},
    {u8"1着ﾀｲﾑ", u8"1着馬タイム", 6},
    {u8"1上ﾘ", u8"1着馬上り3F", 4},
    {u8" １着入線馬名", u8"1着入線馬名", 15},
    {u8"12差", u8"1-2着差", 4},
    {u8"2着ﾀｲﾑ", u8"2着馬タイム", 6},  // 10
    {u8"23差", u8"2-3着差", 4},
    {u8"3着ﾀｲﾑ", u8"3着馬タイム", 6},
    {u8"基準ﾀｲﾑ", u8"基準タイム", 7},
    {u8"連対AV", u8"連対馬平均タイム", 7},
    {u8"1～3AV", u8"1～3着馬平均タイム", 7},
    {u8"1～5AV", u8"1～5着馬平均タイム", 7},
    {u8"2～5AV", u8"2～5着馬平均タイム", 7},
    {u8"2～25%", u8"2着～25%頭数平均タイム", 7},
    {u8"全馬AV", u8"全馬平均タイム", 7},
    {u8"前3F", u8"前半3F", 4},  // 20
    {u8"後3F", u8"後半3F", 4},
    {u8"前5F", u8"前半5F", 5},
    {u8"後5F", u8"後半5F", 5},
    {u8"前1F", u8"前半1F", 4},
    {u8"前2F", u8"前半2F", 4},
    {u8"後2F", u8"後半2F", 4},
    {u8"後1F", u8"後半1F", 4},
    {u8"ラップタイム", u8"ラップタイム", 24},
    {u8"天候", u8"天候", 4},
    {u8"最3F", u8"最速上り3F", 4},  // 30
    {u8"PCI3", u8"1～3着PCI平均", 4},
    {u8"R印1", u8"レース印１", 4},
    {u8"Ave-3F", u8"レースAve-3F", 6},
    {u8"A-3F*3", u8"1～3着Ave-3F平均", 6},
    {u8"A-3F全", u8"全馬Ave-3F平均", 6},
    {u8"A-3F差", u8"A-3F差", 6},
    {u8"3F位*3", u8"3F位*3", 6},
    {u8"レースコメントS", u8"レースコメントS", 24},
    {u8"レースID", u8"レースID(新仕様16桁)", 16},
    {u8"クラス", u8"クラス", 6},  // 40
    {u8"順位", u8"順位", 4},
    {u8"TD", u8"芝・ダ", 2},
    {u8"距離", u8"距離", 4},
    {u8"区", u8"コース区分", 2},
    {u8"TrC", u8"トラックコード", 3},
    {u8"ClC", u8"クラスコード", 3},
    {u8"AC", u8"年齢限定コード", 2},
    {u8"JC", u8"重量コード", 2},
    {u8"1～3決手", u8"1～3決手", 8},
    {u8"1着馬通過順", u8"1着馬通過順", 11},  // 50
    {u8"2着馬通過順", u8"2着馬通過順", 11},
    {u8"3着馬通過順", u8"3着馬通過順", 11},
    {u8"1着入線馬予想コメントS", u8"1着入線馬予想コメントS", 24},
    {u8"1着入線馬結果コメントS", u8"1着入線馬結果コメントS", 24},
    {u8"1着入線馬KOL関係者コメントS", u8"1着入線馬KOL関係者コメントS", 24},
    {u8"1着入線馬KOL次走へのメモS", u8"1着入線馬KOL次走へのメモS", 24},
    {u8"RPCI", u8"レースPCI", 4},
    {u8"ラップタイムS", u8"ラップタイムS(出力時分割)", 24},
    {u8"前4F", u8"前半4F", 4},
    {u8"後4F", u8"後半4F", 4},  // 60
    {u8"R3F差", u8"レース前後3F差", 5},
    {u8"R4F差", u8"レース前後4F差", 5},
    {u8"R5F差", u8"レース前後5F差", 5},
    {u8"補9", u8"補9", 3},
    {u8"日付S", u8"日付S", 14},
    {u8"R印2", u8"レース印２", 4},
    {u8"R印3", u8"レース印３", 4},
    {u8"1-3着人", u8"1～3着人気", 8},
    {u8"2上ﾘ", u8"2着馬上り3F", 4},
    {u8"3上ﾘ", u8"3着馬上り3F", 4},  // 70
    {u8"-3F差1", u8"1着上3F地点差", 6},
    {u8"ｺｰｽﾏｰｸ", u8"コースマーク", 7},
    {u8"コースグループ名1", u8"コースグループ名1", 17},
    {u8"3F全AV", u8"全馬上3F平均", 7},
    {u8"3F1-3AV", u8"1-3着上3F平均", 7},
    {u8"(クラス分布指定)", u8"(次項目をクラス分布指定)", 1},
    {u8"|", u8"|(境界線)", 1},
    {u8"1A-3F", u8"1着Ave-3F", 6},
    {u8"2A-3F", u8"2着Ave-3F", 6},
    {u8"3A-3F", u8"3着Ave-3F", 6},  // 80
    {u8"1外指値", u8"1着外部指数値", 7},
    {u8"1指順", u8"1着外部指数順位", 5},
    {u8"1指差", u8"外部指数差", 6},
    {u8"1F", u8"1F目タイム", 4},
    {u8"2F", u8"2Fタイム", 4},
    {u8"3F", u8"3Fタイム", 4},
    {u8"4F", u8"4Fタイム", 4},
    {u8"5F", u8"5Fタイム", 4},
    {u8"6F", u8"6Fタイム", 4},
    {u8"L6F", u8"ラスト6F目タイム", 4},  // 90
    {u8"L5F", u8"ラスト5F目タイム", 4},
    {u8"L4F", u8"ラスト4F目タイム", 4},
    {u8"L3F", u8"ラスト3F目タイム", 4},
    {u8"L2F", u8"ラスト2F目タイム", 4},
    {u8"L1F", u8"ラスト1F目タイム", 4},
    {u8"F平均", u8"平均1Fタイム", 6},
    {u8" 秒速", u8"秒速(m/s)", 6},
    {u8" 時速", u8"時速(km/h)", 6},
    {u8"馬印1", u8"1～3着馬印1", 6},
    {u8"馬印2", u8"1～3着馬印2", 6},  // 100
    {u8"馬印3", u8"1～3着馬印3", 6},
    {u8"馬印4", u8"1～3着馬印4", 6},
    {u8"馬印5", u8"1～3着馬印5", 6},
    {u8"馬印6", u8"1～3着馬印6", 6},
    {u8"馬印7", u8"1～3着馬印7", 6},
    {u8"馬印8", u8"1～3着馬印8", 6},
};

struct TanaItemTextTable {
  std::array<std::string, kTanaItemCount> titles, names;
  TanaItemTextTable() {
    for (int i = 0; i < kTanaItemCount; ++i) {
      titles[i] = detail::SjisFromU8(kTanaItemRows[i].title);
      names[i] = detail::SjisFromU8(kTanaItemRows[i].name);
    }
  }
};

// Converted once, on first use. The table then lives as long as the program, so the references
// TanaItemTitle and TanaItemName return stay valid.
const TanaItemTextTable& TanaTexts() {
  static const TanaItemTextTable texts;
  return texts;
}

std::vector<int> TanaRange(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// Holds each item from 0 to 106 exactly once, in display order rather than number order. A new
// item has to be added here as well to appear in this tab.
std::vector<int> TanaAllTabItems() {
  std::vector<int> v = {41, 0,  65, 1,  2,  3,  29, 4,  5,  6,  7,  78, 8,  9,  10, 69,
                        79, 11, 12, 70, 80, 13, 64, 14, 15, 16, 17, 18, 19, 96, 97, 98,
                        20, 21, 59, 60, 22, 23, 24, 25, 26, 27, 57, 31, 32, 66, 67, 61,
                        62, 63, 71, 30, 74, 75, 33, 34, 35, 36, 37, 28, 58};
  for (int i : TanaRange(84, 95)) v.push_back(i);
  for (int i : {49, 50, 51, 52, 68}) v.push_back(i);
  for (int i : TanaRange(99, 106)) v.push_back(i);
  for (int i : {81, 82, 83, 38, 53, 54, 55, 56, 39, 40, 42, 43, 44, 72, 73, 45, 46, 47, 48, 77, 76})
    v.push_back(i);
  return v;
}

bool TanaValidItem(int item) { return item >= 0 && item < kTanaItemCount; }

}  // namespace

const std::string& TanaItemTitle(int item) {
  // The result is a reference, so an invalid number needs a lasting empty string to refer to.
  static const std::string none;
  return TanaValidItem(item) ? TanaTexts().titles[item] : none;
}

const std::string& TanaItemName(int item) {
  static const std::string none;
  return TanaValidItem(item) ? TanaTexts().names[item] : none;
}

int TanaItemWidth(int item, int lapWidth) {
  if (!TanaValidItem(item)) return 0;
  // The two lap-time items take the caller's width when it is positive; otherwise the table's 24
  // applies.
  if ((item == 28 || item == 58) && lapWidth > 0) return lapWidth;
  return kTanaItemRows[item].width;
}

// A layout can put the distribution marker before any item, so the flag alone proves nothing.
// Chars and the grid title ask here before they act on it.
bool TanaItemAllowsDist(int item) {
  return item == 6 || item == 7 || (item >= 9 && item <= 27) || item == 30 || item == 31 ||
         (item >= 33 && item <= 37) || item == 57 || (item >= 59 && item <= 64) ||
         (item >= 69 && item <= 71) || item == 74 || item == 75 || (item >= 78 && item <= 83);
}

// Only these items keep a width set by the user; the others are always computed from the font.
bool TanaItemStoresWidth(int item) {
  return item == 38 || (item >= 53 && item <= 56) || item == 65 || item == 72 || item == 73 ||
         (item >= 81 && item <= 83) || (item >= 99 && item <= 106);
}

const std::vector<int>& TanaFixedTabItems(int tab) {
  static const std::array<std::vector<int>, kTanaFixedTabs> tabs = {
      std::vector<int>{41, 0, 1, 2, 3, 32, 4, 29, 5, 8, 6, 7, 9, 11, 13, 15, 30, 22, 23, 28},
      std::vector<int>{41, 0, 1, 2, 3, 4, 5, 14, 15, 16, 17, 18, 19, 13},
      std::vector<int>{0, 1, 2, 3, 32, 4, 5, 28, 22, 23, 20, 21, 26, 27, 24, 25, 31, 57},
      std::vector<int>{41, 0, 1, 2, 3, 32, 30, 33, 34, 35, 36, 37, 31, 23, 21, 27, 49},
      std::vector<int>{0, 1, 2, 3, 32, 4, 29, 5, 8, 6, 7, 38},
      TanaAllTabItems(),
  };
  // A tab number out of range falls to the nearest fixed tab.
  return tabs[std::clamp(tab, 0, kTanaFixedTabs - 1)];
}

// Each column is three characters, a "1" followed by the two-character item code: "141100101"
// stands for items 41, 0 and 1.
std::string_view TanaDefaultLayout(int userTab) {
  static constexpr std::string_view kLayouts[kTanaUserTabs] = {
      "141100101102103132129104105122123120121130157131149150151152133134135136137128",
      "141100101102140105106107114119157131133149128",
      "141145143147139148146105106110112150151152158",
      "141100101102103129104105108106109150153154155156138",
      "139100101129142143104113108",
      "141100101102103104131157",
      "100101102103104113",
      "141100101102103104106108",
  };
  return kLayouts[std::clamp(userTab, 0, kTanaUserTabs - 1)];
}

// A group that doesn't start with "1" is skipped but still counts towards kTanaMaxColumns, as
// markers do. So "141000101" gives items 41 and 1. An incomplete group at the end and unknown item
// numbers are dropped.
std::vector<int> TanaLayoutItems(std::string_view layout) {
  std::vector<int> items;
  for (size_t at = 0, n = 0; at + 3 <= layout.size() && n < kTanaMaxColumns; at += 3, ++n) {
    if (layout[at] != '1') continue;
    const int item = Code2ToInt(layout.substr(at + 1, 2));
    if (TanaValidItem(item)) items.push_back(item);
  }
  return items;
}

// `col` must be an existing column, since `dist` is read unchecked. A distribution column of width
// 6 grows to 6 * 5 + 4 = 34 characters.
int TanaColumns::Chars(int col, int lapWidth) const {
  const int item = ItemOf(col);
  const int chars = TanaItemWidth(item, lapWidth);
  return dist[col] && TanaItemAllowsDist(item) ? chars * 5 + 4 : chars;
}

// Tab 2 and item 38 give "012002000038". The first six characters identify the tab, and
// StoreTanaColumnWidths clears by that prefix, so the two formats must change together.
std::string TanaWidthKey(int tab, int item) { return "012" + StrFormat("%3.3d%6.6d", tab, item); }

// With 6 characters, a font size of 12 and a spacing of 1, the width is 6 * 12 + 1 + 4 = 77
// pixels.
int TanaDefaultPixels(const TanaColumns& columns, int col, const TanaWidthMetrics& m) {
  return columns.Chars(col, m.lapWidth) * m.fontSize + m.spacing + 4;
}

int TanaColumnPixels(const TanaColumns& columns, int col, int tab, const TanaWidthMetrics& m) {
  const int item = columns.ItemOf(col);
  if (TanaItemStoresWidth(item)) {
    // A stored width of 0 means there is none, and the computed width is used.
    if (const int stored = GetColWidth(TanaWidthKey(tab, item), m.limit); stored != 0)
      return stored;
  }
  return TanaDefaultPixels(columns, col, m);
}

void StoreTanaColumnWidths(const TanaColumns& columns, int tab, const std::vector<int>& pixels,
                           const TanaWidthMetrics& m) {
  // Clears the whole tab first, so that a column set back to its default, or no longer in the tab,
  // leaves no old width behind.
  ClearColWidths("012" + StrFormat("%3.3d", tab));
  for (size_t col = 0; col < columns.items.size() && col < pixels.size(); ++col) {
    const int item = columns.items[col];
    // Widths equal to the default are not stored, so those columns go on following the font size.
    if (!TanaItemStoresWidth(item) ||
        pixels[col] == TanaDefaultPixels(columns, static_cast<int>(col), m))
      continue;
    SetColWidth(ColWidthLine(TanaWidthKey(tab, item), pixels[col]));
  }
}

// Tabs from kTanaFixedTabs on are the user tabs, and numbers past the last one use the last. A
// user tab with an empty layout gets its default.
TanaColumns BuildTanaColumns(int tab, const std::array<std::string, kTanaUserTabs>& layouts) {
  std::vector<int> sequence;
  if (tab < kTanaFixedTabs) {
    sequence = TanaFixedTabItems(tab);
  } else {
    const int user = std::min(tab - kTanaFixedTabs, kTanaUserTabs - 1);
    const std::string& stored = layouts[user];
    sequence = TanaLayoutItems(stored.empty() ? TanaDefaultLayout(user) : std::string_view(stored));
  }
  TanaColumns c;
  bool dist = false, border = false;
  for (int item : sequence) {
    // Markers produce no column; they wait for the next item and are used up by it. The sequence
    // marker, 6, 9 gives two columns, of which only 6 is a distribution. A marker with nothing
    // after it has no effect, and both flags can fall on the same column.
    if (item == kTanaDistMarker) {
      dist = true;
    } else if (item == kTanaBorder) {
      border = true;
    } else if (static_cast<int>(c.items.size()) < kTanaMaxColumns) {
      // The three vectors grow together, so one column index is valid in each of them. Items
      // beyond kTanaMaxColumns are dropped.
      c.items.push_back(item);
      c.dist.push_back(dist);
      c.border.push_back(border);
      dist = border = false;
    }
  }
  return c;
}

}  // namespace zelq
