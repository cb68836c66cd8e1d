/*
 * Measures a window as it stands and reports in words what does not fit, changing nothing itself.
 * One entry point goes from the window's place on the screen or client area down to the widgets
 * its layouts place, comparing each text's needed width, each rectangle and each pair of siblings,
 * and then gives a dialog's push buttons a check of their own. The other entry point compares the
 * texts of a table's cells with their columns. Both read current sizes, so the layout has to be
 * settled before they are called. An empty list means no fault was found.
 */
#include "window_fit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

namespace zelq::test {
namespace {

// Falls back to the class name, so that a fault about a widget without an object name still says
// what kind it is.
QString Name(const QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
  return name;
}

// The widest line of a plain text, in the widget's font.
int TextWidth(const QWidget* w, const QString& text) {
  int most = 0;
  QString plain = text;
  // The mnemonic mark takes no room on screen: "&Save" is measured as "Save".
  plain.remove(QLatin1Char('&'));
  for (const QString& line : plain.split(QLatin1Char('\n'))) {
    most = std::max(most, w->fontMetrics().horizontalAdvance(line));
  }
  return most;
}

// The width the control needs to show its text whole; 0 when it shows none
// or arranges it itself (wrapped, rich or elided by design).
int NeededWidth(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    // Wrapped and rich text break their own lines, so one line's width says nothing about them.
    if (l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText) {
      return 0;
    }
    // What the label keeps around its contents: at 100 px wide with a contents rectangle of 96, a
    // text of 80 needs 84.
    const int frame = w->width() - l->contentsRect().width();
    return TextWidth(w, l->text()) + frame;
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (b->text().trimmed().isEmpty() || b->inherits("QTabBar") ||
        (b->parentWidget() != nullptr && b->parentWidget()->inherits("QTabBar"))) {
      return 0;
    }
    if (const auto* t = qobject_cast<const QToolButton*>(b); t != nullptr && t->toolButtonStyle() == Qt::ToolButtonIconOnly) {
      return 0;
    }
    return TextWidth(w, b->text()) + 4;
  }
  if (const auto* c = qobject_cast<const QComboBox*>(w)) {
    // Only the current text is measured, not the longest item of the list. An editable box scrolls
    // its text and so needs no fixed width.
    if (c->isEditable() || c->currentText().isEmpty()) return 0;
    // The text and the arrow beside it.
    return TextWidth(w, c->currentText()) + c->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c);
  }
  return 0;
}

// The widgets a layout (or a layout inside it) of `parent` places.
void LayoutWidgets(QLayout* layout, QList<QWidget*>& out) {
  // Spacers are neither widget nor layout and drop out. A placed widget's own layout is not
  // entered here, because the caller visits that widget as a parent in its turn.
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget()) {
      out << w;
    } else if (QLayout* inner = item->layout()) {
      LayoutWidgets(inner, out);
    }
  }
}

}  // namespace

