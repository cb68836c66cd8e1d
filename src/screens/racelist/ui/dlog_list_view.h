#pragma once
// plGrid1 of the race list window: the list tabs tcDlog over the left grid
// dgDlog1 (in plDlogL, first tab only), the main grid dgDlog2 and the
// previous-run grid dgDlogZ (in plZensou, first tab with previous runs
// loaded), their columns, layout, scrolling in step, the cursor row and
// the moves between the grids. The window owns the rows; the view shows
// them through DlogGridShared.

#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/ui/dlog_grid.h"

class QSplitter;
class QTabBar;
class QTableView;

namespace zelq {

class FrozenColumns;

class DlogListView : public QWidget {
 public:
  explicit DlogListView(QWidget* parent);

  DlogGridShared& shared() { return shared_; }
  ListColumnState& columnState() { return columnState_; }
  std::array<std::string, kListUserTabCount>& layouts() { return layouts_; }
  const ListColumns& columns() const { return columns_; }

  // BuildListColumns for the chosen tab.
  void BuildListColumns();
  // The grids' part of ApplyLayout: fonts, columns and widths, row heights,
  // which panels show. `verticalLines`: "縦罫線を表示する".
  void ApplyLayout(bool verticalLines);
  // plGrid1Resize: the wide text columns take the free width.
  void plGrid1Resize();
  // RefreshListGrids: the models read the rows again; the cursor stays.
  void RefreshListGrids();
  // Repaints of the grids (tags as in dlog_list_columns.h).
  void RepaintGrids(bool left, bool main, bool zen);
  // The tab captions of the user tabs.
  void ShowTabTitles(const std::array<std::string, kListUserTabCount>& titles);
  // Space: the next tab (Shift: the previous), wrapping.
  void StepTab(bool back);
  // The grid of a tag, its model.
  QTableView* grid(int tag) const { return grids_[static_cast<size_t>(tag)]; }
  DlogGridModel* model(int tag) const { return models_[static_cast<size_t>(tag)]; }
  QTabBar* tabs() const { return tabs_; }
  int tab() const;
  QWidget* leftPanel() const { return left_; }
  QWidget* zenPanel() const { return zen_; }
  QSplitter* splitter() const { return split_; }
  // A multi-cell selection of dgDlog1, else dgDlog2, else dgDlogZ reduced
  // to its cell; false when none of them held one.
  bool CollapseSelection();
  // CurCol, CurRow and PrevRow of the window (grid row 0 is the title row);
  // the main grid's column last clicked.
  int curCol = 0, curRow = 0, prevRow = 0, mainCol = -1;
  // The main grid's first n columns stay in place (until the next layout).
  void SetFixedColumns(int n);
  // The item's standard width in the grids' character unit.
  int StandardWidth(int item) const;
  // Called with the grid's tag on Enter or a double click; on a left
  // press on "Ｍ" or "No." (row mark); after a tab change.
  std::function<void(int tag)> onEnter, onRowMark;
  // A left press on a data cell of `item` (after the cursor moved there),
  // at the cell's lower left corner on the screen; a double click on one,
  // which goes on to onEnter when this gives false.
  std::function<void(int tag, int item, const QPoint& cell)> onCellPress;
  std::function<bool(int tag, int item)> onCellDoubleClick;
  std::function<void()> onTabChanged;
  // "ドラッグは範囲選択を優先する": a press on a name then selects instead of
  // dragging the name out.
  std::function<bool()> dragSelects;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int TagOf(QObject* o) const;
  void SetCurrent(int tag, const QModelIndex& index);
  // An arrow key moving between the grids; true when it moved.
  bool MoveAcross(int tag, int key);
  void FollowScroll(int tag, int value);
  // A press on a name cell arms a drag of its text; a move past the drag
  // distance starts it (dlog_list_drag.cpp).
  void ArmNameDrag(int tag, const QModelIndex& at, const QPoint& pos);
  bool MoveNameDrag(int tag, const QPoint& pos, Qt::MouseButtons buttons);
  // Panel4 (handle 1) or Panel7 (handle 2) moved: the panels' widths kept
  // within their grids and 100 pixels left for the main grid
  // (dlog_list_dividers.cpp).
  void DividerMoved(int handle);

  DlogGridShared shared_;
  ListColumnState columnState_;
  std::array<std::string, kListUserTabCount> layouts_;
  ListColumns columns_;
  QTabBar* tabs_;
  QSplitter* split_;
  QWidget *left_, *zen_;
  std::array<QTableView*, 3> grids_{};
  std::array<DlogGridModel*, 3> models_{};
  FrozenColumns* frozen_ = nullptr;
  bool syncing_ = false;
  int leftFull_ = 0, zenFull_ = 0;  // the full widths of dgDlog1 and dgDlogZ
  int dragTag_ = -1;
  QPoint dragFrom_;
  QString dragText_;
  int unit_ = 6;
};

}  // namespace zelq
