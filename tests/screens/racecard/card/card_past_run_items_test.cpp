// The past-run items: widths, captions, texts per output kind, colours and
// the special cells (rotation weeks, split rotation cell, compact cells).
#include "screens/racecard/card/card_past_run_items.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Item texts are Shift-JIS, while the expected strings in this source are UTF-8; converting the
// result lets both be compared directly.
std::string U8(const std::string& sjis) { return SjisToUtf8(sjis); }

class PastRunItemsTest : public ::testing::Test {
 protected:
  // Builds one runner with one loaded run and the end entry behind it, so run 2 is the nearest
  // position without a run. The tests then change single fields of that run or of the drawing
  // state.
  void SetUp() override {
    Shared().MainWindow.WindowFlag.SetSlice(111, "10");
    Shared().MainWindow.WindowFlag.SetSlice(113, "26");
    card_.header.year = "23";
    card_.header.month = "06";
    card_.header.dayOfMonth = "10";
    card_.header.place = 5;
    card_.header.classCode = 23;
    card_.header.distance = 1600;
    card_.header.runnerCount = 14;
    // Made of place 05, year 23, meeting 3, day 5 and race "0B". The run below differs in day and
    // race, so it does not count as the card's own race until a test makes these parts equal.
    card_.raceKey = "0523350B";
    O_UD h;
    h.OUIndex.UXCode = "20100001";
    h.OUFutan = 560;
    h.OURuns = {Run(), MakeEndEntry()};
    card_.runners = {h};
    card_.runnerCount = 1;
  }

  // A won 1600 m turf race at Tokyo on 2023-05-20, horse number 5.
  static OS_UD Run() {
    OS_UD r;
    r.OSJyoCD = "05";
    r.OSYear = "23";
    r.OSMonth = "05";
    r.OSDay = "20";
    r.OSKai = '3';
    r.OSNichi = '4';
    r.OSRaceNum = "11";
    r.OSUmaban = "05";
    r.OSStatus = kRunLoaded;
    r.OSWakuban = 3;
    r.OSClass = 23;
    r.OSSyubetu = 13;
    r.OSJoken = 0x30;
    r.OSSyussoTosu = 16;
    r.OSNinki = 1;
    r.OSNyusen = 1;
    r.OSKakutei = 1;
    r.OSFutan = 560;
    r.OSMinarai = 1;
    r.OSKyori = 1600;
    // Times are in tenths of a second: 960 is 96.0 seconds, shown by item 38 as 1360 for 1:36.0.
    // The last-stretch time of 340 is 34.0 seconds in the same way.
    r.OSTime = 960;
    r.OSAgari = 340;
    r.OSAgariRank = 2;
    r.OSTimeSa = 3;
    r.OSCorner1 = 3;
    r.OSCorner2 = 3;
    r.OSCorner3 = 2;
    r.OSCorner4 = 1;
    r.OSKyakusitu = 1;
    r.OSBataiju = 480;
    r.OSZogen = -4;
    r.OSZenhanSa = 4;
    r.OSKankaku = 12;
    r.OSBlinker = 1;
    r.OSTanOdds = 3.4;
    // Two blanks stand for an empty mark, the bytes of one double-byte character.
    for (auto& m : r.OSUmaMark) m = "  ";
    return r;
  }

  // A reference into the card, so changes reach the next Text or Cell call and stay in force until
  // the end of the test.
  OS_UD& run() { return card_.runners[0].OURuns[0]; }
  // Asks for row 1, the only runner. Kind 0 is the screen text and kind 1 the CSV text; the number
  // after the item counts runs, or weeks for rotation items.
  std::string Text(int item, int kind = 0, int runNo = 1) {
    return U8(PastRunItemText(card_, state_, item, runNo, 1, kind));
  }
  // A column is the run number times 1000 plus the item: 1058 is item 58 of run 1, 2058 the same
  // item one run or week further. The cell is 76 pixels wide with characters of 8.
  CellPaint Cell(int column, const RowLook& look) {
    return PastRunCell(card_, state_, column, 1, look, 8, 9 * 8 + 4);
  }
  // The row's own background is a colour of its own, so a test can tell a cell that kept it from
  // one that was painted.
  RowLook Plain() {
    RowLook l;
    l.back = 0xDDFFFF;
    return l;
  }

  test::TestVlm env_;
  RaceCard card_;
  CardDrawState state_;
};

