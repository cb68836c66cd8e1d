// The race-history lists of the results window's 検索 menu.
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/date_steps.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_links.h"
#include "screens/results/race/results_screen.h"

namespace zelq {
namespace {

// Distance, racecourse and surface of the race.
void SameCourseOf(const S_SD& sd, RaceSearchCond& c) {
  // Both ends of the range get the same value, so the search is pinned to exactly this distance.
  c.distanceFrom = c.distanceTo = sd.Distance;
  c.places = {StrToIntZ(sd.PlaceCode)};
  // The jump test comes first, so a jump race gives 2 whatever bit 0 of TrackFlags holds. Only
  // then does the bit decide, 1 when set and 0 when clear.
  c.surfaces = {sd.IsJump() ? 2 : (sd.TrackFlags & 1) != 0 ? 1 : 0};
}

}  // namespace

// Collects the race keys of the runners' next or previous runs, each ended by CR LF. Runners
// without a usable id are skipped, so the result can be shorter than the field or empty. Two
// runners that met in the same race give its key twice.
std::string RunRaceKeyList(ResultsScreen& s, bool next) {
  std::string keys;
  for (int n = 1; n <= s.sd().EntryCount; ++n) {
    // Runs before the id is read, because the neighbouring runs are loaded on demand for one
    // runner at a time.
    s.PrepareItem(n, next ? 85 : 62);
    const SU_SD& r = s.sd().Runners[static_cast<size_t>(n - 1)];
    const std::string& id = next ? r.Next.NextId : r.Prev.PrevId;
    // Drops runners with no such run, and keeps the read of id[8] below within the string.
    if (id.size() < 16) continue;
    const int place = StrToIntZ(PartOf(id, race_id::Place));
    if (place < 1 || place > 10 || id[8] < '0' || id[8] > '9') continue;
    const std::string key = RaceIdToRaceKey(PartOf(id, race_id::Race));
    if (!key.empty()) keys += key + "\r\n";
  }
  return keys;
}

// Gathers the runners' codes once, then lets the chosen list pick which of them go into its
// request. The result is that of the screen call, or false when the race failed to load.
bool OpenResultHistoryList(ResultsScreen& s, ResultHistoryList list, void* owner) {
  if (s.loadFailed()) return false;
  TVLM& v = Vlm();
  const S_SD& sd = s.sd();
  // The two search-screen requests (pairs, same course) open under the race card root; the other
  // lists open under this window's own node.
  const OpenContext ownCtx{s.ownNode, owner};
  const OpenContext rootCtx{v.RaceCardRoot, owner};
  std::string jockeys, trainers, sires, pairJockeys, pairTrainers;
  for (int n = 1; n <= sd.EntryCount; ++n) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
    // Codes are joined without a separator, so the zero padding is what keeps them apart: 123
    // becomes "00123". Jockeys and trainers take five digits, sires eight.
    if (r.Kisi.KCCode > 0) jockeys += StrFormat("%5.5d", r.Kisi.KCCode);
    if (r.Chok.KCCode > 0) trainers += StrFormat("%5.5d", r.Chok.KCCode);
    if (r.Horse.UXKtF1Code > 0) sires += StrFormat("%8.8d", r.Horse.UXKtF1Code);
    // These two strings grow only together, so the same position in both belongs to one runner.
    // The single lists can't serve here, as a runner lacking one code would shift them against
    // each other.
    if (r.Kisi.KCCode > 0 && r.Chok.KCCode > 0) {
      pairJockeys += StrFormat("%5.5d", r.Kisi.KCCode);
      pairTrainers += StrFormat("%5.5d", r.Chok.KCCode);
    }
  }
  switch (list) {
    case ResultHistoryList::kThisRace: {
      DispRaceListDlogReq req;
      for (int n = 1; n <= sd.EntryCount; ++n) req.keys += sd.HorseKey(n) + "\r\n";
      return v.Screens().Call(req, ownCtx);
    }
    case ResultHistoryList::kNextRuns:
    case ResultHistoryList::kPrevRuns: {
      DispRaceListDlogReq req;
      req.keys = RunRaceKeyList(s, list == ResultHistoryList::kNextRuns);
      return v.Screens().Call(req, ownCtx);
    }
    case ResultHistoryList::kAllJockeys:
      return v.Screens().Call(DispKisiDlogReq{jockeys, false}, ownCtx);
    case ResultHistoryList::kAllTrainers:
      return v.Screens().Call(DispKisiDlogReq{trainers, true}, ownCtx);
    case ResultHistoryList::kAllSires:
      return v.Screens().Call(DispSireDlogReq{0, sires}, ownCtx);
    case ResultHistoryList::kPairs: {
      DispRaceSearchReq req;
      req.cond.listMode = 2;
      req.cond.jockeyCodes = pairJockeys;
      req.cond.trainerCodes = pairTrainers;
      req.cond.pairs = true;
      req.item = 45;
      return v.Screens().Call(req, rootCtx);
    }
    case ResultHistoryList::kJockeysSameCourse:
    case ResultHistoryList::kSiresSameCourse: {
      const bool sire = list == ResultHistoryList::kSiresSameCourse;
      DispRaceSearchReq req;
      req.cond.listMode = sire ? 7 : 0;
      req.cond.rangeKind = 1;
      if (sire) {
        req.cond.sireCodes = sires;
      } else {
        req.cond.jockeyCodes = jockeys;
      }
      SameCourseOf(sd, req.cond);
      return v.Screens().Call(req, rootCtx);
    }
    case ResultHistoryList::kGroupAll:
    case ResultHistoryList::kGroupAfter:
    case ResultHistoryList::kGroupBefore: {
      DispHorseGroupReq req;
      for (int n = 1; n <= sd.EntryCount; ++n) {
        const std::string key = sd.Runners[static_cast<size_t>(n - 1)].Horse.UXCode.str();
        // The keys are joined without a separator, so a code of another length would shift all
        // those after it.
        if (key.size() == 8) req.keys += key;
      }
      req.caption = s.caption();
      const std::string date8 = StrFormat("%4.4d", FullYear(sd.Year2)) + sd.MonthText + sd.DayText;
      if (list == ResultHistoryList::kGroupAfter) {
        req.groupKind = 11;
        req.cond.rangeKind = 2;
        // The bound is the day after the race, not the race day; kGroupBefore uses the day before
        // and leaves rangeKind at its default.
        req.cond.end = NextDayYyyymmdd(date8);
      } else if (list == ResultHistoryList::kGroupBefore) {
        req.groupKind = 12;
        req.cond.start = PrevDayYyyymmdd(date8);
      }
      return v.Screens().Call(req, ownCtx);
    }
    case ResultHistoryList::kMeetingWinners:
    case ResultHistoryList::kMeetingAll:
    case ResultHistoryList::kDayWinners:
    case ResultHistoryList::kDayAll: {
      const bool day = list == ResultHistoryList::kDayWinners || list == ResultHistoryList::kDayAll;
      const bool all = list == ResultHistoryList::kMeetingAll || list == ResultHistoryList::kDayAll;
      DispRaceListDlogExReq req;
      // The key's prefix selects the races: six characters for one day, five for the wider
      // meeting.
      req.keys = sd.RaceKey().substr(0, day ? 6 : 5);
      req.preset = all ? 28 : 1;
      return v.Screens().Call(req, ownCtx);
    }
  }
  return false;
}

}  // namespace zelq
