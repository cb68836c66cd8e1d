// The card analysis's hand-overs of its shown horses: to the horse search
// (Shift+F6), the training list (F6), the age-ordered sibling search, and
// their names to the clipboard. The lines come from aden_handovers.h.
#include <QAction>
#include <QMenu>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_handovers.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"

namespace zelq {

// Both menus get their items here first, and BuildDrillMenus then adds its own after them. The
// number passed to SendRowsToList picks the screen that receives the rows.
void TfmAden::BuildHandOverMenus(QMenu* file, QMenu* view) {
  auto add = [](QMenu* menu, const char* name, const char8_t* caption, std::function<void()> run) {
    AddNamedItem(menu, name, Q(caption), std::move(run));
  };
  add(file, "mmClipAllName", u8"全表示馬の馬名をクリップボードにコピー(&C)",
      [this] { mmClipAllNameClick(); });
  add(view, "mmToSuma", u8"全表示馬を馬データ検索へ送る", [this] { SendRowsToList(0); });
  add(view, "mmToHanro", u8"全表示馬の坂路調教一覧", [this] { SendRowsToList(1); });
  add(view, "mmDispAllBros", u8"全表示馬の兄弟馬の一覧(年齢別)検索",
      [this] { mmDispAllBrosClick(); });
  BuildDrillMenus(file, view);
}

// A last of 0 means up to the last row, which is how the two menu items reach the end of the list.
// Destination 0 goes to the horse search, any other value to the training list.
void TfmAden::SendRowsToList(int destination, int first, int last) {
  if (a_.RowCount() == 0) return;
  const std::vector<std::string> lines =
      AdenHandOverLines(a_, first, last == 0 ? a_.RowCount() : last);
  TVLM& v = Vlm();
  if (lines.empty()) {
    v.messenger().Show(SJ(u8"有効な馬データがありません"));
    return;
  }
  std::string list;
  // Every line ends in CR LF, the last one too: two lines A and B are sent as "A\r\nB\r\n".
  for (const std::string& line : lines) list += line + "\r\n";
  if (destination == 0) {
    // The search is opened under GeneralRoot, while the training list and the sibling search are
    // opened under this window's own node.
    v.Screens().Call(SendListToSumaReq{list, false}, OpenContext{v.GeneralRoot, this});
  } else {
    v.Screens().Call(DispHanroOfListReq{list, a_.LoadDate, 7}, OpenContext{node(), this});
  }
}

void TfmAden::mmClipAllNameClick() {
  if (a_.RowCount() == 0) return;
  const std::string names = AdenAllNamesText(a_);
  if (names.empty()) {
    Vlm().messenger().Show(SJ(u8"有効な馬名がありません"));
    return;
  }
  CopyToClipboard(names);
}

void TfmAden::mmDispAllBrosClick() {
  std::string keys;
  // Rows count from 1 but Runners from 0, so RowToRunner translates each row. A negative result is
  // skipped before the cast, which would otherwise turn it into a huge index. The keys are joined
  // with no separator.
  for (int r = 1; r <= a_.RowCount(); ++r) {
    const int at = a_.RowToRunner(r);
    if (at >= 0) keys += a_.Runners[static_cast<size_t>(at)].Uma.UXCode.str();
  }
  TVLM& v = Vlm();
  if (keys.empty()) {
    v.messenger().Show(SJ(u8"有効な馬データがありません"));
    return;
  }
  v.Screens().Call(DispAllBrosReq{keys, false}, OpenContext{node(), this});
}

}  // namespace zelq
