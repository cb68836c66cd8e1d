#pragma once
// The racing-silks grid of the results window's guide tabs (dgFuku): one
// column per runner, six rows (number, finishing position, silks, jockey,
// name, popularity or horse mark 1). The rules without a widget: the
// column order, the look of every cell and the download of every silks.

#include <vector>

#include "foundation/grid_cell.h"
#include "screens/racecard/card/card_silks_panel.h"
#include "screens/results/race/results_s_sd.h"

namespace zelq {

inline constexpr int kResultSilksRows = 6;
enum ResultSilksRow : int {
  kSilksRowNumber = 0, kSilksRowChakujun = 1, kSilksRowSilks = 2, kSilksRowJockey = 3, kSilksRowName = 4,
  kSilksRowNinkiOrMark = 5,
};
// The row heights in pixels.
inline constexpr int kResultSilksRowHeight[kResultSilksRows] = {14, 14, 32, 14, 14, 14};

// The buttons of the grid that decide what it shows.
struct ResultSilksOptions {
  bool byNumber = true;     // "馬番" pressed, else "着順": the grid's row order
  bool reverse = false;     // "逆順"
  bool popularity = true;   // "人気" pressed, else "馬印"
};

// The horse numbers of the columns: horse-number order, or `displayOrder`
// (the results grid's rows) with "着順"; mirrored with "逆順".
std::vector<int> ResultSilksColumns(const S_SD& sd, const std::vector<int>& displayOrder,
                                    const ResultSilksOptions& o);

// The horse-number text of horse `n`: between "〓" after a horse of the same
// bracket and owner, between "##" after two of them.
std::string ResultSilksNumberText(const S_SD& sd, int n);

// What the cell of horse `n` in row `row` (0..5) of column `col` shows.
FukuCell ResultSilksCell(const S_SD& sd, int n, int row, int col, const ResultSilksOptions& o);

// "全取得": the silks of every runner's owner fetched again in horse-number
// order, stopping at the first result below -1; `fetch` is the download
// (owner code -> result). Drives the progress bar; the runners asked.
int DownloadResultSilks(const S_SD& sd, const std::function<int(int)>& fetch);
int DownloadResultSilks(const S_SD& sd);

// The silks grid: a column per runner shown (its number), the window's
// delegate painting each cell with `options`.
class ResultSilksGrid : public GridSource {
 public:
  int RowCount() const override { return kResultSilksRows; }
  int ColumnCount() const override { return static_cast<int>(columns.size()); }
  GridCell Cell(int row, int column) const override {
    (void)row;
    (void)column;
    return {};
  }

  std::vector<int> columns;
  ResultSilksOptions options;
};

}  // namespace zelq
