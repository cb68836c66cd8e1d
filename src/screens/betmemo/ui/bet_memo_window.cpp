/*
 * Presents the bet memo of one race as a child window, with a grid, side panels and an input line
 * around the model memo_. Keys, mouse and menus end in calls on memo_, after which Redraw sizes
 * the grid, shows the panels and repaints the cells, which the delegate reads straight from the
 * model. OpenRace has to follow construction, and many handlers do nothing while memo_.Opening is
 * set. Closing runs through closeEvent, which writes the memo and then calls Finish. The free
 * functions at the end find open windows by race, so that a request reuses a window instead of
 * opening a second one.
 */
#include "screens/betmemo/ui/bet_memo_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "bets/bet_memo_windows.h"
#include "bets/bets_state.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"
#include "screens/betmemo/bet_memo_cells.h"
#include "screens/betmemo/bet_memo_side.h"
#include "screens/betmemo/ui/bet_memo_ent_res_window.h"
#include "screens/betmemo/ui/bet_memo_fo_rep_window.h"

namespace zelq {

namespace {

constexpr int kPmemImage = 2;
constexpr int kPmemHorizontalRulesFlag = 15;
constexpr int kPmemVerticalRulesFlag = 27;

// The function-key labels: F1-F12, then Shift+F1-Shift+F12.
std::vector<std::string> PmemKeyLabels() {
  // The place in the table decides the key, so the labels have to be kept in step with the cases
  // of FunctionKeyPressed and LinkKeyPressed. An empty text holds the place of a key without a
  // label.
  static constexpr const char8_t* kLabels[24] = {
      u8"",         u8"行編集",   u8"ｴﾘｱ+1",    u8"結果入力", u8"ｵｯｽﾞ読",   u8"買い目入",
      u8"金額入力", u8"出力",     u8"行移動",   u8"オッズ",   u8"右項目換", u8"閉じる",
      u8"",         u8"IPAT投票", u8"以下ｴﾘｱ+", u8"他オッズ", u8"ｺﾒﾝﾄ入力", u8"買目印入",
      u8"買目ｵｯｽﾞ", u8"PatBet出", u8"ZOSA",     u8"予算入力", u8"右全表示", u8""};
  std::vector<std::string> labels;
  for (const char8_t* l : kLabels) labels.push_back(detail::SjisFromU8(l));
  return labels;
}

// Paints the grid's cells as the model gives them: the background, then one
// to three lines from the top, and a maroon frame around the focused cell.
class PmemCellDelegate final : public QStyledItemDelegate {
 public:
  PmemCellDelegate(BetMemo& memo, QObject* parent) : QStyledItemDelegate(parent), memo_(memo) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Asked from the model at each paint; the table has no items with text. A change in memo_
    // therefore needs only a viewport update to become visible.
    const PmemCell cell = PmemCellAt(memo_, index.row(), index.column());
    const QRect r = option.rect;
    // Row 0 is the title row and gets no frame, even when it is selected.
    const bool selected = (option.state & QStyle::State_Selected) != 0 && index.row() > 0;
    p->save();
    p->fillRect(r, ToQColor(cell.background));
    // Has to agree with the row height in ApplyColumns, or the last line of a cell would be cut
    // off or leave a gap.
    const int lineHeight = option.fontMetrics.height() + 4;
    int top = r.top() + 2;
    for (const PmemCellLine& line : cell.lines) {
      QFont f = option.font;
      f.setBold(line.bold);
      p->setFont(f);
      p->setPen(ToQColor(line.font));
      p->drawText(QRect(r.left() + 2, top, r.width() - 4, lineHeight),
                  Qt::AlignLeft | Qt::AlignVCenter, ToQString(line.text));
      top += lineHeight;
    }
    // The rules the options ask for ("横罫線を表示する", "縦罫線を表示する").
    const FlagString& flags = Bets().WindowFlag;
    p->setPen(ToQColor(vga::kGray));
    if (flags.IsOn(kPmemHorizontalRulesFlag)) p->drawLine(r.bottomLeft(), r.bottomRight());
    if (flags.IsOn(kPmemVerticalRulesFlag)) p->drawLine(r.topRight(), r.bottomRight());
    if (selected) {
      p->setPen(QPen(ToQColor(vga::kMaroon), 2));
      // Drawn one pixel inside the cell, so that the two pixel pen does not spill into neighbours,
      // whose painting would cover it.
      p->drawRect(r.adjusted(1, 1, -1, -1));
    }
    p->restore();
  }

