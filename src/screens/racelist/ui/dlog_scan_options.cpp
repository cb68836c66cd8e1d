/*
 * Adds the scan, display and hand-over commands to a race list window and carries them out.
 * BuildDlogScanOptions wires menu items and buttons to the other functions, which act on the
 * window's grids, flags and tally engine. The two display options are written to the window's flag
 * string, from which the check marks are set when the menu is built. The window must already have
 * its list view, tally view and flags.
 */
#include "screens/racelist/ui/dlog_scan_options.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <string>

#include "app/open_requests.h"
#include "app/open_requests_horses.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_same_item_scan.h"
#include "screens/racelist/dlog_suma_handoff.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

// Position in the flag string; the character there is the digit '4' or '6', not an on/off mark.
constexpr int kDosuColsFlag = 4;

// The menu is found by its exact title, including the mnemonic, so the text must match the one it
// was created with; otherwise a second menu is added.
QMenu* ViewMenu(QMenuBar* bar) {
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->menu()->title() == Q(u8"表示(&V)")) return a->menu();
  }
  return bar->addMenu(Q(u8"表示(&V)"));
}

// The layout under `root` that holds `widget`; nullptr when none does.
QLayout* LayoutOf(QLayout* root, QWidget* widget) {
  if (root == nullptr) return nullptr;
  // indexOf sees only direct entries of a layout, hence the walk into nested ones. An entry that
  // is a widget has no layout and comes back as nullptr from the first test.
  if (root->indexOf(widget) >= 0) return root;
  for (int i = 0; i < root->count(); ++i) {
    if (QLayout* found = LayoutOf(root->itemAt(i)->layout(), widget)) return found;
  }
  return nullptr;
}

// The hourglass while the horses are gathered, reset on every path.
struct SumaCursor {
  SumaCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~SumaCursor() { QGuiApplication::restoreOverrideCursor(); }
  // Override cursors are stacked, so a copy would restore once too often.
  SumaCursor(const SumaCursor&) = delete;
  SumaCursor& operator=(const SumaCursor&) = delete;
};

// A radio pair of the view menu over one option.
void AddPair(QMenu* menu, const char* first, const char8_t* firstText, const char* second,
             const char8_t* secondText, bool firstOn, auto&& pick) {
  // An action group is exclusive by default, which makes the two items behave as radio buttons.
  auto* group = new QActionGroup(menu);
  for (const bool isFirst : {true, false}) {
    QAction* a = menu->addAction(Q(isFirst ? firstText : secondText));
    a->setObjectName(QString::fromLatin1(isFirst ? first : second));
    a->setCheckable(true);
    // With firstOn false, the first item gets true == false, so unchecked, and the second false ==
    // false, so checked.
    a->setChecked(isFirst == firstOn);
    group->addAction(a);
    // triggered fires on the user's pick and not on setChecked, so building the menu does not run
    // pick. The lambda keeps its own copy of pick.
    QObject::connect(a, &QAction::triggered, menu, [pick, isFirst] { pick(isFirst); });
  }
}

}  // namespace

void DlogScanSameItem(TfmDlog& w, bool down) {
  DlogListView* list = w.listView();
  // The main grid is the fallback when neither of the other two has the focus, for example after a
  // menu was used.
  QTableView* grid = list->grid(kListGridMain);
  if (list->grid(kListGridLeft)->hasFocus()) {
    grid = list->grid(kListGridLeft);
  } else if (list->grid(kListGridZen)->hasFocus()) {
    grid = list->grid(kListGridZen);
  }
  const QAbstractItemModel* model = grid->model();
  if (model == nullptr || model->rowCount() == 0 || model->columnCount() == 0) return;
  // A grid always has a current cell: the first one until the user moves.
  QModelIndex at = grid->currentIndex();
  if (!at.isValid()) at = model->index(0, 0);
  const int column = at.column();
  // Grid row r is model row r - 1 (row 0 is the title).
  auto text = [model, column](int row) {
    return FromQString(model->data(model->index(row - 1, column), Qt::DisplayRole).toString());
  };
  int found = 0;
  // The scan counts rows from 1 and the model from 0. A current model row 4 is passed as 5, and a
  // hit at 6 selects model row 5. A blank result ends silently, while no match beeps.
  switch (ScanSameItem(text, at.row() + 1, model->rowCount(), down, &found)) {
    case SameItemScan::kBlank: return;
    case SameItemScan::kNone: QApplication::beep(); return;
    case SameItemScan::kFound: {
      const QModelIndex to = model->index(found - 1, column);
      grid->setCurrentIndex(to);
      grid->scrollTo(to);
      grid->viewport()->update();
      return;
    }
  }
}

void DlogSetDosuCols(TfmDlog& w, int cols) {
  // Any value other than 6 is stored as 4. The columns are rebuilt before the grid is laid out,
  // since the layout depends on them.
  w.flags().Set(kDosuColsFlag, cols == 6 ? '6' : '4');
  w.sumView()->BuildSumColumns();
  w.sumView()->LayoutSumGrid();
}

