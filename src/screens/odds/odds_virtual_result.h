#pragma once
// The box grid's row order and the virtual finishing order of view 29
// ("30:仮想結果"): three horses set at 1st-3rd place and the payouts the
// current odds would give for that order.

#include <string>

namespace zelq {

class OddsScreen;

// SortBoxRows: BoxOrder back to 1..n, then (item 0 or above) the horses by
// the item's sort key, ties in number order; the item becomes BoxSortItem.
// -1 sorts by BoxSortItem. Horses without a value go last.
void SortBoxRows(OddsScreen& screen, int item);
// "ソート： <title> 順" of the current sort.
std::string BoxSortLabel(const OddsScreen& screen);
// The horse of a data row of the box grid (row itself in view 29); 0 none.
int BoxRowHorse(const OddsScreen& screen, int row);

// Sets virtual place 1-3 to the horse of `row`; false (nothing set) for a
// row outside the runners, another place or an excluded horse.
bool SetVirtualPlace(OddsScreen& screen, int row, int place);
// The text of the view's memo for the current virtual order.
std::string VirtualPayoutText(const OddsScreen& screen);

}  // namespace zelq
