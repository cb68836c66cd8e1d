/*
 * Shows the runners of a race card beside the races in which they ran, in two grids that act as
 * one table. OpenForCard sets the card and the starting filters; from then on a filter change goes
 * through BuildMeetings, which makes the list, lays out both grids and fills them. A change of
 * mode or mark set just refills cells. The fill methods write one CellPaint per cell into
 * row-major lists, from which the delegates draw. The switches are read when the window is made
 * and stored when it closes.
 */
#include "screens/matchups/ui/taisen_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/day_numbers.h"
#include "foundation/input_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/screen_scale.h"
#include "foundation/number_parse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/matchups/taisen_cells.h"
#include "screens/matchups/taisen_source.h"
#include "screens/matchups/taisen_star_table.h"
#include "screens/matchups/ui/taisen_cell_delegate.h"
#include "screens/matchups/ui/taisen_filter_bar.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_child_window.h"
#include "screens/results/race/results_side_texts.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_race.h"

namespace zelq {

namespace {

constexpr int kDtaiImage = 2;

// The built-in headers are hidden because the titles are ordinary cells in the top rows. Editing
// is off; changes go through the double-click handlers.
QTableWidget* TaisenGrid(const char* name) {
  auto* g = new QTableWidget;
  g->setObjectName(name);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  return g;
}

// The table owns the item and deletes the one it replaces, so cells can be refilled freely. Row
// and column must lie inside the grid's present size.
void SetCell(QTableWidget* g, int row, int col, const std::string& text) {
  auto* item = new QTableWidgetItem(ToQString(text));
  g->setItem(row, col, item);
}

}  // namespace

TfmDtai::TfmDtai(QWidget* parent) : ScreenWindow("fmDtai", parent) {
  setWindowTitle(Q(u8"対戦成績表"));
  // Has to precede the filter bar, whose constructor shows these switches at once.
  flags_ = ParseTaisenFlags(TaisenSettings().WindowFlag);
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);

