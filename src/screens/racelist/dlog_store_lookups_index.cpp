// The race search's external indexes: the data service's mining values, the
// match-type mining scores and the user's index files, each through index
// slot 0 as the race list's index loads use it.
#include <string>

#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/racelist/dlog_store_lookups.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

constexpr int kSearchIndexSlot = 0;

}  // namespace

ExtIndexValue StoreSearchLookups::ExtIndex(int kind, std::string_view raceId, int no, int runners) {
  ExtIndexValue v;
  if (raceId.size() < 16) return v;
  const std::string horse = StrFormat("%2.2d", no);
  if (kind == 1) {
    int score = 0, gap = 0, rank = 0;
    if (GetTmMiningScore(std::string(PartOf(raceId, race_id::Race)) + horse, false, &score, &gap,
                         &rank)) {
      v = {score, rank, gap};
    }
    return v;
  }
  const std::string runnerKey = RaceIdToRaceKey(PartOf(raceId, race_id::Race)) + horse;
  int32_t compare = kExtIndexNone;
  if (kind == 0) {
    v.value = LoadMiningExtIndex(runnerKey, runners, kSearchIndexSlot, &v.rank, &compare);
  } else {
    v.value = ReadExtIndex(runnerKey, PartOf(raceId, race_id::MonthDay), runners, kSearchIndexSlot,
                           false, &compare, &v.rank);
  }
  v.gap = compare;
  return v;
}

bool StoreSearchLookups::SelectExtIndex(int n, std::string* title) {
  if (n < 0) {
    // The mining readers keep their race in the slot; one an index file
    // read before must not answer for them.
    Marks().ExtIndexSlots[kSearchIndexSlot].raceKey.clear();
    return true;
  }
  if (!zelq::SelectExtIndex(n, kSearchIndexSlot)) return false;
  if (title != nullptr) *title = std::string(TrimView(Marks().ExtIndexSlots[kSearchIndexSlot].name));
  return true;
}

}  // namespace zelq
