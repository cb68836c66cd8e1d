/*
 * Runs the time analysis window: a race list and a table of class averages over the same rows,
 * with tabs that choose the columns. Rows enter through OpenMeeting, OpenRaces or spbAddSeiClick,
 * and Refresh then rebuilds the distance chooser, the shown rows, the layout, the sort order and
 * the visible grid in that order. rows_ holds the races, list_ the columns and sorting, and grid_
 * the drawing state. While filling_ is set, signals raised by the window's own changes to its
 * widgets are ignored. Settings are read in the constructor and written back when a close is
 * accepted.
 */
#include "screens/analysis/time/ui/tana_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/function_keys.h"
#include "app/open_screens.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/hosei_time.h"
#include "foundation/messages.h"
#include "foundation/race_key_text.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/time/tana_ext_index.h"
#include "screens/analysis/time/tana_settings.h"
#include "screens/analysis/time/tana_tabs.h"

namespace zelq {

namespace {

constexpr int kTanaImage = 2;

// Buttons take no focus, so a click leaves it on the grid, where eventFilter handles the keys.
QToolButton* TanaButton(QWidget* parent, const char* name, const char8_t* text) {
  QToolButton* b = NamedToolButton(parent, name, text);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// Makes a read-only grid. The selection is contiguous, which suits MarkSelection: it marks
// everything from the lowest to the highest picked row.
QTableView* TanaGrid(QWidget* parent, const char* name) {
  auto* g = new QTableView(parent);
  g->setObjectName(name);
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::ContiguousSelection);
  g->horizontalHeader()->setHighlightSections(false);
  g->setWordWrap(false);
  return g;
}

}  // namespace

// Builds the widgets first, then connects the signals, and applies the stored settings last. That
// order means the settings code has to set filling_ around the tab change, since the handlers are
// already live by then.
TfmTANA::TfmTANA(QWidget* parent) : ScreenWindow("fmTANA", parent) {
  setWindowTitle(Q(u8"タイム分析"));
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  top->setMenuBar(bar);

  auto* toolsBox = new QWidget(body);
  toolsBox->setObjectName("plToolBar");
  auto* tools = new FlowLayout(toolsBox, 4);
  tools->setContentsMargins(0, 0, 0, 0);
  QToolButton* close = TanaButton(body, "spbClose", u8"閉じる");
  spbAddSei_ = TanaButton(body, "spbAddSei", u8"成績加算");
  spbKaiList_ = TanaButton(body, "spbKaiList", u8"開催リスト");
  spbClear_ = TanaButton(body, "spbClear", u8"クリア");
  spbTextOut_ = TanaButton(body, "spbTextOut", u8"出力");
  QToolButton* textOut = spbTextOut_;
  QToolButton* back = TanaButton(body, "spbBackKyori", u8"◀");
  back->setToolTip(Q(u8"前の距離"));
  QToolButton* next = TanaButton(body, "spbNextKyori", u8"▶");
  next->setToolTip(Q(u8"次の距離"));
  spbSetDispItem_ = TanaButton(body, "spbSetDispItem", u8"★項目設定");
  spbSetDispItem_->setToolTip(Q(u8"表示する項目と順番を指定する"));
  // Hidden until ShowMode or ApplyLayout finds a user tab in the race list.
  spbSetDispItem_->hide();
  for (QToolButton* b :
       {close, spbAddSei_, spbKaiList_, spbClear_, textOut, back, next, spbSetDispItem_}) {
    tools->addWidget(b);
  }
  auto* placeLabel = new QLabel(Q(u8"場所限定"), body);
  cbxPlace_ = new QComboBox(body);
  cbxPlace_->setObjectName("cbxPlace");
  // DistanceChanged passes the position in this list on as rows_.PlaceIndex, so the order of the
  // names matters; the first entry stands for every place.
  for (const char8_t* p : {u8"全場", u8"札幌", u8"函館", u8"福島", u8"新潟", u8"東京", u8"中山",
                           u8"中京", u8"京都", u8"阪神", u8"小倉"}) {
    cbxPlace_->addItem(Q(p));
  }
  cbxPlace_->setFocusPolicy(Qt::NoFocus);
  cbxKyori_ = new QComboBox(body);
  cbxKyori_->setObjectName("cbxKyori");
  cbxKyori_->setMaxVisibleItems(24);
  cbxKyori_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  cbxKyori_->setMinimumContentsLength(10);
  cbxKyori_->setFocusPolicy(Qt::NoFocus);
  auto* modeBox = new QWidget(body);
  modeBox->setObjectName("plDispMode");
  auto* modeRow = new QHBoxLayout(modeBox);
  modeRow->setContentsMargins(0, 0, 0, 0);
  modeRow->addWidget(new QLabel(Q(u8"表示モード"), modeBox));
  spbRaceList_ = TanaButton(modeBox, "spbRaceList", u8"レース一覧");
  spbClassAve_ = TanaButton(modeBox, "spbClassAve", u8"クラス別平均");
  auto* modes = new QButtonGroup(modeBox);
  for (QToolButton* b : {spbRaceList_, spbClassAve_}) {
    b->setCheckable(true);
    modes->addButton(b);
    modeRow->addWidget(b);
  }
  // One button being checked unchecks the other, so ClassMode needs to look at just one of them.
  modes->setExclusive(true);
  spbRaceList_->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{placeLabel, cbxPlace_, cbxKyori_, modeBox})
    tools->addWidget(w);
  top->addWidget(toolsBox);

