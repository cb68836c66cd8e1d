#pragma once
// The external indexes of a race card: four slots per runner (items
// "外部指数1" to "外部指数4" and their ranks) whose definitions the settings
// choose ([DENMA_MAIN] IndexNo, IndexNo1 to IndexNo3; 0 or below the data-
// mining prediction), shown while the card's index switch is on. A slot is
// read for every runner at its first use and kept with the card until the
// next race load, so a definition's file is read once per card.

#include <array>
#include <cstdint>
#include <string>

#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

class RaceCard;

inline constexpr int kCardExtSlots = 4;
inline constexpr int kCardIndexSwitch = 20;  // [DENMA_MAIN] WindowFlag: the card's external indexes

// One slot's title and value type (for FormatExtIndexValue), and per runner
// the value and rank read for it.
struct CardExtSlot {
  bool read = false;
  std::string title;
  int valueType = 0;
  bool smallerFirst = false;  // a smaller value ranks higher (mining times, ascending definitions)
  std::array<int32_t, 29> values{};  // [horse row 1..28]
  std::array<int, 29> ranks{};
};
using CardExtSlots = std::array<CardExtSlot, kCardExtSlots>;

// The slot (0 to 3) of a runner item: 22/23 0, 204/205 1, 206/207 2,
// 208/209 3, any other 0.
int CardExtIndexSlot(int item);
// The value of runner `row`'s external index of `slot` and its rank (0
// none); -999999 when the runner has none, the card is no normal card, the
// card's switch is off or the slot's definition cannot be loaded; -999998
// when the index file's line of the race is short of the runner's value.
// Slot 0's value and rank are also kept on the runner (OUIndexValue and
// OUIndexRank).
int32_t CardExtIndexValue(RaceCard& card, int row, int slot, int* rank);
// The slot's title ("マイニング" or the definition's name) and value type,
// once the slot has been read.
const CardExtSlot& CardExtSlotData(RaceCard& card, int slot);

inline constexpr int kRunIndexSwitch = 14;  // [UMA_DATA] WindowFlag: the past runs' indexes

// The slot (0 to 3) of a past-run item: 32/33 0, 71/72 1, 73/74 2, 75/76 3,
// any other 0.
int RunExtIndexSlot(int item);
// The value of a past run's external index of `slot` ([UMA_DATA] IndexNo,
// IndexNo1 to IndexNo3; 0 or below the run's mining prediction) with its
// rank and value type; -999999 when the switch is off, the run is not
// loaded, the definition cannot be loaded or the run has no value; -999998
// when the index line of its race is short of the runner. Each run's value
// is read once until ForgetRunExtIndexes.
int32_t RunExtIndexValue(const O_UD& runner, OS_UD& run, int slot, int* rank, int* valueType);
// The rank order of a past run's `slot`: 1 smaller values first for the
// mining prediction, else the definition's order (0 larger first, 1
// smaller, 2 smaller with zero last); 0 when it cannot be loaded.
int RunExtIndexOrder(int slot);
// The trimmed name of external-index definition `number` (1-based); empty
// when it cannot be loaded.
std::string RunExtIndexName(int number);
// Forgets the past runs' values read so far (a race load reads them again).
void ForgetRunExtIndexes();

}  // namespace zelq
