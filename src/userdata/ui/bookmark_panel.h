#pragma once
// The bookmark side grids of the main window: tab "レース" (dgBMR) and tab
// "馬名" (dgBMU), each with its "位置を上げる" / "位置を下げる" buttons and the
// pop-up menu pmBookMarkS; the caption of an empty list shows in place of
// its grid. The lists are core (userdata/bookmarks.h).

#include <QWidget>

#include "userdata/bookmarks.h"

class QLabel;
class QMenu;
class QStackedLayout;
class QTableWidget;
class QToolButton;

namespace zelq {

class BookmarkGrid : public QWidget {
  Q_OBJECT

 public:
  BookmarkGrid(int kind, QWidget* parent = nullptr);

  int kind() const { return kind_; }
  QTableWidget* grid() const { return grid_; }
  QLabel* emptyCaption() const { return empty_; }
  QMenu* popupMenu() const { return popup_; }
  // Rows, widths and visibility from the list (ShowRaceBookmarks / ShowUmaBookmarks).
  void LayOut();
  // The list index of the current row, -1 when none.
  int CurrentIndex() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitLastColumn();
  void Move(int step);
  void PreparePopup();

  int kind_;
  QTableWidget* grid_;
  QLabel* empty_;
  QStackedLayout* stack_;
  QMenu* popup_;
  QAction* viewer_ = nullptr;
  QAction* centralOnly_ = nullptr;
};

// Both grids in two tabs; it is the lists' view while it lives.
class BookmarkPanels final : public BookmarkView {
 public:
  BookmarkPanels(BookmarkGrid* races, BookmarkGrid* horses);
  ~BookmarkPanels() override;
  void LayOutBookmarks(int kind) override;

 private:
  BookmarkState* state_;
  BookmarkGrid* races_;
  BookmarkGrid* horses_;
};

// The pop-up list "しおりメニュー" of a kind, at the horizontal middle of
// `window`, 60 pixels below the top of its client area. Built fresh each time.
void PopUpBookmarkList(QWidget* window, int kind);
// The menu that PopUpBookmarkList shows, for the tests: nullptr when the
// list is empty (its message is shown instead).
QMenu* BuildBookmarkList(QWidget* parent, int kind);

}  // namespace zelq
