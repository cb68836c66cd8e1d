/*
 * Reads and writes users' horse marks in files of fixed-size records, each the marks of one race,
 * found by an offset computed from the key. Reads go through ReadMarkBytes and give blanks where
 * the file or record is absent. SetUmaMark checks the mark, creates or lengthens the file with
 * blank records when needed, writes the mark's bytes in place, and then announces the change to
 * the open forms.
 */
#include "userdata/marks_horse.h"

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_messages.h"
#include "foundation/form_broadcast.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "foundation/width_convert.h"
#include "userdata/marks_layout.h"
#include "userdata/marks_paths.h"

namespace zelq {

using namespace marks;

namespace {

const std::string& BlankRecord() {
  static const std::string record = std::string(kUmaRecordText, ' ') + "\r\n";
  return record;
}

std::string Blanks(size_t n) { return std::string(n, ' '); }

const std::string& FullWidthBlank() { return SJ(u8"　"); }

}  // namespace

// The result has kUmaRecordText bytes in every case, because what was read replaces the start of a
// blank record. GetUmaMark relies on this when it cuts a mark out by position.
std::string ReadUmaMarkRecord(std::string_view raceKey, int set) {
  std::string record = Blanks(kUmaRecordText);
  const auto key = ParseMarkKey(raceKey, false);
  if (!key) return record;
  const std::string name = UmaMarkFileName(PartOf(raceKey, race_key::Race), set);
  if (name.empty()) return record;
  const std::string bytes = ReadMarkBytes(name, UmaRecordOffset(*key), kUmaRecordSize);
  if (static_cast<int64_t>(bytes.size()) < kCountedFragment) return record;
  record.replace(0, std::min<size_t>(bytes.size(), kUmaRecordText),
                 bytes.substr(0, kUmaRecordText));
  return record;
}

std::string GetUmaMark(std::string_view umaKey, int set) {
  if (umaKey.size() < 10 || !IsRaceKey(PartOf(umaKey, race_key::Runner))) return {};
  const int horse = StrToIntZ(PartOf(umaKey, race_key::Umaban));
  if (horse < 1 || horse > kMarkHorses) return {};
  std::string mark = ReadUmaMarkRecord(PartOf(umaKey, race_key::Race), set)
                         .substr(static_cast<size_t>(UmaMarkAt(horse)), kUmaMarkSize);
  // A full-width blank and two half-width ones both mean no mark; callers get one form to compare.
  // An empty result is different: the key or horse number was not valid.
  if (mark == FullWidthBlank()) mark = "  ";
  return mark;
}

std::string GetUmaMarkOfHorse(std::string_view raceKey, int horse, int set) {
  if (raceKey.size() < 8 || horse < 1 || horse > kMarkHorses) return {};
  // Builds the two-digit horse number of the key: horse 7 gives "07", horse 12 gives "12".
  char number[3] = {static_cast<char>('0' + horse / 10), static_cast<char>('0' + horse % 10), 0};
  return GetUmaMark(std::string(PartOf(raceKey, race_key::Race)) + number, set);
}

bool CreateUmaMarkFile(std::string_view raceKey, int set) {
  const std::string name = UmaMarkFileName(raceKey, set);
  if (name.empty()) return false;
  std::string bytes;
  for (int i = 0; i < kUmaNewFileDays * kRacesPerDay; ++i) bytes += BlankRecord();
  return CreateFileWith(name, bytes);
}

bool CreateFileWith(const std::string& name, std::string_view bytes) {
  // An existing file is refused, so marks already stored are not replaced by blank records.
  if (StatStoreFile(name).exists || !ForceStoreFolder(name)) return false;
  if (!WriteWholeFile(Vlm().files(), SjisToPath(name), bytes).ok()) {
    ShowSaveFailure(name);
    return false;
  }
  return true;
}

bool ExtendUmaMarkFile(StoreFile& file, std::string_view raceKey) {
  const auto key = ParseMarkKey(raceKey, false);
  const int64_t size = file.Size();
  if (!key || size < 0) return false;
  // Counts the records present, taking a cut-off last one as a record when it has at least
  // kCountedFragment bytes. A shorter tail is not counted, and the new records are written over
  // it.
  const int64_t have = (size + kUmaRecordSize - kCountedFragment) / kUmaRecordSize;
  // Grows by whole days, up to the end of the key's day.
  const int64_t want = static_cast<int64_t>(key->day) * kRacesPerDay;
  if (have >= want) return true;
  std::string bytes;
  for (int64_t i = have; i < want; ++i) bytes += BlankRecord();
  return file.WriteAt(have * kUmaRecordSize, bytes);
}

bool FitUmaMark(std::string_view mark, std::string* stored) {
  // The padding lets a one-byte mark fill its place: "A" becomes "A  " and is stored as "A ".
  std::string padded = std::string(mark) + "  ";
  if (mark.size() > kUmaMarkSize || FitBytes(padded, kUmaMarkSize) != padded.substr(0, 2)) {
    Vlm().messenger().Show(SJ(u8"馬印は全角1字または半角2字で指定して下さい[") + std::string(mark) +
                               "]",
                           MessageKind::kWarning);
    return false;
  }
  *stored = padded.substr(0, kUmaMarkSize);
  return true;
}

bool SetUmaMark(std::string_view umaKey, std::string_view mark, bool quiet, int set) {
  const auto key = ParseMarkKey(umaKey, true);
  if (!key || mark.empty()) return false;
  const std::string name = UmaMarkFileName(PartOf(umaKey, race_key::Race), set);
  if (name.empty()) return false;
  std::string bytes;
  if (!FitUmaMark(mark, &bytes)) return false;
  if (!StatStoreFile(name).exists) {
    // Clearing a mark in a file that does not exist is already done; no file is made and no change
    // announced.
    if (bytes == "  ") return true;
    if (!CreateUmaMarkFile(PartOf(umaKey, race_key::Race), set)) return false;
  }
  StoreFile file;
  const IoStatus status = file.Open(name, AccessMode::kReadWrite);
  if (!status.ok()) {
    ShowStoreIoError(name, status);
    return false;
  }
  const int64_t p = UmaMarkOffset(*key);
  // Extending comes before the write, so that a mark for a later day does not leave a gap of
  // undefined records.
  bool ok = p < file.Size() || ExtendUmaMarkFile(file, umaKey);
  ok = ok && file.WriteAt(p, bytes);
  // Close stands on the left so that it runs even after a failed write, and its own failure counts
  // as a failed save.
  ok = file.Close() && ok;
  if (!ok) {
    ShowSaveFailure(name);
    return false;
  }
  if (!quiet) AnnounceMarkChange(PartOf(umaKey, race_key::Race), set);
  return true;
}

std::string ReadMarkBytes(std::string_view name, int64_t offset, size_t n) {
  StoreFile file;
  std::string bytes;
  if (!file.Open(name, AccessMode::kRead).ok() || !file.ReadAt(offset, n, &bytes).ok()) return {};
  // Control bytes, line ends included, become blanks one for one, so positions stay valid. Second
  // bytes of code page 932 characters start at 0x40 and are not touched.
  for (char& c : bytes) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return bytes;
}

void AnnounceMarkChange(std::string_view raceKey, int kind) {
  TVLM& v = Vlm();
  // Key and kind are set before the broadcast, so they are in place when the forms handle the
  // message.
  v.ChangedMarkKey = raceKey;
  v.ChangedMarkKind = kind;
  BroadcastFormMessage(kRefreshMarks);
}

}  // namespace zelq