  plMain_ = new QStackedWidget(body);
  plMain_->setObjectName("plMain");
  noData_ = NoDataLabel(plMain_, Q(u8"データがありません"));
  noData_->installEventFilter(this);
  tcBox_ = new QWidget(plMain_);
  tcBox_->setObjectName("plTana");
  auto* tcLayout = new QVBoxLayout(tcBox_);
  tcLayout->setContentsMargins(0, 0, 0, 0);
  tcLayout->setSpacing(0);
  tcTana_ = new QTabBar(tcBox_);
  tcTana_->setObjectName("tcTana");
  tcTana_->setFocusPolicy(Qt::NoFocus);
  tcTana_->setExpanding(false);
  for (const char8_t* t :
       {u8"レース", u8"平均", u8"ラップ", u8"上り", u8"レースコメント", u8"全て"})
    tcTana_->addTab(Q(t));
  // The user tabs are added without text; ShowTabTitles names them once the settings are
  // available.
  for (int n = 1; n <= kTanaUserTabs; ++n) tcTana_->addTab(QString());
  gridStack_ = new QStackedWidget(tcBox_);
  dgTanaS_ = TanaGrid(gridStack_, "dgTanaS");
  dgTana_ = TanaGrid(gridStack_, "dgTana");
  dgTana_->setContextMenuPolicy(Qt::CustomContextMenu);
  listModel_ = new GridModel(listCells_, this);
  classModel_ = new GridModel(classCells_, this);
  listModel_->cellFont = TanaCellFont;
  classModel_->cellFont = TanaCellFont;
  dgTana_->setModel(listModel_);
  dgTanaS_->setModel(classModel_);
  dgTana_->setItemDelegate(new TanaDelegate(grid_, &listCells_, nullptr, dgTana_));
  dgTanaS_->setItemDelegate(new TanaDelegate(grid_, nullptr, &classCells_, dgTanaS_));
  frozen_ = new FrozenColumns(dgTana_);
  frozenS_ = new FrozenColumns(dgTanaS_);
  gridStack_->addWidget(dgTana_);
  gridStack_->addWidget(dgTanaS_);
  tcLayout->addWidget(tcTana_);
  tcLayout->addWidget(gridStack_, 1);
  plMain_->addWidget(noData_);
  plMain_->addWidget(tcBox_);
  top->addWidget(plMain_, 1);

  auto* status = new QWidget(body);
  status->setObjectName("plStbTana");
  auto* statusRow = new QHBoxLayout(status);
  statusRow->setContentsMargins(0, 0, 0, 0);
  plStbTana0_ = SunkenPanelLabel(status, "plStbTana0");
  plStbTana1_ = SunkenPanelLabel(status, "plStbTana1");
  statusRow->addWidget(plStbTana0_, 1);
  statusRow->addWidget(plStbTana1_, 1);
  top->addWidget(status);
  setWidget(body);

  // The loading panel over the middle of the window while meetings are read.
  plMessage_ = new QFrame(body);
  plMessage_->setObjectName("plMessage");
  plMessage_->setFrameShape(QFrame::Panel);
  plMessage_->setFrameShadow(QFrame::Raised);
  plMessage_->setAutoFillBackground(true);
  auto* mes = new QVBoxLayout(plMessage_);
  QLabel* title = NamedLabel(plMessage_, "lbMesTitle");
  title->setText(Q(u8"開催成績ファイル読み込み中..."));
  lbMes2_ = NamedLabel(plMessage_, "lbMes2");
  pbTana_ = new QProgressBar(plMessage_);
  pbTana_->setObjectName("pbTana");
  pbTana_->setTextVisible(false);
  mes->addWidget(title);
  mes->addWidget(lbMes2_);
  mes->addWidget(pbTana_);
  plMessage_->hide();

