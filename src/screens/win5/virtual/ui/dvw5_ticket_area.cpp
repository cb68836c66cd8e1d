/*
 * Connects the window's controls to the ticket, combination and vote objects. A typical action
 * copies the grid's current row into tickets_.Cursor with ReadCursor, runs the work, and calls
 * TicketsChanged or OddsChanged to recompute and redraw. Changes of the selection itself go
 * through selectionChanged_. Sync mode lives in s_.Linked, and the button and colours only follow
 * it. The controls are null until the Build and Attach methods have run, so the redraw methods
 * test for them.
 */
#include "screens/win5/virtual/ui/dvw5_ticket_area.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_settings.h"

namespace zelq {
namespace {

// The panels' top colours: light blue while synchronised, else money green
// (selection) and cream (tickets, combinations).
constexpr const char* kLinkBlue = "#80E0FF";
constexpr const char* kMoneyGreen = "#C0DCC0";
constexpr const char* kCream = "#FFFBF0";

// Without a focus policy the buttons do not take the keyboard from the ticket grid, so Space and
// Enter keep working there after a click.
QPushButton* AreaButton(QWidget* parent, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The "#name" selector limits the background to the named widget; a bare rule would also colour
// its children. A name not found in the window is passed over.
void PaintStrip(QWidget* window, const char* name, const char* colour) {
  if (auto* w = window->findChild<QWidget*>(QString::fromLatin1(name))) {
    w->setStyleSheet(QStringLiteral("#%1 { background: %2; }")
                         .arg(QString::fromLatin1(name), QString::fromLatin1(colour)));
  }
}

}  // namespace

QString BaseOddsText(int baseOdds) {
  return ToQString(StrFormat(SJ(u8"基準オッズ : %3.1f").c_str(), baseOdds / 10.0));
}

// odds_ and vote_ hold a reference to tickets_, so tickets_ has to stay declared before them in
// the class. The menus are built before any grid is attached; their actions look up the grid
// pointers only when triggered.
Dvw5TicketArea::Dvw5TicketArea(QWidget* window, Dvw5Screen& screen,
                               std::function<void()> selectionChanged)
    : QObject(window),
      window_(window),
      s_(screen),
      tickets_(screen),
      odds_(screen, tickets_),
      vote_(screen, tickets_),
      selectionChanged_(std::move(selectionChanged)) {
  BuildFocusMenu();
  BuildOddsMenu();
}

Dvw5TicketArea::~Dvw5TicketArea() = default;

void Dvw5TicketArea::BuildFormationButtons(QWidget* parent, QLayout* row) {
  auto* column = new QWidget(parent);
  auto* col = new QVBoxLayout(column);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(1);
  const auto add = [&](const char* name, const char8_t* caption, std::function<void()> run) {
    QPushButton* b = AreaButton(column, name, caption);
    connect(b, &QPushButton::clicked, this, std::move(run));
    col->addWidget(b);
  };
  add("spbW5AddNewFocus", u8"買い目エリアに新規追加", [this] { AddNewFocus(); });
  // The cursor is read first because the insertion, like the overwrite below, works at
  // tickets_.Cursor, which may lag behind the grid.
  add("spbW5KaimeInsert", u8"カーソル位置の手前に追加", [this] {
    ReadCursor();
    if (tickets_.InsertSelection()) TicketsChanged();
  });
  add("spbW5CopyToFocus", u8"カーソル位置の目に上書き", [this] {
    ReadCursor();
    if (tickets_.CopySelectionToCursor()) TicketsChanged();
  });
  col->addStretch(1);
  row->addWidget(column);
}

void Dvw5TicketArea::BuildOddsBar(QWidget* parent, QLayout* row, QLabel* baseOdds,
                                  QCheckBox* autoMake) {
  lbBaseOdds_ = baseOdds;
  ckAutoMake_ = autoMake;
  spbDispOddsMenu_ = AreaButton(parent, "spbDispOddsMenu", u8"処理メニュー▼");
  connect(spbDispOddsMenu_, &QPushButton::clicked, this, [this] {
    if (s_.AutoMake) {
      Vlm().messenger().Show(SJ(u8"[自動作成]モードでは、目の削除はできません."));
      return;
    }
    ShowOddsMenu(spbDispOddsMenu_->mapToGlobal(QPoint(0, spbDispOddsMenu_->height())));
  });
  row->addWidget(spbDispOddsMenu_);
  spbDispOddsMenu_->setVisible(!autoMake->isChecked());
  // The signal `clicked` comes only from the user, not from setChecked. Code that changes the box
  // itself has to call AutoMakeClicked afterwards, as the menu's switch-off item does.
  connect(autoMake, &QCheckBox::clicked, this, [this] { AutoMakeClicked(); });
  // A QLabel has no double-click signal, so eventFilter catches the event and opens the input of
  // the base odds.
  baseOdds->installEventFilter(this);
}

void Dvw5TicketArea::BuildFocusBar(QWidget* parent, QLayout* row, QComboBox* textKind) {
  QPushButton* menu = AreaButton(parent, "spbFocusMenu", u8"買い目▼");
  connect(menu, &QPushButton::clicked, this, [this, menu] {
    ShowFocusMenu(menu->mapToGlobal(QPoint(menu->width(), menu->height())));
  });
  row->addWidget(menu);
  QPushButton* toMarks = AreaButton(parent, "spbCopyFocusToMark", u8"選択エリアに反映");
  connect(toMarks, &QPushButton::clicked, this, [this] { CursorToMarks(); });
  row->addWidget(toMarks);
  QPushButton* bet = AreaButton(parent, "spbWin5AutoBet", u8"IPAT投票");
  bet->setToolTip(Q(u8"以下の有効な全て買い目、あるいはマークされた買い目を一括して投票します"));
  connect(bet, &QPushButton::clicked, this, [this] { Vote(); });
  row->addWidget(bet);
  spbLink_ = AreaButton(parent, "spbLink", u8"⇔ 同期");
  spbLink_->setCheckable(true);
  // Unlike `clicked`, `toggled` also fires on setChecked. The places that only bring the button in
  // line with s_.Linked therefore block its signals, or they would run SetLinked again.
  connect(spbLink_, &QPushButton::toggled, this, [this](bool on) { SetLinked(on); });
  row->addWidget(spbLink_);
  // Kept hidden as on the form: "追加" and "新規追加".
  QPushButton* add = AreaButton(parent, "spbAddW5Data", u8"追加");
  connect(add, &QPushButton::clicked, this, [this] {
    if (tickets_.AddSelection(false)) TicketsChanged();
  });
  add->hide();
  QPushButton* addEmpty = AreaButton(parent, "spbAddNewFocus", u8"新規追加");
  connect(addEmpty, &QPushButton::clicked, this, [this] {
    if (tickets_.AddEmpty()) TicketsChanged();
  });
  addEmpty->hide();
  lbFocusTensu_ = NamedLabel(parent, "lbFocusTensu");
  row->addWidget(lbFocusTensu_);
  lbFocusKingaku_ = NamedLabel(parent, "lbFocusKingaku");
  row->addWidget(lbFocusKingaku_);
  lbKaimeArea_ = NamedLabel(parent, "lbKaimeArea");
  lbKaimeArea_->setText(Q(u8"買い目エリア"));
  row->addWidget(lbKaimeArea_);
  plShushi_ = new QWidget(parent);
  plShushi_->setObjectName(QStringLiteral("plShushi"));
  plShushi_->setAutoFillBackground(true);
  auto* shushiRow = new QHBoxLayout(plShushi_);
  shushiRow->setContentsMargins(1, 0, 1, 0);
  lbShushi_ = NamedLabel(plShushi_, "lbShushi");
  shushiRow->addWidget(lbShushi_);
  plShushi_->hide();
  row->addWidget(plShushi_);
  connect(textKind, &QComboBox::currentIndexChanged, this, [this](int index) {
    tickets_.TextKind = std::max(0, index);
    if (dgFocus_ != nullptr) dgFocus_->viewport()->update();
  });
  // The signal reports later changes only, so the present choice is read here once. An empty box
  // has index -1, which becomes 0.
  tickets_.TextKind = std::max(0, textKind->currentIndex());
}

// The grid must already have its model: QTableView gets a new selection model from setModel, and
// the connection made here would stay with the old one. Two event filters are needed because mouse
// presses arrive at the viewport and keys at the view itself.
void Dvw5TicketArea::AttachFocusGrid(QTableView* grid, QWidget* emptyText,
                                     std::function<void()> reset) {
  dgFocus_ = grid;
  noFocus_ = emptyText;
  resetFocus_ = std::move(reset);
  grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid->viewport()->installEventFilter(this);
  grid->installEventFilter(this);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid, &QWidget::customContextMenuRequested, this,
          [this, grid](const QPoint& at) { ShowFocusMenu(grid->viewport()->mapToGlobal(at)); });
  // The cursor ticket outlives the model's resets of every redraw.
  connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // A model reset makes the current cell invalid. Ignoring that case is what keeps the
            // cursor ticket, which TicketsChanged then puts back into the grid.
            if (current.isValid()) tickets_.Cursor = current.row();
          });
  connect(grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
    ReadCursor();
    FocusDoubleClick(i.column());
  });
}

