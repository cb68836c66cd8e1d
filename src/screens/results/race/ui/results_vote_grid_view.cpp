/*
 * Shows the current vote tab as a table without storing cell texts. Relayout() works out the tab's
 * shape, hands rows and columns to the model and sizes the table. The delegate then asks
 * VoteGridCell for each cell while painting, from the screen's votes, race data and load. A change
 * of tab or record needs Relayout(), while a change of mode or selected horse needs a repaint
 * alone.
 */
#include "screens/results/race/ui/results_vote_grid_view.h"


#include <algorithm>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "app/tvlm.h"
#include "foundation/shared_state.h"
#include "foundation/ui/grid_model.h"
#include "screens/racecard/card/ui/card_grid_painter.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_vote_cells.h"
#include "screens/results/race/results_vote_layout.h"

namespace zelq {

// Rows and columns of the tab's shape; the delegate paints every cell.
namespace {

class VoteGridDelegate : public QStyledItemDelegate {
 public:
  VoteGridDelegate(ResultsScreen& s, QTableView* view) : QStyledItemDelegate(view), s_(s), view_(view) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    ResultsScreen& s = s_;
    VoteCellContext ctx;
    ctx.stripes = ResultsSettings().IsOn(results_flag::kStripes);
    ctx.wakuColours = ResultsSettings().IsOn(4);
    ctx.developer = Vlm().DeveloperMode;
    // The keyboard is read while painting, so pressing Shift shows up once something repaints the
    // cell.
    ctx.shiftHeld = (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
    ctx.requestedKey = s.requestedKey();
    const bool focused = index == view_->currentIndex();
    const CellPaint cell = VoteGridCell(s.votes(), s.sd(), s.load(), ctx, index.column(), index.row(), focused);
    PaintCardCell(*painter, option.rect, cell, option.font, option.font);
  }

 private:
  ResultsScreen& s_;
  QTableView* view_;
};

}  // namespace

VoteGridView::VoteGridView(ResultsScreen& screen, QWidget* parent)
    : QTableView(parent), screen_(screen), model_(new GridModel(cells_, this)) {
  setObjectName("dgDhyo");
  setModel(model_);
  setItemDelegate(new VoteGridDelegate(screen_, this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int VoteGridView::CharUnit() const { return QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')); }

// The shape is written inside the model's Reset so that views learn of the new row and column
// counts together. A tab whose votes are not ready gets a default-constructed shape.
void VoteGridView::Relayout() {
  model_->Reset([&] {
    ResultVotes& v = screen_.votes();
    shape_ = VoteTabReady(v, v.tab) ? VoteGridShapeOf(v.tab, v.runners()) : VoteGridShape{};
    cells_.rows = shape_.rows;
    cells_.columns = shape_.cols;
  });
  const VoteGridShape& shape = shape_;
  const int unit = CharUnit();
  const int extra = Shared().MainWindow.CellSize + 5;
  // Widths are in characters of the digit 0: 6 characters at 8 pixels with CellSize 1 give 6 * 8 +
  // 6 = 54 pixels.
  for (size_t c = 0; c < shape.widths.size(); ++c) setColumnWidth(static_cast<int>(c), shape.widths[c] * unit + extra);
  verticalHeader()->setDefaultSectionSize(std::max(2 * unit + 2, QFontMetrics(font()).height() + 4));
  setShowGrid(shape.lines);
}

void VoteGridView::Repaint() { viewport()->update(); }

void VoteGridView::mousePressEvent(QMouseEvent* event) {
  // Any button moves the cursor to the cell under the mouse first.
  const QModelIndex at = indexAt(event->position().toPoint());
  // Done before the base class handles the press; the left button is left to the base class.
  if (at.isValid() && event->button() != Qt::LeftButton) setCurrentIndex(at);
  QTableView::mousePressEvent(event);
}

}  // namespace zelq
