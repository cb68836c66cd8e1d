#pragma once
// The meeting days of a day read, read ahead on threads of their own while
// the search's thread tests the races and makes the rows in reading order
// (and reads a day itself that no worker has read by then).
// Each worker reads runs of consecutive days through a DayBlockReader
// (files of its own); a run is begun only while fewer than `ahead` days
// wait unread by the search, and the destructor ends the workers after the
// day each is reading.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zelq {

// A meeting day's blocks: races, payouts and runner index blocks.
struct MeetingDayBlocks {
  std::string races, pays, index;
};

class DayPrefetch {
 public:
  // `dayIds`: the first race id ("yyyymmddpp kk dd 01") of each meeting
  // day in the order the search takes them.
  DayPrefetch(std::vector<std::string> dayIds, int workers, size_t ahead);
  ~DayPrefetch();
  DayPrefetch(const DayPrefetch&) = delete;
  DayPrefetch& operator=(const DayPrefetch&) = delete;

  // The blocks of the next day when its id is `dayId` and a worker has read
  // it; false (nothing taken) for another id, past the list's end, or when
  // the day is not read yet: the day then counts as passed, and the caller
  // reads it itself.
  bool TakeNext(const std::string& dayId, MeetingDayBlocks* blocks);

 private:
  void Work();

  // The days a worker takes at a time.
  static constexpr size_t kRun = 8;

  std::vector<std::string> ids_;
  std::vector<MeetingDayBlocks> blocks_;
  std::vector<char> ready_;
  size_t ahead_;
  size_t next_ = 0;   // the next day a worker reads
  size_t taken_ = 0;  // the next day the search takes
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable roomCv_;
  std::vector<std::thread> workers_;
};

}  // namespace zelq
