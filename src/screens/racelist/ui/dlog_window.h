#pragma once
// TfmDlog: the race list window ("戦歴") of every race-history and
// race-search command. It holds its RaceSearch (conditions, range, rows),
// starts the search run under the wait window, shows the rows in the list
// grids (ui/dlog_list_view.h), their totals in the totals panel and the
// rows' count and range in its four status panels. Its three buttons:
// "継続/再検索" (continue or re-search with the current range),
// "期間指定検索" (the search-range dialog, then a fresh search) and
// "検索条件" (the condition dialog, then a period search).

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/flag_string.h"
#include "foundation/refresh.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_list_comment_edit.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_search_openers.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLayout;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace zelq {

class DlogListView;
class FlowLayout;
class DlogMarkMenu;
class DlogOutputMenu;
class ListItemSource;
class DlogTotalsPanel;
class DlogSumView;
class DlogSumDrill;
class DlogWorkMenu;
class DlogIndexMenu;
class DlogOpenMenu;
class DlogThinning;
class DlogMultiLine;
class ScreenRegistry;

// History images of the race list: its own and that of a horse group.
inline constexpr int kDlogImage = 5;
inline constexpr int kDlogGroupImage = 3;

class TfmDlog : public ScreenWindow, public RefreshReceiver {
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
  // "前走読込" (Tag 0) and "次走読込み" (Tag 1); dlog_prev_runs.cpp.
  void spbReadZenClick(int tag);
  // "馬データ読込" (F11).
  void spbReadUmaClick();
  // "レース当時の馬主の読込み" (検索(&S)); dlog_race_owners.cpp.
  void mmLoadOldUmanushiClick();
  // The previous-run list, parallel to the rows, and its mode (0 none read,
  // 1 previous runs or starting races, 2 next runs).
  const std::vector<OS_UD>& prevRuns() const { return zenRows_; }
  // The same list for the commands that move rows.
  std::vector<OS_UD>& prevRunList() { return zenRows_; }
  void ClearPrevRunList();
  // "編集(&E)" on opening: its reading items for the list mode, the captions
  // of an interval list (dlog_edit_menu.cpp).
  void mmEditClick();
  // "タイトルの入力・編集" (Shift+F4): the list title in an input box.
  void mmEditTitleClick();
  // New list windows on this one's rows (dlog_reopen_menu.cpp), over the
  // aggregation range: every finisher or a new search (tags 0, 1, 2, 11,
  // 12), each horse's previous or next run (10·marked-only + next-run), the
  // scans of each horse's other races by season (mmScanRaceClick) or by
  // position (mmScanBeforeRaceClick), which open an interval list.
  void mmDispAllChakuClick(int tag);
  void mmDispZenClick(int tag);
  void mmScanRaceClick(int tag);
  void mmScanBeforeRaceClick(int tag);
  // A new interval list (list mode 6) on pairs "found run id" + "row's
  // runner id", titled this window's title + "・" + caption.
  TfmDlog* OpenIntervalList(const std::vector<std::string>& pairs, std::string_view caption);
  // The list (0) or an aggregation kind (1-155); "レース一覧" and "項目集計→".
  void ShowSumKind(int kind);
  // The aggregation on show built again (after the rows' marks changed).
  void RefreshSumKind();
  void spbRaceSumClick();
  // "各平均" (F4): the averages of all, marked and selected rows.
  void spbAveClick();
  DlogSumView* sumView() const { return sum_; }
  // The drill-down commands of the summary grid and the mark menu.
  DlogSumDrill* drill() const { return drill_.get(); }
  // Removes row `index` and its previous-run entry.
  void DeleteListRow(int index);
  // A drill-down's rows in a new race list window below this one: its
  // runner keys read with this window's conditions, under `title`.
  void OpenDrillList(std::string_view title, const std::vector<std::string>& runnerKeys);
  // The "ﾏｰｸ(&M)" menu's commands.
  DlogMarkMenu* markMenu() const { return marks_.get(); }
  // The comment search's hand-over: the tab of the kind's comments, with
  // `text` marked in them under the search's two options.
  void ShowCommentSearch(int commentKind, const std::string& text, bool matchCase, bool regex);
  // The output menus (F8, Shift+F8) and the range items of the pop-ups.
  DlogOutputMenu* outputMenu() const { return outputs_.get(); }
  // The work data and its copy and replace commands.
  DlogWorkMenu* workMenu() const { return work_.get(); }
  // The index menu "外部指数の読み込み(&I)" (dlog_index_menu.h).
  DlogIndexMenu* indexMenu() const { return index_.get(); }
  // The function keys: n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);

