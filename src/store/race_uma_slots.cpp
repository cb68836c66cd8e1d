// Runner records and runner index entries of the meeting files: horses 1-18
// in their slots, horses 19-28 in the second text files.
#include <algorithm>
#include <cstdio>

#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/text_trim.h"
#include "store/race_slot_io.h"
#include "store/race_text_lines.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace race_slots {
namespace {

// Callers pass horses 19 to 28. The remainder by 100 keeps larger numbers at two digits: 5 gives
// "05" and 100 gives "00".
std::string TwoDigits(int n) {
  char text[4];
  std::snprintf(text, sizeof text, "%02d", n % 100);
  return text;
}

bool HasPlace1To10(std::string_view record) {
  const int place = StrToIntZ(FieldView(record, kPlaceOffset, 2));
  return place >= 1 && place <= 10;
}

// A runner line of the second file of the race key and horse number.
bool IsRunnerLineOf(std::string_view line, std::string_view raceKey, std::string_view umaban) {
  // The length test comes first, so a cut-off line is never matched by a partial horse number.
  if (line.size() < kUmabanOffset + 2 || FieldView(line, kUmabanOffset, 2) != umaban) return false;
  // The line carries a race id while the caller has a race key, so the id is converted before the
  // race parts are compared.
  const std::string key = RaceIdToRaceKey(FieldView(line, kRaceIdOffset, kRaceIdLength));
  return key.size() >= 8 && PartOf(key, race_key::Race) == PartOf(raceKey, race_key::Race);
}

// The writer and the reader of the second index file both build the head here, so a line is found
// again only while its first kIdxLineHead bytes keep this form.
std::string IdxLineHead(std::string_view raceKey, int horse) {
  return std::string(PartOf(raceKey, race_key::Race)) + TwoDigits(horse);
}

// Replaces the runner's line by loading, changing and saving the whole file. An equal precedence
// keeps the stored line: with a stored make date 20240505 and kind 7, an arriving 20240505 of kind
// 6 or 7 gives kKept, while 20240506 of either kind replaces it.
RunnerWrite WriteSecondFileRunner(std::string_view raceKey, std::string_view record) {
  if (!HasPlace1To10(record) || record.size() < kSeLineLength) return RunnerWrite::kFailed;
  const std::string path = SeiUmaFilePath(raceKey, 2);
  std::vector<std::string> lines;
  if (path.empty() || !race_text::LoadLinesForUpdate(path, &lines)) return RunnerWrite::kFailed;
  const std::string_view identity = FieldView(record, kRaceIdOffset, kSeIdentityLength);
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (FieldView(*it, kRaceIdOffset, kSeIdentityLength) != identity) continue;
    // The same precedence as the slots, so the line and its index line
    // beside it always come from one record.
    if (race_text::Precedence(record) <= race_text::Precedence(*it)) return RunnerWrite::kKept;
    // Erasing invalidates the iterator, so the loop must end here. The new line goes to the end of
    // the list, so the lines are not in horse order and readers have to search.
    lines.erase(it);
    break;
  }
  lines.emplace_back(record.substr(0, kSeLineLength));
  return race_text::SaveLines(path, lines) ? RunnerWrite::kWritten : RunnerWrite::kFailed;
}

// Replaces the horse's index line without comparing ages, so the caller decides first whether the
// record is newer. EntJvSE does this by coming here only after the runner record was written.
bool WriteSecondFileIdx(std::string_view raceKey, int horse, std::string_view entry) {
  const std::string path = SeiUmaIndexPath(raceKey, 2);
  std::vector<std::string> lines;
  if (path.empty() || !race_text::LoadLinesForUpdate(path, &lines)) return false;
  const std::string head = IdxLineHead(raceKey, horse);
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (std::string_view(*it).substr(0, kIdxLineHead) == head) {
      lines.erase(it);
      break;
    }
  }
  // The entry is cut two bytes short of its unit; ReadSecondFileIdx appends CR LF to bring it back
  // to the unit's length.
  lines.push_back(head + std::string(entry.substr(0, kIdxUnit - 2)));
  return race_text::SaveLines(path, lines);
}

