#pragma once
// The two grids of the summary view: the head-count table dgAuma and the
// category rows dgAuma2. Their models hand out what the core's cells say
// (suma_summary_cells.h); one delegate draws both, with the left rules,
// the narrow font and the maroon frame of the cursor cell.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "screens/horse/search/suma_summary_cells.h"

namespace zelq {

// Role of the whole AumaCell of an index (as a pointer-free copy).
inline constexpr int kAumaCellRole = Qt::UserRole + 1;

class AumaModel : public QAbstractTableModel {
 public:
  // `headCounts`: dgAuma, else dgAuma2 on the tab `tab()` gives.
  AumaModel(const SumaSummary& summary, bool headCounts, QObject* parent)
      : QAbstractTableModel(parent), s_(summary), headCounts_(headCounts) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Grid row r + 1 is model row r; grid row 0 is the header.
  AumaCell CellAt(int gridRow, int column) const;
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  int tab = 1;

 private:
  const SumaSummary& s_;
  bool headCounts_;
};

class AumaDelegate : public QStyledItemDelegate {
 public:
  AumaDelegate(AumaModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  AumaModel* model_;
};

}  // namespace zelq
