// The finish counts of the horse data window's tabs "度数1" to "度数3": the
// category functions at their edges, the distance windows, the count cells,
// the counting of hand-made runs and, on the window without widgets, the
// reference race of a card runner and a horse without runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/layoff_weeks.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_dosu.h"
#include "screens/horse/data/uma_dosu_cells.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

// Each helper is called while the table is built, so a row holds its result beside the wanted
// class, and -1 stands for "no class". The rows sit in pairs on both sides of a boundary: 395 to
// 514 is the lowest carried-weight class and 515 opens the next, so moving a limit by one breaks a
// named row.
TEST(UmaDosuClasses, CategoryFunctionsAtTheirEdges) {
  struct Case {
    // Printed on failure, because the loop reports one shared source line for the whole table.
    const char* what;
    int got, want;
  };
  // Start 36 and step 8 give the upper bounds 36, 44, 52, 60, 68 and 76, then an open class. The
  // values tested are in tenths and a bound belongs to the class below it: 440 (44.0) is still
  // class 1, 760 class 5, 761 class 6.
  const std::array<int, 7> pci = PciThresholds({36, 8});
  const Case cases[] = {
      {"field 0", FieldSizeClass(0), -1},      {"field 8", FieldSizeClass(8), 0},
      {"field 9", FieldSizeClass(9), 1},       {"field 13", FieldSizeClass(13), 1},
      {"field 14", FieldSizeClass(14), 2},     {"field 32", FieldSizeClass(32), 2},
      {"field 33", FieldSizeClass(33), -1},    {"ninki 0", NinkiClass(0), 0},
      {"ninki 1", NinkiClass(1), 1},           {"ninki 3", NinkiClass(3), 2},
      {"ninki 4", NinkiClass(4), 3},           {"ninki 6", NinkiClass(6), 3},
      {"ninki 7", NinkiClass(7), 4},           {"weight 394", KinryoClass(394), -1},
      {"weight 395", KinryoClass(395), 0},     {"weight 514", KinryoClass(514), 0},
      {"weight 515", KinryoClass(515), 1},     {"weight 595", KinryoClass(595), 5},
      {"weight 994", KinryoClass(994), 5},     {"weight 995", KinryoClass(995), -1},
      {"999 m", DistanceRange(999), -1},       {"1000 m", DistanceRange(1000), 0},
      {"1399 m", DistanceRange(1399), 0},      {"1400 m", DistanceRange(1400), 1},
      {"2099 m", DistanceRange(2099), 2},      {"2100 m", DistanceRange(2100), 3},
      {"2500 m", DistanceRange(2500), 4},      {"class 5 (low bits)", ClassCategory(5), 0},
      {"class 16", ClassCategory(16), 1},      {"class 36", ClassCategory(36), 2},
      {"class 67", ClassCategory(67), 3},      {"class 144", ClassCategory(144), 4},
      {"class 160", ClassCategory(160), 5},    {"class 176", ClassCategory(176), 6},
      {"class 195", ClassCategory(195), 7},    {"class 100", ClassCategory(100), -1},
      {"higher", CompareClass(16, 36), 1},     {"lower", CompareClass(36, 16), -1},
      {"same", CompareClass(16, 17), 0},       {"none ranks above", CompareClass(192, 0), 1},
      {"first run", IntervalClass(0, 8), -1},  {"debut", IntervalClass(-991, 8), -1},
      {"1 week", IntervalClass(1, 8), 0},      {"3 weeks", IntervalClass(3, 8), 2},
      {"6 weeks", IntervalClass(6, 5), 3},     {"7 below 8", IntervalClass(7, 8), 4},
      {"7 at 7", IntervalClass(7, 7), 5},      {"16: 4 inner", GateSide(16, 4), 0},
      {"16: 5 middle", GateSide(16, 5), 1},    {"16: 12 middle", GateSide(16, 12), 1},
      {"16: 13 outer", GateSide(16, 13), 2},   {"7: 2 inner", GateSide(7, 2), 0},
      {"7: 6 outer", GateSide(7, 6), 2},       {"no runners", GateSide(0, 1), -1},
      {"no 4th corner", Corner4Class(12, 1, 0, 1), -1},
      {"led at the 3rd", Corner4Class(12, 4, 3, 1), 0},
      {"front", Corner4Class(12, 3, 5, 2), 1}, {"middle", Corner4Class(12, 3, 9, 2), 2},
      {"rear", Corner4Class(12, 3, 10, 2), 3}, {"pci none", PciClass(0, pci), -1},
      {"pci 36.0", PciClass(360, pci), 0},     {"pci 36.1", PciClass(361, pci), 1},
      {"pci 44.0", PciClass(440, pci), 1},     {"pci 76.0", PciClass(760, pci), 5},
      {"pci 76.1", PciClass(761, pci), 6},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // The labels must show the same bounds as the classes: the first names 36, the sixth 76, and the
  // seventh has no number because it has no upper end.
  EXPECT_EQ(PciLabels(pci)[0], SJ(u8"  ～36"));
  EXPECT_EQ(PciLabels(pci)[5], SJ(u8"  ～76"));
  EXPECT_EQ(PciLabels(pci)[6], SJ(u8"  ～"));
}

// The seven distances shown depend on the surface and the reference distance. A distance of 0,
// meaning no reference, gets the same window as turf 1600 m. A distance beyond a surface's range
// gets the window at that end instead of an empty one, so dirt 800 m equals dirt 1200 m.
TEST(UmaDosuClasses, DistanceWindowsOfTheReference) {
  struct Case {
    CourseFlags flags;
    int distance;
    // Hundreds of metres, rounded down: 16 is 1600 m, while 11 on dirt is labelled 1150 m.
    std::array<int, 7> buckets;
  };
  const Case cases[] = {
      {0, 1600, {10, 12, 14, 16, 18, 20, 22}},
      {0, 1500, {10, 12, 14, 15, 16, 18, 20}},
      {kCourseDirt, 1200, {10, 11, 12, 13, 14, 16, 17}},
      {kCourseJump, 3000, {18, 20, 22, 24, 25, 26, 30}},
      {0, 0, {10, 12, 14, 16, 18, 20, 22}},
      // Outside the tables the nearest window.
      {kCourseDirt, 800, {10, 11, 12, 13, 14, 16, 17}},
      {0, 3700, {24, 25, 26, 30, 32, 34, 36}},
      {kCourseDirt, 3000, {17, 18, 19, 20, 21, 23, 24}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DosuDistanceWindow(c.flags, c.distance), c.buckets) << int(c.flags) << " " << c.distance;
  }
  // The label cannot be had by multiplying the bucket by 100, since dirt bucket 11 reads 1150 m.
  // It takes the surface as well as the number.
  EXPECT_EQ(DosuBucketLabel(kCourseDirt, 11), SJ(u8"ダ1150m"));
  EXPECT_EQ(DosuBucketLabel(0, 16), SJ(u8"芝1600m"));
}

TEST(UmaDosuCells, CountTexts) {
  // Wins, seconds, thirds, fourths, fifths and the rest, ten runs together. The short form adds up
  // the last three, 2 + 1 + 1 = 4. The rates follow from the same words: 3 of 10 is 30.0%, 5 of 10
  // is 50.0% and 6 of 10 is 60.0%.
  const DosuWords ten{3, 2, 1, 2, 1, 1};
  EXPECT_EQ(DosuCellText(ten, false, false, kDosuRateTop2), " 3- 2- 1- 4 (10) 50.0%");
  EXPECT_EQ(DosuCellText(ten, false, false, kDosuRateWin), " 3- 2- 1- 4 (10) 30.0%");
  EXPECT_EQ(DosuCellText(ten, false, false, kDosuRateTop3), " 3- 2- 1- 4 (10) 60.0%");
  EXPECT_EQ(DosuCellText(ten, false, true, kDosuRateWin), " 3- 2- 1- 2- 1- 1  30.0");
  // Two-digit counts use up the padding, so the text keeps its width. The rate is rounded to one
  // place: 50 of 120 is 41.67, shown as 41.7%.
  EXPECT_EQ(DosuCellText({30, 20, 10, 20, 20, 20}, false, false, kDosuRateTop2), "30-20-10-60(120) 41.7%");
  // The comma form has four fields and no total or rate. Without runs the fields are empty but the
  // three commas stay, so a reader of the line still finds the same number of columns.
  EXPECT_EQ(DosuCellText(ten, true, false, kDosuRateTop2), "3,2,1,4");
  EXPECT_EQ(DosuCellText({}, true, false, kDosuRateTop2), ",,,");
  // With no runs there is nothing to divide by, so a fixed text replaces both counts and rate, in
  // the six-count form too.
  EXPECT_EQ(DosuCellText({}, false, true, kDosuRateTop2), SJ(u8"(未)"));
}

// Builds runs by hand, counts them and draws single cells without a screen. The tests that do open
// a screen take the history root and the stored horses from the suite.
class UmaDosuTest : public test::UmaDataSuite {
 protected:
  // The settings are shared by the whole process, and a screen's modes are kept in them. Resetting
  // them before each test keeps one test's rate mode or surface out of the next.
  void SetUp() override { Shared().UmaData = UmaDataSettings{}; }

  // A read run at 東京, turf 1600 m, placed `pos`.
  static OS_UD Run(int pos) {
    OS_UD r;
    // Marks the run as read already, so counting can work from these fields alone and the tests
    // can pass nullptr as the last argument of CountUmaDosu.
    r.OSStatus = kRunLoaded;
    r.OSJyoCD = "05";
    r.OSYear = "24";
    r.OSMonth = "05";
    r.OSDay = "05";
    r.OSUmaban = "05";
    // Arrival and confirmed order start out equal. A test that wants them to differ changes one of
    // them afterwards, as the demoted run does.
    r.OSNyusen = static_cast<uint8_t>(pos);
    r.OSKakutei = static_cast<uint8_t>(pos);
    r.OSTrackCD = 11;
    r.OSKyori = 1600;
    r.OSBaba = 1;
    // In tenths of a kilogram, so 560 is 56 kg.
    r.OSFutan = 560;
    r.OSNinki = 1;
    r.OSTorokuTosu = 16;
    r.OSKankaku = 3;
    r.OSClass = 16;
    r.OSKisi.KCCode = 1;
    r.OSKisi.KCName = "JOCKEY-A";
    return r;
  }
  // Takes the runs by value, so the end entry that must close the list is added to a copy and a
  // test can count the same vector again with other options.
  static UmaDosu Count(std::vector<OS_UD> runs, const UmaDosuRef& ref = {}, UmaDosuOptions o = {}) {
    runs.push_back(MakeEndEntry());
    return CountUmaDosu(runs, ref, o, nullptr);
  }
  // The reference is passed again for drawing, apart from the one used for counting, so one count
  // can be drawn against several references. Here the row comes before the column, while
  // dgDosuADrawCell takes the column first. Tabs 0 to 2 here are tabs 5 to 7 of the screen.
  static UmaCell Cell(const UmaDosu& d, const UmaDosuRef& ref, int tab, int row, int column) {
    UmaDosuShow show;
    show.tab = tab;
    // The threshold in weeks for a layoff, the same 10 that the tests pass to RunsSinceLayoff.
    show.layoffWeeks = 10;
    return DosuGridCell(d, ref, show, row, column);
  }

};

// Counts the screen's notifications that a count tab was shown, so a test can tell that a tab
// change reached the view.
class DosuView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
  void DosuShown() override { ++shown; }
  int shown = 0;
};

