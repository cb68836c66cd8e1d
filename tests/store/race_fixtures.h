#pragma once
// Race, runner and payout records for the race store tests, built with the
// shared record builder.

#include <string>
#include <string_view>

namespace zelq::test {

// An RA record of a 16-character race id with its registered runners.
std::string RaRecord(std::string_view raceId, char dataKind = '7',
                     std::string_view makeDate = "20240610", int runners = 4);
// An SE record of horse `horse` of the race; the horse key is "21" and the
// horse number and race number, so each runner has its own horse.
// A non-zero `odds` replaces the win odds (10 x horse number).
std::string SeRecord(std::string_view raceId, int horse, char dataKind = '7',
                     std::string_view makeDate = "20240610", int odds = 0);
// The horse key SeRecord gives to the runner.
std::string HorseKeyOf(std::string_view raceId, int horse);
// An HR record of the race.
std::string HrRecord(std::string_view raceId, char dataKind = '2',
                     std::string_view makeDate = "20240610");

}  // namespace zelq::test
