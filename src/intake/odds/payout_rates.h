#pragma once
// Payout rates of a race by bet type, its return-rate class and its
// raised-payout kind, from the table of payout_rate_table.h. The forms that
// take a race key, race id or date find the race's facts through
// race_facts.h; the "...Of" forms take them ready.

#include <string_view>

#include "intake/odds/payout_rate_table.h"

namespace zelq {

// Special-rate kinds (GetSpecialRateKind).
inline constexpr int kSpecialSummer = 1;         // "(JRA 夏トク)"
inline constexpr int kSpecialNiRenpuku = 2;      // "(JRA ２連福/予定)"
inline constexpr int kSpecialUmaren = 3;         // quinella 5% up
inline constexpr int kSpecialTan = 4;            // win 5% up
inline constexpr int kSpecialTanUmaren = 5;      // win and quinella 5% up
inline constexpr int kSpecialAll80Tan = 6;       // every bet 80%, win 5% up
inline constexpr int kSpecialAll80 = 7;          // every bet 80%

// The return rate of a bet type (0 win ... 7 trifecta, 50 WIN5) in tenths of
// a per cent; 0 when the bet type was not sold or the date is unknown
// (callers use 788 for win and 738 for WIN5 then). Raised payouts apply;
// JRA premium ones only while PremiumTablesOn().
int TakeoutRate(int betCode, std::string_view raceIdOrDate, char grade, int raceKind);
int TakeoutRateOf(const PayoutRateTable& table, int betCode, const RaceFacts& race,
                  bool premiumOn);

// The race's special-rate kind 0 to 7 (0 none).
int GetSpecialRateKind(std::string_view raceKey, char grade, int raceKind);
int SpecialRateKindOf(const PayoutRateTable& table, const RaceFacts& race);

// True when the race is in the raised-rate list (2008 and later); false
// while the premium switch is off. A race key alone is enough for the rows
// that name racecourses and races; rows that name grades or race kinds
// need them.
bool IsSpecialRateRace(std::string_view raceKey, char grade = '\0', int raceKind = 0);
bool IsSpecialRateRaceOf(const PayoutRateTable& table, const RaceFacts& race, bool premiumOn);

// Return-rate class 0 to 10: special-rate kinds 1 and 2 give 5, 3 to 7 give
// 6 to 10; a race of the raised-rate list 4; else by date: from 2008 3,
// 2005-2007 2, 1991-10-01 to 2004 1, earlier 0.
int GetReturnRateClass(std::string_view raceKey, char grade, int raceKind);
int ReturnRateClassOf(const PayoutRateTable& table, const RaceFacts& race, bool premiumOn);

}  // namespace zelq
