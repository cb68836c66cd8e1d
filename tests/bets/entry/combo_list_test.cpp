// The combination list of a multi ticket or of generated lines: one row per
// combination with its odds, duplicates and the count and odds lines.
#include "bets/entry/combo_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/sjis_literal.h"
#include "intake/odds/odds_record.h"

namespace zelq {
namespace {

TFoData BoxOf(int code, const std::string& column) {
  TFoData fo;
  fo.BetType = static_cast<uint8_t>(code);
  fo.Horse1 = 1;
  fo.MultiSpec = "000000" + column;
  return fo;
}

TEST(ComboListTest, BoxesListTheirCombinationsWithTheirOwnOdds) {
  TOddsData odds;
  for (size_t i = 0; i < odds.SanrentanOdds.size(); ++i)
    odds.SanrentanOdds[i] = static_cast<int32_t>(100 + i);
  ComboList trio;
  ListTicketCombinations(BoxOf(kFoTrioBox, "111000000000000000"), odds, &trio);
  ASSERT_EQ(trio.tickets.size(), 1u);
  EXPECT_EQ(trio.tickets[0]->BetType, kFoTrio);
  EXPECT_EQ(trio.oddsText, SJ(u8"合成オッズ : 0.00"));  // no trio odds
  ComboList trifecta;
  ListTicketCombinations(BoxOf(kFoTrifectaBox, "111000000000000000"), odds, &trifecta);
  ASSERT_EQ(trifecta.tickets.size(), 6u);
  std::set<int32_t> seen;
  for (const auto& t : trifecta.tickets) seen.insert(t->Odds10);
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_GT(*seen.begin(), 0);
  EXPECT_EQ(trifecta.countText, SJ(u8"点数 : 6 点"));
  EXPECT_GT(trifecta.composite, 0.0);
}

TEST(ComboListTest, LinesListedTwiceAreDuplicates) {
  TOddsData odds;
  ComboList list;
  ListLineCombinations({"030305", "030305", "030307", "03", "0300"}, odds, &list);
  ASSERT_EQ(list.tickets.size(), 3u);  // "03" is too short, "0300" has no horse
  EXPECT_NE(list.tickets[0]->Flags & kFoDuplicate, 0);
  EXPECT_NE(list.tickets[1]->Flags & kFoDuplicate, 0);
  EXPECT_EQ(list.tickets[2]->Flags & kFoDuplicate, 0);
  EXPECT_EQ(list.countText, SJ(u8"点数 : 3 点 (重複 1 組)"));
  EXPECT_EQ(list.oddsText, SJ(u8"合成オッズ : 0.00"));
  ComboList multi;
  ListLineCombinations({"72000000" + std::string("111100000000000000")}, odds, &multi);
  EXPECT_EQ(multi.tickets.size(), 4u);
}

}  // namespace
}  // namespace zelq
