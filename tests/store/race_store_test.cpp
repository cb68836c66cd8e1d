/*
 * Writes race, runner and payout records into a temporary data folder and reads them back by race
 * key, by race id and by day. Central races have fixed slots in files for each meeting, horses
 * from 19 on go to second files, and local and overseas races go to text files of their own. Which
 * of two records for the same slot survives depends on the make date first and on the data kind
 * after it, and a deletion keeps its date. Some tests read the files' bytes directly, because the
 * store's own readers would not show a misplaced slot. Files stay open between calls, so a test
 * that changes the folder by hand closes them first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/race_keys.h"
#include "foundation/text_trim.h"
#include "race_fixtures.h"
#include "store/race_file_cache.h"
#include "store/race_slots.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::HrRecord;
using test::RaRecord;
using test::SeRecord;

// Tokyo, 2024, meeting 3: day 1 on June 1st, day 2 on June 2nd.
std::string RaceIdOf(int day, int race) {
  // The day is used twice, in the date and as the day of the meeting, and has one digit in both:
  // day 2 and race 5 give 2024060205030205. It therefore works for days 1 to 9 only.
  char id[24];
  std::snprintf(id, sizeof id, "2024060%d05030%d%02d", day, day, race);
  return id;
}

// The key holds racecourse, two-digit year, meeting, day and race; day 2 and race 5 give 05243205.
std::string KeyOf(int day, int race) { return RaceIdToRaceKey(RaceIdOf(day, race)); }

// An empty slot is blanks with a line end, and the unit size counts those two bytes.
std::string Blank(size_t unit) { return std::string(unit - 2, ' ') + "\r\n"; }

// Gives access to the store under test and to the raw files below it.
class RaceStoreTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  // Starts again from an empty data folder.
  void ClearData() {
    // The files must be closed before the folder goes; otherwise the store could go on using files
    // that are already removed.
    vlm().CloseStoreFiles();
    std::filesystem::remove_all(SjisToPath(vlm().VelmorDir));
  }
  std::string FileBytes(const std::string& path) {
    const auto p = SjisToPath(path);
    // The marker tells a file that was never created from one that is there but empty.
    return std::filesystem::exists(p) ? test::ReadAll(p) : std::string("<none>");
  }
  // The messages the store has shown so far, oldest first.
  const std::vector<std::string>& shown() { return env_.messenger().texts(); }
};

// The second argument of GetJraRaceData selects the record: 0 the race, 99 the payouts, h one
// runner and 200 + h its index entry. 100 + n and 300 + n give the first n runners or index
// entries as one block.
TEST_F(RaceStoreTest, TwoDayMeetingReadsBackByKeyIdAndDay) {
  constexpr int kRaces = 3, kRunners = 4;
  // Day 2 first and races backwards, so slots are filled out of order.
  for (int day = 2; day >= 1; --day) {
    for (int race = kRaces; race >= 1; --race) {
      const std::string id = RaceIdOf(day, race);
      ASSERT_EQ(vlm().EntJvRA(RaRecord(id, '7', "20240610", kRunners)), 1) << id;
      for (int h = kRunners; h >= 1; --h) ASSERT_TRUE(vlm().EntJvSE(SeRecord(id, h))) << id;
      ASSERT_TRUE(vlm().EntJvHR(HrRecord(id), false)) << id;
    }
  }
  for (int day = 1; day <= 2; ++day) {
    std::string dayRaces, dayPays;
    for (int race = 1; race <= kRaces; ++race) {
      const std::string id = RaceIdOf(day, race);
      const std::string key = KeyOf(day, race);
      const std::string ra = RaRecord(id, '7', "20240610", kRunners);
      const std::string hr = HrRecord(id);
      dayRaces += ra;
      dayPays += hr;
      EXPECT_EQ(vlm().GetJraRaceData(key, 0), ra) << key;
      EXPECT_EQ(vlm().GetJraRaceData(key, 99), hr) << key;
      EXPECT_EQ(vlm().GetJraRaceData(key + "03", 0), ra) << "a runner key names its race";
      EXPECT_EQ(vlm().GetRaceData(id, "", 0), ra) << key;
      std::string runners, entries;
      for (int h = 1; h <= kRunners; ++h) {
        const std::string se = SeRecord(id, h);
        runners += se;
        entries += race_slots::BuildRaceUmaIdx(se);
        // One runner comes without its line end, 553 of 555 bytes, while the blocks keep the line
        // ends.
        EXPECT_EQ(vlm().GetJraRaceData(key, h), se.substr(0, 553)) << key << h;
        EXPECT_EQ(vlm().GetRaceData(id, "", h), se.substr(0, 553)) << key << h;
        EXPECT_EQ(vlm().GetJraRaceData(key, 200 + h), race_slots::BuildRaceUmaIdx(se));
      }
      EXPECT_EQ(vlm().GetJraRaceData(key, 100 + kRunners), runners) << key;
      EXPECT_EQ(vlm().GetJraRaceData(key, 300 + kRunners), entries) << key;
      // Horses without a record come back as blank units or zero bytes.
      const std::string six = vlm().GetJraRaceData(key, 106);
      // Stops here on a wrong size, because substr throws when it starts behind the end of the
      // text.
      ASSERT_EQ(six.size(), 6u * 555);
      EXPECT_TRUE(six.substr(0, 4 * 555) == runners) << key;
      EXPECT_TRUE(TrimView(six.substr(4 * 555)).empty()) << key;
      EXPECT_EQ(vlm().GetJraRaceData(key, 5), "");
      EXPECT_EQ(vlm().GetJraRaceData(key, 205), "");

      std::string gotRa, gotHr, gotSe;
      // The result adds up what was found: 1 is the race alone, 5 the race with runners, 7 the
      // race with runners and payouts.
      EXPECT_EQ(vlm().ReadRaceRecords(key, gotRa, gotHr, gotSe), 7);
      EXPECT_EQ(gotRa + gotHr + gotSe, ra + hr + runners);
      std::string idxRa, idxEntries;
      EXPECT_TRUE(vlm().ReadRaceIndexEntries(key, idxRa, idxEntries));
      EXPECT_EQ(idxRa + idxEntries, ra + entries);
    }
    // The first 14 characters name the day without a race. The races must come back in ascending
    // order although they were stored backwards.
    const std::string dayId = RaceIdOf(day, 1).substr(0, 14);
    EXPECT_EQ(vlm().GetDayRaceRecords(dayId), dayRaces) << day;
    EXPECT_EQ(vlm().GetDayHaiRecords(dayId), dayPays) << day;
    const std::string blocks = vlm().GetDayRaceUmaRecords(dayId);
    // Every race takes room for 18 runners, 18 * 555 = 9990 bytes, however few have run, so the
    // second race starts at 9990.
    ASSERT_EQ(blocks.size(), 3u * 9990) << day;
    EXPECT_EQ(blocks.substr(9990, 555), SeRecord(RaceIdOf(day, 2), 1));
    const std::string idx = vlm().GetDayRaceUmaIdx(dayId);
    ASSERT_EQ(idx.size(), 3u * 1836) << day;
    // The index blocks work the same way with 18 * 102 = 1836 bytes, and race 3 starts after two
    // of them.
    EXPECT_EQ(idx.substr(2 * 1836, 102), race_slots::BuildRaceUmaIdx(SeRecord(RaceIdOf(day, 3), 1)));
  }
  // Final results put both meeting days into the calendar.
  vlm().LoadCalendar();
  EXPECT_EQ(vlm().GetKaisaiDate("052431"), "240601");
  EXPECT_EQ(vlm().GetKaisaiDate("052432"), "240602");
  // A day without races, other selectors and bad keys give nothing.
  EXPECT_EQ(vlm().GetDayRaceRecords("20240603050303"), "");
  // Blocks of no horses, horse numbers of 29 and over, and numbers between the groups.
  for (int selector : {-1, 29, 100, 129, 200, 229, 300, 329, 98}) {
    EXPECT_EQ(vlm().GetJraRaceData(KeyOf(1, 1), selector), "") << selector;
  }
  EXPECT_EQ(vlm().GetJraRaceData("05243", 0), "");
  // This key has the right length but a character that is no digit.
  EXPECT_EQ(vlm().GetJraRaceData("0524/101", 0), "");
  // Short or empty day ids give nothing from every day reader.
  for (const char* bad : {"", "2024", "2024060105030"}) {
    EXPECT_EQ(vlm().GetDayRaceRecords(bad), "") << bad;
    EXPECT_EQ(vlm().GetDayHaiRecords(bad), "") << bad;
    EXPECT_EQ(vlm().GetDayRaceUmaRecords(bad), "") << bad;
    EXPECT_EQ(vlm().GetDayRaceUmaIdx(bad), "") << bad;
  }
  EXPECT_TRUE(vlm().CloseRaceFiles());
}

// The make date decides first and the kind only between equal dates. EntJvRA gives 1 for a record
// it stored and 0 for one it refused as not newer. A deletion counts as stored; its slot reads as
// empty but still turns away records that are older than it.
TEST_F(RaceStoreTest, ResultStagesGiveWayByMakeDateAndDataKind) {
  struct Case {
    const char* what;
    char storedKind;
    const char* storedDate;
    char kind;
    const char* date;
    int raResult;
    char readsKind;  // data kind read back afterwards, 0 for an empty slot
    const char* readsDate;
  } cases[] = {
      {"newer replaces", '7', "20240610", '7', "20240611", 1, '7', "20240611"},
      {"older is refused", '7', "20240610", '7', "20240609", 0, '7', "20240610"},
      {"equal is refused", '7', "20240610", '7', "20240610", 0, '7', "20240610"},
      {"kind 7 over kind 6 of the same day", '6', "20240610", '7', "20240610", 1, '7', "20240610"},
      {"kind 5 after kind 7 of the same day", '7', "20240610", '5', "20240610", 0, '7', "20240610"},
      {"a newer deletion removes", '7', "20240610", '0', "20240611", 1, 0, ""},
      {"an older record after a deletion", '0', "20240611", '7', "20240610", 0, 0, ""},
      {"a newer record after a deletion", '0', "20240611", '7', "20240612", 1, '7', "20240612"},
  };
  const std::string id = RaceIdOf(1, 1);
  const std::string key = KeyOf(1, 1);
  for (const Case& c : cases) {
    // Each case starts from an empty folder. Otherwise the dates left by one case would decide the
    // next.
    ClearData();
    ASSERT_EQ(vlm().EntJvRA(RaRecord(id, c.storedKind, c.storedDate)), 1) << c.what;
    ASSERT_TRUE(vlm().EntJvSE(SeRecord(id, 1, c.storedKind, c.storedDate))) << c.what;
    EXPECT_EQ(vlm().EntJvRA(RaRecord(id, c.kind, c.date)), c.raResult) << c.what;
    // For a runner a refused older record is no failure, so the result is true in every case and
    // only reading back tells which one was kept.
    EXPECT_TRUE(vlm().EntJvSE(SeRecord(id, 1, c.kind, c.date))) << c.what;
    const std::string ra = vlm().GetJraRaceData(key, 0);
    const std::string se = vlm().GetJraRaceData(key, 1);
    if (c.readsKind == 0) {
      EXPECT_EQ(ra, "") << c.what;
      EXPECT_EQ(se, "") << c.what;
      EXPECT_EQ(vlm().GetDayRaceRecords(id), "") << c.what << ": a deletion is no race of the day";
    } else {
      EXPECT_EQ(ra, RaRecord(id, c.readsKind, c.readsDate)) << c.what;
      EXPECT_EQ(se, SeRecord(id, 1, c.readsKind, c.readsDate).substr(0, 553)) << c.what;
      EXPECT_EQ(vlm().GetDayRaceRecords(id), ra) << c.what;
    }
  }
}

// The flag to rewrite affects equal records only: an older one is refused even with it, and a
// newer one is stored without it.
TEST_F(RaceStoreTest, PayoutsGiveWayAndRewriteEqualOnRequest) {
  const std::string id = RaceIdOf(1, 2);
  const std::string key = KeyOf(1, 2);
  const std::string stored = HrRecord(id, '2', "20240610");
  // An equal record that differs in its body shows whether it was written.
  std::string equal = stored;
  // Byte 700 is in the body of the 719-byte record, so kind and date stay equal and the change
  // shows only if the record is written.
  equal[700] = 'X';
  struct Case {
    const char* what;
    std::string record;
    bool rewriteEqual;
    std::string reads;
  } cases[] = {
      {"equal, stored data", equal, false, stored},
      {"equal, real-time data", equal, true, equal},
      {"older, real-time data", HrRecord(id, '1', "20240609"), true, stored},
      {"newer", HrRecord(id, '2', "20240611"), false, HrRecord(id, '2', "20240611")},
      {"newer deletion", HrRecord(id, '0', "20240611"), false, ""},
  };
  for (const Case& c : cases) {
    // The checks after the loop build on the state that the last case leaves, so the deletion has
    // to stay last in the table.
    ClearData();
    ASSERT_TRUE(vlm().EntJvHR(stored, false)) << c.what;
    EXPECT_TRUE(vlm().EntJvHR(c.record, c.rewriteEqual)) << c.what;
    EXPECT_EQ(vlm().GetJraRaceData(key, 99), c.reads) << c.what;
  }
  // An older payout never replaces a stored deletion.
  EXPECT_TRUE(vlm().EntJvHR(stored, true));
  EXPECT_EQ(vlm().GetJraRaceData(key, 99), "");
  EXPECT_EQ(vlm().GetDayHaiRecords(id), "");
}

// Kinds 1 and 9 are stages of the race card. The later cancellation replaces the entry there,
// while the meeting files must not even be created.
TEST_F(RaceStoreTest, CancelledRaceStaysOnTheRaceCardOnly) {
  const std::string id = RaceIdOf(1, 4);
  ASSERT_EQ(vlm().EntJvRA(RaRecord(id, '1', "20240527")), 1);
  ASSERT_TRUE(vlm().EntJvSE(SeRecord(id, 2, '1', "20240527")));
  // The first 11 characters are record type, data kind and make date, enough to tell which stage
  // is stored.
  EXPECT_EQ(vlm().ReadDenRaceRecord(id).substr(0, 11), "RA120240527");
  EXPECT_EQ(vlm().EntJvRA(RaRecord(id, '9', "20240531")), 1);
  EXPECT_TRUE(vlm().EntJvSE(SeRecord(id, 2, '9', "20240531")));
  EXPECT_EQ(vlm().ReadDenRaceRecord(id).substr(0, 11), "RA920240531");
  EXPECT_EQ(FileBytes(SeiRaceFilePath(KeyOf(1, 4))), "<none>");
  EXPECT_EQ(FileBytes(SeiUmaFilePath(KeyOf(1, 4), 1)), "<none>");
  // A race-card stage never reaches the meeting files either.
  EXPECT_EQ(vlm().GetJraRaceData(KeyOf(1, 4), 0), "");
}

TEST_F(RaceStoreTest, SlotsLieWhereTheArithmeticPutsThem) {
  // Race 5 of day 2 into a new file: day 1's 12 units and day 2's first 4
  // are blank.
  const std::string ra = RaRecord(RaceIdOf(2, 5));
  ASSERT_EQ(vlm().EntJvRA(ra), 1);
  std::string expected;
  // Each day has 12 slots, so day 2 and race 5 have (2 - 1) * 12 + 4 = 16 slots in front of them.
  for (int i = 0; i < 16; ++i) expected += Blank(1272);
  EXPECT_EQ(FileBytes(SeiRaceFilePath(KeyOf(2, 5))), expected + ra);

  // A file that ends in a torn unit is filled from its last whole unit.
  const std::string path = SeiHaraiFilePath(KeyOf(1, 1));
  const std::string first = HrRecord(RaceIdOf(1, 1));
  test::WriteAll(SjisToPath(path), first + std::string(100, 'z'));
  // The file was written past the store, so it is closed here to make the next write start from
  // what is on the disk.
  vlm().CloseRaceFiles();
  const std::string fourth = HrRecord(RaceIdOf(1, 4));
  ASSERT_TRUE(vlm().EntJvHR(fourth, false));
  // Race 4 is slot 3. The 100 loose bytes after the first unit are overwritten by the blanks for
  // races 2 and 3.
  EXPECT_EQ(FileBytes(path), first + Blank(719) + Blank(719) + fourth);
  EXPECT_EQ(vlm().GetJraRaceData(KeyOf(1, 4), 99), fourth);
  EXPECT_EQ(vlm().GetJraRaceData(KeyOf(1, 1), 99), first);

  // Race 13 has no slot of its own: it would be race 1 of the next day.
  ASSERT_EQ(vlm().EntJvRA(RaRecord(RaceIdOf(2, 1))), 1);
  // Slot 12 of day 1 would be slot 0 of day 2. That race is stored just above, so a write that
  // slipped through would be seen as damage to it.
  EXPECT_EQ(vlm().EntJvRA(RaRecord(RaceIdOf(1, 13))), -1);
  EXPECT_FALSE(vlm().EntJvSE(SeRecord(RaceIdOf(1, 13), 1)));
  EXPECT_FALSE(vlm().EntJvHR(HrRecord(RaceIdOf(1, 13)), false));
  EXPECT_EQ(vlm().GetJraRaceData(KeyOf(2, 1), 0), RaRecord(RaceIdOf(2, 1)));
  EXPECT_EQ(vlm().GetJraRaceData(KeyOf(1, 13), 0), "");
}

// The meeting files of one race key are named anew when the data folder or
// the current year (which widens two-digit years) changed between records.
TEST_F(RaceStoreTest, SlotFilesFollowTheDataFolderAndTheYearWindow) {
  const std::string id = RaceIdOf(1, 1);
  const std::string key = KeyOf(1, 1);
  // Works out the path anew on each call, so it looks where the current folder and year point to.
  // A file too short for the horse gives the marker.
  const auto storedRunner = [&](int horse) {
    const std::string bytes = FileBytes(SeiUmaFilePath(key, 1));
    return bytes.size() >= 555u * horse ? bytes.substr(555u * (horse - 1), 555) : "<none>";
  };
  vlm().CurYear = 2024;
  ASSERT_TRUE(vlm().EntJvSE(SeRecord(id, 1)));
  const std::string first = SeiUmaFilePath(key, 1);
  EXPECT_EQ(storedRunner(1), race_slots::UnitOf(SeRecord(id, 1), 555));

  vlm().CurYear = 2000;  // "24" is 1924 now
  // Without two different paths the next check would prove nothing, so the test stops if they are
  // equal.
  ASSERT_NE(SeiUmaFilePath(key, 1), first);
  ASSERT_TRUE(vlm().EntJvSE(SeRecord(id, 2)));
  EXPECT_EQ(storedRunner(2), race_slots::UnitOf(SeRecord(id, 2), 555));

  vlm().CurYear = 2024;
  // The key is the same again and only the folder differs, so a file remembered by key alone would
  // receive the third runner.
  vlm().SeDataDir = PathToSjis(SjisToPath(vlm().VelmorDir) / "OTHER") + "/";
  ASSERT_TRUE(vlm().EntJvSE(SeRecord(id, 3)));
  EXPECT_EQ(storedRunner(3), race_slots::UnitOf(SeRecord(id, 3), 555));
  // One unit of 555 bytes: neither of the later runners was written to the first file.
  EXPECT_EQ(FileBytes(first).size(), 555u);  // the first file kept its one runner
}

// The entry is cut out of the runner record at fixed places, and its last two of 102 bytes are the
// line end. The loaders depend on these offsets, so a field that moves breaks every index file
// already written.
TEST_F(RaceStoreTest, RunnerIndexEntryHoldsTheRunnersMainFields) {
  const std::string se = SeRecord(RaceIdOf(2, 11), 7);
  const std::string entry = race_slots::BuildRaceUmaIdx(se);
  ASSERT_EQ(entry.size(), 102u);
  EXPECT_EQ(entry.substr(0, 4), "0602");
  EXPECT_EQ(entry.substr(4, 6), "211407");  // day, race, bracket, horse number
  EXPECT_EQ(entry.substr(10, 8), test::HorseKeyOf(RaceIdOf(2, 11), 7));
  EXPECT_EQ(entry.substr(18, 8), "HORSE007");
  EXPECT_EQ(entry.substr(39, 5), "01007");  // trainer
  EXPECT_EQ(entry.substr(44, 3), "560");
  EXPECT_EQ(entry.substr(48, 5), "05007");  // jockey
  EXPECT_EQ(entry.substr(54, 3), "480");
  EXPECT_EQ(entry.substr(64, 2), "07");     // final order
  EXPECT_EQ(entry.substr(66, 4), "1352");   // race time
  EXPECT_EQ(entry.substr(81, 6), "007007");  // win odds and popularity
  EXPECT_EQ(entry.substr(93, 3), "347");
  EXPECT_EQ(entry.substr(96, 6), "+001\r\n");
  // A record too short for all the fields gives no entry at all, not one that is partly filled.
  EXPECT_EQ(race_slots::BuildRaceUmaIdx(se.substr(0, 500)), "");
}

// The first files have 18 slots for each race, so horse 19 has no slot there. In the second files
// lines are not found by their place.
TEST_F(RaceStoreTest, HorsesFrom19GoToTheSecondFiles) {
  const std::string id = RaceIdOf(1, 6);
  const std::string key = KeyOf(1, 6);
  ASSERT_EQ(vlm().EntJvRA(RaRecord(id, '7', "20240610", 19)), 1);
  for (int h = 1; h <= 19; ++h) ASSERT_TRUE(vlm().EntJvSE(SeRecord(id, h, '6'))) << h;
  const std::string se19 = SeRecord(id, 19, '6');
  EXPECT_EQ(FileBytes(SeiUmaFilePath(key, 2)), se19.substr(0, 553) + "\r\n");
  // The index line starts with the race key and the horse number, since nothing else in the entry
  // names the full race: 8 + 2 + 100 characters and a line end.
  EXPECT_EQ(FileBytes(SeiUmaIndexPath(key, 2)),
            key + "19" + race_slots::BuildRaceUmaIdx(se19).substr(0, 100) + "\r\n");
  EXPECT_EQ(vlm().GetJraRaceData(key, 19), se19.substr(0, 553));
  const std::string all = vlm().GetJraRaceData(key, 119);
  ASSERT_EQ(all.size(), 19u * 555);
  // The block joins both files: 18 slots from the first and then the line of horse 19.
  EXPECT_EQ(all.substr(18 * 555), se19);
  EXPECT_EQ(all.substr(0, 555), SeRecord(id, 1, '6'));
  EXPECT_EQ(vlm().GetJraRaceData(key, 219), race_slots::BuildRaceUmaIdx(se19));
  EXPECT_EQ(vlm().GetJraRaceData(key, 319).substr(18 * 102), race_slots::BuildRaceUmaIdx(se19));
  std::string ra, hr, se;
  EXPECT_EQ(vlm().ReadRaceRecords(key, ra, hr, se), 5) << "runners but no payouts";
  EXPECT_EQ(se, all);
  ASSERT_EQ(vlm().EntJvRA(RaRecord(RaceIdOf(1, 7))), 1);
  EXPECT_EQ(vlm().ReadRaceRecords(KeyOf(1, 7), ra, hr, se), 1) << "a race alone";
  EXPECT_EQ(hr + se, "");
  EXPECT_FALSE(vlm().ReadRaceIndexEntries(KeyOf(1, 7), ra, se));
  // The two strings still held the results of the calls before, so a reader that finds nothing
  // must empty them.
  EXPECT_EQ(ra + se, "");
  EXPECT_EQ(vlm().ReadRaceRecords(KeyOf(1, 8), ra, hr, se), 0) << "no race";

  // The line and its index line give way together, by make date and kind.
  struct Case {
    const char* what;
    char kind;
    const char* date;
    int odds;
    bool replaces;
  } cases[] = {
      {"older", '7', "20240609", 999, false},
      {"kind 7 over kind 6 of the same day", '7', "20240610", 888, true},
      {"equal", '7', "20240610", 777, false},
  };
  // The cases follow on each other without clearing, so this keeps the record that should be
  // stored at the moment. The odds differ in each case and show which one it is.
  std::string current = se19;
  for (const Case& c : cases) {
    const std::string record = SeRecord(id, 19, c.kind, c.date, c.odds);
    EXPECT_TRUE(vlm().EntJvSE(record)) << c.what;
    if (c.replaces) current = record;
    EXPECT_EQ(vlm().GetJraRaceData(key, 19), current.substr(0, 553)) << c.what;
    // The index line has to change together with the runner's line; if only one of them did, the
    // two loaders would give different rows.
    EXPECT_EQ(vlm().GetJraRaceData(key, 219), race_slots::BuildRaceUmaIdx(current)) << c.what;
  }
  EXPECT_EQ(vlm().GetJraRaceData(key, 20), "");
}

// A final result adds the race to the horse's history and a deletion takes it out again, so the
// two sides of the store stay in step.
TEST_F(RaceStoreTest, RunnerDeletionLeavesTheHorsesRaceHistory) {
  const std::string id = RaceIdOf(2, 9);
  const std::string horse = test::HorseKeyOf(id, 3);
  ASSERT_TRUE(vlm().EntJvSE(SeRecord(id, 3, '7', "20240610")));
  std::string ids;
  vlm().GetUmaRaceKeys(horse, ids);
  EXPECT_EQ(ids, id + "03");
  // A result stage short of the final one does not touch the history.
  ASSERT_TRUE(vlm().EntJvSE(SeRecord(RaceIdOf(2, 10), 3, '4', "20240610")));
  vlm().GetUmaRaceKeys(test::HorseKeyOf(RaceIdOf(2, 10), 3), ids);
  // The string still held the other horse's run, so an empty result also shows that it is replaced
  // and not added to.
  EXPECT_EQ(ids, "");

  // The make date is one day later, as a deletion gives way by date like any other record.
  ASSERT_TRUE(vlm().EntJvSE(SeRecord(id, 3, '0', "20240611")));
  vlm().GetUmaRaceKeys(horse, ids);
  EXPECT_EQ(ids, "");
  EXPECT_EQ(vlm().GetJraRaceData(RaceIdToRaceKey(id), 3), "");
}

TEST_F(RaceStoreTest, LocalAndOverseasRacesGoToTheirTextFiles) {
  const std::string local = "20240601300101" "05";  // racecourse 30
  const std::string overseas = "20241006A4000011";
  // The same steps for both kinds of race, whose ids differ in the racecourse code: 30 is local
  // and A4 overseas.
  for (const std::string& id : {local, overseas}) {
    const std::string ra = RaRecord(id);
    const std::string se = SeRecord(id, 2);
    EXPECT_EQ(vlm().EntJvRA(ra), 1) << id;
    EXPECT_TRUE(vlm().EntJvSE(se)) << id;
    // Text lines come back without their line end, so 1270 of the 1272 bytes. Runners need the
    // horse's key as well, and there are no payouts to select.
    EXPECT_EQ(vlm().GetRaceData(id, "", 0), ra.substr(0, 1270)) << id;
    EXPECT_EQ(vlm().GetRaceData(id, test::HorseKeyOf(id, 2), 2), se.substr(0, 553)) << id;
    EXPECT_EQ(vlm().GetRaceData(id, test::HorseKeyOf(id, 2), 99), "") << id;
    // An older copy is refused; the horse keeps its run.
    EXPECT_EQ(vlm().EntJvRA(RaRecord(id, '7', "20240101")), 0) << id;
    EXPECT_TRUE(vlm().EntJvSE(SeRecord(id, 2, '7', "20240101"))) << id;
    std::string ids;
    vlm().GetUmaRaceKeys(test::HorseKeyOf(id, 2), ids);
    EXPECT_EQ(ids, id + "02") << id;
  }
  // One line: the refused copy was not appended, and the overseas race went elsewhere.
  EXPECT_EQ(FileBytes(LocalRaceFilePath(local, 'R')).size(), 1272u);
  // A racecourse code 0 is nobody's.
  const std::string nowhere = "20240601000101" "01";
  EXPECT_EQ(vlm().EntJvRA(RaRecord(nowhere)), -1);
  EXPECT_FALSE(vlm().EntJvSE(SeRecord(nowhere, 1)));
  EXPECT_FALSE(vlm().EntJvHR(HrRecord(nowhere), false));
  // Other kinds are refused.
  EXPECT_EQ(vlm().EntJvRA(HrRecord(RaceIdOf(1, 1))), -1);
  EXPECT_FALSE(vlm().EntJvSE(RaRecord(RaceIdOf(1, 1))));
  EXPECT_FALSE(vlm().EntJvHR(SeRecord(RaceIdOf(1, 1), 1), false));
}

// Kind 3 is stored as a race but leaves the calendar empty; kind 6 enters the day. The calendar is
// loaded again before each check to see what the store has written.
TEST_F(RaceStoreTest, OnlyFinalResultsEnterTheCalendar) {
  ASSERT_EQ(vlm().EntJvRA(RaRecord(RaceIdOf(1, 1), '3')), 1);
  vlm().LoadCalendar();
  EXPECT_EQ(vlm().GetKaisaiDate("052431"), "");
  ASSERT_EQ(vlm().EntJvRA(RaRecord(RaceIdOf(1, 1), '6', "20240611")), 1);
  vlm().LoadCalendar();
  EXPECT_EQ(vlm().GetKaisaiDate("052431"), "240601");
}

// Every failure must leave the store able to take the same record later, so each fault is lifted
// again before the record is stored.
TEST_F(RaceStoreTest, FailuresAreReportedAndLeaveTheStoreUsable) {
  test::FaultyFileSystem faulty;
  vlm().set_files(&faulty);
  faulty.refuseCreateFolders = true;
  const std::string id = RaceIdOf(1, 1);
  EXPECT_EQ(vlm().EntJvRA(RaRecord(id)), -1);
  EXPECT_FALSE(vlm().EntJvSE(SeRecord(id, 1)));
  EXPECT_FALSE(vlm().EntJvHR(HrRecord(id), false));
  // More messages than three are allowed. The first three must come in the order of the calls,
  // each ending in the name of its own record.
  ASSERT_GE(shown().size(), 3u);
  EXPECT_TRUE(shown()[0].ends_with("[JvRace]")) << shown()[0];
  EXPECT_TRUE(shown()[1].ends_with("[JvRaceUma]")) << shown()[1];
  EXPECT_TRUE(shown()[2].ends_with("[JvHai]")) << shown()[2];

  // A full disk: the write fails and nothing reads back.
  faulty.refuseCreateFolders = false;
  // Less than the 1272 bytes of a race record, so the write breaks off partway and the torn unit
  // must not be read as a race.
  faulty.writeBudget = 100;
  EXPECT_EQ(vlm().EntJvRA(RaRecord(id)), -1);
  EXPECT_EQ(vlm().GetJraRaceData(KeyOf(1, 1), 0), "");

  // With -1 the budget no longer limits writes.
  faulty.writeBudget = -1;
  EXPECT_EQ(vlm().EntJvRA(RaRecord(id)), 1);
  EXPECT_EQ(vlm().GetJraRaceData(KeyOf(1, 1), 0), RaRecord(id));
  // The faulty file system is local to this test and ends before the fixture does, so it is taken
  // out of the store while it still exists.
  vlm().set_files(nullptr);
  EXPECT_EQ(vlm().GetJraRaceData(KeyOf(1, 1), 0), RaRecord(id));

  // Short records are refused without touching the slot.
  EXPECT_EQ(vlm().EntJvRA(RaRecord(id, '7', "20240701").substr(0, 600)), -1);
  // The date is newer than the stored one, so it is the length and not the age that gets the
  // record refused.
  EXPECT_FALSE(vlm().EntJvSE(SeRecord(id, 1, '7', "20240701").substr(0, 400)));
  EXPECT_EQ(vlm().GetJraRaceData(KeyOf(1, 1), 0), RaRecord(id));
}

// Each meeting needs at least a race file and a payout file, so twenty meetings have 40 or more
// for at most 16 open ones, and the store has to close some along the way.
TEST_F(RaceStoreTest, MeetingFilesStayOpenWithinALimit) {
  // Race 1 of twenty meetings, each in files of its own.
  std::vector<std::string> ids;
  for (int meeting = 1; meeting <= 20; ++meeting) {
    char id[24];
    // The month and the meeting number change with the loop: meeting 1 gives 2024020106010101.
    std::snprintf(id, sizeof id, "2024%02d0106%02d0101", 1 + meeting % 12, meeting);
    ids.push_back(id);
    ASSERT_EQ(vlm().EntJvRA(RaRecord(id, '5')), 1) << id;
    ASSERT_TRUE(vlm().EntJvHR(HrRecord(id), false)) << id;
  }
  EXPECT_LE(vlm().RaceFiles().openFiles(), 16u);
  for (const std::string& id : ids) {
    // Records in files that were closed to make room must have been written in full and be found
    // again. The comparison inside EXPECT_TRUE keeps whole records out of the failure text.
    EXPECT_TRUE(vlm().GetJraRaceData(RaceIdToRaceKey(id), 0) == RaRecord(id, '5')) << id;
    EXPECT_TRUE(vlm().GetJraRaceData(RaceIdToRaceKey(id), 99) == HrRecord(id)) << id;
  }
  EXPECT_TRUE(vlm().CloseRaceFiles());
  EXPECT_EQ(vlm().RaceFiles().openFiles(), 0u);
  // Files removed behind the store after the close are gone for it too.
  std::filesystem::remove_all(SjisToPath(vlm().SeDataDir));
  EXPECT_EQ(vlm().GetJraRaceData(RaceIdToRaceKey(ids[0]), 0), "");
  ASSERT_EQ(vlm().EntJvRA(RaRecord(ids[0], '5')), 1);
  // Race 1 of day 1 is the first slot, so the new file holds this record and nothing in front of
  // it, and the removed folder was created again.
  EXPECT_EQ(FileBytes(SeiRaceFilePath(RaceIdToRaceKey(ids[0]))), RaRecord(ids[0], '5'));
}

}  // namespace
}  // namespace zelq
