#include "foundation/commit_journal.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>

#include "foundation/stream_hash.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

using JournalHash = StreamHash;

std::string U64(uint64_t v) {
  std::string out;
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return out;
}

std::string U32(uint32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return out;
}

// Writes the journal's pieces in order to `put`, hashing them.
template <typename Put>
bool StreamJournal(const std::vector<JournalEntry>& entries, Put&& put) {
  JournalHash hash;
  auto piece = [&](std::string_view bytes) {
    hash.Add(bytes);
    return put(bytes);
  };
  if (!piece(kCommitJournalMagic)) return false;
  for (const JournalEntry& e : entries) {
    std::string head(1, e.kind);
    head += U32(static_cast<uint32_t>(e.path.size()));
    head += e.path;
    if (e.kind == 'W') head += U64(e.offset);
    if (e.kind != 'D') head += U64(e.bytes.size());
    if (!piece(head)) return false;
    if ((e.kind == 'W' || e.kind == 'F') && !piece(e.bytes)) return false;  // N, R: not here
  }
  if (!piece("E")) return false;
  return put(U64(hash.Value()));
}

// Reads the journal's entries one by one.
class JournalReader {
 public:
  explicit JournalReader(std::string_view bytes)
      : bytes_(bytes), at_(kCommitJournalMagic.size()), version_(bytes[kCommitJournalMagic.size() - 1]) {}

  // The next entry; false at the end mark or when the bytes end too early.
  bool Next(JournalEntry* e) {
    if (at_ >= bytes_.size()) return Broken();
    e->kind = bytes_[at_++];
    if (e->kind == 'E') return false;
    uint64_t pathSize = 0, size = 0;
    std::string_view path;
    if (!Number(4, &pathSize) || !Take(pathSize, &path)) return Broken();
    e->path = std::string(path);
    e->offset = 0;
    e->bytes = {};
    if (e->kind == 'W' && !Number(8, &e->offset)) return Broken();
    if (e->kind == 'W' || e->kind == 'F') {
      if (!Number(8, &size) || !Take(size, &e->bytes)) return Broken();
    } else if ((e->kind == 'N' || e->kind == 'R') && version_ >= '2') {
      if (!Number(8, &size)) return Broken();
    } else if (e->kind != 'D') {
      return Broken();
    }
    return true;
  }
  // After Next gave false: whether the end mark closed a whole journal.
  bool Complete() const {
    if (broken_ || bytes_.size() < at_ || bytes_.size() - at_ != 8) return false;
    uint64_t sum = 0;
    for (int i = 7; i >= 0; --i) sum = (sum << 8) | static_cast<uint8_t>(bytes_[at_ + i]);
    JournalHash hash;
    hash.Add(bytes_.substr(0, at_));
    return sum == hash.Value();
  }

 private:
  bool Broken() {
    broken_ = true;
    return false;
  }
  bool Number(int width, uint64_t* v) {
    if (bytes_.size() - at_ < static_cast<size_t>(width)) return false;
    *v = 0;
    for (int i = width - 1; i >= 0; --i) *v = (*v << 8) | static_cast<uint8_t>(bytes_[at_ + i]);
    at_ += static_cast<size_t>(width);
    return true;
  }
  bool Take(uint64_t n, std::string_view* out) {
    if (bytes_.size() - at_ < n) return false;
    *out = bytes_.substr(at_, n);
    at_ += n;
    return true;
  }

  std::string_view bytes_;
  size_t at_;
  char version_;
  bool broken_ = false;
};

// Whether the page holds only zero bytes.
bool JournalZeroPage(const char* p, size_t n) { return n == 0 || (p[0] == 0 && std::memcmp(p, p + 1, n - 1) == 0); }

