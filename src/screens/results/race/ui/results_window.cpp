/*
 * Builds and runs the window of one race's results. The constructor makes the header, payouts,
 * grid and guide area; the ResultsScreen member holds the race, and RaceShown refills the widgets
 * from it. BuildColumns turns the current tab and the settings into grid columns, while gridState_
 * carries order and colours to the grid. The vote panel is made on first use and takes the grid's
 * place through ShowVoteView. Keys and label clicks arrive in eventFilter, and the registry
 * functions at the end open new windows and close those that cannot show their race.
 */
#include "screens/results/race/ui/results_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/blank_text.h"
#include "foundation/column_widths.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/screen_scale.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/table_sizes.h"
#include "intake/intake_state.h"
#include "intake/realtime_fetch.h"
#include "screens/odds/odds_jv_fetch.h"
#include "screens/results/race/results_comments.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_links.h"
#include "screens/results/race/results_openers.h"
#include "screens/results/race/results_other_races.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_side_texts.h"
#include "screens/results/race/results_user_marks.h"
#include "screens/results/race/results_user_times.h"
#include "screens/results/race/results_widths.h"
#include "screens/results/race/ui/results_lap_strip_view.h"
#include "screens/results/race/ui/results_extra_screens.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_guide_menus.h"
#include "screens/results/race/ui/results_guide_view.h"
#include "screens/results/race/ui/results_layout_menus.h"
#include "screens/results/race/ui/results_menus.h"
#include "screens/results/race/ui/results_output_menu.h"
#include "screens/results/race/ui/results_user_menus.h"
#include "screens/results/race/ui/results_ent_st_window.h"
#include "screens/results/race/ui/results_time_figures_panel.h"
#include "screens/results/race/ui/results_vote_grid_view.h"
#include "screens/results/race/ui/results_vote_panel.h"

namespace zelq {
namespace {

// The real-time fetch of one race's results by its race id.
constexpr int kDseiRealtimeResultsOfRace = 4;

}  // namespace

// Keeps the scrolled page as high as its wrapped rows need at its width,
// up to a quarter of the window: a smaller window scrolls it, so that the
// rows are never squeezed over each other. Beside the vote view the page is
// held to its payout rows (what the votes are read against), so that the
// vote grid keeps its rows; the laps and times below scroll.
class DseiWrapHeight : public QObject {
 public:
  // Owned by the window, so it lives as long as the widgets it watches. Its filter returns false
  // for each event it sees, leaving the widgets to handle them as usual.
  DseiWrapHeight(QWidget* page, QLayout* payouts, QScrollArea* scroll, QWidget* window)
      : QObject(window), page_(page), payouts_(payouts), scroll_(scroll), window_(window) {
    page->installEventFilter(this);
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && (watched == page_ || watched == window_)) Fit();
    return false;
  }
  // The guide tabs holding the page: held with it while it shows.
  void SetGuide(QTabWidget* guide) {
    guide_ = guide;
    guide->installEventFilter(this);
    connect(guide, &QTabWidget::currentChanged, this, [this] { Fit(); });
  }
  void SetPayoutsOnly(bool on) {
    payoutsOnly_ = on;
    Fit();
  }

 private:
  // Works out the height from the wrapped rows at the viewport's width. In an 800-pixel window a
  // page needing 260 gets min(260, 200) = 200 and scrolls; held to its payouts, a need of 48 fixes
  // both minimum and maximum at 48, plus the frame.
  void Fit() {
    const int width = scroll_->viewport()->width();
    const int need =
        payoutsOnly_ ? payouts_->heightForWidth(width) : page_->layout()->heightForWidth(width);
    // A layout reports a negative height when it does not depend on width; the limits then stay as
    // they are.
    if (need <= 0) return;
    const int frame = 2 * scroll_->frameWidth();
    const int height = (payoutsOnly_ ? need : std::min(need, window_->height() / 4)) + frame;
    // The limits are written only when they differ, because a changed limit lays the window out
    // again and the resize comes back here.
    if (scroll_->minimumHeight() != height) scroll_->setMinimumHeight(height);
    const int most = payoutsOnly_ ? height : QWIDGETSIZE_MAX;
    if (scroll_->maximumHeight() != most) scroll_->setMaximumHeight(most);
    if (guide_ == nullptr) return;
    // The tabs' own bar and frame around their pages, as laid out.
    const QWidget* pages = scroll_->parentWidget();
    // The guide is held just while this page is its current one, and once it has been laid out
    // higher than its pages; before that the difference below would mean nothing.
    const bool held =
        payoutsOnly_ && guide_->currentWidget() == scroll_ && guide_->height() > pages->height();
    // A guide 90 high around pages 60 high has 30 pixels of bar and frame, so a page of 48 holds
    // the guide to 78.
    const int guideMost = held ? height + guide_->height() - pages->height() : QWIDGETSIZE_MAX;
    if (guide_->maximumHeight() != guideMost) guide_->setMaximumHeight(guideMost);
  }

  QWidget* page_;
  QLayout* payouts_;
  QScrollArea* scroll_;
  QWidget* window_;
  QTabWidget* guide_ = nullptr;
  bool payoutsOnly_ = false;
};

