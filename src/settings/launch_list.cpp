/*
 * Keeps the launcher's ordered list of paths and starts its entries. Load, the edits and Save all
 * work on the public `paths`; the moves return the entry's new index so that the caller can keep
 * it selected. Indexes are checked in each method, so -1 for no selection changes nothing.
 */
#include "settings/launch_list.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/process_launcher.h"
#include "foundation/shared_state.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"

namespace zelq {

namespace fs = std::filesystem;

std::string LaunchList::FileName() { return AddBackslash(Shared().ProgramDir) + kLaunchListFile; }

bool LaunchList::Load(std::string_view fileName) {
  std::vector<std::string> lines;
  paths.clear();
  if (!AppendFileToStrings(&lines, fileName, false)) {
    std::error_code ec;
    // True only if the file is certainly absent; an error while looking counts as unreadable,
    // because `paths` is already empty and saving it would lose the entries.
    return !fs::exists(SjisToPath(fileName), ec) && !ec;
  }
  for (std::string& l : lines) {
    if (!l.empty()) paths.push_back(std::move(l));
  }
  return true;
}

bool LaunchList::Save(std::string_view fileName) const {
  return SaveStringsToFile(paths, fileName);
}

bool LaunchList::Refused(std::string_view path) {
  // Taking the name first keeps a dot in a folder's name from counting as the extension.
  const std::string name = NamePart(path);
  const size_t dot = name.rfind('.');
  return dot != std::string::npos && UpperCaseSjis(std::string_view(name).substr(dot)) == ".DLL";
}

bool LaunchList::Add(std::string_view path) {
  if (path.empty() || Refused(path)) return false;
  paths.emplace_back(path);
  return true;
}

void LaunchList::Remove(int index) {
  if (Valid(index)) paths.erase(paths.begin() + index);
}

int LaunchList::MoveUp(int index) {
  if (!Valid(index) || index == 0) return index;
  std::swap(paths[index], paths[index - 1]);
  return index - 1;
}

int LaunchList::MoveDown(int index) {
  if (!Valid(index) || index + 1 >= static_cast<int>(paths.size())) return index;
  std::swap(paths[index], paths[index + 1]);
  return index + 1;
}

// The entries in between keep their order: dragging 0 to 2 turns A, B, C into B, C, A. Both
// indexes must be valid, or a move that returns its index unchanged would loop forever.
int LaunchList::DragTo(int from, int to) {
  if (!Valid(from) || !Valid(to)) return from;
  while (from < to) from = MoveDown(from);
  while (from > to) from = MoveUp(from);
  return from;
}

// Uses the same limits as MoveUp and MoveDown, so an enabled button always has a move to make.
LaunchList::Buttons LaunchList::ButtonStates(int selected) const {
  Buttons b;
  if (!Valid(selected)) return b;
  b.remove = true;
  b.up = selected > 0;
  b.down = selected + 1 < static_cast<int>(paths.size());
  return b;
}

std::string LaunchList::DisplayName(std::string_view path) {
  std::string name = NamePart(path);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

bool StartLaunchEntry(std::string_view path) {
  if (path.empty()) return false;
  const std::string p(path);
  std::error_code ec;
  const fs::file_status st = fs::status(SjisToPath(p), ec);
  // One of the three bits is enough to try the file as a program; if that start fails, the desktop
  // gets it.
  const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  // Drives formatted for another system mark every file executable: a
  // document that does not start as a program goes to the desktop.
  if (!ec && fs::is_regular_file(st) && (st.permissions() & exec) != fs::perms::none &&
      Launcher().StartProgramIn(p, FolderPart(p))) {
    return true;
  }
  return Launcher().OpenLocalFile(p);
}

}  // namespace zelq
