/*
 * Describes three fixed-length record kinds as compile-time tables. Each kind struct pairs a
 * two-character tag and a total length with a table giving every listed field's name, start, width
 * and type, plus a repeat count and stride where the field repeats. The struct is then the
 * template argument both for the FieldOf constants in the matching namespace and for the
 * RecordView alias below it. The three tables start with the same nine fields over positions 1 to
 * 27 and diverge from 28 on. Nothing here holds runtime state, so a wrong number in a table shifts
 * what is read through its constant and not the record itself.
 */
#pragma once
// Race (RA), runner (SE) and payout (HR) records.
// Positions are 1-based (foundation/jv_layout.h); keep each table in the
// published order and length (tests/foundation/jv_layouts_test.cpp).

#include "foundation/jv_layout.h"

// clang-format off
namespace zelq::jv {

using namespace field_types;

// RA
struct RaKind {
  // The tag has the same two-character width as the RecordSpec field at position 1 of the table.
  static constexpr std::string_view kKind = "RA";
  // The last listed field, RecordUpKubun, sits at 1270, so the length counts two more positions,
  // 1271 and 1272, that no entry covers. Don't derive the length from the last entry alone.
  static constexpr int kLength = 1272;
  // An entry reads name, 1-based start, width, type, then optionally repeat count and stride.
  // Entries with four values leave the last two to FieldInfo's defaults. Occurrence i, counted
  // from 0, starts at start + i * stride. The listed fields tile positions 1 to 1270 without a
  // gap, so changing one width or count means moving every later start. The array bound is
  // deduced, so a new entry needs no count to be updated.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"YoubiCD", 28, 1, N}, {"TokuNum", 29, 4, N}, {"Hondai", 33, 60, W},
      {"Fukudai", 93, 60, W}, {"Kakko", 153, 60, W}, {"HondaiEng", 213, 120, H},
      {"FukudaiEng", 333, 120, H}, {"KakkoEng", 453, 120, H}, {"Ryakusyo10", 573, 20, W},
      {"Ryakusyo6", 593, 12, W}, {"Ryakusyo3", 605, 6, W}, {"Kubun", 611, 1, N},
      {"Nkai", 612, 3, N}, {"GradeCD", 615, 1, H}, {"GradeCDBefore", 616, 1, H},
      {"SyubetuCD", 617, 2, N}, {"KigoCD", 619, 3, H}, {"JyuryoCD", 622, 1, N},
      {"JyokenCD", 623, 3, N, 5, 3}, {"JyokenName", 638, 60, W}, {"Kyori", 698, 4, N},
      {"KyoriBefore", 702, 4, N}, {"TrackCD", 706, 2, N}, {"TrackCDBefore", 708, 2, N},
      {"CourseKubunCD", 710, 2, H}, {"CourseKubunCDBefore", 712, 2, H},
      {"Honsyokin", 714, 8, N, 7, 8}, {"HonsyokinBefore", 770, 8, N, 5, 8},
      {"Fukasyokin", 810, 8, N, 5, 8}, {"FukasyokinBefore", 850, 8, N, 3, 8},
      {"HassoTime", 874, 4, N}, {"HassoTimeBefore", 878, 4, N}, {"TorokuTosu", 882, 2, N},
      {"SyussoTosu", 884, 2, N}, {"NyusenTosu", 886, 2, N}, {"TenkoCD", 888, 1, N},
      {"SibaBabaCD", 889, 1, N}, {"DirtBabaCD", 890, 1, N}, {"LapTime", 891, 3, N, 25, 3},
      {"SyogaiMileTime", 966, 4, N}, {"HaronTimeS3", 970, 3, N}, {"HaronTimeS4", 973, 3, N},
      {"HaronTimeL3", 976, 3, N}, {"HaronTimeL4", 979, 3, N}, {"Corner", 982, 1, N, 4, 72},
      {"Syukaisu", 983, 1, N, 4, 72}, {"Jyuni", 984, 70, H, 4, 72}, {"RecordUpKubun", 1270, 1, N},
  };
};
namespace Ra {
// Each constant is the result of a lookup by name in the kind's table, and constexpr forces that
// lookup to finish at compile time. The string has to match the table's spelling exactly, so
// rename an entry and its constant's string together. Being inline, the constants can sit in a
// header included by many source files without duplicate definitions.
inline constexpr auto RecordSpec = FieldOf<RaKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<RaKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<RaKind>("MakeDate");
inline constexpr auto Year = FieldOf<RaKind>("Year");
inline constexpr auto MonthDay = FieldOf<RaKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<RaKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<RaKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<RaKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<RaKind>("RaceNum");
inline constexpr auto YoubiCD = FieldOf<RaKind>("YoubiCD");
inline constexpr auto TokuNum = FieldOf<RaKind>("TokuNum");
inline constexpr auto Hondai = FieldOf<RaKind>("Hondai");
inline constexpr auto Fukudai = FieldOf<RaKind>("Fukudai");
inline constexpr auto Kakko = FieldOf<RaKind>("Kakko");
inline constexpr auto HondaiEng = FieldOf<RaKind>("HondaiEng");
inline constexpr auto FukudaiEng = FieldOf<RaKind>("FukudaiEng");
inline constexpr auto KakkoEng = FieldOf<RaKind>("KakkoEng");
inline constexpr auto Ryakusyo10 = FieldOf<RaKind>("Ryakusyo10");
inline constexpr auto Ryakusyo6 = FieldOf<RaKind>("Ryakusyo6");
inline constexpr auto Ryakusyo3 = FieldOf<RaKind>("Ryakusyo3");
inline constexpr auto Kubun = FieldOf<RaKind>("Kubun");
inline constexpr auto Nkai = FieldOf<RaKind>("Nkai");
inline constexpr auto GradeCD = FieldOf<RaKind>("GradeCD");
inline constexpr auto GradeCDBefore = FieldOf<RaKind>("GradeCDBefore");
inline constexpr auto SyubetuCD = FieldOf<RaKind>("SyubetuCD");
inline constexpr auto KigoCD = FieldOf<RaKind>("KigoCD");
inline constexpr auto JyuryoCD = FieldOf<RaKind>("JyuryoCD");
// Five adjacent codes of width 3: they start at 623, 626, 629, 632 and 635, and JyokenName follows
// at 638. The stride equals the width, so there is no padding between them.
inline constexpr auto JyokenCD = FieldOf<RaKind>("JyokenCD");
inline constexpr auto JyokenName = FieldOf<RaKind>("JyokenName");
inline constexpr auto Kyori = FieldOf<RaKind>("Kyori");
inline constexpr auto KyoriBefore = FieldOf<RaKind>("KyoriBefore");
inline constexpr auto TrackCD = FieldOf<RaKind>("TrackCD");
inline constexpr auto TrackCDBefore = FieldOf<RaKind>("TrackCDBefore");
inline constexpr auto CourseKubunCD = FieldOf<RaKind>("CourseKubunCD");
inline constexpr auto CourseKubunCDBefore = FieldOf<RaKind>("CourseKubunCDBefore");
// Seven amounts of width 8, from 714 up to 769. SE has a field of the same name that occurs once,
// at 366, so take the constant from the namespace that matches the record.
inline constexpr auto Honsyokin = FieldOf<RaKind>("Honsyokin");
// Holds five occurrences against seven in Honsyokin, so the two can't share a loop bound. A sixth
// one would start at 770 + 5 * 8 = 810, which is already Fukasyokin.
inline constexpr auto HonsyokinBefore = FieldOf<RaKind>("HonsyokinBefore");
inline constexpr auto Fukasyokin = FieldOf<RaKind>("Fukasyokin");
// Three occurrences against five in Fukasyokin; the third ends at 873, right before HassoTime.
inline constexpr auto FukasyokinBefore = FieldOf<RaKind>("FukasyokinBefore");
inline constexpr auto HassoTime = FieldOf<RaKind>("HassoTime");
inline constexpr auto HassoTimeBefore = FieldOf<RaKind>("HassoTimeBefore");
inline constexpr auto TorokuTosu = FieldOf<RaKind>("TorokuTosu");
inline constexpr auto SyussoTosu = FieldOf<RaKind>("SyussoTosu");
inline constexpr auto NyusenTosu = FieldOf<RaKind>("NyusenTosu");
inline constexpr auto TenkoCD = FieldOf<RaKind>("TenkoCD");
inline constexpr auto SibaBabaCD = FieldOf<RaKind>("SibaBabaCD");
inline constexpr auto DirtBabaCD = FieldOf<RaKind>("DirtBabaCD");
// Twenty-five slots of width 3. The last starts at 891 + 24 * 3 = 963 and ends at 965, just before
// SyogaiMileTime.
inline constexpr auto LapTime = FieldOf<RaKind>("LapTime");
inline constexpr auto SyogaiMileTime = FieldOf<RaKind>("SyogaiMileTime");
inline constexpr auto HaronTimeS3 = FieldOf<RaKind>("HaronTimeS3");
inline constexpr auto HaronTimeS4 = FieldOf<RaKind>("HaronTimeS4");
inline constexpr auto HaronTimeL3 = FieldOf<RaKind>("HaronTimeL3");
inline constexpr auto HaronTimeL4 = FieldOf<RaKind>("HaronTimeL4");
// Corner, Syukaisu and Jyuni are the parts of one 72-wide group (1 + 1 + 70) that repeats four
// times. The stride is that of the whole group and not of the single field, so the second Corner
// is at 1054, its Syukaisu at 1055 and its Jyuni at 1056. Use the same index in all three to stay
// within one group.
inline constexpr auto Corner = FieldOf<RaKind>("Corner");
inline constexpr auto Syukaisu = FieldOf<RaKind>("Syukaisu");
inline constexpr auto Jyuni = FieldOf<RaKind>("Jyuni");
// Follows the fourth Corner group: 982 + 4 * 72 = 1270.
inline constexpr auto RecordUpKubun = FieldOf<RaKind>("RecordUpKubun");
}  // namespace Ra
using RaView = RecordView<RaKind>;