  QMenu* file = bar->addMenu(Q(u8"ﾌｧｨﾙ(&F)"));
  mmEdit_ = bar->addMenu(Q(u8"編集(&E)"));
  QMenu* search = bar->addMenu(Q(u8"検索(&S)"));
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  QMenu* options = bar->addMenu(Q(u8"この画面の設定(&C)"));
  options->setObjectName("mmTanaEnv");
  BuildMenus(file, mmEdit_, search, view, options);
  BuildPopup();
  BuildOutputMenu();

  // Close, the meeting list and output go through FunctionKey, so that button and key take the
  // same path.
  connect(close, &QToolButton::clicked, this, [this] { FunctionKey(12); });
  connect(spbAddSei_, &QToolButton::clicked, this, [this] { spbAddSeiClick(); });
  connect(spbKaiList_, &QToolButton::clicked, this, [this] { FunctionKey(31); });
  connect(spbClear_, &QToolButton::clicked, this, [this] { spbClearClick(); });
  connect(textOut, &QToolButton::clicked, this, [this] { FunctionKey(8); });
  connect(back, &QToolButton::clicked, this, [this] { StepDistance(-1); });
  connect(next, &QToolButton::clicked, this, [this] { StepDistance(1); });
  connect(spbSetDispItem_, &QToolButton::clicked, this, [this] { SetThisItem(); });
  connect(spbRaceList_, &QToolButton::clicked, this, [this] { SetClassMode(false); });
  connect(spbClassAve_, &QToolButton::clicked, this, [this] { SetClassMode(true); });
  connect(cbxPlace_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) DistanceChanged();
  });
  connect(cbxKyori_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) DistanceChanged();
  });
  connect(tcTana_, &QTabBar::currentChanged, this, [this](int tab) {
    if (!filling_) SelectTab(tab);
  });
  connect(dgTana_->horizontalHeader(), &QHeaderView::sectionPressed, this,
          [this](int c) { SortByColumn(c); });
  connect(dgTana_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int) {
    // ApplyLayout also resizes sections. Its widths are skipped here, so only a change made
    // outside it is stored as the tab's column widths.
    if (filling_) return;
    std::vector<int> pixels;
    for (int c = 0; c < listModel_->columnCount(); ++c) pixels.push_back(dgTana_->columnWidth(c));
    TanaWidthMetrics m{Vlm().GridFontSize(0), Vlm().MainWindow.CellSize,
                       TanaLapWidth(rows_.ShownLapCount())};
    StoreTanaColumnWidths(list_.Columns, list_.Tab, pixels, m);
  });
  connect(dgTana_, &QTableView::pressed, this,
          [this](const QModelIndex& i) { ClickCell(i.row(), i.column()); });
  connect(dgTanaS_, &QTableView::pressed, this, [this](const QModelIndex& i) {
    // Rows are remembered counting from 1. A repaint is needed only if the row changed and the
    // underline is on.
    const bool changed = grid_.classLastRow != i.row() + 1;
    grid_.classLastRow = i.row() + 1;
    if (changed && grid_.underline) dgTanaS_->viewport()->update();
  });
  connect(dgTana_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    // Brings lastRow_ and lastCol_ up to date before the cell is opened.
    if (i.isValid()) ClickCell(i.row(), i.column());
    OpenCell();
  });
  connect(dgTana_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = dgTana_->indexAt(at);
    // A right click inside the selection leaves it alone, so that a picked range survives for the
    // menu; a click outside moves to the cell under the pointer.
    if (i.isValid() && !dgTana_->selectionModel()->isSelected(i)) dgTana_->setCurrentIndex(i);
    if (i.isValid()) ClickCell(i.row(), i.column());
    PreparePopup();
    pmTana_->popup(dgTana_->viewport()->mapToGlobal(at));
  });
  for (QWidget* w : std::initializer_list<QWidget*>{dgTana_, dgTanaS_, noData_, tcTana_})
    w->installEventFilter(this);

  // FormCreate: the stored tab, the user layouts and titles, the options.
  const TanaState& s = TanaSettings();
  for (int t = 0; t < kTanaUserTabs; ++t)
    list_.Layouts[static_cast<size_t>(t)] = TanaTabLayout(s, t);
  // The stored numbers are clamped before use, because the tab is used as an index and a value
  // outside the range has no tab to match.
  list_.Tab = std::clamp(s.Tab(), 0, kTanaTabs - 1);
  list_.TimeStyle = std::clamp(s.TimeStyle(), 0, 4);
  grid_.stripes = s.Stripes();
  grid_.underline = s.Underline();
  mmUseStripe_->setChecked(grid_.stripes);
  mmUseLineCursor_->setChecked(grid_.underline);
  mmLarge_->setChecked(s.Large());
  // Without this, setCurrentIndex would call SelectTab before the columns have been built.
  filling_ = true;
  tcTana_->setCurrentIndex(list_.Tab);
  filling_ = false;
  ShowTabTitles();
  // The columns must exist before ApplyLayout, which sets a width for each of them.
  BuildColumns();
  ApplyLayout();
  TVLM& v = Vlm();
  // At least 400 wide and 300 high when the limits are smaller, though the height is still passed
  // through ClampChildHeight.
  resize(std::max(v.ClientWidthLimit(), 400),
         v.ClampChildHeight(std::max(v.ClientHeightLimit(), 300)));
  move(ChildLeftDefault(), ChildTopDefault());
  ShowRowCount();
  ShowMode();
  // Registered last, when the widgets that OnRefresh touches exist. The destructor takes the
  // window out again, so no refresh reaches a destroyed object.
  v.receivers().Add(this);
}

