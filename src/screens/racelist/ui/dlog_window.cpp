/*
 * Builds the race list window, runs its search and keeps its views in step with the result. An
 * opener prepares the search object, shows the window and then starts it. The search fills
 * search_.Rows through spbExecuteClick, and ShowRangeInfo passes the outcome to the status panels,
 * the page on show, the grids and the totals. A stack holds an empty-data label, the list and the
 * tally, with ShowSumKind moving between them. The switches in flags_ are shared with the tally
 * view, and changes to them reach the grids through BuildListColumns and ApplyLayout. SaveSettings
 * writes the switches, changed layouts and window place back.
 */
#include "screens/racelist/ui/dlog_window.h"

#include <QApplication>
#include <algorithm>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/wait_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_text.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/str_format.h"
#include "foundation/run_texts.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_layout_edits.h"
#include "screens/racelist/dlog_list_marks.h"
#include "screens/racelist/dlog_list_totals.h"
#include "screens/racelist/ui/dlog_group.h"
#include "screens/racelist/ui/dlog_id_lists.h"
#include "screens/racelist/ui/dlog_id_menu.h"
#include "screens/racelist/ui/dlog_jikei_menu.h"
#include "screens/racelist/ui/dlog_jikei_out_menu.h"
#include "screens/racelist/ui/dlog_index_menu.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_output_menu.h"
#include "screens/racelist/ui/dlog_scan_options.h"
#include "screens/racelist/ui/dlog_sum_drill.h"
#include "screens/racelist/ui/dlog_mark_menu.h"
#include "screens/racelist/ui/dlog_tool_commands.h"
#include "screens/racelist/ui/dlog_totals.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_state.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_range_choice.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_work_source.h"
#include "screens/racelist/ui/dlog_comment_source.h"
#include "screens/racelist/ui/dlog_window_marks.h"
#include "screens/racelist/ui/dlog_window_open.h"
#include "screens/racelist/ui/dlog_window_thinning.h"
#include "screens/racelist/ui/dlog_wait_search_host.h"
#include "screens/racelist/dlog_row_marker.h"
#include "screens/racelist/dlog_search_work_data.h"

