#pragma once
// The past-run grid's columns until the item layout of the tabs is built:
// one fixed list of item codes for every grid tab.

#include <vector>

namespace zelq {

const std::vector<int>& UmaDefaultGridItems();

}  // namespace zelq