  // The status panels, refreshed after every change of the rows; the grids
  // and the totals follow.
  void ShowRangeInfo();

  // Scale, fonts and columns of the list grids (the grids' part in
  // DlogListView::ApplyLayout).
  void ApplyLayout();
  // BuildListColumns from the window's switches and loaded data.
  void BuildListColumns();
  // tcDlogChange: the new tab's columns and layout.
  void tcDlogChange();
  // The totals panel over the aggregation range.
  void ShowListTotals();
  // Message 0x601: the marks of the rows of `raceKey` (all for empty).
  void RefreshMarks(std::string_view raceKey, int slot);
  void ToggleRowMark();
  // The selection, row-mark and deletion commands (dlog_window_thinning.h).
  DlogThinning* thinning() const { return thinning_; }
  // The comment and work search text the cells are painted red for (the
  // marking commands' text and options).
  CommentSearch CommentSearchText();
  void OnRefresh(int code, intptr_t param) override;
  // The layout commands of the list's pop-up menu pmMain (dlog_layouts.cpp).
  void pmLogUnvisibleThisClick();
  void pmLogSetFixedColClick();
  void pmChangeLogTabTitleClick();
  void spbSumSetDispItemClick();
  void pmLogCopyItemOrderClick(int n);
  void pmLogResetItemOrderClick();
  void ShowTabTitles();
  void SaveListColWidths();
  QMenu* listPopup() const { return pmMain_; }
  // The switches of [DLOG] WindowFlag while the window is open.
  FlagString& flags() { return flags_; }
  DlogListView* listView() const { return list_; }
  // The chosen list tab and the list grid of a tag (kListGrid*).
  int ListTab() const;
  QTableView* ListGrid(int tag) const;
  DlogTotalsPanel* totals() const { return totals_; }
  // TotalRuns, TotalWins, TotalTop3, TotalPrize of the last totals.
  int64_t TotalRuns = 0, TotalWins = 0, TotalTop3 = 0, TotalPrize = 0;
  // The enlargement percent the window is shown at (0 counts as 100).
  int ScalePercent = 100;
  QLabel* statusPanel(int i) const { return panels_[static_cast<size_t>(i)]; }
  // The main panel's text while the list is empty.
  QLabel* mainPanel() const { return mainPanel_; }
  QPushButton* executeButton() const { return execute_; }
  QPushButton* readButton() const { return read_; }
  QPushButton* conditionButton() const { return condition_; }

  // The list's own options (dlog_window_options.cpp): "同一レース内のデータ表示順"
  // and the display switches in "この画面の設定(&C)", the border line box,
  // "　[設定]　取消・除外は検索しない" of the race scans.
  void BuildListOptions(QMenuBar* bar);
  void BuildNoScratchItem(QMenuBar* bar);
  // The runners of every race in the chosen order, then the grids redrawn.
  void SortWithinRaces();
  void mmUSortUmabanClick(int tag);
  void mmUseStripeClick();
  void mmUseTateKeiClick();
  void cbxBorderLineChange(int index);
  // After a completed search: the border line chosen from the list's density.
  void PresetBorderLine();
  QComboBox* borderLine() const { return border_; }
  void mmNoScratchClick(bool on);
  // "取消・除外は検索しない" as this window holds it.
  bool NoScratch() const;
  void plMainGridResize();
  void plTitleResize();
  // The three-line display (dlog_window_three_line.cpp): "3行表示" and F5
  // toggle it; Shift and the right button on "馬データ読込" dump the
  // group's owners.
  void spbMultiDispModeClick();
  void DumpGroupOwners();
  // "先頭" (mmMoveTop) and "末尾" (mmMoveBottom): the first or last row of
  // the summary grid, the three-line grid, the main grid off the first
  // tab, else the left grid (dlog_window_moves.cpp).
  void spbTopClick();
  void spbBottomClick();
  // "全データの削除" (asked first when there are rows) and "前走データをクリアする"
  // (dlog_window_clear.cpp).
  void mmClearDataClick();
  void mmClearZenDataClick();
  // dgDlog4 repainted with the other grids (marks, check lists, comments).
  void RepaintThreeLine();
  DlogMultiLine* threeLine() const { return threeLine_; }

