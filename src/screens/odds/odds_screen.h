#pragma once
// OddsScreen: what the odds window ("オッズ", form TfmDods) holds and does
// without Qt: the race it shows and the odds record it reads (the opener's,
// so that a source switched in place reaches the opener too), its horses,
// the current view, tabs and display mode, the layout of the view, the
// window history node, the function keys, race navigation through the
// opener card and the refresh notices. The Qt window (ui/odds_window.h) shows
// it through OddsView.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/window_history.h"
#include "foundation/flag_string.h"
#include "foundation/mark_colors.h"
#include "foundation/refresh.h"
#include "intake/odds/odds_record.h"
#include "screens/odds/odds_combo_lists.h"
#include "screens/odds/odds_layout.h"
#include "screens/odds/odds_ranks.h"
#include "screens/odds/odds_share_stats.h"
#include "screens/odds/odds_share_sums.h"
#include "screens/odds/odds_tabs.h"
#include "screens/odds/odds_time_series.h"
#include "screens/odds/odds_uma.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

class OddsScreen;
struct S_SD;
struct OddsWindowState;

// The window as the screen sees it. It follows its opener card to the
// card's next race.
class OddsView : public HistoryWindow, public CardRaceFollower {
 public:
  void CardRaceChanged(RaceCard& card) override;

  // The odds were shown again (caption, notices, labels).
  virtual void OddsShown() {}
  // The current view was laid out (frame(), tabs, combo box).
  virtual void ViewLaidOut() {}
  // The display mode changed.
  virtual void DispModeChanged() {}
  // The window's widget, for openers and the function-key bar.
  virtual void* OwnerHandle() { return nullptr; }
  // A new odds window beside this one, owned by the same opener; nullptr
  // when none can be made.
  virtual OddsScreen* NewOddsWindow() { return nullptr; }
  // F8 and Shift+F12: the text-output and odds-source menus.
  virtual void PopupTextOutput() {}
  virtual void PopupOddsSources() {}
  // Brought to the front (race navigation, function keys).
  virtual void FocusWindow() {}
  // The window the odds were opened from brought to the front (F9 in
  // results mode: the race's results are that window).
  virtual void ShowOpener() {}
  // Time-series data was fetched again and the snapshot-time menu rebuilt
  // (InitTimeMenu): the window shows the menu, and with `showNewest` the
  // newest snapshot.
  virtual void TimeSeriesFetched(bool showNewest) { (void)showNewest; }

 private:
  friend class OddsScreen;
  OddsScreen* screen_ = nullptr;
};

// Where a new odds window goes: the stored position and size, or the whole
// client area when the stored size is below 400 x 300.
struct OddsWindowRect {
  int left = 0, top = 0, width = 0, height = 0;
};
OddsWindowRect OddsWindowGeometry(const OddsWindowState& s, int clientWidth, int clientHeight,
                                  int defaultLeft, int defaultTop);

// The caption "オッズ 東京 1R <title>  [発走 hh:mm]".
std::string OddsCaption(const std::string& raceKey, const std::string& title, const std::string& startTime);

class OddsScreen : public RefreshReceiver {
 public:
  static constexpr int kVoteMarkCount = 6396;

  // Copies the window settings ([ODDS_FILE]) and joins the refresh broadcast.
  explicit OddsScreen(OddsView* view);
  // Writes back the settings the window owns, gives up the function keys and
  // removes the history node.
  ~OddsScreen() override;
  OddsScreen(const OddsScreen&) = delete;
  OddsScreen& operator=(const OddsScreen&) = delete;

  // ---- set by the opener before an open operation ----
  TOddsData* Odds;               // the odds shown: OwnOdds or the opener's record
  TOddsData OwnOdds;
  std::string RaceKey;           // 8 characters
  std::string RaceMonthDay;      // "mmdd"
  std::string RaceTitle;
  std::string StartTimeText;     // "hh:mm"
  uint8_t FromResults = 0;
  RaceCard* OpenerCard = nullptr;
  WindowHistory::NodeId ParentNode = 0;

