// The rows of the WIN5 data list from stored WF records and leg races: which
// records are listed, the vote order, refunds, dead heats, the main races and
// the payout without the carry-over.
#include "screens/win5/list/win5_day.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/jv_layouts_other.h"
#include "foundation/sjis_literal.h"
#include "foundation/win5_texts.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/payout_rates.h"
#include "support/test_vlm.h"
#include "win5_fixture.h"

namespace zelq {
namespace win5_day_test {
namespace {

using test::PlainWin5Day;
using test::Win5Combo;
using test::Win5Record;
using test::Win5Spec;

// Each test builds a WF record from a spec, turns it into rows through the day builder under test
// and compares the fields of the row. Records that cannot be listed give no row, so the tests
// check the row count before they read the first row. Tests that look at horses, races or a second
// dead-heat winner store the leg races first, because the record alone does not hold them. The
// last tests skip the records and call the main leg and payout functions on rows filled by hand.
class Win5DayTest : public test::VlmTest {};

std::vector<TDLW5Data> Rows(const std::string& text, bool skip = false) {
  std::vector<TDLW5Data> rows;
  AddWin5Day(text, skip, rows);
  return rows;
}

TEST_F(Win5DayTest, RecordsThatAreNoListedDay) {
  // The unchanged record must give one row first, so that each empty result below can only come
  // from the one change made to it.
  const std::string plain = Win5Record(PlainWin5Day("20240526"));
  ASSERT_EQ(Rows(plain).size(), 1u);
  Win5Spec invalid = PlainWin5Day("20240526");
  invalid.kind = '0';
  Win5Spec cancelled = PlainWin5Day("20240526");
  cancelled.kind = '9';
  Win5Spec badLeg = PlainWin5Day("20240526");
  badLeg.legs[2] = "05021017";  // no race 17
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"data kind 0", Win5Record(invalid)},     {"data kind 9", Win5Record(cancelled)},
      {"134 characters", plain.substr(0, 134)}, {"an invalid leg", Win5Record(badLeg)},
      {"another kind", "WH" + plain.substr(2)},
  };
  for (const auto& c : cases) EXPECT_TRUE(Rows(c.text).empty()) << c.what;
}

// A damaged record's horse numbers outside 1-18 (21, or "-2" that a byte
// would hold as 254) are refused on every WIN5 screen.
TEST_F(Win5DayTest, HorseNumbersNoFieldHoldsRefuseTheRecord) {
  Win5Spec s = PlainWin5Day("20240526");
  // 18 is the highest horse number accepted, so the undamaged record sits right at the limit.
  s.combos = {Win5Combo{{1, 2, 3, 4, 18}, 410000, 20}, Win5Combo{{1, 2, 3, 4, 17}, 380000, 21}};
  const std::string good = Win5Record(s);
  ASSERT_TRUE(Win5HorseNumbersValid(good));
  ASSERT_EQ(Rows(good).size(), 1u);
  std::string over = good;
  // Each horse number takes two characters, so +2 is the leg 2 number of the second combination: a
  // bad number beyond the first combination counts too.
  over.replace(static_cast<size_t>(jv::Wf::PayKumiban.Offset(1) + 2), 2, "21");
  std::string negative = good;
  negative.replace(static_cast<size_t>(jv::Wf::PayKumiban.Offset(0) + 4), 2, "-2");
  std::string unconfirmed = good;  // no first-leg horse, but another leg's
  unconfirmed.replace(static_cast<size_t>(jv::Wf::PayKumiban.Offset(0)), 2, "00");
  // A first number of 00 must not end the check early; the 99 in leg 2 still refuses the record.
  unconfirmed.replace(static_cast<size_t>(jv::Wf::PayKumiban.Offset(0) + 2), 2, "99");
  for (const std::string& bad : {over, negative, unconfirmed}) {
    EXPECT_FALSE(Win5HorseNumbersValid(bad));
    EXPECT_TRUE(Rows(bad).empty());
    EXPECT_EQ(Win5ResultText(bad, 0), SJ(u8"この開催日のWIN5のデータは正常ではありません."));
  }
}

// Hit votes whose sum no 32-bit count holds (a damaged record) are summed
// without overflow, and a refund from them is none.
TEST_F(Win5DayTest, HitVotesOfADamagedRecordAreSummedWide) {
  Win5Spec s = PlainWin5Day("20240526");
  s.refund = true;
  s.total = 1000000;
  // Each count fits a signed 32-bit integer, but their sum, 2,221,222,222, is above its limit of
  // 2,147,483,647.
  s.combos = {Win5Combo{{1, 2, 3, 4, 5}, 999999999, 1111111111},
              Win5Combo{{1, 2, 3, 4, 6}, 999999999, 1110111111}};
  const std::vector<TDLW5Data> rows = Rows(Win5Record(s));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].HitVotesSum, 1111111111LL + 1110111111LL);
  EXPECT_EQ(rows[0].RefundVotes, 0);
}

