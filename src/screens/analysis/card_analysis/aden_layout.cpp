/*
 * Picks the item codes that become columns in the two grids of the card analysis and in its
 * summary view. BuildAdenLayout first boils the runners down to a few flags of what is loaded,
 * then sends the left list and the chosen tab's list through one filter, Keeps, which also reads
 * the display options and tells fixed tabs from user tabs. List order is column order, so a
 * dropped item simply closes the gap. The lookups further down classify item codes; the filter
 * relies on some of them, and the cursor helpers work on the finished layout.
 */
#include "screens/analysis/card_analysis/aden_layout.h"

#include <algorithm>

#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/item_strings.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

bool In(int x, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), x) != codes.end();
}
bool Between(int x, int from, int to) { return x >= from && x <= to; }

// What the runners and the analysis hold: odds, popularity and results,
// the external-index slots and the two kinds of mining.
struct Loaded {
  bool odds = false, popularity = false, results = false;
  std::array<bool, 4> ext{};
  bool mining = false, taisen = false;
};

// Odds and popularity count as held once a single runner has a value. Results also need
// OddsLoaded, so finishing orders alone do not bring the result columns in.
Loaded LoadedOf(const CardAnalysis& a) {
  Loaded l;
  for (size_t k = 0; k < l.ext.size(); ++k) l.ext[k] = a.ExtIndexCount[k] > 0;
  l.mining = a.MiningLoaded;
  l.taisen = a.TaisenLoaded;
  for (const TADen& d : a.Runners) {
    l.odds = l.odds || d.WinOdds > 0;
    l.popularity = l.popularity || d.WinPop != 0;
    l.results = l.results || d.Order != 0;
  }
  l.results = l.results && a.OddsLoaded;
  return l;
}

// Whether the filter keeps item x on tab t.
bool Keeps(int x, int t, const CardAnalysis& a, const AdenLayoutOptions& o, const Loaded& l) {
  // Tabs from kAdenFixedTabs up belong to the user; the tests that carry !user leave those layouts
  // as they were chosen.
  const bool user = t >= kAdenFixedTabs;
  if (x == 52 && t == 0 && !o.placeOdds) return false;
  // Items 4 and 36, the ones for race mark 1, are not touched by this option.
  if (Between(x, 148, 151) && o.noRaceMarks23 && !user) return false;
  if ((In(x, {8, 37, 83, 84, 125, 126}) || Between(x, 130, 139)) && o.noHorseMarks && !user)
    return false;
  // Unlike the option above, this holds on user tabs too: a virtual card shows none of these
  // marks, and a set not in use has no column. An item that maps to no set would read entry 0,
  // false by default, and be dropped.
  if (In(x, {8, 83, 84}) || Between(x, 130, 134)) {
    if (a.CardSource == kAdenVirtualCard) return false;
    if (!o.markSetOn[static_cast<size_t>(AdenMarkSetOfItem(x))]) return false;
  }
  // For the marks of the previous run, an unused set hides the column on fixed tabs only, and a
  // virtual card makes no difference.
  if ((x == 125 || x == 126 || Between(x, 135, 139)) && !user &&
      !o.markSetOn[static_cast<size_t>(AdenMarkSetOfItem(x))]) {
    return false;
  }
  // On fixed tabs item 120 needs at least two days in the analysis.
  if (x == 120 && !user && a.DayCount() <= 1) return false;
  if (o.suppressInvalid && !user) {
    if ((x == 12 || x == 52) && !l.odds) return false;
    if (x == 11 && !l.popularity) return false;
    if (Between(x, 13, 15) && !l.results) return false;
    // Item 192 gives slot 3 and so reads ext[2]; slot 0 means the item is no external index and
    // skips the test.
    const int slot =
        In(x, {38, 39, 175, 161, 162, 176}) || Between(x, 191, 196) ? AdenExtSlotOfItem(x) : 0;
    if (slot > 0 && !l.ext[static_cast<size_t>(slot - 1)]) return false;
    if ((x == 93 || x == 182) && !l.mining) return false;
    if ((x == 197 || x == 198) && !l.taisen) return false;
    // Tab 4's list leans heavily on previous-run items, so it keeps them before those runs are
    // read; without the exemption it would lose these columns.
    if (IsAdenPrevRunItem(x) && !a.ZenLoaded && t != 4) return false;
  }
  return x != 255;
}

