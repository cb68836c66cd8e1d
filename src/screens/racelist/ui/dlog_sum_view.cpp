/*
 * Builds the summary view and turns the user's choices into a grouped grid of results. Filter
 * controls write their state into engine_ and then call RefreshSumKind, which repeats ShowSumKind
 * with the last kind and rows. ShowSumKind lets the engine do the grouping, then shows either a
 * message or the grid. The grid itself holds no data: its delegate and headers draw from
 * gridData_, which points at engine_ and items_. Clicks go the other way, through items_, which
 * translates a grid column into an item number for sorting, drilling down or dragging.
 */
#include "screens/racelist/ui/dlog_sum_view.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDrag>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/open_requests_horses.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/output/dlog_sum_group_captions.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_sum_columns.h"
#include "screens/racelist/dlog_sum_item_text.h"
#include "screens/racelist/ui/dlog_grid.h"
#include "screens/racelist/ui/dlog_sum_grid_delegate.h"

namespace zelq {
namespace {

// The id a button gets in its group is also the filter value that ShowFilterState reads through
// checkedId().
QToolButton* FilterButton(QWidget* parent, QButtonGroup* group, int id, const char8_t* text) {
  auto* b = new QToolButton(parent);
  b->setText(Q(text));
  b->setCheckable(true);
  b->setAutoRaise(false);
  b->setFocusPolicy(Qt::NoFocus);
  group->addButton(b, id);
  // Id 0 is the choice that filters nothing, and it is checked from the start so that checkedId()
  // has a valid value.
  if (id == 0) b->setChecked(true);
  return b;
}

// The summary grid: a left-button drag from a group's name carries the name
// out as text (to the check lists of the main window).
class SumGrid : public QTableWidget {
 public:
  SumGrid(DlogSumView* view, QWidget* parent) : QTableWidget(parent), view_(view) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // A negative position means that no drag may start. Presses of other buttons set it, so they
    // cancel an earlier left press.
    pressAt_ = e->button() == Qt::LeftButton ? e->pos() : QPoint(-1, -1);
    QTableWidget::mousePressEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if ((e->buttons() & Qt::LeftButton) != 0 && pressAt_.x() >= 0 &&
        (e->pos() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
      // The cell under the press counts, not the one the mouse has reached by now.
      const QModelIndex at = indexAt(pressAt_);
      // Cleared before the drag is tried, so one press makes one attempt at most. When DragData
      // refuses, later moves go straight to the table's own range selection.
      pressAt_ = QPoint(-1, -1);
      if (QMimeData* data = view_->DragData(at.row(), at.column())) {
        auto* drag = new QDrag(this);
        // The drag object takes ownership of the data.
        drag->setMimeData(data);
        // Blocks until the drop or its cancellation, so the move is not passed on to the table
        // afterwards.
        drag->exec(Qt::CopyAction);
        return;
      }
    }
    QTableWidget::mouseMoveEvent(e);
  }

