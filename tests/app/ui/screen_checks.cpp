#include "screen_checks.h"

#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemDelegate>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <set>
#include <typeinfo>

#include "app/ui/child_windows.h"
#include "app/ui/side_panel_room.h"
#include "screens/racecard/card/ui/card_window.h"

namespace zelq::test {
namespace {

QString Title(const QWidget* w) {
  if (!w->windowTitle().isEmpty()) return w->windowTitle();
  if (!w->objectName().isEmpty()) return w->objectName();
  return QString::fromLatin1(w->metaObject()->className());
}

// The workspace window `w` is or lies in; null for a window of its own.
QMdiSubWindow* SubWindowOf(QWidget* w) {
  for (QWidget* p = w; p != nullptr && !p->isWindow(); p = p->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(p); sub != nullptr && sub->mdiArea() != nullptr)
      return sub;
  }
  return nullptr;
}

// The widgets of type T that `window` itself shows (not those of a window it owns).
template <class T>
QList<T*> Shown(QWidget* window) {
  QList<T*> out;
  for (T* w : window->findChildren<T*>()) {
    if (w->isVisibleTo(window) && w->window() == window->window() && w->width() > 0) out << w;
  }
  return out;
}

// Whether `front` was opened from `sub` as the last step of opening it (a
// race-day menu opened for the card of one race, which it opens over it):
// the windows activated last run from `sub` to `front`, each opened by the
// one activated before it.
bool OpenedFromIt(QMdiSubWindow* sub, QMdiSubWindow* front) {
  if (front == nullptr) return false;
  const QList<QMdiSubWindow*> order =
      sub->mdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (qsizetype i = order.size() - 1; i > 0 && order[i] != sub; --i) {
    if (OpenerOf(order[i]) != order[i - 1]) return false;
    if (order[i - 1] == sub) return order.last() == front;
  }
  return false;
}

// (a) The window is the front one and takes the keys.
void FrontFaults(QWidget* window, QStringList& faults, bool pendingActivation) {
  const QString title = Title(window);
  if (QMdiSubWindow* sub = SubWindowOf(window)) {
    if (sub->isMinimized()) return;
    QMdiArea* area = sub->mdiArea();
    QMdiSubWindow* active = area->activeSubWindow();
    // The window it opened over it is looked at as a screen of its own.
    if (active != sub && OpenedFromIt(sub, active)) return;
    if (active != sub) {
      faults << QStringLiteral("%1: not the active window (%2 is)")
                    .arg(title, active != nullptr ? Title(active) : QStringLiteral("none"));
      return;
    }
    QMdiSubWindow* top = nullptr;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::StackingOrder)) {
      if (w->isVisible()) top = w;
    }
    if (top != sub) faults << QStringLiteral("%1: active but behind %2").arg(title, Title(top));
    QWidget* front = QApplication::activeWindow();
    if (QApplication::activeModalWidget() == nullptr && front != nullptr &&
        front != sub->window()) {
      faults
          << QStringLiteral("%1: its main window is not active (%2 is)").arg(title, Title(front));
    }
    return;
  }
  if (!window->isWindow()) return;
  // The window system activates a window shown a moment ago at its next
  // turn (CheckOpenedScreen looks again then); a modal one takes the keys
  // from its showing.
  QWidget* front = QApplication::activeWindow();
  if (front != window && QApplication::activeModalWidget() != window && !pendingActivation) {
    faults << QStringLiteral("%1: not the active window (%2 is)")
                  .arg(title, front != nullptr ? Title(front) : QStringLiteral("none"));
  }
}

