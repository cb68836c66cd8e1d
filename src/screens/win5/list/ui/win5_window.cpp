// The WIN5 data list's window: the period label, the tabs, the grid with its
// painting of one or two lines per cell, the pop-up and the keys, and the
// command that opens it.
#include "screens/win5/list/ui/win5_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/messages.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/win5/list/win5_settings.h"

namespace zelq {

namespace {

// Shows the rows of a Win5Screen in a table, with a panel and a leg grid for the current day below
// it. The screen object holds the data, tab, sort order and flags; commands change it and then
// call ApplyLayout or Refresh, which bring the widgets back in step, while Win5Delegate asks it
// for each cell during painting. The screen counts rows from 1 and Qt from 0, so many calls add or
// subtract one. shownDay_ remembers which row the day panel shows and must be forgotten whenever
// row numbers come to mean other days. After construction, OpenWin5Data registers, shows and loads
// the window.
constexpr int kWin5Image = 2;  // its picture in the window history
// Roles beyond Qt's that the delegate reads.
constexpr int kWin5CellRole = Qt::UserRole + 1;

}  // namespace

namespace {

// One or two lines of text per cell, the column separators, the stripes,
// the cursor row's underline and the current cell's maroon frame.
class Win5Delegate : public QStyledItemDelegate {
 public:
  // Keeps a reference, so the screen must outlive the delegate. The parent has to be the table
  // view, because paint casts it back to find the selection and the current cell.
  Win5Delegate(Win5Screen& screen, QObject* parent)
      : QStyledItemDelegate(parent), screen_(screen) {}
  // Set by ApplyLayout before each refresh and used for the cells that ask for it; the other cells
  // take the view's font.
  QFont uiGothic;
  // Paints from back to front: row background, separator, text bands, underline, cursor frame.
  // Later steps cover earlier ones, so the order matters.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const auto* view = qobject_cast<const QTableView*>(parent());
    QRect r = option.rect;
    painter->save();
    painter->setClipRect(r);
    const int gridRow = index.row() + 1;
    const bool stripes = screen_.Flag(win5_flag::kStripes);
    // The stripe falls on even grid rows, counted from 1: the view's second row has index 1 and
    // grid row 2.
    const QColor rowBack = ToQColor(GridBgColor(stripes && gridRow % 2 == 0));
    painter->fillRect(r, rowBack);
    if (screen_.ColumnSeparator(index.column())) {
      painter->setPen(Qt::black);
      painter->drawLine(r.topLeft(), r.bottomLeft());
      // Moves the cell's area past the separator, so that the fills below do not paint over the
      // line.
      r.setLeft(r.left() + 1);
    }
    const Win5Cell c = screen_.Cell(index.column(), gridRow);
    // A single selected cell is not drawn as a selection, since the cursor frame already marks it.
    // The dark fill starts with two cells.
    const bool many = view != nullptr && view->selectionModel()->selectedIndexes().size() > 1;
    const bool selected = many && (option.state & QStyle::State_Selected) != 0;
    painter->setFont(c.uiGothic ? uiGothic : option.font);
    const int lineHeight = painter->fontMetrics().height();
    // In a double-height row a cell is split when it has two lines or is to start at the top.
    // Other cells in that row centre their one line over the full height.
    const bool twoBands = screen_.DoubleHeight(gridRow) && (c.fromTop || c.twoLines);
    // Fills and writes one band. The selection colours override the cell's own, and a line with
    // plainBack keeps the row's stripe or background.
    const auto drawLine = [&](const Win5Line& l, QRect band) {
      if (selected) {
        painter->fillRect(band, QColor(0, 0, 0x80));
        painter->setPen(Qt::white);
      } else {
        if (!l.plainBack) painter->fillRect(band, ToQColor(l.back));
        painter->setPen(ToQColor(l.font));
      }
      const Qt::Alignment h = c.centred ? Qt::AlignHCenter : Qt::AlignLeft;
      painter->drawText(band.adjusted(c.centred ? 0 : 2, 2, -1, 0), h | Qt::AlignTop,
                        ToQString(l.text));
    };
    if (twoBands) {
      // The first band takes the text height plus 2 and the second the rest. With a text height of
      // 16 in a row of 72, the bands are 18 and 54 high. min keeps the first band inside a low
      // row.
      const QRect first(r.left(), r.top(), r.width(), std::min(r.height(), lineHeight + 2));
      drawLine(c.line1, first);
      if (c.twoLines)
        drawLine(c.line2,
                 QRect(r.left(), first.bottom() + 1, r.width(), r.bottom() - first.bottom()));
    } else {
      // One line, centred in a row of any height.
      const int top = r.top() + std::max(0, (r.height() - lineHeight - 4) / 2);
      // drawLine fills from the text's top downwards, so the strip above must be coloured here.
      // With a row of 36 and a text height of 16 the top is (36 - 16 - 4) / 2 = 8, which leaves 8
      // pixels to this fill.
      if (!c.line1.plainBack && !selected) painter->fillRect(r, ToQColor(c.line1.back));
      drawLine(c.line1, QRect(r.left(), top, r.width(), r.bottom() - top));
    }
    // Each cell of the current row draws its own piece of the line. It uses option.rect because r
    // may have been narrowed by the separator, which would leave a gap.
    if (view != nullptr && screen_.Flag(win5_flag::kUnderline) &&
        view->currentIndex().row() == index.row()) {
      painter->setPen(Qt::black);
      painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }
    if (view != nullptr && view->currentIndex() == index) DrawCursorFrame(painter, option.rect);
    // Undoes the clip, font and pen, since the view goes on to paint other cells with the same
    // painter.
    painter->restore();
  }

