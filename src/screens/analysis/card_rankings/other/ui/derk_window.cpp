/*
 * Shows the rankings of one race card in a child window and keeps the window in step with that
 * card. The constructor builds the widgets once; OpenForCard then fills in the race, the rows and
 * the layout. A later change runs as much as it needs of one chain: BuildLayout lists the columns,
 * ApplyLayout sizes them and RefreshGrids repaints. Both grids and the commands share ranking_,
 * which holds the tab, the current cell, the sort item and the layout. While drawLock_ is set,
 * refresh codes, tab signals and resizes are ignored, because the rows may be gone or half built.
 */
#include "screens/analysis/card_rankings/other/ui/derk_window.h"

#include <QApplication>
#include <QCloseEvent>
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
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/mark_colors.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "intake/odds/odds_cache.h"
#include "screens/analysis/card_rankings/other/derk_card_outputs.h"
#include "screens/analysis/card_rankings/other/derk_cells.h"
#include "screens/analysis/card_rankings/other/derk_commands.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/analysis/card_rankings/other/derk_panels.h"
#include "screens/analysis/card_rankings/other/derk_sort.h"
#include "screens/analysis/card_rankings/ui/course_group_panel.h"
#include "screens/analysis/card_rankings/other/ui/derk_grid.h"
#include "screens/racecard/card/card_index_commands.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_realtime_fetch.h"
#include "screens/racecard/card/ui/card_child_window.h"

namespace zelq {

namespace {

constexpr int kDerkImage = 2;
// The position here is the tab index that ranking_.tab uses: 0 is "基本", the tab that shows the
// left grid. The user tabs follow the last entry.
const char8_t* const kFixedTabTitles[kDerkFixedTabs] = {
    u8"基本", u8"成績", u8"指数", u8"着度数", u8"コメント", u8"騎手", u8"調教師", u8"VLX"};

QLabel* Panel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setMargin(2);
  return l;
}

// The style sheet is replaced as a whole, so each call has to give both colours and the weight;
// nothing carries over from the call before.
void Colour(QLabel* l, Color back, Color text, bool bold) {
  l->setStyleSheet(
      QStringLiteral("background-color: %1; color: %2; font-weight: %3;")
          .arg(ToQColor(back).name(), ToQColor(text).name(), bold ? "bold" : "normal"));
}

}  // namespace

