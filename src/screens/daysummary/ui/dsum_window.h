#pragma once
// TfmDsum: the day summary window "出馬表・本日集計" of a race-day menu. It
// shows what its DaySummary holds: the tool bar, the fifteen tabs, the main
// grid, the balance grid (tabs 7 and 8) and the odds panel (tabs 10-12),
// and hands keys, function keys and refresh messages back to the core.

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <map>
#include <vector>
#include <string>

#include "app/window_history.h"
#include "foundation/refresh.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_cells.h"

class QCheckBox;
class QHBoxLayout;
class QVBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QTabBar;
class QToolButton;
class QVBoxLayout;

namespace zelq {

class FlowLayout;

class DsumGridView;
class TDden;

class TfmDsum : public QWidget, public HistoryWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDsum(QWidget* parent = nullptr);
  ~TfmDsum() override;

  DaySummary& core() { return core_; }
  TDden* RaceDayMenu = nullptr;
  WindowHistory::NodeId ParentNode = 0;
  WindowHistory::NodeId OwnNode = 0;

  // The first call takes the menu's day and joins the window history; every
  // call shows the start tab and loads the day.
  void ShowDay();
  // Reloads the day of the race-day menu.
  void LoadDay();
  // Columns, widths, panels for the current tab.
  void BuildGrid();
  void RepaintGrids();
  // "ハイライト表示のリセット": no jockey, trainer or sire highlighted.
  void ResetHighlights();
  // Space (+1) and Shift+Space (-1), round the tabs.
  void StepTab(int step);
  // Sorts the races by kind 0-8 and presses its button.
  void SortEntries(int kind);
  // A press on a grid cell (row 0 the titles): remembered for the double
  // click; a title pressed with the left button sorts by its column.
  void CellPressed(int col, int row);
  int ClickCol = 0, ClickRow = 0, PrevClickRow = 0;
  // Double click or Enter on the grid's current cell.
  void DoubleClicked();
  // The results of an entry, or why they cannot open.
  void OpenResults(int entryIndex);
  // F10: the day's real-time results, then the day again. Nothing while no
  // race is displayed.
  void DownloadResults();
  // "オッズ更新" (F11): the latest odds of every displayed race, under the
  // wait window.
  void UpdateOdds();
  // The temporary balance: "買い目CSV形式", bet CSV lines, the checked ticket
  // lines through the batch bet list (mode 3 shown, 4 taken at once), and
  // files dropped on the window.
  void ReadFocusCsv();
  void ImportFocusLines(const std::vector<std::string>& csv);
  void RunFoRead(std::vector<std::string>& lines, int mode);
  void DropFiles(const QStringList& paths);
  // The course map of a race (the course screen's, through the registry).
  void OpenCourseMap(const TDsumData& e);
  // "本日収支(レース収支検索画面)" (Shift+F7): the day's bet balance search.
  void OpenDayPlog();
  // The meeting analysis of every loaded race, tallied by jockey (0),
  // trainer (1), sire (4) or owner (5).
  void OpenDayAnalysis(int tally);
  // "CSV形式出力時の馬印": the eight items follow the mark sets in use; the
  // chosen set is the CSV outputs' mark set.
  void PrepareCsvMarkMenu();
  QMenu* csvMarkMenu() const { return mmSelUMarkNo_; }
  // "変更" or a double click on the range: the win-odds range of the colours.
  void SetOddsRange();
  // F8 and "出力": the output menu at (20, 40) of the window.
  void PopupOutputMenu();
  // An output item by its tag (dsum_output.h) and a comparison table 0-2,
  // with the hourglass while the writer runs.
  void pmTextOutSClick(int tag);
  void pmOutTextClick(int tag);
  void SelectTab(int tab);
  // The grid's pop-up menu for the current cell (deleted when it closes).
  QMenu* BuildGridMenu();
  void PopupGridMenu(const QPoint& global);
  int tab() const { return tab_; }

  // HistoryWindow
  std::string FormName() const override { return "fmDsum"; }
  void ShowWindow() override;
  void CloseWindow() override;
  void Activated();
  // RefreshReceiver
  void OnRefresh(int code, intptr_t param) override;

  // For tests.
  DsumGridView* grid() const { return grid_; }
  DsumGridView* balanceGrid() const { return balance_; }
  QWidget* balancePanel() const { return plShushi_; }
  QWidget* oddsPanel() const { return plNinkiOdds_; }
  QTabBar* tabs() const { return tcDsum_; }
  QLabel* noDataLabel() const { return noData_; }
  const DsumGridState& gridState() const { return state_; }
  QMenu* outputMenu() const { return pmTextOut_; }
  // The text the main grid shows in a cell (row 0 the titles).
  std::string CellText(int col, int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The comment tab's column follows the window's width.
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildToolBar(FlowLayout* bar);
  void BuildMenus(QVBoxLayout* layout);
  void BuildOddsPanel(QHBoxLayout* row);
  void InstallFunctionKeys();
  void FunctionKeyPressed(int code);
  void ShowRows();
  // The current row's entry after a press; null before one or off the rows.
  const TDsumData* PopupEntry() const;
  void PopupLeftItems();
  void ShowSortButton();
  void ShowOddsRange();
  // Any filter button: the display list rebuilt from every button's state.
  void FilterClicked();

  DaySummary core_;
  DsumGridState state_;
  int tab_ = 0;
  bool busy_ = false;
  Qt::MouseButton pressButton_ = Qt::NoButton;
  // Where the left button went down on a grid; (-1, -1) when no drag may start.
  QPoint dragFrom_{-1, -1};
  // A name pressed in a name column is dragged once the mouse moved far enough.
  bool DragName(QObject* viewport, QMouseEvent* move);
  QTabBar* tcDsum_;
  DsumGridView* grid_;
  DsumGridView* balance_;
  QWidget *plShushi_, *plNinkiOdds_, *plSelPlace_;
  QLabel *noData_, *lbOddsRange_;
  QToolButton *spbDispManken_, *spbCKTypeName_, *spbWin5_, *spbSetLeftItems_;
  std::array<QToolButton*, 3> placeButtons_{};
  std::array<QToolButton*, kDsumSortKinds> sortButtons_{};
  std::map<std::string, QToolButton*, std::less<>> filterButtons_;
  QCheckBox *ckbOddsRangeColor_, *ckbOddsResColor_;
  QComboBox *cbxDispItem_, *cbxFukaItem_;
  QMenu* pmSetLeftItems_ = nullptr;
  QMenu* pmTextOut_ = nullptr;
  QMenu* mmSelUMarkNo_ = nullptr;
};

// Installs the race-day menu's commands "本日集計" (F7) and "本日収支"
// (Shift+F7): the day summary of the menu's day, opened under the menu or
// brought to the front and reloaded; the second shows the balance tab.
void RegisterDaySummaryScreens();

}  // namespace zelq
