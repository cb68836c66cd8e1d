/*
 * Paints a list grid's cells from the frame that ListDataCell works out for each one, and adds
 * comment hints to the grid model. The delegate asks for the frame again on every paint, so
 * nothing drawn here is cached. It keeps a reference to the shared grid state and a pointer to the
 * model, and both must outlive it.
 */
#include "screens/racelist/ui/dlog_grid.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QTableView>

#include "app/ui/cell_hint_filter.h"
#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/cell_text.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_horses.h"
#include "userdata/ui/check_badge.h"

namespace zelq {

bool HasMultiCellSelection(const QTableView* view) {
  if (view == nullptr || view->selectionModel() == nullptr) return false;
  const QItemSelection sel = view->selectionModel()->selection();
  if (sel.size() > 1) return true;
  // One range counts as several cells once it spans two rows or columns: 1 x 1 gives false, 1 x 3
  // gives true.
  return sel.size() == 1 && (sel[0].width() > 1 || sel[0].height() > 1);
}

// DlogGridCells is the first base, so it is already constructed when GridModel receives it;
// swapping the bases would break that.
DlogGridModel::DlogGridModel(DlogGridShared& shared, int tag, QObject* parent)
    : DlogGridCells(shared, tag), GridModel(static_cast<const DlogGridCells&>(*this), parent) {
  moreData = [this](int row, int column, int role) -> QVariant {
    if (role != kCellHintRole) return {};
    const std::optional<std::string> hint = CommentHint(row, column);
    return hint ? QVariant(ToQString(*hint)) : QVariant();
  };
}

void DlogGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // The source is dereferenced just below, so a null one has to leave here.
  if (shared_.busy || shared_.source == nullptr) return;
  const auto* view = qobject_cast<const QTableView*>(option.widget);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const bool multi = selected && HasMultiCellSelection(view);
  const ListFrameCell f = ListDataCell(shared_.data, shared_.options, shared_.state, *shared_.source,
                                       model_->tag(), index.column(), index.row() + 1, model_->fixedColumns, multi);
  if (!f.paint) return;
  const QRect whole = option.rect;
  QRect r = whole;
  p->save();
  if (f.leftRule) {
    p->fillRect(QRect(r.left(), r.top(), 1, r.height() + 1), Qt::black);
    // The cell area shrinks past each rule, so the background fill below cannot cover it.
    r.setLeft(r.left() + 1);
  }
  if (f.bottomRule) {
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ToQColor(f.ruleColor));
    r.setBottom(r.bottom() - 1);
  }
  const ListCell& c = f.cell;
  // A skipped cell loses only its background and text; badge, underline and cursor frame are still
  // drawn.
  if (c.text != kListSkip) {
    p->fillRect(r, ToQColor(c.back));
    QFont font = option.font;
    // QFont::pointSize is -1 for a font sized in pixels, hence the fallback of 9.
    const int points = option.font.pointSize() > 0 ? option.font.pointSize() : 9;
    if (c.fontName == ListFont::kUiGothic) font = MapFont(SJ(u8"MS UI Gothic"), points);
    font.setBold(c.bold);
    p->setFont(font);
    p->setPen(ToQColor(c.font));
    p->setClipRect(r);
    if (c.centred) {
      DrawCellText(*p, r.adjusted(0, 2, -2, 0),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, ToQString(c.text));
    } else {
      DrawCellText(*p, r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   ToQString(c.text));
    }
    p->setClipping(false);
  }
  DrawCheckBadge(p, r, f.checkType);
  // Uses the unshrunk rectangle and sits one pixel above the bottom rule: in a cell 20 high
  // starting at 0 it is at y 18, the rule at 19.
  if (f.underline) p->fillRect(QRect(whole.left(), whole.bottom() - 1, whole.width() + 1, 1), Qt::black);
  if ((option.state & QStyle::State_HasFocus) != 0) DrawCursorFrame(p, r);
  p->restore();
}

}  // namespace zelq