// Builds and connects the widgets but shows no race: card_ is still null and drawLock_ true, so
// the tab handler and resizeEvent do nothing until OpenForCard. The two registrations made here,
// as the shown ranking and as a refresh receiver, are undone in the destructor.
TfmDERK::TfmDERK(QWidget* parent) : ScreenWindow("fmDERK", parent) {
  // The card's ranking outputs write this window's order while it stands.
  RegisterShownRanking(&ranking_);
  setWindowTitle(Q(u8"出馬表その他ランキング"));
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  top->setSpacing(2);

  // The race header and the tool bar.
  auto* head = new QHBoxLayout;
  lbDate_ = Panel(body, "lbDate");
  plKaisai_ = Panel(body, "plKaisai");
  plTime_ = Panel(body, "plTime");
  lbRaceNo_ = Panel(body, "lbRaceNo");
  lbTitle_ = Panel(body, "lbTitle");
  lbClass_ = Panel(body, "lbClass");
  plKyori_ = Panel(body, "plKyori");
  for (QLabel* l : {lbDate_, plKaisai_, plTime_, lbRaceNo_, lbTitle_, lbClass_, plKyori_})
    head->addWidget(l);
  head->addStretch();
  top->addLayout(head);

  auto* tools = new QHBoxLayout;
  spbResult_ = NamedToolButton(body, "spbResult", u8"結果");
  spbOdds_ = NamedToolButton(body, "spbOdds", u8"オッズ");
  spbPmem_ = NamedToolButton(body, "spbPmem", u8"買い目");
  spbLoadJvOdds_ = NamedToolButton(body, "spbLoadJvOdds", u8"JVデータ取得");
  spbMenuJvOdds_ = NamedToolButton(body, "spbMenuJvOdds", u8"▼");
  // The buttons go through FunctionKey with the codes labelled in RegisterFunctionKeys, so a click
  // and its key pass the same check of the card's kind.
  connect(spbResult_, &QToolButton::clicked, this, [this] { FunctionKey(29); });
  connect(spbOdds_, &QToolButton::clicked, this, [this] { FunctionKey(30); });
  connect(spbPmem_, &QToolButton::clicked, this, [this] { FunctionKey(31); });
  // "JVデータ取得" fetches every odds of the race; "▼" offers the other kinds.
  connect(spbLoadJvOdds_, &QToolButton::clicked, this, [this] { LoadJvData(card_rt::kAllOdds); });
  connect(spbMenuJvOdds_, &QToolButton::clicked, this, [this] { FunctionKey(10); });
  for (QToolButton* b : {spbResult_, spbOdds_, spbPmem_, spbLoadJvOdds_, spbMenuJvOdds_})
    tools->addWidget(b);
  plRaceMove_ = new QWidget(body);
  plRaceMove_->setObjectName("plRaceMove");
  auto* raceMove = new QHBoxLayout(plRaceMove_);
  raceMove->setContentsMargins(0, 0, 0, 0);
  spbBackRace_ = NamedToolButton(plRaceMove_, "spbBackRace", u8"前のレース");
  spbNextRace_ = NamedToolButton(plRaceMove_, "spbNextRace", u8"次のレース");
  spbOtherRace_ = NamedToolButton(plRaceMove_, "spbOtherRace", u8"他レース");
  connect(spbBackRace_, &QToolButton::clicked, this, [this] { StepRace(-1); });
  connect(spbNextRace_, &QToolButton::clicked, this, [this] { StepRace(1); });
  connect(spbOtherRace_, &QToolButton::clicked, this, [this] {
    if (card_ == nullptr || card_->view() == nullptr) return;
    DerkScreenSettings().SetTab(ranking_.tab);
    card_->view()->PopupOtherRaces();
  });
  for (QToolButton* b : {spbBackRace_, spbNextRace_, spbOtherRace_}) raceMove->addWidget(b);
  tools->addWidget(plRaceMove_);
  spbCourse_ = NamedToolButton(body, "spbDispCourseData", u8"コース図");
  connect(spbCourse_, &QToolButton::clicked, this, [this] {
    if (card_ != nullptr) OpenCardCourseMap(*card_);
  });
  tools->addWidget(spbCourse_);
  for (int k = 1; k <= 3; ++k) {
    plRMark_[static_cast<size_t>(k - 1)] = Panel(body, ("plRMark" + std::to_string(k)).c_str());
    // QLabel has no double-click signal, so the window filters the panel's events and picks the
    // double click out in eventFilter.
    plRMark_[static_cast<size_t>(k - 1)]->installEventFilter(this);
    tools->addWidget(plRMark_[static_cast<size_t>(k - 1)]);
  }
  for (int k = 1; k <= 4; ++k) {
    sttCG_[static_cast<size_t>(k - 1)] = Panel(body, ("sttCG" + std::to_string(k)).c_str());
    tools->addWidget(sttCG_[static_cast<size_t>(k - 1)]);
  }
  lbMoreCG_ = new QLabel(body);
  lbMoreCG_->setObjectName("lbMoreCG");
  tools->addWidget(lbMoreCG_);
  plRateType_ = new QWidget(body);
  plRateType_->setObjectName("plRateType");
  auto* rate = new QHBoxLayout(plRateType_);
  rate->setContentsMargins(0, 0, 0, 0);
  cbxRateType_ = new QComboBox(plRateType_);
  cbxRateType_->setObjectName("cbxRateType");
  for (const char8_t* t : {u8"勝率", u8"連対率", u8"複勝率"}) cbxRateType_->addItem(Q(t));
  cbxRateType_->setCurrentIndex(DerkScreenSettings().RateType());
  // activated fires on a choice by the user and not on setCurrentIndex, so showing the stored rate
  // type does not write it back or drop the sort.
  connect(cbxRateType_, &QComboBox::activated, this, [this](int i) {
    DerkScreenSettings().SetRateType(i);
    ranking_.sortItem = -1;  // unsorted: the shown rate changed
    RefreshGrids();
  });
  rate->addWidget(cbxRateType_);
  tools->addWidget(plRateType_);
  spbSetDispItem_ = NamedToolButton(body, "spbSetDispItem", u8"★項目設定");
  connect(spbSetDispItem_, &QToolButton::clicked, this, [this] { EditTabLayout(); });
  tools->addWidget(spbSetDispItem_);
  tools->addStretch();
  top->addLayout(tools);

  tcDerk_ = new QTabBar(body);
  tcDerk_->setObjectName("tcDerk");
  for (const char8_t* t : kFixedTabTitles) tcDerk_->addTab(Q(t));
  // The user tabs start without a title; UpdateTabTitles fills them in further down.
  for (int n = 1; n <= kDerkUserTabs; ++n) tcDerk_->addTab(QString());
  top->addWidget(tcDerk_);

  split_ = new QSplitter(Qt::Horizontal, body);
  split_->setObjectName("Panel1");
  leftPanel_ = new QWidget;
  leftPanel_->setObjectName("Panel4");
  auto* leftBox = new QVBoxLayout(leftPanel_);
  leftBox->setContentsMargins(0, 0, 0, 0);
  // drawLock_ is passed by reference, not as a value, so the grid can see the lock change after it
  // was built.
  dgDerk1_ = new DerkGridView(ranking_, 1, drawLock_, leftPanel_);
  leftBox->addWidget(dgDerk1_);
  split_->addWidget(leftPanel_);
  dgDerk2_ = new DerkGridView(ranking_, 2, drawLock_);
  split_->addWidget(dgDerk2_);
  split_->setStretchFactor(1, 1);
  top->addWidget(split_, 1);
  plStbDerk0_ = new QLabel(body);
  plStbDerk0_->setObjectName("plStbDerk0");
  top->addWidget(plStbDerk0_);
  setWidget(body);
  // menuBar_ has no initial value, so BuildMenus has to run before the next line reads it.
  BuildMenus(new QMenuBar(body));
  top->setMenuBar(menuBar_);

  // The two grids scroll together and share the current row.
  connect(dgDerk1_->verticalScrollBar(), &QScrollBar::valueChanged, dgDerk2_->verticalScrollBar(),
          &QScrollBar::setValue);
  // The two connections do not loop: setValue emits valueChanged when the value differs, so the
  // echo from the other bar ends there.
  connect(dgDerk2_->verticalScrollBar(), &QScrollBar::valueChanged, dgDerk1_->verticalScrollBar(),
          &QScrollBar::setValue);
  for (DerkGridView* g : {dgDerk1_, dgDerk2_}) {
    // Keys arrive at the grid itself, but mouse events go to its viewport, so eventFilter needs
    // both.
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    connect(g, &QTableView::pressed, this, [this, g](const QModelIndex& i) {
      // A press on the title row (row 0) keeps the current row, which therefore stays on a runner,
      // while the current column does follow the press.
      if (i.row() >= 1) ranking_.currentRow = i.row();
      ranking_.currentColumn = i.column();
      (g == dgDerk1_ ? dgDerk2_ : dgDerk1_)->viewport()->update();
    });
    connect(g, &QTableView::doubleClicked, this,
            [this, g](const QModelIndex& i) { DoubleClickCell(g, i); });
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& at) {
      const QModelIndex i = g->indexAt(at);
      // A right click outside the selection moves the current cell there; one inside leaves the
      // selection alone, so the range commands of the menu still act on it.
      if (i.isValid() && i.row() >= 1 && !g->selectionModel()->isSelected(i)) {
        g->setCurrentIndex(i);
        ranking_.currentRow = i.row();
        ranking_.currentColumn = i.column();
      }
      QMenu* menu = PreparePopup(g);
      if (isVisible()) menu->popup(g->viewport()->mapToGlobal(at));
    });
  }
  connect(tcDerk_, &QTabBar::currentChanged, this, [this](int t) {
    // The lock test keeps the setCurrentIndex calls in OpenForCard and SelectTab from starting a
    // second tab change.
    if (!drawLock_) SelectTab(t);
  });

  // FormCreate: the options, the fixed columns and the user tabs' titles.
  ranking_.fixedCounts = ParseFixedColCounts(DerkScreenSettings().FixedColCount);
  UpdateTabTitles();
  TVLM& v = Vlm();
  // The height is the client limit held between 300 and 600: a limit of 900 gives 600, one of 450
  // gives 450 and one of 200 gives 300.
  resize(std::max(v.ClientWidthLimit(), 400), std::max(std::min(v.ClientHeightLimit(), 600), 300));
  move(ChildLeftDefault(), ChildTopDefault());
  v.receivers().Add(this);
  connect(this, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates, Qt::WindowStates now) {
            // Bet tickets may have changed while another window was active, so the colour of "買い目"
            // is worked out again when this one becomes active.
            if (now.testFlag(Qt::WindowActive)) UpdateBetMemoButton();
          });
}

