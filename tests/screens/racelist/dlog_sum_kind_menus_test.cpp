// The kind menus of the summary view.
#include "screens/racelist/dlog_sum_kind_menus.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Entries that are neither a kind nor a sub-kind are left out of the count. A kind the menu lacks
// gets no key, and reading it through [] then gives 0.
std::map<int, int> KindCounts(SumMenu menu) {
  std::map<int, int> n;
  for (const SumMenuEntry& e : SumKindMenu(menu)) {
    if (e.what == SumMenuEntry::kKind || e.what == SumMenuEntry::kSubKind) ++n[e.kind];
  }
  return n;
}

TEST(SumKindMenus, TheFullMenuOffersEveryKindButThePayoutsOnce) {
  std::map<int, int> n = KindCounts(SumMenu::kAll);
  // 147 is both the submenu and its first item; 0 the word-list command.
  EXPECT_EQ(n[147], 2);
  EXPECT_EQ(n[0], 1);
  for (int kind = 1; kind <= 155; ++kind) {
    if (kind == 147) continue;
    EXPECT_EQ(n[kind], kind == 82 || kind == 83 ? 0 : 1) << kind;
  }
  // The partial menus together offer the same kinds, and the payouts.
  std::map<int, int> parts;
  for (SumMenu m : {SumMenu::kUma, SumMenu::kRace, SumMenu::kUmaData, SumMenu::kZenso, SumMenu::kOther}) {
    for (const auto& [kind, count] : KindCounts(m)) parts[kind] += count;
  }
  // The counts are summed over the five menus, so a kind that stands in several of them passes 1;
  // only a kind found in none fails.
  for (int kind = 1; kind <= 155; ++kind) EXPECT_GE(parts[kind], 1) << kind;
}

TEST(SumKindMenus, PartialMenusCarryTheirOwnCaptions) {
  const std::vector<SumMenuEntry>& other = SumKindMenu(SumMenu::kOther);
  // This check must end the test, as size() - 2 would wrap round on a shorter menu.
  ASSERT_GE(other.size(), 2u);
  EXPECT_EQ(other[other.size() - 2].kind, 83);
  EXPECT_EQ(other[other.size() - 2].caption, SJ(u8"単勝配当"));
  EXPECT_EQ(other.back().caption, SJ(u8"複勝配当"));
  std::map<int, std::string> uma;
  // A kind that occurs twice keeps its last caption.
  for (const SumMenuEntry& e : SumKindMenu(SumMenu::kUma)) uma[e.kind] = e.caption;
  EXPECT_EQ(uma[48], SJ(u8"初角"));
  EXPECT_EQ(uma[134], SJ(u8"指定時系列１・複下限オッズ"));
  EXPECT_EQ(uma[9], SJ(u8"人気"));
  EXPECT_EQ(SumMenuButtonCaption(SumMenu::kUma), SJ(u8"各馬条件▼"));
}

}  // namespace
}  // namespace zelq
