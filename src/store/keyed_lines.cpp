/*
 * Stores one line per identity by reading the whole file, taking out the first line of the same
 * identity, adding the new one and saving everything again.
 */
#include "store/keyed_lines.h"

#include <algorithm>
#include <vector>

#include "foundation/text_files.h"
#include "store/text_record_files.h"

namespace zelq {

bool StoreKeyedLine(std::string_view path, std::string_view line, LineIdentity identity) {
  std::vector<std::string> lines;
  if (!ReadStoredLines(path, &lines)) return false;
  const std::string key = identity(line);
  const auto stored = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& s) { return identity(s) == key; });
  if (stored != lines.end()) {
    if (!IsNewerRecord(line, *stored)) return true;
    lines.erase(stored);
  }
  // The new line goes last, wherever the old one stood.
  lines.emplace_back(line);
  return SaveStringsToFile(lines, path);
}

}  // namespace zelq
