#pragma once
// The bet memo of one race "買い目" (TfmPmem) without its window: the race it
// was opened for, the memo and its tickets, the race's odds, how the memo is
// read from and written back to the bet memo store, and the three ways of
// closing. The window (ui/bet_memo_window.h) shows what the panels and cells of this
// model give (bet_memo_panels.h, bet_memo_cells.h) and hands commands back.
//
// It sits among the screens, not in bets/, because it reads the odds
// window's popularity ranks (screens/odds/odds_ranks.h).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bets/bets_state.h"
#include "bets/fo_data.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"

namespace zelq {

// The input modes (InputMode) and the columns they edit (EditCol).
enum PmemInputMode : int {
  kPmemNoInput = 0,
  kPmemEditLine = 1,
  kPmemEditNewLine = 2,
  kPmemTicketEntry = 3,
  kPmemMarkEntry = 4,
  kPmemOddsEntry = 5,
  kPmemAmountEntry = 6,
};
enum PmemEditColumn : int {
  kPmemColArea = 0,  // the area letter and row number; not edited
  kPmemColTicket = 1,
  kPmemColMark = 2,
  kPmemColOdds = 3,
  kPmemColAmount = 4
};

// What the typed input line does after a key: go on with `text` in the
// column EditCol of the row EditRow, or close (the input ended). `beep`
// answers a refused text; `markMenu` asks for the ticket-mark menu.
struct PmemInputStep {
  bool running = false;
  std::string text;
  bool beep = false;
  bool markMenu = false;
};

// The row commands of a selection (ApplyToRows), by the menu items' tags.
enum PmemRangeTag : int {
  kPmemRangeMark = 0,
  kPmemRangeUnmark = 1,
  kPmemRangeDelete = 3,
  kPmemRangeAmount = 4,
  kPmemRangeCopy = 5,
  kPmemRangeTicketMark = 6,
  kPmemRangeClearMark = 12,
  kPmemRangeClearOdds = 13,
  kPmemRangeClearAmount = 14,
  kPmemRangeArea = 100,  // + area
};

// What the owner services answer the bet entry dialog.
enum PmemEntryResult : int {
  kPmemEntryNext = 0,      // go on with the column or mode the memo set
  kPmemEntryStay = 1,      // stay open for the next ticket (keys: nothing to move to)
  kPmemEntryRefused = 98,  // the text was refused (the memo beeped)
  kPmemEntryClose = 99,    // the input is over
};
// The keys the dialog passes on to the memo (EntryKey).
enum PmemEntryKey : int {
  kPmemEntryKeyUp = 1,      // Page Up, Up
  kPmemEntryKeyDown = 2,    // Page Down, Down
  kPmemEntryKeyOdds = 5,    // F5
  kPmemEntryKeyTicket = 6,  // F6
  kPmemEntryKeyAmount = 7,  // F7
};

// What the opener knows of the race.
struct PmemOpenParams {
  std::string raceKey;     // 8 characters
  std::string month, day;  // "mm", "dd"
  int runners = 0;
  RaceAttributes attrs;      // age limit, grade, race condition
  char raceDataKind = '\0';  // "0" or "9" make the race void
  int openerKind = 0;        // 0 race card (or a window of it), 2 results
};

// The grid's right-hand items (RightColumn); 9 shows all of them.
enum PmemRightItem : int {
  kPmemVirtualPayout = 0,
  kPmemVirtualProfit = 1,
  kPmemHitReturnRate = 2,
  kPmemWinPopularity = 3,
  kPmemHorseMarks = 4,
  kPmemComboPopularity = 5,
  kPmemIndexPopularity = 6,
  kPmemIndexSum = 7,
  kPmemRightItems = 8,
  kPmemAllRight = 9,
};

class BetMemo {
 public:
  BetMemo();
  ~BetMemo();
  BetMemo(const BetMemo&) = delete;
  BetMemo& operator=(const BetMemo&) = delete;

  // FormCreate: the settings the screen takes when it is made.
  void Create();

  // Opens the race: loads its stored memo, or makes a new one (silently by
  // [PMEM] WindowFlag character 25, else after the question). False when
  // the user declined to create one: NoSave is set and the screen closes.
  bool OpenRace(const PmemOpenParams& params);
  // The stored line (or the old ME block) into the memo; false when there
  // was none or it did not read.
  bool LoadMemo();
  void ClearMemo();
  void InitEmptyMemo();
  // Writes the memo's line; false (shown) when it could not be written or
  // the user kept a stored line that did not read whole.
  bool SaveMemo();

