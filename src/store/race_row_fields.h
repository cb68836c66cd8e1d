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

#include "foundation/record_fields.h"

namespace zelq::race_row {

// RA
inline constexpr int kRaRaceId = 11;          // 16
inline constexpr int kRaMonth = 15;           // 2
inline constexpr int kRaDay = 17;             // 2
inline constexpr int kRaTokuNum = 28;         // 4
inline constexpr int kRaHondai = 32;          // 60, main title
inline constexpr int kRaFukudai = 92;         // 60, subtitle
inline constexpr int kRaKakko = 152;          // 60, text in brackets
inline constexpr int kRaHondaiEng = 212;      // 120
inline constexpr int kRaRyakusyo6 = 592;      // 12, the 6-character abbreviation
inline constexpr int kRaRyakusyo6Tail = 598;  // 4, its characters 4 and 5
inline constexpr int kRaRyakusyo3 = 604;      // 6, the 3-character abbreviation
inline constexpr int kRaNkai = 611;           // 3, edition number
inline constexpr int kRaGrade = 614;          // 1
inline constexpr int kRaSyubetu = 616;        // 2, race kind
inline constexpr int kRaKigo = 618;           // 3, race symbol
inline constexpr int kRaJyuryo = 621;         // 1, weight type
inline constexpr int kRaJyoken = 634;         // 3, condition of the youngest group
inline constexpr int kRaKyori = 697;          // 4
inline constexpr int kRaTrack = 705;          // 2
inline constexpr int kRaCourseKubun = 709;    // 2
inline constexpr int kRaHonsyokin1 = 713;     // 6 of 8, first prize
inline constexpr int kRaHonsyokin2 = 721;     // 6 of 8, second prize
inline constexpr int kRaFukasyokin = 801;     // + 8 x place (1-3), 8 each
inline constexpr int kRaHassoTime = 873;      // 4
inline constexpr int kRaTorokuTosu = 881;     // 2
inline constexpr int kRaSyussoTosu = 883;     // 2
inline constexpr int kRaTenko = 887;          // 1
inline constexpr int kRaSibaBaba = 888;       // 1
inline constexpr int kRaDirtBaba = 889;       // 1
inline constexpr int kRaLap = 890;            // + 3 x (lap - 1), laps 1-25, 3 each
inline constexpr int kRaLaps = 25;
inline constexpr int kRaMileMinutes = 965;    // 1, jumps mile time
inline constexpr int kRaMileSeconds = 966;    // 3, seconds and tenths
inline constexpr int kRaLast3F = 975;         // 3
inline constexpr int kRaLast4F = 978;         // 3
inline constexpr int kRaCorner = 981;         // + 72 x (corner entry - 1): number 1, laps 1, order 70
inline constexpr int kRaCornerStep = 72;
inline constexpr int kRaCornerOrder = 2;      // the passing order within a corner entry
inline constexpr int kRaCornerOrderLength = 70;
inline constexpr int kRaRecordUp = 1269;      // 1

// Places of one runner's values in an SE record or an index entry.
struct RunnerLayout {
  size_t unit;
  int wakuban, umaKey, name18, name2, umaKigo, sex, tozai, chokCode, chokName;
  int ownerCode, ownerName, futan, blinker, kisiCode, kisiName, minarai;
  int bataiju, zogen, ijyo, nyusen, kakutei, dochaku, time, chakusa, corner1;
  int odds, ninki, honsho, agari, timeSa, recordUp, dmMinutes, dmSeconds, dmRank;
};

inline constexpr RunnerLayout kSeRunner{
    555, 27, 32, 40, 58, 76, 78, 84, 85, 90, 98, 104, 288, 294, 296, 306, 322,
    324, 327, 331, 332, 334, 336, 338, 342, 351, 359, 363, 365, 390, 531, 535, 537, 538, 550};
inline constexpr RunnerLayout kIdxRunner{
    102, 7, 10, 18, -1, 36, 38, -1, 39, -1, -1, -1, 44, 47, 48, -1, 53,
    54, 57, 61, 62, 64, -1, 66, 70, 73, 81, 85, 87, 93, 96, -1, -1, -1, -1};

// Further SE values of the runner lookups.
inline constexpr int kSeChokCodeName = 85;    // 13, trainer code and short name
inline constexpr int kSeOwnerCodeName = 98;   // 70, owner code and name
inline constexpr int kSeFukusyoku = 168;      // 60, racing-silks description
inline constexpr int kSeKisiNameBefore = 314; // 8, jockey before a change
inline constexpr int kSeChakuUma = 393;       // 46, first placed-horse block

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
