/*
 * Checks the added times kept per horse in one text file per meeting, and the pieces of the lap
 * time row. The file tests store values with SetFukaTime, then look both at the raw bytes and at
 * what GetFukaTime returns, so layout and reading are tested apart. A ten-character key such as
 * 0524310301 holds racecourse 05, year 24, meeting 3, day 1, race 03 and horse 01. The lap row
 * tests need no file or fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "userdata/added_times.h"
#include "userdata/added_times_lap_row.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

class AddedTimeTest : public test::UserDataTest {
 protected:
  std::filesystem::path File() { return DataPath("FUKA_TIME/2024/FT202435.DAT"); }
  // Byte offset of a horse's field. A race is a line of 18 fields of 5 bytes plus CR LF, 92 in
  // all, and a day is 12 such lines, 1104. Day 2, race 3, horse 11 is at 1104 + 184 + 50 = 1338.
  static size_t At(int day, int race, int horse) {
    return (day - 1) * 1104 + (race - 1) * 92 + (horse - 1) * 5;
  }
};

TEST_F(AddedTimeTest, FileNamesOfCentralAndLocalRacecourses) {
  EXPECT_EQ(FukaTimeFileName("0524310301"), DataName("FUKA_TIME/2024/FT202435.DAT"));
  EXPECT_EQ(FukaTimeFileName("1024A10318"), DataName("FUKA_TIME/2024/FT2024AA.DAT"));
  // The racecourse becomes one character, last in the name: 10 is A and, counting on through Z to
  // the small letters, 44 is i. Year 98 is taken as 1998.
  EXPECT_EQ(FukaTimeFileName("4498110101"), DataName("FUKA_TIME/1998/FT19981i.DAT"));
  // In turn: horse 19, horse 0, race 13, day 0, a racecourse that is not a number, racecourse 0,
  // and a key without a horse.
  for (const char* refused : {"0524310319", "0524310300", "0524311301", "0524300101",
                              "A124310101", "0024310101", "05243103"}) {
    EXPECT_EQ(FukaTimeFileName(refused), "") << refused;
  }
}

TEST_F(AddedTimeTest, ZeroForAMeetingWithoutFileIsTrueAndMakesNothing) {
  EXPECT_TRUE(SetFukaTime("0524310301", 0));
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_TRUE(log_.notices.empty());
}

TEST_F(AddedTimeTest, TheFirstValueCreatesTheFileAndValuesAreWrittenFiveWide) {
  ASSERT_TRUE(SetFukaTime("0524320311", -15));
  std::string bytes = ReadAll(File());
  // A new file holds eight blank days at once: 8 x 12 lines of 92 bytes.
  ASSERT_EQ(bytes.size(), 8832u);
  std::string expected;
  for (int i = 0; i < 96; ++i) expected += std::string(90, ' ') + "\r\n";
  expected.replace(At(2, 3, 11), 5, "  -15");
  EXPECT_EQ(bytes, expected);
  ASSERT_TRUE(SetFukaTime("0524320312", 99999));
  ASSERT_TRUE(SetFukaTime("0524320311", 0));
  bytes = ReadAll(File());
  // The two horses' fields touch: four blanks and 0, then 99999 filling all five places.
  EXPECT_EQ(bytes.substr(At(2, 3, 11), 10), "    099999");
  EXPECT_EQ(GetFukaTime("0524320311"), 0);
  EXPECT_EQ(GetFukaTime("0524320312"), 99999);
  EXPECT_EQ(GetFukaTime("0524320313"), 0);
}

TEST_F(AddedTimeTest, ValuesThatDoNotFitAreRefusedNotCut) {
  // Each of these needs six characters, the minus sign included; -9999 below just fits in five.
  for (int value : {123456, 100000, -10000}) {
    const size_t before = messenger().texts().size();
    EXPECT_FALSE(SetFukaTime("0524310301", value)) << value;
    EXPECT_EQ(messenger().texts().size(), before + 1);
  }
  EXPECT_TRUE(SetFukaTime("0524310301", -9999));
  EXPECT_EQ(GetFukaTime("0524310301"), -9999);
}

TEST_F(AddedTimeTest, AValueBeyondTheFileLengthensItAndKeepsEarlierDays) {
  ASSERT_TRUE(SetFukaTime("0524380101", 7));
  ASSERT_TRUE(SetFukaTime("0524390205", 42));  // day 9
  const std::string bytes = ReadAll(File());
  // Day 9 starts at 8832, so the field is at 8832 + 92 + 20 = 8944 and the file ends right behind
  // it, at 8949, without a line end.
  EXPECT_EQ(bytes.size(), At(9, 2, 5) + 5);
  EXPECT_EQ(GetFukaTime("0524380101"), 7);
  EXPECT_EQ(GetFukaTime("0524390205"), 42);
  EXPECT_EQ(GetFukaTime("0524390204"), 0);   // never written: no value
  EXPECT_EQ(GetFukaTime("0524390206"), 0);   // beyond the end
}

TEST_F(AddedTimeTest, TheSwitchMakesEveryReadZero) {
  ASSERT_TRUE(SetFukaTime("0524310301", 12));
  vlm().MainWindow.WindowFlag.Set(109, '1');
  EXPECT_EQ(GetFukaTime("0524310301"), 0);
  // The value was only hidden, not erased: it reads 12 again once the flag is back.
  vlm().MainWindow.WindowFlag.Set(109, '0');
  EXPECT_EQ(GetFukaTime("0524310301"), 12);
}

TEST_F(AddedTimeTest, BrokenFieldsReadZero) {
  std::string bytes;
  for (int i = 0; i < 96; ++i) bytes += std::string(90, ' ') + "\r\n";
  bytes.replace(At(1, 1, 1), 5, "  1x2");
  // The length is given because the text would otherwise end at its first zero byte. Leading zero
  // bytes do not spoil the number behind them.
  bytes.replace(At(1, 1, 2), 5, std::string("\0\0 -3", 5));
  WriteAll(File(), bytes);
  EXPECT_EQ(GetFukaTime("0524310101"), 0);
  EXPECT_EQ(GetFukaTime("0524310102"), -3);
}

TEST_F(AddedTimeTest, EachStoredValueIsAnnouncedUnlessQuiet) {
  ASSERT_TRUE(SetFukaTime("0524310301", 5));
  ASSERT_TRUE(SetFukaTime("0524310302", 6, true));
  ASSERT_TRUE(SetFukaTime("0524310303", 0));
  // Only the quiet call is left out; storing 0 is announced as well. The notice carries the race's
  // eight characters without the horse.
  ASSERT_EQ(log_.notices.size(), 2u);
  EXPECT_EQ(log_.notices[0], (test::Notice{0x20A, 0, "", 0, "", "05243103"}));
}

TEST(LapTimeRow, PiecesAndColours) {
  const std::vector<int> laps = {105, 121, 130, 0, 118};
  const std::vector<LapRowPiece> pieces = LapTimeRowPieces(2, laps);
  // The indent, three laps and two dashes. The 0 ends the row, so the 118 after it is not shown.
  ASSERT_EQ(pieces.size(), 6u);
  EXPECT_EQ(pieces[0].text, "  ");
  EXPECT_EQ(pieces[1].text, "10.5");
  EXPECT_TRUE(pieces[1].filled);
  EXPECT_EQ(pieces[1].background, 0x00FF00u);
  EXPECT_EQ(pieces[2].text, "-");
  EXPECT_EQ(pieces[3].text, "12.1");
  EXPECT_EQ(pieces[3].font, 0xFF0000u);  // blue
  EXPECT_FALSE(pieces[3].filled);
  EXPECT_EQ(pieces[4].text, "-");
  EXPECT_EQ(pieces[5].text, "13.0");
  EXPECT_EQ(pieces[5].font, 0u);
}

TEST(LapTimeRow, SpeedBands) {
  struct Case {
    int tenths;
    bool lime;
    Color font;
  };
  // Both edges of each band: lime fill from 95 to 109, red from 110 to 119, blue from 120 to 129,
  // and plain black on either side. Colours have blue in the high byte.
  const Case cases[] = {{94, false, 0}, {95, true, 0}, {109, true, 0}, {110, false, 0x0000FF},
                        {119, false, 0x0000FF}, {120, false, 0xFF0000}, {129, false, 0xFF0000},
                        {130, false, 0}};
  for (const Case& c : cases) {
    const LapRowPiece p = LapTimePiece(c.tenths);
    EXPECT_EQ(p.filled, c.lime) << c.tenths;
    EXPECT_EQ(p.font, c.font) << c.tenths;
  }
  EXPECT_EQ(LapTimePiece(5).text, " 0.5");
}

TEST(LapTimeRow, RowsEndAtTheFirstLapNotAboveZeroAndAfterTwentyFive) {
  EXPECT_TRUE(LapTimeRowPieces(0, std::vector<int>{0, 120}).empty());
  const std::vector<int> negativeNext = {120, -1, 120};
  // The dash depends on the next value not being 0, so -1 still leaves one at the end, while the 0
  // in the first row test leaves none.
  EXPECT_EQ(LapTimeRowPieces(0, negativeNext).size(), 2u);  // "12.0" "-"
  const std::vector<int> many(30, 120);
  // 25 laps with 24 dashes between them, 49 pieces; an indent of 0 adds no piece.
  EXPECT_EQ(LapTimeRowPieces(0, many).size(), 25u * 2 - 1);
}

}  // namespace
}  // namespace zelq
