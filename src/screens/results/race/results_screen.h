#pragma once
// ResultsScreen: what the results window ("成績") holds and does without
// Qt: the shown race (its S_SD and load), opening it from a race key, from a
// race card or in place of the shown race, moving to the next and previous
// race across meeting days, its history node and its function keys. The Qt
// window (race/ui/results_window.h) shows it through ResultsView.

#include <string>
#include <string_view>
#include <vector>

#include "app/window_history.h"
#include "foundation/refresh.h"
#include "screens/results/race/results_grid_item_output.h"
#include "screens/results/race/results_header.h"
#include "screens/results/race/results_loader.h"
#include "screens/results/race/results_time_stats.h"
#include "screens/results/race/results_votes.h"

namespace zelq {

// The window as the screen sees it.
class ResultsView : public HistoryWindow {
 public:
  // A race was loaded (or failed to load): show the header and the grid.
  virtual void RaceShown() = 0;
  // The shown race's marks, times or the lists the grid colours by changed.
  virtual void RepaintGrid() = 0;
  // The window's widget, for openers and the function-key bar.
  virtual void* OwnerHandle() = 0;
  // "結果コメントの入力" (F2) or, with `forecast`, "予想コメントの入力" for
  // the runner of the current row.
  virtual void CommentCommand(bool forecast) { (void)forecast; }
  // The horse number of the runner at the cursor; 0 when the row holds none.
  virtual int CursorRunner() { return 0; }
  // The external-file menu ("外部ﾌｧｲﾙ", Shift+F4) at the cursor.
  virtual void ShowExternalFileMenu() {}
  // The past-race menu ("過去レース▼", Shift+F9) under its button.
  virtual void ShowPastRaceMenu() {}
  // The race's standard time or win-share deviation changed.
  virtual void TimeFiguresChanged() {}
  // "基準タイム" (F5): the standard time asked for and stored.
  virtual void StandardTimeCommand() {}
  // "成績/票数切換" (F10): the results and the vote view change places.
  virtual void ToggleVoteView() {}
  // Comments changed elsewhere (the race comment bar follows).
  virtual void CommentsChanged() {}
  // "ファイル出力メニュー" (F8): the output menu pops up.
  virtual void ShowOutputMenu() {}
  // "配当/勝負服切換" (Shift+F3): the next guide tab.
  virtual void NextGuideTab() {}
  // "レースコメントの入力" (Shift+F2): the race comment edited.
  virtual void EditRaceComment() {}
  // An added time appeared or went: the columns are built again.
  virtual void RebuildColumns() { RepaintGrid(); }
};

class ResultsScreen : public RefreshReceiver {
 public:
  static constexpr size_t kHighlightLimit = 300;

  // Joins the refresh broadcast.
  explicit ResultsScreen(ResultsView* view);
  ~ResultsScreen() override;
  ResultsScreen(const ResultsScreen&) = delete;
  ResultsScreen& operator=(const ResultsScreen&) = delete;

  // The opener's history node, set right after creation.
  WindowHistory::NodeId parentNode = 0;
  WindowHistory::NodeId ownNode = 0;

  // Keys beyond the first 300 are dropped.
  void SetHighlight(const std::vector<std::string>& keys);
  const std::vector<std::string>& highlight() const { return highlight_; }

  // Opens the race of an 8-character key (optionally + horse number). False
  // when no final result is stored: the caller closes the window.
  bool OpenRace(std::string_view key);
  // As OpenRace; the stored record's month and day must equal `mmdd`
  // (except a 1996 record asked for "0929").
  bool OpenRaceFromCard(std::string_view key, std::string_view mmdd);
  // Another race in this window; false (nothing changes) for an invalid key
  // or a race without a result.
  bool OpenRaceAlt(std::string_view key);
  // The next or previous race with a result across the meeting's days.
  bool OpenNextRace();
  bool OpenPrevRace();
  // Switches in place to race `raceNo` of the meeting day `dayKey` (6
  // characters), or to the nearest earlier race of the meeting with a
  // result; windows opened from this one close. False (nothing changes)
  // when there is none.
  bool SwitchInPlace(std::string_view dayKey, int raceNo);

