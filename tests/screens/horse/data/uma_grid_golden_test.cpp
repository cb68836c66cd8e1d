// Every item of the past-run grid over fixture horse A, title row and all
// fourteen run rows, against fixtures/uma_grid_a.txt (written by hand from
// the item catalogue): text, text and background colours, bold, font and
// alignment of each cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/color.h"
#include "foundation/cp932.h"
#include "foundation/run_texts.h"
#include "foundation/settings_sections.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_cell_style.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

class GoldenView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

// One expected cell; the colours as 0xBBGGRR, "row" the plain row colour.
struct Want {
  std::string text;
  Color fore = vga::kBlack;
  // ReadGolden sets this on each line it takes; an empty back field means the plain row colour,
  // not this zero.
  Color back = 0;
  bool bold = false;
  bool ui = false;
  CellDraw draw = CellDraw::kPlain;
  bool selfDrawn = false;  // laps or course-group labels drawn by the cell itself
  int line = 0;
};

// Strips spaces at both ends, but no tabs or line-end characters. For "  red " the first kept
// position is 2 and the last 4, so three characters from position 2 are taken. A string of spaces
// only has no first position and returns empty before the subtraction.
std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Cuts a line at the bars outside quotes and trims each field. The quotes stay in the field, so
// spaces inside them survive the trimming and a bar between them belongs to the text. There is no
// escape, so a text cannot hold a quote of its own.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (const char ch : line) {
    // No else here: the quote flips the state and is then also added to the field, where
    // ReadGolden tests for it.
    if (ch == '"') quoted = !quoted;
    if (ch == '|' && !quoted) {
      out.push_back(Trimmed(cur));
      cur.clear();
    } else {
      cur += ch;
    }
  }
  out.push_back(Trimmed(cur));
  return out;
}

// Turns a colour field into a value. The word "row" gives the colour passed in, a name is looked
// up in the table, and "0x8080FF" is read as hex after its prefix, without swapping bytes, so it
// means a light red. Other words give no value, which lets ReadGolden report the line rather than
// compare with a wrong colour.
std::optional<Color> ColourOf(const std::string& name, Color row) {
  static const std::map<std::string, Color> kNamed = {
      {"black", vga::kBlack}, {"white", vga::kWhite},   {"red", vga::kRed},       {"blue", vga::kBlue},
      {"yellow", vga::kYellow}, {"aqua", vga::kAqua},   {"lime", vga::kLime},     {"silver", vga::kSilver},
      {"maroon", vga::kMaroon}, {"gray", vga::kGray},   {"green", vga::kGreen},   {"navy", vga::kNavy}};
  if (name == "row") return row;
  if (const auto it = kNamed.find(name); it != kNamed.end()) return it->second;
  if (name.rfind("0x", 0) == 0) return static_cast<Color>(std::stoul(name.substr(2), nullptr, 16));
  return std::nullopt;
}

// Rows "0" (title), "1-14", "4,6,8-9" or "runs" (1 to 14).
std::vector<int> RowsOf(const std::string& spec) {
  std::vector<int> rows;
  if (spec == "runs") {
    for (int r = 1; r <= test::kRunsA; ++r) rows.push_back(r);
    return rows;
  }
  std::stringstream in(spec);
  std::string part;
  while (std::getline(in, part, ',')) {
    const size_t dash = part.find('-');
    // Without a dash, substr takes the whole part and the range is one row long. In "4,6,8-9" the
    // last part gives 8 and 9, so the result is 4, 6, 8, 9. A part that does not begin with a
    // number makes stoi throw.
    const int from = std::stoi(part.substr(0, dash));
    const int to = dash == std::string::npos ? from : std::stoi(part.substr(dash + 1));
    for (int r = from; r <= to; ++r) rows.push_back(r);
  }
  return rows;
}