// Creates the widgets, connects them and puts the saved tab in place, without loading a race: the
// texts and columns come later, when RaceShown runs. Some callbacks set here use members made
// further down; they read the member when called, not now.
TfmDsei::TfmDsei(QWidget* parent) : QWidget(parent), screen_(this) {
  setObjectName("fmDsei");
  setWindowTitle(Q(u8"成績"));
  setAttribute(Qt::WA_DeleteOnClose);

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(2, 2, 2, 2);
  // The race's fields go on in a further line where the window is narrow
  // (opened beside a side panel), so that each shows whole.
  auto* row1Box = new QWidget(this);
  auto* row1 = new FlowLayout(row1Box, 4);
  row1->setContentsMargins(0, 0, 0, 0);
  lbDate_ = SunkenPanelLabel(this, "lbDate");
  lbRaceNo_ = SunkenPanelLabel(this, "lbRaceNo");
  plKaisai_ = SunkenPanelLabel(this, "plKaisai");
  lbClass_ = SunkenPanelLabel(this, "lbClass");
  plTousu_ = SunkenPanelLabel(this, "plTousu");
  plTime_ = SunkenPanelLabel(this, "plTime");
  for (QLabel* l : {lbDate_, lbRaceNo_, plKaisai_, lbClass_, plTousu_, plTime_}) row1->addWidget(l);
  sbBackRace_ = new QPushButton(Q(u8"前のレース"), this);
  sbBackRace_->setObjectName("sbBackRace");
  sbNextRace_ = new QPushButton(Q(u8"次のレース"), this);
  sbNextRace_->setObjectName("sbNextRace");
  spbInfo_ = new QPushButton(Q(u8"変更有"), this);
  spbInfo_->setObjectName("spbInfo");
  sbClose_ = new QPushButton(Q(u8"閉じる"), this);
  sbClose_->setObjectName("sbClose");
  for (size_t i = 0; i < otherPlaces_.size(); ++i) {
    otherPlaces_[i] = new QPushButton(this);
    otherPlaces_[i]->setObjectName(QString("spbOther%1").arg(i + 1));
    otherPlaces_[i]->setCheckable(true);
    otherPlaces_[i]->setFocusPolicy(Qt::NoFocus);
    otherPlaces_[i]->hide();
    row1->addWidget(otherPlaces_[i]);
    connect(otherPlaces_[i], &QPushButton::clicked, this, [this, i] {
      // The same race number at that racecourse.
      const std::string key = otherPlaces_[i]->property("dayKey").toString().toStdString();
      // The click has already toggled this checkable button. When the race cannot be shown, the
      // buttons are set up again so that the checked one is the racecourse still on screen.
      if (screen_.SwitchInPlace(key, StrToIntZ(screen_.sd().RaceNo))) return;
      SetupOtherPlaceButtons();
    });
  }
  for (int k = 1; k <= 3; ++k) {
    // The race marks 1..3: a click chooses the mark.
    QPushButton* b = new QPushButton(this);
    b->setObjectName(QString("plRMark%1").arg(k));
    b->setToolTip(Q(u8"レース印"));
    b->setFocusPolicy(Qt::NoFocus);
    raceMarks_[static_cast<size_t>(k - 1)] = b;
    row1->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, k] { ChooseResultRaceMark(screen_, k); });
  }
  top->addWidget(row1Box);
  // The buttons on a row of their own, so that the race's fields above show
  // whole at the window's default size; it goes on in a further line where
  // the window is narrow, the close button kept to the right.
  auto* buttonsBox = new QWidget(this);
  auto* buttons = new FlowLayout(buttonsBox, 4);
  buttons->setContentsMargins(0, 0, 0, 0);
  spbOtherRace_ = new QPushButton(Q(u8"他レース"), this);
  spbOtherRace_->setObjectName("spbOtherRace");
  spbGradeNoScan_ = new QPushButton(Q(u8"過去レース▼"), this);
  spbGradeNoScan_->setObjectName("spbGradeNoScan");
  for (QPushButton* b : {spbOtherRace_, sbBackRace_, sbNextRace_, spbInfo_}) {
    b->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(b);
  }
  // The link buttons of the tool bar.
  const auto linkButton = [this, buttons](const char* name, const char8_t* caption,
                                          std::function<void()> act) {
    auto* b = new QPushButton(Q(caption), this);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [act = std::move(act)] { act(); });
    return b;
  };
  // Returns a handler that asks for the cursor's runner when the button is clicked, so the link
  // follows the cursor and not its place at the time of building.
  const auto link = [this](ResultLink l) {
    return [this, l] { OpenResultLink(screen_, l, CursorRunner(), static_cast<QWidget*>(this)); };
  };
  linkButton("spbDrnk", u8"開催分析", link(ResultLink::kMeetingAnalysis));
  linkButton("spbOutLink", u8"外部ﾌｧｲﾙ", [this] { ShowExternalFileMenu(); });
  linkButton("spbPmem", u8"買い目", link(ResultLink::kBetMemo));
  linkButton("spbDispOdds", u8"オッズ", link(ResultLink::kOdds));
  linkButton("spbDispCourseData", u8"コース図", link(ResultLink::kCourseMap));
  spbGradeNoScan_->setFocusPolicy(Qt::NoFocus);
  buttons->addWidget(spbGradeNoScan_);
  sbClose_->setFocusPolicy(Qt::NoFocus);
  buttons->AddPushedRight(sbClose_);
  connect(spbGradeNoScan_, &QPushButton::clicked, this, [this] { ShowPastRaceMenu(); });
  // The race-number label opens the other-race menu, the course label the
  // course map.
  lbRaceNo_->installEventFilter(this);
  top->addWidget(buttonsBox);

  // The race's title, course and going go on in a further line where the
  // window is narrow.
  auto* row2Box = new QWidget(this);
  auto* row2 = new FlowLayout(row2Box, 4);
  row2->setContentsMargins(0, 0, 0, 0);
  lbTitle_ = SunkenPanelLabel(this, "lbTitle");
  lbTitle_->installEventFilter(this);
  plKyori_ = SunkenPanelLabel(this, "plKyori");
  plKyori_->installEventFilter(this);
  plBaba_ = SunkenPanelLabel(this, "plBaba");
  plTenko_ = SunkenPanelLabel(this, "plTenko");
  lbHenkan_ = new QLabel(Q(u8"返還有り"), this);
  lbHenkan_->setObjectName("lbHenkan");
  lbHenkan_->setStyleSheet("color: red;");
  lbRecord_ = new QLabel(this);
  lbRecord_->setObjectName("lbRecord");
  groups_ = new CourseGroupLabelRow(screen_, this);
  for (QWidget* l : std::initializer_list<QWidget*>{lbTitle_, plKyori_, groups_, plBaba_, plTenko_,
                                                    lbHenkan_, lbRecord_}) {
    row2->addWidget(l);
  }
  AddResultsGuideButtons(*this, row2);
  top->addWidget(row2Box);
  // The race comment bar, shown when the race has a comment.
  plRaceComm_ = new QWidget(this);
  plRaceComm_->setObjectName("plRaceComm");
  auto* commentRow = new QHBoxLayout(plRaceComm_);
  commentRow->setContentsMargins(0, 0, 0, 0);
  lbRaceComm_ = SunkenPanelLabel(plRaceComm_, "lbRaceComm");
  lbRaceComm_->installEventFilter(this);
  auto* editComment = new QPushButton(Q(u8"編集"), plRaceComm_);
  editComment->setObjectName("spbEditRaceComm");
  editComment->setFocusPolicy(Qt::NoFocus);
  commentRow->addWidget(lbRaceComm_, 1);
  commentRow->addWidget(editComment);
  connect(editComment, &QPushButton::clicked, this, [this] { EditRaceComment(); });
  top->addWidget(plRaceComm_);

  // Payout boxes of the eight bet types.
  // The payouts, laps and time figures: the guide area's first page.
  auto* payPage = new QWidget(this);
  auto* payLayout = new QVBoxLayout(payPage);
  payLayout->setContentsMargins(0, 0, 0, 0);
  // The payouts go on in further rows where the window is narrow.
  auto* pays = new FlowLayout(nullptr, 4);
  static const char8_t* const kPools[8] = {u8"単 勝",  u8"複 勝", u8"枠 連",  u8"馬 連",
                                           u8"ワイド", u8"馬 単", u8"３連複", u8"３連単"};
  // Caption and payout box share a frame, which is kept so that ShowHeader can hide both together.
  // The loop index is also the index into BuildPayoutBoxes' result, so the order of kPools must
  // match it.
  for (int i = 0; i < 8; ++i) {
    auto* frame = new QWidget(this);
    auto* h = new QHBoxLayout(frame);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(Q(kPools[i]), frame));
    payouts_[static_cast<size_t>(i)] = SunkenPanelLabel(frame, "plPay");
    // Replaces the common name just given, so that the eight boxes can be told apart as plPay0 to
    // plPay7.
    payouts_[static_cast<size_t>(i)]->setObjectName(QString("plPay%1").arg(i));
    h->addWidget(payouts_[static_cast<size_t>(i)], 1);
    payoutFrames_[static_cast<size_t>(i)] = frame;
    pays->addWidget(frame);
  }
  payLayout->addLayout(pays);

  // Laps on a row of their own (as long as the race has laps), then the
  // splits and pace, so that neither covers the other.
  pbLap_ = new LapStripView(this);
  payLayout->addWidget(pbLap_, 0, Qt::AlignLeft);
  auto* row3 = new FlowLayout(nullptr, 4);
  // Adds a caption and its box to the row and returns the box for later filling.
  const auto field = [&](const char8_t* caption, const char* name) {
    row3->addWidget(new QLabel(Q(caption), this));
    QLabel* l = SunkenPanelLabel(this, name);
    row3->addWidget(l);
    return l;
  };
  edSplit_ = field(u8"通過", "edSplit");
  edAgari_ = field(u8"上り", "edAgari");
  diffs_[0] = field(u8"前後3F差", "edDiff3");
  diffs_[1] = field(u8"前後4F差", "edDiff4");
  diffs_[2] = field(u8"前後5F差", "edDiff5");
  edAvg_ = field(u8"平均", "edAvg");
  edPci_ = field(u8"PCI", "edPci");
  payLayout->addLayout(row3);
  auto* row4 = new QHBoxLayout;
  times_ = new TimeFiguresPanel(screen_, this);
  // grid_ is created further down; the callback captures the window and reads the member when it
  // runs.
  times_->focusGrid = [this] { grid_->setFocus(); };
  times_->onEnter = [this] {
    if (voteView_) ShowVoteView(false);
  };
  row4->addWidget(times_, 1);
  spbWin5_ = new QPushButton(Q(u8"WIN5対象"), this);
  spbWin5_->setObjectName("spbDispWin5Data");
  spbWin5_->setFocusPolicy(Qt::NoFocus);
  spbWin5_->hide();
  row4->addWidget(spbWin5_);
  lbStdDev_ = new QLabel(this);
  lbStdDev_->setObjectName("lbStdDev");
  row4->addWidget(lbStdDev_);
  row4->addSpacing(50);
  payLayout->addLayout(row4);

  tcDsei_ = new BatchTabBar(this);
  tcDsei_->setObjectName("tcDsei");
  tcDsei_->setFocusPolicy(Qt::NoFocus);
  const ResultsState& st = ResultsSettings();
  QStringList titles;
  // Tabs after the fixed ones carry the user's titles. The star number is the tab less 12 and the
  // title's index the tab less 13, so tab 14 uses number 2 and TabTitle[1].
  for (int t = 0; t < kResultTabCount; ++t) {
    titles << ToQString(t < kResultFixedTabs
                            ? ResultTabTitle(t)
                            : StarTabTitle(t - 12, st.TabTitle[static_cast<size_t>(t - 13)]));
  }
  tcDsei_->SetTabTexts(titles);
  // The display switch beside the results tabs.
  auto* tabRow = new QHBoxLayout;
  tabRow_ = tabRow;
  spbDispSei_ = new QPushButton(Q(u8"成績"), this);
  spbDispSei_->setObjectName("spbDispSei");
  spbDispHyo_ = new QPushButton(Q(u8"票数"), this);
  spbDispHyo_->setObjectName("spbDispHyo");
  for (QPushButton* b : {spbDispSei_, spbDispHyo_}) {
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setFocusPolicy(Qt::NoFocus);
    tabRow->addWidget(b);
  }
  spbDispSei_->setChecked(true);
  tabRow->addWidget(tcDsei_, 1);
  spbSetDispItem_ = new QPushButton(Q(u8"★項目設定"), this);
  spbSetDispItem_->setObjectName("spbSetDispItem");
  spbSetDispItem_->setToolTip(Q(u8"表示する項目と順番を指定する"));
  spbSetDispItem_->setFocusPolicy(Qt::NoFocus);
  spbSetDispItem_->hide();
  tabRow->addWidget(spbSetDispItem_);
  top->addLayout(tabRow);
  // The grid reads the column map and the votes through these pointers. BuildColumns assigns into
  // the same map_ object, so the pointer stays good and needs no renewal.
  gridState_.map = &map_;
  gridState_.votes = &screen_.votes();
  grid_ = new ResultsGridView(screen_, gridState_, this);
  // Called when the user lets go of a column edge: the widths of the whole tab are saved, each
  // with its item and the catalogue width at the current font. They are stored by item, so the
  // column's position does not matter.
  grid_->onWidthsReleased = [this] {
    std::vector<ResultColumnWidth> columns;
    for (size_t c = 0; c < map_.items.size(); ++c) {
      const int item = map_.items[c];
      columns.push_back(
          {item, grid_->columnWidth(static_cast<int>(c)),
           ResultDefaultWidth(item, grid_->CharUnit(), Shared().MainWindow.CellSize)});
    }
    SaveResultWidths(tab_, columns);
  };
  grid_->onResized = [this] { StretchCommentColumns(); };
  // Supplies the text for a drag. An empty string comes back when drags select ranges or the item
  // cannot be dragged.
  grid_->dragText = [this](int row, int column) {
    // A name cell dragged to other windows, unless drags select ranges.
    const int item = map_.ColumnItem(column);
    if (ResultsSettings().IsOn(results_flag::kDragSelects) || !ResultItemDraggable(item))
      return QString();
    const int runner = ResultRowRunner(screen_.sd(), screen_.load(), gridState_, row);
    return ToQString(TrimBlanks(screen_.EditText(runner, item, false)));
  };
  // A heading sorts the runners on the one tab made for sorting; on other tabs pressing it changes
  // nothing here.
  grid_->onHeaderPressed = [this](int column) {
    if (tab_ == kResultSortTab) SortByItem(map_.ColumnItem(column));
  };
  top->addWidget(grid_, 1);
  auto* payScroll = new QScrollArea(this);
  payScroll->setObjectName("sbPay");
  payScroll->setFrameShape(QFrame::NoFrame);
  payScroll->setWidgetResizable(true);
  payScroll->setWidget(payPage);
  // The payout layout is passed beside the page, because the vote view measures that layout alone.
  // The guide is built around the scroll area next, and is then handed over for its own height
  // limit.
  payHeight_ = new DseiWrapHeight(payPage, pays, payScroll, this);
  guide_ = new ResultsGuideTabs(screen_, payScroll, this);
  payHeight_->SetGuide(guide_);
  guide_->silksOrder = [this] { return DisplayOrder(); };
  // Pages made later miss the enlargement given to existing widgets. A base size above 0 shows
  // that it has been applied before and has to be repeated for the new page.
  guide_->pageMade = [this] {
    if (basePointSize_ > 0) ApplyLargeScale();
  };
  top->addWidget(guide_);
  // The tab is kept as two digits, written by the destructor: tab 7 is stored as "07". A value
  // outside the tabs, or the option to open on the first one, gives tab 0.
  const int saved = st.WindowFlag.Number(results_flag::kOpenTab + 1, 2);
  tab_ =
      st.IsOn(results_flag::kAlwaysOpenTab0) || saved < 0 || saved >= kResultTabCount ? 0 : saved;
  // Set before the signal is connected, so that the saved tab does not run SelectTab while there
  // is no race yet.
  tcDsei_->setCurrentIndex(tab_);
  connect(tcDsei_, &QTabBar::currentChanged, this, [this](int t) { SelectTab(t); });
  // The data message bar under the grid, closed by its "閉じる".
  auto* noticeBar = new QWidget(this);
  noticeBar->setObjectName("plMessage");
  auto* noticeRow = new QHBoxLayout(noticeBar);
  noticeRow->setContentsMargins(0, 0, 0, 0);
  lbNotice_ = new QLabel(noticeBar);
  lbNotice_->setObjectName("lbNotice");
  lbNotice_->setWordWrap(true);
  auto* closeNotice = new QPushButton(Q(u8"閉じる"), noticeBar);
  closeNotice->setObjectName("spbCloseMessage");
  closeNotice->setFocusPolicy(Qt::NoFocus);
  connect(closeNotice, &QPushButton::clicked, noticeBar, &QWidget::hide);
  noticeRow->addWidget(lbNotice_, 1);
  noticeRow->addWidget(closeNotice);
  noticeBar->hide();
  top->addWidget(noticeBar);

  connect(spbWin5_, &QPushButton::clicked, this, [this] {
    // The day's WIN5 result.
    OpenResultLink(screen_, ResultLink::kWin5, 0, static_cast<QWidget*>(this));
  });
  connect(spbOtherRace_, &QPushButton::clicked, this, [this] { ShowOtherRaceMenu(); });
  connect(sbBackRace_, &QPushButton::clicked, this, [this] { StepRace(-1); });
  connect(sbNextRace_, &QPushButton::clicked, this, [this] { StepRace(1); });
  connect(sbClose_, &QPushButton::clicked, this, [this] { CloseWindow(); });
  connect(spbDispSei_, &QPushButton::clicked, this, [this] { ShowVoteView(false); });
  connect(spbDispHyo_, &QPushButton::clicked, this, [this] { ShowVoteView(true); });
  connect(spbSetDispItem_, &QPushButton::clicked, this, [this] { EditResultsTabLayout(*this); });
  connect(spbInfo_, &QPushButton::clicked, this,
          [this] { Vlm().messenger().Show(screen_.load().notice); });
  // The grid receives the keys while it has the focus, so it is watched for them; the window also
  // watches itself for keys that come to it directly.
  grid_->installEventFilter(this);
  installEventFilter(this);
  auto* bar = new QMenuBar(this);
  BuildResultsMenuBar(*this, *bar);
  top->setMenuBar(bar);
  connect(grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    // A runner on the check-horse list: its check date and comment in the
    // status bar while the mouse is over the grid.
    const int runner =
        i.row() > 0 ? ResultRowRunner(screen_.sd(), screen_.load(), gridState_, i.row()) : -1;
    // Row 0 and rows without a runner give an empty hint, which also clears the tip left by the
    // last click.
    const std::string hint =
        runner >= 1 && runner <= screen_.sd().EntryCount
            ? CheckHorseHint(screen_.sd().Runners[static_cast<size_t>(runner - 1)])
            : std::string();
    // The hint's first character is dropped; the test before it keeps substr(1) away from an empty
    // string.
    grid_->setStatusTip(hint.empty() ? QString() : ToQString(hint.substr(1)));
  });
  connect(grid_, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& i) { DoubleClickCell(i.row(), i.column()); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // The clicked cell becomes the cursor unless it lies in the selection.
    const QModelIndex at = grid_->indexAt(pos);
    // Keeping the cursor inside a selection preserves the selected range for the menu's commands.
    if (at.isValid() && at.row() > 0 && !grid_->selectionModel()->isSelected(at))
      grid_->setCurrentIndex(at);
    QMenu menu(this);
    PrepareResultsGridMenu(*this, menu);
    menu.exec(grid_->viewport()->mapToGlobal(pos));
  });
  // FilterChildWindowKey, at the end of eventFilter, is given this set of callbacks. Tab steps go
  // to whichever view is showing, while race steps are the same for both.
  keys_.functionKey = [this](int n) { screen_.FunctionKeyPressed(n); };
  keys_.close = [this] { EscapePressed(); };
  keys_.stepTab = [this](int step) {
    if (voteView_) {
      votePanel()->StepTab(step);
    } else {
      StepTab(step);
    }
  };
  keys_.stepRace = [this](int step) { StepRace(step); };
  // Comes last because it sets the font of the widgets that exist at this moment.
  if (st.IsOn(results_flag::kLarge)) ApplyLargeScale();
}

