/*
 * Builds the model of a race-day grid and paints its cells. The painter reaches the grid solely
 * through the model's roles: the model passes bold cells on as a font and answers the two label
 * roles from a callback. Non-empty group codes send a cell down the labels path, which returns
 * early; other cells are filled, then get their text and the focus frame. The callback holds the
 * grid by reference, so the grid must outlive the model.
 */
#include "screens/raceday/ui/dden_race_cell_painter.h"

#include <QFont>
#include <QPainter>
#include <QStyle>

#include "foundation/ui/cell_text.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_grids.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {

GridModel* NewRaceDayModel(const RaceDayGrid& cells, int shortLabelsItem, QObject* parent) {
  auto* model = new GridModel(cells, parent);
  model->cellFont = [](const GridCell& c) {
    // The painter tests the font role just for validity and then makes the view's own font bold,
    // so an empty variant stands for normal weight.
    if (!c.bold) return QVariant();
    QFont f;
    f.setBold(true);
    return QVariant(f);
  };
  // Both roles always answered: they share their numbers with grid roles.
  model->moreData = [&cells, shortLabelsItem](int row, int column, int role) {
    switch (role) {
      case kRaceCellGroupsRole:
        return QVariant(QByteArray::fromStdString(cells.GroupsAt(row, column)));
      case kRaceCellShortLabelsRole:
        return QVariant(cells.ColumnItem(column) == shortLabelsItem);
      default:
        return QVariant();
    }
  };
  return model;
}

void RaceCellPainter::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect r = option.rect;
  p->save();
  const QColor brush = index.data(Qt::BackgroundRole).value<QColor>();
  const QByteArray groups = index.data(kRaceCellGroupsRole).toByteArray();
  if (!groups.isEmpty()) {
    const int size = index.data(kRaceCellShortLabelsRole).toBool() ? 1 : 0;
    // The view points into `groups`, which therefore has to stay alive until the call returns.
    DrawCourseGroupLabels(p, size, std::string_view(groups.constData(), static_cast<size_t>(groups.size())), r, brush,
                          false);
    p->restore();
    return;
  }
  p->fillRect(r, brush);
  QFont font = option.font;
  const QVariant bold = index.data(Qt::FontRole);
  if (bold.isValid()) font.setBold(true);
  const QVariant family = index.data(kRaceCellFamilyRole);
  if (family.isValid()) font.setFamily(family.toString());
  p->setFont(font);
  p->setPen(index.data(Qt::ForegroundRole).value<QColor>());
  const QString text = index.data(Qt::DisplayRole).toString();
  const int align = index.data(Qt::TextAlignmentRole).toInt();
  if ((align & Qt::AlignHCenter) != 0) {
    DrawCellText(*p, r.adjusted(0, 2, -1, 0), Qt::AlignHCenter | Qt::AlignTop, text);
  } else {
    DrawCellText(*p, r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
  }
  if ((option.state & QStyle::State_HasFocus) != 0) {
    p->setPen(QColor(0x80, 0x00, 0x00));
    // A one-pixel outline covers one pixel more than its rectangle each way: a 50 by 20 cell needs
    // 49 by 19 to keep its right and bottom edges inside.
    p->drawRect(r.adjusted(0, 0, -1, -1));
  }
  p->restore();
}

}  // namespace zelq
