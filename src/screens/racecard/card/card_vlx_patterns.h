#pragma once
// The pattern codes of a runner's VLX index (cell 10: a dirt race's
// "A", "B", "C", "D16" codes from single runs, a turf race's mile codes and
// the same-course code from the horse's tallies) and the developer's pace
// letter (cell 9), gathered during the VLX scan of the runner's runs.

#include <string>

#include "foundation/place_tallies.h"
#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

class RaceCard;

class VlxPatternScan {
 public:
  VlxPatternScan(const RaceCard& card, const O_UD& runner, int row);
  // A counted central run with a corrected time inside the window.
  void CountedRun(const OS_UD& run);
  // Every run the scan reads (pace tallies and the dirt-race codes).
  void AnyRun(const OS_UD& run);
  // Cell 10 after the scan (turf-race codes applied last).
  std::string Code() const;
  // Cell 9: " " + "Ｆ", "Ｈ", "Ｓ" or "Ｕ".
  std::string PaceLetter() const;

 private:
  void DirtCodes(const OS_UD& run);
  void PaceTallies(const OS_UD& run);

  const RaceCard& card_;
  int row_;
  int dirtScore_ = 0;      // D
  int dirtRuns_ = 0;       // the dirt tally's total used for D; 0 when none
  std::string code_;
  DosuBytes turfMile_{};   // turf runs at exactly 1600 m
  DosuBytes sameCourse_{};
  int pciSum_ = 0, n1_ = 0, goodSum_ = 0, n2_ = 0;
  int lowGood_ = 0, highGood_ = 0, midGood_ = 0;
  int lowScore_ = 0, highScore_ = 0;
  int lowAll_ = 0, highAll_ = 0, midAll_ = 0;
};

}  // namespace zelq
