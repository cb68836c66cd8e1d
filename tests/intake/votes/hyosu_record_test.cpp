/*
 * Checks the way of vote counts from H1 and H6 records through the store into HyosuRecord, the
 * stored sums and the place odds by votes. The fixture builds small records with known counts and
 * stores them with EntJvH1H6; the tests read them back by race key, whole or group 1 alone. Later
 * tests take files away or refuse to open them, to tell cached answers from fresh reads. The last
 * two compare odds with the estimates worked out from the same stored votes, where the runner
 * count, refunds and return rate class must be set before an estimate is asked for.
 */
#include "intake/votes/hyosu_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "intake/odds/odds_records.h"
#include "intake/odds/payout_rates.h"
#include "intake/votes/hyosu_estimate.h"
#include "intake/votes/place_by_votes.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// The default race of the helpers. The same ID ending in 12 is never stored and stands for a race
// without votes.
constexpr const char* kHyosuRaceId = "2024060105030811";

// Gives each test the started environment of VlmTest and helpers that store one race. The helpers
// use ASSERT, which needs a function returning void, so success shows only in what the tests read
// back.
class HyosuRecordTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  std::string Key() const { return RaceIdToRaceKey(kHyosuRaceId); }

  // Votes of five runners; horse 4 refunded; quinella not on sale when told.
  void StoreH1(bool quinellaSold = true, const char* raceId = kHyosuRaceId) {
    JvRecordBuilder b("H1");
    b.Header('5', "20240603").SetRaceId(raceId).Set("TorokuTosu", 5).Set("SyussoTosu", 5);
    // Index 3 is the quinella: 7 puts a bet type on sale, 1 takes it off, and then no group 2 is
    // stored.
    for (int i = 0; i < 7; ++i) b.SetAt("HatubaiFlag", i, i == 3 && !quinellaSold ? 1 : 7);
    b.Set("FukuChakuBaraiKey", 2);
    // Flags count from 0 and horses from 1, so index 3 refunds horse 4.
    for (int i = 0; i < 28; ++i) b.SetAt("HenkanUma", i, i == 3 ? 1 : 0);
    // Both lists add up to 1000, the win and place totals stored below; horse 4 holds 50 win and
    // 30 place votes.
    const int tan[] = {400, 300, 200, 50, 50};
    const int fuku[] = {500, 250, 150, 30, 70};
    for (int h = 1; h <= 5; ++h) {
      b.SetAt("HyoTansyoKumi", h - 1, h).SetAt("HyoTansyoHyo", h - 1, tan[h - 1]).SetAt("HyoTansyoNinki", h - 1, h);
      b.SetAt("HyoFukusyoKumi", h - 1, h).SetAt("HyoFukusyoHyo", h - 1, fuku[h - 1]).SetAt("HyoFukusyoNinki", h - 1, h);
    }
    // Each entry must sit at the index of its combination. Pairs 1-2 and 1-3 are 0 and 1; exacta
    // 2-1 is 17, after the 17 orders 1-2 to 1-18 that have horse 1 first.
    b.SetAt("HyoUmarenKumi", 0, 102).SetAt("HyoUmarenHyo", 0, 77).SetAt("HyoUmarenNinki", 0, 1);
    b.SetAt("HyoWideKumi", 1, 103).SetAt("HyoWideHyo", 1, 66).SetAt("HyoWideNinki", 1, 1);
    b.SetAt("HyoUmatanKumi", 17, 201).SetAt("HyoUmatanHyo", 17, 55).SetAt("HyoUmatanNinki", 17, 1);
    b.SetAt("HyoSanrenpukuKumi", 0, 10203).SetAt("HyoSanrenpukuHyo", 0, 44).SetAt("HyoSanrenpukuNinki", 0, 1);
    // In the order win, place, bracket, quinella, wide, exacta, trio. The refund totals run 10, 20
    // up to 70, so a value read from the wrong place shows up.
    const int64_t totals[] = {1000, 1000, 0, 900, 800, 700, 600};
    for (int i = 0; i < 7; ++i) b.SetAt("HyoTotal", i, totals[i]).SetAt("HenkanHyoTotal", i, 10 * (i + 1));
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().EntJvH1H6(b.record()));
  }
  void StoreH6() {
    JvRecordBuilder b("H6");
    b.Header('5', "20240603").SetRaceId(kHyosuRaceId).Set("SyussoTosu", 5).Set("HatubaiFlag", 7);
    // Index 1 is the order 1-2-4, right after 1-2-3 at index 0.
    b.SetAt("HyoSanrentanKumi", 1, 10204).SetAt("HyoSanrentanHyo", 1, 33).SetAt("HyoSanrentanNinki", 1, 1);
    b.Set("HyoTotal", 5000).Set("HenkanHyoTotal", 80);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().EntJvH1H6(b.record()));
  }
};

