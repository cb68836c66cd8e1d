#pragma once
// The summary's outputs ("テキスト出力", F8): the formatted text of the view
// (the month list, the totals lists of views 1, 3 and 5, the analysis table
// of views 2 and 4) and the CSV forms (Tag 0 the summary lines, 1 the same
// after the header line, 2 every race's tickets). Code page 932, CR LF.

#include <string>

#include "bets/summary/psum_screen.h"

namespace zelq {

inline constexpr int kPsumCsvLines = 0;
inline constexpr int kPsumCsvWithHeader = 1;
inline constexpr int kPsumCsvTickets = 2;

void WritePsumMonthList(const PsumScreen& s, std::string* out);
void WritePsumTotalsList(const PsumScreen& s, std::string* out);
void WritePsumAnalysis(const PsumScreen& s, std::string* out);
// The view's formatted text (nothing for a month list without rows).
void WritePsumViewText(const PsumScreen& s, std::string* out);

// The header line of the summary CSV (no line break).
const std::string& PsumCsvHeader();
// The summary CSV line of a race row (no line break).
std::string PsumCsvLine(const TPsumData& row);
// The CSV of the gathered month's race rows (WIN5 rows left out): summary
// lines, or each race's tickets followed by an empty line.
void WritePsumMonthCsv(const PsumScreen& s, int tag, std::string* out);

// pmTextOutSClick: asks the file and writes the view's text; false when
// nothing was written.
bool PsumTextOut(PsumScreen& s);
// pmCsvOutClick: "データがありません" for a month view without rows; else asks
// the file and writes the month, or in the year views every month of the
// year gathered again.
bool PsumCsvOut(PsumScreen& s, int tag);

}  // namespace zelq
