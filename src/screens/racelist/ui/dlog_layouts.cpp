// The race list window's layout commands: the pop-up menu pmMain of the
// list grids with the user tabs' layout, title and fixed-column commands,
// "★項目設定", and the kept column widths.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/item_settings.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_layout_edits.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "foundation/user_tab_title.h"

namespace zelq {

// Turns the shown tab into an index from 0 for the layouts, titles and change flags: the first
// user tab gives 0, a fixed tab -1. Callers test for -1 before they index with it.
int TfmDlog::UserTab() const {
  const int tab = list_->tab();
  return tab >= kListFirstUserTab && tab < kListTabCount ? tab - kListFirstUserTab : -1;
}

// One menu serves all three grids. Items put into userTabItems_ are switched by the kind of tab at
// each opening; the fixed-column command and the copy submenu stay out of it because they work
// from a fixed tab too.
void TfmDlog::BuildListPopup() {
  pmMain_ = new QMenu(this);
  pmMain_->setObjectName(QStringLiteral("pmMain"));
  auto add = [this](QMenu* menu, const char* name, const char8_t* text, auto&& act) {
    QAction* a = menu->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, act);
    return a;
  };
  userTabItems_.push_back(add(pmMain_, "pmLogUnvisibleThis", u8"この項目を非表示にする",
                              [this] { pmLogUnvisibleThisClick(); }));
  add(pmMain_, "pmLogSetFixedCol", u8"左端固定項目数を一時的に変更する", [this] { pmLogSetFixedColClick(); });
  userTabItems_.push_back(add(pmMain_, "pmChangeLogTabTitle", u8"この★タブの名前を変更する",
                              [this] { pmChangeLogTabTitleClick(); }));
  userTabItems_.push_back(add(pmMain_, "pmLogSetDispItem", u8"このタブの項目レイアウトを設定する",
                              [this] { spbSumSetDispItemClick(); }));
  QMenu* copy = pmMain_->addMenu(Q(u8"このタブの項目レイアウトをユーザー設定にコピーする"));
  copy->setObjectName(QStringLiteral("pmLogCopyItemOrder"));
  for (int n = 1; n <= kListUserTabCount; ++n) {
    // The text stays empty until ShowTabTitles fills it. The command counts from 1, copyItems_
    // from 0.
    QAction* a = copy->addAction(QString());
    a->setObjectName(QStringLiteral("pmLogCopyItemOrder%1").arg(n));
    connect(a, &QAction::triggered, this, [this, n] { pmLogCopyItemOrderClick(n); });
    copyItems_.push_back(a);
  }
  userTabItems_.push_back(add(pmMain_, "pmLogResetItemOrder", u8"このタブの項目レイアウトを初期値に戻す",
                              [this] { pmLogResetItemOrderClick(); }));
  // Commands meant for user tabs are off on the others.
  connect(pmMain_, &QMenu::aboutToShow, this, [this] {
    for (QAction* a : userTabItems_) a->setEnabled(UserTab() >= 0);
  });
  for (int tag : {kListGridLeft, kListGridMain, kListGridZen}) {
    QTableView* g = list_->grid(tag);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this, [this, g, tag](const QPoint& at) {
      // The items shown depend on the grid the menu opens over.
      pmMain_->setProperty("grid", tag);
      // A scroll area reports the position in its viewport's coordinates, so the viewport does the
      // mapping and not the grid.
      pmMain_->popup(g->viewport()->mapToGlobal(at));
    });
  }
  // The header is a scroll area too, and its mouse events arrive at its viewport.
  list_->grid(kListGridMain)->horizontalHeader()->viewport()->installEventFilter(this);
}

void TfmDlog::ShowTabTitles() {
  const DlogState& settings = DlogSettings();
  list_->ShowTabTitles(settings.LogTabTitle);
  for (size_t n = 0; n < copyItems_.size(); ++n) {
    copyItems_[n]->setText(ToQString(ListUserTabTitle(static_cast<int>(n), settings.LogTabTitle[n])));
  }
}

void TfmDlog::pmLogUnvisibleThisClick() {
  const int n = UserTab();
  if (n < 0) return;
  // The item is taken from mainCol, the column last made current in the main grid, whichever grid
  // the menu was opened over. If HideListLayoutItem refuses, neither the change flag nor the
  // columns are touched.
  const int item = list_->model(kListGridMain)->ItemAt(list_->mainCol);
  if (!HideListLayoutItem(list_->layouts()[static_cast<size_t>(n)], item)) return;
  layoutChanged_[static_cast<size_t>(n)] = true;
  BuildListColumns();
  ApplyLayout();
}

