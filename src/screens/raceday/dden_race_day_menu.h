#pragma once
// The race-day menu "出馬表レース選択メニュー" (TDden): the window from which
// the user works through one racing day. This is its core: the day it holds
// (dden_race_day.h), its switches, the openers other screens call, the loader with
// what follows a load, the services that the race cards opened from it use
// (runner lines, next and previous race, the race-list menu), the status bar
// and the function keys. Its Qt window implements DdenView and shows what
// this class holds.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/race_day_openers.h"
#include "app/window_history.h"
#include "foundation/flag_string.h"
#include "foundation/refresh.h"
#include "screens/raceday/dden_day_check_horses.h"
#include "screens/raceday/dden_day_events.h"
#include "screens/raceday/dden_day_videos.h"
#include "screens/raceday/dden_race_day.h"
#include "screens/raceday/dden_race_day_win5.h"
#include "screens/raceday/dden_race_list_filter.h"
#include "screens/raceday/dden_parallel_items.h"
#include "screens/raceday/dden_race_list_items.h"
#include "screens/raceday/dden_race_result_state.h"
#include "screens/raceday/dden_race_selection.h"

namespace zelq {

struct FoReadRequest;
class WaitSession;

class RaceDayCard;

// What the core asks of its window.
class DdenView : public HistoryWindow {
 public:
  // A day was loaded: caption, grids, notices and status bar are redrawn.
  virtual void DayLoaded() = 0;
  // Brings the window to the front.
  virtual void BringToFront() = 0;
  // The owner that windows opened from the menu get (the Qt window).
  virtual void* OwnerHandle() = 0;
  // The race at the window's cursor; -1 when none (a window without grids).
  virtual int CursorRace() const { return -1; }
  // The rows, marks or states changed: the grids and the list are repainted
  // and the status bar rewritten (a window that only reloads does that).
  virtual void RefreshGrids() { DayLoaded(); }
  // The event list, the weather panels, the memo or the video list changed.
  virtual void EventsChanged() {}
  virtual void DiaryChanged() {}
  virtual void VideosChanged() {}
  // The page control pcDenma (pages kDdenPage*).
  virtual void ShowPage(int /*page*/) {}
  virtual int CurrentPage() const { return -1; }
  // Runs a long job with the wait window (its stop closes it at once) over
  // the main window, which is disabled meanwhile; without a window the job
  // runs with a wait that never stops.
  virtual void RunWaited(const std::function<void(WaitSession&)>& job);
};

// The pages of pcDenma.
inline constexpr int kDdenPageCheckHorses = 0;
inline constexpr int kDdenPageVideos = 1;
inline constexpr int kDdenPageMemo = 2;
inline constexpr int kDdenPageWin5 = 3;
inline constexpr int kDdenPageEvents = 4;

// One item of the race-list menu: a header (new column for every racecourse
// after the first), a separator or a race (its index as the tag).
struct RaceListItem {
  enum class Kind { kHeader, kSeparator, kRace } kind = Kind::kRace;
  std::string caption, hint;
  int tag = -1;
  bool newColumn = false;
  bool checked = false;
};

class TDden : public RaceDayMenu, public RefreshReceiver {
 public:
  // Copies the settings of [DENMA_MENU] (the hidden-item flags completed
  // from their templates) and listens to the refresh codes.
  explicit TDden(DdenView& view);
  // Writes the window's own switches, sort kinds, hidden-item flags, page
  // and side-panel width back.
  ~TDden() override;
  // Its switches, sorts, hidden items, page and panel width into the
  // settings (at the close, and again when it is deleted).
  void KeepSettings();
  // Off while the window is a spare made ahead: deleted unused, it leaves
  // the settings as they are (another menu may have changed them since).
  void SetKeepsSettings(bool on) { keepsSettings_ = on; }
  TDden(const TDden&) = delete;
  TDden& operator=(const TDden&) = delete;

