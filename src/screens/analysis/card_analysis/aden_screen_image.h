#pragma once
// The card analysis's screen image: what its grids show written as CSV,
// tab-separated text, HTML or work-data lines, for the whole list or a
// range of cells. The rows follow the screen's sort and extraction; the
// HTML cells repeat the grid's colours (aden_html_cells.cpp).

#include <functional>
#include <string>
#include <vector>

#include "screens/analysis/card_analysis/aden_cells.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The forms of the writer.
inline constexpr int kAdenImageCsv = 0;
inline constexpr int kAdenImageHtml = 2;
inline constexpr int kAdenImageTab = 4;
inline constexpr int kAdenImageWork = 5;

// What the HTML page shows besides the grid: the window's caption, the
// date and extraction labels, and the status line's sort and result texts.
struct AdenImagePage {
  std::string caption, date, title, sortText, resultText;
};

struct AdenImageOptions {
  bool addTitle = false;  // "　[設定] タイトル行を付加する" (CSV and tab forms)
  bool separateRows = false;  // "　[設定]　コメントがある場合、別行として出力する"
  AdenCellOptions cells;  // the grid's colour switches
};

// The options from [ADEN] WindowFlag 10 and 21 and the grid's settings.
AdenImageOptions AdenImageOptionsFromSettings();

// The columns written: on the first tab the left grid's items before the
// right grid's, on the others the right grid's alone.
std::vector<int> AdenImageColumns(const AdenLayout& l, bool firstTab);

// OutputScreenImage: rows firstRow..lastRow (1-based grid rows) and
// columns firstCol..lastCol of `columns`; -1 or a value outside takes the
// limit. The bytes (code page 932, CR LF lines).
std::string OutputAdenScreenImage(const CardAnalysis& a, const std::vector<int>& columns, int form,
                                  int lastRow, int firstRow, int lastCol, int firstCol,
                                  const AdenImagePage& page, const AdenImageOptions& o);

// The menu items' tags.
inline constexpr int kAdenImageToClipboard = 100;  // + the form: to the clipboard

// pmImageOutClick: tag 2 the whole list as HTML, any other as CSV, to the
// file the user names (appending or overwriting as asked). True when written.
bool AdenImageOutClick(const CardAnalysis& a, const std::vector<int>& columns, int tag,
                       const AdenImagePage& page, const AdenImageOptions& o);

// The selected cells: columns into the writer's column list, rows 1-based.
struct AdenImageRange {
  int left = 0, top = 1, right = 0, bottom = 1;
};
// pmRangeOutHtmlClick: tag 0 CSV and 2 HTML to a file, 100 CSV, 102 HTML
// and 104 tab text to the clipboard. No title line for one column and no
// comment rows for any range. True when written or copied.
bool AdenRangeOutClick(const CardAnalysis& a, const std::vector<int>& columns, int tag,
                       const AdenImageRange& range, const AdenImagePage& page,
                       const AdenImageOptions& o);

// The HTML cell (two for the time-series odds) of `item` for runner `d` on
// grid row `row`. With `collect` given (the separate-row option), a comment
// item of its own row writes no cell and adds its text, when not blank, as
// "<B>[title]</B>　text" to `collect`.
std::string AdenHtmlItemCell(const CardAnalysis& a, const TADen& d, int item, int row,
                             const AdenCellOptions& o, std::vector<std::string>* collect);

// The cells of AdenHtmlItemCell that the page builds apart from the grid's
// (aden_html_table_cells.cpp): true with `out` set for such an item;
// `textOf` gives the catalogue's text without CSV quotes.
bool AdenHtmlTableCell(const CardAnalysis& a, const TADen& d, int item, const AdenCellOptions& o,
                       const std::function<std::string()>& textOf, std::string* out);
// The cells of the check lists, the external indexes, the course groups and
// the changes since the previous run (aden_html_list_cells.cpp), asked first
// by AdenHtmlTableCell.
bool AdenHtmlListOrChangeCell(const CardAnalysis& a, const TADen& d, int item,
                              const AdenCellOptions& o, const std::function<std::string()>& textOf,
                              std::string* out);

}  // namespace zelq
