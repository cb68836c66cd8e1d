#pragma once
// The horse search grid dgSuma: its model (the cells of suma_grid_cells.h
// through the one grid model) and its delegate, which draws every cell as
// the cell model (suma_cell_model.h) decides it.

#include <QStyledItemDelegate>

#include <vector>

#include "foundation/ui/grid_model.h"
#include "screens/horse/search/suma_grid_cells.h"

namespace zelq {

// dgSuma's cells shown through the one grid model; the index forms of the
// cells' questions are for the window and its delegate.
class SumaModel : public SumaGridCells, public GridModel {
 public:
  SumaModel(SumaList& list, const std::vector<SumaColumn>& columns, const FlagString& flags, QObject* parent)
      : SumaGridCells(list, columns, flags), GridModel(static_cast<const SumaGridCells&>(*this), parent) {}
  using SumaGridCells::CellAt;
  using SumaGridCells::HorseAt;
  // The entry of a model index; null outside the list.
  TXuma* HorseAt(const QModelIndex& index) const {
    return index.isValid() ? HorseAt(index.row(), index.column()) : nullptr;
  }
  SumaCell CellAt(const QModelIndex& index) const {
    return index.isValid() ? CellAt(index.row(), index.column()) : SumaCell{};
  }
};

// Its own delegate: the silks pictures, check badges, column separators and
// the click row's underline are more than GridCellDelegate paints.
class SumaGridDelegate : public QStyledItemDelegate {
 public:
  SumaGridDelegate(SumaModel* model, const FlagString& flags, QObject* parent)
      : QStyledItemDelegate(parent), model_(model), flags_(flags) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The row the underline marks: the last clicked or Enter-confirmed one.
  int clickRow = 0;
  // Set while the window loads or re-lays out the list: nothing is drawn.
  bool busy = false;

 private:
  void dgSumaDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
  SumaModel* model_;
  const FlagString& flags_;
};

}  // namespace zelq
