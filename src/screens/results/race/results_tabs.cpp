/*
 * Decides which items the results grid shows on each tab, how wide the comment columns get and how
 * the runners are ordered. A fixed tab's list or a decoded user layout is the source for
 * BuildColumnItems, which filters it into a ColumnMap; FixedColumnCount and StretchColumns then
 * work on that map. Sorting is separate: SortRunnersByItem builds one text key per runner with
 * ResultSortKey and compares the keys as strings. The item lists are function-local statics, so
 * references to them stay valid after the call.
 */
#include "screens/results/race/results_tabs.h"

#include <algorithm>

#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/results/race/results_ext_index.h"
#include "screens/results/race/results_items.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// The outer index is the tab number and the inner order is the column order before filtering.
// ResultTabItems checks the tab against kResultFixedTabs alone, so the number of lists must match
// that constant.
const std::vector<std::vector<int>>& FixedTabLists() {
  static const std::vector<std::vector<int>> lists = {
      {0, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 4, 5, 6, 7, 8, 9, 51, 10, 11, 12, 13, 14, 15, 16, 17,
       18, 19, 20, 21, 22, 23, 106},
      {0, 2, 3, 96, 97, 139, 140, 141, 142, 143, 50, 5, 6, 16, 27, 28, 29, 30, 31, 32, 33, 34, 22, 82, 102,
       103},
      {0, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 50, 5, 6, 7, 8, 9, 60, 69, 14, 15, 16, 61, 189, 62, 63,
       64, 65, 66, 67, 68, 77, 100, 137, 194, 195, 196, 197, 198, 199, 200, 201},
      {0, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 50, 5, 6, 7, 8, 9, 60, 69, 14, 15, 16, 84, 189, 85, 86,
       87, 88, 89, 90, 91, 93, 101, 138},
      {48, 3, 96, 97, 139, 140, 141, 142, 143, 24, 49, 50, 5, 9, 51, 15, 25, 16, 13, 12, 26, 14, 112, 23,
       106, 127, 128, 98, 99, 181, 182},
      {0, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 50, 5, 43, 44, 45, 42, 46, 47, 187, 188},
      {0, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 50, 5, 6, 37},
      {0, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 50, 5, 6, 38},
      {0, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 50, 5, 6, 39},
      {0, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 50, 5, 6, 35, 36},
      {0, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 50, 5, 6, 40},
      {0, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 50, 5, 6, 41},
      {0, 1, 2, 50, 5, 6, 82, 113, 114, 115, 123, 116, 117, 118, 119, 120, 121, 122, 124},
  };
  return lists;
}

// List k - 1 belongs to user tab k; DefaultUserLayout relies on there being eight.
const std::vector<std::vector<int>>& DefaultUserLists() {
  static const std::vector<std::vector<int>> lists = {
      {0, 1, 2, 3, 96, 97, 50, 16, 17, 108, 71, 72, 73, 107, 110, 111},
      {0,  49, 48, 1,   2,   3,   96,  97, 4,  50, 5,  6,  7,  8,  79, 9,  51, 10,  81,  11,  59, 60,
       12, 13, 69, 14,  15,  112, 52,  16, 17, 108, 71, 72, 73, 107, 18, 19, 20, 80, 109, 21, 22, 23,
       106, 98, 99, 24, 25,  26,  35,  36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 82,  27,  28,  29,
       53, 30, 31, 54, 32,  33,  34,  83, 102, 103, 104, 105, 61, 62, 63, 64, 65, 66, 67, 68, 70, 77, 100,
       78, 84, 85, 86, 87,  88,  89,  90, 91, 92, 93, 101, 94, 55, 56, 57, 58, 95, 74, 75, 76},
      {0, 2, 3, 96, 97, 50, 5, 6, 16, 82, 109, 22, 61, 62, 63, 84, 85, 86, 45, 42, 20},
      {0, 2, 3, 96, 97, 50, 5, 6, 16, 29, 53, 30, 31, 54, 32, 33, 22},
      {0, 1, 2, 3, 96, 97, 50, 5, 6, 7, 8, 9, 11, 27, 95, 83},
      {0, 1, 2, 3, 50, 5, 6, 7, 9, 59, 60, 12, 14, 15, 52, 112, 51, 10, 23, 106, 98, 99, 16, 17, 71, 18, 19},
      {0, 2, 50, 6, 20, 27, 104, 29, 30, 105},
      {0, 2, 50, 17, 55, 56, 57, 58, 95, 72, 73, 78, 94},
  };
  return lists;
}

bool TabsIsExtItem(int item) { return ExtIndexSlotOfItem(item) >= 0; }

}  // namespace

