/*
 * Describes seven fixed-position record kinds as compile-time tables and gives each table row a
 * named handle. A kind struct holds the code, the total length and the rows; the namespace after
 * it turns each row into a constant through FieldOf, and a RecordView alias ties the kind to its
 * view. A row gives name, start, width and type. A repeated field adds a count and a stride, and a
 * list inside a repeated block adds a second count and stride. Fields that share a block are
 * separate rows with the same outer count and stride, so one index selects matching values from
 * all of them.
 */
#pragma once
// Horse, jockey, trainer, owner, breeder, breeding-horse and offspring
// masters. Masters whose layout grew in the 4.9 format (UM, BR, HN, SK) are
// given in the older, shorter layout that the stored files use.
// Positions are 1-based (foundation/jv_layout.h); keep each table in the
// published order and length (tests/foundation/jv_layouts_test.cpp).

#include "foundation/jv_layout.h"

// clang-format off
namespace zelq::jv {

using namespace field_types;

// UM
struct UmKind {
  static constexpr std::string_view kKind = "UM";
  // The length is two more than the last position a row covers: RaceCount takes 1573 to 1575,
  // which leaves 1576 and 1577 without a row. The other six kinds here end with the same two
  // uncovered positions, so a length worked out from the last row alone comes out two short.
  static constexpr int kLength = 1577;
  // Starts are absolute, not relative to the row before. Changing a width, count or stride
  // therefore means moving the start of each later row and adjusting kLength by the same amount.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"KettoNum", 12, 10, N}, {"DelKubun", 22, 1, N}, {"RegDate", 23, 8, N},
      {"DelDate", 31, 8, N}, {"BirthDate", 39, 8, N}, {"Bamei", 47, 36, W},
      {"BameiKana", 83, 36, H}, {"BameiEng", 119, 60, H}, {"ZaikyuFlag", 179, 1, N},
      {"UmaKigoCD", 199, 2, N}, {"SexCD", 201, 1, N}, {"HinsyuCD", 202, 1, N},
      {"KeiroCD", 203, 2, N}, {"Ketto3HansyokuNum", 205, 8, N, 14, 44},
      {"Ketto3Bamei", 213, 36, W, 14, 44}, {"TozaiCD", 821, 1, N}, {"ChokyosiCode", 822, 5, N},
      {"ChokyosiRyakusyo", 827, 8, W}, {"Syotai", 835, 20, W}, {"BreederCode", 855, 6, N},
      {"BreederName", 861, 70, W}, {"SanchiName", 931, 20, W}, {"BanusiCode", 951, 6, N},
      {"BanusiName", 957, 64, W}, {"RuikeiHonsyoHeiti", 1021, 9, N},
      {"RuikeiHonsyoSyogai", 1030, 9, N}, {"RuikeiFukaHeichi", 1039, 9, N},
      {"RuikeiFukaSyogai", 1048, 9, N}, {"RuikeiSyutokuHeichi", 1057, 9, N},
      {"RuikeiSyutokuSyogai", 1066, 9, N}, {"ChakuSogo", 1075, 3, N, 6, 3},
      {"ChakuChuo", 1093, 3, N, 6, 3}, {"ChakuSibaChoku", 1111, 3, N, 6, 3},
      {"ChakuSibaMigi", 1129, 3, N, 6, 3}, {"ChakuSibaHidari", 1147, 3, N, 6, 3},
      {"ChakuDirtChoku", 1165, 3, N, 6, 3}, {"ChakuDirtMigi", 1183, 3, N, 6, 3},
      {"ChakuDirtHidari", 1201, 3, N, 6, 3}, {"ChakuSyogai", 1219, 3, N, 6, 3},
      {"ChakuSibaRyo", 1237, 3, N, 6, 3}, {"ChakuSibaYaya", 1255, 3, N, 6, 3},
      {"ChakuSibaOmo", 1273, 3, N, 6, 3}, {"ChakuSibaFuryo", 1291, 3, N, 6, 3},
      {"ChakuDirtRyo", 1309, 3, N, 6, 3}, {"ChakuDirtYaya", 1327, 3, N, 6, 3},
      {"ChakuDirtOmo", 1345, 3, N, 6, 3}, {"ChakuDirtFuryo", 1363, 3, N, 6, 3},
      {"ChakuSyogaiRyo", 1381, 3, N, 6, 3}, {"ChakuSyogaiYaya", 1399, 3, N, 6, 3},
      {"ChakuSyogaiOmo", 1417, 3, N, 6, 3}, {"ChakuSyogaiFuryo", 1435, 3, N, 6, 3},
      {"ChakuSibaShort", 1453, 3, N, 6, 3}, {"ChakuSibaMiddle", 1471, 3, N, 6, 3},
      {"ChakuSibaLong", 1489, 3, N, 6, 3}, {"ChakuDirtShort", 1507, 3, N, 6, 3},
      {"ChakuDirtMiddle", 1525, 3, N, 6, 3}, {"ChakuDirtLong", 1543, 3, N, 6, 3},
      {"Kyakusitu", 1561, 3, N, 4, 3}, {"RaceCount", 1573, 3, N},
  };
};
namespace Um {
// Being constexpr, each handle is resolved during compilation, so no name search is left for run
// time; inline lets several source files include the header and share one definition. The string
// is the only link between handle and row, so renaming a row means changing it in the table and
// here together.
inline constexpr auto RecordSpec = FieldOf<UmKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<UmKind>("DataKubun");
// The first three rows are the same in all seven tables and fill positions 1 to 11. The row that
// follows them starts at 12 in each kind, though its name and width differ: ten wide here, five in
// KS and CH, six in BN and BR, eight in HN.
inline constexpr auto MakeDate = FieldOf<UmKind>("MakeDate");
// The same name does not mean the same place in another kind: KettoNum starts at 12 in UM and SK
// but at 28 in HN. Use the handle from the namespace of the record being read.
inline constexpr auto KettoNum = FieldOf<UmKind>("KettoNum");
inline constexpr auto DelKubun = FieldOf<UmKind>("DelKubun");
inline constexpr auto RegDate = FieldOf<UmKind>("RegDate");
inline constexpr auto DelDate = FieldOf<UmKind>("DelDate");
inline constexpr auto BirthDate = FieldOf<UmKind>("BirthDate");
inline constexpr auto Bamei = FieldOf<UmKind>("Bamei");
inline constexpr auto BameiKana = FieldOf<UmKind>("BameiKana");
inline constexpr auto BameiEng = FieldOf<UmKind>("BameiEng");
inline constexpr auto ZaikyuFlag = FieldOf<UmKind>("ZaikyuFlag");
// Starts at 199 although ZaikyuFlag ends at 179. Positions 180 to 198 have no row, so this start
// cannot be derived by adding up the widths before it.
inline constexpr auto UmaKigoCD = FieldOf<UmKind>("UmaKigoCD");
inline constexpr auto SexCD = FieldOf<UmKind>("SexCD");
inline constexpr auto HinsyuCD = FieldOf<UmKind>("HinsyuCD");
inline constexpr auto KeiroCD = FieldOf<UmKind>("KeiroCD");
// One half of a block of 44 that occurs 14 times: 8 positions for this number, then 36 for
// Ketto3Bamei. Counting from 0, block i starts at 205 + 44 * i, so the last one starts at 777 and
// ends at 820, directly before TozaiCD at 821.
inline constexpr auto Ketto3HansyokuNum = FieldOf<UmKind>("Ketto3HansyokuNum");
// Starts 8 after Ketto3HansyokuNum and uses the same count and stride, which keeps the two in
// step. Index 2 gives the number at 293 to 300 and this name at 301 to 336, both from the same
// block.
inline constexpr auto Ketto3Bamei = FieldOf<UmKind>("Ketto3Bamei");
inline constexpr auto TozaiCD = FieldOf<UmKind>("TozaiCD");
inline constexpr auto ChokyosiCode = FieldOf<UmKind>("ChokyosiCode");
inline constexpr auto ChokyosiRyakusyo = FieldOf<UmKind>("ChokyosiRyakusyo");
inline constexpr auto Syotai = FieldOf<UmKind>("Syotai");
inline constexpr auto BreederCode = FieldOf<UmKind>("BreederCode");
inline constexpr auto BreederName = FieldOf<UmKind>("BreederName");
inline constexpr auto SanchiName = FieldOf<UmKind>("SanchiName");
inline constexpr auto BanusiCode = FieldOf<UmKind>("BanusiCode");
inline constexpr auto BanusiName = FieldOf<UmKind>("BanusiName");
// Spelled Heiti at the end, while RuikeiFukaHeichi and RuikeiSyutokuHeichi use Heichi. The handle
// follows the table's spelling, so the two must be changed together or not at all.
inline constexpr auto RuikeiHonsyoHeiti = FieldOf<UmKind>("RuikeiHonsyoHeiti");
inline constexpr auto RuikeiHonsyoSyogai = FieldOf<UmKind>("RuikeiHonsyoSyogai");
inline constexpr auto RuikeiFukaHeichi = FieldOf<UmKind>("RuikeiFukaHeichi");
inline constexpr auto RuikeiFukaSyogai = FieldOf<UmKind>("RuikeiFukaSyogai");
inline constexpr auto RuikeiSyutokuHeichi = FieldOf<UmKind>("RuikeiSyutokuHeichi");
inline constexpr auto RuikeiSyutokuSyogai = FieldOf<UmKind>("RuikeiSyutokuSyogai");
// First of 27 rows with the same shape, up to ChakuDirtLong: six numbers, each three wide, with a
// stride equal to the width so that they touch. Each row takes 18 positions, and 1075 + 27 * 18
// gives 1561, where Kyakusitu begins. Index 4 of this row is at 1087 to 1089.
inline constexpr auto ChakuSogo = FieldOf<UmKind>("ChakuSogo");
inline constexpr auto ChakuChuo = FieldOf<UmKind>("ChakuChuo");
inline constexpr auto ChakuSibaChoku = FieldOf<UmKind>("ChakuSibaChoku");
inline constexpr auto ChakuSibaMigi = FieldOf<UmKind>("ChakuSibaMigi");
inline constexpr auto ChakuSibaHidari = FieldOf<UmKind>("ChakuSibaHidari");
inline constexpr auto ChakuDirtChoku = FieldOf<UmKind>("ChakuDirtChoku");
inline constexpr auto ChakuDirtMigi = FieldOf<UmKind>("ChakuDirtMigi");
inline constexpr auto ChakuDirtHidari = FieldOf<UmKind>("ChakuDirtHidari");
inline constexpr auto ChakuSyogai = FieldOf<UmKind>("ChakuSyogai");
inline constexpr auto ChakuSibaRyo = FieldOf<UmKind>("ChakuSibaRyo");
inline constexpr auto ChakuSibaYaya = FieldOf<UmKind>("ChakuSibaYaya");
inline constexpr auto ChakuSibaOmo = FieldOf<UmKind>("ChakuSibaOmo");
inline constexpr auto ChakuSibaFuryo = FieldOf<UmKind>("ChakuSibaFuryo");
inline constexpr auto ChakuDirtRyo = FieldOf<UmKind>("ChakuDirtRyo");
inline constexpr auto ChakuDirtYaya = FieldOf<UmKind>("ChakuDirtYaya");
inline constexpr auto ChakuDirtOmo = FieldOf<UmKind>("ChakuDirtOmo");
inline constexpr auto ChakuDirtFuryo = FieldOf<UmKind>("ChakuDirtFuryo");
inline constexpr auto ChakuSyogaiRyo = FieldOf<UmKind>("ChakuSyogaiRyo");
inline constexpr auto ChakuSyogaiYaya = FieldOf<UmKind>("ChakuSyogaiYaya");
inline constexpr auto ChakuSyogaiOmo = FieldOf<UmKind>("ChakuSyogaiOmo");
inline constexpr auto ChakuSyogaiFuryo = FieldOf<UmKind>("ChakuSyogaiFuryo");
// KS and CH have rows of this name too, but there the numbers are six wide and sit inside three
// outer blocks. Here there is a single list of three-wide numbers, so code written for one kind
// does not carry over unchanged.
inline constexpr auto ChakuSibaShort = FieldOf<UmKind>("ChakuSibaShort");
inline constexpr auto ChakuSibaMiddle = FieldOf<UmKind>("ChakuSibaMiddle");
inline constexpr auto ChakuSibaLong = FieldOf<UmKind>("ChakuSibaLong");
inline constexpr auto ChakuDirtShort = FieldOf<UmKind>("ChakuDirtShort");
inline constexpr auto ChakuDirtMiddle = FieldOf<UmKind>("ChakuDirtMiddle");
inline constexpr auto ChakuDirtLong = FieldOf<UmKind>("ChakuDirtLong");
// Holds four numbers, not six as in the Chaku rows before it. A loop that kept the count of six
// would take RaceCount at 1573 as its fifth number and run past the record's 1577 positions on the
// sixth.
inline constexpr auto Kyakusitu = FieldOf<UmKind>("Kyakusitu");
inline constexpr auto RaceCount = FieldOf<UmKind>("RaceCount");
}  // namespace Um
using UmView = RecordView<UmKind>;