// Both registries hold plain pointers into this object, which would dangle if they were not taken
// out here.
TfmDERK::~TfmDERK() {
  UnregisterShownRanking(&ranking_);
  Vlm().receivers().Remove(this);
}

void TfmDERK::OnRefresh(int code, intptr_t) {
  if (card_ == nullptr || drawLock_) return;
  switch (code) {
    case kRefreshLayout:
      ApplyLayout(true);
      RefreshGrids();
      ShowCourseGroups();
      break;
    case kRefreshMarks: {
      const std::string& key = Vlm().ChangedMarkKey;
      // An empty key means the change is not tied to one race, so it is taken as touching this
      // card too; a key of another race is ignored.
      if (!key.empty() && key != card_->raceKey) break;
      RefreshGrids();
      const int kind = Vlm().ChangedMarkKind;
      // These three kinds belong to the race-mark panels, which are labels and are not repainted
      // with the grids.
      if (kind >= 51 && kind <= 53) ShowRaceMarks();
      break;
    }
    case kRefreshKCCheck:
    case kRefreshCheckUma:
      RefreshGrids();
      break;
    case kRefreshComments:
      dgDerk2_->viewport()->update();
      break;
    case kRefreshMarksInUse:
      // The set of columns may differ after this change, so the list is rebuilt first; the layout
      // code above merely sizes the existing list again.
      BuildLayout();
      ApplyLayout(true);
      RefreshGrids();
      break;
    default:
      break;
  }
}


