/*
 * Combines the table's answers into the takeout rate, special kind and return rate class of a
 * race. The functions ending in "Of" work on the table, race facts and premium switch they are
 * given; the others build the facts from a key or date and pass the built-in table, with the
 * current premium setting where it matters.
 */
#include "intake/odds/payout_rates.h"

#include "intake/odds/race_facts.h"

namespace zelq {

namespace {
constexpr int kFirstPremiumYear = 2008;
}

int TakeoutRateOf(const PayoutRateTable& table, int betCode, const RaceFacts& race,
                  bool premiumOn) {
  const int column = RateColumn(betCode);
  if (column < 0 || race.date8.empty() || !table.IsSold(column, race)) return 0;
  const int base = table.BaseRate(column, race.date8);
  // Without a base rate no special row is tried, so even a "=n" row gives 0 here.
  if (base == 0) return 0;
  const PayoutRateTable::Special* s = table.FindSpecial(race, column);
  // With the premium off a "P" row gives the plain base rate; later special rows are not searched.
  // Base 250 with "+50" gives 300.
  if (!s || (s->tag == 'P' && !premiumOn)) return base;
  return s->setRate ? s->raise : base + s->raise;
}

int TakeoutRate(int betCode, std::string_view raceIdOrDate, char grade, int raceKind) {
  return TakeoutRateOf(PayoutRateTable::Builtin(), betCode,
                       RaceFactsOf(raceIdOrDate, grade, raceKind), PremiumTablesOn());
}

int SpecialRateKindOf(const PayoutRateTable& table, const RaceFacts& race) {
  const PayoutRateTable::Special* s = table.FindTagged(race, "1234567");
  // Tag '3' gives kind 3; 0 means no such row.
  return s ? s->tag - '0' : 0;
}

int GetSpecialRateKind(std::string_view raceKey, char grade, int raceKind) {
  return SpecialRateKindOf(PayoutRateTable::Builtin(), RaceFactsOf(raceKey, grade, raceKind));
}

bool IsSpecialRateRaceOf(const PayoutRateTable& table, const RaceFacts& race, bool premiumOn) {
  // The year limit holds even if the table has an earlier "P" row.
  return premiumOn && race.year >= kFirstPremiumYear && table.FindTagged(race, "P") != nullptr;
}

bool IsSpecialRateRace(std::string_view raceKey, char grade, int raceKind) {
  return IsSpecialRateRaceOf(PayoutRateTable::Builtin(), RaceFactsOf(raceKey, grade, raceKind),
                             PremiumTablesOn());
}

int ReturnRateClassOf(const PayoutRateTable& table, const RaceFacts& race, bool premiumOn) {
  // Numbered special rows come before the premium, and both before the classes by year.
  const int kind = SpecialRateKindOf(table, race);
  if (kind == kSpecialSummer || kind == kSpecialNiRenpuku) return 5;
  if (kind >= kSpecialUmaren) return kind + 3;
  if (IsSpecialRateRaceOf(table, race, premiumOn)) return 4;
  if (race.year >= 2008) return 3;
  if (race.year >= 2005) return 2;
  if (race.year >= 1992) return 1;
  // 1991 is split at 1 October, so a race of that year without a known date falls to class 0.
  if (race.year == 1991 && !race.date8.empty() && race.date8 >= "19911001") return 1;
  return 0;
}

int GetReturnRateClass(std::string_view raceKey, char grade, int raceKind) {
  return ReturnRateClassOf(PayoutRateTable::Builtin(), RaceFactsOf(raceKey, grade, raceKind),
                           PremiumTablesOn());
}

}  // namespace zelq
