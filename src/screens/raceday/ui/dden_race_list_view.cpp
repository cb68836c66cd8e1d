/*
 * Shows the day's races in a table whose row 0 is a header made of ordinary cells, and turns mouse
 * and keyboard input on it into calls on the core. Reload refills the model, measures a width per
 * column into defaults_ and applies the kept widths; StretchComment and SaveColumnWidths work from
 * that vector, so they depend on an earlier Reload. Mouse input passes through eventFilter, which
 * lets MouseOnGrid claim column drags before it looks at header clicks. Double click and Enter
 * both end in ActAt.
 */
#include "screens/raceday/ui/dden_race_list_view.h"

#include <algorithm>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QResizeEvent>
#include <cstdlib>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/column_widths.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_race_cell_painter.h"
#include "userdata/comment_edit.h"

namespace zelq {

// cells_ is declared ahead of model_ in the class, so it is already built when NewRaceDayModel
// receives it.
RaceListView::RaceListView(TDden& core, QWidget* parent)
    : QWidget(parent), core_(core), cells_(core), model_(NewRaceDayModel(cells_, 18, this)) {
  setObjectName(QStringLiteral("plNew"));
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("dgDden"));
  grid_->setModel(model_);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setItemDelegate(new RaceCellPainter(grid_));
  empty_ = new QLabel(ToQString(SJ(u8"該当レースがありません")), this);
  empty_->setObjectName(QStringLiteral("lbNoRace"));
  empty_->setAlignment(Qt::AlignCenter);
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { ActAt(i.row(), i.column()); });
  // Both objects are watched because key presses arrive at the table while mouse events arrive at
  // its viewport.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  // Tracking delivers moves with no button held, which MouseOnGrid needs to change the cursor over
  // a column edge.
  grid_->setMouseTracking(true);
  Reload();
}

void RaceListView::Reload() {
  // Read before the reset: the race is looked up through the current row, and rows may stand for
  // other races afterwards.
  const int current = CurrentRace();
  model_->Reset([this] { cells_.Reload(); });
  // The grid's font at the table size; a column is at least as wide as the
  // font draws its texts, so none is cut short.
  QFont font = grid_->font();
  font.setPointSize(Vlm().GridFontSize(1));
  grid_->setFont(font);
  const QFontMetrics metrics(font);
  // The largest of three candidates counts as one character unit. With a configured size of 9, a
  // '0' 7 wide and a second sample 19 wide, they are 9, 7 and (19 + 1) / 2 = 10, so the unit is
  // 10.
  const int unit = std::max({Vlm().GridFontSize(0), metrics.horizontalAdvance(QLatin1Char('0')),
                             (metrics.horizontalAdvance(QChar(0x829D)) + 1) / 2});
  const int margin = Shared().MainWindow.CellSize;
  defaults_.clear();
  // A viewport without usable width gives 0, and the lookup of kept widths then uses 100000
  // instead, so they are not squeezed to nothing.
  const int limit = std::max(grid_->viewport()->width() - 2, 0);
  for (int c = 0; c < model_->columnCount(); ++c) {
    const int item = cells_.ColumnItem(c);
    // Starting width from the item's character count: 6 characters at unit 10 with a margin of 20
    // give 60 + 20 + 4 = 84. The cell texts can only widen it.
    int width = ListItem(item).width * unit + margin + 4;
    for (int r = 0; r < model_->rowCount(); ++r) {
      QFont cellFont = font;
      // A cell that supplies a font of its own is measured in bold.
      cellFont.setBold(model_->index(r, c).data(Qt::FontRole).isValid());
      const int text = QFontMetrics(cellFont).horizontalAdvance(model_->index(r, c).data().toString());
      width = std::max(width, text + 4);
    }
    // The measured width is remembered even when a kept one is shown, because SaveColumnWidths
    // hands over both.
    defaults_.push_back(width);
    // A width the user kept replaces the default (no wider than the grid).
    const int stored = StoredListColumnWidth(item, limit > 0 ? limit : 100000);
    grid_->setColumnWidth(c, stored > 0 ? stored : width);
  }
  // Rows follow the larger need: size 9 with a font height of 17 compares 20 with 19 and gives 20.
  grid_->verticalHeader()->setDefaultSectionSize(std::max(2 * Vlm().GridFontSize(0) + 2, metrics.height() + 2));
  stack_->setCurrentWidget(core_.ListRows().empty() ? static_cast<QWidget*>(empty_) : grid_);
  // Must come after the loop, since it adds up the widths the other columns have just received.
  StretchComment();
  // If the race is no longer listed, SetCurrentRace finds no row and changes nothing.
  if (current >= 0) SetCurrentRace(current);
}

void RaceListView::StretchComment() {
  // The size test covers resize events that come while defaults_ does not fit the model, and keeps
  // the index into it below within bounds.
  if (core_.ParallelView() || static_cast<int>(defaults_.size()) != model_->columnCount()) return;
  int comment = -1, others = 0;
  for (int c = 0; c < model_->columnCount(); ++c) {
    if (cells_.ColumnItem(c) == 10) {
      comment = c;
    } else {
      others += grid_->columnWidth(c);
    }
  }
  if (comment < 0) return;
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The grid's full width goes in, not the viewport's, with the scroll bar's extent passed
  // separately.
  grid_->setColumnWidth(comment, StretchedCommentWidth(grid_->width(), others, scrollBar, model_->columnCount(),
                                                       defaults_[static_cast<size_t>(comment)]));
}

