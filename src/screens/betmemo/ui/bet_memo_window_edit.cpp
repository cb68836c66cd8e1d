// The bet memo window's editing: the grid's keys and mouse, and the typed
// input line of the tool bar (or the bet entry dialog) for each input.

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <algorithm>

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/betmemo/ui/bet_memo_window.h"

namespace zelq {

namespace {

// Turns keys and mouse clicks on the ticket grid into commands on memo_, and runs the input that
// memo_ describes by EditCol, EditRow and InputMode. GridKeyDown and GridMouse ask memo_ whether
// an input can start; on true, BeginInput shows the typed line or calls the installed entry
// dialog. Enter in the typed line goes through InputLineEnter, which begins the next input or
// hides the line. The grid is redrawn before the cursor is set, because a command may have changed
// its rows. Table row 0 holds the titles, so a ticket's index is its row minus 1.
BetEntryOpener& EntryOpener() {
  static BetEntryOpener opener;
  return opener;
}

bool TypedInput() { return Bets().WindowFlag.IsOn(pmem_flag::kTypedInput); }

}  // namespace

void SetBetEntryOpener(BetEntryOpener opener) { EntryOpener() = std::move(opener); }

void TfmPmem::BuildInputPanel(QWidget* body, QHBoxLayout* tools) {
  plInput_ = new QWidget(body);
  plInput_->setObjectName(QStringLiteral("plInput"));
  auto* row = new QHBoxLayout(plInput_);
  row->setContentsMargins(0, 0, 0, 0);
  lbInputTitle_ = new QLabel(plInput_);
  lbInputTitle_->setObjectName(QStringLiteral("lbInputTitle"));
  edFocusInput_ = new QLineEdit(plInput_);
  edFocusInput_->setObjectName(QStringLiteral("edFocusInput"));
  // The window's eventFilter sees the line's events first, so Up, Down and Escape can be taken
  // before the edit acts on them.
  edFocusInput_->installEventFilter(this);
  row->addWidget(lbInputTitle_);
  row->addWidget(edFocusInput_, 1);
  plInput_->hide();
  tools->addWidget(plInput_, 1);

  // The ticket-mark menu of the typed mark entry.
  pmInputMark_ = new QMenu(this);
  pmInputMark_->setObjectName(QStringLiteral("pmInputMark"));
  connect(pmInputMark_->addAction(Q(u8"(無し)")), &QAction::triggered, this, [this] {
    edFocusInput_->setText(QStringLiteral("  "));
    InputLineEnter();
  });
  // Only clears the line and gives it the focus; nothing is entered until the user types and
  // presses Enter.
  connect(pmInputMark_->addAction(Q(u8"(入力)")), &QAction::triggered, this, [this] {
    edFocusInput_->clear();
    edFocusInput_->setFocus();
  });
  static constexpr const char8_t* kMarks[] = {
      u8"◎",  u8"○",  u8"▲",  u8"△",  u8"×", u8"－", u8"★", u8"☆", u8"注", u8"初", u8"休",
      u8"逃", u8"遅", u8"変", u8"連", u8"※", u8"◆",  u8"◇", u8"▼", u8"▽",  u8"？", u8"消"};
  for (const char8_t* mark : kMarks) {
    const QString text = Q(mark);
    // The text is captured by value, since the loop's variable is gone when the action fires.
    connect(pmInputMark_->addAction(text), &QAction::triggered, this, [this, text] {
      edFocusInput_->setText(text);
      InputLineEnter();
    });
  }
}

// With 5 tickets, rows 1 to 6 give 0 to 5, where 5 is the add row. The title row and a missing
// current row (-1) come out negative and give 0.
int TfmPmem::CurrentTicketIndex() {
  const int index = dgPmem_->currentRow() - 1;
  return index < 0 || index > memo_.TicketCount() ? 0 : index;
}

// A column past the end is cut to the last one, while a negative column or an index without a row
// leaves the cursor where it is. The focus is still given in that case.
void TfmPmem::SelectTicketCell(int col, int index, bool focus) {
  if (col >= 0 && index >= 0 && index + 1 < dgPmem_->rowCount())
    dgPmem_->setCurrentCell(index + 1, std::min(col, dgPmem_->columnCount() - 1));
  if (focus) dgPmem_->setFocus();
}

void TfmPmem::BeginInput(const std::string& text) {
  memo_.BeginInput();
  Redraw();
  // The cursor shows the edited cell; the focus stays with the input line.
  SelectTicketCell(memo_.EditCol, memo_.EditRow, false);
  if (!TypedInput()) {
    // The input ends as soon as the opener returns, so an opener has to take its entry before
    // returning. With no opener installed the input ends at once.
    if (EntryOpener()) EntryOpener()(*this, text);
    EndInput(memo_.EditRow);
    return;
  }
  static constexpr const char8_t* kTitles[] = {u8"買い目", u8"買い目印", u8"オッズ", u8"購入金額"};
  // Columns 1 to 4 pick titles 0 to 3; the clamp keeps other columns inside the array.
  lbInputTitle_->setText(Q(kTitles[std::clamp(memo_.EditCol, 1, 4) - 1]));
  edFocusInput_->setText(ToQString(text));
  plInput_->show();
  edFocusInput_->setFocus();
  // The <= test depends on the order of the input mode values, so reordering them changes when the
  // picker appears.
  if (memo_.InputMode == kPmemMarkEntry ||
      (memo_.InputMode <= kPmemEditNewLine && memo_.EditCol == kPmemColMark))
    ShowMarkPicker();
}

void TfmPmem::ShowMarkPicker() {
  // Lets the pending show and layout of plInput_ happen first; otherwise its position and height
  // could be stale when the menu is placed below it.
  QApplication::processEvents();
  pmInputMark_->popup(plInput_->mapToGlobal(QPoint(0, plInput_->height())));
}

void TfmPmem::EndInput(int index) {
  memo_.EndInput(index);
  plInput_->hide();
  Redraw();
  SelectTicketCell(memo_.EditCol, memo_.EditRow);
}

void TfmPmem::InputLineEnter() {
  // The beep is independent of running, so it can accompany a next input as well as the end. When
  // running is false, memo_.EndInput is not called from here.
  const PmemInputStep step = memo_.InputEnter(FromQString(edFocusInput_->text()));
  if (step.beep) QApplication::beep();
  if (step.running) {
    BeginInput(step.text);
    return;
  }
  plInput_->hide();
  Redraw();
  SelectTicketCell(memo_.EditCol, memo_.EditRow);
}

bool TfmPmem::InputLineKey(QKeyEvent* k) {
  // Only the keypad's slash acts as Escape; the main keyboard's slash stays typed text.
  const bool slash = k->key() == Qt::Key_Slash && (k->modifiers() & Qt::KeypadModifier) != 0;
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      InputLineEnter();
      return true;
    case Qt::Key_Escape:
      if (memo_.InputMode != kPmemNoInput) EndInput(memo_.EditRow);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (memo_.InputStepRow(k->key() == Qt::Key_Up ? -1 : 1)) {
        BeginInput({});
      } else {
        plInput_->hide();
        Redraw();
        SelectTicketCell(memo_.EditCol, memo_.EditRow);
      }
      return true;
    default:
      if (slash) {
        if (memo_.InputMode != kPmemNoInput) EndInput(memo_.EditRow);
        return true;
      }
      return false;
  }
}