std::string ResultTabTitle(int tab) {
  static const char8_t* const kTitles[kResultFixedTabs] = {
      u8"成績", u8"血統他", u8"前走", u8"次走", u8"上り", u8"全コメ", u8"結果コメ",
      u8"予想コメ", u8"馬コメ", u8"C馬コメ", u8"KOLコメ", u8"K次メモ", u8"最新成"};
  return tab >= 0 && tab < kResultFixedTabs ? detail::SjisFromU8(kTitles[tab]) : std::string();
}

const std::vector<int>& ResultTabItems(int tab) {
  static const std::vector<int> none;
  return tab >= 0 && tab < kResultFixedTabs ? FixedTabLists()[static_cast<size_t>(tab)] : none;
}

std::string DefaultUserLayout(int k) {
  if (k < 1 || k > 8) return {};
  return LayoutOfItems(DefaultUserLists()[static_cast<size_t>(k - 1)]);
}

// This is a listing order, not a code order: 202 to 204 come right after 49. Nothing derives it
// from the item lists above, so a new code has to be placed here by hand.
const std::vector<int>& ResultDialogOrder() {
  static const std::vector<int> order = {
      0, 49, 202, 203, 204, 48, 1, 2, 3, 96, 97, 139, 140, 141, 142, 143, 4, 50, 5, 6, 153, 154, 7, 151,
      192, 193, 8, 79, 209, 190, 9, 150, 51, 206, 207, 208, 10, 81, 11, 59, 60, 12, 13, 69, 14, 15, 52,
      112, 16, 17, 108, 71, 72, 73, 107, 110, 111, 129, 130, 131, 132, 133, 134, 18, 19, 20, 80, 210, 191,
      152, 109, 21, 126, 22, 23, 106, 127, 128, 183, 184, 185, 186, 98, 99, 181, 182, 24, 25, 26, 35, 36,
      42, 37, 43, 38, 44, 39, 45, 187, 188, 40, 46, 41, 47, 82, 27, 156, 155, 28, 205, 29, 53, 30, 31, 54,
      213, 214, 216, 215, 217, 32, 33, 34, 83, 102, 103, 104, 105, 61, 158, 62, 63, 64, 65, 66, 67, 135,
      170, 68, 157, 70, 77, 211, 100, 146, 147, 78, 137, 144, 163, 164, 167, 168, 169, 171, 218, 194,
      195, 196, 197, 198, 199, 200, 201, 84, 85, 86, 87, 88, 89, 90, 136, 175, 91, 92, 93, 212, 101, 148,
      149, 94, 138, 145, 165, 166, 172, 173, 174, 176, 219, 113, 114, 115, 116, 117, 118, 119, 120, 121,
      122, 123, 124, 125, 55, 56, 57, 58, 95, 74, 75, 76, 159, 160, 161, 162, 177, 178, 179, 180, 189};
  return order;
}

std::vector<int> UserLayoutItems(std::string_view layout) {
  std::vector<int> items;
  // An entry is three characters, a flag and a two-character code, and an incomplete tail is
  // ignored. Hidden entries count toward the limit too, because n advances on every pass.
  for (size_t at = 0, n = 0; at + 3 <= layout.size() && n < kResultMaxColumns; at += 3, ++n) {
    if (layout[at] != '1') continue;
    const int item = Code2ToInt(layout.substr(at + 1, 2));
    // A code outside the catalogue (a damaged setting) shows nothing.
    if (item >= 0 && item < kResultItemCount) items.push_back(item);
  }
  return items;
}

// Writes the format UserLayoutItems reads, with each entry flagged as shown.
std::string LayoutOfItems(const std::vector<int>& items) {
  std::string out;
  for (const int item : items) {
    out.push_back('1');
    out += IntToCode2(item);
  }
  return out;
}

std::string StarTabTitle(int k, std::string_view userTitle) {
  std::string title(TrimView(userTitle));
  // Cut to 20 bytes without splitting a double-byte character.
  size_t end = 0;
  while (end < title.size()) {
    const size_t len = IsSjisLead(static_cast<unsigned char>(title[end])) ? 2 : 1;
    // With 19 single bytes followed by a double-byte character, 19 + 2 exceeds 20 and the title
    // ends at 19 bytes.
    if (end + len > 20) break;
    end += len;
  }
  title.resize(end);
  // Tested after trimming, so a title of blanks also falls back to the digit.
  if (title.empty()) title = ZenkakuDigits(k);
  const std::string& star = SJ(u8"★");
  // The star goes on after the cut, so a caption can reach 22 bytes.
  if (title.compare(0, star.size(), star) != 0) title = star + title;
  return title;
}

int ColumnMap::ColumnItem(int col) const {
  if (col < 0) return -1;
  return static_cast<size_t>(col) < items.size() ? items[static_cast<size_t>(col)] : kResultNoItem;
}