// Writes at a position, keeping the last file open for the next entry, and
// names the files it wrote, for the step's one sync (SyncAll).
class RangeWriter {
 public:
  explicit RangeWriter(FileSystem& fs) : fs_(fs) {}
  IoStatus Write(const std::filesystem::path& p, uint64_t offset, std::string_view bytes) {
    if (!open_ || path_ != p.native()) {
      const IoStatus closed = Close();
      if (!closed.ok()) return closed;
      // The folder is made only when missing (the batch made it already,
      // except when a journal is made again after a kill).
      IoStatus s = fs_.OpenRandomAccess(p, AccessMode::kCreate, &open_);
      if (s.error == IoError::kNotFound && fs_.CreateFolders(p.parent_path()).ok()) {
        s = fs_.OpenRandomAccess(p, AccessMode::kCreate, &open_);
      }
      if (!s.ok()) return s;
      path_ = p.native();
      written_.push_back(p);
    }
    return open_->WriteAt(static_cast<int64_t>(offset), bytes);
  }
  // Writes the whole content of a file written anew; its pages of zero
  // bytes are left as holes that read back as zeros (the vote-count slots
  // of races not yet run are most of such a file), so they take no room on
  // the disk and no time to write. Pages of `zeros` are not even read.
  IoStatus WriteWhole(const std::filesystem::path& p, std::string_view bytes, const KnownZeroPages& zeros) {
    constexpr size_t kPage = 4096;
    const auto zeroPage = [&](size_t at) {
      return zeros.Zero(at / kPage, kPage) || JournalZeroPage(bytes.data() + at, std::min(kPage, bytes.size() - at));
    };
    IoStatus s = Write(p, 0, {});
    // Whatever a file of the name held must not show through a hole. A
    // file just made is not cut: cutting a file to nothing has the machine's
    // file system write it back when it is closed, a wait for each file
    // (the commit's syncs put the files on the disk anyway).
    int64_t held = 0;
    if (s.ok()) s = open_->Size(&held);
    if (s.ok() && held > 0) s = open_->SetSize(0);
    size_t end = 0;  // of the bytes written
    for (size_t at = 0; s.ok() && at < bytes.size();) {
      if (zeroPage(at)) {
        at += std::min(kPage, bytes.size() - at);
        continue;
      }
      size_t to = at + std::min(kPage, bytes.size() - at);
      while (to < bytes.size() && !zeroPage(to)) to += std::min(kPage, bytes.size() - to);
      s = open_->WriteAt(static_cast<int64_t>(at), bytes.substr(at, to - at));
      end = at = to;
    }
    if (s.ok() && end < bytes.size()) s = open_->SetSize(static_cast<int64_t>(bytes.size()));
    return s;
  }
  // The file written last.
  const std::string& path() const { return path_; }
  // The files written, in order.
  const std::vector<std::filesystem::path>& written() const { return written_; }
  IoStatus Close() {
    if (!open_) return IoStatus::Ok();
    const IoStatus s = open_->Close();
    open_.reset();
    return s;
  }

 private:
  FileSystem& fs_;
  std::unique_ptr<RandomAccessFile> open_;
  std::string path_;
  std::vector<std::filesystem::path> written_;
};

// Where an 'N' or 'R' entry's bytes are written before the commit point.
std::filesystem::path WrittenBefore(const JournalEntry& e) {
  return e.kind == 'R' ? ReplacementPathFor(e.path) : std::filesystem::path(e.path);
}

// The folders whose names `entries` change, from each file's folder up to
// `top` (folders made for new files are names of the folder above them).
std::vector<std::filesystem::path> ChangedFolders(const std::vector<JournalEntry>& entries,
                                                  const std::filesystem::path& top, bool beforeCommit) {
  std::set<std::filesystem::path> folders;
  for (const JournalEntry& e : entries) {
    const bool written = e.kind == 'N' || e.kind == 'R';
    if (beforeCommit ? !written : e.kind == 'W' || e.kind == 'N') continue;
    // After the commit point only names change, in the file's own folder.
    std::filesystem::path f = std::filesystem::path(e.path).parent_path();
    if (!beforeCommit) {
      folders.insert(f.empty() ? std::filesystem::path(".") : f);
      continue;
    }
    while (!f.empty() && folders.insert(f).second && f != top && f != f.parent_path()) f = f.parent_path();
  }
  return {folders.begin(), folders.end()};
}

