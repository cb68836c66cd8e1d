/*
 * Keeps the user's column widths as fixed-width text lines in the shared state and shares out free
 * grid width among long text columns. The stored widths are found by linear search on the
 * 12-character key, and the functions edit the shared list in place. FitWideColumns stands apart:
 * it works only on the vectors and spans it is given.
 */
#include "foundation/column_widths.h"

#include <algorithm>
#include <vector>

#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

std::vector<std::string>& Lines() { return Shared().ColWidthList.items; }

int WidthOf(std::string_view line) {
  // A line too short to hold the width field counts as width 0, which callers treat as damaged.
  return line.size() < kColWidthLineSize ? 0 : StrToIntZ(line.substr(kColWidthKeySize, 6));
}

}  // namespace

int GetColWidth(std::string_view key, int limit) {
  if (key.size() != kColWidthKeySize) return 0;
  for (const std::string& line : Lines()) {
    if (std::string_view(line).substr(0, kColWidthKeySize) != key) continue;
    const int width = std::min(WidthOf(line), limit);
    // A damaged width reads as the default; the line goes at the next
    // SetColWidth or ClearColWidths of its screen, never at a read.
    return width < kColWidthMinimum ? 0 : width;
  }
  return 0;
}

void ClearColWidths(std::string_view prefix) {
  // Guards against a short or empty prefix, which would match the lines of many screens.
  if (prefix.size() <= 2) return;
  std::erase_if(Lines(), [&](const std::string& line) { return line.starts_with(prefix); });
}

void SetColWidth(std::string_view line) {
  std::vector<std::string>& lines = Lines();
  if (lines.size() > kColWidthListLimit || line.size() != kColWidthLineSize) return;
  // This is a view into the argument, so `line` must not point into the list itself: erase_if
  // moves the strings there.
  const std::string_view key = line.substr(0, kColWidthKeySize);
  std::erase_if(lines, [&](const std::string& l) {
    return std::string_view(l).substr(0, kColWidthKeySize) == key;
  });
  if (WidthOf(line) >= kColWidthMinimum) lines.emplace_back(line);
}

std::string ColWidthLine(std::string_view key, int width) {
  // For example key "007001000012" and width 80 give "007001000012000080".
  return std::string(key) + StrFormat("%6.6d", width);
}

void FitWideColumns(std::span<const int> items, bool (*isWide)(int item), std::vector<int>& widths,
                    std::span<const int> defaults, int gridWidth, int scrollBarWidth, int visibleColumns,
                    int fixedColumns) {
  const size_t count = widths.size();
  if (items.size() != count || defaults.size() != count) return;
  if (visibleColumns + fixedColumns + 1 < static_cast<int>(count)) return;
  std::vector<size_t> wideAt;
  int others = 0;
  for (size_t i = 0; i < count; ++i) {
    if (isWide(items[i])) {
      wideAt.push_back(i);
    } else {
      // Only the other columns count as taken; the current widths of the wide ones are replaced
      // below.
      others += widths[i];
    }
  }
  if (wideAt.empty() || wideAt.size() > 2) return;
  // For example a grid of 800 with 500 in other columns, a 17-pixel scroll bar and 10 columns
  // leaves 800 - 500 - 17 - 10 - 7 = 266, or 133 for each of two wide columns.
  int room = gridWidth - others - scrollBarWidth - static_cast<int>(count) - 7;
  if (wideAt.size() == 2) {
    const int half = room / 2;
    widths[wideAt[1]] = half <= 79 ? defaults[wideAt[1]] : half;
    // The first wide column gets the same half, and the test below has the same threshold, so both
    // fall back to their defaults together.
    room = half;
  }
  widths[wideAt[0]] = room < 80 ? defaults[wideAt[0]] : room;
}

}  // namespace zelq