// Walks the source once and drops items by tab, options and available data. Boundaries are entries
// in the source but never columns, so the flags are indexed by the columns kept so far and not by
// source position.
ColumnMap BuildColumnItems(const ColumnMapInputs& in) {
  ColumnMap map;
  // One more than the column limit, because a boundary after the last column sets the flag at
  // items.size().
  std::vector<bool> flags(kResultMaxColumns + 1, false);
  const bool userTab = in.tab >= kResultFixedTabs;
  const bool anyAdded = in.anyAddedTime || in.alwaysAddedTime;
  const bool extMayShow = in.extIndexColumns || userTab;
  for (size_t i = 0; i < in.source.size() && i < kResultMaxColumns; ++i) {
    const int item = in.source[i];
    if (item == kResultBoundary) {
      // Marks the left edge of the next column kept: 0, 1, boundary, 5 gives items 0, 1, 5 with
      // flag 2 set. If the item after the boundary is dropped, the line moves to the next one
      // shown, and two boundaries in a row make one line.
      flags[map.items.size()] = true;
      continue;
    }
    const int mark = HorseMarkOfItem(item);
    // Items from 194 up skip these mark rules whatever HorseMarkOfItem returns for them.
    if (mark >= 1 && item < 194) {
      if (in.noHorseMarks && !userTab) continue;
      // Mark 1 has no switch; marks 2 and up need their set turned on, on user tabs as well.
      if (mark >= 2 && !in.markSetOn[static_cast<size_t>(mark)]) continue;
    }
    // Stands outside the suppressInvalid block, so it takes effect whether or not invalid items
    // are hidden.
    if ((item == 23 || item == 106) && in.tab == 0 && in.noExtIndexOnTab0) continue;
    // From here on, an item is dropped when the race has no data for it, and user tabs are subject
    // to the same data tests except for the external indexes.
    if (in.suppressInvalid) {
      if (item == 51 && !anyAdded) continue;
      if (item == 12 && !in.anyPci) continue;
      if (item == 10 && !in.hasStandardTime) continue;
      if ((item == 26 || item == 52) && !in.anyLast3FRank) continue;
      if (TabsIsExtItem(item)) {
        // User tabs get past this and the two slot tests below, so an external index the user
        // placed there stays even without data.
        if (!extMayShow) continue;
        const auto slot = static_cast<size_t>(ExtIndexSlotOfItem(item));
        // On a fixed tab a mining slot is hidden just on the sort tab, while any other slot needs
        // a definition that loads.
        if (!userTab && in.extSlotMining[slot] && in.tab == kResultSortTab) continue;
        if (!userTab && !in.extSlotMining[slot] && !in.extSlotLoadable[slot]) continue;
      }
    }
    map.items.push_back(item);
  }
  // Trims the flags to one per column plus the closing edge, the size ColumnMap promises.
  flags.resize(map.items.size() + 1);
  map.boundary = std::move(flags);
  return map;
}

int FixedColumnCount(const ColumnMap& map) {
  return map.items.size() >= 2 && map.items[0] == 0 ? 1 : 0;
}

// Shares the width left by the other columns among one or two stretch columns. Both widths and
// defaults need an entry for every column of the map.
void StretchColumns(const ColumnMap& map, std::vector<int>& widths, const std::vector<int>& defaults,
                    int gridWidth, int visibleColumns, int fixedColumns, int scrollBarWidth) {
  const int count = static_cast<int>(map.items.size());
  // Goes on when at most one column is out of view: with 20 columns and 1 fixed, 18 visible pass
  // and 17 do not.
  if (visibleColumns + fixedColumns + 1 < count) return;
  int sum = 0, first = -1, second = -1, stretch = 0;
  for (int c = 0; c < count; ++c) {
    if (IsStretchItem(map.items[static_cast<size_t>(c)])) {
      ++stretch;
      if (first < 0) {
        first = c;
      } else if (second < 0) {
        second = c;
      }
    } else {
      sum += widths[static_cast<size_t>(c)];
    }
  }
  if (stretch == 0 || stretch >= 3) return;
  // With a grid of 1000, other columns totalling 600, a scroll bar of 16 and 17 columns, room is
  // 1000 - 600 - 16 - 17 - 7 = 360. A single stretch column gets all 360, two get 180 each.
  const int room = gridWidth - sum - scrollBarWidth - count - 7;
  const auto f = static_cast<size_t>(first);
  if (stretch == 2) {
    const auto s = static_cast<size_t>(second);
    const int half = room / 2;
    // A share below 80 falls back to the column's default width, which also covers a negative
    // room.
    widths[s] = half <= 79 ? defaults[s] : half;
    widths[f] = half < 80 ? defaults[f] : half;
  } else {
    widths[f] = room < 80 ? defaults[f] : room;
  }
}

