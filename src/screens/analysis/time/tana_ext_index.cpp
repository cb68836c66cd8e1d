/*
 * Gives each race row the index or mining figures of its winner and records in the list's state
 * what was loaded. The loaders walk all rows first and fill in the state only afterwards, so the
 * title, order and format describe values that are already in place. An index file must supply a
 * value for each row or the whole load is undone, while a mining load accepts gaps. Both go
 * through the same reader slot.
 */
#include "screens/analysis/time/tana_ext_index.h"

#include <string>

#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"

namespace zelq {

namespace {

constexpr int kTanaExtSlot = 0;

// The horse number is padded to two digits, so winner 7 adds "07" to the race key.
std::string WinnerRunnerKey(const TanaRec& r) {
  return r.RaceKey + StrFormat("%2.2d", r.TopUmaban[1]);
}

void NoValue(TanaRec& r) {
  r.ExtValue = kTanaNoExtValue;
  r.ExtValue2 = kTanaNoExtValue;
  r.ExtRank = 0;
}

// Walks all rows, not just the shown ones, so the values are there when another distance is
// chosen. `f` stops the walk by returning false; the closing progress call with 0 is made even
// then.
void EachRow(TanaRows& rows, const TanaExtProgress& progress,
             const std::function<bool(TanaRec&)>& f) {
  const int all = static_cast<int>(rows.AllRows.size());
  for (int i = 0; i < all; ++i) {
    if (progress) progress(i + 1, all);
    if (!f(*rows.AllRows[static_cast<size_t>(i)])) break;
  }
  if (progress) progress(0, all);
}

}  // namespace

void ClearTanaExtIndex(TanaRows& rows, TanaExtState& ext) {
  for (auto& r : rows.AllRows) NoValue(*r);
  ext = TanaExtState{};
}

TanaExtLoad LoadTanaExtIndex(TanaRows& rows, TanaExtState& ext, int n,
                             const TanaExtProgress& progress) {
  // Clearing comes before the selection, so a definition that can't be selected also leaves the
  // previous index unloaded.
  ClearTanaExtIndex(rows, ext);
  if (!SelectExtIndex(n, kTanaExtSlot)) return TanaExtLoad::kNotSelectable;
  bool whole = true;
  EachRow(rows, progress, [&](TanaRec& r) {
    int rank = 0;
    int32_t compare = kTanaNoExtValue;
    const int32_t v =
        ReadExtIndex(WinnerRunnerKey(r), r.MonthDay, r.Tosu, kTanaExtSlot, true, &compare, &rank);
    // One missing value ends the walk; the rows filled so far are cleared below.
    if (v == kExtIndexMissing) {
      whole = false;
      return false;
    }
    r.ExtValue = v;
    r.ExtValue2 = compare;
    // Without the lower bound, a rank of -1 would be stored as 255.
    r.ExtRank = static_cast<uint8_t>(std::max(rank, 0));
    return true;
  });
  if (!whole) {
    ClearTanaExtIndex(rows, ext);
    return TanaExtLoad::kMissing;
  }
  const ExtIndexSlot& d = Marks().ExtIndexSlots[kTanaExtSlot];
  ext.ExtKind = kTanaExtFile;
  ext.ExtTitle = std::string(TrimView(d.name));
  ext.ExtOrder = d.order;
  ext.ExtFormat = d.valueType;
  return TanaExtLoad::kLoaded;
}

bool LoadTanaMining(TanaRows& rows, TanaExtState& ext, int tag, const TanaExtProgress& progress) {
  // An unknown tag returns before anything is touched, so what was loaded stays.
  if (tag != kTanaExtMining && tag != kTanaExtMatchMining) return false;
  for (auto& r : rows.AllRows) NoValue(*r);
  // The mining reader keeps its race in the slot an index file used before.
  Marks().ExtIndexSlots[kTanaExtSlot].raceKey.clear();
  EachRow(rows, progress, [&](TanaRec& r) {
    const std::string key = WinnerRunnerKey(r);
    int rank = 0;
    if (tag == kTanaExtMining) {
      int32_t compare = kTanaNoExtValue;
      r.ExtValue = LoadMiningExtIndex(key, r.Tosu, kTanaExtSlot, &rank, &compare);
      r.ExtValue2 = compare;
    } else {
      int score = 0, gap = 0;
      // A race without match-type data keeps no value rather than a score of 0.
      if (GetTmMiningScore(RaceKeyToRaceId(key, r.MonthDay), false, &score, &gap, &rank)) {
        r.ExtValue = score;
        r.ExtValue2 = gap;
      }
    }
    r.ExtRank = static_cast<uint8_t>(std::max(rank, 0));
    return true;
  });
  ext.ExtKind = tag;
  ext.ExtTitle = tag == kTanaExtMining ? SJ(u8"マイニング") : SJ(u8"対戦型マイニング");
  ext.ExtOrder = tag == kTanaExtMining ? 0 : 1;
  ext.ExtFormat = tag == kTanaExtMining ? 2 : 3;
  return true;
}

// Rows before `first` keep their loaded values, and a `first` at or past the end changes nothing.
void ZeroAddedExtValues(TanaRows& rows, const TanaExtState& ext, size_t first) {
  if (!ext.Loaded()) return;
  for (size_t i = first; i < rows.AllRows.size(); ++i) {
    TanaRec& r = *rows.AllRows[i];
    r.ExtValue = 0;
    r.ExtValue2 = 0;
    r.ExtRank = 0;
  }
}

}  // namespace zelq
