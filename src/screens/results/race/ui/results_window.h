#pragma once
// TfmDsei: the results window ("成績"). It shows what its ResultsScreen
// holds: the header with conditions, the payout boxes, the lap strip and
// the pace figures, and the results grid; it hands keys, function keys and
// the race buttons back to the screen.

#include <QPointer>
#include <QWidget>
#include <array>

#include "app/ui/child_windows.h"
#include "app/ui/spare_windows.h"
#include "foundation/ui/batch_tab_bar.h"
#include "screens/results/race/results_cells.h"
#include "screens/results/race/results_screen.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace zelq {

class ScreenRegistry;
class ResultsGridView;
class LapStripView;
class TimeFiguresPanel;
class VotePanel;
class ResultsGuideTabs;
class CourseGroupLabelRow;
class DseiWrapHeight;

class TfmDsei : public QWidget, public ResultsView {
  Q_OBJECT

 public:
  explicit TfmDsei(QWidget* parent = nullptr);
  ~TfmDsei() override;

  ResultsScreen& screen() { return screen_; }
  // Off while the window is a spare made ahead: its end then leaves its tab
  // and size in the settings as they are.
  void SetKeepsSettings(bool on) { keepsSettings_ = on; }

  // HistoryWindow
  std::string FormName() const override { return "fmDsei"; }
  void ShowWindow() override;
  void CloseWindow() override;
  // Brought to the front: its node of the window history and its keys.
  void Activated();
  // ResultsView
  void RaceShown() override;
  void RepaintGrid() override;
  void* OwnerHandle() override { return static_cast<QWidget*>(this); }
  // Takes the runner of the current row, shows the comment tab when the
  // current one has no such column, then edits that runner's comment.
  void CommentCommand(bool forecast) override;
  int CursorRunner() override;
  void ShowExternalFileMenu() override;
  void ShowOutputMenu() override;
  void TimeFiguresChanged() override;
  void StandardTimeCommand() override;
  // "成績/票数切換" (F10): the other of the two views.
  void ToggleVoteView() override;
  // The results view (false) or the vote view (true) with its buttons.
  void ShowVoteView(bool on);
  bool voteViewShown() const { return voteView_; }
  // The race comment bar: shown with the race's comment, hidden without.
  void ShowRaceComment();
  // "編集" of the bar (and a double click on it): the race comment edited.
  void EditRaceComment() override;
  void RebuildColumns() override { BuildColumns(); }
  // "配当/勝負服切換" (Shift+F3): the next guide tab.
  void NextGuideTab() override;
  // The user tabs' titles from the settings.
  void ShowStarTabTitles();
  // The horse numbers of the grid's rows.
  std::vector<int> DisplayOrder() const;
  ResultsGuideTabs* guide() const { return guide_; }
  CourseGroupLabelRow* courseGroups() const { return groups_; }
  // The three race-mark panels of the tool bar.
  void ShowRaceMarks();
  QPushButton* raceMarkPanel(int k) const { return raceMarks_[static_cast<size_t>(k - 1)]; }
  void CommentsChanged() override;
  QWidget* raceCommentBar() const { return plRaceComm_; }
  QLabel* raceCommentLabel() const { return lbRaceComm_; }
  // The vote view, made when it is first wanted (most users open the results
  // without it).
  VotePanel* votePanel();
  // "単勝シェアの標準偏差を票数から計算する" switched: the deviation again.
  void ShowWinShareDeviation();
  // A display option of "この画面の設定" (its WindowFlag character) was
  // switched and stored: what it changes is shown again.
  void DisplayOptionChanged(int pos);
  // The window's texts outside the grids at the enlargement of the
  // settings while "この画面の表以外の文字等を拡大する" is on, else at 100 %.
  void ApplyLargeScale();
  // A double click (or Enter) on a grid cell: by the item of its column.
  void DoubleClickCell(int row, int col);
  // What a double click on `item` does for horse `runner` of grid row `row`.
  void RunItemAction(int item, int row, int runner);
  // Escape: a selection of several cells collapses to the cursor cell,
  // else the window closes.
  void EscapePressed();
  // The other-race menu under "他レース": the races of the meeting day with
  // full results; choosing one switches to it in place.
  void ShowOtherRaceMenu();
  void ShowPastRaceMenu() override;
  // "速報成績データを更新する": the race's results fetched again in real
  // time, every failure said with its message; then the calendar, the
  // racecourse buttons and the other-race menu again.
  void UpdateRealtimeResults();

  // The window it was opened from, brought to the front again when this
  // one closes.
  void SetOpener(QWidget* opener) { opener_ = opener; }

  // "前のレース" (-1) and "次のレース" (1), Page Up and Page Down.
  void StepRace(int step);

