/*
 * Tallies race results from chosen meetings, races or racing days and shows them by jockey,
 * trainer, owner, sire, payout class or runner class. An opening method sets the source mode,
 * shows the window, reads into the shared tallies and normally ends in ShowView, which goes
 * through Relayout to one of three Show methods. Each of these computes a layout, resets the grid
 * model and sets the column widths; cell texts and colours are then pulled through callbacks that
 * read the current layout, so a layout has to be computed before its model is reset. The
 * registration at the end ties all this to open requests and menu commands.
 */
#include "screens/analysis/meeting/ui/meeting_analysis_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "app/ui/wait_window.h"
#include "foundation/code_chars.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/date_steps.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/year_window.h"
#include "screens/analysis/meeting/meeting_analysis_commands.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window_grids.h"
#include "userdata/ui/cell_drag.h"

namespace zelq {

namespace {

constexpr int kDrnkImage = 2;
// Kinds of item for ReadWithWait: the kind picks the tally reader and the progress text, and only
// kReadMeeting is held to the meeting limit.
constexpr int kReadMeeting = 0, kReadRace = 1, kReadDay = 2;
// Help contexts: the screen, and its race-list and racing-day modes.
constexpr int kDrnkHelpContext = 26001;
constexpr int kDrnkListHelpContext = 26005;

// The buttons refuse focus so that a click leaves it in the grid, where the event filter catches
// the function keys and Enter.
QToolButton* DrnkButton(QWidget* parent, const char* name, const char8_t* text,
                        bool checkable = false) {
  QToolButton* b = NamedToolButton(parent, name, text);
  b->setCheckable(checkable);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// One of a set of buttons of which one is down.
void JoinGroup(QButtonGroup*& group, QObject* owner, QToolButton* b) {
  // The caller's pointer starts as null and the first button creates the group, which is exclusive
  // by Qt's default. The owner is its parent, so the group lives as long as the window.
  if (group == nullptr) group = new QButtonGroup(owner);
  group->addButton(b);
}

// Both headers are hidden because header texts are ordinary cells supplied by the callbacks; the
// vertical header still sets the row height in Relayout. The view does not take ownership of a
// delegate, so the grid is made its parent.
QTableView* DrnkGrid(QWidget* parent, const char* name, const DrnkGridCells& cells,
                     GridModel* model) {
  auto* g = new QTableView(parent);
  g->setObjectName(name);
  g->setModel(model);
  g->setItemDelegate(new DrnkGridDelegate(cells, g));
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return g;
}

// The row is the grid row with the header counted as 0. With stripes on, data row 1 therefore gets
// the plain colour and row 2 the stripe.
QColor RowColour(int row, bool stripes) { return ToQColor(GridBgColor(stripes && row % 2 == 0)); }

}  // namespace

// Builds the widgets before the menus, then connects signals, then loads the stored settings into
// the controls. The order matters: SetFlags needs the menu actions, and the closing ShowView
// touches trays, grids, labels and actions alike.
TfmDRNK::TfmDRNK(QWidget* parent) : ScreenWindow("fmDRNK", parent) {
  setWindowTitle(Q(u8"開催分析"));
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);

  auto* toolsBox = new QWidget(body);
  toolsBox_ = toolsBox;
  auto* tools = new FlowLayout(toolsBox, 4);
  tools->setContentsMargins(0, 0, 0, 0);
  spbAdd_ = DrnkButton(toolsBox, "spbAdd", u8"成績加算");
  spbList_ = DrnkButton(toolsBox, "spbList", u8"開催リスト");
  spbClear_ = DrnkButton(toolsBox, "spbClear", u8"クリア");
  for (QToolButton* b : {spbAdd_, spbList_, spbClear_}) tools->addWidget(b);
  const std::array<std::pair<const char*, const char8_t*>, 6> views = {
      std::pair{"spbKisi", u8"騎手"},        std::pair{"spbChok", u8"調教師"},
      std::pair{"spbClass", u8"配当人気他"}, std::pair{"spbRunner", u8"性齢東西他"},
      std::pair{"spbSire", u8"種牡馬"},      std::pair{"spbOwner", u8"馬主"}};
  QButtonGroup* viewSet = nullptr;
  // The array is indexed by view number, while this list gives the order on the toolbar: jockeys,
  // trainers, owners, sires, then the two class views. Reordering the buttons means changing this
  // list, not the array, since ShowView and viewButtons_ use the same numbers.
  for (int v : {0, 1, 5, 4, 2, 3}) {
    viewButtons_[static_cast<size_t>(v)] = DrnkButton(toolsBox, views[static_cast<size_t>(v)].first,
                                                      views[static_cast<size_t>(v)].second, true);
    JoinGroup(viewSet, this, viewButtons_[static_cast<size_t>(v)]);
    tools->addWidget(viewButtons_[static_cast<size_t>(v)]);
    connect(viewButtons_[static_cast<size_t>(v)], &QToolButton::clicked, this,
            [this, v] { ShowView(v); });
  }
  highSpeedLabel_ = new QLabel(Q(u8"高速モード"), toolsBox);
  highSpeedLabel_->setObjectName("lbHighSpeed");
  highSpeedLabel_->hide();
  tools->addWidget(highSpeedLabel_);
  QToolButton* close = DrnkButton(toolsBox, "spbClose", u8"閉じる");
  tools->addWidget(close);
  connect(close, &QToolButton::clicked, this, [this] { this->close(); });
  connect(spbAdd_, &QToolButton::clicked, this, [this] { AddMeetings(); });
  connect(spbList_, &QToolButton::clicked, this, [this] { ShowMeetingList(); });
  connect(spbClear_, &QToolButton::clicked, this, [this] { ClearData(); });
  top->addWidget(toolsBox);

  personTray_ = BuildPersonTray(body);
  top->addWidget(personTray_);
  classTray_ = BuildClassTray(body);
  top->addWidget(classTray_);