 private:
  // Not owned; the view is also the parent widget of this grid and outlives it.
  DlogSumView* view_;
  QPoint pressAt_{-1, -1};
};

}  // namespace

// Decides whether a cell may be dragged and returns its text, or null when the mouse should select
// cells as usual. The caller takes ownership of the result.
QMimeData* DlogSumView::DragData(int row, int col) const {
  // A press outside the cells arrives here as row and column -1.
  if (row < 0 || row >= grid_->rowCount() || col < 0 || col >= static_cast<int>(items_.size())) return nullptr;
  // Item 1 is looked up through items_, so the test holds wherever a layout places that column.
  if (items_[static_cast<size_t>(col)] != 1 || !SumKindDragsName(engine_.kind)) return nullptr;
  // "ドラッグは範囲選択を優先する": the drag selects cells instead.
  if (flags_ != nullptr && flags_->IsOn(dlog_flag::kDragRangeSel)) return nullptr;
  // The text function counts rows from 1, so grid row 0 is asked for as row 1.
  const QString name = ToQString(SumGridEditText(gridData_, col, row + 1)).trimmed();
  if (name.isEmpty()) return nullptr;
  auto* data = new QMimeData;
  data->setText(name);
  return data;
}

// Loads the stored layouts and index settings before BuildGuide, because building the guide
// already computes columns and reads the engine's state.
DlogSumView::DlogSumView(std::function<OpenContext()> context, std::function<void()> showList, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), showList_(std::move(showList)) {
  setObjectName(QStringLiteral("plSumView"));
  const DlogState& settings = DlogSettings();
  for (size_t n = 0; n < layouts_.size(); ++n) layouts_[n] = CompleteSumUserLayout(settings.DispSumFlags[n]);
  engine_.currentYear = Vlm().CurYear;
  // The window's options as the search takes them (confirmed positions counted).
  const DlogOptions options = ParseDlogWindowFlag("");
  engine_.tally.sumKakutei = options.sumKakutei;
  engine_.dispKakutei = options.dispKakutei;
  loaded_.host = this;
  loaded_.base = settings.ExtIndexSum[0];
  loaded_.width = settings.ExtIndexSum[1];
  loaded_.diffWidth = settings.ExtIndexSum[2];
  // The engine keeps a pointer to this member, so later changes to loaded_ reach it without
  // another assignment.
  engine_.loaded = &loaded_;
  BuildGuide();
}

// Creates every control, connects it and stacks the parts from top to bottom. The order matters:
// the grid must exist before its columns and menu are set up, the message label before tab changes
// can arrive, and the tab bar after the menu whose copy entries share its titles.
void DlogSumView::BuildGuide() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  kindPanel_ = new QLabel(this);
  kindPanel_->setObjectName(QStringLiteral("plSumKind"));
  kindPanel_->setAutoFillBackground(true);
  // A label has no clicked signal; eventFilter catches the mouse press instead.
  kindPanel_->installEventFilter(this);

  // The period, the filters, "最少レース機会数" and the sort state: one row
  // that goes on in further rows where the window is narrow.
  auto* filtersBox = new QWidget(this);
  auto* filters = new FlowLayout(filtersBox, 8);
  filters->setContentsMargins(0, 0, 0, 0);

