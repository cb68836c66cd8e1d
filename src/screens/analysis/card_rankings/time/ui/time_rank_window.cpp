/*
 * Lets the user rank the past runs of a race card's horses by time and narrow them by distance,
 * period, going and other conditions. OpenForCard builds a ranking for the card, fills the
 * controls and makes the first load under a wait window. After that a control writes its value
 * into the ranking's conditions and calls LoadRows, which brings the controls into line, loads
 * again and refills grid, counts, status and texts. busy_ is set while code changes the controls,
 * so that their signals do not start loads of their own. Refresh messages repaint or rebuild just
 * what they concern, and closing stores the switches and the window's bounds in the settings.
 */
#include "screens/analysis/card_rankings/time/ui/time_rank_window.h"

#include <algorithm>

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/wait_window.h"
#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/hosei_time.h"
#include "foundation/mark_colors.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_rankings/time/time_rank_card.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "screens/analysis/card_rankings/time/time_rank_layouts.h"
#include "screens/analysis/card_rankings/ui/course_group_panel.h"
#include "screens/racecard/card/card_index_commands.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_child_window.h"
#include "userdata/course_groups.h"
#include "userdata/marks_race.h"

namespace zelq {

namespace {

constexpr int kDtrkImage = 0;

// Turns the core's 0xBBGGRR values into Qt's red, green, blue order: 0x00FFFF gives QColor(255,
// 255, 0), yellow.
QColor DtrkColor(uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

// Common set-up of a read-only table that selects whole rows. A caller may override parts of it
// afterwards, as the count grid does with its selection mode.
QTableWidget* DtrkGrid(QWidget* parent, const char* name) {
  auto* g = new QTableWidget(parent);
  g->setObjectName(name);
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  return g;
}

// The count grid's text stands 2 pixels in from its cell's left and top.
constexpr int kCountTextInset = 2;

// A cell of the count grid as the screen draws it: its background, then its
// text from the inset, never cut short.
class CountCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The base class is not called, so selection and focus leave no trace in the cell. Saving and
  // restoring the painter keeps this font and pen from carrying over to the next cell.
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    p->save();
    p->fillRect(o.rect, i.data(Qt::BackgroundRole).value<QBrush>());
    p->setFont(o.font);
    p->setPen(i.data(Qt::ForegroundRole).value<QBrush>().color());
    p->drawText(o.rect.adjusted(kCountTextInset, kCountTextInset, 0, 0),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, i.data().toString());
    p->restore();
  }
};

// Every cell as wide as the widest text the grid holds ("%2d" positions and
// counts, "A0", "消"), with the inset on both sides and the grid line.
void SizeCountCells(QTableWidget* g) {
  const QFontMetrics fm(g->font());
  // Two digits are the least width, so a grid that is still empty gets usable columns too.
  int widest = fm.horizontalAdvance(QStringLiteral("00"));
  for (int r = 0; r < g->rowCount(); ++r) {
    for (int c = 0; c < g->columnCount(); ++c) {
      if (const QTableWidgetItem* item = g->item(r, c))
        widest = std::max(widest, fm.horizontalAdvance(item->text()));
    }
  }
  const int cell = widest + 2 * kCountTextInset + 1;
  // Qt raises a column's width to the header's minimum section size, so the minimum is lowered
  // before the narrow widths are set. The sum below reads the widths back as the header took them.
  g->horizontalHeader()->setMinimumSectionSize(1);
  int all = 0;
  for (int c = 0; c < g->columnCount(); ++c) {
    g->setColumnWidth(c, cell);
    all += g->columnWidth(c);
  }
  // Every column in view, with room for a vertical scroll bar.
  g->setFixedWidth(all + 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width());
}

// An id without a button is ignored. Checking a button by code does not emit idClicked, so this
// starts no load.
void CheckIn(QButtonGroup* g, int id) {
  if (QAbstractButton* b = g->button(id)) b->setChecked(true);
}

}  // namespace

