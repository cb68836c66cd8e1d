/*
 * Reads each race's stored records and tallies runners' final places, overall and by jockey, and
 * races by win payout band.
 */
#include "meeting_analysis_stored_counts.h"

#include "app/tvlm.h"
#include "foundation/jv_layouts_race.h"
#include "screens/analysis/meeting/meeting_analysis_tally.h"

namespace zelq::test {

DrnkStoredCounts CountStoredRaces(const std::vector<std::string>& raceKeys) {
  DrnkStoredCounts c;
  for (const std::string& key : raceKeys) {
    std::string ra, hr, se;
    // Unless all three low bits are set, the race is skipped whole and not counted in races.
    if ((Vlm().ReadRaceRecords(key, ra, hr, se) & 7) != 7) continue;
    ++c.races;
    const jv::HrView h(hr);
    ++c.winBands[static_cast<size_t>(PayoutBand(drnk_band::kWin, h.Int(jv::Hr::PayTansyoPay, 0)))];
    // A trailing piece shorter than kLength is ignored.
    for (size_t at = 0; at + jv::SeKind::kLength <= se.size(); at += jv::SeKind::kLength) {
      const jv::SeView r(std::string_view(se).substr(at, jv::SeKind::kLength));
      const int place = r.Int(jv::Se::KakuteiJyuni);
      // Place 3 goes to slot 2; 0 and 6 or more share slot 5.
      const size_t slot = place >= 1 && place <= 5 ? static_cast<size_t>(place - 1) : 5;
      ++c.jockeys[r.Int(jv::Se::KisyuCode)][slot];
      ++c.all[slot];
    }
  }
  return c;
}

}  // namespace zelq::test
