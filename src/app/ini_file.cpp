#include "app/ini_file.h"

#include <utility>

#include "foundation/number_parse.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// The section name of a header line, or nothing when the line is not one.
std::optional<std::string_view> HeaderName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// Splits a key line; nothing for a line without "=" or a comment.
bool SplitKeyLine(std::string_view line, std::string_view* key, std::string_view* value) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return false;
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  *key = Trim(line.substr(0, eq));
  *value = line.substr(eq + 1);
  return true;
}

std::string ReadValue(std::string_view raw) {
  std::string_view v = Trim(raw);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return std::string(v);
}

// The text written after "=" so that ReadValue gives `value` back.
std::string StoredValue(std::string_view value) {
  std::string v(value);
  for (char& c : v) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  const bool padded = !v.empty() && (IsBlank(v.front()) || IsBlank(v.back()));
  const bool quoted =
      v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
  if (padded || quoted) return '"' + v + '"';
  return v;
}

// True when every digit of an integer text is 0 ("0", "-0", "$0000").
bool IsZeroText(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.remove_prefix(2);
  else if (!s.empty() && (s.front() == '$' || s.front() == 'x' || s.front() == 'X')) s.remove_prefix(1);
  if (s.empty()) return false;
  for (char c : s) {
    if (c != '0') return false;
  }
  return true;
}

}  // namespace

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile ini;
  // Lines end with CR LF, LF or CR alike (a file saved by another editor).
  std::string_view rest = bytes;
  // Some editors put a UTF-8 byte order mark first; it is no part of the
  // first line (else the first section header would not be one), and the
  // file is saved without it.
  while (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  while (!rest.empty()) {
    const std::string_view line = TakeTextLine(&rest);
    if (const auto name = HeaderName(line)) {
      ini.sections_.push_back(Section{std::string(line), std::string(*name), {}});
    } else if (ini.sections_.empty()) {
      ini.preamble_.emplace_back(line);
    } else {
      ini.sections_.back().lines.emplace_back(line);
    }
  }
  return ini;
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const std::string& l : preamble_) out += l + "\r\n";
  for (const Section& s : sections_) {
    out += s.header + "\r\n";
    for (const std::string& l : s.lines) out += l + "\r\n";
  }
  return out;
}

bool IniFile::Load(FileSystem& fs, const std::filesystem::path& path) {
  std::string bytes;
  if (!ReadWholeFile(fs, path, &bytes).ok()) {
    *this = IniFile();
    return false;
  }
  *this = Parse(bytes);
  return true;
}

IoStatus IniFile::Save(FileSystem& fs, const std::filesystem::path& path) const {
  return WriteWholeFile(fs, path, Serialize());
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  for (const Section& s : sections_) {
    if (SameName(s.name, name)) return &s;
  }
  return nullptr;
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  // A section may appear twice; the first holding the key wins.
  for (const Section& s : sections_) {
    if (!SameName(s.name, section)) continue;
    for (const std::string& l : s.lines) {
      std::string_view k, v;
      if (SplitKeyLine(l, &k, &v) && SameName(k, key)) return ReadValue(v);
    }
  }
  return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  auto v = Get(section, key);
  return v ? *v : std::string(fallback);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const auto v = Get(section, key);
  if (!v) return fallback;
  const int n = StrToIntZ(Trim(*v));
  return (n != 0 || IsZeroText(*v)) ? n : fallback;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string stored = StoredValue(value);
  for (Section& s : sections_) {
    if (!SameName(s.name, section)) continue;
    for (std::string& l : s.lines) {
      std::string_view k, v;
      if (!SplitKeyLine(l, &k, &v) || !SameName(k, key)) continue;
      if (ReadValue(v) != value) l = std::string(key) + "=" + stored;
      return;
    }
  }
  Section* s = FindSection(section);
  if (s == nullptr) {
    if (!empty()) {
      // Keep a blank line between sections, as a hand-made file has it.
      std::vector<std::string>& tail = sections_.empty() ? preamble_ : sections_.back().lines;
      if (tail.empty() || !Trim(tail.back()).empty()) tail.emplace_back();
    }
    std::string header = "[";
    header.append(section).append("]");
    sections_.push_back(Section{std::move(header), std::string(section), {}});
    s = &sections_.back();
  }
  // After the last non-blank line, so blank lines stay between sections.
  auto at = s->lines.end();
  while (at != s->lines.begin() && Trim(*(at - 1)).empty()) --at;
  s->lines.insert(at, std::string(key) + "=" + stored);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
  for (Section& s : sections_) {
    if (!SameName(s.name, section)) continue;
    for (auto it = s.lines.begin(); it != s.lines.end(); ++it) {
      std::string_view k, v;
      if (SplitKeyLine(*it, &k, &v) && SameName(k, key)) {
        s.lines.erase(it);
        return;
      }
    }
  }
}

}  // namespace zelq
