/*
 * Turns the picks of several betting programs for one race into tallies, sorted lists, marks and
 * display texts. The synthetic odds step fills in the winning pick and combined odds that the
 * program sort later reads, so it has to run before sorting. The tallies share one test for which
 * picks count, driven by ValidCount and by whether quinella is sold. Lists are shown through
 * 1-based rows that the row functions map to indices, so reversing a list changes a direction flag
 * and moves no data.
 */
#include "screens/consensus/zosa_race.h"

#include <algorithm>
#include <numeric>

#include "foundation/combination_index.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"

namespace zelq {

namespace {

// The record of a counted pair: the horse pair's slot, or an equal bracket
// pair's own record.
int PairRecordOf(int a, int b) {
  // Bracket pair 3-3 gives 153 + 3 - 1 = 155. Other equal numbers give -1, which the tally skips.
  if (a == b) return a >= 1 && a <= 8 ? kUmarenPairCount + a - 1 : -1;
  return UmarenPairIndex(a, b);
}

// Sorts `items` by their text keys, compared as the lists' text sort does.
template <class T>
void SortByKeys(std::vector<T>& items, const std::vector<std::string>& keys) {
  // Indices are sorted instead of the items, so that keys[x] still belongs to items[x] during the
  // sort. There must be a key for each item; items with equal keys keep their order.
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t x, size_t y) { return CompareTextCI(keys[x], keys[y]) < 0; });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (size_t i : order) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}

// The fixed width lines up the decimal points, so text order follows the numbers: 35 becomes "
// 3.5" and 120 becomes "   12.0".
std::string OddsKey(int32_t odds10) { return StrFormat("%7.1f", odds10 / 10.0); }

}  // namespace

// The race number is the seventh and eighth characters of the key; a shorter key gives 0.
int ZosaRace::RaceNumber() const { return Key.size() >= 8 ? StrToIntZ(Key.substr(6, 2)) : 0; }

std::string ZosaRace::ResultText() const {
  // A first place of 0 means there is no result yet.
  if (Odds.Chakujun[1] == 0) return SJ(u8"結果 : 未確定");
  std::string t = SJ(u8"結果 : ");
  for (int p = 1; p <= 5 && Odds.Chakujun[p] != 0; ++p) {
    if (p > 1) t += "-";
    t += StrFormat("%d", Odds.Chakujun[p]);
  }
  // The second payout is added only when it is not zero, as after a dead heat.
  const auto pays = [&](const char8_t* name, const auto& list) {
    t += detail::SjisFromU8(name) + StrFormat("%d", list[0].pay);
    if (list[1].pay != 0) t += " \\" + StrFormat("%d", list[1].pay);
  };
  if (Odds.TanPays[0].pay != 0) pays(u8"  単 \\", Odds.TanPays);
  // The bracket payout is a fallback, shown only when there is no quinella payout.
  if (Odds.UmarenPays[0].pay != 0) {
    pays(u8" 馬連 \\", Odds.UmarenPays);
  } else if (Odds.WakurenPays[0].pay != 0) {
    pays(u8" 枠連 \\", Odds.WakurenPays);
  }
  return t;
}

std::string ZosaRace::DateLabel() const {
  return Key.size() >= 8 ? Date6ToJpText(Key.substr(2, 2) + Month + Day) : std::string();
}

std::string ZosaRace::MeetingLabel() const {
  return RaceKeyText(Key, 3) + " " + ZenkakuNum2(RaceNumber()) + SJ(u8"Ｒ");
}

bool ZosaRace::IsWinHit(int h) const {
  // Horse 0 is refused first, since it would otherwise match the empty first place of a race
  // without a result.
  return h != 0 && (h == Odds.Chakujun[1] || (h == Odds.Chakujun[2] && Odds.DeadHeat[2] != 0));
}

bool ZosaRace::IsWakurenHit(int a, int b) const {
  // The bracket of a horse depends on the number of runners, so the placed horses are converted
  // before comparing.
  const int A = UmabanToWaku(Odds.Chakujun[1], Runners),
            B = UmabanToWaku(Odds.Chakujun[2], Runners),
            C = UmabanToWaku(Odds.Chakujun[3], Runners);
  if (A == 0 || B == 0) return false;
  if ((a == A && b == B) || (a == B && b == A)) return true;
  return Odds.DeadHeat[3] != 0 && C != 0 && ((a == A && b == C) || (a == C && b == A));
}

