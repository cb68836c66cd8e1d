#pragma once
// Whole-file text load and save for the user's own text files and the
// program's lists. Names are code page 932 paths; lines end with CR LF on
// disk. Every save goes through a temporary file and a rename (whole_file.h),
// so a failed save leaves the old file as it was. Failures are shown to the
// user through the application state's messenger and the result is false.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Writes `text` followed by CR LF. False for an empty name; the folder is
// created with its parents when missing ("ファルダ <folder> が作成できません"
// when it cannot be); a failed write is shown and gives false.
bool SaveTextFile(std::string_view fileName, std::string_view text);

// *text becomes the file's lines, each followed by CR LF (lines may end with
// CR LF, LF or CR in the file). False, with *text empty, for an empty name,
// a missing file or a file that cannot be read.
bool LoadTextFile(std::string_view fileName, std::string* text);

// Adds `line` as the last line of the file (created with its folder when
// missing) and rewrites the file whole.
bool AppendLineToFile(std::string_view fileName, std::string_view line);

// Writes the lines, each followed by CR LF. False for an empty name; a folder
// that cannot be created shows "ファルダ <folder> を作成できません".
bool SaveStringsToFile(const std::vector<std::string>& lines, std::string_view fileName);

// Appends the file's lines to *lines (cleared first unless keep). The text
// ends at the file's end or at its first NUL byte. False, with *lines as it
// was after the optional clearing, when the file cannot be read.
bool AppendFileToStrings(std::vector<std::string>* lines, std::string_view fileName, bool keep);

// The UTF-8 byte order mark an editor may put before a text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The text without a leading byte order mark: no part of the first line.
inline std::string_view SkipByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

// Splits text into lines at CR LF, LF or CR; a final line break adds no
// empty line.
std::vector<std::string> SplitTextLines(std::string_view text);
// The same as views into the text, without a copy.
std::vector<std::string_view> SplitTextLineViews(std::string_view text);
// The first line of *rest without its line break (CR LF, LF or CR); *rest
// moves past the break. REQUIRES: *rest is not empty.
std::string_view TakeTextLine(std::string_view* rest);
// Joins lines, each followed by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);

}  // namespace zelq