  // Openers; false (0) means the caller closes the window.
  bool OpenChosenDay() override;
  bool OpenChosenDay(std::string_view date6) override;
  bool OpenRaceDay(std::string_view date6) override;
  bool OpenRaceDayAt(std::string_view date6, int place, NodeId parent, int raceNo) override;
  int OpenHorseSearch(std::string_view joinedKeys, std::string_view caption,
                      NodeId parent) override;
  bool OpenChosenDayAnalysis(std::string_view text1, std::string_view text2, NodeId parent);
  void Close() override;

  // Loads the "yymmdd" day; false after the loader's message (without it
  // with `quietFailure`); a day that fails leaves the shown one as it was.
  bool LoadRaceDay(std::string_view date6, bool quietFailure = false);
  // The card-file chooser preset with the date (or the last chosen one):
  // 0 loaded, 1 load failed, 2 cancelled.
  int ChooseDay(std::string_view date6 = {});
  // Loads the chosen day; a failure the loader did not explain says
  // "no valid day".
  bool LoadChosenDay(std::string_view date6);
  bool ReloadRaceDay();
  // Reloads the shown day quietly; when that leaves no race, shows
  // `message`, closes the window and answers false.
  bool ReloadOrClose(const std::string& message);
  // "中止・無効のレースを表示しない": switches the filter and reloads the day.
  void mmNormalOnlyClick(bool on);
  // "他開催": another day; a failed load closes the window after its message.
  void DenMFileClick();

  // Services to the race cards and other screens.
  bool OpenRaceCard(int index, int mode);
  // "成績を開く": the results of the race at `index`; a race the results
  // window cannot show opens its card in results mode, and a race that
  // fresh data shows void or cancelled reloads the day. Returns the results
  // opener's answer (0 shown, 1 not shown, 2 message given, 3 reloaded),
  // -1 for an index outside the day.
  int OpenResultsAt(int index);
  void OpenCardByRaceNo(int place, int raceNo);
  std::string GetRaceLine(int index) const { return Day.GetRaceLine(index); }
  std::string GetRunnerLine(int index, int n) const { return Day.GetRunnerLine(index, n); }
  int FindRaceIndex(std::string_view raceId) const { return Day.FindRaceIndex(raceId); }
  const RaceTable* Row(int index) const {
    return Day.ValidIndex(index) ? &Day.RaceRows[index] : nullptr;
  }
  int CurrentRaceIndex() const { return current_; }
  void SetCurrentRaceIndex(int index) { current_ = Day.ValidIndex(index) ? index : -1; }
  void SelectRaceRow(int index);
  int NextRaceIndex(int index) const;
  int PrevRaceIndex(int index) const;
  bool OpenCardAnalysis(int action, int value);
  bool OpenCardAnalysisText(int value, std::string_view text);
  bool OpenCardAnalysisSearch(int value, std::string_view text1, std::string_view text2);

  // The race-list menu of a card: `menuTag` is the card's race index + 1.
  std::vector<RaceListItem> BuildRaceListMenu(int menuTag) const;
  // A race chosen in the race-list menu goes to the card that popped it up.
  void PopupRaceList(RaceDayCard* card) { CallingCard = card; }
  void pmSelRaceListClick(int tag);

  // Layout (0x200), marks (0x201), comments (0x206) and bet tickets
  // (0x207, the rows of the changed race: its race key, or its racecourse
  // and race number as four digits) of the refresh broadcast.
  void OnRefresh(int code, intptr_t param) override;

  // Bet states and race marks of every row (also after refresh messages).
  void UpdateBetStates();
  void LoadRaceMarks();

