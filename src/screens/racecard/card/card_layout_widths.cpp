/*
 * Saves, looks up and computes column widths for the card's grids. Saving turns columns into keyed
 * lines in the main form's width list and leaves out items whose width isn't kept; looking up uses
 * the same key. The automatic widening works on the caller's columns alone: it shares the free
 * space between the chosen columns and reports whether anything changed.
 */
#include "screens/racecard/card/card_layout_widths.h"

#include <algorithm>
#include <string>

#include "foundation/column_widths.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_layout_defaults.h"

namespace zelq {

namespace {

// Every width key of a tab starts with this prefix, which lets SaveCardColumnWidths clear the
// whole tab with one call.
std::string TabPrefix(int kind) { return StrFormat("001%3.3d", kind); }
std::string WidthKey(int kind, int itemId) { return TabPrefix(kind) + StrFormat("%6.6d", itemId); }

// Compares the full column code, so a past-run column such as 1065 doesn't match 65.
bool IsWideText(int code) {
  return (code >= 37 && code <= 45) || code == 65 || code == 66 || code == 69 || code == 71 ||
         code == 76;
}

int IndexOfItem(const std::vector<WidthColumn>& columns, int code) {
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].code == code) return static_cast<int>(i);
  }
  return -1;
}

// Grid width less the other columns, the scroll bar, one pixel per column
// and 7.
int FreeWidth(const std::vector<WidthColumn>& columns, const AutoWidthFrame& frame,
              const std::vector<int>& widened) {
  int others = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (std::ranges::find(widened, static_cast<int>(i)) == widened.end()) others += columns[i].width;
  }
  // With a grid of 800, other columns of 500, a scroll bar of 17 and 10 columns, 800 - 500 - 17 -
  // 10 - 7 leaves 266. The result can be negative; Apply then falls back to the default widths.
  return frame.gridWidth - others - frame.scrollBarWidth - static_cast<int>(columns.size()) - 7;
}

// A width under the floor isn't raised to it: each column returns to its own default instead.
bool Apply(std::vector<WidthColumn>& columns, const std::vector<int>& which, int width, int floor) {
  bool changed = false;
  for (int i : which) {
    const int w = width < floor ? columns[i].defaultWidth : width;
    if (columns[i].width != w) {
      columns[i].width = w;
      changed = true;
    }
  }
  return changed;
}

}  // namespace

int StoredCardColumnWidth(int kind, int code, int limit) {
  // Column 2011 (run 2, item 11) becomes id 1011, so one stored width serves that item in all
  // runs.
  const int id = WidthItemId(code);
  if (!IsKeptWidthItem(id)) return 0;
  return GetColWidth(WidthKey(kind, id), limit);
}

void SaveCardColumnWidths(int kind, const std::vector<WidthColumn>& left,
                          const std::vector<WidthColumn>& right, bool inRightGrid, bool split) {
  std::vector<const WidthColumn*> scanned;
  if (!inRightGrid) {
    for (const WidthColumn& c : left) scanned.push_back(&c);
  }
  if (split || inRightGrid) {
    for (const WidthColumn& c : right) scanned.push_back(&c);
  }
  bool anyKept = false;
  std::vector<std::string> lines;
  std::vector<std::string> unchangedKeys;
  for (const WidthColumn* c : scanned) {
    const int id = WidthItemId(c->code);
    if (!IsKeptWidthItem(id)) continue;
    anyKept = true;
    if (c->width != c->defaultWidth) {
      lines.push_back(ColWidthLine(WidthKey(kind, id), c->width));
    } else {
      unchangedKeys.push_back(WidthKey(kind, id));
    }
  }
  // With no kept item among the scanned columns, the stored widths must stay, so this returns
  // before the clear below.
  if (!anyKept) return;
  if (inRightGrid) {
    // Only the right grid's items: the others keep their stored widths.
    for (const std::string& key : unchangedKeys) SetColWidth(ColWidthLine(key, 0));
  } else {
    ClearColWidths(TabPrefix(kind));
  }
  // Written last, because the clear above would wipe the new lines as well.
  for (const std::string& line : lines) SetColWidth(line);
}

bool AutoWidenTextColumns(std::vector<WidthColumn>& columns, const AutoWidthFrame& frame) {
  std::vector<int> wide;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (IsWideText(columns[i].code)) wide.push_back(static_cast<int>(i));
  }
  if (frame.fitting && !wide.empty()) {
    // One wide column takes all the free space and two take half each; with three or more, nothing
    // is widened.
    if (wide.size() >= 3) return false;
    const int free = FreeWidth(columns, frame, wide);
    return Apply(columns, wide, wide.size() == 1 ? free : free / 2, 80);
  }
  if (frame.kind == 0) {
    const int owner = IndexOfItem(columns, 13), breeder = IndexOfItem(columns, 14);
    if (owner < 0 || breeder < 0) return false;
    const std::vector<int> pair = {owner, breeder};
    // Free space of 300 gives 150 each, 600 is capped at 240, and 60 gives 30, which is under 40
    // and restores the defaults.
    return Apply(columns, pair, std::min(240, FreeWidth(columns, frame, pair) / 2), 40);
  }
  if (frame.kind == 3) {
    std::vector<int> names;
    // All four columns must be present, since the free space is divided by four.
    for (int code : {17, 18, 19, 20}) {
      const int i = IndexOfItem(columns, code);
      if (i < 0) return false;
      names.push_back(i);
    }
    return Apply(columns, names, std::min(200, FreeWidth(columns, frame, names) / 4), 40);
  }
  return false;
}

}  // namespace zelq
