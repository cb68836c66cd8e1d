#pragma once
// Which mark slot a list item or an aggregation kind of the race list
// window stands for (0: none). In their own namespace: the race card has a
// UmaMarkSlotOfItem of its own items.

namespace zelq::dlog {

// Horse mark 1-8 of list items 12 ("印"), 130, 131 ("M2", "M3"), 176-180 ("M4".."M8").
int UmaMarkSlotOfItem(int item);
// Horse mark 1-8 of the previous-run items 55, 132, 133, 181-185.
int PrevUmaMarkSlotOfItem(int item);
// Race mark 1-3 of list items 13 and 56, 186 and 188, 187 and 189.
int MarkSlot2OfItem(int item);
// Horse mark 1-8 of kinds 28/40, 72/74, 73/75, 101-105/106-110.
int UmaMarkSlotOfKind(int kind);
// Race mark 1-3 of kinds 61/79, 111/113, 112/114.
int RaceMarkSlotOfKind(int kind);

}  // namespace zelq::dlog
