// Vote counts of a generated race and its H1 and H6 records. Votes are in
// units of 100 yen and follow the chances of each combination; combinations
// outside the field have none (-1, blank in the records).
#include <algorithm>

#include "devtools/season_steps.h"

namespace zelq::devtools {

namespace {

// Pools of the bet types relative to the win pool.
constexpr double kPlacePool = 1.2, kWakurenPool = 0.3, kUmarenPool = 1.6, kWidePool = 1.0,
                 kUmatanPool = 1.3, kSanrenpukuPool = 2.2, kSanrentanPool = 5.0;

// Rounds to nearest; a chance of 0 yields 0 votes, which still differs from the -1 of a
// combination that was not on sale.
int64_t Votes(double pool, double chance) { return static_cast<int64_t>(pool * chance + 0.5); }

// The vote slots of one bet type: combination, votes, popularity.
class Bet {
 public:
  // Looks the three fields up once by name (Wide gives HyoWideKumi, HyoWideHyo and HyoWideNinki),
  // so filling many slots needs no further lookups.
  Bet(JvRecordBuilder& b, const std::string& bet)
      : b_(b), kumi_(b.Field("Hyo" + bet + "Kumi")), hyo_(b.Field("Hyo" + bet + "Hyo")),
        ninki_(b.Field("Hyo" + bet + "Ninki")) {}

  void Slot(int slot, int64_t kumi, int64_t votes, int ninki) {
    b_.SetAt(kumi_, slot, kumi).SetAt(hyo_, slot, votes).SetAt(ninki_, slot, ninki);
  }

