// The result part of the odds loaders from stored race, runner and payout
// records, and the completing loader.
#include <gtest/gtest.h>

#include <memory>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/data_paths.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_sources.h"
#include "intake/odds/odds_texts.h"
#include "store/race_row_fixtures.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

constexpr const char* kResultRaceId = "2024060105030811";

// A five-horse race with the cases the result part must tell apart: horses 1 and 5 share second
// place and time but have arrivals 2 and 3, and horse 4 has an abnormality code and no arrival.
test::RaceSpec Race() {
  test::RaceSpec race;
  race.raceId = kResultRaceId;
  race.laps = {125, 110, 118};
  // horse, frame, arrival, order, time, last 3F, corners, trainer, jockey,
  // win odds, popularity, prize, abnormality
  race.runners = {
      {1, 1, 2, 2, "1347", 345, {2, 2, 2, 2}, 1001, 2001, 56, 2, 100},
      {2, 2, 4, 4, "1350", 352, {1, 1, 1, 1}, 1002, 2002, 123, 4, 50},
      {3, 3, 1, 1, "1345", 340, {3, 3, 3, 3}, 1003, 2003, 21, 1, 500},
      {4, 4, 0, 0, "0000", 999, {0, 0, 0, 0}, 1004, 2004, 0, 0, 0, 1},
      {5, 5, 3, 2, "1347", 348, {4, 4, 4, 4}, 1005, 2005, 88, 3, 100},
  };
  return race;
}

std::string Hr(char kind) {  // kind: the data kind
  JvRecordBuilder b("HR");
  b.Header(kind, "20240601").SetRaceId(kResultRaceId).Set("TorokuTosu", 5).Set("SyussoTosu", 4);
  b.SetAt("PayTansyoKumi", 0, 3).SetAt("PayTansyoPay", 0, 210).SetAt("PayTansyoNinki", 0, 1);
  const int fuku[][3] = {{3, 110, 1}, {1, 150, 2}, {5, 190, 3}};
  for (int k = 0; k < 3; ++k) {
    b.SetAt("PayFukusyoKumi", k, fuku[k][0]).SetAt("PayFukusyoPay", k, fuku[k][1]);
    b.SetAt("PayFukusyoNinki", k, fuku[k][2]);
  }
  // A bracket pair is written with one digit each, so 13 means 1-3, while horse numbers take two
  // digits: 305 is 3-5 and 30501 is 3-5-1.
  b.SetAt("PayWakurenKumi", 0, 13).SetAt("PayWakurenPay", 0, 480).SetAt("PayWakurenNinki", 0, 1);
  // Wide slot 6 and trifecta slot 1 are filled while the slots before them stay blank, so the
  // tests can see that payouts keep their slot.
  b.SetAt("PayWideKumi", 6, 305).SetAt("PayWidePay", 6, 330).SetAt("PayWideNinki", 6, 3);
  b.SetAt("PaySanrentanKumi", 1, 30501).SetAt("PaySanrentanPay", 1, 2750);
  b.SetAt("PaySanrentanNinki", 1, 9);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// Stores the race before each test and keeps one TOddsData for the whole test, so repeated loads
// also show whether old values are cleared.
class OddsResultTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  std::string Key() const { return RaceIdToRaceKey(kResultRaceId); }
  void SetUp() override {
    odds_ = std::make_unique<TOddsData>();
    ASSERT_TRUE(test::StoreRace(Race()));
  }
  // A set bit in the mask leaves a bet type out; bit 7 stands for the result, so 0x7F loads the
  // result alone and 0xFF nothing.
  bool Load(uint8_t mask, int runners = 5) {
    odds_->OddsMask = mask;
    return LoadRaceOdds(Key(), "0601", *odds_, {13, ' ', 5}, runners);
  }
  std::unique_ptr<TOddsData> odds_;
};

TEST_F(OddsResultTest, OrdersDeadHeatsAbnormalitiesAndPayouts) {
  ASSERT_TRUE(vlm().EntJvHR(Hr('2'), false));
  ASSERT_TRUE(Load(0x7F));  // everything but the result left out
  const TOddsData& o = *odds_;
  EXPECT_EQ(o.OddsFlags, kOddsResult);
  EXPECT_EQ(o.RaceDataKind, '7');
  EXPECT_EQ(o.RaceVoid, 0);
  EXPECT_EQ(o.TurfGoing, 2);
  EXPECT_EQ(o.DirtGoing, 3);
  EXPECT_EQ(o.LapTimes[1], 110);
  // Chakujun, DeadHeat, IjoCode and ResultText are indexed by arrival, while RunTime, Last600,
  // Corners, Excluded and Running go by horse number. The scratched horse 4 comes after the
  // finishers, so its code is at arrival 5 but its exclusion at horse 4. In a dead heat only the
  // later arrival is marked, here arrival 3.
  const int horses[] = {0, 3, 1, 5, 2, 4};
  const int deadHeat[] = {0, 0, 0, 1, 0, 0};
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(o.Chakujun[p], horses[p]) << p;
    EXPECT_EQ(o.DeadHeat[p], deadHeat[p]) << p;
  }
  EXPECT_EQ(o.Chakujun[6], 0);
  EXPECT_EQ(o.IjoCode[5], 1);
  EXPECT_EQ(o.ResultText[1], "");
  EXPECT_EQ(o.ResultText[5], SJ(u8"取消"));
  EXPECT_FALSE(o.ResultText[2].empty());  // a margin
  // Times are stored as minute, seconds and tenths: 1345 becomes 60 + 34.5 seconds, or 945 tenths.
  EXPECT_EQ(o.WinnerTime, 945);           // 1:34.5
  EXPECT_EQ(o.RunTime[1], 947);
  EXPECT_EQ(o.Last600[3], 340);
  EXPECT_EQ(o.Corners[5][3], 4);
  EXPECT_EQ(o.Excluded[4], 1);
  EXPECT_EQ(o.Running[4], 0);
  EXPECT_EQ(o.Running[3], 1);

  EXPECT_EQ(o.TanPays[0].nums[0], 3);
  EXPECT_EQ(o.TanPays[0].pay, 210);
  EXPECT_EQ(o.TanPays[1].pay, 0);
  EXPECT_EQ(o.FukuPays[2].nums[0], 5);
  EXPECT_EQ(o.FukuPays[2].ninki, 3);
  EXPECT_EQ(o.WakurenPays[0].nums[0], 1);
  EXPECT_EQ(o.WakurenPays[0].nums[1], 3);
  EXPECT_EQ(o.WidePays[6].nums[1], 5);
  EXPECT_EQ(o.WidePays[6].pay, 330);
  EXPECT_EQ(o.SanrentanPays[1].nums[2], 1);
  EXPECT_EQ(o.SanrentanPays[1].ninki, 9);

  ASSERT_FALSE(Load(0xFF));  // the result left out as well
  // The previous load put horse 3 here, so a failed load must also clear the old result.
  EXPECT_EQ(odds_->Chakujun[1], 0);
}

