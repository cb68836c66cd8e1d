// The profit-and-loss summary's window: the tool bar of year, month and
// filters, the menus, the six views on their tabs, the grid with its total
// row, the analysis table, the chart of stake and return, the keys, and the
// command that opens it.
#include "bets/summary/ui/tfm_psum.h"

#include <QActionGroup>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/wait_window.h"
#include "bets/bets_state.h"
#include "bets/summary/psum_cells.h"
#include "bets/summary/psum_convert.h"
#include "bets/summary/psum_outputs.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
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

namespace zelq {

namespace {

constexpr int kPsumImage = 2;  // its picture in the window history

}  // namespace

namespace {

// Common setup of the three tables: read-only, one selected cell at a time. The hidden vertical
// header still matters, because ApplyLayout sets the row height through its default section size.
QTableView* PsumTable(QWidget* parent, const char* name, QAbstractItemModel* model) {
  auto* t = new QTableView(parent);
  t->setObjectName(QString::fromLatin1(name));
  t->setModel(model);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->horizontalHeader()->setHighlightSections(false);
  FrameCursorCell(t);
  return t;
}

// The item gets an empty handler; the caller connects toggled itself. The state is set here,
// before that connection exists, so building the menu starts no reload.
QAction* PsumCheck(QMenu* menu, const char* name, const char8_t* text, bool on) {
  QAction* a = AddNamedItem(menu, name, Q(text), [] {});
  a->setCheckable(true);
  a->setChecked(on);
  return a;
}

}  // namespace

// Builds the widgets and connects them but gathers no data; the first gathering comes from Open
// through ShowView. BuildMenus needs the layout already set on the body, because it hangs the menu
// bar there. BuildMenus and BuildTools must both have run before the first ShowTab, since
// SyncBoxes writes to the controls of both.
TfmPsum::TfmPsum(QWidget* parent) : ScreenWindow("fmPSUM", parent) {
  setWindowTitle(Q(u8"収支一覧"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  BuildMenus(body);
  top_ = new QWidget(body);
  BuildTools(top_);
  layout->addWidget(top_);
  tcPsum_ = new QTabBar(body);
  tcPsum_->setObjectName(QStringLiteral("tcPsum"));
  tcPsum_->setFocusPolicy(Qt::NoFocus);
  for (const char8_t* t :
       {u8"月間一覧", u8"月間集計", u8"月間分析", u8"年間集計", u8"年間分析", u8"年間場所別集計"}) {
    tcPsum_->addTab(Q(t));
  }
  layout->addWidget(tcPsum_);
  stack_ = new QStackedWidget(body);
  gridPage_ = new QWidget(stack_);
  auto* gridLayout = new QVBoxLayout(gridPage_);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->setSpacing(0);
  model_ = new GridModel(rowCells_, this);
  totalModel_ = new GridModel(totalCells_, this);
  analysisModel_ = new GridModel(analysisCells_, this);
  dgPsum_ = PsumTable(gridPage_, "dgPsum", model_);
  dgPsumS_ = PsumTable(gridPage_, "dgPsumS", totalModel_);
  // The total row is a second table under the grid, without header, focus or visible scroll bars.
  // It lines up with the grid because ShowTab and FitCommentColumn give both tables the same
  // column widths.
  dgPsumS_->horizontalHeader()->hide();
  dgPsumS_->setFocusPolicy(Qt::NoFocus);
  dgPsumS_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dgPsumS_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The two horizontal scroll bars drive one another, so the totals stay under their columns
  // whichever table scrolls. This does not loop: setValue with the value a bar already has emits
  // nothing.
  connect(dgPsum_->horizontalScrollBar(), &QScrollBar::valueChanged,
          dgPsumS_->horizontalScrollBar(), &QScrollBar::setValue);
  connect(dgPsumS_->horizontalScrollBar(), &QScrollBar::valueChanged,
          dgPsum_->horizontalScrollBar(), &QScrollBar::setValue);
  ctPSum_ = new QChartView(gridPage_);
  ctPSum_->setObjectName(QStringLiteral("ctPSum"));
  ctPSum_->setMinimumHeight(160);
  gridLayout->addWidget(dgPsum_, 3);
  gridLayout->addWidget(dgPsumS_);
  gridLayout->addWidget(ctPSum_, 2);
  dgPsumX_ = PsumTable(stack_, "dgPsumX", analysisModel_);
  dgPsumX_->horizontalHeader()->hide();
  empty_ = NoDataLabel(stack_, Q(u8"データがありません"));
  stack_->addWidget(gridPage_);
  stack_->addWidget(dgPsumX_);
  stack_->addWidget(empty_);
  layout->addWidget(stack_, 1);
  setWidget(body);

  // The keys act wherever the focus is: the grids, the year and month boxes,
  // the empty page.
  for (QObject* o :
       std::initializer_list<QObject*>{dgPsum_, dgPsumX_, empty_, edYear_, cbxMonth_, this}) {
    // Must come after BuildTools and the tables, because the list holds their pointers and
    // eventFilter itself dereferences dgPsum_.
    o->installEventFilter(this);
  }
  // The viewport is a widget of its own, and its resize events do not pass through the filter on
  // dgPsum_. FitCommentColumn depends on them.
  dgPsum_->viewport()->installEventFilter(this);
  // Connected after the tabs are added: the first addTab makes tab 0 current and emits
  // currentChanged, which would otherwise gather a month while the window is still being built.
  connect(tcPsum_, &QTabBar::currentChanged, this, [this](int t) { ShowView(t); });
  connect(dgPsum_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { OpenCurrent(); });
  ApplyLayout();
  Vlm().receivers().Add(this);
}

// Leaves the receiver list first, so that no refresh code reaches a window that is being torn
// down. The settings are saved here as well as in closeEvent, which covers a window destroyed
// without being closed.
TfmPsum::~TfmPsum() {
  Vlm().receivers().Remove(this);
  screen_.SaveSettings();
}

void TfmPsum::closeEvent(QCloseEvent* event) {
  screen_.SaveSettings();
  ScreenWindow::closeEvent(event);
}

void TfmPsum::BuildMenus(QWidget* body) {
  auto* bar = new QMenuBar(body);
  bar->setObjectName(QStringLiteral("mmPsum"));
  body->layout()->setMenuBar(bar);
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  AddNamedItem(file, "mmTextOut", Q(u8"テキスト出力\tF8"),
               [this] { OutputMenu()->popup(QCursor::pos()); });
  AddNamedItem(file, "mmCnvKaimeData", Q(u8"旧形式データを全て新形式に変換する"), [this] {
    // PsumConvertOldData gets a runner instead of a window: it passes its work in as a job, and
    // the runner executes that job inside RunWithWait with the wait session as its argument.
    PsumConvertOldData(screen_, [this](const std::function<void(WaitSession&)>& job) {
      RunWithWait(this, false, [&job](WaitSession& wait) { job(wait); });
    });
    ShowTab();
  });
  file->addSeparator();
  AddNamedItem(file, "mmClose", Q(u8"収支一覧を閉じる(&X)\tF12"), [this] { close(); });
  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  AddNamedItem(edit, "mmImportResults", Q(u8"結果の取り込み\tF10"), [this] { ImportResults(); });
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  static const char8_t* const kViews[] = {u8"月間一覧", u8"月間集計", u8"月間分析",
                                          u8"年間集計", u8"年間分析", u8"年間場所別集計"};
  auto* viewGroup = new QActionGroup(this);
  for (int t = 0; t < kPsumViews; ++t) {
    // The item for view t shows F(t + 2), so view 0 has F2 and view 5 has F7. DoFunctionKey undoes
    // the same offset, and the two must change together.
    views_[t] = AddNamedItem(view, QStringLiteral("mmView%1").arg(t),
                             Q(kViews[t]) + QStringLiteral("\tF%1").arg(t + 2));
    views_[t]->setCheckable(true);
    viewGroup->addAction(views_[t]);
    // Connected to triggered, not toggled: SyncBoxes checks the item of the current view with
    // setChecked, which emits toggled only. With toggled, that would call ShowView again from
    // inside ShowTab.
    connect(views_[t], &QAction::triggered, this, [this, t] { ShowView(t); });
  }
  view->addSeparator();
  AddNamedItem(view, "mmDispDlog", Q(u8"当該レース一覧(WIN5は除く)\tShift+F5"), [this] {
    screen_.OpenRaceList(OpenContext{node(), this});
  });
  AddNamedItem(view, "mmDispPlog", Q(u8"当該レース収支検索(WIN5は除く)\tShift+F6"), [this] {
    screen_.OpenPlogRaces(OpenContext{node(), this});
  });
  QMenu* settings = bar->addMenu(Q(u8"この画面の設定(&S)"));
  const PsumFilters& f = screen_.filters;
  mmNoWin5_ = PsumCheck(settings, "mmNoWin5", u8"WIN5を集計対象に含めない", f.noWin5);
  mmSelBuyRace_ = PsumCheck(settings, "mmSelBuyRace", u8"購入金額の合計が0のレースは表示しない",
                            f.hideZeroStake);
  mmSelKakutei_ =
      PsumCheck(settings, "mmSelKakutei", u8"未確定・中止のレースは表示しない", f.hideUnsettled);
  mmDispHenkan_ =
      PsumCheck(settings, "mmDispHenkan", u8"返還を明示する(月間一覧)", screen_.showRefunds);
  mmSelBuyFocus_ =
      PsumCheck(settings, "mmSelBuyFocus", u8"購入金額が0の目は外す", f.dropZeroAmount);
  mmSelHitRace_ = PsumCheck(settings, "mmSelHitRace", u8"的中レースのみ表示(非保持)", f.hitsOnly);
  connect(mmNoWin5_, &QAction::toggled, this, [this](bool on) {
    // Goes through SetNoWin5 instead of writing the member, because the switch also decides
    // whether a pressed WIN5 button counts among the bet types.
    screen_.SetNoWin5(on);
    FilterChanged();
  });
  // One handler for the switches that are plain members of PsumFilters: it stores the new state
  // through the member pointer and has the view gathered again. SyncBoxes has to block these
  // signals when it sets the items, since the handler does not look at syncing_.
  const auto filter = [this](QAction* a, bool PsumFilters::*member) {
    connect(a, &QAction::toggled, this, [this, member](bool on) {
      screen_.filters.*member = on;
      FilterChanged();
    });
  };
  filter(mmSelBuyRace_, &PsumFilters::hideZeroStake);
  filter(mmSelKakutei_, &PsumFilters::hideUnsettled);
  filter(mmSelBuyFocus_, &PsumFilters::dropZeroAmount);
  filter(mmSelHitRace_, &PsumFilters::hitsOnly);
  // Showing refunds changes how the cells read, not which rows are gathered, so a repaint is
  // enough and the current cell stays where it is.
  connect(mmDispHenkan_, &QAction::toggled, this, [this](bool on) {
    screen_.showRefunds = on;
    dgPsum_->viewport()->update();
  });
  QMenu* border = settings->addMenu(Q(u8"勝敗ボーダー回収率の設定"));
  border->setObjectName(QStringLiteral("mmBorder"));
  auto* borderGroup = new QActionGroup(this);
  for (int i = 0; i < 7; ++i) {
    borders_[i] = AddNamedItem(border, QStringLiteral("mmBorder%1").arg(i),
                               QStringLiteral("%1%").arg(kPsumBorderRates[static_cast<size_t>(i)]));
    borders_[i]->setCheckable(true);
    borders_[i]->setChecked(i == screen_.borderIndex());
    borderGroup->addAction(borders_[i]);
    // The border can be set here and in cbxBoarder_. Both go through SetBorderIndex and
    // FilterChanged, and SyncBoxes then brings the other control into line. As with the view
    // items, triggered stays silent when SyncBoxes checks an item.
    connect(borders_[i], &QAction::triggered, this, [this, i] {
      screen_.SetBorderIndex(i);
      FilterChanged();
    });
  }
  AddNamedItem(settings, "mmInitEnv", Q(u8"各設定を初期設定に戻す"), [this] {
    // The controls are not touched here; FilterChanged ends in SyncBoxes, which copies the border
    // and the menu switches back from screen_.
    screen_.ResetSettings();
    FilterChanged();
  });
  mmLarge_ =
      PsumCheck(settings, "mmLarge", u8"この画面の表以外の文字等をを拡大する", screen_.large);
  connect(mmLarge_, &QAction::toggled, this, [this](bool on) {
    screen_.large = on;
    // The enlargement covers the tool bar, the tabs and the empty page but not the tables, so the
    // column widths stay valid and ShowTab is not needed.
    ApplyLayout();
  });
  // The hidden steps "↑" and "↓".
  for (const int step : {-1, 1}) {
    // These actions sit in no menu and work through their shortcuts alone, Shift+PageUp for -1 and
    // Shift+PageDown for +1. The shortcut context limits them to this window and its children, and
    // eventFilter lets the shifted page keys pass for their sake.
    auto* a = new QAction(step < 0 ? Q(u8"↑") : Q(u8"↓"), this);
    a->setObjectName(step < 0 ? QStringLiteral("mmUp") : QStringLiteral("mmDown"));
    a->setShortcut(step < 0 ? QKeySequence(Qt::SHIFT | Qt::Key_PageUp)
                            : QKeySequence(Qt::SHIFT | Qt::Key_PageDown));
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, [this, step] {
      // ArrowStep has already reloaded when it returns true, so the tab only has to be shown; a
      // call to Reload here would gather the period twice.
      if (screen_.ArrowStep(step)) ShowTab();
    });
  }
}

// Fills the tool bar from the state screen_ already holds. Starting values are set before the
// signals are connected, so none of them causes a reload. The handlers that react to boxes also
// written by SyncBoxes return while syncing_ is set.
void TfmPsum::BuildTools(QWidget* top) {
  // Two rows: the year, month and bet types above, the lists below, so that
  // every control keeps its text on a narrow screen.
  auto* rows = new QVBoxLayout(top);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  auto* row = new QHBoxLayout;
  auto* lists = new QHBoxLayout;
  rows->addLayout(row);
  rows->addLayout(lists);
  edYear_ = new QSpinBox(top);
  edYear_->setObjectName(QStringLiteral("edYear"));
  // The range has to precede the value: a spin box starts with 0 to 99 and would cut a year such
  // as 2024 down to 99.
  edYear_->setRange(kPsumFirstYear, screen_.maxYear);
  edYear_->setValue(screen_.year);
  edYear_->setSuffix(Q(u8"年"));
  // Typed years are not taken: the spin steps through the range.
  if (auto* edit = edYear_->findChild<QLineEdit*>()) edit->setReadOnly(true);
  row->addWidget(edYear_);
  cbxMonth_ = new QComboBox(top);
  cbxMonth_->setObjectName(QStringLiteral("cbxMonth"));
  // The months run from 12 down to 1, so index and month convert by 12 - x in both directions:
  // December is index 0, March index 9, and index 9 gives month 3 again. SyncBoxes and the handler
  // below rely on this order.
  for (int m = 12; m >= 1; --m)
    cbxMonth_->addItem(ToQString(ZenkakuNum2(m) + SJ(u8"月")).trimmed());
  cbxMonth_->setCurrentIndex(12 - screen_.month);
  cbxMonth_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  row->addWidget(cbxMonth_);
  // udMonth: its buttons step the month, across the year's end.
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  for (const int step : {1, -1}) {
    auto* b = new QToolButton(top);
    b->setObjectName(step > 0 ? QStringLiteral("udMonthUp") : QStringLiteral("udMonthDown"));
    b->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
    b->setFixedSize(16, 11);
    b->setFocusPolicy(Qt::NoFocus);
    spin->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, step] {
      if (screen_.StepMonth(step)) ShowTab();
    });
  }
  row->addLayout(spin);
  connect(edYear_, &QSpinBox::valueChanged, this, [this](int y) {
    if (syncing_) return;
    screen_.year = y;
    Reload();
  });
  connect(cbxMonth_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // A combo box reports index -1 when it has no current item; without the test that would become
    // month 13.
    if (syncing_ || i < 0) return;
    screen_.month = 12 - i;
    Reload();
  });
  // The order is the bit order of the filter: button t stands for bit t, with WIN5 last as bit 8.
  // Moving an entry would make a button filter another bet type.
  static const struct {
    const char* name;
    const char8_t* text;
  } kTypes[] = {{"spbTan", u8"単勝"},     {"spbFuku", u8"複勝"},    {"spbWakuren", u8"枠連"},
                {"spbUmaren", u8"馬連"},  {"spbWide", u8"ワイド"},  {"spbUmatan", u8"馬単"},
                {"spb3RenF", u8"３連複"}, {"spb3RenT", u8"３連単"}, {"spbWin5", u8"WIN5"}};
  for (int t = 0; t < 9; ++t) {
    auto* b = new QToolButton(top);
    b->setObjectName(QString::fromLatin1(kTypes[t].name));
    b->setText(Q(kTypes[t].text));
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    typeButtons_[t] = b;
    row->addWidget(b);
    connect(b, &QToolButton::toggled, this, [this] {
      // The bits are built anew from the whole row of buttons on each toggle, so no separate state
      // can drift from what is shown. With the first button and WIN5 down the result is 1 + 256 =
      // 257; with none down it is 0, which the filter takes as every type.
      int bits = 0;
      for (int i = 0; i < 9; ++i) {
        if (typeButtons_[i]->isChecked()) bits |= 1 << i;
      }
      screen_.SetBetTypeButtons(bits);
      FilterChanged();
    });
  }
  spbWin5_ = typeButtons_[8];
  // Adds a caption and an empty combo box to the lower row. The lambda captures the local layout
  // by reference, so it must not be kept beyond this method.
  const auto labelled = [&](const char8_t* caption, const char* name) {
    auto* label = new QLabel(Q(caption), top);
    lists->addWidget(label);
    auto* box = new QComboBox(top);
    box->setObjectName(QString::fromLatin1(name));
    box->setFocusPolicy(Qt::ClickFocus);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lists->addWidget(box);
    return std::make_pair(label, box);
  };
  cbxBoarder_ = labelled(u8"勝敗ボーダー回収率", "cbxBoarder").second;
  for (const char8_t* r : {u8" 80%", u8"100%", u8"120%", u8"150%", u8"200%", u8"300%", u8"500%"}) {
    cbxBoarder_->addItem(Q(r));
  }
  cbxBoarder_->setCurrentIndex(screen_.borderIndex());
  connect(cbxBoarder_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (syncing_ || i < 0) return;
    screen_.SetBorderIndex(i);
    FilterChanged();
  });
  cbxPlace_ = labelled(u8"場所", "cbxPlace").second;
  cbxPlace_->addItem(Q(u8"全場"));
  // Entry 0 is all racecourses, so the index of a later entry is the racecourse code itself and
  // goes into the filter unchanged.
  for (int p = 1; p <= kPsumPlaces; ++p) cbxPlace_->addItem(ToQString(PlaceName(p)));
  connect(cbxPlace_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (syncing_ || i < 0) return;
    screen_.filters.place = i;
    FilterChanged();
  });
  cbxArea_ = labelled(u8"買い目エリア", "cbxArea").second;
  cbxArea_->addItem(Q(u8"全"));
  // Entry 0 is all areas and area a sits at index a + 1, the form filters.area expects: the area
  // lettered Ｂ has a = 1 and is stored as 2.
  for (int a = 0; a < Bets().AreaCount(); ++a) {
    cbxArea_->addItem(QString(QChar(0xFF21 + a)));  // the full-width letters Ａ on
  }
  connect(cbxArea_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (syncing_ || i < 0) return;
    screen_.filters.area = i;
    FilterChanged();
  });
  auto right = labelled(u8"右項目", "cbxCommCont");
  commContLabel_ = right.first;
  cbxCommCont_ = right.second;
  for (const char8_t* r : {u8"買い目コメント", u8"レースコメント", u8"条件・レース名"})
    cbxCommCont_->addItem(Q(r));
  cbxCommCont_->setCurrentIndex(screen_.rightItem);
  connect(cbxCommCont_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (syncing_ || i < 0) return;
    screen_.rightItem = i;
    // The right item affects only the text of the cells, so the model is reset without gathering
    // the month again.
    model_->Reset();
  });
  lists->addStretch(1);
  row->addStretch(1);
  auto* plog = new QToolButton(top);
  plog->setObjectName(QStringLiteral("spbPlog"));
  plog->setText(Q(u8"期間指定集計"));
  plog->setFocusPolicy(Qt::NoFocus);
  row->addWidget(plog);
  connect(plog, &QToolButton::clicked, this, [this] {
    screen_.OpenPlogPeriod(OpenContext{node(), this});
  });
  auto* close = new QToolButton(top);
  close->setObjectName(QStringLiteral("spbClose"));
  close->setText(Q(u8"閉じる"));
  close->setFocusPolicy(Qt::NoFocus);
  row->addWidget(close);
  connect(close, &QToolButton::clicked, this, [this] { this->close(); });
}