// KS
struct KsKind {
  static constexpr std::string_view kKind = "KS";
  // Most of this length is the three yearly blocks: 3 * 1052 = 3156 positions, from 1016 to 4171.
  static constexpr int kLength = 4173;
  // Three different blocks repeat in this record, with strides 67, 64 and 163, followed by the
  // yearly block with stride 1052. Rows of one block must keep the same outer count and stride; a
  // row that differs would drift away from its neighbours from index 1 onwards.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"KisyuCode", 12, 5, N}, {"DelKubun", 17, 1, N}, {"IssueDate", 18, 8, N},
      {"DelDate", 26, 8, N}, {"BirthDate", 34, 8, N}, {"KisyuName", 42, 34, W},
      {"KisyuNameKana", 110, 30, H}, {"KisyuRyakusyo", 140, 8, W}, {"KisyuNameEng", 148, 80, H},
      {"SexCD", 228, 1, N}, {"SikakuCD", 229, 1, N}, {"MinaraiCD", 230, 1, N},
      {"TozaiCD", 231, 1, N}, {"Syotai", 232, 20, W}, {"ChokyosiCode", 252, 5, N},
      {"ChokyosiRyakusyo", 257, 8, W}, {"HatuKiJyoRaceId", 265, 16, N, 2, 67},
      {"HatuKiJyoSyussoTosu", 281, 2, N, 2, 67}, {"HatuKiJyoKettoNum", 283, 10, N, 2, 67},
      {"HatuKiJyoBamei", 293, 36, W, 2, 67}, {"HatuKiJyoKakuteiJyuni", 329, 2, N, 2, 67},
      {"HatuKiJyoIJyoCD", 331, 1, N, 2, 67}, {"HatuSyoriRaceId", 399, 16, N, 2, 64},
      {"HatuSyoriSyussoTosu", 415, 2, N, 2, 64}, {"HatuSyoriKettoNum", 417, 10, N, 2, 64},
      {"HatuSyoriBamei", 427, 36, W, 2, 64}, {"SaikinJyusyoRaceId", 527, 16, N, 3, 163},
      {"SaikinJyusyoHondai", 543, 60, W, 3, 163}, {"SaikinJyusyoRyakusyo10", 603, 20, W, 3, 163},
      {"SaikinJyusyoRyakusyo6", 623, 12, W, 3, 163}, {"SaikinJyusyoRyakusyo3", 635, 6, W, 3, 163},
      {"SaikinJyusyoGradeCD", 641, 1, H, 3, 163}, {"SaikinJyusyoSyussoTosu", 642, 2, N, 3, 163},
      {"SaikinJyusyoKettoNum", 644, 10, N, 3, 163}, {"SaikinJyusyoBamei", 654, 36, W, 3, 163},
      {"SetYear", 1016, 4, N, 3, 1052}, {"HonSyokinHeichi", 1020, 10, N, 3, 1052},
      {"HonSyokinSyogai", 1030, 10, N, 3, 1052}, {"FukaSyokinHeichi", 1040, 10, N, 3, 1052},
      {"FukaSyokinSyogai", 1050, 10, N, 3, 1052}, {"ChakuHeichi", 1060, 6, N, 3, 1052, 6, 6},
      {"ChakuSyogai", 1096, 6, N, 3, 1052, 6, 6},
      {"ChakuSapporoHeichi", 1132, 6, N, 3, 1052, 6, 6},
      {"ChakuSapporoSyogai", 1168, 6, N, 3, 1052, 6, 6},
      {"ChakuHakodateHeichi", 1204, 6, N, 3, 1052, 6, 6},
      {"ChakuHakodateSyogai", 1240, 6, N, 3, 1052, 6, 6},
      {"ChakuFukushimaHeichi", 1276, 6, N, 3, 1052, 6, 6},
      {"ChakuFukushimaSyogai", 1312, 6, N, 3, 1052, 6, 6},
      {"ChakuNiigataHeichi", 1348, 6, N, 3, 1052, 6, 6},
      {"ChakuNiigataSyogai", 1384, 6, N, 3, 1052, 6, 6},
      {"ChakuTokyoHeichi", 1420, 6, N, 3, 1052, 6, 6},
      {"ChakuTokyoSyogai", 1456, 6, N, 3, 1052, 6, 6},
      {"ChakuNakayamaHeichi", 1492, 6, N, 3, 1052, 6, 6},
      {"ChakuNakayamaSyogai", 1528, 6, N, 3, 1052, 6, 6},
      {"ChakuChukyoHeichi", 1564, 6, N, 3, 1052, 6, 6},
      {"ChakuChukyoSyogai", 1600, 6, N, 3, 1052, 6, 6},
      {"ChakuKyotoHeichi", 1636, 6, N, 3, 1052, 6, 6},
      {"ChakuKyotoSyogai", 1672, 6, N, 3, 1052, 6, 6},
      {"ChakuHanshinHeichi", 1708, 6, N, 3, 1052, 6, 6},
      {"ChakuHanshinSyogai", 1744, 6, N, 3, 1052, 6, 6},
      {"ChakuKokuraHeichi", 1780, 6, N, 3, 1052, 6, 6},
      {"ChakuKokuraSyogai", 1816, 6, N, 3, 1052, 6, 6},
      {"ChakuSibaShort", 1852, 6, N, 3, 1052, 6, 6},
      {"ChakuSibaMiddle", 1888, 6, N, 3, 1052, 6, 6},
      {"ChakuSibaLong", 1924, 6, N, 3, 1052, 6, 6}, {"ChakuDirtShort", 1960, 6, N, 3, 1052, 6, 6},
      {"ChakuDirtMiddle", 1996, 6, N, 3, 1052, 6, 6},
      {"ChakuDirtLong", 2032, 6, N, 3, 1052, 6, 6},
  };
};
namespace Ks {
// The handle names repeat across kinds, and the namespace per kind keeps them apart. Pulling two
// of these namespaces into one scope would make names such as RecordSpec ambiguous.
inline constexpr auto RecordSpec = FieldOf<KsKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<KsKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<KsKind>("MakeDate");
inline constexpr auto KisyuCode = FieldOf<KsKind>("KisyuCode");
inline constexpr auto DelKubun = FieldOf<KsKind>("DelKubun");
inline constexpr auto IssueDate = FieldOf<KsKind>("IssueDate");
inline constexpr auto DelDate = FieldOf<KsKind>("DelDate");
inline constexpr auto BirthDate = FieldOf<KsKind>("BirthDate");
inline constexpr auto KisyuName = FieldOf<KsKind>("KisyuName");
// KisyuName ends at 75 and this row starts at 110, so 76 to 109 have no row. CH has no such gap:
// its ChokyosiNameKana starts at 76, right after a name of the same width.
inline constexpr auto KisyuNameKana = FieldOf<KsKind>("KisyuNameKana");
inline constexpr auto KisyuRyakusyo = FieldOf<KsKind>("KisyuRyakusyo");
inline constexpr auto KisyuNameEng = FieldOf<KsKind>("KisyuNameEng");
inline constexpr auto SexCD = FieldOf<KsKind>("SexCD");
inline constexpr auto SikakuCD = FieldOf<KsKind>("SikakuCD");
inline constexpr auto MinaraiCD = FieldOf<KsKind>("MinaraiCD");
inline constexpr auto TozaiCD = FieldOf<KsKind>("TozaiCD");
inline constexpr auto Syotai = FieldOf<KsKind>("Syotai");
// Five wide, the same as ChokyosiCode in UM at 822 and in CH at 12, so codes taken from the three
// kinds have equal length.
inline constexpr auto ChokyosiCode = FieldOf<KsKind>("ChokyosiCode");
inline constexpr auto ChokyosiRyakusyo = FieldOf<KsKind>("ChokyosiRyakusyo");
// Opens a block made of six rows whose widths add up to the stride: 16 + 2 + 10 + 36 + 2 + 1 = 67.
// The two blocks start at 265 and 332 and end at 398.
inline constexpr auto HatuKiJyoRaceId = FieldOf<KsKind>("HatuKiJyoRaceId");
inline constexpr auto HatuKiJyoSyussoTosu = FieldOf<KsKind>("HatuKiJyoSyussoTosu");
inline constexpr auto HatuKiJyoKettoNum = FieldOf<KsKind>("HatuKiJyoKettoNum");
inline constexpr auto HatuKiJyoBamei = FieldOf<KsKind>("HatuKiJyoBamei");
inline constexpr auto HatuKiJyoKakuteiJyuni = FieldOf<KsKind>("HatuKiJyoKakuteiJyuni");
inline constexpr auto HatuKiJyoIJyoCD = FieldOf<KsKind>("HatuKiJyoIJyoCD");
// Has the first four rows of the HatuKiJyo block but not the last two, so the stride is 16 + 2 +
// 10 + 36 = 64. The second block starts at 463; using 67 here would read it three positions too
// late.
inline constexpr auto HatuSyoriRaceId = FieldOf<KsKind>("HatuSyoriRaceId");
inline constexpr auto HatuSyoriSyussoTosu = FieldOf<KsKind>("HatuSyoriSyussoTosu");
inline constexpr auto HatuSyoriKettoNum = FieldOf<KsKind>("HatuSyoriKettoNum");
inline constexpr auto HatuSyoriBamei = FieldOf<KsKind>("HatuSyoriBamei");
// Nine rows share this block, and their widths add up to 163. The three blocks start at 527, 690
// and 853, and the last one ends at 1015, directly before SetYear.
inline constexpr auto SaikinJyusyoRaceId = FieldOf<KsKind>("SaikinJyusyoRaceId");
inline constexpr auto SaikinJyusyoHondai = FieldOf<KsKind>("SaikinJyusyoHondai");
// The number in the three Ryakusyo names is half the width of the row: 10 is 20 wide, 6 is 12 wide
// and 3 is 6 wide. Take sizes from the row and not from the name.
inline constexpr auto SaikinJyusyoRyakusyo10 = FieldOf<KsKind>("SaikinJyusyoRyakusyo10");
inline constexpr auto SaikinJyusyoRyakusyo6 = FieldOf<KsKind>("SaikinJyusyoRyakusyo6");
inline constexpr auto SaikinJyusyoRyakusyo3 = FieldOf<KsKind>("SaikinJyusyoRyakusyo3");
inline constexpr auto SaikinJyusyoGradeCD = FieldOf<KsKind>("SaikinJyusyoGradeCD");
inline constexpr auto SaikinJyusyoSyussoTosu = FieldOf<KsKind>("SaikinJyusyoSyussoTosu");
inline constexpr auto SaikinJyusyoKettoNum = FieldOf<KsKind>("SaikinJyusyoKettoNum");
inline constexpr auto SaikinJyusyoBamei = FieldOf<KsKind>("SaikinJyusyoBamei");
// Opens the yearly block. Its stride is 4 for this row, 4 * 10 for the amounts and 28 * 36 for the
// Chaku rows, which makes 1052, so the blocks start at 1016, 2068 and 3120. Adding one more Chaku
// row would raise the stride of every row in the block by 36 and kLength by 108.
inline constexpr auto SetYear = FieldOf<KsKind>("SetYear");
// Ten positions can hold a decimal number up to 9999999999, which does not fit in 32 bits, so a
// converted amount needs a wider integer type.
inline constexpr auto HonSyokinHeichi = FieldOf<KsKind>("HonSyokinHeichi");
inline constexpr auto HonSyokinSyogai = FieldOf<KsKind>("HonSyokinSyogai");
inline constexpr auto FukaSyokinHeichi = FieldOf<KsKind>("FukaSyokinHeichi");
inline constexpr auto FukaSyokinSyogai = FieldOf<KsKind>("FukaSyokinSyogai");
// Repeats on two levels: three yearly blocks 1052 apart, and in each of them six numbers 6 apart.
// Counting from 0, number j of block i starts at 1060 + 1052 * i + 6 * j; for i = 2 and j = 3 that
// is 3182, and the value ends at 3187. Swapping the two indexes still gives a position inside the
// record for small values, but the wrong number.
inline constexpr auto ChakuHeichi = FieldOf<KsKind>("ChakuHeichi");
inline constexpr auto ChakuSyogai = FieldOf<KsKind>("ChakuSyogai");
// The ten racecourses follow in pairs, Heichi then Syogai, with 36 positions per row and so 72 per
// pair. Tokyo is the fifth pair, which gives 1132 + 4 * 72 = 1420. Inserting or reordering a pair
// moves the rows after it.
inline constexpr auto ChakuSapporoHeichi = FieldOf<KsKind>("ChakuSapporoHeichi");
inline constexpr auto ChakuSapporoSyogai = FieldOf<KsKind>("ChakuSapporoSyogai");
inline constexpr auto ChakuHakodateHeichi = FieldOf<KsKind>("ChakuHakodateHeichi");
inline constexpr auto ChakuHakodateSyogai = FieldOf<KsKind>("ChakuHakodateSyogai");
inline constexpr auto ChakuFukushimaHeichi = FieldOf<KsKind>("ChakuFukushimaHeichi");
inline constexpr auto ChakuFukushimaSyogai = FieldOf<KsKind>("ChakuFukushimaSyogai");
inline constexpr auto ChakuNiigataHeichi = FieldOf<KsKind>("ChakuNiigataHeichi");
inline constexpr auto ChakuNiigataSyogai = FieldOf<KsKind>("ChakuNiigataSyogai");
inline constexpr auto ChakuTokyoHeichi = FieldOf<KsKind>("ChakuTokyoHeichi");
inline constexpr auto ChakuTokyoSyogai = FieldOf<KsKind>("ChakuTokyoSyogai");
inline constexpr auto ChakuNakayamaHeichi = FieldOf<KsKind>("ChakuNakayamaHeichi");
inline constexpr auto ChakuNakayamaSyogai = FieldOf<KsKind>("ChakuNakayamaSyogai");
inline constexpr auto ChakuChukyoHeichi = FieldOf<KsKind>("ChakuChukyoHeichi");
inline constexpr auto ChakuChukyoSyogai = FieldOf<KsKind>("ChakuChukyoSyogai");
inline constexpr auto ChakuKyotoHeichi = FieldOf<KsKind>("ChakuKyotoHeichi");
inline constexpr auto ChakuKyotoSyogai = FieldOf<KsKind>("ChakuKyotoSyogai");
inline constexpr auto ChakuHanshinHeichi = FieldOf<KsKind>("ChakuHanshinHeichi");
inline constexpr auto ChakuHanshinSyogai = FieldOf<KsKind>("ChakuHanshinSyogai");
inline constexpr auto ChakuKokuraHeichi = FieldOf<KsKind>("ChakuKokuraHeichi");
inline constexpr auto ChakuKokuraSyogai = FieldOf<KsKind>("ChakuKokuraSyogai");
// From here the rows are no longer paired. Six single rows, still 36 apart, close the yearly block
// at 2067, and the next block's SetYear follows at 2068.
inline constexpr auto ChakuSibaShort = FieldOf<KsKind>("ChakuSibaShort");
inline constexpr auto ChakuSibaMiddle = FieldOf<KsKind>("ChakuSibaMiddle");
inline constexpr auto ChakuSibaLong = FieldOf<KsKind>("ChakuSibaLong");
inline constexpr auto ChakuDirtShort = FieldOf<KsKind>("ChakuDirtShort");
inline constexpr auto ChakuDirtMiddle = FieldOf<KsKind>("ChakuDirtMiddle");
// The last number of the third block starts at 2032 + 2 * 1052 + 5 * 6 = 4166 and ends at 4171,
// the final position that a row covers.
inline constexpr auto ChakuDirtLong = FieldOf<KsKind>("ChakuDirtLong");
}  // namespace Ks
using KsView = RecordView<KsKind>;

