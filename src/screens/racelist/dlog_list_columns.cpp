/*
 * Decides which list items become columns of which grid, in what order and how wide.
 * BuildListColumns picks a tab's item list, from the fixed tables or from the user's layout text,
 * and hands it to FillColumns, which drops what ColumnSkipped rejects and turns boundary items
 * into rule flags. ColumnItem later reads the result back by position. The tables are indexed
 * directly by tab or item number, so the order of their entries is part of the logic.
 */
#include "screens/racelist/dlog_list_columns.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/item_strings.h"
#include "foundation/number_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_list_items.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// Width in bytes of items 0..252.
constexpr unsigned char kListWidths[kListItemCount] = {
    2,  6,  4,  3,  12, 19, 2,  4,  8,  4,   // 0-9
    2,  2,  2,  4,  2,  2,  10, 2,  5,  13,  // 10-19
    4,  4,  8,  4,  5,  4,  4,  1,  7,  5,   // 20-29
    6,  6,  7,  7,  8,  4,  6,  4,  3,  12,  // 30-39
    9,  4,  2,  2,  2,  2,  6,  2,  4,  4,   // 40-49
    8,  4,  5,  4,  1,  2,  4,  16, 16, 16,  // 50-59
    16, 4,  10, 6,  4,  5,  14, 4,  4,  5,   // 60-69
    4,  6,  6,  7,  24, 24, 24, 24, 24, 11,  // 70-79
    11, 11, 11, 11, 15, 15, 10, 18, 10, 10,  // 80-89
    6,  6,  18, 10, 6,  3,  3,  6,  2,  2,   // 90-99
    2,  2,  3,  3,  3,  3,  3,  4,  3,  3,   // 100-109
    3,  3,  3,  2,  2,  2,  2,  6,  6,  7,   // 110-119
    4,  4,  2,  4,  4,  4,  4,  6,  6,  6,   // 120-129
    2,  2,  2,  2,  4,  4,  2,  8,  24, 10,  // 130-139
    16, 6,  6,  12, 12, 12, 12, 12, 3,  3,   // 140-149
    5,  16, 11, 11, 8,  8,  6,  6,  4,  3,   // 150-159
    3,  6,  3,  3,  2,  6,  8,  3,  4,  10,  // 160-169
    10, 5,  2,  2,  4,  4,  2,  2,  2,  2,   // 170-179
    2,  2,  2,  2,  2,  2,  4,  4,  4,  4,   // 180-189
    7,  7,  6,  4,  4,  4,  4,  5,  5,  6,   // 190-199
    12, 12, 10, 10, 15, 15, 10, 10, 10, 11,  // 200-209
    11, 7,  18, 7,  19, 16, 11, 11, 11, 11,  // 210-219
    5,  12, 6,  4,  16, 16, 16, 16, 6,  5,   // 220-229
    5,  5,  5,  24, 6,  1,  4,  4,  6,  12,  // 230-239
    6,  5,  4,  4,  16, 15, 4,  4,  15, 6,   // 240-249
    6,  6,  10,                              // 250-252
};

// The first tab is split over three grids, filled from this list and the two below. None of them
// holds the boundary item: rule flags go by position alone, so a boundary in one list would make
// ListDataCell draw its rule in the other grids too.
const std::vector<int> kBasicLeft = {0,   1,   2,  3,   4,   5,   6,   7,   8,
                                     9,   10,  11, 12,  130, 131, 176, 177, 178,
                                     179, 180, 13, 186, 187, 57,  63,  64,  65};
