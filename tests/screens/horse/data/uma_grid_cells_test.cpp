// The past-run grid's cells over fixture horse A: titles, the row states,
// item texts and colours written from the item catalogue, the display limit,
// the double click and the copy text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/color.h"
#include "foundation/cp932.h"
#include "foundation/mark_colors.h"
#include "foundation/run_texts.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/weight_for_age.h"
#include "foundation/horse_ages.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "support/test_vlm.h"
#include "userdata/course_groups.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

// Checks what the past-run grid gives for a cell: text, font, alignment, colours, copy text and
// the action of a double click. A fresh screen is opened on horse A, a run is loaded by drawing
// one of its cells, its record is changed in place, and the cell is drawn again, so the expected
// text follows from the changed field. The last test instead feeds race and runner records through
// the store and reads the result back. Messenger and course groups outlive a single test, so
// messages are counted from a starting mark and groups are put back.
class GridView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

class UmaGridCellsTest : public test::UmaDataSuite {
 protected:
  // The flags are written before the screen is built and opened. Each test gets its own screen, so
  // runs changed by one test do not reach the next.
  void SetUp() override {
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    screen_ = std::make_unique<UmaDataScreen>(view_);
    ASSERT_TRUE(screen_->OpenUma(test::kHorseA, root_));
    said_ = env_->messenger().texts().size();
  }
  // Row 1 shows run 0; the run is read before it is changed.
  OS_UD& Run(int row) {
    // The draw is made for its side effect of loading the run; a change made before it could be
    // overwritten by the load. Row 0 is the title, so row 4 is OURuns[3]. The reference points
    // into the run list and dies if entries are erased.
    screen_->dgUDSDrawCell(0, Place(row));
    return screen_->Horse().OURuns[static_cast<size_t>(row - 1)];
  }
  static UmaCellPlace Place(int row) {
    UmaCellPlace p;
    p.row = row;
    return p;
  }
  UmaCell Cell(int item, int row = 1) { return screen_->dgUDSDrawCell(item, Place(row)); }
  std::string Text(int item, int row = 1) { return Cell(item, row).text; }

  GridView view_;
  std::unique_ptr<UmaDataScreen> screen_;
  // Message count once the horse is open. A test that expects one message compares with said_ + 1.
  size_t said_ = 0;
};

TEST_F(UmaGridCellsTest, TitleRowIsWhiteOnGreenWithTheItemsTitles) {
  struct Case { int item; const char8_t* title; bool uiFont; };
  const Case cases[] = {{0, u8"日付", false},  {14, u8"タイム", true}, {16, u8"補9", false},
                        {24, u8"オッズ", true}, {28, u8"付ﾀｲﾑ", true}, {58, u8"騎コード", true},
                        {97, u8" PCI3", false}, {140, u8"補9", false}, {133, u8"レースID(新・馬番無)", false}};
  for (const Case& c : cases) {
    const UmaCell cell = Cell(c.item, 0);
    EXPECT_EQ(cell.text, Utf8ToSjis(reinterpret_cast<const char*>(c.title))) << c.item;
    EXPECT_EQ(cell.style.text, 0xFFFFFFu) << c.item;
    EXPECT_EQ(cell.style.back, 0x008000u) << c.item;
    EXPECT_EQ(cell.style.font == CellFont::kUiGothic, c.uiFont) << c.item;
  }
  // These two titles are mark symbols, so they are compared with the symbol function and not with
  // fixed text.
  EXPECT_EQ(Text(87, 0), MarkSymbolText(2));
  EXPECT_EQ(Text(119, 0), MarkSymbolText(8));
}