// CH
struct ChKind {
  static constexpr std::string_view kKind = "CH";
  // Shorter than KS by 311, which is also the distance between the two tables from
  // SaikinJyusyoRaceId onwards.
  static constexpr int kLength = 3862;
  // The rows from SaikinJyusyoRaceId to ChakuDirtLong repeat those of KsKind with each start
  // lowered by 311; widths, counts and strides are the same. A change to that part of one table
  // should be compared with the other. The rows before it differ, because this kind has no
  // HatuKiJyo or HatuSyori blocks.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"ChokyosiCode", 12, 5, N}, {"DelKubun", 17, 1, N}, {"IssueDate", 18, 8, N},
      {"DelDate", 26, 8, N}, {"BirthDate", 34, 8, N}, {"ChokyosiName", 42, 34, W},
      {"ChokyosiNameKana", 76, 30, H}, {"ChokyosiRyakusyo", 106, 8, W},
      {"ChokyosiNameEng", 114, 80, H}, {"SexCD", 194, 1, N}, {"TozaiCD", 195, 1, N},
      {"Syotai", 196, 20, W}, {"SaikinJyusyoRaceId", 216, 16, N, 3, 163},
      {"SaikinJyusyoHondai", 232, 60, W, 3, 163}, {"SaikinJyusyoRyakusyo10", 292, 20, W, 3, 163},
      {"SaikinJyusyoRyakusyo6", 312, 12, W, 3, 163}, {"SaikinJyusyoRyakusyo3", 324, 6, W, 3, 163},
      {"SaikinJyusyoGradeCD", 330, 1, H, 3, 163}, {"SaikinJyusyoSyussoTosu", 331, 2, N, 3, 163},
      {"SaikinJyusyoKettoNum", 333, 10, N, 3, 163}, {"SaikinJyusyoBamei", 343, 36, W, 3, 163},
      {"SetYear", 705, 4, N, 3, 1052}, {"HonSyokinHeichi", 709, 10, N, 3, 1052},
      {"HonSyokinSyogai", 719, 10, N, 3, 1052}, {"FukaSyokinHeichi", 729, 10, N, 3, 1052},
      {"FukaSyokinSyogai", 739, 10, N, 3, 1052}, {"ChakuHeichi", 749, 6, N, 3, 1052, 6, 6},
      {"ChakuSyogai", 785, 6, N, 3, 1052, 6, 6}, {"ChakuSapporoHeichi", 821, 6, N, 3, 1052, 6, 6},
      {"ChakuSapporoSyogai", 857, 6, N, 3, 1052, 6, 6},
      {"ChakuHakodateHeichi", 893, 6, N, 3, 1052, 6, 6},
      {"ChakuHakodateSyogai", 929, 6, N, 3, 1052, 6, 6},
      {"ChakuFukushimaHeichi", 965, 6, N, 3, 1052, 6, 6},
      {"ChakuFukushimaSyogai", 1001, 6, N, 3, 1052, 6, 6},
      {"ChakuNiigataHeichi", 1037, 6, N, 3, 1052, 6, 6},
      {"ChakuNiigataSyogai", 1073, 6, N, 3, 1052, 6, 6},
      {"ChakuTokyoHeichi", 1109, 6, N, 3, 1052, 6, 6},
      {"ChakuTokyoSyogai", 1145, 6, N, 3, 1052, 6, 6},
      {"ChakuNakayamaHeichi", 1181, 6, N, 3, 1052, 6, 6},
      {"ChakuNakayamaSyogai", 1217, 6, N, 3, 1052, 6, 6},
      {"ChakuChukyoHeichi", 1253, 6, N, 3, 1052, 6, 6},
      {"ChakuChukyoSyogai", 1289, 6, N, 3, 1052, 6, 6},
      {"ChakuKyotoHeichi", 1325, 6, N, 3, 1052, 6, 6},
      {"ChakuKyotoSyogai", 1361, 6, N, 3, 1052, 6, 6},
      {"ChakuHanshinHeichi", 1397, 6, N, 3, 1052, 6, 6},
      {"ChakuHanshinSyogai", 1433, 6, N, 3, 1052, 6, 6},
      {"ChakuKokuraHeichi", 1469, 6, N, 3, 1052, 6, 6},
      {"ChakuKokuraSyogai", 1505, 6, N, 3, 1052, 6, 6},
      {"ChakuSibaShort", 1541, 6, N, 3, 1052, 6, 6},
      {"ChakuSibaMiddle", 1577, 6, N, 3, 1052, 6, 6},
      {"ChakuSibaLong", 1613, 6, N, 3, 1052, 6, 6}, {"ChakuDirtShort", 1649, 6, N, 3, 1052, 6, 6},
      {"ChakuDirtMiddle", 1685, 6, N, 3, 1052, 6, 6},
      {"ChakuDirtLong", 1721, 6, N, 3, 1052, 6, 6},
  };
};
namespace Ch {
inline constexpr auto RecordSpec = FieldOf<ChKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<ChKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<ChKind>("MakeDate");
inline constexpr auto ChokyosiCode = FieldOf<ChKind>("ChokyosiCode");
inline constexpr auto DelKubun = FieldOf<ChKind>("DelKubun");
inline constexpr auto IssueDate = FieldOf<ChKind>("IssueDate");
inline constexpr auto DelDate = FieldOf<ChKind>("DelDate");
inline constexpr auto BirthDate = FieldOf<ChKind>("BirthDate");
inline constexpr auto ChokyosiName = FieldOf<ChKind>("ChokyosiName");
inline constexpr auto ChokyosiNameKana = FieldOf<ChKind>("ChokyosiNameKana");
inline constexpr auto ChokyosiRyakusyo = FieldOf<ChKind>("ChokyosiRyakusyo");
inline constexpr auto ChokyosiNameEng = FieldOf<ChKind>("ChokyosiNameEng");
inline constexpr auto SexCD = FieldOf<ChKind>("SexCD");
inline constexpr auto TozaiCD = FieldOf<ChKind>("TozaiCD");
inline constexpr auto Syotai = FieldOf<ChKind>("Syotai");
// The three blocks of 163 start at 216, 379 and 542 and end at 704, so the yearly part begins at
// 705.
inline constexpr auto SaikinJyusyoRaceId = FieldOf<ChKind>("SaikinJyusyoRaceId");
inline constexpr auto SaikinJyusyoHondai = FieldOf<ChKind>("SaikinJyusyoHondai");
inline constexpr auto SaikinJyusyoRyakusyo10 = FieldOf<ChKind>("SaikinJyusyoRyakusyo10");
inline constexpr auto SaikinJyusyoRyakusyo6 = FieldOf<ChKind>("SaikinJyusyoRyakusyo6");
inline constexpr auto SaikinJyusyoRyakusyo3 = FieldOf<ChKind>("SaikinJyusyoRyakusyo3");
inline constexpr auto SaikinJyusyoGradeCD = FieldOf<ChKind>("SaikinJyusyoGradeCD");
inline constexpr auto SaikinJyusyoSyussoTosu = FieldOf<ChKind>("SaikinJyusyoSyussoTosu");
inline constexpr auto SaikinJyusyoKettoNum = FieldOf<ChKind>("SaikinJyusyoKettoNum");
inline constexpr auto SaikinJyusyoBamei = FieldOf<ChKind>("SaikinJyusyoBamei");
// The yearly blocks start at 705, 1757 and 2809. Each one begins with its own SetYear, so the year
// for a set of figures has to be read with the same outer index as the figures.
inline constexpr auto SetYear = FieldOf<ChKind>("SetYear");
inline constexpr auto HonSyokinHeichi = FieldOf<ChKind>("HonSyokinHeichi");
inline constexpr auto HonSyokinSyogai = FieldOf<ChKind>("HonSyokinSyogai");
inline constexpr auto FukaSyokinHeichi = FieldOf<ChKind>("FukaSyokinHeichi");
inline constexpr auto FukaSyokinSyogai = FieldOf<ChKind>("FukaSyokinSyogai");
// Starts 44 after SetYear, behind the year and four amounts. The first number of the second block
// is at 749 + 1052 = 1801.
inline constexpr auto ChakuHeichi = FieldOf<ChKind>("ChakuHeichi");
inline constexpr auto ChakuSyogai = FieldOf<ChKind>("ChakuSyogai");
inline constexpr auto ChakuSapporoHeichi = FieldOf<ChKind>("ChakuSapporoHeichi");
inline constexpr auto ChakuSapporoSyogai = FieldOf<ChKind>("ChakuSapporoSyogai");
inline constexpr auto ChakuHakodateHeichi = FieldOf<ChKind>("ChakuHakodateHeichi");
inline constexpr auto ChakuHakodateSyogai = FieldOf<ChKind>("ChakuHakodateSyogai");
inline constexpr auto ChakuFukushimaHeichi = FieldOf<ChKind>("ChakuFukushimaHeichi");
inline constexpr auto ChakuFukushimaSyogai = FieldOf<ChKind>("ChakuFukushimaSyogai");
inline constexpr auto ChakuNiigataHeichi = FieldOf<ChKind>("ChakuNiigataHeichi");
inline constexpr auto ChakuNiigataSyogai = FieldOf<ChKind>("ChakuNiigataSyogai");
inline constexpr auto ChakuTokyoHeichi = FieldOf<ChKind>("ChakuTokyoHeichi");
inline constexpr auto ChakuTokyoSyogai = FieldOf<ChKind>("ChakuTokyoSyogai");
inline constexpr auto ChakuNakayamaHeichi = FieldOf<ChKind>("ChakuNakayamaHeichi");
inline constexpr auto ChakuNakayamaSyogai = FieldOf<ChKind>("ChakuNakayamaSyogai");
inline constexpr auto ChakuChukyoHeichi = FieldOf<ChKind>("ChakuChukyoHeichi");
inline constexpr auto ChakuChukyoSyogai = FieldOf<ChKind>("ChakuChukyoSyogai");
inline constexpr auto ChakuKyotoHeichi = FieldOf<ChKind>("ChakuKyotoHeichi");
inline constexpr auto ChakuKyotoSyogai = FieldOf<ChKind>("ChakuKyotoSyogai");
inline constexpr auto ChakuHanshinHeichi = FieldOf<ChKind>("ChakuHanshinHeichi");
inline constexpr auto ChakuHanshinSyogai = FieldOf<ChKind>("ChakuHanshinSyogai");
inline constexpr auto ChakuKokuraHeichi = FieldOf<ChKind>("ChakuKokuraHeichi");
inline constexpr auto ChakuKokuraSyogai = FieldOf<ChKind>("ChakuKokuraSyogai");
inline constexpr auto ChakuSibaShort = FieldOf<ChKind>("ChakuSibaShort");
inline constexpr auto ChakuSibaMiddle = FieldOf<ChKind>("ChakuSibaMiddle");
inline constexpr auto ChakuSibaLong = FieldOf<ChKind>("ChakuSibaLong");
inline constexpr auto ChakuDirtShort = FieldOf<ChKind>("ChakuDirtShort");
inline constexpr auto ChakuDirtMiddle = FieldOf<ChKind>("ChakuDirtMiddle");
// With outer index 2 and inner index 5 this reaches 1721 + 2104 + 30 = 3855 and ends at 3860, two
// short of kLength.
inline constexpr auto ChakuDirtLong = FieldOf<ChKind>("ChakuDirtLong");
}  // namespace Ch
using ChView = RecordView<ChKind>;

