#pragma once
// Draws a cell of the race-day menu's grids (the list view and the parallel
// grids) from its model's roles: filled with its background, the text 2
// pixels from the left and top (centred texts 1 pixel off the right), the
// course-group labels instead of a text where the model gives their codes,
// the focused cell framed in maroon.

#include <QColor>
#include <QStyledItemDelegate>

#include "foundation/color.h"
#include "screens/raceday/dden_race_list_items.h"

namespace zelq {

// The course-group codes of a labels cell and whether its short labels are
// drawn.
inline constexpr int kRaceCellGroupsRole = Qt::UserRole + 1;
inline constexpr int kRaceCellShortLabelsRole = Qt::UserRole + 2;
// Another font family for the cell's text (the comment font).
inline constexpr int kRaceCellFamilyRole = Qt::UserRole + 3;

class GridModel;
class RaceDayGrid;

// The grid model of a race-day grid, with the labels roles above (the short
// labels in the column of `shortLabelsItem`) and bold cells in a bold font.
GridModel* NewRaceDayModel(const RaceDayGrid& cells, int shortLabelsItem, QObject* parent);

class RaceCellPainter : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace zelq
