// The standard-time tables and their file.
#include "store/stx_part.h"

#include <cstdio>
#include <cstring>

#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "foundation/year_window.h"
#include "store/store_file.h"

namespace zelq {
namespace {

// Keeps one 16-bit time value per race in five year tables in memory, backed by one file. Slots 0
// to 3 hold the current year and the three before it; slot 4 holds the other year loaded last. A
// race key leads to a year and its slot, then to a day slot in that table, then to the race's
// word. Setting a value changes the table and notes it in stxPending_, and saving writes the
// year's whole table and drops its notes. LoadStxTables has to run first, because loading, adding
// and saving a year all test the stxFileOk_ it sets.
uint16_t Word(const uint8_t* p) { return GetUInt16(p); }
// Low byte first, and bits above the sixteenth are cut off: 595 (0x0253) is stored as 53 02.
void PutWord(uint8_t* p, int value) {
  p[0] = static_cast<uint8_t>(value & 0xFF);
  p[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}
void PutWord(std::string& bytes, size_t offset, int value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Word 0 of a day's block repeats the day key, so race 1 starts at word 1 and race 3 lies 6 bytes
// into the block. Race 0 would address the key itself.
size_t RaceValueOffset(int daySlot, int race) {
  return kStxRaceBlockOffset + kStxRaceBlockBytes * static_cast<size_t>(daySlot) +
         2 * static_cast<size_t>(race);
}

// A new year block: zeros with the year in its first word.
std::string EmptyBlock(int year) {
  std::string block(kStxBlockBytes, '\0');
  PutWord(block, 0, year);
  return block;
}

// Race number 1-15 of a race key of at least 8 characters; 0 otherwise.
int RaceOfKey(std::string_view raceKey) {
  if (raceKey.size() < 8) return 0;
  const int race = StrToIntZ(PartOf(raceKey, race_key::RaceNum));
  return race >= 1 && race <= kStxRaces ? race : 0;
}

}  // namespace

// Packs the meeting day into one word, with 0 for a key that names none. The limits on jyo and
// nichi keep each within four bits, so the two cannot run into each other, and their minimum of 1
// leaves 0 free to mark an empty day slot.
uint16_t StxDayKey(std::string_view raceKey) {
  if (raceKey.size() < 6) return 0;
  const std::string_view place = PartOf(raceKey, race_key::Place);
  if (place[0] < '0' || place[0] > '9' || place[1] < '0' || place[1] > '9') return 0;
  const int jyo = StrToIntZ(place);
  const int kai = CodeCharToInt(raceKey[4]);
  const int nichi = CodeCharToInt(raceKey[5]);
  if (jyo < 1 || jyo > 10 || nichi < 1 || nichi > 15) return 0;
  // Place "05" with kai 2 and nichi 3 gives 512 + 80 + 3 = 595.
  return static_cast<uint16_t>(kai * 256 + jyo * 16 + nichi);
}

// The day keys follow the year word and are filled from the front without gaps, so the first zero
// key ends the search. With `add` that free slot is claimed; -1 means no such day, or no slot left
// for it.
int FindStxDaySlot(StxTable& table, uint16_t dayKey, bool add) {
  if (dayKey == 0) return -1;
  for (int s = 0; s < kStxDaySlots; ++s) {
    uint8_t* key = table.data() + 2 + 2 * s;
    const uint16_t k = Word(key);
    if (k == dayKey) return s;
    if (k != 0) continue;
    if (!add) return -1;
    uint8_t* block = table.data() + kStxRaceBlockOffset + kStxRaceBlockBytes * static_cast<size_t>(s);
    // Cleared before the key is set, so that no old value in the block can show up as a time of
    // the new day.
    std::memset(block, 0, kStxRaceBlockBytes);
    PutWord(key, dayKey);
    PutWord(block, dayKey);
    return s;
  }
  return -1;
}

// Leaves stxPending_ alone: values not yet written have to outlast the reset when the same file is
// loaded again.
void StxPart::ResetStxTables() {
  stxThisYear_ = CurYear;
  stxExtraYear_ = stxThisYear_ - 4;
  stxYearList_.fill(0);
  for (StxTable& t : stxTables_) t.fill(0);
  stxFileOk_ = false;
}

void StxPart::LoadStxTables() {
  const std::string path = StxFilePath();
  // Times not written yet belong to the file they were set for: written
  // there before the tables move to another file.
  if (path != stxPath_ && !stxPending_.empty() && !WriteStxPending()) {
    messenger().Show(SJ(u8"基準タイムを設定できませんでした"), MessageKind::kError);
  }
  // With an unchanged path the pending values stay, and LoadStxYear lays them over the tables it
  // reads again.
  if (path != stxPath_) stxPending_.clear();
  // Has to follow the write above, which still needs the old tables and year list, and precede
  // CreateStxFile, which takes its years from stxThisYear_.
  ResetStxTables();
  stxPath_ = path;
  const std::string& name = stxPath_;
  if (!StatStoreFile(name).exists) {
    CreateStxFile();
  }
  StoreFile file;
  if (!file.Open(name, AccessMode::kRead).ok()) return;
  std::string head;
  // Leaving here keeps stxFileOk_ false and the tables zero: reads then give 0 and saves fail.
  if (!file.ReadAt(0, kStxHeaderBytes, &head).ok() || head.size() < kStxHeaderBytes ||
      Word(reinterpret_cast<const uint8_t*>(head.data())) != kStxMarker) {
    return;
  }
  file.Close();
  // Set before the loop, since LoadStxYear and AddStxYear refuse to work without it.
  stxFileOk_ = true;
  for (int e = 0; e < kStxYearEntries; ++e) {
    stxYearList_[static_cast<size_t>(e)] =
        Word(reinterpret_cast<const uint8_t*>(head.data()) + 2 + 2 * e);
  }
  for (int k = 0; k <= 4; ++k) {
    const int y = stxThisYear_ - k;
    if (LoadStxYear(y, k)) continue;
    char text[160];
    // A year missing from the file gets an empty block and a second try. With a file made in 2023,
    // a start in 2024 finds 2023 to 2020 in the list and adds only 2024.
    if (AddStxYear(y)) {
      if (LoadStxYear(y, k)) continue;
      std::snprintf(text, sizeof text, "%4d%s(%1d)", y,
                    SJ(u8"年の基準タイムデータがロードできません").c_str(), k);
    } else {
      std::snprintf(text, sizeof text, "%4d%s", y,
                    SJ(u8"年の基準タイムデータが新規作成できません").c_str());
    }
    messenger().Show(text, MessageKind::kError);
  }
}

// Needs stxThisYear_ to be set. For 2024, list entries 0 to 4 become 2024 down to 2020, and block
// k carries the same year as entry k, which is how FindStxYear's result can serve as a block
// number.
bool StxPart::CreateStxFile() {
  const std::string name = StxFilePath();
  std::string bytes(kStxHeaderBytes + 5 * kStxBlockBytes, '\0');
  PutWord(bytes, 0, kStxMarker);
  for (int k = 0; k <= 4; ++k) {
    PutWord(bytes, 2 + 2 * static_cast<size_t>(k), stxThisYear_ - k);
    PutWord(bytes, static_cast<size_t>(StxBlockOffset(k)), stxThisYear_ - k);
  }
  if (!ForceStoreFolder(name)) return false;
  return WriteWholeFile(files(), SjisToPath(name), bytes).ok();
}

// Gives the list entry, -1 for a usable year that is not listed and -2 for a year that IsStxYear
// refuses. AddStxYear relies on the difference and adds only on -1.
int StxPart::FindStxYear(int year) const {
  if (!IsStxYear(year)) return -2;
  for (int e = 0; e < kStxYearEntries; ++e) {
    const int y = stxYearList_[static_cast<size_t>(e)];
    if (y == 0) break;
    if (y == year) return e;
  }
  return -1;
}

bool StxPart::LoadStxYear(int year, int slot) {
  if (!stxFileOk_ || !IsStxYear(year) || slot < 0 || slot > 4) return false;
  const int e = FindStxYear(year);
  if (e < 0) return false;
  StoreFile file;
  if (!file.Open(stxPath_, AccessMode::kRead).ok()) return false;
  std::string bytes;
  if (!file.ReadAt(StxBlockOffset(e), kStxTableBytes, &bytes).ok() ||
      bytes.size() < kStxTableBytes) {
    return false;
  }
  StxTable& t = stxTables_[static_cast<size_t>(slot)];
  // Copied only after a full read, so a failed load leaves the slot's former year intact.
  std::memcpy(t.data(), bytes.data(), kStxTableBytes);
  // Changed only once the copy is done, so StxHeldSlot does not tie slot 4 to a year whose read
  // failed.
  if (slot == 4) stxExtraYear_ = year;
  ApplyStxPending(slot);
  return true;
}

bool StxPart::AddStxYear(int year) {
  if (!stxFileOk_ || FindStxYear(year) != -1) return false;
  int e = 0;
  while (e < kStxYearEntries && stxYearList_[static_cast<size_t>(e)] != 0) ++e;
  if (e >= kStxYearEntries) return false;
  // The callers show their own message for a failed write.
  StoreFile file(StoreFile::kQuiet);
  if (!file.Open(stxPath_, AccessMode::kReadWrite).ok()) return false;
  // The block first, so that the year list never names a block that is not there.
  if (!file.WriteAt(StxBlockOffset(e), EmptyBlock(year))) return false;
  std::string list(2 * kStxYearEntries, '\0');
  for (int i = 0; i < kStxYearEntries; ++i) {
    PutWord(list, 2 * static_cast<size_t>(i), i == e ? year : stxYearList_[static_cast<size_t>(i)]);
  }
  if (!file.WriteAt(2, list) || !file.Close()) return false;
  // The list in memory follows the file: it gains the year only after block and list are written
  // and the file is closed.
  stxYearList_[static_cast<size_t>(e)] = static_cast<uint16_t>(year);
  return true;
}

bool StxPart::SaveStxYear(int slot) {
  if (!stxFileOk_ || slot < 0 || slot > 4) return false;
  const int year = StxSlotYear(slot);
  const int e = FindStxYear(year);
  if (e < 0) return false;
  // The callers show their own message for a failed write.
  StoreFile file(StoreFile::kQuiet);
  if (!file.Open(stxPath_, AccessMode::kReadWrite).ok()) return false;
  const StxTable& t = stxTables_[static_cast<size_t>(slot)];
  const std::string_view bytes(reinterpret_cast<const char*>(t.data()), t.size());
  if (!file.WriteAt(StxBlockOffset(e), bytes) || !file.Close()) return false;
  // The table written already contains the year's deferred values. After a failed write they stay
  // pending.
  DropStxPending(year);
  return true;
}

bool StxPart::SaveStxYearOf(int year) {
  if (!IsStxYear(year)) return false;
  const int slot = StxHeldSlot(year);
  return slot >= 0 && SaveStxYear(slot);
}

bool StxPart::ClearStxYear(int year) {
  if (!IsStxYear(year)) return false;
  const int slot = StxSlotLoading(year);
  if (slot < 0) return false;
  StxTable& t = stxTables_[static_cast<size_t>(slot)];
  // Skips the first word, which holds the year; day keys and values go.
  std::memset(t.data() + 2, 0, t.size() - 2);
  // Dropped before the save, so that even if it fails ApplyStxPending has no old values to put
  // back.
  DropStxPending(year);
  return SaveStxYear(slot);
}

// May load the key's year into slot 4 in place of another, so callers ask StxHeldSlot for the
// table only afterwards.
int StxPart::GetStxDaySlot(std::string_view raceKey, bool add) {
  // The key first: a key that names no meeting day never changes slot 4.
  if (raceKey.size() <= 5 || !IsRaceKey(raceKey)) return -1;
  const uint16_t f = StxDayKey(raceKey);
  if (f == 0) return -1;
  const int year = FullYear(PartOf(raceKey, race_key::Year2));
  if (!IsStxYear(year)) return -1;
  const int slot = StxSlotLoading(year);
  if (slot < 0) return -1;
  return FindStxDaySlot(stxTables_[static_cast<size_t>(slot)], f, add);
}

bool StxPart::SetRaceStx(int value, std::string_view raceKey, bool defer) {
  if (value < 0 || value > 0xFFFF || raceKey.size() < 8) return false;
  const int year = FullYear(PartOf(raceKey, race_key::Year2));
  const int race = RaceOfKey(raceKey);
  if (!IsStxYear(year) || race == 0) return false;
  int s = GetStxDaySlot(raceKey, true);
  // The first try also fails when the year is not in the file. AddStxYear succeeds only in that
  // case, so a table with no free day slot still ends in false.
  if (s < 0 && AddStxYear(year)) s = GetStxDaySlot(raceKey, true);
  if (s < 0) return false;
  const int slot = StxHeldSlot(year);
  if (slot < 0) return false;
  PutWord(stxTables_[static_cast<size_t>(slot)].data() + RaceValueOffset(s, race), value);
  // Noted even when saved at once: the save removes the note, and a failed one leaves it for a
  // later write.
  stxPending_[{year, StxDayKey(raceKey), race}] = static_cast<uint16_t>(value);
  return defer || SaveStxYear(slot);
}

void StxPart::SetRaceStxMsg(int value, std::string_view raceKey) {
  if (!SetRaceStx(value, raceKey, false)) {
    messenger().Show(SJ(u8"基準タイムを設定できませんでした"), MessageKind::kError);
  }
}

// Gives 0 for an unusable key, an unknown day and a stored zero alike. Reading adds no day slot.
int StxPart::GetRaceStx(std::string_view raceKey) {
  const int race = RaceOfKey(raceKey);
  if (race == 0) return 0;
  const int year = FullYear(PartOf(raceKey, race_key::Year2));
  if (!IsStxYear(year)) return 0;
  const int s = GetStxDaySlot(raceKey, false);
  if (s < 0) return 0;
  const int slot = StxHeldSlot(year);
  if (slot < 0) return 0;
  return Word(stxTables_[static_cast<size_t>(slot)].data() + RaceValueOffset(s, race));
}

void StxPart::WriteStxDayLines(OutputTextFile& file, std::string_view dayKey) {
  if (dayKey.size() < 6 || !IsRaceKey(PartOf(dayKey, race_key::Meeting))) return;
  for (int r = 1; r <= 12; ++r) {
    char num[8];
    std::snprintf(num, sizeof num, "%2.2d", r);
    const std::string key = std::string(PartOf(dayKey, race_key::Meeting)) + num;
    const int v = GetRaceStx(key);
    if (v <= 0) continue;
    file.WriteLine(RaceIdForCsv(key) + "," + TimeToText(v) + ", " + RaceKeyText(key, 8));
  }
}

// With 2024 as the current year, 2022 is in slot 2, while 2019 is held only if slot 4 was last
// loaded with it.
int StxPart::StxHeldSlot(int year) const {
  const int k = stxThisYear_ - year;
  if (k >= 0 && k <= 3) return k;
  return year == stxExtraYear_ ? 4 : -1;
}

int StxPart::StxSlotLoading(int year) {
  const int slot = StxHeldSlot(year);
  if (slot >= 0) return slot;
  // Replacing slot 4 loses no deferred value, as stxPending_ keeps it until its year is saved.
  return LoadStxYear(year, 4) ? 4 : -1;
}

void StxPart::ApplyStxPending(int slot) {
  const int year = StxSlotYear(slot);
  StxTable& t = stxTables_[static_cast<size_t>(slot)];
  // The keys sort by year first, so the year's entries are adjacent and the walk can stop at the
  // first other year.
  for (auto it = stxPending_.lower_bound({year, 0, 0}); it != stxPending_.end(); ++it) {
    const auto& [y, dayKey, race] = it->first;
    if (y != year) break;
    const int s = FindStxDaySlot(t, dayKey, true);
    if (s >= 0) PutWord(t.data() + RaceValueOffset(s, race), it->second);
  }
}

// Every pass removes the first pending year, through SaveStxYear on success or by dropping it on
// failure; otherwise the loop would not end. Values of a year that fails are given up.
bool StxPart::WriteStxPending() {
  bool ok = true;
  while (!stxPending_.empty()) {
    const int year = std::get<0>(stxPending_.begin()->first);
    const int slot = IsStxYear(year) ? StxSlotLoading(year) : -1;
    if (slot < 0 || !SaveStxYear(slot)) {
      ok = false;
      DropStxPending(year);
    }
  }
  return ok;
}

void StxPart::DropStxPending(int year) {
  stxPending_.erase(stxPending_.lower_bound({year, 0, 0}), stxPending_.lower_bound({year + 1, 0, 0}));
}

}  // namespace zelq
