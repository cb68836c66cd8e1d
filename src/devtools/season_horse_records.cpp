// UM, HN and SK records: racehorses, breeding horses and offspring.
#include <algorithm>

#include "devtools/season_steps.h"
#include "foundation/small_utils.h"

namespace zelq::devtools {

namespace {

// Looks the field up once and fills its six counts by position.
void SetPlacings(JvRecordBuilder& b, const std::string& name, const Placings& p) {
  const JvField* f = b.Field(name);
  for (int k = 0; k < 6; ++k) b.SetAt(f, k, p[static_cast<size_t>(k)]);
}

}  // namespace

// Starts from a copy of the horse's past tally, adds its earlier placings and then each run of
// this season. The horse itself stays unchanged, so the tally can be taken again at any time.
HorseTally TallyHorse(const SeasonWorld& w, const Horse& h) {
  HorseTally t = h.past;
  AddPlacings(t.total, h.prior);
  // The placings cover every earlier start, so their sum is the number of starts.
  for (int c : h.prior) t.starts += c;
  t.flatPrize += h.priorPrize;
  for (const auto& [raceIndex, runnerIndex] : h.runs) {
    // Runs are kept as indexes into the world, so they hold only while the order of races and
    // runners stays the same.
    const Race& r = w.races[static_cast<size_t>(raceIndex)];
    const Runner& u = r.runners[static_cast<size_t>(runnerIndex)];
    const CourseDay& d = w.days[static_cast<size_t>(r.day)];
    const int o = u.order;
    ++t.starts;
    AddPlacing(t.total, o);
    // Styles count from 1, the array from 0.
    ++t.styles[static_cast<size_t>(u.style - 1)];
    // A jump race counts in the totals, the jump placings and the jump going, taken from the turf
    // condition. Leaving here keeps it out of the flat prize money, direction and distance counts.
    if (r.jump) {
      AddPlacing(t.jump, o);
      AddPlacing(t.jumpGoing[static_cast<size_t>(d.shiba - 1)], o);
      t.jumpPrize += u.prize;
      continue;
    }
    t.flatPrize += u.prize;
    // Holds for flat races only, as jump races have left the loop by now.
    const bool turf = r.track < 23;
    if (turf) {
      // Turf code 10 is straight, up to 16 left-handed, and the rest below 23 right-handed.
      AddPlacing(r.track == 10 ? t.turfStraight : r.track <= 16 ? t.turfLeft : t.turfRight, o);
      AddPlacing(t.turfGoing[static_cast<size_t>(d.shiba - 1)], o);
    } else {
      // On dirt, 29 is straight, 23 left-handed and any other code right-handed.
      AddPlacing(r.track == 29 ? t.dirtStraight : r.track == 23 ? t.dirtLeft : t.dirtRight, o);
      AddPlacing(t.dirtGoing[static_cast<size_t>(d.dirt - 1)], o);
    }
    // Bands 0 to 2 are turf and 3 to 5 dirt. A dirt race over 1800 gives 3 + 1 = 4, while exactly
    // 1600 still counts as short.
    const int band = (turf ? 0 : 3) + (r.kyori <= 1600 ? 0 : r.kyori <= 2200 ? 1 : 2);
    AddPlacing(t.band[static_cast<size_t>(band)], o);
  }
  return t;
}

JvRecordBuilder UmRecord(const SeasonWorld& w, const Horse& h, int makeDate) {
  const Person& t = w.trainers[static_cast<size_t>(h.trainer)];
  const Holder& br = w.breeders[static_cast<size_t>(h.breeder)];
  const Holder& o = w.owners[static_cast<size_t>(h.owner)];
  const int born = h.birthDate / 10000;
  JvRecordBuilder b("UM");
  // Age is the season's year less the birth year: born in 2022, a horse is two in 2024 and gets
  // '1'.
  b.Header(w.year - born == 2 ? '1' : '4', Date8(makeDate));
  // Registration is set to 15 April of the year the horse turns two: born in 2021, it gets
  // 20230415.
  b.Set("KettoNum", h.kettoNum).Set("DelKubun", h.delDate ? 1 : 0).Set("RegDate", (born + 2) * 10000 + 415);
  b.Set("DelDate", h.delDate).Set("BirthDate", h.birthDate).Set("Bamei", h.name);
  b.Set("BameiKana", h.kana).Set("BameiEng", h.eng).Set("ZaikyuFlag", h.delDate ? 0 : 1);
  b.Set("UmaKigoCD", 0).Set("SexCD", h.sex).Set("HinsyuCD", 1).Set("KeiroCD", h.keiro);
  const std::vector<int> pedigree = Pedigree(w, h);
  // Fourteen ancestors are three generations: 2 + 4 + 8.
  for (int i = 0; i < 14; ++i) {
    const int x = pedigree[static_cast<size_t>(i)];
    // A negative index stands for an unknown ancestor. It must not reach the lookup below, and its
    // slot is left unset.
    if (x < 0) continue;
    const BreedingHorse& a = w.breeding[static_cast<size_t>(x)];
    // Names are cut by bytes, not characters, to stay within the field.
    b.SetAt("Ketto3HansyokuNum", i, a.number).SetAt("Ketto3Bamei", i, LeftBytes(a.name, 36));
  }
  b.Set("TozaiCD", t.tozai).Set("ChokyosiCode", t.code).Set("ChokyosiRyakusyo", t.name.brief);
  b.Set("BreederCode", br.code).Set("BreederName", LeftBytes(br.name, 70));
  b.Set("SanchiName", h.birthplace).Set("BanusiCode", o.code).Set("BanusiName", LeftBytes(o.name, 64));
  const HorseTally tally = TallyHorse(w, h);
  b.Set("RuikeiHonsyoHeiti", tally.flatPrize).Set("RuikeiHonsyoSyogai", tally.jumpPrize);
  b.Set("RuikeiFukaHeichi", 0).Set("RuikeiFukaSyogai", 0);
  // Half the prize money, rounded down: 3001 gives 1500.
  b.Set("RuikeiSyutokuHeichi", tally.flatPrize / 2).Set("RuikeiSyutokuSyogai", tally.jumpPrize / 2);
  SetPlacings(b, "ChakuSogo", tally.total);
  SetPlacings(b, "ChakuChuo", tally.total);
  SetPlacings(b, "ChakuSibaChoku", tally.turfStraight);
  SetPlacings(b, "ChakuSibaMigi", tally.turfRight);
  SetPlacings(b, "ChakuSibaHidari", tally.turfLeft);
  SetPlacings(b, "ChakuDirtChoku", tally.dirtStraight);
  SetPlacings(b, "ChakuDirtMigi", tally.dirtRight);
  SetPlacings(b, "ChakuDirtHidari", tally.dirtLeft);
  SetPlacings(b, "ChakuSyogai", tally.jump);
  // In the order of the going codes 1 to 4, since TallyHorse files each under its code less one.
  static const char* const kGoing[] = {"Ryo", "Yaya", "Omo", "Furyo"};
  for (size_t g = 0; g < 4; ++g) {
    SetPlacings(b, std::string("ChakuSiba") + kGoing[g], tally.turfGoing[g]);
    SetPlacings(b, std::string("ChakuDirt") + kGoing[g], tally.dirtGoing[g]);
    SetPlacings(b, std::string("ChakuSyogai") + kGoing[g], tally.jumpGoing[g]);
  }
  // Must keep the order of the band numbers from TallyHorse, turf before dirt and short before
  // long.
  static const char* const kBands[] = {"ChakuSibaShort", "ChakuSibaMiddle", "ChakuSibaLong",
                                       "ChakuDirtShort", "ChakuDirtMiddle", "ChakuDirtLong"};
  for (size_t k = 0; k < 6; ++k) SetPlacings(b, kBands[k], tally.band[k]);
  for (int k = 0; k < 4; ++k) b.SetAt("Kyakusitu", k, tally.styles[static_cast<size_t>(k)]);
  // Held to three digits.
  b.Set("RaceCount", std::min(tally.starts, 999));
  return b;
}

JvRecordBuilder HnRecord(const BreedingHorse& a, const SeasonWorld& w, int makeDate) {
  // A parent that is not known has a negative index and is written as number 0.
  auto number = [&](int i) { return i < 0 ? 0 : w.breeding[static_cast<size_t>(i)].number; };
  JvRecordBuilder b("HN");
  b.Header('1', Date8(makeDate));
  b.Set("HansyokuNum", a.number).Set("KettoNum", a.kettoNum).Set("DelKubun", 0);
  b.Set("Bamei", LeftBytes(a.name, 36)).Set("BameiKana", a.kana).Set("BameiEng", a.eng);
  b.Set("BirthYear", a.birthYear).Set("SexCD", a.sex).Set("HinsyuCD", 1).Set("KeiroCD", a.keiro);
  // An imported horse is given its birth year plus four, so 2010 becomes 2014; the others get 0.
  b.Set("HansyokuMochiKubun", a.importKind).Set("ImportYear", a.importKind ? a.birthYear + 4 : 0);
  b.Set("SanchiName", a.birthplace);
  b.Set("HansyokuFNum", number(a.sire)).Set("HansyokuMNum", number(a.dam));
  return b;
}

// Written for the horses that also get a UM record, but with ancestors by number only.
JvRecordBuilder SkRecord(const SeasonWorld& w, const Horse& h, int makeDate) {
  JvRecordBuilder b("SK");
  b.Header('1', Date8(makeDate));
  b.Set("KettoNum", h.kettoNum).Set("BirthDate", h.birthDate).Set("SexCD", h.sex);
  b.Set("HinsyuCD", 1).Set("KeiroCD", h.keiro).Set("SankuMochiKubun", 0).Set("ImportYear", 0);
  b.Set("BreederCode", w.breeders[static_cast<size_t>(h.breeder)].code).Set("SanchiName", h.birthplace);
  const std::vector<int> pedigree = Pedigree(w, h);
  for (int i = 0; i < 14; ++i) {
    const int x = pedigree[static_cast<size_t>(i)];
    // Unlike the UM record, every one of the fourteen slots is set, with 0 for an unknown
    // ancestor.
    b.SetAt("HansyokuNum", i, x < 0 ? 0 : w.breeding[static_cast<size_t>(x)].number);
  }
  return b;
}

}  // namespace zelq::devtools