// The width a cell's content needs to show whole, by what its delegate draws.
int CellNeed(QTableView* view, const QModelIndex& index, const QAbstractItemDelegate* delegate,
             bool standard) {
  const QVariant display = index.data(Qt::DisplayRole);
  const QString text = display.isValid() ? display.toString() : QString();
  if (text.isEmpty() || text.contains(QLatin1Char('\n'))) return 0;  // none, or wrapped by design
  if (!standard) {
    // The program's owner-drawn cells draw their text a pixel from each edge.
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font(), view);
    return metrics.horizontalAdvance(text) + 2;
  }
  // What Qt's own delegate takes for its text, icon and check box.
  QStyleOptionViewItem option;
  option.initFrom(view);
  option.state &= ~QStyle::State_HasFocus;
  option.font = view->font();
  option.fontMetrics = QFontMetrics(option.font);
  option.decorationSize = view->iconSize().isValid()
                              ? view->iconSize()
                              : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize),
                                      view->style()->pixelMetric(QStyle::PM_SmallIconSize));
  option.decorationPosition = QStyleOptionViewItem::Left;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  option.textElideMode = view->textElideMode();
  option.widget = view;
  return delegate->sizeHint(option, index).width();
}

// (b) No cell in view shows less than its text.
void GridFaults(QWidget* window, QStringList& faults) {
  for (QTableView* view : Shown<QTableView>(window)) {
    // The width pass the grid has waiting for the event loop's next turn
    // (its model changed a moment ago) runs first.
    QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
    QAbstractItemModel* model = view->model();
    if (model == nullptr) continue;
    const int rows = model->rowCount(view->rootIndex());
    const int columns = model->columnCount(view->rootIndex());
    if (rows == 0 || columns == 0) continue;
    const int first = std::max(0, view->rowAt(0));
    int last = view->rowAt(view->viewport()->height() - 1);
    if (last < 0) last = rows - 1;
    const int grid = view->showGrid() ? 1 : 0;
    for (int c = 0; c < columns; ++c) {
      if (view->isColumnHidden(c) || view->columnWidth(c) <= grid) continue;
      const QAbstractItemDelegate* delegate = view->itemDelegateForColumn(c);
      if (delegate == nullptr) delegate = view->itemDelegate();
      // Not by the meta-object: a delegate made without Q_OBJECT has Qt's.
      const bool standard = delegate == nullptr ||
                            typeid(*delegate) == typeid(QStyledItemDelegate) ||
                            typeid(*delegate) == typeid(QItemDelegate);
      if (delegate == nullptr) continue;
      const int cell = view->columnWidth(c) - grid;
      for (int r = first; r <= last && r < rows; ++r) {
        if (view->isRowHidden(r) || view->rowSpan(r, c) != 1 || view->columnSpan(r, c) != 1)
          continue;
        const QModelIndex index = model->index(r, c, view->rootIndex());
        const int need = CellNeed(view, index, delegate, standard);
        if (need > cell) {
          const QString header = model->headerData(c, Qt::Horizontal).toString();
          faults << QStringLiteral(
                        "%1: the grid %2 column %3 \"%4\" is %5 px, its text \"%6\" needs %7")
                        .arg(Title(window), Title(view))
                        .arg(c)
                        .arg(header)
                        .arg(cell)
                        .arg(index.data().toString())
                        .arg(need);
          break;  // one cell says it for the column
        }
      }
    }
  }
}

// The room a window has to grow into: the screen's available area, or the
// workspace for a child window.
QSize Room(QWidget* window) {
  if (QMdiSubWindow* sub = SubWindowOf(window)) return sub->mdiArea()->viewport()->size();
  const QScreen* screen =
      window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  const QWidget* top = window->window();
  return screen->availableGeometry().size() - (top->frameGeometry().size() - top->size());
}

// (b) A scrolled body shows scroll bars only when its content is larger
// than the room the window has.
void ScrollFaults(QWidget* window, QStringList& faults) {
  QWidget* frame = SubWindowOf(window);
  if (frame == nullptr) frame = window->window();
  for (QScrollArea* area : Shown<QScrollArea>(window)) {
    QWidget* body = area->widget();
    if (body == nullptr) continue;
    const bool across = area->horizontalScrollBar()->isVisible();
    const bool down = area->verticalScrollBar()->isVisible();
    if (!across && !down) continue;
    const QSize content = area->widgetResizable()
                              ? body->sizeHint().expandedTo(body->minimumSizeHint())
                              : body->size();
    // What the window takes around the body, the scroll bars not counted.
    QSize around = frame->size() - area->viewport()->size();
    if (down) around.rwidth() -= area->verticalScrollBar()->width();
    if (across) around.rheight() -= area->horizontalScrollBar()->height();
    const QSize room = Room(window) - around;
    if (content.width() <= room.width() && content.height() <= room.height()) {
      faults << QStringLiteral("%1: %2 shows scroll bars, its content %3x%4 fits the room %5x%6")
                    .arg(Title(window), Title(area))
                    .arg(content.width())
                    .arg(content.height())
                    .arg(room.width())
                    .arg(room.height());
    }
  }
}

