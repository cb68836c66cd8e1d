/*
 * Looks for a race key, dated key or race id at the head of a loaded list and can clean up the
 * first line so that it holds one. NormalizeRaceKeyLine first lets FindRaceKeyLine search whole
 * lines. Only when that fails does it rewrite the first line.
 */
#include "foundation/race_key_lines.h"

#include "foundation/date_checks.h"
#include "foundation/race_keys.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

std::string_view WithoutRx(std::string_view line) {
  if (line.size() >= 2 && (line[0] == 'R' || line[0] == 'r') && (line[1] == 'X' || line[1] == 'x')) {
    return line.substr(2);
  }
  return line;
}

// A race key, dated key or race id of the lengths of one form.
bool IsKeyText(std::string_view t, bool shortForm) {
  const size_t key = shortForm ? 8 : 10;
  if (t.size() == key) return IsRaceKey(t);
  if (t.size() == key + 4) return IsDate8(t.substr(0, 8));
  if (t.size() == key + 8) return IsRaceId(t);
  return false;
}

}  // namespace

int FindRaceKeyLine(const std::vector<std::string>& lines, int needed, bool shortForm) {
  const int count = static_cast<int>(lines.size());
  if (count < needed || (count > 0 && !lines[0].empty() && lines[0][0] == ';')) return -1;
  for (int i = 0; i < 4; ++i) {
    if (count < i + 1) return -1;
    const std::string& line = lines[static_cast<size_t>(i)];
    // The length is tested with "RX" still on, so an 8-character key passes only with its prefix
    // (10 characters).
    if (count < needed + i || line.size() <= 9) continue;
    if (IsKeyText(WithoutRx(line), shortForm)) return i;
  }
  return -1;
}

int NormalizeRaceKeyLine(std::vector<std::string>& lines, int needed) {
  const int found = FindRaceKeyLine(lines, needed, false);
  if (found >= 0 || lines.empty()) return found;
  const std::string_view first = TrimView(lines[0]);
  if (!first.empty() && first[0] == ';') return -1;
  size_t n = 0;
  // Twenty is "RX" and the longest form, an 18-character race id.
  while (n < first.size() && n < 20 &&
         ((first[n] >= '0' && first[n] <= '9') || (first[n] >= 'A' && first[n] <= 'Z') ||
          (first[n] >= 'a' && first[n] <= 'z'))) {
    ++n;
  }
  const std::string_view t = WithoutRx(first.substr(0, n));
  if (!IsKeyText(t, false)) return -1;
  // `t` points into lines[0], so a separate string is built before the line is overwritten.
  lines[0] = std::string(t);
  return 0;
}

}  // namespace zelq
