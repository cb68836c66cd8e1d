/*
 * Builds and runs the box part of the odds window: the horse grid with its A, B and C marks, the
 * builder's buttons and filters, and the payout memo of the virtual order. Marks, sort order and
 * filter range live in the OddsScreen, while the filter switches are read from their check boxes.
 * A change in a builder view (24 to 26) ends in Remake, which makes the combinations and calls the
 * relayout callback; that leads back to Refresh, which fills the widgets from the screen. The
 * flags filling_ and remaking_ keep this circle from feeding itself.
 */
#include "screens/odds/ui/odds_box_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/code_colors.h"
#include "foundation/input_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/odds/ui/odds_bet_memo.h"
#include "foundation/year_window.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/odds/odds_box_builder.h"
#include "screens/odds/odds_box_cells.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/odds_virtual_result.h"
#include "screens/odds/ui/odds_buttons.h"
#include "screens/odds/ui/odds_grid_delegate.h"

namespace zelq {

// The widgets and menus hang below the window in Qt's parent tree and are freed with it, so the
// panel deletes none of them at its end. The box, the memo and the builder start hidden; Refresh
// shows what the current view asks for.
OddsBoxPanel::OddsBoxPanel(OddsScreen& screen, std::function<void()> relayout, QWidget* window)
    : QObject(window), screen_(screen), relayout_(std::move(relayout)), window_(window) {
  plBox_ = new QWidget(window);
  plBox_->setObjectName("plBox");
  auto* box = new QVBoxLayout(plBox_);
  box->setContentsMargins(0, 0, 0, 0);
  lbBoxCount_ = NamedLabel(plBox_, "lbBoxCount");
  box->addWidget(lbBoxCount_);
  auto* head = new QHBoxLayout;
  lbBoxSortUmaTitle_ = NamedLabel(plBox_, "lbBoxSortUmaTitle");
  // A label has no click signal, so eventFilter picks up its mouse presses.
  lbBoxSortUmaTitle_->installEventFilter(this);
  head->addWidget(lbBoxSortUmaTitle_, 1);
  spbSelItems_ = OddsButton(plBox_, u8"表示項目", "spbSelItems");
  head->addWidget(spbSelItems_);
  box->addLayout(head);
  pmSelItems_ = new QMenu(plBox_);
  pmSelItems_->setObjectName("pmSelItems");
  pmMarkCopy_ = new QMenu(plBox_);
  pmMarkCopy_->setObjectName("pmMarkCopy");
  connect(pmSelItems_, &QMenu::aboutToShow, this, [this] { FillSelItems(); });
  // Runs before dgBOX_ exists, which works because the menu's actions read the grid only when they
  // are triggered.
  BuildMarkCopy();
  connect(spbSelItems_, &QPushButton::clicked, this, [this] { PopupSelItems(); });
  dgBOX_ = new QTableWidget(plBox_);
  dgBOX_->setObjectName("dgBOX");
  dgBOX_->horizontalHeader()->hide();
  dgBOX_->verticalHeader()->hide();
  // The items' widths hold, however narrow.
  dgBOX_->horizontalHeader()->setMinimumSectionSize(1);
  dgBOX_->verticalHeader()->setMinimumSectionSize(1);
  // Double clicks and keys are commands in this grid and must not open a cell editor.
  dgBOX_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgBOX_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgBOX_->setStyleSheet(QStringLiteral("QTableWidget { background: #D0FFFF; }"));
  // Lets eventFilter take M and Return before the table handles them.
  dgBOX_->installEventFilter(this);
  dgBOX_->setItemDelegate(new OddsGridDelegate(dgBOX_));
  box->addWidget(dgBOX_, 1);
  connect(dgBOX_, &QTableWidget::cellClicked, this, [this](int row, int col) { BoxClicked(row, col); });
  connect(dgBOX_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) { BoxDoubleClicked(row, col); });
  dgBOX_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(dgBOX_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMarkCopy(dgBOX_->viewport()->mapToGlobal(at)); });
  plBox_->hide();

  memDods_ = new QPlainTextEdit(window);
  memDods_->setObjectName("memDods");
  memDods_->setReadOnly(true);
  // The payout lines are aligned in columns of characters.
  memDods_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), memDods_->font().pointSize()));
  memDods_->hide();
  BuildBuilder();
}

