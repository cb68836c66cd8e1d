#pragma once
// TfmDtai: the head-to-head table "対戦成績表" of a race card: the runner
// grid on the left, one column per meeting of the card's runners on the
// right, both scrolling together; the track buttons and "単独成績も含める"
// rebuild the meeting list, the display mode changes what a cell shows and
// "簡易星取表" shows the win-loss star table in the data dump window.

#include <string>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/matchups/taisen_meetings.h"
#include "screens/matchups/taisen_paint.h"
#include "screens/matchups/taisen_settings.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QSplitter;
class QTableWidget;
class QToolButton;

namespace zelq {

class DtaiFilterBar;
class RaceCard;
class ScreenRegistry;

class TfmDtai : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDtai(QWidget* parent = nullptr);
  ~TfmDtai() override;

  // Registers under the card's node, builds the meetings and shows.
  void OpenForCard(RaceCard& card, WindowHistory::NodeId parent);
  void BuildMeetings();
  // Unless maximised, shrinks the window to the height its rows need.
  void FitHeightToRows();
  // n for Fn.
  void FunctionKey(int code);
  void SetTrack(int track);
  void SetMode(int mode);
  void ShowStarTable();
  // The card went away.
  void ForgetCard() { card_ = nullptr; }

  const std::vector<std::string>& meetings() const { return meetings_; }
  int mode() const { return flags_.mode; }
  QTableWidget* runnerGrid() const { return sgDen0_; }
  QTableWidget* meetingGrid() const { return dgDtai_; }
  QLabel* countLabel() const { return lbCount_; }
  QCheckBox* singlesBox() const { return cbAllRead_; }
  DtaiFilterBar* filterBar() const { return filterBar_; }
  // A double click on a meeting-grid cell (grid row and column): the race
  // comment's editor on the comment row, the run's results on a runner.
  void MeetingDoubleClicked(int row, int column);
  // A double click on the runner grid: the horse data, or on "印" the
  // horse-mark menu (refused on the maker's virtual card).
  void RunnerDoubleClicked(int row, int column);
  const TaisenFlags& flags() const { return flags_; }
  // The menu switch of WindowFlag character 1 to 5.
  QAction* flagAction(int n) const { return flagActions_[static_cast<size_t>(n - 1)]; }
  // What the delegates paint (grid row and column).
  CellPaint RunnerPaint(int row, int col) const;
  CellPaint MeetingPaint(int row, int col) const;
  // The hint of a meeting cell (dgDtaiGetEditText).
  std::string MeetingHint(int row, int col) const;
  // The widest the runners' panel gets (its columns side by side).
  int naturalWidth() const { return naturalWidth_; }
  QSplitter* splitter() const { return split_; }
  // Grid row of the race comment row, -1 while it is not shown.
  int commentRow() const;

  void OnRefresh(int code, intptr_t param) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ApplyLayout();
  void FillRunnerCells();
  void FillMeetingCells();
  void AddFlagMenu(QMenu* menu);
  void FlagToggled(int n, bool on);
  void PopupMarkMenu(int row, int column);
  bool ArrowBetweenGrids(QObject* watched, QEvent* event);

  RaceCard* card_ = nullptr;
  MeetingFilters filters_;
  TaisenFlags flags_;
  std::vector<std::string> meetings_;
  QTableWidget *sgDen0_, *dgDtai_;
  QSplitter* split_;
  QLabel *lbCount_, *lbEmpty_;
  QCheckBox* cbAllRead_;
  QComboBox* cbxMode_;
  DtaiFilterBar* filterBar_;
  std::vector<QToolButton*> tracks_;
  std::vector<QAction*> flagActions_;
  QWidget* tools_ = nullptr;  // what the enlargement scales
  int percent_ = 100;
  int naturalWidth_ = 0;  // the runner grid's columns side by side
  // The cells as the fills decided them, row by row.
  std::vector<CellPaint> runnerPaint_, meetingPaint_;
  std::vector<std::string> hints_;
  bool busy_ = false;
};

// Puts the head-to-head table behind the card's request.
void RegisterHeadToHeadScreens(ScreenRegistry& registry);

}  // namespace zelq
