/*
 * Computes the race's time figures and the spread of its win shares, and keeps no state between
 * calls. ComputeTimeStats averages finishing times over place bands and then compares early paces
 * of the field, the first three and the race's own time. WinShareDeviation takes the shares from
 * the odds or from the stored vote counts; both ways end in a standard deviation times 10000, with
 * 0 for none. WinShareDeviationText turns that number into the displayed percentage.
 */
#include "screens/results/race/results_time_stats.h"

#include <cmath>
#include <cstring>

#include "app/tvlm.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/payout_rates.h"
#include "store/store_state.h"
#include "store/vote_count_files.h"

namespace zelq {
namespace {

// Early pace of a finishing time: seconds per 600 m of the part before the
// last three furlongs; 0 when a time is missing or the race is too short to
// have such a part.
double TimeStatsEarlyPace(int time, int last3F, int distance) {
  if (time == 0 || last3F == 0 || distance <= 600) return 0;
  // Times are in tenths of a second, so the factor is 600 / 10 = 60. A time of 945 with a last 3F
  // of 345 over 1600 m gives 600 * 60 / 1000 = 36.0 seconds.
  return (time - last3F) * 60.0 / (distance - 600);
}

// Square root of the share variance x 10000, rounded; 0 when there is none.
int TimeStatsDeviation(double sumSquares, int q) {
  if (q <= 0) return 0;
  // With q shares that sum to 1 the mean is 1 / q, so the variance is (S - 1 / q) / q. Shares of
  // 0.5, 0.3 and 0.2 give S = 0.38, a variance of about 0.01556 and the result 1247. Equal shares
  // can land just below 0 through rounding, so the root is taken only of a positive value.
  const double v = (sumSquares - 1.0 / q) / q;
  return v > 0 ? static_cast<int>(std::lround(std::sqrt(v) * 10000)) : 0;
}

}  // namespace

double AverageTimeOfPlaces(const S_SD& sd, int a, int b) {
  if (sd.EntryCount == 0) return 0;
  double sum = 0;
  int n = 0;
  for (int s = 0; s < sd.EntryCount && s < kResultSlots; ++s) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(s)];
    // A Nyusen of 0 means no arrival position and is left out even if the caller's band starts at
    // 0.
    if (r.Nyusen >= a && r.Nyusen <= b && r.Nyusen != 0 && r.RaceTime != 0) {
      sum += r.RaceTime;
      ++n;
    }
  }
  return n > 0 ? sum / n : 0;
}

ResultTimeStats ComputeTimeStats(const S_SD& sd, const ResultLoad& load, int standardTime) {
  ResultTimeStats t;
  t.standardTime = standardTime;
  if (sd.EntryCount == 0) return t;
  int arrived = 0;
  for (int s = 0; s < sd.EntryCount && s < kResultSlots; ++s) {
    if (sd.Runners[static_cast<size_t>(s)].Nyusen != 0) ++arrived;
  }
  t.averageAll = AverageTimeOfPlaces(sd, 1, 99);
  t.average1to5 = AverageTimeOfPlaces(sd, 1, 5);
  t.average2to5 = AverageTimeOfPlaces(sd, 2, 5);
  // The band holds a quarter of the arrived runners, rounded to the nearest whole number: 16
  // arrived give places 2 to 5, 13 give 2 to 4. With one arrival it is 2 to 1, which matches
  // nobody and averages to 0.
  t.average25 = AverageTimeOfPlaces(sd, 2, (arrived + 2) / 4 + 1);

  // Early paces in display (arrival row) order.
  double all = 0, top = 0;
  int nAll = 0, nTop = 0;
  for (int row = 1; row <= sd.EntryCount && row <= kResultSlots; ++row) {
    const int horse = load.arrivalRows[static_cast<size_t>(row)];
    if (horse < 1 || horse > kResultSlots) continue;
    const SU_SD& r = sd.Runners[static_cast<size_t>(horse - 1)];
    if (r.Nyusen == 0) continue;
    const double p = TimeStatsEarlyPace(r.RaceTime, r.Last3F, sd.Distance);
    // A pace of 0 means it could not be computed; counting it would pull the averages down.
    if (p <= 0) continue;
    all += p;
    ++nAll;
    if (r.Nyusen <= 3) {
      top += p;
      ++nTop;
    }
  }
  const double P = nAll > 0 ? all / nAll : 0;
  const double T = nTop > 0 ? top / nTop : 0;
  // The race's own pace uses the first arrival's time and the race's lap sum, not a runner's
  // Last3F.
  const double R = TimeStatsEarlyPace(sd.TimeByArrival[1], load.lapSums[0], sd.Distance);
  if (R > 0 && P > 0) t.fieldSpread = P - R;
  // The test keeps the divisor positive. P = 36.4 and T = 35.4 give 3.0 / 4.0 = 0.75; a value
  // below 1 means the first three were faster early on than the field.
  if (P > 32.4) t.topThreePosition = (T - 32.4) / (P - 32.4);
  if (sd.EntryCount >= 3) {
    int pci = 0;
    for (int row = 1; row <= 3; ++row) {
      const int horse = load.arrivalRows[static_cast<size_t>(row)];
      if (horse >= 1 && horse <= kResultSlots) pci += sd.Runners[static_cast<size_t>(horse - 1)].Pci;
    }
    // Averages three rows and turns tenths into units in one step: 500 + 520 + 540 gives 52.0.
    t.topThreePci = pci / 30.0;
  }
  return t;
}

