/*
 * Loads and saves text files whole, with the file names turned into paths by SjisToPath and the
 * bytes passed through unconverted. Both splitters cut their lines with TakeTextLine, and
 * JoinTextLines puts CR LF back after each, so a text that goes through split and join comes out
 * with uniform line ends. The savers hand their finished bytes to SaveWhole, which creates the
 * folder, writes, and tells the user of a failure. Appending a line is a read, a split and a full
 * rewrite.
 */
#include "foundation/text_files.h"

#include <cstring>

#include "foundation/cp932.h"
#include "foundation/file_messages.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

// Writes the bytes whole, creating the file's folder first. `folderMessage`
// is the text after the folder name in the message of a failed creation.
bool SaveWhole(std::string_view fileName, std::string_view bytes, const std::string& folderMessage) {
  if (fileName.empty()) return false;
  const std::string folder = RemoveBackslash(FolderPart(fileName));
  // A bare file name has no folder part, so nothing is created for it.
  if (!folder.empty() && !CreateFolderQuietly(folder)) {
    Shared().messenger().Show(SJ(u8"ファルダ ") + folder + folderMessage, MessageKind::kError);
    return false;
  }
  if (!WriteWholeFile(Shared().files(), SjisToPath(fileName), bytes).ok()) {
    ShowSaveFailure(fileName);
    return false;
  }
  return true;
}

}  // namespace

std::string_view TakeTextLine(std::string_view* rest) {
  const size_t size = rest->size();
  if (size == 0) return {};
  // The line ends at its first CR or LF: the LF found first, then a CR
  // before it (both searches are the library's fast memchr).
  const char* const begin = rest->data();
  const void* lf = std::memchr(begin, '\n', size);
  const size_t lfAt = lf ? static_cast<size_t>(static_cast<const char*>(lf) - begin) : size;
  // Looking for the CR only in front of the LF keeps the search inside the current line. For
  // "ab\rcd\n" the LF is at 5 and the CR at 2, so the line is "ab".
  const void* cr = std::memchr(begin, '\r', lfAt);
  const size_t end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - begin) : lfAt;
  const std::string_view line = rest->substr(0, end);
  if (end == size) {
    *rest = {};
    return line;
  }
  // CR LF counts as one break: "a\r\nb" has end 1 and goes on at 3. In "a\r\rb" the second CR
  // stays behind and yields an empty line.
  const size_t next = begin[end] == '\r' && end + 1 < size && begin[end + 1] == '\n' ? end + 2 : end + 1;
  rest->remove_prefix(next);
  return line;
}

// The views point into the caller's bytes, which must outlive them. The loop ends because each
// call takes at least one byte from a text that is not empty.
std::vector<std::string_view> SplitTextLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) lines.push_back(TakeTextLine(&text));
  return lines;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) lines.emplace_back(TakeTextLine(&text));
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string out;
  size_t n = 0;
  // The 2 is the CR LF added to each line, so one allocation holds the result.
  for (const std::string& l : lines) n += l.size() + 2;
  out.reserve(n);
  for (const std::string& l : lines) {
    out.append(l);
    out.append("\r\n");
  }
  return out;
}

bool SaveTextFile(std::string_view fileName, std::string_view text) {
  std::string bytes(text);
  // The text itself is stored as given, with its own line breaks; one that already ends with CR LF
  // gets an empty line after it.
  bytes.append("\r\n");
  return SaveWhole(fileName, bytes, SJ(u8" が作成できません"));
}

bool LoadTextFile(std::string_view fileName, std::string* text) {
  text->clear();
  if (fileName.empty()) return false;
  std::string bytes;
  if (!ReadWholeFile(Shared().files(), SjisToPath(fileName), &bytes).ok()) return false;
  *text = JoinTextLines(SplitTextLines(bytes));
  return true;
}

bool AppendLineToFile(std::string_view fileName, std::string_view line) {
  if (fileName.empty()) return false;
  std::string bytes;
  const IoStatus read = ReadWholeFile(Shared().files(), SjisToPath(fileName), &bytes);
  if (!read.ok() && read.error != IoError::kNotFound) {
    // Rewriting a file we could not read would lose its lines.
    ShowSaveFailure(fileName);
    return false;
  }
  // The old lines are normalised too: "a\nb" with "c" added is saved as "a\r\nb\r\nc\r\n".
  std::vector<std::string> lines = SplitTextLines(bytes);
  lines.emplace_back(line);
  return SaveWhole(fileName, JoinTextLines(lines), SJ(u8" が作成できません"));
}

bool SaveStringsToFile(const std::vector<std::string>& lines, std::string_view fileName) {
  return SaveWhole(fileName, JoinTextLines(lines), SJ(u8" を作成できません"));
}

bool AppendFileToStrings(std::vector<std::string>* lines, std::string_view fileName, bool keep) {
  if (!keep) lines->clear();
  std::string bytes;
  if (fileName.empty() || !ReadWholeFile(Shared().files(), SjisToPath(fileName), &bytes).ok()) {
    return false;
  }
  // Cutting before the split drops whatever follows the NUL, even on the same line.
  const size_t nul = bytes.find('\0');
  if (nul != std::string::npos) bytes.resize(nul);
  for (std::string& l : SplitTextLines(bytes)) lines->push_back(std::move(l));
  return true;
}

}  // namespace zelq
