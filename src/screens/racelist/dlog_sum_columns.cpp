// The summary tabs' columns and the user layouts.
#include "screens/racelist/dlog_sum_columns.h"

#include <algorithm>

#include "foundation/item_strings.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_measures.h"

namespace zelq {

namespace {

// Decides which items a summary tab shows and in what order, and keeps the texts that store user
// layouts. Fixed tabs take their items from the lists here and user tabs from a layout text;
// BuildSumColumns then drops items that do not suit the current kind or mode. A layout is a run of
// three-character entries, a shown flag and a two-digit item number. The functions at the end
// make, extend, reset or copy such texts.
const std::vector<int> kSeiseki = {0, 1, 33, 2, 3, 4, 5, 6, 7, 30, 15, 16, 31, 17, 18, 13, 14, 20, 21, 50, 51, 52};
const std::vector<int> kShare = {0, 1, 33, 29, 11, 12, 19, 9, 13, 14, 2};
const std::vector<int> kPrize = {0, 1, 33, 2, 3, 4, 5, 8, 9, 10, 15, 16, 11, 19, 13, 14};
// Holds the items 0 to 53 once each. It also sets the order of default and reset layouts, so an
// item missing here would be missing from those too.
const std::vector<int> kAll = {0,  48, 1,  2,  3,  4,  5,  6,  7,  30, 8,  9,  10, 11, 12, 13, 14, 15,
                               16, 31, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 49, 35,
                               36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 33, 34, 46, 47, 50, 53, 51, 52};
const std::vector<int> kNone;

// A name's place is its item number (33 is "起走レース"), so new names go at the end.
constexpr const char8_t* kLongNames[kSumItemCount] = {
    u8"順位",         u8"集計区分",     u8"着別度数",     u8"勝率",         u8"連対率",
    u8"複勝率",       u8"単勝回収値",   u8"複勝回収値",   u8"賞金合計",     u8"賞金シェア",
    u8"１走当賞金",   u8"データ数シェア", u8"１着数シェア", u8"マーク数",   u8"マーク率",
    u8"平均着順",     u8"平均人気",     u8"単勝平均",     u8"複勝平均",     u8"３着内数シェア",
    u8"２着率",       u8"３着率",       u8"１着数",       u8"２着数",       u8"３着数",
    u8"４着数",       u8"５着数",       u8"４着以下数",   u8"６着以下数",   u8"総データ数",
    u8"単勝適正回収値", u8"平均単勝オッズ", u8"平均頭数*",  u8"起走レース",   u8"起走レースID(16桁)",
    u8"人気別度数",   u8"１人気数",     u8"２人気数",     u8"３人気数",     u8"４人気数",
    u8"５人気数",     u8"４人気以下数", u8"６人気以下数", u8"１人気率",     u8"３人気内率",
    u8"５人気内率",   u8"４人気以下率", u8"６人気以下率", u8"集計タイトル", u8"平均距離",
    u8"平均タイム",   u8"平均1Fタイム", u8"平均速度",     u8"平均タイムS",
};

// Item 5 with flag '1' gives "105". The fixed width is what lets CompleteSumUserLayout count
// entries by length.
std::string Entry(char flag, int item) { return flag + StrFormat("%2.2d", item); }

// The shown flag of every item the layout shows ("1" and its code anywhere).
std::vector<bool> ShownItems(std::string_view layout) {
  std::vector<bool> shown(kSumItemCount, false);
  for (const ItemEntry& e : ParseItemString(layout)) {
    // A later '0' entry does not clear the flag. The range test guards the index against item
    // numbers in a stored text.
    if (e.state == '1' && e.item >= 0 && e.item < kSumItemCount) shown[static_cast<size_t>(e.item)] = true;
  }
  return shown;
}

}  // namespace

std::string_view SumFixedTabCaption(int tab) {
  switch (tab) {
    case kSumTabSeiseki:
      return SJ(u8"成績");
    case kSumTabShare:
      return SJ(u8"シェア");
    case kSumTabPrize:
      return SJ(u8"賞金");
    case kSumTabAll:
      return SJ(u8"全て");
    default: return {};
  }
}

const std::vector<int>& SumFixedTabItems(int tab) {
  switch (tab) {
    case kSumTabSeiseki:
      return kSeiseki;
    case kSumTabShare:
      return kShare;
    case kSumTabPrize:
      return kPrize;
    case kSumTabAll:
      return kAll;
    default: return kNone;
  }
}

std::vector<int> BuildSumColumns(int tab, std::string_view userLayout, const SumColumnContext& ctx) {
  std::vector<int> candidates;
  if (tab >= 0 && tab < kSumFirstUserTab) {
    candidates = SumFixedTabItems(tab);
  } else if (tab >= kSumFirstUserTab && tab < kSumTabCount) {
    candidates = ItemsOn(userLayout, kMaxSumColumns);
  }
  // Items 33 and 34 name the starting race, which only the interval list reads.
  const bool startRaces = ctx.intervalMode && ctx.useStartRace && ctx.startRaceCount >= ctx.rowCount;
  // Only tabs 0 to 2 drop items 33 and 34; other tabs keep them even when the starting races
  // cannot be shown.
  const bool fixedTab = tab >= 0 && tab <= 2;
  std::vector<int> columns;
  for (int item : candidates) {
    if (item < 0 || item >= kSumItemCount) continue;
    // Item 0, the rank, is kept for open kinds only.
    if (item == 0 && !IsOpenSumKind(ctx.kind)) continue;
    if (fixedTab && (item == 33 || item == 34) && !startRaces) continue;
    // Counts the columns kept so far, so items skipped above take up no room.
    if (columns.size() >= static_cast<size_t>(kMaxSumColumns)) break;
    columns.push_back(item);
  }
  return columns;
}

int SumColumnItem(const std::vector<int>& columns, int column) {
  // The two failures differ: a negative column gives -1, one past the end gives kNoSumItem.
  if (column < 0) return -1;
  if (static_cast<size_t>(column) >= columns.size()) return kNoSumItem;
  return columns[static_cast<size_t>(column)];
}

std::string_view SumItemLongName(int item) {
  if (item < 0 || item >= kSumItemCount) return {};
  return SumItemLongNames()[static_cast<size_t>(item)];
}

const std::vector<std::string>& SumItemLongNames() {
  // Converted once on first use and kept until the program ends, so the views SumItemLongName
  // hands out stay valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char8_t* s : kLongNames) n.push_back(detail::SjisFromU8(s));
    return n;
  }();
  return names;
}