// Row 4 of horse A (its newest 東京 run, day 11): 東京 2023-11-10, 11R, turf 1600 m, two runners, horse
// number 1 in frame 1, won in 1:34.5 at 3.5 (2nd favourite), started 15:40.
TEST_F(UmaGridCellsTest, GoldenRowOfHorseA) {
  struct Case { int item; const char8_t* text; CellDraw draw; };
  // Padding is part of the expected text. Item 57 is the 16-digit race ID of item 133 followed by
  // the two-digit horse number: 2023111005011111 and 01. Item 14 writes 1:34.5 without separators.
  // Item 72 counts runs from the newest and 73 from the oldest, so row 4 of 14 gives 4 and 11.
  const Case cases[] = {
      {0, u8"231110", CellDraw::kPlain},
      {4, u8" 2", CellDraw::kPlain},
      {5, u8" 1", CellDraw::kPlain},
      {6, u8" 2", CellDraw::kPlain},
      {12, u8"1600", CellDraw::kPlain},
      {14, u8"1345", CellDraw::kCentre},
      {19, u8" ", CellDraw::kPlain},
      {23, u8" ---", CellDraw::kPlain},
      {24, u8"  3.5", CellDraw::kPlain},
      {57, u8"202311100501111101", CellDraw::kPlain},
      {58, u8"01001", CellDraw::kPlain},
      {59, u8"  0", CellDraw::kPlain},
      {62, u8"13", CellDraw::kPlain},
      {64, u8" 0", CellDraw::kPlain},
      {72, u8"  4", CellDraw::kPlain},
      {73, u8" 11", CellDraw::kPlain},
      {80, u8"３上", CellDraw::kPlain},
      {101, u8"11", CellDraw::kPlain},
      {103, u8" 11", CellDraw::kPlain},
      {127, u8"15:40", CellDraw::kPlain},
      {133, u8"2023111005011111", CellDraw::kPlain},
      {134, u8"東京", CellDraw::kPlain},
      {136, u8"2020100001", CellDraw::kPlain},
      {138, u8"  2", CellDraw::kPlain},
  };
  for (const Case& c : cases) {
    const UmaCell cell = Cell(c.item, 4);
    EXPECT_EQ(cell.text, Utf8ToSjis(reinterpret_cast<const char*>(c.text))) << c.item;
    EXPECT_EQ(cell.style.draw, c.draw) << c.item;
    EXPECT_FALSE(cell.skip) << c.item;
  }
  EXPECT_EQ(Cell(0, 4).style.text, 0x000000u);
  EXPECT_EQ(Cell(24, 4).style.back, 0xFFFF00u);  // aqua: the 2nd favourite
  EXPECT_EQ(Cell(138, 4).style.back, GridBgColor(false));
  EXPECT_EQ(Cell(134, 4).style.text, 0x000000u);
  // Colours hold blue in the high byte, as the aqua 0xFFFF00 shows, so 0xFF0000 is blue and not
  // red.
  EXPECT_EQ(Cell(19, 4).style.text, 0xFF0000u);
}

TEST_F(UmaGridCellsTest, FontsAndAlignmentOfEveryItem) {
  for (int item = 0; item < kUmaItemCount; ++item) {
    const UmaCell c = Cell(item, 5);
    const bool ui = item == 30 || item == 69 || item == 126 || item == 135;
    EXPECT_EQ(c.style.font == CellFont::kUiGothic, ui) << item;
    const bool right = item == 17 || item == 70 || item == 105 || item == 107 || item == 109 || item == 95 ||
                       item == 122 || item == 128;
    const bool centre = item == 14 || item == 131 || item == 132;
    // The skip comes after the font check, so these two items are still held to the font rule and
    // only their alignment is left open.
    if (item == 33 || item == 125) continue;  // they may draw themselves
    EXPECT_EQ(c.style.draw, right ? CellDraw::kRight : centre ? CellDraw::kCentre : CellDraw::kPlain) << item;
  }
}

TEST_F(UmaGridCellsTest, CodesBeyondTheCatalogueDrawNothing) {
  // Item 140 still has a title, so 141 is the first code past the end; -1 covers the lower side.
  for (int code : {141, 200, 254, 255, -1}) {
    EXPECT_TRUE(Cell(code, 0).skip) << code;
    EXPECT_TRUE(Cell(code, 1).skip) << code;
  }
}

TEST_F(UmaGridCellsTest, OneRunGivesATitleRowAndOneRunRow) {
  auto& runs = screen_->Horse().OURuns;
  // The list holds one closing entry after the runs. Erasing from the second entry up to that one
  // leaves two entries but a RunCount of 1, and row 2, which lands on the closing entry, must draw
  // nothing.
  runs.erase(runs.begin() + 1, runs.end() - 1);
  ASSERT_EQ(screen_->RunCount(), 1);
  EXPECT_FALSE(Cell(0, 0).skip);
  EXPECT_FALSE(Cell(0, 1).skip);
  EXPECT_TRUE(Cell(0, 2).skip);  // the end entry
  EXPECT_EQ(Text(72, 1), "  1");
  EXPECT_EQ(Text(73, 1), "  1");
}

