#pragma once
// TfmDtrk: the time ranking "タイムランキング" of a race card: the card race's
// header, the ranking title, the condition panel, the ranked past runs and
// the count grid of each runner's rows. Every condition change loads the
// rows again from the card's lists (TimeRank); the first load runs under the
// wait window, whose "中断" closes the screen.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/analysis/card_rankings/time/time_rank.h"
#include "screens/analysis/card_rankings/time/time_rank_settings.h"
#include "screens/analysis/card_rankings/time/ui/time_rank_grid.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QMenu;
class QMenuBar;
class QModelIndex;
class QSpinBox;
class QTabBar;
class QTableWidget;
class QToolButton;

namespace zelq {

class RaceCard;
class ScreenRegistry;
class TimeRankSource;

class TfmDtrk : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDtrk(QWidget* parent = nullptr);
  ~TfmDtrk() override;

  // Takes the card race's conditions, registers under the card's node and
  // runs the first load under the wait window; false when the user stopped
  // it (the screen then closes).
  bool OpenForCard(RaceCard& card, WindowHistory::NodeId parent);
  void LoadRows();
  // The guide's codes: n for Fn, 20 + n for Shift+Fn.
  void FunctionKeyAction(int code);
  // The card went away: the rows and the source that read its runners too.
  void ForgetCard();
  // Settings applied (layout, course groups, the marks in use): both grids
  // and the course-group label are shown again.
  void OnRefresh(int code, intptr_t param) override;

  // Condition commands.
  void StepRankKind(int delta);
  void SetRankKind(int kind);
  void StepPeriod(int delta);
  void StepSurface();
  void StepGoing();
  void StepBest();
  void StepStyle();
  void TogglePlace();
  void ToggleWeight();
  void StepDistance(int delta);
  void StepRange(int delta);
  void PlaceConditionPanel();
  // The one-horse list's previous or next entry (round from either end).
  void StepHorseChoice(int delta);
  // "着順" / "設定": the finishing-position range, then the rows again.
  void ChooseChakuRange();

  // The grid (time_rank_window_grid.cpp): the column
  // map of the current tab, the drill-downs and the mark commands.
  void BuildColumns();
  void SetTab(int tab);
  // A title-row press ranks by the figure (or sorts by the item under
  // "フリー項目"); other presses move the cursor cell.
  void GridPressed(const QModelIndex& index);
  void DrillDown();
  void Repaint();

