/*
 * Answers lookups by left item, tab and column for the texts and sizes of the day summary's grid.
 * Titles and widths come from separate functions, so a column added to a tab or moved within it
 * has to change at the same position in both. Some tabs have a fixed title list, while the others
 * work out a title from the column number and the horse mark sets in use. The literals are UTF-8
 * and pass through a conversion to Shift-JIS before they are returned.
 */
#include "screens/daysummary/dsum_columns.h"

#include <algorithm>

#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_cells.h"
#include "screens/daysummary/dsum_settings.h"

namespace zelq {
namespace {

struct DsumLeftColumn {
  const char8_t* title;
  int width;
};
constexpr DsumLeftColumn kDsumLeftColumns[kDsumLeftItems] = {
    {u8"場所", 4},  {u8"Ｒ", 2},   {u8"レース名", 12}, {u8"時刻", 5},   {u8"  距離", 8},
    {u8"状", 2},    {u8"頭数", 4}, {u8"R印1", 4},      {u8"R印2", 4},   {u8"R印3", 4},
    {u8" 単偏", 7}, {u8"ｺｰｽﾏｰｸ", 10}, {u8"ｺｰｽﾏｰｸS", 13}, {u8"成", 2}};

// Captions, help contexts and the fixed title lists share the tab number as their index, so a new
// tab has to go into the same place in all three.
constexpr const char8_t* kDsumTabCaptions[kDsumTabs] = {
    u8"配当1", u8"配当2", u8"1～3着馬", u8"騎手・調教師", u8"種牡馬", u8"通過順･LAP", u8"1着馬", u8"出目",
    u8"収支", u8"レースコメント", u8"単人気順一覧", u8"着順一覧", u8"馬番順一覧", u8"単複売上比", u8"1-3着馬印"};
constexpr int kDsumTabHelps[kDsumTabs] = {21502, 21515, 21503, 21504, 21505, 21506, 21507, 21508,
                                          21509, 21510, 21511, 21512, 21513, 21514, 21516};

// Fixed titles of the tabs whose titles do not depend on the settings.
using DsumTitles = std::vector<const char8_t*>;
// Does not check `tab`; DsumTabTitle tests the range before it calls. An empty list means that the
// tab has no fixed titles and DsumTabTitle has to build them.
const DsumTitles& DsumFixedTitles(int tab) {
  static const DsumTitles kTitles[kDsumTabs] = {
      {u8" １～５着馬番", u8"単勝", u8" 複勝", u8"枠連", u8" 馬連"},
      {u8"", u8"人", u8"気", u8"", u8"馬単", u8"３連複", u8"３連単", u8"ワイド"},
      {},
      {u8"1着騎手", u8"人", u8"2着騎手", u8"人", u8"3着騎手", u8"人", u8" 1着調教師", u8"人", u8" 2着調教師",
       u8"人", u8" 3着調教師", u8"人"},
      {u8"１着種牡馬", u8"人", u8"２着種牡馬", u8"人", u8"３着種牡馬", u8"人", u8"１着母父馬", u8"人",
       u8"２着母父馬", u8"人", u8"３着母父馬", u8"人"},
      {u8"１着通過順", u8"脚人", u8"２着通過順", u8"脚人", u8"３着通過順", u8"脚人", u8"通過タイム",
       u8"上がりタイム", u8"上がり3F LAP", u8"1着ﾀｲﾑ", u8"1着3F", u8" RPCI"},
      {},
      {},
      {u8"件数", u8"  購入計", u8"  払戻計", u8"    収支", u8" 回収率", u8"    累計", u8"最高配当", u8"的中"},
      {u8"レースコメント"},
      {},
      {},
      {},
      {u8"取時刻", u8"単勝売上", u8"複勝売上", u8"単複売差", u8"単複売上比", u8"単1", u8"人気", u8"複1", u8"人気"},
      {}};
  return kTitles[tab];
}

}  // namespace

std::string DsumLeftTitle(int code) {
  if (code < 0 || code >= kDsumLeftItems) return {};
  return detail::SjisFromU8(kDsumLeftColumns[code].title);
}

int DsumLeftWidth(int code) { return code < 0 || code >= kDsumLeftItems ? 0 : kDsumLeftColumns[code].width; }

std::string DsumTabCaption(int tab) {
  return tab < 0 || tab >= kDsumTabs ? std::string() : detail::SjisFromU8(kDsumTabCaptions[tab]);
}

int DsumTabHelp(int tab) { return tab < 0 || tab >= kDsumTabs ? 0 : kDsumTabHelps[tab]; }

// Gives 0 to 3. Set 1 is left out because the marks column of tab 2 starts with two characters of
// its own and adds two for each set counted here.
int DsumMarkSets2To4() {
  int n = 0;
  for (int s = 2; s <= 4; ++s) n += DaySummary::MarkSetInUse(s) ? 1 : 0;
  return n;
}

std::vector<int> DsumTabWidths(const DaySummary& d, int tab) {
  const bool g = d.IsOn(dsum_flag::kDiv3Keta);
  // Chooses between the plain width and the wider one that leaves room for the commas of grouped
  // amounts.
  auto w = [g](int plain, int grouped) { return g ? grouped : plain; };
  switch (tab) {
    case kDsumTabPayouts1: return {15, w(11, 12), w(24, 27), w(12, 13), w(15, 16)};
    case kDsumTabPayouts2: return {1, 2, 2, 2, w(16, 18), w(19, 21), w(19, 21), w(25, 28)};
    case kDsumTabTop3: {
      // With two of the sets 2 to 4 in use the marks column is 2 + 2 * 2 = 6 characters wide.
      const int m = 2 + 2 * DsumMarkSets2To4();
      return {m, 16, 2, 6, m, 16, 2, 6, m, 16, 2, 6};
    }
    case kDsumTabPeople: return {8, 2, 8, 2, 8, 2, 12, 2, 12, 2, 12, 2};
    case kDsumTabSires: return {15, 2, 15, 2, 15, 2, 15, 2, 15, 2, 15, 2};
    case kDsumTabPassing: return {12, 4, 12, 4, 12, 4, 20, 20, 14, 6, 5, 5};
    case kDsumTabWinner: {
      std::vector<int> v = {21, 4, 7, 4, 8, 12, w(8, 9), 2};
      // Columns 9 to 16 hold one mark set each, and the two 3-wide columns after them are 17 and
      // 18.
      v.insert(v.end(), 8, 2);
      v.push_back(3);
      v.push_back(3);
      return v;
    }
    case kDsumTabNumbers: {
      std::vector<int> v = {2, 7};
      // Columns 3 to 10 are the brackets 1 to 8, column 11 has the width of column 2, and 12 to 29
      // are the numbers 1 to 18. The seven narrow ones at the end bring the total to 36.
      v.insert(v.end(), 8, 2);
      v.push_back(7);
      v.insert(v.end(), 18, 2);
      for (int x : {2, 2, 2, 1, 2, 2, 2}) v.push_back(x);
      return v;
    }
    case kDsumTabBalance: return {4, w(10, 12), w(10, 12), w(10, 12), 8, w(10, 12), w(11, 13), 24};
    case kDsumTabComments: return {60};
    case kDsumTabByNinki: case kDsumTabByChakujun: case kDsumTabByUmaban: {
      const int item = d.WindowFlag.Number(dsum_flag::kDispItem, 2);
      int runner = 5;
      // Set 1 is counted even if no other is in use, at two characters a set. Three further sets
      // give 2 * (1 + 3) = 8, while none or one would give 2 or 4 and stays at the minimum of 5.
      if (item == kDsumMainAllMarks) {
        int sets = 0;
        for (int s = 2; s <= 8; ++s) sets += DaySummary::MarkSetInUse(s) ? 1 : 0;
        runner = std::max(5, 2 * (1 + sets));
      } else if (item == kDsumMainIndex1 || item == kDsumMainIndex2 || item == kDsumMainIndex3 ||
                 item == kDsumMainIndex4) {
        runner = 6;
      }
      // The additional item shares the runner's cell, so it widens the cell instead of adding a
      // column.
      if (d.WindowFlag.Number(dsum_flag::kFukaItem, 2) != 0) runner += 2;
      std::vector<int> v = {7};
      v.insert(v.end(), 18, runner);
      return v;
    }
    case kDsumTabSalesRatio: return {7, w(10, 12), w(10, 12), w(10, 12), 10, 3, 6, 3, 6};
    case kDsumTabTop3Marks: {
      std::vector<int> v = {2, 2, 2};
      v.insert(v.end(), 8, 6);
      return v;
    }
    default: return {};
  }
}

std::string DsumTabTitle(const DaySummary&, int tab, int col) {
  if (tab < 0 || tab >= kDsumTabs || col < 1) return {};
  const DsumTitles& fixed = DsumFixedTitles(tab);
  if (!fixed.empty()) {
    return col <= static_cast<int>(fixed.size()) ? detail::SjisFromU8(fixed[static_cast<size_t>(col - 1)])
                                                  : std::string();
  }
  switch (tab) {
    case kDsumTabTop3: {
      // Splits the column into finisher and part: column 6 gives k = 1 and part 1, the horse name
      // of the second finisher.
      const int k = (col - 1) / 4;
      switch ((col - 1) % 4) {
        case kDsumTop3Marks: {
          std::string t = SJ(u8"印");
          // The symbols follow each other without a separator, in step with the two characters per
          // set that DsumTabWidths reserves.
          for (int s = 2; s <= 4; ++s) {
            if (DaySummary::MarkSetInUse(s)) t += MarkSymbolText(s);
          }
          return t;
        }
        case kDsumTop3Horse: return k == 0 ? SJ(u8"１着馬") : k == 1 ? SJ(u8"２着馬") : SJ(u8"３着馬");
        case kDsumTop3Ninki: return SJ(u8"人");
        default: return SJ(u8"オッズ");
      }
    }
    case kDsumTabWinner: {
      static const char8_t* const kFirst[8] = {u8"１着馬名", u8"性齢", u8"1着ﾀｲﾑ", u8"上3F",
                                               u8"騎手名",   u8"    調教師", u8"  単勝", u8"人"};
      if (col <= 8) return detail::SjisFromU8(kFirst[col - 1]);
      // Column 9 is mark set 1 and column 16 is set 8.
      if (col <= 16) return MarkSymbolText(col - 8);
      return col == 17 ? SJ(u8"補9") : col == 18 ? SJ(u8"補") : std::string();
    }
    case kDsumTabNumbers: {
      if (col == 1) return SJ(u8"単");
      if (col == 2) return SJ(u8" 枠 連");
      // Column 3 becomes bracket 1 here, and column 12 becomes number 1 two lines below.
      if (col <= 10) return ZenkakuDigits(col - 2);
      if (col == 11) return SJ(u8" 馬 連");
      if (col <= 29) return std::to_string(col - 11);
      // Headings cut up over neighbouring narrow columns: the first three pieces read as one text
      // across columns 30 to 32.
      static const char8_t* const kLast[7] = {u8" 1", u8"-3", u8"着", u8"", u8"人", u8"気", u8""};
      return col <= 36 ? detail::SjisFromU8(kLast[col - 30]) : std::string();
    }
    case kDsumTabByNinki: case kDsumTabByChakujun: case kDsumTabByUmaban: {
      if (col == 1) return SJ(u8"取時刻");
      if (col > 19) return {};
      const std::string unit = tab == kDsumTabByNinki      ? SJ(u8"人")
                               : tab == kDsumTabByChakujun ? SJ(u8"着")
                                                           : SJ(u8"番");
      // Column 1 is taken by the odds time, so column 2 is runner 1 and column 19 is runner 18.
      return " " + std::to_string(col - 1) + unit;
    }
    case kDsumTabTop3Marks: {
      if (col == 1) return SJ(u8"人");
      if (col == 2) return SJ(u8"気");
      if (col == 3) return {};
      if (col > 11) return {};
      // Columns 4 to 11 are mark sets 1 to 8. A symbol shorter than two bytes is padded so that
      // the brackets line up, which makes a heading of five characters in a column of six.
      std::string sym = MarkSymbolText(col - 3);
      while (sym.size() < 2) sym += ' ';
      return " [" + sym + "]";
    }
    default: return {};
  }
}

}  // namespace zelq
