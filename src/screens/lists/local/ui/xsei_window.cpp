// The local results screen's window: the three list panels, the guide
// panel, the grid with its keys, drags and pop-up, the menus, and the
// commands that open it.
#include "screens/lists/local/ui/xsei_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/enlarge_switches.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "app/ui/shared_menus.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/ui/cancel_key.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "intake/intake_state.h"
#include "intake/jv_features.h"
#include "screens/lists/local/ui/xsei_sel_xs_window.h"

namespace zelq {

namespace {

// Builds a window that shows one local race at a time, and turns its buttons, keys and menus into
// calls on screen_, which holds the lists and the race. A user action changes screen_ first;
// Refresh then refills the boxes from it and ends in ShowRaceView, which fills the guide and the
// grid. The year boxes call back when their index changes, so Refresh raises screen_.busy and
// blocks their signals while it writes to them. OpenXsei creates the window, hands it its parent
// node and runs one opener, and closes it again when that opener returns false.
constexpr int kXseiImage = 4;  // its picture in the window history
constexpr int kXseiHelpContext = 21902;
// The last entry of both year boxes, which run from the current year downwards.
constexpr int kXseiFirstYear = 1986;
// [MAIN_WINDOW] WindowFlag2 characters of the display options.
// "拡大": the window's switch in the screen list (54).
constexpr int kXseiLargeFlag = EnlargeSwitchCharacter(54);
// This and the next two are read in the constructor and written back in the destructor, so a
// changed position has to hold for both.
constexpr int kXseiHRulesFlag = 30;
constexpr int kXseiVRulesFlag = 31;
constexpr int kXseiStripesFlag = 36;
// Used only for the window's height: ApplyLayout reserves this many row heights plus one.
constexpr int kXseiShownRows = 17;

// Without a focus policy a click leaves the keyboard in the grid, so Enter and the page keys go on
// reaching eventFilter.
QToolButton* XseiButton(QWidget* parent, const char* name, const char8_t* text) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(text));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// Takes no focus either, for the same reason as the buttons.
QComboBox* XseiBox(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setFocusPolicy(Qt::NoFocus);
  return c;
}

// The object name is the key action() searches by; Refresh and ShowRaceView use the result without
// a null check, so a renamed entry must be renamed there too.
QAction* NamedAction(QMenu* menu, const char* name, const char8_t* text) {
  QAction* a = menu->addAction(Q(text));
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

// Newest first, so that item i is the year CurYear - i. With CurYear 2020, item 0 is 2020 and item
// 34 is 1986. Refresh, LoadMonthYear and LoadGradedYear all convert between index and year by this
// rule.
void FillYears(QComboBox* box) {
  for (int y = Vlm().CurYear; y >= kXseiFirstYear; --y) box->addItem(QString::number(y));
}

}  // namespace

// The flags are read before BuildMenus, which copies them into the check marks. The panels, guide,
// grid and delegate must all exist before ApplyLayout at the end, since it uses each of them.
TfmXSEI::TfmXSEI(QWidget* parent) : ScreenWindow("fmXSEI", parent) {
  setWindowTitle(Q(u8"地方競馬成績"));
  SetHelpContext(this, kXseiHelpContext);
  TVLM& v = Vlm();
  large_ = v.MainWindow.WindowFlag2.IsOn(kXseiLargeFlag);
  hRules_ = v.MainWindow.WindowFlag2.IsOn(kXseiHRulesFlag);
  vRules_ = v.MainWindow.WindowFlag2.IsOn(kXseiVRulesFlag);
  stripes_ = v.MainWindow.WindowFlag2.IsOn(kXseiStripesFlag);

  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  // Needs the layout already set on body, because the menu bar is attached to that layout.
  BuildMenus(body);
  BuildPanels(body);
  guide_ = new QWidget(body);
  BuildGuide(guide_);
  layout->addWidget(plSelPlace_);
  layout->addWidget(plSelMonth_);
  layout->addWidget(plSelJusho_);
  layout->addWidget(guide_);

  // Holds the grid and the "no data" label on top of each other; ShowRaceView picks which one is
  // seen.
  main_ = new QStackedWidget(body);
  dgXSEI_ = new QTableView(main_);
  dgXSEI_->setObjectName(QStringLiteral("dgXSEI"));
  model_ = new GridModel(cells_, this);
  dgXSEI_->setModel(model_);
  auto* delegate = new GridCellDelegate(dgXSEI_);
  delegate->textTop = true;
  delegate->badgeTextInCorner = true;
  // Only a starting value: ApplyLayout replaces it with the user's option before the constructor
  // ends.
  delegate->vRules = true;
  dgXSEI_->setItemDelegate(delegate);
  dgXSEI_->setShowGrid(false);
  dgXSEI_->verticalHeader()->hide();
  dgXSEI_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgXSEI_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgXSEI_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter sits on both objects because key events arrive at the table and mouse events at its
  // viewport; eventFilter tells them apart by the watched object.
  dgXSEI_->installEventFilter(this);
  dgXSEI_->viewport()->installEventFilter(this);
  // Repaints the whole visible grid when the current cell moves, not just the cell left and the
  // cell entered.
  connect(dgXSEI_->selectionModel(), &QItemSelectionModel::currentChanged, dgXSEI_->viewport(),
          [this] { dgXSEI_->viewport()->update(); });
  empty_ = NoDataLabel(main_, Q(u8"成績データが見つかりません"));
  main_->addWidget(dgXSEI_);
  main_->addWidget(empty_);
  main_->setCurrentWidget(empty_);
  layout->addWidget(main_, 1);
  setWidget(body);
  // -1 matches no mode, so all three panels stay hidden until an opener chooses one.
  ShowPanel(-1);

  connect(dgXSEI_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { OpenCurrent(); });
  connect(dgXSEI_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The cell under the pointer becomes current first, because BuildPopup works from the current
    // cell. A click beside the cells keeps the current one, and the pop-up is then about that.
    const QModelIndex i = dgXSEI_->indexAt(at);
    if (i.isValid()) dgXSEI_->setCurrentIndex(i);
    BuildPopup()->popup(dgXSEI_->viewport()->mapToGlobal(at));
  });
  ApplyLayout();
  SetKeys();
  // Registered last, so that a layout refresh finds every widget ApplyLayout touches.
  v.receivers().Add(this);
}

