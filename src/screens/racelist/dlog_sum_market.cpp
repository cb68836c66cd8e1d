// Popularity, odds, popularity-trend and payout kinds of the aggregation.
#include "screens/racelist/dlog_sum_market.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_cache.h"
#include "intake/votes/place_by_votes.h"
#include "screens/racelist/dlog_sum_ranges.h"

namespace zelq {

namespace {

// The groups of one row: at most 11 (popularity 19 and above).
struct MarketHits {
  // Add writes at the next free place without looking at the size, so the bands that can overlap
  // on one value, plus its own group and the range group, must stay within 16.
  std::array<int, 16> at{};
  int n = 0;
  void Add(int g) { at[static_cast<size_t>(n++)] = g; }
};

struct MktBand {
  const char8_t* caption;
  // Both ends belong to the band. The unit depends on the table: a popularity rank, odds x 10, or
  // a payout in tens of yen.
  int low, high;
};

// Stands for an open end: above any odds or payout in use, and negated it opens the "データ無し" bands
// downwards.
constexpr int kMktAbove = 1 << 30;

int MktHorse(const OS_UD& row) { return StrToIntZ(row.OSUmaban.view()); }

// The key texts of a row's race, made once per race: the rows of a race
// stand together, and making them for every row cost the time-series and
// vote kinds more than their look-ups.
class MktRaceTexts {
 public:
  const MktRaceTexts& Of(const OS_UD& row) {
    // Only the address of the race's first row is kept, so the rows must stay where they are while
    // this object is in use. Rows of one race that do not stand together still give right values,
    // but the texts and odds are made again at each change of race.
    if (last_ == nullptr || !SameRace(*last_, row)) {
      last_ = &row;
      raceKey = RunRaceKey(row);
      mmdd = row.OSMonth.str() + row.OSDay.str();
      raceId = RaceKeyToRaceId(raceKey, mmdd);
      // The stored odds belong to the race just left; without this the new race's horses would
      // read the old race's values under the same horse numbers.
      atPoint_ = {};
    }
    return *this;
  }
  // The cached odds of the row's horse at time-series point n (1-4), item
  // 0 win, 1 place: the race's horses are looked up once per point and item.
  CachedOdds AtPoint(int n, const OS_UD& row, int item) {
    // Has to come first: it brings raceKey and mmdd to this row's race and empties the slots when
    // the race changed.
    Of(row);
    // Two slots per point: point 1 win is 0, point 1 place is 1, point 4 place is 7. For a point
    // or item out of range the next line returns before the slot is used.
    const size_t slot = static_cast<size_t>((n - 1) * 2 + item);
    if (n < 1 || n > 4 || item < 0 || item > 1) return {};
    if (!atPoint_[slot]) {
      // One call fetches the whole race, with the runner count and start time of the first row
      // that asks; later rows of the race only index the result.
      atPoint_[slot] =
          GetRaceOddsAtCondition(raceKey, mmdd, n, item, row.OSTorokuTosu, row.OSHassoTime.view());
    }
    // The horse number is the index itself, not shifted by one. A number outside 1-28 gets an
    // empty CachedOdds instead of an access out of range.
    const int horse = MktHorse(row);
    return horse >= 1 && horse <= 28 ? (*atPoint_[slot])[static_cast<size_t>(horse)] : CachedOdds{};
  }
  std::string raceKey, mmdd, raceId;

