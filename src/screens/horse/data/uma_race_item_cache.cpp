/*
 * Holds the entries in a list in order of arrival and finds them through a map from key to list
 * position, so both must change together.
 */
#include "screens/horse/data/uma_race_item_cache.h"

namespace zelq {

std::optional<std::string_view> RaceItemCache::Find(std::string_view key) const {
  const auto it = index_.find(std::string(key));
  if (it == index_.end()) return std::nullopt;
  // The view points into the stored entry and may stop being valid at the next Add, Clear or
  // ForgetRaceTexts.
  return std::string_view(entries_[it->second]).substr(key.size());
}

void RaceItemCache::Add(std::string_view key, std::string_view value) {
  if (entries_.size() >= kRaceItemCacheMax) return;
  if (!index_.emplace(std::string(key), entries_.size()).second) return;  // the first entry holds
  entries_.push_back(std::string(key) + std::string(value));
}

void RaceItemCache::Clear() {
  entries_.clear();
  index_.clear();
}

void RaceItemCache::ForgetRaceTexts() {
  std::vector<std::string> kept;
  for (std::string& e : entries_) {
    // The size is tested first, as compare throws when the start lies past the end.
    const bool race = e.size() >= kRaceItemKeySize && e.compare(16, 4, "00LP") == 0;
    if (!race) kept.push_back(std::move(e));
  }
  Clear();
  for (std::string& e : kept) {
    // Positions are numbered anew, because dropping entries moved the ones behind them.
    index_.emplace(e.substr(0, kRaceItemKeySize), entries_.size());
    entries_.push_back(std::move(e));
  }
}

}  // namespace zelq
