// The row commands of the bet memo: inserting, deleting, copying, areas and
// the commands over a selection of rows.

#include <algorithm>

#include "app/tvlm.h"
#include "bets/ticket_mark_picker.h"
#include "foundation/blank_text.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/width_convert.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {

// Changes the memo's ticket list: rows are inserted, copied and removed, and areas, marks and
// amounts are set singly or over a range. Deleting, marking and area commands ignore an index
// outside the list. InsertTicket, CopyTicket and SetTicketMarks do not refresh the memo, so the
// caller calls RefreshTickets after them, as ApplyToRows does. Ticket indexes start at 0, while
// ApplyToRows and DeleteCells take grid rows, where the first ticket is 1. InsertTicket clamps its
// index, so one too large appends, and the new ticket takes the area of the ticket above.
int BetMemo::InsertTicket(int index) {
  const int at = std::clamp(index, 0, TicketCount());
  auto fo = std::make_unique<TFoData>();
  if (at > 0) fo->Area = Tickets[static_cast<size_t>(at - 1)]->Area;
  Tickets.insert(Tickets.begin() + at, std::move(fo));
  return at;
}

void BetMemo::DeleteTicket(int index) {
  if (!IsTicketIndex(index)) return;
  Tickets.erase(Tickets.begin() + index);
  RefreshTickets();
}

void BetMemo::CopyTicket(int from, int to) {
  if (!IsTicketIndex(from)) return;
  EndLineMove();
  const TFoData src = *Tickets[static_cast<size_t>(from)];
  const int at = InsertTicket(to);
  TFoData& fo = *Tickets[static_cast<size_t>(at)];
  // Replaces the area InsertTicket took from the row above. Only the fields assigned here are
  // carried over, so a new ticket field needs a line of its own to be copied.
  fo.Area = src.Area;
  fo.BetType = src.BetType;
  fo.Horse1 = src.Horse1;
  fo.Horse2 = src.Horse2;
  fo.Horse3 = src.Horse3;
  fo.Amount = src.Amount;
  fo.Mark = src.Mark;
  fo.Odds10 = src.Odds10;
  fo.Flags = src.Flags;
  fo.Points = src.Points;
  fo.MultiSpec = src.MultiSpec;
}

void BetMemo::ToggleTicketMark(int index) {
  if (!IsTicketIndex(index)) return;
  Tickets[static_cast<size_t>(index)]->Flags ^= kFoFilter1;
  ComputeAreaRates();
}

void BetMemo::SetTicketArea(int index, int area) {
  if (!IsTicketIndex(index) || area < 0 || area >= AreaCount()) return;
  Tickets[static_cast<size_t>(index)]->Area = static_cast<uint8_t>(area);
  ComputeAreaRates();
}

// With three tickets, -1 gives 0, 0 gives 1 and 2 gives -1, the sign that no ticket follows.
int BetMemo::NextTicketIndex(int i) const {
  if (i < 0) return 0;
  if (i >= TicketCount() - 1) return -1;
  return i + 1;
}

int BetMemo::PrevTicketIndex(int i) const {
  // The position after the last ticket is tested first, so in an empty list index 0 gives -1, not
  // -2. With three tickets, 3 gives -1, 2 gives 1 and 0 gives -2.
  if (i == TicketCount()) return -1;
  if (i <= 0) return -2;
  return i - 1;
}

int BetMemo::DefaultAmount() const {
  if (!IsTicketIndex(EditRow)) return 0;
  const int32_t own = Tickets[static_cast<size_t>(EditRow)]->Amount;
  // A ticket without an amount offers that of the row directly above; the first row has none above
  // and gives its own 0.
  if (own != 0 || EditRow == 0) return own;
  return Tickets[static_cast<size_t>(EditRow - 1)]->Amount;
}

void BetMemo::IncTicketAreas(int index, bool following) {
  if (!IsTicketIndex(index)) return;
  const int areas = AreaCount();
  for (int i = index; i < TicketCount(); ++i) {
    TFoData& fo = *Tickets[static_cast<size_t>(i)];
    // The last area wraps to the first: with 4 areas, 3 becomes 0. Tickets without a first horse
    // keep their area.
    if (fo.Horse1 != 0) fo.Area = static_cast<uint8_t>(fo.Area + 1 >= areas ? 0 : fo.Area + 1);
    if (!following) break;
  }
  ComputeAreaRates();
}

void BetMemo::ChangeAreasFrom(int index, int area) {
  if (!IsTicketIndex(index) || area < 0 || area >= AreaCount()) return;
  for (int i = index; i < TicketCount(); ++i) {
    TFoData& fo = *Tickets[static_cast<size_t>(i)];
    if (fo.Horse1 != 0) fo.Area = static_cast<uint8_t>(area);
  }
  ComputeAreaRates();
}

