// The simulation window's state, headless: its questions, the quick scans,
// the hidden items and their settings, the cell editor's ticket text, the
// last column's width, the results a row opens and the horse-mark sets.
#include "screens/simulation/simx_screen.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "screens/simulation/simx_settings.h"
#include "simx_fixture.h"

namespace zelq {
namespace {

// The window's state is driven directly, without a window: the tests put rows or settings in place
// and read back the texts, columns and keys the screen would show. Rows are pushed into the
// screen's own run, so the questions, the summary and the cell texts all work on the same list.
// Items and columns are separate numbers here. An item keeps its number, while its column depends
// on which items before it are hidden, so a test asks for the column after changing what is
// hidden.
class SimxScreenTest : public test::SimxTest {
 protected:
  SimxScreen screen_{lookups_, sources_};

  // The reference points into the Rows vector, and a further AddRow may move the elements. Use it
  // before adding another row.
  TSimxData& AddRow(const char* place = "05") {
    TSimxData r;
    r.Place = place;
    r.Year = "24";
    r.KaiCode = '2';
    r.NichiCode = '6';
    r.Month = "05";
    r.Day = "12";
    r.RaceNo = "11";
    screen_.run().Rows.push_back(r);
    return screen_.run().Rows.back();
  }
};

TEST_F(SimxScreenTest, AsksBeforeClearingOrClosingOnlyWithRows) {
  EXPECT_EQ(SimxScreen::EmptyText(), SJ(u8"条件を設定してデータを検索して下さい"));
  EXPECT_EQ(screen_.RowCount(), 0);
  EXPECT_EQ(screen_.ClearQuestion(), "");
  struct Case {
    bool rows, closingAll;
    bool asks;
  };
  // The four cases cover both inputs: the question appears only with rows present and when the
  // window is closed on its own.
  for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, true},
                       Case{true, true, false}}) {
    screen_.run().Rows.clear();
    if (c.rows) AddRow();
    EXPECT_EQ(screen_.CloseQuestion(c.closingAll),
              c.asks ? SJ(u8" 馬券シミュレーションを終了しますか？  ") : std::string())
        << c.rows << c.closingAll;
  }
  EXPECT_EQ(screen_.ClearQuestion(), SJ(u8"　全てのデータをクリアしますか？  "));
  screen_.ClearRows();
  EXPECT_EQ(screen_.RowCount(), 0);
  // Clearing also rebuilds the summary, whose first line goes back to the text for no data.
  EXPECT_EQ(screen_.summary().res[0], SJ(u8"(データ無し)"));
}

TEST_F(SimxScreenTest, AQuickScanBuysEveryCombinationWithTheOtherConditionsAtTheirDefaults) {
  screen_.run().Bet.FoType = kSimxQuinella;
  screen_.run().Bet.FoStyle = 3;
  screen_.run().Race.KyoriLow = 1200;
  screen_.PrepareQuickScan(kSimxTrio);
  TSrSimxRace race;
  TSrSimxBet bet;
  // The expected conditions come from the same init functions as the defaults, with just the bet
  // kind and style changed. The distance and style set above must not survive.
  InitRaceCond(race);
  InitBetCond(bet);
  bet.FoType = kSimxTrio;
  bet.FoStyle = kSimxAllTrio;
  EXPECT_EQ(screen_.run().Race, race);
  EXPECT_EQ(screen_.run().Bet, bet);
  screen_.PrepareQuickScan(kSimxTrifecta);
  EXPECT_EQ(screen_.run().Bet.FoStyle, kSimxAllTrifecta);
  screen_.PrepareQuickScan(kSimxExacta);
  EXPECT_EQ(screen_.run().Bet.FoStyle, kSimxAllExacta);
}

TEST_F(SimxScreenTest, NoHandedOverLineSaysSo) {
  std::string message;
  EXPECT_FALSE(screen_.SimulateRaces({}, host_, &message));
  EXPECT_EQ(message, SJ(u8"有効なデータがありません."));
  EXPECT_EQ(screen_.RowCount(), 0);
}