// Leaves the receiver list before the members go. The option menu changes only the members, so
// this is where the choices reach WindowFlag2.
TfmXSEI::~TfmXSEI() {
  TVLM& v = Vlm();
  v.receivers().Remove(this);
  v.MainWindow.WindowFlag2.SetOn(kXseiLargeFlag, large_);
  v.MainWindow.WindowFlag2.SetOn(kXseiHRulesFlag, hRules_);
  v.MainWindow.WindowFlag2.SetOn(kXseiVRulesFlag, vRules_);
  v.MainWindow.WindowFlag2.SetOn(kXseiStripesFlag, stripes_);
}

// Builds the three panels in one loop, since each ends in the same race box and back, next and
// close buttons. Slot 0 is the list by racecourse, 1 the list by month and 2 the graded lists;
// only the widgets in front differ.
void TfmXSEI::BuildPanels(QWidget* body) {
  const char* boxNames[3] = {"cbxXsei", "cbxXsei2", "cbxXsei3"};
  const char* backNames[3] = {"sbBackRace", "sbBackRace2", "spbBackRace3"};
  const char* nextNames[3] = {"sbNextRace", "sbNextRace2", "spbNextRace3"};
  QWidget* panels[3];
  for (int m = 0; m < 3; ++m) {
    panels[m] = new QWidget(body);
    // The row goes on in a further line where the window is narrow, each
    // box as wide as its text.
    auto* row = new FlowLayout(panels[m], 4);
    row->setContentsMargins(0, 0, 0, 0);
    cbxXsei_[m] = XseiBox(panels[m], boxNames[m]);
    // As wide as its longest line, which names the race.
    cbxXsei_[m]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    back_[m] = XseiButton(panels[m], backNames[m], u8"前のレース");
    next_[m] = XseiButton(panels[m], nextNames[m], u8"次のレース");
    QToolButton* close = XseiButton(panels[m],
                                    m == 0   ? "spbClose"
                                    : m == 1 ? "spbClose2"
                                             : "spbClose4",
                                    u8"閉じる");
    const int mode = m == 2 ? 2 : m;
    if (m == 0) {
      lbPlace_ = NamedLabel(panels[m], "lbPlace");
      lbPlace_->setText(Q(u8"地方"));
      row->addWidget(lbPlace_);
      QToolButton* other = XseiButton(panels[m], "spbOther", u8"他場・年");
      row->addWidget(other);
      connect(other, &QToolButton::clicked, this, [this] { OtherPlace(); });
    } else if (m == 1) {
      cbxYear_ = XseiBox(panels[m], "cbxYear");
      // Filled before the signal is connected: the first item added moves the index from -1 to 0,
      // which would otherwise start LoadMonthYear in the middle of construction.
      FillYears(cbxYear_);
      row->addWidget(cbxYear_);
      QToolButton* up = XseiButton(panels[m], "udYearUp", u8"▲");
      QToolButton* down = XseiButton(panels[m], "udYearDown", u8"▼");
      row->addWidget(up);
      row->addWidget(down);
      row->addWidget(new QLabel(Q(u8"年"), panels[m]));
      cbxMonth_ = XseiBox(panels[m], "cbxMonth");
      cbxMonth_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      row->addWidget(cbxMonth_);
      // Listens to the index change and not to a user's pick, so the arrow buttons, which only set
      // the index, reload the list as well.
      connect(cbxYear_, &QComboBox::currentIndexChanged, this, [this] { LoadMonthYear(); });
      // Up means a later year, which is a smaller index as the box starts with the newest. At
      // either end the buttons do nothing.
      connect(up, &QToolButton::clicked, this, [this] {
        if (cbxYear_->currentIndex() > 0) cbxYear_->setCurrentIndex(cbxYear_->currentIndex() - 1);
      });
      connect(down, &QToolButton::clicked, this, [this] {
        if (cbxYear_->currentIndex() + 1 < cbxYear_->count())
          cbxYear_->setCurrentIndex(cbxYear_->currentIndex() + 1);
      });
      // activated comes only from a user's pick, so the refilling in Refresh cannot select a month
      // by itself.
      connect(cbxMonth_, &QComboBox::activated, this, [this](int item) {
        if (screen_.busy) return;
        screen_.SelectMonth(item);
        Refresh();
      });
    } else {
      cbxYear2_ = XseiBox(panels[m], "cbxYear2");
      // Filled before its signal is connected, as with the month panel's year box.
      FillYears(cbxYear2_);
      row->addWidget(cbxYear2_);
      QToolButton* up = XseiButton(panels[m], "udYear2Up", u8"▲");
      QToolButton* down = XseiButton(panels[m], "udYear2Down", u8"▼");
      row->addWidget(up);
      row->addWidget(down);
      lbTop_ = NamedLabel(panels[m], "lbTop");
      row->addWidget(lbTop_);
      connect(cbxYear2_, &QComboBox::currentIndexChanged, this, [this] { LoadGradedYear(); });
      connect(up, &QToolButton::clicked, this, [this] {
        if (cbxYear2_->currentIndex() > 0)
          cbxYear2_->setCurrentIndex(cbxYear2_->currentIndex() - 1);
      });
      connect(down, &QToolButton::clicked, this, [this] {
        if (cbxYear2_->currentIndex() + 1 < cbxYear2_->count())
          cbxYear2_->setCurrentIndex(cbxYear2_->currentIndex() + 1);
      });
    }
    row->addWidget(cbxXsei_[m]);
    row->addWidget(back_[m]);
    row->addWidget(next_[m]);
    row->addWidget(close);
    // Also activated, so it fires for a user's pick even when the same race is picked again, and
    // not when Refresh sets the index.
    connect(cbxXsei_[m], &QComboBox::activated, this, [this, mode](int i) { ChooseItem(mode, i); });
    connect(back_[m], &QToolButton::clicked, this, [this, mode] { StepRace(mode, -1); });
    connect(next_[m], &QToolButton::clicked, this, [this, mode] { StepRace(mode, 1); });
    connect(close, &QToolButton::clicked, this, [this] { this->close(); });
  }
  plSelPlace_ = panels[0];
  plSelPlace_->setObjectName(QStringLiteral("plSelPlace"));
  plSelMonth_ = panels[1];
  plSelMonth_->setObjectName(QStringLiteral("plSelMonth"));
  plSelJusho_ = panels[2];
  plSelJusho_->setObjectName(QStringLiteral("plSelJusho"));
}