TEST_F(UmaGridCellsTest, IntervalInWeeks) {
  OS_UD& r = Run(4);
  struct Case { int weeks; const char* text; };
  // The column has two digits: 99 is the last interval written out and 100 turns into stars. Zero
  // and negative values leave the cell empty.
  for (const Case& c : {Case{100, "**"}, Case{99, "99"}, Case{3, " 3"}, Case{0, ""}, Case{-991, ""}}) {
    r.OSKankaku = c.weeks;
    EXPECT_EQ(Text(1, 4), c.text) << c.weeks;
  }
  r.OSKankaku = 99;
  EXPECT_EQ(Cell(1, 4).style.back, 0x6060FFu);
}

TEST_F(UmaGridCellsTest, TheDisqualifiedSecondOfHorseAIsCircled) {
  // Row 8: 東京 2023-07-10, arrived 2nd and disqualified.
  const OS_UD& r = Run(8);
  ASSERT_EQ(r.OSIjyo, 5);
  // The arrival position, 2nd, stays circled with the flag on or off, so for this disqualified run
  // the flag makes no difference.
  screen_->SetFlag(uma_flag::kKakuteiJun, true);
  EXPECT_EQ(Text(8, 8), SJ(u8"②"));
  screen_->SetFlag(uma_flag::kKakuteiJun, false);
  EXPECT_EQ(Text(8, 8), SJ(u8"②"));
  // Row 6: scratched.
  EXPECT_EQ(Text(6, 6), "--");
}

TEST_F(UmaGridCellsTest, CourseGroupNamesOfACourseInThreeGroups) {
  // Row 4: 東京 turf 1600 m (track code 11).
  CourseGroupState& g = CourseGroups();
  // CourseGroups() hands out shared state, so a copy is kept and written back at the end. The
  // checks in between are EXPECTs, which do not leave the test, so a failed one still reaches the
  // restore.
  const CourseGroupState kept = g;
  g.groups = {"G001,Tokyo mile,0" + std::string("1MILE"), "G002,Second,01SEC ", "G003,Third,02THI "};
  // A member is the group code, then course 05, distance 1600 and track code 11, which matches the
  // run in row 4; the same course is put into three groups.
  g.members = {"G001051600110000000000000000", "G002051600110000000000000000", "G003051600110000000000000000"};
  // With several groups the cell shows the count, the first name and how many others there are: 3
  // in all, 2 besides the first.
  EXPECT_EQ(Text(126, 4), "[3]Tokyo mile," + SJ(u8"他") + "2" + SJ(u8"件"));
  const UmaCell labels = Cell(125, 4);
  EXPECT_EQ(labels.text, "G001G002G003");
  EXPECT_TRUE(labels.courseGroupLabels);
  EXPECT_EQ(labels.style.draw, CellDraw::kNone);
  // Three groups are still defined but only one member remains. The count therefore comes from the
  // memberships, and a single one drops the bracket and the tail.
  g.members.resize(1);
  EXPECT_EQ(Text(126, 4), "Tokyo mile");
  g.members.clear();
  EXPECT_EQ(Text(126, 4), "");
  EXPECT_FALSE(Cell(125, 4).courseGroupLabels);
  g.groups = kept.groups;
  g.members = kept.members;
}

TEST_F(UmaGridCellsTest, FinishingPositionWithAbnormalities) {
  OS_UD& r = Run(4);
  // Arrival and confirmed position differ on purpose: the circled 2 shows that with the flag on
  // the confirmed one is written.
  r.OSNyusen = 1;
  r.OSKakutei = 2;
  r.OSIjyo = 7;  // placed down from the 1st to the 2nd
  screen_->SetFlag(uma_flag::kKakuteiJun, true);
  EXPECT_EQ(Text(8, 4), SJ(u8"②"));
  EXPECT_EQ(Cell(8, 4).style.back, 0xFFFF00u);  // aqua for the 2nd
  r.OSIjyo = 0;
  r.OSKakutei = 5;
  EXPECT_EQ(Cell(8, 4).style.back, 0xC0C0C0u);  // silver for others
}

