/*
 * Shows a GridSource in a Qt table view. The model stores no cells: each request from the view
 * asks the source again, and GridCellData turns the cell into the value for the role. The delegate
 * then paints from those roles alone, so a new cell property needs a role, a case in GridCellData
 * and a step in paint. After the source changes, Reset or Redraw must tell the views.
 */
#include "foundation/ui/grid_model.h"

#include <QBrush>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <algorithm>

#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

// Serves cells and column titles alike. An unset colour, badge or note gives an invalid QVariant,
// which readers take as "not set".
QVariant GridCellData(const GridCell& c, int role) {
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(c.text);
    case Qt::ForegroundRole:
      return c.font ? QVariant(QBrush(ToQColor(*c.font))) : QVariant();
    case Qt::BackgroundRole:
      return c.back ? QVariant(QBrush(ToQColor(*c.back))) : QVariant();
    case Qt::TextAlignmentRole:
      switch (c.align) {
        case GridAlign::kLeft:
          return int(Qt::AlignLeft | Qt::AlignVCenter);
        case GridAlign::kCenter:
          return int(Qt::AlignCenter);
        case GridAlign::kRight:
          return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
          return {};
      }
    case grid_role::kUiGothic:
      return c.uiGothic;
    case grid_role::kBold:
      return c.bold;
    case grid_role::kSmaller:
      return c.smaller;
    case grid_role::kTextTop:
      return c.textTop;
    case grid_role::kRule:
      return c.rule;
    case grid_role::kBadgeText:
      return c.badge ? QVariant(ToQString(*c.badge)) : QVariant();
    case grid_role::kBadgeBack:
      return QBrush(ToQColor(c.badgeBack));
    case grid_role::kBadgeFont:
      return QBrush(ToQColor(c.badgeFont));
    case grid_role::kNote:
      return c.note.empty() ? QVariant() : QVariant(ToQString(c.note));
    case grid_role::kTag:
      return c.tag;
    default:
      return {};
  }
}

int GridModel::rowCount(const QModelIndex& parent) const {
  // A table has no child rows, so a valid parent must give 0.
  return parent.isValid() ? 0 : source_.RowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : source_.ColumnCount();
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal) return {};
  const std::optional<GridCell> title = source_.TitleCell(section);
  // Without a title of its own a column gets Qt's default, its number counted from 1.
  if (!title) return QAbstractTableModel::headerData(section, o, role);
  return GridCellData(*title, role);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // The hook comes first and can override any role; an invalid answer lets the source decide.
  if (moreData) {
    QVariant more = moreData(index.row(), index.column(), role);
    if (more.isValid()) return more;
  }
  switch (role) {
    case Qt::FontRole:
      return cellFont ? cellFont(source_.Cell(index.row(), index.column())) : QVariant();
    case Qt::ToolTipRole: {
      const std::string hint = source_.Hint(index.row(), index.column());
      return hint.empty() ? QVariant() : QVariant(ToQString(hint));
    }
    case Qt::EditRole: {
      const std::optional<std::string> text = source_.EditText(index.row(), index.column());
      return text ? QVariant(ToQString(*text)) : QVariant();
    }
    case Qt::DisplayRole:
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::TextAlignmentRole:
      return GridCellData(source_.Cell(index.row(), index.column()), role);
    default:
      // Tests the whole span of grid roles, so a role added to grid_role must have a value between
      // these two or it never reaches GridCellData.
      if (role < grid_role::kUiGothic || role > grid_role::kTag) return {};
      return GridCellData(source_.Cell(index.row(), index.column()), role);
  }
}

void GridModel::Reset() {
  // The source has already changed, so nothing happens between the two calls. Views read the
  // counts again and lose their selection and current cell; Redraw keeps both, but suits only
  // unchanged counts.
  beginResetModel();
  endResetModel();
}

void GridModel::Redraw() {
  const int rows = rowCount(), columns = columnCount();
  // An empty grid has no last cell: rows - 1 would be -1 and give an invalid index.
  if (rows > 0 && columns > 0) emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
  if (columns > 0) emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  // The current cell is known only through the parent, so a delegate whose parent is not the table
  // view draws no cursor frame.
  const auto* view = qobject_cast<const QTableView*>(parent());
  const QRect r = option.rect;
  painter->save();
  painter->setClipRect(r);
  const QVariant back = index.data(Qt::BackgroundRole);
  const bool rule = index.data(grid_role::kRule).toBool();
  // A ruled cell's fill stops one pixel short, leaving the bottom row of pixels to the black line.
  painter->fillRect(rule ? r.adjusted(0, 0, 0, -1) : r,
                    back.isValid() ? back.value<QBrush>() : QBrush(gridBack));
  if (rule) {
    painter->setPen(Qt::black);
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  }
  QFont f = index.data(grid_role::kUiGothic).toBool() ? uiGothic : option.font;
  f.setBold(index.data(grid_role::kBold).toBool());
  // A font sized in pixels reports -1 points and keeps its size. Otherwise 9 points become 7, and
  // 5 become 4, the lower limit.
  if (index.data(grid_role::kSmaller).toBool() && f.pointSize() > 0) {
    f.setPointSize(std::max(4, f.pointSize() - 2));
  }
  painter->setFont(f);
  // Without a foreground colour this is a default brush, whose colour is black.
  painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
  if (textTop || index.data(grid_role::kTextTop).toBool()) {
    painter->drawText(r.adjusted(2, 2, -1, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data().toString());
  } else {
    painter->drawText(r.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString());
  }
  const QVariant badge = index.data(grid_role::kBadgeText);
  if (badge.isValid()) {
    // The badge is painted after the cell text and covers it, except for a margin of two pixels;
    // its own text uses the font set above.
    const QRect inside = r.adjusted(2, 2, -2, -2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(index.data(grid_role::kBadgeBack).value<QBrush>());
    painter->drawRoundedRect(inside, 4, 4);
    painter->setPen(index.data(grid_role::kBadgeFont).value<QBrush>().color());
    if (badgeTextInCorner) {
      painter->drawText(r.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, badge.toString());
    } else {
      painter->drawText(inside, Qt::AlignCenter, badge.toString());
    }
  }
  if (hRules || vRules) {
    painter->setPen(QColor(0xC0, 0xC0, 0xC0));
    if (vRules) painter->drawLine(r.topRight(), r.bottomRight());
    if (hRules) painter->drawLine(r.bottomLeft(), r.bottomRight());
  }
  // Drawn last so that neither badge nor grid rules cover the frame.
  if (view != nullptr && view->currentIndex() == index) {
    painter->setPen(QColor(0x80, 0, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QTableView* NewGridView(QWidget* parent, const char* name, QAbstractItemModel* model) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setModel(model);
  // The view must be the delegate's parent: paint finds the current cell through it.
  grid->setItemDelegate(new GridCellDelegate(grid));
  grid->verticalHeader()->hide();
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  grid->horizontalHeader()->setHighlightSections(false);
  // Called for its palette, which hides the highlight; the style sheet it also sets is removed
  // next, so the order matters.
  FrameCursorCell(grid);
  grid->setStyleSheet({});  // the delegate frames the current cell
  // The selection model exists only once setModel has run. A later setModel on this view brings a
  // new one, which this connection does not follow.
  QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid->viewport(),
                   [grid] { grid->viewport()->update(); });
  return grid;
}

}  // namespace zelq