TfmDsei::~TfmDsei() {
  // A spare made ahead and sent away leaves the settings as they are.
  if (!keepsSettings_) return;
  ResultsState& st = ResultsSettings();
  // Written as two digits to match the two places the constructor reads.
  st.WindowFlag.SetSlice(results_flag::kOpenTab + 1, StrFormat("%2.2d", tab_));
  QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (frame == nullptr) frame = this;
  // A maximised or minimised frame does not have the size the user chose, so the stored size is
  // left alone then, as it is for a window without a history node.
  if (!frame->isMaximized() && !frame->isMinimized() && screen_.ownNode != 0) {
    const QRect own = UserGeometry(frame);
    st.WindowWidth = own.width();
    st.WindowHeight = own.height();
  }
}

void TfmDsei::ShowWindow() {
  ShowChildWindow(this);
  grid_->setFocus();
}

// Makes the frame higher by the pixels the grid lacks to show its rows, within the limit of
// ClampChildHeight. It does not shrink the frame and leaves a maximised or minimised one alone.
void TfmDsei::GrowToShowRunners() {
  QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  if (frame->isMaximized() || frame->isMinimized()) return;
  // Pending layout work is done first; otherwise the shortage would be measured on a grid that has
  // not got its real height.
  if (QLayout* l = layout()) l->activate();
  const int lack = RowsShortfall(grid_);
  if (lack > 0) frame->resize(frame->width(), Vlm().ClampChildHeight(frame->height() + lack));
}