  stack_ = new QStackedWidget(body);
  // The callbacks look up the layout at each call instead of keeping a copy, so a model follows a
  // new layout once it is reset. The person grid's row count includes the header as row 0.
  personCells_.rows = [this] { return a_.layout.rowCount; };
  personCells_.columns = [this] { return static_cast<int>(a_.itemCodes.size()); };
  personCells_.cell = [this](int r, int c) { return PersonCell(r, c); };
  // One grid and model serve both class views, and the current view decides which layout answers.
  // The payout classes add one header row, so 5 classes give 6 rows, but no classes give 0 rows
  // rather than a lone header. Runner rows already contain their headers.
  classCells_.rows = [this] {
    if (a_.view == drnk_view::kRunnerClasses) return static_cast<int>(runnerLayout_.rows.size());
    return cv_.rows.empty() ? 0 : static_cast<int>(cv_.rows.size()) + 1;
  };
  classCells_.columns = [this] {
    return a_.view == drnk_view::kRunnerClasses
               ? static_cast<int>(runnerLayout_.columnWidths.size())
               : static_cast<int>(classColumns_.size());
  };
  classCells_.cell = [this](int r, int c) {
    return a_.view == drnk_view::kRunnerClasses ? RunnerCell(r, c) : ClassCell(r, c, false);
  };
  // The totals are three fixed rows, turf, dirt and all, and use the class grid's columns so that
  // the two grids line up.
  totalsCells_.rows = [] { return 3; };
  totalsCells_.columns = [this] { return static_cast<int>(classColumns_.size()); };
  totalsCells_.cell = [this](int r, int c) { return ClassCell(r, c, true); };
  personModel_ = new GridModel(personCells_, this);
  classModel_ = new GridModel(classCells_, this);
  totalsModel_ = new GridModel(totalsCells_, this);
  personPage_ = new QWidget(stack_);
  auto* personBox = new QVBoxLayout(personPage_);
  personBox->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabBar(personPage_);
  tabs_->setObjectName("tcSumKC");
  for (const char8_t* t :
       {u8"成績", u8"賞金", u8"コメント", u8"全て", u8"★１", u8"★２", u8"★３", u8"★４"}) {
    tabs_->addTab(Q(t));
  }
  personBox->addWidget(tabs_);
  dgDrnk1_ = DrnkGrid(personPage_, "dgDrnk1", personCells_, personModel_);
  personBox->addWidget(dgDrnk1_, 1);
  classPage_ = new QWidget(stack_);
  classPage_->setObjectName("plSumOther");
  auto* classBox = new QVBoxLayout(classPage_);
  classBox->setContentsMargins(0, 0, 0, 0);
  dgDrnk2_ = DrnkGrid(classPage_, "dgDrnk2", classCells_, classModel_);
  dgDrnkS_ = DrnkGrid(classPage_, "dgDrnkS", totalsCells_, totalsModel_);
  dgDrnkS_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  classBox->addWidget(dgDrnk2_, 1);
  classBox->addWidget(dgDrnkS_);
  // The totals follow the class grid's columns sideways, and back.
  connect(dgDrnk2_->horizontalScrollBar(), &QScrollBar::valueChanged,
          dgDrnkS_->horizontalScrollBar(), &QScrollBar::setValue);
  // The two-way link does not loop: setValue emits valueChanged only when the value differs, so
  // the echo from the other scroll bar stops at once.
  connect(dgDrnkS_->horizontalScrollBar(), &QScrollBar::valueChanged,
          dgDrnk2_->horizontalScrollBar(), &QScrollBar::setValue);
  empty_ = NoDataLabel(stack_, QString());
  stack_->addWidget(personPage_);
  stack_->addWidget(classPage_);
  stack_->addWidget(empty_);
  top->addWidget(stack_, 1);
  // Only the person grid's empty state hides the tabs: the empty panel sits
  // under them.
  plMessage_ = new QLabel(body);
  // This label belongs to no layout. It floats over the body, and ReadingPanel sizes, places and
  // shows it while a file is being read.
  plMessage_->setObjectName("plMessage");
  plMessage_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  plMessage_->setAlignment(Qt::AlignCenter);
  plMessage_->setAutoFillBackground(true);
  plMessage_->hide();

  auto* status = new QWidget(body);
  auto* statusRow = new QHBoxLayout(status);
  statusRow->setContentsMargins(0, 0, 0, 0);
  stLeft_ = SunkenPanelLabel(status, "stLeft");
  stRight_ = SunkenPanelLabel(status, "stRight");
  statusRow->addWidget(stLeft_, 1);
  statusRow->addWidget(stRight_, 1);
  top->addWidget(status);
  setWidget(body);
  BuildMenus(body);
  BuildTextOutMenu();
  BuildPopups();
  SetHelpContext(this, kDrnkHelpContext);

  // The comparison with a_.tab lets the constructor select the stored tab without a redraw,
  // because the signal then carries the value already set. A negative index means the bar has no
  // current tab.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int t) {
    if (t < 0 || t == a_.tab) return;
    a_.SetTab(t);
    ShowPersons();
  });
  // Only a click on header row 0 sorts, by the item code of the clicked column. A click on a data
  // row just moves the current cell.
  connect(dgDrnk1_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (i.row() != 0 || i.column() >= static_cast<int>(a_.itemCodes.size())) return;
    a_.SortRows(a_.itemCodes[static_cast<size_t>(i.column())]);
    ShowPersons();
  });
  dgDrnk1_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(dgDrnk1_, &QTableView::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowPersonMenu(dgDrnk1_->viewport()->mapToGlobal(at)); });
  dgDrnk2_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(dgDrnk2_, &QTableView::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowClassMenu(dgDrnk2_->viewport()->mapToGlobal(at)); });
  connect(dgDrnk1_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (i.row() >= 1) DispKCData();
  });
  // A name is dragged to other windows as its text.
  InstallCellDrag(dgDrnk1_, [this](int row, int column) {
    // Grid rows start at 1 for data while the analysis counts from 0, hence row - 1 below. The
    // header and anything beyond the data or the item columns give an empty text.
    if (row < 1 || row > a_.RowCount() || column >= static_cast<int>(a_.itemCodes.size()))
      return QString();
    return ToQString(a_.EditText(column, row - 1, {}));
  });
  // The filter sits on each grid and on the empty panel, so the window's keys work whichever of
  // them has the focus.
  for (QTableView* g : {dgDrnk1_, dgDrnk2_, dgDrnkS_}) g->installEventFilter(this);
  empty_->installEventFilter(this);

  // Created with the stored high-speed flag on: no sire view.
  viewButtons_[drnk_view::kSires]->setVisible(!a_.highSpeed);
  mmSire_->setEnabled(!a_.highSpeed);
  highSpeedLabel_->setVisible(a_.highSpeed);
  // Must come after BuildMenus, which creates the actions that are checked here.
  SetFlags();
  tabs_->setCurrentIndex(a_.tab);
  TVLM& v = Vlm();
  // At least 400 wide, and at least 300 high before ClampChildHeight has the last word on the
  // height.
  resize(std::max(v.ClientWidthLimit(), 400),
         v.ClampChildHeight(std::max(v.ClientHeightLimit(), 300)));
  move(0, 0);
  Register(v.RaceCardRoot, kDrnkImage, SJ(u8"開催分析"));
  // Refresh notices arrive from here on. The destructor has to undo this, or a notice would go to
  // a destroyed window.
  v.receivers().Add(this);
  SetKeys();
  // First layout and display. It comes last because Relayout reaches nearly everything built
  // above.
  ShowView(drnk_view::kJockeys);
}

// Leaves the receiver list first so that no refresh arrives during teardown, then saves the
// settings and drops the tallies.
TfmDRNK::~TfmDRNK() {
  Vlm().receivers().Remove(this);
  a_.SaveSettings();
  a_.ClearTallies();
}

void TfmDRNK::closeEvent(QCloseEvent* event) {
  closing_ = true;
  ScreenWindow::closeEvent(event);
}

