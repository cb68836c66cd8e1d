#pragma once
// UmaDataScreen: the horse data window "競走馬データ" (TfmDUMA) without its
// widgets. It holds one horse (an O_UD with its runs, newest first, closed
// by the end entry) from one of three sources: the stored horse record
// (source kind 0), a race card's runner row (card mode, source kind 1: the
// card's row is read, never copied or freed) or the offspring record of a
// horse without a horse record (source kind 3). It keeps the entry points
// other screens call, next/back over a card or a horse list, the tabs, the
// window's switches ([UMA_DATA] "WindowFlag"), the caption, the function
// keys and the window history node. Its Qt window implements UmaDataView
// and shows what this class holds.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/window_history.h"
#include "foundation/color.h"
#include "foundation/flag_string.h"
#include "foundation/race_keys.h"
#include "foundation/refresh.h"
#include "screens/horse/data/uma_race_item_cache.h"
#include "screens/horse/data/uma_dosu.h"
#include "screens/horse/data/uma_dosu_cells.h"
#include "screens/horse/data/uma_gentei.h"
#include "screens/horse/data/uma_grid_cells.h"
#include "screens/horse/data/uma_header.h"
#include "screens/horse/data/uma_user_data.h"
#include "store/o_ud.h"

namespace zelq {

class OutputTextFile;
class RaceCard;
namespace image_cell {
struct RunCellIn;
}
class UmaRunReader;

// What the screen asks of its window.
class UmaDataView : public HistoryWindow {
 public:
  // A horse was shown: caption, header, grid and row counter again.
  virtual void UmaShown() {}
  // The tab changed (grid or count panel, columns again).
  virtual void TabShown() {}
  // The count grid again: its counts, modes or surface filter changed.
  virtual void DosuShown() {}
  // A switch changed: repaint, and with `relayout` the columns again.
  virtual void FlagsChanged(bool /*relayout*/) {}
  // The hourglass cursor while a horse is read.
  virtual void SetBusy(bool) {}
  // The window as the owner of screens opened from it.
  virtual void* OwnerHandle() { return nullptr; }
  // A screen opened from this one closes (next/back closes them).
  virtual void CloseChildren() {}
  // F8 "テキストファイル出力": the output pop-up menu.
  virtual void mmTextOutClick() {}
  // The header panel again (its model changed).
  virtual void HeaderShown() {}
  // The user tab titles changed: tab captions and the copy submenu.
  virtual void TabTitlesShown() {}
  // ApplyLayout ran: columns, widths, fixed columns, lines and scale again.
  virtual void LayoutApplied() {}
  // The display limit switched or its conditions set: button, menu item and
  // panel again.
  virtual void GenteiShown() {}
  // The mark panels, the check-horse button and labels, or the comment bar
  // changed.
  virtual void UserDataShown() {}
  // The mark pop-up of set `set` under its panel.
  virtual void PopupUMarkMenu(int /*set*/) {}
};

// What ApplyLayout gives the grid: the pixel width of each column of the
// column list, the fixed columns, the row height, the lines and the scale.
struct UmaGridLayout {
  std::vector<int> widths;
  std::vector<int> defaults;  // each column's default pixel width
  int fixedColumns = 0;
  int charWidth = 0;          // the grid's character unit c
  int fontSize = 0;           // the grid font's points
  int rowHeight = 0;          // c x 2 + 2
  bool vLines = false, hLines = false;
  int scalePercent = 100;     // the window's enlargement
  bool setItemButton = false; // "★項目設定" shows on a user tab only
  std::vector<int> dosuWidths;  // the statistics grid's six columns
};

// The caption of user tab n (1 to 6): the stored title trimmed and cut to 20
// bytes, "★" put in front once; an empty title gives "★" and the full-width
// digit.
std::string UserTabTitle(int n);

// The course group of the display limit (sttCondCG): its code (the hint),
// its short label and colours; "未指" until one is chosen.
struct UmaCourseGroupLabel {
  std::string code;
  std::string text;
  Color back = kHeaderPlainColor;
  Color color = kHeaderPlainColor;
};

inline constexpr int kUmaSourceStored = 0;
inline constexpr int kUmaSourceCard = 1;
inline constexpr int kUmaSourceSanku = 3;

// The second dam's panel for KettoPanelDblClick (the others by their Tags).
inline constexpr int kUmaSecondDamPanel = 13;

// Kinds of RaceItemText: the race's lap times, times from the start, times
// to the finish and last five laps; the runner record's placed horses,
// owner, trainer, silks and jockey.
inline constexpr int kRaceItemLaps = 1;
inline constexpr int kRaceItemPassing = 2;
inline constexpr int kRaceItemLast = 3;
inline constexpr int kRaceItemLastLaps = 4;
inline constexpr int kRaceItemPlaced = 11;
inline constexpr int kRaceItemOwner = 12;
inline constexpr int kRaceItemTrainer = 13;
inline constexpr int kRaceItemSilks = 14;
inline constexpr int kRaceItemJockey = 15;

// The external-index slots of the window (items A to D use 0 to 3; the
// settings hold definitions for those four).
inline constexpr int kUmaExtSlots = 10;
inline constexpr int kUmaExtSlotsStored = 4;
// The grid item of the race laps, whose column FitLapColumn widens.
inline constexpr int kUmaLapItem = 33;

// A run read from the store (row status 1 to 3).
inline bool IsUmaReadRun(const OS_UD& run) { return run.OSStatus >= 1 && run.OSStatus <= 3; }

// The values of the laps of a lap text ("12.3-11.5-..."), in tenths of a
// second: each group of 5 characters, its first 4 trimmed and read without
// their first ".".
std::vector<int> LapCellValues(std::string_view lapText);

// Card kinds of the window: 0 normal card, 1 special-registration card, 2
// virtual card without marks, 3 virtual card with its own marks and comments
// (the entry list before the draw keeps its marks in files of its own).
int UmaCardKindOf(int raceCardKind);

// Removes the runs dated after `date6` ("yymmdd", compared as "yyyymmdd");
// a run whose own date is not a valid "yymmdd" stays, and an invalid
// `date6` removes nothing.
void DropUmaRunsAfter(O_UD& horse, std::string_view date6);

// The screen-image part of the output pop-up as it opens: the image items
// enabled (not on a count tab), the eleven settings, the race limit caption.
struct UmaImageMenuState {
  bool imageEnabled = true;
  std::array<bool, 11> checks{};
  std::string limitCaption;
};

class UmaDataScreen : public RefreshReceiver {
 public:
  using NodeId = WindowHistory::NodeId;

