// The standard-time tables and "STX.DAT". Today is 2024-06-01, so the tables
// hold 2024 to 2021 in slots 0-3 and, after a load, 2020 in slot 4.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/output_files.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "store/stx_file.h"
#include "store/stx_part.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The checks reach the file from two sides: FileBytes, YearList and StoredTime read the bytes on
// disk themselves, while stx_ answers from its loaded tables. Comparing the two tells a time that
// was written from one held only in memory.
class StxTest : public test::VlmTest {
 protected:
  // Opens the file anew on each call, so the bytes are those on disk now; a missing file gives an
  // empty string.
  std::string FileBytes() const {
    std::ifstream in(SjisToPath(StxFilePath()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The folder is made first because a test may write its file before any load has run. The stream
  // is a temporary, closed at the end of its statement, so the bytes are out before the store
  // reads them.
  void WriteFile(const std::string& bytes) {
    std::filesystem::create_directories(SjisToPath(env_.vlm().VelmorDir));
    std::ofstream(SjisToPath(StxFilePath()), std::ios::binary) << bytes;
  }
  // Low byte first: 2024 is 0x07E8, stored as E8 07. The casts to uint8_t keep a byte such as E8
  // from turning negative where char is signed. The caller must keep offset + 1 inside bytes.
  static int WordAt(const std::string& bytes, size_t offset) {
    return static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8;
  }
  static void PutWord(std::string& bytes, size_t offset, int value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
  }
  // A file with the marker and the given years, each with an empty block.
  static std::string FileOfYears(std::initializer_list<int> years) {
    // Zero-filled, so the year list ends after the last year written and the blocks hold no days
    // or times.
    std::string bytes(kStxHeaderBytes + years.size() * kStxBlockBytes, '\0');
    PutWord(bytes, 0, kStxMarker);
    int e = 0;
    for (int y : years) {
      // A year stands twice in the file: in the list that starts at byte 2 and as the first word
      // of its block. Entry e of the list belongs to block e.
      PutWord(bytes, 2 + 2 * static_cast<size_t>(e), y);
      PutWord(bytes, static_cast<size_t>(StxBlockOffset(e)), y);
      ++e;
    }
    return bytes;
  }
  std::vector<int> YearList(const std::string& bytes) const {
    std::vector<int> years;
    // The first zero word ends the list; a full one ends at kStxYearEntries. The header must be
    // complete in bytes.
    for (int e = 0; e < kStxYearEntries && WordAt(bytes, 2 + 2 * e) != 0; ++e) {
      years.push_back(WordAt(bytes, 2 + 2 * static_cast<size_t>(e)));
    }
    return years;
  }
  const std::vector<std::string>& Messages() { return env_.messenger().texts(); }
  // The time stored in the file for a race key (a year of 2000 on), read
  // from the bytes alone: 0 when the file holds none.
  int StoredTime(const std::string& key) const {
    // The key holds racecourse, year, meeting, day and race: "05243111" is racecourse 5, 2024,
    // meeting 3, day 1, race 11, which gives dayKey 3 x 256 + 5 x 16 + 1 = 849.
    const std::string bytes = FileBytes();
    const int year = 2000 + std::stoi(key.substr(2, 2));
    const int dayKey = CodeCharToInt(key[4]) * 256 + std::stoi(key.substr(0, 2)) * 16 +
                       CodeCharToInt(key[5]);
    const size_t race = static_cast<size_t>(std::stoi(key.substr(6, 2)));
    // The size test keeps the reads of the year list inside bytes when the file is missing or
    // short; the result is then 0.
    for (size_t e = 0; e < static_cast<size_t>(kStxYearEntries) && bytes.size() >= 256; ++e) {
      if (WordAt(bytes, 2 + 2 * e) != year) continue;
      const size_t block = static_cast<size_t>(StxBlockOffset(static_cast<int>(e)));
      for (size_t d = 0; d < static_cast<size_t>(kStxDaySlots); ++d) {
        // Behind its day keys a block has, from byte 768, a row of 32 bytes for each day slot: 16
        // words indexed by race number. Race 11 of slot 2 is at 768 + 64 + 22 = 854. The search
        // stops at a row that would end past the file.
        if (block + 768 + 32 * d + 32 > bytes.size()) break;
        if (WordAt(bytes, block + 2 + 2 * d) == dayKey) return WordAt(bytes, block + 768 + 32 * d + 2 * race);
      }
    }
    return 0;
  }

  // Bound to the same object as env_.vlm(), so a data folder or file system set through vlm() acts
  // on these tables too.
  StxPart& stx_ = env_.vlm();
};

// The key packs the meeting above the low byte, the racecourse into bits 4 to 7 and the day into
// bits 0 to 3. A part too large for its bits would carry into the next one and name another day,
// so such keys must give 0.
TEST(StxDayKeyTest, KeysOfTheTenRacecoursesOnly) {
  struct Case {
    const char* key;
    int expected;
  } cases[] = {
      {"05243101", 3 * 256 + 5 * 16 + 1},
      {"102412", 1 * 256 + 10 * 16 + 2},
      {"0124A1", 10 * 256 + 16 + 1},
      {"0124aF", 36 * 256 + 16 + 15},   // day 15, the last that fits
      {"0124aG", 0},                    // day 16 would run into the racecourse
      {"0124a0", 0},                    // day 0
      {"0024a1", 0},                    // racecourse 0
      {"1124a1", 0},                    // racecourse 11 (a local course)
      {"1724a1", 0},                    // 17 x 16 would read as meeting + 1
      {"A124a1", 0},
      {"05243", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StxDayKey(c.key), c.expected) << c.key;
}

TEST_F(StxTest, MissingFileIsCreatedWithFiveEmptyYears) {
  stx_.LoadStxTables();
  const std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), kStxHeaderBytes + 5 * kStxBlockBytes);
  // The marker is written out here, while FileOfYears uses kStxMarker, so a changed constant fails
  // this check.
  EXPECT_EQ(WordAt(bytes, 0), 4649);
  EXPECT_EQ(YearList(bytes), (std::vector<int>{2024, 2023, 2022, 2021, 2020}));
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(WordAt(bytes, static_cast<size_t>(StxBlockOffset(k))), 2024 - k);
    // A table starts with its year, as a file block does; its first two bytes show which year slot
    // k holds.
    EXPECT_EQ(WordAt(std::string(reinterpret_cast<const char*>(stx_.StxTableOf(k).data()), 2), 0),
              2024 - k);
  }
  EXPECT_EQ(stx_.StxExtraYear(), 2020);
  EXPECT_EQ(stx_.GetRaceStx("05243101"), 0);
  EXPECT_TRUE(Messages().empty());
}

// Years already in the file keep their entries, as their blocks are found by entry number. The
// five recent years follow, newest first, in entries 2 to 6.
TEST_F(StxTest, FileOfOlderYearsGetsTheFiveRecentYearsAppended) {
  WriteFile(FileOfYears({2015, 2016}));
  stx_.LoadStxTables();
  const std::string bytes = FileBytes();
  EXPECT_EQ(YearList(bytes), (std::vector<int>{2015, 2016, 2024, 2023, 2022, 2021, 2020}));
  EXPECT_EQ(bytes.size(), kStxHeaderBytes + 7 * kStxBlockBytes);
  EXPECT_EQ(WordAt(bytes, static_cast<size_t>(StxBlockOffset(2))), 2024);
  EXPECT_EQ(WordAt(bytes, static_cast<size_t>(StxBlockOffset(6))), 2020);
  EXPECT_EQ(stx_.FindStxYear(2016), 1);
  // Two kinds of miss: -1 is a year that could be in the file but is not, -2 a year outside the
  // accepted range, such as 1969 or next year.
  EXPECT_EQ(stx_.FindStxYear(2019), -1);
  EXPECT_EQ(stx_.FindStxYear(1969), -2);
  EXPECT_EQ(stx_.FindStxYear(2025), -2);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StxTest, TimesOfThisYearAndSixYearsBackAreStoredAndReadBack) {
  stx_.LoadStxTables();
  ASSERT_TRUE(stx_.SetRaceStx(945, "05243111", false));   // 2024, slot 0
  // The new file ends at 2020, so storing a time of 2017 first appends that year as entry 5. The
  // time of 2018 then appends entry 6 and takes over slot 4, the one slot for years older than the
  // four recent ones.
  ASSERT_TRUE(stx_.SetRaceStx(1180, "09174302", false));  // 2017, slot 4
  ASSERT_TRUE(stx_.SetRaceStx(1213, "09184302", false));  // 2018, slot 4
  EXPECT_EQ(stx_.StxExtraYear(), 2018);
  EXPECT_EQ(stx_.FindStxYear(2018), 6);
  // With false as the last argument a time is written at once, so nothing is left pending.
  EXPECT_EQ(stx_.StxPendingCount(), 0u);

  EXPECT_EQ(StoredTime("05243111"), 945);
  EXPECT_EQ(StoredTime("09184302"), 1213);
  EXPECT_EQ(StoredTime("09174302"), 1180);
  StxPart& again = stx_;
  again.LoadStxTables();
  EXPECT_EQ(again.GetRaceStx("05243111"), 945);
  EXPECT_EQ(again.GetRaceStx("05243112"), 0);
  EXPECT_EQ(again.GetRaceStx("09184302"), 1213);
  EXPECT_EQ(again.StxExtraYear(), 2018);
  // A race of 2017 after one of 2018 loads 2017 into slot 4.
  EXPECT_EQ(again.GetRaceStx("09174302"), 1180);
  EXPECT_EQ(again.StxExtraYear(), 2017);
  // A year that is not in the file leaves slot 4 as it is.
  EXPECT_EQ(again.GetRaceStx("09164302"), 0);
  // Reading does not add a year, unlike SetRaceStx: 2016 gives 0 and 2017 stays loaded.
  EXPECT_EQ(again.StxExtraYear(), 2017);
}

TEST_F(StxTest, RacesThirteenToFifteenAreKeptButNotListed) {
  stx_.LoadStxTables();
  ASSERT_TRUE(stx_.SetRaceStx(700, "06241101", false));
  ASSERT_TRUE(stx_.SetRaceStx(1500, "06241115", false));
  // A day's row has 16 words, 0 to 15. Race 16 would land in the next day's row, and race 0 is no
  // race, so both are refused.
  EXPECT_FALSE(stx_.SetRaceStx(1500, "06241116", false));
  EXPECT_FALSE(stx_.SetRaceStx(1500, "06241100", false));
  EXPECT_EQ(stx_.GetRaceStx("06241115"), 1500);

  const std::string out = env_.vlm().VelmorDir + "stx.txt";
  {
    OutputTextFile file;
    ASSERT_TRUE(OpenOutputTextFile(out, &file, 1));
    stx_.WriteStxDayLines(file, "062411");
    // Closed before the file is read back, so that all its text is on disk.
    ASSERT_TRUE(file.Close());
  }
  std::ifstream in(SjisToPath(out), std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  // Times count tenths of a second: 700 is 70.0 seconds, shown as 1.10.0. Races without a time get
  // no line, and neither does race 15, although its 1500 is stored.
  EXPECT_EQ(text, "06241101,1.10.0, " + RaceKeyText("06241101", 8) + "\r\n");
}

TEST_F(StxTest, ThreeHundredThirteenthMeetingDayIsRefused) {
  stx_.LoadStxTables();
  int stored = 0;
  for (int kai = 1; kai <= 30 && stored < kStxDaySlots; ++kai) {
    for (int place = 1; place <= 10 && stored < kStxDaySlots; ++place) {
      for (int day = 1; day <= 12 && stored < kStxDaySlots; ++day) {
        char key[16];
        std::snprintf(key, sizeof key, "%02d23%c%c01", place, IntToCodeChar(kai),
                      IntToCodeChar(day));
        // Deferred, so the file is not written for each of these times. One meeting number gives
        // 10 x 12 = 120 different days, and the loops stop as soon as kStxDaySlots days are
        // stored.
        ASSERT_TRUE(stx_.SetRaceStx(600 + stored % 100, key, true)) << key;
        ++stored;
      }
    }
  }
  // Meeting code z lies beyond the 30 meetings used above, so this is surely a new day and needs a
  // slot of its own.
  EXPECT_FALSE(stx_.SetRaceStx(600, "0123z101", false));
  EXPECT_EQ(stx_.GetStxDaySlot("0123z101", true), -1);
  EXPECT_TRUE(stx_.SaveStxYearOf(2023));
}


TEST_F(StxTest, DeferredTimesSurviveEveryReloadUntilWritten) {
  stx_.LoadStxTables();
  // 2017 must be in the file before slot 4 can move to it; a year that is not there would leave
  // 2018 loaded and the swap below would test nothing.
  ASSERT_TRUE(stx_.AddStxYear(2017));
  ASSERT_TRUE(stx_.SetRaceStx(1000, "05244101", true));  // this year, not written
  ASSERT_TRUE(stx_.SetRaceStx(1100, "05184101", true));  // 2018 in slot 4, not written
  EXPECT_EQ(stx_.StxPendingCount(), 2u);
  // Slot 4 moves to 2017 and back to 2018: the 2018 time comes back with it.
  EXPECT_EQ(stx_.GetRaceStx("05174101"), 0);
  EXPECT_EQ(stx_.StxExtraYear(), 2017);
  EXPECT_EQ(stx_.GetRaceStx("05184101"), 1100);
  // A reload of all tables keeps both.
  stx_.LoadStxTables();
  EXPECT_EQ(stx_.GetRaceStx("05244101"), 1000);
  EXPECT_EQ(stx_.GetRaceStx("05184101"), 1100);
  // Nothing reached the file yet.
  EXPECT_EQ(StoredTime("05244101"), 0);
  EXPECT_EQ(StoredTime("05184101"), 0);
  EXPECT_TRUE(stx_.SaveStxYearOf(2024));
  // Each call writes the pending times of its own year, so both are needed before the count is
  // back to 0.
  EXPECT_TRUE(stx_.SaveStxYearOf(2018));
  EXPECT_EQ(stx_.StxPendingCount(), 0u);
  EXPECT_EQ(StoredTime("05244101"), 1000);
  EXPECT_EQ(StoredTime("05184101"), 1100);
}

TEST_F(StxTest, ClearingAYearEmptiesItsTableAndDropsItsPendingTimes) {
  stx_.LoadStxTables();
  ASSERT_TRUE(stx_.SetRaceStx(900, "08233201", false));
  // One time is in the file and one is only pending. Clearing must drop both, or the pending one
  // would return with the next load or save.
  ASSERT_TRUE(stx_.SetRaceStx(910, "08233202", true));
  EXPECT_TRUE(stx_.ClearStxYear(2023));
  EXPECT_EQ(stx_.StxPendingCount(), 0u);
  EXPECT_EQ(stx_.GetRaceStx("08233201"), 0);
  EXPECT_EQ(stx_.GetRaceStx("08233202"), 0);
  // Slot 1 is 2023. The cleared table keeps its year word, so it still counts as the table of that
  // year.
  EXPECT_EQ(WordAt(std::string(reinterpret_cast<const char*>(stx_.StxTableOf(1).data()), 2), 0), 2023);
  EXPECT_EQ(StoredTime("08233201"), 0);
  EXPECT_FALSE(stx_.ClearStxYear(2025));
}

TEST_F(StxTest, RefusedYearsRacesAndValues) {
  stx_.LoadStxTables();
  struct Case {
    const char* key;
    int value;
  } refused[] = {
      {"05253101", 900},    // next year
      {"05693101", 900},    // 1969
      {"1124a101", 900},    // a local racecourse
      {"05243100", 900},    // race 0
      {"052431", 900},      // no race number
      {"05243101", -1},     // value below 0
      {"05243101", 65536},  // value beyond 16 bits
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(stx_.SetRaceStx(c.value, c.key, false)) << c.key << " " << c.value;
    EXPECT_EQ(stx_.GetRaceStx(c.key), 0) << c.key;
  }
  // The largest value a 16-bit word holds. It is stored after the loop because the refused cases
  // expect this same key to read 0.
  EXPECT_TRUE(stx_.SetRaceStx(65535, "05243101", false));
  EXPECT_EQ(stx_.GetRaceStx("05243101"), 65535);
  EXPECT_TRUE(Messages().empty());
  // SetRaceStx refuses silently, as the empty message list shows; this variant reports the same
  // refusal to the user.
  stx_.SetRaceStxMsg(900, "05253101");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], SJ(u8"基準タイムを設定できませんでした"));
}