TEST_F(Win5DayTest, RefundEstimatesBelowAThousandVotesAreNone) {
  const int rate = TakeoutRate(kBetWin5, "20240526", ' ', 0);
  const int win5Rate = rate != 0 ? rate : 738;
  // No winning combination: the votes sold are what the carry-over left
  // for the next WIN5 gives back at the day's rate.
  for (const long long refunded : {999LL, 1000LL}) {
    Win5Spec s;
    s.total = 1000000;
    s.refund = true;
    const long long sold = s.total - refunded;
    // A vote costs 100 yen and the rate is in thousandths, so each vote sold leaves rate / 10 yen.
    // At 738, 999,000 votes sold leave 73,726,200 yen, which points back to 1,000 refunded votes
    // out of 1,000,000.
    s.carryOut = sold * win5Rate / 10;
    const std::vector<TDLW5Data> rows = Rows(Win5Record(s));
    ASSERT_EQ(rows.size(), 1u);
    // The refund flag stays set even when the estimate is too small to be given.
    EXPECT_EQ(rows[0].Refund, 1);
    EXPECT_EQ(rows[0].RefundVotes, refunded == 999 ? 0 : 1000) << refunded;
  }
  Win5Spec none = PlainWin5Day("20240526");
  EXPECT_EQ(Rows(Win5Record(none))[0].RefundVotes, 0);
}

TEST_F(Win5DayTest, VoteOrderPutsBlankCountsLastAndGivesThemNoSupport) {
  Win5Spec s = PlainWin5Day("20240526", 500000, 10, 100000);
  // -1 stands for a blank count, which is kept apart from a real count of 0.
  s.valid = {3000, 5000, -1, -1, -1};
  const std::vector<TDLW5Data> rows = Rows(Win5Record(s));
  ASSERT_EQ(rows.size(), 1u);
  const TDLW5Data& r = rows[0];
  // The order holds zero-based legs from most votes to fewest: 5000, then 3000, then the blank
  // ones in leg order.
  EXPECT_EQ(r.VoteOrder, (std::array<uint8_t, 5>{1, 0, 2, 3, 4}));
  EXPECT_EQ(r.ValidVotes[2], -1);
  // The first leg in the vote order is measured against the total votes (0.05), and the next one
  // against the count before it in that order (3000 / 5000 = 0.6), not against the leg before it
  // on the card.
  EXPECT_DOUBLE_EQ(r.EstSupport[1], 5000.0 / 100000);
  EXPECT_DOUBLE_EQ(r.EstSupport[0], 3000.0 / 5000);
  for (int leg : {2, 3, 4}) EXPECT_EQ(r.EstSupport[static_cast<size_t>(leg)], 0) << leg;
}