// Builds the filters of the person views. Each handler changes the analysis first and then calls
// ShowPersons, which lays the rows out again from the new state.
QWidget* TfmDRNK::BuildPersonTray(QWidget* body) {
  auto* tray = new QWidget(body);
  tray->setObjectName("plPersonTray");
  auto* row = new FlowLayout(tray, 4);
  row->setContentsMargins(0, 0, 0, 0);
  const std::array<const char8_t*, 9> sections = {u8"全成績",  u8"芝",   u8"ダート",
                                                  u8"1番人気", u8"重賞", u8"特別",
                                                  u8"平場",    u8"2歳",  u8"3歳戦"};
  QButtonGroup* sectionSet = nullptr;
  // The tag is the array index and is also the number handed to SetSection, so the order of the
  // texts is fixed by meaning. The handlers listen to clicked, which setChecked does not emit, so
  // preselecting a button causes no redraw.
  for (int tag = 0; tag < 9; ++tag) {
    const std::string name = "spbSection" + std::to_string(tag);
    QToolButton* b = DrnkButton(tray, name.c_str(), sections[static_cast<size_t>(tag)], true);
    JoinGroup(sectionSet, this, b);
    b->setChecked(tag == 0);
    row->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, tag] {
      a_.SetSection(tag);
      ShowPersons();
    });
  }
  areaBox_ = new QWidget(tray);
  areaBox_->setObjectName("plArea");
  auto* areaRow = new QHBoxLayout(areaBox_);
  areaRow->setContentsMargins(0, 0, 0, 0);
  areaRow->addWidget(new QLabel(Q(u8"所属限定"), areaBox_));
  const std::array<const char8_t*, 5> areas = {u8"無し", u8"関東", u8"関西", u8"地方", u8"海外"};
  QButtonGroup* areaSet = nullptr;
  // As with the sections, the index is the value passed to SetAreaFilter; 0 is the preselected
  // choice without a limit.
  for (int area = 0; area < 5; ++area) {
    const std::string name = "spbArea" + std::to_string(area);
    QToolButton* b = DrnkButton(areaBox_, name.c_str(), areas[static_cast<size_t>(area)], true);
    JoinGroup(areaSet, this, b);
    b->setChecked(area == 0);
    areaRow->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, area] {
      a_.SetAreaFilter(area);
      ShowPersons();
    });
  }
  row->addWidget(areaBox_);
  row->addWidget(new QLabel(Q(u8"最低出走数"), tray));
  edMin_ = new QSpinBox(tray);
  edMin_->setObjectName("edMin");
  edMin_->setRange(1, 9999);
  // Set before the signal is connected, so building the tray does not trigger ShowPersons.
  edMin_->setValue(1);
  row->addWidget(edMin_);
  // A spin box reports each change while the user types, so entering 25 filters first with 2 and
  // then with 25.
  connect(edMin_, &QSpinBox::valueChanged, this, [this](int runs) {
    a_.SetMinRuns(runs);
    ShowPersons();
  });
  ckbHighlight_ = new QCheckBox(Q(u8"参戦者のハイライト表示"), tray);
  ckbHighlight_->setObjectName("ckbHighlight");
  ckbHighlight_->setChecked(true);
  ckbMember_ = new QCheckBox(Q(u8"参戦者のみ"), tray);
  ckbMember_->setObjectName("ckbMember");
  for (QCheckBox* c : {ckbHighlight_, ckbMember_}) {
    c->setFocusPolicy(Qt::NoFocus);
    row->addWidget(c);
  }
  // Highlighting changes only how cells are painted, so a repaint is enough. The participants-only
  // box below changes which rows exist and needs a full ShowPersons.
  connect(ckbHighlight_, &QCheckBox::toggled, this, [this](bool on) {
    a_.highlight = on;
    dgDrnk1_->viewport()->update();
  });
  connect(ckbMember_, &QCheckBox::toggled, this, [this](bool on) {
    a_.SetMemberOnly(on);
    ShowPersons();
  });
  starButton_ = DrnkButton(tray, "spbStarItems", u8"★項目設定");
  row->addWidget(starButton_);
  starButton_->setToolTip(Q(u8"表示する項目と順番を指定する"));
  // The rows are laid out again only when the item dialog's handler returns true.
  connect(starButton_, &QToolButton::clicked, this, [this] {
    if (spbSetDispItemClick(a_)) ShowPersons();
  });
  return tray;
}

QWidget* TfmDRNK::BuildClassTray(QWidget* body) {
  auto* trays = new QWidget(body);
  auto* both = new QVBoxLayout(trays);
  both->setContentsMargins(0, 0, 0, 0);
  auto* tray = new QWidget(trays);
  tray->setObjectName("plClassTray");
  auto* row = new FlowLayout(tray, 4);
  row->setContentsMargins(0, 0, 0, 0);
  QToolButton* share = DrnkButton(tray, "spbShare", u8"シェア", true);
  QToolButton* count = DrnkButton(tray, "spbCount", u8"数", true);
  share->setChecked(true);
  QButtonGroup* shareSet = nullptr;
  for (QToolButton* b : {share, count}) {
    JoinGroup(shareSet, this, b);
    row->addWidget(b);
  }
  connect(share, &QToolButton::clicked, this, [this] { SetCounts(false); });
  connect(count, &QToolButton::clicked, this, [this] { SetCounts(true); });
  auto* bets = new QWidget(tray);
  auto* betRow = new QHBoxLayout(bets);
  betRow->setContentsMargins(8, 0, 0, 0);
  // The tags are stored beside the texts because they are not consecutive: 9 is skipped and the
  // last one is 10. The tag, not the position, goes into cv_.betTag and into the button name, for
  // example spbBet10.
  const std::array<std::pair<int, const char8_t*>, 10> betViews = {
      std::pair{0, u8"単勝"}, std::pair{1, u8"連勝"},  std::pair{2, u8"人気"},
      std::pair{3, u8"脚質"}, std::pair{4, u8"枠番"},  std::pair{5, u8"ワイド"},
      std::pair{6, u8"馬単"}, std::pair{7, u8"3連複"}, std::pair{8, u8"3連単"},
      std::pair{10, u8"枠連"}};
  QButtonGroup* betSet = nullptr;
  for (const auto& [tag, text] : betViews) {
    const std::string name = "spbBet" + std::to_string(tag);
    QToolButton* b = DrnkButton(bets, name.c_str(), text, true);
    JoinGroup(betSet, this, b);
    b->setChecked(tag == 0);
    betRow->addWidget(b);
    // The init capture copies the tag under a new name, as C++17 does not let a lambda capture a
    // structured binding directly.
    connect(b, &QToolButton::clicked, this, [this, t = tag] { SetBetView(t); });
  }
  row->addWidget(bets);
  auto* modes = new QWidget(tray);
  auto* modeRow = new QHBoxLayout(modes);
  modeRow->setContentsMargins(8, 0, 0, 0);
  const std::array<const char8_t*, 4> modeTexts = {u8"コース別分類", u8"コース別集計",
                                                   u8"条件別分類", u8"条件別集計"};
  QButtonGroup* modeSet = nullptr;
  // The index 0 to 3 is stored as cv_.sumMode, so the order of the four texts must stay in step
  // with the modes ApplySumMode handles.
  for (int m = 0; m < 4; ++m) {
    const std::string name = "spbSumMode" + std::to_string(m);
    QToolButton* b = DrnkButton(modes, name.c_str(), modeTexts[static_cast<size_t>(m)], true);
    JoinGroup(modeSet, this, b);
    b->setChecked(m == 0);
    modeRow->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, m] { SetSumMode(m); });
  }
  row->addWidget(modes);
  QToolButton* graph = DrnkButton(tray, "spbGraph", u8"グラフ", true);
  row->addWidget(graph);
  // A separate on/off button outside the exclusive groups. It uses toggled because the handler
  // needs the new state.
  connect(graph, &QToolButton::toggled, this, [this](bool on) { SetGraph(on); });
  both->addWidget(tray);

  runnerTray_ = new QWidget(trays);
  runnerTray_->setObjectName("plRunnerTray");
  auto* runnerRow = new QHBoxLayout(runnerTray_);
  runnerRow->setContentsMargins(0, 0, 0, 0);
  const std::array<const char8_t*, 3> subs = {u8"性齢東西", u8"斤量", u8"馬体重"};
  QButtonGroup* subSet = nullptr;
  // The index is kept as runnerSub_ and passed to LayoutRunnerClassGrid, so it has to follow the
  // order of the texts.
  for (int s = 0; s < 3; ++s) {
    const std::string name = "spbRunnerSub" + std::to_string(s);
    QToolButton* b = DrnkButton(runnerTray_, name.c_str(), subs[static_cast<size_t>(s)], true);
    JoinGroup(subSet, this, b);
    b->setChecked(s == 0);
    runnerRow->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, s] { SetRunnerSubView(s); });
  }
  runnerRow->addStretch(1);
  both->addWidget(runnerTray_);
  classTray_ = tray;
  return trays;
}

