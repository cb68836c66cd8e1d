/*
 * Cuts record files into fixed blocks and appends them, trimmed, to the caller's list; KOL files
 * are plain lines and skip the cutting. The record readers share ReadRecords, which fills a byte
 * buffer and views into it, and differ in how they name the file and which records they keep.
 * DeleteOldComment works on the untrimmed blocks instead, because those it keeps must go back byte
 * for byte. Folders come from Vlm(), and a record file that cannot be read adds nothing to the
 * list.
 */
#include "userdata/old_comment_files.h"

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_info.h"
#include "foundation/file_messages.h"
#include "foundation/file_ops.h"
#include "foundation/folder_path.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/safe_name.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "userdata/comment_files.h"
#include "userdata/comment_notice.h"

namespace zelq {
namespace {

// A record of the old files: its key, two bytes, then the text. A race
// comment's key is the race key, the horse number ("00" for the race) and
// the comment's kind ('0' forecast, '1' result); a horse's is its own key.
namespace old_record {
constexpr TextPart kUmaKey{0, 9};
constexpr TextPart kText{11, 60};
constexpr TextPart kHorse = race_key::Umaban;
constexpr TextPart kKind{10, 1};
constexpr TextPart kRaceRow{kHorse.at, 3};  // horse "00" and kind '1': a race's result comment
}  // namespace old_record

std::string InPersonalFolder(std::string_view name) {
  return AddBackslash(Vlm().PersonalDataFolder) + SafePathComponent(name);
}

// The trimmed texts of the full records of a file; false when it cannot be
// read (a missing file among them).
bool ReadRecords(std::string_view fileName, std::vector<std::string_view>* records,
                 std::string* bytes) {
  // The views point into *bytes, so the caller must keep that buffer alive and unchanged while
  // using them; views of an earlier file are dropped before the buffer is refilled.
  records->clear();
  if (fileName.empty() || !ReadWholeFile(Vlm().files(), SjisToPath(fileName), bytes).ok()) {
    return false;
  }
  const std::string_view all(*bytes);
  // 150 bytes give records at 0 and 73; a third would need 219 bytes, so the last 4 are left out.
  for (size_t at = 0; at + kOldCommentRecordSize <= all.size(); at += kOldCommentRecordSize) {
    records->push_back(TrimView(all.substr(at, kOldCommentRecordSize)));
  }
  return true;
}

// The MD (kind 0) or MS files of a year, sorted.
std::vector<std::string> YearFiles(int year, bool forecast) {
  // The wildcard is added after InPersonalFolder so that it does not pass through
  // SafePathComponent. Year 2005 gives MD05*.DAT or MS05*.DAT.
  return MatchingFileNames(
      InPersonalFolder(StrFormat(forecast ? "MD%2.2d" : "MS%2.2d", year % 100)) + "*.DAT");
}

}  // namespace

bool ReadOldCommentRecords(std::string_view fileName, std::vector<std::string>* list) {
  std::vector<std::string_view> records;
  std::string bytes;
  if (!ReadRecords(fileName, &records, &bytes)) return false;
  list->insert(list->end(), records.begin(), records.end());
  return true;
}

std::string OldUmaCommentFileName(std::string_view year) {
  return InPersonalFolder("MU" + std::string(year.substr(0, 2)) + ".DAT");
}

bool ReadOldUmaComments(int yearsBack, std::vector<std::string>* list) {
  std::vector<std::string_view> records;
  std::string bytes;
  // With a current year of 2024, 30 years back is 1994 and gives "94".
  const std::string yy = StrFormat("%2.2d", (Vlm().CurYear - yearsBack) % 100);
  if (!ReadRecords(OldUmaCommentFileName(yy), &records, &bytes)) return false;
  for (std::string_view r : records) {
    const std::string_view key = TrimView(FieldView(r, old_record::kUmaKey));
    const std::string_view text = TrimView(FieldView(r, old_record::kText));
    if (text.empty()) continue;
    std::string entry(key);
    // The trimmed key has at most 9 bytes, so the padding puts the text at byte 11, where it also
    // stands in the record files.
    if (entry.size() < kOldCommentKeyLength) entry.resize(kOldCommentKeyLength, ' ');
    list->push_back(entry.append(text));
  }
  return true;
}

std::string OldCommentFileName(std::string_view key) {
  // The kind is the eleventh character, so a shorter key cannot choose between MD and MS.
  // DeleteOldComment takes the empty name as a refusal.
  if (key.size() <= 10) return {};
  std::string name = FieldView(key, old_record::kKind) == "0" ? "MD" : "MS";
  // Key "05043811020" has year 04, meeting 3, course 05 and kind 0: "MD043", then the letter of
  // course 5.
  name.append(FieldView(key, race_key::Year2.Part(0, 3)));  // the year and the meeting
  name.append(PlaceLetter(StrToIntZ(PartOf(key, race_key::Place))));
  return InPersonalFolder(name + ".DAT");
}

bool ReadOldYosKekFile(std::string_view fileName, int kind, std::vector<std::string>* list) {
  (void)kind;  // both kinds keep the same record layout
  std::vector<std::string_view> records;
  std::string bytes;
  if (!ReadRecords(fileName, &records, &bytes)) return false;
  const bool local = LocalCommentsAllowed();
  for (std::string_view r : records) {
    // The length test comes first so that the horse number is read from a long enough record; "00"
    // counts as 0 and drops race comments.
    if (r.size() <= 10 || FieldToInt(r, old_record::kHorse) <= 0) continue;
    if (!IsCentralRaceKey(r) && !local) continue;
    list->emplace_back(r);
  }
  return true;
}

void ListOldYosKekComments(int year, int kind, std::vector<std::string>* list) {
  for (const std::string& file : YearFiles(year, kind == kForecastComment)) {
    // The result is ignored on purpose of the loop: an unreadable file adds nothing and the next
    // one is still read.
    ReadOldYosKekFile(file, kind, list);
  }
}

void ListOldRaceComments(int year, std::vector<std::string>* list) {
  std::vector<std::string_view> records;
  std::string bytes;
  for (const std::string& file : YearFiles(year, false)) {
    if (!ReadRecords(file, &records, &bytes)) continue;
    for (std::string_view r : records) {
      if (FieldView(r, old_record::kRaceRow) == "001" && IsCentralRaceKey(r)) list->emplace_back(r);
    }
  }
}

std::string OldKolFilePattern(int year, int kind) {
  const std::string yyyy = StrFormat("%4.4d", year);
  return AddBackslash(Vlm().KolDataFolder) + yyyy + "/" + (kind == 0 ? "KC" : "KM") + yyyy +
         "*.DAT";
}

void ReadOldKolComments(int year, int kind, std::vector<std::string>* list) {
  for (const std::string& file : MatchingFileNames(OldKolFilePattern(year, kind)))
    AppendFileToStrings(list, file, true);
}

bool DeleteOldComment(std::string_view key, bool notify) {
  const std::string fileName = OldCommentFileName(key);
  if (fileName.empty()) return false;
  std::string bytes;
  const IoStatus read = ReadWholeFile(Vlm().files(), SjisToPath(fileName), &bytes);
  // A missing file means there is nothing to delete, so it gets no message, unlike the other read
  // errors.
  if (read.error == IoError::kNotFound) return false;
  if (!read.ok()) {
    ShowSaveFailure(fileName);
    return false;
  }
  const std::string_view wanted = key.substr(0, kOldCommentKeyLength);
  const size_t count = bytes.size() / kOldCommentRecordSize;
  // `count` stands for "not found"; the search stops at the first match, so a later duplicate
  // stays.
  size_t found = count;
  for (size_t i = 0; i < count && found == count; ++i) {
    if (std::string_view(bytes).substr(i * kOldCommentRecordSize, wanted.size()) == wanted)
      found = i;
  }
  if (found < count) {
    // The other whole records, in their order; a short block at the end is
    // no record and goes too.
    std::string kept = bytes.substr(0, found * kOldCommentRecordSize);
    // With 4 records and found = 1, bytes 0-72 are kept and 146 bytes follow from offset 146. For
    // the last record the length is 0.
    kept.append(bytes, (found + 1) * kOldCommentRecordSize,
                (count - found - 1) * kOldCommentRecordSize);
    if (kept.empty()) {
      DeleteFileForce(fileName);
      // Success is judged by whether the file is gone, and a failure returns before the
      // notification.
      if (Vlm().files().Stat(SjisToPath(fileName)).exists) return false;
    } else if (!WriteWholeFile(Vlm().files(), SjisToPath(fileName), kept).ok()) {
      ShowSaveFailure(fileName);
      return false;
    }
  }
  if (notify) NotifyCommentChanged(key.substr(0, 10));
  return found < count;
}

}  // namespace zelq
