#pragma once
// TfmDERK: the race-card rankings "出馬表その他ランキング" of one open race
// card: the race header and tool bar, the twenty tabs ("基本" … "VLX",
// "★１" … "★12"), the left grid of the runners (tab 0 only) beside the
// right grid of the tab's items, split by a bar. It follows its card: a race
// switch clears the rows and opens the new race in the same window.

#include <QEvent>
#include <QPoint>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/analysis/card_rankings/other/derk_marks.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/racecard/card/card_race_card.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QModelIndex;
class QMouseEvent;
class QSplitter;
class QTabBar;
class QToolButton;
class QWidget;

namespace zelq {

class DerkGridView;
class ScreenRegistry;

class TfmDERK : public ScreenWindow, public CardRaceFollower, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDERK(QWidget* parent = nullptr);
  ~TfmDERK() override;

  // Builds the rows and shows the race of the card; `reopen` keeps the
  // window where it is (an output-only opening).
  void OpenForCard(RaceCard& card, WindowHistory::NodeId parent, bool reopen);
  void ClearRows();
  void BuildLayout();
  void ApplyLayout(bool resetLeftPanel);
  // tcDerkChange: the layout of the tab, then the focus on a grid.
  void SelectTab(int tab);
  void FunctionKey(int code);
  // F11 "ソート": the item of the focused grid's current column.
  void SortByCurrentColumn();
  void RefreshGrids();

  // The commands (derk_window_commands.cpp). pmKaisaiInfoClick: the card
  // fetches data kind `tag` (99 the meeting information), then the layout,
  // the order and the grids again.
  void LoadJvData(int tag);
  // UpdateBetMemoButton: "買い目" in red while the race has bet tickets.
  void UpdateBetMemoButton();
  // spbBackRaceClick (-1) and spbNextRaceClick (1): the card shows the race
  // and reloads this window.
  void StepRace(int step);
  // plRMark1DblClick: race mark k (1 to 3) of the race.
  void SetRaceMark(int k);
  // pmSelAllClick: every data row of the grid.
  void SelectAll(DerkGridView* grid);
  // A double click (or Enter) on a data cell.
  void DoubleClickCell(DerkGridView* grid, const QModelIndex& index);
  // pmDERKPopup prepared for the grid and its current cell, not shown.
  QMenu* PreparePopup(DerkGridView* grid);
  // pmEntryUMarkClick: the mark menu of set `set` at the current cell.
  QMenu* PopupMarkMenu(int set);
  // The menu of the window's menu bar whose object name is `name`.
  QMenu* menuNamed(const char* name) const;
  QMenu* jvMenu() const { return pmJvRtData_; }
  QMenu* textOutMenu() const { return pmTextOut_; }
  QMenu* popupMenu() const { return pmDERK_; }
  QToolButton* backRaceButton() const { return spbBackRace_; }
  QToolButton* nextRaceButton() const { return spbNextRace_; }
  QToolButton* otherRaceButton() const { return spbOtherRace_; }
  QToolButton* loadJvButton() const { return spbLoadJvOdds_; }
  QToolButton* jvMenuButton() const { return spbMenuJvOdds_; }

  // A race switch of the card: the rows go before its runners do, and the
  // new race opens in this window.
  void CardRaceLeaving(RaceCard& card) override;
  void CardRaceChanged(RaceCard& card) override;
  // Layout and settings changes re-lay the grids; marks, check flags, check
  // horses and comments redraw them (race marks also the panels).
  void OnRefresh(int code, intptr_t param) override;
  // The card went away.
  // The card went away: its runners with it, so nothing may draw them.
  void ForgetCard() {
    drawLock_ = true;
    ClearRows();
    card_ = nullptr;
  }

  DerkRanking& ranking() { return ranking_; }
  DerkGridView* leftGrid() const { return dgDerk1_; }
  DerkGridView* rightGrid() const { return dgDerk2_; }
  QTabBar* tabs() const { return tcDerk_; }
  QToolButton* resultButton() const { return spbResult_; }
  QToolButton* oddsButton() const { return spbOdds_; }
  QToolButton* betMemoButton() const { return spbPmem_; }
  QLabel* sortState() const { return plStbDerk0_; }
  QLabel* raceMarkPanel(int k) const { return plRMark_[static_cast<size_t>(k - 1)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowRaceHeader();
  void ShowRaceMarks();
  void ShowCourseGroups();
  void UpdateTabTitles();
  void RegisterFunctionKeys();
  void Panel4Resize();
  void BuildMenus(QMenuBar* bar);
  void BuildPopup();
  void AddMarkMenus(QMenu* menu);
  void AddOptionMenu(QMenuBar* bar);
  void FillDerkPalette(QMenu* menu, const std::vector<DerkMarkMenuItem>& items,
                       const std::function<void(int tag)>& chosen);
  // The grid rows of the popup grid's selection, top first.
  std::pair<int, int> SelectedRows() const;
  // The pop-up's range outputs ("pmRangeCsvOut" to a file, "pmRangeCsvClip"
  // and "pmRangeCsvExcel" to the clipboard) over the popup grid's selection.
  void RangeCsv(const std::string& kind);
  DerkGridView* FocusedGrid() const;
  bool GridKey(DerkGridView* grid, QKeyEvent* e);
  // A drag of a column edge on the right grid's title row.
  bool WidthDrag(QMouseEvent* e, QEvent::Type type);
  void ChangeFixedColumns();
  void RenameTab();
  void EditTabLayout();
  void LayoutChanged();

  RaceCard* card_ = nullptr;
  DerkRanking ranking_;
  bool drawLock_ = true;
  WindowHistory::NodeId parentNode_ = 0;
  int leftPanelMax_ = 0;
  int percent_ = 100;  // the enlargement in force
  DerkGridView *dgDerk1_, *dgDerk2_;
  QWidget* leftPanel_;
  QSplitter* split_;
  QTabBar* tcDerk_;
  QLabel *lbDate_, *plKaisai_, *plTime_, *lbRaceNo_, *lbTitle_, *lbClass_, *plKyori_;
  std::array<QLabel*, 3> plRMark_{};
  std::array<QLabel*, 4> sttCG_{};
  QLabel* lbMoreCG_;
  QLabel* plStbDerk0_;
  QWidget* plRateType_;
  QComboBox* cbxRateType_;
  QToolButton *spbResult_, *spbOdds_, *spbPmem_, *spbLoadJvOdds_, *spbMenuJvOdds_, *spbSetDispItem_;
  QToolButton *spbBackRace_, *spbNextRace_, *spbOtherRace_, *spbCourse_;
  QWidget* plRaceMove_;
  QMenuBar* menuBar_;
  QMenu *pmDERK_, *pmUMark_ = nullptr, *pmJvRtData_, *pmTextOut_;
  DerkGridView* popupGrid_ = nullptr;
  // A press on a name cell that may become a drag of the name.
  QPoint dragFrom_;
  std::string dragText_;
  int widthColumn_ = -1, widthFrom_ = 0;
};

// Puts the race-card rankings behind the card's request.
void RegisterCardRankingScreens(ScreenRegistry& registry);

}  // namespace zelq
