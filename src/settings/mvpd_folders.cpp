/*
 * Locates an older installation inside a Wine prefix and turns its Windows paths into local ones.
 * Detection builds a list of candidate folders, the last taken from the uninstall entry in the
 * prefix's registry file and mapped through the drive links, and resolves them in turn until one
 * holds both marker files. The lookups read the disk with error codes instead of exceptions, so a
 * folder that is missing or unreadable counts as no match. An empty string means "not found" from
 * one step to the next.
 */
#include "settings/mvpd_folders.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// The key is written without its root, because Wine's "system.reg" holds the local machine branch
// and names keys relative to it.
constexpr const char* kUninstallKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZELQ";

// An empty folder stays empty; adding the slash would turn "nothing" into the root folder.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool IsFolder(std::string_view path) {
  std::error_code ec;
  return fs::is_directory(SjisToPath(path), ec);
}

bool MaskMatches(std::string_view mask, std::string_view name) {
  const std::string m = UpperCaseSjis(mask), n = UpperCaseSjis(name);
  const size_t star = m.find('*');
  if (star == std::string::npos) return m == n;
  const std::string_view head = std::string_view(m).substr(0, star);
  const std::string_view tail = std::string_view(m).substr(star + 1);
  // The length test keeps head and tail from sharing characters: "AB*BC" must not match "ABC",
  // though that name starts with "AB" and ends with "BC". Only the first "*" is a wildcard; a
  // later one is compared as a plain character.
  return n.size() >= head.size() + tail.size() && n.starts_with(head) && n.ends_with(tail);
}

// The registry file's escapes: "\\" and "\"".
std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // The backslash is skipped and the character after it copied unseen, so an escaped backslash
    // is not taken for the start of another escape. A single backslash at the very end is kept.
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

}  // namespace

std::string FindNameNoCase(std::string_view folder, std::string_view name) {
  const std::string dir = WithSlash(std::string(folder));
  std::error_code ec;
  // Trying the exact name first avoids listing the folder, and lets it win where two entries
  // differ only in case.
  if (fs::exists(SjisToPath(dir + std::string(name)), ec)) return std::string(name);
  for (fs::directory_iterator it(SjisToPath(dir), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = PathToSjis(it->path().filename());
    if (CompareTextCI(entry, name) == 0) return entry;
  }
  return {};
}

FolderNamesNoCase::FolderNamesNoCase(std::string_view folder) {
  std::error_code ec;
  for (fs::directory_iterator it(SjisToPath(WithSlash(std::string(folder))), ec), end;
       !ec && it != end; it.increment(ec)) {
    std::string entry = PathToSjis(it->path().filename());
    folded_.emplace(entry, entry);
    // The string is moved only here, after the map has copied it as both key and value.
    exact_.insert(std::move(entry));
  }
}

std::string FolderNamesNoCase::Find(std::string_view name) const {
  if (exact_.find(name) != exact_.end()) return std::string(name);
  const auto it = folded_.find(name);
  return it == folded_.end() ? std::string() : it->second;
}

std::vector<std::string> MatchingNames(std::string_view folder, std::string_view mask) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(SjisToPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    // Each entry has its own error code, so one whose type cannot be read is passed over without
    // ending the loop.
    std::error_code fe;
    if (!it->is_regular_file(fe)) continue;
    const std::string entry = PathToSjis(it->path().filename());
    if (MaskMatches(mask, entry)) names.push_back(entry);
  }
  return names;
}

bool IsOldEditionFolder(std::string_view folder) {
  return !FindNameNoCase(folder, "brisvale.exe").empty() &&
         !FindNameNoCase(folder, "brisvale.ini").empty();
}

std::string ResolveOldEditionFolder(std::string_view folder) {
  if (folder.empty()) return {};
  const std::string dir = WithSlash(std::string(folder));
  std::string found;
  if (IsOldEditionFolder(dir)) {
    found = dir;
  } else if (const std::string sub = FindNameNoCase(dir, "brisvale");
             !sub.empty() && IsOldEditionFolder(dir + sub)) {
    found = dir + sub;
  } else {
    // The path ends in "/", so the first parent_path only drops that slash and the second goes up:
    // "/a/b/" becomes "/a/b", then "/a".
    const fs::path parent = SjisToPath(dir).parent_path().parent_path();
    const std::string up = WithSlash(PathToSjis(parent));
    const std::string side = FindNameNoCase(up, "brisvale");
    if (side.empty() || !IsOldEditionFolder(up + side)) return {};
    found = up + side;
  }
  std::error_code ec;
  // Links and ".." parts are resolved here. If that fails, the folder is returned as it was found.
  const fs::path absolute = fs::weakly_canonical(fs::absolute(SjisToPath(found), ec), ec);
  return WithSlash(PathToSjis(ec ? SjisToPath(found) : absolute));
}

std::string WinePrefix() {
  const char* prefix = std::getenv("WINEPREFIX");
  // A variable that is set but empty counts as unset.
  if (prefix != nullptr && *prefix != '\0') return WithSlash(prefix);
  const char* home = std::getenv("HOME");
  return WithSlash(std::string(home != nullptr ? home : "") + "/.wine");
}

