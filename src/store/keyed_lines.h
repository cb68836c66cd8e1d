#pragma once
// Text files of the store that keep one line per record identity (course
// records, exclusions): an arriving record replaces the stored line of the
// same identity only when its make date is greater.

#include <string>
#include <string_view>

namespace zelq {

// The identity of a stored or arriving line; lines too short for a field
// give a shorter identity rather than reading past their end.
using LineIdentity = std::string (*)(std::string_view line);

// Adds `line` to the file at `path` (created with its folder) in place of the
// stored line of the same identity. True when stored, or when the stored line
// is as new or newer and nothing changed; false when the file could not be
// read or saved (the failure is shown).
bool StoreKeyedLine(std::string_view path, std::string_view line, LineIdentity identity);

}  // namespace zelq
