/*
 * Checks external indices, numbers per horse read from text files the user defines. A definition
 * line goes into the list in Marks(), SelectExtIndex puts it into a slot, and ReadExtIndex expands
 * the file name, finds the race and returns one horse's value with its rank and a comparison
 * value. The slot keeps the values of the last race, so a definition must be selected before
 * reading, and again after it changes. The last tests cover formatting and the list file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "support/counting_file_system.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_format.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

// Race "05243103" (Tokyo, 2024, meeting 3, day 1, race 3) on June 1st.
constexpr const char* kRace = "05243103";
// The race key has a year but no month or day, so the date travels separately.
constexpr const char* kMmdd = "0601";
// The long form of the same race: 2024, 0601, racecourse 05, meeting 03, day 01, race 03.
constexpr const char* kRaceId = "2024060105030103";

class ExtIndexTest : public test::UserDataTest {
 protected:
  // Defines index 0 over the file "EXT/idx.txt" of the data folder and selects it into slot 0.
  void Define(const std::string& numbers, const std::string& fileText) {
    // The five numbers are the layout (0 commas per race, 1 fixed width per race, 2 commas per
    // runner, 3 fixed width per runner), whether the file gives ranks, the kind of race id, the
    // kind of value and the ranking order.
    Marks().ExtIndexList = {"Mine,%FD/EXT/idx.txt," + numbers};
    WriteAll(DataPath("EXT/idx.txt"), fileText);
    ASSERT_TRUE(SelectExtIndex(0, 0));
  }
  // ReadExtIndex of horse h with n runners; rank and comparison value kept.
  int32_t Read(int h, int n = 4, bool warn = false) {
    // Eight characters of race key, two digits of horse number and the closing null make 11, so h
    // must stay below 100.
    char key[11];
    std::snprintf(key, sizeof key, "%s%02d", kRace, h);
    return ReadExtIndex(key, kMmdd, n, 0, warn, &compare, &rank);
  }
  int32_t compare = 0;
  int rank = 0;
};

TEST_F(ExtIndexTest, ADefinitionNeedsSevenFields) {
  Marks().ExtIndexList = {"Six,%FD/EXT/idx.txt,0,0,1,0", "Seven,%FD/EXT/idx.txt,0,0,1,0,0"};
  WriteAll(DataPath("EXT/idx.txt"), "05243103,10,20\r\n");
  EXPECT_FALSE(SelectExtIndex(0, 0));
  // A refused selection leaves the slot at -1, and reading from it then gives no value and no file
  // name.
  EXPECT_EQ(Marks().ExtIndexSlots[0].index, -1);
  EXPECT_EQ(Read(1, 2), kExtIndexNone);
  EXPECT_EQ(ExtIndexFileName(kRace, kMmdd, 0), "");
  // Both calls go out of range: the list has definitions 0 and 1, and the slots are 0 to 2.
  EXPECT_FALSE(SelectExtIndex(2, 0));
  EXPECT_FALSE(SelectExtIndex(1, 3));
  ASSERT_TRUE(SelectExtIndex(1, 0));
  EXPECT_EQ(Marks().ExtIndexSlots[0].name, "Seven");
  EXPECT_EQ(ExtIndexFileName(kRace, kMmdd, 0), DataName("EXT/idx.txt"));
  EXPECT_EQ(Read(2, 2), 20);
}

TEST_F(ExtIndexTest, FileNamesAreTheTemplateExpandedForTheRace) {
  // For this race %Y3 becomes 2024, %M1 06, %D1 01 and %P4 05. The blanks inside the quotes are
  // trimmed from the name.
  Marks().ExtIndexList = {"Day,\" %FD/EXT/%Y3%M1%D1_%P4.txt \",0,0,1,0,0"};
  WriteAll(DataPath("EXT/20240601_05.txt"), "05243103,10,20\r\n");
  ASSERT_TRUE(SelectExtIndex(0, 0));
  EXPECT_EQ(ExtIndexFileName(kRace, kMmdd, 0), DataName("EXT/20240601_05.txt"));
  EXPECT_EQ(ExtIndexFileName("0524", kMmdd, 0), "");
  EXPECT_EQ(Read(2, 2), 20);
}

TEST_F(ExtIndexTest, PerRaceCsvRanksLargerFirstWithComparisonValues) {
  Define("0,0,1,0,0", "05243102,1,1,1,1\r\n05243103,50,80,65,80\r\n05243104,9,9,9,9\r\n");
  struct Case {
    int horse, value, rank, compare;
  };
  // 2 and 4 tie for the top: 2 is the best, 4 the second.
  const Case cases[] = {{1, 50, 4, 80}, {2, 80, 1, 80}, {3, 65, 3, 80}, {4, 80, 1, 80}};
  // Tied horses share a rank and the next rank is skipped: 80, 80, 65, 50 rank 1, 1, 3, 4. The
  // comparison value is the best runner's, except that the best runner gets the second's; here
  // both are 80.
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.horse), c.value) << c.horse;
    EXPECT_EQ(rank, c.rank) << c.horse;
    EXPECT_EQ(compare, c.compare) << c.horse;
  }
  EXPECT_EQ(Marks().ExtIndexSlots[0].best, 2);
  EXPECT_EQ(Marks().ExtIndexSlots[0].second, 4);
  EXPECT_EQ(Read(5), kExtIndexNone);
  EXPECT_EQ(Read(29), kExtIndexNone);
}

TEST_F(ExtIndexTest, AShortRaceLineGivesMissingValuesNoRanksAndOneWarning) {
  std::string line = "05243103";
  for (int k = 1; k <= 12; ++k) {
    line += ',';
    line += std::to_string(k * 10);
  }
  Define("0,0,1,0,0", line + "\r\n");
  // Twelve values for 14 runners leave horses 13 and 14 missing, and that switches off ranks and
  // comparison for the whole race, horses 1 to 12 included.
  for (int h = 1; h <= 14; ++h) {
    EXPECT_EQ(Read(h, 14, true), h <= 12 ? h * 10 : kExtIndexMissing) << h;
    EXPECT_EQ(rank, 0);
    EXPECT_EQ(compare, kExtIndexNone);
  }
  // All 14 calls ask for the warning, but the line is read once and so reported once.
  ASSERT_EQ(messenger().texts().size(), 1u);
  EXPECT_EQ(messenger().texts()[0],
            SJ(u8"外部指数:頭数分のデータがありません．このレースの指数は正常でない可能性があります.\r\n") +
                line);
}

TEST_F(ExtIndexTest, RankingOrders) {
  struct Case {
    int order;
    std::vector<int> ranks;
    int best, second;
  };
  // Values of horses 1-5: 30, 0, 10, 10, 50.
  const Case cases[] = {
      {0, {2, 5, 3, 3, 1}, 5, 1},
      {1, {4, 1, 2, 2, 5}, 2, 4},  // 0 is the smallest
      {2, {3, 5, 1, 1, 4}, 3, 4},  // 0 counts as worst; 3 and 4 tie for the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // Selecting again makes the slot forget the race it kept. Without that the ranks of the
    // previous order would come back.
    Define("0,0,1,0," + std::to_string(c.order), "05243103,30,0,10,10,50\r\n");
    for (int h = 1; h <= 5; ++h) {
      Read(h, 5);
      EXPECT_EQ(rank, c.ranks[h - 1]) << h;
    }
    EXPECT_EQ(Marks().ExtIndexSlots[0].best, c.best);
    EXPECT_EQ(Marks().ExtIndexSlots[0].second, c.second);
  }
}

TEST_F(ExtIndexTest, ARunnerMissingFromAPerRunnerFileRanksFirstWhenSmallerIsBetter) {
  Define("2,0,1,0,1", "0524310301,15\r\n0524310302,12\r\n");
  // Horse 3 has no line, yet its kExtIndexNone takes part in the ranking as the smallest value.
  // Horse 2 with 12 is therefore second, and its comparison value is kExtIndexNone.
  EXPECT_EQ(Read(3, 3), kExtIndexNone);
  EXPECT_EQ(rank, 1);
  EXPECT_EQ(Read(2, 3), 12);
  EXPECT_EQ(rank, 2);
  EXPECT_EQ(compare, kExtIndexNone);  // the best runner's value
}

TEST_F(ExtIndexTest, PerRunnerLinesEndAtAnotherRacesLine) {
  Define("2,0,1,0,0",
         "0524310201,99\r\nRX0524310301,11\r\n0524310302,22\r\n0524310401,33\r\n"
         "0524310303,44\r\n");
  EXPECT_EQ(Read(1, 3), 11);
  EXPECT_EQ(Read(2, 3), 22);
  // The line of race 04 ends the search, so horse 3's line behind it is not reached. The lines of
  // one race must stand together.
  EXPECT_EQ(Read(3, 3), kExtIndexNone);
}

TEST_F(ExtIndexTest, PerRunnerLinesStopAtTheRunnerCountAndSkipOddHorses) {
  Define("2,1,1,0,0",
         "0524310301,11,2\r\n0524310330,99,1\r\n0524310302,22\r\n0524310303,33,1\r\n");
  // Ranks come from the third field here, so horse 2, which has none, gets 0. Horse number 30 is
  // passed over without counting toward the two runners; otherwise horse 2's line would be lost.
  EXPECT_EQ(Read(1, 2), 11);
  EXPECT_EQ(rank, 2);
  EXPECT_EQ(Read(2, 2), 22);
  EXPECT_EQ(rank, 0);
  EXPECT_EQ(Read(3, 2), kExtIndexNone);  // after the second counted line
}

TEST_F(ExtIndexTest, IdTypesPrefixesAndLetterCase) {
  struct Case {
    int idType;
    std::string line;
  };
  // Kind 0 is the 16-digit id, 1 the eight-character key, and 2 the date with racecourse and race
  // number. An "RX" prefix is accepted, and the line before the match is passed over.
  const Case cases[] = {
      {0, std::string(kRaceId) + ",7,8"},
      {0, "RX" + std::string(kRaceId) + ",7,8"},
      {1, "05243103,7,8"},
      {2, "202406010503,7,8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Define("0,0," + std::to_string(c.idType) + ",0,0", "other\r\n" + c.line + "\r\n");
    EXPECT_EQ(ReadExtIndex("05243103" "02", kMmdd, 2, 0, false, &compare, &rank), 8);
  }
  Marks().ExtIndexList = {"Mine,%FD/EXT/idx.txt,0,0,1,0,0"};
  WriteAll(DataPath("EXT/idx.txt"), "1024a103,5\r\n");
  ASSERT_TRUE(SelectExtIndex(0, 0));
  // The lower-case "a" in the file matches the "A" of the key.
  EXPECT_EQ(ReadExtIndex("1024A10301", kMmdd, 1, 0, false, &compare, &rank), 5);
}

TEST_F(ExtIndexTest, FixedWidthLines) {
  // Content 1: 8 characters per horse after the 8-character key.
  Define("1,1,1,0,0", "05243103" "    12 2" "    34 1" "  5\r\n");
  // Each horse has six characters of value and two of rank: "    12 2" is value 12, rank 2.
  EXPECT_EQ(Read(1, 4), 12);
  EXPECT_EQ(rank, 2);
  EXPECT_EQ(Read(2, 4), 34);
  EXPECT_EQ(rank, 1);
  // Horse 2 is the best, so it is compared with the second, horse 1 and its 12.
  EXPECT_EQ(compare, 12);
  EXPECT_EQ(Read(3, 4), 5);   // a value cut by the line's end
  EXPECT_EQ(Read(4, 4), 0);   // beyond the line: 0, not missing
  // Positions count from the line's start, so a prefix shifts every field.
  Define("1,0,1,0,0", "RX05243103" "    12" "    34\r\n");
  EXPECT_EQ(Read(1, 2), 3);   // "03    "
  EXPECT_EQ(Read(2, 2), 12);  // "12    "
  // Per runner: horse number, value, rank.
  Define("3,1,1,0,0", "05243103" "01" "   4.5" " 3\r\n" "05243103" "02" "  -7  " " 1\r\n");
  EXPECT_EQ(Read(1, 2), 0);  // "4.5" is no integer
  // The rank is still taken from the line although the value beside it could not be read.
  EXPECT_EQ(rank, 3);
  EXPECT_EQ(Read(2, 2), -7);
}

TEST_F(ExtIndexTest, DecimalValueTypes) {
  Define("0,0,1,2,0", "05243103,12.34,0.125,0.135,99999999999\r\n");
  // Kind 2 stores hundredths and kind 3 tenths, so 12.34 becomes 1234 and 98.7 becomes 987. Halves
  // go to the even neighbour: 12.5 to 12, 13.5 to 14, -12.5 to -12. A value too large for 32 bits
  // stops at the maximum.
  EXPECT_EQ(Read(1), 1234);
  EXPECT_EQ(Read(2), 12);  // 12.5 rounds to even
  EXPECT_EQ(Read(3), 14);
  EXPECT_EQ(Read(4), 2147483647);
  Define("0,0,1,3,0", "05243103,98.7,-1.25\r\n");
  EXPECT_EQ(Read(1, 2), 987);
  EXPECT_EQ(Read(2, 2), -12);
}

TEST_F(ExtIndexTest, OneReadPerRaceAndSlot) {
  Define("0,0,1,0,0", "05243103,1,2,3\r\n05243104,4,5,6\r\n");
  test::CountingFileSystem counting;
  vlm().set_files(&counting);
  for (int h = 1; h <= 3; ++h) Read(h, 3);
  // The first horse loads the whole race and the other two use the kept values.
  EXPECT_EQ(counting.reads, 1);
  EXPECT_EQ(ReadExtIndex("0524310402", kMmdd, 3, 0, false, &compare, &rank), 5);
  EXPECT_EQ(ReadExtIndex("0524310403", kMmdd, 3, 0, false, &compare, &rank), 6);
  EXPECT_EQ(counting.reads, 2);
  Read(1, 3);
  // A slot holds one race. Reading race 04 replaced race 03, so going back costs a third read.
  EXPECT_EQ(counting.reads, 3);
  // A missing file keeps nothing, so each runner tries again.
  Marks().ExtIndexList.push_back("None,%FD/EXT/none.txt,0,0,1,0,0");
  ASSERT_TRUE(SelectExtIndex(1, 1));
  for (int h = 1; h <= 3; ++h) {
    EXPECT_EQ(ReadExtIndex("0524310301", kMmdd, 3, 1, false, &compare, &rank), kExtIndexNone);
  }
  // The counter is a local object and must be unhooked before it goes out of scope. The three
  // failed tries bring its total from 3 to 6.
  vlm().set_files(nullptr);
  EXPECT_EQ(counting.reads, 6);
}

TEST_F(ExtIndexTest, NoMatchingLineKeepsTheRaceWithoutValues) {
  Define("0,0,1,0,0", "05243104,1,2\r\n");
  EXPECT_EQ(Read(1, 2), kExtIndexNone);
  // Unlike a missing file, a file without the race leaves its key in the slot, which marks the
  // race as looked up.
  EXPECT_EQ(Marks().ExtIndexSlots[0].raceKey, "05243103");
}

TEST_F(ExtIndexTest, Formatting) {
  struct Case {
    int32_t value;
    int type, width;
    std::string text;
  };
  // The width pads on the left and does not cut: 57 at width 1 stays whole. A width of 51 adds no
  // padding, and the unknown kind 4 gives an empty text.
  const Case cases[] = {
      {57, 0, 5, "   57"}, {-57, 1, 0, "-57"}, {1234, 2, 0, "12.34"}, {5, 2, 0, "0.05"},
      {987, 3, 0, "98.7"}, {987, 3, 6, "  98.7"}, {57, 0, 51, "57"}, {57, 0, 1, "57"},
      {57, 4, 5, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatExtIndexValue(c.value, c.type, c.width), c.text) << c.value << " " << c.type;
  }
  // Averages show one decimal more than the stored kind: 1234.5 hundredths is 12.345. The exact
  // half 12.25 rounds to the even 12.2.
  EXPECT_EQ(FormatExtIndexFloat(0, 0, 12.25), "12.2");
  EXPECT_EQ(FormatExtIndexFloat(2, 8, 1234.5), "  12.345");
  EXPECT_EQ(FormatExtIndexFloat(3, 0, 987.0), "98.70");
  EXPECT_EQ(FormatExtIndexFloat(9, 0, 1.0), "");
}

TEST_F(ExtIndexTest, TheDefinitionListDropsShortLinesAndKeepsAnUnreadableFile) {
  const std::filesystem::path file = env_.dir() / "config" / "ExtIndex.LST";
  WriteAll(file, "A,x.txt,0,0,1,0,0\r\n  short  \r\n\r\nB,\"y z.txt\",2,1,0,2,1\r\n");
  LoadExtIndexList();
  ASSERT_EQ(Marks().ExtIndexList.size(), 2u);
  ASSERT_TRUE(SelectExtIndex(1, 2));
  EXPECT_EQ(Marks().ExtIndexSlots[2].path, "y z.txt");
  EXPECT_EQ(Marks().ExtIndexSlots[2].order, 1);
  Marks().ExtIndexList.push_back("C,w.txt,0,0,1,0,0");
  ASSERT_TRUE(SaveExtIndexList());
  // The quotes around "y z.txt" return on saving, and the short and blank lines are gone.
  const std::string saved =
      "A,x.txt,0,0,1,0,0\r\nB,\"y z.txt\",2,1,0,2,1\r\nC,w.txt,0,0,1,0,0\r\n";
  EXPECT_EQ(ReadAll(file), saved);

  test::FaultyFileSystem faulty;
  faulty.refuseOpenForRead = true;
  vlm().set_files(&faulty);
  LoadExtIndexList();
  // The real files are back before the save, so the unchanged file below is due to the save itself
  // and not to a refused write.
  vlm().set_files(nullptr);
  EXPECT_TRUE(Marks().ExtIndexList.empty());
  // After a failed load the save reports success but leaves the file alone. Writing the empty list
  // would wipe out the user's definitions.
  EXPECT_TRUE(SaveExtIndexList());
  EXPECT_EQ(ReadAll(file), saved);
}

TEST_F(ExtIndexTest, NoListFileAndNoDefinitionsWritesNothing) {
  LoadExtIndexList();
  // Having nothing to save counts as success, and no empty file is created.
  EXPECT_TRUE(SaveExtIndexList());
  EXPECT_FALSE(std::filesystem::exists(env_.dir() / "config" / "ExtIndex.LST"));
}

}  // namespace
}  // namespace zelq
