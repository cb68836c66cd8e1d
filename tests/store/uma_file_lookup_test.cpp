#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "store/uma_file_cache.h"
#include "store/uma_files.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A horse-index entry of 64 bytes: its serial, and the deleted flag.
std::string HorseEntry(uma::Serial serial, bool deleted) {
  std::string e(64, '\0');
  uma::PutSerial(serial, e.data() + uma::kUdSerial);
  if (deleted) e[uma::kUdFlag] = static_cast<char>(uma::kFlagDeleted);
  return e;
}

// The first few lookups of a file read its records in order, later ones
// use the tables built then: both give the first record of a key (and the
// first not deleted), a missing key -1.
TEST(UmaFileLookupTest, ScansAndTablesFindTheSameRecords) {
  test::TestVlm env;
  StoreState& vlm = env.vlm();
  const std::filesystem::path dir = env.dir() / "DATA";
  std::filesystem::create_directories(dir);
  // Serial 7 twice (the first deleted), 9 once deleted, 5 twice.
  const std::filesystem::path horses = dir / "UD20201.IDX";
  test::WriteAll(horses, HorseEntry(5, false) + HorseEntry(7, true) + HorseEntry(9, true) +
                             HorseEntry(7, false) + HorseEntry(5, false));
  const std::filesystem::path keyed = dir / "KEYS.IDX";
  test::WriteAll(keyed, "AAAABBBBAAAACCCC");
  struct Expected {
    uma::Serial serial;
    int first, firstLive;
  };
  const Expected horseCases[] = {{5, 0, 0}, {7, 1, 3}, {9, 2, -1}, {4, -1, -1}};
  struct Bytes {
    const char* key;
    int first;
  };
  const Bytes keyCases[] = {{"AAAA", 0}, {"BBBB", 1}, {"CCCC", 3}, {"DDDD", -1}};
  IoStatus status;
  UmaFileCache::File* h =
      vlm.UmaFiles().Get(UmaFileCache::Kind::kHorseIndex, PathToSjis(horses), &status);
  UmaFileCache::File* k =
      vlm.UmaFiles().Get(UmaFileCache::Kind::kKeyedIndex, PathToSjis(keyed), &status, 4);
  ASSERT_NE(h, nullptr);
  ASSERT_NE(k, nullptr);
  // Enough rounds to pass from scans to tables.
  for (int round = 0; round < 12; ++round) {
    for (const Expected& c : horseCases) {
      EXPECT_EQ(h->FindFirst(c.serial), c.first) << round << " " << c.serial;
      EXPECT_EQ(h->FindFirstLive(c.serial), c.firstLive) << round << " " << c.serial;
    }
    for (const Bytes& c : keyCases)
      EXPECT_EQ(k->FindFirstBytes(c.key), c.first) << round << " " << c.key;
  }
}

}  // namespace
}  // namespace zelq
