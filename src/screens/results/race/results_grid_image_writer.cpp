/*
 * Turns a rectangle of the results grid into HTML or separated text. The output code is decoded
 * first, then the tab is switched, and only after that are the row and column counts read and the
 * rectangle clamped to them. Header lines come next, then one pass over the rows asks the source
 * for each cell or field.
 */
#include "screens/results/race/results_grid_image_writer.h"

#include <algorithm>

#include "foundation/html_pieces.h"
#include "foundation/text_trim.h"
#include "screens/results/race/results_grid_csv_item_names.h"
#include "screens/results/race/results_tabs.h"

namespace zelq {

namespace {

constexpr const char* kGridImageCrLf = "\r\n";

}  // namespace

std::string GridCsvNameText(int item, char separator) {
  std::string text(TrimView(GridCsvItemNames(item)));
  if (separator != ',') std::replace(text.begin(), text.end(), ',', separator);
  return text;
}

std::string WriteGridImage(GridImageSource& grid, const GridOutputOptions& opt, int code,
                           int bottom, int top, int right, int left) {
  char sep = ',';
  // Code 960 becomes 760 with a tab separator; 760 / 100 - 3 is 4, so it is no HTML, and rest is
  // 60.
  if (code >= 900) {
    sep = '\t';
    code -= 200;
  }
  const int format = code / 100 - 3;
  const bool html = format == 0 || format == 1;
  const int rest = code % 100;
  std::string out;

  if (rest >= 60 && rest <= 99) {
    // With 3 tabs a rest of 63 selects tab 2, while 64 returns empty text.
    if (grid.TabCount() < rest - 60) return out;
    if (rest > 60) grid.SelectTab(rest - 61);
  }

  const int rowCount = grid.RowCount();
  const int colCount = grid.ColCount();
  int lastRow = rowCount - 1;
  // Row 0 is the header, so a limit of 5 makes row 5 the last one and lets five runner rows
  // through.
  if (opt.limit > 0 && (html ? opt.htmlLimit : opt.csvLimit) && opt.limit < lastRow)
    lastRow = opt.limit;

  if (left < 0) left = 0;
  if (right < 0) right = colCount - 1;
  if (left >= colCount) left = colCount - 1;
  if (right >= colCount) right = colCount - 1;
  if (top < 1) top = 1;
  if (bottom < 1) bottom = rowCount - 1;
  if (top >= rowCount) top = rowCount - 1;
  if (bottom >= rowCount) bottom = rowCount - 1;
  // The limit cuts only output that starts at the first runner row; a selection starting lower
  // keeps its own bottom.
  if (top == 1) bottom = std::min(bottom, lastRow);

  if (!html) {
    if (opt.raceFirst || rest == 0) {
      if (opt.names) out += grid.RaceCsv(0, sep) + kGridImageCrLf;
      out += grid.RaceCsv(1, sep) + kGridImageCrLf;
    }
    if (rest == 0) return out;
    if (opt.names) {
      std::string line;
      if (opt.raceHead) line += grid.RaceCsv(0, sep) + sep;
      for (int c = left; c <= right; ++c) {
        if (c > left) line += sep;
        line += GridCsvNameText(grid.ItemOfColumn(c), sep);
      }
      if (opt.raceEnd) line += sep + grid.RaceCsv(0, sep);
      out += line + kGridImageCrLf;
    }
  } else {
    out += HtmlTableTag() + kGridImageCrLf;
    std::string head = "<TR BGCOLOR=\"silver\">";
    for (int c = left; c <= right; ++c) {
      const int item = grid.ItemOfColumn(c);
      head += "<TH" + grid.HeaderAttributes(item) + ">" + grid.HeaderTitle(item) + "</TH>";
    }
    out += head + "</TR>" + kGridImageCrLf;
  }

  // The sort tab keeps its shown order in text output; on other tabs rowOrder 1 follows the finish
  // and 2 takes the row number as the horse number.
  const bool reorder = !html && grid.CurrentTab() != kResultSortTab;
  std::string record;  // all runners on one line
  for (int r = top; r <= bottom; ++r) {
    int runner = grid.RunnerOfRow(r);
    if (reorder && opt.rowOrder == 1) runner = grid.RunnerOfFinishRow(r);
    if (reorder && opt.rowOrder == 2) runner = r;
    if (runner <= 0) continue;
    if (html) {
      std::string line = std::string("<TR>") + kGridImageCrLf;
      for (int c = left; c <= right; ++c) line += grid.HtmlCellOf(grid.ItemOfColumn(c), runner);
      out += line + kGridImageCrLf + "</TR>" + kGridImageCrLf;
      continue;
    }
    // In one-record mode the text so far is moved out here and moved back below, so the record
    // grows from runner to runner.
    std::string line = opt.oneRecord ? std::move(record) : std::string();
    if (opt.raceHead && (!opt.oneRecord || r == 1)) line += grid.RaceCsv(1, sep) + sep;
    for (int c = left; c <= right; ++c) {
      if (c > left) line += sep;
      line += grid.CsvFieldsOf(grid.ItemOfColumn(c), runner, sep);
    }
    if (opt.raceEnd && !opt.oneRecord) line += sep + grid.RaceCsv(1, sep);
    if (!opt.oneRecord) {
      out += line + kGridImageCrLf;
    } else {
      if (r < bottom) line += sep;
      record = std::move(line);
    }
  }
  if (html) {
    out += std::string("</TABLE>") + kGridImageCrLf;
  } else if (opt.oneRecord) {
    if (opt.raceEnd) record += sep + grid.RaceCsv(1, sep);
    out += record + kGridImageCrLf;
  }
  return out;
}

}  // namespace zelq
