#pragma once
// The race list written as the user laid it out on screen: the columns of
// the tab in screen order, the rows in the displayed order, as formatted
// text (with or without rule lines), CSV, HTML, tab text, formatted text
// without heading, or the work-copy lines that the copy into work data reads
// back. The engine writes lines to a sink; the caller opens and closes the
// file (or the clipboard's work file).

#include <string>
#include <string_view>
#include <vector>

#include "foundation/output_files.h"
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_list_items.h"

namespace zelq {

// Output modes.
inline constexpr int kListOutText = 0;      // formatted text
inline constexpr int kListOutCsv = 1;       // CSV
inline constexpr int kListOutHtml = 2;      // HTML
inline constexpr int kListOutTab = 3;       // CSV with tabs, for spreadsheets
inline constexpr int kListOutBare = 4;      // formatted text, data lines only
inline constexpr int kListOutWorkCopy = 5;  // race key and padded text per line

// Where the lines go. Each line is written with its line end.
class ListOutputSink {
 public:
  virtual ~ListOutputSink() = default;
  // False when the write failed; the output stops there.
  virtual bool WriteLine(std::string_view line) = 0;
};

// Lines gathered in memory, CR LF after each.
class StringListSink : public ListOutputSink {
 public:
  bool WriteLine(std::string_view line) override {
    bytes.append(line).append("\r\n");
    return true;
  }
  std::string bytes;
};

// Lines written to an open output file.
class FileListSink : public ListOutputSink {
 public:
  explicit FileListSink(OutputTextFile& file) : file_(file) {}
  bool WriteLine(std::string_view line) override {
    file_.WriteLine(line);
    return !file_.failed();
  }

 private:
  OutputTextFile& file_;
};

// The check items of the output menu that the engine reads.
struct ListOutputSettings {
  bool ruleLines = false;         // "　[設定] 罫線を付ける(整形テキスト)"
  bool csvTitle = false;          // "　[設定] 各CSV形式出力時に項目名を付加する"
  bool separateComments = false;  // "　[設定] コメントがある場合、別行にする(HTML)"
};

// What the engine reads of the window.
struct ListOutputView {
  // Rows, previous runs, the displayed order and the tab's columns.
  const ListGridData* grid = nullptr;
  int tab = 0;  // list tab; tab 0 writes the left, main and previous-run grids
  const ListItemState* state = nullptr;
  ListItemSource* source = nullptr;
  std::string caption;        // the window caption (HTML page head)
  std::string title;          // the title box (HTML heading)
  std::string sumHeaderLine;  // the aggregation period line (HTML foot)
};

// The output columns: on tab 0 the left grid's items, the main grid's and,
// with previous runs loaded, the previous-run grid's; on any other tab the
// main grid's alone. At most 255.
std::vector<int> ListOutputColumns(const ListColumns& columns, int tab, int zenLoaded);

// The rectangle of columns firstColumn..lastColumn (0-based across the
// output columns) and grid rows firstRow..lastRow (1-based). A first column
// below 0 is 0, a last column below 0 the last; a first row below 1 is 1, a
// last row below 1 the last grid row; a column or row beyond the list is the
// last one. False when a write failed.
bool WriteListOutput(const ListOutputView& view, const ListOutputSettings& settings, ListOutputSink& sink,
                     int mode, int firstColumn, int lastColumn, int firstRow, int lastRow);
// The whole list.
bool WriteWholeListOutput(const ListOutputView& view, const ListOutputSettings& settings, ListOutputSink& sink,
                          int mode);

// The width of an item in formatted text: its column width, 4 bytes more
// for the name items 57-60, 66, 84-86, 151 and 245.
int ListOutputWidth(int item);

}  // namespace zelq
