#pragma once
// The pedigree search's commands on its rows and on the main window's
// check-sire list: one row's check type (F2), the bulk check types of the
// 編集 menu, the deletions (by rule, by the cursor, complete duplicates, one
// row, all rows but one) and the reports of the ﾂｰﾙ menu (duplicates and
// near-duplicates, same-name horses, the longest name). Questions, messages
// and reports go through the running state (Vlm()); the window redraws its
// grid and rebuilds its tree afterwards.

#include <optional>
#include <string>
#include <vector>

#include "app/open_requests.h"
#include "screens/pedigree/search/hin_search.h"

namespace zelq {

// pmCheckKetto (F2): the type picker for the row's name, when the row is not
// a broodmare or `checkMares` (broodmares coloured by the check-sire list)
// is on. True when a type was set or removed.
bool HinChooseRowCheckType(HinSearch& search, int row, bool checkMares);

// The bulk check-type commands of the 編集 menu.
enum class HinCheckBulk {
  kAllSires,     // mmCheckKettoAll: every row but the broodmares, one chosen type
  kAllSiresOff,  // mmCheckKettoAllOff
  kSiresAsSire,  // mmSetFatherCheckKetto: each row the type of its sire
  kAllMares,     // mmCheckHinbaAll
  kAllMaresOff,  // mmCheckHinbaAllOff
  kMaresAsDam,   // mmSetMotherCheckKetto: each broodmare the type of its dam
};
// Asks (the type or Yes/No) and changes the check-sire list; the list's
// grid does not draw meanwhile and is laid out again afterwards, and every
// screen is told once (0x608) on every path. An addition refused at the
// list's limit (said) ends the loop and keeps what was added. False when
// the user cancelled or the list holds no row.
bool HinBulkCheckTypes(HinSearch& search, HinCheckBulk command);

// The deletions by rule (mmDelData and its siblings): tag 0 牡馬, 1 牝馬,
// 2 サラブレッド以外, 3 a chosen check type, 4 all but stallions of a chosen
// type, 5 sires not on the check-sire list, 6 sires on it, 21 data kind '1',
// 100 display rows 1 to the cursor row, 101 the cursor row to the end. Rows
// are taken in display order. False when nothing ran (no cursor row for 100
// and 101, the type picker cancelled for 3 and 4).
enum HinDeleteRule : int {
  kHinDeleteStallions = 0, kHinDeleteMares = 1, kHinDeleteNotThoroughbred = 2, kHinDeleteType = 3,
  kHinDeleteAllButType = 4, kHinDeleteUnlisted = 5, kHinDeleteListed = 6, kHinDeleteDataKind1 = 21,
  kHinCursorUp = 100, kHinCursorDown = 101,
};
bool HinDeleteByRule(HinSearch& search, int tag, int cursorRow);
// mmDelDup: of rows with one breeding number only the last stays.
void HinDeleteDuplicates(HinSearch& search);
// pmDelThis / pmDelOthers for grid row `row`; false outside the list. Only
// the row is kept by the second, as a root (the expansion reset, the rows
// in the order they were added).
bool HinDeleteRow(HinSearch& search, int row);
bool HinDeleteOthers(HinSearch& search, int row);

// mmDispDup: the text after "以下のデータが重複していますので注意して下さい"
// ("■同名データ" lines, then "■異名データ" lines); empty when none.
std::string HinDuplicateText(const HinSearch& search);
// Shows it (or "重複したデータはありませんでした"); nothing for one row.
void ShowHinDuplicates(const HinSearch& search);

// One line of the same-name report: name, number and birth year, with
// "  生年一致" when the pair's birth years are equal; and the row's number.
struct HinSameNameLine {
  std::string text;
  int number = 0;
};
std::string FormatSameNameLine(const std::string& name, int number, int birthYear, bool equal);
// The pairs of mode 0 (every same-name pair) or 1 (only pairs of two
// different known birth years), sorted and without repeated lines.
std::vector<HinSameNameLine> HinSameNameLines(const HinSearch& search, int mode);
// The report text "◆同名馬データ◆" with a dashed line between two names.
std::string HinSameNameReport(const std::vector<HinSameNameLine>& lines);
// mmDispSameName and its siblings (tag: mode + 10 for the list window):
// the report shown, or the list window's request (`mares`: the broodmare
// button is down); "同名の馬はいませんでした" when there is no pair.
std::optional<OpenRequest> HinSameNameCommand(const HinSearch& search, int tag, bool mares);

// mmDispMaxLengthName: the first name of the most bytes, in a message.
void ShowHinLongestName(const HinSearch& search);

}  // namespace zelq
