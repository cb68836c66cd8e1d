/*
 * Turns formation, box and axis tickets of trio and trifecta into their horse triples and works
 * from those. MultiTriples builds the list, sorted and free of duplicates, and counting, listing,
 * expansion and odds draw on it, so they agree on the combinations. For odds, each triple is
 * looked up as a single ticket and the implied probabilities are added. Expansion changes the
 * ticket list itself, and MultiTicketOdds writes into its ticket. The scratch test builds no
 * triples and reads the spec's marks directly.
 */
#include "bets/multi_tickets.h"

#include <algorithm>
#include <cmath>

#include "foundation/combination_index.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_record.h"

namespace zelq {
namespace {

// The horses marked in column c of the spec.
std::vector<uint8_t> MultiColumn(std::string_view spec, int column) {
  std::vector<uint8_t> horses;
  for (int h = 1; h <= kFoMaxHorse; ++h) {
    if (MultiColumnHas(spec, column, h)) horses.push_back(static_cast<uint8_t>(h));
  }
  return horses;
}

// Sorting a trio's horses makes 3-1-2 and 1-2-3 equal, so MultiTriples can drop the repeats; a
// trifecta keeps its finishing order.
void AddMultiTriple(std::vector<MultiTriple>& out, bool trio, uint8_t a, uint8_t b, uint8_t c) {
  MultiTriple t{a, b, c};
  if (trio) std::sort(t.begin(), t.end());
  out.push_back(t);
}

bool MultiAxisValid(int axis) { return axis >= 1 && axis <= kFoMaxHorse; }

}  // namespace

// Horses are checked before their index is computed, since the tables behind them get no further
// range check. Brackets run to 8 and may be equal, such as 3-3; the horses of one combination must
// differ.
int32_t SingleTicketOdds(const TOddsData& odds, int type, int h1, int h2, int h3) {
  auto horse = [](int h) { return h >= 1 && h <= kFoMaxHorse; };
  switch (type) {
    case kFoWin: return horse(h1) ? odds.TanOdds[h1] : 0;
    case kFoPlace: return horse(h1) ? odds.FukuOddsLow[h1] : 0;
    case kFoBracket: {
      if (h1 < 1 || h1 > 8 || h2 < 1 || h2 > 8) return 0;
      const int i = WakuPairIndex(h1, h2);
      return i >= 0 && i < kWakuPairCount ? odds.WakurenOdds[i] : 0;
    }
    case kFoQuinella:
    case kFoWide: {
      if (!horse(h1) || !horse(h2) || h1 == h2) return 0;
      const int i = UmarenPairIndex(h1, h2);
      return type == kFoQuinella ? odds.UmarenOdds[i] : odds.WideOddsLow[i];
    }
    case kFoExacta:
      return horse(h1) && horse(h2) && h1 != h2 ? odds.UmatanOdds[UmatanPairIndex(h1, h2)] : 0;
    case kFoTrio:
      if (!horse(h1) || !horse(h2) || !horse(h3) || h1 == h2 || h1 == h3 || h2 == h3) return 0;
      return odds.SanrenpukuOdds[SanrenpukuIndex(h1, h2, h3)];
    case kFoTrifecta:
      if (!horse(h1) || !horse(h2) || !horse(h3) || h1 == h2 || h1 == h3 || h2 == h3) return 0;
      return odds.SanrentanOdds[SanrentanIndex(h1, h2, h3)];
    default: return 0;
  }
}

std::vector<MultiTriple> MultiTriples(int code, std::string_view spec) {
  std::vector<MultiTriple> out;
  const bool trio = code < 80;
  const std::vector<uint8_t> col1 = MultiColumn(spec, 1);
  switch (code) {
    case kFoTrioFormation:
    case kFoTrifectaFormation: {
      if (spec.size() < kMultiSpecFull) break;
      const std::vector<uint8_t> col2 = MultiColumn(spec, 2), col3 = MultiColumn(spec, 3);
      for (uint8_t i : col1) {
        for (uint8_t j : col2) {
          for (uint8_t k : col3) {
            // A horse may be marked in several columns, so triples that repeat it are skipped.
            // Columns {1,2}, {1,2}, {3} give the trifectas 1-2-3 and 2-1-3, but one trio.
            if (i != j && i != k && j != k) AddMultiTriple(out, trio, i, j, k);
          }
        }
      }
      break;
    }
    case kFoTrioBox:
    case kFoTrifectaBox:
      if (spec.size() < kMultiSpecShort) break;
      for (uint8_t i : col1) {
        for (uint8_t j : col1) {
          for (uint8_t k : col1) {
            if (i != j && i != k && j != k) AddMultiTriple(out, trio, i, j, k);
          }
        }
      }
      break;
    case kFoTrioAxis1:
    case kFoTrifectaAxis1: {
      const int a = MultiAxis(spec, 1);
      if (spec.size() < kMultiSpecShort || !MultiAxisValid(a)) break;
      const uint8_t x = static_cast<uint8_t>(a);
      // With the flag the axis may finish in any of the three places. Axis 5 with partners 1, 2
      // and 3 gives 6 trifectas without it and 18 with it; as a trio, 3.
      const bool any = code == kFoTrifectaAxis1 && MultiFlag(spec);
      for (uint8_t i : col1) {
        for (uint8_t j : col1) {
          if (i == j || i == x || j == x) continue;
          AddMultiTriple(out, trio, x, i, j);
          if (any) {
            AddMultiTriple(out, false, i, x, j);
            AddMultiTriple(out, false, i, j, x);
          }
        }
      }
      break;
    }
    case kFoTrioAxis2:
    case kFoTrifectaAxis12: {
      const int a = MultiAxis(spec, 1), b = MultiAxis(spec, 2);
      if (spec.size() < kMultiSpecShort || !MultiAxisValid(a) || !MultiAxisValid(b) || a == b) break;
      const uint8_t x = static_cast<uint8_t>(a), y = static_cast<uint8_t>(b);
      const bool any = code == kFoTrifectaAxis12 && MultiFlag(spec);
      for (uint8_t i : col1) {
        if (i == x || i == y) continue;
        AddMultiTriple(out, trio, x, y, i);
        // The flag adds the five other orders of the two axes and the partner, so four partners
        // make 24 trifectas instead of 4.
        if (any) {
          AddMultiTriple(out, false, x, i, y);
          AddMultiTriple(out, false, y, x, i);
          AddMultiTriple(out, false, y, i, x);
          AddMultiTriple(out, false, i, x, y);
          AddMultiTriple(out, false, i, y, x);
        }
      }
      break;
    }
    default: break;
  }
  // std::unique drops only neighbouring equals, so the sort must come first; it also gives the
  // ascending order of the listed lines.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

int CountMultiCombinations(std::string_view codeAndSpec) {
  if (codeAndSpec.size() < 2) return 0;
  return static_cast<int>(MultiTriples(StrToIntZ(codeAndSpec.substr(0, 2)), codeAndSpec.substr(2)).size());
}

void ListMultiCombinations(const TFoData& fo, std::vector<std::string>* lines) {
  lines->clear();
  if (fo.BetType <= 8) return;
  const int single = fo.BetType / 10 - 1;
  for (const MultiTriple& t : MultiTriples(fo.BetType, fo.MultiSpec)) {
    lines->push_back(StrFormat("%2.2d%2.2d%2.2d%2.2d", single, t[0], t[1], t[2]));
  }
}

// The singles are built in a list of their own because `multi` refers to the ticket that the erase
// removes. The amount counts per combination: amount 3 with 6 combinations becomes six tickets of
// amount 3. Odds10 isn't copied, as the multi ticket's value covers its combinations together.
void ExpandMultiTicket(TFoList& list, size_t index) {
  if (index >= list.size()) return;
  const TFoData& multi = *list[index];
  const std::vector<MultiTriple> triples = MultiTriples(multi.BetType, multi.MultiSpec);
  if (triples.empty()) return;
  TFoList singles;
  for (const MultiTriple& t : triples) {
    if (t[0] == 0 || t[1] == 0 || t[2] == 0) continue;
    TFoData& fo = AddFo(singles);
    fo.BetType = static_cast<uint8_t>(multi.BetType / 10 - 1);
    fo.Horse1 = t[0];
    fo.Horse2 = t[1];
    fo.Horse3 = t[2];
    fo.Area = multi.Area;
    fo.Amount = multi.Amount;
    fo.Mark = multi.Mark;
    fo.VoteRef = multi.VoteRef;
    fo.VoteResult = multi.VoteResult;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::make_move_iterator(singles.begin()),
              std::make_move_iterator(singles.end()));
}

void ExpandMultiFo(TFoList& list) {
  // Going backwards keeps the indexes still to visit valid, since an expansion shifts only the
  // tickets behind it. An empty list ends the loop at once.
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i]->Horse1 != 0 && list[i]->BetType > 9) ExpandMultiTicket(list, i);
  }
}