// Runs under drawLock_ from the first line until the layout stands, so that no signal or resize on
// the way touches half-built rows. It serves the first opening and each race switch alike. The
// order matters: OpenRows comes before the height, which counts the rows, and BuildLayout before
// ApplyLayout, which reads its lists.
void TfmDERK::OpenForCard(RaceCard& card, WindowHistory::NodeId parent, bool reopen) {
  drawLock_ = true;
  card_ = &card;
  parentNode_ = parent;
  const std::string caption = SJ(u8"出馬表・その他ランキング");
  // After a race switch the window already has its history node, so it is renamed instead of being
  // registered a second time.
  if (Vlm().History.IsHistoryNode(node())) {
    Rename(caption);
  } else {
    Register(parent, kDerkImage, caption);
  }
  ShowRaceHeader();
  ranking_.OpenRows(card);
  ranking_.tab = DerkScreenSettings().Tab();
  // The lock is still set, so this moves the tab bar alone; SelectTab at the end does the work of
  // the change.
  tcDerk_->setCurrentIndex(ranking_.tab);
  const bool normal = card.kind == kCardNormal;
  for (QToolButton* b : {spbResult_, spbOdds_, spbPmem_, spbLoadJvOdds_, spbMenuJvOdds_}) {
    b->setEnabled(normal);
    b->setVisible(normal);
  }
  // The same two card kinds that StepRace accepts.
  plRaceMove_->setVisible(normal || card.kind == kCardEntryList);
  RegisterFunctionKeys();
  UpdateBetMemoButton();
  ShowRaceMarks();
  ShowCourseGroups();
  // Tall enough for the title row and every runner, within the client area.
  TVLM& v = Vlm();
  if (!isMaximized()) {
    const DerkState& s = DerkScreenSettings();
    if (s.KeepPlace() && !reopen) {
      // A stored left of 0 counts as not stored, while a negative one is used; the top has to be
      // above 0. The height is not restored, since it is worked out from the runners below.
      move(s.WindowLeft != 0 ? s.WindowLeft : ChildLeftDefault(),
           s.WindowTop > 0 ? s.WindowTop : ChildTopDefault());
      resize(s.WindowWidth > 0 ? s.WindowWidth : v.ClientWidthLimit(), height());
    }
    // Has to agree with the section size that ApplyLayout sets. With a font size of 12 a row is 26
    // pixels, and 16 runners plus the title row ask for 27 * 17 = 459, to which the surroundings
    // of the split area and a scroll bar are added.
    const int rowHeight = 2 * std::max(4, v.GridFontSize(0)) + 2;
    const int rows = static_cast<int>(ranking_.rows().size()) + 1;
    const int chrome = height() - split_->height();
    const int wanted =
        chrome + (rowHeight + 1) * rows + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6;
    resize(width(), v.ClampChildHeight(wanted));
  }
  BuildLayout();
  // Passing true sets the width limits of the left panel and the split position, which the
  // ApplyLayout(false) inside SelectTab leaves as they are.
  ApplyLayout(true);
  drawLock_ = false;
  SelectTab(ranking_.tab);
  Resort(ranking_);
  RefreshGrids();
}