namespace zelq {
namespace {

// An opener's cancelled condition dialog leaves no window behind, unless
// Ctrl is held.
bool CtrlHeld() { return (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0; }

// The button takes no focus, so a click leaves the focus on the grid in use, which the F2 scans
// depend on.
QPushButton* Button(QWidget* parent, const char* name, const char8_t* text) {
  auto* b = new QPushButton(Q(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The function keys' labels.
struct DlogKey {
  // Codes above 20 are the Shift forms, the key's number plus 20: 31 is 前走読込, which its tool
  // button's hint gives as Shift+F11.
  int code;
  const char8_t* label;
};
// The table only supplies the guide's texts; what a key does is decided in FunctionKey. Codes such
// as 7, 23 and 27 have no case in that switch, so they act only if open_ takes them.
constexpr DlogKey kDlogKeys[] = {
    {2, u8"同検索↓"},   {3, u8"項目集計"},  {4, u8"各平均"},    {5, u8"３行表示"},   {6, u8"条件設定"},
    {7, u8"ﾚｰｽ集計"},   {8, u8"出力"},      {9, u8"読み込み"},  {11, u8"馬ﾃﾞｰﾀ読"}, {12, u8"閉じる"},
    {22, u8"同検索↑"},  {23, u8"ﾚｰｽ収支"},  {24, u8"ﾀｲﾄﾙ編集"}, {25, u8"集計↑前"},  {26, u8"集計↓次"},
    {27, u8"ﾀｲﾑ分析"},  {28, u8"拡張出力"}, {31, u8"前走読込"},
};

}  // namespace

// The two callbacks given to the comment source look up work_ and the marker when they are called,
// because both are made further down. Until work_ exists the source gets empty rows, and until
// marks_ exists an empty comment search.
TfmDlog::TfmDlog(QWidget* parent)
    : ScreenWindow("fmDlog", parent), flags_(DlogWindowFlag()), source_(std::make_unique<DlogCommentSource>(
          search_, [this] { return work_ ? work_->Rows() : WorkDataRows{}; }, [this] { return CommentSearchText(); })) {
  setWindowTitle(Q(u8"戦歴"));
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  top->setMenuBar(bar);
  // The tool row goes on in a further line where the window is narrow.
  auto* toolsBox = new QWidget(body);
  auto* tools = new FlowLayout(toolsBox, 4);
  tools->setContentsMargins(0, 0, 0, 0);
  execute_ = Button(body, "spbExecute", u8"継続/再検索");
  read_ = Button(body, "spbRead", u8"期間指定検索");
  condition_ = Button(body, "spbSrDlog", u8"検索条件");
  for (QPushButton* b : {execute_, read_, condition_}) tools->addWidget(b);
  readUma_ = Button(body, "spbReadUma", u8"馬データ読込");
  readUma_->setToolTip(Q(u8"馬データ読込 (F11)"));
  tools->addWidget(readUma_);
  connect(readUma_, &QPushButton::clicked, this, [this] { spbReadUmaClick(); });
  auto* readZen = Button(body, "spbReadZen", u8"前走読込");
  readZen->setToolTip(Q(u8"前走読込 (Shift+F11)"));
  tools->addWidget(readZen);
  connect(readZen, &QPushButton::clicked, this, [this] { spbReadZenClick(0); });
  raceList_ = Button(body, "spbRaceList", u8"レース一覧");
  raceSum_ = Button(body, "spbRaceSum", u8"項目集計→");
  setDispItem_ = Button(body, "spbSumSetDispItem", u8"★項目設定");
  tools->AddPushedRight(setDispItem_);
  // A button group is exclusive by default, so checking one of the two buttons releases the other.
  // ShowSumKind relies on this and sets only the button that applies.
  auto* view = new QButtonGroup(body);
  for (QPushButton* b : {raceList_, raceSum_}) {
    b->setCheckable(true);
    view->addButton(b);
    tools->addWidget(b);
  }
  raceList_->setChecked(true);
  top->addWidget(toolsBox);
  title_ = new QLabel(body);
  title_->setObjectName(QStringLiteral("edTitle"));
  top->addWidget(title_);
  stack_ = new QStackedWidget(body);
  stack_->setObjectName(QStringLiteral("plMain"));
  mainPanel_ = new QLabel(Q(u8"データがありません"), stack_);
  mainPanel_->setObjectName(QStringLiteral("plDlogMain"));
  mainPanel_->setAlignment(Qt::AlignCenter);
  list_ = new DlogListView(stack_);
  sum_ = new DlogSumView([this] { return OpenContext{node(), this}; }, [this] { ShowSumKind(0); }, stack_);
  sum_->onPickKind = [this](int kind) { ShowSumKind(kind); };
  stack_->addWidget(mainPanel_);
  stack_->addWidget(list_);
  stack_->addWidget(sum_);
  // Only the page on show asks for room: the tally's controls do not widen
  // the window while the list shows, nor the other way round.
  const auto sizeByShownPage = [this](int shown) {
    // Pages that are not current get the Ignored policy, so their size hints do not count in the
    // stack's own. The index passed in must be the stack's current one.
    for (int i = 0; i < stack_->count(); ++i) {
      const QSizePolicy::Policy p = i == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored;
      stack_->widget(i)->setSizePolicy(p, p);
    }
  };
  // Adding the first page already made it current before the connection below exists, so the
  // policies are set once by hand here.
  sizeByShownPage(stack_->currentIndex());
  connect(stack_, &QStackedWidget::currentChanged, this, sizeByShownPage);
  top->addWidget(stack_, 1);
  totals_ = new DlogTotalsPanel(body);
  // The two heights are added because the divider only moves room from one to the other, so the
  // limit stays put during a drag. With a stack of 400 and totals of 120, a drag to y = -30 asks
  // for 150 out of 520, and the sum is still 520 afterwards.
  totals_->mainHeight = [this] { return stack_->height() + totals_->height(); };
  top->addWidget(totals_);
  auto* status = new QHBoxLayout;
  for (size_t i = 0; i < panels_.size(); ++i) {
    panels_[i] = new QLabel(body);
    panels_[i]->setObjectName(QStringLiteral("plStbDlog%1").arg(i));
    panels_[i]->setFrameShape(QFrame::Panel);
    panels_[i]->setFrameShadow(QFrame::Sunken);
    // Panels 1 and 3 hold the range texts that ShowRangeInfo sets, so they get twice the stretch
    // of the two counts.
    status->addWidget(panels_[i], i == 1 || i == 3 ? 2 : 1);
  }
  top->addLayout(status);
  setWidget(body);
  BuildEditMenu(bar);
  BuildViewMenu(bar);
  marks_ = std::make_unique<DlogMarkMenu>(this);
  marks_->Build(bar);
  // The tally view gets a pointer to the window's own switches, not a copy, so both sides change
  // one set. What it changes there reaches the list through onWindowOptionsChanged below.
  sum_->AttachWindow(bar, &flags_);
  BuildListOptions(bar);
  sum_->onSumTabChanged = [this] { ShowSetDispItem(); };
  sum_->onWindowOptionsChanged = [this] {
    ApplyLayout();
    list_->RefreshListGrids();
    ShowListTotals();
  };
  connect(execute_, &QPushButton::clicked, this, [this] { spbExecuteClick(); });
  connect(read_, &QPushButton::clicked, this, [this] { spbReadClick(); });
  connect(condition_, &QPushButton::clicked, this, [this] { spbSrDlogClick(); });
  connect(raceList_, &QPushButton::clicked, this, [this] { ShowSumKind(0); });
  connect(raceSum_, &QPushButton::clicked, this, [this] { spbRaceSumClick(); });

  // The list grids: the window sees their keys first.
  DlogState& settings = DlogSettings();
  for (int n = 0; n < kListUserTabCount; ++n) {
    const std::string& stored = settings.DispLogFlags[static_cast<size_t>(n)];
    // An empty stored layout stands for the default one. The default is put into the view only;
    // SaveSettings stores a layout just when layoutChanged_ marks it, so an untouched tab stays
    // empty in the settings.
    list_->layouts()[static_cast<size_t>(n)] = stored.empty() ? DefaultListUserLayout(n) : stored;
  }
  BuildListPopup();
  work_ = std::make_unique<DlogWorkMenu>(this);
  work_->Build(editMenu_, pmMain_);
  new DlogMarkEdits(this, editMenu_, pmMain_);
  sum_->syncLoaded = [this](SumLoadedData& d) { work_->FillSumLoaded(d); };
  outputs_ = std::make_unique<DlogOutputMenu>(*this);
  outputs_->AddRangeItems(pmMain_, false);
  outputs_->AddRangeItems(sum_->gridPopup(), true);
  BuildDlogFileMenu(*this, bar);
  index_ = std::make_unique<DlogIndexMenu>(this);
  // The menu is looked up by object name, and findChild gives null until such a menu hangs under
  // the bar, so this must come after the call that adds it.
  index_->Build(bar->findChild<QMenu*>(QStringLiteral("mmFile")));
  AddRaceIdAddItems(*this, bar);
  AcceptIdListDrops(*this, this);
  drill_ = std::make_unique<DlogSumDrill>(this);
  drill_->Build(bar);
  sum_->AttachPopupRules();
  BuildDlogToolCommands(*this, bar);
  BuildNoScratchItem(bar);
  BuildReopenMenus(bar);
  BuildDlogJikeiMenu(*this, bar);
  thinning_ = new DlogThinning(this);
  thinning_->Build(bar, pmMain_, sum_->gridPopup());
  BuildDlogJikeiOutMenu(*this, bar);
  ShowTabTitles();
  connect(setDispItem_, &QPushButton::clicked, this, [this] { spbSumSetDispItemClick(); });
  for (int tag : {kListGridLeft, kListGridMain, kListGridZen}) list_->grid(tag)->installEventFilter(this);
  open_ = new DlogOpenMenu(this, bar, pmMain_);
  BuildThreeLine(tools);
  BuildMoveCommands(tools, bar);
  BuildClearCommands(tools, bar);
  BuildDlogScanOptions(*this, bar, tools);
  list_->onRowMark = [this](int) { ToggleRowMark(); };
  list_->onTabChanged = [this] { tcDlogChange(); };
  list_->dragSelects = [this] { return flags_.IsOn(dlog_flag::kDragRangeSel); };
  DlogGridShared& shared = list_->shared();
  // The grids read the window's row vector through this pointer. Code that adds, removes or clears
  // rows must refresh the grids afterwards, as ShowRangeInfo does.
  shared.data.rows = &search_.Rows;
  shared.source = source_.get();
  {
    // Selecting the stored tab must not set off tcDlogChange here, since the columns and layout
    // are built for the first time just below. The blocker ends with this block, so later tab
    // changes are reported again.
    const QSignalBlocker quiet(list_->tabs());
    // The tab is stored as two digits, so tab 3 is read back from "03". A number outside the tabs
    // there are falls back to tab 0.
    const int tab = flags_.Number(dlog_flag::kListTab, 2);
    list_->tabs()->setCurrentIndex(tab >= 0 && tab < kListTabCount ? tab : 0);
  }
  BuildListColumns();
  TVLM& v = Vlm();
  // The window starts at the size of the client area but not below 400 by 300, so a limit of 250
  // in height still gives 300. ownHeight_ keeps the resulting height for the start bounds worked
  // out in ShowUnder.
  resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
  ownHeight_ = height();
  ApplyLayout();
  // Joining the receivers comes last because OnRefresh uses the list, the tally, the work menu and
  // the thinning without checking them for null.
  Vlm().receivers().Add(this);
}

// The window leaves the receivers first, so no refresh arrives while it is being taken apart.
// Saving works here because the child widgets are deleted only later, by the base class
// destructor.
TfmDlog::~TfmDlog() {
  Vlm().receivers().Remove(this);
  SaveSettings();
}

// The base class decides first whether the window may close, and a refused close stores nothing.
// The destructor saves again, which also covers a window deleted without a close event.
void TfmDlog::closeEvent(QCloseEvent* event) {
  ScreenWindow::closeEvent(event);
  if (event->isAccepted()) SaveSettings();
}

void TfmDlog::SaveSettings() {
  // The list tab, the changed user layouts and the switches go back.
  DlogState& settings = DlogSettings();
  // The list tab and the tally's settings are written into flags_ before flags_ is copied to the
  // settings; the other way round they would be missing from what is stored.
  flags_.SetSlice(dlog_flag::kListTab, StrFormat("%2.2d", list_->tab()));
  sum_->SaveSettings(flags_);
  settings.WindowFlag = flags_;
  // A maximized or minimized window has no rectangle worth keeping, so the place stored earlier
  // stays as it was.
  if (flags_.IsOn(dlog_flag::kKeepWindow) && !isMaximized() && !isMinimized()) {
    const QRect own = UserGeometry(this);
    settings.WindowLeft = own.x();
    settings.WindowTop = own.y();
    settings.WindowWidth = own.width();
    settings.WindowHeight = own.height();
  }
  for (size_t n = 0; n < layoutChanged_.size(); ++n) {
    if (layoutChanged_[n]) settings.DispLogFlags[n] = list_->layouts()[n];
  }
}

void TfmDlog::BuildViewMenu(QMenuBar* bar) {
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  struct Option {
    const char* name;
    const char8_t* text;
    int pos;
    bool columns;  // the columns change with it
  };
  static constexpr Option kOptions[] = {
      {"mmDispDirect", u8"日付昇順に表示する", dlog_flag::kDateAscending, false},
      {"mmNoDispUMark", u8"戦歴に馬印を表示しない(★タブ以外)", dlog_flag::kNoDispUMark, true},
      {"mmNoDispRMark23", u8"レース印２・３を表示しない(★タブ以外)", dlog_flag::kNoDispRMark23, true},
      {"mmDlogLarge", u8"この画面の表以外の文字等をを拡大する", dlog_flag::kLarge, false},
  };
  for (const Option& o : kOptions) {
    QAction* a = view->addAction(Q(o.text));
    a->setObjectName(QString::fromLatin1(o.name));
    a->setCheckable(true);
    // The check is set before the signal is connected, so showing the stored state does not run
    // the handler while the window is still being built.
    a->setChecked(flags_.IsOn(o.pos));
    const int pos = o.pos;
    const bool columns = o.columns;
    // The handler stores the switch first, because BuildListColumns and ApplyLayout read it from
    // flags_. The position and column mark are captured as copies, as the loop variable is gone
    // when the user clicks.
    connect(a, &QAction::toggled, this, [this, pos, columns](bool on) {
      flags_.SetOn(pos, on);
      if (columns) BuildListColumns();
      ApplyLayout();
      ShowListTotals();
      // Each race keeps reading ascending on screen.
      if (pos == dlog_flag::kDateAscending) SortWithinRaces();
    });
  }
}


// The geometry is set only while node() is 0, that is before the first Register, so showing the
// window again does not move it. UpdateCaption follows Register because it renames the history
// entry only once there is one. The search must be prepared by now, since its ListMode decides
// which buttons are enabled.
void TfmDlog::ShowUnder(WindowHistory::NodeId parent, int image) {
  // The search commands do not apply to a given race list or an interval analysis.
  const bool searches = search_.ListMode != 5 && search_.ListMode != 6;
  for (QPushButton* b : {execute_, read_, condition_}) b->setEnabled(searches);
  if (clearData_ != nullptr) clearData_->setEnabled(searches);
  // A horse-group list comes with its horses' data.
  readUma_->setEnabled(search_.ListMode != 3);
  // The workspace cascades a new child; the list takes the client area, or
  // the place kept from the last window.
  if (node() == 0) {
    TVLM& v = Vlm();
    const DlogBounds b = DlogStartBounds(DlogSettings(), flags_.IsOn(dlog_flag::kKeepWindow), ChildLeftDefault(),
                                         ChildTopDefault(), std::max(v.ClientWidthLimit(), 400), ownHeight_,
                                         std::max(v.ClientHeightLimit(), 300));
    setGeometry(b.left, b.top, b.width, b.height);
  }
  Register(parent, image, search_.CaptionText);
  UpdateCaption();
  SetKeys();
  ShowRangeInfo();
  ShowWindow();
}

// There are 24 slots, twelve keys plain and with Shift. Codes missing from the table, such as 1
// and 10, keep an empty label.
void TfmDlog::SetKeys() {
  std::vector<std::string> labels(24);
  for (const DlogKey& k : kDlogKeys) {
    labels[FunctionKeyGuide::LabelIndex(k.code)] = detail::SjisFromU8(k.label);
  }
  ScreenWindow::SetKeys(24, labels, [this](int code) { FunctionKey(code); });
}

// The scans are handled before setFocus, which would take the focus away from the grid they read.
// After that open_ is asked first, and a key it takes never reaches the switch, so a case here
// works only for keys it declines.
void TfmDlog::FunctionKey(int code) {
  // The scans read the grid that has the focus.
  if (code == 2 || code == 22) {
    DlogScanSameItem(*this, code == 2);
    return;
  }
  setFocus();
  if (open_ != nullptr && open_->FunctionKey(code)) return;
  switch (code) {
    case kKeyF3: sum_->PopupFullMenu(); return;  // "項目別集計"
    case kKeyF4: spbAveClick(); return;
    case kKeyF6: spbSrDlogClick(); return;
    case kKeyF8: outputs_->mmTextOutClick(); return;
    case kKeyF9: spbReadClick(); return;
    case kKeyF12: close(); return;
    case kKeyShiftF4: mmEditTitleClick(); return;
    case kKeyShiftF11: spbReadZenClick(0); return;
    case kKeyF11: spbReadUmaClick(); return;
    case kKeyF5: spbMultiDispModeClick(); return;
    case kKeyShiftF5: sum_->spbBackSumTypeClick(); return;  // "前集計"
    case kKeyShiftF6: sum_->spbNextSumTypeClick(); return;  // "次集計"
    case kKeyShiftF8: outputs_->mmTextOut2Click(); return;
    default: break;
  }
}

// Carries out the way of starting that the request's preparation chose. RunList searches at once,
// while the other kinds put up the condition dialog first. A cancelled dialog can close the
// window, so callers do this step last.
void TfmDlog::Start(const SearchStart& start) {
  switch (start.kind) {
    case SearchStart::kRunList: RunList(start.code); break;
    case SearchStart::kEditConditionThenReadPeriodSum:
      EditConditionThenReadPeriodSum(start.code); break;
    case SearchStart::kEditConditionThenSearch:
      if (!EditSearchConditions(this, search_)) {
        if (!CtrlHeld()) close();
        return;
      }
      UpdateCaption();
      spbExecuteClick();
      break;
    case SearchStart::kStartCommentSearch: EditConditionThenReadPeriod(); break;
  }
}

// The text goes into the row marker, from which CommentSearchText passes it to the comment source.
// It is set before the tab changes, because that change lays the list out again. OpenDlog calls
// this before Start, so the rows are already shown with the text in place when the search ends.
void TfmDlog::ShowCommentSearch(int commentKind, const std::string& text, bool matchCase, bool regex) {
  if (marks_ != nullptr) {
    RowMarker& m = marks_->marker();
    m.searchText = text;
    m.matchCase = matchCase;
    m.regex = regex;
  }
  list_->tabs()->setCurrentIndex(CommentSearchListTab(commentKind));
}

// A code from 1 up to below kSumKindCount opens that tally over the rows found, and 0 leaves the
// list on show. The search runs first in each case, as the tally and the hand-over both work on
// its rows.
void TfmDlog::RunList(int code) {
  spbExecuteClick();
  if (code > 0 && code < kSumKindCount) ShowSumKind(code);
  // 1001 and 1002 hand the races on and leave no list behind.
  if (code == 1001 || code == 1002) {
    // The hand-over needs the rows, so they are cleared only after it. The previous-run list goes
    // with them because it runs parallel to them.
    open_->HandOverClick(code == 1001 ? HandOver::kTana : HandOver::kDrnk, false);
    search_.ListMode = 5;
    search_.Rows.clear();
    ClearPrevRunList();
    close();
  }
}

// Kind 0 means the list. With rows present, kind 3 shows the tally and kind 0 the list; without
// rows either one shows the empty-data label. The horse data and index settings are brought up to
// date before the tally is computed, since it reads them.
void TfmDlog::ShowSumKind(int kind) {
  // An empty list shows no aggregation ("データがありません").
  const bool shown = kind > 0 && !search_.Rows.empty();
  SyncHorseData();
  // The index kinds read what the search loaded and the order of its definition.
  sum_->loaded().indexKind = search_.ExtIndexKind;
  sum_->loaded().indexOrder = search_.ExtIndexOrder;
  if (!search_.Rows.empty()) sum_->ShowSumKind(kind, search_.Rows);
  // The casts give the branches of the conditional one common type, as the pages are pointers to
  // different classes.
  stack_->setCurrentWidget(shown ? static_cast<QWidget*>(sum_)
                                 : search_.Rows.empty() ? static_cast<QWidget*>(mainPanel_) : list_);
  (shown ? raceSum_ : raceList_)->setChecked(true);
  ShowSetDispItem();
}

// A negative tab number means that no user tab is on show. The answer changes with the page, the
// list tab and the tally tab, so ShowSumKind, ApplyLayout and the tally's tab callback all come
// here.
void TfmDlog::ShowSetDispItem() {
  // "★項目設定" belongs to the user tab of the grid on show.
  setDispItem_->setVisible(stack_->currentWidget() == sum_ ? sum_->UserSumTab() >= 0 : UserTab() >= 0);
}

// Both vectors are indexed by the same row number, so the entry goes from both, or later rows
// would be paired with another race's previous run. zenRows_ may be shorter or empty, hence its
// own check. An index out of range is ignored. Nothing is repainted here; the caller has to do
// that.
void TfmDlog::DeleteListRow(int index) {
  std::vector<OS_UD>& rows = search_.Rows;
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  rows.erase(rows.begin() + index);
  if (index < static_cast<int>(zenRows_.size())) zenRows_.erase(zenRows_.begin() + index);
}

// Opens a second window for the runners behind a tally line and hangs it under this window in the
// history. ListMode 5 makes ShowUnder disable the search buttons, since the list is given by its
// keys. RunList(0) then reads the rows without asking for conditions or opening a tally.
void TfmDlog::OpenDrillList(std::string_view title, const std::vector<std::string>& runnerKeys) {
  QMdiArea* area = WorkspaceOrMain(this);
  auto* w = new TfmDlog;
  if (area != nullptr) area->addSubWindow(w);
  RaceSearch& s = w->search();
  s.ListMode = 5;
  s.Create();
  s.InitListMode();
  s.RangeKind = 6;
  s.Cond = search_.Cond;
  s.RaceIdList = runnerKeys;
  s.GroupTitle = std::string(title);
  w->ShowUnder(node());
  w->RunList(0);
}

// While the list is on show nothing is computed, because ShowSumKind works the tally out afresh
// when it is next opened.
void TfmDlog::RefreshSumKind() {
  if (stack_->currentWidget() == sum_) ShowSumKind(sum_->engine().kind);
}

void TfmDlog::spbRaceSumClick() {
  // The kind last shown; the first time, the jockeys.
  const int kind = sum_->engine().kind > 0 ? sum_->engine().kind : 1;
  ShowSumKind(kind);
}

// Cancelling closes the window only when it has no rows, so one that already shows a result stays
// open.
void TfmDlog::EditConditionThenReadPeriodSum(int code) {
  if (!EditSearchConditions(this, search_)) {
    if (search_.Rows.empty() && !CtrlHeld()) close();
    return;
  }
  UpdateCaption();
  spbReadClick();
  // The caller's aggregation kind over what the period read.
  if (code > 0 && code < kSumKindCount && !search_.Rows.empty()) ShowSumKind(code);
}

// Takes the same steps as spbSrDlogClick, but a cancelled dialog closes the window, as it was
// opened just for this search.
void TfmDlog::EditConditionThenReadPeriod() {
  if (!EditSearchConditions(this, search_)) {
    if (!CtrlHeld()) close();
    return;
  }
  UpdateCaption();
  spbReadClick();
}

// The one place where a search is run; the period and condition commands end up here as well. The
// column set, page, totals and caption depend on the rows, so they are brought up to date after
// the search and not during it.
void TfmDlog::spbExecuteClick() {
  // New rows: the previous-run list no longer matches them.
  ClearPrevRunList();
  std::string message;
  bool read = false;
  // An index that cannot be loaded stops the search before the wait window.
  if (!search_.PrepareExtIndex(&message)) {
    Vlm().messenger().Show(message, MessageKind::kInformation);
    return;
  }
  UpdateCaption();
  // read and message come back through locals captured by reference, so the search must be
  // finished when this call returns. The host passes progress and the stop button from the wait
  // window to the search.
  RunWithWait(this, false, [&](WaitSession& wait) {
    WaitSearchHost host(wait);
    read = search_.Continue(host, &message);
  });
  // A search that ends without a result and without a message ends quietly. The steps below run
  // either way, so the window shows whatever rows the search left.
  if (!read && !message.empty()) Vlm().messenger().Show(message, MessageKind::kInformation);
  if (read) PresetBorderLine();
  ShowRangeInfo();
  UpdateCaption();
  // ShowRangeInfo leaves the tally page up when there are rows, but its figures are still those of
  // the old rows, so the same kind is computed again.
  if (stack_->currentWidget() == sum_) ShowSumKind(sum_->engine().kind);
}

// The old rows are dropped only once a range is chosen, so cancelling keeps the list. Showing the
// emptied list first also moves the stack off the tally, so a new period ends on the list page.
void TfmDlog::spbReadClick() {
  if (!ChooseSearchRange(this, search_)) return;
  if (!search_.Rows.empty()) {
    search_.ClearRows();
    ShowRangeInfo();
  }
  spbExecuteClick();
}

void TfmDlog::spbSrDlogClick() {
  if (!EditSearchConditions(this, search_)) return;
  UpdateCaption();
  spbReadClick();
}

// Brings the window in line with search_. The columns come before the layout, and the grids are
// refreshed only after both. The tally stays on show as long as there are rows; otherwise the list
// or the empty-data label is chosen.
void TfmDlog::ShowRangeInfo() {
  const RangeInfoTexts t = search_.RangeInfo();
  panels_[0]->setText(ToQString(t.count));
  panels_[1]->setText(ToQString(t.range));
  panels_[2]->setText(ToQString(t.sumCount));
  panels_[3]->setText(ToQString(t.sumRange));
  if (search_.Rows.empty() || stack_->currentWidget() != sum_) {
    stack_->setCurrentWidget(search_.Rows.empty() ? static_cast<QWidget*>(mainPanel_) : list_);
  }
  BuildListColumns();
  ApplyLayout();
  list_->RefreshListGrids();
  ShowListTotals();
}

int TfmDlog::ListTab() const { return list_->tab(); }

QTableView* TfmDlog::ListGrid(int tag) const { return list_->grid(tag); }

void TfmDlog::BuildListColumns() {
  ListColumnState& c = list_->columnState();
  c.noDispUMark = flags_.IsOn(dlog_flag::kNoDispUMark);
  c.noDispRMark23 = flags_.IsOn(dlog_flag::kNoDispRMark23);
  c.horseData = search_.GroupLoaded;
  c.extIndex = search_.ExtIndexKind != 0;
  c.zenLoaded = list_->shared().state.zenLoaded != 0;
  // The mark sets are numbered from 1 to 8, so entry 0 of the array is not set here.
  for (int set = 1; set <= 8; ++set) c.markInUse[static_cast<size_t>(set)] = ListMarkSetInUse(set);
  list_->BuildListColumns();
}

// Copies the switches and the search's state into what the grids share. Nothing there follows
// flags_ or search_ by itself, so this has to run after either changes, as the menu handler and
// ShowRangeInfo do.
void TfmDlog::ApplyLayout() {
  // Everything but the grids enlarged while "この画面の表以外の文字等をを拡大する" is on.
  ScaleWindow(flags_.IsOn(dlog_flag::kLarge) ? GetLargeScalePercent() : 100);
  DlogGridShared& shared = list_->shared();
  ListItemState& state = shared.state;
  ReadListItemSettings(state);
  state.listMode = search_.ListMode;
  state.dispKakutei = flags_.IsOn(dlog_flag::kDispKakutei);
  state.groupLoaded = search_.GroupLoaded;
  state.extIndexKind = search_.ExtIndexKind;
  state.extIndexFormat4 = search_.ExtIndexScale;
  state.useJisoku = flags_.IsOn(dlog_flag::kUseJisoku);
  state.trackIO = flags_.IsOn(dlog_flag::kTrackIO);
  ListFrameOptions& o = shared.options;
  o.stripes = flags_.IsOn(dlog_flag::kStripes);
  o.zenColor = flags_.IsOn(dlog_flag::kZenColor);
  o.lineCursor = flags_.IsOn(dlog_flag::kLineCursor);
  o.listMode = search_.ListMode;
  o.base = GridBgColor(false);
  o.alternate = GridBgColor(true);
  shared.data.dateAscending = flags_.IsOn(dlog_flag::kDateAscending);
  shared.data.checkHorseType = [](std::string_view key) { return CheckHorses().CheckHorseType(key); };
  list_->ApplyLayout(flags_.IsOn(dlog_flag::kTateKei));
  // The font is taken after the list has been laid out, so the totals get the one the grid now
  // uses.
  const QFont gridFont = list_->grid(kListGridMain)->font();
  totals_->SetGridFont(gridFont);
  ShowSetDispItem();
  sum_->RefreshGridLook();
}

void TfmDlog::tcDlogChange() {
  BuildListColumns();
  ApplyLayout();
  if (list_->tab() == 0) {
    QTableView* main = list_->grid(kListGridMain);
    // Without columns index(row, 0) would be invalid, and setting it would lose the current row.
    // With columns, the row is kept and the cursor goes back to the first column.
    if (main->model()->columnCount() > 0 && main->currentIndex().isValid()) {
      main->setCurrentIndex(main->model()->index(main->currentIndex().row(), 0));
    }
  }
}

void TfmDlog::ShowListTotals() {
  // The aggregation period comes with the aggregation; until it is set the
  // range is the whole list.
  int first = search_.SumFirst, last = search_.SumLast;
  // The checks run in this order so that last is known not to be negative before it is cast to an
  // unsigned size. With 120 rows, a period of -1 to -1 or one ending at 150 becomes 0 to 119. With
  // no rows the range is -1 to -1.
  if (first < 0 || last < first || static_cast<size_t>(last) >= search_.Rows.size()) {
    first = search_.Rows.empty() ? -1 : 0;
    last = static_cast<int>(search_.Rows.size()) - 1;
  }
  SumTallyOptions options;
  options.sumKakutei = flags_.IsOn(dlog_flag::kSumKakutei);
  options.addFuka = flags_.IsOn(dlog_flag::kAddFukasho);
  // The namespace is written out because the method of the same name hides the free function
  // inside the class.
  const ListTotalsPanel p = zelq::ShowListTotals(search_.Rows, first, last, search_.RangeDays, options);
  totals_->Show(p);
  TotalRuns = p.totalRuns;
  TotalWins = p.totalWins;
  TotalTop3 = p.totalTop3;
  TotalPrize = p.totalPrize;
}

// The result points at the marker's own text instead of copying it, so it must not be kept longer
// than marks_.
CommentSearch TfmDlog::CommentSearchText() {
  if (marks_ == nullptr) return {};
  RowMarker& m = marks_->marker();
  return CommentSearch{&m.searchText, m.matchCase, m.regex, {}};
}

// Override cursors are stacked, so the call that sets one must be matched by the restore at the
// end, and no return may come between them. The grids and the tally are redone only if the refresh
// reports a change.
void TfmDlog::RefreshMarks(std::string_view raceKey, int slot) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (RefreshListMarks(search_.Rows, &zenRows_, list_->shared().state.zenLoaded, raceKey, slot)) {
    list_->RefreshListGrids();
    // The mark kinds of the tally follow the marks.
    RefreshSumKind();
  }
  QApplication::restoreOverrideCursor();
}

// The row passed by the list's callback is not used; the mark goes to the list's current row.
void TfmDlog::ToggleRowMark() {
  thinning_->ToggleRowMark(list_->curRow);
  RepaintThreeLine();
}

// The changed mark's race and slot are read from the shared Vlm() object, since the message
// carries only a code. RefreshMarks is skipped while ownMarkChange is set. The three-line view is
// repainted after any code, even one without a case here.
void TfmDlog::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshLayout: ApplyLayout(); break;
    case kRefreshMarks:
      if (!work_->ownMarkChange) RefreshMarks(Vlm().ChangedMarkKey, Vlm().ChangedMarkKind);
      break;
    case kRefreshKCCheck: list_->RepaintGrids(true, true, false); break;
    case kRefreshCheckUma:
    case kRefreshCheckSire:
    case kRefreshCheckOwnerBreeder:
      list_->RepaintGrids(true, true, true);
      sum_->grid()->viewport()->update();
      break;
    case kRefreshComments: list_->RepaintGrids(false, true, false); break;
    case kRefreshMarksInUse:
      BuildListColumns();
      ApplyLayout();
      break;
    default: break;
  }
  RepaintThreeLine();
}

// The key steps back one stage at a time: from the tally to the list, then from a selection to
// none, and only then does it close the window.
void TfmDlog::EscapeKey() {
  if (stack_->currentWidget() == sum_) {
    ShowSumKind(0);
  } else if (!list_->CollapseSelection()) {
    close();
  }
}

bool TfmDlog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::Resize) plMainGridResize();
  // A column width dragged on the main grid's title row is kept.
  // Only a release near the grid's top counts: within seven title-row
  // heights above or below it.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      list_ != nullptr) {
    QTableView* main = list_->grid(kListGridMain);
    QHeaderView* header = main->horizontalHeader();
    if (watched == header->viewport()) {
      // The release comes in the header viewport's coordinates and is converted to the grid's, so
      // that y counts from the grid's top. The event is passed on afterwards, so the header can
      // finish its own resize.
      const QPoint at = header->viewport()->mapTo(main, static_cast<QMouseEvent*>(event)->position().toPoint());
      if (ListWidthReleaseNear(at.y(), header->height())) SaveListColWidths();
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Slash) {
      EscapeKey();
      // Returning true ends the key here; otherwise the grid would act on it too, and an unused
      // key could travel up to keyPressEvent and step back twice.
      return true;
    }
    if (k->key() == Qt::Key_Space) {
      list_->StepTab((k->modifiers() & Qt::ShiftModifier) != 0);
      return true;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

// Covers the keys that reach the window itself, when no filtered grid has the focus.
void TfmDlog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Slash) {
    EscapeKey();
    return;
  }
  // In the aggregation view Space belongs to the summary tabs.
  if (event->key() == Qt::Key_Space && stack_->currentWidget() == list_) {
    list_->StepTab((event->modifiers() & Qt::ShiftModifier) != 0);
    return;
  }
  ScreenWindow::keyPressEvent(event);
}

