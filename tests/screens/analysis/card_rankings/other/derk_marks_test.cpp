// Horse marks set from the race-card rankings: the palette menus, marks by
// display position, the bulk set and delete by scope, the refusals of a
// virtual card, horse 19 of a normal card and a store that fails midway.
#include "screens/analysis/card_rankings/other/derk_marks.h"

#include <gtest/gtest.h>

#include "derk_fixture.h"
#include "foundation/mark_colors.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/other/derk_sort.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_palette.h"

namespace zelq::test {
namespace {

class DerkMarksTest : public DerkTest {
 protected:
  std::string Stored(int horse, int set = 1) {
    return GetUmaMark(card_.raceKey + StrFormat("%2.2d", horse), set);
  }
  const std::vector<std::string>& said() { return env_.messenger().texts(); }
};

TEST_F(DerkMarksTest, APaletteOfFortyMarksHasThreeColumnsAndFortyTwoItems) {
  std::string palette;
  for (int i = 0; i < 40; ++i) palette += StrFormat("%2.2d", i);
  Shared().Mark.UmaMarks = palette;
  ASSERT_EQ(UmaMarkCount(1), 40);
  const std::vector<DerkMarkMenuItem> items = BuildMarkPaletteMenu(1, 2);
  ASSERT_EQ(items.size(), 42u);
  int columns = 1;
  for (const DerkMarkMenuItem& i : items) columns += i.newColumn ? 1 : 0;
  EXPECT_EQ(columns, 3);
  EXPECT_TRUE(items[15].newColumn);
  EXPECT_TRUE(items[31].newColumn);
  EXPECT_EQ(items[7].tag, 7 + 100 + 2000);
  EXPECT_EQ(items[7].caption, "07");
  EXPECT_TRUE(items[40].separator);
  EXPECT_EQ(items[41].caption, SJ(u8"[入力]"));
  EXPECT_EQ(items[41].tag, -100 - 2000 - 1);
  // A cell's menu: the palette, then "-", "クリア(&C)" (-2) and "入力(&E)" (-1).
  const std::vector<DerkMarkMenuItem> cell = FillUmaMarkMenu(palette);
  ASSERT_EQ(cell.size(), 43u);
  EXPECT_TRUE(cell[31].newColumn);
  EXPECT_EQ(cell[41].tag, -2);
  EXPECT_EQ(cell[42].tag, -1);
  EXPECT_EQ(DerkMarkSetCaption(2), SJ(u8"[馬印&2 : ") + MarkSymbolText(2) + "]");
}

TEST_F(DerkMarksTest, MarksByPositionFollowTheScreensOrderInEitherDirection) {
  MakeCard(4);
  card_.odds.TanOdds[1] = 55;
  card_.odds.TanOdds[2] = 23;
  card_.odds.TanOdds[3] = 101;
  card_.odds.TanOdds[4] = 30;
  SortByItem(m_, 12);  // 2, 4, 1, 3
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(mmSetUMarkOrderClick(m_, 1));
  EXPECT_EQ(said().back(), SJ(u8"現在の表示順を「01～04」として、全馬の[馬印1 :") +
                               MarkSymbolText(1) + SJ(u8"]を一括設定しますか？"));
  EXPECT_EQ(Stored(2), "  ");
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(mmSetUMarkOrderClick(m_, 1));
  EXPECT_EQ(Stored(2), "01");
  EXPECT_EQ(Stored(4), "02");
  EXPECT_EQ(Stored(3), "04");
  EXPECT_EQ(Runner(2).OUUmaMark[0], "01");
  EXPECT_EQ(Vlm().ChangedMarkKey, card_.raceKey);
  // Descending: row 1 is the last runner of the list.
  SortByItem(m_, 12);
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(mmSetUMarkOrderClick(m_, 1));
  EXPECT_EQ(Stored(3), "01");
  EXPECT_EQ(Stored(2), "04");
}

TEST_F(DerkMarksTest, HorseNineteenOfANormalCardIsSkippedAndTheNextRaceKeepsItsRecord) {
  ASSERT_TRUE(SetUmaMark("0524311201", SJ(u8"◎"), true, 1));
  const std::string next = ReadUmaMarkRecord("05243112", 1);
  MakeCard(19);
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(mmSetUMarkOrderClick(m_, 1));
  EXPECT_EQ(Stored(18), "18");
  EXPECT_EQ(Runner(19).OUUmaMark[0], "  ");
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(pmSetUMarksUpperSClick(m_, 4100, 1, 17, 19));  // delete in rows 17-19
  EXPECT_EQ(Stored(17), "  ");
  EXPECT_EQ(Stored(16), "16");
  EXPECT_EQ(Runner(19).OUUmaMark[0], "  ");
  EXPECT_EQ(ReadUmaMarkRecord("05243112", 1), next);
}

TEST_F(DerkMarksTest, AVirtualCardRefusesClearingAndMarkingByPosition) {
  MakeCard(3, kCardVirtual);
  const std::string refusal = SJ(u8"この仮想出馬表からは実行できません");
  EXPECT_FALSE(ClearAllDerkMarks(m_, 0));
  EXPECT_EQ(said().back(), refusal);
  const size_t n = said().size();
  EXPECT_FALSE(mmSetUMarkOrderClick(m_, 1));
  ASSERT_EQ(said().size(), n + 1);  // no question asked
  EXPECT_EQ(said().back(), refusal);
  EXPECT_FALSE(DeleteDerkMarkOfCell(m_, 3, 1));
}

TEST_F(DerkMarksTest, BulkScopesWriteTheirRowsTopToBottom) {
  MakeCard(7);
  Shared().Mark.UmaMarks = SJ(u8"◎○▲");
  const int cursorUp = 1 + 100 * 1 + 1000 * 2;  // "○", the cursor row and above
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(pmSetUMarksUpperSClick(m_, cursorUp, 5, 0, 0));
  EXPECT_EQ(said().back(), SJ(u8"カーソル以上の馬の [ 馬印1 :") + MarkSymbolText(1) +
                               SJ(u8" ] に [ ○ ] を一括して設定しますか？"));
  for (int h = 1; h <= 5; ++h) EXPECT_EQ(Stored(h), SJ(u8"○")) << h;
  EXPECT_EQ(Stored(6), "  ");
  // A selection dragged upwards from row 4 to row 2, "▲".
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(pmSetUMarksUpperSClick(m_, 2 + 100 + 3000, 1, 4, 2));
  EXPECT_EQ(Stored(1), SJ(u8"○"));
  for (int h = 2; h <= 4; ++h) EXPECT_EQ(Stored(h), SJ(u8"▲")) << h;
  EXPECT_EQ(Stored(5), SJ(u8"○"));
  // The delete items write two blanks.
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(pmSetUMarksUpperSClick(m_, 4100, 1, 3, 5));
  EXPECT_EQ(said().back(), SJ(u8"選択範囲の馬の [ 馬印1 :") + MarkSymbolText(1) +
                               SJ(u8" ] を一括して削除しますか？"));
  for (int h = 3; h <= 5; ++h) EXPECT_EQ(Runner(h).OUUmaMark[0], "  ") << h;
  EXPECT_EQ(Stored(2), SJ(u8"▲"));
  // Delete on a mark cell of a normal card blanks it in the store.
  EXPECT_TRUE(DeleteDerkMarkOfCell(m_, 3, 2));
  EXPECT_EQ(Stored(2), "  ");
  EXPECT_FALSE(DeleteDerkMarkOfCell(m_, 4, 1));  // no mark item
}

TEST_F(DerkMarksTest, AStoreFailingAtTheThirdRunnerStopsThereAndTellsOnce) {
  MakeCard(5, kCardEntryList);
  Runner(3).OUIndex.UXCode = "00000000";  // no registered horse: the store refuses it
  Shared().Mark.UmaMarks = SJ(u8"◎○▲");
  env_.messenger().Script(Answer::kYes);
  EXPECT_FALSE(pmSetUMarksUpperSClick(m_, 100, 1, 0, 0));  // "◎" for all
  EXPECT_EQ(said().back(), SJ(u8"馬印を設定できませんでした [05243111/Type:1/No:0(3)]"));
  EXPECT_EQ(GetVdumUmaMark(card_.raceKey, Runner(1).OUIndex.UXCode.view(), 1), SJ(u8"◎"));
  EXPECT_EQ(Runner(2).OUUmaMark[0], SJ(u8"◎"));
  for (int h = 3; h <= 5; ++h) EXPECT_EQ(Runner(h).OUUmaMark[0], "  ") << h;
  EXPECT_EQ(Vlm().ChangedMarkKey, card_.raceKey);
  EXPECT_EQ(Vlm().ChangedMarkKind, 1);
  // Marks by position end at the same runner with the same message.
  env_.messenger().Script(Answer::kYes);
  EXPECT_FALSE(mmSetUMarkOrderClick(m_, 2));
  EXPECT_EQ(said().back(), SJ(u8"馬印を設定できませんでした [05243111/Type:2/No:3(3)]"));
  EXPECT_EQ(Runner(2).OUUmaMark[1], "02");
  EXPECT_EQ(Runner(4).OUUmaMark[1], "  ");
}

}  // namespace
}  // namespace zelq::test
