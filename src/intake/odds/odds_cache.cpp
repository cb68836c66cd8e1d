/*
 * Serves win and place odds to callers from slots kept in the shared odds state. The getters go
 * through FilledSlot, which compares the slot's race key and calls Fill only on a mismatch;
 * SlotOdds then picks one value and its popularity out of the slot's arrays. The condition getters
 * wrap that path in AtCondition, because Fill takes its timing from shared settings and not from a
 * parameter. Slots are refilled in place, so a pointer from FilledSlot stands for its race only
 * until that slot is asked for another.
 */
#include "intake/odds/odds_cache.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/day_numbers.h"
#include "foundation/odds_timing.h"
#include "foundation/race_keys.h"
#include "foundation/jv_layouts_odds.h"
#include "intake/intake_state.h"
#include "intake/odds/odds_state.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/series_odds.h"

namespace zelq {

namespace {

constexpr int kCacheHorses = 28;

// Copies one race's odds into a slot that the caller has just reset. A return before the copying
// leaves the zeros in place, which read as no odds.
void Fill(OddsCacheSlot& slot, std::string_view raceKey, std::string_view mmdd, int runners) {
  OddsTimingSetting t;
  if (!GetOddsTimingSetting(t)) return;
  runners = std::clamp(runners, 0, kCacheHorses);
  // Method 8 takes t.value as the number of an odds source. The other methods read one series
  // record, whose horses count from 0 while the slot's count from 1.
  if (t.method != 8) {
    const std::string line = ReadJikeiOdds(raceKey, mmdd, {t.method, t.value, t.choice}, runners, 0);
    if (line.compare(0, 2, "O1") != 0) return;
    const jv::O1View o1(line);
    for (int n = 1; n <= runners; ++n) {
      const size_t h = static_cast<size_t>(n);
      slot.tan[h] = static_cast<int16_t>(o1.Int(jv::O1::OddsTansyoOdds, n - 1));
      slot.tanNinki[h] = static_cast<uint8_t>(o1.Int(jv::O1::OddsTansyoNinki, n - 1));
      slot.fukuLow[h] = static_cast<int16_t>(o1.Int(jv::O1::OddsFukusyoOddsLow, n - 1));
      slot.fukuHigh[h] = static_cast<int16_t>(o1.Int(jv::O1::OddsFukusyoOddsHigh, n - 1));
      slot.fukuNinki[h] = static_cast<uint8_t>(o1.Int(jv::O1::OddsFukusyoNinki, n - 1));
    }
    return;
  }
  if (t.value < 1 || t.value > 99) return;
  auto work = std::make_unique<TOddsData>();
  work->RunnerCount = runners;
  if (LoadRaceOddsFromSource(t.value, raceKey, mmdd, RaceAttributes{}, runners, *work) != 0) return;
  for (int n = 1; n <= std::min(runners, kMaxOddsHorses); ++n) {
    const size_t h = static_cast<size_t>(n);
    // The record's odds are wider than the slot's 16-bit fields: 40000 is stored as 32767 instead
    // of turning negative.
    slot.tan[h] = static_cast<int16_t>(std::min(work->TanOdds[h], 32767));
    slot.tanNinki[h] = work->TanNinki[h];
    slot.fukuLow[h] = static_cast<int16_t>(std::min(work->FukuOddsLow[h], 32767));
    slot.fukuHigh[h] = static_cast<int16_t>(std::min(work->FukuOddsHigh[h], 32767));
    slot.fukuNinki[h] = work->FukuNinki[h];
  }
}

}  // namespace

namespace {

// The slot of the race filled, or null where GetTanFukuOdds gives 0 for
// every horse.
const OddsCacheSlot* FilledSlot(std::string_view raceKey, std::string_view mmdd, int slotNo, int runners,
                                std::string_view timeText) {
  if (slotNo < 1 || slotNo > 4 || !IsRaceKey(raceKey)) return nullptr;
  OddsState& state = Intake().Odds();
  OddsCacheSlot& slot = state.cache[static_cast<size_t>(slotNo)];
  const std::string key(PartOf(raceKey, race_key::Race));
  if (slot.raceKey != key) {
    // The reset must come first: Fill writes only horses 1 to runners and may write none, so odds
    // of the former race would otherwise remain. The key is stored even when Fill finds nothing,
    // so the zeros are kept and the source is not read again for each horse.
    slot = OddsCacheSlot{};
    slot.raceKey = key;
    state.cacheLastSlot = slotNo;
    state.cacheLastMinutes = ParseHhmm(timeText);
    Fill(slot, key, mmdd, runners);
  }
  return &slot;
}

CachedOdds SlotOdds(const OddsCacheSlot& slot, int horse, int item) {
  if (horse < 1 || horse > kCacheHorses) return {};
  const size_t h = static_cast<size_t>(horse);
  switch (item) {
    case 0: return {slot.tan[h], slot.tanNinki[h]};
    case 1: return {slot.fukuLow[h], slot.fukuNinki[h]};
    case 2: return {slot.fukuHigh[h], slot.fukuNinki[h]};
    default: return {};
  }
}

// Puts condition n and the race's start in force for `look` and the
// user's timing choice back afterwards.
template <class Look>
void AtCondition(int n, std::string_view startTime, Look look) {
  SharedState& s = Shared();
  const int savedCond = s.JikeiCondNo, savedStart = s.JikeiStartMinutes;
  // Both values must be set before look runs, since a fill inside it uses the timing in force at
  // that moment.
  s.JikeiCondNo = n;
  s.JikeiStartMinutes = ParseHhmm(startTime);
  // A start of "15:40" reaches look as "1540". The view points into this local string, so look
  // must not keep it.
  std::string hhmm(startTime);
  std::erase(hhmm, ':');
  look(std::string_view(hhmm));
  s.JikeiCondNo = savedCond;
  s.JikeiStartMinutes = savedStart;
}

}  // namespace

CachedOdds GetTanFukuOdds(std::string_view raceKey, std::string_view mmdd, int slotNo, int horse,
                          int item, int runners, std::string_view timeText) {
  if (slotNo == 0) {
    Shared().messenger().Show(std::string(mmdd) + "/" + std::string(raceKey) + "/" +
                              std::string(timeText));
    return {};
  }
  // The horse number is checked before FilledSlot so that a bad one cannot set off a load.
  if (slotNo < 1 || slotNo > 4 || horse < 1 || horse > kCacheHorses || !IsRaceKey(raceKey)) return {};
  const OddsCacheSlot* slot = FilledSlot(raceKey, mmdd, slotNo, runners, timeText);
  return slot != nullptr ? SlotOdds(*slot, horse, item) : CachedOdds{};
}

CachedOdds GetTanFukuOddsAtCondition(std::string_view raceKey, std::string_view mmdd, int n, int horse,
                                     int item, int runners, std::string_view startTime) {
  CachedOdds c;
  AtCondition(n, startTime, [&](std::string_view hhmm) {
    // n is the slot as well as the condition, so the conditions of one race do not push each other
    // out of the cache.
    c = GetTanFukuOdds(raceKey, mmdd, n, horse, item, runners, hhmm);
  });
  return c;
}

RaceCachedOdds GetRaceOddsAtCondition(std::string_view raceKey, std::string_view mmdd, int n, int item,
                                      int runners, std::string_view startTime) {
  RaceCachedOdds all{};
  if (n < 1 || n > 4) return all;
  AtCondition(n, startTime, [&](std::string_view hhmm) {
    if (const OddsCacheSlot* slot = FilledSlot(raceKey, mmdd, n, runners, hhmm)) {
      for (int h = 1; h <= kCacheHorses; ++h) all[static_cast<size_t>(h)] = SlotOdds(*slot, h, item);
    }
  });
  return all;
}

// Emptying raceKey is what forces the next refill. FilledSlot resets the whole slot then, so the
// place odds may keep old values here.
void ClearOddsCache() {
  for (OddsCacheSlot& slot : Intake().Odds().cache) {
    slot.tan.fill(0);
    slot.raceKey.clear();
  }
}

}  // namespace zelq
