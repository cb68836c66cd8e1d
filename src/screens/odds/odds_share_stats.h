#pragma once
// The share statistics of the odds window, derived from the odds of one race
// after every load: the spread of the win shares and of the per-horse
// quinella shares, the ratio of place to win sales, the combined place share
// of the three most popular place horses, and the quinella pool split into
// seven odds bands (the values of the range chart).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "intake/odds/odds_record.h"
#include "screens/odds/odds_share_sums.h"

namespace zelq {

// One label under the grid: its text, hint, whether it shows and its colours.
struct OddsStatLabel {
  std::string text, hint;
  bool visible = false;
  Color font = 0x000000, back = 0xFFFFFF;
};

inline constexpr int kRenRangeBands = 7;

struct OddsShareStats {
  double TanShareSD = 0;  // spread of the win shares (the shares as fractions)
  double RenShareSD = 0;  // spread of the per-horse quinella shares
  // Share of the quinella pool (bracket quinella where not sold) by odds
  // band: 1.0-9.9, 10.0-19.9, 20.0-39.9, 40.0-69.9, 70.0-99.9, 100.0-299.9,
  // 300.0 and above.
  std::array<double, kRenRangeBands> RenRangeShares{};
  OddsStatLabel TShareSD;  // lbTShareSD: "単勝シェアの標準偏差 ", hint "KGRT:" + the win rate
  OddsStatLabel RShareSD;  // lbRShareSD: "馬別連勝シェアの標準偏差 "
  OddsStatLabel TanFukuR;  // sttTanFukuR: "単複売上比 %6.1f%%", coloured by the ratio
};

// The band 0-6 of quinella odds `stored` (tenths); -1 for odds below 1.0
// (no band). The added 1 before truncation keeps 9.9 x 100 from falling
// below 990.
int RenRangeBand(int32_t stored);

// Every statistic anew from the odds and the share sums of the race.
void CalcShareStats(std::string_view raceKey, const TOddsData& odds, const OddsShareSums& sums,
                    OddsShareStats& stats);

// lbFuku3Kei in view `view`: shown in views 0, 6, 16, 17, 27 and 30-34 of
// races of more than 7 runners whose place bets pay 3 places (or an unknown
// count), with "複勝上位人気３頭シェア合計 [ %4.1f%% ]" when exactly three horses
// hold the place popularities 1-3; hidden otherwise.
OddsStatLabel FukuTop3Share(const TOddsData& odds, int view);

}  // namespace zelq