// The table: (item, row) to the cell. A later line overrides an earlier
// one on the rows it names.
std::map<std::pair<int, int>, Want> ReadGolden(Color row, std::string* error) {
  // Item and row together are the key, with row 0 for the title. On a bad line the function fills
  // *error and returns an empty map; on success *error is left as it came, so the caller must pass
  // an empty string.
  std::map<std::pair<int, int>, Want> cells;
  const std::string text = test::ReadAll(std::filesystem::path(ZELQ_HORSE_FIXTURES) / "uma_grid_a.txt");
  std::stringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are passed over, so n agrees with the line number an
    // editor shows.
    ++n;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = Split(line);
    // The length check comes before the two quote checks, since front and back need a non-empty
    // field and a lone quote would otherwise pass as both the opening and the closing one.
    if (f.size() < 3 || f[2].size() < 2 || f[2].front() != '"' || f[2].back() != '"') {
      *error = StrFormat("line %d: item | rows | \"text\" | fore | back | flags", n);
      return {};
    }
    Want w;
    w.line = n;
    // The file is UTF-8, the expected text is held in CP932. Dropping the first and last character
    // removes the quotes and leaves padding blanks in place.
    w.text = Utf8ToSjis(f[2].substr(1, f[2].size() - 2));
    w.back = row;
    // A field that is absent and one that is present but empty mean the same: black for the text,
    // the plain row colour for the background.
    const auto fore = ColourOf(f.size() > 3 && !f[3].empty() ? f[3] : "black", row);
    const auto back = ColourOf(f.size() > 4 && !f[4].empty() ? f[4] : "row", row);
    if (!fore || !back) {
      *error = StrFormat("line %d: unknown colour", n);
      return {};
    }
    w.fore = *fore;
    w.back = *back;
    std::stringstream flags(f.size() > 5 ? f[5] : std::string());
    std::string flag;
    while (flags >> flag) {
      if (flag == "bold") w.bold = true;
      else if (flag == "ui") w.ui = true;
      else if (flag == "right") w.draw = CellDraw::kRight;
      else if (flag == "centre") w.draw = CellDraw::kCentre;
      else if (flag == "self") w.selfDrawn = true;
      else {
        *error = StrFormat("line %d: unknown flag %s", n, flag.c_str());
        return {};
      }
    }
    // Assignment replaces the whole cell. A later line for one row thus takes over none of the
    // colours or flags of an earlier "runs" line, and must repeat those it wants to keep.
    for (const int r : RowsOf(f[1])) cells[{std::stoi(f[0]), r}] = w;
  }
  return cells;
}

class UmaGridGoldenTest : public test::UmaDataSuite {
 protected:
  // The default switches go into the shared settings before the screen is built, so the expected
  // colours do not depend on what was stored there earlier. A failure to open the horse ends the
  // set-up, and gtest then does not run the test body.
  void SetUp() override {
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    screen_ = std::make_unique<UmaDataScreen>(view_);
    ASSERT_TRUE(screen_->OpenUma(test::kHorseA, root_));
  }

  // Declared before the screen and so destroyed after it; the screen is built on this view.
  GoldenView view_;
  std::unique_ptr<UmaDataScreen> screen_;
};