  auto* bar = new QMenuBar(body);
  QMenu* disp = bar->addMenu(Q(u8"表示(&D)"));
  // The entries made here call FunctionKey with a key number, so the menu and the keys take the
  // same path.
  const auto act = [this, disp](const char* name, const char8_t* text, auto fn) {
    QAction* a = disp->addAction(Q(text));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, fn);
    return a;
  };
  act("mmPrevMode", u8"↑前表示モード", [this] { FunctionKey(3); });
  act("mmNextMode", u8"↓次表示モード", [this] { FunctionKey(4); });
  act("mmTaisenResult", u8"簡易星取表", [this] { FunctionKey(6); });
  act("mmAllRead", u8"単独開催も含める", [this] { FunctionKey(11); });
  disp->addSeparator();
  AddFlagMenu(disp);
  disp->addSeparator();
  act("mmClose", u8"対戦成績を閉じる(&X)", [this] { FunctionKey(12); });
  top->addWidget(bar);

  tools_ = new QWidget(body);
  auto* toolBox = new QVBoxLayout(tools_);
  toolBox->setContentsMargins(0, 0, 0, 0);
  // Both tool rows wrap on a narrow or enlarged window rather than squeeze.
  auto* toolRow = new QWidget(tools_);
  auto* tools = new FlowLayout(toolRow, 4);
  tools->setContentsMargins(0, 0, 0, 0);
  static const std::pair<const char8_t*, const char8_t*> kTracks[] = {
      {u8"全", u8"全てのレースを選択"},
      {u8"芝", u8"平地芝レースのみを選択"},
      {u8"ダ", u8"平地ダートレースのみを選択"},
      {u8"障", u8"障害レースのみを選択"}};
  for (int t = 0; t < 4; ++t) {
    QToolButton* b =
        NamedToolButton(body, ("spbTrack" + std::to_string(t)).c_str(), kTracks[t].first);
    b->setToolTip(Q(kTracks[t].second));
    b->setCheckable(true);
    b->setChecked(t == 0);
    // The clicked signal comes from the user and not from setChecked, so SetTrack can set the
    // buttons without being called again.
    connect(b, &QToolButton::clicked, this, [this, t] { SetTrack(t); });
    tracks_.push_back(b);
    tools->addWidget(b);
  }
  cbAllRead_ = new QCheckBox(Q(u8"単独成績も含める"), body);
  cbAllRead_->setObjectName("cbAllRead");
  // Uses toggled, which also fires when the box is switched by code; the F11 key relies on that to
  // update the filter and rebuild.
  connect(cbAllRead_, &QCheckBox::toggled, this, [this](bool on) {
    filters_.includeSingles = on;
    BuildMeetings();
  });
  tools->addWidget(cbAllRead_);
  cbxMode_ = new QComboBox(body);
  cbxMode_->setObjectName("cbxMode");
  for (const std::string& t : TaisenModeTexts()) cbxMode_->addItem(ToQString(t));
  // Uses activated, which fires for a user's choice only, so setting the index in SetMode or
  // OpenForCard does not come back here.
  connect(cbxMode_, &QComboBox::activated, this, [this](int i) { SetMode(i); });
  tools->addWidget(cbxMode_);
  QToolButton* star = NamedToolButton(body, "spbTaisenResult", u8"簡易星取表");
  connect(star, &QToolButton::clicked, this, [this] { ShowStarTable(); });
  tools->addWidget(star);
  toolBox->addWidget(toolRow);
  filterBar_ = new DtaiFilterBar(filters_, flags_, tools_);
  filterBar_->rebuild = [this] { BuildMeetings(); };
  // The runner grid is refilled too, because the title of its mark column is the symbol of the
  // selected set.
  filterBar_->repaint = [this] {
    FillRunnerCells();
    FillMeetingCells();
  };
  toolBox->addWidget(filterBar_);
  top->addWidget(tools_);

  auto* split = split_ = new QSplitter(Qt::Horizontal, body);
  split->setObjectName("Panel3");
  auto* left = new QWidget;
  auto* leftBox = new QVBoxLayout(left);
  leftBox->setContentsMargins(0, 0, 0, 0);
  sgDen0_ = TaisenGrid("sgDen0");
  // The race count sits on the runner grid's three empty top rows, so both
  // grids' rows stay level.
  lbCount_ = new QLabel(sgDen0_);
  lbCount_->setObjectName("lbCount");
  lbCount_->setAutoFillBackground(true);
  leftBox->addWidget(sgDen0_);
  split->addWidget(left);
  auto* right = new QWidget;
  auto* rightBox = new QVBoxLayout(right);
  rightBox->setContentsMargins(0, 0, 0, 0);
  lbEmpty_ = new QLabel(Q(u8"データがありません"), right);
  lbEmpty_->setObjectName("lbEmpty");
  rightBox->addWidget(lbEmpty_);
  dgDtai_ = TaisenGrid("dgDtai");
  rightBox->addWidget(dgDtai_);
  split->addWidget(right);
  top->addWidget(split, 1);
  setWidget(body);

  // The two grids scroll together and share the current row.
  connect(sgDen0_->verticalScrollBar(), &QScrollBar::valueChanged, dgDtai_->verticalScrollBar(),
          &QScrollBar::setValue);
  // The two connections do not chase each other: setValue with an unchanged value sends no signal.
  connect(dgDtai_->verticalScrollBar(), &QScrollBar::valueChanged, sgDen0_->verticalScrollBar(),
          &QScrollBar::setValue);
  // The meeting grid may have no columns, and then there is no cell to make current. A current
  // column of -1, when none is chosen yet, becomes 0.
  connect(sgDen0_, &QTableWidget::cellClicked, this, [this](int r, int) {
    if (dgDtai_->columnCount() > 0)
      dgDtai_->setCurrentCell(r, std::max(dgDtai_->currentColumn(), 0));
  });
  connect(dgDtai_, &QTableWidget::cellClicked, this, [this](int r, int) {
    sgDen0_->setCurrentCell(r, std::max(sgDen0_->currentColumn(), 0));
  });
  connect(dgDtai_, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int c) { MeetingDoubleClicked(r, c); });
  connect(sgDen0_, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int c) { RunnerDoubleClicked(r, c); });
  // A view does not take ownership of its delegate, so the grid is passed as parent to have it
  // deleted with the grid. The delegate calls back into this window for each cell it draws.
  sgDen0_->setItemDelegate(
      new DtaiCellDelegate([this](int r, int c) { return RunnerPaint(r, c); }, sgDen0_));
  dgDtai_->setItemDelegate(
      new DtaiCellDelegate([this](int r, int c) { return MeetingPaint(r, c); }, dgDtai_));
  sgDen0_->installEventFilter(this);
  dgDtai_->installEventFilter(this);
  // Paired with the removal in the destructor; a closed window left in the list would be a
  // dangling pointer.
  Vlm().receivers().Add(this);

  SetKeys(12, KeyLabels({{3, u8"↑表示"}, {4, u8"↓表示"}, {11, u8"単独成績"}, {12, u8"閉じる"}}),
          [this](int code) { FunctionKey(code); });
}

