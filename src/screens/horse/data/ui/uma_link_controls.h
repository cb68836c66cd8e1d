#pragma once
// The horse data window's links to the screens around the horse: the menu
// "関連画面(&L)", the buttons "血統表", "兄弟", "近親", "対戦馬", "坂路調教",
// "外部ﾌｧｲﾙ", the other-runner pop-up of "他馬", the double clicks, drags
// and context menus of the header's names, and the link part of the
// context menu "pmKetto". What each opens is the screen's
// (data/uma_data_links.cpp); this only places and words it.

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class QMenu;
class QMenuBar;
class QTableWidget;
class QToolButton;
class QWidget;

namespace zelq {

class UmaDataScreen;
class UmaHeaderPanel;

// The other-runner pop-up: one button per runner of the card
// ("pmOtherUma<n>"), a new column every 30, the popularity right-aligned.
class OtherUmaPopup : public QFrame {
  Q_OBJECT
 public:
  OtherUmaPopup(UmaDataScreen& screen, QWidget* parent);
  // Rebuilds the items from the card; false outside card mode.
  bool Rebuild();
  QToolButton* item(int tag) const;

 private:
  UmaDataScreen& screen_;
};

class UmaLinkControls : public QObject {
  Q_OBJECT
 public:
  UmaLinkControls(UmaDataScreen& screen, QWidget* window, UmaHeaderPanel* header, QMenuBar* bar);

  // The buttons' strip for the window's tool row.
  QWidget* buttons() const { return buttons_; }
  // Makes the link part of the context menu fit the control it opens on
  // (the grid or a header name) and shows the grid's own items on the grid
  // only.
  void PrepareKettoMenu(QMenu* menu, QWidget* control, bool onGrid);
  // For tests and the walk.
  QMenu* linkMenu() const { return mnLinks_; }
  QMenu* outLinkMenu() const { return pmOutLink_; }
  OtherUmaPopup* otherUmaPopup() const { return pmOtherUma_; }
  // "他馬": the pop-up under its button.
  void ShowOtherUma(QWidget* under);
  // The context menu of a header name at a global point.
  void ShowHeaderMenu(QWidget* label, const QPoint& global);
  // Drags from the grid's cells of a jockey, placed horse, trainer or owner.
  void WatchGrid(QTableWidget* grid, std::function<int(int column)> itemOfColumn);
  // The context menu the window set up (pmKetto).
  void SetKettoMenu(std::function<QMenu*()> menu) { kettoMenu_ = std::move(menu); }
  // Called when the context menu was made to fit a control (its tag), for
  // the items the window places beside these.
  void SetKettoPrepared(std::function<void(QMenu*, int tag, bool onGrid)> f) { kettoPrepared_ = std::move(f); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLinkMenu(QMenuBar* bar);
  void BuildButtons();
  void AddKettoItems(QMenu* menu);
  void FillOutLinkMenu();
  void DoubleClicked(QWidget* label);
  void StartDrag(QWidget* label);

  UmaDataScreen& screen_;
  QWidget* window_;
  UmaHeaderPanel* header_;
  QWidget* buttons_ = nullptr;
  QMenu* mnLinks_ = nullptr;
  QMenu* pmOutLink_ = nullptr;
  OtherUmaPopup* pmOtherUma_ = nullptr;
  QPointer<QMenu> kettoItemsOf_;  // the menu the link items were put in
  std::function<QMenu*()> kettoMenu_;
  std::function<void(QMenu*, int, bool)> kettoPrepared_;
  // The key of the last context menu: its text, kind and pedigree name.
  std::string memoKey_, pedigreeName_, copyText_;
  int memoKind_ = 0;
  QTableWidget* grid_ = nullptr;
  std::function<int(int)> itemOfColumn_;
  QPoint pressAt_;
  QWidget* pressed_ = nullptr;
};

}  // namespace zelq
