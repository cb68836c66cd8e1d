#pragma once
// What the lists' grids share: the data of a cell for a role, the
// delegate that paints it (its font, the check-type badge, the maroon frame
// of the current cell) and the start of a drag from a cell.

#include <QBrush>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QVariant>
#include <functional>
#include <string>

#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/kaigai_list.h"

class QAbstractItemModel;
class QEvent;
class QTableView;

namespace zelq {

// Roles beyond Qt's that ListCellDelegate reads.
namespace list_role {
enum : int {
  kUiGothic = Qt::UserRole + 1,
  kBold,
  kBadgeText,
  kBadgeBack,
  kBadgeFont,
  kSmaller,  // the font two points smaller
  kTextTop,  // the text 2 pixels down from the top rather than centred
  kRule,     // a line along the bottom pixel row, the cell filled above it
};
}  // namespace list_role

// The text and colours of any list cell (text, font, back, plainBack) for
// the role; no background for a plain one, nothing for the other roles.
template <class Cell>
QVariant ListCellColours(const Cell& c, int role) {
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(c.text);
    case Qt::ForegroundRole:
      return QBrush(ToQColor(c.font));
    case Qt::BackgroundRole:
      return c.plainBack ? QVariant() : QVariant(QBrush(ToQColor(c.back)));
    default:
      return {};
  }
}

// The same for a cell whose colours are always given (text, color,
// background).
template <class Cell>
QVariant ListCellTextRoles(const Cell& c, int role) {
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(c.text);
    case Qt::ForegroundRole:
      return QBrush(ToQColor(c.color));
    case Qt::BackgroundRole:
      return QBrush(ToQColor(c.background));
    default:
      return {};
  }
}

// The overseas lists' cell for the role.
QVariant ListCellData(const KaigaiCell& c, int role);

// Each cell filled (`gridBack` when it has no background), its text drawn
// 2 pixels in, the badge drawn over it, the current cell framed in maroon.
// The lists' own grids (the overseas lists, the meeting results list) paint
// through it.
class ListCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QFont uiGothic;
  QColor gridBack;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// A grid of the model painted by a ListCellDelegate: one cell chosen at a
// time, not edited, its pop-up asked for, the current cell framed.
QTableView* NewListCellGrid(QWidget* parent, const char* name, QAbstractItemModel* model);

// A drag from a grid cell: a left press remembers the cell, a move past the
// drag distance hands out the cell's text (when it has one).
class CellDragStart {
 public:
  // True when the event started a drag. `text` gives the text of (column,
  // 1-based row).
  bool Filter(QTableView* grid, QEvent* event, const std::function<std::string(int, int)>& text);

 private:
  QPoint at_;
  int column_ = -1, row_ = 0;
};

}  // namespace zelq