TfmDtai::~TfmDtai() { Vlm().receivers().Remove(this); }

// The card is borrowed, not copied: the window reads it and completes its runs in place, so the
// card must outlive the window.
void TfmDtai::OpenForCard(RaceCard& card, WindowHistory::NodeId parent) {
  card_ = &card;
  Register(parent, kDtaiImage, SJ(u8"対戦成績表"));
  // Holds BuildMeetings back while the filters and controls are only partly set; the single build
  // comes below, once the window has its size.
  busy_ = true;
  filters_.distance = card.header.distance;
  // Turns a rank counted from 1 into the class box's index, so rank 5 gives 4. Rank 0 gives -1,
  // which the filter bar shows as its first entry.
  filters_.classChoice = ClassRank9(card.header.classCode) - 1;
  filters_.raceMarkKind = flags_.raceMarkKind;
  cbxMode_->setCurrentIndex(flags_.mode);
  filterBar_->ShowValues();
  busy_ = false;
  // No stored bounds: as large as the client area allows.
  if (QMdiArea* area = mdiArea()) resize(area->viewport()->size());
  BuildMeetings();
  ShowWindow();
  // Comes after the build and the showing, as it needs the final row count and the real positions
  // of the widgets.
  FitHeightToRows();
  sgDen0_->setFocus();
}

void TfmDtai::FitHeightToRows() {
  if (isMaximized() || widget() == nullptr) return;
  // A short card needs no more height than its rows, the meeting grid's
  // scroll bar and the bars above the grids.
  widget()->layout()->activate();
  const int top = sgDen0_->mapTo(widget(), QPoint(0, 0)).y();
  const int rowHeight = sgDen0_->verticalHeader()->defaultSectionSize();
  // With the grids starting at 80, rows of 25, 20 rows and a scroll bar of 16: 80 + 26 * 20 + 16 +
  // 7 = 623 pixels.
  const int body = top + (rowHeight + 1) * sgDen0_->rowCount() +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 7;
  // The window's own title bar and borders, which resize counts but the inner widget's height does
  // not. The window is only ever made lower here, so a long card keeps its size and scrolls.
  const int frame = height() - widget()->height();
  if (body < widget()->height()) resize(width(), frame + body);
}

void TfmDtai::BuildMeetings() {
  if (busy_ || card_ == nullptr) return;
  CardMeetingSource source(*card_);
  // The qualifier is needed because the method of the same name hides the free function. Layout
  // must follow at once and go before the fills, since they take their row and column counts from
  // the grids.
  meetings_ = zelq::BuildMeetings(card_->runners, filters_, source);
  ApplyLayout();
  FillRunnerCells();
  FillMeetingCells();
}

// The comment row is the last one, below the runners. Without it the result is -1, which is no row
// of the grid.
int TfmDtai::commentRow() const {
  if (!flags_.comments || card_ == nullptr) return -1;
  return kTaisenFixedRows + static_cast<int>(card_->runners.size());
}

