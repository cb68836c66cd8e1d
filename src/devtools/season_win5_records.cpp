// The WIN5 record (WF) of a generated Sunday.
#include <algorithm>
#include <cmath>

#include "devtools/season_steps.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/payout_rate_table.h"
#include "intake/odds/payout_rates.h"

namespace zelq::devtools {

namespace {

constexpr int kWin5Legs = 5;

// The races of a day that can be legs: races 9 to 11 of every racecourse,
// in post-time order.
std::vector<size_t> LegCandidates(const SeasonWorld& w, size_t race, size_t raceEnd) {
  std::vector<size_t> legs;
  for (size_t i = race; i < raceEnd; ++i) {
    const Race& r = w.races[i];
    if (r.raceNum >= 9 && r.raceNum <= 11 && !r.finish.empty()) legs.push_back(i);
  }
  std::stable_sort(legs.begin(), legs.end(), [&](size_t a, size_t b) {
    const Race &x = w.races[a], &y = w.races[b];
    if (x.hassoTime != y.hassoTime) return x.hassoTime < y.hassoTime;
    return w.days[static_cast<size_t>(x.day)].jyo < w.days[static_cast<size_t>(y.day)].jyo;
  });
  return legs;
}

}  // namespace

int64_t Win5PayoutCap(int date) { return date >= 20140608 ? 600000000 : 200000000; }

int Win5ReturnRate(int date) {
  RaceFacts facts;
  facts.date8 = Date8(date);
  facts.year = date / 10000;
  return TakeoutRateOf(PayoutRateTable::Builtin(), kBetWin5, facts, true);
}

bool MakeWin5Day(const SeasonWorld& w, size_t race, size_t raceEnd, int64_t carryIn, Win5Day* out) {
  if (race >= raceEnd) return false;
  const CourseDay& d = w.days[static_cast<size_t>(w.races[race].day)];
  const int rate = Win5ReturnRate(d.date);
  if (d.youbi != 2 || rate == 0) return false;
  std::vector<size_t> legs = LegCandidates(w, race, raceEnd);
  if (legs.size() < kWin5Legs) return false;
  legs.erase(legs.begin(), legs.end() - kWin5Legs);
  Win5Day v;
  v.date = d.date;
  v.makeDate = d.makeDate;
  v.legs = legs;
  v.carryIn = carryIn;
  // Its own random source (from the day and its legs' win pools), so that
  // the rest of the world does not change with the WIN5; a carry-over draws
  // more tickets.
  uint64_t seed = static_cast<uint64_t>(d.date);
  for (size_t i : legs) seed = seed * 0x100000001B3ull + static_cast<uint64_t>(w.races[i].winPool);
  SeasonRandom rng(seed);
  v.sold = rng.Range(2000000, 6000000) + carryIn / 500;
  // Tickets spread over each leg as the win votes do.
  double share = 1.0;
  for (int k = 0; k < kWin5Legs; ++k) {
    const Race& r = w.races[legs[static_cast<size_t>(k)]];
    const size_t winner = static_cast<size_t>(r.finish[0]);
    v.winners[k] = r.runners[winner].umaban;
    share *= r.p[winner];
    v.alive[k] = std::llround(static_cast<double>(v.sold) * share);
  }
  const int64_t pool = v.sold * rate / 10 + carryIn;  // yen
  const int64_t winners = v.alive[kWin5Legs - 1];
  if (winners == 0) {
    v.carryOut = pool;
  } else {
    const int64_t cap = Win5PayoutCap(d.date);
    // What the cap keeps back goes to the next WIN5.
    v.payout = std::clamp<int64_t>(pool / winners / 10 * 10, 100, cap);
    if (v.payout == cap) v.carryOut = std::max<int64_t>(0, pool - cap * winners);
  }
  *out = v;
  return true;
}

JvRecordBuilder WfRecord(const SeasonWorld& w, const Win5Day& v) {
  JvRecordBuilder b("WF");
  b.Header('7', Date8(v.makeDate));
  b.Set("Year", v.date / 10000).Set("MonthDay", v.date % 10000);
  for (int k = 0; k < kWin5Legs; ++k) {
    const Race& r = w.races[v.legs[static_cast<size_t>(k)]];
    const CourseDay& d = w.days[static_cast<size_t>(r.day)];
    b.SetAt("WFJyoCD", k, d.jyo).SetAt("WFKaiji", k, d.kaiji).SetAt("WFNichiji", k, d.nichiji);
    b.SetAt("WFRaceNum", k, r.raceNum).SetAt("YukoHyo", k, v.alive[k]);
  }
  b.Set("HatubaiHyo", v.sold).Set("HenkanFlag", 0).Set("FuseirituFlag", 0);
  b.Set("TekichuNashiFlag", v.payout == 0 ? 1 : 0)
      .Set("COShoki", v.carryIn)
      .Set("COZanDaka", v.carryOut);
  int64_t kumi = 0;
  for (int k = 0; k < kWin5Legs; ++k) kumi = kumi * 100 + v.winners[k];
  // The combination stands even when nobody hit; the other entries are
  // empty (zeros end the list).
  for (int i = 0; i < 243; ++i) {
    b.SetAt("PayKumiban", i, i == 0 ? kumi : 0).SetAt("PayJyushosikiPay", i, i == 0 ? v.payout : 0);
    b.SetAt("PayTekichuHyo", i, i == 0 && v.payout > 0 ? v.alive[kWin5Legs - 1] : 0);
  }
  return b;
}

}  // namespace zelq::devtools