// Builds the whole window before there is a card: widgets first, then the menus, then the
// conditions from the settings. The controls get those conditions later, when OpenForCard calls
// ShowConditions.
TfmDtrk::TfmDtrk(QWidget* parent) : ScreenWindow("fmDtrk", parent) {
  setWindowTitle(Q(u8"タイムランキング"));
  flags_ = TimeRankSettings().WindowFlag;
  // A stored flag text shorter than the default gets the default's tail. If 10 characters are
  // stored, those stay and the rest comes from position 10 of the default, so the positions read
  // below exist.
  if (flags_.str().size() < std::string_view(kTimeRankFlagDefault).size()) {
    flags_.text() += std::string_view(kTimeRankFlagDefault).substr(flags_.str().size());
  }
  // A ranking without runners stands in until OpenForCard brings a card, so that ApplyLayout and
  // the condition code below have an object to work on.
  rank_ = std::make_unique<TimeRank>(noRunners_, 0, 0);
  rank_->busy = true;

  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  top->setSpacing(2);

  header_ = new QWidget(body);
  header_->setObjectName("plHeader");
  auto* head = new QHBoxLayout(header_);
  head->setContentsMargins(0, 0, 0, 0);
  lbDate_ = SunkenPanelLabel(header_, "lbDate");
  lbKaisai_ = SunkenPanelLabel(header_, "lbKaisai");
  plTime_ = SunkenPanelLabel(header_, "plTime");
  lbRaceNo_ = SunkenPanelLabel(header_, "lbRaceNo");
  lbTitle_ = SunkenPanelLabel(header_, "lbTitle");
  lbClass_ = SunkenPanelLabel(header_, "lbClass");
  plKyori_ = SunkenPanelLabel(header_, "plKyori");
  for (QLabel* l : {lbDate_, lbKaisai_, plTime_, lbRaceNo_, lbTitle_, lbClass_, plKyori_})
    head->addWidget(l);
  // The course groups that hold the card race's course.
  plCourseGroup_ = new QWidget(header_);
  plCourseGroup_->setObjectName("plCourseGroup");
  auto* groups = new QHBoxLayout(plCourseGroup_);
  groups->setContentsMargins(0, 0, 0, 0);
  groups->setSpacing(1);
  for (size_t k = 0; k < sttCG_.size(); ++k) {
    sttCG_[k] = SunkenPanelLabel(plCourseGroup_, ("sttCG" + std::to_string(k + 1)).c_str());
    groups->addWidget(sttCG_[k]);
  }
  lbMoreCG_ = NamedLabel(plCourseGroup_, "lbMoreCG");
  groups->addWidget(lbMoreCG_);
  head->addWidget(plCourseGroup_);
  head->addStretch();
  top->addWidget(header_);

  auto* bar = new QWidget(body);
  BuildToolBar(bar);
  top->addWidget(bar);

  condPanel_ = new QWidget(body);
  condPanel_->setObjectName("plCond");
  BuildConditionPanel(condPanel_);
  top->addWidget(condPanel_);
  // The splitter under the condition panel: a drag with the left button
  // sets the panel's height (TakeSplitterDrag).
  Panel2_ = new QFrame(body);
  Panel2_->setObjectName("Panel2");
  Panel2_->setFixedHeight(4);
  Panel2_->setFrameShape(QFrame::HLine);
  Panel2_->setCursor(Qt::SizeVerCursor);
  Panel2_->installEventFilter(this);
  top->addWidget(Panel2_);

  auto* mid = new QHBoxLayout;
  auto* gridSide = new QVBoxLayout;
  gridSide->setSpacing(0);
  BuildGrid(body);
  gridSide->addWidget(tcDtrk_);
  gridSide->addWidget(dgDtrk_, 1);
  lbEmpty_ = NoDataLabel(body, Q(u8"該当するデータがありません"));
  lbEmpty_->hide();
  gridSide->addWidget(lbEmpty_, 1);
  mid->addLayout(gridSide, 1);
  dgRaceCount_ = DtrkGrid(body, "dgRaceCount");
  dgRaceCount_->horizontalHeader()->hide();
  dgRaceCount_->setSelectionMode(QAbstractItemView::NoSelection);
  dgRaceCount_->setToolTip(Q(u8"各馬の有効レース数"));
  dgRaceCount_->setColumnCount(10);
  dgRaceCount_->setItemDelegate(new CountCellDelegate(dgRaceCount_));
  mid->addWidget(dgRaceCount_);
  top->addLayout(mid, 1);

  auto* status = new QHBoxLayout;
  plStbDtrk0_ = SunkenPanelLabel(body, "plStbDtrk0");
  plStbDtrk1_ = SunkenPanelLabel(body, "plStbDtrk1");
  status->addWidget(plStbDtrk0_);
  status->addWidget(plStbDtrk1_);
  // Says why corrected times are missing; hidden while they are there.
  plStbDtrk2_ = SunkenPanelLabel(body, "plStbDtrk2");
  plStbDtrk2_->hide();
  status->addWidget(plStbDtrk2_);
  status->addStretch();
  top->addLayout(status);
  auto* menus = new QMenuBar(body);
  menus->setObjectName("mmDtrk");
  BuildMenuBar(menus);
  top->setMenuBar(menus);
  setWidget(body);

  // This creates mnCondPanel_, which the settings part further down checks, so it has to run
  // before that.
  BuildHiddenMenu();
  BuildOutputMenu();
  for (QWidget* w : {static_cast<QWidget*>(dgDtrk_), static_cast<QWidget*>(dgRaceCount_),
                     static_cast<QWidget*>(lbEmpty_), static_cast<QWidget*>(plMenu_)}) {
    w->installEventFilter(this);
  }
  // The children are listed at this moment, after the panel was built; a control added to it later
  // would need its own filter.
  for (QWidget* w : condPanel_->findChildren<QWidget*>()) w->installEventFilter(this);

  SetKeys(24,
          KeyLabels({{1, u8"ヘルプ"},
                     {3, u8"期間＋"},
                     {4, u8"芝ダ切換"},
                     {5, u8"場所限定"},
                     {6, u8"ﾓｰﾄﾞ切換"},
                     {7, u8"最高最新"},
                     {8, u8"出力"},
                     {9, u8"距離範－"},
                     {10, u8"距離範＋"},
                     {11, u8"脚質"},
                     {12, u8"閉じる"},
                     {23, u8"期間－"},
                     {24, u8"馬場状態"},
                     {25, u8"斤量限定"},
                     {26, u8"切換逆"},
                     {29, u8"結果"},
                     {30, u8"オッズ"},
                     {31, u8"買い目"}}),
          [this](int code) { FunctionKeyAction(code); });

  // The settings' condition choices as the initial ones.
  TimeRankConditions& c = rank_->cond;
  const TimeRankState& s = TimeRankSettings();
  // Stored digits are limited to the last valid choice because they serve as radio button ids and
  // table indexes. A digit above the last rank kind selects the last kind.
  c.rankKind = std::min(flags_.Digit(time_rank_flag::kRankKind), kTimeRankKinds - 1);
  c.rangeChoice = std::min(flags_.Digit(time_rank_flag::kRangeChoice), 2);
  c.period = std::min(flags_.Digit(time_rank_flag::kPeriod), kTimeRankPeriods - 1);
  c.going = std::min(flags_.Digit(time_rank_flag::kGoing), kTimeRankGoings - 1);
  c.best = std::min(flags_.Digit(time_rank_flag::kBest), kTimeRankBests - 1);
  c.style = std::min(flags_.Digit(time_rank_flag::kStyle), kTimeRankStyles - 1);
  // Stored as two characters and held to 1 to 63, the same range as the spin box udNSen_.
  c.lastN = std::clamp(flags_.Number(time_rank_flag::kLastN, 2), 1, 63);
  c.lastNOn = flags_.IsOn(time_rank_flag::kLastNOn);
  c.placeOn = flags_.IsOn(time_rank_flag::kPlaceOn);
  c.weightOn = flags_.IsOn(time_rank_flag::kWeightOn);
  c.raceMarkOn = flags_.IsOn(time_rank_flag::kRaceMarkOn);
  c.raceMarkNo = std::min(flags_.Digit(time_rank_flag::kRaceMarkNo), 2);
  c.courseGroupOn = flags_.IsOn(time_rank_flag::kCourseGroupOn);
  // The same 0 to 3000 as the two range spin boxes; a value outside would be changed by the
  // control and no longer match the condition.
  c.range1 = std::clamp(s.Range1V, 0, 3000);
  c.range2 = std::clamp(s.Range2V, 0, 3000);
  // The mark is brought to exactly six characters, cut or filled with blanks. ShowRaceMarkChoice
  // reads its characters by position, and an empty setting becomes six blanks, which count as no
  // mark.
  c.raceMark = s.SelRMark.substr(0, 6);
  c.raceMark.resize(6, ' ');
  rank_->SetFreeSortItem(std::clamp(s.FreeSortNo, 0, kTimeRankItems - 1));
  // setChecked does not emit triggered, so the action's slot does not run and the panel has to be
  // placed by the call after it.
  mnCondPanel_->setChecked(flags_.IsOn(time_rank_flag::kCondPanel));
  PlaceConditionPanel();
  // Without a stored size the window is left as it is here; OpenForCard then fits it to the client
  // area.
  if (s.WindowWidth > 0 && s.WindowHeight > 0) resize(s.WindowWidth, s.WindowHeight);
  ApplyLayout();
  // Registered last, when the widgets exist. A refresh that comes before a card is dropped by
  // OnRefresh, and the destructor takes the window off the list again.
  Vlm().receivers().Add(this);
}

// Fonts, widths and heights from the table-size setting, grid lines from
// the window's switches.
void TfmDtrk::ApplyLayout() {
  TVLM& v = Vlm();
  // The lower limits keep text and rows usable with very small settings. The row height is twice
  // the size plus 2, so a size of 9 gives rows of 20 pixels.
  const int points = std::max(6, v.GridFontSize(1));
  const int f = std::max(4, v.GridFontSize(0));
  for (QTableView* g :
       {static_cast<QTableView*>(dgDtrk_), static_cast<QTableView*>(dgRaceCount_)}) {
    QFont font = g->font();
    font.setPointSize(points);
    g->setFont(font);
    g->verticalHeader()->setDefaultSectionSize(2 * f + 2);
  }
  // Widths the user set (names, people, comments, dates) before the
  // catalogue's.
  const int tab = tcDtrk_->currentIndex();
  const std::vector<int>& columns = rank_->columns;
  std::vector<int> widths = DefaultColumnWidths();
  for (size_t c = 0; c < columns.size(); ++c) {
    // Items whose width is not kept stay at the default even if a stored value exists.
    if (!TimeRankWidthIsKept(columns[c])) continue;
    // The key joins the tab's layout key and the item number in six digits, such as "000012" for
    // item 12. A width thus belongs to the item on that tab and follows it when its column moves.
    // A result of 0 or less means the default.
    const int kept = GetColWidth(TimeRankLayoutKey(tab) + StrFormat("%6.6d", columns[c]),
                                 std::max(1, this->width() - 2));
    if (kept > 0) widths[c] = kept;
  }
  dgDtrk_->SetColumnWidths(widths);
  // One column is fixed when item 0 leads the layout and at least one more column follows; a
  // single column stays free to scroll.
  dgDtrk_->SetFixedColumns(columns.size() >= 2 && columns[0] == 0 ? 1 : 0);
  StretchComments(widths);
  SizeCountCells(dgRaceCount_);
  // The table view has one switch for its grid lines, so either of the two flags turns on both
  // directions.
  dgDtrk_->setShowGrid(flags_.IsOn(time_rank_flag::kVLines) ||
                       flags_.IsOn(time_rank_flag::kHLines));
  spbSetDispItem_->setVisible(tab >= kTimeRankFirstUserTab);
}

