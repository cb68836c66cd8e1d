/*
 * Maps keys to record numbers by multiplicative hashing and linear probing. The capacity is a
 * power of two, so the hash's top bits pick the first slot and a mask wraps the probe. Growing
 * before the table passes half full keeps an empty slot, which ends every probe.
 */
#include "store/first_index_table.h"

namespace zelq {

void FirstIndexTable::Reset(size_t expected) {
  size_t capacity = 16;
  int bits = 4;
  // For example, 100 expected keys give 256 slots, 8 bits and a shift of 24.
  while (capacity < expected * 2) {
    capacity *= 2;
    ++bits;
  }
  slots_.assign(capacity, Slot{0, -1});
  shift_ = 32 - bits;
  used_ = 0;
}

size_t FirstIndexTable::SlotOf(uint32_t key) const {
  return static_cast<size_t>((key * 0x9E3779B1u) >> shift_);
}

void FirstIndexTable::Grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  Reset(old.size());
  for (const Slot& s : old) {
    if (s.record >= 0) InsertIfAbsent(s.key, s.record);
  }
}

void FirstIndexTable::InsertIfAbsent(uint32_t key, int32_t record) {
  // With 16 slots, the ninth key doubles the table first.
  if (slots_.empty() || (used_ + 1) * 2 > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  for (size_t i = SlotOf(key);; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.record < 0) {
      s = Slot{key, record};
      ++used_;
      return;
    }
    if (s.key == key) return;
  }
}

int32_t FirstIndexTable::Find(uint32_t key) const {
  if (slots_.empty()) return -1;
  const size_t mask = slots_.size() - 1;
  for (size_t i = SlotOf(key);; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.record < 0) return -1;
    if (s.key == key) return s.record;
  }
}

}  // namespace zelq
