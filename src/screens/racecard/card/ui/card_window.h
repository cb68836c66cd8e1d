#pragma once
// TMden: the race card window ("出馬表"). It shows what its RaceCard holds:
// the header panel, the runner grids of the shown tab's columns, the race switching buttons, and it hands
// keys, function keys and clicks back to the card.

#include <QWidget>
#include <array>
#include <memory>

#include "app/ui/child_windows.h"
#include "app/ui/spare_windows.h"
#include "foundation/ui/batch_tab_bar.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_card_link.h"

class QHBoxLayout;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QSpinBox;
class QSplitter;

namespace zelq {

class CardCourseGroupView;
class CardEntryPanel;
class CardHtBarView;
class CardVlxGuidePanel;
class CardGridInput;
class CardJogaiPage;
class CardGridView;
class CardToolBarView;
class SilksPanelView;

class TMden : public QWidget, public CardView, public RaceDayCard {
  Q_OBJECT

 public:
  // Places the window at the card's saved position and size and joins the
  // refresh broadcast.
  explicit TMden(QWidget* parent = nullptr);
  ~TMden() override;

  RaceCard& card() { return card_; }

  // HistoryWindow
  std::string FormName() const override { return "Mden"; }
  void ShowWindow() override;
  void CloseWindow() override;
  // Brought to the front: its node of the window history and its keys.
  void Activated();
  // CardView
  void CardLoaded() override;
  void RefreshGrids() override;
  void SelectRunner(int n) override { SelectRunnerRow(n); }
  void ArrangeGrids(bool adjustHeight) override;
  void SetBusy(bool busy) override;
  void PopupOtherRaces() override;
  void PopupOutputMenu() override;
  void PopupSearchMenu(bool trend) override;
  void PopupOutLinkMenu() override;
  void RaceCommentChanged() override;
  void ShowEntryPanel() override;
  void GoingWeatherChanged() override;
  void RaceStateChanged() override;
  void* OwnerHandle() override { return static_cast<QWidget*>(this); }
  // RaceDayCard: the race chosen in the race-day menu's race list.
  void ShowRaceOfIndex(int raceIndex) override;

  // The card keeps the race-day menu it was opened from.
  void AdoptDay(std::unique_ptr<CardRaceDay> day);

  // Next (1) or previous (-1) race of the race-day menu ("↓次のレース",
  // "↑前のレース", Page Down, Page Up).
  void StepRace(int step);
  // Space and Shift+Space.
  void StepTab(int step);
  // Shows tab `index` (indexes above 42 are ignored): its content, the
  // grids laid out again and the content's panels.
  void SelectTab(int index) override;
  // Puts the cursor on runner n (1 to the runner count; others are ignored).
  void SelectRunnerRow(int n);
  // "現在の画面の位置と幅を初期値とする": the window's place becomes the card's
  // saved place (not while maximized, which is said; nothing while minimized).
  void SaveWindowPlace();

  // "勝負服等" and the silks panel's "×": shows or hides the bottom area.
  void ToggleBottomArea();

