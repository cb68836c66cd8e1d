// The grid's drawing decisions per cell: stripes, fading, the selection,
// the caption row, group lines, the cursor underline and the busy card.
#include "screens/racecard/card/card_cell_style_grid.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

class CardCellStyleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    card_.header.year = "23";
    card_.header.month = "06";
    card_.header.dayOfMonth = "10";
    for (int i = 0; i < 6; ++i) {
      O_UD h;
      h.OUIndex.UXCode = "20100001";
      for (auto& m : h.OUUmaMark) m = "  ";
      OS_UD r;
      r.OSJyoCD = "05";
      r.OSYear = "23";
      r.OSMonth = "05";
      r.OSDay = "20";
      r.OSStatus = kRunLoaded;
      r.OSKyori = 1600;
      h.OURuns = {r, MakeEndEntry()};
      card_.runners.push_back(h);
    }
    card_.runnerCount = 6;
    args_.columns = &columns_;
    args_.cellWidth = 60;
  }

  CellPaint At(int col, int row) {
    args_.col = col;
    args_.row = row;
    return CardGridCell(card_, state_, args_);
  }

  test::TestVlm env_;
  RaceCard card_;
  CardDrawState state_;
  // Runs 1 and 2: date and distance, then a compact cell of run 3.
  std::vector<int> columns_ = {1001, 1007, 2001, 2007, 3061};
  GridCellArgs args_;
};

TEST_F(CardCellStyleTest, StripesOnEvenRows) {
  const Color normal = GridBgColor(false), alternate = GridBgColor(true);
  ASSERT_NE(normal, alternate);
  for (int row = 1; row <= 6; ++row) {
    EXPECT_EQ(At(1, row).style.back, row % 2 == 0 ? alternate : normal) << row;
  }
  state_.stripes = false;
  EXPECT_EQ(At(1, 2).style.back, normal);
}

TEST_F(CardCellStyleTest, FadedRunnersAreSilver) {
  card_.runners[2].OUUmaMark[0] = SJ(u8"消");
  EXPECT_EQ(At(0, 3).style.text, vga::kBlack);  // the switch is off
  state_.fadeMark1 = true;
  EXPECT_EQ(At(0, 3).style.text, vga::kSilver);
  EXPECT_EQ(At(0, 2).style.text, vga::kBlack);
  // The fading mark 2 to 8.
  state_.fadeMark1 = false;
  state_.fadeMark = 4;
  card_.runners[4].OUUmaMark[3] = SJ(u8"消");
  EXPECT_EQ(At(0, 5).style.text, vga::kSilver);
}

TEST_F(CardCellStyleTest, SelectionOfSeveralCellsIsWhiteOnNavy) {
  args_.selected = true;
  args_.multiSelection = true;
  const CellPaint many = At(0, 1);
  EXPECT_EQ(many.style.back, vga::kNavy);
  EXPECT_EQ(many.style.text, vga::kWhite);
  args_.multiSelection = false;
  const CellPaint one = At(0, 1);
  EXPECT_EQ(one.style.back, GridBgColor(false));
  EXPECT_EQ(one.style.text, vga::kBlack);
  // A faded runner in the selection is white on navy too.
  state_.fadeMark1 = true;
  card_.runners[0].OUUmaMark[0] = SJ(u8"消");
  args_.multiSelection = true;
  EXPECT_EQ(At(0, 1).style.text, vga::kWhite);
}

TEST_F(CardCellStyleTest, NothingIsDrawnWhileBusyOrBeyondTheRunners) {
  card_.busy = true;
  EXPECT_TRUE(At(1, 1).skip);
  EXPECT_TRUE(At(1, 0).skip);
  card_.busy = false;
  EXPECT_FALSE(At(1, 1).skip);
  EXPECT_TRUE(At(1, 7).skip);
  EXPECT_TRUE(At(9, 1).skip);
}

