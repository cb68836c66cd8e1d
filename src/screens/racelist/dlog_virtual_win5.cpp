/*
 * Estimates the payout of a virtual five-race win bet and shows it in a message. mmDispV5VClick
 * hands the rows and Win5ReturnRate to VirtualWin5Text, which takes the first five marked rows
 * with win odds, in list order, and returns no text when there are fewer.
 */
#include "screens/racelist/dlog_virtual_win5.h"

#include <algorithm>
#include <cstdint>

#include "app/tvlm.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/payout_rates.h"

namespace zelq {
namespace {

constexpr int kCounted = 5;
// Added to the odds before they become a probability.
constexpr double kOddsMargin = 0.05;

// "%3.1f倍(%1d万円)": the payout per 100 yen and the same in 10,000 yen.
std::string PayoutText(double value) {
  // Kept inside the integer's range for extreme odds.
  const double units = std::min(value / 100, 9.0e18);
  // The cast drops the fraction: 1234.5 shows as 12 in the 10,000 yen part.
  return StrFormat("%3.1f", value) + SJ(u8"倍(") + StrFormat("%1lld", static_cast<long long>(units)) +
         SJ(u8"万円)");
}

}  // namespace

std::optional<std::string> VirtualWin5Text(const std::vector<OS_UD>& rows, const ReturnRateFn& rate) {
  double p = 1.0, q = 1.0;
  int count = 0, win5Rate = 0;
  std::string text;
  for (const OS_UD& row : rows) {
    if ((row.OSRowFlag & kRowFlagMarked) == 0 || row.OSTanOdds <= 0) continue;
    const std::string key = RunRaceKey(row);
    const std::string raceId = RaceKeyToRaceId(key, row.OSMonth.str() + row.OSDay.str());
    const int winRate = rate(kBetTan, raceId, row.OSGrade, row.OSSyubetu);
    // The pool's rate is taken once, from the first counted row's race.
    if (count == 0) win5Rate = rate(kBetWin5, raceId, row.OSGrade, row.OSSyubetu);
    // Rates are per mille: odds 2.0 at rate 788 give 1 / 2.05 * 0.788, about 0.384.
    p = p * (1.0 / (row.OSTanOdds + kOddsMargin)) * winRate / 1000.0;
    q = q * row.OSTanOdds;
    text += RaceKeyText(key, 12) + SJ(u8"　") + StrFormat("%2d", row.OSNinki) + SJ(u8"人気") +
            StrFormat("(%5.1f)", row.OSTanOdds) + "\r\n";
    if (++count == kCounted) break;
  }
  if (count < kCounted) return std::nullopt;
  // Five such races give p of about 0.00839, so at rate 738 the estimate is about 87.9, against a
  // plain odds product of 32.
  const double v = (1.0 / p) * win5Rate / 1000.0;
  return text + "\r\n" + SJ(u8"以上５件の仮想５重勝オッズ(概算)は、　") + PayoutText(v) + "\r\n" +
         SJ(u8"　　　　　　　　　　　　単勝オッズの積は、　") + PayoutText(q);
}

int Win5ReturnRate(int betKind, std::string_view raceId, char grade, int raceKind) {
  const int rate = TakeoutRate(betKind, raceId, grade, raceKind);
  if (rate > 0) return rate;
  // An unknown rate would make the estimate infinite.
  return betKind == kBetWin5 ? 738 : 788;
}

void mmDispV5VClick(const std::vector<OS_UD>& rows) {
  const std::optional<std::string> text = VirtualWin5Text(rows, Win5ReturnRate);
  Vlm().messenger().Show(text ? *text : SJ(u8"有効なデータが５件ありません"), MessageKind::kInformation);
}

}  // namespace zelq
