#pragma once
// TfmMsei: the meeting results menu ("開催成績メニュー") of one meeting day.
// It shows what its MeetingResults holds: a row per race with the winner or
// the payouts by tab, the day's averages and favourites below; it moves to
// other meeting days and opens a race's results window on a double click.

#include <QAbstractTableModel>

#include <array>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/lists/results_menu/meeting_results.h"

class QCheckBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTableView;
class QToolButton;

namespace zelq {

class ScreenRegistry;
class GridModel;

class TfmMsei : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmMsei(QWidget* parent = nullptr);
  ~TfmMsei() override;

  // The opening protocol: the meeting key set, the race list built, then
  // the window laid out, registered under `parent` and shown.
  bool BuildResultMenu();
  void ShowMenu(WindowHistory::NodeId parent);
  // Another meeting day (an empty key changes nothing).
  void MoveTo(const std::string& key);
  // A double click (or Enter) on a cell of data row `row` (1-based).
  void OpenCell(int row, int col);
  // The function-key commands: n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);
  void SelectTab(int tab);
  // Shift+F5: the race comment of the current row, on the comment tab.
  void EditRaceComment();
  // F8: the batch output's pop-up; an output item writes every race of the
  // day through a results window that is not shown.
  void PopupTextOut();
  void RunBatchOutput(int tag);
  void OnRefresh(int code, intptr_t param) override;

  MeetingResults& menu() { return menu_; }
  QTableView* grid() const { return grid_; }
  QTabBar* tabs() const { return tabs_; }
  QLabel* emptyText() const { return empty_; }
  QLabel* averageText(int kind) const { return averages_[static_cast<size_t>(kind)]; }
  QLabel* favouriteText(int i) const { return favourites_[static_cast<size_t>(i)]; }
  QLabel* voteTotalsText() const { return lbHyosuKei_; }
  // The grid's data row of the cursor (1-based; 0 none).
  int CurrentRow() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus(QMenu* file, QMenu* view, QMenu* search, QMenu* options);
  void PreparePopup(QMenu* menu);
  void LayoutGrid();
  void ShowBuilt();
  void UpdateNavButtons();
  void PopupKaisaiList(int place, int year);
  // "表示項目▼": the left items, each ticked while shown.
  void PopupLeftItems();
  void SetKeys();

  MeetingResults menu_;
  MseiGrid cells_{menu_};
  GridModel* model_;
  QTabBar* tabs_;
  QStackedWidget* stack_;
  QTableView* grid_;
  QLabel *empty_, *lbDate_, *lbKaisai_, *lbCourse_, *lbHyosuKei_;
  QCheckBox* noTrifecta_;
  std::array<QLabel*, 7> averages_{};
  std::array<QLabel*, 6> favourites_{};
  QToolButton *prevDay_, *nextDay_, *kaisaiList_, *lastYear_, *nextYear_, *leftItems_, *win5_, *diary_;
  std::array<QToolButton*, 2> otherPlaces_{};
  std::string lastYearKey_, nextYearKey_;
  std::array<std::string, 2> otherPlaceKeys_;
};

// Puts the meeting results menu, the graded-race schedule and the meeting
// calendar behind their open requests.
void RegisterListsScreens(ScreenRegistry& registry);

}  // namespace zelq