void TfmDERK::SortByCurrentColumn() {
  DerkGridView* g = dgDerk1_->hasFocus() ? dgDerk1_ : dgDerk2_;
  // Without a current cell the column is -1, which is raised to 0, so F11 then sorts by the first
  // column. Unless the left grid has the focus, the right one is used.
  const int item = ranking_.ItemAt(std::max(g->currentIndex().column(), 0), g->tag());
  if (item < 0 || item == kDerkEndOfList) return;
  SortByItem(ranking_, item);
  RefreshGrids();
}

// The rows go first, because Reset makes the grids read their counts again from the ranking.
void TfmDERK::ClearRows() {
  ranking_.ClearRows();
  dgDerk1_->Reset();
  dgDerk2_->Reset();
}

// The lock goes on before the rows are dropped and stays on until OpenForCard, reached through
// CardRaceChanged, releases it.
void TfmDERK::CardRaceLeaving(RaceCard&) {
  drawLock_ = true;
  ClearRows();
}

void TfmDERK::CardRaceChanged(RaceCard& card) {
  ClearRows();
  OpenForCard(card, parentNode_, false);
}

void TfmDERK::ShowRaceHeader() {
  if (card_ == nullptr) return;
  const CardHeaderView& h = card_->panels;
  lbDate_->setText(ToQString(h.date));
  plKaisai_->setText(ToQString(h.meeting));
  plTime_->setText(ToQString(h.time));
  lbRaceNo_->setText(ToQString(h.raceNo));
  lbTitle_->setText(ToQString(h.title));
  lbTitle_->setVisible(h.titleVisible);
  lbClass_->setText(ToQString(h.classText));
  plKyori_->setText(ToQString(h.distance));
  Colour(plKyori_, h.distanceColor, vga::kBlack, false);
}

void TfmDERK::ShowRaceMarks() {
  if (card_ == nullptr) return;
  const auto panels = derk::ShowRaceMarks(card_->kind, card_->raceKey);
  for (size_t k = 0; k < 3; ++k) {
    const derk::DerkRaceMarkPanel& p = panels[k];
    plRMark_[k]->setVisible(p.visible);
    plRMark_[k]->setText(ToQString(p.caption));
    Colour(plRMark_[k], p.back, p.text, p.bold);
  }
}

void TfmDERK::ShowCourseGroups() {
  if (card_ == nullptr) return;
  ShowCourseGroupLabels(derk::ShowCourseGroups(card_->header), sttCG_, lbMoreCG_);
}

void TfmDERK::UpdateTabTitles() {
  const auto titles = derk::UpdateTabTitles();
  // The user tabs come right after the fixed ones: with eight fixed tabs, n = 1 sets the title at
  // index 8 from titles[0].
  for (int n = 1; n <= kDerkUserTabs; ++n)
    tcDerk_->setTabText(kDerkFixedTabs - 1 + n, ToQString(titles[static_cast<size_t>(n - 1)]));
}

// The labels depend on the card's kind, so this runs again after each race switch. The kind is
// tested again in FunctionKey, which ignores these codes on other cards.
void TfmDERK::RegisterFunctionKeys() {
  std::vector<std::string> labels = KeyLabels({{8, u8"出力"}, {11, u8"ソート"}, {12, u8"閉じる"}});
  // Results, odds and bet memo act on ordinary cards only.
  if (card_ == nullptr || card_->kind == kCardNormal)
    AddKeyLabels(labels, {{10, u8"JV取得"}, {29, u8"結果"}, {30, u8"オッズ"}, {31, u8"買い目"}});
  SetKeys(24, std::move(labels), [this](int code) { FunctionKey(code); });
}