// BN
struct BnKind {
  static constexpr std::string_view kKind = "BN";
  // The yearly blocks end at 356 + 2 * 60 - 1 = 475, and the two uncovered positions make 477.
  static constexpr int kLength = 477;
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"BanusiCode", 12, 6, N}, {"BanusiNameCo", 18, 64, W}, {"BanusiName", 82, 64, W},
      {"BanusiNameKana", 146, 50, H}, {"BanusiNameEng", 196, 100, H}, {"Fukusyoku", 296, 60, W},
      {"SetYear", 356, 4, N, 2, 60}, {"HonSyokinTotal", 360, 10, N, 2, 60},
      {"FukaSyokinTotal", 370, 10, N, 2, 60}, {"ChakuKaisu", 380, 6, N, 2, 60, 6, 6},
  };
};
namespace Bn {
inline constexpr auto RecordSpec = FieldOf<BnKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<BnKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<BnKind>("MakeDate");
inline constexpr auto BanusiCode = FieldOf<BnKind>("BanusiCode");
// Two name rows of 64 lie next to each other, this one at 18 to 81 and BanusiName at 82 to 145.
// BanusiName in UM is 64 wide as well.
inline constexpr auto BanusiNameCo = FieldOf<BnKind>("BanusiNameCo");
inline constexpr auto BanusiName = FieldOf<BnKind>("BanusiName");
inline constexpr auto BanusiNameKana = FieldOf<BnKind>("BanusiNameKana");
inline constexpr auto BanusiNameEng = FieldOf<BnKind>("BanusiNameEng");
inline constexpr auto Fukusyoku = FieldOf<BnKind>("Fukusyoku");
// There are two yearly blocks here, not three as in KS and CH, and they start at 356 and 416. The
// stride is 4 + 10 + 10 + 36 = 60. A loop over years should take its bound from this kind's row.
inline constexpr auto SetYear = FieldOf<BnKind>("SetYear");
// One amount covers the year here, where KS and CH have separate Heichi and Syogai rows.
inline constexpr auto HonSyokinTotal = FieldOf<BnKind>("HonSyokinTotal");
inline constexpr auto FukaSyokinTotal = FieldOf<BnKind>("FukaSyokinTotal");
// Six numbers of six positions inside each yearly block. The last number of the second block
// starts at 380 + 60 + 30 = 470 and ends at 475.
inline constexpr auto ChakuKaisu = FieldOf<BnKind>("ChakuKaisu");
}  // namespace Bn
using BnView = RecordView<BnKind>;