// An empty caption hides the title line. Before the window is registered node() is 0 and there is
// no history entry to rename.
void TfmDlog::UpdateCaption() {
  const std::string caption = search_.ConditionCaption();
  title_->setText(ToQString(caption));
  title_->setVisible(!caption.empty());
  if (node() != 0) Rename(caption);
  setWindowTitle(ToQString(caption));
}

// The answer offered by default is No, so the window closes only on a clear Yes.
bool TfmDlog::CanCloseScreen() {
  if (!search_.AsksBeforeClose()) return true;
  return Vlm().messenger().Ask(SJ(u8" 戦歴・レース検索を終了しますか？  "), Buttons::kYesNo, Answer::kNo) ==
         Answer::kYes;
}

namespace {

// The texts a request hands over beside its races, as work data 1 and 2.
void HandWorkData(TfmDlog*, const void*) {}
// This overload takes part only for request types that RequestWorkData accepts, where it beats the
// conversion to const void*. Other requests fall to the empty function above.
template <class Req>
void HandWorkData(TfmDlog* w, const Req* r)
  requires requires { RequestWorkData(*r); }
{
  const std::array<KeyedTexts, 2> work = RequestWorkData(*r);
  for (int n = 0; n < 2; ++n) {
    // An empty set is skipped, so it does not replace what the list already holds.
    if (!work[static_cast<size_t>(n)].empty()) w->workMenu()->lists().Assign(n, work[static_cast<size_t>(n)]);
  }
}

// The comment search's kind and text: the tab of its comments, the text marked.
void HandCommentSearch(TfmDlog*, const void*) {}
// A negative commentKind means that the request brings no comment search.
void HandCommentSearch(TfmDlog* w, const DispRaceListDlogReq* r) {
  if (r->commentKind >= 0) w->ShowCommentSearch(r->commentKind, r->commentText, r->commentMatchCase, r->commentRegex);
}

// The order matters: the search is prepared before ShowUnder reads its mode and caption, and Start
// comes last because it may close the window. A null request stands for the main search from the
// menu. The result is true even when the user cancels the dialog.
template <class Req>
bool OpenDlog(const Req* r, const OpenContext& ctx) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new TfmDlog;
  if (area != nullptr) area->addSubWindow(w);
  const SearchStart start = r != nullptr ? PrepareSearch(*r, w->search()) : PrepareMainSearch(w->search());
  if (r != nullptr) HandWorkData(w, r);
  w->ShowUnder(ctx.parent);
  if (r != nullptr) HandCommentSearch(w, r);
  w->Start(start);
  return true;
}

