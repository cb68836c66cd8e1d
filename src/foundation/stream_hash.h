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
    if (bytes.empty()) return;
    count_ += bytes.size();
    const char* p = bytes.data();
    size_t n = bytes.size();
    if (held_ > 0) {
      const size_t take = std::min(n, sizeof carry_ - held_);
      std::memcpy(carry_ + held_, p, take);
      held_ += take;
      p += take;
      n -= take;
      if (held_ < sizeof carry_) return;
      Word();
    }
    // Whole words straight from the piece, the hash kept in a register.
    uint64_t h = h_;
    for (; n >= sizeof carry_; p += sizeof carry_, n -= sizeof carry_) {
      h = (std::rotl(h, 5) ^ Load(p)) * kPrime;
    }
    h_ = h;
    if (n > 0) std::memcpy(carry_, p, n);
    held_ = n;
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
  // Eight bytes as a little-endian word.
  static uint64_t Load(const char* p) {
    uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
  }
  void Word() {
    h_ = (std::rotl(h_, 5) ^ Load(carry_)) * kPrime;
    held_ = 0;
  }
  uint64_t h_ = 0xCBF29CE484222325ull;
  uint64_t count_ = 0;
  char carry_[8] = {};
  size_t held_ = 0;
};

}  // namespace zelq