bool ZosaRace::IsUmarenHit(int a, int b) const {
  const int f = Odds.Chakujun[1], s = Odds.Chakujun[2], t = Odds.Chakujun[3];
  if (f == 0 || s == 0) return false;
  // With horses 4, 7 and 9 placed, 4-7 hits in either order; when the third place's dead heat flag
  // is set, 4-9 hits as well.
  if ((a == f && b == s) || (a == s && b == f)) return true;
  return Odds.DeadHeat[3] != 0 && t != 0 && ((a == f && b == t) || (a == t && b == f));
}

bool ZosaRace::KindFits(const ZosaSoft& s) const {
  return UmarenSold ? s.PickKind == kZosaQuinella : s.PickKind == kZosaBrackets;
}

bool ZosaRace::Counts(const ZosaSoft& s, int i) const {
  // The range tests come before Picks[i] is read. The index is 0-based and must not be negative.
  return i < ValidCount && i < kZosaPicks && s.Picks[i].Set() && KindFits(s);
}

int32_t ZosaRace::WinOdds(int horse) const {
  return horse >= 1 && horse < kHorseSlots ? Odds.TanOdds[horse] : 0;
}

int32_t ZosaRace::PairOdds(uint8_t kind, const ZosaPick& p) const {
  if (!p.Set()) return 0;
  if (kind == kZosaBrackets) {
    // Bracket odds have their own index, which differs from the record number used in the pair
    // tally. A negative index means the pair has no slot and yields 0.
    const int w = WakuPairIndex(p.a, p.b);
    return w >= 0 ? Odds.WakurenOdds[w] : 0;
  }
  if (kind == kZosaQuinella) {
    const int u = UmarenPairIndex(p.a, p.b);
    return u >= 0 ? Odds.UmarenOdds[u] : 0;
  }
  return 0;
}

int32_t ZosaRace::TallyPairOdds(const ZosaPairTally& p) const {
  return PairOdds(UmarenSold ? kZosaQuinella : kZosaBrackets, ZosaPick{p.Horse1, p.Horse2});
}

void ZosaRace::ComputeSyntheticOdds() {
  // Without win or quinella odds loaded, the earlier HitPick and SynOdds values stay as they are.
  if (Softs.empty() || (Odds.OddsFlags & (kOddsTanFukuWaku | kOddsUmaren)) == 0) return;
  for (ZosaSoft& s : Softs) {
    s.HitPick = 0;
    double sum = 0;
    for (int i = 0; i < ValidCount && i < kZosaPicks; ++i) {
      const ZosaPick& p = s.Picks[i];
      if (!p.Set() || s.PickKind == kZosaNoPairs) continue;
      // The program's own pick kind is used here, so a program whose kind does not count for this
      // race still gets its synthetic odds.
      const int32_t odds = PairOdds(s.PickKind, p);
      const bool hit = s.PickKind == kZosaBrackets ? IsWakurenHit(p.a, p.b) : IsUmarenHit(p.a, p.b);
      // Odds are stored times ten, so 10 / odds is the reciprocal of the real odds. Picks at 4.0
      // and 6.0 add 0.25 and 0.1667, and 100 / 0.4167 gives 240, the return in percent of a stake
      // spread for equal payout.
      if (odds > 0) sum += 10.0 / odds;
      // The loop goes on after a hit, so with two winning picks the later one is kept. The number
      // is 1-based, leaving 0 for no hit.
      if (hit) s.HitPick = static_cast<uint8_t>(i + 1);
    }
    s.SynOdds = sum > 0 ? 100.0 / sum : 0;
  }
}

