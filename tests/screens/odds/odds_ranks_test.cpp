// The rank helpers over a race's odds: horses by popularity, composite
// trifecta odds, ranks of combinations, partner orders and the trio and
// trifecta lists by odds.
#include "screens/odds/odds_ranks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/combination_index.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TOddsData Race(int runners) {
  TOddsData o;
  o.RunnerCount = runners;
  return o;
}

TEST(OddsRanksTest, HorseAtWinRankTakesTheLowestNumber) {
  TOddsData o = Race(5);
  o.TanNinki = {0, 3, 1, 2, 2, 5};
  EXPECT_EQ(HorseAtWinRank(o, 1), 2);
  EXPECT_EQ(HorseAtWinRank(o, 2), 3);  // horses 3 and 4 share rank 2
  EXPECT_EQ(HorseAtWinRank(o, 4), 0);
}

TEST(OddsRanksTest, TrioOddsFromTheSixTrifectaOrders) {
  TOddsData o = Race(5);
  EXPECT_EQ(TrioOddsFromTrifecta(o, 1, 2, 3), 0);  // no trifecta odds
  o.OddsFlags = kOddsSanrentan;
  o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(1, 2, 3))] = 100;  // 10.0
  o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(3, 2, 1))] = 100;
  // Only the priced orders: 1 / (1/10 + 1/10).
  EXPECT_DOUBLE_EQ(TrioOddsFromTrifecta(o, 2, 1, 3), 5.0);
  EXPECT_EQ(TrioOddsFromTrifecta(o, 1, 1, 3), 0);
  EXPECT_EQ(TrioOddsFromTrifecta(o, 0, 1, 3), 0);
  // First 1, second 2, any third: 1-2-3 alone is priced.
  EXPECT_DOUBLE_EQ(TrifectaPairAxisOdds(o, 1, 2), 10.0);
  EXPECT_EQ(TrifectaPairAxisOdds(o, 2, 2), 0);
}

TEST(OddsRanksTest, EqualOddsShareARankAndTheNextIsSkipped) {
  TOddsData o = Race(4);
  const auto set = [&](int a, int b, int32_t v) { o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(a, b))] = v; };
  set(1, 2, 50);
  set(1, 3, 80);
  set(2, 3, 80);
  set(1, 4, 120);
  EXPECT_EQ(UmarenOddsRank(o, 2, 1), 1);
  EXPECT_EQ(UmarenOddsRank(o, 1, 3), 2);
  EXPECT_EQ(UmarenOddsRank(o, 3, 2), 2);
  EXPECT_EQ(UmarenOddsRank(o, 1, 4), 4);
  EXPECT_EQ(UmarenOddsRank(o, 3, 4), 0);  // no odds
}

TEST(OddsRanksTest, WideRanksByTheLowerThenTheUpperOdds) {
  TOddsData o = Race(3);
  const auto set = [&](int a, int b, int32_t low, int32_t high) {
    o.WideOddsLow[static_cast<size_t>(UmarenPairIndex(a, b))] = low;
    o.WideOddsHigh[static_cast<size_t>(UmarenPairIndex(a, b))] = high;
  };
  set(1, 2, 20, 40);
  set(1, 3, 20, 30);
  set(2, 3, 50, 0);
  EXPECT_EQ(WideOddsRank(o, 1, 3), 1);
  EXPECT_EQ(WideOddsRank(o, 1, 2), 2);
  EXPECT_EQ(WideOddsRank(o, 2, 3), 0);  // no upper odds
}

TEST(OddsRanksTest, BracketRanksCountSameBracketPairs) {
  TOddsData o = Race(2);
  o.WakurenOdds[static_cast<size_t>(WakuPairIndex(1, 1))] = 30;
  o.WakurenOdds[static_cast<size_t>(WakuPairIndex(1, 2))] = 60;
  o.WakurenOdds[static_cast<size_t>(WakuPairIndex(7, 8))] = 45;
  EXPECT_EQ(WakurenOddsRank(o, 2, 1), 3);
  EXPECT_EQ(WakurenOddsRank(o, 8, 7), 2);
  // Exacta and trio ranks follow the same rule; trio with fewer than three runners is 1.
  EXPECT_EQ(SanrenpukuOddsRank(o, 1, 2, 3), 1);
}

