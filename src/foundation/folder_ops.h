#pragma once
// Folder tests and creation, with or without asking the user. Names are code
// page 932 paths; a final "/" is allowed.

#include <string_view>

namespace zelq {

bool FolderExists(std::string_view name);

// Creates the folder with its parents; true when it exists afterwards. Shows
// nothing.
bool CreateFolderQuietly(std::string_view name);

// True when the folder exists or could be created with all its parents;
// otherwise shows "フォルダ [ <name> ] が作成できませんでした" and gives false.
bool ForceFolder(std::string_view name);

// True when the folder exists. Otherwise asks whether to create it; No gives
// false, Yes creates it as ForceFolder does.
bool AskForceFolder(std::string_view name);

}  // namespace zelq
