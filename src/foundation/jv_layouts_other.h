/*
 * Collects the layouts of thirteen kinds that differ widely in how a record is identified.
 * RecordSpec, DataKubun and MakeDate take bytes 1 to 11 in each of them; from byte 12 on, the id
 * may be a race, a meeting day, a horse number or a course, so no reader can assume a common key.
 * Each kind pairs a Kind struct with a namespace of FieldOf constants, resolved by name at compile
 * time, and a RecordView alias. Rows with two extra values repeat, and those values are the slot
 * count and the distance between slots.
 */
#pragma once
// Schedule, sales, name meanings, course texts, sire lines, training, WIN5,
// exclusions, special registrations, course records, mining forecasts and
// race-day body weights. HS and BT are given in their older, shorter layout,
// the one the stored files use. RC carries the race id one byte later than
// the race records.
// Positions are 1-based (foundation/jv_layout.h); keep each table in the
// published order and length (tests/foundation/jv_layouts_test.cpp).

#include "foundation/jv_layout.h"

// clang-format off
namespace zelq::jv {

using namespace field_types;

// YS
struct YsKind {
  static constexpr std::string_view kKind = "YS";
  // The slots end at 27 + 3 * 118 - 1 = 380, two bytes before the end of the record. The other
  // kinds in this header leave the same two bytes outside their tables, so last covered byte + 2
  // should equal kLength after an edit.
  static constexpr int kLength = 382;
  // The id stops at Nichiji, without a RaceNum, so YoubiCD sits at 26, where race-keyed kinds such
  // as TK have RaceNum.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"YoubiCD", 26, 1, N}, {"JyusyoTokuNum", 27, 4, N, 3, 118},
      {"JyusyoHondai", 31, 60, W, 3, 118}, {"JyusyoRyakusyo10", 91, 20, W, 3, 118},
      {"JyusyoRyakusyo6", 111, 12, W, 3, 118}, {"JyusyoRyakusyo3", 123, 6, W, 3, 118},
      {"JyusyoNkai", 129, 3, N, 3, 118}, {"JyusyoGradeCD", 132, 1, H, 3, 118},
      {"JyusyoSyubetuCD", 133, 2, N, 3, 118}, {"JyusyoKigoCD", 135, 3, H, 3, 118},
      {"JyusyoJyuryoCD", 138, 1, N, 3, 118}, {"JyusyoKyori", 139, 4, N, 3, 118},
      {"JyusyoTrackCD", 143, 2, N, 3, 118},
  };
};
namespace Ys {
inline constexpr auto RecordSpec = FieldOf<YsKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<YsKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<YsKind>("MakeDate");
inline constexpr auto Year = FieldOf<YsKind>("Year");
inline constexpr auto MonthDay = FieldOf<YsKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<YsKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<YsKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<YsKind>("Nichiji");
inline constexpr auto YoubiCD = FieldOf<YsKind>("YoubiCD");
// From here on the rows describe parts of one 118-byte slot that occurs three times, starting at
// 27, 145 and 263. The widths from JyusyoTokuNum to JyusyoTrackCD add up to exactly 118, so a
// widened part needs a larger distance in all twelve rows.
inline constexpr auto JyusyoTokuNum = FieldOf<YsKind>("JyusyoTokuNum");
// In the three slots this part starts at 31, 149 and 267. The shorter names that follow are
// separate rows with their own text, 20, 12 and 6 bytes wide.
inline constexpr auto JyusyoHondai = FieldOf<YsKind>("JyusyoHondai");
inline constexpr auto JyusyoRyakusyo10 = FieldOf<YsKind>("JyusyoRyakusyo10");
inline constexpr auto JyusyoRyakusyo6 = FieldOf<YsKind>("JyusyoRyakusyo6");
inline constexpr auto JyusyoRyakusyo3 = FieldOf<YsKind>("JyusyoRyakusyo3");
inline constexpr auto JyusyoNkai = FieldOf<YsKind>("JyusyoNkai");
inline constexpr auto JyusyoGradeCD = FieldOf<YsKind>("JyusyoGradeCD");
inline constexpr auto JyusyoSyubetuCD = FieldOf<YsKind>("JyusyoSyubetuCD");
inline constexpr auto JyusyoKigoCD = FieldOf<YsKind>("JyusyoKigoCD");
inline constexpr auto JyusyoJyuryoCD = FieldOf<YsKind>("JyusyoJyuryoCD");
inline constexpr auto JyusyoKyori = FieldOf<YsKind>("JyusyoKyori");
inline constexpr auto JyusyoTrackCD = FieldOf<YsKind>("JyusyoTrackCD");
}  // namespace Ys
using YsView = RecordView<YsKind>;