std::string MapWindowsPath(std::string_view path) {
  std::string text(path);
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  if (text.starts_with("/")) return text;
  if (text.size() < 2 || text[1] != ':') return {};
  std::string drive = text.substr(0, 2);
  // Wine names its drive links in lower case, and the local file system may tell "D:" from "d:".
  drive[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(drive[0])));
  std::string mapped = WinePrefix() + "dosdevices/" + drive + "/";
  if (!IsFolder(mapped)) return {};
  const bool folderPath = text.ends_with("/");
  std::string_view rest = std::string_view(text).substr(2);
  std::vector<std::string> names;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    if (!name.empty()) names.emplace_back(name);
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    // Each name is looked up in the path built so far, so the result carries the spelling on disk:
    // "D:\ZELQ\DATA\" with a folder "zelq" gives "dosdevices/d:/zelq/DATA/". A missing last name
    // is kept as given, while a missing one before it ends the mapping.
    const std::string found = FindNameNoCase(mapped, names[i]);
    const bool last = i + 1 == names.size();
    if (found.empty() && !last) return {};
    mapped += found.empty() ? names[i] : found;
    if (!last || folderPath) mapped += '/';
  }
  return mapped;
}

std::string UninstallString() {
  std::string text;
  if (!ReadWholeFile(Shared().files(), SjisToPath(WinePrefix() + "system.reg"), &text).ok()) {
    return {};
  }
  // The registry file writes each backslash of a key twice.
  std::string key = "[";
  for (const char c : std::string_view(kUninstallKey))
    key += c == '\\' ? std::string(2, c) : std::string(1, c);
  key = UpperCaseSjis(key + "]");
  bool inKey = false;
  for (const std::string& line : SplitTextLines(text)) {
    if (line.starts_with("[")) {
      // Only the start of the line is compared, since Wine writes a time stamp after the closing
      // bracket. That bracket is part of the key, so neither subkeys nor longer names match.
      inKey = UpperCaseSjis(line).starts_with(key);
      continue;
    }
    if (!inKey) continue;
    const size_t eq = line.find("=");
    if (eq == std::string::npos) continue;
    // Value names stand in quotes in the registry file, so the quotes belong to the comparison.
    if (CompareTextCI(line.substr(0, eq), "\"UnInstallString\"") != 0) continue;
    std::string value = line.substr(eq + 1);
    // A value that is not a plain quoted string, such as a "dword:" one, is treated as if there
    // were no entry.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
    return Unescape(std::string_view(value).substr(1, value.size() - 2));
  }
  return {};
}

std::vector<OldEditionCandidate> OldEditionCandidates() {
  const std::string prefix = WinePrefix();
  std::vector<OldEditionCandidate> list = {
      {"[Program Files]", prefix + "drive_c/Program Files/ZELQ/BRISVALE"},
      {"[Program Files]", prefix + "drive_c/Program Files (x86)/ZELQ/BRISVALE"},
      {"[My Home]", Shared().ProgramDir},
      {"[My Home Data]", Shared().VelmorDir},
  };
  std::string uninstall = UninstallString();
  // The command itself may be quoted, apart from the quotes of the registry file. From
  // "C:\ZELQ\UNINST.EXE" in quotes, these are removed and the text is cut after the last
  // separator, leaving "C:\ZELQ\", which is mapped as a folder.
  if (uninstall.size() >= 2 && uninstall.front() == '"' && uninstall.back() == '"') {
    uninstall = uninstall.substr(1, uninstall.size() - 2);
  }
  std::string folder;
  if (const size_t cut = uninstall.find_last_of("\\/"); cut != std::string::npos) {
    folder = MapWindowsPath(uninstall.substr(0, cut + 1));
  }
  // The entry is added even with an empty folder, which resolves to nothing, so the step still
  // appears as tried.
  list.push_back({"[UnInstaller]", folder});
  return list;
}

OldEditionDetection DetectOldEditionFolder() {
  OldEditionDetection result;
  for (const OldEditionCandidate& c : OldEditionCandidates()) {
    result.step = c.step;
    result.folder = ResolveOldEditionFolder(c.folder);
    // Stopping here keeps the step that succeeded. When none does, the step stays "[UnInstaller]"
    // with an empty folder.
    if (!result.folder.empty()) break;
  }
  return result;
}

DetectedFolderTexts DetectedFolderView(std::string_view resolved) {
  DetectedFolderTexts t;
  t.found = !resolved.empty();
  if (t.found) {
    t.edit = std::string(resolved);
    t.label = SJ(
        u8"以下のフォルダが、以前のZELQをインストールしていたフォルダとして見つかりました。\r\n"
        u8"正しければ[次へ]"
        u8"のボタンを押して下さい。間違っている場合は、正しいフォルダを指定して下さい。\r\n"
        u8"(フォルダはbrisvale.exeのあるフォルダまたはその親フォルダのどちらかを指定して下さい)");
  } else {
    // This text takes the place of a path in the edit box; `found` tells the two apart.
    t.edit = SJ(u8"(以前のZELQ用のフォルダが見つかりません)");
    t.label = SJ(
        u8"以前のZELQをインストールしていたフォルダが見つかりませんでした。\r\n"
        u8"[フォルダ指定]ボタンを押し、ZELQをインストールしたフォルダを指定して下さい。\r\n"
        u8"(フォルダはbrisvale.exeのあるフォルダまたはその親フォルダのどちらかを指定して下さい)");
  }
  return t;
}

std::string CheckStartFolder(std::string_view text, std::string* folder) {
  *folder = text.empty() ? std::string() : WithSlash(std::string(text));
  if (folder->empty()) {
    return SJ(
        u8"以前のZELQをインストールしていたフォルダが指定されていません\r\n\r\n"
        u8"[フォルダ指定]ボタンを押し、ZELQをインストールしたフォルダを指定して下さい。");
  }
  // `folder` is already set at this point, so the caller receives the path with its slash even
  // when the message refuses it.
  if (!IsOldEditionFolder(*folder)) {
    return SJ(
        u8"指定したフォルダは、以前のZELQをインストールしていたフォルダではありません\r\n\r\n"
        u8"[フォルダ指定]ボタンを押し、ZELQをインストールしたフォルダを指定して下さい。");
  }
  return {};
}

}  // namespace zelq
