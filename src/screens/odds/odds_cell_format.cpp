/*
 * Turns the stored odds of one bet combination into a cell's text, font and background for the
 * display mode in the context. Most formatters check the combination, find its index, scale the
 * odds from tenths and pass an OddsModeCell to ApplyOddsMode. The wide, place and trifecta-derived
 * exacta formatters choose by mode themselves, since their texts or colour rules differ. For bets
 * on a pair or triple, one index serves the odds table and, added to the bet type's first slot,
 * the vote marks. A rejected combination gives the context's blank cell.
 */
#include "screens/odds/odds_cell_format.h"

#include <cmath>

#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_place_estimate.h"
#include "screens/odds/odds_views.h"

namespace zelq {
namespace {

// The limit of 18 stands beside RunnerCount because the vote slots are laid out for 18 horses:
// umaren takes slots 73 to 225, which is 18 x 17 / 2 = 153.
bool OddsCellHorse(const OddsCellContext& c, int h) { return h >= 1 && h <= c.odds->RunnerCount && h <= 18; }

// ReturnRates holds tenths of a percent: 775 gives 77.5.
double RatePercentOf(const OddsCellContext& c, int betType) {
  return c.odds->ReturnRates[static_cast<size_t>(betType)] / 10.0;
}

// One bet type's odds cell in the shown display mode.
struct OddsModeCell {
  double v = 0;             // odds as a real number
  std::string oddsText;     // the odds text of modes 0, 1 and 3
  int betType = 0;          // rate and total
  int slot = 0;             // vote slot
  Color unmarkedVoteFont = vga::kMaroon;
};

// Starts from the blank cell, so a mode without a case, or odds of 0 in the share and vote-count
// modes, shows no text.
CellFormatResult ApplyOddsMode(const OddsCellContext& c, const OddsModeCell& m) {
  CellFormatResult r = c.Blank();
  const double rate = RatePercentOf(c, m.betType);
  switch (c.dispMode) {
    case kDispOdds:
      r.text = m.oddsText;
      r.font = vga::kMaroon;
      break;
    case kDispColour:
      r.text = m.oddsText;
      OddsColorBands(m.v, r);
      break;
    case kDispShare:
      // Without this test odds of 0 would divide by 0.05 alone: a rate of 77.5 would read as
      // 1550%.
      if (m.v > 0) r.text = StrFormat("%5.1f%%", OddsSharePercent(rate, m.v));
      r.font = vga::kBlue;
      break;
    case kDispVote:
      r.text = m.oddsText;
      if (c.Marked(m.slot)) {
        r.font = vga::kWhite;
        r.back = vga::kBlue;
      } else {
        r.font = m.unmarkedVoteFont;
      }
      break;
    case kDispVotes: {
      const int64_t total = c.odds->TotalVotes[static_cast<size_t>(m.betType)];
      if (m.v > 0 && total > 0) {
        r.text = StrFormat("%6lld", static_cast<long long>(EstimatedVotes(rate, m.v, total)));
      }
      r.font = vga::kGreen;
      break;
    }
    default: break;
  }
  return r;
}

}  // namespace

// Sets either the background or the font, not both, and leaves the rest of r alone, so callers
// must have set the starting colours. A limit belongs to the band above it: 9.9 is light yellow,
// 10.0 light aqua, 20.0 red.
void OddsColorBands(double v, CellFormatResult& r) {
  if (v < 1) return;
  if (v < 10) {
    r.back = odds_colors::kLightYellow;
  } else if (v < 20) {
    r.back = odds_colors::kLightAqua;
  } else if (v < 50) {
    r.font = vga::kRed;
  } else if (v < 100) {
    r.font = vga::kMaroon;
  } else if (v < 1000) {
    r.font = vga::kBlue;
  }
}

double OddsSharePercent(double ratePercent, double v) { return ratePercent / (v + 0.05); }

// Adding 0.99 before truncating rounds up nearly any fraction: rate 79.5, odds 7.9 and 1005 units
// give 100.5, then 101.49, so 101.
int64_t EstimatedVotes(double ratePercent, double v, int64_t total) {
  return static_cast<int64_t>(std::trunc(ratePercent / 100.0 / (v + 0.05) * static_cast<double>(total) + 0.99));
}

// The larger steps are rounded to whole numbers: 10000 units give 1,000,000円, 12345 give 123万円 and
// 250000000 give 250億円.
std::string OddsSalesText(int64_t units) {
  if (units < 1) return {};
  if (units <= 10000) return StrFormat(SJ(u8"%10s円").c_str(), Int64ToCommaStr(units * 100).c_str());
  if (units < 100000000) {
    return StrFormat(SJ(u8"%8s万円").c_str(), Int64ToCommaStr(std::llround(units / 100.0)).c_str());
  }
  return StrFormat(SJ(u8"%8s億円").c_str(), Int64ToCommaStr(std::llround(units / 1000000.0)).c_str());
}

// Has no a == b test, since a bracket can be paired with itself; a negative index rejects the
// pair.
CellFormatResult FormatWakurenCell(const OddsCellContext& c, int a, int b) {
  const int i = WakuPairIndex(a, b);
  if (i < 0) return c.Blank();
  OddsModeCell m;
  m.v = c.odds->WakurenOdds[static_cast<size_t>(i)] / 10.0;
  m.oddsText = FormatOdds6(m.v);
  m.betType = kBetWakuren;
  m.slot = vote_slot::kWakuren + i;
  m.unmarkedVoteFont = vga::kBlack;
  return ApplyOddsMode(c, m);
}

CellFormatResult FormatUmarenCell(const OddsCellContext& c, int a, int b) {
  if (a == b || !OddsCellHorse(c, a) || !OddsCellHorse(c, b)) return c.Blank();
  const int i = UmarenPairIndex(a, b);
  OddsModeCell m;
  m.v = c.odds->UmarenOdds[static_cast<size_t>(i)] / 10.0;
  m.oddsText = FormatOdds6(m.v);
  m.betType = kBetUmaren;
  m.slot = vote_slot::kUmaren + i;
  return ApplyOddsMode(c, m);
}

CellFormatResult FormatWideCell(const OddsCellContext& c, int a, int b, bool estimate) {
  if (a == b || !OddsCellHorse(c, a) || !OddsCellHorse(c, b)) return c.Blank();
  const int i = UmarenPairIndex(a, b);
  double low = c.odds->WideOddsLow[static_cast<size_t>(i)] / 10.0;
  double high = c.odds->WideOddsHigh[static_cast<size_t>(i)] / 10.0;
  if ((c.odds->OddsFlags & kOddsWide) == 0 && estimate && c.wideEstimate) {
    low = EstimateWideOddsLow(*c.odds, a, b);
    high = EstimateWideOddsHigh(*c.odds, a, b);
  }
  CellFormatResult r = c.Blank();
  // Applies to stored and estimated odds alike and in all modes. Past this point low + high is at
  // least 2, so the divisions below cannot hit zero.
  if (low < 1.0 || high < 1.0) return r;
  const std::string text = FormatOdds5(low) + SJ(u8"～") + FormatOdds5(high);
  const double rate = RatePercentOf(c, kBetWide);
  const int slot = vote_slot::kWide + i;
  switch (c.dispMode) {
    case kDispColour:
      r.text = text;
      OddsColorBands(low, r);
      break;
    case kDispShare:
      // Equals the rate divided by three times the mean of both odds: rate 75 with odds 2.0 and
      // 3.0 gives 75 / 7.5 = 10.0%.
      r.text = StrFormat("%5.1f%%", rate / 100.0 / (low + high) * 200.0 / 3.0);
      r.font = vga::kBlue;
      break;
    case kDispVotes: {
      const int64_t total = c.odds->TotalVotes[kBetWide];
      if (total > 0) {
        const double votes = rate / 100.0 / (low + high) * 2.0 / 3.0 * static_cast<double>(total) + 0.99;
        r.text = StrFormat("%6lld", static_cast<long long>(std::trunc(votes)));
      }
      r.font = vga::kGreen;
      break;
    }
    default:  // odds and vote modes
      r.text = text;
      if (c.dispMode == kDispVote && c.Marked(slot)) {
        r.font = vga::kWhite;
        r.back = vga::kBlue;
      } else {
        r.font = vga::kMaroon;
      }
      break;
  }
  return r;
}

CellFormatResult FormatUmatanCell(const OddsCellContext& c, int first, int second, bool estimate,
                                  bool wideFormat) {
  if (first == second || !OddsCellHorse(c, first) || !OddsCellHorse(c, second)) return c.Blank();
  const int i = UmatanPairIndex(first, second);
  OddsModeCell m;
  m.betType = kBetUmatan;
  m.slot = vote_slot::kUmatan + i;
  m.v = c.odds->UmatanOdds[static_cast<size_t>(i)] / 10.0;
  const TOddsData& o = *c.odds;
  // Both win odds must be above 0: the second is a divisor below, and without either there is no
  // ratio. Vote-count mode is left out, so it works from the stored odds alone.
  if ((o.OddsFlags & kOddsUmatan) == 0 && estimate && c.umatanEstimate && o.TanOdds[first] > 0 &&
      o.TanOdds[second] > 0 && c.dispMode != kDispVotes) {
    const int n = o.RunnerCount;
    // The pair's odds in tenths. Where the quinella is not sold, the pair of the two horses'
    // brackets takes its place, or 0 when that pair has no index.
    const int32_t q = c.umarenSold
                          ? o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(first, second))]
                          : (WakuPairIndex(HorseBracket(first, n), HorseBracket(second, n)) >= 0
                                 ? o.WakurenOdds[static_cast<size_t>(
                                       WakuPairIndex(HorseBracket(first, n), HorseBracket(second, n)))]
                                 : 0);
    // Splits the pair's odds by the win odds. With win odds 2.0 and 4.0 and a pair at 10.0, the
    // favourite first gives (0.5 + 1) x 10 = 15.0 and the reverse (2 + 1) x 10 = 30.0; their
    // reciprocals add up to that of 10.0.
    m.v = (static_cast<double>(o.TanOdds[first]) / o.TanOdds[second] + 1.0) * q / 10.0;
  }
  m.oddsText = wideFormat ? FormatOdds7(m.v) : FormatOdds6(m.v);
  return ApplyOddsMode(c, m);
}

