/*
 * Turns the cells that AdenRowCells works out into what the grids show. The model answers Qt's
 * roles from them, while the delegate and the title header skip the roles, fetch a whole AdenCell
 * and hand it to PaintAdenCell, so data and title rows look alike. The delegate then lays the
 * selection colours, the cursor line and the focus frame around that call. Delegate and header
 * keep only a reference to the cells, which therefore have to outlive them.
 */
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTableView>
#include <algorithm>
#include <optional>

#include "app/ui/cell_hint_filter.h"
#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/cell_text.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_race_lists.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/racelist/ui/dlog_grid.h"
#include "userdata/ui/check_badge.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {

// AdenRowCells has to stay the first base: GridModel is given a reference to it and must find it
// already built.
AdenRowsModel::AdenRowsModel(const CardAnalysis& a, bool right, QObject* parent)
    : AdenRowCells(a, right), GridModel(static_cast<const AdenRowCells&>(*this), parent) {
  moreData = [this](int row, int column, int role) -> QVariant {
    // An empty answer for the other roles, and likewise for a cell without a comment.
    if (role != kCellHintRole) return {};
    const std::optional<std::string> hint = CommentHint(row, column);
    return hint ? QVariant(ToQString(*hint)) : QVariant();
  };
}

void AdenRowsModel::SetItems(std::vector<int> items, std::vector<bool> boundaryBefore) {
  // The qualified name reaches the base's setter; without it the method would call itself.
  Reset([&] { AdenRowCells::SetItems(std::move(items), std::move(boundaryBefore)); });
}

// Has to name the same roles as the switch in AdenCellRole: one added only here would be answered
// with an empty value and never reach the model's data().
bool IsAdenCellRole(int role) {
  return role == Qt::DisplayRole || role == Qt::BackgroundRole || role == Qt::ForegroundRole;
}

QVariant AdenCellRole(const AdenCell& c, int role) {
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(c.text);
    case Qt::BackgroundRole:
      return ToQColor(c.back);
    case Qt::ForegroundRole:
      return ToQColor(c.font);
    default:
      return {};
  }
}

void FillAdenCellRoles(const QAbstractItemModel& m, const QModelIndex& index,
                       QModelRoleDataSpan roles, const std::function<AdenCell()>& build) {
  // Filled at the first cell role. A request for text, background and font builds the cell once
  // for the first two and asks data() for the font; one without cell roles builds nothing.
  std::optional<AdenCell> cell;
  for (QModelRoleData& r : roles) {
    if (!index.isValid() || !IsAdenCellRole(r.role())) {
      r.setData(m.data(index, r.role()));
      continue;
    }
    if (!cell) cell = build();
    r.setData(AdenCellRole(*cell, r.role()));
  }
}

void PaintAdenCell(QPainter* p, const QRect& cellRect, const AdenCell& c, const QFont& screenFont) {
  p->save();
  QRect rect = cellRect;
  if (c.fontName == AdenCellFont::kProportional) {
    // A font set in pixels reports -1 points, so 9 is used then.
    const int points = screenFont.pointSize() > 0 ? screenFont.pointSize() : 9;
    p->setFont(MapFont(SJ(u8"MS UI Gothic"), points));
  } else {
    p->setFont(screenFont);
  }
  p->fillRect(rect, ToQColor(c.back));
  if (c.boundary) {
    p->setPen(Qt::black);
    p->drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
    // The line takes the leftmost pixel column; moving the edge, and with it the clip below, keeps
    // the contents from painting over it.
    rect.setLeft(rect.left() + 1);
  }
  p->setClipRect(rect);
  switch (c.graphics) {
    case AdenCellGraphics::kCheckBadge:
      DrawCheckBadge(p, rect, c.checkType);
      break;
    case AdenCellGraphics::kCourseLabels:
      DrawCourseGroupLabels(p, 0, c.groups, rect, ToQColor(c.back), false);
      break;
    case AdenCellGraphics::kJockeyChange: {
      // The previous jockey, "→" eight characters on, the current one at ten.
      const int unit = std::max(1, QFontMetrics(p->font()).horizontalAdvance(QLatin1Char('0')));
      const int single = Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine;
      const QRect after = rect.adjusted(10 * unit, 0, 0, 0);
      p->fillRect(after, ToQColor(c.afterBack));
      p->setPen(ToQColor(c.font));
      DrawCellText(*p, rect.adjusted(2, 2, 0, 0), single, ToQString(c.text));
      p->setPen(Qt::black);
      DrawCellText(*p, rect.adjusted(8 * unit, 2, 0, 0), single, ToQString(SJ(u8"→")));
      p->setPen(ToQColor(c.afterFont));
      DrawCellText(*p, after.adjusted(0, 2, 0, 0), single, ToQString(c.after));
      // This case has drawn its text already and leaves here, so it has to restore the painter
      // itself; going on would draw the previous jockey a second time.
      p->restore();
      return;
    }
    default:
      break;
  }
  // Also reached after a badge or course labels, so a text in such a cell is drawn over them.
  if (!c.text.empty()) {
    p->setPen(ToQColor(c.font));
    const QString text = ToQString(c.text);
    const int single = Qt::AlignTop | Qt::TextSingleLine;
    switch (c.align) {
      case AdenCellAlign::kRight:
        DrawCellText(*p, rect.adjusted(0, 2, -2, 0), Qt::AlignRight | single, text);
        break;
      case AdenCellAlign::kCentre:
        DrawCellText(*p, rect.adjusted(0, 2, -2, 0), Qt::AlignHCenter | single, text);
        break;
      case AdenCellAlign::kLeft:
        DrawCellText(*p, rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | single, text);
        break;
    }
  }
  p->restore();
}

void AdenCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  AdenCell c = cells_.DataCell(index.row(), index.column());
  const auto* view = qobject_cast<const QTableView*>(option.widget);
  // With a single cell selected the cell keeps its own colours, and the focus frame alone shows
  // where the cursor is.
  if ((option.state & QStyle::State_Selected) != 0 && HasMultiCellSelection(view)) {
    AdenSelectCell(c, cells_.RowMarked(index.row()));
  }
  PaintAdenCell(p, option.rect, c, option.font);
  // The cursor line under the current row.
  if (AdenWindowFlag().IsOn(27) && view != nullptr && view->currentIndex().row() == index.row()) {
    p->save();
    p->setPen(Qt::black);
    p->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right() + 1,
                option.rect.bottom());
    p->restore();
  }
  // Last, so that the frame lies on top of the cell and the cursor line.
  if ((option.state & QStyle::State_HasFocus) != 0) DrawCursorFrame(p, option.rect);
}

AdenTitleHeader::AdenTitleHeader(const AdenRowCells& cells, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), cells_(cells) {
  // Off by default in a header made by hand; without it clicks on the titles would not be
  // reported.
  setSectionsClickable(true);
}

void AdenTitleHeader::paintSection(QPainter* p, const QRect& rect, int section) const {
  if (model() == nullptr) return;
  PaintAdenCell(p, rect, cells_.TitleOf(section), font());
}

}  // namespace zelq