 private:
  Win5Screen& screen_;
};

QAction* AddCheck(QMenu* menu, const char* name, const char8_t* text, bool on) {
  QAction* a = menu->addAction(Q(text));
  a->setObjectName(QString::fromLatin1(name));
  a->setCheckable(true);
  // Callers connect to the action after this returns, so setting the initial state does not run
  // their handlers.
  a->setChecked(on);
  return a;
}

}  // namespace

TfmDLW5::TfmDLW5(QWidget* parent) : ScreenWindow("fmDLW5", parent) {
  setWindowTitle(Q(u8"WIN5データ"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  top_ = new QWidget(body);
  BuildTop(top_);
  layout->addWidget(top_);
  tcDLW5_ = new QTabBar(body);
  tcDLW5_->setObjectName(QStringLiteral("tcDLW5"));
  tcDLW5_->setFocusPolicy(Qt::NoFocus);
  for (int t = 0; t < kWin5TabCount; ++t) tcDLW5_->addTab(ToQString(screen_.TabTitle(t)));
  layout->addWidget(tcDLW5_);
  stack_ = new QStackedWidget(body);
  dgDLW5_ = new QTableView(stack_);
  dgDLW5_->setObjectName(QStringLiteral("dgDLW5"));
  model_ = new GridModel(cells_, this);
  dgDLW5_->setModel(model_);
  dgDLW5_->setItemDelegate(new Win5Delegate(screen_, dgDLW5_));
  dgDLW5_->verticalHeader()->hide();
  dgDLW5_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  dgDLW5_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgDLW5_->setContextMenuPolicy(Qt::CustomContextMenu);
  dgDLW5_->horizontalHeader()->setHighlightSections(false);
  // Sorting starts when a header is pressed, not when the button is let go.
  connect(dgDLW5_->horizontalHeader(), &QHeaderView::sectionPressed, this,
          [this](int column) { SortByColumn(column); });
  dgDLW5_->installEventFilter(this);
  FrameCursorCell(dgDLW5_);
  dgDLW5_->setStyleSheet({});  // the delegate frames the current cell
  // The view gets a new selection model with setModel, so this connection must come after it. The
  // whole viewport is repainted because the underline moves in all columns of the old and the new
  // row, not just in the two cells.
  connect(dgDLW5_->selectionModel(), &QItemSelectionModel::currentChanged, dgDLW5_->viewport(),
          [this](const QModelIndex& at) {
            dgDLW5_->viewport()->update();
            ShowDayDetail(at.row());
          });
  empty_ = NoDataLabel(stack_, Q(u8"WIN5のデータがありません"));
  stack_->addWidget(dgDLW5_);
  stack_->addWidget(empty_);
  layout->addWidget(stack_, 1);
  plRaceTop_ = new QWidget(body);
  plRaceTop_->setObjectName(QStringLiteral("plRaceTop"));
  BuildDayPanel(plRaceTop_);
  layout->addWidget(plRaceTop_);
  auto* legs = new QWidget(body);
  legs->setObjectName(QStringLiteral("plRaceMain"));
  BuildLegGrid(legs);
  layout->addWidget(legs);
  setWidget(body);

  // Connected after the tabs were added: the first addTab makes tab 0 current and signals it,
  // which would run ChangeTab before the grid exists.
  connect(tcDLW5_, &QTabBar::currentChanged, this, [this](int t) { ChangeTab(t); });
  connect(dgDLW5_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { OpenCurrent(); });
  connect(dgDLW5_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = dgDLW5_->indexAt(at);
    // A right click inside the selection keeps it, so that the pop-up can act on the range.
    // Elsewhere the cursor moves to the clicked cell first.
    if (i.isValid() && !dgDLW5_->selectionModel()->isSelected(i)) dgDLW5_->setCurrentIndex(i);
    BuildPopup()->popup(dgDLW5_->viewport()->mapToGlobal(at));
  });
  // Needs the tab bar, the grid, the day panel and the leg grid, so it follows their construction.
  ApplyLayout();
  // Joins the receivers last, when a refresh message can find a complete window; the destructor
  // leaves them first for the same reason.
  Vlm().receivers().Add(this);
}

TfmDLW5::~TfmDLW5() {
  Vlm().receivers().Remove(this);
  screen_.SaveSettings();
}

void TfmDLW5::closeEvent(QCloseEvent* event) {
  // The destructor saves as well, which covers a window that is destroyed without a close event.
  screen_.SaveSettings();
  ScreenWindow::closeEvent(event);
}

void TfmDLW5::BuildTop(QWidget* top) {
  // The period and sort labels on their own row, so a narrow window does
  // not squeeze them behind the buttons.
  auto* outer = new QVBoxLayout(top);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* labels = new QHBoxLayout;
  outer->addLayout(labels);
  auto* row = new QHBoxLayout;
  outer->addLayout(row);
  lbPeriod_ = NamedLabel(top, "lbPeriod");
  lbPeriod_->setText(ToQString(screen_.PeriodText()));
  labels->addWidget(lbPeriod_, 1);
  lbSort_ = NamedLabel(top, "lbSort");
  lbSort_->setText(ToQString(screen_.SortLabel()));
  labels->addWidget(lbSort_);
  row->addStretch(1);
  spbSetDispItem_ = new QPushButton(Q(u8"★項目設定"), top);
  spbSetDispItem_->setObjectName(QStringLiteral("spbSetDispItem"));
  spbSetDispItem_->setFocusPolicy(Qt::NoFocus);
  row->addWidget(spbSetDispItem_);
  const auto button = [&](const char* name, const char8_t* text) {
    auto* b = new QPushButton(Q(text), top);
    b->setObjectName(QString::fromLatin1(name));
    // None of the buttons in this row takes the focus, so a click on one leaves the keys with the
    // grid and its event filter.
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    return b;
  };
  spbDlogSum_ = button("spbDlogSum", u8"対象レース集計▼");
  connect(spbDlogSum_, &QPushButton::clicked, this, [this] { spbDlogSumClick(); });
  connect(button("spbSetRange", u8"期間指定"), &QPushButton::clicked, this,
          [this] { spbSetRangeClick(); });
  connect(button("spbDispSum", u8"集計"), &QPushButton::clicked, this,
          [this] { spbDispSumClick(); });
  spbTextOut_ = button("spbTextOut", u8"出力");
  connect(spbTextOut_, &QPushButton::clicked, this, [this] { spbTextOutClick(); });
  auto* close = new QPushButton(Q(u8"閉じる"), top);
  close->setObjectName(QStringLiteral("spbClose"));
  close->setToolTip(Q(u8"この画面を閉じる"));
  close->setFocusPolicy(Qt::NoFocus);
  row->addWidget(close);
  // SelectLayout answers whether there is something to apply; on false the display is left alone.
  connect(spbSetDispItem_, &QPushButton::clicked, this, [this] {
    if (screen_.SelectLayout()) LayoutChanged();
  });
  // The local button named close hides the method of that name, hence the explicit this.
  connect(close, &QPushButton::clicked, this, [this] { this->close(); });
}

void TfmDLW5::OpenWin5Data(WindowHistory::NodeId parent) {
  TVLM& v = Vlm();
  // Takes the shell's client size but never goes below 400 by 300.
  resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  Register(parent, kWin5Image, SJ(u8"WIN5データ"));
  SetKeys();
  ShowWindow();
  Reload();
  // Asked after the first load. An empty question skips the dialog, the rebuild starts only on a
  // yes, and the data is read again only if the rebuild reports success.
  const std::string question = screen_.MissingDataQuestion();
  if (!question.empty() && v.messenger().Ask(question) == Answer::kYes && RebuildWin5Data()) {
    Reload();
  }
}

void TfmDLW5::Reload() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  screen_.LoadRange();
  QApplication::restoreOverrideCursor();
  // The same row number may stand for another day after loading, so the panel must not take it as
  // already shown.
  shownDay_.Forget();
  Refresh();
  // With rows present, Refresh has already led here through the cursor's change signal. Without
  // rows no such signal comes, and this call is what hides the panel.
  ShowDayDetail(CurrentRow() - 1);
}

