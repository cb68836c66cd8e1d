#pragma once
// The race card's output pop-up (pmTextOut: "出力", "テキストファイル出力(&O)",
// F8) and the virtual-card text command. Items whose writer this build has
// are enabled; the "[設定]" items store their switches at once and open the
// pop-up again.

#include <QObject>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

namespace zelq {

class RaceCard;

class CardOutputMenu : public QObject {
  Q_OBJECT

 public:
  CardOutputMenu(QWidget* window, RaceCard& card);

  // The pop-up with its items (made on first use), and its three columns
  // (text, screen images, horse data), which hold the items.
  QMenu* menu();
  const std::vector<QMenu*>& columns() {
    menu();
    return columns_;
  }
  RaceCard& card() const { return card_; }
  // "仮想出馬表形式出力(&V)".
  QAction* virtualCardAction() const { return mmOutVden_; }
  // Pops the menu up at client point (20, 40) of the window.
  void Popup();
  // The item of an output kind, for tests; nullptr when none.
  QAction* KindAction(int kind);

 private:
  // Makes the pop-up's items, once.
  void Build();
  void Prepare();
  void StoreSwitches();

  QWidget* window_;
  RaceCard& card_;
  QMenu* pmTextOut_;
  std::vector<QMenu*> columns_;  // the pop-up's three columns
  bool built_ = false;
  QAction* mmOutVden_;
  QAction* pastLimit_ = nullptr;  // "　[設定] 過去走数の変更 ..."
  QAction* raceLimit_ = nullptr;  // "　[設定] レース数の変更 ..."
  std::vector<QAction*> starItems_;  // the ★ items of both horse-data submenus, tabs 1 to 6 each
};

CardOutputMenu* InstallCardOutputMenu(QWidget* window, RaceCard& card);
// The card's menu bar entries of these menus: "ﾌｧｲﾙ(&F)" with
// "テキストファイル出力(&O)" and "仮想出馬表形式出力(&V)", and "この画面の設定(&C)"
// with "タブ・表示項目のレイアウトの変更" and the default tab. Needs both menus
// installed on the window.
void AddCardLayoutAndOutputMenus(QWidget* window, QMenuBar* bar);
// The output pop-up of a card window (F8); nothing when it has none.
void PopupCardOutputMenu(QWidget* window);

}  // namespace zelq
