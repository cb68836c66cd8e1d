/*
 * Plays the part of a data service by reading text files under a root folder and answering with
 * the service's return codes. A caller must get through Init first; Open or RtOpen then fills
 * files_, Gets walks it with current_ (which file) and offset_ (where in text_), and Close empties
 * it again. While one list is open, a second Open or RtOpen is refused. The codes read from
 * errors.txt at Init can replace the result of an operation, which lets tests provoke failures.
 */
#include "intake/local_jv_link.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/file_system.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"

namespace zelq {

namespace {

// Stored data specs and the options that may open them.
struct StoredSpec {
  std::string_view id;
  // One flag per option group; setup stands for both setup options.
  bool normal, thisWeek, setup;
};

constexpr StoredSpec kStoredSpecs[] = {
    {"TOKU", true, true, true},   {"RACE", true, true, true},   {"DIFF", true, false, true},
    {"DIFN", true, false, true},  {"BLOD", true, false, true},  {"BLDN", true, false, true},
    {"SNAP", true, true, true},   {"SNPN", true, true, true},   {"SLOP", true, false, true},
    {"WOOD", true, false, true},  {"YSCH", true, false, true},  {"HOSE", true, false, true},
    {"HOSN", true, false, true},  {"HOYU", true, false, true},  {"COMM", true, false, true},
    {"MING", true, false, true},  {"TCOV", false, true, false}, {"TCVN", false, true, false},
    {"RCOV", false, true, false}, {"RCVN", false, true, false},
};

// Specs whose data cannot be bounded by an end time.
constexpr std::string_view kNoEndTime[] = {"TOKU", "DIFF", "DIFN", "HOSE", "HOSN", "HOYU", "COMM"};

constexpr std::string_view kRealtimeSpecs[] = {
    "0B11", "0B12", "0B13", "0B14", "0B15", "0B16", "0B17", "0B20", "0B30", "0B31",
    "0B32", "0B33", "0B34", "0B35", "0B36", "0B41", "0B42", "0B51"};

// The result points into the constant table, so it stays valid for good; null means an unknown
// spec.
const StoredSpec* FindStoredSpec(std::string_view id) {
  for (const StoredSpec& s : kStoredSpecs) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

// Whatever is neither normal nor this week falls to the setup flag, so the caller must have
// checked the option's range before.
bool OptionAllows(const StoredSpec& s, int option) {
  switch (option) {
    case jv::kOptionNormal: return s.normal;
    case jv::kOptionThisWeek: return s.thisWeek;
    default: return s.setup;
  }
}

// The empty text is refused explicitly, because all_of is true for an empty range.
bool DigitsOnly(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only the shape is checked, not the calendar. The fixed length of 14 digits is what lets stamps
// be compared as plain strings and still sort by time.
bool IsStamp(std::string_view s) { return s.size() == 14 && DigitsOnly(s); }

// The stamp of "<name>_<stamp>.txt"; empty for any other name.
std::string StampOf(std::string_view name) {
  // 20 is the shortest possible name: one character, "_", 14 digits and ".txt".
  if (name.size() < 20 || name.substr(name.size() - 4) != ".txt") return {};
  const std::string_view base = name.substr(0, name.size() - 4);
  // The last underscore counts, so the part before the stamp may hold underscores of its own.
  const size_t underscore = base.rfind('_');
  if (underscore == std::string_view::npos || underscore == 0) return {};
  const std::string_view stamp = base.substr(underscore + 1);
  return IsStamp(stamp) ? std::string(stamp) : std::string();
}

}  // namespace

// The file system is kept by reference and must outlive this object.
LocalJvLink::LocalJvLink(FileSystem& fs, std::filesystem::path root, std::string version)
    : fs_(fs), root_(std::move(root)), version_(std::move(version)) {}

bool LocalJvLink::Recognised() const {
  return fs_.Stat(root_ / "stored").isFolder || fs_.Stat(root_ / "realtime").isFolder;
}

// An operation without an entry gives kOk; callers return early on a nonzero code and otherwise go
// on with the real work.
int LocalJvLink::Injected(const std::string& operation) const {
  const auto it = injected_.find(operation);
  return it == injected_.end() ? jv::kOk : it->second;
}

int LocalJvLink::Init(std::string_view sid) {
  // The codes are read again before the sid is checked, so even an Init that fails on its sid has
  // replaced them.
  injected_.clear();
  std::string text;
  if (ReadWholeFile(fs_, root_ / "errors.txt", &text).ok()) {
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(pos, end - pos);
      pos = end + 1;
      const size_t blank = line.find(' ');
      if (blank == std::string::npos) continue;
      // "open -1" stores -1 under "open". A later line for the same operation wins, and a CR left
      // at the end of the line does not disturb atoi.
      injected_[line.substr(0, blank)] = std::atoi(line.c_str() + blank + 1);
    }
  }
  if (sid.empty()) return jv::kSidNotSet;
  if (sid.size() > 64) return jv::kSidTooLong;
  if (sid.front() == ' ') return jv::kSidInvalid;
  for (char c : sid) {
    const bool allowed = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                         (c >= 'a' && c <= 'z') || c == ' ' || c == '_' || c == '.' || c == '/';
    if (!allowed) return jv::kSidInvalid;
  }
  // Comes after the sid checks, so a bad sid is reported in preference to an injected code.
  if (const int code = Injected("init")) return code;
  initialised_ = true;
  return jv::kOk;
}

// Appends the spec's files with from < stamp <= to; an empty `to` sets no upper bound. With from
// "20240108100000" a file of exactly that stamp is left out and one of "20240108100001" is taken.
// A folder that cannot be listed adds nothing and is no error.
void LocalJvLink::AddStoredFiles(const std::string& spec, const std::string& from,
                                 const std::string& to, bool setup,
                                 std::vector<OpenFile>& files) {
  std::filesystem::path folder = root_ / "stored" / spec;
  if (setup) folder /= "setup";
  std::vector<std::string> names;
  if (!fs_.ListFolder(folder, &names).ok()) return;
  std::vector<OpenFile> found;
  for (const std::string& name : names) {
    const std::string stamp = StampOf(name);
    if (stamp.empty() || stamp <= from || (!to.empty() && stamp > to)) continue;
    if (fs_.Stat(folder / name).isFolder) continue;
    found.push_back({folder / name, name, stamp});
  }
  files.insert(files.end(), found.begin(), found.end());
}

// Members change only after all checks have passed and at least one file was found, so a refused
// Open leaves the object as it was; counts, however, is cleared at once.
int LocalJvLink::Open(std::string_view dataSpec, std::string_view fromTime, int option,
                      JvOpenCounts& counts) {
  counts = {};
  if (!initialised_) return jv::kNotInitialised;
  if (opened_) return jv::kNotClosed;
  // Specs are joined without a separator, four characters each: "RACEDIFF" is RACE and DIFF.
  if (dataSpec.empty() || dataSpec.size() % 4 != 0) return jv::kBadDataSpec;
  std::vector<std::string> specs;
  for (size_t i = 0; i < dataSpec.size(); i += 4) {
    specs.emplace_back(dataSpec.substr(i, 4));
    if (!FindStoredSpec(specs.back())) return jv::kBadDataSpec;
  }
  const std::string from(fromTime.substr(0, 14));
  std::string to;
  if (!IsStamp(from)) return jv::kBadFromTime;
  if (fromTime.size() > 14) {
    // 29 characters are two stamps of 14 with "-" between them.
    if (fromTime.size() != 29 || fromTime[14] != '-') return jv::kBadFromTime;
    to = std::string(fromTime.substr(15));
    if (!IsStamp(to) || to < from) return jv::kBadFromTime;
  }
  // Must precede OptionAllows, which would treat an option out of range as setup.
  if (option < jv::kOptionNormal || option > jv::kOptionSetupQuiet) return jv::kBadOption;
  for (const std::string& s : specs) {
    if (!OptionAllows(*FindStoredSpec(s), option)) return jv::kBadCombination;
    if (!to.empty() &&
        std::find(std::begin(kNoEndTime), std::end(kNoEndTime), s) != std::end(kNoEndTime)) {
      // One spec that takes no end time ends the whole call, even when the others could be served.
      return jv::kNoData;
    }
  }
  if (const int code = Injected("open")) return code;

  const bool setup = option == jv::kOptionSetup || option == jv::kOptionSetupQuiet;
  std::vector<OpenFile> files;
  for (const std::string& s : specs) {
    // Marks where this spec's files begin, so that the sort below mixes its setup and ordinary
    // files but leaves earlier specs in the order asked for.
    const size_t first = files.size();
    if (setup) AddStoredFiles(s, from, to, true, files);
    AddStoredFiles(s, from, to, false, files);
    std::stable_sort(files.begin() + static_cast<std::ptrdiff_t>(first), files.end(),
                     [](const OpenFile& a, const OpenFile& b) {
                       return a.stamp != b.stamp ? a.stamp < b.stamp : a.name < b.name;
                     });
  }
  if (files.empty()) return jv::kNoData;
  files_ = std::move(files);
  counts.readCount = static_cast<int>(files_.size());
  counts.downloadCount = 0;
  // Stamps compare as strings, and the empty one from the reset above is below them all.
  for (const OpenFile& f : files_) counts.lastFileTimestamp = std::max(counts.lastFileTimestamp, f.stamp);
  opened_ = true;
  cancelled_ = false;
  current_ = 0;
  loaded_ = false;
  return jv::kOk;
}

// Takes exactly one spec and one key, hence one file at most; it shares the open state with Open
// and is read by the same Gets.
int LocalJvLink::RtOpen(std::string_view dataSpec, std::string_view key) {
  if (!initialised_) return jv::kNotInitialised;
  if (opened_) return jv::kNotClosed;
  if (std::find(std::begin(kRealtimeSpecs), std::end(kRealtimeSpecs), dataSpec) ==
      std::end(kRealtimeSpecs)) {
    return jv::kBadDataSpec;
  }
  // Only digits reach the file name, so no key can name a file elsewhere.
  if (key.size() < 8 || key.size() > 40 || !DigitsOnly(key)) return jv::kBadKey;
  if (const int code = Injected("rtopen")) return code;
  const std::string name = std::string(key) + ".txt";
  const std::filesystem::path path = root_ / "realtime" / std::string(dataSpec) / name;
  if (!fs_.Stat(path).exists) return jv::kNoData;
  // The empty stamp makes CurrentFileTimestamp return an empty text for real-time data.
  files_ = {{path, name, ""}};
  opened_ = true;
  cancelled_ = false;
  current_ = 0;
  loaded_ = false;
  return jv::kOk;
}

int LocalJvLink::Status() {
  if (!initialised_) return jv::kNotInitialised;
  if (!opened_) return jv::kNotOpened;
  if (const int code = Injected("status")) return code;
  // The files are local already, so their full number is reported from the start.
  return static_cast<int>(files_.size());
}

// Replaces text_ with the whole file and sets offset_ to its first record.
bool LocalJvLink::LoadFile(size_t index) {
  text_.clear();
  offset_ = 0;
  if (!ReadWholeFile(fs_, files_[index].path, &text_).ok()) return false;
  // A file saved by an editor may begin with a UTF-8 byte order mark; it is
  // no part of the first record (whose kind it would hide).
  offset_ = text_.size() - SkipByteOrderMark(text_).size();
  return true;
}

// A positive result is the record's length with its CR LF. A file of two records gives two
// lengths, then kEndOfFile; after the last file comes kEndOfData.
int LocalJvLink::Gets(std::string& record, std::string& fileName) {
  record.clear();
  if (!initialised_) return jv::kNotInitialised;
  if (!opened_) return jv::kNotOpened;
  if (cancelled_) return jv::kCancelled;
  if (const int code = Injected("gets")) return code;
  if (current_ >= files_.size()) return jv::kEndOfData;
  fileName = files_[current_].name;
  if (!loaded_) {
    // current_ stays put, so the next call tries the same file again unless the caller uses Skip.
    if (!LoadFile(current_)) return jv::kNoSuchFile;
    loaded_ = true;
  }
  // An empty file ends here at once. Moving on before returning makes the next call start the
  // following file.
  if (offset_ >= text_.size()) {
    ++current_;
    loaded_ = false;
    text_.clear();
    return jv::kEndOfFile;
  }
  // Records end with CR LF as the service hands them out, whatever line
  // ends the file has (CR LF, LF or CR).
  std::string_view rest = std::string_view(text_).substr(offset_);
  const std::string_view line = TakeTextLine(&rest);
  record.reserve(line.size() + 2);
  record.assign(line);
  record += "\r\n";
  // TakeTextLine has shortened rest, so what is left gives the position: 100 bytes with 60 left
  // means offset 40.
  offset_ = text_.size() - rest.size();
  return static_cast<int>(record.size());
}

// After Gets has returned kEndOfFile, current_ is already the next file, and a Skip then passes
// over that one.
void LocalJvLink::Skip() {
  if (!opened_ || current_ >= files_.size()) return;
  ++current_;
  loaded_ = false;
  text_.clear();
}

// The flag holds until Close, since no new open is accepted before that.
void LocalJvLink::Cancel() {
  if (opened_) cancelled_ = true;
}

int LocalJvLink::Close() {
  opened_ = false;
  cancelled_ = false;
  files_.clear();
  text_.clear();
  loaded_ = false;
  current_ = 0;
  // Asked last, so the object is closed even when a failure code is reported.
  return Injected("close");
}

// Looks only among the files of the current open, by bare name; after Close nothing is found.
int LocalJvLink::FileDelete(std::string_view fileName) {
  if (!initialised_) return jv::kNotInitialised;
  if (const int code = Injected("filedelete")) return code;
  for (const OpenFile& f : files_) {
    if (f.name == fileName) return fs_.Remove(f.path).ok() ? jv::kOk : jv::kNoSuchFile;
  }
  return jv::kNoSuchFile;
}

int LocalJvLink::SetUIProperties() {
  // The callback edits a copy, so a cancelled choice leaves root_ untouched.
  std::filesystem::path chosen = root_;
  if (ChooseRoot && ChooseRoot(chosen)) root_ = chosen;
  return jv::kOk;
}

std::string LocalJvLink::CurrentFileTimestamp() const {
  if (!opened_ || files_.empty()) return {};
  // current_ equals files_.size() once everything is read; the last file's stamp is given then.
  return files_[std::min(current_, files_.size() - 1)].stamp;
}

}  // namespace zelq
