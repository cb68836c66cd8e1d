#pragma once
// The lines of a horse-name list read from a file or the clipboard, as the
// pedigree search and the class lists take them: blanks (full-width ones
// too) trimmed, a quoted line's first field, empty and ";" lines left out.

#include <string>
#include <string_view>

namespace zelq {

// The line as a list entry; empty for a line that is none.
std::string NameListLine(std::string_view line);
// Whether an entry names a horse: a katakana word, or a Latin letter first
// (full-width letters count).
bool NameListNamesAHorse(std::string_view entry);

}  // namespace zelq
