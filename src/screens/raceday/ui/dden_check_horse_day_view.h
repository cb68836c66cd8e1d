#pragma once
// The race-day menu's page "チェック馬": the grid dgCUList of the day's runners
// on the user's check-horse list, drawn from the core's cells (a header row,
// the type badge, the focused cell framed in maroon), with its pop-up menu.
// A click on the header row sorts (the same column again reverses), a double
// click or Enter acts on the cell. With no check horse running the grid gives
// way to "チェック馬は出走していません".

#include <QWidget>

#include "screens/raceday/dden_day_check_horses.h"

class QLabel;
class QMenu;
class QStackedLayout;
class QTableView;

namespace zelq {

class TDden;
class GridModel;

class CheckHorseDayView : public QWidget {
  Q_OBJECT

 public:
  CheckHorseDayView(TDden& core, QWidget* parent = nullptr);

  // Rows and cells again (after a load, a sort or a notice).
  void Reload();

  QTableView* grid() const { return grid_; }
  QLabel* emptyLabel() const { return empty_; }
  QMenu* popupMenu() const { return popup_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPopup();
  void Act(int action, int value = 0);

  TDden& core_;
  RunnerCellGrid cells_;
  GridModel* model_;
  QTableView* grid_;
  QLabel* empty_;
  QStackedLayout* stack_;
  QMenu* popup_ = nullptr;
};

}  // namespace zelq
