#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "store/calendar_file.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string SjisDay(const char* utf8) { return Utf8ToSjis(utf8); }

// A 16-character race id.
std::string RaceId(const char* date8, int place, int kai, int nichi, int race) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%2.2d%2.2d%2.2d%2.2d", date8, place, kai, nichi, race);
  return buf;
}

class CalendarTest : public test::VlmTest {
 protected:
  CalendarTest() { std::filesystem::create_directories(SjisToPath(vlm().VelmorDir)); }

  TVLM& vlm() { return env_.vlm(); }
  std::filesystem::path File() { return SjisToPath(vlm().VelmorDir + "CALENDAR.DAT"); }

  // The final results of every race of a meeting day: each RA record gives
  // its meeting day (positions 12-25) to the calendar, as the race writer and
  // the calendar rebuild do.
  void StoreDay(const char* date8, int place, int kai, int nichi) {
    for (int race = 1; race <= 12; ++race) {
      devtools::JvRecordBuilder ra("RA");
      ra.Header('7', date8).SetRaceId(RaceId(date8, place, kai, nichi, race));
      ASSERT_TRUE(ra.ok()) << ra.error();
      vlm().UpdateCalendarEntry(ra.record().substr(11, 14), false);
    }
  }

  // A fresh application state over the same data folder, as at the next
  // start after the last run closed its files.
  void Restart() {
    vlm().CloseStoreFiles();
    const std::string programDir = vlm().ProgramDir, dataDir = vlm().VelmorDir;
    restarted_ = std::make_unique<TVLM>(env_.clock(), env_.progress(), env_.messenger());
    SetVlm(restarted_.get());
    restarted_->UpdateToday();
    restarted_->InitPlaces(programDir, dataDir);
    restarted_->LoadCalendar();
  }
  TVLM& current() { return restarted_ ? *restarted_ : vlm(); }

  std::unique_ptr<TVLM> restarted_;
};

