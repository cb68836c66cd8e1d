// The monthly rating lookup over rating files in the text output folder.
#include "screens/results/race/results_monthly_rating.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// One 40-byte rating line: the name padded with full-width blanks to 18
// bytes, four bytes the rating screen keeps, then the four ratings.
std::string RatingLine(const std::string& name, const char* ratings) {
  std::string line = name;
  while (line.size() < 18) line += "\x81\x40";
  // The padding adds two bytes at a time, so a name of odd length overshoots to 19; this cuts it
  // back to keep the later columns in place.
  line.resize(18);
  line += "0000";
  // The ratings start at byte 22 and stand three bytes apart, two digits each, so a one-digit
  // rating needs a leading blank.
  line += ratings;  // "aa bb cc dd"
  while (line.size() < 38) line += ' ';
  // 38 bytes and the line break make 40; a line of another length would shift the ones after it.
  return line + "\r\n";
}

class MonthlyRatingTest : public test::VlmTest {
 protected:
  // WriteRatings builds the same TXT folder by itself, so the two must be changed together.
  void SetUp() override { Shared().TextOutDir = (env_.dir() / "TXT").string() + "/"; }
  void WriteRatings(const std::string& yymm, const std::string& file, const std::string& body) {
    std::filesystem::create_directories(env_.dir() / "TXT" / "VLRD" / yymm);
    test::WriteAll(env_.dir() / "TXT" / "VLRD" / yymm / file, body);
  }
  // A query that passes every condition: day 20 gives folder 2405, and 1600 m on turf at
  // racecourse 5 gives the second rating. Tests change one field of it to see what that field
  // does.
  static MonthlyRatingQuery Query(const std::string& name) {
    MonthlyRatingQuery q;
    q.name = name;
    q.date8 = "20240620";
    q.distance = 1600;
    q.classCode = 16;
    q.ageOld = 4;
    q.weekdayCode = 1;
    q.placeCode = 5;
    return q;
  }
};

// The weekday is given, not worked out from the date. On Saturday (1) the month before is used
// from the 12th, on Sunday (2) from the 13th; earlier days go two months back. 10 January 2000
// therefore gives November 1999, with the year turning from 00 to 99.
TEST(MonthlyRatingMonth, TwelfthAndYearTurn) {
  struct Case {
    const char* date8;
    int weekday;
    const char* yymm;
  } cases[] = {
      {"20240612", 2, "2404"},  // Sunday the 12th: two months back
      {"20240612", 1, "2405"},  // Saturday the 12th: the month before
      {"20240613", 2, "2405"},
      {"20240611", 1, "2404"},
      {"20240120", 1, "2312"},  // January: December of the year before
      {"20240205", 1, "2312"},
      {"20000110", 1, "9911"},
  };
  for (const Case& c : cases) EXPECT_EQ(MonthlyRatingMonth(c.date8, c.weekday), c.yymm) << c.date8;
}

// Columns 0 and 1 are turf, 2 and 3 dirt, the shorter distances first. Racecourse 6 still counts
// 1501 m as short and 1502 m as long.
TEST(MonthlyRatingColumn, DistanceLimitAndSurface) {
  EXPECT_EQ(MonthlyRatingColumn(1500, 0, 5), 0);
  EXPECT_EQ(MonthlyRatingColumn(1600, 0, 5), 1);
  EXPECT_EQ(MonthlyRatingColumn(1501, 0, 6), 0);
  EXPECT_EQ(MonthlyRatingColumn(1502, 0, 6), 1);
  EXPECT_EQ(MonthlyRatingColumn(1400, 1, 5), 2);
  EXPECT_EQ(MonthlyRatingColumn(1800, 1, 9), 3);
}

TEST_F(MonthlyRatingTest, ReadsTheColumnOfTheRace) {
  const std::string name = SJ(u8"テストホース");
  // The first line holds a name that is the tail of the wanted one and must be passed over.
  WriteRatings("2405", "VLR_A3U.TXT",
               RatingLine(SJ(u8"ホース"), "11 12 13 14") + RatingLine(name, "51 62  7 84"));
  MonthlyRatingQuery q = Query(name);
  q.distance = 1500;
  EXPECT_EQ(LookupMonthlyRating(q), 51);
  q.distance = 1600;
  EXPECT_EQ(LookupMonthlyRating(q), 62);
  q.distance = 1400;
  // The surface flag stays set for the 2100 m query below, which reads the fourth rating.
  q.courseFlags = 1;
  EXPECT_EQ(LookupMonthlyRating(q), 7);
  q.distance = 2100;
  EXPECT_EQ(LookupMonthlyRating(q), 84);
}

// Each case starts from a fresh query, so one condition alone gives the 0 that stands for no
// rating.
TEST_F(MonthlyRatingTest, NothingForLowClassJumpYoungShortNameOrMissingHorse) {
  const std::string name = SJ(u8"テストホース");
  WriteRatings("2405", "VLR_A3U.TXT", RatingLine(name, "51 62 73 84"));
  MonthlyRatingQuery q = Query(name);
  q.classCode = 15;
  EXPECT_EQ(LookupMonthlyRating(q), 0);
  q = Query(name);
  q.courseFlags = 2;
  EXPECT_EQ(LookupMonthlyRating(q), 0);
  q = Query(name);
  q.ageOld = 2;
  EXPECT_EQ(LookupMonthlyRating(q), 0);
  q = Query("ABC");
  EXPECT_EQ(LookupMonthlyRating(q), 0);
  // These bytes do occur in the file, but only as the end of a longer name, which must not count
  // as a match.
  const std::string other = SJ(u8"ホース");
  q = Query(other);
  EXPECT_EQ(LookupMonthlyRating(q), 0);
  q = Query(name);
  q.date8 = "20240820";  // no folder for July
  EXPECT_EQ(LookupMonthlyRating(q), 0);
}

// A name of 18 bytes has no padding to mark its end, and 120 lines of 40 bytes put it 4800 bytes
// into the file.
TEST_F(MonthlyRatingTest, FullLengthNameAndLineBeyondFirstBlock) {
  const std::string longName = SJ(u8"アイウエオカキクケ");  // 18 bytes
  std::string body;
  for (int i = 0; i < 120; ++i) body += RatingLine(SJ(u8"ダミー"), "01 01 01 01");
  body += RatingLine(longName, "33 44 55 66");
  WriteRatings("2405", "VLR_A3U.TXT", body);
  EXPECT_EQ(LookupMonthlyRating(Query(longName)), 44);
}

// The same horse has different ratings in the two files, so the value shows which was read: 20
// from A3 for age 4, 21 from A4U for ages 3 and 5.
TEST_F(MonthlyRatingTest, FallsBackByAgeWhenThe3UFileIsMissing) {
  const std::string name = SJ(u8"テストホース");
  WriteRatings("2405", "VLR_A3.TXT", RatingLine(name, "10 20 30 40"));
  WriteRatings("2405", "VLR_A4U.TXT", RatingLine(name, "11 21 31 41"));
  MonthlyRatingQuery q = Query(name);
  q.ageOld = 4;
  EXPECT_EQ(LookupMonthlyRating(q), 20);
  q.ageOld = 5;
  EXPECT_EQ(LookupMonthlyRating(q), 21);
  q.ageOld = 3;
  EXPECT_EQ(LookupMonthlyRating(q), 21);
}

}  // namespace
}  // namespace zelq