TfmTANA::~TfmTANA() { Vlm().receivers().Remove(this); }

// Asks before closing only if races are loaded; an empty window closes without a question.
bool TfmTANA::CanCloseScreen() {
  if (rows_.AllRows.empty()) return true;
  return Vlm().messenger().Ask(SJ(u8"タイム分析を終了しますか？"), Buttons::kYesNo) == Answer::kYes;
}

// The base class decides first whether the window may close. If it refuses, nothing is saved and
// the rows stay.
void TfmTANA::closeEvent(QCloseEvent* event) {
  ScreenWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  // FormDestroy: the options and the user layouts go back to the main form.
  TanaState& s = TanaSettings();
  s.SetLarge(mmLarge_->isChecked());
  s.SetTab(list_.Tab);
  s.SetStripes(grid_.stripes);
  s.SetUnderline(grid_.underline);
  s.SetTimeStyle(list_.TimeStyle);
  // The constructor filled these through TanaTabLayout, so a tab that had no stored layout now
  // carries its default one unless it was changed since.
  s.DispFieldFlag = list_.Layouts;
  rows_.ClearAllRows();
}

// Opens the window for one meeting. With an empty key it shows the meeting selection instead, as
// the add button would.
void TfmTANA::OpenMeeting(std::string_view key, WindowHistory::NodeId parent) {
  const std::string caption = SJ(u8"タイム分析(開催)");
  Register(parent, kTanaImage, caption);
  SetKeys();
  ShowWindow();
  if (key.empty()) {
    spbAddSeiClick();
    return;
  }
  const bool added = rows_.LoadMeeting(key, this);
  // Hidden whether or not the meeting was added, since loading may have put the panel up.
  HideLoading();
  if (added) Refresh();
  // Moves to the distance that rows_ names as its focus, if it is in the chooser. The combo box is
  // set silently and DistanceChanged called by hand, because the box sends no signal when its
  // index stays the same.
  if (rows_.FocusKyori != 0 && rows_.SelectDistance(rows_.FocusKyori, rows_.FocusDirt)) {
    filling_ = true;
    cbxKyori_->setCurrentIndex(rows_.DistanceIndex);
    filling_ = false;
    DistanceChanged();
  }
}

// Opens the window for a fixed list of races. They are added one at a time and Refresh runs once
// at the end, so the grids are not rebuilt for each race.
void TfmTANA::OpenRaces(const std::vector<std::string>& keys, WindowHistory::NodeId parent) {
  const std::string caption = SJ(u8"タイム分析(レース)");
  Register(parent, kTanaImage, caption);
  // A list of races: no meetings are added to it nor cleared from it.
  for (QToolButton* b : {spbAddSei_, spbKaiList_, spbClear_}) b->setEnabled(false);
  // These states also block the keys: F10 ends in spbAddSeiClick, which tests its button, and
  // Shift+F11 tests mmKaisaiList_.
  mmAddSei_->setEnabled(false);
  mmKaisaiList_->setEnabled(false);
  mmEdit_->removeAction(mmClearAll_);
  SetKeys();
  ShowWindow();
  if (keys.empty()) return;
  for (const std::string& k : keys) {
    ShowLoading(KaisaiText(k));
    rows_.AddRaceByKey(k);
  }
  HideLoading();
  Refresh();
}