TEST_F(CardCellStyleTest, CaptionRowAndRightGrid) {
  const CellPaint c = At(0, 0);
  EXPECT_EQ(SjisToUtf8(c.text), "日付");
  EXPECT_EQ(c.style.back, 0x8080FFu);
  // The right grid's columns follow the split.
  args_.split = 2;
  args_.rightGrid = true;
  EXPECT_EQ(At(0, 0).style.back, 0xFFFF80u);  // run 2
}

TEST_F(CardCellStyleTest, GroupLineAtTheFirstColumnOfARun) {
  EXPECT_FALSE(At(0, 1).groupLine);
  EXPECT_FALSE(At(1, 1).groupLine);
  EXPECT_TRUE(At(2, 1).groupLine);   // run 2 starts, the next column is run 2 too
  EXPECT_FALSE(At(3, 1).groupLine);
  EXPECT_FALSE(At(4, 1).groupLine);  // compact cells never
  // By layout items: a new item whose next column is the same item.
  args_.layoutItems = {0, 0, 0, 1, 1};
  columns_ = {1001, 1007, 1010, 1017, 1024};
  EXPECT_TRUE(At(3, 1).groupLine);
  EXPECT_FALSE(At(4, 1).groupLine);  // the last column
}

TEST_F(CardCellStyleTest, CursorUnderlineOnlyWithItsSwitch) {
  card_.currentRow = 3;
  EXPECT_FALSE(At(1, 3).underline);
  state_.underlineCursor = true;
  EXPECT_TRUE(At(1, 3).underline);
  EXPECT_FALSE(At(1, 2).underline);
  args_.focused = true;
  EXPECT_TRUE(At(1, 2).focusFrame);
}

TEST_F(CardCellStyleTest, RunnerWithFewerRunsShowsEmptyCells) {
  const CellPaint p = At(2, 1);  // run 2 of a runner with one run
  EXPECT_TRUE(p.text.empty());
  EXPECT_EQ(p.style.back, GridBgColor(false));
}

// Runner columns through a source that records what it was asked.
class RecordingSource : public RunnerCellSource {
 public:
  void Cell(RaceCard&, const CardDrawState&, int item, int, const RowLook&, CellPaint& p) override {
    items.push_back(item);
    p.text = item == 241 ? "x" : "";
  }
  void PrepareRunner(RaceCard&, int item, int runnerNo) override { prepared.push_back(item * 100 + runnerNo); }
  std::vector<int> items, prepared;
};

TEST_F(CardCellStyleTest, RunnerColumnsSpecialCellsFontsAndModes) {
  RecordingSource source;
  SetRunnerCells(&source);
  columns_ = {153, 155, 186, 22, 241, 242, 12, 40, 158, 17, 4, 13};
  EXPECT_EQ(At(0, 1).style.back, vga::kBlack);
  EXPECT_EQ(At(1, 1).style.back, vga::kBlue);
  EXPECT_EQ(At(0, 1).style.draw, CellDraw::kNone);
  const CellPaint counts = At(2, 1);
  EXPECT_TRUE(counts.buttonFaceLine);
  EXPECT_EQ(source.prepared.back(), 18601);
  EXPECT_EQ(At(3, 1).style.draw, CellDraw::kRight);
  EXPECT_EQ(At(4, 1).style.draw, CellDraw::kCentre);  // with a text
  EXPECT_EQ(At(5, 1).style.draw, CellDraw::kPlain);   // without
  EXPECT_EQ(At(11, 1).style.draw, CellDraw::kAfterMarker);  // the owner after its marker
  EXPECT_EQ(At(6, 1).style.font, CellFont::kUiGothic);
  EXPECT_EQ(At(7, 1).style.font, CellFont::kGrid);  // a comment item without the setting
  state_.commentFont = true;
  EXPECT_EQ(At(7, 1).style.font, CellFont::kUiGothic);
  At(8, 2);
  EXPECT_EQ(source.prepared.back(), 15802);
  // The pedigree tab with "主な兄弟" down shows the siblings in place of 17-20.
  args_.tabKind = 3;
  args_.siblingsDown = true;
  At(9, 1);
  EXPECT_EQ(source.items.back(), 78);
  args_.siblingsDown = false;
  At(9, 1);
  EXPECT_EQ(source.items.back(), 17);
  // A check horse gets its label; a faded one in white on silver.
  EXPECT_TRUE(At(10, 1).pieces.empty());
  UmaIndexEntry horse;
  horse.UXCode = "20100001";
  horse.UXName = "X";
  ASSERT_TRUE(CheckHorses().AddCheckHorseRecord(horse, 2));
  const CellPaint label = At(10, 1);
  ASSERT_EQ(label.pieces.size(), 1u);
  EXPECT_TRUE(label.pieces[0].rounded);
  EXPECT_EQ(label.pieces[0].back, CheckHorseList::CheckHorseTypeColor(2));
  state_.fadeMark1 = true;
  card_.runners[0].OUUmaMark[0] = SJ(u8"消");
  EXPECT_EQ(At(10, 1).pieces[0].back, vga::kSilver);
  EXPECT_EQ(At(10, 1).pieces[0].textColor, vga::kWhite);
  SetRunnerCells(nullptr);
}

