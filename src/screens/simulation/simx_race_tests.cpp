// The race tests of a simulation run: the race record against the race
// conditions, the race marks, and the odds of two favourite positions.
#include <array>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "screens/racelist/dlog_sr.h"
#include "screens/simulation/simx_run.h"
#include "screens/simulation/simx_work.h"
#include "store/race_row_fields.h"
#include "store/race_text_lines.h"

namespace zelq {
namespace {

namespace ra = jv::Ra;

// The odds of a favourite position: odds filed by popularity 1..28, a
// popularity met twice taking the next free slot.
std::array<int32_t, 30> OddsByPopularity(std::string_view entries) {
  std::array<int32_t, 30> slot{};
  const size_t n = static_cast<size_t>(SimxEntryCount(entries));
  for (size_t h = 0; h < n && h < 28; ++h) {
    const std::string_view e = entries.substr(h * kSimxEntry.unit, kSimxEntry.unit);
    // A popularity outside 1..28, 0 included, files nothing.
    int q = FieldToInt(e, kSimxEntry.ninki, 2);
    if (q < 1 || q > 28) continue;
    // Two runners sharing popularity 3 land in slots 3 and 4. A slot counts as free while its odds
    // are 0, and the array has 30 places so that a second 28 can move on to 29.
    if (slot[static_cast<size_t>(q)] != 0 && q < 29) ++q;
    slot[static_cast<size_t>(q)] = FieldToInt(e, kSimxEntry.odds, 4);
  }
  return slot;
}

}  // namespace

// Stops at the first condition the race fails. A set of 0 is a condition not in use and lets the
// race through, but the distance and runner ranges have no such switch and are tested whatever
// their bounds.
bool SimxRun::MatchRaceConditions(std::string_view raRec) {
  const jv::RaView r(raRec);
  const TSrSimxRace& c = Race;
  const int tc = r.Int(ra::TrackCD);
  const bool dirt = tc >= 23 && tc <= 29;
  const int kind = r.Int(ra::SyubetuCD);
  const char grade = r.Char(ra::GradeCD);
  // Races on anything but dirt, jump races included, are judged by the turf going.
  if (c.BabaSet != 0 && !InSet(c.BabaSet, dirt ? r.Int(ra::DirtBabaCD) : r.Int(ra::SibaBabaCD)))
    return false;
  if (c.TenkoSet != 0 && !InSet(c.TenkoSet, r.Int(ra::TenkoCD))) return false;
  if (c.JuryoSet != 0 && !InSet(c.JuryoSet, r.Int(ra::JyuryoCD))) return false;
  // Track codes 10..22 are item 0 of the set (turf), 23..29 item 1 (dirt) and 51..59 item 2
  // (jumps). A code outside these ranges is not rejected here.
  if (c.TrackSet != 0) {
    if (tc >= 10 && tc <= 22 && !InSet(c.TrackSet, 0)) return false;
    if (dirt && !InSet(c.TrackSet, 1)) return false;
    if (tc >= 51 && tc <= 59 && !InSet(c.TrackSet, 2)) return false;
  }
  if (c.ShubetsuSet != 0 && !ShubetsuMatches(c.ShubetsuSet, kind)) return false;
  if (c.SpecialSet != 0) {
    // A blank or NUL grade makes the race item 2 of the set; any other grade makes it item 1.
    const bool special = grade != ' ' && grade != '\0';
    if (!InSet(c.SpecialSet, special ? 1 : 2)) return false;
  }
  // The mask drops the low two bits of the class code, so 12 to 15 compare as 12.
  if (c.ClassSet != 0 &&
      !ClassMatches(c.ClassSet,
                    EncodeClassCode(FieldToInt(raRec, race_row::kRaJyoken, 3), grade) & 0xFC)) {
    return false;
  }
  if (c.GenteiSet != 0 && !GenteiMatches(c.GenteiSet, r.Text(ra::KigoCD))) return false;
  const int distance = r.Int(ra::Kyori);
  if (!SimxInRange(distance, c.KyoriLow, c.KyoriHigh)) return false;
  if (!c.CourseGroup.empty() &&
      !lookups_->IsCourseInGroup(c.CourseGroup, race_text::RaceIdOf(raRec), tc, distance)) {
    return false;
  }
  const int runners = c.TousuKind == 1 ? r.Int(ra::SyussoTosu) : r.Int(ra::TorokuTosu);
  return SimxInRange(runners, c.TousuLow, c.TousuHigh);
}

bool SimxRun::MatchRaceMarks(std::string_view raceKey) {
  return RaceMarkListsMatch(Race.AllRMark1, Race.RMark1Set, Race.AllRMark2, Race.RMark2Set,
                            Race.RMark2Kind, raceKey, *lookups_);
}

// Both positions have to pass, and a position left at the full range 0..99999 is skipped without
// looking up its odds.
bool SimxRun::MatchFavouriteOdds(std::string_view entries) const {
  const std::array<int32_t, 30> slot = OddsByPopularity(entries);
  for (int j = 0; j < 2; ++j) {
    const int32_t low = Race.ONinOddsLow[static_cast<size_t>(j)],
                  high = Race.ONinOddsHigh[static_cast<size_t>(j)];
    if (low == 0 && high == 99999) continue;
    const int q = Race.ONinki[static_cast<size_t>(j)];
    const int32_t odds = q >= 1 && q <= 29 ? slot[static_cast<size_t>(q)] : 0;
    // Odds of 0 mean that no runner was filed at that popularity, so a limited position fails even
    // when its low bound is 0.
    if (odds == 0 || !SimxInRange(odds, low, high)) return false;
  }
  return true;
}

}  // namespace zelq
