#include "foundation/text_case.h"

#include <algorithm>

#include "foundation/cp932.h"

namespace zelq {
namespace {

// Folds byte `c`; `trail` tells whether it is the second byte of a pair and
// is updated for the next byte.
inline unsigned char FoldStep(unsigned char c, bool& trail) {
  if (trail) {
    trail = false;
    return c;
  }
  if (IsSjisLead(c)) {
    trail = true;
    return c;
  }
  return AsciiUpper(c);
}

}  // namespace

std::string UpperCaseSjis(std::string_view text) {
  std::string out(text);
  bool trail = false;
  for (char& ch : out) ch = static_cast<char>(FoldStep(static_cast<unsigned char>(ch), trail));
  return out;
}

int CompareTextCI(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  bool trailA = false;
  bool trailB = false;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char fa = FoldStep(static_cast<unsigned char>(a[i]), trailA);
    const unsigned char fb = FoldStep(static_cast<unsigned char>(b[i]), trailB);
    if (fa != fb) return fa < fb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool StartsWithCI(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && CompareTextCI(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace zelq
