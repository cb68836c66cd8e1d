// Mark slots of list items and aggregation kinds.
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_sum_mark_slots.h"

#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq::dlog {

// Turns list item numbers and aggregation kind numbers into mark slot numbers by fixed ranges and
// switches, keeping no state. A run of consecutive numbers is shifted by a constant so that its
// slots continue the earlier ones: here 130 gives 2, 176 gives 4 and 180 gives 8.
int UmaMarkSlotOfItem(int item) {
  if (item == 12) return 1;
  if (item == 130 || item == 131) return item - 128;
  if (item >= 176 && item <= 180) return item - 172;
  return 0;
}

int PrevUmaMarkSlotOfItem(int item) {
  if (item == 55) return 1;
  if (item == 132 || item == 133) return item - 130;
  if (item >= 181 && item <= 185) return item - 177;
  return 0;
}

int MarkSlot2OfItem(int item) {
  switch (item) {
    case kListRaceMark1: case kListPrevRaceMark1: return 1;
    case kListRaceMark2: case kListPrevRaceMark2: return 2;
    case kListRaceMark3: case kListPrevRaceMark3: return 3;
    default: return 0;
  }
}

int UmaMarkSlotOfKind(int kind) {
  switch (kind) {
    case kSumKindHorseMark1: case kSumKindPrevHorseMark1: return 1;
    case kSumKindHorseMark2: case kSumKindPrevHorseMark2: return 2;
    case kSumKindHorseMark3: case kSumKindPrevHorseMark3: return 3;
    default: break;
  }
  // Two runs of five kinds share slots 4-8: 101 - 97 and 106 - 102 both give 4, 105 and 110 both
  // give 8.
  if (kind >= 101 && kind <= 105) return kind - 97;
  if (kind >= 106 && kind <= 110) return kind - 102;
  return 0;
}

int RaceMarkSlotOfKind(int kind) {
  switch (kind) {
    case kSumKindRaceMark1: case kSumKindPrevRaceMark1: return 1;
    case kSumKindRaceMark2: case kSumKindPrevRaceMark2: return 2;
    case kSumKindRaceMark3: case kSumKindPrevRaceMark3: return 3;
    default: return 0;
  }
}

}  // namespace zelq::dlog