// The wide comment columns take the free width while every column is in
// view (after a layout and when the grid changes size).
void TfmDtrk::StretchComments(std::vector<int> widths) {
  // Widths and columns are matched by position, so a list of another length cannot belong to the
  // present layout and is dropped.
  if (widths.size() != rank_->columns.size()) return;
  const std::vector<int> before = widths;
  StretchTimeRankComments(rank_->columns, widths, DefaultColumnWidths(),
                          dgDtrk_->viewport()->width(),
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                          dgDtrk_->VisibleColumnCount(), dgDtrk_->fixedColumns());
  // Setting the widths again is skipped when the stretching changed nothing, which saves the grid
  // a new layout on a plain resize.
  if (widths != before) dgDtrk_->SetColumnWidths(std::move(widths));
}

// Gives one width per column in the order of rank_->columns: size times characters, plus cell
// padding and 4 pixels. With size 9, 10 characters and a padding of 2 that is 90 + 2 + 4 = 96.
std::vector<int> TfmDtrk::DefaultColumnWidths() const {
  const int f = std::max(4, Vlm().GridFontSize(0));
  const int padding = Shared().MainWindow.CellSize;
  std::vector<int> widths;
  for (const int item : rank_->columns)
    widths.push_back(f * TimeRankItemAt(item).chars + padding + 4);
  return widths;
}

// Reads the widths the grid has now. The current tab and rank_->columns must still belong together
// when this runs, since the widths are passed on under that tab's index.
void TfmDtrk::SaveColumnWidths() {
  std::vector<int> widths;
  for (int c = 0; c < static_cast<int>(rank_->columns.size()); ++c)
    widths.push_back(dgDtrk_->columnWidth(c));
  SaveTimeRankColumnWidths(tcDtrk_->currentIndex(), rank_->columns, widths, DefaultColumnWidths());
}

TfmDtrk::~TfmDtrk() {
  // Taken off the list first, so that no refresh is sent to a window whose parts are already
  // going.
  Vlm().receivers().Remove(this);
  // The grid reads the ranking and its context, which go before the child
  // widgets do.
  DtrkGridView* grid = dgDtrk_;
  // Deleting the grid can still produce events; without the filters they no longer reach this
  // window. The member is cleared before the delete, so code running meanwhile finds null and not
  // a dying widget.
  grid->viewport()->removeEventFilter(this);
  grid->removeEventFilter(this);
  dgDtrk_ = nullptr;
  delete grid;
}

// Goes back to the state before a card. The source was made from the card and goes with it. The
// grid context still points to the ranking just replaced, so it is cleared before the grid resets
// and reads it.
void TfmDtrk::ForgetCard() {
  card_ = nullptr;
  source_.reset();
  rank_ = std::make_unique<TimeRank>(noRunners_, 0, 0);
  gridContext_ = {};
  dgDtrk_->Reset();
}

void TfmDtrk::OnRefresh(int code, intptr_t) {
  if (card_ == nullptr) return;
  switch (code) {
    case kRefreshLayout:
    case kRefreshMarksInUse:
      // Columns come before the layout, which computes one width per column. The rest is drawn
      // again because marks, colours and texts may depend on the changed settings.
      BuildColumns();
      ApplyLayout();
      ShowCourseGroup();
      ShowCourseGroups();
      ShowGridOrEmpty();
      ShowCounts();
      return;
    case kRefreshMarks: {
      const std::string& changed = Shared().ChangedMarkKey;
      // An empty key names no single race, so the window repaints as it does for its own race; a
      // key of another race is ignored.
      if (changed.empty() || changed == card_->raceKey) Repaint();
      return;
    }
    case kRefreshCheckUma:
    case kRefreshComments:
      Repaint();
      return;
    case kRefreshAddedTime:
      // Added time matters here only while the corrected time subtracts it. Then the change is
      // handled like a changed standard time by falling through to that case.
      if (!HoseiSubtractsFukaTime()) return;
      [[fallthrough]];
    case kRefreshStandardTime:
      // The ranking reports whether the named race touched its rows; if it did not, the window
      // leaves the display as it is.
      if (rank_->ForgetRunTimes(Shared().ChangedTimeRaceKey, source())) {
        ShowGridOrEmpty();
        ShowCounts();
        ShowStatus();
      }
      return;
    default:
      return;
  }
}

// The selected group's mark: characters 3 to 6 of its label in the colours
// of the code its second character gives.
void TfmDtrk::ShowCourseGroup() {
  const std::string& code = rank_->cond.courseGroup;
  const std::string mark = code.empty() ? std::string() : CourseGroupInfo(code, 2);
  // A mark of two characters or fewer has no text to show, so the label is emptied and its
  // background is switched off, which also hides the colours of an earlier group.
  sttCondCG_->setText(mark.size() > 2 ? ToQString(mark.substr(2, 4)) : QString());
  sttCondCG_->setToolTip(ToQString(code));
  sttCondCG_->setAutoFillBackground(mark.size() > 2);
  if (mark.size() > 2) {
    const int colour = CodeCharToInt(static_cast<CodeChar>(mark[1]));
    QPalette pal = sttCondCG_->palette();
    pal.setColor(QPalette::Window, DtrkColor(CellColorOfCode(colour)));
    pal.setColor(QPalette::WindowText, DtrkColor(CellTextColorOfCode(colour)));
    sttCondCG_->setPalette(pal);
  }
}

void TfmDtrk::ChooseCourseGroup() {
  if (card_ == nullptr) return;
  const Denma& h = card_->header;
  const std::string code = SelectCourseGroup(h.RaceId(), h.distance, h.trackCode);
  // A group code has four characters; an answer of another length leaves the present group and the
  // rows untouched. Choosing a group does not switch on the limit, which has its own check box.
  if (code.size() != 4) return;
  rank_->cond.courseGroup = code;
  ShowCourseGroup();
  LoadRows();
}