// Odds are stored times 10, so 10 / o is the implied probability. Stored odds of 200 and 300 give
// 0.05 + 0.0333 = 0.0833, hence a result of 12.0 and an Odds10 of 120. Combinations without odds
// are left out of the sum.
double MultiTicketOdds(TFoData& fo, const TOddsData& odds) {
  fo.Odds10 = 0;
  const int single = fo.BetType / 10 - 1;
  double sum = 0;
  for (const MultiTriple& t : MultiTriples(fo.BetType, fo.MultiSpec)) {
    const int32_t o = SingleTicketOdds(odds, single, t[0], t[1], t[2]);
    if (o > 0) sum += 10.0 / o;
  }
  if (sum <= 0) return 0;
  fo.Odds10 = static_cast<int32_t>(std::lround(10.0 / sum));
  return 1.0 / sum;
}

double CompositeOddsOfLines(const std::vector<std::string>& lines, const TOddsData& odds) {
  double sum = 0;
  for (const std::string& line : lines) {
    if (line.size() < 2) continue;
    const int type = StrToIntZ(std::string_view(line).substr(0, 2));
    if (type > 9) {
      TFoData fo;
      fo.BetType = static_cast<uint8_t>(type);
      fo.Horse1 = 1;
      fo.MultiSpec = line.substr(2);
      const double o = MultiTicketOdds(fo, odds);
      if (o > 0) sum += 1.0 / o;
      continue;
    }
    // Horse k needs 4 + 2k characters; one the line is too short for reads as 0, which
    // SingleTicketOdds rejects where the bet type needs it.
    auto horse = [&](size_t k) {
      return line.size() >= 4 + 2 * k ? StrToIntZ(std::string_view(line).substr(2 + 2 * k, 2)) : 0;
    };
    const int32_t o = SingleTicketOdds(odds, type, horse(0), horse(1), horse(2));
    if (o >= 1) sum += 10.0 / o;
  }
  return sum > 0 ? 1.0 / sum : 0;
}