CellFormatResult FormatSanrenpukuCell(const OddsCellContext& c, int a, int b, int cc) {
  if (!OddsCellHorse(c, a) || !OddsCellHorse(c, b) || !OddsCellHorse(c, cc)) return c.Blank();
  const int i = SanrenpukuIndex(a, b, cc);
  if (i < 0) return c.Blank();
  OddsModeCell m;
  m.v = c.odds->SanrenpukuOdds[static_cast<size_t>(i)] / 10.0;
  m.oddsText = FormatOdds7(m.v);
  m.betType = kBetSanrenpuku;
  m.slot = vote_slot::kSanrenpuku + i;
  return ApplyOddsMode(c, m);
}

CellFormatResult FormatSanrentanCell(const OddsCellContext& c, int first, int second, int third,
                                     bool wideFormat) {
  if (!OddsCellHorse(c, first) || !OddsCellHorse(c, second) || !OddsCellHorse(c, third)) return c.Blank();
  const int i = SanrentanIndex(first, second, third);
  if (i < 0) return c.Blank();
  OddsModeCell m;
  m.v = c.odds->SanrentanOdds[static_cast<size_t>(i)] / 10.0;
  m.oddsText = wideFormat ? FormatOdds8(m.v) : FormatOdds7(m.v);
  m.betType = kBetSanrentan;
  m.slot = vote_slot::kSanrentan + i;
  return ApplyOddsMode(c, m);
}

