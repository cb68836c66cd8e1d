// Course records: the RC writer (vote_count_files.h describes the files).
#include "foundation/data_paths.h"
#include "foundation/record_fields.h"
#include "store/keyed_lines.h"
#include "store/store_state.h"
#include "store/text_record_files.h"
#include "store/vote_count_files.h"

namespace zelq {
namespace {

std::string CourseRecordIdentity(std::string_view line) {
  return FieldToStr(line, kRcCourse, 8) + FieldToStr(line, kRcRecordKey, 21);
}

}  // namespace

bool VoteDayPart::EntJvRC(std::string_view record) {
  if (!record.starts_with("RC")) return false;
  const std::string_view body = RecordBody(record);
  if (body.size() < kRcLineBytes) return false;
  const std::string_view line = body.substr(0, kRcLineBytes);
  // Only the ten central racecourses have a course-record file; a record of
  // another racecourse is not stored and says so.
  const std::string path = CourseRecordPath(line.substr(kRcPlace, 2));
  if (path.empty()) return false;
  return StoreKeyedLine(path, line, CourseRecordIdentity);
}

}  // namespace zelq