const std::vector<int> kBasicMain = {14,  15,  16, 17, 18, 19, 20, 21, 22, 23, 24, 141,
                                     142, 150, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
const std::vector<int> kBasicZen = {35,  36,  37,  38,  39,  40,  41,  42, 43,  44, 45,
                                    46,  47,  48,  49,  50,  51,  52,  53, 120, 54, 55,
                                    132, 133, 181, 182, 183, 184, 185, 56, 188, 189};

// Indexed by tab number. Entry 0 only keeps tabs 1 to 10 at their own index, since
// BuildListColumns fills tab 0 from the three lists above. It copies kBasicMain, which therefore
// has to be defined earlier.
const std::vector<std::vector<int>> kFixedMain = {
    kBasicMain,
    {97, 1,   136, 2,  3,  4,  125, 122, 66, 6,  7,   8,  9,  27, 10, 12,
     13, 186, 187, 14, 15, 71, 17,  21,  22, 23, 150, 25, 26, 19, 59, 60},
    {0,  1,   2,   3,  4,  117, 125, 121, 122, 123, 124, 10, 71, 17, 70,
     13, 186, 187, 66, 15, 8,   28,  29,  30,  31,  32,  33, 34, 76},
    {0,  1,  2,   3,  4,   66,  6,   7,   9,   10,  14,  15, 16, 17, 20,  21, 150, 22,
     73, 23, 235, 24, 141, 142, 235, 127, 128, 129, 235, 63, 64, 65, 235, 8,  19},
    {0, 1, 2, 3, 4, 122, 66, 6, 7, 8, 9, 10, 14, 15, 71, 17, 235, 28, 29, 30, 31, 32, 33, 34},
    {0, 1, 2, 3, 4, 66, 6, 7, 126, 8, 14, 15, 10, 59, 60, 57, 58, 61, 86, 62, 137, 138, 252},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 18, 57, 71, 17, 28, 29, 59, 60},
    {0,  1,  2,  4,  66, 6,   7,   8,   9,   10,  12,  13,  186, 187, 14,  15,
     71, 17, 21, 22, 23, 35,  37,  39,  46,  47,  44,  45,  50,  51,  40,  41,
     42, 43, 48, 49, 55, 132, 133, 181, 182, 183, 184, 185, 56,  188, 189, 36},
    {0,   1,   4,   66,  6,   7,   14,  15,  35,  10,  2,   71,  17,  22, 37, 46, 47,
     50,  44,  45,  49,  118, 8,   69,  25,  26,  120, 9,   41,  27,  54, 12, 55, 130,
     132, 131, 133, 176, 181, 177, 182, 178, 183, 179, 184, 180, 185, 19, 36, 39},
    {0, 1, 2, 4, 66, 6, 7, 8, 12, 14, 15, 71, 17, 79, 80, 81, 82, 83, 233, 234, 154, 155},
    {0, 1, 2, 4, 66, 6, 7, 8, 12, 14, 15, 71, 17, 74},
};

// A new item has to be entered here to appear on tab 11. The boundary item stands last, so on that
// tab its flag lands one position past the last column and marks none.
const std::vector<int> kMasterOrder = {
    0,   139, 1,   169, 136, 2,   174, 3,   171, 4,   117, 66,  5,   6,   7,   8,   67,  236, 206,
    9,   251, 199, 10,  148, 163, 164, 101, 11,  12,  130, 131, 176, 177, 178, 179, 180, 13,  186,
    187, 14,  72,  216, 217, 218, 219, 223, 221, 222, 224, 225, 226, 227, 15,  16,  71,  242, 17,
    70,  211, 212, 18,  166, 19,  68,  237, 207, 20,  190, 231, 21,  220, 150, 22,  209, 134, 246,
    73,  23,  95,  24,  141, 142, 249, 127, 128, 129, 25,  26,  27,  121, 122, 123, 124, 125, 159,
    160, 161, 63,  64,  65,  28,  29,  193, 30,  194, 31,  195, 32,  196, 33,  197, 34,  198, 126,
    158, 86,  57,  204, 151, 205, 58,  248, 252, 59,  84,  215, 245, 60,  85,  61,  62,  165, 137,
    138, 97,  87,  140, 88,  89,  90,  91,  98,  99,  100, 102, 162, 103, 104, 105, 106, 107, 74,
    79,  75,  80,  76,  81,  77,  82,  78,  83,  152, 154, 153, 155, 233, 234, 35,  243, 36,  170,
    37,  175, 38,  39,  118, 168, 40,  69,  208, 41,  42,  149, 43,  44,  238, 241, 239, 240, 45,
    46,  47,  213, 214, 48,  191, 232, 49,  192, 50,  210, 135, 247, 119, 51,  96,  52,  156, 157,
    250, 53,  120, 54,  55,  132, 133, 181, 182, 183, 184, 185, 56,  188, 189, 229, 230, 228, 92,
    244, 93,  94,  113, 114, 115, 116, 108, 167, 109, 110, 111, 112, 143, 144, 145, 146, 147, 200,
    202, 201, 203, 172, 173, 235,
};

