// Row marks of the bet memo and what acts on them: the grid's mouse, the
// marking commands, the commands on marked tickets, duplicates, areas by
// bet type and the exchange of two rows.

#include <algorithm>
#include <map>

#include "bets/bets_state.h"
#include "foundation/blank_text.h"
#include "foundation/small_texts.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {

namespace {

void SetRowMark(TFoData& fo, bool on) {
  if (on) {
    fo.Flags |= kFoFilter1;
  } else {
    fo.Flags &= static_cast<uint8_t>(~kFoFilter1);
  }
}

// The class a ticket's area follows: its bet type, trio and trifecta for
// their multi tickets.
int TicketClass(const TFoData& fo) {
  // Integer division drops the last digit, so a multi type of 80 would give 8 - 1 = 7 and share
  // its area with single type 7.
  return IsMultiBetType(fo.BetType) ? fo.BetType / 10 - 1 : fo.BetType;
}

}  // namespace

// A bad index returns before EndLineMove, so a move already running survives it. Otherwise the old
// move ends first, which keeps kFoCurrent on a single row.
void BetMemo::BeginLineMove(int index) {
  if (!IsTicketIndex(index)) return;
  EndLineMove();
  Tickets[static_cast<size_t>(index)]->Flags |= kFoCurrent;
  MoveMode = true;
}

void BetMemo::MoveLineTo(int index) {
  if (!MoveMode || !IsTicketIndex(index)) return;
  // The moving row is found by its flag, not by a stored index. The swap below exchanges whole
  // records, flag included, so a later call finds the ticket at its new row.
  const auto moving = std::find_if(Tickets.begin(), Tickets.end(),
                                   [](const auto& t) { return (t->Flags & kFoCurrent) != 0; });
  if (moving == Tickets.end()) return;
  TFoData& a = **moving;
  TFoData& b = *Tickets[static_cast<size_t>(index)];
  if (&a == &b) return;
  // The vote batch and receipt belong to the row, not to the ticket.
  std::swap(a, b);
  // The swap of the records took these two along as well; swapping them once more puts them back
  // on their rows.
  std::swap(a.VoteResult, b.VoteResult);
  std::swap(a.VoteRef, b.VoteRef);
}

void BetMemo::EndLineMove() {
  if (!MoveMode) return;
  for (auto& t : Tickets) t->Flags &= static_cast<uint8_t>(~kFoCurrent);
  MoveMode = false;
}

// The first call picks the row up and the second drops it. A drop on a bad index moves nothing but
// still ends the move.
void BetMemo::ToggleLineMove(int index) {
  if (MoveMode) {
    MoveLineTo(index);
    EndLineMove();
  } else {
    BeginLineMove(index);
  }
}

bool BetMemo::GridMouseDown(int col, int row, bool right, bool shift) {
  // Kept before ClickRow is overwritten, because a shift click marks from the row clicked before,
  // whatever column that click was in.
  const int previous = ClickRow;
  ClickCol = col;
  ClickRow = row;
  if (col != 0 || row < 1 || row > TicketCount()) return false;
  const int index = row - 1;
  if (shift) {
    // Rows count from 1 and tickets from 0: a click on row 3, then a shift click on row 6, handles
    // indexes 2 to 5. Without a usable earlier row the range is the clicked row alone.
    const int from = previous >= 1 && previous <= TicketCount() ? previous - 1 : index;
    for (int i = std::min(from, index); i <= std::max(from, index); ++i)
      SetRowMark(*Tickets[static_cast<size_t>(i)], !right);
  } else if (!right) {
    Tickets[static_cast<size_t>(index)]->Flags ^= kFoFilter1;
  } else {
    ToggleLineMove(index);
  }
  ComputeAreaRates();
  return true;
}

void BetMemo::MarkFrom(int index, bool set) {
  for (int i = std::max(index, 0); i < TicketCount(); ++i)
    SetRowMark(*Tickets[static_cast<size_t>(i)], set);
  ComputeAreaRates();
}

