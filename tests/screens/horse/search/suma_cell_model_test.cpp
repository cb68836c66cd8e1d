// Texts and colours of the horse list's cells.
#include "screens/horse/search/suma_cell_model.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_grid_cells.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

using namespace suma_color;

// A registered horse born 2021 ("21100001"), no prize, no runs; its
// race summary is already read (no races).
TXuma Horse() {
  TXuma h;
  h.UXCode = "21100001";
  h.UXName = SJ(u8"ゼルクスター");
  h.UXMark = ' ';
  h.Status = kSumaAtCentre;
  h.BirthDate = "20210405";
  h.DeleteDate = "00000000";
  // This value reads as no races: items 35 and 85 show zeros and the race dates stay empty. Tests
  // that need race dates set a real count first.
  h.RaceCount = -999;
  // With the empty sibling cache the sibling items 46 to 52 show nothing.
  h.SiblingCache.clear();
  h.SiblingValue = 0;
  return h;
}

// Each test gets a fresh fixture, so changes to the context, such as the chosen set of runs, do
// not reach the next test.
class SumaCellModelTest : public test::VlmTest {
 protected:
  SumaCell Cell(TXuma& h, int item) { return SumaCellOf(h, item, context_); }
  SumaCellContext context_;
};

TEST_F(SumaCellModelTest, PrizeItemsTellUnregisteredUnraceAndZero) {
  // text11 holds for items 11 and 12, text66 for item 66, which has one decimal. Both zeros are
  // padded to seven characters.
  const struct {
    uint8_t status;
    bool ran;
    std::string text11, text66;
  } cases[] = {
      {kSumaNamedFoal, false, SJ(u8"(未登録)"), SJ(u8"(未登録)")},
      {kSumaFoal, false, SJ(u8"(未登録)"), SJ(u8"(未登録)")},
      {kSumaAtCentre, false, SJ(u8" 未出走"), SJ(u8" 未出走")},
      {kSumaAway, true, "      0", "    0.0"},
  };
  for (const auto& c : cases) {
    TXuma h = Horse();
    h.Status = c.status;
    // Two runs, none of them in the first three. They turn the missing prize from "not raced" into
    // a zero.
    if (c.ran) h.Dosu[0] = {0, 0, 0, 2};
    for (int item : {11, 12, 66}) {
      const SumaCell cell = Cell(h, item);
      EXPECT_EQ(cell.text, item == 66 ? c.text66 : c.text11) << item << " status " << int(c.status);
      EXPECT_EQ(cell.color, kGray) << item;
    }
  }
  TXuma h = Horse();
  h.Honsho = 1200;
  // The prize is padded to seven characters, and an amount above zero changes the colour from grey
  // to blue.
  EXPECT_EQ(Cell(h, 12).text, "   1200");
  EXPECT_EQ(Cell(h, 12).color, kBlue);
}

TEST_F(SumaCellModelTest, JumpSetWithoutJumpRunsIsSilverAndHasNoRates) {
  TXuma h = Horse();
  h.Dosu[0] = {1, 0, 0, 1};
  // Set 4 is the jump set. The horse's runs are in set 0, so the chosen set is empty although the
  // horse has raced.
  context_.dosuSet = 4;
  EXPECT_EQ(Cell(h, 13).text, " 0- 0- 0- 0");
  EXPECT_EQ(Cell(h, 13).color, kSilver);
  EXPECT_EQ(Cell(h, 14).color, kSilver);
  // No runs means nothing to divide by, so the rates stay empty instead of showing 0%.
  for (int item : {36, 37, 38}) EXPECT_EQ(Cell(h, item).text, "") << item;
  context_.dosuSet = 0;
  EXPECT_EQ(Cell(h, 13).color, kBlack);
  // One win in two runs: 1 / (1 + 0 + 0 + 1) is 50.0%.
  EXPECT_EQ(Cell(h, 36).text, " 50.0%");
}

TEST_F(SumaCellModelTest, PedigreeNamesKnownOnlyByCodeAreSilver) {
  TXuma h = Horse();
  // A code in brackets stands in place of the name. This form alone makes the cell silver; the
  // background stays that of the row.
  h.FatherName = "(12345678)";
  h.MotherName = SJ(u8"ハハウマ");
  EXPECT_EQ(Cell(h, 5).text, "(12345678)");
  EXPECT_EQ(Cell(h, 5).color, kSilver);
  EXPECT_EQ(Cell(h, 5).background, context_.background);
  EXPECT_TRUE(Cell(h, 5).narrow);
  EXPECT_EQ(Cell(h, 6).color, kBlack);
}