// The window is shown before the first ShowView, because that call measures the grid's viewport
// for the comment column and asks whether the chart is visible, and both answers depend on a
// window on screen.
void TfmPsum::Open(WindowHistory::NodeId parent) {
  TVLM& v = Vlm();
  resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  Register(parent, kPsumImage, SJ(u8"収支一覧"));
  SetKeys();
  ShowWindow();
  ShowView(kPsumMonthList);
}

// Copies the state of screen_ into the controls; screen_ is the master and the controls follow.
// Two guards keep this from starting a reload: syncing_ for the boxes, whose handlers test it, and
// signal blockers for the switches and the tab bar, whose handlers do not. Anything added here
// needs one of the two.
void TfmPsum::SyncBoxes() {
  syncing_ = true;
  edYear_->setValue(screen_.year);
  cbxMonth_->setCurrentIndex(12 - screen_.month);
  cbxBoarder_->setCurrentIndex(screen_.borderIndex());
  borders_[screen_.borderIndex()]->setChecked(true);
  const QSignalBlocker b1(mmNoWin5_), b2(mmSelBuyRace_), b3(mmSelKakutei_), b4(mmSelBuyFocus_),
      b5(mmSelHitRace_);
  mmNoWin5_->setChecked(screen_.filters.noWin5);
  mmSelBuyRace_->setChecked(screen_.filters.hideZeroStake);
  mmSelKakutei_->setChecked(screen_.filters.hideUnsettled);
  mmSelBuyFocus_->setChecked(screen_.filters.dropZeroAmount);
  mmSelHitRace_->setChecked(screen_.filters.hitsOnly);
  views_[screen_.view]->setChecked(true);
  if (tcPsum_->currentIndex() != screen_.view) {
    // Without the blocker currentChanged would call ShowView, which reloads and comes back here
    // through ShowTab. When the user clicked the tab, the index already agrees and this step is
    // skipped.
    const QSignalBlocker block(tcPsum_);
    tcPsum_->setCurrentIndex(screen_.view);
  }
  syncing_ = false;
}

