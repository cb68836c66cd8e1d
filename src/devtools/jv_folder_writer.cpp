/*
 * Writes generated seasons to disk as one joined text file, as a folder of separate files, or as a
 * stream that takes season after season. The first two hand complete contents to WriteWholeFile.
 * The stream opens its temporary file at the first Add, appends with each further one, and
 * replaces the target only in Finish; after an error it refuses further work.
 */
#include "devtools/jv_folder_writer.h"

#include "foundation/whole_file.h"

namespace zelq::devtools {

namespace {

// Returns false so that callers can report and leave in one statement; `error` may be null.
bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

std::string StoredFileName(const JvDataFile& file) { return file.name + "_" + file.stamp + ".txt"; }

bool WriteSeasonFile(FileSystem& fs, const GeneratedSeason& season,
                     const std::filesystem::path& file, std::string* error) {
  size_t size = 0;
  for (const JvDataFile& f : season.files) size += f.records.size();
  std::string bytes;
  bytes.reserve(size);
  for (const JvDataFile& f : season.files) bytes += f.records;
  if (!WriteWholeFile(fs, file, bytes).ok()) return Fail(error, "cannot write " + file.string());
  return true;
}

bool WriteSeasonFolder(FileSystem& fs, const GeneratedSeason& season,
                       const std::filesystem::path& root, std::string* error) {
  // Stops at the first failure; files written before it stay in the folder.
  for (const JvDataFile& f : season.files) {
    const std::filesystem::path folder = root / "stored" / f.dataSpec;
    if (!fs.CreateFolders(folder).ok()) return Fail(error, "cannot create folder " + folder.string());
    const std::filesystem::path file = folder / StoredFileName(f);
    if (!WriteWholeFile(fs, file, f.records).ok()) return Fail(error, "cannot write " + file.string());
  }
  return true;
}

// temp_ is derived from file_, which is declared first and therefore already set.
SeasonFileStream::SeasonFileStream(FileSystem& fs, std::filesystem::path file)
    : fs_(fs), file_(std::move(file)), temp_(TemporaryPathFor(file_)) {}

SeasonFileStream::~SeasonFileStream() {
  // A stream still open here was not finished, so its temporary file is removed.
  if (out_) {
    out_->Close();
    out_.reset();
    fs_.Remove(temp_);
  }
}

bool SeasonFileStream::Add(const GeneratedSeason& season, std::string* error) {
  if (failed_) return Fail(error, "cannot write " + file_.string());
  if (!out_ && !fs_.OpenForWrite(temp_, WriteMode::kTruncate, &out_).ok()) {
    failed_ = true;
    return Fail(error, "cannot write " + file_.string());
  }
  for (const JvDataFile& f : season.files) {
    if (!out_->Append(f.records).ok()) {
      failed_ = true;
      return Fail(error, "cannot write " + file_.string());
    }
  }
  return true;
}

bool SeasonFileStream::Finish(std::string* error) {
  // Without an earlier Add there is no temporary file to rename, so Finish fails.
  if (failed_ || !out_) return Fail(error, "cannot write " + file_.string());
  const bool closed = out_->Close().ok();
  out_.reset();
  // The data is synced before the rename, so that the target's name does not come to stand for
  // contents not yet on disk.
  if (!closed || !fs_.SyncAll({temp_}, {}).ok() || !fs_.Rename(temp_, file_).ok()) {
    fs_.Remove(temp_);
    failed_ = true;
    return Fail(error, "cannot write " + file_.string());
  }
  return true;
}

}  // namespace zelq::devtools