// HS
struct HsKind {
  static constexpr std::string_view kKind = "HS";
  // Price, the last row, ends at 194. The length belongs to the older layout named above, so a
  // record in another layout would not match this table even though its tag is the same.
  static constexpr int kLength = 196;
  // There is no race id: KettoNum starts right after MakeDate at 12. The two Hansyoku numbers are
  // 8 bytes each, at 22 and 30, and their width fixes the start of each later row: two more bytes
  // in both would push BirthYear from 38 to 42.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"KettoNum", 12, 10, N}, {"HansyokuFNum", 22, 8, N}, {"HansyokuMNum", 30, 8, N},
      {"BirthYear", 38, 4, N}, {"SaleCode", 42, 6, H}, {"SaleHostName", 48, 40, W},
      {"SaleName", 88, 80, W}, {"FromDate", 168, 8, N}, {"ToDate", 176, 8, N},
      {"Barei", 184, 1, N}, {"Price", 185, 10, N},
  };
};
namespace Hs {
inline constexpr auto RecordSpec = FieldOf<HsKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<HsKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<HsKind>("MakeDate");
inline constexpr auto KettoNum = FieldOf<HsKind>("KettoNum");
inline constexpr auto HansyokuFNum = FieldOf<HsKind>("HansyokuFNum");
inline constexpr auto HansyokuMNum = FieldOf<HsKind>("HansyokuMNum");
inline constexpr auto BirthYear = FieldOf<HsKind>("BirthYear");
inline constexpr auto SaleCode = FieldOf<HsKind>("SaleCode");
inline constexpr auto SaleHostName = FieldOf<HsKind>("SaleHostName");
inline constexpr auto SaleName = FieldOf<HsKind>("SaleName");
inline constexpr auto FromDate = FieldOf<HsKind>("FromDate");
inline constexpr auto ToDate = FieldOf<HsKind>("ToDate");
inline constexpr auto Barei = FieldOf<HsKind>("Barei");
inline constexpr auto Price = FieldOf<HsKind>("Price");
}  // namespace Hs
using HsView = RecordView<HsKind>;

// HY
struct HyKind {
  static constexpr std::string_view kKind = "HY";
  static constexpr int kLength = 123;
  // Keyed by KettoNum at 12, like HS. The two text rows cover 22 to 57 and 58 to 121, and Bamei is
  // at 22 here, not at 38 as in JG and WH.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"KettoNum", 12, 10, N}, {"Bamei", 22, 36, W}, {"Origin", 58, 64, W},
  };
};
namespace Hy {
inline constexpr auto RecordSpec = FieldOf<HyKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<HyKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<HyKind>("MakeDate");
inline constexpr auto KettoNum = FieldOf<HyKind>("KettoNum");
inline constexpr auto Bamei = FieldOf<HyKind>("Bamei");
inline constexpr auto Origin = FieldOf<HyKind>("Origin");
}  // namespace Hy
using HyView = RecordView<HyKind>;