 private:
  BetMemo& memo_;
};

}  // namespace

TfmPmem::TfmPmem(QWidget* parent) : ScreenWindow("fmPmem", parent) {
  setWindowTitle(Q(u8"買い目"));
  // The model is made ready before the delegate and the panels that work on it.
  memo_.Create();
  // The body scrolls inside the window only when the client area is
  // smaller than what it needs; the menu bar stays on top.
  auto* outer = new QWidget(this);
  auto* outerLayout = new QVBoxLayout(outer);
  outerLayout->setContentsMargins(0, 0, 0, 0);
  auto* bodyScroll = new QScrollArea(outer);
  bodyScroll->setObjectName(QStringLiteral("sbPmemBody"));
  bodyScroll->setFrameShape(QFrame::NoFrame);
  bodyScroll->setWidgetResizable(true);
  outerLayout->addWidget(bodyScroll);
  // Created without a parent; bodyScroll becomes the owner when setWidget is called further down.
  // The same holds for sideHost and sbSide_.
  auto* body = new QWidget;
  body_ = body;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  auto* tools = new QHBoxLayout;
  auto* close = new QToolButton(body);
  close->setObjectName(QStringLiteral("spbClose"));
  close->setText(Q(u8"閉じる"));
  close->setToolTip(Q(u8"買い目画面を閉じる"));
  BuildInputPanel(body, tools);
  tools->addStretch(0);
  tools->addWidget(close);
  layout->addLayout(tools);
  auto* middle = new QHBoxLayout;
  // The grid over the rate panel (their splitter), and the panels beside
  // them in a column that scrolls when the window is narrower or lower
  // than they are.
  spltPanel1_ = new QSplitter(Qt::Vertical, body);
  spltPanel1_->setObjectName(QStringLiteral("spltPanel1"));
  spltPanel1_->setChildrenCollapsible(false);
  dgPmem_ = new QTableWidget(spltPanel1_);
  dgPmem_->setObjectName(QStringLiteral("dgPmem"));
  dgPmem_->horizontalHeader()->hide();
  dgPmem_->verticalHeader()->hide();
  dgPmem_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgPmem_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  dgPmem_->setShowGrid(false);
  dgPmem_->setItemDelegate(new PmemCellDelegate(memo_, dgPmem_));
  // The program's width pass may widen a column after the grid took its
  // width: the grid follows, so that its last column (the result) is whole.
  connect(dgPmem_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    const int wanted = dgPmem_->horizontalHeader()->length() +
                       dgPmem_->verticalScrollBar()->sizeHint().width() +
                       2 * dgPmem_->frameWidth() + 10;
    // setFixedWidth raises the minimum width as well, so this handler can only widen the grid.
    // Narrowing it again is left to ApplyColumns.
    if (wanted > dgPmem_->minimumWidth()) dgPmem_->setFixedWidth(wanted);
  });
  dgPmem_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Both are needed: key events arrive at the table itself, mouse events at its viewport.
  dgPmem_->installEventFilter(this);
  dgPmem_->viewport()->installEventFilter(this);
  // The grid's table font stays as it is when the texts around it are
  // enlarged.
  QFont gridFont = dgPmem_->font();
  // Setting the size to itself looks idle, but it marks the size as the grid's own, so a font
  // change on a parent no longer replaces it.
  gridFont.setPointSizeF(gridFont.pointSizeF());
  dgPmem_->setFont(gridFont);
  spltPanel1_->addWidget(dgPmem_);
  middle->addWidget(spltPanel1_, 0);
  sbSide_ = new QScrollArea(body);
  sbSide_->setObjectName(QStringLiteral("sbPmemSide"));
  sbSide_->setFrameShape(QFrame::NoFrame);
  sbSide_->setWidgetResizable(true);
  auto* sideHost = new QWidget;
  auto* sideRow = new QHBoxLayout(sideHost);
  sideRow->setContentsMargins(0, 0, 0, 0);
  auto* side = new QWidget(sideHost);
  BuildPanels(side);
  sideRow->addWidget(side, 0, Qt::AlignTop);
  sideRow->addStretch(1);
  sbSide_->setWidget(sideHost);
  middle->addWidget(sbSide_, 1);
  layout->addLayout(middle, 1);
  plStbPmem0_ = new QLabel(body);
  plStbPmem0_->setObjectName(QStringLiteral("plStbPmem0"));
  plStbPmem1_ = new QLabel(body);
  plStbPmem1_->setObjectName(QStringLiteral("plStbPmem1"));
  plStbPmem1_->setAutoFillBackground(true);
  auto* status = new QHBoxLayout;
  status->addWidget(plStbPmem0_);
  status->addWidget(plStbPmem1_, 1);
  layout->addLayout(status);
  bodyScroll->setWidget(body);
  setWidget(outer);

  BuildMenus(outer);
  pmPmem_ = new QMenu(this);
  pmPmem_->setObjectName(QStringLiteral("pmPmem"));
  BuildPopup();
  BuildLinkParts(body, tools);
  BuildLayoutParts();
  connect(pmPmem_->addAction(Q(u8"データを保存しないで閉じる(&Q)")), &QAction::triggered, this,
          [this] { mmNoSaveCloseClick(); });
  connect(pmPmem_->addAction(Q(u8"データを削除して閉じる(&D)")), &QAction::triggered, this,
          [this] { mmDeleteDataClick(); });
  pmPmem_->addSeparator();
  connect(pmPmem_->addAction(Q(u8"買い目画面を閉じる")), &QAction::triggered, this,
          [this] { spbCloseClick(); });
  // Column 0 and the title row take the right button themselves.
  connect(dgPmem_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex cell = dgPmem_->indexAt(at);
    if (cell.isValid() && (cell.column() == 0 || cell.row() == 0)) return;
    pmPmem_->popup(dgPmem_->viewport()->mapToGlobal(at));
  });
  connect(close, &QToolButton::clicked, this, [this] { spbCloseClick(); });
  // The window filters its own events too, which is how the shortcuts in eventFilter see keys that
  // reach the window and not the grid.
  installEventFilter(this);
  // The destructor has to remove this entry, or the receivers would keep a pointer to a freed
  // window.
  Vlm().receivers().Add(this);
}

