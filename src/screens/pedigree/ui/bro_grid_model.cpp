/*
 * Supplies the cells, titles and colours of the sibling search's two grids. Both models keep a
 * reference to the same BroList and ask it for a cell each time the view needs one, so they hold
 * no copy that could go stale. The lower model also keeps a row number and that row's slots, which
 * Show() replaces together. After the list changes, the owner must tell the models: a reset for a
 * new set of rows, or Redraw() when only the contents differ.
 */
#include "screens/pedigree/ui/bro_grid_model.h"

#include <QBrush>

#include "app/tvlm.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "screens/pedigree/bro_window.h"

namespace zelq {

namespace {

// Read from the settings for each cell, so a changed background colour appears at the next redraw.
Color BroGridBack() { return static_cast<Color>(Vlm().MainWindow.BackColor); }

QVariant BroCellData(const BroCell& c, int role) {
  if (role == list_role::kUiGothic) return c.nameFont;
  // Every cell asks for its text at the top. Roles other than these two go to the conversion
  // shared with the other lists.
  if (role == list_role::kTextTop) return true;
  return ListCellTextRoles(c, role);
}

}  // namespace

int BroUpperModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : list_.Count();
}

int BroUpperModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kBroUpperColumns;
}

QVariant BroUpperModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal) return {};
  // Columns 0 and 1 are not ages. From column 2 on, the column number is itself the age, so column
  // 3 asks for the state of age 3.
  const bool unsearched = section >= 2 && list_.StateOfAge(section) == 0;
  const bool sorted = section == list_.SortColumn;
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(BroUpperTitle(list_, section));
    case Qt::ForegroundRole:
      // The two colours test in opposite order: unsearched decides the text first, sorted the
      // background first. A sort column that is also unsearched is therefore silver on lime.
      return QBrush(ToQColor(unsearched ? vga::kSilver : sorted ? vga::kBlack : vga::kWhite));
    case Qt::BackgroundRole:
      return QBrush(ToQColor(sorted ? vga::kLime : unsearched ? vga::kGray : vga::kGreen));
    default:
      return {};
  }
}

QVariant BroUpperModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Qt asks for many more roles than these, and leaving here avoids building a cell for them.
  if (role != Qt::DisplayRole && role != Qt::ForegroundRole && role != Qt::BackgroundRole &&
      role != list_role::kUiGothic && role != list_role::kTextTop) {
    return {};
  }
  return BroCellData(
      list_.UpperCell(index.row(), index.column(), list_.DisplayItem, dispMaster, BroGridBack()),
      role);
}

void BroUpperModel::Redraw() {
  // With no rows the last index would be row -1, which is not valid. The header is redrawn even
  // then, as its colours depend on search states and not on rows.
  if (list_.Count() > 0)
    emit dataChanged(index(0, 0), index(list_.Count() - 1, kBroUpperColumns - 1));
  emit headerDataChanged(Qt::Horizontal, 0, kBroUpperColumns - 1);
}

int BroLowerModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(slots_.size());
}

int BroLowerModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : BroLowerColumns();
}

QVariant BroLowerModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(BroLowerTitle(section));
    case Qt::ForegroundRole:
      return QBrush(Qt::white);
    case Qt::BackgroundRole:
      return QBrush(Qt::black);
    default:
      return {};
  }
}

QVariant BroLowerModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role != Qt::DisplayRole && role != Qt::ForegroundRole && role != Qt::BackgroundRole &&
      role != list_role::kUiGothic && role != list_role::kTextTop) {
    return {};
  }
  const int k = SlotOf(index.row());
  return BroCellData(list_.LowerCell(row_, k, index.column(), dispMaster, BroGridBack()), role);
}

// Row and slots change inside one reset, so the view can't draw the new row with the old slots or
// use an old row count.
void BroLowerModel::Show(int row, std::vector<int> list) {
  beginResetModel();
  row_ = row;
  slots_ = std::move(list);
  endResetModel();
}

// Turns a grid row into a slot number: with slots 7 and 4, row 0 gives 7 and row 1 gives 4, while
// row 2 or a negative row gives -1.
int BroLowerModel::SlotOf(int gridRow) const {
  return gridRow >= 0 && gridRow < static_cast<int>(slots_.size())
             ? slots_[static_cast<size_t>(gridRow)]
             : -1;
}

void BroLowerModel::Redraw() {
  if (!slots_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace zelq