void Append(std::vector<int>& out, std::vector<bool>* boundary, const std::vector<int>& items,
            int tab, const CardAnalysis& a, const AdenLayoutOptions& o, const Loaded& l) {
  for (const int x : items) {
    // The cap counts columns kept, not items read: dropped items and boundaries take up none of
    // the 255 places.
    if (out.size() >= 255) break;
    if (x == kAdenBoundaryItem) {
      if (boundary != nullptr) {
        // The line belongs to whichever column is kept next, so its flag goes one past the current
        // end. With seven columns kept, 209 sets flag 7; if the items after it are dropped, a
        // second 209 sets flag 7 again, and the two boundaries give one line.
        boundary->resize(out.size() + 1, false);
        boundary->back() = true;
      }
      continue;
    }
    if (Keeps(x, tab, a, o, l)) out.push_back(x);
  }
}

// The opening shared by the factory layouts from kAdenTabUser6 to kAdenTabUser12; the first three
// of them also take items 17 and 18.
std::vector<int> CommonCommentPart(bool withLength) {
  std::vector<int> items = {48,  49,  50,  4,  6,  8,  83, 84, 130, 131,
                            132, 133, 134, 51, 10, 11, 12, 13, 16};
  if (withLength) items.insert(items.end(), {17, 18});
  return items;
}

}  // namespace

AdenLayoutOptions AdenOptionsFromSettings() {
  const FlagString& f = AdenWindowFlag();
  AdenLayoutOptions o;
  o.placeOdds = f.IsOn(1);
  o.suppressInvalid = f.IsOn(11);
  o.noHorseMarks = f.IsOn(23);
  o.noRaceMarks23 = f.IsOn(24);
  // Sets are numbered from 1 and index the array directly; entry 0 keeps its default of false.
  for (int s = 1; s <= 8; ++s) o.markSetOn[static_cast<size_t>(s)] = UmaMarkSetInUse(s);
  return o;
}

// One list serves whichever tab is open, but it is filtered with that tab's number: item 52 needs
// placeOdds on tab 0 and not on tab 1.
const std::vector<int>& AdenLeftItems() {
  static const std::vector<int> items = {0,   120, 1,  2,  3,  4,   148, 149, 5,
                                         6,   7,   8,  83, 84, 130, 131, 132, 133,
                                         134, 9,   10, 11, 12, 52,  13,  14,  15};
  return items;
}

// The lists are unfiltered, and the boundary 209 occurs in that of tab 3 only. A tab outside the
// range gets a static empty list, so the reference stays valid after the call.
const std::vector<int>& AdenFixedTabItems(int tab) {
  static const std::vector<int> tabs[kAdenFixedTabs] = {
      {121, 122, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
       27,  28,  29, 30, 31, 32, 33, 34, 35, 36, 37},
      {48, 49, 50, 4,  148, 149, 6,  8,  83, 84, 130, 131, 132, 133, 134,
       51, 10, 11, 12, 13,  16,  19, 24, 25, 26, 79,  80,  27,  17,  18},
      {48,  49, 50, 4,  148, 149, 6,  8,  83, 84, 130, 131, 132, 133,
       134, 51, 10, 11, 12,  13,  16, 19, 25, 94, 95,  96,  97,  98},
      {48,  49,  50, 4,   148, 149, 6,  209, 8,   83,  84,  130, 131, 132, 133, 134, 209, 51,  10,
       16,  209, 93, 197, 209, 38,  39, 175, 209, 161, 162, 176, 209, 191, 192, 193, 209, 194, 195,
       196, 209, 11, 12,  13,  17,  18, 19,  28,  20,  21,  22,  23,  24,  25,  26,  27},
      {48, 49,  50,  4,  148, 149, 6,   8,   83,  84,  130, 131, 132, 133, 134, 51,  11,  12,
       13, 16,  28,  67, 66,  165, 170, 163, 81,  68,  219, 31,  32,  33,  34,  159, 160, 35,
       36, 150, 151, 37, 125, 126, 135, 136, 137, 138, 139, 69,  70,  45,  46,  47,  118},
      {48,  49, 50, 4,  148, 149, 6,   8,   83,  84,  130, 131, 132, 133,
       134, 51, 11, 12, 13,  16,  72,  73,  74,  75,  76,  146, 77,  78,
       118, 28, 31, 32, 87,  88,  113, 114, 116, 142, 144, 222, 224},
  };
  static const std::vector<int> none;
  return tab >= 0 && tab < kAdenFixedTabs ? tabs[tab] : none;
}