// The race-mark panel: "印無し" on the button face, or the mark's characters
// 3 to 6 in bold in the colours of its code.
void TfmDtrk::ShowRaceMarkChoice() {
  const std::string& mark = rank_->cond.raceMark;
  // The large display scales the point sizes: at 150 percent the 10 points of the blank face would
  // be asked for as 15.
  int percent = flags_.IsOn(time_rank_flag::kLarge) ? GetLargeScalePercent() : 100;
  QFont font = plRMark_->font();
  QPalette pal = plRMark_->palette();
  if (mark.empty() || mark[0] == ' ') {
    plRMark_->setText(Q(u8"印無し"));
    font.setPointSize(ScaleByPercent(10, percent));
    font.setBold(false);
    // The colour comes from the window's palette and not from the label's own, which may still
    // hold the colours of the mark shown before.
    pal.setColor(QPalette::Window, palette().color(QPalette::Button));
    pal.setColor(QPalette::WindowText, Qt::black);
  } else {
    const int colour = mark.size() > 1 ? CodeCharToInt(static_cast<CodeChar>(mark[1])) : 0;
    plRMark_->setText(ToQString(mark.substr(2, 4)));
    font.setPointSize(ScaleByPercent(11, percent));
    font.setBold(true);
    pal.setColor(QPalette::Window, DtrkColor(CellColorOfCode(colour)));
    pal.setColor(QPalette::WindowText, DtrkColor(CellTextColorOfCode(colour)));
  }
  plRMark_->setFont(font);
  plRMark_->setPalette(pal);
}

void TfmDtrk::ChooseRaceMarkChoice() {
  const std::string mark = ChooseRaceMark({}, 0, false, false);
  // An empty answer keeps the present mark.
  if (mark.empty()) return;
  rank_->cond.raceMark = mark.substr(0, 6);
  ShowRaceMarkChoice();
  // With the limit off the mark selects nothing, so a new face on the panel is enough and the load
  // is saved.
  if (rank_->cond.raceMarkOn) LoadRows();
}

// Creates the source on first use and keeps it for later loads. OpenForCard and ForgetCard drop
// it, so the next call makes one for the new card. There must be a card when this is called,
// because the result is a reference.
TimeRankSource& TfmDtrk::source() {
  if (source_ == nullptr && card_ != nullptr)
    source_ = std::make_unique<CardTimeRankSource>(*card_);
  return *source_;
}

// A button's id is its place in the list, and that id is stored as the condition's value, so the
// order of the choices must match the order of the core's tables. The buttons fill the grid row by
// row: in two columns, choice 5 stands in row 5 / 2 = 2, column 5 % 2 = 1. The button group is
// handed back through the pointer and belongs to the returned box.
QGroupBox* TfmDtrk::RadioGroup(const char* name, const char8_t* title,
                               std::initializer_list<const char8_t*> choices, QButtonGroup** group,
                               int columns) {
  auto* box = new QGroupBox(Q(title));
  box->setObjectName(name);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setSpacing(1);
  *group = new QButtonGroup(box);
  int i = 0;
  for (const char8_t* text : choices) {
    auto* b = new QRadioButton(Q(text), box);
    b->setObjectName(QString::fromLatin1(name) + QString::number(i));
    (*group)->addButton(b, i);
    grid->addWidget(b, i / columns, i % columns);
    ++i;
  }
  return box;
}

// The ranking title and its drop-down stand in a row of their own, outside the scrolling strip, so
// they stay in view when the window is narrow. The buttons below go through the same step methods
// as the shortcuts where both exist.
void TfmDtrk::BuildToolBar(QWidget* bar) {
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(1);
  auto* row = new QHBoxLayout;
  rows->addLayout(row);
  auto* strip = new QScrollArea(bar);
  strip->setObjectName("sbTools");
  strip->setWidgetResizable(true);
  strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  strip->setFrameShape(QFrame::NoFrame);
  auto* tools = new QWidget;
  auto* buttons = new QHBoxLayout(tools);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(1);
  plMenu_ = SunkenPanelLabel(bar, "plMenu");
  plMenu_->setToolTip(Q(u8"左クリック:次のランク  右クリック:前のランク"));
  row->addWidget(plMenu_);
  QToolButton* drop = NamedToolButton(bar, "spbRankMenu", u8"▼");
  pmRankMenu_ = new QMenu(this);
  pmRankMenu_->setObjectName("pmRankMenu");
  // An action group is exclusive by default, so one kind at a time carries the check mark.
  auto* kinds = new QActionGroup(pmRankMenu_);
  static const char8_t* const kKinds[kTimeRankKinds] = {
      u8"補正タイム",    u8"走破タイム", u8"上り3Fタイム", u8"Ave-3Fタイム",
      u8"速度(Fタイム)", u8"PCI",        u8"人気→補正",    u8"フリー項目"};
  for (int k = 0; k < kTimeRankKinds; ++k) {
    QAction* a = pmRankMenu_->addAction(Q(kKinds[k]));
    a->setObjectName(QStringLiteral("pmRank%1").arg(k));
    a->setCheckable(true);
    a->setData(k);
    kinds->addAction(a);
    connect(a, &QAction::triggered, this, [this, k] { SetRankKind(k); });
  }
  // popup returns at once and the choice arrives through the actions' triggered signal; the point
  // maps the menu to just below the button.
  connect(drop, &QToolButton::clicked, this,
          [this, drop] { pmRankMenu_->popup(drop->mapToGlobal(QPoint(0, drop->height()))); });
  row->addWidget(drop);
  row->addStretch();
  // Creates a tool button, connects it and appends it to the strip. The button is returned for
  // those that are enabled, hidden or extended later.
  const auto button = [this, tools, buttons](const char* name, const char8_t* text, auto fn) {
    QToolButton* b = NamedToolButton(tools, name, text);
    connect(b, &QToolButton::clicked, this, fn);
    buttons->addWidget(b);
    return b;
  };
  QToolButton* chg = button("spbChgMenu", u8"ランク切換", [this] { StepRankKind(1); });
  // With this policy a right click emits the signal instead of opening a menu, and is used to step
  // backwards through the kinds.
  chg->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(chg, &QWidget::customContextMenuRequested, this, [this] { StepRankKind(-1); });
  button("spbKikan", u8"期間", [this] { StepPeriod(1); });
  button("spbTD", u8"芝・ダ", [this] { StepSurface(); });
  button("spbBaba", u8"馬場状態", [this] { StepGoing(); });
  button("spbPlace", u8"場所限定", [this] { TogglePlace(); });
  button("spbKinryo", u8"斤量", [this] { ToggleWeight(); });
  button("spbBest", u8"最高･新", [this] { StepBest(); });
  button("spbKimete", u8"脚質", [this] { StepStyle(); });
  spbDecKyori_ = button("spbDecKyori", u8"距離－", [this] { StepDistance(-100); });
  spbIncKyori_ = button("spbIncKyori", u8"距離＋", [this] { StepDistance(100); });
  spbDecRange_ = button("spbDecRange", u8"距離範囲－", [this] { StepRange(-100); });
  spbIncRange_ = button("spbIncRange", u8"距離範囲＋", [this] { StepRange(100); });
  // trigger flips the checkable action and runs its slot, so button and Insert key share one
  // state. The action is created after the tool bar; the lambda reads the member when clicked, by
  // which time it exists.
  button("spbCondPanel", u8"条件パネル表示", [this] { mnCondPanel_->trigger(); });
  spbSetDispItem_ = button("spbSetDispItem", u8"★項目設定", [this] {
    // When the layout editor reports no change, the grid is left alone. Otherwise the columns are
    // rebuilt first, as the layout depends on them.
    if (!EditTimeRankLayout(TimeRankSettings(), tcDtrk_->currentIndex())) return;
    BuildColumns();
    ApplyLayout();
    Repaint();
  });
  spbSetDispItem_->setToolTip(Q(u8"このタブの項目レイアウトを設定する"));
  button("spbDispCourseData", u8"コース図", [this] {
    if (card_ != nullptr) OpenCardCourseMap(*card_);
  });
  button("spbClose", u8"閉じる", [this] { close(); });
  buttons->addStretch();
  strip->setWidget(tools);
  // The height includes the horizontal scroll bar, so the buttons are not covered when it appears.
  strip->setFixedHeight(tools->sizeHint().height() +
                        strip->horizontalScrollBar()->sizeHint().height() + 2);
  rows->addWidget(strip);
}

