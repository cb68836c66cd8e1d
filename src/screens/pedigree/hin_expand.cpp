// Expanding the pedigree search's rows into their breeding offspring.
#include <algorithm>

#include "screens/pedigree/hin_search.h"

namespace zelq {

void HinSearch::ResetExpansion() {
  for (THinData& row : Rows) {
    row.work &= static_cast<uint8_t>(~(kHinSiresSearched | kHinMaresSearched));
    row.relation.clear();
  }
  Depth = 0;
}

void HinSearch::RecomputeDepth() {
  int depth = 0;
  for (const THinData& row : Rows) depth = std::max(depth, row.Depth());
  if (depth == 0) {
    ResetExpansion();
  } else {
    Depth = depth;
  }
}

}  // namespace zelq
