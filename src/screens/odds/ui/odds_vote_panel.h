#pragma once
// plVoteList: the vote panel at the right of the odds grid, shown while the
// display mode is "投票". It lists the marked combinations (dgVote) with
// their counts and synthetic odds, marks and clears them in bulk, and
// hands them to the race's bet memo ("買い目転送").

#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

namespace zelq {

class OddsScreen;

class OddsVotePanel : public QWidget {
 public:
  // `repaintGrid` fills the odds grid again after marks changed; `gridSize`
  // gives its rows and columns for "全マーク" and "全クリア".
  OddsVotePanel(OddsScreen& screen, std::function<void()> repaintGrid, std::function<QSize()> gridSize,
                QWidget* parent);

  // Shown exactly in vote mode; the list rebuilt from the marks.
  void Refresh();
  // A left click on the odds grid in vote mode: with Shift the line of
  // cells from the previous click (same row or column), else the cell.
  void GridClicked(int row, int col, int previousRow, int previousCol, bool shift);
  // "M" on the grid: toggles the current cell.
  void ToggleCell(int row, int col);

  // The range items of the grid's pop-up in vote mode (the column of the
  // last click, rows above or below it, marked or reset), added to `menu`
  // when the last clicked cell maps to a combination.
  void AddRangeItems(QMenu* menu);

  // "買い目転送": the whole list, or with `type` 0-7 one bet type.
  void Transfer(int type = -1);
  // "全マーク" (mode 1) and "全クリア" (mode 2) over the bet types of the
  // filter (0 all, 1-8 one).
  void MarkAll(int mode, int typeFilter);
  void ClearAll();

  QTableWidget* list() const { return dgVote_; }
  QLabel* countLabel() const { return lbVoteCount_; }

 protected:
  // Delete in dgVote removes the combination of the current line.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Changed();
  void PopupMarkMenu(QPushButton* button, int mode);
  void DeleteCurrentLine();
  // "買い目が指定されていません": a clear or delete found nothing to act on.
  void NothingMarked();

  OddsScreen& screen_;
  std::function<void()> repaintGrid_;
  std::function<QSize()> gridSize_;
  QTableWidget* dgVote_;
  QLabel *lbKaimeList_, *lbVoteCount_, *lbVoteCount2_;
  QPushButton *spbTransVote_, *spbClearAllVote_, *spbAllMark_, *spbAllClear_;
  QMenu *pmVote_, *pmMarkVote_;
};

}  // namespace zelq