// An empty path, a missing or unreadable file and an absent runner all end in the same empty text.
std::string ReadSecondFileRunner(std::string_view raceKey, int horse) {
  const std::string umaban = TwoDigits(horse);
  for (const std::string& line : race_text::LoadLines(SeiUmaFilePath(raceKey, 2))) {
    if (IsRunnerLineOf(line, raceKey, umaban)) return line.substr(0, kSeLineLength) + "\r\n";
  }
  return {};
}

std::string ReadSecondFileIdx(std::string_view raceKey, int horse) {
  const std::string head = IdxLineHead(raceKey, horse);
  for (const std::string& line : race_text::LoadLines(SeiUmaIndexPath(raceKey, 2))) {
    // The line must be longer than its head, so a head with no entry behind it does not count as
    // found.
    if (line.size() > kIdxLineHead && std::string_view(line).substr(0, kIdxLineHead) == head) {
      return line.substr(kIdxLineHead, kIdxUnit - 2) + "\r\n";
    }
  }
  return {};
}

// Horses 19 to n of the second file into their places of the buffer.
template <typename ReadOne>
void FillFromSecondFiles(std::string& buffer, size_t unit, int n, ReadOne readOne) {
  // Horse h belongs at (h - 1) * unit, so horse 19 starts right behind the 18 slot units. A horse
  // without a line leaves its place as it was.
  for (int h = kSlotHorses + 1; h <= n; ++h) {
    const std::string one = readOne(h);
    if (one.empty()) continue;
    // The same number of bytes is removed and inserted, so the buffer keeps its length and later
    // horses keep their offsets, even when a line is shorter than the unit.
    buffer.replace(static_cast<size_t>(h - 1) * unit, std::min(one.size(), unit), one, 0,
                   std::min(one.size(), unit));
  }
}

// The first n units of a race's block with horses beyond 18 from the second file.
template <typename ReadOne>
bool ReadRaceBlock(const SlotKind& kind, std::string_view raceKey, int n, std::string& buffer,
                   ReadOne readOne) {
  // Sized and zeroed before the checks, so a failed read still leaves n zeroed units, or an empty
  // buffer for n below 1.
  buffer.assign(kind.unit * static_cast<size_t>(n < 1 ? 0 : n), '\0');
  if (n < 1 || n > kMaxHorse) return false;
  const int64_t pos = SlotPosition(kind, raceKey, 1);
  std::string block = pos < 0 ? std::string() : ReadFileBytes(kind.path(raceKey), pos, kind.raceBytes());
  // A race with nothing in its slot block counts as not stored, and the second file is not
  // consulted.
  if (block.size() < kind.unit || TrimView(block).empty()) return false;
  // A read that ends early is padded with zeros, so the code below can rely on a full race block.
  block.resize(kind.raceBytes(), '\0');
  if (n <= kSlotHorses) {
    buffer = block.substr(0, kind.unit * static_cast<size_t>(n));
    return true;
  }
  buffer.replace(0, block.size(), block);
  FillFromSecondFiles(buffer, kind.unit, n, readOne);
  return !TrimView(buffer).empty();
}

}  // namespace

RunnerWrite WriteRunner(std::string_view raceKey, int horse, std::string_view record) {
  // Only the second-file path compares ages. A slot is overwritten unconditionally, so callers
  // that must keep a newer record compare first, as EntJvSE does with StoredIsAsNew.
  if (horse > kSlotHorses) return WriteSecondFileRunner(raceKey, record);
  // A record of the unit's length with its CR LF is its own unit: written
  // as it stands, not copied.
  const bool asItStands = RecordBody(record).size() == kSeUnit - 2 && record.size() >= kSeUnit &&
                          record.substr(kSeUnit - 2, 2) == "\r\n";
  // Declared outside the branch because the view passed to WriteUnit may point into it.
  std::string made;
  if (!asItStands) {
    made = UnitOf(record, kSeUnit);
    if (made.empty()) return RunnerWrite::kFailed;
  }
  const std::string_view unit = asItStands ? record.substr(0, kSeUnit) : std::string_view(made);
  return WriteUnit(kUmaSlots, raceKey, horse, unit) ? RunnerWrite::kWritten : RunnerWrite::kFailed;
}

std::string ReadRawRunner(std::string_view raceKey, int horse) {
  std::string out;
  ReadRawRunner(raceKey, horse, &out);
  return out;
}

