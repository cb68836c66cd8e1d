/*
 * Passes each read on to the running store; the calls are virtual, so a derived reader can take
 * their place.
 */
#include "screens/horse/data/uma_run_reader.h"

#include "app/tvlm.h"
#include "store/store_horse_rows.h"

namespace zelq {

RacePaceTexts UmaRunReader::GetRacePaceText(std::string_view raceKey, bool interpolate) {
  return Vlm().GetRacePaceText(raceKey, interpolate);
}

std::string UmaRunReader::GetRaceUmaItem(std::string_view runnerId, std::string_view horseKey, int item) {
  return Vlm().GetRaceUmaItem(runnerId, horseKey, item);
}

std::string UmaRunReader::GetJraRaceData(std::string_view raceKey, int selector) {
  return Vlm().GetJraRaceData(raceKey, selector);
}

bool UmaRunReader::LoadUmaRaceRecord(std::string_view horseKey, std::string_view runnerKey) {
  // The namespace is needed: the bare name would find this method and call itself without end.
  return zelq::LoadUmaRaceRecord(horseKey, runnerKey);
}

// One reader, made on the first call and shared by all callers.
UmaRunReader& StoreRunReader() {
  static UmaRunReader reader;
  return reader;
}

}  // namespace zelq