TEST_F(SumaCellModelTest, FirstRaceAgeAndLatestRaceColours) {
  // The age is the year of the race less the birth year: 2024 - 2021 = 3. For the first race, age
  // 2 is black, 3 red, 4 green and 5 blue, and an unregistered foal is grey at the same age. The
  // last two rows differ only in the two digits after the date, 30 and 05, which decide between
  // grey and black for the latest race.
  const struct {
    std::string id;
    uint8_t status;
    int item;
    std::string text;
    Color color;
  } cases[] = {
      {"202406010511020301", kSumaAtCentre, 43, "2024. 6. 1 ( 3" + SJ(u8"歳)"), kRed},
      {"202506010511020301", kSumaAtCentre, 43, "2025. 6. 1 ( 4" + SJ(u8"歳)"), kGreen},
      {"202606010511020301", kSumaAtCentre, 43, "2026. 6. 1 ( 5" + SJ(u8"歳)"), kBlue},
      {"202306010511020301", kSumaAtCentre, 43, "2023. 6. 1 ( 2" + SJ(u8"歳)"), kBlack},
      {"202406010511020301", kSumaFoal, 43, "2024. 6. 1 ( 3" + SJ(u8"歳)"), kGray},
      {"202406013011020301", kSumaAtCentre, 44, "2024. 6. 1 ( 3" + SJ(u8"歳)"), kGray},
      {"202406010511020301", kSumaAtCentre, 44, "2024. 6. 1 ( 3" + SJ(u8"歳)"), kBlack},
  };
  for (const auto& c : cases) {
    TXuma h = Horse();
    h.Status = c.status;
    // A real count is needed, since without races item 43 is empty.
    h.RaceCount = 1;
    // Both IDs are set alike, as item 43 reads the first race and item 44 the latest.
    h.FirstRaceId = h.LatestRaceId = c.id;
    const SumaCell cell = Cell(h, c.item);
    EXPECT_EQ(cell.text, c.text) << c.id;
    EXPECT_EQ(cell.color, c.color) << c.id << " item " << c.item;
  }
}

TEST_F(SumaCellModelTest, HorsesWithoutRacesShowZeroCountsAndNoCourse) {
  TXuma h = Horse();
  EXPECT_EQ(Cell(h, 35).text, "  0/ 0");
  EXPECT_EQ(Cell(h, 88).text, SJ(u8"未出"));
  EXPECT_EQ(Cell(h, 88).color, kSilver);
  EXPECT_EQ(Cell(h, 43).text, "");
  EXPECT_EQ(Cell(h, 85).text, " 0");
  h.RaceCount = 2;
  // The two IDs have different place codes after the date, 30 here and A0 in the next, and items
  // 88 and 89 show a background of their own for each.
  h.LatestRaceId = "202406013011020301";
  h.FirstRaceId = "20240303A005010208";
  EXPECT_EQ(Cell(h, 89).background, kLightGreen);
  EXPECT_EQ(Cell(h, 88).background, kLightCyan);
}

TEST_F(SumaCellModelTest, LongNamesAndOffspringOnlyHorses) {
  TXuma h = Horse();
  h.UXName = SJ(u8"アイウエオカキクケ");  // 18 bytes
  // The name field ends after nine double-byte characters; the rest is kept apart and the cell
  // joins the two. The leading blank in the expected text is the horse's empty mark.
  h.NameRest = SJ(u8"コサ");
  SumaCell cell = Cell(h, 1);
  EXPECT_EQ(cell.text, " " + SJ(u8"アイウエオカキクケコサ"));
  EXPECT_TRUE(cell.narrow);
  EXPECT_EQ(cell.color, kMaroon);

  TXuma foal = Horse();
  foal.Status = kSumaFoal;
  // An unregistered foal has no name of its own, so the cell shows the mark and then the text in
  // NameRest alone.
  foal.UXName = "";
  foal.UXMark = 'x';
  foal.NameRest = SJ(u8"ハハの21");
  cell = Cell(foal, 1);
  EXPECT_EQ(cell.text, "x" + SJ(u8"ハハの21"));
  EXPECT_EQ(cell.color, kBlue);
  EXPECT_EQ(Cell(foal, 78).text, SJ(u8"未登"));
  EXPECT_TRUE(Cell(foal, 34).narrow);
}

