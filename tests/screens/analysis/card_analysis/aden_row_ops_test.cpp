// The card analysis's extraction by hand: rows taken out or kept, marks of
// a range, the reversal and the same-item condition of a cell.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_row_ops.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Ten runners of one race, horse numbers 1-10; runner 0 won.
class CardAnalysisRowOpsTest : public test::VlmTest {
 protected:
  CardAnalysisRowOpsTest() {
    for (int k = 1; k <= 10; ++k) {
      TADen d;
      d.Place = "05";
      d.RaceNo = "01";
      d.Umaban = static_cast<std::uint8_t>(k);
      d.Order = static_cast<std::uint8_t>(k);
      d.PayWin = k == 1 ? 350 : 0;
      d.Chok.KCCode = k <= 3 ? 1001 : 1002;
      d.Chok.KCName = k <= 3 ? "TRAINERA" : "TRAINERB";
      a_.Runners.push_back(d);
    }
    ResetExtraction(a_, env_);
  }
  CardAnalysis a_;
  AdenEngineEnv env_;
};

TEST_F(CardAnalysisRowOpsTest, RemovingAndKeepingDisplayRows) {
  a_.SortAscending = false;
  RemoveRows(a_, 1, 1);  // row 1 of a descending display is the last position
  EXPECT_EQ(a_.Rows, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(a_.SelCount, 9);
  EXPECT_EQ(a_.SelPayWin, 350);
  RemoveRows(a_, 0, 0);  // the title row
  EXPECT_EQ(a_.RowCount(), 9);
  a_.SortAscending = true;
  KeepRows(a_, 3, 5);
  EXPECT_EQ(a_.Rows, (std::vector<int>{2, 3, 4}));
  // A selection down to the last row takes out the rows above it.
  KeepRows(a_, 2, 3);
  EXPECT_EQ(a_.Rows, (std::vector<int>{3, 4}));
  EXPECT_EQ(a_.SelCode, 0);
  a_.SelTitleDirty = true;
  BuildExtractionTitle(a_, AdenSelMode::kReSelect);
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "部分抽出(2/10)");
}

TEST_F(CardAnalysisRowOpsTest, TheReversalShowsTheOthersInTheSortInForce) {
  SortRows(a_, 6, env_.sort);
  SortRows(a_, 6, env_.sort);  // horse numbers descending on screen
  ASSERT_FALSE(a_.SortAscending);
  a_.Rows = {7, 2};
  EXPECT_TRUE(ReverseRows(a_, env_));
  EXPECT_EQ(a_.Rows, (std::vector<int>{0, 1, 3, 4, 5, 6, 8, 9}));
  EXPECT_FALSE(a_.SortAscending);
  EXPECT_EQ(a_.RowToRunner(1), 9);
  EXPECT_EQ(a_.SelCount, 8);
  EXPECT_EQ(a_.ResultCounts[1], 1);
  // Every runner, or none, shown: nothing to reverse.
  ResetExtraction(a_, env_);
  EXPECT_FALSE(ReverseRows(a_, env_));
  a_.Rows.clear();
  EXPECT_FALSE(ReverseRows(a_, env_));
  EXPECT_TRUE(a_.Rows.empty());
}

TEST_F(CardAnalysisRowOpsTest, MarksOfARange) {
  MarkRows(a_, 4, 2, AdenMarkOp::kSet);
  MarkRows(a_, 3, 3, AdenMarkOp::kToggle);
  MarkRows(a_, 0, 0, AdenMarkOp::kSet);  // the title row
  std::vector<int> marked;
  for (int i = 0; i < 10; ++i) {
    if ((a_.Runners[static_cast<size_t>(i)].Mark & 1) != 0) marked.push_back(i);
  }
  EXPECT_EQ(marked, (std::vector<int>{1, 3}));
  MarkRows(a_, 1, 10, AdenMarkOp::kClear);
  EXPECT_EQ(a_.Runners[1].Mark, 0);
}

TEST_F(CardAnalysisRowOpsTest, MarksOfTheShownAndOfAllRunners) {
  a_.Runners[0].Mark = 3;                             // a list's mark with its owner text
  EXPECT_FALSE(MarkShownRows(a_, AdenMarkOp::kSet));  // every runner shown: nothing
  EXPECT_EQ(a_.Runners[1].Mark, 0);
  a_.Rows = {0, 1};
  a_.ListSource = "list.txt";
  EXPECT_TRUE(MarkShownRows(a_, AdenMarkOp::kSet));
  EXPECT_EQ(a_.Runners[0].Mark, 1);
  EXPECT_EQ(a_.Runners[1].Mark, 1);
  EXPECT_EQ(a_.Runners[2].Mark, 0);
  EXPECT_EQ(a_.ListSource, "?");
  MarkShownRows(a_, AdenMarkOp::kToggle);
  EXPECT_EQ(a_.Runners[0].Mark, 0);
  a_.Runners[5].Mark = 2;
  MarkAllRunners(a_, AdenMarkOp::kToggle);
  EXPECT_EQ(a_.Runners[5].Mark, 3);
  MarkAllRunners(a_, AdenMarkOp::kClear);
  EXPECT_EQ(a_.Runners[5].Mark, 2);
}

TEST_F(CardAnalysisRowOpsTest, TheSameItemOfACell) {
  const AdenSameItem trainer = SameItemCondition(a_.Runners[1], 19);
  EXPECT_EQ(trainer.code, 3);
  EXPECT_EQ(trainer.text, "TRAINERA01001");
  Extract(a_, AdenSelMode::kReSelect, trainer.code, trainer.text, 0, env_);
  EXPECT_EQ(a_.Rows, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "調教師 : TRAINERA");
  // A mark cell without a mark takes the runners without one.
  const AdenSameItem mark = SameItemCondition(a_.Runners[0], 83);
  EXPECT_EQ(mark.code, 158);
  EXPECT_EQ(mark.text, "  ");
  // No jockey, an item without a condition: nothing.
  EXPECT_EQ(SameItemCondition(a_.Runners[0], 17).code, 0);
  EXPECT_EQ(SameItemCondition(a_.Runners[0], 12).code, 0);
}

}  // namespace
}  // namespace zelq
