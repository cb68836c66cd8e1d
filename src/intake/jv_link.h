#pragma once
// The JV-Link of the racing data service, as the system calls it: stored
// data opened by data spec and from-time, real-time data by data spec and
// key, records read one at a time. Every operation returns the service's own
// codes (below), which JvErrorText turns into the message shown.
//
// Reading: Gets gives a record's length (> 0) with its bytes, -1 at the end
// of each file, 0 after the last file, -3 while a file is still downloading
// (wait and call again), another negative code on failure. Each stored file
// holds records of one kind; the time stamp of the file being read is the
// from-time that continues after it.

#include <string>
#include <string_view>

namespace zelq {

namespace jv {
constexpr int kOk = 0;
constexpr int kEndOfData = 0;     // Gets: every file was read
constexpr int kNoData = -1;       // Open, RtOpen: nothing to hand out
constexpr int kEndOfFile = -1;    // Gets: the end of one file
constexpr int kCancelled = -2;
constexpr int kDownloading = -3;  // Gets: try again
constexpr int kSidNotSet = -101;
constexpr int kSidTooLong = -102;
constexpr int kSidInvalid = -103;
constexpr int kBadDataSpec = -111;
constexpr int kBadFromTime = -112;
constexpr int kBadKey = -114;
constexpr int kBadOption = -115;
constexpr int kBadCombination = -116;
constexpr int kNotInitialised = -201;
constexpr int kNotClosed = -202;
constexpr int kNotOpened = -203;
constexpr int kInternalError = -401;
constexpr int kDownloadFailed = -502;
constexpr int kNoSuchFile = -503;

// Open options.
constexpr int kOptionNormal = 1;      // differences since the from-time
constexpr int kOptionThisWeek = 2;
constexpr int kOptionSetup = 3;       // setup data, with the service's dialog
constexpr int kOptionSetupQuiet = 4;  // setup data, the dialog only the first time
}  // namespace jv

// What an Open announces.
struct JvOpenCounts {
  int readCount = 0;      // files to read
  int downloadCount = 0;  // files still to download; Status reaches it
  std::string lastFileTimestamp;  // "yyyymmddhhmmss" of the newest file
};

class JvLink {
 public:
  virtual ~JvLink() = default;

  // Once before any open, with the software identification string.
  virtual int Init(std::string_view sid) = 0;
  // `dataSpec` is one or more 4-character ids; `fromTime` "yyyymmddhhmmss",
  // optionally followed by "-yyyymmddhhmmss".
  virtual int Open(std::string_view dataSpec, std::string_view fromTime, int option,
                   JvOpenCounts& counts) = 0;
  // `key` is "yyyymmdd", a race id, or the text of an event.
  virtual int RtOpen(std::string_view dataSpec, std::string_view key) = 0;
  // Files downloaded so far.
  virtual int Status() = 0;
  // One record (code page 932 bytes, CR LF kept) and the name of its file.
  virtual int Gets(std::string& record, std::string& fileName) = 0;
  // The service's Read hands out the same records as Gets; the system keeps
  // the bytes, so both read through Gets.
  int Read(std::string& record, std::string& fileName) { return Gets(record, fileName); }
  // Goes on with the next file.
  virtual void Skip() = 0;
  // Stops a download; the open must still be closed.
  virtual void Cancel() = 0;
  virtual int Close() = 0;
  // Removes a downloaded file, after a broken download (-402, -403).
  virtual int FileDelete(std::string_view fileName) = 0;
  // The service's own settings window; 0 also when the user cancels it.
  virtual int SetUIProperties() = 0;
  // Four digits, "0310" = 3.1.0.
  virtual std::string Version() const = 0;
  // "yyyymmddhhmmss" of the file being read; empty before the first.
  virtual std::string CurrentFileTimestamp() const = 0;

  // Pictures and videos (intake/jv_features.h).
  // Draws the silks of a description into the bitmap file `outPath`: 0 or
  // more done, -1 no picture for the description, another negative code on
  // failure.
  virtual int FukuFile(std::string_view description, const std::string& outPath) = 0;
  // The course picture and explanation of a course key: 0 with the
  // picture's path and the text, -1 none.
  virtual int CourseFile(std::string_view courseKey, std::string& picturePath,
                         std::string& explanation) = 0;
  // Whether the video of a kind ("00" race, "01" paddock, "02"/"03" the
  // other views, "11" training) and key is there: 0 yes, -1 no.
  virtual int MVCheck(std::string_view kind, std::string_view key) = 0;
  // Plays it: 0 or more played, a negative code when it could not.
  virtual int MVPlay(std::string_view kind, std::string_view key) = 0;
  // The training-video list by date ("11", "yyyymmdd") or horse ("13", its
  // 10-digit number): 0 opened, -1 none. MVRead gives each entry and its
  // length, 0 after the last.
  virtual int MVOpen(std::string_view kind, std::string_view key) = 0;
  virtual int MVRead(std::string& entry) = 0;
};

}  // namespace zelq
