#pragma once
// The horse search grid dgSuma: its model (a horse a row, the current tab's
// columns) and its delegate, which draws every cell as the cell model
// (suma_cell_model.h) decides it.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <vector>

#include "foundation/flag_string.h"
#include "screens/horse/search/suma_cell_model.h"
#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_search.h"

namespace zelq {

class SumaModel : public QAbstractTableModel {
 public:
  SumaModel(SumaList& list, const std::vector<SumaColumn>& columns, const FlagString& flags, QObject* parent)
      : QAbstractTableModel(parent), list_(list), columns_(columns), flags_(flags) {}
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : list_.count(); }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
  }
  // Title row: the header title, black on lime for the sort item.
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  // The cell text (DisplayRole), its colours and font choice.
  QVariant data(const QModelIndex& index, int role) const override;

  // The entry of a model index; null outside the list.
  TXuma* HorseAt(const QModelIndex& index) const;
  int ItemAt(int column) const;
  bool SeparatorAt(int column) const;
  // The cell as the cell model gives it (reads values on first use).
  SumaCell CellAt(const QModelIndex& index) const;
  // The text other commands take from a cell: dgSuma1GetEditText.
  std::string dgSuma1GetEditText(int column, int row, const std::string& request) const;
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  int fixedColumns = 0;
  int dosuSet = 0;
  bool extDispMode = false;  // "拡張表示", held while the window is open
  // The window's condition search: its comment text turns matching texts red.
  const TSearchData* search = nullptr;

 private:
  SumaList& list_;
  const std::vector<SumaColumn>& columns_;
  const FlagString& flags_;
};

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