// Reached from the button, from F10 and from OpenMeeting with an empty key, hence the test of the
// button's state here. Cancelling the selection or choosing nothing leaves the rows as they are.
void TfmTANA::spbAddSeiClick() {
  if (!spbAddSei_->isEnabled()) return;
  if (rows_.MeetingsFull()) return;
  const MeetingSelection chosen =
      SelectMeetings(kSelectMeetingsAdd, rows_.MeetingList, OpenContext{node(), this});
  update();
  if (chosen.keys.empty()) return;
  // Taken before loading so that ZeroAddedExtValues can tell the new rows from those already
  // there.
  const size_t before = rows_.AllRows.size();
  rows_.AddMeetings(chosen.keys, this);
  ZeroAddedExtValues(rows_, list_.Ext, before);
  HideLoading();
  Refresh();
}

void TfmTANA::spbClearClick() {
  if (!spbClear_->isEnabled() || rows_.AllRows.empty()) return;
  if (Vlm().messenger().Ask(SJ(u8" 全データをクリアしますか？  "), Buttons::kYesNo) != Answer::kYes)
    return;
  rows_.ClearAllRows();
  // The external index state described the rows just removed, so it is reset with them.
  list_.Ext = TanaExtState{};
  FillDistanceChooser();
  rows_.SelectShownRows();
  ShowRowCount();
  ShowMode();
}

void TfmTANA::mmClearMarkOffClick() {
  if (rows_.AllRows.empty()) return;
  if (Vlm().messenger().Ask(SJ(u8" 集計対象除外データをクリアしますか(全距離対象)？  "),
                            Buttons::kYesNo) != Answer::kYes) {
    return;
  }
  // Rebuilds the window only if at least one row was removed.
  if (rows_.ClearMarkedRows() > 0) Refresh();
}

// The order matters: the chooser sets the distance that selects the shown rows, the widths depend
// on the lap count of those rows, and ShowMode comes last so that the grid is reset after sorting.
void TfmTANA::Refresh() {
  FillDistanceChooser();
  rows_.SelectShownRows();
  ApplyLayout();
  ShowRowCount();
  list_.Resort();
  ShowMode();
}

void TfmTANA::FillDistanceChooser() {
  rows_.FillDistanceChooser();
  // clear() makes the combo box report index -1. Unguarded, DistanceChanged would copy that into
  // rows_.DistanceIndex before it is read below.
  filling_ = true;
  cbxKyori_->clear();
  for (const TanaDistance& d : rows_.Distances) cbxKyori_->addItem(ToQString(d.text), d.object);
  cbxKyori_->setCurrentIndex(rows_.DistanceIndex);
  filling_ = false;
}

// Serves both combo boxes, so it reads the distance and the place together. Selecting rows afresh
// loses their sorted order, which is why Resort follows.
void TfmTANA::DistanceChanged() {
  rows_.DistanceIndex = cbxKyori_->currentIndex();
  rows_.PlaceIndex = cbxPlace_->currentIndex();
  grid_.drawLock = true;
  rows_.SelectShownRows();
  ApplyLayout();
  ShowRowCount();
  grid_.drawLock = false;
  list_.Resort();
  ShowMode();
}

// Moves one distance up or down and stops at the ends without wrapping. With 12 entries, a step of
// 1 from index 11 gives 12, which equals the count, so nothing happens.
void TfmTANA::StepDistance(int step) {
  const int at = cbxKyori_->currentIndex() + step;
  if (cbxKyori_->currentIndex() < 0 || at < 0 || at >= cbxKyori_->count()) return;
  // The signal is held back so that DistanceChanged runs once, from the call below, and not twice.
  filling_ = true;
  cbxKyori_->setCurrentIndex(at);
  filling_ = false;
  DistanceChanged();
}

// Also swaps the whole tab area for the "no data" label when no row is shown.
void TfmTANA::ShowRowCount() {
  listModel_->Reset();
  plMain_->setCurrentWidget(rows_.ShownRows.empty() ? static_cast<QWidget*>(noData_) : tcBox_);
  plStbTana0_->setText(ToQString(rows_.RowCountText()));
  plStbTana1_->setText(ClassMode() ? QString() : ToQString(list_.SortStatusText()));
}

// The button's checked state is the mode itself; no second flag has to be kept in step with it.
bool TfmTANA::ClassMode() const { return spbClassAve_->isChecked(); }

void TfmTANA::SetClassMode(bool classAverages) {
  (classAverages ? spbClassAve_ : spbRaceList_)->setChecked(true);
  ShowMode();
}