TEST_F(SumaCellModelTest, ParentAgesAndSiblingsOfAnEntryAlreadyRead) {
  // Age 1 reads as unknown. 2 and 14 are red, 15 is blue and 20 black, so the red ends between 14
  // and 15.
  const struct {
    uint8_t age;
    std::string text;
    Color color;
  } cases[] = {
      {1, SJ(u8"不明"), kSilver}, {14, "14" + SJ(u8"歳"), kRed}, {15, "15" + SJ(u8"歳"), kBlue},
      {20, "20" + SJ(u8"歳"), kBlack}, {2, " 2" + SJ(u8"歳"), kRed},
  };
  for (const auto& c : cases) {
    TXuma h = Horse();
    // The first three ages belong to items 53 to 55; the other three stay 0.
    h.ParentAges = {c.age, c.age, c.age, 0, 0, 0};
    for (int item : {53, 54, 55}) {
      EXPECT_EQ(Cell(h, item).text, c.text) << item;
      EXPECT_EQ(Cell(h, item).color, c.color) << item;
    }
    EXPECT_EQ(Cell(h, 73).color, kGray);
  }
  TXuma h = Horse();
  for (int item = 46; item <= 52; ++item) EXPECT_EQ(Cell(h, item).text, "") << item;
}

TEST_F(SumaCellModelTest, StatusItemsAndTitleRow) {
  const struct {
    uint8_t status;
    std::string text;
    Color background, color;
  } cases[] = {
      {kSumaAtCentre, SJ(u8"在厩"), kAqua, kBlack},      {kSumaAway, SJ(u8"不在"), kLightGreen, kBlack},
      {kSumaDeleted, SJ(u8"抹消"), kLightRed, kBlack},   {kSumaNamedFoal, SJ(u8"未登"), kLightYellow, kBlack},
      {kSumaOther, SJ(u8"不明"), kWhite, kSilver},
  };
  for (const auto& c : cases) {
    TXuma h = Horse();
    h.Status = c.status;
    EXPECT_EQ(Cell(h, 23).text, c.text);
    EXPECT_EQ(Cell(h, 23).background, c.background);
    EXPECT_EQ(Cell(h, 23).color, c.color);
  }
  // The first argument is the column's item, the second the item sorted by. Equal numbers give the
  // lime title, different ones the ordinary green.
  const SumaCell sorted = SumaTitleCell(0, 0);
  EXPECT_EQ(sorted.text, SJ(u8"Ｍ No."));
  EXPECT_EQ(sorted.color, kBlack);
  EXPECT_EQ(sorted.background, kLime);
  const SumaCell other = SumaTitleCell(1, 0);
  EXPECT_EQ(other.color, kWhite);
  EXPECT_EQ(other.background, kGreen);
}

TEST_F(SumaCellModelTest, StripesOnEvenRows) {
  for (int row = 1; row <= 6; ++row) {
    EXPECT_EQ(SumaRowBackground(true, row, false), GridBgColor(row % 2 == 0)) << row;
    EXPECT_EQ(SumaRowBackground(false, row, false), GridBgColor(false)) << row;
    // A fixed column keeps its own colour on every row, with stripes on as well.
    EXPECT_EQ(SumaRowBackground(true, row, true), kFixedColumn) << row;
  }
  // If the two colours were equal, the loop above could not tell a striped row from a plain one.
  EXPECT_NE(GridBgColor(true), GridBgColor(false));
}

TEST_F(SumaCellModelTest, CommentRequestAnswersOnlyCommentItems) {
  TXuma h = Horse();
  h.UXChokCode = 1234;
  h.WorkData = "work";
  h.NameMeaning = "meaning";
  h.EnglishName = "Zelq Star";
  h.OwnerName = "owner";
  // The blanks around the comment are deliberate: it must come back as "horse".
  ASSERT_TRUE(SetUmaComment("21100001", " horse ", false));
  // The trainer's comment is found by the horse's UXChokCode, so the two codes have to agree.
  ASSERT_TRUE(SetKisiChokComment(1, 1234, "trainer"));
  for (int item = 0; item < 90; ++item) {
    // With the comment request on, only comment items may answer. Items 1, 15 and 42 have texts
    // too, as the checks after the loop show, yet must stay empty here.
    const std::string text = SumaEditText(h, item, true, false);
    switch (item) {
      case 26: EXPECT_EQ(text, "horse"); break;
      case 41: EXPECT_EQ(text, "meaning"); break;
      case 45: EXPECT_EQ(text, "trainer"); break;
      case 65:
      case 69: EXPECT_EQ(text, "work"); break;
      default: EXPECT_EQ(text, "") << item; break;
    }
  }
  // Without the request it is the other way round: the horse's comment is not given and the
  // ordinary items are. Item 65 answers in both cases.
  EXPECT_EQ(SumaEditText(h, 26, false, false), "");
  EXPECT_EQ(SumaEditText(h, 42, false, false), "Zelq Star");
  EXPECT_EQ(SumaEditText(h, 15, false, false), "owner");
  EXPECT_EQ(SumaEditText(h, 1, false, false), SJ(u8"ゼルクスター"));
  EXPECT_EQ(SumaEditText(h, 65, false, false), "work");
}

