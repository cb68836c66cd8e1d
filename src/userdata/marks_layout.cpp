/*
 * Checks a key and cuts it into numbers, so the offset formulas of the mark files get a day, race
 * and horse inside their ranges.
 */
#include "userdata/marks_layout.h"

#include "foundation/code_chars.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"

namespace zelq::marks {

std::optional<MarkKey> ParseMarkKey(std::string_view key, bool withHorse) {
  if (key.size() < (withHorse ? 10u : 8u)) return std::nullopt;
  const std::string_view raceKey = PartOf(key, race_key::Race);
  if (!IsRaceKey(raceKey) || (withHorse && !IsRaceKey(key.substr(0, 10)))) return std::nullopt;
  const std::string_view place = PartOf(key, race_key::Place);
  if (place[0] < '0' || place[0] > '9' || place[1] < '0' || place[1] > '9') return std::nullopt;
  MarkKey k;
  k.place = StrToIntZ(place);
  k.day = Base36Digit(key[5]);
  k.race = StrToIntZ(PartOf(key, race_key::RaceNum));
  // Race 13 of day 1 would land at 12 x 44 = 528, the first record of day 2. The day needs no
  // upper test, as one base-36 digit ends at 35.
  if (k.place < 1 || k.place > 10 || k.day < 1 || k.race < 1 || k.race > kRacesPerDay) {
    return std::nullopt;
  }
  if (withHorse) {
    k.horse = StrToIntZ(PartOf(key, race_key::Umaban));
    if (k.horse < 1 || k.horse > kMarkHorses) return std::nullopt;
  }
  return k;
}

}  // namespace zelq::marks
