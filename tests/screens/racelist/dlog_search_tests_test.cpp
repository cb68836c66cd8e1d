// The condition tests of a race search over hand-made records: early pace,
// the runaway leader, jockey and trainer codes, the 連勝 payouts, the
// favourite's odds level and the external index.
#include "screens/racelist/dlog_search_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

std::string Ra(const std::function<void(JvRecordBuilder&)>& edit) {
  JvRecordBuilder b = test::ResultRa("2024060105030111", '7', 12);
  edit(b);
  return b.record();
}

TEST(SearchTestsTest, EarlyPaceAddsTheShareOfTheNextLapWithHalvesToEven) {
  struct Case {
    int fourth, pace;
  };
  for (const Case c : {Case{122, 345}, Case{126, 347}}) {
    const std::string ra = Ra([&](JvRecordBuilder& b) {
      b.Set("Kyori", 1150).SetAt("LapTime", 0, 90).SetAt("LapTime", 1, 110).SetAt("LapTime", 2, 115);
      b.SetAt("LapTime", 3, c.fourth);
    });
    EXPECT_EQ(EarlyPace(ra, 3), c.pace);
    TSrDlog cond;
    cond.TenLow = static_cast<uint16_t>(c.pace);
    cond.TenHigh = static_cast<uint16_t>(c.pace);
    NoSearchLookups none;
    EXPECT_TRUE(RaceMatches(cond, ra, none));
    cond.LapF = 6;  // 1200 m is not within a 1150 m race
    EXPECT_FALSE(RaceMatches(cond, ra, none));
  }
}

TEST(SearchTestsTest, RunawayLeaderNeedsAGapBehindTheLeader) {
  struct Case {
    const char* corner;
    int runners;
    bool passes;
  };
  const Case cases[] = {
      {"3=5,7", 8, true},   {"3,5,7=1", 8, false}, {"11=3,5", 12, true},
      {"11=3,5", 9, false}, {"(3,15)=7,1", 12, true}, {"3,5,7,8,1,2=4", 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.corner);
    const std::string ra = Ra([&](JvRecordBuilder& b) {
      b.Set("TorokuTosu", c.runners).SetAt("Jyuni", 3, c.corner);
    });
    EXPECT_EQ(HasRunawayLeader(ra), c.passes);
  }
  // Empty corners are skipped; a lower corner may pass.
  const std::string lower = Ra([](JvRecordBuilder& b) { b.SetAt("Jyuni", 1, "2=1,3"); });
  EXPECT_TRUE(HasRunawayLeader(lower));
}

TEST(SearchTestsTest, CodeListsCompareWholeCodes) {
  EXPECT_EQ(FindCodeInList("0101201234", "01201"), 0);
  EXPECT_EQ(FindCodeInList("0101201234", "01234"), 2);
  EXPECT_TRUE(CodeAtPosition("0050100502", "00502", 2));
  EXPECT_FALSE(CodeAtPosition("0050100502", "00502", 3));
}

class RunnerTestsTest : public test::VlmTest {
 protected:
  // A stored race of `runners` runners (horse n: jockey 01000 + n, trainer
  // 00500 + n, popularity n, odds n.0); its index entries.
  std::string Entries(int runners, const std::function<void(int, JvRecordBuilder&)>& se = {}, int race = 11) {
    TVLM& v = Vlm();
    std::filesystem::create_directories(SjisToPath(v.VelmorDir));
    const std::string id = "20240601050301" + std::string(race < 10 ? "0" : "") + std::to_string(race);
    JvRecordBuilder ra = test::ResultRa(id, '7', runners);
    EXPECT_EQ(v.EntJvRA(test::Body(ra)), 1);
    for (int h = 1; h <= runners; ++h) {
      JvRecordBuilder b = test::ResultSe(id, '7', h);
      if (se) se(h, b);
      EXPECT_TRUE(v.EntJvSE(test::Body(b)));
    }
    return v.GetJraRaceData("052431" + std::string(race < 10 ? "0" : "") + std::to_string(race), 300 + runners);
  }
  static std::string EntryOf(const std::string& entries, int p) { return entries.substr((p - 1) * 102, 102); }
  NoSearchLookups none_;
  RaceExtIndex ext_;
};

