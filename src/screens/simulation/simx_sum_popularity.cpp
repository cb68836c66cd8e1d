// The summary tabs of the payouts: their distribution, their counts by
// popularity or numbers with the column sort, and the streaks of hit and
// missed races.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/meeting_area.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"
#include "screens/simulation/simx_conditions.h"
#include "screens/simulation/simx_sums.h"

namespace zelq {
namespace {

// The 101 buckets of the distribution, each a range of yen (hi -1: open).
struct SumDistRange {
  int64_t lo, hi;
};

// Four tiers follow one another: fine steps with their subtotals at indexes 0 to 66, seven coarse
// ranges at 67 to 73, 21 medium ones at 74 to 94 and six by digit count at 95 to 100. The tiers
// overlap, and DistCount, DistBucketsOf and DistLabel share these indexes, so an inserted range
// shifts all later ones.
std::vector<SumDistRange> MakeSumDistRanges() {
  std::vector<SumDistRange> r;
  for (int64_t v = 100; v < 2000; v += 100) r.push_back({v, v + 99});
  // A subtotal over the ten 100-yen steps from 1000 to 1900; the later single ranges between the
  // loops do the same for their decades.
  r.push_back({1000, 1999});
  for (int64_t v = 2000; v < 20000; v += 1000) r.push_back({v, v + 999});
  r.push_back({10000, 19999});
  for (int64_t v = 20000; v < 200000; v += 10000) r.push_back({v, v + 9999});
  r.push_back({100000, 199999});
  for (int64_t v = 200000; v < 1000000; v += 100000) r.push_back({v, v + 99999});
  r.push_back({1000000, -1});
  for (SumDistRange c : {SumDistRange{100, 499},
                         {500, 999},
                         {1000, 1999},
                         {2000, 4999},
                         {5000, 9999},
                         {10000, 99999},
                         {100000, -1}})
    r.push_back(c);
  const int64_t medium[] = {100,   200,    300,    500,    700,    1000,   2000,
                            3000,  5000,   7000,   10000,  20000,  30000,  50000,
                            70000, 100000, 200000, 300000, 500000, 700000, 1000000};
  // Each medium range ends one yen below the next start, such as 300 to 499, and the last stays
  // open.
  for (size_t i = 0; i < std::size(medium); ++i)
    r.push_back({medium[i], i + 1 < std::size(medium) ? medium[i + 1] - 1 : -1});
  for (int64_t v = 100; v < 10000000; v *= 10) r.push_back({v, v * 10 - 1});
  r.push_back({10000000, -1});
  return r;
}

const std::vector<SumDistRange>& SumDistRanges() {
  static const std::vector<SumDistRange> ranges = MakeSumDistRanges();
  return ranges;
}

// Index of the first digit-count range: 67 fine, 7 coarse and 21 medium ones come before it.
// DistLabel subtracts it to pick a text, so it must follow any change to those tiers.
constexpr int kSumDigitBuckets = 95;

// A pay counts once in DistTotal but in several overlapping buckets: 1500 raises 14, 19, 69, 79
// and 96, so the buckets add up to more than the total. Pays below 100, empty slots of 0 included,
// enter neither.
void CountSumPay(SimxSums& s, int64_t pay) {
  if (pay < 100) return;
  ++s.DistTotal;
  const std::vector<SumDistRange>& ranges = SumDistRanges();
  for (size_t b = 0; b < ranges.size(); ++b) {
    if (pay >= ranges[b].lo && (ranges[b].hi < 0 || pay <= ranges[b].hi)) ++s.DistCount[b];
  }
}

// The quinella slot, or the bracket quinella's where no quinella was sold
// or the slot is empty; `bracket` tells which was taken.
int32_t SumQuinellaOrBracket(const TSimxData& row, int i, bool sold, bool* bracket) {
  const int32_t q = row.Pay[static_cast<size_t>(simx_pay::Quinella + i)];
  *bracket = q == 0 || !sold;
  return *bracket ? row.Pay[static_cast<size_t>(simx_pay::Bracket + i)] : q;
}

bool SumQuinellaSold(const TSimxData& row) {
  // With an empty first slot the sale lookup is skipped, since SumQuinellaOrBracket takes the
  // bracket for that slot whatever is returned here.
  return row.Pay[simx_pay::Quinella] == 0 || IsUmarenSold(row.RaceKey(), row.Tosu);
}

}  // namespace

// Resets the whole struct, distribution and runs included, and keeps only the chosen sort column.
// BuildPopularitySum calls this first, so a distribution or runs held in the same object must be
// built after it.
void ClearSumRows(SimxSums& s) {
  const int sort = s.SortColumn;
  s = SimxSums{};
  s.SortColumn = sort;
}

bool PassesSumFilter(const TSimxData& row, int track, int going) {
  const CourseFlags c = row.Course;
  // A course without a code is treated as a jump, and jump is tested before dirt, so such a row
  // passes neither the turf nor the dirt filter.
  const bool jump = (c & (kCourseJump | kCourseNoCode)) != 0, dirt = (c & kCourseDirt) != 0;
  switch (track) {
    case kTrackFilterTurf:
      if (jump || dirt) return false;
      break;
    case kTrackFilterDirt:
      if (jump || !dirt) return false;
      break;
    case kTrackFilterJump:
      if (!jump) return false;
      break;
    default:
      break;
  }
  // A going of 0 lets every condition through.
  return going == 0 || row.Baba == going;
}

// The label must match exactly, padding blanks included. The index holds only until the next sort,
// which reorders the rows.
int FindSumRow(const SimxSums& s, std::string_view label) {
  for (size_t i = 0; i < s.rows.size(); ++i) {
    if (s.rows[i].Key == label) return static_cast<int>(i);
  }
  return -1;
}

// Finds the smallest field that has at least `rank` combinations, by walking down from 18 until
// one runner fewer gives too few. Quinella rank 11 gives 6, because five runners make 10 pairs and
// six make 15. Ranks beyond what 17 runners offer give 18, and a rank of 0 or less gives 0.
int LeastRunners(int kind, int rank) {
  if (rank <= 0) return 0;
  // Ordered bets are reduced to their unordered rank: each pair has 2 orders and each triple 6.
  // Exacta rank 21 becomes (21 - 1) / 2 + 1 = 11.
  if (kind == kSumPopKindExacta) rank = (rank - 1) / 2 + 1;
  if (kind == kSumPopKindTrifecta) rank = (rank - 1) / 6 + 1;
  const bool triples = kind == kSumPopKindTrio || kind == kSumPopKindTrifecta;
  for (int n = 18; n >= 2; --n) {
    const int m = n - 1;
    const int combos = triples ? m * (m - 1) * (m - 2) / 6 : m * (m - 1) / 2;
    if (combos < rank) return n;
  }
  return 2;
}

// Uses the same test as CountSumPay and must stay in step with it, so that the buckets named for a
// pay are those it was counted in. A pay of 1500 gives 14, 19, 69, 79 and 96.
std::vector<int> DistBucketsOf(int64_t pay) {
  std::vector<int> out;
  if (pay < 100) return out;
  const std::vector<SumDistRange>& ranges = SumDistRanges();
  for (size_t b = 0; b < ranges.size(); ++b) {
    if (pay >= ranges[b].lo && (ranges[b].hi < 0 || pay <= ranges[b].hi))
      out.push_back(static_cast<int>(b));
  }
  return out;
}

const std::string& DistLabel(int bucket) {
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> l;
    const std::vector<SumDistRange>& ranges = SumDistRanges();
    const char8_t* digits[] = {u8"   百円台(3桁)", u8"   千円台(4桁)", u8"   万円台(5桁)",
                               u8" 十万円台(6桁)", u8" 百万円台(7桁)", u8" 千万円台(8桁)"};
    for (size_t b = 0; b < ranges.size(); ++b) {
      if (b >= kSumDigitBuckets) {
        l.push_back(detail::SjisFromU8(digits[b - kSumDigitBuckets]));
        continue;
      }
      std::string t = StrFormat("%6lld", static_cast<long long>(ranges[b].lo)) + SJ(u8"～");
      if (ranges[b].hi < 0) {
        // Six digits, the two-byte wave mark and six blanks make 14, so an open range is as wide
        // as a closed one.
        t.resize(14, ' ');
      } else {
        t += StrFormat("%6lld", static_cast<long long>(ranges[b].hi));
      }
      l.push_back(t);
    }
    return l;
  }();
  static const std::string none;
  return bucket >= 0 && bucket < static_cast<int>(labels.size())
             ? labels[static_cast<size_t>(bucket)]
             : none;
}

