#pragma once
// A meeting day's races, payouts and runner index blocks read through files
// of the reader's own, apart from the store state's open files: one reader
// per thread reads days beside the thread that works with the store. The
// same texts as GetDayRaceRecords, GetDayHaiRecords and GetDayRaceUmaIdx
// (race_files_part.h); the reading writes nothing.

#include <memory>
#include <string>
#include <string_view>

namespace zelq {

class RaceFileCache;

class DayBlockReader {
 public:
  DayBlockReader();
  ~DayBlockReader();
  DayBlockReader(const DayBlockReader&) = delete;
  DayBlockReader& operator=(const DayBlockReader&) = delete;

  std::string Races(std::string_view raceId);
  std::string Payouts(std::string_view raceId);
  std::string Index(std::string_view raceId);

 private:
  std::unique_ptr<RaceFileCache> files_;
};

}  // namespace zelq
