/*
 * Checks how one multi ticket, stored as axes, a flag and columns of horse marks, is turned into
 * single combinations. Listing, counting, expansion, composite odds and scratch checks are each
 * fed specs built by Spec, so they must agree on its layout. The first test runs listing and
 * counting on the same cases and expects equal totals. The later tests use small boxes whose
 * results can be worked out by hand.
 */
#include "bets/multi_tickets.h"

#include <gtest/gtest.h>

#include "intake/odds/odds_record.h"
#include "foundation/combination_index.h"
#include "multi_spec.h"

namespace zelq {
namespace {

using test::Spec;

// Each line is a two-digit bet type followed by two digits per horse. A box of 5 gives 5 * 4 * 3 /
// 6 = 10 trios. With one trifecta axis, 3 partners give 3 * 2 = 6 ordered pairs, and multi lets
// the axis take any of three places, so 18. Two axes with multi give 3 partners * 6 orders, also
// 18.
TEST(MultiTicketsTest, CountsAndListings) {
  const struct {
    const char* what;
    int code;
    std::string spec;
    // The count is compared with the listing's size even when no lines are given.
    std::vector<std::string> lines;  // empty: only the count is checked
    int count;
  } cases[] = {
      {"trio box of 5", kFoTrioBox, Spec(0, 0, false, {1, 2, 3, 4, 5}),
       {"06010203", "06010204", "06010205", "06010304", "06010305", "06010405", "06020304", "06020305",
        "06020405", "06030405"},
       10},
      {"trifecta formation", kFoTrifectaFormation, Spec(0, 0, false, {1, 2}, {1, 2, 3}, {3, 4}),
       {"07010203", "07010204", "07010304", "07020103", "07020104", "07020304"}, 6},
      {"trio formation, one set", kFoTrioFormation, Spec(0, 0, false, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}),
       {"06010203"}, 1},
      {"trio formation too short", kFoTrioFormation, Spec(0, 0, false, {1, 2, 3}), {}, 0},
      {"trifecta axis 5", kFoTrifectaAxis1, Spec(5, 0, false, {1, 2, 3}),
       {"07050102", "07050103", "07050201", "07050203", "07050301", "07050302"}, 6},
      {"trifecta axis 5, multi", kFoTrifectaAxis1, Spec(5, 0, true, {1, 2, 3}), {}, 18},
      {"two axes, multi, 3 partners", kFoTrifectaAxis12, Spec(1, 2, true, {3, 4, 5}), {}, 18},
      {"two axes", kFoTrifectaAxis12, Spec(1, 2, false, {3, 4, 5}), {"07010203", "07010204", "07010205"}, 3},
      {"trio two axes", kFoTrioAxis2, Spec(7, 2, false, {1, 9}), {"06010207", "06020709"}, 2},
      {"trio axis also a partner", kFoTrioAxis1, Spec(5, 0, false, {1, 2, 5}), {"06010205"}, 1},
      {"trifecta axis also a partner", kFoTrifectaAxis1, Spec(5, 0, false, {1, 2, 3, 5}), {}, 6},
      {"trio box flag shows nothing", kFoTrioBox, Spec(0, 0, true, {1, 2, 3}), {"06010203"}, 1},
      {"axis 19", kFoTrioAxis1, Spec(19, 0, false, {1, 2, 3}), {}, 0},
      {"equal axes", kFoTrioAxis2, Spec(3, 3, false, {1, 2}), {}, 0},
      {"unknown code", 74, Spec(0, 0, false, {1, 2, 3}), {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TFoData fo;
    fo.BetType = static_cast<uint8_t>(c.code);
    fo.Horse1 = 1;
    fo.MultiSpec = c.spec;
    std::vector<std::string> lines;
    ListMultiCombinations(fo, &lines);
    if (!c.lines.empty()) {
      EXPECT_EQ(lines, c.lines);
    }
    EXPECT_EQ(static_cast<int>(lines.size()), c.count);
    // The counting function takes text, with the bet type's digits directly before the spec.
    EXPECT_EQ(CountMultiCombinations(std::to_string(c.code) + c.spec), c.count);
  }
  TFoData single;
  single.BetType = kFoTrio;
  // The old entry must go: a single bet type empties the output list instead of leaving it as it
  // was.
  std::vector<std::string> lines{"x"};
  ListMultiCombinations(single, &lines);
  EXPECT_TRUE(lines.empty());
}

TEST(MultiTicketsTest, ExpansionTakesTheTicketsPlace) {
  TFoList list;
  AddFo(list).Horse1 = 7;
  TFoData& box = AddFo(list);
  box.BetType = kFoTrioBox;
  box.Horse1 = 1;
  box.Area = 2;
  box.Amount = 3;
  box.Mark = "AB";
  box.VoteRef = "0110203001";
  box.VoteResult = 1;
  box.MultiSpec = Spec(0, 0, false, {1, 2, 3, 4, 5});
  box.Points = 10;
  AddFo(list).Horse1 = 8;
  // The spec "00" is too short to yield combinations, and such a ticket is kept rather than
  // dropped.
  TFoData& bad = AddFo(list);  // no combinations: stays
  bad.BetType = kFoTrioFormation;
  bad.Horse1 = 1;
  bad.MultiSpec = "00";
  ExpandMultiFo(list);
  // One ticket before the box, 10 from the box, one after it and the kept one make 13. The box
  // fills places 1 to 10, from 1-2-3 to 3-4-5, so the neighbours keep their order.
  ASSERT_EQ(list.size(), 13u);
  EXPECT_EQ(list[0]->Horse1, 7);
  EXPECT_EQ(list[11]->Horse1, 8);
  EXPECT_EQ(list[12]->BetType, kFoTrioFormation);
  const TFoData& first = *list[1];
  EXPECT_EQ(first.BetType, kFoTrio);
  EXPECT_EQ(first.Horse1, 1);
  EXPECT_EQ(first.Horse3, 3);
  EXPECT_EQ(first.Area, 2);
  EXPECT_EQ(first.Amount, 3);
  EXPECT_EQ(first.Mark, "AB");
  EXPECT_EQ(first.VoteRef, "0110203001");
  // Area, amount, mark and vote reference are copied to each single, but the multi ticket's point
  // count and spec are cleared.
  EXPECT_EQ(first.Points, 0);
  EXPECT_EQ(first.MultiSpec, "");
  EXPECT_EQ(list[10]->Horse1, 3);
  EXPECT_EQ(list[10]->Horse3, 5);
}

TEST(MultiTicketsTest, CompositeOddsAndScratches) {
  TOddsData odds;
  odds.RunnerCount = 6;
  odds.SanrenpukuOdds[SanrenpukuIndex(1, 2, 3)] = 50;   // 5.0
  odds.SanrenpukuOdds[SanrenpukuIndex(1, 2, 4)] = 200;  // 20.0
  TFoData fo;
  fo.BetType = kFoTrioBox;
  fo.Horse1 = 1;
  fo.MultiSpec = Spec(0, 0, false, {1, 2, 3, 4});  // 4 combinations, two known
  // Composite odds are the reciprocal of the summed reciprocals: 1 / (1/5 + 1/20) = 4.0, stored as
  // 40 tenths. Combinations without odds add nothing to the sum.
  EXPECT_DOUBLE_EQ(MultiTicketOdds(fo, odds), 1.0 / (0.2 + 0.05));
  EXPECT_EQ(fo.Odds10, 40);
  odds.TanOdds[5] = 25;
  // A win line at 2.5 adds 0.4, and the multi line adds the 0.25 of its own combinations.
  EXPECT_DOUBLE_EQ(CompositeOddsOfLines({"00050000", "72" + fo.MultiSpec}, odds), 1.0 / (0.4 + 0.25));
  // Horse 6 has no odds, so the sum is zero and the answer is 0 rather than a division by zero.
  EXPECT_EQ(CompositeOddsOfLines({"0006"}, odds), 0);

  EXPECT_FALSE(MultiTicketHasScratch(fo, odds));
  odds.Excluded[4] = 1;
  EXPECT_TRUE(MultiTicketHasScratch(fo, odds));
  odds.RunnerCount = 3;  // beyond the runners: not asked
  EXPECT_FALSE(MultiTicketHasScratch(fo, odds));
  // The runner count is still 3, yet horse 4 is found here because it is an axis; the limit
  // applies to the marked columns.
  TFoData axis;
  axis.BetType = kFoTrifectaAxis12;
  axis.MultiSpec = Spec(1, 4, false, {2, 3});
  EXPECT_TRUE(MultiTicketHasScratch(axis, odds));
}

}  // namespace
}  // namespace zelq