void ZosaRace::TallyWin() {
  Win = {};
  SW = SoftTotal = SC = 0;
  for (const ZosaSoft& s : Softs) {
    // The win pick counts even when the program's pair picks are of a kind that does not fit the
    // race.
    if (s.WinPick >= 1 && s.WinPick < kZosaWinRecords) ++Win[s.WinPick].WinCount;
    std::array<bool, 19> noted{};
    for (int i = 0; i < kZosaPicks; ++i) {
      if (!Counts(s, i)) continue;
      // The pick's numbers index the arrays directly and must not exceed 18. An equal bracket pair
      // such as 3-3 adds two to PairCount but one to SoftCount, because noted holds a flag per
      // number.
      for (const uint8_t h : {s.Picks[i].a, s.Picks[i].b}) {
        ++Win[h].PairCount;
        noted[h] = true;
      }
    }
    for (int h = 1; h <= 18; ++h) {
      if (noted[h]) ++Win[h].SoftCount;
    }
  }
  for (int h = 1; h <= std::min(Runners, kZosaWinRecords - 1); ++h) {
    SW += Win[h].WinCount;
    SoftTotal += Win[h].SoftCount;
    SC += Win[h].PairCount;
  }
  // Without win picks the estimates stay 0, and the division by SW below is avoided.
  if (SW <= 0) return;
  // The integer division weights a win pick against pair picks. With SW 10 and SC 120, k is 2 * 24
  // = 48; a horse with 3 win picks and 12 pair picks gets (480 + 240) * 788 / ((144 + 12) * 1000),
  // about 3.64.
  const int32_t k = 2 * ((2 * SC) / SW);
  for (ZosaWinTally& w : Win) {
    const int32_t e = (k * w.WinCount + w.PairCount) * 1000;
    if (e > 0) w.ZosaOdds = static_cast<double>((k * SW + 2 * SC) * 788) / e;
  }
}

void ZosaRace::TallyPairs() {
  // Rebuilding the records also drops the marks the user has set.
  Pairs = {};
  PairOrder.clear();
  PairRows = 0;
  if (Softs.empty()) return;
  PairOrder.resize(kZosaPairRecords);
  std::iota(PairOrder.begin(), PairOrder.end(), 0);
  const int n = std::min(Runners, kMaxOddsHorses);
  for (int b = 1; b < n; ++b) {
    for (int e = b + 1; e <= n; ++e) {
      // Only pairs within the field get their numbers; the other records keep Horse1 at 0, which
      // means no pair. Five runners make 10 rows.
      Pairs[UmarenPairIndex(b, e)] = {static_cast<uint8_t>(b), static_cast<uint8_t>(e), 0, false};
      ++PairRows;
    }
  }
  if (!UmarenSold) {
    // A bracket holding two horses can be picked with itself.
    std::array<int, 9> inBracket{};
    for (int h = 1; h <= n; ++h) ++inBracket[UmabanToWaku(h, n)];
    for (int w = 1; w <= 8; ++w) {
      if (inBracket[w] < 2) continue;
      Pairs[kUmarenPairCount + w - 1] = {static_cast<uint8_t>(w), static_cast<uint8_t>(w), 0,
                                         false};
      ++PairRows;
    }
  }
  for (const ZosaSoft& s : Softs) {
    for (int i = 0; i < kZosaPicks; ++i) {
      if (!Counts(s, i)) continue;
      const int r = PairRecordOf(s.Picks[i].a, s.Picks[i].b);
      // A pick naming a number outside the field lands on a record without a pair and is not
      // counted.
      if (r >= 0 && Pairs[r].Horse1 != 0) ++Pairs[r].AdoptCount;
    }
  }
  // Every record in pair order (those without a pair last), then the real
  // pairs most picked first.
  PairSortColumn = -1;
  // PairRows is raised for the first sort so that it covers all records and pushes the empty ones
  // behind the real pairs. With the true count back, the second sort touches just the real pairs
  // at the front.
  const int rows = PairRows;
  PairRows = kZosaPairRecords;
  SortPairs(1);
  PairRows = rows;
  SortPairs(2);
}

