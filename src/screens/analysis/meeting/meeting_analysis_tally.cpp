/*
 * Folds single runs into a person's counter block, sums class tallies, and works out rates,
 * returns and averages from the stored sums only when they are asked for. AddDosuTally is the
 * writing side for persons and must see a run once, since it neither detects a repeat nor takes
 * anything back. The readers of a class's bet figures share one index rule: DrnkSumAt gives where
 * a bet type's counters begin, and a fixed offset picks the sum, a band or a count. A zero
 * denominator gives an empty optional, so that callers can tell "no data" from a true zero.
 */
#include "screens/analysis/meeting/meeting_analysis_tally.h"

namespace zelq {

void AddDosuTally(DosuTally& t, int order, int prize, int odds, int popularity, int placePay,
                  int winPay, int starters) {
  AddDosu(t.places, order);
  t.prize += prize;
  t.winPay += winPay;
  t.placePay += placePay;
  // A runner without popularity (no votes taken) still counts as a run, but
  // it has nothing to say about how the market judged it.
  if (popularity <= 0) return;
  if (popularity <= 3) ++t.fav3;
  if (popularity <= 5) {
    ++t.fav5;
    // Needs a finishing position, as 0 would pass the test below as if it were a very good place.
    // Popularity 4 earns 2 points for places 1 to 4, 1 point for 5th and none from 6th on. The
    // favourite earns 2 points for 1st or 2nd and nothing for 3rd.
    if (order > 0) {
      if (order <= 2 || order <= popularity) {
        t.reliability += 2;
      } else if (order == popularity + 1) {
        t.reliability += 1;
      }
    }
  }
  // Without a position the run counts as last: in a field of 16 it adds 16.
  t.orderSum += order == 0 ? starters : order;
  t.popularitySum += popularity;
  // The stored odds are ten times the real ones, so this adds the chance in percent that the odds
  // imply: 25 (2.5 times) adds 40. The test also keeps a stored 0 out of the division.
  if (odds > 9) t.expectedWins += 1000.0 / odds;
}

int SectionOfTag(int tag) {
  using namespace drnk_section;
  // The buttons' order is not the sections' order: tag 3 (favourite) is section 6 and tag 5
  // (special) is section 3, so a tag must not be used as an index into the sections.
  switch (tag) {
    case kSectionTagTurf:
      return kTurf;
    case kSectionTagDirt:
      return kDirt;
    case kSectionTagFavourite:
      return kFavourite;
    case kSectionTagGraded:
      return kGraded;
    case kSectionTagSpecial:
      return kSpecial;
    case kSectionTagOrdinary:
      return kOrdinary;
    case kSectionTagTwoYearOld:
      return kTwoYearOld;
    case kSectionTagThreeYearOld:
      return kThreeYearOld;
    default:
      return kAll;
  }
}

void AddClassTally(KaisaiClassTally& to, const KaisaiClassTally& from) {
  to.races += from.races;
  to.winSum += from.winSum;
  for (int i = 0; i < kClassCounters; ++i) to.c[i] += from.c[i];
}

const std::array<int, 5>& PayoutBandLimits(int table) {
  static const std::array<int, 5> kLow{500, 1000, 2000, 5000, 10000};
  static const std::array<int, 5> kTrio{1000, 5000, 10000, 50000, 100000};
  static const std::array<int, 5> kTrifecta{10000, 50000, 100000, 500000, 1000000};
  if (table == drnk_band::kTrio) return kTrio;
  if (table == drnk_band::kTrifecta) return kTrifecta;
  return kLow;
}

int PayoutBand(int table, int payout) {
  const std::array<int, 5>& limits = PayoutBandLimits(table);
  for (int b = 0; b < 5; ++b) {
    // The limits ascend and the test is strict, so a payout equal to a limit goes to the band
    // above: a trio payout of 10000 gives band 3.
    if (payout < limits[b]) return b;
  }
  return 5;
}

namespace {

// Where a bet type's counters begin: its payout sum, then six bands, and for
// the types with several payouts the races with a payout and the payouts.
int DrnkSumAt(int bet) {
  using namespace drnk_class;
  switch (bet) {
    case drnk_band::kQuinella:
      return kQuinellaSum;
    case drnk_band::kWide:
      return kWideSum;
    case drnk_band::kExacta:
      return kExactaSum;
    case drnk_band::kTrio:
      return kTrioSum;
    case drnk_band::kTrifecta:
      return kTrifectaSum;
    case drnk_band::kBracket:
      return kBracketSum;
    default:
      return -1;  // win: its sum is a field of its own
  }
}

// Quinella has no counters behind its bands; its offsets 7 and 8 would land on the bracket
// counters at 13 and 14, so the race count stands in for both.
bool DrnkPerRace(int bet) { return bet == drnk_band::kWin || bet == drnk_band::kQuinella; }

}  // namespace

int64_t ClassBetDenominator(const KaisaiClassTally& t, int bet) {
  return DrnkPerRace(bet) ? t.races : t.c[static_cast<size_t>(DrnkSumAt(bet) + 8)];
}

int64_t ClassBetRaces(const KaisaiClassTally& t, int bet) {
  return DrnkPerRace(bet) ? t.races : t.c[static_cast<size_t>(DrnkSumAt(bet) + 7)];
}

int64_t ClassBandCount(const KaisaiClassTally& t, int bet, int band) {
  const int at = bet == drnk_band::kWin ? drnk_class::kWinBands : DrnkSumAt(bet) + 1;
  return t.c[static_cast<size_t>(at + band)];
}

std::optional<double> ClassBandShare(const KaisaiClassTally& t, int bet, int band) {
  const int64_t d = ClassBetDenominator(t, bet);
  if (d == 0) return std::nullopt;
  return static_cast<double>(ClassBandCount(t, bet, band)) / static_cast<double>(d);
}

std::optional<int> ClassAveragePayout(const KaisaiClassTally& t, int bet) {
  const int64_t d = ClassBetDenominator(t, bet);
  if (d == 0) return std::nullopt;
  const int64_t sum = bet == drnk_band::kWin ? t.winSum : t.c[static_cast<size_t>(DrnkSumAt(bet))];
  return static_cast<int>(sum / d);
}

std::optional<double> ClassFirstTwoShare(const KaisaiClassTally& t, int counter) {
  if (t.races == 0) return std::nullopt;
  const double b = counter < drnk_class::kRunStyle ? 1 : 2;
  return static_cast<double>(t.c[static_cast<size_t>(counter)]) / static_cast<double>(t.races) / b;
}

int64_t RunsOf(const DosuTally& t) { return SumDosu(t.places); }

namespace {

std::optional<double> DrnkPerRun(const DosuTally& t, double value) {
  const int64_t runs = RunsOf(t);
  if (runs == 0) return std::nullopt;
  return value / static_cast<double>(runs);
}

std::optional<int> DrnkIntPerRun(const DosuTally& t, int64_t value) {
  const int64_t runs = RunsOf(t);
  if (runs == 0) return std::nullopt;
  return static_cast<int>(value / runs);
}

}  // namespace

std::optional<double> DrnkRate(const DosuTally& t, int n) {
  if (RunsOf(t) == 0) return std::nullopt;
  return DosuRate(t.places, n);
}
std::optional<int> WinReturn(const DosuTally& t) { return DrnkIntPerRun(t, t.winPay); }
std::optional<int> PlaceReturn(const DosuTally& t) { return DrnkIntPerRun(t, t.placePay); }
std::optional<double> FairWinReturn(const DosuTally& t) {
  if (!(t.expectedWins > 0)) return std::nullopt;
  // Both sides are in percent: ten runs at stored odds 25 sum to 400, and 4 wins then give 40000 /
  // 400 = 100, just what the odds implied.
  return t.places[0] * 10000.0 / t.expectedWins;
}
std::optional<double> Fav3Rate(const DosuTally& t) {
  return DrnkPerRun(t, static_cast<double>(t.fav3) * 100.0);
}
std::optional<double> Reliability(const DosuTally& t) {
  if (t.fav5 == 0) return std::nullopt;
  // A run earns at most 2 points, so the factor 50 makes 100 the highest value.
  return static_cast<double>(t.reliability) * 50.0 / static_cast<double>(t.fav5);
}
std::optional<double> AverageOrder(const DosuTally& t) {
  return DrnkPerRun(t, static_cast<double>(t.orderSum));
}
std::optional<double> AveragePopularity(const DosuTally& t) {
  return DrnkPerRun(t, static_cast<double>(t.popularitySum));
}
std::optional<int> PrizePerRun(const DosuTally& t) { return DrnkIntPerRun(t, t.prize); }
int32_t FourthOrWorse(const DosuTally& t) { return t.places[3] + t.places[4] + t.places[5]; }
int32_t SixthOrWorse(const DosuTally& t) { return t.places[5]; }

}  // namespace zelq