bool MultiTicketHasScratch(const TFoData& fo, const TOddsData& odds) {
  const int code = fo.BetType;
  if (code <= 8) return false;
  auto scratched = [&](int h) { return h >= 1 && h <= kFoMaxHorse && odds.Excluded[h] != 0; };
  const bool axis1 = code == kFoTrioAxis1 || code == kFoTrifectaAxis1 || code == kFoTrioAxis2 ||
                     code == kFoTrifectaAxis12;
  const bool axis2 = code == kFoTrioAxis2 || code == kFoTrifectaAxis12;
  if (axis1 && scratched(MultiAxis(fo.MultiSpec, 1))) return true;
  if (axis2 && scratched(MultiAxis(fo.MultiSpec, 2))) return true;
  const bool formation = code == kFoTrioFormation || code == kFoTrifectaFormation;
  // Column marks above the runner count are ignored, whereas the axes are tested up to 18 whatever
  // the count.
  for (int h = 1; h <= odds.RunnerCount && h <= kFoMaxHorse; ++h) {
    if (!scratched(h)) continue;
    if (MultiColumnHas(fo.MultiSpec, 1, h)) return true;
    if (formation && (MultiColumnHas(fo.MultiSpec, 2, h) || MultiColumnHas(fo.MultiSpec, 3, h))) return true;
  }
  return false;
}

}  // namespace zelq
