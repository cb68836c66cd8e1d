/*
 * Shows the results of the pedigree search, with the model and the delegate working on the same
 * HinSearch. The delegate uses the model to find the row and for the stripes and checkMares
 * switches, but builds the cell itself and does not go through data(). A change to how cells are
 * made must therefore be made in both places.
 */
#include "screens/pedigree/ui/hin_grid.h"

#include <QBrush>
#include <QPainter>

#include "foundation/run_texts.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/hin_cells.h"

namespace zelq {
namespace {

// Stripes on the even display rows, whichever way the rows are sorted.
Color RowBackground(const HinModel& model, int displayRow) {
  // Display rows count from 1, so the first stripe falls on the second row of the grid.
  return GridBgColor(model.stripes && displayRow % 2 == 0);
}

}  // namespace

QVariant HinModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || section < 0 || section >= kHinColumns) return {};
  const HinCell title = HinTitleCell(section, search_.SortColumn, search_.Depth);
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(title.text);
    case Qt::BackgroundRole:
      return QBrush(ToQColor(title.background));
    case Qt::ForegroundRole:
      return QBrush(ToQColor(title.color));
    default:
      return {};
  }
}

THinData* HinModel::RowAt(const QModelIndex& index) const {
  if (!index.isValid()) return nullptr;
  // The search counts rows from 1 in display order, so grid row 0 is its row 1.
  return search_.RowAt(index.row() + 1);
}

QVariant HinModel::data(const QModelIndex& index, int role) const {
  THinData* row = RowAt(index);
  if (row == nullptr) return {};
  if (role != Qt::DisplayRole && role != Qt::ForegroundRole && role != Qt::BackgroundRole)
    return {};
  // The row background is handed in and the colour is then taken from the finished cell, so the
  // cell has the last word on it.
  const HinCell cell =
      HinCellOf(search_, *row, index.column(), RowBackground(*this, index.row() + 1), checkMares);
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(cell.text);
    case Qt::BackgroundRole:
      return QBrush(ToQColor(cell.background));
    default:
      // Only the foreground role can arrive here, because the check above has turned away the
      // rest.
      return QBrush(ToQColor(cell.color));
  }
}

void HinGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  THinData* row = model_->RowAt(index);
  if (row == nullptr) return;
  // One cell gives text and both colours, where going through data() would build it three times.
  const HinCell cell = HinCellOf(search_, *row, index.column(),
                                 RowBackground(*model_, index.row() + 1), model_->checkMares);
  const QRect r = option.rect;
  p->save();
  p->fillRect(r, ToQColor(cell.background));
  p->setFont(option.font);
  p->setPen(ToQColor(cell.color));
  p->setClipRect(r);
  p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
              ToQString(cell.text));
  // The clip is there to cut long text at the cell's edge. It is lifted first so that it doesn't
  // limit the cursor frame.
  p->setClipping(false);
  if ((option.state & (QStyle::State_HasFocus | QStyle::State_Selected)) != 0)
    DrawCursorFrame(p, r);
  p->restore();
}

}  // namespace zelq