 protected:
  bool CanCloseScreen() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Esc or "/": a multi-cell selection collapses, else the window closes.
  void EscapeKey();
  // The list tab, the changed user layouts and the switches into the settings.
  void SaveSettings();
  void BuildViewMenu(QMenuBar* bar);
  void BuildEditMenu(QMenuBar* bar);
  void BuildListPopup();
  // The user tab (0..7) on show, -1 on a fixed tab.
  int UserTab() const;
  void UpdateCaption();
  void SetKeys();
  void ShowSetDispItem();
  void SetPrevRunMode(int mode);
  // The horse data read under the wait window; false when none is loaded.
  bool ReadHorseData();
  void BuildReopenMenus(QMenuBar* bar);
  TfmDlog* OpenChildList(int listMode, int rangeKind, const std::string& title, const std::vector<std::string>& keys);
  // SetSumRange: false for an empty list or range.
  bool SumRangeRows(int& first, int& last);
  void RunScan(int tag, int n, bool seasonScan, const std::string& caption);
  // The aggregation reads the horse data as the search holds it now.
  void SyncHorseData();
  void BuildThreeLine(QLayout* tools);
  void BuildMoveCommands(FlowLayout* tools, QMenuBar* bar);
  void MoveToEnd(bool last);
  void BuildClearCommands(FlowLayout* tools, QMenuBar* bar);
  // Everything but the grids from ScalePercent to `percent` (dlog_window_scale.cpp).
  void ScaleWindow(int percent);
  // A double click or Enter on dgDlog4 by column: the race, the horse, the
  // previous race.
  void OpenThreeLineCell(int column, int gridRow);

  RaceSearch search_;
  QLabel* title_;
  QLabel* mainPanel_;
  std::array<QLabel*, 4> panels_{};
  QPushButton *execute_, *read_, *condition_;
  QPushButton* readUma_ = nullptr;  // "馬データ読込"
  QPushButton *raceList_, *raceSum_, *setDispItem_;
  QMenu* pmMain_ = nullptr;
  QComboBox* border_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QAction* clearData_ = nullptr;
  std::vector<QAction*> userTabItems_, copyItems_;
  QStackedWidget* stack_;
  DlogListView* list_;
  DlogTotalsPanel* totals_;
  FlagString flags_;
  std::unique_ptr<ListItemSource> source_;
  std::array<bool, kListUserTabCount> layoutChanged_{};
  DlogSumView* sum_;
  std::unique_ptr<DlogMarkMenu> marks_;
  std::unique_ptr<DlogOutputMenu> outputs_;
  std::unique_ptr<DlogSumDrill> drill_;
  std::unique_ptr<DlogWorkMenu> work_;
  std::unique_ptr<DlogIndexMenu> index_;
  std::vector<OS_UD> zenRows_;
  // Enter, the double click and pmMain's drill-downs (dlog_window_open.cpp).
  DlogOpenMenu* open_ = nullptr;
  DlogThinning* thinning_ = nullptr;
  DlogMultiLine* threeLine_ = nullptr;
  int ownHeight_ = 0;  // the height the window makes for itself
};

// Puts the race list window behind the race-search requests and adds the
// main window's "レース検索".
void RegisterRaceListScreens(ScreenRegistry& registry);

}  // namespace zelq