TEST_F(RunnerTestsTest, JockeyAndTrainerPairsMatchOnlyTogether) {
  const std::string e = Entries(3, [](int h, JvRecordBuilder& b) {
    if (h == 3) b.Set("ChokyosiCode", 502);  // jockey of A with the trainer of B
    if (h == 3) b.Set("KisyuCode", 1001);
  });
  TSrDlog c;
  c.Kishu = "0100101002";
  c.Chokyo = "0050100502";
  c.KisiChokPair = true;
  const bool expected[] = {true, true, false};
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(RunnerMatches(c, EntryOf(e, p), p, {}, {}, {}, "2024060105030111", 3, ext_, none_), expected[p - 1]);
  }
  // Without pairs every code is taken on its own boundaries: 01001 is not
  // found inside "0010010020".
  TSrDlog loose;
  loose.Kishu = "0010010020";
  EXPECT_FALSE(RunnerMatches(loose, EntryOf(e, 1), 1, {}, {}, {}, "2024060105030111", 3, ext_, none_));
  loose.Kishu = "9999901001";
  EXPECT_TRUE(RunnerMatches(loose, EntryOf(e, 1), 1, {}, {}, {}, "2024060105030111", 3, ext_, none_));
}

TEST_F(RunnerTestsTest, TheFavouritesOddsLevelAndTheExternalIndex) {
  struct Case {
    int favouriteOdds;
    bool passes;
  };
  int race = 10;
  for (const Case c : {Case{29, false}, Case{30, true}, Case{45, true}}) {
    SCOPED_TRACE(c.favouriteOdds);
    const std::string e = Entries(4, [&](int h, JvRecordBuilder& b) {
      if (h == 1) b.Set("Odds", c.favouriteOdds);
      if (h > 1) b.Set("Odds", 50 + h);
    }, race++);
    TSrDlog cond;
    cond.MNinOdds = 30;
    EXPECT_EQ(ResultMatches(cond, "2024060105030111", e, ext_, none_), c.passes);
  }
  // With the index on, a race without any ranked horse fails.
  struct Ranked : NoSearchLookups {
    int ranked = 0;
    ExtIndexValue ExtIndex(int, std::string_view, int no, int) override { return {100 * no, no == ranked ? 1 : 0, 0}; }
  } lookups;
  const std::string e = Entries(4, {}, 9);
  TSrDlog cond;
  cond.UseIndex = true;
  EXPECT_FALSE(ResultMatches(cond, "2024060105030111", e, ext_, lookups));
  lookups.ranked = 2;
  EXPECT_TRUE(ResultMatches(cond, "2024060105030111", e, ext_, lookups));
  EXPECT_EQ(ext_.rank[2], 1);
  EXPECT_EQ(ext_.value[3], 300);
}

// The field is counted without the blank slots of a day's index block after
// the last runner, whether they are blank lines or the zero bytes that
// complete a file's last race, and whatever their number: the race's own
// entries and the block judge every favourite alike.
TEST_F(RunnerTestsTest, BlankSlotsAfterTheLastRunnerLeaveTheFieldAsItIs) {
  const std::string e = Entries(4, [](int h, JvRecordBuilder& b) { b.Set("Odds", 10 * h); });
  TSrDlog cond;
  cond.MNinOdds = 25;  // odds 3.0 from the third favourite on, 2.0 before
  auto passes = [&](const std::string& entries, int favourite) {
    cond.MNinki = static_cast<uint8_t>(favourite);
    return ResultMatches(cond, "2024060105030111", entries, ext_, none_);
  };
  ASSERT_TRUE(passes(e, 3));
  ASSERT_FALSE(passes(e, 4));
  const std::string blankSlot = std::string(100, ' ') + "\r\n";
  struct Case {
    int slots;
    bool zeros;
  };
  for (const Case c : {Case{1, false}, Case{3, false}, Case{14, false}, Case{14, true}, Case{5, true}}) {
    std::string block = e;
    for (int i = 0; i < c.slots; ++i) block += c.zeros ? std::string(102, '\0') : blankSlot;
    for (int favourite = 2; favourite <= 5; ++favourite) {
      SCOPED_TRACE(testing::Message() << c.slots << (c.zeros ? " zero" : " blank") << " slots, favourite "
                                      << favourite);
      EXPECT_EQ(passes(block, favourite), passes(e, favourite));
    }
  }
}

