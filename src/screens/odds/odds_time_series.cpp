/*
 * Turns the stored odds lines of a race into a list of snapshots with estimated votes per horse,
 * and derives ranks, colours, table positions, labels and menu entries from them. LoadWinSeries
 * builds each snapshot on the one before it, so the lines must come in time order, and then
 * corrects the list as a whole. LoadPairSeries does a simpler version for the pairs of one
 * selected horse. The rank, span and label functions only read the finished list or its size.
 * Per-horse arrays are indexed by horse number from 1, with 18 as the highest.
 */
#include "screens/odds/odds_time_series.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/combination_index.h"
#include "foundation/date_steps.h"
#include "foundation/day_numbers.h"
#include "foundation/jv_layouts_odds.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/series_odds.h"

namespace zelq {
namespace {

// A field at a 1-based position, as a number (blanks and junk read 0).
// Element i of an odds field of a series line, as a number.
template <class Kind>
int64_t SeriesField(std::string_view line, const jv::Field<Kind>& f, int i = 0) {
  return StrToInt64Z(jv::RecordView<Kind>(line).Text(f, i));
}


bool SeriesLineUsable(std::string_view line, char digit) {
  const std::string_view kind = jv::RecordSpecOf(line);
  // The length is tested first so that the two characters of the kind can be read. The digit is
  // '1' for win, place and bracket lines and '2' for quinella lines.
  if (line.size() < 3 || kind[0] != 'O' || kind[1] != digit) return false;
  // SnapshotHead relies on '0' being turned away here: its kind, k - '1', would wrap to 255.
  return jv::DataKubunOf(line) != '0' && jv::DataKubunOf(line) != '9';
}

// Holds the value at the 32-bit limits, where a plain cast would wrap a large estimate into a
// wrong or negative one.
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Kind, day offset, time of a snapshot line.
TimeSeriesSnapshot SnapshotHead(std::string_view line, std::string_view raceDate) {
  TimeSeriesSnapshot s;
  const char k = jv::DataKubunOf(line);
  // '1' becomes 0, '2' becomes 1, and '3' and above become 2.
  s.kind = static_cast<uint8_t>(k >= '3' ? 2 : k - '1');
  const jv::O1View head(line);
  const std::string announced =
      std::string(head.Text(jv::O1::Year.Part(2, 2))) + std::string(head.Text(kAnnouncedDay));
  const int race = DateNumYymmdd(raceDate), day = DateNumYymmdd(announced);
  // Days between announcement and race: announced the day before gives 1. An unreadable date, or a
  // gap outside 0 to 2, counts as the race day itself.
  const int offset = race > 0 && day > 0 ? race - day : 0;
  s.dayOffset = static_cast<uint8_t>(offset >= 0 && offset <= 2 ? offset : 0);
  s.time = std::string(head.Text(kAnnouncedTime)) + "00";
  return s;
}

// N(x): the nearest integer, halves to the even one.
int64_t RoundEven(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

// The two adjustment rounds of the win votes (step 5 of the load).
void AdjustWinVotes(TimeSeriesSnapshot& s, int n, int rate) {
  // Votes carried from horses that no longer have odds stay out of the pool that the current odds
  // divide.
  const double pool = static_cast<double>(s.total) - s.carried;
  for (int round = 0; round < 2; ++round) {
    int priced = 0, fav = 0;
    int64_t sum = 0;
    for (int h = 1; h <= n; ++h) {
      sum += s.votes[h];
      if (s.odds[h] <= 0) continue;
      ++priced;
      if (fav == 0 || s.odds[h] < s.odds[fav]) fav = h;
    }
    // A single priced horse takes the whole total. The sum is moved by the same amount, so the gap
    // test below sees the new state.
    if (priced == 1 && sum != s.total) {
      sum += s.total - s.votes[fav];
      s.votes[fav] = s.total;
    }
    // A gap under 1% of the total is left alone, as is a snapshot without a priced horse.
    if (fav == 0 || std::llabs(s.total - sum) < s.total * 0.01) return;
    int k = 0;
    for (int h = 1; h <= n; ++h) k += s.odds[h] == s.odds[fav] ? 1 : 0;
    // Horses tied at the lowest odds split the gap evenly, so that equal odds keep equal
    // corrections.
    const int64_t share = (s.total - sum) / std::max(k, 1);
    const double o = s.odds[fav];
    // Votes that fit the favourite's odds, held in tenths: at most those for o, at least those for
    // o + 1. With rate 800, o = 20 and a pool of 100000 the range is 38095 to 40000. A share that
    // would take the favourite outside it is not applied, since the votes would contradict the
    // shown odds.
    const int64_t upper = static_cast<int64_t>(rate / 1000.0 / o * 10 * pool);
    const int64_t lower = static_cast<int64_t>(rate / 1000.0 / (o + 1) * 10 * pool);
    const int64_t favVotes = s.votes[fav] + share;
    if (favVotes < lower || favVotes > upper) continue;
    const int32_t favOdds = s.odds[fav];
    for (int h = 1; h <= n; ++h) {
      if (s.odds[h] == favOdds) s.votes[h] = Clamp32(s.votes[h] + share);
    }
  }
}

// Step 8: the place votes brought to the place total through the favourite.
void AdjustPlaceVotes(TimeSeriesSnapshot& s, int n) {
  int fav = 0;
  int64_t sum = 0;
  for (int h = 1; h <= n; ++h) {
    sum += s.placeVotes[h];
    if (s.placeHigh[h] > 0 && (fav == 0 || s.placeHigh[h] < s.placeHigh[fav])) fav = h;
  }
  const int64_t diff = s.placeTotal - sum;
  if (fav == 0 || std::llabs(diff) < s.placeTotal * 0.01) return;
  int firstSame = 0, lastSame = 0, same = 0;
  for (int h = 1; h <= n; ++h) {
    if (h == fav || s.placeHigh[h] != s.placeHigh[fav]) continue;
    if (firstSame == 0) firstSame = h;
    lastSame = h;
    ++same;
  }
  // The gap goes to the favourite and the horses that share its upper place odds: all to one,
  // halves to two, thirds from three on. With more than two others tied, only the first and last
  // of them get a share; a gap of 900 then gives the favourite 300, and those two are set to its
  // new votes.
  if (same == 0) {
    s.placeVotes[fav] = Clamp32(s.placeVotes[fav] + diff);
  } else if (same == 1) {
    s.placeVotes[fav] = Clamp32(s.placeVotes[fav] + diff / 2);
    s.placeVotes[firstSame] = s.placeVotes[fav];
  } else {
    s.placeVotes[fav] = Clamp32(s.placeVotes[fav] + diff / 3);
    s.placeVotes[firstSame] = s.placeVotes[fav];
    s.placeVotes[lastSame] = s.placeVotes[fav];
  }
}

// Step 3: snapshots whose totals exceed those of the next one kept go.
void DropAbnormalSnapshots(SnapshotList& ts) {
  if (ts.size() < 2) return;
  // Runs from the end, so ts[i + 1] is the next snapshot kept even after an erase. Totals 100,
  // 500, 300 lose the 500, and 100 is then compared with 300. The last snapshot always stays.
  for (size_t i = ts.size() - 1; i-- > 0;) {
    const TimeSeriesSnapshot& later = ts[i + 1];
    if (ts[i].total > later.total || ts[i].placeTotal > later.placeTotal) {
      ts.erase(ts.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// Steps 4 and 5: a fall of one horse's estimate balanced against the rise
// of the pool.
void CorrectVotes(SnapshotList& ts, int n, bool place) {
  // Compares each snapshot with the one before it, already corrected. D is the net change of all
  // estimates, P the sum of the rises, r the horse with the largest fall, N that fall and T the
  // growth of the pool.
  for (size_t m = 1; m < ts.size(); ++m) {
    auto& cur = place ? ts[m].placeVotes : ts[m].votes;
    const auto& prev = place ? ts[m - 1].placeVotes : ts[m - 1].votes;
    int64_t D = 0, P = 0;
    int r = 0;
    for (int h = 1; h <= n; ++h) {
      const int64_t d = static_cast<int64_t>(cur[h]) - prev[h];
      D += d;
      if (d > 0) P += d;
      if (d < 0 && (r == 0 || d < static_cast<int64_t>(cur[r]) - prev[r])) r = h;
    }
    if (r == 0) continue;
    const int64_t N = static_cast<int64_t>(prev[r]) - cur[r];
    const int64_t T = place ? static_cast<int64_t>(ts[m].placeTotal) - ts[m - 1].placeTotal
                            : static_cast<int64_t>(ts[m].total) - ts[m - 1].total;
    // Acts only while the estimates grew by less than the pool, as there is then room to give
    // votes back.
    if (T < 0 || D >= T) continue;
    if (T < P) {
      // Lifts r by the shortage T - D. Say one horse gains 500, r falls from 1000 to 700 and the
      // pool grows by 400: D is 200, P - T is 100, and r becomes 1000 + 400 - 200 - 300 = 900, so
      // the net change equals the pool's 400. If several horses fell and the excess reaches N, r
      // just returns to its earlier votes.
      cur[r] = P - T < N ? Clamp32(prev[r] + T - D - N) : prev[r];
    } else {
      // The pool's growth covers all the rises, so every fall can be undone.
      for (int h = 1; h <= n; ++h) cur[h] = std::max(cur[h], prev[h]);
    }
  }
}

// Running maximum per horse: estimates of 100, 80, 90 become 100, 100, 100. Going forward matters,
// because each snapshot must meet the raised value of the one before.
void KeepCumulative(SnapshotList& ts, int n) {
  for (size_t m = 1; m < ts.size(); ++m) {
    for (int h = 1; h <= n; ++h) {
      ts[m].votes[h] = std::max(ts[m].votes[h], ts[m - 1].votes[h]);
      ts[m].placeVotes[h] = std::max(ts[m].placeVotes[h], ts[m - 1].placeVotes[h]);
    }
  }
}

}  // namespace

// Estimates a horse's place votes from its upper place odds, on the assumption that the other
// placed horses are the ones with the longest upper odds. Their votes are worked out first and
// taken from the pool, and the rest is solved for h. It returns 0 when fewer than two other horses
// have place odds. For a second favourite the result also depends on which placeVotes of s are
// already filled. Callers outside this function leave nested off.
int32_t EstimatePlaceVotes(const TimeSeriesSnapshot& s, int h, int runners, bool nested) {
  const int n = OddsTableHorses(runners);
  // Number of paid places assumed: three from eight horses up, otherwise two.
  const int e = n >= 8 ? 3 : 2;
  int a1 = 0, a2 = 0;
  for (int x = 1; x <= n; ++x) {
    if (x == h || s.placeHigh[x] <= 0) continue;
    if (a1 == 0 || s.placeHigh[x] > s.placeHigh[a1]) {
      a2 = a1;
      a1 = x;
    } else if (a2 == 0 || s.placeHigh[x] > s.placeHigh[a2]) {
      a2 = x;
    }
  }
  if (a1 == 0 || a2 == 0) return 0;
  const double P = static_cast<double>(s.placeTotal) - s.placeCarried;
  const double H = (5 - e) * 1.23;
  const double g = P * 0.05 / e;
  const auto den = [&](int x) { return H + (s.placeHigh[x] - 8.38); };
  // m1 is a first guess for a1 that ignores the other placed horses; the next line refines it by
  // taking them out at m1 votes each. With three places a2 is added. For a pool of 100000 and
  // upper odds of 200 and 150, m1 is 1276, a1 gets 1244 and a2 1676, so A is 2920; a horse at 30
  // then ends with 9987.
  const int64_t m1 = RoundEven((H * P + g) / den(a1));
  int64_t A = RoundEven((g + H * (P - static_cast<double>(m1) * (e - 1))) / den(a1));
  if (e == 3) A += RoundEven((g + H * (P - static_cast<double>(A) * 2)) / den(a2));
  int smaller = 0;
  for (int x = 1; x <= n; ++x) {
    if (x != h && s.placeHigh[x] > 0 && s.placeHigh[x] < s.placeHigh[h]) ++smaller;
  }
  // With exactly one horse at shorter odds and its own value under 20, h takes what the others
  // leave of the pool instead of the formula's result.
  if (smaller == 1 && s.placeHigh[h] < 20) {
    double S = 0;
    for (int x = 1; x <= n; ++x) {
      // LoadWinSeries fills placeVotes in horse order, so horses not yet reached are estimated on
      // the spot. nested keeps that to one level; without it two such horses could call each other
      // endlessly.
      if (s.placeVotes[x] > s.placeCarried) {
        S += s.placeVotes[x];
      } else if (x != h && s.placeHigh[x] > 0 && !nested) {
        S += EstimatePlaceVotes(s, x, runners, true);
      }
    }
    // A sum of nothing, or one that uses up the pool, leaves no usable remainder, and the formula
    // below decides.
    if (S > 0 && S < P) return Clamp32(static_cast<int64_t>(P - S));
  }
  return Clamp32(RoundEven((g + H * (P - static_cast<double>(A))) / den(h)));
}

SnapshotList LoadWinSeries(const std::vector<std::string>& lines, const SeriesLoadInputs& in) {
  SnapshotList ts;
  const int n = OddsTableHorses(in.runners);
  for (const std::string& line : lines) {
    if (!SeriesLineUsable(line, '1')) continue;
    TimeSeriesSnapshot s = SnapshotHead(line, in.raceDate);
    s.total = Clamp32(SeriesField(line, jv::O1::TotalHyoTansyo));
    s.placeTotal = Clamp32(SeriesField(line, jv::O1::TotalHyoFukusyo));
    for (int i = 0; i < n; ++i) {
      const int64_t win = SeriesField(line, jv::O1::OddsTansyoUmaban, i);
      // Entries carry their own horse number, which is used as an array index, so it is checked
      // first; blank entries read as 0 and are skipped.
      if (win >= 1 && win <= 18) s.odds[win] = Clamp32(SeriesField(line, jv::O1::OddsTansyoOdds, i));
      const int64_t place = SeriesField(line, jv::O1::OddsFukusyoUmaban, i);
      if (place >= 1 && place <= 18) {
        s.placeLow[place] = Clamp32(SeriesField(line, jv::O1::OddsFukusyoOddsLow, i));
        s.placeHigh[place] = Clamp32(SeriesField(line, jv::O1::OddsFukusyoOddsHigh, i));
      }
    }
    const TimeSeriesSnapshot* prev = ts.empty() ? nullptr : &ts.back();
    for (int h = 1; h <= n; ++h) {
      // A horse whose odds have gone keeps its last votes, and these are set aside from the pool
      // that the remaining odds share.
      if (prev != nullptr && s.odds[h] == 0) s.carried += prev->votes[h];
    }
    const double pool = static_cast<double>(s.total) - s.carried;
    for (int h = 1; h <= n; ++h) {
      const int32_t o = s.odds[h];
      if (o < 2) {
        s.votes[h] = prev != nullptr ? prev->votes[h] : 0;
      } else {
        // The half added to o aims at the middle of the step that the shown odds cover, and the
        // last half rounds to the nearest vote. With rate 800, odds of 35 (3.5) and a pool of
        // 1000000 the result is 225352.
        const double v = in.rate / 1000.0 / (o + 0.5) * 10 * pool + 0.5;
        s.votes[h] = std::max<int32_t>(1, Clamp32(static_cast<int64_t>(v)));
      }
    }
    AdjustWinVotes(s, n, in.rate);
    // placeCarried must be complete before the first estimate, which subtracts it from the place
    // pool.
    for (int h = 1; h <= n; ++h) {
      if (prev != nullptr && s.placeHigh[h] == 0) s.placeCarried += prev->placeVotes[h];
    }
    for (int h = 1; h <= n; ++h) {
      s.placeVotes[h] = s.placeHigh[h] < 2 ? (prev != nullptr ? prev->placeVotes[h] : 0)
                                            : EstimatePlaceVotes(s, h, n);
    }
    AdjustPlaceVotes(s, n);
    ts.push_back(std::move(s));
  }
  // Dropping comes first, so that no later step compares with an abnormal snapshot. CorrectVotes
  // has to run before KeepCumulative, which removes every fall and would leave it nothing to
  // balance.
  if (in.correct) DropAbnormalSnapshots(ts);
  CorrectVotes(ts, n, false);
  CorrectVotes(ts, n, true);
  if (!in.raw) KeepCumulative(ts, n);
  return ts;
}

// Here odds[h] and votes[h] belong to the pair of the selected number and h, not to h alone. Pairs
// without an index keep odds of 0. The running maximum is applied line by line, so the correct and
// raw inputs play no part.
SnapshotList LoadPairSeries(const std::vector<std::string>& lines, const SeriesLoadInputs& in, int selected,
                          bool quinella) {
  SnapshotList ts;
  const int n = OddsTableHorses(in.runners);
  if (selected < 1 || selected > 18) return ts;
  const char digit = quinella ? '2' : '1';
  for (const std::string& line : lines) {
    if (!SeriesLineUsable(line, digit)) continue;
    TimeSeriesSnapshot s = SnapshotHead(line, in.raceDate);
    s.total = Clamp32(quinella ? SeriesField(line, jv::O2::TotalHyoUmaren)
                               : SeriesField(line, jv::O1::TotalHyoWakuren));
    const TimeSeriesSnapshot* prev = ts.empty() ? nullptr : &ts.back();
    for (int h = 1; h <= n; ++h) {
      if (h == selected) continue;
      if (quinella) {
        const int k = UmarenPairIndex(selected, h);
        if (k >= 0) s.odds[h] = Clamp32(SeriesField(line, jv::O2::OddsUmarenOdds, k));
      } else {
        const int k = WakuPairIndex(selected, h);
        if (k >= 0) s.odds[h] = Clamp32(SeriesField(line, jv::O1::OddsWakurenOdds, k));
      }
      const int32_t o = s.odds[h];
      // rate / 100 combines the rate in thousandths with odds in tenths. Adding 0.99 before the
      // cut rounds nearly every fraction up.
      s.votes[h] = o < 2 ? 0 : Clamp32(static_cast<int64_t>(in.rate / 100.0 * s.total / (o + 0.5) + 0.99));
      if (prev != nullptr) s.votes[h] = std::max(s.votes[h], prev->votes[h]);
    }
    ts.push_back(std::move(s));
  }
  return ts;
}

// Tied horses share a rank and the next one skips: odds of 20, 35, 35, 50 rank 1, 2, 2, 4. A horse
// without odds has rank 0 and does not count against others.
int SnapshotWinRank(const TimeSeriesSnapshot& s, int h, int runners) {
  if (h < 1 || h > 18 || s.odds[h] <= 0) return 0;
  int rank = 1;
  for (int x = 1; x <= OddsTableHorses(runners); ++x) {
    if (x != h && s.odds[x] > 0 && s.odds[x] < s.odds[h]) ++rank;
  }
  return rank;
}

int SnapshotPlaceRank(const TimeSeriesSnapshot& s, int h, int runners, bool lower) {
  const auto& o = lower ? s.placeLow : s.placeHigh;
  if (h < 1 || h > 18 || o[h] <= 0) return 0;
  int rank = 1;
  for (int x = 1; x <= OddsTableHorses(runners); ++x) {
    if (x != h && o[x] > 0 && o[x] < o[h]) ++rank;
  }
  return rank;
}

namespace {

// Ranks horses by votes gained from snapshot i to snapshot j, the largest gain first. No gain, or
// an index outside the list, gives 0, so i should be the earlier one.
int IntervalRankOf(const SnapshotList& ts, int i, int j, int h, int runners, bool place) {
  const int count = static_cast<int>(ts.size());
  if (i < 0 || j < 0 || i >= count || j >= count || h < 1 || h > 18) return 0;
  const auto increase = [&](int x) -> int64_t {
    const auto& a = place ? ts[static_cast<size_t>(i)].placeVotes : ts[static_cast<size_t>(i)].votes;
    const auto& b = place ? ts[static_cast<size_t>(j)].placeVotes : ts[static_cast<size_t>(j)].votes;
    return static_cast<int64_t>(b[x]) - a[x];
  };
  const int64_t d = increase(h);
  if (d <= 0) return 0;
  int rank = 1;
  for (int x = 1; x <= OddsTableHorses(runners); ++x) {
    if (x != h && increase(x) > d) ++rank;
  }
  return rank;
}

}  // namespace

int IntervalWinRank(const SnapshotList& ts, int i, int j, int h, int runners) {
  return IntervalRankOf(ts, i, j, h, runners, false);
}

int IntervalPlaceRank(const SnapshotList& ts, int i, int j, int h, int runners) {
  return IntervalRankOf(ts, i, j, h, runners, true);
}

// Returns 99 when every criterion that is switched on holds, otherwise 0. Mind the parameter
// order: the interval gives total then votes, the cumulative pair votes then total.
int IsAbnormalInterval(const AbnormalCriteria& c, double intervalTotal, double intervalVotes,
                       double cumulativeVotes, double cumulativeTotal) {
  if (!c.votesOn && !c.shareOn && !c.rateOn) return 0;
  if (intervalTotal <= 0 || cumulativeTotal <= 0) return 0;
  if (c.votesOn && intervalVotes < c.minVotes * 100.0) return 0;
  const double share = intervalVotes / intervalTotal;
  const bool shareHigh = !c.shareOn || share * 100 >= c.minShare;
  // Compares the interval's share with the cumulative share: 30% of the interval against 10%
  // overall is a rate of 3. A horse with no cumulative votes fails the test, which avoids dividing
  // by zero.
  const bool rateHigh =
      !c.rateOn || (cumulativeVotes > 0 && share / (cumulativeVotes / cumulativeTotal) >= c.minRate);
  return shareHigh && rateHigh ? 99 : 0;
}

void IntervalVoteColor(int votes, Color& back, Color& font) {
  static constexpr struct {
    int from;
    Color back;
  } kBands[] = {{300000, 0x000000}, {100000, 0x800000}, {60000, 0x800080}, {30000, 0xFF60A8},
                {10000, 0xFF00FF},  {5000, 0xFF80FF},   {1000, 0xFFC0FF}};
  // Bands run from high to low, so the first match is the right one. Below 1000 votes the caller's
  // background stays as it was.
  for (const auto& b : kBands) {
    if (votes >= b.from) {
      back = b.back;
      break;
    }
  }
  // From 5000 votes two font colours give way to 0x000000 against the stronger background; from
  // 30000 the next line overrides any font with 0xFFFFFF.
  if (votes >= 5000 && (font == 0xFF0000 || font == 0x0000FF)) font = 0x000000;
  if (votes >= 30000) font = 0xFFFFFF;
}

// Recomputes the odds, in tenths, that the estimated votes would produce, with the rounding chosen
// by rateClass. For a pool of 100000 and 20000 votes g is 39 and q is 2: class 4 gives 4.2,
// returned as 42, while class 5 gives 4.0, returned as 40.
int BackCalcOdds(const TimeSeriesSnapshot& s, int h, int rateClass) {
  if (h < 1 || h > 18 || s.odds[h] <= 0) return 0;
  const double v = s.votes[h];
  double o;
  if (v <= 0) {
    o = v;
  } else {
    const double D = static_cast<double>(s.total) - s.carried;
    const double g = std::trunc(D * 7.88 / v), q = std::trunc(D * 0.5 / v);
    if (rateClass == 4 || (rateClass >= 7 && rateClass <= 9)) {
      o = g / 10 + q / 10 + 0.1;
    } else if (rateClass == 0 || rateClass == 1) {
      o = std::trunc(D * 7.38 / v) / 10 + 0.1 + (rateClass == 1 ? q / 10 : 0);
    } else {
      o = g / 10 + 0.1;
    }
    o = std::max(o, 1.0);
    if (rateClass > 2 && o < 1.1 && D + 1 > v * 1.1) o = 1.1;
  }
  // The added 0.1 keeps a value such as 39.9999, left by binary fractions, from being cut to 39.
  return static_cast<int>(std::trunc(o * 10 + 0.1));
}

std::string LastSnapshotTiming(const SnapshotList& ts) {
  if (ts.empty()) return {};
  const TimeSeriesSnapshot& s = ts.back();
  // Each non-empty result is a code digit and four characters, either hours and minutes or blanks.
  if (s.kind == 0) return "0" + s.time.substr(0, 4);
  return s.kind == 1 ? "7    " : "4    ";
}

int SeriesStepOfItem(int item) {
  static constexpr int kSteps[10] = {1, 2, 3, 4, 5, 6, 8, 10, 15, 20};
  return item >= 0 && item < 10 ? kSteps[item] : 1;
}

// Rounds the number of steps up and adds two rows: 25 snapshots at step 10 need 3 + 2 = 5.
int VerticalSeriesRows(int snapshots, int step) {
  step = std::max(step, 1);
  return (snapshots + step - 1) / step + 2;
}

// Gives the snapshots at both ends of a table row's interval. With 25 snapshots and step 10, row 2
// spans indexes 9 to 19 and row 3 spans 19 to 24, where the end is held at the last snapshot.
SeriesSpan VerticalSeriesSpan(int snapshots, int step, int row, int rowCount, bool reversed, bool cumulative) {
  SeriesSpan span;
  if (snapshots <= 0 || row < 2) return span;
  step = std::max(step, 1);
  // Reversed tables count from the bottom. With five rows, row 2 is step 3 for intervals but step
  // 4 for cumulative values, so that the newest snapshot comes first.
  const int k = reversed ? (cumulative ? 1 : 0) + rowCount - row : row;
  const int lastIndex = snapshots - 1;
  const int first = step * (k - 1) - 1;
  if (first < 0) return span;
  span.first = std::min(first, lastIndex);
  span.last = std::min(step * k - 1, lastIndex);
  return span;
}

// Column 5 holds the newest group and the index falls to the right: 25 snapshots at step 10 give
// 15, 5 and 0 for columns 5 to 7. -1 marks a column without data. step must be at least 1, as it
// is not raised here.
int HorizontalSeriesIndex(int snapshots, int step, int col) {
  if (snapshots <= 0 || col < 5) return -1;
  const int lastIndex = snapshots - 1;
  const int p = step * (col - 4) - 1;
  return lastIndex - std::min(p, lastIndex);
}

std::string SeriesLineLabel(int snapshots, int step, int row, int col, int rowCount, bool horizontal,
                            bool reversed) {
  std::string label = SJ(u8"表示データ");
  int p = -1;
  if (horizontal) {
    if (col > 4) p = std::min(step * (col - 4) - 1, snapshots - 1);
    // Turns the distance from the newest snapshot into an index from the oldest, as in
    // HorizontalSeriesIndex: column 5 of the same example is index 15, shown as No.16.
    if (p >= 0) p = snapshots - p - 1;
  } else if (row > 1) {
    const int r = reversed ? rowCount - row : row;
    p = std::min(step * (r - 1) - 1, snapshots - 1);
  }
  if (p >= 0 && snapshots > 0) label += "\r\n" + StrFormat("[ No.%1d ]", p + 1);
  return label;
}

// The first match wins, so a kind 2 snapshot gets its own prefix whatever its day. time needs at
// least four characters. A negative blanks is held at 0, since the cast would make it a huge
// length.
std::string SnapshotTimeLabel(const TimeSeriesSnapshot& s, int blanks, bool interval) {
  const std::string hhmm = s.time.substr(0, 2) + ":" + s.time.substr(2, 2);
  if (s.kind == 2) return SJ(u8"確") + hhmm;
  if (s.dayOffset == 1) return SJ(u8"前") + hhmm;
  if (s.dayOffset == 2) return SJ(u8"金") + hhmm;
  if (interval) return hhmm + SJ(u8"～");
  return std::string(static_cast<size_t>(std::max(blanks, 0)), ' ') + hhmm;
}

TimeMenu BuildTimeMenu(std::string_view raceId, int kind) {
  TimeMenu menu;
  std::vector<std::string> lines;
  if (!ReadSeriesFile(raceId, kind, lines)) {
    menu.message = (kind == 0 ? SJ(u8"単複枠連") : SJ(u8"馬連")) + SJ(u8"の時系列オッズデータがありません");
    return menu;
  }
  // Set once the file has been read, so a menu can be found and still have no items.
  menu.found = true;
  const size_t columnSize = lines.size() < 200 ? 16 : lines.size() < 300 ? 25 : 30;
  const std::string raceDay(PartText(raceId, race_id::MonthDay));
  const std::string prevDay =
      raceId.size() >= 8 ? PrevDayYymmdd(PartText(raceId, race_id::Date6)) : std::string();
  const std::string prevMmdd = prevDay.size() == 6 ? prevDay.substr(2, 4) : std::string();
  for (const std::string& line : lines) {
    if (!SeriesLineUsable(line, kind == 0 ? '1' : '2')) continue;
    const std::string_view mmdd = jv::O1View(line).Text(kAnnouncedDay);
    const int hours = static_cast<int>(SeriesField(line, kAnnouncedHour));
    const int minutes = static_cast<int>(SeriesField(line, kAnnouncedMinute));
    TimeMenuItem item;
    item.caption = StrFormat("%2d:%2.2d", hours, minutes);
    const int tag = ParseHhmm(jv::O1View(line).Text(kAnnouncedTime));
    if (!prevMmdd.empty() && mmdd == prevMmdd) {
      item.caption = SJ(u8"前") + item.caption;
      // The sign marks the day before: 12:30 gives -750. Midnight gives 0, which has no sign, so
      // TimeMenuCondition also looks at the caption's prefix.
      item.tag = -tag;
    } else if (mmdd == raceDay) {
      item.tag = tag;
    } else {
      // Announcements from any other day get no item.
      continue;
    }
    // Counted on the items kept, not on the lines read: at a column size of 16 the 17th item opens
    // a new column.
    item.newColumn = !menu.items.empty() && menu.items.size() % columnSize == 0;
    menu.items.push_back(std::move(item));
  }
  return menu;
}

std::string TimeMenuCondition(const TimeMenuItem& item) {
  // A day-before item: kind 7 (a time of the day before); else kind 4; both
  // exact only.
  const int minutes = std::abs(item.tag);
  // The caption test catches midnight of the day before, whose tag is 0. A tag of -750 puts 1230
  // at the end of the first form; a tag of 570 puts 0930 before the closing 0000 of the second.
  if (item.tag < 0 || (item.tag == 0 && item.caption.starts_with(SJ(u8"前")))) {
    return StrFormat("0703000000000000000000000000%2.2d%2.2d", minutes / 60, minutes % 60);
  }
  return StrFormat("0403000000000000%2.2d%2.2d0000", minutes / 60, minutes % 60);
}

}  // namespace zelq
