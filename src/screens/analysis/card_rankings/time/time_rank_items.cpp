/*
 * Supplies the time ranking's item table and turns a tab, a user's layout and the display switches
 * into a list of column codes. Item codes double as positions in the table, so the tab lists, the
 * mark tests and the stored layouts all depend on its order. The texts are converted from UTF-8 to
 * Shift-JIS once, on first use, and handed out by reference. TakeTodayPresence has to fill the
 * odds, popularity and results flags before BuildColumns runs, since these decide whether items 8,
 * 9 and 10 appear.
 */
#include "screens/analysis/card_rankings/time/time_rank_items.h"

#include <algorithm>
#include <array>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

struct TrItemDef {
  const char8_t* header;
  // Null means the name equals the header; TrItems then converts the header text for both.
  const char8_t* name;  // nullptr: the header
  // Full-width characters count as two: 17 for item 79 fits a header of eight full-width
  // characters and one digit.
  int chars;
};

// The position is the item code, so inserting or reordering rows would shift the meaning of stored
// layouts and of the numbers used below. With fewer than 86 rows the rest would have null headers,
// which TrItems would pass on to the conversion.
constexpr std::array<TrItemDef, 86> kTrItemDefs = {{
    {u8"順位", nullptr, 4},
    {u8" タイム", u8"タイム", 7},
    {u8"着差", nullptr, 4},
    {u8"補正", u8"補正タイム", 4},
    {u8"番", u8"今回馬番", 2},
    {u8"印", u8"今回馬印1", 2},
    {u8"馬名S", nullptr, 14},
    {u8"Ｃ", nullptr, 2},
    {u8"オッズ", u8"今回オッズ", 6},
    {u8"人", u8"今回人気", 2},
    {u8"着", u8"今回着順", 2},  // 10
    {u8"  距離", u8"距離", 6},
    {u8"性齢", u8"今回性齢", 4},
    {u8"年月日", nullptr, 6},
    {u8"間隔", u8"今回までの間隔", 4},
    {u8"開催", nullptr, 4},
    {u8"レース名", nullptr, 12},
    {u8"R印1", u8"レース印１", 4},
    {u8"頭", u8"頭数", 2},
    {u8"人気", nullptr, 4},
    {u8"着順", nullptr, 4},  // 20
    {u8" 当時騎手", u8"騎手S", 9},
    {u8"斤量", nullptr, 4},
    {u8"状", u8"馬場状態", 2},
    {u8"   通過順", u8"通過順", 9},
    {u8"Ave-3F", nullptr, 6},
    {u8" 上3F", u8" 上り3F", 5},
    {u8" 速度", u8"速度", 6},
    {u8" PCI", u8"PCI", 6},
    {u8"印", u8"馬印1", 2},
    {u8"3F順", u8"上り3F順位", 4},  // 30
    {u8"クラス", nullptr, 6},
    {u8"斤量/今回", u8"斤量/今回斤量", 9},
    {u8" 今騎手", u8"今回騎手S", 9},
    {u8"予想コメント", nullptr, 24},
    {u8"結果コメント", nullptr, 24},
    {u8"KOL関係者コメント", nullptr, 24},
    {u8"KOL次走メモ", nullptr, 24},
    {u8"馬コメント", nullptr, 24},
    {u8"チェック馬コメント", nullptr, 24},
    {u8"レースコメント", nullptr, 24},  // 40
    {u8"予想C", u8"予想コメントS", 8},
    {u8"結果C", u8"結果コメントS", 8},
    {u8"K関係者C", u8"KOL関係者コメントS", 8},
    {u8"K次走M", u8"KOL次走メモS", 8},
    {u8"馬C", u8"馬コメントS", 8},
    {u8"C馬C", u8"チェック馬コメントS", 8},
    {u8"レースC", u8"レースコメントS", 8},
    {u8"旧レースID", u8"旧レースID(10桁)", 10},
    {u8"レースID", u8"レースID(新仕様18桁)", 18},
    {u8"血統登録番号", nullptr, 10},  // 50
    {u8"今回予想コメント", nullptr, 48},
    {u8"今予想C", u8"今回予想コメントS", 8},
    {u8"M2", u8"今回馬印2", 2},
    {u8"M3", u8"今回馬印3", 2},
    {u8"M2", u8"馬印2", 2},
    {u8"M3", u8"馬印3", 2},
    {u8"今調教師", u8"今回調教師S", 4},
    {u8"日付S", nullptr, 10},
    {u8"M4", u8"今回馬印4", 2},
    {u8"M5", u8"今回馬印5", 2},  // 60
    {u8"M6", u8"今回馬印6", 2},
    {u8"M7", u8"今回馬印7", 2},
    {u8"M8", u8"今回馬印8", 2},
    {u8"M4", u8"馬印4", 2},
    {u8"M5", u8"馬印5", 2},
    {u8"M6", u8"馬印6", 2},
    {u8"M7", u8"馬印7", 2},
    {u8"M8", u8"馬印8", 2},
    {u8"R印2", u8"レース印２", 4},
    {u8"R印3", u8"レース印３", 4},  // 70
    {u8"平1Fﾀｲﾑ", u8"平均ハロンタイム", 7},
    {u8"外部指数A", u8"外部指数A(馬データ用)", 10},
    {u8"外部指数B", u8"外部指数B(馬データ用)", 10},
    {u8"外部指数C", u8"外部指数C(馬データ用)", 10},
    {u8"外部指数D", u8"外部指数D(馬データ用)", 10},
    {u8" PCI3", u8"PCI3", 6},
    {u8" RPCI", u8"RPCI", 5},
    {u8"ｺｰｽﾏｰｸ", u8"コースマーク", 7},
    {u8"コースグループ名1", nullptr, 17},
    {u8"脚質", nullptr, 4},  // 80
    {u8"ﾏｲﾆﾝｸﾞ", u8"マイニング", 7},
    {u8"ﾏｲ順", u8"マイニング順位", 4},
    {u8"Tﾏｲﾆﾝｸﾞ", u8"対戦型マイニング", 7},
    {u8"Tﾏｲ順", u8"対戦型マイニング順位", 4},
    {u8"-3F差", u8"上3F地点差", 5},
}};