// Gives table rows, not ticket indexes. Several ranges are joined into one span: rows 2-3 and 6
// give top 2 and bottom 6, with 4 and 5 included.
void TfmPmem::SelectionRows(int* top, int* bottom, int* left) const {
  *top = *bottom = *left = 0;
  const QList<QTableWidgetSelectionRange> ranges = dgPmem_->selectedRanges();
  if (ranges.isEmpty()) {
    *top = *bottom = dgPmem_->currentRow();
    *left = dgPmem_->currentColumn();
    return;
  }
  *top = ranges.front().topRow();
  *bottom = ranges.front().bottomRow();
  *left = ranges.front().leftColumn();
  for (const QTableWidgetSelectionRange& r : ranges) {
    *top = std::min(*top, r.topRow());
    *bottom = std::max(*bottom, r.bottomRow());
    *left = std::min(*left, r.leftColumn());
  }
}

bool TfmPmem::HasRange() const {
  int cells = 0;
  for (const QTableWidgetSelectionRange& r : dgPmem_->selectedRanges())
    cells += r.rowCount() * r.columnCount();
  return cells > 1;
}

void TfmPmem::Act(const std::function<void()>& command) {
  command();
  Redraw();
}

bool TfmPmem::GridKeyDown(QKeyEvent* k) {
  if (memo_.Opening) return true;
  // Masking drops the keypad flag, so the keypad's Enter still counts as a key without modifiers.
  const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
  const bool shift = mods == Qt::ShiftModifier;
  const bool slash = k->key() == Qt::Key_Slash && (k->modifiers() & Qt::KeypadModifier) != 0;
  const int index = CurrentTicketIndex();
  const int col = dgPmem_->currentColumn();
  const int lastCol = dgPmem_->columnCount() - 1;
  // Escape undoes one stage per press: a range shrinks to the current cell, then move mode ends,
  // then the window closes. While an input runs it does nothing.
  if ((k->key() == Qt::Key_Escape || slash) && mods == Qt::NoModifier) {
    if (HasRange()) {
      dgPmem_->setCurrentCell(dgPmem_->currentRow(), col);
    } else if (memo_.InputMode == kPmemNoInput) {
      if (memo_.MoveMode) {
        Act([this] { memo_.EndLineMove(); });
      } else {
        close();
      }
    }
    return true;
  }
  switch (k->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
      // Outside move mode, Shift with an arrow is left to the table, which extends its selection.
      if (shift && !memo_.MoveMode) return false;
      const int to = memo_.CursorStep(index, k->key() == Qt::Key_Down ? 1 : -1);
      memo_.MoveLineTo(to);
      Redraw();
      SelectTicketCell(std::max(col, 1), to);
      return true;
    }
    case Qt::Key_Right:
      // Right on the last column wraps to column 1 of the next row; Left mirrors this from column
      // 1.
      if (col < lastCol || mods != Qt::NoModifier) return false;
      memo_.EndLineMove();
      Redraw();
      SelectTicketCell(1, memo_.CursorStep(index, 1));
      return true;
    case Qt::Key_Left:
      if (col > 1 || mods != Qt::NoModifier) return false;
      memo_.EndLineMove();
      Redraw();
      SelectTicketCell(lastCol, memo_.CursorStep(index, -1));
      return true;
    case Qt::Key_Space:
      if (mods != Qt::NoModifier) return false;
      Act([&] { memo_.ToggleTicketMark(index); });
      return true;
    case Qt::Key_Delete: {
      if (mods != Qt::NoModifier) return false;
      int top = 0, bottom = 0, left = 0;
      SelectionRows(&top, &bottom, &left);
      Act([&] { memo_.DeleteCells(left, top, bottom); });
      // The deletion may shorten the list: at index 5 with 3 tickets left, the cursor goes to 3,
      // the add row.
      SelectTicketCell(col, std::min(index, memo_.TicketCount()));
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      memo_.ClickCol = col;
      memo_.ClickRow = dgPmem_->currentRow();
      if (shift) {
        Act([&] { memo_.ToggleLineMove(index); });
      } else if (mods == Qt::NoModifier && memo_.StartCellEdit(index, col)) {
        BeginInput({});
      }
      return true;
    case Qt::Key_Insert:
      if (shift) {
        if (!memo_.IsRealTicket(index)) return true;
        Act([&] {
          memo_.CopyTicket(index, index + 1);
          memo_.RefreshTickets();
        });
        SelectTicketCell(1, index + 1);
      } else if (mods == Qt::NoModifier && memo_.StartInsertLine(index)) {
        BeginInput({});
      }
      return true;
    case Qt::Key_A:
      if (mods != Qt::ControlModifier) return false;
      // The input ends before the selection is made, because EndInput redraws and moves the
      // cursor. Row 0 and column 0 stay outside the selection.
      if (memo_.InputMode != kPmemNoInput) EndInput(memo_.EditRow);
      if (dgPmem_->rowCount() > 1 && lastCol >= 1) {
        dgPmem_->clearSelection();
        dgPmem_->setRangeSelected(
            QTableWidgetSelectionRange(1, 1, dgPmem_->rowCount() - 1, lastCol), true);
      }
      return true;
    default:
      return false;
  }
}

