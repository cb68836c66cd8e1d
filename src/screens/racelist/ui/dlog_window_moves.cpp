// "先頭" and "末尾" of the race list window: the first or last row of the
// grid on show, which then takes the focus.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>

#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_multi_line_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {

// The buttons are always made; the menu items only if the bar already has the view menu, which is
// not created here. Each button and its menu item end in the same MoveToEnd call.
void TfmDlog::BuildMoveCommands(FlowLayout* tools, QMenuBar* bar) {
  QMenu* view = nullptr;
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->text() == Q(u8"表示(&V)")) view = a->menu();
  }
  struct Move {
    const char* button;
    const char* item;
    const char8_t* text;
    bool last;
  };
  static constexpr Move kMoves[] = {{"spbTop", "mmMoveTop", u8"先頭", false},
                                    {"spbBottom", "mmMoveBottom", u8"末尾", true}};
  if (view != nullptr) view->addSeparator();
  for (const Move& m : kMoves) {
    auto* b = new QPushButton(Q(m.text), this);
    b->setObjectName(QString::fromLatin1(m.button));
    // The button must not take the focus, as it belongs on the grid after the move.
    b->setFocusPolicy(Qt::NoFocus);
    tools->addWidget(b);
    const bool last = m.last;
    connect(b, &QPushButton::clicked, this, [this, last] { MoveToEnd(last); });
    if (view == nullptr) continue;
    QAction* a = view->addAction(Q(m.text));
    a->setObjectName(QString::fromLatin1(m.item));
    connect(a, &QAction::triggered, this, [this, last] { MoveToEnd(last); });
  }
}

void TfmDlog::spbTopClick() { MoveToEnd(false); }

void TfmDlog::spbBottomClick() { MoveToEnd(true); }

// Picks the grid on show first. On the tally page that is its grid; on the list it is the
// three-line view if switched on, else the left grid, but only on tab 0 and when it has columns,
// else the main grid.
void TfmDlog::MoveToEnd(bool last) {
  QTableView* grid = nullptr;
  if (stack_->currentWidget() == sum_) {
    grid = sum_->grid();
  } else if (!search_.Rows.empty()) {
    if (threeLine_ != nullptr && threeLine_->threeLine()) {
      grid = threeLine_->grid();
    } else if (list_->tab() != 0 || list_->grid(kListGridLeft)->model()->columnCount() == 0) {
      grid = list_->grid(kListGridMain);
    } else {
      grid = list_->grid(kListGridLeft);
    }
  }
  // An empty list outside the tally page selects no grid, so the command does nothing.
  if (grid == nullptr || grid->model() == nullptr) return;
  const int rows = grid->model()->rowCount();
  const int columns = grid->model()->columnCount();
  if (rows == 0 || columns == 0) return;
  const int row = last ? rows - 1 : 0;
  // The column is kept, so only the row changes; without a current cell the move goes to column 0.
  // With 50 rows, "末尾" goes to row 49.
  const int column = grid->currentIndex().isValid() ? grid->currentIndex().column() : 0;
  grid->setCurrentIndex(grid->model()->index(row, column));
  grid->scrollTo(grid->currentIndex());
  grid->setFocus();
}

}  // namespace zelq
