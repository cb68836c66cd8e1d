#pragma once
// Where the program keeps its files on Linux. The program folder of the
// original (settings file, side lists, start-up log) is the user's
// configuration folder; the default data folder lies in the user's data
// folder. Both can be moved by environment variables, which tests use:
//   ZELQ_CONFIG_DIR  else $XDG_CONFIG_HOME/zelq/  else ~/.config/zelq/
//   ZELQ_DATA_DIR    else $XDG_DATA_HOME/zelq/DATA/  else ~/.local/share/zelq/DATA/
// Results are code page 932 texts ending in "/". ZELQ_DATA_DIR also wins
// over the data folder the settings file names, so that a program started
// on a copied configuration opens the data folder it is given.

#include <string>

namespace zelq {

std::string DefaultProgramDir();
std::string DefaultDataDir();
// The data folder ZELQ_DATA_DIR names; empty when it is not set.
std::string DataDirFromEnvironment();

}  // namespace zelq