  // "集計範囲の設定", its controls kept together.
  auto* periodBox = new QWidget(filtersBox);
  auto* period = new QHBoxLayout(periodBox);
  period->setContentsMargins(0, 0, 0, 0);
  allRange_ = new QRadioButton(Q(u8"全範囲"), this);
  someRange_ = new QRadioButton(Q(u8"指定範囲"), this);
  allRange_->setChecked(true);
  auto* periodGroup = new QButtonGroup(this);
  periodGroup->setObjectName(QStringLiteral("rgKikanFlag"));
  periodGroup->addButton(allRange_, 0);
  periodGroup->addButton(someRange_, 1);
  // Allows up to six digits, including none, so a half-typed date is accepted by the field itself.
  auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), this);
  start_ = new QLineEdit(this);
  end_ = new QLineEdit(this);
  start_->setObjectName(QStringLiteral("meStartDate"));
  end_->setObjectName(QStringLiteral("meEndDate"));
  for (QLineEdit* e : {start_, end_}) {
    e->setMaxLength(6);
    e->setValidator(digits);
    // The view starts with the full range, where the dates are only displayed.
    e->setEnabled(false);
    e->setFixedWidth(70);
  }
  exec_ = new QPushButton(Q(u8"実行"), this);
  exec_->setObjectName(QStringLiteral("btnShukeiExec"));
  exec_->setEnabled(false);
  period->addWidget(new QLabel(Q(u8"集計範囲の設定"), this));
  for (QWidget* w : std::initializer_list<QWidget*>{allRange_, someRange_, start_, new QLabel(Q(u8"～"), this),
                                                     end_, exec_}) {
    period->addWidget(w);
  }
  filters->addWidget(periodBox);
  // The two radio buttons exclude each other, so watching one of them covers both directions.
  connect(someRange_, &QRadioButton::toggled, this, [this](bool on) {
    start_->setEnabled(on);
    end_->setEnabled(on);
    exec_->setEnabled(on);
    engine_.period.flag = on ? 1 : 0;
    // Going back to the full range recomputes at once. Choosing a range does not, because the
    // dates still have to be entered and confirmed with the button.
    if (!on) RefreshSumKind();
  });
  connect(exec_, &QPushButton::clicked, this, [this] { btnShukeiExecClick(); });
  connect(start_, &QLineEdit::returnPressed, end_, [this] { end_->setFocus(); });
  connect(end_, &QLineEdit::returnPressed, exec_, [this] { exec_->setFocus(); });

  // The filter panels.
  const auto group = [&](const char* name, std::initializer_list<const char8_t*> texts) {
    auto* g = new QButtonGroup(this);
    g->setObjectName(QString::fromLatin1(name));
    g->setExclusive(true);
    // A group's buttons stay together in one row.
    auto* box = new QWidget(filtersBox);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    int id = 0;
    for (const char8_t* t : texts) row->addWidget(FilterButton(this, g, id++, t));
    filters->addWidget(box);
    // This signal comes from user clicks only, so checking a button in code starts no new summary.
    connect(g, &QButtonGroup::idClicked, this, [this] {
      // Must run first: it copies the controls into engine_.filters, which the refresh then uses.
      ShowFilterState();
      RefreshSumKind();
    });
    return g;
  };
  track_ = group("rgTrack", {u8"全", u8"芝", u8"ダート", u8"障害"});
  sex_ = group("rgSex", {u8"全性", u8"牡ｾﾝ", u8"牝"});
  eastWest_ = group("rgTozai", {u8"全", u8"関東", u8"関西", u8"他"});
  mark_ = group("rgMark", {u8"全", u8"有", u8"無"});
  multi_ = new QCheckBox(Q(u8"多頭出しのみ"), this);
  foreign_ = new QCheckBox(Q(u8"マル外のみ"), this);
  noFilly_ = new QCheckBox(Q(u8"牝馬限定除く"), this);
  for (QCheckBox* c : {multi_, foreign_, noFilly_}) {
    filters->addWidget(c);
    connect(c, &QCheckBox::toggled, this, [this] {
      ShowFilterState();
      RefreshSumKind();
    });
  }
  filters->addWidget(BuildSubCond());
  filters->addWidget(BuildPrevTrack());

  // "最少レース機会数" (kept together) and the sort state.
  FlowLayout* guide = filters;
  auto* countBox = new QWidget(filtersBox);
  auto* count = new QHBoxLayout(countBox);
  count->setContentsMargins(0, 0, 0, 0);
  count->addWidget(new QLabel(Q(u8"最少レース機会数"), this));
  raceCount_ = new QLineEdit(QStringLiteral("1"), this);
  raceCount_->setObjectName(QStringLiteral("edRaceCount"));
  // Typing is blocked so that each new value passes through edRaceCountDialog and the engine's
  // check.
  raceCount_->setReadOnly(true);
  raceCount_->setFixedWidth(50);
  raceCount_->installEventFilter(this);
  count->addWidget(raceCount_);
  auto* set = new QPushButton(Q(u8"設定"), this);
  set->setFocusPolicy(Qt::NoFocus);
  connect(set, &QPushButton::clicked, this, [this] { edRaceCountDialog(); });
  count->addWidget(set);
  guide->addWidget(countBox);
  sortLabel_ = new QLabel(this);
  sortLabel_->setObjectName(QStringLiteral("lbSortType"));
  guide->addWidget(BuildKindButtons());
  guide->addWidget(sortLabel_);
  guide->addWidget(BuildHorseOptions());
  guide->addWidget(BuildWorkOptions());
  guide->addWidget(BuildIndexRanges());
  guide->addWidget(BuildIndexBaseRow());

  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("plSubGrid"));
  message_->setAlignment(Qt::AlignCenter);
  grid_ = new SumGrid(this, this);
  grid_->setObjectName(QStringLiteral("dgDlog3"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The grid holds no items: the delegate and the header draw the cells.
  gridData_.engine = &engine_;
  gridData_.columns = &items_;
  // Replaces the default header, so it has to come before the sectionClicked connection below,
  // which binds to the header in place at that time.
  grid_->setHorizontalHeader(new SumGridHeader(gridData_, grid_));
  grid_->setItemDelegate(new SumGridDelegate(gridData_, [this] { return charWidth_; }, grid_));
  grid_->verticalHeader()->setVisible(false);
  // The fixed key column of the sortable kinds, with its title as the grid draws it.
  frozen_ = new FrozenColumns(grid_);
  // The overlay is a separate view and needs its own header object, fed from the same gridData_.
  auto* fixedTitles = new SumGridHeader(gridData_, frozen_->overlay());
  frozen_->overlay()->setHorizontalHeader(fixedTitles);
  BuildSumColumns();
  LayoutSumGrid();
  BuildGridPopup();
  grid_->installEventFilter(this);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
    // A title click withdraws the row cursor, which switches off the menu commands that work up to
    // or from the cursor.
    groupRowClicked_ = false;
    TitleClick(col);
  });
  connect(grid_, &QTableWidget::cellPressed, this, [this] { groupRowClicked_ = true; });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) { dgDlog3DblClick(row, col); });

  top->addWidget(BuildKindBar());
  // The kind panel and its "▼" pop up the full menu.
  auto* kindRow = new QHBoxLayout;
  kindRow->setSpacing(0);
  kindRow->addWidget(kindPanel_, 1);
  auto* kindDrop = new QToolButton(this);
  kindDrop->setObjectName(QStringLiteral("spbSumMenu"));
  kindDrop->setText(Q(u8"▼"));
  kindDrop->setFocusPolicy(Qt::NoFocus);
  connect(kindDrop, &QToolButton::clicked, this, [this] { PopupFullMenu(); });
  kindRow->addWidget(kindDrop);
  top->addLayout(kindRow);
  top->addWidget(filtersBox);
  top->addWidget(BuildSumTabs());
  top->addWidget(message_);
  top->addWidget(grid_, 1);
  horseTotals_ = new QLabel(this);
  horseTotals_->setObjectName(QStringLiteral("plHorseTotals"));
  horseTotals_->setWordWrap(true);
  horseTotals_->setVisible(false);
  top->addWidget(horseTotals_);
  // Comes last because it reads all filter controls, including those made by the helper builders,
  // and sets the starting colours and captions.
  ShowFilterState();
}

