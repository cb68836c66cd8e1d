#pragma once
// What the pedigree search writes and reads: the grid as CSV (F8), the
// sire-line tree in its four text forms (Shift+F8), all names to the
// clipboard, lists of horse names read from a file or the clipboard into
// the rows, and the lists it hands to other screens (the horse-data search,
// the recent sires, the horses with a supplied parent). Files and texts are
// code page 932 with CR LF; the grid CSV's fields are never quoted.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_requests.h"
#include "foundation/busy_scope.h"
#include "screens/pedigree/search/hin_search.h"
#include "screens/pedigree/search/hin_tree.h"

namespace zelq {

// ---- grid CSV ----
// The letter of a check type: 'A' for 0 up to '~' for 61; empty for any
// other type (62 and above would give DEL and the lead bytes of code page
// 932 before the comma).
std::string HinCheckTypeLetter(int type);
std::string HinGridCsvHeader();
// One row's 19 fields (its parents' names looked up first when still unknown).
std::string HinGridCsvLine(HinSearch& search, THinData& row);
// The header and the rows in display order into the named file (asking
// whether to append or overwrite an existing one); the shell's stop button
// ends it after the current line. False when nothing was written.
bool WriteHinGridCsv(HinSearch& search, std::string_view fileName, const BusyCallback& busy = {});
// "CSV形式出力": the file asked first.
bool WriteGridCsv(HinSearch& search, const BusyCallback& busy = {});

// ---- tree texts; forms: 0 formatted without sex, 1 formatted with sex,
// 2 CSV, 3 tab-indented ----
std::vector<std::string> HinTreeLines(const HinLineTree& tree, int form);
// The tree outputs (tag = form): "系統図が作成されていません" while the search
// is not expanded; else the file asked and written (the tab form replaces an
// existing file without asking). False when nothing was written.
bool WriteHinTree(const HinSearch& search, const HinLineTree& tree, int tag);

// ---- names ----
// The names in display order, each followed by CR LF.
std::string HinAllNamesText(const HinSearch& search);
// "全馬名をクリップボードにコピー".
void CopyHinAllNames(const HinSearch& search);

// ---- name lists ----
// A list as read: its lines and where it came from.
struct HinNameList {
  std::vector<std::string> lines;
  std::string source;  // "種牡馬リスト(クリップボード)", "...リストファイル(name)"
};
// Tag 0 a file (asked), 1 the clipboard; nullopt when the file was not chosen.
std::optional<HinNameList> HinNameListOf(int tag, bool mares);
// The lines that name a horse, in their order: trimmed, a line beginning
// with a double quote cut to its first CSV field; kept when it holds a
// katakana word or (made half-width) begins with a Latin letter; empty
// lines and lines beginning with ";" dropped.
std::vector<std::string> CleanHinNameList(std::vector<std::string> lines);
// The reading (mmReadFromListClick) after the list was got: the empty-list
// and no-name messages, the clear question for 2 or more rows, the caption,
// every line added by its whole name in list order (`added` after each line
// that added rows; `busy` around the adding; the stop button ends it after
// the current line). A list
// of one name gives it in `single` and pushes it onto the mode's history.
// False when nothing was read (the list stays as it was).
bool ReadHinNameList(HinSearch& search, const HinNameList& list, bool mares, std::string* single,
                     const std::function<void()>& added = {}, const BusyCallback& busy = {});

// ---- lists handed on ----
// mmSenToSuma: the 8-digit horse keys of the rows that have one, in list
// order; nullopt after "血統登録番号のある馬がいません".
std::optional<OpenRequest> HinSendToSumaRequest(const HinSearch& search);
// mmDispKettoList: the breeding numbers of the recent-sire list (built
// first when empty), for a new pedigree search; nullopt when it is empty.
std::optional<OpenRequest> HinRecentSiresRequest();
// mmDispCrctList: the horses of the sire-side, then the dam-side
// corrections, for a new pedigree search (which says when it found none).
OpenRequest HinSuppliedParentsRequest();

}  // namespace zelq
