#pragma once
// Line handling shared by the race text files (private to store/).

#include <string>
#include <string_view>
#include <vector>

namespace zelq::race_text {

// The data kind byte of a record or line ('\0' when it is too short).
char DataKind(std::string_view record);
// The make date of a record or line (positions 4-11).
std::string_view MakeDate(std::string_view record);
// The make date followed by the data kind: one copy is newer when this is greater.
std::string Precedence(std::string_view record);
// The race id of a record or line (positions 12-27).
std::string_view RaceIdOf(std::string_view record);
// The horse key of a runner record or line (positions 33-40).
std::string_view UmaKeyOf(std::string_view record);

// The lines of a file that is about to be changed. A missing file gives no
// lines; false (shown as "ファイル[<path>]が開けません") when the file exists
// but cannot be read, so that nothing is written over what it holds.
bool LoadLinesForUpdate(const std::string& path, std::vector<std::string>* lines);
// The lines of a file, none when it is missing or cannot be read.
std::vector<std::string> LoadLines(const std::string& path);
// Writes the lines, creating the folder (ForceFolder); false after the
// message of the routine that failed.
bool SaveLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zelq::race_text
