// The virtual WIN5 screen's runner, selection and all-races grids without a
// window: the texts and colours of their cells, the winner's name and the
// split winner cell of the race grid, and the all-races list sorted by the
// names of the day's runner list.
#include "screens/win5/virtual/dvw5_grid_cells.h"

#include <gtest/gtest.h>

#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "support/test_vlm.h"
#include "../list/win5_fixture.h"

namespace zelq {
namespace dvw5_grid_cells_test {
namespace {

class PlainView final : public Dvw5View {
 public:
  void CloseScreen() override {}
};

constexpr uint32_t kPaleGreen = 0x80FF80;

// Five legs of 8 runners, Tokyo races 8 to 12 on 2024-06-02; horse h is the
// h-th favourite at odds h + 0.5 and is named "ホース h" with a blank in it
// (leg 1 horse 3 "アオ" so that the name sort has work to do).
class Dvw5GridCellsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    RaceDay& day = menu_.Day;
    day.DayDate = "20240602";
    for (int leg = 0; leg < 5; ++leg) {
      const int raceNo = 8 + leg;
      RaceTable row;
      row.RaceKey = RaceIdToRaceKey(StrFormat("20240602050301%02d", raceNo));
      row.RaceNo = static_cast<uint8_t>(raceNo);
      row.DataKind = '2';
      row.EntryCount = 8;
      row.PlaceCode = 5;
      row.Month = "06";
      row.Day = "02";
      row.FirstRunner = static_cast<uint16_t>(day.RunnerLines.size());
      for (int h = 1; h <= 8; ++h) {
        const std::string name =
            leg == 0 && h == 3 ? SJ(u8"アオ　") : SJ(u8"ホース　") + std::to_string(h);
        day.RunnerLines.push_back(RunnerLine(raceNo, h, name));
      }
      day.RaceRows.push_back(row);
      const size_t i = static_cast<size_t>(leg);
      s_->LegRaceIndex[i] = leg + 1;
      s_->Win5.RunnerCounts[i] = 8;
      s_->TanRate[i] = 800;
      s_->Win5.RaceKeys[i] = row.RaceKey;
      for (int h = 1; h <= 8; ++h) {
        s_->TanOdds[i][static_cast<size_t>(h)] = 10 * h + 5;
        s_->TanNinki[i][static_cast<size_t>(h)] = static_cast<uint8_t>(h);
      }
    }
    day.RaceCount = 5;
    s_->DayDate = day.DayDate;
    s_->CurrentLeg = 0;
  }
  // A card runner line: the runner's race, number, name, sex 1 (牡) and a
  // pedigree number of a 2020 foal.
  static std::string RunnerLine(int raceNo, int horse, const std::string& name) {
    std::string se(static_cast<size_t>(jv::SeKind::kLength), ' ');
    jv::PutField(se, jv::Se::RecordSpec, "SE");
    jv::PutField(se, jv::Se::DataKubun, "2");
    jv::PutField(se, jv::Se::Year, "2024");
    jv::PutField(se, jv::Se::MonthDay, "0602");
    jv::PutField(se, jv::Se::JyoCD, "05");
    jv::PutField(se, jv::Se::Kaiji, "03");
    jv::PutField(se, jv::Se::Nichiji, "01");
    jv::PutField(se, jv::Se::RaceNum, StrFormat("%02d", raceNo));
    jv::PutField(se, jv::Se::Umaban, StrFormat("%02d", horse));
    jv::PutField(se, jv::Se::KettoNum, StrFormat("20201045%02d", horse));
    jv::PutField(se, jv::Se::Bamei, name);
    jv::PutField(se, jv::Se::SexCD, "1");
    return CardRunnerLine(se);
  }
  void Pick(int leg, int horse) {
    s_->SelMarks[static_cast<size_t>(leg)][static_cast<size_t>(horse)] = 1;
  }
  void Scratch(int leg, int horse) {
    s_->Win5.Scratched[static_cast<size_t>(leg)][static_cast<size_t>(horse - 1)] = 1;
  }
  // The horse numbers of the all-races list's first n entries of leg 1.
  std::vector<int> ListHorses(size_t n) const {
    std::vector<int> h;
    for (size_t p = 0; p < n && p < s_->MarkGList.size(); ++p) h.push_back(s_->MarkGList[p] % 100);
    return h;
  }