// While the screen is busy the request is dropped, so the window does not go away under running
// work.
void TfmDsei::CloseWindow() {
  if (screen_.busy) return;
  CloseChildWindow(this, opener_);
}

// Refreshes the whole window after a load. The order matters: header and buttons first, then the
// grid's state and sort order, then the columns, and the cursor row last, as new columns would
// disturb it. ShowVoteView near the end settles which of the two views is visible.
void TfmDsei::RaceShown() {
  ShowHeader();
  ShowRaceMarks();
  groups_->ShowCourseGroups();
  ShowRaceComment();
  SetupOtherPlaceButtons();
  gridState_.requestedKey = screen_.requestedKey();
  gridState_.highlight = &screen_.highlight();
  gridState_.sortedRunners = screen_.load().sortedRunners;
  const int sorted = gridState_.sortItem;
  // No requested item equals -1, so SortByItem does not take the new race for one already sorted.
  // The item is kept in a local first.
  gridState_.sortItem = -1;  // sorted again after a load
  SortByItem(sorted);
  BuildColumns();
  grid_->SelectRow(screen_.cursorRow());
  // The panel may not exist yet; votePanel() fills the selector itself when it makes one.
  if (votes_ != nullptr) votes_->FillHorseSelector();
  guide_->RaceLoaded(FromQString(plTousu_->text()), FromQString(plTousu_->toolTip()));
  ShowResultsVideoButtons(*this);
  // Every load shows the results view again.
  ShowVoteView(false);
  screen_.InstallFunctionKeys();
}

// Switches between the results grid and the vote panel. A failed load refuses the vote view and
// hides the grid too, leaving neither on screen. The panel is created the first time the votes are
// wanted; going back before that does not create it.
void TfmDsei::ShowVoteView(bool on) {
  const bool failed = screen_.loadFailed();
  voteView_ = on && !failed;
  spbDispSei_->setChecked(!voteView_);
  spbDispHyo_->setChecked(voteView_);
  tcDsei_->setVisible(!voteView_);
  grid_->setVisible(!voteView_ && !failed);
  if (voteView_) spbSetDispItem_->hide();
  if (voteView_ || votes_ != nullptr) {
    votePanel()->setVisible(voteView_);
    votes_->tabs()->setVisible(voteView_);
  }
  // The page is held to its payouts before the votes are laid out, so the vote grid gets the
  // height that this frees.
  payHeight_->SetPayoutsOnly(voteView_);
  if (voteView_) {
    votes_->ChangeTab(screen_.votes().tab);
    votes_->grid()->setFocus();
    if (Vlm().DeveloperMode) {
      spbDispHyo_->setToolTip(Q(u8"付加フラグ : [") +
                              QString::number(screen_.votes().rec.ReturnRateClass) + "]");
    }
  } else if (!failed) {
    // Rebuilt on the way back, which also decides again whether the item settings button shows; it
    // was hidden for the votes.
    BuildColumns();
    grid_->setFocus();
  }
}

void TfmDsei::ToggleVoteView() { ShowVoteView(!voteView_); }

// Creates the panel on the first call and returns the same one afterwards. It is placed just after
// the results grid with the same stretch, so whichever is visible fills that space.
VotePanel* TfmDsei::votePanel() {
  if (votes_ != nullptr) return votes_;
  votes_ = new VotePanel(screen_, this);
  votes_->hide();
  // Without a cursor the row is -1 and on the heading it is 0; both become row 1.
  votes_->resultsRow = [this] { return std::max(1, grid_->currentIndex().row()); };
  // A runner picked in the vote grid runs the same action as item 4 of the results grid. The
  // callback brings horse then row, while RunItemAction wants row then runner.
  votes_->onRunnerActivated = [this](int horse, int row) { RunItemAction(4, row, horse); };
  auto* top = static_cast<QVBoxLayout*>(layout());
  top->insertWidget(top->indexOf(grid_) + 1, votes_, 1);
  // Its bet-type tabs take the results tabs' place beside the display
  // switch: a row less above the vote grid.
  votes_->tabs()->hide();
  tabRow_->insertWidget(tabRow_->indexOf(tcDsei_) + 1, votes_->tabs(), 1);
  // The panel has already put its own filter on this grid. Qt asks the filter installed last
  // first, so the window sees keys before the panel does.
  votes_->grid()->installEventFilter(this);
  votes_->FillHorseSelector();
  // Its texts at the window's enlargement.
  if (basePointSize_ > 0) ApplyLargeScale();
  return votes_;
}

// A failed load counts as a race without a comment, and an empty comment hides the whole bar.
void TfmDsei::ShowRaceComment() {
  const RaceCommentBar bar =
      screen_.loadFailed() ? RaceCommentBar{} : RaceCommentBarOf(screen_.sd().RaceKey());
  lbRaceComm_->setText(ToQString(bar.text));
  lbRaceComm_->setToolTip(ToQString(bar.hint));
  plRaceComm_->setVisible(!bar.text.empty());
}

void TfmDsei::EditRaceComment() {
  if (screen_.loadFailed()) return;
  if (EditRaceCommentOf(screen_.sd().RaceKey(), screen_.caption())) ShowRaceComment();
}

void TfmDsei::CommentsChanged() { ShowRaceComment(); }