  // The check-horse page (dden_race_day_check_horses.cpp). Its entries are
  // Day.CheckHorseRows (race index * 100 + runner position), sorted by
  // column SortKinds[0] in the direction CheckSortAscending.
  // Every listed runner of the day, the races' counts and the total; sorted again.
  void BuildCheckHorseList();
  // The entry index of grid row `row` (1..count); -1 for other rows.
  int CheckHorseRowIndex(int row) const;
  // The same column again only reverses; another one sorts ascending.
  void CheckHorseListSort(int column);
  void ResortCheckHorseList();
  std::string CheckHorseSortText(int entry, int column) const;
  // Row 0 the headers, rows 1.. the entries.
  CheckHorseCellLook CheckHorseCell(int row, int column) const;
  // A double click or Enter on a cell (the row becomes the cursor row).
  void CheckHorseCellClicked(int row, int column);
  // Actions on the runner of the cursor row; a check type takes the value.
  enum CursorHorseAction : int {
    kCursorHorseData = 0, kCursorRaceCard = 1, kCursorJockey = 2, kCursorTrainer = 3,
    kCursorCheckType = 4, kCursorCheckRemove = 5, kCursorCheckComment = 6, kCursorCheckDate = 7,
  };
  void DoCursorHorseAction(int action, int value);
  int CheckCursorRow = 0;
  // The check-horse notice: 9999 (or 0, many horses) rebuilds; a horse key
  // as a number adds or removes that horse's runners.
  void CheckHorsesChanged(intptr_t key);
  // "チェック馬を馬データ検索で一覧".
  void mmSumaCheckUmaClick();
  // The horse key of an entry; empty for none.
  std::string EntryHorseKey(int entry) const;
  std::string EntryRunnerLine(int entry) const;
  // "レース印１" to "レース印３" of the race at the cursor: the mark chosen
  // (and stored) becomes the row's mark.
  void pmInputRMarkClick(int tag);
  // Marks changed (0x201, the changed race key and kind recorded first): the
  // races of the key (every race for an empty key) re-read a race mark of
  // kind 51-53; a repaint when a race of the day or every race was named.
  void MarksChanged();
  // "全 レース印１ の削除" .. (kind 1-3) and "全レースコメントの削除": after a
  // question, the day's marks of that kind or its race comments are cleared
  // without notices, then one broadcast tells every screen.
  void mmDelAllRMarkClick(int kind);
  void mmDelAllRaceCommClick();

  // The page after (step 1) or before (step -1) `page` of a page control of
  // `pageCount` pages, round from the last to the first and back.
  static int CyclePage(int page, int pageCount, int step);

  // "開催情報データ": the day's change-notice lines in the data dump window.
  std::string EventLogText() const;
  void mmDispEventLogClick();
  // "本日の買い目送出記録": the vote log of the shown day.
  void mmDispTodaysSendFocusClick();

  // Bet tickets of the day (dden_race_day_focus.cpp). Focus lines are import
  // lines (bets/bet_imports.h). NormalizeFocusRaces completes the race of
  // lines that name only part of it (a racecourse and a race number) from
  // the first race of the day that agrees with every part given.
  void NormalizeFocusRaces(std::vector<std::string>& lines) const;
  // Removes the lines naming no race of the day or no ticket its race can
  // have, puts pair and trio numbers in ascending order; the race index of
  // each kept line.
  std::vector<int> ValidateFocusLines(std::vector<std::string>& lines) const;
  // Completes and checks the lines, then the batch dialog (mode 0 import, 1
  // vote from the race-day menu, 2 vote from the card analysis).
  void ShowFocusBatch(std::vector<std::string>& lines, int mode);
  // The batch dialog's request of the completed and checked lines.
  FoReadRequest FocusBatchRequest(std::vector<std::string>& lines, int mode) const;
  // The focus lines of a source: format 0 bet text, 1 bet CSV, 2 WARS log,
  // 3 phone vote; `mmdd` the day a ticket must be of (empty: any day).
  // False after "有効な買い目データが見つかりませんでした" when none.
  enum FocusSourceFormat : int {
    kFocusBetText = 0, kFocusBetCsv = 1, kFocusWarsLog = 2, kFocusPhoneVote = 3,
  };
  bool ImportFocusSource(int format, const std::vector<std::string>& source, std::string_view mmdd,
                         std::vector<std::string>* lines) const;
  // The import commands (tag 1: "(月日を無視する)").
  void mmReadFocusClick(int tag);
  void mmReadClipFocusClick();
  void mmReadFocusCSVClick(int tag);
  void mmReadFocusWarsClick();
  void mmReadClipWarsClick();
  void mmReadFocusARSClick();
  // "買い目データの削除": the cursor race's tickets, after a question.
  void pmDelPmemDataClick();
  // "買い目データの一括削除".
  void mmDelPmemDataClick();
  // Deletes the tickets of the chosen races after a question, repainting
  // the grids once at the end; the number of races deleted.
  int DeleteRaceBets(const std::vector<int>& races);
  // "WIN5の買い目データの削除", shown only while the day has WIN5 tickets.
  void mmDelWin5PmemDataClick();
  bool HasWin5Bets() const;
  // The focus lines of the stored tickets of the races (those with a first
  // horse and a stake, not struck out), for the batch vote.
  std::vector<std::string> VoteFocusLines(const std::vector<int>& races) const;
  // "IPAT一括投票" (Shift+F8).
  void mmSomeIpatBetClick();
  // The odds outputs of the bet and odds output pop-up (dden_odds_day_files.h,
  // dden_odds_series_files.h, dden_odds_table_files.h): the odds CSV (tag 0) or the
  // extended MJH file (tag 1) of the whole day, the pseudo PAT V50 files,
  // and the time-series and popularity outputs by the item's tag.
  void mmOutOddsCsvClick(int tag);
  void pmOutPatOddsClick();
  void pmJikeiOutCsvClick(int tag);
  // Set while a bulk deletion runs: its bet-change notices repaint nothing.
  bool BulkDeleting = false;

