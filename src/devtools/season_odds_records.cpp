// Odds records of a generated race: the odds its votes give. The odds come
// from the same estimators that turn stored votes into final odds, so a
// race's votes and its odds records are two views of one model.
#include <algorithm>
#include <memory>

#include "devtools/season_steps.h"
#include "foundation/race_keys.h"
#include "intake/odds/payout_rates.h"
#include "intake/votes/hyosu_estimate.h"

namespace zelq::devtools {

namespace {

// The published caps of the odds fields (all 9s: that much or more).
constexpr int64_t kCap4 = 9999, kCap5 = 99999, kCap6 = 999999, kCap7 = 9999999;

// `to` must have at least as many slots as `from`, as nothing checks it here. Negative entries,
// which Table treats as slots to leave out, are carried over as they are.
template <typename V>
void CopyVotes(const std::vector<int64_t>& from, V& to) {
  for (size_t k = 0; k < from.size(); ++k) to[k] = static_cast<int32_t>(from[k]);
}

// Repacks the race's votes into the record type that the odds estimators read. Every odds value in
// O1 to O6 is computed from this one record, so the six records agree with each other.
std::unique_ptr<HyosuRecord> VoteRecord(const SeasonWorld& w, const Race& r, const RaceVotes& v) {
  auto rec = std::make_unique<HyosuRecord>();
  rec->RaceId = RaceIdOf(w, r);
  rec->RunnerCount = v.runners;
  rec->PlacesPaid = v.placesPaid;
  // Win and place votes are indexed by horse number from 1, so v.tan and v.fuku need 19 entries
  // whatever the number of runners, and slot 0 is not touched.
  for (int h = 1; h <= 18; ++h) {
    rec->Tan[h] = static_cast<int32_t>(v.tan[h]);
    rec->Fuku[h] = static_cast<int32_t>(v.fuku[h]);
  }
  CopyVotes(v.waku, rec->Waku);
  CopyVotes(v.umaren, rec->Umaren);
  CopyVotes(v.wide, rec->Wide);
  CopyVotes(v.umatan, rec->Umatan);
  CopyVotes(v.trio, rec->Sanrenpuku);
  CopyVotes(v.trifecta, rec->Sanrentan);
  rec->Totals = v.totals;
  rec->LoadedParts = kHyosuAllParts;
  // Runs after the votes, totals and loaded parts are filled in, since the record is all it is
  // given to work from.
  ComputeHyosuRefunds(*rec);
  const CourseDay& d = w.days[static_cast<size_t>(r.day)];
  RaceFacts facts;
  // The date is cut out of the race id, so RaceId has to be set before this point.
  facts.date8 = PartText(rec->RaceId, race_id::Date);
  facts.year = w.year;
  facts.place = d.jyo;
  facts.race = r.raceNum;
  facts.grade = r.grade;
  facts.raceKind = r.syubetu;
  rec->ReturnRateClass = ReturnRateClassOf(PayoutRateTable::Builtin(), facts, true);
  return rec;
}

// Popularity of each value: 1 + the number of smaller positive values.
std::vector<int> OddsRanks(const std::vector<int64_t>& odds) {
  std::vector<int64_t> sorted;
  for (int64_t o : odds) {
    if (o > 0) sorted.push_back(o);
  }
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> ranks(odds.size(), 0);
  for (size_t i = 0; i < odds.size(); ++i) {
    if (odds[i] > 0) {
      // Equal odds share a rank and the next one is skipped: 35, 0, 12, 35 sorts to 12, 35, 35 and
      // gives ranks 2, 0, 1, 2. Values of zero or less keep rank 0.
      ranks[i] = static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), odds[i]) -
                                  sorted.begin()) + 1;
    }
  }
  return ranks;
}

// Starts a record with the parts O1 to O6 have in common. The make date is that of the course day,
// and both runner counts get the same number.
JvRecordBuilder Head(const char* kind, const SeasonWorld& w, const Race& r, const RaceVotes& v,
                     char dataKind, const std::string& happyo) {
  const CourseDay& d = w.days[static_cast<size_t>(r.day)];
  JvRecordBuilder b(kind);
  b.Header(dataKind, Date8(d.makeDate)).SetRaceId(RaceIdOf(w, r));
  b.Set("HappyoTime", happyo).Set("TorokuTosu", v.runners).Set("SyussoTosu", v.runners);
  return b;
}