TEST_F(StxTest, FileWithAnotherMarkerIsNeverWritten) {
  std::string bytes = FileOfYears({2024});
  PutWord(bytes, 0, 1234);
  WriteFile(bytes);
  stx_.LoadStxTables();
  EXPECT_EQ(stx_.GetRaceStx("05243101"), 0);
  EXPECT_FALSE(stx_.SetRaceStx(900, "05243101", false));
  // 2018 is not in the file, so this covers the path that would append a year, beside the plain
  // write above.
  EXPECT_FALSE(stx_.SetRaceStx(900, "05183101", false));
  EXPECT_FALSE(stx_.ClearStxYear(2024));
  EXPECT_EQ(FileBytes(), bytes);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StxTest, YearsThatCannotBeAddedAreShownOneByOne) {
  WriteFile(FileOfYears({2024, 2023}));
  test::FaultyFileSystem fs;
  // No byte can be written, so each of the three missing years fails and gets its own message,
  // newest first.
  fs.writeBudget = 0;
  env_.vlm().set_files(&fs);
  stx_.LoadStxTables();
  // Back to the normal file system before the time below is written, and before fs goes out of
  // scope.
  env_.vlm().set_files(nullptr);
  const std::vector<std::string> expected = {
      "2022" + SJ(u8"年の基準タイムデータが新規作成できません"),
      "2021" + SJ(u8"年の基準タイムデータが新規作成できません"),
      "2020" + SJ(u8"年の基準タイムデータが新規作成できません"),
  };
  EXPECT_EQ(Messages(), expected);
  // A year that could not be added must not appear in the list, where it would point at a block
  // that is not there.
  EXPECT_EQ(YearList(FileBytes()), (std::vector<int>{2024, 2023}));
  // The two years there still load.
  ASSERT_TRUE(stx_.SetRaceStx(800, "05233101", false));
  EXPECT_EQ(stx_.GetRaceStx("05233101"), 800);
}


