#include "foundation/ui/column_fit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemDelegate>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <typeinfo>

namespace zelq {
namespace {

// The rows looked at from the top, besides those in view.
constexpr int kTopRows = 100;
// The property that marks a view as followed, and one whose pass waits.
constexpr char kFollowed[] = "zelqColumnFitFollowed";
constexpr char kPending[] = "zelqColumnFitPending";

int NeededWidth(QTableView* view, const QModelIndex& index, const QFontMetrics& viewMetrics,
                int margin) {
  const QVariant text = index.data(Qt::DisplayRole);
  if (!text.isValid()) return 0;
  const QString s = text.toString();
  if (s.isEmpty() || s.contains(QLatin1Char('\n'))) return 0;  // wrapped by design
  const QVariant font = index.data(Qt::FontRole);
  const int advance = font.isValid() ? QFontMetrics(font.value<QFont>(), view).horizontalAdvance(s)
                                     : viewMetrics.horizontalAdvance(s);
  return advance + margin;
}

}  // namespace

bool FitColumnsToText(QTableView* view) {
  QAbstractItemModel* model = view != nullptr ? view->model() : nullptr;
  if (model == nullptr) return false;
  const int rows = model->rowCount(view->rootIndex());
  const int columns = model->columnCount(view->rootIndex());
  if (rows == 0 || columns == 0) return false;
  QHeaderView* header = view->horizontalHeader();
  const QFontMetrics metrics(view->font(), view);
  // What Qt's own delegates leave beside the text: the focus frame's margin
  // on both sides and a pixel of the grid line. The program's owner-drawn
  // cells draw their text a pixel from each edge.
  const int standardMargin =
      2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
  constexpr int kOwnerDrawnMargin = 3;
  const int firstInView = std::max(0, view->rowAt(0));
  const int lastInView = view->rowAt(view->viewport()->height() - 1);
  const int totalBefore = header->length();
  int last = -1;       // the last column shown
  int lastNeeded = 0;  // and the width its own text needs
  int lastWidthBefore = 0;
  bool widened = false;
  for (int c = 0; c < columns; ++c) {
    if (view->isColumnHidden(c) || header->sectionSize(c) <= 0) continue;
    if (header->sectionResizeMode(c) != QHeaderView::Interactive &&
        header->sectionResizeMode(c) != QHeaderView::Fixed) {
      continue;  // the header sizes it
    }
    const QAbstractItemDelegate* delegate = view->itemDelegateForColumn(c);
    if (delegate == nullptr) delegate = view->itemDelegate();
    // Not by the meta-object: a delegate made without Q_OBJECT has Qt's.
    const bool standard = delegate == nullptr || typeid(*delegate) == typeid(QStyledItemDelegate) ||
                          typeid(*delegate) == typeid(QItemDelegate);
    const int margin = standard ? standardMargin : kOwnerDrawnMargin;
    int needed = 0;
    auto look = [&](int r) {
      if (view->isRowHidden(r) || view->rowSpan(r, c) != 1 || view->columnSpan(r, c) != 1) return;
      needed = std::max(needed,
                        NeededWidth(view, model->index(r, c, view->rootIndex()), metrics, margin));
    };
    for (int r = 0; r < std::min(rows, kTopRows); ++r) look(r);
    for (int r = std::max(firstInView, kTopRows); r <= lastInView && r < rows; ++r) look(r);
    last = c;
    lastNeeded = needed;
    lastWidthBefore = header->sectionSize(c);
    if (needed > header->sectionSize(c)) {
      header->resizeSection(c, needed);
      widened = true;
    }
  }
  // Columns that filled the grid's width (a last column given the free
  // width, less the room a scroll bar and the grid lines take) keep filling
  // it: the last column gives back what the others took, as far as its own
  // text lets it.
  const int grown = header->length() - totalBefore;
  const int slack =
      view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) + columns + 8;
  const int room = std::max(view->viewport()->width(), view->width());
  if (grown > 0 && last >= 0 && header->sectionSize(last) == lastWidthBefore &&
      totalBefore <= room && totalBefore + slack >= room &&
      header->sectionResizeMode(last) == QHeaderView::Interactive) {
    header->resizeSection(last, std::max(lastNeeded, lastWidthBefore - grown));
  }
  return widened;
}

namespace {

// Passes over a view once the event loop turns, however many changes came.
void FitSoon(QTableView* view) {
  if (view->property(kPending).toBool()) return;
  view->setProperty(kPending, true);
  QPointer<QTableView> guarded(view);
  QTimer::singleShot(0, view, [guarded] {
    if (guarded.isNull()) return;
    guarded->setProperty(kPending, false);
    if (guarded->isVisible()) FitColumnsToText(guarded);
  });
}

void FollowModel(QTableView* view) {
  QAbstractItemModel* model = view->model();
  if (model == nullptr) return;
  const QVariant followed = view->property(kFollowed);
  if (followed.isValid() && followed.value<QObject*>() == model) return;
  view->setProperty(kFollowed, QVariant::fromValue(static_cast<QObject*>(model)));
  auto soon = [view] { FitSoon(view); };
  QObject::connect(model, &QAbstractItemModel::modelReset, view, soon);
  QObject::connect(model, &QAbstractItemModel::layoutChanged, view, soon);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, view, soon);
  QObject::connect(model, &QAbstractItemModel::columnsInserted, view, soon);
  QObject::connect(model, &QAbstractItemModel::dataChanged, view, soon);
}

class ColumnFitFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      if (auto* view = qobject_cast<QTableView*>(watched)) {
        FollowModel(view);
        FitSoon(view);
      }
    }
    return false;
  }
};

}  // namespace

void InstallColumnFitting(QObject* owner) { qApp->installEventFilter(new ColumnFitFilter(owner)); }

}  // namespace zelq