// Creates the labels by name only; ShowRaceView finds them again through label(), so the names
// here and there must agree.
void TfmXSEI::BuildGuide(QWidget* guide) {
  guide->setObjectName(QStringLiteral("plGuide"));
  auto* row = new FlowLayout(guide, 4);
  row->setContentsMargins(0, 0, 0, 0);
  for (const char* name : {"lbDate", "lbKaisai", "lbRaceNo", "lbTitle", "lbClass", "lbCourse",
                           "lbBaba", "lbTenko", "lbTousu", "lbDataCheck"}) {
    QLabel* l = NamedLabel(guide, name);
    // A label paints no background by default; without this the back colours that ShowRaceView
    // puts into the palette would not show.
    l->setAutoFillBackground(true);
    row->addWidget(l);
  }
  label("lbDataCheck")->setVisible(false);
  QToolButton* scan = XseiButton(guide, "spbScanSanku", u8"未登録馬検索");
  spbPlayRV_ = XseiButton(guide, "spbPlayRV", u8"RV");
  spbClose3_ = XseiButton(guide, "spbClose3", u8"閉じる");
  row->addWidget(scan);
  row->addWidget(spbPlayRV_);
  row->addWidget(spbClose3_);
  // Both start hidden: the video button waits for a race that has one, and this close button is
  // for a window opened on a single race, where no panel offers its own.
  spbPlayRV_->setVisible(false);
  spbClose3_->setVisible(false);
  connect(scan, &QToolButton::clicked, this, [this] { ScanSanku(); });
  connect(spbPlayRV_, &QToolButton::clicked, this,
          [this] { Intake().PlayRaceVideo(kVideoPlay, -1, screen_.GetRaceId(), -1); });
  connect(spbClose3_, &QToolButton::clicked, this, [this] { close(); });
}