// One combination table: the slots with votes, by slot order.
void Table(JvRecordBuilder& b, const std::string& bet, const std::vector<int64_t>& votes,
           const std::vector<int64_t>& odds, int64_t cap, auto kumi) {
  // Ranks come from the odds before the cap, so combinations that all show the capped value still
  // keep their true order.
  const std::vector<int> ranks = OddsRanks(odds);
  // The fields are looked up once by name, ahead of a loop that runs over thousands of slots for
  // the trifecta.
  const JvField* k = b.Field("Odds" + bet + "Kumi");
  const JvField* o = b.Field("Odds" + bet + "Odds");
  const JvField* n = b.Field("Odds" + bet + "Ninki");
  for (int i = 0; i < static_cast<int>(votes.size()); ++i) {
    // A negative count marks a slot to leave out, while a count of 0 is still written. The slot
    // number is not closed up, so a combination keeps its position in the record whichever others
    // are missing.
    if (votes[static_cast<size_t>(i)] < 0) continue;
    b.SetAt(k, i, kumi(i)).SetAt(o, i, std::min(odds[static_cast<size_t>(i)], cap))
        .SetAt(n, i, ranks[static_cast<size_t>(i)]);
  }
}

// Two digits for the second horse: 3 and 12 give 312.
int64_t PairKumi(int k) {
  int a, b;
  UmarenPairOf(k, a, b);
  return a * 100 + b;
}

}  // namespace

