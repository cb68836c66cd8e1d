#pragma once
// The settings file format ("ZELQ.INI" and its kind).
//
// A text file of code page 932 lines ended by CR LF (a lone LF or a lone CR
// is read as a line end too). A line "[name]" starts a section; within a
// section a line "key=value" gives a value. Section and key names are compared without
// regard to ASCII letter case; blanks and tabs around names and values are
// not part of them, and a value enclosed in one pair of double or single
// quotes loses the quotes when read. The first of two equal keys wins.
// Lines before the first section, lines without "=", comment lines (";")
// and blank lines are kept as they are but never read as values.
//
// Writing changes only the line of the key written (a value equal to the
// stored one leaves the line untouched), adds a new key after the last
// key line of its section and a new section at the end, so unknown
// sections, keys and comments come back byte for byte and in their order.
// A value that would not read back as written (blanks at either end, or
// enclosing quotes) is written in double quotes. Line breaks inside a value
// are written as blanks: a value can never add a line to the file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_system.h"

namespace zelq {

class IniFile {
 public:
  // Reads the bytes of a file; a leading UTF-8 byte order mark is dropped.
  static IniFile Parse(std::string_view bytes);
  // The file's bytes.
  std::string Serialize() const;

  // Reads the file; a missing or unreadable file gives an empty one and false.
  bool Load(FileSystem& fs, const std::filesystem::path& path);
  // Writes the file through a temporary file renamed over the old one, so a
  // failed write leaves the old file whole.
  IoStatus Save(FileSystem& fs, const std::filesystem::path& path) const;

  // The value of the key, or nothing when the section or key is absent.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // An integer in decimal or hexadecimal ("$FF", "0xFF"); `fallback` when
  // the key is absent or its value is not a number.
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);

  bool HasSection(std::string_view section) const;
  // Removes the key's line; nothing when it is absent.
  void DeleteKey(std::string_view section, std::string_view key);
  bool empty() const { return preamble_.empty() && sections_.empty(); }

 private:
  struct Section {
    std::string header;  // the "[name]" line as read
    std::string name;
    std::vector<std::string> lines;
  };
  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);

  std::vector<std::string> preamble_;
  std::vector<Section> sections_;
};

}  // namespace zelq
