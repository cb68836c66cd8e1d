// The browser window's rules: its first bounds, how it is kept on the
// screen, its caption, the text size kept in the settings and the page
// counter of its back button.
#include "settings/browser_window.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Width and height are chosen separately and then centred. A screen up to 1000 wide gets 80
// percent of its width, a wider one 1024; up to 700 high gets 75 percent, a higher one 640. So 800
// x 600 gives 640 x 450 at (800 - 640) / 2 = 80 and (600 - 450) / 2 = 75. Halves are cut toward
// zero: (1001 - 1024) / 2 gives a left of -11.
TEST(BrowserWindow, OpensCentredAtItsDefaultSizeOnEachScreen) {
  struct Case {
    int screenWidth, screenHeight;
    BrowserBounds bounds;
  };
  const Case cases[] = {
      {1280, 1024, {128, 192, 1024, 640}}, {800, 600, {80, 75, 640, 450}},
      {1000, 700, {100, 87, 800, 525}},    {1001, 701, {-11, 30, 1024, 640}},
      {1920, 1080, {448, 220, 1024, 640}}, {1024, 600, {0, 75, 1024, 450}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultBrowserBounds(c.screenWidth, c.screenHeight), c.bounds)
        << c.screenWidth << "x" << c.screenHeight;
  }
}

TEST(BrowserWindow, WritesTheDefaultsOnceAndThenTakesTheStoredBounds) {
  test::TestVlm env;
  MainWindowSettings& m = Shared().MainWindow;
  // A width of -99 stands for bounds not stored yet. The first StoredBrowserBounds call then works
  // out the defaults and writes all four values back.
  EXPECT_EQ(m.BrowsWidth, -99);
  EXPECT_EQ(StoredBrowserBounds(1280, 1024), (BrowserBounds{128, 192, 1024, 640}));
  EXPECT_EQ(m.BrowsLeft, 128);
  EXPECT_EQ(m.BrowsTop, 192);
  EXPECT_EQ(m.BrowsWidth, 1024);
  EXPECT_EQ(m.BrowsHeight, 640);
  // Kept bounds come back unchanged, even with a top of -20 and a width of 50; correcting them is
  // left to KeepBrowserOnScreen.
  KeepBrowserBounds({10, -20, 50, 300});
  EXPECT_EQ(StoredBrowserBounds(1280, 1024), (BrowserBounds{10, -20, 50, 300}));
}

