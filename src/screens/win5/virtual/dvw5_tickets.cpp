// The virtual WIN5 screen's ticket list: making, editing, marking and
// pricing tickets, their totals and balance, their texts and the duplicate
// test. Duplicates are found through a hash of each ticket's horses, so
// 10,000 tickets cost one pass instead of a comparison of every pair.
#include "screens/win5/virtual/dvw5_tickets.h"

#include <algorithm>
#include <unordered_map>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/date_texts.h"
#include "foundation/input_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

constexpr uint32_t kTicketYellow = 0x00FFFF;
constexpr uint32_t kTicketLightCyan = 0xFFFF80;

// Eighteen slots per leg with horses counted from 1: leg 0, horse 1 is slot 0 and leg 4, horse 18
// is slot 89.
size_t PickAt(int leg, int horse) { return static_cast<size_t>(18 * leg + horse - 1); }

}  // namespace

// A Cursor of -1 or past the end means that no ticket is current, so methods that act on the
// current ticket ask here first.
bool Dvw5Tickets::HasCursor() const {
  return Cursor >= 0 && Cursor < static_cast<int>(s_.FocusList.size());
}

// Shows the message itself, so callers simply return when it fails. They call it before touching
// the list.
bool Dvw5Tickets::CanAdd() const {
  if (s_.FocusList.size() < kDvw5MaxTickets) return true;
  Vlm().messenger().Show(SJ(u8"買い目は最大１万件までです.これ以上追加できません."));
  return false;
}

// Counts up to the field size only, so a pick stored for a number beyond the runners does not
// enter the price.
int Dvw5Tickets::PickCount(const TW5FoData& fo, int leg) const {
  int n = 0;
  const int runners = s_.Runners(leg);
  for (int h = 1; h <= runners; ++h) n += fo.Picks[PickAt(leg, h)] != 0 ? 1 : 0;
  return n;
}

// Multiplies the picks of the legs: 2, 1, 3, 1 and 2 give 12. One empty leg makes the whole ticket
// 0, and the loop stops there.
int64_t Dvw5Tickets::Combinations(const TW5FoData& fo) const {
  int64_t product = 1;
  for (int leg = 0; leg < kW5Legs && product > 0; ++leg) product *= PickCount(fo, leg);
  return product;
}

std::unique_ptr<TW5FoData> Dvw5Tickets::NewTicket() const {
  auto fo = std::make_unique<TW5FoData>();
  // One unit, which is 100 yen per combination.
  fo->Amount = 1;
  return fo;
}

// Replaces the ticket's horses with the current selection and drops its old result, while its
// amount and mark flag stay. Points is not updated here, so callers run UpdateFocusTotals once the
// ticket is in the list.
void Dvw5Tickets::StoreMarksToFocus(TW5FoData& fo) {
  fo.VoteResult = 0;
  fo.Refunded = 0;
  fo.Payout = 0;
  fo.Picks.fill(0);
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    const int runners = s_.Runners(static_cast<int>(i));
    for (int h = 1; h <= runners; ++h) {
      uint8_t& mark = s_.SelMarks[i][static_cast<size_t>(h)];
      if (mark == 0) continue;
      if (s_.Scratched(leg, h)) {
        // The selection is corrected too: the scratched horse loses its mark on the screen's side
        // as well as being left out of the ticket.
        mark = 0;
      } else {
        fo.Picks[PickAt(leg, h)] = 1;
      }
    }
  }
}

void Dvw5Tickets::LoadFocusToMarks(int n) {
  if (n < 0 || n >= static_cast<int>(s_.FocusList.size())) return;
  const TW5FoData& fo = *s_.FocusList[static_cast<size_t>(n)];
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    const int runners = s_.Runners(static_cast<int>(i));
    // Cleared as a whole first, because the loop writes only up to the field size and would leave
    // older marks beyond it.
    s_.SelMarks[i].fill(0);
    for (int h = 1; h <= runners; ++h)
      s_.SelMarks[i][static_cast<size_t>(h)] = fo.Picks[PickAt(leg, h)] != 0 ? 1 : 0;
  }
}

