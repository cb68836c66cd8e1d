#pragma once
// Field positions that the race-row decoders and the race lookups read, as
// offsets from 0 into the stored records: the race record (RA, 1272 bytes,
// and the 1270-byte race lines of local and overseas races), the runner
// record (SE, 555 bytes; the runner lines of local and overseas races are its
// first 553) and the 102-byte runner index entry (store/race_slots.h). The
// runners of a central race come as one text, runner n at (n - 1) x unit.
//
// A runner's values lie at different places in an SE record and in an index
// entry; RunnerLayout names both, and a value that an index entry does not
// hold has the offset -1 (it reads as empty).
//
// Last three furlongs: stored as tenths in three digits. A flat-race time
// below 25.0 s stands for one minute more ("012" is 61.2 s); 999 means none.
// Every reader decodes it with DecodeLast3F.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/jv_layouts_race.h"
#include "foundation/record_fields.h"
#include "store/race_slots.h"

namespace zelq::race_row {

// RA, from its layout (foundation/jv_layouts_race.h).
namespace ra_ = jv::Ra;
inline constexpr int kRaRaceId = ra_::Year.Offset();                   // 16
inline constexpr int kRaMonth = ra_::MonthDay.Offset();                // 2
inline constexpr int kRaDay = ra_::MonthDay.Part(2, 2).Offset();      // 2
inline constexpr int kRaTokuNum = ra_::TokuNum.Offset();               // 4
inline constexpr int kRaHondai = ra_::Hondai.Offset();                 // 60, main title
inline constexpr int kRaFukudai = ra_::Fukudai.Offset();               // 60, subtitle
inline constexpr int kRaKakko = ra_::Kakko.Offset();                   // 60, text in brackets
inline constexpr int kRaHondaiEng = ra_::HondaiEng.Offset();           // 120
inline constexpr int kRaRyakusyo6 = ra_::Ryakusyo6.Offset();           // 12, the 6-character abbreviation
inline constexpr int kRaRyakusyo6Tail = ra_::Ryakusyo6.Part(6, 4).Offset(); // 4, its characters 4 and 5
inline constexpr int kRaRyakusyo3 = ra_::Ryakusyo3.Offset();           // 6, the 3-character abbreviation
inline constexpr int kRaNkai = ra_::Nkai.Offset();                     // 3, edition number
inline constexpr int kRaGrade = ra_::GradeCD.Offset();                 // 1
inline constexpr int kRaSyubetu = ra_::SyubetuCD.Offset();             // 2, race kind
inline constexpr int kRaKigo = ra_::KigoCD.Offset();                   // 3, race symbol
inline constexpr int kRaJyuryo = ra_::JyuryoCD.Offset();               // 1, weight type
inline constexpr int kRaJyoken = ra_::JyokenCD.Offset(4);              // 3, condition of the youngest group
inline constexpr int kRaKyori = ra_::Kyori.Offset();                   // 4
inline constexpr int kRaTrack = ra_::TrackCD.Offset();                 // 2
inline constexpr int kRaCourseKubun = ra_::CourseKubunCD.Offset();     // 2
inline constexpr int kRaHonsyokin1 = ra_::Honsyokin.Offset(0);         // 6 of 8, first prize
inline constexpr int kRaHonsyokin2 = ra_::Honsyokin.Offset(1);         // 6 of 8, second prize
// + 8 x place (1-3), 8 each: one step before the first place's amount
inline constexpr int kRaFukasyokin = ra_::Fukasyokin.Offset() - ra_::Fukasyokin.step;
inline constexpr int kRaHassoTime = ra_::HassoTime.Offset();           // 4
inline constexpr int kRaTorokuTosu = ra_::TorokuTosu.Offset();         // 2
inline constexpr int kRaSyussoTosu = ra_::SyussoTosu.Offset();         // 2
inline constexpr int kRaTenko = ra_::TenkoCD.Offset();                 // 1
inline constexpr int kRaSibaBaba = ra_::SibaBabaCD.Offset();           // 1
inline constexpr int kRaDirtBaba = ra_::DirtBabaCD.Offset();           // 1
inline constexpr int kRaLap = ra_::LapTime.Offset();                   // + 3 x (lap - 1), laps 1-25, 3 each
inline constexpr int kRaLaps = ra_::LapTime.count;
inline constexpr int kRaMileMinutes = ra_::SyogaiMileTime.Offset();    // 1, jumps mile time
inline constexpr int kRaMileSeconds = ra_::SyogaiMileTime.Part(1, 3).Offset();  // 3, seconds and tenths
inline constexpr int kRaLast3F = ra_::HaronTimeL3.Offset();            // 3
inline constexpr int kRaLast4F = ra_::HaronTimeL4.Offset();            // 3
inline constexpr int kRaCorner = ra_::Corner.Offset();  // + 72 x (corner entry - 1): number 1, laps 1, order 70
inline constexpr int kRaCornerStep = ra_::Corner.step;
inline constexpr int kRaCornerOrder = ra_::Jyuni.pos - ra_::Corner.pos;  // the passing order within a corner entry
inline constexpr int kRaCornerOrderLength = ra_::Jyuni.len;
inline constexpr int kRaRecordUp = ra_::RecordUpKubun.Offset();        // 1

// Places of one runner's values in an SE record or an index entry.
struct RunnerLayout {
  size_t unit;
  int wakuban, umaKey, name18, name2, umaKigo, sex, tozai, chokCode, chokName;
  int ownerCode, ownerName, futan, blinker, kisiCode, kisiName, minarai;
  int bataiju, zogen, ijyo, nyusen, kakutei, dochaku, time, chakusa, corner1;
  int odds, ninki, honsho, agari, timeSa, recordUp, dmMinutes, dmSeconds, dmRank;
};

namespace se_ = jv::Se;
// The layout of a record that holds SE field f at at(f) (-1: not held).
template <class At>
constexpr RunnerLayout MakeRunnerLayout(size_t unit, At at) {
  return {unit,
          at(se_::Wakuban),
          at(se_::KettoNum.Part(2, 8)),  // the stored horse key: its last 8 digits
          at(se_::Bamei),
          at(se_::Bamei.Part(18, 18)),
          at(se_::UmaKigoCD),
          at(se_::SexCD),
          at(se_::TozaiCD),
          at(se_::ChokyosiCode),
          at(se_::ChokyosiRyakusyo),
          at(se_::BanusiCode),
          at(se_::BanusiName),
          at(se_::Futan),
          at(se_::Blinker),
          at(se_::KisyuCode),
          at(se_::KisyuRyakusyo),
          at(se_::MinaraiCD),
          at(se_::BaTaijyu),
          at(se_::ZogenFugo),
          at(se_::IJyoCD),
          at(se_::NyusenJyuni),
          at(se_::KakuteiJyuni),
          at(se_::DochakuKubun),
          at(se_::Time),
          at(se_::ChakusaCD),
          at(se_::Jyuni1c),
          at(se_::Odds),
          at(se_::Ninki),
          at(se_::Honsyokin),
          at(se_::HaronTimeL3),
          at(se_::TimeDiff),
          at(se_::RecordUpKubun),
          at(se_::DMTime),
          at(se_::DMTime.Part(1, 4)),
          at(se_::DMJyuni)};
}
inline constexpr RunnerLayout kSeRunner = MakeRunnerLayout(
    static_cast<size_t>(jv::SeKind::kLength), [](const jv::Field<jv::SeKind>& f) { return f.Offset(); });
// The runner index entry (store/race_slots.h) holds part of them.
inline constexpr RunnerLayout kIdxRunner =
    MakeRunnerLayout(race_slots::kIdxUnit, race_slots::IdxOffsetOf);
static_assert(kIdxRunner.wakuban == 7 && kIdxRunner.name2 == -1 && kIdxRunner.timeSa == 96);

// Further SE values of the runner lookups.
inline constexpr int kSeChokCodeName = se_::ChokyosiCode.Offset();      // 13, trainer code and short name
inline constexpr int kSeOwnerCodeName = se_::BanusiCode.Offset();       // 70, owner code and name
inline constexpr int kSeFukusyoku = se_::Fukusyoku.Offset();            // 60, racing-silks description
inline constexpr int kSeKisiNameBefore = se_::KisyuRyakusyoBefore.Offset();  // 8, jockey before a change
inline constexpr int kSeChakuUma = se_::ChakuUmaKettoNum.Offset();      // 46, first placed-horse block

// The value of the field in the record; empty for an offset of -1.
inline std::string_view Field(std::string_view rec, int offset, int length) {
  return offset < 0 ? std::string_view() : FieldView(rec, offset, length);
}

// Last three furlongs as a run keeps them: 999 is none (0); a flat-race value
// of 1 to 249 gains a minute (600); a jumps race keeps what is stored.
inline int DecodeLast3F(int stored, bool jumps) {
  if (stored == 999 || stored < 0) return 0;
  if (!jumps && stored >= 1 && stored <= 249) return stored + 600;
  return stored;
}

}  // namespace zelq::race_row
