// The orderings of the bet memo's tickets: every ticket gets a text key
// from the sort code (first key x 1000 + second key x 100 + final key), the
// keys are sorted as text and the list follows them. Each key ends with the
// ticket's list index, so equal values keep their order.

#include <algorithm>
#include <cmath>

#include "foundation/blank_text.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "screens/betmemo/bet_memo.h"
#include "screens/betmemo/bet_memo_cells.h"
#include "userdata/marks_palette.h"

namespace zelq {

namespace {

// Sorts after blanks and digits.
const std::string kFiller(1, '\xFF');

// Index sums may be negative: shifted so that their text keys keep the
// numeric order.
constexpr int64_t kIndexSumShift = 4000000000LL;

// These values are the last two digits of a sort code and also stand in TitleSortCode's table, so
// both must change together and stay below 100. Their order matters too: SortTicketGroup applies
// only those up to kSortIndexSum.
enum SortFinalKey : int {
  kSortCombination = 1,
  kSortHorseMarks = 2,
  kSortOddsHigh = 3,
  kSortOddsLow = 4,
  kSortAmountHigh = 5,
  kSortAmountLow = 6,
  kSortPayoutHigh = 7,
  kSortPayoutLow = 8,
  kSortIndexSum = 9,
  kSortProfit = 10,
  kSortReturnRate = 11,
  kSortTicketMark = 12,
  kSortComboPopularity = 13,
  kSortIndexRanks = 14,
  kSortWinPopularity = 15,
  kSortMarkCombination = 16,
  kSortVoteReceipt = 50,
};

// Relies on the pair bets having adjacent type codes from kFoBracket to kFoExacta.
bool IsPairType(int type) { return type >= kFoBracket && type <= kFoExacta; }

// What the keys read of the memo beyond the ticket.
struct SortContext {
  const BetMemo& m;
  bool hasMarks = false;
  bool group = false;  // a group sort: the index sum without its filler
};

// Values v1-v3 of the ticket's horses put in the order the bet type keeps:
// one for win and place, the smaller first for the unordered pairs,
// ascending for trio, as they stand for exacta and trifecta.
std::vector<int64_t> OrderedValues(const TFoData& fo, int64_t v1, int64_t v2, int64_t v3) {
  switch (fo.BetType) {
    case kFoWin:
    case kFoPlace:
      return {v1};
    case kFoBracket:
    case kFoQuinella:
    case kFoWide:
      return {std::min(v1, v2), std::max(v1, v2)};
    case kFoExacta:
      return {v1, v2};
    case kFoTrio: {
      std::vector<int64_t> v{v1, v2, v3};
      std::sort(v.begin(), v.end());
      return v;
    }
    default:
      return {v1, v2, v3};
  }
}

// Returns the part of the key for one final sort key. Numbers are padded to a fixed width so that
// comparing text gives numeric order, and a descending order is made by subtracting from a large
// constant. kFiller in front sends a ticket behind those with a number.
std::string FinalPart(const SortContext& c, const TFoData& fo, int fin) {
  const BetMemo& m = c.m;
  const bool multi = IsMultiBetType(fo.BetType);
  const int64_t odds = fo.Odds10, amount = fo.Amount;
  const auto markValue = [&](int h) {
    return static_cast<int64_t>(UmaMarkIndex(m.HorseMark(h), m.HorseMarkSet));
  };
  // With nine or more runners the eight brackets no longer hold one horse each, so a bracket
  // number cannot be used to look up a horse's index, popularity or mark.
  const bool bigBracket = fo.BetType == kFoBracket && m.Memo.RunnerCount >= 9;
  switch (fin) {
    case kSortCombination:
      return StrFormat("%2d%2d%2d", fo.Horse1, fo.Horse2, fo.Horse3);
    case kSortHorseMarks: {
      int64_t v[3] = {0, 0, 0};
      if (c.hasMarks) {
        v[0] = markValue(fo.Horse1);
        v[1] = fo.BetType <= kFoPlace ? 0 : markValue(fo.Horse2);
        v[2] = fo.BetType <= kFoPlace || IsPairType(fo.BetType) || multi ? 0 : markValue(fo.Horse3);
      }
      if (!multi && fo.BetType != kFoWin && fo.BetType != kFoPlace) {
        // Unordered bets compare by their marks alone: mark values 5 and 2 on a quinella give
        // "020500", the same as 2 and 5.
        const std::vector<int64_t> o = OrderedValues(fo, v[0], v[1], v[2]);
        for (size_t i = 0; i < o.size(); ++i) v[i] = o[i];
      }
      return StrFormat("%2.2lld%2.2lld%2.2lld", static_cast<long long>(v[0]),
                       static_cast<long long>(v[1]), static_cast<long long>(v[2]));
    }
    case kSortOddsHigh:
      // Higher odds leave a smaller number: 125 gives 9999999874 and sorts before 34, which gives
      // 9999999965.
      return StrFormat("%10lld", static_cast<long long>(9999999999LL - odds));
    case kSortOddsLow:
      return StrFormat("%10lld", static_cast<long long>(odds));
    case kSortAmountHigh:
      return StrFormat("%10lld", static_cast<long long>(9999999999LL - amount));
    case kSortAmountLow:
      return StrFormat("%10lld", static_cast<long long>(amount));
    case kSortPayoutHigh:
      // Both factors are 64-bit, so the product does not overflow at 32 bits. It is left unscaled
      // because only the order counts.
      return StrFormat("%10lld", static_cast<long long>(9999999999LL - amount * odds));
    case kSortPayoutLow:
      return StrFormat("%10lld", static_cast<long long>(amount * odds));
    case kSortIndexSum: {
      if (multi) return {};
      if (bigBracket && !c.group) return kFiller;
      const auto value = [&](int h) {
        return h >= 1 && h <= kFoMaxHorse
                   ? static_cast<int64_t>(m.ExtIndexValue[static_cast<size_t>(h)])
                   : 0;
      };
      const int horses = fo.BetType <= kFoPlace ? 1 : IsPairType(fo.BetType) ? 2 : 3;
      int64_t s = value(fo.Horse1);
      if (horses >= 2) s += value(fo.Horse2);
      if (horses >= 3) s += value(fo.Horse3);
      // Without low-first the shifted sum is subtracted again so that the largest comes first: a
      // sum of 120 gives 5999999879, ahead of -50 with 6000000049.
      const int64_t shifted = s + kIndexSumShift;
      std::string key =
          StrFormat("%10.10lld",
                    static_cast<long long>(m.ExtIndexLowFirst ? shifted : 9999999999LL - shifted));
      // At an equal sum the filler puts pair bets behind bets on one or three horses, whose keys
      // go on with the digits of the list index.
      if (horses == 2 && !c.group) key += kFiller;
      return key;
    }
    case kSortProfit:
      if (!multi && amount > 0 && odds >= 10) {
        // Amount 5 at odds value 34 with stake 20 gives 1700 - 2000 = -300. Subtracting from the
        // constant puts the highest profit first and keeps the number positive for losses.
        const int64_t profit = amount * odds * 10 - m.Memo.Stake * 100;
        return StrFormat("%10.10lld", static_cast<long long>(500000000LL - profit));
      }
      // Tickets without a usable amount or odds go to the end, ordered by rising odds.
      return kFiller + StrFormat("%8lld", static_cast<long long>(odds));
    case kSortReturnRate:
      if (!multi && amount > 0 && odds >= 10 && m.Memo.Stake > 0) {
        // The factor 10000 keeps decimals of the ratio that truncation would drop: 170 / 20
        // becomes 85000. The stake check above prevents a division by zero.
        const auto rate = static_cast<int64_t>(std::trunc(
            static_cast<double>(amount * odds) / static_cast<double>(m.Memo.Stake) * 10000));
        return StrFormat("%12.12lld", static_cast<long long>(99999999999LL - rate));
      }
      return kFiller + StrFormat("%8lld", static_cast<long long>(odds));
    case kSortTicketMark: {
      const std::string tail =
          StrFormat("%3.3d%3.3d%2d%2d%2d", fo.Area, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
      // Unmarked tickets follow the marked ones, and within the same mark the order is area, bet
      // type and horses.
      if (TrimBlanks(fo.Mark).empty()) return kFiller + tail;
      return StrFormat("%2s", fo.Mark.c_str()) + tail;
    }
    case kSortComboPopularity: {
      // Tickets with no horse and multi tickets have no single combination to rank, so 999999
      // places them last.
      const int p = fo.Horse1 == 0 || multi ? 999999 : PmemComboRank(m.Odds(), fo);
      return StrFormat("%6.6d%2.2d", p, fo.BetType);
    }
    case kSortIndexRanks:
    case kSortWinPopularity: {
      if (multi || fo.Horse1 == 0 || bigBracket) return {};
      const auto rank = [&](int h) -> int64_t {
        if (h < 1 || h > kFoMaxHorse) return 0;
        return fin == kSortIndexRanks ? m.ExtIndexRank[static_cast<size_t>(h)]
                                      : m.Odds().TanNinki[static_cast<size_t>(h)];
      };
      // A rank of 0 for the first horse means there is no ranking to use, and the key part stays
      // empty.
      if (rank(fo.Horse1) == 0) return {};
      std::string key;
      for (int64_t v : OrderedValues(fo, rank(fo.Horse1), rank(fo.Horse2), rank(fo.Horse3)))
        key += StrFormat("%2.2lld", static_cast<long long>(v));
      return key;
    }
    case kSortMarkCombination: {
      if (multi || fo.Horse1 == 0 || bigBracket) return kFiller;
      if (!c.hasMarks) return {};
      std::string key;
      for (int64_t v :
           OrderedValues(fo, markValue(fo.Horse1), markValue(fo.Horse2), markValue(fo.Horse3)))
        key += StrFormat("%4.4lld", static_cast<long long>(v));
      return key;
    }
    case kSortVoteReceipt:
      // Tickets without a receipt come first, the others follow by receipt text.
      return (fo.VoteRef.empty() ? "0" : "1") + fo.VoteRef;
    default:
      return {};
  }
}

// Each key carries the old index of its ticket. Every index must occur exactly once, since tickets
// are moved out of the old list and one without a key would be lost.
void ReorderByKeys(TFoList& tickets, std::vector<std::pair<std::string, size_t>>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  TFoList sorted;
  sorted.reserve(tickets.size());
  for (const auto& k : keys) sorted.push_back(std::move(tickets[k.second]));
  tickets = std::move(sorted);
}

// The race's horse marks are read once for the sorts by marks.
SortContext MakeSortContext(BetMemo& m, int fin) {
  // HorseMark is read by FinalPart for each ticket, so the marks have to be loaded before keys are
  // built. The loop stops at the first mark found.
  SortContext c{m};
  if (fin == kSortHorseMarks || fin == kSortMarkCombination) {
    m.ReadHorseMarks();
    for (int h = 1; h <= kFoMaxHorse && !c.hasMarks; ++h)
      c.hasMarks = !TrimBlanks(m.HorseMark(h)).empty();
  }
  return c;
}

}  // namespace

// Code 1201 sorts by area, then bet type, then combination. A ticket in area 1 of type 3 with
// horses 4 and 11 at index 7 gets the key "001003 411 00007". A first or second digit of 0 adds
// nothing.
void BetMemo::SortTickets(int code) {
  if (TicketCount() < 2) return;
  const int first = code / 1000, second = code / 100 % 10, fin = code % 100;
  const SortContext c = MakeSortContext(*this, fin);
  std::vector<std::pair<std::string, size_t>> keys;
  for (size_t i = 0; i < Tickets.size(); ++i) {
    const TFoData& fo = *Tickets[i];
    std::string prefix;
    for (int k : {first, second}) {
      if (k == 1) prefix += StrFormat("%3.3d", fo.Area);
      if (k == 2) prefix += StrFormat("%3.3d", fo.BetType);
    }
    const std::string part = FinalPart(c, fo, fin);
    // The receipt goes ahead of area and bet type, so tickets of one receipt stay together.
    std::string key = fin == kSortVoteReceipt ? part + prefix : prefix + part;
    keys.emplace_back(key + StrFormat("%4.4d", static_cast<int>(i)), i);
  }
  ReorderByKeys(Tickets, keys);
}

// Sorts only the group that holds `row` and leaves the other tickets in place. A group is a run of
// adjacent tickets with the same area (first digit 0) or bet type, so equal tickets further away
// belong to another group. With first digit 3 the group is the selection.
void BetMemo::SortTicketGroup(int code, int row, int selTop, int selBottom) {
  if (TicketCount() < 2 || row < 1 || row > TicketCount()) return;
  const int first = code / 1000, second = code / 100 % 10, fin = code % 100;
  SortContext c = MakeSortContext(*this, fin);
  c.group = true;
  std::vector<int> groups(Tickets.size());
  int counter = 0;
  for (size_t i = 0; i < Tickets.size(); ++i) {
    const TFoData& fo = *Tickets[i];
    const int gridRow = static_cast<int>(i) + 1;
    if (first == 3) {
      const bool selected = gridRow >= selTop && gridRow <= selBottom;
      // The selected rows share one number and each other row gets its own: rows 2 to 4 selected
      // out of five give 1, 2, 2, 2, 3.
      if (!selected || gridRow == selTop) ++counter;
    } else if (i == 0) {
      ++counter;
    } else {
      const TFoData& prev = *Tickets[i - 1];
      if (first == 0 ? fo.Area != prev.Area : fo.BetType != prev.BetType) ++counter;
    }
    groups[i] = counter;
  }
  const int chosen = groups[static_cast<size_t>(row - 1)];
  // The clicked row has to lie inside the selection, otherwise nothing is sorted.
  if (first == 3 && (row < selTop || row > selBottom)) return;
  std::vector<std::pair<std::string, size_t>> keys;
  for (size_t i = 0; i < Tickets.size(); ++i) {
    const TFoData& fo = *Tickets[i];
    const bool inGroup = groups[i] == chosen;
    // The group number leads the key and keeps the groups in sequence. Outside the chosen group
    // the list index comes next and fixes the order; inside it is 0, so the parts added below
    // decide.
    std::string key = StrFormat("%6.6d%6.6d", groups[i], inGroup ? 0 : static_cast<int>(i));
    if (second == 2) key += StrFormat("%3.3d", fo.BetType);
    if (inGroup && fin <= kSortIndexSum) key += FinalPart(c, fo, fin);
    keys.emplace_back(key + StrFormat("%4.4d", static_cast<int>(i)), i);
  }
  ReorderByKeys(Tickets, keys);
}

int BetMemo::TitleSortCode(int col) const {
  static constexpr int kCodes[] = {1201, 2001, 12, 4, 6, 7, 10, 11, 15, 16, 2013, 2014, 9, 50};
  // When a single right-hand column is displayed it sits at column 5, so the offset finds the code
  // of what it shows: RightColumn 2 leads to entry 7, code 11, the return rate.
  if (RightColumn != kPmemAllRight && col == 5) col += RightColumn;
  if (col < 0 || col >= static_cast<int>(std::size(kCodes))) return 0;
  return kCodes[col];
}

}  // namespace zelq