// Gathers and then shows. Callers change screen_ first, be it the view, year, month or a filter,
// and this method reads the result from there.
void TfmPsum::Reload() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  screen_.Reload();
  QApplication::restoreOverrideCursor();
  ShowTab();
}

void TfmPsum::ShowView(int view) {
  // The clamp keeps the view within 0 to 5, because SyncBoxes uses it as an index into views_.
  screen_.view = std::clamp(view, 0, kPsumViews - 1);
  Reload();
}

void TfmPsum::FilterChanged() {
  // Must come before Reload: it marks the gathered year as stale. Otherwise a year view would find
  // its year already gathered and keep the sums made with the old filter.
  screen_.FiltersChanged();
  Reload();
}

// Sets fonts and row heights; the column widths belong to ShowTab. A change of the grid font sizes
// therefore needs both calls, in this order, as in OnRefresh.
void TfmPsum::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = screen_.large ? GetLargeScalePercent() : 100;
  ScaleWidgetFonts(percent, &scale_, {top_, tcPsum_, empty_});
  const int size = std::max(6, v.GridFontSize(1));
  const QFont font = MapFont(SJ(u8"ＭＳ ゴシック"), size);
  for (QTableView* t : {dgPsum_, dgPsumS_, dgPsumX_}) t->setFont(font);
  // u is the unit of the grid's measures, at least 4. With u = 8 a data row is 2 * 8 + 2 = 18
  // pixels high and the total row 22.
  const int u = std::max(4, v.GridFontSize(0));
  dgPsum_->verticalHeader()->setDefaultSectionSize(2 * u + 2);
  dgPsumX_->verticalHeader()->setDefaultSectionSize(2 * u + 2);
  dgPsumS_->verticalHeader()->setDefaultSectionSize(2 * u + 6);
  // With header and scroll bars off, the height is exactly one row plus the frame above and below:
  // with u = 8 and a frame of 1 that is 22 + 2 = 24.
  dgPsumS_->setFixedHeight(2 * u + 6 + 2 * dgPsumS_->frameWidth());
}

