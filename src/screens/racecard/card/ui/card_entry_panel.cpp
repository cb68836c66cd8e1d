/*
 * Lets the user type one value per runner in a small panel that follows the grid's rows. ShowEntry
 * picks the starting row and caption, then MoveEntryRow places the panel and focuses the edit.
 * Confirm passes the text to ConfirmManualEntry, whose answer either closes the panel or moves it
 * to the next runner. The buttons, the Up, Down and Escape keys and a focus change all lead into
 * these same methods, and Cancel is the common exit.
 */
#include "screens/racecard/card/ui/card_entry_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_manual_entry.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_grid_view.h"

namespace zelq {

CardEntryPanel::CardEntryPanel(RaceCard& card, CardGridView* grid, QWidget* parent)
    : QFrame(parent), card_(card), grid_(grid) {
  setObjectName("plEntData");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  lbEntData_ = new QLabel(this);
  lbEntData_->setObjectName("lbEntData");
  lbEntDataNo_ = new QLabel(this);
  lbEntDataNo_->setObjectName("lbEntDataNo");
  edEntData_ = new QLineEdit(this);
  edEntData_->setObjectName("edEntData");
  edEntData_->setMaxLength(5);
  edEntData_->setFixedWidth(edEntData_->fontMetrics().horizontalAdvance("00000") + 16);
  auto* ok = new QPushButton(Q(u8"&OK"), this);
  ok->setObjectName("btnOK");
  auto* clear = new QPushButton(Q(u8"ｸﾘｱ"), this);
  clear->setObjectName("btnClear");
  auto* cancel = new QPushButton(Q(u8"ｷｬﾝｾﾙ"), this);
  cancel->setObjectName("btnCancel");
  for (QWidget* w : std::initializer_list<QWidget*>{lbEntData_, lbEntDataNo_, edEntData_, ok, clear, cancel}) {
    row->addWidget(w);
  }
  connect(ok, &QPushButton::clicked, this, [this] { Confirm(false); });
  connect(clear, &QPushButton::clicked, this, [this] { Confirm(true); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
  // Enter in the edit is "&OK" (the default button).
  connect(edEntData_, &QLineEdit::returnPressed, this, [this] { Confirm(false); });
  edEntData_->installEventFilter(this);
  // Leaving the panel (the focus goes elsewhere in the window) cancels it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // A null focus widget means the application itself lost the focus, so switching to another
    // program keeps the entry open. closing_ filters out the focus changes that Cancel causes
    // itself.
    if (!isVisible() || closing_ || now == nullptr || isAncestorOf(now)) return;
    Cancel();
  });
  hide();
}

void CardEntryPanel::ShowEntry() {
  const bool weight = EntryIsWeight(card_.entryMode);
  lbEntData_->setText(Q(weight ? u8"馬体重入力" : u8"単勝オッズ入力"));
  int n = EntryIsSingle(card_.entryMode) ? grid_->currentIndex().row() : 1;
  // Row 0 is the header, so a cursor there, or no cursor (-1), starts at runner 1.
  if (n < 1 || n > card_.runnerCount) n = 1;
  // Beside the right grid's start, over the left grid's rows.
  const QPoint gridTop = grid_->mapTo(parentWidget(), QPoint(0, 0));
  // Only the horizontal place is set here; MoveEntryRow works out the vertical one from the row.
  move(gridTop.x() + grid_->width() / 3, y());
  adjustSize();
  raise();
  MoveEntryRow(n);
}

void CardEntryPanel::MoveEntryRow(int n) {
  // Up on the first runner and Down or OK on the last one end the entry through this check.
  if (n < 1 || n > card_.runnerCount) {
    Cancel();
    return;
  }
  row_ = n;
  // Keeps the cursor's column; without a current cell the column is -1 and becomes 0.
  grid_->setCurrentIndex(grid_->model()->index(n, std::max(grid_->currentIndex().column(), 0)));
  card_.currentRow = n;
  lbEntDataNo_->setText(QString::number(n) + Q(u8"番馬"));
  const QPoint gridTop = grid_->mapTo(parentWidget(), QPoint(0, 0));
  const int rowTop = grid_->rowViewportPosition(n) + grid_->viewport()->y();
  // Subtracting the edit's own offset lines the edit, not the panel's frame, up with the row. The
  // result is held at 0 so the panel can't slide above its parent.
  move(x(), std::max(gridTop.y() + rowTop - edEntData_->y() + 6, 0));
  show();
  raise();
  edEntData_->clear();
  edEntData_->setFocus();
}

void CardEntryPanel::Confirm(bool clear) {
  const EntryNext next = ConfirmManualEntry(card_, row_, FromQString(edEntData_->text()), clear);
  if (next == EntryNext::kClose) {
    Cancel();
  } else {
    MoveEntryRow(row_ + 1);
  }
}

void CardEntryPanel::Cancel() {
  // Hiding the panel and moving the focus fire focusChanged, which would call Cancel again; the
  // flag stops that second pass.
  if (closing_) return;
  closing_ = true;
  hide();
  grid_->setFocus();
  // Reset before the callback, so onClosed runs with the panel ready to be opened and cancelled
  // again.
  closing_ = false;
  if (onClosed) onClosed();
}

bool CardEntryPanel::eventFilter(QObject* watched, QEvent* event) {
  // Up, Down and Escape are taken before the line edit sees them; other keys go on to it.
  if (watched == edEntData_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up) {
      MoveEntryRow(row_ - 1);
      return true;
    }
    if (key == Qt::Key_Down) {
      MoveEntryRow(row_ + 1);
      return true;
    }
    if (key == Qt::Key_Escape) {
      Cancel();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace zelq
