#pragma once
// TfmTANA: the time analysis "タイム分析". It shows the rows of its TanaRows
// for the chosen distance and racecourse, either as the race list of the
// chosen tab (TanaList) or as the class averages, and drives adding
// meetings, the exclusion marks, the tabs and their layouts, the options
// of [TIME] (TanaSettings) and the refresh messages.

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/analysis/time/tana_class.h"
#include "screens/analysis/time/tana_list.h"
#include "screens/analysis/time/tana_rows.h"
#include "screens/analysis/time/ui/tana_window_grid.h"

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QTabBar;
class QTableView;
class QToolButton;

namespace zelq {

class FrozenColumns;
class GridModel;
class ScreenRegistry;

class TfmTANA : public ScreenWindow, public RefreshReceiver, public TanaLoadHost {
  Q_OBJECT

 public:
  explicit TfmTANA(QWidget* parent = nullptr);
  ~TfmTANA() override;

  // The openers: registered under `parent`, then the meeting of a
  // meeting-day key (its distance chosen when FocusKyori is set), or the
  // adding of meetings without one; or the races of a race list.
  void OpenMeeting(std::string_view key, WindowHistory::NodeId parent);
  void OpenRaces(const std::vector<std::string>& keys, WindowHistory::NodeId parent);

  // "成績加算": meetings chosen in the meeting selection.
  void spbAddSeiClick();
  // "クリア" / "全データのクリア".
  void spbClearClick();
  // "集計対象除外データをクリアする".
  void mmClearMarkOffClick();
  // F3 / F4.
  void StepDistance(int step);
  // The racecourse or distance chooser changed.
  void DistanceChanged();
  // "レース一覧" (false) or "クラス別平均" (true).
  void SetClassMode(bool classAverages);
  bool ClassMode() const;
  // Tab 0 to 13 chosen.
  void SelectTab(int tab);
  // Marks of the selected grid rows (0 off, 1 on, 2 invert), of all rows.
  void MarkSelection(int how);
  void MarkAll(int how);
  // n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);
  void OnRefresh(int code, intptr_t param) override;

  // The layout commands of a user tab.
  void SetThisItem();
  void UnvisibleThis();
  void ResetItemOrder();
  void CopyItemOrder(int userTab);
  void ChangeTabTitle();
  void SetFixedColumns();
  // Column sorted (a header press) and the key sort (F11).
  void SortByColumn(int col);

  // The commands on the current row (tana_window_links.cpp): a double click,
  // Enter or "成績の表示" by the last clicked column's item; the course map
  // (F6) and the course group of the grid's current row.
  void OpenCell();
  void DispCourseData();
  void AddCourseGroup();
  // "この距離の集計対象データをレース検索で一覧" / "…の１着馬を馬データ検索で一覧".
  void mmSelDlogClick();
  void mmSelSumaClick();
  // External indexes: definition n (from 0), mining (9999 / 9996), clearing.
  void LoadExtIndex(int n);
  void LoadMining(int tag);
  void mmClearAllIndexClick();
  const TanaExtState& ext() const { return list_.Ext; }
  // The output commands by tag (tana_window_output.cpp).
  void pmTextOutsClick(int tag);
  QMenu* outputMenu() const { return pmTextOut_; }
  QMenu* extIndexMenu() const { return mmLoadExtIndex_; }

  TanaRows& rows() { return rows_; }
  TanaList& list() { return list_; }
  const TanaClassTable& classes() const { return classes_; }
  QTableView* listGrid() const { return dgTana_; }
  QTableView* classGrid() const { return dgTanaS_; }
  QTabBar* tabs() const { return tcTana_; }
  QComboBox* distanceChooser() const { return cbxKyori_; }
  QComboBox* placeChooser() const { return cbxPlace_; }
  QLabel* countText() const { return plStbTana0_; }
  QLabel* sortText() const { return plStbTana1_; }
  QMenu* listPopup() const { return pmTana_; }
  int lastColumn() const { return lastCol_; }
  // The last clicked data row and column of the race list, as a press sets them.
  void ClickCell(int viewRow, int col);
  int fixedColumns() const { return fixedCols_; }

