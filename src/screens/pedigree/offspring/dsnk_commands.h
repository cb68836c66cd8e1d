#pragma once
// The offspring list's commands on its rows: the grid's pop-up pmDsnk (its
// captions and what each item opens), double click, marks by position,
// content and code, removals, the check horses and comments of the whole
// list, the hand-over to the horse-data search and the duplicate check.
// Rows are given as grid rows (1-based, through RowToIndex); a command on a
// position without a row does nothing. Questions and messages go through
// the messenger and the common dialogs. Long commands show the progress and
// poll the stop button; what they did before a stop stays done.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_requests.h"
#include "screens/pedigree/offspring/dsnk_list.h"

namespace zelq {

// The display name with full-width blanks made two half-width ones, trimmed.
std::string DsnkPopupName(const TSankuData& row);

// One item of pmDsnk: its form name, caption and whether it shows; what it
// opens, when it opens a screen. The window acts on the others by name.
struct DsnkPopupItem {
  std::string name;
  std::string caption;
  bool visible = true;
  std::optional<OpenRequest> request;
};
// The items of pmDsnk for the grid row (completed first) and the clicked
// cell's text, in menu order without the web links; `developer` shows the
// developer's items. Empty outside the rows.
std::vector<DsnkPopupItem> DsnkPopupItems(DsnkList& list, int gridRow, std::string_view cellText,
                                          bool developer);

// pmKettoHyoClick: the pedigree table of a registered horse by its key,
// else of the stored offspring record (none when it cannot be read).
std::optional<OpenRequest> DsnkKettoHyoRequest(DsnkList& list, int gridRow);
// pmUmaDataClick.
std::optional<OpenRequest> DsnkUmaDataRequest(DsnkList& list, int gridRow);

// What a double click (or Enter) on a cell does: a screen to open, a message,
// or an edit of the row's notes (the grid repainted when `edited`).
struct DsnkAction {
  std::optional<OpenRequest> request;
  std::string message;
  bool edited = false;
};
DsnkAction DsnkDoubleClick(DsnkList& list, int gridRow, int column);
// Items 21 (check date), 22 (check-horse comment), 23 (horse comment) of the
// row; true when something was edited.
bool EditRowNote(DsnkList& list, int item, int index);

// ---- marks ----
void ToggleMark(DsnkList& list, int gridRow);
// pmMarkUpperClick: tag tens digit 1 the rows from gridRow to the last, 0
// the rows from the first to gridRow; units digit 1 clears, 0 marks.
void MarkByPosition(DsnkList& list, int gridRow, int tag);
// mmMarkAllClick: 0 clears all, 1 marks all, 2 inverts all.
void MarkAll(DsnkList& list, int tag);
// The noun of "…名の入力" for an item, empty when the item cannot be entered.
std::string DsnkMarkNoun(int item);
// pmMarkSameClick: tag 1 asks for the value of the clicked column's item,
// tag 0 takes the clicked cell's text; every row whose cell in that column
// holds the value (trimmed) is marked.
void MarkSameContent(DsnkList& list, int tag, int clickedRow, int clickedColumn);
// pmMarkSameCodeClick: every row with the clicked row's code of the item.
void MarkSameCode(DsnkList& list, int clickedRow, int clickedColumn);

// ---- removals ----
// pmClearData: the row leaves the list.
void DeleteRow(DsnkList& list, int gridRow);
// mmDelAllClick, after its question.
void DeleteAllRows(DsnkList& list);
// mmDelDelClick: tag 0 the deregistered horses, 1 every registered horse;
// each row completed first.
void DeleteByStatus(DsnkList& list, int tag);
// mmDelMarkDataClick: tag 0 the marked rows, 1 the others, after a question.
void DeleteMarkedRows(DsnkList& list, int tag);

// ---- the whole list ----
// mmSetCUTypeAllSClick: every row a check horse of the type, after the
// questions, up to the check-horse list's limit.
void SetAllCheckHorses(DsnkList& list, int type);
// mmDelCUmaAllClick.
void DeleteAllCheckHorses(DsnkList& list);
void SetAllCheckHorseComments(DsnkList& list);  // mmSetAllCheckUmaComClick
void DeleteAllCheckHorseComments(DsnkList& list);
void SetAllHorseComments(DsnkList& list);  // mmSetAllUmaComClick
void DeleteAllHorseComments(DsnkList& list);

// mmSendToSumaClick: tag 0 and 1 every row (1 with the unregistered
// horses), 2 the marked rows; none: "該当馬がいません" and no request.
std::optional<OpenRequest> SendToSumaRequest(DsnkList& list, int tag);
// mmScanMotherDataClick: the dams whose names are horse names, searched as
// racehorses.
std::optional<OpenRequest> MotherDataRequest(DsnkList& list);
// mmScanDupClick (developer mode): shows the rows whose key repeats.
void ShowDuplicateRows(DsnkList& list);

}  // namespace zelq