TEST(OddsRanksTest, PopularityOrderPutsTiesInNumberOrder) {
  TOddsData o = Race(5);
  o.TanOdds = {0, 50, 20, 35, 35, 0};
  o.TanNinki = {0, 4, 1, 2, 2, 0};
  OddsOrder order{};
  EXPECT_EQ(BuildPopularityOrder(o, order), 4);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[2], 3);
  EXPECT_EQ(order[3], 4);
  EXPECT_EQ(order[4], 1);
  EXPECT_EQ(order[5], 0);
  o.RunnerCount = 19;
  EXPECT_EQ(BuildPopularityOrder(o, order), 0);
  EXPECT_EQ(order[1], 0);
}

// Ranks that point at no slot or at a taken one: no horse is lost and
// nothing lands past the 18 slots.
TEST(OddsRanksTest, PopularityOrderLosesNoHorseToBrokenRanks) {
  struct Case {
    const char* what;
    int runners;
    std::array<uint8_t, 6> ninki;  // horses 1-5
    std::array<uint8_t, 6> slots;  // slots 1-5 and slot 6 (beyond the field)
    int placed;
  };
  const Case cases[] = {
      {"rank 0 stays out", 5, {0, 1, 2, 0, 3, 4}, {1, 2, 4, 5, 0, 0}, 4},
      {"rank 19 stays out", 5, {0, 1, 2, 19, 3, 4}, {1, 2, 4, 5, 0, 0}, 4},
      {"rank above the field stays out", 5, {0, 1, 2, 6, 3, 4}, {1, 2, 4, 5, 0, 0}, 4},
      {"last rank repeated", 5, {0, 1, 2, 3, 5, 5}, {1, 2, 3, 5, 4, 0}, 5},
      {"last rank three times", 5, {0, 5, 5, 5, 1, 2}, {4, 5, 3, 2, 1, 0}, 5},
      {"ties move up", 5, {0, 1, 2, 2, 4, 5}, {1, 2, 3, 4, 5, 0}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TOddsData o = Race(c.runners);
    for (size_t h = 1; h <= 5; ++h) {
      o.TanNinki[h] = c.ninki[h];
      o.TanOdds[h] = 30;
    }
    OddsOrder order{};
    EXPECT_EQ(BuildPopularityOrder(o, order), c.placed);
    for (size_t slot = 1; slot <= 6; ++slot) EXPECT_EQ(order[slot], c.slots[slot - 1]) << "slot " << slot;
  }
  // Rank 19 in a full field of 18 does not write past the list.
  TOddsData full = Race(18);
  for (size_t h = 1; h <= 18; ++h) {
    full.TanNinki[h] = static_cast<uint8_t>(h);
    full.TanOdds[h] = 50;
  }
  full.TanNinki[18] = 19;
  OddsOrder order{};
  EXPECT_EQ(BuildPopularityOrder(full, order), 17);
  EXPECT_EQ(order[17], 17);
  EXPECT_EQ(order[18], 0);
}

// The partner orders ask the race's facts (is quinella sold?) of the state.
class OddsRanksStateTest : public test::VlmTest {};

TEST_F(OddsRanksStateTest, PartnersOfTheFavouriteCheapestFirst) {
  TOddsData o = Race(10);  // quinella sold from nine runners
  o.TanNinki[3] = 1;
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(3, 1))] = 90;
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(3, 7))] = 40;
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(3, 9))] = 90;
  o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(3, 5))] = 70;
  OddsOrder order{};
  UmarenPartnerOrder("05243111", o, order);
  EXPECT_EQ(order[1], 3);
  EXPECT_EQ(order[2], 7);
  EXPECT_EQ(order[3], 1);
  EXPECT_EQ(order[4], 9);
  EXPECT_EQ(order[5], 0);
  UmatanPartnerOrder("05243111", o, order);
  EXPECT_EQ(order[1], 3);
  EXPECT_EQ(order[2], 5);
  EXPECT_EQ(order[3], 0);
  o.TanNinki[3] = 2;  // no favourite: nothing
  UmarenPartnerOrder("05243111", o, order);
  EXPECT_EQ(order[1], 0);
}

