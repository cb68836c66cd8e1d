#include "intake/votes/place_by_votes.h"

#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "intake/intake_state.h"
#include "intake/odds/odds_state.h"
#include "foundation/race_keys.h"
#include "intake/odds/payout_rates.h"
#include "intake/votes/hyosu_estimate.h"
#include "store/store_file.h"

namespace zelq {

namespace {

PlaceVoteCache& Cache() { return Intake().Odds().placeVotes; }

// The return-rate class of a race the callers name by id alone: the grade
// and race kind that raised-rate rows may name come from the stored race
// record (grade at byte 614, race kind at 616-617, 0-based).
int PlaceVotesRateClass(std::string_view raceId, std::string_view raceKey) {
  const std::string ra = Intake().GetJraRaceData(raceKey, 0);
  char grade = '\0';
  int raceKind = 0;
  if (ra.size() > 617) {
    grade = ra[614];
    raceKind = StrToIntZ(std::string_view(ra).substr(616, 2));
  }
  return GetReturnRateClass(raceId, grade, raceKind);
}

bool Unusable(int horse, int runners, int abnormality) {
  return horse < 1 || horse > runners || horse > kMaxOddsHorses ||
         (abnormality >= 1 && abnormality <= 3);
}

}  // namespace

const HyosuRecord* PlaceVotesOfRace(std::string_view raceId, int runners) {
  PlaceVoteCache& c = Cache();
  if (c.steady > 0 && !c.raceId.empty() && c.raceId == raceId && c.runners == runners) {
    return c.found ? c.rec.get() : nullptr;
  }
  const std::string raceKey = RaceIdToRaceKey(raceId);
  const std::string path = HyosuFilePath(raceKey, 1);
  if (path.empty()) return nullptr;
  const FileStat stat = StatStoreFile(path);
  const bool same = c.raceId == raceId && c.runners == runners && c.path == path &&
                    c.stat.exists == stat.exists && c.stat.size == stat.size &&
                    c.stat.modifiedSeconds == stat.modifiedSeconds;
  if (!same) {
    c.raceId = raceId;
    c.runners = runners;
    c.path = path;
    c.stat = stat;
    HyosuRecord& rec = *c.rec;
    c.found = stat.exists && ReadHyosuRecord(raceKey, 1, rec) && rec.RaceId == raceId;
    if (c.found) {
      rec.RunnerCount = runners;
      ComputeHyosuRefunds(rec);
      rec.ReturnRateClass = PlaceVotesRateClass(raceId, raceKey);
    }
  }
  return c.found ? c.rec.get() : nullptr;
}

void ClearPlaceVoteCache() {
  PlaceVoteCache& c = Cache();
  c.raceId.clear();
  c.found = false;
}

SteadyPlaceVotes::SteadyPlaceVotes() { ++Cache().steady; }
SteadyPlaceVotes::~SteadyPlaceVotes() { --Cache().steady; }

int GetFukuOddsLowByHyosu(std::string_view raceId, int horse, int runners, int abnormality,
                          int adjust) {
  if (Unusable(horse, runners, abnormality)) return 0;
  const HyosuRecord* rec = PlaceVotesOfRace(raceId, runners);
  return rec ? CalcFukuOddsLowByHyosu(*rec, horse, adjust) : 0;
}

int GetFukuOddsHighByHyosu(std::string_view raceId, int horse, int runners, int abnormality) {
  if (Unusable(horse, runners, abnormality)) return 0;
  const HyosuRecord* rec = PlaceVotesOfRace(raceId, runners);
  return rec ? CalcFukuOddsHighByHyosu(*rec, horse) : 0;
}

double GetFukuShareByHyosu(std::string_view raceId, int horse, int runners, int abnormality) {
  if (Unusable(horse, runners, abnormality)) return 0;
  const HyosuRecord* rec = PlaceVotesOfRace(raceId, runners);
  if (!rec || rec->RunnerRefund[horse] || rec->Fuku[horse] <= 0 || rec->Net(1) <= 0) return 0;
  return static_cast<double>(rec->Fuku[horse]) / static_cast<double>(rec->Net(1));
}

int GetFukuNinkiByHyosu(std::string_view raceId, int horse, int runners, int abnormality) {
  if (Unusable(horse, runners, abnormality)) return 0;
  const HyosuRecord* rec = PlaceVotesOfRace(raceId, runners);
  return rec ? FukuNinkiByHyosu(*rec, horse) : 0;
}

}  // namespace zelq
