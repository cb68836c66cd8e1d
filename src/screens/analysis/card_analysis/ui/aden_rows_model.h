#pragma once
// The rows of the card analysis's grids: one row per shown runner in the
// display direction, one column per item of the grid's list. The cells
// come from aden_cells.h; the delegate and the title header below paint
// them.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

#include "screens/analysis/card_analysis/aden_cells.h"

namespace zelq {

class AdenRowsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // `right`: the tab's grid dgAden1, else the fixed grid dgAden0.
  AdenRowsModel(const CardAnalysis& a, bool right, QObject* parent);

  // The grid's items and the boundary line before each (empty: none).
  void SetItems(std::vector<int> items, std::vector<bool> boundaryBefore);
  const std::vector<int>& Items() const { return items_; }
  // The rows, the runners or the options changed.
  void Reset();
  void SetOptions(const AdenCellOptions& o) { options_ = o; }

  int ItemOf(int column) const;
  AdenCell TitleCell(int column) const;
  AdenCell DataCell(int row, int column) const;
  bool RowMarked(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // A styled view asks all its roles of a cell in one request: the cell is
  // built once and serves every role.
  void multiData(const QModelIndex& index, QModelRoleDataSpan roles) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  bool Boundary(int column) const;

  const CardAnalysis& a_;
  bool right_;
  std::vector<int> items_;
  std::vector<bool> boundary_;
  AdenCellOptions options_;
};

// dgAden1DrawCell of a data row: the cell, a multi-cell selection's colours,
// the check badge or the course labels, the cursor line and the focus frame.
class AdenCellDelegate : public QStyledItemDelegate {
 public:
  explicit AdenCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// The title row of a grid, drawn from the same cells.
class AdenTitleHeader : public QHeaderView {
 public:
  explicit AdenTitleHeader(QWidget* parent);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override;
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