  HeadlessDdenView menuView_;
  TDden menu_{menuView_};
  PlainView view_;
  std::unique_ptr<Dvw5Screen> s_ = std::make_unique<Dvw5Screen>(menu_, view_, Dvw5Sources{});
};

TEST_F(Dvw5GridCellsTest, NamesComeFromTheDaysRunnerList) {
  EXPECT_EQ(Dvw5HorseName(*s_, 1, 4), SJ(u8"ホース4"));
  EXPECT_EQ(Dvw5HorseName(*s_, 0, 3), SJ(u8"アオ"));
  // A missing runner line: the number in the line, not its position, counts.
  menu_.Day.RunnerLines.erase(menu_.Day.RunnerLines.begin() + 8 + 1);
  for (size_t r = 2; r < 5; ++r) menu_.Day.RaceRows[r].FirstRunner -= 1;
  EXPECT_EQ(Dvw5HorseName(*s_, 1, 2), "");
  EXPECT_EQ(Dvw5HorseName(*s_, 1, 3), SJ(u8"ホース3"));
  EXPECT_EQ(Dvw5HorseName(*s_, 2, 1), SJ(u8"ホース1"));
}

TEST_F(Dvw5GridCellsTest, TheRunnerGridsCells) {
  Pick(0, 2);
  Pick(0, 4);
  Scratch(0, 4);
  s_->FukuOdds[0][1] = 10;
  s_->FukuOdds[0][2] = 18;
  s_->Chakujun[0][1] = 1;
  s_->Chakujun[0][2] = 2;
  struct Case {
    int item, horse;
    std::string text;
    uint32_t colour;
    int64_t back;
  };
  const Case cases[] = {
      {1, 1, SJ(u8"ホース1"), 0, -1},
      {1, 2, SJ(u8"ホース2"), 0, vga::kLime},
      {1, 4, SJ(u8"ホース4"), vga::kSilver, kPaleGreen},  // picked and scratched
      {3, 1, "  1.5", vga::kRed, -1},
      {3, 5, "  5.5", vga::kBlue, -1},
      {3, 4, SJ(u8"取消"), vga::kSilver, -1},
      {4, 1, " 1", 0, 0x80FFFF},
      {4, 5, " 5", 0, -1},
      {5, 1, " 1.0", vga::kRed, -1},
      {5, 2, "  1.8", vga::kMaroon, -1},
      {7, 3, SJ(u8"牡 4"), 0, -1},
      {18, 1, SJ(u8"１"), 0, 0x6060FF},
      {18, 2, SJ(u8"２"), 0, 0xFFFF80},
      {18, 4, SJ(u8"消"), vga::kSilver, -1},
      {19, 1, "", 0, -1},  // the final-leg estimate only while leg 5 is current
  };
  for (const Case& c : cases) {
    const Dvw5Text t = Dvw5BameiCell(*s_, c.item, c.horse);
    EXPECT_EQ(t.text, c.text) << c.item << " " << c.horse;
    EXPECT_EQ(t.colour, c.colour) << c.item << " " << c.horse;
    EXPECT_EQ(t.back, c.back) << c.item << " " << c.horse;
  }
  EXPECT_TRUE(Dvw5BameiCell(*s_, 5, 1).bold);
  EXPECT_EQ(Dvw5BameiCell(*s_, 0, 9).text, "");  // beyond the runners
  EXPECT_EQ(Dvw5BameiHeader(5), SJ(u8" 複下"));
  EXPECT_EQ(Dvw5BameiHeader(19), SJ(u8"想定配当"));
}

TEST_F(Dvw5GridCellsTest, TheRaceGridsWinnerNameAndDeadHeat) {
  s_->Win5.Winners[0] = {3, 0};
  s_->Win5.Winners[1] = {2, 5};
  EXPECT_EQ(Dvw5RaceCell(*s_, 22, 0).text, SJ(u8"アオ"));
  const Dvw5Text both = Dvw5RaceCell(*s_, 22, 1);
  EXPECT_EQ(both.text, SJ(u8"ホース2/ホース5"));
  EXPECT_EQ(both.back, vga::kAqua);
  EXPECT_TRUE(both.smaller);
  // The winner's number split in two halves, each on its own frame colour.
  const Dvw5Text number = Dvw5RaceCell(*s_, 10, 1);
  EXPECT_TRUE(number.split);
  EXPECT_EQ(number.text, " 2");
  EXPECT_EQ(number.text2, " 5");
  EXPECT_NE(number.back, number.back2);
  EXPECT_FALSE(Dvw5RaceCell(*s_, 10, 0).split);
  // Popularity 1 to 3 on the light shades.
  EXPECT_EQ(Dvw5RaceCell(*s_, 11, 0).back, 0x80FF80);
  EXPECT_EQ(Dvw5RaceCell(*s_, 12, 0).text, "  3.5");
}

TEST_F(Dvw5GridCellsTest, TheSelectionGridsRowsAndTotals) {
  const Dvw5MarkRView odds;
  Pick(0, 1);
  Pick(0, 2);
  Pick(1, 6);
  Pick(1, 7);
  Pick(1, 8);
  Pick(2, 1);
  Pick(3, 1);
  // Leg 5 has every horse but the scratched one picked.
  for (int h = 1; h <= 7; ++h) Pick(4, h);
  Scratch(4, 8);
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 1, 1).text, "*1.5");
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 1, 1).back, vga::kLime);
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 1, 3).text, " 3.5");
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 1, 3).back, -1);
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 2, 1).text, "1");  // popularity
  EXPECT_TRUE(Dvw5MarkRCell(*s_, odds, 2, 1).bold);
  // Beyond the runners: silver, the count in row 18.
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 1, 9).back, vga::kSilver);
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 1, 18).text, "   8");
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 2, 18).text, SJ(u8"頭"));
  // Row 19: the picked shares of leg 1, 800 / 15.5 + 800 / 25.5 = 83.0 %.
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 1, 19).text, "83.0");
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 9, 19).text, " 100");
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 0, 19).text, SJ(u8"計"));
  // Row 20: what one more horse of the leg adds, 3 x 1 x 1 x 7 for leg 1.
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 1, 20).text, "  21");
  EXPECT_EQ(Dvw5MarkRCell(*s_, odds, 1, 20).colour, vga::kMaroon);
  Scratch(0, 2);
  const Dvw5Text scratched = Dvw5MarkRCell(*s_, odds, 1, 2);
  EXPECT_EQ(scratched.text, SJ(u8"取消"));
  EXPECT_EQ(scratched.back, kPaleGreen);
  // The share view and the finishing order.
  Dvw5MarkRView share;
  share.share = true;
  share.order = Dvw5MarkRView::kChaku;
  EXPECT_EQ(Dvw5MarkRCell(*s_, share, 3, 1).text, "51.6");  // 80 / 1.55
  EXPECT_EQ(Dvw5MarkRCell(*s_, share, 3, 1).colour, vga::kRed);
  s_->Chakujun[4][1] = 1;
  s_->Win5.Winners[4] = {1, 0};
  EXPECT_EQ(Dvw5MarkRCell(*s_, share, 10, 1).text, "1");
  EXPECT_EQ(Dvw5MarkRCell(*s_, share, 10, 1).back, 0x6060FF);
  EXPECT_EQ(Dvw5MarkRCell(*s_, share, 10, 8).text, SJ(u8"消"));
  // The headers: the racecourse over the value column, the race number over
  // the order column, the current leg on its colour.
  EXPECT_EQ(Dvw5MarkRHeader(*s_, 3).text, SJ(u8"東京"));
  EXPECT_EQ(Dvw5MarkRHeader(*s_, 4).text, "9");
  EXPECT_EQ(Dvw5MarkRHeader(*s_, 1).back, kDvw5CurrentLegBack);
  EXPECT_EQ(Dvw5MarkRHeader(*s_, 3).back, vga::kNavy);
  // Black lines between the legs.
  EXPECT_TRUE(Dvw5MarkRCell(*s_, odds, 3, 19).lineLeft);
  EXPECT_FALSE(Dvw5MarkRCell(*s_, odds, 4, 19).lineLeft);
}