void BetMemo::ClearAllMarks() { MarkFrom(0, false); }

void BetMemo::InvertAllMarks() {
  for (auto& t : Tickets) t->Flags ^= kFoFilter1;
  RefreshTickets();
}

// Odds10 holds odds in tenths, so an x below 10 means odds under 1.0 and is refused. Refunded
// tickets keep the mark they had.
void BetMemo::MarkByOdds(int kind, int32_t x) {
  if (x < 10) return;
  const bool noOdds = Bets().WindowFlag.IsOn(pmem_flag::kNoOddsAtLeast);
  for (auto& t : Tickets) {
    TFoData& fo = *t;
    if ((fo.Flags & kFoRefunded) != 0) continue;
    // Kind 0 marks odds of at least x, and tickets without odds if the option says so. The other
    // kinds mark odds up to x and need known odds, or each 0 would count as low.
    const bool on = kind == 0 ? (fo.Odds10 >= x || (fo.Odds10 == 0 && noOdds))
                              : (fo.Odds10 > 0 && fo.Odds10 <= x);
    SetRowMark(fo, on);
  }
  ComputeAreaRates();
}

// Tag 0 marks 0.2 to 9.9, and tags 1, 2 and 3 mark from 100.0, 500.0 and 1000.0 up. Tickets
// outside the band lose their mark.
void BetMemo::MarkByOddsBand(int tag) {
  static constexpr int32_t kAbove[] = {0, 999, 4999, 9999};
  if (tag < 0 || tag > 3) return;
  const bool noOdds = Bets().WindowFlag.IsOn(pmem_flag::kNoOddsAtLeast);
  for (auto& t : Tickets) {
    TFoData& fo = *t;
    if ((fo.Flags & kFoRefunded) != 0) continue;
    const bool on = tag == 0 ? (fo.Odds10 > 1 && fo.Odds10 < 100)
                             : ((fo.Odds10 > kAbove[tag] && fo.Odds10 < 999999999) ||
                                (fo.Odds10 == 0 && noOdds));
    SetRowMark(fo, on);
  }
  ComputeAreaRates();
}

void BetMemo::MarkArea(int area) {
  for (auto& t : Tickets) SetRowMark(*t, t->Area == area);
  ComputeAreaRates();
}

// Only adds marks, unlike MarkArea, so calls for several horses build up a union.
void BetMemo::MarkHorse(int h) {
  const int bracket = UmabanToWaku(h, Runners());
  for (auto& t : Tickets) {
    TFoData& fo = *t;
    bool on = false;
    switch (fo.BetType) {
      case kFoWin:
      case kFoPlace:
        on = fo.Horse1 == h;
        break;
      case kFoBracket:
        on = fo.Horse1 != 0 && (fo.Horse1 == bracket || fo.Horse2 == bracket);
        break;
      case kFoQuinella:
      case kFoWide:
      case kFoExacta:
        on = fo.Horse1 == h || fo.Horse2 == h;
        break;
      case kFoTrio:
      case kFoTrifecta:
        on = fo.Horse1 == h || fo.Horse2 == h || fo.Horse3 == h;
        break;
      default:
        // A multi ticket is marked whatever h is; the horses inside its MultiSpec are not looked
        // at.
        on = fo.Horse1 != 0 && IsMultiBetType(fo.BetType);
        break;
    }
    if (on) SetRowMark(fo, true);
  }
  ComputeAreaRates();
}

void BetMemo::MarkDuplicates() {
  for (auto& t : Tickets) {
    if ((t->Flags & kFoDuplicate) != 0) SetRowMark(*t, true);
  }
  RefreshTickets();
}

// Empty rows are left out even when marked. Multi tickets pass because ParseTicketCodes gives them
// Horse1 = 1.
std::vector<int> BetMemo::MarkedTickets() const {
  std::vector<int> marked;
  for (int i = 0; i < TicketCount(); ++i) {
    const TFoData& fo = *Tickets[static_cast<size_t>(i)];
    if (fo.Horse1 != 0 && (fo.Flags & kFoFilter1) != 0) marked.push_back(i);
  }
  return marked;
}