// (b) Every caption of a tool bar is shown whole, none moved to its overflow.
void ToolBarFaults(QWidget* window, QStringList& faults) {
  for (QToolBar* bar : Shown<QToolBar>(window)) {
    for (QToolButton* b : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      if (b->objectName() == QLatin1String("qt_toolbar_ext_button")) {
        if (b->isVisible()) {
          faults << QStringLiteral(
                        "%1: the tool bar %2 hides buttons in its overflow (%3 px, it needs %4)")
                        .arg(Title(window), Title(bar))
                        .arg(bar->width())
                        .arg(bar->sizeHint().width());
        }
        continue;
      }
      if (!b->isVisible() || b->toolButtonStyle() == Qt::ToolButtonIconOnly || b->text().isEmpty())
        continue;
      if (b->width() < b->sizeHint().width()) {
        faults << QStringLiteral("%1: the tool bar caption \"%2\" is %3 px, it needs %4")
                      .arg(Title(window), b->text())
                      .arg(b->width())
                      .arg(b->sizeHint().width());
      }
    }
  }
}

// (c) The side panels leave the workspace a usable width while a window is open.
void WorkspaceFaults(QWidget* window, QStringList& faults) {
  QMdiSubWindow* sub = SubWindowOf(window);
  if (sub == nullptr) return;
  auto* main = qobject_cast<QMainWindow*>(sub->mdiArea()->window());
  if (main == nullptr || main->width() < kUsableWorkspaceWidth * 3 / 2) return;
  int panels = 0;
  for (QDockWidget* d : main->findChildren<QDockWidget*>()) {
    if (d->isVisible() && !d->isFloating()) ++panels;
  }
  const int width = sub->mdiArea()->viewport()->width();
  if (panels > 1 && width < kUsableWorkspaceWidth) {
    faults << QStringLiteral("%1: %2 side panels leave the workspace %3 px")
                  .arg(Title(window))
                  .arg(panels)
                  .arg(width);
  }
}

// Runs `check` once the event loop has turned twice: after what the
// program itself put off to its next turn (the front given back).
void AfterNextTurn(QObject* context, std::function<void()> check) {
  QTimer::singleShot(
      0, context, [context, check = std::move(check)] { QTimer::singleShot(0, context, check); });
}

std::set<QString>& Reported() {
  static std::set<QString> reported;
  return reported;
}

void Report(const QStringList& faults, const std::string& what) {
  for (const QString& fault : faults) {
    if (!Reported().insert(fault).second) continue;
    ADD_FAILURE() << fault.toStdString() << " (" << what << ")";
  }
}

// (d) The keys after a screen opened from a race card closed, looked at
// once the event loop has turned: only while no window came to the front
// since (the walk's next step may open or bring back one before that).
class KeysAfterClose : public QObject {
 public:
  explicit KeysAfterClose(QMdiSubWindow* opener) : QObject(opener) {
    connect(opener->mdiArea(), &QMdiArea::subWindowActivated, this, [this] { moved_ = true; });
  }
  bool moved() const { return moved_; }

 private:
  bool moved_ = false;
};

