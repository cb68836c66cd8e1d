#pragma once
// The bet simulation "馬券シミュレーション": TfmSIMX shows what its SimxScreen
// holds (the tool bar, the race list, the summary area below it) and hands
// the user's commands back to it; runs go through the wait window.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/simulation/simx_screen.h"

class QVBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class QWidget;

namespace zelq {

class ScreenRegistry;
class GridModel;
class SimxSumPanel;

class TfmSIMX : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmSIMX(QWidget* parent = nullptr);
  ~TfmSIMX() override;

  SimxScreen& screen() { return screen_; }
  // Joins the window history under `parent` and shows the empty summary.
  void OpenWindow(WindowHistory::NodeId parent);
  void AfterCreate() {}
  // The race list's hand-overs.
  void SimulateRaces(std::vector<std::string> lines);
  void SimulateAllRaces(int kind, const std::vector<std::string>& raceIds);

  // The commands.
  void EditConditions();     // "条件設定": the condition dialog, then "再検索"
  void ReSearch();           // "再検索": the range dialog, then the run
  void QuickScan(int kind);  // "簡易検索" > "馬単(全点)" ...
  void ClearAll();           // "全データのクリア"
  void ToggleMarkArea();     // "マーク集計表示/非表示"
  void ReadGouseiOdds();     // "合成オッズを読み込む"
  void CopySummaryText();
  void CopySummaryCsv();
  // A double click or Enter on the race list's current cell.
  void OpenCurrent();
  void DoFunctionKey(int code);
  void OnRefresh(int code, intptr_t param) override;

  QTableView* grid() const { return grid_; }
  QLabel* emptyLabel() const { return empty_; }
  QLabel* resultLabel(int i) const { return res_[static_cast<size_t>(i)]; }
  QLabel* markCountLabel() const { return markCount_; }
  QPushButton* button(const char* name) const;
  QMenu* itemMenu() const { return itemMenu_; }
  QMenu* quickMenu() const { return quickMenu_; }
  QMenu* rowMenu() const { return rowMenu_; }
  // The summary tabs (simx_window_sums.h).
  SimxSumPanel* sumPanel() const { return sums_; }
  // The marks (simx_window_marks.cpp): a range mark asks its range first, a
  // race-id mark its file (tag 0) or takes the clipboard (1).
  void MarkByRangeClick(int tag);
  void MarkRaceIdsClick(int tag);
  // The race search over the rows' races or runners (SimxScreen::ListKeys).
  void ShowInRaceList(int family, int unit, int set);
  // Bet lists from files (simx_window_imports.cpp): Shift+F4 asks for one, a
  // drop hands several; false when a file is missing, empty or holds no
  // line to read (said).
  void LoadPmemCsv();
  void DropFiles(const std::vector<std::string>& files);
  bool ImportBetFile(const std::string& name);
  // "ファイル出力" (simx_window_outputs.cpp): the outputs' pop-up menu at the
  // client point (20, 40); an output item by its tag (simx_output_menu.h).
  void mmTextOutClick();
  void pmOutSumClick(int tag);
  QMenu* textOutMenu() const { return textOutMenu_; }
  // The row's cells as the grid shows them, for the column of `item`.
  QString CellText(int row, int item) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool CanCloseScreen() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildTools(QWidget* bar);
  void BuildMenus(QWidget* body, QVBoxLayout* layout);
  void BuildSummary(QWidget* area);
  void SetKeys();
  void ApplyLayout();
  void FitLastColumn();
  void Refresh();
  void ShowSummary();
  void ShowViewButtons();
  void Run(const std::function<bool(SearchHost&, std::string*)>& job);
  void FillItemMenu();
  void BuildMarkMenus(QMenuBar* bar);
  void BuildRowMenu();
  void AcceptBetFileDrops();
  void BuildTextOutMenu();
  void pmTextOutPopup();
  void pmAddCsvTitleClick();
  void pmSetCsvOutItemClick();
  // The tab shown: 0 the race list.
  int CurrentTab() const;
  // A left click on a row's date toggles its mark; never consumes the click.
  bool MarkClick(QObject* watched, QEvent* event);
  // Runs a mark command over the rows, then the grid and the summary.
  void MarkCommand(const std::function<void()>& op);

  SimxScreen screen_;
  SimxGrid cells_{screen_};
  GridModel* model_ = nullptr;
  SimxSumPanel* sums_ = nullptr;
  QTableView* grid_ = nullptr;
  QLabel* empty_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  std::array<QLabel*, 6> res_{};
  QLabel* markCount_ = nullptr;
  QWidget* markPanel_ = nullptr;
  QMenu* itemMenu_ = nullptr;
  QMenu* quickMenu_ = nullptr;
  QMenu* rowMenu_ = nullptr;
  QMenu* textOutMenu_ = nullptr;
  QWidget* tools_ = nullptr;
  int scale_ = 100;
  int condPage_ = 0;  // the condition dialog's page shown last
};

// A button of the window's bars called `name`; it takes no focus.
QPushButton* SimxToolButton(QWidget* parent, const char* name, const char8_t* text,
                            bool checkable = false);

// The main window's "馬券シミュレーション" and the race list's requests.
void RegisterSimulationScreens(ScreenRegistry& registry);

}  // namespace zelq
