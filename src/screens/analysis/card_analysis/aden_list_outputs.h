#pragma once
// The card analysis's fixed lists of the shown runners, in display order:
// the formatted text list in its kinds (0-3, 6, 8-13, and the check-type
// layouts 4 and 7), the same kinds as an HTML page (kind + 100), the
// 33-column CSV and the win and place bet lines. Every function returns
// the bytes of the file (code page 932, CR LF lines); the window asks the
// file and writes them.

#include <string>
#include <vector>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The list kinds by the numbers of the output menu (HTML: kind + 100),
// named after their captions.
// clang-format off
enum AdenListOutKind : int {
  kAdenListJockeyOwner = 0, kAdenListOddsResults = 1, kAdenListJockeyTrainer = 2,
  kAdenListResultsOwner = 3, kAdenListCheckTypes = 4, kAdenListCheckTypesResults = 5,
  kAdenListMarks = 6, kAdenListCheckTypesComments = 7, kAdenListHorseComment = 8,
  kAdenListYosoComment = 9, kAdenListKekkaComment = 10, kAdenListZenKekkaComment = 11,
  kAdenListZenKolComment = 12, kAdenListZenKolMemo = 13,
};
// clang-format on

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

// The menu commands: each says "データがありません" without a shown row, asks
// the file and writes it (true when written). pmTextOutClick: kinds 0-3,
// 6, 8-13 as text, 100-103, 106, 108-113 as HTML; mnCsvOutClick;
// pmOutKaimeClick with flags 1, 2 or 3.
bool AdenTextOutClick(const CardAnalysis& a, int kind, const AdenListOptions& o);
bool AdenCsvOutClick(const CardAnalysis& a, const AdenListOptions& o);
bool AdenOutKaimeClick(const CardAnalysis& a, int flags);

// The virtual-owner outputs: the horses a name list names, each under the
// owner text of its line ("PO="), marked. The first katakana run of 4 to 18
// bytes of a line (comments ";" skipped) names every loaded runner of that
// name (only the first once 1,001 were taken). The lines of text kind 0 or
// 3, or the CSV line (kind -1), sorted by race, racecourse and number.
std::vector<std::string> AdenVirtualOwnerLines(CardAnalysis& a,
                                               const std::vector<std::string>& list, int kind,
                                               const AdenListOptions& o);
// The file of those lines: for the text kinds the header, the lines, the
// footer and an empty line; for the CSV the lines alone.
std::string AdenVirtualOwnerText(const CardAnalysis& a, const std::vector<std::string>& lines,
                                 int kind, const AdenListOptions& o);

// The layout of a block of the check-type outputs: 4 the kind 2 lines, 5
// kind 1, 7 the check-horse comment (4); for the HTML kinds the same + 100;
// -1 for kind 120 (the screen image) and for the other kinds.
int AdenCheckTypeLayout(int kind);
// The check types (0 to 35) of the loaded runners' horses, ascending.
std::vector<int> AdenCheckTypesOfRunners(const CardAnalysis& a);

}  // namespace zelq