// Lays out the builder's controls in a row: make types, mark buttons, odds filter and order. The
// make type box stays empty here, as its buttons depend on the view and come from FillMakeTypes.
void OddsBoxPanel::BuildBuilder() {
  plBuilder_ = new QWidget(window_);
  plBuilder_->setObjectName("plBuilder");
  auto* row = new QHBoxLayout(plBuilder_);
  row->setContentsMargins(0, 0, 0, 0);
  rgMakeType_ = new QGroupBox(Q(u8"目作成タイプ (軸はA)"), plBuilder_);
  rgMakeType_->setObjectName("rgMakeType");
  new QGridLayout(rgMakeType_);
  makeTypes_ = new QButtonGroup(this);
  connect(makeTypes_, &QButtonGroup::idClicked, this, [this](int id) {
    // Ignored while Refresh sets up the buttons itself and while the box is hidden.
    if (filling_ || !plBox_->isVisible()) return;
    SetCurrentMakeType(screen_, id);
    Remake();
  });
  row->addWidget(rgMakeType_);

  auto* marks = new QGridLayout;
  // Adds one mark button to the grid. The function is copied into the click handler, since the
  // parameter is gone by the time of a click, and runs through MarkCommand so that the grid and
  // the combinations follow.
  const auto command = [&](const char8_t* caption, const char* name, int r, int c, std::function<void()> f,
                           const char8_t* hint = nullptr) {
    QPushButton* b = OddsButton(plBuilder_, caption, name, hint);
    connect(b, &QPushButton::clicked, this, [this, f] { MarkCommand(f); });
    marks->addWidget(b, r, c);
  };
  marks->addWidget(new QLabel(Q(u8"クリア"), plBuilder_), 0, 0);
  // ClearBoxMarks takes a bit mask, 1 for A, 2 for B, 4 for C and so 7 for all three, whereas the
  // marking functions below take an index from 0 to 2.
  command(u8"全", "spbClearAllMark", 0, 1, [this] { ClearBoxMarks(screen_, 7); });
  command(u8"A", "spbClearMarkA", 0, 2, [this] { ClearBoxMarks(screen_, 1); });
  command(u8"B", "spbClearMarkB", 0, 3, [this] { ClearBoxMarks(screen_, 2); });
  command(u8"C", "spbClearMarkC", 0, 4, [this] { ClearBoxMarks(screen_, 4); });
  marks->addWidget(new QLabel(Q(u8"馬印"), plBuilder_), 1, 0);
  command(u8"AB", "spbMarkUMarkAB", 1, 1, [this] { MarkBoxAB(screen_); });
  command(u8"A", "spbMarkUMarkA", 1, 2, [this] { MarkBoxFromHorseMarks(screen_, 0); });
  command(u8"B", "spbMarkUMarkB", 1, 3, [this] { MarkBoxFromHorseMarks(screen_, 1); });
  command(u8"C", "spbMarkUMarkC", 1, 4, [this] { MarkBoxFromHorseMarks(screen_, 2); });
  command(u8"全A", "spbAllMarkA", 2, 2, [this] { MarkBoxAll(screen_, 0); }, u8"消印以外の全馬をAにマークします");
  command(u8"全B", "spbAllMarkB", 2, 3, [this] { MarkBoxAll(screen_, 1); }, u8"消印以外の全馬をBにマークします");
  command(u8"全C", "spbAllMarkC", 2, 4, [this] { MarkBoxAll(screen_, 2); }, u8"消印以外の全馬をCにマークします");
  spbMarkCopyMenu_ = OddsButton(plBuilder_, u8"入替・コピー", "spbMarkCopyMenu");
  connect(spbMarkCopyMenu_, &QPushButton::clicked, this,
          [this] { PopupMarkCopy(spbMarkCopyMenu_->mapToGlobal(QPoint(0, spbMarkCopyMenu_->height()))); });
  // Spans columns 0 and 1, as the "全A" button of this row begins at column 2.
  marks->addWidget(spbMarkCopyMenu_, 2, 0, 1, 2);
  row->addLayout(marks);

  auto* filter = new QVBoxLayout;
  ckbOddsFilter_ = new QCheckBox(Q(u8"オッズフィルタ有効"), plBuilder_);
  ckbOddsFilter_->setObjectName("ckbOddsFilter");
  ckbNoSale_ = new QCheckBox(Q(u8"無投票を含める"), plBuilder_);
  ckbNoSale_->setObjectName("ckbNoSale");
  // "★" leaves out the trifectas priced low against their trio (a
  // developer's tool, shown in the developer mode only).
  cbxVRate_ = new QCheckBox(Q(u8"★"), plBuilder_);
  cbxVRate_->setObjectName("cbxVRate");
  sttOddsFilter_ = NamedLabel(plBuilder_, "sttOddsFilter");
  sttOddsFilter_->installEventFilter(this);
  QPushButton* range = OddsButton(plBuilder_, u8"範囲指定", "spbOddsFilter");
  for (QCheckBox* c : {ckbOddsFilter_, ckbNoSale_, cbxVRate_}) {
    // Without a filled background the colour that ShowOddsFilter puts in the palette might not be
    // seen.
    c->setAutoFillBackground(true);
    connect(c, &QCheckBox::toggled, this, [this] {
      ShowOddsFilter();
      Remake();
    });
    filter->addWidget(c);
  }
  sttOddsFilter_->setAutoFillBackground(true);
  filter->addWidget(sttOddsFilter_);
  filter->addWidget(range);
  connect(range, &QPushButton::clicked, this, [this] { EditOddsFilter(); });
  row->addLayout(filter);

  auto* order = new QVBoxLayout;
  orders_ = new QButtonGroup(this);
  const std::array<std::pair<const char8_t*, const char*>, 3> orderButtons = {
      std::pair{u8"目順", "spbBoxSortFocus"}, std::pair{u8"オッズ", "spbBoxSortOdds"},
      std::pair{u8"指数和", "spbBoxSortIndexSum"}};
  for (int i = 0; i < 3; ++i) {
    QPushButton* b = OddsButton(plBuilder_, orderButtons[static_cast<size_t>(i)].first,
                                orderButtons[static_cast<size_t>(i)].second);
    b->setCheckable(true);
    // The button ids are the values of BoxSortMode, so the order kept in the screen can be checked
    // directly.
    b->setChecked(i == screen_.BoxSortMode);
    orders_->addButton(b, i);
    order->addWidget(b);
  }
  orders_->button(2)->setToolTip(Q(u8"各目の外部指数(出馬表用[1])の総和順"));
  // idClicked comes from clicks only, so Refresh can check a button with setChecked without
  // starting another Remake.
  connect(orders_, &QButtonGroup::idClicked, this, [this](int id) {
    screen_.BoxSortMode = id;
    Remake();
  });
  QPushButton* plate = OddsButton(plBuilder_, u8"買い目テンプレートへ", "spbOpenPmemPlate");
  connect(plate, &QPushButton::clicked, this, [this] { SendBoxTemplate(screen_); });
  order->addWidget(plate);
  row->addLayout(order);
  lbBoxKitai_ = NamedLabel(plBuilder_, "lbBoxKitai");
  row->addWidget(lbBoxKitai_, 1);
  plBuilder_->hide();
}

