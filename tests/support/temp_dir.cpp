/*
 * Gives a test its own folder and the whole-file reads and writes its fixtures use. The folder
 * exists once the constructor returns and goes with its contents in the destructor. HolesPossible
 * grows a probe file and asks AllocatedBytes whether the unwritten part takes up disk space.
 */
#include "support/temp_dir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "foundation/file_system.h"

namespace zelq::test {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "zelq-test-XXXXXX").string();
  // mkdtemp puts the final name into the buffer itself, so path_ is taken from tmpl afterwards.
  if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Tests may leave read-only folders behind; make them writable to remove them.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Done before the iterator steps on, since it can enter a folder only with these rights.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(path_, ec);
}

// In one read: the kill and power-loss tests read whole store folders after
// every commit, and a byte-wise read made them the slowest tests.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(static_cast<size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after its size was taken gives only the bytes really read.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool HolesPossible(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / "zelq-hole-probe";
  std::unique_ptr<RandomAccessFile> f;
  if (!RealFileSystem().OpenRandomAccess(probe, AccessMode::kCreate, &f).ok()) return false;
  // Growing to 4 MiB without writing must leave under 1 MiB allocated; a failed growth counts as
  // no holes.
  const bool grown = f->SetSize(int64_t{4} << 20).ok();
  f->Close();
  const bool holes = grown && AllocatedBytes(probe) < (int64_t{1} << 20);
  std::filesystem::remove(probe);
  return holes;
}

int64_t AllocatedBytes(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_blocks) * 512 : -1;
}

}  // namespace zelq::test
