#pragma once
// Meeting files of the central races (racecourse codes 01 to 10): race (RA),
// payout (HR) and runner (SE) records kept as received, CR LF included, in
// one binary file per meeting (racecourse, year, meeting number), with a
// fixed slot per race and runner so that any of them is found by arithmetic
// on its race key. A runner index entry per runner lies beside them.
//
// A meeting file holds 12 race positions per day of the meeting, days 1
// upward. With d the day of the meeting (race key character 6, base 36:
// "1" is 1, "A" is 10), r the race number (1 to 12) and n the horse number:
//
//   file                       unit   per race  position of (d, r[, n])
//   SR (SeiRaceFilePath)       1272   1         (d-1) x 15264 + (r-1) x 1272
//   SH (SeiHaraiFilePath)       719   1         (d-1) x 8628 + (r-1) x 719
//   SU (SeiUmaFilePath 1)       555   18        (d-1) x 119880 + (r-1) x 9990 + (n-1) x 555
//   SU index (SeiUmaIndexPath 1) 102  18        (d-1) x 22032 + (r-1) x 1836 + (n-1) x 102
//
// A write beyond the end of a file first fills the gap, from the file's last
// whole unit, with blank units (unit - 2 blanks and CR LF). Race numbers
// above 12 have no place in a day and are refused. A slot reads as empty
// when it is missing or short, holds a deletion ("0") or a cancellation
// ("9"), or holds another race (its race id, positions 12-27, does not give
// the asked race key). A stored deletion still counts when a later record is
// weighed against it: one copy is newer than another when its make date
// followed by its data kind (positions 4-11 and 3) is greater.
//
// Horses 19 to 28 have no slot; they go to two text files of the meeting:
// - SU second file (SeiUmaFilePath with 2): one line per runner, the SE record's first
//   553 bytes, identified by positions 12-30 (race id, bracket, horse
//   number); a line gives way only to a newer record;
// - second index file (SeiUmaIndexPath with 2): one 110-byte line per runner: the race
//   key (8), the horse number (2 digits), the entry's first 100 bytes.
//
// Runner index entry (102 bytes, built from the SE record; SE positions are
// 1-based):
//   bytes  0-3   SE 16-19   month and day of the race "mmdd"
//          4     SE 24-25   day of the meeting as one code character
//          5-9   SE 26-30   race number, bracket, horse number
//         10-35  SE 33-58   horse key and the first 18 bytes of the name
//         36-38  SE 77-79   horse sign and sex codes
//         39-43  SE 86-90   trainer code
//         44-46  SE 289-291 weight carried
//         47     SE 295     blinker flag
//         48-52  SE 297-301 jockey code
//         53     SE 323     apprentice code
//         54-65  SE 325-336 horse weight, sign, change, abnormality, arrival
//                           and final order
//         66-72  SE 339-345 race time and margin code
//         73-92  SE 352-371 corner orders, win odds, popularity, the first
//                           six digits of the prize money
//         93-95  SE 391-393 last three furlongs time
//         96-99  SE 532-535 time difference
//        100-101            CR LF
// An entry is empty when its first two characters are not a month 01 to 12.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/byte_buffer.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"

