#include "userdata/comment_lines.h"

#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/file_messages.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

constexpr char kDle = 0x10;

// The escape letter of a byte that a line may not hold, 0 for any other.
char EscapeLetter(char c) {
  switch (c) {
    case '\r': return 'M';
    case '\n': return 'J';
    case '\0': return '@';
    case kDle: return 'P';
    default: return 0;
  }
}

bool HoldsControlByte(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

bool StartsWithKey(std::string_view line, std::string_view key) {
  return !key.empty() && line.substr(0, key.size()) == key;
}

// The file's lines. Missing: ok with no lines and *exists false. A file that
// exists but cannot be read is shown as a failed save (it must not be
// written over) and gives false.
bool LoadLines(std::string_view fileName, std::vector<std::string>* lines, bool* exists) {
  std::string bytes;
  const IoStatus s = ReadWholeFile(Vlm().files(), SjisToPath(fileName), &bytes);
  *exists = s.ok();
  if (s.error == IoError::kNotFound) return true;
  if (!s.ok()) {
    ShowSaveFailure(fileName);
    return false;
  }
  *lines = SplitTextLines(bytes);
  return true;
}

// Removes the first line of the key; true when there was one.
bool EraseFirst(std::vector<std::string>& lines, std::string_view key) {
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (StartsWithKey(*it, key)) {
      lines.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string EncodeCommentText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {  // DLE, CR, LF and NUL are never part of a double-byte character
    const char letter = EscapeLetter(c);
    if (letter == 0) {
      out.push_back(c);
    } else {
      out.push_back(kDle);
      out.push_back(letter);
    }
  }
  return out;
}

std::string DecodeCommentText(std::string_view stored) {
  std::string out;
  out.reserve(stored.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    const char c = stored[i];
    if (c == kDle && i + 1 < stored.size()) {
      const char next = stored[i + 1];
      const char original = next == 'M' ? '\r' : next == 'J' ? '\n' : next == '@' ? '\0'
                            : next == 'P' ? kDle : 1;
      if (original != 1) {
        out.push_back(original);
        ++i;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

std::string MakeCommentLine(std::string_view key, std::string_view text,
                            const CommentLineLayout& layout) {
  const std::string stored = EncodeCommentText(text);
  std::string line(key);
  if (!layout.csv) return line + stored;
  std::string field = QuoteCsvField(stored);
  // A control byte outside quotes would end the field early when it is read.
  if (field == stored && HoldsControlByte(stored)) field = '"' + stored + '"';
  line.push_back(',');
  line.append(field);
  return line;
}

bool CommentOfLine(std::string_view line, const CommentLineLayout& layout, std::string* text) {
  text->clear();
  if (!layout.csv) {
    if (line.size() < layout.keyLength) return false;
    *text = DecodeCommentText(line.substr(layout.keyLength));
    return true;
  }
  std::vector<std::string> fields;
  if (SplitCsvLine(line, fields) < 2) return false;
  *text = DecodeCommentText(fields[1]);
  return true;
}

bool ReadComment(std::string_view fileName, std::string_view key, const CommentLineLayout& layout,
                 std::string* text) {
  text->clear();
  if (fileName.empty() || key.empty()) return false;
  if (const CommentFileBatch::Copy* copy = CommentFileBatch::CopyOf(fileName)) {
    for (const std::string& line : copy->lines) {
      if (StartsWithKey(line, key)) return CommentOfLine(line, layout, text);
    }
    return false;
  }
  std::string bytes;
  if (!ReadWholeFile(Vlm().files(), SjisToPath(fileName), &bytes).ok()) return false;
  for (const std::string& line : SplitTextLines(bytes)) {
    if (StartsWithKey(line, key)) return CommentOfLine(line, layout, text);
  }
  return false;
}

bool ReplaceCommentLine(std::string_view fileName, std::string_view key, std::string_view line) {
  if (fileName.empty() || key.empty()) return false;
  if (CommentFileBatch::Copy* copy = CommentFileBatch::CopyOf(fileName)) {
    EraseFirst(copy->lines, key);
    copy->lines.emplace_back(line);
    copy->changed = true;
    return true;
  }
  std::vector<std::string> lines;
  bool exists = false;
  if (!LoadLines(fileName, &lines, &exists)) return false;
  if (!exists) return SaveTextFile(fileName, line);
  EraseFirst(lines, key);
  lines.emplace_back(line);
  return SaveStringsToFile(lines, fileName);
}

bool RemoveCommentLine(std::string_view fileName, std::string_view key) {
  if (fileName.empty() || key.empty()) return false;
  if (CommentFileBatch::Copy* copy = CommentFileBatch::CopyOf(fileName)) {
    if (!copy->exists || !EraseFirst(copy->lines, key)) return false;
    copy->changed = true;
    return true;
  }
  std::vector<std::string> lines;
  bool exists = false;
  if (!LoadLines(fileName, &lines, &exists) || !exists) return false;
  if (!EraseFirst(lines, key)) return false;
  return SaveStringsToFile(lines, fileName);
}

namespace {
CommentFileBatch* g_openBatch = nullptr;
}  // namespace

CommentFileBatch::CommentFileBatch() {
  if (g_openBatch == nullptr) g_openBatch = this;
}

CommentFileBatch::~CommentFileBatch() {
  Flush();
  if (g_openBatch == this) g_openBatch = nullptr;
}

bool CommentFileBatch::Use(std::string_view fileName) {
  if (holding_ && file_ == fileName) return true;
  const bool flushed = Flush();
  holding_ = false;
  if (!flushed) return false;
  // A second batch holds nothing: its changes are written as always.
  if (g_openBatch != this || fileName.empty()) return true;
  copy_ = Copy();
  if (!LoadLines(fileName, &copy_.lines, &copy_.exists)) return false;
  file_ = std::string(fileName);
  holding_ = true;
  return true;
}

bool CommentFileBatch::Flush() {
  if (!holding_ || !copy_.changed) return true;
  copy_.changed = false;
  bool saved = false;
  if (copy_.exists) {
    saved = SaveStringsToFile(copy_.lines, file_);
  } else {
    // A new file, made as a single replacement makes one.
    std::string text = JoinTextLines(copy_.lines);
    if (text.size() >= 2) text.resize(text.size() - 2);
    saved = SaveTextFile(file_, text);
  }
  // After a failure the file keeps what it held, and reads go to it again.
  holding_ = saved;
  copy_.exists = true;
  return saved;
}

CommentFileBatch::Copy* CommentFileBatch::CopyOf(std::string_view fileName) {
  CommentFileBatch* b = g_openBatch;
  return b != nullptr && b->holding_ && b->file_ == fileName ? &b->copy_ : nullptr;
}

}  // namespace zelq
