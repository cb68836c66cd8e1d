#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "store/registration_batch.h"
#include "store/uma_file_cache.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

constexpr UmaFileCache::Kind kKeyed = UmaFileCache::Kind::kKeyedIndex;

struct UmaFileReadAheadTest : ::testing::Test {
  test::TestVlm env;
  StoreState& vlm = env.vlm();
  fs::path dir = env.dir() / "DATA";

  UmaFileReadAheadTest() { fs::create_directories(dir); }

  std::string Made(const std::string& file, const std::string& bytes) {
    test::WriteAll(dir / file, bytes);
    return PathToSjis(dir / file);
  }
  bool ReadAhead4(const std::string& name) { return vlm.UmaFiles().ReadAhead(kKeyed, name, 4); }
  UmaFileCache::File* Held(const std::string& name) {
    IoStatus status;
    return vlm.UmaFiles().Get(kKeyed, name, &status, 4);
  }
};

// A file read ahead is the copy its first use finds; a missing one is not
// held and not shown.
TEST_F(UmaFileReadAheadTest, ReadsAFileForItsFirstUse) {
  const std::string name = Made("KEYS.IDX", "AAAABBBB");
  ASSERT_TRUE(ReadAhead4(name));
  UmaFileCache::File* ahead = Held(name);
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(ahead->bytes(), "AAAABBBB");
  EXPECT_EQ(ahead->FindFirstBytes("BBBB"), 1);
  EXPECT_FALSE(ReadAhead4(PathToSjis(dir / "NONE.IDX")));
}

// A use in progress keeps what it holds: a copy already held is not read
// again (though the file changed, until its next use), and no copy makes
// room for one read ahead.
TEST_F(UmaFileReadAheadTest, LeavesEveryHeldCopyAsItIs) {
  const std::string first = Made("K0.IDX", "AAAA");
  UmaFileCache::File* held = Held(first);
  ASSERT_NE(held, nullptr);
  const std::string_view bytes = held->bytes();
  test::WriteAll(dir / "K0.IDX", "ZZZZYYYY");
  EXPECT_TRUE(ReadAhead4(first));
  EXPECT_EQ(bytes, "AAAA");
  EXPECT_EQ(held->bytes().data(), bytes.data());
  // Read ahead until the cache's bound refuses one: every copy held before
  // stays, the first with its bytes where they were.
  int i = 1;
  while (i < 1000 && ReadAhead4(Made("K" + std::to_string(i) + ".IDX", "BBBB"))) {
    ++i;
  }
  ASSERT_LT(i, 1000) << "the held copies have no bound";
  EXPECT_GT(i, 2);
  UmaFileCache::File* second = Held(PathToSjis(dir / "K1.IDX"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->bytes(), "BBBB");
  EXPECT_EQ(held->bytes().data(), bytes.data()) << "the first copy was dropped";
}

// While a batch writes the store nothing is read ahead.
TEST_F(UmaFileReadAheadTest, ReadsNothingDuringABatch) {
  const std::string name = Made("KEYS.IDX", "AAAA");
  RegistrationBatch batch(vlm);
  ASSERT_TRUE(batch.active());
  EXPECT_FALSE(ReadAhead4(name));
}

// A birth year's horse indexes (both parts) and race-history index are read
// ahead where they exist.
TEST_F(UmaFileReadAheadTest, ReadsABirthYearsIndexes) {
  const fs::path year = SjisToPath(vlm.UmDataDir) / "2020";
  fs::create_directories(year);
  test::WriteAll(year / "UD20201.IDX", std::string(64, 'a'));
  test::WriteAll(year / "UD20202.IDX", std::string(128, 'b'));
  test::WriteAll(year / "UR2020.IDX", std::string(5, 'c'));
  EXPECT_EQ(vlm.ReadAheadHorseIndexes(2020), 3);
  EXPECT_EQ(vlm.ReadAheadHorseIndexes(2019), 0);
  IoStatus status;
  const UmaFileCache::File* race =
      vlm.UmaFiles().Get(UmaFileCache::Kind::kRaceIndex, PathToSjis(year / "UR2020.IDX"), &status);
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(race->bytes(), "ccccc");
}

}  // namespace
}  // namespace zelq