  void ShowLoading(std::string_view text) override;
  void Progress(int done, int total) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool CanCloseScreen() override;

 private:
  void BuildMenus(QMenu* file, QMenu* edit, QMenu* search, QMenu* view, QMenu* options);
  void BuildPopup();
  void PreparePopup();
  void SetKeys();
  // After rows change: the chooser, the shown rows, the count, the order
  // and the display mode.
  void Refresh();
  void FillDistanceChooser();
  void ShowRowCount();
  void ShowMode();
  void BuildColumns();
  void ApplyLayout();
  void ShowTabTitles();
  void Repaint();
  void HideLoading();
  // The row of the last clicked data row, none outside ShownRows.
  TanaRec* CurrentRow() const;
  // The row of the grid's current cell in the race-list mode.
  TanaRec* CurrentCellRow() const;
  void BuildExtIndexMenu(QMenu* file);
  void FillExtIndexMenu();
  void AfterIndexChange();
  // Output items of a menu: name, caption and the tag of pmTextOutsClick.
  struct TanaOutputItem {
    const char* name;
    const char8_t* caption;
    int tag;
  };
  std::vector<QAction*> AddOutputItems(QMenu* menu, std::initializer_list<TanaOutputItem> items);
  void BuildOutputMenu();
  void PrepareOutputMenu();
  void PrepareCheckItems(const TanaRec* row);
  // The selection of the race list as writer range; whether it spans cells.
  bool SelectionRange(int* left, int* right, int* top, int* bottom) const;
  bool UserTab() const { return list_.Tab >= kTanaFixedTabs; }
  void EditUserLayout(int userTab);

  TanaRows rows_;
  TanaList list_{rows_};
  TanaClassTable classes_ = ResetTanaClasses();
  std::vector<int> classColumns_;
  TanaGridState grid_;
  TanaListGrid listCells_{rows_, list_, grid_};
  TanaClassGrid classCells_{classes_, classColumns_, list_, grid_};
  GridModel* listModel_;
  GridModel* classModel_;
  QStackedWidget *plMain_, *gridStack_;
  QWidget* tcBox_;
  QLabel *noData_, *plStbTana0_, *plStbTana1_, *lbMes2_;
  QFrame* plMessage_;
  QProgressBar* pbTana_;
  QTabBar* tcTana_;
  QTableView *dgTana_, *dgTanaS_;
  FrozenColumns *frozen_, *frozenS_;
  QComboBox *cbxPlace_, *cbxKyori_;
  QToolButton *spbAddSei_, *spbKaiList_, *spbClear_, *spbSetDispItem_, *spbRaceList_, *spbClassAve_;
  QMenu *pmTana_, *mmEdit_, *pmTextOut_ = nullptr, *mmLoadExtIndex_ = nullptr;
  QMenu* pmEntryCheckUma_ = nullptr;
  QAction *pmDelCheckUma_ = nullptr, *pmLinkRacingViewer_ = nullptr;
  QAction *pmTextOutTitle_ = nullptr, *pmCsvOutAddName_ = nullptr, *pmFCsvOutAddName_ = nullptr;
  std::vector<QAction*> selectionOutputs_;  // "&X", "&Y", "&Z"
  QToolButton* spbTextOut_ = nullptr;
  QAction *mmAddSei_, *mmKaisaiList_, *mmClearAll_, *mmSelInOut_, *mmUseStripe_, *mmUseLineCursor_,
      *mmLarge_;
  std::vector<QAction*> modeItems_;  // enabled in the race-list mode only
  std::array<QAction*, 5> timeStyles_{};
  std::array<QAction*, kTanaUserTabs> copyItems_{};
  int lastCol_ = -1, lastRow_ = 0, fixedCols_ = 0, percent_ = 100;
  bool filling_ = false;
};

// Puts the time analysis behind DispMeetingTimeAnalysisReq and
// OpenTanaRacesReq and "ファイル(&F)" > "タイム分析".
void RegisterTanaScreens(ScreenRegistry& registry);

}  // namespace zelq
