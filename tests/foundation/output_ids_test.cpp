/*
 * Checks how race, horse and person codes are turned into the ids written to text and CSV output.
 * Each kind has a text and a CSV function, and the characters of TextOut.EnvFlag decide separately
 * for each whether a two-letter prefix goes in front. StripIdPrefix goes the other way and takes
 * such a prefix off, without needing any settings.
 */
#include "foundation/output_ids.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

class OutputIdsTest : public test::VlmTest {
 protected:
  void SwitchOn(int n) { env_.vlm().TextOut.EnvFlag.Set(n, '1'); }
};

TEST_F(OutputIdsTest, DefaultSettingsWriteNoPrefix) {
  EXPECT_EQ(RaceIdForCsv("2024052505021201"), "2024052505021201");
  EXPECT_EQ(RaceIdForText("2024052505021201"), "2024052505021201");
  EXPECT_EQ(UmaIdForCsv("2019104567"), "2019104567");
  // Numeric codes are padded with zeros to five digits, and 0 counts as no code and gives an empty
  // string.
  EXPECT_EQ(KisiCodeForText(123), "00123");
  EXPECT_EQ(ChokCodeForCsv(1), "00001");
  EXPECT_EQ(KisiCodeForText(0), "");
  EXPECT_EQ(KisiCodeForCsv(0), "");
  EXPECT_EQ(RaceIdForText("   "), "");
  // Only an entirely blank id becomes empty; one with other characters keeps its spaces.
  EXPECT_EQ(RaceIdForText(" 12 "), " 12 ");  // kept as given
}

TEST_F(OutputIdsTest, EachSwitchAddsItsOwnPrefix) {
  struct Case {
    int flag;
    std::string text, csv;  // with only that switch on
  } cases[] = {
      {3, "RX2024052505021201|2019104567|00123|00456", "2024052505021201|2019104567|00123|00456"},
      {4, "2024052505021201|UX2019104567|00123|00456", "2024052505021201|2019104567|00123|00456"},
      {5, "2024052505021201|2019104567|KX00123|00456", "2024052505021201|2019104567|00123|00456"},
      {6, "2024052505021201|2019104567|00123|CX00456", "2024052505021201|2019104567|00123|00456"},
      {7, "2024052505021201|2019104567|00123|00456", "RX2024052505021201|2019104567|00123|00456"},
      {8, "2024052505021201|2019104567|00123|00456", "2024052505021201|UX2019104567|00123|00456"},
      {9, "2024052505021201|2019104567|00123|00456", "2024052505021201|2019104567|KX00123|00456"},
      {10, "2024052505021201|2019104567|00123|00456", "2024052505021201|2019104567|00123|CX00456"},
  };
  for (const Case& c : cases) {
    // Resetting the whole string turns switches 3 to 10 off again, so the switch of the previous
    // case cannot leak into this one. Switches 3 to 6 act on the text ids and 7 to 10 on the CSV
    // ids, in the order RX, UX, KX, CX.
    env_.vlm().TextOut.EnvFlag = FlagString("1100000000000011111");
    SwitchOn(c.flag);
    EXPECT_EQ(RaceIdForText("2024052505021201") + "|" + UmaIdForText("2019104567") + "|" +
                  KisiCodeForText(123) + "|" + ChokCodeForText(456),
              c.text)
        << c.flag;
    EXPECT_EQ(RaceIdForCsv("2024052505021201") + "|" + UmaIdForCsv("2019104567") + "|" +
                  KisiCodeForCsv(123) + "|" + ChokCodeForCsv(456),
              c.csv)
        << c.flag;
  }
}

TEST_F(OutputIdsTest, BlankIdsAndCodesOutsideTheRange) {
  // Switch 4 puts UX before text ids and switch 9 puts KX before CSV codes, so an empty result
  // below shows that a missing id does not come out as a bare prefix.
  SwitchOn(4);
  SwitchOn(9);
  EXPECT_EQ(UmaIdForText(""), "");
  EXPECT_EQ(UmaIdForText("  "), "");
  EXPECT_EQ(KisiCodeForCsv(123), "KX00123");
  // 99999 is the largest code that fits five digits; 100000 and negative numbers give an empty
  // string, not a cut or signed number.
  EXPECT_EQ(KisiCodeForCsv(99999), "KX99999");
  EXPECT_EQ(KisiCodeForCsv(100000), "");
  EXPECT_EQ(KisiCodeForCsv(-5), "");
}

TEST(OutputIds, StripIdPrefix) {
  struct Case {
    const char* id;
    const char* expected;
  } cases[] = {
      {"ux2019104567", "2019104567"}, {"RX2024052505021201", "2024052505021201"},
      {"Kx00123", "00123"},           {"cX00456", "00456"},
      {"AX12", "AX12"},               {"X", "X"},
      {"", ""},                       {"RY1", "RY1"},
  };
  // The prefix is recognised in either case, but both letters must match: AX and RY stay, and so
  // does a lone X.
  for (const Case& c : cases) EXPECT_EQ(StripIdPrefix(c.id), c.expected) << c.id;
}

}  // namespace
}  // namespace zelq
