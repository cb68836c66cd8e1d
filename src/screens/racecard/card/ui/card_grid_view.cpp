/*
 * Shows one side of the race card as a table whose cells a delegate paints from the card's state.
 * The column list covers both grids, and each view maps its own columns into it through the split.
 * New columns go through Rebuild, which resets the model and the sizes. Each paint reads the draw
 * state afresh before the delegate asks for its cells. A left press on a caption border is kept
 * from the table and resizes the column instead.
 */
#include "screens/racecard/card/ui/card_grid_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/table_sizes.h"
#include "screens/racecard/card/card_ht_bar.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_grid_painter.h"

namespace zelq {

// Hands each cell to PaintCardCell with the view's fonts; the selection and focus flags come from
// the style option, the rest from CellAt.
class CardGridDelegate : public QStyledItemDelegate {
 public:
  explicit CardGridDelegate(CardGridView& view) : QStyledItemDelegate(&view), view_(view) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const bool focused = (option.state & QStyle::State_HasFocus) != 0;
    PaintCardCell(*painter, option.rect, view_.CellAt(index.column(), index.row(), selected, focused),
                  view_.gridFont_, view_.uiFont_);
  }

 private:
  CardGridView& view_;
};

CardGridFonts MakeCardGridFonts() {
  // The grid font is fixed-pitch: a half-width character is one unit wide,
  // so the widths of the items hold their texts. Grid texts are drawn
  // without smoothing, in the exact colours of the rules, and laid out
  // without shaping as the program's other texts.
  const int unit = std::max(4, Vlm().GridFontSize(0));
  const auto strategy = QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping);
  CardGridFonts fonts{MapFont(SJ(u8"ＭＳ ゴシック"), 9), MapFont("MS UI Gothic", 9)};
  for (QFont* f : {&fonts.grid, &fonts.ui}) {
    // A full-width character takes two units, so a unit of 8 gives a 16 pixel font.
    f->setPixelSize(2 * unit);
    f->setStyleStrategy(strategy);
  }
  return fonts;
}