TEST_F(PastRunItemsTest, DefaultWidthsOfEveryCode) {
  // Indexed by item code, ten rows of ten and a last short one. A new item needs its width here,
  // since C++ fills missing entries with 0 and the comparison then fails.
  const int widths[kPastRunItemCount] = {
      3, 6, 4, 12, 6, 2, 2, 4, 8, 2,  2, 4, 2, 2, 2, 4, 11, 3, 4, 4,  4, 6, 4, 2, 4, 5, 5, 6, 2, 18,
      10, 4, 7, 3, 7, 3, 6, 2, 4, 3,  3, 1, 4, 4, 4, 2, 3, 4, 1, 1,  1, 1, 1, 6, 15, 1, 1, 5, 2, 4,
      6, 9, 9, 2, 2, 12, 12, 12, 12, 12,  3, 7, 3, 7, 3, 7, 3, 3, 2, 1,  2, 4, 4, 3, 4, 10, 2, 2, 2, 2,
      2, 4, 4, 2, 7, 17, 6, 7, 3, 12,  4, 2, 5};
  for (int i = 0; i < kPastRunItemCount; ++i) {
    EXPECT_EQ(PastRunItemWidth(i, state_), widths[i]) << i;
    EXPECT_FALSE(PastRunItemName(i).empty()) << i;
  }
  // The first code past the table gives width 0 and does not read beyond it.
  EXPECT_EQ(PastRunItemWidth(kPastRunItemCount, state_), 0);
  // Rotation columns: a chosen width, or the table width plus 2 for the
  // always-shown position.
  state_.rotaWidth = 3;
  // A chosen width counts double-byte characters, so 3 gives 6 columns.
  EXPECT_EQ(PastRunItemWidth(58, state_), 6);
  state_.rotaWidth = 0;
  state_.rotaChaku = true;
  state_.rotaChoice = 3;
  EXPECT_EQ(PastRunItemWidth(59, state_), 6);
  state_.rotaChoice = 0;
  EXPECT_EQ(PastRunItemWidth(60, state_), 6);
  EXPECT_TRUE(PastRunWidthSavable(94));
  EXPECT_FALSE(PastRunWidthSavable(10));
}

TEST_F(PastRunItemsTest, MarkSlots) {
  // Pairs of item code and expected slot. Slots count from 1, and 0 means that the item is not a
  // horse mark: 11 and 91 hold race marks and have slots only in the second table.
  const int uma[][2] = {{12, 1}, {13, 2}, {14, 3}, {86, 4}, {87, 5}, {88, 6}, {89, 7}, {90, 8}, {11, 0}, {91, 0}};
  for (const auto& c : uma) EXPECT_EQ(PastUmaMarkSlotOfItem(c[0]), c[1]) << c[0];
  // The codes from 213 to 218 share slots in pairs, two codes for each race mark.
  const int race[][2] = {{11, 1}, {91, 2}, {92, 3}, {213, 1}, {214, 1}, {215, 2}, {216, 2},
                         {217, 3}, {218, 3}, {12, 0}, {219, 0}};
  for (const auto& c : race) EXPECT_EQ(PastRaceMarkSlotOfItem(c[0]), c[1]) << c[0];
}

TEST_F(PastRunItemsTest, Captions) {
  EXPECT_EQ(U8(PastRunItemCaption(3, 2, state_).text), "ﾚｰｽ名･2走前");
  // The back colour depends on the run number; from the tenth run on, the plain button colour is
  // expected.
  EXPECT_EQ(PastRunItemCaption(3, 1, state_).back, 0x8080FFu);
  EXPECT_EQ(PastRunItemCaption(3, 2, state_).back, 0xFFFF80u);
  EXPECT_EQ(PastRunItemCaption(3, 9, state_).back, 0x00C0C0u);
  EXPECT_EQ(PastRunItemCaption(3, 10, state_).back, vga::kBtnFace);
  // Weeks instead of runs unless empty weeks are dropped.
  EXPECT_EQ(U8(PastRunItemCaption(60, 3, state_).text), "3週前");
  EXPECT_EQ(PastRunItemCaption(60, 3, state_).back, vga::kBtnFace);
  state_.pressRota = true;
  EXPECT_EQ(U8(PastRunItemCaption(60, 3, state_).text), "3走前");
  // Item 58's caption is the bare number, without the word for weeks or runs.
  EXPECT_EQ(U8(PastRunItemCaption(58, 12, state_).text), "12");
  const PastRunCaption bar = PastRunItemCaption(50, 1, state_);
  EXPECT_TRUE(bar.bold);
  EXPECT_EQ(bar.textColor, vga::kBlue);  // "(縦線:青)"
  // The run number before the first caption of a repeated run.
  state_.runNoOnFirstCaption = true;
  // The last argument says whether this is the first caption of its run; only then the number is
  // put in front. Item 3 already names its run, so it gets no second number.
  EXPECT_EQ(U8(PastRunItemCaption(1, 4, state_, true, true).text), "4:日付");
  EXPECT_EQ(U8(PastRunItemCaption(1, 4, state_, true, false).text), "日付");
  EXPECT_EQ(U8(PastRunItemCaption(3, 4, state_, true, true).text), "ﾚｰｽ名･4走前");
  state_.plainPastCaptions = true;
  EXPECT_EQ(PastRunItemCaption(3, 1, state_).back, vga::kBtnFace);
}