TfmPmem::~TfmPmem() {
  Vlm().receivers().Remove(this);
  Finish();
}

// Called from closeEvent and again from the destructor; destroyed_ lets only the first call
// through. The window size and the panel height are stored only if the race was really opened, and
// the size only for a window that is neither maximized nor minimized. FormDestroy runs in either
// case.
void TfmPmem::Finish() {
  if (destroyed_) return;
  destroyed_ = true;
  if (!memo_.Opening) {
    BetsState& b = Bets();
    if (!isMaximized() && !isMinimized() && b.WindowFlag.IsOn(pmem_flag::kKeepSize)) {
      b.WindowWidth = width();
      b.WindowHeight = height();
    }
    b.Split1 = plKitai_->height();
  }
  memo_.FormDestroy();
}

// Fills and shows a newly built window. The order counts: the model is opened first, then the
// columns and sizes are set from it, then the window is shown, and only then can the rate panel
// get its height. On false the window has already been told to close, so the caller must not go on
// using it.
bool TfmPmem::OpenRace(const PmemOpenParams& params, WindowHistory::NodeId parent) {
  TVLM& v = Vlm();
  BetsState& b = Bets();
  // Resets a stored position far outside the area. A smaller offset, such as a top of -15, stays
  // in the state, but the move below still stops at 0.
  if (b.WindowTop < -20) b.WindowTop = 0;
  if (b.WindowLeft < -100) b.WindowLeft = 0;
  Register(parent != 0 ? parent : v.RaceCardRoot, kPmemImage, SJ(u8"買い目"));
  if (!memo_.OpenRace(params)) {
    close();
    return false;
  }
  Rename(memo_.Caption());
  SetKeys(24, PmemKeyLabels(), [this](int code) { FunctionKeyPressed(code); });
  resize(width(), std::max(400, v.ClientHeightLimit()));
  ApplyLayout();
  // The stored width when the user keeps it, else what the grid and the
  // panels need; within the client area.
  if (b.WindowFlag.IsOn(pmem_flag::kKeepSize) && b.WindowWidth > 0)
    resize(std::min(std::max(600, b.WindowWidth), std::max(600, v.ClientWidthLimit())), height());
  move(std::max(0, b.WindowLeft), std::max(0, b.WindowTop));
  SyncResultButton();
  AlignRight();
  // Starts on the row below the titles, or on row 0 when there is no other.
  dgPmem_->setCurrentCell(std::min(1, dgPmem_->rowCount() - 1), 1);
  dgPmem_->setFocus();
  ShowWindow();
  // The rate panel's kept height, once the splitter has its own.
  if (b.Split1 >= 20) SetRatePanelHeight(b.Split1);
  KeepRatePanelHeight();
  return true;
}

