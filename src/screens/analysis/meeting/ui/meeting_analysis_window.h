#pragma once
// TfmDRNK, the meeting analysis "開催分析": the person grid of the four
// person views with its sections, filters and tabs, the race-class view
// "配当人気他" with its totals grid and bars, the runner-class view
// "性齢東西他", the four ways of getting data (a meeting, meetings, a race
// list, racing days) and "成績加算", "開催リスト" and "クリア". The rules
// and values are MeetingAnalysis's (screens/analysis/meeting/meeting_analysis.h) and
// the class views' (meeting/meeting_analysis_class_view.h); this window shows them.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/open_requests_card.h"
#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/analysis/meeting/meeting_analysis.h"
#include "screens/analysis/meeting/meeting_analysis_class_view.h"
#include "screens/analysis/meeting/meeting_analysis_output.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window_grids.h"

class QAction;
class QCheckBox;
class QKeyEvent;
class QMenu;
class QPoint;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTableView;
class QToolButton;
class QWidget;

namespace zelq {

class GridModel;
class ScreenRegistry;

class TfmDRNK : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDRNK(QWidget* parent = nullptr);
  ~TfmDRNK() override;

  // The four openers, called right after the window is made.
  void OpenMeeting(const std::string& key, bool highSpeed);
  void OpenMeetings(const std::vector<std::string>& keys);
  // False when the user stopped the reading (the window is then closed).
  bool OpenRaceList(const std::vector<std::string>& raceKeys, int firstView, bool flash);
  void OpenDays(const std::vector<std::string>& raceIds, const std::string& suffix);

  // "成績加算", "開催リスト", "クリア".
  void AddMeetings();
  void ShowMeetingList();
  void ClearData();
  // Views 0-5 (drnk_view).
  void ShowView(int view);
  // n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);
  void OnRefresh(int code, intptr_t param) override;

  // The race-class view's buttons, as their clicks set them.
  void SetBetView(int tag);
  void SetSumMode(int mode);
  void SetCounts(bool counts);
  void SetGraph(bool graph);
  void SetRunnerSubView(int sub);

  MeetingAnalysis& analysis() { return a_; }
  DrnkClassView& classView() { return cv_; }
  QTableView* personGrid() const { return dgDrnk1_; }
  QTableView* classGrid() const { return dgDrnk2_; }
  QTableView* totalsGrid() const { return dgDrnkS_; }
  QLabel* emptyLabel() const { return empty_; }
  QLabel* statusLeft() const { return stLeft_; }
  QCheckBox* memberOnlyBox() const { return ckbMember_; }
  QMenu* textOutMenu() const { return pmTextOut_; }
  QMenu* personMenu() const { return pmDrnk1_; }
  QMenu* classMenu() const { return pmDrnk2_; }
  // The check-type pop-up "チェック変更" opened last, while it is open.
  QMenu* checkTypeMenu() const { return checkMenu_; }
  int runnerSubView() const { return runnerSub_; }

  // "テキスト出力(&O)" (F8): the output menu at the tool bar's point 20, 40.
  void ShowTextOutMenu();
  // The person grid's commands on its current cell (grid rows: 0 the
  // header, 1 on the display rows).
  void ShowPersonMenu(const QPoint& global);
  void ShowClassMenu(const QPoint& global);
  void DispKCData();
  void CheckKC();
  // The text of a shown cell of a grid (row 0 the header row).
  QString CellText(QTableView* grid, int row, int column) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus(QWidget* body);
  QWidget* BuildPersonTray(QWidget* body);
  QWidget* BuildClassTray(QWidget* body);
  void Relayout();
  void ShowPersons();
  void ShowClasses();
  void ShowRunnerClasses();
  void UpdateStatus();
  void SetKeys();
  void ReadingPanel(const std::string& text);
  // Reads each item under the wait window; false when stopped.
  bool ReadWithWait(const std::vector<std::string>& items, int kind);
  DrnkGridCell PersonCell(int row, int column);
  DrnkGridCell ClassCell(int row, int column, bool totals);
  DrnkGridCell RunnerCell(int row, int column);
  void RemoveReadingCommands(bool keepList);
  void SetFlags();
  void BuildPopups();
  void BuildTextOutMenu();
  DrnkOutputView OutputView();
  void Output(const std::function<bool()>& write);
  int PersonRow() const;
  int PersonColumn() const;
  void RunSearch(const std::optional<DispRaceSearchReq>& req);
  void PersonKey(QKeyEvent* key);
  void FitCommentColumn();
  void ShowDayList();
  void EnableCheck();

  MeetingAnalysis a_;
  DrnkClassView cv_;
  int runnerSub_ = 0;
  DrnkRunnerLayout runnerLayout_;
  std::vector<int> classColumns_;
  DrnkGridCells personCells_, classCells_, totalsCells_;
  GridModel *personModel_, *classModel_, *totalsModel_;
  QStackedWidget* stack_;
  QWidget *personPage_, *classPage_;
  QTableView *dgDrnk1_, *dgDrnk2_, *dgDrnkS_;
  QLabel *empty_, *stLeft_, *stRight_, *highSpeedLabel_, *plMessage_;
  QWidget *personTray_, *classTray_, *runnerTray_, *areaBox_;
  QTabBar* tabs_;
  QToolButton* starButton_;
  QSpinBox* edMin_;
  QCheckBox *ckbHighlight_, *ckbMember_;
  std::array<QToolButton*, 6> viewButtons_{};
  QToolButton *spbAdd_, *spbList_, *spbClear_;
  QAction *mmAdd_, *mmList_, *mmClear_, *mmSire_, *mmCheck_ = nullptr;
  std::array<QAction*, 6> mmViews_{};
  QAction *mmOrder_[2], *mmPlaces_[2], *mmDigits_[2], *mmFlash_, *mmPrize_, *mmStripes_,
      *mmUnderline_, *mmLarge_;
  QWidget* toolsBox_ = nullptr;
  QMenu *pmTextOut_ = nullptr, *pmDrnk1_ = nullptr, *pmDrnk2_ = nullptr;
  QMenu* checkMenu_ = nullptr;
  QAction *pmImageHtml_ = nullptr, *pmImageCsv_ = nullptr, *pmFukaTani_ = nullptr,
          *pmOutTitle_ = nullptr;
  std::vector<std::string> dayIds_;
  bool closing_ = false;
};

// Puts the meeting analysis behind its open requests and the main menu's
// "開催分析" and its high-speed variant.
void RegisterDrnkScreens(ScreenRegistry& registry);

}  // namespace zelq