// Creates the menu actions and stores those that are later hidden, disabled or checked. Checks are
// not set here; SetFlags and ShowView do that.
void TfmDRNK::BuildMenus(QWidget* body) {
  auto* bar = new QMenuBar(body);
  // Set as the layout's menu bar, it stays above the other rows without being one of them. The
  // body must already have its layout at this point.
  static_cast<QVBoxLayout*>(body->layout())->setMenuBar(bar);
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  mmAdd_ = AddNamedItem(file, "mmAdd", Q(u8"開催成績加算(&A)"), [this] { AddMeetings(); });
  mmList_ =
      AddNamedItem(file, "mmList", Q(u8"開催選択リスト一覧(&L)"), [this] { ShowMeetingList(); });
  AddNamedItem(file, "mmTextOut", Q(u8"テキスト出力(&O)"), [this] { ShowTextOutMenu(); });
  mmClear_ = AddNamedItem(file, "mmClear", Q(u8"データのクリア"), [this] { ClearData(); });
  // The racing-day list of the 開催日単位 mode, for the developer.
  QAction* dayList = AddNamedItem(file, "mmKaisaiListByDay", Q(u8"開催リスト(日単位時)"),
                                  [this] { ShowDayList(); });
  dayList->setVisible(Vlm().DeveloperMode);
  file->addSeparator();
  AddNamedItem(file, "mmClose", Q(u8"開催分析を閉じる(&X)"), [this] { close(); });
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  // The views are one choice: the menu shows the current one checked.
  auto* views = new QActionGroup(this);
  // Stores each action under its view number so that ShowView can check it when the view is
  // changed by a toolbar button or a function key. The action group unchecks the previous one.
  const auto viewItem = [&](const char* name, const char8_t* text, int v) {
    QAction* a = AddNamedItem(view, name, Q(text), [this, v] { ShowView(v); });
    a->setCheckable(true);
    views->addAction(a);
    mmViews_[static_cast<size_t>(v)] = a;
    return a;
  };
  viewItem("mmKisi", u8"騎手集計", drnk_view::kJockeys);
  viewItem("mmChok", u8"調教師集計", drnk_view::kTrainers);
  viewItem("mmOwner", u8"馬主集計", drnk_view::kOwners);
  mmSire_ = viewItem("mmSire", u8"種牡馬集計", drnk_view::kSires);
  viewItem("mmClass", u8"配当・人気他集計", drnk_view::kClasses);
  viewItem("mmRunner", u8"性齢・東西他集計", drnk_view::kRunnerClasses);
  mmCheck_ = AddNamedItem(view, "mmCheck", Q(u8"チェック変更"), [this] { CheckKC(); });
  // The current row can change without any relayout, so the check command is tested again each
  // time the menu is about to open.
  connect(view, &QMenu::aboutToShow, this, [this] { EnableCheck(); });
  QMenu* options = bar->addMenu(Q(u8"この画面の設定(&C)"));
  // Connected to triggered, which only a user's choice emits, and not to toggled. SetFlags can
  // thus set the check marks without running the handlers, several of which call SetFlags
  // themselves.
  const auto checkItem = [&](const char* name, const char8_t* text, std::function<void(bool)> f) {
    QAction* a = AddNamedItem(options, name, Q(text));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, std::move(f));
    return a;
  };
  mmOrder_[0] = checkItem("mmOrder0", u8"確定着順", [this](bool) {
    a_.SetOrderBasis(0);
    SetFlags();
  });
  mmOrder_[1] = checkItem("mmOrder1", u8"入線順位", [this](bool) {
    a_.SetOrderBasis(1);
    SetFlags();
  });
  options->addSeparator();
  // The number of place columns affects the column layout, so unlike the finishing-order choice
  // above this also runs Relayout.
  mmPlaces_[0] = checkItem("mmPlaces4", u8"着度数 : 4度数", [this](bool) {
    a_.SetPlaceColumns(4);
    SetFlags();
    Relayout();
  });
  mmPlaces_[1] = checkItem("mmPlaces6", u8"着度数 : 6度数", [this](bool) {
    a_.SetPlaceColumns(6);
    SetFlags();
    Relayout();
  });
  // 0 stands for an automatic digit count and 5 for a fixed width of five. Both change column
  // widths and so need a relayout.
  mmDigits_[0] = checkItem("mmDigitsAuto", u8"着度数 : 桁数自動設定", [this](bool) {
    a_.SetDigits(0);
    SetFlags();
    Relayout();
  });
  mmDigits_[1] = checkItem("mmDigits5", u8"着度数 : 5桁固定", [this](bool) {
    a_.SetDigits(5);
    SetFlags();
    Relayout();
  });
  options->addSeparator();
  // Shared by the two settings that act while results are read. Tallies already in memory are not
  // recomputed, so the user is told that the change counts from the next reading.
  const auto nextReading = [] {
    Vlm().messenger().Show(SJ(u8"次回の成績読み込みから有効になります"));
  };
  mmFlash_ = checkItem("mmFlash", u8"速報成績も集計対象にする", [this, nextReading](bool on) {
    a_.flash = on;
    nextReading();
  });
  mmPrize_ = checkItem("mmAddedPrize", u8"賞金に付加賞金も追加する", [this, nextReading](bool on) {
    a_.addedPrize = on;
    nextReading();
  });
  // This setting and the two after it concern display only, so a relayout applies them at once
  // without reading anything again.
  mmStripes_ = checkItem("mmStripes", u8"背景色をストライプ表示にする", [this](bool on) {
    a_.stripes = on;
    Relayout();
  });
  mmUnderline_ =
      checkItem("mmUnderline", u8"カーソル行にアンダーラインを表示する", [this](bool on) {
        a_.underline = on;
        Relayout();
      });
  mmLarge_ = checkItem("mmLarge", u8"この画面の表以外の文字等をを拡大する", [this](bool on) {
    a_.large = on;
    Relayout();
  });
}

// Copies the settings held in a_ to the menu check marks. It runs at construction and after each
// paired choice, so the menu shows what the analysis holds rather than what was clicked.
void TfmDRNK::SetFlags() {
  // Each pair is one choice.
  for (QAction** pair : {mmOrder_, mmPlaces_, mmDigits_}) {
    // The groups are made on the first call; on later calls the first action already has its group
    // and the pair is skipped.
    if (pair[0]->actionGroup() != nullptr) continue;
    auto* group = new QActionGroup(this);
    group->addAction(pair[0]);
    group->addAction(pair[1]);
  }
  mmOrder_[0]->setChecked(a_.orderBasis == 0);
  mmOrder_[1]->setChecked(a_.orderBasis == 1);
  // Any value other than 6 is shown as four columns, and below any digit setting other than 5 as
  // automatic, so one entry of each pair is always checked.
  mmPlaces_[0]->setChecked(a_.placeColumns != 6);
  mmPlaces_[1]->setChecked(a_.placeColumns == 6);
  mmDigits_[0]->setChecked(a_.digits != 5);
  mmDigits_[1]->setChecked(a_.digits == 5);
  mmFlash_->setChecked(a_.flash);
  mmPrize_->setChecked(a_.addedPrize);
  mmStripes_->setChecked(a_.stripes);
  mmUnderline_->setChecked(a_.underline);
  mmLarge_->setChecked(a_.large);
}

// ---- views ----

void TfmDRNK::ShowView(int view) {
  // SetView may refuse a view, and then the marks and the display stay as they are.
  if (!a_.SetView(view)) return;
  // Keeps button and menu in step when the change came from the other one or from a key. Setting
  // the check emits neither clicked nor triggered, so ShowView is not entered again.
  viewButtons_[static_cast<size_t>(view)]->setChecked(true);
  mmViews_[static_cast<size_t>(view)]->setChecked(true);
  Relayout();
}

// Applies fonts, row heights and tray visibility, then hands over to the Show method of the
// current view. Call it when a setting affects sizes or columns; pure colour changes need only a
// repaint.
void TfmDRNK::Relayout() {
  TVLM& v = Vlm();
  // Uses the unit of the last computed person layout if there is one, otherwise the configured
  // grid font size, and never less than 4. The row height below is 2 * unit + 2, so a unit of 9
  // gives 20 pixels.
  const int unit = std::max(4, a_.layout.fontUnit > 0 ? a_.layout.fontUnit : v.GridFontSize(0));
  const QFont font = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1)));
  for (QTableView* g : {dgDrnk1_, dgDrnk2_, dgDrnkS_}) {
    g->setFont(font);
    g->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
    g->setStyleSheet(
        QStringLiteral("QTableView { background: %1; }").arg(ToQColor(GridBgColor(false)).name()));
  }
  // Starts from the application font each time, so repeated relayouts do not enlarge an already
  // enlarged font. At 150 percent, 9 points become 13.5 and stay there.
  QFont form = QApplication::font();
  // A font defined in pixels reports a point size of -1 and cannot be scaled this way, so it is
  // left alone.
  if (a_.large && form.pointSizeF() > 0) {
    form.setPointSizeF(form.pointSizeF() * GetLargeScalePercent() / 100.0);
  }
  // Everything but the grids, which keep the grid font set above.
  widget()->setFont(form);
  const bool person = IsPersonView(a_.view);
  personTray_->setVisible(person);
  classTray_->setVisible(a_.view == drnk_view::kClasses);
  runnerTray_->setVisible(a_.view == drnk_view::kRunnerClasses);
  if (person) {
    ShowPersons();
  } else if (a_.view == drnk_view::kClasses) {
    ShowClasses();
  } else {
    ShowRunnerClasses();
  }
  UpdateStatus();
  EnableCheck();
}

