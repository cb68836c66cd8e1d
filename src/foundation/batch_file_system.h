#pragma once
// A file system that holds the changes of a batch in memory and makes them
// all at once (Commit), through the commit journal (commit_journal.h): the
// files below are always as the last committed batch left them, never half
// way through one, whatever moment the process is killed at.
//
// Every file the batch opens for random access or for writing is held whole
// as an image (its bytes, whether it exists, which 4 KB pages changed, or
// that it was replaced whole); reads, writes, sizes and stats of it are
// answered from the image, without a system call. Files only read from
// their start, and stats of files not held, go to the file system below.
// Folders are created at once (an empty folder is no half-made change).
// Renames and removals change the images; a handle still open keeps its
// image, as a POSIX descriptor keeps its file.
//
// Only the files inside the journal's folder (the data folder) are held;
// a file outside it goes to the file system below at once.
//
// Commit writes the journal of the changed pages and replaced or removed
// files, writes the files the batch created, makes the other changes and
// keeps of the images no handle holds the last used, up to
// kKeptImageBytes, so the memory held is bounded by what the caller lets a
// batch grow to (HeldBytes) and that.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/file_system.h"
#include "foundation/path_name_hash.h"

namespace zelq {

class BatchFileSystem final : public FileSystem {
 public:
  // `journalPath` is where Commit writes its journal.
  BatchFileSystem(FileSystem& base, std::filesystem::path journalPath);
  ~BatchFileSystem() override;

  IoStatus OpenForRead(const std::filesystem::path& p,
                       std::unique_ptr<SequentialFile>* out) override;
  // A file the batch has not read or changed is loaded by the file system
  // below (which may map it); a held one is copied from its image.
  IoStatus LoadWhole(const std::filesystem::path& p, ByteBuffer* out) override;
  IoStatus OpenForWrite(const std::filesystem::path& p, WriteMode mode,
                        std::unique_ptr<WritableFile>* out) override;
  IoStatus OpenRandomAccess(const std::filesystem::path& p, AccessMode mode,
                            std::unique_ptr<RandomAccessFile>* out) override;
  IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  IoStatus Remove(const std::filesystem::path& p) override;
  IoStatus CreateFolders(const std::filesystem::path& p) override;
  FileStat Stat(const std::filesystem::path& p) override;
  // The files inside the folder change only through the batch until it
  // commits (the run holds the folder's writer lock, and reads come from
  // its images or its remembered facts).
  uint64_t FactsVersion() const override;
  uint64_t FactsVersionOf(const std::filesystem::path& p) override;
  FileStat StatWithFactsVersion(const std::filesystem::path& p, uint64_t* factsVersion) override;
  IoStatus SetReadOnly(const std::filesystem::path& p, bool readOnly) override;
  IoStatus ListFolder(const std::filesystem::path& p, std::vector<std::string>* names) override;

  // Makes the batch's changes to the files below, as one; after a failure
  // the changes are still held (and a journal may be left for recovery).
  IoStatus Commit();
  // Forgets every change since the last commit and every image held: the
  // files read afterwards are as the disk has them. Handles still open keep
  // the images they had and are to be closed first.
  void Discard();
  // After a failed Commit: the file that could not be written (a path).
  const std::string& failedPath() const { return failedPath_; }
  // Whether commits are synced to the disk (commit_journal.h); on unless
  // turned off, as a bulk load may choose.
  void set_durable(bool durable) { durable_ = durable; }
  // The bytes of the images held now.
  size_t HeldBytes() const;
  // Whether the batch changed anything since the last commit.
  bool Changed() const;
  // The committed images no handle holds that a commit keeps for the next
  // batch, at most: what the next batch touches again is mostly among the
  // last used, and the memory of images not kept serves the next batch's
  // images instead of fresh pages.
  static constexpr size_t kKeptImageBytes = size_t{16} << 20;

  struct Image;

 private:
  // The image of a file, loaded when first needed; nullptr with *status set
  // when the file cannot be read, or with an ok status when it is missing
  // (or is a folder) and `create` is false.
  std::shared_ptr<Image> Held(const std::filesystem::path& p, bool create, IoStatus* status);
  static std::string Key(const std::filesystem::path& p);
  // The key without a copy where the path's text is normal already (most
  // store paths; *normal holds it otherwise): files are opened and their
  // facts asked for once or more per record.
  // *plain (when given) says whether it is the path's own text. A path
  // that starts with `normalHead` (normal text that ends in a separator) is
  // looked at only after it.
  static std::string_view KeyView(const std::filesystem::path& p, std::string* normal,
                                  bool* plain = nullptr, std::string_view normalHead = {});
  // The folder's prefix where it is normal text (every store path starts
  // with it), else empty.
  std::string_view NormalHead() const {
    return prefixPlain_ ? std::string_view(folderPrefix_) : std::string_view();
  }
  // Puts `image` under `key` (the image there before, if another, is held
  // no more) and counts its bytes in HeldBytes.
  void Hold(std::string_view key, std::shared_ptr<Image> image);
  // The image is held no more: its bytes leave HeldBytes.
  void Unhold(Image& image);
  void Forget(std::string_view key);
  // Whether the file of `key` lies inside the journal's folder. A `plain`
  // key (KeyView's own text of a path) has no "." or ".." part and no
  // doubled separator, so only its ends are looked at: files are opened and
  // their facts asked for once or more per record.
  bool Inside(std::string_view key, bool plain = false) const;
  // Stat of the file system below, remembered until the commit.
  FileStat BaseStat(const std::filesystem::path& p);
  FileStat BaseStat(const std::filesystem::path& p, std::string_view key);
  // Maps by key that are searched with a view of it.
  template <typename T>
  using KeyMap = std::unordered_map<std::string, T, PathNameHash, std::equal_to<>>;

  FileSystem& base_;
  std::filesystem::path journalPath_;
  std::string folderPrefix_;  // Key of the journal's folder and "/", empty for "."
  bool prefixPlain_ = false;  // folderPrefix_ is normal as it stands
  KeyMap<std::shared_ptr<Image>> images_;
  size_t heldBytes_ = 0;  // The bytes of the images in images_
  KeyMap<FileStat> stats_;
  uint64_t opens_ = 0;
  std::string failedPath_;
  bool durable_ = true;
};

}  // namespace zelq
