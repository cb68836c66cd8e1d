#pragma once
// TfmDERK: the race-card rankings "出馬表その他ランキング" of one open race
// card: the race header and tool bar, the twenty tabs ("基本" … "VLX",
// "★１" … "★12"), the left grid of the runners (tab 0 only) beside the
// right grid of the tab's items, split by a bar. It follows its card: a race
// switch clears the rows and opens the new race in the same window.

#include <array>
#include <string>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/analysis/card_rankings/derk_ranking.h"
#include "screens/racecard/race_card.h"

class QComboBox;
class QLabel;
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
  void NotBuilt(const char8_t* screen);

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
};

// Puts the race-card rankings behind the card's request.
void RegisterCardRankingScreens(ScreenRegistry& registry);

}  // namespace zelq
