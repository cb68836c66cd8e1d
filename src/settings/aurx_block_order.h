#pragma once
// The race-history files of one birth year (uma_files.h: first blocks,
// continuation blocks, index) as a rebuild made them, put in the order the
// old files had: each horse keeps the first-block number its old history
// had, so a rebuild from the same runs gives the files the registration
// wrote, byte for byte. Horses the old files did not hold follow in the
// order the rebuild made their blocks; continuation blocks keep their old
// places and new ones follow.

#include <string>
#include <string_view>

namespace zelq {

struct UmaRaceFileSet {
  std::string first, more, index;
};

// `built` as made (index entry b names block b); `oldIndex` and `oldMore`
// the index and continuation file before the rebuild (empty when missing).
UmaRaceFileSet KeepOldBlockNumbers(const UmaRaceFileSet& built, std::string_view oldIndex,
                                   std::string_view oldMore);

}  // namespace zelq
