/*
 * Builds and runs a modal, stay-on-top window that shows one race: header labels, a runner grid
 * switched by tabs, and bottom pages for corners, payouts, laps and the race comment. The guide_
 * object holds the race, its columns and its layouts, and the window paints what guide_ returns.
 * The constructor builds widgets from the stored flags, FormShow opens the race, and exec then
 * runs the dialog, in that order. A successful move to another race goes through Reload, which
 * refreshes texts, visibility and the silks list. Menu switches write their flag at once, while
 * tab, page, bounds and layouts are stored in done().
 */
#include "screens/extras/video_guide/ui/rvgd_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "app/ui/main_window.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/item_settings.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"
#include "intake/intake_state.h"
#include "intake/jv_features.h"
#include "screens/extras/video_guide/rvgd_settings.h"
#include "screens/extras/silks/ui/fuku_window.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "screens/results/race/ui/results_lap_strip_view.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_palette.h"

namespace zelq {

constexpr int kRvgdGuideWithRaceFlag = 11;     // [ENTD] WindowFlag
constexpr int kRvgdGuideWithPaddockFlag = 18;  // [ENTD] WindowFlag
constexpr int kRvgdHelpContext = 36501;

namespace {

// The filled background is what makes the colour set by RvgdPaint visible, since a plain label
// does not paint its Window colour. The object name is the key by which label() finds it again.
QLabel* RvgdLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setAutoFillBackground(true);
  return l;
}

// Without focus, a clicked button leaves the keyboard with the grid, so Space keeps switching tabs
// instead of pressing the button. Auto default is off because a push button in a dialog would
// otherwise react to Enter. A null hint leaves the tooltip unset.
QPushButton* RvgdButton(QWidget* parent, const char* name, const char8_t* caption,
                        const char8_t* hint) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(name);
  if (hint != nullptr) b->setToolTip(Q(hint));
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  return b;
}

// The tooltip repeats the text so that a clipped label can still be read. A caller that wants
// another hint has to set it after this call, as ShowRace does for the payouts.
void RvgdPaint(QLabel* l, const std::string& text, Color back) {
  l->setText(ToQString(text));
  l->setToolTip(ToQString(text));
  QPalette p = l->palette();
  p.setColor(QPalette::Window, ToQColor(back));
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
}

// Returns the first top-level widget that is a MainWindow, or null when there is none, so callers
// have to cope with null.
MainWindow* RvgdMainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<MainWindow*>(w)) return main;
  }
  return nullptr;
}

// "表のフォントサイズ", "透過表示時の文字の基本色" and the switches of "設定▼".
struct RvgdSwitch {
  const char* name;
  const char8_t* caption;
  int flag;
};
// BuildMenus turns each row into a checkable item and picks the refresh by flag. A new row whose
// flag is not named there just repaints the grid, which is too little if the switch alters columns
// or panels.
constexpr RvgdSwitch kRvgdSwitches[] = {
    {"pmNotDispUMark", u8"馬印を表示しない", rvgd_flag::kNoMarks},
    {"pmNotDispCUMark", u8"チェック馬マークを表示しない", rvgd_flag::kNoCheckBadge},
    {"pmNotUseCUColor", u8"チェック馬を色分けしない", rvgd_flag::kNoCheckHorse},
    {"pmNotUseCKColor", u8"チェック騎手を色分けしない", rvgd_flag::kNoCheckJockey},
    {"pmNotUseCCColor", u8"チェック調教師を色分けしない", rvgd_flag::kNoCheckTrainer},
    {"pmNotDispTop", u8"上段ガイドを表示しない", rvgd_flag::kNoTop},
    {"pmNotDispBottom", u8"下段ガイドを表示しない", rvgd_flag::kNoBottom},
    {"pmFirstTab", u8"常に出馬表タブから開く", rvgd_flag::kFirstTab},
};

}  // namespace

