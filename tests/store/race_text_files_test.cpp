/*
 * Builds synthetic RA (race) and SE (runner) records and checks how the store keeps them as
 * CRLF-terminated lines in text files. There are three destinations: race-card day files, one pair
 * of files per local race, and overseas files by year. Tests pass a record to an Ent... writer,
 * check its result, then look at the outcome through the Read... methods or the raw file. For the
 * writers that return a number, 1 means the files changed, 0 that the record was passed over, and
 * -1 that it was refused or could not be saved. The later tests cover wrong or short records and
 * file system faults.
 */
#include "store/race_text_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A record as the data service lays it out: record kind, data kind, make
// date and race id, the rest a recognisable filler.
std::string Record(const char* recordKind, size_t length, char dataKind,
                   const std::string& makeDate, const std::string& raceId) {
  // The replacements below overwrite in place only when their texts have the exact width: 2 for
  // the kind, 8 for the date, 16 for the race id. A text of another width would shift what follows
  // and change the record length.
  std::string r(length, ' ');
  // The letter depends on the position, so a slice cut at the wrong offset compares unequal, which
  // a constant filler would not show. Index 27, the first after the race id, gets 'b' (27 % 26 =
  // 1).
  for (size_t i = 27; i < r.size(); ++i) r[i] = static_cast<char>('a' + i % 26);
  r.replace(0, 2, recordKind);
  r[2] = dataKind;
  r.replace(3, 8, makeDate);
  r.replace(11, 16, raceId);
  return r;
}

std::string RaRecord(char dataKind, const std::string& makeDate, const std::string& raceId) {
  return Record("RA", 1270, dataKind, makeDate, raceId);
}

// An SE record: the horse number at positions 29-30 and the pedigree number
// at 31-40 (its last 8 digits are the horse key).
std::string SeRecord(char dataKind, const std::string& makeDate, const std::string& raceId,
                     const std::string& umaban, const std::string& umaKey) {
  // Offsets here count from 0, so position 29 is index 28. umaban must have 2 characters and
  // umaKey 8, or the record no longer measures 553.
  std::string r = Record("SE", 553, dataKind, makeDate, raceId);
  r.replace(28, 2, umaban);
  r.replace(30, 10, "20" + umaKey);
  return r;
}

std::string FileText(const std::string& path) {
  const auto p = SjisToPath(path);
  return std::filesystem::exists(p) ? test::ReadAll(p) : std::string("<none>");
}

class RaceTextFilesTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
};

// ---- race-card day files ----

constexpr const char* kCardId = "2024060105030101";  // Tokyo, 2024-06-01, race 1

// The race card stores shortened lines: the first 890 of the 1270 bytes of an RA, and three slices
// of an SE.
TEST_F(RaceTextFilesTest, RaceCardLinesReadBack) {
  const std::string ra = RaRecord('1', "20240527", kCardId);
  const std::string se = SeRecord('1', "20240527", kCardId, "07", "21104567");
  EXPECT_EQ(vlm().EntDenRA(ra), 1);
  EXPECT_TRUE(vlm().EntDenSE(se));
  EXPECT_EQ(vlm().ReadDenRaceRecord(kCardId), ra.substr(0, 890));
  // The id with a horse number appended, 18 characters, still finds the race line.
  EXPECT_EQ(vlm().ReadDenRaceRecord(std::string(kCardId) + "07"), ra.substr(0, 890));
  EXPECT_EQ(vlm().ReadDenRaceRecord("2024060105030102"), "");

  // The three slices give 104 + 36 + 17 = 157 bytes, the last one ending exactly at byte 553. With
  // CRLF a runner line takes 159 bytes, the size the tests below count in.
  const std::string runner = se.substr(0, 104) + se.substr(288, 36) + se.substr(536, 17);
  ASSERT_EQ(runner.size(), race_text::kDenUmaLineLength);
  EXPECT_EQ(FileText(DenFilePath("240601", 'U')), runner + "\r\n");
  EXPECT_EQ(FileText(DenFilePath("240601", 'R')), ra.substr(0, 890) + "\r\n");
  // Other kinds are not the race card's.
  EXPECT_EQ(vlm().EntDenRA(se), -1);
  EXPECT_FALSE(vlm().EntDenSE(ra));
}