void Dvw5TicketArea::AttachOddsGrid(QTableView* grid, std::function<void()> reset) {
  dgOdds_ = grid;
  resetOdds_ = std::move(reset);
  grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid, &QWidget::customContextMenuRequested, this,
          [this, grid](const QPoint& at) { ShowOddsMenu(grid->viewport()->mapToGlobal(at)); });
}

// Simulation mode only forces sync off and loads no ticket. Otherwise the first ticket goes into
// the selection, the grid is refilled and shown, and only then is its first row made current and
// given the focus, so that keys work at once. The selection's own redraw comes last, when the
// marks are final.
void Dvw5TicketArea::Opened() {
  if (s_.SimulationMode) {
    SetLinked(false);
    return;
  }
  ApplyLinkLook();
  tickets_.UpdateFocusTotals();
  if (!s_.FocusList.empty()) {
    tickets_.Cursor = 0;
    tickets_.LoadFocusToMarks(0);
    // The marks kept from the last closing win over the first ticket, as
    // they would had the ticket been copied before they were read.
    if (s_.KeepMarks) s_.LoadMarkFile();
  }
  TicketsChanged();
  if (!s_.FocusList.empty() && dgFocus_ != nullptr) {
    dgFocus_->setCurrentIndex(dgFocus_->model()->index(0, 0));
    dgFocus_->setFocus();
    selectionChanged_();
  }
}

