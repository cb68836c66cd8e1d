// Every ticket kind judged against the results of a generated season: the
// memo's stake and return equal the sums taken here straight from each
// race's payout entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "app/tvlm.h"
#include "bets/judgement.h"
#include "bets_test_env.h"
#include "devtools/season_generator.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"
#include "multi_spec.h"

namespace zelq {
namespace {

using JudgementSeasonTest = test::BetsTest;

// What the generated records tell about one race: attributes and runner count come from its RA
// record, and hasResult is set by its HR record.
struct SeasonRace {
  RaceAttributes attributes;
  int runners = 0;
  bool hasResult = false;
};

// The tickets of one race and the stake and return they must give.
struct SeasonBets {
  TFoList list;
  int64_t stake = 0, ret = 0;
  // Units for the next ticket, cycling 1, 2, 3, 4, 5, 1, so neighbouring tickets differ and a
  // payout multiplied by the wrong ticket's amount changes the sum.
  int amount = 1;

  // Appends a ticket but leaves stake and ret alone. The caller adds those, because a multi
  // ticket's stake also depends on the Points set afterwards.
  TFoData& Add(int type, int h1, int h2, int h3) {
    TFoData& fo = AddFo(list);
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Horse3 = static_cast<uint8_t>(h3);
    fo.Amount = amount;
    amount = amount % 5 + 1;
    return fo;
  }
  // One single ticket per paid combination, and its payout expected.
  template <typename Pays>
  void PerPayout(int type, const Pays& pays) {
    for (const OddsPayout& p : pays) {
      // Unused payout entries have no pay or no first horse and make no ticket.
      if (p.pay <= 0 || p.nums[0] == 0) continue;
      const TFoData& fo = Add(type, p.nums[0], p.nums[1], p.nums[2]);
      stake += fo.Amount;
      // Payouts are held in yen per 100 staked and the memo counts in tenths of that: 330 yen
      // becomes 33, or 99 for 3 units. The cast keeps large trifecta products in 64 bits.
      ret += static_cast<int64_t>(p.pay / 10) * fo.Amount;
    }
  }
};

TEST_F(JudgementSeasonTest, EveryTicketKindAgainstASeasonsResults) {
  devtools::SeasonOptions options;
  options.small = true;
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, options);
  ASSERT_TRUE(season.problem.empty()) << season.problem;
  std::vector<std::string> lines;
  std::map<std::string, SeasonRace> races;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      // The record's last two bytes are cut off before it is registered.
      lines.emplace_back(r.substr(0, r.size() - 2));
      const std::string id(r.substr(11, 16));
      if (f.kind == "RA") {
        // Indexing creates the entry on first use, so RA and HR records may come in either order.
        // A race with no RA record keeps 0 runners and is skipped below.
        races[id].attributes = {static_cast<uint8_t>(StrToIntZ(r.substr(616, 2))), r[614], 0};
        races[id].runners = StrToIntZ(r.substr(881, 2));
      } else if (f.kind == "HR") {
        races[id].hasResult = true;
      }
    });
  }
  ASSERT_GT(env_.vlm().RegisterFromFile(lines), 0);

  // One buffer serves all races, which is why it is cleared before each load.
  auto odds = std::make_unique<TOddsData>();
  int judged = 0;
  std::set<int> kindsHit;
  for (const auto& [id, race] : races) {
    if (!race.hasResult || race.runners < 3 || race.runners > 18) continue;
    const std::string key = RaceIdToRaceKey(id);
    ClearOddsData(*odds, false);
    odds->OddsMask = 0x7F;  // the result only
    ASSERT_TRUE(LoadRaceOdds(key, id.substr(4, 4), *odds, race.attributes, race.runners)) << id;
    // The memo starts with 0 runners, so the count checked below can only have come from
    // FillPmemFromOdds.
    TPmemData memo = test::TestMemo(key, id.substr(4, 4), 0);
    FillPmemFromOdds(memo, *odds);
    ASSERT_EQ(memo.RunnerCount, race.runners) << id;

    SeasonBets bets;
    bets.PerPayout(kFoWin, odds->TanPays);
    // Place tickets are added only from five runners up and bracket tickets only from nine up.
    if (race.runners > 4) bets.PerPayout(kFoPlace, odds->FukuPays);
    if (race.runners > 8) bets.PerPayout(kFoBracket, odds->WakurenPays);
    bets.PerPayout(kFoQuinella, odds->UmarenPays);
    bets.PerPayout(kFoWide, odds->WidePays);
    bets.PerPayout(kFoExacta, odds->UmatanPays);
    bets.PerPayout(kFoTrio, odds->SanrenpukuPays);
    bets.PerPayout(kFoTrifecta, odds->SanrentanPays);

    // Runners that are not scratched, in horse-number order.
    std::vector<int> live;
    for (int h = 1; h <= race.runners; ++h) {
      // Excluded is indexed by horse number, starting at 1.
      if (odds->Excluded[h] == 0) live.push_back(h);
    }
    const OddsPayout& tri = odds->SanrentanPays[0];
    // The box needs a fourth live horse; with fewer, extra could stay 0 and enter the spec as a
    // horse.
    if (tri.pay > 0 && live.size() >= 4) {
      // A losing win ticket: a live horse outside every win payout.
      for (int h : live) {
        if (h != odds->TanPays[0].nums[0] && h != odds->TanPays[1].nums[0]) {
          bets.stake += bets.Add(kFoWin, h, 0, 0).Amount;
          break;
        }
      }
      // A box of the first three and one more live horse, trio and trifecta;
      // an axis ticket on the winner with the multi flag.
      int extra = 0;
      for (int h : live) {
        // There is no break, so extra ends as the highest-numbered live horse outside the first
        // three.
        if (h != tri.nums[0] && h != tri.nums[1] && h != tri.nums[2]) extra = h;
      }
      const std::set<int> box{tri.nums[0], tri.nums[1], tri.nums[2], extra};
      auto within = [&](const OddsPayout& p) {
        return p.pay > 0 && box.count(p.nums[0]) && box.count(p.nums[1]) && box.count(p.nums[2]);
      };
      const std::string boxSpec = test::Spec(0, 0, false, {tri.nums[0], tri.nums[1], tri.nums[2], extra});
      for (int code : {int{kFoTrioBox}, int{kFoTrifectaBox}}) {
        // Horse1 is 1 whichever horses are boxed; those are carried by MultiSpec.
        TFoData& fo = bets.Add(code, 1, 0, 0);
        fo.MultiSpec = boxSpec;
        // Four horses give 4 trios, or 4 x 3 x 2 = 24 ordered trifectas.
        fo.Points = code == kFoTrioBox ? 4 : 24;
        bets.stake += static_cast<int64_t>(fo.Amount) * fo.Points;
        for (const OddsPayout& p : code == kFoTrioBox ? std::vector<OddsPayout>(odds->SanrenpukuPays.begin(), odds->SanrenpukuPays.end())
                                                      : std::vector<OddsPayout>(odds->SanrentanPays.begin(), odds->SanrentanPays.end())) {
          // A dead heat can put several paid combinations inside the box, and the ticket collects
          // each of them.
          if (within(p)) bets.ret += static_cast<int64_t>(p.pay / 10) * fo.Amount;
        }
      }
      TFoData& axis = bets.Add(kFoTrifectaAxis1, 1, 0, 0);
      axis.MultiSpec = test::Spec(tri.nums[0], 0, true, {tri.nums[1], tri.nums[2], extra});
      // The axis horse can take any of 3 places, and the other two are filled from 3 partners in 3
      // x 2 = 6 ways: 3 x 6 = 18.
      axis.Points = 18;
      bets.stake += static_cast<int64_t>(axis.Amount) * axis.Points;
      for (const OddsPayout& p : odds->SanrentanPays) {
        // The partners are the other three box horses, so a paid combination counts when it lies
        // within the box and has the axis horse in any place.
        if (within(p) && (p.nums[0] == tri.nums[0] || p.nums[1] == tri.nums[0] || p.nums[2] == tri.nums[0])) {
          bets.ret += static_cast<int64_t>(p.pay / 10) * axis.Amount;
        }
      }
    }
    // Writes the totals into the memo and returns a bit mask of the kinds that hit, gathered here
    // over all races.
    const uint16_t hits = TallyFoList(memo, bets.list);
    EXPECT_EQ(memo.Stake, bets.stake) << id;
    EXPECT_EQ(memo.Return, bets.ret) << id;
    for (int b = 0; b < 16; ++b) {
      if (hits & (1 << b)) kindsHit.insert(b);
    }
    ++judged;
  }
  // Guards against a loop that skipped nearly every race and so proved nothing.
  EXPECT_GE(judged, 20);
  // Across the season the bits seen must be exactly 0 to 7; a kind that never hit would leave a
  // gap.
  EXPECT_EQ(kindsHit, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace zelq