void BetMemo::DeleteMarked(int tag) {
  // From the end up, so an erase does not shift rows still to be visited. Tag 0 deletes the marked
  // rows, any other tag the unmarked ones, empty rows included.
  for (int i = TicketCount() - 1; i >= 0; --i) {
    const bool marked = (Tickets[static_cast<size_t>(i)]->Flags & kFoFilter1) != 0;
    if (marked == (tag == 0)) Tickets.erase(Tickets.begin() + i);
  }
  RefreshTickets();
}

void BetMemo::SetMarkedArea(int area) {
  if (area < 0 || area >= AreaCount()) return;
  for (int i : MarkedTickets()) Tickets[static_cast<size_t>(i)]->Area = static_cast<uint8_t>(area);
  ComputeAreaRates();
}

void BetMemo::ClearMarkedAmounts() {
  for (int i : MarkedTickets()) Tickets[static_cast<size_t>(i)]->Amount = 0;
  RefreshTickets();
}

void BetMemo::DeleteDuplicates() {
  for (int i = TicketCount() - 1; i >= 1; --i) {
    if ((Tickets[static_cast<size_t>(i)]->Flags & kFoDuplicate) == 0) continue;
    Tickets.erase(Tickets.begin() + i);
    // The flags are worked out again after each erase, since a removal can leave its twin as the
    // only one of its kind. Index 0 is never tested, so the topmost copy stays.
    MarkDuplicateTickets();
  }
  RefreshTickets();
}

// Each flagged ticket adds its amount to the first equal one above it and goes: amounts 3, 2 and 5
// become 3 + 5 = 8, then 10. Areas are not compared, and the upper ticket keeps its own.
void BetMemo::SumDuplicates() {
  for (int i = TicketCount() - 1; i >= 1; --i) {
    const TFoData& fo = *Tickets[static_cast<size_t>(i)];
    if ((fo.Flags & kFoDuplicate) == 0) continue;
    for (int j = 0; j < i; ++j) {
      TFoData& top = *Tickets[static_cast<size_t>(j)];
      if (top.BetType != fo.BetType || top.Horse1 != fo.Horse1 || top.Horse2 != fo.Horse2 ||
          top.Horse3 != fo.Horse3)
        continue;
      // Multi tickets share the same horse fields, so only their spec tells them apart.
      if (fo.BetType >= 9 && TrimBlanks(top.MultiSpec) != TrimBlanks(fo.MultiSpec)) continue;
      top.Amount += fo.Amount;
      // This destroys the ticket fo refers to, so the loop has to be left at once.
      Tickets.erase(Tickets.begin() + i);
      break;
    }
  }
  RefreshTickets();
}

void BetMemo::DeleteArea(int area) {
  std::erase_if(Tickets, [area](const std::unique_ptr<TFoData>& t) { return t->Area == area; });
  RefreshTickets();
}

// For classes 4, 7, 4, tag 10 numbers them by first appearance as 0, 1, 0, and tag 11 by run as 0,
// 1, 2. Tag 1 reverses the class order, and other tags use the class itself.
void BetMemo::SpreadAreasByBetType(int tag) {
  const int areas = AreaCount();
  std::map<int, int> firstSeen;
  int run = -1;
  int previous = -1;
  for (auto& t : Tickets) {
    TFoData& fo = *t;
    const int cls = TicketClass(fo);
    int value = cls;
    if (tag == 1) {
      value = 7 - cls;
    } else if (tag == 10) {
      value = firstSeen.try_emplace(cls, static_cast<int>(firstSeen.size())).first->second;
    } else if (tag == 11) {
      if (cls != previous) ++run;
      value = run;
    }
    previous = cls;
    // Tag 1 can go below zero: class 8 gives -1, which with 12 areas becomes 11. AreaCount() must
    // be above 0.
    fo.Area = static_cast<uint8_t>(((value % areas) + areas) % areas);
  }
  RefreshTickets();
}

}  // namespace zelq
