#pragma once
// A temporary folder removed with everything in it at the end of a test.

#include <cstdint>
#include <filesystem>
#include <string>

namespace zelq::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Path of `name` inside the folder.
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Whole-file helpers for fixtures.
std::string ReadAll(const std::filesystem::path& p);
void WriteAll(const std::filesystem::path& p, const std::string& bytes);

// Whether the file system of the folder leaves holes in files grown without
// writing (some do not).
bool HolesPossible(const std::filesystem::path& folder);
// The bytes the file system allocated for the file.
int64_t AllocatedBytes(const std::filesystem::path& p);

}  // namespace zelq::test