TEST_F(PastRunItemsTest, TextsOfTheScreen) {
  struct Case {
    int item;
    const char* text;
  };
  // Some values are derived. Item 21 takes 96.0 - 34.0 = 62.0 seconds for the first 1000 m and
  // scales it to 600 m: 37.20. Item 96 is the carried weight over the body weight, 56.0 / 480 =
  // 11.7%. Item 29 joins date, place, meeting, day, race and horse number, while item 61 is the
  // short race key.
  const Case cases[] = {
      {0, " 12"}, {1, "230520"}, {2, "東京"}, {5, "16"}, {7, "1600"}, {9, " 1"},
      {15, "先行"}, {16, " 3- 3- 2- 1"}, {18, "56☆"}, {19, " 480"}, {20, " -4"},
      {21, " 37.20"}, {23, " 2"}, {24, "-0.3"}, {28, " 5"}, {29, "202305200503041105"},
      {30, "0523341105"}, {31, "3東4"}, {36, "  3.4"}, {41, "B"}, {45, " 0"}, {46, " 3"},
      {48, "|"}, {53, "東･T16"}, {55, "-"}, {56, " "}, {57, " 5.20"}, {61, "05233411"},
      {70, " 23"}, {77, "T16"}, {78, "先"}, {79, "+"}, {82, "３上"}, {83, " 13"}, {84, " 3歳"},
      {93, "３"}, {96, " 11.7%"}, {101, " 5"}, {102, " 0.4"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.item), c.text) << c.item;
}

// Values that other parts of the card keep, as a fixture.
class FixtureServices : public PastRunServices {
 public:
  // The blanks around the comment are deliberate: the screen text keeps them and the CSV text
  // trims them. Other kinds have no comment.
  std::string RunComment(const O_UD&, const OS_UD&, int kind) override {
    return kind == 1 ? "  fast  " : "";
  }
  // The outputs are filled for every slot, but only slot 0 returns true. Item 71, which asks for
  // another slot, must show the missing text and not 123.4, so the caller has to go by the result.
  bool RunIndex(const O_UD&, const OS_UD&, int slot, int32_t* value, int* rank, int* type) override {
    *value = 1234;
    *rank = 2;
    *type = 3;
    return slot == 0;
  }
  std::string IndexName(int slot) override { return slot == 0 ? "IDX" : ""; }
  // Writes into the run itself and counts the calls, which lets the test see whether the values
  // are kept after the first load.
  void LoadRunMining(const O_UD&, OS_UD& run) override {
    ++loads;
    run.OSMiningTime = 9650;
    run.OSMiningRank = 3;
    run.OSTmScore = 1234;
    run.OSTmRank = 2;
  }
  // Group codes are four characters each and stand without a separator, so this names two groups.
  // Item 95 shows the first by name and counts the rest: "[2]mile,他1件".
  std::string CourseGroupsOfRun(const OS_UD&) override { return "G001G002"; }
  std::string CourseGroupName(std::string_view g) override { return g == "G001" ? "mile" : "other"; }
  int loads = 0;
};

