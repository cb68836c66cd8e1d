/*
 * Turns a tab number into the grid's column list and gives the widths that go with it.
 * BuildUmaColumnItems takes a fixed order or, for a user tab, decodes a layout string, and passes
 * each code through FilterTabItems. The resulting list is what the date-column, fitting and
 * layout-string functions work on. Item codes 0 to 140 index the name and width tables directly,
 * so codes from outside are checked against that range first. No state is kept between calls
 * except the name list, which is built once.
 */
#include "screens/horse/data/uma_layout.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/item_strings.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_grid_cells.h"

namespace zelq {
namespace {

// The numbers are item codes, listed in column order from left to right; a code is also the index
// into kItemNames and kDefaultChars. This order starts with 0 日付, 1 間隔 and 2 開催.
constexpr int kOrderA[] = {0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119, 8, 9, 10,
                           11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 23, 55, 24, 25, 26, 27, 97, 99};
constexpr int kOrderB[] = {0, 1, 2, 3, 80, 81, 84, 4, 5, 7, 87, 88, 115, 116, 117, 118, 119,
                           8, 24, 6, 70, 71, 26, 120, 121, 11, 12, 13, 29, 74, 30, 68, 69};
// Uses 75, the short jockey item, where order A has 9.
constexpr int kOrderC[] = {0, 1, 2, 3, 4, 5, 6, 75, 10, 11, 12, 13, 14, 15, 100, 51,
                           17, 8, 86, 52, 27, 97, 99, 20, 21, 22, 29, 26, 95, 96, 128, 129};
// Holds lap item 33, whose default width depends on the number of laps.
constexpr int kOrderD[] = {0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119, 8, 11, 12, 13, 31, 32, 33, 98};
constexpr int kOrderE[] = {0, 1, 2, 3, 4, 5, 7, 87, 88, 115, 116, 117, 118, 119, 8,
                           24, 6, 26, 11, 12, 13, 29, 30, 34, 35, 36, 37, 38, 39, 40};
// Starts with 72, 何走前, which UmaFixedDateColumns counts too, so four columns can be fixed here:
// 72, 0, 1 and 2.
constexpr int kOrderF[] = {72, 0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119,
                           8, 9, 10, 11, 12, 13, 46, 47, 48, 49, 50, 14, 15, 17, 19, 21};
// Order G of tabs 9 to 13: these, then the tab's comment 41 to 45.
constexpr int kOrderG[][17] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119, 8, 41},
    {0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119, 8, 42},
    {0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119, 8, 43},
    {0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119, 8, 44},
    {0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119, 8, 45},
};

