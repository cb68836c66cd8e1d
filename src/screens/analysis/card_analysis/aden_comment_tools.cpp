/*
 * Maps comment items to extraction conditions and shares out the grid's spare width among the long
 * comment columns. The condition lookup starts from the cursor's column and falls back to the
 * tab's other columns. The width calculation works on copies and returns a new list, so the caller
 * decides when to apply it.
 */
#include "screens/analysis/card_analysis/aden_comment_tools.h"

#include <algorithm>

#include "screens/analysis/card_analysis/aden_items.h"

namespace zelq {
namespace {

bool CtIn(int x, int lo, int hi) { return x >= lo && x <= hi; }

}  // namespace

int AdenCommentCondition(int x, bool search) {
  // The two item runs share one block of conditions: items 43 and 74 both give 135, or 146 for the
  // search.
  if (CtIn(x, 41, 47)) return (search ? 144 : 133) + x - 41;
  if (CtIn(x, 72, 78)) return (search ? 144 : 133) + x - 72;
  switch (x) {
    case kAdenJockeyComment:
    case kAdenJockeyCommentS:
      return search ? 164 : 162;
    case kAdenTrainerComment:
    case kAdenTrainerCommentS:
      return search ? 165 : 163;
    case kAdenKolComment:
    case kAdenKolCommentS:
      return search ? 170 : 168;
    case kAdenKolNextMemo:
    case kAdenKolNextMemoS:
      return search ? 171 : 169;
    case kAdenRaceComment:
    case kAdenRaceCommentS:
      return search ? 174 : 172;
    case kAdenPrevRaceComment:
    case kAdenPrevRaceCommentS:
      return search ? 175 : 173;
    case kAdenNameMeaning:
      return search ? 176 : 0;  // the meaning of the name: no has-a-comment condition
    case kAdenWork1:
    case kAdenWork1S:
      return search ? 194 : 192;
    case kAdenWork2:
    case kAdenWork2S:
      return search ? 195 : 193;
    case kAdenPrevForecastComment:
    case kAdenPrevForecastCommentS:
      return search ? 197 : 196;
    case kAdenWork3:
    case kAdenWork3S:
      return search ? 233 : 231;
    case kAdenWork4:
    case kAdenWork4S:
      return search ? 234 : 232;
    default:
      return 0;
  }
}

int AdenCommentToolCondition(const AdenLayout& l, int position, bool search) {
  const int code = AdenCommentCondition(AdenCursorCommentItem(l, position), search);
  if (code != 0) return code;
  // Else the first comment item of the tab that gives a condition.
  for (const int x : l.right) {
    // Only the right grid's columns are tried here, whereas AdenTabHasComment also counts the left
    // grid's.
    if (!IsAdenCommentItem(x)) continue;
    if (const int other = AdenCommentCondition(x, search); other != 0) return other;
  }
  return 0;
}

bool AdenTabHasComment(const AdenLayout& l) {
  return std::any_of(l.right.begin(), l.right.end(), IsAdenCommentItem) ||
         std::any_of(l.left.begin(), l.left.end(), IsAdenCommentItem);
}

bool IsAdenLongCommentItem(int x) {
  switch (x) {
    case kAdenJockeyComment:
    case kAdenTrainerComment:
    case kAdenKolComment:
    case kAdenKolNextMemo:
    case kAdenRaceComment:
    case kAdenPrevRaceComment:
    case kAdenWork1:
    case kAdenWork2:
    case kAdenPrevForecastComment:
    case kAdenWork3:
    case kAdenWork4:
      return true;
    default:
      // Items 72 to 78 are left out, so they keep their width although they have the same
      // conditions as 41 to 47.
      return CtIn(x, 41, 47);
  }
}

std::vector<int> AdenWidenLongComments(const AdenLayout& l, const std::vector<int>& widths,
                                       const std::vector<int>& defaults, int room) {
  std::vector<int> out = widths;
  // Columns beyond the shortest of the three lists are neither measured nor changed.
  const size_t n = std::min({l.right.size(), widths.size(), defaults.size()});
  if (!AdenTabHasComment(l)) return out;
  std::vector<size_t> longs;
  int others = 0, needed = 0;
  for (size_t c = 0; c < n; ++c) {
    if (IsAdenLongCommentItem(l.right[c])) {
      longs.push_back(c);
      // Long columns are measured at their default width, not the current one, so a column widened
      // before does not block the next calculation.
      needed += defaults[c];
    } else {
      others += widths[c];
    }
  }
  if (longs.empty() || longs.size() > 2 || others + needed > room) return out;
  // With room 1000, others 400 and 10 columns, 583 pixels remain: one long column gets 583, two
  // get 291 each because the division drops the remainder.
  const int share = (room - others - static_cast<int>(n) - 7) / static_cast<int>(longs.size());
  for (const size_t c : longs) out[c] = share < 80 ? defaults[c] : share;
  return out;
}

}  // namespace zelq
