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

}  // namespace zelq
