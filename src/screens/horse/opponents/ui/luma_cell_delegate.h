#pragma once
// The cells of the opponent list: the text on its colours, then the box of
// the cell (a header's race mark 6 pixels after the text, a check horse's
// type badge at the right edge), and a maroon frame round the focused cell.

#include <QStyledItemDelegate>

namespace zelq {

// The item data roles the list fills for the delegate.
namespace luma_role {
inline constexpr int kBox = Qt::UserRole + 1;      // the box's text
inline constexpr int kBoxBack = Qt::UserRole + 2;  // its colours (QColor)
inline constexpr int kBoxFore = Qt::UserRole + 3;
inline constexpr int kBadge = Qt::UserRole + 4;  // true: a badge at the right edge
}  // namespace luma_role

class LumaCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace zelq