 private:
  static bool SameRace(const OS_UD& a, const OS_UD& b) {
    // Month and day are compared as well because they go into mmdd, and through it into raceId and
    // the odds look-up.
    return a.OSJyoCD == b.OSJyoCD && a.OSYear == b.OSYear && a.OSKai == b.OSKai && a.OSNichi == b.OSNichi &&
           a.OSRaceNum == b.OSRaceNum && a.OSMonth == b.OSMonth && a.OSDay == b.OSDay;
  }
  const OS_UD* last_ = nullptr;
  std::array<std::optional<RaceCachedOdds>, 8> atPoint_{};
};

bool MktCentral(const OS_UD& row) {
  const int place = StrToIntZ(row.OSJyoCD.view());
  return place >= 1 && place <= 10;
}

// The cached odds of the row's horse at time-series point n (1-4).
CachedOdds MktAtPoint(int n, const OS_UD& row, MktRaceTexts& race, int item) { return race.AtPoint(n, row, item); }

int NinkiValue(int source, const OS_UD& row, MktRaceTexts& race) {
  if (source == 0) return row.OSNinki;
  if (source >= 1 && source <= 4) return MktAtPoint(source, row, race, 0).ninki;
  if (source == kNinkiByVotes) {
    return GetFukuNinkiByHyosu(race.Of(row).raceId, MktHorse(row), row.OSTorokuTosu, row.OSIjyo);
  }
  // Sources 51-54 are points 1-4 of the place odds: 52 reads point 2 with item 1. Any source not
  // handled here ends at 0, the value for not available.
  if (source > kNinkiByVotes && source <= kNinkiByVotes + 4) {
    return MktAtPoint(source - kNinkiByVotes, row, race, 1).ninki;
  }
  return 0;
}

int TanOddsValue(int point, const OS_UD& row, MktRaceTexts& race) {
  // Rounded half to even.
  if (point == 0) return static_cast<int>(std::nearbyint(row.OSTanOdds * 10));
  if (point >= 1 && point <= 4) return MktAtPoint(point, row, race, 0).value;
  return 0;
}

int FukuOddsValue(int point, const OS_UD& row, MktRaceTexts& race) {
  if (point == 0) {
    return GetFukuOddsLowByHyosu(race.Of(row).raceId, MktHorse(row), row.OSTorokuTosu, row.OSIjyo, 0);
  }
  if (point >= 1 && point <= 4) return MktAtPoint(point, row, race, 1).value;
  return 0;
}

// ---- popularity (fixed 40) ----

constexpr MktBand kNinkiBands[] = {
    {u8"1～2人気", 1, 2},  {u8"1～3人気", 1, 3},  {u8"1～5人気", 1, 5},  {u8"2～3人気", 2, 3},
    {u8"2～5人気", 2, 5},  {u8"6～10人", 6, 10},  {u8"4～6人気", 4, 6},  {u8"7～9人気", 7, 9},
    {u8"10～12人", 10, 12}, {u8"13～15人", 13, 15}, {u8"16～18人", 16, 18}, {u8"2～ 人気", 2, 19},
    {u8"3～ 人気", 3, 19}, {u8"4～ 人気", 4, 19}, {u8"5～ 人気", 5, 19}, {u8"6～ 人気", 6, 19},
    {u8"7～ 人気", 7, 19}, {u8"10～人気", 10, 19}, {u8"11～人気", 11, 19}, {u8"14～人気", 14, 19},
};
// Follows the 19 single ranks (0-18) and the 20 bands (19-38). A band added to the table moves
// this number, as NinkiGroups appends the range group last.
constexpr int kNinkiRangeGroup = 39;

// Covers 50 as well as 51-54; NinkiRange uses it to choose between the separate ranges for win and
// place popularity.
bool PlaceSource(int source) { return source >= kNinkiByVotes; }

const SumRange& NinkiRange(int source, const SumRanges& r) { return PlaceSource(source) ? r.fukuNinki : r.tanNinki; }

void NinkiGroups(int source, const SumRanges& ranges, SumGroups& groups) {
  // Groups are only appended, so the list must be empty on entry: NinkiHits names groups by
  // position, rank 1 at 0, "19番以下" at 18, the bands from 19.
  for (int i = 1; i <= 18; ++i) groups.emplace_back().key = ZenkakuNum2(i) + SJ(u8"番人気");
  groups.emplace_back().key = SJ(u8"19番以下");
  for (const MktBand& b : kNinkiBands) groups.emplace_back().key = detail::SjisFromU8(b.caption);
  const SumRange& r = NinkiRange(source, ranges);
  groups.emplace_back().key = StrFormat(SJ(u8"指%1d-%1d人").c_str(), r.low, r.high);
}

// One rank lands in several groups. Rank 5 gives 4 for itself, then 21, 23 and 25 (1-5, 2-5, 4-6),
// then 30-33 for the open bands from 2, 3, 4 and 5, and 39 if the chosen range holds it.
void NinkiHits(int value, const SumRange& range, MarketHits& hits) {
  if (value <= 0) return;
  // Ranks past 18 fold into 19, which is also the upper end of the open bands; rank 22 therefore
  // still counts in "14～ 人気".
  const int g = value > 18 ? 19 : value;
  hits.Add(g - 1);
  for (size_t i = 0; i < std::size(kNinkiBands); ++i) {
    if (kNinkiBands[i].low <= g && g <= kNinkiBands[i].high) hits.Add(19 + static_cast<int>(i));
  }
  if (range.Holds(g)) hits.Add(kNinkiRangeGroup);
}

// ---- popularity trend (fixed 39) ----

constexpr const char8_t* kTrendFrom[] = {u8"    1", u8"    2", u8"    3", u8" 4～5", u8" 6～9", u8"10～ "};
constexpr const char8_t* kTrendTo[] = {u8"   1 人気", u8"   2 人気", u8"   3 人気",
                                       u8" 4～5人気", u8" 6～9人気", u8"10～ 人気"};

// Expects a rank of 1 or more, since 0 would give -1; TrendHits turns 0 away first. Ranks 1-3 give
// 0-2, 5 gives 3, 9 gives 4, and 10 and above give 5.
int TrendClass(int v) {
  if (v <= 3) return v - 1;
  if (v <= 5) return 3;
  if (v <= 9) return 4;
  return 5;
}

void TrendGroups(SumGroups& groups) {
  for (const char8_t* t : {u8"      → 上位人気", u8"      → 下位人気", u8"      → 同一人気"}) {
    groups.emplace_back().key = detail::SjisFromU8(t);
  }
  // The starting class is the outer loop, so each one takes six groups in a row after the three
  // direction groups. TrendHits computes its group number from this order.
  for (const char8_t* a : kTrendFrom) {
    for (const char8_t* b : kTrendTo) {
      groups.emplace_back().key = detail::SjisFromU8(a) + SJ(u8" →") + detail::SjisFromU8(b);
    }
  }
}

void TrendHits(int place, int item, const OS_UD& row, MktRaceTexts& race, MarketHits& hits) {
  int first = 0, second = 0;
  if (!NinkiTrendPoints(item, first, second)) return;
  // Moves the points into the source numbering of NinkiValue: point 2 stays 2 for win and becomes
  // 52 for place. The base alone, used when second is 0, means the final win popularity or the
  // popularity by votes.
  const int base = place != 0 ? kNinkiByVotes : 0;
  const int a = NinkiValue(base + first, row, race);
  if (a == 0) return;
  const int b = second != 0 ? NinkiValue(base + second, row, race) : NinkiValue(base, row, race);
  if (b == 0) return;
  // A smaller number is a better popularity, so b < a is a move up. From 4 to 2 the row goes into
  // group 0 here and, with classes 3 and 1, into group 3 + 18 + 1 = 22 below.
  hits.Add(b < a ? 0 : (a < b ? 1 : 2));
  hits.Add(3 + 6 * TrendClass(a) + TrendClass(b));
}

// ---- win odds (fixed 15) and place lower odds (fixed 18) ----

constexpr MktBand kTanOddsBands[] = {
    {u8"   1.0～ 1.4", 10, 14},   {u8"   1.5～ 1.9", 15, 19},   {u8"   2.0～ 2.9", 20, 29},
    {u8"   3.0～ 3.9", 30, 39},   {u8"   4.0～ 4.9", 40, 49},   {u8"   5.0～ 6.9", 50, 69},
    {u8"   7.0～ 9.9", 70, 99},   {u8"  10.0～14.9", 100, 149}, {u8"  15.0～19.9", 150, 199},
    {u8"  20.0～29.9", 200, 299}, {u8"  30.0～49.9", 300, 499}, {u8"  50.0～99.9", 500, 999},
    {u8" 100.0～", 1000, kMktAbove},  {u8"データ無し", -kMktAbove, 9},
};

// The table position is the group number, and the last three bands overlap earlier ones: odds of
// 1.1 are held as 11 and fall into 1, 14, 15 and 16. The 17 bands leave number 17 to the range
// group.
constexpr MktBand kFukuOddsBands[] = {
    {u8"   1.0～ 1.0", 10, 10},   {u8"   1.1～ 1.1", 11, 11},   {u8"   1.2～ 1.4", 12, 14},
    {u8"   1.5～ 1.9", 15, 19},   {u8"   2.0～ 2.4", 20, 24},   {u8"   2.5～ 2.9", 25, 29},
    {u8"   3.0～ 3.9", 30, 39},   {u8"   4.0～ 4.9", 40, 49},   {u8"   5.0～ 6.9", 50, 69},
    {u8"   7.0～ 9.9", 70, 99},   {u8"  10.0～19.9", 100, 199}, {u8"  20.0～99.9", 200, 999},
    {u8" 100.0～", 1000, kMktAbove},  {u8"データ無し", -kMktAbove, 9}, {u8"   1.0～ 1.1", 10, 11},
    {u8"   1.0～ 1.4", 10, 14},   {u8"   1.0～ 1.9", 10, 19},
};

template <size_t N>
void MktBandGroups(const MktBand (&bands)[N], SumGroups& groups) {
  for (const MktBand& b : bands) groups.emplace_back().key = detail::SjisFromU8(b.caption);
}

template <size_t N>
void MktBandHits(const MktBand (&bands)[N], int v, MarketHits& hits) {
  // Every band is tested, as bands may overlap. A value of 0 still gets a group where the table
  // has a band for it, such as "データ無し" in the odds tables.
  for (size_t i = 0; i < N; ++i) {
    if (bands[i].low <= v && v <= bands[i].high) hits.Add(static_cast<int>(i));
  }
}

void OddsRangeGroup(const SumRange& r, SumGroups& groups) {
  // The range is kept in tenths: 15 and 49 are written as 1.5 and 4.9. The group has to be
  // appended right after the bands to get the number that OddsRangeHit is given.
  const std::string text = StrFormat(SJ(u8"%6.1f～%4.1f").c_str(), r.low / 10.0, r.high / 10.0);
  groups.emplace_back().key = ShortRangeCaption(text, 9, 12);
}

void OddsRangeHit(const SumRange& r, int v, int group, MarketHits& hits) {
  // The test for v > 0 keeps rows without odds out of the range group even when the chosen range
  // reaches down to 0.
  if (v > 0 && r.Holds(v)) hits.Add(group);
}

// ---- payouts (fixed 27) ----

constexpr MktBand kPayBands[] = {
    {u8"  100円", 10, 10},          {u8"  110円", 11, 11},          {u8"  120円", 12, 12},
    {u8"  130円", 13, 13},          {u8"  140円", 14, 14},          {u8"  150円", 15, 15},
    {u8"  160円", 16, 16},          {u8"  170円", 17, 17},          {u8"  180円", 18, 18},
    {u8"  190円", 19, 19},          {u8"  200～  240円", 20, 24},   {u8"  250～  290円", 25, 29},
    {u8"  300～  390円", 30, 39},   {u8"  400～  490円", 40, 49},   {u8"  500～  690円", 50, 69},
    {u8"  700～  990円", 70, 99},   {u8" 1000～ 1990円", 100, 199}, {u8" 2000～ 4990円", 200, 499},
    {u8" 5000～ 9990円", 500, 999}, {u8"10000円～", 1000, kMktAbove},  {u8"  100～  190円", 10, 19},
    {u8"  200～  290円", 20, 29},   {u8"  300～  499円", 30, 49},   {u8"  500～  990円", 50, 99},
    {u8" 1000円～", 100, kMktAbove},   {u8"  100～  990円", 10, 99},   {u8" (無し)", 0, 0},
};

// ---- the frame ----

// Walks the range: each row that passes the filters (and, for central-only
// kinds, is a central race) goes into the groups `hitsOf` names.
template <class HitsOf>
void MktWalkRange(int kind, bool centralOnly, const SumBuildInput& in, SumGroups& groups, HitsOf hitsOf) {
  // The groups were made before the walk, so without rows the caller still gets the full scale,
  // with nothing added to it.
  if (in.rows == nullptr) return;
  const std::vector<OS_UD>& rows = *in.rows;
  // A copy, so that the filters see the kind being built while the caller's input stays as it was.
  SumFilterContext ctx = in.ctx;
  ctx.kind = kind;
  SharedState& s = Shared();
  const int divisor = s.BeginProgress(in.last, in.first);
  // last is inclusive and is cut to the final row; with no rows end is -1 and the loop does not
  // run.
  const int end = std::min(in.last, static_cast<int>(rows.size()) - 1);
  for (int i = std::max(in.first, 0); i <= end; ++i) {
    // Set before the filters, so rows that are skipped move the bar too.
    s.SetProgressPosition((i + 1) / divisor);
    const OS_UD& row = rows[static_cast<size_t>(i)];
    // The filters run before hitsOf, which spares rejected rows the odds and vote look-ups.
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    if (centralOnly && !MktCentral(row)) continue;
    MarketHits hits;
    hitsOf(row, hits);
    // A row is added in full to each of its groups, so overlapping groups do not sum to the number
    // of rows. The hits index groups directly, which needs the kind's whole scale to be in place
    // already.
    for (int h = 0; h < hits.n; ++h) AddRowToSum(groups[static_cast<size_t>(hits.at[static_cast<size_t>(h)])], row, ctx.tally);
  }
}

int NinkiSourceOfKind(int kind) {
  if (kind == 9) return 0;
  if (kind >= 124 && kind <= 127) return kind - 123;
  if (kind == 129) return kNinkiByVotes;
  // Reached for 130-133, so 131 gives 52. Only meaningful when NinkiKind holds, as other kinds
  // would fall through to here too.
  return kNinkiByVotes + kind - 129;  // 130-133
}

// 128 is left out of the run on purpose of the numbering: it is a place odds kind and belongs to
// FukuOddsKind.
bool NinkiKind(int kind) { return kind == 9 || (kind >= 124 && kind <= 127) || (kind >= 129 && kind <= 133); }
bool TanOddsKind(int kind) { return kind == 19 || (kind >= 120 && kind <= 123); }
bool FukuOddsKind(int kind) { return kind == 128 || (kind >= 134 && kind <= 137); }

// The hits of a row in a kind of the family, without the filters.
void MktHitsOfRow(int kind, const SumBuildInput& in, const OS_UD& row, MktRaceTexts& race, MarketHits& hits) {
  const SumRanges& r = in.ranges;
  if (NinkiKind(kind)) {
    const int source = NinkiSourceOfKind(kind);
    NinkiHits(NinkiValue(source, row, race), NinkiRange(source, r), hits);
  } else if (kind == 138 || kind == 139) {
    TrendHits(kind - 138, in.ninkiTrend, row, race, hits);
  } else if (TanOddsKind(kind)) {
    // Kind 19 is point 0 and 120-123 are points 1-4. Group 14 below is the position after the 14
    // win odds bands.
    const int v = TanOddsValue(kind == 19 ? 0 : kind - 119, row, race);
    MktBandHits(kTanOddsBands, v, hits);
    OddsRangeHit(r.tanOdds, v, 14, hits);
  } else if (FukuOddsKind(kind)) {
    const int v = FukuOddsValue(kind == 128 ? 0 : kind - 133, row, race);
    MktBandHits(kFukuOddsBands, v, hits);
    OddsRangeHit(r.fukuOdds, v, 17, hits);
  } else if (kind == 82 || kind == 83) {
    // Payouts are in yen and the bands in tens of yen: 340 becomes 34 and falls into groups 12, 22
    // and 25 (300-390, 300-499, 100-990). A payout of 0 matches only the last band, "(無し)".
    MktBandHits(kPayBands, (kind == 83 ? row.OSPayTan : row.OSPayFuku) / 10, hits);
  }
}

// The popularity and trend kinds are absent, so they count rows of any racecourse.
bool CentralOnlyKind(int kind) { return TanOddsKind(kind) || FukuOddsKind(kind) || kind == 82 || kind == 83; }

void MktBuildKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  // One object for the whole walk, so neighbouring rows of a race share its texts and odds. The
  // lambda holds it by reference and is used only inside this call.
  MktRaceTexts race;
  MktWalkRange(kind, CentralOnlyKind(kind), in, groups,
               [&](const OS_UD& row, MarketHits& hits) { MktHitsOfRow(kind, in, row, race, hits); });
}

}  // namespace