// CS
struct CsKind {
  static constexpr std::string_view kKind = "CS";
  static constexpr int kLength = 6829;
  // The key is JyoCD, Kyori and TrackCD, followed by KaishuDate. JyoCD is at 12 because no Year or
  // MonthDay precedes it; in race-keyed kinds it is at 20.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"JyoCD", 12, 2, N},
      {"Kyori", 14, 4, N}, {"TrackCD", 18, 2, N}, {"KaishuDate", 20, 8, N},
      {"CourseEx", 28, 6800, W},
  };
};
namespace Cs {
inline constexpr auto RecordSpec = FieldOf<CsKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<CsKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<CsKind>("MakeDate");
inline constexpr auto JyoCD = FieldOf<CsKind>("JyoCD");
inline constexpr auto Kyori = FieldOf<CsKind>("Kyori");
inline constexpr auto TrackCD = FieldOf<CsKind>("TrackCD");
inline constexpr auto KaishuDate = FieldOf<CsKind>("KaishuDate");
// This single row is 6800 of the 6829 bytes, from 28 to 6827. Its width is fixed, so the record
// has the same size however short the text is.
inline constexpr auto CourseEx = FieldOf<CsKind>("CourseEx");
}  // namespace Cs
using CsView = RecordView<CsKind>;

// BT
struct BtKind {
  static constexpr std::string_view kKind = "BT";
  // KeitoEx ends at 6885. As with HS, this is the length of the older layout, so kLength and the
  // table belong together and cannot be changed one without the other.
  static constexpr int kLength = 6887;
  // HansyokuNum is 8 bytes, the same width as the two Hansyoku numbers in HS. KeitoId, 30 bytes
  // from 20, is tagged H, while the two text rows after it are tagged W.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"HansyokuNum", 12, 8, N}, {"KeitoId", 20, 30, H}, {"KeitoName", 50, 36, W},
      {"KeitoEx", 86, 6800, W},
  };
};
namespace Bt {
inline constexpr auto RecordSpec = FieldOf<BtKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<BtKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<BtKind>("MakeDate");
inline constexpr auto HansyokuNum = FieldOf<BtKind>("HansyokuNum");
inline constexpr auto KeitoId = FieldOf<BtKind>("KeitoId");
inline constexpr auto KeitoName = FieldOf<BtKind>("KeitoName");
inline constexpr auto KeitoEx = FieldOf<BtKind>("KeitoEx");
}  // namespace Bt
using BtView = RecordView<BtKind>;

// HC
struct HcKind {
  static constexpr std::string_view kKind = "HC";
  static constexpr int kLength = 60;
  // The date and time of the entry come before the horse: TresenKubun at 12, ChokyoDate at 13,
  // ChokyoTime at 21, and KettoNum only at 25. HS and HY have KettoNum at 12, so the constant has
  // to come from this namespace.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"TresenKubun", 12, 1, N}, {"ChokyoDate", 13, 8, N}, {"ChokyoTime", 21, 4, N},
      {"KettoNum", 25, 10, N}, {"HaronTime4", 35, 4, N}, {"LapTime4", 39, 3, N},
      {"HaronTime3", 42, 4, N}, {"LapTime3", 46, 3, N}, {"HaronTime2", 49, 4, N},
      {"LapTime2", 53, 3, N}, {"LapTime1", 56, 3, N},
  };
};
namespace Hc {
inline constexpr auto RecordSpec = FieldOf<HcKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<HcKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<HcKind>("MakeDate");
inline constexpr auto TresenKubun = FieldOf<HcKind>("TresenKubun");
inline constexpr auto ChokyoDate = FieldOf<HcKind>("ChokyoDate");
inline constexpr auto ChokyoTime = FieldOf<HcKind>("ChokyoTime");
inline constexpr auto KettoNum = FieldOf<HcKind>("KettoNum");
// HaronTime and LapTime alternate in pairs of 4 + 3 = 7 bytes, counting down from 4: the pairs
// start at 35, 42 and 49. They are separate rows rather than slots, since LapTime1 at 56 has no
// HaronTime1 beside it.
inline constexpr auto HaronTime4 = FieldOf<HcKind>("HaronTime4");
inline constexpr auto LapTime4 = FieldOf<HcKind>("LapTime4");
inline constexpr auto HaronTime3 = FieldOf<HcKind>("HaronTime3");
inline constexpr auto LapTime3 = FieldOf<HcKind>("LapTime3");
inline constexpr auto HaronTime2 = FieldOf<HcKind>("HaronTime2");
inline constexpr auto LapTime2 = FieldOf<HcKind>("LapTime2");
inline constexpr auto LapTime1 = FieldOf<HcKind>("LapTime1");
}  // namespace Hc
using HcView = RecordView<HcKind>;

