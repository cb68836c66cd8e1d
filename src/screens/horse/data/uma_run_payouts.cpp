/*
 * Looks up the bets a placed horse won in its race's payout record and writes the amounts into the
 * run. The finishing order decides which bets are examined, and the horse or gate number decides
 * which of a bet's entries pays. Amounts are cleared first, so a bet that is not reached or not
 * matched by a strict test stays at 0.
 */
#include "screens/horse/data/uma_run_payouts.h"

#include <string>

#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "intake/odds/sale_rules.h"

namespace zelq {
namespace {

namespace Hr = jv::Hr;
using HrField = jv::Field<jv::HrKind>;

// A horse number of 2 characters inside combination element i.
bool HrHorseAt(const jv::HrView& hr, const HrField& kumi, int i, int place, std::string_view h) {
  // Each place takes two characters: place 0 is characters 0 and 1, place 1 is 2 and 3.
  return hr.Text(kumi.Part(2 * place, 2), i) == h;
}

}  // namespace

bool ReadRunPayouts(std::string_view record, OS_UD& run) {
  if (!record.starts_with("HR")) return false;
  const jv::HrView hr(record);
  const int b = run.OSKakutei;
  const std::string h = run.OSUmaban.str();
  run.OSPayTan = run.OSPayFuku = run.OSPayWaku = run.OSPayUmaren = 0;
  run.OSPayUmatan = run.OSPaySanfuku = run.OSPaySantan = 0;
  // The first entry that carries the horse, else the second.
  auto pick = [&](bool first, const HrField& pay) { return hr.Int(pay, first ? 0 : 1); };
  // Unlike pick, this pays the second entry only when the horse or gate is really in it.
  auto second = [&](bool inSecond, const HrField& pay) { return inSecond ? hr.Int(pay, 1) : 0; };
  if (b == 1) {
    run.OSPayTan = HrHorseAt(hr, Hr::PayTansyoKumi, 0, 0, h)
                       ? hr.Int(Hr::PayTansyoPay, 0)
                       : second(HrHorseAt(hr, Hr::PayTansyoKumi, 1, 0, h), Hr::PayTansyoPay);
  }
  // The place bet has an entry per finisher, so the search starts at b - 1: a horse in 2nd place
  // is looked for at index 1, then at index 2, where a dead heat can move it.
  if (b >= 1 && b <= 3) {
    run.OSPayFuku = HrHorseAt(hr, Hr::PayFukusyoKumi, b - 1, 0, h)
                        ? hr.Int(Hr::PayFukusyoPay, b - 1)
                        : (HrHorseAt(hr, Hr::PayFukusyoKumi, b, 0, h) ? hr.Int(Hr::PayFukusyoPay, b) : 0);
  }
  if (b == 1 || b == 2) {
    // The bracket combination is compared by single digit, so gate 8 is searched as '8' in either
    // position.
    const char g = static_cast<char>('0' + run.OSWakuban % 10);
    auto gateIn = [&](int i) {
      const std::string_view k = hr.Text(Hr::PayWakurenKumi, i);
      return k.find(g) != std::string_view::npos;
    };
    run.OSPayWaku = gateIn(0) ? hr.Int(Hr::PayWakurenPay, 0) : second(gateIn(1), Hr::PayWakurenPay);
    auto pairIn = [&](int i) {
      return HrHorseAt(hr, Hr::PayUmarenKumi, i, 0, h) || HrHorseAt(hr, Hr::PayUmarenKumi, i, 1, h);
    };
    run.OSPayUmaren = pairIn(0) ? hr.Int(Hr::PayUmarenPay, 0) : second(pairIn(1), Hr::PayUmarenPay);
  }
  uint8_t flags = 0;
  if (hr.Int(Hr::PayTansyoKumi, 1) != 0) flags |= kPayFlagTan;
  if (hr.Int(Hr::PayWakurenKumi, 1) != 0) flags |= kPayFlagWaku;
  if (hr.Int(Hr::PayUmarenKumi.Part(0, 2), 1) != 0) flags |= kPayFlagUmaren;
  // Replaces just these three bits; other bits of OSPayFlags keep their value.
  run.OSPayFlags = static_cast<uint8_t>((run.OSPayFlags & ~(kPayFlagTan | kPayFlagWaku | kPayFlagUmaren)) | flags);
  const std::string raceKey = RaceIdToRaceKey(hr.Span(Hr::Year, Hr::RaceNum));
  // Leaves with true, since the record was read; the exacta, trio and trifecta amounts stay at the
  // 0 set above.
  if (b < 1 || b > 3 || !IsUmatanSold(raceKey)) return true;
  const bool trio = HrHorseAt(hr, Hr::PaySanrenpukuKumi, 0, 0, h) || HrHorseAt(hr, Hr::PaySanrenpukuKumi, 0, 1, h) ||
                    HrHorseAt(hr, Hr::PaySanrenpukuKumi, 0, 2, h);
  run.OSPaySanfuku = pick(trio, Hr::PaySanrenpukuPay);
  // The trifecta was first sold two years after the exacta and trio; before
  // that its bytes pay nothing.
  if (IsSanrentanSold(raceKey)) {
    // The trifecta is ordered, so the horse must stand at its own finishing place: for b = 2 that
    // is characters 2 and 3.
    run.OSPaySantan = pick(HrHorseAt(hr, Hr::PaySanrentanKumi, 0, b - 1, h), Hr::PaySanrentanPay);
  }
  // An exacta names two horses only, so a third place has no part in it.
  if (b <= 2) run.OSPayUmatan = pick(HrHorseAt(hr, Hr::PayUmatanKumi, 0, b - 1, h), Hr::PayUmatanPay);
  return true;
}

}  // namespace zelq