// The limit is tested before StoreMarksToFocus, so a full list changes neither the tickets nor the
// selection.
bool Dvw5Tickets::AddSelection(bool moveCursor) {
  if (!CanAdd()) return false;
  auto fo = NewTicket();
  StoreMarksToFocus(*fo);
  s_.FocusList.push_back(std::move(fo));
  if (moveCursor) Cursor = static_cast<int>(s_.FocusList.size()) - 1;
  UpdateFocusTotals();
  return true;
}

bool Dvw5Tickets::InsertSelection() {
  if (!HasCursor() || !CanAdd()) return false;
  auto fo = NewTicket();
  StoreMarksToFocus(*fo);
  // The new ticket takes the cursor's row and pushes the old one down. Cursor keeps its number and
  // so now points at the new ticket.
  s_.FocusList.insert(s_.FocusList.begin() + Cursor, std::move(fo));
  UpdateFocusTotals();
  return true;
}

bool Dvw5Tickets::CopySelectionToCursor() {
  if (!HasCursor()) return false;
  StoreMarksToFocus(*s_.FocusList[static_cast<size_t>(Cursor)]);
  UpdateFocusTotals();
  return true;
}

bool Dvw5Tickets::AddEmpty() {
  if (!CanAdd()) return false;
  s_.FocusList.push_back(NewTicket());
  Cursor = static_cast<int>(s_.FocusList.size()) - 1;
  UpdateFocusTotals();
  return true;
}

bool Dvw5Tickets::ReadIpatString(std::string_view text) {
  const std::string_view t = TrimView(text);
  if (t.empty() || !CanAdd()) return false;
  auto fo = std::make_unique<TW5FoData>();
  // The code is decoded into a ticket that is not yet in the list, so a bad string leaves the list
  // unchanged.
  if (DecodeW5VoteCode(t, *fo) < 0) {
    Vlm().messenger().Show(SJ(u8"文字列が正しくありません.\r\n\r\n[") + std::string(text) + "]");
    return false;
  }
  // Set after decoding, so the ticket arrives without a stake. Its combinations count in the
  // totals, but its money is 0 until an amount is entered.
  fo->Amount = 0;
  s_.FocusList.push_back(std::move(fo));
  UpdateFocusTotals();
  return true;
}

// The deleting commands that pick out single tickets share this step. Rows beyond the end of
// `gone` are kept. Cursor keeps its row number, not its ticket: after a deletion above it, it
// points at a later ticket. It is pulled back to the last row if needed, which is -1 for an empty
// list.
void Dvw5Tickets::Remove(const std::vector<bool>& gone) {
  TW5FoList kept;
  kept.reserve(s_.FocusList.size());
  for (size_t n = 0; n < s_.FocusList.size(); ++n) {
    if (n >= gone.size() || !gone[n]) kept.push_back(std::move(s_.FocusList[n]));
  }
  s_.FocusList = std::move(kept);
  if (Cursor >= static_cast<int>(s_.FocusList.size()))
    Cursor = static_cast<int>(s_.FocusList.size()) - 1;
  UpdateFocusTotals();
}

bool Dvw5Tickets::DelThisFocus() {
  if (!HasCursor()) return false;
  std::vector<bool> gone(s_.FocusList.size());
  gone[static_cast<size_t>(Cursor)] = true;
  Remove(gone);
  return true;
}

bool Dvw5Tickets::DelAllFocus() {
  if (s_.FocusList.empty()) return false;
  if (Vlm().messenger().Ask(SJ(u8" 全ての買い目を削除しますか？  ")) != Answer::kYes) return false;
  s_.ClearFocusList();
  Cursor = -1;
  UpdateFocusTotals();
  return true;
}

bool Dvw5Tickets::DelMarkFocus(int tag) {
  if (Vlm().messenger().Ask(SJ(u8" マーク") + (tag == 0 ? SJ(u8"された") : SJ(u8"されていない")) +
                            SJ(u8"買い目を削除しますか？  ")) != Answer::kYes)
    return false;
  std::vector<bool> gone(s_.FocusList.size());
  for (size_t n = 0; n < gone.size(); ++n) {
    const bool marked = (s_.FocusList[n]->Flags & kW5FoMarked) != 0;
    // Tag 0 deletes the marked tickets, any other tag the unmarked ones, matching the wording of
    // the question.
    gone[n] = tag == 0 ? marked : !marked;
  }
  Remove(gone);
  return true;
}

