// Mining forecasts: the TM writer and the slot reader and writer of the
// meeting files (day_record_files.h describes the files).
#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "store/day_record_files.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

// The slot of a 16-character race id, or -1 when its day or race number
// names none.
int64_t MiningSlot(std::string_view raceId) {
  if (raceId.size() < 16) return -1;
  const int day = StrToIntZ(PartOf(raceId, race_id::Nichiji));
  const int race = StrToIntZ(PartOf(raceId, race_id::RaceNum));
  if (day < 1 || day > kTmDaysPerMeeting || race < 1 || race > kTmRacesPerDay) return -1;
  return int64_t{day - 1} * kTmRacesPerDay + (race - 1);
}

std::string BlankMiningRecords(int64_t count) {
  std::string blank(kTmSlotBytes - 2, ' ');
  blank += "\r\n";
  std::string all;
  all.reserve(static_cast<size_t>(count) * kTmSlotBytes);
  for (int64_t i = 0; i < count; ++i) all += blank;
  return all;
}

}  // namespace

std::string VoteDayPart::ReadJvTM(std::string_view raceId) {
  if (raceId.size() != 16) return {};
  const std::string path = TmFilePath(raceId);
  const int64_t slot = MiningSlot(raceId);
  if (path.empty() || slot < 0) return {};
  StoreFile file;
  if (!file.Open(path, AccessMode::kRead).ok()) return {};
  std::string stored;
  if (!file.ReadAt(slot * static_cast<int64_t>(kTmSlotBytes), kTmSlotBytes, &stored).ok() ||
      stored.size() != kTmSlotBytes || stored.compare(kTmRaceId, 16, raceId) != 0) {
    return {};
  }
  return stored;
}

bool VoteDayPart::SaveJvTM(std::string_view record) {
  const std::string_view body = RecordBody(record);
  if (!body.starts_with("TM") || body.size() < kTmSlotBytes - 2) return false;
  const std::string_view raceId = body.substr(kTmRaceId, 16);
  const std::string path = TmFilePath(raceId);
  const int64_t slot = MiningSlot(raceId);
  if (path.empty() || slot < 0) return false;
  StoreFile file;
  IoStatus opened = file.Open(path, AccessMode::kReadWrite);
  if (opened.error == IoError::kNotFound) {
    if (!MakeStoreFolder(path, "", true)) return false;
    opened = file.Open(path, AccessMode::kCreate);
  }
  if (!opened.ok()) {
    ShowStoreIoError(path, opened);
    return false;
  }
  // Every slot before this one holds a record or a blank record, so that a
  // reader never meets zero bytes in place of a race; a cut last record is
  // overwritten too.
  const auto slotBytes = static_cast<int64_t>(kTmSlotBytes);
  const int64_t size = file.Size();
  const int64_t whole = size < 0 ? 0 : size / slotBytes;
  if (size < 0 ||
      (whole < slot && !file.WriteAt(whole * slotBytes, BlankMiningRecords(slot - whole)))) {
    file.Close();
    messenger().Show(SJ(u8"ファイル ") + path + SJ(u8" が初期化できません"), MessageKind::kError);
    return false;
  }
  std::string stored(body.substr(0, kTmSlotBytes - 2));
  stored += "\r\n";
  const bool written = file.WriteAt(slot * slotBytes, stored);
  return file.Close() && written;
}

bool VoteDayPart::EntJvTM(std::string_view record) {
  if (!record.starts_with("TM")) return false;
  const std::string_view body = RecordBody(record);
  if (body.size() < kTmSlotBytes - 2) return false;
  const std::string stored = ReadJvTM(body.substr(kTmRaceId, 16));
  if (!stored.empty() && !IsNewerRecord(body, stored)) return true;
  return SaveJvTM(body);
}

}  // namespace zelq
