// Readers of stored races by race key and by race id.
#include "foundation/data_path_parts.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "store/race_slots.h"
#include "store/store_state.h"

namespace zelq {
namespace {

using namespace race_slots;

// Callers add the count to 100 or 300 to form a selector; a count of 0 or above 28 falls into no
// range there and gives an empty text.
int RegisteredRunners(std::string_view ra) {
  return StrToIntZ(FieldView(ra, kTorokuTosuOffset, 2));
}

}  // namespace

std::string RaceFilesPart::GetJraRaceData(std::string_view raceKey, int selector) {
  if (raceKey.size() < 8) return {};
  const std::string_view key = PartOf(raceKey, race_key::Race);
  if (!IsRaceKey(key)) return {};
  std::string out;
  bool found = false;
  if (selector == 0) {
    found = ReadJvRace(key, out);
  } else if (selector >= 1 && selector <= kMaxHorse) {
    found = ReadJvRaceUma(key, selector, out);
    // A single runner is cut to the 553 bytes of a runner line; the block selectors below keep
    // what the read returns.
    if (found) out.resize(kSeLineLength);
  } else if (selector == 99) {
    found = ReadJvHai(key, out);
  } else if (selector >= 101 && selector <= 100 + kMaxHorse) {
    found = ReadJvRaceUmas(key, selector - 100, out);
  } else if (selector >= 201 && selector <= 200 + kMaxHorse) {
    found = ReadJvRaceUmaIdx(key, selector - 200, out);
  } else if (selector >= 301 && selector <= 300 + kMaxHorse) {
    found = ReadJvRaceUmaIdxs(key, selector - 300, out);
  }
  // The reads leave a zeroed unit for an empty slot; clearing it lets callers test for a missing
  // record with empty(). A selector outside the ranges ends here too.
  if (!found) out.clear();
  return out;
}

int RaceFilesPart::ReadRaceRecords(std::string_view raceKey, std::string& ra, std::string& hr,
                                   std::string& se) {
  hr.clear();
  se.clear();
  ra = GetJraRaceData(raceKey, 0);
  if (ra.empty()) return 0;
  int bits = 1;
  hr = GetJraRaceData(raceKey, 99);
  if (!hr.empty()) bits |= 2;
  // The RA record has to be read first, since its registered count sizes this block. A race with
  // runners but no stored payouts returns 1 + 4 = 5.
  se = GetJraRaceData(raceKey, 100 + RegisteredRunners(ra));
  if (!se.empty()) bits |= 4;
  return bits;
}

bool RaceFilesPart::ReadRaceIndexEntries(std::string_view raceKey, std::string& ra,
                                         std::string& entries) {
  ra = GetJraRaceData(raceKey, 0);
  entries = ra.empty() ? std::string() : GetJraRaceData(raceKey, 300 + RegisteredRunners(ra));
  if (!ra.empty() && !entries.empty()) return true;
  ra.clear();
  entries.clear();
  return false;
}

std::string RaceFilesPart::GetRaceData(std::string_view raceId, std::string_view umaKey,
                                       int selector) {
  const std::string_view place = PartOf(raceId, race_id::Place);
  if (place.size() < 2) return {};
  const bool numeric = paths::AllDigits(place);
  const int code = numeric ? StrToIntZ(place) : 0;
  // Places 01 to 10 are central, higher numbers local and a leading capital letter overseas; 00
  // and other codes give an empty text.
  if (numeric && code >= 1 && code <= 10) {
    return GetJraRaceData(RaceIdToRaceKey(raceId), selector);
  }
  // For these races the selector only tells race from runner: any of 1 to 28 asks for the runner
  // of umaKey.
  if (selector < 0 || selector > kMaxHorse) return {};
  if (numeric && code >= 11) {
    return selector == 0 ? store().ReadLocalRaceRecord(raceId)
                         : store().ReadLocalRaceUma(raceId, umaKey);
  }
  if (!numeric && place[0] >= 'A' && place[0] <= 'Z' && raceId.size() >= 16) {
    return selector == 0 ? store().ReadKaigaiRaceRecord(raceId)
                         : store().ReadKaigaiRaceUma(raceId, umaKey);
  }
  return {};
}

}  // namespace zelq