// Two tickets are duplicates when these keys match: the stored Points and then one '0' or '1' per
// runner, with '|' closing each leg. The amount is left out, so the same horses at different
// stakes still match. Points comes from UpdateFocusTotals, which must have run after the last
// change of horses.
std::string Dvw5Tickets::TicketKey(const TW5FoData& fo) const {
  std::string key(reinterpret_cast<const char*>(&fo.Points), sizeof fo.Points);
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const int runners = s_.Runners(leg);
    for (int h = 1; h <= runners; ++h) key += fo.Picks[PickAt(leg, h)] != 0 ? '1' : '0';
    key += '|';
  }
  return key;
}

// Flags every member of a group with equal keys, the first one included. In simulation mode
// nothing is flagged.
std::vector<bool> Dvw5Tickets::DuplicateFlags() const {
  std::vector<bool> dup(s_.FocusList.size());
  if (s_.SimulationMode) return dup;
  std::unordered_map<std::string, std::vector<size_t>> groups;
  groups.reserve(dup.size());
  for (size_t n = 0; n < dup.size(); ++n) groups[TicketKey(*s_.FocusList[n])].push_back(n);
  for (const auto& [k, members] : groups) {
    if (members.size() < 2) continue;
    for (const size_t n : members) dup[n] = true;
  }
  return dup;
}

// Keeps the flags between calls, for drawing many rows. They are rebuilt after UpdateFocusTotals
// has dropped them or when the list size differs. A change of horses that skips UpdateFocusTotals
// would therefore leave old flags in use. The reference is to a member that a later call may
// refill.
const std::vector<bool>& Dvw5Tickets::Duplicates() {
  if (!duplicatesKept_ || duplicates_.size() != s_.FocusList.size()) {
    duplicates_ = DuplicateFlags();
    duplicatesKept_ = true;
  }
  return duplicates_;
}

bool Dvw5Tickets::IsDuplicateFocus(int n) const {
  if (n < 0 || n >= static_cast<int>(s_.FocusList.size())) return false;
  // Each call makes a full pass over the list, so loops over rows should take Duplicates()
  // instead.
  return DuplicateFlags()[static_cast<size_t>(n)];
}

int Dvw5Tickets::DelDupFocus() {
  // The first of each group stays: every later copy goes.
  const std::vector<bool> dup = DuplicateFlags();
  std::vector<bool> gone(dup.size());
  std::unordered_map<std::string, bool> seen;
  int count = 0;
  for (size_t n = 0; n < dup.size(); ++n) {
    if (!dup[n]) continue;
    // emplace reports false for a key already present, which marks a later copy. If rows 0, 3 and
    // 7 are equal, 3 and 7 go and the message says 2.
    if (!seen.emplace(TicketKey(*s_.FocusList[n]), true).second) {
      gone[n] = true;
      ++count;
    }
  }
  if (count > 0) Remove(gone);
  Vlm().messenger().Show(count > 0
                             ? std::to_string(count) + SJ(u8" 件の重複した買い目を削除しました.")
                             : SJ(u8"重複した買い目はありませんでした."));
  return count;
}

bool Dvw5Tickets::RangeDeleteFocus(const std::vector<int>& tickets) {
  if (tickets.empty()) return false;
  if (Vlm().messenger().Ask(SJ(u8" 選択した行の買い目を全て削除しますか？  ")) != Answer::kYes)
    return false;
  std::vector<bool> gone(s_.FocusList.size());
  for (const int n : tickets) {
    // Flagging rows first makes the order of the numbers irrelevant and repeats harmless. Numbers
    // outside the list are skipped.
    if (n >= 0 && n < static_cast<int>(gone.size())) gone[static_cast<size_t>(n)] = true;
  }
  Remove(gone);
  return true;
}

// Tag 0 sets the mark and any other tag removes it; the other flag bits are left alone.
void Dvw5Tickets::RangeMarkFocus(const std::vector<int>& tickets, int tag) {
  for (const int n : tickets) {
    if (n < 0 || n >= static_cast<int>(s_.FocusList.size())) continue;
    uint8_t& f = s_.FocusList[static_cast<size_t>(n)]->Flags;
    f = tag == 0 ? static_cast<uint8_t>(f | kW5FoMarked) : static_cast<uint8_t>(f & ~kW5FoMarked);
  }
  UpdateFocusTotals();
}

