#pragma once
// In which area a meeting is held on its day: the east main meeting, the west
// main meeting or the third (local) meeting of the day. Screens colour and
// order their rows by it. The answer depends on the other meetings of the
// same day, which come from the racing calendar or the yearly schedule.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/color.h"

namespace zelq {

enum class MeetingArea : uint8_t {
  kEastMain = 0,  // 関東主場
  kWestMain = 1,  // 関西主場
  kThird = 2,     // third (local) meeting of the day
  kUnknown = 3,
};

// Area of a race key's meeting on its day. `sameDayKeys` may hold the
// meeting-day keys of that day when the caller has them; it may be empty.
MeetingArea RaceKeyArea(std::string_view raceKey, std::string_view sameDayKeys);
// Area from a race id of 14 or more characters; the second argument is not read.
MeetingArea RaceIdArea(std::string_view raceId, std::string_view ignored = {});

// Row colours ($BBGGRR) of the area; `fallback` when the area is unknown.
Color RaceKeyAreaColor(std::string_view raceKey, std::string_view sameDayKeys, Color fallback);
Color RaceKeyAreaFontColor(std::string_view raceKey, std::string_view sameDayKeys,
                           Color fallback);

// "%2.2d" of the race's order number in the day lists, followed by the race
// key; the order follows the race-order setting of the race-day menu.
std::string RaceKeySortKey(std::string_view raceKey, std::string_view sameDayKeys);

}  // namespace zelq
