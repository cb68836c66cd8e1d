#pragma once
// Race rows, the store state's part (store_state.h) that fills a run of a
// horse (OS_UD) from the stored race. A run is
// created with its key fields and OSStatus 0 (or set back to 2 to be loaded
// again); the loaders fill it and set OSStatus 1, or 254 (3 when it was 2)
// when its race is not stored, and never touch a run in another state.
//
// Sources, by racecourse: a central race (codes 01-10) through its runner
// index entries (LoadRaceRow, one read of 102 bytes per runner) or its full
// race, runner and payout records (LoadRaceRowJra, for lists that show
// payouts); a local race (higher codes) and an overseas race (a letter
// first) from their race and runner lines.
//
// Both central decoders give the same values for every field they share:
// the run's time difference (to the winner; for the winner to the second; a
// dead heat for first gives 0), the last three furlongs and their rank, the
// corner positions (a straight 1000 m race at 新潟 gets a 4th-corner position
// from the runners' times before their last three furlongs), the pace
// indexes of the run, of the first three and of the race. The index entries
// do not hold the jockey's short name, the owner, the record flag of each
// runner or the mining values; the full records do.
//
// Reads never go past a record: a runner beyond the text the store gave, or
// a field beyond a short record, reads as empty.
//
// Marks, additional times and mining values come from the services that the
// layer holding them installs (store/race_row_services.h); until then a run
// has no marks and no such values.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/shared_state.h"
#include "store/o_ud.h"
#include "store/os_ud.h"
#include "store/race_row_services.h"

namespace zelq {

class StoreState;

// Jockey and trainer records by code, kept over one read of many rows: the
// masters are searched once per code instead of once per row.
struct PeopleMemo {
  std::unordered_map<int, KCRecord> kisi, chok;
};

// What the rows of one race share (DecodeRaceOfRows): the run holding the
// race part, and the arrival order, time and stored last three furlongs of
// every runner (index 1 on), read by the race's first row; with
// `people`, the jockeys and trainers of the rows come from the memo.
struct RaceRowsShared {
  OS_UD race;
  std::vector<int> arrival, time, agari;
  bool fieldRead = false;
  // Read with the field's values: an empty entry among the runners, and
  // the race key.
  bool emptyEntry = false;
  std::string raceKey;
  PeopleMemo* people = nullptr;
  // Whether the payout record of the rows is the race's own (-1 not read).
  int payoutOwn = -1;
  // The race's standard time (-1 not read), race marks and horse-mark
  // records (by set 1..8), read by the race's first row.
  int stx = -1;
  bool marksRead = false;
  std::array<std::string, 3> raceMarks;
  std::array<std::string, 8> umaMarkRecords;
};

class RaceRowsPart : public virtual SharedState {
 public:
  // Fills the run from the stored race; 0 when its OSStatus is neither 0 nor 2.
  int LoadRaceRow(OS_UD& run, std::string_view horseKey);
  // Fills a central race's run from the full records, with its payouts.
  int LoadRaceRowJra(OS_UD& run);
  // LoadRaceRow for every run of the horse's list up to the end entry.
  void LoadUmaRuns(O_UD& horse);
  // Resets the horse's race-card entry fields for a new entry.
  void InitUmaRaceRow(O_UD& horse);

  // The race part and the runner's values: from the full records (RA and the
  // SE records of all runners) or from the index entries.
  bool DecodeRaceUma(std::string_view ra, std::string_view allSe, OS_UD& run);
  bool DecodeRaceUmaIdx(std::string_view ra, std::string_view entries, OS_UD& run);
  // DecodeRaceUmaIdx in two steps for several runners of one race: the race
  // part once (it reads the race record alone), then over a copy of that
  // run per runner the runner's values, the field's values read by the
  // first; the same run as DecodeRaceUmaIdx.
  void DecodeRaceOfRows(std::string_view ra, RaceRowsShared& shared);
  bool DecodeRaceUmaIdxOverRace(std::string_view ra, std::string_view entries, RaceRowsShared& shared,
                                OS_UD& run);
  // The horse, its trainer, the same-trainer count and the payouts.
  int DecodeRaceUmaEntry(std::string_view ra, std::string_view hr, OS_UD& run,
                         std::string_view allSe);
  int DecodeRaceUmaEntryIdx(std::string_view ra, std::string_view hr, OS_UD& run,
                            std::string_view entries);
  // DecodeRaceUmaEntryIdx after DecodeRaceUmaIdxOverRace of the same run:
  // the trainer it read kept and the payout record's race told once for
  // the race; the same run.
  int DecodeRaceUmaEntryIdxOverRace(std::string_view ra, std::string_view hr, OS_UD& run,
                                    std::string_view entries, RaceRowsShared& shared);
  // The payouts of the runner's confirmed order.
  void DecodeRacePayouts(int order, std::string_view hr, OS_UD& run);
  // Whether the race (16-character race id, whose own date decides; the
  // calendar lacks race days until their final results) sold exacta and
  // trio, the bet types of 2002. The odds rules above the store decide (the
  // intake overrides this); the store alone counts every race from 2003.
  virtual bool IsUmatanSoldRace(std::string_view raceId) const;
  // A local race from its race line and the horse's runner line.
  bool DecodeLocalRace(std::string_view raLine, std::string_view horseKey, OS_UD& run);
  // An overseas race; without a runner line it is read by runner id and horse key.
  bool DecodeKaigaiRace(std::string_view raLine, std::string_view horseKey,
                        std::string_view seLine, OS_UD& run);

  // The services of marks, additional times and mining values; nullptr goes
  // back to none.
  void SetRaceRowServices(std::shared_ptr<RaceRowServices> services);
  RaceRowServices& RowServices();
  // Jockey short names of local races that are never looked up by name.
  std::vector<std::string> LocalKisiNameExclusions;

 protected:
  virtual StoreState& store() = 0;

 private:
  std::shared_ptr<RaceRowServices> rowServices_;
};

}  // namespace zelq
