#pragma once
// The texts a race list request hands the new window beside its races: the
// entries of "レース検索で一覧　(レースID+データ)" and the description list
// of a past-run search go to work data 1 ("ワーク１"), the pair list (each
// run with the race id of the runner it was found for) to work data 2.
// Every line is a 10-character run key followed by its text; lines without
// such a key are left out.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/open_requests.h"

namespace zelq {

using KeyedTexts = std::vector<std::pair<std::string, std::string>>;

// Work data 1 and 2 of a request; both empty when it hands none.
std::array<KeyedTexts, 2> RequestWorkData(const DispRaceListDlogReq& r);
std::array<KeyedTexts, 2> RequestWorkData(const DispRaceSearchReq& r);

}  // namespace zelq