void ZosaRace::SortSofts(int column) {
  if (column < 0) column = 0;
  if (Softs.empty()) return;
  // The vector stays as it is here; SoftIndexOfRow reads it from the other end.
  if (column == SortColumn) {
    SortDirection = SortDirection == 1 ? 0 : 1;
    return;
  }
  SortColumn = column;
  SortDirection = 1;
  std::vector<std::string> keys;
  keys.reserve(Softs.size());
  for (const ZosaSoft& s : Softs) {
    // The win pick and then the program code break ties within a column.
    const std::string base = StrFormat("%3d%4d", s.WinPick, s.SoftCode);
    std::string key;
    switch (column) {
      case kZosaSoftName:
        key = s.SoftName + base;
        break;
      case kZosaSoftCode:
        key = StrFormat("%4d", s.SoftCode) + base;
        break;
      case kZosaSoftWin:
        if (DisplayMode == 1) {
          // The letter puts programs without a win pick behind those with odds.
          key = (s.WinPick != 0 ? OddsKey(WinOdds(s.WinPick)) : std::string("A")) + base;
        } else {
          key = base;
        }
        break;
      case kZosaSoftSynOdds:
        // Programs with a hit come first, then the higher synthetic odds: 240 gives 999759.000,
        // which sorts ahead of 999849.000 for 150.
        key =
            std::string(s.HitPick != 0 ? "0" : "1") + StrFormat("%8.3f", 999999 - s.SynOdds) + base;
        break;
      case kZosaSoftComment:
        key = s.SoftComment + base;
        break;
      default: {
        // Pick columns are 3 to 8, so column 3 is pick 1. Any other column arriving here would
        // index outside the picks.
        const int k = column - 2;  // pick 1-6
        const ZosaPick& p = s.Picks[k - 1];
        const int32_t odds = PairOdds(s.PickKind, p);
        key = (odds > 0 ? OddsKey(odds) : std::string("A")) + base;
        // Picks with odds start with blanks or digits, empty picks with "9" and picks without odds
        // with "Z" and their numbers, which gives the order of these three groups after the
        // winning pick.
        if (odds == 0) {
          key = "Z" + StrFormat("%2.2d%2.2d", p.a, p.b) + key;
          if (!p.Set() && p.a == 0 && p.b == 0) key = "9" + key;
        }
        key = std::string(s.HitPick == k ? "0" : "1") + key;
        break;
      }
    }
    keys.push_back(std::move(key));
  }
  // Sorting moves the programs, so indices taken earlier, such as those in side-list entries, no
  // longer point to the same ones.
  SortByKeys(Softs, keys);
}

void ZosaRace::ResortSofts() {
  const int column = SortColumn < 0 ? 0 : SortColumn;
  // Clearing the column makes SortSofts sort afresh instead of reversing; a reversed list comes
  // back in forward order.
  SortColumn = -1;
  SortSofts(column);
}

void ZosaRace::SortPairs(int column) {
  if (PairRows <= 0) return;
  if (column <= 0) column = 1;
  if (column == PairSortColumn) {
    PairDirection = PairDirection == 1 ? 0 : 1;
    return;
  }
  PairSortColumn = column;
  PairDirection = 1;
  // Only the first PairRows entries are reordered, so the empty records stay behind them.
  const size_t n = std::min(static_cast<size_t>(PairRows), PairOrder.size());
  std::vector<int> head(PairOrder.begin(), PairOrder.begin() + static_cast<long>(n));
  std::vector<std::string> keys;
  for (const int r : head) {
    const ZosaPairTally& p = Pairs[r];
    // The letters sort behind digits and blanks, which sends records without a pair to the end.
    const std::string base =
        p.Horse1 == 0 ? std::string("AAAA") : StrFormat("%2d%2d", p.Horse1, p.Horse2);
    if (column == 2 || column == 3) {
      // Subtracting turns ascending text order into most picked first: 5 picks give 999994, 2 give
      // 999997.
      keys.push_back(StrFormat("%6d", 999999 - p.AdoptCount) + base);
    } else if (column == 4) {
      keys.push_back(
          (p.Horse1 != 0 ? StrFormat("%8.1f", TallyPairOdds(p) / 10.0) : std::string("A")) + base);
    } else {
      keys.push_back(base);
    }
  }
  SortByKeys(head, keys);
  std::copy(head.begin(), head.end(), PairOrder.begin());
}

int ZosaRace::SoftIndexOfRow(int row) const {
  const int n = static_cast<int>(Softs.size());
  // With 10 programs, row 1 is index 0 in forward order and index 9 when reversed.
  const int i = SortDirection == 1 ? row - 1 : n - row;
  return i >= 0 && i < n ? i : -1;
}

int ZosaRace::PairIndexOfRow(int row) const {
  const int i = PairDirection == 1 ? row - 1 : PairRows - row;
  return i >= 0 && i < PairRows && i < static_cast<int>(PairOrder.size()) ? PairOrder[i] : -1;
}

void ZosaRace::SetValidCount(int count) {
  // The sort comes last because it reads the HitPick and SynOdds values computed first. The pair
  // list also returns to its most-picked order and loses its marks.
  ValidCount = std::clamp(count, 1, kZosaPicks);
  ComputeSyntheticOdds();
  TallyWin();
  TallyPairs();
  ResortSofts();
}

void ZosaRace::TogglePairMark(int record) {
  // The range test also absorbs the -1 that PairIndexOfRow gives for a row outside the list.
  if (record >= 0 && record < kZosaPairRecords) Pairs[record].Marked = !Pairs[record].Marked;
}

void ZosaRace::ClearMarks() {
  for (ZosaPairTally& p : Pairs) p.Marked = false;
}