// Creates the boxes first and connects them at the end, so filling the lists during construction
// starts no load. The values in force are put in later by ShowConditions.
void TfmDtrk::BuildConditionPanel(QWidget* panel) {
  // The boxes side by side in a strip that scrolls sideways when the window
  // is narrower than they are.
  auto* outer = new QVBoxLayout(panel);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(1);
  auto* strip = new QScrollArea(panel);
  strip->setObjectName("sbCond");
  strip->setWidgetResizable(true);
  strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  strip->setFrameShape(QFrame::NoFrame);
  auto* boxes = new QWidget;
  auto* grid = new QHBoxLayout(boxes);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  rgMenuBox_ = RadioGroup("rgMenu", u8" タイムランク / ソート 内容(&R)",
                          {u8"補正タイム", u8"走破タイム", u8"上り3Fタイム", u8"Ave-3Fタイム",
                           u8"速度(Fタイム)", u8"PCI", u8"人気→補正", u8"フリー項目"},
                          &rgMenu_, 2);
  grid->addWidget(rgMenuBox_);

  auto* dist = new QGroupBox(Q(u8"距離"), panel);
  dist->setObjectName("plKyoriCond");
  auto* dl = new QGridLayout(dist);
  dl->setContentsMargins(4, 2, 4, 2);
  cbKyori_ = new QComboBox(dist);
  cbKyori_->setObjectName("cbKyori");
  // Editable, so a distance missing from the list can be typed; the handler at the end decides
  // which texts count.
  cbKyori_->setEditable(true);
  for (const char* d : {"1000", "1150", "1200", "1400", "1500", "1600", "1700", "1800", "2000",
                        "2200", "2300", "2400", "2500", "2600", "2800", "3000", "3200", "3600"}) {
    cbKyori_->addItem(QString::fromLatin1(d));
  }
  dl->addWidget(cbKyori_, 0, 0, 1, 2);
  rgKyoriBox_ = RadioGroup("rgKyori", u8"基準距離",
                           {u8"距離範囲１ ±", u8"距離範囲２ ±", u8"全距離範囲"}, &rgKyori_, 1);
  // The box spans three rows, so the two spin boxes beside it in rows 1 and 2 stand next to the
  // first two range choices. The third choice takes no number.
  dl->addWidget(rgKyoriBox_, 1, 0, 3, 1);
  edRange1_ = new QSpinBox(dist);
  edRange1_->setObjectName("edRange1");
  edRange2_ = new QSpinBox(dist);
  edRange2_->setObjectName("edRange2");
  for (QSpinBox* e : {edRange1_, edRange2_}) {
    e->setRange(0, 3000);
    e->setSingleStep(100);
  }
  dl->addWidget(edRange1_, 1, 1);
  dl->addWidget(edRange2_, 2, 1);
  grid->addWidget(dist);

  rgKikanBox_ = RadioGroup(
      "rgKikan", u8"期間の限定(&L)",
      {u8"全期間", u8"過去3ヶ月", u8"過去6ヶ月", u8"過去9ヶ月", u8"過去1年", u8"過去1年半"},
      &rgKikan_, 2);
  grid->addWidget(rgKikanBox_);
  rgTDBox_ = RadioGroup("rgTD", u8"芝･ダ(&T)", {u8"芝", u8"ダート", u8"芝ダ", u8"障害"}, &rgTD_, 2);
  grid->addWidget(rgTDBox_);
  rgBabaBox_ = RadioGroup("rgBaba", u8"馬場状態(&B)",
                          {u8"全", u8"良のみ", u8"良以外", u8"稍重のみ", u8"良・稍重", u8"重・不良",
                           u8"重のみ", u8"不良のみ"},
                          &rgBaba_, 2);
  grid->addWidget(rgBabaBox_);
  rgBestBox_ = RadioGroup("rgBest", u8"最高･新(&H)", {u8"全", u8"最高値", u8"最新値"}, &rgBest_, 1);
  grid->addWidget(rgBestBox_);
  rgKimeteBox_ = RadioGroup("rgKimete", u8"脚質(&F)", {u8"全", u8"逃げ", u8"逃・先", u8"中・後"},
                            &rgKimete_, 1);
  grid->addWidget(rgKimeteBox_);

  auto* limits = new QGroupBox(Q(u8"限定"), panel);
  limits->setObjectName("plLimits");
  auto* ll = new QGridLayout(limits);
  ll->setContentsMargins(4, 2, 4, 2);
  ckbPlace_ = new QCheckBox(Q(u8"場所(&P)"), limits);
  ckbPlace_->setObjectName("ckbPlace");
  cbxPlace_ = new QComboBox(limits);
  cbxPlace_->setObjectName("cbxPlace");
  cbxPlace_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The items are added in index order, so the list index can be stored as the place condition
  // directly.
  for (int p = 0; p < kTimeRankPlaces; ++p) cbxPlace_->addItem(ToQString(TimeRankPlaceText(p)));
  ll->addWidget(ckbPlace_, 0, 0);
  ll->addWidget(cbxPlace_, 0, 1);
  ckbKinryo_ = new QCheckBox(Q(u8"斤量限定(&J)"), limits);
  ckbKinryo_->setObjectName("ckbKinryo");
  ckbKinryo_->setToolTip(Q(u8"今回の斤量以上のレースに限定する"));
  ll->addWidget(ckbKinryo_, 0, 2, 1, 2);
  cbNSen_ = new QCheckBox(Q(u8"過去"), limits);
  cbNSen_->setObjectName("cbNSen");
  udNSen_ = new QSpinBox(limits);
  udNSen_->setObjectName("udNSen");
  udNSen_->setRange(1, 63);
  udNSen_->setSuffix(Q(u8"走"));
  ll->addWidget(cbNSen_, 1, 0);
  ll->addWidget(udNSen_, 1, 1);
  ckbRMark_ = new QCheckBox(limits);
  ckbRMark_->setObjectName("ckbRMark");
  ckbRMark_->setToolTip(Q(u8"指定したレース印で限定する"));
  cbxRMarkT_ = new QComboBox(limits);
  cbxRMarkT_->setObjectName("cbxRMarkT");
  cbxRMarkT_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  for (const char8_t* t : {u8"レース印１限定", u8"レース印２限定", u8"レース印３限定"})
    cbxRMarkT_->addItem(Q(t));
  ll->addWidget(ckbRMark_, 1, 2);
  ll->addWidget(cbxRMarkT_, 1, 3);
  auto* markRow = new QHBoxLayout;
  markRow->setSpacing(1);
  plRMark_ = NamedLabel(limits, "plRMark");
  plRMark_->setAutoFillBackground(true);
  QToolButton* pickMark = NamedToolButton(limits, "spbRMark", u8"印");
  connect(pickMark, &QToolButton::clicked, this, [this] { ChooseRaceMarkChoice(); });
  markRow->addWidget(plRMark_);
  markRow->addWidget(pickMark);
  ll->addLayout(markRow, 1, 4);
  ckbCourseGroup_ = new QCheckBox(Q(u8"コースグループ"), limits);
  ckbCourseGroup_->setObjectName("ckbCourseGroup");
  sttCondCG_ = NamedLabel(limits, "sttCondCG");
  ll->addWidget(ckbCourseGroup_, 2, 0);
  auto* groupRow = new QHBoxLayout;
  groupRow->setSpacing(1);
  groupRow->addWidget(sttCondCG_);
  QToolButton* pickGroup = NamedToolButton(limits, "spbSelCourseGroup", u8"変更");
  connect(pickGroup, &QToolButton::clicked, this, [this] { ChooseCourseGroup(); });
  QToolButton* clearGroup = NamedToolButton(limits, "spbClarCourseGroup", u8"クリア");
  // An empty code means no group. The label is emptied before the rows are loaded again.
  connect(clearGroup, &QToolButton::clicked, this, [this] {
    rank_->cond.courseGroup.clear();
    ShowCourseGroup();
    LoadRows();
  });
  groupRow->addWidget(pickGroup);
  groupRow->addWidget(clearGroup);
  ll->addLayout(groupRow, 2, 1);
  cbUmaGentei_ = new QCheckBox(Q(u8"馬限定"), limits);
  cbUmaGentei_->setObjectName("cbUmaGentei");
  cbxUmaGentei_ = new QComboBox(limits);
  cbxUmaGentei_->setObjectName("cbxUmaGentei");
  cbxUmaGentei_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  ll->addWidget(cbUmaGentei_, 2, 2);
  ll->addWidget(cbxUmaGentei_, 2, 3);
  auto* horseSteps = new QHBoxLayout;
  horseSteps->setSpacing(1);
  // The first pass makes the button for the previous horse, the second the one for the next, so
  // they stand in that order.
  for (const bool next : {false, true}) {
    QToolButton* b =
        NamedToolButton(limits, next ? "spbNextUma" : "spbBackUma", next ? u8"次" : u8"前");
    b->setToolTip(Q(next ? u8"次の馬" : u8"前の馬"));
    connect(b, &QToolButton::clicked, this, [this, next] { StepHorseChoice(next ? 1 : -1); });
    horseSteps->addWidget(b);
  }
  ll->addLayout(horseSteps, 2, 4);
  lbChakuRange_ = NamedLabel(limits, "lbChakuRange");
  ll->addWidget(lbChakuRange_, 3, 0, 1, 2);
  auto* chaku = new QHBoxLayout;
  chaku->setSpacing(1);
  // Two buttons with different captions open the same choice of a finishing range.
  for (const auto& [name, caption] :
       {std::pair{"spbChakuRange", u8"着順"}, std::pair{"spbEntChakuRange", u8"設定"}}) {
    QToolButton* b = NamedToolButton(limits, name, caption);
    connect(b, &QToolButton::clicked, this, [this] { ChooseChakuRange(); });
    chaku->addWidget(b);
  }
  QToolButton* all = NamedToolButton(limits, "spbChakuAll", u8"全");
  connect(all, &QToolButton::clicked, this, [this] {
    // 1 to 28 is the full range; with it the condition line leaves the finishing range out.
    rank_->cond.chakuFrom = 1;
    rank_->cond.chakuTo = 28;
    LoadRows();
  });
  chaku->addWidget(all);
  ll->addLayout(chaku, 3, 2, 1, 3);
  grid->addWidget(limits);
  grid->addStretch();
  strip->setWidget(boxes);
  strip->setFixedHeight(boxes->sizeHint().height() +
                        strip->horizontalScrollBar()->sizeHint().height() + 2);
  outer->addWidget(strip);
  sttCond_ = SunkenPanelLabel(panel, "sttCond");
  outer->addWidget(sttCond_);

  // Every control reloads on change.
  const auto onGroup = [this](QButtonGroup* g, int TimeRankConditions::*field) {
    connect(g, &QButtonGroup::idClicked, this, [this, field](int id) {
      if (busy_) return;
      rank_->cond.*field = id;
      LoadRows();
    });
  };
  onGroup(rgKyori_, &TimeRankConditions::rangeChoice);
  onGroup(rgKikan_, &TimeRankConditions::period);
  onGroup(rgTD_, &TimeRankConditions::surface);
  onGroup(rgBaba_, &TimeRankConditions::going);
  onGroup(rgBest_, &TimeRankConditions::best);
  onGroup(rgKimete_, &TimeRankConditions::style);
  // The ranking kind goes through SetRankKind, the same way as the drop-down menu, instead of
  // being written to the field here.
  connect(rgMenu_, &QButtonGroup::idClicked, this, [this](int id) {
    if (!busy_) SetRankKind(id);
  });
  const auto onCheck = [this](QCheckBox* b, bool TimeRankConditions::*field) {
    // toggled also fires when code changes the box, as ShowConditions does. Without the busy_
    // test, showing the conditions would start further loads.
    connect(b, &QCheckBox::toggled, this, [this, field](bool on) {
      if (busy_) return;
      rank_->cond.*field = on;
      LoadRows();
    });
  };
  onCheck(ckbPlace_, &TimeRankConditions::placeOn);
  onCheck(ckbKinryo_, &TimeRankConditions::weightOn);
  onCheck(cbNSen_, &TimeRankConditions::lastNOn);
  onCheck(ckbRMark_, &TimeRankConditions::raceMarkOn);
  onCheck(ckbCourseGroup_, &TimeRankConditions::courseGroupOn);
  onCheck(cbUmaGentei_, &TimeRankConditions::oneHorseOn);
  const auto onIndex = [this](QComboBox* b, int TimeRankConditions::*field) {
    connect(b, &QComboBox::currentIndexChanged, this, [this, field](int i) {
      // Qt reports index -1 when a list is emptied; that is not a choice and must not reach the
      // condition.
      if (busy_ || i < 0) return;
      rank_->cond.*field = i;
      LoadRows();
    });
  };
  onIndex(cbxPlace_, &TimeRankConditions::place);
  onIndex(cbxRMarkT_, &TimeRankConditions::raceMarkNo);
  // A horse chosen from the list limits the rows to it.
  connect(cbxUmaGentei_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (busy_ || i < 0) return;
    rank_->cond.oneHorse = i;
    rank_->cond.oneHorseOn = true;
    LoadRows();
  });
  const auto onSpin = [this](QSpinBox* b, int TimeRankConditions::*field) {
    // The signal comes with every change of the value, so stepping through several values loads
    // the rows once per step.
    connect(b, &QSpinBox::valueChanged, this, [this, field](int v) {
      if (busy_) return;
      rank_->cond.*field = v;
      LoadRows();
    });
  };
  onSpin(edRange1_, &TimeRankConditions::range1);
  onSpin(edRange2_, &TimeRankConditions::range2);
  onSpin(udNSen_, &TimeRankConditions::lastN);
  // The base distance: 1000 to 4000, whatever is typed.
  connect(cbKyori_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (busy_) return;
    bool ok = false;
    const int d = text.toInt(&ok);
    if (!ok || d < 1000 || d > 4000 || d == rank_->cond.baseDistance) return;
    rank_->cond.baseDistance = d;
    LoadRows();
  });
}