CellFormatResult FormatFukuPartnerCell(const OddsCellContext& c, int horse, int partner1, int partner2) {
  CellFormatResult r = c.Blank();
  const TOddsData& o = *c.odds;
  if (horse == partner1 || horse == partner2 || partner1 == partner2 || !OddsCellHorse(c, horse) ||
      !OddsCellHorse(c, partner1) || !OddsCellHorse(c, partner2)) {
    return r;
  }
  // The division turns a payout per 100 yen into odds: 150 becomes 1.5.
  const double v = EstimatePlacePayout(o, c.raceKey, horse, partner1, partner2, c.developer) / 100.0;
  const size_t h = static_cast<size_t>(horse);
  const std::string text = FormatOdds6(v);
  // Decides whether the share adds the second partner: from 8 runners on three places are paid,
  // below that two.
  const bool three = o.RunnerCount > 7;
  switch (c.dispMode) {
    case kDispOdds: {
      r.text = text;
      r.font = vga::kMaroon;
      // Rounded to whole tenths to match the stored place odds. The order decides ties: 1.0 goes
      // before both limits, and when the upper and lower odds are equal the upper one's colour
      // shows.
      const long tenths = std::lround(v * 10.0);
      if (tenths == 10) {
        r.back = 0x2020FF;
      } else if (tenths == o.FukuOddsHigh[h]) {
        r.back = 0xC0FFC0;
      } else if (tenths == o.FukuOddsLow[h]) {
        r.back = 0xC0C0FF;
      }
      break;
    }
    case kDispColour:
      r.text = text;
      // The limits lie 0.01 above the round odds so that 1.0, 1.1, 1.5, 2.0 and 5.0 still belong
      // to the lower band: 1.5 gets a red font, 1.6 a maroon one.
      if (v < 1.01) {
        r.back = odds_colors::kLightYellow;
      } else if (v < 1.11) {
        r.back = odds_colors::kLightAqua;
      } else if (v < 1.51) {
        r.font = vga::kRed;
      } else if (v < 2.01) {
        r.font = vga::kMaroon;
      } else if (v < 5.01) {
        r.font = vga::kBlue;
      }
      break;
    case kDispShare: {
      double p = CalcPlaceProbability(o, horse) + CalcPlaceProbability(o, partner1);
      if (three) p += CalcPlaceProbability(o, partner2);
      r.text = StrFormat("%5.1f%%", p * 100.0);
      r.font = vga::kBlue;
      break;
    }
    case kDispVote:
      r.text = text;
      // The slot goes by the horse alone, so the mark is the same for any partners: horse 3 reads
      // slot 21.
      if (c.Marked(vote_slot::kFuku + horse)) {
        r.font = vga::kWhite;
        r.back = vga::kBlue;
      } else {
        r.font = vga::kMaroon;
      }
      break;
    case kDispVotes: {
      const double t = static_cast<double>(o.TotalVotes[kBetFuku]);
      if (o.FukuOddsHigh[h] >= 1 && t > 0) {
        long long votes = std::llround(CalcPlaceProbability(o, horse) * t) + std::llround(CalcPlaceProbability(o, partner1) * t);
        if (o.RunnerCount >= 8) votes += std::llround(CalcPlaceProbability(o, partner2) * t);
        r.text = StrFormat("%6lld", votes);
      }
      r.font = vga::kGreen;
      break;
    }
    default: break;
  }
  return r;
}

CellFormatResult FormatVirtualUmatanCell(const OddsCellContext& c, int first, int second, bool wideFormat) {
  CellFormatResult r = c.Blank();
  if ((c.odds->OddsFlags & kOddsSanrentan) == 0 || c.umatanFromSanrentan == nullptr || first == second ||
      !OddsCellHorse(c, first) || !OddsCellHorse(c, second)) {
    return r;
  }
  const double v = (*c.umatanFromSanrentan)[static_cast<size_t>(UmatanPairIndex(first, second))] / 10.0;
  const std::string text = wideFormat ? FormatOdds7(v) : FormatOdds6(v);
  if (c.dispMode == kDispOdds) {
    r.text = text;
    r.font = vga::kMaroon;
  } else if (c.dispMode == kDispShare) {
    // Takes the trifecta's return rate, since the odds are derived from that pool.
    if (v > 0) r.text = StrFormat("%5.1f%%", OddsSharePercent(RatePercentOf(c, kBetSanrentan), v));
    r.font = vga::kBlue;
  } else {
    // Colour mode and both vote modes share this branch, so vote marks do not show here.
    r.text = text;
    OddsColorBands(v, r);
  }
  return r;
}

}  // namespace zelq