TEST_F(HyosuRecordTest, ReadsTheStoredGroups) {
  StoreH1();
  StoreH6();
  auto rec = std::make_unique<HyosuRecord>();
  // Selector 1 loads only win, place and bracket votes, while selector 0 further down loads all
  // groups into the same record.
  ASSERT_TRUE(ReadHyosuRecord(Key(), 1, *rec));
  EXPECT_EQ(rec->LoadedParts, kHyosuTanFukuWaku);
  EXPECT_EQ(rec->RaceKey, Key());
  EXPECT_EQ(rec->RaceId, kHyosuRaceId);
  EXPECT_EQ(rec->DataKind, '5');
  EXPECT_EQ(rec->PlacesPaid, 2);
  EXPECT_EQ(rec->Tan[1], 400);
  EXPECT_EQ(rec->Fuku[5], 70);
  // A slot without an entry in a group that was read holds -1, while a group that was not read
  // leaves its table at 0.
  EXPECT_EQ(rec->Tan[6], -1);  // no such entry
  EXPECT_EQ(rec->Totals[0], 1000);
  EXPECT_EQ(rec->Umaren[0], 0);  // group 2 not read
  for (int h = 1; h <= 18; ++h) EXPECT_EQ(rec->RunnerRefund[h], h == 4) << h;

  ASSERT_TRUE(ReadHyosuRecord(Key(), 0, *rec));
  EXPECT_EQ(rec->LoadedParts, kHyosuAllParts);
  EXPECT_EQ(rec->Umaren[UmarenPairIndex(1, 2)], 77);
  EXPECT_EQ(rec->Wide[UmarenPairIndex(1, 3)], 66);
  // Exacta and trifecta indexes depend on the order of finish, so 2-1 is a different slot from
  // 1-2.
  EXPECT_EQ(rec->Umatan[UmatanPairIndex(2, 1)], 55);
  EXPECT_EQ(rec->Sanrenpuku[SanrenpukuIndex(1, 2, 3)], 44);
  EXPECT_EQ(rec->Sanrentan[SanrentanIndex(1, 2, 4)], 33);
  const int64_t totals[] = {1000, 1000, 0, 900, 800, 700, 600, 5000};
  for (int b = 0; b < 8; ++b) EXPECT_EQ(rec->Totals[b], totals[b]) << b;
}

TEST_F(HyosuRecordTest, MissingGroupsAndMissingRaces) {
  StoreH1(false);  // quinella not sold: no group 2; no H6: no group 6
  auto rec = std::make_unique<HyosuRecord>();
  ASSERT_TRUE(ReadHyosuRecord(Key(), 0, *rec));
  EXPECT_EQ(rec->LoadedParts, kHyosuTanFukuWaku | kHyosuWide | kHyosuUmatan | kHyosuSanrenpuku);
  // A failed read must replace the mask the successful read left in the same record; otherwise the
  // old votes would pass for those of the race asked for.
  EXPECT_FALSE(ReadHyosuRecord(RaceIdToRaceKey("2024060105030812"), 0, *rec));
  EXPECT_EQ(rec->LoadedParts, kHyosuReadFailed);
  EXPECT_FALSE(ReadHyosuRecord("05249911", 0, *rec));  // no such file at all
  EXPECT_EQ(rec->LoadedParts, kHyosuReadFailed);
}