// Shows what screen_ holds now, without gathering. It picks one of three pages: the analysis
// table, the notice for an empty period, or the grid with totals and, in two year views, the
// chart. On the grid page the current cell returns to the first row and column, so callers that
// want another row must select it afterwards.
void TfmPsum::ShowTab() {
  SyncBoxes();
  model_->Reset();
  totalModel_->Reset();
  analysisModel_->Reset();
  const int view = screen_.view;
  const bool win5 = !screen_.filters.noWin5;
  edYear_->setVisible(true);
  cbxMonth_->setVisible(screen_.MonthView());
  spbWin5_->setVisible(win5);
  cbxCommCont_->setVisible(view == kPsumMonthList);
  commContLabel_->setVisible(view == kPsumMonthList);
  const int u = std::max(4, Vlm().GridFontSize(0));
  const int m = Vlm().MainWindow.CellSize;
  // The analysis views leave before the test for rows, so their table is shown even for a period
  // without data. The focus goes to the year box, which carries the key filter, so the window's
  // keys keep working.
  if (view == kPsumMonthAnalysis || view == kPsumYearAnalysis) {
    stack_->setCurrentWidget(dgPsumX_);
    for (int c = 0; c < analysisModel_->columnCount(); ++c)
      dgPsumX_->setColumnWidth(c, 12 * u + 4 + m);
    edYear_->setFocus();
    return;
  }
  if (!screen_.HasGridRows()) {
    // Nothing to sum: the period holds no bet data, which the panel names.
    empty_->setText(Q(u8"データがありません") + QLatin1Char('\n') +
                    (screen_.MonthView() ? Q(u8"(この月の買い目データはありません)")
                                         : Q(u8"(この年の買い目データはありません)")));
    stack_->setCurrentWidget(empty_);
    cbxMonth_->setFocus();
    return;
  }
  stack_->setCurrentWidget(gridPage_);
  const int columns = PsumColumnCount(view);
  for (int c = 0; c < columns; ++c) {
    // Both tables get the same width here; a width set on one of them alone would push the totals
    // out of line. A column of 12 units with u = 8 gets 12 * 8 + 4 = 100 pixels plus the cell size
    // m.
    const int width = PsumColumnUnits(view, c, win5) * u + 4 + m;
    dgPsum_->setColumnWidth(c, width);
    dgPsumS_->setColumnWidth(c, width);
  }
  FitCommentColumn();
  ctPSum_->setVisible(view == kPsumYearTotals || view == kPsumYearPlaces);
  // isVisible is true only when the parents are visible too, so this works because gridPage_ was
  // made the current page above. In the other grid views the chart is hidden and not rebuilt.
  if (ctPSum_->isVisible()) RebuildChart();
  dgPsum_->setFocus();
  dgPsum_->setCurrentIndex(model_->index(0, 0));
}

