/*
 * Checks that the local JV-Link follows the JV-Data folder of the settings: a folder chosen while
 * running is recognised at the next check and survives saving and loading the settings file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "intake/jv_link.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;

TEST_F(VlmTest, TheLocalJvLinkServesTheJvDataFolderOfTheSettings) {
  TVLM& v = env_.vlm();
  EXPECT_EQ(v.JvDataDir, v.VelmorDir + "JV_DATA/");
  EXPECT_FALSE(v.CheckJvLink());
  EXPECT_FALSE(v.JvLinkRecognised);
  EXPECT_EQ(v.jvLink().Version(), "0460");

  // A folder chosen later is served without a restart, and kept.
  const std::filesystem::path chosen = env_.dir() / "elsewhere";
  std::filesystem::create_directories(chosen / "stored");
  v.JvDataDir = PathToSjis(chosen) + "/";
  EXPECT_TRUE(v.CheckJvLink());
  EXPECT_TRUE(v.JvLinkRecognised);
  ASSERT_TRUE(v.SaveIniFile());
  // Emptied so that the folder compared below can only have come from the file.
  v.JvDataDir.clear();
  ASSERT_TRUE(v.LoadIniFile());
  EXPECT_EQ(v.JvDataDir, PathToSjis(chosen) + "/");
}

}  // namespace
}  // namespace zelq