// Group 1 read into a record that held another race with its refunds of a
// larger field: the same record as one read fresh.
TEST_F(HyosuRecordTest, GroupOneReadOverAnotherRaceEqualsAFreshRead) {
  constexpr const char* kOther = "2024060105030801";
  StoreH1();
  StoreH1(false, kOther);
  auto kept = std::make_unique<HyosuRecord>();
  ASSERT_TRUE(ReadHyosuGroup1(RaceIdToRaceKey(kOther), *kept));
  // Dirties the record on purpose: ComputeHyosuRefunds spreads the refund of horse 17 into the
  // combination tables and refund sums. The next read must clear these along with the count and
  // the class, or the comparison with the fresh record fails.
  kept->RunnerCount = 18;
  kept->ReturnRateClass = 4;
  kept->RunnerRefund[17] = 1;
  ComputeHyosuRefunds(*kept);
  ASSERT_TRUE(ReadHyosuGroup1(Key(), *kept));
  auto fresh = std::make_unique<HyosuRecord>();
  ASSERT_TRUE(ReadHyosuRecord(Key(), 1, *fresh));
  EXPECT_EQ(kept->RaceKey, fresh->RaceKey);
  EXPECT_EQ(kept->RaceId, fresh->RaceId);
  EXPECT_EQ(kept->DataKind, fresh->DataKind);
  EXPECT_EQ(kept->RunnerCount, fresh->RunnerCount);
  EXPECT_EQ(kept->PlacesPaid, fresh->PlacesPaid);
  EXPECT_EQ(kept->ReturnRateClass, fresh->ReturnRateClass);
  EXPECT_EQ(kept->LoadedParts, fresh->LoadedParts);
  EXPECT_EQ(kept->Tan, fresh->Tan);
  EXPECT_EQ(kept->Fuku, fresh->Fuku);
  EXPECT_EQ(kept->Waku, fresh->Waku);
  EXPECT_EQ(kept->Umaren, fresh->Umaren);
  EXPECT_EQ(kept->Wide, fresh->Wide);
  EXPECT_EQ(kept->Umatan, fresh->Umatan);
  EXPECT_EQ(kept->Sanrenpuku, fresh->Sanrenpuku);
  EXPECT_EQ(kept->Sanrentan, fresh->Sanrentan);
  EXPECT_EQ(kept->RunnerRefund, fresh->RunnerRefund);
  EXPECT_EQ(kept->WakuRefund, fresh->WakuRefund);
  EXPECT_EQ(kept->PairRefund, fresh->PairRefund);
  EXPECT_EQ(kept->UmatanRefund, fresh->UmatanRefund);
  EXPECT_EQ(kept->SanrenpukuRefund, fresh->SanrenpukuRefund);
  EXPECT_EQ(kept->SanrentanRefund, fresh->SanrentanRefund);
  EXPECT_EQ(kept->Totals, fresh->Totals);
  EXPECT_EQ(kept->Refunded, fresh->Refunded);
  EXPECT_FALSE(ReadHyosuGroup1(RaceIdToRaceKey("2024060105030812"), *kept));
  EXPECT_EQ(kept->LoadedParts, kHyosuReadFailed);
}

TEST_F(HyosuRecordTest, SumsOfTheStoredTotals) {
  StoreH1();
  StoreH6();
  HyosuSumRec sum;
  ASSERT_TRUE(ReadTanFukuHyosuSum(Key(), 1, sum));
  // The sum holds the data kind as the number 5, unlike the character '5' in HyosuRecord; 0 marks
  // a failed read.
  EXPECT_EQ(sum.DataKind, 5);
  EXPECT_EQ(sum.Totals[1], 1000);
  EXPECT_EQ(sum.Refunded[1], 20);
  EXPECT_EQ(sum.Totals[3], 0);  // selector 1: win, place and bracket only
  ASSERT_TRUE(ReadTanFukuHyosuSum(Key(), 0, sum));
  const int64_t totals[] = {1000, 1000, 0, 900, 800, 700, 600, 5000};
  const int64_t refunds[] = {10, 20, 30, 40, 50, 60, 70, 80};
  for (int b = 0; b < 8; ++b) {
    EXPECT_EQ(sum.Totals[b], totals[b]) << b;
    EXPECT_EQ(sum.Refunded[b], refunds[b]) << b;
  }
  EXPECT_FALSE(ReadTanFukuHyosuSum(RaceIdToRaceKey("2024060105030812"), 0, sum));
  EXPECT_EQ(sum.DataKind, 0);
}