// Only a jockey's or a trainer's row has a check state.
void TfmDRNK::EnableCheck() { mmCheck_->setEnabled(pmCheckKCClick(a_, PersonRow()).has_value()); }

// Recomputes the person layout and then brings the filter controls, the grid and the empty panel
// into line with it. The handlers that change a filter, tab or sort order end here.
void TfmDRNK::ShowPersons() {
  a_.Relayout();
  const DrnkLayout& l = a_.layout;
  ckbHighlight_->setVisible(l.highlightVisible);
  ckbMember_->setVisible(l.memberOnlyVisible);
  areaBox_->setVisible(l.areaFilterVisible);
  starButton_->setVisible(l.starButtonVisible);
  // The reset comes before the widths because the header ignores widths for columns that the model
  // does not yet report.
  personModel_->Reset();
  for (size_t c = 0; c < l.columnWidths.size(); ++c)
    dgDrnk1_->setColumnWidth(static_cast<int>(c), l.columnWidths[c]);
  FitCommentColumn();
  if (l.emptyPanel) {
    empty_->setText(ToQString(l.emptyText));
    stack_->setCurrentWidget(empty_);
  } else {
    stack_->setCurrentWidget(personPage_);
    // A reset clears the current cell, so the first data row is selected again if one exists; a
    // row count of 1 is the header alone. The column is 1 when there are fixed columns and 0 when
    // there are none.
    if (!dgDrnk1_->currentIndex().isValid() && l.rowCount > 1)
      dgDrnk1_->setCurrentIndex(personModel_->index(1, std::min(1, l.fixedCols)));
  }
  UpdateStatus();
}

void TfmDRNK::ShowClasses() {
  // Refills cv_ from the tallies for the chosen mode. It must run before the column layout and the
  // model resets, since both read cv_.
  ApplySumMode(a_.tallies, cv_);
  TVLM& v = Vlm();
  classColumns_ = LayoutClassGrid(cv_, std::max(4, v.GridFontSize(0)), v.MainWindow.CellSize);
  classModel_->Reset();
  totalsModel_->Reset();
  // Both grids get identical widths; otherwise the totals would drift away from the columns above
  // while scrolling together.
  for (size_t c = 0; c < classColumns_.size(); ++c) {
    dgDrnk2_->setColumnWidth(static_cast<int>(c), classColumns_[c]);
    dgDrnkS_->setColumnWidth(static_cast<int>(c), classColumns_[c]);
  }
  // Fits the three totals rows without vertical scrolling. With a unit of 9 in both places, three
  // rows of 20 pixels take 60 and the height is set to 69.
  dgDrnkS_->setFixedHeight(6 * std::max(4, v.GridFontSize(0)) + 15);
  if (cv_.rows.empty()) {
    // Asks the user to load results only when this window reads meetings and has none yet. In the
    // other cases the data was read but has no matching class.
    a_.layout.emptyText = a_.sourceMode == drnk_source::kMeetings && a_.tallies.meetings.empty()
                              ? SJ(u8"[成績加算]で成績を読み込んでください")
                              : SJ(u8"該当データがありません");
    empty_->setText(ToQString(a_.layout.emptyText));
    stack_->setCurrentWidget(empty_);
  } else {
    // The runner classes hide the totals grid, so it has to be shown again when coming back from
    // them.
    dgDrnkS_->show();
    stack_->setCurrentWidget(classPage_);
  }
  UpdateStatus();
}

// Uses the same grid and model as the payout classes. The reset makes the callbacks switch to
// runnerLayout_, and the totals grid is hidden because it belongs to the payout classes only.
void TfmDRNK::ShowRunnerClasses() {
  TVLM& v = Vlm();
  runnerLayout_ = LayoutRunnerClassGrid(a_.tallies, runnerSub_, std::max(4, v.GridFontSize(0)),
                                        v.MainWindow.CellSize, a_.placeColumns, a_.digits);
  classModel_->Reset();
  for (size_t c = 0; c < runnerLayout_.columnWidths.size(); ++c)
    dgDrnk2_->setColumnWidth(static_cast<int>(c), runnerLayout_.columnWidths[c]);
  dgDrnkS_->hide();
  stack_->setCurrentWidget(classPage_);
  dgDrnk2_->setFocus();
  UpdateStatus();
}

// The bet type and the summary mode below both feed the class layout, so each needs a full
// ShowClasses and not just a repaint.
void TfmDRNK::SetBetView(int tag) {
  cv_.betTag = tag;
  ShowClasses();
}
void TfmDRNK::SetSumMode(int mode) {
  cv_.sumMode = mode;
  ShowClasses();
}
// Shares and counts use the same rows and columns and differ only in the cell contents, so
// repainting both grids is enough.
void TfmDRNK::SetCounts(bool counts) {
  cv_.counts = counts;
  dgDrnk2_->viewport()->update();
  dgDrnkS_->viewport()->update();
}
// The choice is remembered in any view, but the grid is rebuilt only while the payout classes are
// on screen. Otherwise the next ShowClasses picks it up.
void TfmDRNK::SetGraph(bool graph) {
  cv_.graph = graph;
  if (a_.view == drnk_view::kClasses) ShowClasses();
}
// As with the graph switch, the value is kept and takes effect at once only if the runner classes
// are showing.
void TfmDRNK::SetRunnerSubView(int sub) {
  runnerSub_ = sub;
  if (a_.view == drnk_view::kRunnerClasses) ShowRunnerClasses();
}

// Reads through the same callbacks as the grids, so the text matches what is displayed. Any grid
// other than the person or class grid is taken as the totals grid.
QString TfmDRNK::CellText(QTableView* grid, int row, int column) const {
  const DrnkGridCells& cells =
      grid == dgDrnk1_ ? personCells_ : grid == dgDrnk2_ ? classCells_ : totalsCells_;
  return ToQString(cells.cell(row, column).text);
}

// Turns an analysis cell into a grid cell. Grid row 0 is the header and data row n is analysis row
// n - 1.
DrnkGridCell TfmDRNK::PersonCell(int row, int column) {
  DrnkGridCell g;
  if (row == 0) {
    const DrnkCell h = a_.HeaderCell(column);
    g.text = h.text;
    g.font = ToQColor(h.font);
    g.back = ToQColor(h.back);
    return g;
  }
  const DrnkCell c = a_.Cell(column, row - 1);
  g.text = c.text;
  g.font = ToQColor(c.font);
  // A cell marked plain takes the row colour and with it the stripe; any other cell brings its own
  // background, which wins over the stripe.
  g.back = c.plain ? RowColour(row, a_.stripes) : ToQColor(c.back);
  g.uiFont = c.uiFont;
  g.underline = a_.underline && dgDrnk1_->currentIndex().row() == row;
  return g;
}