void BuildDistribution(SimxSums& s, const SimxRowList& rows, int foType, int foStyle,
                       bool hitOnly) {
  // Only the distribution fields are reset here; the popularity rows and the runs keep their
  // contents.
  s.DistCount = {};
  s.DistTotal = 0;
  s.DistMax = 0;
  struct Slots {
    int first, count;
  };
  const auto slotsOf = [](int kind) -> Slots {
    switch (kind) {
      case kSimxWide:
        return {simx_pay::Wide, 7};
      case kSimxWin:
        return {simx_pay::Win, 3};
      case kSimxPlace:
        return {simx_pay::Place, 5};
      case kSimxBracket:
        return {simx_pay::Bracket, 3};
      case kSimxExacta:
        return {simx_pay::Exacta, 6};
      case kSimxTrio:
        return {simx_pay::Trio, 3};
      case kSimxTrifecta:
        return {simx_pay::Trifecta, 6};
      default:
        return {simx_pay::Quinella, 3};
    }
  };
  for (const TSimxData* row : rows) {
    if (hitOnly) {
      // All-combination rows may carry no tickets, so their pay is read from the payout slots of
      // the style's bet instead of from a ticket list.
      if (IsAllCombinationStyle(foStyle) && row->Tickets.empty()) {
        const int kind = foStyle == kSimxAllExacta ? kSimxExacta
                         : foStyle == kSimxAllTrio ? kSimxTrio
                                                   : kSimxTrifecta;
        const Slots sl = slotsOf(kind);
        for (int i = 0; i < 2; ++i) CountSumPay(s, row->Pay[static_cast<size_t>(sl.first + i)]);
        continue;
      }
      for (const TSimxTicket& t : row->Tickets) CountSumPay(s, t.Pay);
      continue;
    }
    // Quinella needs its own path because each slot may fall back to the bracket payout. Which of
    // the two was taken does not matter to the distribution.
    if (foType == kSimxQuinella) {
      const bool sold = SumQuinellaSold(*row);
      bool bracket = false;
      for (int i = 0; i < 3; ++i) CountSumPay(s, SumQuinellaOrBracket(*row, i, sold, &bracket));
      continue;
    }
    const Slots sl = slotsOf(foType);
    for (int i = 0; i < sl.count; ++i) CountSumPay(s, row->Pay[static_cast<size_t>(sl.first + i)]);
  }
  // The maximum runs over all tiers, so a wide range usually sets it rather than a fine step.
  for (int32_t c : s.DistCount) s.DistMax = std::max(s.DistMax, c);
}