// The limits leave some slack, so a slight overhang is not touched. A width of 1380 stays while
// 1381 is cut to 1280, and a right edge at -490 + 500 = 10 stays while one at -495 + 500 = 5 moves
// the window to left 0.
TEST(BrowserWindow, ComesBackOntoTheScreenOnActivation) {
  struct Case {
    const char* what;
    BrowserBounds stored, kept;
  };
  // On a 1280 x 1024 screen.
  const Case cases[] = {
      {"a width of 50", {10, 10, 50, 300}, {10, 10, 200, 300}},
      {"a top of -20", {10, -20, 500, 300}, {10, 0, 500, 300}},
      {"a top of -10", {10, -10, 500, 300}, {10, -10, 500, 300}},
      {"a top below the screen", {10, 1015, 500, 300}, {10, 0, 500, 300}},
      {"a width beyond the screen", {0, 0, 1381, 300}, {0, 0, 1280, 300}},
      {"a width just within", {0, 0, 1380, 300}, {0, 0, 1380, 300}},
      {"a height of 40", {0, 0, 500, 40}, {0, 0, 500, 100}},
      {"a height beyond the screen", {0, 0, 500, 1075}, {0, 0, 500, 1024}},
      {"right edge left of the screen", {-495, 0, 500, 300}, {0, 0, 500, 300}},
      {"right edge at 10", {-490, 0, 500, 300}, {-490, 0, 500, 300}},
      {"left beyond the screen", {1271, 0, 500, 300}, {0, 0, 500, 300}},
      {"a sound window", {128, 192, 1024, 640}, {128, 192, 1024, 640}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeepBrowserOnScreen(c.stored, 1280, 1024), c.kept) << c.what;
}

TEST(BrowserWindow, CaptionOfTheOnlineHelpFollowsThePageTitle) {
  struct Case {
    const char* caption;
    std::string shown, afterLoad;
    bool help;
  };
  const Case cases[] = {
      {"HELP", SJ(u8"オンラインヘルプ for ZELQ"), SJ(u8"◆ヘルプ:Topic"), true},
      {"help", SJ(u8"オンラインヘルプ for ZELQ"), SJ(u8"◆ヘルプ:Topic"), true},
      {"Help", SJ(u8"オンラインヘルプ for ZELQ"), SJ(u8"◆ヘルプ:Topic"), true},
      {"Helper", "Helper", "Helper", false},
      {"", "", "", false},
  };
  for (const Case& c : cases) {
    // A new core for each row keeps one caption's HelpMode out of the next. "Helper" shows that
    // the whole caption must match, in upper or lower case.
    BrowserCore core;
    EXPECT_EQ(core.OpenCaption(c.caption), c.shown) << c.caption;
    EXPECT_EQ(core.HelpMode, c.help) << c.caption;
    EXPECT_EQ(core.CaptionAfterLoad("Topic"), c.afterLoad) << c.caption;
  }
}

TEST(BrowserWindow, PageCounterDrivesTheBackButton) {
  BrowserCore core;
  // Starting at -1 lets the first page bring the counter to 0, where there is nothing to go back
  // to.
  EXPECT_EQ(core.PageCounter, -1);
  core.NavigationStarted();  // the first page
  core.NavigationStarted();
  core.NavigationStarted();
  EXPECT_EQ(core.PageCounter, 2);
  // Back from the third page: -2 for the way back and +1 for the navigation
  // that follows it; the button stays only while the counter is above 0.
  EXPECT_FALSE(core.Back());
  core.NavigationStarted();
  EXPECT_EQ(core.PageCounter, 1);
  // Forward and its navigation add 3 together, 1 + 2 + 1 = 4. Back then takes off 2, and the
  // remaining 2 is above 0, so it returns true.
  core.Forward();
  core.NavigationStarted();
  EXPECT_EQ(core.PageCounter, 4);
  EXPECT_TRUE(core.Back());
}

TEST(BrowserWindow, KeepsTheTextSizeInItsFlagAndFollowsOnlyWebAddresses) {
  test::TestVlm env;
  FlagString& flags = Shared().MainWindow.WindowFlag2;
  EXPECT_EQ(StoredBrowserTextSize(), 2);  // the default's character 18
  KeepBrowserTextSize(4);
  EXPECT_EQ(flags.At(kBrowserTextSizeFlag), '4');
  // Sizes run from 0 to 4; 7 is ignored and the stored '4' stays.
  KeepBrowserTextSize(7);
  EXPECT_EQ(flags.At(kBrowserTextSizeFlag), '4');
  // Set directly, past the range check of KeepBrowserTextSize, to show that reading an unusable
  // character gives -1.
  flags.Set(kBrowserTextSizeFlag, '9');
  EXPECT_EQ(StoredBrowserTextSize(), -1);
  for (int size = 0; size < 4; ++size) {
    EXPECT_LT(BrowserZoomOfTextSize(size), BrowserZoomOfTextSize(size + 1)) << size;
  }
  EXPECT_EQ(BrowserZoomOfTextSize(2), 1.0);
  // The scheme is compared without regard to case, and "https:" alone fails because the slashes
  // are needed too.
  const std::pair<const char*, bool> addresses[] = {
      {"http://127.0.0.1/", true},
      {"HTTPS://example.net/a", true},
      {"https:", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://host/", false},
      {"data:text/html,x", false},
      {"", false},
  };
  for (const auto& [url, ok] : addresses) EXPECT_EQ(IsBrowsableAddress(url), ok) << url;
}

}  // namespace
}  // namespace zelq
