/*
 * Shows the time ranking as a table view whose cells are painted by one delegate from the core's
 * cell model. The model supplies the counts and the hint texts, while ranking, source and draw
 * state are read through a shared context that the owner must keep alive and current. After a
 * change to that context the owner calls Reset, which rereads the model and puts the remembered
 * column widths back. The fixed columns are an overlay that has to be placed again after the
 * widths or their number change.
 */
#include "screens/analysis/card_rankings/time/ui/time_rank_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/cell_hints.h"
#include "app/ui/cell_hint_filter.h"
#include "app/ui/font_mapping.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/ui/card_grid_painter.h"

namespace zelq {

namespace {

// dgDtrkDrawCell for the grid and its fixed columns.
class DtrkCellDelegate : public QStyledItemDelegate {
 public:
  // `frozen` is the view's fixed columns, made after the delegate (their
  // overlay paints with it too).
  DtrkCellDelegate(DtrkGridContext& m, QTableView* view, FrozenColumns* const& frozen)
      : QStyledItemDelegate(view),
        m_(m),
        view_(view),
        frozen_(frozen),
        ui_(MapFont("MS UI Gothic", 9)) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    DtrkGridContext& c = m_;
    // Without a ranking or source, as after the window's ForgetCard, the cell is left unpainted.
    if (c.rank == nullptr || c.source == nullptr) return;
    TimeRankCellArgs a;
    a.gridRow = index.row();
    a.column = index.column();
    // The delegate holds a reference to the view's pointer, not a copy, so it sees the overlay
    // created after it. Until then the pointer is null and no column counts as fixed.
    a.fixed = frozen_ != nullptr && index.column() < frozen_->count();
    a.focused = index == view_->currentIndex() && view_->hasFocus();
    a.currentRow = index.row() == c.currentRow;
    const CellPaint cell = TimeRankCell(*c.rank, c.today, *c.source, c.state, a);
    QFont ui = ui_;
    // Qt reports a point size of -1 for a font set in pixels, hence the fallback to 9.
    ui.setPointSizeF(option.font.pointSizeF() > 0 ? option.font.pointSizeF() : 9);
    PaintCardCell(*painter, option.rect, cell, option.font, ui);
  }

 private:
  DtrkGridContext& m_;
  QTableView* view_;
  FrozenColumns* const& frozen_;
  QFont ui_;
};

}  // namespace

DtrkGridView::DtrkGridView(DtrkGridContext& context, QWidget* parent)
    : QTableView(parent), cells_(context.rank), model_(new GridModel(cells_, this)) {
  setObjectName("dgDtrk");
  // The comment cells' whole text for the hint request.
  model_->moreData = [&context](int row, int column, int role) -> QVariant {
    // Other roles get an empty answer here. The context is read at the time of the request, so the
    // text follows the ranking shown at that moment.
    if (role != kCellHintRole || context.rank == nullptr || context.source == nullptr) return {};
    const std::string text =
        TimeRankEditText(*context.rank, *context.source, column, row, CellHintRequest());
    return text.empty() ? QVariant() : QVariant(ToQString(text));
  };
  setModel(model_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setMouseTracking(true);
  setItemDelegate(new DtrkCellDelegate(context, this, frozen_));
  frozen_ = new FrozenColumns(this);
  // A width the user drags stays through the rows' reloads.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int width) {
    // Widths changed by Reset itself are not recorded; otherwise the default widths of a reset
    // model could replace the user's.
    if (!restoring_ && c >= 0 && c < static_cast<int>(widths_.size()))
      widths_[static_cast<size_t>(c)] = width;
  });
}

// restoring_ must be set before the model resets and cleared after the widths are back, because
// both steps can fire sectionResized. The overlay is placed last, from the final widths.
void DtrkGridView::Reset() {
  restoring_ = true;
  model_->Reset();
  // A reset model starts its columns at the default width.
  for (size_t c = 0; c < widths_.size() && static_cast<int>(c) < model_->columnCount(); ++c)
    setColumnWidth(static_cast<int>(c), widths_[c]);
  restoring_ = false;
  frozen_->Place();
}

// The list may be shorter or longer than the columns; the loop stops at the shorter of the two,
// and the full list is kept for the next Reset.
void DtrkGridView::SetColumnWidths(std::vector<int> widths) {
  widths_ = std::move(widths);
  for (size_t c = 0; c < widths_.size() && static_cast<int>(c) < model_->columnCount(); ++c)
    setColumnWidth(static_cast<int>(c), widths_[c]);
  frozen_->Place();
}

void DtrkGridView::SetFixedColumns(int n) {
  frozen_->SetCount(n);
  frozen_->Place();
}

int DtrkGridView::fixedColumns() const { return frozen_->count(); }

// A column counts when its left edge is not under the fixed columns and its right edge is inside
// the viewport, so a partly cut column is left out.
int DtrkGridView::VisibleColumnCount() const {
  int n = 0;
  for (int c = frozen_->count(); c < model_->columnCount(); ++c) {
    const int x = columnViewportPosition(c);
    if (x >= frozen_->Width() && x + columnWidth(c) <= viewport()->width()) ++n;
  }
  return n;
}

// Row 0 is the title row; the lower bound of 0 covers a model without rows.
int DtrkGridView::dataRows() const { return std::max(0, model_->rowCount() - 1); }

}  // namespace zelq