// BR
struct BrKind {
  static constexpr std::string_view kKind = "BR";
  // Exactly 60 more than BN. The yearly part has the same four rows with each start 60 higher.
  static constexpr int kLength = 537;
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"BreederCode", 12, 6, N}, {"BreederNameCo", 18, 70, W}, {"BreederName", 88, 70, W},
      {"BreederNameKana", 158, 70, H}, {"BreederNameEng", 228, 168, H}, {"Address", 396, 20, W},
      {"SetYear", 416, 4, N, 2, 60}, {"HonSyokinTotal", 420, 10, N, 2, 60},
      {"FukaSyokinTotal", 430, 10, N, 2, 60}, {"ChakuKaisu", 440, 6, N, 2, 60, 6, 6},
  };
};
namespace Br {
inline constexpr auto RecordSpec = FieldOf<BrKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<BrKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<BrKind>("MakeDate");
inline constexpr auto BreederCode = FieldOf<BrKind>("BreederCode");
// Both this row and BreederName are 70 wide, like BreederName in UM, whereas the owner names in BN
// are 64.
inline constexpr auto BreederNameCo = FieldOf<BrKind>("BreederNameCo");
inline constexpr auto BreederName = FieldOf<BrKind>("BreederName");
inline constexpr auto BreederNameKana = FieldOf<BrKind>("BreederNameKana");
// At 168 positions this is the widest single value in these tables, so a buffer sized for the 100
// of BanusiNameEng would be too small.
inline constexpr auto BreederNameEng = FieldOf<BrKind>("BreederNameEng");
inline constexpr auto Address = FieldOf<BrKind>("Address");
// The two yearly blocks start at 416 and 476 and end at 535.
inline constexpr auto SetYear = FieldOf<BrKind>("SetYear");
inline constexpr auto HonSyokinTotal = FieldOf<BrKind>("HonSyokinTotal");
inline constexpr auto FukaSyokinTotal = FieldOf<BrKind>("FukaSyokinTotal");
inline constexpr auto ChakuKaisu = FieldOf<BrKind>("ChakuKaisu");
}  // namespace Br
using BrView = RecordView<BrKind>;