void TfmXSEI::BuildMenus(QWidget* body) {
  auto* bar = new QMenuBar(body);
  // The cast relies on the constructor giving body a QVBoxLayout.
  static_cast<QVBoxLayout*>(body->layout())->setMenuBar(bar);
  TVLM& v = Vlm();
  QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  QAction* other = NamedAction(file, "mmOther", u8"他場のファイルを開く");
  other->setShortcut(Qt::Key_F10);
  connect(other, &QAction::triggered, this, [this] { OtherPlace(); });
  QAction* nar = NamedAction(file, "mmNarWeb", u8"NARのホームページで検索してWEB表示");
  nar->setShortcut(Qt::Key_F9);
  connect(nar, &QAction::triggered, this, [this] { screen_.OpenAuthorityPage(); });
  file->addSeparator();
  QAction* close = NamedAction(file, "mmClose", u8"閉じる(&X)");
  close->setShortcut(Qt::Key_F12);
  connect(close, &QAction::triggered, this, [this] { this->close(); });

  editMenu_ = bar->addMenu(Q(u8"編集(&E)"));
  QAction* mark = NamedAction(editMenu_, "mmBookMark", u8"このレースをしおりに登録");
  mark->setCheckable(true);
  // The check mark is read afresh at each opening, since the race shown may have changed.
  // setChecked does not emit triggered, so this does not write the bookmark.
  connect(editMenu_, &QMenu::aboutToShow, this,
          [this, mark] { mark->setChecked(screen_.HasBookmark()); });
  connect(mark, &QAction::triggered, this, [this](bool on) { screen_.SetBookmark(on); });
  QAction* memo = NamedAction(editMenu_, "mmRaceMemo", u8"レースメモを開く");
  connect(memo, &QAction::triggered, this,
          [this, memo] { memo->setEnabled(screen_.OpenRaceMemo(this)); });
  QAction* placeMemo = NamedAction(editMenu_, "mmPlaceMemo", u8"場所メモを開く");
  connect(placeMemo, &QAction::triggered, this, [this] { screen_.OpenPlaceMemo(this); });

  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  QAction* corners = NamedAction(view, "mmCorner", u8"コーナー順位");
  connect(corners, &QAction::triggered, this,
          [] { Vlm().messenger().Show(XseiScreen::CornerOrderText()); });
  QAction* dump = NamedAction(view, "mmJvData", u8"JRA-VANﾃﾞｰﾀの表示");
  connect(dump, &QAction::triggered, this, [this] {
    if (screen_.view().HasRace())
      Dialogs().ShowDataDump(screen_.DumpText(), screen_.GetRaceId(), false);
  });
  // Decided once, when the window is built; a later change of DeveloperMode does not show the
  // menu.
  view->menuAction()->setVisible(v.DeveloperMode);

  searchMenu_ = bar->addMenu(Q(u8"検索(&F)"));
  QAction* scan = NamedAction(searchMenu_, "mmScanSanku", u8"未登録馬検索");
  scan->setShortcut(Qt::Key_F5);
  connect(scan, &QAction::triggered, this, [this] { ScanSanku(); });
  QAction* video =
      NamedAction(searchMenu_, "mmPlayRV", u8"このレースの映像をレーシングビュワーで再生する");
  connect(video, &QAction::triggered, this,
          [this] { Intake().PlayRaceVideo(kVideoPlay, -1, screen_.GetRaceId(), -1); });
  raceLinkBar_ = searchMenu_->addSeparator();
  raceLinkBar_->setObjectName(QStringLiteral("pmILinkRaceBar"));
  // The links depend on the race, so they are built as the menu opens. The position passed on is
  // the one just behind the separator: with the separator as fourth action its index is 3 and the
  // position 4.
  connect(searchMenu_, &QMenu::aboutToShow, this, [this] {
    if (!screen_.view().HasRace()) return;
    const int at = static_cast<int>(searchMenu_->actions().indexOf(raceLinkBar_)) + 1;
    raceLinks_ = BuildRaceLinkMenu(searchMenu_, at, screen_.RaceLinkKey());
  });

  QMenu* options = bar->addMenu(Q(u8"この画面の設定(&C)"));
  struct Option {
    const char* name;
    const char8_t* text;
    bool* value;
  };
  // Each entry carries a pointer to the member it switches, so one handler serves all four
  // options.
  for (const Option& o : {Option{"mmHRules", u8"横罫線を表示する", &hRules_},
                          Option{"mmVRules", u8"縦罫線を表示する", &vRules_},
                          Option{"mmStripes", u8"背景色をストライプ表示にする", &stripes_},
                          Option{"mmLarge", u8"この画面の表以外の文字等をを拡大する", &large_}}) {
    QAction* a = NamedAction(options, o.name, o.text);
    a->setCheckable(true);
    // Must come before the connect: a mark set to on emits toggled, and the handler would run
    // ApplyLayout while the grid and guide are still null.
    a->setChecked(*o.value);
    // Copied out of the table entry, which is gone after the loop; the member it points to lives
    // as long as the window.
    bool* value = o.value;
    connect(a, &QAction::toggled, this, [this, value](bool on) {
      *value = on;
      ApplyLayout();
    });
  }
}