// Gathers the settings and what the race's data offers, lets the core choose the columns, then
// gives the grid widths, lines, fixed columns and cursor. It can run at any time after the grid
// exists, and serves tab changes, option changes and new loads alike.
void TfmDsei::BuildColumns() {
  const ResultsState& st = ResultsSettings();
  const S_SD& sd = screen_.sd();
  ColumnMapInputs in;
  in.tab = tab_;
  // Fixed tabs have a set list of items. The others use the user's stored layout, or the default
  // for that star tab when nothing is stored.
  in.source = tab_ < kResultFixedTabs ? ResultTabItems(tab_) : [&] {
    const std::string& layout = st.DispFieldFlag[static_cast<size_t>(tab_ - kResultFixedTabs)];
    return UserLayoutItems(layout.empty() ? DefaultUserLayout(tab_ - 12) : layout);
  }();
  in.noHorseMarks = st.IsOn(results_flag::kNoHorseMarks);
  for (int set = 2; set <= 8; ++set)
    in.markSetOn[static_cast<size_t>(set)] = ResultMarkSetInUse(set);
  in.noExtIndexOnTab0 = st.IsOn(results_flag::kNoExtIndexOnTab0);
  in.suppressInvalid = !st.IsOn(results_flag::kShowInvalidItems);
  in.alwaysAddedTime = st.IsOn(results_flag::kAlwaysAddedTime);
  in.extIndexColumns = st.IsOn(results_flag::kExtIndexColumns);
  gridState_.standardTime = screen_.loadFailed() ? 0 : screen_.timeStats().standardTime;
  in.hasStandardTime = gridState_.standardTime != 0;
  // One runner with a value is enough to turn a flag on: a single added time among 18 runners sets
  // anyAddedTime. Runner numbers start at 1 and the array at 0.
  for (int n = 1; n <= sd.EntryCount; ++n) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
    in.anyAddedTime = in.anyAddedTime || r.FukaTime != 0;
    in.anyPci = in.anyPci || r.Pci != 0;
    in.anyLast3FRank = in.anyLast3FRank || r.Last3FRank != 0;
  }
  map_ = BuildColumnItems(in);
  gridState_.tab = tab_;
  gridState_.stripes = st.IsOn(results_flag::kStripes);
  gridState_.wakuColours = st.IsOn(results_flag::kWakuColours);
  gridState_.underlineCursor = st.IsOn(results_flag::kUnderlineCursor);
  // Widths: the user's stored width where the item keeps one, else the
  // catalogue's width in characters.
  const int unit = grid_->CharUnit();
  // Kept as the starting point for StretchCommentColumns, which has to know the widths before any
  // stretching.
  baseWidths_.clear();
  for (const int item : map_.items) {
    const int w = StoredResultWidth(tab_, item, Vlm().ClientWidthLimit());
    baseWidths_.push_back(w > 0 ? w : ResultDefaultWidth(item, unit, Shared().MainWindow.CellSize));
  }
  grid_->setShowGrid(st.IsOn(results_flag::kVerticalLines) ||
                     st.IsOn(results_flag::kHorizontalLines));
  // The cursor keeps its row across the new columns.
  const int row = grid_->currentIndex().row();
  grid_->Rebuild(baseWidths_);
  // A temporary count of fixed columns ends here.
  grid_->SetFixedColumns(FixedColumnCount(map_));
  StretchCommentColumns();
  if (row >= 1) grid_->SelectRow(row);
  spbSetDispItem_->setVisible(tab_ >= kResultFixedTabs && !voteView_ && !screen_.loadFailed());
}

// Widens the stretchable columns into the free width. Since the grid also calls it on a resize, it
// first checks that the model, the column map and the base widths agree in number, and leaves the
// table alone when they do not.
void TfmDsei::StretchCommentColumns() {
  const int count = grid_->model()->columnCount();
  if (count != static_cast<int>(map_.items.size()) || count != static_cast<int>(baseWidths_.size()))
    return;
  // From their own widths again, as a new layout would lay them.
  SetTableSizes(grid_, [this, count] {
    std::vector<int> widths;
    for (int c = 0; c < count; ++c) {
      // Stretchable columns return to their base width first. Without this, a window made narrower
      // would keep the widths from when it was wide.
      if (IsStretchItem(map_.items[static_cast<size_t>(c)]))
        grid_->setColumnWidth(c, baseWidths_[static_cast<size_t>(c)]);
      widths.push_back(grid_->columnWidth(c));
    }
    StretchColumns(map_, widths, baseWidths_, grid_->width(), grid_->VisibleColumnCount(),
                   grid_->fixedColumns(), grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    for (int c = 0; c < count; ++c) {
      // Columns whose width did not change are skipped, which saves needless resizing of the
      // table.
      if (widths[static_cast<size_t>(c)] != grid_->columnWidth(c))
        grid_->setColumnWidth(c, widths[static_cast<size_t>(c)]);
    }
  });
  // The fixed columns are placed after the widths are final.
  grid_->PlaceFixedColumns();
}

// Used by the tab bar's signal, by the keys and by commands. The bar is moved under a signal
// blocker when it differs, so the columns are not built twice.
void TfmDsei::SelectTab(int tab) {
  if (tab < 0 || tab >= kResultTabCount) return;
  tab_ = tab;
  // A read that failed is tried again when the votes are next needed.
  if (screen_.votes().rec.LoadedParts == kHyosuReadFailed) screen_.votes().rec.LoadedParts = 0;
  if (tcDsei_->currentIndex() != tab) {
    const QSignalBlocker block(tcDsei_);
    tcDsei_->setCurrentIndex(tab);
  }
  BuildColumns();
}

// The added count lets a step back from tab 0 land on the last tab instead of a negative one.
void TfmDsei::StepTab(int step) { SelectTab((tab_ + step + kResultTabCount) % kResultTabCount); }

// Stores the new order for the grid and repaints. Item 0 or below means item 0; an item already in
// force returns early, which is why RaceShown clears it first. An empty race leaves the state
// unchanged.
void TfmDsei::SortByItem(int item) {
  if (item <= 0) item = 0;
  const S_SD& sd = screen_.sd();
  if (sd.EntryCount == 0 || item == gridState_.sortItem) return;
  gridState_.sortItem = item;
  gridState_.sortedRunners = SortRunnersByItem(sd, item);
  grid_->viewport()->update();
}

// Opens the comment editor for the cursor's runner, going first to the tab that CommentCommandTab
// names. The item passed on is 38 for the forecast comment and 37 otherwise.
void TfmDsei::CommentCommand(bool forecast) {
  const S_SD& sd = screen_.sd();
  const int row = grid_->currentIndex().row();
  if (screen_.loadFailed() || row < 1 || row > sd.EntryCount) return;
  // The runner first: the tab shown next may order its rows otherwise.
  const int runner = ResultRowRunner(sd, screen_.load(), gridState_, row);
  const int target = CommentCommandTab(map_, tab_, forecast);
  if (target != tab_) SelectTab(target);
  if (runner > 0) screen_.EditComment(runner, forecast ? 38 : 37);
}

// Redraws what depends on marks and colours, without building the columns again.
void TfmDsei::RepaintGrid() {
  grid_->viewport()->update();
  if (votes_ != nullptr) votes_->grid()->Repaint();
  ShowRaceMarks();
  guide_->Repaint();
  groups_->ShowCourseGroups();
}

// Element i is the runner on grid row i + 1 under the current sort. After a failed load the list
// is empty.
std::vector<int> TfmDsei::DisplayOrder() const {
  std::vector<int> order;
  if (screen_.loadFailed()) return order;
  for (int row = 1; row <= screen_.sd().EntryCount; ++row) {
    order.push_back(ResultRowRunner(screen_.sd(), screen_.load(), gridState_, row));
  }
  return order;
}

void TfmDsei::NextGuideTab() { guide_->NextTab(); }

// The same offsets as in the constructor, 12 for the number and 13 for the index; change them in
// both places.
void TfmDsei::ShowStarTabTitles() {
  const ResultsState& st = ResultsSettings();
  for (int t = kResultFixedTabs; t < kResultTabCount; ++t) {
    tcDsei_->setTabText(t,
                        ToQString(StarTabTitle(t - 12, st.TabTitle[static_cast<size_t>(t - 13)])));
  }
}

void TfmDsei::ShowRaceMarks() {
  for (int k = 1; k <= 3; ++k) {
    ShowResultRaceMarkButton(raceMarks_[static_cast<size_t>(k - 1)], screen_.sd(), k,
                             !screen_.loadFailed());
  }
}

// Shows or hides the window's parts by whether the race loaded, then fills the header, payouts,
// laps and times. On a failure it returns before reading race data, as there is none to show.
void TfmDsei::ShowHeader() {
  const bool failed = screen_.loadFailed();
  // Goes over the window's direct children in one sweep. The parts left out have rules of their
  // own: the notice bar, the comment bar and the settings button show just when they have a
  // reason, and the tabs stay in reach after a failed load.
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w != grid_ && w != lbNotice_->parentWidget() && w != tcDsei_ && w != plRaceComm_ &&
        w != spbSetDispItem_) {
      w->setVisible(!failed);
    }
  }
  grid_->setVisible(!failed);
  if (failed) return;
  const S_SD& sd = screen_.sd();
  const ResultLoad& load = screen_.load();
  const ResultsState& st = ResultsSettings();
  const RaceHeaderTexts h = BuildRaceHeader(sd);
  lbDate_->setText(ToQString(h.date));
  lbRaceNo_->setText(ToQString(h.raceNo));
  plKaisai_->setText(ToQString(h.meeting));
  lbClass_->setText(ToQString(h.classLine));
  plTousu_->setText(ToQString(h.runnerCount));
  plTousu_->setToolTip(ToQString(h.runnerHint));
  plTime_->setText(ToQString(h.postTime));
  lbTitle_->setText(ToQString(h.title));
  lbTitle_->setToolTip(ToQString(h.titleHint));
  lbTitle_->setVisible(!h.title.empty());
  plKyori_->setText(ToQString(h.course));
  plKyori_->setStyleSheet(BackgroundStyle(h.courseColor));
  plBaba_->setText(ToQString(h.going));
  plBaba_->setStyleSheet(h.goingAqua ? BackgroundStyle(kResultAqua) : QString());
  plTenko_->setText(ToQString(h.weather));
  plTenko_->setStyleSheet(h.weatherAqua ? BackgroundStyle(kResultAqua) : QString());
  lbHenkan_->setVisible(h.refund);
  // Kind 1, a record of the standard time, is shown in blue and kind 2, a record, in red; kind 0
  // hides the label.
  lbRecord_->setVisible(load.recordKind != 0);
  if (load.recordKind == 1) {
    lbRecord_->setText(Q(u8"レコード(基準タイム)記録レース"));
    lbRecord_->setStyleSheet("color: blue;");
  } else if (load.recordKind == 2) {
    lbRecord_->setText(Q(u8"レコード記録レース"));
    lbRecord_->setStyleSheet("color: red;");
  }
  setWindowTitle(ToQString(screen_.caption()));

  const std::array<PayoutBox, 8> boxes =
      BuildPayoutBoxes(sd, st.IsOn(results_flag::kDiv3Keta), Vlm().DeveloperMode);
  for (size_t i = 0; i < 8; ++i) {
    payouts_[i]->setText(ToQString(boxes[i].text));
    payouts_[i]->setToolTip(ToQString(boxes[i].hint));
    payouts_[i]->setStyleSheet(BackgroundStyle(boxes[i].color));
    payoutFrames_[i]->setVisible(boxes[i].visible);
  }
  pbLap_->SetPieces(LapStripPieces(sd));
  pbLap_->setToolTip(ToQString(LapStripHint(sd)));
  // The same choice goes to the split and to the differences. The split is worked out first
  // because the differences are made from it, so the two boxes agree on how the laps were
  // adjusted.
  const bool adjust = st.IsOn(results_flag::kAdjustLap);
  const SplitResult split = SplitText(sd, adjust);
  edSplit_->setText(ToQString(split.text));
  edAgari_->setText(ToQString(LastFurlongText(sd)));
  const std::array<std::string, 3> diffs = FrontBackDiffs(sd, load, split, adjust);
  for (size_t i = 0; i < 3; ++i) diffs_[i]->setText(ToQString(diffs[i]));
  edAvg_->setText(ToQString(AverageFurlongText(sd)));
  const int pci = RacePci(sd, load);
  // The value is held in tenths: 523 is shown as 52.3. Anything below 1 leaves the box blank.
  edPci_->setText(pci >= 1 ? QString::asprintf("%4.1f", pci / 10.0) : QString());
  times_->ShowFigures();
  ShowWinShareDeviation();
  spbWin5_->setVisible(load.win5Leg > 0);
  if (load.win5Leg > 0) {
    spbWin5_->setText(QString("WIN5 [%1]").arg(load.win5Leg));
    spbWin5_->setToolTip(Q(u8"ＷＩＮ５対象 第") + ToQString(ZenkakuDigits(load.win5Leg)) +
                         Q(u8"レース"));
  }
  // The menu item is looked up by name, and nothing happens when there is no such item.
  if (QAction* records = findChild<QAction*>("mmDispRecord")) {
    records->setText(ToQString(PlaceName(StrToIntZ(sd.PlaceCode))) + Q(u8"のコースレコード一覧"));
  }
  spbInfo_->setVisible(!load.notice.empty());
  const DataShortage& s = screen_.shortage();
  // Set again on each refresh, so a notice the user has closed comes back while the shortage
  // remains.
  lbNotice_->parentWidget()->setVisible(s.notice && !s.text.empty());
  lbNotice_->setText(s.notice ? ToQString(s.text) : QString());
}

