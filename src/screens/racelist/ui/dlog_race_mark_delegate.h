#pragma once
// A race-mark list's item: navy when selected and white otherwise, the mark
// 4 pixels right and 2 below the item's corner on its own colours (the
// item's colour code under kRaceMarkColourRole), 16 pixels high at the
// dialog's enlargement percent. The condition dialogs of the race search and
// of the bet simulation draw their race-mark lists with it.

#include <QStyledItemDelegate>

namespace zelq {

inline constexpr int kRaceMarkColourRole = Qt::UserRole + 1;

class RaceMarkItemDelegate : public QStyledItemDelegate {
 public:
  // `percent` is the dialog's, read at every layout.
  RaceMarkItemDelegate(QObject* parent, const int* percent)
      : QStyledItemDelegate(parent), percent_(percent) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const int* percent_;
};

}  // namespace zelq
