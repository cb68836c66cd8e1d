/*
 * Builds the binary-style records of five test horses and their races, and stores them through the
 * store's own record dispatch. Small builders make one record each, and AddRace joins them into a
 * race followed by its runners. FixtureRecords lists the whole set in storing order and
 * StoreUmaDataFixture sends it record by record, then writes the overseas run by a separate path.
 * FillFixtureCard reads runs back from the store, so it gives rows with runs only after the
 * fixture has been stored. FullUmaARecord is not part of the set; a test dispatches it itself.
 */
#include "uma_data_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/course_flags.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq::test {
namespace {

using devtools::JvRecordBuilder;

// A builder error becomes a non-fatal test failure carrying the builder's text; the record is
// still taken, so the caller goes on.
std::string Checked(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string Um(const std::string& ketto, const std::string& name, int del, int delDate) {
  JvRecordBuilder b("UM");
  b.Header('1', "20240601").Set("KettoNum", ketto).Set("DelKubun", del).Set("RegDate", 20220415);
  // The birth date comes from the year that starts the registration number: "2020100001" gives
  // 2020 * 10000 + 301 = 20200301. The number must therefore begin with four digits, or stoi
  // throws or reads a wrong year.
  b.Set("DelDate", delDate).Set("BirthDate", std::stoi(ketto.substr(0, 4)) * 10000 + 301);
  b.Set("Bamei", name).Set("ZaikyuFlag", del ? 0 : 1).Set("SexCD", 1).Set("HinsyuCD", 1).Set("KeiroCD", 2);
  return Checked(b);
}

// A race and its runners: `horses` are 10-digit numbers in horse-number order.
struct Runner {
  std::string ketto, name;
  // The defaults describe a plain winner. `arrival` is the place at the finish and `order` the
  // confirmed one; they differ for a disqualified horse, which has order 0 and a non-zero `ijyo`.
  int arrival = 1, order = 1, ijyo = 0, dochaku = 0;
};

std::string Ra(const std::string& id, char kind, const std::string& name, int distance, int track, int runners) {
  JvRecordBuilder b("RA");
  b.Header(kind, "20240601").SetRaceId(id).Set("YoubiCD", 6).Set("Hondai", name);
  b.Set("SyubetuCD", 13).Set("KigoCD", "000").Set("JyuryoCD", 3).SetAt("JyokenCD", 4, 999);
  b.Set("Kyori", distance).Set("TrackCD", track).Set("HassoTime", 1540).Set("TorokuTosu", runners);
  b.Set("SyussoTosu", runners).Set("TenkoCD", 1).Set("SibaBabaCD", 1).Set("DirtBabaCD", 1);
  return Checked(b);
}

// `placed`: the winner, or the second for the winner (the first placed-horse block).
std::string Se(const std::string& id, char kind, int umaban, const Runner& r, const Runner* placed = nullptr) {
  JvRecordBuilder b("SE");
  // Two horses share each bracket: numbers 1 and 2 give 1, and 15 and 16 give 8.
  b.Header(kind, "20240601").SetRaceId(id).Set("Wakuban", (umaban + 1) / 2).Set("Umaban", umaban);
  b.Set("KettoNum", r.ketto).Set("Bamei", r.name).Set("SexCD", 1).Set("TozaiCD", 1);
  b.Set("ChokyosiCode", 501).Set("ChokyosiRyakusyo", SJ(u8"調教師")).Set("Futan", 570);
  b.Set("KisyuCode", 1001).Set("KisyuRyakusyo", SJ(u8"騎手")).Set("IJyoCD", r.ijyo);
  b.Set("NyusenJyuni", r.arrival).Set("KakuteiJyuni", r.order).Set("DochakuKubun", r.dochaku);
  // Without a confirmed place the time is zero, so disqualified and scratched runners carry none.
  b.Set("Time", r.order > 0 ? "1345" : "0000").Set("Odds", 35).Set("Ninki", 2).Set("BanusiCode", 7001);
  if (placed != nullptr) b.SetAt("ChakuUmaKettoNum", 0, placed->ketto).SetAt("ChakuUmaBamei", 0, placed->name);
  return Checked(b);
}

void AddRace(std::vector<std::string>& out, const std::string& id, char kind, const std::string& name,
             int distance, int track, const std::vector<Runner>& runners) {
  out.push_back(Ra(id, kind, name, distance, track, static_cast<int>(runners.size())));
  const auto placedAt = [&](int order) -> const Runner* {
    for (const Runner& r : runners) {
      if (r.order == order) return &r;
    }
    return nullptr;
  };
  for (size_t i = 0; i < runners.size(); ++i) {
    // A winner looks for the second, and everyone else for the winner. The pointer refers into
    // `runners`, which stays unchanged during the loop. It is null when no such runner exists, as
    // for a horse alone in its race, and Se then leaves the placed-horse block unset.
    const Runner* placed = placedAt(runners[i].order == 1 ? 2 : 1);
    if (runners[i].order == 1 && placed == nullptr) {  // a dead heat: the other winner
      for (const Runner& r : runners) {
        if (r.order == 1 && &r != &runners[i]) placed = &r;
      }
    }
    out.push_back(Se(id, kind, static_cast<int>(i) + 1, runners[i], placed));
  }
}

std::vector<std::string> FixtureRecords() {
  std::vector<std::string> r;
  const std::string nameA = SJ(u8"ゼルクエース");
  r.push_back(Um(kKettoA, nameA, 0, 0));
  r.push_back(Um("2020100002", SJ(u8"ゼルクビー"), 0, 0));
  r.push_back(Um("2020100004", SJ(u8"ゼルクディー"), 1, 20230630));
  r.push_back(Um("2019100005", SJ(u8"ゼルクイー"), 0, 0));
  {
    JvRecordBuilder sk("SK");
    sk.Header('1', "20240601").Set("KettoNum", "2020100003").Set("BirthDate", 20200401).Set("SexCD", 2);
    sk.Set("HinsyuCD", 1).Set("KeiroCD", 3).Set("SankuMochiKubun", 0).Set("ImportYear", 0);
    r.push_back(Checked(sk));
  }
  const Runner other{"2020100099", SJ(u8"ホカノウマ"), 2, 2};
  // A's twelve central runs at 東京, meeting days 1-12 of 2023.
  for (int day = 1; day <= 11; ++day) {
    // One counter serves as both month and meeting day, so day 4 gives "2023041005010411": 10
    // April, course 05, meeting 01, day 04, race 11.
    const std::string id = StrFormat("2023%2.2d100501%2.2d11", day, day);
    Runner a{kKettoA, nameA, 1, 1};
    std::vector<Runner> runners{a, other};
    if (day == 4) {  // dead heat for the win
      runners[1] = Runner{"2020100098", SJ(u8"ドウチャクボーイ"), 1, 1, 0, 1};
      runners[0].dochaku = 1;
    } else if (day == 7) {  // arrived 2nd, disqualified
      // Arrival 2 with confirmed order 0 and code 5. The other runner must become the winner,
      // since its default is second and the race would have no first.
      runners[0] = Runner{kKettoA, nameA, 2, 0, 5};
      runners[1].order = 1, runners[1].arrival = 1;
    } else if (day == 9) {  // scratched
      runners[0] = Runner{kKettoA, nameA, 0, 0, 1};
      runners[1].order = 1, runners[1].arrival = 1;
    }
    AddRace(r, id, '7', SJ(u8"ゼルク特別"), 1600, 11, runners);
  }
  // The 16-runner race at 新潟 on the straight course (A's twelfth).
  std::vector<Runner> card;
  card.push_back(Runner{kKettoA, nameA, 3, 3});
  for (int n = 2; n <= 16; ++n) {
    // A holds third place, so horses 2 and 3 take first and second and the rest finish in number
    // order; each place from 1 to 16 occurs once. Registration numbers run from 2020100101 for n =
    // 2 to 2020100115 for n = 16.
    card.push_back(Runner{StrFormat("20201001%2.2d", n - 1 + 0), SJ(u8"ゼルクデンマ") + std::to_string(n),
                          n == 2 ? 1 : n == 3 ? 2 : n, n == 2 ? 1 : n == 3 ? 2 : n});
  }
  AddRace(r, kCardRaceId, '7', SJ(u8"ゼルク直線ステークス"), 1000, 10, card);
  // A's local and overseas runs.
  AddRace(r, "2024030530010111", 'A', SJ(u8"船橋特別"), 1200, 24, {Runner{kKettoA, nameA, 2, 2}});
  // D's local runs after its deregistration.
  const Runner d{"2020100004", SJ(u8"ゼルクディー"), 1, 1};
  AddRace(r, "2023081530010111", 'A', SJ(u8"船橋特別"), 1200, 24, {d});
  AddRace(r, "2023101530010211", 'A', SJ(u8"船橋特別"), 1200, 24, {d});
  // E's ninety central runs: one a year at each central racecourse.
  const Runner e{"2019100005", SJ(u8"ゼルクイー"), 4, 4};
  for (int n = 0; n < kRunsE; ++n) {
    // Ten races fill a year before the next begins: n = 0 is 2010 at course 1, and n = 89 is 2018
    // at course 10. The course also serves as the month, which keeps every race id different.
    const int year = 2010 + n / 10, place = n % 10 + 1;
    AddRace(r, StrFormat("%4d%2.2d10%2.2d010111", year, place, place), '7', SJ(u8"ゼルク戦"), 1800, 11, {e, other});
  }
  return r;
}

}  // namespace

std::string FullUmaARecord() {
  JvRecordBuilder b("UM");
  b.Header('1', "20240602").Set("KettoNum", kKettoA).Set("DelKubun", 0).Set("RegDate", 20220415);
  b.Set("BirthDate", 20200301).Set("Bamei", SJ(u8"ゼルクエース")).Set("ZaikyuFlag", 1).Set("SexCD", 1);
  b.Set("HinsyuCD", 1).Set("KeiroCD", 2).Set("UmaKigoCD", 7).Set("BanusiName", "A&B");
  b.Set("BreederName", SJ(u8"ゼルク牧場")).Set("SanchiName", SJ(u8"北海道日高町"));
  b.SetAt("Ketto3Bamei", 0, SJ(u8"ゼルクファーザー")).SetAt("Ketto3Bamei", 1, SJ(u8"ゼルクマザー"));
  b.SetAt("Ketto3Bamei", 4, SJ(u8"ゼルクグランパ")).SetAt("Ketto3Bamei", 5, SJ(u8"ゼルクグランマ"));
  b.Set("ChokyosiCode", 501).Set("ChokyosiRyakusyo", SJ(u8"調教師"));
  // The record counts in hundreds of yen, so 123450 here is 12345 in thousands.
  b.Set("RuikeiHonsyoHeiti", 123450).Set("RuikeiSyutokuHeichi", 45600);
  const auto counts = [&](const char* field, std::array<int, 6> c) {
    for (int i = 0; i < 6; ++i) b.SetAt(field, i, c[static_cast<size_t>(i)]);
  };
  // Six counts per field: first to fifth place, then the rest. A four-part display adds the last
  // three, so the total reads 6-1-1-6, from 2 + 1 + 3.
  counts("ChakuSogo", {6, 1, 1, 2, 1, 3});
  counts("ChakuSibaHidari", {5, 1, 0, 0, 0, 3});
  counts("ChakuDirtMigi", {1, 0, 1, 0, 1, 1});
  counts("ChakuSibaOmo", {1, 0, 0, 0, 0, 0});
  counts("ChakuDirtFuryo", {0, 0, 1, 0, 0, 0});
  return Checked(b);
}

bool StoreUmaDataFixture() {
  bool ok = true;
  for (const std::string& rec : FixtureRecords()) {
    // A refused record marks the result false but does not stop the loop, so one run reports every
    // refusal.
    const int stored = Vlm().DispatchRecord(rec);
    EXPECT_GT(stored, 0) << rec.substr(0, 27);
    ok = ok && stored > 0;
  }
  // The overseas run goes to its writers as a registration of overseas
  // results does (the record dispatch takes lettered courses no further).
  const char* overseas = "20240406A5000011";
  const std::string se = Se(overseas, 'A', 1, Runner{kKettoA, SJ(u8"ゼルクエース"), 5, 5});
  EXPECT_EQ(Vlm().EntKaigaiRA(Ra(overseas, 'A', SJ(u8"海外ステークス"), 2000, 11, 1)), 1);
  EXPECT_EQ(Vlm().EntKaigaiSE(se), 1);
  ok = ok && Vlm().UpdateJvURIX(se);
  Vlm().CloseStoreFiles();
  return ok;
}

void FillFixtureCard(RaceCard& card) {
  card.kind = kCardNormal;
  // The key shortens the race id: course 04, year 24, one digit each for meeting and day, then
  // race 11. It must match kCardRaceId.
  card.raceKey = "04241111";
  Denma& h = card.header;
  h.raceKey = card.raceKey;
  h.place = 4;
  h.year = "24";
  h.month = "05";
  h.dayOfMonth = "05";
  h.raceNo = "11";
  h.raceName = SJ(u8"ゼルク直線ステークス");
  h.distance = 1000;
  h.trackCode = 10;
  h.courseFlags = MakeCourseFlags(10, '1');
  h.runnerCount = 16;
  card.runnerCount = 16;
  card.runners.assign(16, O_UD{});
  for (int n = 1; n <= 16; ++n) {
    O_UD& row = card.runners[static_cast<size_t>(n - 1)];
    // A key is the registration number without its leading "20", so 2020100101 becomes 20100101.
    const std::string key = n == 1 ? std::string(kHorseA) : StrFormat("201001%2.2d", n - 1);
    row.OUIndex.UXCode = key;
    row.OUIndex.UXName = n == 1 ? SJ(u8"ゼルクエース") : SJ(u8"ゼルクデンマ") + std::to_string(n);
    row.OUUmaban = static_cast<uint8_t>(n);
    Vlm().AppendUmaRuns(key, row);
  }
}

}  // namespace zelq::test
