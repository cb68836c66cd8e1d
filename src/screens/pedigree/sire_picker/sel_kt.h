#pragma once
// The sire picker "種牡馬選択" (TfmSelKt) without its widgets: the items of
// its list box built from the young-sire list (`ActiveSireList`, the store's
// YoungSireList), their order and colour, the options the main form keeps
// between two pickers, and the breeding number the picker returns.

#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "app/tvlm.h"
#include "foundation/color.h"

namespace zelq {

inline constexpr int kSelKtHelpContext = 25302;
inline constexpr int kSelKtWidth = 440;
inline constexpr int kSelKtHeight = 550;
inline constexpr int kSelKtItemHeight = 16;
inline constexpr int kSelKtNameBytes = 32;
inline constexpr int kSelKtPrefixBytes = 5;

// rgSort: 0 "合計数順", 1 "名前順", 2 "２歳数順", 3 "３歳数順".
enum SelKtOrder { kSelKtByTotal = 0, kSelKtByName = 1, kSelKtByAge2 = 2, kSelKtByAge3 = 3 };

// The options the main form keeps: read when a picker is made, written back
// when it ends. The sort and the colouring last for the run.
struct SelKtState : StatePart {
  bool SelKtColorByCheck = false;  // "チェック種牡馬で色分けする"
  int SelKtSortIndex = kSelKtByTotal;
  int SelKtLarge = 0;              // "拡大", [MAIN_WINDOW] SelKtLarge, kept across runs
};
inline SelKtState& SelKtOptions() { return Vlm().Part<SelKtState>(); }

// One item of the list box: `text` is the sort prefix (5 bytes), the name
// padded with blanks to 32 bytes and "%4d頭(%3d/%3d)" of the counts; `name`
// the trimmed name, `number` the sire's breeding number.
struct SelKtItem {
  std::string text;
  std::string name;
  int number = 0;
};

// The sort prefix of an order: "%5.5d" of 99999 minus the count the order
// goes by, five blanks for the order by name.
std::string SelKtSortPrefix(int order, int total, int age2, int age3);
// The item of one young-sire line.
SelKtItem SelKtItemOf(std::string_view line, int order);
// The items of the lines, visited from the last to the first, ordered by
// their texts (CompareTextCI; equal texts keep that visiting order).
std::vector<SelKtItem> SelKtItems(const std::vector<std::string>& lines, int order);
// What an item shows: "　" and its text without the sort prefix.
std::string SelKtShownText(const SelKtItem& item);
// Its background: the grid colour, or with `byCheck` the check-sire colour
// of its name with the grid colour as default.
Color SelKtItemColor(const SelKtItem& item, bool byCheck);
// The result of OK: the number of the selected row, of the first item when
// no row is selected (row < 0), -1 when there is no item.
int SelKtChosen(const std::vector<SelKtItem>& items, int row);

// The list as the picker builds it (TfmSelKt.BuildList): every line of the
// young-sire list without a name first gets its sire's name from the
// breeding-horse data (kept in the line from then on), with the status-bar
// progress; then the items in the order asked for.
std::vector<SelKtItem> BuildSelKtList(int order);
// "リスト再構築": the young-sire list counted anew from the horse index
// (RebuildActiveSireList), then BuildSelKtList.
std::vector<SelKtItem> RebuildSelKtList(int order);

// The picker opened through the screen registry: the chosen breeding
// number, -1 when none was chosen.
int SelectSire(const OpenContext& ctx);
// The main window's "種牡馬戦歴" (spbDlogKettoFClick): with a sire picked,
// the menu panel hidden and the race history of its offspring opened under
// the general root; in every case the menu panel shown again when no window
// is open.
void SpbDlogKettoFClick(const OpenContext& ctx);

}  // namespace zelq