  // Reads the switches and the opening tab from the settings (creation).
  explicit UmaDataScreen(UmaDataView& view);
  // Writes back the tab and the switches, removes the history node.
  ~UmaDataScreen() override;
  UmaDataScreen(const UmaDataScreen&) = delete;
  UmaDataScreen& operator=(const UmaDataScreen&) = delete;

  // ---- entry points (true when a horse is shown; the opener closes the
  // window and says why on false) ----
  // An 8-character horse key or a 10-digit registration number.
  bool OpenUma(std::string_view key, NodeId parent);
  // As OpenUma, without the runs dated after `date6` ("yymmdd").
  bool OpenUmaUntil(std::string_view key, std::string_view date6, NodeId parent);
  // Keys of 8 characters joined; `n` 1-based (0 or beyond the list: 1).
  bool OpenUmaList(std::string_view keys, int n, NodeId parent);
  bool OpenSankuUma(std::string_view key, std::string_view name, NodeId parent);
  bool OpenUmaOrSanku(std::string_view key, std::string_view name, NodeId parent);
  // Card mode: runner `n` (1-based) of the card, under the card's node.
  bool OpenCardUma(RaceCard& card, int n);
  // The card goes away before the window: its row is no longer read.
  void ForgetCard() { card_ = nullptr; cardRow_ = 0; }
  // Source kind 0 outside card mode only: another horse in this window
  // (its node renamed); false when not found (the window keeps its horse).
  bool ReloadUma(std::string_view key, std::string_view date6 = {});
  bool ReloadSankuUma(std::string_view key, std::string_view name);
  // The race the horse was opened for (8 characters): its row is marked.
  void SetForRace(std::string_view raceKey) {
    forRaceKey_ = std::string(PartOf(raceKey, race_key::Race));
  }

  // Shows the current horse: caption, history node, buttons, row counter.
  void ShowUma();
  bool FindUma();
  bool LoadUma();

  // ---- next and back (PageDown / PageUp, "↓次の馬" / "↑前の馬") ----
  void spbNextUmaClick() { StepUma(1); }
  void spbBackUmaClick() { StepUma(-1); }
  void StepUma(int step);
  bool NextEnabled() const;
  bool BackEnabled() const;
  // Hidden in source kind 0 without a list.
  bool NextBackVisible() const;