void TfmDtrk::BuildHiddenMenu() {
  // The shortcuts of the menu items the window does not show.
  const auto shortcut = [this](const char* name, QKeySequence key, auto fn) {
    auto* a = new QAction(this);
    a->setObjectName(name);
    a->setShortcut(key);
    // The shortcut works while the focus is in this window or one of its children, so several
    // ranking windows do not compete for the same key.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, fn);
    // An action's shortcut is active only once the action belongs to a widget.
    addAction(a);
    return a;
  };
  shortcut("mnIncKyori", QKeySequence(Qt::SHIFT | Qt::Key_Right), [this] { StepDistance(100); });
  shortcut("mnDecKyori", QKeySequence(Qt::SHIFT | Qt::Key_Left), [this] { StepDistance(-100); });
  shortcut("mnIncKikan", QKeySequence(Qt::SHIFT | Qt::Key_Down), [this] { StepPeriod(1); });
  shortcut("mnDecKikan", QKeySequence(Qt::SHIFT | Qt::Key_Up), [this] { StepPeriod(-1); });
  mnCondPanel_ =
      shortcut("mnCondPanel", QKeySequence(Qt::Key_Insert), [this] { PlaceConditionPanel(); });
  mnCondPanel_->setText(Q(u8"条件指定パネル"));
  // Being checkable, the action flips its state before triggered is emitted, so
  // PlaceConditionPanel finds the new state.
  mnCondPanel_->setCheckable(true);
}

