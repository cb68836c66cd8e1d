#pragma once
// The card analysis's fixed lists of the shown runners, in display order:
// the formatted text list in its kinds (0-3, 6, 8-13, and the check-type
// layouts 4 and 7), the same kinds as an HTML page (kind + 100), the
// 33-column CSV and the win and place bet lines. Every function returns
// the bytes of the file (code page 932, CR LF lines); the window asks the
// file and writes them.

#include <string>

#include "screens/analysis/card_analysis/card_analysis.h"

namespace zelq {

// What the lists read besides the runners.
struct AdenListOptions {
  bool onlyMark1 = false;  // "　[設定]　馬印1のみ出力する"
  bool csvTitle = false;   // "　[設定] タイトル行を付加する" of the CSV section
  bool csvNewId = false;  // "　[設定] レースIDを新仕様で出力する" of the CSV section
  std::string resultText;  // the status line's results (kinds 1 and 3)
};
// The options from [ADEN] WindowFlag 12 and 9 (the mark option is the menu's).
AdenListOptions AdenListOptionsFromSettings();

// TextLine: one runner's line of text kind `kind`.
std::string AdenTextLine(const CardAnalysis& a, const TADen& d, int kind, const AdenListOptions& o);
// WriteTextHeader / WriteTextFooter of a kind.
std::string AdenTextHeader(const CardAnalysis& a, int kind, const AdenListOptions& o);
std::string AdenTextFooter(int kind, const AdenListOptions& o);
// WriteTextList: header, the shown rows' lines, footer, an empty line.
std::string AdenTextList(const CardAnalysis& a, int kind, const AdenListOptions& o);
// WriteHtmlList of kind 0-13 (without the 100): one complete page.
std::string AdenHtmlList(const CardAnalysis& a, int kind, const AdenListOptions& o);

// CsvLine and WriteCsvList ("出馬表分析CSV形式出力").
std::string AdenCsvLine(const CardAnalysis& a, const TADen& d, const AdenListOptions& o);
std::string AdenCsvTitleLine();
std::string AdenCsvList(const CardAnalysis& a, const AdenListOptions& o);

// WriteTanFukuBets: flags 1 win, 2 place, 3 both, for the runners with a
// drawn bracket; a heading per meeting.
std::string AdenTanFukuBets(const CardAnalysis& a, int flags);

}  // namespace zelq