namespace {

// The smaller number goes first, so 12 and 3 give " 3-12" and both orders share one row.
std::string SumPairLabel(int a, int b) {
  if (a > b) std::swap(a, b);
  return StrFormat("%2d-%2d", a, b);
}

// Trio labels are sorted to merge all orders; trifecta labels keep the finishing order, which is
// part of the bet.
std::string SumTripleLabel(int a, int b, int c, bool sort) {
  if (sort) {
    int v[3] = {a, b, c};
    std::sort(v, v + 3);
    return StrFormat("%2d-%2d-%2d", v[0], v[1], v[2]);
  }
  return StrFormat("%2d-%2d-%2d", a, b, c);
}

// The numbers of a label "%2d-%2d(-%2d)" or "%4d人気".
int SumLabelNumber(std::string_view key, size_t at, size_t width) {
  // A key too short for the field gives 0, which OpportunityCount turns into no opportunities.
  // Padding blanks are skipped below, so " 3" reads as 3.
  if (key.size() < at + width) return 0;
  int v = 0;
  for (size_t i = at; i < at + width; ++i) {
    const char c = key[i];
    if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

// HitRaces counts payouts, so a race with two payouts on the same label adds two. The pay must be
// positive, because a MinPay of 0 means that none has been seen yet.
void AddPayToSumRow(THSumData& r, int64_t f) {
  ++r.HitRaces;
  r.PaySum += f;
  // The sum takes the full value, while the extremes are clamped to fit 32 bits.
  const int32_t v = static_cast<int32_t>(std::min<int64_t>(f, INT32_MAX));
  r.MaxPay = std::max(r.MaxPay, v);
  if (r.MinPay == 0 || v < r.MinPay) r.MinPay = v;
  // The two counts are nested: a pay of 120000 raises both.
  if (f > 9999) ++r.ManCount;
  if (f > 99999) ++r.JumanCount;
}

// Running sum from the largest field down. With 2 races of 16 runners and 3 of 18, the entry for
// 16 becomes 5 and those for 17 and 18 become 3.
void FinishStartersAtLeast(SimxSums& s) {
  int32_t sum = 0;
  for (int n = 18; n >= 1; --n) {
    sum += s.StartersCount[static_cast<size_t>(n - 1)];
    s.StartersAtLeast[static_cast<size_t>(n - 1)] = sum;
  }
}

void BuildPopularitySum(SimxSums& s, const SimxRowList& rows, int kind, const SimxSumSwitches& sw) {
  ClearSumRows(s);
  s.popKind = kind;
  s.popLabel = sw.label;
  std::unordered_map<std::string, size_t> found;
  const std::string& ninki = SJ(u8"人気");
  for (const TSimxData* rp : rows) {
    const TSimxData& row = *rp;
    if (!PassesSumFilter(row, sw.track, sw.going)) continue;
    // The sale check is made once per race and only for the quinella, the one kind that can fall
    // back to the bracket.
    const bool sold = kind == kSumPopKindQuinella ? SumQuinellaSold(row) : true;
    const auto& src = sw.label == kSumLabelNumbers ? row.ChakuUmaban : row.ChakuNinki;
    const int p1 = src[0], p2 = src[1], p3 = src[2], p4 = src[3];
    // Slot 0 is the main payout and slot 1 the second one of a dead heat. The second label is
    // built in any case and dropped below when its payout is 0.
    for (int i = 0; i < 2; ++i) {
      const size_t si = static_cast<size_t>(i);
      int64_t f = 0;
      std::string label;
      if (sw.label == kSumLabelPayNinki) {
        int pop = 0;
        switch (kind) {
          case kSumPopKindQuinella: {
            bool bracket = false;
            f = SumQuinellaOrBracket(row, i, sold, &bracket);
            // The popularity must come from the same bet as the payout: bracket ranks start at 5
            // and quinella ranks at 8.
            pop = row.PayNinki[(bracket ? 5 : 8) + si];
            break;
          }
          case kSumPopKindExacta:
            f = row.Pay[simx_pay::Exacta + si];
            pop = row.PayNinkiL[si];
            break;
          case kSumPopKindTrio:
            f = row.Pay[simx_pay::Trio + si];
            pop = row.PayNinkiL[6 + si];
            break;
          default:
            f = row.Pay[simx_pay::Trifecta + si];
            pop = row.PayNinkiL[9 + si];
            break;
        }
        label = StrFormat("%4d", pop) + ninki;
      } else {
        switch (kind) {
          case kSumPopKindQuinella: {
            label = i == 0 ? SumPairLabel(p1, p2) : SumPairLabel(p1, p3);
            bool bracket = false;
            f = SumQuinellaOrBracket(row, i, sold, &bracket);
            break;
          }
          case kSumPopKindExacta:
            // A second win payout means two winners, so the other exacta is the reverse order,
            // p2-p1. Otherwise the tie was for second place and p3 takes that position.
            if (i == 0) {
              label = StrFormat("%2d-%2d", p1, p2);
            } else if (row.Pay[simx_pay::Win + 1] == 0) {
              label = StrFormat("%2d-%2d", p1, p3);
            } else {
              label = StrFormat("%2d-%2d", p2, p1);
            }
            f = row.Pay[simx_pay::Exacta + si];
            break;
          case kSumPopKindTrio:
            label = i == 0 ? SumTripleLabel(p1, p2, p3, true) : SumTripleLabel(p1, p2, p4, true);
            f = row.Pay[simx_pay::Trio + si];
            break;
          default:
            // The tie flags decide the second order. For a finish of 5, 8, 2, 11 it is 8-5-2 with
            // the first flag, 5-2-8 with the second, and 5-8-11 with neither.
            if (i == 0) {
              label = SumTripleLabel(p1, p2, p3, false);
            } else if (row.Douchaku[0]) {
              label = SumTripleLabel(p2, p1, p3, false);
            } else if (row.Douchaku[1]) {
              label = SumTripleLabel(p1, p3, p2, false);
            } else {
              label = SumTripleLabel(p1, p2, p4, false);
            }
            f = row.Pay[simx_pay::Trifecta + si];
            break;
        }
      }
      // A stake-sized pay stands in for a missing main payout, so the race still gets past the
      // next test and is counted.
      if (f == 0 && i == 0 && sw.noPayData) f = 100;
      if (f <= 0 || (sw.hitOnly && row.HitPay <= 0)) continue;
      // The index is taken before the push, so a new label maps to the row about to be added. Rows
      // must not be reordered until the loop ends, or the map would point at wrong ones.
      auto [at, added] = found.try_emplace(label, s.rows.size());
      if (added) s.rows.push_back(THSumData{label});
      THSumData& r = s.rows[at->second];
      // Races and field sizes count once per race, on the main payout only.
      if (i == 0) {
        ++s.SumRaceCount;
        ++r.Races;
        if (row.Shusso >= 1 && row.Shusso <= 18) ++s.StartersCount[row.Shusso - 1u];
      }
      AddPayToSumRow(r, f);
    }
  }
  // The totals by field size must be ready before sorting, because the share and return columns
  // divide by them.
  FinishStartersAtLeast(s);
  ResortSumRows(s);
}

// Counts the races whose field was large enough for this label to come up. A popularity rank goes
// through LeastRunners; for a combination the highest number decides, so " 3-12" needs 12 runners.
int OpportunityCount(const SimxSums& s, const THSumData& row) {
  int n = 0;
  if (s.popLabel == 1) {
    n = LeastRunners(s.popKind, SumLabelNumber(row.Key, 0, 4));
  } else if (s.popKind <= kSumPopKindExacta) {
    n = std::max(SumLabelNumber(row.Key, 0, 2), SumLabelNumber(row.Key, 3, 2));
  } else {
    n = std::max({SumLabelNumber(row.Key, 0, 2), SumLabelNumber(row.Key, 3, 2),
                  SumLabelNumber(row.Key, 6, 2)});
  }
  return n >= 1 && n <= 18 ? s.StartersAtLeast[static_cast<size_t>(n - 1)] : 0;
}

void SortSumRows(SimxSums& s, int column) {
  if (column <= 0) column = kSumPopKey;
  // Choosing the current column again does nothing, so rows changed since the last sort need
  // ResortSumRows.
  if (column == s.SortColumn) return;
  s.SortColumn = column;
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(s.rows.size());
  for (size_t i = 0; i < s.rows.size(); ++i) {
    const THSumData& r = s.rows[i];
    const int b = OpportunityCount(s, r);
    const double bd = b;
    std::string v;
    // Each figure becomes fixed-width text, so comparing strings orders them like numbers. "zz"
    // marks a row without a rate; it compares above digits and blanks and therefore leads a
    // descending list.
    switch (column) {
      case kSumPopCount:
        v = StrFormat("%6.6lld", static_cast<long long>(r.Races));
        break;
      case kSumPopShare:
        v = b < 1 ? "zz" : StrFormat("%7.1f%%", r.Races / bd * 100);
        break;
      case kSumPopReturn:
        v = b < 1 ? "zz"
                  : StrFormat("%10lld", static_cast<long long>(
                                            std::llround(static_cast<double>(r.PaySum) * 10 / bd)));
        break;
      case kSumPayAvg:
        v = r.HitRaces <= 0
                ? "zz"
                : StrFormat("%10.10lld", static_cast<long long>(std::llround(
                                             static_cast<double>(r.PaySum) * 10 / r.HitRaces)));
        break;
      case kSumPayMax:
        v = StrFormat("%9.9d", r.MaxPay);
        break;
      case kSumPayMin:
        v = StrFormat("%9.9d", r.MinPay);
        break;
      case kSumPayManCount:
        v = StrFormat("%6lld", static_cast<long long>(r.ManCount));
        break;
      case kSumPayManRate:
        // The count follows the rate to break ties: 1 of 2 and 2 of 4 both give 50000, and the row
        // with 2 ranks higher.
        v = r.HitRaces <= 0
                ? "zz"
                : StrFormat("%10.10lld", static_cast<long long>(r.ManCount) * 100000 / r.HitRaces) +
                      StrFormat("%6lld", static_cast<long long>(r.ManCount));
        break;
      case kSumPopManShare:
        v = b < 1 ? "zz" : StrFormat("%10.10lld", static_cast<long long>(r.ManCount) * 100000 / b);
        break;
      default:
        break;
    }
    // The row's label settles equal figures, and is the whole key where no figure was set.
    keys.emplace_back(v + r.Key, i);
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (column != 1) std::reverse(keys.begin(), keys.end());
  std::vector<THSumData> sorted;
  sorted.reserve(keys.size());
  // Each index occurs once in `keys`, so no row is moved twice.
  for (const auto& k : keys) sorted.push_back(std::move(s.rows[k.second]));
  s.rows = std::move(sorted);
}

void ResortSumRows(SimxSums& s) {
  const int column = s.SortColumn;
  // Clears the remembered column so that SortSumRows does not return early.
  s.SortColumn = -1;
  SortSumRows(s, column);
}

void BuildRuns(SimxSums& s, const SimxRowList& rows, bool hits, int scope) {
  s.runs.clear();
  std::vector<std::string> records;
  const auto record = [&](int length, const TSimxData* row) {
    records.push_back(StrFormat("%6d", length) + row->Year + row->Month + row->Day + row->Place +
                      row->RaceNo);
  };
  // The meeting area of each meeting day, looked up once.
  std::unordered_map<std::string, int> areas;
  const auto areaOf = [&](const TSimxData& row) {
    const std::string key = row.RaceKey();
    auto [at, added] = areas.try_emplace(key.substr(0, 6), 0);
    if (added) at->second = static_cast<int>(RaceKeyArea(key, {}));
    return at->second;
  };
  // Scope 1 makes one pass for each place code 01 to 10, scope 2 one for each area 0 to 2, and any
  // other a single pass over everything. Streaks never cross from one pass to the next.
  const int passes = scope == 1 ? 10 : scope == 2 ? 3 : 1;
  for (int p = 0; p < passes; ++p) {
    int j = 0, k = 0;
    const TSimxData *lastHit = nullptr, *lastMiss = nullptr;
    for (const TSimxData* row : rows) {
      if (scope == 1) {
        const std::string& place = row->Place;
        if (place.size() != 2 || place[0] < '0' || place[0] > '9' || place[1] < '0' ||
            place[1] > '9' || (place[0] - '0') * 10 + (place[1] - '0') != p + 1) {
          continue;
        }
      } else if (scope == 2 && areaOf(*row) != p) {
        continue;
      }
      // A hit ends a streak of misses and the reverse. Streaks follow the order of `rows` and are
      // filed under their last race; single races are not recorded, so the row pointer is set
      // whenever it is used.
      if (row->HitPay < 1) {
        ++k;
        if (hits && j > 1) record(j, lastHit);
        j = 0;
        lastMiss = row;
      } else {
        ++j;
        if (!hits && k > 1) record(k, lastMiss);
        k = 0;
        lastHit = row;
      }
    }
    // The streak still open at the end of the pass has no opposite result to close it, so it is
    // recorded here.
    if (!hits && k > 1) record(k, lastMiss);
    if (hits && j > 1) record(j, lastHit);
  }
  std::sort(records.begin(), records.end());
  // Walking the sorted records backwards gives the longest streaks first and, within one length,
  // the latest date first.
  for (size_t at = records.size(); at-- > 0;) {
    const std::string length = records[at].substr(0, 6);
    if (s.runs.empty() || StrFormat("%6d", s.runs.back().RunLength) != length) {
      TRenData r;
      r.RunLength = std::atoi(length.c_str());
      s.runs.push_back(r);
    }
    TRenData& r = s.runs.back();
    ++r.RunCount;
    // RunCount covers every streak, but the list stops growing at 100 characters, which is ten
    // races of ten characters.
    if (r.RunRaces.size() < 100) r.RunRaces += records[at].substr(6, 10);
  }
}

}  // namespace zelq
