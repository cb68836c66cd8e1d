#include "foundation/racecourse.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

std::string SjisPlace(const char* utf8) { return Utf8ToSjis(utf8); }

TEST(Racecourse, NamesAndLettersOfCentralCourses) {
  struct Case {
    int code;
    const char* name;
    const char* letter;
  } cases[] = {
      {0, "不明", "？"}, {1, "札幌", "札"}, {5, "東京", "東"},   {7, "中京", "名"},
      {10, "小倉", "小"}, {11, "不明", "？"}, {-1, "不明", "？"}, {255, "不明", "？"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceName(c.code), SjisPlace(c.name)) << c.code;
    EXPECT_EQ(PlaceLetter(c.code), SjisPlace(c.letter)) << c.code;
  }
}

TEST(Racecourse, CodeNamesOfCoursesAndCountries) {
  struct Case {
    const char* code;
    const char* name;
    const char* full;
    const char* letter;
  } cases[] = {
      {"05", "東京", "東京", "東"},
      {"44", "大井", "大井", "大"},
      {"32", "岩見", "岩見沢", "岩"},
      {"58", "札幌", "札幌(地方)", "札"},
      {"61", "中京", "中京(地方)", "名"},
      {"20", "----", "----", "--"},
      {"49", "----", "----", "--"},
      {"62", "不明", "不明", "？"},
      {"-1", "不明", "不明", "？"},
      {"xx", "不明", "不明", "？"},
      {"A4", "ｱﾒﾘｶ", "ｱﾒﾘｶ", "米"},
      {"A1", "----", "----", "--"},
      {"B2", "ｱｲﾙﾗ", "ｱｲﾙﾗﾝﾄﾞ", "愛"},
      {"C6", "ｲﾗｸ ", "ｲﾗｸ ", "ｲﾗ"},
      {"L0", "ﾀｲ--", "ﾀｲ--", "泰"},
      {"M2", "ﾏｶｵ-", "ﾏｶｵ", "澳"},
      {"M8", "ｶﾀｰﾙ", "ｶﾀｰﾙ", "ｶﾀ"},
      {"M9", "不明", "不明", "？"},  // index 130
      {"Z9", "不明", "不明", "？"},  // index 260
      {"A", "他国", "他国", "他"},   // no digit reads as 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceCodeName(c.code), SjisPlace(c.name)) << c.code;
    EXPECT_EQ(PlaceCodeFullName(c.code), SjisPlace(c.full)) << c.code;
    EXPECT_EQ(PlaceCodeLetter(c.code), SjisPlace(c.letter)) << c.code;
  }
  EXPECT_EQ(PlaceCodeLetter(""), SjisPlace("？"));
  EXPECT_EQ(PlaceCodeLetter("  "), SjisPlace("？"));
}

// Names are four bytes and letters two bytes wide for every code, so that the
// columns of the lists stay aligned.
TEST(Racecourse, EveryCellHasItsFixedWidth) {
  for (int n = 0; n <= 99; ++n) {
    char code[3] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), 0};
    EXPECT_EQ(PlaceCodeName(code).size(), 4u) << code;
    EXPECT_EQ(PlaceCodeLetter(code).size(), 2u) << code;
  }
  for (char l = 'A'; l <= 'Z'; ++l) {
    for (char d = '0'; d <= '9'; ++d) {
      const char code[3] = {l, d, 0};
      EXPECT_EQ(PlaceCodeName(code).size(), 4u) << code;
      EXPECT_EQ(PlaceCodeLetter(code).size(), 2u) << code;
    }
  }
}

TEST(Racecourse, OtherNumberings) {
  struct Case {
    const char* code;
    const char* alt;
    int siteAll;
    int site;
  } cases[] = {
      {"01", "08", 0, 0},  {"08", "00", 0, 0},  {"10", "03", 0, 0},  {"15", "", 0, 0},
      {"00", "", 0, 0},    {"30", "42", 36, 36}, {"31", "18", 1, 0},  {"44", "10", 20, 20},
      {"49", "--", 0, 0},  {"58", "35", 8, 8},   {"59", "36", 0, 0},  {"60", "41", 13, 0},
      {"61", "34", 25, 0}, {"62", "", 0, 0},     {"A4", "61", 0, 0},  {"M0", "75", 0, 0},
      {"A0", "", 0, 0},    {"M2", "？", 0, 0},   {"", "", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AltPlaceCode(c.code), SjisPlace(c.alt)) << c.code;
    EXPECT_EQ(LocalRacingSiteCodeAll(c.code), c.siteAll) << c.code;
    EXPECT_EQ(LocalRacingSiteCode(c.code), c.site) << c.code;
  }
  // The still-racing numbering reads the whole text.
  EXPECT_EQ(LocalRacingSiteCodeAll("443"), 20);
  EXPECT_EQ(LocalRacingSiteCode("443"), 0);
}

TEST(Racecourse, SortWeightByTheSecondCharacter) {
  struct Case {
    const char* key;
    int weight;
  } cases[] = {{"05241101", 9}, {"06", 8}, {"03", 7}, {"04", 6}, {"08", 5}, {"09", 4},
               {"07", 3},       {"01", 2}, {"02", 1}, {"10", 0}, {"4A", 10}, {"5", 0}};
  for (const Case& c : cases) EXPECT_EQ(PlaceSortWeight(c.key), c.weight) << c.key;
}

}  // namespace
}  // namespace zelq