TEST_F(Win5DayTest, DeadHeatsTakeTheSecondWinnerFromTheNextCombinationOrTheRunners) {
  Win5Spec s = PlainWin5Day("20240526", 0, 0, 900000);
  // Combination 1 differs from combination 0 only in leg 4, so it can supply that leg's second
  // winner but not the one of leg 2.
  s.combos = {Win5Combo{{1, 1, 1, 1, 1}, 410000, 20}, Win5Combo{{1, 1, 1, 2, 1}, 380000, 21},
              Win5Combo{{1, 3, 1, 1, 1}, 390000, 22}, Win5Combo{{1, 3, 1, 2, 1}, 370000, 23}};
  std::vector<test::Win5LegRace> races(5);
  races[1].firsts = {1, 3};
  races[3].firsts = {1, 2};
  test::StoreWin5Day(s, races);
  const std::vector<TDLW5Data> rows = Rows(Win5Record(s));
  ASSERT_EQ(rows.size(), 1u);
  const TDLW5Data& r = rows[0];
  EXPECT_EQ(r.ComboCount, 4);
  EXPECT_EQ(r.DeadHeat, (std::array<uint8_t, 5>{0, 1, 0, 1, 0}));
  // Winners lie in pairs, 2 x leg for the first and 2 x leg + 1 for the second, with legs from 0;
  // leg 4 therefore has slots 6 and 7.
  EXPECT_EQ(r.Winner[7], 2);  // leg 4 from combination 1
  EXPECT_EQ(r.Winner[3], 3);  // leg 2 from the runners placed first
  EXPECT_EQ(r.WinNinki[3], 3);
  EXPECT_EQ(r.HitVotesSum, 20 + 21 + 22 + 23);
  // 29 characters per combination: ten for the horse numbers, nine for the payout and ten for the
  // hit votes.
  EXPECT_EQ(r.ComboText.size(), 4u * 29);
  // Payouts keep the order of the record and are not sorted by amount.
  EXPECT_EQ(r.Payout, (std::array<int32_t, 4>{410000, 380000, 390000, 370000}));
}

TEST_F(Win5DayTest, TheLegsTakeTheirRacesAndWinners) {
  const Win5Spec s = PlainWin5Day("20240526");
  test::StoreWin5Day(s);
  const std::vector<TDLW5Data> rows = Rows(Win5Record(s));
  ASSERT_EQ(rows.size(), 1u);
  const TDLW5Data& r = rows[0];
  EXPECT_EQ(r.Date, "20240526");
  // The race id is the date followed by the eight characters of the leg, here ending in race 10.
  EXPECT_EQ(r.LegRaceId(2), "2024052605021010");
  for (size_t leg = 0; leg < 5; ++leg) {
    EXPECT_EQ(r.Touroku[leg], 10) << leg;
    EXPECT_EQ(r.StartTime[leg], "1540") << leg;
    EXPECT_EQ(r.Kyori[leg], 1600) << leg;
    EXPECT_EQ(r.Honsho[leg], 1000) << leg;
    EXPECT_EQ(r.WinNinki[2 * leg], 1) << leg;
    EXPECT_EQ(r.WinOdds[2 * leg], 10) << leg;
    EXPECT_EQ(r.WinUmaKey[2 * leg], "21100001") << leg;
    EXPECT_EQ(r.WinKisi[2 * leg], 1001) << leg;
    EXPECT_EQ(r.WinChok[2 * leg], 501) << leg;
    // The winner is also the favourite in these races, so both sets of fields hold the same odds.
    EXPECT_EQ(r.FavOdds[leg], 10) << leg;
    EXPECT_EQ(r.FavOrder[leg], 1) << leg;
  }
}