// Serves two grids: with totals set, rows 0 to 2 are turf, dirt and all; without it, row 0 is the
// header and row n is cv_.rows[n - 1]. Columns 0 and 1 hold the condition and the course, and the
// figures start at column 2. The number of columns comes from classColumns_.
DrnkGridCell TfmDRNK::ClassCell(int row, int column, bool totals) {
  DrnkGridCell g;
  const KaisaiClassTally* t = nullptr;
  std::string label;
  if (totals) {
    // Members in the same order as the labels in kLabels below; changing one without the other
    // would put a label on the wrong figures.
    static const std::array<const KaisaiClassTally MeetingAnalysisTallies::*, 3> kTotals = {
        &MeetingAnalysisTallies::totalTurf, &MeetingAnalysisTallies::totalDirt,
        &MeetingAnalysisTallies::totalAll};
    if (row < 0 || row > 2) return g;
    t = &(a_.tallies.*kTotals[static_cast<size_t>(row)]);
    g.back = QColor(0xC0, 0xFF, 0xFF);
    if (column == 0) {
      static const std::array<std::string, 3> kLabels = {SJ(u8"   芝"), SJ(u8" ダート"),
                                                         SJ(u8" 全  体")};
      g.text = kLabels[static_cast<size_t>(row)];
      return g;
    }
    // Column 1 is the course in the class rows. The totals name the surface in column 0 and leave
    // this one blank.
    if (column == 1) return g;
  } else if (row == 0) {
    g.text = ClassHeaderText(cv_, column);
    g.font = Qt::white;
    g.back = QColor(0x80, 0x40, 0x00);
    // In graph mode the header of column 3 becomes a colour legend: six band titles, taken from
    // columns 3 to 8 of the normal table, each in the colour of its bar.
    if (cv_.graph && IsPayoutView(cv_.betTag) && column == 3) {
      for (int band = 0; band < 6; ++band) {
        g.pieces.emplace_back(BandTitle(cv_.betTag, 3 + band),
                              ToQColor(BandBarColors()[static_cast<size_t>(band)]));
      }
    }
    return g;
  } else {
    if (row - 1 >= static_cast<int>(cv_.rows.size())) return g;
    t = cv_.rows[static_cast<size_t>(row - 1)];
    g.back = RowColour(row, a_.stripes);
    if (column == 0) {
      g.text = ClassConditionText(cv_, t->key);
      return g;
    }
    if (column == 1) {
      // The helper reports turf through its last argument, and turf courses are written in blue.
      bool turf = false;
      g.text = ClassCourseText(cv_, t->key, &turf);
      if (turf) g.font = Qt::blue;
      return g;
    }
  }
  // In graph mode a single column of bars replaces the band columns. Columns 0 to 2 are unchanged,
  // 3 draws the band fractions, and anything further right reads column 9 of the normal table, so
  // grid column 4 shows the average.
  if (cv_.graph && IsPayoutView(cv_.betTag) && column >= 3) {
    if (column == 3) {
      g.bars = ClassBandFractions(cv_, *t);
      return g;
    }
    column = 9;  // the average beside the bars
  }
  const DrnkClassCellText c = ClassCellText(cv_, *t, column, false);
  g.text = c.text;
  g.font = ToQColor(c.font);
  return g;
}

// Header rows are flagged in the layout itself and may stand anywhere in the list, so unlike the
// other grids row 0 has no special treatment. An index outside the layout gives an empty cell.
DrnkGridCell TfmDRNK::RunnerCell(int row, int column) {
  DrnkGridCell g;
  if (row < 0 || row >= static_cast<int>(runnerLayout_.rows.size())) return g;
  const DrnkRunnerRow& r = runnerLayout_.rows[static_cast<size_t>(row)];
  if (r.header) {
    g.font = Qt::white;
    g.back = QColor(0x00, 0x80, 0x40);
    g.text = column == 0 ? r.label : RunnerHeaderText(column);
    return g;
  }
  if (column == 0) {
    g.text = r.label;
    g.back = QColor(0xC0, 0xC0, 0xC0);
    return g;
  }
  g.back = RowColour(row, a_.stripes);
  // r.block is the index of the tally for this row. The digit width comes from the layout, so the
  // figures are formatted for the column widths computed with it.
  const DrnkClassCellText c = RunnerCellText(a_.tallies.runnerClasses[static_cast<size_t>(r.block)],
                                             column, a_.placeColumns, runnerLayout_.digitWidth);
  g.text = c.text;
  g.font = ToQColor(c.font);
  return g;
}

void TfmDRNK::UpdateStatus() {
  stLeft_->setText(ToQString(a_.StatusLeft()));
  // The right-hand text applies to the person views only and is cleared in the others, so that an
  // old text does not remain.
  stRight_->setText(IsPersonView(a_.view) ? ToQString(a_.StatusRight()) : QString());
}

// ---- reading ----