TEST_F(UmaGridCellsTest, TextsOfSingleItems) {
  OS_UD& r = Run(4);
  r.OSClass = 16;
  EXPECT_EQ(Text(60, 4), " 19");
  // The abnormality code wins over the stored favourite rank: with 1 the cell shows dashes
  // although the rank is 3, and clearing the code brings the 3 back.
  r.OSIjyo = 1;
  r.OSNinki = 3;
  EXPECT_EQ(Text(6, 4), "--");
  r.OSIjyo = 0;
  EXPECT_EQ(Text(6, 4), " 3");
  r.OSBataiju = 999;
  EXPECT_EQ(Text(23, 4), " ---");
  r.OSBataiju = 480;
  // Carried weight is in tenths of a kilogram, so 560 is 56.0 kg. Item 123 is its share of the
  // body weight: 56.0 / 480 = 11.7%.
  r.OSFutan = 560;
  EXPECT_EQ(Text(23, 4), " 480");
  EXPECT_EQ(Text(123, 4), " 11.7%");
  r.OSPci3 = 5230;  // hundredths in the store
  EXPECT_EQ(Text(97, 4), " 52.30");
  // 999 stands for no value here as in the body weight above, but this cell goes empty where that
  // one shows dashes.
  r.OSZogen = 999;
  EXPECT_EQ(Text(55, 4), "");
  r.OSZogen = 4;
  EXPECT_EQ(Text(55, 4), " +4");
  r.OSHassoTime = std::string("1545");
  EXPECT_EQ(Text(127, 4), "15:45");
  EXPECT_EQ(Text(72, 4), "  4");
  EXPECT_EQ(Text(73, 4), StrFormat("%3d", test::kRunsA - 3));
  EXPECT_EQ(Text(136, 4), test::kKettoA);
}

TEST_F(UmaGridCellsTest, ScratchedRunsAndZeroDistanceLeaveSpeedsEmpty) {
  OS_UD& r = Run(4);
  // Time and distance are zeroed in turn, since either one missing must empty both speed items.
  r.OSTime = 0;
  EXPECT_EQ(Text(51, 4), "");
  EXPECT_EQ(Text(53, 4), "");
  r.OSTime = 960;
  r.OSKyori = 0;
  EXPECT_EQ(Text(51, 4), "");
  EXPECT_EQ(Text(53, 4), "");
  // 960 is read as 96.0 s. 1600 m / 96.0 s = 16.67 m/s, which times 3.6 is 60.00 km/h; item 53 is
  // the time per 200 m, 96.0 / 8 = 12.00.
  r.OSKyori = 1600;
  screen_->SetFlag(uma_flag::kSpeedKmh, false);
  EXPECT_EQ(Text(51, 4), " 16.67");
  screen_->SetFlag(uma_flag::kSpeedKmh, true);
  EXPECT_EQ(Text(51, 4), " 60.00");
  EXPECT_EQ(Text(53, 4), " 12.00");
}

TEST_F(UmaGridCellsTest, WeightOverTheStandardWeightForAge) {
  OS_UD& r = Run(4);
  const O_UD& h = screen_->Horse();
  r.OSBataiju = 480;
  // The standard weight comes from the same function and run fields as a live run would use, so
  // the test fixes only the difference and its format. The birthday loses its first four
  // characters, the year.
  const int kg = CalcBareiKinryo(UmaAgeAtYear(h.OUIndex.UXCode.view(), r.OSYear.view()), r.OSSexCD,
                                 r.OSCourseFlags, h.OUBirthday.str().substr(4), h.OUSanti.str(),
                                 r.OSYear.str() + r.OSMonth.str() + r.OSDay.str(), r.OSKyori, r.OSClass,
                                 r.OSSyubetu);
  // A result of 0 would make the later kg * 10 - 20 negative, and the cast to uint16_t would wrap
  // it to a huge weight.
  ASSERT_GT(kg, 0);
  r.OSFutan = static_cast<uint16_t>(kg * 10);
  EXPECT_EQ(Text(139, 4), "  0.0");
  r.OSFutan = static_cast<uint16_t>(kg * 10 + 10);
  EXPECT_EQ(Text(139, 4), " +1.0");
  EXPECT_EQ(Cell(139, 4).style.back, 0x00FFFFu);
  r.OSFutan = static_cast<uint16_t>(kg * 10 - 20);
  EXPECT_EQ(Text(139, 4), " -2.0");
  // Without a body weight the cell is empty, which is why 480 is set before the other checks.
  r.OSBataiju = 0;
  EXPECT_EQ(Text(139, 4), "");
}

