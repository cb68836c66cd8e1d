/*
 * Builds JV records in memory and enters them into the test's Vlm() store: vote counts as an H1
 * record plus an H6 record for trifectas, payouts as an HR record, one changed runner as an SE
 * record. The vote and payout helpers take a plain spec and pack the horses of a combination into
 * one number. The tests store the race result first, then these records, then open the race. A
 * failed ASSERT ends only the helper, so the calling test runs on.
 */
#include "results_votes_fixture.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/combination_index.h"
#include "results_fixture.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

namespace {

// A combination absent from the spec counts as 0. Keys must match exactly, so an unordered bet has
// to be given in ascending order: quinella {2, 1} would be neither stored nor summed.
int64_t VoteOf(const auto& map, const auto& key) {
  const auto it = map.find(key);
  return it == map.end() ? 0 : it->second;
}

}  // namespace

void StoreRaceVotes(std::string_view raceId, const RaceVoteSpec& spec) {
  const int n = spec.runners;
  // Slots run win, place, bracket, quinella, wide, exacta, trio, trifecta, as in spec.totals. The
  // first seven go into H1, the last into H6.
  std::array<int64_t, 8> sums{};
  JvRecordBuilder h1("H1");
  h1.Header('5', "20240610").SetRaceId(raceId).Set("TorokuTosu", n).Set("SyussoTosu", n);
  for (int i = 0; i < 7; ++i) h1.SetAt("HatubaiFlag", i, 7);
  for (int h = 1; h <= n; ++h) {
    // A list shorter than the field leaves the remaining horses at 0 votes.
    const int64_t tan = h <= static_cast<int>(spec.tan.size()) ? spec.tan[static_cast<size_t>(h - 1)] : 0;
    const int64_t fuku = h <= static_cast<int>(spec.fuku.size()) ? spec.fuku[static_cast<size_t>(h - 1)] : 0;
    h1.SetAt("HyoTansyoKumi", h - 1, h).SetAt("HyoTansyoHyo", h - 1, tan).SetAt("HyoTansyoNinki", h - 1, 1);
    h1.SetAt("HyoFukusyoKumi", h - 1, h).SetAt("HyoFukusyoHyo", h - 1, fuku).SetAt("HyoFukusyoNinki", h - 1, 1);
    sums[0] += tan;
    sums[1] += fuku;
  }
  for (int a = 1; a <= 8; ++a) {
    // Starting b at a includes pairs within one bracket, such as 1-1, which makes 36 pairs
    // whatever the number of runners.
    for (int b = a; b <= 8; ++b) {
      const int64_t v = VoteOf(spec.bracket, std::array<int, 2>{a, b});
      const int k = WakuPairIndex(a, b);
      h1.SetAt("HyoWakurenKumi", k, a * 10 + b).SetAt("HyoWakurenHyo", k, v).SetAt("HyoWakurenNinki", k, 1);
      sums[2] += v;
    }
  }
  for (int a = 1; a <= n; ++a) {
    for (int b = 1; b <= n; ++b) {
      if (a == b) continue;
      const int64_t ex = VoteOf(spec.exacta, std::array<int, 2>{a, b});
      const int e = UmatanPairIndex(a, b);
      h1.SetAt("HyoUmatanKumi", e, a * 100 + b).SetAt("HyoUmatanHyo", e, ex).SetAt("HyoUmatanNinki", e, 1);
      sums[5] += ex;
      // The exacta above counts both orders; the bets below ignore order, so each pair is taken
      // once with a < b, as the spec's keys are.
      if (a > b) continue;
      const int k = UmarenPairIndex(a, b);
      const int64_t q = VoteOf(spec.quinella, std::array<int, 2>{a, b});
      const int64_t w = VoteOf(spec.wide, std::array<int, 2>{a, b});
      h1.SetAt("HyoUmarenKumi", k, a * 100 + b).SetAt("HyoUmarenHyo", k, q).SetAt("HyoUmarenNinki", k, 1);
      h1.SetAt("HyoWideKumi", k, a * 100 + b).SetAt("HyoWideHyo", k, w).SetAt("HyoWideNinki", k, 1);
      sums[3] += q;
      sums[4] += w;
      for (int c = b + 1; c <= n; ++c) {
        const int t = SanrenpukuIndex(a, b, c);
        const int64_t v = VoteOf(spec.trio, std::array<int, 3>{a, b, c});
        h1.SetAt("HyoSanrenpukuKumi", t, a * 10000 + b * 100 + c).SetAt("HyoSanrenpukuHyo", t, v).SetAt("HyoSanrenpukuNinki", t, 1);
        sums[6] += v;
      }
    }
  }
  JvRecordBuilder h6("H6");
  h6.Header('5', "20240610").SetRaceId(raceId).Set("TorokuTosu", n).Set("SyussoTosu", n).Set("HatubaiFlag", 7);
  for (int a = 1; a <= n; ++a) {
    for (int b = 1; b <= n; ++b) {
      for (int c = 1; c <= n; ++c) {
        if (a == b || b == c || a == c) continue;
        // Each finishing order has its own count: 1, 2, 3 is packed as 10203 and 3, 2, 1 as 30201.
        const int k = SanrentanIndex(a, b, c);
        const int64_t v = VoteOf(spec.trifecta, std::array<int, 3>{a, b, c});
        h6.SetAt("HyoSanrentanKumi", k, a * 10000 + b * 100 + c).SetAt("HyoSanrentanHyo", k, v).SetAt("HyoSanrentanNinki", k, 1);
        sums[7] += v;
      }
    }
  }
  // Any given value from 0 up wins, so 0 stores an empty pool even where combinations have votes;
  // a given total need not agree with the counts.
  const auto total = [&](int bet) { return spec.totals[static_cast<size_t>(bet)] >= 0 ? spec.totals[static_cast<size_t>(bet)] : sums[static_cast<size_t>(bet)]; };
  for (int i = 0; i < 7; ++i) h1.SetAt("HyoTotal", i, total(i)).SetAt("HenkanHyoTotal", i, 0);
  h6.Set("HyoTotal", total(7)).Set("HenkanHyoTotal", 0);
  ASSERT_TRUE(h1.ok()) << h1.error();
  ASSERT_TRUE(Vlm().EntJvH1H6(h1.record()));
  // H1 is already stored here, so a race can have all its other votes but no trifecta record.
  if (!spec.trifectaStored) return;
  ASSERT_TRUE(h6.ok()) << h6.error();
  ASSERT_TRUE(Vlm().EntJvH1H6(h6.record()));
}