TEST_F(Win5DayTest, SkippingUnconfirmedResultsLeavesOutDaysNotSettled) {
  Win5Spec inProgress = PlainWin5Day("20240526");
  inProgress.kind = '2';
  inProgress.combos.clear();  // leg 1 not decided
  Win5Spec noPayout = PlainWin5Day("20240526", 0, 0);
  Win5Spec carried = PlainWin5Day("20240526", 0, 0);
  // With a carry-over out, a payout of 0 means that nobody hit, so the day counts as settled;
  // without one it is still open.
  carried.carryOut = 5000000;
  const struct {
    const char* what;
    Win5Spec spec;
    bool listed;
  } cases[] = {
      {"leg 1 undecided", inProgress, false},
      {"one combination paying nothing", noPayout, false},
      {"a carry-over out", carried, true},
      {"settled", PlainWin5Day("20240526"), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rows(Win5Record(c.spec), true).size(), c.listed ? 1u : 0u) << c.what;
    // The same records are all listed when the setting is off.
    EXPECT_EQ(Rows(Win5Record(c.spec), false).size(), 1u) << c.what;
  }
}

TEST_F(Win5DayTest, TheMainLegIsTheRichestAndTheLaterOnATie) {
  TDLW5Data r;
  r.Honsho = {5000, 9000, 3000, 12000, 8000};
  EXPECT_EQ(MainLegOf(r), 3);
  r.Honsho = {12000, 9000, 3000, 12000, 8000};
  EXPECT_EQ(MainLegOf(r), 3);
  r.Honsho = {5000, 9000, 3000, 1000, 9000};
  EXPECT_EQ(MainLegOf(r), 4);
}

// A day that paid part of its carry-over out.
TDLW5Data PaidCarryOver(const char* date) {
  TDLW5Data r;
  r.Date = date;
  r.Win5Rate = 800;
  r.TotalVotes = 123400;
  r.CarryOverIn = 50000000;
  r.CarryOverOut = 0;
  r.ComboCount = 1;
  r.Payout[0] = 9999990;
  r.HitVotes[0] = 800;
  r.HitVotesSum = 800;
  return r;
}

TEST_F(Win5DayTest, PayoutWithoutCarryOver) {
  // The votes bring 12,340,000 yen, of which 80 % is 9,872,000; shared by 800 hit votes that is
  // 12,340 yen each, and the expected result is ten yen more.
  TDLW5Data r = PaidCarryOver("20240526");
  EXPECT_EQ(PayoutWithoutCarryOver(r, 0, false), 9999990);
  // 123400 / 100 x 800 / 800 = 1234: the ten yen above it are kept.
  EXPECT_EQ(PayoutWithoutCarryOver(r, 0, true), 12350);
  // An index outside the day's combinations, past the end or negative, gives 0.
  EXPECT_EQ(PayoutWithoutCarryOver(r, 2, true), 0);
  EXPECT_EQ(PayoutWithoutCarryOver(r, -1, true), 0);

  TDLW5Data grew = r;
  grew.CarryOverOut = 60000000;  // nobody hit: the carry-over grew
  EXPECT_EQ(PayoutWithoutCarryOver(grew, 0, true), 9999990);

  TDLW5Data refund = r;
  refund.Refund = 1;
  // On a refund day the carry-over's share per hit vote is taken off the stored payout instead:
  // 50,000,000 / 800 = 62,500, cut to whole tens, leaves 9,937,490.
  EXPECT_EQ(PayoutWithoutCarryOver(refund, 0, true), 9999990 - 10 * (50000000 / 800 / 10));

  TDLW5Data big = PaidCarryOver("20130512");
  big.TotalVotes = 2000000000;
  // A single hit vote would take 160,000,000,000 yen, far above the payout limit and the 32-bit
  // range, so the limit of the day's date decides the result.
  big.HitVotes[0] = 1;
  EXPECT_EQ(PayoutWithoutCarryOver(big, 0, true), 200000000);
  big.Date = "20140607";
  EXPECT_EQ(PayoutWithoutCarryOver(big, 0, true), 600000000);
}

}  // namespace
}  // namespace win5_day_test
}  // namespace zelq
