/*
 * Checks how race keys, ids, dates and numbers become paths of data files, and how a special
 * registration file is looked up on disk. Most tests hand a table of calls to one shared check,
 * which runs each call and compares the result with the data folder plus a relative path, or with
 * an empty text for a refused key. The builders take the folder from the settings that the
 * fixture's environment holds, so a path is right only for the folder set at the time of the call.
 * Only the lookup tests create files; the tables compare text.
 */
#include "foundation/data_paths.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/data_path_parts.h"
#include "foundation/sjis_literal.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Every builder with the names it makes and the keys it refuses. Expected
// paths are relative to the data folder; an empty text means refused.
struct PathCase {
  const char* what;
  // The builders differ in their parameters, so each call is wrapped in a lambda without
  // arguments. That lets one table mix them all, and the call runs only when Check reaches its
  // row.
  std::function<std::string()> build;
  std::string expected;
};

class DataPathsTest : public test::VlmTest {
 protected:
  void Check(const std::vector<PathCase>& cases) {
    // The expected paths start directly with a folder name such as SE_DATA, so this text has to
    // end with its separator for the sum to match.
    const std::string& data = env_.vlm().VelmorDir;
    for (const auto& c : cases) {
      const std::string got = c.build();
      // A refused key must give a wholly empty text. Without this branch the expected value would
      // be the bare data folder, and a builder that returned just the folder for a bad key would
      // pass.
      if (c.expected.empty()) {
        EXPECT_EQ(got, "") << c.what;
      } else {
        EXPECT_EQ(got, data + c.expected) << c.what;
      }
    }
  }
};

// The race file name is built from year, meeting and racecourse: 05233101 gives 2023, 3 and 5,
// hence SR202335. Day and race are left out, which is why the shorter key 052331 leads to the same
// file. Values above 9 take one character, A for 10 and a for 36, so letter case matters. For
// runner files only part 2 adds a digit; 0, 1 and 3 share the plain name. Vote counts put their
// kind, 1 to 6, before the year and refuse others. A key is checked as a whole, so a bad race
// number is refused even though it never reaches the name.
TEST_F(DataPathsTest, RaceAndRunnerFiles) {
  // Racecourse 05, year 23, meeting 3, day 1, race 01; today is 2024-06-01.
  Check({
      {"race file", [] { return SeiRaceFilePath("05233101"); }, "SE_DATA/2023/SR202335.DAT"},
      {"meeting-day key", [] { return SeiRaceFilePath("052331"); }, "SE_DATA/2023/SR202335.DAT"},
      {"racecourse 10", [] { return SeiRaceFilePath("10233101"); }, "SE_DATA/2023/SR20233A.DAT"},
      {"year 34 is 2034", [] { return SeiRaceFilePath("05343101"); }, "SE_DATA/2034/SR203435.DAT"},
      {"year 35 is 1935", [] { return SeiRaceFilePath("05353101"); }, "SE_DATA/1935/SR193535.DAT"},
      {"meeting 36 stays a", [] { return SeiRaceFilePath("0523a101"); }, "SE_DATA/2023/SR2023a5.DAT"},
      {"payouts", [] { return SeiHaraiFilePath("05233101"); }, "SE_DATA/2023/SH202335.DAT"},
      {"runners part 2", [] { return SeiUmaFilePath("05233101", 2); }, "SE_DATA/2023/SU2023352.DAT"},
      {"runners part 1", [] { return SeiUmaFilePath("05233101", 1); }, "SE_DATA/2023/SU202335.DAT"},
      {"runners part 0", [] { return SeiUmaFilePath("05233101", 0); }, "SE_DATA/2023/SU202335.DAT"},
      {"runners part 3", [] { return SeiUmaFilePath("05233101", 3); }, "SE_DATA/2023/SU202335.DAT"},
      {"runner index 2", [] { return SeiUmaIndexPath("05233101", 2); }, "SE_DATA/2023/SU2023352.IDX"},
      {"runner index 1", [] { return SeiUmaIndexPath("05233101", 1); }, "SE_DATA/2023/SU202335.IDX"},
      {"vote counts 3", [] { return HyosuFilePath("05233101", 3); }, "HY_DATA/2023/HY3202335.DAT"},
      {"vote counts 6", [] { return HyosuFilePath("05233101", 6); }, "HY_DATA/2023/HY6202335.DAT"},
      // refused
      {"race 33", [] { return SeiRaceFilePath("05233133"); }, ""},
      {"not a key character", [] { return SeiRaceFilePath("0523-101"); }, ""},
      {"a path in the key", [] { return SeiHaraiFilePath("05/../01"); }, ""},
      {"empty key", [] { return SeiUmaFilePath("", 2); }, ""},
      {"horse 65", [] { return SeiUmaIndexPath("0523310165", 1); }, ""},
      {"vote kind 0", [] { return HyosuFilePath("05233101", 0); }, ""},
      {"vote kind 7", [] { return HyosuFilePath("05233101", 7); }, ""},
  });
}

