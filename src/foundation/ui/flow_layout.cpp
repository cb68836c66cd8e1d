/*
 * Places items from left to right and starts a new row when the next one does not fit. Measuring
 * and placing share Arrange, so the height reported for a width is the height then used. That
 * height is remembered for one width, and whatever changes the items must reset it, as addItem,
 * takeAt and invalidate do.
 */
#include "foundation/ui/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace zelq {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent) {
  setSpacing(spacing);
  setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::AddPushedRight(QWidget* widget) {
  // Only the first call sets the mark; items added later by any route belong to the right part
  // too.
  if (rightFrom_ < 0) rightFrom_ = count();
  addWidget(widget);
}

void FlowLayout::addItem(QLayoutItem* item) {
  items_.append(item);
  heightWidth_ = -1;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  if (index < 0 || index >= items_.size()) return nullptr;
  // Keeps the mark on the same item: with the mark at 3, taking item 1 makes it 2. Taking item 3
  // itself leaves the mark at 3, now the following item.
  if (rightFrom_ > index) --rightFrom_;
  heightWidth_ = -1;
  return items_.takeAt(index);
}

QSize FlowLayout::minimumSize() const {
  // As narrow as its widest control; as high as that width needs.
  QSize size;
  for (const QLayoutItem* item : items_) {
    if (!item->isEmpty()) size = size.expandedTo(item->minimumSize().expandedTo(item->sizeHint()));
  }
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
  // Everything on one row.
  int width = 0, height = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    width += item->sizeHint().width() + spacing();
    height = std::max(height, item->sizeHint().height());
  }
  const QMargins m = contentsMargins();
  // The loop adds one gap too many; without items the subtraction would go below zero, hence the
  // max.
  return {std::max(0, width - spacing()) + m.left() + m.right(), height + m.top() + m.bottom()};
}

int FlowLayout::heightForWidth(int width) const {
  if (width != heightWidth_) {
    height_ = Arrange(QRect(0, 0, width, 0), false);
    heightWidth_ = width;
  }
  return height_;
}

void FlowLayout::invalidate() {
  heightWidth_ = -1;
  QLayout::invalidate();
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  const int gap = spacing();
  // Rows of items, each as wide as its size hint.
  struct Row {
    QList<QLayoutItem*> items;
    int width = 0, height = 0, rightStart = -1;
  };
  QList<Row> rows(1);
  for (int i = 0; i < items_.size(); ++i) {
    QLayoutItem* item = items_[i];
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    Row* row = &rows.last();
    const int needed = row->items.isEmpty() ? hint.width() : row->width + gap + hint.width();
    // An empty row takes its item however wide it is. In a width of 100 with gap 2, hints 40, 40
    // and 30 need 40, 82 and 114, so the third starts a new row.
    if (!row->items.isEmpty() && needed > area.width()) {
      rows.append(Row{});
      row = &rows.last();
    }
    if (i >= rightFrom_ && rightFrom_ >= 0 && row->rightStart < 0) row->rightStart = static_cast<int>(row->items.size());
    row->width = row->items.isEmpty() ? hint.width() : row->width + gap + hint.width();
    row->height = std::max(row->height, hint.height());
    row->items.append(item);
  }
  int y = area.y();
  for (const Row& row : rows) {
    if (row.items.isEmpty()) continue;
    int x = area.x();
    for (int k = 0; k < row.items.size(); ++k) {
      QLayoutItem* item = row.items[k];
      // Moves the rest of the row to the right edge: in a width of 100, two items of 40 with gap 2
      // make a row of 82, and the second goes from 42 to 60. The max prevents overlap when the row
      // is wider than the area.
      if (k == row.rightStart) x = std::max(x, area.right() + 1 - (row.width - (x - area.x())));
      const QSize hint = item->sizeHint();
      if (place) item->setGeometry(QRect(QPoint(x, y + (row.height - hint.height()) / 2), hint));
      x += hint.width() + gap;
    }
    y += row.height + gap;
  }
  return std::max(0, y - gap - area.y()) + contentsMargins().top() + contentsMargins().bottom();
}

}  // namespace zelq
