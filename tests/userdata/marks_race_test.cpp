/*
 * Checks how six-byte race marks are stored in the meeting files under MY_DATA and read back.
 * SetRaceMark writes one mark by race key and kind, GetRaceMark reads one, and GetDayRaceMarks
 * gives the 72 bytes of a day's twelve races. Kinds 2 and 3 have folders of their own, while kind
 * 1 shares a file with the horse marks that SetUmaMark writes. The tests compare raw file bytes
 * and also follow refusals, the chooser's result and the notices sent.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "support/temp_dir.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_paths.h"
#include "userdata/marks_race.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

class RaceMarkTest : public test::UserDataTest {
 protected:
  std::filesystem::path Kind2File() { return DataPath(U8(u8"MY_DATA/RMark2/RM243東.DAT")); }
  std::filesystem::path HorseFile() { return DataPath(U8(u8"MY_DATA/UM243東.DAT")); }
  // Two digits and two double-byte characters make six bytes, the size of one race's slot.
  const std::string kShobu = std::string("03") + SJ(u8"勝負");
};

TEST_F(RaceMarkTest, FileNamesByKind) {
  const std::string my = DataName("MY_DATA/");
  // The key reads as course 05, year 24, meeting 3, day 1, race 03. Day and race do not enter the
  // name, so one file serves the whole meeting.
  EXPECT_EQ(RaceMarkFileName("05243103", 2), my + SJ(u8"RMark2/RM243東.DAT"));
  EXPECT_EQ(RaceMarkFileName("05243103", 3), my + SJ(u8"RMark3/RM243東.DAT"));
  EXPECT_EQ(RaceMarkFileName("05243103", 1), my + SJ(u8"UM243東.DAT"));
  EXPECT_EQ(RaceMarkFolder(0), my);
  EXPECT_EQ(RaceMarkFolder(4), "");
}

TEST_F(RaceMarkTest, FirstKindTwoMarkCreatesTheMeetingFile) {
  ASSERT_TRUE(SetRaceMark("05243205", kShobu, 2, false));  // day 2, race 5
  const std::string bytes = ReadAll(Kind2File());
  ASSERT_EQ(bytes.size(), 888u);
  std::string expected;
  // A new file holds twelve day lines of 12 * 6 mark bytes and a line end, 74 bytes each, hence
  // 888. Day 2, race 5 starts at 74 + 4 * 6 = 98.
  for (int d = 0; d < 12; ++d) expected += std::string(72, ' ') + "\r\n";
  expected.replace(74 + 4 * 6, 6, kShobu);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(GetRaceMark("05243205", 2), kShobu);
  EXPECT_EQ(GetRaceMark("05243205", 3), "      ");
  EXPECT_EQ(GetDayRaceMarks("05243201", 2), std::string(24, ' ') + kShobu + std::string(42, ' '));
}

TEST_F(RaceMarkTest, AKindTwoMarkBeyondTheFileAppendsDayBlocks) {
  ASSERT_TRUE(SetRaceMark("05243101", kShobu, 2, false));
  // The day is a single character, so D stands for 13. Its block starts at 12 * 74 = 888, just
  // past a new file's twelve days.
  ASSERT_TRUE(SetRaceMark("05243D12", kShobu, 2, false));  // day 13, race 12
  const std::string bytes = ReadAll(Kind2File());
  ASSERT_EQ(bytes.size(), 13u * 74);
  EXPECT_EQ(bytes.substr(12 * 74, 74), std::string(66, ' ') + kShobu + "\r\n");
  EXPECT_EQ(GetRaceMark("05243101", 2), kShobu);
}

TEST_F(RaceMarkTest, KindOneSharesTheHorseMarkRecordWithoutTouchingTheMarks) {
  ASSERT_TRUE(SetUmaMark("0524310301", "A ", true, 1));
  ASSERT_TRUE(SetUmaMark("0524310318", "Z ", true, 1));
  ASSERT_TRUE(SetRaceMark("05243103", kShobu, 1, false));
  EXPECT_EQ(GetUmaMark("0524310301", 1), "A ");
  EXPECT_EQ(GetUmaMark("0524310318", 1), "Z ");
  // The race mark takes the first six bytes of the race's horse mark record, so a write of either
  // sort must leave the other's bytes alone. The write for horse 02 below checks the opposite
  // direction.
  EXPECT_EQ(ReadUmaMarkRecord("05243103", 1).substr(0, 6), kShobu);
  ASSERT_TRUE(SetUmaMark("0524310302", "B ", true, 1));
  EXPECT_EQ(GetRaceMark("05243103", 1), kShobu);
  EXPECT_EQ(GetDayRaceMarks("05243101", 1).substr(12, 6), kShobu);
  EXPECT_EQ(ReadAll(HorseFile()).size(), 4224u);
}

TEST_F(RaceMarkTest, AKindOneMarkMakesTheHorseMarkFileForABlankMarkToo) {
  ASSERT_TRUE(SetRaceMark("05243103", "      ", 1, false));
  EXPECT_EQ(ReadAll(HorseFile()).size(), 4224u);
}

TEST_F(RaceMarkTest, OtherRacecoursesReadBlankAndAreNotWritten) {
  WriteAll(DataPath(U8(u8"MY_DATA/RMark2/RM243？.DAT")), std::string(888, 'Q'));
  // The file is full of Q, so blanks show that GetRaceMark turned course 45 away and did not
  // merely find nothing.
  EXPECT_EQ(GetRaceMark("45243101", 2), "      ");
  EXPECT_EQ(GetDayRaceMarks("45243101", 2), std::string(72, 'Q'));  // the day read is not checked
  EXPECT_FALSE(SetRaceMark("45243101", kShobu, 2, false));
}

TEST_F(RaceMarkTest, RefusedWritesStoreNothing) {
  struct Case {
    const char* key;
    std::string mark;
    int kind;
    bool shown;
  };
  const Case cases[] = {
      {"05243113", kShobu, 2, false},  // race 13
      {"05243101", kShobu, 4, false},  // no such kind
      {"05243101", kShobu, 0, false},
      {"0524310", kShobu, 2, false},
      {"05243101", "0" + SJ(u8"勝負"), 2, true},  // 5 bytes
      {"05243101", kShobu + " ", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const size_t shownBefore = messenger().texts().size();
    // Notifying is switched on here, so the empty notice log below proves that a refused write
    // announces nothing. Marks of the wrong length bring up a message, while a bad key or kind
    // fails silently.
    EXPECT_FALSE(SetRaceMark(c.key, c.mark, c.kind, true));
    EXPECT_EQ(messenger().texts().size() > shownBefore, c.shown);
  }
  EXPECT_FALSE(std::filesystem::exists(Kind2File()));
  EXPECT_FALSE(std::filesystem::exists(HorseFile()));
  EXPECT_TRUE(log_.notices.empty());
}

TEST_F(RaceMarkTest, TheChooserStoresWhatWasChosen) {
  struct Case {
    std::string chosen;
    std::string stored;  // also the result
  };
  const Case cases[] = {
      {kShobu, kShobu},
      {"0A    ", "      "},                 // a blank text clears the mark
      {"00", "      "},                     // a ready-made mark read without its blanks
      {"05" + SJ(u8"勝負") + "xyz", "05" + SJ(u8"勝負")},
  };
  for (const Case& c : cases) {
    dialogs_.raceMarks.push_back(c.chosen);
    // The result is brought to six bytes before it is stored: the nine-byte case loses its last
    // three, and the two-byte one is filled with blanks.
    EXPECT_EQ(ChooseRaceMark("05243104", 3, true, false), c.stored);
    EXPECT_EQ(GetRaceMark("05243104", 3), c.stored);
  }
  ASSERT_EQ(log_.notices.size(), 4u);
  EXPECT_EQ(log_.notices[0], (test::Notice{0x201, 0, "05243104", 53, "", ""}));
  // Cancelled: nothing stored, nothing announced.
  EXPECT_EQ(ChooseRaceMark("05243104", 3, false, false), "");
  EXPECT_EQ(log_.notices.size(), 4u);
  // Without a race key the caller stores the mark.
  dialogs_.raceMarks.push_back(kShobu);
  EXPECT_EQ(ChooseRaceMark("", 2, false, false), kShobu);
  EXPECT_FALSE(std::filesystem::exists(Kind2File()));
  // A race that cannot be stored gives nothing back.
  dialogs_.raceMarks.push_back(kShobu);
  EXPECT_EQ(ChooseRaceMark("05243113", 2, false, false), "");
}

TEST_F(RaceMarkTest, NotifyAnnouncesTheKindPlusFifty) {
  ASSERT_TRUE(SetRaceMark("05243101", kShobu, 1, false));
  EXPECT_TRUE(log_.notices.empty());
  ASSERT_TRUE(SetRaceMark("05243101", kShobu, 2, true));
  ASSERT_TRUE(SetRaceMark("05243101", kShobu, 1, true));
  ASSERT_EQ(log_.notices.size(), 2u);
  EXPECT_EQ(log_.notices[0].markKind, 52);
  EXPECT_EQ(log_.notices[1].markKind, 51);
  EXPECT_EQ(log_.notices[1].markKey, "05243101");
}

}  // namespace
}  // namespace zelq