QStringList WindowFitFaults(QWidget* window) {
  QStringList faults;
  const QString title = window->windowTitle().isEmpty() ? Name(window) : window->windowTitle();
  // The window within the screen, a child window within the client area.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window); sub != nullptr && sub->mdiArea() != nullptr) {
    // The child window's geometry is relative to this viewport, so the two rectangles compare
    // directly: in an area 800 wide, a child 200 wide at x 700 ends at 900 and is reported.
    const QRect area = sub->mdiArea()->viewport()->rect();
    if (!sub->isMaximized() && !area.contains(sub->geometry())) {
      faults << QStringLiteral("%1: %2,%3 %4x%5 outside the client area %6x%7")
                    .arg(title)
                    .arg(sub->x())
                    .arg(sub->y())
                    .arg(sub->width())
                    .arg(sub->height())
                    .arg(area.width())
                    .arg(area.height());
    }
  } else if (window->isWindow()) {
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // A window small enough for the screen still fails when it is placed partly off it: 1000 high
    // at y 100 does not fit in 1040. The frame counts, title bar included.
    if (frame.width() > available.width() || frame.height() > available.height() || !available.contains(frame)) {
      faults << QStringLiteral("%1: %2,%3 %4x%5 outside the screen's %6x%7")
                    .arg(title)
                    .arg(frame.x())
                    .arg(frame.y())
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(available.width())
                    .arg(available.height());
    }
  }
  const QRect inside = window->rect();
  QList<QWidget*> parents = window->findChildren<QWidget*>();
  // findChildren() leaves out the window itself, whose own layout must be checked too.
  parents.prepend(window);
  for (QWidget* parent : parents) {
    // A window inside it (a help or tool window it owns) is looked at on its own.
    if (parent->layout() == nullptr || (parent != window && !parent->isVisibleTo(window)) ||
        parent->window() != window) {
      continue;
    }
    // Inside a scrolled area the viewport shows a part on purpose.
    bool scrolled = false;
    for (const QWidget* p = parent; p != nullptr && p != window; p = p->parentWidget()) {
      scrolled = scrolled || p->inherits("QAbstractScrollArea");
    }
    if (scrolled) continue;
    QList<QWidget*> placed;
    LayoutWidgets(parent->layout(), placed);
    QList<QWidget*> shown;
    for (QWidget* w : placed) {
      // Hidden widgets keep their old geometry, so counting them would report overlaps nobody
      // sees, such as between the pages of a stack.
      if (w->isVisibleTo(window) && !w->isWindow() && w->width() > 0 && w->height() > 0) shown << w;
    }
    for (QWidget* w : shown) {
      const int need = NeededWidth(w);
      if (need > 0 && w->width() < need) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) text = c->currentText();
        faults << QStringLiteral("%1: %2 \"%3\" %4 px wide, its text needs %5")
                      .arg(title, Name(w), text)
                      .arg(w->width())
                      .arg(need);
      }
      // Mapped to the window because a widget's own position is relative to its parent, while the
      // edge tested is the window's.
      const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
      if (!inside.contains(r)) faults << QStringLiteral("%1: %2 cut off by the window's edge").arg(title, Name(w));
    }
    // Siblings of one layout do not overlap.
    for (qsizetype i = 0; i < shown.size(); ++i) {
      // Starting past i compares each pair once and no widget with itself.
      for (qsizetype j = i + 1; j < shown.size(); ++j) {
        const QRect overlap = shown[i]->geometry() & shown[j]->geometry();
        // A shared edge of one pixel is let pass. Two widgets 100 wide at x 0 and x 98 share two
        // columns, and are reported if they also share at least two rows.
        if (overlap.width() > 1 && overlap.height() > 1) {
          faults << QStringLiteral("%1: %2 and %3 overlap").arg(title, Name(shown[i]), Name(shown[j]));
        }
      }
    }
  }
  // Every button of a dialog is in view: none cut off by the edge of the
  // dialog or of a panel it lies on. (A button of a scrolled body is reached
  // by scrolling it.)
  if (qobject_cast<QDialog*>(window) != nullptr) {
    // Searched among all descendants, so a button placed by hand, outside any layout, is checked
    // here as well.
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
      if (!b->isVisibleTo(window) || b->window() != window) continue;
      bool seen = true, scrolled = false;
      // Climbs from the button to the window, and every panel on the way must contain it: a button
      // 40 wide at x 90 of a panel 100 wide is cut, however wide the dialog is. Reaching a scroll
      // area ends the climb and drops the fault, even one found in a panel below it.
      for (QWidget* p = b->parentWidget(); p != nullptr && !scrolled; p = p->parentWidget()) {
        scrolled = qobject_cast<QAbstractScrollArea*>(p) != nullptr;
        const QRect r(b->mapTo(p, QPoint(0, 0)), b->size());
        seen = seen && (scrolled || p->rect().contains(r));
        if (p == window) break;
      }
      if (!seen && !scrolled) {
        const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
        faults << QStringLiteral("%1: the button %2 \"%3\" at %4,%5 %6x%7 is out of view")
                      .arg(title, Name(b), b->text())
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height());
      }
    }
  }
  return faults;
}

}  // namespace zelq::test

namespace zelq::test {

QStringList CutCellTexts(QTableView* view, int rows) {
  QStringList cut;
  const QAbstractItemModel* m = view->model();
  if (m == nullptr) return cut;
  // Looks at no more rows than the model has under the view's root, so a caller may ask for more.
  rows = std::min(rows, m->rowCount(view->rootIndex()));
  for (int c = 0; c < m->columnCount(view->rootIndex()); ++c) {
    if (view->isColumnHidden(c) || view->columnWidth(c) <= 0) continue;
    for (int r = 0; r < rows; ++r) {
      // A cell spanning several columns has more room than its own column's width, which is all
      // that is compared below.
      if (view->isRowHidden(r) || view->columnSpan(r, c) != 1) continue;
      const QModelIndex at = m->index(r, c, view->rootIndex());
      const QString text = at.data(Qt::DisplayRole).toString();
      if (text.isEmpty() || text.contains(QLatin1Char('\n'))) continue;
      // A font the model gives for the cell replaces the view's, and a bold one, for instance, can
      // need more width.
      const QVariant font = at.data(Qt::FontRole);
      const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
      if (metrics.horizontalAdvance(text) > view->columnWidth(c)) {
        cut << QStringLiteral("row %1 column %2: %3").arg(r).arg(c).arg(text);
      }
    }
  }
  return cut;
}

}  // namespace zelq::test
