// Tickets brought into the bet memo without the window: import lines of the
// race appended at the cursor, and the candidates of WARS race lines and of
// the odds window's marks.
#include "screens/betmemo/bet_memo_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bet_memo_fixture.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"

namespace zelq {
namespace {

class BetMemoImportTest : public test::BetMemoTest {
 protected:
  // An import line: race part (12), area, bet type digit, horses, yen,
  // mark and odds x 10 at their positions.
  static std::string Line(const std::string& race, char area, int type, int h1, int h2 = 0,
                          int h3 = 0, int yen = 100, const std::string& mark = "  ",
                          int odds10 = 0) {
    return race + area + static_cast<char>('0' + type) +
           StrFormat("%2.2d%2.2d%2.2d%10.10d", h1, h2, h3, yen) + mark + StrFormat("%7.7d", odds10);
  }
  std::string Own() const { return m.OpenRaceKey + m.OpenMonth + m.OpenDay; }
  std::vector<std::string> Candidates() const {
    std::vector<std::string> out;
    for (const ImportCandidate& c : imp.ImportList)
      out.push_back(StrFormat("%d:%d-%d-%d", c.BetType, c.Horse1, c.Horse2, c.Horse3));
    return out;
  }
  PmemImport imp;
};

TEST_F(BetMemoImportTest, ALooseRacePartOfPlaceAndRaceIsTakenOnAnyDate) {
  Start(16, "05243204");
  std::vector<std::string> lines = {"050000040000", "050000050000", "052400040000",
                                    "062400040000", "050000040601", "050000040701"};
  for (std::string& l : lines) l += "A3050700";
  PmemImport::NormalizeImportKeys(m, lines);
  EXPECT_EQ(lines[0].substr(0, 12), Own());
  EXPECT_EQ(lines[1].substr(0, 12), "050000050000");  // another race
  EXPECT_EQ(lines[2].substr(0, 12), Own());           // its year
  EXPECT_EQ(lines[3].substr(0, 12), "062400040000");  // another place
  EXPECT_EQ(lines[4].substr(0, 12), Own());           // its date
  EXPECT_EQ(lines[5].substr(0, 12), "050000040701");  // another month
  EXPECT_EQ(lines[0].substr(12), "A3050700");
}

TEST_F(BetMemoImportTest, LinesOfTheRaceAreTakenAndBadOnesSkipped) {
  Start(16);
  const std::vector<std::string> lines = {
      Line(Own(), 'C', 3, 7, 2, 0, 1200, SJ(u8"◎"), 154),  // quinella, smaller horse first
      Line(Own(), ' ', 8, 1, 2),                           // bet type digit 8
      Line(Own(), ' ', 0, 17),                             // horse 17 of 16
      Line(Own(), ' ', 5, 3, 17),                          // a second horse outside
      Line(Own(), ' ', 2, 3, 9),                           // bracket 9
      Line("052432120601", ' ', 0, 4),                     // another race
      Line(Own(), ' ', 6, 9, 1, 5),                        // trio, sorted
      Line(Own(), ' ', 7, 9, 1, 5),                        // trifecta in its order
      Line(Own(), ' ', 0, 4, 0, 0, 10000000),              // 100,000 units: one too many
      Own() + " 0040000" "9999999900" "  " "0000000",      // ten digits of yen
  };
  EXPECT_EQ(PmemImport::AppendImportLines(m, 0, lines), 3);
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"3:2-7-0", "6:1-5-9", "7:9-1-5"}));
  const TFoData& q = *m.Tickets[0];
  EXPECT_EQ(q.Amount, 12);
  EXPECT_EQ(q.Odds10, 154);
  EXPECT_EQ(q.Mark, SJ(u8"◎"));
  EXPECT_EQ(q.Area, 2);
  // The area-less lines keep the area the new row took from the row above.
  EXPECT_EQ(m.Tickets[1]->Area, 2);
  EXPECT_EQ(m.Tickets[2]->Area, 2);
}

