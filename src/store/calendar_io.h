#pragma once
// Reading and writing "CALENDAR.DAT" whole. Failures are shown to the user
// and come back as false.

#include <string>
#include <string_view>

namespace zelq {

// The file's bytes. A missing file gives false, or true with no bytes when
// `missingIsEmpty`; a file that cannot be read is reported and gives false.
bool ReadCalendarFile(std::string* bytes, bool missingIsEmpty = false);
// Replaces the file with `bytes` through a temporary file; reported on failure.
bool WriteCalendarFile(std::string_view bytes);

}  // namespace zelq