TEST_F(Dvw5GridCellsTest, TheHeadersOfTheRaceAndCombinationGrids) {
  EXPECT_EQ(Dvw5RaceHeaderCell(13).back, vga::kBlue);
  EXPECT_EQ(Dvw5RaceHeaderCell(19).back, vga::kBlue);
  EXPECT_EQ(Dvw5RaceHeaderCell(12).back, vga::kNavy);
  EXPECT_EQ(Dvw5RaceHeaderCell(12).text, SJ(u8" 単勝"));
  Pick(0, 1);
  ASSERT_TRUE(s_->ComputeWin5Combinations());
  // Sorted by the combination (item 1) after the generation.
  EXPECT_EQ(Dvw5OddsHeader(*s_, 1).back, vga::kAqua);
  s_->SortOddsList(5);
  EXPECT_EQ(Dvw5OddsHeader(*s_, 1).back, vga::kNavy);
  EXPECT_EQ(Dvw5OddsHeader(*s_, 5).back, vga::kAqua);
  // Centred counts, the lines at the left of the item groups.
  EXPECT_TRUE(Dvw5OddsGridCell(*s_, 16, 0).centred);
  EXPECT_TRUE(Dvw5OddsGridCell(*s_, 16, 0).lineLeft);
  EXPECT_FALSE(Dvw5OddsGridCell(*s_, 17, 0).lineLeft);
}

