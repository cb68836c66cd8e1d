#pragma once
// A horse's stored runs as the horse window reads them, for the horse tests
// that need a runner with runs to show.

#include <string>

#include "app/tvlm.h"
#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq::test {

// The stored runs dated before `date8`.
inline int StoredRunsBefore(const std::string& key, const std::string& date8) {
  O_UD horse;
  std::string um;
  if (Vlm().FindHorseByPedigreeNoStr(key, 0, horse.OUIndex) < 0 ||
      !Vlm().ReadUmaRecord(horse.OUIndex, um) || !Vlm().DecodeUmaRecord(um, horse)) {
    return -1;
  }
  int runs = 0;
  for (const OS_UD& r : horse.OURuns) {
    if (r.OSStatus != kRunEnd && RunDate8(r) < date8) ++runs;
  }
  return runs;
}

}  // namespace zelq::test