  TimeRank* rank() const { return rank_.get(); }
  DtrkGridView* grid() const { return dgDtrk_; }
  QTabBar* tabs() const { return tcDtrk_; }
  QMenu* gridMenu() const { return pmDtrk_; }
  QMenu* markPopup() const { return pmUMark_; }
  QTableWidget* countGrid() const { return dgRaceCount_; }
  QLabel* menuTitle() const { return plMenu_; }
  QLabel* conditionText() const { return sttCond_; }
  QLabel* statusCount() const { return plStbDtrk0_; }
  QLabel* statusDistance() const { return plStbDtrk1_; }
  QLabel* standardTimeNote() const { return plStbDtrk2_; }
  QLabel* emptyText() const { return lbEmpty_; }
  QMenu* rankMenu() const { return pmRankMenu_; }
  QMenu* outputMenu() const { return pmOutText_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QGroupBox* RadioGroup(const char* name, const char8_t* title,
                        std::initializer_list<const char8_t*> choices, QButtonGroup** group,
                        int columns);
  void BuildConditionPanel(QWidget* panel);
  void BuildToolBar(QWidget* bar);
  void BuildHiddenMenu();
  // Puts the conditions into the controls (busy: no loads meanwhile).
  void ShowConditions();
  void ApplyLayout();
  void ShowRaceHeader();
  void ShowGridOrEmpty();
  void ShowCounts();
  void ShowStatus();
  void ShowConditionText();
  void ShowCourseGroup();
  void ShowCourseGroups();
  // A mouse move over the splitter under the condition panel.
  bool TakeSplitterDrag(QMouseEvent* e);
  void StretchComments(std::vector<int> widths);
  // The course-group chooser ("変更") and the race-mark chooser of the
  // condition panel, and the race-mark panel `plRMark`.
  void ChooseCourseGroup();
  void ShowRaceMarkChoice();
  void ChooseRaceMarkChoice();
  void BuildGrid(QWidget* body);
  void BuildMenuBar(QMenuBar* bar);
  void BuildGridMenu();
  // pmOutText (F8): the formatted text and the time-ranking CSV; the items
  // are tagged as the outputs (0 text, 1 and 101 CSV, 2, 3 and 103 images).
  void BuildOutputMenu();
  void OutputText(int tag);
  void OpenMarkPopup(int set, const QModelIndex& index);
  QAction* SwitchItem(QMenu* menu, const char* name, const char8_t* caption, int flag,
                      bool rebuild);
  void ShowTabTitles();
  void SaveColumnWidths();
  std::vector<int> DefaultColumnWidths() const;
  void CurrentCellChanged(const QModelIndex& index);
  // Runs `change` with `control` painted aqua while the rows load again.
  void Flash(QWidget* control, const std::function<void()>& change);
  bool TakeKey(QKeyEvent* e);
  TimeRankSource& source();

  RaceCard* card_ = nullptr;
  uint8_t cardKind_ = 0;
  std::vector<O_UD> noRunners_;
  std::unique_ptr<TimeRank> rank_;
  std::unique_ptr<TimeRankSource> source_;
  FlagString flags_;
  bool busy_ = true;

  QWidget* header_;
  QLabel *lbDate_, *lbKaisai_, *plTime_, *lbRaceNo_, *lbTitle_, *lbClass_, *plKyori_;
  QLabel* plRMark_ = nullptr;
  QWidget* plCourseGroup_ = nullptr;
  QFrame* Panel2_ = nullptr;
  std::array<QLabel*, 4> sttCG_{};
  QLabel* lbMoreCG_ = nullptr;
  QLabel *plMenu_, *sttCond_, *sttCondCG_, *lbChakuRange_, *plStbDtrk0_, *plStbDtrk1_, *lbEmpty_;
  QLabel* plStbDtrk2_ = nullptr;
  QWidget* condPanel_;
  QButtonGroup *rgMenu_, *rgKyori_, *rgKikan_, *rgTD_, *rgBaba_, *rgBest_, *rgKimete_;
  QGroupBox *rgMenuBox_, *rgKyoriBox_, *rgKikanBox_, *rgTDBox_, *rgBabaBox_, *rgBestBox_,
      *rgKimeteBox_;
  QComboBox *cbKyori_, *cbxPlace_, *cbxRMarkT_, *cbxUmaGentei_;
  QSpinBox *edRange1_, *edRange2_, *udNSen_;
  QCheckBox *ckbPlace_, *ckbKinryo_, *cbNSen_, *ckbRMark_, *ckbCourseGroup_, *cbUmaGentei_;
  QToolButton *spbIncKyori_, *spbDecKyori_, *spbIncRange_, *spbDecRange_, *spbSetDispItem_;
  QMenu* pmRankMenu_;
  QMenu* pmOutText_ = nullptr;
  DtrkGridContext gridContext_;
  DtrkGridView* dgDtrk_;
  QTableWidget* dgRaceCount_;
  QTabBar* tcDtrk_;
  QMenu *pmDtrk_, *pmUMark_;
  QAction *pmSetUMarkUpper_, *pmSetUMarkLower_, *pmDispUmaOdds_;
  std::vector<QAction*> userTabItems_;  // shown on the user tabs only
  int currentCol_ = 0, currentRow_ = 0, prevRow_ = 0;
  Qt::MouseButton pressButton_ = Qt::NoButton;  // of the grid's last press
  QAction* mnCondPanel_;
};

// Puts the time ranking behind the card's request.
void RegisterTimeRankScreens(ScreenRegistry& registry);

}  // namespace zelq
