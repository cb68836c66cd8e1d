// The colour dialog's custom colours in "VLCOLORS.LST".
#include "foundation/custom_colors.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class CustomColorsTest : public test::VlmTest {
 protected:
  void SetUp() override { std::filesystem::create_directories(SjisToPath(env_.vlm().ProgramDir)); }
  std::filesystem::path File() const { return SjisToPath(CustomColorsPath()); }
};

TEST_F(CustomColorsTest, MissingFileGivesWhiteAndASaveReadsBack) {
  CustomColors colors = LoadCustomColors();
  for (Color c : colors) EXPECT_EQ(c, 0xFFFFFFu);
  colors[0] = 0x0000FF;
  colors[15] = 0xABCDEF;
  ASSERT_TRUE(SaveCustomColors(colors));
  const std::string text = test::ReadAll(File());
  // Each line is 15 characters long: seven for "ColorA=", six hex digits and two for the line
  // break. The first 30 are therefore colours 0 and 1, and the last 15 are colour 15, whose letter
  // is P.
  EXPECT_EQ(text.substr(0, 30), "ColorA=0000FF\r\nColorB=FFFFFF\r\n");
  EXPECT_EQ(text.substr(text.size() - 15), "ColorP=ABCDEF\r\n");
  EXPECT_EQ(LoadCustomColors(), colors);
}

TEST_F(CustomColorsTest, BrokenLinesLeaveTheirColourWhite) {
  // Each bad line fails in its own way: G is no hex digit, Q lies past the last letter P, 1234 is
  // two digits short and junk has no key. ColorA is absent, so index 0 must stay white as well.
  test::WriteAll(File(),
                 "ColorB=00ff00\r\nColorC=12345G\r\nColorQ=000000\r\nColorD=1234\r\n"
                 "junk\r\nColorE=000000");
  const CustomColors colors = LoadCustomColors();
  EXPECT_EQ(colors[1], 0x00FF00u);  // lower-case digits are read too
  EXPECT_EQ(colors[2], 0xFFFFFFu);
  EXPECT_EQ(colors[3], 0xFFFFFFu);
  EXPECT_EQ(colors[4], 0x000000u);  // a last line without its line break
  EXPECT_EQ(colors[0], 0xFFFFFFu);
}

}  // namespace
}  // namespace zelq
