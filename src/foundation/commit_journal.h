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
// Journal format (integers little-endian):
//   "ZELQJRN2" ("ZELQJRN1" journals, without 'N' entries, are read too)
//   then entries, each a kind byte, a u32 path length and the path (UTF-8):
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

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_system.h"

namespace zelq {

inline constexpr std::string_view kCommitJournalMagic = "ZELQJRN2";

// One change of a journal; `bytes` are not owned.
struct JournalEntry {
  char kind = 'W';  // 'W', 'F', 'D', 'N' or 'R' as above ('N' and 'R' read back have no bytes)
  std::string path;
  uint64_t offset = 0;
  std::string_view bytes;
};

// Where the replacement of an 'R' entry's file is written: "<file>.zelq-new".
std::filesystem::path ReplacementPathFor(const std::filesystem::path& p);

// The bytes of a journal holding `entries` (what CommitThroughJournal writes).
std::string CommitJournalBytes(const std::vector<JournalEntry>& entries);
// The entries of complete journal bytes (views into them); false when the
// bytes are not a complete journal.
bool ReadCommitJournal(std::string_view journal, std::vector<JournalEntry>* entries);
// Makes the changes to the files, in order ('N' entries were made before
// the commit point and are passed over; 'R' renames the replacement when
// it is still there). On failure *failedPath (when
// given) is the file whose change failed.
IoStatus ApplyJournalEntries(FileSystem& fs, const std::vector<JournalEntry>& entries,
                             std::string* failedPath = nullptr);

// Commits `entries` as described above, with the journal at `journalPath`.
// On failure *failedPath (when given) is the file that could not be
// written: the journal, or a file whose change failed.
IoStatus CommitThroughJournal(FileSystem& fs, const std::filesystem::path& journalPath,
                              const std::vector<JournalEntry>& entries,
                              std::string* failedPath = nullptr);

// Finishes or throws away what a killed run left at `journalPath`. Ok when
// nothing was left or it was settled; *finished tells whether a journal's
// changes were made (files may have changed under what was read before).
IoStatus RecoverCommit(FileSystem& fs, const std::filesystem::path& journalPath,
                       bool* finished = nullptr);

}  // namespace zelq
