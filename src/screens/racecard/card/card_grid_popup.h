#pragma once
// The runner grids' pop-up menu (pmKetto) without widgets: which items a
// right click on a cell offers, with their captions, and what the items that
// need no widget do. The window adds the copy, the check-type menus, the
// layout items and the horse link items, and shows the menu.

#include <string>
#include <vector>

#include "screens/racecard/card/card_race_card.h"

namespace zelq {

enum class KettoItem {
  // The runner of the row.
  kHorseOdds, kUmaData, kKettoHyo, kKeito, kSiblings, kHanro, kChokyoVideo, kForecastComment,
  kResultComment, kUmaComment, kCheckHorseType, kDeleteCheckHorse, kMemoFile, kExternalFile,
  // The name of the column.
  kToSuma, kCopy, kJockeyData, kJockeyCheck, kJockeyHistory, kTrainerData, kTrainerCheck,
  kTrainerHistory, kSameDayList, kCheckNameRegister, kCheckNameRemove, kCheckNameType,
  kOwnerData, kBreederData, kSireOffspring, kTrainerHorses,
  // A past-run column with race data.
  kRaceVideo, kPaddockVideo,
  // The grid.
  kSelectAll, kCheckJockeyType, kCheckTrainerType,
  // The manual entries of the row's runner (normal cards).
  kEntWinOdds, kEntBodyWeight,
  // A selection of several cells.
  kRangeCopyHtmlTitled, kRangeCopyHtml, kRangeCopyCsv, kRangeCopyCsvExcel, kRangeFileHtml,
  kRangeFileCsv,
};

struct KettoMenuItem {
  KettoItem id;
  std::string caption;  // code page 932, "&" doubled in the names it holds
  int tag = 0;          // the same-day list's kind; the check list (1 sires, 2 owners, 3 breeders)
  bool separatorBefore = false;
};

struct KettoMenu {
  std::vector<KettoMenuItem> items;
  int linkKind = -1;     // CursorLinkKind of the column
  std::string cellText;  // the cell's text (not doubled)
  std::string checkName; // the owner, breeder or sire name of the check items
  bool range = false;    // the range items only
  bool layoutItems = false;  // the window adds the layout items
  std::string labelText;     // the menu over a label: the text its copy item copies
  int code = -1;             // the clicked column's code (the past-run videos)
};

// The menu for the cell of column code `code` (-1 when none) and runner row
// `row`; `multiCell` when the grid's selection spans more than one cell.
KettoMenu BuildKettoMenu(RaceCard& card, int code, int row, bool multiCell);

// The menu over a label of the window (the race title): the items of the
// cursor row without a column's, the copy item copying the label's text
// (none for an empty label).
KettoMenu BuildKettoLabelMenu(RaceCard& card, const std::string& labelText);

// Runs an item on the card's cursor row; false for the items the window
// runs itself (copy, the type menus, select all, the range outputs, which
// need the grid's selection) and when nothing opened.
bool RunKettoItem(RaceCard& card, const KettoMenu& menu, const KettoMenuItem& item);

}  // namespace zelq