// Common end of the function keys, the tool buttons and the keys caught by eventFilter. The menus
// open just when the window is visible, since their place is taken from it.
void TfmDERK::FunctionKey(int code) {
  const bool normal = card_ != nullptr && card_->kind == kCardNormal;
  switch (code) {
    case kKeyF8:
      if (isVisible()) pmTextOut_->popup(mapToGlobal(QPoint(20, 40)));
      break;
    case kKeyF10:
      if (normal && isVisible())
        pmJvRtData_->popup(spbLoadJvOdds_->mapToGlobal(spbLoadJvOdds_->rect().bottomLeft()));
      break;
    case kKeyF11:
      SortByCurrentColumn();
      break;
    case kKeyF12:
      close();
      break;
    case kKeyShiftF9:
      if (normal) card_->PressResults();
      break;
    case kKeyShiftF10:
      if (normal) OpenCardLink(*card_, CardLink::kOdds);
      break;
    case kKeyShiftF11:
      if (normal) OpenCardLink(*card_, CardLink::kBetMemo);
      break;
    default:
      break;
  }
}

void TfmDERK::BuildLayout() { ranking_.BuildLayout(); }

// Sizes the columns of the list that BuildLayout made last, so a changed tab or item set needs
// BuildLayout first. With `resetLeftPanel` the left panel also gets new limits and, on tab 0, the
// split bar is put back; without it the bar stays where the user left it.
void TfmDERK::ApplyLayout(bool resetLeftPanel) {
  TVLM& v = Vlm();
  // "この画面の表以外の文字等をを拡大する": the controls' font by the percent,
  // the window keeping its size.
  const int percent = DerkScreenSettings().Large() ? GetLargeScalePercent() : 100;
  if (percent != percent_) {
    const QSize size = this->size();
    // A font set on the body passes down to its children, so the grids' own fonts are read before
    // and put back after; the enlargement is meant for the controls around them.
    const QFont grid1 = dgDerk1_->font(), grid2 = dgDerk2_->font();
    widget()->setFont(ScaledApplicationFont(percent));
    dgDerk1_->setFont(grid1);
    dgDerk2_->setFont(grid2);
    resize(size);
    percent_ = percent;
  }
  const int unit = std::max(4, v.GridFontSize(0));
  const int margin = v.MainWindow.CellSize;
  const int limit = std::max(100, v.ClientWidthLimit() - 2);
  // Reset comes before the widths, as a width can be set just for a column the model already has.
  dgDerk1_->Reset();
  dgDerk2_->Reset();
  const DerkLayout& l = ranking_.layout();
  int leftWidth = 6;
  for (size_t c = 0; c < l.left.size(); ++c) {
    // With a unit of 12, an item width of 4 and a margin of 2 the column is 48 + 2 + 4 = 54
    // pixels, and leftWidth grows by 55.
    const int w = unit * DerkItemAt(l.left[c]).width + margin + 4;
    dgDerk1_->setColumnWidth(static_cast<int>(c), w);
    leftWidth += w + 1;
  }
  for (size_t c = 0; c < l.right.size(); ++c) {
    const int item = l.right[c];
    // A stored width of 0 means that none was kept for this item on this tab, and the default is
    // used.
    const int stored = derk::StoredDerkWidth(ranking_.tab, item, limit);
    dgDerk2_->setColumnWidth(
        static_cast<int>(c),
        stored != 0 ? stored : ranking_.DefaultWidth(item, unit, margin, !resetLeftPanel));
  }
  for (DerkGridView* g : {dgDerk1_, dgDerk2_}) {
    g->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
    QPalette p = g->palette();
    p.setColor(QPalette::Base, ToQColor(static_cast<Color>(v.MainWindow.BackColor)));
    g->setPalette(p);
  }
  // The split bar moves the left panel between 20 pixels and its columns' width.
  if (resetLeftPanel) {
    leftPanelMax_ = leftWidth;
    leftPanel_->setMinimumWidth(20);
    leftPanel_->setMaximumWidth(leftPanelMax_);
  }
  dgDerk2_->SetFixedColumns(ranking_.FixedColumns());
  ClearOddsCache();
  const bool userTab = ranking_.tab >= kDerkFixedTabs;
  // EditTabLayout does nothing on the fixed tabs, so its button is hidden there.
  spbSetDispItem_->setVisible(userTab);
  plRateType_->setVisible(ranking_.TabHasRateItem());
  leftPanel_->setVisible(ranking_.tab == 0);
  // The right part asks for at least the width of the left one: a window of 300 with a left part
  // of 200 asks for 200 and 200, not 200 and 100.
  if (ranking_.tab == 0 && resetLeftPanel)
    split_->setSizes({leftWidth, std::max(width() - leftWidth, leftWidth)});
  // Comes last because it reads the column widths, the fixed columns and the viewport width
  // settled above.
  Panel4Resize();
}