  // ---- tabs ----
  int Tab() const { return tab_; }
  // tcUDChange: the tab shown (0..20).
  void tcUDChange(int tab);
  // Space (+1) / Shift+Space (-1), wrapping around.
  void StepTab(int step);
  int DosuTab() const { return dosuTab_; }
  // Tab captions (the user tabs from their titles).
  std::vector<std::string> TabCaptions() const;

  // The broadcast: standard times (0x209) and an additional time (0x20A)
  // set the runs of the recorded race back to not read (every run, or the
  // newest, when none is recorded), to be read again when drawn.
  void OnRefresh(int code, intptr_t param) override;

  // ---- the header panel (uma_header*.cpp) ----
  // Fills the header model in one pass (reading the market price and the
  // name meaning once per horse); a failure hides the header.
  void ShowHorseHeader();
  const UmaHeader& Header() const { return header_; }
  // The check-list colours of the header (uma_header_checks.cpp): sire and
  // dam's sire (or their type names on the dam panels), owner, breeder,
  // jockey and trainer.
  void ShowKettoCheckTypes();
  void ShowOwnerCheckType();
  void ShowBreederCheckType();
  void ShowKCCheckColors();
  // "同馬最新": the horse's current data in a window of its own.
  bool OpenLatestUma();
  // Card mode: the runner's status line and notes (empty outside it).
  void ShowCardStatusLine();
  void ShowCardNotes();
  const std::string& CardStatusLine() const { return cardStatus_; }
  const std::string& CardNotes() const { return cardNotes_; }
  // Runs since the last layoff from the newest run, read as needed.
  int RunsSinceLayoff();
  // The same from run `run` (0-based) on; -1 for an index outside the runs.
  int RunsSinceLayoff(int run);

  // ---- the finish counts of the tabs "度数1" to "度数3" (uma_dosu_screen.cpp) ----
  // Every run still to be read is read (with its corrected time).
  void LoadAllRuns();
  // The counts of the last CountDosu and the race they were read against:
  // the card's race in card mode, else the run of the selected row.
  const UmaDosu& Dosu() const { return dosu_; }
  const UmaDosuRef& DosuRef() const { return dosuRef_; }
  UmaDosuRef DosuReference();
  // A count cell in the window's count and rate modes.
  std::string DosuCellText(const DosuWords& counts, bool csvForm) const;
  // "４" / "６": four or six counts (the window's own, four at first).
  void spbDosu4Click(bool six);
  bool DosuSixCounts() const { return dosuSix_; }
  // "単" / "連" / "複" (0 to 2), kept in the settings.
  void spbTanRateClick(int mode);
  int DosuRateMode() const;
  // "全" / "芝" / "ダ" of 度数2 and 度数3 (Tag 0 to 2): the counts again.
  void spbDosuAClick(int tag);
  int DosuSurface() const { return dosuSurface_; }
  // The surface buttons show on 度数2 and 度数3 only.
  bool DosuTypeBarVisible() const { return IsDosuTab() && dosuTab_ > 0; }
  bool IsDosuTab() const;
  // A cell of the count grid of the count tab shown.
  UmaCell dgDosuADrawCell(int column, int row) const;
  int DosuRows() const { return DosuRowCount(dosuTab_); }

  // ---- user tab titles and switches (uma_tab_titles.cpp) ----
  void ShowUserTabTitles();
  // "この★タブの名前を変更する" on tab `tab` (15 to 20): true when a new title
  // was stored.
  bool pmChangeTabTitleClick(int tab);
  // "変更" of the course group: true when a group was chosen.
  bool spbSelCourseGroupClick(std::string_view raceId, int distance, int trackCode);
  const UmaCourseGroupLabel& CourseGroup() const { return courseGroup_; }
  // The display limit applied again (counts and grid).
  void spbTDClick();
  int LimitApplied() const { return limitApplied_; }
  // The finish counts computed again unless computed (the computed flag).
  void CountDosu();
  int DosuCountRuns() const { return dosuCountRuns_; }
  void mmSumKakuteiClick(bool on);
  // True when a new range was chosen.
  bool mmSetPCIRangeClick();
  void mmDispTypeNameClick(bool on);