// The calculation has to run first: the text is made from the deviation field of the race data,
// read afterwards.
void TfmDsei::ShowWinShareDeviation() {
  screen_.ComputeWinShareDeviation();
  const QString text = ToQString(WinShareDeviationText(screen_.sd().TanShareStdDev));
  lbStdDev_->setText(text);
  lbStdDev_->setToolTip(text);
}

// Refreshes as little as the changed option needs. Options not named here are taken to affect
// columns, colours or lines, so a new option falls into the default branch and rebuilds the grid.
void TfmDsei::DisplayOptionChanged(int pos) {
  const ResultsState& st = ResultsSettings();
  switch (pos) {
    case results_flag::kAdjustLap:
    case results_flag::kDiv3Keta:
      ShowHeader();
      break;
    case results_flag::kStandardTimeArrows:
      TimeFiguresChanged();
      break;
    case results_flag::kWinShareByVotes:
      ShowWinShareDeviation();
      break;
    case results_flag::kNextFromCards:
      screen_.SetNextFromCards(st.IsOn(pos));
      break;
    case results_flag::kRealtimeMining:
      // Reloaded while the race is at a real-time stage.
      if (!screen_.loadFailed() && screen_.sd().RaDataKind >= 3 && screen_.sd().RaDataKind <= 6) {
        // Opens the same race again: the first six characters of its key name the day and
        // racecourse, and the race number completes it.
        screen_.SwitchInPlace(screen_.sd().RaceKey().substr(0, 6), StrToIntZ(screen_.sd().RaceNo));
      }
      break;
    case results_flag::kAutoWidth:
      // Turning the option on widens the frame at once; turning it off leaves the width as it is.
      if (st.IsOn(pos)) {
        QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (frame == nullptr) frame = this;
        frame->resize(Vlm().ClientWidthLimit(), frame->height());
      }
      break;
    case results_flag::kLarge:
      ApplyLargeScale();
      if (votes_ != nullptr) votes_->grid()->Repaint();
      break;
    case results_flag::kAlwaysOpenTab0:
    case results_flag::kDragSelects:
      break;  // read when the window opens, and by the mouse
    default:
      // Columns, colours and lines of the grids.
      if (!screen_.loadFailed()) BuildColumns();
      if (votes_ != nullptr) votes_->grid()->Repaint();
      break;
  }
}

// Sets labels, push buttons and tab bars to the window's base size times the percentage; other
// kinds of widget keep their font.
void TfmDsei::ApplyLargeScale() {
  // The base is taken once, so repeated calls do not add up: 9 points at 120 percent is 10.8 each
  // time, and 9 again at 100 percent.
  if (basePointSize_ <= 0) basePointSize_ = font().pointSizeF();
  const int percent = ResultsSettings().IsOn(results_flag::kLarge) ? GetLargeScalePercent() : 100;
  QFont f = font();
  f.setPointSizeF(basePointSize_ * percent / 100.0);
  for (QWidget* child : findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(child) != nullptr || qobject_cast<QPushButton*>(child) != nullptr ||
        qobject_cast<QTabBar*>(child) != nullptr) {
      child->setFont(f);
    }
  }
}

// The columns are built again as well, because whether there is a standard time helps decide which
// of them appear.
void TfmDsei::TimeFiguresChanged() {
  times_->ShowFigures();
  BuildColumns();
}

void TfmDsei::StandardTimeCommand() {
  int value = screen_.timeStats().standardTime;
  if (!RunStandardTimeDialog(this, &value)) return;
  // Confirming the dialog with the value unchanged does no work.
  if (value != screen_.timeStats().standardTime) screen_.ApplyStandardTime(value);
}