// Runs from ShowTab and whenever the grid's viewport changes size. The last column is left out of
// the sum, so repeated calls at the same size give the same width.
void TfmPsum::FitCommentColumn() {
  if (screen_.view != kPsumMonthList || stack_->currentWidget() != gridPage_) return;
  // The comment column takes what the others leave.
  const int columns = PsumColumnCount(kPsumMonthList);
  int others = 0;
  for (int c = 0; c + 1 < columns; ++c) others += dgPsum_->columnWidth(c);
  const int u = std::max(4, Vlm().GridFontSize(0));
  // With a viewport of 1000, other columns of 800 in sum and 12 columns, 1000 - 800 - 12 - 7 = 181
  // pixels remain. If the others take 960, only 21 remain; that is below 30, so the column gets
  // its fixed width instead and the table may scroll sideways.
  const int rest = dgPsum_->viewport()->width() - others - columns - 7;
  const int last = rest >= 30 ? rest : 4 * u + 4 + Vlm().MainWindow.CellSize;
  dgPsum_->setColumnWidth(columns - 1, last);
  dgPsumS_->setColumnWidth(columns - 1, last);
}

// Builds a new chart each time instead of updating the old one. The months are charted in the year
// totals, the ten racecourses in the other view; the WIN5 record that follows the racecourses gets
// no bar.
void TfmPsum::RebuildChart() {
  auto* chart = new QChart;
  chart->setTitle(Q(u8"収支グラフ"));
  auto* stake = new QBarSet(Q(u8"購入金額"));
  auto* ret = new QBarSet(Q(u8"払戻金額"));
  stake->setColor(Qt::red);
  ret->setColor(Qt::cyan);
  QStringList labels;
  const bool months = screen_.view == kPsumYearTotals;
  for (int i = 1; i <= (months ? 12 : kPsumPlaces); ++i) {
    const TPsumData& r = months ? screen_.MonthRecords[static_cast<size_t>(i - 1)]
                                : screen_.PlaceRecords[static_cast<size_t>(i - 1)];
    stake->append(static_cast<double>(r.Stake));
    ret->append(static_cast<double>(r.Return));
    labels << ToQString(months ? ZenkakuNum2(i) + SJ(u8"月") : PlaceName(i)).trimmed();
  }
  auto* series = new QBarSeries;
  series->append(stake);
  series->append(ret);
  chart->addSeries(series);
  auto* x = new QBarCategoryAxis;
  x->append(labels);
  chart->addAxis(x, Qt::AlignBottom);
  // An axis can be attached only once both it and the series belong to the chart, so addSeries and
  // addAxis have to come first.
  series->attachAxis(x);
  auto* y = new QValueAxis;
  y->setTitleText(Q(u8"金額"));
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
  // setChart takes over the new chart and releases the previous one to the caller, so the old
  // pointer is fetched first and deleted after the exchange. Without the delete each rebuild would
  // leak a chart.
  QChart* old = ctPSum_->chart();
  ctPSum_->setChart(chart);
  delete old;
}

