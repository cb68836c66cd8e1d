#pragma once
// A hand-made runner for the work-data tests: horse number n of race `race`
// of 2024-06-01 at racecourse 05 (meeting 3, day 1); waku 0 leaves the draw
// unknown.
#include <cstdint>
#include <string>

#include "screens/analysis/card_analysis/aden_runner.h"

namespace zelq::test {

inline TADen WorkRunner(int n, const char* race, int waku, const std::string& horseKey) {
  TADen d;
  d.Place = "05";
  d.Kai = '3';
  d.Nichi = '1';
  d.RaceNo = race;
  d.MonthDay = "0601";
  d.Umaban = static_cast<std::uint8_t>(n);
  d.Waku = static_cast<std::uint8_t>(waku);
  d.Uma.UXCode = horseKey;
  return d;
}

}  // namespace zelq::test