TEST_F(PastRunItemsTest, MoreTextsOfTheScreen) {
  FixtureServices services;
  SetPastRunServices(&services);
  run().OSPci = 512;
  run().OSRpci = 498;
  run().OSPci3 = 5123;
  run().OSBaba = 1;
  run().OSTrackCD = 10;
  run().OSTenko = 1;
  // -1 means not loaded yet. It makes the first mining item ask the services; the values written
  // then serve the later items.
  run().OSMiningTime = -1;
  run().OSTmScore = -1;
  // Only what follows the first two characters is shown: "15ABCD" gives "ABCD".
  run().OSRaceMark[0] = "15ABCD";
  run().OSUmaMark[0] = SJ(u8"◎");
  struct Case {
    int item;
    const char* text;
  };
  const Case cases[] = {
      {6, "芝"}, {26, " 49.8"}, {27, " 51.23"}, {32, "123.4"}, {33, "  2 "}, {71, "(欠落)"},
      {72, "欠落"}, {34, "96.50"}, {35, "  3"}, {37, "良"}, {38, "1360"}, {39, "  0"},
      {40, " 10"}, {42, " 晴 "}, {63, " 1"}, {64, "１"}, {11, "ABCD"}, {91, ""}, {12, "◎"},
      {66, "  fast  "}, {65, ""}, {94, "G001G002"}, {95, "[2]mile,他1件"}, {97, "123.4"},
      {98, "  2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.item), c.text) << c.item;
  EXPECT_EQ(services.loads, 1);  // mining values are loaded once and kept
  // CSV: trimmed, and comments and marks quoted as CSV fields.
  EXPECT_EQ(Text(66, 1), "fast");
  EXPECT_EQ(Text(11, 1), "ABCD");
  // Captions take the index's configured name.
  EXPECT_EQ(PastRunItemCaption(32, 1, state_).text, "IDX");
  // The services return an empty name for this slot, so the built-in caption is used.
  EXPECT_EQ(U8(PastRunItemCaption(71, 1, state_).text), "指数B");
  // A finish with an abnormality 5 to 7 is circled; the confirmed or the
  // arrival order by the switch.
  run().OSIjyo = 6;
  run().OSKakutei = 3;
  EXPECT_EQ(Text(10), "③");
  run().OSIjyo = 0;
  // With the switch off the arrival order counts: 2 is shown although the confirmed finish is
  // still 3.
  state_.confirmedOrder = false;
  run().OSNyusen = 2;
  EXPECT_EQ(Text(10), "２");
  // Rotation comments are cut to twice the width choice (6 for 自動).
  state_.pressRota = true;
  EXPECT_EQ(Text(223), "fast");
  // The card's own answer: nothing while the past runs' indexes are off.
  SetPastRunServices(nullptr);
  EXPECT_EQ(Text(32), "");
}

TEST_F(PastRunItemsTest, TextsOfOtherKinds) {
  struct Case {
    int item, kind;
    const char* text;
  };
  // CSV splits a combined item into fields: 53 gives place, surface and full distance, where the
  // screen shortens 1600 to 16. Padding and the percent sign go too, but kind 3 keeps the percent
  // sign in item 96.
  const Case cases[] = {
      {1, 1, "20230520"}, {1, 2, "20230520"}, {1, 3, "230520"}, {10, 1, "1"},
      {16, 1, "3,3,2,1"}, {16, 3, ""}, {18, 1, "56.0,☆"}, {53, 1, "東京,T,1600"},
      {57, 1, "5,20"}, {84, 1, "3"}, {96, 1, "11.7"}, {96, 3, "11.7%"}, {28, 1, "5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.item, c.kind), c.text) << c.item << "/" << c.kind;
}

// The changes build on each other, since all of them touch the same run; a check moved up or down
// may see other values.
TEST_F(PastRunItemsTest, TextEdgeCases) {
  run().OSKankaku = 1;
  EXPECT_EQ(Text(0), " 連");
  EXPECT_EQ(Text(79), "=");
  run().OSKankaku = 0;
  EXPECT_EQ(Text(0), " 初");
  run().OSIjyo = 1;
  EXPECT_EQ(Text(9), "--");
  run().OSIjyo = 0;
  // A corner without a position leaves blanks on the screen and an empty field in CSV, so the
  // other three stay in their columns.
  run().OSCorner1 = 0;
  EXPECT_EQ(Text(16), "    3- 2- 1");
  EXPECT_EQ(Text(16, 1), ",3,2,1");
  // 999 stands for an unknown weight. Item 96 divides by that weight and is therefore empty as
  // well.
  run().OSBataiju = 999;
  EXPECT_EQ(Text(19), " ---");
  EXPECT_EQ(Text(96), "");
  run().OSZogen = 999;
  EXPECT_EQ(Text(20), "");
  run().OSZenhanSa = -1;
  EXPECT_EQ(Text(102), "");
  run().OSKyakusitu = 2;
  run().OSKakutei = 6;
  EXPECT_EQ(Text(15), "中団");
  run().OSSyubetu = 15;
  EXPECT_EQ(Text(82), "不明");
  run().OSUmaban = "00";
  EXPECT_EQ(Text(28), "--");
  EXPECT_EQ(Text(28, 1), "");
  // Out of range: nothing.
  EXPECT_EQ(Text(7, 0, 2), "");
  EXPECT_EQ(Text(7, 0, 0), "");
  EXPECT_EQ(U8(PastRunItemText(card_, state_, 7, 1, 2, 0)), "");
  EXPECT_EQ(U8(PastRunItemText(card_, state_, 7, 1, 0, 0)), "");
  // A run whose race is missing shows no texts.
  run().OSStatus = kRunRaceMissing;
  EXPECT_EQ(Text(7), "");
}

TEST_F(PastRunItemsTest, RotationWeeksAndCodes) {
  // Race day 2023-06-10; the run on 05-20 lies 3 weeks back.
  state_.rotaChoice = 3;  // 場所
  // From 20 May to 10 June are 21 days, so the run belongs to week 3 and week 2 has none and shows
  // the dash.
  EXPECT_EQ(Text(58, 0, 3), "東");
  EXPECT_EQ(Text(58, 0, 2), "－");
  const CellPaint empty = Cell(2058, Plain());
  EXPECT_EQ(U8(empty.text), "－");
  EXPECT_EQ(empty.style.text, vga::kSilver);
  // With empty weeks dropped the column number is the run number.
  state_.pressRota = true;
  // The same run moves from position 3 to position 1, because the number now counts runs.
  EXPECT_EQ(Text(58, 0, 1), "東");
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {{200, "１"}, {202, "16"}, {203, "東"}, {204, " 1"}, {228, "0520"}, {229, "-0.3"}};
  for (const Case& c : cases) EXPECT_EQ(Text(c.code), c.text) << c.code;
}

TEST_F(PastRunItemsTest, SplitRotationCellShowsThePlaceAndTheFinish) {
  state_.pressRota = true;
  state_.rotaChaku = true;
  state_.rotaChoice = 3;
  // A split cell puts its texts into two pieces and has no drawing mode for the cell as a whole,
  // since each half has its own colour.
  const CellPaint p = Cell(1060, Plain());
  EXPECT_EQ(p.style.draw, CellDraw::kNone);
  ASSERT_EQ(p.pieces.size(), 2u);
  EXPECT_EQ(U8(p.pieces[0].text), "東");
  EXPECT_EQ(p.pieces[0].back, vga::kAqua);  // turf
  EXPECT_EQ(U8(p.pieces[1].text), "１");
  // The finish is set from the right edge: 76 pixels less two characters of 8 and a margin of 4
  // put it at 56.
  EXPECT_EQ(p.pieces[1].left, 9 * 8 + 4 - 2 * 8 - 4);
}

TEST_F(PastRunItemsTest, Colours) {
  // The interval picks the colour: 1 week is yellow, 26 weeks a long rest, 10 weeks lime, and 0, a
  // first run, only greys the text.
  run().OSKankaku = 1;
  EXPECT_EQ(Cell(1000, Plain()).style.back, vga::kYellow);
  run().OSKankaku = 26;
  EXPECT_EQ(Cell(1000, Plain()).style.back, vga::kLongRest);
  run().OSKankaku = 10;
  EXPECT_EQ(Cell(1000, Plain()).style.back, vga::kLime);
  run().OSKankaku = 0;
  EXPECT_EQ(Cell(1000, Plain()).style.text, vga::kGray);
  EXPECT_EQ(Cell(1010, Plain()).style.back, vga::kYellow);  // a winner
  run().OSKakutei = 5;
  const CellPaint fifth = Cell(1010, Plain());
  EXPECT_EQ(fifth.style.back, vga::kSilver);
  EXPECT_EQ(fifth.style.text, vga::kBlack);
  // Yellow here comes from the match with the card's race, 1600 m at the same place, and not from
  // the finish, which is now fifth.
  EXPECT_EQ(Cell(1007, Plain()).style.back, vga::kYellow);  // same surface, distance, course
  EXPECT_EQ(Cell(1016, Plain()).style.draw, CellDraw::kRight);
  EXPECT_EQ(Cell(1016, Plain()).style.text, vga::kBlue);  // 先行
  EXPECT_EQ(Cell(1100, Plain()).style.draw, CellDraw::kCentre);
  run().OSZenhanSa = 5;
  EXPECT_EQ(Cell(1102, Plain()).style.back, 0xFFFF80u);
  // The card's own race day.
  run().OSMonth = "06";
  run().OSDay = "10";
  EXPECT_EQ(Cell(1001, Plain()).style.back, vga::kOwnRace);
  EXPECT_EQ(Cell(1053, Plain()).style.back, vga::kOwnRace);
}

TEST_F(PastRunItemsTest, FadedRunnersKeepOnlyTheirOwnColours) {
  // The caller passes the silver text in the row's look. The interval cell then drops its yellow,
  // while the frame cell still paints white on silver of its own.
  RowLook faded = Plain();
  faded.faded = true;
  faded.text = vga::kSilver;
  run().OSKankaku = 1;
  const CellPaint interval = Cell(1000, faded);
  EXPECT_EQ(interval.style.back, faded.back);
  EXPECT_EQ(interval.style.text, vga::kSilver);
  const CellPaint frame = Cell(1093, faded);
  EXPECT_EQ(frame.style.text, vga::kWhite);
  EXPECT_EQ(frame.style.back, vga::kSilver);
}

TEST_F(PastRunItemsTest, SeparatorsKeepTheirColoursWithoutARun) {
  // Column 1050 belongs to the loaded run and 2050 to the end entry; separators are painted in
  // both, while an ordinary item such as 2007 stays empty there.
  EXPECT_EQ(Cell(1050, Plain()).style.back, vga::kBlue);
  EXPECT_EQ(Cell(2050, Plain()).style.back, vga::kGreen);
  EXPECT_EQ(Cell(2049, Plain()).style.back, vga::kRed);
  EXPECT_EQ(Cell(2049, Plain()).style.draw, CellDraw::kNone);
  EXPECT_EQ(Cell(2007, Plain()).text, "");
}

TEST_F(PastRunItemsTest, CompactCells) {
  // The card's own race on $8080FF.
  run().OSRaceNum = "0B";
  run().OSKai = '3';
  run().OSNichi = '5';
  CellPaint own = Cell(1061, Plain());
  ASSERT_FALSE(own.pieces.empty());
  EXPECT_EQ(own.pieces[0].back, vga::kOwnRace);
  EXPECT_EQ(own.style.draw, CellDraw::kNone);
  EXPECT_EQ(U8(own.pieces[1].text), "T16先");
  // The race picked last by a click: orange.
  run().OSRaceNum = "11";
  // Place 05, year 23, meeting 3, day 5 and race 11: the key of the run as changed above.
  state_.pickedRaceKey = "05233511";
  EXPECT_EQ(Cell(1062, Plain()).pieces[0].back, vga::kOrange);
  state_.pickedRaceKey.clear();
  const CellPaint plain = Cell(1061, Plain());
  EXPECT_EQ(plain.pieces[0].back, 0xDDFFFFu);
  // Right part: the corrected time falls through to the finish without one.
  EXPECT_EQ(U8(plain.pieces[2].text), "１");
  EXPECT_EQ(plain.pieces[2].left, 5 * 8 + 5);
  EXPECT_EQ(plain.pieces[1].textColor, vga::kTeal);  // turf
  // The rest mark.
  EXPECT_EQ(plain.pieces.back().text, "+");
  EXPECT_EQ(plain.pieces.back().left, 8 * 8 + 6);
  EXPECT_EQ(plain.pieces.back().back, vga::kLime);
  // A missing race: "--------" in silver only.
  run().OSStatus = kRunRaceMissing;
  const CellPaint missing = Cell(1061, Plain());
  // Nothing but the placeholder may be drawn, so the other pieces of the cell must be gone as
  // well.
  ASSERT_EQ(missing.pieces.size(), 1u);
  EXPECT_EQ(missing.pieces[0].text, "--------");
  EXPECT_EQ(missing.pieces[0].textColor, vga::kSilver);
  // A run the 60-run bar filters out is faded.
  run().OSStatus = kRunLoaded;
  state_.sixtyFilterOn = true;
  // The run is on turf and the filter asks for dirt, so the run drops out but is still drawn, in
  // silver.
  state_.sixtyFilter.surface = PastRunFilter::kDirt;
  EXPECT_EQ(Cell(1061, Plain()).pieces[1].textColor, vga::kSilver);
}

}  // namespace
}  // namespace zelq
