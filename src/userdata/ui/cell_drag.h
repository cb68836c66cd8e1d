#pragma once
// A side grid's cell dragged to another control hands over its text (the
// comment of a comment column): a left-button press and a move beyond the
// drag distance start the drag when the cell has a text.

#include <QString>
#include <functional>

class QAbstractItemView;

namespace zelq {

// `text` gives the text of a cell (row and column from 0); an empty text
// starts no drag. The filter lives as long as the grid.
void InstallCellDrag(QAbstractItemView* grid, std::function<QString(int row, int column)> text);

}  // namespace zelq