// Four runs without a plain finish give three counted ones. The scratched run is left out, and the
// stopped one falls into the last word. The demoted one counts by its arrival, a win. The local
// one has no arrival order, so its confirmed second place is used.
TEST_F(UmaDosuTest, ScratchedStoppedDemotedAndLocalRuns) {
  OS_UD scratched = Run(0);
  scratched.OSIjyo = 1;
  OS_UD stopped = Run(0);
  stopped.OSIjyo = 4;
  OS_UD demoted = Run(1);
  demoted.OSKakutei = 3;
  OS_UD local = Run(0);
  local.OSJyoCD = "42";
  local.OSKakutei = 2;
  const std::vector<OS_UD> runs{scratched, stopped, demoted, local};
  const UmaDosu d = Count(runs);
  EXPECT_EQ(d.counted, 3);
  EXPECT_EQ(d.all, (DosuWords{1, 1, 0, 0, 0, 1}));
  // The place tables are indexed by racecourse code minus one, so 東京 (05) is entry 4. Entry 10
  // follows the ten central courses and takes the local run.
  EXPECT_EQ(d.place[10], (DosuWords{0, 1, 0, 0, 0, 0}));  // the local run as "その他"
  UmaDosuOptions confirmed;
  confirmed.confirmedOrder = true;
  // With the confirmed order the demoted run moves from the wins to the thirds, and the other two
  // counted runs stay where they were.
  EXPECT_EQ(Count(runs, {}, confirmed).all, (DosuWords{0, 1, 1, 0, 0, 1}));
  // A surface filter keeps the all-runs table and leaves the others.
  UmaDosuOptions dirt;
  // 2 selects dirt. The hand-made runs have no dirt flag, so 東京 drops to zero while the overall
  // table keeps its three.
  dirt.surface = 2;
  const UmaDosu onDirt = Count(runs, {}, dirt);
  EXPECT_EQ(SumDosuWords(onDirt.all), 3);
  EXPECT_EQ(SumDosuWords(onDirt.place[4]), 0);
}

