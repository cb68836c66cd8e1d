// Golden rows of central races: the index-entry loader and the full-record
// loader give the same row, and both give the values written below, which
// were worked out by hand from the races' records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/race_keys.h"
#include "race_row_fixtures.h"
#include "store/race_rows_part.h"
#include "store/run_of_runner_id.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;
using test::RaceSpec;
using test::RunnerSpec;

// Tokyo, 2024-05-25, 1600 m turf, six runners: a dead heat for first
// (horses 3 and 5), horse 4 eased with a last three furlongs stored as "012".
RaceSpec RaceA() {
  // Times are written as minutes, seconds and tenths, so "1331" is 1:33.1, or 931 tenths, which is
  // also the sum of the eight laps. The last three laps make 114 + 113 + 119 = 346 and leave 585
  // for the first 1000 m. If a lap or a time changes here, the expected pace values and
  // differences in the tests of this race must be worked out again.
  RaceSpec r;
  r.raceId = "2024052505020111";
  r.name = "TEST STAKES";
  r.laps = {124, 108, 115, 120, 118, 114, 113, 119};
  r.added = {100, 40, 25};
  //        no w  A  K  time    L3F  corners        trainer jockey odds ninki prize
  r.runners = {
      {1, 1, 3, 3, "1334", 345, {3, 3, 4, 3}, 1001, 5001, 52, 2, 40000},
      {2, 2, 4, 4, "1336", 350, {5, 5, 5, 5}, 1002, 5002, 88, 4, 23000},
      {3, 3, 1, 1, "1331", 340, {1, 1, 1, 1}, 1001, 5003, 25, 1, 150000},
      {4, 4, 6, 6, "2053", 12, {6, 6, 6, 6}, 1004, 5004, 300, 6, 0},
      {5, 5, 1, 1, "1331", 338, {2, 2, 2, 2}, 1005, 5005, 31, 3, 150000},
      {6, 6, 5, 5, "1350", 360, {4, 4, 3, 6}, 1001, 5006, 150, 5, 15000},
  };
  return r;
}

// The dead heat shows in the record as second entries: win for horses 3 and 5, exacta for both
// orders (305 and 503), trifecta for both orders (30501 and 50301). Quinella and trio ignore the
// order, so they keep one entry each. A combination is one number with two digits per horse, so
// 10305 is horses 1, 3 and 5.
std::string PayoutsOfRaceA() {
  JvRecordBuilder b("HR");
  b.Header('2', "20240525").SetRaceId("2024052505020111").Set("TorokuTosu", 6).Set("SyussoTosu", 6);
  b.SetAt("PayTansyoKumi", 0, 3).SetAt("PayTansyoPay", 0, 250).SetAt("PayTansyoNinki", 0, 1);
  b.SetAt("PayTansyoKumi", 1, 5).SetAt("PayTansyoPay", 1, 310).SetAt("PayTansyoNinki", 1, 2);
  b.SetAt("PayFukusyoKumi", 0, 3).SetAt("PayFukusyoPay", 0, 110).SetAt("PayFukusyoNinki", 0, 1);
  b.SetAt("PayFukusyoKumi", 1, 5).SetAt("PayFukusyoPay", 1, 120).SetAt("PayFukusyoNinki", 1, 2);
  // Bracket numbers have one digit each, so brackets 3 and 5 are written 35, where the quinella of
  // horses 3 and 5 is 305.
  b.SetAt("PayWakurenKumi", 0, 35).SetAt("PayWakurenPay", 0, 600).SetAt("PayWakurenNinki", 0, 3);
  b.SetAt("PayUmarenKumi", 0, 305).SetAt("PayUmarenPay", 0, 580).SetAt("PayUmarenNinki", 0, 2);
  b.SetAt("PayUmatanKumi", 0, 305).SetAt("PayUmatanPay", 0, 1100).SetAt("PayUmatanNinki", 0, 4);
  b.SetAt("PayUmatanKumi", 1, 503).SetAt("PayUmatanPay", 1, 1250).SetAt("PayUmatanNinki", 1, 5);
  b.SetAt("PaySanrenpukuKumi", 0, 10305).SetAt("PaySanrenpukuPay", 0, 900).SetAt("PaySanrenpukuNinki", 0, 3);
  b.SetAt("PaySanrentanKumi", 0, 30501).SetAt("PaySanrentanPay", 0, 5000).SetAt("PaySanrentanNinki", 0, 10);
  b.SetAt("PaySanrentanKumi", 1, 50301).SetAt("PaySanrentanPay", 1, 5200).SetAt("PaySanrentanNinki", 1, 11);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// What every loader gives for one runner.
struct RowValues {
  // Times and differences are in tenths of a second. A difference of 9999 stands for none, and -1
  // in zenhanSa means that no time before the last three furlongs was compared.
  int umaban, timeSa, dochaku, agari, agariRank;
  std::array<int, 4> corners;
  int kyakusitu, pci, zenhanSa, honsho, fuka;
};
// What the full records add: payouts and popularities, and the flags.
struct PayValues {
  // Each payout is followed by the popularity of the same entry; win is the exception and has no
  // popularity here. The order of the fields must match the positional initializers in the tests.
  int umaban, tan, fuku, ninkiFuku, waku, ninkiWaku, umaren, ninkiUmaren, umatan, ninkiUmatan;
  int sanfuku, ninkiSanfuku, santan, ninkiSantan, flags, doukyu;
};

// Checks the status first, because the loaders also return 1 for a race that is not stored.
// Without this line a missing race would show up as a list of wrong numbers and not as what it is.
void ExpectRow(const OS_UD& run, const RowValues& e) {
  SCOPED_TRACE("horse " + std::to_string(e.umaban));
  EXPECT_EQ(run.OSStatus, kRunLoaded);
  EXPECT_EQ(run.OSTimeSa, e.timeSa);
  EXPECT_EQ(run.OSDochaku, e.dochaku);
  EXPECT_EQ(run.OSAgari, e.agari);
  EXPECT_EQ(run.OSAgariRank, e.agariRank);
  EXPECT_EQ(run.OSCorner1, e.corners[0]);
  EXPECT_EQ(run.OSCorner2, e.corners[1]);
  EXPECT_EQ(run.OSCorner3, e.corners[2]);
  EXPECT_EQ(run.OSCorner4, e.corners[3]);
  EXPECT_EQ(run.OSKyakusitu, e.kyakusitu);
  EXPECT_EQ(run.OSPci, e.pci);
  EXPECT_EQ(run.OSZenhanSa, e.zenhanSa);
  EXPECT_EQ(run.OSHonsho, e.honsho);
  EXPECT_EQ(run.OSFuka, e.fuka);
}

// The trace names the horse, so a mismatch can be matched to its row in the table. Only rows from
// the full records, or index rows decoded together with a payout record, have values to compare
// here.
void ExpectPay(const OS_UD& run, const PayValues& e) {
  SCOPED_TRACE("horse " + std::to_string(e.umaban));
  EXPECT_EQ(run.OSPayTan, e.tan);
  EXPECT_EQ(run.OSPayFuku, e.fuku);
  EXPECT_EQ(run.OSNinkiFuku, e.ninkiFuku);
  EXPECT_EQ(run.OSPayWaku, e.waku);
  EXPECT_EQ(run.OSNinkiWaku, e.ninkiWaku);
  EXPECT_EQ(run.OSPayUmaren, e.umaren);
  EXPECT_EQ(run.OSNinkiUmaren, e.ninkiUmaren);
  EXPECT_EQ(run.OSPayUmatan, e.umatan);
  EXPECT_EQ(run.OSNinkiUmatan, e.ninkiUmatan);
  EXPECT_EQ(run.OSPaySanfuku, e.sanfuku);
  EXPECT_EQ(run.OSNinkiSanfuku, e.ninkiSanfuku);
  EXPECT_EQ(run.OSPaySantan, e.santan);
  EXPECT_EQ(run.OSNinkiSantan, e.ninkiSantan);
  EXPECT_EQ(run.OSPayFlags, e.flags);
  EXPECT_EQ(run.OSDoukyu, e.doukyu);
}

}  // namespace