// Modes from 2 up share the third box, so list mode 5 gives slot 2. A negative mode is not
// allowed, as it would index before the array.
QComboBox* TfmXSEI::raceBox(int mode) const { return cbxXsei_[mode <= 1 ? mode : 2]; }
QToolButton* TfmXSEI::backButton(int mode) const { return back_[mode <= 1 ? mode : 2]; }
QToolButton* TfmXSEI::nextButton(int mode) const { return next_[mode <= 1 ? mode : 2]; }
// Null for an unknown name; the callers in this window use the result at once, so they pass only
// names given in BuildPanels or BuildGuide.
QLabel* TfmXSEI::label(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}
QAction* TfmXSEI::action(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

// Shows at most one panel; any negative mode hides all three.
void TfmXSEI::ShowPanel(int mode) {
  plSelPlace_->setVisible(mode == 0);
  plSelMonth_->setVisible(mode == 1);
  plSelJusho_->setVisible(mode >= 2);
}

void TfmXSEI::Place() {
  if (!isMaximized()) move(ChildLeftDefault(), ChildTopDefault());
}

// Like the other openers it places and registers the window, shows the panel and loads, in that
// order. Refresh runs whether or not a race was found, and the result tells OpenXsei whether to
// keep the window.
bool TfmXSEI::OpenByPlace() {
  Place();
  Register(Vlm().RaceCardRoot, kXseiImage, SJ(u8"地方競馬成績(場所別)"));
  ShowPanel(0);
  const bool ok = screen_.OpenByPlace();
  Refresh();
  return ok;
}

bool TfmXSEI::OpenByMonth() {
  Place();
  // Set before Register, so that NodeText is asked for with the new mode in place.
  screen_.setListMode(kXseiMonthMode);
  Register(Vlm().RaceCardRoot, kXseiImage, screen_.NodeText());
  ShowPanel(1);
  const bool ok = screen_.OpenByMonth();
  Refresh();
  return ok;
}

bool TfmXSEI::OpenMonthOfDate(const std::string& date6) {
  Place();
  screen_.setListMode(kXseiMonthMode);
  // The opener's node is gone when the window that opened the opener closed.
  TVLM& v = Vlm();
  // An ended parent node is replaced by RaceCardRoot, so the window still gets a place in the
  // history.
  Register(v.IsHistoryNode(parentNode_) ? parentNode_ : v.RaceCardRoot, kXseiImage,
           screen_.NodeText());
  ShowPanel(1);
  const bool ok = screen_.OpenMonthOfDate(date6);
  Refresh();
  return ok;
}

// kind runs from 0 to 3 in the menu commands and becomes list mode 2 to 5, as 0 and 1 are the
// lists by racecourse and by month. All four kinds use the third panel.
bool TfmXSEI::OpenGraded(int kind) {
  Place();
  screen_.setListMode(kind + 2);
  Register(Vlm().RaceCardRoot, kXseiImage, screen_.NodeText());
  lbTop_->setText(ToQString(screen_.GradedTopText()));
  ShowPanel(2);
  const bool ok = screen_.OpenGraded(kind);
  Refresh();
  return ok;
}

// A single race needs no list, so every panel is hidden and the guide's own close button appears.
// OtherPlace later takes that button as the mark of such a window.
bool TfmXSEI::OpenRace(const std::string& raceId) {
  Place();
  Register(parentNode_, kXseiImage, SJ(u8"地方競馬成績"));
  ShowPanel(-1);
  const bool ok = screen_.OpenRace(raceId);
  spbClose3_->setVisible(ok);
  Refresh();
  return ok;
}

// Rewrites all boxes from screen_, the hidden ones too, and then shows the race. Nothing is read
// back from the widgets, so screen_ has to be up to date before the call.
void TfmXSEI::Refresh() {
  // The former value is put back at the end, so a call made while busy is already set does not
  // clear it too early.
  const bool wasBusy = screen_.busy;
  screen_.busy = true;
  for (int m = 0; m < 3; ++m) {
    QComboBox* box = cbxXsei_[m];
    const QSignalBlocker block(box);
    box->clear();
    const LocalRaceList& list = screen_.List(m);
    for (const LocalRaceItem& item : list.items()) box->addItem(ToQString(item.text));
    box->setCurrentIndex(screen_.Selected(m));
    back_[m]->setEnabled(screen_.CanBack(m));
    next_[m]->setEnabled(screen_.CanNext(m));
  }
  {
    const QSignalBlocker block(cbxMonth_);
    cbxMonth_->clear();
    for (const LocalMonthCount& mc : screen_.months())
      cbxMonth_->addItem(ToQString(LocalMonthText(mc)));
    cbxMonth_->setCurrentIndex(screen_.monthItem());
  }
  {
    // Setting the index would otherwise call LoadMonthYear or LoadGradedYear; those also return
    // while busy is set, so two guards keep Refresh from starting itself again.
    const QSignalBlocker a(cbxYear_), b(cbxYear2_);
    // The reverse of FillYears: with CurYear 2020 and the year 2017 the index is 3. A year the box
    // does not hold leaves it without a selection.
    cbxYear_->setCurrentIndex(Vlm().CurYear - screen_.monthYear);
    cbxYear2_->setCurrentIndex(Vlm().CurYear - screen_.gradedYear);
  }
  lbPlace_->setText(ToQString(screen_.placeLabel));
  // Another racecourse and year only makes sense for a list by racecourse.
  action("mmOther")->setEnabled(screen_.listMode() == kXseiPlaceMode);
  screen_.busy = wasBusy;
  ShowRaceView();
}

// The model is reset in either case, so the grid drops the rows of the race before. Without a race
// the notice takes the grid's place and the rest is skipped.
void TfmXSEI::ShowRaceView() {
  const LocalRaceView& view = screen_.view();
  model_->Reset();
  if (!view.HasRace()) {
    main_->setCurrentWidget(empty_);
    return;
  }
  const LocalRaceLabels& l = view.labels();
  label("lbDate")->setText(ToQString(l.date));
  label("lbKaisai")->setText(ToQString(l.kaisai));
  label("lbRaceNo")->setText(ToQString(l.raceNo));
  label("lbClass")->setText(ToQString(l.klass));
  QLabel* title = label("lbTitle");
  title->setText(ToQString(l.title));
  title->setToolTip(ToQString(l.titleHint));
  title->setVisible(!l.title.empty());
  // Changes only the Window colour in a copy of the label's palette, so its other colours are
  // kept.
  auto coloured = [this](const char* name, const std::string& text, Color back) {
    QLabel* lb = label(name);
    lb->setText(ToQString(text));
    QPalette p = lb->palette();
    p.setColor(QPalette::Window, ToQColor(back));
    lb->setPalette(p);
  };
  coloured("lbCourse", l.course, l.courseBack);
  coloured("lbBaba", l.baba, l.babaBack);
  coloured("lbTenko", l.tenko, l.tenkoBack);
  label("lbTousu")->setText(ToQString(l.tousu));
  guide_->setToolTip(ToQString(l.guideHint));
  QLabel* check = label("lbDataCheck");
  check->setVisible(Vlm().DeveloperMode);
  check->setText(ToQString(view.DataCheckText()));
  const bool video = view.VideoButtonVisible();
  spbPlayRV_->setVisible(video);
  // The menu entry also appears in DeveloperMode, when the button in the guide may stay hidden.
  action("mmPlayRV")->setVisible(video || Vlm().DeveloperMode);
  setWindowTitle(ToQString(l.caption));
  Rename(l.caption);
  Vlm().UpdateFunctionKeyRow(false, false);
  main_->setCurrentWidget(dgXSEI_);
  // Starts on the first horse, at column 1. With no horses there is no current cell, and
  // CurrentRow gives 0.
  if (view.HeadCount() > 0) dgXSEI_->setCurrentIndex(model_->index(0, 1));
  // The openers get here before OpenXsei shows the window, and focus is only asked for once it is
  // visible.
  if (isVisible()) dgXSEI_->setFocus();
}

void TfmXSEI::ChooseItem(int mode, int index) {
  screen_.SelectItem(mode, index);
  Refresh();
}

void TfmXSEI::StepRace(int mode, int delta) {
  // When Step returns false the position has not moved, and the boxes and the grid are left alone.
  if (screen_.Step(mode, delta)) Refresh();
}

void TfmXSEI::OtherPlace() {
  // Checked here too, because the button and the F-key handler do not pass through the menu entry
  // that Refresh disables.
  if (screen_.listMode() != kXseiPlaceMode) return;
  // Read before the button is hidden below, as its visibility is the only sign that the window was
  // opened on a single race.
  const bool wasSingle = spbClose3_->isVisible();
  if (!screen_.OtherPlace(OpenContext{node(), this})) return;
  spbClose3_->setVisible(false);
  // A single race screen becomes a list of its racecourse; its panel stays hidden.
  if (!wasSingle) ShowPanel(0);
  Refresh();
}

// The handler of the month panel's year box. Index 3 with CurYear 2020 gives 2017; a box without a
// selection (-1) counts as index 0, the current year.
void TfmXSEI::LoadMonthYear() {
  if (screen_.busy) return;
  screen_.monthYear = Vlm().CurYear - std::max(0, cbxYear_->currentIndex());
  screen_.LoadMonthList({});
  Refresh();
}

// The same conversion for the graded lists, which keep a year of their own.
void TfmXSEI::LoadGradedYear() {
  if (screen_.busy) return;
  screen_.gradedYear = Vlm().CurYear - std::max(0, cbxYear2_->currentIndex());
  screen_.LoadGradedRaces();
  Refresh();
}

// Override cursors are stacked, so each set needs its restore. Only the grid is reset afterwards;
// the boxes and the guide are not rebuilt.
void TfmXSEI::ScanSanku() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  screen_.ScanSanku();
  QApplication::restoreOverrideCursor();
  model_->Reset();
}