// (d) A screen opened from a race card, watched until it closes: the card
// takes the front and the keys back, so that the next Escape reaches the
// card and not the race-day menu. The front is judged as the close is done
// (the window hidden and the keys moved off it), before anything else runs.
class OpenerWatch : public QObject {
 public:
  OpenerWatch(QMdiSubWindow* screen, QMdiSubWindow* opener, std::string what)
      : QObject(screen), screen_(screen), opener_(opener), what_(std::move(what)) {
    screen->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != screen_ || event->spontaneous()) return false;
    QMdiArea* area = screen_->mdiArea();
    switch (event->type()) {
      case QEvent::Close:
        closing_ = true;
        front_ = area != nullptr && area->activeSubWindow() == screen_;
        break;
      case QEvent::Show:
        closing_ = false;  // a close refused
        break;
      case QEvent::Hide:
        if (closing_ && screen_->isHidden())
          front_ = front_ || (area != nullptr && area->activeSubWindow() == screen_);
        break;
      case QEvent::HideToParent:
        if (closing_ && front_) Judge();
        closing_ = false;
        front_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Judge() {
    if (opener_.isNull() || !opener_->isVisible() || opener_->mdiArea() == nullptr) return;
    const QString title = Title(screen_);
    QMdiSubWindow* active = opener_->mdiArea()->activeSubWindow();
    if (active != opener_) {
      // Escape meant for the card then closes that window instead (the
      // race-day menu with all its cards).
      Report({QStringLiteral("closing %1 gave the front to %2, not to the card %3 that opened it: "
                             "Escape then closes the former")
                  .arg(title, active != nullptr ? Title(active) : QStringLiteral("no window"),
                       Title(opener_))},
             what_);
      return;
    }
    QPointer<QMdiSubWindow> opener = opener_;
    QPointer<KeysAfterClose> keys = new KeysAfterClose(opener_);
    const std::string what = what_;
    AfterNextTurn(opener.data(), [opener, keys, title, what] {
      if (keys.isNull()) return;
      const bool moved = keys->moved();
      delete keys.data();
      if (moved || opener.isNull() || !opener->isVisible()) return;
      QWidget* focus = QApplication::focusWidget();
      if (focus != nullptr && focus->window() == opener->window() && !opener->isAncestorOf(focus)) {
        Report({QStringLiteral("closing %1 left the keys with %2 outside the opener %3")
                    .arg(title, Title(focus), Title(opener))},
               what);
      }
    });
  }

  QMdiSubWindow* screen_;
  QPointer<QMdiSubWindow> opener_;
  std::string what_;
  bool closing_ = false;
  bool front_ = false;
};

// Watches `window` when it is a screen just opened from a race card.
void WatchOpenedScreen(QWidget* window, const std::string& what) {
  QMdiSubWindow* sub = SubWindowOf(window);
  if (sub == nullptr || sub->property("zelqWalkWatched").toBool()) return;
  sub->setProperty("zelqWalkWatched", true);
  const QList<QMdiSubWindow*> order =
      sub->mdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
  if (order.size() < 2 || order.last() != sub) return;
  QMdiSubWindow* opener = order[order.size() - 2];
  if (qobject_cast<TMden*>(opener->widget()) == nullptr || !opener->isVisible() ||
      opener->isMinimized())
    return;
  new OpenerWatch(sub, opener, what);
}

QStringList Faults(QWidget* window, bool pendingActivation) {
  QStringList faults;
  if (window == nullptr || !window->isVisible()) return faults;
  FrontFaults(window, faults, pendingActivation);
  GridFaults(window, faults);
  ScrollFaults(window, faults);
  ToolBarFaults(window, faults);
  WorkspaceFaults(window, faults);
  return faults;
}

}  // namespace

QStringList OpenedScreenFaults(QWidget* window) { return Faults(window, false); }

void CheckOpenedScreen(QWidget* window, const std::string& what) {
  if (window == nullptr || !window->isVisible()) return;
  Report(Faults(window, true), what);
  WatchOpenedScreen(window, what);
  // A window of its own is active once the window system has answered.
  if (window->isWindow() && SubWindowOf(window) == nullptr &&
      QApplication::activeWindow() != window && QApplication::activeModalWidget() != window) {
    QPointer<QWidget> shown = window;
    AfterNextTurn(qApp, [shown, what] {
      if (shown.isNull() || !shown->isVisible()) return;
      QStringList faults;
      FrontFaults(shown, faults, false);
      Report(faults, what);
    });
  }
}

}  // namespace zelq::test