TEST_F(BetMemoImportTest, TicketsFillEmptyRowsAtTheCursorThenPushTheRowsDown) {
  Start(16);
  Add(kFoWin, 1);
  Add(kFoWin, 2);
  const std::vector<std::string> two = {Line(Own(), 'A', 0, 5), Line(Own(), 'A', 0, 6)};
  PmemImport::AppendImportLines(m, 1, two);
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:1-0-0", "0:5-0-0", "0:6-0-0", "0:2-0-0"}));
  Start(16);
  AddFo(m.Tickets);
  AddFo(m.Tickets);
  Add(kFoWin, 2);
  PmemImport::AppendImportLines(m, 0, {Line(Own(), 'A', 0, 5)});
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:5-0-0", "0:0-0-0", "0:2-0-0"}));
}

TEST_F(BetMemoImportTest, WarsRaceLinesGiveCandidatesWithinTheField) {
  Start(16);
  // Only the win horse: one win candidate, no composite odds.
  ASSERT_TRUE(imp.ParseWarsRaceLine(m, "11R  03 "));
  EXPECT_EQ(Candidates(), std::vector<std::string>{"0:3-0-0"});
  EXPECT_EQ(imp.ImportCompositeOdds, 0);
  // Quinellas and bracket quinellas; the pair 05-19 and bracket 9 are skipped.
  ASSERT_TRUE(imp.ParseWarsRaceLine(m, "11R  03 07-02 05-19    36    19 10-12 "));
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"0:3-0-0", "3:2-7-0", "2:3-6-0", "3:10-12-0"}));
  // A group of neither kind ends them.
  ASSERT_TRUE(imp.ParseWarsRaceLine(m, "11R  03 07-02 xxxxxx 10-12 "));
  EXPECT_EQ(Candidates().size(), 2u);
  // More than 100 groups: at most 101 candidates.
  std::string line = "11R  03 ";
  for (int i = 0; i < 120; ++i) line += "01-02 ";
  ASSERT_TRUE(imp.ParseWarsRaceLine(m, line));
  EXPECT_EQ(imp.ImportList.size(), 101u);
  EXPECT_FALSE(imp.ParseWarsRaceLine(m, "no race here"));
}

TEST_F(BetMemoImportTest, WarsTextFindsTheRaceUnderItsMeetingHeading) {
  Start(16, "05243211");
  const std::string hyphens(42, '-');
  const std::vector<std::string> lines = {
      hyphens, SJ(u8"東京 2024年 3回 2日目"), hyphens, " 1R  04 01-02 ", "11R  05 03-04 ", hyphens};
  ASSERT_TRUE(imp.ImportWarsText(m, lines));
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"0:5-0-0", "3:3-4-0"}));
  // Another meeting's heading: nothing.
  std::vector<std::string> other = lines;
  other[1] = SJ(u8"中山 2024年 3回 2日目");
  EXPECT_FALSE(imp.ImportWarsText(m, other));
  // The ZOSA screen's line needs no heading.
  ASSERT_TRUE(imp.ImportWarsLines(m, {" 1R  04 ", "11R  06 "}));
  EXPECT_EQ(Candidates(), std::vector<std::string>{"0:6-0-0"});
  EXPECT_FALSE(imp.ImportWarsLines(m, {"", "11R  06 "}));
}

TEST_F(BetMemoImportTest, OddsMarksGiveCandidatesAndTheirCompositeOdds) {
  Start(16);
  const std::vector<std::string> lines = {m.OpenRaceKey,
                                          "0236      50",   // bracket quinella 3-6, 5.0
                                          "0305      200",  // quinella 5-?: no second horse
                                          "03050750",  // quinella 5-7 at 5.0 ("%8d" odds cut short)
                                          "0617      40",      // horse 17 of 16
                                          "0239      40",      // bracket 9
                                          "07030102     100",  // trifecta 3-1-2
                                          "08010203"};         // bet type 8
  ASSERT_TRUE(imp.ImportOddsMarks(m, lines));
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"2:3-6-0", "3:5-7-0", "7:3-1-2"}));
  EXPECT_EQ(imp.ImportList[0].Odds10, 50);
  EXPECT_EQ(imp.ImportList[2].Odds10, 100);
  // 1 / 5 + 1 / 5 + 1 / 10: composite 2.0.
  EXPECT_DOUBLE_EQ(imp.ImportCompositeOdds, 200.0);
  EXPECT_FALSE(imp.ImportOddsMarks(m, {"05243212", "0236      50"}));  // another race
  EXPECT_FALSE(imp.ImportOddsMarks(m, {m.OpenRaceKey}));

  // OK takes the taken candidates at the cursor: horses, bet type and area.
  ASSERT_TRUE(imp.ImportOddsMarks(m, lines));
  imp.ImportList[1].Taken = 0;
  for (ImportCandidate& c : imp.ImportList) c.Area = 2;
  Add(kFoWin, 9);
  EXPECT_EQ(imp.TakeImportList(m, 0), 2);
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"2:3-6-0", "7:3-1-2", "0:9-0-0"}));
  EXPECT_EQ(m.Tickets[0]->Area, 2);
  EXPECT_EQ(m.Tickets[0]->Amount, 0);
}

