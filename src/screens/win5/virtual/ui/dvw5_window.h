#pragma once
// TfmDVW5: the virtual WIN5 screen "仮想５重勝オッズ" of a race-day menu. It
// shows what its Dvw5Screen holds (the legs, the runners of the current
// leg, the selection areas, the combinations, the tickets and the payout
// panel) and hands the user's actions back to it.

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/open_request_base.h"
#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/win5/virtual/dvw5_grid_cells.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_values.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableView;
class QToolButton;

namespace zelq {

class GridModel;
class Dvw5TicketArea;
class TDden;

class TfmDVW5 : public ScreenWindow, public Dvw5View, public RefreshReceiver {
  Q_OBJECT

 public:
  // Creation (FormCreate): sizes, panels and switches from the settings.
  TfmDVW5(TDden& menu, QWidget* parent = nullptr);
  ~TfmDVW5() override;

  Dvw5Screen& screen() { return *screen_; }
  // OpenWin5Day under the menu's node; false when the screen closed again.
  bool OpenWin5Day(WindowHistory::NodeId parent);
  // ApplyLayout (with `full`, the panel sizes too).
  void ApplyLayout(bool full);
  // dgRaceClick: row r (1..5) selects leg r - 1.
  void dgRaceClick(int row);
  // dgMarkRClick: column c (1..10) makes leg (c - 1) / 2 current; a click
  // on a horse number column picks or releases horse `horse`.
  void dgMarkRClick(int column, int horse);
  // After every change of the selection: the combinations, labels and grids.
  void SelectionChanged();
  // spbUpdateOddsClick (tag 1: the indexes too).
  void spbUpdateOddsClick(int tag);
  void spbDlogW5Click();
  void mmDlogAllWin5RaceClick();
  void mmDlog1ChakuClick(int tag);
  void mmSetAllRaceMarkClick(int kind);
  void spbDispLogClick();
  void mmChangeGamenSize(int index);
  // pmSelItem*Click: the item of a grid switched on or off.
  void ToggleItem(Dvw5Grid grid, int item);
  // "買い目を保存しないで閉じる" (Shift+Esc).
  void mmNotSaveAndCloseClick();

  // ---- the selection areas and the grids' clicks (dvw5_window_marks.cpp) ----
  // What the selection grid's buttons and cbxSelDispMarkItem choose.
  Dvw5MarkRView MarkRView() const;
  // pmMarkR below a point; `leg` 0..4 when opened from a leg's column of
  // dgMarkR (the leg commands are shown then), else -1.
  void PopupMarkR(const QPoint& global, int leg);
  // FillMarkPaletteMenu: one item per palette mark of the set.
  void FillMarkPaletteMenu(QMenu* menu, int set);
  void spbGoGlobalClick();
  void spbW5CopyFormationClick();
  // Clicks of dgMarkG (0-based row) and its header.
  void dgMarkGClick(int column, int row);
  void dgMarkGHeaderClick(int column);
  // The double clicks (0-based rows).
  void dgRaceDblClick(int column, int row);
  void dgBameiDblClick(int column, int row);
  void dgMarkGDblClick(int column, int row);
  void spbDispDenClick();
  QMenu* markRMenu() const { return pmMarkR_; }
  QMenu* markGMenu() const { return pmMarkG_; }

  // Dvw5View
  void CloseScreen() override;
  void MinimizeScreen() override;
  void ScreenChanged() override;
  void RedrawGrids() override;
  // RefreshReceiver
  void OnRefresh(int code, intptr_t param) override;

  // For tests.
  QTableView* raceGrid() const { return dgRace_; }
  QTableView* bameiGrid() const { return dgBamei_; }
  QTableView* markRGrid() const { return dgMarkR_; }
  QTableView* markGGrid() const { return dgMarkG_; }
  QTableView* oddsGrid() const { return dgOdds_; }
  QTableView* focusGrid() const { return dgFocus_; }
  QLabel* allCountLabel() const { return lbAllCount_; }
  QLabel* raceTitleLabel() const { return lbRaceTitle_; }
  QLabel* haitouLabel() const { return lbHaitou_; }
  QLabel* selCountLabel() const { return lbSelCount_; }
  QPlainTextEdit* haitouMemo() const { return memHaitou_; }
  QWidget* haitouPanel() const { return plHaitou_; }
  QWidget* focusPanel() const { return plFocus_; }
  QMenu* itemMenu(Dvw5Grid grid) const;
  Dvw5TicketArea& ticketArea() { return *tickets_; }