// Item names of the selection dialog, by code.
constexpr std::array<const char8_t*, kUmaItemCount> kItemNames{
    u8"日付", u8"間隔", u8"開催", u8"レース名", u8"頭数", u8"馬番", u8"人気", u8"馬印1", u8"着順", u8"騎手", u8"斤量",
    u8"芝・ダート", u8"距離", u8"馬場状態", u8"タイム", u8"着差", u8"補正タイム/補9", u8"通過順", u8"決手", u8"ブリンカー",
    u8" Ave-3F", u8"上り3F", u8"上り3F順位", u8"体重", u8"単勝オッズ", u8"獲得本賞金", u8"レース印１", u8" PCI", u8"付加タイム",
    u8"天候", u8"1(2)着馬", u8"レース通過タイム", u8"レース上りタイム", u8"レースラップタイム", u8"単勝配当", u8"複勝配当", u8"枠連配当",
    u8"馬連配当", u8"馬単配当", u8"３連複配当", u8"３連単配当", u8"結果コメント", u8"予想コメント", u8"レースコメント", u8"KOL関係者コメント",
    u8"KOL次走へのメモ", u8"結果コメントS", u8"予想コメントS", u8"レースコメントS", u8"KOLコメントS", u8"KOL次メモS", u8"平均速度",
    u8"上り平均速度", u8"平均1Fタイム", u8"上り平均1Fタイム", u8"馬体重増減", u8"クラス名", u8"レースID(新18桁)", u8"騎手コード",
    u8"トラックコード", u8"クラスコード", u8"競走記号コード", u8"競走種別コード", u8"重量コード", u8"異常コード", u8"コース区分", u8"年齢",
    u8"生後日数", u8"調教師", u8"馬主", u8"外部指数A", u8"外部指数順A", u8"何走前", u8"何走目", u8"性別", u8"騎手S", u8"枠番",
    u8"レースID(旧10桁)", u8"確定着順", u8"入線順位", u8"年齢限定", u8"所属等限定", u8"性別限定", u8"指定条件", u8"重量種別",
    u8"勝負服色", u8"-3F間平均速度", u8"馬印2", u8"馬印3", u8"レース前3Fタイム", u8"レース前5Fタイム", u8"レース後5F", u8"レース後3F",
    u8"レース前4Fタイム", u8"レース後4F", u8"マイニング", u8"マイニング順位", u8"PCI3", u8"レース後5Fラップタイム", u8"レースPCI",
    u8"上3F地点差", u8"競走番号", u8"レース最速上3F/着順", u8"トラックコード(JV)", u8"獲得付加賞金", u8"外部指数B", u8"外部指数順B",
    u8"外部指数C", u8"外部指数順C", u8"外部指数D", u8"外部指数順D", u8"コーナー数", u8"フルゲート頭数", u8"基準タイム", u8"日付S",
    u8"馬印4", u8"馬印5", u8"馬印6", u8"馬印7", u8"馬印8", u8"レース印２", u8"レース印３", u8"タイムS", u8"斤量体重比", u8"降級戦",
    u8"コースマーク", u8"コースグループ名1", u8"発走時刻", u8"対戦型マイニング", u8"対戦型マイニング順", u8"複勝オッズ", u8"複勝人気", u8"騎手年齢",
    u8"レースID(新・馬番無16桁)", u8"場所", u8"馬名", u8"血統登録番号", u8"脚質", u8"出走頭数", u8"馬齢斤量差", u8"補9",
};
// Widths in characters, indexed by item code. A new item needs its entry at the same index here
// and in kItemNames; a list that is too short still compiles and leaves zeros here and null
// pointers there.
constexpr std::array<uint8_t, kUmaItemCount> kDefaultChars{
    6, 2, 4, 12, 2, 2, 2, 2, 2, 8, 4, 2, 4, 2, 4, 4, 3, 11, 4, 1,
    7, 4, 3, 4, 5, 5, 4, 5, 5, 4, 15, 21, 21, 30, 6, 6, 6, 8, 8, 8,
    9, 24, 24, 24, 24, 24, 8, 8, 8, 8, 8, 6, 6, 6, 6, 3, 6, 18, 6, 3,
    3, 3, 3, 3, 3, 2, 4, 6, 8, 14, 7, 4, 4, 4, 2, 4, 2, 10, 4, 4,
    4, 2, 4, 4, 4, 30, 6, 2, 2, 5, 5, 5, 5, 5, 5, 7, 4, 6, 24, 5,
    5, 2, 10, 3, 7, 7, 3, 7, 3, 7, 3, 2, 3, 6, 10, 2, 2, 2, 2, 2,
    4, 4, 7, 6, 4, 7, 17, 5, 7, 4, 12, 4, 4, 16, 4, 15, 10, 4, 3, 6,
    3,
};
// Holds each code from 0 to 140 exactly once. A missing code would be absent from the "全て" tab,
// and a repeated one would give two columns.
constexpr std::array<int, kUmaItemCount> kMasterOrder{
    73, 72, 0, 114, 1, 2, 134, 101, 3, 56, 124, 80, 81, 84, 82, 83, 127, 4, 138, 112,
    5, 76, 7, 87, 88, 115, 116, 117, 118, 119, 8, 78, 79, 6, 24, 130, 131, 9, 75, 132,
    10, 123, 139, 11, 12, 65, 111, 125, 126, 13, 29, 14, 122, 15, 16, 140, 113, 66, 67, 17,
    18, 137, 19, 20, 21, 22, 100, 23, 55, 25, 104, 26, 120, 121, 53, 54, 27, 97, 99, 51,
    86, 52, 28, 95, 96, 128, 129, 70, 71, 105, 106, 107, 108, 109, 110, 30, 74, 68, 69, 85,
    89, 93, 90, 91, 94, 92, 31, 32, 98, 33, 102, 34, 35, 36, 37, 38, 39, 40, 41, 46,
    42, 47, 43, 48, 44, 49, 45, 50, 57, 77, 133, 58, 59, 103, 60, 61, 62, 63, 64, 135,
    136,
};

