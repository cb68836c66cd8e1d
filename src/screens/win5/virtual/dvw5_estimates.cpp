// The race grid's cells that follow the day's winners and the WIN5 sales:
// the win roll-over and the support rates of each leg's winner.
#include <optional>

#include "foundation/code_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "screens/win5/virtual/dvw5_columns.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_values.h"

namespace zelq {
namespace {

constexpr uint32_t kLargerRateBack = 0xC0C0FF;

// True when the votes were counted in leg order 0, 1, 2, 3, 4; otherwise the cells add a circled
// position to their figures.
bool NaturalVoteOrder(const Dvw5Screen& s) {
  for (int n = 0; n < kW5Legs; ++n) {
    if (s.Win5.LegOrder[static_cast<size_t>(n)] != n) return false;
  }
  return true;
}

bool LegDeadHeat(const Dvw5Screen& s, int leg) {
  return s.Win5.Winners[static_cast<size_t>(leg)][1] != 0;
}

// The vote-based rate q and the odds it implies; `shown` false where the
// cell has no rate (its text, if any, says why).
struct VoteRate {
  // Percent of the votes still alive before the leg that survived it.
  double q = 0;
  double odds = 0;
  bool shown = false;
  std::string text;
  uint32_t colour = 0;
};

// The rate of a leg is its remaining votes over those remaining after the leg counted before it,
// or over all votes sold for the first one. With 1,000,000 sold, 250,000 left and then 50,000
// left, the rates are 25% and 20%; at a TanRate of 800 they imply odds of 3.2 and 4.0.
VoteRate VoteRateOf(const Dvw5Screen& s, int leg) {
  VoteRate r;
  const size_t i = static_cast<size_t>(leg);
  const double total = static_cast<uint32_t>(s.Win5.VotesSold);
  const int64_t v = s.Win5.LegCounts[i];
  if (total <= 0 || s.Win5.Winners[i][0] == 0 || v < 0) return r;
  const int n = s.VoteOrderPosition(leg);
  if (n < 0) return r;
  double base = total;
  if (n > 0) {
    const int before = s.Win5.LegOrder[static_cast<size_t>(n - 1)];
    // Checked before the entry is used as an index into LegCounts.
    if (before < 0 || before >= kW5Legs) {
      r.text = SJ(u8"確定順異状");
      r.colour = vga::kGray;
      return r;
    }
    base = s.Win5.LegCounts[static_cast<size_t>(before)];
    if (base < 1) {
      r.text = "   --";
      return r;
    }
  }
  r.shown = true;
  r.q = static_cast<double>(v) / base * 100;
  r.text = StrFormat("%5.1f%%", r.q);
  // With no votes left the cell shows 0.0% alone, as the odds would need a division by zero.
  if (v > 0) {
    r.odds = base / static_cast<double>(v) * s.TanRate[i] / 1000.0;
    r.text += StrFormat("(%4.1f)", r.odds);
  }
  return r;
}

// The odds-based rate z of the leg's winner (both winners in a dead heat).
std::optional<double> OddsRateOf(const Dvw5Screen& s, int leg, bool* combined) {
  const size_t i = static_cast<size_t>(leg);
  const auto& w = s.Win5.Winners[i];
  *combined = false;
  if (w[0] == 0) return std::nullopt;
  const int o1 = s.TanOdds[i][w[0]];
  if (w[1] != 0) {
    const int o2 = s.TanOdds[i][w[1]];
    if (o1 > 0 && o2 > 0) {
      *combined = true;
      // Odds of 4.0 and 6.0 (held as 40 and 60) combine to 1 / (1/4 + 1/6) = 2.4, held as 24. At a
      // TanRate of 800 the rate is 800 / 24.5, about 32.7%.
      return s.TanRate[i] / (10.0 / (10.0 / o1 + 10.0 / o2) + 0.5);
    }
  }
  // Also taken in a dead heat when the second winner has no odds.
  if (o1 > 0) return s.TanRate[i] / (o1 + 0.5);
  return std::nullopt;
}

}  // namespace

// Multiplies the winners' odds from the first leg up to the asked one, in vote order or, in
// simulation mode, in leg order. Winners at 3.0 and 2.5 give 7.5 for the second leg.
Dvw5Text Dvw5RollOverText(const Dvw5Screen& s, int leg) {
  if (leg < 0 || leg >= kW5Legs) return {};
  const bool win5 = !s.SimulationMode;
  const double floor = win5 ? 1.0 : 0.5;
  double m = 1.0;
  int taken = 0;
  for (int n = 0; n < kW5Legs; ++n) {
    const int k = win5 ? s.Win5.LegOrder[static_cast<size_t>(n)] : n;
    if (k < 0 || k >= kW5Legs) break;
    const size_t i = static_cast<size_t>(k);
    const auto& w = s.Win5.Winners[i];
    const int o1 = w[0] != 0 ? s.TanOdds[i][w[0]] : 0;
    const int o2 = w[1] != 0 ? s.TanOdds[i][w[1]] : 0;
    if (w[0] == 0) {
      // A leg without a winner takes the product below the floor, so the loop ends and the cell
      // stays blank.
      m = 0;
    } else if (w[1] != 0 && o1 > 0 && o2 > 0) {
      // A dead heat multiplies by the combined odds: 4.0 and 6.0 count as 2.4.
      m = m / (10.0 / o1 + 10.0 / o2);
    } else {
      m = m * o1 / 10.0;
    }
    ++taken;
    // Once the product is under the floor the roll ends there, and later legs show the figure it
    // ended with.
    if (k == leg || m < floor) break;
  }
  if (m <= 0) return {};
  Dvw5Text t;
  // The circled number is how many legs went into the product; the figure is one place narrower to
  // make room for it.
  t.text = win5 && !NaturalVoteOrder(s) ? StrFormat("%10.1f", m) + CircledNum(taken)
                                        : StrFormat("%11.1f", m);
  if (LegDeadHeat(s, leg)) t.back = vga::kAqua;
  return t;
}

Dvw5Text Dvw5SupportText(const Dvw5Screen& s, int item, int leg) {
  if (leg < 0 || leg >= kW5Legs) return {};
  const size_t i = static_cast<size_t>(leg);
  const bool deadHeat = LegDeadHeat(s, leg);
  Dvw5Text t;
  switch (item) {
    case kDvw5RaceWinnerEstSupport: {
      const VoteRate r = VoteRateOf(s, leg);
      t = {r.text, r.colour};
      if (deadHeat) t.back = vga::kAqua;
      bool combined = false;
      const std::optional<double> z = OddsRateOf(s, leg, &combined);
      // The larger of the two rates gets the coloured back, here and mirrored in the win support
      // cell; equal rates colour both. It comes last and so replaces the dead-heat back.
      if (r.shown && r.q > 0 && z && *z > 0 && *z <= r.q) t.back = kLargerRateBack;
      break;
    }
    case kDvw5RaceRemainingVotes:
    case kDvw5RaceSurvivalRate: {
      const double total = static_cast<uint32_t>(s.Win5.VotesSold);
      const int64_t v = s.Win5.LegCounts[i];
      if (total <= 0 || s.Win5.Winners[i][0] == 0 || v < 0 || s.VoteOrderPosition(leg) < 0)
        return {};
      // Item 15 measures against all votes sold, not against the preceding leg: 50,000 of
      // 1,000,000 is 5.0000%.
      if (item == 15) {
        t = {StrFormat("%7.4f%%", static_cast<double>(v) / total * 100)};
      } else if (NaturalVoteOrder(s)) {
        t = {StrFormat("%10s", Int64ToCommaStr(v).c_str())};
      } else {
        // VoteOrderPosition counts from 0, the circled number from 1.
        t = {StrFormat("%9lld", static_cast<long long>(v)) +
             CircledNum(s.VoteOrderPosition(leg) + 1)};
      }
      break;
    }
    case kDvw5RaceWinnerTanSupport: {
      bool combined = false;
      const std::optional<double> z = OddsRateOf(s, leg, &combined);
      if (!z) return {};
      t = {combined ? StrFormat(SJ(u8"合%3.1f%%").c_str(), *z) : StrFormat("%5.1f%%", *z)};
      const uint8_t popularity = s.TanNinki[i][s.Win5.Winners[i][0]];
      // Later assignments win: popularity colour, then dead heat, then the larger rate.
      if (s.SimulationMode && popularity >= 1 && popularity <= 3)
        t.back = Top3Color(popularity, 0xFFFFFF, 0);
      if (combined) t.back = vga::kAqua;
      const VoteRate r = VoteRateOf(s, leg);
      if (r.shown && r.q > 0 && *z > 0 && *z >= r.q) t.back = kLargerRateBack;
      return t;
    }
    default:
      return {};
  }
  return t;
}

}  // namespace zelq
