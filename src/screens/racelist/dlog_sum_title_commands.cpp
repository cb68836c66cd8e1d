// The group-name commands of the summary grid.
#include "screens/racelist/dlog_sum_title_commands.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/str_format.h"

namespace zelq {

// Turns a group-name command into a span of group indexes, both ends included, and a span into
// text, either names or codes. Tag 0 takes all groups; tags 1 and 2 run up to or on from the
// current group and need a clicked group row. Both text routines clamp the span to the existing
// groups.
SumGroupSpan TitleCommandSpan(int tag, int current, int groupCount, bool groupRowClicked) {
  if (groupCount <= 0) return {};
  if (tag == 0) return {0, groupCount - 1};
  if (!groupRowClicked || current < 0 || current >= groupCount) return {};
  if (tag == 1) return {0, current};
  if (tag == 2) return {current, groupCount - 1};
  return {};
}

std::string ClipAllTitlesText(int kind, const SumGroups& groups, SumGroupSpan span,
                              const std::function<std::string(int kind, std::string_view code)>& shortName) {
  std::string out;
  const int last = std::min(span.to, static_cast<int>(groups.size()) - 1);
  for (int i = std::max(span.from, 0); i <= last; ++i) {
    const std::string& key = groups[static_cast<size_t>(i)].key;
    std::string text;
    if ((kind == 1 || kind == 2) && shortName) {
      text = shortName(kind, key);
    } else if (kind == 3) {
      // The first character is the foreign-bred sign.
      text = key.size() > 1 ? key.substr(1, 36) : std::string();
    } else {
      text = key;
    }
    // A blank name still gets its line, so lines stay in step with the groups.
    out += StripSpaces(text, 99) + "\r\n";
  }
  // Line breaks alone count as no text.
  if (StripSpaces(out, out.size()).find_first_not_of("\r\n") == std::string::npos) return {};
  return out;
}

SumTitleList ListUpperTitles(int kind, const SumGroups& groups, SumGroupSpan span) {
  SumTitleList out;
  const int last = std::min(span.to, static_cast<int>(groups.size()) - 1);
  for (int i = std::max(span.from, 0); i <= last; ++i) {
    const TDLDosu& g = groups[static_cast<size_t>(i)];
    if (kind == 1 || kind == 2) {
      out.text += g.key + "\r\n";
    } else if (kind == 3) {
      // Horse numbers are zero-padded to eight digits and joined without separators: 123 becomes
      // 00000123.
      out.text += StrFormat("%8.8d", g.keyNum);
    }
  }
  if (out.text.empty()) return {};
  out.what = kind == 1 ? SumTitleList::kJockeys : kind == 2 ? SumTitleList::kTrainers : SumTitleList::kHorses;
  return out;
}

}  // namespace zelq
