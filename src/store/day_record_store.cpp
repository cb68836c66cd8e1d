// The WIN5 (WF) and exclusion (JG) writers (day_record_files.h describes the
// files).
#include <vector>

#include "foundation/data_paths.h"
#include "foundation/record_fields.h"
#include "foundation/text_files.h"
#include "store/day_record_files.h"
#include "store/keyed_lines.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

// The key is 29 characters, so entries of the same race and horse with different order numbers
// have different identities. It reads up to byte 75, which the 78-byte check in EntJvJG covers.
std::string ExclusionIdentity(std::string_view line) {
  return FieldToStr(line, kJgEntry, 26) + FieldToStr(line, kJgOrder, 3);
}

}  // namespace

bool VoteDayPart::EntJvWF(std::string_view record) {
  if (!record.starts_with("WF")) return false;
  const std::string_view body = RecordBody(record);
  if (body.size() < kWfBodyBytes) return false;
  // Days before WIN5 began have no file: such a record is not stored.
  const std::string path = Win5FilePath(body.substr(kWfDay, 8));
  if (path.empty()) return false;
  std::vector<std::string> stored;
  // Stopping on a failed read keeps the save below from replacing a file whose stored make date
  // could not be compared.
  if (!ReadStoredLines(path, &stored)) return false;
  // The first line alone decides, as the file holds one record. A record that is not newer still
  // returns true: the day is already stored, and the file stays untouched.
  if (!stored.empty() && !IsNewerRecord(body, stored.front())) return true;
  return SaveTextFile(path, body.substr(0, kWfBodyBytes));
}

bool VoteDayPart::EntJvJG(std::string_view record) {
  if (!record.starts_with("JG")) return false;
  const std::string_view body = RecordBody(record);
  if (body.size() < kJgLineBytes) return false;
  const std::string_view line = body.substr(0, kJgLineBytes);
  const std::string path = JogaiFilePath(line.substr(kJgDay, 8));
  if (path.empty()) return false;
  return StoreKeyedLine(path, line, ExclusionIdentity);
}

}  // namespace zelq