void BetMemo::ClearUpTo(int index) {
  if (!IsRealTicket(index)) return;
  // The ticket at index goes too: index 2 removes the first three.
  Tickets.erase(Tickets.begin(), Tickets.begin() + index + 1);
  RefreshTickets();
}

void BetMemo::ClearFrom(int index) {
  if (!IsRealTicket(index)) return;
  Tickets.erase(Tickets.begin() + index, Tickets.end());
  RefreshTickets();
}

void BetMemo::ClearAreaOf(int index) {
  if (!IsTicketIndex(index)) return;
  // The area is copied out first because the ticket it comes from is among those erased.
  const uint8_t area = Tickets[static_cast<size_t>(index)]->Area;
  std::erase_if(Tickets, [area](const std::unique_ptr<TFoData>& t) { return t->Area == area; });
  RefreshTickets();
}

bool BetMemo::ClearAllTickets() {
  if (Vlm().messenger().Ask(SJ(u8" 全ての買い目データを削除しますか？")) != Answer::kYes)
    return false;
  ClearFoList(Tickets);
  RefreshTickets();
  return true;
}

void BetMemo::ClearAllAmounts() {
  for (auto& t : Tickets) t->Amount = 0;
  RefreshTickets();
}

bool BetMemo::SetTicketMarks(const std::vector<int>& indexes, std::string_view mark) {
  const std::string text(TrimBlanks(mark));
  if (text.empty()) return false;
  // The limit is in bytes: one two-byte character or two single-byte ones.
  if (text.size() > 2) {
    Vlm().messenger().Show(SJ(u8"買い目印に指定した文字列 [") + text +
                           SJ(u8"] は文字数がオーバーしています."));
    return false;
  }
  // The kNoTicketMark text clears the mark instead of being stored.
  const std::string stored = text == kNoTicketMark ? std::string() : FitBytes(text, 2);
  for (int i : indexes) {
    if (IsRealTicket(i)) Tickets[static_cast<size_t>(i)]->Mark = stored;
  }
  return true;
}

void BetMemo::DeleteCells(int col, int topRow, int bottomRow) {
  // Columns 0 and 1 delete the tickets.
  const int column = std::clamp(col, 1, static_cast<int>(kPmemColAmount));
  static constexpr int kTags[] = {kPmemRangeDelete, kPmemRangeClearMark, kPmemRangeClearOdds,
                                  kPmemRangeClearAmount};
  ApplyToRows(kTags[column - 1], topRow, bottomRow);
}

void BetMemo::ApplyToRows(int tag, int topRow, int bottomRow, int amount, std::string_view mark) {
  // The add row may be part of the selection. With 5 tickets, rows 2 to 6 pass, and last is held
  // at index 4.
  if (topRow <= 0 || bottomRow > TicketCount() + 1 || bottomRow < topRow) return;
  const int first = topRow - 1;
  const int last = std::min(bottomRow - 1, TicketCount() - 1);
  if (tag == kPmemRangeAmount && amount < 0) return;
  if (tag == kPmemRangeTicketMark) {
    std::vector<int> rows;
    for (int i = first; i <= last; ++i) rows.push_back(i);
    SetTicketMarks(rows, mark);
  } else if (tag == kPmemRangeCopy) {
    // The copies follow the selection in its order.
    int to = last + 1;
    // Copies go in behind the whole selection, so the sources still to come keep their indexes.
    for (int i = first; i <= last; ++i) {
      if (!IsRealTicket(i)) continue;
      CopyTicket(i, to);
      ++to;
    }
  } else {
    // Runs from the bottom up, since an erase shifts only the tickets after it, which are already
    // done.
    for (int i = last; i >= first; --i) {
      if (!IsRealTicket(i)) continue;
      TFoData& fo = *Tickets[static_cast<size_t>(i)];
      switch (tag) {
        case kPmemRangeMark:
          fo.Flags |= kFoFilter1;
          break;
        case kPmemRangeUnmark:
          fo.Flags &= static_cast<uint8_t>(~kFoFilter1);
          break;
        case kPmemRangeDelete:
          // This destroys the ticket fo refers to, so fo must not be used after it.
          Tickets.erase(Tickets.begin() + i);
          break;
        case kPmemRangeAmount:
          fo.Amount = amount;
          break;
        case kPmemRangeClearMark:
          fo.Mark.clear();
          break;
        case kPmemRangeClearOdds:
          fo.Odds10 = 0;
          break;
        case kPmemRangeClearAmount:
          fo.Amount = 0;
          break;
        default:
          // The area is coded in the tag: kPmemRangeArea + 2 sets area 2. Other unknown tags
          // change nothing.
          if (tag >= kPmemRangeArea && tag - kPmemRangeArea < AreaCount())
            fo.Area = static_cast<uint8_t>(tag - kPmemRangeArea);
          break;
      }
    }
  }
  RefreshTickets();
}

}  // namespace zelq