TEST_F(UmaGridCellsTest, ARunWhoseRaceIsNotStoredShowsNoDataInSilver) {
  OS_UD& r = Run(4);
  r.OSStatus = kRunRaceMissing;
  for (int item = 0; item < kUmaItemCount; ++item) {
    const UmaCell c = Cell(item, 4);
    // These seven items are still drawn without the race. They are only checked not to show the
    // placeholder, since some may rightly be blank.
    const bool drawn = item == 0 || item == 1 || item == 2 || item == 5 || item == 57 || item == 72 || item == 73;
    if (drawn) {
      EXPECT_NE(c.text, SJ(u8"(データ無し)")) << item;
    } else {
      EXPECT_EQ(c.text, SJ(u8"(データ無し)")) << item;
      EXPECT_EQ(c.style.text, 0xC0C0C0u) << item;
    }
  }
  EXPECT_EQ(Text(72, 4), "  4");
}

TEST_F(UmaGridCellsTest, ARunFailingTheDisplayLimitIsSilverOnThePlainRowColour) {
  OS_UD& r = Run(4);
  r.OSKakutei = 1;
  UmaCellPlace p = Place(4);
  // The caller passes the verdict of the limit in with the place; the draw only applies it.
  p.passesLimit = false;
  for (int item : {8, 15, 21, 24, 76}) {
    const UmaCell c = screen_->dgUDSDrawCell(item, p);
    EXPECT_EQ(c.style.text, 0xC0C0C0u) << item;
    // Item 24 of this row is otherwise aqua for the 2nd favourite, so the plain back colour shows
    // that the limit overrides an item's own colour.
    EXPECT_EQ(c.style.back, GridBgColor(false)) << item;
  }
}

TEST_F(UmaGridCellsTest, DoubleClickCommands) {
  screen_->SetCurrentRow(4);
  Run(4);
  for (int item : {7, 87, 88, 115, 119}) {
    // DblClickOf only tells what a double click on the current row would do; sgUDSDblClick carries
    // it out.
    const UmaDblClick d = screen_->DblClickOf(item);
    EXPECT_EQ(d.kind, UmaDblClick::kMessage) << item;
    EXPECT_EQ(d.text, SJ(u8"この画面での馬印の変更はできません.　成績画面等で行なってください"));
  }
  for (int item : {26, 120, 121}) {
    EXPECT_EQ(screen_->DblClickOf(item).text, SJ(u8"この画面でのレース印の変更はできません.　成績画面等で行なってください"));
  }
  EXPECT_EQ(screen_->DblClickOf(28).text, SJ(u8"この画面での付加タイムの変更はできません.　成績画面等で行なってください"));
  EXPECT_TRUE(screen_->sgUDSDblClick(120));
  // Exactly one new message also proves that the DblClickOf calls above said nothing.
  ASSERT_EQ(env_->messenger().texts().size(), said_ + 1);
  EXPECT_EQ(env_->messenger().texts().back(), SJ(u8"この画面でのレース印の変更はできません.　成績画面等で行なってください"));
  for (int item : {0, 3, 14, 33, 140}) EXPECT_EQ(screen_->DblClickOf(item).kind, UmaDblClick::kRace) << item;
  for (int item : {41, 50}) EXPECT_EQ(screen_->DblClickOf(item).kind, UmaDblClick::kComment) << item;
  EXPECT_EQ(screen_->DblClickOf(105).kind, UmaDblClick::kExtIndex);
  EXPECT_EQ(screen_->DblClickOf(105).code, 1);
  OS_UD& r = Run(4);
  // Jockey and trainer are checked only where the run carries a code above 0.
  if (r.OSKisi.KCCode > 0) EXPECT_EQ(screen_->DblClickOf(9).kind, UmaDblClick::kJockey);
  if (r.OSChok.KCCode > 0) EXPECT_EQ(screen_->DblClickOf(68).kind, UmaDblClick::kTrainer);
  EXPECT_EQ(screen_->DblClickOf(69).kind, UmaDblClick::kOwner);
  for (uint8_t status : {kRunReloadFailed, kRunRaceMissing}) {
    r.OSStatus = status;
    // The 3 here is an item, while the 3 given to OpenRaceOfRun is the run index of row 4. Item 7
    // falls silent too: without the race even its message is dropped.
    EXPECT_EQ(screen_->DblClickOf(3).kind, UmaDblClick::kNone);
    EXPECT_EQ(screen_->DblClickOf(7).kind, UmaDblClick::kNone);
    EXPECT_FALSE(screen_->OpenRaceOfRun(3));
  }
}