void TfmXSEI::SetKeys() {
  // Only the keys labelled here are handled in FunctionKey, and BuildMenus gives the same four
  // commands the same keys as shortcuts; a change has to be made in all three places.
  ScreenWindow::SetKeys(
      12, KeyLabels({{5, u8"未登録馬"}, {9, u8"NARｻｲﾄ"}, {10, u8"別ﾌｧｲﾙ"}, {12, u8"閉じる"}}),
      [this](int code) { FunctionKey(code); });
}

void TfmXSEI::FunctionKey(int code) {
  setFocus();
  switch (code) {
    case kKeyF5:
      ScanSanku();
      break;
    case kKeyF9:
      screen_.OpenAuthorityPage();
      break;
    case kKeyF10:
      OtherPlace();
      break;
    case kKeyF12:
      close();
      break;
    default:
      break;
  }
}

// Runs at construction, on every option toggle and on a layout refresh, so it must give the same
// result when repeated. It computes fonts, row height and column widths anew and then resizes the
// window to fit.
void TfmXSEI::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = large_ ? GetLargeScalePercent() : 100;
  // Fonts are touched only when the scale changes. As scale_ starts at 100, a window that is not
  // enlarged keeps the fonts it was built with.
  if (percent != scale_) {
    const QFont f = ScaledApplicationFont(percent);
    for (QWidget* w :
         {plSelPlace_, plSelMonth_, plSelJusho_, guide_, static_cast<QWidget*>(empty_)})
      w->setFont(f);
    scale_ = percent;
  }
  // The lower bounds keep cells and text usable when the font sizes in the settings are very small
  // or zero.
  const int unit = std::max(4, v.GridFontSize(0));
  const int size = std::max(6, v.GridFontSize(1));
  dgXSEI_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  // Valid because the constructor installs a GridCellDelegate on this table.
  auto* delegate = static_cast<GridCellDelegate*>(dgXSEI_->itemDelegate());
  delegate->uiGothic = MapFont(SJ(u8"MS UI Gothic"), size);
  delegate->gridBack = ToQColor(static_cast<Color>(v.MainWindow.BackColor));
  delegate->hRules = hRules_;
  delegate->vRules = vRules_;
  dgXSEI_->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
  int width = 20;
  for (int c = 0; c < kLocalRaceColumns; ++c) {
    // With unit 6, a column of 4 units and CellSize 0 this gives 28; the total then grows by 29,
    // or by 30 when vertical rules are on.
    const int w = unit * LocalRaceView::ColumnUnits(c) + v.MainWindow.CellSize + 4;
    dgXSEI_->setColumnWidth(c, w);
    width += w + 1 + (vRules_ ? 1 : 0);
  }
  // The grid asks for its full width up to the client limit, but that limit is never taken as less
  // than 400.
  dgXSEI_->setMinimumWidth(std::min(width, std::max(400, v.ClientWidthLimit())));
  // With unit 6 a row is 14 high, so the 18 rows take 252, to which the guide's height and 120 are
  // added before the clamp.
  resize(std::max(width + 8, 400), v.ClampChildHeight(guide_->sizeHint().height() +
                                                      (unit * 2 + 2) * (kXseiShownRows + 1) + 120));
  dgXSEI_->viewport()->update();
}

