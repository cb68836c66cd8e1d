// RA, SE and HR records of a generated race.
#include <algorithm>
#include <cstdio>

#include "devtools/season_steps.h"
#include "foundation/small_utils.h"

namespace zelq::devtools {

namespace {

// Turns one finished race of the generated season into its RA, SE and HR records: the race itself,
// one runner's result, and the payouts. The three builders only read the world and the race, so
// the race must already have its finishing order, times, corner positions and odds. They share the
// lookup of the race's day and the same race id, which ties the records of a race together. The HR
// builder also needs the chances of each bet's combinations and the list of bets sold.
const CourseDay& DayOf(const SeasonWorld& w, const Race& r) {
  return w.days[static_cast<size_t>(r.day)];
}

// `finish` holds indexes into `runners`, best first, while `place` counts from 1. There is no
// range check, so callers must first make sure that enough horses finished.
const Runner& Placed(const Race& r, int place) {
  return r.runners[static_cast<size_t>(r.finish[static_cast<size_t>(place - 1)])];
}

// Passing order at a corner: horse numbers, front runner first.
std::string PassingOrder(const Race& r, int corner) {
  std::vector<std::pair<int, int>> byPlace;
  // The position comes first in the pair, so sorting orders by position and falls back on the
  // horse number for ties. Horses 1, 2 and 3 at positions 3, 1 and 2 give "2,3,1".
  for (const Runner& u : r.runners) byPlace.emplace_back(u.corners[static_cast<size_t>(corner)], u.umaban);
  std::sort(byPlace.begin(), byPlace.end());
  std::string text;
  for (const auto& [place, umaban] : byPlace) {
    if (!text.empty()) text += ',';
    text += std::to_string(umaban);
  }
  return text;
}

// Stops at the end of the list, so a race with fewer laps gives the sum of those it has, and one
// without laps gives 0.
int SumLaps(const std::vector<int>& laps, size_t from, size_t count) {
  int sum = 0;
  for (size_t i = from; i < from + count && i < laps.size(); ++i) sum += laps[i];
  return sum;
}

}  // namespace

std::string Date8(int yyyymmdd) {
  char text[16];
  std::snprintf(text, sizeof text, "%08d", yyyymmdd);
  return text;
}

// Packs minutes, seconds and tenths into decimal digits: 943 tenths are 1 minute and 343 tenths,
// giving 1343 for 1:34.3.
int MinSecTenths(int tenths) { return tenths / 600 * 1000 + tenths % 600; }

std::string RaceIdOf(const SeasonWorld& w, const Race& r) {
  const CourseDay& d = DayOf(w, r);
  char text[32];
  // Zero padding keeps every part at a fixed position in the 16 digits: day 20240106, course 5,
  // meeting values 1 and 1, race 11 give 2024010605010111.
  std::snprintf(text, sizeof text, "%08d%02d%02d%02d%02d", d.date, d.jyo, d.kaiji, d.nichiji,
                r.raceNum);
  return text;
}

JvRecordBuilder RaRecord(const SeasonWorld& w, const Race& r) {
  const CourseDay& d = DayOf(w, r);
  const int n = static_cast<int>(r.runners.size());
  JvRecordBuilder b("RA");
  b.Header('7', Date8(d.makeDate)).SetRaceId(RaceIdOf(w, r));
  b.Set("YoubiCD", d.youbi).Set("TokuNum", r.tokuNum);
  if (!r.name.empty()) {
    b.Set("Hondai", r.name).Set("HondaiEng", r.nameEng);
    b.Set("Ryakusyo10", LeftBytes(r.name, 20)).Set("Ryakusyo6", LeftBytes(r.name, 12)).Set("Ryakusyo3", LeftBytes(r.name, 6));
  }
  b.Set("Kubun", r.nkai > 0 ? 1 : 0).Set("Nkai", r.nkai).Set("GradeCD", std::string(1, r.grade));
  b.Set("SyubetuCD", r.syubetu).Set("KigoCD", r.kigo).Set("JyuryoCD", r.jyuryo);
  // Condition by age: 2, 3, 4, 5 and up, and the youngest eligible.
  const bool ages[4] = {r.ageGroup == 2, r.ageGroup == 3 || r.ageGroup == 30,
                        r.ageGroup >= 30, r.ageGroup >= 30};
  // An age group of 3 fills only slot 1, 30 fills slots 1 to 3, and 40 fills slots 2 and 3. Slot 4
  // gets the condition in every case.
  for (int i = 0; i < 4; ++i) b.SetAt("JyokenCD", i, ages[i] ? r.jyoken : 0);
  b.SetAt("JyokenCD", 4, r.jyoken);
  b.Set("Kyori", r.kyori).Set("TrackCD", r.track).Set("CourseKubunCD", "A ");
  // The record has seven prize slots but the race pays five places, so the last two are zero.
  for (int i = 0; i < 7; ++i) b.SetAt("Honsyokin", i, i < 5 ? r.honsyokin[static_cast<size_t>(i)] : 0);
  for (int i = 0; i < 5; ++i) b.SetAt("Fukasyokin", i, 0);
  b.Set("HassoTime", r.hassoTime).Set("TorokuTosu", n).Set("SyussoTosu", n).Set("NyusenTosu", n);
  b.Set("TenkoCD", d.tenko).Set("SibaBabaCD", d.shiba).Set("DirtBabaCD", d.dirt);
  for (int i = 0; i < 25; ++i) {
    b.SetAt("LapTime", i, static_cast<size_t>(i) < r.laps.size() ? r.laps[static_cast<size_t>(i)] : 0);
  }
  // A race without runners has no first place to look up, hence the test.
  const int winnerTime = n > 0 ? Placed(r, 1).time : 0;
  // Scales the winner's time to 1600 m: 2025 tenths over 3000 m become 1080, written as 1480. Flat
  // races get 0.
  b.Set("SyogaiMileTime", r.jump ? MinSecTenths(winnerTime * 1600 / r.kyori) : 0);
  const size_t laps = r.laps.size();
  b.Set("HaronTimeS3", SumLaps(r.laps, 0, 3)).Set("HaronTimeS4", SumLaps(r.laps, 0, 4));
  // The length is tested first because `laps - 3` is unsigned and would wrap to a huge index for a
  // shorter list.
  b.Set("HaronTimeL3", laps >= 3 ? SumLaps(r.laps, laps - 3, 3) : 0);
  b.Set("HaronTimeL4", laps >= 4 ? SumLaps(r.laps, laps - 4, 4) : 0);
  // Must stay the same rule as in Simulate, which assigns no positions before this corner. In a
  // flat race of up to 1400 m, corner 3 therefore goes into slot 0.
  const int firstCorner = r.kyori <= 1400 && !r.jump ? 2 : 0;
  for (int c = firstCorner; c < 4 && n > 0; ++c) {
    const int slot = c - firstCorner;
    b.SetAt("Corner", slot, c + 1).SetAt("Syukaisu", slot, 1).SetAt("Jyuni", slot, PassingOrder(r, c));
  }
  b.Set("RecordUpKubun", 0);
  return b;
}

JvRecordBuilder SeRecord(const SeasonWorld& w, const Race& r, const Runner& u) {
  const CourseDay& d = DayOf(w, r);
  const Horse& h = w.horses[static_cast<size_t>(u.horse)];
  const Person& t = w.trainers[static_cast<size_t>(h.trainer)];
  const Person& j = w.jockeys[static_cast<size_t>(u.jockey)];
  const Holder& o = w.owners[static_cast<size_t>(h.owner)];
  JvRecordBuilder b("SE");
  b.Header('7', Date8(d.makeDate)).SetRaceId(RaceIdOf(w, r));
  b.Set("Wakuban", u.waku).Set("Umaban", u.umaban).Set("KettoNum", h.kettoNum);
  b.Set("Bamei", h.name).Set("UmaKigoCD", 0).Set("SexCD", h.sex).Set("HinsyuCD", 1);
  // Age is the difference of calendar years, whatever the birthday: `birthDate / 10000` leaves
  // only the year.
  b.Set("KeiroCD", h.keiro).Set("Barei", w.year - h.birthDate / 10000);
  b.Set("TozaiCD", t.tozai).Set("ChokyosiCode", t.code).Set("ChokyosiRyakusyo", t.name.brief);
  b.Set("BanusiCode", o.code).Set("BanusiName", LeftBytes(o.name, 64)).Set("Fukusyoku", o.extra);
  b.Set("Futan", u.futan).Set("Blinker", u.blinker ? 1 : 0);
  b.Set("KisyuCode", j.code).Set("KisyuRyakusyo", j.name.brief).Set("MinaraiCD", j.minarai);
  b.Set("BaTaijyu", u.bodyWeight);
  // A first run has no earlier weight to compare with, so both change fields stay unset. Otherwise
  // the sign and the amount go into separate fields.
  if (!u.firstRun) {
    b.Set("ZogenFugo", u.weightChange > 0 ? "+" : u.weightChange < 0 ? "-" : " ");
    b.Set("ZogenSa", std::abs(u.weightChange));
  }
  b.Set("IJyoCD", 0).Set("NyusenJyuni", u.order).Set("KakuteiJyuni", u.order);
  b.Set("DochakuKubun", 0).Set("DochakuTosu", 0).Set("Time", MinSecTenths(u.time));
  b.Set("ChakusaCD", u.chakusa);
  for (int c = 0; c < 4; ++c) b.Set("Jyuni" + std::to_string(c + 1) + "c", u.corners[static_cast<size_t>(c)]);
  b.Set("Odds", u.odds10).Set("Ninki", u.ninki).Set("Honsyokin", u.prize).Set("Fukasyokin", 0);
  b.Set("HaronTimeL4", 0).Set("HaronTimeL3", u.last3f);
  // The horse placed first, or for the winner the one placed second.
  if (r.runners.size() > 1) {
    const Runner& other = Placed(r, u.order == 1 ? 2 : 1);
    const Horse& oh = w.horses[static_cast<size_t>(other.horse)];
    b.SetAt("ChakuUmaKettoNum", 0, oh.kettoNum).SetAt("ChakuUmaBamei", 0, oh.name);
    // The winner is measured against the second horse, all others against the winner. With times
    // 943 and 945 the winner gets "-002" and the second "+002".
    const int diff = u.order == 1 ? other.time - u.time : u.time - Placed(r, 1).time;
    char text[16];
    // The clamp keeps the difference at three digits, so the text is four characters long.
    std::snprintf(text, sizeof text, "%c%03d", u.order == 1 ? '-' : '+', std::clamp(diff, 0, 999));
    b.Set("TimeDiff", text);
  }
  b.Set("RecordUpKubun", 0).Set("DMKubun", 0).Set("DMTime", 0).Set("DMGosaP", 0);
  b.Set("DMGosaM", 0).Set("DMJyuni", 0).Set("KyakusituKubun", u.style);
  return b;
}

JvRecordBuilder HrRecord(const SeasonWorld& w, const Race& r, const BetChances& bc) {
  const CourseDay& d = DayOf(w, r);
  const int n = static_cast<int>(r.runners.size());
  JvRecordBuilder b("HR");
  b.Header('2', Date8(d.makeDate)).SetRaceId(RaceIdOf(w, r));
  b.Set("TorokuTosu", n).Set("SyussoTosu", n);
  for (int i = 0; i < 9; ++i) b.SetAt("FuseirituFlag", i, 0).SetAt("TokubaraiFlag", i, 0).SetAt("HenkanFlag", i, 0);
  for (int i = 0; i < 28; ++i) b.SetAt("HenkanUma", i, 0);
  for (int i = 0; i < 8; ++i) b.SetAt("HenkanWaku", i, 0).SetAt("HenkanDoWaku", i, 0);
  // The lines below look up the first three places, so a smaller field returns with just the
  // header, counts and zeroed slots.
  if (n < 3) return b;
  const Runner& first = Placed(r, 1);
  const Runner& second = Placed(r, 2);
  const int u1 = first.umaban, u2 = second.umaban, u3 = Placed(r, 3).umaban;
  // Writes the combination, payout and popularity of one winning bet. Popularity is one more than
  // the number of combinations with a strictly higher chance, so equal chances share a rank: of
  // 0.3, 0.2 and 0.2, both of the latter rank second.
  auto pay = [&](const char* bet, int slot, int64_t kumi, double chance, double rate,
                 const std::vector<double>& all) {
    const std::string name = std::string("Pay") + bet;
    b.SetAt(name + "Kumi", slot, kumi).SetAt(name + "Pay", slot, Payout(chance, rate));
    b.SetAt(name + "Ninki", slot, 1 + std::count_if(all.begin(), all.end(),
                                                    [chance](double x) { return x > chance; }));
  };
  // Taken from the stored odds, not from `Payout`, so that it agrees with the SE record: odds of
  // 35 tenths pay 350.
  b.SetAt("PayTansyoKumi", 0, u1).SetAt("PayTansyoPay", 0, first.odds10 * 10L);
  b.SetAt("PayTansyoNinki", 0, first.ninki);
  for (int k = 0; k < 3; ++k) {
    const int umaban = Placed(r, k + 1).umaban;
    pay("Fukusyo", k, umaban, bc.place[static_cast<size_t>(umaban - 1)], 0.8, bc.place);
  }
  const BetSales sold = SalesOf(w, r);
  if (sold.wakuren) {
    // The lower bracket comes first, as the order of finish does not count: 7 and 3 give 37. Both
    // may be the same bracket, for example 33.
    const int wa = std::min(first.waku, second.waku), wb = std::max(first.waku, second.waku);
    pay("Wakuren", 0, wa * 10 + wb, bc.wakuren[static_cast<size_t>(WakuPairIndex(wa, wb))], 0.775, bc.wakuren);
  }
  const int lo = std::min(u1, u2), hi = std::max(u1, u2);
  if (sold.umaren) pay("Umaren", 0, lo * 100 + hi, bc.umaren[static_cast<size_t>(UmarenPairIndex(lo, hi))], 0.775, bc.umaren);
  // Wide pays each pair among the first three horses.
  const std::pair<int, int> pairs[3] = {{u1, u2}, {u1, u3}, {u2, u3}};
  for (int k = 0; k < 3 && sold.wide; ++k) {
    const int a = std::min(pairs[k].first, pairs[k].second), c = std::max(pairs[k].first, pairs[k].second);
    pay("Wide", k, a * 100 + c, bc.wide[static_cast<size_t>(UmarenPairIndex(a, c))], 0.775, bc.wide);
  }
  // This also leaves out both three-horse bets below, so they depend on `umatan` being sold.
  if (!sold.umatan) return b;
  pay("Umatan", 0, u1 * 100 + u2, bc.umatan[static_cast<size_t>(UmatanPairIndex(u1, u2))], 0.75, bc.umatan);
  int s[3] = {u1, u2, u3};
  std::sort(s, s + 3);
  // Sorted numbers here, finishing order for Sanrentan: horses 12, 3 and 7 give 30712 here and
  // 120307 there.
  pay("Sanrenpuku", 0, s[0] * 10000 + s[1] * 100 + s[2],
      bc.sanrenpuku[static_cast<size_t>(SanrenpukuIndex(s[0], s[1], s[2]))], 0.75, bc.sanrenpuku);
  if (sold.sanrentan) pay("Sanrentan", 0, u1 * 10000 + u2 * 100 + u3,
      bc.sanrentan[static_cast<size_t>(SanrentanIndex(u1, u2, u3))], 0.725, bc.sanrentan);
  return b;
}

}  // namespace zelq::devtools