TfmRvgd::TfmRvgd(QWidget* parent, const std::string& raceKey, const std::string& monthDay)
    : QDialog(parent) {
  setObjectName("fmRVGD");
  setWindowTitle(Q(u8"レース映像ガイド"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetHelpContext(this, kRvgdHelpContext);
  guide_.raceKey = raceKey;
  guide_.monthDay = monthDay;
  // A video played from the guide opens no second guide.
  FlagString& entd = Shared().Entd.WindowFlag;
  // The old character is kept so that done() can put it back exactly as it was. The setting is
  // shared with the rest of the program, so the window has to end through done().
  savedGuideFlag_ = entd.At(kRvgdGuideWithRaceFlag);
  entd.SetOn(kRvgdGuideWithRaceFlag, false);
  RvgdState& s = RvgdSettings();
  FlagString& f = s.WindowFlag;
  f.text() = FillFromTemplate(f.str(), kRvgdFlagDefault);
  // The size menu offers steps 0 to 5, so a larger stored digit would match no entry. A stored 7,
  // for instance, becomes 1, the second size.
  if (f.Digit(rvgd_flag::kFontStep) > 5) f.Set(rvgd_flag::kFontStep, '1');
  const bool first = f.IsOn(rvgd_flag::kFirstTab);
  // The tab has to be known before BuildWindow, which selects it in the tab bar. The clamp keeps a
  // stored digit beyond the last tab from selecting a tab that does not exist.
  guide_.tab = first ? 0 : std::clamp(f.Digit(rvgd_flag::kTab), 0, rvgd_tab::kCount - 1);
  BuildWindow();
  BuildMenus();
  // The pages exist only after BuildWindow, hence the place of this line. Indexes 0 to 3 are
  // corners, payouts, laps and comment, in the order the pages are added.
  pcBottom_->setCurrentIndex(first ? 0 : std::clamp(f.Digit(rvgd_flag::kBottomPage), 0, 3));
  // Bounds from the settings, kept on the screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget* main = RvgdMainWindow();
  int left = s.WindowLeft != 0 ? s.WindowLeft : 0;
  int top = s.WindowTop > 0 ? s.WindowTop : 0;
  // A size that was not stored falls back to the main window's size, and to 600 by 300 when there
  // is no main window.
  const int width = s.WindowWidth > 0 ? s.WindowWidth : (main != nullptr ? main->width() : 600);
  const int height = s.WindowHeight > 0 ? s.WindowHeight : (main != nullptr ? main->height() : 300);
  // At least 30 pixels of the window must stay reachable. On an area 1920 wide, a left of 1890 is
  // kept and 1891 goes back to 0.
  if (left < 0 || left > screen.width() - 30) left = 0;
  if (top < 0 || top > screen.height() - 30) top = 0;
  setGeometry(left, top, width, height);
  // The normal bounds are set first, so that leaving the maximised state has a size and place to
  // return to.
  if (f.IsOn(rvgd_flag::kMaximised)) setWindowState(Qt::WindowMaximized);
}

TfmRvgd::~TfmRvgd() = default;

// Gives null for an unknown name, and ShowRace uses the result unchecked. A label renamed in
// BuildWindow must therefore be renamed there too.
QLabel* TfmRvgd::label(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}

// Finds the switches made by check() in BuildMenus, which sets their object names. The size and
// colour entries get no name and cannot be found this way.
QAction* TfmRvgd::envItem(const char* name) const {
  return pmSetEnv_->findChild<QAction*>(QString::fromLatin1(name));
}

void TfmRvgd::BuildWindow() {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(2, 2, 2, 2);
  box->setSpacing(2);
  // Tool bar.
  auto* bar = new QHBoxLayout;
  bar->setSpacing(1);
  auto* back = RvgdButton(this, "spbBackRace", u8"◀", u8"前のレース(成績が確定しているレースのみ)");
  auto* next = RvgdButton(this, "spbNextRace", u8"▶", u8"次のレース(成績が確定しているレースのみ)");
  spbOtherPlace_ = RvgdButton(this, "spbOtherPlace", u8"他場▼",
                              u8"成績が確定している他場のレースに移動できます");
  spbPlayMovie_ = RvgdButton(this, "spbPlayMovie", u8"レース", u8"レース映像を再生する");
  auto* paddock = RvgdButton(this, "spbPaddock", u8"Ｐ", u8"パドック映像を再生する");
  auto* env = RvgdButton(this, "spbSetEnvMenu", u8"設定▼", nullptr);
  spbSetDispItem_ =
      RvgdButton(this, "spbSetDispItem", u8"項目設", u8"この画面の項目レイアウトを設定する");
  auto* fuku = RvgdButton(this, "spbDispFuku", u8"勝負服", nullptr);
  auto* close = RvgdButton(this, "spbClose", u8"×", u8"閉じる");
  for (QPushButton* b :
       {back, next, spbOtherPlace_, spbPlayMovie_, paddock, env, spbSetDispItem_, fuku})
    bar->addWidget(b);
  bar->addStretch();
  bar->addWidget(close);
  box->addLayout(bar);
  connect(back, &QPushButton::clicked, this, [this] { spbBackRaceClick(); });
  connect(next, &QPushButton::clicked, this, [this] { spbNextRaceClick(); });
  connect(spbPlayMovie_, &QPushButton::clicked, this, [this] { spbPlayMovieClick(); });
  connect(paddock, &QPushButton::clicked, this, [this] { pmPaddockClick(); });
  connect(spbSetDispItem_, &QPushButton::clicked, this, [this] { spbSetDispItemClick(); });
  connect(fuku, &QPushButton::clicked, this, [this] { spbDispFukuClick(); });
  fuku->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(fuku, &QPushButton::customContextMenuRequested, this, [this] {
    // A right press moves the list to the screen's corner.
    if (fuku_ == nullptr) return;
    fuku_->move(0, 0);
    fuku_->show();
  });
  // Closing by accept leads to done(), where the settings are saved.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(spbOtherPlace_, &QPushButton::clicked, this, [this] {
    pmOtherPlace_->exec(spbOtherPlace_->mapToGlobal(QPoint(0, spbOtherPlace_->height())));
  });
  connect(env, &QPushButton::clicked, this,
          [this, env] { pmSetEnv_->exec(env->mapToGlobal(QPoint(0, env->height()))); });

  // Top guide.
  plGuide_ = new QWidget(this);
  plGuide_->setObjectName("plGuide");
  auto* top = new QHBoxLayout(plGuide_);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(2);
  // The order here is the order on screen. ShowRace looks the labels up by these same names.
  for (const char* name : {"lbDate", "lbRaceNo", "lbKaisai", "lbClass", "lbTitle", "lbCourse",
                           "plTime", "lbBaba", "lbTenko"})
    top->addWidget(RvgdLabel(plGuide_, name));
  top->addStretch();
  box->addWidget(plGuide_);

  tcRVGD_ = new QTabBar(this);
  tcRVGD_->setObjectName("tcRVGD");
  for (int t = 0; t < rvgd_tab::kCount; ++t) tcRVGD_->addTab(ToQString(RvgdTabCaption(t)));
  // The tabs are added and selected before the signal is connected. A tab bar reports a change as
  // soon as it gets its first tab, and the handler would then reach ApplyLayout while the grid and
  // panels do not exist yet.
  tcRVGD_->setCurrentIndex(guide_.tab);
  tcRVGD_->setFocusPolicy(Qt::NoFocus);
  // Clicks on a tab and SelectTab both end up here. The columns are rebuilt before the layout,
  // because ApplyLayout asks guide_ for their count and widths.
  connect(tcRVGD_, &QTabBar::currentChanged, this, [this](int t) {
    guide_.tab = t;
    guide_.BuildColumns();
    ApplyLayout();
  });
  box->addWidget(tcRVGD_);

  model_ = new GridModel(grid_, this);
  dgRVGD_ = NewListCellGrid(this, "dgRVGD", model_);
  // Two filters are needed because a table receives mouse presses on its viewport but key presses
  // on itself.
  dgRVGD_->viewport()->installEventFilter(this);
  dgRVGD_->installEventFilter(this);
  connect(dgRVGD_, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = dgRVGD_->indexAt(at);
    // Clicked rows are counted from 1, so 0 means no row, while columns count from 0 and use -1
    // for none. A press on the third model row gives 3.
    PreparePopup(i.isValid() ? i.row() + 1 : 0, i.isValid() ? i.column() : -1);
    pmRVGD_->exec(dgRVGD_->viewport()->mapToGlobal(at));
  });
  connect(dgRVGD_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    clickedRow_ = i.row() + 1;
    clickedCol_ = i.column();
    // A double click opens the mark menu if the column belongs to a mark set and the row holds a
    // runner. Other cells just update the remembered position.
    const int set = RvgdMarkSetOfItem(guide_.ColumnItem(i.column()));
    if (set > 0 && guide_.RowRunner(clickedRow_) > 0) {
      markSet_ = set;
      OpenMarkMenu();
    }
  });
  box->addWidget(dgRVGD_, 1);
  lbNoData_ = RvgdLabel(this, "lbNoData");
  lbNoData_->setAlignment(Qt::AlignCenter);
  box->addWidget(lbNoData_, 1);

  // Bottom pages.
  plBottom_ = new QWidget(this);
  plBottom_->setObjectName("plBottom");
  auto* bottom = new QVBoxLayout(plBottom_);
  bottom->setContentsMargins(0, 0, 0, 0);
  pcBottom_ = new QTabWidget(plBottom_);
  pcBottom_->setObjectName("pcBottom");
  pcBottom_->setTabPosition(QTabWidget::South);
  meCornerPos_ = new QPlainTextEdit(pcBottom_);
  meCornerPos_->setObjectName("meCornerPos");
  meCornerPos_->setReadOnly(true);
  pcBottom_->addTab(meCornerPos_, Q(u8"コーナー"));
  auto* payPage = new QWidget(pcBottom_);
  auto* pays = new QVBoxLayout(payPage);
  pays->setContentsMargins(0, 0, 0, 0);
  pays->setSpacing(1);
  static const char* const kPayoutLabels[8] = {"lbTansho",     "lbFukusho",  "lbWakuren",
                                               "lbUmaren",     "lbWide",     "lbUmatan",
                                               "lbSanrenpuku", "lbSanrentan"};
  // The array index ties each label to the entry of the same index in the payouts that ShowRace
  // reads, so both orders have to change together.
  for (size_t i = 0; i < 8; ++i) {
    payouts_[i] = RvgdLabel(payPage, kPayoutLabels[i]);
    pays->addWidget(payouts_[i]);
  }
  pays->addStretch();
  pcBottom_->addTab(payPage, Q(u8"配当"));
  auto* lapPage = new QWidget(pcBottom_);
  auto* laps = new QVBoxLayout(lapPage);
  laps->setContentsMargins(0, 0, 0, 0);
  pbLap_ = new LapStripView(lapPage);
  laps->addWidget(pbLap_);
  for (const char* name : {"stTsuka", "stAgari", "stAveLap"})
    laps->addWidget(RvgdLabel(lapPage, name));
  laps->addStretch();
  pcBottom_->addTab(lapPage, Q(u8"ラップ"));
  auto* commPage = new QWidget(pcBottom_);
  auto* comm = new QHBoxLayout(commPage);
  lbRaceComm_ = RvgdLabel(commPage, "lbRaceComm");
  lbRaceComm_->setWordWrap(true);
  // A label has no double click signal, so eventFilter catches that event and opens the comment
  // editor.
  lbRaceComm_->installEventFilter(this);
  comm->addWidget(lbRaceComm_, 1);
  auto* edit = RvgdButton(commPage, "spbEditRaceComm", u8"編集", nullptr);
  connect(edit, &QPushButton::clicked, this, [this] { EditRaceComment(); });
  comm->addWidget(edit);
  pcBottom_->addTab(commPage, Q(u8"コメント"));
  bottom->addWidget(pcBottom_);
  box->addWidget(plBottom_);
}