bool TfmPmem::GridMouse(QMouseEvent* e) {
  if (memo_.Opening) return false;
  const QModelIndex at = dgPmem_->indexAt(e->position().toPoint());
  if (!at.isValid()) return false;
  const int row = at.row(), col = at.column();
  if (e->type() == QEvent::MouseButtonDblClick) {
    memo_.ClickCol = col;
    memo_.ClickRow = row;
    if (row < 1) return true;
    dgPmem_->setCurrentCell(row, col);
    if (memo_.StartCellEdit(row - 1, col)) BeginInput({});
    return true;
  }
  const bool right = e->button() == Qt::RightButton;
  const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
  if (row == 0) {
    memo_.ClickCol = col;
    memo_.ClickRow = 0;
    if (right) return true;
    if (Bets().WindowFlag.IsOn(pmem_flag::kTitleSort)) {
      const int code = memo_.TitleSortCode(col);
      if (code == 0) {
        mmSort_->popup(QCursor::pos());
      } else {
        Act([&] { memo_.SortTickets(code); });
      }
    } else if (col == 5 && memo_.RightColumn != kPmemAllRight) {
      PopupRightItems();
    } else if (memo_.StartColumnEntry(col)) {
      BeginInput({});
    }
    return true;
  }
  // After a press that memo_ handled, a left click still returns false and only a right click is
  // reported as consumed.
  if (memo_.GridMouseDown(col, row, right, shift)) {
    Redraw();
    return right;
  }
  return false;
}

}  // namespace zelq
