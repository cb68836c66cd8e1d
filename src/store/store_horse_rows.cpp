/*
 * Connects the horse date rules to the running store: StoreHorseRows forwards each load to
 * Store(), and every free function makes such a source for one call and passes it to the overload
 * that takes one. Store() is looked up at each load, so a store state must be set before any of
 * these is used.
 */
#include "store/store_horse_rows.h"

#include "store/store_state.h"
#include "store/uma_as_of_date.h"
#include "store/uma_date_rules.h"

namespace zelq {

int StoreHorseRows::LoadRaceRow(OS_UD& run, std::string_view horseKey) {
  return Store().LoadRaceRow(run, horseKey);
}

int StoreHorseRows::FindHorseByPedigreeNo(UmaIndexEntry& entry) {
  return Store().FindHorseByPedigreeNo(entry);
}

bool StoreHorseRows::ReadUmaRecord(const UmaIndexEntry& entry, std::string& text) {
  return Store().ReadUmaRecord(entry, text);
}

bool StoreHorseRows::DecodeUmaRecord(std::string_view umRecord, O_UD& horse) {
  return Store().DecodeUmaRecord(umRecord, horse);
}

void StoreHorseRows::InitUmaRaceRow(O_UD& horse) { Store().InitUmaRaceRow(horse); }

int TrimUmaRunsAfterDate(O_UD& horse, std::string_view date6, bool skip) {
  StoreHorseRows rows;
  // The extra `rows` argument selects the overload that does the work; without it this function
  // would call itself.
  return TrimUmaRunsAfterDate(horse, date6, skip, rows);
}

int RebuildUmaRunsToDate(O_UD& horse, std::string_view date6, bool skip) {
  StoreHorseRows rows;
  return RebuildUmaRunsToDate(horse, date6, skip, rows);
}

void LoadUmaAsOfDate(O_UD& horse, std::string_view date8) {
  StoreHorseRows rows;
  LoadUmaAsOfDate(horse, date8, rows);
}

bool LoadUmaRaceRecord(std::string_view horseKey, std::string_view runnerKey) {
  StoreHorseRows rows;
  return LoadUmaRaceRecord(horseKey, runnerKey, rows);
}

bool IsClassDropRun(const OS_UD& run) {
  StoreHorseRows rows;
  return IsClassDropRun(run, rows);
}

}  // namespace zelq