void Dvw5TicketArea::SelectionChanged() {
  // Done before the early return, so it happens on each change of the selection, also without sync
  // and in simulation mode.
  odds_.ForgetRowCounts();
  if (!s_.Linked || s_.SimulationMode) return;
  ReadCursor();
  const bool kept = tickets_.SyncSelection();
  if (!kept && spbLink_ != nullptr) {
    // Blocked because the unchecking would otherwise call SetLinked through `toggled`, while this
    // method is still at work.
    const QSignalBlocker block(spbLink_);
    spbLink_->setChecked(false);
    ApplyLinkLook();
  }
  TicketsChanged();
}

void Dvw5TicketArea::LayoutChanged() {
  if (spbLink_ != nullptr && spbLink_->isChecked() != s_.Linked) {
    const QSignalBlocker block(spbLink_);
    spbLink_->setChecked(s_.Linked);
    ApplyLinkLook();
  }
  // New odds or results change the tickets' payouts and refunds.
  ReadCursor();
  TicketsChanged();
}

void Dvw5TicketArea::TicketsChanged() {
  // The totals come first, since the label texts, the balance and its colour shown below are taken
  // from them. The reset then drops the grid's current cell, which is set again from
  // tickets_.Cursor in column 0.
  tickets_.UpdateFocusTotals();
  if (resetFocus_) resetFocus_();
  const bool any = !s_.FocusList.empty();
  if (dgFocus_ != nullptr) {
    dgFocus_->setVisible(any);
    if (any && tickets_.HasCursor())
      dgFocus_->setCurrentIndex(dgFocus_->model()->index(tickets_.Cursor, 0));
  }
  if (noFocus_ != nullptr) noFocus_->setVisible(!any);
  // The labels and the balance panel are all made in BuildFocusBar, so this one pointer stands for
  // the others.
  if (lbFocusTensu_ == nullptr) return;
  lbFocusTensu_->setText(ToQString(tickets_.TensuText));
  lbFocusKingaku_->setText(ToQString(tickets_.KingakuText));
  plShushi_->setVisible(tickets_.ShushiShown);
  lbKaimeArea_->setVisible(!tickets_.ShushiShown);
  if (tickets_.ShushiShown) {
    lbShushi_->setText(ToQString(tickets_.ShushiText));
    lbShushi_->setToolTip(ToQString(tickets_.ShushiText).chopped(1));
    // A negative colour means none: the empty style sheet gives the panel its default background
    // back.
    plShushi_->setStyleSheet(
        tickets_.ShushiColour >= 0
            ? QStringLiteral("#plShushi { background: %1; }")
                  .arg(ToQColor(static_cast<uint32_t>(tickets_.ShushiColour)).name())
            : QString());
  }
}

