#pragma once
// VoteGridView: the vote view's owner-drawn grid (dgDhyo). Its shape
// follows the view's tab; every cell is the core's VoteGridCell painted by
// the race card's cell painter.

#include <QTableView>

#include <functional>

#include "foundation/grid_shape.h"
#include "screens/results/race/results_vote_layout.h"

namespace zelq {

class ResultsScreen;
class GridModel;

class VoteGridView : public QTableView {
 public:
  explicit VoteGridView(ResultsScreen& screen, QWidget* parent = nullptr);

  // The shape of the current tab again: rows, columns, widths, lines.
  void Relayout();
  // Repaints every cell.
  void Repaint();
  int CharUnit() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ResultsScreen& screen_;
  GridShape cells_;
  VoteGridShape shape_;
  GridModel* model_;
};

}  // namespace zelq