// Sets the grid's row and column counts and their sizes from the model. It must run after changes
// to the tickets or to the right column, since both counts are asked from memo_ here.
void TfmPmem::ApplyColumns() {
  const int cols = PmemColumnCount(memo_);
  const int rows = PmemRowCount(memo_);
  dgPmem_->setColumnCount(cols);
  dgPmem_->setRowCount(rows);
  const QFontMetrics fm(dgPmem_->font());
  // The table size's unit, or the font's digit where that is wider.
  const int charWidth = std::max({1, gridCharWidth_, fm.horizontalAdvance(QLatin1Char('0'))});
  const int margin = Vlm().MainWindow.CellSize + 4;
  int gridWidth = 0;
  for (int c = 0; c < cols; ++c) {
    dgPmem_->setColumnWidth(c, PmemColumnChars(c) * charWidth + margin);
    // Adds the width the table really took, which can differ from the one asked for.
    gridWidth += dgPmem_->columnWidth(c);
  }
  // GridWidth: the columns, the scroll bar and a margin, at least 210.
  gridWidth += dgPmem_->verticalScrollBar()->sizeHint().width() + 2 * dgPmem_->frameWidth() + 10;
  dgPmem_->setFixedWidth(std::max(210, gridWidth));
  const int rowHeight = fm.height() + 4;
  // Each row is as high as its number of lines needs, plus the 2 pixels the delegate leaves on
  // top: with a font height of 15, two lines make 2 * 19 + 2 = 40.
  for (int r = 0; r < rows; ++r) dgPmem_->setRowHeight(r, PmemRowLines(memo_, r) * rowHeight + 2);
}

// Brings the model up to date before drawing. Redraw alone is enough when the tickets in memo_ are
// already current.
void TfmPmem::RefreshTickets() {
  memo_.RefreshTickets();
  Redraw();
}

void TfmPmem::Redraw() {
  // Comes first so that the panels and the repaint meet a grid that already has the new size.
  ApplyColumns();
  ShowPanels();
  ShowSideParts();
  // Needed because no table item changes when the model does, so Qt would see no reason to repaint
  // the cells.
  dgPmem_->viewport()->update();
}

void TfmPmem::RefreshAll() { RefreshTickets(); }

// An input in progress is ended before loading, because it was started on the tickets that
// LoadMemo is about to replace.
void TfmPmem::ReloadStored() {
  if (memo_.InputMode != kPmemNoInput) {
    memo_.InputExit();
    plInput_->hide();
  }
  memo_.LoadMemo();
  Redraw();
}

