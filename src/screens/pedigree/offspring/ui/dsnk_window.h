#pragma once
// The offspring list "産駒一覧": TfmDsnk shows what its DsnkList holds (the
// search conditions above, the title and the six tabs over the grid below)
// and hands the user's actions back to it. Loaders run with the wait window.

#include <functional>
#include <memory>
#include <optional>

#include "app/open_requests.h"
#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "screens/pedigree/offspring/dsnk_columns.h"
#include "screens/pedigree/offspring/dsnk_list.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTableView;
class QToolButton;

namespace zelq {

class GridModel;
class FrozenColumns;
class ScreenRegistry;

class TfmDsnk : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDsnk(QWidget* parent = nullptr);
  ~TfmDsnk() override;

  DsnkList& list();
  // After the opener: the window joins the history under `parent` with the
  // list's caption and shows; a refused opener closes it. Gives `ok`.
  bool Opened(bool ok, WindowHistory::NodeId parent);
  // The conditions of the controls into the list, and back.
  void TakeControls();
  void ShowState();
  // "検索実行" (F10).
  void Search();
  void SelectTab(int tab);
  void SortByColumn(int column);
  void FunctionKeyPressed(int code);
  // "集計" (tag 0, F7) and "集計(マークデータのみ)" (tag 1, Shift+F7): the
  // tally window over the rows (dsnk_window_tally.cpp).
  void spbSumClick(int tag);
  // "未登録馬名の検索" (F11) and "別検索" of the name search.
  void spbScanSankuNameClick();
  void spbScanBameiClick();
  void ApplyLayout();
  void Panel2Resize();
  void OnRefresh(int code, intptr_t param) override;
  // The text a left press on the cell drags (grid row 1-based); empty for
  // an item that drags nothing.
  std::string DragText(int column, int row);
  // The grid's pop-up pmDsnk for a grid row (1-based) and column.
  QMenu* BuildPopup(int row, int column);
  // "出力" (F8): the output menu pmTextOut below "出力".
  void PopupTextOut();

  QTableView* grid() const { return dgDsnk_; }
  QTabBar* tabs() const { return tcDsnk_; }
  QLabel* title() const { return lbTitle_; }
  QLabel* prompt() const { return prompt_; }
  QSpinBox* ageLow() const { return seAgeLow_; }
  QSpinBox* ageHigh() const { return seAgeHigh_; }
  QComboBox* period() const { return cbxKikan_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Keeps the stripes and the enlargement in [SANKU] WindowFlag.
  void closeEvent(QCloseEvent* event) override;
  bool CanCloseScreen() override;

 private:
  class WindowList;
  void BuildToolBar(QWidget* bar);
  void BuildMenus(QWidget* body);
  void SetKeys();
  void DeleteCurrentRow();
  bool GridMousePress(QEvent* event);
  // The commands (dsnk_window_commands.cpp).
  void BuildWorkMenus(QMenuBar* bar);
  void ConnectGridCommands();
  bool GridKey(QObject* watched, QEvent* event);
  // The job with the window disabled (and the hourglass).
  void RunBusy(const std::function<void()>& job, bool hourglass = true);
  void OpenRequested(const std::optional<OpenRequest>& request);
  void DoubleClickCell();
  int CurrentGridRow() const;
  void SendToSuma(int tag);
  void DeleteSankuRecordOf(int row);
  void ShowSankuRecordOf(int row);

  std::unique_ptr<WindowList> list_;
  std::unique_ptr<DsnkGrid> cells_;
  GridModel* model_ = nullptr;
  QWidget* plToolBar_ = nullptr;
  QWidget* plTitle_ = nullptr;
  QLabel* lbTitle_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLabel* lbAgeLow_ = nullptr;
  QLabel* lbAgeHigh_ = nullptr;
  QLabel* lbScanWord_ = nullptr;
  QSpinBox* seAgeLow_ = nullptr;
  QSpinBox* seAgeHigh_ = nullptr;
  QComboBox* cbxKikan_ = nullptr;
  QCheckBox* ckbCheckUma_ = nullptr;
  QCheckBox* ckbMarugai_ = nullptr;
  QCheckBox* ckbUmaComm_ = nullptr;
  QCheckBox* ckbSelUpdateData_ = nullptr;
  QToolButton* spbScanSankuName_ = nullptr;
  QToolButton* spbClose2_ = nullptr;
  QToolButton* spbOtherFile_ = nullptr;
  QToolButton* spbScanBamei_ = nullptr;
  QAction* mmScan_ = nullptr;
  QAction* mmLoadFromFile_ = nullptr;
  QAction* mmDispNoWin_ = nullptr;
  QAction* mmUseStripe_ = nullptr;
  QAction* mmLarge_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QWidget* gridPage_ = nullptr;
  QTabBar* tcDsnk_ = nullptr;
  QTableView* dgDsnk_ = nullptr;
  FrozenColumns* frozen_ = nullptr;
  QWidget* top_ = nullptr;
  int scale_ = 100;
  bool busy_ = false;
  CellDragStart drag_;
  int clickedRow_ = 0, clickedCol_ = 0;  // the clicked cell (press, Enter)
};

// The offspring list behind its open-screen wrappers and the main menu's
// "産駒データ検索", "産駒リスト一覧" and "未登録地方馬一覧(非サポート機能)".
void RegisterDsnkScreens(ScreenRegistry& registry);

}  // namespace zelq