// Brings the grids, menu items and status text in line with the current mode. It must also be
// called after rows or columns change, because the class averages are computed here and not kept
// up to date elsewhere in these functions.
void TfmTANA::ShowMode() {
  const bool classes = ClassMode();
  for (QAction* a : modeItems_) a->setEnabled(!classes);
  if (classes) {
    classes_ = BuildClassAverages(rows_, list_, list_.Ext.Loaded());
    classModel_->Reset();
    gridStack_->setCurrentWidget(dgTanaS_);
  } else {
    listModel_->Reset();
    gridStack_->setCurrentWidget(dgTana_);
    // With no rows the grid is covered by the "no data" label, so it is not given the focus.
    if (!rows_.ShownRows.empty() && isVisible()) dgTana_->setFocus();
  }
  spbSetDispItem_->setVisible(UserTab() && !classes);
  plStbTana1_->setText(classes ? QString() : ToQString(list_.SortStatusText()));
}

// Called both by the tab bar and by the keys. A number outside the tabs is ignored.
void TfmTANA::SelectTab(int tab) {
  if (tab < 0 || tab >= kTanaTabs) return;
  list_.Tab = tab;
  // After a key press the tab bar still shows the old tab. It is moved with filling_ set, so that
  // its signal does not start this method again.
  if (tcTana_->currentIndex() != tab) {
    filling_ = true;
    tcTana_->setCurrentIndex(tab);
    filling_ = false;
  }
  BuildColumns();
  ApplyLayout();
  ShowMode();
}

// Both column sets come from the same list, so they are rebuilt together.
void TfmTANA::BuildColumns() {
  list_.BuildColumns();
  classColumns_ = BuildClassColumns(list_.Columns);
  // The remembered number referred to the old columns; at -1, F11 does nothing until a cell or
  // header is clicked.
  lastCol_ = -1;
}

// Applies the scale, column widths, row heights, background and frozen columns. It reads
// list_.Columns and classColumns_, so BuildColumns must come first after a change of tab or
// layout.
void TfmTANA::ApplyLayout() {
  TVLM& v = Vlm();
  // Scale: the window by new / old percent when "拡大" changed, keeping its size.
  const int percent = mmLarge_->isChecked() ? GetLargeScalePercent() : 100;
  if (percent != percent_) {
    const QSize size = this->size();
    const QFont f = ScaledApplicationFont(percent);
    widget()->setFont(f);
    resize(size);
    percent_ = percent;
  }
  // The lower limit keeps columns and rows from shrinking to nothing if the font size is very
  // small.
  const int unit = std::max(4, v.GridFontSize(0));
  const int laps = rows_.ShownLapCount();
  // Stops the sectionResized handler from storing the widths set here as the user's own.
  filling_ = true;
  // The models are reset first so that the views have the new columns when the widths are set.
  listModel_->Reset();
  classModel_->Reset();
  const TanaWidthMetrics m{unit, v.MainWindow.CellSize, TanaLapWidth(laps)};
  for (int c = 0; c < listModel_->columnCount(); ++c) {
    dgTana_->setColumnWidth(c, TanaColumnPixels(list_.Columns, c, list_.Tab, m));
  }
  for (int c = 0; c < classModel_->columnCount(); ++c) {
    const int chars =
        TanaClassItemWidth(classColumns_[static_cast<size_t>(c)], TanaClassLapWidth(laps));
    // Characters times the unit, plus the cell size and 4 pixels. For example, 6 characters with a
    // unit of 8 and a cell size of 2 give 48 + 2 + 4 = 54.
    dgTanaS_->setColumnWidth(c, chars * unit + v.MainWindow.CellSize + 4);
  }
  filling_ = false;
  fixedCols_ = list_.Columns.FixedColumns();
  frozen_->SetCount(fixedCols_);
  // Two columns stay fixed in the averages, or fewer if the table has fewer.
  frozenS_->SetCount(std::min(2, classModel_->columnCount()));
  for (QTableView* g : {dgTana_, dgTanaS_}) {
    // Rows follow the font: a unit of 8 gives a height of 18.
    g->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
    QPalette p = g->palette();
    p.setColor(QPalette::Base, ToQColor(static_cast<Color>(v.MainWindow.BackColor)));
    g->setPalette(p);
  }
  // Placed only after the widths and heights are final, so that the frozen part lines up with
  // them.
  frozen_->Place();
  frozenS_->Place();
  spbSetDispItem_->setVisible(UserTab() && !ClassMode());
}

