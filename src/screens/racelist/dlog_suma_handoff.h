#pragma once
// "馬データ検索で一覧": the horses of a horse tally handed to the horse
// search, one line per group with a horse key, in the groups' order:
// "%8.8d[%4d位] " (key, position among all groups from 1), the kind's
// caption, "別集計", " (" + list title + ")" when there is one, and the four
// condition lines, each after a blank.

#include <array>
#include <string>

#include "screens/racelist/dlog_sum_group.h"

namespace zelq {

struct SumaHandOffView {
  const SumGroups* groups = nullptr;
  std::string kindCaption;              // ItemCaption style 3
  std::string listTitle;                // the window's list title
  std::array<std::string, 4> headerLines;  // SumHeaderLine 0-3
};

// The lines, each ended by CR LF; empty when no group has a horse key.
std::string SumaHandOffLines(const SumaHandOffView& view);

}  // namespace zelq
