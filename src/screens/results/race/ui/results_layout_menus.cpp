/*
 * Carries out the commands on the results grid's column layout and adds their menu items. The user
 * tabs' layouts are strings in the shared results settings, changed in place through a reference;
 * after a change that touches the shown tab, RebuildColumns lays the grid out from them again. The
 * fixed-column count is handed to the grid alone and is not written to those settings.
 */
#include "screens/results/race/ui/results_layout_menus.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>

#include <functional>
#include <optional>
#include <string>

#include "foundation/number_texts.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/results/race/results_layout_edits.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_tabs.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq {
namespace {

// The stored layout of user tab k (1..8); empty stands for the default.
std::string& UserLayoutOf(int k) { return ResultsSettings().DispFieldFlag[static_cast<size_t>(k - 1)]; }

}  // namespace

void EditResultsTabLayout(TfmDsei& w) {
  // User tabs follow the fixed ones: tab kResultFixedTabs gives k = 1, and a fixed tab gives 0 or
  // less and is turned away.
  const int k = w.tab() - (kResultFixedTabs - 1);
  if (k < 1 || k > 8) return;
  if (EditUserLayout(k, UserLayoutOf(k))) w.RebuildColumns();
}

void EditResultsUserLayout(TfmDsei& w, int k) {
  if (k < 1 || k > 8) return;
  // The grid view and tab k must be showing first, because EditResultsTabLayout takes its tab from
  // the window.
  w.ShowVoteView(false);
  w.SelectTab(kResultFixedTabs - 1 + k);
  EditResultsTabLayout(w);
}

void CopyResultsLayout(TfmDsei& w, int k) {
  if (k < 1 || k > 8) return;
  std::string& layout = UserLayoutOf(k);
  if (!CopyColumnsToLayout(w.columns(), layout)) return;
  // Shown already: its columns follow at once.
  if (w.tab() == kResultFixedTabs - 1 + k) w.RebuildColumns();
}

void ChangeResultsFixedColumns(TfmDsei& w) {
  ResultsGridView* grid = w.grid();
  const std::optional<int> n =
      AskFixedColumns(grid->model()->columnCount(), grid->VisibleColumnCount(), grid->fixedColumns());
  // No value means no choice was made, and the grid keeps its count.
  if (n) grid->SetFixedColumns(*n);
}

void AddResultsLayoutPopupItems(TfmDsei& w, QMenu& menu, int item) {
  menu.addSeparator();
  const int tab = w.tab();
  if (tab >= kResultFixedTabs) {
    // The user tab's own layout.
    const int k = tab - (kResultFixedTabs - 1);
    AddNamedItem(&menu, "pmSetThisItem", Q(u8"この画面の項目レイアウトを設定する"),
                  [&w] { EditResultsTabLayout(w); });
    AddNamedItem(&menu, "pmUnvisibleThis", Q(u8"この項目を非表示にする"), [&w, k, item] {
      std::string& layout = UserLayoutOf(k);
      // An empty layout only stands for the default, so it is written out in full before one item
      // can be hidden in it.
      if (layout.empty()) layout = DefaultUserLayout(k);
      if (HideLayoutItem(layout, item)) w.RebuildColumns();
    });
    AddNamedItem(&menu, "pmResetItemOrder", Q(u8"この画面の項目表示順等を初期値に戻す"), [&w, k, tab] {
      UserLayoutOf(k) = ResetUserLayout(tab);
      w.RebuildColumns();
    });
  }
  QMenu* copy = menu.addMenu(Q(u8"この画面の項目レイアウトをユーザー設定にコピーする"));
  copy->setObjectName("pmCopyItemOrderS");
  const ResultsState& st = ResultsSettings();
  for (int k = 1; k <= 8; ++k) {
    // The title is the user's text, so "&" is doubled to show as itself: "A&B" becomes "A&&B".
    QString caption = ToQString(StarTabTitle(k, st.TabTitle[static_cast<size_t>(k - 1)]));
    AddNamedItem(copy, "pmCopyItemOrder", caption.replace('&', QStringLiteral("&&")),
                  [&w, k] { CopyResultsLayout(w, k); });
  }
  // With one column or none there is nothing to choose, so the item is disabled.
  AddNamedItem(&menu, "pmSetFixedCol", Q(u8"左端固定項目数を一時的に変更する"),
                [&w] { ChangeResultsFixedColumns(w); })
      ->setEnabled(w.grid()->model()->columnCount() > 1);
}

void AddResultsLayoutOptionItems(TfmDsei& w, QMenu& options) {
  options.addSeparator();
  QMenu* users = options.addMenu(Q(u8"表示項目レイアウトの設定"));
  users->setObjectName("mmSetUserDispItemS");
  for (int k = 1; k <= 8; ++k) {
    const std::string name = "mmSetUserDispItem" + std::to_string(k);
    AddNamedItem(users, name.c_str(), Q(u8"ユーザー★") + ToQString(ZenkakuDigits(k)),
                  [&w, k] { EditResultsUserLayout(w, k); });
  }
}

}  // namespace zelq