  // ---- the display limit (uma_gentei_screen.cpp) ----
  // "戦歴の表示限定機能を使う" (Shift+F10, the button "表示限定"): the limit on
  // or off, its button and panel shown, the grid or the counts again.
  void mmGenteiClick(bool on);
  bool GenteiOn() const;
  const UmaGentei& Gentei() const { return gentei_; }
  // The panel's conditions (the course group stays the chosen one); the
  // limit is applied again.
  void SetGentei(const UmaGentei& g);
  // True when the run passes; every run passes while the limit is off. A
  // run still to be read is read first.
  bool PassesGentei(OS_UD& run);
  // Run `run` (0-based); false for an index outside the runs.
  bool PassesGentei(int run);
  // The greying follows the selected row ("当該月" and its neighbours
  // outside card mode).
  bool GenteiFollowsRow() const;
  // The central runs that pass, as race keys (8 characters; 10 with the
  // horse number): the past races handed on to other screens.
  std::vector<std::string> GenteiRaceKeys(bool withHorseNumber);
  // "変更" of the course group: the dialog shows the card race's course in
  // card mode, else the selected run's.
  bool spbSelCourseGroupClick();

  // ---- switches ----
  const FlagString& Flags() const { return flags_; }
  bool Flag(int position) const { return flags_.IsOn(position); }
  void SetFlag(int position, bool on);

  // ---- function keys: labels (0 F1 .. 11 F12, 12.. with Shift) and codes
  // 2-12, 22-32 ----
  std::vector<std::string> FunctionKeyLabels() const;
  void FunctionKeyPressed(int code);
  // Shift+F9 "再表示": the runs read again.
  void RereadRuns();

  // ---- values of a run beyond the run itself (run indexes 0-based, the
  // end entry excluded; uma_data_items.cpp, uma_data_values.cpp) ----
  // A race or runner text of the run (kRaceItem*), read once per race and
  // kept in the race item cache; empty for a run that is not loaded, an
  // index outside the runs or another kind.
  std::string RaceItemText(int run, int kind);
  const RaceItemCache& RaceItems() const { return raceItems_; }
  // The run's payouts from its race's payout record, once: only a loaded
  // run placed 1st to 3rd whose place payout is still 0.
  void LoadRunPayouts(int run);
  // Items 70/71, 105/106, 107/108, 109/110: slots 0 to 3; any other 0.
  static int ExtIndexSlotOfItem(int item);
  // The value and rank of the run in the slot (run -1: the title only); the
  // slot's title and value kind are set on the way. -999999 no value,
  // -999998 no index file.
  int32_t ExtIndexValue(int run, int slot, int* rank);
  const std::string& ExtSlotTitle(int slot) const;
  int ExtSlotKind(int slot) const;
  // The run's mining (time-type) and match-mining values, read once.
  void LoadRunMining(int run);
  void LoadRunTmMining(int run);
  // The detail message of an external-index cell (shown; also returned).
  std::string ShowExtIndexInfo(int run, int slot);
  // Called for every run row drawn: the new width of the column of the lap
  // item when it grows, else 0.
  int FitLapColumn(const OS_UD& run);
  int LapCount() const { return lapCount_; }
  // Metres per second, or km/h with "速度を時速で表示する".
  double SpeedInUnit(double metresPerSecond) const;
  // The run was a race after a class demotion ("降級"); tested once per run
  // and horse shown.
  bool IsDemotedRun(int run);
  // The reader of the store (tests count through their own); nullptr: the store.
  void SetRunReader(UmaRunReader* reader) { reader_ = reader; }

  // ---- the item layout of the grid (uma_layout_commands.cpp) ----
  // The column list of the current tab (through FilterTabItems).
  void BuildColumnItems();
  // Widths, fixed columns, lines and scale of the column list; the window
  // follows (LayoutApplied).
  void ApplyLayout();
  const std::vector<int>& Columns() const { return columns_; }
  // The item of a column; -1 for a negative column, 255 beyond the list.
  int ColumnItem(int column) const;
  const UmaGridLayout& GridLayout() const { return layout_; }
  // The default pixel width of an item (the lap item by the lap count).
  int DefaultColumnWidth(int item) const;
  // The long comment columns fill the grid (its width without scroll bar
  // and the columns wholly in view right of the fixed ones).
  void plUDSResize(int gridWidth, int scrollBarWidth, int visibleColumns);
  // The widths of the current tab's columns after a drag: the ones that
  // differ from their default are kept in "ItemSize.LST".
  void SaveColWidths(const std::vector<int>& widths);
  // User layout n (0..5) and whether a command changed it.
  const std::string& UserItemLayout(int n) const;
  bool UserLayoutChanged(int n) const;
  // The changed user layouts into the settings (when the window closes; the
  // window object may go only after the settings file is written).
  void StoreUserLayouts();
  bool IsUserTab() const;
  // The layout commands; true when the layout changed.
  bool spbSetDispItemClick();
  // "この項目を非表示にする" on the column last clicked.
  bool pmUnvisibleThisClick(int column);
  // "この画面の項目レイアウトをユーザー設定にコピーする" to ★tag (1..6).
  bool pmCopyItemOrderClick(int tag);
  // "この画面の項目表示順等を初期値に戻す".
  bool pmResetItemOrderClick();
  // "左端固定項目数を一時的に変更する" (until the next layout).
  bool pmSetFixedColClick(int visibleColumns);
  // The main menu's "ユーザー★n" (1..6): that tab, then its item selection.
  bool mmSetUserDispItemClick(int n);

