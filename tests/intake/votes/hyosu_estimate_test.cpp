#include "intake/votes/hyosu_estimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace zelq {
namespace {

// A record of `runners` sold runners on a date, votes set by the cases.
std::unique_ptr<HyosuRecord> Race(const char* date, int c, int runners = 18) {
  auto r = std::make_unique<HyosuRecord>();
  r->RaceId = std::string(date) + "05030811";
  r->ReturnRateClass = c;
  r->RunnerCount = runners;
  r->LoadedParts = kHyosuAllParts;
  return r;
}

constexpr const char* kOld = "20140606";
constexpr const char* kNew = "20140607";

// The same votes (net 1000, 100 on the combination) by rule and class.
TEST(HyosuEstimateTest, SimpleBetTypesByRuleAndClass) {
  struct Case {
    const char* what;
    int bet;  // 0 win, 2 bracket, 3 quinella, 5 exacta, 6 trio, 7 trifecta
    const char* date;
    int c;
    int want;
  } cases[] = {
      {"win new", 0, kNew, 3, 80},       {"win new c4", 0, kNew, 4, 85},
      {"win new c9", 0, kNew, 9, 85},    {"win new c5", 0, kNew, 5, 80},
      {"win old c0", 0, kOld, 0, 74},    {"win old c1", 0, kOld, 1, 79},
      {"win old c3", 0, kOld, 3, 79},    {"win old c4", 0, kOld, 4, 84},
      {"win old c9", 0, kOld, 9, 79},    {"bracket new", 2, kNew, 3, 77},
      {"bracket new c5", 2, kNew, 5, 82}, {"bracket new c10", 2, kNew, 10, 80},
      {"bracket old c4", 2, kOld, 4, 79}, {"bracket old", 2, kOld, 3, 74},
      {"quinella new c6", 3, kNew, 6, 82}, {"quinella new c8", 3, kNew, 8, 82},
      {"quinella new c9", 3, kNew, 9, 80}, {"quinella new c7", 3, kNew, 7, 77},
      {"quinella old c6", 3, kOld, 6, 79}, {"exacta new", 5, kNew, 3, 75},
      {"exacta new c4", 5, kNew, 4, 80}, {"exacta new c9", 5, kNew, 9, 80},
      {"exacta old c4", 5, kOld, 4, 79}, {"trio new c4", 6, kNew, 4, 80},
      {"trio new", 6, kNew, 5, 75},      {"trio old c9", 6, kOld, 9, 79},
      {"trio old", 6, kOld, 3, 74},      {"trifecta new", 7, kNew, 3, 72},
      {"trifecta new c4", 7, kNew, 4, 77}, {"trifecta new c10", 7, kNew, 10, 80},
      {"trifecta old c4", 7, kOld, 4, 79}, {"trifecta old c9", 7, kOld, 9, 74},
  };
  for (const Case& c : cases) {
    auto r = Race(c.date, c.c);
    r->Totals[c.bet] = 1000;
    int got = -1;
    switch (c.bet) {
      case 0: r->Tan[5] = 100; got = CalcTanOddsByHyosu(*r, 5); break;
      case 2: r->Waku[7] = 100; got = CalcWakuOddsByHyosu(*r, 7); break;
      case 3: r->Umaren[7] = 100; got = CalcUmarenOddsByHyosu(*r, 7); break;
      case 5: r->Umatan[7] = 100; got = CalcUmatanOddsByHyosu(*r, 7); break;
      case 6: r->Sanrenpuku[7] = 100; got = CalcSanrenpukuOddsByHyosu(*r, 7); break;
      default: r->Sanrentan[7] = 100; got = CalcSanrentanOddsByHyosu(*r, 7); break;
    }
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST(HyosuEstimateTest, FloorGuaranteeAndTheirAbsence) {
  struct Case {
    const char* what;
    int bet;
    const char* date;
    int c;
    int votes;
    int want;
  } cases[] = {
      {"win: floor, then guarantee", 0, kNew, 3, 900, 11},
      {"win: floor, pool too small", 0, kNew, 3, 999, 10},
      {"win: no guarantee below class 3", 0, kNew, 2, 900, 10},
      {"trio new: below 1.0", 6, kNew, 3, 990, 7},
      {"exacta new: below 1.0", 5, kNew, 3, 990, 7},
      {"trio old: floor", 6, kOld, 3, 990, 10},
      {"quinella new: floor and guarantee", 3, kNew, 3, 900, 11},
  };
  for (const Case& c : cases) {
    auto r = Race(c.date, c.c);
    r->Totals[c.bet] = 1000;
    int got = -1;
    switch (c.bet) {
      case 0: r->Tan[1] = c.votes; got = CalcTanOddsByHyosu(*r, 1); break;
      case 3: r->Umaren[0] = c.votes; got = CalcUmarenOddsByHyosu(*r, 0); break;
      case 5: r->Umatan[0] = c.votes; got = CalcUmatanOddsByHyosu(*r, 0); break;
      default: r->Sanrenpuku[0] = c.votes; got = CalcSanrenpukuOddsByHyosu(*r, 0); break;
    }
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST(HyosuEstimateTest, RefundsBadIndexesAndNoVotesGiveZero) {
  auto r = Race(kNew, 3, 5);
  r->Totals = {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
  for (int h = 1; h <= 5; ++h) r->Tan[h] = 100;
  r->Umaren.fill(50);
  r->Umatan.fill(50);
  r->Sanrentan.fill(-1);
  r->RunnerRefund[3] = 1;
  ComputeHyosuRefunds(*r);
  EXPECT_EQ(CalcTanOddsByHyosu(*r, 3), 0);
  EXPECT_GT(CalcTanOddsByHyosu(*r, 2), 0);
  EXPECT_EQ(CalcUmarenOddsByHyosu(*r, UmarenPairIndex(1, 3)), 0);
  EXPECT_GT(CalcUmarenOddsByHyosu(*r, UmarenPairIndex(1, 2)), 0);
  EXPECT_EQ(CalcUmatanOddsByHyosu(*r, 306), 0);
  EXPECT_EQ(CalcUmatanOddsByHyosu(*r, -1), 0);
  EXPECT_EQ(CalcSanrenpukuOddsByHyosu(*r, 816), 0);
  EXPECT_EQ(CalcSanrentanOddsByHyosu(*r, 4896), 0);
  EXPECT_EQ(CalcSanrentanOddsByHyosu(*r, 0), 0);  // no count (-1)
  EXPECT_EQ(CalcTanOddsByHyosu(*r, 6), 0);        // no votes
  EXPECT_EQ(CalcTanOddsByHyosu(*r, 29), 0);
  // The refunded votes leave the pools: runner 3's 100 win votes, and the
  // four quinella pairs and eight exacta orders holding it.
  EXPECT_EQ(r->Refunded[0], 100);
  EXPECT_EQ(r->Refunded[3], 4 * 50);
  EXPECT_EQ(r->Refunded[5], 8 * 50);
}

TEST(HyosuEstimateTest, BracketPairsThatCanNoLongerBeHit) {
  auto r = Race(kNew, 3, 9);  // brackets 1-7 one horse, bracket 8 horses 8 and 9
  r->Waku.fill(10);
  r->RunnerRefund[9] = 1;
  ComputeHyosuRefunds(*r);
  EXPECT_EQ(r->WakuRefund[WakuPairIndex(8, 8)], 1);  // one runner left in bracket 8
  EXPECT_EQ(r->WakuRefund[WakuPairIndex(1, 1)], 1);
  EXPECT_EQ(r->WakuRefund[WakuPairIndex(1, 8)], 0);
  EXPECT_EQ(r->Refunded[2], 10 * 8);  // the eight equal pairs, none of the others
}

// Wide: votes of four runners, total 320.
TEST(HyosuEstimateTest, WideByRuleAndClass) {
  auto make = [](const char* date, int c, int runners) {
    auto r = Race(date, c, runners);
    const int pairs[6][3] = {{1, 2, 50}, {1, 3, 30}, {1, 4, 10}, {2, 3, 20}, {2, 4, 5}, {3, 4, 205}};
    for (const auto& p : pairs) r->Wide[UmarenPairIndex(p[0], p[1])] = p[2];
    r->Totals[4] = 320;
    return r;
  };
  auto r = make(kNew, 3, 4);
  EXPECT_EQ(MaxWideThirdVotes(*r, 1, 2), 50);
  EXPECT_EQ(MinWideThirdVotes(*r, 1, 2), 15);
  EXPECT_EQ(CalcWideOddsLowByHyosu(*r, 1, 2), 19);   // T((50 + 220/3) x 7.75 / 50)
  EXPECT_EQ(CalcWideOddsHighByHyosu(*r, 2, 1), 20);  // T((50 + 255/3) x 7.75 / 50)
  EXPECT_EQ(CalcWideOddsLowByHyosu(*make(kNew, 4, 4), 1, 2), 20);  // + T(320 x 0.5 / 3 / 50)
  EXPECT_EQ(CalcWideOddsLowByHyosu(*make(kNew, 9, 4), 1, 2), 19);  // T(123.3 x 8 / 50)
  EXPECT_EQ(CalcWideOddsLowByHyosu(*make(kOld, 3, 4), 1, 2), 19);  // T(220 x 2.46 / 50 + 8.38)
  EXPECT_EQ(CalcWideOddsLowByHyosu(*make(kOld, 5, 4), 1, 2), 20);
  auto two = make(kNew, 3, 2);
  EXPECT_EQ(MinWideThirdVotes(*two, 1, 2), 0);
  EXPECT_EQ(MaxWideThirdVotes(*two, 1, 2), 0);
  r->RunnerRefund[3] = 1;
  EXPECT_EQ(MaxWideThirdVotes(*r, 1, 2), 15);
}

// Place votes of eight runners (total 128), new rule, class 3, three places.
std::unique_ptr<HyosuRecord> PlaceRace() {
  auto r = Race(kNew, 3, 8);
  const int fuku[] = {0, 3, 100, 2, 5, 10, 2, 5, 1};
  for (int h = 1; h <= 8; ++h) r->Fuku[h] = fuku[h];
  r->Totals[1] = 128;
  r->PlacesPaid = 3;
  return r;
}

TEST(HyosuEstimateTest, PlaceFellowsAndTies) {
  auto r = PlaceRace();
  EXPECT_EQ(TopFukuVoteRunner(*r, 2, 0), 5);
  EXPECT_EQ(TopFukuVoteRunner(*r, 2, 5), 7);     // 4 and 7 tie: the higher number
  EXPECT_EQ(BottomFukuVoteRunner(*r, 2, 0), 8);
  EXPECT_EQ(BottomFukuVoteRunner(*r, 2, 8), 6);  // 3 and 6 tie: the higher number
  r->RunnerRefund[6] = 1;
  EXPECT_EQ(BottomFukuVoteRunner(*r, 2, 8), 3);
  EXPECT_EQ(TopFukuVoteRunner(*PlaceRace(), 0, 0), 2);
  auto one = PlaceRace();
  one->RunnerCount = 1;
  EXPECT_EQ(TopFukuVoteRunner(*one, 1, 0), 0);
}

TEST(HyosuEstimateTest, PlaceOddsGuaranteeAndThePairingAtOnePointZero) {
  auto r = PlaceRace();
  // Horse 2 with the fellows of most votes, 5 and 7: rest 13,
  // T((100 + 13/3) x 8 / 100) = 8, floor 1.0; the pool (1280) just covers
  // 1.1 x 100 and the fellows' own 1.1 x 10 and 1.4 x 5: 1.1.
  EXPECT_EQ(CalcFukuPayoutByHyosu(*r, 2, 5, true, 7), 10);
  EXPECT_EQ(CalcFukuPayoutByHyosu(*r, 2, 5, false, 7), 11);
  // With fellows 1 and 5 the pool cannot pay 1.1 (1280 < 1100 + 63 + 120).
  EXPECT_EQ(CalcFukuPayoutByHyosu(*r, 2, 1, false, 5), 10);
  // So the lower odds are 1.0, and 1.0 without the adjustment too.
  EXPECT_EQ(CalcFukuOddsLowByHyosu(*r, 2, 0), 10);
  EXPECT_EQ(CalcFukuOddsLowByHyosu(*r, 2, 1), 10);
  // Upper odds: fellows 8 and 6, rest 25: 1.0 raised to 1.1.
  EXPECT_EQ(CalcFukuOddsHighByHyosu(*r, 2), 11);
  // Horse 5 (10 votes) with fellows 2 and 7: rest 13: T((10 + 13/3) x 0.8).
  EXPECT_EQ(CalcFukuOddsLowByHyosu(*r, 5, 0), 11);
  // A refunded fellow given by the caller.
  r->RunnerRefund[1] = 1;
  EXPECT_EQ(CalcFukuPayoutByHyosu(*r, 2, 1, false, 5), 0);
  EXPECT_EQ(CalcFukuOddsLowByHyosu(*r, 1, 0), 0);
}

// The lower odds against the search of every finish: 1.0 exactly when some
// pair of fellows pays 1.0. Over the eight runners above with pools a little
// larger and every class, and random races of both rules with heavy
// favourites, refunds and runners without votes.
TEST(HyosuEstimateTest, PlaceLowerOddsAgreeWithEveryFinish) {
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  std::vector<std::unique_ptr<HyosuRecord>> races;
  for (int c = 0; c <= 10; ++c) {
    for (int extra = 0; extra < 12; ++extra) {
      auto r = PlaceRace();
      r->ReturnRateClass = c;
      r->Totals[1] += extra;
      races.push_back(std::move(r));
    }
  }
  for (int race = 0; race < 300; ++race) {
    const int runners = 3 + static_cast<int>(next(16));
    auto r = Race(race % 2 == 0 ? kNew : kOld, static_cast<int>(next(11)), runners);
    int64_t total = 0;
    // Every third race a favourite holding most of the pool.
    const int favourite = race % 3 == 0 ? 1 + static_cast<int>(next(static_cast<uint32_t>(runners))) : 0;
    for (int h = 1; h <= runners; ++h) {
      const uint32_t pick = next(10);
      r->Fuku[h] = pick == 0 ? 0 : pick == 1 ? -1 : static_cast<int32_t>(next(pick > 7 ? 4000 : 60));
      if (favourite != 0) r->Fuku[h] = h == favourite ? 60 + static_cast<int32_t>(next(200)) : static_cast<int32_t>(next(12));
      if (next(12) == 0) r->RunnerRefund[h] = 1;
      total += std::max(0, r->Fuku[h]);
    }
    r->Totals[1] = total + static_cast<int64_t>(next(30));
    r->PlacesPaid = runners >= 8 ? 3 : 2;
    races.push_back(std::move(r));
  }
  int searched = 0, byPairing = 0;
  for (size_t race = 0; race < races.size(); ++race) {
    const HyosuRecord& r = *races[race];
    const int runners = r.RunnerCount;
    for (int h = 1; h <= runners; ++h) {
      const int low = CalcFukuOddsLowByHyosu(r, h, 0);
      bool paysOne = false;
      for (int i = 1; i <= runners && r.PlacesPaid == 3; ++i) {
        for (int j = i + 1; j <= runners; ++j) {
          if (i != h && j != h && CalcFukuPayoutByHyosu(r, h, i, false, j) == 10) paysOne = true;
        }
      }
      SCOPED_TRACE(testing::Message() << "race " << race << " horse " << h);
      if (paysOne) {
        EXPECT_EQ(low, 10);
        const int p1 = TopFukuVoteRunner(r, h, 0), p2 = TopFukuVoteRunner(r, h, p1);
        if (CalcFukuPayoutByHyosu(r, h, p1, false, p2) != 10) ++byPairing;
      }
      if (low > 10) ++searched;
    }
  }
  // Both sides occur: lower odds above 1.0, and 1.0 found only by another pairing.
  EXPECT_GT(searched, 100);
  EXPECT_GT(byPairing, 0);
}

TEST(HyosuEstimateTest, PlacesPaidBySoldRunners) {
  auto seven = Race(kNew, 3, 7);
  for (int h = 1; h <= 7; ++h) seven->Fuku[h] = 10 * h;
  seven->Totals[1] = 280;
  ComputeHyosuRefunds(*seven);
  EXPECT_EQ(seven->PlacesPaid, 2);
  // Two places: horse 1 with fellow 7 (70 votes), rest 200:
  // T((10 + 200/2) x 8 / 10) = 88.
  EXPECT_EQ(CalcFukuOddsLowByHyosu(*seven, 1, 0), 88);

  auto four = Race(kNew, 3, 5);
  for (int h = 1; h <= 5; ++h) four->Fuku[h] = 10 * h;
  four->Totals[1] = 150;
  four->RunnerRefund[2] = 1;
  ComputeHyosuRefunds(*four);
  EXPECT_EQ(four->PlacesPaid, 0);
  for (int h = 1; h <= 5; ++h) {
    EXPECT_EQ(CalcFukuOddsLowByHyosu(*four, h, 0), 0);
    EXPECT_EQ(CalcFukuOddsHighByHyosu(*four, h), 0);
  }
  auto eight = Race(kNew, 3, 8);
  ComputeHyosuRefunds(*eight);
  EXPECT_EQ(eight->PlacesPaid, 3);
}

TEST(HyosuEstimateTest, OldFormulasAndPlacePopularity) {
  auto r = PlaceRace();
  // Old place formula whatever the date: rest 13, T(13 x 1.23 x 2 / 100 + 8.38)
  // = 8, plus T(128 x 0.5 / 3 / 100) = 0; floor 1.0; 1.1 when 129 > 115 x 1.1.
  EXPECT_EQ(CalcFukuOddsLowByHyosuOld(*r, 2), 11);
  r->Tan[2] = 100;
  r->Totals[0] = 1000;
  EXPECT_EQ(CalcTanOddsByHyosuOld(*r, 2), 79);  // T(73.8) + 0.1 + T(5) with c 3
  r->ReturnRateClass = 0;
  EXPECT_EQ(CalcTanOddsByHyosuOld(*r, 2), 74);
  auto p = PlaceRace();
  EXPECT_EQ(FukuNinkiByHyosu(*p, 2), 1);
  EXPECT_EQ(FukuNinkiByHyosu(*p, 4), 4);  // 100, 10, 5 and itself (5)
  EXPECT_EQ(FukuNinkiByHyosu(*p, 7), 4);
  p->RunnerRefund[4] = 1;
  EXPECT_EQ(FukuNinkiByHyosu(*p, 7), 3);
  EXPECT_EQ(FukuNinkiByHyosu(*p, 4), 0);
}

}  // namespace
}  // namespace zelq
