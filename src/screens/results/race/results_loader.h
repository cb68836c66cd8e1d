#pragma once
// LoadRace: fills an S_SD from the stored records of one central race, with
// the window's order arrays, the notice text of changed grade, course,
// weights and jockeys, and the lap sums. The user's marks, additional times
// and mining values come from their stores.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/results/race/results_s_sd.h"

namespace zelq {

// What a load gives the window besides the S_SD.
struct ResultLoad {
  // Arrival row -> horse number and finishing-position row -> horse number
  // (index 0 unused).
  std::array<uint8_t, kResultSlots + 1> arrivalRows{};
  std::array<uint8_t, kResultSlots + 1> finishRows{};
  std::vector<int> sortedRunners;  // horse numbers, the 上り tab's order
  std::string notice;              // each notice ends with CR LF
  bool dataShort = false;          // a runner record of the first EntryCount is missing
  int recordKind = 0;              // 1 record with standard time, 2 record, else 0
  int win5Leg = 0;
  std::array<int, 4> lapSums{};    // last 3, 4, 5 and 6 furlongs, tenths
};

// Options of the results window that the load reads.
struct ResultLoadOptions {
  bool realtimeMining = true;  // "速報マイニングも表示する"
};

// REQUIRES: `runners` holds the runner records of slots 1..n back to back,
// 555 bytes each (a missing one is any other text of that length, or the
// text ends early). False (and `sd` zeroed) when `ra` is no race record.
bool LoadRace(std::string_view ra, std::string_view hr, std::string_view runners, S_SD& sd,
              ResultLoad& load, const ResultLoadOptions& options = {});

// The text without half- and full-width blanks (half a character cut at
// the end is dropped).
std::string ResultNoBlanks(std::string_view text);

// Whether horse-mark set 1..8 is in use (set 1 always).
bool ResultMarkSetInUse(int set);

// The corner positions of one corner passing text (horse numbers 10 to 18
// already one letter "A".."I") into corner index k (0..3) of the runners.
void ReadCornerPositions(std::string_view text, int k, S_SD& sd);

// The passing text as stored: the first occurrence of "10".."18" replaced
// by "A".."I".
std::string CornerLetters(std::string_view text);

// Lap sums of the last 3-6 furlongs of a flat race; sums not reached stay 0.
std::array<int, 4> LapSums(const std::array<uint16_t, 25>& laps, int distance);

}  // namespace zelq
