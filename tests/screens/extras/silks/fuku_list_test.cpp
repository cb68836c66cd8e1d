// The racing-silks list without its window: which runners it takes, the
// framed horse numbers of one bracket and owner, the finishing-order map
// with dead heats, scratched horses and broken arrival orders, the mirrored
// columns, the small sizes and the fetch of every entry that stops at a
// failure.
#include "screens/extras/silks/fuku_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

class FukuListTest : public test::StoreFixture {
 protected:
  struct Runner {
    int owner, umaban, wakuban, nyusen;
  };
  static FukuList ListOf(const std::vector<Runner>& runners) {
    FukuList l;
    l.raceKey = "05243101";
    l.runners = static_cast<int>(runners.size());
    for (const Runner& r : runners) {
      l.AddEntry(r.owner, "2110000" + std::to_string(r.umaban % 10), KCRecord{}, 0, r.nyusen,
                 r.nyusen, 1, r.umaban, r.wakuban, "NAME");
    }
    l.BuildOrder();
    return l;
  }
  static std::vector<int> Numbers(const FukuList& l) {
    std::vector<int> out;
    for (int c = 0; c < l.count(); ++c)
      out.push_back(l.entries()[static_cast<size_t>(l.ColumnEntry(c))].umaban);
    return out;
  }
};

TEST_F(FukuListTest, HorsesOfOneBracketAndOwnerAreFramed) {
  struct Case {
    std::vector<int> owners;  // of horses 16, 17, 18 in bracket 8
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {{5, 5, 5}, {"16", SJ(u8"〓17〓"), "##18##"}},
      {{5, 6, 5}, {"16", "17", SJ(u8"〓18〓")}},
      {{5, 6, 7}, {"16", "17", "18"}},
  };
  for (const Case& c : cases) {
    std::vector<Runner> runners;
    for (int h = 1; h <= 15; ++h) runners.push_back({100 + h, h, (h + 1) / 2, h});
    for (int i = 0; i < 3; ++i)
      runners.push_back({c.owners[static_cast<size_t>(i)], 16 + i, 8, 16 + i});
    const FukuList l = ListOf(runners);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(l.Cell(15 + i, 0).paint.text, c.texts[static_cast<size_t>(i)]) << i;
  }
}

TEST_F(FukuListTest, RunnersWithoutAnOwnerAreLeftOut) {
  const FukuList l = ListOf({{0, 1, 1, 1}, {7, 2, 2, 2}, {1000000, 3, 3, 3}});
  ASSERT_EQ(l.count(), 1);
  EXPECT_EQ(l.entries()[0].umaban, 2);
  EXPECT_EQ(ListOf({{0, 1, 1, 1}}).count(), 0);
}

TEST_F(FukuListTest, ArrivalOrderTakesDeadHeatsScratchedAndBrokenOrders) {
  // Horses 1-5 arrive 3, 1, 3, none (scratched), 99 (a broken record).
  FukuList l = ListOf({{1, 1, 1, 3}, {2, 2, 2, 1}, {3, 3, 3, 3}, {4, 4, 4, 0}, {5, 5, 5, 99}});
  EXPECT_EQ(Numbers(l), (std::vector<int>{1, 2, 3, 4, 5}));
  l.byArrival = true;
  // 2 first, the two thirds in columns 3 and 4, the scratched one in the
  // last free column, the broken one in the free column below it.
  EXPECT_EQ(Numbers(l).size(), 5u);
  EXPECT_EQ(l.ColumnEntry(0), 1);
  EXPECT_EQ(l.ColumnEntry(2), 0);
  EXPECT_EQ(l.ColumnEntry(3), 2);
  EXPECT_EQ(l.ColumnEntry(4), 3);
  EXPECT_EQ(l.ColumnEntry(1), 4);
  // "逆" mirrors both orders.
  l.mirrored = true;
  EXPECT_EQ(l.ColumnEntry(0), 3);
  l.byArrival = false;
  EXPECT_EQ(Numbers(l), (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(l.ColumnEntry(5), -1);
}

TEST_F(FukuListTest, SmallCellsShrinkTheWindow) {
  FukuList l = ListOf({{1, 1, 1, 1}});
  EXPECT_EQ(l.Size().colWidth, 53);
  EXPECT_EQ(l.ClientHeight(), 128);
  l.small = true;
  EXPECT_EQ(l.Size().colWidth, 43);
  EXPECT_EQ(l.Size().rowHeight[1], 34);
  EXPECT_EQ(l.ClientHeight(), 101);
}

TEST_F(FukuListTest, FetchingAllStopsAtTheFirstResultBelowMinusOne) {
  const FukuList l = ListOf({{11, 1, 1, 1}, {12, 2, 2, 2}, {13, 3, 3, 3}, {14, 4, 4, 4}});
  std::vector<int> asked;
  const std::vector<int> answers = {0, -1, -2, 0};
  EXPECT_EQ(l.FetchAll([&](int32_t owner) {
    asked.push_back(owner);
    return answers[asked.size() - 1];
  }),
            3);
  EXPECT_EQ(asked, (std::vector<int>{11, 12, 13}));
}

}  // namespace
}  // namespace zelq