void TfmDtai::ApplyLayout() {
  // The tool bar and the race count grow with "この画面の表以外の文字等をを拡大する".
  const int percent = flags_.large ? GetLargeScalePercent() : 100;
  ScaleWidgetFonts(percent, &percent_, {tools_, lbCount_});
  const int runners = card_ != nullptr ? static_cast<int>(card_->runners.size()) : 0;
  // Both grids get this same row count; the shared scrolling and current row depend on it.
  const int rows = kTaisenFixedRows + runners + (flags_.comments ? 1 : 0);
  const std::vector<TaisenColumn> cols = TaisenRunnerColumns(flags_.odds);
  // Both grids in the grid font of the settings, a character unit wide and
  // two units and a pixel high.
  TVLM& v = Vlm();
  // Widths and heights follow from this unit. With a unit of 8 and a CellSize of 1, rows are 17
  // pixels high and a column of 10 characters is 8 * 10 + 5 = 85 wide.
  const int ch = std::max(4, v.GridFontSize(0));
  const QFont gridFont = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1)));
  const int pad = v.MainWindow.CellSize + 4;
  for (QTableWidget* g : {sgDen0_, dgDtai_}) {
    g->setFont(gridFont);
    g->verticalHeader()->setDefaultSectionSize(ch * 2 + 1);
  }
  sgDen0_->setColumnCount(static_cast<int>(cols.size()));
  sgDen0_->setRowCount(rows);
  // The column count changes with the odds switch, so the old span is dropped before the new one
  // is set over the full width.
  sgDen0_->clearSpans();
  sgDen0_->setSpan(0, 0, kTaisenFixedRows - 1, static_cast<int>(cols.size()));
  const QModelIndex countCell = sgDen0_->model()->index(0, 0);
  // Set once only: Qt deletes an index widget when another is set on its cell, so setting the
  // label again would destroy it.
  if (sgDen0_->indexWidget(countCell) != lbCount_) sgDen0_->setIndexWidget(countCell, lbCount_);
  int natural = 4;
  for (size_t c = 0; c < cols.size(); ++c) {
    sgDen0_->setColumnWidth(static_cast<int>(c), ch * cols[c].chars + pad);
    natural += ch * cols[c].chars + pad + 1;
  }
  // The runner grid keeps its natural width; the meetings take the rest.
  // The splitter narrows the runners' panel down to 10 pixels, never wider.
  naturalWidth_ = natural;
  split_->widget(0)->setMinimumWidth(10);
  split_->widget(0)->setMaximumWidth(natural);
  // The second size is at least the runner grid's width, which keeps it positive when the splitter
  // is still narrow.
  split_->setSizes({natural, std::max(split_->width() - natural, natural)});
  dgDtai_->setRowCount(rows);
  dgDtai_->setColumnCount(static_cast<int>(meetings_.size()));
  for (int c = 0; c < dgDtai_->columnCount(); ++c)
    dgDtai_->setColumnWidth(c, ch * kTaisenMeetingChars + pad);
  // With no meetings the grid gives way to the "データがありません" label, and the other way round.
  dgDtai_->setVisible(!meetings_.empty());
  lbEmpty_->setVisible(meetings_.empty());
  lbCount_->setText(
      ToQString(SJ(u8"対象レース数 :") + StrFormat("%3d", static_cast<int>(meetings_.size()))));
}

// Cells lie row by row: with 6 columns, row 2, column 3 is entry 15. Anything outside the list, as
// before the first fill, gives an empty cell.
CellPaint TfmDtai::RunnerPaint(int row, int col) const {
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(sgDen0_->columnCount()) +
                   static_cast<size_t>(col);
  return row >= 0 && col >= 0 && i < runnerPaint_.size() ? runnerPaint_[i] : CellPaint{};
}

CellPaint TfmDtai::MeetingPaint(int row, int col) const {
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(dgDtai_->columnCount()) +
                   static_cast<size_t>(col);
  return row >= 0 && col >= 0 && i < meetingPaint_.size() ? meetingPaint_[i] : CellPaint{};
}

// Uses the same row-by-row index as the paint list; the two are sized together in
// FillMeetingCells.
std::string TfmDtai::MeetingHint(int row, int col) const {
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(dgDtai_->columnCount()) +
                   static_cast<size_t>(col);
  return row >= 0 && col >= 0 && i < hints_.size() ? hints_[i] : std::string();
}

void TfmDtai::FillRunnerCells() {
  if (card_ == nullptr) return;
  const int rows = sgDen0_->rowCount(), cols = sgDen0_->columnCount();
  const std::vector<TaisenColumn> titles = TaisenRunnerColumns(flags_.odds);
  TaisenLook look = ReadTaisenLook(flags_.stripes, flags_.raceMarkColour, flags_.odds, flags_.mode,
                                   flags_.markSet);
  const std::string yy = card_->header.Date6().substr(0, 2);
  // Sized from the grid as laid out, so ApplyLayout must have run after a change in runners,
  // columns or the comment row.
  runnerPaint_.assign(static_cast<size_t>(rows * cols), CellPaint{});
  for (int row = 0; row < rows; ++row) {
    // The runner's number counted from 1; it is 0 or less in the title rows, and one past the last
    // runner in the comment row.
    const int n = row - kTaisenFixedRows + 1;
    const bool runnerRow = n >= 1 && n <= static_cast<int>(card_->runners.size());
    const TaisenRunnerFacts facts =
        runnerRow ? CardRunnerFacts(card_->runners[static_cast<size_t>(n - 1)], n, yy, look)
                  : TaisenRunnerFacts{};
    for (int col = 0; col < cols; ++col) {
      CellPaint p;
      if (row < kTaisenFixedRows) {
        // The mark column's title is the selected set's symbol.
        const std::string title =
            col == 2 ? MarkSymbolText(flags_.markSet) : titles[static_cast<size_t>(col)].title;
        p = TaisenRunnerTitleCell(row, title);
      } else if (runnerRow) {
        p = TaisenRunnerGridCell(look, card_->runners[static_cast<size_t>(n - 1)], facts, col);
      } else {
        p = TaisenRunnerCommentCell(col);
      }
      // The text goes into the item before the paint is moved into the list, as p is empty
      // afterwards.
      SetCell(sgDen0_, row, col, p.text);
      runnerPaint_[static_cast<size_t>(row * cols + col)] = std::move(p);
    }
  }
  sgDen0_->viewport()->update();
}

