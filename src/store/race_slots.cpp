// Slot arithmetic, slot tests and the runner index entry of the meeting files.
#include "store/race_slots.h"

#include <algorithm>

#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/shared_state.h"
#include "foundation/whole_file.h"
#include "store/keyed_record_file.h"
#include "store/text_record_files.h"

namespace zelq::race_slots {
namespace {

// SlotKind::path takes the race key alone, so these two fix the file number at 1, the file of
// horses 1-18.
std::string UmaSlotFile(std::string_view raceKey) { return SeiUmaFilePath(raceKey, 1); }
std::string UmaIdxSlotFile(std::string_view raceKey) { return SeiUmaIndexPath(raceKey, 1); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

namespace Se = jv::Se;

// The time difference is the last field an entry takes, so a record that reaches its end holds
// every piece.
constexpr size_t kIdxNeeded = static_cast<size_t>(Se::TimeDiff.End());

constexpr size_t IdxPiecesLength() {
  size_t n = 0;
  for (const IdxPiece& piece : kIdxPieces) n += piece.length;
  return n;
}

}  // namespace

const SlotKind kRaceSlots{kRaUnit, 1, "[JvRace]", &SeiRaceFilePath};
const SlotKind kHaiSlots{kHrUnit, 1, "[JvHai]", &SeiHaraiFilePath};
const SlotKind kUmaSlots{kSeUnit, kSlotHorses, "[JvRaceUma]", &UmaSlotFile};
const SlotKind kUmaIdxSlots{kIdxUnit, kSlotHorses, "[JvRaceUmaIdx]", &UmaIdxSlotFile};

int64_t SlotPosition(const SlotKind& kind, std::string_view raceKey, int horse) {
  // The length test comes first because characters 5 to 7 are then read without further checks.
  if (raceKey.size() < 8 || !IsDigit(raceKey[6]) || !IsDigit(raceKey[7])) return -1;
  const int day = Base36Digit(raceKey[5]);
  const int race = (raceKey[6] - '0') * 10 + (raceKey[7] - '0');
  // A race beyond the twelfth would land in the next day's slots.
  if (day < 1 || race < 1 || race > kRacesPerDay) return -1;
  // Without this limit, horse 19 of one race would get the position of horse 1 of the next.
  if (horse < 1 || horse > kind.perRace) return -1;
  // For the runner index, day "A" (10), race 03, horse 5 gives 9 x 22032 + 2 x 1836 + 4 x 102 =
  // 202368.
  return static_cast<int64_t>(day - 1) * static_cast<int64_t>(kind.dayBytes()) +
         static_cast<int64_t>(race - 1) * static_cast<int64_t>(kind.raceBytes()) +
         static_cast<int64_t>(horse - 1) * static_cast<int64_t>(kind.unit);
}

bool IsSlotOfRace(std::string_view unit, size_t unitSize, std::string_view raceKey) {
  if (unit.size() < unitSize || raceKey.size() < 8) return false;
  const std::string key = RaceIdToRaceKey(FieldView(unit, kRaceIdOffset, kRaceIdLength));
  // Only the race part is compared, so a longer key that begins with the race key serves as well.
  return key.size() >= 8 && PartOf(key, race_key::Race) == PartOf(raceKey, race_key::Race);
}

bool IsLiveSlot(std::string_view unit, size_t unitSize, std::string_view raceKey) {
  if (!IsSlotOfRace(unit, unitSize, raceKey)) return false;
  // Read only after the race test above has made sure that the unit is long enough.
  const char kind = unit[kDataKindOffset];
  return kind != '0' && kind != '9';
}

std::string UnitOf(std::string_view record, size_t unit) {
  return StoredRecordForm(record, static_cast<int>(unit));
}

std::string BuildRaceUmaIdx(std::string_view record) {
  // The copies below use fixed offsets without checks, so this test is what keeps them inside the
  // record.
  if (record.size() < kIdxNeeded) return {};
  // Put together in place and made a string once: every runner record of a
  // registration has its entry made (a dozen appends to a string cost twice
  // the rest).
  static_assert(kIdxHeadLength + IdxPiecesLength() + 2 == kIdxUnit);
  char entry[kIdxUnit];
  const jv::SeView se(record);
  const std::string_view mmdd = se.Text(Se::MonthDay);
  char* p = std::copy(mmdd.begin(), mmdd.end(), entry);
  *p++ = NumStrToCodeChar(se.Text(Se::Nichiji));
  // IdxOffsetOf walks the same table, so readers and this builder agree on every offset. Changing
  // the order or a length would make entries already stored read wrongly.
  for (const IdxPiece& piece : kIdxPieces)
    p = std::copy_n(record.data() + piece.at, piece.length, p);
  *p++ = '\r';
  *p++ = '\n';
  return std::string(entry, static_cast<size_t>(p - entry));
}

bool IsLiveIdxEntry(std::string_view entry) {
  // The blank units that fill gaps in a file fail here, as they begin with spaces.
  if (entry.size() < 2 || !IsDigit(entry[0]) || !IsDigit(entry[1])) return false;
  const int month = (entry[0] - '0') * 10 + (entry[1] - '0');
  return month >= 1 && month <= 12;
}

bool ReadSlotFileWhole(const std::string& path, ByteBuffer* out) {
  if (path.empty()) return false;
  const bool ok = ReadWholeFile(Shared().files(), SjisToPath(path), out).ok();
  // Called after a failed read too, so a run over many missing files still reports that it is
  // alive.
  Shared().progress().KeepAlive();
  return ok;
}

std::string_view SlotBytes(std::string_view bytes, size_t at, size_t length) {
  // substr throws when it starts beyond the end, hence the test. Near the end the result can be
  // shorter than `length`, which IsLiveSlot then refuses.
  if (at >= bytes.size()) return {};
  return bytes.substr(at, length);
}

}  // namespace zelq::race_slots
