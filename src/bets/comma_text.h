#pragma once
// Bet files store their lines as a comma text: an item that holds a blank,
// a control character, a comma or a double quote is enclosed in double
// quotes with inner quotes doubled; an empty item is nothing between two
// commas. Lines are read back with SplitCsvLine (foundation/csv_fields.h).

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Appends one item (with a comma before it unless *line is empty and
// `first`).
void AppendCommaItem(std::string* line, std::string_view item, bool first = false);

// The items joined as one comma text.
std::string JoinCommaText(const std::vector<std::string>& items);

}  // namespace zelq
