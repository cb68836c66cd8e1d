// H1 and H6 vote-count records of a generated race. Votes are in units of
// 100 yen and follow the chances of each combination; combinations outside
// the field stay blank.
#include <algorithm>

#include "devtools/season_steps.h"

namespace zelq::devtools {

namespace {

// Pools of the bet types relative to the win pool.
constexpr double kPlacePool = 1.2, kWakurenPool = 0.3, kUmarenPool = 1.6, kWidePool = 1.0,
                 kUmatanPool = 1.3, kSanrenpukuPool = 2.2, kSanrentanPool = 5.0;

int64_t Votes(double pool, double chance) { return static_cast<int64_t>(pool * chance + 0.5); }

// The vote slots of one bet type: combination, votes, popularity.
class Bet {
 public:
  Bet(JvRecordBuilder& b, const std::string& bet)
      : b_(b), kumi_(b.Field("Hyo" + bet + "Kumi")), hyo_(b.Field("Hyo" + bet + "Hyo")),
        ninki_(b.Field("Hyo" + bet + "Ninki")) {}

  // Writes one slot and adds its votes to the total.
  void Slot(int slot, int64_t kumi, int64_t votes, int ninki) {
    b_.SetAt(kumi_, slot, kumi).SetAt(hyo_, slot, votes).SetAt(ninki_, slot, ninki);
    total += votes;
  }

  int64_t total = 0;

 private:
  JvRecordBuilder& b_;
  const JvField *kumi_, *hyo_, *ninki_;
};

}  // namespace

JvRecordBuilder H1Record(const SeasonWorld& w, const Race& r, const BetChances& bc) {
  const CourseDay& d = w.days[static_cast<size_t>(r.day)];
  const int n = std::min(static_cast<int>(r.runners.size()), 18);
  const double pool = static_cast<double>(r.winPool);
  JvRecordBuilder b("H1");
  b.Header('5', Date8(d.makeDate)).SetRaceId(RaceIdOf(w, r));
  b.Set("TorokuTosu", n).Set("SyussoTosu", n);
  const bool wakuren = n >= 9;
  for (int i = 0; i < 7; ++i) b.SetAt("HatubaiFlag", i, i == 2 && !wakuren ? 0 : 7);
  b.Set("FukuChakuBaraiKey", 3);
  for (int i = 0; i < 28; ++i) b.SetAt("HenkanUma", i, 0);
  for (int i = 0; i < 8; ++i) b.SetAt("HenkanWaku", i, 0).SetAt("HenkanDoWaku", i, 0);
  Bet tansyo(b, "Tansyo"), fukusyo(b, "Fukusyo"), wakurenBet(b, "Wakuren"), umaren(b, "Umaren"),
      wideBet(b, "Wide"), umatan(b, "Umatan"), sanrenpuku(b, "Sanrenpuku");
  const Ranks placeRanks(bc.place);
  int inWaku[9] = {};
  for (const Runner& u : r.runners) {
    tansyo.Slot(u.umaban - 1, u.umaban, u.votes, u.ninki);
    const double place = bc.place[static_cast<size_t>(u.umaban - 1)];
    fukusyo.Slot(u.umaban - 1, u.umaban, Votes(pool * kPlacePool / 3, place), placeRanks.Of(place));
    ++inWaku[u.waku];
  }
  const Ranks wakurenRanks(bc.wakuren);
  for (int a = 1; wakuren && a <= 8; ++a) {
    for (int c = a; c <= 8; ++c) {
      if (a == c ? inWaku[a] < 2 : inWaku[a] == 0 || inWaku[c] == 0) continue;
      const double chance = bc.wakuren[static_cast<size_t>(WakuPairIndex(a, c))];
      wakurenBet.Slot(WakuPairIndex(a, c), a * 10 + c, Votes(pool * kWakurenPool, chance),
                      wakurenRanks.Of(chance));
    }
  }
  const Ranks umarenRanks(bc.umaren), wideRanks(bc.wide), umatanRanks(bc.umatan),
      trioRanks(bc.sanrenpuku);
  for (int a = 1; a <= n; ++a) {
    for (int c = 1; c <= n; ++c) {
      if (c == a) continue;
      const double ex = bc.umatan[static_cast<size_t>(UmatanPairIndex(a, c))];
      umatan.Slot(UmatanPairIndex(a, c), a * 100 + c, Votes(pool * kUmatanPool, ex), umatanRanks.Of(ex));
      if (c < a) continue;
      const int slot = UmarenPairIndex(a, c);
      const double q = bc.umaren[static_cast<size_t>(slot)];
      const double wide = bc.wide[static_cast<size_t>(slot)];
      umaren.Slot(slot, a * 100 + c, Votes(pool * kUmarenPool, q), umarenRanks.Of(q));
      wideBet.Slot(slot, a * 100 + c, Votes(pool * kWidePool / 3, wide), wideRanks.Of(wide));
      for (int e = c + 1; e <= n; ++e) {
        const int s3 = SanrenpukuIndex(a, c, e);
        const double trio = bc.sanrenpuku[static_cast<size_t>(s3)];
        sanrenpuku.Slot(s3, a * 10000 + c * 100 + e, Votes(pool * kSanrenpukuPool, trio),
                        trioRanks.Of(trio));
      }
    }
  }
  const Bet* order[7] = {&tansyo, &fukusyo, &wakurenBet, &umaren, &wideBet, &umatan, &sanrenpuku};
  for (int i = 0; i < 7; ++i) b.SetAt("HyoTotal", i, order[i]->total).SetAt("HenkanHyoTotal", i, 0);
  return b;
}

JvRecordBuilder H6Record(const SeasonWorld& w, const Race& r, const BetChances& bc) {
  const CourseDay& d = w.days[static_cast<size_t>(r.day)];
  const int n = std::min(static_cast<int>(r.runners.size()), 18);
  const double pool = static_cast<double>(r.winPool) * kSanrentanPool;
  JvRecordBuilder b("H6");
  b.Header('5', Date8(d.makeDate)).SetRaceId(RaceIdOf(w, r));
  b.Set("TorokuTosu", n).Set("SyussoTosu", n).Set("HatubaiFlag", 7);
  for (int i = 0; i < 18; ++i) b.SetAt("HenkanUma", i, 0);
  const Ranks ranks(bc.sanrentan);
  Bet sanrentan(b, "Sanrentan");
  for (int a = 1; a <= n; ++a) {
    for (int c = 1; c <= n; ++c) {
      for (int e = 1; e <= n && c != a; ++e) {
        if (e == a || e == c) continue;
        const int slot = SanrentanIndex(a, c, e);
        const double chance = bc.sanrentan[static_cast<size_t>(slot)];
        sanrentan.Slot(slot, a * 10000 + c * 100 + e, Votes(pool, chance), ranks.Of(chance));
      }
    }
  }
  b.Set("HyoTotal", sanrentan.total).Set("HenkanHyoTotal", 0);
  return b;
}

}  // namespace zelq::devtools