void TfmDtai::FillMeetingCells() {
  if (card_ == nullptr) return;
  const int rows = dgDtai_->rowCount(), cols = dgDtai_->columnCount();
  const int cardDay = DateNumYymmdd(card_->header.Date6());
  TaisenLook look = ReadTaisenLook(flags_.stripes, flags_.raceMarkColour, flags_.odds, flags_.mode,
                                   flags_.markSet);
  // The pieces of a cell follow one another in the grid font's width.
  look.charWidth = dgDtai_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  CardMeetingSource source(*card_);
  meetingPaint_.assign(static_cast<size_t>(rows * cols), CellPaint{});
  hints_.assign(static_cast<size_t>(rows * cols), std::string());
  // Keeps item, paint and hint of one cell together. SetCell comes first because the tooltip needs
  // the new item, and the moves come last because p and hint are used before them.
  const auto put = [&](int row, int col, CellPaint p, std::string hint) {
    SetCell(dgDtai_, row, col, p.text);
    if (!hint.empty()) dgDtai_->item(row, col)->setToolTip(ToQString(hint));
    meetingPaint_[static_cast<size_t>(row * cols + col)] = std::move(p);
    hints_[static_cast<size_t>(row * cols + col)] = std::move(hint);
  };
  for (int c = 0; c < cols; ++c) {
    const std::string& entry = meetings_[static_cast<size_t>(c)];
    const std::vector<MeetingRef> refs = MeetingRefs(entry);
    if (refs.empty()) continue;
    OS_UD* first = RefRun(card_->runners, refs[0]);
    if (first != nullptr) {
      // The header cells are made from the first runner's run, so it has to be complete before
      // they are built.
      if (!HoldsRun(*first)) {
        source.CompleteRun(card_->runners[static_cast<size_t>(refs[0].runner - 1)], *first);
      }
      // The race key is the 8 characters from offset 5 of the entry; the same slice finds the
      // race's mark and its comment.
      const std::string raceKey = entry.substr(5, 8);
      const std::string mark = source.RaceMark(raceKey, flags_.raceMarkKind);
      for (int row = 0; row < kTaisenFixedRows; ++row)
        put(row, c, TaisenHeaderCell(look, row, *first, mark, cardDay), {});
      if (commentRow() >= 0) {
        std::string comment;
        GetRaceComment(raceKey, &comment);
        put(commentRow(), c, TaisenCommentRowCell(comment),
            TaisenHintText(true, flags_.mode, first, comment, {}));
      }
    }
    // Goes over the runners of the card rather than the references, so that a runner missing from
    // this race also gets its cell, made from a null run and empty extras.
    for (int p = 1; p <= static_cast<int>(card_->runners.size()); ++p) {
      OS_UD* run = MeetingRun(card_->runners, entry, p);
      O_UD& runner = card_->runners[static_cast<size_t>(p - 1)];
      // Completion happens here, as each cell is built, so both the extras and the cell text see
      // the loaded run.
      if (run != nullptr && !HoldsRun(*run)) source.CompleteRun(runner, *run);
      const TaisenCellExtras x =
          run == nullptr ? TaisenCellExtras{}
                         : CardCellExtras(*card_, runner, *run, flags_.mode, flags_.markSet);
      const int row = kTaisenFixedRows + p - 1;
      put(row, c, TaisenMeetingCell(look, row, run, x),
          TaisenHintText(false, flags_.mode, run, {}, x.comment));
    }
  }
  // The paint lists are not part of the table's data, so the view is told to redraw.
  dgDtai_->viewport()->update();
}

void TfmDtai::SetTrack(int track) {
  filters_.track = track;
  // A click on the checked button would switch it off, so all buttons are set again and exactly
  // the chosen one stays down.
  for (size_t t = 0; t < tracks_.size(); ++t) tracks_[t]->setChecked(static_cast<int>(t) == track);
  BuildMeetings();
}

