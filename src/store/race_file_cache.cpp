#include "store/race_file_cache.h"

#include <algorithm>
#include <cstring>

#include "foundation/cp932.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// Meeting file names share the data folder and their kind's folder and
// differ in their last dozen bytes ("SE202423.DAT", "SU202439.IDX"): looked
// at there first, the other open files are told apart without comparing
// their heads (a season's registration asks some 200,000 times).
bool SameFileName(const std::string& a, const std::string& b) {
  constexpr size_t kTail = 12;
  if (a.size() != b.size()) return false;
  if (a.size() >= kTail &&
      std::memcmp(a.data() + a.size() - kTail, b.data() + b.size() - kTail, kTail) != 0) {
    return false;
  }
  return a == b;
}

}  // namespace

int64_t RaceFileCache::File::Size() {
  int64_t size = -1;
  if (!file_->Size(&size).ok()) return -1;
  return size;
}

void RaceFileCache::CheckFileSystem() {
  FileSystem* fs = &Store().files();
  if (fs == fs_) return;
  CloseAll();
  fs_ = fs;
}

RaceFileCache::File* RaceFileCache::Find(const std::string& name) {
  if (last_ != nullptr && SameFileName(last_->name_, name)) {
    last_->lastUse_ = ++useClock_;
    return last_;
  }
  for (auto it = files_.begin(); it != files_.end(); ++it) {
    if (SameFileName((*it)->name_, name)) {
      (*it)->lastUse_ = ++useClock_;
      last_ = it->get();
      // Moved to the front: a record's writes go to the same few files
      // (its meeting file, its index), which are then found first. The
      // order is only the search's; the least recently used is told by
      // its use count.
      std::rotate(files_.begin(), it, it + 1);
      return last_;
    }
  }
  return nullptr;
}

RaceFileCache::File* RaceFileCache::Open(const std::string& name, AccessMode mode,
                                         IoStatus* status) {
  auto file = std::make_unique<File>();
  *status = fs_->OpenRandomAccess(SjisToPath(name), mode, &file->file_);
  if (!status->ok()) return nullptr;
  file->name_ = name;
  file->writable_ = mode != AccessMode::kRead;
  file->lastUse_ = ++useClock_;
  if (files_.size() >= maxFiles_) {
    const auto oldest = std::min_element(files_.begin(), files_.end(), [](const auto& a, const auto& b) {
      return a->lastUse_ < b->lastUse_;
    });
    (*oldest)->file_->Close();
    files_.erase(oldest);
  }
  files_.push_back(std::move(file));
  last_ = files_.back().get();
  return last_;
}

RaceFileCache::File* RaceFileCache::ForRead(const std::string& name) {
  CheckFileSystem();
  if (File* f = Find(name)) return f;
  IoStatus status;
  return Open(name, AccessMode::kRead, &status);
}

RaceFileCache::File* RaceFileCache::ForWrite(const std::string& name, IoStatus* status) {
  CheckFileSystem();
  *status = IoStatus::Ok();
  if (File* f = Find(name)) {
    if (f->writable_) return f;
    Drop(f);
  }
  return Open(name, AccessMode::kCreate, status);
}

void RaceFileCache::Drop(const File* file) {
  const auto it = std::find_if(files_.begin(), files_.end(),
                               [&](const auto& f) { return f.get() == file; });
  if (it == files_.end()) return;
  if (last_ == file) last_ = nullptr;
  (*it)->file_->Close();
  files_.erase(it);
}

bool RaceFileCache::CloseAll() {
  bool ok = true;
  for (const auto& f : files_) ok = f->file_->Close().ok() && ok;
  files_.clear();
  last_ = nullptr;
  return ok;
}

}  // namespace zelq