void TfmDLW5::BuildDayPanel(QWidget* panel) {
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 2, 0, 0);
  const auto label = [&](const char* name) {
    QLabel* l = NamedLabel(panel, name);
    // Keeps Qt from interpreting a text that happens to look like markup.
    l->setTextFormat(Qt::PlainText);
    return l;
  };
  lbDate_ = label("lbDate");
  row->addWidget(lbDate_);
  auto* notices = new QVBoxLayout;
  plDouchaku_ = label("plDouchaku");
  plDouchaku_->setStyleSheet(QStringLiteral("color: red;"));
  plHenkan_ = label("plHenkan");
  plHenkan_->setText(Q(u8"返還/取消あり"));
  notices->addWidget(plDouchaku_);
  notices->addWidget(plHenkan_);
  row->addLayout(notices);
  lbAllCount_ = label("lbAllCount");
  row->addWidget(lbAllCount_);
  lbHitNo_ = label("lbHitNo");
  row->addWidget(lbHitNo_, 1);
  auto* carry = new QVBoxLayout;
  plCarryOver1_ = label("plCarryOver1");
  plCarryOver2_ = label("plCarryOver2");
  carry->addWidget(plCarryOver1_);
  carry->addWidget(plCarryOver2_);
  row->addLayout(carry);
  // Stays hidden until ShowDayDetail finds at least one row.
  panel->setVisible(false);
}

