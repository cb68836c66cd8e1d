/*
 * Fills the index value, rank and comparison value of the race list's rows from one source at a
 * time. The file loader and the built-in loader share one path: the old index is cleared,
 * WalkRange visits the range under the progress bar, PutIndex writes the results, and SetKind
 * records kind, title, order and scale last. LoadWinFukuSum walks the rows itself, zeroes just
 * those it visits and sets nothing but the kind. Index slot 0 of the marks state serves both the
 * file reader and the mining reader, so its race key is emptied before a built-in load.
 */
#include "screens/racelist/dlog_ext_index_load.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/hosei_time.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "intake/votes/hyosu_record.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

constexpr int kIndexSlot = 0;
constexpr int kRatioScale = 10000;
constexpr int kWinFukuRatioTag = 85;

// a / b rounded to the nearest whole number, halves to the even one; in
// whole numbers, so that 1.5 is never taken for 1.4999...
int64_t RoundedQuotient(int64_t a, int64_t b) {
  // The sign moves to the numerator so that the steps below can count on a positive divisor; b
  // must not be 0, which WinFukuRatio checks.
  if (b < 0) {
    a = -a;
    b = -b;
  }
  int64_t q = a / b, r = a % b;
  // Division cuts towards zero, so a negative remainder is turned into a floor quotient with 0 <=
  // r < b: -7 / 2 starts as q = -3, r = -1 and becomes q = -4, r = 1.
  if (r < 0) {
    --q;
    r += b;
  }
  // An exact half goes up only from an odd quotient: 5 / 2 stays at 2, 7 / 2 goes from 3 to 4.
  if (2 * r > b || (2 * r == b && q % 2 != 0)) ++q;
  return q;
}

std::string RowMmdd(const OS_UD& r) { return r.OSMonth.str() + r.OSDay.str(); }

// The rank is kept in one byte, so 300 is stored as 255 and a negative rank as 0 instead of
// wrapping round.
uint8_t RankByte(int rank) { return static_cast<uint8_t>(std::clamp(rank, 0, 255)); }

void PutIndex(OS_UD& r, const RowIndex& x) {
  r.OSIndexValue = x.value;
  r.OSIndexRank = RankByte(x.rank);
  r.OSIndexGap = x.compare;
}

void SetKind(RaceSearch& s, int kind, std::string title, int order, int scale) {
  s.ExtIndexKind = kind;
  s.ExtIndexName = std::move(title);
  s.ExtIndexOrder = order;
  s.ExtIndexScale = scale;
}

// Walks the range's rows with the progress bar; `fill` answers false to stop.
template <class Fill>
bool WalkRange(RaceSearch& s, const IndexFillRange& range, Fill fill) {
  // Nothing to walk counts as a complete walk, so the callers still go on to set the kind.
  if (!range.set || s.Rows.empty()) return true;
  const int first = std::max(range.first, 0);
  const int last = std::min(range.last, static_cast<int>(s.Rows.size()) - 1);
  if (last < first) return true;
  SharedState& shared = Shared();
  const int divisor = shared.BeginProgress(last, first);
  int shown = -1;
  bool whole = true;
  for (int i = first; i <= last; ++i) {
    // Leaves the loop rather than the function, because EndProgress has to follow BeginProgress on
    // a stop too.
    if (!fill(s.Rows[static_cast<size_t>(i)])) {
      whole = false;
      break;
    }
    // The bar is moved only when the scaled position changes: with a divisor of 4, rows 0 to 2
    // show 0 and row 3 shows 1.
    if ((i + 1) / divisor != shown) {
      shown = (i + 1) / divisor;
      shared.SetProgressPosition(shown);
    }
  }
  shared.EndProgress();
  return whole;
}

RowIndex MiningIndex(const OS_UD& r) {
  RowIndex x;
  x.value = LoadMiningExtIndex(RunRunnerKey(r), r.OSTorokuTosu, kIndexSlot, &x.rank, &x.compare);
  return x;
}

RowIndex MatchMiningIndex(const OS_UD& r) {
  RowIndex x;
  int score = 0, gap = 0, rank = 0;
  // A race without match-type data keeps no value rather than a score of 0.
  if (GetTmMiningScore(RaceKeyToRaceId(RunRunnerKey(r), RowMmdd(r)), false, &score, &gap, &rank)) {
    x.value = score;
    x.compare = gap;
    x.rank = rank;
  }
  return x;
}

}  // namespace

void ClearExtIndex(RaceSearch& s) {
  // An empty RowIndex carries -999999 as value and comparison, which keeps a cleared row apart
  // from one whose index is really 0.
  for (OS_UD& r : s.Rows) PutIndex(r, RowIndex{});
  SetKind(s, 0, {}, 0, 0);
}

IndexLoad LoadExtIndexRows(RaceSearch& s, int n, const IndexFillRange& range) {
  ClearExtIndex(s);
  if (!SelectExtIndex(n, kIndexSlot)) return IndexLoad::kNotSelectable;
  const bool whole = WalkRange(s, range, [](OS_UD& r) {
    RowIndex x;
    x.value = ReadExtIndex(RunRunnerKey(r), RowMmdd(r), r.OSTorokuTosu, kIndexSlot, true, &x.compare, &x.rank);
    // One missing value rejects the whole load; the rows filled up to here are cleared again
    // below.
    if (x.value == kExtIndexMissing) return false;
    PutIndex(r, x);
    return true;
  });
  if (!whole) {
    ClearExtIndex(s);
    return IndexLoad::kMissingValues;
  }
  const ExtIndexSlot& d = Marks().ExtIndexSlots[kIndexSlot];
  SetKind(s, kIndexKindFile, std::string(TrimView(d.name)), d.order, d.valueType);
  return IndexLoad::kLoaded;
}

