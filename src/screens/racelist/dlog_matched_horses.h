#pragma once
// The horses behind one group of a horse-data kind of the tally (22-27,
// 155): the distinct horses of the aggregation range, past its filters,
// whose value of the kind equals the group's text. The matched-horses
// window (dlog_ul_list.h) lists them.

#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_sum_engine.h"

namespace zelq {

struct MatchedHorses {
  enum Status { kNoRange, kNoHorseData, kFound };
  Status status = kNoRange;
  std::string title;           // "【" + short name + "】" + group text
  std::vector<TUList> horses;  // sorted by horse key, one per horse
};

// The short name of a horse-data kind for the title ("馬主" .. "産地");
// empty for other kinds.
std::string MatchedKindShortName(int kind);

// The text "馬データを読み込んで下さい" shown instead of the summary grid.
std::string MatchedHorsesNeedDataText();

// The horses of the group `text` of the engine's current kind. The entries
// are copies, so the list stays whole whatever the race list reads next.
MatchedHorses ShowMatchedHorses(SumEngine& e, std::string_view text);

}  // namespace zelq