// Writes the files of the 'N' and 'R' entries, before the commit point;
// *written names them.
IoStatus WriteBeforeCommit(FileSystem& fs, const std::vector<JournalEntry>& entries,
                           std::string* failedPath, std::vector<std::filesystem::path>* written) {
  RangeWriter writer(fs);
  for (const JournalEntry& e : entries) {
    if (e.kind != 'N' && e.kind != 'R') continue;
    const std::filesystem::path p = WrittenBefore(e);
    // A replacement left by a run that failed to take it back starts over.
    IoStatus s = e.kind == 'R' ? fs.Remove(p) : IoStatus::Ok();
    if (s.error == IoError::kNotFound) s = IoStatus::Ok();
    if (s.ok()) s = writer.WriteWhole(p, e.bytes, e.zeros);
    if (s.ok()) s = writer.Close();
    if (!s.ok()) {
      writer.Close();
      if (failedPath != nullptr) *failedPath = p.string();
      return s;
    }
  }
  *written = writer.written();
  return IoStatus::Ok();
}

// Takes back what WriteBeforeCommit may have written; the indexes of the
// entries whose file could not be removed go to *left.
IoStatus TakeBackBeforeCommit(FileSystem& fs, const std::vector<JournalEntry>& entries,
                              std::vector<size_t>* left = nullptr) {
  IoStatus status;
  for (size_t i = 0; i < entries.size(); ++i) {
    const JournalEntry& e = entries[i];
    if (e.kind != 'N' && e.kind != 'R') continue;
    const IoStatus s = fs.Remove(WrittenBefore(e));
    if (s.ok() || s.error == IoError::kNotFound) continue;
    if (status.ok()) status = s;
    if (left != nullptr) left->push_back(i);
  }
  return status;
}

// The name of an earlier journal's entry (absolute, or relative to the
// working folder of its run) inside `folder`; false when it lies outside.
bool EarlierNameInside(const std::filesystem::path& folder, const std::string& name,
                       std::filesystem::path* inside) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::absolute(folder, ec).lexically_normal();
  if (ec) return false;
  const std::filesystem::path file = std::filesystem::absolute(name, ec).lexically_normal();
  if (ec) return false;
  const std::filesystem::path rel = file.lexically_relative(base);
  if (rel.empty() || !IsJournalName(rel.generic_string())) return false;
  *inside = rel;
  return true;
}

// The journal's folder: where its names are resolved.
std::filesystem::path JournalFolder(const std::filesystem::path& journalPath) {
  const std::filesystem::path folder = journalPath.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

std::filesystem::path ReplacementPathFor(const std::filesystem::path& p) {
  std::filesystem::path side = p;
  side += ".zelq-new";
  return side;
}

std::string CommitJournalBytes(const std::vector<JournalEntry>& entries) {
  std::string out;
  StreamJournal(entries, [&](std::string_view bytes) {
    out += bytes;
    return true;
  });
  return out;
}

bool ReadCommitJournal(std::string_view journal, std::vector<JournalEntry>* entries, char* version) {
  entries->clear();
  const std::string_view family = kCommitJournalMagic.substr(0, kCommitJournalMagic.size() - 1);
  if (journal.size() < kCommitJournalMagic.size() || !journal.starts_with(family) ||
      journal[family.size()] < '1' || journal[family.size()] > kCommitJournalMagic.back()) {
    return false;
  }
  JournalReader reader(journal);
  JournalEntry e;
  while (reader.Next(&e)) entries->push_back(e);
  if (reader.Complete()) {
    if (version != nullptr) *version = journal[family.size()];
    return true;
  }
  entries->clear();
  return false;
}

bool IsJournalName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  for (size_t at = 0; at <= name.size();) {
    size_t end = name.find('/', at);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(at, end - at);
    if (part.empty() || part == "." || part == "..") return false;
    at = end + 1;
  }
  return true;
}

