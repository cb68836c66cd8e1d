#pragma once
// The plain texts of the odds grid's cells that the window shows so far:
// the per-horse columns of view 0 (bracket, number, mark, name, jockey, win
// popularity and odds, place popularity and odds) and its header row. The
// other views keep their frame with empty cells until their tables are
// drawn.

#include <string>

namespace zelq {

class OddsScreen;

// Text of cell (col, row) of the current view; empty where nothing shows.
std::string OddsCellText(const OddsScreen& screen, int col, int row);

}  // namespace zelq