RowIndex CorrectedTimeIndex(const OS_UD& r, bool ho9) {
  RowIndex x;
  if (r.OSTime == 0 || r.OSStx == 0) return x;
  // Only "補正タイム" insists on an arrival order; "補9" goes on without one and then gives rank 0.
  if (!ho9 && r.OSNyusen == 0) return x;
  const int method = HoseiModeSetting();
  int t = 0;
  if (ho9 || method == 2 || method == 3) {
    t = CalcHoseiTimeRaw(r.OSStx, r.OSTime, r.OSFukaTime, r.OSClass, r.OSCourseFlags, r.OSKyori, r.OSSyubetu);
  } else {
    // A time equal to the base gives 100, a faster one more: base 945 and time 940 give 105, or
    // 102 once an additional time of 3 is taken off.
    t = r.OSStx - r.OSTime + 100;
    if (HoseiSubtractsFukaTime()) t -= r.OSFukaTime;
  }
  if (t <= 0 || t >= 1000) return x;
  x.value = t;
  x.rank = r.OSNyusen;
  // Without a margin there is no other runner's time to compare with.
  if (r.OSTimeSa != kNoTimeDifference) x.compare = t + r.OSTimeSa;
  return x;
}

bool LoadBuiltInIndex(RaceSearch& s, int kind, const IndexFillRange& range) {
  struct Kind {
    int kind;
    const char8_t* title;
    int order, scale;
  };
  static constexpr Kind kKinds[] = {{kIndexKindMining, u8"マイニング", 1, 2},
                                    {kIndexKindHosei, u8"補正タイム", 0, 0},
                                    {kIndexKindHo9, u8"補9", 0, 0},
                                    {kIndexKindMatchMining, u8"対戦型マイニング", 0, 3}};
  // The kind is looked up before anything is cleared, so an unknown one leaves the current index
  // standing.
  const Kind* k = std::find_if(std::begin(kKinds), std::end(kKinds), [kind](const Kind& x) { return x.kind == kind; });
  if (k == std::end(kKinds)) return false;
  ClearExtIndex(s);
  // The mining reader keeps its race in the slot an index file used before.
  Marks().ExtIndexSlots[kIndexSlot].raceKey.clear();
  WalkRange(s, range, [kind](OS_UD& r) {
    switch (kind) {
      case kIndexKindMining: PutIndex(r, MiningIndex(r)); break;
      case kIndexKindHosei: PutIndex(r, CorrectedTimeIndex(r, false)); break;
      case kIndexKindHo9: PutIndex(r, CorrectedTimeIndex(r, true)); break;
      // Only the match-type kind can get here, since the table lookup has already turned away
      // unknown kinds.
      default: PutIndex(r, MatchMiningIndex(r)); break;
    }
    return true;
  });
  SetKind(s, kind, detail::SjisFromU8(k->title), k->order, k->scale);
  return true;
}

// Net votes of 2000 win and 3000 place give value 15000 and rank 2: the rank is rounded from the
// value, and 1.5 goes to the even 2.
RowIndex WinFukuRatio(int64_t netWin, int64_t netPlace) {
  RowIndex x{0, 0, 0};
  if (netWin == 0) return x;
  const int64_t value = RoundedQuotient(netPlace * kRatioScale, netWin);
  x.value = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
  x.rank = static_cast<int>(std::clamp<int64_t>(RoundedQuotient(value, kRatioScale), INT32_MIN, INT32_MAX));
  return x;
}

int LoadWinFukuSum(RaceSearch& s, int tag, const IndexFillRange& range,
                   const std::function<bool(int, int, int)>& poll) {
  int races = 0;
  if (range.set && !s.Rows.empty()) {
    const int rows = static_cast<int>(s.Rows.size());
    const int first = std::max(range.first, 0), last = std::min(range.last, rows - 1);
    std::string raceKey;
    bool hasData = false;
    HyosuSumRec sum;
    for (int i = first; i <= last; ++i) {
      if (poll && poll(i + 1, rows, races)) break;
      OS_UD& r = s.Rows[static_cast<size_t>(i)];
      PutIndex(r, RowIndex{0, 0, 0});
      const std::string key = RunRaceKey(r);
      // The votes are read once per stretch of rows with the same race key; a race whose rows lie
      // apart is read and counted again.
      if (key != raceKey) {
        raceKey = key;
        // Group 1 holds the win and place votes.
        hasData = ReadTanFukuHyosuSum(key, 1, sum);
        races += hasData ? 1 : 0;
      }
      // The other tags need the vote data only for the race count, so their rows stay at 0.
      if (!hasData || tag != kWinFukuRatioTag) continue;
      PutIndex(r, WinFukuRatio(sum.Totals[0] - sum.Refunded[0], sum.Totals[1] - sum.Refunded[1]));
    }
  }
  s.ExtIndexKind = kIndexKindMining;
  return races;
}

}  // namespace zelq
