#pragma once
// The grids of the meeting analysis window: the cells the window gives for
// the one grid model (text, font and background), a delegate that paints
// the cells as given and the bars of the race-class view, and the bar
// painter, which takes any QPainter so that the image outputs can draw the
// same bars.

#include <QColor>
#include <QStyledItemDelegate>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/grid_cell.h"

class QPainter;
class QRect;

namespace zelq {

// What a cell shows.
struct DrnkGridCell {
  std::string text;  // code page 932
  QColor font = Qt::black;
  QColor back = Qt::white;
  bool uiFont = false;
  bool underline = false;
  // The race-class view's bars instead of a text.
  std::optional<std::array<double, 6>> bars;
  // Texts of their own colours, each over an equal part of the cell (the
  // band titles over the bars).
  std::vector<std::pair<std::string, QColor>> pieces;
};

// A grid's cells as the window gives them; the grid model shows their
// texts and the delegate paints the rest.
class DrnkGridCells : public GridSource {
 public:
  int RowCount() const override { return rows(); }
  int ColumnCount() const override { return columns(); }
  GridCell Cell(int row, int column) const override;

  std::function<int()> rows, columns;
  std::function<DrnkGridCell(int row, int column)> cell;
};

// Paints the cells: the background, the text 2 pixels in, the bars of a
// bar cell; the focused cell in a maroon frame.
class DrnkGridDelegate : public QStyledItemDelegate {
 public:
  DrnkGridDelegate(const DrnkGridCells& cells, QObject* parent)
      : QStyledItemDelegate(parent), cells_(cells) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const DrnkGridCells& cells_;
};

// The six bands of a race-class row as bars over `cell`: filled with the row
// colour, shrunk by 3 pixels at top and bottom, the bands from the left.
class DrnkBarPainter {
 public:
  static void Paint(QPainter& painter, const QRect& cell, const std::array<double, 6>& fractions,
                    const QColor& rowColour);
};

}  // namespace zelq
