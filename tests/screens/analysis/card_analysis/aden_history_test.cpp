// The card analysis's extraction history: the last 32 extractions, each
// shown again with its runners and its title.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "screens/analysis/card_analysis/aden_history.h"
#include "screens/analysis/card_analysis/aden_sort.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks that each recorded extraction can be shown again from one bit per runner in SelHistory,
// with its title kept in the history entry. Load fills the card and resets the selection; Run
// extracts and then records, in that order, because recording stores the selection as it stands.
// There are 32 bits, so the 33rd entry takes over the first one's bit.
class CardAnalysisHistoryTest : public test::VlmTest {
 protected:
  void Load(int runners, int jump) {
    for (int i = 0; i < runners; ++i) {
      TADen d;
      d.Place = "05";
      d.RaceNo = "01";
      // Numbers and finishing orders cycle through 1 to 18, so 36 runners give two winners, at
      // indexes 0 and 18.
      d.Umaban = static_cast<std::uint8_t>(i % 18 + 1);
      d.Order = static_cast<std::uint8_t>(i % 18 + 1);
      d.Course = i < jump ? 2 : 0;
      a_.Runners.push_back(d);
    }
    ResetExtraction(a_, env_);
  }
  void Run(int code) {
    Extract(a_, AdenSelMode::kReSelect, code, "", 0, env_);
    RecordExtraction(a_, h_, "12:34:56");
  }
  CardAnalysis a_;
  AdenEngineEnv env_;
  AdenSelHistory h_;
};

TEST_F(CardAnalysisHistoryTest, TheLast32AndNothingForAllRunners) {
  Load(36, 0);
  Run(100);
  ASSERT_EQ(h_.entries.size(), 1u);
  EXPECT_EQ(SjisToUtf8(h_.entries[0].text), "12:34:56　(  2件)\t １着馬");
  mnSelAllClick(a_, env_);
  EXPECT_FALSE(RecordExtraction(a_, h_, "12:35:00"));
  // 32 more extractions make 33, so the first entry drops out. The list then starts with the
  // second, on bit 1, and ends with the 33rd, back on bit 0.
  for (int n = 2; n <= 33; ++n) Run(n % 2 == 0 ? 261 + n % 18 : 100);
  ASSERT_EQ(h_.entries.size(), 32u);
  EXPECT_EQ(h_.entries.front().bit, 1);
  EXPECT_EQ(h_.entries.back().bit, 0);
  // Bit 0 holds the 33rd extraction (１着馬) alone.
  for (int i = 0; i < a_.RunnerCount(); ++i) {
    const bool in = (a_.Runners[static_cast<size_t>(i)].SelHistory & 1u) != 0;
    EXPECT_EQ(in, a_.Runners[static_cast<size_t>(i)].Order == 1) << i;
  }
  // Only 32 entries exist, so position 40 is refused.
  EXPECT_FALSE(ShowHistoryEntry(a_, h_, 40, env_));
}

TEST_F(CardAnalysisHistoryTest, AnEntryShowsItsRunnersUnderItsTitle) {
  Load(1300, 1200);
  Run(124);
  ASSERT_EQ(a_.RowCount(), 1200);
  Run(100);
  const std::vector<int> winners = a_.Rows;
  EXPECT_TRUE(ShowHistoryEntry(a_, h_, 0, env_));
  EXPECT_EQ(a_.RowCount(), 1200);
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "障害");
  EXPECT_EQ(a_.SelCode, 0);
  EXPECT_EQ(a_.SelCount, 1200);
  // Showing entry 0 replaced the rows but must leave entry 1 intact.
  EXPECT_TRUE(ShowHistoryEntry(a_, h_, 1, env_));
  EXPECT_EQ(a_.Rows, winners);
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "１着馬");
}

// A count of four digits widens the menu text; the entry still shows its
// whole title, and its runners in the sort chosen since.
TEST_F(CardAnalysisHistoryTest, ATwelveHundredRowEntryInTheSortInForce) {
  Load(1300, 1200);
  Run(124);
  ASSERT_EQ(h_.entries.size(), 1u);
  EXPECT_EQ(SjisToUtf8(h_.entries[0].text), "12:34:56　(1200件)\t 障害");
  mnSelAllClick(a_, env_);
  // Item 6 sorts by horse number, as the loop below checks.
  ASSERT_TRUE(SortRows(a_, 6, env_.sort));
  EXPECT_TRUE(ShowHistoryEntry(a_, h_, 0, env_));
  ASSERT_EQ(a_.RowCount(), 1200);
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "障害");
  EXPECT_EQ(a_.SortItem, 6);
  for (size_t i = 0; i < a_.Rows.size(); ++i) {
    // The jump runners were loaded first, so their indexes are 0 to 1199. Numbers repeat among
    // them, so neighbours may be equal.
    EXPECT_LT(a_.Rows[i], 1200);
    if (i > 0) {
      EXPECT_LE(a_.Runners[static_cast<size_t>(a_.Rows[i - 1])].Umaban,
                a_.Runners[static_cast<size_t>(a_.Rows[i])].Umaban)
          << i;
    }
  }
}

}  // namespace
}  // namespace zelq
