#pragma once
// The folder and file pages of "環境設定": page 0 (the data folder, the entry
// and bet folders, the check-list files, relative folders), page 1 (text
// input and output, outside data, PatBet), page 6 (the odds sources of
// other programs) and the standard-time file box of page 3.
//
// The apply stores them at steps 2 (data folder), 3 (the other folders), 7
// (odds-source folders), 9 (log files and switches), 13 (the relative
// option) and 22 (standard-time and check-list files). Folders are not
// tested for existence and none is created here; a data folder without
// the layout shows empty screens until it is set up.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/shell_state.h"

namespace zelq {

class SetEnvModel;
class SetEnvPageCore;

// [MAIN_WINDOW] WindowFlag character 50: folders kept relative ("%FD", "%FP").
inline constexpr int kRelativeFoldersFlagChar = 50;

// What the boxes that follow the data folder show while it is typed
// (edDataFolderChange): a box whose stored folder is the current data
// folder's default follows the typed one; nullopt keeps the box as it is.
struct DataFolderFollowers {
  std::optional<std::string> pmem, textIn, textOut, exData;
};
DataFolderFollowers SuggestDataFolderFollowers(const ShellFolders& stored, std::string_view typed);

// One odds source of page 6: its box, a folder ("参照" opens the folder
// chooser) or a log file (the file chooser), and its switch.
struct OddsSource {
  const char* edit;      // the box's name
  const char* check;     // its switch's name
  const char* caption;   // the switch's caption, UTF-8
  const char* title;     // the chooser's title, UTF-8
  const char* button;    // the "参照" button's name
  bool folder;
  int flagChar;          // character of [ODDS_FILE] OddsFileFlag
  std::string ShellFolders::*value;
};
inline constexpr int kOddsSourceCount = 8;
const std::array<OddsSource, kOddsSourceCount>& OddsSources();

// The page part of the four pages for the apply.
std::unique_ptr<SetEnvPageCore> MakeFolderPagesCore();

}  // namespace zelq
