/*
 * Answers questions about files by asking Shared().files() anew on each call. Names arrive in code
 * page 932 and are converted for the file system, and listed names are converted back before they
 * are compared. FileSizeByName, MatchingFileNames and CountFiles rest on ScanMatches, which
 * filters a folder's list through MatchesFilePattern; HasFileAttr and FileDateByName look up the
 * exact name only.
 */
#include "foundation/file_info.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

// The characters of a code page 932 text as codes (a byte, or lead << 8 |
// trail), single-byte letters in lower case: a second byte that happens to be
// a letter is never folded.
std::vector<uint16_t> Characters(std::string_view s) {
  std::vector<uint16_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // A two-byte character becomes one code, so bytes 0x83 0x41 give 0x8341 and the 0x41 is not
    // taken for "A".
    if (SjisCharLen(s, i) == 2) {
      out.push_back(static_cast<uint16_t>(c << 8 | static_cast<unsigned char>(s[i + 1])));
      i += 2;
    } else {
      out.push_back((c >= 'A' && c <= 'Z') ? static_cast<uint16_t>(c - 'A' + 'a') : c);
      ++i;
    }
  }
  return out;
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// The names of the folder of `name` that match its last part, sorted.
std::vector<std::string> ScanMatches(std::string_view name) {
  const std::string folder = FolderPart(name);
  const std::string pattern = NamePart(name);
  std::vector<std::string> names;
  if (pattern.empty()) return names;
  Shared().files().ListFolder(SjisToPath(folder.empty() ? "." : folder), &names);
  // Names are converted only for the comparison; the list keeps them as the file system gave them,
  // so callers must convert before building a full name.
  std::erase_if(names, [&](const std::string& n) {
    return !MatchesFilePattern(PathToSjis(n), pattern);
  });
  // Folder order is arbitrary; sorting makes the first match, which FileSizeByName uses, the same
  // each time.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
  // Without this case a name with no dot would fail, since the walk below needs a real "." in it.
  if (pattern == "*.*") return true;
  const std::vector<uint16_t> nm = Characters(name);
  const std::vector<uint16_t> pt = Characters(pattern);
  // Greedy matching with one backtrack point, the classic wildcard walk.
  size_t n = 0, p = 0, star = SIZE_MAX, mark = 0;
  while (n < nm.size()) {
    if (p < pt.size() && (pt[p] == '?' || pt[p] == nm[n])) {
      ++n, ++p;
    } else if (p < pt.size() && pt[p] == '*') {
      // The star first stands for nothing. On a later mismatch it takes one character more and the
      // walk resumes after it: with "*.dat", "a.b.dat" fails at "b", and the star grows until it
      // covers "a.b".
      star = p++;
      mark = n;
    } else if (star != SIZE_MAX) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pt.size() && pt[p] == '*') ++p;
  // Pattern characters left over after the name ends, other than stars, mean no match.
  return p == pt.size();
}

bool HasFileAttr(std::string_view name, int attributes) {
  if (name.empty()) return false;
  const FileStat st = Shared().files().Stat(SjisToPath(name));
  if (!st.exists) return false;
  int attrs = st.isFolder ? kFileAttrFolder : kFileAttrArchive;
  if (st.readOnly) attrs |= kFileAttrReadOnly;
  if (NamePart(RemoveBackslash(name)).starts_with('.')) attrs |= kFileAttrHidden;
  // All the bits asked for must be set; with attributes 0 this only tests that the entry exists.
  return (attrs & attributes) == attributes;
}

long long FileSizeByName(std::string_view name) {
  if (name.empty()) return -1;
  FileSystem& fs = Shared().files();
  std::string found(name);
  // The exact name is tried first. Only a wildcard or a missing entry leads to the scan, which
  // lets "data.dat" find "DATA.DAT".
  if (HasWildcard(NamePart(name)) || !fs.Stat(SjisToPath(name)).exists) {
    const std::vector<std::string> matches = ScanMatches(name);
    if (matches.empty()) return -1;
    found = FolderPart(name) + PathToSjis(matches.front());
  }
  const FileStat st = fs.Stat(SjisToPath(found));
  // The entry may have gone between the scan and this second look.
  if (!st.exists) return -1;
  return st.isFolder ? 0 : st.size;
}

DateTime FileDateByName(std::string_view name) {
  const FileStat st = name.empty() ? FileStat{} : Shared().files().Stat(SjisToPath(name));
  if (!st.exists) return DateTime{1601, 1, 1, 0, 0, 0, 0};
  const time_t t = static_cast<time_t>(st.modifiedSeconds);
  tm local{};
  localtime_r(&t, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min,         local.tm_sec,     0};
}

std::vector<std::string> MatchingFileNames(std::string_view pattern) {
  std::vector<std::string> out;
  const std::string folder = FolderPart(pattern);
  for (const std::string& name : ScanMatches(pattern)) {
    std::string full = folder + PathToSjis(name);
    // Folders that match are left out here, whereas CountFiles counts them, so the two can differ
    // for one pattern.
    if (!Shared().files().Stat(SjisToPath(full)).isFolder) out.push_back(std::move(full));
  }
  return out;
}

int CountFiles(std::string_view pattern) {
  return static_cast<int>(ScanMatches(pattern).size());
}

}  // namespace zelq
