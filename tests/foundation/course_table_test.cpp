/*
 * Checks the table of full-gate sizes twice over: the data file row by row for its format, then
 * the lookups on the built-in copy. A row is a string of digits: status, place, distance, track
 * code, early-season flag, first date, then two-digit sizes per course variant.
 * TheBuiltInTableIsTheDataFile ties the two together, so what the format test proves for the file
 * holds for the rows that the lookups use. A race finds its row by place, distance, track and
 * date.
 */
#include "foundation/course_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/test_vlm.h"

namespace zelq {
namespace {

class CourseTableTest : public test::VlmTest {};

std::vector<std::string> FileRows() {
  // Binary mode leaves line ends as they are, and the loop drops a trailing CR itself, so LF and
  // CRLF files give the same rows. A file that cannot be opened gives an empty vector, which the
  // callers' asserts catch.
  std::ifstream in(ZELQ_COURSE_TABLE_FILE, std::ios::binary);
  std::vector<std::string> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    rows.push_back(line);
  }
  return rows;
}

// Reads n digits from the zero-based position at. std::stoi throws when there is no number, so
// rows must pass the length and digit asserts first.
int Num(const std::string& row, size_t at, size_t n) { return std::stoi(row.substr(at, n)); }

// Every row of the data file is a row of the table's format, and the rows of
// one key stand with the later first date first.
TEST(CourseTableFile, EveryRowHasTheFormatAndKeysRunLaterDateFirst) {
  const std::vector<std::string> rows = FileRows();
  ASSERT_FALSE(rows.empty());
  // 18 fixed digits plus two per size: one to four sizes give 20 to 26, and 34 means eight, four
  // normal and four early-season ones.
  const std::set<size_t> lengths = {20, 22, 24, 26, 34};
  const std::set<int> trackCodes = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                    25, 26, 27, 28, 29, 51, 52, 53, 54, 55, 56, 57, 58, 59};
  std::map<std::string, std::string> lastDateOfKey;
  for (const std::string& row : rows) {
    SCOPED_TRACE(row);
    // These two must be asserts: the fixed positions read below exist and hold digits only if both
    // pass.
    ASSERT_TRUE(lengths.count(row.size()));
    ASSERT_EQ(row.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_LE(row[0], '2');
    EXPECT_GE(Num(row, 1, 2), 1);
    EXPECT_LE(Num(row, 1, 2), 10);
    EXPECT_GE(Num(row, 3, 4), 800);
    EXPECT_LE(Num(row, 3, 4), 4300);
    EXPECT_TRUE(trackCodes.count(Num(row, 7, 2)));
    EXPECT_LE(row[9], '1');
    const int year = Num(row, 10, 4), month = Num(row, 14, 2), day = Num(row, 16, 2);
    EXPECT_GE(year, 1986);
    EXPECT_LE(year, 2099);
    // A month of 00 marks a row that counts from the start of its year, and as digits it sorts
    // before any real date of that year.
    if (month == 0) {
      EXPECT_LE(day, 1);
    } else {
      EXPECT_LE(month, 12);
      EXPECT_GE(day, 1);
      EXPECT_LE(day, 31);
    }
    for (size_t at = 18; at < row.size(); at += 2) {
      EXPECT_GE(Num(row, at, 2), 1) << "column at " << at + 1;
      EXPECT_LE(Num(row, at, 2), 18) << "column at " << at + 1;
    }
    // Early-season sizes only on rows that are flagged for them.
    if (row.size() > 26) {
      EXPECT_EQ(row[9], '1');
    }
    // Place, distance and track code, such as 09240018 for 阪神, 2400 m, track 18.
    const std::string key = row.substr(1, 8);
    const std::string date = row.substr(10, 8);
    auto it = lastDateOfKey.find(key);
    if (it != lastDateOfKey.end()) {
      // Eight digits of year, month and day compare as text in date order. Strictly falling dates
      // make the first row already begun on race day the newest one, and rule out two rows with
      // the same key and date.
      EXPECT_LT(date, it->second) << "key " << key;
    }
    lastDateOfKey[key] = date;
  }
}

TEST(CourseTableFile, TheBuiltInTableIsTheDataFile) {
  const std::vector<std::string> file = FileRows();
  const std::vector<std::string_view>& built = CourseTableRows();
  ASSERT_EQ(built.size(), file.size());
  for (size_t i = 0; i < file.size(); ++i) EXPECT_EQ(built[i], file[i]) << i;
}

TEST_F(CourseTableTest, FullGateCountOfCoursesFromTheTable) {
  const struct {
    const char* what;
    // Starts with the date as yyyymmdd, followed by the two-digit place code: 20100801 and 01 is
    // 札幌 on 1 August 2010.
    const char* raceId;
    int distance, track;
    char grade;
    // Picks the size column, with case and surrounding blanks ignored, so " c " is C. Dirt uses
    // the first column whatever is asked for.
    const char* variant;
    // 0 means no size is known: no row has begun by that date, the column is missing, or the input
    // is unusable. On flagged rows winter races read the early-season sizes: 東京 1400 B is 16 in
    // February and 18 in May. A flagged row without those columns gives 0 in winter. From 2015
    // graded races keep the normal size, so 東京 1400 D goes from 16 in February 2014 to 18 in
    // February 2016.
    int expected;
  } cases[] = {
      {"札幌 turf 1800", "2010080101020311", 1800, 17, ' ', "A", 14},
      {"札幌 turf 2000 C", "2010080101020311", 2000, 17, ' ', "C", 16},
      {"札幌 turf 1200 B, 1992 row", "1995080101020311", 1200, 17, ' ', "B", 14},
      {"札幌 turf 1200 B, 1996 row", "1997080101020311", 1200, 17, ' ', "B", 16},
      {"札幌 dirt 1700 from 2017", "2018080101020311", 1700, 24, ' ', "", 14},
      {"札幌 dirt 1700 before 2017", "2016080101020311", 1700, 24, ' ', "", 0},
      {"函館 turf 1000 B", "2016070102010301", 1000, 17, ' ', "B", 12},
      {"函館 turf 2600 B", "2016070102010301", 2600, 17, ' ', "B", 16},
      {"函館 turf 2600 C", "2016070102010301", 2600, 17, ' ', "C", 14},
      {"福島 dirt 1700 after the 2004 rebuilding", "2004041003010201", 1700, 24, ' ', "", 15},
      {"福島 dirt 1150 after the 2004 rebuilding", "2010111303040301", 1150, 24, ' ', "", 16},
      {"福島 dirt 1700 before it", "2003110103010201", 1700, 24, ' ', "", 0},
      {"新潟 straight 1000 A", "2010080104020301", 1000, 10, ' ', "A", 18},
      {"新潟 straight 1000 B", "2010080104020301", 1000, 10, ' ', "B", 16},
      {"新潟 straight 1000 before the left-handed course", "2000080104020301", 1000, 10, ' ', "A",
       0},
      {"新潟 outer 1400 B", "2010080104020301", 1400, 12, ' ', "B", 14},
      {"新潟 dirt reads column A whatever the variant", "2010080104020301", 1200, 23, ' ', "B", 15},
      {"東京 1400 b in winter", "2010020605010301", 1400, 11, ' ', "b", 16},
      {"東京 1400 b in May", "2010050105010301", 1400, 11, ' ', "b", 18},
      {"東京 1400 graded in 2016 winter", "2016020605010301", 1400, 11, 'B', "D", 18},
      {"東京 1400 graded before 2015 winter", "2014020805010301", 1400, 11, 'B', "D", 16},
      {"東京 1800 D", "2010050105010301", 1800, 11, ' ', "D", 16},
      {"東京 1800 A in winter", "2010020605010301", 1800, 11, ' ', "A", 16},
      {"東京 2000 C", "2010050105010301", 2000, 11, ' ', " c ", 16},
      {"東京 2000 D", "2010050105010301", 2000, 11, ' ', "D", 14},
      {"東京 2000, old course", "1995050105010301", 2000, 11, ' ', "A", 18},
      {"東京 2000 variant E", "2010050105010301", 2000, 11, ' ', "E", 0},
      {"東京 dirt 1600", "2010050105010301", 1600, 23, ' ', "", 16},
      {"中山 inner 2500", "2010122606050801", 2500, 17, ' ', "A", 16},
      {"阪神 outer 2400 from 2006-12-01", "2007060209030201", 2400, 18, ' ', "A", 16},
      {"阪神 outer 2400 from 2007-08-03", "2007080309030201", 2400, 18, ' ', "A", 18},
      {"阪神 outer 2400 before 2006-12", "2006113009030201", 2400, 18, ' ', "A", 0},
      {"阪神 outer 2400 in January: no early columns", "2008012009010201", 2400, 18, ' ', "A", 0},
      {"阪神 outer 2400 graded in January 2015", "2015011009010201", 2400, 18, 'C', "A", 18},
      {"小倉 turf 1700 C: column missing", "2010080110020301", 1700, 17, ' ', "C", 0},
      {"小倉 turf 1200 C", "2010080110020301", 1200, 17, ' ', "C", 16},
      {"京都: no rows", "2010050108030101", 1600, 17, ' ', "A", 0},
      {"中京: no rows", "2013030207010101", 1400, 11, ' ', "A", 0},
      {"id too short", "201005010", 1400, 11, ' ', "A", 0},
      {"negative distance", "2010050105010301", -1400, 11, ' ', "A", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullGateCount(c.raceId, c.distance, c.track, c.grade, c.variant), c.expected)
        << c.what;
  }
}

TEST_F(CourseTableTest, StatusAndRowOfTheHoldingRow) {
  // The status is the first digit of the row in force. With no row, a race before 2000 gives 3 and
  // the later ones here give 9.
  EXPECT_EQ(CourseStatus("2010050105010301", 2000, 11), 0);
  EXPECT_EQ(CourseStatus("1995050105010301", 2000, 11), 2);
  EXPECT_EQ(CourseStatus("1995080101020311", 1200, 17), 1);
  EXPECT_EQ(CourseStatus("1999110103010201", 1700, 24), 3);  // no row, before 2000
  EXPECT_EQ(CourseStatus("2003110103010201", 1700, 24), 9);
  EXPECT_EQ(CourseStatus("2010050108030101", 1600, 17), 9);
  // Splits into status 0, place 09, 2400 m, track 18, early flag 1, first date 2007-08-03 and the
  // sizes 18 and 18. The race on 2007-09-01 takes it rather than the row from December 2006.
  EXPECT_EQ(CourseTableRow("2007090109030201", 2400, 18), "0092400181200708031818");
  EXPECT_EQ(CourseTableRow("2006113009030201", 2400, 18), "");
}

TEST_F(CourseTableTest, ListCoursesOfPlaceGivesEachKeyOnce) {
  using List = std::vector<std::string>;
  const struct {
    // Surface 1 lists turf and 2 dirt; 0 does not filter. A place without rows gives an empty
    // list.
    int place, surface;
    bool earlier;
    List expected;
  } cases[] = {
      {9, 0, false, {"09240018"}},
      {5, 1, false, {"05140011", "05180011", "05200011"}},
      {5, 1, true, {"05140011", "05180011", "05200011"}},
      {5, 2, true, {"05160023"}},
      {1, 2, false, {"01100024", "01170024"}},
      {1, 1, false, {"01100017", "01120017", "01150017", "01180017", "01200017", "01260017"}},
      {3, 3, true, {}},
      {7, 0, true, {}},
  };
  for (const auto& c : cases) {
    // A new list per case, because the function adds to what is already there.
    List list;
    ListCoursesOfPlace(c.place, c.surface, c.earlier, list);
    EXPECT_EQ(list, c.expected) << c.place << " " << c.surface << " " << c.earlier;
  }
  List all;
  // Place 0 takes in the whole table, where a key may have several rows with different dates;
  // comparing with the set shows that each key still comes once.
  ListCoursesOfPlace(0, 0, true, all);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
  List kept = {"05160023"};
  ListCoursesOfPlace(5, 0, false, kept);
  // The key already in the list keeps its position and is not added again; the new ones follow it.
  EXPECT_EQ(kept, (List{"05160023", "05140011", "05180011", "05200011"}));
}

}  // namespace
}  // namespace zelq