// Two turf runs and one on dirt, each differing in a few fields, show which tables a run enters
// and how the best values are gathered.
TEST_F(UmaDosuTest, TablesBestTimesAndTheWeightRange) {
  OS_UD fast = Run(2);
  // Times are tenths of a second: 935 is 93.5 seconds, shown as 1.33.5, and 337 for the last part
  // is 33.7.
  fast.OSTime = 935;
  fast.OSAgari = 337;
  fast.OSHoseiTime = 95;
  fast.OSBataiju = 470;
  OS_UD slow = Run(1);
  slow.OSTime = 940;
  slow.OSHoseiTime = 101;
  slow.OSBataiju = 482;
  slow.OSBaba = 3;
  slow.OSTenko = 3;
  OS_UD dirt = Run(5);
  dirt.OSCourseFlags = kCourseDirt;
  dirt.OSKyori = 1400;
  UmaDosuRef ref;
  ref.place = 5;
  ref.distance = 1600;
  ref.trackCode = 11;
  const UmaDosu d = Count({fast, slow, dirt}, ref);
  EXPECT_EQ(SumDosuWords(d.turf), 2);
  EXPECT_EQ(SumDosuWords(d.dirt), 1);
  EXPECT_EQ(SumDosuWords(d.sameCourse), 2);
  EXPECT_EQ(d.going[0], (DosuWords{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(d.going[2], (DosuWords{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(SumDosuWords(d.distance[6]), 2);
  EXPECT_EQ(SumDosuWords(d.distance[4]), 0);  // the dirt run is not on the reference's surface
  // Best time and best corrected figure are kept independently: 935 comes from the fast run, 101
  // from the slow one. The text therefore mixes two runs, with last part, course and finish taken
  // from the faster.
  EXPECT_EQ(d.best[6].time, 935);
  EXPECT_EQ(d.best[6].hosei, 101);
  EXPECT_EQ(DosuBestText(d.best[6]), "1.33.5(33.7) 101 " + SJ(u8"東２着"));
  EXPECT_EQ(DosuBestText(d.best[0]), "------(----)  --");
  EXPECT_EQ(SumDosuWords(d.rain), 1);
  // The dirt run has no body weight set and must not pull the minimum down, so the range is that
  // of the other two runs.
  EXPECT_EQ(d.bodyMin, 470);
  EXPECT_EQ(d.bodyMax, 482);
  EXPECT_EQ(Cell(d, ref, 0, 11, 1).text, SJ(u8"  470～482"));
  // Today's body weight on a card, yellow inside the range.
  EXPECT_TRUE(Cell(d, ref, 0, 12, 0).text.empty());
  UmaDosuRef card = ref;
  card.card = true;
  // 476 lies between 470 and 482 and is highlighted; 490 further down is above the range and is
  // not. The counts stay the same, as the weight belongs to the reference.
  card.bodyWeight = 476;
  EXPECT_EQ(Cell(d, card, 0, 12, 0).text, SJ(u8"本日体重"));
  EXPECT_EQ(Cell(d, card, 0, 12, 1).text, "  476kg");
  EXPECT_EQ(Cell(d, card, 0, 12, 1).style.back, vga::kYellow);
  card.bodyWeight = 490;
  EXPECT_NE(Cell(d, card, 0, 12, 1).style.back, vga::kYellow);
  // The same course is yellow for a central reference; titles white on blue.
  EXPECT_EQ(Cell(d, ref, 0, 4, 1).style.back, vga::kYellow);
  EXPECT_EQ(Cell(d, ref, 0, 0, 0).style.back, kDosuTitleBack);
  EXPECT_EQ(Cell(d, ref, 0, 0, 1).text, SJ(u8"調査全成績"));
  EXPECT_EQ(Cell(d, ref, 0, 0, 3).text, SJ(u8"距離別・芝"));
  // Row 0 is the title and 1600 m is the fourth distance of its window, so the reference's own
  // distance lands in row 4.
  EXPECT_EQ(Cell(d, ref, 0, 4, 2).text, SJ(u8"芝1600m"));
  EXPECT_EQ(Cell(d, ref, 0, 4, 3).style.back, vga::kYellow);
  EXPECT_EQ(Cell(d, ref, 0, 1, 2).style.back, kDosuLabelBack);
  EXPECT_EQ(Cell(d, ref, 0, 1, 2).style.text, vga::kBlue);
}

// The list of names grows without limit, but the counts have 63 entries. The reference's jockey
// takes the first, which leaves 62 for the 70 others; the last eight are listed and appear in the
// total of 71, yet have no counts.
TEST_F(UmaDosuTest, JockeysAfterThe63rdAreListedWithoutCounts) {
  std::vector<OS_UD> runs;
  for (int i = 0; i < 70; ++i) {
    OS_UD r = Run(i % 3 == 0 ? 1 : 4);
    // The precision pads with zeros, so each name is exactly eight characters and different:
    // J0000000, J0000001 and so on.
    r.OSKisi.KCName = StrFormat("J%7.7d", i);
    runs.push_back(r);
  }
  // The reference's jockey is entered first, without runs.
  UmaDosuRef ref;
  ref.jockeyCode = 9;
  ref.jockeyName = "REF-JOCK";
  const UmaDosu d = Count(runs, ref);
  ASSERT_EQ(d.jockeys.size(), 71u);
  int counted = 0;
  for (const DosuWords& c : d.jockey) counted += static_cast<int>(SumDosuWords(c));
  EXPECT_EQ(counted, 62);  // entries 2 to 63
  // The reference's jockey keeps the first row whatever the ranking says, here even with no runs
  // at all.
  EXPECT_EQ(d.jockeyRows[0], 0);
  EXPECT_EQ(Cell(d, ref, 1, 0, 3).text, SJ(u8"騎手別 (全 71 人)"));
  EXPECT_EQ(Cell(d, ref, 1, 1, 2).text, "REF-JOCK");
  EXPECT_EQ(Cell(d, ref, 1, 1, 3).text, SJ(u8"(未)"));
  EXPECT_EQ(Cell(d, ref, 1, 1, 3).style.back, vga::kYellow);
  // Then the most wins: winners J0000000, J0000003, ... (the last first).
  for (int row = 2; row <= 5; ++row) {
    // Grid row 0 is the title, so grid row n shows entry n - 1 of jockeyRows, which in turn points
    // into the names and counts.
    const int index = d.jockeyRows[static_cast<size_t>(row - 1)];
    ASSERT_GT(index, 0);
    EXPECT_EQ(d.jockey[static_cast<size_t>(index)][0], 1) << row;
  }
  // A ranked order: more wins, then more 2nd places above.
  OS_UD a1 = Run(1), a2 = Run(1), b1 = Run(1), b2 = Run(2), c1 = Run(2);
  a1.OSKisi.KCName = a2.OSKisi.KCName = "AAAAAAAA";
  b1.OSKisi.KCName = b2.OSKisi.KCName = "BBBBBBBB";
  c1.OSKisi.KCName = "CCCCCCCC";
  // Entered in the order C, B, A so that the ranking cannot pass by accident. C stays on top with
  // no win because the first entry is not ranked; then A with two wins comes before B with a win
  // and a second. The -1 ends the rows.
  const UmaDosu ranked = Count({c1, b1, a1, b2, a2});
  EXPECT_EQ(ranked.jockeys[static_cast<size_t>(ranked.jockeyRows[0])], "CCCCCCCC");  // the first entered
  EXPECT_EQ(ranked.jockeys[static_cast<size_t>(ranked.jockeyRows[1])], "AAAAAAAA");
  EXPECT_EQ(ranked.jockeys[static_cast<size_t>(ranked.jockeyRows[2])], "BBBBBBBB");
  EXPECT_EQ(ranked.jockeyRows[3], -1);
}

// The finding is made when counting and the reference decides at drawing whether it is shown. Both
// lists are therefore counted without a reference and drawn against three of them.
TEST_F(UmaDosuTest, TheLongShotNoteOnlyForALongShotReference) {
  std::vector<OS_UD> strong;
  // Two of the three wins came at popularity 7 and 9, which gives the stronger finding, 1. The
  // list below has second places at 5, 5 and 4 and gives the weaker one, 3.
  for (int popularity : {7, 9, 1}) {
    OS_UD r = Run(1);
    r.OSNinki = static_cast<uint8_t>(popularity);
    strong.push_back(r);
  }
  std::vector<OS_UD> weak;
  for (int popularity : {5, 5, 4, 1}) {
    OS_UD r = Run(2);
    r.OSNinki = static_cast<uint8_t>(popularity);
    weak.push_back(r);
  }
  UmaDosuRef noPopularity, favourite, fourth;
  // The limit lies between 3 and 4: a reference at 3 hides the note, one at 4 or without any
  // popularity lets it show.
  favourite.popularity = 3;
  fourth.popularity = 4;
  const UmaDosu s = Count(strong), w = Count(weak);
  EXPECT_EQ(s.longShot, 1);
  EXPECT_EQ(w.longShot, 3);
  EXPECT_EQ(Cell(s, noPopularity, 2, 5, 3).text, SJ(u8"    大穴傾向有り"));
  EXPECT_EQ(Cell(s, noPopularity, 2, 5, 3).style.back, vga::kLime);
  EXPECT_EQ(Cell(w, fourth, 2, 5, 3).text, SJ(u8"    穴傾向有り"));
  EXPECT_TRUE(Cell(s, favourite, 2, 5, 3).text.empty());
  // One long shot among favourites: no note.
  std::vector<OS_UD> favourites = weak;
  // The runs at 5, 5 and 4 are still there but now make up three of eight instead of three of
  // four, and the finding falls from 3 to 0.
  for (int i = 0; i < 4; ++i) favourites.push_back(Run(1));
  EXPECT_EQ(Count(favourites).longShot, 0);
}

TEST_F(UmaDosuTest, ShownClassesAndRunsSinceALayoff) {
  OS_UD g1 = Run(5);
  g1.OSClass = 192;
  OS_UD g3 = Run(3);
  g3.OSClass = 160;
  OS_UD open = Run(2);
  open.OSClass = 128;
  UmaDosuRef lowRef;
  lowRef.classCode = 16;
  const UmaDosu d = Count({g1, g3, open}, lowRef);
  // Highest class first. The last place holds category 1, that of the reference's code 16. Without
  // a reference, a single run of code 16 gives 2, 1 and 0, its own category between its
  // neighbours.
  EXPECT_EQ(d.shownClasses, (std::array<int, 3>{kDosuOpenAndAbove, 4, 1}));
  EXPECT_EQ(SumDosuWords(d.classCategory[kDosuOpenAndAbove]), 3);
  EXPECT_EQ(SumDosuWords(d.relativeClass[1]), 3);
  EXPECT_EQ(Count({Run(1)}).shownClasses, (std::array<int, 3>{2, 1, 0}));
  // Newest first: the third run was the first back from 12 weeks.
  std::vector<OS_UD> runs{Run(1), Run(2), Run(3), Run(4)};
  runs[2].OSKankaku = 12;
  runs.push_back(MakeEndEntry());
  // Counts from the given run back to the run that ended the layoff: two steps from index 0, none
  // from index 2. From index 3 the search meets the end entry first and returns -1.
  EXPECT_EQ(RunsSinceLayoff(runs, 0, 10), 2);
  EXPECT_EQ(RunsSinceLayoff(runs, 2, 10), 0);
  EXPECT_EQ(RunsSinceLayoff(runs, 3, 10), -1);  // the end entry
  const UmaDosu counted = CountUmaDosu(runs, {}, {}, nullptr);
  // The run after the comeback is runs[1], a second place, and the one after that is runs[0], a
  // win. The comeback itself is not in this table; it is counted under the longest interval.
  EXPECT_EQ(counted.layoff[0], (DosuWords{0, 1, 0, 0, 0, 0}));  // "２戦目"
  EXPECT_EQ(counted.layoff[1], (DosuWords{1, 0, 0, 0, 0, 0}));  // "３戦目"
  EXPECT_EQ(SumDosuWords(counted.interval[5]), 1);               // 12 weeks
}

// The card's runner rows with hand-made runs (read already).
void FillCard(RaceCard& card, const std::vector<OS_UD>& runs) {
  card.kind = kCardNormal;
  card.raceKey = "05241111";
  Denma& h = card.header;
  h.raceKey = card.raceKey;
  h.place = 5;
  h.year = "24";
  h.month = "06";
  h.dayOfMonth = "02";
  h.raceNo = "11";
  h.distance = 1600;
  h.trackCode = 11;
  h.courseFlags = MakeCourseFlags(11, '1');
  h.classCode = 16;
  h.runnerCount = 2;
  card.runnerCount = 2;
  card.runners.assign(2, O_UD{});
  for (int n = 1; n <= 2; ++n) {
    O_UD& row = card.runners[static_cast<size_t>(n - 1)];
    row.OUIndex.UXCode = StrFormat("201099%2.2d", n);
    row.OUUmaban = static_cast<uint8_t>(n);
    // Four weeks is below the layoff threshold, so today's race can be the second or third run
    // since a comeback and not a new comeback.
    row.OUKankaku = 4;
    row.OUNinki = 2;
    row.OUKisi.KCCode = 7;
    row.OUKisi.KCName = "CARD-JOC";
    row.OURuns = n == 1 ? runs : std::vector<OS_UD>{};
    row.OURuns.push_back(MakeEndEntry());
  }
}

TEST_F(UmaDosuTest, ACardRunnerBackFromALayoffHighlightsItsSecondRun) {
  std::vector<OS_UD> runs{Run(1), Run(3)};
  // The comeback is the newest past run, so runsSinceLayoff is 0 and today's race is the second
  // run back.
  runs[0].OSKankaku = 20;  // the newest run was the first back
  RaceCard card;
  card.ownNode = Vlm().AddHistoryNode(root_, nullptr, 0, "card");
  FillCard(card, runs);
  DosuView view;
  UmaDataScreen s(view);
  ASSERT_TRUE(s.OpenCardUma(card, 1));
  s.tcUDChange(7);
  const UmaDosuRef& ref = s.DosuRef();
  EXPECT_TRUE(ref.card);
  EXPECT_EQ(ref.place, 5);
  EXPECT_EQ(ref.runsSinceLayoff, 0);
  EXPECT_EQ(ref.jockeyName, "CARD-JOC");
  EXPECT_EQ(s.dgDosuADrawCell(5, 8).style.back, vga::kYellow);  // "２戦目"
  EXPECT_NE(s.dgDosuADrawCell(5, 9).style.back, vga::kYellow);
  EXPECT_EQ(s.dgDosuADrawCell(3, 2).style.back, vga::kYellow);  // popularity 2 in "２～３"
  EXPECT_GT(view.shown, 0);
  // Not below the threshold today: nothing.
  card.runners[0].OUKankaku = 10;
  // The changed runner row is taken up when a count tab is shown, so the test leaves the tab and
  // returns before it looks at the cell again.
  s.tcUDChange(6);
  s.tcUDChange(7);
  EXPECT_NE(s.dgDosuADrawCell(5, 8).style.back, vga::kYellow);
  // A horse without runs highlights no row of "休み明け別".
  ASSERT_TRUE(s.OpenCardUma(card, 2));
  s.tcUDChange(7);
  // -1 keeps a horse without a past apart from 0, which would highlight the second run.
  EXPECT_EQ(s.DosuRef().runsSinceLayoff, -1);
  for (int row = 8; row <= 11; ++row) EXPECT_NE(s.dgDosuADrawCell(5, row).style.back, vga::kYellow) << row;
}

TEST_F(UmaDosuTest, AHorseWithoutRunsShowsNoCountsAnywhere) {
  DosuView view;
  UmaDataScreen s(view);
  ASSERT_TRUE(s.OpenUma(test::kHorseB, root_));
  for (int tab = 5; tab <= 7; ++tab) {
    s.tcUDChange(tab);
    for (int row = 0; row < s.DosuRows(); ++row) {
      // Counts stand in the odd columns with their label one column to the left.
      for (int column = 1; column < kDosuColumns; column += 2) {
        const UmaCell c = s.dgDosuADrawCell(column, row);
        // Titles and rows without a label carry no count, so they are skipped before the text is
        // compared.
        const bool count = c.style.back != kDosuTitleBack && !s.dgDosuADrawCell(column - 1, row).text.empty();
        if (!count) continue;
        // The best times on the first count tab show dashes instead of "(未)". The body weight rows
        // at the foot of its column 1 hold no count and are left out of the check.
        if (tab == 5 && column == 5 && row >= 1 && row <= 7) {
          EXPECT_TRUE(c.text.starts_with("------")) << row;
        } else if (!(tab == 5 && column == 1 && row >= 11)) {
          EXPECT_EQ(c.text, SJ(u8"(未)")) << tab << " " << row << " " << column;
        }
      }
    }
  }
}

TEST_F(UmaDosuTest, ModesAndTheSurfaceFilter) {
  DosuView view;
  UmaDataScreen s(view);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  s.tcUDChange(6);
  // Taken after the tab change, because showing a count tab may itself count. The checks below
  // compare against this number.
  const int runs = s.DosuCountRuns();
  EXPECT_EQ(s.DosuRateMode(), kDosuRateTop2);
  s.spbTanRateClick(kDosuRateTop3);
  EXPECT_EQ(s.Flags().At(uma_flag::kRateButton), '2');
  EXPECT_EQ(s.DosuCountRuns(), runs);  // a repaint, no count
  // The six-count form also changes the text alone. With top-three rate chosen, one win in two
  // runs reads 50.0.
  s.spbDosu4Click(true);
  EXPECT_TRUE(s.DosuSixCounts());
  EXPECT_EQ(s.DosuCellText({1, 0, 0, 0, 0, 1}, false), " 1- 0- 0- 0- 0- 1  50.0");
  EXPECT_TRUE(s.DosuTypeBarVisible());
  // The surface decides which runs enter the tables, so this has to count again, and the title of
  // the table names the surface.
  s.spbDosuAClick(1);
  EXPECT_EQ(s.DosuSurface(), 1);
  EXPECT_EQ(s.DosuCountRuns(), runs + 1);
  EXPECT_EQ(s.dgDosuADrawCell(1, 0).text, SJ(u8"場所別・芝"));
  s.tcUDChange(5);
  EXPECT_FALSE(s.DosuTypeBarVisible());
}

}  // namespace
}  // namespace zelq
