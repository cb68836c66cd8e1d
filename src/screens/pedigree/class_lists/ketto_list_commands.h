#pragma once
// The commands of the class lists (TfmKetto): the captions bound to the
// list kind, the function keys, the double click on a cell, the horse-list
// panel it fills, the row pop-up's items and what each opens, the commands
// on the marked rows and the name search. Everything here reads the rows of
// KettoList and answers texts and open requests; the window shows them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_requests.h"
#include "screens/pedigree/class_lists/ketto_list.h"

namespace zelq {

// The captions and visible items that follow the list kind.
struct KettoKindCaptions {
  std::string window, close, exitHint;
  std::string dispMark, dlogMark, dispMarkA, dlogMarkA, dispMarkF, dlogMarkF;
  bool sireItems = false;       // kind 0 only
  bool duplicateNames = false;  // kinds 0, 1, 2
  bool ownerItems = false;      // kind 1 only
  bool breederItems = false;    // kind 2 only
  bool searchMenu = true;       // not in kind 5
};
KettoKindCaptions KettoKindCaptionsOf(int kind);

// The 24 guide labels (0 F1 .. 11 F12, 12.. with Shift).
std::vector<std::string> KettoFunctionKeyLabels();

// The row's name for captions: kinds 0, 1, 2 and 5 the full-width field of
// the name, with its ampersands doubled when `doubled`; kind 3 the trainer's
// short name. Fills the name first.
std::string KettoCaptionName(const KettoList& list, TKettoListTable& row, bool doubled);

// Categories of the horse list (ShowHorseList).
inline constexpr int kKettoHorsesAll = 0;
inline constexpr int kKettoHorsesInStable = 1;
inline constexpr int kKettoHorsesOutOfStable = 2;
inline constexpr int kKettoHorsesOpen = 3;  // .. 8 unraced

struct KettoHorseItem {
  std::string text;
  int number = 0;  // the horse's pedigree number (8 digits)
};
// What the horse-list panel shows: the label's caption and hint, the items
// sorted by their texts.
struct KettoHorseList {
  std::string caption, hint;
  std::vector<KettoHorseItem> items;
  bool enabled() const { return !items.empty(); }
  // "%8.8d" of every item's number, joined.
  std::string Numbers() const;
  // Every item's text followed by CR LF.
  std::string ClipboardText() const;
};
// Fills the list from concatenated 8-character pedigree numbers; each is
// looked up in the store (a horse not found is listed by its number).
KettoHorseList ShowHorseList(int category, std::string_view numbers, std::string_view labelText,
                             std::string_view name, int statusGroup);

// What a double click on a cell does.
struct KettoDblClick {
  enum Kind { kNothing, kClearList, kOpenData, kHorseList } kind = kNothing;
  int category = 0;
  std::string numbers, label, name;
};
KettoDblClick KettoDblClickAction(const KettoList& list, int tab, int column, int r);

// One item of the row pop-up `pmKetto`.
struct KettoPopupItem {
  std::string name;  // the form's item name ("pmDispData")
  std::string caption;
  bool visible = false;
};
// The items for grid row r (1-based) and column; `copyText` is the text the
// grid offers for the cell (pmCopytoClip).
std::vector<KettoPopupItem> KettoPopupItems(const KettoList& list, int tab, int column, int r,
                                            std::string_view copyText);
// The cell text the grid offers for copying: the name in column 1 (kind 3
// the trimmed short name), nothing elsewhere.
std::string KettoCellCopyText(const KettoList& list, int column, int r);

// What a pop-up item (or the double click on a name) opens for row r and
// column: the request and whether it goes under the main form's root
// rather than the list's own node. `age` is the single age of
// pmDispSankuN (asked by the window). Nothing without a row, for a count
// of 0 or an item that does not apply to the kind.
struct KettoOpen {
  OpenRequest request;
  bool underRoot = false;
};
std::optional<KettoOpen> KettoPopupAction(const KettoList& list, std::string_view item, int tab,
                                          int column, int r, int age = 0);

// The race history of a horse group: the list kind as the group kind.
KettoOpen KettoRaceHistory(const KettoList& list, std::string keys, std::string title);

// The horses of all marked displayed rows (mmDispMarkClick, mmDlogMarkClick):
// tag 0 all ages, 1 the oldest generation of each row, 2 the one age.
std::string KettoMarkedHorses(const KettoList& list, int tag, int age = 0);
// "%8.8d" of the key above 0 of every displayed row (tag 0) or marked
// displayed row (tag 1), in display order (mmDHinClick).
std::string KettoDHinNumbers(const KettoList& list, int tag);

// The name-dialog kind of the list kind (1 sire, 5 owner, 6 breeder,
// 4 trainer).
int KettoEntryNameKind(int kind);
// The name search: from grid row `from` in the direction `step` (1 or -1),
// the first row whose name's match key contains (or, with `prefix`, starts
// with) the text's; 0 when none.
int KettoFindName(const KettoList& list, std::string_view text, bool prefix, int from, int step);
// The message when the search found nothing.
std::string KettoNotFoundText(std::string_view direction, std::string_view text, bool prefix);

}  // namespace zelq