  // ---- state ----
  // Off while the window is a spare made ahead: its end then leaves the
  // settings as they are.
  bool keepsSettings = true;
  WindowHistory::NodeId OwnNode = 0;
  int CurrentView = 0;
  int DispMode = 1;
  // The per-horse view's sub-modes (odds_window_commands.h).
  enum UmaOddsModes : int {
    kUmaOddsView1 = 0, kUmaOddsView2 = 1, kUmaOddsTrio = 2, kUmaOddsTrifecta = 3, kUmaOddsPlace = 4,
  };
  int UmaOddsMode = kUmaOddsView1;
  bool UmaOddsNames = true;       // "馬名" of view 23 down: the names shown
  int SanrentanAxisPlace = 0;     // the place buttons of view 14: 0 "全着", 1-3 "１着"-"３着"
  std::vector<TOddsUma> UmaList;
  bool HasTimeSeries = false;
  int TimeSeriesMode = 0, TimeSeriesStep = 1;
  SnapshotList TimeSeries;        // the series last loaded, oldest first
  TimeMenu TimeMenuItems;         // pmSelJikeiTime
  int BarSetting = 0;             // 2 while the program moves the bar
  bool PlaceLower = true;         // "下限" down (else "上限")
  bool BackCalc = false;          // "逆算オッズ" (developer mode)
  bool DispRawData = false;       // "マイナスでも表示する" (developer mode)
  // The builder's combinations: "%2.2d%2.2d" pairs, six digits for triples.
  std::vector<std::string> MadeBets;
  std::array<uint8_t, kVoteMarkCount + 1> VoteMarks{};
  std::array<std::array<uint8_t, 19>, 3> BoxMarks{};
  // The box grid: the horse of each data row 1..18, the item it is sorted
  // by, and the horses at virtual 1st-3rd place (slots 1-3, 0 none).
  std::array<uint8_t, 19> BoxOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  int BoxSortItem = 0;
  std::array<int, 4> VirtualOrder{};
  int UMarkNo = 1;
  // The extra column: the external index of the race card's column, or the
  // mining time; its title and the two bytes of its format (order: 1 when
  // smaller values are better; the value type of FormatExtIndexValue).
  std::string ExtTitle;
  int ExtIndexOrder = 0, ExtIndexType = 0;
  OddsTabs Tabs;
  bool TabsOrderChanged = false;
  std::array<std::string, 5> UserItemSets;
  std::array<bool, 27> BoxHideFlags{};
  // The box grid's columns: its items in column order, 255 after the last.
  std::array<uint8_t, 27> BoxColumns{};
  int CurCol = 0, CurRow = 0;
  bool SwitchingView = false, LayingOut = false;
  int ScalePercent = 100;
  uint8_t OpenAsNew = 0;
  std::array<int, 7> SortModes{};
  int FilterLow = 0, FilterHigh = 9999999;
  // The builder's order: 0 "目順", 1 "オッズ", 2 "指数和" (kept in the settings).
  int BoxSortMode = 0;
  int SelTypeRen = 0, SelType3Ren = 0, SelType3Tan = 0;
  int SelectedHorse = 1;          // cbxSelUma + 1
  FlagString WindowMode;          // the window's copy of [ODDS_FILE] WindowMode
  int shownCount = 0;             // times the odds were shown (loads and reloads)

  // ---- derived from the odds on every showing ----
  OddsOrder NinkiOrder{};         // horses by win popularity
  OddsOrder UmarenPartners{};     // the favourite, then its partners by pair odds
  OddsOrder UmatanPartners{};     // the favourite first, its partners by exacta odds
  // NameList: the name of horse n at n-1, without blanks, at most 36 bytes.
  std::vector<std::string> NameList;
  OddsShareSums ShareSums;
  OddsShareStats ShareStats;     // spreads, sales ratio, quinella shares by odds band
  OddsComboLists ComboLists;      // the axis lists of SelectedHorse
  std::array<int32_t, kUmatanPairCount> UmatanFromSanrentan{};
  // SortedHorses: per list view number 0-6 the horses in display order.
  std::array<std::array<uint8_t, 18>, 7> SortedHorses{};

  // ---- entry operations ----
  // Caption, history node (added, or renamed when still live), the odds
  // shown, vote marks cleared; voteMode 1 presses "投票"; the current tab
  // laid out.
  void OpenForRace(int voteMode);
  // As OpenForRace without vote mode, always with a new history node; a
  // horse 1..runners is selected and view 23 shown.
  void OpenForHorse(int horse);
  // The race card's runners (horse-number order) as the horse list.
  void SetRaceHorses(const std::vector<O_UD>& runners, int runnerCount);
  // The runners of a result (slot n-1 holds horse number n).
  void SetResultHorses(const S_SD& sd);
  // Another window's horse list.
  void CopyHorses(const OddsScreen& other) { UmaList = other.UmaList; }
  void ClearHorses() { UmaList.clear(); }
  // Before the card hands another race: horses, series, computed lists,
  // vote and builder marks cleared.
  void ResetForRace();
  // The card moved to another race: reuse this window for it (19 or more
  // runners: the message and the card's windows close).
  void FollowCardRace(RaceCard& card);

