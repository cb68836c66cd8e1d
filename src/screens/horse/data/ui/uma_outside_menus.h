#pragma once
// The horse data window's commands that reach outside it, placed: the menus
// "編集(&E)" (bookmark, name meaning) and "検索(&S)" (this week's entries,
// silks, the link variables and the user's horse-variable links), and the
// video and check-list items of the context menu "pmKetto". What each does
// is the screen's (data/uma_data_outside.cpp).

#include <QObject>

class QMenu;
class QMenuBar;

namespace zelq {

class UmaDataScreen;

class UmaOutsideMenus : public QObject {
  Q_OBJECT
 public:
  UmaOutsideMenus(UmaDataScreen& screen, QMenuBar* bar);
  // The video and check-list items of the context menu for the control's
  // tag, on the grid or a header name.
  void PrepareKettoMenu(QMenu* menu, int tag, bool onGrid);
  QMenu* editMenu() const { return mnEdit_; }
  QMenu* scanMenu() const { return mnScan_; }

 private:
  void AddKettoItems(QMenu* menu);

  UmaDataScreen& screen_;
  QMenu* mnEdit_ = nullptr;
  QMenu* mnScan_ = nullptr;
  QMenu* kettoItemsOf_ = nullptr;
  int checkTag_ = 0;
};

}  // namespace zelq
