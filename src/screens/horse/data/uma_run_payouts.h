#pragma once
// The payouts of the bets a placed horse was part of, taken from its race's
// payout record (HR) for the horse data window's payout items.

#include <string_view>

#include "store/os_ud.h"

namespace zelq {

// Fills the run's seven payouts (yen per 100 yen; 0 when none) and its
// dead-heat flags (kPayFlagTan, kPayFlagWaku, kPayFlagUmaren) from the
// payout record, by the run's confirmed order 1 to 3, horse number and
// gate. A dead heat pays the entry that carries the horse's number (or
// gate); exacta and trio count only where the race sold the bet types of
// 2002, the trifecta only where it sold the trifecta. False, the run
// unchanged, when `hr` is no payout record.
bool ReadRunPayouts(std::string_view hr, OS_UD& run);

}  // namespace zelq
