#pragma once
// Races, runners and payouts of the central racecourses in their meeting
// files, the store state's part (store_state.h) that writes and reads them
// and keeps the meeting files open across calls.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/shared_state.h"

namespace zelq {

class StoreState;
class RaceFileCache;

class RaceFilesPart : public virtual SharedState {
 public:
  RaceFilesPart();
  ~RaceFilesPart() override;

  // Races, runners and payouts (store/race_slots.h describes the meeting
  // files). EntJvRA gives -1 (not stored, not an RA record), 0 (the stored
  // copy is as new or newer) or 1; EntJvHR and EntJvSE give true when stored
  // or when the stored copy is as new or newer (EntJvHR rewrites an equal
  // one when `rewriteEqual`). Race-card stages, local and overseas races go
  // to the race text files above.
  int EntJvRA(std::string_view record);
  bool EntJvHR(std::string_view record, bool rewriteEqual);
  bool EntJvSE(std::string_view record);
  // Slots of a race key (8 characters or more). Reads give true with the
  // record, false with a zeroed unit when the slot is empty; saves give true
  // when the whole unit was written.
  bool ReadJvRace(std::string_view raceKey, std::string& buffer);
  bool ReadJvHai(std::string_view raceKey, std::string& buffer);
  bool SaveJvRace(std::string_view raceKey, std::string_view buffer);
  bool SaveJvHai(std::string_view raceKey, std::string_view buffer);
  // Runners 1-28: one SE record (555 bytes), or the first `count` runners'
  // records at their places (a runner without one is zero bytes).
  bool ReadJvRaceUma(std::string_view raceKey, int horse, std::string& buffer);
  bool ReadJvRaceUmas(std::string_view raceKey, int count, std::string& buffer);
  bool SaveJvRaceUma(std::string_view raceKey, int horse, std::string_view record);
  // Runner index entries (102 bytes), the same way; the key of SaveJvRaceUmaIdx
  // comes from the record.
  bool ReadJvRaceUmaIdx(std::string_view raceKey, int horse, std::string& buffer);
  bool ReadJvRaceUmaIdxs(std::string_view raceKey, int count, std::string& buffer);
  bool SaveJvRaceUmaIdx(int horse, std::string_view record);
  // Selector 0 the RA record, 1-28 an SE record (553 bytes), 99 the HR
  // record, 101-128 the first n SE records, 201-228 an index entry, 301-328
  // the first n index entries; empty when missing or the key is invalid.
  std::string GetJraRaceData(std::string_view raceKey, int selector);
  // RA, HR and all registered runners' SE records; bits 1 RA, 2 HR, 4 SE, 0
  // without an RA record.
  int ReadRaceRecords(std::string_view raceKey, std::string& ra, std::string& hr, std::string& se);
  // The RA record and all registered runners' index entries; false (both
  // empty) unless both are there.
  bool ReadRaceIndexEntries(std::string_view raceKey, std::string& ra, std::string& entries);
  // GetJraRaceData for central races; selectors 0 and 1-28 of local and
  // overseas races from their text files (runners by horse key).
  std::string GetRaceData(std::string_view raceId, std::string_view umaKey, int selector);
  // The meeting day of a race id: its races and payouts (deletions and
  // cancellations left out), whole runner blocks and index blocks, in slot order.
  std::string GetDayRaceRecords(std::string_view raceId);
  std::string GetDayHaiRecords(std::string_view raceId);
  std::string GetDayRaceUmaRecords(std::string_view raceId);
  std::string GetDayRaceUmaIdx(std::string_view raceId);
  // The meeting files kept open across calls (store/race_file_cache.h). A
  // registration run calls CloseRaceFiles at its end, and so does anything
  // that deletes or replaces meeting files; false when a close failed.
  RaceFileCache& RaceFiles();
  bool CloseRaceFiles();

 protected:
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;

 private:
  std::unique_ptr<RaceFileCache> raceFiles_;
};

}  // namespace zelq
