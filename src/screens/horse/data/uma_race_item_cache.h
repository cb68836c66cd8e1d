#pragma once
// RaceItemCache: the horse data window's texts of whole races and of runner
// records, so that drawing and repainting the grid read each race once.
// An entry is its key followed directly by its value; keys are the race id
// (16 characters) and "00LP01" to "00LP04" for the race texts, or the race id,
// the horse number (2) and "UC01", "OW01", "CK01", "FK01" or "KI01" for the
// runner texts. Every key is 22 characters.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelq {

inline constexpr size_t kRaceItemCacheMax = 10000;
inline constexpr size_t kRaceItemKeySize = 22;

class RaceItemCache {
 public:
  // The value of the entry of `key`; nothing when there is none.
  std::optional<std::string_view> Find(std::string_view key) const;
  // Adds the entry; a full cache (kRaceItemCacheMax entries) adds nothing.
  void Add(std::string_view key, std::string_view value);
  void Clear();
  // Forgets the race texts (the laps read with another correction).
  void ForgetRaceTexts();
  // The entries in the order they were added, for the dump.
  const std::vector<std::string>& Entries() const { return entries_; }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<std::string> entries_;
  std::unordered_map<std::string, size_t> index_;  // key -> entry
};

}  // namespace zelq