// WF
struct WfKind {
  static constexpr std::string_view kKind = "WF";
  // The last slot row ends at 167 + 243 * 29 - 1 = 7213, two bytes before the end.
  static constexpr int kLength = 7215;
  // Unlike the other tables in this header, this one has gaps between rows: bytes 20 to 21 after
  // MonthDay, and bytes 62 to 67 between the race slots and HatubaiHyo. Starts therefore cannot be
  // derived by adding up widths; closing a gap would shift each later field off its bytes.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"WFJyoCD", 22, 2, N, 5, 8}, {"WFKaiji", 24, 2, N, 5, 8},
      {"WFNichiji", 26, 2, N, 5, 8}, {"WFRaceNum", 28, 2, N, 5, 8}, {"HatubaiHyo", 68, 11, N},
      {"YukoHyo", 79, 11, N, 5, 11}, {"HenkanFlag", 134, 1, N}, {"FuseirituFlag", 135, 1, N},
      {"TekichuNashiFlag", 136, 1, N}, {"COShoki", 137, 15, N}, {"COZanDaka", 152, 15, N},
      {"PayKumiban", 167, 10, N, 243, 29}, {"PayJyushosikiPay", 177, 9, N, 243, 29},
      {"PayTekichuHyo", 186, 10, N, 243, 29},
  };
};
namespace Wf {
inline constexpr auto RecordSpec = FieldOf<WfKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<WfKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<WfKind>("MakeDate");
inline constexpr auto Year = FieldOf<WfKind>("Year");
inline constexpr auto MonthDay = FieldOf<WfKind>("MonthDay");
// The four WF rows form one 8-byte race id, repeated five times from 22, 30, 38, 46 and 54. Year
// and MonthDay occur once and are not part of the slot, so a full race id joins them with the
// parts of a single slot.
inline constexpr auto WFJyoCD = FieldOf<WfKind>("WFJyoCD");
inline constexpr auto WFKaiji = FieldOf<WfKind>("WFKaiji");
inline constexpr auto WFNichiji = FieldOf<WfKind>("WFNichiji");
inline constexpr auto WFRaceNum = FieldOf<WfKind>("WFRaceNum");
inline constexpr auto HatubaiHyo = FieldOf<WfKind>("HatubaiHyo");
// Five packed 11-byte values from 79 to 133. The count equals that of the WF race slots, while
// HatubaiHyo just before it is a single value.
inline constexpr auto YukoHyo = FieldOf<WfKind>("YukoHyo");
inline constexpr auto HenkanFlag = FieldOf<WfKind>("HenkanFlag");
inline constexpr auto FuseirituFlag = FieldOf<WfKind>("FuseirituFlag");
inline constexpr auto TekichuNashiFlag = FieldOf<WfKind>("TekichuNashiFlag");
inline constexpr auto COShoki = FieldOf<WfKind>("COShoki");
inline constexpr auto COZanDaka = FieldOf<WfKind>("COZanDaka");
// A payout slot is 10 + 9 + 10 = 29 bytes, and 243 of them start at 167. The second slot has its
// parts at 196, 206 and 215, and the last begins at 167 + 242 * 29 = 7185.
inline constexpr auto PayKumiban = FieldOf<WfKind>("PayKumiban");
inline constexpr auto PayJyushosikiPay = FieldOf<WfKind>("PayJyushosikiPay");
inline constexpr auto PayTekichuHyo = FieldOf<WfKind>("PayTekichuHyo");
}  // namespace Wf
using WfView = RecordView<WfKind>;

