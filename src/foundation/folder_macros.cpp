#include "foundation/folder_macros.h"

#include "foundation/folder_path.h"
#include "foundation/shared_state.h"
#include "foundation/text_replace.h"

namespace zelq {
namespace {

// "各フォルダパスの指定を相対化して保持する".
constexpr int kRelativeFoldersFlag = 50;

// Replaces `folder` by `macro` when the path starts with it as whole path
// components; an empty folder (or the root) matches nothing.
bool CollapsePrefix(std::string& path, std::string_view folder, std::string_view macro) {
  const std::string f = RemoveBackslashAlways(folder);
  if (f.empty() || path.compare(0, f.size(), f) != 0) return false;
  if (path.size() > f.size() && path[f.size()] != '/') return false;
  path.replace(0, f.size(), macro);
  return true;
}

}  // namespace

std::string ExpandFolderMacros(std::string_view path) {
  const SharedState& v = Shared();
  std::string s(path);
  ReplaceFirstCI(s, "%FD/", AddBackslash(v.VelmorDir));
  ReplaceFirstCI(s, "%FP/", AddBackslash(v.ProgramDir));
  ReplaceFirstCI(s, "%FD", RemoveBackslash(v.VelmorDir));
  ReplaceFirstCI(s, "%FP", RemoveBackslash(v.ProgramDir));
  return s;
}

std::string CollapseFolderMacros(std::string_view path, bool isDataFolder) {
  std::string s(path);
  const SharedState& v = Shared();
  if (!v.MainWindow.WindowFlag.IsOn(kRelativeFoldersFlag)) return s;
  if (!isDataFolder && CollapsePrefix(s, v.VelmorDir, "%FD")) return s;
  CollapsePrefix(s, v.ProgramDir, "%FP");
  return s;
}

}  // namespace zelq