// Rows are counted from 1 for screen_, so the first horse is 1 and 0 means no current cell.
int TfmXSEI::CurrentRow() const {
  const QModelIndex i = dgXSEI_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// Columns, unlike rows, count from 0, so -1 stands for none.
int TfmXSEI::CurrentColumn() const {
  const QModelIndex i = dgXSEI_->currentIndex();
  return i.isValid() ? i.column() : -1;
}

void TfmXSEI::OpenCurrent() {
  // Passes the position on unchecked: without a current cell, OpenCell is given column -1 and row
  // 0.
  screen_.OpenCell(CurrentColumn(), CurrentRow(), OpenContext{node(), this});
}

// Builds a new menu for the current cell. The entries capture the row and the context by value, so
// they still act on the horse the menu was opened for if the current cell moves.
QMenu* TfmXSEI::BuildPopup() {
  auto* menu = new QMenu(this);
  // Every right click makes a new menu with the window as parent; without this they would pile up
  // until the window closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const int row = CurrentRow();
  const int column = CurrentColumn();
  const XseiScreen::PopupCaptions c = screen_.Captions(row);
  // No horse caption means there is nothing to act on, so the menu gets a single disabled line.
  if (c.horse.empty()) {
    QAction* none = menu->addAction(Q(u8"馬データの表示"));
    none->setEnabled(false);
    return menu;
  }
  const OpenContext ctx{node(), this};
  auto item = [&](const char* name, const std::string& text, std::function<void()> run) {
    QAction* a = menu->addAction(ToQString(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  item("pmUmaData", c.horse, [this, row, ctx] { screen_.ShowHorseData(row, ctx); });
  item("pmKettoHyo", c.pedigree, [this, row, ctx] { screen_.ShowPedigree(row, ctx); });
  item("pmHanro", c.hanro, [this, row, ctx] { screen_.ShowHillTraining(row, ctx); });
  item("pmNarUma", c.web, [this, row] { screen_.ShowHorsePage(row); });
  menu->addAction(QStringLiteral("ILinkUmaDummyS1"))
      ->setObjectName(QStringLiteral("ILinkUmaDummyS1"));
  menu->addAction(QStringLiteral("ILinkUmaDummyE1"))
      ->setObjectName(QStringLiteral("ILinkUmaDummyE1"));
  // The two entries just added carry only their names as text, so they are kept in the menu but
  // not shown.
  for (QAction* a : menu->actions()) {
    if (a->objectName().startsWith(QStringLiteral("ILinkUmaDummy"))) a->setVisible(false);
  }
  const std::string text = screen_.view().DragText(column, row);
  BuildUmaLinkMenu(menu, text);
  if (!text.empty()) {
    // Qt reads a single ampersand as a shortcut mark, so "A&B" must be passed as "A&&B" to be
    // shown unchanged. The ending is added after the doubling and keeps its shortcut, and the
    // clipboard gets the plain text.
    item("pmCopy", DoubleAmpersands(text) + SJ(u8" をクリップボードにコピーする(&C)"),
         [text] { CopyToClipboard(text); });
  }
  // The jockey and trainer entries appear only when there is a caption for them.
  if (!c.jockey.empty())
    item("pmKisi", c.jockey, [this, row, ctx] { screen_.ShowJockey(row, ctx); });
  if (!c.trainer.empty())
    item("pmChok", c.trainer, [this, row, ctx] { screen_.ShowTrainer(row, ctx); });
  return menu;
}

void TfmXSEI::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) ApplyLayout();
}

void TfmXSEI::keyPressEvent(QKeyEvent* event) {
  if (IsCancelKey(event)) {
    close();
    return;
  }
  // Page keys move between races, not within the grid. They are used up here even when there is no
  // further race.
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    if (screen_.PageStep(event->key() == Qt::Key_PageUp ? -1 : 1)) Refresh();
    return;
  }
  ScreenWindow::keyPressEvent(event);
}

bool TfmXSEI::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dgXSEI_->viewport()) {
    // The cast is made for every event, but m is used only after the type has been tested as a
    // mouse press or move; that order in the conditions must stay.
    auto* m = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
      const QModelIndex i = dgXSEI_->indexAt(m->position().toPoint());
      pressAt_ = m->position().toPoint();
      pressColumn_ = i.isValid() ? i.column() : -1;
      // Counted from 1, so that 0 can mean that no drag may start, as after a press beside the
      // cells.
      pressRow_ = i.isValid() ? i.row() + 1 : 0;
    } else if (event->type() == QEvent::MouseMove && (m->buttons() & Qt::LeftButton) != 0 &&
               pressRow_ > 0 &&
               (m->position().toPoint() - pressAt_).manhattanLength() >=
                   QApplication::startDragDistance()) {
      // Takes the text of the cell where the button went down, not of the one now under the
      // pointer.
      const std::string text = screen_.view().DragText(pressColumn_, pressRow_);
      // Cleared before the drag, so one press starts at most one: exec runs its own event loop,
      // and further moves may follow.
      pressRow_ = 0;
      if (!text.empty()) {
        auto* drag = new QDrag(dgXSEI_);
        auto* mime = new QMimeData;
        mime->setText(ToQString(text));
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
        return true;
      }
    }
    // Presses and ordinary moves go on to the table, which still selects cells itself.
    return ScreenWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyRelease) FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  if (event->type() != QEvent::KeyPress) return ScreenWindow::eventFilter(watched, event);
  auto* k = static_cast<QKeyEvent*>(event);
  // Handled before the table sees it; returning true ends the event here.
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    OpenCurrent();
    return true;
  }
  // Passed straight to the window's handler, since the table would otherwise use the page keys to
  // scroll.
  if (IsCancelKey(k) || k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown) {
    keyPressEvent(k);
    return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

namespace {

// A new window in the workspace of the caller, opened by `open`; when that
// finds nothing the window says so and closes.
TfmXSEI* OpenXsei(const OpenContext& ctx, const std::function<bool(TfmXSEI*)>& open,
                  const std::string& raceId = {}) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new TfmXSEI;
  // Has to come before open, because OpenRace and OpenMonthOfDate register the window under this
  // node.
  w->setParentNode(ctx.parent);
  if (area != nullptr) AddChildSubWindow(area, w, [w] { w->Activated(); });
  // The window already sits in the workspace by now, so a failed opener has to close it after the
  // message.
  if (!open(w)) {
    Vlm().messenger().Show(XseiScreen::NotFoundText(raceId));
    w->close();
    return nullptr;
  }
  if (w->isMinimized()) w->showNormal();
  w->ShowWindow();
  return w;
}

}  // namespace

