#pragma once
// A JV-Link that serves JV-Data from a local folder, as the service would
// hand it out: how a Linux user feeds the program with JV-Data files obtained
// elsewhere (zelq-tool generate-folder writes the same layout).
//
// The folder (root):
//   stored/<SPEC>/<name>_<yyyymmddhhmmss>.txt   stored data of a data spec,
//       one file per record kind and period, records one a line (code page
//       932, CR LF; LF or CR alone end a line as well, and every record is
//       handed out with CR LF), e.g. "stored/RACE/RA20240106_20240108100000.txt";
//   stored/<SPEC>/setup/<name>_<stamp>.txt      taken only by the setup
//       options 3 and 4, beside the files above;
//   realtime/<SPEC>/<key>.txt                   real-time data of a data spec
//       ("0B12") and key ("yyyymmdd" or a race id), e.g.
//       "realtime/0B12/20240106.txt";
//   silks/index.txt                             lines "<silks description>
//       TAB <file name>": the bitmap silks/<file name> of a description;
//   course/<course key>.gif, course/<course key>.txt   a course's picture and
//       its explanation (code page 932); for a key "yyyymmdd" + course (8)
//       without such a file, the course's "<course><yyyymmdd>.gif" (and
//       .txt) of the latest date not after the key's, as the service
//       publishes a course's pictures by date;
//   video/available.txt                         lines "<kind> <key>" of the
//       videos the service has ("00 2024060105030811"); no player runs on
//       this platform, so playing gives -1;
//   video/list_<kind>_<key>.txt                 the training-video list of a
//       day ("11", "yyyymmdd") or a horse ("13", its 10-digit number), one
//       18-character entry a line;
//   errors.txt                                  optional, for tests: lines
//       "<operation> <code>" make that operation (init, open, rtopen, status,
//       gets, close, filedelete, fukufile, coursefile, mvcheck, mvplay,
//       mvopen) give the code; read at Init. A positive code for mvplay
//       stands for a player that played.
// Names taken from the data or a caller (file names of the silks index,
// course keys, list keys) become file names only through SafePathComponent,
// and a name that it would change names no file.
// A root that holds "stored/" or "realtime/" counts as a recognised JV-Link.
//
// Open takes, per data spec in the order given, the files whose time stamp
// is later than the from-time (and not later than an end time when given),
// in time-stamp order; it announces their number as the read count, 0 files
// to download and the newest stamp. A name that is not "<name>_<14 digits>.txt"
// is not JV-Data and is left out. Option 2 (this week) is served like option 1.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "intake/jv_link.h"

namespace zelq {

class FileSystem;

class LocalJvLink final : public JvLink {
 public:
  // `version` is the version text it reports ("0460" passes every gate).
  LocalJvLink(FileSystem& fs, std::filesystem::path root, std::string version = "0460");

  const std::filesystem::path& root() const { return root_; }
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  // The root holds "stored/" or "realtime/".
  bool Recognised() const;
  // Asked by the settings window for a new root; false when the user cancels.
  std::function<bool(std::filesystem::path& root)> ChooseRoot;

  int Init(std::string_view sid) override;
  int Open(std::string_view dataSpec, std::string_view fromTime, int option,
           JvOpenCounts& counts) override;
  int RtOpen(std::string_view dataSpec, std::string_view key) override;
  int Status() override;
  int Gets(std::string& record, std::string& fileName) override;
  void Skip() override;
  void Cancel() override;
  int Close() override;
  int FileDelete(std::string_view fileName) override;
  int SetUIProperties() override;
  std::string Version() const override { return version_; }
  std::string CurrentFileTimestamp() const override;
  int FukuFile(std::string_view description, const std::string& outPath) override;
  int CourseFile(std::string_view courseKey, std::string& picturePath,
                 std::string& explanation) override;
  int MVCheck(std::string_view kind, std::string_view key) override;
  int MVPlay(std::string_view kind, std::string_view key) override;
  int MVOpen(std::string_view kind, std::string_view key) override;
  int MVRead(std::string& entry) override;

 private:
  // The stem of the newest dated picture of a 16-character course key in
  // `folder`; empty when none.
  std::string NewestCoursePicture(const std::filesystem::path& folder, std::string_view key);
  struct OpenFile {
    std::filesystem::path path;
    std::string name;   // "<name>_<stamp>.txt"
    std::string stamp;  // "" for real-time data
  };
  int Injected(const std::string& operation) const;
  void AddStoredFiles(const std::string& spec, const std::string& from, const std::string& to,
                      bool setup, std::vector<OpenFile>& files);
  bool LoadFile(size_t index);

  FileSystem& fs_;
  std::filesystem::path root_;
  std::string version_;
  std::map<std::string, int> injected_;
  bool initialised_ = false, opened_ = false, cancelled_ = false;
  std::vector<OpenFile> files_;
  size_t current_ = 0;   // file being read
  bool loaded_ = false;  // its content is in text_
  std::string text_;
  size_t offset_ = 0;                   // next record in text_
  std::vector<std::string> videoList_;  // the training-video list opened
  size_t videoAt_ = 0;
};

}  // namespace zelq
