#pragma once
// A table from a 32-bit key to the first record number stored under it: the
// in-memory index of a fixed-width record file, where the first record with a
// key wins. Open addressing in one array: no allocation per record.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zelq {

class FirstIndexTable {
 public:
  // Empties the table and makes room for about `expected` keys.
  void Reset(size_t expected);
  // Adds the key with its record number unless the key is present already.
  // REQUIRES: record >= 0.
  void InsertIfAbsent(uint32_t key, int32_t record);
  // The record number of the key, or -1.
  int32_t Find(uint32_t key) const;
  size_t size() const { return used_; }

 private:
  struct Slot {
    uint32_t key;
    int32_t record;  // -1: empty
  };
  size_t SlotOf(uint32_t key) const;
  void Grow();

  std::vector<Slot> slots_;
  size_t used_ = 0;
  int shift_ = 32;
};

}  // namespace zelq
