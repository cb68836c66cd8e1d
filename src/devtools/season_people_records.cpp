// KS, CH, BN and BR masters and the YS schedule records.
#include <cstdio>

#include "devtools/season_steps.h"
#include "foundation/small_utils.h"

namespace zelq::devtools {

namespace {

// `element` picks the block, such as this year or career, and k the placing inside it, from 1st to
// unplaced.
void SetPlacings(JvRecordBuilder& b, const std::string& name, int element, const Placings& p) {
  for (int k = 0; k < 6; ++k) b.SetAt(name, element, k, p[static_cast<size_t>(k)]);
}

// This year's, last year's and career records of a jockey or a trainer.
void SetYearRecords(JvRecordBuilder& b, const SeasonWorld& w, const Person& p) {
  // The names are spliced into field names, and their order has to match the indexes of
  // PersonTally::course and band: racecourses 1 to 10, then turf before dirt, each from short to
  // long.
  static const char* const kCourses[] = {"Sapporo", "Hakodate", "Fukushima", "Niigata", "Tokyo",
                                         "Nakayama", "Chukyo", "Kyoto", "Hanshin", "Kokura"};
  static const char* const kBands[] = {"ChakuSibaShort", "ChakuSibaMiddle", "ChakuSibaLong",
                                       "ChakuDirtShort", "ChakuDirtMiddle", "ChakuDirtLong"};
  // The stored career covers only earlier seasons, so this season is added to a copy: 40 wins
  // before and 5 now are written as 45, and the person itself stays unchanged.
  PersonTally career = p.career;
  career.Add(p.season);
  for (int e = 0; e < 3; ++e) {
    const PersonTally& t = e == 0 ? p.season : e == 1 ? p.lastSeason : career;
    // Element 0 is this season, 1 the one before, 2 the career; the career block carries the
    // current year.
    b.SetAt("SetYear", e, e == 1 ? w.year - 1 : w.year);
    b.SetAt("HonSyokinHeichi", e, t.prizeFlat);
    b.SetAt("HonSyokinSyogai", e, t.prizeJump);
    b.SetAt("FukaSyokinHeichi", e, 0).SetAt("FukaSyokinSyogai", e, 0);
    SetPlacings(b, "ChakuHeichi", e, t.flat);
    SetPlacings(b, "ChakuSyogai", e, t.jump);
    for (size_t c = 0; c < 10; ++c) {
      const std::string course = std::string("Chaku") + kCourses[c];
      // Flat and jump alternate in the array: Tokyo, at c = 4, reads entries 8 and 9.
      SetPlacings(b, course + "Heichi", e, t.course[2 * c]);
      SetPlacings(b, course + "Syogai", e, t.course[2 * c + 1]);
    }
    for (size_t k = 0; k < 6; ++k) SetPlacings(b, kBands[k], e, t.band[k]);
  }
}

// This year's and career records of an owner or a breeder.
void SetHolderRecords(JvRecordBuilder& b, const SeasonWorld& w, const Holder& h) {
  // As with people, the career kept in the holder stops before this season, so both placings and
  // prize money add the current one. There is no block for last year.
  Placings career = h.careerPlacings;
  AddPlacings(career, h.placings);
  for (int e = 0; e < 2; ++e) {
    b.SetAt("SetYear", e, w.year).SetAt("HonSyokinTotal", e, e == 0 ? h.prize : h.careerPrize + h.prize);
    b.SetAt("FukaSyokinTotal", e, 0);
    SetPlacings(b, "ChakuKaisu", e, e == 0 ? h.placings : career);
  }
}

}  // namespace

JvRecordBuilder KsRecord(const SeasonWorld& w, const Person& p, int makeDate) {
  JvRecordBuilder b("KS");
  b.Header('1', Date8(makeDate));
  // A non-zero licence end date also sets the deletion mark, so the two fields cannot disagree.
  b.Set("KisyuCode", p.code).Set("DelKubun", p.delDate ? 1 : 0).Set("IssueDate", p.issueDate);
  b.Set("DelDate", p.delDate);
  b.Set("BirthDate", p.birthDate).Set("KisyuName", p.name.full).Set("KisyuNameKana", p.name.kana);
  b.Set("KisyuRyakusyo", p.name.brief).Set("KisyuNameEng", p.name.eng).Set("SexCD", p.sex);
  b.Set("SikakuCD", 1).Set("MinaraiCD", p.minarai).Set("TozaiCD", p.tozai);
  // p.trainer is an index into w.trainers, not a code, and it must belong to this same world. A
  // freelance jockey, with -1, gets code 0 and no trainer name is set.
  if (p.trainer >= 0) {
    const Person& t = w.trainers[static_cast<size_t>(p.trainer)];
    b.Set("ChokyosiCode", t.code).Set("ChokyosiRyakusyo", t.name.brief);
  } else {
    b.Set("ChokyosiCode", 0);
  }
  SetYearRecords(b, w, p);
  return b;
}

// Fills the same fields as KsRecord under the trainer's names, without the apprentice code and
// stable.
JvRecordBuilder ChRecord(const SeasonWorld& w, const Person& p, int makeDate) {
  JvRecordBuilder b("CH");
  b.Header('1', Date8(makeDate));
  b.Set("ChokyosiCode", p.code).Set("DelKubun", p.delDate ? 1 : 0).Set("IssueDate", p.issueDate);
  b.Set("DelDate", p.delDate);
  b.Set("BirthDate", p.birthDate).Set("ChokyosiName", p.name.full);
  b.Set("ChokyosiNameKana", p.name.kana).Set("ChokyosiRyakusyo", p.name.brief);
  b.Set("ChokyosiNameEng", p.name.eng).Set("SexCD", p.sex).Set("TozaiCD", p.tozai);
  SetYearRecords(b, w, p);
  return b;
}

JvRecordBuilder BnRecord(const SeasonWorld& w, const Holder& h, int makeDate) {
  JvRecordBuilder b("BN");
  b.Header('1', Date8(makeDate));
  // Names are cut to a byte length before they are set; BrRecord uses its own, longer limits for
  // the same texts.
  b.Set("BanusiCode", h.code).Set("BanusiNameCo", LeftBytes(h.nameCo, 64)).Set("BanusiName", LeftBytes(h.name, 64));
  b.Set("BanusiNameKana", LeftBytes(h.kana, 50)).Set("BanusiNameEng", h.eng).Set("Fukusyoku", h.extra);
  SetHolderRecords(b, w, h);
  return b;
}

JvRecordBuilder BrRecord(const SeasonWorld& w, const Holder& h, int makeDate) {
  JvRecordBuilder b("BR");
  b.Header('1', Date8(makeDate));
  b.Set("BreederCode", h.code).Set("BreederNameCo", LeftBytes(h.nameCo, 70)).Set("BreederName", LeftBytes(h.name, 70));
  b.Set("BreederNameKana", LeftBytes(h.kana, 70)).Set("BreederNameEng", h.eng).Set("Address", h.extra);
  SetHolderRecords(b, w, h);
  return b;
}

// `day` is an index into w.days and is also what each race's own day is compared with.
JvRecordBuilder YsRecord(const SeasonWorld& w, int day) {
  const CourseDay& d = w.days[static_cast<size_t>(day)];
  JvRecordBuilder b("YS");
  // Every schedule record is dated 20 December of the year before: for 2024 that is 2023 x 10000 +
  // 1220 = 20231220.
  b.Header('1', Date8((w.year - 1) * 10000 + 1220));
  // The id has 8 + 2 + 2 + 2 = 14 digits and a closing null, which fits in 16. It names a day of
  // racing, so it ends without a race number.
  char id[16];
  std::snprintf(id, sizeof id, "%08d%02d%02d%02d", d.date, d.jyo, d.kaiji, d.nichiji);
  b.SetRaceId(id).Set("YoubiCD", d.youbi);
  int slot = 0;
  for (const Race& r : w.races) {
    // Only races with a special race number are listed, in the order of w.races, and the record
    // has three slots; a fourth such race on the day is left out.
    if (r.day != day || r.tokuNum == 0 || slot == 3) continue;
    b.SetAt("JyusyoTokuNum", slot, r.tokuNum).SetAt("JyusyoHondai", slot, r.name);
    // The cuts at 20, 12 and 6 bytes are ten, six and three full-width characters, matching the
    // field names.
    b.SetAt("JyusyoRyakusyo10", slot, LeftBytes(r.name, 20)).SetAt("JyusyoRyakusyo6", slot, LeftBytes(r.name, 12));
    b.SetAt("JyusyoRyakusyo3", slot, LeftBytes(r.name, 6)).SetAt("JyusyoNkai", slot, r.nkai);
    b.SetAt("JyusyoGradeCD", slot, std::string(1, r.grade)).SetAt("JyusyoSyubetuCD", slot, r.syubetu);
    b.SetAt("JyusyoKigoCD", slot, r.kigo).SetAt("JyusyoJyuryoCD", slot, r.jyuryo);
    b.SetAt("JyusyoKyori", slot, r.kyori).SetAt("JyusyoTrackCD", slot, r.track);
    ++slot;
  }
  return b;
}

}  // namespace zelq::devtools