// Two meetings raced on the same weekends: 東京 2nd meeting and 京都 3rd meeting
// of 2024, days 1 to 12.
TEST_F(CalendarTest, BuiltFromRaceRecordsOfTwoMeetingsAnswersBothWays) {
  const char* dates[] = {"20240427", "20240428", "20240504", "20240505",
                         "20240511", "20240512", "20240518", "20240519",
                         "20240525", "20240526", "20240601", "20240602"};
  for (int day = 1; day <= 12; ++day) {
    StoreDay(dates[day - 1], 5, 2, day);
    StoreDay(dates[day - 1], 8, 3, day);
  }
  EXPECT_TRUE(vlm().CalendarChanged);
  Restart();
  TVLM& v = current();
  EXPECT_FALSE(v.CalendarChanged);
  struct Case {
    const char* key;
    const char* date;
  } cases[] = {
      {"052421", "240427"}, {"052429", "240525"}, {"05242A", "240526"}, {"05242C", "240602"},
      {"08243101", "240427"}, {"08243C12", "240602"}, {"05242D", ""}, {"062421", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(v.GetKaisaiDate(c.key), c.date) << c.key;
  // Days from 10 on come back as lower-case hexadecimal letters.
  EXPECT_EQ(v.GetDayKaisaiKeys("240427"), "052421082431");
  EXPECT_EQ(v.GetDayKaisaiKeys("240526"), "05242a08243a");
  EXPECT_EQ(v.GetDayKaisaiKeys("240602"), "05242c08243c");
  EXPECT_EQ(v.GetDayKaisaiKeys("240429"), "");
  // One entry per meeting day, however many races were stored.
  CalendarBlock block{};
  ASSERT_TRUE(v.GetCalendarYear(2024, block));
  EXPECT_FALSE(GetCalendarEntry(block, 23).empty());
  EXPECT_TRUE(GetCalendarEntry(block, 24).empty());
}

TEST_F(CalendarTest, NothingLoadedWithoutAFile) {
  TVLM& v = vlm();
  v.LoadCalendar();
  EXPECT_EQ(v.CalendarMovableYear, 0);
  EXPECT_EQ(v.GetKaisaiDate("052421"), "");
  EXPECT_EQ(v.GetDayKaisaiKeys("240427"), "");
  EXPECT_FALSE(v.LoadCalendarYear(2020));
  CalendarBlock block{};
  EXPECT_FALSE(v.GetCalendarYear(2020, block));
  EXPECT_TRUE(env_.messenger().texts().empty());
}

TEST_F(CalendarTest, UpdateRefusesWhatTheFileCannotHold) {
  TVLM& v = vlm();
  const char* refused[] = {
      "2024042711020101",  // racecourse above 10
      "2024042700020101",  // racecourse 0
      "1984042705020101",  // before the first block
      "2024042705021601",  // day of the meeting beyond four bits
      "2024042705160101",  // meeting number beyond four bits
      "2024042705020",     // not a race id: one character short
      "2024132705020101",  // month 13
  };
  for (const char* id : refused) {
    EXPECT_FALSE(v.UpdateCalendarEntry(id, false)) << id;
    EXPECT_FALSE(v.UpdateCalendarEntry(id, true)) << id;
  }
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_FALSE(v.CalendarChanged);
}

TEST_F(CalendarTest, ADateFarInTheFileExtendsItWithEmptyBlocks) {
  TVLM& v = vlm();
  struct Case {
    const char* raceId;
    uintmax_t blocks;
  } cases[] = {
      {"19900107060101", 6},
      {"19870104060101", 6},
      // A year after the current one is written but not held by the lookups.
      {"20250105060101", 41},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(v.UpdateCalendarEntry(c.raceId, false)) << c.raceId;
    ASSERT_TRUE(v.FlushCalendar());
    EXPECT_EQ(std::filesystem::file_size(File()), c.blocks * kCalendarBlockBytes) << c.raceId;
  }
  v.LoadCalendar();
  EXPECT_EQ(v.GetKaisaiDate("069011"), "900107");
  EXPECT_EQ(v.GetKaisaiDate("068711"), "870104");
  EXPECT_EQ(v.GetKaisaiDate("062511"), "");
}

// The pending bytes of a run are changed where they are: a later year
// extends them, a day stored already changes nothing, and the flush writes
// what a flush after each change would have.
TEST_F(CalendarTest, PendingBytesGrowInPlaceAndADayStoredAlreadyLeavesThem) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("19900107060101", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20250105060101", false));
  EXPECT_FALSE(v.UpdateCalendarEntry("19900107060101", false));
  EXPECT_FALSE(v.UpdateCalendarEntry("2026010506010101", true));  // nothing to remove
  EXPECT_FALSE(std::filesystem::exists(File()));
  ASSERT_TRUE(v.FlushCalendar());
  EXPECT_EQ(std::filesystem::file_size(File()), 41 * kCalendarBlockBytes);
  v.LoadCalendar();
  EXPECT_EQ(v.GetKaisaiDate("069011"), "900107");
  ASSERT_TRUE(v.UpdateCalendarEntry("2025010506010101", true));
  ASSERT_TRUE(v.FlushCalendar());
  EXPECT_EQ(std::filesystem::file_size(File()), 41 * kCalendarBlockBytes);
}

TEST_F(CalendarTest, TheSpanRunsFromTheOldestToTheNewestDayTheLookupsHold) {
  TVLM& v = vlm();
  std::string oldest = "x", newest = "x";
  v.LoadCalendar();
  EXPECT_FALSE(v.GetCalendarSpan(&oldest, &newest));
  EXPECT_EQ(oldest + newest, "");
  // Entries stay in the order they were added; a year after the current
  // one (2024) is not held by the lookups.
  for (const char* id : {"19901223060508", "19900106060101", "19870104060101", "20250105060101"}) {
    ASSERT_TRUE(v.UpdateCalendarEntry(id, false)) << id;
  }
  v.LoadCalendar();
  ASSERT_TRUE(v.GetCalendarSpan(&oldest, &newest));
  EXPECT_EQ(oldest, "19870104");
  EXPECT_EQ(newest, "19901223");
}

// Changes of a run stay in memory until the run's files are closed; every
// reader sees them before that, and the file holds them after it.
TEST_F(CalendarTest, ChangesAreReadBeforeTheFlushAndFoundOnDiskAfterIt) {
  TVLM& v = vlm();
  StoreDay("20240427", 5, 2, 1);
  StoreDay("20240428", 5, 2, 2);
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_TRUE(v.CalendarChanged);
  // Already there: answered from memory, nothing changes.
  EXPECT_FALSE(v.UpdateCalendarEntry("2024042705020105", false));
  v.LoadCalendar();
  EXPECT_EQ(v.GetKaisaiDate("052421"), "240427");
  EXPECT_EQ(v.GetDayKaisaiKeys("240428"), "052422");
  std::vector<std::string> ids;
  EXPECT_TRUE(v.GetMeetingIdsBetween("20240427", "20240428", ids));
  EXPECT_EQ(ids.size(), 2u);
  // An older year goes through the movable slot, also from memory.
  ASSERT_TRUE(v.UpdateCalendarEntry("2019010505010101", false));
  v.LoadCalendar();
  EXPECT_EQ(v.GetKaisaiDate("051911"), "190105");

  ASSERT_TRUE(v.CloseStoreFiles());
  ASSERT_TRUE(std::filesystem::exists(File()));
  const std::string written = test::ReadAll(File());
  EXPECT_EQ(written.size(), (2024 - kCalendarFirstYear + 1) * kCalendarBlockBytes);
  // Closing again writes nothing new; a removal is pending until the next close.
  ASSERT_TRUE(v.CloseStoreFiles());
  EXPECT_EQ(test::ReadAll(File()), written);
  ASSERT_TRUE(v.UpdateCalendarEntry("2024042805020201", true));
  EXPECT_EQ(test::ReadAll(File()), written);
  v.LoadCalendar();
  EXPECT_EQ(v.GetDayKaisaiKeys("240428"), "");
  Restart();
  EXPECT_EQ(current().GetKaisaiDate("052421"), "240427");
  EXPECT_EQ(current().GetKaisaiDate("052422"), "");
  EXPECT_EQ(current().GetKaisaiDate("051911"), "190105");
  EXPECT_TRUE(env_.messenger().texts().empty());
}

TEST_F(CalendarTest, PendingChangesAreWrittenWhenTheStateEnds) {
  {
    TVLM other(env_.clock(), env_.progress(), env_.messenger());
    SetVlm(&other);
    other.UpdateToday();
    other.InitPlaces(vlm().ProgramDir, vlm().VelmorDir);
    ASSERT_TRUE(other.UpdateCalendarEntry("2024042705020101", false));
    EXPECT_FALSE(std::filesystem::exists(File()));
  }
  SetVlm(&vlm());
  vlm().LoadCalendar();
  EXPECT_EQ(vlm().GetKaisaiDate("052421"), "240427");
}

TEST_F(CalendarTest, AFailedFlushIsReportedAndKeepsTheChangesForTheNextOne) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("2024042705020101", false));
  std::filesystem::create_directories(File());  // a folder in the file's place
  EXPECT_FALSE(v.CloseStoreFiles());
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_NE(env_.messenger().texts()[0].find(SjisDay("の保存ができませんでした")), std::string::npos);
  v.LoadCalendar();
  EXPECT_EQ(v.GetKaisaiDate("052421"), "240427");
  std::filesystem::remove(File());
  EXPECT_TRUE(v.CloseStoreFiles());
  Restart();
  EXPECT_EQ(current().GetKaisaiDate("052421"), "240427");
}