void ZosaRace::MarkByConditions(int low, int high, int adopt, int most) {
  int count = 0;
  // Rows are taken in display order, so the current sort decides which pairs fit under the limit.
  // A matching pair that was already marked uses up a place too.
  for (int row = 1; row <= PairRows && count < most; ++row) {
    const int r = PairIndexOfRow(row);
    if (r < 0) continue;
    ZosaPairTally& p = Pairs[r];
    const double odds = TallyPairOdds(p) / 10.0;
    if (p.AdoptCount >= adopt && p.Horse1 != 0 && p.Horse2 != 0 && odds >= low && odds <= high) {
      p.Marked = true;
      ++count;
    }
  }
}

int ZosaRace::MarkCount() const {
  int n = 0;
  for (int row = 1; row <= PairRows; ++row) {
    const int r = PairIndexOfRow(row);
    if (r >= 0 && Pairs[r].Marked) ++n;
  }
  return n;
}

std::string ZosaRace::MarkedPairsText(bool* more) const {
  *more = false;
  std::string t = StrFormat("%2dR    ", RaceNumber());
  int taken = 0;
  for (int row = 1; row <= PairRows; ++row) {
    const int r = PairIndexOfRow(row);
    if (r < 0 || !Pairs[r].Marked) continue;
    // The test runs when a further marked pair is met, so exactly 30 marked pairs leave the flag
    // false.
    if (taken == 30) {
      *more = true;
      break;
    }
    const ZosaPairTally& p = Pairs[r];
    // Both forms are six characters wide, which keeps the columns aligned.
    t += UmarenSold ? StrFormat(" %2d-%2d", p.Horse1, p.Horse2)
                    : StrFormat("    %1d%1d", p.Horse1, p.Horse2);
    ++taken;
  }
  return taken == 0 ? std::string() : t;
}

std::vector<ZosaSideEntry> ZosaRace::SoftsOfWinPick(int horse) const {
  std::vector<ZosaSideEntry> out;
  for (int row = 1; row <= static_cast<int>(Softs.size()); ++row) {
    const int i = SoftIndexOfRow(row);
    // Horse 0 must not match, or programs without a win pick would be listed.
    if (i >= 0 && horse != 0 && Softs[i].WinPick == horse) out.push_back({i, 0});
  }
  return out;
}

std::vector<ZosaSideEntry> ZosaRace::SoftsOfPair(int a, int b) const {
  std::vector<ZosaSideEntry> out;
  if (a == 0 || b == 0) return out;
  for (int row = 1; row <= static_cast<int>(Softs.size()); ++row) {
    const int i = SoftIndexOfRow(row);
    if (i < 0 || !KindFits(Softs[i])) continue;
    for (int k = 0; k < ValidCount && k < kZosaPicks; ++k) {
      const ZosaPick& p = Softs[i].Picks[k];
      // Picks are expected to be filled from the front, as the first unset one ends the scan.
      if (!p.Set()) break;
      // The tally counts a pick in either order; so does its list.
      if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) out.push_back({i, k + 1});
    }
  }
  return out;
}

std::string ZosaRace::WinSideTitle(int horse, size_t entries) const {
  return SJ(u8"単勝") + ZenkakuDigits(horse) + SJ(u8"番    採用ソフト一覧") +
         StrFormat(SJ(u8"  (ソフト数 %1d )").c_str(), static_cast<int>(entries));
}

std::string ZosaRace::PairSideTitle(size_t entries) const {
  // The pair comes from ChosenA and ChosenB, which have to be set before the title is asked for.
  const std::string head =
      UmarenSold ? StrFormat(SJ(u8"馬連 %2d-%2d    採用ソフト一覧").c_str(), ChosenA, ChosenB)
                 : StrFormat(SJ(u8"枠連 %2s-%2s    採用ソフト一覧").c_str(),
                             ZenkakuDigits(ChosenA).c_str(), ZenkakuDigits(ChosenB).c_str());
  return head + StrFormat(SJ(u8"  (ソフト数 %1d )").c_str(), static_cast<int>(entries));
}

int ZosaRace::RowOfSoft(int soft) const {
  for (int row = 1; row <= static_cast<int>(Softs.size()); ++row) {
    // Searching through SoftIndexOfRow keeps this its exact inverse in both directions; 0 means no
    // such program.
    if (SoftIndexOfRow(row) == soft) return row;
  }
  return 0;
}

}  // namespace zelq
