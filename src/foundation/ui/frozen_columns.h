#pragma once
// FrozenColumns: the fixed (unscrolled) left columns of a grid view. A
// second view over the same model, delegate and selection is laid over the
// grid's first columns; it scrolls up and down with the grid and hands its
// mouse events to the grid, so clicks, drags, double clicks and pop-up menus
// on a fixed column act as on the grid itself. A grid that shows its header
// row gets the fixed columns' titles in the overlay too; a width dragged
// there is the grid's column width, and the press and release reach the
// grid's title row, so a click on a fixed title is the grid's title click
// (sectionPressed, sectionClicked) and the end of a drag is as on it.

#include <QObject>
#include <QPointer>

class QHeaderView;
class QTableView;

namespace zelq {

class FrozenColumns : public QObject {
 public:
  // `view` keeps the overlay as its child; call Place() after its rows,
  // widths or row heights change (resizes and width drags are followed).
  explicit FrozenColumns(QTableView* view);

  // The first `n` columns (0: none) stay in place.
  void SetCount(int n);
  int count() const { return count_; }
  // The width the fixed columns cover (0 without any).
  int Width() const;
  // Lays the overlay over the fixed columns again.
  void Place();
  QTableView* overlay() const { return overlay_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* view_;
  // Connects the overlay's title row (which a screen may replace).
  void FollowOverlayTitles();

  QTableView* overlay_;
  QPointer<QHeaderView> followed_;
  int count_ = 0;
};

}  // namespace zelq