  // The closings. CloseButton is "閉じる" (the close button and the F12 key):
  // an empty memo of a race with a result is deleted only after the
  // question. DeleteDataAndClose asks and gives whether to close.
  // NoSaveClose is "データを保存しないで閉じる(&Q)" and Shift+Esc.
  void CloseButton();
  bool DeleteDataAndClose();
  void NoSaveClose() { NoSave = true; }
  // FormClose: an empty memo nobody kept is deleted.
  void FormClose();
  // FormDestroy: the settings written back, then the memo saved unless
  // NoSave.
  void FormDestroy();

  // "買い目・" + race text + "(" + date + ")"; other screens find the memo of
  // a race by its prefix (CaptionPrefix).
  std::string Caption() const;
  static std::string CaptionPrefix(std::string_view raceKey);
  std::string RaceId() const;
  bool IsEmpty() const;
  bool HasResult() const { return Memo.Order[0] != 0; }
  int AreaCount() const;

  // The refresh chain after any change of the tickets: odds filled,
  // duplicates marked, the tickets judged and the area rates computed.
  void RefreshTickets();
  void RefreshAll() { RefreshTickets(); }
  void FillTicketOdds();
  void MarkDuplicateTickets();
  void RankPopularity();
  // 1 a live ticket holds the combination, 2 only struck-out, amountless or
  // refunded ones do, 0 none.
  int HeldCombinationState(int betType, int h1, int h2, int h3) const;
  // The composite odds of the areas into the memo (ShowAreaRates' values).
  void ComputeAreaRates();

  // F11: the next right-hand item (all of them go back to the first).
  void NextRightColumn();

  // The race's horse marks of HorseMarkSet (two bytes per horse, 1-based),
  // as last read (ReadHorseMarks: when the race is loaded and before a sort
  // by marks).
  std::string HorseMark(int horse) const;
  void ReadHorseMarks();

  // ---- Editing (bet_memo_edit.cpp) ----
  int TicketCount() const { return static_cast<int>(Tickets.size()); }
  bool IsTicketIndex(int i) const { return i >= 0 && i < TicketCount(); }
  // A ticket with a first horse at i.
  bool IsRealTicket(int i) const {
    return IsTicketIndex(i) && Tickets[static_cast<size_t>(i)]->Horse1 != 0;
  }
  // A zeroed ticket at `index` (appended past the end) with the area of the
  // ticket above it; its index.
  int InsertTicket(int index);
  void DeleteTicket(int index);
  // A copy of ticket `from` inserted at `to`.
  void CopyTicket(int from, int to);
  void ToggleTicketMark(int index);
  void SetTicketArea(int index, int area);
  // -1 after the last ticket, 0 before the first, else i + 1.
  int NextTicketIndex(int i) const;
  // -1 from the add row, -2 at or before the first ticket, else i - 1.
  int PrevTicketIndex(int i) const;
  // The amount of the ticket being edited, else of the one above it.
  int DefaultAmount() const;
  // F3 (one ticket) and Shift+F3 / "この行以下のエリアを全て+1する" (it and
  // every later one): the area + 1, wrapping at the area count.
  void IncTicketAreas(int index, bool following);
  // "この行以下のエリアの変更": every real ticket from `index` on.
  void ChangeAreasFrom(int index, int area);
  void ClearUpTo(int index);    // "この行以上の買い目を全て削除する"
  void ClearFrom(int index);    // "この行以下の買い目を全て削除する"
  void ClearAreaOf(int index);  // "このエリアの買い目データを全て削除"
  // "全買い目データの削除" after its question; false when declined.
  bool ClearAllTickets();
  void ClearAllAmounts();
  // The Delete key on column `col` of grid rows top..bottom: the tickets
  // (columns 0 and 1), their marks, odds or amounts.
  void DeleteCells(int col, int topRow, int bottomRow);
  // A command of PmemRangeTag over grid rows top..bottom (ticket = row - 1).
  // Tag 4 takes `amount`, tag 6 `mark` (see SetTicketMarks).
  void ApplyToRows(int tag, int topRow, int bottomRow, int amount = 0, std::string_view mark = {});
  // The mark a picker gave for the tickets `indexes` (none changed for a
  // blank text); a text of 3 or more bytes is refused with the message.
  bool SetTicketMarks(const std::vector<int>& indexes, std::string_view mark);

