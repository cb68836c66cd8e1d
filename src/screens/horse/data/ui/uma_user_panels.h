#pragma once
// The user's data on the horse data window: the horse mark panels
// (plUMark1..8) and their pop-up (pmUMark), the check-horse button
// "ﾁｪｯｸ馬" with its pop-up (pmSetCUma), the bottom comment bars (plBottom:
// forecast, horse comment, check horse) and the menu items of marks,
// comments and the check horse. The texts come from the screen.

#include <QObject>

class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

namespace zelq {

class UmaDataScreen;

class UmaUserPanels : public QObject {
  Q_OBJECT

 public:
  // Adds the menu items to the window's first menu of `bar`.
  UmaUserPanels(UmaDataScreen& screen, QWidget* window, QMenuBar* bar);

  // The mark panels and the check button, for the tool bar.
  QWidget* buttons() const { return buttons_; }
  // The bottom panel with the comment bars.
  QFrame* bottom() const { return plBottom_; }
  // Everything again from the screen's values.
  void Show();
  // The mark pop-up of set `set` four pixels under its panel.
  void PopupUMarkMenu(int set);
  // The check-horse pop-up (type items, delete, comment, customise).
  QMenu* checkMenu();
  // The grid's pop-up: "チェック馬に登録する" (the 36 types) and
  // "チェック馬から削除する" (a check horse only), added once.
  void PrepareKettoMenu(QMenu* menu);

  QToolButton* markPanel(int set) const;
  QToolButton* checkButton() const { return spbCUma_; }
  QLabel* label(const char* name) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PopupCheckMenu(QWidget* under);

  UmaDataScreen& screen_;
  QWidget* window_;
  QWidget* buttons_ = nullptr;
  QToolButton* spbCUma_ = nullptr;
  QToolButton* marks_[8] = {};
  QMenu* pmSetCUma_ = nullptr;
  QFrame* plBottom_ = nullptr;
  QFrame* plYoComm_ = nullptr;
  QFrame* plUmaComm_ = nullptr;
  QFrame* plCheckUma_ = nullptr;
  QLabel* lbYoComm_ = nullptr;
  QLabel* lbUmaComm_ = nullptr;
  QLabel* lbCheckUma_ = nullptr;
  QLabel* lbCheckUmaComm_ = nullptr;
  QLabel* lbCheckUmaDate_ = nullptr;
};

}  // namespace zelq
