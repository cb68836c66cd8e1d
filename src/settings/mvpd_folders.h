#pragma once
// Finding the older edition's folders for "個人データ移行" (TfmMvpd). The
// older edition ran under Wine: its program folder holds "brisvale.exe" and
// "brisvale.ini", its settings name Windows paths ("D:\ZELQ\DATA\"), which
// are mapped through the Wine prefix's "dosdevices" links. Names are matched
// without regard to letter case, as the older edition's file system did.
// Paths are code page 932 with "/" and folders end with "/".

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_case.h"

namespace zelq {

// The entry of `folder` named `name` in any letter case (the exact name
// first); empty when there is none.
std::string FindNameNoCase(std::string_view folder, std::string_view name);
// The entries of a folder listed once, looked up by name in any letter case
// (the exact name first), for many lookups in one large folder.
class FolderNamesNoCase {
 public:
  explicit FolderNamesNoCase(std::string_view folder);
  // As FindNameNoCase over the folder as it was listed.
  std::string Find(std::string_view name) const;

 private:
  std::set<std::string, std::less<>> exact_;
  std::map<std::string, std::string, TextLessCI> folded_;  // the first listed of a case-fold
};

// The names of `folder` that match `mask` ("UM*.DAT": one "*", any case),
// in the order the file system lists them.
std::vector<std::string> MatchingNames(std::string_view folder, std::string_view mask);

// The folder holds "brisvale.exe" and "brisvale.ini".
bool IsOldEditionFolder(std::string_view folder);
// The folder itself, else its "brisvale/", else the sibling "../brisvale/",
// as an absolute path ending in "/"; empty when none holds the older edition.
std::string ResolveOldEditionFolder(std::string_view folder);

// WINEPREFIX, else "~/.wine", ending in "/".
std::string WinePrefix();
// A Windows path of the older edition's settings as a path of this machine:
// the drive through "dosdevices/<drive>:", every further name found in any
// case. A path starting with "/" is taken as it is. Empty when the drive or
// a folder on the way does not exist; the last name may be missing.
std::string MapWindowsPath(std::string_view path);
// "UnInstallString" of the uninstall entry "ZELQ" in the prefix's
// "system.reg", unescaped; empty when there is none.
std::string UninstallString();

// One place detection tries, with the name the start page shows for it.
struct OldEditionCandidate {
  std::string step;    // "[Program Files]", "[My Home]", ...
  std::string folder;  // empty when the step has nothing to offer
};
// In the order they are tried.
std::vector<OldEditionCandidate> OldEditionCandidates();

struct OldEditionDetection {
  std::string folder;  // resolved, empty when none
  std::string step;    // the step tried last
};
OldEditionDetection DetectOldEditionFolder();

// What the start page shows for a folder: the edit box and the label.
struct DetectedFolderTexts {
  std::string edit, label;
  bool found = false;
};
DetectedFolderTexts DetectedFolderView(std::string_view resolved);

// "次へ" on the start page: the message for a box that is empty or names no
// older edition's folder; empty when `folder` (ending in "/") is accepted.
std::string CheckStartFolder(std::string_view text, std::string* folder);

}  // namespace zelq