  // ---- Input (bet_memo_input.cpp) ----
  // Where Up (-1) and Down (+1) take the cursor from ticket index `index`:
  // past the add row to the first ticket, before the first to the add row.
  int CursorStep(int index, int delta) const;
  // Each start sets the mode, EditRow and EditCol and gives whether input
  // begins (then BeginInput follows in the window). `index` is the grid's
  // current ticket index (the add row is the ticket count).
  bool StartLineEdit(int index);     // F2, "編集"
  bool StartInsertLine(int index);   // Insert
  bool StartTicketEntry(int index);  // F6
  bool StartAmountEntry(int index);  // F7
  bool StartMarkEntry(int index);    // Shift+F6
  bool StartOddsEntry(int index);    // Shift+F7
  // A double click (or Enter) on column `col` of the current index.
  bool StartCellEdit(int index, int col);
  // A click on the title of column 1-4: continuous input of that column.
  bool StartColumnEntry(int col);
  // BeginInput's part without the window: line edit of an empty row
  // becomes mode 2.
  void BeginInput();
  // EndInput(index): the input over; an empty row at `index` goes.
  void EndInput(int index);
  // The typed line lost the focus: an empty edited row goes.
  void InputExit();
  // Enter in the typed line with `text`.
  PmemInputStep InputEnter(std::string_view text);
  // Up (-1) or Down (+1) in the typed line: false when the input ended.
  bool InputStepRow(int delta);

  // ---- Services of the bet entry dialog (bet_memo_entry.cpp) ----
  // Each stores the dialog's text in the edited ticket, moves the edit
  // position and answers a PmemEntryResult. `fromGrid` texts are code lines.
  int EntryTicketText(std::string_view text, int area, bool fromGrid);
  int EntryOddsText(std::string_view text);
  int EntryAmountText(std::string_view text);
  int EntryMarkText(std::string_view text);
  int EntryKey(int key);
  // The column after `col` in line editing, by the entry steps ([PMEM]
  // WindowFlag character 13).
  static int NextInputColumn(int col);

  // ---- Typed notation (bet_memo_notation.cpp) ----
  bool ParseTicketText(std::string_view text, int& editRow, int area);
  bool ParseTicketCodes(std::string_view lines, int& editRow, int area);
  bool ParseAmountText(std::string_view text, int& editRow);
  // Spreads `yen` over the tickets of `group` (0-11 areas A-L, 12 Z all, 13
  // T areas A-C, 14 W A-B, 15 X A net of B, 16 M row-marked) by `rule`
  // ('\0' equal payout, '+' equal profit, '=' given payout, '*' same amount,
  // '#' same amount out of a total).
  enum AmountGroup : int {
    kGroupAreaA = 0, kGroupAllZ = 12, kGroupAreasT = 13, kGroupAreasW = 14, kGroupANetBX = 15,
    kGroupMarkedM = 16,
  };
  void AllocateAmount(int group, char rule, int64_t yen);

  // ---- Row marks and bulk edits (bet_memo_marks.cpp) ----
  void BeginLineMove(int index);
  void MoveLineTo(int index);
  void EndLineMove();
  // F9 and Shift+Enter: a moving row dropped at `index`, else a move begun.
  void ToggleLineMove(int index);
  // A press on grid cell (col, row) with the left or right button and
  // Shift; ClickCol and ClickRow follow. Gives whether it acted.
  bool GridMouseDown(int col, int row, bool right, bool shift);
  void MarkFrom(int index, bool set);  // "この行以下を全てマークする" (tag 0, 1)
  void ClearAllMarks();
  void InvertAllMarks();
  // By odds x 10: kind 0 at least, 1 at most.
  void MarkByOdds(int kind, int32_t odds10);
  // Tag 0 under 10, 1 from 100, 2 from 500, 3 from 1000.
  void MarkByOddsBand(int tag);
  void MarkArea(int area);
  void MarkHorse(int horse);
  void MarkDuplicates();
  // Tag 0 the marked, 1 the unmarked tickets.
  void DeleteMarked(int tag);
  void SetMarkedArea(int area);
  void ClearMarkedAmounts();
  std::vector<int> MarkedTickets() const;
  void DeleteDuplicates();
  void SumDuplicates();
  void DeleteArea(int area);
  // Tag 0 fixed, 1 reversed, 10 by first appearance, 11 by runs.
  void SpreadAreasByBetType(int tag);

