// Screen colours of the runner items as the grid asks them through the
// runner cell source, over runner rows filled by hand.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_cells.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A background that differs from the rule colours checked here, so a result of kRowBack means the
// cell kept the row's own back.
constexpr Color kRowBack = 0xEEEEEE;

class RunnerItemCellsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    card_.header.year = "24";
    card_.header.month = "06";
    card_.header.dayOfMonth = "01";
    card_.raceKey = "05243111";
    card_.runners.resize(3);
    card_.runnerCount = 3;
    for (int n = 1; n <= 3; ++n) {
      O_UD& r = card_.runners[static_cast<size_t>(n - 1)];
      r.OUUmaban = static_cast<uint8_t>(n);
      r.OUWakuban = static_cast<uint8_t>(n);
      r.OUIndex.UXCode = std::to_string(20100000 + n);
      // A change of 999 gets no weight colour, so item 9 stays plain until a test sets a real
      // change.
      r.OUZogen = 999;
    }
  }
  O_UD& Row(int n = 1) { return card_.runners[static_cast<size_t>(n - 1)]; }
  // Loads the style with the row's look before asking the source, because a cell without a colour
  // rule must come back with these values. Fading changes both the text colour and the flag.
  CellPaint Cell(int item, int n = 1, bool faded = false) {
    CellPaint p;
    RowLook look;
    look.back = kRowBack;
    look.text = faded ? vga::kSilver : vga::kBlack;
    look.faded = faded;
    p.style.back = look.back;
    p.style.text = look.text;
    cells_.Cell(card_, state_, item, n, look, p);
    return p;
  }
  RaceCard card_;
  CardDrawState state_;
  RunnerItemCells cells_;
};

TEST_F(RunnerItemCellsTest, ScratchedRunnerShowsTorikeshiInRed) {
  Row().OUTorikeshi = 1;
  const CellPaint p = Cell(8);
  EXPECT_EQ(SjisToUtf8(p.text), "取消し");
  EXPECT_EQ(p.style.text, vga::kRed);
  EXPECT_EQ(Cell(83).style.text, vga::kRed);
  // The row passed in is not faded and its text is black, so the silver of the name comes from the
  // cell source reacting to the scratch.
  EXPECT_EQ(Cell(3).style.text, vga::kSilver);
}

TEST_F(RunnerItemCellsTest, OddsAndPopularityColours) {
  Row().OUTanOdds = 2.5;
  Row().OUNinki = 1;
  EXPECT_EQ(Cell(8).style.back, Top3Color(1, kRowBack, 0));
  EXPECT_EQ(Cell(8).style.text, vga::kBlack);
  // Popularity 5 lies outside the top three, so the back returns to the row's colour.
  Row().OUNinki = 5;
  Row().OUTanOdds = 12.0;
  EXPECT_EQ(Cell(8).style.back, kRowBack);
  EXPECT_EQ(Cell(8).style.text, vga::kMaroon);
  Row().OUTanOdds = 9.9;
  EXPECT_EQ(Cell(10).style.text, vga::kBlue);
  // A faded runner takes no colour rule.
  EXPECT_EQ(Cell(10, 1, true).style.text, vga::kSilver);
}

TEST_F(RunnerItemCellsTest, FrameWeightAndIntervalColours) {
  EXPECT_EQ(Cell(0).style.back, WakuColor(1));
  EXPECT_EQ(Cell(0).style.text, WakuFontColor(1));
  // Frame 0 means no frame is drawn yet; it has a fixed back of its own instead of a WakuColor
  // entry.
  Row().OUWakuban = 0;
  EXPECT_EQ(Cell(0).style.back, 0xFFC0C0u);
  // The limit counts in both directions: -8 is coloured and 7 is not. 999 is far above it and
  // still stays plain, as it is no real change.
  const struct {
    int change;
    Color back;
  } weights[] = {{12, vga::kYellow}, {-8, vga::kYellow}, {7, kRowBack}, {999, kRowBack}};
  Row().OUBataiju = 480;
  for (const auto& w : weights) {
    Row().OUZogen = w.change;
    EXPECT_EQ(Cell(9).style.back, w.back) << w.change;
  }
  // Short rest 10 weeks, long rest 26 by the default settings.
  const struct {
    // Both rest limits are inclusive: exactly 10 weeks is already lime, and exactly 26 already has
    // the long-rest colour.
    int weeks;
    Color back;
  } intervals[] = {{1, vga::kYellow}, {5, kRowBack}, {10, vga::kLime}, {26, vga::kLongRest}};
  for (const auto& i : intervals) {
    Row().OUKankaku = i.weeks;
    EXPECT_EQ(Cell(24).style.back, i.back) << i.weeks;
  }
  Row().OUKankaku = 0;
  EXPECT_EQ(SjisToUtf8(Cell(24).text), " 初");
  EXPECT_EQ(Cell(24).style.text, vga::kGray);
}

TEST_F(RunnerItemCellsTest, ChangedJockeyAndVirtualWeight) {
  Row().OUKisiChanged = 1;
  Row().OUKisi.KCCode = -1;
  EXPECT_EQ(Cell(6).style.back, vga::kBlack);
  EXPECT_EQ(Cell(6).style.text, vga::kWhite);
  EXPECT_EQ(Cell(7).style.back, vga::kBlack);
  Row().OUKisiChanged = 0;
  card_.kind = kCardVirtual;
  EXPECT_EQ(Cell(7).style.text, vga::kSilver);
}

TEST_F(RunnerItemCellsTest, SameTrainerMarker) {
  // The codes all differ while runners 1 and 2 share a name, so the marker must come from
  // comparing names. Runner 3 matches nobody and gets a blank piece, not a missing one.
  Row(1).OUChok.KCCode = 501;
  Row(1).OUChok.KCName = Utf8ToSjis("調教師Ａ");
  Row(2).OUChok.KCCode = 502;
  Row(2).OUChok.KCName = Utf8ToSjis("調教師Ａ");
  Row(3).OUChok.KCCode = 503;
  Row(3).OUChok.KCName = Utf8ToSjis("調教師Ｂ");
  const CellPaint a = Cell(11, 1), c = Cell(11, 3);
  ASSERT_EQ(a.pieces.size(), 1u);
  EXPECT_EQ(a.pieces[0].text, "*");
  EXPECT_EQ(a.pieces[0].back, vga::kLime);
  ASSERT_EQ(c.pieces.size(), 1u);
  EXPECT_EQ(c.pieces[0].text, " ");
  // Empty owner names never match.
  EXPECT_EQ(Cell(13, 1).pieces[0].text, " ");
}

TEST_F(RunnerItemCellsTest, CaptionsAndWidthsOfTheCatalogue) {
  CellPaint p;
  cells_.Caption(card_, state_, 155, 0, 0, p);
  EXPECT_EQ(p.text, "|");
  EXPECT_TRUE(p.style.bold);
  EXPECT_EQ(p.style.text, vga::kBlue);
  EXPECT_EQ(cells_.Width(card_, 3), 19);
  card_.kind = kCardEntryList;
  // The entry list needs a third column for item 0, where a blinker mark can follow the two-column
  // frame text.
  EXPECT_EQ(cells_.Width(card_, 0), 3);
  // The card has no race-day menu here, so there is no video list to search.
  EXPECT_FALSE(cells_.HasTrainingVideo(card_, 1));
}

}  // namespace
}  // namespace zelq