bool ResolveJournalEntries(const std::filesystem::path& folder, char version,
                           std::vector<JournalEntry>* entries, std::string* refused) {
  for (JournalEntry& e : *entries) {
    std::filesystem::path inside;
    if (version >= '3') {
      if (!IsJournalName(e.path)) {
        if (refused != nullptr) *refused = e.path;
        return false;
      }
      inside = e.path;
    } else if (!EarlierNameInside(folder, e.path, &inside)) {
      if (refused != nullptr) *refused = e.path;
      return false;
    }
    e.path = (folder / inside).string();
  }
  return true;
}

IoStatus ApplyJournalEntries(FileSystem& fs, const std::vector<JournalEntry>& entries,
                             std::string* failedPath, bool durable) {
  RangeWriter writer(fs);
  IoStatus status;
  std::string failed;
  for (const JournalEntry& e : entries) {
    const std::filesystem::path p(e.path);
    if (e.kind == 'N') continue;
    if (e.kind == 'W') {
      status = writer.Write(p, e.offset, e.bytes);
    } else {
      status = writer.Close();
      if (!status.ok()) {
        failed = writer.path();
        break;
      }
      if (e.kind == 'F') {
        // The journal is on the disk already: a file that does not shrink
        // is written in place, without a sync of its own.
        const FileStat st = fs.Stat(p);
        if (st.exists && !st.isFolder && st.size > static_cast<int64_t>(e.bytes.size())) {
          status = WriteWholeFile(fs, p, e.bytes);
        } else {
          status = writer.Write(p, 0, e.bytes);
        }
      } else if (e.kind == 'R') {
        // Made again after a kill, the replacement may be in place already.
        const std::filesystem::path side = ReplacementPathFor(p);
        if (fs.Stat(side).exists) status = fs.Rename(side, p);
      } else {
        const IoStatus removed = fs.Remove(p);
        if (!removed.ok() && removed.error != IoError::kNotFound) status = removed;
      }
    }
    if (!status.ok()) {
      failed = e.path;
      break;
    }
  }
  const IoStatus closed = writer.Close();
  if (status.ok() && !closed.ok()) failed = writer.path();
  if (status.ok()) status = closed;
  // The writes, renames and removals stay made before the journal goes:
  // one sync for all of them.
  if (status.ok() && durable) status = fs.SyncAll(writer.written(), ChangedFolders(entries, {}, false), &failed);
  if (failedPath != nullptr) *failedPath = failed;
  return status;
}

