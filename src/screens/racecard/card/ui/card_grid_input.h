#pragma once
// CardGridInput: the mouse and keys of the race card's two runner grids.
// It passes clicks, double clicks, Enter, Delete, the arrows between the
// grids, Ctrl+A, right clicks and drags to the core routines of
// card/card_grid_clicks.h and card/card_grid_popup.h, keeps the two grids on the same
// top row, and shows the pop-up menus (pmKetto, pmUMark).

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;

namespace zelq {

class CardGridView;
class CardLayoutMenus;
class RaceCard;
struct CardCellPlace;
struct KettoMenu;
struct ScreenImageRange;

class CardGridInput : public QObject {
 public:
  CardGridInput(QWidget* window, RaceCard& card, CardGridView* left, CardGridView* right);

  // The double click of a cell (also Enter); `ctrl` as the key was held.
  void DoubleClick(CardGridView* grid, int col, int row, bool ctrl);
  // Shows pmKetto for the cell at `pos` of the grid's viewport.
  void PopupMenuAt(CardGridView* grid, const QPoint& pos);
  // Shows pmKetto over a label of the window (the race title) at `pos` of
  // the label: the cursor row's items and the copy of the label's text.
  void PopupLabelMenu(QLabel* label, const QPoint& pos);
  // Shows pmUMark for mark set `set` of runner `row` at `pos` (global).
  void PopupMarkMenu(int set, int row, const QPoint& pos);
  // "全て選択(同一エリア内のみ)" from `sender`.
  void SelectAll(CardGridView* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(CardGridView* grid, QKeyEvent* e);
  bool HandleMouse(CardGridView* grid, QMouseEvent* e);
  void Clicked(CardGridView* grid, int col, int row);
  void RunWindowItem(CardGridView* grid, int id, const QPoint& at);
  // Shows the menu of `model` at `global`; `cell` is the grid cell it was
  // opened on (nullptr over a label: no layout or item-property items).
  void ShowKettoMenu(CardGridView* grid, const std::shared_ptr<KettoMenu>& model,
                     const QPoint& global, const CardCellPlace* cell);
  // The grid's selection as a screen-image range (card rows and columns).
  ScreenImageRange SelectionRange(CardGridView* grid) const;

  QWidget* window_;
  RaceCard& card_;
  CardGridView* left_;
  CardGridView* right_;
  QObject* leftViewport_;
  QObject* rightViewport_;
  QPointer<CardGridView> dragGrid_;
  QPoint dragStart_;
  QString dragText_;
};

}  // namespace zelq
