/*
 * Condenses one runner's past runs into a short pattern code and a pace letter. The constructor
 * rates the runner's dirt record first, because the dirt codes test and print that score while
 * runs are being fed in. CountedRun fills the two course tallies and AnyRun the pace sums and dirt
 * codes; Code and PaceLetter then read the totals without changing them, so they belong after the
 * last run. Run order matters for the dirt codes, since a later match overwrites an earlier one.
 */
#include "screens/racecard/card/card_vlx_patterns.h"

#include <cmath>

#include "foundation/number_parse.h"
#include "foundation/pace_index.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// Clears the two lowest bits, so class bytes 20 to 23 all compare as 20.
int VlxClassLevel(int classByte) { return classByte & 0xFC; }

bool VlxYoungRace(int kind) { return kind == 11 || kind == 12; }

int VlxRunPlace(const OS_UD& run) { return StrToIntZ(run.OSJyoCD.view()); }

bool VlxTurfLong(const OS_UD& run) { return (run.OSCourseFlags & 3) == 0 && run.OSKyori >= 1800; }

// The limit is 440, raised to 470 for turf runs of 1800 m or more: 460 is low over 2000 m on turf
// but not over 1600 m.
bool VlxLowPci(const OS_UD& run) { return run.OSPci <= 440 || (run.OSPci <= 470 && VlxTurfLong(run)); }

int VlxTallyTotal(const DosuBytes& d) {
  int t = 0;
  for (uint8_t c : d) t += c;
  return t;
}

}  // namespace

VlxPatternScan::VlxPatternScan(const RaceCard& card, const O_UD& runner, int row) : card_(card), row_(row) {
  const size_t base = static_cast<size_t>(kDosuDirt) * 4;
  const int first = runner.OUDosu[base], second = runner.OUDosu[base + 1], third = runner.OUDosu[base + 2];
  // Without a top-three finish both dirt fields stay 0, even when the fourth byte counts other
  // runs.
  if (first + second + third > 0) {
    // The 2 added to the divisor damps short records. With 2 firsts, 1 second, no third and 3
    // others, there are 6 runs and the score is (3 + 1) * 100 / 8 = 50.
    dirtRuns_ = first + second + third + runner.OUDosu[base + 3];
    // Round half to even, the rounding of the rest of the card.
    dirtScore_ = static_cast<int>(std::nearbyint((first * 1.5 + second + third * 0.5) * 100 / (dirtRuns_ + 2)));
  }
}

void VlxPatternScan::CountedRun(const OS_UD& run) {
  const int surface = run.OSCourseFlags & 3;
  if (surface == 0 && run.OSKyori == 1600) AddDosuByte(turfMile_, run.OSNyusen, true);
  const Denma& h = card_.header;
  // Place, surface and distance must all match the shown race. A 1600 m turf run can enter both
  // tallies.
  if (VlxRunPlace(run) == h.place && surface == (h.courseFlags & 3) && run.OSKyori == h.distance) {
    AddDosuByte(sameCourse_, run.OSNyusen, true);
  }
}

void VlxPatternScan::AnyRun(const OS_UD& run) {
  PaceTallies(run);
  if ((card_.header.courseFlags & 3) == 1) DirtCodes(run);
}

void VlxPatternScan::PaceTallies(const OS_UD& run) {
  const int pci = run.OSPci, diff = run.OSTimeSa, rank = run.OSAgariRank;
  // The averages and scores use only runs on the race's surface with a positive index and a time
  // difference below 36. The three counters at the end of the method take runs without this
  // filter.
  if ((run.OSCourseFlags & 3) == (card_.header.courseFlags & 3) && pci > 0 && diff < 36) {
    pciSum_ += pci;
    ++n1_;
    if (IsGoodLast3F(run.OSSyussoTosu, run.OSNyusen, rank, diff, pci)) {
      goodSum_ += pci;
      ++n2_;
      if (VlxLowPci(run)) {
        ++lowGood_;
        // A good run with a low index earns 10 to 30 points: 10 as a base, 10 for a last-3F rank
        // below 6 and 10 for long turf.
        lowScore_ += 10;
        if (rank < 6) lowScore_ += 10;
        if (VlxTurfLong(run)) lowScore_ += 10;
      } else if (pci >= 520) {
        ++highGood_;
        highScore_ += 10;
      } else {
        ++midGood_;
      }
    } else {
      // A run that was not good counts against the high side: 10 points off from index 550, and 20
      // when it also finished in the rear half.
      if (pci >= 550) {
        highScore_ -= 10;
        if (run.OSNyusen > run.OSSyussoTosu / 2) highScore_ -= 10;
      }
      if (pci <= 440 && rank < 6) lowScore_ += 10;
    }
  }
  if (VlxLowPci(run)) {
    ++lowAll_;
  } else if (pci >= 520) {
    ++highAll_;
  } else {
    ++midAll_;
  }
}