void TfmPmem::FunctionKeyPressed(int code) {
  // Takes the focus from the input line. Its FocusOut branch in eventFilter then ends a running
  // input before the key starts something new.
  setFocus();
  if (memo_.Opening) return;
  const int index = CurrentTicketIndex();
  // Opens the input line only if the model agreed to start; otherwise the key has no visible
  // effect.
  const auto start = [this](bool started) {
    if (started) BeginInput({});
  };
  switch (code) {
    case kKeyF2:
      start(memo_.StartLineEdit(index));
      return;
    case kKeyF3:   // ｴﾘｱ+1
    case kKeyShiftF3:  // 以下ｴﾘｱ+: the current ticket and every one after it
      Act([&] { memo_.IncTicketAreas(index, code == 23); });
      return;
    case kKeyF4:
      spbEntResClick(0);
      return;
    case kKeyF6:
      start(memo_.StartTicketEntry(index));
      return;
    case kKeyF7:
      start(memo_.StartAmountEntry(index));
      return;
    case kKeyShiftF6:
      start(memo_.StartMarkEntry(index));
      return;
    case kKeyShiftF7:
      start(memo_.StartOddsEntry(index));
      return;
    case kKeyF9:
      Act([&] { memo_.ToggleLineMove(index); });
      return;
    case kKeyF11:
      memo_.NextRightColumn();
      RefreshTickets();
      return;
    case kKeyShiftF11:
      memo_.RightColumn = kPmemAllRight;
      RefreshTickets();
      return;
    case kKeyF12:
      spbCloseClick();
      return;
    default:
      break;
  }
  // Codes without a case above, such as those of F5, F8 and F10, are passed on.
  LinkKeyPressed(code);
}

void TfmPmem::spbCloseClick() {
  memo_.CloseButton();
  close();
}

void TfmPmem::mmNoSaveCloseClick() {
  // The model has to hear of this before close(), because closeEvent goes straight on to
  // FormClose.
  memo_.NoSaveClose();
  close();
}

void TfmPmem::mmDeleteDataClick() {
  // The window stays open when the model answers false.
  if (memo_.DeleteDataAndClose()) close();
}

// F4 comes with 0 for the first box; a double click on a result label brings the number of its own
// box. The memo is refreshed after a cancel too, as the answer of the dialog is not looked at.
void TfmPmem::spbEntResClick(int startBox) {
  if (memo_.Opening) return;
  RunResultEntry(this, memo_.Memo, startBox);
  RefreshAll();
}

void TfmPmem::mmFRepClick() {
  if (memo_.TicketCount() == 0) {
    Vlm().messenger().Show(SJ(u8"買い目データがありません"));
    return;
  }
  // The empty scope selects area mode, so the dialog offers its area list.
  RunTicketReplace(this, memo_, {});
  RefreshAll();
}

void TfmPmem::pmRangeReplaceClick() {
  int top = 0, bottom = 0, left = 0;
  SelectionRows(&top, &bottom, &left);
  // The rows are grid rows, counted with the title row as 0. In a grid of four rows a selection of
  // 1 to 3 is accepted, while 0 to 3 is refused below because it takes in the titles.
  const BetMemo::RepScope scope{true, 0, top, bottom, dgPmem_->rowCount()};
  if (dgPmem_->rowCount() <= 0 || dgPmem_->columnCount() <= 0 || top < 1 ||
      bottom >= dgPmem_->rowCount() || bottom < top)
    return;
  RunTicketReplace(this, memo_, scope);
  RefreshAll();
}

