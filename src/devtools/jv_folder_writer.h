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
#include <memory>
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

// One text file of consecutive seasons written a season at a time, so that
// no more than one season is held: the seasons go to a temporary file beside
// the target ("<name>.zelq-tmp"), which Finish syncs and renames over the
// target; a failed run leaves the target as it was.
class SeasonFileStream {
 public:
  SeasonFileStream(FileSystem& fs, std::filesystem::path file);
  ~SeasonFileStream();
  bool Add(const GeneratedSeason& season, std::string* error);
  bool Finish(std::string* error);

 private:
  FileSystem& fs_;
  std::filesystem::path file_, temp_;
  std::unique_ptr<WritableFile> out_;
  bool failed_ = false;
};

}  // namespace zelq::devtools