namespace {

// Each test gets a fresh fixture object, so the races it stores have to be stored in its own body
// before any loader runs.
class RaceRowsTest : public test::VlmTest {
 protected:
  void SetUp() override { Store().LoadStxTables(); }

  // The runner's run loaded both ways; false when a loader did not load it.
  static std::pair<OS_UD, OS_UD> LoadBoth(std::string_view raceId, int umaban) {
    // A runner id is the 16 characters of the race id and a two-digit horse number: race
    // 2024052505020111 and horse 3 give 202405250502011103. The precision in the format cuts a
    // longer id down to its race part.
    char id[32];
    std::snprintf(id, sizeof id, "%.16s%02d", std::string(raceId).c_str(), umaban);
    OS_UD idx = MakeRunOfRunnerId(id);
    OS_UD full = idx;
    // These are EXPECT checks because the ASSERT macros need a function that returns void. After a
    // failure both runs are still returned, and the caller's comparisons report what they hold. A
    // result of 1 alone does not prove that the race was found.
    EXPECT_EQ(Store().LoadRaceRow(idx, ""), 1);
    EXPECT_EQ(Store().LoadRaceRowJra(full), 1);
    return {idx, full};
  }
};

// Horses 3 and 5 both finish in 931 tenths, so their difference is 0 and the shared place sets the
// dead-heat value to 1. Horse 4 took 2:05.3, or 1253, which gives 322. Its stored last three
// furlongs of 12 count as 1:01.2, or 612, so they rank sixth; taken as 1.2 seconds they would rank
// first and spoil the race-wide best.
TEST_F(RaceRowsTest, DeadHeatForFirstAndALastThreeFurlongsBelowTwentyFiveSeconds) {
  const RaceSpec race = RaceA();
  ASSERT_TRUE(test::StoreRace(race));
  ASSERT_TRUE(env_.vlm().EntJvHR(PayoutsOfRaceA(), false));
  // The race key is the short form of the race id: racecourse 05, year 24, meeting 2, day 1, race
  // 11.
  ASSERT_TRUE(Store().SetRaceStx(940, "05242111", false));

  // no  timeSa dochaku agari rank  corners       style pci zenhan honsho fuka
  const RowValues rows[] = {
      {1, 3, 0, 345, 3, {3, 3, 4, 3}, 1, 524, 3, 400, 25},
      {2, 5, 0, 350, 4, {5, 5, 5, 5}, 3, 505, 0, 230, 0},
      {3, 0, 1, 340, 2, {1, 1, 1, 1}, 0, 543, 5, 1500, 100},
      {4, 322, 0, 612, 6, {6, 6, 6, 6}, 3, 128, 55, 0, 0},
      {5, 0, 1, 338, 1, {2, 2, 2, 2}, 1, 553, 7, 1500, 100},
      {6, 19, 0, 360, 5, {4, 4, 3, 6}, 3, 483, 4, 150, 0},
  };
  // no tan fuku n waku n umaren n umatan n sanfuku n santan n flags doukyu
  const PayValues pays[] = {
      {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 900, 3, 5000, 10, 0x51, 2},
      {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {3, 250, 110, 1, 600, 3, 580, 2, 1100, 4, 900, 3, 5000, 10, 0x51, 2},
      {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {5, 310, 120, 2, 600, 3, 580, 2, 1100, 4, 900, 3, 5000, 10, 0x51, 0},
      {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
  };
  // The pace value compares the time before the last three furlongs, scaled to 600 m, with those
  // furlongs. Horse 1: 934 - 345 = 589 over 1000 m, scaled to 353.4; divided by 345 that is 102.4
  // percent, less 50 is 52.4, kept as 524. Horse 2 has the smallest early time, 936 - 350 = 586,
  // so zenhanSa is 0 for it and 589 - 586 = 3 for horse 1.
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto [idx, full] = LoadBoth(race.raceId, rows[i].umaban);
    SCOPED_TRACE("horse " + std::to_string(rows[i].umaban));
    // The two rows are compared with each other before the table, so a failure tells whether the
    // loaders disagree or agree on a wrong value.
    test::ExpectSameRow(idx, full);
    ExpectRow(idx, rows[i]);
    ExpectRow(full, rows[i]);
    // Horse 5 is in both exacta entries and gets the first one, 1100 and not 1250. Horse 1
    // finished third and is paid in trio and trifecta only. The flags 0x51 have three bits set, as
    // three bet types with a flag, win, exacta and trifecta, have a second entry. Trainer 1001 has
    // horses 1, 3 and 6, so doukyu is 2 for each of them.
    ExpectPay(full, pays[i]);
    // Race-wide values.
    EXPECT_EQ(full.OSPci3, 5400);
    // From the laps: 585 over 1000 m scales to 351, and 351 / 346 is 101.4 percent, less 50 is
    // 51.4, kept as 514. OSPci3 is the mean of the first three home with one more digit: (543 +
    // 553 + 524) / 3 = 540.0, kept as 5400.
    EXPECT_EQ(full.OSRpci, 514);
    // Two numbers are packed into one: the best last three furlongs in the low part and the
    // finishing place of that runner times 1024. Horse 5 had 338 and placed first.
    EXPECT_EQ(full.OSAgariTop, 338 + 1024);
    EXPECT_EQ(full.OSStx, 940);
    EXPECT_EQ(full.OSKyori, 1600);
    EXPECT_EQ(full.OSBaba, 2);  // turf going
    EXPECT_EQ(full.OSMonth, "05");
    // The index entries hold no payouts.
    EXPECT_EQ(idx.OSPayTan, 0);
    EXPECT_EQ(idx.OSPayFlags, 0);
  }
}


// 新潟, straight 1000 m turf: no corners; the 4th-corner position is the rank
// by the time before the last three furlongs. Horse 5 did not finish.
RaceSpec StraightRace(const char* raceId) {
  // The race id is a parameter so that the same runners can be stored under a date before and a
  // date after the year from which the rule applies.
  RaceSpec r;
  r.raceId = raceId;
  r.distance = 1000;
  r.track = 10;
  r.laps = {118, 102, 108, 110, 113};
  r.runners = {
      {1, 1, 2, 2, "0553", 320, {}, 2001, 6001, 40, 2, 0},
      {2, 2, 3, 3, "0555", 318, {}, 2002, 6002, 50, 3, 0},
      {3, 3, 1, 1, "0551", 325, {}, 2003, 6003, 20, 1, 0},
      {4, 4, 4, 4, "0560", 330, {}, 2004, 6004, 90, 4, 0},
      {5, 5, 0, 0, "0000", 0, {}, 2005, 6005, 99, 5, 0, 4},
  };
  return r;
}

// The times before the last three furlongs are 551 - 325 = 226 for horse 3, 230 for horse 4, 233
// for horse 1 and 237 for horse 2, which gives fourth-corner positions 1, 2, 3 and 4. The
// finishing order is a different one, so a loader that used it would fail for horses 1, 2 and 4.
TEST_F(RaceRowsTest, StraightThousandMetresGetsFourthCornerFromTimesBeforeTheLastFurlongs) {
  const RaceSpec race = StraightRace("2024080304030501");
  ASSERT_TRUE(test::StoreRace(race));
  // no  timeSa dochaku agari rank  corners      style pci zenhan honsho fuka
  const RowValues rows[] = {
      {1, 2, 0, 320, 2, {0, 0, 0, 3}, 1, 592, 7, 0, 0},
      {2, 4, 0, 318, 1, {0, 0, 0, 4}, 1, 618, 11, 0, 0},
      {3, -2, 0, 325, 3, {0, 0, 0, 1}, 0, 543, 0, 0, 0},
      {4, 9, 0, 330, 4, {0, 0, 0, 2}, 1, 545, 4, 0, 0},
      {5, 9999, 0, 0, 0, {0, 0, 0, 0}, 5, 0, -1, 0, 0},
  };
  // Horse 5 has the time "0000" and must stay out of every comparison: its difference is 9999, its
  // rank and pace value are 0 and its zenhanSa is -1. Had its zero times been counted, it would
  // have the smallest early time and move all the others.
  for (const RowValues& e : rows) {
    const auto [idx, full] = LoadBoth(race.raceId, e.umaban);
    test::ExpectSameRow(idx, full);
    ExpectRow(idx, e);
    // The mean of the first three home, (543 + 592 + 618) / 3 = 584.33, with one more digit.
    EXPECT_EQ(idx.OSPci3, 5843);
    // The first two laps, 118 + 102 = 220 over 400 m, scale to 330 for 600 m; 330 / 331 is 99.7
    // percent, less 50 is 49.7.
    EXPECT_EQ(idx.OSRpci, 497);
    // The best last three furlongs, 318, belong to horse 2, which placed third, hence 3 times
    // 1024.
    EXPECT_EQ(idx.OSAgariTop, 318 + 3 * 1024);
  }
  // The rule is for races after 2000.
  const RaceSpec old = StraightRace("2000080304030501");
  // The runners are the same as above, and horse 3 had position 1 there. Only the year in the race
  // id can make the difference to 0.
  ASSERT_TRUE(test::StoreRace(old));
  const auto [idx, full] = LoadBoth(old.raceId, 3);
  EXPECT_EQ(idx.OSCorner4, 0);
  EXPECT_EQ(full.OSCorner4, 0);
}

// The stored 012 that counts as 612 for a flat race stays 12 here and ranks first, ahead of 140.
// The pace values are left unset with it: 0 for OSPci and OSRpci, and -1 for OSZenhanSa.
TEST_F(RaceRowsTest, JumpsRaceKeepsAShortLastThreeFurlongsAsStored) {
  RaceSpec r;
  r.raceId = "2024041306030404";
  r.distance = 3000;
  r.track = 51;
  r.kind = 18;
  r.runners = {
      {1, 1, 1, 1, "3205", 12, {1, 1, 1, 1}, 3001, 7001, 30, 1, 0},
      {2, 2, 2, 2, "3210", 140, {2, 2, 2, 2}, 3002, 7002, 40, 2, 0},
  };
  ASSERT_TRUE(test::StoreRace(r));
  const auto [idx, full] = LoadBoth(r.raceId, 1);
  test::ExpectSameRow(idx, full);
  EXPECT_EQ(idx.OSAgari, 12);
  EXPECT_EQ(idx.OSAgariRank, 1);
  EXPECT_EQ(idx.OSPci, 0);
  EXPECT_EQ(idx.OSZenhanSa, -1);
  EXPECT_EQ(idx.OSRpci, 0);
  // The winner is measured against the second horse, so its difference is negative: 3:20.5 less
  // 3:21.0 is -5 tenths.
  EXPECT_EQ(idx.OSTimeSa, -5);
  const auto [idx2, full2] = LoadBoth(r.raceId, 2);
  EXPECT_EQ(idx2.OSAgari, 140);
  EXPECT_EQ(idx2.OSAgariRank, 2);
}

// Eight runners, a dead heat for second between horses 4 and 7.
TEST_F(RaceRowsTest, DeadHeatForSecondFindsEachPlacePayoutInItsOwnEntry) {
  RaceSpec r;
  r.raceId = "2024060108030702";
  r.distance = 1400;
  r.track = 24;
  r.runners = {
      {1, 1, 1, 1, "1224", 365, {1, 1, 1, 1}, 1, 1, 20, 1, 0},
      {2, 2, 3, 3, "1228", 370, {2, 2, 2, 2}, 2, 2, 30, 2, 0},
      {3, 3, 5, 5, "1231", 372, {3, 3, 3, 3}, 3, 3, 40, 3, 0},
      {4, 4, 2, 2, "1226", 360, {4, 4, 4, 4}, 4, 4, 50, 4, 0},
      {5, 5, 6, 6, "1233", 380, {5, 5, 5, 5}, 5, 5, 60, 5, 0},
      {6, 6, 7, 7, "1236", 385, {6, 6, 6, 6}, 6, 6, 70, 6, 0},
      {7, 7, 2, 2, "1226", 358, {7, 7, 7, 7}, 7, 7, 80, 7, 0},
      {8, 8, 8, 8, "1240", 390, {8, 8, 8, 8}, 8, 8, 90, 8, 0},
  };
  ASSERT_TRUE(test::StoreRace(r));
  JvRecordBuilder b("HR");
  b.Header('2', "20240601").SetRaceId(r.raceId);
  b.SetAt("PayTansyoKumi", 0, 1).SetAt("PayTansyoPay", 0, 200);
  // Horse number, payout and popularity of each place entry. Horses 4 and 7 share second place but
  // stand in entries 1 and 2, so the entry has to be found by horse number; going by the finishing
  // place would give both horses the same one.
  const int place[3][3] = {{1, 130, 1}, {4, 210, 3}, {7, 190, 2}};
  for (int k = 0; k < 3; ++k) {
    b.SetAt("PayFukusyoKumi", k, place[k][0]).SetAt("PayFukusyoPay", k, place[k][1]);
    b.SetAt("PayFukusyoNinki", k, place[k][2]);
  }
  b.SetAt("PayUmarenKumi", 0, 104).SetAt("PayUmarenPay", 0, 700).SetAt("PayUmarenNinki", 0, 3);
  b.SetAt("PayUmarenKumi", 1, 107).SetAt("PayUmarenPay", 1, 650).SetAt("PayUmarenNinki", 1, 2);
  ASSERT_TRUE(env_.vlm().EntJvHR(b.Take(), false));
  const auto [idx4, full4] = LoadBoth(r.raceId, 4);
  const auto [idx7, full7] = LoadBoth(r.raceId, 7);
  test::ExpectSameRow(idx4, full4);
  test::ExpectSameRow(idx7, full7);
  EXPECT_EQ(full4.OSPayFuku, 210);
  EXPECT_EQ(full4.OSNinkiFuku, 3);
  EXPECT_EQ(full7.OSPayFuku, 190);
  EXPECT_EQ(full7.OSNinkiFuku, 2);
  EXPECT_EQ(full4.OSPayUmaren, 700);
  EXPECT_EQ(full7.OSPayUmaren, 650);
  // Only the quinella has two entries with a flag. The three place entries are normal for a race
  // and set none.
  EXPECT_EQ(full7.OSPayFlags, kPayFlagUmaren);
  for (const OS_UD* run : {&idx4, &idx7}) {
    // 1:22.6 less the winner's 1:22.4 is 2 tenths for both horses.
    EXPECT_EQ(run->OSTimeSa, 2);
    EXPECT_EQ(run->OSDochaku, 1);
  }
  // The winner's difference is to the first runner placed second.
  const auto [idx1, full1] = LoadBoth(r.raceId, 1);
  EXPECT_EQ(idx1.OSTimeSa, -2);
  EXPECT_EQ(full1.OSPayTan, 200);
}

// 中山 2001: exacta, trio and trifecta were not sold yet.
TEST_F(RaceRowsTest, RaceOf2001DecodesWithoutTheBetTypesOf2002) {
  RaceSpec r;
  r.raceId = "2001041506030208";
  r.distance = 1800;
  r.track = 17;
  // The nine laps add up to 1095 tenths, the winner's 1:49.5, with 731 before the last three
  // furlongs and 364 in them.
  r.laps = {127, 114, 122, 124, 123, 121, 120, 119, 125};
  r.runners = {
      {1, 1, 1, 1, "1495", 350, {2, 2, 2, 1}, 1, 1, 21, 1, 90000},
      {2, 2, 2, 2, "1497", 348, {4, 4, 3, 3}, 2, 2, 35, 2, 36000},
      {3, 3, 3, 3, "1499", 352, {1, 1, 1, 2}, 3, 3, 60, 3, 23000},
      {4, 4, 4, 4, "1503", 357, {3, 3, 4, 4}, 4, 4, 80, 4, 14000},
  };
  ASSERT_TRUE(test::StoreRace(r));
  JvRecordBuilder b("HR");
  b.Header('2', "20010415").SetRaceId(r.raceId);
  b.SetAt("PayTansyoKumi", 0, 1).SetAt("PayTansyoPay", 0, 210);
  b.SetAt("PayFukusyoKumi", 0, 1).SetAt("PayFukusyoPay", 0, 150).SetAt("PayFukusyoNinki", 0, 1);
  b.SetAt("PayFukusyoKumi", 1, 2).SetAt("PayFukusyoPay", 1, 200).SetAt("PayFukusyoNinki", 1, 2);
  // Brackets 1 and 2. The tested runner is horse 2 in bracket 2, so it takes part in this payout
  // as well.
  b.SetAt("PayWakurenKumi", 0, 12).SetAt("PayWakurenPay", 0, 400).SetAt("PayWakurenNinki", 0, 1);
  b.SetAt("PayUmarenKumi", 0, 102).SetAt("PayUmarenPay", 0, 380).SetAt("PayUmarenNinki", 0, 1);
  // Bytes where later records carry exacta, trio and trifecta are not read.
  b.SetAt("PayUmatanKumi", 0, 102).SetAt("PayUmatanPay", 0, 700).SetAt("PayUmatanNinki", 0, 1);
  // Horse 2 stands in each of these entries. If the bytes were read, its exacta and trio payouts
  // and the exacta flag would show up in the row, so the zeros expected below prove that they are
  // skipped.
  b.SetAt("PayUmatanKumi", 1, 201).SetAt("PayUmatanPay", 1, 900).SetAt("PayUmatanNinki", 1, 2);
  b.SetAt("PaySanrenpukuKumi", 0, 10203).SetAt("PaySanrenpukuPay", 0, 800);
  ASSERT_TRUE(env_.vlm().EntJvHR(b.Take(), false));

  const auto [idx, full] = LoadBoth(r.raceId, 2);
  test::ExpectSameRow(idx, full);
  // The early time is 1097 - 348 = 749, and the smallest in the race is horse 1's 1095 - 350 =
  // 745, so zenhanSa is 4. Over 1200 m, 749 scales to 374.5, and 374.5 / 348 is 107.6 percent,
  // less 50 is 57.6, kept as 576.
  ExpectRow(full, {2, 2, 0, 348, 1, {4, 4, 3, 3}, 3, 576, 4, 360, 0});
  ExpectPay(full, {2, 0, 200, 2, 400, 1, 380, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  // 731 over 1200 m scales to 365.5; divided by 364 that is 100.4 percent, less 50 is 50.4.
  EXPECT_EQ(full.OSRpci, 504);
  EXPECT_EQ(full.OSKyori, 1800);
}

// 2002: exacta and trio were sold from a trial meeting at 福島 on 2002-06-15
// and nationwide from 2002-07-13; a dead heat for first before that has its
// second win entry, but the bytes of the exacta entries are not read. On
// race day, before the final results, the calendar does not hold the day:
// the race id's own date decides.
TEST_F(RaceRowsTest, TheBetTypesOf2002CountFromTheDayTheyWereSold) {
  // The pairs with one date and different racecourses show that the date alone does not decide: on
  // 2002-06-15 racecourse 03 sold the bets, while 05 and 04 did not.
  const struct {
    const char* raceId;
    bool sold;
    char dataKind;
  } cases[] = {
      {"2002030206020301", false, '7'},  // 中山 2002-03-02
      {"2002061503010101", true, '7'},   // 福島 2002-06-15, the trial meeting
      {"2002061505030101", false, '7'},  // 東京 2002-06-15
      {"2002071304020101", true, '7'},   // 新潟 2002-07-13
      {"2002092106040101", true, '5'},   // 中山 2002-09-21, race-day results
      {"2002061504010201", false, '5'},  // 新潟 2002-06-15, race-day results
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raceId);
    RaceSpec r;
    r.raceId = c.raceId;
    r.dataKind = c.dataKind;
    // Horses 1 and 2 share first place, so win and exacta have two entries each. Horse 2, the one
    // checked, is in the second win entry and in both exacta entries.
    r.runners = {
        {1, 1, 1, 1, "1350", 350, {1, 1, 1, 1}, 1, 1, 21, 1, 50000},
        {2, 2, 1, 1, "1350", 348, {2, 2, 2, 2}, 2, 2, 35, 2, 50000},
        {3, 3, 3, 3, "1354", 352, {3, 3, 3, 3}, 3, 3, 60, 3, 20000},
    };
    ASSERT_TRUE(test::StoreRace(r));
    JvRecordBuilder b("HR");
    b.Header('2', std::string(c.raceId, 8)).SetRaceId(r.raceId);
    b.SetAt("PayTansyoKumi", 0, 1).SetAt("PayTansyoPay", 0, 210);
    b.SetAt("PayTansyoKumi", 1, 2).SetAt("PayTansyoPay", 1, 180);
    b.SetAt("PayUmatanKumi", 0, 102).SetAt("PayUmatanPay", 0, 700).SetAt("PayUmatanNinki", 0, 1);
    b.SetAt("PayUmatanKumi", 1, 201).SetAt("PayUmatanPay", 1, 900).SetAt("PayUmatanNinki", 1, 2);
    ASSERT_TRUE(env_.vlm().EntJvHR(b.Take(), false));
    const auto [idx, full] = LoadBoth(r.raceId, 2);
    EXPECT_EQ(full.OSPayTan, 180);
    EXPECT_EQ(full.OSPayUmatan, c.sold ? 700 : 0);
    // Where exacta was not sold the flags are 0 altogether. The second win entry still pays 180
    // there, but its flag is not set either.
    EXPECT_EQ(full.OSPayFlags, c.sold ? kPayFlagTan | kPayFlagUmatan : 0);
  }
}

// Horse 3 of five has no runner record: its index slot is blank.
TEST_F(RaceRowsTest, EmptyIndexEntryLeavesTheRaceWideValuesAsTheyWere) {
  RaceSpec r;
  r.raceId = "2024061509030501";
  r.distance = 1200;
  r.track = 24;
  r.laps = {122, 105, 110, 118, 120, 124};
  r.runners = {
      {1, 1, 2, 2, "1102", 364, {0, 0, 3, 2}, 1, 1, 40, 2, 0, 0, "+003"},
      {2, 2, 1, 1, "1099", 360, {0, 0, 1, 1}, 2, 2, 20, 1, 0, 0, "-003"},
      {3, 3, 3, 3, "1104", 366, {0, 0, 2, 3}, 3, 3, 60, 3, 0, 0, "+005"},
      {4, 4, 4, 4, "1107", 370, {0, 0, 4, 4}, 4, 4, 80, 4, 0, 0, "+008"},
      {5, 5, 5, 5, "1110", 372, {0, 0, 5, 5}, 5, 5, 99, 5, 0, 0, "    "},
  };
  // The second argument leaves out horse 3, although the race itself has five runners.
  ASSERT_TRUE(test::StoreRace(r, 3));
  OS_UD run = MakeRunOfRunnerId(r.raceId + "01");
  // Recognizable values, put in before the load, show afterwards whether the loader wrote to these
  // fields. With zeros an untouched field could not be told from one that was reset.
  run.OSPci3 = 77;
  run.OSAgariTop = 88;
  run.OSRpci = 99;
  ASSERT_EQ(Store().LoadRaceRow(run, ""), 1);
  EXPECT_EQ(run.OSStatus, kRunLoaded);
  EXPECT_EQ(run.OSTimeSa, 3);
  // Values that need the whole field, such as the rank, the dead heat and zenhanSa, keep their
  // unset values. Those that come from the runner's own entry are filled in as usual.
  EXPECT_EQ(run.OSAgariRank, 0);
  EXPECT_EQ(run.OSDochaku, 0);
  EXPECT_EQ(run.OSZenhanSa, -1);
  EXPECT_EQ(run.OSPci3, 77);
  EXPECT_EQ(run.OSAgariTop, 88);
  EXPECT_EQ(run.OSRpci, 99);
  EXPECT_EQ(run.OSAgari, 364);
  EXPECT_EQ(run.OSCorner4, 2);
  OS_UD five = MakeRunOfRunnerId(r.raceId + "05");
  // Horse 5 ran 1:11.0 against a best of 1:09.9, so 11 could be computed from the times. The
  // expected 9999 shows that the entry's stored difference counts, and that blanks mean none.
  ASSERT_EQ(Store().LoadRaceRow(five, ""), 1);
  EXPECT_EQ(five.OSTimeSa, 9999);  // blank difference
  // The full records compute the race-wide values all the same.
  OS_UD full = MakeRunOfRunnerId(r.raceId + "01");
  ASSERT_EQ(Store().LoadRaceRowJra(full), 1);
  EXPECT_EQ(full.OSTimeSa, 3);
  // Horse 1's 364 is second to the 360 of horse 2; the missing horse 3 is simply not ranked.
  EXPECT_EQ(full.OSAgariRank, 2);
  // The first three laps make 337 and the last three 362; 337 / 362 is 93.1 percent, less 50 is
  // 43.1.
  EXPECT_EQ(full.OSRpci, 431);
}

// The result tells whether the run was due for loading, not whether the race exists: race 12 is
// not stored and still gives 1. The status tells the rest. A first load of a missing race ends in
// kRunRaceMissing, and a reload in kRunReloadFailed.
TEST_F(RaceRowsTest, LoadersTouchOnlyRunsToBeLoaded) {
  const RaceSpec race = RaceA();
  ASSERT_TRUE(test::StoreRace(race));
  struct Case {
    const char* id;
    uint8_t status;
    int result;
    uint8_t after;
  } cases[] = {
      {"202405250502011103", kRunLoaded, 0, kRunLoaded},
      {"202405250502011103", kRunEnd, 0, kRunEnd},
      {"202405250502011103", kRunRaceMissing, 0, kRunRaceMissing},
      {"202405250502011103", kRunReload, 1, kRunLoaded},
      {"202405250502011203", kRunNotLoaded, 1, kRunRaceMissing},
      {"202405250502011203", kRunReload, 1, kRunReloadFailed},
      {"202405253002011203", kRunNotLoaded, 1, kRunRaceMissing},  // local, not stored
      {"2024052501A0011203", kRunNotLoaded, 1, kRunRaceMissing},  // bad racecourse
  };
  for (const Case& c : cases) {
    for (int jra = 0; jra < 2; ++jra) {
      // A new run for each loader, since the first one changes the status that the second has to
      // start from.
      OS_UD run = MakeRunOfRunnerId(c.id);
      run.OSStatus = c.status;
      const int result = jra ? Store().LoadRaceRowJra(run) : Store().LoadRaceRow(run, "");
      EXPECT_EQ(result, c.result) << c.id << " " << int(c.status) << " " << jra;
      EXPECT_EQ(run.OSStatus, c.after) << c.id << " " << int(c.status) << " " << jra;
      // A run that was not due must keep its fields; for a new one the time is still 0.
      if (c.result == 0) { EXPECT_EQ(run.OSTime, 0); }
    }
  }
}

TEST_F(RaceRowsTest, MarksAdditionalTimesAndMiningComeFromTheServices) {
  RaceSpec race = RaceA();
  race.runners[2].dmTime = 13321;  // 1:33.21
  race.runners[2].dmRank = 2;
  ASSERT_TRUE(test::StoreRace(race));
  auto services = std::make_shared<test::FakeRowServices>();
  services->raceMarks = {"AB    ", "CD    ", "EF    "};
  for (int k = 1; k <= 8; ++k) {
    std::string record(42, ' ');
    // A mark record has two characters for each horse, at offset 4 + 2 times the horse number:
    // horse 3 is at 10, and horse 18 at 40 ends the 42 characters. Set k carries the digit k
    // twice, so a mark read from the wrong set or horse is recognized at once.
    record.replace(2 * 3 + 4, 2, std::string(2, static_cast<char>('0' + k)));
    services->markRecords[k] = record;
  }
  // The key is the race key followed by the horse number, unlike the mining entry, which goes by
  // the full runner id.
  services->fukaTimes["0524211103"] = -12;
  services->mining["202405250502011103"] = {9345, 4, 7};
  Store().SetRaceRowServices(services);

  // This has to be a reference. The loaders look at the window's own flags, so changes to a copy
  // would have no effect on the next load.
  auto& flags = env_.vlm().MainWindow.WindowFlag;
  flags.SetOn(44, false);  // mark set 3 not in use
  flags.SetOn(79, true);   // mark set 5 in use
  OS_UD full = MakeRunOfRunnerId("202405250502011103");
  ASSERT_EQ(Store().LoadRaceRowJra(full), 1);
  EXPECT_EQ(full.OSRaceMark[0], "AB    ");
  EXPECT_EQ(full.OSRaceMark[2], "EF    ");
  // All eight sets have a record, but sets 3, 6, 7 and 8 are not in use and stay empty.
  const char* marks[8] = {"11", "22", "", "44", "55", "", "", ""};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(full.OSUmaMark[static_cast<size_t>(k)], marks[k]) << k;
  EXPECT_EQ(full.OSFukaTime, -12);
  // The record's time is in minutes, seconds and hundredths, and the row holds hundredths only:
  // 1:33.21 is 6000 + 3321 = 9321.
  EXPECT_EQ(full.OSMiningTime, 6000 + 3321);
  EXPECT_EQ(full.OSMiningRank, 2);

  flags.SetOn(77, true);   // mining from the mining records
  flags.SetOn(109, true);  // no additional times
  // Forgets the calls of the first load, which did ask for the additional time, so the check below
  // sees only those of the second.
  services->calls.clear();
  OS_UD again = MakeRunOfRunnerId("202405250502011103");
  ASSERT_EQ(Store().LoadRaceRowJra(again), 1);
  EXPECT_EQ(again.OSMiningTime, 9345);
  // The rank is the third value of the mining entry, 7, and not the 4 in the middle.
  EXPECT_EQ(again.OSMiningRank, 7);
  EXPECT_EQ(again.OSFukaTime, 0);
  // rfind with position 0 gives 0 just when the text starts with the word. The additional times
  // must not even be asked for, which a value of 0 alone would not show.
  for (const std::string& call : services->calls) EXPECT_NE(call.rfind("fuka", 0), 0u) << call;

  OS_UD idx = MakeRunOfRunnerId("202405250502011103");
  ASSERT_EQ(Store().LoadRaceRow(idx, ""), 1);
  // The index loader leaves the mining values unset even while the flag for the mining records is
  // on, but it does fill in the marks.
  EXPECT_EQ(idx.OSMiningTime, -1);
  EXPECT_EQ(idx.OSMiningRank, 0);
  EXPECT_EQ(idx.OSUmaMark[1], "22");
}

// A runner's payout entries: a second combination counts only when it holds
// the runner (three horses tied for second make three exacta combinations,
// of which the record carries two).
TEST(RacePayoutsTest, SecondEntryOnlyWhenItHoldsTheRunner) {
  test::TestVlm env;
  JvRecordBuilder b("HR");
  b.Header('2', "20240601").SetRaceId("2024060105030311");
  b.SetAt("PayUmatanKumi", 0, 102).SetAt("PayUmatanPay", 0, 1500).SetAt("PayUmatanNinki", 0, 5);
  b.SetAt("PayUmatanKumi", 1, 103).SetAt("PayUmatanPay", 1, 1700).SetAt("PayUmatanNinki", 1, 6);
  b.SetAt("PaySanrenpukuKumi", 0, 10203).SetAt("PaySanrenpukuPay", 0, 3000);
  b.SetAt("PaySanrenpukuKumi", 1, 10204).SetAt("PaySanrenpukuPay", 1, 3300);
  const std::string hr = b.Take();
  struct Case {
    const char* umaban;
    int order, umatan, sanfuku;
  } cases[] = {
      {"02", 2, 1500, 3000}, {"03", 2, 1700, 3000}, {"04", 2, 0, 3300}, {"05", 4, 0, 0},
  };
  for (const Case& c : cases) {
    OS_UD run;
    run.OSUmaban = c.umaban;
    // The runner is matched by run.OSUmaban and the finishing place comes as an argument. Horse 4
    // placed second, but neither 102 nor 103 holds it, so its exacta is 0 and not the first
    // entry's 1500; its trio is the second entry, 10204. Horse 5 placed fourth and gets nothing.
    Store().DecodeRacePayouts(c.order, hr, run);
    EXPECT_EQ(run.OSPayUmatan, c.umatan) << c.umaban;
    EXPECT_EQ(run.OSPaySanfuku, c.sanfuku) << c.umaban;
  }
}


// LoadRaceRow leaves the payouts out, so this test runs the two decoding steps itself and hands
// the payout record to the second. Given that record, the index path must pay what the full path
// pays.
TEST_F(RaceRowsTest, IndexEntriesGiveTheHorseTrainerAndPayoutsOfTheRecords) {
  RaceSpec race = RaceA();
  ASSERT_TRUE(test::StoreRace(race));
  ASSERT_TRUE(env_.vlm().EntJvHR(PayoutsOfRaceA(), false));
  std::string ra, entries;
  ASSERT_TRUE(env_.vlm().ReadRaceIndexEntries("05242111", ra, entries));
  const std::string hr = env_.vlm().GetJraRaceData("05242111", 99);
  for (int h = 1; h <= 6; ++h) {
    char id[32];
    std::snprintf(id, sizeof id, "2024052505020111%02d", h);
    OS_UD idx = MakeRunOfRunnerId(id);
    ASSERT_TRUE(Store().DecodeRaceUmaIdx(ra, entries, idx));
    // Works on the run that DecodeRaceUmaIdx has just filled, so the two calls must keep this
    // order.
    ASSERT_EQ(Store().DecodeRaceUmaEntryIdx(ra, hr, idx, entries), 1);
    OS_UD full = MakeRunOfRunnerId(id);
    ASSERT_EQ(Store().LoadRaceRowJra(full), 1);
    SCOPED_TRACE(id);
    test::ExpectSameRow(idx, full);
    EXPECT_EQ(idx.OSUma.UXCode, full.OSUma.UXCode.view());
    // The row keeps the horse's registration number without its first two characters.
    EXPECT_EQ(idx.OSUma.UXCode, test::KettoOf(race, h).substr(2));
    EXPECT_EQ(idx.OSUma.UXName, full.OSUma.UXName.view());
    EXPECT_EQ(idx.OSUma.UXSex, full.OSUma.UXSex);
    EXPECT_EQ(idx.OSUma.UXPtr, -2);
    EXPECT_EQ(idx.OSUma.UXMark, ' ');
    EXPECT_EQ(idx.OSDoukyu, full.OSDoukyu);
    EXPECT_EQ(idx.OSPayTan, full.OSPayTan);
    EXPECT_EQ(idx.OSPayFuku, full.OSPayFuku);
    EXPECT_EQ(idx.OSPaySantan, full.OSPaySantan);
    EXPECT_EQ(idx.OSPayFlags, full.OSPayFlags);
  }
}

// The row must not be paid from a record just because the horse numbers fit; the race in the
// record has to match too.
TEST_F(RaceRowsTest, PayoutRecordOfAnotherRacePaysNothing) {
  ASSERT_TRUE(test::StoreRace(RaceA()));
  std::string ra, hr, se;
  // The result 5 means race and runners without payouts, as none were stored here.
  ASSERT_EQ(env_.vlm().ReadRaceRecords("05242111", ra, hr, se), 5);
  std::string other = PayoutsOfRaceA();
  // The race id starts after the 11 characters of type, kind and date, so its last two digits are
  // at 11 + 14 = 25.
  other.replace(25, 2, "12");  // race 12
  OS_UD run = MakeRunOfRunnerId("202405250502011103");
  ASSERT_TRUE(Store().DecodeRaceUma(ra, se, run));
  ASSERT_EQ(Store().DecodeRaceUmaEntry(ra, other, run, se), 1);
  EXPECT_EQ(run.OSPayTan, 0);
  EXPECT_EQ(run.OSPayFuku, 0);
  // The same run with the right record is paid 250, which shows that the zeros above came from the
  // race number alone.
  ASSERT_EQ(Store().DecodeRaceUmaEntry(ra, PayoutsOfRaceA(), run, se), 1);
  EXPECT_EQ(run.OSPayTan, 250);
}

// Records cut anywhere decode without reading past their end; a runner that
// the text does not reach is refused.
TEST_F(RaceRowsTest, ShortRecordsNeverReadPastTheirEnd) {
  ASSERT_TRUE(test::StoreRace(RaceA()));
  ASSERT_TRUE(env_.vlm().EntJvHR(PayoutsOfRaceA(), false));
  std::string ra, hr, se, entries;
  ASSERT_EQ(env_.vlm().ReadRaceRecords("05242111", ra, hr, se), 7);
  ASSERT_TRUE(env_.vlm().ReadRaceIndexEntries("05242111", ra, entries));
  // Offsets for the race record of 1272 bytes, from nothing at all up to one byte less than the
  // whole. Half of each is used for the shorter payout record.
  const size_t cuts[] = {0, 1, 20, 100, 600, 700, 890, 900, 1000, 1200, 1271};
  for (size_t raCut : cuts) {
    for (size_t runnerCut : {size_t{0}, size_t{50}, size_t{400}, size_t{560}, size_t{1500}, size_t{2000}}) {
      const std::string_view r = std::string_view(ra).substr(0, std::min(raCut, ra.size()));
      const std::string_view s = std::string_view(se).substr(0, std::min(runnerCut, se.size()));
      // An index entry has 102 bytes where a runner record has 555, so a fifth of the cut falls at
      // about the same runner: 1500 becomes 300, inside the third entry, which covers 204 to 305.
      const std::string_view e = std::string_view(entries).substr(0, std::min(runnerCut / 5, entries.size()));
      const std::string_view h = std::string_view(hr).substr(0, std::min(raCut / 2, hr.size()));
      OS_UD full = MakeRunOfRunnerId("202405250502011103");
      // Horse 3's record starts at 2 * 555 = 1110. The cut at 1500 ends inside it and is still
      // accepted; only a text that ends before it is refused. The cut of the race record makes no
      // difference.
      const bool reached = runnerCut > 2 * 555;
      EXPECT_EQ(Store().DecodeRaceUma(r, s, full), reached) << raCut << " " << runnerCut;
      // The results of this call and of the index calls are left unchecked, as the point is only
      // that they get through the short text.
      Store().DecodeRaceUmaEntry(r, h, full, s);
      OS_UD idx = MakeRunOfRunnerId("202405250502011103");
      Store().DecodeRaceUmaIdx(r, e, idx);
      Store().DecodeRaceUmaEntryIdx(r, h, idx, e);
      OS_UD local = MakeRunOfRunnerId("202405253002011103");
      // A local or overseas runner is a single record of 553 characters without a line end. It is
      // accepted at any length, even empty.
      EXPECT_TRUE(Store().DecodeKaigaiRace(r, "20100111", s.substr(0, std::min<size_t>(s.size(), 553)), local));
    }
  }
}

// Only entry 0 gets values: 1:33.1 is 931 tenths. The missing race in entry 1 must not stop the
// loop, the loaded entry 2 keeps its time of 0, and entry 4 stays unloaded because the end entry
// comes before it.
TEST_F(RaceRowsTest, LoadUmaRunsLoadsTheListUpToItsEnd) {
  ASSERT_TRUE(test::StoreRace(RaceA()));
  O_UD horse;
  horse.OUIndex.UXCode = "20100111";
  horse.OURuns.push_back(MakeRunOfRunnerId("202405250502011103"));
  horse.OURuns.push_back(MakeRunOfRunnerId("202405250502011203"));  // not stored
  horse.OURuns.push_back(MakeRunOfRunnerId("202405250502011101"));
  horse.OURuns.back().OSStatus = kRunLoaded;                        // left alone
  horse.OURuns.push_back(MakeEndEntry());
  horse.OURuns.push_back(MakeRunOfRunnerId("202405250502011105"));  // after the end
  Store().LoadUmaRuns(horse);
  EXPECT_EQ(horse.OURuns[0].OSStatus, kRunLoaded);
  EXPECT_EQ(horse.OURuns[0].OSTime, 931);
  EXPECT_EQ(horse.OURuns[1].OSStatus, kRunRaceMissing);
  EXPECT_EQ(horse.OURuns[2].OSTime, 0);
  EXPECT_EQ(horse.OURuns[3].OSStatus, kRunEnd);
  EXPECT_EQ(horse.OURuns[4].OSStatus, kRunNotLoaded);
}

// Every field gets a value other than its reset value first, so one that is not reset fails the
// test.
TEST(InitUmaRaceRowTest, ResetsTheEntryFieldsOnly) {
  test::TestVlm env;
  O_UD horse;
  horse.OUWakuban = 3;
  horse.OUUmaban = 5;
  horse.OUFutan = 560;
  horse.OUMinarai = 2;
  horse.OUKeiro = 4;
  horse.OUEntryValue = 12;
  horse.OUEntryMark = '+';
  horse.OUTanOdds = 5.5;
  horse.OUBataiju = 480;
  horse.OUZogen = 4;
  horse.OUUmaMark[3] = "AB";
  horse.OUHoseiMax = {1, 2, 3, 4, 5, 6};
  horse.OUNinki = 2;
  horse.OUChakujun = 1;
  horse.OUTorikeshi = 1;
  horse.OUSex = 2;
  horse.OUIndexValue = 77;
  Store().InitUmaRaceRow(horse);
  EXPECT_EQ(horse.OUWakuban, 0);
  EXPECT_EQ(horse.OUUmaban, 0);
  EXPECT_EQ(horse.OUFutan, 0);
  EXPECT_EQ(horse.OUMinarai, 0);
  EXPECT_EQ(horse.OUKeiro, 0);
  // Here and in OUZogen 999 is the unset value, as 0 is a real weight change.
  EXPECT_EQ(horse.OUEntryValue, 999);
  EXPECT_EQ(horse.OUEntryMark, ' ');
  EXPECT_EQ(horse.OUTanOdds, 0);
  EXPECT_EQ(horse.OUBataiju, 0);
  EXPECT_EQ(horse.OUZogen, 999);
  for (const auto& mark : horse.OUUmaMark) EXPECT_EQ(mark, "  ");
  // Only the last two of the six are cleared; the first four belong to the horse and outlive the
  // race entry, like its sex and its index value.
  EXPECT_EQ(horse.OUHoseiMax, (std::array<uint16_t, 6>{1, 2, 3, 4, 0, 0}));
  EXPECT_EQ(horse.OUNinki, 0);
  EXPECT_EQ(horse.OUChakujun, 0);
  EXPECT_EQ(horse.OUTorikeshi, 0);
  EXPECT_EQ(horse.OUSex, 2);
  EXPECT_EQ(horse.OUIndexValue, 77);
}

}  // namespace
}  // namespace zelq