void TfmPmem::OnRefresh(int code, intptr_t) {
  // The settings changed, or the online-voting accounts (the balance line
  // names the account in use).
  if (code == kRefreshLayout) ApplyLayout();
  if (code == kRefreshLayout || code == kRefreshIpatAccount) RefreshAll();
  // The marks changed: this race's (or every race's) race marks again.
  if (code == kRefreshMarks) {
    // Marks affect only the side parts here, so the tickets are not refreshed.
    if (PmemTakesChangedKey(Vlm().ChangedMarkKey, memo_.OpenRaceKey)) ShowSideParts();
  }
  // The stored tickets changed: this race's (the key leaves the race
  // first) or every race's (an empty key).
  if (code == kRefreshBets) {
    if (PmemTakesChangedKey(Vlm().ChangedBetKey, memo_.OpenRaceKey)) RefreshAll();
  }
}

// Offers each event to the handlers in a fixed order: the link parts, the result labels, the input
// line, the grid's mouse and keys, and last the shared shortcuts. True stops the event; whatever
// nobody takes goes to ScreenWindow. A new shortcut placed lower sees only what the ones above let
// pass.
bool TfmPmem::eventFilter(QObject* watched, QEvent* event) {
  if (LinkEvent(watched, event)) return true;
  if (event->type() == QEvent::MouseButtonDblClick) {
    // Labels that open the result dialog carry their start box in this property. For other widgets
    // the variant is invalid and the double click goes on.
    if (const QVariant box = watched->property("resultEntryBox"); box.isValid()) {
      spbEntResClick(box.toInt());
      return true;
    }
  }
  if (watched == edFocusInput_) {
    if (event->type() == QEvent::KeyPress && InputLineKey(static_cast<QKeyEvent*>(event)))
      return true;
    if (event->type() == QEvent::FocusOut) {
      // A menu or a message over the line keeps the input going.
      const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
      if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason &&
          memo_.InputMode != kPmemNoInput && !pmInputMark_->isVisible()) {
        memo_.InputExit();
        plInput_->hide();
        Redraw();
      }
    }
    return ScreenWindow::eventFilter(watched, event);
  }
  if (watched == dgPmem_->viewport()) {
    const QEvent::Type t = event->type();
    if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) &&
        GridMouse(static_cast<QMouseEvent*>(event)))
      return true;
    if (t == QEvent::MouseButtonRelease && HasRange()) dgPmem_->viewport()->update();
    return ScreenWindow::eventFilter(watched, event);
  }
  // The grid's own key handling goes first; the shortcuts below get only the keys it declines.
  if (event->type() == QEvent::KeyPress && watched == dgPmem_ &&
      GridKeyDown(static_cast<QKeyEvent*>(event)))
    return true;
  if (event->type() == QEvent::KeyPress && (watched == dgPmem_ || watched == this)) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Reduced to Shift and Ctrl so that the keypad flag, which the numeric slash carries, does not
    // spoil the comparisons.
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const bool slash = k->key() == Qt::Key_Slash && (k->modifiers() & Qt::KeypadModifier) != 0;
    if ((k->key() == Qt::Key_Escape || slash) && mods == Qt::ShiftModifier) {
      mmNoSaveCloseClick();
      return true;
    }
    // Plain Escape closes only when it arrives at the window itself; seen on the grid, it is let
    // through.
    if (k->key() == Qt::Key_Escape && mods == Qt::NoModifier && watched == this) {
      close();
      return true;
    }
    if (k->key() == Qt::Key_Delete && mods == Qt::ShiftModifier) {
      mmDeleteDataClick();
      return true;
    }
    if (k->key() == Qt::Key_R && mods == Qt::ControlModifier) {
      mmFRepClick();
      return true;
    }
    if (LinkShortcut(k)) return true;
  }
  if (event->type() == QEvent::KeyRelease && watched == dgPmem_) {
    // The release is followed but not consumed, so the table still gets it.
    FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  }
  return ScreenWindow::eventFilter(watched, event);
}

void TfmPmem::closeEvent(QCloseEvent* event) {
  ScreenWindow::closeEvent(event);
  // The base class may refuse the close. Then nothing is written or torn down and the window
  // carries on.
  if (!event->isAccepted()) return;
  // The memo is written as the window closes, not when Qt frees it later:
  // whoever reads the store next must find it there.
  if (!memo_.Opening) memo_.FormClose();
  Finish();
}