void Dvw5Tickets::MarkUpperLower(int tag) {
  if (!HasCursor()) return;
  const int last = static_cast<int>(s_.FocusList.size()) - 1;
  // Tag 1 marks from the first row to the cursor, any other tag from the cursor to the last row.
  // Marks outside that range stay as they are.
  MarkBetween(tag == 1 ? 0 : Cursor, tag == 1 ? Cursor : last, true);
}

void Dvw5Tickets::ClearAllMarks() {
  for (auto& fo : s_.FocusList) fo->Flags &= static_cast<uint8_t>(~kW5FoMarked);
  UpdateFocusTotals();
}

void Dvw5Tickets::MarkDupFocus() {
  const std::vector<bool> dup = DuplicateFlags();
  for (size_t n = 0; n < dup.size(); ++n) {
    if (dup[n]) s_.FocusList[n]->Flags |= kW5FoMarked;
  }
  UpdateFocusTotals();
}

void Dvw5Tickets::ToggleMark(int n) {
  if (n < 0 || n >= static_cast<int>(s_.FocusList.size())) return;
  s_.FocusList[static_cast<size_t>(n)]->Flags ^= kW5FoMarked;
}

// The ends may come in either order, so 7 and 3 mark rows 3 to 7. A start outside the list falls
// back to `to`, leaving that single row, while an end outside the list cancels the call.
void Dvw5Tickets::MarkBetween(int from, int to, bool on) {
  const int size = static_cast<int>(s_.FocusList.size());
  if (to < 0 || to >= size) return;
  if (from < 0 || from >= size) from = to;
  std::vector<int> rows;
  for (int n = std::min(from, to); n <= std::max(from, to); ++n) rows.push_back(n);
  RangeMarkFocus(rows, on ? 0 : 1);
}

int Dvw5Tickets::MarkedCount() const {
  int n = 0;
  for (const auto& fo : s_.FocusList) n += (fo->Flags & kW5FoMarked) != 0 ? 1 : 0;
  return n;
}

// Reads an amount in units of 100 yen. Only plain digits pass: a sign, a comma or an inner space
// fails. 0 is accepted and means no amount. On failure *amount is left untouched.
bool Dvw5Tickets::ParseAmount(std::string_view text, int32_t* amount) {
  const std::string_view t = TrimView(text);
  // Nine digits at most, so the sum stays at or below 999,999,999 and fits in 32 bits.
  if (t.empty() || t.size() > 9) return false;
  int32_t v = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  // A ticket above 10,000 units could never be voted (one vote holds at
  // most 1,000,000 yen), and the vote code holds five hexadecimal digits.
  if (v > 10000) return false;
  *amount = v;
  return true;
}

// The input box starts with "1". A cancelled box and an invalid text both return false, and the
// callers then change nothing.
bool Dvw5Tickets::AskAmount(int32_t* amount) const {
  std::string text = "1";
  if (!Dialogs().InputText(SJ(u8"金額の指定"),
                           SJ(u8"１点あたりの金額を指定して下さい(x100円/100円単位)"), &text))
    return false;
  return ParseAmount(text, amount);
}

bool Dvw5Tickets::EntFocusBuy() {
  if (!HasCursor()) return false;
  int32_t amount = 0;
  if (!AskAmount(&amount)) return false;
  s_.FocusList[static_cast<size_t>(Cursor)]->Amount = amount;
  UpdateFocusTotals();
  return true;
}

bool Dvw5Tickets::RangeSetBuy(const std::vector<int>& tickets) {
  if (tickets.empty()) return false;
  // Asked once, then applied to each valid row.
  int32_t amount = 0;
  if (!AskAmount(&amount)) return false;
  for (const int n : tickets) {
    if (n >= 0 && n < static_cast<int>(s_.FocusList.size()))
      s_.FocusList[static_cast<size_t>(n)]->Amount = amount;
  }
  UpdateFocusTotals();
  return true;
}