// SE
struct SeKind {
  static constexpr std::string_view kKind = "SE";
  // Two positions longer than the end of the last listed field, KyakusituKubun at 553, just as in
  // the RA table.
  static constexpr int kLength = 555;
  // Unlike the RA table, this one has holes: positions 229 to 288, 296 and 382 to 387 belong to no
  // entry. A start therefore can't always be computed as the previous start plus the previous
  // width.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"Wakuban", 28, 1, N}, {"Umaban", 29, 2, N}, {"KettoNum", 31, 10, N},
      {"Bamei", 41, 36, W}, {"UmaKigoCD", 77, 2, N}, {"SexCD", 79, 1, N}, {"HinsyuCD", 80, 1, N},
      {"KeiroCD", 81, 2, N}, {"Barei", 83, 2, N}, {"TozaiCD", 85, 1, N},
      {"ChokyosiCode", 86, 5, N}, {"ChokyosiRyakusyo", 91, 8, W}, {"BanusiCode", 99, 6, N},
      {"BanusiName", 105, 64, W}, {"Fukusyoku", 169, 60, W}, {"Futan", 289, 3, N},
      {"FutanBefore", 292, 3, N}, {"Blinker", 295, 1, N}, {"KisyuCode", 297, 5, N},
      {"KisyuCodeBefore", 302, 5, N}, {"KisyuRyakusyo", 307, 8, W},
      {"KisyuRyakusyoBefore", 315, 8, W}, {"MinaraiCD", 323, 1, N},
      {"MinaraiCDBefore", 324, 1, N}, {"BaTaijyu", 325, 3, N}, {"ZogenFugo", 328, 1, H},
      {"ZogenSa", 329, 3, N}, {"IJyoCD", 332, 1, N}, {"NyusenJyuni", 333, 2, N},
      {"KakuteiJyuni", 335, 2, N}, {"DochakuKubun", 337, 1, N}, {"DochakuTosu", 338, 1, N},
      {"Time", 339, 4, N}, {"ChakusaCD", 343, 3, H}, {"ChakusaCDP", 346, 3, H},
      {"ChakusaCDPP", 349, 3, H}, {"Jyuni1c", 352, 2, N}, {"Jyuni2c", 354, 2, N},
      {"Jyuni3c", 356, 2, N}, {"Jyuni4c", 358, 2, N}, {"Odds", 360, 4, N}, {"Ninki", 364, 2, N},
      {"Honsyokin", 366, 8, N}, {"Fukasyokin", 374, 8, N}, {"HaronTimeL4", 388, 3, N},
      {"HaronTimeL3", 391, 3, N}, {"ChakuUmaKettoNum", 394, 10, N, 3, 46},
      {"ChakuUmaBamei", 404, 36, W, 3, 46}, {"TimeDiff", 532, 4, H}, {"RecordUpKubun", 536, 1, N},
      {"DMKubun", 537, 1, N}, {"DMTime", 538, 5, N}, {"DMGosaP", 543, 4, N},
      {"DMGosaM", 547, 4, N}, {"DMJyuni", 551, 2, N}, {"KyakusituKubun", 553, 1, N},
  };
};
namespace Se {
inline constexpr auto RecordSpec = FieldOf<SeKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<SeKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<SeKind>("MakeDate");
inline constexpr auto Year = FieldOf<SeKind>("Year");
inline constexpr auto MonthDay = FieldOf<SeKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<SeKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<SeKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<SeKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<SeKind>("RaceNum");
inline constexpr auto Wakuban = FieldOf<SeKind>("Wakuban");
inline constexpr auto Umaban = FieldOf<SeKind>("Umaban");
inline constexpr auto KettoNum = FieldOf<SeKind>("KettoNum");
inline constexpr auto Bamei = FieldOf<SeKind>("Bamei");
inline constexpr auto UmaKigoCD = FieldOf<SeKind>("UmaKigoCD");
inline constexpr auto SexCD = FieldOf<SeKind>("SexCD");
inline constexpr auto HinsyuCD = FieldOf<SeKind>("HinsyuCD");
inline constexpr auto KeiroCD = FieldOf<SeKind>("KeiroCD");
inline constexpr auto Barei = FieldOf<SeKind>("Barei");
inline constexpr auto TozaiCD = FieldOf<SeKind>("TozaiCD");
inline constexpr auto ChokyosiCode = FieldOf<SeKind>("ChokyosiCode");
inline constexpr auto ChokyosiRyakusyo = FieldOf<SeKind>("ChokyosiRyakusyo");
inline constexpr auto BanusiCode = FieldOf<SeKind>("BanusiCode");
inline constexpr auto BanusiName = FieldOf<SeKind>("BanusiName");
// Ends at 228, while the next field, Futan, starts at 289; the 60 positions between them are not
// listed.
inline constexpr auto Fukusyoku = FieldOf<SeKind>("Fukusyoku");
inline constexpr auto Futan = FieldOf<SeKind>("Futan");
inline constexpr auto FutanBefore = FieldOf<SeKind>("FutanBefore");
// Position 296 after this field is unlisted, so KisyuCode starts at 297 and not at 296.
inline constexpr auto Blinker = FieldOf<SeKind>("Blinker");
inline constexpr auto KisyuCode = FieldOf<SeKind>("KisyuCode");
inline constexpr auto KisyuCodeBefore = FieldOf<SeKind>("KisyuCodeBefore");
inline constexpr auto KisyuRyakusyo = FieldOf<SeKind>("KisyuRyakusyo");
inline constexpr auto KisyuRyakusyoBefore = FieldOf<SeKind>("KisyuRyakusyoBefore");
inline constexpr auto MinaraiCD = FieldOf<SeKind>("MinaraiCD");
inline constexpr auto MinaraiCDBefore = FieldOf<SeKind>("MinaraiCDBefore");
inline constexpr auto BaTaijyu = FieldOf<SeKind>("BaTaijyu");
inline constexpr auto ZogenFugo = FieldOf<SeKind>("ZogenFugo");
inline constexpr auto ZogenSa = FieldOf<SeKind>("ZogenSa");
inline constexpr auto IJyoCD = FieldOf<SeKind>("IJyoCD");
inline constexpr auto NyusenJyuni = FieldOf<SeKind>("NyusenJyuni");
inline constexpr auto KakuteiJyuni = FieldOf<SeKind>("KakuteiJyuni");
inline constexpr auto DochakuKubun = FieldOf<SeKind>("DochakuKubun");
inline constexpr auto DochakuTosu = FieldOf<SeKind>("DochakuTosu");
inline constexpr auto Time = FieldOf<SeKind>("Time");
inline constexpr auto ChakusaCD = FieldOf<SeKind>("ChakusaCD");
inline constexpr auto ChakusaCDP = FieldOf<SeKind>("ChakusaCDP");
inline constexpr auto ChakusaCDPP = FieldOf<SeKind>("ChakusaCDPP");
inline constexpr auto Jyuni1c = FieldOf<SeKind>("Jyuni1c");
inline constexpr auto Jyuni2c = FieldOf<SeKind>("Jyuni2c");
inline constexpr auto Jyuni3c = FieldOf<SeKind>("Jyuni3c");
inline constexpr auto Jyuni4c = FieldOf<SeKind>("Jyuni4c");
inline constexpr auto Odds = FieldOf<SeKind>("Odds");
inline constexpr auto Ninki = FieldOf<SeKind>("Ninki");
inline constexpr auto Honsyokin = FieldOf<SeKind>("Honsyokin");
// Ends at 381; six unlisted positions follow before HaronTimeL4 at 388.
inline constexpr auto Fukasyokin = FieldOf<SeKind>("Fukasyokin");
// L4 comes before L3 here (388, then 391), whereas RA has L3 first (976, then 979). Copying the
// order from one table to the other would swap the two values without changing any width.
inline constexpr auto HaronTimeL4 = FieldOf<SeKind>("HaronTimeL4");
inline constexpr auto HaronTimeL3 = FieldOf<SeKind>("HaronTimeL3");
// Forms a 46-wide pair with ChakuUmaBamei (10 + 36), repeated three times. The pairs start at 394,
// 440 and 486, with the name part 10 further on, and the third ends at 531, right before TimeDiff.
inline constexpr auto ChakuUmaKettoNum = FieldOf<SeKind>("ChakuUmaKettoNum");
inline constexpr auto ChakuUmaBamei = FieldOf<SeKind>("ChakuUmaBamei");
inline constexpr auto TimeDiff = FieldOf<SeKind>("TimeDiff");
inline constexpr auto RecordUpKubun = FieldOf<SeKind>("RecordUpKubun");
inline constexpr auto DMKubun = FieldOf<SeKind>("DMKubun");
inline constexpr auto DMTime = FieldOf<SeKind>("DMTime");
inline constexpr auto DMGosaP = FieldOf<SeKind>("DMGosaP");
inline constexpr auto DMGosaM = FieldOf<SeKind>("DMGosaM");
inline constexpr auto DMJyuni = FieldOf<SeKind>("DMJyuni");
inline constexpr auto KyakusituKubun = FieldOf<SeKind>("KyakusituKubun");
}  // namespace Se
using SeView = RecordView<SeKind>;