// JG
struct JgKind {
  static constexpr std::string_view kKind = "JG";
  static constexpr int kLength = 80;
  // The race id fills 12 to 27, and KettoNum follows at 28, so one record stands for one horse in
  // one race. Bamei lands at 38, the same start as in WH, but it occurs once here and 18 times
  // there.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"KettoNum", 28, 10, N}, {"Bamei", 38, 36, W},
      {"ShutsubaTohyoJun", 74, 3, N}, {"ShussoKubun", 77, 1, N}, {"JogaiJotaiKubun", 78, 1, N},
  };
};
namespace Jg {
inline constexpr auto RecordSpec = FieldOf<JgKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<JgKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<JgKind>("MakeDate");
inline constexpr auto Year = FieldOf<JgKind>("Year");
inline constexpr auto MonthDay = FieldOf<JgKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<JgKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<JgKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<JgKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<JgKind>("RaceNum");
inline constexpr auto KettoNum = FieldOf<JgKind>("KettoNum");
inline constexpr auto Bamei = FieldOf<JgKind>("Bamei");
// This 3-byte value at 74 is followed by two one-byte codes at 77 and 78, which end the table two
// bytes short of 80.
inline constexpr auto ShutsubaTohyoJun = FieldOf<JgKind>("ShutsubaTohyoJun");
inline constexpr auto ShussoKubun = FieldOf<JgKind>("ShussoKubun");
inline constexpr auto JogaiJotaiKubun = FieldOf<JgKind>("JogaiJotaiKubun");
}  // namespace Jg
using JgView = RecordView<JgKind>;

