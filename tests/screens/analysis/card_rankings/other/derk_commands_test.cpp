// The race-card rankings' commands: tab steps, the fixed-column answer, the
// pop-up's items, comment refusals, the sale message, the user-tab layout
// commands, renaming and the horse-search lists.
#include "screens/analysis/card_rankings/other/derk_commands.h"

#include <gtest/gtest.h>

#include "derk_fixture.h"
#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/other/derk_panels.h"
#include "screens/analysis/card_rankings/other/derk_sort.h"
#include "support/answering_editor.h"
#include "userdata/comment_state.h"
#include "userdata/marks_lines.h"

namespace zelq::test {
namespace {

TEST_F(DerkTest, SpaceAndShiftSpaceGoRoundTheTabs) {
  EXPECT_EQ(StepDerkTab(0, -1), 19);  // "基本" back to "★12"
  EXPECT_EQ(StepDerkTab(19, 1), 0);
  EXPECT_EQ(StepDerkTab(7, 1), 8);
}

TEST_F(DerkTest, FixedColumnAnswers) {
  const struct {
    const char* answer;
    bool ignored;
    int value;
    bool refused;
  } cases[] = {
      {"0", false, 0, false},    {" 2 ", false, 2, false}, {"abc", true, 0, false},
      {"", true, 0, false},      {"99", false, 99, false}, {"-1", false, -1, true},
      {"5", false, 5, true},  // above the column count - 1
      {"100", false, 100, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    const DerkFixedAnswer a = CheckFixedColumnAnswer(c.answer, 5, 4, 1);
    EXPECT_EQ(a.ignored, c.ignored);
    if (c.ignored) continue;
    EXPECT_EQ(a.value, c.value);
    EXPECT_EQ(!a.refusal.empty(), c.refused);
  }
  EXPECT_EQ(CheckFixedColumnAnswer("-1", 5, 4, 1).refusal,
            SJ(u8"固定項目数 [-1] の指定は無効です"));
  // Beyond what the window shows with its fixed columns.
  EXPECT_FALSE(CheckFixedColumnAnswer("3", 10, 2, 1).refusal.empty());
}

TEST_F(DerkTest, ARangeSelectionShowsOnlyTheRangeItemsAndSeparators) {
  EXPECT_TRUE(DerkPopupShows("pmRangeCsvOut", 0, false, true));
  EXPECT_TRUE(DerkPopupShows("N5", 0, true, true));
  EXPECT_FALSE(DerkPopupShows("pmDispUma", 0, false, true));
  EXPECT_FALSE(DerkPopupShows("pmRangeCsvOut", 0, false, false));
  EXPECT_TRUE(DerkPopupShows("pmDispUma", 0, false, false));
  EXPECT_FALSE(DerkPopupShows("ILinkUmaDummyS", -5, false, false));
  EXPECT_FALSE(DerkPopupOnTab("pmUnvisibleThis", 7));
  EXPECT_TRUE(DerkPopupOnTab("pmUnvisibleThis", 8));
  EXPECT_TRUE(DerkPopupOnTab("pmSetFixedCol", 1));
  EXPECT_FALSE(DerkPopupOnTab("pmSetFixedCol", 0));
}

TEST_F(DerkTest, CommentRefusalsAndTheSaleMessage) {
  MakeCard(3, kCardTokubetsu);
  const std::vector<std::string>& said = env_.messenger().texts();
  EXPECT_FALSE(EditCommentOfItem(m_, 38, 1));
  EXPECT_EQ(said.back(), SJ(u8"この仮想出馬表で、このコメントの編集はできません"));
  // Previous-run comments follow the screen's own permission.
  DerkScreenSettings().WindowFlag.SetOn(4, false);
  Shared().DenmaMain.WindowFlag.SetOn(38, true);
  for (int item : {39, 41, 97}) {
    EXPECT_FALSE(EditCommentOfItem(m_, item, 1));
    EXPECT_EQ(said.back(), SJ(u8"出馬表から前走のコメントを編集することはできません"));
  }
  EXPECT_EQ(DerkSaleMessage(m_, 1), SJ(u8"市場価格データはありません"));
  EXPECT_EQ(DerkDblClickOf(49), DerkDblClick::kSale);
  EXPECT_EQ(DerkDblClickOf(26), DerkDblClick::kPrevResult);
  EXPECT_EQ(DerkDblClickOf(3), DerkDblClick::kMarkMenu);
  EXPECT_EQ(DerkDblClickOf(193), DerkDblClick::kHorse);  // the previous run's mark stays
  EXPECT_EQ(DerkDblClickOf(100), DerkDblClick::kComment);
}

// On a card of entries before the draw "予想コメント" edits the runner's
// before-the-draw comment of the race; its other comments stay as they were.
TEST_F(DerkTest, TheForecastCommentOfAnEntryListCardIsTheBeforeTheDrawComment) {
  MakeCard(3, kCardEntryList);
  test::AnsweringEditor editor;
  CommentEditorDialog* before = Comments().editor;
  Comments().editor = &editor;
  editor.answers.push_back(SJ(u8"調子良い"));
  const bool changed = EditCommentOfItem(m_, 38, 2);
  Comments().editor = before;
  EXPECT_TRUE(changed);
  ASSERT_EQ(editor.requests.size(), 1u);
  EXPECT_EQ(GetVdumComment(card_.raceKey, Runner(2).OUIndex.UXCode.str()), SJ(u8"調子良い"));
  EXPECT_EQ(GetVdumComment(card_.raceKey, Runner(1).OUIndex.UXCode.str()), "");
  // Item 96 is the same comment in the second list of comment items (the
  // editor answers with the text unchanged).
  EXPECT_EQ(editor.requests.back().text, "");
  Comments().editor = &editor;
  EditCommentOfItem(m_, 96, 2);
  Comments().editor = before;
  EXPECT_EQ(editor.requests.back().text, SJ(u8"調子良い"));
}

TEST_F(DerkTest, UserTabLayoutCommands) {
  DerkState& s = DerkScreenSettings();
  s.DispFieldFlag[0] = "1" + IntToCode2(12) + "1" + IntToCode2(4) + "1" + IntToCode2(12);
  EXPECT_TRUE(HideDerkItem(8, 12));
  EXPECT_EQ(DerkUserLayoutItems(DerkUserLayout(1)), (std::vector<int>{4, 12}));
  EXPECT_FALSE(HideDerkItem(8, 99));
  EXPECT_FALSE(HideDerkItem(7, 12));  // not a user tab
  // Resetting tab 8 deletes its stored widths only.
  SetColWidth(ColWidthLine(derk::DerkWidthKey(8, 21), 70));
  SetColWidth(ColWidthLine(derk::DerkWidthKey(9, 21), 80));
  EXPECT_TRUE(ResetDerkUserTab(8));
  EXPECT_EQ(s.DispFieldFlag[0], DerkDefaultUserLayout(1));
  EXPECT_EQ(derk::StoredDerkWidth(8, 21, 1000), 0);
  EXPECT_EQ(derk::StoredDerkWidth(9, 21, 1000), 80);
  // Copying the columns to ★3.
  EXPECT_TRUE(CopyDerkLayout(3, {4, 150}));
  EXPECT_EQ(s.DispFieldFlag[2], "1041" + IntToCode2(150));
  EXPECT_FALSE(CopyDerkLayout(3, {}));
}

TEST_F(DerkTest, RenamingAUserTabKeepsTwentyBytesAndAnEmptyAnswerBringsTheDefault) {
  DerkState& s = DerkScreenSettings();
  EXPECT_EQ(DerkUserTabTitleText(9), SJ(u8"２"));
  EXPECT_FALSE(RenameDerkUserTab(9, SJ(u8"２")));  // unchanged
  EXPECT_TRUE(RenameDerkUserTab(9, SJ(u8"あいうえおかきくけこさし")));
  EXPECT_EQ(s.TabTitle[1], SJ(u8"あいうえおかきくけこ"));
  EXPECT_EQ(derk::UpdateTabTitles()[1], SJ(u8"★あいうえおかきくけこ"));
  EXPECT_TRUE(RenameDerkUserTab(9, "  "));
  EXPECT_EQ(derk::UpdateTabTitles()[1], SJ(u8"★２"));
  EXPECT_FALSE(RenameDerkUserTab(3, "X"));
}

TEST_F(DerkTest, TheHorseSearchTakesTheRowsInDisplayOrder) {
  MakeCard(5);
  SortByItem(m_, 2);  // descending: 5, 4, 3, 2, 1
  EXPECT_EQ(DerkHorseSearchList(m_, 1, 3), "202010032020100220201001");
  EXPECT_EQ(DerkHorseSearchList(m_, 2, 2), "2020100520201004");
  EXPECT_EQ(DerkHorseSearchList(m_, 0, 1).size(), 40u);
  MakeCard(0);
  EXPECT_FALSE(DerkSendToSuma(m_, 0, 1, nullptr));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"有効な馬データがありません"));
}

}  // namespace
}  // namespace zelq::test
