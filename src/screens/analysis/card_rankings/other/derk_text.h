#pragma once
// The rankings as text: what the grids show, one line a runner in the
// screen's order, as CSV or with tabs for a spreadsheet, with the line of
// item names and the card's race data as the output options ask. Every item
// writes a fixed number of fields (empty ones when its data are missing), so
// the columns never shift. The screen's "★画面イメージ(CSV形式)", "レースデー
// タのみを出力する(CSV形式)", the grid pop-up's range outputs and the race
// card's ranking outputs all write through WriteRankingText.

#include <string>
#include <vector>

namespace zelq {

class DerkRanking;
class OutputTextFile;

// Modes of WriteRankingText.
inline constexpr int kDerkTextImage = 0;     // the screen image as CSV
inline constexpr int kDerkTextRaceData = 1;  // the race-data lines only
inline constexpr int kDerkTextTabs = 4;      // the screen image with tabs

// A part of the table: columns of the tab's list (0-based) and grid rows
// (1-based); below 0 (rows: below 1) from the first and to the last.
struct DerkTextRange {
  int firstColumn = -1, lastColumn = -1, firstRow = -1, lastRow = -1;
};

// The cell text of `item` for row index `index` with separator `sep`
// between the fields of a multi-field item.
std::string DerkTextCell(DerkRanking& m, int item, int index, const std::string& sep);
// The title (one field a field of the item) of `item`.
std::string DerkTextTitle(DerkRanking& m, int item, const std::string& sep);
// The items of the current tab in the order the text writes them: on "基本"
// the left grid's then the right grid's, on the other tabs the right grid's.
std::vector<int> DerkTextColumns(const DerkRanking& m);

// WriteRankingText: the lines (each ended by CR LF) of `mode` over `range`.
std::string DerkRankingText(DerkRanking& m, int mode, const DerkTextRange& range = {});
void WriteRankingText(DerkRanking& m, OutputTextFile& file, int mode,
                      const DerkTextRange& range = {});

// The output commands: a CSV file chosen (appended or overwritten as the
// user answers), written and closed; false when cancelled or not written.
bool OutputRankingText(DerkRanking& m, int mode);
// A selected range to a CSV file, or to the clipboard's text (`clip`, with
// tabs when `tabs`): written with the five CSV options off (the titles off
// for one column too) and the options put back however it ends.
bool OutputRankingRange(DerkRanking& m, const DerkTextRange& range);
// The range's text for the clipboard; empty when nothing was written.
std::string RankingRangeText(DerkRanking& m, const DerkTextRange& range, bool tabs);

}  // namespace zelq