// Indexed by user tab number, so the first list belongs to tab 12 and the last to tab 19.
const std::vector<std::vector<int>> kUserDefaults = {
    {0, 139, 2, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 71, 17, 19, 20, 21, 22, 23, 25, 26, 27},
    {0,  1,  2,  3, 4, 125, 121, 122, 71, 17, 70, 10, 15,
     20, 14, 66, 7, 8, 19,  18,  28,  31, 32, 33, 34},
    {0,  1,  2,  4,  66, 6,  7,  8,  9,  14, 72, 15, 71,
     17, 20, 21, 22, 19, 86, 57, 58, 59, 60, 61, 62, 137},
    {0, 1, 2, 4, 71, 15, 14, 101, 11, 5, 7, 8, 19, 57, 58, 59, 60, 61},
    {0, 1, 2, 4, 71, 66, 7, 15, 14, 67, 68, 35, 36, 37, 39, 46, 47, 42, 45, 44, 43, 40, 54, 50},
    {0, 139, 2, 87, 66, 4, 7, 152, 153},
    {139, 2, 4, 140, 76},
    {97, 87,  88,  103, 104, 105, 106, 102, 89,  98,  99,  90,  100,
     91, 107, 140, 92,  93,  113, 114, 115, 108, 109, 110, 111, 112},
};

// The horse-mark set an item shows (current or previous run), 0 for others.
int MarkSetOfColumnItem(int item) {
  const int slot = UmaMarkSlotOfListItem(item);
  return slot != 0 ? slot : ZenMarkSlotOfItem(item);
}

// True when the item gets no column in this state. User tabs ignore the two display switches, yet
// still lose the marks of a set that is not in use.
bool ColumnSkipped(int item, int tag, bool userTab, const ListColumnState& s) {
  if (item < 0 || item >= kListItemCount) return true;  // 255 and damaged codes
  if (item >= 186 && item <= 189 && s.noDispRMark23 && !userTab) return true;
  const int set = MarkSetOfColumnItem(item);
  if (set != 0 && s.noDispUMark && !userTab) return true;
  // Set 1 is exempt whatever markInUse holds for it. The array has 9 entries, so set numbers have
  // to stay within 8.
  if (set >= 2 && !s.markInUse[static_cast<size_t>(set)]) return true;
  if (tag == kListGridLeft) {
    // Only the left grid tests horseData; in the main grid, for example on tab 5, items 57 to 62
    // keep their columns without horse data.
    if (item >= 57 && item <= 62 && !s.horseData) return true;
    if (item >= 63 && item <= 65 && !s.extIndex) return true;
  }
  // Applies to the previous-run grid alone. Previous-run items placed in the main grid keep their
  // columns with no runs loaded, and ListDataCell then leaves them blank.
  if (tag == kListGridZen && IsPrevRunItem(item) && !s.zenLoaded) return true;
  // Fixed tabs lose these items without an external index, while a user tab that lists them keeps
  // the columns.
  if (tag == kListGridMain && !userTab && item >= 63 && item <= 65 && !s.extIndex) return true;
  return false;
}

void FillColumns(const std::vector<int>& items, int tag, bool userTab, const ListColumnState& s,
                 ListColumns& out) {
  std::vector<int>& to = tag == kListGridLeft ? out.left : tag == kListGridZen ? out.zen : out.main;
  for (const int item : items) {
    // Checked before the boundary test, which also keeps rules[to.size()] inside its 255 entries.
    if (to.size() >= static_cast<size_t>(kListLayoutLimit)) break;
    if (item == kListBoundaryItem) {
      // The flag goes to the position the next kept item will take. On tab 3 without an external
      // index, items 63, 64 and 65 between two boundaries are dropped, so both boundaries mark the
      // column of item 8 and a single rule appears. Skipping on to the next item keeps 235 itself
      // from becoming a column.
      out.rules[to.size()] = true;
      continue;
    }
    if (!ColumnSkipped(item, tag, userTab, s)) to.push_back(item);
  }
}

}  // namespace

int ListItemWidth(int item) { return item >= 0 && item < kListItemCount ? kListWidths[item] : 0; }

const std::vector<int>& ListMasterOrder() { return kMasterOrder; }

std::string ListFixedTabTitle(int tab) {
  static const char8_t* const kTitles[] = {u8"基本",  u8"基本2",    u8"レース",   u8"タイム",
                                           u8"配当",  u8"馬データ", u8"POG",      u8"前走1",
                                           u8"前走2", u8"全コメ",   u8"結果コメ", u8"全て"};
  return tab >= 0 && tab < kListFirstUserTab ? detail::SjisFromU8(kTitles[tab]) : std::string();
}

std::string DefaultListUserLayout(int n) {
  if (n < 0 || n >= kListUserTabCount) return {};
  std::string out;
  // An entry is the flag 1 for shown followed by the item's code, the form that ItemsOn reads back
  // in BuildListColumns.
  for (const int item : kUserDefaults[static_cast<size_t>(n)]) out += "1" + IntToCode2(item);
  return out;
}

