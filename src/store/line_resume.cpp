#include "store/line_resume.h"

#include <cstdio>
#include <vector>

#include "foundation/number_parse.h"
#include "foundation/text_files.h"

namespace zelq {

std::string LineResumeBytes(const LineResumeNote& note) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(note.hash));
  return "ZELQRESM1\r\n" + note.source + "\r\n" + std::to_string(note.lines) + "\r\n" + hash +
         "\r\n" + std::to_string(note.registered) + " " + std::to_string(note.refused) + " " +
         std::to_string(note.failed) + "\r\n";
}

bool ParseLineResume(std::string_view bytes, LineResumeNote* note) {
  // A note is written whole or not at all; anything else is not taken.
  if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") return false;
  const std::vector<std::string_view> lines = SplitTextLineViews(bytes);
  if (lines.size() != 5 || lines[0] != "ZELQRESM1" || lines[3].size() != 16) return false;
  LineResumeNote n;
  n.source = std::string(lines[1]);
  bool ok = false;
  const int64_t done = StrToInt64Z(lines[2], &ok);
  if (!ok || done <= 0 || done > INT32_MAX) return false;
  n.lines = static_cast<int>(done);
  for (const char c : lines[3]) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return false;
    n.hash = (n.hash << 4) | static_cast<uint64_t>(digit);
  }
  int* counts[] = {&n.registered, &n.refused, &n.failed};
  std::string_view rest = lines[4];
  for (int* count : counts) {
    const size_t blank = rest.find(' ');
    const int64_t v = StrToInt64Z(rest.substr(0, blank), &ok);
    if (!ok || v < 0 || v > n.lines) return false;
    *count = static_cast<int>(v);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
  *note = std::move(n);
  return true;
}

}  // namespace zelq
