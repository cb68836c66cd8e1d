#pragma once
// What the horse data window reads from the store for the values of a run
// beyond the run itself: the race's pace texts, items of a runner record,
// race records by selector and the class-drop test. The window reads through
// the store; a test puts a reader of its own in between to count the reads.

#include <string>
#include <string_view>

#include "store/race_lookups_part.h"

namespace zelq {

class UmaRunReader {
 public:
  virtual ~UmaRunReader() = default;
  virtual RacePaceTexts GetRacePaceText(std::string_view raceKey, bool interpolate);
  virtual std::string GetRaceUmaItem(std::string_view runnerId, std::string_view horseKey, int item);
  virtual std::string GetJraRaceData(std::string_view raceKey, int selector);
  // LoadUmaRaceRecord of the store: the run of `runnerKey` (10 characters)
  // was a class-drop run of the horse.
  virtual bool LoadUmaRaceRecord(std::string_view horseKey, std::string_view runnerKey);
};

// The reader over the running store.
UmaRunReader& StoreRunReader();

}  // namespace zelq