void TfmDsei::StepRace(int step) {
  const bool moved = step > 0 ? screen_.OpenNextRace() : screen_.OpenPrevRace();
  // The node's history children are closed only after the step succeeded, so a failed step at
  // either end keeps them.
  if (moved && screen_.ownNode != 0) Vlm().History.CloseHistoryChildren(screen_.ownNode);
}

// The one place that says which runner a command means, whichever view is showing. 0 stands for
// none: no load, no runner row, or a negative answer from ResultRowRunner, which is raised to 0.
int TfmDsei::CursorRunner() {
  if (voteView_) return votes_->CurrentRunner();
  const int row = grid_->currentIndex().row();
  if (screen_.loadFailed() || row < 1 || row > screen_.sd().EntryCount) return 0;
  return std::max(0, ResultRowRunner(screen_.sd(), screen_.load(), gridState_, row));
}

// All buttons are hidden first, so a day with fewer racecourses leaves none over from the last
// one. Racecourses beyond the number of buttons get none.
void TfmDsei::SetupOtherPlaceButtons() {
  for (QPushButton* b : otherPlaces_) b->hide();
  if (screen_.loadFailed()) return;
  const std::vector<std::string> keys = SameDayPlaceKeys(screen_.sd());
  for (size_t i = 0; i < keys.size() && i < otherPlaces_.size(); ++i) {
    // The key starts with the two-digit racecourse code: "05" gives place 5, and its button is
    // checked when the shown race has the same code.
    const int place = StrToIntZ(std::string_view(keys[i]).substr(0, 2));
    QPushButton* b = otherPlaces_[i];
    b->setText(ToQString(PlaceName(place)));
    b->setToolTip(Q(u8"同日の") + ToQString(PlaceName(place)) + Q(u8"へ移動"));
    b->setChecked(keys[i].substr(0, 2) == screen_.sd().PlaceCode);
    // The click handler made in the constructor reads this property, so one handler serves
    // whichever racecourse the button stands for now.
    b->setProperty("dayKey", QString::fromLatin1(keys[i].c_str()));
    b->show();
  }
}

// popup() returns at once, so the menu has to outlive this function: it is made on the heap and
// deletes itself when it closes.
void TfmDsei::ShowOtherRaceMenu() {
  if (screen_.loadFailed()) return;
  auto* menu = new QMenu(this);
  menu->setObjectName("pmOtherRace");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  std::string title;
  const std::vector<OtherRaceItem> items = OtherRaceItems(screen_.sd(), &title);
  if (!title.empty()) {
    menu->addAction(ToQString(title))->setEnabled(false);
    menu->addSeparator();
  }
  auto* group = new QActionGroup(menu);
  const std::string dayKey = screen_.sd().RaceKey().substr(0, 6);
  for (const OtherRaceItem& item : items) {
    QAction* a = menu->addAction(ToQString(item.text));
    a->setCheckable(true);
    a->setChecked(item.current);
    group->addAction(a);
    // Copied for the handler, since the list of items is gone by the time the user chooses one.
    const int raceNo = item.raceNo;
    connect(a, &QAction::triggered, this,
            [this, dayKey, raceNo] { screen_.SwitchInPlace(dayKey, raceNo); });
  }
  const int kind = screen_.sd().RaDataKind;
  // The count includes the title and its separator: with them, 11 races make 13 entries and the
  // update item is added, while 12 races make 14 and it is not.
  if (kind >= 3 && kind <= 6 && menu->actions().size() < 14) {
    // The race is at a real-time stage: its results can be fetched again.
    menu->addSeparator();
    QAction* update = menu->addAction(Q(u8"速報成績データを更新する"));
    update->setObjectName("pmUpdateRealtime");
    // The zero timer starts the update from the event loop, after this menu's own handling is
    // over; the update ends by opening a new menu.
    connect(update, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, [this] { UpdateRealtimeResults(); }); });
  }
  menu->popup(spbOtherRace_->mapToGlobal(QPoint(0, spbOtherRace_->height())));
}

// Fetches the race's results again and then refreshes the racecourse buttons and reopens the menu.
// Without JV-Link it shows that message and stops. A race outside stages 3 to 6 skips the fetch
// but still goes through the refresh.
void TfmDsei::UpdateRealtimeResults() {
  TVLM& v = Vlm();
  if (!v.JvLinkRecognised) {
    Intake().ShowJvLinkMissing();
    return;
  }
  if (screen_.loadFailed()) return;
  const S_SD& sd = screen_.sd();
  if (sd.RaDataKind >= 3 && sd.RaDataKind <= 6) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int result = v.DownloadRealtimeData(
        kDseiRealtimeResultsOfRace, RaceKeyToRaceId(sd.RaceKey(), sd.MonthText + sd.DayText));
    // Restored before a message can appear, so that the user does not meet a wait cursor over it.
    QApplication::restoreOverrideCursor();
    const std::string text = JvFetchFailureText(result);
    // An empty text means that there is nothing to report. A fetch that was stopped is reported as
    // information, other failures as a warning.
    if (!text.empty()) {
      v.messenger().Show(
          text, result == kRealtimeStopped ? MessageKind::kInformation : MessageKind::kWarning);
    }
  }
  // Whatever the result: the calendar, the racecourse buttons and the menu.
  v.LoadCalendar();
  QApplication::processEvents();
  SetupOtherPlaceButtons();
  ShowOtherRaceMenu();
}

void TfmDsei::ShowPastRaceMenu() {
  if (screen_.loadFailed()) return;
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  PreparePastRaceMenu(*this, *menu);
  menu->popup(spbGradeNoScan_->mapToGlobal(QPoint(0, spbGradeNoScan_->height())));
}

void TfmDsei::ShowExternalFileMenu() {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  PrepareResultsOutLinkMenu(*this, *menu);
  // The menu opens under the cursor's cell, or at the grid's top left corner when there is no cell
  // to show.
  const QRect cell = grid_->visualRect(grid_->currentIndex());
  menu->popup(grid_->viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint(0, 0)));
}

void TfmDsei::ShowOutputMenu() { ShowResultsOutputMenu(*this); }

// Translates a grid position to what it stands for, the column to its item and the row to its
// runner under the current sort. Enter on the grid comes here too.
void TfmDsei::DoubleClickCell(int row, int col) {
  const S_SD& sd = screen_.sd();
  if (screen_.loadFailed()) return;
  RunItemAction(map_.ColumnItem(col), row, ResultRowRunner(sd, screen_.load(), gridState_, row));
}

// The core decides from item, tab and row what a double click means; this carries it out. The vote
// panel also enters here with its own row and horse. No action, or no runner, ends it quietly.
void TfmDsei::RunItemAction(int item, int row, int runner) {
  if (screen_.loadFailed()) return;
  const ResultDblAction action = DoubleClickAction(item, tab_, row, screen_.sd().EntryCount);
  if (action == ResultDblAction::kNone || runner < 1) return;
  // Made a QWidget pointer before it becomes void, because the receiver casts it back to QWidget.
  // Converting from TfmDsei directly could give another address if QWidget is not its first base.
  void* owner = static_cast<QWidget*>(this);
  const auto link = [&](ResultLink l) { OpenResultLink(screen_, l, runner, owner); };
  switch (action) {
    case ResultDblAction::kHorseMark: {
      // The palette opens at the right edge of the cursor's cell, so the cell stays visible.
      const QRect cell = grid_->visualRect(grid_->currentIndex());
      PopupResultsMarkMenu(
          *this, HorseMarkOfItem(item), runner,
          grid_->viewport()->mapToGlobal(cell.isValid() ? cell.topRight() : QPoint(0, 0)));
      break;
    }
    case ResultDblAction::kAddedTime:
      EnterResultAddedTime(screen_, runner);
      break;
    case ResultDblAction::kComment:
      screen_.EditComment(runner, item);
      break;
    case ResultDblAction::kJockey:
      link(ResultLink::kJockey);
      break;
    case ResultDblAction::kTrainer:
      link(ResultLink::kTrainer);
      break;
    case ResultDblAction::kOwner:
      link(ResultLink::kOwner);
      break;
    case ResultDblAction::kBreeder:
      link(ResultLink::kBreeder);
      break;
    case ResultDblAction::kPedigree:
      link(ResultLink::kPedigree);
      break;
    case ResultDblAction::kPrevRun:
      link(ResultLink::kPrevRun);
      break;
    case ResultDblAction::kPrevJockey:
      link(ResultLink::kPrevJockey);
      break;
    case ResultDblAction::kNextRun:
      link(ResultLink::kNextRun);
      break;
    case ResultDblAction::kNextJockey:
      link(ResultLink::kNextJockey);
      break;
    case ResultDblAction::kSaleText:
      link(ResultLink::kSaleText);
      break;
    case ResultDblAction::kLatestRun:
      link(ResultLink::kLatestRun);
      break;
    case ResultDblAction::kHorseData:
      link(ResultLink::kHorseData);
      break;
    case ResultDblAction::kNone:
      break;
  }
}

