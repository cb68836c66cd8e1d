#pragma once
// A table from a key to a number for the tally walks that look a group up
// per row over hundreds of thousands of keys: open addressing in one flat
// array, so a look-up costs one probe of that array instead of a bucket and
// a node of a std::unordered_map.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace zelq {

template <class Key, class Hash = std::hash<Key>>
class SumKeyIndex {
 public:
  explicit SumKeyIndex(size_t expected = 256) { Resize(Capacity(expected)); }

  // The number of the key, or nullptr; valid until the next Insert.
  const uint32_t* Find(const Key& key) const {
    for (size_t at = Home(key);; at = (at + 1) & mask_) {
      const Slot& s = slots_[at];
      if (!s.used) return nullptr;
      if (s.key == key) return &s.value;
    }
  }
  // Adds a key not in the table.
  void Insert(Key key, uint32_t value) {
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    Place(std::move(key), value);
    ++size_;
  }
  // Sets the number of a key, added when new.
  void Set(const Key& key, uint32_t value) {
    for (size_t at = Home(key);; at = (at + 1) & mask_) {
      Slot& s = slots_[at];
      if (!s.used) break;
      if (s.key == key) {
        s.value = value;
        return;
      }
    }
    Insert(key, value);
  }
  size_t size() const { return size_; }

 private:
  struct Slot {
    Key key{};
    uint32_t value = 0;
    bool used = false;
  };

  static size_t Capacity(size_t expected) {
    size_t n = 16;
    while (n < expected * 2) n *= 2;
    return n;
  }
  size_t Home(const Key& key) const {
    // Fibonacci hashing spreads the plain hashes of numbers.
    return static_cast<size_t>((static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void Place(Key key, uint32_t value) {
    size_t at = Home(key);
    while (slots_[at].used) at = (at + 1) & mask_;
    slots_[at] = Slot{std::move(key), value, true};
  }
  void Resize(size_t n) {
    slots_.assign(n, Slot{});
    mask_ = n - 1;
    shift_ = 64;
    for (size_t m = n; m > 1; m >>= 1) --shift_;
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    Resize(old.size() * 2);
    for (Slot& s : old) {
      if (s.used) Place(std::move(s.key), s.value);
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0, size_ = 0;
  int shift_ = 64;
};

}  // namespace zelq
