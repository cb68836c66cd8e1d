// The services through which the bet entry dialog writes into the memo: the
// dialog hands over each confirmed text, the memo stores it in the edited
// ticket, moves the edit position and tells the dialog how to go on.

#include <cmath>

#include "bets/bets_state.h"
#include "bets/ticket_mark_picker.h"
#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/width_convert.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {

namespace {

// [PMEM] WindowFlag character 13 as a hexadecimal digit.
int EntrySteps() {
  // The digit is a set of bits: 1 adds a mark step and 2 an odds step between ticket and amount.
  // 'A' gives 10, binary 1010, so only the odds step of the two is on. A character that is no hex
  // digit gives 0, which sends the ticket straight to the amount.
  const char c = Bets().WindowFlag.At(pmem_flag::kEntrySteps);
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

// The next ticket of a continuous entry: stay while it is a ticket.
int NextOfContinuous(BetMemo& m) {
  // On the answer to close, EditRow already stands behind the last ticket. The input mode is left
  // as it is here.
  ++m.EditRow;
  m.RefreshTickets();
  return m.IsTicketIndex(m.EditRow) ? kPmemEntryStay : kPmemEntryClose;
}

}  // namespace

// With steps 2 the round is ticket, odds, amount, ticket. The step from amount back to ticket
// names the column only; changing the row is up to the caller, as EntryAmountText does.
int BetMemo::NextInputColumn(int col) {
  const int steps = EntrySteps();
  const bool mark = (steps & 1) != 0, odds = (steps & 2) != 0;
  switch (col) {
    case kPmemColTicket:
      return mark ? kPmemColMark : odds ? kPmemColOdds : kPmemColAmount;
    case kPmemColMark:
      return odds ? kPmemColOdds : kPmemColAmount;
    case kPmemColOdds:
      return kPmemColAmount;
    case kPmemColAmount:
      return kPmemColTicket;
    default:
      return col;
  }
}

int BetMemo::EntryTicketText(std::string_view text, int area, bool fromGrid) {
  // The row is noted before the parse so that the test below can tell whether EditRow moved
  // forward meanwhile. If it did, a fresh row follows even outside continuous ticket entry.
  const int before = EditRow;
  const bool parsed =
      fromGrid ? ParseTicketCodes(text, EditRow, area) : ParseTicketText(text, EditRow, area);
  if (!parsed) {
    if (Beep) Beep();
    return kPmemEntryRefused;
  }
  // A parse that succeeds with an empty list still needs a row to stand on, so one is made at the
  // top and the dialog stays.
  if (Tickets.empty()) {
    EditRow = InsertTicket(0);
    RefreshTickets();
    return kPmemEntryStay;
  }
  if (IsRealTicket(EditRow)) {
    if (InputMode == kPmemTicketEntry || before < EditRow) {
      EditRow = InsertTicket(EditRow + 1);
      RefreshTickets();
      return kPmemEntryStay;
    }
    // Line editing keeps the row and moves only the column, over the steps NextInputColumn allows.
    if (InputMode == kPmemEditLine || InputMode == kPmemEditNewLine) {
      EditCol = NextInputColumn(EditCol);
      RefreshTickets();
      return kPmemEntryNext;
    }
    return kPmemEntryClose;
  }
  // The parser accepted the text but the row holds no ticket: a blank text means the user is done,
  // anything else is refused with a beep.
  if (TrimBlanks(text).empty()) return kPmemEntryClose;
  if (Beep) Beep();
  return kPmemEntryRefused;
}

int BetMemo::EntryOddsText(std::string_view text) {
  if (!text.empty() && IsTicketIndex(EditRow)) {
    // Adding 0.9 before cutting rounds a started tenth up: 2.35 gives 24.4 and is kept as 24,
    // while 2.30 gives 23.9 and stays 23. Odds under 1.0 are stored as 0, which stands for no
    // odds.
    int32_t odds10 = static_cast<int32_t>(std::trunc(StrToFloatZ(text) * 10 + 0.9));
    if (odds10 < 10) odds10 = 0;
    Tickets[static_cast<size_t>(EditRow)]->Odds10 = odds10;
  }
  if (InputMode == kPmemOddsEntry) return NextOfContinuous(*this);
  if (InputMode == kPmemEditLine || InputMode == kPmemEditNewLine) {
    ++EditCol;
    RefreshTickets();
    return kPmemEntryNext;
  }
  return kPmemEntryClose;
}

int BetMemo::EntryAmountText(std::string_view text) {
  if (!ParseAmountText(text, EditRow)) {
    if (Beep) Beep();
    return kPmemEntryRefused;
  }
  switch (InputMode) {
    case kPmemAmountEntry:
      return NextOfContinuous(*this);
    // An existing line is followed by the next row's ticket column; behind the last ticket the
    // dialog closes.
    case kPmemEditLine:
      EditCol = kPmemColTicket;
      ++EditRow;
      RefreshTickets();
      return IsTicketIndex(EditRow) ? kPmemEntryNext : kPmemEntryClose;
    // New-line entry has no last row: each accepted amount inserts another row below, so this
    // branch goes on without a check for the end.
    case kPmemEditNewLine:
      EditRow = InsertTicket(EditRow + 1);
      EditCol = kPmemColTicket;
      RefreshTickets();
      return kPmemEntryNext;
    default:
      return kPmemEntryClose;
  }
}

int BetMemo::EntryMarkText(std::string_view text) {
  // An empty text leaves the mark alone; removing it takes the kNoTicketMark text. InputEnter
  // differs here, as a blank text clears the mark there.
  if (!text.empty() && IsTicketIndex(EditRow)) {
    Tickets[static_cast<size_t>(EditRow)]->Mark =
        text == kNoTicketMark ? std::string() : FitBytes(text, 2);
  }
  if (InputMode == kPmemMarkEntry) return NextOfContinuous(*this);
  if (InputMode == kPmemEditLine || InputMode == kPmemEditNewLine) {
    EditCol = NextInputColumn(EditCol);
    RefreshTickets();
    return kPmemEntryNext;
  }
  return kPmemEntryClose;
}

int BetMemo::EntryKey(int key) {
  const bool empty = !IsRealTicket(EditRow);
  switch (key) {
    case kPmemEntryKeyUp:
      // On the ticket column of a row without a ticket the arrow keys do not move the row; the
      // dialog is told to go on from the unchanged position.
      if (EditCol == kPmemColTicket && empty) return kPmemEntryNext;
      if (EditRow <= 0) return kPmemEntryStay;
      --EditRow;
      return kPmemEntryNext;
    case kPmemEntryKeyDown:
      if (EditCol == kPmemColTicket && empty) return kPmemEntryNext;
      if (EditRow >= TicketCount() - 1) return kPmemEntryStay;
      ++EditRow;
      return kPmemEntryNext;
    case kPmemEntryKeyTicket:
      EditCol = kPmemColTicket;
      InputMode = kPmemEditLine;
      return kPmemEntryNext;
    case kPmemEntryKeyAmount: {
      int row = EditRow;
      if (empty) {
        if (TicketCount() <= 1) return kPmemEntryStay;
        // EndInput drops the empty row first, because erasing shifts the indexes the search below
        // works with. The search takes the first ticket without an amount, else the row above:
        // with tickets 0 and 1 both priced and row 2 empty, EditRow remains 2 and row becomes 1.
        EndInput(EditRow);
        row = -1;
        for (int i = 0; i < TicketCount() && row < 0; ++i) {
          const TFoData& fo = *Tickets[static_cast<size_t>(i)];
          if (fo.Horse1 != 0 && fo.Amount == 0) row = i;
        }
        if (row < 0) row = std::max(EditRow - 1, 0);
      }
      if (!IsRealTicket(row)) return kPmemEntryStay;
      EditRow = row;
      EditCol = kPmemColAmount;
      InputMode = kPmemAmountEntry;
      return kPmemEntryNext;
    }
    default:
      // F5 reads the odds in the window.
      return kPmemEntryNext;
  }
}

}  // namespace zelq