  // Texts of the window.
  std::string StatusBarText() const;
  // The list view's sort label: the sort name + "・" + the order.
  std::string SortLabelText() const;
  std::string DayText() const;      // "2024年 6月 2日(日)"
  std::string WindowCaption() const;
  // Function keys: 24 labels (F1..F12, Shift+F1..Shift+F12) and the handler
  // of codes 2..12 and 22..32.
  static std::vector<std::string> FunctionKeyLabels();
  void RunFunctionKey(int code);
  // A key whose command belongs to the menu's later parts: the installed
  // command, else the message that its screen is not built yet.
  void RunLaterFunctionKey(int code);

  // The list view's rows (race indices): the races the filter panel lets
  // through, in the order of the sort key (read backwards when descending).
  const std::vector<int>& ListRows() const { return listRows_; }
  // The filter panel (reset at every opening; a reload releases the place
  // buttons whose meeting changed) and its combination ListFilterOr.
  ListFilter Filter;
  // Rebuilds the rows from the filter and sorts them again (after every load).
  void ApplyListFilter();
  // A filter button, "リセット" or the AND/OR choice changed: filter, repaint.
  void ListFilterChanged();
  // A right click on place button `slot` (0-2): that button alone is down.
  void SelectOnlyPlace(int slot);
  // Sorts the rows by a key (a list item 0-28; others mean 0). The current
  // key again only reverses the order; another key takes its first order.
  void SortList(int key);
  // Sorts again by the current key, keeping the order.
  void ResortList();
  // A click on the header of the column of `key`: sort and repaint.
  void ListHeaderClicked(int key);
  // The sort text of a race: the key's prefix + the day index "%3.3d".
  std::string ListSortText(int index, int key);
  bool RaceHasComment(int index) const;
  // The place order ([DENMA_MENU] WindowFlag character 18, 0-4) that the
  // place key and every day list follow; "場所表示順の指定" sets it.
  static int PlaceOrder();
  void mmSetPlaceOrderClick(int order);