TEST_F(RaceTextFilesTest, RaceCardStagesGiveWayAsTheyShould) {
  // Each case stores one race and runner, sends a second pair for the same race, and names the
  // data kind that must remain. A storedKind of 0 means that nothing is stored first.
  struct Case {
    const char* what;
    char storedKind;
    const char* storedDate;
    char kind;
    const char* date;
    int result;      // EntDenRA
    char keptKind;   // data kind of the line afterwards, 0 for no line
  } cases[] = {
      {"kind 2 over kind 1, same day", '1', "20240527", '2', "20240527", 1, '2'},
      {"kind 1 over a stored stage 2, same day", '2', "20240527", '1', "20240527", 1, '1'},
      {"older stage", '1', "20240527", '2', "20240526", 0, '1'},
      {"newer cancellation", '1', "20240527", '9', "20240528", 1, '9'},
      {"stage after a cancellation of the same day", '9', "20240528", '2', "20240528", 0, '9'},
      {"newer deletion", '2', "20240527", '0', "20240528", 1, '0'},
      {"cancellation of a race without a line", 0, "", '9', "20240528", 0, 0},
      {"deletion of a race without a line", 0, "", '0', "20240528", 0, 0},
  };
  for (const Case& c : cases) {
    // Each case must start without lines, or the one left by the previous case would decide the
    // result.
    std::filesystem::remove_all(SjisToPath(vlm().DeDataDir));
    if (c.storedKind == '9') {  // a notice is stored only over an entry stage
      // This entry stage is dated 20240520, before the stored date of the case, so the notice that
      // follows is newer and replaces it.
      ASSERT_EQ(vlm().EntDenRA(RaRecord('1', "20240520", kCardId)), 1);
      ASSERT_TRUE(vlm().EntDenSE(SeRecord('1', "20240520", kCardId, "03", "21000001")));
    }
    if (c.storedKind != 0) {
      ASSERT_EQ(vlm().EntDenRA(RaRecord(c.storedKind, c.storedDate, kCardId)), 1) << c.what;
      ASSERT_TRUE(vlm().EntDenSE(SeRecord(c.storedKind, c.storedDate, kCardId, "03", "21000001")));
    }
    EXPECT_EQ(vlm().EntDenRA(RaRecord(c.kind, c.date, kCardId)), c.result) << c.what;
    // The runner writer returns true even where the race writer returns 0: passing over an
    // outdated record is not a failure. Whether the line changed shows only in the file, checked
    // below.
    EXPECT_TRUE(vlm().EntDenSE(SeRecord(c.kind, c.date, kCardId, "03", "21000001"))) << c.what;
    const std::string race = vlm().ReadDenRaceRecord(kCardId);
    const std::string runners = FileText(DenFilePath("240601", 'U'));
    if (c.keptKind == 0) {
      EXPECT_EQ(race, "") << c.what;
      EXPECT_EQ(runners, "<none>") << c.what;
    } else {
      ASSERT_EQ(race.size(), 890u) << c.what;
      EXPECT_EQ(race[2], c.keptKind) << c.what;
      ASSERT_EQ(runners.size(), 159u) << c.what;  // one line
      EXPECT_EQ(runners[2], c.keptKind) << c.what;
    }
  }
}

// Two races and two runners share the same day files, so replacing one line must leave the others
// alone.
TEST_F(RaceTextFilesTest, RaceCardKeepsOtherRacesAndRunners) {
  const std::string race2 = "2024060105030102";
  ASSERT_EQ(vlm().EntDenRA(RaRecord('1', "20240527", kCardId)), 1);
  ASSERT_EQ(vlm().EntDenRA(RaRecord('1', "20240527", race2)), 1);
  ASSERT_TRUE(vlm().EntDenSE(SeRecord('1', "20240527", kCardId, "01", "21000001")));
  ASSERT_TRUE(vlm().EntDenSE(SeRecord('1', "20240527", kCardId, "02", "21000002")));
  // Same race and horse with a newer date: the old line goes and the new one is added at the end,
  // leaving the order 02, 01.
  ASSERT_TRUE(vlm().EntDenSE(SeRecord('2', "20240528", kCardId, "01", "21000001")));
  EXPECT_EQ(vlm().EntDenRA(RaRecord('2', "20240528", race2)), 1);
  EXPECT_EQ(vlm().ReadDenRaceRecord(kCardId)[2], '1');
  EXPECT_EQ(vlm().ReadDenRaceRecord(race2)[2], '2');
  const std::string runners = FileText(DenFilePath("240601", 'U'));
  // Two lines, 318 bytes: the update replaced runner 01 and did not add a third line.
  ASSERT_EQ(runners.size(), 2 * 159u);
  EXPECT_EQ(runners.substr(28, 2), "02");  // the untouched runner keeps its place
  // The second line starts at 159 and its data kind is at index 2, so this is the updated runner
  // 01.
  EXPECT_EQ(runners.substr(159 + 2, 1), "2");
}

