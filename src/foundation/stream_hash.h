#pragma once
// A 64-bit hash of a byte stream fed in pieces of any size (not for
// security): the bytes read as little-endian u64 words (the last one padded
// with zero bytes), h = (rotl(h, 5) ^ word) * 0x100000001B3 from
// 0xCBF29CE484222325, then h = (h ^ byte count) * 0x100000001B3. The commit
// journal's check value and a registration's resume note use it.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zelq {

class StreamHash {
 public:
  void Add(std::string_view bytes) {
    count_ += bytes.size();
    while (!bytes.empty()) {
      const size_t take = std::min(bytes.size(), sizeof carry_ - held_);
      std::memcpy(carry_ + held_, bytes.data(), take);
      held_ += take;
      bytes.remove_prefix(take);
      if (held_ == sizeof carry_) Word();
      // Whole words straight from the piece.
      while (held_ == 0 && bytes.size() >= sizeof carry_) {
        std::memcpy(carry_, bytes.data(), sizeof carry_);
        held_ = sizeof carry_;
        Word();
        bytes.remove_prefix(sizeof carry_);
      }
    }
  }
  // The hash of what was added so far; more may be added after.
  uint64_t Value() const {
    StreamHash end = *this;
    if (end.held_ > 0) {
      std::memset(end.carry_ + end.held_, 0, sizeof carry_ - end.held_);
      end.Word();
    }
    return (end.h_ ^ end.count_) * kPrime;
  }

 private:
  static constexpr uint64_t kPrime = 0x100000001B3ull;
  void Word() {
    uint64_t w = 0;
    for (int i = 7; i >= 0; --i) w = (w << 8) | static_cast<uint8_t>(carry_[i]);
    h_ = (std::rotl(h_, 5) ^ w) * kPrime;
    held_ = 0;
  }
  uint64_t h_ = 0xCBF29CE484222325ull;
  uint64_t count_ = 0;
  char carry_[8] = {};
  size_t held_ = 0;
};

}  // namespace zelq
