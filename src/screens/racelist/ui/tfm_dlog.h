#pragma once
// TfmDlog: the race list window ("戦歴") of every race-history and
// race-search command. It holds its RaceSearch (conditions, range, rows),
// starts the search run under the wait window and shows the rows' count and
// range in its four status panels; the list grids come later. Its three
// buttons: "継続/再検索" (continue or re-search with the current range),
// "期間指定検索" (the search-range dialog, then a fresh search) and
// "検索条件" (the condition dialog, then a period search).

#include <array>
#include <string_view>

#include "app/ui/screen_window.h"
#include "screens/racelist/race_search.h"
#include "screens/racelist/search_openers.h"

class QLabel;
class QPushButton;

namespace zelq {

class DlogSumView;
class ScreenRegistry;

// History images of the race list: its own and that of a horse group.
inline constexpr int kDlogImage = 5;
inline constexpr int kDlogGroupImage = 3;

class TfmDlog : public ScreenWindow {
  Q_OBJECT

 public:
  explicit TfmDlog(QWidget* parent = nullptr);
  ~TfmDlog() override;

  RaceSearch& search() { return search_; }

  // Registers the window in the history under `parent` with the list mode's
  // caption, sets the mode's buttons and shows it.
  void ShowUnder(WindowHistory::NodeId parent, int image = kDlogImage);
  // The horse-group opener (dlog_group.cpp): the horses of `keys` read
  // under the wait window; false when none was given or the stop was
  // pressed, and the caller then closes the window.
  bool OpenHorseGroup(std::string_view keys, std::string_view name, int kind, WindowHistory::NodeId parent);
  void EditConditionThenReadPeriod();
  // The run operations of the openers.
  void Start(const SearchStart& start);
  void RunList(int code);
  void EditConditionThenReadPeriodSum(int code);

  // The buttons.
  void spbExecuteClick();
  void spbReadClick();
  void spbSrDlogClick();
  // The list (0) or an aggregation kind (1-155); "レース一覧" and "項目集計→".
  void ShowSumKind(int kind);
  void spbRaceSumClick();
  DlogSumView* sumView() const { return sum_; }
  // The function keys: n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);

  // The status panels, refreshed after every change of the rows.
  void ShowRangeInfo();
  QLabel* statusPanel(int i) const { return panels_[static_cast<size_t>(i)]; }
  // The main panel's text while the list is empty.
  QLabel* mainPanel() const { return mainPanel_; }
  QPushButton* executeButton() const { return execute_; }
  QPushButton* readButton() const { return read_; }
  QPushButton* conditionButton() const { return condition_; }

 protected:
  bool CanCloseScreen() override;

 private:
  void UpdateCaption();
  void SetKeys();
  void SayNotBuilt(const char8_t* screen);

  RaceSearch search_;
  QLabel* title_;
  QLabel* mainPanel_;
  std::array<QLabel*, 4> panels_{};
  QPushButton *execute_, *read_, *condition_;
  QPushButton *raceList_, *raceSum_;
  DlogSumView* sum_;
};

// Puts the race list window behind the race-search requests and adds the
// main window's "レース検索".
void RegisterRaceListScreens(ScreenRegistry& registry);

}  // namespace zelq