bool IsMarketSumKind(int kind) {
  return NinkiKind(kind) || TanOddsKind(kind) || FukuOddsKind(kind) || kind == 138 || kind == 139 || kind == 82 ||
         kind == 83;
}

int SumNinkiValue(int source, const OS_UD& row) {
  // A fresh object for each call: the race's texts are made again every time, so a loop over many
  // rows does better with one shared MktRaceTexts.
  MktRaceTexts race;
  return NinkiValue(source, row, race);
}

int SumTanOddsValue(int point, const OS_UD& row) {
  MktRaceTexts race;
  return TanOddsValue(point, row, race);
}

int SumFukuOddsValue(int point, const OS_UD& row) {
  MktRaceTexts race;
  return FukuOddsValue(point, row, race);
}

bool NinkiTrendPoints(int item, int& first, int& second) {
  // Cleared before the switch so that both points read 0 when the item is unknown and the result
  // is false.
  first = second = 0;
  switch (item) {
    case kTrend1ToFinal:
    case kTrend1To2:
    case kTrend1To3:
    case kTrend1To4:
      first = 1;
      break;
    case kTrend2ToFinal:
    case kTrend2To1:
    case kTrend2To3:
    case kTrend2To4:
      first = 2;
      break;
    case kTrend3ToFinal:
    case kTrend3To1:
    case kTrend3To2:
    case kTrend3To4:
      first = 3;
      break;
    case kTrend4ToFinal:
    case kTrend4To1:
    case kTrend4To2:
    case kTrend4To3:
      first = 4;
      break;
    default: return false;
  }
  // Relies on the numbering of the items: those up to kTrend4ToFinal end at the final values, and
  // after them each second point has three items in a row. Items 4-6 give 1, 7-9 give 2 and 13-15
  // give 4.
  second = item <= kTrend4ToFinal ? 0 : (item - 1) / 3;
  return true;
}

