#pragma once
// The launcher's list of the user's programs, documents and other files
// "VLLAUNCH.LST" in the program folder: one full path per line in the order
// shown (code page 932, CR LF), no header and no other field. The list is
// read when the launcher opens and written whole when it closes (through a
// temporary file and a rename), so every add, delete and move survives
// however the window is closed.
//
// Starting an entry never goes through a shell: a program (a file the user
// may execute) starts through the process launcher with no arguments and the
// entry's folder as its working folder; any other file goes to the desktop's
// application for it.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr const char* kLaunchListFile = "VLLAUNCH.LST";

class LaunchList {
 public:
  // Paths in display order.
  std::vector<std::string> paths;

  // The program folder's list file.
  static std::string FileName();
  // Replaces the list by the file's non-blank lines (a missing file: empty).
  // False when the file is there but cannot be read: the caller must not
  // write the empty list over it.
  bool Load(std::string_view fileName);
  // Writes the list whole; false when the write failed (shown to the user).
  bool Save(std::string_view fileName) const;

  // A library (".DLL" in any letter case) is never an entry.
  static bool Refused(std::string_view path);
  // Appends the path unless refused (no duplicate test); true when added.
  bool Add(std::string_view path);
  void Remove(int index);
  // One place up or down; the new index (unchanged at either end).
  int MoveUp(int index);
  int MoveDown(int index);
  // Drags the entry at `from` over the entry at `to`: exchanged step by step
  // with its neighbours until it stands there. The new index.
  int DragTo(int from, int to);

  struct Buttons {
    bool remove = false, up = false, down = false;
  };
  // "削除", "上へ", "下へ" for the selected index (-1: none).
  Buttons ButtonStates(int selected) const;

  // The file name shown for a path: no folder, no extension.
  static std::string DisplayName(std::string_view path);

 private:
  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(paths.size()); }
};

// Starts an entry (the folder of the path as working folder); false when
// nothing could be started. An empty path starts nothing.
bool StartLaunchEntry(std::string_view path);

}  // namespace zelq