// Switches the window to a card: a new ranking takes over the conditions, header and controls are
// filled, then the rows are loaded. Returns false when that load did not complete; the window has
// then let go of the card and closed itself. The card is kept by pointer and must outlive its use
// here.
bool TfmDtrk::OpenForCard(RaceCard& card, WindowHistory::NodeId parent) {
  // Filling the lists and controls below emits their change signals; busy_ keeps those from
  // loading rows before the ranking is ready.
  busy_ = true;
  card_ = &card;
  cardKind_ = card.kind;
  // The old source was made from the previous card; source() makes a new one when the load asks
  // for it.
  source_.reset();
  // The conditions read from the settings go over to the card's ranking.
  TimeRankConditions c = rank_->cond;
  const int freeItem = rank_->freeSortItem();
  // The smaller of the two counts, so the loop that fills the horse list cannot read past the
  // runners.
  const int runnerCount = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  rank_ = std::make_unique<TimeRank>(card.runners, runnerCount, TakeCardConditions(c, card));
  rank_->cond = c;
  rank_->SetFreeSortItem(freeItem);
  rank_->busy = true;
  BuildColumns();
  ApplyLayout();
  ShowRaceHeader();
  ShowCourseGroups();
  ShowCourseGroup();
  ShowRaceMarkChoice();
  const std::string caption = SJ(u8"タイムランク ") + card.caption;
  Register(parent, kDtrkImage, caption);
  cbxUmaGentei_->clear();
  // Position 1 becomes list index 0, the numbering that oneHorse uses.
  for (int p = 1; p <= runnerCount; ++p) {
    const O_UD& r = card.runners[static_cast<size_t>(p - 1)];
    cbxUmaGentei_->addItem(ToQString(HorseChoiceText(p, r)));
  }
  ShowConditions();
  // The kept bounds (kept only from a window neither minimised nor
  // maximised), else as large as the client area allows.
  if (QMdiArea* area = mdiArea()) {
    const TimeRankState& s = TimeRankSettings();
    // The constructor has already applied a kept size, so only the position is set here. Negative
    // coordinates are moved to 0, which keeps the title bar within the area.
    if (s.WindowWidth <= 0 || s.WindowHeight <= 0) {
      resize(area->viewport()->size());
    } else {
      move(std::max(s.WindowLeft, 0), std::max(s.WindowTop, 0));
    }
  }

  // The first load, under the wait window; its "中断" closes the screen, so
  // the window shows only once the load is through.
  busy_ = false;
  rank_->busy = false;
  bool completed = true;
  {
    WaitWindow wait(this, true);
    wait.Begin();
    // Passes the data requests on to the card's source and sends the progress polls to the wait
    // window, for example "  5 / 120 件読み込み中". It refers to the wait window's session, so it lives
    // in the same block and is gone before the window is shown.
    struct WaitSource : TimeRankSource {
      TimeRankSource& inner;
      WaitSession& session;
      WaitSource(TimeRankSource& i, WaitSession& s) : inner(i), session(s) {}
      void CompleteRun(O_UD& h, OS_UD& r) override { inner.CompleteRun(h, r); }
      std::string CourseGroups(const OS_UD& r) override { return inner.CourseGroups(r); }
      bool PollWait(int counter, int total) override {
        return session.PollWait(StrFormat(SJ(u8"%3d / %3d 件読み込み中").c_str(), counter, total));
      }
    } waiting(source(), wait.session());
    // Counts as complete only if the load ran through and the session was not stopped, since a
    // stop may come too late for the load to notice.
    completed = rank_->LoadRows(waiting) && !wait.session().stopped();
    wait.End();
  }
  if (!completed) {
    // The card is forgotten before closing, so nothing that runs during the close works on
    // half-loaded rows.
    ForgetCard();
    close();
    return false;
  }
  ShowWindow();
  ShowGridOrEmpty();
  ShowCounts();
  ShowStatus();
  ShowConditionText();
  dgDtrk_->setFocus();
  return true;
}

void TfmDtrk::ShowRaceHeader() {
  if (card_ == nullptr) return;
  // The qualified name is needed because this method has the same name as the free function and
  // would hide it.
  const TimeRankHeader h = zelq::ShowRaceHeader(card_->header);
  lbDate_->setText(ToQString(h.date));
  lbKaisai_->setText(ToQString(h.meeting));
  plTime_->setText(ToQString(h.time));
  lbRaceNo_->setText(ToQString(h.raceNo));
  lbTitle_->setText(ToQString(h.title));
  lbTitle_->setVisible(!h.title.empty());
  lbClass_->setText(ToQString(h.classText));
  plKyori_->setText(ToQString(h.distance));
  // A label paints its palette's Window colour only with this switched on.
  plKyori_->setAutoFillBackground(true);
  QPalette pal = plKyori_->palette();
  pal.setColor(QPalette::Window, DtrkColor(h.distanceBack));
  pal.setColor(QPalette::WindowText, Qt::black);
  plKyori_->setPalette(pal);
}

// The header's labels of the course groups of the card race's course (four
// at most, "他%1d件" for the rest); hidden without a group.
void TfmDtrk::ShowCourseGroups() {
  if (card_ == nullptr) return;
  const derk::DerkCourseGroups g = derk::ShowCourseGroups(card_->header);
  // The whole strip is hidden when the course belongs to no group; the labels are still updated,
  // so texts of an earlier card do not remain.
  plCourseGroup_->setVisible(!g.labels.empty());
  ShowCourseGroupLabels(g, sttCG_, lbMoreCG_);
}

bool TfmDtrk::TakeSplitterDrag(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return false;
  // At most down to the bottom of the panel's controls, at least 4 pixels.
  const int limit = condPanel_->sizeHint().height();
  // The pointer's height is measured from the top of the splitter, which lies under the panel, so
  // it is the amount to add. A panel of 120 pixels with the pointer at 10 becomes 130; above the
  // splitter the value is negative and the panel shrinks.
  const int height = condPanel_->height() + static_cast<int>(e->position().y());
  // The inner max keeps the upper bound from falling below 4, as std::clamp requires its bounds in
  // order.
  condPanel_->setFixedHeight(std::clamp(height, 4, std::max(4, limit)));
  return true;
}