IoStatus CommitThroughJournal(FileSystem& fs, const std::filesystem::path& journalPath,
                              const std::vector<JournalEntry>& entries, std::string* failedPath,
                              bool durable) {
  if (failedPath != nullptr) failedPath->clear();
  auto failedAt = [&](const std::filesystem::path& p) {
    if (failedPath != nullptr) *failedPath = p.string();
  };
  // An earlier commit not yet settled comes first: this one's journal would
  // take its place, and with it what the earlier one still has to make.
  std::filesystem::path pending = journalPath;
  pending += ".new";
  for (const std::filesystem::path& p : {journalPath, pending}) {
    if (fs.Stat(p).exists) {
      failedAt(p);
      return IoStatus::FromErrno(EEXIST);
    }
  }
  // The names in the journal, the files on the disk.
  std::vector<JournalEntry> files = entries;
  std::string refused;
  if (!ResolveJournalEntries(JournalFolder(journalPath), kCommitJournalMagic.back(), &files, &refused)) {
    failedAt(refused);
    return IoStatus::FromErrno(EINVAL);
  }
  std::filesystem::path fresh = journalPath;
  fresh += ".new";
  {
    std::unique_ptr<WritableFile> file;
    IoStatus s = fs.OpenForWrite(fresh, WriteMode::kTruncate, &file);
    if (s.error == IoError::kNotFound && fs.CreateFolders(journalPath.parent_path()).ok()) {
      s = fs.OpenForWrite(fresh, WriteMode::kTruncate, &file);
    }
    if (s.ok()) {
      StreamJournal(entries, [&](std::string_view bytes) {
        s = file->Append(bytes);
        return s.ok();
      });
    }
    // Close syncs: the journal is on the disk before it is made current.
    const IoStatus closed = file ? file->Close() : IoStatus::Ok();
    if (s.ok()) s = closed;
    if (!s.ok()) {
      failedAt(fresh);
      fs.Remove(fresh);
      return s;
    }
  }
  const std::filesystem::path folder = JournalFolder(journalPath);
  // The journal's name is on the disk before any file it names is written,
  // and those files and their folders' names before the commit point.
  IoStatus s = durable ? fs.SyncFolder(folder) : IoStatus::Ok();
  if (!s.ok()) failedAt(folder);
  std::vector<std::filesystem::path> written;
  if (s.ok()) s = WriteBeforeCommit(fs, files, failedPath, &written);
  // One sync for the files and the names of their folders.
  if (s.ok() && durable) s = fs.SyncAll(written, ChangedFolders(files, folder, true), failedPath);
  if (s.ok()) {
    s = fs.Rename(fresh, journalPath);
    if (!s.ok()) failedAt(journalPath);
  }
  // The commit point itself.
  if (s.ok() && durable) {
    s = fs.SyncFolder(folder);
    if (!s.ok()) failedAt(folder);
  }
  if (!s.ok()) {
    // The batch did not commit: the files it wrote go again. Those that
    // cannot be removed now stay named in the journal, and only they: the
    // program goes on, and the next run must not take back files written
    // after this.
    std::vector<size_t> left;
    TakeBackBeforeCommit(fs, files, &left);
    std::vector<JournalEntry> named;
    for (const size_t i : left) named.push_back({entries[i].kind, entries[i].path, 0, {}});
    if (named.empty() || !WriteWholeFile(fs, fresh, CommitJournalBytes(named)).ok()) fs.Remove(fresh);
    return s;
  }
  s = ApplyJournalEntries(fs, files, failedPath, durable);
  // A journal whose changes were not all made stays for the next run.
  if (s.ok()) {
    s = fs.Remove(journalPath);
    if (!s.ok()) failedAt(journalPath);
  }
  return s;
}

IoStatus RecoverCommit(FileSystem& fs, const std::filesystem::path& journalPath, bool* finished,
                       std::string* refused) {
  if (finished != nullptr) *finished = false;
  const std::filesystem::path folder = JournalFolder(journalPath);
  std::filesystem::path fresh = journalPath;
  fresh += ".new";
  if (fs.Stat(fresh).exists) {
    // A batch that never committed: a complete journal may have been
    // followed by some of its new files and replacements.
    std::string journal;
    IoStatus s = ReadWholeFile(fs, fresh, &journal);
    std::vector<JournalEntry> entries;
    char version = 0;
    if (s.ok() && ReadCommitJournal(journal, &entries, &version)) {
      if (!ResolveJournalEntries(folder, version, &entries, refused)) return IoStatus::FromErrno(EINVAL);
      s = TakeBackBeforeCommit(fs, entries);
    }
    if (s.ok()) s = fs.Remove(fresh);
    if (!s.ok()) return s;
  }
  if (!fs.Stat(journalPath).exists) return IoStatus::Ok();
  std::string journal;
  IoStatus s = ReadWholeFile(fs, journalPath, &journal);
  if (!s.ok()) return s;
  // A journal is made current only when whole; one that is not was damaged
  // on the disk and changes nothing.
  std::vector<JournalEntry> entries;
  char version = 0;
  if (ReadCommitJournal(journal, &entries, &version)) {
    if (!ResolveJournalEntries(folder, version, &entries, refused)) return IoStatus::FromErrno(EINVAL);
    s = ApplyJournalEntries(fs, entries);
    if (finished != nullptr) *finished = true;
  }
  if (s.ok()) s = fs.Remove(journalPath);
  return s;
}

}  // namespace zelq
