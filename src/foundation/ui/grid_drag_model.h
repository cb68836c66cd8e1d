#pragma once
// A grid model whose cells in some columns drag out as plain text: the
// source's edit text of the cell.

#include <QMimeData>
#include <functional>
#include <utility>

#include "foundation/ui/grid_model.h"

namespace zelq {

class GridDragModel : public GridModel {
 public:
  GridDragModel(const GridSource& source, std::function<bool(int column)> drags, QObject* parent)
      : GridModel(source, parent), drags_(std::move(drags)) {}
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = GridModel::flags(index);
    if (index.isValid() && drags_(index.column())) f |= Qt::ItemIsDragEnabled;
    return f;
  }
  QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }
  QMimeData* mimeData(const QModelIndexList& indexes) const override {
    if (indexes.isEmpty()) return nullptr;
    auto* m = new QMimeData;
    m->setText(indexes.first().data(Qt::EditRole).toString());
    return m;
  }

 private:
  std::function<bool(int column)> drags_;
};

}  // namespace zelq
