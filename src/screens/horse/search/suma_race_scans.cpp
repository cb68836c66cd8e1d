/*
 * Picks races out of stored horse histories by cutting each history text into fixed-width ids and
 * testing them by position, date or course code. The list scans fetch a horse's history from the
 * running state, pass it to the per-history rules and gather the hits in one result.
 * CollectPatternRaces relies on newest-first ids while CheckDateRaces expects them oldest first,
 * so their text comes from different fetch calls. The cut ids are views into the fetched text and
 * must be used before that buffer is filled again.
 */
#include "screens/horse/search/suma_race_scans.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/day_numbers.h"
#include "foundation/meeting_season.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/year_window.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

constexpr size_t kIdSize = 18;
constexpr int kRestWeeks = 9;         // (days + 2) div 7 above this is a rest
constexpr int kBackToBackDays = 12;   // fewer days between runs
constexpr int kFromAgeTag = 69;       // "６歳以降"
constexpr int kFromAge = 6;

// A tail shorter than 18 characters is dropped, so 40 characters give two ids and an empty text
// none.
std::vector<std::string_view> SplitIds(std::string_view ids) {
  std::vector<std::string_view> out;
  for (size_t at = 0; at + kIdSize <= ids.size(); at += kIdSize) out.push_back(ids.substr(at, kIdSize));
  return out;
}

int PlaceOf(std::string_view id) { return StrToIntZ(PartOf(id, race_id::Place)); }
bool IsCentral(std::string_view id) { return PlaceOf(id) >= 1 && PlaceOf(id) <= 10; }
bool IsOverseas(std::string_view id) {
  const std::string_view place = PartOf(id, race_id::Place);
  return !place.empty() && place[0] >= 'A' && place[0] <= 'Z';
}
bool Blank(std::string_view id) { return id.find_first_not_of(' ') == std::string_view::npos; }

void AddCentral(std::string_view id, std::vector<std::string>& out) {
  if (!Blank(id) && IsCentral(id)) out.emplace_back(id);
}

}  // namespace

void CollectPatternRaces(std::string_view text, SumaRacePattern pattern, int n, std::vector<std::string>& out) {
  const std::vector<std::string_view> ids = SplitIds(text);
  const int count = static_cast<int>(ids.size());
  const auto id = [&ids](int i) { return ids[static_cast<size_t>(i)]; };
  switch (pattern) {
    case SumaRacePattern::kLastRaces:
      // Races that are not central still use up one of the n places: n 3 over central, local,
      // central, central gives two races.
      for (int i = 0; i < std::min(n, count); ++i) AddCentral(id(i), out);
      return;
    case SumaRacePattern::kDebutRaces:
      // The oldest ids stand at the end: 10 ids with n 3 give indexes 7 to 9, and n above the
      // count starts at 0.
      for (int i = std::max(0, count - n); i < count; ++i) AddCentral(id(i), out);
      return;
    case SumaRacePattern::kAfterRest:
    case SumaRacePattern::kBackToBack:
    case SumaRacePattern::kSameCourseBackToBack:
      // Each run against the run before it (the next id, older).
      for (int i = 0; i + 1 < count; ++i) {
        const int d = DateNumAt3(id(i)), e = DateNumAt3(id(i + 1));
        if (e <= 0) continue;
        bool take = false;
        if (pattern == SumaRacePattern::kAfterRest) {
          // A gap of 68 days is the shortest that passes: 70 / 7 is 10, while 67 days give 69 / 7,
          // cut to 9.
          take = (d - e + 2) / 7 > kRestWeeks;
        } else {
          // 11 days pass and 12 do not.
          take = d - e < kBackToBackDays &&
                 (pattern == SumaRacePattern::kBackToBack || PartOf(id(i), race_id::Place) == PartOf(id(i + 1), race_id::Place));
        }
        if (take) AddCentral(id(i), out);
      }
      return;
    case SumaRacePattern::kLocalDebutFirstCentral: {
      if (count < 2) return;
      const int debut = PlaceOf(id(count - 1));
      if (debut < 11 || debut > 99) return;
      // Walks from the second oldest run towards the newest, so the first hit is the earliest
      // central race.
      for (int i = count - 2; i >= 0; --i) {
        if (IsCentral(id(i))) {
          out.emplace_back(id(i));
          return;
        }
      }
      return;
    }
    case SumaRacePattern::kAfterOverseas:
      for (int i = 1; i < count; ++i) {
        // The id at i - 1 is the next newer run. It is taken wherever it was run, so of two
        // overseas runs in a row the later one is taken too.
        if (IsOverseas(id(i)) && !Blank(id(i - 1))) out.emplace_back(id(i - 1));
      }
      return;
  }
}