std::string DefaultSumUserLayout() {
  std::string out;
  for (int item : kAll) out += Entry('1', item);
  return out;
}

std::string CompleteSumUserLayout(std::string_view stored) {
  if (stored.empty()) return DefaultSumUserLayout();
  // Assumes the text holds the items from 0 up to its entry count, in any order. With 152
  // characters there are 50 entries: the 2 spare characters are cut and items from 50 on are added
  // as hidden.
  const size_t entries = stored.size() / 3;
  std::string out(stored.substr(0, entries * 3));
  for (size_t item = entries; item < static_cast<size_t>(kSumItemCount); ++item) {
    out += Entry('0', static_cast<int>(item));
  }
  return out;
}

std::string ResetSumUserLayout(std::string_view old) {
  const std::vector<bool> shown = ShownItems(old);
  std::string out;
  // Only the order goes back to the default; which items are shown is kept.
  for (int item : kAll) out += Entry(shown[static_cast<size_t>(item)] ? '1' : '0', item);
  return out;
}

std::string CopySumUserLayout(const std::vector<int>& columns) {
  // Item 0 always comes first and shown, whether or not the columns hold it.
  std::string out = Entry('1', 0);
  std::vector<bool> used(kSumItemCount, false);
  used[0] = true;
  for (int item : columns) {
    // Skips item 0, already written, and repeats. Columns {0, 3, 1} give "100103101", followed by
    // the unused items as hidden, from "002" up.
    if (item <= 0 || item >= kSumItemCount || used[static_cast<size_t>(item)]) continue;
    used[static_cast<size_t>(item)] = true;
    out += Entry('1', item);
  }
  for (int item = 1; item < kSumItemCount; ++item) {
    if (!used[static_cast<size_t>(item)]) out += Entry('0', item);
  }
  return out;
}

// A stored tab number out of range falls back to the first tab.
int SumTabOfFlag(int stored) { return stored >= 0 && stored < kSumTabCount ? stored : 0; }

}  // namespace zelq
