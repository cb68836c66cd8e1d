// The time analysis window's settings in "ZELQ.INI" [TIME] and its rules
// without widgets: the user tabs' titles and layout commands and the
// stepping through the tabs.
#include "screens/analysis/time/tana_tabs.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/results/race/results_layout_edits.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class TanaTabsTest : public test::VlmTest {};

TEST_F(TanaTabsTest, AShortStoredWindowFlagTakesTheDefaultsTailAndEverythingRoundTrips) {
  test::WriteAll(SjisToPath(Vlm().IniFilePath()), "[TIME]\r\nWindowFlag=10\r\n");
  ASSERT_TRUE(Vlm().LoadIniFile());
  TanaState& s = TanaSettings();
  EXPECT_EQ(s.WindowFlag.str(), "101000000");
  EXPECT_TRUE(s.Stripes());
  EXPECT_FALSE(s.ImageCsvNames());
  EXPECT_TRUE(s.CsvNames());
  EXPECT_EQ(s.Tab(), 0);
  s.SetTab(13);
  s.SetTimeStyle(3);
  s.SetStripes(false);
  s.SetUnderline(true);
  s.SetLarge(true);
  s.DispFieldFlag[7] = "141100";
  s.TabTitle[2] = SJ(u8"速い");
  ASSERT_TRUE(Vlm().SaveIniFile());
  s = TanaState{};
  ASSERT_TRUE(Vlm().LoadIniFile());
  EXPECT_EQ(s.WindowFlag.str(), "001130311");
  EXPECT_EQ(s.Tab(), 13);
  EXPECT_EQ(s.TimeStyle(), 3);
  EXPECT_FALSE(s.Stripes());
  EXPECT_TRUE(s.Underline());
  EXPECT_TRUE(s.Large());
  EXPECT_EQ(s.DispFieldFlag[7], "141100");
  EXPECT_EQ(s.TabTitle[2], SJ(u8"速い"));
  // An empty layout is its default.
  EXPECT_EQ(TanaTabLayout(s, 0), TanaDefaultLayout(0));
  EXPECT_EQ(TanaTabLayout(s, 7), "141100");
}

TEST_F(TanaTabsTest, TabTitles) {
  // 24 bytes cut to 20 at a character boundary, after one "★".
  EXPECT_EQ(TanaTabTitle(1, SJ(u8"あいうえおかきくけこさし")), SJ(u8"★あいうえおかきくけこ"));
  EXPECT_EQ(TanaTabTitle(1, "A" + SJ(u8"あいうえおかきくけこさ")), SJ(u8"★Aあいうえおかきくけ "));
  EXPECT_EQ(TanaTabTitle(2, SJ(u8"★速")), SJ(u8"★速"));
  EXPECT_EQ(TanaTabTitle(3, ""), SJ(u8"★３"));
  EXPECT_EQ(TanaTabTitle(4, "  x  "), SJ(u8"★x"));
  // Renaming: an answer equal to the prefilled text stores nothing.
  EXPECT_EQ(TanaRenamedTitle(3, "", SJ(u8"３")), std::nullopt);
  EXPECT_EQ(TanaRenamedTitle(3, "old", " old "), std::nullopt);
  EXPECT_EQ(TanaRenamedTitle(3, "old", SJ(u8" 新しい ")), SJ(u8"新しい"));
  // Space and Shift+Space go round the 14 tabs.
  EXPECT_EQ(TanaStepTab(13, false), 0);
  EXPECT_EQ(TanaStepTab(0, true), 13);
  EXPECT_EQ(TanaStepTab(5, false), 6);
}

TEST_F(TanaTabsTest, LayoutCommands) {
  std::string layout = "141100106100";
  // The first shown entry of the item is hidden, then the next one.
  EXPECT_TRUE(HideLayoutItem(layout, 0));
  EXPECT_EQ(layout, "141000106100");
  EXPECT_TRUE(HideLayoutItem(layout, 0));
  EXPECT_EQ(layout, "141000106000");
  EXPECT_FALSE(HideLayoutItem(layout, 103));
  std::string coded = "1A3";
  EXPECT_TRUE(HideLayoutItem(coded, 103));
  EXPECT_EQ(coded, "0A3");
  // The columns as a layout; the markers are gone from it.
  const TanaColumns star =
      BuildTanaColumns(kTanaFixedTabs, {std::string("177141176106"), "", "", "", "", "", "", ""});
  EXPECT_EQ(LayoutOfColumns(star), "141106");
  EXPECT_EQ(LayoutOfColumns(BuildTanaColumns(5, {})).size(), 105u * 3);
  EXPECT_EQ(LayoutOfColumns(TanaColumns{}), "");
}

}  // namespace
}  // namespace zelq