// Recomputes everything derived from the ticket list: each ticket's Points, the totals, the
// caption texts and the balance line. Each method that changes a ticket's horses or amount, or the
// list itself, has to end with it.
void Dvw5Tickets::UpdateFocusTotals() {
  // The duplicate flags depend on the horses and Points, so the kept ones are dropped here and
  // Duplicates() rebuilds them when next asked.
  duplicatesKept_ = false;
  TotalCombos = TotalStake = TotalPayout = TotalRefund = 0;
  if (s_.FocusList.empty()) {
    GridShown = false;
    TensuText.clear();
    KingakuText.clear();
    ShushiShown = false;
    // The shared WIN5 record is reset too; otherwise it would keep the totals of tickets that are
    // gone.
    s_.Win5.TotalStake = 0;
    s_.Win5.TotalPoints = 0;
    return;
  }
  GridShown = true;
  TallyW5FoList(s_.Win5, s_.FocusList, true);
  for (auto& p : s_.FocusList) {
    TW5FoData& fo = *p;
    const int64_t combos = Combinations(fo);
    // TicketKey reads this stored value, so it has to agree with the current horses.
    fo.Points = static_cast<int32_t>(combos);
    TotalCombos += combos;
    // Stake and refund are summed in units of 100 yen, but the payout in yen. Twelve combinations
    // at amount 3 are 36 units, shown as 3,600 yen.
    TotalStake += combos * fo.Amount;
    if (fo.Amount != 0 && fo.Payout != 0)
      TotalPayout += static_cast<int64_t>(fo.Amount) * fo.Payout;
    if (fo.Amount != 0 && fo.Refunded > 0)
      TotalRefund += static_cast<int64_t>(fo.Amount) * fo.Refunded;
  }
  // Written after TallyW5FoList has run on the same record, so these sums are the values that
  // stand.
  s_.Win5.TotalStake = TotalStake;
  s_.Win5.TotalPoints = TotalCombos;
  TensuText =
      StrFormat(SJ(u8"点数計 ： %1s 点( %1d 件)").c_str(), Int64ToCommaStr(TotalCombos).c_str(),
                static_cast<int>(s_.FocusList.size()));
  KingakuText =
      StrFormat(SJ(u8"金額計 ： %1s 円").c_str(), Int64ToCommaStr(TotalStake * 100).c_str());

  std::string text;
  if (s_.Win5.PayoutCount > 0 || s_.Win5.CarryOut > 0) {
    // Refunded units do not count as spent. A stake of 36 units with 6 refunded and a payout of
    // 5,000 yen gives 3,000 paid and a balance of +2,000.
    const int64_t paid = (TotalStake - TotalRefund) * 100;
    const int64_t balance = TotalPayout - paid;
    text =
        SJ(u8" 収支：") + (TotalPayout > paid ? "+" : "") + Int64ToCommaStr(balance) + SJ(u8"円");
    // Payout and then refund are put in front of the text, so the finished line reads refund,
    // payout, balance.
    if (TotalPayout > 0)
      text = StrFormat(SJ(u8" 払戻計：%1s円").c_str(), Int64ToCommaStr(TotalPayout).c_str()) + " " +
             text;
    if (TotalRefund > 0)
      text = StrFormat(SJ(u8" 返還計：%1s円").c_str(), Int64ToCommaStr(TotalRefund * 100).c_str()) +
             " " + text;
    ShushiColour = TotalPayout > 0 ? kTicketYellow : kTicketLightCyan;
  } else if (TotalRefund > 0) {
    // With refunds but no payout results or carry-over there is no balance to show, so the line
    // pairs the refund with the total stake.
    text = StrFormat(SJ(u8" 返還計：%1s 円").c_str(), Int64ToCommaStr(TotalRefund * 100).c_str()) +
           SJ(u8"　") + KingakuText;
    ShushiColour = -1;
  } else {
    ShushiShown = false;
    ShushiText.clear();
    return;
  }
  ShushiShown = true;
  ShushiText = text + " ";
}