std::vector<int> MarketGroupsOfRow(int kind, const SumBuildInput& in, const OS_UD& row) {
  std::vector<int> out;
  // Membership takes rows of any racecourse.
  if (!IsMarketSumKind(kind) || (CentralOnlyKind(kind) && !MktCentral(row) && !in.membership)) return out;
  MarketHits hits;
  MktRaceTexts race;
  // The filters are not applied here; only the group numbers are worked out.
  MktHitsOfRow(kind, in, row, race, hits);
  // Only the first n entries are filled. They are ascending because the hits are added in group
  // order, with the range group last.
  out.assign(hits.at.begin(), hits.at.begin() + hits.n);
  return out;
}

void SumNinki(int source, const SumBuildInput& in, SumGroups& groups) {
  NinkiGroups(source, in.ranges, groups);
  int kind = 9;
  // Undoes NinkiSourceOfKind, as the filters and the walk need the kind number: source 2 gives
  // 125, source 50 gives 129 and source 52 gives 131.
  if (source >= 1 && source <= 4) kind = 123 + source;
  if (source >= kNinkiByVotes) kind = 129 + source - kNinkiByVotes;
  // The votes of a race are looked at once for all its rows.
  const std::optional<SteadyPlaceVotes> votes =
      source == kNinkiByVotes ? std::optional<SteadyPlaceVotes>(std::in_place) : std::nullopt;
  // Must run while votes is still in scope, since that object is what holds the race's votes
  // steady during the walk.
  MktBuildKind(kind, in, groups);
}

