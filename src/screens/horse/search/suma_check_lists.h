#pragma once
// The horse list's commands on the main window's check lists: putting the
// cursor horse, all horses or the marked ones on the check-horse list with
// a type, taking them off, marking the listed check horses of a type, and
// putting the sires, owners or breeders of all or the marked horses on
// their lists with one type or taking them off. Rows are taken in display
// order (grid row 1 upward through RowToIndex); marked means Mark bit 1.
// Questions go to the running state's messenger; the lists tell the open
// screens of their changes.

#include <functional>

#include "screens/horse/search/suma_list.h"

namespace zelq {

class CheckNameList;

enum class SumaScope { kAll, kMarked };
enum class SumaNameKind { kSire, kOwner, kBreeder };

// Switched on after the question and off when the batch ends (the
// hourglass).
using SumaBusy = std::function<void(bool on)>;

// The cursor row's horse with the type (pmSetCUTypeClick); nothing for a
// row outside the list.
void SetSumaCursorCheckHorse(const SumaList& list, int row, int type);
// The cursor row's horse off the list (pmDelCheckUmaClick), without asking.
void DeleteSumaCursorCheckHorse(const SumaList& list, int row);

// mmSetCUTypeAllSClick / mmSetCUTypeMarkSClick: asks, then adds the rows'
// horses with the type (a listed one takes the type and keeps its date) in
// one batch, and says how many are new. False when nothing ran.
bool SetSumaCheckHorses(SumaList& list, SumaScope scope, int type, const SumaBusy& busy = {});
// mmDelCUmaAllClick / mmDelCUmaMarkClick: asks, then takes the rows'
// listed horses off, one notice each. False when nothing ran.
bool DeleteSumaCheckHorses(SumaList& list, SumaScope scope, const SumaBusy& busy = {});
// mmMarkCUTypeSClick: marks every check horse of the type (other marks
// stay) and counts the marks; gives the number of horses of the type.
int MarkSumaCheckHorseType(SumaList& list, int type);

// The check list of a kind and the name of a row it reads.
CheckNameList& SumaCheckNameList(SumaNameKind kind);
// mmSetCkTypeAllClick / mmSetCOTypeAllClick / mmSetCBTypeAllClick (tag 0
// all, 1 marked): asks, lets the user choose the type, then adds the
// trimmed non-blank names with it; the list's limit ends the loop. The
// list's grid is laid out again and its notice sent whenever the loop ran.
bool SetSumaCheckNames(SumaList& list, SumaNameKind kind, int tag, const SumaBusy& busy = {});
// mmDelCkAllClick / mmDelCOAllClick / mmDelCBAllClick: asks, then takes the
// listed names off; closes as above.
bool DeleteSumaCheckNames(SumaList& list, SumaNameKind kind, int tag, const SumaBusy& busy = {});

}  // namespace zelq