std::string Dvw5Tickets::HorseText(int leg, int horse, int item) const {
  const size_t i = static_cast<size_t>(leg), h = static_cast<size_t>(horse);
  // An unknown rank becomes two blanks, the width of a number, so the columns stay aligned.
  const auto rank = [](int v) { return v == 0 ? std::string("  ") : StrFormat("%2d", v); };
  switch (item) {
    case kTicketUmaban:
      return std::to_string(horse);
    case kTicketUmaban2:
      return StrFormat("%2d", horse);
    case kTicketTanNinki:
      return rank(s_.TanNinki[i][h]);
    case kTicketFukuNinki:
      return rank(s_.FukuNinki[i][h]);
    case kTicketChakujun:
      return rank(s_.Chakujun[i][h]);
    default:
      break;
  }
  if (item >= kTicketLegUmaban1 && item <= kTicketLegUmaban5) return StrFormat("%2d", horse);
  if (item >= kTicketMark1 && item <= kTicketMark8) {
    // Without a race row the mark is empty, and the format below still pads it to two bytes, the
    // width of one double-byte character.
    const RaceTable* row = s_.LegRow(leg);
    const std::string mark =
        row != nullptr
            ? GetUmaMark(PartText(s_.Win5.RaceKeys[i], race_key::Race) + StrFormat("%2.2d", horse),
                         item - kTicketMark1 + 1)
            : std::string();
    return StrFormat("%-2s", mark.c_str());
  }
  return {};
}

// The last two digits of kind choose what is written for each horse, and a hundreds digit of 1
// gives one line per leg. Kind 101 is horse numbers over several lines, kind 2 win ranks on a
// single line. An invalid row gives an empty text.
std::string Dvw5Tickets::FocusText(int n, int kind) const {
  if (n < 0 || n >= static_cast<int>(s_.FocusList.size())) return {};
  const TW5FoData& fo = *s_.FocusList[static_cast<size_t>(n)];
  const int item = kind % 100;
  const bool lines = kind / 100 == 1;
  const int64_t combos = Combinations(fo);
  // Joins a leg's horses with commas, or returns `none` when the leg has no pick.
  const auto legText = [&](int leg, std::string_view none) {
    std::string t;
    const int runners = s_.Runners(leg);
    for (int h = 1; h <= runners; ++h) {
      if (fo.Picks[PickAt(leg, h)] == 0) continue;
      if (!t.empty()) t += ",";
      t += HorseText(leg, h, item);
    }
    return t.empty() ? std::string(none) : t;
  };
  std::string text;
  if (lines) {
    for (int leg = 0; leg < kW5Legs; ++leg) {
      const std::string& key = s_.Win5.RaceKeys[static_cast<size_t>(leg)];
      // A key too short to hold place and race number is skipped, and the line then shows the
      // horses alone.
      if (key.size() >= 8) {
        text += PlaceName(StrToIntZ(PartOf(key, race_key::Place))) +
                StrFormat("%2dR ", StrToIntZ(PartOf(key, race_key::RaceNum)));
      }
      text += legText(leg, SJ(u8"(未指定)")) + "\r\n";
    }
    if (item == 0 || item == 1) {
      text += "\r\n" +
              StrFormat(SJ(u8"  [ %1d x %1d x %1d x %1d x %1d = %1lld 点 ]").c_str(),
                        PickCount(fo, 0), PickCount(fo, 1), PickCount(fo, 2), PickCount(fo, 3),
                        PickCount(fo, 4), static_cast<long long>(combos)) +
              "\r\n";
    }
    return text;
  }
  if (item == 2) text = SJ(u8"人気 ");
  if (item == 3) text = SJ(u8"複勝人気 ");
  if (item == 4) text = SJ(u8"着順 ");
  if (item >= 10 && item <= 17) text = SJ(u8"馬印:") + MarkSymbolText(item - 9) + " ";
  // Items 5 to 9 show a single leg: item 7 returns leg 2 in brackets, without the combination
  // count.
  if (item >= 5 && item <= 9) return "[" + legText(item - 5, SJ(u8"未")) + "]";
  for (int leg = 0; leg < kW5Legs; ++leg) {
    if (leg > 0) text += "-";
    text += "[" + legText(leg, SJ(u8"未")) + "]";
  }
  // The sum of ranks makes sense only for one horse per leg, which a count of exactly 1 ensures.
  // Ranks 1, 3, 2, 5 and 1 add " (和 12) ".
  if ((item == 2 || item == 3) && combos == 1) {
    int sum = 0;
    for (int leg = 0; leg < kW5Legs; ++leg) {
      const size_t i = static_cast<size_t>(leg);
      for (int h = 1; h <= 18; ++h) {
        if (fo.Picks[PickAt(leg, h)] == 0) continue;
        sum += item == 2 ? s_.TanNinki[i][static_cast<size_t>(h)]
                         : s_.FukuNinki[i][static_cast<size_t>(h)];
      }
    }
    text += StrFormat(SJ(u8" (和 %2d) ").c_str(), sum);
  }
  if (combos > 1) text += StrFormat(SJ(u8" (%1lld点)").c_str(), static_cast<long long>(combos));
  return text;
}

