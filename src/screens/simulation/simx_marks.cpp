// The simulation window's marks: marking and unmarking rows by position,
// by range of payout, payout popularity or return, by race id, the
// deletion of marked or unmarked rows and the duplicates.
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/simulation/simx_screen.h"

namespace zelq {
namespace {

// Marks, deletes and lists the rows of a simulation run, with a row's mark held as one bit of its
// RowFlags. Two numberings are in play: RowAt and RowCount work in the order of the displayed
// list, while run_.Rows is in storage order, and StorageIndex leads from the first to the second.
// Deletions are first collected as flags by storage index and then carried out together by
// RemoveRows, which sorts again. Methods that change marks or rows end with ShowSummary. ListKeys
// and LinkRaceKeys change nothing and gather the keys of the rows in a chosen set.
constexpr uint8_t kSimxMarkBit = 1;

// Both ends belong to the range; with low above high nothing matches.
bool InRange(int64_t v, int low, int high) { return v >= low && v <= high; }

// The test of a range mark by its item (the tag mod 100).
bool RangeTest(const TSimxData& r, int item, int low, int high) {
  namespace p = simx_pay;
  const auto pay = [&r](int slot) {
    return static_cast<int64_t>(r.Pay[static_cast<size_t>(slot)]);
  };
  const auto nin = [&r](int slot) {
    return static_cast<int64_t>(r.PayNinki[static_cast<size_t>(slot)]);
  };
  const auto ninL = [&r](int slot) {
    return static_cast<int64_t>(r.PayNinkiL[static_cast<size_t>(slot)]);
  };
  const auto in = [low, high](int64_t v) { return InRange(v, low, high); };
  switch (item) {
    case SimxScreen::kRangeWin:
      return in(pay(p::Win));
    case SimxScreen::kRangePlaceAny:
      // A third payout of 0 means there is none, so it must not match a range that starts at 0.
      return in(pay(p::Place)) || in(pay(p::Place + 1)) ||
             (in(pay(p::Place + 2)) && pay(p::Place + 2) != 0);
    case SimxScreen::kRangePlaceAll:
      // Here an absent third payout is passed over: 150, 230 and 0 match the range 100 to 300.
      return in(pay(p::Place)) && in(pay(p::Place + 1)) &&
             (in(pay(p::Place + 2)) || pay(p::Place + 2) == 0);
    case SimxScreen::kRangeBracket:
      return in(pay(p::Bracket));
    case SimxScreen::kRangeQuinella:
      return in(pay(p::Quinella));
    case SimxScreen::kRangeExacta:
      return in(pay(p::Exacta));
    case SimxScreen::kRangeTrio:
      return in(pay(p::Trio));
    case SimxScreen::kRangeTrifecta:
      return in(pay(p::Trifecta));
    case SimxScreen::kRangeWideAny:
      return in(pay(p::Wide)) || in(pay(p::Wide + 1)) || in(pay(p::Wide + 2));
    case SimxScreen::kRangeWideAll:
      return in(pay(p::Wide)) && in(pay(p::Wide + 1)) && in(pay(p::Wide + 2));
    case SimxScreen::kRangeHitPay:
      return in(r.HitPay);
    // Popularity: place 0..4, bracket 5..7, quinella 8..10, wide 11..17;
    // exacta 0..5, trio 6..8, trifecta 9..14 of the long ones.
    case SimxScreen::kRangeWinNinki:
      // The win popularity is that of the first finisher and does not come from the payout
      // popularity slots.
      return in(r.ChakuNinki[0]);
    case SimxScreen::kRangePlaceNinkiAny:
      return in(nin(0)) || in(nin(1)) || (in(nin(2)) && nin(2) != 0);
    case SimxScreen::kRangePlaceNinkiAll:
      return in(nin(0)) && in(nin(1)) && (in(nin(2)) || nin(2) == 0);
    case SimxScreen::kRangeBracketNinki:
      return in(nin(5));
    case SimxScreen::kRangeQuinellaNinki:
      return in(nin(8));
    case SimxScreen::kRangeExactaNinki:
      return in(ninL(0));
    case SimxScreen::kRangeTrioNinki:
      return in(ninL(6));
    case SimxScreen::kRangeTrifectaNinki:
      return in(ninL(9));
    case SimxScreen::kRangeWideNinkiAny:
      return in(nin(11)) || in(nin(12)) || in(nin(13));
    case SimxScreen::kRangeWideNinkiAll:
      return in(nin(11)) && in(nin(12)) && in(nin(13));
    case SimxScreen::kRangeReturnRate: {
      // Without tickets there is no rate, and the division below would be by zero.
      if (r.TicketCount == 0) return false;
      const double rate = static_cast<double>(r.HitPay) / r.TicketCount;
      return rate >= low && rate <= high;
    }
    default:
      return false;
  }
}

// The race of a row for the duplicates: its race key and month and day.
std::string DuplicateRace(const TSimxData& r) { return r.RaceKey() + r.Month + r.Day; }

// Writes each ticket as four numbers of at least two digits: kind 3 with horses 5, 12 and 0 gives
// "03051200". The order of the tickets counts, so the same tickets in another order give another
// text.
std::string DuplicateTickets(const TSimxData& r) {
  std::string text;
  // The smallest of the three limits keeps the index inside Tickets even when TicketCount is
  // larger than the stored list.
  const size_t n =
      std::min<size_t>({r.TicketCount, r.Tickets.size(), static_cast<size_t>(MaxSimxTickets)});
  for (size_t i = 0; i < n; ++i) {
    const TSimxTicket& t = r.Tickets[i];
    text += StrFormat("%2.2d%2.2d%2.2d%2.2d", t.Kind, t.Uma1, t.Uma2, t.Uma3);
  }
  return text;
}

}  // namespace

// `remove` needs one flag per row, by storage index. The rows kept are moved into a new vector, so
// earlier row references and list positions no longer hold afterwards; SortNow then orders the
// list for the new rows.
void SimxScreen::RemoveRows(const std::vector<bool>& remove) {
  std::vector<TSimxData> kept;
  kept.reserve(run_.Rows.size());
  for (size_t i = 0; i < run_.Rows.size(); ++i) {
    if (!remove[i]) kept.push_back(std::move(run_.Rows[i]));
  }
  run_.Rows.swap(kept);
  SortNow();
}

// Takes list positions, both ends included, in either order, and clamps them to the list: with 10
// rows, 12 and 3 become 3 to 9. An op above kMarkMisses is ignored.
void SimxScreen::MarkRange(int op, int from, int to) {
  if (RowCount() == 0 || op > kMarkMisses) return;
  if (to < from) std::swap(from, to);
  from = std::max(from, 0);
  to = std::min(to, RowCount() - 1);
  std::vector<bool> remove(run_.Rows.size(), false);
  bool removing = false;
  for (int i = to; i >= from; --i) {
    TSimxData& r = RowAt(i);
    const bool marked = (r.RowFlags & kSimxMarkBit) != 0;
    // Only these three ops look at the row first; the others act on every row of the range.
    const bool touched = op == kMarkDeleteMarked ? marked
                         : op == kMarkHits         ? r.HitPay != 0
                         : op == kMarkMisses       ? r.HitPay <= 0
                                                   : true;
    if (!touched) continue;
    switch (op) {
      case kMarkClear:
        r.RowFlags &= static_cast<uint8_t>(~kSimxMarkBit);
        break;
      case kMarkInvert:
        r.RowFlags ^= kSimxMarkBit;
        break;
      case kMarkDeleteMarked:
      case kMarkDelete:
        // Rows are only noted here and removed after the loop, because removing one now would
        // shift the positions still to be visited.
        remove[StorageIndex(i)] = true;
        removing = true;
        break;
      default:
        // Plain marking, hits and misses all end here; they differ only in the rows that passed
        // the test above.
        r.RowFlags |= kSimxMarkBit;
        break;
    }
  }
  if (removing) RemoveRows(remove);
  cursorRow = 0;
  ShowSummary();
}

// Unlike the range operations, this leaves the cursor row where it is.
void SimxScreen::ToggleRowMark(int row) {
  if (row < 0 || row >= RowCount()) return;
  RowAt(row).RowFlags ^= kSimxMarkBit;
  ShowSummary();
}

// Invert and delete act on the cursor row alone. For other tags the last digit gives the
// direction: 0 runs from the top to the cursor, anything else from the cursor to the end, with the
// cursor row included both ways.
void SimxScreen::MarkCursorRange(int tag, int cursor) {
  if (tag == kMarkInvert || tag == kMarkDelete) {
    MarkRange(tag, cursor, cursor);
    return;
  }
  // Tags 20 and 21 are tied to clearing by name; for the rest the tens are the op itself.
  const int op = tag == 20 || tag == 21 ? kMarkClear : tag / 10;
  const bool upper = tag % 10 == 0;
  MarkRange(op, upper ? 0 : cursor, upper ? cursor : RowCount() - 1);
}

// Only prepares the question: unit, prompt and limits. The hundreds of the tag choose the kind of
// range, while MarkByRange reads the tag mod 100.
SimxScreen::MarkAsk SimxScreen::MarkRangeAsk(int tag) {
  MarkAsk a;
  switch (tag / 100) {
    case kRangeNinki: {
      a.unit = SJ(u8"人気");
      a.prompt = SJ(u8"マークするレースの配当の人気の範囲を指定して下さい");
      const int item = tag % 10;
      a.low = 1;
      // The upper limits are the numbers of possible combinations with 18 runners and 8 brackets:
      // 8*7/2+8 = 36 bracket pairs, 18*17/2 = 153 pairs, 18*17 = 306 ordered pairs, 816 triples
      // and 18*17*16 = 4896 ordered triples.
      a.high = item == kRangeBracket                                                      ? 36
               : item == kRangeQuinella || item == kRangeWideAny || item == kRangeWideAll ? 153
               : item == kRangeExacta                                                     ? 306
               : item == kRangeTrio                                                       ? 816
               : item == kRangeTrifecta                                                   ? 4896
                                                                                          : 18;
      break;
    }
    case kRangeReturn:
      a.unit = SJ(u8"％");
      a.prompt = SJ(u8"マークするレースの回収率の範囲を指定して下さい");
      a.high = 999999999;
      break;
    default:
      a.unit = SJ(u8"円");
      a.prompt = SJ(u8"マークするレースの配当の範囲を指定して下さい");
      a.high = 999999999;
      a.step = 100;
      break;
  }
  return a;
}

// Adds marks and clears none, so several ranges in turn build up a union.
void SimxScreen::MarkByRange(int tag, int low, int high) {
  if (RowCount() == 0) return;
  // The test is the tag mod 100: 0..9 payouts, 40 the hit payout, 50..59
  // payout popularity, 95 the return.
  const int test = tag % 100;
  for (TSimxData& r : run_.Rows) {
    if (RangeTest(r, test, low, high)) r.RowFlags |= kSimxMarkBit;
  }
  cursorRow = 0;
  ShowSummary();
}

// Marks just the first listed row of each race. The result counts matching lines, so a race given
// twice counts twice.
int SimxScreen::MarkRaceIds(const std::vector<std::string>& lines) {
  int count = 0;
  // The first row of each race in list order.
  std::unordered_map<std::string, int> first;
  // Walking backwards lets the lowest position overwrite the later ones.
  for (int i = RowCount() - 1; i >= 0; --i) first[RowAt(i).RaceKey()] = i;
  for (const std::string& line : lines) {
    std::string id(StripIdPrefix(TrimView(line)));
    id = id.substr(0, std::min<size_t>(id.size(), 16));
    if (id.size() < 2) continue;
    const int lead = std::atoi(id.substr(0, 2).c_str());
    std::string key;
    // The first two digits tell the forms apart: 20 from "2024" opens a race id that must be
    // converted, 05 a race key used as it is. The digit test rejects a sign, which atoi would
    // accept.
    if (lead >= 19 && lead <= 25 && std::isdigit(static_cast<unsigned char>(id[0])) != 0) {
      key = RaceIdToRaceKey(id);
    } else if (lead >= 1 && lead <= 10 && std::isdigit(static_cast<unsigned char>(id[0])) != 0) {
      key = id;
    } else {
      continue;
    }
    // Only the race part is compared, so longer input still finds its race.
    key = key.substr(0, std::min<size_t>(key.size(), 8));
    if (!IsRaceKey(key)) continue;
    const auto row = first.find(key);
    if (row == first.end()) continue;
    RowAt(row->second).RowFlags |= kSimxMarkBit;
    ++count;
  }
  ShowSummary();
  return count;
}

// With true the marked rows go; with false the unmarked ones go and the marked stay.
void SimxScreen::DeleteMarkedRows(bool marked) {
  std::vector<bool> remove(run_.Rows.size(), false);
  for (size_t i = 0; i < run_.Rows.size(); ++i)
    remove[i] = ((run_.Rows[i].RowFlags & kSimxMarkBit) != 0) == marked;
  RemoveRows(remove);
  cursorRow = 0;
  ShowSummary();
}

// Tags 0 and 1 delete, 2 and 3 mark; 1 and 3 also require the same tickets, where 0 and 2 compare
// the race alone.
void SimxScreen::Duplicates(int tag) {
  const bool data = tag == 1 || tag == 3;
  const bool mark = tag >= 2;
  std::vector<bool> remove(run_.Rows.size(), false);
  // The nearest earlier row of the same race (and tickets) by a map of the
  // last row seen of each: a run of 70,000 rows finds them in one pass.
  std::unordered_map<std::string, int> seen;
  for (int i = 0; i < RowCount(); ++i) {
    const TSimxData& r = RowAt(i);
    std::string key = DuplicateRace(r);
    // The count is part of the key because the ticket text stops at MaxSimxTickets.
    if (data) key += "/" + std::to_string(r.TicketCount) + "/" + DuplicateTickets(r);
    auto [it, added] = seen.try_emplace(std::move(key), i);
    if (added) continue;
    const int j = it->second;
    // The map moves on to the latest row, so copies at 2, 5 and 9 are paired as 5 with 2 and 9
    // with 5, which marks all three.
    it->second = i;
    if (mark) {
      RowAt(i).RowFlags |= kSimxMarkBit;
      RowAt(j).RowFlags |= kSimxMarkBit;
    } else {
      // When deleting, the first copy in list order stays.
      remove[StorageIndex(i)] = true;
    }
  }
  if (!mark) RemoveRows(remove);
  cursorRow = 0;
  ShowSummary();
}

namespace {

// A set without a case of its own takes in every row.
bool InLinkSet(const TSimxData& r, int set) {
  switch (set) {
    case SimxScreen::kLinkHits:
      return r.HitPay > 0;
    case SimxScreen::kLinkMisses:
      return r.HitPay == 0;
    case SimxScreen::kLinkMarked:
      return (r.RowFlags & kSimxMarkBit) != 0;
    default:
      return true;
  }
}

// The buying styles whose horses A and B the runner lists name.
bool ListsHorsesAB(int style) {
  return (style >= 1 && style <= 5) || (style >= 20 && style <= 22) ||
         (style >= 40 && style <= 44) || (style >= 61 && style <= 64) ||
         (style >= 81 && style <= 93);
}

}  // namespace

// Family 0 gives one race key per row, repeats included. The others append a two-digit horse
// number to the race key: family 1 from horses A and B, the rest from the tickets.
std::vector<std::string> SimxScreen::ListKeys(int family, int unit, int set) const {
  std::vector<std::string> keys;
  if (family == 1 && !ListsHorsesAB(run_.Bet.FoStyle)) return keys;
  if (family == 2 && run_.Bet.FoType == kSimxBracket) return keys;
  for (int i = 0; i < RowCount(); ++i) {
    const TSimxData& r = RowAt(i);
    if (!InLinkSet(r, set)) continue;
    const std::string race = r.RaceKey();
    if (family == 0) {
      keys.push_back(race);
      continue;
    }
    // Indexed by horse number, with index 0 unused. Each horse appears once per row, in ascending
    // order, however many tickets name it.
    std::array<bool, 29> horses{};
    const auto add = [&horses](int n) {
      if (n >= 1 && n <= 28) horses[static_cast<size_t>(n)] = true;
    };
    if (family == 1) {
      // Unit 0 takes horse A only, unit 1 horse B only, any other unit both.
      if (unit != 1) add(r.AUmaban);
      if (unit != 0) add(r.BUmaban);
    } else {
      for (const TSimxTicket& t : r.Tickets) {
        if (unit == 0) {
          if (t.Kind <= 1) add(t.Uma1);
          continue;
        }
        add(t.Uma1);
        // The kind tells how many horses a ticket names: below 3 one, 3 to 5 two, from 6 on three.
        if (t.Kind >= 3) add(t.Uma2);
        if (t.Kind >= 6) add(t.Uma3);
      }
      // Unit 2 lists the other horses on the tickets. A and B can be taken out only after all
      // tickets are added, or a later ticket would bring them back.
      if (unit == 2) {
        if (r.AUmaban >= 1 && r.AUmaban <= 28) horses[r.AUmaban] = false;
        if (r.BUmaban >= 1 && r.BUmaban <= 28) horses[r.BUmaban] = false;
      }
    }
    for (int n = 1; n <= 28; ++n) {
      if (horses[static_cast<size_t>(n)]) keys.push_back(race + StrFormat("%2.2d", n));
    }
  }
  return keys;
}

// Unlike ListKeys, this gives each key once and not in list order. With `dated`, the full year,
// month and day in front make the text order run by date.
std::vector<std::string> SimxScreen::LinkRaceKeys(int set, bool dated) const {
  std::vector<std::string> keys;
  for (int i = 0; i < RowCount(); ++i) {
    const TSimxData& r = RowAt(i);
    if (InLinkSet(r, set))
      keys.push_back((dated ? FullYearStr(r.Year) + r.Month + r.Day : std::string()) + r.RaceKey());
  }
  std::sort(keys.begin(), keys.end());
  // unique removes only neighbouring repeats and therefore relies on the sort before it.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

}  // namespace zelq
