#pragma once
// The profit-and-loss summary "収支一覧": TfmPsum shows what its PsumScreen
// gathers (the year and month, the filters and the views on the tool bar and
// the tabs; the grid with its total row, the analysis table and the chart
// below) and hands the user's actions back to it.

#include "app/ui/screen_window.h"
#include "bets/summary/psum_cells.h"
#include "bets/summary/psum_screen.h"
#include "foundation/refresh.h"

class QAction;
class QChartView;
class QComboBox;
class QLabel;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTableView;
class QToolButton;

namespace zelq {

class GridModel;
class ScreenRegistry;

class TfmPsum : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmPsum(QWidget* parent = nullptr);
  ~TfmPsum() override;

  PsumScreen& screen() { return screen_; }
  // Open: joins the window history under `parent` and gathers the current
  // month in the month list.
  void Open(WindowHistory::NodeId parent);
  // tcPsumChange: the view gathered and shown.
  void ShowView(int view);
  // A filter changed: the year is gathered again.
  void FilterChanged();
  // The year and month boxes follow the screen, then the view is gathered.
  void Reload();
  void OpenCurrent();
  void ImportResults();
  QMenu* OutputMenu();
  void OnRefresh(int code, intptr_t param) override;

  QTableView* grid() const { return dgPsum_; }
  QTableView* totalGrid() const { return dgPsumS_; }
  QTableView* analysis() const { return dgPsumX_; }
  QTabBar* tabs() const { return tcPsum_; }
  QChartView* chart() const { return ctPSum_; }
  QLabel* emptyLabel() const { return empty_; }
  int CurrentRow() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus(QWidget* body);
  void BuildTools(QWidget* top);
  void ApplyLayout();
  void ShowTab();
  void RebuildChart();
  void FitCommentColumn();
  void SetKeys();
  void DoFunctionKey(int code);
  void SyncBoxes();
  void Page(bool down);

  PsumScreen screen_;
  PsumGridSource rowCells_{screen_, PsumGrid::kRows};
  PsumGridSource totalCells_{screen_, PsumGrid::kTotal};
  PsumGridSource analysisCells_{screen_, PsumGrid::kAnalysis};
  GridModel* model_ = nullptr;
  GridModel* totalModel_ = nullptr;
  GridModel* analysisModel_ = nullptr;
  QWidget* top_ = nullptr;
  QSpinBox* edYear_ = nullptr;
  QComboBox* cbxMonth_ = nullptr;
  QToolButton* spbWin5_ = nullptr;
  QComboBox* cbxBoarder_ = nullptr;
  QComboBox* cbxPlace_ = nullptr;
  QComboBox* cbxArea_ = nullptr;
  QComboBox* cbxCommCont_ = nullptr;
  QLabel* commContLabel_ = nullptr;
  QTabBar* tcPsum_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QWidget* gridPage_ = nullptr;
  QTableView* dgPsum_ = nullptr;
  QTableView* dgPsumS_ = nullptr;
  QTableView* dgPsumX_ = nullptr;
  QChartView* ctPSum_ = nullptr;
  QLabel* empty_ = nullptr;
  QAction* views_[kPsumViews] = {};
  QAction* borders_[7] = {};
  QAction* mmNoWin5_ = nullptr;
  QAction* mmSelBuyRace_ = nullptr;
  QAction* mmSelKakutei_ = nullptr;
  QAction* mmSelBuyFocus_ = nullptr;
  QAction* mmSelHitRace_ = nullptr;
  QAction* mmDispHenkan_ = nullptr;
  QAction* mmLarge_ = nullptr;
  QToolButton* typeButtons_[9] = {};
  int scale_ = 100;
  bool syncing_ = false;
};

// The main window's "収支一覧" (its tool bar's and the menu panel's button)
// and the request "収支一覧".
void RegisterPsumScreens(ScreenRegistry& registry);

}  // namespace zelq