// Ties one request type to OpenDlog. The request is passed by address, so a registered opener
// never gives the null that marks the menu command.
template <class Req>
void SetOpener(ScreenRegistry& registry) {
  registry.Set<Req>([](const Req& r, const OpenContext& ctx) { return OpenDlog(&r, ctx); });
}

}  // namespace

// Six request types share the general opener and differ in how PrepareSearch and the hand-over
// functions treat them. The two group requests have openers of their own.
void RegisterRaceListScreens(ScreenRegistry& registry) {
  SetOpener<DispRaceSearchReq>(registry);
  SetOpener<DispKisiDlogReq>(registry);
  SetOpener<DispSireDlogReq>(registry);
  SetOpener<DispRaceListDlogReq>(registry);
  SetOpener<DispRaceListDlogExReq>(registry);
  SetOpener<DispDayRunnersDlogReq>(registry);
  registry.Set<DispHorseGroupReq>(OpenDlogHorseGroup);
  registry.Set<DispSumaGroupReq>(OpenDlogSumaGroup);
  Commands().Add({"mmRaceSearch", 0, SJ(u8"ファイル(&F)"), SJ(u8"レース検索"), false, false,
                  [](const OpenContext& ctx) {
                    TVLM& v = Vlm();
                    v.ShowMenuPanel(false);
                    // The type has to be named because it cannot be deduced from nullptr. The
                    // window goes under the general root of the history, as no other screen asked
                    // for it.
                    OpenDlog<DispRaceSearchReq>(nullptr, OpenContext{v.GeneralRoot, ctx.owner});
                  }});
}

}  // namespace zelq