void TfmDLW5::ShowDayDetail(int index) {
  plRaceTop_->setVisible(screen_.RowCount() > 0);
  // Choose decides whether the panel needs filling. The index is -1 when no cell is current, and
  // the subscript below has no check of its own, so a true answer has to mean an index within the
  // rows.
  if (!shownDay_.Choose(index, screen_.RowCount())) return;
  const Win5DayDetail d = BuildWin5DayDetail(screen_.rows()[index]);
  lbDate_->setText(ToQString(d.date));
  plDouchaku_->setText(ToQString(d.deadHeat));
  plDouchaku_->setVisible(!d.deadHeat.empty());
  plHenkan_->setVisible(d.refund);
  // Turns the line ends into the form a label breaks at, repeats the text as a hint and hides the
  // label when there is nothing to show, so that it takes no room.
  const auto show = [](QLabel* l, const std::string& text) {
    l->setText(ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    l->setToolTip(l->text());
    l->setVisible(!text.empty());
  };
  show(lbAllCount_, d.totals);
  show(lbHitNo_, d.hits);
  int percent = scale_;
  QFont f = lbHitNo_->font();
  // The hit text has its own size for each day, scaled by the current enlargement. This is why
  // ApplyLayout forgets the shown day when the scale changes.
  f.setPointSize(ScaleByPercent(d.hitFontSize, percent));
  lbHitNo_->setFont(f);
  show(plCarryOver1_, d.carryIn);
  show(plCarryOver2_, d.carryOut);
  RefreshLegGrid();
}

void TfmDLW5::Refresh() {
  // Read before the reset, which clears the view's current cell.
  const QModelIndex at = dgDLW5_->currentIndex();
  model_->Reset();
  lbPeriod_->setText(ToQString(screen_.PeriodText()));
  lbSort_->setText(ToQString(screen_.SortLabel()));
  const bool rows = screen_.RowCount() > 0;
  stack_->setCurrentWidget(rows ? static_cast<QWidget*>(dgDLW5_) : empty_);
  tcDLW5_->setVisible(rows);
  spbSetDispItem_->setVisible(Win5Screen::IsUserTab(screen_.tab()));
  // Done before the early return, so the leg grid is brought up to date for an empty list as well.
  RefreshLegGrid();
  // The clamps below need at least one row: with none the upper bound would be -1, under the lower
  // bound 0, which std::clamp does not allow.
  if (!rows) return;
  const int unit = std::max(4, Vlm().GridFontSize(0));
  for (int c = 0; c < screen_.ColumnCount(); ++c) {
    // With a font size of 10, a column of 8 units and a CellSize of 2, the width is 10 * 8 + 2 + 4
    // = 86.
    dgDLW5_->setColumnWidth(c, unit * screen_.ColumnUnits(c) + Vlm().MainWindow.CellSize + 4);
  }
  SetRowHeights();
  // Returns to the former cell, or the nearest one if the list or the tab has become smaller. An
  // invalid earlier index gives -1 and so ends at 0.
  dgDLW5_->setCurrentIndex(model_->index(std::clamp(at.row(), 0, screen_.RowCount() - 1),
                                         std::clamp(at.column(), 0, screen_.ColumnCount() - 1)));
  // The constructor comes through here before the window is shown, when the grid should not ask
  // for the focus.
  if (isVisible()) dgDLW5_->setFocus();
}

void TfmDLW5::SortByColumn(int column) {
  // Tabs can place items differently, so the pressed column is translated to its item before
  // sorting. If SortRows refuses, nothing on screen changes.
  if (!screen_.SortRows(screen_.ColumnItem(column))) return;
  // The panel shows a row by its number, which now holds another day.
  shownDay_.Forget();
  Refresh();
  ShowDayDetail(CurrentRow() - 1);
}

void TfmDLW5::SetRowHeights() {
  // A font size of 10 gives 22 for a normal row and 44 for a double one. ApplyLayout sets the
  // default row height with the same formula, so the two should be changed together.
  const int height = std::max(4, Vlm().GridFontSize(0)) * 2 + 2;
  for (int r = 0; r < screen_.RowCount(); ++r) {
    dgDLW5_->setRowHeight(r, screen_.DoubleHeight(r + 1) ? 2 * height : height);
  }
}

void TfmDLW5::SetTabTitles() {
  for (int t = 0; t < kWin5TabCount; ++t) tcDLW5_->setTabText(t, ToQString(screen_.TabTitle(t)));
}

void TfmDLW5::ChangeTab(int tab) {
  screen_.SetTab(tab);
  // On a click the tab bar has already moved and this is skipped. When the space key calls, the
  // bar must follow, and the blocker keeps its signal from calling this method a second time.
  if (tcDLW5_->currentIndex() != tab) {
    const QSignalBlocker block(tcDLW5_);
    tcDLW5_->setCurrentIndex(tab);
  }
  ApplyLayout();
}

void TfmDLW5::LayoutChanged() {
  // Renaming a tab ends here too, so the titles are read again along with the layout.
  SetTabTitles();
  ApplyLayout();
}

void TfmDLW5::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = screen_.Flag(win5_flag::kLarge) ? GetLargeScalePercent() : 100;
  // The enlarged fonts are made anew only when the percentage differs from the one last applied;
  // the grid fonts below follow the settings on every call.
  if (percent != scale_) {
    const QFont f = ScaledApplicationFont(percent);
    top_->setFont(f);
    tcDLW5_->setFont(f);
    empty_->setFont(f);
    plRaceTop_->setFont(f);
    scale_ = percent;
    // The hit label's own size follows the enlargement.
    shownDay_.Forget();
  }
  const int size = std::max(6, v.GridFontSize(1));
  dgDLW5_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  dgDLW5_->horizontalHeader()->setFont(MapFont(SJ(u8"MS UI Gothic"), size));
  // The cast holds because the constructor gives the grid a Win5Delegate; another delegate type
  // would have to be handled here.
  static_cast<Win5Delegate*>(dgDLW5_->itemDelegate())->uiGothic =
      MapFont(SJ(u8"MS UI Gothic"), size);
  dgDLW5_->verticalHeader()->setDefaultSectionSize(std::max(4, v.GridFontSize(0)) * 2 + 2);
  ApplyLegLayout();
  Refresh();
  ShowDayDetail(CurrentRow() - 1);
}