// TK
struct TkKind {
  static constexpr std::string_view kKind = "TK";
  // The 300 horse slots take 21000 of the 21657 bytes and end at 21655. The size is fixed, so a
  // record with few horses is as long as a full one.
  static constexpr int kLength = 21657;
  // Single race fields run without a gap up to TorokuTosu at 653 to 655, and the horse slots begin
  // at 656. A new or wider race field would move all ten slot rows.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"YoubiCD", 28, 1, N}, {"TokuNum", 29, 4, N}, {"Hondai", 33, 60, W},
      {"Fukudai", 93, 60, W}, {"Kakko", 153, 60, W}, {"HondaiEng", 213, 120, H},
      {"FukudaiEng", 333, 120, H}, {"KakkoEng", 453, 120, H}, {"Ryakusyo10", 573, 20, W},
      {"Ryakusyo6", 593, 12, W}, {"Ryakusyo3", 605, 6, W}, {"Kubun", 611, 1, N},
      {"Nkai", 612, 3, N}, {"GradeCD", 615, 1, H}, {"SyubetuCD", 616, 2, N},
      {"KigoCD", 618, 3, H}, {"JyuryoCD", 621, 1, N}, {"JyokenCD", 622, 3, N, 5, 3},
      {"Kyori", 637, 4, N}, {"TrackCD", 641, 2, N}, {"CourseKubunCD", 643, 2, H},
      {"HandiDate", 645, 8, N}, {"TorokuTosu", 653, 3, N}, {"TokuUmaNum", 656, 3, N, 300, 70},
      {"TokuUmaKettoNum", 659, 10, N, 300, 70}, {"TokuUmaBamei", 669, 36, W, 300, 70},
      {"TokuUmaKigoCD", 705, 2, N, 300, 70}, {"TokuUmaSexCD", 707, 1, N, 300, 70},
      {"TokuUmaTozaiCD", 708, 1, N, 300, 70}, {"TokuUmaChokyosiCode", 709, 5, N, 300, 70},
      {"TokuUmaChokyosiRyakusyo", 714, 8, W, 300, 70}, {"TokuUmaFutan", 722, 3, N, 300, 70},
      {"TokuUmaKoryu", 725, 1, N, 300, 70},
  };
};
namespace Tk {
inline constexpr auto RecordSpec = FieldOf<TkKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<TkKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<TkKind>("MakeDate");
inline constexpr auto Year = FieldOf<TkKind>("Year");
inline constexpr auto MonthDay = FieldOf<TkKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<TkKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<TkKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<TkKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<TkKind>("RaceNum");
inline constexpr auto YoubiCD = FieldOf<TkKind>("YoubiCD");
inline constexpr auto TokuNum = FieldOf<TkKind>("TokuNum");
inline constexpr auto Hondai = FieldOf<TkKind>("Hondai");
inline constexpr auto Fukudai = FieldOf<TkKind>("Fukudai");
inline constexpr auto Kakko = FieldOf<TkKind>("Kakko");
// The three Eng rows are 120 bytes each, twice the 60 of the W rows before them, and are tagged H,
// so the two sets cannot share one reading path by type or width.
inline constexpr auto HondaiEng = FieldOf<TkKind>("HondaiEng");
inline constexpr auto FukudaiEng = FieldOf<TkKind>("FukudaiEng");
inline constexpr auto KakkoEng = FieldOf<TkKind>("KakkoEng");
inline constexpr auto Ryakusyo10 = FieldOf<TkKind>("Ryakusyo10");
inline constexpr auto Ryakusyo6 = FieldOf<TkKind>("Ryakusyo6");
inline constexpr auto Ryakusyo3 = FieldOf<TkKind>("Ryakusyo3");
inline constexpr auto Kubun = FieldOf<TkKind>("Kubun");
inline constexpr auto Nkai = FieldOf<TkKind>("Nkai");
inline constexpr auto GradeCD = FieldOf<TkKind>("GradeCD");
inline constexpr auto SyubetuCD = FieldOf<TkKind>("SyubetuCD");
inline constexpr auto KigoCD = FieldOf<TkKind>("KigoCD");
inline constexpr auto JyuryoCD = FieldOf<TkKind>("JyuryoCD");
// Five packed 3-byte codes, from 622 to 636, directly before Kyori at 637. It is the one repeating
// row outside the horse slots.
inline constexpr auto JyokenCD = FieldOf<TkKind>("JyokenCD");
inline constexpr auto Kyori = FieldOf<TkKind>("Kyori");
inline constexpr auto TrackCD = FieldOf<TkKind>("TrackCD");
inline constexpr auto CourseKubunCD = FieldOf<TkKind>("CourseKubunCD");
inline constexpr auto HandiDate = FieldOf<TkKind>("HandiDate");
inline constexpr auto TorokuTosu = FieldOf<TkKind>("TorokuTosu");
// One horse slot is 70 bytes, from TokuUmaNum to TokuUmaKoryu. The second starts at 656 + 70 = 726
// and the 300th at 656 + 299 * 70 = 21586. The ten rows have to keep the same count and distance
// so that a given slot refers to one horse throughout.
inline constexpr auto TokuUmaNum = FieldOf<TkKind>("TokuUmaNum");
inline constexpr auto TokuUmaKettoNum = FieldOf<TkKind>("TokuUmaKettoNum");
inline constexpr auto TokuUmaBamei = FieldOf<TkKind>("TokuUmaBamei");
inline constexpr auto TokuUmaKigoCD = FieldOf<TkKind>("TokuUmaKigoCD");
inline constexpr auto TokuUmaSexCD = FieldOf<TkKind>("TokuUmaSexCD");
inline constexpr auto TokuUmaTozaiCD = FieldOf<TkKind>("TokuUmaTozaiCD");
inline constexpr auto TokuUmaChokyosiCode = FieldOf<TkKind>("TokuUmaChokyosiCode");
inline constexpr auto TokuUmaChokyosiRyakusyo = FieldOf<TkKind>("TokuUmaChokyosiRyakusyo");
inline constexpr auto TokuUmaFutan = FieldOf<TkKind>("TokuUmaFutan");
inline constexpr auto TokuUmaKoryu = FieldOf<TkKind>("TokuUmaKoryu");
}  // namespace Tk
using TkView = RecordView<TkKind>;

