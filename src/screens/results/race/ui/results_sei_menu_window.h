#pragma once
// TfmSeiMenu: the results-by-date list ("成績日付検索メニュー"), the entry to
// past results. It shows what its ResultsByDate holds for the chosen year
// and racecourse, newest day first; a double click opens the meeting
// results menu of the meeting, the WIN5 result or the day memo.

#include <QAbstractTableModel>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/results/race/results_by_date.h"

class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace zelq {

class GridModel;

class TfmSeiMenu : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmSeiMenu(QWidget* parent = nullptr);
  ~TfmSeiMenu() override;

  // Opens on the current year (or the year before while the current one has
  // no racing day yet) and joins the window history under the race-card root.
  void OpenYear();
  // Rebuilds the list for the year and place filter chosen.
  void LoadYear();
  // Shows the year `step` years on (+1 following, -1 previous); false when
  // there is no such year in the choice.
  bool StepYear(int step);
  // The function-key commands (3 place, 4-6 modes, 8 memo marks, 9 previous
  // year, 10 following year, 12 close).
  void FunctionKey(int code);
  // A double click (or Enter) on a cell.
  void OpenCell(int row, int col);
  void SetMode(int mode);
  // The settings applied or the table font changed: laid out again.
  void OnRefresh(int code, intptr_t param) override;

  int shownYear() const { return year_; }
  ResultsByDate& list() { return list_; }
  QTableView* grid() const { return grid_; }
  QComboBox* placeChoice() const { return cbPlace_; }
  QLabel* statusText() const { return status_; }
  QLabel* emptyText() const { return empty_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LayoutScreen();
  void BuildMenus(QMenu* view, QMenu* options);
  void PreparePopup(QMenu* menu);
  void SaveSettings();

  ResultsByDate list_;
  ResultsByDateGrid cells_{list_};
  int year_ = 0;
  GridModel* model_;
  QComboBox *cbYear_, *cbPlace_;
  std::array<QToolButton*, 3> modeButtons_{};
  QStackedWidget* stack_;
  QTableView* grid_;
  QLabel *empty_, *status_;
  bool loading_ = false;
};

// Adds the main menu's "成績日付検索" (called by RegisterResultsExtraScreens).
void RegisterResultsByDateCommand();

}  // namespace zelq