  // ---- Bulk replacement (bet_memo_replace.cpp) ----
  // The tickets a replacement works on: in area mode by the area item (0
  // every ticket, 1-8 areas A-H, 9 row-marked, 10 A+B, 11 A+B+C); in
  // selection mode the tickets of grid rows selTop..selBottom of a grid of
  // `gridRows` rows (none when that selection is not a valid one).
  struct RepScope {
    bool selection = false;
    int areaItem = 0;
    int selTop = 0, selBottom = -1, gridRows = 0;
  };
  bool InRepScope(int index, const RepScope& scope) const;
  // Horse a becomes b in every ticket of the scope; a ticket in which b is
  // already one of its other numbers is deleted when `deleteInvalid`, else
  // kept. False (shown) when a or b is outside the field or they are equal.
  bool ReplaceHorse(int a, int b, const RepScope& scope, bool deleteInvalid);
  // One of the bet type conversions (0-7, in the order of the dialog's
  // list) on every ticket of the scope.
  enum BetTypeConversion : int {
    kQuinellaToWide = 0, kWideToQuinella = 1, kExactaToQuinella = 2, kExactaReversed = 3,
    kWinToPlace = 4, kPlaceToWin = 5, kPairToExactas = 6, kTrioToTrifectas = 7,
  };
  void ConvertBetType(int mode, const RepScope& scope);

  // ---- Sorting (bet_memo_sort.cpp) ----
  void SortTickets(int code);
  // The group of neighbouring rows that holds grid row `row`; a selection
  // sort (first key 3) takes grid rows selTop..selBottom.
  void SortTicketGroup(int code, int row, int selTop = 0, int selBottom = -1);
  // The sort code of a title click on grid column `col`; 0 drops down the
  // sort menu instead.
  int TitleSortCode(int col) const;

  // Screen state (names of the form).
  int OpenerKind = 0;
  char RaceDataKind = '\0';
  std::string OpenRaceKey, OpenMonth, OpenDay;
  int OpenRunners = 0;
  RaceAttributes OpenRaceAttr;
  TPmemData Memo;
  TFoList Tickets;
  TOddsData& Odds() { return *odds_; }
  const TOddsData& Odds() const { return *odds_; }
  char StoredFlag1 = '1';
  int RightColumn = 0;
  int HorseMarkSet = 1;
  bool Ready = false;
  bool NoSave = false;
  bool Opening = true;
  bool OverwriteOdds = false;
  bool MoveMode = false;
  int InputMode = 0, EditRow = -1, EditCol = 0;
  int ClickCol = 0, ClickRow = 0;
  bool ExtIndexLowFirst = false;
  // Answers a refused typed text (MessageBeep); the window installs it.
  std::function<void()> Beep;
  std::array<int32_t, 19> ExtIndexValue{};
  std::array<uint8_t, 19> ExtIndexRank{};

  // A stored line that did not read whole (or an old block that did not
  // convert): what was read is shown, and the stored data is neither
  // replaced nor deleted without the user's word.
  bool DamagedStore() const { return !damagedText_.empty(); }
  const std::string& DamagedText() const { return damagedText_; }

 private:
  static bool InRange(int runners);
  // LoadMemo without the refresh (OpenRace refreshes once).
  bool LoadMemoData();
  int Runners() const { return Memo.RunnerCount; }
  // The area the notation writes: `area`, or the edited ticket's for -1.
  uint8_t NotationArea(int editRow, int area) const;
  void LoadOdds();
  void DeleteStored();
  // Whether the stored data that did not read may go (asked once).
  bool MayReplaceStored(bool deleting);

  std::unique_ptr<TOddsData> odds_;
  std::string horseMarks_;
  std::string damagedText_;
  int damagedAnswer_ = 0;  // 0 not asked, 1 yes, 2 no
  bool declinedDelete_ = false;
};

}  // namespace zelq