void StoreRacePayouts(std::string_view raceId, const RacePaySpec& spec) {
  JvRecordBuilder hr = ResultHr(raceId, '2');
  const auto pairs = [&](const char* bet, const auto& list, int scale) {
    for (size_t i = 0; i < list.size(); ++i) {
      const auto& [combo, pay] = list[i];
      int64_t kumi = 0;
      // Packs two digits per horse: {1, 2, 3} goes 1, 102, 10203. List order is kept, so exacta
      // {3, 1} becomes 301, not 103.
      for (int x : combo) kumi = kumi * scale + x;
      hr.SetAt(std::string("Pay") + bet + "Kumi", static_cast<int>(i), kumi)
          .SetAt(std::string("Pay") + bet + "Pay", static_cast<int>(i), pay);
    }
  };
  // Only the listed slots are overwritten; later ones stay as ResultHr built them.
  for (size_t i = 0; i < spec.place.size(); ++i) {
    hr.SetAt("PayFukusyoKumi", static_cast<int>(i), spec.place[i].first)
        .SetAt("PayFukusyoPay", static_cast<int>(i), spec.place[i].second);
  }
  pairs("Umaren", spec.quinella, 100);
  pairs("Wide", spec.wide, 100);
  pairs("Umatan", spec.exacta, 100);
  pairs("Sanrenpuku", spec.trio, 100);
  pairs("Sanrentan", spec.trifecta, 100);
  ASSERT_TRUE(Vlm().EntJvHR(Body(hr), true)) << raceId;
}

void StoreRunnerAbnormality(std::string_view raceId, int horse, int code) {
  JvRecordBuilder se = ResultSe(raceId, '7', horse);
  // The record is built afresh for this horse; order, final position and time are zeroed whatever
  // the code, so the runner carries no finish.
  se.Header('7', "20240611").Set("IJyoCD", code).Set("NyusenJyuni", 0).Set("KakuteiJyuni", 0).Set("Time", 0);
  ASSERT_TRUE(Vlm().EntJvSE(Body(se))) << raceId;
}

}  // namespace zelq::test
