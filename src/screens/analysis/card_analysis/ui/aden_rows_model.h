#pragma once
// The card analysis's grids: their rows (aden_row_cells.h) through the one
// grid model, and the delegate and the title header below that paint them.

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

#include "foundation/ui/grid_model.h"
#include "screens/analysis/card_analysis/aden_row_cells.h"

namespace zelq {

// A grid's rows shown through the one grid model, with the comment hint
// the main window asks for.
class AdenRowsModel : public AdenRowCells, public GridModel {
 public:
  // `right`: the tab's grid dgAden1, else the fixed grid dgAden0.
  AdenRowsModel(const CardAnalysis& a, bool right, QObject* parent);

  // The grid's items and the boundary line before each (empty: none).
  void SetItems(std::vector<int> items, std::vector<bool> boundaryBefore);
};

// dgAden1DrawCell of a data row: the cell, a multi-cell selection's colours,
// the check badge or the course labels, the cursor line and the focus frame.
// Its own delegate: the badges, course labels, jockey changes, boundary
// lines and the proportional font are more than GridCellDelegate paints.
class AdenCellDelegate : public QStyledItemDelegate {
 public:
  AdenCellDelegate(const AdenRowCells& cells, QObject* parent)
      : QStyledItemDelegate(parent), cells_(cells) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const AdenRowCells& cells_;
};

// The title row of a grid, drawn from the same cells.
class AdenTitleHeader : public QHeaderView {
 public:
  AdenTitleHeader(const AdenRowCells& cells, QWidget* parent);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override;

 private:
  const AdenRowCells& cells_;
};

// What a cell answers for a Qt role: its text, background and font colour;
// nothing for the other roles.
bool IsAdenCellRole(int role);
QVariant AdenCellRole(const AdenCell& c, int role);
// multiData of a grid model: the cell built once (`build`) serves every
// cell role of the request, the other roles go to the model's data().
void FillAdenCellRoles(const QAbstractItemModel& m, const QModelIndex& index,
                       QModelRoleDataSpan roles, const std::function<AdenCell()>& build);

// Paints one cell; shared by the data rows and the title row.
void PaintAdenCell(QPainter* p, const QRect& rect, const AdenCell& c, const QFont& screenFont);

}  // namespace zelq
