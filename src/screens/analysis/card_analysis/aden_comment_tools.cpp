#include "screens/analysis/card_analysis/aden_comment_tools.h"

#include <algorithm>

namespace zelq {
namespace {

bool CtIn(int x, int lo, int hi) { return x >= lo && x <= hi; }

}  // namespace

int AdenCommentCondition(int x, bool search) {
  if (CtIn(x, 41, 47)) return (search ? 144 : 133) + x - 41;
  if (CtIn(x, 72, 78)) return (search ? 144 : 133) + x - 72;
  switch (x) {
    case 85:
    case 87:
      return search ? 164 : 162;
    case 86:
    case 88:
      return search ? 165 : 163;
    case 111:
    case 113:
      return search ? 170 : 168;
    case 112:
    case 114:
      return search ? 171 : 169;
    case 115:
    case 116:
      return search ? 174 : 172;
    case 117:
    case 118:
      return search ? 175 : 173;
    case 128:
      return search ? 176 : 0;  // the meaning of the name: no has-a-comment condition
    case 141:
    case 142:
      return search ? 194 : 192;
    case 143:
    case 144:
      return search ? 195 : 193;
    case 145:
    case 146:
      return search ? 197 : 196;
    case 221:
    case 222:
      return search ? 233 : 231;
    case 223:
    case 224:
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
    case 85:
    case 86:
    case 111:
    case 112:
    case 115:
    case 117:
    case 141:
    case 143:
    case 145:
    case 221:
    case 223:
      return true;
    default:
      return CtIn(x, 41, 47);
  }
}

std::vector<int> AdenWidenLongComments(const AdenLayout& l, const std::vector<int>& widths,
                                       const std::vector<int>& defaults, int room) {
  std::vector<int> out = widths;
  const size_t n = std::min({l.right.size(), widths.size(), defaults.size()});
  if (!AdenTabHasComment(l)) return out;
  std::vector<size_t> longs;
  int others = 0, needed = 0;
  for (size_t c = 0; c < n; ++c) {
    if (IsAdenLongCommentItem(l.right[c])) {
      longs.push_back(c);
      needed += defaults[c];
    } else {
      others += widths[c];
    }
  }
  if (longs.empty() || longs.size() > 2 || others + needed > room) return out;
  const int share = (room - others - static_cast<int>(n) - 7) / static_cast<int>(longs.size());
  for (const size_t c : longs) out[c] = share < 80 ? defaults[c] : share;
  return out;
}

}  // namespace zelq
