#pragma once
// Record lines of the data service for store tests: a kind, a data kind and a
// make date at their places, fields put at 1-based positions, blanks
// elsewhere, CR LF at the end. Texts are code page 932.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelq::test {

struct FieldAt {
  size_t position;  // 1-based, as the published layouts count
  std::string text;
};

inline std::string RecordLine(std::string_view kind, char dataKind, std::string_view makeDate,
                              size_t length, const std::vector<FieldAt>& fields) {
  std::string line(length, ' ');
  line.replace(0, 2, kind);
  line[2] = dataKind;
  line.replace(3, 8, makeDate);
  for (const FieldAt& f : fields) line.replace(f.position - 1, f.text.size(), f.text);
  return line + "\r\n";
}

}  // namespace zelq::test