void Dvw5TicketArea::OddsChanged() {
  // The list is refreshed before the model reset, so the grid reads the new rows. The count label
  // is written here only in manual mode.
  odds_.RefreshOddsList();
  if (resetOdds_) resetOdds_();
  if (dgOdds_ != nullptr) dgOdds_->setVisible(!s_.OddsList.empty());
  if (auto* count = window_->findChild<QLabel*>(QStringLiteral("lbSelCount"));
      count != nullptr && !s_.AutoMake) {
    count->setText(ToQString(s_.SelCountText));
  }
  if (auto* notice = window_->findChild<QWidget*>(QStringLiteral("plOver100000")))
    notice->setVisible(s_.Over100000);
}

// A valid current cell wins, but a row past the list gives -1. Without a current cell the old
// cursor stays, cut to the last ticket: cursor 5 in a list of 3 becomes 2, and in an empty list
// -1.
void Dvw5TicketArea::ReadCursor() {
  if (dgFocus_ == nullptr) return;
  const QModelIndex i = dgFocus_->currentIndex();
  const int size = static_cast<int>(s_.FocusList.size());
  if (i.isValid()) {
    tickets_.Cursor = i.row() < size ? i.row() : -1;
  } else if (tickets_.Cursor >= size) {
    tickets_.Cursor = size - 1;
  }
}

// The selection lists cells, not rows. The set folds them and sorts: cells in rows 4, 2 and 2 give
// {2, 4}, so callers get each row once in ascending order.
std::vector<int> Dvw5TicketArea::SelectedRows(QTableView* grid) const {
  std::set<int> rows;
  for (const QModelIndex& i : grid->selectionModel()->selectedIndexes()) rows.insert(i.row());
  return {rows.begin(), rows.end()};
}

// Counts cells, so two selected cells of the same row are already a range and bring up the range
// items of the pop-ups.
bool Dvw5TicketArea::RangeSelected(QTableView* grid) const {
  return grid != nullptr && grid->selectionModel() != nullptr &&
         grid->selectionModel()->selectedIndexes().size() > 1;
}

