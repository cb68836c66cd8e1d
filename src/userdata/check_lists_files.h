#pragma once
// The files of the check lists: reading one whole, and the four backups
// ".BK1" (newest) to ".BK4" (oldest) kept beside it, named as the list file
// with its extension replaced. A list file that exists but cannot be read is
// kept as it is: the list says so when it loads and never writes over it.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

enum class ListFileState { kMissing, kRead, kUnreadable };

// The whole file in *text (empty unless read).
ListFileState ReadListFile(std::string_view fileName, std::string* text);

// ReadListFile of a list's own file: one that cannot be read sets *kept
// (clears it otherwise) and is shown as kept (ShowListFileKept).
ListFileState LoadListFile(std::string_view fileName, std::string* text, bool* kept);

// Backup n (1-4) of a list file.
std::string ListBackupName(std::string_view fileName, int n);

// ".BK4" removed, ".BK3" to ".BK1" moved one up, and the file copied to
// ".BK1" (each step when its file is there). The list file itself is not
// touched, so a failed save afterwards leaves it whole. False when a step
// failed.
bool RotateListBackups(std::string_view fileName);

// The message that the list file could not be read and is kept as it is.
void ShowListFileKept(std::string_view fileName);

}  // namespace zelq
