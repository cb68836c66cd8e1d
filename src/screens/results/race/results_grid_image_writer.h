#pragma once
// The screen image ("画面イメージ") of the results grid written as an HTML
// table, CSV lines or tab-separated lines. An output code chooses the
// form: 3xx/4xx HTML, 7xx/8xx CSV, 900 and above tab-separated (200 less
// decoded); code mod 100 is 0 for the race data alone, 60 for the tab
// shown now and 61-99 for tab (rest - 61), which the window then keeps.
// The writer frames the output (rows, columns, header lines, race data);
// what goes into one cell is the source's.

#include <string>

#include "screens/results/race/results_output_options.h"

namespace zelq {

// The grid the writer reads, and the items' texts.
class GridImageSource {
 public:
  virtual ~GridImageSource() = default;
  virtual int TabCount() = 0;
  // Switches the grid to a tab (its column map is rebuilt).
  virtual void SelectTab(int tab) = 0;
  virtual int CurrentTab() = 0;
  virtual int RowCount() = 0;  // the header row included
  virtual int ColCount() = 0;
  virtual int ItemOfColumn(int col) = 0;
  // The horse number shown on a grid row (0 or less: none), and the horse
  // number of a confirmed finishing-order row.
  virtual int RunnerOfRow(int row) = 0;
  virtual int RunnerOfFinishRow(int row) = 0;
  // The race-data line: mode 0 names, 1 values.
  virtual std::string RaceCsv(int mode, char separator) = 0;
  // The header title of an item's column and its extra TH attributes.
  virtual std::string HeaderTitle(int item) = 0;
  virtual std::string HeaderAttributes(int item) = 0;
  // One item of one runner: the whole HTML cell "<TD...>...</TD>", or the
  // item's CSV fields joined by the separator.
  virtual std::string HtmlCellOf(int item, int runner) = 0;
  virtual std::string CsvFieldsOf(int item, int runner, char separator) = 0;
};

// The lines of the output (each ending in CR LF). The rectangle is grid
// rows and columns (bottom, top, right, left); a whole-grid output passes
// 0, 0, -1, -1. A tab beyond the tab control gives nothing.
std::string WriteGridImage(GridImageSource& grid, const GridOutputOptions& options, int code,
                           int bottom, int top, int right, int left);

// The CSV name line's text of an item: its names, the commas made the
// separator when it is not a comma.
std::string GridCsvNameText(int item, char separator);

}  // namespace zelq
