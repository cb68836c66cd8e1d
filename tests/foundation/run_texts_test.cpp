#include "foundation/run_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(RunTexts, FinishingPositions) {
  struct Case {
    int position, abnormality;
    const char* text;
  } cases[] = {{1, 0, " 1"}, {12, 0, "12"}, {0, 0, "--"}, {3, 1, "--"}, {3, 2, "--"},
               {3, 3, "--"}, {5, 4, " 5"},  {7, 7, " 7"}, {0, 4, "--"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FinishPosText(c.position, c.abnormality), c.text)
        << c.position << " " << c.abnormality;
  }
}

TEST(RunTexts, WeightsCarried) {
  struct Case {
    int tenths, apprentice;
    std::string text;
  } cases[] = {
      {575, 0, "57.5"},
      {575, 2, "57.5"},
      {550, 0, " 55 "},
      {550, 1, SJ(u8"55☆")},
      {550, 2, SJ(u8"55△")},
      {550, 3, SJ(u8"55▲")},
      {0, 0, SJ(u8" 未 ")},
      {0, 3, SJ(u8" 未 ")},
      {1000, 0, " 100 "},
      // A code beyond the three marks keeps the column width with a blank.
      {550, 4, SJ(u8"55　")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KinryoText(c.tenths, c.apprentice), c.text) << c.tenths << " " << c.apprentice;
  }
}

TEST(RunTexts, SexAndAge) {
  struct Case {
    int sex, age;
    std::string text;
  } cases[] = {{1, 3, SJ(u8"牡3 ")},
               {2, 10, SJ(u8"牝10")},
               {3, 1, SJ(u8"セ? ")},
               {0, 0, SJ(u8"？? ")},
               {2, 2, SJ(u8"牝2 ")}};
  for (const auto& c : cases) {
    EXPECT_EQ(SexAgeText(static_cast<std::uint8_t>(c.sex), c.age), c.text) << c.sex << c.age;
  }
}

TEST(RunTexts, ThreeDigitValues) {
  struct Case {
    int value;
    const char* text;
    const char* sp;
  } cases[] = {{5, "  5", "  5"},        {-5, " -5", " -5"},   {0, "---", " --"},
               {999, "---", " --"},      {1000, "---", " --"}, {998, "998", "998"},
               {-1234, "-1234", "-1234"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Int3Text(c.value), c.text) << c.value;
    EXPECT_EQ(Int3TextSp(c.value), c.sp) << c.value;
  }
}

class RunColorsTest : public test::VlmTest {};

TEST_F(RunColorsTest, SignedAmountsBySchemes) {
  struct Case {
    char scheme;
    Color plus, minus;
  } cases[] = {{'0', 0xFF0000, 0x0000FF}, {'1', 0x000000, 0x0000FF}, {'2', 0x0000FF, 0x000000},
               {'3', 0x0000FF, 0x008000}, {'4', 0x0000FF, 0xFF0000}, {'9', 0xFF0000, 0x0000FF}};
  for (const auto& c : cases) {
    Vlm().MainWindow.WindowFlag.Set(36, c.scheme);
    EXPECT_EQ(PlusMinusColor(false, 100), c.plus) << c.scheme;
    EXPECT_EQ(PlusMinusColor(true, 0), c.plus) << c.scheme;
    EXPECT_EQ(PlusMinusColor(false, -1), c.minus) << c.scheme;
    EXPECT_EQ(PlusMinusColor(true, -1), c.minus) << c.scheme;
    EXPECT_EQ(PlusMinusColor(false, 0), 0x000000u) << c.scheme;
  }
}

TEST_F(RunColorsTest, GridBackgroundsFromSettings) {
  EXPECT_EQ(GridBgColor(false), 0xDDFFFFu);
  EXPECT_EQ(GridBgColor(true), 0xEFEFEFu);
  Vlm().MainWindow.BackColor = 0x010203;
  Vlm().MainWindow.BackColor2 = 0x040506;
  EXPECT_EQ(GridBgColor(false), 0x010203u);
  EXPECT_EQ(GridBgColor(true), 0x040506u);
}

}  // namespace
}  // namespace zelq