// Local files are kept by month and racecourse: 2023052544010101 gives 2023, 05 and 44, so the day
// 25 drops out and other days of that month share the file. Course texts move the date to the end:
// 2023052505240011 splits into 20230525 and 05240011, giving CE0524001120230525. The four digits
// after the racecourse are the distance, where 8000 passes but 799 and 8001 do not. Race cards
// accept only an upper-case kind, while local and overseas files accept either case. The lowest
// years taken are 1801 for overseas files and 1981 for schedules.
TEST_F(DataPathsTest, RaceCardLocalAndOverseasFiles) {
  Check({
      {"card races", [] { return DenFilePath("230525", 'R'); }, "DE_DATA/2023/DR20230525.DAT"},
      {"card runners", [] { return DenFilePath("230525", 'U'); }, "DE_DATA/2023/DU20230525.DAT"},
      {"trailing blank", [] { return DenFilePath("230525 ", 'R'); }, "DE_DATA/2023/DR20230525.DAT"},
      {"local races", [] { return LocalRaceFilePath("2023052544010101", 'R'); },
       "ES_DATA/2023/LR20230544.DAT"},
      {"local runners", [] { return LocalRaceFilePath("2023052544010101", 'U'); },
       "ES_DATA/2023/LU20230544.DAT"},
      // A lower-case kind names the same file as the upper-case one.
      {"local r", [] { return LocalRaceFilePath("2023052544010101", 'r'); },
       "ES_DATA/2023/LR20230544.DAT"},
      {"local u", [] { return LocalRaceFilePath("20230525440101", 'u'); },
       "ES_DATA/2023/LU20230544.DAT"},
      {"overseas year", [] { return OverseasFilePath("2023", 'R'); }, "ES_DATA/2023/FSR2023.DAT"},
      {"overseas id", [] { return OverseasFilePath("20231001A5010101", 'u'); },
       "ES_DATA/2023/FSU2023.DAT"},
      {"year 1801", [] { return OverseasFilePath("1801", 'U'); }, "ES_DATA/1801/FSU1801.DAT"},
      {"course record", [] { return CourseRecordPath("05"); }, "SE_DATA/REC05.DAT"},
      {"course record 10", [] { return CourseRecordPath("10"); }, "SE_DATA/REC10.DAT"},
      {"schedule", [] { return ScheduleFilePath("2023"); }, "SE_DATA/2023/SCHD2023.DAT"},
      {"schedule 1981", [] { return ScheduleFilePath("1981"); }, "SE_DATA/1981/SCHD1981.DAT"},
      {"calendar", [] { return CalendarFilePath(); }, "CALENDAR.DAT"},
      {"course text", [] { return CourseTextFilePath("2023052505240011"); },
       "CS_DATA/CE0524001120230525.TXT"},
      {"course text 8000 m", [] { return CourseTextFilePath("2023052510800024"); },
       "CS_DATA/CE1080002420230525.TXT"},
      {"special registrations", [] { return TokuFilePath("230525"); }, "DE_DATA/2023/TK20230525.DAT"},
      {"change notices", [] { return EventFilePath("230525"); }, "DE_DATA/2023/EV20230525.DAT"},
      // refused
      {"card kind X", [] { return DenFilePath("230525", 'X'); }, ""},
      {"card kind r", [] { return DenFilePath("230525", 'r'); }, ""},
      {"month 13", [] { return DenFilePath("231325", 'R'); }, ""},
      {"day not digits", [] { return DenFilePath("2305/.", 'R'); }, ""},
      {"local racecourse 10", [] { return LocalRaceFilePath("2023052510010101", 'R'); }, ""},
      {"local lettered course", [] { return LocalRaceFilePath("20230525A5010101", 'R'); }, ""},
      {"local kind X", [] { return LocalRaceFilePath("2023052544010101", 'X'); }, ""},
      {"local bad id", [] { return LocalRaceFilePath("2023052544/10101", 'R'); }, ""},
      {"overseas 1800", [] { return OverseasFilePath("1800", 'R'); }, ""},
      {"overseas short", [] { return OverseasFilePath("202", 'R'); }, ""},
      {"overseas hex year", [] { return OverseasFilePath("$7FF", 'R'); }, ""},
      {"overseas kind Q", [] { return OverseasFilePath("2023", 'Q'); }, ""},
      {"course record 11", [] { return CourseRecordPath("11"); }, ""},
      {"course record 00", [] { return CourseRecordPath("00"); }, ""},
      {"course record one digit", [] { return CourseRecordPath("5"); }, ""},
      {"course record blank", [] { return CourseRecordPath(" 5"); }, ""},
      {"schedule 1980", [] { return ScheduleFilePath("1980"); }, ""},
      {"schedule two digits", [] { return ScheduleFilePath("23"); }, ""},
      {"course text racecourse 0", [] { return CourseTextFilePath("2023052500240011"); }, ""},
      {"course text 799 m", [] { return CourseTextFilePath("2023052505079911"); }, ""},
      {"course text 8001 m", [] { return CourseTextFilePath("2023052505800111"); }, ""},
      {"course text month 13", [] { return CourseTextFilePath("2023132505240011"); }, ""},
      {"course text short", [] { return CourseTextFilePath("202305250524001"); }, ""},
      {"course text not digits", [] { return CourseTextFilePath("202305250524/011"); }, ""},
      {"special registrations not digits", [] { return TokuFilePath("23/525"); }, ""},
      {"special registrations short", [] { return TokuFilePath("2305"); }, ""},
      {"change notices month 13", [] { return EventFilePath("231325"); }, ""},
  });
}