  // The race selection of the bulk operations (dden_race_selection.h), reset
  // after every load.
  TSelRaceCond Selection;
  // Clears the record: every race of the day state 0 in day order, the
  // order choice offered, no note, the title "  対象レースの選択".
  void InitRaceSelection(TSelRaceCond& record) const;
  // The dialog on a copy of the record with the operation code. On "OK" the
  // copy goes back into the record with its chosen count; true when at least
  // one race is chosen, else "対象レースがありませんので、処理を中止します".
  // A cancelled dialog leaves the record as it was.
  bool SelectRaces(TSelRaceCond& record, int operation);
  // Commands of the menu (dden_race_day_searches.cpp, dden_race_day_win5.cpp,
  // dden_race_day_viewer.cpp).
  // Where the named horse runs, in a message.
  void FindHorseInDay(std::string_view name);
  // The horse names of the lines (a katakana run each) in the data dump
  // window, then where each runs; the number of names found.
  int ScanHorseNameList(std::vector<std::string> lines);
  // Race index * 100 + runner position of the horse; -1 when it does not run.
  int FindRunnerByKey(std::string_view horseKey) const;
  void mmScan1UmaClick();           // F4 "全レース内１頭検索"
  void mmScanListFileClick();
  void mmScanListClipBoardClick();  // Ctrl+V
  // The lottery-excluded horses (status 1 or 2) as text and to the horse search.
  void mmDispAllJogaibaClick();
  void mmSumaJogaibaClick();
  // The day's runners to the horse search, the race search (all runners,
  // the winners), the hill-training list and the meeting analysis (tally 0
  // jockeys, 1 trainers, 4 sires, 5 owners).
  void mmSumaClick();
  void mmDlogClick();
  void mmDlog1Click();
  void mmDispHanroClick();          // Shift+F6
  void mmDrnkClick(int tally);
  void mmPlogClick();
  // Pop-up items of the race at the cursor.
  void pmDispCourseDataClick();
  void pmAddCourseGroupClick();
  void pmOpenRacingViewerPClick();
  void pmOpenRacingViewerClick();
  // "場所別出馬表分析": the card analysis of one racecourse's races.
  void pmDispAdenXClick(int place);

  // WIN5 of the day (dden_race_day_win5.cpp): the race keys of its five legs
  // (empty without WIN5), the progress text of the page "WIN5経過" and the
  // look of the button "仮WIN5".
  std::vector<std::string> Win5Races;
  std::string Win5Progress;
  Win5ButtonLook Win5Button;
  int EnlargePercent = 100;
  bool IsWin5Race(std::string_view raceKey) const;
  void LoadWin5Progress();
  void UpdateWin5Button();
  // size * EnlargePercent / 100 rounded; a percent of 24 or less counts as 100.
  int ScaleSize(int size);
  // "仮WIN5" (Shift+F11).
  void spbVWin5Click();

  // Racing-viewer checks (dden_race_day_viewer.cpp): the direct-check date
  // ("yymmdd", cleared by every load), the bulk-check flag and the
  // direct-check mode 0..3 ([DENMA_MENU] WindowFlag character 5, which the
  // parallel view's cells read too).
  std::string RvCheckDate;
  bool RvBulkCheck = false;
  static int RvScanType();
  // "レーシングビュアー映像の有無を直接確認する": asks the service for every race.
  void mmScanRVContentsClick();
  // Both video states of every race not known yet; ends at the first
  // failure with its message.
  void ScanRaceViewerStates();
  void mmRVScanTypeClick(int mode);
  static bool RacingViewerOn();

