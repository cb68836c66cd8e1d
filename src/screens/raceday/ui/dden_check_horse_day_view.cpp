/*
 * Shows the day's check horses in a grid, or a label in its place when there are none. The rows
 * and the actions belong to the TDden core: the grid reads its cells from there, and clicks, menu
 * items and sorts are handed back to it. Row 0 of the grid is the header row, so runners start at
 * row 1. Reload must run after the list changed, to refresh the cells, the sizes and the choice
 * between grid and label.
 */
#include "screens/raceday/ui/dden_check_horse_day_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_runner_cell_grid.h"
#include "userdata/ui/check_horse_panel.h"

namespace zelq {

// The row count is one more than the runners, for the header row. Both cell callbacks keep a
// reference to `core`, which must outlive the view. The model is built on cells_, so that member
// must be declared before model_.
CheckHorseDayView::CheckHorseDayView(TDden& core, QWidget* parent)
    : QWidget(parent),
      core_(core),
      cells_([&core] { return static_cast<int>(core.Day.CheckHorseRows.size()) + 1; }, kDayCheckHorseColumns,
             [&core](int row, int column) { return core.CheckHorseCell(row, column); }),
      model_(new GridModel(cells_, this)) {
  setObjectName(QStringLiteral("plCUList"));
  grid_ = NewRunnerGrid(*model_, cells_, "dgCUList", this);
  empty_ = new QLabel(ToQString(SJ(u8"チェック馬は出走していません")), this);
  empty_->setObjectName(QStringLiteral("lbNoCheckUma"));
  empty_->setAlignment(Qt::AlignCenter);
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    // Row 0 holds the headings, so a double click there opens nothing.
    if (i.row() > 0) core_.CheckHorseCellClicked(i.row(), i.column());
  });
  // Qt sends key events to the grid itself but mouse events to its viewport, so the filter is
  // needed on both.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  BuildPopup();
  Reload();
}

void CheckHorseDayView::Reload() {
  // Read before the reset, which clears the grid's current cell.
  const QModelIndex current = grid_->currentIndex();
  model_->Reset();
  const QFontMetrics metrics(grid_->font());
  // Half the width of a wide character, rounded up, but not less than the font size: an advance of
  // 17 with font size 8 gives 9.
  const int unit = std::max(Vlm().GridFontSize(0), (metrics.horizontalAdvance(QChar(0x829D)) + 1) / 2);
  const int margin = Shared().MainWindow.CellSize;
  for (int c = 0; c < kDayCheckHorseColumns; ++c) {
    // With width 10, unit 9 and CellSize 2 the column is 10 * 9 + 2 + 4 = 96 pixels wide.
    grid_->setColumnWidth(c, CheckHorseColumnInfo(c).width * unit + margin + 4);
  }
  // Lowers the header's minimum first, so that it can't hold the rows of a small font higher than
  // wanted. Font size 9 gives rows of 20 pixels.
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(2 * Vlm().GridFontSize(0) + 2);
  // The comment column takes the rest of the grid's width.
  grid_->horizontalHeader()->setStretchLastSection(true);
  const int rows = model_->rowCount();
  // The cursor returns to the same row number, not the same horse. If the list became too short
  // for it, no cell is current.
  if (current.isValid() && current.row() < rows) grid_->setCurrentIndex(model_->index(current.row(), current.column()));
  // Asks the list and not the model, whose count is at least 1 because of the header row.
  stack_->setCurrentWidget(core_.Day.CheckHorseRows.empty() ? static_cast<QWidget*>(empty_)
                                                            : static_cast<QWidget*>(grid_));
}

// The core acts on its own cursor row, so the grid's row is copied there first; without that the
// action could hit another horse.
void CheckHorseDayView::Act(int action, int value) {
  core_.CheckCursorRow = grid_->currentIndex().row();
  core_.DoCursorHorseAction(action, value);
}

void CheckHorseDayView::BuildPopup() {
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("pmCUList"));
  auto add = [this](const char* name, const char8_t* caption, std::function<void()> run) {
    QAction* a = popup_->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  // The items of the runner at the cursor, enabled only while there is one.
  std::vector<QAction*> runner = {
      add("pmDispUmaData", u8"馬データの表示", [this] { Act(0); }),
      add("pmDispDenma", u8"出馬表を開く", [this] { Act(1); })};
  // A chosen type goes to the core as the value of action 4. The submenu's own action joins
  // `runner`, so it is greyed out with the others.
  QMenu* types = CheckHorsePanel::TypeMenu(popup_, Q(u8"チェック馬Typeの変更"), "pmSetCheckUma",
                                            [this](int type) { Act(4, type); });
  runner.push_back(popup_->addMenu(types));
  // Runs after the menu made its type items.
  connect(types, &QMenu::aboutToShow, this, [this, types] {
    // Without a current cell the row is -1. A negative index from the core means that no runner
    // stands at the cursor.
    const bool any = core_.CheckHorseRowIndex(grid_->currentIndex().row()) >= 0;
    for (QAction* a : types->actions()) a->setEnabled(any);
  });
  runner.push_back(add("pmDelCheckUma", u8"チェック馬から削除する", [this] { Act(5); }));
  runner.push_back(add("pmEditCUComm", u8"チェック馬コメントの編集", [this] { Act(6); }));
  runner.push_back(add("pmEditCUDate", u8"チェック馬設定日の変更", [this] { Act(7); }));
  // The test runs on each opening because the cursor moves in between. The items after the
  // separator are not in `runner` and stay enabled.
  connect(popup_, &QMenu::aboutToShow, this, [this, runner] {
    const bool any = core_.CheckHorseRowIndex(grid_->currentIndex().row()) >= 0;
    for (QAction* a : runner) a->setEnabled(any);
  });
  popup_->addSeparator();
  add("pmOpenOtherDay", u8"別の日の出馬表を開く", [this] { core_.DenMFileClick(); });
  add("pmOpenBackKaisai", u8"前開催", [this] { core_.mmOpenBackKaisaiClick(); });
  add("pmOpenNextKaisai", u8"次開催", [this] { core_.mmOpenNextKaisaiClick(); });
  add("pmCloseDden", u8"閉じる", [this] { core_.Close(); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scroll area Qt gives the position in viewport coordinates, hence the mapping through the
  // viewport.
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    popup_->popup(grid_->viewport()->mapToGlobal(at));
  });
}

bool CheckHorseDayView::eventFilter(QObject* watched, QEvent* event) {
  // An empty list takes no clicks (not even a sort by its header row).
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress && core_.Day.CheckHorseRows.empty()) {
    return true;
  }
  // Hands header clicks to the sort, row changes to the core's cursor row and cell clicks to the
  // core. An event used up there stops here; the others go on to the base class.
  if (RunnerGridEvent(
          *grid_, watched, event, [this](int column) { core_.CheckHorseListSort(column); },
          [this](int row) { core_.CheckCursorRow = row; },
          [this](int row, int column) { core_.CheckHorseCellClicked(row, column); })) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
