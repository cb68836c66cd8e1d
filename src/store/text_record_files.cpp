/*
 * Reads stored text files as lines or raw bytes and supplies the helpers that trim a record and
 * compare its age with a stored line. Only the reader used before an update shows a message
 * itself.
 */
#include "store/text_record_files.h"

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layout.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "store/store_errors.h"
#include "store/store_state.h"

namespace zelq {

std::string_view RecordBody(std::string_view record) {
  // The record's first line: its bytes before the first CR or LF.
  return TakeTextLine(&record);
}

bool IsNewerRecord(std::string_view arriving, std::string_view stored) {
  // The dates are fixed-width year, month and day, so text order is date order; equal dates give
  // false.
  return jv::HeadView(arriving).Text(jv::Head::MakeDate) > jv::HeadView(stored).Text(jv::Head::MakeDate);
}

bool ReadStoredLines(std::string_view path, std::vector<std::string>* lines) {
  lines->clear();
  std::string bytes;
  const IoStatus st = ReadWholeFile(Store().files(), SjisToPath(path), &bytes);
  if (st.error == IoError::kNotFound) return true;
  if (!st.ok()) {
    ShowFileNotOpened(path);
    return false;
  }
  const size_t nul = bytes.find('\0');
  // Text ends at the first NUL; whatever follows it is not kept and would be gone after a rewrite.
  if (nul != std::string::npos) bytes.resize(nul);
  *lines = SplitTextLines(bytes);
  return true;
}

bool ReadStoredFile(std::string_view path, std::string* bytes) {
  return !path.empty() && ReadWholeFile(Store().files(), SjisToPath(path), bytes).ok();
}

bool LoadScheduleLines(std::string_view year4, std::vector<std::string>* lines) {
  lines->clear();
  const std::string path = ScheduleFilePath(year4);
  return !path.empty() && AppendFileToStrings(lines, path, false);
}

}  // namespace zelq