const std::vector<TimeRankItem>& TrItems() {
  static const std::vector<TimeRankItem> items = [] {
    std::vector<TimeRankItem> v;
    for (const TrItemDef& d : kTrItemDefs) {
      // The cast is needed because char8_t is a type of its own and does not convert to const
      // char*.
      v.push_back({Utf8ToSjis(reinterpret_cast<const char*>(d.header)),
                   Utf8ToSjis(reinterpret_cast<const char*>(d.name != nullptr ? d.name : d.header)),
                   d.chars});
    }
    return v;
  }();
  return items;
}

}  // namespace

// The range check keeps a bad code from indexing past the table; the fallback has empty texts and
// width 0. Both results are static, so the reference stays valid.
const TimeRankItem& TimeRankItemAt(int item) {
  static const TimeRankItem kNone;
  const std::vector<TimeRankItem>& items = TrItems();
  return item >= 0 && item < static_cast<int>(items.size()) ? items[static_cast<size_t>(item)]
                                                            : kNone;
}

// User tabs (8 to 15) have no title here and get the empty string.
const std::string& TimeRankTabTitle(int tab) {
  static const std::array<std::string, 8> kTitles = {
      SJ(u8"基本"),         SJ(u8"補正タイム"),  SJ(u8"タイム"),     SJ(u8"当レース"),
      SJ(u8"結果コメント"), SJ(u8"KOLコメント"), SJ(u8"全コメント"), SJ(u8"全て")};
  static const std::string kNone;
  return tab >= 0 && tab < 8 ? kTitles[static_cast<size_t>(tab)] : kNone;
}

// The order within a list is the column order on screen. Lists name mark, odds and result items
// unconditionally; BuildColumns drops those that don't apply. A tab outside 0 to 7 gets an empty
// list.
const std::vector<int>& TimeRankTabItems(int tab) {
  static const std::array<std::vector<int>, 8> kLists = {{
      {0,  1,  2,  3,  4,  5,  53, 54, 59, 60, 61, 62, 63, 6,  7,  8,  9,  10, 11, 12,
       13, 14, 15, 16, 17, 69, 70, 18, 19, 20, 21, 22, 29, 23, 24, 25, 26, 27, 28},
      {0,  3,  24, 11, 23, 20, 2,  4,  5,  53, 54, 59, 60, 61, 62, 63, 6,  7,  8, 9,
       10, 12, 14, 15, 16, 32, 21, 13, 18, 19, 28, 29, 55, 56, 64, 65, 66, 67, 68},
      {0, 27, 25, 26, 24, 20, 1,  2,  4,  5,  53, 54, 59, 60, 61, 62, 63, 6,  7, 8,
       9, 10, 11, 12, 13, 14, 15, 16, 17, 69, 70, 18, 19, 21, 22, 23, 3,  28, 71},
      {0,  4,  5,  53, 54, 59, 60, 61, 62, 63, 6,  7,  14, 13, 15, 16, 17, 69, 70, 11,
       23, 18, 21, 22, 19, 20, 1,  2,  24, 29, 55, 56, 64, 65, 66, 67, 68, 25, 26, 28},
      {0, 4, 5, 53, 54, 59, 60, 61, 62, 63, 6, 7, 12, 13, 15, 16, 11, 23, 20, 19, 35, 40},
      {0, 4, 5, 53, 54, 59, 60, 61, 62, 63, 6, 7, 12, 13, 15, 16, 11, 23, 20, 19, 36, 37},
      {0,  4,  5,  53, 54, 59, 60, 61, 62, 63, 6,  7,  12, 13,
       15, 16, 11, 23, 20, 19, 41, 42, 43, 44, 45, 46, 47, 52},
      {0,  5,  53, 54, 59, 60, 61, 62, 63, 4,  6,  7,  12, 8,  9,  10, 32, 33, 57, 1,  2,  3,
       27, 71, 25, 26, 28, 30, 11, 23, 14, 13, 58, 15, 16, 17, 69, 70, 18, 19, 20, 21, 22, 24,
       80, 76, 77, 85, 78, 79, 29, 55, 56, 64, 65, 66, 67, 68, 31, 72, 73, 74, 75, 81, 82, 83,
       84, 48, 49, 50, 34, 41, 35, 42, 36, 43, 37, 44, 38, 45, 39, 46, 40, 47, 51, 52},
  }};
  static const std::vector<int> kNone;
  return tab >= 0 && tab < 8 ? kLists[static_cast<size_t>(tab)] : kNone;
}