void TfmDtai::SetMode(int mode) {
  // Wraps at both ends. C++ keeps the sign in a remainder, hence the added term: from mode 0, F3
  // gives -1, then 15; from mode 15, F4 gives 16, then 0.
  flags_.mode = ((mode % kTaisenModes) + kTaisenModes) % kTaisenModes;
  cbxMode_->setCurrentIndex(flags_.mode);
  FillMeetingCells();
}

void TfmDtai::ShowStarTable() {
  if (card_ == nullptr || meetings_.empty()) return;
  CardMeetingSource source(*card_);
  // Counting may complete more of the card's runs; they are the same objects the grids read, so
  // nothing is loaded twice for them.
  const std::string text = StarTableText(card_->runners, meetings_, card_->header, source);
  ShowDataDump(text, SJ(u8"対戦勝敗星取表"));
}

void TfmDtai::MeetingDoubleClicked(int row, int column) {
  // The Enter key also ends up here with the current cell, which is -1 when there is none.
  if (card_ == nullptr || column < 0 || column >= static_cast<int>(meetings_.size())) return;
  const std::string& entry = meetings_[static_cast<size_t>(column)];
  const std::vector<MeetingRef> refs = MeetingRefs(entry);
  if (row == commentRow()) {
    // Race comments are kept for the central racecourses' races only.
    const OS_UD* first = refs.empty() ? nullptr : RefRun(card_->runners, refs[0]);
    bool numeric = false;
    // The test is whether the racecourse code reads as a number; a code with letters, or a missing
    // first run, ends the action without a dialog.
    if (first != nullptr) StrToInt64Z(first->OSJyoCD.view(), &numeric);
    if (!numeric) return;
    if (EditRaceCommentOf(entry.substr(5, 8), TaisenCommentTitle(*first))) FillMeetingCells();
    return;
  }
  if (row < kTaisenFixedRows) return;
  // The first row below the fixed ones is runner 1. A runner without a reference in this race
  // opens nothing.
  const int runner = row - kTaisenFixedRows + 1;
  for (const MeetingRef& r : refs) {
    if (r.runner == runner) {
      OpenPastRunResult(*card_, runner, r.run);
      return;
    }
  }
}

// The common entry for the menu, the key bar and the keys pressed in the grids; other codes are
// ignored.
void TfmDtai::FunctionKey(int code) {
  switch (code) {
    case kKeyF3:
      SetMode(flags_.mode - 1);
      break;
    case kKeyF4:
      SetMode(flags_.mode + 1);
      break;
    case kKeyF6:
      ShowStarTable();
      break;
    case kKeyF11:
      // Toggling the box is enough, since its handler sets the filter and rebuilds; the box and
      // the filter cannot drift apart.
      cbAllRead_->toggle();
      break;
    case kKeyF12:
      close();
      break;
    default:
      break;
  }
}

bool TfmDtai::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sgDen0_ || watched == dgDtai_) {
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { FunctionKey(code); };
    keys.close = [this] { close(); };
    // Enter does the same as a double click on the current cell of the grid that has the keyboard.
    keys.enter = [this, watched] {
      if (watched == dgDtai_) MeetingDoubleClicked(dgDtai_->currentRow(), dgDtai_->currentColumn());
      if (watched == sgDen0_) RunnerDoubleClicked(sgDen0_->currentRow(), sgDen0_->currentColumn());
    };
    // Moving between the grids is tried before the general window keys. A key that neither takes
    // goes on to the base class.
    if (ArrowBetweenGrids(watched, event) || FilterChildWindowKey(event, keys)) return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

void TfmDtai::closeEvent(QCloseEvent* event) {
  // The switches reach the settings here, so changes made in this window are stored as it closes.
  // The race filters are not among them and start afresh with the next window.
  TaisenSettings().WindowFlag = TaisenFlagsText(flags_);
  ScreenWindow::closeEvent(event);
}

// Ties the open request to this window. The cast is unchecked, so the request must carry a
// RaceCard; without a card no window is made and false is returned.
void RegisterHeadToHeadScreens(ScreenRegistry& registry) {
  registry.Set<DispHeadToHeadReq>([](const DispHeadToHeadReq& r, const OpenContext& ctx) {
    auto* card = static_cast<RaceCard*>(r.card);
    if (card == nullptr) return false;
    auto* w = NewCardChildWindow<TfmDtai>(ctx);
    w->OpenForCard(*card, ctx.parent);
    return true;
  });
}

}  // namespace zelq
