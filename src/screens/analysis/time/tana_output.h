#pragma once
// The screen images of the time analysis ("画面イメージ"): the race list of
// the chosen distance, or a selection of it, and the class averages, as
// formatted text, HTML and CSV, for one distance or every distance; and the
// output commands by their menu tags. The writers add lines ending in CR LF
// to a text (code page 932); the window puts the text into the chosen file
// or on the clipboard.

#include <string>
#include <vector>

#include "screens/analysis/time/tana_class.h"
#include "screens/analysis/time/tana_list.h"
#include "screens/analysis/time/tana_rows.h"

namespace zelq {

// Output tags of the menus (pmTextOutsClick): c = tag mod 1000, tag div
// 1000 = 1 for the clipboard.
namespace tana_out {
inline constexpr int kText = 0, kTanaCsv = 1, kHtml = 2, kCsv = 3;
inline constexpr int kRangeText = 20, kRangeHtml = 22, kRangeCsv = 23, kRangeTabs = 24;
inline constexpr int kAllText = 100, kAllTanaCsv = 101, kAllHtml = 102, kAllCsv = 103;
inline constexpr int kClipboard = 1000;
// The form of a code (code mod 10): kText, kTanaCsv, kHtml, kCsv, or a range's tabs.
inline constexpr int kFormWidth = 10, kTabsForm = kRangeTabs % kFormWidth;
}  // namespace tana_out

// Writer modes: 0 the whole table of the chosen distance, 1 one distance of
// an all-distances output, 20 the selected cells, 21 (CSV) the selected
// cells separated by tabs.
inline constexpr int kTanaOutTable = 0, kTanaOutDistance = 1, kTanaOutRange = 20,
                     kTanaOutRangeTabs = 21;

// A rectangle of the race list: grid columns left..right and data rows
// top..bottom (1 the first). A whole-grid output passes the default.
struct TanaOutRange {
  int left = 0, right = -1, top = 1, bottom = -1;
};

// What the writers read.
struct TanaOutput {
  TanaRows& rows;
  TanaList& list;
  TanaClassTable& classes;
  bool classMode = false;
  bool csvNames = true;      // [TIME] WindowFlag 2: the screen image CSV's item names
  bool tanaCsvNames = true;  // WindowFlag 3: the time analysis CSV's header
  TanaOutRange range;        // the selection of the range commands

  std::string DistanceText() const;
};

// The race list (Part of the screen image): text, HTML and CSV.
void WriteListText(std::string& out, const TanaOutput& o, int mode);
void WriteListHtml(std::string& out, const TanaOutput& o, int mode);
void WriteListCsv(std::string& out, const TanaOutput& o, int mode);
// The class averages: text, HTML and CSV (modes 0 and 1).
void WriteClassText(std::string& out, const TanaOutput& o, int mode);
void WriteClassHtml(std::string& out, const TanaOutput& o, int mode);
void WriteClassCsv(std::string& out, const TanaOutput& o, int mode);
// Every distance of the chooser in the display mode.
void WriteTextAllDistances(std::string& out, TanaOutput& o);
void WriteHtmlAllDistances(std::string& out, TanaOutput& o);
void WriteCsvAllDistances(std::string& out, TanaOutput& o);

// The text of an output command (tag mod 1000; the range commands always
// write the race list). Empty for a tag without a writer.
std::string TanaOutputText(TanaOutput& o, int command);

// The values of one race-list item (used by the writers; exposed for tests):
// the formatted text padded to its width and a blank, the CSV fields joined
// by `sep`, the HTML cells.
std::string TanaTextValue(const TanaRec& row, int item, const TanaCellContext& ctx, int lapWidth);
std::string TanaCsvValue(const TanaRec& row, int item, const TanaCellContext& ctx, char sep);
std::string TanaHtmlValue(const TanaRec& row, int item, const TanaCellContext& ctx);
// The CSV name of a list item (several names joined by ",").
std::string TanaCsvItemName(int item);
// The text width of a list item: its width, 19 for the winner's name.
int TanaTextWidth(int item, int lapWidth);

}  // namespace zelq
