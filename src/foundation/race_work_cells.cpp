/*
 * Stores short texts per horse in a file of fixed-size records picked by weekday and race number.
 * Reading and writing both turn key and date into an offset, accept the record only if its date
 * stamp matches, and then look for the race among its three entries. A write reads the whole
 * record, changes one cell and puts the record back, so the other cells survive.
 */
#include "foundation/race_work_cells.h"

#include <memory>

#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/weekdays.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

constexpr size_t kEntryBytes = 160;
constexpr size_t kCellsAt = 20;

size_t EntryAt(int e) { return 4 + kEntryBytes * static_cast<size_t>(e); }
// Horses count from 1, entries and cells from 0: entry 1, horse 3, cell 1 lies at 20 + 160 + 8 x 2
// + 4 = 200.
size_t CellAt(int e, int h, int k) {
  return kCellsAt + kEntryBytes * static_cast<size_t>(e) + 8 * static_cast<size_t>(h - 1) +
         4 * static_cast<size_t>(k);
}

}  // namespace

std::string RaceWorkFilePath() { return Shared().VelmorDir + "ZE_TMP01.DAT"; }

long long RaceWorkOffset(std::string_view raceKey, std::string_view mmdd) {
  if (!IsRaceKey(raceKey) || raceKey.size() < 8 || mmdd.size() != 4) return -1;
  const int weekdayMon =
      WeekdayNumOfDate6(std::string(PartOf(raceKey, race_key::Year2)) + std::string(mmdd));
  const int race = StrToIntZ(PartOf(raceKey, race_key::RaceNum));
  if (weekdayMon < 1 || race < 1 || race > kWorkRacesPerDay) return -1;
  // Sunday, 7 in the Monday-first numbering, becomes 1 and Monday becomes 2.
  const int w = weekdayMon % 7 + 1;  // 1 Sunday .. 7 Saturday
  // Race 12 on a Saturday gives (6 x 12 + 11) x 484 = 40172, the highest offset.
  return static_cast<long long>((w - 1) * kWorkRacesPerDay + (race - 1)) * kWorkRecordBytes;
}

std::string ReadRaceWorkCells(std::string_view raceKey, std::string_view mmdd) {
  const long long offset = RaceWorkOffset(raceKey, mmdd);
  if (offset < 0) return {};
  std::unique_ptr<RandomAccessFile> file;
  if (!Shared().files().OpenRandomAccess(SjisToPath(RaceWorkFilePath()), AccessMode::kRead, &file).ok()) {
    return {};
  }
  std::string record;
  const bool read = file->ReadAt(offset, kWorkRecordBytes, &record).ok();
  file->Close();
  // The same weekday of another week shares this slot, so a different date stamp means other
  // races' cells.
  if (!read || record.size() < kWorkRecordBytes || record.compare(0, 4, mmdd) != 0) return {};
  const std::string_view key = PartOf(raceKey, race_key::Race);
  for (int e = 0; e < 3; ++e) {
    if (std::string_view(record).substr(EntryAt(e), 8) == key) return record.substr(CellAt(e, 1, 0), 144);
  }
  return {};
}

bool WriteRaceWorkCell(std::string_view raceKey, std::string_view mmdd, int k,
                       std::string_view text, int h) {
  const long long offset = RaceWorkOffset(raceKey, mmdd);
  if (offset < 0 || k < 0 || k > 1 || h < 1 || h > 18) return false;
  const std::string cell = FitBytes(std::string(text) + "    ", 4);
  const std::string key(PartOf(raceKey, race_key::Race));
  std::unique_ptr<RandomAccessFile> file;
  if (!Shared().files().OpenRandomAccess(SjisToPath(RaceWorkFilePath()), AccessMode::kCreate, &file).ok()) {
    return false;
  }
  bool ok = true;
  int64_t size = 0;
  ok = file->Size(&size).ok();
  // Blank records up to the race's record, so the file never has a hole.
  const std::string blank(kWorkRecordBytes, ' ');
  // The size is rounded down to whole records, so a partial tail is overwritten: at 1000 bytes
  // filling starts at 2 x 484 = 968.
  for (int64_t at = size / static_cast<int64_t>(kWorkRecordBytes) * kWorkRecordBytes; ok && at < offset;
       at += kWorkRecordBytes) {
    ok = file->WriteAt(at, blank).ok();
  }
  std::string record;
  if (ok) ok = file->ReadAt(offset, kWorkRecordBytes, &record).ok();
  if (ok) {
    int entry = -1;
    // Rebuilding from blanks drops all three entries of the old date.
    if (record.size() < kWorkRecordBytes || record.compare(0, 4, mmdd) != 0) {
      record = blank;
      record.replace(0, 4, mmdd);
      entry = 0;
    } else {
      for (int e = 0; e < 3 && entry < 0; ++e) {
        if (record.compare(EntryAt(e), 8, key) == 0) entry = e;
      }
      // Free entries are tried only after the race's own key was not found, so a race does not get
      // a second entry.
      for (int e = 0; e < 3 && entry < 0; ++e) {
        if (record.compare(EntryAt(e), 8, "        ") == 0) entry = e;
      }
    }
    if (entry < 0) {
      ok = false;  // three other races hold the record
    } else {
      record.replace(EntryAt(entry), 8, key);
      record.replace(CellAt(entry, h, k), 4, cell);
      ok = file->WriteAt(offset, record).ok();
    }
  }
  const bool closed = file->Close().ok();
  return ok && closed;
}

}  // namespace zelq
