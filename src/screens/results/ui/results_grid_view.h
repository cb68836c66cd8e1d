#pragma once
// ResultsGridView: the results window's owner-drawn grid. Row 0 holds the
// captions, row r the runner of arrival row r; every cell is the core's
// ResultCell painted by the race card's cell painter.

#include <QTableView>

namespace zelq {

class ResultsScreen;
class ResultsGridModel;

class ResultsGridView : public QTableView {
 public:
  explicit ResultsGridView(const ResultsScreen& screen, QWidget* parent = nullptr);

  // The race changed: rows, widths and heights again.
  void Rebuild();
  // Puts the cursor on grid row `row` (1..runners).
  void SelectRow(int row);
  const ResultsScreen& screen() const { return screen_; }

 private:
  const ResultsScreen& screen_;
  ResultsGridModel* model_;
};

}  // namespace zelq