// Compares window titles with the caption prefix of the race, and so does not look at the state of
// the window. OpenBetMemoOf is stricter.
TfmPmem* FindBetMemo(std::string_view raceKey) {
  QMdiArea* area = WorkspaceOrMain(nullptr);
  if (area == nullptr) return nullptr;
  const QString prefix = ToQString(BetMemo::CaptionPrefix(raceKey));
  for (QMdiSubWindow* sub : area->subWindowList()) {
    auto* w = qobject_cast<TfmPmem*>(sub);
    if (w != nullptr && w->windowTitle().startsWith(prefix)) return w;
  }
  return nullptr;
}

// Finds a window that is really in use: one that has been closed but not yet freed by Qt counts as
// finished and is passed over, as is one still opening. An empty key finds nothing.
TfmPmem* OpenBetMemoOf(std::string_view raceKey) {
  QMdiArea* area = WorkspaceOrMain(nullptr);
  if (area == nullptr || raceKey.empty()) return nullptr;
  for (QMdiSubWindow* sub : area->subWindowList()) {
    auto* w = qobject_cast<TfmPmem*>(sub);
    if (w != nullptr && !w->Finished() && !w->memo().Opening && w->memo().OpenRaceKey == raceKey)
      return w;
  }
  return nullptr;
}

// Saving and reloading need a window in use and give false without one. Closing goes by the race
// key alone, so it also reaches windows that OpenBetMemoOf leaves out.
bool CloseBetMemoWindowsOf(int kind, std::string_view raceKey) {
  if (kind == kBetMemoSave || kind == kBetMemoReload) {
    TfmPmem* w = OpenBetMemoOf(raceKey);
    if (w == nullptr) return false;
    if (kind == kBetMemoSave) {
      w->memo().SaveMemo();
    } else {
      w->ReloadStored();
    }
    return true;
  }
  if (kind != kBetMemoClose) return false;
  QMdiArea* area = WorkspaceOrMain(nullptr);
  if (area == nullptr) return false;
  // The list is a copy, so closing windows does not disturb the loop over it.
  const QList<QMdiSubWindow*> subs = area->subWindowList();
  bool closed = false;
  for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
    auto* w = qobject_cast<TfmPmem*>(*it);
    if (w != nullptr && w->memo().OpenRaceKey == raceKey) {
      w->close();
      closed = true;
    }
  }
  return closed;
}

void RegisterBetMemoScreens(ScreenRegistry& registry) {
  InstallBetEntryDialog();
  registry.Set<DispBetMemoReq>([](const DispBetMemoReq& r, const OpenContext& ctx) {
    // One window per race, wherever it was opened from: each writes its
    // whole line when it closes, so a second one would drop the tickets
    // of the first.
    if (TfmPmem* open = OpenBetMemoOf(r.raceKey)) {
      open->ShowWindow();
      return true;
    }
    QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
    auto* w = new TfmPmem;
    w->SetOpener(static_cast<RaceCard*>(r.card), static_cast<QWidget*>(ctx.owner));
    // The window joins the workspace before OpenRace, which sizes, places and shows it.
    if (area != nullptr) AddChildSubWindow(area, w, [w] { w->FormActivate(); });
    PmemOpenParams p;
    p.raceKey = r.raceKey;
    p.month = r.month;
    p.day = r.day;
    p.runners = r.runners;
    p.attrs = RaceAttributes{r.ageLimit, r.grade, r.raceCond};
    p.raceDataKind = r.raceDataKind;
    p.openerKind = r.openerKind;
    // On failure the window has closed itself inside OpenRace, so only the result is passed on.
    return w->OpenRace(p, ctx.parent);
  });
  // Lets other code save, reload or close memos through this function without knowing the window
  // class.
  SetBetMemoCloser(CloseBetMemoWindowsOf);
}

}  // namespace zelq