int MarkSetOfItem(int item) {
  // Sets 4 to 8 sit in two runs of consecutive codes, hence the subtractions: 59 - 55 = 4 for
  // today's mark, 64 - 60 = 4 for the run's.
  if (item == 5 || item == 29) return 1;
  if (item == 53 || item == 54) return item - 51;
  if (item == 55 || item == 56) return item - 53;
  if (item >= 59 && item <= 63) return item - 55;
  if (item >= 64 && item <= 68) return item - 60;
  return 0;
}

// These codes must also have a set in MarkSetOfItem, as BuildColumns tests both.
bool IsTodayMarkItem(int item) {
  return item == 5 || item == 53 || item == 54 || (item >= 59 && item <= 63);
}

bool IsTimeRankCommentItem(int item) {
  return (item >= 34 && item <= 47) || item == 51 || item == 52;
}

// Of the comment items only the short forms (41 to 47 and 52) are included, not the long ones.
bool TimeRankWidthIsKept(int item) {
  return item == 6 || item == 21 || item == 33 || (item >= 41 && item <= 47) || item == 52 ||
         item == 57 || item == 58;
}

void TakeTodayPresence(TimeRankColumnInputs& in, const std::vector<O_UD>& runners, int count) {
  // Cleared first so that flags from an earlier card don't survive; a count of zero or less leaves
  // all three false.
  in.odds = in.popularity = in.results = false;
  // The count may exceed the vector's size, so the smaller of the two bounds the loop.
  const int n = std::min(count, static_cast<int>(runners.size()));
  for (int i = 0; i < n; ++i) {
    const O_UD& r = runners[static_cast<size_t>(i)];
    in.odds = in.odds || r.OUTanOdds > 0;
    in.popularity = in.popularity || r.OUNinki >= 1;
    in.results = in.results || r.OUChakujun > 0;
  }
}

// Gathers candidate codes first, then filters them without changing their order. Duplicates in a
// user layout stay, and a tab outside 0 to 15 gives an empty map.
std::vector<int> BuildColumns(const TimeRankColumnInputs& in) {
  const bool userTab = in.tab >= kTimeRankFirstUserTab && in.tab < kTimeRankTabs;
  std::vector<int> list;
  if (userTab) {
    const std::string& s = in.userLayout;
    // Each group is a '1' for shown plus a two-digit code: "105000127" gives 5 and 27, as the
    // middle group is switched off. An incomplete group at the end is ignored.
    for (size_t i = 0; i + 3 <= s.size() && list.size() < 255; i += 3) {
      if (s[i] != '1') continue;
      const char a = s[i + 1], b = s[i + 2];
      if (a < '0' || a > '9' || b < '0' || b > '9') continue;
      list.push_back((a - '0') * 10 + (b - '0'));
    }
  } else {
    // Works on a copy, so the shared static list is untouched.
    list = TimeRankTabItems(in.tab);
  }
  // Affects only item 10 below; the ranked run's own finish, item 20, stays.
  const bool results = in.results && !in.noResults;
  std::vector<int> map;
  for (int item : list) {
    // Two digits can spell 86 to 99, which have no item, so they are dropped here.
    if (item < 0 || item >= 86 || map.size() >= 255) continue;
    const int set = MarkSetOfItem(item);
    // This switch and the next spare user tabs, where the layout itself chooses the marks; the
    // later tests apply to all tabs.
    if (!userTab && in.noRaceMarks23 && (item == 69 || item == 70)) continue;
    if (!userTab && in.noHorseMarks && set != 0) continue;
    if (in.virtualCard && IsTodayMarkItem(item)) continue;
    // Testing set first matters: 0 means no mark item, and setInUse[0] is not consulted.
    if (set != 0 && !in.setInUse[set]) continue;
    if ((item == 8 && !in.odds) || (item == 9 && !in.popularity) || (item == 10 && !results))
      continue;
    map.push_back(item);
  }
  return map;
}

}  // namespace zelq
