/*
 * Turns WIN5 days into the key list and settings of a race search. Each builder picks the days and
 * legs and leaves it to AddLegKey to append one line per leg, so the keys keep the order of the
 * walk. The rows are only read.
 */
#include "screens/win5/list/win5_searches.h"

#include <algorithm>

#include "foundation/race_keys.h"

namespace zelq {

namespace {

void AddLegKey(const TDLW5Data& row, int leg, std::string& keys) {
  keys += RaceIdToRaceKey(row.LegRaceId(leg)) + "\r\n";
}

bool RunsAloneAtItsCourse(const TDLW5Data& row, int leg) {
  const std::string course = row.LegRace[leg].substr(0, 2);
  for (int other = 0; other < 5; ++other) {
    if (other != leg && row.LegRace[other].substr(0, 2) == course) return false;
  }
  return true;
}

}  // namespace

Win5Search Win5TagSearch(const std::vector<TDLW5Data>& rows, int tag, bool multiCell, int selFirst,
                         int selLast) {
  Win5Search s;
  // Tag 32028 is leg 3 with preset 2028, which becomes 28 over the selected rows without the
  // dialog; tag 3101 is all legs with preset 1101 and opens it.
  s.preset = tag % 10000;
  const int leg = tag / 10000;
  int first = 0, last = static_cast<int>(rows.size()) - 1;
  if (s.preset >= 2000) {
    if (multiCell) {
      // The selection may run upwards or past the list, so its ends are ordered and clamped.
      first = std::max(first, std::min(selFirst, selLast));
      last = std::min(last, std::max(selFirst, selLast));
    }
    s.preset -= 2000;
  }
  for (int i = first; i <= last; ++i) {
    for (int l = 0; l < 5; ++l) {
      if (leg == 0 || leg == l + 1) AddLegKey(rows[i], l, s.keys);
    }
  }
  s.openConditions = s.preset >= 1000;
  return s;
}

Win5Search Win5SingleRaceSearch(const std::vector<TDLW5Data>& rows) {
  Win5Search s;
  for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
    for (int l = 0; l < 5; ++l) {
      if (RunsAloneAtItsCourse(*r, l)) AddLegKey(*r, l, s.keys);
    }
  }
  s.openConditions = true;
  return s;
}

Win5Search Win5TallySearch(const std::vector<TDLW5Data>& rows, int tallyKind) {
  Win5Search s;
  s.preset = 28;
  s.tallyKind = tallyKind;
  for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
    for (int l = 0; l < 5; ++l) AddLegKey(*r, l, s.keys);
  }
  return s;
}

}  // namespace zelq
