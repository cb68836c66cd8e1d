// The race list window's three-line display: the switch ("3行表示", F5),
// the grid dgDlog4's double click by column and the owner dump of the
// horse-data button.
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/input_dialogs.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_multi_line_cells.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_multi_line_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

// spbReadUmaMouseDown: Shift and the right button on the button.
class OwnerDumpPress : public QObject {
 public:
  // The parent decides only the filter's lifetime: it goes when the watched widget goes. The
  // window is held as a plain pointer and has to outlive that widget.
  OwnerDumpPress(TfmDlog* w, QObject* parent) : QObject(parent), w_(w) {}

 protected:
  // Returning true ends the event here, so the watched widget does not see the press that opened
  // the dump. Other events go on to the base class and keep their usual effect.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(event);
      // Only the Shift bit is tested, so Ctrl+Shift with the right button matches as well.
      if (m->button() == Qt::RightButton && (m->modifiers() & Qt::ShiftModifier) != 0) {
        w_->DumpGroupOwners();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TfmDlog* w_;
};

}  // namespace

// Call this once list_, sum_ and readUma_ exist, since they are used straight away. pmMain_ is
// read only when the grid asks for its pop-up.
void TfmDlog::BuildThreeLine(QLayout* tools) {
  auto* button = new QPushButton(Q(u8"3行表示"), this);
  button->setObjectName(QStringLiteral("spbMultiDispMode"));
  button->setToolTip(Q(u8"戦歴画面を３行で表示する"));
  button->setCheckable(true);
  button->setFocusPolicy(Qt::NoFocus);
  tools->addWidget(button);
  connect(button, &QPushButton::clicked, this, [this] { spbMultiDispModeClick(); });
  // The hidden menu item of F5.
  auto* item = new QAction(Q(u8"３行表示"), this);
  item->setObjectName(QStringLiteral("mmDisp3Line"));
  item->setVisible(false);
  addAction(item);
  connect(item, &QAction::triggered, this, [this] { spbMultiDispModeClick(); });

  threeLine_ = new DlogMultiLine(list_);
  threeLine_->inSumPeriod = [this](std::string_view date6) { return sum_->engine().InSumPeriod(date6); };
  threeLine_->onOpen = [this](int column, int gridRow) { OpenThreeLineCell(column, gridRow); };
  QTableView* grid = threeLine_->grid();
  grid->installEventFilter(this);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid, &QWidget::customContextMenuRequested, this,
          [this, grid](const QPoint& at) { pmMain_->popup(grid->viewport()->mapToGlobal(at)); });
  readUma_->installEventFilter(new OwnerDumpPress(this, readUma_));
  // The horse tally's "出走頭数" line answers the same press.
  if (auto* runners = sum_->findChild<QLabel*>(QStringLiteral("plHorseTotals"))) {
    runners->installEventFilter(new OwnerDumpPress(this, runners));
  }
}

// A mouse click has already flipped the checkable button by the time this runs, while the menu
// action has not touched it. Setting the check from threeLine() brings both routes to the same
// state, also when the mode did not change. setChecked does not emit clicked, so the handler is
// not entered again.
void TfmDlog::spbMultiDispModeClick() {
  threeLine_->spbMultiDispModeClick(stack_->currentWidget() == sum_);
  if (auto* button = findChild<QPushButton*>(QStringLiteral("spbMultiDispMode"))) {
    button->setChecked(threeLine_->threeLine());
  }
}

void TfmDlog::RepaintThreeLine() {
  // The null test lets callers ask for a repaint before BuildThreeLine has run.
  if (threeLine_ != nullptr && threeLine_->threeLine()) threeLine_->grid()->viewport()->update();
}

// Column 1 opens the row's horse. Columns 0 and 2 open the race of the row itself, and columns
// from 3 on the race of its previous-run entry.
void TfmDlog::OpenThreeLineCell(int column, int gridRow) {
  const long at = list_->shared().data.RowToListIndex(gridRow);
  // A negative index means the grid row has no list entry, and it must not reach the cast to
  // size_t below.
  if (at < 0) return;
  const OS_UD& r = search_.Rows[static_cast<size_t>(at)];
  const OpenContext ctx{node(), this};
  if (column == 1) {
    DispUmaData(r.OSUma.UXCode.view(), ctx);
    return;
  }
  const OS_UD* run = &r;
  if (column >= 3) {
    run = list_->shared().data.ZenEntry(static_cast<size_t>(at));
    // A previous run opens only when its status lies from kRunLoaded to kRunReloadFailed, both
    // included. This range test depends on the order of the status constants.
    if (run == nullptr || run->OSStatus < kRunLoaded || run->OSStatus > kRunReloadFailed) return;
  }
  // The race key, the date and the horse code are all taken from the same run, so a previous run
  // opens with its own values and not those of the row.
  DispRaceResult(RunRunnerKey(*run), run->OSMonth.str() + run->OSDay.str(), run->OSUma.UXCode.view(), ctx);
}

void TfmDlog::DumpGroupOwners() {
  const std::string text = GroupOwnersText(search_);
  if (!text.empty()) ShowDataDump(text, "");
}

}  // namespace zelq