int ListColumns::ColumnItem(int column, int tag) const {
  // Of answers with the main list for an unknown tag, so the tag is checked here first.
  if (column < 0 || tag < kListGridLeft || tag > kListGridZen) return -1;
  const std::vector<int>& items = Of(tag);
  return static_cast<size_t>(column) < items.size() ? items[static_cast<size_t>(column)] : -1;
}

const std::vector<int>& ListColumns::Of(int tag) const {
  return tag == kListGridLeft ? left : tag == kListGridZen ? zen : main;
}

ListColumns BuildListColumns(int tab, const std::array<std::string, kListUserTabCount>& userLayouts,
                             const ListColumnState& state) {
  ListColumns out;
  if (tab == 0) {
    FillColumns(kBasicLeft, kListGridLeft, false, state, out);
    FillColumns(kBasicMain, kListGridMain, false, state, out);
    FillColumns(kBasicZen, kListGridZen, false, state, out);
  } else if (tab > 0 && tab < 11) {
    FillColumns(kFixedMain[static_cast<size_t>(tab)], kListGridMain, false, state, out);
  } else if (tab == 11) {
    FillColumns(kMasterOrder, kListGridMain, false, state, out);
  } else if (tab >= kListFirstUserTab && tab < kListTabCount) {
    // Tab 12 reads layout 0 and tab 19 reads layout 7. The userTab argument is true below, so the
    // display switches do not hide items the user has chosen.
    const std::string& layout = userLayouts[static_cast<size_t>(tab - kListFirstUserTab)];
    FillColumns(ItemsOn(layout, kListLayoutLimit), kListGridMain, true, state, out);
  }
  return out;
}

std::string ListUserTabTitle(int n, std::string_view stored) {
  std::string title(TrimBlanks(stored));
  // Tested before the star is added: an empty title for n = 2 first becomes ３ and then ★３.
  if (title.empty()) title = ZenkakuNum2(n + 1);
  const std::string& star = SJ(u8"★");
  if (!title.starts_with(star)) title = star + title;
  return title;
}

// Items missing here take the standard width even if a width is stored under their key, because
// ListTabColumnWidth asks here before it looks one up.
bool IsListWidthItem(int item) {
  switch (item) {
    case kListOwner:
    case kListBreeder:
    case kListJockeyS:
    case kListTrainerS:
    case kListPrevJockeyS:
    case kListResultCommentS:
    case kListForecastCommentS:
    case kListRaceCommentS:
    case kListKolCommentS:
    case kListKolNextMemoS:
    case kListPrevResultCommentS:
    case kListPrevForecastCommentS:
    case kListPrevRaceCommentS:
    case kListPrevKolCommentS:
    case kListPrevKolNextMemoS:
    case kListRaceOwner:
    case kListWork1S:
    case kListWork2S:
    case kListDateS:
    case kListPrevDateS:
    case kListTimeS:
    case kListPrevTimeS:
    case kListPrevWork1S:
    case kListPrevWork2S:
    case kListOwnerCheckType:
    case kListRaceOwnerCheckType:
    case kListCourseMark:
    case kListCourseGroup:
    case kListPrevCourseMark:
    case kListPrevCourseGroup:
    case kListDam:
    case kListCheckHorseCommentS:
    case kListBreederCheckType:
      return true;
    default:
      return false;
  }
}

// Tab 12 and item 74 give 007012000074. Stored widths are looked up by this text, so another
// format would no longer find those already kept.
std::string ListWidthKey(int tab, int item) { return StrFormat("007%3.3d%6.6d", tab, item); }

int ListStandardWidth(int item, int charWidth, int gridLine) {
  // Item 5 has a table width of 19: with a charWidth of 8 and a gridLine of 1 it gets 19 * 8 + 1 +
  // 4 = 157. An item outside the table counts as 0 wide and gets just gridLine + 4.
  return ListItemWidth(item) * charWidth + gridLine + 4;
}

int ListTabColumnWidth(int tab, int item, int charWidth, int gridLine, int limit) {
  if (IsListWidthItem(item)) {
    const int stored = GetColWidth(ListWidthKey(tab, item), limit);
    // A result of 0 stands for no stored width and falls through to the standard one.
    if (stored != 0) return stored;
  }
  return ListStandardWidth(item, charWidth, gridLine);
}

bool ListMarkSetInUse(int set) { return UmaMarkSetInUse(set); }

}  // namespace zelq
