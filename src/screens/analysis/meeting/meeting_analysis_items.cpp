/*
 * Answers what the person grid shows for a tab: which items, in what order, with which texts,
 * widths and sort direction. FilterPersonItems is where the paths meet: it takes a fixed list from
 * DrnkTabItems or, for a ★ tab, passes the stored string through StarLayoutOf and StarLayoutItems,
 * then drops items the view cannot fill. An item number is at once the index into kDrnkItems and
 * the two digits written in layout strings, so reordering the table would change the meaning of
 * layouts already stored.
 */
#include "screens/analysis/meeting/meeting_analysis_items.h"

#include <algorithm>

#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

struct DrnkItemInfo {
  const char8_t* header;
  const char8_t* fullName;
  // Not read for 名前, 着別度数 and コード, whose widths PersonItemWidth works out itself.
  int width;
};

// Widths of 順位 … コメント; 名前, 着別度数 and コード are set apart.
constexpr DrnkItemInfo kDrnkItems[kPersonItems] = {
    {u8"順位", u8"順位", 4},
    {u8"名前", u8"名前", 8},
    {u8"着別度数", u8"着別度数", 0},
    {u8" 勝率", u8"勝率", 6},
    {u8"連対率", u8"連対率", 6},
    {u8"複勝率", u8"複勝率", 6},
    {u8"単回値", u8" 単勝回収値", 6},
    {u8"複回値", u8"複勝回収値", 6},
    {u8"単適回値", u8"適正単勝回収値", 8},
    {u8"３人内", u8"３人気以内率", 6},
    {u8"人信頼", u8"人気信頼度", 6},
    {u8"平均着", u8"平均着順", 6},
    {u8"平人気", u8"平均人気", 6},
    {u8" 賞金合計", u8"賞金合計", 10},
    {u8"1走当賞金", u8"1走当賞金", 9},
    {u8"コード", u8"コード", 6},
    {u8"1着", u8"1着数", 3},
    {u8"2着", u8"2着数", 3},
    {u8"3着", u8"3着数", 3},
    {u8"4着", u8"4着数", 3},
    {u8"5着", u8"5着数", 3},
    {u8"4着下", u8"4着以下数", 5},
    {u8"6着下", u8"6着以下数", 5},
    {u8" 総数", u8"総数", 5},
    {u8"生涯勝率", u8"生涯勝率", 8},
    {u8"生涯連率", u8"生涯連対率", 8},
    {u8"生涯複率", u8"生涯複勝率", 8},
    {u8"キャリア", u8"キャリア", 8},
    {u8"所属", u8"所属", 4},
    {u8" 年齢", u8"年齢", 5},
    {u8"馬番", u8"馬番", 4},
    {u8"コメント", u8"コメント", 24},
};

bool DrnkValidItem(int item) { return item >= 0 && item < kPersonItems; }

// The headers and full names in code page 932, converted once.
struct DrnkItemTexts {
  std::array<std::string, kPersonItems> header, fullName;
};
// The conversion runs on the first call and the texts then live until the program ends, so
// references to them stay valid.
const DrnkItemTexts& DrnkItemTextsOf() {
  static const DrnkItemTexts texts = [] {
    DrnkItemTexts t;
    for (size_t i = 0; i < kPersonItems; ++i) {
      t.header[i] = detail::SjisFromU8(kDrnkItems[i].header);
      t.fullName[i] = detail::SjisFromU8(kDrnkItems[i].fullName);
    }
    return t;
  }();
  return texts;
}

// Every item shown, in the "全て" order: the default of an empty layout.
std::string DrnkAllItemsLayout() {
  std::string s;
  // Two digits with a leading zero keep each entry at three characters: item 5 becomes "105", and
  // the 32 items make 96 characters.
  for (const int item : DrnkTabItems(3)) s += StrFormat("1%2.2d", item);
  return s;
}

// Items 0 to 31 in order, each hidden: completes a short stored layout.
const std::string& DrnkHiddenTemplate() {
  static const std::string t = [] {
    std::string s;
    for (int item = 0; item < kPersonItems; ++item) s += StrFormat("0%2.2d", item);
    return s;
  }();
  return t;
}

}  // namespace

std::string DrnkTabTitle(int tab) {
  static const char8_t* const kTitles[kDrnkTabs] = {u8"成績", u8"賞金", u8"コメント", u8"全て",
                                                    u8"★１",  u8"★２",  u8"★３",      u8"★４"};
  return tab >= 0 && tab < kDrnkTabs ? detail::SjisFromU8(kTitles[tab]) : std::string();
}