TEST_F(HyosuRecordTest, PlaceByVotesReadsTheStoreOncePerRace) {
  StoreH1();
  // The tests share one race ID, so an answer cached by an earlier test must not stand in for this
  // store.
  ClearPlaceVoteCache();
  // Horse 4 is refunded: its 30 place votes leave the pool (970).
  const int low1 = GetFukuOddsLowByHyosu(kHyosuRaceId, 1, 5, 0);
  EXPECT_GT(low1, 0);
  test::FaultyFileSystem faulty;
  // From here no file opens for reading, so the same odds as before can only come from what the
  // first call kept.
  faulty.refuseOpenForRead = true;
  vlm().set_files(&faulty);
  EXPECT_EQ(GetFukuOddsLowByHyosu(kHyosuRaceId, 1, 5, 0), low1);
  EXPECT_GT(GetFukuOddsHighByHyosu(kHyosuRaceId, 2, 5, 0), 0);
  // Horse 1 has 500 of the 1000 place votes; without the 30 of horse 4 the pool is 970, a share of
  // about 0.515.
  EXPECT_NEAR(GetFukuShareByHyosu(kHyosuRaceId, 1, 5, 0), 500.0 / 970.0, 1e-12);
  EXPECT_EQ(GetFukuNinkiByHyosu(kHyosuRaceId, 5, 5, 0), 4);  // 500, 250, 150 and its 70
  // With each of these codes the horse itself gets neither odds nor a rank, whatever votes are
  // stored for it.
  for (int abnormality : {1, 2, 3}) {
    EXPECT_EQ(GetFukuOddsLowByHyosu(kHyosuRaceId, 1, 5, abnormality), 0) << abnormality;
    EXPECT_EQ(GetFukuNinkiByHyosu(kHyosuRaceId, 1, 5, abnormality), 0) << abnormality;
  }
  EXPECT_GT(GetFukuOddsLowByHyosu(kHyosuRaceId, 1, 5, 4), 0);  // disqualified: votes stand
  EXPECT_EQ(GetFukuOddsLowByHyosu(kHyosuRaceId, 4, 5, 0), 0);  // refunded in the store
  EXPECT_EQ(GetFukuOddsLowByHyosu(kHyosuRaceId, 6, 5, 0), 0);
  // Reading must work again here, so that the zeros below come from the missing race and not from
  // a refused open. It also detaches the local file system before the test ends, as the
  // environment outlives it.
  vlm().set_files(nullptr);
  EXPECT_EQ(GetFukuOddsLowByHyosu("2024060105030812", 1, 5, 0), 0);  // no votes
  EXPECT_EQ(GetFukuShareByHyosu("2024060105030812", 1, 5, 0), 0);
}

// Within a steady scope the race asked last answers without a look at its
// file; outside one, and once the scope ends, a file gone is noticed.
TEST_F(HyosuRecordTest, SteadyPlaceVotesSkipTheLookAtTheFileOfTheSameRace) {
  StoreH1();
  ClearPlaceVoteCache();
  // This call fills the cache. The file is then renamed, so an answer of 4 shows that the file was
  // not looked at and 0 shows that it was.
  const int ninki = GetFukuNinkiByHyosu(kHyosuRaceId, 5, 5, 0);
  ASSERT_EQ(ninki, 4);
  const std::filesystem::path file = SjisToPath(HyosuFilePath(Key(), 1));
  const std::filesystem::path kept = file.string() + ".kept";
  std::filesystem::rename(file, kept);
  {
    SteadyPlaceVotes steady;
    EXPECT_EQ(GetFukuNinkiByHyosu(kHyosuRaceId, 5, 5, 0), ninki);
    EXPECT_EQ(GetFukuNinkiByHyosu(kHyosuRaceId, 5, 6, 0), 0);  // another field: looked at again
  }
  // The scope has ended, so the missing file is noticed although the same question was answered
  // from memory inside it.
  EXPECT_EQ(GetFukuNinkiByHyosu(kHyosuRaceId, 5, 5, 0), 0);
  std::filesystem::rename(kept, file);
  EXPECT_EQ(GetFukuNinkiByHyosu(kHyosuRaceId, 5, 5, 0), ninki);
}

// A race that is a premium race by its grade (the 2008 Kimpai): the place
// odds by votes take the premium, knowing the race from its stored record.
TEST_F(HyosuRecordTest, PlaceByVotesKnowsTheGradeOfAPremiumRace) {
  constexpr const char* kKimpai = "2008010506010111";
  // The same race runs twice, without a grade and with grade C, which should give return rate
  // class 3 and then 4.
  for (char grade : {' ', 'C'}) {
    SCOPED_TRACE(grade);
    JvRecordBuilder ra("RA");
    ra.Header('7', grade == ' ' ? "20080106" : "20080107").SetRaceId(kKimpai)
        .Set("GradeCD", std::string(1, grade)).Set("SyubetuCD", 14).Set("TorokuTosu", 5);
    ASSERT_TRUE(ra.ok()) << ra.error();
    ASSERT_EQ(vlm().DispatchRecord(ra.record()), 2);
    StoreH1(true, kKimpai);
    // Needed on each pass: the race ID stays the same while its grade changes, so the first pass
    // could otherwise answer for the second.
    ClearPlaceVoteCache();
    auto rec = std::make_unique<HyosuRecord>();
    ASSERT_TRUE(ReadHyosuRecord(RaceIdToRaceKey(kKimpai), 1, *rec));
    rec->RunnerCount = 5;
    ComputeHyosuRefunds(*rec);
    rec->ReturnRateClass = grade == 'C' ? 4 : 3;
    // Horse 5's few votes make the premium show in its odds.
    EXPECT_EQ(GetFukuOddsLowByHyosu(kKimpai, 5, 5, 0), CalcFukuOddsLowByHyosu(*rec, 5, 0));
    // Swaps the two classes, 7 - 3 = 4 and 7 - 4 = 3. The odds must differ under the wrong class,
    // which proves that the check above can tell them apart.
    rec->ReturnRateClass = 7 - rec->ReturnRateClass;
    EXPECT_NE(GetFukuOddsLowByHyosu(kKimpai, 5, 5, 0), CalcFukuOddsLowByHyosu(*rec, 5, 0));
  }
}