int Dvw5TicketArea::OddsRow() const {
  if (dgOdds_ == nullptr) return -1;
  const QModelIndex i = dgOdds_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void Dvw5TicketArea::AddNewFocus() {
  if (tickets_.AddSelection(true)) TicketsChanged();
}

void Dvw5TicketArea::ReadIpatString() {
  std::string text;
  if (!Dialogs().InputText(SJ(u8"WIN5文字列"), SJ(u8"WIN5文字列"), &text)) return;
  if (tickets_.ReadIpatString(text)) TicketsChanged();
}

void Dvw5TicketArea::EnterAmount() {
  ReadCursor();
  if (tickets_.EntFocusBuy()) TicketsChanged();
}

void Dvw5TicketArea::SetLinked(bool on) {
  // Simulation mode refuses sync. The button, already down when the user pressed it, is then put
  // back up with its signals blocked.
  s_.Linked = on && !s_.SimulationMode;
  if (spbLink_ != nullptr && spbLink_->isChecked() != s_.Linked) {
    const QSignalBlocker block(spbLink_);
    spbLink_->setChecked(s_.Linked);
  }
  ApplyLinkLook();
  if (s_.Linked) SelectionChanged();
}

void Dvw5TicketArea::ApplyLinkLook() {
  const bool on = s_.Linked;
  if (spbLink_ != nullptr) {
    QFont f = spbLink_->font();
    f.setBold(on);
    spbLink_->setFont(f);
    spbLink_->setStyleSheet(on ? QStringLiteral("color: red;") : QString());
  }
  if (auto* area = window_->findChild<QLabel*>(QStringLiteral("lbMarkArea")))
    area->setText(on ? Q(u8"-選択エリア(同期中)-") : Q(u8"-選択エリア-"));
  const char* top = on ? kLinkBlue : kMoneyGreen;
  PaintStrip(window_, "plMarkRTop", top);
  PaintStrip(window_, "plMarkGTop", top);
  PaintStrip(window_, "plFocusTop", on ? kLinkBlue : kCream);
  // The combination bar shares the selection's colour only in auto mode, where the list is made
  // from the selection; in manual mode it stays cream.
  PaintStrip(window_, "plOddsBar", s_.AutoMake ? top : kCream);
  if (auto* formation = window_->findChild<QWidget*>(QStringLiteral("plFormation")))
    formation->setVisible(!on);
}

void Dvw5TicketArea::AutoMakeClicked() {
  // The flag has to be set before the two redraws, because the look, the count label and the menu
  // items depend on it.
  s_.AutoMake = ckAutoMake_->isChecked();
  if (spbDispOddsMenu_ != nullptr) spbDispOddsMenu_->setVisible(!s_.AutoMake);
  ApplyLinkLook();
  selectionChanged_();
  OddsChanged();
}

void Dvw5TicketArea::Vote() {
  vote_.Run();
  // The grid moves to the ticket with the bad code when TicketsChanged restores the cursor.
  // Calling ReadCursor in between would overwrite it with the old row. The redraw is needed even
  // after a failed run, which may have changed points and receipts.
  if (vote_.BadTicket >= 0) tickets_.Cursor = vote_.BadTicket;
  TicketsChanged();
}

void Dvw5TicketArea::EnterBaseOdds() {
  if (!odds_.EnterBaseOdds()) return;
  Dvw5Settings().BaseOdds = s_.BaseOdds;
  if (lbBaseOdds_ != nullptr) lbBaseOdds_->setText(BaseOddsText(s_.BaseOdds));
  OddsChanged();
}

void Dvw5TicketArea::CursorToMarks() {
  ReadCursor();
  if (!tickets_.HasCursor()) return;
  tickets_.LoadFocusToMarks(tickets_.Cursor);
  selectionChanged_();
}

// Also serves the Enter key. Columns 1 and 2 load the ticket into the selection, but in sync mode
// they show its details, as column 6 does in both modes. Column 3 asks for the amount, and other
// columns do nothing.
void Dvw5TicketArea::FocusDoubleClick(int column) {
  if (!tickets_.HasCursor()) return;
  if (column == 6 || ((column == 1 || column == 2) && s_.Linked)) {
    tickets_.ShowDetails(tickets_.Cursor);
  } else if (column == 1 || column == 2) {
    CursorToMarks();
  } else if (column == 3) {
    EnterAmount();
  }
}

void Dvw5TicketArea::FocusPressed(int row, int column, Qt::MouseButton button,
                                  Qt::KeyboardModifiers mods) {
  // Only column 0 changes marks. A press elsewhere on a row still moves the starting point for a
  // later Shift + click.
  if (column != 0 || row < 0 || row >= static_cast<int>(s_.FocusList.size())) {
    if (row >= 0) pressedRow_ = row;
    return;
  }
  if ((mods & Qt::ShiftModifier) != 0) {
    // A press on row 2 and then Shift + left on row 5 passes 2, 5 and true; another button passes
    // false. pressedRow_ is renewed only afterwards, since this call needs the old value.
    tickets_.MarkBetween(pressedRow_, row, button == Qt::LeftButton);
  } else if (button == Qt::LeftButton) {
    tickets_.ToggleMark(row);
  }
  pressedRow_ = row;
  TicketsChanged();
}

bool Dvw5TicketArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbBaseOdds_ && event->type() == QEvent::MouseButtonDblClick) {
    EnterBaseOdds();
    return true;
  }
  if (dgFocus_ != nullptr && watched == dgFocus_->viewport() &&
      event->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(event);
    const QModelIndex i = dgFocus_->indexAt(m->position().toPoint());
    const bool inRange =
        i.isValid() && RangeSelected(dgFocus_) && dgFocus_->selectionModel()->isSelected(i);
    // A press outside the selected range makes its cell current before ReadCursor, so the action
    // meets the ticket under the mouse and not the one before.
    if (i.isValid() && !inRange) dgFocus_->setCurrentIndex(i);
    ReadCursor();
    if (i.isValid()) FocusPressed(i.row(), i.column(), m->button(), m->modifiers());
    // A press inside the selected range keeps the range for its pop-up.
    return inRange;
  }
  if (watched == dgFocus_ && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Space) {
      ReadCursor();
      tickets_.ToggleMark(tickets_.Cursor);
      TicketsChanged();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      ReadCursor();
      FocusDoubleClick(dgFocus_->currentIndex().column());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelq
