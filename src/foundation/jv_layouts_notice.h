/*
 * Describes five fixed-length record kinds as compile-time tables, one row per field with its
 * name, start, width and type tag. Each kind takes the same path: a Kind struct holds the
 * two-letter tag, the record length and the rows, a namespace gives each row a named constant
 * through FieldOf, and a RecordView alias binds the struct for reading. Row and constant are tied
 * together by the name string, so renaming one means renaming the other. There is no run-time
 * state and no order of calls to respect.
 */
#pragma once
// The race-day change records that the meeting information hands out: weather
// and going (WE), withdrawals and exclusions (AV), jockey changes (JC),
// start-time changes (TC) and course changes (CC).
// Positions are 1-based (foundation/jv_layout.h); keep each table in the
// published order and length (tests/foundation/jv_layouts_test.cpp).

#include "foundation/jv_layout.h"

// clang-format off
namespace zelq::jv {

using namespace field_types;

// WE
struct WeKind {
  static constexpr std::string_view kKind = "WE";
  // The last row ends at byte 40, so two bytes of the 42 lie outside the table. The other four
  // kinds here leave the same margin of two, which gives a quick check after an edit: last start
  // plus last width plus 1 equals kLength, here 40 + 1 + 1 = 42.
  static constexpr int kLength = 42;
  // This is the one kind here without a RaceNum row: the id stops at Nichiji, which ends at 25,
  // and HappyoTime follows at 26. In the other four kinds HappyoTime starts at 28, so its position
  // cannot be shared between them.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"HappyoTime", 26, 8, N}, {"HenkoID", 34, 1, N}, {"TenkoCD", 35, 1, N},
      {"SibaBabaCD", 36, 1, N}, {"DirtBabaCD", 37, 1, N}, {"TenkoCDBefore", 38, 1, N},
      {"SibaBabaCDBefore", 39, 1, N}, {"DirtBabaCDBefore", 40, 1, N},
  };
};
namespace We {
// These constants are constexpr, so FieldOf is evaluated while compiling, and inline lets several
// source files include the header without clashing definitions.
inline constexpr auto RecordSpec = FieldOf<WeKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<WeKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<WeKind>("MakeDate");
inline constexpr auto Year = FieldOf<WeKind>("Year");
inline constexpr auto MonthDay = FieldOf<WeKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<WeKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<WeKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<WeKind>("Nichiji");
inline constexpr auto HappyoTime = FieldOf<WeKind>("HappyoTime");
inline constexpr auto HenkoID = FieldOf<WeKind>("HenkoID");
inline constexpr auto TenkoCD = FieldOf<WeKind>("TenkoCD");
inline constexpr auto SibaBabaCD = FieldOf<WeKind>("SibaBabaCD");
inline constexpr auto DirtBabaCD = FieldOf<WeKind>("DirtBabaCD");
// The three Before rows repeat the three codes above them 3 bytes further on: 35, 36, 37 become
// 38, 39, 40.
inline constexpr auto TenkoCDBefore = FieldOf<WeKind>("TenkoCDBefore");
inline constexpr auto SibaBabaCDBefore = FieldOf<WeKind>("SibaBabaCDBefore");
inline constexpr auto DirtBabaCDBefore = FieldOf<WeKind>("DirtBabaCDBefore");
}  // namespace We
using WeView = RecordView<WeKind>;

// AV
struct AvKind {
  static constexpr std::string_view kKind = "AV";
  static constexpr int kLength = 78;
  // The rows touch without gaps: Umaban covers 36 to 37, Bamei 38 to 73 and JiyuKubun 74 to 76.
  // Widening one row therefore moves the start of each later row and kLength as well.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"Umaban", 36, 2, N}, {"Bamei", 38, 36, W},
      {"JiyuKubun", 74, 3, N},
  };
};
namespace Av {
// The same constant names recur in the other namespaces, so callers have to qualify them. Pulling
// two of these namespaces into one scope makes a name such as RecordSpec ambiguous.
inline constexpr auto RecordSpec = FieldOf<AvKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<AvKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<AvKind>("MakeDate");
inline constexpr auto Year = FieldOf<AvKind>("Year");
inline constexpr auto MonthDay = FieldOf<AvKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<AvKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<AvKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<AvKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<AvKind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<AvKind>("HappyoTime");
inline constexpr auto Umaban = FieldOf<AvKind>("Umaban");
inline constexpr auto Bamei = FieldOf<AvKind>("Bamei");
inline constexpr auto JiyuKubun = FieldOf<AvKind>("JiyuKubun");
}  // namespace Av
using AvView = RecordView<AvKind>;

