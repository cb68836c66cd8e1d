// Every item of the past-run grid over fixture horse A, title row and all
// fourteen run rows, against fixtures/uma_grid_a.txt (written by hand from
// the item catalogue): text, text and background colours, bold, font and
// alignment of each cell.
#include <gtest/gtest.h>

#include <filesystem>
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
#include "screens/horse/uma_data_flags.h"
#include "screens/horse/uma_data_screen.h"
#include "screens/racecard/card_cell_style.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"

namespace zelq {
namespace {

// Draws each grid cell through UmaDataScreen and compares it with a hand-written table, so a
// change in a single cell's text or style shows up with the table line that expected it.
// ReadGolden turns the text table into a map keyed by item and row, using Split, ColourOf and
// RowsOf for the fields of a line. The fixture keeps one environment and one history root for the
// suite and opens a new screen for each test. The view does nothing when asked to show or close,
// so no window is needed. The environment must exist before the horse data is stored and the root
// added.
class GoldenView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

// One expected cell; the colours as 0xBBGGRR, "row" the plain row colour.
struct Want {
  // Held in cp932 like the cell text; ReadGolden converts it from the table's UTF-8.
  std::string text;
  Color fore = vga::kBlack;
  Color back = 0;
  bool bold = false;
  bool ui = false;
  CellDraw draw = CellDraw::kPlain;
  bool selfDrawn = false;  // laps or course-group labels drawn by the cell itself
  int line = 0;
};

// Strips spaces only, and a string of nothing but spaces becomes empty. Quotes are not spaces, so
// blanks inside a quoted text survive.
std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Cuts a line at each bar outside quotes. The quotes stay in the field, since ReadGolden checks
// for them. With an unclosed quote the later bars are swallowed: 0 | 1 | "a | red ends in the
// field "a | red, which ReadGolden then rejects for lacking its closing quote.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (const char ch : line) {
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

// Resolves "row" to the caller's row colour, then tries the names, then a hexadecimal number after
// 0x. Anything else gives nullopt, which ReadGolden reports as an unknown colour.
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
  // A single number is treated as a range of one, so "4,6,8-9" gives 4, 6, 8, 9. A part that does
  // not start with a number makes std::stoi throw.
  std::vector<int> rows;
  if (spec == "runs") {
    for (int r = 1; r <= test::kRunsA; ++r) rows.push_back(r);
    return rows;
  }
  std::stringstream in(spec);
  std::string part;
  while (std::getline(in, part, ',')) {
    const size_t dash = part.find('-');
    const int from = std::stoi(part.substr(0, dash));
    const int to = dash == std::string::npos ? from : std::stoi(part.substr(dash + 1));
    for (int r = from; r <= to; ++r) rows.push_back(r);
  }
  return rows;
}

// The table: (item, row) to the cell. A later line overrides an earlier
// one on the rows it names.
std::map<std::pair<int, int>, Want> ReadGolden(Color row, std::string* error) {
  std::map<std::pair<int, int>, Want> cells;
  const std::string text = test::ReadAll(std::filesystem::path(ZELQ_HORSE_FIXTURES) / "uma_grid_a.txt");
  std::stringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = Split(line);
    // The size check has to come before the quotes are cut off: a lone quote is both front and
    // back of its field, and size() - 2 would wrap around.
    if (f.size() < 3 || f[2].size() < 2 || f[2].front() != '"' || f[2].back() != '"') {
      *error = StrFormat("line %d: item | rows | \"text\" | fore | back | flags", n);
      return {};
    }
    Want w;
    w.line = n;
    w.text = Utf8ToSjis(f[2].substr(1, f[2].size() - 2));
    w.back = row;
    // A colour field that is left out or empty means black text on the row colour.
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
    // Assigning through the index replaces an earlier cell whole, its line number included, so a
    // failure names the line that won.
    for (const int r : RowsOf(f[1])) cells[{std::stoi(f[0]), r}] = w;
  }
  return cells;
}

class UmaGridGoldenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = new test::TestVlm;
    ASSERT_TRUE(test::StoreUmaDataFixture());
    root_ = Vlm().History.AddRoot("root", 0);
  }
  static void TearDownTestSuite() {
    delete env_;
    env_ = nullptr;
  }
  void SetUp() override {
    // Set before the screen is built and opened, so each test starts from the default flags
    // whatever ran before it.
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    screen_ = std::make_unique<UmaDataScreen>(view_);
    ASSERT_TRUE(screen_->OpenUma(test::kHorseA, root_));
  }

  static test::TestVlm* env_;
  static WindowHistory::NodeId root_;
  // Declared before screen_ and therefore destroyed after it, so the view outlives the screen
  // built on it.
  GoldenView view_;
  std::unique_ptr<UmaDataScreen> screen_;
};

test::TestVlm* UmaGridGoldenTest::env_ = nullptr;
WindowHistory::NodeId UmaGridGoldenTest::root_ = 0;

TEST_F(UmaGridGoldenTest, EveryItemOnEveryRowOfHorseA) {
  std::string error;
  // The plain row colour is passed in because the table only says "row" and leaves the value to
  // GridBgColor.
  const auto golden = ReadGolden(GridBgColor(false), &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_EQ(screen_->RunCount(), test::kRunsA);
  for (int item = 0; item < kUmaItemCount; ++item) {
    for (int row = 0; row <= test::kRunsA; ++row) {
      const auto it = golden.find({item, row});
      if (it == golden.end()) {
        // A gap in the table fails without stopping, so one run lists all the missing cells.
        ADD_FAILURE() << "no line for item " << item << " row " << row;
        continue;
      }
      const Want& w = it->second;
      UmaCellPlace place;
      place.row = row;
      const UmaCell c = screen_->dgUDSDrawCell(item, place);
      const std::string at = StrFormat("item %d row %d (line %d)", item, row, w.line);
      EXPECT_FALSE(c.skip) << at;
      // Both sides are turned into UTF-8 so that a failure prints readable text.
      EXPECT_EQ(SjisToUtf8(c.text), SjisToUtf8(w.text)) << at;
      EXPECT_EQ(c.style.text, w.fore) << at;
      EXPECT_EQ(c.style.back, w.back) << at;
      EXPECT_EQ(c.style.bold, w.bold) << at;
      EXPECT_EQ(c.style.font == CellFont::kUiGothic, w.ui) << at;
      EXPECT_EQ(c.laps || c.courseGroupLabels, w.selfDrawn) << at;
      // A cell that draws itself has no alignment to compare.
      if (!w.selfDrawn) EXPECT_EQ(c.style.draw, w.draw) << at;
    }
  }
  // The end entry after the last run is never drawn.
  UmaCellPlace end;
  end.row = test::kRunsA + 1;
  EXPECT_TRUE(screen_->dgUDSDrawCell(0, end).skip);
}

}  // namespace
}  // namespace zelq