namespace zelq::race_slots {

inline constexpr int kRacesPerDay = 12;
inline constexpr int kSlotHorses = 18;  // horses 1-18 have a slot
inline constexpr int kMaxHorse = 28;

inline constexpr size_t kRaUnit = 1272;
inline constexpr size_t kHrUnit = 719;
inline constexpr size_t kSeUnit = 555;
inline constexpr size_t kIdxUnit = 102;
inline constexpr size_t kSeLineLength = 553;   // lines of the SU second file
inline constexpr size_t kIdxLineLength = 110;  // lines of the second index file
inline constexpr size_t kIdxLineHead = 10;     // race key and horse number

// A piece of the SE record copied into a runner index entry: the bytes from
// the start of `first` to the end of `last`. The entry is "mmdd", the day
// character, then the pieces in this order, then CR LF.
struct IdxPiece {
  size_t at;
  size_t length;
};
constexpr IdxPiece PieceOf(const jv::Field<jv::SeKind>& first, const jv::Field<jv::SeKind>& last) {
  return {static_cast<size_t>(first.Offset()), static_cast<size_t>(last.End() - first.Offset())};
}
inline constexpr size_t kIdxHeadLength = 5;  // "mmdd" and the day character
inline constexpr IdxPiece kIdxPieces[] = {
    PieceOf(jv::Se::RaceNum, jv::Se::Umaban),
    // The pedigree number without its century, and the first 18 bytes of the name.
    PieceOf(jv::Se::KettoNum.Part(2, 8), jv::Se::Bamei.Part(0, 18)),
    PieceOf(jv::Se::UmaKigoCD, jv::Se::SexCD),
    PieceOf(jv::Se::ChokyosiCode, jv::Se::ChokyosiCode),
    PieceOf(jv::Se::Futan, jv::Se::Futan),
    PieceOf(jv::Se::Blinker, jv::Se::Blinker),
    PieceOf(jv::Se::KisyuCode, jv::Se::KisyuCode),
    PieceOf(jv::Se::MinaraiCD, jv::Se::MinaraiCD),
    PieceOf(jv::Se::BaTaijyu, jv::Se::KakuteiJyuni),
    PieceOf(jv::Se::Time, jv::Se::ChakusaCD),
    // Corners, odds, popularity and the first six digits of the prize money.
    PieceOf(jv::Se::Jyuni1c, jv::Se::Honsyokin.Part(0, 6)),
    PieceOf(jv::Se::HaronTimeL3, jv::Se::HaronTimeL3),
    PieceOf(jv::Se::TimeDiff, jv::Se::TimeDiff),
};
static_assert(kIdxPieces[1].at == 32 && kIdxPieces[1].length == 26 && kIdxPieces[10].length == 20);

// The offset in a runner index entry of SE field f (element 0); -1 when the
// entry does not hold the field's first byte.
constexpr int IdxOffsetOf(const jv::Field<jv::SeKind>& f) {
  size_t entryAt = kIdxHeadLength;
  const auto at = static_cast<size_t>(f.Offset());
  for (const IdxPiece& p : kIdxPieces) {
    if (at >= p.at && at < p.at + p.length) return static_cast<int>(entryAt + (at - p.at));
    entryAt += p.length;
  }
  return -1;
}
static_assert(IdxOffsetOf(jv::Se::Odds) == 81 && IdxOffsetOf(jv::Se::TimeDiff) == 96);

// Record positions the store reads (offsets from 0).
inline constexpr size_t kDataKindOffset = 2;
inline constexpr size_t kRaceIdOffset = 11;
inline constexpr size_t kPlaceOffset = 19;        // racecourse code in the record
inline constexpr size_t kUmabanOffset = 28;       // SE horse number, 2 bytes
inline constexpr size_t kSeIdentityLength = 19;   // SE positions 12-30
inline constexpr size_t kTorokuTosuOffset = 881;  // RA registered runners, 2 bytes

// One kind of slot file: its unit, units per race and the tag of its
// folder-creation message.
struct SlotKind {
  size_t unit;
  int perRace;
  const char* tag;
  std::string (*path)(std::string_view raceKey);

  size_t raceBytes() const { return unit * static_cast<size_t>(perRace); }
  size_t dayBytes() const { return raceBytes() * kRacesPerDay; }
};

extern const SlotKind kRaceSlots;    // SR
extern const SlotKind kHaiSlots;     // SH
extern const SlotKind kUmaSlots;     // SU, horses 1-18
extern const SlotKind kUmaIdxSlots;  // SU index, horses 1-18

// Position of horse `horse` (1 for race and payout files) of the race key's
// day and race; -1 for a key shorter than 8 characters, a day of 0 or a race
// number outside 1-12.
int64_t SlotPosition(const SlotKind& kind, std::string_view raceKey, int horse);

// True when a unit read from a slot holds a live record of the race key: at
// least `unit` bytes, not a deletion or cancellation, and its race id gives
// the key's first 8 characters.
bool IsLiveSlot(std::string_view unit, size_t unitSize, std::string_view raceKey);
// True when the unit holds a record of the race key, deletions and
// cancellations included (the copy a newer record is weighed against).
bool IsSlotOfRace(std::string_view unit, size_t unitSize, std::string_view raceKey);

// The record's body (without its line end) cut to `unit` - 2 bytes and
// followed by CR LF; empty when the body is shorter than that.
std::string UnitOf(std::string_view record, size_t unit);

// The 102-byte runner index entry of an SE record; empty for a record too
// short to hold its fields.
std::string BuildRaceUmaIdx(std::string_view record);
// False for an entry whose first two characters are not a month 01 to 12.
bool IsLiveIdxEntry(std::string_view entry);

// A meeting's slot file read whole (mapped) into `out`; false when it is
// missing or cannot be read. The progress sink is kept alive after it, as a
// run over many meetings reads one file after another.
bool ReadSlotFileWhole(const std::string& path, ByteBuffer* out);
// The `length` bytes of `bytes` from `at`; empty from its end on.
std::string_view SlotBytes(std::string_view bytes, size_t at, size_t length);

}  // namespace zelq::race_slots
