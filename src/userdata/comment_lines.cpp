/*
 * Reads, replaces and removes comment lines found by the key they start with, either straight in
 * the file or in a copy held in memory. ReadComment, ReplaceCommentLine and RemoveCommentLine
 * first ask CommentFileBatch::CopyOf for a copy and only without one load the file, and save it
 * after a change. The global g_openBatch links these free functions to the batch, so callers pass
 * nothing along. A batch expects Use before the reads and changes of a file; its changes reach the
 * disk with Flush or the destructor. Texts are escaped on the way in and restored on the way out,
 * so a comment with line breaks stays one line.
 */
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
    // Without the cast, the upper half of the byte range, which holds double-byte lead bytes,
    // would be negative where char is signed and pass for control bytes.
    if (static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

bool StartsWithKey(std::string_view line, std::string_view key) {
  // An empty key would otherwise match every line. The match is a plain prefix test, so a short
  // key also finds longer keys that begin with it.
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

// For example "a", CR, LF, "b" becomes "a", DLE, "M", DLE, "J", "b": four bytes turn into six. DLE
// is escaped too, so that decoding can tell an original DLE from an escape.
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
      // The value 1 stands for "no escape", because 0 is itself a valid result (NUL).
      const char original = next == 'M' ? '\r' : next == 'J' ? '\n' : next == '@' ? '\0'
                            : next == 'P' ? kDle : 1;
      if (original != 1) {
        out.push_back(original);
        // Skipping the letter keeps it from being read again: DLE, "P", "M" gives DLE and "M", not
        // a CR.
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
  // Every escaped text holds a DLE, which is below 0x20, so a comment with a line break always
  // ends up in quotes.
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
    // A line of exactly the key's length is valid and gives an empty text.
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
  // Reading the copy first makes changes visible that the batch has not written yet.
  if (CommentFileBatch::Copy* copy = CommentFileBatch::CopyOf(fileName)) {
    const std::string* line = copy->Find(key);
    return line != nullptr && CommentOfLine(*line, layout, text);
  }
  std::string bytes;
  if (!ReadWholeFile(Vlm().files(), SjisToPath(fileName), &bytes).ok()) return false;
  for (const std::string& line : SplitTextLines(bytes)) {
    // The first matching line decides, even when it holds no comment; later lines of the same key
    // are not tried.
    if (StartsWithKey(line, key)) return CommentOfLine(line, layout, text);
  }
  return false;
}

bool ReplaceCommentLine(std::string_view fileName, std::string_view key, std::string_view line) {
  if (fileName.empty() || key.empty()) return false;
  if (CommentFileBatch::Copy* copy = CommentFileBatch::CopyOf(fileName)) {
    // The result is ignored because a new key has nothing to erase. The new line goes to the end
    // in either case, so an overwrite changes the order of the file.
    copy->Erase(key);
    copy->Append(std::string(line));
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
    if (!copy->exists || !copy->Erase(key)) return false;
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
// A plain pointer without a lock: the batch and the line routines have to run on the same thread.
CommentFileBatch* g_openBatch = nullptr;
}  // namespace

CommentFileBatch::CommentFileBatch() {
  if (g_openBatch == nullptr) g_openBatch = this;
}

CommentFileBatch::~CommentFileBatch() {
  // The result is dropped here, so a caller that must know whether the writes succeeded calls
  // Flush itself first.
  Flush();
  if (g_openBatch == this) g_openBatch = nullptr;
}

bool CommentFileBatch::Use(std::string_view fileName) {
  // A second batch holds nothing: its changes are written as always.
  if (g_openBatch != this || fileName.empty()) return true;
  if (byName_.contains(std::string(fileName))) return true;
  auto held = std::make_unique<Held>();
  held->name = std::string(fileName);
  std::vector<std::string> lines;
  if (!LoadLines(fileName, &lines, &held->copy.exists)) return false;
  held->copy.Load(std::move(lines));
  // The raw pointer stays valid while held_ grows, since each Held is allocated on its own. It
  // must be stored before the move below empties `held`.
  byName_[held->name] = held.get();
  held_.push_back(std::move(held));
  return true;
}

bool CommentFileBatch::Flush() {
  for (size_t i = 0; i < held_.size(); ++i) {
    Copy& copy = held_[i]->copy;
    if (!copy.changed) continue;
    const std::string& file = held_[i]->name;
    bool saved = false;
    if (copy.exists) {
      saved = SaveStringsToFile(copy.Lines(), file);
    } else {
      // A new file, made as a single replacement makes one.
      std::string text = JoinTextLines(copy.Lines());
      // Cuts the line end after the last line, as ReplaceCommentLine also creates a file from the
      // bare line.
      if (text.size() >= 2) text.resize(text.size() - 2);
      saved = SaveTextFile(file, text);
    }
    if (!saved) {
      // This file and the later ones keep what they held; reads go to them.
      for (size_t j = i; j < held_.size(); ++j) byName_.erase(held_[j]->name);
      // The names are erased first because held_ owns what byName_ points to. Changes in the
      // dropped copies are gone, and a later Flush does not try them again; the files before i
      // stay held.
      held_.resize(i);
      return false;
    }
    copy.changed = false;
    // The file is there now, so a later Flush saves it as an existing one.
    copy.exists = true;
  }
  return true;
}

CommentFileBatch::Copy* CommentFileBatch::CopyOf(std::string_view fileName) {
  CommentFileBatch* b = g_openBatch;
  if (b == nullptr) return nullptr;
  const auto it = b->byName_.find(std::string(fileName));
  return it != b->byName_.end() ? &it->second->copy : nullptr;
}

void CommentFileBatch::Copy::Load(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  erased_.assign(lines_.size(), false);
  erasedCount_ = 0;
  // The index holds line numbers, which mean nothing for the new lines; it is built again on the
  // next lookup.
  byKey_.clear();
}

std::deque<size_t>* CommentFileBatch::Copy::LinesOf(std::string_view key) {
  if (key.empty()) return nullptr;
  auto [byLength, made] = byKey_.try_emplace(key.size());
  auto& index = byLength->second;
  // The first lookup with a key length scans all lines once; later ones go through the hash map,
  // which Append keeps up to date. The result may be an empty queue as well as nullptr, so callers
  // test both.
  if (made) {
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (!erased_[i] && lines_[i].size() >= key.size())
        index[lines_[i].substr(0, key.size())].push_back(i);
    }
  }
  const auto it = index.find(std::string(key));
  if (it == index.end()) return nullptr;
  std::deque<size_t>& numbers = it->second;
  while (!numbers.empty() && erased_[numbers.front()]) numbers.pop_front();
  return &numbers;
}

// The pointer leads into lines_, so it must not be kept over an Append or Load.
const std::string* CommentFileBatch::Copy::Find(std::string_view key) {
  std::deque<size_t>* numbers = LinesOf(key);
  return numbers != nullptr && !numbers->empty() ? &lines_[numbers->front()] : nullptr;
}

bool CommentFileBatch::Copy::Erase(std::string_view key) {
  std::deque<size_t>* numbers = LinesOf(key);
  if (numbers == nullptr || numbers->empty()) return false;
  // The line is only marked, because removing it would shift the numbers stored in the indexes.
  // Indexes of other key lengths still list it until LinesOf meets it at the front.
  erased_[numbers->front()] = true;
  numbers->pop_front();
  ++erasedCount_;
  return true;
}

// With 100 lines of which 65 are erased, 130 > 100 holds: the copy shrinks to 35 lines and the new
// one gets number 35. This has to happen before the number is taken, as it renumbers the lines.
void CommentFileBatch::Copy::Append(std::string line) {
  // Overwrites leave erased lines behind: once they are half of the copy it
  // is made again of the lines left, so it keeps the size of the file.
  if (erasedCount_ > 64 && erasedCount_ * 2 > lines_.size()) Load(Lines());
  const size_t number = lines_.size();
  for (auto& [length, index] : byKey_) {
    if (line.size() >= length) index[line.substr(0, length)].push_back(number);
  }
  lines_.push_back(std::move(line));
  erased_.push_back(false);
}

std::vector<std::string> CommentFileBatch::Copy::Lines() const {
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (!erased_[i]) out.push_back(lines_[i]);
  }
  return out;
}

}  // namespace zelq
