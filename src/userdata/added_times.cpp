/*
 * Keeps one small number per runner in fixed-position text files, reached by seeking and not by
 * parsing. FieldOffset checks a key and turns it into a byte position; naming, creating, writing
 * and reading all go through it, so a refused key touches no file. Writing creates the file when
 * it is first needed, overwrites one field in place and tells the open forms unless asked to be
 * quiet.
 */
#include "userdata/added_times.h"

#include <optional>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/file_messages.h"
#include "foundation/form_broadcast.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "store/store_file.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

constexpr int kHorses = 18;
constexpr int kRaces = 12;
constexpr int64_t kFieldSize = 5;
constexpr int64_t kAddedTimeRecordSize = kHorses * kFieldSize + 2;  // 92
constexpr int64_t kDayBlock = kAddedTimeRecordSize * kRaces;       // 1104
// 8 days of 12 races: 96 x 92 = 8832 bytes.
constexpr int kNewFileRecords = 96;

// Position of the key's field; nothing for a refused key.
std::optional<int64_t> FieldOffset(std::string_view umaKey) {
  // The length is tested first, because the character accesses and key parts below rely on it.
  if (umaKey.size() < 10 || !IsRaceKey(PartOf(umaKey, race_key::Runner))) return std::nullopt;
  const std::string_view place = PartOf(umaKey, race_key::Place);
  // Both characters must be digits, so a course code with a letter is refused here, and "00" by
  // the value test.
  if (place[0] < '0' || place[0] > '9' || place[1] < '0' || place[1] > '9' ||
      StrToIntZ(place) < 1) {
    return std::nullopt;
  }
  const int day = Base36Digit(umaKey[5]);
  const int race = StrToIntZ(PartOf(umaKey, race_key::RaceNum));
  const int horse = StrToIntZ(PartOf(umaKey, race_key::Umaban));
  if (day < 1 || race < 1 || race > kRaces || horse < 1 || horse > kHorses) return std::nullopt;
  // Day 2, race 3, horse 4 gives 1104 + 2 x 92 + 3 x 5 = 1303.
  return (day - 1) * kDayBlock + (race - 1) * kAddedTimeRecordSize + (horse - 1) * kFieldSize;
}

}  // namespace

std::string FukaTimeFileName(std::string_view umaKey) {
  if (!FieldOffset(umaKey)) return {};
  const std::string year = FullYearStr(PartOf(umaKey, race_key::Year2));
  return Vlm().VelmorDir + "FUKA_TIME/" + year + "/FT" + year + umaKey[4] +
         NumStrToCodeChar(PartOf(umaKey, race_key::Place)) + ".DAT";
}

bool CreateFukaTimeFile(std::string_view umaKey) {
  const std::string name = FukaTimeFileName(umaKey);
  if (name.empty()) return false;
  const std::string record = std::string(kAddedTimeRecordSize - 2, ' ') + "\r\n";
  std::string bytes;
  for (int i = 0; i < kNewFileRecords; ++i) bytes += record;
  return CreateFileWith(name, bytes);
}

bool SetFukaTime(std::string_view umaKey, int value, bool quiet) {
  const auto p = FieldOffset(umaKey);
  const std::string name = FukaTimeFileName(umaKey);
  if (!p || name.empty()) return false;
  if (value < kAddedTimeMin || value > kAddedTimeMax) {
    Vlm().messenger().Show(SJ(u8"付加タイムは-9999～99999の範囲で指定して下さい : ") +
                               std::to_string(value),
                           MessageKind::kWarning);
    return false;
  }
  if (!StatStoreFile(name).exists) {
    // A missing file already reads as 0, so storing 0 needs no file.
    if (value == 0) return true;
    if (!CreateFukaTimeFile(umaKey)) return false;
  }
  StoreFile file;
  const IoStatus status = file.Open(name, AccessMode::kReadWrite);
  if (!status.ok()) {
    ShowStoreIoError(name, status);
    return false;
  }
  // The range check above keeps this at exactly five characters; a sixth would run into the next
  // horse's field or the line end.
  bool ok = file.WriteAt(*p, StrFormat("%5d", value));
  // Close stands before `ok`, so that the file is closed even after a failed write.
  ok = file.Close() && ok;
  if (!ok) {
    ShowSaveFailure(name);
    return false;
  }
  if (!quiet) {
    // Set before the broadcast, so that a form handling the message finds the race key in place.
    Vlm().ChangedTimeRaceKey = PartOf(umaKey, race_key::Race);
    BroadcastFormMessage(kRefreshAddedTime);
  }
  return true;
}

int GetFukaTime(std::string_view umaKey) {
  if (Vlm().MainWindow.WindowFlag.IsOn(109)) return 0;
  const auto p = FieldOffset(umaKey);
  const std::string name = FukaTimeFileName(umaKey);
  if (!p || name.empty()) return 0;
  StoreFile file;
  std::string bytes;
  // A new file covers 8 days, so a later day can lie beyond its end; that counts as no value.
  if (!file.Open(name, AccessMode::kRead).ok() || *p >= file.Size() ||
      !file.ReadAt(*p, kFieldSize, &bytes).ok()) {
    return 0;
  }
  return StrToIntZ(TrimView(bytes));
}

}  // namespace zelq
