/*
 * Checks the colours picked for corrected times, speeds and last three furlong times. The
 * corrected time colour depends on the scheme character in the shared window state as well as on
 * the value, so SetScheme has to run before each lookup.
 */
#include "foundation/time_colors.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

class TimeColorsTest : public test::VlmTest {
 protected:
  void SetScheme(char scheme) { Vlm().MainWindow.WindowFlag.Set(7, scheme); }
};

TEST_F(TimeColorsTest, CorrectedTimeColoursOfEachScheme) {
  // The row for scheme 2 expects this back colour, and the row for scheme 4 the colour passed as
  // the second argument.
  Vlm().MainWindow.BackColor = 0x123456;
  const struct {
    char scheme;
    int value;
    Color expected;
  } cases[] = {
      {'0', 0, 0xFFFFFF},   {'0', 89, 0xC0C0C0},  {'0', 90, 0xFFFF00},  {'0', 94, 0xFFFF00},
      {'0', 95, 0x00FFFF},  {'0', 99, 0x00FFFF},  {'0', 100, 0xFF60FF}, {'0', 130, 0xFF60FF},
      {'1', 0, 0xFFFFFF},   {'1', 80, 0xFFFFFF},  {'1', 85, 0xFFFF6E},  {'1', 89, 0xFFFF00},
      {'1', 90, 0xFFFF00},  {'1', 95, 0x6EFF91},  {'1', 99, 0x00FFFF},  {'1', 100, 0x00FFFF},
      {'1', 105, 0x0073FF}, {'1', 110, 0x0000FF}, {'2', 95, 0x123456},  {'3', 0, 0xFFFFFF},
      {'3', 89, 0xD8D8D8},  {'3', 90, 0xFFFF80},  {'3', 95, 0x80FFFF},  {'3', 100, 0xFF80FF},
      {'4', 100, 0xABCDEF},
  };
  for (const auto& c : cases) {
    SetScheme(c.scheme);
    EXPECT_EQ(HoseiTimeColor(c.value, 0xABCDEF), c.expected) << c.scheme << " " << c.value;
  }
}

TEST_F(TimeColorsTest, SpeedAndLastThreeFurlongColours) {
  // Speeds are in metres per second: 18.06 times 3.6 is 65.0 km/h. The first argument comes back
  // when the speed is too low for a colour, as at 17.0.
  EXPECT_EQ(SpeedColor(0x111111, 18.06), 0x0000FFu);  // 65.0 km/h
  EXPECT_EQ(SpeedColor(0x111111, 17.8), 0x4040FFu);
  EXPECT_EQ(SpeedColor(0x111111, 17.55), 0x8080FFu);  // 63.2 km/h
  EXPECT_EQ(SpeedColor(0x111111, 17.3), 0xD0D0FFu);
  EXPECT_EQ(SpeedColor(0x111111, 17.0), 0x111111u);

  EXPECT_EQ(Agari3FColor(25.0), 0x0000FFu);
  EXPECT_EQ(Agari3FColor(33.99), 0x0000FFu);
  // 33.99 has no exact float form, so this value differs slightly from the one above and must
  // still get the same colour.
  EXPECT_EQ(Agari3FColor(33.99f), 0x0000FFu);
  EXPECT_EQ(Agari3FColor(34.0), 0xFF0000u);
  EXPECT_EQ(Agari3FColor(34.99), 0xFF0000u);
  EXPECT_EQ(Agari3FColor(35.0), 0u);
  EXPECT_EQ(Agari3FColor(24.9), 0u);
  EXPECT_EQ(Agari3FColor(0), 0u);
}

}  // namespace
}  // namespace zelq