  // ---- operations of the window ----
  void ShowOddsData();
  // Reloads from an odds source (0 every source, 1-16 one, 17-21 a snapshot
  // by an odds timing). With OpenAsNew a new window opens on that source and
  // this one keeps its odds.
  void ChangeOddsSource(int source);
  void ClearVoteMarks() { VoteMarks.fill(0); }
  void ClearComputed();
  // The popularity order, partners, share sums and combination lists anew.
  void BuildComputed();
  // The horses by win popularity (from the horse list's popularity when the
  // odds hold none), only horses with win odds.
  void BuildNinkiOrder();
  // The favourite (slot 1 of NinkiOrder) and its partners cheapest first:
  // by quinella odds (bracket quinella of the horse numbers where quinella
  // is not sold), unpriced partners last; by exacta odds with the
  // favourite first, unpriced partners left out. Empty without a favourite.
  void BuildUmarenPartners();
  void BuildUmatanPartners();
  void BuildNameList();
  // SortHorses: the horses of list view `listNo` (0-6) sorted by `item`
  // (-1: the list's stored sort item), which becomes its stored item.
  void SortHorses(int item, int listNo);
  // The sort key part of a jockey (trainer with `trainer`): his check type
  // as "[nn]" ("無し" without one), then his two name fields.
  static std::string PersonSortKey(const KCRecord& person, bool trainer);
  // lbSortTitle of an item view: its sort item's name and " 順"; empty in
  // other views.
  std::string SortTitle() const;
  // A left click on the title of column `col` of an item view sorts its
  // horses by the column's item; false in other views and columns.
  bool SortByTitle(int col);
  // The horse in grid row `row` (1-based) of list view `listNo`; 0 none.
  int SortedHorseAt(int listNo, int row) const;
  void ClearTimeSeries() { TimeSeries.clear(); }
  // ---- time series (odds_series_screen.cpp) ----
  // The JT file as win series (views 19-21); the selected horse's pair
  // series from the JU file, or the JT bracket block where no quinella is
  // sold (view 22).
  void LoadWinSeriesOfRace();
  void LoadPairSeriesOfRace();
  // The snapshot-time menu of the JT file (else the JU file); whether one
  // was found, also kept in HasTimeSeries.
  bool InitTimeMenu();
  // The race id of the window's race ("" when the key is not one).
  std::string RaceId() const;
  // An item of the snapshot-time menu chosen: the odds of exactly that
  // snapshot (the temporary odds timing, source 17).
  void ChooseSnapshotTime(int index);
  // lbJikeiLineNo after a click on grid cell (col, row) of views 19-22.
  std::string SeriesLineLabelAt(int col, int row) const;
  void ReloadUmaMarks();

  // ---- mining and external values (odds_horse_values.cpp) ----
  // The mining time and rank of every horse from its runner record (unless
  // the main window takes them from the race's record), else the race's
  // time-type record; the match-type score where there is none.
  void LoadMiningValues();
  // The extra column anew: with the race card's external-index column on,
  // the card's index (or mining for index 0) decides the title and format;
  // a definition that cannot be loaded says "外部指数ファイルの指定が不正です".
  // Every horse gets the index value and rank, or the mining time and rank.
  void LoadExtValues();
  // The odds (tenths) and popularity of horse h in the snapshot that
  // time-series condition `cond` (1-4) picks: kind 0 win, 1 the lower and 2
  // the upper place odds. 0 and 0 when there is none.
  struct SeriesCondValue {
    int value = 0, ninki = 0;
  };
  SeriesCondValue SeriesCondOdds(int cond, int h, int kind) const;

  // ---- the box grid's columns (odds_box_items.cpp) ----
  // BoxColumns from the fixed item order without the hidden items, the
  // horse-mark items of mark sets switched off, and mark C in view 24.
  void BuildBoxItems();
  // The item of a box column; 255 none.
  int BoxItemAt(int column) const;
  // The mark set (1-8) of a horse-mark item of the box grid; 0 for others.
  static int BoxUMarkItemNo(int item);
  // The items of "表示項目" (pmSelItems): caption, item, whether it can be
  // switched (the horse number and marks A-C cannot) and whether it shows.
  struct BoxSelItem {
    std::string caption;
    int item = 0;
    bool enabled = true, checked = true;
  };
  std::vector<BoxSelItem> BoxSelItems() const;
  // An item of that menu clicked into check state `checked`: shown or
  // hidden, and the columns built anew. False for a fixed item.
  bool ToggleBoxItem(int item, bool checked);