  // "前開催" / "次開催": the nearest day before (after) the shown one within
  // 15 days that loads, from its race-card file or the calendar's meetings;
  // days that do not load are passed over without their messages.
  bool OpenPrevMeeting();
  bool OpenNextMeeting();
  void mmOpenBackKaisaiClick();
  void mmOpenNextKaisaiClick();
  // The list view (dden_race_day_list.cpp): its columns, the race of a grid row
  // (-1 for the header and beyond the rows), the clock, the states that are
  // filled in as the cells need them, and what a row's cells show.
  std::vector<int> ListColumns() const { return BuildListColumns(ListHidden, VideoColumnsShown()); }
  int ListRaceOfRow(int row) const;
  DayClock ClockNow() const;
  bool RaceStarted(int index, int offset) const;
  // On the shown day, whether the current minute is past the post time with
  // the offset (-5: from the post time on, -3: from two minutes after it);
  // always for an earlier day, never for a later one.
  bool IsAtOrPastPostTime(std::string_view postTime, int offset) const {
    return HasRaceStarted(Day.DayDate, postTime, offset, ClockNow());
  }
  void RefreshRaceState(int index, int item);
  ListRaceFacts ListFacts(int index) const { return FactsOfRace(index, ListColumns()); }
  // What the cells of the list items `listItems` read for a race.
  ListRaceFacts FactsOfRace(int index, const std::vector<int>& listItems) const;
  ListCellStyle ListStyle() const;
  // The day's change notices (dden_race_day_events.cpp): Events holds the lines
  // with their sort prefixes in announcement order and the time the file was
  // written (standing for the time they were fetched); EventItems the event
  // list; WeatherPanels the panel of each meeting column (shown when set).
  // LoadEventList also applies the post-time and course changes to the rows.
  DayEventLines Events;
  std::vector<DayEventItem> EventItems;
  std::string UpdateDateText;  // "<date and time> 最終更新", empty without a file
  std::array<std::optional<WeatherLook>, kMaxDayMeetings> WeatherPanels;
  void LoadEventList();
  void UpdateWeatherPanels();
  // Appends "hh:mm " + text to the event list.
  void AddEventLine(std::string_view text);
  // A double click on item `item`: the horse data or the card of its link.
  void lbxEventDblClick(int item);
  // "開催情報をクリップボードにコピーする".
  void mmCopyKaisaiClick();
  // "特別登録の馬印を一括して取り込む"; the number of marks stored.
  int mmEntAllTDUMarkkClick();

  // Real-time data of the day (dden_race_day_download.cpp). Days from today to
  // the shown day: 0 today, 1 tomorrow, negative for a past day.
  int DayDistance() const;
  // "JV一括取得▼": tag 1 results, 2 body weights, 8 mining (by date); 10-16,
  // 20, 21, 30 and 40 odds, time series and vote counts of chosen races.
  void mmDownloadJvRdClick(int tag);
  // "開催情報" (F5): the meeting information, then WIN5, body weights and
  // mining as near the day is. A request while one runs is ignored.
  void spbJvKaisaiClick();
  // "WIN5データ取得・更新".
  void spbUpdateWin5DataClick();
  bool KaisaiBusy = false;   // the meeting information is being fetched
  bool Downloading = false;  // a fetch runs: the grids start no JV-Link look-ups

  // The day memo "本日メモ" (dden_race_day_diary.cpp): the text as its file holds
  // it (CR LF), the path and write time of the file it was loaded from.
  std::string DiaryText;
  bool DiaryModified = false;
  std::string DiaryPath;
  std::int64_t DiaryTime = 0;
  bool DiaryLoading = false;
  void LoadDiary();
  // Saves a changed memo to the file it was loaded from (a blank memo
  // deletes the file); an unchanged one is reloaded when its file changed.
  void SaveDiary();
  void ReloadDiaryIfChanged();
  // The memo was typed into.
  void SetDiaryText(std::string text);