TEST_F(CalendarTest, RemovingFromTheMiddleMovesLaterEntriesDown) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("20240406060301", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20240406090201", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20240407060302", false));
  EXPECT_FALSE(v.UpdateCalendarEntry("20240407060303", true));  // not stored
  ASSERT_TRUE(v.UpdateCalendarEntry("20240406090201", true));
  v.LoadCalendar();
  CalendarBlock block{};
  ASSERT_TRUE(v.GetCalendarYear(2024, block));
  EXPECT_EQ(GetCalendarEntry(block, 0).meeting, CalendarMeetingWord(6, 3, 1));
  EXPECT_EQ(GetCalendarEntry(block, 1).meeting, CalendarMeetingWord(6, 3, 2));
  EXPECT_EQ(GetCalendarEntry(block, 1).date, CalendarDateWord(4, 7));
  EXPECT_TRUE(GetCalendarEntry(block, 2).empty());
  EXPECT_EQ(v.GetDayKaisaiKeys("240406"), "062431");
  EXPECT_EQ(v.GetKaisaiDate("062432"), "240407");
}

TEST(CalendarBlock, RemovingFromAFullBlockEmptiesTheLastPlace) {
  CalendarBlock block{};
  for (int i = 0; i < kCalendarEntries; ++i) {
    SetCalendarEntry(block, i, {CalendarDateWord(1, 1 + i % 28), static_cast<uint16_t>(i + 1)});
  }
  RemoveCalendarEntry(block, 0);
  EXPECT_EQ(GetCalendarEntry(block, 0).meeting, 2);
  EXPECT_EQ(GetCalendarEntry(block, kCalendarEntries - 2).meeting, kCalendarEntries);
  EXPECT_TRUE(GetCalendarEntry(block, kCalendarEntries - 1).empty());
}