void DlogSetDispKakutei(TfmDlog& w, bool kakutei) {
  w.flags().SetOn(dlog_flag::kDispKakutei, kakutei);
  // The engine has its own copy of the option, so both it and the flag must be set before the
  // layout and the grids are refreshed.
  w.sumView()->engine().dispKakutei = kakutei;
  w.ApplyLayout();
  w.listView()->RefreshListGrids();
}

void DlogToSuma(TfmDlog& w) {
  SumEngine& e = w.sumView()->engine();
  // The engine reads the window's current search rows, so the pointer is set before the range is
  // worked out. Without a valid range, a positive kind and at least one group, nothing happens.
  e.rows = &w.search().Rows;
  if (!e.SetSumRange() || e.kind <= 0 || e.groups.empty()) return;
  std::string lines;
  {
    // The block ends the wait cursor before the message or the horse search appears.
    SumaCursor wait;
    SumaHandOffView view;
    view.groups = &e.groups;
    view.kindCaption = e.ItemCaption(3, e.kind);
    if (const auto* title = w.findChild<QLabel*>(QStringLiteral("edTitle"))) view.listTitle = FromQString(title->text());
    for (int line = 0; line < 4; ++line) view.headerLines[static_cast<size_t>(line)] = e.SumHeaderLine(line);
    lines = SumaHandOffLines(view);
  }
  if (lines.empty()) {
    Vlm().messenger().Show(SJ(u8"有効な馬データがありません"), MessageKind::kInformation);
    return;
  }
  Vlm().Screens().Call(SendListToSumaReq{lines, false}, OpenContext{Vlm().GeneralRoot, &w});
}

void BuildDlogScanOptions(TfmDlog& w, QMenuBar* bar, QLayout* tools) {
  QMenu* view = ViewMenu(bar);
  view->addSeparator();
  // The text after the tab is only displayed in the shortcut column; it binds no key.
  QAction* next = view->addAction(Q(u8"↓方向同項目検索") + QStringLiteral("\tF2"));
  next->setObjectName(QStringLiteral("mmScanNext"));
  QObject::connect(next, &QAction::triggered, &w, [&w] { DlogScanSameItem(w, true); });
  QAction* back = view->addAction(Q(u8"↑方向同項目検索") + QStringLiteral("\tShift+F2"));
  back->setObjectName(QStringLiteral("mmScanBack"));
  QObject::connect(back, &QAction::triggered, &w, [&w] { DlogScanSameItem(w, false); });
  view->addSeparator();
  const DlogOptions options = ParseDlogWindowFlag(w.flags().str());
  // Anything but 6 checks the four-count item, which agrees with what DlogSetDosuCols stores.
  AddPair(view, "mm4Dosu", u8"着別度数表示 : 4度数", "mm6Dosu", u8"着別度数表示 : 6度数", options.dosuCols != 6,
          [&w](bool four) { DlogSetDosuCols(w, four ? 4 : 6); });
  AddPair(view, "mmDispKakutei", u8"確定着順で表示(戦歴)", "mmDispNyusen", u8"入線順位で表示(戦歴)",
          options.dispKakutei, [&w](bool kakutei) { DlogSetDispKakutei(w, kakutei); });

  // The scan buttons keep the grid's focus.
  for (const bool down : {true, false}) {
    auto* b = new QPushButton(Q(down ? u8"同検索↓" : u8"同検索↑"), tools->parentWidget());
    b->setObjectName(down ? QStringLiteral("spbScanNext") : QStringLiteral("spbScanBack"));
    b->setToolTip(Q(down ? u8"下方同項目検索" : u8"上方同項目検索"));
    b->setFocusPolicy(Qt::NoFocus);
    tools->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, &w, [&w, down] { DlogScanSameItem(w, down); });
  }

  auto* toSuma = new QPushButton(Q(u8"馬データ検索で一覧"), w.sumView());
  toSuma->setObjectName(QStringLiteral("spbToSuma"));
  toSuma->setToolTip(Q(u8"表示馬全馬を馬データ検索画面で一覧する"));
  toSuma->setFocusPolicy(Qt::NoFocus);
  QObject::connect(toSuma, &QPushButton::clicked, &w, [&w] { DlogToSuma(w); });
  auto* count = w.sumView()->findChild<QLineEdit*>(QStringLiteral("edRaceCount"));
  // The button goes into the layout that holds the race count box, and into the tool row when no
  // such layout is found. The cast selects QWidget's own layout().
  if (QLayout* guide = LayoutOf(static_cast<QWidget*>(w.sumView())->layout(), count)) {
    guide->addWidget(toSuma);
  } else {
    tools->addWidget(toSuma);
  }
}

}  // namespace zelq