  // The training videos of the day's runners (dden_race_day_videos.cpp).
  std::vector<DayVideoLine> VideoLines;
  // The weeks searched (1-4, [DENMA_MENU] WindowFlag character 9).
  int VideoWeeks() const;
  void BuildVideoList();
  // The same column again only reverses the order.
  void SortVideoList(int column);
  void ResortVideoList();
  // The line of grid row `row` (1..count) in the shown order; -1 otherwise.
  int VideoListRowIndex(int row) const;
  // Row 0 the headers, rows 1.. the lines.
  CheckHorseCellLook VideoCell(int row, int column) const;
  // A double click or Enter on a cell (the row becomes the cursor row):
  // the card, the horse, the trainer or the video.
  void VideoCellClicked(int row, int column);
  int VideoCursorRow = 0;
  // "%1d 週内" and "計 %1d 件".
  std::string VideoRangeText() const;
  std::string VideoCountText() const;
  void spbGetCMVListClick();
  void spbCVScanRangeClick();
  // "再生": the video of a grid row.
  void spbPlayCVClick(int row);
  static const std::vector<std::string>& VideoHeaders();
  bool ParallelView() const { return DispOldType; }
  // The parallel view (dden_race_day_parallel.cpp, dden_parallel_items.h): its
  // columns, the race of grid `grid` at row `row` (row 1 = the column's first
  // race; -1 for the title row and beyond), what the cells read, and a video
  // cell's state, checked with the racing viewer as the check method
  // (RvScanType()) says, unless a direct check runs or has checked another
  // day. A failing check switches the method to "手動実行のみ" after one
  // message.
  std::vector<int> ParallelColumns() const { return BuildParallelColumns(ParallelHidden, VideoColumnsShown()); }
  int ParallelRaceAt(int grid, int row) const;
  ListRaceFacts ParallelFacts(int index) const;
  int ParallelVideoState(int index, int item);
  // The video items of both views: only with the racing viewer and without
  // "レーシングビュアーのアイコンを表示しない".
  bool VideoColumnsShown() const { return RacingViewerOn() && !NotDispRvIcon; }
  int pendingColumn() const { return pendingColumn_; }
  int pendingRow() const { return pendingRow_; }
  void ClearPendingSelection() { pendingColumn_ = -1; }

  DdenView& view() { return view_; }
  // Expires when the menu goes: a card that keeps a view of the menu asks it
  // before each use, as a card may outlive the menu it was opened from.
  std::weak_ptr<const void> Presence() const { return presence_; }

  RaceDay Day;
  NodeId OwnNode = 0;
  RaceDayCard* CallingCard = nullptr;
  // Check items of the window (WindowFlag characters in brackets).
  bool CheckSortAscending = true;  // 1
  bool DispBabaBottom = false;     // 3
  bool NotDispRvIcon = false;      // 6
  bool JvDLNoMes = false;          // 7
  bool VideoSortAscending = true;  // 8
  bool NormalOnly = false;         // 10 "中止・無効のレースを表示しない"
  bool DispOldType = true;         // 11 parallel view
  bool ListSortAscending = true;   // 12
  bool Extend = false;             // 13
  bool NotPlaceColor = false;      // 16
  bool ListFilterOr = false;       // 17
  bool UseMikakutei = false;       // 19 "枠順未確定のデータがある場合、そちらを表示する"
  bool DdenLarge = false;          // 20
  bool NotReold = false;           // "ここから開く出馬表では再現処理をしない"
  // Sort kinds of the check-horse list, the video list and the list view.
  int SortKinds[3] = {0, 0, 0};
  // Hidden flags of the list view's 29 and the parallel view's 27 items
  // ("1" = hidden), page and side-panel width, kept for the views.
  std::string ListHidden, ParallelHidden;
  int PageNo = 0;
  int SidePanelWidth = 460;

 private:
  std::shared_ptr<const void> presence_ = std::make_shared<const int>(0);
  // Registers the window in the history under `parent` as "出馬表".
  void Register(NodeId parent);
  void AfterLoad();
  int ListRowOf(int index) const;
  void UpdateBetState(RaceTable& row, bool checkVotes);
  bool OpenNearMeeting(int step);
  void ImportFocusFile(int format, std::string_view title, bool ignoreDate);
  void ImportFocusClipboard(int format);
  void SortVideoLinesBy(int column);
  std::string VideoSortKey(const DayVideoLine& line, int column) const;
  // The runner of the cursor row: of the video list while one of its cells
  // acts, else of the check horses; -1 when none.
  int CursorRunner() const;
  bool videoCursor_ = false;
  // Writes a changed memo to its file; false when that failed.
  bool WriteDiary();
  bool loadingDay_ = false;
  bool keepsSettings_ = true;

  DdenView& view_;
  int current_ = -1;
  int pendingColumn_ = -1;
  int pendingRow_ = 0;
  std::vector<int> listRows_;
};

}  // namespace zelq