// Runs the summary for a kind and brings the whole view in line with the result. Only the address
// of rows is kept, so the caller's vector must stay alive for as long as RefreshSumKind may run
// again.
void DlogSumView::ShowSumKind(int kind, const std::vector<OS_UD>& rows) {
  engine_.rows = &rows;
  // Runs before the engine, which works with loaded_ through its pointer.
  if (syncLoaded) syncLoaded(loaded_);
  // The grid's rows count from 1 below the title row.
  const int top = grid_->rowCount() > 0 ? grid_->rowAt(0) + 1 : 0;
  const int row = grid_->currentRow() + 1;
  const SumShowResult r = engine_.ShowSumKind(kind, top, row);
  // These two results leave the panels, the message and the grid as they are.
  if (r.what == SumShow::kNoRows || r.what == SumShow::kList) return;
  // The kind panel names the kind; "項目集計→" comes back to it.
  // The long form: the time-series condition or the trend in brackets.
  kindPanel_->setText(ToQString(engine_.ItemCaption(3, kind)));
  kindPanel_->setProperty("kind", kind);
  ShowKindButtons();
  ShowHorseOptions();
  ShowWorkOptions();
  ShowIndexRanges();
  ShowIndexBaseRow();
  ShowPrevTrack();
  SetHelpContext(this, SumHelpTopic(kind));
  // With the full range chosen, the fields show the span of the data: the last row gives the start
  // and the first row the end. Dates typed for a chosen range are left alone, and the empty check
  // protects back() and front().
  if (engine_.period.flag == 0 && !rows.empty()) {
    start_->setText(ToQString(RunDate6(rows.back())));
    end_->setText(ToQString(RunDate6(rows.front())));
  }
  // The message cases return with the grid hidden, though the panels above already show the new
  // kind.
  switch (r.what) {
    case SumShow::kNeedsHorseData: ShowMessage(SJ(u8"馬データを読み込んで下さい (F11)")); return;
    case SumShow::kNeedsPrevRuns: ShowMessage(SJ(u8"前走成績を読み込んで下さい (Shift+F11)")); return;
    case SumShow::kMessage: ShowMessage(r.message); return;
    default: break;
  }
  message_->setVisible(false);
  grid_->setVisible(true);
  // The columns depend on the kind just set in the engine, so they are rebuilt before the groups
  // are drawn.
  BuildSumColumns();
  LayoutSumGrid();
  ShowGroups();
  if (!engine_.groups.empty()) {
    // The cursor and scroll position are taken from the engine only for a new kind; after a filter
    // change the grid keeps its own.
    if (r.kindChanged) {
      grid_->setCurrentCell(r.row - 1, 1);
      // Engine rows count from 1, so top 5 scrolls to grid row 4. The clamp keeps a top of 0 at
      // the first row.
      grid_->scrollTo(grid_->model()->index(std::max(r.top - 1, 0), 0), QAbstractItemView::PositionAtTop);
    }
    grid_->setFocus();
  }
}