// Counts from 1 as the screen object does; 0 means that no cell is current. Callers that need an
// index subtract one.
int TfmDLW5::CurrentRow() const {
  const QModelIndex i = dgDLW5_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// Unlike CurrentRow this counts from 0, and -1 means that no cell is current.
int TfmDLW5::CurrentColumn() const {
  const QModelIndex i = dgDLW5_->currentIndex();
  return i.isValid() ? i.column() : -1;
}

void TfmDLW5::OpenCurrent() {
  if (CurrentRow() == 0) return;
  screen_.OpenCell(CurrentColumn(), CurrentRow(), OpenContext{node(), this});
}

void TfmDLW5::SetKeys() {
  // The class name is needed, as this class's own SetKeys hides the base version. The labels are
  // display texts; what a key does is decided in DoFunctionKey, which also handles F7, a key given
  // no label here.
  ScreenWindow::SetKeys(24,
                        KeyLabels({{3, u8"ﾚｰｽ検索"},
                                   {6, u8"１着一覧"},
                                   {8, u8"出力"},
                                   {12, u8"閉じる"},
                                   {26, u8"全着順馬"}}),
                        [this](int code) { DoFunctionKey(code); });
}

void TfmDLW5::DoFunctionKey(int code) {
  switch (code) {
    case kKeyF3:
      mmW5DlogClick(1000);
      break;
    case kKeyF6:
      mmW5DlogClick(1);
      break;
    case kKeyF7:
      spbDlogSumClick();
      break;
    case kKeyF8:
      spbTextOutClick();
      break;
    case kKeyF12:
      setFocus();
      close();
      break;
    case kKeyShiftF6:
      mmW5DlogClick(28);
      break;
    default:
      break;
  }
}

QMenu* TfmDLW5::BuildPopup() {
  auto* menu = new QMenu(this);
  // Each request builds a new menu, which deletes itself on closing. Check marks and captured rows
  // thus describe the moment of opening, and no pointer to the menu should be kept.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool range = dgDLW5_->selectionModel()->selectedIndexes().size() > 1;
  const int row = CurrentRow();
  // More than one selected cell gives a short menu for the range; the entries for a single day and
  // for the layout are left out.
  if (range) {
    // A selection of several cells: the searches and outputs of its days.
    AddRangeSearchItems(menu);
    QMenu* out = menu->addMenu(Q(u8"選択範囲の行をテキスト出力する"));
    out->setObjectName(QStringLiteral("pmRangeTextOut"));
    AddTextOutEntries(out, true);
    QAction* sum = menu->addAction(Q(u8"集計"));
    sum->setObjectName(QStringLiteral("pmRangeDispSum"));
    connect(sum, &QAction::triggered, this, [this] { spbDispSumClick(); });
    return menu;
  }
  QMenu* results = menu->addMenu(Q(u8"成績データ表示"));
  results->setObjectName(QStringLiteral("pmDispSeiseki"));
  static const char8_t* const kLegs[] = {u8"第１レース", u8"第２レース", u8"第３レース",
                                         u8"第４レース", u8"第５レース"};
  for (int leg = 0; leg < 5; ++leg) {
    QAction* a = results->addAction(Q(kLegs[leg]));
    a->setObjectName(QStringLiteral("pmDispSeiseki%1").arg(leg));
    a->setEnabled(row > 0);
    // The row is captured when the menu is built and counts from 1, while the leg counts from 0:
    // "第１レース" passes leg 0.
    connect(a, &QAction::triggered, this, [this, row, leg] {
      screen_.OpenLegResult(row, leg, OpenContext{node(), this});
    });
  }
  menu->addSeparator();
  AddSearchItems(menu);
  QAction* tally = menu->addAction(Q(u8"対象レースの全馬のデータを集計する"));
  tally->setObjectName(QStringLiteral("pmDlogSumMenu"));
  connect(tally, &QAction::triggered, this, [this] { spbDlogSumClick(); });
  QAction* out = menu->addAction(Q(u8"出力"));
  out->setObjectName(QStringLiteral("pmTextOutMenu"));
  connect(out, &QAction::triggered, this, [this] { spbTextOutClick(); });
  QAction* sum = menu->addAction(Q(u8"集計"));
  sum->setObjectName(QStringLiteral("pmDispSum"));
  connect(sum, &QAction::triggered, this, [this] { spbDispSumClick(); });
  QAction* period = menu->addAction(Q(u8"期間指定"));
  period->setObjectName(QStringLiteral("pmSetRange"));
  connect(period, &QAction::triggered, this, [this] { spbSetRangeClick(); });
  QAction* rebuild = menu->addAction(Q(u8"過去のWIN5データを再構築する"));
  rebuild->setObjectName(QStringLiteral("mmRestruct"));
  connect(rebuild, &QAction::triggered, this, [this] { mmRestructClick(); });
  QAction* jikei =
      menu->addAction(Q(u8"全対象レースの単複時系列オッズデータを一括ダウンロードする"));
  jikei->setObjectName(QStringLiteral("mmDownloadJikei"));
  connect(jikei, &QAction::triggered, this, [this] { mmDownloadJikeiClick(); });
  menu->addSeparator();
  const bool user = Win5Screen::IsUserTab(screen_.tab());
  QAction* set = menu->addAction(Q(u8"この画面の項目レイアウトを設定する"));
  set->setObjectName(QStringLiteral("pmSetThisDispItem"));
  // The layout of a built-in tab cannot be edited, so this entry and the next three are visible on
  // user tabs only. Copying a layout to a user tab stays available everywhere.
  set->setVisible(user);
  connect(set, &QAction::triggered, this, [this] {
    if (screen_.SelectLayout()) LayoutChanged();
  });
  QAction* hide = menu->addAction(Q(u8"この項目を非表示にする"));
  hide->setObjectName(QStringLiteral("pmUnvisibleThis"));
  hide->setVisible(user);
  // The column is fixed at the time the menu opens, so the entry hides the one it was opened on.
  connect(hide, &QAction::triggered, this, [this, column = CurrentColumn()] {
    if (screen_.HideColumn(column)) LayoutChanged();
  });
  QAction* reset = menu->addAction(Q(u8"この画面の項目表示順を初期値に戻す"));
  reset->setObjectName(QStringLiteral("pmResetDispItemOrder"));
  reset->setVisible(user);
  connect(reset, &QAction::triggered, this, [this] {
    if (screen_.ResetLayout()) LayoutChanged();
  });
  QAction* rename = menu->addAction(Q(u8"この★タブの名前を変更する"));
  rename->setObjectName(QStringLiteral("pmChangeTabTitle"));
  rename->setVisible(user);
  connect(rename, &QAction::triggered, this, [this] {
    if (screen_.RenameTab()) LayoutChanged();
  });
  QMenu* copy = menu->addMenu(Q(u8"この画面の項目レイアウトをユーザー設定にコピーする"));
  copy->setObjectName(QStringLiteral("pmCopyItemOrder"));
  for (int n = 0; n < kWin5UserTabs; ++n) {
    QAction* a = copy->addAction(ToQString(screen_.UserTabTitle(n)));
    // The object names count from 1 while the copy target counts from 0: "pmCopyItemOrder1" copies
    // to user tab 0.
    a->setObjectName(QStringLiteral("pmCopyItemOrder%1").arg(n + 1));
    connect(a, &QAction::triggered, this, [this, n] {
      if (screen_.CopyLayoutTo(n)) LayoutChanged();
    });
  }
  menu->addSeparator();
  QMenu* view = menu->addMenu(Q(u8"表示"));
  view->setObjectName(QStringLiteral("pmView"));
  // Makes a menu entry that switches one flag of the screen. With reload set the flag is just
  // stored, because it matters at the next load; otherwise the layout is applied at once.
  const auto flag = [&](const char* name, const char8_t* text, int n, bool reload) {
    QAction* a = AddCheck(view, name, text, screen_.Flag(n));
    connect(a, &QAction::toggled, this, [this, n, reload](bool on) {
      screen_.SetFlag(n, on);
      if (reload) return;
      ApplyLayout();
    });
  };
  flag("mmUseStripe", u8"背景をストライプ表示にする", win5_flag::kStripes, false);
  flag("mmUnderline", u8"カーソル行にアンダーラインを表示する", win5_flag::kUnderline, false);
  flag("ckbNoCarryOver", u8"キャリーオーバー分を計算に含めない", win5_flag::kNoCarryOver, false);
  flag("mmSkipUnconfirmed", u8"未確定の成績は読み込まない (次回検索時から有効)",
       win5_flag::kSkipUnconfirmed, true);
  flag("mmLarge", u8"この画面の表以外の文字等をを拡大する", win5_flag::kLarge, false);
  AddSettingMenus(view);
  menu->addSeparator();
  QAction* all = menu->addAction(Q(u8"全て選択"));
  all->setObjectName(QStringLiteral("pmSelAll"));
  // The action lives no longer than its menu, so with the menu closed Ctrl+A is handled by
  // eventFilter.
  all->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(all, &QAction::triggered, this, [this] { pmSelAllClick(); });
  QAction* column = menu->addAction(Q(u8"この列を全て選択"));
  column->setObjectName(QStringLiteral("pmSelThisCol"));
  connect(column, &QAction::triggered, this, [this] { pmSelThisColClick(); });
  menu->addSeparator();
  QAction* close = menu->addAction(Q(u8"この画面を閉じる(&X)"));
  close->setObjectName(QStringLiteral("pmClose"));
  connect(close, &QAction::triggered, this, [this] { this->close(); });
  return menu;
}

void TfmDLW5::pmSelAllClick() {
  if (screen_.RowCount() == 0) return;
  dgDLW5_->selectAll();
  // paint asks how many cells are selected in all, so a cell can look different although its own
  // state did not change. The whole area is therefore repainted.
  dgDLW5_->viewport()->update();
}

void TfmDLW5::pmSelThisColClick() {
  const int column = CurrentColumn();
  if (screen_.RowCount() == 0 || column < 0) return;
  // Replaces the selection with all rows of the column but leaves the current cell where it is, so
  // the day panel does not change.
  dgDLW5_->selectionModel()->select(
      QItemSelection(model_->index(0, column), model_->index(screen_.RowCount() - 1, column)),
      QItemSelectionModel::ClearAndSelect);
  dgDLW5_->viewport()->update();
}

void TfmDLW5::AddSettingMenus(QMenu* menu) {
  // Builds a submenu of exclusive choices. The entry whose tag equals now is ticked, and apply
  // receives the tag of the one picked.
  const auto choice = [&](const char* name, const char8_t* title,
                          std::initializer_list<std::pair<int, const char8_t*>> entries, int now,
                          auto apply) {
    QMenu* sub = menu->addMenu(Q(title));
    sub->setObjectName(QString::fromLatin1(name));
    auto* group = new QActionGroup(sub);
    // Each entry carries its own tag because the shown order need not follow the numbers: the
    // first period in the menu, "過去２年間", has tag 3 and the object name "mmInitLoadRangeS3".
    for (const auto& [tag, text] : entries) {
      QAction* a = sub->addAction(Q(text));
      a->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(tag));
      a->setCheckable(true);
      a->setChecked(tag == now);
      group->addAction(a);
      // triggered answers to a user's choice and not to setChecked, so building the menu applies
      // nothing. The tag is copied, as the loop variable is gone by the time an entry is picked.
      connect(a, &QAction::triggered, this, [apply, tag = tag] { apply(tag); });
    }
  };
  choice(
      "mmDouchakuMode", u8"同着時の表示方法(上部表)",
      {{0, u8"複数の配当等を同時に表示する"}, {1, u8"同着時は、若い馬番の組み合せのみを表示する"}},
      screen_.deadHeatMode, [this](int tag) {
        screen_.deadHeatMode = tag;
        // The heights are worked out again before the repaint, since the number of lines shown for
        // a dead heat can alter which rows are double.
        SetRowHeights();
        dgDLW5_->viewport()->update();
      });
  // Takes effect when the screen opens next.
  choice("mmInitLoadRangeS", u8"最初にデータを読み込む期間の指定",
         {{3, u8"過去２年間"}, {0, u8"過去１年間"}, {1, u8"過去半年"}, {2, u8"全期間"}},
         screen_.InitialPeriodSetting(), [this](int tag) { screen_.SetInitialPeriodSetting(tag); });
  // A repaint is enough here: the delegate asks the screen for the colours of each cell as it
  // paints.
  choice("mmJikeiColorS", u8"指定時系列オッズ項目の色分け方法",
         {{0, u8"人気で色分け"}, {1, u8"オッズで色分け"}}, screen_.oddsColourMode, [this](int tag) {
           screen_.oddsColourMode = tag;
           dgDLW5_->viewport()->update();
         });
}