// Keys are compared as text, so each number is padded to a fixed width; a leading space sorts
// before a digit, which puts 9 ahead of 10. Missing values are replaced by high numbers or a
// leading 1 to send them to the end.
std::string ResultSortKey(const S_SD& sd, const SU_SD& r, int item, int markIndex) {
  const std::string tie = StrFormat("%2d", r.RowPos > 0 ? r.RowPos : 99);
  const int time = r.RaceTime;
  switch (item) {
    case kResultCheckHorseMark: {
      // Check horses first, by their type.
      const int type = CheckHorses().CheckHorseType(r.Horse.UXCode.view());
      // The leading 0 for listed horses puts them ahead of the 1 given to the rest.
      return StrFormat("%1d%2d", type < 0 ? 1 : 0, type < 0 ? 0 : type) + tie;
    }
    case kResultRunTime:
      return StrFormat("%5d", time > 0 ? time : 99999) + tie;
    case kResultPci:
      // Subtracting makes the larger value sort first: 523 becomes 09477 and 480 becomes 09520.
      return StrFormat("%5.5d", 10000 - r.Pci) + tie;
    case kResultPassing: {
      std::string key;
      // Corners are compared from the first on, an empty one counting as 99.
      for (const uint8_t c : r.Corner) key += StrFormat("%2d", c > 0 ? c : 99);
      return key + tie;
    }
    case kResultAve3f:
    case kResultAve3fTime:
      // Carries no tie text, so equal results stay in horse-number order through the stable sort.
      return StrFormat("%5.5d", time - r.Last3F);
    case kResultLast3f:
      return StrFormat("%4d", r.Last3F > 0 ? r.Last3F : 9999) + tie;
    case kResultNinki:
      return StrFormat("%2d", r.Ninki > 0 ? r.Ninki : 99) + tie;
    case kResultLast3fPosition:
    case kResultLast3fPointDiff:
      // Compares the gap first, then whether the last corner is known, then that corner and the
      // run time. A negative gap becomes 9999 and sorts last.
      return StrFormat("%4d%1d%2.2d%5.5d", r.GapAt3F < 0 ? 9999 : r.GapAt3F, r.Corner[3] == 0 ? 1 : 0,
                       r.Corner[3], time) +
             tie;
    case kResultUmabanWakuColour:
      return StrFormat("%2d", r.Umaban) + tie;
    case kResultHorseNameS:
      return std::string(r.Horse.UXName.view()) + r.NameRest + tie;
    case kResultMining:
    case kResultMiningRank:
      // Rank 3 gives 00003 and rank 0 gives 10000, so unranked runners follow the ranked ones.
      return StrFormat("%c%4.4d", r.MiningRank == 0 ? '1' : '0', r.MiningRank) + tie;
    case kResultTaisenMining:
    case kResultTaisenMiningRank:
      return StrFormat("%c%4.4d", r.TmRank == 0 ? '1' : '0', r.TmRank) + tie;
    default:
      break;
  }
  const int mark = HorseMarkOfItem(item);
  if (mark >= 1 && item < 194) {
    // A mark without a palette index gets 999 and goes last, grouped there by the mark's own text.
    return StrFormat("%3d", markIndex >= 0 ? markIndex : 999) + r.UmaMarks[static_cast<size_t>(mark - 1)] +
           tie;
  }
  if (ExtIndexSlotOfItem(item) >= 0) {
    // Rank, then the value, larger first for an index ranked that way.
    int rank = 0;
    ResultExtIndexInfo info;
    const int32_t value = GetRunnerExtIndex(sd, r.Umaban, ResultsIndexOfItem(item), &rank, &info);
    // Rank decides first. For rankType 0 the value is turned round, so 850 becomes 00999150 and
    // sorts before 800, which becomes 00999200.
    return StrFormat("%4.4d%8.8d", rank, info.rankType == 0 ? 1000000 - value : value) +
           (rank != 0 ? "x" : "y") + tie;
  }
  return tie;
}

std::vector<int> SortRunnersByItem(const S_SD& sd, int item) {
  if (item <= 0) item = 0;
  std::vector<std::pair<std::string, int>> keys;
  for (int n = 1; n <= sd.EntryCount; ++n) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
    const int mark = HorseMarkOfItem(item);
    // The palette index is looked up here for mark items and handed to ResultSortKey; other items
    // pass -1, which they do not use.
    const int index = mark >= 1 && item < 194 ? UmaMarkIndex(r.UmaMarks[static_cast<size_t>(mark - 1)], mark) : -1;
    keys.emplace_back(ResultSortKey(sd, r, item, index), n);
  }
  // Compares the key alone, so runners with equal keys keep the ascending horse numbers in which
  // they were added.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> order;
  for (const auto& k : keys) order.push_back(k.second);
  return order;
}

}  // namespace zelq