// The count goes to the view alone and not into a layout, so the next ApplyLayout sets it back to
// 0.
void TfmDlog::pmLogSetFixedColClick() {
  QTableView* main = list_->grid(kListGridMain);
  DlogGridModel* model = list_->model(kListGridMain);
  const int columns = model->columnCount();
  if (columns <= 1) return;
  std::string text = std::to_string(model->fixedColumns);
  if (!Dialogs().InputText(SJ(u8"一時的固定項目数の指定"),
                           SJ(u8"一時的に左端に固定する項目数を指定して下さい(非スクロールエリア)"), &text)) {
    return;
  }
  // The columns the grid shows whole plus the fixed ones.
  int visible = 0;
  // x is the right edge of column c. Widths 50, 80 and 100 in a viewport of 200 give edges 50, 130
  // and 230, so two columns count; with one column already fixed, 3 is passed on.
  for (int c = 0, x = 0; c < columns; ++c) {
    x += main->columnWidth(c);
    if (x <= main->viewport()->width()) ++visible;
  }
  std::string refusal;
  const std::optional<int> fixed = ParseListFixedColumns(text, visible + model->fixedColumns, columns, &refusal);
  if (!fixed) {
    // An empty refusal ends the command without a message.
    if (!refusal.empty()) Vlm().messenger().Show(refusal, MessageKind::kInformation);
    return;
  }
  list_->SetFixedColumns(*fixed);
}

void TfmDlog::pmChangeLogTabTitleClick() {
  const int n = UserTab();
  if (n < 0) return;
  // A reference into the settings, so the assignment below changes the stored title itself. An
  // empty title is offered as the tab's number, counted from 1.
  std::string& stored = DlogSettings().LogTabTitle[static_cast<size_t>(n)];
  const std::optional<std::string> title = AskUserTabTitle(stored.empty() ? ZenkakuNum2(n + 1) : stored);
  if (!title || *title == stored) return;
  stored = *title;
  ShowTabTitles();
}

void TfmDlog::spbSumSetDispItemClick() {
  // The same command serves the tally page, which has its own item setting.
  if (stack_->currentWidget() == sum_) {
    sum_->spbSumSetDispItemClick();
    return;
  }
  const int n = UserTab();
  if (n < 0) return;
  // The dialog works on a copy, so leaving it without accepting keeps the tab's layout as it was.
  std::string layout = list_->layouts()[static_cast<size_t>(n)];
  const std::vector<int>& master = ListMasterOrder();
  if (!SelectItemSet(layout, master, static_cast<int>(master.size()) - 1, 0, {}, DefaultListUserLayout(n),
                     kListItemCount - 1, ListItemNames())) {
    return;
  }
  list_->layouts()[static_cast<size_t>(n)] = layout;
  layoutChanged_[static_cast<size_t>(n)] = true;
  BuildListColumns();
  ApplyLayout();
}

// Copies the main grid's columns as shown now, from a fixed tab as well, into user tab n. For n =
// 2 it writes layouts()[1] and redraws just when UserTab() is 1, since no other tab shows that
// layout.
void TfmDlog::pmLogCopyItemOrderClick(int n) {
  if (n < 1 || n > kListUserTabCount) return;
  const std::string layout = CopyListLayout(list_->columns().main);
  if (layout.empty()) return;
  list_->layouts()[static_cast<size_t>(n - 1)] = layout;
  layoutChanged_[static_cast<size_t>(n - 1)] = true;
  if (UserTab() == n - 1) {
    BuildListColumns();
    ApplyLayout();
  }
}

void TfmDlog::pmLogResetItemOrderClick() {
  const int n = UserTab();
  if (n < 0) return;
  // The default answer is No, and anything but Yes keeps the layout.
  if (Vlm().messenger().Ask(SJ(u8"このタブの項目レイアウトを初期値に戻しますか？"), Buttons::kYesNo, Answer::kNo) !=
      Answer::kYes) {
    return;
  }
  list_->layouts()[static_cast<size_t>(n)] = ResetListLayout(n);
  layoutChanged_[static_cast<size_t>(n)] = true;
  BuildListColumns();
  ApplyLayout();
}

void TfmDlog::SaveListColWidths() {
  QTableView* main = list_->grid(kListGridMain);
  std::vector<ListColumnWidthOf> widths;
  const std::vector<int>& items = list_->columns().main;
  // Grid column c shows items[c], so each width is stored with its item number and does not depend
  // on the column's place. The standard width goes along for comparison.
  for (size_t c = 0; c < items.size(); ++c) {
    widths.push_back({items[c], main->columnWidth(static_cast<int>(c)), list_->StandardWidth(items[c])});
  }
  // The qualifier is needed: inside the class the plain name means this method, which takes no
  // arguments.
  zelq::SaveListColWidths(list_->tab(), widths);
}

}  // namespace zelq