// Puts the one-line text above the multi-line lists of numbers and win ranks. The finishing order
// is added only once the first leg's count is above 0.
std::string Dvw5Tickets::FocusDetails(int n) const {
  std::string t = FocusText(n, 0) + "\r\n\r\n" + SJ(u8"【馬番】") + "\r\n" + FocusText(n, 101) +
                  "\r\n" + SJ(u8"【人気】") + "\r\n" + FocusText(n, 102) + "\r\n";
  if (s_.Win5.LegCounts[0] > 0) t += SJ(u8"【着順】") + "\r\n" + FocusText(n, 104);
  return t;
}

void Dvw5Tickets::ShowDetails(int n) const {
  if (n < 0 || n >= static_cast<int>(s_.FocusList.size())) return;
  ShowDataDump(FocusDetails(n), Date8ToJpText(s_.DayDate));
}

// A ticket hits when each leg holds one of that leg's up to two winners. An undecided leg has 0 in
// both places, so the answer stays false until all five legs are known.
bool Dvw5Tickets::IsFocusHit(int n) const {
  if (n < 0 || n >= static_cast<int>(s_.FocusList.size())) return false;
  const TW5FoData& fo = *s_.FocusList[static_cast<size_t>(n)];
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const auto& w = s_.Win5.Winners[static_cast<size_t>(leg)];
    // The range test comes before the lookup because a winner of 0 on leg 0 would give slot -1.
    const bool held = (w[0] >= 1 && w[0] <= 18 && fo.Picks[PickAt(leg, w[0])] != 0) ||
                      (w[1] >= 1 && w[1] <= 18 && fo.Picks[PickAt(leg, w[1])] != 0);
    if (!held) return false;
  }
  return true;
}

// In linked mode the selection and the cursor's ticket are kept equal. With a cursor that ticket
// is overwritten, even by an empty selection. Without one a ticket is added, provided at least one
// horse is chosen. False is returned only when the list is full.
bool Dvw5Tickets::SyncSelection() {
  if (!s_.Linked || s_.SimulationMode) return true;
  if (HasCursor()) {
    StoreMarksToFocus(*s_.FocusList[static_cast<size_t>(Cursor)]);
    UpdateFocusTotals();
    return true;
  }
  int picked = 0;
  for (int leg = 0; leg < kW5Legs; ++leg) picked += s_.SelCount(leg);
  if (picked == 0) return true;
  // CanAdd is not used here: linked mode must also be switched off, and the message says so. With
  // it left on, each later sync would run into the same limit.
  if (s_.FocusList.size() >= kDvw5MaxTickets) {
    s_.Linked = false;
    Vlm().messenger().Show(
        SJ(u8"買い目は最大１万件までです．これ以上買い目を追加できませんので、同期モードをオフにし"
           u8"ます."));
    return false;
  }
  auto fo = NewTicket();
  StoreMarksToFocus(*fo);
  s_.FocusList.push_back(std::move(fo));
  Cursor = static_cast<int>(s_.FocusList.size()) - 1;
  UpdateFocusTotals();
  return true;
}

// The strings are static, so the returned reference stays valid. A column outside 0 to 6 gets an
// empty header, and a new column needs the size and the bound changed together.
const std::string& Dvw5Tickets::FocusHeader(int column) {
  static const std::array<std::string, 7> kHeaders = {
      SJ(u8" No."),      SJ(u8"各Ｒの頭数/買い目"), SJ(u8" 点数"), SJ(u8"  @金額"),
      SJ(u8"   総金額"), SJ(u8"配当/返還"),         SJ(u8"買い目")};
  static const std::string kNone;
  return column >= 0 && column < 7 ? kHeaders[static_cast<size_t>(column)] : kNone;
}

}  // namespace zelq
