/*
 * Counts the runs before the first end entry, or the whole list when it has none.
 */
#include "store/o_ud.h"

namespace zelq {

size_t RunCount(const O_UD& horse) {
  size_t n = 0;
  while (n < horse.OURuns.size() && !IsEndEntry(horse.OURuns[n])) ++n;
  return n;
}

}  // namespace zelq
