/*
 * Fills an odds record for one race by asking the odds sources in a fixed order. Each load starts
 * with Prepare, which clears the record, so a load that fails leaves no odds of an earlier race
 * behind. LoadAll then goes through sources, body weights and result, with OddsFlags telling which
 * groups are already held. The entry points differ in the groups they want, in their treatment of
 * large fields and in what counts as success.
 */
#include "intake/odds/odds_loader.h"

#include <array>

#include "foundation/race_keys.h"
#include "intake/odds/odds_result.h"
#include "intake/odds/odds_sources.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/payout_rates.h"

namespace zelq {

namespace {

// The order is the priority: moving an entry changes which source's odds a race ends up with.
constexpr std::array<int, 6> kSourceOrder = {kSourceVotes, kSourceRealtime, kSourceSeries,
                                             kSourcePatV50, kSourceMjh, kSourceCsv};

// Clears the record and stores what the race's identity gives.
OddsRaceRef Prepare(std::string_view raceKey, std::string_view mmdd, TOddsData& odds,
                    const RaceAttributes& race, int runners) {
  ClearOddsData(odds, true);
  OddsRaceRef ref = MakeOddsRaceRef(raceKey, mmdd, runners);
  odds.RaceId = ref.raceId;
  odds.RaceKind = race.raceKind;
  odds.Grade = race.grade;
  odds.ClassCode = race.classCode;
  odds.RunnerCount = runners;
  for (int b = 0; b < kBetTypes; ++b) {
    odds.ReturnRates[static_cast<size_t>(b)] =
        static_cast<int16_t>(TakeoutRate(b, ref.raceId, race.grade, race.raceKind));
  }
  // From the race id's own date: on race day the calendar does not hold the
  // day until the final results come in.
  odds.ReturnRateClass = GetReturnRateClass(ref.raceId, race.grade, race.raceKind);
  return ref;
}

// Fields above 18 load no odds; `resultBeyond18` still loads their result.
bool LoadAll(const OddsRaceRef& ref, TOddsData& odds, uint8_t want, bool resultBeyond18 = false) {
  if (ref.runners < 1 || ref.raceId.size() != 16) return false;
  if (ref.runners > kMaxOddsHorses) {
    return resultBeyond18 && (want & kOddsResult) && LoadOddsResult(ref, odds);
  }
  uint8_t got = 0;
  for (int source : kSourceOrder) {
    // The flags are read anew each round, so once no wanted odds group is lacking the remaining
    // sources are not asked.
    if ((want & ~odds.OddsFlags & kOddsAllOdds) == 0) break;
    if (OddsSourceSwitchedOn(source)) got |= LoadOddsSource(source, ref, odds, want);
  }
  if ((want & kOddsBodyWeight) && LoadBodyWeights(ref, odds)) got |= kOddsBodyWeight;
  if ((want & kOddsResult) && LoadOddsResult(ref, odds)) got |= kOddsResult;
  // Ranking waits until here because the groups may come from different sources.
  RankOddsPopularity(odds, false);
  return got != 0;
}

}  // namespace

bool LoadRaceOdds(std::string_view raceKey, std::string_view mmdd, TOddsData& odds,
                  const RaceAttributes& race, int runners) {
  const OddsRaceRef ref = Prepare(raceKey, mmdd, odds, race, runners);
  // Bits set in OddsMask are kinds to leave out: a mask of 0x05 wants 0xFA. The cast drops the
  // high bits that ~ sets after promotion to int.
  return LoadAll(ref, odds, static_cast<uint8_t>(~odds.OddsMask));
}

bool LoadRaceOddsAllTypes(std::string_view raceKey, std::string_view mmdd, TOddsData& odds,
                          const RaceAttributes& race, int runners) {
  const OddsRaceRef ref = Prepare(raceKey, mmdd, odds, race, runners);
  return LoadAll(ref, odds, 0xFF, true);
}

bool LoadRaceOddsCompleting(std::string_view raceKey, std::string_view mmdd, TOddsData& odds,
                            const RaceAttributes& race, int runners) {
  const OddsRaceRef ref = Prepare(raceKey, mmdd, odds, race, runners);
  const bool loaded = LoadAll(ref, odds, 0xFF, true);
  // A false from LoadAll may only mean that the sources had nothing, which the stored race can
  // still make good, so just the unusable races are turned away here.
  if (ref.runners < 1 || ref.raceId.size() != 16) return false;
  const int lacking = CompleteOddsFromResult(ref, odds);
  // Ranked a second time because the completion may have added win odds.
  RankOddsPopularity(odds, false);
  // The flag test admits a race that got its win odds from the completion alone. One runner still
  // lacking gives false, though the record keeps what was loaded.
  return (loaded || (odds.OddsFlags & kOddsTanFukuWaku)) && lacking == 0;
}

int LoadRaceOddsFromSource(int source, std::string_view raceKey, std::string_view mmdd,
                           const RaceAttributes& race, int runners, TOddsData& odds) {
  if (source == 0) return LoadRaceOdds(raceKey, mmdd, odds, race, runners) ? 0 : 1;
  // Runs before the range check, so a refused source number also leaves the record cleared, with
  // its rates set.
  const OddsRaceRef ref = Prepare(raceKey, mmdd, odds, race, runners);
  if (source < 0 || source > kSourceConditionLast || runners < 1 || runners > kMaxOddsHorses) {
    return 1;
  }
  const uint8_t got = LoadOddsSource(source, ref, odds, static_cast<uint8_t>(~odds.OddsMask));
  RankOddsPopularity(odds, false);
  return got != 0 ? 0 : 1;
}

}  // namespace zelq