CardGridView::CardGridView(RaceCard& card, bool rightGrid, QWidget* parent)
    : QTableView(parent), card_(card), rightGrid_(rightGrid), cells_(card), model_(new GridModel(cells_, this)) {
  setModel(model_);
  setItemDelegate(new CardGridDelegate(*this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  // Without this low minimum the header would hold narrow columns at the style's own minimum
  // width.
  horizontalHeader()->setMinimumSectionSize(1);
  setShowGrid(true);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  unit_ = std::max(4, Vlm().GridFontSize(0));
  CardGridFonts fonts = MakeCardGridFonts();
  gridFont_ = fonts.grid;
  uiFont_ = fonts.ui;
  state_ = ReadCardDrawState(card_);
  // ReadCardDrawState replaces the whole state, so the colour base has to be set after it, here as
  // in Rebuild and paintEvent.
  state_.colourBase = card_.colourBase;
}

CardGridView::~CardGridView() = default;

void CardGridView::SetColumns(std::vector<int> columns, int split, GridCellArgs args) {
  columns_ = std::move(columns);
  split_ = split;
  args_ = std::move(args);
  Rebuild();
}

void CardGridView::SetColumnsFromCard() {
  const CardColumns& c = card_.columns;
  // The clamp keeps both copies below within the code array, and the shared count keeps codes and
  // layout items parallel.
  const int count = std::clamp(c.count, 0, static_cast<int>(c.codes.size()));
  GridCellArgs args;
  args.layoutItems.assign(c.sourcePos.begin(), c.sourcePos.begin() + count);
  SetColumns(std::vector<int>(c.codes.begin(), c.codes.begin() + count), c.splitCount, std::move(args));
}

int CardGridView::CodeAt(int col) const {
  // With a split of 5, column 2 of the right grid is entry 7 of the shared list, and column 2 of
  // the left grid is entry 2.
  const int at = FirstColumn() + col;
  if (col < 0 || col >= ColumnCount() || at >= static_cast<int>(columns_.size())) return -1;
  return columns_[static_cast<size_t>(at)];
}

int CardGridView::FirstColumn() const { return rightGrid_ ? split_ : 0; }

int CardGridView::ColumnCount() const {
  // Without a split the left grid shows every column and the right one none.
  const int all = static_cast<int>(columns_.size());
  if (split_ <= 0) return rightGrid_ ? 0 : all;
  // Twelve columns with a split of 5 give 5 on the left and 7 on the right; a split of 15 gives 12
  // and 0.
  return std::max(0, rightGrid_ ? all - split_ : std::min(split_, all));
}

int CardGridView::ColumnPixels(int chars) const {
  return unit_ * chars + Shared().MainWindow.CellSize + 4;
}

int CardGridView::ColumnChars(int code) const {
  // Codes from 1000 up are past-run items, and their thousands do not affect the width: 12 is
  // runner item 12, while 1012 and 2012 are both past-run item 12.
  const int item = code % 1000;
  return code >= 1000 ? PastRunItemWidth(item, state_) : CurrentRunnerCells().Width(card_, item);
}

void CardGridView::Rebuild() {
  state_ = ReadCardDrawState(card_);
  state_.colourBase = card_.colourBase;
  // The column count changes inside the reset, so that the model and the shape it reads change
  // together. The sizes follow, since they apply to the new columns; widths the user dragged are
  // replaced.
  model_->Reset([this] { cells_.columns = ColumnCount(); });
  SetTableSizes(this, [this] {
    for (int c = 0; c < ColumnCount(); ++c) {
      setColumnWidth(c,
                     ColumnPixels(ColumnChars(columns_[static_cast<size_t>(FirstColumn() + c)])));
    }
    // The bound is inclusive because row 0 is the caption: 16 runners make 17 rows.
    for (int r = 0; r <= card_.runnerCount; ++r) setRowHeight(r, 2 * unit_ + 2);
  });
}

CellPaint CardGridView::CellAt(int col, int row, bool selected, bool focused) const {
  // A copy, so the per-cell values leave the stored arguments alone. `col` stays relative to this
  // grid; the split and the side travel with it.
  GridCellArgs a = args_;
  a.columns = &columns_;
  a.split = split_;
  a.rightGrid = rightGrid_;
  a.col = col;
  a.row = row;
  a.selected = selected;
  a.focused = focused;
  a.multiSelection = selectionModel() != nullptr && selectionModel()->selectedIndexes().size() > 1;
  a.charWidth = unit_;
  a.cellWidth = columnWidth(col);
  return CardGridCell(card_, state_, a);
}

void CardGridView::paintEvent(QPaintEvent* event) {
  // Read once before the cells are drawn, so that one paint works from one state.
  state_ = ReadCardDrawState(card_);
  state_.colourBase = card_.colourBase;
  QTableView::paintEvent(event);
}

int CardGridView::BorderColumnAt(const QPoint& p) const {
  if (rowAt(p.y()) != 0) return -1;
  constexpr int kGrip = 3;
  for (int c = 0; c < cells_.columns; ++c) {
    const int right = columnViewportPosition(c) + columnWidth(c);
    // The first match wins: with borders at x 100 and 104, a press at 102 takes the left one.
    if (std::abs(p.x() - right) <= kGrip) return c;
  }
  return -1;
}

void CardGridView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const int c = event->button() == Qt::LeftButton ? BorderColumnAt(p) : -1;
  // A press that grabs a border does not reach the table, so the selection stays as it was.
  if (c < 0) {
    QTableView::mousePressEvent(event);
    return;
  }
  dragColumn_ = c;
  dragStartX_ = p.x();
  dragStartWidth_ = columnWidth(c);
  viewport()->setCursor(Qt::SplitHCursor);
}

bool CardGridView::DragTo(QMouseEvent* event) {
  if (dragColumn_ < 0) return false;
  // The width is counted from the start of the drag, not from the last move. A 50 pixel column
  // grabbed at x 120 is 20 wide at x 90, and stops at 4 further left.
  setColumnWidth(dragColumn_,
                 std::max(4, dragStartWidth_ + event->position().toPoint().x() - dragStartX_));
  return true;
}

void CardGridView::mouseMoveEvent(QMouseEvent* event) {
  if (!DragTo(event)) QTableView::mouseMoveEvent(event);
}

void CardGridView::mouseReleaseEvent(QMouseEvent* event) {
  if (!DragTo(event)) {
    QTableView::mouseReleaseEvent(event);
    return;
  }
  // Compared before the column index is cleared, since the index is needed to read the width; the
  // callback then runs with the drag already over.
  const bool changed = columnWidth(dragColumn_) != dragStartWidth_;
  dragColumn_ = -1;
  viewport()->unsetCursor();
  if (changed && onColumnDragged) onColumnDragged();
}

}  // namespace zelq