// A tab that is not a user tab gives an empty string.
std::string AdenFactoryLayout(int tab) {
  std::vector<int> items;
  switch (tab) {
    case kAdenTabUser1:
      items = {48, 0,   1,   2,   99,  49, 53, 3,   50,  81,  4,   5,   6,  7,  8,  83, 84, 9,  51,
               10, 16,  17,  18,  19,  71, 28, 93,  38,  39,  108, 11,  12, 52, 13, 14, 15, 20, 21,
               89, 103, 104, 107, 109, 54, 22, 23,  24,  79,  25,  26,  80, 27, 55, 56, 29, 30, 94,
               95, 96,  97,  98,  40,  41, 72, 42,  73,  43,  74,  44,  75, 85, 87, 86, 88, 31, 32,
               33, 90,  91,  92,  34,  35, 36, 37,  66,  67,  68,  69,  70, 45, 76, 46, 77, 47, 78,
               57, 58,  59,  60,  61,  62, 63, 100, 101, 102, 105, 106, 64, 65, 82};
      break;
    case kAdenTabUser2:
      items = {48, 2, 3, 4, 6, 8, 83, 84, 51, 10, 38, 39, 16, 11, 12, 52, 13, 14, 15, 17, 18, 19};
      break;
    case kAdenTabUser3:
      items = {9, 10, 16, 8, 83, 84, 48, 2, 3, 6};
      break;
    case kAdenTabUser4:
      items = {48, 2, 3, 99, 6, 51, 10, 8, 83, 84, 16, 17, 18, 93, 12, 11, 52, 13, 19};
      break;
    case kAdenTabUser5:
      items = {58, 60,  50,  61, 62,  100, 63, 8,   83,  84, 59,
               10, 101, 102, 64, 103, 105, 65, 104, 106, 82};
      break;
    case kAdenTabUser6:
      // The assignment left of the comma is complete before the insert runs, so the extra items
      // land behind the common part.
      items = CommonCommentPart(true), items.insert(items.end(), {40, 41});
      break;
    case kAdenTabUser7:
      items = CommonCommentPart(true), items.push_back(42);
      break;
    case kAdenTabUser8:
      items = CommonCommentPart(true), items.push_back(43);
      break;
    case kAdenTabUser9:
      items = CommonCommentPart(false), items.push_back(44);
      break;
    case kAdenTabUser10:
      items = CommonCommentPart(false), items.insert(items.end(), {28, 31, 32, 45});
      break;
    case kAdenTabUser11:
      items = CommonCommentPart(false), items.insert(items.end(), {28, 31, 32, 46});
      break;
    case kAdenTabUser12:
      items = CommonCommentPart(false), items.insert(items.end(), {28, 31, 32, 47});
      break;
    default:
      return {};
  }
  std::vector<ItemEntry> entries;
  // The '1' marks an entry as shown, so a reset tab starts with its whole list switched on.
  for (const int x : items) entries.push_back({'1', x});
  return ItemStringOf(entries);
}

