// The three-line display's cells over hand-made runs: the race column in and
// outside the aggregation period, the courses, the horse-data texts of a
// loaded group, the result texts and colours, the fixed texts of missing
// previous runs, the titles and the owner dump of a horse group.
#include "screens/racelist/dlog_multi_line_cells.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "foundation/course_flags.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_horse_group.h"
#include "store/os_ud.h"
#include "support/test_vlm.h"

namespace zelq::three_line_test {
namespace {

// Turns a UTF-8 literal into the Shift-JIS text the cells hold. The case tables keep their
// expected texts as char8_t pointers and pass them through here only when they are compared.
std::string U(const char8_t* s) { return detail::SjisFromU8(s); }

// Cell() hands this in as the base colour, and a race cell inside the period must give it back as
// its background.
constexpr Color kBase = ColorFromRgb(0xFFFFFF);
constexpr Color kBlack = ColorFromRgb(0x000000);
constexpr Color kMaroon = ColorFromRgb(0x800000);
constexpr Color kSilver = ColorFromRgb(0xC0C0C0);
constexpr Color kRed = ColorFromRgb(0xFF0000);
constexpr Color kBlue = ColorFromRgb(0x0000FF);
constexpr Color kGreen = ColorFromRgb(0x008000);
constexpr Color kYellow = ColorFromRgb(0xFFFF00);
constexpr Color kLime = ColorFromRgb(0x00FF00);
constexpr Color kLightRed = ColorFromRgb(0xFF6060);

// 東京 2回10日 11R on 2024.05.26: turf 2400 m, 18 runners; horse 5 of frame
// 3, the winner at 12.3 with 150 yen for a place.
OS_UD SampleRun() {
  OS_UD r;
  r.OSJyoCD = "05";
  r.OSYear = "24";
  // The day is a single character, so it goes on with letters after 9: 'A' comes out as "10日" in
  // the race column.
  r.OSKai = '2';
  r.OSNichi = 'A';
  r.OSRaceNum = "11";
  r.OSUmaban = "05";
  r.OSMonth = "05";
  r.OSDay = "26";
  r.OSStatus = kRunLoaded;
  r.OSWakuban = 3;
  r.OSRaceName = "DERBY";
  r.OSTorokuTosu = 18;
  r.OSSyussoTosu = 18;
  r.OSKyori = 2400;
  r.OSBaba = 1;
  r.OSTenko = 1;
  r.OSKakutei = 1;
  r.OSNyusen = 1;
  r.OSNinki = 1;
  // Tenths of a kilogram: 575 is written "57.5k". A whole weight loses its decimal, so 550 is
  // written "55k".
  r.OSFutan = 575;
  r.OSTanOdds = 12.3;
  r.OSPayFuku = 150;
  r.OSBataiju = 480;
  r.OSZogen = 4;
  r.OSKankaku = 12;
  r.OSAgari = 339;
  // Tenths of a second: 1445 is 144.5 s, that is 2 minutes and 24.5 s, written "2.24.5".
  r.OSTime = 1445;
  r.OSTimeSa = -2;
  r.OSUma.UXCode = "21101234";
  r.OSUma.UXName = "HORSE";
  r.OSKisi.KCName = "JOCKEY";
  r.OSChok.KCName = "TRAINER";
  // Eighteen blanks are an id that names no run, so the sample starts with neither a previous nor
  // a next run.
  r.OSPrevRaceId = std::string(18, ' ');
  r.OSNextRaceId = std::string(18, ' ');
  return r;
}

class Group : public ListItemSource {
 public:
  // A group of exactly one horse. The answer points into this object, so changing u's code between
  // two Cell() calls is enough to make the row's horse unknown to the group.
  const TUList* FindGroupHorse(std::string_view key, int* index) override {
    *index = 0;
    return key == u.Key() ? &u : nullptr;
  }
  // The same text for any row and item, so "OWNER" in a cell shows that the owner was asked of the
  // source and not taken from u.
  std::string GroupRowSubText(int, int) override { return "OWNER"; }
  TUList u;
};

class ThreeLineCellsTest : public ::testing::Test {
 protected:
  // data_ keeps a pointer to rows_, not a copy. A test can therefore edit or replace rows_[0] in
  // place, and the next Cell() call shows the change.
  ThreeLineCellsTest() {
    rows_ = {SampleRun()};
    data_.rows = &rows_;
  }
  // Builds the cell anew on each call from the current data_, state_ and source_. Grid row 1 is
  // the first run, rows_[0].
  ThreeLineCell Cell(int column, int gridRow = 1) {
    return ThreeLineDataCell(data_, state_, source_, kBase, column, gridRow);
  }
  // The part at line and x (units of CharWidth); fails when there is none.
  static ThreeLinePart At(const ThreeLineCell& c, int line, int units) {
    for (const ThreeLinePart& p : c.parts) {
      if (p.line == line && p.units == units) return p;
    }
    // The failure is recorded without ending the test. The empty part returned after it lets the
    // caller's comparisons run on without touching an invalid element.
    ADD_FAILURE() << "no part at line " << line << " x " << units;
    return {};
  }
  // The same search as At() without a failure on a miss, for checks that a part must be absent.
  static bool Has(const ThreeLineCell& c, int line, int units) {
    for (const ThreeLinePart& p : c.parts) {
      if (p.line == line && p.units == units) return true;
    }
    return false;
  }
  // Declared first so that it is built before the runs and the grid data and destroyed after them.
  test::TestVlm env_;
  std::vector<OS_UD> rows_, zen_;
  ListGridData data_;
  ListItemState state_;
  Group source_;
};

TEST_F(ThreeLineCellsTest, RaceColumnInAndOutsideTheAggregationPeriod) {
  rows_[0].OSRowFlag = kRowFlagMarked;
  rows_[0].OSRaceMark[0] = "11ABCD";
  const ThreeLineCell in = Cell(0);
  ASSERT_TRUE(in.paint);
  EXPECT_EQ(in.back, kBase);
  struct Case {
    int line, units;
    const char8_t* text;
    Color font;
  };
  const Case cases[] = {
      {1, 0, u8"2024.05.26", kMaroon},  {1, 12, u8"DERBY", kMaroon},  {2, 0, u8"2回東京10日", kBlack},
      {3, 0, u8"★", kRed},               {3, 2, u8"11R 18頭", kBlack}, {3, 17, u8"良", kBlack},
  };
  for (const Case& c : cases) {
    const ThreeLinePart p = At(in, c.line, c.units);
    EXPECT_EQ(p.text, U(c.text)) << c.line << "/" << c.units;
    EXPECT_EQ(p.font, c.font) << c.line << "/" << c.units;
  }
  EXPECT_TRUE(At(in, 1, 12).bold);
  EXPECT_EQ(At(in, 2, 12).text, SJ(u8"芝2400m"));
  EXPECT_EQ(At(in, 1, 0).pixels, 2);
  EXPECT_EQ(At(in, 3, 12).pixels, 2);  // chained from the first part
  EXPECT_EQ(At(in, 3, 20).text, "ABCD");
  EXPECT_TRUE(At(in, 3, 20).back.has_value());

  // Outside the period the race column goes silver; the mark stays red and
  // the result column keeps its colours.
  data_.inSumPeriod = [](std::string_view) { return false; };
  const ThreeLineCell out = Cell(0);
  for (const Case& c : cases) {
    // The star is the one red entry in the table, so its colour alone picks out the exception.
    // Another red entry added to the table would also be expected to stay red outside the period.
    EXPECT_EQ(At(out, c.line, c.units).font, c.font == kRed ? kRed : kSilver) << c.line << "/" << c.units;
  }
  EXPECT_EQ(At(out, 2, 12).font, kSilver);
  // Outside the period the label loses its own background as well, not just its font colour.
  EXPECT_FALSE(At(out, 3, 20).back.has_value());
  EXPECT_EQ(At(Cell(2), 1, 0).font, kGreen);
  EXPECT_EQ(At(Cell(2), 1, 22).back, kYellow);
}

TEST_F(ThreeLineCellsTest, CourseTexts) {
  struct Case {
    const char* place;
    int distance;
    uint8_t flags;
    const char* kubun;
    const char8_t* text;
  };
  // Place, distance and flags act together. With kCourseOuter set, 1600 m gets "･外" in 08 and 04
  // but not in 05, while 1000 m in 04 gets "･直" with no flag at all. The kubun is two characters
  // wide: blanks add nothing, and "B " is written as "(B)" without its blank.
  const Case cases[] = {
      {"04", 1000, 0, "  ", u8"芝1000m･直"},  // 新潟's straight course
      {"08", 1600, kCourseOuter, "  ", u8"芝1600m･外"},
      {"04", 1600, kCourseOuter, "  ", u8"芝1600m･外"},
      {"05", 1600, kCourseOuter, "  ", u8"芝1600m"},  // no outer loop named in 東京
      {"05", 2000, 0, "B ", u8"芝2000m(B)"},
      {"06", 1200, kCourseDirt, "  ", u8"ダ1200m"},
  };
  for (const Case& c : cases) {
    // Each pass sets all four fields, so no case inherits a value from the one before it.
    rows_[0].OSJyoCD = c.place;
    rows_[0].OSKyori = static_cast<uint16_t>(c.distance);
    rows_[0].OSCourseFlags = c.flags;
    rows_[0].OSCourseKubun = c.kubun;
    EXPECT_EQ(At(Cell(0), 2, 12).text, U(c.text)) << c.place << " " << c.distance;
  }
}

TEST_F(ThreeLineCellsTest, HorseColumnShowsTheGroupTextsOnlyForAHorseInTheLoadedGroup) {
  // The same code as SampleRun()'s horse. This match is what lets FindGroupHorse() return u for
  // the row.
  source_.u.Entry.UXCode = "21101234";
  source_.u.BreederName = "BREEDER";
  source_.u.SireName = "SIRE-NAME-LONGER-THAN-18";
  source_.u.DamSireName = "DAMSIRE";
  source_.u.Entry.UXKeiro = 2;
  // Month and day only. The year in the expected " 2021.03.05" agrees with the "21" that begins
  // the horse's code.
  source_.u.Entry.UXBirth = "0305";
  state_.groupLoaded = true;
  const ThreeLineCell c = Cell(1);
  EXPECT_EQ(At(c, 1, 0).text, " HORSE");
  EXPECT_TRUE(At(c, 1, 0).bold);
  EXPECT_EQ(At(c, 1, 21).text, "OWNER              BREEDER           ");
  EXPECT_EQ(At(c, 1, 21).font, kMaroon);
  EXPECT_EQ(At(c, 2, 21).text, "SIRE-NAME-LONGER-T ");
  EXPECT_EQ(At(c, 2, 21).font, kBlue);
  // The sire field is 18 characters and a blank, so from x 21 the next field begins at 21 + 19 =
  // 40. The 24-character sire name was cut to fit, and the shorter name here is filled up with
  // blanks.
  EXPECT_EQ(At(c, 2, 40).text, "DAMSIRE           ");
  const ThreeLinePart birth = At(c, 3, 21);
  EXPECT_EQ(birth.font, kGreen);
  EXPECT_NE(birth.text.find(" 2021.03.05"), std::string::npos) << birth.text;
  // Only the presence of the name is checked, so the blanks and other text around it in this part
  // are left open.
  EXPECT_EQ(At(c, 3, 0).text.find("TRAINER") != std::string::npos, true);

  source_.u.Entry.UXCode = "21109999";  // another horse
  const ThreeLineCell other = Cell(1);
  EXPECT_FALSE(Has(other, 1, 21));
  EXPECT_FALSE(Has(other, 2, 21));
  EXPECT_FALSE(Has(other, 3, 21));
  // The matching code is put back first, so that the unloaded group is the only reason left for
  // the missing texts.
  source_.u.Entry.UXCode = "21101234";
  state_.groupLoaded = false;
  EXPECT_FALSE(Has(Cell(1), 3, 21));
}

TEST_F(ThreeLineCellsTest, ResultColumnTextsAndColours) {
  const ThreeLineCell c = Cell(2);
  struct Case {
    int line, units;
    const char8_t* text;
    Color font;
  };
  const Case cases[] = {
      {1, 0, u8"3枠 5番 ", kGreen}, {1, 22, u8"１着", kBlack},      {1, 38, u8"複    150円", kGreen},
      {2, 0, u8"57.5k", kMaroon},   {2, 6, u8" 1人", kBlack},       {2, 10, u8"( 12.3)", kRed},
      {2, 19, u8"480kg", kMaroon},  {3, 0, u8"2.24.5", kBlack},     {3, 14, u8"33.9", kBlack},
  };
  for (const Case& k : cases) {
    const ThreeLinePart p = At(c, k.line, k.units);
    EXPECT_EQ(p.text, U(k.text)) << k.line << "/" << k.units;
    EXPECT_EQ(p.font, k.font) << k.line << "/" << k.units;
  }
  EXPECT_TRUE(At(c, 1, 22).bold);
  EXPECT_EQ(At(c, 1, 22).back, kYellow);
  EXPECT_TRUE(At(c, 1, 9).bold);
  EXPECT_FALSE(Has(c, 2, 32));  // no interval without a previous run

  struct Row {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing; one
    // with a capture would not convert.
    void (*set)(OS_UD&);
    int line, units;
    const char8_t* text;
  };
  // A weight or a last 3F of 999 means unknown and is written as dashes. A non-zero OSIjyo
  // replaces the popularity with "--". The runner-up still shows its odds, only in another colour.
  const Row rows[] = {
      {"handicap", [](OS_UD& r) { r.OSFutan = 550; r.OSJoken = 0x10; }, 2, 0, u8"55k"},
      {"scratched", [](OS_UD& r) { r.OSIjyo = 1; }, 2, 6, u8"--人"},
      {"no weight", [](OS_UD& r) { r.OSBataiju = 999; }, 2, 19, u8"-----"},
      {"no last 3F", [](OS_UD& r) { r.OSAgari = 999; }, 3, 14, u8"----"},
      {"second", [](OS_UD& r) { r.OSKakutei = 2; r.OSNyusen = 2; }, 2, 10, u8"( 12.3)"},
  };
  for (const Row& k : rows) {
    // Starting from a fresh sample keeps the cases apart. After the loop rows_[0] is still the
    // runner-up of the last case, and the checks below rely on that.
    rows_[0] = SampleRun();
    k.set(rows_[0]);
    EXPECT_EQ(At(Cell(2), k.line, k.units).text, U(k.text)) << k.what;
  }
  EXPECT_EQ(At(Cell(2), 2, 0).font, kMaroon);  // the last case's weight
  // The two changes of the "handicap" case again, this time for the colour: the carried weight
  // turns from maroon to blue.
  rows_[0].OSFutan = 550;
  rows_[0].OSJoken = 0x10;
  EXPECT_EQ(At(Cell(2), 2, 0).font, kBlue);
  EXPECT_EQ(At(Cell(2), 2, 10).font, kBlack);  // not the winner

  // Rows hold -5.0 (or 0) without odds: nothing is written.
  for (double odds : {-5.0, 0.0, 0.9}) {
    // The 0.9 shows that the limit is not zero: positive odds below 1 are left out too.
    rows_[0].OSTanOdds = odds;
    EXPECT_FALSE(Has(Cell(2), 2, 10)) << odds;
  }
}

TEST_F(ThreeLineCellsTest, WeightChangeAndIntervalComeWithPreviousRuns) {
  OS_UD prev = SampleRun();
  // The two runs are 25 days apart, yet 12 weeks are expected below. The cell prints OSKankaku as
  // the row holds it and does not work the interval out from the dates.
  prev.OSDay = "01";
  zen_ = {prev};
  data_.zenRows = &zen_;
  state_.zenLoaded = 1;
  struct Case {
    int zogen, weeks, listMode;
    const char8_t* weight;
    const char8_t* interval;
    std::optional<Color> back;
  };
  // In list mode 4, 12 weeks gets a lime background, 9 weeks none, and both 26 and -30 weeks light
  // red. The first and last cases differ only in the list mode, and mode 6 drops the background. A
  // change of 999 is written as dashes, and a change of 0 carries no sign.
  const Case cases[] = {
      {4, 12, 4, u8"480kg( +4)", u8"12週", kLime},  {-6, 9, 4, u8"480kg( -6)", u8" 9週", std::nullopt},
      {999, 26, 4, u8"480kg(---)", u8"26週", kLightRed}, {0, -30, 4, u8"480kg(  0)", u8"-30週", kLightRed},
      {4, 12, 6, u8"480kg( +4)", u8"12週", std::nullopt},
  };
  for (const Case& k : cases) {
    rows_[0].OSZogen = k.zogen;
    rows_[0].OSKankaku = k.weeks;
    state_.listMode = k.listMode;
    const ThreeLineCell c = Cell(2);
    EXPECT_EQ(At(c, 2, 19).text, U(k.weight)) << k.zogen;
    EXPECT_EQ(At(c, 2, 32).text, U(k.interval)) << k.weeks;
    EXPECT_EQ(At(c, 2, 32).back, k.back) << k.weeks << " mode " << k.listMode;
  }
  // An entry that holds no run gives no interval.
  zen_[0].OSStatus = kRunNoRunFirst;
  EXPECT_FALSE(Has(Cell(2), 2, 32));
}

TEST_F(ThreeLineCellsTest, PreviousRunColumnsWithoutAPreviousRun) {
  struct Case {
    const char* what;
    bool entry;
    int zenLoaded;
    int interval;
    const char* prevId;
    const char* nextId;
    const char8_t* text;
    Color font;
  };
  // The stored interval can decide the text: -992 means data not updated and -991 a debut. With an
  // interval of 0 the run id decides. A previous id without its run gives "前走データ無し"; for the next
  // run a blank id gives "未走" and a filled one "初出走他".
  const Case cases[] = {
      {"not read", false, 1, 0, "", "", u8"前走データ未読", kSilver},
      {"not updated", true, 1, -992, "", "", u8"馬データ未更新？", kRed},
      {"next run none", true, 2, 0, "", "", u8"未走", kBlack},
      {"previous missing", true, 1, 0, "202405260511", "", u8"前走データ無し", kSilver},
      {"debut", true, 1, -991, "", "", u8"初出走他", kBlack},
      {"next run listed", true, 2, 0, "", "202406020511", u8"初出走他", kBlack},
  };
  for (const Case& k : cases) {
    rows_[0] = SampleRun();
    rows_[0].OSKankaku = k.interval;
    // Fills the id up to its 18 characters. The 12-character id gets six blanks, and an empty one
    // becomes the all-blank id that names no run.
    rows_[0].OSPrevRaceId = (std::string(k.prevId) + std::string(18, ' ')).substr(0, 18);
    rows_[0].OSNextRaceId = (std::string(k.nextId) + std::string(18, ' ')).substr(0, 18);
    OS_UD none = SampleRun();
    none.OSStatus = kRunNoRunFirst;
    zen_ = {none};
    // A null list stands for previous runs that were never read, which differs from an entry that
    // is there but holds no run.
    data_.zenRows = k.entry ? &zen_ : nullptr;
    state_.zenLoaded = k.zenLoaded;
    // Both previous-run columns must show the same single text, on the middle line.
    for (int column : {3, 4}) {
      const ThreeLineCell c = Cell(column);
      ASSERT_EQ(c.parts.size(), 1u) << k.what;
      EXPECT_EQ(c.parts[0].line, 2) << k.what;
      EXPECT_EQ(c.parts[0].text, U(k.text)) << k.what;
      EXPECT_EQ(c.parts[0].font, k.font) << k.what;
    }
  }
}

TEST_F(ThreeLineCellsTest, PreviousRunColumnsWithARun) {
  OS_UD prev = SampleRun();
  prev.OSJyoCD = "04";
  prev.OSKyori = 1000;
  // A horse number of "00" is written "--番" instead of a number.
  prev.OSUmaban = "00";
  prev.OSKisi.KCName = "OTHER";
  // SampleRun() leaves the jockey's code unset, so this run differs from the row in both name and
  // code. The name is then expected with a leading "*".
  prev.OSKisi.KCCode = 9;
  zen_ = {prev};
  data_.zenRows = &zen_;
  state_.zenLoaded = 1;
  const ThreeLineCell race = Cell(3);
  EXPECT_EQ(At(race, 1, 0).text, "2024.05.26");
  EXPECT_EQ(At(race, 1, 0).font, kMaroon);
  EXPECT_EQ(At(race, 2, 0).text, SJ(u8"2回新潟10日"));
  // The dot is the full-width one here, while CourseTexts expects the half-width one for the row's
  // own race. The two columns must not be given one shared expected text.
  EXPECT_EQ(At(race, 2, 12).text, SJ(u8"芝1000m・直"));
  const ThreeLineCell result = Cell(4);
  EXPECT_EQ(At(result, 1, 0).text, SJ(u8"3枠--番 "));
  // rfind at position 0 is a test for the beginning of the text, so whatever follows the name is
  // left open.
  EXPECT_EQ(At(result, 1, 9).text.rfind("*OTHER", 0), 0u);
  EXPECT_EQ(At(result, 1, 27).text, "480kg");
  EXPECT_EQ(At(result, 3, 15).text, "33.9");
}

TEST(ThreeLineTitles, ColumnsTitlesAndColours) {
  // Three columns for the row's own run, and two more once previous (1) or next (2) runs are
  // loaded.
  EXPECT_EQ(ThreeLineColumnCount(0), 3);
  EXPECT_EQ(ThreeLineColumnCount(1), 5);
  EXPECT_EQ(ThreeLineColumnCount(2), 5);
  struct Case {
    int column, zenLoaded;
    const char8_t* title;
    Color back;
  };
  const Case cases[] = {
      {0, 0, u8"レース項目", kBlue},      {1, 0, u8"馬項目", kBlue},        {2, 0, u8"成績項目", kBlue},
      {3, 1, u8"前走レース項目", kRed},   {4, 1, u8"前走成績項目", kRed},   {3, 2, u8"次走レース項目", kRed},
      {4, 2, u8"次走成績項目", kRed},
  };
  for (const Case& k : cases) {
    const ThreeLineCell c = ThreeLineTitleCell(k.column, k.zenLoaded, 4);
    ASSERT_EQ(c.parts.size(), 1u);
    EXPECT_EQ(c.parts[0].text, U(k.title));
    EXPECT_EQ(c.parts[0].font, ColorFromRgb(0xFFFFFF));
    EXPECT_EQ(c.back, k.back);
  }
}

TEST(GroupOwners, OneLinePerEntryOnlyWithHorseData) {
  HorseGroup g;
  TUList a, b;
  a.Entry.UXName = "ALPHA";
  a.OwnerName = "OWNER ONE";
  b.Entry.UXName = "BRAVO";
  b.OwnerName = "OWNER TWO";
  g.UmaGroup = {a, b};
  // The entries are already there, so it is the GroupLoaded flag, not an empty list, that keeps
  // the text empty.
  EXPECT_EQ(GroupOwnersText(g), "");
  g.GroupLoaded = true;
  // Two blanks part the name from the owner, and the last line ends in CR LF as well.
  EXPECT_EQ(GroupOwnersText(g), "ALPHA  OWNER ONE\r\nBRAVO  OWNER TWO\r\n");
}

}  // namespace
}  // namespace zelq::three_line_test
