#pragma once
// The two grids of the time analysis window: the race list (dgTana) over a
// TanaList and the class averages (dgTanaS) over a TanaClassTable, each a
// table model, and the delegate that paints the cells the core describes
// (lap and running-style pieces, course-group labels, the check-horse
// badge, borders, the exclusion grey and the cursor row's underline).

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <vector>

#include "screens/analysis/tana_class.h"
#include "screens/analysis/tana_list.h"

namespace zelq {

// What both grids read besides their rows.
struct TanaGridState {
  bool drawLock = false;   // the rows of a new distance are being gathered
  bool stripes = false;    // "背景色をストライプ表示にする"
  bool underline = false;  // "カーソル行にアンダーラインを表示する"
  int listLastRow = 0;     // last clicked data row of each grid (1-based)
  int classLastRow = 0;
  TanaCellContext Context(int gridRow) const;
};

class TanaListModel : public QAbstractTableModel {
 public:
  TanaListModel(TanaRows& rows, TanaList& list, const TanaGridState& state, QObject* parent)
      : QAbstractTableModel(parent), rows_(rows), list_(list), state_(state) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // White on green; the sort item black on lime; "・クラス分布" after a
  // distribution column's title.
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The cell of a view row as the core gives it.
  TanaCell CellAt(int viewRow, int col) const;
  const TanaRec* RowAt(int viewRow) const;
  bool BorderBefore(int col) const;
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  TanaRows& rows_;
  TanaList& list_;
  const TanaGridState& state_;
};

class TanaClassModel : public QAbstractTableModel {
 public:
  TanaClassModel(const TanaClassTable& table, const std::vector<int>& columns, const TanaList& list,
                 const TanaGridState& state, QObject* parent)
      : QAbstractTableModel(parent), table_(table), columns_(columns), list_(list), state_(state) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  TanaClassCell CellAt(int viewRow, int col) const;
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const TanaClassTable& table_;
  const std::vector<int>& columns_;
  const TanaList& list_;
  const TanaGridState& state_;
};

// Paints a cell of either grid.
class TanaDelegate : public QStyledItemDelegate {
 public:
  TanaDelegate(const TanaGridState& state, bool classGrid, QObject* parent)
      : QStyledItemDelegate(parent), state_(state), classGrid_(classGrid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const TanaGridState& state_;
  bool classGrid_;
};

}  // namespace zelq
