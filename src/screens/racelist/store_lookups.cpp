// The race search's lookups over the store and the bet files.
#include "screens/racelist/store_lookups.h"

#include <string>

#include "app/tvlm.h"
#include "bets/pmem_store.h"

namespace zelq {

// Answers the race search's questions by passing them on to the store behind Vlm() or to the bet
// files; no answer is kept here, so each call asks again.
int StoreSearchLookups::KisiArea(int code) { return Vlm().FindKisi(code).KCArea; }
int StoreSearchLookups::ChokArea(int code) { return Vlm().FindChok(code).KCArea; }
int StoreSearchLookups::AgariRank(std::string_view runnerId) { return Vlm().GetAgariRank(runnerId); }

int StoreSearchLookups::WeeksSincePrevRun(std::string_view horseKey, std::string_view runnerId) {
  return Vlm().GetRestWeeks(horseKey, runnerId);
}

int StoreSearchLookups::RunsSinceLayoff(std::string_view horseKey, std::string_view runnerId) {
  return Vlm().GetRunsSinceRest(horseKey, runnerId);
}

int StoreSearchLookups::CareerRunNumber(std::string_view horseKey, std::string_view runnerId, int kind) {
  return Vlm().GetCareerRunNo(horseKey, runnerId, kind);
}

std::string StoreSearchLookups::PrevJockey(std::string_view runnerId) {
  return Vlm().GetRaceUmaItem(runnerId, {}, 5);
}

int StoreSearchLookups::SireOf(std::string_view horseKey) {
  UmaIndexEntry entry;
  // A negative result means the horse was not found; `entry` is read only after success, and 0
  // stands for no sire.
  if (Vlm().FindHorseByPedigreeNoStr(horseKey, 0, entry) < 0) return 0;
  return entry.UXKtF1Code;
}

// The zelq:: prefix is needed: without it the name would find this member, which would call itself
// without end.
bool StoreSearchLookups::HasBetTickets(std::string_view raceId) { return zelq::HasBetTickets(raceId); }

}  // namespace zelq
