// Horse, jockey, trainer, owner, breeder, breeding-horse and offspring masters.
#include <array>

#include "devtools/jv_layout.h"
#include "devtools/jv_layout_common.h"

namespace zelq::devtools {

using namespace layout;

namespace {

// The fields start at 12 because the common header takes bytes 1 to 11. The 14 ancestors are two
// interleaved fields: number (8) and name (36) make the step of 44, and 14 x 44 from 205 ends just
// before 821. Bytes 180 to 198 have no field here.
JvLayout Um() {
  JvLayout l = Begin("UM", 1577);
  l.fields.insert(l.fields.end(), {
      {"KettoNum", 12, 10, N}, {"DelKubun", 22, 1, N}, {"RegDate", 23, 8, N},
      {"DelDate", 31, 8, N}, {"BirthDate", 39, 8, N}, {"Bamei", 47, 36, W},
      {"BameiKana", 83, 36, H}, {"BameiEng", 119, 60, H}, {"ZaikyuFlag", 179, 1, N},
      {"UmaKigoCD", 199, 2, N}, {"SexCD", 201, 1, N}, {"HinsyuCD", 202, 1, N},
      {"KeiroCD", 203, 2, N},
      {"Ketto3HansyokuNum", 205, 8, N, 14, 44}, {"Ketto3Bamei", 213, 36, W, 14, 44},
      {"TozaiCD", 821, 1, N}, {"ChokyosiCode", 822, 5, N}, {"ChokyosiRyakusyo", 827, 8, W},
      {"Syotai", 835, 20, W}, {"BreederCode", 855, 6, N}, {"BreederName", 861, 70, W},
      {"SanchiName", 931, 20, W}, {"BanusiCode", 951, 6, N}, {"BanusiName", 957, 64, W},
      {"RuikeiHonsyoHeiti", 1021, 9, N}, {"RuikeiHonsyoSyogai", 1030, 9, N},
      {"RuikeiFukaHeichi", 1039, 9, N}, {"RuikeiFukaSyogai", 1048, 9, N},
      {"RuikeiSyutokuHeichi", 1057, 9, N}, {"RuikeiSyutokuSyogai", 1066, 9, N},
  });
  // Placing counts from 1075 on, 18 bytes each, in this order.
  static constexpr std::array<const char*, 27> kPlacings = {
      "ChakuSogo", "ChakuChuo", "ChakuSibaChoku", "ChakuSibaMigi", "ChakuSibaHidari",
      "ChakuDirtChoku", "ChakuDirtMigi", "ChakuDirtHidari", "ChakuSyogai",
      "ChakuSibaRyo", "ChakuSibaYaya", "ChakuSibaOmo", "ChakuSibaFuryo",
      "ChakuDirtRyo", "ChakuDirtYaya", "ChakuDirtOmo", "ChakuDirtFuryo",
      "ChakuSyogaiRyo", "ChakuSyogaiYaya", "ChakuSyogaiOmo", "ChakuSyogaiFuryo",
      "ChakuSibaShort", "ChakuSibaMiddle", "ChakuSibaLong",
      "ChakuDirtShort", "ChakuDirtMiddle", "ChakuDirtLong"};
  // The order of the names sets the positions, so inserting or moving one shifts those behind it.
  // Six counts of three digits make 18 bytes: "ChakuSibaChoku", at index 2, lies at 1111, and the
  // 27 groups end at 1560.
  for (size_t i = 0; i < kPlacings.size(); ++i) {
    AddPlacings(l, kPlacings[i], 1075 + static_cast<int>(i) * 18, 3);
  }
  l.fields.push_back({"Kyakusitu", 1561, 3, N, 4, 3});
  // Ends at 1576 - 1, which leaves the last two of the 1577 bytes for CR LF.
  l.fields.push_back({"RaceCount", 1573, 3, N});
  return l;
}

// The latest three graded wins (163 bytes each) of a jockey or trainer.
void AddGradedWins(JvLayout& l, int pos) {
  // The nine parts add up to the step of 163, so element i of each field belongs to the same win.
  // Three wins take 489 bytes, which fixes where the caller's next block starts.
  l.fields.insert(l.fields.end(), {
      {"SaikinJyusyoRaceId", pos, 16, N, 3, 163},
      {"SaikinJyusyoHondai", pos + 16, 60, W, 3, 163},
      {"SaikinJyusyoRyakusyo10", pos + 76, 20, W, 3, 163},
      {"SaikinJyusyoRyakusyo6", pos + 96, 12, W, 3, 163},
      {"SaikinJyusyoRyakusyo3", pos + 108, 6, W, 3, 163},
      {"SaikinJyusyoGradeCD", pos + 114, 1, H, 3, 163},
      {"SaikinJyusyoSyussoTosu", pos + 115, 2, N, 3, 163},
      {"SaikinJyusyoKettoNum", pos + 117, 10, N, 3, 163},
      {"SaikinJyusyoBamei", pos + 127, 36, W, 3, 163},
  });
}

// This year's, last year's and career records (1052 bytes each) of a jockey
// or trainer: year, money, flat and jump placings, then per racecourse and
// per distance band.
void AddYearRecords(JvLayout& l, int pos) {
  // Every field here repeats three times at this step, so index 0, 1 or 2 selects the same set of
  // records throughout. The three sets take 3156 bytes.
  constexpr int kStep = 1052;
  l.fields.insert(l.fields.end(), {
      {"SetYear", pos, 4, N, 3, kStep},
      {"HonSyokinHeichi", pos + 4, 10, N, 3, kStep},
      {"HonSyokinSyogai", pos + 14, 10, N, 3, kStep},
      {"FukaSyokinHeichi", pos + 24, 10, N, 3, kStep},
      {"FukaSyokinSyogai", pos + 34, 10, N, 3, kStep},
  });
  // Six counts of six digits take 36 bytes, which is why the blocks from here on lie 36 apart:
  // flat at 44, jump at 80, racecourses from 116.
  AddPlacings(l, "ChakuHeichi", pos + 44, 6, 3, kStep);
  AddPlacings(l, "ChakuSyogai", pos + 80, 6, 3, kStep);
  static constexpr std::array<const char*, 10> kCourses = {
      "Sapporo", "Hakodate", "Fukushima", "Niigata", "Tokyo",
      "Nakayama", "Chukyo", "Kyoto", "Hanshin", "Kokura"};
  for (size_t c = 0; c < kCourses.size(); ++c) {
    // Each racecourse takes 72 bytes, flat then jump. "Tokyo", at index 4, has its flat counts at
    // pos + 404 and its jump counts at pos + 440. The array order is therefore part of the layout.
    const int at = pos + 116 + static_cast<int>(c) * 72;
    AddPlacings(l, std::string("Chaku") + kCourses[c] + "Heichi", at, 6, 3, kStep);
    AddPlacings(l, std::string("Chaku") + kCourses[c] + "Syogai", at + 36, 6, 3, kStep);
  }
  static constexpr std::array<const char*, 6> kBands = {
      "ChakuSibaShort", "ChakuSibaMiddle", "ChakuSibaLong",
      "ChakuDirtShort", "ChakuDirtMiddle", "ChakuDirtLong"};
  for (size_t b = 0; b < kBands.size(); ++b) {
    // The ten racecourses end at 116 + 720 = 836, and six bands of 36 bytes fill the set up to its
    // 1052 bytes.
    AddPlacings(l, kBands[b], pos + 836 + static_cast<int>(b) * 36, 6, 3, kStep);
  }
}

JvLayout Ks() {
  JvLayout l = Begin("KS", 4173);
  // The first-ride fields repeat twice at 67 bytes and the first-win fields twice at 64, each step
  // being the sum of its parts. So the second block starts at 265 + 134 = 399 and ends before 527.
  // Bytes 76 to 109 have no field here.
  l.fields.insert(l.fields.end(), {
      {"KisyuCode", 12, 5, N}, {"DelKubun", 17, 1, N}, {"IssueDate", 18, 8, N},
      {"DelDate", 26, 8, N}, {"BirthDate", 34, 8, N}, {"KisyuName", 42, 34, W},
      {"KisyuNameKana", 110, 30, H}, {"KisyuRyakusyo", 140, 8, W},
      {"KisyuNameEng", 148, 80, H}, {"SexCD", 228, 1, N}, {"SikakuCD", 229, 1, N},
      {"MinaraiCD", 230, 1, N}, {"TozaiCD", 231, 1, N}, {"Syotai", 232, 20, W},
      {"ChokyosiCode", 252, 5, N}, {"ChokyosiRyakusyo", 257, 8, W},
      {"HatuKiJyoRaceId", 265, 16, N, 2, 67}, {"HatuKiJyoSyussoTosu", 281, 2, N, 2, 67},
      {"HatuKiJyoKettoNum", 283, 10, N, 2, 67}, {"HatuKiJyoBamei", 293, 36, W, 2, 67},
      {"HatuKiJyoKakuteiJyuni", 329, 2, N, 2, 67}, {"HatuKiJyoIJyoCD", 331, 1, N, 2, 67},
      {"HatuSyoriRaceId", 399, 16, N, 2, 64}, {"HatuSyoriSyussoTosu", 415, 2, N, 2, 64},
      {"HatuSyoriKettoNum", 417, 10, N, 2, 64}, {"HatuSyoriBamei", 427, 36, W, 2, 64},
  });
  // The positions of the shared blocks depend on each other: 527 + 489 gives 1016, and 1016 + 3156
  // gives 4172, where CR LF starts.
  AddGradedWins(l, 527);
  AddYearRecords(l, 1016);
  return l;
}

JvLayout Ch() {
  JvLayout l = Begin("CH", 3862);
  l.fields.insert(l.fields.end(), {
      {"ChokyosiCode", 12, 5, N}, {"DelKubun", 17, 1, N}, {"IssueDate", 18, 8, N},
      {"DelDate", 26, 8, N}, {"BirthDate", 34, 8, N}, {"ChokyosiName", 42, 34, W},
      {"ChokyosiNameKana", 76, 30, H}, {"ChokyosiRyakusyo", 106, 8, W},
      {"ChokyosiNameEng", 114, 80, H}, {"SexCD", 194, 1, N}, {"TozaiCD", 195, 1, N},
      {"Syotai", 196, 20, W},
  });
  // The same blocks as in KS, only earlier: 216 + 489 gives 705, and 705 + 3156 gives 3861, where
  // CR LF starts.
  AddGradedWins(l, 216);
  AddYearRecords(l, 705);
  return l;
}

// This year's and career records (60 bytes each) of an owner or breeder.
void AddOwnerRecords(JvLayout& l, int pos) {
  // Year, two sums of money and 36 bytes of placings make the step of 60; index 0 or 1 selects the
  // set, and both together take 120 bytes.
  l.fields.insert(l.fields.end(), {
      {"SetYear", pos, 4, N, 2, 60},
      {"HonSyokinTotal", pos + 4, 10, N, 2, 60},
      {"FukaSyokinTotal", pos + 14, 10, N, 2, 60},
  });
  AddPlacings(l, "ChakuKaisu", pos + 24, 6, 2, 60);
}

JvLayout Bn() {
  JvLayout l = Begin("BN", 477);
  l.fields.insert(l.fields.end(), {
      {"BanusiCode", 12, 6, N}, {"BanusiNameCo", 18, 64, W}, {"BanusiName", 82, 64, W},
      {"BanusiNameKana", 146, 50, H}, {"BanusiNameEng", 196, 100, H},
      {"Fukusyoku", 296, 60, W},
  });
  // 356 + 120 gives 476, the first of the two CR LF bytes.
  AddOwnerRecords(l, 356);
  return l;
}

JvLayout Br() {
  JvLayout l = Begin("BR", 537);
  l.fields.insert(l.fields.end(), {
      {"BreederCode", 12, 6, N}, {"BreederNameCo", 18, 70, W}, {"BreederName", 88, 70, W},
      {"BreederNameKana", 158, 70, H}, {"BreederNameEng", 228, 168, H},
      {"Address", 396, 20, W},
  });
  // 416 + 120 gives 536, again the start of CR LF.
  AddOwnerRecords(l, 416);
  return l;
}

JvLayout Hn() {
  JvLayout l = Begin("HN", 245);
  // Bytes 20 to 27 have no field here, so KettoNum does not follow directly on HansyokuNum. The
  // last field ends at 243, before CR LF.
  l.fields.insert(l.fields.end(), {
      {"HansyokuNum", 12, 8, N}, {"KettoNum", 28, 10, N}, {"DelKubun", 38, 1, N},
      {"Bamei", 39, 36, W}, {"BameiKana", 75, 40, H}, {"BameiEng", 115, 80, H},
      {"BirthYear", 195, 4, N}, {"SexCD", 199, 1, N}, {"HinsyuCD", 200, 1, N},
      {"KeiroCD", 201, 2, N}, {"HansyokuMochiKubun", 203, 1, N}, {"ImportYear", 204, 4, N},
      {"SanchiName", 208, 20, W}, {"HansyokuFNum", 228, 8, N}, {"HansyokuMNum", 236, 8, N},
  });
  return l;
}

JvLayout Sk() {
  JvLayout l = Begin("SK", 178);
  // The last field holds 14 numbers of eight digits without gaps, from 65 to 176, so its step
  // equals its length.
  l.fields.insert(l.fields.end(), {
      {"KettoNum", 12, 10, N}, {"BirthDate", 22, 8, N}, {"SexCD", 30, 1, N},
      {"HinsyuCD", 31, 1, N}, {"KeiroCD", 32, 2, N}, {"SankuMochiKubun", 34, 1, N},
      {"ImportYear", 35, 4, N}, {"BreederCode", 39, 6, N}, {"SanchiName", 45, 20, W},
      {"HansyokuNum", 65, 8, N, 14, 8},
  });
  return l;
}

}  // namespace

// The layouts are returned by value and no builder fills `buckets` after adding its fields, so
// Find needs a BuildIndex call on them first.
std::vector<JvLayout> MasterJvLayouts() { return {Um(), Ks(), Ch(), Bn(), Br(), Hn(), Sk()}; }

}  // namespace zelq::devtools
