// The silks panel's rules: column order, sizes, the area's height, the
// horse-number marks of same-owner horses in one frame, the cells and the
// download of every runner's silks.
#include "screens/racecard/card/card_silks_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/cp932.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class SilksPanelTest : public ::testing::Test {
 protected:
  // Runners 1 to 8: frames 1,2,3,3,4,4,4,5... with the given owners.
  void Runners(const std::vector<std::pair<int, int>>& frameOwner) {
    card_.runners.clear();
    int n = 0;
    for (auto [frame, owner] : frameOwner) {
      O_UD r;
      r.OUUmaban = static_cast<uint8_t>(++n);
      r.OUWakuban = static_cast<uint8_t>(frame);
      r.OUOwnrCode = owner;
      for (auto& m : r.OUUmaMark) m = "  ";
      card_.runners.push_back(r);
    }
    card_.runnerCount = n;
  }
  std::string Number(int index) { return SjisToUtf8(FukuNumberText(card_, index)); }

  test::TestVlm env_;
  RaceCard card_;
};

TEST_F(SilksPanelTest, ReverseOrderPutsTheLastRunnerFirst) {
  EXPECT_EQ(FukuColToRunner(0, 12, false), 0);
  EXPECT_EQ(FukuColToRunner(0, 12, true), 11);
  EXPECT_EQ(FukuColToRunner(11, 12, true), 0);
}

TEST_F(SilksPanelTest, SmallSizeIs34And14) {
  const FukuGridSize normal = SizeFukuGrid(false), small = SizeFukuGrid(true);
  EXPECT_EQ(normal.colWidth, 53);
  EXPECT_EQ(normal.rowHeight[0], 16);
  EXPECT_EQ(normal.rowHeight[1], 53);
  EXPECT_EQ(normal.rowHeight[4], 16);
  EXPECT_EQ(small.colWidth, 43);
  EXPECT_EQ(small.rowHeight[1], 34);
  for (int r : {0, 2, 3, 4}) EXPECT_EQ(small.rowHeight[r], 14) << r;
}

TEST_F(SilksPanelTest, AreaHeightKeptOnlyWithinItsLimits) {
  const FukuGridSize normal = SizeFukuGrid(false);
  const int rows = 16 + 53 + 16 + 16 + 16 + 5 + 14;
  int kept = 30;  // below 40: ignored and recomputed
  EXPECT_EQ(BottomAreaHeight(normal, true, &kept, 800), rows);
  EXPECT_EQ(kept, rows);
  kept = 200;
  EXPECT_EQ(BottomAreaHeight(normal, true, &kept, 800), 200);
  kept = 561;  // above 0.7 x 800
  EXPECT_EQ(BottomAreaHeight(normal, true, &kept, 800), rows);
  kept = 200;
  EXPECT_EQ(BottomAreaHeight(normal, false, &kept, 800), rows);
  EXPECT_EQ(kept, rows);
}

TEST_F(SilksPanelTest, HidingTheAreaShortensTheWindowAndShowingRestoresIt) {
  const int hidden = ClientHeightAfterBottomToggle(600, true, 131, 3);
  EXPECT_EQ(hidden, 466);
  EXPECT_EQ(ClientHeightAfterBottomToggle(hidden, false, 131, 3), 600);
  EXPECT_EQ(ClientHeightAfterBottomToggle(600, false, 20, 3), 653);  // at least 50
}

TEST_F(SilksPanelTest, SameOwnerInOneFrameMarksTheNumbers) {
  // 5, 6, 7 in frame 4 with one owner.
  Runners({{1, 10}, {2, 11}, {3, 12}, {3, 13}, {4, 20}, {4, 20}, {4, 20}, {5, 14}});
  EXPECT_EQ(Number(4), "5");
  EXPECT_EQ(Number(5), "〓6〓");
  EXPECT_EQ(Number(6), "##7##");
  EXPECT_EQ(Number(7), "8");
  EXPECT_EQ(Number(3), "4");  // same frame, another owner
  // Number 2 after number 1 of its frame and owner.
  Runners({{1, 30}, {1, 30}, {2, 31}});
  EXPECT_EQ(Number(1), "〓2〓");
  // Another owner in between: 7 after 6 (other owner) and 5 (same owner).
  Runners({{1, 1}, {2, 2}, {3, 3}, {3, 4}, {4, 20}, {4, 21}, {4, 20}});
  EXPECT_EQ(Number(6), "〓7〓");
  EXPECT_EQ(Number(5), "6");
  // Frames not drawn yet or no owner: plain numbers.
  Runners({{0, 20}, {0, 20}});
  EXPECT_EQ(Number(1), "2");
  Runners({{1, 0}, {1, 0}});
  EXPECT_EQ(Number(1), "2");
}

TEST_F(SilksPanelTest, Cells) {
  Runners({{1, 10}, {2, 0}, {3, 12}});
  card_.runners[0].OUNinki = 1;
  card_.runners[1].OUNinki = 7;
  card_.runners[1].OUTanOdds = 12.5;
  card_.runners[2].OUNinki = 5;
  card_.runners[2].OUTanOdds = 6.0;
  card_.runners[0].OUUmaMark[0] = SJ(u8"◎");
  // With "逆", column 0 shows runner 3.
  EXPECT_EQ(FukuCellLook(card_, 0, 0, 3, true, false).paint.text, "3");
  const FukuCell silks = FukuCellLook(card_, 0, 1, 3, false, false);
  EXPECT_TRUE(silks.silks);
  EXPECT_EQ(silks.ownerCode, 10);
  EXPECT_FALSE(FukuCellLook(card_, 1, 1, 3, false, false).silks);  // no owner
  const FukuCell name = FukuCellLook(card_, 1, 3, 3, false, false);
  EXPECT_EQ(name.pointSize, 8);
  EXPECT_EQ(name.paint.style.text, vga::kMaroon);
  EXPECT_EQ(name.paint.style.back, GridBgColor(true));  // odd column
  EXPECT_EQ(FukuCellLook(card_, 0, 3, 3, false, false).paint.style.back, GridBgColor(false));
  // Row 4: popularity or mark 1.
  const FukuCell first = FukuCellLook(card_, 0, 4, 3, false, true);
  EXPECT_EQ(SjisToUtf8(first.paint.text), "1 人");
  EXPECT_EQ(first.paint.style.back, vga::kYellow);
  EXPECT_EQ(first.paint.style.draw, CellDraw::kCentre);
  EXPECT_EQ(FukuCellLook(card_, 1, 4, 3, false, true).paint.style.text, vga::kMaroon);
  EXPECT_EQ(FukuCellLook(card_, 2, 4, 3, false, true).paint.style.text, vga::kBlue);
  EXPECT_EQ(SjisToUtf8(FukuCellLook(card_, 0, 4, 3, false, false).paint.text), "◎");
  // Nothing beyond the runners.
  EXPECT_TRUE(FukuCellLook(card_, 3, 0, 4, false, false).paint.skip);
}

TEST_F(SilksPanelTest, DownloadStopsAtTheFirstHardFailure) {
  Runners({{1, 10}, {2, 11}, {3, 12}, {4, 13}});
  std::vector<int> asked;
  const int n = DownloadAllFuku(card_, [&](int owner) {
    asked.push_back(owner);
    return owner == 11 ? -1 : owner == 12 ? -3 : 0;
  });
  EXPECT_EQ(n, 3);
  EXPECT_EQ(asked, (std::vector<int>{10, 11, 12}));
}

}  // namespace
}  // namespace zelq
