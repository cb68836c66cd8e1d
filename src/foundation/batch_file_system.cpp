#include "foundation/batch_file_system.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <unordered_set>

#include "foundation/byte_buffer.h"
#include "foundation/commit_journal.h"
#include "foundation/piece_reader.h"

namespace zelq {

namespace fs = std::filesystem;

namespace {

// Moves on with every change a batch makes to what Stat answers (of any
// batch, so that no two batches share a number).
std::atomic<uint64_t> batchFactsVersion{1};
void BatchFactsChanged() { batchFactsVersion.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

struct BatchFileSystem::Image {
  static constexpr size_t kPage = 4096;

  ByteBuffer bytes;
  bool exists = false;
  bool readOnly = false;
  int64_t modifiedSeconds = 0;
  bool changed = false;  // since the last commit
  bool whole = false;    // replaced or created: committed as a whole file
  uint64_t lastUse = 0;  // the batch's count of opens when it was last opened
  // Pages changed since the last commit: the journal writes of a file not
  // written whole.
  std::vector<uint8_t> dirtyPages;
  // Pages written since the image was made. The others at or after
  // zeroFrom hold zero bytes (the image was created or grown there): a
  // vote-count file grown to its length leaves most of its pages so, and
  // neither comparing, nor committing, nor memory touches them.
  std::vector<uint8_t> writtenPages;
  size_t zeroFrom = 0;
  // The file's length on the disk as of the last commit.
  size_t committedSize = 0;
  // The batch's total of the bytes of the images it holds, while this one
  // is among them, and this one's bytes as counted in it: HeldBytes is
  // asked often, and a walk of every image would cost more.
  size_t* heldTotal = nullptr;
  size_t counted = 0;
  void Recount() {
    if (heldTotal) *heldTotal += bytes.size() - counted;
    counted = bytes.size();
  }

  // A stored file not read whole yet: until it is written (or read much),
  // its bytes are the file's below, read a piece at a time. A registration
  // compares a few slots of most files it opens, and reading those few
  // costs less than mapping the file and a fault for every page looked at.
  struct Unread {
    size_t size;
    PieceReader pieces;
    Unread(FileSystem& base, const std::filesystem::path& p, size_t n) : size(n), pieces(base, p) {}
  };
  std::unique_ptr<Unread> unread;
  // Larger pieces load the file whole: a file read whole again and again is
  // read once. So does a file read in many places (the horse files of a
  // season): its pages then cost less than the reads.
  static constexpr size_t kLargePiece = 64 << 10;
  static constexpr int kFileReads = 128;

  size_t Size() const { return unread ? unread->size : bytes.size(); }
  // Reads the file whole where it is still unread; its bytes are then held.
  IoStatus Load() {
    if (!unread) return IoStatus::Ok();
    const IoStatus s = unread->pieces.ReadWhole(&bytes);
    if (!s.ok()) return s;
    unread.reset();
    Loaded();
    Recount();
    return s;
  }
  // The bytes at `offset` read from the file below into *scratch, where the
  // image is unread and the piece is worth reading alone; false otherwise
  // (the caller loads the image).
  bool ReadPiece(int64_t offset, size_t n, std::string* scratch, IoStatus* status) {
    if (!unread) return false;
    if (n > kLargePiece || unread->pieces.fileReads() >= kFileReads) return false;
    *status = unread->pieces.ReadAt(offset, n, scratch);
    return true;
  }

  KnownZeroPages Zeros() const { return {&writtenPages, zeroFrom}; }
  bool KnownZero(size_t at, size_t n) const {
    if (n == 0) return true;
    for (size_t page = at / kPage; page <= (at + n - 1) / kPage; ++page) {
      if (!Zeros().Zero(page, kPage)) return false;
    }
    return true;
  }
  static bool AllZero(std::string_view data) {
    return data.empty() || (data[0] == 0 && std::memcmp(data.data(), data.data() + 1, data.size() - 1) == 0);
  }
  static void Mark(std::vector<uint8_t>& pages, size_t at, size_t end) {
    const size_t last = (end - 1) / kPage;
    if (pages.size() <= last) pages.resize(last + 1, 0);
    for (size_t page = at / kPage; page <= last; ++page) pages[page] = 1;
  }

  void Loaded() { zeroFrom = committedSize = bytes.size(); }
  void Wrote(int64_t offset, std::string_view data) {
    const size_t at = static_cast<size_t>(offset);
    const size_t end = at + data.size();
    // Writing what is there changes nothing: a run that registers stored
    // records again commits nothing and keeps the files mapped, not copied.
    if (end <= bytes.size() && (KnownZero(at, data.size()) ? AllZero(data) : bytes.view().substr(at, data.size()) == data)) {
      return;
    }
    BatchFactsChanged();
    // Zero bytes before a write past the end are left unwritten.
    if (at > bytes.size()) bytes.resize(at);
    if (at == bytes.size()) {
      // An append (the common growth of a file): no zero fill first.
      bytes.append(data);
    } else {
      if (bytes.size() < end) bytes.resize(end);
      bytes.overwrite(at, data);
    }
    Recount();
    changed = true;
    modifiedSeconds = static_cast<int64_t>(std::time(nullptr));
    if (data.empty()) return;
    Mark(writtenPages, at, end);
    Mark(dirtyPages, at, end);
  }
  // Zero bytes up to `size`, as writing them would add (left unwritten).
  void Grow(size_t size) {
    if (size <= bytes.size()) return;
    BatchFactsChanged();
    bytes.resize(size);
    Recount();
    changed = true;
    modifiedSeconds = static_cast<int64_t>(std::time(nullptr));
  }
  void Replace() {
    BatchFactsChanged();
    unread.reset();
    bytes.clear();
    Recount();
    dirtyPages.clear();
    writtenPages.clear();
    zeroFrom = 0;
    exists = true;
    whole = true;
    changed = true;
    modifiedSeconds = static_cast<int64_t>(std::time(nullptr));
  }
  void Removed() {
    BatchFactsChanged();
    unread.reset();
    bytes.release();
    Recount();
    dirtyPages.clear();
    writtenPages.clear();
    zeroFrom = committedSize = 0;
    exists = false;
    whole = false;
    changed = true;
  }
  void Committed() {
    changed = false;
    whole = false;
    dirtyPages.clear();
    committedSize = bytes.size();
  }
};

namespace {

using Image = BatchFileSystem::Image;

class ImageReader final : public SequentialFile {
 public:
  explicit ImageReader(std::shared_ptr<Image> image) : image_(std::move(image)) {}
  IoStatus Read(size_t n, std::string* out) override {
    out->resize(std::min(n, image_->bytes.size() - std::min(at_, image_->bytes.size())));
    size_t got = 0;
    return ReadInto(out->data(), out->size(), &got);
  }
  IoStatus ReadInto(char* to, size_t n, size_t* got) override {
    const std::string_view b = image_->bytes.view();
    const size_t from = std::min(at_, b.size());
    *got = std::min(n, b.size() - from);
    if (*got > 0) std::memcpy(to, b.data() + from, *got);
    at_ = from + *got;
    return IoStatus::Ok();
  }

 private:
  std::shared_ptr<Image> image_;
  size_t at_ = 0;
};

class ImageWriter final : public WritableFile {
 public:
  explicit ImageWriter(std::shared_ptr<Image> image) : image_(std::move(image)) {}
  IoStatus Append(std::string_view bytes) override {
    const IoStatus s = image_->Load();
    if (s.ok()) image_->Wrote(static_cast<int64_t>(image_->bytes.size()), bytes);
    return s;
  }
  IoStatus Close() override { return IoStatus::Ok(); }

 private:
  std::shared_ptr<Image> image_;
};

class ImageFile final : public RandomAccessFile {
 public:
  ImageFile(std::shared_ptr<Image> image, bool writable)
      : image_(std::move(image)), writable_(writable) {}
  IoStatus ReadAt(int64_t offset, size_t n, std::string* out) override {
    std::string_view bytes;
    const IoStatus s = ReadView(offset, n, out, &bytes);
    if (bytes.data() != out->data()) out->assign(bytes);
    return s;
  }
  // The image's bytes themselves: comparing stored records with new ones
  // copies nothing. A piece of an unread file is read into *scratch.
  IoStatus ReadView(int64_t offset, size_t n, std::string* scratch, std::string_view* out) override {
    *out = {};
    if (offset < 0) return IoStatus::FromErrno(EINVAL);
    IoStatus s;
    if (image_->ReadPiece(offset, n, scratch, &s)) {
      if (s.ok()) *out = *scratch;
      return s;
    }
    s = image_->Load();
    if (!s.ok()) return s;
    const std::string_view b = image_->bytes.view();
    const size_t from = std::min(static_cast<size_t>(offset), b.size());
    *out = b.substr(from, std::min(n, b.size() - from));
    return IoStatus::Ok();
  }
  IoStatus WriteAt(int64_t offset, std::string_view bytes) override {
    if (!writable_) return IoStatus::FromErrno(EBADF);
    if (offset < 0) return IoStatus::FromErrno(EINVAL);
    // Writing what an unread file holds changes nothing and reads only the
    // piece compared.
    if (image_->unread && static_cast<size_t>(offset) + bytes.size() <= image_->unread->size) {
      thread_local std::string stored;
      IoStatus s;
      if (image_->ReadPiece(offset, bytes.size(), &stored, &s)) {
        if (!s.ok()) return s;
        if (stored == bytes) return s;
      }
    }
    const IoStatus s = image_->Load();
    if (s.ok()) image_->Wrote(offset, bytes);
    return s;
  }
  IoStatus Size(int64_t* size) override {
    *size = static_cast<int64_t>(image_->Size());
    return IoStatus::Ok();
  }
  IoStatus SetSize(int64_t size) override {
    if (!writable_) return IoStatus::FromErrno(EBADF);
    if (size < static_cast<int64_t>(image_->Size())) return IoStatus::FromErrno(EINVAL);
    if (size == static_cast<int64_t>(image_->Size())) return IoStatus::Ok();
    const IoStatus s = image_->Load();
    if (s.ok()) image_->Grow(static_cast<size_t>(size));
    return s;
  }
  IoStatus Close() override { return IoStatus::Ok(); }

 private:
  std::shared_ptr<Image> image_;
  bool writable_;
};

}  // namespace

BatchFileSystem::BatchFileSystem(FileSystem& base, fs::path journalPath)
    : base_(base), journalPath_(std::move(journalPath)) {
  const std::string folder = Key(journalPath_.parent_path().empty() ? fs::path(".") : journalPath_.parent_path());
  folderPrefix_ = folder == "." ? std::string() : folder.ends_with('/') ? folder : folder + '/';
  std::string normal;
  KeyView(fs::path(folderPrefix_), &normal, &prefixPlain_);
  BatchFactsChanged();
}

bool BatchFileSystem::Inside(std::string_view key, bool plain) const {
  if (!key.starts_with(folderPrefix_)) return false;
  const std::string_view name = key.substr(folderPrefix_.size());
  if (plain) return !name.empty() && name.front() != '/' && name.back() != '/';
  return IsJournalName(name);
}

BatchFileSystem::~BatchFileSystem() {
  BatchFactsChanged();
  // Handles may outlive the batch: their images count no more.
  for (auto& entry : images_) Unhold(*entry.second);
}

void BatchFileSystem::Hold(std::string_view key, std::shared_ptr<Image> image) {
  const auto it = images_.find(key);
  if (it != images_.end() && it->second == image) return;
  if (!image->heldTotal) {
    image->heldTotal = &heldBytes_;
    image->counted = 0;
    image->Recount();
  }
  if (it == images_.end()) {
    images_.emplace(std::string(key), std::move(image));
  } else {
    Unhold(*it->second);
    it->second = std::move(image);
  }
}

void BatchFileSystem::Unhold(Image& image) {
  if (!image.heldTotal) return;
  heldBytes_ -= image.counted;
  image.heldTotal = nullptr;
  image.counted = 0;
}

void BatchFileSystem::Forget(std::string_view key) {
  const auto it = images_.find(key);
  if (it == images_.end()) return;
  Unhold(*it->second);
  images_.erase(it);
}

std::string BatchFileSystem::Key(const fs::path& p) {
  std::string normal;
  return std::string(KeyView(p, &normal));
}

std::string_view BatchFileSystem::KeyView(const fs::path& p, std::string* normal, bool* plainText,
                                          std::string_view normalHead) {
  // Store paths are mostly normal already: normalizing is for the few with
  // "." or ".." parts or doubled separators (asked on every open, so the
  // text is searched for the two characters, not walked byte by byte). A
  // head known to be normal, ending in a separator, is not searched.
  const std::string& s = p.native();
  const size_t from = !normalHead.empty() && s.starts_with(normalHead) ? normalHead.size() : 0;
  bool plain = !s.empty() && s != "." && s.find("//", from > 0 ? from - 1 : 0) == std::string::npos;
  const char* const begin = s.data();
  const char* const end = begin + s.size();
  for (const char* dot =
           plain ? static_cast<const char*>(std::memchr(begin + from, '.', s.size() - from))
                 : nullptr;
       dot != nullptr && plain; dot = static_cast<const char*>(std::memchr(
                                    dot + 1, '.', static_cast<size_t>(end - dot - 1)))) {
    // A part that is "." or "..".
    const bool startsPart = dot == begin || dot[-1] == '/';
    const char* after = dot + 1;
    if (after != end && *after == '.') ++after;
    if (startsPart && (after == end || *after == '/')) plain = false;
  }
  if (plainText != nullptr) *plainText = plain;
  if (plain) return s;
  *normal = p.lexically_normal().native();
  return *normal;
}

FileStat BatchFileSystem::BaseStat(const fs::path& p) {
  std::string normal;
  return BaseStat(p, KeyView(p, &normal));
}

FileStat BatchFileSystem::BaseStat(const fs::path& p, std::string_view key) {
  // The files below change only through the batch (which holds what it
  // changes) until the commit, and folders only as CreateFolders makes
  // them: a file's facts are asked for once.
  if (const auto it = stats_.find(key); it != stats_.end()) return it->second;
  const FileStat st = base_.Stat(p);
  stats_.emplace(std::string(key), st);
  return st;
}

std::shared_ptr<Image> BatchFileSystem::Held(const fs::path& p, bool create, IoStatus* status) {
  *status = IoStatus::Ok();
  std::string normal;
  bool plain = false;
  const std::string_view key = KeyView(p, &normal, &plain, NormalHead());
  if (!Inside(key, plain)) return nullptr;
  if (auto it = images_.find(key); it != images_.end()) {
    if (!it->second->exists && create) it->second->Replace();
    it->second->lastUse = ++opens_;
    return it->second;
  }
  const FileStat st = BaseStat(p, key);
  if (st.exists && st.isFolder) return nullptr;
  auto image = std::make_shared<Image>();
  if (st.exists) {
    image->unread = std::make_unique<Image::Unread>(base_, p, static_cast<size_t>(std::max<int64_t>(st.size, 0)));
    image->committedSize = image->unread->size;
    image->exists = true;
    image->readOnly = st.readOnly;
    image->modifiedSeconds = st.modifiedSeconds;
  } else {
    if (!create) {
      *status = IoStatus::FromErrno(ENOENT);
      return nullptr;
    }
    // As the system would: a file is created only inside a folder.
    const FileStat folder = BaseStat(p.parent_path().empty() ? fs::path(".") : p.parent_path());
    if (!folder.exists || !folder.isFolder) {
      *status = IoStatus::FromErrno(ENOENT);
      return nullptr;
    }
    image->Replace();
  }
  image->lastUse = ++opens_;
  BatchFactsChanged();
  Hold(key, image);
  return image;
}

IoStatus BatchFileSystem::OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) {
  std::string normal;
  const auto it = images_.find(KeyView(p, &normal, nullptr, NormalHead()));
  if (it == images_.end()) return base_.OpenForRead(p, out);
  if (!it->second->exists) return IoStatus::FromErrno(ENOENT);
  // An unread image is the file below.
  if (it->second->unread) return base_.OpenForRead(p, out);
  *out = std::make_unique<ImageReader>(it->second);
  return IoStatus::Ok();
}

IoStatus BatchFileSystem::LoadWhole(const fs::path& p, ByteBuffer* out) {
  std::string normal;
  const auto it = images_.find(KeyView(p, &normal, nullptr, NormalHead()));
  if (it == images_.end() || it->second->unread) return base_.LoadWhole(p, out);
  return FileSystem::LoadWhole(p, out);
}

IoStatus BatchFileSystem::OpenForWrite(const fs::path& p, WriteMode mode,
                                       std::unique_ptr<WritableFile>* out) {
  IoStatus status;
  std::shared_ptr<Image> image = Held(p, true, &status);
  if (!image) return status.ok() ? base_.OpenForWrite(p, mode, out) : status;
  if (image->readOnly) {
    // Permission bits are the system's to judge (they stop nobody as root).
    std::unique_ptr<WritableFile> probe;
    const IoStatus s = base_.OpenForWrite(p, WriteMode::kAppend, &probe);
    if (!s.ok()) return s;
    probe->Close();
  }
  if (mode == WriteMode::kTruncate) image->Replace();
  *out = std::make_unique<ImageWriter>(image);
  return IoStatus::Ok();
}

IoStatus BatchFileSystem::OpenRandomAccess(const fs::path& p, AccessMode mode,
                                           std::unique_ptr<RandomAccessFile>* out) {
  IoStatus status;
  std::shared_ptr<Image> image = Held(p, mode == AccessMode::kCreate, &status);
  if (!image) {
    // A folder: the system names the failure itself. A missing file (or
    // folder to create it in) is answered here, as the system would.
    if (status.ok()) return base_.OpenRandomAccess(p, mode, out);
    return status;
  }
  if (!image->exists) return IoStatus::FromErrno(ENOENT);
  if (mode != AccessMode::kRead && image->readOnly) {
    std::unique_ptr<RandomAccessFile> probe;
    const IoStatus s = base_.OpenRandomAccess(p, AccessMode::kReadWrite, &probe);
    if (!s.ok()) return s;
    probe->Close();
  }
  *out = std::make_unique<ImageFile>(image, mode != AccessMode::kRead);
  return IoStatus::Ok();
}

IoStatus BatchFileSystem::Rename(const fs::path& from, const fs::path& to) {
  BatchFactsChanged();
  if (!Inside(Key(from)) || !Inside(Key(to))) {
    // A file outside the folder is the system's at once; what the batch
    // holds of either name is made first.
    if (Inside(Key(from)) || Inside(Key(to))) {
      const IoStatus committed = Commit();
      if (!committed.ok()) return committed;
      Forget(Key(from));
      Forget(Key(to));
      stats_.clear();
    }
    return base_.Rename(from, to);
  }
  IoStatus status;
  std::shared_ptr<Image> image = Held(from, false, &status);
  if (!image) {
    if (!status.ok() && status.error != IoError::kNotFound) return status;
    // Folders are renamed by the system, after what the batch holds.
    if (BaseStat(from).isFolder) {
      const IoStatus committed = Commit();
      stats_.clear();
      return committed.ok() ? base_.Rename(from, to) : committed;
    }
    return IoStatus::FromErrno(ENOENT);
  }
  if (!image->exists) return IoStatus::FromErrno(ENOENT);
  if (const IoStatus loaded = image->Load(); !loaded.ok()) return loaded;
  const FileStat target = Stat(to);
  if (target.isFolder) return IoStatus::FromErrno(EISDIR);
  if (!target.exists) {
    const FileStat folder = BaseStat(to.parent_path().empty() ? fs::path(".") : to.parent_path());
    if (!folder.exists || !folder.isFolder) return IoStatus::FromErrno(ENOENT);
  }
  if (Key(from) == Key(to)) return IoStatus::Ok();
  // The moved bytes are committed whole under the new name; open handles
  // keep the image they had.
  image->whole = true;
  image->changed = true;
  image->dirtyPages.clear();
  // The old name lets go of the image before the new one takes it.
  auto gone = std::make_shared<Image>();
  gone->Removed();
  Hold(Key(from), gone);
  Hold(Key(to), image);
  return IoStatus::Ok();
}

IoStatus BatchFileSystem::Remove(const fs::path& p) {
  BatchFactsChanged();
  if (!Inside(Key(p))) return base_.Remove(p);
  const auto it = images_.find(Key(p));
  if (it == images_.end()) {
    const FileStat st = BaseStat(p);
    if (!st.exists) return IoStatus::FromErrno(ENOENT);
    if (st.isFolder) {
      const IoStatus committed = Commit();
      stats_.clear();
      return committed.ok() ? base_.Remove(p) : committed;
    }
  } else if (!it->second->exists) {
    return IoStatus::FromErrno(ENOENT);
  }
  auto gone = std::make_shared<Image>();
  gone->Removed();
  Hold(Key(p), gone);
  return IoStatus::Ok();
}

IoStatus BatchFileSystem::CreateFolders(const fs::path& p) {
  if (const auto it = images_.find(Key(p)); it != images_.end() && it->second->exists) {
    return IoStatus::FromErrno(ENOTDIR);
  }
  // A folder known to be there is there still: folders go only through
  // the system, after a commit that forgets what was known.
  if (const auto it = stats_.find(Key(p)); it != stats_.end() && it->second.isFolder) return IoStatus::Ok();
  // The folder and those above it may come into being.
  BatchFactsChanged();
  for (fs::path f = p.lexically_normal(); !f.empty(); f = f.parent_path()) {
    stats_.erase(f.native());
    if (f == f.parent_path()) break;
  }
  return base_.CreateFolders(p);
}

uint64_t BatchFileSystem::FactsVersion() const {
  return batchFactsVersion.load(std::memory_order_relaxed);
}

uint64_t BatchFileSystem::FactsVersionOf(const fs::path& p) {
  std::string normal;
  bool plain = false;
  const std::string_view key = KeyView(p, &normal, &plain, NormalHead());
  return Inside(key, plain) ? FactsVersion() : 0;
}

FileStat BatchFileSystem::Stat(const fs::path& p) {
  uint64_t factsVersion = 0;
  return StatWithFactsVersion(p, &factsVersion);
}

FileStat BatchFileSystem::StatWithFactsVersion(const fs::path& p, uint64_t* factsVersion) {
  // The path's key is made and placed once for both answers.
  std::string normal;
  bool plain = false;
  const std::string_view key = KeyView(p, &normal, &plain, NormalHead());
  if (!Inside(key, plain)) {
    *factsVersion = 0;
    return base_.Stat(p);
  }
  *factsVersion = FactsVersion();
  const auto it = images_.find(key);
  if (it == images_.end()) return BaseStat(p, key);
  FileStat st;
  if (!it->second->exists) return st;
  st.exists = true;
  st.readOnly = it->second->readOnly;
  st.size = static_cast<int64_t>(it->second->Size());
  st.modifiedSeconds = it->second->modifiedSeconds;
  return st;
}

IoStatus BatchFileSystem::SetReadOnly(const fs::path& p, bool readOnly) {
  BatchFactsChanged();
  const auto it = images_.find(Key(p));
  if (it != images_.end()) {
    if (!it->second->exists) return IoStatus::FromErrno(ENOENT);
    // The file must be on the disk to carry the mark.
    if (it->second->changed) {
      const IoStatus committed = Commit();
      if (!committed.ok()) return committed;
    }
  }
  stats_.erase(Key(p));
  const IoStatus s = base_.SetReadOnly(p, readOnly);
  if (s.ok()) {
    if (const auto held = images_.find(Key(p)); held != images_.end()) held->second->readOnly = readOnly;
  }
  return s;
}

IoStatus BatchFileSystem::ListFolder(const fs::path& p, std::vector<std::string>* names) {
  IoStatus s = base_.ListFolder(p, names);
  if (!s.ok()) return s;
  const std::string folder = Key(p);
  for (const auto& [key, image] : images_) {
    const fs::path file(key);
    if (Key(file.parent_path()) != folder) continue;
    const std::string name = file.filename().native();
    const auto at = std::find(names->begin(), names->end(), name);
    if (image->exists && at == names->end()) names->push_back(name);
    if (!image->exists && at != names->end()) names->erase(at);
  }
  return s;
}

IoStatus BatchFileSystem::Commit() {
  // Committed files take the disk's facts.
  BatchFactsChanged();
  // A fixed order: the same batch gives the same journal.
  std::vector<const std::pair<const std::string, std::shared_ptr<Image>>*> changed;
  for (const auto& entry : images_) {
    if (entry.second->changed) changed.push_back(&entry);
  }
  std::sort(changed.begin(), changed.end(), [](auto* a, auto* b) { return a->first < b->first; });
  std::vector<JournalEntry> entries;
  for (const auto* entry : changed) {
    const Image& image = *entry->second;
    const std::string& path = entry->first;
    // The journal names the file inside its folder.
    const std::string name = path.substr(folderPrefix_.size());
    const std::string_view bytes = image.bytes.view();
    if (!image.exists) {
      // A file made and removed inside the batch is nothing to the disk.
      if (BaseStat(path).exists) entries.push_back({'D', name, 0, {}});
      continue;
    }
    if (image.whole) {
      // A file the disk does not have yet is written once, straight to it;
      // one it has is replaced by a file written beside it (a read-only one
      // keeps its mark: written in place).
      const char kind = !BaseStat(path).exists ? 'N' : image.readOnly ? 'F' : 'R';
      entries.push_back({kind, name, 0, bytes, image.Zeros()});
      continue;
    }
    // The runs of changed pages, as journal writes.
    const size_t first = entries.size();
    size_t changedBytes = 0;
    size_t writtenEnd = 0;
    for (size_t page = 0; page < image.dirtyPages.size();) {
      if (!image.dirtyPages[page]) {
        ++page;
        continue;
      }
      size_t end = page;
      while (end < image.dirtyPages.size() && image.dirtyPages[end]) ++end;
      const size_t from = page * Image::kPage;
      if (from < bytes.size()) {
        const std::string_view run = bytes.substr(from, std::min(end * Image::kPage, bytes.size()) - from);
        entries.push_back({'W', name, from, run});
        changedBytes += run.size();
        writtenEnd = from + run.size();
      }
      page = end;
    }
    // A file grown by zero bytes after its last write grows on the disk by
    // its last byte; the rest of the growth is left as a hole.
    if (bytes.size() > image.committedSize && writtenEnd < bytes.size()) {
      entries.push_back({'W', name, bytes.size() - 1, bytes.substr(bytes.size() - 1)});
      changedBytes += 1;
    }
    // Journal writes reach the disk twice; a file changed over more than
    // half its length is cheaper written once, whole, beside it.
    if (!image.readOnly && changedBytes > bytes.size() / 2) {
      entries.resize(first);
      entries.push_back({'R', name, 0, bytes, image.Zeros()});
    }
  }
  if (!entries.empty()) {
    const IoStatus s = CommitThroughJournal(base_, journalPath_, entries, &failedPath_, durable_);
    stats_.clear();
    if (!s.ok()) return s;
  }
  // The images no handle holds are kept, the last used first, up to
  // kKeptImageBytes: the next batch of a run touches many of the same
  // files (a horse file of a birth year, a race history), and reading them
  // again would cost more than keeping them.
  std::vector<const Image*> unheld;
  for (const auto& [key, image] : images_) {
    image->Committed();
    if (image->exists && image.use_count() == 1) unheld.push_back(image.get());
  }
  std::sort(unheld.begin(), unheld.end(), [](auto* a, auto* b) { return a->lastUse > b->lastUse; });
  size_t kept = 0;
  auto pastBound = unheld.begin();
  while (pastBound != unheld.end() && (kept += (*pastBound)->bytes.size()) <= kKeptImageBytes) ++pastBound;
  const std::unordered_set<const Image*> dropped(pastBound, unheld.end());
  // Unread images no handle holds keep a descriptor and no bytes: they are
  // opened again.
  std::erase_if(images_, [&](const auto& entry) {
    const bool drop = !entry.second->exists || (entry.second->unread && entry.second.use_count() == 1) ||
                      dropped.count(entry.second.get()) > 0;
    if (drop) Unhold(*entry.second);
    return drop;
  });
  return IoStatus::Ok();
}

void BatchFileSystem::Discard() {
  BatchFactsChanged();
  for (auto& entry : images_) Unhold(*entry.second);
  images_.clear();
  stats_.clear();
}

size_t BatchFileSystem::HeldBytes() const { return heldBytes_; }

bool BatchFileSystem::Changed() const {
  return std::any_of(images_.begin(), images_.end(), [](const auto& e) { return e.second->changed; });
}

}  // namespace zelq