// Entry n belongs to tab 15 + n. Each item takes three characters, the flag "1" and a
// two-character code, so the 15 characters of the fourth entry make five columns. Adjacent
// literals join into one string without a separator.
constexpr std::array<std::string_view, kUmaUserLayoutCount> kDefaultUserLayouts{
    "100101102103111112113104114115109117108127197189193190191194192",
    "100101102103104108106109110111112113129130174166168169185",
    "1001011021031041051081061091101111121131291141151161171201211221A0127197199131132198",
    "1001011021A1103",
    "1731001011021031041051061071871881081091101111121131651141151161741751661671681691171181191201211221A0123155124"
    "125126153154127197199151186152128195196170171129130189193190191194192131132133198134135136137138139140141142"
    "143144145146147148149150156157158159160161162163164172176177178179180181182183184185",
    "173157177160161159112104178179164106114115117158",
};

// Searched from end to end by IsUmaWidthAdjustable, so the order of the entries does not matter.
constexpr int kWidthAdjustable[] = {17, 26, 46, 47, 48, 49, 50, 69, 70, 71, 75, 85,
                                    95, 105, 107, 109, 114, 120, 121, 122, 125, 126, 128};
constexpr int kLapItem = 33;
constexpr int kLapChars = 5;

}  // namespace

// The spans point into constant tables, so they stay valid for the whole run of the program. A tab
// without a fixed order gives an empty span, not an error.
std::span<const int> UmaTabItemOrder(int tab) {
  switch (tab) {
    case kUmaTabRuns1:
      return kOrderA;
    case kUmaTabRuns2:
      return kOrderB;
    case kUmaTabTime:
      return kOrderC;
    case kUmaTabLap:
      return kOrderD;
    case kUmaTabPayout:
      return kOrderE;
    case kUmaTabAllComments:
      return kOrderF;
    case kUmaTabAll:
      return kMasterOrder;
    default: break;
  }
  // The tab number is turned into a row of kOrderG by subtraction, so the comment tabs must stay
  // consecutive and in the order of the rows, with no more tabs than the five rows.
  if (tab >= kUmaTabResultComments && tab <= kUmaTabKolMemos)
    return kOrderG[tab - kUmaTabResultComments];
  return {};
}

std::span<const int> UmaMasterOrder() { return kMasterOrder; }

const std::vector<std::string>& UmaItemNames() {
  // Converted on the first call and kept, so later calls cost nothing and the returned reference
  // stays valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const char8_t* n : kItemNames) out.push_back(detail::SjisFromU8(n));
    return out;
  }();
  return names;
}

std::string_view UmaDefaultUserLayout(int n) {
  return n >= 0 && n < kUmaUserLayoutCount ? kDefaultUserLayouts[static_cast<size_t>(n)] : std::string_view();
}

std::vector<int> UmaLayoutItems(std::string_view layout) {
  std::vector<int> items = ItemsOn(layout, kUmaMaxColumns);
  std::erase_if(items, [](int item) { return item < 0 || item >= kUmaItemCount; });
  return items;
}

// The mark items are not consecutive codes, so the position in the list gives the set number: item
// 7 is set 1, 87 is set 2 and 115 is set 4. 0 means the item is no mark.
int UMarkNoOfItem(int item) {
  static constexpr int kItems[] = {7, 87, 88, 115, 116, 117, 118, 119};
  for (int i = 0; i < 8; ++i) {
    if (kItems[i] == item) return i + 1;
  }
  return 0;
}

// Gives 1 to 3 for the race marks and 0 for other items.
int RMarkNoOfItem(int item) {
  switch (item) {
    case kUmaRaceMark1: return 1;
    case kUmaRaceMark2: return 2;
    case kUmaRaceMark3: return 3;
    default: return 0;
  }
}