double WinShareSpread(std::span<const std::int32_t> odds, double rate) {
  double sum = 0;
  int q = 0;
  for (const std::int32_t o : odds) {
    if (o <= 0) continue;
    // Odds of 39 (3.9) at a rate of 0.788 give 0.788 / 39.5 * 10, about 0.1995. The shares are not
    // scaled to sum to 1, unlike those from the votes.
    const double share = rate / (o + 0.5) * 10;
    sum += share * share;
    ++q;
  }
  if (q == 0) return 0;
  const double v = (sum - 1.0 / q) / q;
  return v > 0 ? std::sqrt(v) : 0;
}

int WinShareDeviationFromOdds(const S_SD& sd, int winRate) {
  std::vector<std::int32_t> odds;
  for (int s = 0; s < sd.EntryCount && s < kResultSlots; ++s) {
    // Runners without odds are passed on as well; WinShareSpread skips them and leaves them out of
    // its count.
    odds.push_back(sd.Runners[static_cast<size_t>(s)].TanOdds);
  }
  return static_cast<int>(std::lround(WinShareSpread(odds, winRate > 0 ? winRate / 1000.0 : 0.788) * 10000));
}

int WinShareDeviationFromVotes(const S_SD& sd, const std::vector<std::int64_t>& votes) {
  std::vector<double> taken;
  double total = 0;
  for (size_t i = 0; i < votes.size() && i < static_cast<size_t>(sd.EntryCount) && i < kResultSlots; ++i) {
    // Left-out runners count neither in the total nor in the number of shares, so the remaining
    // shares still sum to 1.
    if (votes[i] <= 0 || sd.Runners[i].RefundFlag != 0) continue;
    taken.push_back(static_cast<double>(votes[i]));
    total += static_cast<double>(votes[i]);
  }
  if (total <= 0 || taken.empty()) return 0;
  double sum = 0;
  for (double v : taken) sum += (v / total) * (v / total);
  return TimeStatsDeviation(sum, static_cast<int>(taken.size()));
}

std::vector<std::int64_t> StoredWinVotes(const S_SD& sd) {
  // Group 1: the head and six 11-digit totals, then 28 win entries.
  constexpr size_t kWinEntries = 149;
  std::vector<char> record(VoteGroupBytes(1));
  // A race that is not stored gives an empty list, which the deviation turns into 0 and the text
  // into "--.--".
  if (sd.EntryCount == 0 || !Store().ReadJvHyosu(sd.RaceKey(), 1, record)) return {};
  std::vector<std::int64_t> votes;
  for (int n = 0; n < sd.EntryCount && n < 28; ++n) {
    const unsigned char* p =
        reinterpret_cast<const unsigned char*>(record.data() + kWinEntries + kVoteEntryBytes * static_cast<size_t>(n));
    // The count is put together byte by byte, lowest first, so neither alignment nor the machine's
    // byte order matters: 10 27 00 00 in hex is 10000.
    const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                            static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    votes.push_back(static_cast<std::int32_t>(u));
  }
  return votes;
}

int WinShareDeviation(const S_SD& sd, bool fromVotes) {
  if (sd.EntryCount == 0) return 0;
  // There is no fallback to the odds when the vote record is missing; the result is then 0.
  if (fromVotes) return WinShareDeviationFromVotes(sd, StoredWinVotes(sd));
  const std::string id = RaceKeyToRaceId(sd.RaceKey(), sd.MonthText + sd.DayText);
  return WinShareDeviationFromOdds(sd, TakeoutRate(kBetTan, id, sd.GradeChar, sd.RaceKind));
}

std::string WinShareDeviationText(int value) {
  // The value is the deviation times 10000, so dividing by 100 gives per cent: 1247 is shown as
  // 12.47.
  return SJ(u8"単勝シェアの標準偏差  ") + (value > 0 ? StrFormat("%5.2f", value / 100.0) : std::string("--.--"));
}

}  // namespace zelq
