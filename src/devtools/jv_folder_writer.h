#pragma once
// Writes a generated season to disk, in two forms.
//
// One JV-Data text file: every record of every file of the season, in
// time-stamp order, each a code page 932 line ending with CR LF; the form
// that registration from a file reads.
//
// A local JV-Data folder, the form that LocalJvLink (intake/local_jv_link.h)
// serves: under the
// root, stored data lie in "stored/<data spec>/<name>_<yyyymmddhhmmss>.txt",
// one file per record kind and period (for example
// "stored/RACE/RA20240106_20240108100000.txt" or
// "stored/DIFF/UM2024_20241230200000.txt"), records one a line as they are
// handed out. The time stamp orders the files and is compared with the
// from-time of an open.

#include <filesystem>
#include <string>

#include "devtools/season_generator.h"
#include "foundation/file_system.h"

namespace zelq::devtools {

// "<name>_<stamp>.txt".
std::string StoredFileName(const JvDataFile& file);

// Each file is written whole (WriteWholeFile), so that a failed write never
// leaves half a file. On failure the result is false and *error says which
// file or folder could not be written.
bool WriteSeasonFile(FileSystem& fs, const GeneratedSeason& season,
                     const std::filesystem::path& file, std::string* error);
bool WriteSeasonFolder(FileSystem& fs, const GeneratedSeason& season,
                       const std::filesystem::path& root, std::string* error);

}  // namespace zelq::devtools
