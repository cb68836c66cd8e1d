// The order of the race-card rankings: the keys of the items, the direction,
// missing values and scratched runners, and the sort-state text.
#include "screens/analysis/card_rankings/other/derk_sort.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "derk_fixture.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq::test {
namespace {

// The horse numbers from the top of the grid down.
std::vector<int> Shown(const DerkRanking& m) {
  std::vector<int> out;
  for (int row = 1; row <= static_cast<int>(m.rows().size()); ++row)
    out.push_back(m.rows()[static_cast<size_t>(m.RowIndex(row))].runner->OUUmaban);
  return out;
}

TEST_F(DerkTest, TheHorseNumberSortsBothWaysAndTheBracketSortsByIt) {
  MakeCard(4);
  SortByItem(m_, 2);  // the current item: reversed
  EXPECT_FALSE(m_.ascending);
  EXPECT_EQ(Shown(m_), (std::vector<int>{4, 3, 2, 1}));
  SortByItem(m_, 2);
  EXPECT_TRUE(m_.ascending);
  EXPECT_EQ(Shown(m_), (std::vector<int>{1, 2, 3, 4}));
  m_.sortItem = 12;
  SortByItem(m_, 1);
  EXPECT_EQ(m_.sortItem, 2);
  EXPECT_TRUE(m_.ascending);
  EXPECT_EQ(SjisToUtf8(SortStateText(m_)), "ソート状態:馬番順(昇順)");
  SortByItem(m_, 2);
  EXPECT_EQ(SjisToUtf8(SortStateText(m_)), "ソート状態:馬番順(降順)");
}

TEST_F(DerkTest, WinOddsPutTheFavouriteFirstMissingOddsAfterAndScratchedRunnersLast) {
  MakeCard(5);
  card_.odds.TanOdds[1] = 55;
  card_.odds.TanOdds[2] = 23;
  card_.odds.TanOdds[4] = 101;
  card_.odds.TanOdds[5] = 30;
  Runner(5).OUTorikeshi = 1;  // horse 3 has no odds
  SortByItem(m_, 12);
  EXPECT_TRUE(m_.ascending);
  EXPECT_EQ(Shown(m_), (std::vector<int>{2, 1, 4, 3, 5}));
  SortByItem(m_, 12);
  EXPECT_FALSE(m_.ascending);
  EXPECT_EQ(Shown(m_).back(), 5);
  EXPECT_EQ(Shown(m_).front(), 3);
  // An odds fetch sorts again in the item's default direction.
  Resort(m_);
  EXPECT_TRUE(m_.ascending);
  EXPECT_EQ(Shown(m_), (std::vector<int>{2, 1, 4, 3, 5}));
}

TEST_F(DerkTest, BodyWeightKeysAndTies) {
  MakeCard(5);
  for (int h = 1; h <= 5; ++h) Runner(h).OUBataiju = h == 2 ? 470 : 480;
  m_.ascending = true;
  EXPECT_EQ(DerkSortKey(m_, 9, 4), "10480005");
  Runner(5).OUTorikeshi = 1;
  EXPECT_EQ(SjisToUtf8(DerkSortKey(m_, 9, 4)), "21ｱ+_005");
  m_.ascending = false;
  EXPECT_EQ(SjisToUtf8(DerkSortKey(m_, 9, 4)), "01ｱ+_005");
  Runner(5).OUTorikeshi = 0;
  m_.sortItem = 2;
  SortByItem(m_, 9);
  EXPECT_TRUE(m_.ascending);
  EXPECT_EQ(Shown(m_), (std::vector<int>{2, 1, 3, 4, 5}));
  SortByItem(m_, 9);
  EXPECT_EQ(Shown(m_), (std::vector<int>{5, 4, 3, 1, 2}));
}

TEST_F(DerkTest, WithoutMiningValuesTheMiningOrderIsTheHorseNumbers) {
  MakeCard(4);
  SortByItem(m_, 36);
  EXPECT_EQ(Shown(m_), (std::vector<int>{1, 2, 3, 4}));
  Runner(3).OUMiningTime = 9500;
  Runner(1).OUMiningTime = 9600;
  m_.sortItem = 2;
  SortByItem(m_, 36);
  EXPECT_EQ(Shown(m_), (std::vector<int>{3, 1, 2, 4}));
}

TEST_F(DerkTest, DefaultDirectionsAndDescendingItems) {
  EXPECT_TRUE(DerkItemAscending(12));
  EXPECT_FALSE(DerkItemAscending(18));
  EXPECT_FALSE(DerkItemAscending(140));
  EXPECT_TRUE(DerkItemAscending(161));
  MakeCard(3);
  Runner(1).OUEntryValue = 120;
  Runner(2).OUEntryValue = 140;
  Runner(3).OUEntryValue = 130;
  SortByItem(m_, 18);
  EXPECT_FALSE(m_.ascending);
  EXPECT_EQ(Shown(m_), (std::vector<int>{2, 3, 1}));
  // Comments and names sort by their text.
  EXPECT_EQ(DerkSortKey(m_, 45, 0), std::string(1, '\xFF') + "001");
}

TEST_F(DerkTest, JockeysSortByTheirCheckTypeWhenAsked) {
  MakeCard(3);
  for (int h = 1; h <= 3; ++h) Runner(h).OUKisi.KCCode = 100 + h;
  Vlm().SetKisiCheckFlag(101, 0);  // "無し"
  Vlm().SetKisiCheckFlag(102, 5);
  Vlm().SetKisiCheckFlag(103, 3);
  DerkScreenSettings().WindowFlag.SetOn(7, true);
  SortByItem(m_, 7);
  EXPECT_EQ(Shown(m_), (std::vector<int>{3, 2, 1}));
  // Without the option the names alone decide: here the horse numbers.
  DerkScreenSettings().WindowFlag.SetOn(7, false);
  Resort(m_);
  EXPECT_EQ(Shown(m_), (std::vector<int>{1, 2, 3}));
}

// Sires, owners and breeders sort by their check type first while the check
// list's "ソート時にTypeを反映させる" is on, by the name alone when it is off;
// the type items (92, 134, 184) always take the type.
TEST_F(DerkTest, SireOwnerAndBreederNamesFollowTheirCheckListsTypeOption) {
  MakeCard(3);
  const char* names[] = {"A", "B", "C"};
  for (int h = 1; h <= 3; ++h) {
    Runner(h).OUFName = names[h - 1];
    Runner(h).OUOwnrName = names[h - 1];
    Runner(h).OUBrdrName = names[h - 1];
  }
  ASSERT_TRUE(CheckSires().Register("C", 1));
  ASSERT_TRUE(CheckOwners().Register("C", 1));
  ASSERT_TRUE(CheckBreeders().Register("C", 1));
  ASSERT_TRUE(CheckSires().Register("B", 4));
  ASSERT_TRUE(CheckOwners().Register("B", 4));
  ASSERT_TRUE(CheckBreeders().Register("B", 4));
  struct Case {
    int item;
    bool option;
    std::vector<int> shown;
  } cases[] = {
      {88, true, {3, 2, 1}},   {88, false, {1, 2, 3}},  {92, false, {3, 2, 1}},
      {126, true, {3, 2, 1}},  {126, false, {1, 2, 3}}, {183, true, {3, 2, 1}},
      {134, false, {3, 2, 1}}, {127, true, {3, 2, 1}},  {127, false, {1, 2, 3}},
      {184, false, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    CheckSires().set_sort_option(c.option);
    CheckOwners().set_sort_option(c.option);
    CheckBreeders().set_sort_option(c.option);
    m_.sortItem = 2;
    SortByItem(m_, c.item);
    EXPECT_EQ(Shown(m_), c.shown);
  }
  CheckSires().set_sort_option(true);
  CheckOwners().set_sort_option(true);
  CheckBreeders().set_sort_option(true);
}

}  // namespace
}  // namespace zelq::test
