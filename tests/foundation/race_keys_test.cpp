/*
 * Checks the two ways of naming a race and the conversions between them. A long id carries the
 * full date, while the short key keeps only the year's last two digits and packs meeting and day
 * into one character each. Going back from key to id therefore needs the month and day from
 * outside and today's date to choose the century. The round-trip tests take the month and day from
 * a small calendar filled from the same ids.
 */
#include "foundation/race_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/code_chars.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A key is two characters of racecourse, two of year, one each of meeting and day, then optionally
// two of race and two of horse. Race runs from 1 to 32 on a numeric course and may reach 99 on a
// lettered one; horse runs from 1 to 64.
TEST(IsRaceKey, ChecksShapeRaceAndHorse) {
  struct Case {
    const char* key;
    bool want;
  } cases[] = {
      {"0524A8", true},       {"0524A801", true},     {"0524A833", false},
      {"0524A832", true},     {"0524A80165", false},  {"0524A80164", true},
      {"0524A80100", false},  {"0524A800", false},    {"A524A899", true},
      {"a524A899", true},     {"A524A8990099", false}, {"0524-801", false},
      {"0524A", false},       {"0524A80", false},     {"", false},
      {"0524zz", true},       {"0524A8 1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRaceKey(c.key), c.want) << c.key;
  // Katakana code characters are not letters of a race key.
  EXPECT_FALSE(IsRaceKey("0524" + SJ(u8"ｱ") + "1"));
}

// An id is an eight-digit date, then two characters each for course, meeting and day, then
// optionally race and horse. Its limits differ from those of a key: race stops at 16 on a numeric
// course, and 00 is accepted for both race and horse. Years run from 1800 to 3000, both included.
TEST(IsRaceId, ChecksDateCourseAndNumbers) {
  struct Case {
    const char* id;
    bool want;
  } cases[] = {
      {"20240525050212", true},      {"20240525050200", true},
      {"202405250A0101", false},     {"2024052505021201", true},
      {"2024052505021216", true},    {"2024052505021217", false},
      {"20240525A5021217", true},    {"20240525A5021299", true},
      {"202405250502120164", true},  {"202405250502120165", false},
      {"202405250502120100", true},  {"20241325050212", false},
      {"17991231050212", false},     {"20240525050012", true},
      {"20240525059912", true},      {"2024052505021", false},
      {"202405250502120", false},    {"2024052505-212", false},
      {"20240525350101", true},      {"20240525K60101", true},
      // The edges of each part in plain digits, and a byte of another kind.
      {"18000101050101", true},      {"30001231050101", true},
      {"17991231050101", false},     {"30010101050101", false},
      {"20240500050101", false},     {"20240532050101", false},
      {"20240525050000", true},      {"20240525059999", true},
      {"2024052505021200", true},    {"20240525a5021299", true},
      {"202405250502120064", true},  {"20240525K5021299", true},
      {"20240525A502129965", false}, {"2024052505021A01", false},
      {"2024052505021 01", false},   {"20240525 5021201", false},
      {"202405250502120A", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRaceId(c.id), c.want) << c.id;
}

// Values above 9 become letters, so meeting 02 and day 12 turn into "2C". Month and day of the
// month are dropped, and an id too short to hold a meeting and day gives an empty key.
TEST(RaceIdToRaceKey, PacksMeetingAndDayIntoCodeCharacters) {
  struct Case {
    const char* id;
    std::string want;
  } cases[] = {
      {"2024052505021201", "05242C01"},
      {"20240525050212", "05242C"},
      {"202405250502120107", "05242C0107"},
      {"20240525A5000095", "A52400" "95"},
      {"2024052505", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceIdToRaceKey(c.id), c.want) << c.id;
  // Numbers past the 62 digits and letters go on into half-width katakana, one byte each, so 63
  // and 99 still fit the six-byte layout.
  EXPECT_EQ(RaceIdToRaceKey("20240525356399"), "3524" + SJ(u8"ｲﾖ"));
}

class RaceKeyToRaceIdTest : public test::VlmTest {
 protected:
  void SetCurrentYear(int year) {
    // The clock must be set before UpdateToday, or the date taken over would still be the old one.
    env_.clock().Set(DateTime{year, 6, 1, 10, 0, 0, 0});
    env_.vlm().UpdateToday();
  }
};

TEST_F(RaceKeyToRaceIdTest, WidensTheYearAndReadsCodeCharactersWithoutCase) {
  // 2014 is the edge: 2024 lies exactly ten years ahead and still counts as this century. With
  // 2024 as today, "95" would be 71 years ahead and so reads as 1995.
  for (int year : {2014, 2024, 2060}) {
    SetCurrentYear(year);
    EXPECT_EQ(RaceKeyToRaceId("05242C01", "0525"), "2024052505021201") << year;
    EXPECT_EQ(RaceKeyToRaceId("05242c01", "0525"), "2024052505021201") << year;
  }
  SetCurrentYear(2024);
  struct Case {
    const char* key;
    std::string want;
  } cases[] = {
      {"05242C", "20240525050212"},
      {"05242C0107", "202405250502120107"},
      {"05952C", "19950525050212"},
      {"0524A833", ""},   // race 33: refused
      {"05242", ""},      // five bytes
      {"0524-801", ""},
      // a lettered racecourse is taken without validation
      {"K62400", "20240525K60000"},
      {"K624009", "20240525K600009"},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceKeyToRaceId(c.key, "0525"), c.want) << c.key;
}

// The calendar answers "on which date was this meeting day held"; here a
// map of meeting-day keys (the first six bytes of a race key) to "yymmdd".
class FakeCalendar {
 public:
  // Only the first six bytes form the map key, so ids of the same meeting day share one entry
  // whether or not they name a race or horse.
  void Add(const std::string& id) { dates_[RaceIdToRaceKey(id).substr(0, 6)] = id.substr(2, 6); }
  std::string GetKaisaiDate(const std::string& key) const {
    const auto it = dates_.find(key.substr(0, 6));
    return it == dates_.end() ? std::string() : it->second;
  }

 private:
  std::map<std::string, std::string> dates_;
};

TEST_F(RaceKeyToRaceIdTest, RaceIdsRoundTripThroughTheirKeysAndTheCalendar) {
  SetCurrentYear(2024);
  const char* ids[] = {
      // central racecourses
      "20240525050212", "2024052505021201", "202405250502120118", "20231224060812",
      "199612220905080111", "20240106010101", "2024010610053512",
      // local racecourses
      "2024052530010112", "202405254404020107", "20240525650101",
      // foreign and other lettered courses, race numbers in the 90s
      "20240525A5000095", "20241006K60000", "20241006B300000305",
      // meeting and day up to 35 are written as upper-case letters
      "20240525053535",
  };
  FakeCalendar calendar;
  for (const char* id : ids) calendar.Add(id);
  for (const char* id : ids) {
    const std::string key = RaceIdToRaceKey(id);
    ASSERT_FALSE(key.empty()) << id;
    const std::string date = calendar.GetKaisaiDate(key);
    ASSERT_EQ(date.size(), 6u) << id;
    // The calendar date is "yymmdd"; the month and day are cut from it, and the century has to
    // come from the key's year and today's date.
    EXPECT_EQ(RaceKeyToRaceId(key, date.substr(2, 4)), id) << id << " via " << key;
  }
}

TEST_F(RaceKeyToRaceIdTest, EveryMeetingAndDayNumberMapsAsDocumented) {
  SetCurrentYear(2024);
  for (int n = 0; n <= 99; ++n) {
    char id[48];
    std::snprintf(id, sizeof id, "20240525%s%2.2d%2.2d", "05", n, n);
    const std::string key = RaceIdToRaceKey(id);
    ASSERT_EQ(key.size(), 6u);
    // Every number from 0 to 99 survives in the single character, so any loss seen below happens
    // on the way back to an id.
    EXPECT_EQ(CodeCharToInt(key[4]), n);
    const std::string back = RaceKeyToRaceId(key, "0525");
    if (n <= 35) {
      EXPECT_EQ(back, id) << n;
    } else if (n <= 61) {
      // lower-case letters are read as upper-case ones: 36 comes back as 10
      char want[48];
      // "a" stands for 36 but is read as "A", which is 10, hence the shift by 26; the last such
      // letter, 61, comes back as 35.
      std::snprintf(want, sizeof want, "2024052505%2.2d%2.2d", n - 26, n - 26);
      EXPECT_EQ(back, want) << n;
    } else {
      EXPECT_EQ(back, "") << n;  // katakana: not a race key of a numeric course
    }
    // At a lettered course the key is taken as it stands.
    std::snprintf(id, sizeof id, "20240525%s%2.2d%2.2d", "A5", n, n);
    const std::string lettered = RaceIdToRaceKey(id);
    // Numbers 36 to 61, those written as lower-case letters, are left out of this check.
    if (n < 36 || n > 61) {
      EXPECT_EQ(RaceKeyToRaceId(lettered, "0525"), id) << n;
    }
  }
}

TEST_F(RaceKeyToRaceIdTest, IsRaceKeyMsgTellsTheUser) {
  EXPECT_TRUE(IsRaceKeyMsg("05242C01"));
  // A valid key must leave the messenger silent; the refused one below adds exactly one message
  // that quotes it.
  EXPECT_TRUE(env_.messenger().texts().empty());
  EXPECT_FALSE(IsRaceKeyMsg("0524A833"));
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"不正な開催IDです[0524A833]"));
}

TEST(PlaceDigitToCode, MapsTheOutsideSourcesNumbering) {
  // The index is the source's digit and the entry is our two-digit racecourse code.
  const char* want[] = {"08", "09", "07", "10", "05", "06", "03", "04", "01", "02"};
  for (int d = 0; d <= 9; ++d) EXPECT_EQ(PlaceDigitToCode(std::to_string(d)), want[d]) << d;
  EXPECT_EQ(PlaceDigitToCode("3"), "10");
  // Anything outside 0 to 9 gives two blanks, so the result keeps the width of a code.
  EXPECT_EQ(PlaceDigitToCode("12"), "  ");
  EXPECT_EQ(PlaceDigitToCode("-1"), "  ");
  EXPECT_EQ(PlaceDigitToCode(""), "08");  // an empty text reads as 0
}

}  // namespace
}  // namespace zelq