void TfmTANA::ShowTabTitles() {
  const TanaState& s = TanaSettings();
  for (int n = 1; n <= kTanaUserTabs; ++n) {
    const QString title = ToQString(TanaTabTitle(n, s.TabTitle[static_cast<size_t>(n - 1)]));
    // n counts from 1, so user tab 1 lands right after the fixed tabs, at index kTanaFixedTabs.
    tcTana_->setTabText(kTanaFixedTabs - 1 + n, title);
    // The menu entry for copying to this tab carries the same title; the test allows for entries
    // that have not been created.
    if (copyItems_[static_cast<size_t>(n - 1)] != nullptr)
      copyItems_[static_cast<size_t>(n - 1)]->setText(title);
  }
}

void TfmTANA::Repaint() {
  dgTana_->viewport()->update();
  dgTanaS_->viewport()->update();
}

// Remembers the clicked cell for the commands that act on it. The row is stored counting from 1,
// so view row 0 becomes 1, while the column stays counted from 0.
void TfmTANA::ClickCell(int viewRow, int col) {
  const bool changed = lastRow_ != viewRow + 1;
  lastRow_ = viewRow + 1;
  lastCol_ = col;
  grid_.listLastRow = lastRow_;
  if (changed && grid_.underline) dgTana_->viewport()->update();
}

// Sorts by the item in the column and remembers the column, so F11 can repeat it; a repeat on the
// same item reverses the direction. Columns without an item are ignored.
void TfmTANA::SortByColumn(int col) {
  const int item = list_.Columns.ItemOf(col);
  if (item < 0) return;
  lastCol_ = col;
  list_.SortRows(item);
  listModel_->Reset();
  plStbTana1_->setText(ToQString(list_.SortStatusText()));
}

// Sets the mark of the selected rows, or of the last clicked row when nothing is selected. The
// value of how is 1 for Insert and 0 for Delete. Without a clicked row, or in the class averages,
// it does nothing.
void TfmTANA::MarkSelection(int how) {
  if (ClassMode() || lastRow_ < 1) return;
  const QModelIndexList picked = dgTana_->selectionModel()->selectedIndexes();
  int first = lastRow_, last = lastRow_;
  if (!picked.isEmpty()) {
    first = last = picked.front().row() + 1;
    for (const QModelIndex& i : picked) {
      first = std::min(first, i.row() + 1);
      last = std::max(last, i.row() + 1);
    }
  }
  for (int r = first; r <= last; ++r) {
    // Goes through RowIndex because in descending order the first line on screen is the last entry
    // of ShownRows.
    const int index = list_.RowIndex(r);
    if (index >= 0 && index < static_cast<int>(rows_.ShownRows.size()))
      TanaRows::MarkRow(*rows_.ShownRows[index], how);
  }
  dgTana_->viewport()->update();
}

// Covers the shown rows only, so races of another distance or place keep their marks.
void TfmTANA::MarkAll(int how) {
  if (ClassMode()) return;
  for (TanaRec* r : rows_.ShownRows) TanaRows::MarkRow(*r, how);
  dgTana_->viewport()->update();
}

void TfmTANA::ShowLoading(std::string_view text) {
  lbMes2_->setText(ToQString(text));
  // The panel is fitted to the new text before it is centred, with a width of at least 280 so that
  // it does not shrink for short names.
  plMessage_->adjustSize();
  plMessage_->resize(std::max(plMessage_->width(), 280), plMessage_->height());
  QWidget* area = widget();
  plMessage_->move((area->width() - plMessage_->width()) / 2,
                   (area->height() - plMessage_->height()) / 2);
  plMessage_->show();
  plMessage_->raise();
  // repaint() draws at once. update() would wait for the event loop, which does not run while
  // races are being loaded.
  plMessage_->repaint();
}

void TfmTANA::Progress(int done, int total) {
  // A total of 0 or less gives the range 0 to 0, which Qt draws as a busy bar without a known end.
  pbTana_->setRange(0, std::max(total, 0));
  pbTana_->setValue(done);
}

void TfmTANA::HideLoading() { plMessage_->hide(); }


// The numbers paired with the labels are the codes FunctionKey receives; 31 is Shift+F11.
void TfmTANA::SetKeys() {
  ScreenWindow::SetKeys(24,
                        KeyLabels({{2, u8"一覧/平均"},
                                   {3, u8"距離↑"},
                                   {4, u8"距離↓"},
                                   {6, u8"コース図"},
                                   {8, u8"出力"},
                                   {10, u8"開催加算"},
                                   {11, u8"ソート"},
                                   {12, u8"閉じる"},
                                   {31, u8"開催ﾘｽﾄ"}}),
                        [this](int code) { FunctionKey(code); });
}