  // Shows tab 0..20 (others are ignored): its columns and, on the 上り tab,
  // its order.
  void SelectTab(int tab);
  // Space (1) and Shift+Space (-1), wrapping at both ends.
  void StepTab(int step);
  // The 上り tab's rows ordered by an item (0 or less: item 0); the same
  // item again changes nothing.
  void SortByItem(int item);
  const ColumnMap& columns() const { return map_; }
  const ResultGridState& gridState() const { return gridState_; }
  int tab() const { return tab_; }
  QTabBar* tabs() const { return tcDsei_; }

  // For tests and the other screens of the window.
  ResultsGridView* grid() const { return grid_; }
  // A new window without a saved height grows, within the workspace, until
  // its grid shows every runner.
  void GrowToShowRunners();
  QLabel* titleLabel() const { return lbTitle_; }
  QLabel* payoutBox(int i) const { return payouts_[static_cast<size_t>(i)]; }
  QLabel* splitField() const { return edSplit_; }
  QPushButton* noticeButton() const { return spbInfo_; }
  LapStripView* lapStrip() const { return pbLap_; }
  TimeFiguresPanel* timeFigures() const { return times_; }
  QLabel* deviationLabel() const { return lbStdDev_; }
  QPushButton* win5Button() const { return spbWin5_; }
  // "★項目設定": shown on the user tabs of the results view.
  QPushButton* layoutButton() const { return spbSetDispItem_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // What its keys do (the keys it shares with the race card).
  ChildWindowKeys keys_;
  void ShowHeader();
  // The racecourse buttons of the other meetings of the day.
  void SetupOtherPlaceButtons();
  // The column map of the current tab and the grid laid out by it.
  void BuildColumns();
  // The comment columns take the grid's free width (at every layout and
  // when the grid's size changes).
  void StretchCommentColumns();

  ResultsScreen screen_;
  QPointer<QWidget> opener_;
  // Null until made: the window's event filter watches its first parts while
  // the later ones are made.
  QLabel *lbDate_ = nullptr, *lbRaceNo_ = nullptr, *plKaisai_ = nullptr, *lbClass_ = nullptr,
         *plTousu_ = nullptr, *lbTitle_ = nullptr, *plTime_ = nullptr, *plKyori_ = nullptr;
  QLabel *plBaba_ = nullptr, *plTenko_ = nullptr, *lbHenkan_ = nullptr, *lbRecord_ = nullptr,
         *lbNotice_ = nullptr;
  QLabel *edSplit_ = nullptr, *edAgari_ = nullptr, *edAvg_ = nullptr, *edPci_ = nullptr;
  std::array<QLabel*, 3> diffs_{};
  std::array<QLabel*, 8> payouts_{};
  std::array<QWidget*, 8> payoutFrames_{};
  QPushButton *sbBackRace_ = nullptr, *sbNextRace_ = nullptr, *spbInfo_ = nullptr,
              *sbClose_ = nullptr, *spbOtherRace_ = nullptr, *spbGradeNoScan_ = nullptr;
  std::array<QPushButton*, 3> otherPlaces_{};
  std::array<QPushButton*, 3> raceMarks_{};
  ResultsGuideTabs* guide_ = nullptr;
  CourseGroupLabelRow* groups_ = nullptr;
  LapStripView* pbLap_ = nullptr;
  TimeFiguresPanel* times_ = nullptr;
  QLabel* lbStdDev_ = nullptr;
  QPushButton* spbWin5_ = nullptr;
  BatchTabBar* tcDsei_ = nullptr;
  QWidget* plRaceComm_ = nullptr;
  QLabel* lbRaceComm_ = nullptr;
  QPushButton *spbDispSei_ = nullptr, *spbDispHyo_ = nullptr, *spbSetDispItem_ = nullptr;
  VotePanel* votes_ = nullptr;  // made by votePanel()
  DseiWrapHeight* payHeight_ = nullptr;
  QHBoxLayout* tabRow_ = nullptr;
  bool voteView_ = false;
  ResultsGridView* grid_ = nullptr;
  double basePointSize_ = 0;  // the texts' size at 100 %
  ColumnMap map_;
  std::vector<int> baseWidths_;  // each column's stored or default width
  ResultGridState gridState_;
  int tab_ = 0;
  bool keepsSettings_ = true;  // off while a spare made ahead: its end keeps no tab or size
};

// A new results window in the workspace of `owner` (or alone without one),
// under the history node `parent`: the workspace's spare when it has a good
// one.
TfmDsei* NewResultsWindow(QWidget* owner, WindowHistory::NodeId parent);

// The results windows kept spare.
const SpareWindowKind& SpareResultsWindows();

// Installs the openers of the results window: results of a race key, of a
// race card (with the real-time fetch) and the central-race results.
void RegisterResultsScreens(ScreenRegistry& registry);

}  // namespace zelq