bool IsAgeSeasonRace(std::string_view raceId, int birthYear, int tag) {
  if (!IsCentral(raceId)) return false;
  const int age = StrToIntZ(PartOf(raceId, race_id::Year)) - birthYear;
  // No meeting has season 9: the item means every race from age 6 on.
  if (tag == kFromAgeTag) return age >= kFromAge;
  // Tag 32 splits into age 3 and season 2, tag 30 into age 3 in any season.
  if (age != tag / 10) return false;
  const int season = tag % 10;
  if (season == 0) return true;
  const std::string mmdd = std::string(PartOf(raceId, race_id::Month)) + std::string(PartOf(raceId, race_id::Day));
  return MeetingSeason(RaceIdToRaceKey(raceId), mmdd) == season;
}

std::vector<std::string> CheckDateRaces(std::string_view idsAfter, std::string_view date6, int n, int days) {
  std::vector<std::string> keys;
  const std::vector<std::string_view> ids = SplitIds(idsAfter);
  const int from = DateNumYymmdd(date6);
  // n limits the ids looked at, so an id outside the day window still uses up a place.
  for (int i = 0; i < std::min(n, static_cast<int>(ids.size())); ++i) {
    const std::string_view id = ids[static_cast<size_t>(i)];
    if (days > 0) {
      const int after = DateNumAt3(id) - from;
      // The date itself is day 0: with days 7, differences 0 to 6 pass.
      if (after < 0 || after > days - 1) continue;
    }
    keys.push_back(RaceIdToRaceKey(id));
  }
  return keys;
}

std::vector<std::string> ScanPatternRaces(SumaList& list, SumaRacePattern pattern, int n, bool markedOnly,
                                          const SumaScanPoll& poll, bool* stopped) {
  std::vector<std::string> races;
  *stopped = false;
  TVLM& v = Vlm();
  std::string ids;
  // Goes in stored order, not display order, unlike the two scans below.
  for (int i = 0; i < list.count(); ++i) {
    const TXuma& h = list.Horses[static_cast<size_t>(i)];
    if (!markedOnly || (h.Mark & 1) != 0) {
      v.GetUmaRaceKeys(h.UXCode.view(), ids);
      CollectPatternRaces(ids, pattern, n, races);
    }
    // Unmarked horses are reported too, so the count reaches the list's full length. A stop after
    // the last horse also empties the result.
    if (poll && poll(i + 1)) {
      *stopped = true;
      races.clear();
      break;
    }
  }
  return races;
}

std::vector<std::string> ScanAgeSeasonRaces(const SumaList& list, int tag, const SumaScanPoll& progress) {
  std::vector<std::string> keys;
  TVLM& v = Vlm();
  std::string ids;
  for (int row = 1; row <= list.count(); ++row) {
    if (progress) progress(row);
    const TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(row))];
    const std::string_view key = h.UXCode.view();
    if (key.size() != 8 || key[0] < '0' || key[0] > '9') continue;
    const int born = FullYear(key.substr(0, 2));
    v.GetUmaRaceKeys(key, ids);
    for (const std::string_view id : SplitIds(ids)) {
      if (!IsAgeSeasonRace(id, born, tag)) continue;
      std::string raceKey = RaceIdToRaceKey(id);
      if (IsRaceKey(raceKey)) keys.push_back(std::move(raceKey));
    }
  }
  return keys;
}

std::string ScanCheckHorseRaces(const SumaList& list, bool nextDay, int n, int days) {
  std::string text;
  TVLM& v = Vlm();
  const CheckHorseList& checked = CheckHorses();
  std::string ids;
  for (int row = 1; row <= list.count(); ++row) {
    const TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(row))];
    const int index = checked.FindCheckHorse(h.UXCode.view());
    if (index < 0) continue;
    std::string date = checked.GetCheckHorseDate(index);
    // Shifted before the validity test, so the test covers the date that is really searched from.
    if (nextDay) date = NextDayYymmdd(date);
    if (!IsDate6(date)) continue;
    v.GetUmaRaceKeysAfter(date, h.UXCode.view(), ids);
    for (const std::string& key : CheckDateRaces(ids, date, n, days)) text += key + "\r\n";
  }
  return text;
}

}  // namespace zelq
