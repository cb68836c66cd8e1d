/*
 * Checks how EntJvTK files TK records into weekly files under DE_DATA. Each test hands built
 * records to the store and then reads the week's file back as lines, one per race. The tests cover
 * where a line is cut, which week's file takes it, when a newer record replaces it and which
 * records are refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "breeding_fixtures.h"
#include "foundation/text_files.h"

namespace zelq {
namespace {

using test::TkRecord;

class TokuStoreTest : public test::StoreFixture {
 protected:
  // The year folder is fixed, so date8 must be a day of 2024, and the date must be the one the
  // file is named after.
  std::filesystem::path Week(const char* date8) const {
    return Data(std::string("DE_DATA/2024/TK") + date8 + ".DAT");
  }
  std::vector<std::string> Lines(const char* date8) const {
    std::string text = ReadAll(Week(date8));
    return SplitTextLines(text);
  }
};

TEST_F(TokuStoreTest, OneLinePerRaceCutAfterItsLastHorse) {
  ASSERT_TRUE(vlm().EntJvTK(TkRecord("2024060805030411", "20240520", 3)));
  ASSERT_TRUE(vlm().EntJvTK(TkRecord("2024060805030412", "20240520", 1)));
  const std::vector<std::string> lines = Lines("20240608");
  ASSERT_EQ(lines.size(), 2u);
  // 655 bytes come before the horses and each horse takes 70: three end at 865, one at 725.
  EXPECT_EQ(lines[0], TkRecord("2024060805030411", "20240520", 3).substr(0, 655 + 3 * 70));
  EXPECT_EQ(lines[1].size(), 725u);
}

TEST_F(TokuStoreTest, ASundayRaceJoinsTheSaturdayFile) {
  ASSERT_TRUE(vlm().EntJvTK(TkRecord("2024060805030411", "20240520", 2)));
  ASSERT_TRUE(vlm().EntJvTK(TkRecord("2024060905030511", "20240520", 2)));
  EXPECT_EQ(Lines("20240608").size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(Week("20240609")));
}

TEST_F(TokuStoreTest, ARaceIsReplacedOnlyByALaterRecord) {
  ASSERT_TRUE(vlm().EntJvTK(TkRecord("2024060805030411", "20240520", 2)));
  ASSERT_TRUE(vlm().EntJvTK(TkRecord("2024060805030412", "20240520", 2)));
  struct Case {
    const char* make;
    int horses;
    bool replaced;
  } cases[] = {{"20240519", 5, false}, {"20240520", 5, false}, {"20240527", 4, true}};
  // The cases build on each other in one file. An equal make date does not replace, and a dropped
  // record still returns true.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make);
    EXPECT_TRUE(vlm().EntJvTK(TkRecord("2024060805030411", c.make, c.horses)));
    const std::vector<std::string> lines = Lines("20240608");
    ASSERT_EQ(lines.size(), 2u);
    // A replaced race goes to the end of the file.
    EXPECT_EQ(lines[c.replaced ? 1 : 0].size(), 655u + 70 * (c.replaced ? 4 : 2));
  }
}

TEST_F(TokuStoreTest, RefusesRecordsWithoutUsableHorses) {
  const std::string good = TkRecord("2024060805030411", "20240520", 2);
  // Two horses need 655 + 140 = 795 bytes.
  std::string shortRecord = good.substr(0, 700);  // says 2 horses, holds less
  for (const std::string& r :
       {TkRecord("2024060805030411", "20240520", 0), TkRecord("2024060805030411", "20240520", 2, 301),
        shortRecord, "XX" + good.substr(2), std::string("TK")}) {
    EXPECT_FALSE(vlm().EntJvTK(r));
  }
  EXPECT_FALSE(std::filesystem::exists(Week("20240608")));
}

}  // namespace
}  // namespace zelq