// Copies the conditions into the controls without starting a load. The earlier value of busy_ is
// put back instead of false, because OpenForCard calls this while it is still filling the window.
void TfmDtrk::ShowConditions() {
  const bool was = busy_;
  busy_ = true;
  const TimeRankConditions& c = rank_->cond;
  CheckIn(rgMenu_, c.rankKind);
  CheckIn(rgKyori_, c.rangeChoice);
  CheckIn(rgKikan_, c.period);
  CheckIn(rgTD_, c.surface);
  CheckIn(rgBaba_, c.going);
  CheckIn(rgBest_, c.best);
  CheckIn(rgKimete_, c.style);
  // setChecked does not emit triggered, so marking the current kind in the menu does not select it
  // again.
  for (QAction* a : pmRankMenu_->actions()) a->setChecked(a->data().toInt() == c.rankKind);
  cbKyori_->setCurrentText(QString::number(c.baseDistance));
  edRange1_->setValue(c.range1);
  edRange2_->setValue(c.range2);
  udNSen_->setValue(c.lastN);
  cbNSen_->setChecked(c.lastNOn);
  ckbPlace_->setChecked(c.placeOn);
  cbxPlace_->setCurrentIndex(c.place);
  ckbKinryo_->setChecked(c.weightOn);
  ckbRMark_->setChecked(c.raceMarkOn);
  ckbRMark_->setText(c.raceMark.empty() || c.raceMark[0] == ' ' ? Q(u8"印無し")
                                                                : ToQString(c.raceMark));
  cbxRMarkT_->setCurrentIndex(c.raceMarkNo);
  ckbCourseGroup_->setChecked(c.courseGroupOn);
  cbUmaGentei_->setChecked(c.oneHorseOn);
  // The kept horse may lie beyond a shorter list; the list's choice is then left as it is.
  if (c.oneHorse < cbxUmaGentei_->count()) cbxUmaGentei_->setCurrentIndex(c.oneHorse);
  // The range fields and their step buttons are usable only under conditions for which a range
  // applies, and are greyed together.
  const bool ranges = RangeControlsEnabled(c);
  for (QWidget* w : {static_cast<QWidget*>(rgKyoriBox_), static_cast<QWidget*>(edRange1_),
                     static_cast<QWidget*>(edRange2_), static_cast<QWidget*>(spbIncRange_),
                     static_cast<QWidget*>(spbDecRange_)}) {
    w->setEnabled(ranges);
  }
  busy_ = was;
}

// OpenForCard and LoadRows run this after the load, so the texts describe the rows on show.
void TfmDtrk::ShowConditionText() {
  plMenu_->setText(ToQString(rank_->RankingTitle()));
  sttCond_->setText(ToQString(rank_->ConditionText()));
  lbChakuRange_->setText(ToQString(rank_->ChakuRangeText()));
}

void TfmDtrk::ShowStatus() {
  plStbDtrk0_->setText(ToQString(rank_->StatusCount()));
  plStbDtrk1_->setText(ToQString(rank_->StatusDistance()));
  plStbDtrk2_->setText(ToQString(rank_->StandardTimeNote()));
  // Hidden when there is no note, so the status line shows no empty panel.
  plStbDtrk2_->setVisible(!plStbDtrk2_->text().isEmpty());
}

// Brings the grid's context up to date and then resets the grid, in that order, because the grid
// reads its sizes and cells through the context. It has to run after the ranking object is
// replaced, or the grid would keep the old pointer.
void TfmDtrk::ShowGridOrEmpty() {
  const bool any = !rank_->rows().empty();
  gridContext_.rank = rank_.get();
  // source() needs a card; without one the pointer stays null and the delegate paints nothing.
  gridContext_.source = card_ != nullptr ? &source() : nullptr;
  gridContext_.state = ReadTimeRankDrawState(flags_);
  gridContext_.currentRow = currentRow_;
  if (card_ != nullptr) gridContext_.today = TimeRankTodayOf(*card_);
  dgDtrk_->Reset();
  dgDtrk_->setVisible(any);
  tcDtrk_->setVisible(any);
  lbEmpty_->setVisible(!any);
  // The grid has just been hidden and cannot keep the focus. The label takes it and carries this
  // window's event filter, so key presses still arrive here.
  if (!any) lbEmpty_->setFocus();
}

// Ten columns are five pairs of position and count per row. The table takes ownership of the new
// items and deletes those they replace. The widths come last because they are measured from the
// texts.
void TfmDtrk::ShowCounts() {
  dgRaceCount_->setRowCount(rank_->CountGridRows());
  for (int r = 0; r < dgRaceCount_->rowCount(); ++r) {
    for (int c = 0; c < 10; ++c) {
      const TimeRankCountCell cell = rank_->CountCell(r, c);
      auto* item = new QTableWidgetItem(ToQString(cell.text));
      item->setBackground(DtrkColor(cell.back));
      item->setForeground(DtrkColor(cell.fore));
      dgRaceCount_->setItem(r, c, item);
    }
  }
  SizeCountCells(dgRaceCount_);
}

// The common end of a condition change. Without a card, or while the controls are being filled, it
// does nothing. The controls are updated before the load, so they show the new conditions while it
// runs, and the displays follow from the finished ranking.
void TfmDtrk::LoadRows() {
  if (busy_ || card_ == nullptr) return;
  setCursor(Qt::WaitCursor);
  ShowConditions();
  rank_->LoadRows(source());
  ShowGridOrEmpty();
  ShowCounts();
  ShowStatus();
  ShowConditionText();
  unsetCursor();
}

// Stores the window's state in the settings before the base class handles the close. The flags are
// complete before they are copied over in one piece.
void TfmDtrk::closeEvent(QCloseEvent* event) {
  TimeRankState& s = TimeRankSettings();
  flags_.SetOn(1, true);
  flags_.SetOn(2, true);
  flags_.SetOn(time_rank_flag::kCondPanel, mnCondPanel_->isChecked());
  // The tab takes two characters, so tab 3 is written as "03" and the positions after it do not
  // move.
  flags_.SetSlice(time_rank_flag::kTab, StrFormat("%2.2d", tcDtrk_->currentIndex()));
  s.WindowFlag = flags_;
  // The bounds of a minimised or maximised window are not worth restoring, so the ones stored
  // earlier remain.
  if (!isMinimized() && !isMaximized()) {
    s.WindowLeft = x();
    s.WindowTop = y();
    s.WindowWidth = width();
    s.WindowHeight = height();
  }
  ScreenWindow::closeEvent(event);
}

// Registers how a request for this screen is answered: a window is made for the card in the
// request and loaded from it. The request carries the card without its type, so the sender must
// really pass a RaceCard. The result is false without a card, and also when the first load was
// stopped.
void RegisterTimeRankScreens(ScreenRegistry& registry) {
  registry.Set<DispTimeRankReq>([](const DispTimeRankReq& r, const OpenContext& ctx) {
    auto* card = static_cast<RaceCard*>(r.card);
    if (card == nullptr) return false;
    auto* w = NewCardChildWindow<TfmDtrk>(ctx);
    return w->OpenForCard(*card, ctx.parent);
  });
}

}  // namespace zelq