// Gives the row counted from 1, as screen_ expects, and 0 when no cell is current or another page
// covers the grid. The page test matters because the hidden grid can still have a current cell.
int TfmPsum::CurrentRow() const {
  const QModelIndex i = dgPsum_->currentIndex();
  return i.isValid() && stack_->currentWidget() == gridPage_ ? i.row() + 1 : 0;
}

void TfmPsum::OpenCurrent() {
  const int row = CurrentRow();
  if (row == 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool changed =
      screen_.OpenCell(dgPsum_->currentIndex().column(), row, OpenContext{node(), this});
  QApplication::restoreOverrideCursor();
  if (!changed) return;
  // The view is read after OpenCell, which may have changed it. The month totals are shown afresh,
  // which moves the cursor to the first cell; elsewhere a repaint leaves the cursor on the row
  // that was opened.
  if (screen_.view == kPsumMonthTotals) {
    ShowTab();
  } else {
    dgPsum_->viewport()->update();
  }
}

void TfmPsum::ImportResults() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The result is not needed: a failed write is reported by screen_ itself, and the tab is shown
  // again in either case.
  screen_.ImportResults();
  QApplication::restoreOverrideCursor();
  ShowTab();
}

// Makes a new menu per call. popup returns at once, so the menu cannot be a local object;
// WA_DeleteOnClose removes it when it closes, and callers must not keep the pointer.
QMenu* TfmPsum::OutputMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmTextOut"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  AddNamedItem(menu, "pmTextOutS", Q(u8"整形テキスト形式(&T)"), [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PsumTextOut(screen_);
    QApplication::restoreOverrideCursor();
  });
  static const char8_t* const kCsv[] = {u8"買い目収支&CSV形式", u8"買い目収支CSV形式(項目名付き)",
                                        u8"買い目CSV形式"};
  static const char* const kNames[] = {"pmCsvOut0", "pmCsvOut1", "pmCsvOut2"};
  for (int tag = 0; tag < 3; ++tag) {
    AddNamedItem(menu, kNames[tag], Q(kCsv[tag]), [this, tag] {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      PsumCsvOut(screen_, tag);
      QApplication::restoreOverrideCursor();
      // In the year views the data is gathered again before ShowTab; in the month views the rows
      // are shown as PsumCsvOut leaves them.
      if (!screen_.MonthView()) screen_.Reload();
      ShowTab();
    });
  }
  return menu;
}