void TfmRvgd::BuildMenus() {
  FlagString& f = RvgdSettings().WindowFlag;
  pmOtherPlace_ = new QMenu(this);
  pmOtherPlace_->setObjectName("pmOtherPlace");
  static const char8_t* const kPlaces[3] = {u8"他場１", u8"他場２", u8"他場３"};
  for (int i = 0; i < 3; ++i) {
    // The captions are placeholders until ShowNoData writes the real caption, visibility and
    // meeting key into these actions. MoveOtherPlace reads the key back by the same index.
    placeItems_[static_cast<size_t>(i)] =
        pmOtherPlace_->addAction(Q(kPlaces[i]), this, [this, i] { MoveOtherPlace(i); });
  }
  pmOtherPlace_->addSeparator();
  placeItems_[3] =
      pmOtherPlace_->addAction(Q(u8"最初に開いたレース"), this, [this] { MoveOtherPlace(3); });
  placeItems_[3]->setObjectName("pmFirstRace");

  pmSetEnv_ = new QMenu(this);
  pmSetEnv_->setObjectName("pmSetEnv");
  QMenu* sizes = pmSetEnv_->addMenu(Q(u8"表のフォントサイズ"));
  auto* sizeGroup = new QActionGroup(sizes);
  static const char8_t* const kSizes[6] = {u8"小", u8"中", u8"大１", u8"大２", u8"大３", u8"大４"};
  for (int t = 0; t < 6; ++t) {
    QAction* a = sizes->addAction(Q(kSizes[t]));
    a->setCheckable(true);
    a->setChecked(f.Digit(rvgd_flag::kFontStep) == t);
    sizeGroup->addAction(a);
    // The signal is triggered, not toggled, so the handler runs once for the chosen size and not
    // also for the entry that the group unticks.
    connect(a, &QAction::triggered, this, [this, t] {
      RvgdSettings().WindowFlag.Set(rvgd_flag::kFontStep, static_cast<char>('0' + t));
      ApplyLayout();
    });
  }
  // Adds a checkable item. The tick is set before the signal is connected, so building the menu
  // stores nothing and starts no refresh. On a toggle the flag is written first and the refresh
  // runs second, because the refresh functions read the flag back from the settings.
  const auto check = [this, &f](const char* name, const char8_t* caption, int flag,
                                std::function<void()> then) {
    QAction* a = pmSetEnv_->addAction(Q(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    a->setChecked(f.IsOn(flag));
    connect(a, &QAction::toggled, this, [flag, then](bool on) {
      RvgdSettings().WindowFlag.SetOn(flag, on);
      then();
    });
  };
  check("pmLarge", u8"表以外の文字等をを拡大する", rvgd_flag::kLarge, [this] { ApplyLayout(); });
  check("pmTouka", u8"なるべく透過表示にしてみる", rvgd_flag::kTransparent,
        [this] { ApplyTransparency(); });
  QMenu* colours = pmSetEnv_->addMenu(Q(u8"透過表示時の文字の基本色"));
  auto* colourGroup = new QActionGroup(colours);
  static const char8_t* const kColours[8] = {u8"白",     u8"赤", u8"黒",   u8"緑",
                                             u8"ピンク", u8"銀", u8"黄色", u8"水色"};
  for (int t = 0; t < 8; ++t) {
    QAction* a = colours->addAction(Q(kColours[t]));
    a->setCheckable(true);
    colourGroup->addAction(a);
    connect(a, &QAction::triggered, this, [this, t] {
      RvgdSettings().WindowFlag.Set(rvgd_flag::kTextColour, static_cast<char>('0' + t));
      ApplyTransparency();
    });
  }
  // The colour tick is set when the menu opens, not when it is built. With eight colours, a stored
  // 9 falls back to the first entry rather than indexing past the list. Setting the tick from code
  // does not fire triggered, so nothing is stored by opening the menu.
  connect(pmSetEnv_, &QMenu::aboutToShow, this, [colours] {
    const int index = RvgdSettings().WindowFlag.Digit(rvgd_flag::kTextColour);
    const QList<QAction*> items = colours->actions();
    items[index < items.size() ? index : 0]->setChecked(true);
  });
  pmSetEnv_->addSeparator();
  for (const RvgdSwitch& s : kRvgdSwitches) {
    const int flag = s.flag;
    // The refresh depends on what the switch touches. Marks and the check badge rebuild the
    // columns, the two panel switches change visibility, and the rest repaint the cells. The
    // first-tab switch shows its effect when the next window is constructed.
    check(s.name, s.caption, flag, [this, flag] {
      if (flag == rvgd_flag::kNoMarks || flag == rvgd_flag::kNoCheckBadge) {
        guide_.BuildColumns();
        ApplyLayout();
      } else if (flag == rvgd_flag::kNoTop || flag == rvgd_flag::kNoBottom) {
        ShowGuidePanels();
      } else {
        dgRVGD_->viewport()->update();
      }
    });
  }
  pmSetEnv_->addSeparator();
  pmSetEnv_->addAction(Q(u8"このレースのパドック映像を再生する"), this,
                       [this] { pmPaddockClick(); });

  pmRVGD_ = new QMenu(this);
  pmRVGD_->setObjectName("pmRVGD");
  QMenu* types = MakeCheckHorseTypeMenu(pmRVGD_, [this](int type) {
    // The row was stored by PreparePopup just before the menu opened. Slots count from 1 and the
    // runner array from 0, so slot 5 reads element 4, and a row without a runner ends here.
    const int slot = guide_.RowRunner(clickedRow_);
    if (slot <= 0) return;
    CheckHorses().AddCheckHorse(
        guide_.race().sd.Runners[static_cast<size_t>(slot - 1)].Horse.UXCode.view(), type);
    dgRVGD_->viewport()->update();
  });
  types->setTitle(Q(u8"チェック馬に登録する"));
  pmEntryCheckUma_ = pmRVGD_->addMenu(types);
  pmDelCheckUma_ = pmRVGD_->addAction(Q(u8"チェック馬から削除する"), this, [this] {
    const int slot = guide_.RowRunner(clickedRow_);
    if (slot <= 0) return;
    CheckHorses().DeleteCheckHorse(
        guide_.race().sd.Runners[static_cast<size_t>(slot - 1)].Horse.UXCode.view());
    dgRVGD_->viewport()->update();
  });
  pmSetUMark_ = pmRVGD_->addAction(Q(u8"馬印を変更する"), this, [this] { OpenMarkMenu(); });
  pmRVGD_->addSeparator();
  pmUnvisibleThis_ =
      pmRVGD_->addAction(Q(u8"この項目を非表示にする"), this, [this] { pmUnvisibleThisClick(); });
  pmSetThisItem_ = pmRVGD_->addAction(Q(u8"この画面の項目レイアウトを設定する"), this,
                                      [this] { spbSetDispItemClick(); });
  pmRVGD_->addSeparator();
  pmRVGD_->addAction(Q(u8"閉じる"), this, &QDialog::accept);

  pmUMark_ = new QMenu(this);
  pmUMark_->setObjectName("pmUMark");
  // The list is rebuilt at each opening because markSet_ can differ from one opening to the next.
  // Clearing first keeps the entries from piling up.
  connect(pmUMark_, &QMenu::aboutToShow, this, [this] {
    pmUMark_->clear();
    // The palette in columns of 16, as the other mark menus show it.
    std::vector<MenuColumnItem> marks;
    for (const UmaMarkPaletteItem& m : BuildMarkMenu(markSet_)) {
      marks.push_back({ToQString(m.caption), m.tag, m.newColumn});
    }
    const auto chosen = [this](int tag) { pmUMarkSClick(tag); };
    AddMenuColumns(pmUMark_, QStringLiteral("pmUMarkS"), marks, chosen);
    AppendClearEnterItems(pmUMark_, chosen);
  });
}

// Opens the race and then shows it. The notice and the place menu are refreshed even if opening
// fails, as guide_ has the text for that case. The silks list comes last since it copies the
// runners of the opened race.
void TfmRvgd::FormShow() {
  const bool shown = guide_.Open();
  if (shown) ShowRace();
  ShowNoData();
  ApplyTransparency();
  if (RvgdSettings().WindowFlag.IsOn(rvgd_flag::kSilksOpen) && shown) spbDispFukuClick();
}

// Copies the texts of the current race into the widgets. It ends by rebuilding the columns and the
// layout, so a caller needs no further step for the grid itself.
void TfmRvgd::ShowRace() {
  const RvgdTexts t = guide_.Texts();
  RvgdPaint(label("lbDate"), t.date, vga::kWhite);
  RvgdPaint(label("lbRaceNo"), t.raceNo, vga::kWhite);
  RvgdPaint(label("lbKaisai"), t.meeting, vga::kWhite);
  RvgdPaint(label("lbClass"), t.classLine, vga::kWhite);
  RvgdPaint(label("lbTitle"), t.title, vga::kWhite);
  label("lbTitle")->setVisible(!t.title.empty());
  RvgdPaint(label("lbCourse"), t.course, t.courseColor);
  RvgdPaint(label("plTime"), t.postTime, vga::kWhite);
  RvgdPaint(label("lbBaba"), t.going, t.goingAqua ? vga::kAqua : vga::kWhite);
  label("lbBaba")->setVisible(!t.going.empty());
  RvgdPaint(label("lbTenko"), t.weather, t.weatherAqua ? vga::kAqua : vga::kWhite);
  label("lbTenko")->setVisible(!t.weather.empty());
  setWindowTitle(ToQString(t.caption));
  for (size_t i = 0; i < 8; ++i) {
    RvgdPaint(payouts_[i], t.payouts[i].text, t.payouts[i].color);
    // RvgdPaint has just set the tooltip to the payout text, so the real hint must follow it.
    payouts_[i]->setToolTip(ToQString(t.payouts[i].hint));
    payouts_[i]->setVisible(t.payouts[i].visible);
  }
  pbLap_->SetPieces(t.laps);
  pbLap_->setToolTip(ToQString(t.lapHint));
  // The caption is joined on only when there is a value, which leaves the label blank instead of
  // showing a lone caption.
  RvgdPaint(label("stTsuka"), t.passing.empty() ? std::string() : SJ(u8"通過 ") + t.passing,
            vga::kWhite);
  RvgdPaint(label("stAgari"),
            t.lastFurlongs.empty() ? std::string() : SJ(u8"上り ") + t.lastFurlongs, vga::kWhite);
  RvgdPaint(label("stAveLap"), t.average.empty() ? std::string() : SJ(u8"平均 ") + t.average,
            vga::kWhite);
  meCornerPos_->setPlainText(ToQString(t.cornerMemo));
  std::string comment;
  GetRaceComment(guide_.raceKey, &comment);
  lbRaceComm_->setText(ToQString(comment));
  lbRaceComm_->setToolTip(ToQString(comment));
  guide_.BuildColumns();
  ApplyLayout();
}

// Decides what is visible from the state of guide_ and the panel switches. Without results the
// header, tabs and bottom pages go, the video button is disabled and the notice appears.
void TfmRvgd::ShowNoData() {
  const bool results = !guide_.noResults();
  const FlagString& f = RvgdSettings().WindowFlag;
  plGuide_->setVisible(results && !f.IsOn(rvgd_flag::kNoTop));
  plBottom_->setVisible(results && !f.IsOn(rvgd_flag::kNoBottom));
  tcRVGD_->setVisible(results);
  spbPlayMovie_->setEnabled(results);
  const bool grid = guide_.loaded() && guide_.GridShown();
  dgRVGD_->setVisible(grid);
  lbNoData_->setVisible(!results);
  if (!results) lbNoData_->setText(ToQString(guide_.NoDataText()));
  bool firstShown = false;
  // Also reports whether the entry for the first opened race should appear. The meeting keys are
  // stored in the actions, so this has to run after each move or the menu would lead from the old
  // race.
  const std::array<RvgdPlaceItem, 3> places = guide_.BuildOtherPlaceMenu(&firstShown);
  for (size_t i = 0; i < 3; ++i) {
    placeItems_[i]->setText(ToQString(places[i].caption));
    placeItems_[i]->setToolTip(ToQString(places[i].hint));
    placeItems_[i]->setVisible(places[i].visible);
    placeItems_[i]->setData(ToQString(places[i].meetingKey));
  }
  placeItems_[3]->setVisible(firstShown);
}

void TfmRvgd::ShowGuidePanels() {
  // Without results ShowNoData has hidden both panels, and a switch must not bring them back. The
  // flag is already stored, so it takes effect when results are shown again.
  if (guide_.noResults()) return;
  const FlagString& f = RvgdSettings().WindowFlag;
  plGuide_->setVisible(!f.IsOn(rvgd_flag::kNoTop));
  plBottom_->setVisible(!f.IsOn(rvgd_flag::kNoBottom));
}

// Applies fonts, widths and colours from the flags to the columns that guide_ holds now. It does
// not rebuild columns, so a caller that changed them runs BuildColumns first.
void TfmRvgd::ApplyLayout() {
  const FlagString& f = RvgdSettings().WindowFlag;
  const int percent = f.IsOn(rvgd_flag::kLarge) ? GetLargeScalePercent() : 100;
  QFont panels = font();
  // The application font is the base, not the panel's own font, so repeated calls do not multiply
  // the scale. At 150 percent a 9 point font gives 13.5 each time.
  panels.setPointSizeF(QApplication::font().pointSizeF() * percent / 100.0);
  plGuide_->setFont(panels);
  plBottom_->setFont(panels);
  const int step = f.Digit(rvgd_flag::kFontStep);
  const int c = GridCharWidth(step, logicalDpiY());
  QFont gridFont = dgRVGD_->font();
  gridFont.setPointSize(GridPointSize(step));
  dgRVGD_->setFont(gridFont);
  // The cast is not checked at run time, so the grid's delegate has to be a ListCellDelegate. The
  // test covers just the case of no delegate.
  if (auto* d = static_cast<ListCellDelegate*>(dgRVGD_->itemDelegate())) {
    d->gridBack = ToQColor(f.IsOn(rvgd_flag::kTransparent) ? vga::kOlive : GridBgColor(false));
  }
  // The reset comes before the widths because the number of columns may have changed, and a width
  // can be set only on a column the header already knows.
  model_->Reset();
  for (int col = 0; col < guide_.columnCount(); ++col)
    dgRVGD_->setColumnWidth(col, guide_.ColumnWidth(col, c));
  // Row height follows the character width of the chosen step. A width of 8 gives 2 * 8 + 2 = 18
  // pixels.
  dgRVGD_->verticalHeader()->setDefaultSectionSize(2 * c + 2);
  const bool user = RvgdUserTab(guide_.tab);
  spbSetDispItem_->setVisible(user);
  dgRVGD_->setVisible(guide_.loaded() && guide_.GridShown());
}

void TfmRvgd::ApplyTransparency() {
  // The platform has no colour key: the window shows through by its opacity.
  setWindowOpacity(RvgdSettings().WindowFlag.IsOn(rvgd_flag::kTransparent) ? 0.75 : 1.0);
  // The texts need a loaded race, but the layout is applied either way because the grid's back
  // colour depends on the same flag.
  if (guide_.loaded()) ShowRace();
  ApplyLayout();
}

// Called after a move has succeeded. The silks list is renewed last because it is filled from the
// runners of the new race.
void TfmRvgd::Reload() {
  ShowRace();
  ShowNoData();
  RenewSilks();
}

void TfmRvgd::spbBackRaceClick() {
  if (guide_.PrevRace()) Reload();
  // Runs after a failed move as well, so the notice and the place menu match whatever state guide_
  // is left in.
  ShowNoData();
}

void TfmRvgd::spbNextRaceClick() {
  if (guide_.NextRace()) Reload();
  ShowNoData();
}

void TfmRvgd::MoveOtherPlace(int item) {
  // Entry 3 returns to the key guide_ keeps in firstKey. Entries 0 to 2 use the meeting key that
  // ShowNoData stored in the action.
  const std::string destination =
      item == 3 ? guide_.firstKey
                : FromQString(placeItems_[static_cast<size_t>(item)]->data().toString());
  if (guide_.MoveToPlace(destination)) Reload();
  ShowNoData();
}

void TfmRvgd::spbPlayMovieClick() { Intake().PlayRaceVideo(kVideoPlay, -1, guide_.RaceId(), -1); }

void TfmRvgd::pmPaddockClick() {
  FlagString& entd = Shared().Entd.WindowFlag;
  // The flag is off just for the duration of the call. Putting back the saved character, rather
  // than switching the flag on, leaves it off for a user who had it off.
  const char saved = entd.At(kRvgdGuideWithPaddockFlag);
  entd.SetOn(kRvgdGuideWithPaddockFlag, false);
  Intake().PlayPaddockVideo(kVideoPlay, guide_.RaceId());
  entd.Set(kRvgdGuideWithPaddockFlag, saved);
}

void TfmRvgd::spbSetDispItemClick() {
  if (!RvgdUserTab(guide_.tab)) return;
  // The reference lets the dialog edit the layout inside guide_ directly. The settings receive it
  // later, in SaveSettings. If the edit returns false, the columns stay as they are.
  std::string& layout = guide_.tab == rvgd_tab::kUser1 ? guide_.layout1 : guide_.layout2;
  const std::vector<std::string> names = RvgdLayoutNames();
  if (!EditItemSettingsDef(layout, names, 0)) return;
  guide_.BuildColumns();
  ApplyLayout();
}

void TfmRvgd::pmUnvisibleThisClick() {
  if (!RvgdUserTab(guide_.tab)) return;
  std::string& layout = guide_.tab == rvgd_tab::kUser1 ? guide_.layout1 : guide_.layout2;
  // The column is the one remembered from the last press. When nothing was hidden, the rebuild is
  // skipped.
  if (!RvgdHideItem(layout, guide_.ColumnItem(clickedCol_))) return;
  guide_.BuildColumns();
  ApplyLayout();
}

// Records the cell and adapts the menu to it before it opens. The menu handlers work from
// clickedRow_, clickedCol_ and markSet_, so this must run first.
void TfmRvgd::PreparePopup(int row, int col) {
  clickedRow_ = row;
  clickedCol_ = col;
  const bool user = RvgdUserTab(guide_.tab);
  pmUnvisibleThis_->setVisible(user);
  pmSetThisItem_->setVisible(user);
  const int slot = guide_.RowRunner(row);
  std::string name, key;
  if (slot > 0) {
    const SU_SD& r = guide_.race().sd.Runners[static_cast<size_t>(slot - 1)];
    name = StripSpaces(r.Horse.UXName.view(), 18) + r.NameRest;
    key = r.Horse.UXCode.str();
  }
  const int set = RvgdMarkSetOfItem(guide_.ColumnItem(col));
  pmSetUMark_->setVisible(set >= 1);
  // markSet_ changes only on a mark column. Elsewhere the entry that uses it is hidden, so the old
  // value does no work.
  if (set >= 1) {
    markSet_ = set;
    pmSetUMark_->setText(
        ToQString(name + SJ(u8" の[馬印") + std::to_string(set) + SJ(u8"]を設定する")));
  }
  // An index of 0 or more means the horse is registered. The empty key of a row without a runner
  // is not looked up, so such a row offers no delete entry.
  const bool checked = !key.empty() && CheckHorses().FindCheckHorse(key) >= 0;
  pmDelCheckUma_->setVisible(checked);
  pmDelCheckUma_->setText(ToQString(name + SJ(u8" をチェック馬から削除する")));
  // One submenu serves both to register a horse and to change its type, so its caption follows the
  // registered state.
  pmEntryCheckUma_->setText(ToQString(
      name + (checked ? SJ(u8" のチェック馬Typeを変更する") : SJ(u8" をチェック馬に登録する"))));
  pmEntryCheckUma_->setEnabled(slot > 0);
}

void TfmRvgd::OpenMarkMenu() {
  // Turns the row counted from 1 back into a model row, and a missing column into column 0. The
  // menu opens at the cell's right edge, and popup returns at once, so the choice arrives later in
  // pmUMarkSClick.
  const QRect cell = dgRVGD_->visualRect(model_->index(clickedRow_ - 1, std::max(clickedCol_, 0)));
  pmUMark_->popup(dgRVGD_->viewport()->mapToGlobal(cell.topRight()));
}

void TfmRvgd::pmUMarkSClick(int tag) {
  const int slot = guide_.RowRunner(clickedRow_);
  if (slot <= 0) return;
  // Slots 1 to 18 take a mark. An empty text with a tag other than -1 is passed on as an empty
  // mark, which differs from a cancelled input.
  if (slot < 19) {
    const std::string text = UmaMarkText(markSet_, tag);
    if (tag == -1 && text.empty()) return;  // the input was cancelled
    guide_.SetMark(slot, markSet_, text);
  } else {
    guide_.SetMark(slot, markSet_, {});  // says why not
  }
  dgRVGD_->viewport()->update();
}

// Going through the tab bar lets its change handler rebuild the grid. Choosing the current tab
// changes nothing, as the bar then sends no signal.
void TfmRvgd::SelectTab(int tab) { tcRVGD_->setCurrentIndex(tab); }

void TfmRvgd::EditRaceComment() {
  // ShowRace has put the race caption in the window title, so the editor's heading names the
  // current race.
  const std::string caption = FromQString(windowTitle()) + SJ(u8"のレースコメント");
  if (EditComment(guide_.raceKey, caption, 3) <= 0) return;
  std::string comment;
  GetRaceComment(guide_.raceKey, &comment);
  lbRaceComm_->setText(ToQString(comment));
  lbRaceComm_->setToolTip(ToQString(comment));
}

void TfmRvgd::spbDispFukuClick() {
  // An existing list is just shown again, not refilled. That is why RenewSilks has to discard it
  // when the race changes.
  if (fuku_ != nullptr) {
    fuku_->show();
    fuku_->raise();
    return;
  }
  silksOpen_ = true;
  fuku_ = new TfmFuku(this);
  FukuList& list = fuku_->list();
  list.raceKey = guide_.raceKey;
  list.runners = guide_.runners();
  // Slots run from 1 to the runner count, so 16 runners read elements 0 to 15. The entries are
  // added before ShowList, which displays them.
  for (int slot = 1; slot <= guide_.runners(); ++slot) {
    const SU_SD& r = guide_.race().sd.Runners[static_cast<size_t>(slot - 1)];
    list.AddEntry(r.Horse.UXOwnrCode, r.Horse.UXCode.str(), r.Kisi, r.IjoCode, r.Chakujun, r.Nyusen,
                  r.Ninki, r.Umaban, r.Wakuban, r.Horse.UXName.str());
  }
  fuku_->ShowList();
}

void TfmRvgd::RenewSilks() {
  if (fuku_ == nullptr) return;
  // Visibility is read before close(), which hides the window. The pointer must be null before the
  // list is opened again, or spbDispFukuClick would take the existing-window path. A hidden list
  // is dropped and built afresh at the next click.
  const bool visible = fuku_->isVisible();
  fuku_->close();
  delete fuku_;
  fuku_ = nullptr;
  silksOpen_ = false;
  if (visible) spbDispFukuClick();
}

bool TfmRvgd::eventFilter(QObject* watched, QEvent* event) {
  // Records the cell for any mouse button, then lets the press continue to the grid.
  if (watched == dgRVGD_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const QModelIndex i = dgRVGD_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    clickedRow_ = i.isValid() ? i.row() + 1 : 0;
    clickedCol_ = i.isValid() ? i.column() : -1;
  }
  if (watched == lbRaceComm_ && event->type() == QEvent::MouseButtonDblClick) EditRaceComment();
  // The window sees its keys before the grid, which would take Space.
  if (watched == dgRVGD_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    if (k == Qt::Key_Space || k == Qt::Key_Escape || k == Qt::Key_F12 || k == Qt::Key_Slash) {
      keyPressEvent(key);
      // A handled key is consumed here. A slash from the main key block is ignored by QDialog, so
      // the result is false and the grid still receives it.
      return key->isAccepted();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmRvgd::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
  // Escape is taken here as accept, before QDialog would treat it as reject. A slash closes the
  // window only from the keypad.
  if (key == Qt::Key_Escape || key == Qt::Key_F12 || (key == Qt::Key_Slash && keypad)) {
    accept();
    return;
  }
  if (key == Qt::Key_Space) {
    const int n = rvgd_tab::kCount;
    const bool back = (event->modifiers() & Qt::ShiftModifier) != 0;
    // Going back adds n - 1 instead of subtracting 1, so the left side of the remainder stays
    // positive. With n = 5, tab 0 goes back to 4, and tab 4 goes forward to 0.
    SelectTab((tcRVGD_->currentIndex() + (back ? n - 1 : 1)) % n);
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfmRvgd::SaveSettings() {
  RvgdState& s = RvgdSettings();
  FlagString& f = s.WindowFlag;
  f.SetOn(rvgd_flag::kSilksOpen, fuku_ != nullptr && silksOpen_ && fuku_->isVisible());
  // Tab and page are stored as one character each, index 2 as '2', and the constructor reads them
  // as a digit. This holds for indexes up to 9.
  f.Set(rvgd_flag::kTab, static_cast<char>('0' + tcRVGD_->currentIndex()));
  f.Set(rvgd_flag::kBottomPage, static_cast<char>('0' + pcBottom_->currentIndex()));
  const bool maximised = isMaximized();
  f.SetOn(rvgd_flag::kMaximised, maximised);
  // While maximised, the current bounds are those of the full screen. Skipping them keeps the last
  // normal bounds in the settings.
  if (!maximised) {
    s.WindowLeft = x();
    s.WindowTop = y();
    s.WindowWidth = width();
    s.WindowHeight = height();
  }
  s.DispFieldFlag1 = guide_.layout1;
  s.DispFieldFlag2 = guide_.layout2;
}

// Accept, reject and the window's close button all lead here. The settings are saved before
// QDialog::done, which hides the window, because SaveSettings asks whether the silks list is
// visible.
void TfmRvgd::done(int r) {
  if (fuku_ != nullptr) fuku_->SaveSettings();
  SaveSettings();
  Shared().Entd.WindowFlag.Set(kRvgdGuideWithRaceFlag, savedGuideFlag_);
  QDialog::done(r);
}

void RegisterRvgdScreens() {
  // The handler blocks in exec until the guide is closed. The inner block destroys the guide
  // before the shell window gets its second call, so the true and false calls enclose the guide's
  // whole life. A null main window simply leaves the dialog without a parent.
  Intake().RaceVideoGuideHandler = [](const std::string& raceKey, const std::string& monthDay) {
    MainWindow* main = RvgdMainWindow();
    TVLM& v = Vlm();
    v.shellWindow().MinimizeWhileVoting(true);
    {
      TfmRvgd guide(main, raceKey, monthDay);
      guide.FormShow();
      guide.exec();
    }
    v.shellWindow().MinimizeWhileVoting(false);
  };
}

}  // namespace zelq