TEST_F(Dvw5GridCellsTest, TheAllRacesListSortsByNameAndShowsItsRows) {
  s_->BuildMarkGRows();
  ASSERT_EQ(s_->MarkGList.size(), 40u);
  s_->SortMarkG(4);
  // "アオ" sorts before "ホース…" (the names without their blanks).
  EXPECT_EQ(s_->MarkGList.front(), 3);
  s_->SortMarkG(4);
  EXPECT_EQ(s_->MarkGList.back(), 3);
  // A runner missing from the day's list leaves the order as it was.
  menu_.Day.RunnerLines.pop_back();
  s_->SortMarkG(5);
  const std::vector<int> before = s_->MarkGList;
  s_->SortMarkG(4);
  EXPECT_EQ(s_->MarkGList, before);

  s_->BuildMarkGRows();
  s_->MarkGSortItem = 1;
  Pick(0, 2);
  Scratch(0, 5);
  EXPECT_EQ(Dvw5MarkGCell(*s_, 4, 0).text, SJ(u8"ホース1"));
  EXPECT_EQ(Dvw5MarkGCell(*s_, 0, 1).back, vga::kLime);
  EXPECT_EQ(Dvw5MarkGCell(*s_, 0, 0).back, vga::kSilver);
  EXPECT_EQ(Dvw5MarkGCell(*s_, 1, 0).text, SJ(u8"①"));
  EXPECT_EQ(Dvw5MarkGCell(*s_, 1, 0).back, kDvw5CurrentLegBack);
  EXPECT_EQ(Dvw5MarkGCell(*s_, 2, 9).text, SJ(u8"東") + " 9");
  EXPECT_EQ(Dvw5MarkGCell(*s_, 5, 4).text, SJ(u8"消"));
  EXPECT_EQ(Dvw5MarkGCell(*s_, 6, 4).text, SJ(u8"取消"));
  EXPECT_EQ(Dvw5MarkGCell(*s_, 6, 9).text, "  2.5");
  EXPECT_EQ(Dvw5MarkGCell(*s_, 6, 9).colour, vga::kRed);
  EXPECT_EQ(Dvw5MarkGCell(*s_, 18, 0).text, "51.6%");
  EXPECT_EQ(Dvw5MarkGCell(*s_, 18, 4).colour, vga::kSilver);  // scratched
  EXPECT_EQ(Dvw5MarkGHeader(*s_, 1).back, vga::kAqua);
  EXPECT_TRUE(Dvw5MarkGCell(*s_, 19, 0).lineRight);
  EXPECT_TRUE(Dvw5MarkGCell(*s_, 9, 0).lineLeft);
  EXPECT_EQ(Dvw5MarkGHeader(*s_, 2).back, vga::kNavy);
  // In leg order a line goes under the last horse of each leg.
  EXPECT_FALSE(Dvw5MarkGLegBreak(*s_, 6));
  EXPECT_TRUE(Dvw5MarkGLegBreak(*s_, 7));
  EXPECT_FALSE(Dvw5MarkGLegBreak(*s_, 39));
  s_->MarkGSortItem = 5;
  EXPECT_FALSE(Dvw5MarkGLegBreak(*s_, 7));
}

