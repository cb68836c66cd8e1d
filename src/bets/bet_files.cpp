/*
 * Reads, searches and rewrites bet files as whole lists of lines, where the start of a line serves
 * as its key. PutBetFileLine runs the full cycle of load, find, replace or append, and save; it
 * does not send the change notice, which is the separate call NotifyBetsChanged.
 */
#include "bets/bet_files.h"

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_messages.h"
#include "foundation/folder_ops.h"
#include "foundation/form_broadcast.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"

namespace zelq {

BetFileState LoadBetFileLines(std::string_view fileName, std::vector<std::string>* lines) {
  lines->clear();
  std::string bytes;
  const IoStatus s = ReadWholeFile(Vlm().files(), SjisToPath(fileName), &bytes);
  // Kept apart from other errors so that a first save can create the file.
  if (s.error == IoError::kNotFound) return BetFileState::kMissing;
  if (!s.ok()) return BetFileState::kUnreadable;
  // A byte order mark an editor put before the first line is none of its race's.
  *lines = SplitTextLines(SkipByteOrderMark(bytes));
  return BetFileState::kRead;
}

int FindBetLine(const std::vector<std::string>& lines, std::string_view key) {
  for (size_t i = 0; i < lines.size(); ++i) {
    // substr stops at the end of a line shorter than the key, which then simply does not match. An
    // empty key matches the first line.
    if (std::string_view(lines[i]).substr(0, key.size()) == key) return static_cast<int>(i);
  }
  return -1;
}

bool SaveBetFileLines(std::string_view folder, std::string_view fileName,
                      const std::vector<std::string>& lines) {
  if (!ForceFolder(folder)) return false;
  if (!WriteWholeFile(Vlm().files(), SjisToPath(fileName), JoinTextLines(lines)).ok()) {
    ShowSaveFailure(fileName);
    return false;
  }
  return true;
}

void NotifyBetsChanged(std::string_view key) {
  // Stored before the broadcast so that it is in place when the forms get the message.
  Vlm().ChangedBetKey = std::string(key);
  BroadcastFormMessage(kRefreshBets, 0);
}

bool PutBetFileLine(std::string_view folder, std::string_view fileName, std::string_view key,
                    std::string_view line, bool* added) {
  std::vector<std::string> lines;
  // Stops here because saving would replace the unread contents with this single line.
  if (LoadBetFileLines(fileName, &lines) == BetFileState::kUnreadable) {
    ShowSaveFailure(fileName);
    return false;
  }
  // A missing file has left no lines, so the search gives -1 and the new line becomes the first.
  // From here on `added` is set even if the save then fails.
  const int at = FindBetLine(lines, key);
  if (at >= 0) {
    lines[at] = std::string(line);
  } else {
    lines.emplace_back(line);
  }
  *added = at < 0;
  return SaveBetFileLines(folder, fileName, lines);
}

}  // namespace zelq
