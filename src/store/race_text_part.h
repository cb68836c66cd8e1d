#pragma once
// Race-card day files and the local and overseas race files: the store
// state's part (store_state.h) that writes and reads them.

#include <string>
#include <string_view>

#include "foundation/shared_state.h"

namespace zelq {

class StoreState;

class RaceTextPart : public virtual SharedState {
 public:
  // Race-card day files and local and overseas race files
  // (store/race_text_files.h). Writers take one record line; EntDenRA gives
  // -1 (not an RA record, too short, or its file could not be read or
  // saved), 0 (the stored line is as new, or a notice with nothing to
  // remove) or 1, EntDenSE false only for another kind, a short record or a
  // failed read or save; the local and overseas writers give -1 (not theirs,
  // too short, or a failed read or save), 0 (the stored line is as new or
  // newer) or 1 (stored or removed). Readers give an empty text when the
  // race or runner is not stored.
  int EntDenRA(std::string_view record);
  bool EntDenSE(std::string_view record);
  int EntLocalRA(std::string_view record);
  int EntKaigaiRA(std::string_view record);
  int EntLocalSE(std::string_view record);
  int EntKaigaiSE(std::string_view record);
  // The race-card "R" line of a race.
  std::string ReadDenRaceRecord(std::string_view raceId);
  // The RA line (1270 bytes) of a race, one SE line (553 bytes) of a runner,
  // or all SE lines of the race each followed by CR LF. For an overseas
  // runner, an 18-character race id also requires its horse number.
  std::string ReadLocalRaceRecord(std::string_view raceId);
  std::string ReadLocalRaceUma(std::string_view raceId, std::string_view umaKey);
  std::string ReadLocalRaceUmas(std::string_view raceId);
  std::string ReadKaigaiRaceRecord(std::string_view raceId);
  std::string ReadKaigaiRaceUma(std::string_view raceId, std::string_view umaKey);
  std::string ReadKaigaiRaceUmas(std::string_view raceId);

 protected:
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;
};

}  // namespace zelq