// The common entry for function keys and for several buttons. Codes without a case are ignored.
void TfmTANA::FunctionKey(int code) {
  if (isVisible()) setFocus();
  switch (code) {
    case kKeyF2:
      SetClassMode(!ClassMode());
      break;
    case kKeyF3:
      StepDistance(-1);
      break;
    case kKeyF4:
      StepDistance(1);
      break;
    case kKeyF6:
      DispCourseData();
      break;
    case kKeyF8:
      // The menu is prepared just before it opens, so that it fits the current state, and it drops
      // from the lower left corner of the button.
      PrepareOutputMenu();
      pmTextOut_->popup(spbTextOut_->mapToGlobal(QPoint(0, spbTextOut_->height())));
      break;
    case kKeyF10:
      spbAddSeiClick();
      break;
    case kKeyF11:
      // Sorting applies to the race list only, and lastCol_ is -1 until a column has been clicked
      // since the last rebuild.
      if (!ClassMode() && lastCol_ >= 0) SortByColumn(lastCol_);
      break;
    case kKeyF12:
      close();
      break;
    case kKeyShiftF11:
      if (mmKaisaiList_->isEnabled())
        SelectMeetings(kSelectMeetingsView, rows_.MeetingList, OpenContext{node(), this});
      break;
    default:
      break;
  }
}

// Handles keys for the grids, the "no data" label and the tab bar before they do. Returning true
// ends the key there, which keeps a grid from also acting on it.
bool TfmTANA::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
    const bool ctrl = (k->modifiers() & Qt::ControlModifier) != 0;
    switch (k->key()) {
      case Qt::Key_Space:
        if (watched == dgTana_ && !shift && !ctrl) {
          // In the race list Space inverts the row's mark; elsewhere it steps the tabs.
          const QModelIndex i = dgTana_->currentIndex();
          // An index of -1 means there is no row to mark. The key is swallowed even then, so plain
          // Space on the race list does not step the tabs.
          const int index = i.isValid() && !ClassMode() ? list_.RowIndex(i.row() + 1) : -1;
          if (index >= 0 && index < static_cast<int>(rows_.ShownRows.size())) {
            TanaRows::MarkRow(*rows_.ShownRows[static_cast<size_t>(index)], 2);
            dgTana_->viewport()->update();
          }
          return true;
        }
        // Reached from the other widgets, or from the race list with Shift or Ctrl held. Shift
        // goes backwards.
        SelectTab(TanaStepTab(list_.Tab, shift));
        return true;
      case Qt::Key_Insert:
        MarkSelection(1);
        return true;
      case Qt::Key_Delete:
        MarkSelection(0);
        return true;
      case Qt::Key_A:
        if (ctrl && watched == dgTana_ && !ClassMode()) {
          dgTana_->selectAll();
          return true;
        }
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (watched == dgTana_) {
          // Moving with the arrow keys does not pass through ClickCell, so the current cell is
          // recorded here before it is opened.
          if (const QModelIndex i = dgTana_->currentIndex(); i.isValid())
            ClickCell(i.row(), i.column());
          OpenCell();
          return true;
        }
        break;
      default:
        break;
    }
  }
  // Keys not dealt with above get the handling shared by child windows, with this window's own
  // actions plugged in. A negative step means the previous tab.
  if (watched == dgTana_ || watched == dgTanaS_ || watched == noData_ || watched == tcTana_) {
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { FunctionKey(code); };
    keys.close = [this] { close(); };
    keys.stepTab = [this](int step) { SelectTab(TanaStepTab(list_.Tab, step < 0)); };
    if (FilterChildWindowKey(event, keys)) return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

// Receives refresh codes once the window is registered, and does no more than the change calls
// for.
void TfmTANA::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshLayout:
      ApplyLayout();
      Repaint();
      break;
    case kRefreshMarks:
    case kRefreshCheckUma:
    case kRefreshComments:
      // A repaint is enough to show changed marks and comments. The row order is left alone, even
      // if the list is sorted by one of them.
      dgTana_->viewport()->update();
      break;
    case kRefreshAddedTime:
      // The added time matters here only when it is subtracted from the corrected time. If so, the
      // standard times are refreshed as below.
      if (!HoseiSubtractsFukaTime()) break;
      [[fallthrough]];
    case kRefreshStandardTime:
      // Does the costly part only if at least one row changed.
      if (rows_.RefreshStdTimes(Vlm().ChangedTimeRaceKey) > 0) {
        ShowMode();
        list_.Resort();
        // ShowMode ran before the sort, so the list is reset once more to show the new order.
        listModel_->Reset();
      }
      break;
    default:
      break;
  }
}

}  // namespace zelq