// HN
struct HnKind {
  static constexpr std::string_view kKind = "HN";
  // No row in this kind repeats, so the length follows from HansyokuMNum, which ends at 243, plus
  // the two uncovered positions.
  static constexpr int kLength = 245;
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"HansyokuNum", 12, 8, N}, {"KettoNum", 28, 10, N}, {"DelKubun", 38, 1, N},
      {"Bamei", 39, 36, W}, {"BameiKana", 75, 40, H}, {"BameiEng", 115, 80, H},
      {"BirthYear", 195, 4, N}, {"SexCD", 199, 1, N}, {"HinsyuCD", 200, 1, N},
      {"KeiroCD", 201, 2, N}, {"HansyokuMochiKubun", 203, 1, N}, {"ImportYear", 204, 4, N},
      {"SanchiName", 208, 20, W}, {"HansyokuFNum", 228, 8, N}, {"HansyokuMNum", 236, 8, N},
  };
};
namespace Hn {
inline constexpr auto RecordSpec = FieldOf<HnKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<HnKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<HnKind>("MakeDate");
inline constexpr auto HansyokuNum = FieldOf<HnKind>("HansyokuNum");
// Starts at 28 although HansyokuNum ends at 19, which leaves 20 to 27 without a row.
inline constexpr auto KettoNum = FieldOf<HnKind>("KettoNum");
inline constexpr auto DelKubun = FieldOf<HnKind>("DelKubun");
inline constexpr auto Bamei = FieldOf<HnKind>("Bamei");
// Wider than the row of the same name in UM, 40 against 36, and BameiEng is 80 here against 60
// there. Storage shared by both kinds has to be sized for this one.
inline constexpr auto BameiKana = FieldOf<HnKind>("BameiKana");
inline constexpr auto BameiEng = FieldOf<HnKind>("BameiEng");
inline constexpr auto BirthYear = FieldOf<HnKind>("BirthYear");
inline constexpr auto SexCD = FieldOf<HnKind>("SexCD");
inline constexpr auto HinsyuCD = FieldOf<HnKind>("HinsyuCD");
inline constexpr auto KeiroCD = FieldOf<HnKind>("KeiroCD");
inline constexpr auto HansyokuMochiKubun = FieldOf<HnKind>("HansyokuMochiKubun");
inline constexpr auto ImportYear = FieldOf<HnKind>("ImportYear");
inline constexpr auto SanchiName = FieldOf<HnKind>("SanchiName");
// This row and HansyokuMNum are eight wide, the same as HansyokuNum in this kind and in SK and as
// Ketto3HansyokuNum in UM. Changing the width of one of these numbers raises the same question for
// the others.
inline constexpr auto HansyokuFNum = FieldOf<HnKind>("HansyokuFNum");
inline constexpr auto HansyokuMNum = FieldOf<HnKind>("HansyokuMNum");
}  // namespace Hn
using HnView = RecordView<HnKind>;