AdenLayout BuildAdenLayout(const CardAnalysis& a, int tab,
                           const std::array<std::string, 12>& layouts, const AdenLayoutOptions& o) {
  AdenLayout l;
  // Taken once, so that both grids are filtered by the same state.
  const Loaded loaded = LoadedOf(a);
  Append(l.left, nullptr, AdenLeftItems(), tab, a, o, loaded);
  std::vector<int> items;
  if (tab >= 0 && tab < kAdenFixedTabs) {
    items = AdenFixedTabItems(tab);
  } else if (tab >= kAdenFixedTabs && tab < kAdenTabs) {
    // Tab 6 reads layouts[0] and tab 17 layouts[11]. An empty stored string falls back on the
    // factory layout, so a tab that was not set up still has columns. Code 209 passes the range
    // check, which lets user layouts carry boundaries too.
    const std::string& stored = layouts[static_cast<size_t>(tab - kAdenFixedTabs)];
    // Codes past the catalogue (225 to 254) are no items.
    for (const int x : ItemsOn(stored.empty() ? AdenFactoryLayout(tab) : stored, 255)) {
      if (x >= 0 && x <= 224) items.push_back(x);
    }
  }
  Append(l.right, &l.boundaryBefore, items, tab, a, o, loaded);
  // Append grows the flags just as far as the last boundary. This brings them to one per column
  // and cuts off the flag of a boundary with no column after it.
  l.boundaryBefore.resize(l.right.size(), false);
  return l;
}

// A sumTab outside 0 to 23 matches no branch and gives an empty list.
std::vector<int> BuildAdenSumLayout(const CardAnalysis& a, int sumTab) {
  std::vector<int> columns;
  if (sumTab == 0)
    columns = {0, 1, 2, 3, 10, 11, 4, 5, 6};
  else if (sumTab == 1)
    columns = {0, 7, 2, 3, 10, 11, 4, 5, 6};
  else if (sumTab >= 2 && sumTab <= 5)
    columns = {0, 8, 2, 3, 10, 11, 4, 5, 6};
  else if (sumTab >= 6 && sumTab <= 10)
    columns = {0, 9, 2, 3, 10, 11, 4, 5};
  else if (sumTab == 11)
    columns = {0, 12, 13, 2, 3, 10, 11, 4, 5, 6};
  else if (sumTab >= 12 && sumTab <= 19)
    columns = {0, 14, 2, 3, 10, 11, 4, 5, 6};
  else if (sumTab == 20)
    columns = {0, 15, 2, 3, 10, 11, 4, 5, 6};
  else if (sumTab == 21)
    columns = {0, 16, 2, 3, 10, 11, 4, 5, 6};
  else if (sumTab == 22)
    columns = {0, 15, 16, 2, 3, 10, 11, 4, 5, 6};
  else if (sumTab == 23)
    columns = {0, 17, 8, 2, 3, 10, 11, 4, 5, 6};
  // The same condition as the results flag in LoadedOf, so the summary and the grids agree on when
  // results exist.
  const bool results = a.OddsLoaded && std::any_of(a.Runners.begin(), a.Runners.end(),
                                                   [](const TADen& d) { return d.Order != 0; });
  // Tab 6, for example, shrinks from {0, 9, 2, 3, 10, 11, 4, 5} to {0, 9, 2}.
  if (!results) {
    std::erase_if(columns, [](int c) { return c == 3 || c == 4 || c == 5 || c == 10 || c == 11; });
  }
  return columns;
}

bool ResetAdenUserLayout(int tab, std::array<std::string, 12>& layouts) {
  if (tab < kAdenFixedTabs || tab >= kAdenTabs) return false;
  layouts[static_cast<size_t>(tab - kAdenFixedTabs)] = AdenFactoryLayout(tab);
  // The widths are kept under "005" and the tab in three digits, "005007" for tab 7; they were set
  // for the columns just replaced.
  ClearColWidths(StrFormat("005%3.3d", tab));
  return true;
}

