/*
 * Lays out the day's meetings side by side, one table per meeting, and moves the cursor between
 * them. The view creates columns on demand and keeps them for later days; ArrangeMeetingColumns
 * then shows those the day uses, has each table rebuild its cells and sizes, and fills the
 * headers. Each table turns its rows into race indexes through the core and sends actions there.
 * Only the table with the keyboard focus marks its row, so focus and current row have to be
 * changed in that order.
 */
#include "screens/raceday/ui/dden_parallel_view.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/race_key_text.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/table_sizes.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_race_cell_painter.h"
#include "userdata/comment_edit.h"

namespace zelq {
namespace {

// Every grid is a title row and twelve races high.
constexpr int kParallelGridRows = 13;
// [MAIN_WINDOW] WindowFlag character 39: comments in the comment font.
constexpr int kParallelCommentFontFlag = 39;

}  // namespace

// The column number counts from 0 while the object names count from 1, so column 0 is dg1.
ParallelGrid::ParallelGrid(TDden& core, ParallelView& view, int column, QWidget* parent)
    : QTableView(parent), core_(core), view_(view), column_(column), cells_(core, column),
      model_(NewRaceDayModel(cells_, 16, this)) {
  setObjectName(QStringLiteral("dg%1").arg(column + 1));
  // The model's previous function is copied into the capture before it is replaced, and still
  // answers the other roles. Font family requests end here: an empty value means that no special
  // font is asked for.
  model_->moreData = [this, more = model_->moreData](int row, int at, int role) {
    // The race comment in the comment font when the settings ask for it.
    if (role != kRaceCellFamilyRole) return more(row, at, role);
    if (cells_.ColumnItem(at) == 11 && row > 0 && Shared().MainWindow.WindowFlag.IsOn(kParallelCommentFontFlag)) {
      return QVariant(MapFontFamily("MS UI Gothic"));
    }
    return QVariant();
  };
  setModel(model_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setItemDelegate(new RaceCellPainter(this));
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { ActAt(i.row(), i.column()); });
  // Rebuilding a table also sets its current cell, so the focus check keeps tables without the
  // focus from marking a row.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
    if (hasFocus()) SetSelectedRow(now.row());
  });
}

// The new row is stored first in any case; the redraw follows only if the cells report a change
// and the table has something to draw.
void ParallelGrid::SetSelectedRow(int row) {
  if (cells_.SetSelectedRow(row) && cells_.RowCount() > 0 && cells_.ColumnCount() > 0) model_->Redraw();
}

// Row and column are noted before the reset so that the cursor can be put back at the end. The
// cells are reloaded inside the model's reset, because their rows and columns may both change.
void ParallelGrid::SetupParallelGrid() {
  const int row = currentRow();
  const int col = std::max(currentIndex().column(), 0);
  model_->Reset([this] { cells_.Reload(); });
  QFont font = this->font();
  font.setPointSize(Vlm().GridFontSize(1));
  setFont(font);
  const QFontMetrics metrics(font);
  // u: a half-width character at the table size, never narrower than the
  // font draws one.
  const int unit = std::max({Vlm().GridFontSize(0), metrics.horizontalAdvance(QLatin1Char('0')),
                             (metrics.horizontalAdvance(QChar(0x829D)) + 1) / 2});
  // The row must also hold the font's real height: size 9 asks for 20 pixels, but a font 22 high
  // makes it 24.
  const int rowHeight = std::max(2 * Vlm().GridFontSize(0) + 2, metrics.height() + 2);
  SetTableSizes(this, [this, unit, rowHeight] {
    // The widths as computed: the header's own minimum follows its font's
    // widest character, which would widen the narrow items.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int c = 0; c < model_->columnCount(); ++c) {
      setColumnWidth(
          c, ParallelColumnWidth(cells_.ColumnItem(c), unit, Shared().MainWindow.CellSize));
    }
  });
  // The width can be fixed only now, as it sums the column widths set above; the frame counts once
  // for each side.
  setFixedWidth(GridWidth() + 2 * frameWidth());
  // The height does not depend on the day's races, so tables with fewer races still line up: 13
  // rows of 24 with a frame of 1 make 314 pixels.
  setFixedHeight(kParallelGridRows * rowHeight + 2 * frameWidth());
  // The title row or a row past the end is not restored. The column is cut to the last one
  // present: column 7 becomes 4 when five columns remain.
  if (row > 0 && row < rowCount()) setCurrentIndex(model_->index(row, std::min(col, model_->columnCount() - 1)));
}