// Walks each item over the title row and the fourteen runs and looks the pair up in the table. The
// checks inside the loops are non-fatal, so one pass lists all differing cells.
TEST_F(UmaGridGoldenTest, EveryItemOnEveryRowOfHorseA) {
  std::string error;
  const auto golden = ReadGolden(GridBgColor(false), &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_EQ(screen_->RunCount(), test::kRunsA);
  for (int item = 0; item < kUmaItemCount; ++item) {
    for (int row = 0; row <= test::kRunsA; ++row) {
      const auto it = golden.find({item, row});
      if (it == golden.end()) {
        // A cell without an expectation counts as a failure, so a new item cannot be added without
        // lines for it in the table.
        ADD_FAILURE() << "no line for item " << item << " row " << row;
        continue;
      }
      const Want& w = it->second;
      UmaCellPlace place;
      place.row = row;
      const UmaCell c = screen_->dgUDSDrawCell(item, place);
      const std::string at = StrFormat("item %d row %d (line %d)", item, row, w.line);
      EXPECT_FALSE(c.skip) << at;
      EXPECT_EQ(SjisToUtf8(c.text), SjisToUtf8(w.text)) << at;
      EXPECT_EQ(c.style.text, w.fore) << at;
      EXPECT_EQ(c.style.back, w.back) << at;
      EXPECT_EQ(c.style.bold, w.bold) << at;
      EXPECT_EQ(c.style.font == CellFont::kUiGothic, w.ui) << at;
      EXPECT_EQ(c.laps || c.courseGroupLabels, w.selfDrawn) << at;
      if (!w.selfDrawn) EXPECT_EQ(c.style.draw, w.draw) << at;
    }
  }
  // The end entry after the last run is never drawn.
  UmaCellPlace end;
  end.row = test::kRunsA + 1;
  EXPECT_TRUE(screen_->dgUDSDrawCell(0, end).skip);
}

// A run's item cell as the outputs take it is the grid's cell of a plain
// row, whatever the display limit.
TEST_F(UmaGridGoldenTest, TheOutputsCellOfARunIsThePlainRowsCell) {
  for (int item = 0; item < kUmaItemCount; ++item) {
    for (int row = 1; row <= test::kRunsA; ++row) {
      UmaCellPlace place;
      place.row = row;
      const UmaCell grid = screen_->dgUDSDrawCell(item, place);
      // Grid rows start at 1 because 0 is the title, while RunItemCell counts runs from 0: row 4
      // is run 3.
      const UmaCell out = screen_->RunItemCell(item, row - 1);
      EXPECT_EQ(out.text, grid.text) << item << " " << row;
      EXPECT_EQ(out.style.text, grid.style.text) << item << " " << row;
      EXPECT_EQ(out.style.back, grid.style.back) << item << " " << row;
      EXPECT_EQ(out.style.font, grid.style.font) << item << " " << row;
    }
  }
  // Here the two results differ. With passesLimit false the grid paints item 8 of row 4 in the
  // plain colour, but RunItemCell takes no place and still gives the yellow of the same run.
  UmaCellPlace failing;
  failing.row = 4;
  failing.passesLimit = false;
  EXPECT_EQ(screen_->dgUDSDrawCell(8, failing).style.back, GridBgColor(false));
  EXPECT_EQ(screen_->RunItemCell(8, 3).style.back, vga::kYellow);
  // Skipped cells come back for item number 141 and for run index 14, one past the last run.
  EXPECT_TRUE(screen_->RunItemCell(141, 3).skip);
  EXPECT_TRUE(screen_->RunItemCell(0, test::kRunsA).skip);
}

// The items the fixture leaves empty, on row 4 (東京 2023-11-10, won, 2
// runners, turf 1600 m in 94.5 s) with the run's values set by hand.
TEST_F(UmaGridGoldenTest, ItemsTheFixtureLeavesEmpty) {
  UmaCellPlace place;
  place.row = 4;
  screen_->dgUDSDrawCell(0, place);  // read the run first
  // Row 4 shows OURuns[3]. The reference changes the horse the screen draws from, so each edit is
  // seen by the next draw call without opening the horse again.
  OS_UD& run = screen_->Horse().OURuns[3];
  const OS_UD kept = run;
  const Color row = GridBgColor(false);
  struct Case {
    const char* what;
    std::function<void(OS_UD&)> set;
    int item;
    const char* text;
    Color fore, back;
  };
  // Times are in tenths of a second: 950 is 95.0 s, shown as 1350 for 1 min 35.0. A last 3F of 345
  // leaves 94.5 - 34.5 = 60.0 s for the first 1000 m. That is 36.00 s per 600 m (item 20) and
  // 60.00 km/h (item 86); the last 600 m give 62.61 km/h (item 52) and 34.5 / 3 = 11.50 s a
  // furlong (item 54). OSAgariTop carries a count above its low ten bits, so 340 + 2 * 1024 is
  // 34.0 with (２), and a count of 0 leaves the cell empty.
  const Case cases[] = {
      {"corrected time", [](OS_UD& r) { r.OSStx = 950; r.OSHoseiTime = 7; }, 16, "  7", vga::kBlack, row},
      {"no base time", [](OS_UD& r) { r.OSStx = 0; r.OSHoseiTime = 7; }, 16, "", vga::kBlack, row},
      {"base time", [](OS_UD& r) { r.OSStx = 950; }, 113, "1350", vga::kBlack, row},
      {"corners of a front runner",
       [](OS_UD& r) { r.OSCorner1 = 3; r.OSCorner2 = 3; r.OSCorner3 = 12; r.OSCorner4 = 1; r.OSKyakusitu = 0; },
       17, " 3- 3-12- 1", vga::kRed, row},
      {"two corners, 先行", [](OS_UD& r) { r.OSCorner3 = 2; r.OSCorner4 = 1; r.OSKyakusitu = 1; }, 17,
       "       2- 1", vga::kBlue, row},
      {"差し of the 2nd", [](OS_UD& r) { r.OSKakutei = 2; r.OSKyakusitu = 2; }, 18, "差し", vga::kBlack, row},
      {"中団 of the 5th", [](OS_UD& r) { r.OSKakutei = 5; r.OSKyakusitu = 2; }, 18, "中団", vga::kBlack, row},
      {"逃げ", [](OS_UD& r) { r.OSKyakusitu = 0; }, 18, "逃げ", vga::kBlack, vga::kAqua},
      {"ﾏｸﾘ", [](OS_UD& r) { r.OSKyakusitu = 4; }, 18, "ﾏｸﾘ", vga::kBlue, row},
      {"style 6", [](OS_UD& r) { r.OSKyakusitu = 6; }, 18, "", vga::kBlack, row},
      {"後方 by style", [](OS_UD& r) { r.OSKyakusitu = 3; }, 137, "後方", vga::kBlack, row},
      {"before the last 3F", [](OS_UD& r) { r.OSAgari = 345; }, 20, " 36.00", vga::kBlack, row},
      {"fastest last 3F", [](OS_UD& r) { r.OSAgari = 338; r.OSAgariRank = 1; }, 21, "33.8", vga::kRed, vga::kYellow},
      {"last 3F of 34.5", [](OS_UD& r) { r.OSAgari = 345; r.OSAgariRank = 3; }, 21, "34.5", vga::kBlue, vga::kLime},
      {"unranked last 3F", [](OS_UD& r) { r.OSAgari = 360; r.OSAgariRank = 0; }, 21, "36.0", vga::kGray, row},
      {"last-3F rank", [](OS_UD& r) { r.OSAgari = 345; r.OSAgariRank = 2; }, 22, " 2", vga::kBlack, vga::kAqua},
      {"last-3F speed", [](OS_UD& r) { r.OSAgari = 345; }, 52, " 62.61", vga::kBlack, 0xD0D0FF},
      {"last-3F furlong", [](OS_UD& r) { r.OSAgari = 345; }, 54, " 11.50", vga::kBlack, row},
      {"speed before the last 3F", [](OS_UD& r) { r.OSAgari = 345; }, 86, " 60.00", vga::kBlack, row},
      {"weight down", [](OS_UD& r) { r.OSZogen = -4; }, 55, " -4", vga::kBlack, row},
      {"weight kept", [](OS_UD& r) { r.OSZogen = 0; }, 55, "  0", vga::kBlack, row},
      {"body weight", [](OS_UD& r) { r.OSBataiju = 480; }, 23, " 480", vga::kBlack, row},
      {"PCI3 in hundredths", [](OS_UD& r) { r.OSPci3 = 5230; }, 97, " 52.30", vga::kBlack, 0x80FFFF},
      {"race PCI", [](OS_UD& r) { r.OSRpci = 498; }, 99, " 49.8", vga::kBlack, 0x80FFFF},
      {"3F-point gap below 3", [](OS_UD& r) { r.OSZenhanSa = 25; }, 100, " 2.5", vga::kBlack, 0x80FFFF},
      {"3F-point gap 3 to 6", [](OS_UD& r) { r.OSZenhanSa = 45; }, 100, " 4.5", vga::kBlack, 0xFFFF80},
      {"3F-point gap 7 to 10", [](OS_UD& r) { r.OSZenhanSa = 80; }, 100, " 8.0", vga::kBlack, 0x80FF80},
      {"3F-point gap above 10", [](OS_UD& r) { r.OSZenhanSa = 120; }, 100, "12.0", vga::kBlack, row},
      {"race's fastest 3F", [](OS_UD& r) { r.OSAgariTop = 340 + 2 * 1024; }, 102, " 34.0 (２)", vga::kBlack, row},
      {"no fastest 3F", [](OS_UD& r) { r.OSAgariTop = 340; }, 102, "", vga::kBlack, row},
      {"added money", [](OS_UD& r) { r.OSFuka = 12340; }, 104, "  123.4", vga::kBlack, row},
      {"two scratched", [](OS_UD& r) { r.OSTorokuTosu = 16; r.OSSyussoTosu = 14; }, 138, " 14", vga::kBlack,
       vga::kAqua},
      {"five scratched", [](OS_UD& r) { r.OSTorokuTosu = 16; r.OSSyussoTosu = 11; }, 138, " 11", vga::kBlack,
       0xC0C0FF},
      {"blinkers", [](OS_UD& r) { r.OSBlinker = 1; }, 19, "B", vga::kBlue, row},
      {"heavy going", [](OS_UD& r) { r.OSBaba = 3; }, 13, "重", vga::kBlue, row},
      {"good to soft time", [](OS_UD& r) { r.OSBaba = 2; }, 14, "1345", vga::kBlue, row},
      {"record time", [](OS_UD& r) { r.OSRecordKubun = 1; }, 14, "1345", vga::kRed, row},
      {"handicap weight", [](OS_UD& r) { r.OSJoken = 0x10; }, 10, " 57 ", vga::kBlue, row},
      {"no prize", [](OS_UD& r) { r.OSHonsho = -1; }, 25, "  ---", vga::kBlack, row},
      {"rain", [](OS_UD& r) { r.OSTenko = 3; }, 29, " 雨 ", vga::kBlack, vga::kAqua},
      {"mixed race", [](OS_UD& r) { r.OSKigo = std::string("A00"); }, 81, "混", vga::kBlue, row},
      {"local horses", [](OS_UD& r) { r.OSKigo = std::string("N00"); }, 81, "国", vga::kRed, row},
      {"drawn entries", [](OS_UD& r) { r.OSKigo = std::string("D00"); }, 81, "抽", vga::kBlack, row},
      {"designated", [](OS_UD& r) { r.OSKigo = std::string("A03"); }, 83, "[指]", vga::kBlack, row},
      {"two-year-olds", [](OS_UD& r) { r.OSSyubetu = 11; }, 80, "２歳", vga::kBlack, row},
      {"unknown kind", [](OS_UD& r) { r.OSSyubetu = 20; }, 80, "不明", vga::kSilver, row},
      {"frame 3 (red)", [](OS_UD& r) { r.OSWakuban = 3; }, 76, "３", vga::kWhite, 0x2020FF},
  };
  for (const Case& c : cases) {
    // Each case starts from the untouched run, so no value set by an earlier case leaks into this
    // one.
    run = kept;
    c.set(run);
    const UmaCell cell = screen_->dgUDSDrawCell(c.item, place);
    EXPECT_EQ(SjisToUtf8(cell.text), c.text) << c.what;
    EXPECT_EQ(cell.style.text, c.fore) << c.what;
    EXPECT_EQ(cell.style.back, c.back) << c.what;
  }
  run = kept;
}

// The window's switches and the run's race marks on row 4.
TEST_F(UmaGridGoldenTest, SwitchesAndRaceMarksColourTheirItems) {
  UmaCellPlace place;
  place.row = 4;
  // Drawing once makes sure the run is loaded before it is edited; loading it later would write
  // over the values set by hand.
  screen_->dgUDSDrawCell(0, place);
  OS_UD& run = screen_->Horse().OURuns[3];
  const OS_UD kept = run;
  const Color row = GridBgColor(false);
  struct Case {
    const char* what;
    int flag;  // switched on for the case; 0 none
    std::function<void(OS_UD&)> set;
    int item;
    const char* text;
    Color fore, back;
  };
  // Pairs with the same data, one with flag 0 and one with a switch, show that the switch alone
  // brings the colour. A race mark such as "A5ABCD" holds its colour code in the second character
  // and its text from the third: item 26 shows ABCD on red for 5, and code C gives 0x00C0C0. On
  // the race name, item 3, the red turns into the lighter 0x8080FF. A blank first character, as in
  // " 31234", leaves the mark's item empty.
  const Case cases[] = {
      {"frame colours off", 0, [](OS_UD& r) { r.OSWakuban = 3; }, 5, " 1", vga::kBlack, row},
      {"frame colours", uma_flag::kWakuColor, [](OS_UD& r) { r.OSWakuban = 3; }, 5, " 1", vga::kWhite, 0x2020FF},
      {"popularity colours off", 0, [](OS_UD&) {}, 6, " 2", vga::kBlack, row},
      {"popularity colours", uma_flag::kNinkiColor, [](OS_UD&) {}, 6, " 2", vga::kBlack, vga::kAqua},
      {"5th favourite", uma_flag::kNinkiColor, [](OS_UD& r) { r.OSNinki = 5; }, 6, " 5", vga::kBlack, row},
      {"fillies off", 0, [](OS_UD& r) { r.OSJoken = 0x32; }, 3, "ゼルク特", vga::kBlue, row},
      {"fillies in red", uma_flag::kFillyRed, [](OS_UD& r) { r.OSJoken = 0x32; }, 3, "ゼルク特", vga::kRed, row},
      {"race mark 1 off", 0, [](OS_UD& r) { r.OSRaceMark[0] = std::string("A5ABCD"); }, 3, "ゼルク特", vga::kBlue,
       row},
      {"race mark 1 red made light", uma_flag::kRaceMarkColor,
       [](OS_UD& r) { r.OSRaceMark[0] = std::string("A5ABCD"); }, 3, "ゼルク特", vga::kWhite, 0x8080FF},
      {"race mark 1 of code C", uma_flag::kRaceMarkColor,
       [](OS_UD& r) { r.OSRaceMark[0] = std::string("ACABCD"); }, 3, "ゼルク特", vga::kBlack, 0x00C0C0},
      {"race mark 1", 0, [](OS_UD& r) { r.OSRaceMark[0] = std::string("A5ABCD"); }, 26, "ABCD", vga::kWhite,
       vga::kRed},
      {"race mark 2 of code C", 0, [](OS_UD& r) { r.OSRaceMark[1] = std::string("BC1234"); }, 120, "1234",
       vga::kBlack, 0x00C0C0},
      {"race mark 3 blank", 0, [](OS_UD& r) { r.OSRaceMark[2] = std::string(" 31234"); }, 121, "", vga::kBlack,
       row},
      {"another owner", 0, [](OS_UD& r) { r.OSBanusiName = "OTHER"; }, 69, "OTHER", vga::kRed, row},
      {"an added time", 0, [](OS_UD& r) { r.OSFukaTime = -5; }, 14, "1345", vga::kBlack, vga::kLime},
  };
  for (const Case& c : cases) {
    run = kept;
    c.set(run);
    // Switched on only around the one draw and off again before the checks, so the next case
    // begins with the switch off.
    if (c.flag != 0) screen_->SetFlag(c.flag, true);
    const UmaCell cell = screen_->dgUDSDrawCell(c.item, place);
    if (c.flag != 0) screen_->SetFlag(c.flag, false);
    EXPECT_EQ(SjisToUtf8(cell.text), c.text) << c.what;
    EXPECT_EQ(cell.style.text, c.fore) << c.what;
    EXPECT_EQ(cell.style.back, c.back) << c.what;
  }
  run = kept;
}

}  // namespace
}  // namespace zelq