// Does nothing until a kind has been shown once, so controls may call it at any time.
void DlogSumView::RefreshSumKind() {
  if (engine_.kind > 0 && engine_.rows != nullptr) ShowSumKind(engine_.kind, *engine_.rows);
}

// Empties the grid as well as hiding it. A visible message_ also tells tcDlogSChange to leave the
// groups alone.
void DlogSumView::ShowMessage(const std::string& text) {
  grid_->setRowCount(0);
  grid_->setVisible(false);
  horseTotals_->setVisible(false);
  message_->setText(ToQString(text));
  message_->setVisible(true);
}

// Brings the grid up to date with engine_.groups. FillGridData comes first because the delegate
// and headers draw from what it prepares.
void DlogSumView::ShowGroups() {
  FillGridData();
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(engine_.groups.size()));
  LayoutSumCells();
  sortLabel_->setText(ToQString(engine_.sortLabel));
  ShowHorseTotals();
  // The cells are not table items, so Qt does not notice new values behind them. Both the body and
  // the header are asked to repaint, otherwise old text could stay on screen.
  grid_->viewport()->update();
  grid_->horizontalHeader()->viewport()->update();
}

void DlogSumView::ShowHorseTotals() {
  // The totals line belongs to kind 3 alone and is hidden for all others.
  horseTotals_->setVisible(engine_.kind == 3);
  if (engine_.kind != 3) return;
  const std::array<std::string, 6>& t = engine_.horseTotals;
  horseTotals_->setText(Q(u8"出走頭数  ") + ToQString(t[0]) + Q(u8" 頭　　勝馬頭数  ") + ToQString(t[1]) +
                        Q(u8" 頭　　勝馬率  ") + ToQString(t[2]) + Q(u8"　　1頭当賞金  ") + ToQString(t[3]) +
                        Q(u8"　　平均勝利距離  ") + ToQString(t[4]) + Q(u8"　　平均連対距離  ") + ToQString(t[5]));
}

// Copies the state of the controls into the engine's filters, then colours the controls to match.
// It starts no summary itself; callers follow it with RefreshSumKind.
void DlogSumView::ShowFilterState() {
  SumFilters& f = engine_.filters;
  f.track = track_->checkedId();
  f.sex = sex_->checkedId();
  f.eastWest = eastWest_->checkedId();
  f.mark = mark_->checkedId();
  f.multiOnly = multi_->isChecked();
  f.foreignOnly = foreign_->isChecked();
  f.noFillyRaces = noFilly_->isChecked();
  ShowPrevTrackState();
  // Active filters stand out in aqua.
  const auto paint = [](QWidget* w, bool on) { w->setStyleSheet(on ? QStringLiteral("background: aqua") : QString()); };
  for (QButtonGroup* g : {track_, sex_, eastWest_, mark_}) {
    // Id 0 filters nothing, so a group left on its first button gets no colour.
    for (QAbstractButton* b : g->buttons()) paint(b, g->checkedId() > 0 && b->isChecked());
  }
  for (QCheckBox* c : {multi_, foreign_, noFilly_}) paint(c, c->isChecked());
  // A minimum of 1 leaves out nothing and counts as inactive.
  paint(raceCount_, engine_.MinRaceCount() > 1);
  subCond_->setText(ToQString(engine_.SubConditionPanelCaption()));
  subCond_->setToolTip(f.subCond == 0 ? Q(u8"いくつかの条件の中のひとつで対象データを絞り込むことが出来ます")
                                      : ToQString(engine_.SubConditionPanelCaption()));
  subCond_->setStyleSheet(f.subCond == 0 ? QStringLiteral("background: white") : QStringLiteral("background: aqua"));
}

// Passes the item number rather than the column, so sorting does not depend on the layout. The
// grid is redrawn only when the engine reports a change.
void DlogSumView::TitleClick(int col) {
  if (col < 0 || col >= static_cast<int>(items_.size())) return;
  if (engine_.TitleClick(items_[static_cast<size_t>(col)])) ShowGroups();
}