 private:
  // Borrowed, so the builder must outlive the Bet.
  JvRecordBuilder& b_;
  const JvField *kumi_, *hyo_, *ninki_;
};

// Counts the -1 slots as 0: 120, -1 and 30 give 150, not 149.
int64_t Sum(const std::vector<int64_t>& votes) {
  int64_t total = 0;
  for (int64_t v : votes) total += std::max<int64_t>(v, 0);
  return total;
}

}  // namespace

// Each combination table starts at -1 throughout, and the loops overwrite just the slots that are
// both sold and possible for the field. Later code relies on that mark: Sum counts it as nothing
// and the record writers leave such slots blank.
RaceVotes ComputeRaceVotes(const SeasonWorld& w, const Race& r, const BetChances& bc) {
  RaceVotes v;
  const int n = std::min(static_cast<int>(r.runners.size()), 18);
  const double pool = static_cast<double>(r.winPool);
  v.runners = n;
  v.sales = SalesOf(w, r);
  v.wakurenSold = v.sales.wakuren;
  const BetSales& sold = v.sales;
  v.placesPaid = n >= 8 ? 3 : n >= 5 ? 2 : 0;
  v.waku.assign(kWakuPairCount, -1);
  v.umaren.assign(kUmarenPairCount, -1);
  v.wide.assign(kUmarenPairCount, -1);
  v.umatan.assign(kUmatanPairCount, -1);
  v.trio.assign(kSanrenpukuCount, -1);
  v.trifecta.assign(kSanrentanCount, -1);
  int inWaku[9] = {};
  for (const Runner& u : r.runners) {
    v.tan[u.umaban] = u.votes;
    // Place chances cover the top three and so add up to about 3; dividing by 3 keeps the total
    // near the place pool. A win pool of 900000 and a chance of 0.5 give 360000 * 0.5 = 180000.
    v.fuku[u.umaban] = Votes(pool * kPlacePool / 3, bc.place[static_cast<size_t>(u.umaban - 1)]);
    ++inWaku[u.waku];
  }
  for (int a = 1; v.wakurenSold && a <= 8; ++a) {
    for (int c = a; c <= 8; ++c) {
      // A pair within one bracket needs two runners there, a mixed pair one in each: a lone runner
      // in bracket 1 rules out 1-1, but not 1-8 if bracket 8 is filled.
      if (a == c ? inWaku[a] < 2 : inWaku[a] == 0 || inWaku[c] == 0) continue;
      const int k = WakuPairIndex(a, c);
      v.waku[k] = Votes(pool * kWakurenPool, bc.wakuren[static_cast<size_t>(k)]);
    }
  }
  const double trifectaPool = pool * kSanrentanPool;
  for (int a = 1; a <= n; ++a) {
    for (int c = 1; c <= n; ++c) {
      if (c == a) continue;
      const int ex = UmatanPairIndex(a, c);
      if (sold.umatan) v.umatan[ex] = Votes(pool * kUmatanPool, bc.umatan[static_cast<size_t>(ex)]);
      // The loops visit both 3-7 and 7-3; this test lets the unordered bets be filled once.
      if (c > a) {
        const int k = UmarenPairIndex(a, c);
        if (sold.umaren) v.umaren[k] = Votes(pool * kUmarenPool, bc.umaren[static_cast<size_t>(k)]);
        // Three pairs win among the first three horses, hence the division by 3, as for place.
        if (sold.wide) v.wide[k] = Votes(pool * kWidePool / 3, bc.wide[static_cast<size_t>(k)]);
      }
      for (int e = 1; e <= n; ++e) {
        if (e == a || e == c) continue;
        const int t = SanrentanIndex(a, c, e);
        if (sold.sanrentan) v.trifecta[t] = Votes(trifectaPool, bc.sanrentan[static_cast<size_t>(t)]);
        // Of the six orders of 2, 5 and 9 only the rising one fills the trio, which goes on sale
        // together with the exacta.
        if (sold.umatan && a < c && c < e) {
          const int k = SanrenpukuIndex(a, c, e);
          v.trio[k] = Votes(pool * kSanrenpukuPool, bc.sanrenpuku[static_cast<size_t>(k)]);
        }
      }
    }
  }
  int64_t tan = 0, fuku = 0;
  for (int h = 1; h <= 18; ++h) {
    tan += v.tan[h];
    fuku += v.fuku[h];
  }
  // Order matters: H1 writes entries 0 to 6 and H6 entry 7.
  v.totals = {tan, fuku, Sum(v.waku), Sum(v.umaren), Sum(v.wide), Sum(v.umatan), Sum(v.trio),
              Sum(v.trifecta)};
  return v;
}

JvRecordBuilder H1Record(const SeasonWorld& w, const Race& r, const BetChances& bc,
                         const RaceVotes& v) {
  const CourseDay& d = w.days[static_cast<size_t>(r.day)];
  JvRecordBuilder b("H1");
  b.Header('5', Date8(d.makeDate)).SetRaceId(RaceIdOf(w, r));
  b.Set("TorokuTosu", v.runners).Set("SyussoTosu", v.runners);
  const bool sold[7] = {true, true, v.wakurenSold, v.sales.umaren, v.sales.wide, v.sales.umatan,
                        v.sales.umatan};
  for (int i = 0; i < 7; ++i) b.SetAt("HatubaiFlag", i, sold[i] ? 7 : 0);
  b.Set("FukuChakuBaraiKey", v.placesPaid);
  for (int i = 0; i < 28; ++i) b.SetAt("HenkanUma", i, 0);
  for (int i = 0; i < 8; ++i) b.SetAt("HenkanWaku", i, 0).SetAt("HenkanDoWaku", i, 0);
  Bet tansyo(b, "Tansyo"), fukusyo(b, "Fukusyo"), wakurenBet(b, "Wakuren"), umaren(b, "Umaren"),
      wideBet(b, "Wide"), umatan(b, "Umatan"), sanrenpuku(b, "Sanrenpuku");
  const Ranks placeRanks(bc.place);
  for (const Runner& u : r.runners) {
    // The runner brings its own win popularity, while place popularity is ranked here from the
    // chances.
    tansyo.Slot(u.umaban - 1, u.umaban, u.votes, u.ninki);
    fukusyo.Slot(u.umaban - 1, u.umaban, v.fuku[u.umaban],
                 placeRanks.Of(bc.place[static_cast<size_t>(u.umaban - 1)]));
  }
  // Combinations by slot, with their popularity among the chances.
  auto slots = [](Bet& bet, const std::vector<int64_t>& votes, const std::vector<double>& chances,
                  auto kumi) {
    // Ranks come from chances, not votes, so chances of 0.2, 0.2 and 0.1 rank 1, 1 and 3 however
    // the votes were rounded.
    const Ranks ranks(chances);
    for (int k = 0; k < static_cast<int>(votes.size()); ++k) {
      if (votes[k] >= 0) bet.Slot(k, kumi(k), votes[k], ranks.Of(chances[static_cast<size_t>(k)]));
    }
  };
  // Brackets need one digit each, so 3-7 is 37; horse numbers take two, so 3-12 is 312 and the
  // trio 3-12-15 is 31215.
  slots(wakurenBet, v.waku, bc.wakuren, [](int k) { int a, c; WakuPairOf(k, a, c); return a * 10 + c; });
  auto pair = [](int k) { int a, c; UmarenPairOf(k, a, c); return a * 100 + c; };
  slots(umaren, v.umaren, bc.umaren, pair);
  slots(wideBet, v.wide, bc.wide, pair);
  slots(umatan, v.umatan, bc.umatan, [](int k) { int a, c; UmatanPairOf(k, a, c); return a * 100 + c; });
  slots(sanrenpuku, v.trio, bc.sanrenpuku, [](int k) {
    int a, c, e;
    SanrenpukuOf(k, a, c, e);
    return a * 10000 + c * 100 + e;
  });
  for (int i = 0; i < 7; ++i) b.SetAt("HyoTotal", i, v.totals[i]).SetAt("HenkanHyoTotal", i, 0);
  return b;
}

JvRecordBuilder H6Record(const SeasonWorld& w, const Race& r, const BetChances& bc,
                         const RaceVotes& v) {
  const CourseDay& d = w.days[static_cast<size_t>(r.day)];
  JvRecordBuilder b("H6");
  b.Header('5', Date8(d.makeDate)).SetRaceId(RaceIdOf(w, r));
  b.Set("TorokuTosu", v.runners).Set("SyussoTosu", v.runners).Set("HatubaiFlag", 7);
  for (int i = 0; i < 18; ++i) b.SetAt("HenkanUma", i, 0);
  const Ranks ranks(bc.sanrentan);
  Bet sanrentan(b, "Sanrentan");
  for (int k = 0; k < kSanrentanCount; ++k) {
    if (v.trifecta[k] < 0) continue;
    int a, c, e;
    SanrentanOf(k, a, c, e);
    // The finishing order is kept in the number: 12-3-7 becomes 120307, while 3-12-7 becomes
    // 31207.
    sanrentan.Slot(k, a * 10000 + c * 100 + e, v.trifecta[k],
                   ranks.Of(bc.sanrentan[static_cast<size_t>(k)]));
  }
  b.Set("HyoTotal", v.totals[7]).Set("HenkanHyoTotal", 0);
  return b;
}

}  // namespace zelq::devtools
