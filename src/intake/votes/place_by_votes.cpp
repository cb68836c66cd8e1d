#include "intake/votes/place_by_votes.h"

#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "intake/intake_state.h"
#include "intake/odds/odds_state.h"
#include "foundation/race_keys.h"
#include "intake/odds/payout_rates.h"
#include "intake/votes/hyosu_estimate.h"
#include "store/store_file.h"
#include "store/store_state.h"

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

// The race's votes from the cache; the return-rate class (a read of the
// race record) only when asked for, since the popularity needs it not.
const HyosuRecord* VotesOfRace(std::string_view raceId, int runners, bool withRateClass) {
  PlaceVoteCache& c = Cache();
  const bool asked = !c.raceId.empty() && c.raceId == raceId && c.runners == runners;
  if (!(c.steady > 0 && asked)) {
    const std::string raceKey = RaceIdToRaceKey(raceId);
    const std::string path = HyosuFilePath(raceKey, 1);
    if (path.empty()) return nullptr;
    // While the files are steady a race not asked before is read without a
    // look at its file first: the read finds a missing file as well.
    const bool steady = c.steady > 0;
    const FileStat stat = steady ? FileStat{} : StatStoreFile(path);
    const bool same = !steady && c.statKnown && asked && c.path == path && c.stat.exists == stat.exists &&
                      c.stat.size == stat.size && c.stat.modifiedSeconds == stat.modifiedSeconds;
    if (!same) {
      c.raceId = raceId;
      c.runners = runners;
      c.path = path;
      c.stat = stat;
      c.statKnown = !steady;
      c.rateKnown = false;
      HyosuRecord& rec = *c.rec;
      c.found = (steady || stat.exists) && ReadHyosuGroup1(raceKey, rec) && rec.RaceId == raceId;
      if (c.found) {
        rec.RunnerCount = runners;
        ComputeHyosuRefunds(rec);
      }
    }
  }
  if (!c.found) return nullptr;
  if (withRateClass && !c.rateKnown) {
    c.rec->ReturnRateClass = PlaceVotesRateClass(raceId, RaceIdToRaceKey(raceId));
    c.rateKnown = true;
  }
  return c.rec.get();
}

}  // namespace

const HyosuRecord* PlaceVotesOfRace(std::string_view raceId, int runners) {
  return VotesOfRace(raceId, runners, true);
}

void ClearPlaceVoteCache() {
  PlaceVoteCache& c = Cache();
  c.raceId.clear();
  c.found = false;
}

SteadyPlaceVotes::SteadyPlaceVotes() {
  ++Cache().steady;
  Store().HoldVoteFiles(true);
}
SteadyPlaceVotes::~SteadyPlaceVotes() {
  Store().HoldVoteFiles(false);
  --Cache().steady;
}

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
  const HyosuRecord* rec = VotesOfRace(raceId, runners, false);
  if (!rec || rec->RunnerRefund[horse] || rec->Fuku[horse] <= 0 || rec->Net(1) <= 0) return 0;
  return static_cast<double>(rec->Fuku[horse]) / static_cast<double>(rec->Net(1));
}

int GetFukuNinkiByHyosu(std::string_view raceId, int horse, int runners, int abnormality) {
  if (Unusable(horse, runners, abnormality)) return 0;
  const HyosuRecord* rec = VotesOfRace(raceId, runners, false);
  return rec ? FukuNinkiByHyosu(*rec, horse) : 0;
}

}  // namespace zelq