void SumNinkiTrend(int place, const SumBuildInput& in, SumGroups& groups) {
  TrendGroups(groups);
  MktBuildKind(place != 0 ? 139 : 138, in, groups);
}

void SumTanOdds(int point, const SumBuildInput& in, SumGroups& groups) {
  MktBandGroups(kTanOddsBands, groups);
  OddsRangeGroup(in.ranges.tanOdds, groups);
  MktBuildKind(point == 0 ? 19 : 119 + point, in, groups);
}

void SumFukuOdds(int point, const SumBuildInput& in, SumGroups& groups) {
  MktBandGroups(kFukuOddsBands, groups);
  OddsRangeGroup(in.ranges.fukuOdds, groups);
  // Only point 0 is estimated from the votes; the other points read the odds cache and need no
  // such object.
  const std::optional<SteadyPlaceVotes> votes =
      point == 0 ? std::optional<SteadyPlaceVotes>(std::in_place) : std::nullopt;
  MktBuildKind(point == 0 ? 128 : 133 + point, in, groups);
}

void SumTanPay(const SumBuildInput& in, SumGroups& groups) {
  MktBandGroups(kPayBands, groups);
  MktBuildKind(83, in, groups);
}

void SumFukuPay(const SumBuildInput& in, SumGroups& groups) {
  MktBandGroups(kPayBands, groups);
  MktBuildKind(82, in, groups);
}

bool BuildMarketSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  // Kinds at a time-series point read the timing in force now, not what the
  // cache kept of an earlier one.
  if ((kind >= 120 && kind <= 127) || (kind >= 130 && kind <= 139)) ClearOddsCache();
  // The kind is split into a source or point, and the called routine puts it together again. Both
  // mappings must stay inverse: 122 becomes point 3, and 119 + 3 is 122 again.
  if (NinkiKind(kind)) {
    SumNinki(NinkiSourceOfKind(kind), in, groups);
  } else if (kind == 138 || kind == 139) {
    SumNinkiTrend(kind - 138, in, groups);
  } else if (TanOddsKind(kind)) {
    SumTanOdds(kind == 19 ? 0 : kind - 119, in, groups);
  } else if (FukuOddsKind(kind)) {
    SumFukuOdds(kind == 128 ? 0 : kind - 133, in, groups);
  } else if (kind == 83) {
    SumTanPay(in, groups);
  } else if (kind == 82) {
    SumFukuPay(in, groups);
  } else {
    // Nothing has been appended to groups at this point, so a caller may go on to try another
    // family.
    return false;
  }
  return true;
}

}  // namespace zelq
