#pragma once
// Race results built as JV-Data records (race, runner and payout records)
// for the results screen's tests, and stored through the store's writers.

#include <string>
#include <string_view>

#include "devtools/jv_record_builder.h"
#include "results_store_fixture.h"

namespace zelq::test {

// An RA record of a race id: a flat turf race (track code 11) of `distance`
// metres at 15:40 with `runners` entries and starters.
devtools::JvRecordBuilder ResultRa(std::string_view raceId, char dataKind, int runners,
                                   int distance = 1600);
// An SE record of horse n: arrival and finishing position n, time 1:34.5 +
// n tenths, last 3F 34.0 + n tenths, jockey 01000 + n, trainer 00500 + n.
devtools::JvRecordBuilder ResultSe(std::string_view raceId, char dataKind, int n);
// An HR record with the win and place payouts of horses 1 (and 2, 3).
devtools::JvRecordBuilder ResultHr(std::string_view raceId, char dataKind);

// The record text without its CR LF.
std::string Body(devtools::JvRecordBuilder& b);
// The runner records of horses 1..n back to back, as the store hands them.
std::string Runners(std::string_view raceId, char dataKind, int n);

}  // namespace zelq::test
