// The three readers of the meeting analysis: a meeting (its three files read
// whole), a race and a racing day, with the rules that decide which stored
// records count.
#include <algorithm>
#include <string>

#include "app/tvlm.h"
#include "foundation/byte_buffer.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/whole_file.h"
#include "screens/analysis/meeting/meeting_analysis_tallies.h"
#include "store/race_slots.h"

namespace zelq {
namespace {

using race_slots::kHrUnit;
using race_slots::kRaUnit;
using race_slots::kSeUnit;
using race_slots::kSlotHorses;

// 12 days of 12 races: the most a meeting file holds for the tally.
constexpr size_t kDrnkMeetingSlots = 144;
// Each race owns room for kSlotHorses runners even when fewer ran, so race s starts at s times
// this size.
constexpr size_t kDrnkRunnerSlot = kSeUnit * kSlotHorses;

// The code must be exactly two characters with a value from 1 to 10; "5" is refused and "05"
// accepted.
bool DrnkCentralPlace(std::string_view code) {
  const int place = StrToIntZ(code);
  return code.size() == 2 && place >= 1 && place <= 10;
}

// Positions 12-27 of a race, payout or runner record.
std::string_view DrnkRaceIdOfUnit(std::string_view unit) {
  return FieldView(unit, static_cast<int>(race_slots::kRaceIdOffset),
                   static_cast<int>(kRaceIdLength));
}

}  // namespace

// Kinds '0' and '9' never count, and kind '1' counts only with options.flash. The race id must
// also convert to a valid race key, because TallySlot may look the race up by it.
bool MeetingAnalysisTallies::AcceptsPayout(std::string_view hrText) const {
  const jv::HrView hr(hrText);
  if (hr.Text(jv::Hr::RecordSpec) != "HR") return false;
  const char kind = hr.Char(jv::Hr::DataKubun);
  if (kind == '0' || kind == '9' || (kind == '1' && !options.flash)) return false;
  return IsRaceKey(RaceIdToRaceKey(hr.Span(jv::Hr::Year, jv::Hr::RaceNum)));
}

// Kind '7' counts, and '6' only with options.flash. A registered count of zero is refused, as
// there would be no runner to tally.
bool MeetingAnalysisTallies::AcceptsRace(std::string_view raText) const {
  const jv::RaView ra(raText);
  if (ra.Text(jv::Ra::RecordSpec) != "RA") return false;
  const char kind = ra.Char(jv::Ra::DataKubun);
  if (kind != '7' && !(kind == '6' && options.flash)) return false;
  return ra.Int(jv::Ra::TorokuTosu) > 0;
}

// Looks at the first runner only; the later ones are checked for their record type one by one
// while the race is tallied.
bool MeetingAnalysisTallies::AcceptsRunners(std::string_view runners) const {
  const jv::RecordView<jv::SeKind> se(runners);
  if (se.Text(jv::Se::RecordSpec) != "SE") return false;
  const char kind = se.Char(jv::Se::DataKubun);
  return kind == '7' || (kind == '6' && options.flash);
}

// Nothing is added to the tallies until payout, race and runners have all been accepted, so a
// refused slot leaves no partial counts.
bool MeetingAnalysisTallies::TallySlot(std::string_view hr, std::string_view ra,
                                       std::string_view runnerSlot) {
  if (!AcceptsPayout(hr) || !AcceptsRace(ra)) return false;
  const int count = jv::RaView(ra).Int(jv::Ra::TorokuTosu);
  // Declared outside the branch because runners may view its bytes until TallyRace has finished.
  std::string more;
  std::string_view runners;
  if (count <= kSlotHorses) {
    runners = race_slots::SlotBytes(runnerSlot, 0, static_cast<size_t>(count) * kSeUnit);
  } else {
    // Horses 19 and above have no slot; the store gathers them.
    more = Vlm().GetJraRaceData(RaceIdToRaceKey(jv::HrView(hr).Span(jv::Hr::Year, jv::Hr::RaceNum)),
                                100 + count);
    runners = more;
  }
  if (!AcceptsRunners(runners)) return false;
  TallyRace(ra, hr, runners);
  return true;
}

// The three files run in parallel: slot s of each belongs to the same race. All three are read
// before the first race is tallied, so a failed read changes nothing.
bool MeetingAnalysisTallies::ReadMeeting(std::string_view key) {
  if (key.size() < 5 || !DrnkCentralPlace(PartOf(key, race_key::Place))) return false;
  ByteBuffer pays, racesFile, runners;
  if (!race_slots::ReadSlotFileWhole(SeiHaraiFilePath(key), &pays) || pays.size() < kHrUnit)
    return false;
  if (!race_slots::ReadSlotFileWhole(SeiRaceFilePath(key), &racesFile)) return false;
  if (!race_slots::ReadSlotFileWhole(SeiUmaFilePath(key, 1), &runners)) return false;
  // The payout file sets the number of slots; an incomplete unit at its end is not counted.
  const size_t slots = std::min(pays.size() / kHrUnit, kDrnkMeetingSlots);
  bool tallied = false;
  for (size_t s = 0; s < slots; ++s) {
    if (slotProgress) slotProgress(static_cast<int>(s + 1), static_cast<int>(slots));
    // The |= evaluates TallySlot for every slot. A short-circuiting || with the flag first would
    // stop tallying after the first race that counted.
    tallied |= TallySlot(race_slots::SlotBytes(pays, s * kHrUnit, kHrUnit),
                         race_slots::SlotBytes(racesFile, s * kRaUnit, kRaUnit),
                         race_slots::SlotBytes(runners, s * kDrnkRunnerSlot, kDrnkRunnerSlot));
  }
  if (tallied) meetings.push_back(KaisaiSelKeyOfRaceKey(key));
  return tallied;
}

bool MeetingAnalysisTallies::ReadRace(std::string_view raceKey) {
  if (!IsRaceKey(raceKey)) return false;
  std::string ra, hr, se;
  if (Vlm().ReadRaceRecords(raceKey, ra, hr, se) != 7) return false;
  if (!AcceptsPayout(hr) || !AcceptsRace(ra) || !AcceptsRunners(se)) return false;
  TallyRace(ra, hr, se);
  // A single race is noted by its own key and does not enter meetings, unlike the two other
  // readers.
  talliedRaceKeys.emplace_back(raceKey);
  return true;
}

bool MeetingAnalysisTallies::ReadDay(std::string_view raceId) {
  // The length is tested first, so that the place is taken only from an id long enough to hold it.
  if (raceId.size() <= 13 || !DrnkCentralPlace(PartOf(raceId, race_id::Place)) || !IsRaceId(raceId))
    return false;
  TVLM& v = Vlm();
  const std::string pays = v.GetDayHaiRecords(raceId);
  const std::string dayRaces = v.GetDayRaceRecords(raceId);
  const std::string dayRunners = v.GetDayRaceUmaRecords(raceId);
  if (dayRaces.empty() || dayRunners.empty()) return false;
  // The day's readers leave deleted races out, so a payout record finds its
  // race and runners by race id rather than by its place in the block.
  auto find = [](std::string_view block, size_t unit, std::string_view id) -> std::string_view {
    for (size_t at = 0; at + kRaceIdLength <= block.size(); at += unit) {
      const std::string_view u = race_slots::SlotBytes(block, at, unit);
      if (DrnkRaceIdOfUnit(u) == id) return u;
    }
    // Without a match the empty view fails the record type test in TallySlot, and the race is
    // skipped.
    return {};
  };
  // The added 2 lets a last record that is two bytes short still count: three units less two bytes
  // give 3, not 2.
  const size_t slots = std::min((pays.size() + 2) / kHrUnit, kDrnkMeetingSlots);
  bool tallied = false;
  std::string lastKey;
  for (size_t s = 0; s < slots; ++s) {
    if (slotProgress) slotProgress(static_cast<int>(s + 1), static_cast<int>(slots));
    const std::string_view hr = race_slots::SlotBytes(pays, s * kHrUnit, kHrUnit);
    const std::string_view id = DrnkRaceIdOfUnit(hr);
    if (id.size() < kRaceIdLength) continue;
    // Set even for a race that is then refused. The meeting key uses only year, place and meeting
    // number, so any race of the meeting will do.
    lastKey = RaceIdToRaceKey(id);
    tallied |= TallySlot(hr, find(dayRaces, kRaUnit, id), find(dayRunners, kDrnkRunnerSlot, id));
  }
  if (tallied) meetings.push_back(KaisaiSelKeyOfRaceKey(lastKey));
  return tallied;
}

}  // namespace zelq
