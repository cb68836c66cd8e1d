/*
 * Checks horse marks kept in fixed-length files, one per meeting and mark set, by writing through
 * SetUmaMark and comparing both the raw bytes and what the readers return. A record is one race: 6
 * bytes, 18 marks of 2 bytes and a line break, 44 bytes in total, with 12 records to a day. A new
 * file holds 8 days, and a mark for a later day makes it grow. Refused keys and marks must leave
 * the disk as it was, and a stored change sends one notice unless the caller asks for quiet.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_paths.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

class HorseMarkTest : public test::UserDataTest {
 protected:
  // Tokyo (05), 2024, meeting 3: the file of set 1.
  std::filesystem::path File1() { return DataPath(u8string(u8"MY_DATA/UM243東.DAT")); }
  static std::string u8string(const char8_t* s) { return reinterpret_cast<const char*>(s); }
  // Day and race count from 1, so Record(9, 5, bytes) starts at 8 * 528 + 4 * 44 = 4400. The bytes
  // must reach that offset, or substr throws.
  static std::string Record(int day, int race, const std::string& bytes) {
    return bytes.substr((day - 1) * 528 + (race - 1) * 44, 44);
  }
};

// The day and whatever follows it do not enter the name, so one file serves the whole meeting. Set
// 0 means set 1, whose files lie directly in MY_DATA. A set outside the range, a short key or a
// path separator in the key gives an empty name.
TEST_F(HorseMarkTest, FileNamesOfSetsAndRacecourses) {
  const std::string my = DataName("MY_DATA/");
  EXPECT_EQ(UmaMarkFileName("05243103", 1), my + SJ(u8"UM243東.DAT"));
  EXPECT_EQ(UmaMarkFileName("0524310311", 0), my + SJ(u8"UM243東.DAT"));
  EXPECT_EQ(UmaMarkFileName("10241A01", 5), my + SJ(u8"UmaMark5/UM241小.DAT"));
  EXPECT_EQ(UmaMarkFileName("45241A01", 1), my + SJ(u8"UM241？.DAT"));
  EXPECT_EQ(UmaMarkFileName("05243103", 9), "");
  EXPECT_EQ(UmaMarkFileName("05243", 1), "");
  EXPECT_EQ(UmaMarkFileName("05/43103", 1), "");
  EXPECT_EQ(UmaMarkFolder(8), my + "UmaMark8/");
  EXPECT_EQ(UmaMarkFolder(-1), "");
}

// A blank mark on a missing file changes nothing a reader could see, so it succeeds without
// creating the file. No notice goes out either, although quiet is false.
TEST_F(HorseMarkTest, BlankMarkOnAMeetingWithoutFileIsTrueAndMakesNothing) {
  EXPECT_TRUE(SetUmaMark("0524310311", "  ", false, 1));
  EXPECT_TRUE(SetUmaMark("0524310311", " ", false, 1));
  EXPECT_FALSE(std::filesystem::exists(File1()));
  EXPECT_TRUE(log_.notices.empty());
}

TEST_F(HorseMarkTest, FirstMarkCreatesTheMeetingFileWithTheMarkAtItsPlace) {
  const std::string mark = SJ(u8"◎");
  ASSERT_TRUE(SetUmaMark("05243203" "11", mark, false, 1));  // day 2, race 3, horse 11
  const std::string bytes = ReadAll(File1());
  ASSERT_EQ(bytes.size(), 4224u);
  // This is 528 + 88 + 6 + 20 = 642: one whole day, two races, the 6 leading bytes and ten horses
  // are skipped.
  const size_t at = (2 - 1) * 528 + (3 - 1) * 44 + 6 + (11 - 1) * 2;
  EXPECT_EQ(bytes.substr(at, 2), mark);
  std::string expected;
  // Comparing the whole file, 8 days of 12 blank records with one mark put in, also catches a
  // stray write anywhere else.
  for (int i = 0; i < 96; ++i) expected += std::string(42, ' ') + "\r\n";
  expected.replace(at, 2, mark);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(GetUmaMark("0524320311", 1), mark);
  EXPECT_EQ(GetUmaMarkOfHorse("05243203", 11, 1), mark);
  EXPECT_EQ(GetUmaMark("0524320312", 1), "  ");
  // The reader returns the 42 bytes of content without the line break.
  EXPECT_EQ(ReadUmaMarkRecord("05243203", 1), Record(2, 3, bytes).substr(0, 42));
}

TEST_F(HorseMarkTest, SetsHaveFilesOfTheirOwn) {
  ASSERT_TRUE(SetUmaMark("0524310301", "AB", true, 3));
  EXPECT_TRUE(std::filesystem::exists(DataPath(u8string(u8"MY_DATA/UmaMark3/UM243東.DAT"))));
  EXPECT_EQ(GetUmaMark("0524310301", 3), "AB");
  EXPECT_EQ(GetUmaMark("0524310301", 1), "  ");
}

// The first mark makes the usual 4224 bytes. Day 9 starts right behind them, and the file grows by
// the full day to 4752 bytes, not just up to race 5.
TEST_F(HorseMarkTest, AMarkBeyondTheFileAppendsBlankRecordsFirst) {
  ASSERT_TRUE(SetUmaMark("0524310101", "A ", true, 1));
  ASSERT_TRUE(SetUmaMark("0524390501", "B ", true, 1));  // day 9
  const std::string bytes = ReadAll(File1());
  ASSERT_EQ(bytes.size(), 9u * 528);
  EXPECT_EQ(Record(9, 5, bytes), "      B " + std::string(34, ' ') + "\r\n");
  EXPECT_EQ(Record(9, 12, bytes), std::string(42, ' ') + "\r\n");
  EXPECT_EQ(GetUmaMark("0524310101", 1), "A ");
}

// The fragment stands where the record of day 9, race 1 belongs. With 1 or 5 bytes it is replaced
// by a blank record; with 6 bytes it is kept and filled up, so its first X survives. In each case
// the records stay aligned to 44 bytes.
TEST_F(HorseMarkTest, AFragmentCountsAsARecordFromSixBytesOn) {
  struct Case {
    size_t size;
    std::string keptAt4224;  // what the fragment's first bytes are afterwards
  };
  for (const Case& c : {Case{4225, " "}, Case{4229, " "}, Case{4230, "X"}}) {
    SCOPED_TRACE(c.size);
    std::string bytes;
    for (int i = 0; i < 96; ++i) bytes += std::string(42, ' ') + "\r\n";
    bytes += std::string(c.size - 4224, 'X');
    WriteAll(File1(), bytes);
    ASSERT_TRUE(SetUmaMark("0524390101", "C ", true, 1));
    const std::string after = ReadAll(File1());
    EXPECT_EQ(after.size(), 9u * 528);
    EXPECT_EQ(after.substr(4224, 1), c.keptAt4224);
    EXPECT_EQ(GetUmaMark("0524390101", 1), "C ");
    // The next size must start from its own file.
    std::filesystem::remove(File1());
  }
}

TEST_F(HorseMarkTest, StoredBytesReadAsTheyShould) {
  std::string bytes;
  for (int i = 0; i < 96; ++i) bytes += std::string(42, ' ') + "\r\n";
  bytes.replace(6, 2, SJ(u8"　"));           // horse 1: full-width blank
  // The length is passed because the NUL would otherwise end the string at once.
  bytes.replace(8, 2, std::string("\0A", 2));  // horse 2: NUL and "A"
  bytes.replace(10, 2, SJ(u8"▲"));
  WriteAll(File1(), bytes);
  EXPECT_EQ(GetUmaMark("0524310101", 1), "  ");
  EXPECT_EQ(GetUmaMark("0524310102", 1), " A");
  EXPECT_EQ(GetUmaMark("0524310103", 1), SJ(u8"▲"));
  // Horses run from 1 to 18. Numbers 19 and 0, and a key without a horse number, give an empty
  // string, which a caller can tell from the two blanks of an unmarked horse.
  EXPECT_EQ(GetUmaMark("0524310119", 1), "");
  EXPECT_EQ(GetUmaMark("0524310100", 1), "");
  EXPECT_EQ(GetUmaMark("05243101", 1), "");
    // The record is given as stored; only the mark readers make "　" blank.
  EXPECT_EQ(ReadUmaMarkRecord("05243101", 1).substr(6, 6), SJ(u8"　") + " A" + SJ(u8"▲"));
}

// Race 2 has only the 5-byte fragment and day 2 lies past the end, so both read as 42 blanks. One
// byte more makes the fragment a record, and its missing part is filled with blanks.
TEST_F(HorseMarkTest, RecordsBeyondTheFileAndShortRecordsReadBlank) {
  std::string bytes(44 + 5, 'Z');  // one record and a 5-byte fragment
  WriteAll(File1(), bytes);
  EXPECT_EQ(ReadUmaMarkRecord("05243101", 1), std::string(42, 'Z'));
  EXPECT_EQ(ReadUmaMarkRecord("05243102", 1), std::string(42, ' '));
  EXPECT_EQ(ReadUmaMarkRecord("05243202", 1), std::string(42, ' '));
  WriteAll(File1(), std::string(44 + 6, 'Z'));
  EXPECT_EQ(ReadUmaMarkRecord("05243102", 1), "ZZZZZZ" + std::string(36, ' '));
}

// Race 13 of day 1 would fall on offset 12 * 44 = 528, which is race 1 of day 2. The files are
// full of M, so a missing range check would show. Race 12 is the last valid one.
TEST_F(HorseMarkTest, OtherRacecoursesAndRaceNumbersReadBlankEvenWithAFile) {
  const std::string full(96 * 44, 'M');
  WriteAll(DataPath(u8string(u8"MY_DATA/UM241？.DAT")), full);
  WriteAll(File1(), full);
  EXPECT_EQ(ReadUmaMarkRecord("45241101", 1), std::string(42, ' '));
  EXPECT_EQ(GetUmaMark("4524110101", 1), "  ");
  EXPECT_EQ(ReadUmaMarkRecord("05243113", 1), std::string(42, ' '));
  EXPECT_EQ(ReadUmaMarkRecord("05243001", 1), std::string(42, ' '));
  EXPECT_EQ(ReadUmaMarkRecord("05243112", 1), std::string(42, 'M'));
}

// A wrong key or an empty mark is refused silently; a mark that does not fit the field is refused
// with a message. Quiet is false throughout, so an unwanted notice would be seen.
TEST_F(HorseMarkTest, RefusedWritesStoreNothing) {
  struct Case {
    const char* key;
    std::string mark;
    bool shown;
  };
  const Case cases[] = {
      {"0524311301", "A ", false},           // race 13 would land on the next day
      {"0524310019", "A ", false},           // horse 19
      {"4524310101", "A ", false},           // a local racecourse is never read back
      {"0524300101", "A ", false},           // day 0
      {"0524310101", "", false},             // nothing to store
      {"0524310101", "ABC", true},           // longer than the field
      {"0524310101", SJ(u8"◎○"), true},
      {"0524310101", std::string("A\x82"), true},  // half a double-byte character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + (" " + c.mark));
    const size_t shownBefore = messenger().texts().size();
    EXPECT_FALSE(SetUmaMark(c.key, c.mark, false, 1));
    EXPECT_EQ(messenger().texts().size() > shownBefore, c.shown);
  }
  EXPECT_FALSE(std::filesystem::exists(File1()));
  EXPECT_FALSE(std::filesystem::exists(DataPath(u8string(u8"MY_DATA/UM243？.DAT"))));
  EXPECT_TRUE(log_.notices.empty());
}

// Cut to two bytes, the refused text would be a valid mark of its own, so it has to be turned down
// before anything is stored.
TEST_F(HorseMarkTest, ACutMarkIsNotTakenForAnotherMark) {
  ASSERT_TRUE(SetUmaMark("0524310101", SJ(u8"◎"), true, 1));
  EXPECT_FALSE(SetUmaMark("0524310101", SJ(u8"○◎"), true, 1));
  EXPECT_EQ(GetUmaMark("0524310101", 1), SJ(u8"◎"));
}

TEST_F(HorseMarkTest, CreatingAnExistingFileIsRefusedAndKeepsIt) {
  WriteAll(File1(), "keep");
  EXPECT_FALSE(CreateUmaMarkFile("05243101", 1));
  EXPECT_EQ(ReadAll(File1()), "keep");
}

// The user gets a message, but no notice goes out, since nothing was stored.
TEST_F(HorseMarkTest, AFailedWriteIsReportedAndLeavesNoFile) {
  test::FaultyFileSystem faulty;
  faulty.refuseOpenForWrite = true;
  vlm().set_files(&faulty);
  EXPECT_FALSE(SetUmaMark("0524310101", "A ", false, 1));
  // The faulty file system is a local object, so the pointer must be taken back before the test
  // ends. The check above is an EXPECT, which lets a failing run reach this line too.
  vlm().set_files(nullptr);
  EXPECT_FALSE(std::filesystem::exists(File1()));
  EXPECT_FALSE(messenger().texts().empty());
  EXPECT_TRUE(log_.notices.empty());
}

// A quiet change must also leave the two Changed fields alone, hence the odd values set
// beforehand. The notice carries the 8-character race key without the horse number, and the set as
// its kind.
TEST_F(HorseMarkTest, AMarkChangeIsAnnouncedOnceUnlessQuiet) {
  vlm().ChangedMarkKey = "before";
  vlm().ChangedMarkKind = 77;
  ASSERT_TRUE(SetUmaMark("0524310101", "A ", true, 2));
  EXPECT_TRUE(log_.notices.empty());
  EXPECT_EQ(vlm().ChangedMarkKey, "before");
  EXPECT_EQ(vlm().ChangedMarkKind, 77);
  ASSERT_TRUE(SetUmaMark("0524310101", "B ", false, 2));
  ASSERT_EQ(log_.notices.size(), 1u);
  EXPECT_EQ(log_.notices[0], (test::Notice{0x201, 0, "05243101", 2, "", ""}));
}

}  // namespace
}  // namespace zelq