// Escape works in two steps: with several cells selected it reduces the selection to the cursor,
// and the next press closes the window.
void TfmDsei::EscapePressed() {
  if (grid_->selectionModel()->selectedIndexes().size() > 1) {
    const QModelIndex cursor = grid_->currentIndex();
    grid_->selectionModel()->select(cursor, QItemSelectionModel::ClearAndSelect);
    grid_->viewport()->update();
    return;
  }
  CloseWindow();
}

// Handles the labels' mouse actions and the grid's own keys first, then offers the event to the
// shared window keys. Returning true ends the event, so the order decides which meaning a key
// gets.
bool TfmDsei::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbRaceComm_ && event->type() == QEvent::MouseButtonDblClick) {
    EditRaceComment();
    return true;
  }
  if (watched == lbTitle_ && event->type() == QEvent::MouseButtonPress && !screen_.loadFailed() &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The race dragged to other windows: its race id.
    auto* drag = new QDrag(lbTitle_);
    auto* mime = new QMimeData;
    mime->setText(QString::fromLatin1(
        RaceKeyToRaceId(screen_.sd().RaceKey(), screen_.sd().MonthText + screen_.sd().DayText)
            .c_str()));
    drag->setMimeData(mime);
    // Runs until the drop is over; the press is then consumed so that the label does not handle it
    // too.
    drag->exec(Qt::CopyAction);
    return true;
  }
  // Reacts to the press of whichever mouse button, since the button is not tested.
  if (watched == lbRaceNo_ && event->type() == QEvent::MouseButtonPress) {
    ShowOtherRaceMenu();
    return true;
  }
  if (watched == plKyori_ && event->type() == QEvent::MouseButtonDblClick) {
    OpenResultLink(screen_, ResultLink::kCourseMap, 0, static_cast<QWidget*>(this));
    return true;
  }
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    // The hidden shortcuts: W the bet consensus, P the bet memo.
    const auto* key = static_cast<QKeyEvent*>(event);
    // Just Ctrl, Alt and Shift are looked at. With one of them held, W and P keep the meaning they
    // have elsewhere.
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) == 0 &&
        (key->key() == Qt::Key_W || key->key() == Qt::Key_P)) {
      OpenResultLink(screen_, key->key() == Qt::Key_W ? ResultLink::kZosa : ResultLink::kBetMemo, 0,
                     static_cast<QWidget*>(this));
      return true;
    }
  }
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      DoubleClickCell(grid_->currentIndex().row(), grid_->currentIndex().column());
      return true;
    }
    if (key == Qt::Key_Delete) {
      // A mark or the added time of the cursor cell cleared.
      const int item = map_.ColumnItem(grid_->currentIndex().column());
      // Item 51 is the added time, which has its own delete command. Other items go to the mark
      // command together with their number.
      if (item == 51) {
        DeleteResultAddedTime(screen_, CursorRunner());
      } else {
        DeleteResultMark(screen_, CursorRunner(), item);
      }
      return true;
    }
  }
  if (FilterChildWindowKey(event, keys_)) return true;
  return QWidget::eventFilter(watched, event);
}

void TfmDsei::Activated() {
  ChildWindowActivated(screen_.ownNode, [this] { screen_.InstallFunctionKeys(); });
}

// Covers a window of its own, which learns of activation here; inside the workspace, the callback
// given to AddChildSubWindow calls Activated.
void TfmDsei::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
  QWidget::changeEvent(event);
}

// Built on the first call and shared afterwards, so taking a spare and making the next one refer
// to the same kind.
const SpareWindowKind& SpareResultsWindows() {
  static const SpareWindowKind kind =
      SpareKindOf("results", &TfmDsei::screen, {kOddsHiddenBoxItems}, &TfmDsei::SetKeepsSettings);
  return kind;
}

// Uses a window made ahead when there is one, else makes a new one, and gives it its parent node,
// frame and size. It does not load a race or show the window; the caller does both.
TfmDsei* NewResultsWindow(QWidget* owner, WindowHistory::NodeId parent) {
  QMdiArea* area = WorkspaceOrMain(owner);
  auto* w = static_cast<TfmDsei*>(TakeSpareWindow(area, SpareResultsWindows()));
  if (w == nullptr) w = new TfmDsei;
  w->screen().parentNode = parent;
  QWidget* frame = w;
  if (area != nullptr) {
    // From here on the frame is the MDI sub-window, so the size set below includes its border and
    // title.
    frame = AddChildSubWindow(area, w, [w] { w->Activated(); });
    // Prepares the spare for the next opening, now that this window has been taken.
    MakeSpareWindowAfter(area, SpareResultsWindows(), w);
  }
  TVLM& v = Vlm();
  const ResultsState& st = ResultsSettings();
  int width = st.IsOn(results_flag::kAutoWidth) ? v.ClientWidthLimit() : st.WindowWidth;
  // A stored size of 0 or less means that none was kept: the width then takes the whole limit and
  // the height comes from the frame's size hint. The result is at least 300 by 200, so a stored
  // width of 250 opens as 300.
  if (width <= 0) width = v.ClientWidthLimit();
  int height = st.WindowHeight;
  if (height <= 0) height = v.ClampChildHeight(frame->sizeHint().height());
  frame->setGeometry(ChildLeftDefault(), ChildTopDefault(), std::max(width, 300),
                     std::max(height, 200));
  return w;
}

namespace {

// Opens a new window on the race; closes it again when it cannot show it.
bool OpenInNewWindow(const OpenContext& ctx, const std::vector<std::string>& highlight,
                     const std::function<bool(ResultsScreen&)>& open) {
  TfmDsei* w = NewResultsWindow(static_cast<QWidget*>(ctx.owner), ctx.parent);
  w->SetOpener(static_cast<QWidget*>(ctx.owner));
  // Set before the race opens, since RaceShown passes the highlight on to the grid during the
  // load.
  w->screen().SetHighlight(highlight);
  // The window is not shown until the race has opened, so a failure closes it before it appears.
  if (!open(w->screen())) {
    w->CloseWindow();
    return false;
  }
  w->ShowWindow();
  // With no stored height the size was an estimate; the rows can be measured once the window is
  // shown.
  if (ResultsSettings().WindowHeight <= 0) w->GrowToShowRunners();
  return true;
}

}  // namespace

// Connects the requests for a race's results to new windows. The three differ in how they name the
// race and in what they return, but share OpenInNewWindow.
void RegisterResultsScreens(ScreenRegistry& registry) {
  RegisterResultsExtraScreens(registry);
  registry.Set<DispSeisekiOfCardReq>([](const DispSeisekiOfCardReq& r, const OpenContext& ctx) {
    return OpenResultsOfCard(r, [&] {
      return OpenInNewWindow(ctx, {}, [&](ResultsScreen& s) {
        // The key is cut to its race part and ends in "00", whatever the card's key had after it.
        return s.OpenRaceFromCard(PartText(r.raceKey, race_key::Race) + "00", r.mmdd);
      });
    });
  });
  registry.Set<DispSeisekiReq>([](const DispSeisekiReq& r, const OpenContext& ctx) {
    // This request answers with a number, so success becomes 1 and failure 0.
    return OpenInNewWindow(ctx, r.highlight,
                           [&](ResultsScreen& s) { return s.OpenRace(r.raceKey); })
               ? 1
               : 0;
  });
  registry.Set<DispRaceResultReq>([](const DispRaceResultReq& r, const OpenContext& ctx) {
    return OpenInNewWindow(ctx, r.marked, [&](ResultsScreen& s) {
      // With a four-character month and day the race is opened by key and date as from a card;
      // otherwise the key alone has to do.
      return r.mmdd.size() == 4 ? s.OpenRaceFromCard(r.raceKey, r.mmdd) : s.OpenRace(r.raceKey);
    });
  });
}

}  // namespace zelq
