// Meeting days read ahead of the search on worker threads.
#include "screens/racelist/day_prefetch.h"

#include <algorithm>
#include <utility>

#include "store/day_block_reader.h"

namespace zelq {

DayPrefetch::DayPrefetch(std::vector<std::string> dayIds, int workers, size_t ahead)
    : ids_(std::move(dayIds)), blocks_(ids_.size()), ready_(ids_.size(), 0), ahead_(ahead < 1 ? 1 : ahead) {
  // Threads start only after the slots have their full size, so workers can index them without any
  // reallocation.
  for (int i = 0; i < workers && !ids_.empty(); ++i) workers_.emplace_back([this] { Work(); });
}

DayPrefetch::~DayPrefetch() {
  {
    // Set under the lock so that a worker between testing its condition and falling asleep cannot
    // miss the wake-up.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  roomCv_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void DayPrefetch::Work() {
  DayBlockReader reader;
  while (true) {
    size_t first = 0, end = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      roomCv_.wait(lock, [this] { return stop_ || next_ >= ids_.size() || next_ < taken_ + ahead_; });
      if (stop_ || next_ >= ids_.size()) return;
      // Consecutive days in a run: they share their meeting files, which the
      // reader keeps open.
      first = next_;
      end = std::min(ids_.size(), first + kRun);
      // Claiming the whole run under the lock keeps two workers from reading the same day; the
      // slow reads then go on unlocked.
      next_ = end;
    }
    for (size_t i = first; i < end; ++i) {
      MeetingDayBlocks b;
      b.races = reader.Races(ids_[i]);
      // A day without races has nothing more to read.
      if (!b.races.empty()) {
        b.pays = reader.Payouts(ids_[i]);
        b.index = reader.Index(ids_[i]);
      }
      bool wanted = false;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
        blocks_[i] = std::move(b);
        ready_[i] = 1;
        // Only the day at taken_ can have the search waiting for it, so other days finish without
        // a wake-up.
        wanted = i == taken_;
      }
      if (wanted) readyCv_.notify_one();
    }
  }
}

bool DayPrefetch::TakeNext(const std::string& dayId, MeetingDayBlocks* blocks) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Another id leaves taken_ where it is, so the waiting day can still be taken by a later call.
  if (taken_ >= ids_.size() || ids_[taken_] != dayId) return false;
  const size_t i = taken_;
  readyCv_.wait(lock, [this, i] { return ready_[i] != 0; });
  *blocks = std::move(blocks_[i]);
  blocks_[i] = MeetingDayBlocks{};
  ++taken_;
  // Runs start at multiples of kRun, so a wake-up at each multiple is enough: by the time the
  // search has taken all claimed days, ahead_ of at least 1 lets a worker go on.
  const bool room = taken_ % kRun == 0;
  lock.unlock();
  if (room) roomCv_.notify_all();
  return true;
}

}  // namespace zelq