bool OpenLocalResultsMonth(const std::string& date6, const OpenContext& ctx) {
  return OpenXsei(ctx, [&](TfmXSEI* w) { return w->OpenMonthOfDate(date6); }) != nullptr;
}

void RegisterXseiScreens(ScreenRegistry& registry) {
  RegisterSelXS(registry);
  registry.Set<DispLocalRaceResultReq>([](const DispLocalRaceResultReq& r, const OpenContext& ctx) {
    return OpenXsei(
               ctx,
               [&](TfmXSEI* w) {
                 // Set before OpenRace, which already fills the grid on its way out.
                 w->screen().marked = r.marked;
                 return w->OpenRace(r.raceId);
               },
               r.raceId) != nullptr;
  });
  registry.Set<DispLocalResultsMonthReq>(
      [](const DispLocalResultsMonthReq& r, const OpenContext& ctx) {
        return OpenLocalResultsMonth(r.date6, ctx);
      });
  const std::string menu = SJ(u8"ファイル(&F)");
  const std::string sub = SJ(u8"地方競馬成績");
  // The menu commands ignore the result, as OpenXsei has already shown the message when nothing
  // was found.
  Commands().Add(
      {"mmXseiPlace", 0, menu, SJ(u8"地方成績(場所別)"), false, false,
       [](const OpenContext& ctx) { OpenXsei(ctx, [](TfmXSEI* w) { return w->OpenByPlace(); }); },
       sub});
  Commands().Add(
      {"mmXseiMonth", 0, menu, SJ(u8"地方成績(年月別)"), false, false,
       [](const OpenContext& ctx) { OpenXsei(ctx, [](TfmXSEI* w) { return w->OpenByMonth(); }); },
       sub});
  // The position in this array is the kind given to OpenGraded, so the order must match: entry 2
  // opens list mode 4.
  const char8_t* graded[4] = {u8"地方成績(重賞)", u8"地方成績(グレード)", u8"地方成績(交流)",
                              u8"地方成績(認定)"};
  for (int kind = 0; kind < 4; ++kind) {
    // All four commands share one name and are told apart by kind, which the handler captures by
    // value because it runs long after the loop.
    Commands().Add({"mmXseiJusho", kind, menu, detail::SjisFromU8(graded[kind]), false, kind == 0,
                    [kind](const OpenContext& ctx) {
                      OpenXsei(ctx, [kind](TfmXSEI* w) { return w->OpenGraded(kind); });
                    },
                    sub});
  }
}

}  // namespace zelq