TEST_F(StxTest, TablesStayWithTheFileTheyWereLoadedFrom) {
  stx_.LoadStxTables();
  const std::string first = StxFilePath();
  // Only the path changes here. The loaded tables still belong to the first file, and the next two
  // times must go there.
  env_.vlm().SetDataFolder(PathToSjis(env_.dir() / "OTHER") + "/");
  ASSERT_NE(StxFilePath(), first);
  ASSERT_TRUE(stx_.SetRaceStx(930, "05243101", false));
  ASSERT_TRUE(stx_.SetRaceStx(940, "05183101", true));  // pending
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(StxFilePath())));
  // The load first writes the pending time of 2018 to the old file, then reads the new one.
  // Without that order the 940 would be lost or end up in the wrong folder.
  stx_.LoadStxTables();  // the new folder: a new file without the times
  EXPECT_EQ(stx_.GetRaceStx("05243101"), 0);
  EXPECT_EQ(stx_.GetRaceStx("05183101"), 0);
  EXPECT_EQ(stx_.StxPendingCount(), 0u);
  env_.vlm().SetDataFolder(PathToSjis(env_.dir() / "DATA") + "/");
  stx_.LoadStxTables();
  EXPECT_EQ(stx_.GetRaceStx("05243101"), 930);
  EXPECT_EQ(stx_.GetRaceStx("05183101"), 940);  // written before the move
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace zelq
