/*
 * Supplies external index values for the runners of a card and for their past runs, with the
 * mining prediction taking over when the configured number is 0 or below. Card values are read a
 * whole slot at a time into card.indexes.ext and served from there. Past-run values are read one
 * run at a time into a map that outlives the cards, until ForgetRunExtIndexes empties it. Both
 * paths load a definition into the same borrowed reader slot, so SelectExtIndex has to succeed
 * right before the definition's fields or ReadExtIndex are used.
 */
#include "screens/racecard/card/card_ext_indexes.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

constexpr int kExtWorkSlot = 2;  // the index reader's slot the card borrows
constexpr int kMiningValueType = 2;

bool CardExtSlotValid(int slot) { return slot >= 0 && slot < kCardExtSlots; }

// Reads the slot for every runner of the card.
void ReadCardExtSlot(RaceCard& card, int slot) {
  // The slot is marked read before the definition is loaded. If loading fails, the slot stays
  // untitled with kExtIndexNone for each row, and later calls do not try again until the slot is
  // reset.
  CardExtSlot& s = card.indexes.ext[static_cast<size_t>(slot)];
  s = CardExtSlot{};
  s.read = true;
  s.values.fill(kExtIndexNone);
  const int number = Shared().DenmaMain.IndexNo[static_cast<size_t>(slot)];
  // Rows are 1-based, so element 0 stays unused. The count is held to the runners really present
  // and to the array's capacity, whichever is smallest.
  const int count = std::min({card.runnerCount, static_cast<int>(card.runners.size()), kExtIndexHorses});
  if (number <= 0) {
    s.title = SJ(u8"マイニング");
    s.valueType = kMiningValueType;
    s.smallerFirst = true;
    for (int n = 1; n <= count; ++n) {
      const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
      // A runner without a prediction keeps no value rather than a time of 0.
      if (r.OUMiningTime > 0) s.values[static_cast<size_t>(n)] = r.OUMiningTime;
      s.ranks[static_cast<size_t>(n)] = r.OUMiningRank;
    }
    return;
  }
  if (!SelectExtIndex(number - 1, kExtWorkSlot)) return;
  const ExtIndexSlot& def = Marks().ExtIndexSlots[kExtWorkSlot];
  s.title = std::string(TrimView(def.name));
  s.valueType = def.valueType;
  s.smallerFirst = def.order != 0;
  const std::string mmdd = card.header.month + card.header.dayOfMonth;
  for (int n = 1; n <= count; ++n) {
    const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
    int32_t compare = 0;
    int rank = 0;
    // The key ends in the horse number as two digits (5 gives "05"), while the result is stored by
    // row.
    s.values[static_cast<size_t>(n)] =
        ReadExtIndex(card.raceKey + StrFormat("%2.2d", r.OUUmaban), mmdd, card.runnerCount, kExtWorkSlot, false,
                     &compare, &rank);
    s.ranks[static_cast<size_t>(n)] = rank;
  }
}

struct RunExtValue {
  int32_t value = kExtIndexNone;
  int rank = 0;
  int valueType = 0;
};
// Past runs' values by definition number and the run's key and "mmdd".
std::map<std::tuple<int, std::string, std::string>, RunExtValue>& RunExtCache() {
  static std::map<std::tuple<int, std::string, std::string>, RunExtValue> cache;
  return cache;
}

}  // namespace

int RunExtIndexSlot(int item) {
  // Items come in pairs that share a slot: 73 gives 2 / 2 + 1 = 2, and 74 gives 3 / 2 + 1 = 2 by
  // integer division.
  if (item >= 71 && item <= 76) return (item - 71) / 2 + 1;
  return 0;
}

std::string RunExtIndexName(int number) {
  if (number <= 0 || !SelectExtIndex(number - 1, kExtWorkSlot)) return {};
  return std::string(TrimView(Marks().ExtIndexSlots[kExtWorkSlot].name));
}

int RunExtIndexOrder(int slot) {
  if (!CardExtSlotValid(slot)) return 0;
  const int number = Shared().UmaData.IndexNo[static_cast<size_t>(slot)];
  if (number <= 0) return 1;
  if (!SelectExtIndex(number - 1, kExtWorkSlot)) return 0;
  return Marks().ExtIndexSlots[kExtWorkSlot].order;
}

void ForgetRunExtIndexes() { RunExtCache().clear(); }

int32_t RunExtIndexValue(const O_UD& runner, OS_UD& run, int slot, int* rank, int* valueType) {
  *rank = 0;
  *valueType = 0;
  if (!CardExtSlotValid(slot) || !Shared().UmaData.WindowFlag.IsOn(kRunIndexSwitch)) return kExtIndexNone;
  // This relies on the order of the status values: the range from kRunLoaded through
  // kRunReloadFailed passes.
  if (run.OSStatus < kRunLoaded || run.OSStatus > kRunReloadFailed) return kExtIndexNone;
  const int number = Shared().UmaData.IndexNo[static_cast<size_t>(slot)];
  if (number <= 0) {
    LoadMining(runner, run);
    *valueType = kMiningValueType;
    *rank = run.OSMiningRank;
    return run.OSMiningTime > 0 ? run.OSMiningTime : kExtIndexNone;
  }
  const std::string key = RunRunnerKey(run), mmdd = run.OSMonth.str() + run.OSDay.str();
  // The entry is inserted before the read, so a definition that does not load is remembered as "no
  // value" too. The key holds the definition number, not the slot, so two slots with the same
  // definition share their values.
  auto [it, fresh] = RunExtCache().try_emplace({number, key, mmdd});
  RunExtValue& v = it->second;
  if (fresh && SelectExtIndex(number - 1, kExtWorkSlot)) {
    v.valueType = Marks().ExtIndexSlots[kExtWorkSlot].valueType;
    int32_t compare = 0;
    v.value = ReadExtIndex(key, mmdd, run.OSSyussoTosu, kExtWorkSlot, false, &compare, &v.rank);
  }
  *rank = v.rank;
  *valueType = v.valueType;
  return v.value;
}

int CardExtIndexSlot(int item) {
  if (item >= 204 && item <= 209) return (item - 204) / 2 + 1;
  return 0;
}

const CardExtSlot& CardExtSlotData(RaceCard& card, int slot) {
  // An invalid slot falls back to slot 0, so the reference returned is always into the card's own
  // array.
  slot = CardExtSlotValid(slot) ? slot : 0;
  CardExtSlot& s = card.indexes.ext[static_cast<size_t>(slot)];
  if (!s.read) ReadCardExtSlot(card, slot);
  return s;
}

int32_t CardExtIndexValue(RaceCard& card, int row, int slot, int* rank) {
  *rank = 0;
  if (!CardExtSlotValid(slot) || card.kind != kCardNormal) return kExtIndexNone;
  if (!Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch)) return kExtIndexNone;
  const CardExtSlot& s = CardExtSlotData(card, slot);
  if (row < 1 || row > card.runnerCount || row > static_cast<int>(card.runners.size()) || row > kExtIndexHorses) {
    return kExtIndexNone;
  }
  const int32_t value = s.values[static_cast<size_t>(row)];
  *rank = s.ranks[static_cast<size_t>(row)];
  // The copy on the runner is made for the asked row alone, and a missing value is copied as well.
  // The rank is clamped because the runner keeps it in one byte.
  if (slot == 0) {
    O_UD& r = card.runners[static_cast<size_t>(row - 1)];
    r.OUIndexValue = value;
    r.OUIndexRank = static_cast<uint8_t>(std::clamp(*rank, 0, 255));
  }
  return value;
}

}  // namespace zelq