void VlxPatternScan::DirtCodes(const OS_UD& run) {
  const Denma& h = card_.header;
  const int raceLevel = VlxClassLevel(h.classCode), runLevel = VlxClassLevel(run.OSClass);
  const int diff = run.OSTimeSa, place = VlxRunPlace(run);
  const bool runDirt = (run.OSCourseFlags & 3) == 1;
  // A dirt run of a two- or three-year-old race above the maiden classes.
  const bool youngDirt = runDirt && VlxYoungRace(run.OSSyubetu) && runLevel >= 20;
  // The four blocks run in order and each may replace code_, so within one run a later letter wins
  // over an earlier one.
  if (!VlxYoungRace(h.raceKind) && raceLevel >= 20 && raceLevel <= 40 && dirtScore_ > 32 && youngDirt) {
    const bool wideCourse = place == 5 || place == 6 || place == 8 || place == 9 || place == h.place;
    const bool otherCentral = (place >= 1 && place <= 4) || place == 7 || place == 10;
    const bool near = (wideCourse && diff < 6) || (otherCentral && diff < 4) || (diff < 8 && runLevel >= 36);
    // The number is padded to width three, so a score of 50 gives "A 50".
    if (near) code_ = StrFormat("A%3.2d", dirtScore_);
  }
  if (!VlxYoungRace(h.raceKind) && raceLevel >= 60 && dirtScore_ > 54 && youngDirt && diff < 0 &&
      (runLevel >= 36 || (runLevel == 20 && diff < -1))) {
    code_ = StrFormat("B%3.2d", dirtScore_);
  }
  // This code looks at the runner's own row, not the run's surface: with 16 runners only rows 15
  // and 16 pass.
  if ((dirtScore_ > 24 || dirtRuns_ < 2) && h.place == 9 && h.distance == 1400 && card_.runnerCount > 12 &&
      row_ > card_.runnerCount - 2 && run.OSHoseiTime > 98) {
    code_ = StrFormat("C%3.2d", dirtScore_);
  }
  if (h.distance <= 1200 && place == 5 && runDirt && run.OSKyori == 1600 && run.OSKyakusitu == 0 &&
      runLevel >= raceLevel) {
    if (h.distance == 1000 && diff < 16) code_ = "D16a";
    if (h.distance == 1200 && diff < 10) code_ = "D16b";
  }
}

std::string VlxPatternScan::Code() const {
  std::string code = code_;
  const Denma& h = card_.header;
  const int classByte = h.classCode;
  if ((h.courseFlags & 3) == 0) {
    const int s = VlxTallyTotal(turfMile_);
    const double w = turfMile_[0] + turfMile_[1];
    if (s > 2) {
      // Adding 3 to the divisor keeps small samples low: 2 hits in 3 runs give 0.33 and fail, 3 in
      // 3 give 0.5 and pass all the limits here.
      const double share = w / (s + 3);
      if (h.distance < 1600 && classByte < 56 && share > 0.449) code = "T_M1";
      if (h.distance == 1600 && classByte < 128 && share > 0.499) code = "T_M2";
      if (h.distance > 1600 && h.distance < 2000 && classByte < 56 && share > 0.449) code = "T_M3";
    }
  }
  const int t = VlxTallyTotal(sameCourse_);
  // Tested last and for either surface, so it replaces a mile code or dirt code found before.
  if (t > 2 && classByte < 128 && static_cast<double>(sameCourse_[0] + sameCourse_[1]) / (t + 3) > 0.449) {
    code = SJ(u8"同_1");
  }
  return code;
}

std::string VlxPatternScan::PaceLetter() const {
  int high = 0, slow = 0;  // H and S
  if (highScore_ > lowScore_ && highGood_ > 1) high = 1;
  if (lowScore_ > highScore_ && lowGood_ > 1) slow = 1;
  // With three high runs all three must be good, as 2 / 3 is below 0.7. On the low side 2 good of
  // 4 are enough.
  if (highAll_ > 2 && static_cast<double>(highGood_) / highAll_ > 0.7) high = 1;
  if (lowAll_ > 3 && static_cast<double>(lowGood_) / lowAll_ > 0.4) slow = 1;
  const int p1 = n1_ > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(pciSum_) / n1_)) : 0;
  const int p2 = n2_ > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(goodSum_) / n2_)) : 0;
  // Level 2 outranks level 1. It needs at least two good runs whose average index lies below the
  // overall average, and that overall average must itself be under 450 or, on the next line, over
  // 500.
  if (n2_ > 1 && p2 < p1 && p1 < 450) slow = 2;
  if (n2_ > 1 && p2 < p1 && p1 > 500) high = 2;
  if (highScore_ >= 50) high = 2;
  if (lowScore_ >= 100) slow = 2;
  // Equal levels give "Ｆ" only when both are above 0; two zeros fall through to "Ｕ".
  if (high == slow && high > 0) return " " + SJ(u8"Ｆ");
  if (high < slow) return " " + SJ(u8"Ｈ");
  if (high > slow) return " " + SJ(u8"Ｓ");
  return " " + SJ(u8"Ｕ");
}

}  // namespace zelq
