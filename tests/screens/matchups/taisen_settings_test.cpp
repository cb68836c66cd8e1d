// [TAISEN] WindowFlag: the mode in one character, older two-digit modes read.

#include "screens/matchups/taisen_settings.h"

#include <gtest/gtest.h>

namespace zelq::test {
namespace {

// Empty text yields the defaults, which write back as eight characters: five on/off switches, then
// mode, mark set and race mark kind.
TEST(TaisenSettingsTest, DefaultAndShortText) {
  const TaisenFlags f = ParseTaisenFlags("");
  EXPECT_FALSE(f.raceMarkColour);
  EXPECT_TRUE(f.odds);
  EXPECT_TRUE(f.comments);
  EXPECT_EQ(f.mode, 0);
  EXPECT_EQ(f.markSet, 1);
  EXPECT_EQ(f.raceMarkKind, 1);
  EXPECT_EQ(TaisenFlagsText(f), "01010011");
  // Text that stops early still has its leading characters read.
  EXPECT_EQ(ParseTaisenFlags("11").raceMarkColour, true);
}

TEST(TaisenSettingsTest, ModeTwelveKeepsTheLaterPositions) {
  TaisenFlags f;
  f.mode = 12;
  f.markSet = 3;
  f.raceMarkKind = 2;
  EXPECT_EQ(TaisenFlagsText(f), "01010C32");
  // The last text spells mode 12 with two digits, making nine characters; both must be taken as
  // the mode, or the 2 would land in the mark set.
  for (const char* text : {"01010C32", "01010c32", "010101232"}) {
    const TaisenFlags back = ParseTaisenFlags(text);
    EXPECT_EQ(back.mode, 12) << text;
    EXPECT_EQ(back.markSet, 3) << text;
    EXPECT_EQ(back.raceMarkKind, 2) << text;
  }
}

TEST(TaisenSettingsTest, EveryModeRoundTrips) {
  for (int m = 0; m < kTaisenModes; ++m) {
    TaisenFlags f;
    f.mode = m;
    // Neither 8 nor 3 is a default, so a shifted position or a fallback would show.
    f.markSet = 8;
    f.raceMarkKind = 3;
    const TaisenFlags back = ParseTaisenFlags(TaisenFlagsText(f));
    EXPECT_EQ(back.mode, m);
    EXPECT_EQ(back.markSet, 8);
    EXPECT_EQ(back.raceMarkKind, 3);
  }
}

TEST(TaisenSettingsTest, OutOfRangeValuesFallBack) {
  // Each bad character falls back to its own field's default, leaving the others unaffected.
  const TaisenFlags f = ParseTaisenFlags("01010Z94");
  EXPECT_EQ(f.mode, 0);
  EXPECT_EQ(f.markSet, 1);
  EXPECT_EQ(f.raceMarkKind, 1);
}

}  // namespace
}  // namespace zelq::test
