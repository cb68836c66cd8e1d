#pragma once
// The cells of the profit-and-loss summary's grids without the painting:
// dgPsum (one row per race, day, month or racecourse), its total row
// dgPsumS, the analysis table dgPsumX, the column titles and widths.

#include <string>

#include "bets/summary/psum_screen.h"
#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "foundation/vga_colors.h"

namespace zelq {

namespace psum_color {
using namespace vga;
inline constexpr Color kPaleCyan = 0xFFFFC0;     // $FFFFC0
inline constexpr Color kLightCyan = 0xFFFF80;    // $FFFF80
inline constexpr Color kLightOrange = 0x80C0FF;  // $80C0FF
}  // namespace psum_color

// One cell: its text (drawn from the left), font and, unless `plainBack`,
// its background (else the grid background).
struct PsumCell {
  std::string text;
  Color font = vga::kBlack;
  Color back = 0;
  bool plainBack = true;
  void Back(Color c) {
    back = c;
    plainBack = false;
  }
};

// A race mark's 4-character text on its colour code's colours; empty for
// no mark.
PsumCell RaceMarkCell(const std::string& mark);

// dgPsum: 14 columns in the month list, 12 in the totals views.
int PsumColumnCount(int view);
// Column widths in character units (wider money columns while WIN5 is in).
int PsumColumnUnits(int view, int column, bool win5Included);
// The heading row's caption; `rightItem` names the month list's last column.
std::string PsumColumnTitle(int view, int column, int rightItem);

// Grid row r (1-based) of the view.
PsumCell PsumGridCell(PsumScreen& s, int column, int gridRow);
// The total row.
PsumCell PsumTotalCell(const PsumScreen& s, int column);

// The analysis table: 17 rows, 11 columns (10 while WIN5 is excluded).
inline constexpr int kPsumAnalysisRows = 17;
int PsumAnalysisColumns(bool win5Included);
bool PsumAnalysisHeadingRow(int row);
PsumCell PsumAnalysisCell(const PsumScreen& s, int column, int row);

// The race's "条件・レース名" from its race record; " (不明)" without one.
std::string PsumRaceTitle(std::string_view raceKey);
// Money as the views write it: "%10d" or "%11d" while WIN5 is in.
std::string PsumMoney(int64_t yen, bool win5Included);

// One of the screen's three grids as it shows: the rows under their titles,
// the total row, the analysis; every text from the left.
enum class PsumGrid { kRows, kTotal, kAnalysis };
class PsumGridSource : public GridSource {
 public:
  PsumGridSource(PsumScreen& screen, PsumGrid kind) : screen_(screen), kind_(kind) {}
  int RowCount() const override;
  int ColumnCount() const override;
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

 private:
  PsumScreen& screen_;
  PsumGrid kind_;
};

}  // namespace zelq
