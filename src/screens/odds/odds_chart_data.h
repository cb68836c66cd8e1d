#pragma once
// The points of the odds window's three charts (the win share pie, the win
// and quinella share bars, the quinella shares by odds band) and their
// colours, without Qt. Colours are $BBGGRR.

#include <string>
#include <vector>

#include "foundation/color.h"
#include "intake/odds/odds_record.h"
#include "screens/odds/odds_ranks.h"
#include "screens/odds/odds_share_stats.h"
#include "screens/odds/odds_share_sums.h"
#include "screens/odds/odds_uma.h"

namespace zelq {

// The colour schemes of the pie ("配色"): 0 "人気順" (by position), 1 "馬番順"
// (a shade of the bracket colour per horse), 2 "枠色".
inline constexpr int kChartByPosition = 0;
inline constexpr int kChartByHorse = 1;
inline constexpr int kChartByBracket = 2;

// ChartColor(scheme, runners, horse, position): scheme 0 the position colour
// (position - 1) mod 18 (position 0 takes the last); 2 the bracket colour
// of the horse (gray where that is 0); 1 the bracket colour for a horse
// alone in its bracket, and for brackets of two or three horses a dark and
// a light shade in turn (fixed colours for horses 15-18 of 17 and 18
// runners); any other scheme the horse colour (horse - 1) mod 16.
Color ChartColor(int scheme, int runners, int horse, int position);

struct ChartPoint {
  std::string label;  // code page 932
  double value = 0;
  Color colour = 0;
};

// What the charts need of the window.
struct ChartInputs {
  const TOddsData* odds = nullptr;
  const OddsOrder* ninkiOrder = nullptr;        // horses by win popularity
  const std::vector<TOddsUma>* horses = nullptr;  // horse n at n - 1
  const OddsShareSums* sums = nullptr;
  const OddsShareStats* stats = nullptr;
};

// The pie's slices, last position first: one per horse with a card
// popularity and win odds, worth its win probability in per cent (two
// decimals), labelled "(nn)" and its name without blanks. `byNumber`: the
// slices in horse-number order ("馬番順") instead of popularity order.
// Empty without win odds.
std::vector<ChartPoint> TanSharePie(const ChartInputs& in, bool byNumber, int scheme);

// The share bars: per horse its win share (as the pie, red) and its
// quinella share sum x 50 (lime), labelled "(nn)" and its name.
struct ShareBarSeries {
  std::vector<ChartPoint> win, ren;
};
ShareBarSeries ShareBars(const ChartInputs& in, bool byNumber);
// The fixed maximum of the share bars' value axis for "横軸自動スケール" (0:
// none, automatic) and "横最大30%固定".."横最大100%固定" (1-5).
int ShareBarsAxisMax(int scaleItem);

// The range bars, band 6 first: the band's share in per cent, its position
// colour and its label ("  100～  990円" ... "30000～       ").
std::vector<ChartPoint> RangeBars(const ChartInputs& in);

}  // namespace zelq