  // ---- the past-run grid (uma_grid_*.cpp) ----
  // The text of the title row of an item (empty outside 0..140).
  std::string GridTitle(int item);
  // One cell; nothing (skip) while the header fills, for codes above 140,
  // and for rows beyond the runs. A run not yet read is read first.
  UmaCell dgUDSDrawCell(int item, const UmaCellPlace& place);
  // A cell of a run whose race is not stored (status 254).
  UmaCell DrawMissingRunCell(int item, const UmaCellPlace& place);
  // Item `item` of run `run` (0-based) as a plain row shows it, whatever
  // the display limit: the texts and colours the outputs write. Skip for
  // codes outside 0..140 and for no run; a run not stored gives only items
  // 0, 1, 2, 5, 57, 72 and 73.
  UmaCell RunItemCell(int item, int run);
  // What a double click (or Enter) on item `item` of the current row does.
  UmaDblClick DblClickOf(int item);
  // Runs that command; false when nothing was opened or said.
  bool sgUDSDblClick(int item);
  // The race result of run `run` (0-based): the card's result opener in card
  // mode, else DispRaceResult. False for a run not stored.
  bool OpenRaceOfRun(int run);
  // The full text of a cell for copying; with `asked` "コメント" only the
  // comment items answer.
  std::string dgUDSGetEditText(int item, int row, std::string_view asked);
  // The comment of a comment item (41..50) of the run.
  std::string GetRunComment(int run, int item);

  // ---- the formatted text and HTML page of the horse (uma_data_outputs.cpp) ----
  // Ask for the file ("馬データ整形テキスト出力ファイル名の指定", ".txt" /
  // "馬データHTML形式出力ファイル名の指定", ".html") and write the horse.
  void spbTextOutClick();
  void mmOutHtmlClick();
  void WriteUmaText(OutputTextFile& file);
  void WriteUmaHtml(OutputTextFile& file);
  // The four kind items of the pop-up (300, 301, 700, 701): the file asked
  // for, opened and written with the hourglass cursor.
  void pmImageOutClick(int kind);

  // ---- the screen-image output (uma_image_*.cpp) ----
  // The blocks of `kind` into an open file (uma_image.h); other kinds write
  // nothing. Kinds with a tab number switch the window to that tab first.
  void WriteUmaImage(OutputTextFile& file, int kind);
  void WriteImageHeader(OutputTextFile& file);
  void WriteImageHeaderTable(OutputTextFile& file);
  void WriteImageComments(OutputTextFile& file);
  void WriteImageGrid(OutputTextFile& file, int kind);
  // Item `item` of run `run` (0-based): its HTML cell and its CSV field(s).
  void ImageCell(int item, int run, std::string* html, std::string* csv);
  std::string ImageHtmlTitle(int item);
  std::string ImageCsvTitle(int item);
  // What the output pop-up shows when it opens.
  UmaImageMenuState pmOutUDPopup() const;
  // The eleven setting items' checks (uma_image_flag::kAll order) stored.
  void pmUdPickUpCommClick(const std::array<bool, 11>& checks);
  // "レース数制限値の変更": true when answered (the limit stored).
  bool pmUdOutRaceLimitClick();

  // ---- the horse data area as CSV (uma_area_csv.cpp) ----
  // Mode 0 the item names, 1 the values of the chosen items, joined by ",";
  // empty when no item is chosen.
  std::string UmaAreaCsv(int mode);
  // "　[設定] 馬データエリアの項目を設定する(CSV形式)".
  void pmSetUmaCsvItemClick();
  // The developer's view "CSV馬データ".
  void mmDispCsvUmaDataClick();