// JC
struct JcKind {
  static constexpr std::string_view kKind = "JC";
  static constexpr int kLength = 161;
  // The first twelve rows match AvKind exactly, up to Bamei ending at 73, and the layouts part at
  // 74. A constant built from the wrong Kind would thus look right for those twelve rows, so check
  // the template argument when copying lines.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"Umaban", 36, 2, N}, {"Bamei", 38, 36, W},
      {"FutanAfter", 74, 3, N}, {"KisyuCodeAfter", 77, 5, N}, {"KisyuNameAfter", 82, 34, W},
      {"MinaraiCDAfter", 116, 1, N}, {"FutanBefore", 117, 3, N}, {"KisyuCodeBefore", 120, 5, N},
      {"KisyuNameBefore", 125, 34, W}, {"MinaraiCDBefore", 159, 1, N},
  };
};
namespace Jc {
inline constexpr auto RecordSpec = FieldOf<JcKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<JcKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<JcKind>("MakeDate");
inline constexpr auto Year = FieldOf<JcKind>("Year");
inline constexpr auto MonthDay = FieldOf<JcKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<JcKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<JcKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<JcKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<JcKind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<JcKind>("HappyoTime");
inline constexpr auto Umaban = FieldOf<JcKind>("Umaban");
inline constexpr auto Bamei = FieldOf<JcKind>("Bamei");
// The After group takes 3 + 5 + 34 + 1 = 43 bytes, and the Before group repeats it 43 bytes later:
// 74 becomes 117, 77 becomes 120, 82 becomes 125 and 116 becomes 159. A width changed in one group
// has to change in the other to keep this step.
inline constexpr auto FutanAfter = FieldOf<JcKind>("FutanAfter");
inline constexpr auto KisyuCodeAfter = FieldOf<JcKind>("KisyuCodeAfter");
inline constexpr auto KisyuNameAfter = FieldOf<JcKind>("KisyuNameAfter");
inline constexpr auto MinaraiCDAfter = FieldOf<JcKind>("MinaraiCDAfter");
inline constexpr auto FutanBefore = FieldOf<JcKind>("FutanBefore");
inline constexpr auto KisyuCodeBefore = FieldOf<JcKind>("KisyuCodeBefore");
inline constexpr auto KisyuNameBefore = FieldOf<JcKind>("KisyuNameBefore");
inline constexpr auto MinaraiCDBefore = FieldOf<JcKind>("MinaraiCDBefore");
}  // namespace Jc
using JcView = RecordView<JcKind>;

// TC
struct TcKind {
  static constexpr std::string_view kKind = "TC";
  static constexpr int kLength = 45;
  // The After value comes first, at 36 to 39, and the Before value second, at 40 to 43. Both have
  // the same width and type, so swapping them would raise no size mismatch.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"HassoTimeAfter", 36, 4, N},
      {"HassoTimeBefore", 40, 4, N},
  };
};
namespace Tc {
inline constexpr auto RecordSpec = FieldOf<TcKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<TcKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<TcKind>("MakeDate");
inline constexpr auto Year = FieldOf<TcKind>("Year");
inline constexpr auto MonthDay = FieldOf<TcKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<TcKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<TcKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<TcKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<TcKind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<TcKind>("HappyoTime");
inline constexpr auto HassoTimeAfter = FieldOf<TcKind>("HassoTimeAfter");
inline constexpr auto HassoTimeBefore = FieldOf<TcKind>("HassoTimeBefore");
}  // namespace Tc
using TcView = RecordView<TcKind>;

// CC
struct CcKind {
  static constexpr std::string_view kKind = "CC";
  static constexpr int kLength = 50;
  // KyoriAfter and TrackCDAfter fill 4 + 2 = 6 bytes from 36, and the Before pair repeats them
  // from 42. JiyuCD follows at 48 and belongs to neither pair.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"KyoriAfter", 36, 4, N},
      {"TrackCDAfter", 40, 2, N}, {"KyoriBefore", 42, 4, N}, {"TrackCDBefore", 46, 2, N},
      {"JiyuCD", 48, 1, N},
  };
};
namespace Cc {
inline constexpr auto RecordSpec = FieldOf<CcKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<CcKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<CcKind>("MakeDate");
inline constexpr auto Year = FieldOf<CcKind>("Year");
inline constexpr auto MonthDay = FieldOf<CcKind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<CcKind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<CcKind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<CcKind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<CcKind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<CcKind>("HappyoTime");
inline constexpr auto KyoriAfter = FieldOf<CcKind>("KyoriAfter");
inline constexpr auto TrackCDAfter = FieldOf<CcKind>("TrackCDAfter");
inline constexpr auto KyoriBefore = FieldOf<CcKind>("KyoriBefore");
inline constexpr auto TrackCDBefore = FieldOf<CcKind>("TrackCDBefore");
inline constexpr auto JiyuCD = FieldOf<CcKind>("JiyuCD");
}  // namespace Cc
using CcView = RecordView<CcKind>;

}  // namespace zelq::jv
// clang-format on
