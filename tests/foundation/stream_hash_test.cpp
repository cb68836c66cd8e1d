// The stream hash: the same value however the bytes are cut into pieces,
// and the value its definition gives (the commit journals and resume notes
// already on disk carry it).
#include "foundation/stream_hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

namespace zelq {
namespace {

// The hash as its header defines it, a byte at a time.
uint64_t DefinedHash(std::string_view bytes) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (size_t at = 0; at < bytes.size(); at += 8) {
    uint64_t w = 0;
    for (size_t i = 0; i < 8 && at + i < bytes.size(); ++i) {
      w |= uint64_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    }
    h = (std::rotl(h, 5) ^ w) * 0x100000001B3ull;
  }
  return (h ^ bytes.size()) * 0x100000001B3ull;
}

TEST(StreamHashTest, PiecesOfAnySizeGiveTheDefinedHashOfTheWholeStream) {
  std::string bytes;
  for (int i = 0; i < 200; ++i) bytes.push_back(static_cast<char>(i * 37 + 11));
  const uint64_t whole = DefinedHash(bytes);
  {
    StreamHash hash;
    hash.Add(bytes);
    EXPECT_EQ(hash.Value(), whole);
  }
  // Pieces of every size from 1 to 19, with empty pieces between, and a
  // value asked in the middle (more may be added after it).
  for (size_t piece = 1; piece < 20; ++piece) {
    StreamHash hash;
    for (size_t at = 0; at < bytes.size(); at += piece) {
      hash.Add(std::string_view(bytes).substr(at, piece));
      hash.Add({});
      if (at == 64) EXPECT_EQ(hash.Value(), DefinedHash(bytes.substr(0, std::min(at + piece, bytes.size()))));
    }
    EXPECT_EQ(hash.Value(), whole) << "pieces of " << piece;
  }
  EXPECT_EQ(StreamHash().Value(), DefinedHash({}));
  EXPECT_NE(DefinedHash("ab"), DefinedHash(std::string("ab\0", 3)));
}

}  // namespace
}  // namespace zelq
