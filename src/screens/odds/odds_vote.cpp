// The vote list, its lines and count labels, and the marking of
// combinations (the cell mapping is in odds_vote_cells.cpp).

#include "screens/odds/odds_views.h"
#include "screens/odds/odds_vote.h"

#include <algorithm>

#include "app/tvlm.h"
#include "bets/fo_data.h"
#include "foundation/combination_index.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_screen.h"

namespace zelq {

namespace {

// The first slot of each bet type in VoteMarks. Win and place are indexed by the horse number
// itself, from 1, the other types from 0, so place begins at 18 + 1 = 19 and the bracket quinella
// at 37 + 0. Slot 0 thus belongs to no combination and can stand for none. The bases must keep
// step with the sizes of the index ranges.
constexpr std::array<int, 8> kVoteSlotBase = {0, 18, 37, 73, 226, 379, 685, 1501};

// The position of the combination within its own bet type, used both for its slot and for its
// entry in the odds tables. Win and place give the horse number, the pair and triple types what
// their index functions return; callers take a negative result as no combination.
int VoteComboIndex(const VoteCombo& v) {
  switch (v.type) {
    case kBetTan:
    case kBetFuku: return v.a >= 1 && v.a <= kMaxOddsHorses ? v.a : -1;
    case kBetWakuren: return WakuPairIndex(v.a, v.b);
    case kBetUmaren:
    case kBetWide: return UmarenPairIndex(v.a, v.b);
    case kBetUmatan: return UmatanPairIndex(v.a, v.b);
    case kBetSanrenpuku: return SanrenpukuIndex(v.a, v.b, v.c);
    case kBetSanrentan: return SanrentanIndex(v.a, v.b, v.c);
    default: return -1;
  }
}

// Every combination of a bet type in vote-list order.
template <typename F>
void ForEachVoteCombo(int type, int n, F&& f) {
  // The order here is the order of the vote list. Brackets run from 1 to 8 whatever the field size
  // and include pairs of one bracket such as 3-3. Exacta and trifecta visit each order of the
  // horses, while quinella, wide and trio visit ascending numbers only.
  switch (type) {
    case kBetTan:
    case kBetFuku:
      for (int h = 1; h <= n; ++h) f(VoteCombo{type, h, 0, 0});
      break;
    case kBetWakuren:
      for (int a = 1; a <= 8; ++a)
        for (int b = a; b <= 8; ++b) f(VoteCombo{2, a, b, 0});
      break;
    case kBetUmaren:
    case kBetWide:
      for (int a = 1; a < n; ++a)
        for (int b = a + 1; b <= n; ++b) f(VoteCombo{type, a, b, 0});
      break;
    case kBetUmatan:
      for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
          if (a != b) f(VoteCombo{5, a, b, 0});
      break;
    case kBetSanrenpuku:
      for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
          for (int c = b + 1; c <= n; ++c) f(VoteCombo{6, a, b, c});
      break;
    case kBetSanrentan:
      for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
          for (int c = 1; c <= n; ++c)
            if (a != b && a != c && b != c) f(VoteCombo{7, a, b, c});
      break;
    default: break;
  }
}

// Whether the race sells the combination (the marks of other ones stay).
bool VoteComboSold(const OddsScreen& s, const VoteCombo& v, int index) {
  // The field is runners() here, while BuildVoteList lists up to shownRunners(). Bracket quinella,
  // quinella and wide also depend on the sale rules; exacta, trio and trifecta need only an index
  // inside their range.
  const int n = s.runners();
  switch (v.type) {
    case kBetTan:
    case kBetFuku: return v.a >= 1 && v.a <= n;
    case kBetWakuren: return index >= 0 && index < kWakuPairCount && IsWakurenSold(s.RaceKey, n);
    case kBetUmaren: return index >= 0 && index < kUmarenPairCount && IsUmarenSold(s.RaceKey, n);
    case kBetWide: return index >= 0 && index < kUmarenPairCount && IsWideSold(s.RaceKey, n);
    case kBetUmatan: return index >= 0 && index < kUmatanPairCount;
    case kBetSanrenpuku: return index >= 0 && index < kSanrenpukuCount;
    case kBetSanrentan: return index >= 0 && index < kSanrentanCount;
    default: return false;
  }
}

}  // namespace

int VoteSlot(const VoteCombo& combo) {
  // Win on horse 5 is slot 5, place on it 18 + 5 = 23. A negative index is stopped before the
  // addition, since it would land among the slots of the type before.
  const int index = VoteComboIndex(combo);
  if (index < 0) return 0;
  return kVoteSlotBase[static_cast<size_t>(combo.type)] + index;
}

int VoteOdds10(const TOddsData& o, const VoteCombo& v) {
  const int i = VoteComboIndex(v);
  if (i < 0) return 0;
  // One index serves all the tables: win and place are read by horse number, the others from 0.
  const auto at = [i](const auto& table) { return static_cast<int>(table[static_cast<size_t>(i)]); };
  switch (v.type) {
    case kBetTan: return at(o.TanOdds);
    case kBetFuku: return at(o.FukuOddsLow);
    case kBetWakuren: return at(o.WakurenOdds);
    case kBetUmaren: return at(o.UmarenOdds);
    case kBetWide: return at(o.WideOddsLow);
    case kBetUmatan: return at(o.UmatanOdds);
    case kBetSanrenpuku: return at(o.SanrenpukuOdds);
    case kBetSanrentan: return at(o.SanrentanOdds);
    default: return 0;
  }
}

namespace vote_line {
// The bet type, then its numbers: one digit per bracket of a bracket
// quinella, two per horse otherwise; the odds x10 follow in 8 bytes.
constexpr TextPart kType{0, 2};
constexpr TextPart kFirstBracket{2, 1};
constexpr TextPart kSecondBracket{3, 1};
constexpr TextPart kFirst{2, 2};
constexpr TextPart kSecond{4, 2};
constexpr TextPart kThird{6, 2};
constexpr int kOddsLength = 8;
// A bracket pair takes two characters, as many as one horse number, so types 0 to 2 share the end
// of kFirst. The odds start at offset 4 for them, at 6 for types 3 to 5 and at 8 for the
// three-horse types.
constexpr TextPart OddsOf(int type) {
  const int at = type <= 2 ? kFirst.End() : type <= 5 ? kSecond.End() : kThird.End();
  return {at, kOddsLength};
}
}  // namespace vote_line

VoteCombo ParseVoteLine(std::string_view line, int* odds10) {
  namespace vl = vote_line;
  // Numbers the type does not use keep their 0. Nothing here checks that the numbers name a
  // combination; ClearVoteLine does that before it touches a mark.
  VoteCombo v;
  v.type = FieldToInt(line, vl::kType);
  if (v.type == 2) {
    v.a = FieldToInt(line, vl::kFirstBracket);
    v.b = FieldToInt(line, vl::kSecondBracket);
  } else {
    v.a = FieldToInt(line, vl::kFirst);
    if (v.type >= 3) v.b = FieldToInt(line, vl::kSecond);
    if (v.type >= 6) v.c = FieldToInt(line, vl::kThird);
  }
  if (odds10 != nullptr) *odds10 = FieldToInt(line, vl::OddsOf(v.type));
  return v;
}

// Must stay the mirror of ParseVoteLine. Quinella 5-12 at 12.3 gives "030512" and then 123
// right-aligned in eight characters; bracket quinella 3-5 begins "0235".
std::string VoteLine(const VoteCombo& v, int odds10) {
  std::string line = StrFormat("%2.2d", v.type);
  if (v.type <= 1) {
    line += StrFormat("%2.2d", v.a);
  } else if (v.type == 2) {
    line += StrFormat("%1d%1d", v.a, v.b);
  } else if (v.type <= 5) {
    line += StrFormat("%2.2d%2.2d", v.a, v.b);
  } else {
    line += StrFormat("%2.2d%2.2d%2.2d", v.a, v.b, v.c);
  }
  return line + StrFormat("%8d", odds10);
}

// Two lines at 4.0 give 0.25 + 0.25 = 0.5 and so synthetic odds of 2.0. A type above 7 leaves the
// sum at 0, which takes the same way out as a type without odds and avoids a division by zero.
double VoteList::Synthetic(int type) const {
  double sum = 0;
  if (type < 0) {
    for (double s : inverseSums) sum += s;
  } else if (type < 8) {
    sum = inverseSums[static_cast<size_t>(type)];
  }
  return sum > 0 ? 1.0 / sum : 0.0;
}

VoteList BuildVoteList(const OddsScreen& s, int onlyType) {
  VoteList list;
  // The race key goes in even when there are no odds, because combinationCount() takes one line
  // off for it.
  list.lines.push_back(s.RaceKey);
  if (s.Odds == nullptr) return list;
  const int n = s.shownRunners();
  for (int type = 0; type < 8; ++type) {
    if (onlyType >= 0 && type != onlyType) continue;
    ForEachVoteCombo(type, n, [&](const VoteCombo& v) {
      const int slot = VoteSlot(v);
      if (slot == 0 || s.VoteMarks[static_cast<size_t>(slot)] != 1) return;
      const int odds = VoteOdds10(*s.Odds, v);
      list.lines.push_back(VoteLine(v, odds));
      ++list.counts[static_cast<size_t>(type)];
      // The odds are in tenths, so 10.0 / odds is one over the real odds: 40 adds 0.25. A
      // combination without odds is still listed and counted but adds nothing here.
      if (odds > 0) list.inverseSums[static_cast<size_t>(type)] += 10.0 / odds;
    });
  }
  return list;
}

std::string VoteCountText(const VoteList& list) {
  std::string text = SJ(u8"総買い目数 : ") + StrFormat("%5d", list.combinationCount()) + SJ(u8" 点");
  const double all = list.Synthetic(-1);
  if (all > 0) text += "\r\n" + SJ(u8"合成オッズ : ") + StrFormat("%8.2f", all);
  return text;
}

std::string VoteTypeCountText(const VoteList& list) {
  static const std::array<const std::string*, 8> names = {&SJ(u8"単勝"), &SJ(u8"複勝"), &SJ(u8"枠連"),
                                                          &SJ(u8"馬連"), &SJ(u8"ﾜｲﾄﾞ"), &SJ(u8"馬単"),
                                                          &SJ(u8"３複"), &SJ(u8"３単")};
  std::string text;
  for (int t = 0; t < 8; ++t) {
    text += *names[static_cast<size_t>(t)] +
            StrFormat("[%3d:%5.1f]", list.counts[static_cast<size_t>(t)], list.Synthetic(t));
    // Breaks after types 1, 3 and 5 put two types on a line and leave none at the end.
    if (t == 1 || t == 3 || t == 5) text += "\r\n";
  }
  return text;
}

std::string VoteTransferRefusal(const VoteList& list, bool singleType) {
  // A VoteList that was never filled has no race key line and counts -1, hence zero or less.
  if (list.combinationCount() <= 0) return SJ(u8"買い目が指定されていません");
  // Exactly 200 still passes, and a transfer of all types together has no limit here.
  if (singleType && list.combinationCount() > kVoteTransferLimit) return SJ(u8"一度に転送できるのは最大200点までです");
  return {};
}

bool MarkCellBet(OddsScreen& s, int mode, int typeFilter, int col, int row) {
  const VoteCombo v = VoteCellCombo(s, col, row);
  if (!v.valid() || (typeFilter != 0 && v.type != typeFilter - 1)) return false;
  // The test mode leaves before the sale check and reads or changes no mark.
  if (mode == 3) return true;
  const int index = VoteComboIndex(v);
  if (!VoteComboSold(s, v, index)) return true;
  uint8_t& mark = s.VoteMarks[static_cast<size_t>(VoteSlot(v))];
  mark = mode == 0 ? static_cast<uint8_t>(mark == 1 ? 0 : 1) : mode == 1 ? 1 : 0;
  return true;
}

bool MarkAllCells(OddsScreen& s, int mode, int typeFilter, int rowCount, int colCount) {
  bool any = false;
  // The call stands left of ||, so it runs for each cell even after one has mapped; the other way
  // round, marking would stop at the first hit. Marking and unmarking come out the same however
  // many cells show a combination, while a toggle flips it once per cell.
  for (int r = 1; r < rowCount; ++r)
    for (int c = 1; c < colCount; ++c) any = MarkCellBet(s, mode, typeFilter, c, r) || any;
  return any;
}

bool MarkCellRange(OddsScreen& s, int mode, int col0, int row0, int col1, int row1) {
  bool any = false;
  // A single cell takes the first branch and is handled once. The ends may come in either order;
  // ends that share neither row nor column mark nothing and give false.
  if (row0 == row1) {
    for (int c = std::min(col0, col1); c <= std::max(col0, col1); ++c) any = MarkCellBet(s, mode, 0, c, row0) || any;
  } else if (col0 == col1) {
    for (int r = std::min(row0, row1); r <= std::max(row0, row1); ++r) any = MarkCellBet(s, mode, 0, col0, r) || any;
  }
  return any;
}

void ClearVoteType(OddsScreen& s, int type) {
  if (type < 0 || type > 7) return;
  // Slots: win 1-18, place 19-36, bracket quinella 37-72, quinella 73-225 ...
  const int first = kVoteSlotBase[static_cast<size_t>(type)] + (type <= 1 ? 1 : 0);
  // Win and place start one above their base, as horse numbers begin at 1. The last win slot is
  // therefore the next base itself, 18, and for the other types the slot before the next base:
  // place ends at 37 - 1 = 36. The trifecta has no next base, and kVoteMarkCount is itself its
  // last slot.
  const int last = type == 7 ? OddsScreen::kVoteMarkCount
                             : kVoteSlotBase[static_cast<size_t>(type) + 1] - (type == 0 ? 0 : 1);
  for (int slot = first; slot <= last; ++slot) s.VoteMarks[static_cast<size_t>(slot)] = 0;
}

bool ClearVoteLine(OddsScreen& s, const std::string& line) {
  if (line.size() <= 3) return false;
  const VoteCombo v = ParseVoteLine(line);
  if (v.type < 0 || v.type > 7 || v.a <= 0) return false;
  const int n = s.runners();
  const int top = v.type == 2 ? 8 : n;
  // Unused numbers are 0 and pass the upper bounds, so the lower bounds are asked only of types
  // that have the number.
  if (v.a > top || v.b > top || (v.type >= 2 && v.b < 1) || (v.type >= 6 && (v.c < 1 || v.c > n))) return false;
  const int slot = VoteSlot(v);
  if (slot == 0) return false;
  s.VoteMarks[static_cast<size_t>(slot)] = 0;
  return true;
}

bool HasVoteMarks(const OddsScreen& s) {
  // Slot 0 is skipped because it belongs to no combination.
  return std::any_of(s.VoteMarks.begin() + 1, s.VoteMarks.end(), [](uint8_t m) { return m == 1; });
}

unsigned VoteMarkMenuTypes(const OddsScreen& s) {
  // The bits are 1 win, 2 place, 4 bracket quinella, 8 quinella, 16 wide and 32 exacta. Without a
  // quinella on sale the exacta ranking offers the bracket quinella instead, matching what its
  // cells then map to.
  const bool umaren = IsUmarenSold(s.RaceKey, s.runners());
  switch (s.CurrentView) {
    case kOddsViewWinPlaceWaku: return 1u | 2u | 4u;
    case kOddsViewTanNinkiOrder: return 1u | 2u;
    case kOddsViewUmarenNinki: return 8u | 16u | 32u;
    case kOddsViewWideNinki: return 8u | 16u;
    case kOddsViewUmatanNinki: return umaren ? (8u | 32u) : (4u | 32u);
    case kOddsViewByHorse: return umaren ? (1u | 8u | 16u | 32u) : (16u | 32u);
    case kOddsViewMakeRen: return umaren ? (4u | 8u | 16u | 32u) : (4u | 16u | 32u);
    default: return 0;
  }
}

}  // namespace zelq