// HR
struct HrKind {
  static constexpr std::string_view kKind = "HR";
  // The last PaySanrentan group ends at 717, which leaves positions 718 and 719 without an entry.
  static constexpr int kLength = 719;
  // From 103 on, the table consists of repeating groups of Kumi, Pay and Ninki. Within a group the
  // three entries share one count and one stride, and the stride is the sum of their widths. Pay
  // is 9 wide throughout, while Kumi and Ninki vary by group, so a changed width must be carried
  // into the stride of all three entries and into every later start.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"TorokuTosu", 28, 2, N}, {"SyussoTosu", 30, 2, N},
      {"FuseirituFlag", 32, 1, N, 9, 1}, {"TokubaraiFlag", 41, 1, N, 9, 1},
      {"HenkanFlag", 50, 1, N, 9, 1}, {"HenkanUma", 59, 1, N, 28, 1},
      {"HenkanWaku", 87, 1, N, 8, 1}, {"HenkanDoWaku", 95, 1, N, 8, 1},
      {"PayTansyoKumi", 103, 2, N, 3, 13}, {"PayTansyoPay", 105, 9, N, 3, 13},
      {"PayTansyoNinki", 114, 2, N, 3, 13}, {"PayFukusyoKumi", 142, 2, N, 5, 13},
      {"PayFukusyoPay", 144, 9, N, 5, 13}, {"PayFukusyoNinki", 153, 2, N, 5, 13},
      {"PayWakurenKumi", 207, 2, N, 3, 13}, {"PayWakurenPay", 209, 9, N, 3, 13},
      {"PayWakurenNinki", 218, 2, N, 3, 13}, {"PayUmarenKumi", 246, 4, N, 3, 16},
      {"PayUmarenPay", 250, 9, N, 3, 16}, {"PayUmarenNinki", 259, 3, N, 3, 16},
      {"PayWideKumi", 294, 4, N, 7, 16}, {"PayWidePay", 298, 9, N, 7, 16},
      {"PayWideNinki", 307, 3, N, 7, 16}, {"PayUmatanKumi", 454, 4, N, 6, 16},
      {"PayUmatanPay", 458, 9, N, 6, 16}, {"PayUmatanNinki", 467, 3, N, 6, 16},
      {"PaySanrenpukuKumi", 550, 6, N, 3, 18}, {"PaySanrenpukuPay", 556, 9, N, 3, 18},
      {"PaySanrenpukuNinki", 565, 3, N, 3, 18}, {"PaySanrentanKumi", 604, 6, N, 6, 19},
      {"PaySanrentanPay", 610, 9, N, 6, 19}, {"PaySanrentanNinki", 619, 4, N, 6, 19},
  };
};
namespace Hr {
inline constexpr auto RecordSpec = FieldOf<HrKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<HrKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<HrKind>("MakeDate");
inline constexpr auto Year = FieldOf<HrKind>("Year");
inline constexpr auto MonthDay = FieldOf<HrKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<HrKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<HrKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<HrKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<HrKind>("RaceNum");
inline constexpr auto TorokuTosu = FieldOf<HrKind>("TorokuTosu");
inline constexpr auto SyussoTosu = FieldOf<HrKind>("SyussoTosu");
// This flag array, TokubaraiFlag and HenkanFlag each hold nine one-character flags back to back,
// at 32 to 40, 41 to 49 and 50 to 58.
inline constexpr auto FuseirituFlag = FieldOf<HrKind>("FuseirituFlag");
inline constexpr auto TokubaraiFlag = FieldOf<HrKind>("TokubaraiFlag");
inline constexpr auto HenkanFlag = FieldOf<HrKind>("HenkanFlag");
// Twenty-eight single-character flags; index i, counted from 0, is at 59 + i, so index 27 is at
// 86. HenkanWaku and HenkanDoWaku follow with eight each.
inline constexpr auto HenkanUma = FieldOf<HrKind>("HenkanUma");
inline constexpr auto HenkanWaku = FieldOf<HrKind>("HenkanWaku");
inline constexpr auto HenkanDoWaku = FieldOf<HrKind>("HenkanDoWaku");
// Three groups of 13 (2 + 9 + 2). The third starts at 103 + 2 * 13 = 129, with its Pay at 131 and
// its Ninki at 140.
inline constexpr auto PayTansyoKumi = FieldOf<HrKind>("PayTansyoKumi");
inline constexpr auto PayTansyoPay = FieldOf<HrKind>("PayTansyoPay");
inline constexpr auto PayTansyoNinki = FieldOf<HrKind>("PayTansyoNinki");
// Same 13-wide shape as PayTansyo but with five groups, so a loop over both needs separate bounds.
inline constexpr auto PayFukusyoKumi = FieldOf<HrKind>("PayFukusyoKumi");
inline constexpr auto PayFukusyoPay = FieldOf<HrKind>("PayFukusyoPay");
inline constexpr auto PayFukusyoNinki = FieldOf<HrKind>("PayFukusyoNinki");
inline constexpr auto PayWakurenKumi = FieldOf<HrKind>("PayWakurenKumi");
inline constexpr auto PayWakurenPay = FieldOf<HrKind>("PayWakurenPay");
inline constexpr auto PayWakurenNinki = FieldOf<HrKind>("PayWakurenNinki");
// Kumi grows to 4 and Ninki to 3 from this group on, which makes the stride 16.
inline constexpr auto PayUmarenKumi = FieldOf<HrKind>("PayUmarenKumi");
inline constexpr auto PayUmarenPay = FieldOf<HrKind>("PayUmarenPay");
inline constexpr auto PayUmarenNinki = FieldOf<HrKind>("PayUmarenNinki");
// Seven groups of 16 end at 405, but PayUmatanKumi starts at 454. The 48 positions between them
// are unlisted, the only hole before the tail of this table.
inline constexpr auto PayWideKumi = FieldOf<HrKind>("PayWideKumi");
inline constexpr auto PayWidePay = FieldOf<HrKind>("PayWidePay");
inline constexpr auto PayWideNinki = FieldOf<HrKind>("PayWideNinki");
inline constexpr auto PayUmatanKumi = FieldOf<HrKind>("PayUmatanKumi");
inline constexpr auto PayUmatanPay = FieldOf<HrKind>("PayUmatanPay");
inline constexpr auto PayUmatanNinki = FieldOf<HrKind>("PayUmatanNinki");
// Three groups of 18 (6 + 9 + 3), filling 550 to 603.
inline constexpr auto PaySanrenpukuKumi = FieldOf<HrKind>("PaySanrenpukuKumi");
inline constexpr auto PaySanrenpukuPay = FieldOf<HrKind>("PaySanrenpukuPay");
inline constexpr auto PaySanrenpukuNinki = FieldOf<HrKind>("PaySanrenpukuNinki");
// Six groups of 19: Ninki is 4 wide here, against 3 in PaySanrenpuku, although Kumi is 6 wide in
// both. The sixth group starts at 604 + 5 * 19 = 699.
inline constexpr auto PaySanrentanKumi = FieldOf<HrKind>("PaySanrentanKumi");
inline constexpr auto PaySanrentanPay = FieldOf<HrKind>("PaySanrentanPay");
inline constexpr auto PaySanrentanNinki = FieldOf<HrKind>("PaySanrentanNinki");
}  // namespace Hr
using HrView = RecordView<HrKind>;

}  // namespace zelq::jv
// clang-format on
