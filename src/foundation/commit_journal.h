#pragma once
// The commit journal of a batch of file changes (BatchFileSystem): what a
// batch changes, written to one file before any store file is touched, so a
// run killed while the changes are being made is finished by the next run.
//
// A batch commits in four steps: the journal is written and synced as
// "<name>.new"; the files the batch creates, and the whole new content of
// files it changes mostly, are written (the latter beside the file, as
// "<file>.zelq-new"); the journal is renamed to "<name>" (the commit
// point); its other changes are made to the files, the replacements
// renamed over them, and the journal is removed. Those bytes are written
// once, not first into the journal: in a registration into an empty year
// they are most of the bytes. RecoverCommit, run before anything reads the
// files, makes the changes of a journal found complete again (positioned
// writes, whole-file replacements, removals, and renames of replacements
// still there, so making them twice gives the same files) and takes a
// "<name>.new" back: a complete one removes the new files and replacements
// it names (the batch never committed, and they did not exist before it),
// a cut one was never followed by any write.
//
// The journal lives in the data folder and names its files relative to it
// ("SE/2024/SR202401.DAT"), so a run started from another working folder,
// or naming the data folder another way, finds the same files. A name that
// would leave the folder (absolute, or with a "..", "." or empty part) is
// refused, and a journal holding one is neither made nor taken back: its
// files stay as they are and the caller reports it.
//
// Journal format (integers little-endian):
//   "ZELQJRN3", then entries, each a kind byte, a u32 path length and the
//   path (UTF-8, relative to the journal's folder, "/" between parts):
//     'W'  u64 offset, u64 length, the bytes: written at the offset (the
//          file is created when missing)
//     'F'  u64 length, the bytes: the file's whole content (replaced through
//          a temporary file)
//     'D'  the file is removed (a missing file is no failure)
//     'N'  u64 length: a file that did not exist, written with that many
//          bytes before the commit point (the bytes are not in the journal)
//     'R'  u64 length: the file's whole new content, written to
//          ReplacementPathFor(path) before the commit point and renamed
//          over the file after it (the bytes are not in the journal)
//   then 'E' and a u64 hash of every byte before it: the bytes read as
//   u64 words (the last one padded with zero bytes), h = (rotl(h, 5) ^ word)
//   * 0x100000001B3 from 0xCBF29CE484222325, then h = (h ^ byte count) *
//   0x100000001B3.
// Journals of earlier versions ("ZELQJRN1" without 'N' and 'R' entries,
// "ZELQJRN2") named their files as the run was given them: absolute, or
// relative to the working folder of the run. They are read still, and an
// entry is taken only when that name, from the working folder, lies inside
// the journal's folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/file_system.h"

namespace zelq {

inline constexpr std::string_view kCommitJournalMagic = "ZELQJRN3";

// The pages (4 KB) of a file's bytes known to be zero without reading
// them: those at or after `from` whose flag in `written` is 0 or lies past
// its end. A file written whole leaves them as holes unread, so memory
// that was never written is not touched by the commit either.
struct KnownZeroPages {
  const std::vector<uint8_t>* written = nullptr;
  uint64_t from = UINT64_MAX;

  bool Zero(size_t page, size_t pageBytes) const {
    return page * pageBytes >= from && (written == nullptr || page >= written->size() || (*written)[page] == 0);
  }
};

// One change of a journal; `bytes` are not owned.
struct JournalEntry {
  JournalEntry() = default;
  JournalEntry(char k, std::string p, uint64_t at, std::string_view b, KnownZeroPages z = {})
      : kind(k), path(std::move(p)), offset(at), bytes(b), zeros(z) {}

  char kind = 'W';  // 'W', 'F', 'D', 'N' or 'R' as above ('N' and 'R' read back have no bytes)
  std::string path;  // relative to the journal's folder in a journal; a file-system path to apply
  uint64_t offset = 0;
  std::string_view bytes;
  KnownZeroPages zeros;  // of 'N' and 'R' bytes; not in the journal
};

// Where the replacement of an 'R' entry's file is written: "<file>.zelq-new".
std::filesystem::path ReplacementPathFor(const std::filesystem::path& p);

// The bytes of a journal holding `entries` (what CommitThroughJournal writes).
std::string CommitJournalBytes(const std::vector<JournalEntry>& entries);
// The entries of complete journal bytes (views into them) and the version
// digit of its magic ('1' to '3'); false when the bytes are not a complete
// journal.
bool ReadCommitJournal(std::string_view journal, std::vector<JournalEntry>* entries,
                       char* version = nullptr);
// Whether `name` may stand in a journal: relative, with no "..", "." or
// empty part.
bool IsJournalName(std::string_view name);
// Turns the names of a journal of `version` into the paths of the files in
// `folder` (the journal's folder). False, with *refused the name, when one
// would lie outside it; the entries are then not to be used.
bool ResolveJournalEntries(const std::filesystem::path& folder, char version,
                           std::vector<JournalEntry>* entries, std::string* refused = nullptr);
// Makes the changes to the files (entries with file-system paths), in
// order ('N' entries were made before the commit point and are passed over;
// 'R' renames the replacement when it is still there). On failure
// *failedPath (when given) is the file whose change failed.
IoStatus ApplyJournalEntries(FileSystem& fs, const std::vector<JournalEntry>& entries,
                             std::string* failedPath = nullptr, bool durable = true);

// Commits `entries` (named relative to the journal's folder, IsJournalName)
// as described above, with the journal at `journalPath`. Durable (the
// default): the journal and its name are synced; then the files written
// before the commit point and the names of their folders, together in one
// step (FileSystem::SyncAll); then the commit point; then the changes made
// after it, again in one step, before the journal is removed. So a power
// loss at any moment leaves the files as of a commit, and a commit waits
// for the disk four times however many files it writes. Files written
// whole (entries 'N' and 'R') leave their pages of zero bytes as holes. A commit is refused while a journal of an earlier one is still
// there (RecoverCommit settles it first). On failure
// *failedPath (when given) is the file that could not be written: the
// journal, or a file whose change failed.
IoStatus CommitThroughJournal(FileSystem& fs, const std::filesystem::path& journalPath,
                              const std::vector<JournalEntry>& entries,
                              std::string* failedPath = nullptr, bool durable = true);

// Finishes or throws away what a killed run left at `journalPath`, its
// names resolved against the journal's folder. Ok when nothing was left or
// it was settled; *finished tells whether a journal's changes were made
// (files may have changed under what was read before). A journal naming a
// file outside its folder is left as it is: the status is a failure and
// *refused (when given) is that name.
IoStatus RecoverCommit(FileSystem& fs, const std::filesystem::path& journalPath,
                       bool* finished = nullptr, std::string* refused = nullptr);

}  // namespace zelq