// Codes 2 to 12 are the plain function keys and 20 + n is Shift+Fn: 25 is the Shift+F5 of the menu
// and 26 its Shift+F6. Each code labelled here needs its branch in DoFunctionKey.
void TfmPsum::SetKeys() {
  ScreenWindow::SetKeys(24,
                        KeyLabels({{2, u8"月間一覧"},
                                   {3, u8"月間集計"},
                                   {4, u8"月間分析"},
                                   {5, u8"年間集計"},
                                   {6, u8"年間分析"},
                                   {7, u8"年場所別"},
                                   {8, u8"出力"},
                                   {10, u8"結果取込"},
                                   {12, u8"閉じる"},
                                   {25, u8"ﾚｰｽ一覧"},
                                   {26, u8"収支検索"}}),
                        [this](int code) { DoFunctionKey(code); });
}

void TfmPsum::DoFunctionKey(int code) {
  // Takes the focus to the window, which carries the key filter itself. The codes that show a tab
  // pass it on from there, since ShowTab picks the widget for the page.
  setFocus();
  if (code >= 2 && code <= 7) {
    ShowView(code - 2);
    return;
  }
  switch (code) {
    case 8:
      OutputMenu()->popup(top_->mapToGlobal(QPoint(20, 10)));
      break;
    case 10:
      ImportResults();
      break;
    case 12:
      close();
      break;
    case 25:
      screen_.OpenRaceList(OpenContext{node(), this});
      break;
    case 26:
      screen_.OpenPlogRaces(OpenContext{node(), this});
      break;
    default:
      break;
  }
}