// SK
struct SkKind {
  static constexpr std::string_view kKind = "SK";
  static constexpr int kLength = 178;
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"KettoNum", 12, 10, N}, {"BirthDate", 22, 8, N}, {"SexCD", 30, 1, N},
      {"HinsyuCD", 31, 1, N}, {"KeiroCD", 32, 2, N}, {"SankuMochiKubun", 34, 1, N},
      {"ImportYear", 35, 4, N}, {"BreederCode", 39, 6, N}, {"SanchiName", 45, 20, W},
      {"HansyokuNum", 65, 8, N, 14, 8},
  };
};
namespace Sk {
inline constexpr auto RecordSpec = FieldOf<SkKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<SkKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<SkKind>("MakeDate");
inline constexpr auto KettoNum = FieldOf<SkKind>("KettoNum");
inline constexpr auto BirthDate = FieldOf<SkKind>("BirthDate");
inline constexpr auto SexCD = FieldOf<SkKind>("SexCD");
inline constexpr auto HinsyuCD = FieldOf<SkKind>("HinsyuCD");
inline constexpr auto KeiroCD = FieldOf<SkKind>("KeiroCD");
inline constexpr auto SankuMochiKubun = FieldOf<SkKind>("SankuMochiKubun");
inline constexpr auto ImportYear = FieldOf<SkKind>("ImportYear");
// Six wide, as in BR at 12 and in UM at 855.
inline constexpr auto BreederCode = FieldOf<SkKind>("BreederCode");
inline constexpr auto SanchiName = FieldOf<SkKind>("SanchiName");
// Fourteen numbers stored back to back, since the stride equals the width of 8. UM also has
// fourteen but with a stride of 44, because a name follows each number there. Index 13 starts at
// 65 + 13 * 8 = 169 and ends at 176, two before kLength. In HN the same name is a single value at
// 12.
inline constexpr auto HansyokuNum = FieldOf<SkKind>("HansyokuNum");
}  // namespace Sk
using SkView = RecordView<SkKind>;

}  // namespace zelq::jv
// clang-format on
