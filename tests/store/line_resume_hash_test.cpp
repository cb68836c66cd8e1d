// The resume note's hash: the same value however the bytes are cut into
// pieces, and the value its definition gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

#include "store/line_resume.h"

namespace zelq {
namespace {

// The hash as its header defines it, a byte at a time.
uint64_t DefinedResumeHash(std::string_view bytes) {
  constexpr uint64_t kPrime = 0x100000001B3ull;
  uint64_t lanes[4];
  for (uint64_t k = 0; k < 4; ++k) lanes[k] = 0xCBF29CE484222325ull + k;
  const size_t words = (bytes.size() + 31) / 32 * 4;
  for (size_t i = 0; i < words; ++i) {
    uint64_t w = 0;
    for (size_t b = 0; b < 8 && i * 8 + b < bytes.size(); ++b) {
      w |= uint64_t{static_cast<uint8_t>(bytes[i * 8 + b])} << (8 * b);
    }
    lanes[i % 4] = (std::rotl(lanes[i % 4], 5) ^ w) * kPrime;
  }
  uint64_t h = 0xCBF29CE484222325ull;
  for (const uint64_t lane : lanes) h = (std::rotl(h, 5) ^ lane) * kPrime;
  return (h ^ bytes.size()) * kPrime;
}

TEST(LineResumeHashTest, PiecesOfAnySizeGiveTheDefinedHashOfTheWholeStream) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<char>(i * 37 + 11));
  const uint64_t whole = DefinedResumeHash(bytes);
  {
    LineResumeHash hash;
    hash.Add(bytes);
    EXPECT_EQ(hash.Value(), whole);
  }
  // Pieces of every size from 1 to 70 (across the four-word blocks), with
  // empty pieces between, and a value asked in the middle.
  for (size_t piece = 1; piece < 70; ++piece) {
    LineResumeHash hash;
    for (size_t at = 0; at < bytes.size(); at += piece) {
      hash.Add(std::string_view(bytes).substr(at, piece));
      hash.Add({});
      if (at == 64) {
        EXPECT_EQ(hash.Value(), DefinedResumeHash(bytes.substr(0, std::min(at + piece, bytes.size()))));
      }
    }
    EXPECT_EQ(hash.Value(), whole) << "pieces of " << piece;
  }
  EXPECT_EQ(LineResumeHash().Value(), DefinedResumeHash({}));
}

TEST(LineResumeHashTest, ALinesChangeMovedOrCutIsSeen) {
  const std::string lines = "H1first line of the file\r\nSEsecond one, a little longer\r\n";
  LineResumeHash hash;
  AddResumeLine(hash, "H1first line of the file");
  AddResumeLine(hash, "SEsecond one, a little longer");
  EXPECT_EQ(hash.Value(), DefinedResumeHash(lines));
  // One byte changed in each lane's words, words swapped between lanes,
  // zero bytes added at the end.
  for (size_t at = 0; at < lines.size(); ++at) {
    std::string changed = lines;
    changed[at] ^= 1;
    EXPECT_NE(DefinedResumeHash(changed), DefinedResumeHash(lines)) << at;
  }
  std::string swapped = lines;
  std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 8);
  EXPECT_NE(DefinedResumeHash(swapped), DefinedResumeHash(lines));
  EXPECT_NE(DefinedResumeHash("ab"), DefinedResumeHash(std::string("ab\0", 3)));
}

}  // namespace
}  // namespace zelq