// Rebuilds the radio buttons only when the number of make types has changed; otherwise it just
// checks the current one. Called by Refresh with filling_ set.
void OddsBoxPanel::FillMakeTypes() {
  const int count = MakeTypeCount(screen_.CurrentView);
  if (count == static_cast<int>(makeTypes_->buttons().size())) {
    if (QAbstractButton* b = makeTypes_->button(CurrentMakeType(screen_))) b->setChecked(true);
    return;
  }
  // buttons() returns a copy of the list, so buttons can be removed from the group and deleted
  // inside the loop.
  for (QAbstractButton* b : makeTypes_->buttons()) {
    makeTypes_->removeButton(b);
    delete b;
  }
  auto* grid = static_cast<QGridLayout*>(rgMakeType_->layout());
  // Rounded up so that at most three rows are needed: 7 types give (7 + 2) / 3 = 3 columns, and
  // type 6 lands in row 2, column 0.
  const int columns = std::max(1, (count + 2) / 3);
  for (int t = 0; t < count; ++t) {
    auto* b = new QRadioButton(ToQString(MakeTypeNames()[static_cast<size_t>(t)]), rgMakeType_);
    b->setObjectName(QStringLiteral("rgMakeType%1").arg(t));
    makeTypes_->addButton(b, t);
    grid->addWidget(b, t / columns, t % columns);
  }
  // The current type may have no button, in which case none is checked.
  if (QAbstractButton* b = makeTypes_->button(CurrentMakeType(screen_))) b->setChecked(true);
}

