#pragma once
// The race-day menu's page "調教映像": the range and count of the list, the
// buttons that fetch the list, change the range, list every fetched video
// and play one, over the grid dgCMVL of the day's runners' training videos
// drawn from the core's cells. A click on the header row sorts (the same
// column again reverses), a double click or Enter acts on the cell. With no
// video listed the grid gives way to "該当データがありません".

#include <QWidget>

#include "screens/raceday/dden_day_check_horses.h"

class QLabel;
class QStackedLayout;
class QTableView;
class QToolButton;

namespace zelq {

class TDden;
class GridModel;

class DayVideoView : public QWidget {
  Q_OBJECT

 public:
  DayVideoView(TDden& core, QWidget* parent = nullptr);

  // Labels, rows and cells again (after a load, a fetch or a sort).
  void Reload();
  // The short button captions ("リスト取得", "再生") while the page sits in
  // the list view's narrow side panel, the long ones elsewhere.
  void SetNarrow(bool narrow);

  QTableView* grid() const { return grid_; }
  QLabel* rangeLabel() const { return range_; }
  QLabel* countLabel() const { return count_; }
  QLabel* emptyLabel() const { return empty_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolButton* AddButton(const char* name, const char8_t* caption, const char8_t* hint);

  TDden& core_;
  RunnerCellGrid cells_;
  GridModel* model_;
  QTableView* grid_;
  QLabel* range_;
  QLabel* count_;
  QLabel* empty_;
  QStackedLayout* stack_;
  QWidget* bar_;
  QToolButton* fetch_ = nullptr;
  QToolButton* play_ = nullptr;
};

}  // namespace zelq
