/*
 * Simulates a power cut: at a chosen change it puts the folder back to what had been synced and
 * kills the process. Each file has a node, an index into synced_, where its bytes as of the last
 * sync are kept. names_ maps the present names to nodes, and durableNames_ holds the names as of
 * the last folder sync. File syncs update the bytes and SyncFolder the names, so new data under a
 * new name survives only after both.
 */
#include "support/power_loss_file_system.h"

#include <signal.h>

#include <cerrno>
#include <unistd.h>

#include "support/temp_dir.h"

namespace zelq::test {
namespace {

namespace fs = std::filesystem;

FileSystem& Real() { return RealFileSystem(); }

class LossWritable final : public WritableFile {
 public:
  LossWritable(PowerLossFileSystem& owner, std::string name, std::unique_ptr<WritableFile> f)
      : owner_(owner), name_(std::move(name)), f_(std::move(f)) {}
  IoStatus Append(std::string_view b) override {
    owner_.Change();
    return f_->Append(b);
  }
  IoStatus Close() override {
    const IoStatus s = f_->Close();  // flushes and syncs
    // Appended bytes become durable here and not before, and only if the close succeeded. An empty
    // name marks a file outside the root, which is not tracked.
    if (s.ok() && !name_.empty()) owner_.Synced(name_);
    return s;
  }

 private:
  PowerLossFileSystem& owner_;
  std::string name_;
  std::unique_ptr<WritableFile> f_;
};

class LossRandom final : public RandomAccessFile {
 public:
  LossRandom(PowerLossFileSystem& owner, std::string name, std::unique_ptr<RandomAccessFile> f)
      : owner_(owner), name_(std::move(name)), f_(std::move(f)) {}
  IoStatus ReadAt(int64_t o, size_t n, std::string* out) override { return f_->ReadAt(o, n, out); }
  IoStatus WriteAt(int64_t o, std::string_view b) override {
    owner_.Change();
    return f_->WriteAt(o, b);
  }
  IoStatus Size(int64_t* s) override { return f_->Size(s); }
  IoStatus SetSize(int64_t size) override {
    owner_.Change();
    return f_->SetSize(size);
  }
  // Only the disk kept here counts: the machine's is not asked.
  IoStatus Sync() override {
    if (!name_.empty()) owner_.Synced(name_);
    return IoStatus::Ok();
  }
  // Unlike the close of a LossWritable, this makes nothing durable; positioned writes need Sync.
  IoStatus Close() override { return f_->Close(); }

 private:
  PowerLossFileSystem& owner_;
  std::string name_;
  std::unique_ptr<RandomAccessFile> f_;
};

}  // namespace

PowerLossFileSystem::PowerLossFileSystem(const fs::path& root, long lossAt)
    : root_(fs::absolute(root).lexically_normal()), lossAt_(lossAt) {
  // Files present at the start count as durable in both name and bytes. The size of synced_ before
  // the push is the new node's index.
  if (!fs::exists(root_)) return;
  for (const auto& e : fs::recursive_directory_iterator(root_)) {
    if (!e.is_regular_file()) continue;
    const std::string name = Name(e.path());
    names_[name] = durableNames_[name] = static_cast<int>(synced_.size());
    synced_.push_back(ReadAll(e.path()));
  }
}

std::string PowerLossFileSystem::Name(const fs::path& p) const {
  // The path is worked out from its text alone, so it also serves for a file that is already gone.
  // With the root /t/d, /t/d/a/b gives "a/b", while /t/d and /t/x give an empty name.
  const fs::path rel = fs::absolute(p).lexically_normal().lexically_relative(root_);
  const std::string name = rel.generic_string();
  if (name.empty() || name == "." || name.starts_with("..")) return {};
  return name;
}

int PowerLossFileSystem::Node(const std::string& name) {
  const auto it = names_.find(name);
  // A known name keeps its node, so reopening a file, even to empty it, leaves its last synced
  // bytes in place until the next sync. A new node starts with no bytes: if its name becomes
  // durable first, the file comes back empty.
  if (it != names_.end()) return it->second;
  synced_.emplace_back();
  return names_[name] = static_cast<int>(synced_.size()) - 1;
}

void PowerLossFileSystem::Change() {
  // Callers count before they act, so the change numbered lossAt_ is not made.
  if (++changes_ == lossAt_) PowerFails();
}

void PowerLossFileSystem::Synced(const std::string& name) {
  const auto it = names_.find(name);
  // Takes the whole file as it now reads on the real disk. A name that has been removed meanwhile
  // has no entry and is passed over.
  if (it != names_.end()) synced_[static_cast<size_t>(it->second)] = ReadAll(root_ / name);
}

void PowerLossFileSystem::PowerFails() {
  std::vector<fs::path> files;
  // The paths are gathered first because removing files during the walk could upset the iterator.
  // Folders stay, ready for the files written back below.
  for (const auto& e : fs::recursive_directory_iterator(root_)) {
    if (e.is_regular_file()) files.push_back(e.path());
  }
  for (const fs::path& f : files) fs::remove(f);
  for (const auto& [name, node] : durableNames_) WriteAll(root_ / name, synced_[static_cast<size_t>(node)]);
  ::kill(::getpid(), SIGKILL);
}

IoStatus PowerLossFileSystem::OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) {
  return Real().OpenForRead(p, out);
}

