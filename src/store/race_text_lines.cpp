/*
 * Cuts the identifying and ordering fields out of fixed-position records and moves whole text
 * files between disk and a list of lines. Writers load with LoadLinesForUpdate, change the list
 * and hand it to SaveLines; stopping when the load fails keeps them from replacing a file they
 * could not read. Readers use LoadLines, where a failed read looks the same as a missing file.
 */
#include "store/race_text_lines.h"

#include "foundation/cp932.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "store/race_text_files.h"
#include "store/store_errors.h"
#include "store/store_state.h"

namespace zelq::race_text {

char DataKind(std::string_view record) {
  return record.size() > kDataKindOffset ? record[kDataKindOffset] : '\0';
}

std::string_view MakeDate(std::string_view record) {
  return FieldView(record, kMakeDateOffset, kMakeDateLength);
}

// With full-length fields, plain string comparison orders by date first and then by kind:
// "202405059" is greater than "202405052", and both are less than "202405061".
std::string Precedence(std::string_view record) {
  std::string key(MakeDate(record));
  key += DataKind(record);
  return key;
}

std::string_view RaceIdOf(std::string_view record) {
  return FieldView(record, kRaceIdOffset, kRaceIdLength);
}

std::string_view UmaKeyOf(std::string_view record) {
  return FieldView(record, kUmaKeyOffset, kUmaKeyLength);
}

namespace {

// The lines of the file; a missing file gives none, a file that cannot be
// read false.
bool ReadLines(const std::string& path, std::vector<std::string>* lines, IoStatus* status) {
  lines->clear();
  std::string bytes;
  *status = ReadWholeFile(Store().files(), SjisToPath(path), &bytes);
  // Tested before ok() so that a first write can start from the empty list.
  if (status->error == IoError::kNotFound) return true;
  if (!status->ok()) return false;
  *lines = SplitTextLines(bytes);
  return true;
}

}  // namespace

bool LoadLinesForUpdate(const std::string& path, std::vector<std::string>* lines) {
  IoStatus status;
  if (ReadLines(path, lines, &status)) return true;
  ShowFileNotOpened(path);
  return false;
}

std::vector<std::string> LoadLines(const std::string& path) {
  std::vector<std::string> lines;
  IoStatus status;
  if (path.empty() || !ReadLines(path, &lines, &status)) lines.clear();
  return lines;
}

bool SaveLines(const std::string& path, const std::vector<std::string>& lines) {
  // The folder has to exist before the save; if it cannot be made, the file is not touched.
  if (!ForceFolder(RemoveBackslash(FolderPart(path)))) return false;
  return SaveStringsToFile(lines, path);
}

}  // namespace zelq::race_text