// Returns the records in the order O1 to O6. Each part computes odds for its full slot range, then
// writes them with the numbering of its bet type; the votes vectors must therefore be as long as
// the slot counts used here.
std::vector<JvRecordBuilder> OddsRecords(const SeasonWorld& w, const Race& r, const RaceVotes& v,
                                         char dataKind, const std::string& happyo) {
  const std::unique_ptr<HyosuRecord> rec = VoteRecord(w, r, v);
  std::vector<JvRecordBuilder> out;
  const int n = v.runners;

  JvRecordBuilder o1 = Head("O1", w, r, v, dataKind, happyo);
  o1.Set("TansyoFlag", 7).Set("FukusyoFlag", v.placesPaid > 0 ? 7 : 0)
      .Set("WakurenFlag", v.wakurenSold ? 7 : 0).Set("FukuChakuBaraiKey", v.placesPaid);
  // These vectors count from 0 while the estimators take horse numbers from 1, hence h - 1
  // throughout.
  std::vector<int64_t> tan(static_cast<size_t>(n)), low(static_cast<size_t>(n));
  for (int h = 1; h <= n; ++h) {
    tan[static_cast<size_t>(h - 1)] = CalcTanOddsByHyosu(*rec, h);
    low[static_cast<size_t>(h - 1)] = CalcFukuOddsLowByHyosu(*rec, h, 0);
  }
  // Place popularity is ranked by the lower end of the odds range, and wide below follows the same
  // rule.
  const std::vector<int> tanRanks = OddsRanks(tan), fukuRanks = OddsRanks(low);
  for (int h = 1; h <= n; ++h) {
    const size_t i = static_cast<size_t>(h - 1);
    o1.SetAt("OddsTansyoUmaban", h - 1, h).SetAt("OddsTansyoOdds", h - 1, std::min(tan[i], kCap4))
        .SetAt("OddsTansyoNinki", h - 1, tanRanks[i]);
    // Skips only the place fields when no places are paid; the win fields above are already
    // written.
    if (v.placesPaid == 0) continue;
    o1.SetAt("OddsFukusyoUmaban", h - 1, h)
        .SetAt("OddsFukusyoOddsLow", h - 1, std::min(low[i], kCap4))
        .SetAt("OddsFukusyoOddsHigh", h - 1,
               std::min<int64_t>(CalcFukuOddsHighByHyosu(*rec, h), kCap4))
        .SetAt("OddsFukusyoNinki", h - 1, fukuRanks[i]);
  }
  std::vector<int64_t> waku(kWakuPairCount);
  for (int k = 0; k < kWakuPairCount; ++k) waku[static_cast<size_t>(k)] = CalcWakuOddsByHyosu(*rec, k);
  Table(o1, "Wakuren", v.waku, waku, kCap5, [](int k) {
    int a, b;
    WakuPairOf(k, a, b);
    // One digit for each bracket is enough, as they run from 1 to 8: brackets 3 and 7 give 37.
    return a * 10 + b;
  });
  // The totals are in the order win, place, bracket, quinella, wide, exacta, trio, trifecta, and
  // each record takes its own entries by index.
  o1.Set("TotalHyoTansyo", v.totals[0]).Set("TotalHyoFukusyo", v.totals[1])
      .Set("TotalHyoWakuren", v.totals[2]);
  out.push_back(std::move(o1));

  // Quinella and wide share one pair numbering, so a single loop fills all three vectors. The
  // quinella estimator takes the slot, the wide ones the two horse numbers.
  std::vector<int64_t> umaren(kUmarenPairCount), wideLow(kUmarenPairCount), wideHigh(kUmarenPairCount);
  for (int k = 0; k < kUmarenPairCount; ++k) {
    int a, b;
    UmarenPairOf(k, a, b);
    umaren[static_cast<size_t>(k)] = CalcUmarenOddsByHyosu(*rec, k);
    wideLow[static_cast<size_t>(k)] = CalcWideOddsLowByHyosu(*rec, a, b);
    wideHigh[static_cast<size_t>(k)] = CalcWideOddsHighByHyosu(*rec, a, b);
  }
  JvRecordBuilder o2 = Head("O2", w, r, v, dataKind, happyo);
  o2.Set("UmarenFlag", 7);
  Table(o2, "Umaren", v.umaren, umaren, kCap6, PairKumi);
  o2.Set("TotalHyoUmaren", v.totals[3]);
  out.push_back(std::move(o2));

  JvRecordBuilder o3 = Head("O3", w, r, v, dataKind, happyo);
  o3.Set("WideFlag", 7);
  {
    // Written out by hand because wide has a low and a high value for each slot, while Table
    // handles one.
    const std::vector<int> ranks = OddsRanks(wideLow);
    for (int k = 0; k < kUmarenPairCount; ++k) {
      if (v.wide[static_cast<size_t>(k)] < 0) continue;
      o3.SetAt("OddsWideKumi", k, PairKumi(k))
          .SetAt("OddsWideOddsLow", k, std::min(wideLow[static_cast<size_t>(k)], kCap5))
          .SetAt("OddsWideOddsHigh", k, std::min(wideHigh[static_cast<size_t>(k)], kCap5))
          .SetAt("OddsWideNinki", k, ranks[static_cast<size_t>(k)]);
    }
  }
  o3.Set("TotalHyoWide", v.totals[4]);
  out.push_back(std::move(o3));

  std::vector<int64_t> umatan(kUmatanPairCount);
  for (int k = 0; k < kUmatanPairCount; ++k) umatan[static_cast<size_t>(k)] = CalcUmatanOddsByHyosu(*rec, k);
  JvRecordBuilder o4 = Head("O4", w, r, v, dataKind, happyo);
  o4.Set("UmatanFlag", 7);
  // Order counts here: 12 before 3 gives 1203, and 3 before 12 gives 312, in separate slots.
  Table(o4, "Umatan", v.umatan, umatan, kCap6, [](int k) {
    int a, b;
    UmatanPairOf(k, a, b);
    return a * 100 + b;
  });
  o4.Set("TotalHyoUmatan", v.totals[5]);
  out.push_back(std::move(o4));

  std::vector<int64_t> trio(kSanrenpukuCount);
  for (int k = 0; k < kSanrenpukuCount; ++k) trio[static_cast<size_t>(k)] = CalcSanrenpukuOddsByHyosu(*rec, k);
  JvRecordBuilder o5 = Head("O5", w, r, v, dataKind, happyo);
  o5.Set("SanrenpukuFlag", 7);
  // Two digits for each horse after the first: 3, 7 and 12 give 30712.
  Table(o5, "Sanrenpuku", v.trio, trio, kCap6, [](int k) {
    int a, b, c;
    SanrenpukuOf(k, a, b, c);
    return a * 10000 + b * 100 + c;
  });
  o5.Set("TotalHyoSanrenpuku", v.totals[6]);
  out.push_back(std::move(o5));

  std::vector<int64_t> trifecta(kSanrentanCount);
  for (int k = 0; k < kSanrentanCount; ++k) trifecta[static_cast<size_t>(k)] = CalcSanrentanOddsByHyosu(*rec, k);
  JvRecordBuilder o6 = Head("O6", w, r, v, dataKind, happyo);
  o6.Set("SanrentanFlag", 7);
  // Same digits as the trio but in finishing order, so 12, 3, 7 gives 120307. The cap is one digit
  // wider than for the trio.
  Table(o6, "Sanrentan", v.trifecta, trifecta, kCap7, [](int k) {
    int a, b, c;
    SanrentanOf(k, a, b, c);
    return a * 10000 + b * 100 + c;
  });
  o6.Set("TotalHyoSanrentan", v.totals[7]);
  out.push_back(std::move(o6));
  return out;
}

}  // namespace zelq::devtools
