#pragma once
// The one Qt model of every grid: it shows a GridSource (foundation/grid_cell.h)
// through Qt's roles and the grid roles below, which GridCellDelegate paints.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <functional>

#include "foundation/grid_cell.h"

class QTableView;

namespace zelq {

// Roles beyond Qt's that GridCellDelegate reads.
namespace grid_role {
enum : int {
  kUiGothic = Qt::UserRole + 1,
  kBold,
  kBadgeText,
  kBadgeBack,
  kBadgeFont,
  kSmaller,  // the font two points smaller
  kTextTop,  // the text 2 pixels down from the top rather than centred
  kRule,     // a line along the bottom pixel row, the cell filled above it
  kNote,     // GridCell::note, when it has one
  kTag,      // GridCell::tag
};
}  // namespace grid_role

// The cell's data for the role (Qt's or a grid role); nothing for others.
QVariant GridCellData(const GridCell& c, int role);

class GridModel : public QAbstractTableModel {
 public:
  GridModel(const GridSource& source, QObject* parent)
      : QAbstractTableModel(parent), source_(source) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The source changed as a whole.
  void Reset();
  // The same for a change the call makes, between the two notices.
  template <class Change>
  void Reset(Change&& change) {
    beginResetModel();
    change();
    endResetModel();
  }
  // Every cell and the titles drawn again (the counts unchanged).
  void Redraw();

  // For a grid that Qt's own delegate paints: the font a cell asks for;
  // none: the view's.
  std::function<QVariant(const GridCell&)> cellFont;
  // The roles a window's own delegate reads beyond the grid's, asked first;
  // an invalid answer leaves the role to the cell.
  std::function<QVariant(int row, int column, int role)> moreData;

 private:
  const GridSource& source_;
};

// Each cell filled (`gridBack` when it has no background), its text drawn
// 2 pixels in, the badge drawn over it, the rules asked for, the current cell
// framed in maroon.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QFont uiGothic;
  QColor gridBack;
  // Every cell's text 2 pixels down from the top, as kTextTop asks per cell.
  bool textTop = false;
  // The badge's text at the cell's top left rather than centred in it.
  bool badgeTextInCorner = false;
  // Grey rules along each cell's bottom and right edges.
  bool hRules = false, vRules = false;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// A grid of the model painted by a GridCellDelegate: one cell chosen at a
// time, not edited, its pop-up asked for, the current cell framed.
QTableView* NewGridView(QWidget* parent, const char* name, QAbstractItemModel* model);

}  // namespace zelq