  // ---- the developer's dumps of the view menu (uma_data_dumps.cpp) ----
  void mnDispRawDataClick();
  void mmDispUIXClick();
  void mmDumpRaceIDClick();
  void mmDumpRaceUmaClick();
  void mmDumpRaceUmaIdxClick();
  void mmDumpYuraiClick();
  void mmDumpRaceItemListClick();
  // The lines of one continuation record of the race-id list.
  static std::string DumpRaceIdPart(std::string_view umaKey, int f, int remaining);
  // The text of the race-id list of a horse and its master-file part;
  // nothing when it is not to be shown.
  static std::optional<std::string> RaceIdListText(std::string_view umaKey, int part);
  // The name label of the window ahead of the dump titles.
  std::string NameLabel() const;

  // ---- pedigree, relatives, people and races around the horse
  // (uma_data_links.cpp); false when nothing was opened or said ----
  // F9 "血統表": card mode the pedigree of this runner stepping through the
  // card's runners, offspring mode that of its offspring record, else the
  // horse's.
  bool spbKettoHyoClick();
  // A double click on a pedigree panel (kTagSire, kTagDam,
  // kTagBroodmareSire or kUmaSecondDamPanel); the dam panels do nothing
  // while check types are shown.
  bool KettoPanelDblClick(int panel);
  // "父系の系統解説の表示".
  bool mmDJBTClick();
  // "兄弟" (Shift+F6) and "兄弟馬(未登録馬)".
  bool spbBrotherClick();
  // F7, "対戦馬" and "対戦馬一覧": the opponent list of the horse.
  bool ShowOpponents();
  bool pmBrotherXClick();
  // "近親" (tag 0) and "兄弟馬(別名の母も検索)" (tag 1) by the dam-line key;
  // "血統コードが見つかりません" without one.
  bool spbKinshinClick(int tag);
  // The today's-same searches (Tag 0 to 5), card mode only.
  bool FindTodaySame(int tag);
  // The horse search by kind k (8 the horse by key, else the search mode)
  // and text t, under the general root; nothing for an empty text.
  bool OpenSumaBy(int kind, std::string_view text);
  // The past runs that pass the display limit to the race search (with the
  // horse numbers, or with the condition editor), to the meeting and to
  // the time analysis; nothing without a central run.
  bool mmDlogClick();
  bool mmDlogSClick();
  bool mnDrnkClick();
  bool mmTanaClick();
  // The people of the header and of the selected run.
  bool OpenJockey(bool ofRun);
  bool OpenJockeyHistory(bool ofRun);
  bool OpenTrainer();
  bool OpenTrainerHistory();
  bool OpenOwner();
  bool OpenBreeder();
  // Hill training: "坂路調教" (now; the card's list in card mode), before
  // the latest run, before the selected run.
  bool spbHanroClick();
  bool mmHanroLastClick();
  bool pmHanroThisClick();
  bool pmScanChokyoMVListClick();
  // "他馬": runner `tag` (1-based) of the card in this window.
  bool ShowOtherUma(int tag);
  // The memo (mode 1) or external files (0) of a name of kind `kind`;
  // nothing for an empty name. "メモファイルを開く" / "外部ファイル" of
  // the horse name with `mode`.
  bool OpenNameFile(std::string_view name, int kind, int mode);
  bool mmExtraClick(int mode);
  // Whether an external file of a name of a kind exists.
  bool HasExternalFile(std::string_view name, int kind) const;
  // A run passes the display limit (every run while the limit is off).
  bool RunPassesLimit(const OS_UD& run) const;

