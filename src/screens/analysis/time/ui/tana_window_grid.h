#pragma once
// The two grids of the time analysis window: the race list (dgTana) and the
// class averages (dgTanaS), each the one grid model over the core's grid,
// and the delegate that paints the cells the core describes (lap and
// running-style pieces, course-group labels, the check-horse badge,
// borders, the exclusion grey and the cursor row's underline).

#include <QStyledItemDelegate>
#include <QVariant>

#include "screens/analysis/time/tana_grid.h"

namespace zelq {

// The font of a cell of either grid: "MS UI Gothic" where the cell asks.
QVariant TanaCellFont(const GridCell& c);

// Paints a cell of either grid.
class TanaDelegate : public QStyledItemDelegate {
 public:
  // The race list's delegate with `list`, the class averages' with `classes`.
  TanaDelegate(const TanaGridState& state, const TanaListGrid* list, const TanaClassGrid* classes,
               QObject* parent)
      : QStyledItemDelegate(parent),
        state_(state),
        list_(list),
        classes_(classes),
        classGrid_(list == nullptr) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const TanaGridState& state_;
  const TanaListGrid* list_;
  const TanaClassGrid* classes_;
  bool classGrid_;
};

}  // namespace zelq
