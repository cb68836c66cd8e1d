#pragma once
// What a screen's core model hands a grid: its counts, its title cells and
// its cells. One Qt adapter (foundation/ui/grid_model.h) shows any source,
// so a screen's window only hosts the view. What a cell leaves unset the
// grid shows in its own way: no colour, the view's text colour; no
// background, the grid's own.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "foundation/color.h"

namespace zelq {

// Where a cell's text sits across its width (always centred top to bottom).
enum class GridAlign : std::uint8_t { kNone, kLeft, kCenter, kRight };

struct GridCell {
  std::string text;
  std::optional<Color> font;
  std::optional<Color> back;
  GridAlign align = GridAlign::kNone;  // kNone: the view's own
  bool uiGothic = false;               // "MS UI Gothic" rather than the grid's font
  bool bold = false;
  bool smaller = false;  // two points smaller
  bool textTop = false;  // 2 pixels down from the top rather than centred
  bool rule = false;     // a black line along the bottom pixel row
  // A rounded badge drawn over the cell (the check-type title).
  std::optional<std::string> badge;
  Color badgeBack = 0;
  Color badgeFont = 0;
  // What a window's own delegate draws besides: a text (course-group
  // labels) and a number (label flags, a check type).
  std::string note;
  int tag = 0;
};

// A cell in `font` on `back`, the two always given.
inline GridCell ColouredCell(std::string text, Color font, Color back) {
  GridCell c;
  c.text = std::move(text);
  c.font = font;
  c.back = back;
  return c;
}

// A cell of the older shape (text, font, and back unless plainBack).
template <class Cell>
GridCell PlainBackCell(const Cell& c) {
  GridCell g;
  g.text = c.text;
  g.font = c.font;
  if (!c.plainBack) g.back = c.back;
  return g;
}

// Rows and columns count from 0.
class GridSource {
 public:
  virtual ~GridSource() = default;
  virtual int RowCount() const = 0;
  virtual int ColumnCount() const = 0;
  // A column's title; none: the view numbers it.
  virtual std::optional<GridCell> TitleCell(int column) const {
    (void)column;
    return std::nullopt;
  }
  virtual GridCell Cell(int row, int column) const = 0;
  // The pop-up hint of a cell; none when empty.
  virtual std::string Hint(int row, int column) const {
    (void)row;
    (void)column;
    return {};
  }
  // The text an edit or a copy of the cell starts from; none: no edit text.
  virtual std::optional<std::string> EditText(int row, int column) const {
    (void)row;
    (void)column;
    return std::nullopt;
  }
  // What a sort by the column orders the row by: its text unless the
  // source says otherwise.
  virtual std::string SortKey(int row, int column) const { return Cell(row, column).text; }
};

}  // namespace zelq