// Large sets are spread over several files by one digit of the key. Owners and breeders use the
// first digit, so 123456 goes to ZEL_OW1; breeding, sale and name origin files use the last, so
// 00012347 with file kind 2 goes to KT27 and sale 19104567 to BS20197. Out-of-range input is not
// treated alike: horse parts 0 and 5 fall back to part 1, but race history number 2 is refused.
// Likewise an unknown kind letter means the data file for breeding, yet is refused for owners and
// offspring.
TEST_F(DataPathsTest, HorseOwnerBreederAndBreedingFiles) {
  Check({
      {"horses 1998 part 5", [] { return UmaDataPath(1998, 5); }, "UM_DATA/1998/UM19981.DAT"},
      {"horses part 2", [] { return UmaDataPath(2019, 2); }, "UM_DATA/2019/UM20192.DAT"},
      {"horse index", [] { return UmaIndexPath(2019, 2); }, "UM_DATA/2019/UD20192.IDX"},
      {"horse index part 0", [] { return UmaIndexPath(2019, 0); }, "UM_DATA/2019/UD20191.IDX"},
      {"race history 1", [] { return UmaRaceFilePath("19104567", 1); }, "UM_DATA/2019/UR20191.DAT"},
      {"race history 0", [] { return UmaRaceFilePath("99104567", 0); }, "UM_DATA/1999/UR19990.DAT"},
      {"race history index", [] { return UmaRaceIndexPath("19104567"); }, "UM_DATA/2019/UR2019.IDX"},
      {"offspring index", [] { return SankuFilePath("19", 2, 'i'); }, "UM_DATA/2019/SK20192.IDX"},
      {"offspring data", [] { return SankuFilePath("19104567", 1, 'D'); }, "UM_DATA/2019/SK20191.DAT"},
      {"owner index", [] { return OwnerFilePath("123456", 'i'); }, "OW_DATA/ZEL_OW1.IDX"},
      {"owner data", [] { return OwnerFilePath("023456", 'D'); }, "OW_DATA/ZEL_OW0.DAT"},
      {"breeder data", [] { return BreederFilePath("654321", 'd'); }, "BR_DATA/ZEL_BR6.DAT"},
      {"breeding index", [] { return HansyokuFilePath("00012347", 2, 'i'); }, "KT_DATA/KT27.IDX"},
      {"breeding data", [] { return HansyokuFilePath("00012340", 3, 'D'); }, "KT_DATA/KT30.DAT"},
      {"breeding other kind", [] { return HansyokuFilePath("00012341", 1, 'X'); }, "KT_DATA/KT11.DAT"},
      {"sire line", [] { return KeitoFilePath("00012347"); }, "KT_DATA/BT/BT00012347.TXT"},
      {"sire-line index", [] { return KeitoFilePath("INDEX"); }, "KT_DATA/BT/BT_INDEX.IDX"},
      {"sale", [] { return SaleFilePath("19104567"); }, "BS_DATA/2019/BS20197.DAT"},
      {"sale list", [] { return SaleListPath(); }, "BS_DATA/SaleList.DAT"},
      {"name origin", [] { return UmaNameOriginPath("98104563"); }, "BY_DATA/1998/BY19983.DAT"},
      // refused
      {"race history 7 characters", [] { return UmaRaceFilePath("1910456", 0); }, ""},
      {"race history number 2", [] { return UmaRaceFilePath("19104567", 2); }, ""},
      {"race history index short", [] { return UmaRaceIndexPath("191045678"); }, ""},
      {"offspring one character", [] { return SankuFilePath("1", 1, 'I'); }, ""},
      {"offspring kind X", [] { return SankuFilePath("19", 1, 'X'); }, ""},
      {"owner kind X", [] { return OwnerFilePath("123456", 'X'); }, ""},
      {"owner 5 characters", [] { return OwnerFilePath("12345", 'I'); }, ""},
      {"owner zero", [] { return OwnerFilePath("000000", 'I'); }, ""},
      {"owner leading blank", [] { return OwnerFilePath(" 12345", 'I'); }, ""},
      {"owner hexadecimal", [] { return OwnerFilePath("$FFFFF", 'D'); }, ""},
      {"breeder slash", [] { return BreederFilePath("/12345", 'D'); }, ""},
      {"breeding zero", [] { return HansyokuFilePath("00000000", 1, 'I'); }, ""},
      {"breeding file kind 4", [] { return HansyokuFilePath("00012347", 4, 'I'); }, ""},
      {"breeding file kind 0", [] { return HansyokuFilePath("00012347", 0, 'I'); }, ""},
      {"breeding not digits", [] { return HansyokuFilePath("0001234/", 1, 'I'); }, ""},
      {"sire line zero", [] { return KeitoFilePath("00000000"); }, ""},
      {"sire line 7 digits", [] { return KeitoFilePath("1234567"); }, ""},
      {"sire line path", [] { return KeitoFilePath("../../xy"); }, ""},
      {"sale empty", [] { return SaleFilePath(""); }, ""},
      {"sale blanks", [] { return SaleFilePath("        "); }, ""},
      {"sale slash", [] { return SaleFilePath("1910456/"); }, ""},
      {"sale dot", [] { return SaleFilePath("1910456."); }, ""},
      {"name origin short", [] { return UmaNameOriginPath("1910456"); }, ""},
  });
}