TEST_F(SimxScreenTest, TheStoredHideFlagChoosesTheColumnsAndIsWrittenBack) {
  // A character's position is its item number, so the last one hides item 9. The string ends
  // there, and items 18 to 27 are hidden even so.
  SimxSettings().HideFlag = "0000000001";
  screen_.LoadSettings();
  EXPECT_EQ(screen_.ColumnOfItem(9), -1);
  for (int item = 18; item <= 27; ++item) EXPECT_EQ(screen_.ColumnOfItem(item), -1) << item;
  // 28 items less the eleven hidden ones.
  EXPECT_EQ(screen_.ColumnCount(), 17);
  // "日付" and "開催" stay; hiding "レース名" gives its column to "頭数".
  EXPECT_FALSE(screen_.SetHidden(0, true));
  EXPECT_FALSE(screen_.SetHidden(1, true));
  const int column = screen_.ColumnOfItem(3);
  EXPECT_TRUE(screen_.SetHidden(3, true));
  EXPECT_EQ(screen_.ItemAt(column), 4);
  EXPECT_EQ(screen_.HeaderText(column), SJ(u8"頭"));
  screen_.stripes = true;
  screen_.SaveSettings();
  // Saving writes all 28 characters, with 1 at item 3, item 9 and items 18 to 27, although the
  // loaded string had ten.
  EXPECT_EQ(SimxSettings().HideFlag, "0001000001000000001111111111");
  EXPECT_EQ(SimxSettings().Stripes, 1);
}

TEST_F(SimxScreenTest, TheCellEditorCutsALongTicketTextAfter800Bytes) {
  TSimxData& r = AddRow();
  // 120 trifecta tickets: "12→13→14 " is 11 bytes each.
  for (int i = 0; i < 120; ++i) r.Tickets.push_back(TSimxTicket{7, 12, 13, 14, 0});
  r.TicketCount = 120;
  const int column = screen_.ColumnOfItem(17);
  const std::string text = screen_.CellEditText(0, column);
  // 120 tickets take 1320 bytes. The cut at 800 falls after 72 whole tickets and 8 bytes of the
  // next, between two characters, and the ellipsis adds two bytes.
  ASSERT_EQ(text.size(), 802u);
  EXPECT_EQ(text.substr(0, 11), SJ(u8"12→13→14 "));
  EXPECT_EQ(text.substr(800), SJ(u8"…"));
  EXPECT_EQ(screen_.CellEditText(0, screen_.ColumnOfItem(3)), "");
  // A short list stands as it is; the grid cuts it to its column.
  r.Tickets.resize(2);
  r.TicketCount = 2;
  EXPECT_EQ(screen_.CellEditText(0, column), SJ(u8"12→13→14 12→13→14 "));
  EXPECT_EQ(screen_.Cell(0, column, 11).text, SJ(u8"12→13→14 ") + SJ(u8"…"));
}

TEST_F(SimxScreenTest, TheLastColumnKeepsItsLeastWidth) {
  struct Case {
    int client, others;
    int width;
  };
  // Font size 12, cell size 3, scroll bar 16.
  for (const Case c : {Case{1000, 500, 469}, Case{600, 500, 367}, Case{200, 500, 367}})
    EXPECT_EQ(SimxScreen::LastColumnWidth(c.client, c.others, 16, 12, 3), c.width) << c.client;
}

TEST_F(SimxScreenTest, OnlyACentralRaceOpensItsResults) {
  AddRow("05");
  AddRow("A5");
  // The key is racecourse 05, year 24, meeting 2, day 6 and race 11, followed by 00. A row number
  // past the end gives an empty key, as racecourse A5 does.
  EXPECT_EQ(screen_.ResultsKey(0),
            "052426"
            "1100");
  EXPECT_EQ(screen_.ResultsKey(1), "");
  EXPECT_EQ(screen_.ResultsKey(2), "");
}

TEST_F(SimxScreenTest, TheHorseMarkSetsComeFromTheirCharacters) {
  // Four sets stand together at positions 3 to 6 counted from 0, and the fifth stands apart at
  // position 9. A string too short to reach them gives 0.
  EXPECT_EQ(SimxMarkSetsOf("1002345006000"), (std::array<int, 5>{2, 3, 4, 5, 6}));
  EXPECT_EQ(SimxMarkSetsOf(kSimxFlagDefault), (std::array<int, 5>{1, 1, 1, 1, 1}));
  EXPECT_EQ(SimxMarkSetsOf("100"), (std::array<int, 5>{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zelq