IoStatus PowerLossFileSystem::OpenForWrite(const fs::path& p, WriteMode mode,
                                           std::unique_ptr<WritableFile>* out) {
  Change();
  std::unique_ptr<WritableFile> f;
  const IoStatus s = Real().OpenForWrite(p, mode, &f);
  if (!s.ok()) return s;
  const std::string name = Name(p);
  // Registered only after a successful open, so a failed one leaves no name behind for a later
  // folder sync to make durable.
  if (!name.empty()) Node(name);
  *out = std::make_unique<LossWritable>(*this, name, std::move(f));
  return s;
}

IoStatus PowerLossFileSystem::OpenRandomAccess(const fs::path& p, AccessMode mode,
                                               std::unique_ptr<RandomAccessFile>* out) {
  std::unique_ptr<RandomAccessFile> f;
  const IoStatus s = Real().OpenRandomAccess(p, mode, &f);
  if (!s.ok()) return s;
  const std::string name = Name(p);
  if (!name.empty()) Node(name);
  *out = std::make_unique<LossRandom>(*this, name, std::move(f));
  return s;
}

IoStatus PowerLossFileSystem::Rename(const fs::path& from, const fs::path& to) {
  Change();
  const IoStatus s = Real().Rename(from, to);
  const std::string a = Name(from), b = Name(to);
  if (s.ok() && !a.empty() && !b.empty() && names_.count(a)) {
    // The node moves with the name, while durableNames_ stays as it is. If "a" is node 0 and
    // "a.tmp" is node 1, renaming "a.tmp" to "a" makes the present "a" node 1, but a power cut
    // still brings back node 0's bytes until the folder is synced.
    names_[b] = names_[a];
    names_.erase(a);
  }
  return s;
}

IoStatus PowerLossFileSystem::Remove(const fs::path& p) {
  Change();
  const IoStatus s = Real().Remove(p);
  // Only the present name goes; the durable one stays until SyncFolder, so a power cut before that
  // brings the file back.
  if (s.ok()) names_.erase(Name(p));
  if (s.ok() && removed) removed(Name(p));
  return s;
}

IoStatus PowerLossFileSystem::SyncFolder(const fs::path& p) {
  const IoStatus s = Real().Stat(p).isFolder ? IoStatus::Ok() : IoStatus::FromErrno(ENOENT);
  if (!s.ok()) return s;
  std::string folder = Name(p);
  if (Name(p / "x") == "x") folder.clear();  // the root itself
  // Matches direct children only: syncing "a" covers "a/x" but not "a/b/x".
  auto inFolder = [&](const std::string& name) { return fs::path(name).parent_path().generic_string() == folder; };
  // The folder's old durable names are dropped before the present ones are copied, or removed and
  // renamed files would come back under their former names.
  std::erase_if(durableNames_, [&](const auto& e) { return inFolder(e.first); });
  for (const auto& [name, node] : names_) {
    if (inFolder(name)) durableNames_[name] = node;
  }
  return s;
}

IoStatus PowerLossFileSystem::CreateFolders(const fs::path& p) { return Real().CreateFolders(p); }
FileStat PowerLossFileSystem::Stat(const fs::path& p) { return Real().Stat(p); }
IoStatus PowerLossFileSystem::SetReadOnly(const fs::path& p, bool r) { return Real().SetReadOnly(p, r); }
IoStatus PowerLossFileSystem::ListFolder(const fs::path& p, std::vector<std::string>* names) {
  return Real().ListFolder(p, names);
}

}  // namespace zelq::test
