#include "foundation/race_key_text.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;

std::string S(const char* utf8) { return Utf8ToSjis(utf8); }

// Today is 2024-06-01, so "24" is 2024.
TEST_F(VlmTest, RaceKeyTextInEveryStyle) {
  struct Case {
    const char* key;
    int style;
    const char* text;
  } cases[] = {
      {"05242C11", 0, "2東C"},
      {"05242C11", 1, "2東京C"},
      {"05242C11", 2, "2回東京12日目"},
      {"05242C11", 3, "２回東京12日目"},
      {"05242C11", 4, "２回東京12日目11Ｒ"},
      {"05242C11", 5, "2024年2東12 11R"},
      {"05242C11", 6, "2024年２回東京12日目"},
      {"05242C11", 7, "2024年２回東京12日目11Ｒ"},
      {"05242C11", 8, "2024年2回東京12日目11R"},
      {"05242C11", 9, "2東C"},
      {"05242C11", 10, "2東12"},
      {"05242C11", 11, "2東京12"},
      {"05242C11", 12, "2024年2東C 11R"},
      {"05242C11", 13, "2回東京C日目"},
      {"05242C11", 14, "2東12 11R"},
      {"05242C11", 15, "東京11R"},
      {"05242C11", 16, "2東C"},
      {"05242C11", 255, "2東C"},
      // One-digit numbers: full-width digits in 3 and 4, padded "%2d" elsewhere.
      {"08243501", 3, "３回京都５日目"},
      {"08243501", 4, "３回京都５日目１Ｒ"},
      {"08243501", 5, "2024年3京5  1R"},
      {"08243501", 8, "2024年3回京都5日目 1R"},
      {"08243501", 14, "3京5  1R"},
      {"08243501", 15, "京都 1R"},
      // Race 0 (a meeting-day key): blanks in place of the race.
      {"052435", 5, "2024年3東5    "},
      {"052435", 15, "東京   "},
      // A local course: course name in 5, unknown letter and name elsewhere.
      {"442435", 5, "2024年大井    "},
      {"442435", 12, "2024年大井    "},
      {"442435", 0, "3？5"},
      {"442435", 2, "3回大井5日目"},
      {"442435", 15, "不明   "},
      // A year more than ten years ahead reads as 19yy.
      {"05952101", 6, "1995年２回東京１日目"},
      // Letter racecourse codes and short keys give nothing.
      {"A5243501", 0, ""},
      {"A5243501", 5, ""},
      {"A5243501", 15, ""},
      {"05243", 0, ""},
      {"00243501", 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RaceKeyText(c.key, static_cast<uint8_t>(c.style)), S(c.text))
        << c.key << " style " << c.style;
  }
}

TEST_F(VlmTest, KaisaiTextOfMeetingDayKeys) {
  EXPECT_EQ(KaisaiText("05242C"), S("2024年2回東京12日目"));
  EXPECT_EQ(KaisaiText("052435"), S("2024年3回東京5日目"));
  EXPECT_EQ(KaisaiText("442435"), S("2024年3回不明5日目"));
  EXPECT_EQ(KaisaiText(""), "");
  EXPECT_EQ(KaisaiText("      "), "");
  EXPECT_EQ(KaisaiText("0524"), "");
}

TEST(OrderDayMeetings, SortsTwoOrThreeEntriesByRacecourse) {
  struct Case {
    const char* keys;
    const char* ordered;
  } cases[] = {
      {"08243505243503243c", "03243c052435082435"},
      {"082435052435", "052435082435"},
      {"052435", "052435"},
      {"082435052435032435042435", "082435052435032435042435"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(OrderDayMeetings(c.keys), c.ordered) << c.keys;
}

}  // namespace
}  // namespace zelq