  // ---- the commands that reach outside the window (uma_data_outside.cpp) ----
  // The race or paddock video of the run on grid row `row` (run row - 1):
  // only a run read from the store at a numbered racecourse; false otherwise.
  bool pmLinkRacingViewerClick(int row);
  bool pmLinkRacingViewerPClick(int row);
  // Whether the pop-up offers the race (paddock with `paddock`) video of the
  // run on grid row `row`: the racing viewer switched on and the run central
  // (paddock from 2012 on), or a graded race (A-C) elsewhere from 2004 on.
  bool RunVideoOffered(int row, bool paddock) const;
  // Opening "編集(&E)": whether the horse is bookmarked.
  bool mmEditClick() const;
  // "この馬をしおりに登録" by its check after the toggle.
  void mmBookMarkClick(bool checked);
  // "勝負服データの取得・更新" (Shift+F3): the owner's silks fetched and the
  // header shown again; false when the fetch failed.
  bool spbDownloadFukuDataClick();
  // "詳細" of the market price, "馬名の意味由来をクリップボードにコピーする".
  void spbGetPriceClick();
  void mmCopyYuraiClick();
  // "インターネットリンク変数": the link variables and their values.
  std::string UmaVarLinkDump() const;
  void mmDispILinkUmaVClick();
  // The check-list items of the pop-up on a header name of kind `kind`
  // (kTagSire, kTagBroodmareSire, kTagOwner, kTagBreeder): register when the
  // name is not on its list, else remove and change type; list 0 sires,
  // 1 owners, 2 breeders, -1 none; `tag` 0 the sire, 1 the dam's sire.
  struct CheckListItems {
    int list = -1;
    int tag = 0;
    std::string entry, remove, change;
  };
  CheckListItems UmaCheckListItems(int kind) const;
  // The check lists of the pedigree pop-up: `tag` 0 the sire, else the
  // dam's sire.
  void pmEntryCKLClick(int tag);
  void pmDeleteCKLClick(int tag);
  void pmEntryCOLClick();
  void pmDeleteCOLClick();
  void pmEntryCBLClick();
  void pmDeleteCBLClick();
  // "今週のレース登録検索" (Shift+F5): the horse's entry in the race cards of
  // the coming days, and its race opened when the user wants it. False when
  // the command is not offered for the horse.
  bool spbThisWeekClick();

  // ---- the user's data: check horse, marks, comments (uma_user_data.cpp) ----
  // The check-horse button, labels and comment bar from the check list.
  void ShowCheckHorse();
  const CheckHorseShow& CheckShow() const { return checkShow_; }
  // A check-type item: the horse added or retyped (0x203 follows).
  void pmEntryCUmaClick(int type);
  // "チェック馬から削除する".
  void pmDelCheckUmaClick();
  // "ﾁｪｯｸ馬ｺﾒﾝﾄの編集" / "編集", and a double click on the date: only for a
  // check horse.
  void pmEditCUCommClick();
  void lbCheckUmaDateDblClick();
  // "ﾁｪｯｸ馬ﾏｰｸのｶｽﾀﾏｲｽﾞ": the settings dialog at its check-type page.
  void pmCUMarkCustomizeClick();
  // The mark panels: visible ones by card kind and the sets in use, each
  // mark read from the store of the card kind into the horse record.
  void ShowUMarkPanels();
  const std::array<UMarkPanel, 8>& UMarkPanels() const { return umarks_; }
  // A click on panel `set` (and Shift+F2 for set 1): false outside card
  // mode and on a virtual card without marks (said); else the window opens
  // the mark pop-up.
  bool plUMarkClick(int set);
  // A mark chosen from the pop-up (tag: palette index, -2 clear, -1 typed):
  // stored by card kind; the horse record keeps the old mark when the store
  // refuses. True when stored.
  bool pmUMarkSClick(int set, int tag);
  // F2 "馬コメント編集": the horse comment in the editor.
  bool mnEditUmaComClick();
  // "出馬表用の予想コメントの編集" (card kinds 0 and 3).
  bool spbEditYoCommClick();
  // Its caption: race name, gate, number, horse name ("仮枠" on kind 3).
  std::string ForecastCommentCaption() const;
  // The editor of a comment item (41..50) of run `run` (0-based); true when
  // it changed (the grid repaints).
  bool EditRunComment(int item, int run);
  // The bottom panel's comment bars.
  void UpdateCommentBar();
  const UmaCommentBar& CommentBar() const { return commentBar_; }
  // Shift+F9 "戦歴データ再取得＆表示".
  void mmUpdateRaceDataClick() { RereadRuns(); }

  // ---- what is shown ----
  const O_UD& Horse() const;
  O_UD& Horse();
  int RunCount() const;
  const std::string& Caption() const { return caption_; }
  // "n走前/全m走" of the current row; empty without runs.
  std::string RowCounterText() const;
  int CurrentRow() const { return currentRow_; }
  void SetCurrentRow(int row);
  // The tab control and the header are shown (a horse was loaded).
  bool TabsVisible() const { return tabsVisible_; }
  int SourceKind() const { return sourceKind_; }
  bool CardMode() const { return card_ != nullptr; }
  int CardKind() const { return cardKind_; }
  int CardRow() const { return cardRow_; }
  RaceCard* Card() const { return card_; }
  int ListPosition() const { return listPos_; }
  int ListSize() const { return static_cast<int>(list_.size()); }
  const std::string& ForRaceKey() const { return forRaceKey_; }
  NodeId OwnNode() const { return ownNode_; }
  NodeId ParentNode() const { return parentNode_; }
  bool Filling() const { return filling_; }