TEST_F(CalendarTest, AFullBlockTakesNoNewEntry) {
  TVLM& v = vlm();
  std::string bytes(kCalendarBlockBytes * 40, '\0');
  CalendarBlock block{};
  for (int i = 0; i < kCalendarEntries; ++i) {
    SetCalendarEntry(block, i, {CalendarDateWord(1 + i / 28, 1 + i % 28), 5 + 256 * 1 + 4096 * 1});
  }
  std::copy(block.begin(), block.end(), bytes.begin() + CalendarBlockOffset(2020));
  test::WriteAll(File(), bytes);
  EXPECT_FALSE(v.UpdateCalendarEntry("20201231060101", false));
  EXPECT_EQ(test::ReadAll(File()), bytes);
}

// A day of the meeting of 10 or more is held as "a".."f" by the calendar and
// as "A".."F" in race keys; a stored day must be recognised either way
// without going back to the file.
TEST_F(CalendarTest, StoredDayFromTenOnIsRecognisedWithoutTheFile) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("2024052605020101", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("2024052605021001", false));
  v.LoadCalendar();
  std::filesystem::remove(File());
  EXPECT_FALSE(v.UpdateCalendarEntry("2024052605021002", false));
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_FALSE(v.CalendarChanged);
}

// When a meeting day comes again with another date, the new date replaces
// the stored one instead of adding a second entry behind it.
TEST_F(CalendarTest, ACorrectedDateReplacesTheStoredOne) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("2024052505020901", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("2024052508030901", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("2024052605020901", false));
  v.LoadCalendar();
  EXPECT_EQ(v.GetKaisaiDate("052429"), "240526");
  EXPECT_EQ(v.GetDayKaisaiKeys("240525"), "082439");
  EXPECT_EQ(v.GetDayKaisaiKeys("240526"), "052429");
  CalendarBlock block{};
  ASSERT_TRUE(v.GetCalendarYear(2024, block));
  EXPECT_TRUE(GetCalendarEntry(block, 2).empty());
}

