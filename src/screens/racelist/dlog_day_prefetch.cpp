// Meeting days read ahead of the search on worker threads.
#include "screens/racelist/dlog_day_prefetch.h"

#include <algorithm>
#include <utility>

#include "store/day_block_reader.h"

namespace zelq {

DayPrefetch::DayPrefetch(std::vector<std::string> dayIds, int workers, size_t ahead)
    : ids_(std::move(dayIds)), blocks_(ids_.size()), ready_(ids_.size(), 0), ahead_(ahead < 1 ? 1 : ahead) {
  for (int i = 0; i < workers && !ids_.empty(); ++i) workers_.emplace_back([this] { Work(); });
}

DayPrefetch::~DayPrefetch() {
  {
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
      // reader keeps open. Days the search has passed are not read.
      first = std::max(next_, taken_);
      if (first >= ids_.size()) return;
      end = std::min(ids_.size(), first + kRun);
      next_ = end;
    }
    for (size_t i = first; i < end; ++i) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
        if (i < taken_) continue;
      }
      MeetingDayBlocks b;
      b.races = reader.Races(ids_[i]);
      // A day without races has nothing more to read.
      if (!b.races.empty()) {
        b.pays = reader.Payouts(ids_[i]);
        b.index = reader.Index(ids_[i]);
      }
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_) return;
      // A day the search read itself meanwhile is dropped.
      if (i >= taken_) blocks_[i] = std::move(b);
      ready_[i] = 1;
    }
  }
}

bool DayPrefetch::TakeNext(const std::string& dayId, MeetingDayBlocks* blocks) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (taken_ >= ids_.size() || ids_[taken_] != dayId) return false;
  const size_t i = taken_;
  // A day not read yet is not waited for: the search reads it itself, so
  // that a reader kept from its core (a loaded machine) costs no more than
  // reading alone.
  const bool ready = ready_[i] != 0;
  if (ready) {
    *blocks = std::move(blocks_[i]);
    blocks_[i] = MeetingDayBlocks{};
  }
  ++taken_;
  const bool room = taken_ % kRun == 0;
  lock.unlock();
  if (room) roomCv_.notify_all();
  return ready;
}

}  // namespace zelq
