#pragma once
// What the card analysis hands to the race search and the person lists from
// its shown rows (this race's results, the previous, debut or n-th runs,
// the jockeys', trainers' and sires' histories), the comment and work-data
// export, and the text of a cell for the clipboard and the comment hint.

#include <string>
#include <string_view>

#include "screens/analysis/card_analysis/aden_race_id_files.h"
#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The race search's list: runner keys, and the work-data lists 1 and 2
// (a runner key followed by its text), CR LF after each line.
struct AdenRaceLists {
  std::string keys, work1, work2;
};

// mmDlogThisRaceClick: the shown runners with their work data 1 and 2.
AdenRaceLists AdenThisRaceLists(const CardAnalysis& a);

// mmToLastRaceClick: tag 0 the previous run, 1 the last n, 2 the debut, 3
// the first n, 4 the n-th previous; central races only. Work data 1 holds
// the analysed runner's race id, 2 its description.
enum AdenPastRunsTag : int {
  kPastPrevRun = 0,
  kPastLastN = 1,
  kPastDebut = 2,
  kPastFirstN = 3,
  kPastNthPrev = 4,
};
AdenRaceLists AdenPastRaceLists(const CardAnalysis& a, int tag, int n,
                                const AdenRunIdsOf& runs = {});

// The "%5.5d" codes of the shown runners' jockeys (or trainers) above 0:
// each once joined for the race history, or every one a line for the list.
std::string AdenPersonCodes(const CardAnalysis& a, bool trainers, bool eachOnce);
// The "%8.8d" sire numbers of the shown runners, each once.
std::string AdenSireNumbers(const CardAnalysis& a);

// ExportComments' lines: tags 0 forecast, 1 result, 3 KOL comment, 4 KOL
// memo, 20-23 work data 1-4, 24 work data 1 and 2, 25 work data 3 and 4.
// `skipped` tells that a runner without a drawn bracket was left out.
enum AdenExportTag : int {
  kAdenExportForecast = 0,
  kAdenExportResult = 1,
  kAdenExportKol = 3,
  kAdenExportKolMemo = 4,
  kAdenExportWork1 = 20,
  kAdenExportWork2 = 21,
  kAdenExportWork3 = 22,
  kAdenExportWork4 = 23,
  kAdenExportWork12 = 24,
  kAdenExportWork34 = 25,
};
std::string AdenExportComments(const CardAnalysis& a, int tag, bool newId, bool noComment,
                               bool* skipped);
// pmExportCommsClick: the file named by the user; true when written.
bool AdenExportCommsClick(const CardAnalysis& a, int tag);

// dgAden1GetEditText: the text of item `item` for runner `runner`; with
// `in` "コメント" the comment of a comment item (the main window's hint).
// The items whose comment the hint shows.
bool AdenIsCommentItem(int item);
std::string AdenEditText(const CardAnalysis& a, int item, int runner, std::string_view in);

}  // namespace zelq
