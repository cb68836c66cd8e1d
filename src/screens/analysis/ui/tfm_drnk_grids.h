#pragma once
// The grids of the meeting analysis window: one table model that asks the
// window for each cell (text, font and background), a delegate that paints
// the cells as given and the bars of the race-class view, and the bar
// painter, which takes any QPainter so that the image outputs can draw the
// same bars.

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

class DrnkGridModel : public QAbstractTableModel {
 public:
  using CellFn = std::function<DrnkGridCell(int row, int column)>;
  using SizeFn = std::function<int()>;
  DrnkGridModel(SizeFn rows, SizeFn columns, CellFn cell, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The cell as the window gives it.
  DrnkGridCell CellAt(int row, int column) const { return cell_(row, column); }
  void Reset();

 private:
  SizeFn rows_, columns_;
  CellFn cell_;
};

// Paints the model's cells: the background, the text 2 pixels in, the bars
// of a bar cell; the focused cell in a maroon frame.
class DrnkGridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// The six bands of a race-class row as bars over `cell`: filled with the row
// colour, shrunk by 3 pixels at top and bottom, the bands from the left.
class DrnkBarPainter {
 public:
  static void Paint(QPainter& painter, const QRect& cell, const std::array<double, 6>& fractions,
                    const QColor& rowColour);
};

}  // namespace zelq