// Lets screen_ decide whether a page key leaves the month or year. If it does not move, nothing
// changes here and eventFilter decides what becomes of the key.
void TfmPsum::Page(bool down) {
  int select = 1;
  const int row = CurrentRow();
  const bool moved = down ? screen_.PageDown(row, &select) : screen_.PageUp(row, &select);
  if (!moved) return;
  ShowTab();
  const int rows = model_->rowCount();
  // Has to follow ShowTab, which puts the cursor on the first row. A negative select means the
  // last row: with 9 rows that is index 8.
  if (rows > 0) dgPsum_->setCurrentIndex(model_->index(select < 0 ? rows - 1 : 0, 0));
}

// Answers the refresh codes this window registered for in its constructor. Marks are read again
// for the changed race before the repaint; for comments the repaint alone makes the view ask the
// model for its cells again.
void TfmPsum::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshLayout:
      ApplyLayout();
      ShowTab();
      break;
    case kRefreshMarks:
      screen_.RereadMarks(Vlm().ChangedMarkKey);
      dgPsum_->viewport()->update();
      break;
    case kRefreshComments:
      dgPsum_->viewport()->update();
      break;
    default:
      break;
  }
}

// Sees the events of the filtered widgets before they do. Returning true consumes the key; leaving
// the switch by break passes it on to the widget through the base class. Enter is consumed even
// when OpenCurrent finds no grid row.
bool TfmPsum::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dgPsum_->viewport() && event->type() == QEvent::Resize) FitCommentColumn();
  if (event->type() == QEvent::KeyRelease) FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  if (event->type() != QEvent::KeyPress) return ScreenWindow::eventFilter(watched, event);
  const auto* k = static_cast<QKeyEvent*>(event);
  const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      OpenCurrent();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      if (shift) break;
      // Page returns nothing, so a move is detected by comparing year and month as one number, for
      // example 202412 before and 202501 after.
      const int before = screen_.year * 100 + screen_.month;
      Page(k->key() == Qt::Key_PageDown);
      // Unmoved: the grid scrolls as usual; the boxes take no page steps.
      if (screen_.year * 100 + screen_.month == before && watched == dgPsum_) break;
      return true;
    }
    case Qt::Key_Space:
      // Space goes to the next view and Shift+Space to the previous one, in a ring. Adding
      // kPsumViews keeps the left side of % from going negative: from view 0 backwards, (0 - 1 +
      // 6) % 6 = 5.
      ShowView((screen_.view + (shift ? -1 : 1) + kPsumViews) % kPsumViews);
      return true;
    case Qt::Key_Escape:
    case Qt::Key_Slash:
      close();
      return true;
    default:
      break;
  }
  return ScreenWindow::eventFilter(watched, event);
}

// Sets how a DispPsumReq is answered, by hiding the menu panel and opening a new child window, and
// adds the menu command. The command only sends that request, so the menu and any other sender of
// the request open the window the same way.
void RegisterPsumScreens(ScreenRegistry& registry) {
  registry.Set<DispPsumReq>([](const DispPsumReq&, const OpenContext& ctx) {
    Vlm().ShowMenuPanel(false);
    auto* w = NewChildScreen<TfmPsum>(ctx);
    w->Open(ctx.parent);
    return true;
  });
  MenuCommand command{"spbDispPsum",
                      0,
                      SJ(u8"ファイル(&F)"),
                      SJ(u8"収支一覧"),
                      false,
                      false,
                      [](const OpenContext& ctx) { Vlm().Screens().Call(DispPsumReq{}, ctx); }};
  command.toolButton = SJ(u8"収支一覧");
  Commands().Add(std::move(command));
}

}  // namespace zelq
