#pragma once
// The commands of the time analysis on one race row and its links to other
// screens, as values the window acts on: the race list's pop-up menu rules,
// the check-horse captions, what a double click does, the comment keys and
// editor titles, the course key and the keys handed to the race search and
// the horse search. Texts are code page 932.

#include <string>
#include <vector>

#include "screens/analysis/time/tana_list.h"
#include "screens/analysis/time/tana_rows.h"

namespace zelq {

// What the pop-up menu (pmTana) shows when it opens.
struct TanaPopupInput {
  bool multiCell = false;  // the selection spans more than one cell
  bool classMode = false;
  bool userTab = false;
  int lastRow = 0, lastCol = -1;
  int item = -1;                 // the item of the last clicked column
  const TanaRec* row = nullptr;  // the current row, none outside ShownRows
  bool racingViewer = false;     // the main window's racing-viewer option
};
struct TanaPopupState {
  bool rangeOnly = false;    // only separators and the "pmRange" items
  bool markItems = false;    // the three exclusion commands
  bool entryCheck = false;   // pmEntryCheckUma
  bool deleteCheck = false;  // pmDelCheckUma
  bool video = false;        // pmLinkRacingViewer
  bool layoutItems = false;  // the user tab's layout commands
  std::string entryCaption, deleteCaption;
};
TanaPopupState TanaPopupOf(const TanaPopupInput& in);

// The 36 sub-items of the check-horse registration: "%2d :［%2s］" of the
// type and its name.
std::vector<std::string> TanaCheckTypeCaptions();

// A double click, Enter or "成績の表示" on an item.
enum class TanaCellAction { kRaceMark, kComment, kResults };
TanaCellAction TanaActionOf(int item);
// The race-mark kind of items 32, 66 and 67 (1 to 3), 0 for others.
int TanaRaceMarkKind(int item);
// The key of the race's results: RaceKey + "00".
std::string TanaResultsKey(const TanaRec& row);

// The comment key of items 38 and 53 to 56: RaceKey, for 53 to 56 with the
// winner's horse number "%2.2d" after it.
std::string TanaCommentKey(const TanaRec& row, int item);
// The stored comment of the item (short form), empty when none.
std::string TanaCommentText(const TanaRec& row, int item);
// The editor's title: RaceKeyText style 8 + " " + RaceName, for 53 to 56
// followed by " の１着入線馬 " + the winner's name.
std::string TanaCommentTitle(const TanaRec& row, int item);
// Edits the comment of the item; true when it changed.
bool TanaEditComment(const TanaRec& row, int item);

// The course key of the course map: the date "yyyymmdd", the racecourse,
// "%4.4d%2.2d" of distance and track.
std::string TanaCourseKey(const TanaRec& row);

// The races for the race search: RaceKey of every shown row not excluded
// and a valid race key, in display order, CR LF after each.
std::string TanaRaceSearchKeys(const TanaRows& rows, const TanaList& list);
// The winners for the horse search: WinnerKey of every shown row not
// excluded, in display order, joined.
std::string TanaWinnerKeys(const TanaRows& rows, const TanaList& list);

}  // namespace zelq