  // For tests and the other screens of the card.
  QLabel* timePanel() const { return plTime_; }
  QLabel* titleLabel() const { return lbTitle_; }
  QLabel* prizeLabel() const { return lbShoukin_; }
  CardGridView* grid() const { return dgDen0_; }
  CardGridView* rightGrid() const { return dgWork_; }
  // The bottom area (the silks and draw pages) is made when first shown or
  // asked for.
  SilksPanelView* silksPanel();
  CardGridInput* gridInput() const { return gridInput_; }
  QWidget* bottomArea();
  QWidget* raceCommentPanel() const { return plRaceComm_; }
  QPushButton* raceMarkButton(int k) const { return plRMark_[static_cast<size_t>(k - 1)]; }
  int scalePercent() const { return scale_; }
  QAction* largeModeAction() const { return mmMdenLarge_; }
  QTabBar* tabs() const { return tcMden_; }
  CardToolBarView* toolBar() const { return toolBar_; }
  QMenu* otherRacesMenu() const { return otherRacesMenu_; }
  CardCourseGroupView* courseGroups() const { return plCourseGroup_; }
  CardJogaiPage* jogaiPage();
  QWidget* colourBasePanel() const { return plHTST_; }
  QSpinBox* colourBaseEdit() const { return edHTST_; }
  QLabel* goingPanel() const { return plBaba_; }
  QLabel* weatherPanel() const { return plTenko_; }
  CardEntryPanel* entryPanel() const { return plEntData_; }
  // The corrected-time bar; null until a tab first shows it.
  CardHtBarView* hoseiTimeBar() const { return plHTBar_; }
  // The last race the Shift+F12 pop-up offered (its race indexes), for tests.
  const std::vector<int>& offeredRaces() const { return offered_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What its keys do (the keys it shares with the results window).
  ChildWindowKeys keys_;
  // The card's built columns (card.columns) into both grids.
  void LoadGridColumns();
  // The user dragged a column of the left or the right grid: the kept
  // widths of the tab are stored.
  void SaveColumnWidths(bool inRightGrid);
  // The left grid's wide text columns take the free width when the grid is
  // not split (AutoWidenTextColumns).
  void WidenTextColumns();
  void ShowPanels();
  // The race-comment panel and the window's height with it.
  void ShowRaceComment();
  void ShowRaceMarks();
  // plBaba and plTenko from RaceCard::going.
  void ShowGoingWeather();
  void ApplyMenus();
  void BuildMenus();
  void ShowContentPanels();
  // The corrected-time bar, built the first time a tab shows it.
  CardHtBarView* HtBar();
  // The bottom area under the grids, built the first time it is shown or
  // asked for, then filled with the shown race.
  QWidget* BottomArea();
  // A part built after the window: it gets the keys and the enlargement of
  // the controls the window was built with.
  void AdoptLatePart(QWidget* part);
  // The window sees the keys of `root` and its controls before they do; an
  // open menu keeps its own (Escape closes only the menu).
  void WatchKeys(QWidget* root);
  // The window's font at the percent of the texts other than the grids.
  QFont ScaledFont() const;
  // The window frame: its sub-window in the workspace, else itself.
  QWidget* Frame();

  std::unique_ptr<CardRaceDay> day_;  // before the card, which points at it
  RaceCard card_;
  QLabel *lbDate_, *plKaisai_, *lbRaceNo_, *plTime_, *lbTitle_, *lbClass_, *plKyori_, *plTousu_;
  QLabel* lbShoukin_;
  QLabel* plBaba_ = nullptr;
  QLabel* plTenko_ = nullptr;
  CardEntryPanel* plEntData_ = nullptr;
  CardHtBarView* plHTBar_ = nullptr;
  QHBoxLayout* buttonRow_ = nullptr;  // where plHTBar goes, after plVLXGuide
  QPushButton *spbBackRace_, *spbNextRace_, *spbOther1_, *spbOther2_, *spbClose_;
  BatchTabBar* tcMden_;
  CardGridView* dgDen0_;
  CardGridView* dgWork_;
  CardGridInput* gridInput_;
  QSplitter* split_;
  QSplitter* spltBottom_;  // the grids above, the bottom area below
  QWidget* plBottom_ = nullptr;  // made by BottomArea()
  SilksPanelView* silks_ = nullptr;
  bool raceShown_ = false;       // a race was loaded: a late part fills itself
  bool showingRace_ = false;     // CardLoaded runs: it arranges the grids once at its end
  QPushButton* spbDispBottom_;
  std::array<QPushButton*, 3> plRMark_{};
  QWidget* plRaceComm_ = nullptr;
  QLabel* lbRaceComm_ = nullptr;
  QAction* mmMdenLarge_ = nullptr;
  CardToolBarView* toolBar_ = nullptr;  // plToolBar
  int scale_ = 100;          // percent of the texts other than the grids
  double basePointSize_ = 0;
  QMenu* otherRacesMenu_;
  std::vector<int> offered_;
  std::vector<int> otherIndex_;  // races of spbOther1 and spbOther2
  CardCourseGroupView* plCourseGroup_ = nullptr;
  CardJogaiPage* tsJogai_ = nullptr;
  QWidget* plHTST_ = nullptr;    // the colour base: "色基準" and edHTST
  QWidget* plDosuMode_ = nullptr;  // the finish counts' rate buttons and local-runs option
  QWidget* plRotaMode_ = nullptr;  // the rotation tabs' options
  CardVlxGuidePanel* plVLXGuide_ = nullptr;  // the index tabs' standard-time guide
  QSpinBox* edHTST_ = nullptr;
  // The columns built again and the grids arranged (display switches).
  void RebuildGrids();
};

// Opens the card of race `index` of the race-day menu `day` under the menu's
// history node `parent`, as a window of the main window's workspace when
// `owner` lies in it. Null when the menu has no such race.
TMden* OpenRaceCard(std::unique_ptr<CardRaceDay> day, int index, WindowHistory::NodeId parent,
                    bool noReproduction, QWidget* owner);

// A new card window in the workspace of `owner` (or alone without one): the
// workspace's spare when it has a good one.
TMden* NewCardWindow(QWidget* owner);

// The race card windows kept spare.
const SpareWindowKind& SpareCardWindows();

// Installs the openers of race cards: the race-day menu's (mode 101 shows
// the results as well), the special-registration list's and the virtual race
// card maker's.
void RegisterRaceCardScreens();

}  // namespace zelq
