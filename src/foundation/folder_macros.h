#pragma once
// The folder macros of folder settings: "%FD" stands for the data folder and
// "%FP" for the program folder (the configuration folder), so that a settings
// file keeps working when both folders move together. The settings loader
// expands every folder and list-file setting it reads; the saver collapses
// each folder before writing it.

#include <string>
#include <string_view>

namespace zelq {

// Replaces, in this order, the first "%FD/" (letter case ignored) by the data
// folder with a final "/", the first "%FP/" by the program folder with one,
// then the first "%FD" and "%FP" by the folders without it. The folders are
// the ones the application state holds at the moment of the call.
std::string ExpandFolderMacros(std::string_view path);

// With the relative-folder option on, a path that begins with the data folder
// (unless isDataFolder) or with the program folder has that beginning
// replaced by "%FD" or "%FP"; a folder name is only replaced as a whole path
// prefix, never inside a path or as part of a longer name. With the option
// off, or for other paths, the path comes back unchanged.
std::string CollapseFolderMacros(std::string_view path, bool isDataFolder);

}  // namespace zelq
