#pragma once
// Eight digit characters read as one 64-bit word: the check that all are
// '0'-'9' and their value without a chain of eight steps. The hot readers of
// fixed-width number fields use these.

#include <bit>
#include <cstdint>
#include <cstring>

namespace zelq {

// Eight bytes as a word, the first the lowest byte.
inline uint64_t EightBytes(const char* p) {
  uint64_t w = 0;
  std::memcpy(&w, p, sizeof w);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

// Every byte of the word is '0' to '9': its high half is 3, and adding 6
// leaves it 3 (no byte of high half 3 carries into the next).
inline bool EightDigits(uint64_t w) {
  return ((w & 0xF0F0F0F0F0F0F0F0ull) | (((w + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4)) ==
         0x3333333333333333ull;
}

// The value of eight digits, the first the most significant: pairs, then
// fours, then all eight combined by multiplications.
inline uint64_t EightDigitsValue(uint64_t w) {
  w = (w & 0x0F0F0F0F0F0F0F0Full) * 2561 >> 8;
  w = (w & 0x00FF00FF00FF00FFull) * 6553601 >> 16;
  return (w & 0x0000FFFF0000FFFFull) * 42949672960001ull >> 32;
}

}  // namespace zelq