// An older file may hold a meeting day twice; the correction leaves one entry.
TEST_F(CalendarTest, ACorrectedDateDropsOlderCopiesOfTheDay) {
  TVLM& v = vlm();
  std::string bytes(CalendarBlockOffset(2024) + kCalendarBlockBytes, '\0');
  CalendarBlock block{};
  SetCalendarEntry(block, 0, {CalendarDateWord(5, 18), CalendarMeetingWord(5, 2, 9)});
  SetCalendarEntry(block, 1, {CalendarDateWord(5, 25), CalendarMeetingWord(8, 3, 9)});
  SetCalendarEntry(block, 2, {CalendarDateWord(5, 19), CalendarMeetingWord(5, 2, 9)});
  std::copy(block.begin(), block.end(), bytes.begin() + CalendarBlockOffset(2024));
  test::WriteAll(File(), bytes);
  ASSERT_TRUE(v.UpdateCalendarEntry("2024052505020901", false));
  v.LoadCalendar();
  EXPECT_EQ(v.GetKaisaiDate("052429"), "240525");
  EXPECT_EQ(v.GetDayKaisaiKeys("240525"), "052429082439");
  EXPECT_EQ(v.GetDayKaisaiKeys("240519"), "");
}

TEST_F(CalendarTest, StartUpCorrectionsApplyExactlyOnce) {
  TVLM& v = vlm();
  env_.clock().Set(DateTime{2009, 6, 1, 10, 0, 0, 0});
  v.UpdateToday();
  // The wrong entries as early data stored them: day of the meeting 0.
  ASSERT_TRUE(v.UpdateCalendarEntry("20071118030300", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20071125070300", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20080330070100", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20080329070109", false));
  v.LoadCalendar();

  std::filesystem::create_directories(SjisToPath(v.ProgramDir));
  EXPECT_TRUE(v.CorrectCalendarData());
  EXPECT_FALSE(v.CalendarChanged);  // reloaded
  ASSERT_TRUE(v.DecideStartupLog(true));
  const std::string log = test::ReadAll(SjisToPath(v.ProgramDir + "StartUp.log"));
  EXPECT_NE(log.find("   Correct Calendar Data\r\n"), std::string::npos);
  EXPECT_NE(log.find("   Reload Calendar Data\r\n"), std::string::npos);
  EXPECT_EQ(v.GetKaisaiDate("03073A"), "071118");
  EXPECT_EQ(v.GetKaisaiDate("07073A"), "071125");
  EXPECT_EQ(v.GetKaisaiDate("07081A"), "080330");
  EXPECT_EQ(v.GetKaisaiDate("030730"), "");
  EXPECT_EQ(v.GetDayKaisaiKeys("080330"), "07081a");
  EXPECT_EQ(v.GetDayKaisaiKeys("080329"), "070819");

  const std::string corrected = test::ReadAll(File());
  EXPECT_FALSE(v.CorrectCalendarData());
  EXPECT_EQ(test::ReadAll(File()), corrected);
  const std::string log2 = test::ReadAll(SjisToPath(v.ProgramDir + "StartUp.log"));
  EXPECT_EQ(log2.find("Reload Calendar Data", log.size()), std::string::npos);
  EXPECT_NE(log2.find("Correct Calendar Data", log.size()), std::string::npos);
  Restart();
  EXPECT_FALSE(current().CorrectCalendarData());
  EXPECT_EQ(test::ReadAll(File()), corrected);
  EXPECT_EQ(current().GetKaisaiDate("03073A"), "071118");
}

TEST_F(CalendarTest, StartUpCorrectionsAddNoDayToACalendarWithoutTheWrongEntries) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("20240525050204", false));
  ASSERT_TRUE(v.FlushCalendar());
  const std::string before = test::ReadAll(File());
  EXPECT_FALSE(v.CorrectCalendarData());
  EXPECT_EQ(test::ReadAll(File()), before);
  for (const char* date : {"071118", "071125", "080330"}) {
    EXPECT_EQ(v.GetDayKaisaiKeys(date), "") << date;
  }
}

