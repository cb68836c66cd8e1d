#pragma once
// What lies behind a cell of the card analysis: the double click (and
// Enter) on a cell decided by its item into one action (an editor, a
// screen, a refusal), the editors and screens such an action opens, the
// race card of the cursor runner and the marks of each race's first n rows.
// The window runs the actions that need its widgets (the race card of a
// race-day list, the horse-mark pop-up at the cell).

#include <string>

#include "app/window_history.h"
#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

enum class AdenDrill {
  kNone,
  kSay,        // a refusal: `text`
  kRaceCard,   // pmDIspDenmaClick
  kRaceMark,   // the race mark `n` (1-3) of race `key`
  kCheckDate,  // the check horse's date and comment (index `n`)
  kCheckComment,
  kComment,        // EditComment(key, name, n)
  kKolComment,     // EditKolComment(key, mmdd, name, n)
  kPersonComment,  // EditKisiChokComment(n, code, name); the code in `mmdd`
  kWorkData,       // work field `n` (0-3) in the comment editor
  kJockey,         // pmKisiDataClick
  kTrainer,        // pmChokDataClick
  kOwner,
  kBreeder,
  kPedigree,
  kUmaMark,     // the horse-mark pop-up of set `n` at the cell
  kPrevResult,  // the previous race's results: key, mmdd
  kSibling,     // horse data of sibling key `key`
  kEntryVotes,  // the entry-vote history of `mmdd` (yymmdd)
  kHorse,       // mmDispUmaDataClick
};

struct AdenDrillAction {
  AdenDrill kind = AdenDrill::kNone;
  std::string text, key, mmdd, name;
  int n = 0;
};

// dgAden0DblClick's decision for runner `runner` (an index into Runners)
// and the item of the clicked column.
AdenDrillAction AdenDblClickAction(const CardAnalysis& a, int runner, int item);

// Runs the editors and screens of an action for runner `runner` under the
// analysis's node `own` (`owner` its window). True when an editor changed
// something, so both grids are drawn again. kRaceCard and kUmaMark are the
// window's: here they do nothing.
bool RunAdenDrill(const AdenDrillAction& act, CardAnalysis& a, int runner,
                  WindowHistory::NodeId own, void* owner);

// The pop-up's commands on one runner (also reached through the double
// click): its horse data ("馬データがありません" without an index entry),
// its jockey's or trainer's data and race history.
bool AdenDispUmaData(const CardAnalysis& a, int runner, WindowHistory::NodeId own, void* owner);
bool AdenPersonData(const CardAnalysis& a, int runner, bool trainer, WindowHistory::NodeId own,
                    void* owner);
bool AdenPersonDlog(const CardAnalysis& a, int runner, bool trainer, WindowHistory::NodeId own,
                    void* owner);

// pmDIspDenmaClick's refusal for the runner, empty when the card can be
// opened: on a day's list only the first loaded day's cards.
std::string AdenRaceCardRefusal(const CardAnalysis& a, int runner);

// mmMarkSelNTouClick with the answer given: the first n shown rows of every
// race marked (1 <= n <= 17, else nothing); false when nothing was done.
bool AdenMarkFirstRowsOfRaces(CardAnalysis& a, int n);

// pmSelUMarkPopup's caption of a "馬印▼" item: "馬印" + digit n becomes
// "馬印" + the full-width digit + " :" + the set's title, "全馬印" + digit n +
// rest the same + " " + rest; any other caption (one converted before)
// comes back as it is.
std::string AdenUMarkCaption(const std::string& caption);

}  // namespace zelq