// RC
struct RcKind {
  static constexpr std::string_view kKind = "RC";
  static constexpr int kLength = 501;
  // RecInfoKubun at 12 is what pushes the race id back by one: Year starts at 13 and RaceNum at
  // 27. The shift ends at TokuNum, which is at 29 as in TK, because RC has no YoubiCD between
  // RaceNum and TokuNum.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N},
      {"RecInfoKubun", 12, 1, N}, {"Year", 13, 4, N}, {"MonthDay", 17, 4, N}, {"JyoCD", 21, 2, N},
      {"Kaiji", 23, 2, N}, {"Nichiji", 25, 2, N}, {"RaceNum", 27, 2, N}, {"TokuNum", 29, 4, N},
      {"Hondai", 33, 60, W}, {"GradeCD", 93, 1, H}, {"SyubetuCD", 94, 2, N}, {"Kyori", 96, 4, N},
      {"TrackCD", 100, 2, N}, {"RecKubun", 102, 1, N}, {"RecTime", 103, 4, N},
      {"TenkoCD", 107, 1, N}, {"SibaBabaCD", 108, 1, N}, {"DirtBabaCD", 109, 1, N},
      {"RecUmaKettoNum", 110, 10, N, 3, 130}, {"RecUmaBamei", 120, 36, W, 3, 130},
      {"RecUmaKigoCD", 156, 2, N, 3, 130}, {"RecUmaSexCD", 158, 1, N, 3, 130},
      {"RecUmaChokyosiCode", 159, 5, N, 3, 130}, {"RecUmaChokyosiName", 164, 34, W, 3, 130},
      {"RecUmaFutan", 198, 3, N, 3, 130}, {"RecUmaKisyuCode", 201, 5, N, 3, 130},
      {"RecUmaKisyuName", 206, 34, W, 3, 130},
  };
};
namespace Rc {
inline constexpr auto RecordSpec = FieldOf<RcKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<RcKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<RcKind>("MakeDate");
inline constexpr auto RecInfoKubun = FieldOf<RcKind>("RecInfoKubun");
// Using a Year constant from another namespace would read one byte early and pick up RecInfoKubun
// as the first digit.
inline constexpr auto Year = FieldOf<RcKind>("Year");
inline constexpr auto MonthDay = FieldOf<RcKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<RcKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<RcKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<RcKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<RcKind>("RaceNum");
inline constexpr auto TokuNum = FieldOf<RcKind>("TokuNum");
inline constexpr auto Hondai = FieldOf<RcKind>("Hondai");
inline constexpr auto GradeCD = FieldOf<RcKind>("GradeCD");
inline constexpr auto SyubetuCD = FieldOf<RcKind>("SyubetuCD");
inline constexpr auto Kyori = FieldOf<RcKind>("Kyori");
inline constexpr auto TrackCD = FieldOf<RcKind>("TrackCD");
inline constexpr auto RecKubun = FieldOf<RcKind>("RecKubun");
inline constexpr auto RecTime = FieldOf<RcKind>("RecTime");
inline constexpr auto TenkoCD = FieldOf<RcKind>("TenkoCD");
inline constexpr auto SibaBabaCD = FieldOf<RcKind>("SibaBabaCD");
inline constexpr auto DirtBabaCD = FieldOf<RcKind>("DirtBabaCD");
// Three 130-byte slots start at 110, 240 and 370 and end at 499. The nine parts add up to the full
// distance: 10 + 36 + 2 + 1 + 5 + 34 + 3 + 5 + 34 = 130.
inline constexpr auto RecUmaKettoNum = FieldOf<RcKind>("RecUmaKettoNum");
inline constexpr auto RecUmaBamei = FieldOf<RcKind>("RecUmaBamei");
inline constexpr auto RecUmaKigoCD = FieldOf<RcKind>("RecUmaKigoCD");
inline constexpr auto RecUmaSexCD = FieldOf<RcKind>("RecUmaSexCD");
inline constexpr auto RecUmaChokyosiCode = FieldOf<RcKind>("RecUmaChokyosiCode");
inline constexpr auto RecUmaChokyosiName = FieldOf<RcKind>("RecUmaChokyosiName");
inline constexpr auto RecUmaFutan = FieldOf<RcKind>("RecUmaFutan");
inline constexpr auto RecUmaKisyuCode = FieldOf<RcKind>("RecUmaKisyuCode");
inline constexpr auto RecUmaKisyuName = FieldOf<RcKind>("RecUmaKisyuName");
}  // namespace Rc
using RcView = RecordView<RcKind>;

