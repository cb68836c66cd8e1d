#pragma once
// The race list window's editing of marks and comments: the horse-mark
// pop-up pmUMark of the horse-mark cells, the race-mark chooser of the
// race-mark cells and "レース印１ の変更", the comment and work editors of a
// double click, and the "編集(&E)" bulk commands over horse marks, race marks
// and comments (screens/racelist/dlog_row_mark_edit.h, dlog_list_comment_edit.h).

#include <QAction>
#include <QList>
#include <QObject>
#include <memory>
#include <string>

class QMenu;
class QPoint;
class QTableView;

namespace zelq {

class ListCommentEdit;
class RowEditHost;
class RowMarkEdit;
class TfmDlog;

class DlogMarkEdits : public QObject {
 public:
  // Adds the items to `edit` and `popup` and takes the grids' cell clicks.
  DlogMarkEdits(TfmDlog* window, QMenu* edit, QMenu* popup);
  ~DlogMarkEdits() override;

  // pmUMark of mark set `set` for the current row, popped up at `at`.
  void PopupUmaMark(int set, const QPoint& at);
  // pmUMarkPopup: the items of pmUMark from the set's palette.
  void pmUMarkPopup();
  void pmUMarkSClick(int tag);
  // "レース印１ の変更" and the race-mark cells: race mark `kind` of the
  // current row.
  void mmEditRMarkClick(int kind);
  // The eight set items of a bulk horse-mark parent: "[馬印n : symbol]",
  // enabled for the sets in use.
  void mmSetAllUMarkClick(QMenu* parent);
  void mmDelAllUMarkClick(QMenu* parent);
  // A double click on a comment or work cell; false for other items.
  bool dgDlog1DblClick(int item);

 private:
  void BuildBulkItems(QMenu* edit);
  // The current row's list index, -1 when none.
  long CurrentRow() const;

  TfmDlog* w_;
  std::unique_ptr<RowEditHost> host_;
  std::unique_ptr<RowMarkEdit> marks_;
  std::unique_ptr<ListCommentEdit> comments_;
  QMenu* pmUMark_ = nullptr;
  long popupRow_ = -1;        // the row pmUMark was popped up for
  QList<QAction*> rowItems_;  // enabled only with a current row
};

// The grid and column showing list item `item` on the tab on show (left,
// main, then previous-run grid); false when none does.
bool FindListItemColumn(TfmDlog& w, int item, QTableView** grid, int* column);

}  // namespace zelq
