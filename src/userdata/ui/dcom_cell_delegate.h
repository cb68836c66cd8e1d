#pragma once
// The data cells of the old comment list: filled in their colours, the text
// two pixels in, the names in the proportional gothic font, the check-type
// badge in the Ｃ columns, the circle over an abnormal finish and a maroon
// frame round the focused cell.

#include <QFont>
#include <QStyledItemDelegate>

namespace zelq {

class OldCommentList;

class DcomCellDelegate : public QStyledItemDelegate {
 public:
  DcomCellDelegate(OldCommentList& list, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // The names' font, sized with the grid's.
  void SetGridFontSize(int pointSize);

 private:
  OldCommentList& list_;
  QFont gothic_;
};

}  // namespace zelq