// The temporary names hold weekday, racecourse and race, one character each: 2024052505021201 is a
// Saturday, racecourse 5, race 1, hence BT651, and Sunday, racecourse 10, race 12 becomes BT7AC.
// The date itself is not in them, so the same race slot a week later has the same name. Odds
// series take an 18-character id but use its first 16, and pick T or U by kind 0 or 1. WIN5 dates
// have a lower limit, tested on both sides: 20110424 passes and the day before is refused.
TEST_F(DataPathsTest, RealTimeOddsAndDailyFiles) {
  // 2024-05-25 is a Saturday (6), 2024-05-26 a Sunday (7).
  Check({
      {"odds", [] { return RtOddsFilePath("2024052505021201", 3); },
       "RT_DATA/2024/0525/RT20240525050212013.DAT"},
      {"odds series T", [] { return JiOddsFilePath("202405250502120107", 0); },
       "RT_DATA/JI_2024/0525/JT2024052505021201.DAT"},
      {"odds series U", [] { return JiOddsFilePath("2024052505021201", 1); },
       "RT_DATA/JI_2024/0525/JU2024052505021201.DAT"},
      {"body weights", [] { return BataijuTempPath("2024052505021201"); }, "RT_DATA/TEMP/BT651.DAT"},
      {"body weights 10 12", [] { return BataijuTempPath("2024052610021212"); },
       "RT_DATA/TEMP/BT7AC.DAT"},
      {"mining", [] { return DmTempPath("2024052505021211"); }, "RT_DATA/TEMP/DM65B.DAT"},
      {"WIN5 first day", [] { return Win5FilePath("20110424"); }, "W5_DATA/2011/WF110424.DAT"},
      {"WIN5", [] { return Win5FilePath("20240526"); }, "W5_DATA/2024/WF240526.DAT"},
      {"match mining", [] { return TmFilePath("2024052505021201"); }, "TM_DATA/2024/TM240502.DAT"},
      {"exclusions", [] { return JogaiFilePath("20240525"); }, "JG_DATA/2024/JG240525.DAT"},
      {"hill training", [] { return HanroFilePath("20240525", '1'); },
       "CK_DATA/2024/202405/HC120240525.DAT"},
      {"training videos", [] { return CvDataPath("202405"); }, "CV_DATA/2024/CV202405.DAT"},
      {"training videos trimmed", [] { return CvDataPath(" 202405 "); }, "CV_DATA/2024/CV202405.DAT"},
      // refused
      {"odds bad id", [] { return RtOddsFilePath("2024052505021217", 1); }, ""},
      {"odds series kind 2", [] { return JiOddsFilePath("2024052505021201", 2); }, ""},
      {"body weights bad id", [] { return BataijuTempPath("20240525"); }, ""},
      {"WIN5 day before", [] { return Win5FilePath("20110423"); }, ""},
      {"WIN5 not digits", [] { return Win5FilePath("2024052/"); }, ""},
      {"match mining bad id", [] { return TmFilePath("202405250A0201"); }, ""},
      {"exclusions 7 characters", [] { return JogaiFilePath("2024052"); }, ""},
      {"hill training centre 2", [] { return HanroFilePath("20240525", '2'); }, ""},
      {"hill training month 13", [] { return HanroFilePath("20241325", '0'); }, ""},
      {"training videos 5 characters", [] { return CvDataPath("20245"); }, ""},
      {"training videos path", [] { return CvDataPath("../../"); }, ""},
  });
}