  // Reads the race and payout records; true when the race has a final
  // result (data kind 6 or 7), after a real-time fetch when allowed.
  bool FetchRaceRecords(std::string_view key, bool realtime, std::string& ra, std::string& hr);

  // Horse number of grid row 1..EntryCount in arrival order (the 上り
  // order on tab 4); -1 outside.
  int RunnerOfRow(int row, int tab = 0) const;

  // Loads what the grid's `item` needs of horse number `runner` (once).
  void PrepareItem(int runner, int item);
  // What the grid outputs read of the shown race for its items: the race,
  // its load, vote counts and standard time, loading a runner's data on
  // demand.
  GridItemContext ItemContext();
  // The full text of a runner's item (results_comments.h), its data loaded
  // first; empty for a runner outside 1..EntryCount.
  std::string EditText(int runner, int item, bool commentMode);
  // "次走項目を出馬表からも検索する" on or off: every runner's next run is
  // looked up again on the next paint.
  void SetNextFromCards(bool on);
  // Edits the comment behind the item; true when the grid should repaint.
  bool EditComment(int runner, int item);

  const S_SD& sd() const { return sd_; }
  // The record as the user's-data commands change it (results_user_*.h).
  S_SD& userSd() { return sd_; }
  ResultsView* view() const { return view_; }
  const ResultLoad& load() const { return load_; }
  const std::string& shownKey() const { return shownKey_; }
  const std::string& requestedKey() const { return requestedKey_; }
  bool loadFailed() const { return loadFailed_; }
  const std::string& caption() const { return caption_; }
  // Grid row of the horse asked for in the key, else 1.
  int cursorRow() const { return cursorRow_; }
  // The message of a race with missing runner records (empty when none).
  const DataShortage& shortage() const { return shortage_; }
  // The time figures of the shown race (recomputed on every load).
  const ResultTimeStats& timeStats() const { return timeStats_; }
  // The vote counts of the shown race and the vote view's state; not loaded
  // after every race load.
  ResultVotes& votes() { return votes_; }

  // "単勝シェアの標準偏差を票数から計算する": the deviation again from the
  // odds or the vote counts the option names, into the record.
  void ComputeWinShareDeviation();
  // A standard time (tenths) the user gave: stored for the race when it
  // differs, announced to the other windows and read back. False after the
  // store's message (the stored value is shown again).
  bool ApplyStandardTime(int value);

  bool busy = false;

  // Reads the marks of the shown race again: race marks 1-3 and the horse
  // marks of the sets in use.
  void ReloadMarks();
  // Marks, comments, check lists and added times changed elsewhere.
  void OnRefresh(int code, intptr_t param) override;

  // The function-key bar of the window and its commands.
  void InstallFunctionKeys();
  void FunctionKeyPressed(int code);

 private:
  // Loads the fetched records, builds the caption, names the history node
  // and tells the view.
  void ShowRace(const std::string& ra, const std::string& hr);

  ResultsView* view_;
  S_SD sd_;
  ResultLoad load_;
  std::string requestedKey_, shownKey_, caption_;
  std::vector<std::string> highlight_;
  bool loadFailed_ = true;
  int cursorRow_ = 1;
  DataShortage shortage_;
  ResultTimeStats timeStats_;
  ResultVotes votes_;
};

// One arrow step (+1 or -1 tenth) of a standard time; -1 when refused: no
// time, above 9:59.9 or below 0.
int StepStandardTime(int value, int step);

// Labels of the function-key bar: 24 entries, F1 and Shift+F1 blank.
std::vector<std::string> ResultsFunctionKeyLabels();

}  // namespace zelq
