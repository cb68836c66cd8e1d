#pragma once
// LZH archives, read in process with liblhasa: the extraction that the
// decompress-and-register window runs on each marked file, in the manner of
// the archiver's command "e": every member is written into one folder under
// the last part of its name, its folders dropped.
//
// A member's name is taken from the archive's own header bytes (code page
// 932, as the archiver wrote it; liblhasa would change its case and quietly
// drop ".." parts). A name with a ".." part or an absolute one ("/x",
// "\x", "C:x") is refused and nothing is written for it; any other lands
// under its last part made one safe path component (SafePathComponent).
// Folder entries and links are not files and are passed over. A member
// whose name the file system cannot hold (too long) is refused too, and so
// is one that would land on the archive being read (an archive in the
// folder that holds a member of its own name): the archive is never
// overwritten by its own contents. A member is
// written through a temporary file and renamed into place only when its
// length and check sum came out right, so a damaged member leaves nothing
// behind and an existing file of that name stays as it was.
//
// Files go through the application state's file system (Shared().files()).

#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_system.h"

namespace zelq {

// One member that was not written, with why (code page 932 name as stored).
struct UnlhaRefusal {
  enum class Why { kParentPart, kAbsolute, kLink, kNameTooLong, kArchiveItself };
  std::string member;
  Why why;
};

struct UnlhaResult {
  // False when the file is not an LZH archive (or holds no member): nothing
  // was extracted, as before.
  bool isArchive = false;
  // The names written in the folder (code page 932), in archive order.
  std::vector<std::string> written;
  // Members refused by their names.
  std::vector<UnlhaRefusal> refused;
  // Members whose data did not come out whole (damaged, cut short, or of a
  // compression method the library does not know).
  std::vector<std::string> damaged;
  // The first failure of the disk (the archive not readable, a member not
  // writable); kNone when there was none. Extraction stops at it.
  IoStatus ioError;

  // Every member of an archive was written.
  bool Complete() const {
    return isArchive && refused.empty() && damaged.empty() && ioError.ok();
  }
};

// Extracts the archive `archive` into the folder `folder` (both code page
// 932 paths; the folder must exist). Existing files of the members' names
// are replaced.
UnlhaResult Unlha(std::string_view archive, std::string_view folder);

// The name a member lands under in the folder, from its stored name (code
// page 932, separators "/", "\" or 0xFF as the archivers write them); empty
// for a folder entry (a name ending in a separator). `why` is set and the
// result empty for a refused name.
std::string UnlhaMemberOutputName(std::string_view storedName, UnlhaRefusal::Why* why,
                                  bool* refused);

}  // namespace zelq