std::string PersonItemHeader(int item) {
  return DrnkValidItem(item) ? DrnkItemTextsOf().header[static_cast<size_t>(item)] : std::string();
}

std::string PersonItemFullName(int item) {
  return DrnkValidItem(item) ? DrnkItemTextsOf().fullName[static_cast<size_t>(item)]
                             : std::string();
}

// An unknown item gets width 0. The 着別度数 column is one unit wider than its text, so a dosuWidth of
// 15 gives 16.
int PersonItemWidth(int item, int view, int dosuWidth) {
  if (!DrnkValidItem(item)) return 0;
  if (item == person_item::kName) return IsHorseSideView(view) ? 16 : 8;
  if (item == person_item::kDosu) return dosuWidth + 1;
  if (item == person_item::kCode) return view == drnk_view::kSires ? 8 : 6;
  return kDrnkItems[item].width;
}

bool PersonItemAscending(int item) {
  using namespace person_item;
  return item == kRank || item == kName || item == kCode || item == kComment;
}

const std::vector<int>& DrnkTabItems(int tab) {
  static const std::vector<int> kResults{0, 30, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 25, 26};
  static const std::vector<int> kPrize{0, 30, 1, 29, 2, 13, 14, 27, 3, 4, 5, 9, 10, 11, 12};
  static const std::vector<int> kComments{0, 30, 1, 2, 3, 4, 5, 6, 7, 31};
  // Holds each of the 32 items exactly once, which a full default ★ layout depends on.
  static const std::vector<int> kAll = [] {
    std::vector<int> items{0, 30, 28, 1, 29, 2};
    for (int i = 3; i <= 23; ++i) items.push_back(i);
    items.insert(items.end(), {27, 24, 25, 26, 31});
    return items;
  }();
  // Serves the ★ tabs and unknown tab numbers; being static, it can be returned by reference.
  static const std::vector<int> kNone;
  switch (tab) {
    case kDrnkTabResults:
      return kResults;
    case kDrnkTabPrize:
      return kPrize;
    case kDrnkTabComments:
      return kComments;
    case kDrnkTabAll:
      return kAll;
    default:
      return kNone;
  }
}

std::string StarLayoutOf(std::string_view stored) {
  if (stored.empty()) return DrnkAllItemsLayout();
  // The template's length, 96, is the test for a complete layout. Longer strings pass unchanged,
  // since StarLayoutItems stops after 32 entries anyway.
  if (stored.size() < DrnkHiddenTemplate().size())
    return FillFromTemplate(stored, DrnkHiddenTemplate());
  return std::string(stored);
}

// Reads three characters at a time: "100030101" shows item 0, hides item 30 and shows item 1,
// giving {0, 1}.
std::vector<int> StarLayoutItems(std::string_view layout) {
  std::vector<int> items;
  // n counts hidden and malformed entries too, so the limit applies to entries read, not to items
  // found. One or two characters left at the end are ignored.
  for (size_t at = 0, n = 0; at + 3 <= layout.size() && n < kPersonItems; at += 3, ++n) {
    if (layout[at] != '1') continue;
    const char hi = layout[at + 1];
    const char lo = layout[at + 2];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9') continue;
    const int item = (hi - '0') * 10 + (lo - '0');
    // Numbers from 32 to 99 are dropped, and a repeated item keeps its first position, so no
    // column appears twice.
    if (DrnkValidItem(item) && std::find(items.begin(), items.end(), item) == items.end())
      items.push_back(item);
  }
  return items;
}

std::vector<int> FilterPersonItems(int tab, int view, bool memberOnlyVisible,
                                   const std::array<std::string, 4>& starLayouts) {
  // Tab 4 reads starLayouts[0] and tab 7 reads starLayouts[3]. A tab number outside the known
  // range falls to DrnkTabItems and ends as an empty list.
  const std::vector<int> all =
      tab >= kDrnkStarTab && tab < kDrnkTabs
          ? StarLayoutItems(StarLayoutOf(starLayouts[static_cast<size_t>(tab - kDrnkStarTab)]))
          : DrnkTabItems(tab);
  std::vector<int> items;
  for (const int item : all) {
    // Applied to ★ layouts as well, so a user's choice of these items has no effect in the sire
    // and owner views.
    if (IsHorseSideView(view) && ((item >= 24 && item <= 29) || item == person_item::kComment))
      continue;
    if (item == person_item::kHorseNo && !memberOnlyVisible) continue;
    items.push_back(item);
  }
  return items;
}

}  // namespace zelq