  // ---- list totals and the drill-downs (odds_horse_list.cpp) ----
  // plNinkiJun under the lists of views 10-14 (exacta, trio, the trio of
  // the selected horse, trifecta, the trifecta of the selected horse):
  // "総点数 : n点" and the odds ranges of that list; empty elsewhere.
  struct NinkiJunTotals {
    std::string kumiawase, oddsTensu;
  };
  NinkiJunTotals NinkiJunLabels() const;
  // Horse n's data (in results mode with the race; otherwise through the
  // opener card's runner row), its jockey's and its trainer's data, under
  // the window's history node. False outside the runners.
  bool ShowUmaData(int n);
  bool ShowKisiData(int n);
  bool ShowChokData(int n);

  // ---- the selected horse and the horse marks (odds_horse_list.cpp) ----
  // lbNinki beside cbxSelUma: the view's phrase and the win and place odds
  // of SelectedHorse, or "は 取消し です" for a scratched horse; empty
  // outside the runners.
  std::string SelUmaLabel() const;
  // "各総流し合成オッズ" of view 23: the odds of betting SelectedHorse with
  // every other horse, "%4.2f", empty where they cannot be computed.
  struct SelUmaTotals {
    std::string wakuren, umaren, umatanFirst, sanrenpuku, sanrentanFirst;
  };
  SelUmaTotals ShowSelUmaTotals() const;
  // A choice of the horse-mark menu of mark set `set` for horse `horse`:
  // item tag 0.. a palette cell, -2 clears, -1 asks for a typed mark. The
  // mark is stored (every screen showing the race hears of it) and kept in
  // the horse list. False for a horse outside the runners, a set outside
  // 1-8, a cancelled typed mark or a refused store.
  bool ChooseUMark(int set, int horse, int tag);
  // The eight items of "優先的に使用する馬印": "[馬印n : symbol]", enabled
  // for the mark sets in use; UMarkNo falls back to 1 when its set is not.
  using UMarkNoItem = MarkSetItem;
  std::array<UMarkNoItem, 8> BuildSelUMarkNo();
  // Choosing item k (1-8) of that menu: the preferred set and the marks anew.
  void SelectUMarkNo(int k);

  // The view of a tab (ignored above 34 and while a switch runs).
  void SelectTab(int tab);
  // Space / F10 (1) and Shift+Space (-1), wrapping.
  void StepTab(int step);
  void ShowView(int view) { SelectTab(Tabs.ViewToTab(view)); }
  void BuildTabs();
  void LayoutView();
  // The display-mode buttons: the mode shown pressed again (other than
  // "色付") goes back to "色付".
  void PressDispMode(int mode);
  // "前のレース" (-1), "次のレース" (1) through the opener card; false in
  // results mode or when the card did not move.
  bool StepRace(int step);
  // "結果": the card's result link.
  void OpenResults();

  int currentTab() const { return currentTab_; }
  const OddsFrame& frame() const { return frame_; }
  const ListItems& listItems() const { return list_; }
  const std::string& caption() const { return caption_; }
  // The premium notice: text (empty: hidden) and colour ($BBGGRR).
  const std::string& premiumText() const { return premiumText_; }
  int premiumColour() const { return premiumColour_; }
  // "◆複勝は２着までの払い戻しです◆" shows.
  bool placeTwoOnly() const { return placeTwoOnly_; }
  OddsView* view() const { return view_; }
  int runners() const { return Odds != nullptr ? Odds->RunnerCount : 0; }
  // The horses the odds show: the runners, at most the 18 the tables hold.
  int shownRunners() const { return OddsTableHorses(runners()); }

  void InstallFunctionKeys();
  void FunctionKeyPressed(int code);
  void OnRefresh(int code, intptr_t param) override;

 private:
  void BuildCaption();
  OddsLayoutInputs LayoutInputs() const;
  // What the window owns of the settings, written back at its end.
  void KeepSettings();

  OddsView* view_;
  int currentTab_ = 0;
  OddsFrame frame_;
  ListItems list_;
  std::string caption_;
  std::string premiumText_;
  int premiumColour_ = 0;
  bool placeTwoOnly_ = false;
};

}  // namespace zelq