// ---- local and overseas race files ----

constexpr const char* kLocalTextRaceId = "2024060144060301";     // racecourse 44, race 1
constexpr const char* kOverseasId = "20241006A5000011";  // lettered course

TEST_F(RaceTextFilesTest, LocalRaceReadsBackAndDeletionsRemoveIt) {
  const std::string ra = RaRecord('A', "20240602", kLocalTextRaceId);
  const std::string se1 = SeRecord('A', "20240602", kLocalTextRaceId, "01", "21000001");
  const std::string se2 = SeRecord('A', "20240602", kLocalTextRaceId, "02", "21000002");
  EXPECT_EQ(vlm().EntLocalRA(ra), 1);
  EXPECT_EQ(vlm().EntLocalSE(se1), 1);
  EXPECT_EQ(vlm().EntLocalSE(se2), 1);
  // Local files keep the whole 1270-byte record, unlike the race card with its 890 bytes.
  EXPECT_EQ(vlm().ReadLocalRaceRecord(kLocalTextRaceId), ra);
  EXPECT_EQ(vlm().ReadLocalRaceUma(kLocalTextRaceId, "21000002"), se2);
  EXPECT_EQ(vlm().ReadLocalRaceUma(kLocalTextRaceId, "21000003"), "");
  EXPECT_EQ(vlm().ReadLocalRaceUmas(kLocalTextRaceId), se1 + "\r\n" + se2 + "\r\n");
  EXPECT_EQ(FileText(LocalRaceFilePath(kLocalTextRaceId, 'R')), ra + "\r\n");

  // An older race record changes nothing; a deletion newer than the line
  // removes it and is not stored.
  EXPECT_EQ(vlm().EntLocalRA(RaRecord('B', "20240601", kLocalTextRaceId)), 0);
  EXPECT_EQ(vlm().ReadLocalRaceRecord(kLocalTextRaceId), ra);
  // A race deletion with the same make date as the line is not newer, so it returns 0 and the line
  // stays. The next call, dated one day later, removes it.
  EXPECT_EQ(vlm().EntLocalRA(RaRecord('0', "20240602", kLocalTextRaceId)), 0);
  EXPECT_EQ(vlm().EntLocalRA(RaRecord('0', "20240603", kLocalTextRaceId)), 1);
  EXPECT_EQ(vlm().ReadLocalRaceRecord(kLocalTextRaceId), "");
  // Removing the only line leaves an empty file behind; the file itself is not deleted.
  EXPECT_EQ(FileText(LocalRaceFilePath(kLocalTextRaceId, 'R')), "");

  // A runner deletion removes the line whatever its make date.
  EXPECT_EQ(vlm().EntLocalSE(SeRecord('0', "20240101", kLocalTextRaceId, "01", "21000001")), 1);
  EXPECT_EQ(vlm().ReadLocalRaceUmas(kLocalTextRaceId), se2 + "\r\n");
  EXPECT_EQ(vlm().EntLocalSE(SeRecord('0', "20240101", kLocalTextRaceId, "02", "21000002")), 1);
  EXPECT_EQ(vlm().ReadLocalRaceUmas(kLocalTextRaceId), "");
  EXPECT_EQ(FileText(LocalRaceFilePath(kLocalTextRaceId, 'U')), "");
}