// Serves both a double click and the Return key. The engine decides what the cell leads to and
// supplies the key; this method only opens the matching screen.
void DlogSumView::dgDlog3DblClick(int row, int col) {
  // Return without a current cell arrives as column -1 and ends here.
  if (col < 0 || col >= static_cast<int>(items_.size())) return;
  const SumDrill d = engine_.DblClickTarget(row, items_[static_cast<size_t>(col)]);
  const OpenContext ctx = context_();
  switch (d.what) {
    case SumDrill::kJockey: DispKisiData(Vlm().GetKisiByCodeStr(d.key), ctx); break;
    case SumDrill::kTrainer: DispChokData(Vlm().GetChokByCodeStr(d.key), ctx); break;
    case SumDrill::kHorse: DispUmaData(d.key, ctx); break;
    // The request carries a name here, not a code as for jockeys and trainers.
    case SumDrill::kSirePedigree: {
      DispKettoHyoByNameReq req;
      req.name = d.key;
      Vlm().Screens().Call(req, ctx);
      break;
    }
    case SumDrill::kRaceResult: DispRaceResult(d.key, "", "", ctx); break;
    case SumDrill::kGroupHorses: OpenMatchedHorses(d.key); break;
    case SumDrill::kOwner: DispOwnerData(StrToIntZ(d.key), ctx); break;
    case SumDrill::kNone: break;
  }
}

void DlogSumView::btnShukeiExecClick() {
  engine_.period.start = FromQString(start_->text());
  engine_.period.end = FromQString(end_->text());
  // Works on the two dates just stored and may rewrite them, so the fields are filled again from
  // the engine before the refresh.
  engine_.SetSumRange();
  // The edits show the dates as the range took them (swapped when reversed).
  start_->setText(ToQString(engine_.period.start));
  end_->setText(ToQString(engine_.period.end));
  RefreshSumKind();
}

void DlogSumView::edRaceCountDialog() {
  bool ok = false;
  const QString text = QInputDialog::getText(this, Q(u8"最少レース機会数の設定"), Q(u8"指定した機会数未満のデータは省かれます"),
                                             QLineEdit::Normal, raceCount_->text(), &ok);
  // Leaves the count as it was when the dialog is cancelled or the engine refuses the text.
  if (!ok || !engine_.SetRaceCount(FromQString(text))) return;
  // Shows the engine's own form of the number, which may differ from what was typed.
  raceCount_->setText(ToQString(engine_.raceCountText));
  ShowFilterState();
  RefreshSumKind();
}

// Handles events of the child widgets this view watches. Returning true swallows the event;
// anything not handled goes on to the base class.
bool DlogSumView::eventFilter(QObject* watched, QEvent* event) {
  // The label "集計項目メニュー" and the kind panel pop up the full menu.
  if ((watched == kindPanel_ || watched == menuLabel_) && event->type() == QEvent::MouseButtonPress) {
    PopupFullMenu();
    return true;
  }
  if (watched == raceCount_ && (event->type() == QEvent::MouseButtonDblClick ||
                                (event->type() == QEvent::KeyPress &&
                                 static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return))) {
    edRaceCountDialog();
    return true;
  }
  // The resize is not swallowed, because the table still has to process it.
  if (watched == grid_ && event->type() == QEvent::Resize) FitSumScrollBar();
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      dgDlog3DblClick(grid_->currentRow(), grid_->currentColumn());
      return true;
    }
    if (key->key() == Qt::Key_Space && tabs_ != nullptr) {
      // The next summary tab (Shift: the previous one), wrapping.
      const int n = tabs_->count();
      // Adding n - 1 steps back without going negative. With 5 tabs, Space on tab 4 gives (4 + 1)
      // % 5 = 0, and Shift+Space on tab 0 gives (0 + 4) % 5 = 4. The index change then runs
      // tcDlogSChange.
      tabs_->setCurrentIndex((SumTab() + ((key->modifiers() & Qt::ShiftModifier) != 0 ? n - 1 : 1)) % n);
      return true;
    }
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Slash) {
      // A block selection collapses first; a single cell goes back to the list.
      if (HasMultiCellSelection(grid_)) {
        grid_->setCurrentCell(grid_->currentRow(), grid_->currentColumn(), QItemSelectionModel::ClearAndSelect);
      } else {
        showList_();
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
