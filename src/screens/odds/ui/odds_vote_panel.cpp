/*
 * Shows the marked bets of the odds grid as a list and acts on them in bulk. The marks themselves
 * live in the OddsScreen; the panel keeps no copy, and Refresh(), Transfer() and
 * DeleteCurrentLine() each build a fresh VoteList from them. A click, key or menu command changes
 * the marks through the MarkCell, MarkAllCells and Clear functions, then ends in Changed(), which
 * repaints the grid and rebuilds the list. The owner supplies the repaint and the grid size as
 * callbacks, and nothing here acts on the grid unless the display mode is kDispVote.
 */
#include "screens/odds/ui/odds_vote_panel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

#include "app/tvlm.h"
#include "bets/bet_texts.h"
#include "bets/fo_data.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_views.h"
#include "screens/odds/odds_vote.h"
#include "screens/odds/ui/odds_bet_memo.h"
#include "screens/odds/ui/odds_buttons.h"

namespace zelq {

namespace {

// The index is the bet type number used throughout the panel: it goes to BuildVoteList(),
// Transfer() and ClearVoteType(), and it is the bit position in VoteMarkMenuTypes(). Index 3, for
// example, is 馬連. Reordering the names would make a menu item act on another type than it says.
constexpr std::array<const char8_t*, 8> kVoteTypeNames = {u8"単勝", u8"複勝", u8"枠連", u8"馬連",
                                                          u8"ワイド", u8"馬単", u8"３連複", u8"３連単"};

// Takes the place of the table while no combination is marked; Refresh() switches between the two.
const char8_t* const kVoteHelp =
    u8"【現在、選択された買い目はありません】\n\n\n\n各オッズ画面のオッズの部分をクリックすると買い目として選択/解除できます．\n\n"
    u8"選択完了後、下部の買い目転送ボタンを押すと、選択した買い目を買い目画面に取り込み、金額を設定すればそのまま投票できます．\n\n"
    u8"選択した買い目は、タブを切り替えても保持されますが、オッズ投票モードを解除したり別のレースに移動するとクリアされます．\n\n"
    u8"画面左上のオッズボタン等を押すと、オッズ投票モードは解除されます．";

// Text colour of the bet column by bet type. Types not named in a case are drawn black.
QColor VoteLineColor(int type) {
  switch (type) {
    case kFoWin:
    case kFoExacta: return Qt::red;
    case kFoBracket:
    case kFoWide: return QColor(0, 128, 0);
    case kFoQuinella:
    case kFoTrifecta: return Qt::blue;
    default: return Qt::black;
  }
}

// The text lines of the labels: CR LF shown as line breaks.
QString VotePanelText(const std::string& sjis) { return ToQString(sjis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

// Builds the widgets and menus once and leaves the panel hidden until Refresh() finds vote mode.
// Either callback may be empty: the places that call them test first and then skip the repaint,
// skip the bulk marking or fall back to the cursor row.
OddsVotePanel::OddsVotePanel(OddsScreen& screen, std::function<void()> repaintGrid, std::function<QSize()> gridSize,
                             QWidget* parent)
    : QWidget(parent), screen_(screen), repaintGrid_(std::move(repaintGrid)), gridSize_(std::move(gridSize)) {
  setObjectName("plVoteList");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 0, 2, 0);
  dgVote_ = new QTableWidget(this);
  dgVote_->setObjectName("dgVote");
  dgVote_->setColumnCount(3);
  dgVote_->horizontalHeader()->hide();
  dgVote_->verticalHeader()->hide();
  dgVote_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgVote_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgVote_->setContextMenuPolicy(Qt::CustomContextMenu);
  dgVote_->setStyleSheet(QStringLiteral("QTableWidget { background: #D0FFFF; }"));
  // The Delete key goes to the table, which has the focus, so it is caught in eventFilter().
  dgVote_->installEventFilter(this);
  // Column widths are counted in digits of the table's font, at least 4 pixels each. With a digit
  // of 8 pixels and a CellSize of 0 the columns become 37, 85 and 77 pixels, and the panel 35 +
  // 199 = 234.
  const int unit = std::max(4, dgVote_->fontMetrics().horizontalAdvance(QLatin1Char('0')));
  const int extra = Vlm().MainWindow.CellSize + 5;
  const std::array<int, 3> widths = {4, 10, 9};
  int total = 35;
  for (int c = 0; c < 3; ++c) {
    dgVote_->setColumnWidth(c, widths[static_cast<size_t>(c)] * unit + extra);
    total += widths[static_cast<size_t>(c)] * unit + extra;
  }
  // The width is fixed so that the panel does not stretch with the window; the height still
  // follows the layout.
  setFixedWidth(total);
  column->addWidget(dgVote_, 1);
  lbKaimeList_ = new QLabel(Q(kVoteHelp), this);
  lbKaimeList_->setObjectName("lbKaimeList");
  lbKaimeList_->setWordWrap(true);
  lbKaimeList_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Same stretch as the table: only one of the two is visible at a time, and it fills the same
  // space.
  column->addWidget(lbKaimeList_, 1);
  lbVoteCount2_ = NamedLabel(this, "lbVoteCount2");
  column->addWidget(lbVoteCount2_);
  lbVoteCount_ = NamedLabel(this, "lbVoteCount");
  column->addWidget(lbVoteCount_);
  spbTransVote_ = OddsButton(this, u8"買い目転送", "spbTransVote");
  spbClearAllVote_ = OddsButton(this, u8"全マーククリア", "spbClearAllVote");
  spbAllMark_ = OddsButton(this, u8"全マーク", "spbAllMark");
  spbAllClear_ = OddsButton(this, u8"全クリア", "spbAllClear");
  for (QPushButton* b : {spbTransVote_, spbClearAllVote_, spbAllMark_, spbAllClear_}) column->addWidget(b);

  pmVote_ = new QMenu(this);
  pmVote_->setObjectName("pmVote");
  QAction* all = pmVote_->addAction(Q(u8"全買い目転送"));
  connect(all, &QAction::triggered, this, [this] { Transfer(); });
  // The type is captured by value because the actions run long after the loop has ended.
  for (int t = 0; t < 8; ++t) {
    QAction* a = pmVote_->addAction(Q(u8"買い目転送(") + Q(kVoteTypeNames[static_cast<size_t>(t)]) + Q(u8"のみ)"));
    connect(a, &QAction::triggered, this, [this, t] { Transfer(t); });
  }
  pmVote_->addSeparator();
  QAction* clear = pmVote_->addAction(Q(u8"全マーククリア"));
  connect(clear, &QAction::triggered, this, [this] { ClearAll(); });
  for (int t = 0; t < 8; ++t) {
    QAction* a = pmVote_->addAction(Q(u8"マーククリア(") + Q(kVoteTypeNames[static_cast<size_t>(t)]) + Q(u8"のみ)"));
    connect(a, &QAction::triggered, this, [this, t] {
      // The list of this one type is built only to see whether there is anything to clear. Unlike
      // ClearAll(), this command does not ask for confirmation.
      if (BuildVoteList(screen_, t).combinationCount() <= 0) {
        NothingMarked();
        return;
      }
      ClearVoteType(screen_, t);
      Changed();
    });
  }
  pmVote_->addSeparator();
  QAction* del = pmVote_->addAction(Q(u8"カーソル位置の買い目の削除"));
  connect(del, &QAction::triggered, this, [this] { DeleteCurrentLine(); });
  // Stays empty here; PopupMarkMenu() fills it for the view on screen each time it opens.
  pmMarkVote_ = new QMenu(this);
  pmMarkVote_->setObjectName("pmMarkVote");

  // A right click first moves the current cell to the clicked line, because the delete item of the
  // menu works on the current row. The title row is left out, and a click on the number column
  // selects the bet column instead.
  connect(dgVote_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    const QModelIndex at = dgVote_->indexAt(p);
    if (at.isValid() && at.row() >= 1) dgVote_->setCurrentCell(at.row(), std::max(at.column(), 1));
    pmVote_->popup(dgVote_->viewport()->mapToGlobal(p));
  });
  for (QPushButton* b : {spbTransVote_, spbClearAllVote_}) {
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(b, &QWidget::customContextMenuRequested, this, [this, b](const QPoint& p) { pmVote_->popup(b->mapToGlobal(p)); });
  }
  connect(spbTransVote_, &QPushButton::clicked, this, [this] { Transfer(); });
  connect(spbClearAllVote_, &QPushButton::clicked, this, [this] { ClearAll(); });
  // The second argument is the mode handed on to MarkAllCells(): 1 marks, 2 clears.
  connect(spbAllMark_, &QPushButton::clicked, this, [this] { PopupMarkMenu(spbAllMark_, 1); });
  connect(spbAllClear_, &QPushButton::clicked, this, [this] { PopupMarkMenu(spbAllClear_, 2); });
  hide();
}

// Rebuilds everything shown from the marks, so it has to run after each change of them. Outside
// vote mode it only hides the panel and leaves the old contents in place.
void OddsVotePanel::Refresh() {
  setVisible(screen_.DispMode == kDispVote);
  if (screen_.DispMode != kDispVote) return;
  const VoteList list = BuildVoteList(screen_);
  lbVoteCount_->setText(VotePanelText(VoteCountText(list)));
  lbVoteCount_->setToolTip(lbVoteCount_->text());
  lbVoteCount2_->setText(VotePanelText(VoteTypeCountText(list)));
  lbVoteCount2_->setToolTip(lbVoteCount2_->text());
  const bool empty = list.combinationCount() <= 0;
  dgVote_->setVisible(!empty);
  lbKaimeList_->setVisible(empty);
  // Index 0 of the lines corresponds to the title row, so table row r and list.lines[r] are the
  // same combination. The loop below starts at 1 for that reason, and DeleteCurrentLine() relies
  // on the same match.
  dgVote_->setRowCount(static_cast<int>(list.lines.size()));
  const std::array<const char8_t*, 3> titles = {u8" No.", u8"買い目", u8" オッズ "};
  for (int c = 0; c < 3; ++c) {
    auto* item = new QTableWidgetItem(Q(titles[static_cast<size_t>(c)]));
    item->setBackground(Qt::blue);
    item->setForeground(Qt::white);
    dgVote_->setItem(0, c, item);
  }
  for (int r = 1; r < static_cast<int>(list.lines.size()); ++r) {
    // The odds come back in tenths: 125 is shown as 12.5.
    int odds10 = 0;
    const VoteCombo v = ParseVoteLine(list.lines[static_cast<size_t>(r)], &odds10);
    auto* no = new QTableWidgetItem(QString::asprintf("%3d", r));
    no->setBackground(QColor(192, 192, 192));
    dgVote_->setItem(r, 0, no);
    auto* bet = new QTableWidgetItem(ToQString(ShortTicketText(v.type, v.a, v.b, v.c)));
    bet->setForeground(VoteLineColor(v.type));
    dgVote_->setItem(r, 1, bet);
    auto* odds = new QTableWidgetItem(QString::asprintf("%8.1f", odds10 / 10.0));
    odds->setForeground(QColor(0, 128, 0));
    dgVote_->setItem(r, 2, odds);
  }
}

// The common end of every action that altered marks: the grid shows the new marks first, then the
// list and its counts are rebuilt.
void OddsVotePanel::Changed() {
  if (repaintGrid_) repaintGrid_();
  Refresh();
}

// The previous cell must be the one clicked before this one, so the caller saves it before storing
// the new position. Row 0 holds the titles and is ignored.
void OddsVotePanel::GridClicked(int row, int col, int previousRow, int previousCol, bool shift) {
  if (screen_.DispMode != kDispVote || row < 1) return;
  bool done = false;
  if (shift && (previousRow == row || previousCol == col)) {
    done = MarkCellRange(screen_, 1, previousCol, previousRow, col, row);
    if (previousRow == row && previousCol == col) done = false;
  }
  // Also reached after a Shift click when the range call reports that it marked nothing, so the
  // click still acts on its own cell.
  if (!done) done = MarkCellBet(screen_, 0, 0, col, row);
  if (done) Changed();
}

void OddsVotePanel::ToggleCell(int row, int col) {
  if (screen_.DispMode == kDispVote && MarkCellBet(screen_, 0, 0, col, row)) Changed();
}

// Mode 3 of MarkCellBet() serves as a question here: its result decides whether the items are
// offered, and no repaint follows.
void OddsVotePanel::AddRangeItems(QMenu* menu) {
  if (screen_.DispMode != kDispVote || screen_.CurRow < 1 ||
      !MarkCellBet(screen_, 3, 0, screen_.CurCol, screen_.CurRow)) {
    return;
  }
  // The tens digit of the tag picks the side (0 above, 1 below the cursor) and the units digit the
  // action (0 mark, 1 reset). Tag 11 therefore runs from the cursor row to the last row with mode
  // 11 % 10 + 1 = 2.
  struct RangeItem {
    const char8_t* caption;
    int tag;
  };
  static constexpr RangeItem kItems[] = {{u8"カーソル以上をマークする", 0},
                                         {u8"カーソル以下をマークする", 10},
                                         {u8"カーソル以上のマークをリセットする", 1},
                                         {u8"カーソル以下のマークをリセットする", 11}};
  for (const RangeItem& item : kItems) {
    QAction* a = menu->addAction(Q(item.caption));
    connect(a, &QAction::triggered, this, [this, tag = item.tag] {
      // The height is the number of grid rows including the title row, so the last row is one
      // less. It is read when the item is chosen, not when the menu is built.
      const int last = gridSize_ ? gridSize_().height() - 1 : screen_.CurRow;
      const int from = tag / 10 == 0 ? 1 : screen_.CurRow, to = tag / 10 == 0 ? screen_.CurRow : last;
      if (MarkCellRange(screen_, tag % 10 + 1, screen_.CurCol, from, screen_.CurCol, to)) Changed();
    });
  }
  menu->addSeparator();
}

// Builds the list for the wanted type and stops with a message if VoteTransferRefusal() returns a
// text; an empty text means the transfer may go on. The marks stay as they are afterwards.
void OddsVotePanel::Transfer(int type) {
  const VoteList list = BuildVoteList(screen_, type);
  const std::string refusal = VoteTransferRefusal(list, type >= 0);
  if (!refusal.empty()) {
    Vlm().messenger().Show(refusal);
    return;
  }
  if (screen_.FromResults == 1) return;
  // The tickets go to the race's open memo, which writes its stored line
  // when it closes (a line written here would be lost under it).
  TfmPmem* memo = OddsBetMemo(screen_, false);
  // The first call, with false, only looks for a memo already open; opening one needs the user's
  // consent and the second call with true.
  if (memo == nullptr) {
    if (Vlm().messenger().Ask(SJ(u8"このレースの買い目画面が開かれていません\r\nここで開きますか？ ")) !=
        Answer::kYes) {
      return;
    }
    memo = OddsBetMemo(screen_, true);
    if (memo == nullptr) {
      Vlm().messenger().Show(SJ(u8"このレースの買い目画面を開けませんでした"));
      return;
    }
  }
  memo->AcceptOddsMarks(list.lines);
}

// Applies the mode to the whole grid, with the height passed as rows and the width as columns. The
// override cursor is a stack in Qt, so the set and restore calls must stay paired.
void OddsVotePanel::MarkAll(int mode, int typeFilter) {
  if (screen_.DispMode != kDispVote || !gridSize_) return;
  const QSize size = gridSize_();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MarkAllCells(screen_, mode, typeFilter, size.height(), size.width());
  QApplication::restoreOverrideCursor();
  Changed();
}

void OddsVotePanel::NothingMarked() { Vlm().messenger().Show(SJ(u8"買い目が指定されていません")); }

// Checks for marks before asking, so the question does not appear when there is nothing to clear.
void OddsVotePanel::ClearAll() {
  if (!HasVoteMarks(screen_)) {
    NothingMarked();
    return;
  }
  if (Vlm().messenger().Ask(SJ(u8"全ての買い目の指定をクリアしますか？")) != Answer::kYes) return;
  screen_.ClearVoteMarks();
  Changed();
}

// Bit t of the mask stands for bet type t. A mask of 0x0C offers 枠連 and 馬連, which call MarkAll()
// with the filters 3 and 4, since 0 means all types. An empty mask leaves nothing to choose, so
// the action runs at once without a menu.
void OddsVotePanel::PopupMarkMenu(QPushButton* button, int mode) {
  const unsigned types = VoteMarkMenuTypes(screen_);
  if (types == 0) {
    MarkAll(mode, 0);
    return;
  }
  pmMarkVote_->clear();
  for (int t = 0; t < 8; ++t) {
    if ((types & (1u << t)) == 0) continue;
    QAction* a = pmMarkVote_->addAction(Q(kVoteTypeNames[static_cast<size_t>(t)]));
    connect(a, &QAction::triggered, this, [this, mode, t] { MarkAll(mode, t + 1); });
  }
  QAction* all = pmMarkVote_->addAction(Q(u8"全て"));
  connect(all, &QAction::triggered, this, [this, mode] { MarkAll(mode, 0); });
  pmMarkVote_->popup(button->mapToGlobal(button->rect().bottomLeft()));
}

bool OddsVotePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dgVote_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    DeleteCurrentLine();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The row indexes a list built anew, which works as long as the table shows the current marks. The
// range test comes first in the condition because the current row is -1 when nothing is selected,
// and the line may only be read after it.
void OddsVotePanel::DeleteCurrentLine() {
  const VoteList list = BuildVoteList(screen_);
  const int row = dgVote_->currentRow();
  if (row < 1 || row >= static_cast<int>(list.lines.size()) ||
      !ClearVoteLine(screen_, list.lines[static_cast<size_t>(row)])) {
    NothingMarked();
    return;
  }
  Changed();
}

}  // namespace zelq
