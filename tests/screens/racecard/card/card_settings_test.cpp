// The race card's settings in "ZELQ.INI": short switch texts of an older
// file are completed from the defaults, the default tab is read within its
// range, and the window's place is kept.
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "screens/racecard/card/card_settings.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class CardSettingsTest : public test::VlmTest {
 protected:
  void LoadFrom(const std::string& text) {
    test::WriteAll(SjisToPath(Vlm().IniFilePath()), text);
    ASSERT_TRUE(Vlm().LoadIniFile());
  }
};

TEST_F(CardSettingsTest, AnOlderFilesShortSwitchesTakeTheDefaultsFromThereOn) {
  LoadFrom("[DENMA_MAIN]\r\nWindowFlag=1111111111111111111111111111111111111111\r\n"
           "WindowFlag2=0043\r\nWindowLeft=15\r\nSTColorV=120\r\n");
  const std::string flag = Vlm().DenmaMain.WindowFlag.str();
  ASSERT_EQ(flag.size(), 67u);
  EXPECT_EQ(flag.substr(0, 40), std::string(40, '1'));
  EXPECT_EQ(flag.substr(40), std::string(kDenmaMainFlagDefault).substr(40));
  EXPECT_EQ(CardSettings().WindowFlag2.str(), "0043000000000");
  EXPECT_EQ(CardDefaultTab(), 0);  // 43 lies above 42: no default tab
  EXPECT_EQ(CardSettings().WindowLeft, 15);
  EXPECT_EQ(CardSettings().WindowTop, 0);
  EXPECT_EQ(CardSettings().STColorV, 120);

  LoadFrom("[DENMA_MAIN]\r\nWindowFlag2=0017\r\n");
  EXPECT_EQ(CardDefaultTab(), 17);
}

TEST_F(CardSettingsTest, ThePlaceIsWrittenBack) {
  CardSettings().WindowWidth = 800;
  CardSettings().WindowFlag2.Set(7, '1');
  ASSERT_TRUE(Vlm().SaveIniFile());
  CardSettings().WindowWidth = 0;
  ASSERT_TRUE(Vlm().LoadIniFile());
  EXPECT_EQ(CardSettings().WindowWidth, 800);
  EXPECT_TRUE(CardSettings().WindowFlag2.IsOn(7));
}

}  // namespace
}  // namespace zelq
