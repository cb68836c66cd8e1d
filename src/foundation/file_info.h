#pragma once
// Tests, sizes and dates of files by name (code page 932 paths). Directory
// scans compare names ignoring ASCII case, because data folders may come
// from Windows; "*" and "?" are the wildcards of a name pattern ("*.*"
// matches every name).

#include <string>
#include <string_view>
#include <vector>

#include "foundation/clock.h"

namespace zelq {

// Attribute bits of HasFileAttr: read-only (the owner may not write), hidden
// (the name starts with "."), folder, and archive (any file that is not a
// folder).
inline constexpr int kFileAttrReadOnly = 1;
inline constexpr int kFileAttrHidden = 2;
inline constexpr int kFileAttrFolder = 16;
inline constexpr int kFileAttrArchive = 32;

// True when the entry exists and has every bit of `attributes`.
bool HasFileAttr(std::string_view name, int attributes);

// The size in bytes of the first entry that matches the name or name pattern
// (a folder counts 0); -1 when none matches.
long long FileSizeByName(std::string_view name);

// The last-write time in local time; 1601-01-01 00:00 for a missing file.
DateTime FileDateByName(std::string_view name);

// The number of entries of a folder that match the name pattern
// ("folder/*.TXT"; "." and ".." are not entries).
int CountFiles(std::string_view pattern);

// The files (not folders) of a folder that match the name pattern
// ("folder/MD12*.DAT"), as full names in the pattern's folder, sorted.
std::vector<std::string> MatchingFileNames(std::string_view pattern);

// True when `name` matches `pattern` ("*" any run, "?" any one byte),
// ignoring ASCII case; "*.*" matches every name.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

}  // namespace zelq