// TM
struct TmKind {
  static constexpr std::string_view kKind = "TM";
  static constexpr int kLength = 141;
  // MakeHM at 28 is 4 bytes, where WH has the 8-byte HappyoTime, so the slots begin at 32 instead
  // of 36. Each of the 18 slots is 2 + 4 = 6 bytes, and the last one ends at 139.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"MakeHM", 28, 4, N}, {"TMUmaban", 32, 2, N, 18, 6},
      {"TMScore", 34, 4, N, 18, 6},
  };
};
namespace Tm {
inline constexpr auto RecordSpec = FieldOf<TmKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<TmKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<TmKind>("MakeDate");
inline constexpr auto Year = FieldOf<TmKind>("Year");
inline constexpr auto MonthDay = FieldOf<TmKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<TmKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<TmKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<TmKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<TmKind>("RaceNum");
inline constexpr auto MakeHM = FieldOf<TmKind>("MakeHM");
// The number is stored in the slot next to its score, so match a horse by reading TMUmaban from
// the same slot. The third slot, for example, has its number at 44 and its score at 46.
inline constexpr auto TMUmaban = FieldOf<TmKind>("TMUmaban");
inline constexpr auto TMScore = FieldOf<TmKind>("TMScore");
}  // namespace Tm
using TmView = RecordView<TmKind>;

// WH
struct WhKind {
  static constexpr std::string_view kKind = "WH";
  static constexpr int kLength = 847;
  // Horse slots start at 36 and measure 2 + 36 + 3 + 1 + 3 = 45 bytes. The second begins at 81 and
  // the 18th at 36 + 17 * 45 = 801, ending at 845.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"Umaban", 36, 2, N, 18, 45},
      {"Bamei", 38, 36, W, 18, 45}, {"BaTaijyu", 74, 3, N, 18, 45},
      {"ZogenFugo", 77, 1, H, 18, 45}, {"ZogenSa", 78, 3, N, 18, 45},
  };
};
namespace Wh {
inline constexpr auto RecordSpec = FieldOf<WhKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<WhKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<WhKind>("MakeDate");
inline constexpr auto Year = FieldOf<WhKind>("Year");
inline constexpr auto MonthDay = FieldOf<WhKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<WhKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<WhKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<WhKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<WhKind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<WhKind>("HappyoTime");
inline constexpr auto Umaban = FieldOf<WhKind>("Umaban");
inline constexpr auto Bamei = FieldOf<WhKind>("Bamei");
inline constexpr auto BaTaijyu = FieldOf<WhKind>("BaTaijyu");
// ZogenFugo is a one-byte H row and ZogenSa a 3-byte N row right after it, so the two are read
// through separate constants and must be taken from the same slot.
inline constexpr auto ZogenFugo = FieldOf<WhKind>("ZogenFugo");
inline constexpr auto ZogenSa = FieldOf<WhKind>("ZogenSa");
}  // namespace Wh
using WhView = RecordView<WhKind>;

// DM
struct DmKind {
  static constexpr std::string_view kKind = "DM";
  static constexpr int kLength = 303;
  // The rows up to MakeHM match TM, and both kinds have 18 slots from 32, but the distance here is
  // 15 instead of 6. Only the first slot's number is at the same place: the second is at 47 here
  // and at 38 in TM.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"MakeHM", 28, 4, N}, {"DMUmaban", 32, 2, N, 18, 15},
      {"DMTime", 34, 5, N, 18, 15}, {"DMGosaP", 39, 4, N, 18, 15}, {"DMGosaM", 43, 4, N, 18, 15},
  };
};
namespace Dm {
inline constexpr auto RecordSpec = FieldOf<DmKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<DmKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<DmKind>("MakeDate");
inline constexpr auto Year = FieldOf<DmKind>("Year");
inline constexpr auto MonthDay = FieldOf<DmKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<DmKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<DmKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<DmKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<DmKind>("RaceNum");
inline constexpr auto MakeHM = FieldOf<DmKind>("MakeHM");
inline constexpr auto DMUmaban = FieldOf<DmKind>("DMUmaban");
inline constexpr auto DMTime = FieldOf<DmKind>("DMTime");
// DMGosaP and DMGosaM are two separate 4-byte values at 39 and 43, after the 5-byte DMTime. They
// complete the slot, 2 + 5 + 4 + 4 = 15, and the last slot ends at 301, two bytes before kLength.
inline constexpr auto DMGosaP = FieldOf<DmKind>("DMGosaP");
inline constexpr auto DMGosaM = FieldOf<DmKind>("DMGosaM");
}  // namespace Dm
using DmView = RecordView<DmKind>;

}  // namespace zelq::jv
// clang-format on
