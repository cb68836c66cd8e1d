#pragma once
// The summary tabs of the simulation window: the tab bar over the race list
// and the summary grid, the grid with its header-click sort, and the
// switches and filters under it. Each change rebuilds the current tab from
// the screen's rows in display order (simx_sums.h does the counting).

#include <QWidget>
#include <functional>

#include "screens/simulation/simx_screen.h"
#include "screens/simulation/simx_sums.h"

class QAbstractButton;
class QCheckBox;
class QTabBar;
class QTableView;

namespace zelq {

class GridModel;

class SimxSumPanel : public QWidget {
  Q_OBJECT

 public:
  SimxSumPanel(SimxScreen& screen, QWidget* parent);

  QTabBar* tabs() const { return tabs_; }
  QTableView* grid() const { return grid_; }
  int tab() const;
  void SetTab(int tab);
  const SimxSums& sums() const { return sums_; }
  const SimxSumSwitches& switches() const { return sw_; }
  // The switch or filter button called `name`.
  QAbstractButton* button(const char* name) const;
  // The tab switch: the controls of the tab, its help context on `window`,
  // the grid's layout and the tab rebuilt from the rows.
  void Change(QWidget* window);
  // Runs when the tab changes or a switch is clicked (the window shows the
  // page and calls Change).
  std::function<void()> changed;
  void ApplyFonts(const QFont& grid, const QFont& header);

 private:
  void BuildSwitches(QWidget* bar);
  void LayoutSumGrid();
  void HeaderClicked(int column);

  SimxScreen& screen_;
  SimxSums sums_;
  SimxSumSwitches sw_;
  SimxSumGrid cells_{sums_, sw_};
  QTabBar* tabs_ = nullptr;
  QTableView* grid_ = nullptr;
  GridModel* model_ = nullptr;
  QWidget* hitPanel_ = nullptr;
  QCheckBox* noPay_ = nullptr;
  QWidget* labels_ = nullptr;
  QWidget* scope_ = nullptr;
  QWidget* track_ = nullptr;
  QWidget* going_ = nullptr;
};

}  // namespace zelq