void TfmDLW5::OnRefresh(int code, intptr_t) {
  if (code != kRefreshLayout) return;
  // The settings may name other index files: their ranks are read again.
  screen_.ForgetExtRanks();
  ApplyLayout();
}

bool TfmDLW5::eventFilter(QObject* watched, QEvent* event) {
  // The leg grid shares this filter and gets first say; what it does not consume goes on to the
  // common keys below.
  if (watched == dgRace_ && LegGridEvent(event)) return true;
  // A release is noted but not consumed: the next line still passes it to the base class.
  if (event->type() == QEvent::KeyRelease) FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  if (event->type() != QEvent::KeyPress) return ScreenWindow::eventFilter(watched, event);
  const auto* k = static_cast<QKeyEvent*>(event);
  const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      OpenCurrent();
      return true;
    case Qt::Key_A:
      // A plain A is left to the base class; only Ctrl+A selects everything.
      if ((k->modifiers() & Qt::ControlModifier) == 0) break;
      pmSelAllClick();
      return true;
    case Qt::Key_Space:
      // Adding the tab count keeps the left side from going negative: Shift+Space on tab 0 gives
      // kWin5TabCount - 1, the last tab, and Space on the last tab returns to 0.
      ChangeTab((screen_.tab() + (shift ? -1 : 1) + kWin5TabCount) % kWin5TabCount);
      return true;
    case Qt::Key_Escape:
    case Qt::Key_Slash:
      // The first press reduces a range to the current cell, and the window closes only when no
      // range is left. This keeps a press meant to drop the selection from closing the screen.
      if (dgDLW5_->selectionModel()->selectedIndexes().size() > 1) {
        dgDLW5_->setCurrentIndex(dgDLW5_->currentIndex());
        dgDLW5_->selectionModel()->select(dgDLW5_->currentIndex(),
                                          QItemSelectionModel::ClearAndSelect);
      } else {
        close();
      }
      return true;
    default:
      break;
  }
  return ScreenWindow::eventFilter(watched, event);
}

void RegisterWin5Screens(ScreenRegistry& registry) {
  // Opens a new window for each request. The menu command below sends the same request, so both
  // ways of opening run through this handler.
  registry.Set<DispWin5DataReq>([](const DispWin5DataReq&, const OpenContext& ctx) {
    Vlm().ShowMenuPanel(false);
    auto* w = NewChildScreen<TfmDLW5>(ctx);
    w->OpenWin5Data(ctx.parent);
    return true;
  });
  MenuCommand command{"spbDispWin5Data",
                      0,
                      SJ(u8"ファイル(&F)"),
                      SJ(u8"WIN5データ一覧"),
                      false,
                      false,
                      [](const OpenContext& ctx) { Vlm().Screens().Call(DispWin5DataReq{}, ctx); }};
  // Must be set before the next line, which moves the command into the registry.
  command.toolButton = SJ(u8"WIN5データ");
  Commands().Add(std::move(command));
}

}  // namespace zelq
