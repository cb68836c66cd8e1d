/*
 * Decides which bet types a race sold and how its horses spread over the eight brackets. The forms
 * that take a race key turn it into facts with RaceFactsOf and pass them, with the built-in table,
 * to the "...Of" forms that hold the rules. Sale depends on the year, the field size and the
 * table's own sale entries.
 */
#include "intake/odds/sale_rules.h"

#include "intake/odds/odds_record.h"
#include "intake/odds/race_facts.h"

namespace zelq {

namespace {
constexpr int kSmallFieldUntil = 2005;  // fields of 8 or fewer sold bracket quinella
}

int WakuRunnerCount(int bracket, int runners) {
  if (bracket < 1 || bracket > 8 || runners <= 0) return 0;
  if (runners <= 8) return bracket <= runners ? 1 : 0;
  // The remainder goes one each to the highest brackets: with 10 runners every bracket has 1 and
  // brackets 7 and 8 have 2.
  return runners / 8 + (bracket > 8 - runners % 8 ? 1 : 0);
}

int HorseBracket(int horse, int runners) {
  if (horse < 1 || horse > runners) return 0;
  int last = 0;
  for (int b = 1; b <= 8; ++b) {
    // last is the highest horse number placed so far: with 10 runners it is 6 after bracket 6 and
    // 8 after bracket 7, so horse 8 is in bracket 7.
    last += WakuRunnerCount(b, runners);
    if (horse <= last) return b;
  }
  return 0;
}

bool IsWakuPairValid(int a, int b, int runners) {
  // With 9 runners only 8-8 passes as an equal pair; with 8 or fewer none does.
  if (a == b) return WakuRunnerCount(a, runners) >= 2;
  return WakuRunnerCount(a, runners) > 0 && WakuRunnerCount(b, runners) > 0;
}

bool IsWakurenSoldOf(const RaceFacts& race, int runners) {
  return race.year < kSmallFieldUntil || runners > 8;
}

bool IsUmarenSoldOf(const PayoutRateTable& table, const RaceFacts& race, int runners) {
  return runners >= 3 && (race.year >= kSmallFieldUntil || runners > 8) &&
         table.IsSold(kBetUmaren, race);
}

bool IsWideSoldOf(const PayoutRateTable& table, const RaceFacts& race, int runners) {
  return (race.year >= kSmallFieldUntil || runners > 8) && table.IsSold(kBetWide, race);
}

bool IsUmatanSoldOf(const PayoutRateTable& table, const RaceFacts& race) {
  // One answer serves both bet types, so both must be on sale.
  return table.IsSold(kBetUmatan, race) && table.IsSold(kBetSanrenpuku, race);
}

bool IsSanrentanSoldOf(const PayoutRateTable& table, const RaceFacts& race) {
  return table.IsSold(kBetSanrentan, race);
}

bool IsWakurenSold(std::string_view raceKey, int runners) {
  return IsWakurenSoldOf(RaceFactsOf(raceKey), runners);
}

bool IsUmarenSold(std::string_view raceKey, int runners) {
  return IsUmarenSoldOf(PayoutRateTable::Builtin(), RaceFactsOf(raceKey), runners);
}

bool IsWideSold(std::string_view raceKey, int runners) {
  return IsWideSoldOf(PayoutRateTable::Builtin(), RaceFactsOf(raceKey), runners);
}

bool IsUmatanSold(std::string_view raceKey) {
  return IsUmatanSoldOf(PayoutRateTable::Builtin(), RaceFactsOf(raceKey));
}

bool IsSanrentanSold(std::string_view raceKey) {
  return IsSanrentanSoldOf(PayoutRateTable::Builtin(), RaceFactsOf(raceKey));
}

}  // namespace zelq
