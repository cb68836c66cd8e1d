/*
 * Works out what the grid shows for a tab: which columns, how wide, and how many stay fixed. A
 * user tab's layout text is first cut into item codes; after that both kinds of tab share the step
 * that turns boundary marks into a flag on the next column. The fixed-column count takes the
 * finished columns, while widths are asked for one item at a time.
 */
#include "screens/horse/search/suma_layout.h"

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/user_tab_title.h"
#include "foundation/width_convert.h"
#include "screens/horse/search/suma_items.h"

namespace zelq {

namespace {
constexpr size_t kSumaMaxUnits = 255;
}  // namespace

std::vector<int> SumaLayoutItems(std::string_view layout) {
  std::vector<int> items;
  // Only whole units are read, so a rest of one or two characters is left out and u[0] exists.
  // Units not starting with '1' still count towards the 255.
  for (size_t unit = 0; unit < kSumaMaxUnits && unit * 3 + 3 <= layout.size(); ++unit) {
    const std::string_view u = layout.substr(unit * 3, 3);
    if (u[0] != '1') continue;
    const int item = Code2ToInt(u.substr(1, 2));
    // A unit such as "1A4" names item 104, which the list does not have.
    if (item >= 0 && item < kSumaItemCount) items.push_back(item);
  }
  return items;
}

std::vector<SumaColumn> BuildSumaTabItems(int tab, const std::array<std::string, 8>& userLayouts) {
  std::vector<int> items;
  if (tab >= kSumaFirstUserTab && tab < kSumaTabCount) {
    items = SumaLayoutItems(userLayouts[static_cast<size_t>(tab - kSumaFirstUserTab)]);
  } else {
    items = SumaBuiltInTabItems(tab);
  }
  std::vector<SumaColumn> columns;
  // Carried to the next real column: items 1, 76, 3 give {1, false}, {3, true}, and two 76 in a
  // row still give one line.
  bool separator = false;
  for (int item : items) {
    if (item == kSumaItemBoundary) {
      separator = true;
      continue;
    }
    columns.push_back({item, separator});
    separator = false;
  }
  return columns;
}

std::string SumaUserTabTitle(int n, std::string_view stored) { return UserTabStarTitle(n, stored); }

// Tab 9 with item 26 gives "011009000026"; SaveSumaColumnWidths clears a tab by the first six
// characters.
std::string SumaWidthKey(int tab, int item) { return StrFormat("011%3.3d%6.6d", tab, item); }

int SumaColumnWidth(int tab, int item, int unit, int margin, int limit, bool rowNumbers) {
  if (IsSumaWidthAdjustable(item)) {
    const int stored = GetColWidth(SumaWidthKey(tab, item), limit);
    if (stored > 0) return stored;
  }
  return SumaDefaultColumnWidth(item, unit, margin, rowNumbers);
}

int SumaDefaultColumnWidth(int item, int unit, int margin, bool rowNumbers) {
  const int cells = item == 0 && rowNumbers ? 6 : SumaItemWidth(item);
  return unit * cells + margin + 4;
}

int SumaFixedColumns(const std::vector<SumaColumn>& columns, bool fixLeft, bool* keepButton) {
  if (keepButton != nullptr) *keepButton = fixLeft;
  const int count = static_cast<int>(columns.size());
  if (!fixLeft) return count > 0 && columns[0].item == 0 ? 1 : 0;
  int fixed = 1;
  for (int i = 0; i < count && i < 5; ++i) {
    const int item = columns[static_cast<size_t>(i)].item;
    if (item == 1 || item == 34 || item == 42) {
      fixed = i + 1;
      break;
    }
  }
  // Items 0, 2, 1, 3 give 3 fixed columns of 4; with 0, 2, 1 that 3 reaches the count, so only 1
  // stays fixed.
  if (fixed >= count) {
    if (count < 2) {
      if (keepButton != nullptr) *keepButton = false;
      return 0;
    }
    return 1;
  }
  return fixed;
}

}  // namespace zelq