void ReadRawRunner(std::string_view raceKey, int horse, std::string* out) {
  const std::string_view stored = ReadRawRunnerView(raceKey, horse, out);
  // When the view already lies in the caller's string there is nothing to copy; otherwise the
  // bytes are held elsewhere and must be copied out.
  if (stored.data() != out->data()) out->assign(stored);
}

// The result may point into scratch or into bytes held by the store, so use it before scratch
// changes or the slot is written. A horse outside 1 to 28 or a key under 8 characters gives an
// empty view.
std::string_view ReadRawRunnerView(std::string_view raceKey, int horse, std::string* scratch) {
  scratch->clear();
  if (horse < 1 || horse > kMaxHorse || raceKey.size() < 8) return {};
  if (horse > kSlotHorses) {
    *scratch = ReadSecondFileRunner(raceKey, horse);
    return *scratch;
  }
  return ReadRawUnitView(kUmaSlots, raceKey, horse, scratch);
}

}  // namespace race_slots

using namespace race_slots;

bool RaceFilesPart::SaveJvRaceUma(std::string_view raceKey, int horse, std::string_view record) {
  if (horse < 1 || horse > kMaxHorse || !record.starts_with("SE") ||
      !IsRaceKey(PartOf(raceKey, race_key::Race)))
    return false;
  // kKept counts as success: it arises for horses 19 to 28 when the stored line is already at
  // least as new.
  return WriteRunner(raceKey, horse, record) != RunnerWrite::kFailed;
}

bool RaceFilesPart::ReadJvRaceUma(std::string_view raceKey, int horse, std::string& buffer) {
  buffer = ReadRawRunner(raceKey, horse);
  if (IsLiveSlot(buffer, kSeUnit, raceKey)) return true;
  // On failure the caller gets a zeroed unit of full length, not the rejected bytes.
  buffer.assign(kSeUnit, '\0');
  return false;
}

// For a count of 20, horses 1 to 18 come from one block read and 19 and 20 from the second file.
// Units are returned raw, without the live check of ReadJvRaceUma, so true does not mean that each
// runner is present.
bool RaceFilesPart::ReadJvRaceUmas(std::string_view raceKey, int count, std::string& buffer) {
  return ReadRaceBlock(kUmaSlots, raceKey, count, buffer,
                       [&](int h) { return ReadSecondFileRunner(raceKey, h); });
}

// The race key is taken from the record itself, but the horse number from the caller, so the two
// must belong together. Ages are not compared here.
bool RaceFilesPart::SaveJvRaceUmaIdx(int horse, std::string_view record) {
  if (horse < 1 || horse > kMaxHorse || !record.starts_with("SE")) return false;
  const std::string key = RaceIdToRaceKey(FieldView(record, kRaceIdOffset, kRaceIdLength));
  if (key.size() < 8 || !IsRaceKey(PartOf(key, race_key::Race))) return false;
  const std::string entry = BuildRaceUmaIdx(record);
  if (entry.empty()) return false;
  if (horse > kSlotHorses) return WriteSecondFileIdx(key, horse, entry);
  return WriteUnit(kUmaIdxSlots, key, horse, entry);
}

bool RaceFilesPart::ReadJvRaceUmaIdx(std::string_view raceKey, int horse, std::string& buffer) {
  buffer.clear();
  if (horse >= 1 && horse <= kSlotHorses) {
    buffer = ReadRawUnit(kUmaIdxSlots, raceKey, horse);
  } else if (horse > kSlotHorses && horse <= kMaxHorse && raceKey.size() >= 8) {
    buffer = ReadSecondFileIdx(raceKey, horse);
  }
  // The size test also turns away an empty result and a second-file line too short to fill the
  // unit.
  if (buffer.size() == kIdxUnit && IsLiveIdxEntry(buffer)) return true;
  buffer.assign(kIdxUnit, '\0');
  return false;
}

// As with the runner block, entries are not checked for being live, and missing horses stay
// zeroed.
bool RaceFilesPart::ReadJvRaceUmaIdxs(std::string_view raceKey, int count, std::string& buffer) {
  return ReadRaceBlock(kUmaIdxSlots, raceKey, count, buffer,
                       [&](int h) { return ReadSecondFileIdx(raceKey, h); });
}

}  // namespace zelq