TEST_F(RunnerTestsTest, HorsesAboveEighteenReadNoIndexAndNoMark) {
  const std::string e = Entries(20, [](int h, JvRecordBuilder& b) {
    if (h > 16) b.Set("Wakuban", 8);
  });
  RaceExtIndex ext;
  ext.rank.fill(5);
  ext.value.fill(7);
  TSrDlog c;
  c.UseIndex = true;
  c.IndexRLow = 0;
  c.IndexRHigh = 0;
  EXPECT_TRUE(RunnerMatches(c, EntryOf(e, 19), 19, {}, {}, {}, "2024060105030111", 20, ext, none_));
  EXPECT_FALSE(RunnerMatches(c, EntryOf(e, 18), 18, {}, {}, {}, "2024060105030111", 20, ext, none_));
  TSrDlog m;
  m.AllUMark1 = true;
  const std::string marks(6 + 2 * 28, 'X');  // a record that runs past horse 18
  EXPECT_TRUE(RunnerMatches(m, EntryOf(e, 18), 18, {}, {}, marks, "2024060105030111", 20, ext, none_));
  EXPECT_FALSE(RunnerMatches(m, EntryOf(e, 19), 19, {}, {}, marks, "2024060105030111", 20, ext, none_));
}

TEST(PayoutTestsTest, RenshoFallsBackToBracketQuinellaAndAZeroEntryFails) {
  auto hr = [](bool umaren) {
    JvRecordBuilder b("HR");
    b.Header('2', "20240610").SetRaceId("2024060105030111");
    b.SetAt("PayWakurenKumi", 0, "12").SetAt("PayWakurenPay", 0, 1230).SetAt("PayWakurenNinki", 0, 4);
    if (umaren) b.SetAt("PayUmarenKumi", 0, "0102").SetAt("PayUmarenPay", 0, 5000).SetAt("PayUmarenNinki", 0, 9);
    b.SetAt("PayTansyoPay", 0, 350);
    return b.record();
  };
  TSrDlog c;
  c.Baken2 = 1;  // 連勝
  c.RenLow = 1000;
  c.RenHigh = 2000;
  EXPECT_TRUE(PayoutMatches(c, hr(false)));
  EXPECT_FALSE(PayoutMatches(c, hr(true)));
  TSrDlog pop;
  pop.Baken = 4;  // 連勝 popularity
  pop.HaiNinLow = 4;
  pop.HaiNinHigh = 4;
  EXPECT_TRUE(PayoutMatches(pop, hr(false)));
  EXPECT_FALSE(PayoutMatches(pop, hr(true)));
  TSrDlog win;
  win.TanLow = 300;
  win.TanHigh = 400;
  EXPECT_TRUE(PayoutMatches(win, hr(false)));
  win.TanLow = 500;
  win.TanHigh = 600;
  EXPECT_FALSE(PayoutMatches(win, hr(false)));  // the second entry is 0
  EXPECT_TRUE(NeedsPayoutTest(win));
  EXPECT_FALSE(NeedsPayoutTest(TSrDlog{}));
}

}  // namespace
}  // namespace zelq
