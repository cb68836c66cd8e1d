#pragma once
// "表示項目▼" of the race-day menu: the item menu of the list view
// ("pmSelItems", its 29 items) or of the parallel grids ("pmSelItems2", 27
// items). Each entry shows whether its item is shown; choosing one shows or
// hides the item, lays the window out again and pops the menu up again, so
// that several items can be chosen in a row. The fixed items are disabled.

#include <QObject>
#include <QPoint>
#include <functional>

class QMenu;
class QWidget;

namespace zelq {

class TDden;

class RaceItemMenus : public QObject {
  Q_OBJECT

 public:
  // `changed` runs after an item was shown or hidden.
  RaceItemMenus(QWidget* window, TDden& core, std::function<void()> changed);

  // The menu of the current view at `at` (global).
  void Popup(QPoint at);
  QMenu* listMenu() const { return list_; }
  QMenu* parallelMenu() const { return parallel_; }

 private:
  QMenu* Build(bool parallel);

  TDden& core_;
  std::function<void()> changed_;
  QMenu* list_;
  QMenu* parallel_;
  QPoint at_;
};

}  // namespace zelq