TEST_F(RaceTextFilesTest, NewerRecordsReplaceOlderOnes) {
  ASSERT_EQ(vlm().EntLocalRA(RaRecord('A', "20240602", kLocalTextRaceId)), 1);
  ASSERT_EQ(vlm().EntLocalSE(SeRecord('A', "20240602", kLocalTextRaceId, "01", "21000001")), 1);
  const std::string ra = RaRecord('B', "20240603", kLocalTextRaceId);
  const std::string se = SeRecord('B', "20240603", kLocalTextRaceId, "01", "21000001");
  EXPECT_EQ(vlm().EntLocalRA(ra), 1);
  EXPECT_EQ(vlm().EntLocalSE(se), 1);
  // Here an equal make date is not enough to replace a line, even with another data kind. The race
  // card differs: there a stage of the same day takes over.
  EXPECT_EQ(vlm().EntLocalSE(SeRecord('C', "20240603", kLocalTextRaceId, "01", "21000001")), 0);
  EXPECT_EQ(FileText(LocalRaceFilePath(kLocalTextRaceId, 'R')), ra + "\r\n");
  EXPECT_EQ(vlm().ReadLocalRaceUmas(kLocalTextRaceId), se + "\r\n");
}

TEST_F(RaceTextFilesTest, OverseasRaceReadsBackAndDeletionsRemoveIt) {
  const std::string id18 = std::string(kOverseasId) + "05";
  const std::string ra = RaRecord('A', "20241007", kOverseasId);
  const std::string se5 = SeRecord('A', "20241007", kOverseasId, "05", "21000005");
  const std::string se6 = SeRecord('A', "20241007", kOverseasId, "06", "21000006");
  EXPECT_EQ(vlm().EntKaigaiRA(ra), 1);
  EXPECT_EQ(vlm().EntKaigaiSE(se5), 1);
  EXPECT_EQ(vlm().EntKaigaiSE(se6), 1);
  EXPECT_EQ(FileText(OverseasFilePath("2024", 'R')), ra + "\r\n");
  EXPECT_EQ(vlm().ReadKaigaiRaceRecord(kOverseasId), ra);
  EXPECT_EQ(vlm().ReadKaigaiRaceUma(kOverseasId, "21000006"), se6);
  // An 18-character id finds the runner only when the horse number matches too.
  EXPECT_EQ(vlm().ReadKaigaiRaceUma(id18, "21000005"), se5);
  // Horse key 21000006 is in the file with number 06, but the id ends in 05, so nothing is
  // returned.
  EXPECT_EQ(vlm().ReadKaigaiRaceUma(id18, "21000006"), "");
  EXPECT_EQ(vlm().ReadKaigaiRaceUmas(kOverseasId), se5 + "\r\n" + se6 + "\r\n");

  // Dated six days before the stored line and still removes it: as with local runners, the make
  // date of a runner deletion does not count. The race deletion below is given a newer date.
  EXPECT_EQ(vlm().EntKaigaiSE(SeRecord('0', "20241001", kOverseasId, "05", "21000005")), 1);
  EXPECT_EQ(vlm().ReadKaigaiRaceUmas(kOverseasId), se6 + "\r\n");
  EXPECT_EQ(vlm().EntKaigaiRA(RaRecord('0', "20241008", kOverseasId)), 1);
  EXPECT_EQ(vlm().ReadKaigaiRaceRecord(kOverseasId), "");
}

TEST_F(RaceTextFilesTest, EachWriterTakesOnlyItsOwnRecords) {
  const std::string central = "2024060105030101";
  // The writer calls stand in the initialiser, so all of them have run, in order, before the loop
  // looks at the first result.
  struct Case {
    const char* what;
    int result;
  } cases[] = {
      {"local RA of racecourse 10", vlm().EntLocalRA(RaRecord('A', "20240602", "2024060110030101"))},
      {"local RA of an overseas race", vlm().EntLocalRA(RaRecord('A', "20240602", kOverseasId))},
      {"local SE of a central race", vlm().EntLocalSE(SeRecord('A', "20240602", central, "01", "21000001"))},
      {"overseas RA of a local race", vlm().EntKaigaiRA(RaRecord('A', "20240602", kLocalTextRaceId))},
      {"overseas SE of a central race", vlm().EntKaigaiSE(SeRecord('A', "20240602", central, "01", "21000001"))},
      {"local RA given an SE", vlm().EntLocalRA(SeRecord('A', "20240602", kLocalTextRaceId, "01", "21000001"))},
      {"overseas SE given an RA", vlm().EntKaigaiSE(RaRecord('A', "20240602", kOverseasId))},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, -1) << c.what;
  // A refused record must leave no trace, not even the folder.
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(vlm().EsDataDir)));
}

