#pragma once
// What the bet stores share: loading a month file as lines (a missing file
// is no lines, an unreadable one must never be written over), saving lines
// whole through a temporary file, and the change notice.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

enum class BetFileState { kMissing, kRead, kUnreadable };

// The file's lines (CR LF, LF or CR ends a line).
BetFileState LoadBetFileLines(std::string_view fileName, std::vector<std::string>* lines);

// The index of the first line beginning with `key`, or -1.
int FindBetLine(const std::vector<std::string>& lines, std::string_view key);

// Creates `folder` when missing (its failure shown) and writes the lines
// whole, each with CR LF (a failure shown). False when nothing was saved.
bool SaveBetFileLines(std::string_view folder, std::string_view fileName,
                      const std::vector<std::string>& lines);

// Puts `line` in place of the file's first line beginning with `key`, or
// adds it at the end, and saves the file whole. False (with the message)
// when the file cannot be read or saved; *added says whether the line is new.
bool PutBetFileLine(std::string_view folder, std::string_view fileName, std::string_view key,
                    std::string_view line, bool* added);

// Records `key` as the changed bets and broadcasts kRefreshBets.
void NotifyBetsChanged(std::string_view key);

}  // namespace zelq
