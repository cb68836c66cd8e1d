#pragma once
// The marks of the class lists (TfmKetto): marks of one row and of ranges,
// marking from a list of names (a file or the clipboard) or by check type,
// the check lists of sires, owners and breeders kept from the rows (one name
// or all marked rows at once), and the items of the check-type filter
// "表示限定". A mark is bit kRowMarked of the row, so it survives filtering
// and sorting.

#include <string>
#include <string_view>
#include <vector>

#include "screens/pedigree/class_lists/ketto_list.h"

namespace zelq {

class CheckNameList;

// The check list of kinds 0, 1, 2 (sires, owners, breeders); nullptr else.
CheckNameList* KettoCheckList(int kind);

// Toggles the mark of grid row r (1-based); false without such a row.
bool KettoToggleMark(KettoList& list, int r);
// mmClearAllMarkClick: the range tag / 10 (0 all, 1 cursor to last, 2
// first to cursor), the action tag % 10 (0 clear, 1 set, 2 toggle), over
// the displayed rows in display order. False when nothing was in range.
bool KettoMarkRange(KettoList& list, int tag, int cursorRow);

// The chooser's title and the source labels of mmListMarkClick.
std::string KettoListFileTitle(int kind);
std::string KettoListFileLabel(int kind, std::string_view fileName);
std::string KettoListClipboardLabel(int kind);
// The lines that take part in list marking, cleaned as the kind wants
// (quoted CSV lines by their first field; comments and empty lines out;
// kind 0 keeps katakana names and names in Latin letters). `stopped` is
// set when kind 3 ends the command.
std::vector<std::string> KettoCleanListLines(int kind, std::vector<std::string> lines,
                                             bool* stopped);
// Marks every displayed row whose name matches a line and gives the
// message to show; empty when there is nothing to say (kind 3).
std::string KettoMarkByList(KettoList& list, std::vector<std::string> lines,
                            std::string_view sourceLabel);

// Marks every displayed row whose name has the check type (marks set stay).
void KettoMarkByCheckType(KettoList& list, int type);

// The pop-up's one-name items: the type dialog for the row's name, or its
// removal. False without a row or a list of the kind.
bool KettoChooseCheckType(KettoList& list, int r);
bool KettoDeleteCheck(KettoList& list, int r);

// All marked rows with a key above 0 at once (kinds 1 and 2): added with the
// type until the list refuses one, or taken off; then the list is resorted
// and its grid redrawn, and one notice goes to every screen. Returns how
// many names were added or removed.
int KettoAddMarkedToCheckList(KettoList& list, int type);
int KettoRemoveMarkedFromCheckList(KettoList& list);

// The items of the filter combo `cbxCkGentei` of the kind: item 0
// "指定なし", item k the type k - 1 with its title.
std::vector<std::string> KettoTypeFilterItems(int kind);

}  // namespace zelq