void RaceListView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  StretchComment();
}

// Widths are handed over by item, not by position, so an entry still names its column when the
// columns are arranged differently.
void RaceListView::SaveColumnWidths() {
  std::vector<ListColumnWidth> columns;
  for (int c = 0; c < model_->columnCount() && c < static_cast<int>(defaults_.size()); ++c) {
    columns.push_back({cells_.ColumnItem(c), grid_->columnWidth(c), defaults_[static_cast<size_t>(c)]});
  }
  SaveListColumnWidths(columns);
}

int RaceListView::EdgeAt(QPoint at) const {
  if (at.y() < 0 || at.y() >= grid_->rowHeight(0)) return -1;
  for (int c = 0; c < model_->columnCount(); ++c) {
    const int right = grid_->columnViewportPosition(c) + grid_->columnWidth(c);
    // A column starting at 100 and 60 wide has its edge at 160, so x from 157 to 163 hits it.
    // Where two edges are that close, the left column wins.
    if (std::abs(at.x() - right) <= 3) return c;
  }
  return -1;
}

// Dragging a column edge on the header row; true when the event was used.
bool RaceListView::MouseOnGrid(QEvent* event) {
  // The cast relies on eventFilter passing in only mouse moves, presses and releases.
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  switch (event->type()) {
    case QEvent::MouseMove:
      if (resizing_ >= 0) {
        // The width runs from the column's left edge to the pointer: left edge 100 and pointer 180
        // give 80. The lower bound keeps the column from vanishing when the pointer goes past its
        // left edge.
        grid_->setColumnWidth(resizing_, std::max(at.x() - grid_->columnViewportPosition(resizing_), kColWidthMinimum));
        return true;
      }
      if (EdgeAt(at) >= 0) {
        grid_->viewport()->setCursor(Qt::SplitHCursor);
      } else {
        grid_->viewport()->unsetCursor();
      }
      return false;
    case QEvent::MouseButtonPress:
      if (mouse->button() == Qt::LeftButton && EdgeAt(at) >= 0) {
        // Using up the press here keeps a grab at the edge from also sorting the list.
        resizing_ = EdgeAt(at);
        return true;
      }
      return false;
    case QEvent::MouseButtonRelease: {
      const bool dragged = resizing_ >= 0;
      resizing_ = -1;
      // A release near the header row keeps the widths.
      const int h = grid_->rowHeight(0);
      // With a row height of 20 this accepts y from -139 to 139. A left release there saves even
      // when no edge was dragged.
      if (mouse->button() == Qt::LeftButton && at.y() > -7 * h && at.y() < 7 * h) SaveColumnWidths();
      return dragged;
    }
    default:
      return false;
  }
}

int RaceListView::ColumnItem(int column) const { return cells_.ColumnItem(column); }

int RaceListView::CurrentRace() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? core_.ListRaceOfRow(i.row()) : -1;
}

// Starts at row 1 to pass over the header. The current column is kept but raised to at least 2,
// which also covers the -1 of a grid without a current cell.
void RaceListView::SetCurrentRace(int raceIndex) {
  for (int r = 1; r < model_->rowCount(); ++r) {
    if (core_.ListRaceOfRow(r) == raceIndex) {
      grid_->setCurrentIndex(model_->index(r, std::max(grid_->currentIndex().column(), 2)));
      return;
    }
  }
}

void RaceListView::ActAt(int row, int column) {
  const int race = core_.ListRaceOfRow(row);
  const int item = ColumnItem(column);
  if (race < 0 || item < 0) return;
  // Set before the switch because the mark and course handlers are not told which race is meant.
  core_.SetCurrentRaceIndex(race);
  grid_->setCurrentIndex(model_->index(row, column));
  const RaceTable& r = core_.Day.RaceRows[static_cast<size_t>(race)];
  switch (item) {
    case kRaceListRaceMark1:
      core_.pmInputRMarkClick(1);
      break;
    case kRaceListRaceMark2:
      core_.pmInputRMarkClick(2);
      break;
    case kRaceListRaceMark3:
      core_.pmInputRMarkClick(3);
      break;
    case kRaceListRaceComment:
      if (EditComment(r.RaceKey, r.ShortName, kEditRace) > 0) Reload();
      break;
    case kRaceListResultState:
      core_.OpenResultsAt(race);
      break;
    case kRaceListCourseMark:
    case kRaceListCourseMarkS:
      core_.pmDispCourseDataClick();
      break;
    default:
      core_.OpenRaceCard(race, 0);
      break;
  }
}

bool RaceListView::eventFilter(QObject* watched, QEvent* event) {
  // A left click on the header row sorts by the column's item (again:
  // the other way round).
  if (watched == grid_->viewport() && !core_.ListRows().empty() &&
      (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
       event->type() == QEvent::MouseButtonRelease) &&
      MouseOnGrid(event)) {
    return true;
  }
  // Reached only by presses that did not grab an edge. A press on the header is used up for
  // whichever button, so the table does not select a header cell; only the left button sorts.
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = grid_->indexAt(mouse->position().toPoint());
    if (core_.ListRows().empty()) return true;
    if (at.isValid() && at.row() == 0) {
      if (mouse->button() == Qt::LeftButton) core_.ListHeaderClicked(ColumnItem(at.column()));
      return true;
    }
  }
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return and the keypad's Enter are separate keys in Qt. Both are used up even when no cell is
    // current.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      const QModelIndex i = grid_->currentIndex();
      if (i.isValid()) ActAt(i.row(), i.column());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