int ParallelGrid::GridWidth() const {
  int width = 0;
  for (int c = 0; c < model_->columnCount(); ++c) width += columnWidth(c);
  return width;
}

int ParallelGrid::rowCount() const { return model_->rowCount(); }

int ParallelGrid::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

// Rows outside the table are ignored, and the cursor keeps its column, or takes the first if it
// had none.
void ParallelGrid::setCurrentRow(int row) {
  if (row < 0 || row >= rowCount() || model_->columnCount() == 0) return;
  setCurrentIndex(model_->index(row, std::max(currentIndex().column(), 0)));
  // Qt sends no currentChanged when the index stays the same, so the mark is set here as well.
  if (hasFocus()) SetSelectedRow(row);
}

int ParallelGrid::RaceAt(int row) const { return core_.ParallelRaceAt(column_, row); }

int ParallelGrid::ColumnItem(int column) const { return cells_.ColumnItem(column); }

// Title cells, rows beyond the races and columns without an item do nothing.
void ParallelGrid::ActAt(int row, int column) {
  const int race = RaceAt(row);
  const int item = ColumnItem(column);
  if (race < 0 || item < 0) return;
  // The race has to be made current first, as the mark handler below receives only the number of
  // the mark.
  core_.SetCurrentRaceIndex(race);
  setCurrentIndex(model_->index(row, column));
  const RaceTable& r = core_.Day.RaceRows[static_cast<size_t>(race)];
  switch (item) {
    case kParallelRaceMark1:
    case kParallelRaceMark2:
    case kParallelRaceMark3:
      // The three mark items must have consecutive values: the first gives 1, the third 3.
      core_.pmInputRMarkClick(item - kParallelRaceMark1 + 1);
      break;
    case kParallelRaceComment:
      // A positive result leads to a rebuild of all columns in use, not just this cell.
      if (EditComment(r.RaceKey, r.ShortName, kEditRace) > 0) view_.ArrangeMeetingColumns();
      break;
    case kParallelResultState:
      core_.OpenResultsAt(race);
      break;
    default:
      core_.OpenRaceCard(race, 0);
      break;
  }
}

void ParallelGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The race card of the race at the cursor.
      if (RaceAt(currentRow()) >= 0) core_.OpenRaceCard(RaceAt(currentRow()), 0);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // If there is no neighbour to move to, or a modifier is held, the key falls through to the
      // table, which handles it inside this grid. A missing current row counts as the first race.
      if (event->modifiers() == Qt::NoModifier &&
          view_.MoveAcross(column_, std::max(currentRow(), 1), event->key() == Qt::Key_Right)) {
        return;
      }
      break;
    default:
      break;
  }
  QTableView::keyPressEvent(event);
  // Page Up, Home and the arrows stop at the first race: the title row is
  // no cursor place.
  if (currentRow() == 0 && rowCount() > 1) {
    setCurrentRow(1);
    scrollToTop();
  }
}

void ParallelGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // The base class may pick a current cell when it gains the focus, so the row is read after its
  // call.
  SetSelectedRow(currentRow());
}

void ParallelGrid::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  // This takes off the mark but leaves the current cell, so the same row is marked again when the
  // focus returns.
  SetSelectedRow(-1);
}

// The callback must be stored before MakeColumns(1), which already calls it for the first grid
// while this constructor is still running.
ParallelView::ParallelView(TDden& core, std::function<void(ParallelGrid*)> columnMade,
                           QWidget* parent)
    : QWidget(parent), core_(core), columnMade_(std::move(columnMade)) {
  setObjectName(QStringLiteral("plOld"));
  auto* row = new QHBoxLayout(this);
  // Grid k at left 8 + k x the grid width.
  row->setContentsMargins(8, 0, 0, 0);
  row->setSpacing(0);
  row->addStretch();
  // The first column always (the window's width follows its grid); the
  // others when a day first uses them.
  MakeColumns(1);
}