TEST_F(CalendarTest, OlderYearsTakeTheMovableSlot) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("2020010505010101", false));  // four years ago
  ASSERT_TRUE(v.UpdateCalendarEntry("2019010505010101", false));  // five years ago
  ASSERT_TRUE(v.UpdateCalendarEntry("2022010506010101", false));  // two years ago
  v.LoadCalendar();
  EXPECT_EQ(v.CalendarMovableYear, 2021);
  EXPECT_EQ(v.GetKaisaiDate("052011"), "200105");
  EXPECT_EQ(v.CalendarMovableYear, 2020);
  EXPECT_EQ(v.GetKaisaiDate("051911"), "190105");
  EXPECT_EQ(v.CalendarMovableYear, 2019);
  EXPECT_EQ(v.GetKaisaiDate("062211"), "220105");
  EXPECT_EQ(v.CalendarMovableYear, 2019);
  EXPECT_EQ(v.GetDayKaisaiKeys("200105"), "052011");
  EXPECT_EQ(v.CalendarMovableYear, 2020);
}

TEST_F(CalendarTest, RacesRunOnAnotherDay) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("20130120060105", false));
  v.LoadCalendar();
  EXPECT_EQ(v.GetKaisaiDateOfRace("06131501"), "130120");
  EXPECT_EQ(v.GetKaisaiDateOfRace("06131504"), "130120");
  EXPECT_EQ(v.GetKaisaiDateOfRace("06131505"), "130121");
  EXPECT_EQ(v.GetKaisaiDateOfRace("06131512"), "130121");
  EXPECT_EQ(v.GetKaisaiDateOfRace("061315"), "130120");
  EXPECT_EQ(v.GetKaisaiDateOfRace("06131605"), "");
}

TEST_F(CalendarTest, ThreeMeetingsOnADay) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("2024072004020101", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("2024072007030101", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("2024072002010101", false));
  v.LoadCalendar();
  EXPECT_EQ(v.GetDayKaisaiKeys("240720"), "042421072431022411");
}

TEST_F(CalendarTest, MeetingDaysAsText) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("20240427050201", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20240428050202", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20240602050212", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20240106060101", false));
  v.LoadCalendar();
  EXPECT_EQ(v.GetMeetingDaysText("05242", 0), "240427\r\n240428\r\n240602\r\n");
  EXPECT_EQ(v.GetMeetingDaysText("05242", 1), SjisDay("2024年 4月27日～2024年 6月 2日"));
  EXPECT_EQ(v.GetMeetingDaysText("05242", 2), SjisDay(" 4月27日～ 6月 2日 (計 3日開催)"));
  EXPECT_EQ(v.GetMeetingDaysText("06241", 1), SjisDay("2024年 1月 6日"));
  EXPECT_EQ(v.GetMeetingDaysText("06241", 2), SjisDay(" 1月 6日"));
  EXPECT_EQ(v.GetMeetingDaysText("06243", 0), "");
  EXPECT_EQ(v.GetMeetingDaysText("06243", 1), "");
}

TEST_F(CalendarTest, MeetingIdsOfAPeriod) {
  TVLM& v = vlm();
  ASSERT_TRUE(v.UpdateCalendarEntry("20240427050201", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20240427080301", false));
  ASSERT_TRUE(v.UpdateCalendarEntry("20240526050210", false));
  v.LoadCalendar();
  std::vector<std::string> ids;
  EXPECT_TRUE(v.GetMeetingIdsBetween("20240601", "20240427", ids));
  EXPECT_EQ(ids, (std::vector<std::string>{"20240427050201", "20240427080301",
                                           "20240526050210"}));
  ids.clear();
  EXPECT_TRUE(v.GetMeetingIdsAround("20240528", -2, ids));
  EXPECT_EQ(ids, (std::vector<std::string>{"20240526050210"}));
  ids.clear();
  EXPECT_FALSE(v.GetMeetingIdsAround("20240527", 3, ids));
  EXPECT_FALSE(v.GetMeetingIdsBetween("2024042", "20240601", ids));
  EXPECT_TRUE(ids.empty());
}

TEST_F(CalendarTest, AnUnwritableFileIsReported) {
  TVLM& v = vlm();
  std::filesystem::create_directories(File());  // a folder in the file's place
  EXPECT_FALSE(v.UpdateCalendarEntry("2024042705020101", false));
  EXPECT_FALSE(v.CalendarChanged);
  EXPECT_FALSE(env_.messenger().texts().empty());
}

}  // namespace
}  // namespace zelq