 protected:
  bool CanCloseScreen() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildToolBar();
  QWidget* BuildLeft();
  QWidget* BuildRight();
  QTableView* NewGrid(const char* name, GridModel* model);
  void SizeColumns(QTableView* grid, Dvw5Grid kind, const std::vector<int>& columns);
  void SetKeys();
  void DoFunctionKey(int code);
  Dvw5Text MarkRCell(int column, int row) const;
  void SetGridCells(GridModel* model, Dvw5GridSource& cells, std::function<int()> rows,
                    std::function<Dvw5Text(int column, int row)> cellsOf,
                    std::function<Dvw5Text(int column)> header);
  void ResetGrid(GridModel* model);
  void BuildMarkMenus();
  void InstallGridCells();
  void ShowResultsOfLeg(int leg);
  // The layout rules (dvw5_window_layout.cpp).
  void InstallLayoutRules();
  void ScaleTexts(int percent);
  int LeftPanelWidth() const;
  void SizeLeftPanel();
  void StretchRaceComment();
  void StretchTicketText();
  void ApplyCountStripRule();
  void LayoutPanels();
  void PlaceRacePanel(bool resultMode);
  void KeepSettings();
  OpenContext Context();

  std::weak_ptr<const void> menuPresence_;
  std::unique_ptr<Dvw5Screen> screen_;
  Dvw5TicketArea* tickets_ = nullptr;  // the ticket area's controls, a child
  bool closing_ = false;
  int widthUnit_ = 8;
  int focusHeight_ = 200;  // the ticket panel's height at creation
  QLabel *lbAttention_ = nullptr, *lbAllCount_ = nullptr, *lbRaceTitle_ = nullptr;
  QLabel *lbHaitou_ = nullptr, *lbCarryOver_ = nullptr, *lbZenCarryOver_ = nullptr;
  QLabel *lbSelCount_ = nullptr, *lbBaseOdds_ = nullptr, *lbMarkGCount_ = nullptr,
         *lbMarkRCount_ = nullptr;
  QLabel* lbNoFocus_ = nullptr;
  QPlainTextEdit* memHaitou_ = nullptr;
  QWidget *plHaitou_ = nullptr, *plFocus_ = nullptr, *plBamei_ = nullptr, *plMarkG_ = nullptr;
  QWidget *plFormation_ = nullptr, *plRace_ = nullptr, *plLeft_ = nullptr;
  QSplitter *splitter1_ = nullptr, *splitter2_ = nullptr;
  QPushButton *spbResultMode_ = nullptr, *spbUpdateOdds_ = nullptr, *spbLastSim_ = nullptr;
  QPushButton* spbGlobalMode_ = nullptr;
  QCheckBox* ckAutoMake_ = nullptr;
  QComboBox *cbxSelDispMarkItem_ = nullptr, *cbKaimeCont_ = nullptr;
  QTableView *dgRace_ = nullptr, *dgBamei_ = nullptr, *dgMarkR_ = nullptr, *dgMarkG_ = nullptr;
  QTableView *dgOdds_ = nullptr, *dgFocus_ = nullptr;
  Dvw5GridSource raceCells_, bameiCells_, markRCells_, markGCells_, oddsCells_, focusCells_;
  GridModel *raceModel_ = nullptr, *bameiModel_ = nullptr, *markRModel_ = nullptr,
            *markGModel_ = nullptr;
  GridModel *oddsModel_ = nullptr, *focusModel_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::array<QMenu*, 4> itemMenus_{};
  QAction *mmKeepMarks_ = nullptr, *mmKeepCenterSpliter_ = nullptr, *mmKeepGameSize_ = nullptr;
  QAction* mmLarge_ = nullptr;
  std::array<QAction*, 4> sizeItems_{};
  QAction* mmDispRawData_ = nullptr;
  int largeSize_ = 0;
  QMenu *pmMarkR_ = nullptr, *pmMarkG_ = nullptr, *pmMarkThisUMark_ = nullptr;
  QAction *pmAllMarkThisRace_ = nullptr, *pmAllClearThisRace_ = nullptr;
  QAction* pmMarkAllUMark_ = nullptr;
  int markRMenuLeg_ = -1;
  int scalePercent_ = 100;
};

// Installs the race-day menu's command "仮WIN5" (Shift+F11): the virtual
// WIN5 screen of the menu's day, opened under the menu or brought to the front.
void RegisterDvw5Screens();

}  // namespace zelq