TEST_F(BetMemoImportTest, TheChoiceTogglesSwitchesToWideAndSetsOneArea) {
  Start(16);
  ASSERT_TRUE(imp.ParseWarsRaceLine(m, "11R  03 07-02 01-05 "));
  imp.ImportList[1].Odds10 = 500;   // 50.0
  imp.ImportList[2].Odds10 = 1000;  // 100.0
  imp.ImportList[0].Odds10 = 499;
  // The title row, then number, ticket and odds; blue from 50.0, red from 100.0.
  EXPECT_EQ(ImportChoiceCellAt(imp, 1, 0).text, SJ(u8"買い目"));
  EXPECT_EQ(ImportChoiceCellAt(imp, 1, 0).background, vga::kBlue);
  EXPECT_EQ(ImportChoiceCellAt(imp, 0, 2).text, "  2");
  EXPECT_EQ(ImportChoiceCellAt(imp, 0, 2).background, vga::kAqua);
  EXPECT_EQ(ImportChoiceCellAt(imp, 2, 1).font, vga::kBlack);
  EXPECT_EQ(ImportChoiceCellAt(imp, 2, 2).text, "     50.0");
  EXPECT_EQ(ImportChoiceCellAt(imp, 2, 2).font, vga::kBlue);
  EXPECT_EQ(ImportChoiceCellAt(imp, 2, 3).font, vga::kRed);
  // Candidate 3 toggled off: silver with a white number.
  imp.ToggleCandidate(3);
  EXPECT_EQ(imp.ImportList[2].Taken, 0);
  EXPECT_EQ(ImportChoiceCellAt(imp, 0, 3).background, vga::kSilver);
  EXPECT_EQ(ImportChoiceCellAt(imp, 0, 3).font, vga::kWhite);
  imp.ToggleCandidate(3);
  EXPECT_EQ(imp.ImportList[2].Taken, 1);
  imp.ToggleCandidate(9);  // no such candidate
  // Quinellas become wide tickets without odds; the win candidate stays.
  imp.QuinellaToWide();
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"0:3-0-0", "4:2-7-0", "4:1-5-0"}));
  EXPECT_EQ(ImportChoiceCellAt(imp, 2, 2).text, "");
  EXPECT_EQ(imp.ImportList[0].Odds10, 499);
  // Area C goes to every candidate, taken or not; one past the count gives A.
  imp.ToggleCandidate(2);
  imp.SetArea(2, 8);
  for (const ImportCandidate& c : imp.ImportList) EXPECT_EQ(c.Area, 2);
  imp.SetArea(8, 8);
  for (const ImportCandidate& c : imp.ImportList) EXPECT_EQ(c.Area, 0);
  // An empty list shows the title row only and takes nothing.
  imp.ClearImportList();
  EXPECT_EQ(ImportChoiceCellAt(imp, 1, 1).text, "");
  EXPECT_EQ(imp.TakeImportList(m, 0), 0);
  EXPECT_TRUE(m.Tickets.empty());
}

TEST_F(BetMemoImportTest, FileAndClipboardRouteSaysWhatWentWrong) {
  Start(16);
  std::vector<std::string> lines;
  const std::string missing = Vlm().PmemDir + "NONE.TXT";
  EXPECT_FALSE(PmemImport::LoadImportFile(missing, &lines));
  EXPECT_EQ(Messages().back(),
            SJ(u8"指定されたファイル\r\n\n") + missing + "\r\n\n" + SJ(u8"が見つかりません."));
  EXPECT_EQ(PmemImport::ImportBetLines(m, PmemImport::kBetText, {}, 0), 0);
  EXPECT_EQ(Messages().back(), SJ(u8"有効な買い目データが見つかりませんでした"));
}

}  // namespace
}  // namespace zelq