bool FilterTabItems(int item, const UmaItemFilter& filter) {
  if (item < 0 || item >= kUmaItemCount) return false;
  const int mark = UMarkNoOfItem(item);
  if (mark > 0) {
    // The setting that hides marks covers all eight sets but leaves the user tabs alone.
    if (!filter.userTab && filter.noMarks) return false;
    // The in-use test holds on user tabs as well. Set 1 is exempt, so only the setting above can
    // drop it.
    if (mark > 1 && !filter.markInUse[mark]) return false;
  }
  // Items 70 and 71 need the external index setting on built-in tabs; on a user tab they stay
  // because the user chose them.
  if ((item == 70 || item == 71) && !filter.userTab && !filter.extIndex) return false;
  return true;
}

std::vector<int> BuildUmaColumnItems(int tab, std::span<const std::string> userLayouts, const UmaItemFilter& filter) {
  std::vector<int> chosen;
  const int user = tab - 15;
  if (user >= 0 && user < kUmaUserLayoutCount) {
    // A user tab with no layout string in the list ends up with no columns.
    if (static_cast<size_t>(user) < userLayouts.size()) chosen = UmaLayoutItems(userLayouts[static_cast<size_t>(user)]);
  } else {
    const std::span<const int> order = UmaTabItemOrder(tab);
    chosen.assign(order.begin(), order.end());
  }
  std::vector<int> columns;
  for (const int item : chosen) {
    // The cap counts columns that passed the filter, so dropped items do not use up places.
    if (static_cast<int>(columns.size()) >= kUmaMaxColumns) break;
    if (FilterTabItems(item, filter)) columns.push_back(item);
  }
  return columns;
}

int UmaDefaultWidthChars(int item, int lapCount) {
  if (item < 0 || item >= kUmaItemCount) return 0;
  // Eight laps give 5 × 8 = 40 characters. Below 6 or above 20 laps the table's 30 is used, the
  // same as for six laps.
  if (item == kLapItem && lapCount >= 6 && lapCount <= 20) return kLapChars * lapCount;
  return kDefaultChars[static_cast<size_t>(item)];
}

bool IsUmaWidthAdjustable(int item) { return std::ranges::find(kWidthAdjustable, item) != std::end(kWidthAdjustable); }

// The numbers are padded with zeros to a fixed length: tab 14 and item 41 give "003014000041".
std::string UmaColWidthKey(int tab, int item) { return StrFormat("%s%3.3d%6.6d", kUmaWidthScreen, tab, item); }

int UmaFixedDateColumns(std::span<const int> columns) {
  int n = 0;
  for (size_t i = 0; i < columns.size() && i < 6; ++i) {
    const int item = columns[i];
    if (item == 0 || item == 1 || item == 2 || item == 72 || item == 73) ++n;
  }
  // At least one column is left unfixed: a grid of just items 0 and 1 counts 2 but returns 1. An
  // empty list would give -1, which the outer max turns into 0.
  return std::max(0, std::min(n, static_cast<int>(columns.size()) - 1));
}

void FitUmaCommentColumns(std::span<const int> columns, std::vector<int>& widths, std::span<const int> defaults,
                          int gridWidth, int scrollBarWidth, int visibleColumns, int fixedColumns) {
  // Only the full comments 41 to 45 are passed as wide columns; the short forms 46 to 50 keep
  // their widths.
  FitWideColumns(
      columns, [](int item) { return item >= 41 && item <= 45; }, widths, defaults, gridWidth, scrollBarWidth,
      visibleColumns, fixedColumns);
}

// Each group is written with its flag on, so items that were hidden in an earlier layout string
// are not carried over.
std::string UmaLayoutOfColumns(std::span<const int> columns) {
  std::string out;
  for (const int item : columns) out += "1" + IntToCode2(item);
  return out;
}

bool HideUmaLayoutItem(std::string& layout, int item) {
  // Steps by whole groups and ignores an incomplete one at the end. The limit of 255 groups
  // matches the part of the string that is read for display.
  for (size_t at = 0; at + 3 <= layout.size() && at / 3 < kUmaMaxColumns; at += 3) {
    if (Code2ToInt(std::string_view(layout).substr(at + 1, 2)) == item) {
      // Only the flag changes, so the group keeps its place and the string its length. The result
      // is also true if the flag was already "0".
      layout[at] = '0';
      return true;
    }
  }
  return false;
}

}  // namespace zelq
