/*
 * Turns the win odds, popularity order and share statistics of one race into labelled, coloured
 * values for the charts. A chart walks its positions from last to first, maps each position to a
 * horse, and drops the horse when its win share comes back negative. Colours come from ChartColor,
 * which works by position, by horse or by bracket. Without loaded win odds each chart is empty,
 * and that test comes before the first use of the odds record.
 */
#include "screens/odds/odds_chart_data.h"

#include <algorithm>
#include <cmath>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"

namespace zelq {
namespace {

constexpr Color kChartPositionColours[18] = {0x00FFFF, 0x008000, 0x0000FF, 0xFF0000, 0xFFFFFF, 0x808080,
                                             0x00FF00, 0xFF00FF, 0x808000, 0xFFFF00, 0xC0C0C0, 0x000080,
                                             0x800000, 0x008080, 0x800080, 0x0080FF, 0x00C0C0, 0x40A000};
// A dark and a light shade per bracket colour.
constexpr Color kChartHorseColours[16] = {0xFFFFFF, 0xC0C0C0, 0x000000, 0x808080, 0x0000FF, 0x8080FF,
                                          0xFF0000, 0xFF8000, 0x00FFFF, 0x80FFFF, 0x40A000, 0x00FF00,
                                          0x0080FF, 0x40A0FF, 0xFF00FF, 0xFF80FF};

// The % operator keeps the sign of the dividend, so n is added before the second modulo. Position
// 0 of 18 arrives as -1 and gives 17, the last colour, instead of a negative index.
int ChartModulo(int value, int n) { return ((value % n) + n) % n; }

Color ChartHorseColour(int index) { return kChartHorseColours[ChartModulo(index, 16)]; }

// The bracket number is clamped before the cast, so an out-of-range value cannot wrap round into
// another bracket's colour. A colour of 0 (black) is replaced by gray.
Color ChartBracketColour(int runners, int horse) {
  const Color c = WakuColor(static_cast<uint8_t>(std::clamp(UmabanToWaku(horse, runners), 0, 255)));
  return c == 0 ? 0x808080 : c;
}

// The horse at position p of a chart: p itself in horse-number order, else
// the horse of that win popularity.
int ChartHorseAt(const ChartInputs& in, int p, bool byNumber) {
  if (byNumber) return p;
  // Without a popularity order each position maps to horse 0, which ChartWinShare turns into -1,
  // so the chart stays empty.
  return in.ninkiOrder != nullptr ? (*in.ninkiOrder)[static_cast<size_t>(p)] : 0;
}

const TOddsUma* ChartHorse(const ChartInputs& in, int h) {
  if (in.horses == nullptr || h < 1 || h > static_cast<int>(in.horses->size())) return nullptr;
  return &(*in.horses)[static_cast<size_t>(h - 1)];
}

// The win share of h in per cent with two decimals; 0 without a slice.
double ChartWinShare(const ChartInputs& in, int h) {
  const TOddsUma* u = ChartHorse(in, h);
  // The result is -1, not 0, for a horse that gets no slice; the callers skip on share < 0, so a
  // share that merely rounds to 0.00 still gets its entry. The horse tests come first because h
  // indexes TanOdds.
  if (h <= 0 || u == nullptr || u->TanNinki == 0 || in.odds->TanOdds[static_cast<size_t>(h)] <= 0) return -1;
  // Rounds at the fourth decimal of the probability: 0.12346 becomes 1235 and then 12.35 per cent.
  return std::nearbyint(CalcWinProbability(*in.odds, h) * 10000) / 100;
}

bool ChartWinLoaded(const ChartInputs& in) {
  return in.odds != nullptr && (in.odds->OddsFlags & kOddsTanFukuWaku) != 0;
}

}  // namespace

Color ChartColor(int scheme, int runners, int horse, int position) {
  if (scheme == kChartByPosition) return kChartPositionColours[ChartModulo(position - 1, 18)];
  if (scheme == kChartByBracket) return ChartBracketColour(runners, horse);
  if (scheme != kChartByHorse) return ChartHorseColour(horse - 1);
  const Color bracket = ChartBracketColour(runners, horse);
  if (runners <= 0 || runners > 18) return bracket;
  // Brackets holding more than one horse.
  const int shared = runners <= 8 ? 0 : runners <= 16 ? runners - 8 : 8;
  // Horses alone in their bracket have the lowest numbers and take the even, first shade of each
  // pair. With 12 runners shared is 4, so horses 1 to 4 use indexes 0, 2, 4 and 6.
  if (runners <= 16 && horse <= runners - 2 * shared) return ChartHorseColour(2 * (horse - 1));
  // From 17 runners on a bracket can hold three horses, which the two shades per bracket cannot
  // cover, so the last horses have their own tables.
  if (runners >= 17 && horse >= 15) {
    static constexpr Color kSeventeen[3] = {0xFF00FF, 0xFF80FF, 0xFFC0FF};
    static constexpr Color kEighteen[4] = {0x80C0FF, 0xFF00FF, 0xFF80FF, 0xFFC0FF};
    if (runners == 17 && horse <= 17) return kSeventeen[horse - 15];
    if (runners == 18 && horse <= 18) return kEighteen[horse - 15];
  }
  // Continues where the single horses stopped, one shade per horse. With 12 runners horse 5 gets 5
  // + 7 - 4 = 8 and horse 12 gets 15, the last entry.
  return ChartHorseColour(horse + 7 - shared);
}

std::vector<ChartPoint> TanSharePie(const ChartInputs& in, bool byNumber, int scheme) {
  std::vector<ChartPoint> slices;
  if (!ChartWinLoaded(in)) return slices;
  const int n = OddsTableHorses(in.odds->RunnerCount);
  for (int p = n; p >= 1; --p) {
    const int h = ChartHorseAt(in, p, byNumber);
    const double share = ChartWinShare(in, h);
    if (share < 0) continue;
    // ChartHorse is not null here, since a missing horse already gave a negative share.
    slices.push_back({StrFormat("(%2.2d)", h) + StripSpaces(ChartHorse(in, h)->Bamei, 36), share,
                      ChartColor(scheme, in.odds->RunnerCount, h, p)});
  }
  return slices;
}

ShareBarSeries ShareBars(const ChartInputs& in, bool byNumber) {
  ShareBarSeries bars;
  if (!ChartWinLoaded(in)) return bars;
  const int n = OddsTableHorses(in.odds->RunnerCount);
  for (int p = n; p >= 1; --p) {
    const int h = ChartHorseAt(in, p, byNumber);
    const double share = ChartWinShare(in, h);
    if (share < 0) continue;
    const std::string label = StrFormat("(%2.2d)", h) + ChartHorse(in, h)->Bamei;
    bars.win.push_back({label, share, 0x0000FF});
    // Missing sums give a zero bar instead of no bar, so both series keep the same length and
    // labels.
    const double ren = in.sums != nullptr ? in.sums->Ren[static_cast<size_t>(h)] * 50 : 0;
    bars.ren.push_back({label, ren, 0x00FF00});
  }
  return bars;
}

int ShareBarsAxisMax(int scaleItem) {
  static constexpr int kMax[6] = {0, 30, 40, 50, 70, 100};
  return scaleItem >= 0 && scaleItem <= 5 ? kMax[scaleItem] : 0;
}

std::vector<ChartPoint> RangeBars(const ChartInputs& in) {
  static constexpr const char8_t* kBandLabels[kRenRangeBands] = {
      u8"  100～  990円", u8" 1000～ 1990円", u8" 2000～ 3990円", u8" 4000～ 6990円",
      u8" 7000～ 9990円", u8"10000～29990円", u8"30000～       "};
  std::vector<ChartPoint> bars;
  if (!ChartWinLoaded(in) || in.stats == nullptr) return bars;
  for (int i = kRenRangeBands - 1; i >= 0; --i) {
    // The band index is passed as the position, so band 1 takes the first position colour and band
    // 0 wraps to the last. The horse argument is not used by this scheme.
    bars.push_back({detail::SjisFromU8(kBandLabels[i]), in.stats->RenRangeShares[static_cast<size_t>(i)] * 100,
                    ChartColor(kChartByPosition, in.odds->RunnerCount, 0, i)});
  }
  return bars;
}

}  // namespace zelq
