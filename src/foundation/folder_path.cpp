/*
 * Splits and joins folder texts by looking only at "/", without touching the disk.
 */
#include "foundation/folder_path.h"

namespace zelq {

std::string AddBackslash(std::string_view path) {
  std::string s(path);
  // Empty stays empty; adding a slash would turn it into the root.
  if (!s.empty() && s.back() != '/') s.push_back('/');
  return s;
}

std::string RemoveBackslash(std::string_view path) {
  // The size test keeps the root "/". One slash at most goes: "a//" becomes "a/".
  if (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return std::string(path);
}

std::string RemoveBackslashAlways(std::string_view path) {
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  return std::string(path);
}

std::string WithDefaultFolder(std::string_view fileName, std::string_view folder) {
  if (fileName.find('/') != std::string_view::npos) return std::string(fileName);
  // With an empty folder the bare file name comes back.
  return AddBackslash(folder) + std::string(fileName);
}

std::string FolderPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string NamePart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace zelq