// Brings the panel in line with the screen's current view. In a builder view the outer call stops
// after Remake, and the call nested in it, with remaking_ set, fills the grid.
void OddsBoxPanel::Refresh() {
  const OddsPanels& p = screen_.frame().panels;
  const int v = screen_.CurrentView;
  plBox_->setVisible(p.box);
  plBuilder_->setVisible(p.builder);
  memDods_->setVisible(p.memo);
  // The panel's menus exist only while it shows.
  pmSelItems_->menuAction()->setVisible(p.box);
  pmMarkCopy_->menuAction()->setVisible(p.box);
  PrepareMarkCopy();
  if (!p.box) return;
  screen_.BuildBoxItems();
  // -1 applies the current sort again. View 29 is left out because its rows are the horse numbers
  // themselves.
  if (v != 29) SortBoxRows(screen_, -1);
  lbBoxSortUmaTitle_->setText(ToQString(BoxSortLabel(screen_)));
  if (p.builder) {
    // The old value is put back instead of false, so a nested call does not end the guard of an
    // outer one.
    const bool before = filling_;
    filling_ = true;
    FillMakeTypes();
    filling_ = before;
    if (QAbstractButton* b = orders_->button(screen_.BoxSortMode)) b->setChecked(true);
    // The index sum order is offered only while the external index is in use.
    orders_->button(2)->setVisible(ExtIndexInUse());
    cbxVRate_->setVisible(Vlm().DeveloperMode);
    spbMarkCopyMenu_->setText(v == 24 ? Q(u8"マークコピー") : Q(u8"入替・コピー"));
    ShowOddsFilter();
  }
  if (p.builder && !remaking_) {
    // Showing a builder view makes its combinations anew (the relayout
    // comes back here with remaking_ set).
    remaking_ = true;
    Remake();
    remaking_ = false;
    // Going on would fill the grid a second time.
    return;
  }
  if (p.memo) memDods_->setPlainText(ToQString(VirtualPayoutText(screen_)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  FillBoxGrid();
}

void OddsBoxPanel::ShowOddsFilter() {
  // The limits are kept in tenths: 15 shows as 1.5.
  sttOddsFilter_->setText(QString::asprintf("%3.1f ～ %3.1f", screen_.FilterLow / 10.0, screen_.FilterHigh / 10.0));
  // Aqua while the filter is on; "無投票を含める" too while it counts.
  const auto paint = [](QWidget* w, bool on) {
    QPalette p = w->palette();
    // The widget's own palette may already hold the aqua, so the normal colour is fetched from the
    // style.
    p.setColor(QPalette::Window, on ? QColor(Qt::cyan) : w->style()->standardPalette().color(QPalette::Button));
    w->setPalette(p);
  };
  paint(sttOddsFilter_, ckbOddsFilter_->isChecked());
  paint(ckbNoSale_, ckbOddsFilter_->isChecked() && ckbNoSale_->isChecked());
}

void OddsBoxPanel::EditOddsFilter() {
  // The dialog works on copies, so cancelling leaves the range as it was.
  int low = screen_.FilterLow, high = screen_.FilterHigh;
  if (!InputRange(low, high, screen_.WindowMode.IsOn(odds_mode::kLarge) ? 1 : 0)) return;
  screen_.FilterLow = low;
  screen_.FilterHigh = high;
  ShowOddsFilter();
  Remake();
}

// Makes the combinations from the marks and the builder's options, shows their count and summary
// and has the window laid out again. Does nothing outside the builder views, so callers need not
// check the view.
void OddsBoxPanel::Remake() {
  if (screen_.CurrentView < 24 || screen_.CurrentView > 26) return;
  BoxBuildOptions options;
  options.order = screen_.BoxSortMode;
  options.oddsFilter = ckbOddsFilter_->isChecked();
  options.noSale = ckbNoSale_->isChecked();
  // The box can stay checked while it is hidden, so the developer mode is asked again here.
  options.valueRate = cbxVRate_->isChecked() && Vlm().DeveloperMode;
  const BoxBuildResult r = MakeBoxBets(screen_, options);
  lbBoxCount_->setText(ToQString(r.countText));
  lbBoxKitai_->setText(ToQString(r.summaryText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // This leads back to Refresh, so it comes last, after the new texts are set.
  if (relayout_) relayout_();
}

// Fills the whole grid anew: row 0 holds the titles, since the table's own headers are hidden, and
// rows 1 to n the horses in their current order.
void OddsBoxPanel::FillBoxGrid() {
  const int n = screen_.shownRunners();
  std::vector<int> items;
  // Item 255 ends the list of columns, which has at most 27.
  for (int c = 0; c < 27 && screen_.BoxItemAt(c) != 255; ++c) items.push_back(screen_.BoxItemAt(c));
  dgBOX_->setColumnCount(static_cast<int>(items.size()));
  dgBOX_->setRowCount(n + 1);
  // Columns of their items' widths in characters; the panel as wide as
  // its columns, their lines, a vertical scroll bar and a margin.
  const QFontMetrics metrics = dgBOX_->fontMetrics();
  // The width of a digit is the unit of the column widths, with 4 pixels as the least.
  const int unit = std::max(4, metrics.horizontalAdvance(QLatin1Char('0')));
  dgBOX_->verticalHeader()->setDefaultSectionSize(std::max(2 * unit + 2, metrics.height() + 2));
  // Starts with one pixel of line per column, the scroll bar and 12 pixels of margin; the loop
  // adds the columns.
  int width = static_cast<int>(items.size()) + dgBOX_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
  for (int c = 0; c < static_cast<int>(items.size()); ++c) {
    const int item = items[static_cast<size_t>(c)];
    // An item 4 characters wide at a unit of 8 and a CellSize of 0 gives 4 * 8 + 0 + 5 = 37
    // pixels.
    const int column = BoxItemWidth(item) * unit + Vlm().MainWindow.CellSize + 5;
    dgBOX_->setColumnWidth(c, column);
    width += column;
    // The table takes ownership of the new item and deletes the one it replaces.
    dgBOX_->setItem(0, c, NewOddsGridItem(BoxHeaderCell(screen_, item)));
  }
  plBox_->setFixedWidth(width);
  for (int r = 1; r <= n; ++r) {
    for (int c = 0; c < static_cast<int>(items.size()); ++c) {
      OddsCell cell = BoxDataCell(screen_, items[static_cast<size_t>(c)], r);
      // Set for each data cell whatever BoxDataCell chose; the keys and the cursor ranges of the
      // mark menu start from the current cell.
      cell.selectable = true;
      dgBOX_->setItem(r, c, NewOddsGridItem(cell));
    }
  }
}

// Handles a click or the M key. The title row sorts, except in view 29; in a data row only the
// items 8 to 10 react, as places in view 29 and as marks elsewhere.
void OddsBoxPanel::BoxClicked(int row, int col) {
  // The M key passes -1 when the grid has no current cell.
  if (row < 0) return;
  const int item = screen_.BoxItemAt(col);
  if (row == 0) {
    if (screen_.CurrentView != 29 && item != 255) {
      SortBoxRows(screen_, item);
      Refresh();
    }
    return;
  }
  if (col <= 0) return;
  if (screen_.CurrentView == 29) {
    // Items 8, 9, 10 become places 1, 2, 3. The row is passed on as it is, because rows are not
    // sorted in this view.
    if (item >= 8 && item <= 10 && SetVirtualPlace(screen_, row, item - 7)) Refresh();
    return;
  }
  // Items 8, 9, 10 become marks 0, 1, 2 for A, B, C. The sorted row is first turned into its
  // horse, and a refused toggle changes nothing on the screen.
  if (item >= 8 && item <= 10 && ToggleBoxMark(screen_, BoxRowHorse(screen_, row), item - 8)) {
    // The grid is filled first because Remake does nothing outside the builder views and would
    // leave the new mark undrawn.
    FillBoxGrid();
    Remake();
  }
}

// The common path of mark buttons and mark menu actions: change the marks, redraw them, then make
// the combinations from them.
void OddsBoxPanel::MarkCommand(const std::function<void()>& command) {
  command();
  FillBoxGrid();
  Remake();
}

// Returning true ends the event here; anything not handled goes on to QObject and then to the
// widget.
bool OddsBoxPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbBoxSortUmaTitle_ && event->type() == QEvent::MouseButtonPress) {
    // A click sorts by win popularity, the right button by horse number.
    SortBoxRows(screen_, static_cast<QMouseEvent*>(event)->button() == Qt::RightButton ? 0 : 6);
    Refresh();
    return true;
  }
  if (watched == sttOddsFilter_ && event->type() == QEvent::MouseButtonPress) {
    EditOddsFilter();
    return true;
  }
  if (watched == dgBOX_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_M) {
      // M acts like a click on the current cell and Return, below, like a double click; both
      // handlers turn down the row -1 of a grid without a current cell.
      BoxClicked(dgBOX_->currentRow(), dgBOX_->currentColumn());
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      BoxDoubleClicked(dgBOX_->currentRow(), dgBOX_->currentColumn());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// Opens the mark menu on a column of a horse mark set and the horse's data on the other columns
// that react. The row is turned into its horse first, as the grid may be sorted.
void OddsBoxPanel::BoxDoubleClicked(int row, int col) {
  if (row < 1) return;
  const int horse = BoxRowHorse(screen_, row);
  if (horse < 1 || horse > screen_.runners()) return;
  const int item = screen_.BoxItemAt(col);
  // Non-zero is the number of the mark set shown in the column. The double click ends here even
  // when no menu callback is set.
  if (const int set = OddsScreen::BoxUMarkItemNo(item); set != 0) {
    if (umarkMenu_) {
      const QRect cell = dgBOX_->visualRect(dgBOX_->model()->index(row, col));
      // Cell positions are relative to the viewport, so the menu's point is mapped from there and
      // not from the table.
      umarkMenu_(set, horse, dgBOX_->viewport()->mapToGlobal(cell.topRight()));
    }
    return;
  }
  // The A, B and C columns and the jockey do nothing.
  if ((item >= 8 && item <= 10) || item == 25 || item == 255) return;
  screen_.ShowUmaData(horse);
}

void OddsBoxPanel::FillSelItems() {
  // The items are made once; every showing brings their captions (the
  // mark sets' symbols) and checks up to date.
  const std::vector<OddsScreen::BoxSelItem> items = screen_.BoxSelItems();
  if (pmSelItems_->actions().isEmpty()) {
    for (const OddsScreen::BoxSelItem& it : items) {
      QAction* a = pmSelItems_->addAction(QString());
      a->setCheckable(true);
      a->setData(it.item);
      const int item = it.item;
      // triggered fires on the user's choice only, so the setChecked calls below do not switch
      // items.
      connect(a, &QAction::triggered, this, [this, item](bool checked) {
        // A refused switch needs no redraw, and the menu is not opened again.
        if (!screen_.ToggleBoxItem(item, checked)) return;
        Refresh();
        // The menu opens again so that several items can be switched.
        QTimer::singleShot(0, this, [this] { PopupSelItems(); });
      });
    }
  }
  const QList<QAction*> actions = pmSelItems_->actions();
  // Captions are matched to actions by position, so BoxSelItems must keep its order between calls;
  // the double limit covers lists of different length.
  for (size_t i = 0; i < items.size() && i < static_cast<size_t>(actions.size()); ++i) {
    QAction* a = actions[static_cast<qsizetype>(i)];
    a->setText(ToQString(items[i].caption));
    a->setChecked(items[i].checked);
    a->setEnabled(items[i].enabled);
  }
}

// Opens three button heights below the button's top, or at the grid's corner when the button is
// hidden. Does nothing while the box is hidden, which matters for the delayed calls.
void OddsBoxPanel::PopupSelItems() {
  if (!plBox_->isVisible()) return;
  const QPoint at = spbSelItems_->isVisible() ? spbSelItems_->mapToGlobal(QPoint(0, spbSelItems_->height() * 3))
                                              : dgBOX_->mapToGlobal(QPoint(0, 0));
  pmSelItems_->popup(at);
}

void OddsBoxPanel::BuildMarkCopy() {
  // Items named "pmBox..." belong to the builder views only; the mark C
  // items and all but the first swap and copy items to the trio and
  // trifecta views (PrepareMarkCopy).
  const auto ranges = [&](const char8_t* caption, const char* name, int base) {
    QMenu* sub = pmMarkCopy_->addMenu(Q(caption));
    sub->setObjectName(name);
    const std::array<const char8_t*, 4> marks = {u8"A", u8"B", u8"C", u8"全て"};
    for (int m = 0; m < 4; ++m) {
      // The tag tells MarkBoxRows the whole action: the last digit is the mark, 0 to 2 for A to C
      // and 3 for all, 100 more means from the cursor down, and 1000 more means clear. 1102
      // therefore clears C from the cursor down.
      const int tag = base + m;
      connect(sub->addAction(Q(marks[static_cast<size_t>(m)])), &QAction::triggered, this, [this, tag] {
        // Read when the action is triggered, so the range follows the cursor of that moment.
        const int row = dgBOX_->currentRow();
        MarkCommand([this, tag, row] { MarkBoxRows(screen_, tag, row); });
      });
    }
    // The limit 4 covers all four entries, so only C drops out in view 24.
    connect(sub, &QMenu::aboutToShow, this, [this, sub] { PrepareMarkCopySub(sub, 4); });
  };
  ranges(u8"カーソル以上の全馬をマークする", "pmBoxMarkUpper", 0);
  ranges(u8"カーソル以下の全馬をマークする", "pmBoxMarkLower", 100);
  ranges(u8"カーソル以上の全馬のマークをクリアする", "pmBoxClearUpper", 1000);
  ranges(u8"カーソル以下の全馬のマークをクリアする", "pmBoxClearLower", 1100);
  const auto pairs = [&](const char8_t* caption, const char* name, std::vector<std::pair<const char8_t*, int>> items,
                         int shownInPairView, bool copy) {
    QMenu* sub = pmMarkCopy_->addMenu(Q(caption));
    sub->setObjectName(name);
    for (const auto& [text, tag] : items) {
      // The tag's digits are the two marks, 1 for A, 2 for B and 3 for C. For a copy the first is
      // the source, so 21 copies B to A.
      connect(sub->addAction(Q(text)), &QAction::triggered, this, [this, tag = tag, copy] {
        MarkCommand([this, tag, copy] { copy ? CopyBoxMarks(screen_, tag) : SwapBoxMarks(screen_, tag); });
      });
    }
    connect(sub, &QMenu::aboutToShow, this, [this, sub, shownInPairView] { PrepareMarkCopySub(sub, shownInPairView); });
  };
  // The limit 1 leaves the swap of A and B in view 24; the limit 2 of the copy menu leaves A to B
  // and B to A. New entries must keep these in front.
  pairs(u8"全馬のマークの内容を入れ替える", "pmBoxExchangeMarks",
        {{u8"Ａ　←→　Ｂ", 12}, {u8"Ａ　←→　Ｃ", 13}, {u8"Ｂ　←→　Ｃ", 23}}, 1, false);
  pairs(u8"全馬のマークの内容をコピーする", "pmBoxCopyMarks",
        {{u8"Ａ　→　Ｂ", 12}, {u8"Ｂ　→　Ａ", 21}, {u8"Ａ　→　Ｃ", 13}, {u8"Ｃ　→　Ａ", 31}, {u8"Ｂ　→　Ｃ", 23}, {u8"Ｃ　→　Ｂ", 32}},
        2, true);
  QAction* clearAll = pmMarkCopy_->addAction(Q(u8"マークを全てクリアする"));
  clearAll->setObjectName("pmBoxClearAll");
  connect(clearAll, &QAction::triggered, this, [this] { MarkCommand([this] { ClearBoxMarks(screen_, 7); }); });
  QAction* plate = pmMarkCopy_->addAction(Q(u8"マークを買い目テンプレートへ転送"));
  plate->setObjectName("pmBoxSendTemplate");
  connect(plate, &QAction::triggered, this, [this] { SendBoxTemplate(screen_); });
  // Named like the builder items so that PrepareMarkCopy hides the line along with them.
  pmMarkCopy_->addSeparator()->setObjectName("pmBoxSeparator");
  QAction* items = pmMarkCopy_->addAction(Q(u8"表示項目の指定"));
  items->setObjectName("pmSetBoxItems");
  // Delayed so that this menu has closed before the next one opens.
  connect(items, &QAction::triggered, this, [this] { QTimer::singleShot(0, this, [this] { PopupSelItems(); }); });
  connect(pmMarkCopy_, &QMenu::aboutToShow, this, [this] { PrepareMarkCopy(); });
  PrepareMarkCopy();
}

void OddsBoxPanel::PrepareMarkCopy() {
  const bool builder = screen_.CurrentView >= 24 && screen_.CurrentView <= 26;
  for (QAction* a : pmMarkCopy_->actions()) {
    // A submenu carries its name on the QMenu and not on its action, so the menu is asked first.
    // "pmSetBoxItems" does not begin with "pmBox" and therefore stays in every view.
    const QString name = a->menu() != nullptr ? a->menu()->objectName() : a->objectName();
    a->setVisible(!name.startsWith(QLatin1String("pmBox")) || builder);
  }
}

// Hides what view 24 has no use for, namely mark C. The range entries begin with a plain C and are
// found by their text; the swap and copy captions use full-width letters, so for them the position
// decides.
void OddsBoxPanel::PrepareMarkCopySub(QMenu* sub, int shownInPairView) {
  const bool pairView = screen_.CurrentView == 24;
  const QList<QAction*> actions = sub->actions();
  for (qsizetype i = 0; i < actions.size(); ++i) {
    const bool markC = actions[i]->text().startsWith(QLatin1Char('C'));
    actions[i]->setVisible(!pairView || (!markC && i < shownInPairView));
  }
}

void OddsBoxPanel::PopupMarkCopy(const QPoint& at) {
  if (plBox_->isVisible()) pmMarkCopy_->popup(at);
}

}  // namespace zelq
