#pragma once
// Folder texts. Paths are code page 932 texts with "/" as the separator; a
// folder text that other code appends names to ends with "/". ("/" is never
// the second byte of a double-byte character, so a byte test of the last
// character is a test of the last whole character.)

#include <string>
#include <string_view>

namespace zelq {

// Appends "/" to a non-empty path that does not end with one.
std::string AddBackslash(std::string_view path);
// Removes a final "/" unless the path is the root "/" itself.
std::string RemoveBackslash(std::string_view path);
// Removes a final "/" in every case (the root becomes empty).
std::string RemoveBackslashAlways(std::string_view path);
// fileName unchanged when it has a folder part; otherwise
// AddBackslash(folder) + fileName.
std::string WithDefaultFolder(std::string_view fileName, std::string_view folder);
// The folder part of a path with its final "/" ("a/b/c.txt" -> "a/b/"; "c.txt" -> "").
std::string FolderPart(std::string_view path);
// The part after the last "/".
std::string NamePart(std::string_view path);

}  // namespace zelq