// Fits the right grid's columns to its viewport. The widths are copied out, adjusted by the free
// function of the same name and written back where they changed.
void TfmDERK::Panel4Resize() {
  TVLM& v = Vlm();
  const int unit = std::max(4, v.GridFontSize(0));
  const DerkLayout& l = ranking_.layout();
  std::vector<int> widths, defaults;
  for (size_t c = 0; c < l.right.size(); ++c) {
    widths.push_back(dgDerk2_->columnWidth(static_cast<int>(c)));
    // WidthDrag repeats this formula when it saves the widths, so the two have to change together.
    defaults.push_back(unit * DerkItemAt(l.right[c]).width + v.MainWindow.CellSize + 4);
  }
  const std::vector<int> before = widths;
  // The zelq:: qualifier is needed: inside the class the plain name finds this member, not the
  // free function.
  zelq::Panel4Resize(l.right, widths, defaults, dgDerk2_->viewport()->width(),
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                     dgDerk2_->VisibleColumnCount(), ranking_.FixedColumns());
  for (size_t c = 0; c < widths.size(); ++c) {
    if (widths[c] != before[c]) dgDerk2_->setColumnWidth(static_cast<int>(c), widths[c]);
  }
}

// Out-of-range tabs are clamped, and the tab is stored at once because OpenForCard reads it back
// from the settings. It can be called from the tab bar's own signal, where the index already
// matches, or from code, where the bar has to be moved.
void TfmDERK::SelectTab(int tab) {
  ranking_.tab = std::clamp(tab, 0, kDerkTabs - 1);
  DerkScreenSettings().SetTab(ranking_.tab);
  if (tcDerk_->currentIndex() != ranking_.tab) {
    // The old lock value is put back instead of false, so a caller that holds the lock keeps it.
    const bool lock = drawLock_;
    drawLock_ = true;
    tcDerk_->setCurrentIndex(ranking_.tab);
    drawLock_ = lock;
  }
  BuildLayout();
  ApplyLayout(false);
  (leftPanel_->isVisible() ? dgDerk1_ : dgDerk2_)->setFocus();
  RefreshGrids();
}

// Schedules a repaint and renews the sort text; the models are not told of new counts. After rows
// or columns changed, Reset has to run first, as it does in ApplyLayout and ClearRows.
void TfmDERK::RefreshGrids() {
  dgDerk1_->viewport()->update();
  dgDerk2_->viewport()->update();
  plStbDerk0_->setText(ToQString(SortStateText(ranking_)));
}

void TfmDERK::resizeEvent(QResizeEvent* event) {
  ScreenWindow::resizeEvent(event);
  if (!drawLock_) Panel4Resize();
}

void TfmDERK::closeEvent(QCloseEvent* event) {
  ScreenWindow::closeEvent(event);
  // A refused close leaves the window open, so nothing is stored yet.
  if (!event->isAccepted()) return;
  // FormDestroy: the tab, the fixed columns and the kept place.
  DerkState& s = DerkScreenSettings();
  s.SetTab(ranking_.tab);
  s.FixedColCount = FixedColCountsText(ranking_.fixedCounts);
  // The geometry of a maximised or minimised window is not a place to return to, so the one stored
  // earlier is kept.
  if (s.KeepPlace() && !isMaximized() && !isMinimized()) {
    s.WindowLeft = x();
    s.WindowTop = y();
    s.WindowWidth = width();
  }
}

void RegisterCardRankingScreens(ScreenRegistry& registry) {
  registry.Set<DispOtherRankReq>([](const DispOtherRankReq& r, const OpenContext& ctx) {
    // The cast is unchecked: whoever sends the request has to put a RaceCard in it. A request
    // without a card returns false and creates no window.
    auto* card = static_cast<RaceCard*>(r.card);
    if (card == nullptr) return false;
    auto* w = NewCardChildWindow<TfmDERK>(ctx);
    // Filled before it is shown, so the first paint already has the rows and the layout.
    w->OpenForCard(*card, ctx.parent, false);
    w->ShowWindow();
    return true;
  });
}

}  // namespace zelq
