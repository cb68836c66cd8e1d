#pragma once
// Vote counts, course records and the day records (WIN5, mining forecasts,
// exclusions, hill training): the store state's part (store_state.h) that
// stores and reads them.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/shared_state.h"

namespace zelq {

class StoreState;

class VoteDayPart : public virtual SharedState {
 public:
  // Vote counts and course records (store/vote_count_files.h). The H1 / H6
  // writer stores an advance-sale record (data kind "2") only with ENTD
  // WindowFlag character 4 on, and never over final counts of the race.
  bool EntJvH1H6(std::string_view record);
  // Writes a group's record (1-6) into the race's slot; false, with the
  // failure shown, when it was not written whole.
  bool SaveJvHyosu(std::string_view raceKey, int group, std::string_view buffer);
  // Reads `length` bytes (0: the group's whole record) of the race's slot
  // into `buffer`. False, with the buffer zeroed, for no record, a record of
  // data kind "0", "2" or "9", another race, or a length beyond the buffer.
  bool ReadJvHyosu(std::string_view raceKey, int group, std::span<char> buffer, size_t length = 0);
  // While held (each true matched by a false), ReadJvHyosu reads a group
  // file whole once and takes the races of that meeting from the copy, so
  // a pass over the races of many meetings costs one open per meeting
  // instead of one per race. For passes that write no votes; a write drops
  // the copy.
  void HoldVoteFiles(bool hold);
  bool EntJvRC(std::string_view record);
  // WIN5, mining, exclusion and hill training (store/day_record_files.h).
  // The writers give true when stored or when the stored copy is as new or
  // newer, false when nothing could be stored.
  bool EntJvWF(std::string_view record);
  bool EntJvTM(std::string_view record);
  bool EntJvJG(std::string_view record);
  // A batch of HC lines, emptied; false when the first line is no HC record
  // or any line or day could not be stored (the others are).
  bool EntJvHC(std::vector<std::string>& records);
  // The stored TM record (141 bytes) of a 16-character race id, or empty.
  std::string ReadJvTM(std::string_view raceId);
  bool SaveJvTM(std::string_view record);

 protected:
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;

 private:
  // Up to `length` bytes of a group file at `offset` (fewer at its end).
  bool ReadVoteBytes(const std::string& path, int64_t offset, size_t length, std::string* out);

  int voteFileHolds_ = 0;
  std::string heldVotePath_, heldVoteData_;
  bool heldVoteRead_ = false;
};

}  // namespace zelq