TEST_F(DataPathsTest, BuildersFollowTheDataFolder) {
  // The folder is given without a closing separator, and the paths below must still have exactly
  // one. The change also has to reach the next call at once, so a builder must not keep a folder
  // it read earlier.
  env_.vlm().SetDataFolder("/elsewhere/DATA");
  EXPECT_EQ(SeiRaceFilePath("05233101"), "/elsewhere/DATA/SE_DATA/2023/SR202335.DAT");
  EXPECT_EQ(SaleListPath(), "/elsewhere/DATA/BS_DATA/SaleList.DAT");
}

// The first character left after trimming decides the group. Latin letters fill 0 to 2, with N
// still in 1 and O already in 2, and a full-width letter counts like its half-width form. Katakana
// follow up to 39 for ン. Group 40 takes the rest, here kanji, digits and a leading full-width
// blank.
TEST_F(DataPathsTest, BreedingNameGroups) {
  struct Case {
    std::string name;
    int group;
  } cases[] = {
      {SJ(u8"アドマイヤ"), 3},
      {SJ(u8"ウオッカ"), 5},
      {SJ(u8"ヴィクトワール"), 5},  // with ウ
      {SJ(u8"ゾロ"), 16},
      {SJ(u8"ディープ"), 19},
      {SJ(u8"ポルト"), 30},
      {SJ(u8"ンジャ"), 39},
      {SJ(u8"　アイ"), 40},  // only half-width blanks are trimmed
      {"  " + SJ(u8"サクラ"), 12},
      {"Queen", 2},
      {SJ(u8"Ｑｕｅｅｎ"), 2},
      {"abc", 0},
      {"Nasrullah", 1},
      {"O", 2},
      {SJ(u8"安田"), 40},
      {"1234", 40},
  };
  for (const auto& c : cases) EXPECT_EQ(HansyokuNameGroup(c.name), c.group) << c.name;
}

