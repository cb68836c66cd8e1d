#pragma once
// Where the horse list leads: what a double click (or Enter) on a cell
// opens by the item of its column, the external-file kind of an item, the
// texts of the sale detail and of the refused check-horse edits, the work
// data an editor's answer leaves, the list of horses handed to the race
// history, and the composition of the grid's pop-up pmSuma (which items
// show, their captions and tags). The window opens the screens.
// Texts are code page 932.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_txuma.h"

namespace zelq {

enum class SumaCellAction {
  kNothing,
  kHorseData,
  kTrainer,
  kPedigree,
  kOwner,
  kBreeder,
  kHorseComment,
  kCheckDate,
  kCheckComment,
  kSaleDetail,
  kFirstRace,
  kLatestRace,
  kSibling,
  kSiblings,
  kWorkData,
};

// The double-click action of an item code (0..89); unknown codes open the
// horse data, item 0 (the mark column) nothing.
SumaCellAction SumaDblClickAction(int item);
// The kind ShowExternalFile takes for the item's text: 1 horse name,
// 5 trainer, 2 sire, 3 dam, 4 dam sire, 6 owner, 7 breeder; -1 otherwise.
int ExternalDataKind(int item);

// The name of the pop-up's captions: the pedigree name without blanks (at
// most 18 bytes) followed by NameRest.
std::string SumaPopupName(const TXuma& horse);
// The horse comment editor's caption: "【" + name and NameRest without
// blanks (at most 18 bytes) + "】 ".
std::string SumaCommentCaption(const TXuma& horse);

// The sale detail of GetSaleText(key, 2, ...): every ". " becomes "._";
// without a sale "市場価格データはありません".
std::string SaleDetailMessage(std::string_view saleText);
// The messages for a check-horse comment or date of a horse that is no
// check horse.
std::string CheckHorseCommentRefusal();
std::string CheckHorseDateRefusal();
// The work-data editor's answer: 1 (changed) stores `edited`, 2 (cleared)
// empties the work data, anything else leaves it. True when it changed.
bool ApplyWorkDataAnswer(int answer, const std::string& edited, std::string& workData);

// The horses handed to the race history: the list's entries (only the
// marked ones with `markedOnly`) in key order; of neighbours with the same
// key the later is dropped, except that with `multiOwner` neighbours with
// different virtual owners both stay and the group holds several owners.
struct SumaHistoryGroup {
  std::vector<TXuma> rows;
  bool severalOwners = false;
};
SumaHistoryGroup BuildSumaHistoryGroup(const SumaList& list, bool markedOnly, bool multiOwner);

// The race key and its "mmdd" of a race id (month and day, characters 5
// to 8); both empty for an id shorter than 16 characters.
struct SumaRaceLink {
  std::string raceKey, mmdd;
};
SumaRaceLink SumaRaceLinkOf(std::string_view raceId);

// ---- the pop-up pmSuma ----

// Tags of the horse link placeholders, hidden whatever the row.
inline constexpr int kSumaLinkPlaceholderTag = -5;

// One item of the pop-up by its object name. An empty caption keeps the
// item's own.
struct SumaPopupItem {
  bool visible = true;
  bool enabled = true;
  std::string caption;
  int tag = 0;
};

// What the pop-up is built from.
struct SumaPopupIn {
  // The object names and tags of the items the menu holds (range items
  // begin "pmRange").
  std::vector<std::pair<std::string, int>> items;
  bool rangeMode = false;         // the selection covers several cells
  const TXuma* horse = nullptr;   // the cursor row's horse, if it shows one
  int item = 0;                   // the item of the cursor column
  int clickCol = 0;               // the pressed column (0-based)
  int tab = 0;                    // the list's tab
  int selectionTop = 0;           // the selection's first grid row (1-based)
  std::string cellText;           // the current cell's text
  bool externalFile = false;      // ShowExternalFile finds a file for it
  std::string trainerShortName;   // the trainer's short name, trimmed
  bool checkHorse = false;
  // Whether the name is on the check list of sires (0), owners (1) or
  // breeders (2).
  std::function<bool(int list, std::string_view name)> onCheckList;
};

// The state of every item named in `in.items`, by object name.
std::map<std::string, SumaPopupItem> BuildSumaPopup(const SumaPopupIn& in);

}  // namespace zelq