TEST_F(SumaCellModelTest, ExtendedDisplayShowsWhereTheHorseIsStored) {
  TXuma h = Horse();
  // The stored position that the extended display shows as FPOS in place of the owner's name.
  h.UXPtr = 37;
  h.OwnerName = SJ(u8"ゼルク馬主");
  h.BreederName = SJ(u8"ゼルク牧場");
  h.BirthPlace = SJ(u8"浦河町");
  context_.extDisp = true;
  // No race history is stored for the horse: its position reads -1.
  EXPECT_EQ(Cell(h, 15).text, "FPOS:  37");
  EXPECT_EQ(Cell(h, 16).text, "RPOS:  -1");
  EXPECT_EQ(Cell(h, 17).text, "");
  context_.extDisp = false;
  EXPECT_EQ(Cell(h, 15).text, SJ(u8"ゼルク馬主"));
  EXPECT_EQ(Cell(h, 17).text, SJ(u8"浦河町"));
}

// The grid's source: a horse a row in the list's order, the columns' items
// and separators, the sort item's title, the fixed columns' grey and the
// cell texts other commands take.
TEST_F(SumaCellModelTest, GridSourceShowsTheListInItsOrder) {
  SumaList list;
  list.Horses = {Horse(), Horse()};
  list.Horses[1].UXCode = "21100002";
  list.Horses[1].UXName = SJ(u8"ゼルクムーン");
  // Each column is an item number and whether a separator belongs to it.
  const std::vector<SumaColumn> columns = {{1, false}, {11, true}};
  const FlagString flags;
  SumaGridCells g(list, columns, flags);
  EXPECT_EQ(g.RowCount(), 2);
  EXPECT_EQ(g.ColumnCount(), 2);
  EXPECT_EQ(g.ItemAt(1), 11);
  EXPECT_EQ(g.ItemAt(2), -1);
  EXPECT_TRUE(g.SeparatorAt(1));
  EXPECT_FALSE(g.SeparatorAt(0));
  // Rows and columns count from 0 here, the row first. Beyond either end the answer is null.
  EXPECT_EQ(g.HorseAt(1, 0), &list.Horses[1]);
  EXPECT_EQ(g.HorseAt(2, 0), nullptr);
  EXPECT_EQ(g.HorseAt(0, 2), nullptr);
  // The grid reads the list afresh at each call. Sorting downwards only turns the order in which
  // it is shown: row 0 is now the last horse, while Horses itself is unchanged.
  list.SortAscending = false;
  EXPECT_EQ(g.HorseAt(0, 0), &list.Horses[1]);

  // The cell context counts rows from 1, so the grid's row 0 is row 1 here, an odd row without a
  // stripe.
  context_.row = 1;
  context_.background = SumaRowBackground(false, 1, false);
  const SumaCell name = Cell(list.Horses[1], 1);
  const GridCell shown = g.Cell(0, 0);
  EXPECT_EQ(shown.text, name.text);
  EXPECT_EQ(shown.font, name.color);
  EXPECT_EQ(shown.back, name.background);
  EXPECT_EQ(g.CellAt(0, 0).text, name.text);
  EXPECT_EQ(g.Cell(2, 0).text, "");  // beyond the list
  // A row beyond the list has no background at all, rather than the grid colour.
  EXPECT_FALSE(g.Cell(2, 0).back.has_value());
  g.fixedColumns = 1;
  EXPECT_EQ(g.CellAt(0, 0).background, kFixedColumn);

  // Item 11 is in column 1, so that title must light up and the title of column 0 must not.
  list.SortItem = 11;
  const SumaCell sorted = SumaTitleCell(11, 11);
  EXPECT_EQ(g.TitleCell(1)->text, sorted.text);
  EXPECT_EQ(g.TitleCell(1)->back, sorted.background);
  EXPECT_EQ(g.TitleCell(1)->font, sorted.color);
  EXPECT_NE(g.TitleCell(0)->back, sorted.background);

  // Here the column comes first and row 0 is the title row, so row 1 is the first horse shown,
  // Horses[1] in descending order. The title row and row 3, past the two horses, give no text.
  EXPECT_EQ(g.dgSuma1GetEditText(0, 1, ""), SumaEditText(list.Horses[1], 1, false, false));
  EXPECT_EQ(g.dgSuma1GetEditText(0, 3, ""), "");
  EXPECT_EQ(g.dgSuma1GetEditText(0, 0, ""), "");
}

}  // namespace
}  // namespace zelq