TEST_F(UmaGridCellsTest, CopyTextAnswersCommentsOnlyWhenAskedForThem) {
  OS_UD& r = Run(4);
  r.OSBanusiName = "OWNER";
  EXPECT_EQ(screen_->dgUDSGetEditText(69, 4, ""), "OWNER");
  EXPECT_EQ(screen_->dgUDSGetEditText(69, 4, SJ(u8"コメント")), "");
  EXPECT_EQ(screen_->dgUDSGetEditText(3, 4, ""), "");
  // The grid takes row 4, GetRunComment the run index 3; both mean the same run.
  EXPECT_EQ(screen_->dgUDSGetEditText(41, 4, SJ(u8"コメント")), screen_->GetRunComment(3, 41));
}

// PCI3 of a stored run, worked out by hand: horse B wins a 1600 m race
// (1000 m before the last 3F) in 96.0 s with a last 3F of 34.5, the second
// runs 96.2 and 35.0, the third 96.5 and 34.0. Their indexes are 57.0,
// 54.9 and 60.3 (round(before x 60 / 1000 / last 3F x 10000) - 500, in
// tenths), so PCI3 is their mean 57.40, the value the race list shows.
class UmaPci3Test : public test::UmaDataSuite {};

TEST_F(UmaPci3Test, TheStoredPci3ReadsInHundredthsInTheGridAndThePicture) {
  TVLM& v = Vlm();
  const std::string id = "2024060805030811";
  devtools::JvRecordBuilder ra("RA");
  ra.Header('7', "20240610").SetRaceId(id).Set("SyubetuCD", 13).Set("Kyori", 1600).Set("TrackCD", 11);
  ra.Set("TorokuTosu", 3).Set("SyussoTosu", 3).Set("SibaBabaCD", 1);
  ASSERT_TRUE(ra.ok()) << ra.error();
  ASSERT_GT(v.DispatchRecord(ra.Take()), 0);
  struct Runner {
    const char* ketto;
    int time, last3F;
  };
  // Record times are minute, seconds and tenths run together: 1360 is 1:36.0, or 96.0 s. The last
  // 3F is in tenths, 345 for 34.5.
  const Runner runners[] = {{"2020100002", 1360, 345}, {"2020100102", 1362, 350}, {"2020100103", 1365, 340}};
  // n serves as frame, horse number, arrival, confirmed position and favourite rank alike, so the
  // runners finish in the order of the table.
  for (int n = 1; n <= 3; ++n) {
    const Runner& r = runners[n - 1];
    devtools::JvRecordBuilder se("SE");
    se.Header('7', "20240610").SetRaceId(id).Set("Wakuban", n).Set("Umaban", n).Set("KettoNum", r.ketto);
    se.Set("Bamei", SJ(u8"ゼルクビー")).Set("SexCD", 1).Set("NyusenJyuni", n).Set("KakuteiJyuni", n);
    se.Set("Time", r.time).Set("HaronTimeL3", r.last3F).Set("Ninki", n);
    ASSERT_TRUE(se.ok()) << se.error();
    ASSERT_GT(v.DispatchRecord(se.Take()), 0) << n;
  }
  v.CloseStoreFiles();
  // This suite has no SetUp of its own, so the flags are set here, before the screen is built.
  Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
  GridView view;
  UmaDataScreen b(view);
  ASSERT_TRUE(b.OpenUma(test::kHorseB, root_));
  // Drawing the row reads its run.
  UmaCellPlace row;
  row.row = 1;
  EXPECT_EQ(b.dgUDSDrawCell(97, row).text, " 57.40");
  ASSERT_FALSE(b.Horse().OURuns.empty());
  EXPECT_EQ(b.Horse().OURuns[0].OSPci3, 5740);
  std::string html, csv;
  // ImageCell counts runs from 0, so this is the run of grid row 1. The CSV value comes without
  // the leading space that the grid and the HTML cell keep.
  b.ImageCell(97, 0, &html, &csv);
  EXPECT_EQ(csv, "57.40");
  EXPECT_NE(html.find("> 57.40</TD>"), std::string::npos) << html;
}

}  // namespace
}  // namespace zelq