// The file number is the kind, 2, followed by the name group in two digits: group 3 gives KTX203
// and group 40 gives KTX240. Kinds 1 and 3 are valid for HansyokuFilePath but have no name index
// here. A name of blanks alone is refused and does not fall into group 40.
TEST_F(DataPathsTest, BreedingNameIndexServesKindTwoOnly) {
  const std::string& kt = env_.vlm().KtDataDir;
  EXPECT_EQ(HansyokuNameIndexPath(SJ(u8"アドマイヤ"), 2), kt + "INDEX/KTX203.IDX");
  EXPECT_EQ(HansyokuNameIndexPath("Queen", 2), kt + "INDEX/KTX202.IDX");
  EXPECT_EQ(HansyokuNameIndexPath(SJ(u8"安田"), 2), kt + "INDEX/KTX240.IDX");
  EXPECT_EQ(HansyokuNameIndexPath(SJ(u8"アドマイヤ"), 1), "");
  EXPECT_EQ(HansyokuNameIndexPath(SJ(u8"アドマイヤ"), 3), "");
  EXPECT_EQ(HansyokuNameIndexPath("   ", 2), "");
}

class FindTokuFileTest : public test::VlmTest {
 protected:
  // The path comes from the same builder the search results are compared with. Calls may share a
  // year folder, which is fine because create_directories accepts one that exists.
  void Touch(const std::string& date6) {
    const std::string path = TokuFilePath(date6);
    std::filesystem::create_directories(SjisToPath(path).parent_path());
    test::WriteAll(SjisToPath(path), "TK\r\n");
  }
};

// Files pile up during the test, so they are added from the least to the most preferred and each
// new one has to beat those already there. Distance alone does not decide: a file three days
// before wins over one a day after.
TEST_F(FindTokuFileTest, PrefersTheDayAndTheDaysBefore) {
  EXPECT_EQ(FindTokuFile("240525"), "");
  Touch("240526");  // one day after
  EXPECT_EQ(FindTokuFile("240525"), TokuFilePath("240526"));
  Touch("240522");  // three days before wins over one day after
  EXPECT_EQ(FindTokuFile("240525"), TokuFilePath("240522"));
  Touch("240525");
  EXPECT_EQ(FindTokuFile("240525"), TokuFilePath("240525"));
}

// For 2024-05-01 the search covers 2024-04-28 to 2024-05-04, so it has to count in real calendar
// days and not just change the day digits. The two files outside that range stay on disk to the
// end and must not be picked even when a valid one appears.
TEST_F(FindTokuFileTest, LooksThreeDaysEachWayAcrossMonthEnds) {
  Touch("240427");  // four days before 2024-05-01: too far
  Touch("240505");  // four days after: too far
  EXPECT_EQ(FindTokuFile("240501"), "");
  Touch("240428");
  EXPECT_EQ(FindTokuFile("240501"), TokuFilePath("240428"));
  // The file of 240428 still exists here, so the empty result comes from the malformed date and
  // not from an empty folder.
  EXPECT_EQ(FindTokuFile("24/501"), "");
}

// Four is a minimum width and not a limit, so 12345 keeps all its digits. The minus sign is not
// counted: -5 becomes -0005, five characters long.
TEST(DataPathPartsTest, Pad4GivesFourDigitsAtLeast) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0000"}, {7, "0007"}, {2024, "2024"}, {9999, "9999"}, {12345, "12345"}, {-5, "-0005"}};
  for (const auto& c : cases) EXPECT_EQ(paths::Pad4(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace zelq
