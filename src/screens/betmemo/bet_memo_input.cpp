// The input modes of the bet memo: where each way of starting an input
// begins, and what Enter in the typed input line does with its text.

#include <algorithm>
#include <cmath>

#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/width_convert.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {

// The position behind the last ticket counts as a stop. With three tickets, one step down from 3
// leads to 0 and one step up from 0 leads to 3.
int BetMemo::CursorStep(int index, int delta) const {
  const int to = index + delta;
  if (to > TicketCount()) return 0;
  if (to < 0) return TicketCount();
  return to;
}

bool BetMemo::StartLineEdit(int index) {
  if (InputMode != kPmemNoInput) return false;
  EndLineMove();
  InputMode = kPmemEditLine;
  EditRow = index;
  EditCol = kPmemColTicket;
  if (index >= TicketCount()) EditRow = InsertTicket(index);
  // BeginInput comes last because it looks at the row in EditRow to tell an existing line from a
  // new one.
  BeginInput();
  return true;
}

bool BetMemo::StartInsertLine(int index) {
  if (InputMode != kPmemNoInput || index < 0 || index > TicketCount()) return false;
  InsertTicket(index);
  // StartCellEdit refuses while ClickCol is 0, so the column is set before the call.
  ClickCol = kPmemColTicket;
  return StartCellEdit(index, kPmemColTicket);
}

bool BetMemo::StartTicketEntry(int index) {
  if (InputMode != kPmemNoInput) return false;
  EndLineMove();
  EditCol = kPmemColTicket;
  // The index is limited to the list, with the end allowed, since a new row is inserted there in
  // every case.
  EditRow = std::clamp(index, 0, TicketCount());
  InputMode = kPmemTicketEntry;
  EditRow = InsertTicket(EditRow);
  return true;
}

bool BetMemo::StartAmountEntry(int index) {
  if (InputMode != kPmemNoInput || Tickets.empty()) return false;
  EndLineMove();
  // The search starts one row earlier so that `index` itself can qualify. When nothing follows, it
  // begins again from the top.
  const int next = NextTicketIndex(index - 1);
  EditRow = next == -1 ? NextTicketIndex(-1) : next;
  EditCol = kPmemColAmount;
  InputMode = kPmemAmountEntry;
  return true;
}

bool BetMemo::StartMarkEntry(int index) {
  if (InputMode != kPmemNoInput || Tickets.empty() || NextTicketIndex(index - 1) == -1)
    return false;
  EndLineMove();
  EditRow = 0;
  EditCol = kPmemColMark;
  InputMode = kPmemMarkEntry;
  return true;
}

bool BetMemo::StartOddsEntry(int index) {
  if (InputMode != kPmemNoInput || Tickets.empty() || NextTicketIndex(index - 1) == -1)
    return false;
  EndLineMove();
  EditRow = 0;
  EditCol = kPmemColOdds;
  InputMode = kPmemOddsEntry;
  return true;
}

bool BetMemo::StartCellEdit(int index, int col) {
  if (InputMode != kPmemNoInput || ClickCol == 0 || col <= 0) return false;
  // A column right of the amount counts as the amount. A row without a ticket starts at the ticket
  // column, because mark, odds and amount need a ticket to belong to.
  int column = std::min(col, static_cast<int>(kPmemColAmount));
  if (!IsRealTicket(index)) column = kPmemColTicket;
  EndLineMove();
  EditCol = column;
  EditRow = index;
  if (index >= TicketCount()) EditRow = InsertTicket(index);
  switch (column) {
    case kPmemColMark:
      InputMode = kPmemMarkEntry;
      break;
    case kPmemColOdds:
      InputMode = kPmemOddsEntry;
      break;
    case kPmemColAmount:
      InputMode = kPmemAmountEntry;
      break;
    // The ticket column opens editing of the whole line; the other columns run down the tickets in
    // their own mode.
    default:
      InputMode = kPmemEditLine;
      break;
  }
  BeginInput();
  return true;
}

bool BetMemo::StartColumnEntry(int col) {
  if (InputMode != kPmemNoInput || col < kPmemColTicket || col > kPmemColAmount) return false;
  EndLineMove();
  // Ticket entry opens a new row at the top, while the other columns start at the first row that
  // holds a ticket and are refused when there is none.
  if (col == kPmemColTicket) {
    EditRow = InsertTicket(0);
  } else {
    EditRow = -1;
    for (int i = 0; i < TicketCount() && EditRow < 0; ++i) {
      if (IsRealTicket(i)) EditRow = i;
    }
    if (EditRow < 0) return false;
  }
  EditCol = col;
  // This ties the mode numbers to the column numbers: the entry modes must follow the column order
  // at a distance of 2, so neither set can be renumbered alone.
  InputMode = col + 2;
  return true;
}

void BetMemo::BeginInput() {
  // The change goes one way: a line edit on a row without a ticket becomes a new-line edit.
  // Calling this again does no harm.
  if (InputMode == kPmemEditLine && !IsRealTicket(EditRow)) InputMode = kPmemEditNewLine;
}