// The odds records of a generated race and the odds its stored votes give.
TEST_F(HyosuRecordTest, GeneratedOddsEqualTheOddsOfTheStoredVotes) {
  devtools::SeasonOptions options;
  options.small = true;
  options.odds = true;
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, options);
  ASSERT_TRUE(season.problem.empty()) << season.problem;
  int races = 0;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "H1" && f.kind != "H6") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) { EXPECT_TRUE(vlm().EntJvH1H6(r)); });
  }
  // The grade and race kind of every race, from its race record.
  std::map<std::string, std::pair<char, int>> attributes;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      // Offsets count from 0: the race ID takes 16 characters from 11, the grade is the one at 614
      // and the race kind the two digits from 616.
      attributes[std::string(r.substr(11, 16))] = {r[614], StrToIntZ(r.substr(616, 2))};
    });
  }
  std::map<std::string, std::unique_ptr<TOddsData>> byRace;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind.size() != 2 || f.kind[0] != 'O') continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      // The odds of a race are spread over several record kinds. The first one met creates its
      // TOddsData and the others fill the same object, so that all parts are there for the
      // comparison.
      auto& o = byRace[std::string(r.substr(11, 16))];
      if (!o) o = std::make_unique<TOddsData>();
      EXPECT_TRUE(ReadOddsRecord(r, 2, "", *o));
    });
  }
  ASSERT_FALSE(byRace.empty());
  for (const auto& [id, o] : byRace) {
    ++races;
    auto rec = std::make_unique<HyosuRecord>();
    ASSERT_TRUE(ReadHyosuRecord(RaceIdToRaceKey(id), 0, *rec)) << id;
    ASSERT_EQ(rec->LoadedParts, kHyosuAllParts);
    // The count must be set before ComputeHyosuRefunds, and the class before the estimates. Both
    // come from outside the stored votes: the count from the odds records, the class from the race
    // record's grade and kind.
    rec->RunnerCount = o->RunnerCount;
    ComputeHyosuRefunds(*rec);
    rec->ReturnRateClass = GetReturnRateClass(id, attributes[id].first, attributes[id].second);
    EXPECT_EQ(o->OddsFlags, kOddsAllOdds);
    EXPECT_EQ(o->Timings[0], "4    ");
    // Odds records stop at a largest value per bet type, so an estimate is cut to it before
    // comparing: a win estimate of 12000 must match a stored 9999.
    const auto capped = [](int odds, int cap) { return std::min(odds, cap); };
    for (int h = 1; h <= o->RunnerCount; ++h) {
      EXPECT_EQ(o->TanOdds[h], capped(CalcTanOddsByHyosu(*rec, h), 9999)) << id << " " << h;
      EXPECT_EQ(o->FukuOddsLow[h], capped(CalcFukuOddsLowByHyosu(*rec, h, 0), 9999)) << id << " " << h;
      EXPECT_EQ(o->FukuOddsHigh[h], capped(CalcFukuOddsHighByHyosu(*rec, h), 9999)) << id << " " << h;
    }
    // The index runs over every pair of an 18-horse field, so combinations with horses that do not
    // run are compared too, not just those sold.
    for (int k = 0; k < kUmarenPairCount; ++k) {
      EXPECT_EQ(o->UmarenOdds[k], capped(CalcUmarenOddsByHyosu(*rec, k), 999999)) << id << " " << k;
    }
    for (int k = 0; k < kSanrentanCount; ++k) {
      EXPECT_EQ(o->SanrentanOdds[k], capped(CalcSanrentanOddsByHyosu(*rec, k), 9999999)) << id << " " << k;
    }
    for (int k = 0; k < kSanrenpukuCount; ++k) {
      EXPECT_EQ(o->SanrenpukuOdds[k], capped(CalcSanrenpukuOddsByHyosu(*rec, k), 999999)) << id << " " << k;
    }
  }
  // Guards against a season with too few races, where the loop above would pass having compared
  // little.
  EXPECT_GE(races, 4);
}

}  // namespace
}  // namespace zelq