TEST_F(RaceTextFilesTest, ShortRecordsAreNotStored) {
  // Even the 890 bytes the race card would keep are not there.
  EXPECT_EQ(vlm().EntDenRA(RaRecord('1', "20240527", kCardId).substr(0, 400)), -1);
  EXPECT_FALSE(vlm().EntDenSE(SeRecord('1', "20240527", kCardId, "01", "21000001").substr(0, 300)));
  // One byte short of 1270 is already refused, so a partial record never becomes a line.
  EXPECT_EQ(vlm().EntLocalRA(RaRecord('A', "20240602", kLocalTextRaceId).substr(0, 1269)), -1);
  // 40 bytes still hold race id, horse number and pedigree number, so the refusal comes from the
  // length and not from a missing key.
  EXPECT_EQ(vlm().EntLocalSE(SeRecord('A', "20240602", kLocalTextRaceId, "01", "21000001").substr(0, 40)), -1);
  EXPECT_EQ(vlm().EntKaigaiRA("RA"), -1);
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(vlm().DeDataDir)));
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(vlm().EsDataDir)));
}

TEST_F(RaceTextFilesTest, FailedSavesAreReportedAndKeepTheOldFile) {
  const std::string old = RaRecord('A', "20240602", kLocalTextRaceId);
  ASSERT_EQ(vlm().EntLocalRA(old), 1);
  ASSERT_EQ(vlm().EntDenRA(RaRecord('1', "20240527", kCardId)), 1);
  // Copies of the files before any fault; after each failed save the files must equal them byte
  // for byte.
  const std::string localFile = FileText(LocalRaceFilePath(kLocalTextRaceId, 'R'));
  const std::string cardFile = FileText(DenFilePath("240601", 'R'));
  struct Case {
    const char* what;
    void (*fault)(test::FaultyFileSystem&);
  } cases[] = {
      {"disk full", [](test::FaultyFileSystem& f) { f.writeBudget = 10; }},
      {"rename refused", [](test::FaultyFileSystem& f) { f.refuseRename = true; }},
      {"file unreadable", [](test::FaultyFileSystem& f) { f.refuseOpenForRead = true; }},
  };
  for (const Case& c : cases) {
    // A new file system for each case, so that the faults do not add up.
    test::FaultyFileSystem fs;
    c.fault(fs);
    vlm().set_files(&fs);
    // A save that failed is not stored, told apart from a stored line as new.
    EXPECT_EQ(vlm().EntLocalRA(RaRecord('B', "20240603", kLocalTextRaceId)), -1) << c.what;
    EXPECT_EQ(vlm().EntDenRA(RaRecord('2', "20240528", kCardId)), -1) << c.what;
    EXPECT_FALSE(vlm().EntDenSE(SeRecord('1', "20240528", kCardId, "01", "21000001"))) << c.what;
    // Must come before fs goes out of scope, or the store would keep a pointer to a destroyed
    // object.
    vlm().set_files(nullptr);
    EXPECT_EQ(FileText(LocalRaceFilePath(kLocalTextRaceId, 'R')), localFile) << c.what;
    EXPECT_EQ(FileText(DenFilePath("240601", 'R')), cardFile) << c.what;
  }
  EXPECT_FALSE(env_.messenger().texts().empty());

  // A deletion that cannot be saved keeps the line.
  test::FaultyFileSystem fs;
  fs.refuseRename = true;
  vlm().set_files(&fs);
  // The deletion is newer than the line and would normally return 1, so the -1 comes from the
  // refused rename.
  EXPECT_EQ(vlm().EntLocalRA(RaRecord('0', "20240603", kLocalTextRaceId)), -1);
  vlm().set_files(nullptr);
  EXPECT_EQ(vlm().ReadLocalRaceRecord(kLocalTextRaceId), old);
}

}  // namespace
}  // namespace zelq