// Positions count from 0 in the filtered list. A miss cannot be 0, because 0 is itself an item
// code, the first of the left list.
int AdenItemAt(const AdenLayout& l, int position, bool right) {
  const std::vector<int>& items = right ? l.right : l.left;
  if (position < 0 || position >= static_cast<int>(items.size())) return -1;
  return items[static_cast<size_t>(position)];
}

int AdenSumItemAt(const std::vector<int>& items, int position) {
  if (position < 0 || position >= static_cast<int>(items.size())) return -1;
  return items[static_cast<size_t>(position)];
}

// Some mark items are included (125, 126 and 135 to 139), so under suppressInvalid they have to
// pass both the mark tests in Keeps and this one.
bool IsAdenPrevRunItem(int x) {
  return x == 28 || Between(x, 31, 37) || Between(x, 45, 47) || Between(x, 66, 70) ||
         Between(x, 76, 78) || Between(x, 90, 92) || x == 117 || x == 118 || Between(x, 125, 127) ||
         Between(x, 135, 139) || x == 145 || x == 146 || x == 150 || x == 151 || x == 159 ||
         x == 160 || Between(x, 163, 170) || x == 177 || x == 180 || x == 181 || x == 213 ||
         x == 219 || x == 220;
}

// Overlaps with IsAdenPrevRunItem, for example at 45 to 47 and 76 to 78; an item can be both.
bool IsAdenCommentItem(int x) {
  return Between(x, 41, 47) || Between(x, 72, 78) || Between(x, 85, 88) || Between(x, 111, 118) ||
         x == 128 || Between(x, 141, 146) || Between(x, 221, 224);
}

int AdenCursorCommentItem(const AdenLayout& l, int position) {
  const int at = AdenItemAt(l, position, true);
  if (at >= 0 && IsAdenCommentItem(at)) return at;
  // The list is already filtered, so a comment item hidden by the options is not found. Comment
  // codes start at 41, which leaves 0 free to mean none.
  for (const int x : l.right) {
    if (IsAdenCommentItem(x)) return x;
  }
  return 0;
}

// A mark and its counterpart of the previous run share a set, so one entry of markSetOn governs
// both.
int AdenMarkSetOfItem(int item) {
  switch (item) {
    case kAdenHorseMark1:
    case kAdenPrevHorseMark1:
      return 1;
    case kAdenHorseMark2:
    case kAdenPrevHorseMark2:
      return 2;
    case kAdenHorseMark3:
    case kAdenPrevHorseMark3:
      return 3;
    case kAdenHorseMark4:
    case kAdenPrevHorseMark4:
      return 4;
    case kAdenHorseMark5:
    case kAdenPrevHorseMark5:
      return 5;
    case kAdenHorseMark6:
    case kAdenPrevHorseMark6:
      return 6;
    case kAdenHorseMark7:
    case kAdenPrevHorseMark7:
      return 7;
    case kAdenHorseMark8:
    case kAdenPrevHorseMark8:
      return 8;
    default:
      return 0;
  }
}

// Items 4, 148 and 149 pair with 36, 150 and 151, which are the same marks among the previous-run
// items.
int AdenRaceMarkOfItem(int item) {
  if (item == 4 || item == 36) return 1;
  if (item == 148 || item == 150) return 2;
  if (item == 149 || item == 151) return 3;
  return 0;
}

// Condition codes are numbered apart from item codes: 142 is race mark 1 here, while item 142 is a
// comment.
int AdenRaceMarkOfCondition(int condition) {
  if (In(condition, {142, 143, 166, 167})) return 1;
  if (In(condition, {198, 200, 202, 204})) return 2;
  if (In(condition, {199, 201, 203, 205})) return 3;
  return 0;
}

// Keeps tests for these same codes before it calls; an item added in only one of the two places
// would not be checked against its slot.
int AdenExtSlotOfItem(int item) {
  if (In(item, {38, 39, 175})) return 1;
  if (In(item, {161, 162, 176})) return 2;
  if (Between(item, 191, 193)) return 3;
  if (Between(item, 194, 196)) return 4;
  return 0;
}

}  // namespace zelq
