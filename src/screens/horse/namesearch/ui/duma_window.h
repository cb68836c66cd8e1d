#pragma once
// TDuma: the horse-name search window "馬名検索". Tabs "馬名検索",
// "調教師管理馬" and "リストファイル検索" choose what the search button
// searches (or, opened for a relation, a group window searches its group);
// the found horses are the rows of one owner-drawn grid below, which opens
// them, sorts them, thins them and hands them on. The search itself is the
// core's DumaSearch.

#include <QPoint>

#include <string>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/horse/namesearch/duma_cells.h"
#include "screens/horse/namesearch/duma_search.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTableView;
class QToolButton;

namespace zelq {

class GridModel;
class ScreenRegistry;

class TDuma : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TDuma(QWidget* parent = nullptr);
  ~TDuma() override;

  DumaSearch& search() { return search_; }

  // ---- what an opener sets before StartSearch ----
  WindowHistory::NodeId ParentNode = 0;
  int StartKind = 0;
  std::string StartArgument;
  // A sort column applied once after the start search (0: none).
  int SortAfterStart = 0;
  void SetMatchMode(int mode);
  void SetAges(int low, int high);

  // The start: joins the window history, then searches as the start kind
  // says. False when a group window closed itself.
  bool StartSearch();

  // ---- operations ----
  // The search of the current kind (the search button, F10, Enter in a box).
  void Scan();
  void ShowResult();
  void ApplyScale();
  void FocusInput();
  void SetKeyGuide();
  void FunctionKeyPressed(int key);
  // Tabs: 0 name, 1 trainer, 2 list file.
  void SelectTab(int tab);
  void SortByColumn(int column);
  // Opens the horse, trainer, pedigree, owner or breeder of a grid cell.
  void OpenCell(int row, int column);
  void ReadListFile();
  void ClipboardInput();
  // F7, F8 and the virtual race card: all rows handed on.
  void SendToSuma();
  void OpenRaceHistory();
  void MakeVirtualCard();
  void DeleteByCondition(int kind);
  enum DeleteHow { kDeleteRow = 0, kDeleteUpTo = 1, kDeleteFrom = 2 };
  enum Tab { kTabName = 0, kTabTrainer = 1, kTabListFile = 2 };
  void DeleteRows(int how);
  // pmDuma for the grid row and column (1-based row).
  QMenu* BuildPopup(int row, int column);
  void OnRefresh(int code, intptr_t param) override;

  // The grid row of the cursor (1-based; 0 none).
  int CursorRow() const;
  int CursorColumn() const;
  QTableView* grid() const { return grid_; }
  GridModel* model() const { return model_; }
  DumaGrid& cells() { return cells_; }
  QTabBar* tabs() const { return tabs_; }
  QComboBox* nameBox() const { return name_; }
  QComboBox* trainerBox() const { return trainer_; }
  QComboBox* listBox() const { return list_; }
  QComboBox* matchModeBox() const { return matchMode_; }
  QSpinBox* ageLowBox() const { return ageLow_; }
  QSpinBox* ageHighBox() const { return ageHigh_; }
  QLabel* titleLabel() const { return title_; }
  QLabel* emptyText() const { return empty_; }
  QLabel* statusPanel(int i) const { return i == 0 ? status0_ : status1_; }
  QPushButton* scanButton() const { return scan_; }
  QCheckBox* addDataBox() const { return addData_; }
  int percent() const { return percent_; }
  // How many searches ran (each press of "検索開始" runs one, also when its
  // rows come out the same).
  int searchRuns() const { return searchRuns_; }

 protected:
  bool CanCloseScreen() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus(QMenu* file, QMenu* edit, QMenu* view);
  void SetUpGroupWindow();
  void TakeInput();
  void AfterSearch();
  void UpdateStatusBar();
  void SetCaption(const std::string& caption);
  bool GridEvent(QEvent* event);
  bool NameBoxDrop(QEvent* event);
  void OpenPopup(const QPoint& at);
  template <class Job>
  void WhileDisabled(Job&& job);

  DumaSearch search_;
  DumaGrid cells_{search_};
  GridModel* model_;
  QTabBar* tabs_;
  QStackedWidget* panels_;
  QWidget *namePanel_, *trainerPanel_, *listPanel_, *titlePanel_;
  QComboBox *name_, *matchMode_, *trainer_, *list_;
  QSpinBox *ageLow_, *ageHigh_;
  QToolButton *allAges_, *selAge_;
  QPushButton *scan_, *selTrainer_, *listIn_;
  QCheckBox* addData_;
  QLabel *title_, *empty_, *status0_, *status1_;
  QStackedWidget* stack_;
  QTableView* grid_;
  QAction *edit_, *clipIn_, *listInExec_, *stripes_, *large_;
  QPoint pressAt_;
  bool dragArmed_ = false;
  int percent_ = 100;
  int searchRuns_ = 0;
  double basePointSize_ = 9;
};

// Puts the horse-name search behind DispDumaRelationReq, DispDumaKinshipReq,
// DispDumaByCodeReq and DispDumaOffspringListReq, and adds the main menu's
// "馬名検索".
void RegisterDumaScreens(ScreenRegistry& registry);

}  // namespace zelq