// Columns that exist are skipped, so repeated calls with the same or a smaller count change
// nothing. They are created from the left without gaps, which makes the column number also the
// right place in the layout.
void ParallelView::MakeColumns(int count) {
  auto* row = static_cast<QHBoxLayout*>(layout());
  for (size_t c = 0; c < static_cast<size_t>(std::min(count, kMaxDayMeetings)); ++c) {
    if (boxes_[c] != nullptr) continue;
    boxes_[c] = new QWidget(this);
    auto* box = new QVBoxLayout(boxes_[c]);
    box->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    places_[c] = new QLabel(boxes_[c]);
    places_[c]->setObjectName(QStringLiteral("plPlace%1").arg(c + 1));
    places_[c]->setFrameShape(QFrame::Panel);
    courses_[c] = new QLabel(boxes_[c]);
    courses_[c]->setObjectName(QStringLiteral("lbCourse%1").arg(c + 1));
    head->addWidget(places_[c]);
    head->addSpacing(10);
    head->addWidget(courses_[c]);
    head->addStretch();
    box->addLayout(head);
    grids_[c] = new ParallelGrid(core_, *this, static_cast<int>(c), boxes_[c]);
    box->addWidget(grids_[c]);
    box->addStretch();
    // Before the stretch, after the columns made before it.
    row->insertWidget(static_cast<int>(c), boxes_[c]);
    // A child added to a parent already on screen stays hidden until it is shown.
    boxes_[c]->show();
    // The grid is handed over before SetupParallelGrid has run on it from here;
    // ArrangeMeetingColumns does that afterwards.
    if (columnMade_) columnMade_(grids_[c]);
  }
}

// This hides every column past the first, including one in use, so ArrangeMeetingColumns has to
// follow before a day with more meetings is shown.
void ParallelView::MakeColumnsAhead(int count) {
  MakeColumns(count);
  for (size_t c = 1; c < static_cast<size_t>(kMaxDayMeetings); ++c) {
    if (boxes_[c] != nullptr) boxes_[c]->hide();
  }
}

// Columns have to exist before they can be shown and filled, so the missing ones are made first.
// Columns left over from a day with more meetings are hidden, not deleted.
void ParallelView::ArrangeMeetingColumns() {
  const RaceDay& day = core_.Day;
  MakeColumns(day.MeetingCount);
  for (size_t c = 0; c < static_cast<size_t>(kMaxDayMeetings); ++c) {
    if (boxes_[c] == nullptr) continue;
    const bool used = static_cast<int>(c) < day.MeetingCount;
    boxes_[c]->setVisible(used);
    // A column the day does not use stays hidden and is set up when a day
    // that uses it is shown (the first always: the window's width follows it).
    if (used || c == 0) grids_[c]->SetupParallelGrid();
    if (!used) continue;
    const int first = day.MeetingFirstRace[c];
    // The place name is taken from the key of the meeting's first race; an index outside the day
    // leaves the label blank.
    places_[c]->setText(day.ValidIndex(first) ? ToQString(RaceKeyText(day.RaceRows[static_cast<size_t>(first)].RaceKey, 2))
                                              : QString());
    const std::string& division = day.MeetingCourse[c];
    // A division "A" reads "芝 A コース"; an empty one clears the text left by the day before.
    courses_[c]->setText(division.empty() ? QString() : ToQString(SJ(u8"芝 ") + division + SJ(u8" コース")));
  }
}

// The first grid is made in the constructor, so it is never null here; its fixed width includes
// the frame.
int ParallelView::GridWidth() const { return grids_[0]->width(); }

// The result is also -1 when the focused grid has no current race, for example on its title row.
int ParallelView::RaceAtCursor() const {
  for (ParallelGrid* g : grids_) {
    if (g != nullptr && g->hasFocus()) return g->RaceAt(g->currentRow());
  }
  return -1;
}

// The race's column must already have been made by ArrangeMeetingColumns for this day. A race
// outside the meetings changes nothing.
void ParallelView::SetCursorRace(int raceIndex) {
  const int column = core_.Day.ColumnOf(raceIndex);
  if (column < 0) return;
  ParallelGrid* g = grids_[static_cast<size_t>(column)];
  // The focus moves first because setCurrentRow marks the row only in a focused grid.
  g->setFocus();
  // Row 0 holds the titles, hence the 1: if the meeting starts at race index 12, index 15 lands on
  // row 4.
  g->setCurrentRow(raceIndex - core_.Day.MeetingFirstRace[static_cast<size_t>(column)] + 1);
}

// The target is worked out from the number of meetings and the races in each. A negative grid
// means there is nowhere to go, and false lets the calling grid handle the key itself.
bool ParallelView::MoveAcross(int column, int row, bool right) {
  const RaceDay& day = core_.Day;
  const ParallelPlace to = ParallelArrowTarget(day.MeetingCount, day.MeetingRaceCount, column, row, right);
  if (to.grid < 0) return false;
  ParallelGrid* g = grids_[static_cast<size_t>(to.grid)];
  g->setFocus();
  g->setCurrentRow(to.row);
  return true;
}

}  // namespace zelq
