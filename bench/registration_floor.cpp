// The floor a registration is weighed against: a plain program that writes
// the files of a store folder into a new folder as a registration writes
// them, and nothing more. Each file's data is read and written out through
// one buffer used over and over (touched once, at the start: memory a
// process has used before costs nothing to write again, while a first touch
// of a fresh page costs a fault, and a registration can keep its memory),
// its pages of zero bytes left as holes as the store leaves them; the files
// go in steps of at most a registration batch's bytes, each step synced as a
// commit syncs: a small journal synced, the files and their folders synced
// together, the journal renamed (the commit point) and removed, each
// followed by a sync of the folder. So it costs the reads, writes and syncs
// a registration cannot do without.
//
//   zelq_registration_floor <store folder> <new folder>
//
// Prints the files, bytes and write calls; exits 1 on any failure.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/file_system.h"

namespace {

namespace fs = std::filesystem;

// A registration commits when its images reach this many bytes.
constexpr int64_t kStepBytes = int64_t{64} << 20;

struct StoreFile {
  fs::path relative;
  int64_t size = 0;
};

bool Fail(const std::string& what) {
  std::fprintf(stderr, "zelq_registration_floor: %s\n", what.c_str());
  return false;
}

// The buffer every piece goes through. A registration writes a piece of
// a file in one call; the few pieces longer than this take a few (a year's
// store: 1,847 pieces, 7 of them over 1 MB, written in 1,861 calls).
constexpr size_t kBufferBytes = size_t{1} << 20;

struct Copier {
  std::vector<char> buffer = std::vector<char>(kBufferBytes, '\0');  // touched here, once
  int64_t written = 0;
  int64_t writes = 0;
};

// The file's data (not its holes) read through the buffer and written at
// the same places of the new file, which gets the old one's length.
bool CopyFile(const fs::path& from, const fs::path& to, int64_t size, Copier* copier) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return Fail("cannot open " + from.string());
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    ::close(in);
    return Fail("cannot create " + to.string());
  }
  char* const bytes = copier->buffer.data();
  bool ok = true;
  off_t at = 0;
  while (ok && at < size) {
    const off_t data = ::lseek(in, at, SEEK_DATA);
    if (data < 0) break;  // only a hole is left
    off_t hole = ::lseek(in, data, SEEK_HOLE);
    if (hole < 0) hole = static_cast<off_t>(size);
    for (off_t part = data; ok && part < hole;) {
      const auto length =
          static_cast<size_t>(std::min<off_t>(hole - part, static_cast<off_t>(kBufferBytes)));
      size_t got = 0;
      while (ok && got < length) {
        const ssize_t r = ::pread(in, bytes + got, length - got, part + static_cast<off_t>(got));
        if (r <= 0)
          ok = Fail("cannot read " + from.string());
        else
          got += static_cast<size_t>(r);
      }
      size_t put = 0;
      while (ok && put < length) {
        const ssize_t w = ::pwrite(out, bytes + put, length - put, part + static_cast<off_t>(put));
        ++copier->writes;
        if (w <= 0)
          ok = Fail("cannot write " + to.string());
        else
          put += static_cast<size_t>(w);
      }
      copier->written += static_cast<int64_t>(length);
      part += static_cast<off_t>(length);
    }
    at = hole;
  }
  if (ok && ::ftruncate(out, static_cast<off_t>(size)) != 0)
    ok = Fail("cannot size " + to.string());
  ::close(in);
  if (::close(out) != 0) ok = false;
  return ok;
}

bool Run(const fs::path& store, const fs::path& target) {
  std::vector<StoreFile> files;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(store, ec)) {
    if (e.is_regular_file()) {
      files.push_back({fs::relative(e.path(), store), static_cast<int64_t>(e.file_size())});
    }
  }
  if (ec) return Fail("cannot list " + store.string());
  std::sort(files.begin(), files.end(),
            [](const StoreFile& a, const StoreFile& b) { return a.relative < b.relative; });
  zelq::FileSystem& system = zelq::RealFileSystem();
  fs::create_directories(target, ec);
  if (ec) return Fail("cannot create " + target.string());
  const fs::path journal = target / "FLOORJRNL.DAT";
  Copier copier;
  std::set<fs::path> made{target};
  for (size_t first = 0; first < files.size();) {
    // The step's journal, synced with its name before any file.
    const fs::path fresh = target / "FLOORJRNL.DAT.new";
    if (FILE* f = std::fopen(fresh.c_str(), "wb")) {
      std::fputs("step\n", f);
      std::fclose(f);
    } else {
      return Fail("cannot write the journal");
    }
    if (!system.SyncAll({fresh}, {target}).ok()) return Fail("cannot sync the journal");
    std::vector<fs::path> step;
    std::set<fs::path> folders{target};
    int64_t stepBytes = 0;
    size_t next = first;
    for (; next < files.size() && (next == first || stepBytes + files[next].size <= kStepBytes);
         ++next) {
      const fs::path to = target / files[next].relative;
      const fs::path folder = to.parent_path();
      if (made.insert(folder).second) {
        fs::create_directories(folder, ec);
        if (ec) return Fail("cannot create " + folder.string());
      }
      if (!CopyFile(store / files[next].relative, to, files[next].size, &copier)) return false;
      step.push_back(to);
      folders.insert(folder);
      stepBytes += files[next].size;
    }
    if (!system.SyncAll(step, {folders.begin(), folders.end()}).ok())
      return Fail("cannot sync the step");
    // The commit point, then the journal's end.
    if (::rename(fresh.c_str(), journal.c_str()) != 0 || !system.SyncFolder(target).ok()) {
      return Fail("cannot rename the journal");
    }
    if (::unlink(journal.c_str()) != 0 || !system.SyncFolder(target).ok())
      return Fail("cannot remove the journal");
    first = next;
  }
  std::printf("%zu files, %lld bytes, %lld writes\n", files.size(),
              static_cast<long long>(copier.written), static_cast<long long>(copier.writes));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zelq_registration_floor <store folder> <new folder>\n");
    return 2;
  }
  return Run(argv[1], argv[2]) ? 0 : 1;
}
