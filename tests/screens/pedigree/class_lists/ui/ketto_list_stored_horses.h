#pragma once
// The horses the store holds for a sire in one birth year, read from the
// horse index files as the class lists count them, for the class list's
// window tests.

#include <string>
#include <string_view>

#include "foundation/data_paths.h"
#include "store/keyed_record_file.h"
#include "store/uma_index_entry.h"

namespace zelq::test {

inline int StoredSireHorses(int sire, int birthYear) {
  int n = 0;
  for (int part = 1; part <= 2; ++part) {
    std::string bytes;
    if (!ReadStoreFileWhole(UmaIndexPath(birthYear, part), &bytes)) continue;
    for (size_t at = 0; at + 64 <= bytes.size(); at += 64) {
      UmaIndexEntry e;
      if (UmaStorePart::SetUmaEntryFromIndex(e, std::string_view(bytes).substr(at, 64), part,
                                             birthYear) &&
          e.UXKtF1Code == sire) {
        ++n;
      }
    }
  }
  return n;
}

}  // namespace zelq::test