void BetMemo::EndInput(int index) {
  InputMode = kPmemNoInput;
  // The erase comes before the limit on EditRow, which needs the new count. With five rows and the
  // empty one at 4, four remain and EditRow becomes 4, behind the last ticket.
  if (IsTicketIndex(index) && !IsRealTicket(index)) Tickets.erase(Tickets.begin() + index);
  if (EditCol <= 0) EditCol = kPmemColTicket;
  EditRow = std::min(index, TicketCount());
  RefreshTickets();
}

// Unlike EndInput this leaves EditRow and EditCol alone, and a second call does nothing.
void BetMemo::InputExit() {
  if (InputMode == kPmemNoInput) return;
  InputMode = kPmemNoInput;
  if (IsTicketIndex(EditRow) && !IsRealTicket(EditRow)) Tickets.erase(Tickets.begin() + EditRow);
  RefreshTickets();
}

bool BetMemo::InputStepRow(int delta) {
  const int to = EditRow + delta;
  if (InputMode == kPmemNoInput) return false;
  // Stepping off either end finishes the input.
  if (!IsTicketIndex(to)) {
    EndInput(EditRow);
    return false;
  }
  // The row left behind goes when it is still empty.
  if (!IsRealTicket(EditRow)) {
    Tickets.erase(Tickets.begin() + EditRow);
    // After the erase the row below has moved up to the same index, so a step down keeps EditRow:
    // with row 2 gone, the old row 3 is now 2. The limit covers an erased last row.
    EditRow = std::min(delta > 0 ? EditRow : to, TicketCount() - 1);
  } else {
    EditRow = to;
  }
  BeginInput();
  return true;
}

PmemInputStep BetMemo::InputEnter(std::string_view text) {
  PmemInputStep step;
  if (InputMode == kPmemNoInput) return step;
  const auto go = [&](std::string_view next) {
    // BeginInput may change the mode, so it runs before the mark menu is decided from that mode.
    BeginInput();
    step.running = true;
    step.text = std::string(next);
    step.markMenu =
        InputMode == kPmemMarkEntry || (InputMode <= kPmemEditNewLine && EditCol == kPmemColMark);
    return step;
  };
  const auto end = [&](int index) {
    // `running` is not set on this way out, whereas `go` sets it.
    EndInput(index);
    return step;
  };
  const auto nextOrEnd = [&] {
    const int next = NextTicketIndex(EditRow);
    if (next < 0 || next >= TicketCount()) return end(EditRow);
    EditRow = next;
    return go({});
  };
  // Relies on the mode order: the line modes are numbered up to kPmemEditNewLine and the column
  // modes above it. No input was already ruled out.
  const bool lineEdit = InputMode <= kPmemEditNewLine;
  const bool onTicket = IsTicketIndex(EditRow);
  switch (EditCol) {
    case kPmemColTicket: {
      const bool blank = TrimBlanks(text).empty();
      // A refused text is handed back with a beep at the same position, so the user can correct
      // it.
      if (!blank && !ParseTicketText(text, EditRow, -1)) {
        step.beep = true;
        return go(text);
      }
      RefreshTickets();
      if (lineEdit) {
        if (!IsRealTicket(EditRow)) return end(EditRow);
        // The typed line visits ticket, mark, odds and amount in this fixed order; the optional
        // steps of NextInputColumn are not consulted.
        EditCol = kPmemColMark;
        return go({});
      }
      // Enter on an empty new row ends a continuous entry (the row goes).
      if (blank && !IsRealTicket(EditRow)) return end(EditRow);
      const int next = EditRow + 1;
      // Continuous entry makes a new row below after each ticket, until Enter on an empty one ends
      // it.
      if (InputMode == kPmemTicketEntry) {
        EditRow = InsertTicket(next);
        return go({});
      }
      if (!IsTicketIndex(next)) return end(EditRow);
      EditRow = next;
      return go({});
    }
    case kPmemColMark: {
      if (onTicket) {
        // A blank choice ("(無し)") is no mark.
        const std::string_view mark = TrimBlanks(text);
        Tickets[static_cast<size_t>(EditRow)]->Mark =
            mark.empty() ? std::string() : FitBytes(text, 2);
      }
      RefreshTickets();
      if (!lineEdit) return nextOrEnd();
      EditCol = kPmemColOdds;
      return go({});
    }
    case kPmemColOdds: {
      if (onTicket && !text.empty()) {
        // Rounded as in EntryOddsText: 12.34 gives 124.3 and is stored as 124. An empty text keeps
        // the odds already there.
        int32_t odds10 = static_cast<int32_t>(std::trunc(StrToFloatZ(text) * 10 + 0.9));
        if (odds10 < 10) odds10 = 0;
        Tickets[static_cast<size_t>(EditRow)]->Odds10 = odds10;
      }
      RefreshTickets();
      if (!lineEdit) return nextOrEnd();
      EditCol = kPmemColAmount;
      return go({});
    }
    default: {
      const bool accepted = ParseAmountText(text, EditRow);
      RefreshTickets();
      if (lineEdit) {
        EditCol = kPmemColTicket;
        // A line edit is over after its amount, and the cursor is left one row further on.
        return end(std::min(EditRow + 1, TicketCount()));
      }
      // A refused amount ends the continuous entry on this row, while an accepted one goes on to
      // the next ticket.
      if (!accepted) return end(EditRow);
      return nextOrEnd();
    }
  }
}

}  // namespace zelq