TEST_F(OddsResultTest, LargeFieldsAndRacesWithoutResult) {
  ASSERT_TRUE(vlm().EntJvHR(Hr('2'), false));
  // More than 18 runners: LoadRaceOdds loads nothing, all types the result.
  EXPECT_FALSE(Load(0, 19));
  EXPECT_EQ(odds_->Chakujun[1], 0);
  // The loader for all types does not heed the mask: the result arrives although every bit is set.
  odds_->OddsMask = 0xFF;
  ASSERT_TRUE(LoadRaceOddsAllTypes(Key(), "0601", *odds_, {13, ' ', 5}, 19));
  EXPECT_EQ(odds_->OddsFlags, kOddsResult);
  EXPECT_EQ(odds_->Chakujun[1], 3);

  // A race not run yet (no order, not void) has no result.
  test::RaceSpec entries = Race();
  entries.raceId = "2024060105030812";
  // The abnormality code is cleared too, so that no runner carries a trace of a result.
  for (auto& r : entries.runners) r.order = r.arrival = r.ijyo = 0;
  ASSERT_TRUE(test::StoreRace(entries));
  EXPECT_FALSE(LoadRaceOdds(RaceIdToRaceKey(entries.raceId), "0601", *odds_, {}, 5));
  EXPECT_FALSE(odds_->OddsFlags & kOddsResult);
}

TEST_F(OddsResultTest, CompletingFillsRunnersFromTheStoredRecords) {
  // Real-time win odds for horses 1 and 2 only.
  JvRecordBuilder b("O1");
  b.Header('1', "20240601").SetRaceId(kResultRaceId).Set("HappyoTime", "06011230");
  b.Set("TorokuTosu", 5).Set("SyussoTosu", 5).Set("TansyoFlag", 7).Set("FukusyoFlag", 7);
  b.SetAt("OddsTansyoUmaban", 0, 1).SetAt("OddsTansyoOdds", 0, 60);
  b.SetAt("OddsTansyoUmaban", 1, 2).SetAt("OddsTansyoOdds", 1, 130);
  ASSERT_TRUE(b.ok()) << b.error();
  std::string o1 = b.Take();
  // The record is saved as a line of text, so its closing two-byte line break is cut off first.
  ASSERT_TRUE(SaveStringsToFile({o1.substr(0, o1.size() - 2)}, RtOddsFilePath(kResultRaceId, 1)));

  odds_->OddsMask = 0xFF;  // ignored
  ASSERT_TRUE(LoadRaceOddsCompleting(Key(), "0601", *odds_, {13, ' ', 5}, 5));
  EXPECT_EQ(odds_->Sources[0], kSourceRealtime);
  // Where both sources have a price the odds record wins: horse 1 shows 60, not the 56 of its
  // runner record. The runner record fills only the gaps, as for horse 3.
  EXPECT_EQ(odds_->TanOdds[1], 60);   // from the odds
  EXPECT_EQ(odds_->TanOdds[3], 21);   // from the runner record
  EXPECT_EQ(odds_->TanOdds[5], 88);
  EXPECT_EQ(odds_->TanOdds[4], 0);    // scratched
  EXPECT_EQ(odds_->TanNinki[3], 1);
  EXPECT_EQ(odds_->BodyWeight[2], 480);
  EXPECT_EQ(odds_->WeightChange[2], 2);
  EXPECT_TRUE(odds_->OddsFlags & kOddsResult);

  // Without any odds, the stored final odds alone.
  SetOddsSourceEnabled(kSourceRealtime, false);
  ASSERT_TRUE(LoadRaceOddsCompleting(Key(), "0601", *odds_, {13, ' ', 5}, 5));
  EXPECT_EQ(odds_->TanOdds[1], 56);
  EXPECT_EQ(odds_->Timings[0], "40000");
  SetOddsSourceEnabled(kSourceRealtime, true);

  // A runner neither source knows: not complete.
  EXPECT_FALSE(LoadRaceOddsCompleting(Key(), "0601", *odds_, {13, ' ', 5}, 6));
  EXPECT_FALSE(LoadRaceOddsCompleting("0624999B", "0601", *odds_, {13, ' ', 5}, 5));
}

}  // namespace
}  // namespace zelq