 private:
  // The key's last eight characters (a 10-digit number's 3rd to 10th).
  static std::string UmaKeyOf(std::string_view key);
  void ClearHorse();
  bool LoadSanku(std::string_view key, std::string_view name);
  void ShowCardRunner(int n);
  void ShowListUma(int position);
  void FillCaption();
  UmaRunReader& Reader() const;
  // The run of a 0-based index when it is one of the horse's runs.
  OS_UD* RunAt(int run);
  // The run of the grid's current row, or nullptr.
  OS_UD* SelectedRun();
  // The text and colours of an item of a read run (uma_grid_items.cpp).
  void ItemCell(int item, int run, OS_UD& r, UmaCell& c);
  void ItemCellMore(int item, int run, OS_UD& r, UmaCell& c);
  // The value reads, font, alignment and item text of a run cell over `c`'s background.
  void FillRunCell(int item, int run, OS_UD& r, UmaCell& c);
  // Reads a run of status 0 or 2 and sets its corrected time.
  void EnsureRunRead(OS_UD& r);
  // The jockey's short name, taken from the runner record when the run has none.
  std::string RunJockeyName(int run, OS_UD& r);
  std::string RunOwnerName(int run, OS_UD& r);
  // The screen image's card race date ("yyyymmdd"), the horse's age, and
  // whether the jockey part is written.
  std::string ImageCardDate8() const;
  int ImageAge() const;
  bool ImageJockeyShown() const;
  // Items 59 and above of ImageCell.
  void ImageCellMore(const image_cell::RunCellIn& in, std::string& h, std::string& v);
  void WriteImageHtmlRows(OutputTextFile& file, int rows, const std::vector<int>& columns);
  void WriteImageCsvRows(OutputTextFile& file, int rows, const std::vector<int>& columns);
  // ApplyLayout without telling the window.
  void ComputeLayout();
  // Forgets what was read for the horse shown before.
  void ForgetRunValues();
  // What the display limit reads beside the run.
  UmaGenteiRef GenteiRef();
  // Card mode, first show only: the card race into the limit's conditions.
  void TakeCardRaceIntoGentei();

  UmaDataView& view_;
  O_UD own_;
  RaceCard* card_ = nullptr;
  int cardRow_ = 0;
  int cardKind_ = 0;
  int sourceKind_ = kUmaSourceStored;
  std::vector<std::string> list_;
  int listPos_ = -1;
  std::string forRaceKey_;
  std::string sankuName_;  // the name text of an offspring horse, while kept
  std::string caption_;
  NodeId parentNode_ = 0;
  NodeId ownNode_ = 0;
  FlagString flags_;
  int tab_ = 0;
  int dosuTab_ = 0;
  int currentRow_ = 1;
  bool created_ = false;
  bool filling_ = false;
  bool reload_ = false;
  bool tabsVisible_ = false;
  RaceItemCache raceItems_;
  UmaRunReader* reader_ = nullptr;
  std::array<std::string, kUmaExtSlots> extTitles_;
  std::array<int, kUmaExtSlots> extKinds_{};
  int lapCount_ = 0;
  std::vector<uint8_t> demoted_;  // per run: 0 not tested, 1 no, 2 yes
  UmaHeader header_;
  UmaCourseGroupLabel courseGroup_;
  UmaGentei gentei_;
  bool firstShow_ = true;  // the card race goes into the limit once
  std::string cardStatus_, cardNotes_;
  int limitApplied_ = 0;
  bool dosuCounted_ = false;
  int dosuCountRuns_ = 0;
  UmaDosu dosu_;
  UmaDosuRef dosuRef_;
  bool dosuSix_ = false;
  int dosuSurface_ = 0;
  std::vector<int> columns_;
  UmaGridLayout layout_;
  std::array<std::string, 6> userLayouts_;
  std::array<bool, 6> layoutChanged_{};
  std::array<UMarkPanel, 8> umarks_;
  CheckHorseShow checkShow_;
  UmaCommentBar commentBar_;
  // The refresh codes of the user's data (uma_user_refresh.cpp); true when
  // the code was one of them.
  bool OnUserDataRefresh(int code, intptr_t param);
  // Reloads the marks of the runs of a changed race; true when one matched.
  void ReloadRunMarks();
};

}  // namespace zelq
