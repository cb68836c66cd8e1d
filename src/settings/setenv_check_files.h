#pragma once
// The four check-list files of page 0 of "環境設定" (horse, sire, owner,
// breeder, in this order everywhere): their defaults, notices, choosers and
// histories, the guard that refuses a file reserved for another purpose,
// and their apply on OK.
//
// The dialog only names the new files (in its working copy) and sets the
// change flags; the opener switches each list after the dialog: the list is
// saved under its old name, then reads the new file when there is one
// (settings/setenv_closing.h).

#include <array>
#include <string>
#include <string_view>

#include "foundation/shell_state.h"
#include "foundation/side_lists.h"

namespace zelq {

class SetEnvModel;
struct SetEnvChanges;

enum class CheckFileKind { kUma, kKetto, kOwner, kBreeder };
inline constexpr int kCheckFileKinds = 4;

struct CheckFileInfo {
  CheckFileKind kind;
  const char* defaultName;   // in the program folder
  const char* listName;      // UTF-8: "チェック馬" ...
  const char* chooserTitle;  // UTF-8
  std::string ShellFolders::*file;
  SideList ShellLists::*history;
  bool SetEnvChanges::*changed;
};

// The four kinds in their order.
const std::array<CheckFileInfo, kCheckFileKinds>& CheckFileInfos();
const CheckFileInfo& CheckFileInfoOf(CheckFileKind kind);

// The chooser's filter of the four boxes.
inline constexpr const char* kCheckFileFilter = "リストファイル(*.LST)|*.LST|全てのファイル(*.*)|*.*";

// What the file named in `path` is reserved for (code page 932, e.g.
// "チェック馬ファイル", "履歴ファイル") when it may not be a `kind` list;
// empty when it may. Names are compared upper-cased without their folder.
std::string ReservedCheckFilePurpose(std::string_view path, CheckFileKind kind);

// The guard of a box's text: a reserved name is said (path, a blank line and
// "このファイルは、<purpose> ですので、ここでは指定できません") and the text to
// put back is returned (the list's current file, or empty when that one is
// reserved too). A text it lets pass comes back unchanged.
std::string GuardCheckFileText(std::string_view text, CheckFileKind kind, std::string_view current);

// Apply of the four files (step 22): a changed box names the kind's new file
// in the working copy (an empty box the default of the program folder),
// says when that file is not there yet, and sets the kind's flag and
// ChangedDisplay.
void ApplyCheckListFiles(SetEnvModel& model);

}  // namespace zelq