void TfmDRNK::ReadingPanel(const std::string& text) {
  // An empty text takes the panel away, so a caller brackets its reading with one call that has a
  // text and one that has none.
  if (text.empty()) {
    plMessage_->hide();
    return;
  }
  plMessage_->setText(Q(u8"開催成績ファイル読み込み中...") + "\n" + ToQString(text));
  plMessage_->adjustSize();
  QWidget* area = widget();
  // Centred across the body and placed two thirds down the free height: with a body of 600 and a
  // panel of 60 the top is at 360. A panel larger than the body is kept at 0.
  const int left = (area->width() - plMessage_->width()) / 2;
  const int space = area->height() - plMessage_->height();
  plMessage_->move(std::max(0, left), std::max(0, space * 2 / 3));
  plMessage_->show();
  plMessage_->raise();
  // The reading that follows blocks the event loop, so pending events are handled now to get the
  // panel painted. User input is held back so that no click can start another action in between.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Reads the items one by one under a wait window and returns false only if the user stopped it.
// Items read before a stop remain in the tallies, so the caller decides whether to show or discard
// them. Reaching the meeting limit ends the loop but still returns true.
bool TfmDRNK::ReadWithWait(const std::vector<std::string>& items, int kind) {
  a_.PrepareReading();
  bool stopped = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunWithWait(this, false, [&](WaitSession& wait) {
    for (const std::string& item : items) {
      // Checked before each item because the tally grows during the loop. If 8 meetings are
      // loaded, the limit is 10 and each item adds one, a choice of 4 reads two and then shows the
      // message.
      if (kind == kReadMeeting && static_cast<int>(a_.tallies.meetings.size()) >= a_.meetingLimit) {
        Vlm().messenger().Show(SJ(u8"これ以上加算できません"));
        break;
      }
      const std::string text =
          kind == kReadRace ? RaceKeyText(item, 8) : KaisaiText(item).substr(0, 13);
      // A true result means the user wants to stop. It is asked before and after an item, never
      // inside one, so no item is left half tallied by a stop.
      if (wait.PollWait(text + SJ(u8" 読み込み中…"))) {
        stopped = true;
        break;
      }
      if (kind == kReadMeeting) {
        // An invalid key is skipped without a message and the loop goes on with the next one.
        if (!IsRaceKeyMsg(item)) continue;
        a_.tallies.ReadMeeting(item);
      } else if (kind == kReadRace) {
        a_.tallies.ReadRace(item);
      } else {
        a_.tallies.ReadDay(item);
      }
      if (wait.PollWait(text + SJ(u8" 読み込み完了"))) {
        stopped = true;
        break;
      }
    }
  });
  QApplication::restoreOverrideCursor();
  return !stopped;
}

// Opens the window on one meeting, or on the selection dialog if the key is empty. A single
// meeting uses the panel inside the window instead of the wait window and cannot be interrupted.
void TfmDRNK::OpenMeeting(const std::string& key, bool highSpeed) {
  a_.sourceMode = drnk_source::kMeetings;
  // The argument can only switch the mode on; passing false leaves the stored setting as it is.
  // The controls repeat what the constructor does, because they were built before this call.
  if (highSpeed) {
    a_.highSpeed = true;
    viewButtons_[drnk_view::kSires]->hide();
    mmSire_->setEnabled(false);
    highSpeedLabel_->show();
  }
  // Shown before anything is read, so that the dialog or the reading panel has a visible window to
  // appear on.
  ShowWindow();
  if (key.empty()) {
    AddMeetings();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ReadingPanel(KaisaiText(key));
  a_.PrepareReading();
  // Only the first six characters are passed on; anything after them in a longer key is ignored.
  a_.tallies.ReadMeeting(key.substr(0, 6));
  ReadingPanel({});
  QApplication::restoreOverrideCursor();
  ShowView(drnk_view::kJockeys);
}

void TfmDRNK::OpenMeetings(const std::vector<std::string>& keys) {
  a_.sourceMode = drnk_source::kMeetings;
  ShowWindow();
  if (keys.empty()) {
    AddMeetings();
    return;
  }
  // The result is ignored on purpose of display: after a stop, the meetings read so far are still
  // shown.
  ReadWithWait(keys, kReadMeeting);
  ShowView(drnk_view::kJockeys);
}

// For windows whose data is fixed when they open. Hiding the menu actions also disables F10 and
// F11, as FunctionKey tests their visibility.
void TfmDRNK::RemoveReadingCommands(bool keepList) {
  for (QWidget* w : {static_cast<QWidget*>(spbAdd_), static_cast<QWidget*>(spbClear_)}) w->hide();
  mmAdd_->setVisible(false);
  mmClear_->setVisible(false);
  spbList_->setVisible(keepList);
  mmList_->setVisible(keepList);
}

// Tallies a given list of races. It returns false only when the user stops the reading, in which
// case the window is closed; an empty list gives a message and an open window without data, and
// counts as success.
bool TfmDRNK::OpenRaceList(const std::vector<std::string>& raceKeys, int firstView, bool flash) {
  a_.sourceMode = drnk_source::kRaceList;
  Rename(SJ(u8"レース集計(全着順で集計)"));
  SetHelpContext(this, kDrnkListHelpContext);
  RemoveReadingCommands(true);
  spbList_->setText(Q(u8"レースリスト"));
  mmList_->setText(Q(u8"レースリスト"));
  // Forces flash results on for this window and hides the menu entry so that the user cannot turn
  // them off. setChecked does not emit triggered, so the notice about the next reading stays away.
  if (flash) {
    a_.flash = true;
    a_.keepFlash = true;
    mmFlash_->setChecked(true);
    mmFlash_->setVisible(false);
  }
  ShowWindow();
  if (raceKeys.empty()) {
    Vlm().messenger().Show(SJ(u8"対象レースが指定されていません."));
    ShowView(drnk_view::kJockeys);
    return true;
  }
  a_.tallies.requestedRaceKeys = raceKeys;
  // Unlike meetings, a partly read race list is not shown. No member is used after close.
  if (!ReadWithWait(raceKeys, kReadRace)) {
    close();
    return false;
  }
  // Views are numbered 0 to 5; any other request, such as -1 or 7, falls back to 0, the jockeys.
  ShowView(firstView >= 0 && firstView <= 5 ? firstView : 0);
  return true;
}

void TfmDRNK::OpenDays(const std::vector<std::string>& raceIds, const std::string& suffix) {
  // In this mode adding, clearing and the list command are all removed, and both AddMeetings and
  // ShowMeetingList return without doing anything.
  a_.sourceMode = drnk_source::kDays;
  Rename(SJ(u8"開催日単位集計") + (suffix.empty() ? std::string() : "(" + suffix + ")"));
  RemoveReadingCommands(false);
  SetHelpContext(this, kDrnkListHelpContext);
  ShowWindow();
  std::vector<std::string> valid;
  // Ids that fail the check are dropped silently. The valid ones are kept twice: as ids for
  // reading the days and, converted, as the requested race keys.
  for (const std::string& id : raceIds) {
    if (!IsRaceId(id)) continue;
    valid.push_back(id);
    a_.tallies.requestedRaceKeys.push_back(RaceIdToRaceKey(id));
  }
  dayIds_ = valid;
  ReadWithWait(valid, kReadDay);
  ShowView(drnk_view::kJockeys);
}

// Lets the user pick meetings and adds them to the tallies already there. It does nothing outside
// meeting mode and refuses before the dialog opens if the limit is already reached.
void TfmDRNK::AddMeetings() {
  TVLM& v = Vlm();
  if (a_.sourceMode != drnk_source::kMeetings) return;
  if (static_cast<int>(a_.tallies.meetings.size()) >= a_.meetingLimit) {
    v.messenger().Show(SJ(u8"これ以上加算できません"));
    return;
  }
  const MeetingSelection chosen =
      SelectMeetings(kSelectMeetingsAdd, a_.tallies.meetings, OpenContext{node(), this});
  if (chosen.done && !chosen.keys.empty()) {
    std::vector<std::string> days;
    // YYPPK to the meeting's first day PPYYK1.
    for (const std::string& k : chosen.keys) {
      // For example 24053 becomes 052431: place 05, year 24, meeting 3, day 1. The length test
      // drops shorter keys, for which the substrings would be wrong or throw.
      if (k.size() >= 5) days.push_back(k.substr(2, 2) + k.substr(0, 2) + k.substr(4, 1) + "1");
    }
    ReadWithWait(days, kReadMeeting);
  }
  // Runs after a cancelled dialog too and shows the current view again from whatever the tallies
  // now hold.
  ShowView(a_.view);
  UpdateStatus();
}

void TfmDRNK::ShowMeetingList() {
  TVLM& v = Vlm();
  if (a_.sourceMode == drnk_source::kMeetings) {
    SelectMeetings(kSelectMeetingsView, a_.tallies.meetings, OpenContext{node(), this});
    return;
  }
  if (a_.sourceMode != drnk_source::kRaceList) return;
  // Lists the races that were actually tallied, not those requested, so the count in the title can
  // be lower than the number asked for.
  const std::vector<std::string>& keys = a_.tallies.talliedRaceKeys;
  if (keys.empty()) {
    v.messenger().Show(SJ(u8"レースリストがありません."));
    return;
  }
  ShowDataDump(RaceListDumpText(keys),
               FromQString(windowTitle()) +
                   StrFormat(SJ(u8" / 対象 %1d 件").c_str(), static_cast<int>(keys.size())));
}

void TfmDRNK::ClearData() {
  // Any answer other than yes keeps the data, including a dialog that is dismissed.
  if (Vlm().messenger().Ask(SJ(u8" 全データをクリアしますか？ "), Buttons::kYesNo) != Answer::kYes)
    return;
  a_.ClearTallies();
  ShowView(a_.view);
  UpdateStatus();
}

// ---- keys ----

void TfmDRNK::SetKeys() {
  // The labels are tied to the actions in FunctionKey only by their numbers, so both have to be
  // changed together. Entries 23 and 24 name the views opened by Shift+F3 and Shift+F4.
  std::vector<std::string> labels = KeyLabels({{2, u8"ﾁｪｯｸ変更"},
                                               {3, u8"騎手集計"},
                                               {4, u8"調教師"},
                                               {5, u8"馬主"},
                                               {6, u8"種牡馬"},
                                               {8, u8"出力"},
                                               {10, u8"開催加算"},
                                               {11, u8"開催ﾘｽﾄ"},
                                               {12, u8"閉じる"},
                                               {23, u8"配当他"},
                                               {24, u8"性齢他"}});
  ScreenWindow::SetKeys(24, std::move(labels), [this](int code) { FunctionKey(code); });
}

// Reached from the key bar through SetKeys and from the grids through eventFilter, so both ways do
// the same thing. Codes without a case are ignored.
void TfmDRNK::FunctionKey(int code) {
  switch (code) {
    case kKeyF2:
      CheckKC();
      break;
    case kKeyF3:
      ShowView(drnk_view::kJockeys);
      break;
    case kKeyF4:
      ShowView(drnk_view::kTrainers);
      break;
    case kKeyF5:
      ShowView(drnk_view::kOwners);
      break;
    case kKeyF6:
      ShowView(drnk_view::kSires);
      break;
    case kKeyF8:
      ShowTextOutMenu();
      break;
    case kKeyF10:
      // The action is invisible in race-list and day windows, which makes the key do nothing
      // there. F11 is guarded in the same way.
      if (mmAdd_->isVisible()) AddMeetings();
      break;
    case kKeyF11:
      if (mmList_->isVisible()) ShowMeetingList();
      break;
    case kKeyF12:
      close();
      break;
    case kKeyShiftF3:
      ShowView(drnk_view::kClasses);
      break;
    case kKeyShiftF4:
      ShowView(drnk_view::kRunnerClasses);
      break;
    default:
      break;
  }
}

bool TfmDRNK::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // On the person grid, Enter and Space act on the row. They are taken here before the view's
    // own key handling or the general window keys can see them.
    if (watched == dgDrnk1_ && (enter || k->key() == Qt::Key_Space)) {
      PersonKey(k);
      return true;
    }
    // Enter is swallowed elsewhere.
    if (enter) return true;
  }
  // Refits the comment column to the new size. The event is not consumed, so the grid still
  // handles its own resize.
  if (watched == dgDrnk1_ && event->type() == QEvent::Resize) FitCommentColumn();
  if (watched == dgDrnk1_ || watched == dgDrnk2_ || watched == dgDrnkS_ || watched == empty_) {
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { FunctionKey(code); };
    keys.close = [this] { close(); };
    // Function keys and the closing key are consumed when the helper recognises them; all other
    // events go on to the base class.
    if (FilterChildWindowKey(event, keys)) return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

// Handles notices sent to all registered receivers. A change of check marks alters only how rows
// look, so those cases repaint and leave layout, sorting and current row alone.
void TfmDRNK::OnRefresh(int code, intptr_t param) {
  switch (code) {
    case kRefreshLayout:
      Relayout();
      break;
    case kRefreshKCCheck:
      // Only the jockeys' or the trainers' view shows the kind changed.
      if (param == a_.view) {
        dgDrnk1_->viewport()->update();
        dgDrnk2_->viewport()->update();
      }
      break;
    case kRefreshCheckSire:
    case kRefreshCheckOwnerBreeder:
      dgDrnk1_->viewport()->update();
      break;
    default:
      break;
  }
}

namespace {

TfmDRNK* NewDrnkWindow(const OpenContext& ctx) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new TfmDRNK;
  // With no workspace found the window is returned without being placed in one; callers use the
  // pointer either way.
  if (area != nullptr) AddPlacedSubWindow(area, w);
  return w;
}

// Races 1 to 12 of every meeting day of the last `days` days, today included.
std::vector<std::string> RaceKeysOfLastDays(int days) {
  TVLM& v = Vlm();
  std::vector<std::string> keys;
  // Runs from the oldest day to today: for 7 days, back goes from 6 down to 0, so the keys come
  // out in date order.
  for (int back = days - 1; back >= 0; --back) {
    const std::string date6 = AddDaysYymmdd(v.TodayDate6, -back);
    const std::string day = v.GetDayKaisaiKeys(date6);
    // The day's meetings come as one string of six-character keys. The bound ignores an incomplete
    // tail, so 14 characters yield two keys.
    for (size_t at = 0; at + 6 <= day.size(); at += 6) {
      // Builds the id from the full year, month and day, the place, and the last two key
      // characters converted to numbers. For 240106 with the year resolved to 2024 it starts with
      // 20240106. Key characters 3 and 4 are left out because the date already supplies the year.
      const std::string id = StrFormat("%4d", FullYear(date6.substr(0, 2))) + date6.substr(2, 4) +
                             day.substr(at, 2) + CodeCharToNumStr(day[at + 4]) +
                             CodeCharToNumStr(day[at + 5]);
      // The race number is padded to two digits, 01 to 12, so a day with three meetings
      // contributes 36 keys.
      for (int race = 1; race <= 12; ++race) {
        keys.push_back(RaceIdToRaceKey(id + StrFormat("%2.2d", race)));
      }
    }
  }
  return keys;
}

// The race lists of the race-day menu and the day summary count flash
// results and are never in high-speed mode, whatever the settings say.
TfmDRNK* NewDrnkWindowWithoutHighSpeed(const OpenContext& ctx) {
  FlagString& flag = Shared().Drnk.WindowFlag;
  // The window takes the high-speed mode from the stored flag when it is created. The flag is
  // therefore off just for the construction and then put back, so the user's setting holds for
  // windows opened later.
  const bool highSpeed = flag.IsOn(drnk_flag::kHighSpeed);
  flag.SetOn(drnk_flag::kHighSpeed, false);
  TfmDRNK* w = NewDrnkWindow(ctx);
  flag.SetOn(drnk_flag::kHighSpeed, highSpeed);
  return w;
}

}  // namespace

// Connects the screen to the rest of the program: three request types and the menu commands. Each
// handler creates a new window and then calls one opening method on it.
void RegisterDrnkScreens(ScreenRegistry& registry) {
  registry.Set<DispMeetingAnalysisReq>([](const DispMeetingAnalysisReq& r, const OpenContext& ctx) {
    TfmDRNK* w = NewDrnkWindow(ctx);
    // Filled in before opening, because the opening call already lays out and shows the persons.
    for (const auto& [key, number] : r.persons) w->analysis().participants.push_back({key, number});
    if (r.days) {
      w->OpenDays(r.meetings, r.title);
    } else if (r.meetings.size() == 1) {
      w->OpenMeeting(r.meetings[0], false);
    } else {
      w->OpenMeetings(r.meetings);
    }
    return true;
  });
  registry.Set<DispDayRaceAnalysisReq>([](const DispDayRaceAnalysisReq& r, const OpenContext& ctx) {
    // The result is passed back to the requester, so a reading stopped by the user is reported as
    // false.
    return NewDrnkWindowWithoutHighSpeed(ctx)->OpenRaceList(r.raceKeys, r.tally, true);
  });
  registry.Set<OpenDrnkRaceListReq>([](const OpenDrnkRaceListReq& r, const OpenContext& ctx) {
    return NewDrnkWindow(ctx)->OpenRaceList(r.raceKeys, r.kind, r.flag != 0);
  });
  const std::string file = SJ(u8"ファイル(&F)");
  const std::string sub = SJ(u8"開催分析");
  Commands().Add({"mmDrnk", 0, file, SJ(u8"開催分析"), false, true,
                  [](const OpenContext& ctx) { NewDrnkWindow(ctx)->OpenMeeting({}, false); }, sub});
  Commands().Add({"mmDrnkHigh", 0, file, SJ(u8"開催分析(高速モード)"), false, false,
                  [](const OpenContext& ctx) { NewDrnkWindow(ctx)->OpenMeeting({}, true); }, sub});
  // Makes a command handler for a period; 0 means that the user is asked for the number of days
  // each time. The inner lambda copies the number, as it is called long after this function has
  // returned.
  const auto week = [](int days) {
    return [days](const OpenContext& ctx) {
      int n = days;
      if (n == 0) {
        // Suggested value in the input box. Cancelling, or a number of 0 or less, ends the command
        // before any window is created.
        std::string text = "30";
        if (!Dialogs().InputText(SJ(u8"集計期間の指定"),
                                 SJ(u8"本日を含めてさかのぼって集計する日数を指定して下さい"),
                                 &text)) {
          return;
        }
        n = StrToIntZ(TrimView(text));
        if (n <= 0) return;
      }
      NewDrnkWindow(ctx)->OpenRaceList(RaceKeysOfLastDays(n), 0, false);
    };
  };
  // These three commands share one name and are told apart by the second field, which equals the
  // number given to week.
  Commands().Add({"pmDrnkWeek", 7, file, SJ(u8"開催分析(過去7日以内)"), false, true, week(7), sub});
  Commands().Add(
      {"pmDrnkWeek", 14, file, SJ(u8"開催分析(過去14日以内)"), false, false, week(14), sub});
  Commands().Add({"pmDrnkWeek", 0, file, SJ(u8"開催分析(期間指定)"), false, false, week(0), sub});
}

}  // namespace zelq