// Every vertical bar is the colour its name gives ("縦線:黒", "縦線:赤",
// "縦線:青", "縦線:緑", "縦線:灰"): runner items 153-157 and past-run items
// 48-52 alike, in the caption and in the cell.
TEST_F(CardCellStyleTest, EveryBarIsTheColourOfItsName) {
  const Color named[5] = {vga::kBlack, vga::kRed, vga::kBlue, vga::kGreen, vga::kGray};
  columns_.clear();
  for (int i = 0; i < 5; ++i) {
    columns_.push_back(153 + i);
    columns_.push_back(1048 + i);
  }
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    for (int c = 2 * i; c < 2 * i + 2; ++c) {
      const CellPaint caption = At(c, 0);
      EXPECT_EQ(caption.text, "|") << c;
      EXPECT_TRUE(caption.style.bold) << c;
      EXPECT_EQ(caption.style.text, named[i]) << c;
      EXPECT_EQ(At(c, 1).style.back, named[i]) << c;
    }
  }
}

TEST_F(CardCellStyleTest, SilksCellOnTheOwnersColour) {
  columns_ = {228};
  card_.runners[0].OUOwnrCode = 300001;
  const CellPaint p = At(0, 1);
  EXPECT_EQ(p.silksOwner, 300001);
  EXPECT_EQ(p.style.draw, CellDraw::kNone);
  args_.selected = true;
  args_.multiSelection = true;
  EXPECT_EQ(At(0, 1).style.back, vga::kNavy);
  card_.runners[0].OUOwnrCode = 0;
  EXPECT_EQ(At(0, 1).silksOwner, 0);
}

TEST_F(CardCellStyleTest, MenuSettings) {
  EXPECT_FALSE(ShowGradeNoItems(0));
  EXPECT_TRUE(ShowGradeNoItems(123));
  SetMoveInPlaceOrder(true);
  EXPECT_TRUE(MoveInPlaceOrder());
  EXPECT_EQ(Shared().DenmaMenu.WindowFlag.At(15), '1');
  SetMoveInPlaceOrder(false);
  EXPECT_FALSE(MoveInPlaceOrder());
  SetFadingMarkChoice(5);
  EXPECT_EQ(FadingMarkChoice(), 5);
  EXPECT_EQ(ReadCardDrawState().fadeMark, 5);
  SetFadingMarkChoice(1);  // mark 1 has its own switch: "(無し)"
  EXPECT_EQ(FadingMarkChoice(), 0);
}

}  // namespace
}  // namespace zelq
