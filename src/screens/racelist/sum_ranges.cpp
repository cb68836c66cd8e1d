// Range groups' captions.
#include "screens/racelist/sum_ranges.h"

#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"

namespace zelq {

// Lengths are bytes of the trimmed text: up to l1 it takes the long prefix, between l1 and l2 the
// short one, and from l2 on the input returns untrimmed.
std::string ShortRangeCaption(std::string_view formatted, int l1, int l2) {
  const std::string_view t = TrimBlanks(formatted);
  if (static_cast<int>(t.size()) > l1) {
    if (static_cast<int>(t.size()) < l2) return SJ(u8"指 ") + std::string(t);
    return std::string(formatted);
  }
  return SJ(u8"指定 ") + std::string(t);
}

}  // namespace zelq
