// The local JV-Link's pictures and videos: silks and course pictures served
// from the folder, the videos it lists as there, and the training-video
// lists it holds (local_jv_link.h describes the files).

#include <string>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/file_system.h"
#include "foundation/safe_name.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "intake/local_jv_link.h"

namespace zelq {
namespace {

// The lines of a text file of the folder; empty when it cannot be read.
std::vector<std::string> ReadLines(FileSystem& fs, const std::filesystem::path& p) {
  std::string bytes;
  if (!ReadWholeFile(fs, p, &bytes).ok()) return {};
  return SplitTextLines(bytes);
}

// A name from outside as one component of a file name; empty when the name
// had to be changed to become one (such a name names no file of ours).
std::string PlainName(std::string_view name) {
  const std::string safe = SafePathComponent(name);
  return safe == name ? safe : std::string();
}

}  // namespace

int LocalJvLink::FukuFile(std::string_view description, const std::string& outPath) {
  if (const int code = Injected("fukufile")) return code;
  const std::string wanted(TrimBlanks(description));
  for (const std::string& line : ReadLines(fs_, root_ / "silks" / "index.txt")) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || TrimBlanks(std::string_view(line).substr(0, tab)) != wanted) {
      continue;
    }
    const std::string file = PlainName(TrimBlanks(std::string_view(line).substr(tab + 1)));
    std::string picture;
    if (file.empty() || !ReadWholeFile(fs_, root_ / "silks" / SjisToPath(file), &picture).ok()) {
      return jv::kNoData;
    }
    // Written beside the target and renamed over it: a reader never sees half a picture.
    return WriteWholeFile(fs_, SjisToPath(outPath), picture).ok() ? jv::kOk : jv::kNoSuchFile;
  }
  return jv::kNoData;
}

std::string LocalJvLink::NewestCoursePicture(const std::filesystem::path& folder,
                                             std::string_view key) {
  // A course key "yyyymmdd" + course (8): the course's picture
  // "<course><yyyymmdd>.gif" of the latest date not after the key's.
  if (key.size() != 16) return {};
  const std::string_view date = key.substr(0, 8), course = key.substr(8);
  std::vector<std::string> names;
  if (!fs_.ListFolder(folder, &names).ok()) return {};
  std::string best;
  for (const std::string& n : names) {
    if (n.size() != 20 || !n.ends_with(".gif") || !n.starts_with(course)) continue;
    const std::string stem = n.substr(0, 16);
    if (stem.substr(8) <= date && stem > best) best = stem;
  }
  return best;
}

int LocalJvLink::CourseFile(std::string_view courseKey, std::string& picturePath,
                            std::string& explanation) {
  picturePath.clear();
  explanation.clear();
  if (const int code = Injected("coursefile")) return code;
  const std::string key = PlainName(TrimBlanks(courseKey));
  if (key.empty()) return jv::kBadKey;
  const std::filesystem::path folder = root_ / "course";
  std::string name = key;
  if (!fs_.Stat(folder / SjisToPath(key + ".gif")).exists) name = NewestCoursePicture(folder, key);
  if (name.empty()) return jv::kNoData;
  const std::filesystem::path picture = folder / SjisToPath(name + ".gif");
  if (!fs_.Stat(picture).exists) return jv::kNoData;
  picturePath = PathToSjis(picture);
  std::string text;
  if (ReadWholeFile(fs_, folder / SjisToPath(name + ".txt"), &text).ok()) {
    explanation = std::move(text);
  }
  return jv::kOk;
}

int LocalJvLink::MVCheck(std::string_view kind, std::string_view key) {
  if (const int code = Injected("mvcheck")) return code;
  const std::string wanted = std::string(kind) + " " + std::string(key);
  for (const std::string& line : ReadLines(fs_, root_ / "video" / "available.txt")) {
    if (TrimBlanks(line) == wanted) return jv::kOk;
  }
  return jv::kNoData;
}

int LocalJvLink::MVPlay(std::string_view, std::string_view) {
  // No player of the service runs on this platform.
  if (const int code = Injected("mvplay")) return code;
  return jv::kNoData;
}

int LocalJvLink::MVOpen(std::string_view kind, std::string_view key) {
  videoList_.clear();
  videoAt_ = 0;
  if (const int code = Injected("mvopen")) return code;
  const std::string k(kind), name(key);
  if ((k != "11" && k != "13") || name.empty() || PlainName(name).empty()) return jv::kBadKey;
  const std::filesystem::path p = root_ / "video" / ("list_" + k + "_" + name + ".txt");
  if (!fs_.Stat(p).exists) return jv::kNoData;
  for (const std::string& line : ReadLines(fs_, p)) {
    if (!TrimBlanks(line).empty()) videoList_.push_back(line);
  }
  return videoList_.empty() ? jv::kNoData : jv::kOk;
}

int LocalJvLink::MVRead(std::string& entry) {
  if (videoAt_ >= videoList_.size()) {
    entry.clear();
    return jv::kEndOfData;
  }
  entry = videoList_[videoAt_++];
  return static_cast<int>(entry.size());
}

}  // namespace zelq
