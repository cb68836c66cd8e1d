#pragma once
// The ticket area "買い目エリア" of the virtual WIN5 screen in WIN5 mode: the
// day's tickets (the screen's FocusList) made from the selection, from rows
// of the combination list or from a vote code, edited, marked, priced,
// judged against the result and totalled. A ticket picks horses per leg;
// every combination of one pick per leg is one bet of its amount (100-yen
// units). The list holds at most 10,000 tickets.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bets/w5_data.h"
#include "screens/win5/virtual/dvw5_values.h"

namespace zelq {

class Dvw5Screen;

inline constexpr size_t kDvw5MaxTickets = 10000;
inline constexpr uint8_t kW5FoMarked = 1;
inline constexpr uint8_t kW5FoInVote = 32;

// The ticket-grid content choices (cbKaimeCont): item + 100 x layout.
inline constexpr int kFocusTextMultiLine = 100;

class Dvw5Tickets {
 public:
  explicit Dvw5Tickets(Dvw5Screen& screen) : s_(screen) {}

  // The ticket of dgFocus's current row (0-based), -1 on the header or
  // beyond the list.
  int Cursor = -1;
  bool HasCursor() const;
  // The ticket column's content (cbKaimeCont's index, one-line layout).
  enum TicketItem : int {
    kTicketUmaban = 0, kTicketUmaban2 = 1, kTicketTanNinki = 2, kTicketFukuNinki = 3,
    kTicketChakujun = 4, kTicketLegUmaban1 = 5, kTicketLegUmaban5 = 9, kTicketMark1 = 10,
    kTicketMark8 = 17,
  };
  int TextKind = kTicketUmaban;

  // The totals and the balance panel (UpdateFocusTotals).
  int64_t TotalCombos = 0, TotalStake = 0;  // combinations, 100-yen units
  int64_t TotalPayout = 0;                  // yen
  int64_t TotalRefund = 0;                  // 100-yen units
  std::string TensuText, KingakuText;       // lbFocusTensu, lbFocusKingaku
  bool ShushiShown = false;                 // plShushi (else lbKaimeArea)
  std::string ShushiText;                   // lbShushi: the text plus one blank
  int64_t ShushiColour = -1;                // -1: the parent's colour
  bool GridShown = false;

  // True when one more ticket may be added; otherwise the limit's message.
  bool CanAdd() const;
  // A new ticket of amount 1 with no horses.
  std::unique_ptr<TW5FoData> NewTicket() const;
  // StoreMarksToFocus: the selection into a ticket (scratched horses are
  // cleared in the selection too); its flags, receipt and amount stay.
  void StoreMarksToFocus(TW5FoData& fo);
  // LoadFocusToMarks: the selection replaced by a ticket's horses.
  void LoadFocusToMarks(int n);

  // Making tickets: false when nothing was added.
  // "買い目エリアに新規追加" (the cursor moves to it) and "追加" (it stays).
  bool AddSelection(bool moveCursor);
  // "カーソル位置の手前に追加" / "カーソル位置の目に上書き".
  bool InsertSelection();
  bool CopySelectionToCursor();
  // "新規追加": an empty ticket of amount 1.
  bool AddEmpty();
  // "IPAT仕様の文字列を読み込む" with the typed text (blank does nothing).
  bool ReadIpatString(std::string_view text);

  // The ticket list's commands (every change ends in UpdateFocusTotals).
  bool DelThisFocus();
  bool DelAllFocus();
  // tag 0 the marked, 1 the unmarked tickets.
  bool DelMarkFocus(int tag);
  // Deletes every later copy of a ticket; the count deleted.
  int DelDupFocus();
  bool RangeDeleteFocus(const std::vector<int>& tickets);
  // tag 0 marks, 1 clears.
  void RangeMarkFocus(const std::vector<int>& tickets, int tag);
  // tag 1 first..cursor, 2 cursor..last.
  void MarkUpperLower(int tag);
  void ClearAllMarks();
  void MarkDupFocus();
  void ToggleMark(int n);
  // Shift + click in column 0: tickets from..to marked (or cleared); `from`
  // outside the list marks only `to`.
  void MarkBetween(int from, int to, bool on);
  int MarkedCount() const;

  // The amount entry "金額の指定": the cursor ticket or the given ones.
  bool EntFocusBuy();
  bool RangeSetBuy(const std::vector<int>& tickets);
  // The typed amount: false (nothing changes) for text that is no number,
  // a negative one or one above 10,000.
  static bool ParseAmount(std::string_view text, int32_t* amount);

  void UpdateFocusTotals();

  // FocusText (kind = item + 100 x layout) and the details window's text.
  std::string FocusText(int n, int kind) const;
  std::string FocusDetails(int n) const;
  void ShowDetails(int n) const;
  bool IsFocusHit(int n) const;
  // True when another ticket has the same combinations and horses; false in
  // simulation mode.
  bool IsDuplicateFocus(int n) const;
  // IsDuplicateFocus of every ticket at once.
  std::vector<bool> DuplicateFlags() const;
  // The same, kept for the grid's redraws until the next UpdateFocusTotals
  // (every change of the tickets ends with it).
  const std::vector<bool>& Duplicates();

  // Sync mode: the selection written into the cursor ticket, a new one
  // made when the cursor is on none. False when sync had to be switched off.
  bool SyncSelection();

  // The ticket grid's cell (columns 0..6) of ticket `row`; its headers.
  enum FocusColumn : int {
    kFocusColNo = 0, kFocusColTicket = 1, kFocusColCombos = 2, kFocusColAmount = 3, kFocusColTotal = 4,
    kFocusColPayout = 5, kFocusColFocus = 6,
  };
  Dvw5Text FocusCell(int column, int row, const std::vector<bool>& duplicates) const;
  static const std::string& FocusHeader(int column);

  // The horses per leg of a ticket among the leg's runners.
  int PickCount(const TW5FoData& fo, int leg) const;
  int64_t Combinations(const TW5FoData& fo) const;

 private:
  // The key two duplicate tickets share: their combinations and their horses
  // among the legs' runners.
  std::string TicketKey(const TW5FoData& fo) const;
  std::string HorseText(int leg, int horse, int item) const;
  // Deletes the tickets flagged in `gone` and keeps the cursor in the list.
  void Remove(const std::vector<bool>& gone);
  bool AskAmount(int32_t* amount) const;

  Dvw5Screen& s_;
  std::vector<bool> duplicates_;
  bool duplicatesKept_ = false;
};

}  // namespace zelq
