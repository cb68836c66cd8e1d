#pragma once
// The CSV column names of the results grid's items; a comma inside a name
// separates the names of the several fields one item writes.

#include <string>

namespace zelq {

// Code page 932; empty outside 0..219.
const std::string& GridCsvItemNames(int item);

}  // namespace zelq
