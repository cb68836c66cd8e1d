#pragma once
// The texts of the odds window's information commands: the odds-source
// dialog, the basic-data dump (developer mode), the summed shares and
// synthetic odds of win bets against exacta wheels, and the developer
// label of the same comparison with the trifecta.

#include <string>
#include <string_view>
#include <vector>

#include "intake/odds/odds_record.h"
#include "screens/odds/odds_share_sums.h"
#include "screens/odds/odds_uma.h"

namespace zelq {

// "全オッズの情報源の表示": every bet group's source and timing, then the
// results' source ("データ無し" for a group no source filled).
std::string OddsSourceDialogText(const TOddsData& odds);

// "基本データの表示": the race key, the return-rate class, the eight return
// rates, the place payout count and the share totals of each pool.
std::string BasicDataDumpText(std::string_view raceKey, const TOddsData& odds);

// "単勝・馬単総の総計": the share total and synthetic odds of betting each
// horse by its win bet or its exacta wheel, whichever takes the smaller
// share, over all horses, those not marked "消" in mark set `markSet` and
// those with another mark; empty when no horse has win odds.
std::string TanSumText(const TOddsData& odds, const OddsShareSums& sums, const std::vector<TOddsUma>& horses,
                       int markSet);

// lbTanOptV (developer mode): per horse "T", "S" or "U", the cheapest of its
// win bet, trifecta wheel and exacta wheel, after the count and the totals;
// empty without exacta odds.
std::string TanOptValueText(const TOddsData& odds, const OddsShareSums& sums);

}  // namespace zelq