// The legs' races stored with the data service's time-mining ranks: the
// runner grid shows them on their highlights, nothing for a horse without.
TEST_F(Dvw5GridCellsTest, TheLegsMiningRanks) {
  test::Win5Spec spec;
  spec.date = "20240602";
  spec.legs = {"05030108", "05030109", "05030110", "05030111", "05030112"};
  spec.total = 1000000;
  std::vector<test::Win5LegRace> races(5);
  for (test::Win5LegRace& r : races) r.runners = 8;
  races[0].miningRanks = {0, 3, 1};
  test::StoreWin5Day(spec, races);
  s_->LoadLegIndexes(0, -1);
  EXPECT_EQ(s_->MiningRank[0][1], 0);
  EXPECT_EQ(s_->MiningRank[0][2], 3);
  EXPECT_EQ(s_->MiningRank[0][3], 1);
  const Dvw5Text rank = Dvw5BameiCell(*s_, 20, 3);
  EXPECT_EQ(rank.text, "1");
  EXPECT_EQ(rank.back, 0x80FFFF);
  EXPECT_TRUE(rank.centred);
  EXPECT_EQ(Dvw5BameiCell(*s_, 21, 3).text, StrFormat("%4d", s_->MiningDiff[0][3]));
  EXPECT_EQ(Dvw5BameiCell(*s_, 20, 1).text, "");
  EXPECT_EQ(Dvw5BameiCell(*s_, 21, 1).text, "");
  // No external index is named: its items stay empty.
  EXPECT_EQ(s_->ExtIndexRank[0][3], 0);
  EXPECT_EQ(Dvw5BameiCell(*s_, 24, 3).text, "");
}

// A grid's source: its shape and plain titles, title cells with their
// colours once set, and the cells the one grid model shows.
TEST(Dvw5GridSourceTest, ShowsShapeTitlesAndCells) {
  Dvw5GridSource g;
  g.SetShape([] { return 3; }, [] { return 2; }, [](int c) { return c == 0 ? "A" : "B"; });
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.ColumnCount(), 2);
  EXPECT_EQ(g.TitleCell(1)->text, "B");
  EXPECT_FALSE(g.TitleCell(1)->font.has_value());
  EXPECT_FALSE(g.HasCells());
  EXPECT_EQ(g.Cell(0, 0).text, "");

  g.SetCells([](int column, int row) {
    Dvw5Text t{StrFormat("%d/%d", column, row), 0x0000FF, row == 1 ? -1 : 0xFFFF00};
    t.centred = column == 1;
    t.bold = row == 2;
    t.split = true;
    t.text2 = "R";
    return t;
  });
  g.SetTitleCells([](int c) { return Dvw5Text{c == 0 ? "X" : "Y", vga::kWhite, vga::kNavy}; });
  g.SetRows([] { return 4; });
  EXPECT_EQ(g.RowCount(), 4);
  const GridCell cell = g.Cell(2, 1);
  EXPECT_EQ(cell.text, "1/2");
  EXPECT_EQ(cell.font, 0x0000FFu);
  EXPECT_EQ(cell.back, 0xFFFF00u);
  EXPECT_EQ(cell.align, GridAlign::kCenter);
  EXPECT_TRUE(cell.bold);
  EXPECT_FALSE(g.Cell(1, 0).back.has_value());  // the grid's own
  EXPECT_EQ(g.Cell(1, 0).align, GridAlign::kNone);
  EXPECT_EQ(g.Text(2, 1).text2, "R");  // the halves stay for the delegate
  const std::optional<GridCell> title = g.TitleCell(0);
  EXPECT_EQ(title->text, "X");
  EXPECT_EQ(title->font, vga::kWhite);
  EXPECT_EQ(title->back, vga::kNavy);
}

}  // namespace
}  // namespace dvw5_grid_cells_test
}  // namespace zelq