TEST(OddsRanksTest, TrioListOfEighteenRunnersSortsUnpricedLast) {
  TOddsData o = Race(18);
  std::vector<std::string> list;
  std::string summary = "x";
  ListSanrenpukuByOdds(o, list, summary);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(summary, "x");
  o.OddsFlags = kOddsSanrenpuku;
  o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(1, 2, 3))] = 99;          // 9.9
  o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(4, 5, 6))] = 1500;        // 150.0
  o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(2, 17, 18))] = 2000000;  // 200000.0
  ListSanrenpukuByOdds(o, list, summary);
  ASSERT_EQ(list.size(), 816u);
  EXPECT_EQ(list[0], "       9.9 1 2 3");
  EXPECT_EQ(list[1], "     150.0 4 5 6");
  EXPECT_EQ(list[2], "  200000.0 21718");
  EXPECT_EQ(list[3], "99999999.9 1 2 4");
  EXPECT_EQ(summary, SJ(u8"100倍未満[1点]  100～999.9[1点]  10万台[0点]  100万台[0点]  1000万以上[1点]  無投票[813点]"));
  // Excluded horses leave the list.
  o.Excluded[18] = 1;
  ListSanrenpukuByOdds(o, list, summary);
  EXPECT_EQ(list.size(), 680u);
}

// The key is "%10.1f" of the odds (in tenths) and "%2d" of each horse.
TEST(OddsRanksTest, CombinationKeysAsPrintedFigures) {
  struct Case {
    int32_t odds;
    int a, b, c;
    const char* key;
  };
  for (const Case& k :
       {Case{1, 1, 2, 0, "       0.1 1 2"}, Case{10, 10, 2, 0, "       1.010 2"},
        Case{35, 1, 18, 3, "       3.5 118 3"}, Case{999999999, 1, 2, 3, "99999999.9 1 2 3"},
        Case{1234567890, 1, 2, 0, "123456789.0 1 2"}, Case{0, 3, 1, 0, "99999999.9 3 1"},
        Case{-7, 3, 1, 2, "99999999.9 3 1 2"}}) {
    EXPECT_EQ(OddsCombinationKey(k.odds, k.a, k.b, k.c), k.key) << k.odds;
  }
}

// Sorted keys come in the order of their texts: by odds, then horse
// numbers, unpriced combinations last, and texts wider than their columns
// as texts sort them.
TEST(OddsRanksTest, SortedKeysOrderAsTheirTexts) {
  struct Combo {
    int32_t odds;
    int a, b, c;
  };
  const std::vector<std::vector<Combo>> sets = {
      {{35, 2, 1, 3},
       {0, 1, 2, 3},
       {35, 1, 18, 3},
       {999999999, 1, 2, 4},
       {9, 12, 1, 2},
       {-7, 1, 2, 2},
       {35, 1, 9, 3},
       {100, 1, 2, 3}},
      {{120, 3, 1, 0}, {120, 1, 3, 0}, {0, 1, 2, 0}, {99, 10, 2, 0}},
      {{1234567890, 1, 2, 0}, {5, 1, 2, 0}, {0, 2, 1, 0}, {999999999, 3, 1, 0}},
      {},
  };
  for (const auto& set : sets) {
    CombinationKeySorter sorter;
    std::vector<std::string> texts;
    for (const Combo& k : set) {
      sorter.Add(k.odds, k.a, k.b, k.c);
      texts.push_back(OddsCombinationKey(k.odds, k.a, k.b, k.c));
    }
    std::sort(texts.begin(), texts.end());
    std::vector<std::string> keys = {"left over"};
    sorter.SortInto(keys);
    EXPECT_EQ(keys, texts);
  }
  CombinationKeySorter sorter;
  sorter.Add(35, 2, 1, 3);
  sorter.Add(0, 1, 2, 3);
  sorter.Add(35, 1, 18, 3);
  sorter.Add(9, 12, 1, 2);
  std::vector<std::string> keys;
  sorter.SortInto(keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"       0.912 1 2", "       3.5 118 3",
                                            "       3.5 2 1 3", "99999999.9 1 2 3"}));
  // Emptied: a second use starts afresh.
  sorter.SortInto(keys);
  EXPECT_TRUE(keys.empty());
}

TEST(OddsRanksTest, TrifectaListCoversEveryOrder) {
  TOddsData o = Race(4);
  o.OddsFlags = kOddsSanrentan;
  o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(4, 1, 2))] = 123;
  std::vector<std::string> list;
  std::string summary;
  ListSanrentanByOdds(o, list, summary);
  ASSERT_EQ(list.size(), 24u);
  EXPECT_EQ(list[0], "      12.3 4 1 2");
  EXPECT_EQ(SanrentanOddsRank(o, 4, 1, 2), 1);
  EXPECT_EQ(SanrentanOddsRank(o, 1, 2, 4), 0);
}

}  // namespace
}  // namespace zelq
