#pragma once
// The race card window's layout menus: the tab bar built from the card's tab
// layout, the layout pop-up (pmEditLayout), the content chooser (pmContents),
// the past-run set pop-up (pmSetKakoItems) and the layout items of the
// runner grids' pop-up. The commands are CardLayout's; after a change the
// window shows its grids again through the card's view.

#include <QObject>
#include <functional>
#include <vector>

#include "foundation/ui/batch_tab_bar.h"
#include "screens/racecard/card/card_layout.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace zelq {

class RaceCard;

class CardLayoutMenus : public QObject {
  Q_OBJECT

 public:
  // What the column build knows of the grids (a member not set disables the
  // grid items that need it).
  struct ColumnSource {
    std::function<LayoutColumn()> clickedColumn;
    std::function<std::vector<int>()> tabItems;  // item codes of the tab as built
    std::function<int()> leftColumns;
  };

  CardLayoutMenus(QWidget* window, RaceCard& card, BatchTabBar* tabs);

  // The card's own column table (the default).
  static ColumnSource CardColumnSource(RaceCard& card);
  void SetColumnSource(ColumnSource source) { columns_ = std::move(source); }

  // The tab bar from the layout (captions, selected tab, tab position).
  void RebuildTabBar();

  QMenu* editLayoutMenu() const { return pmEditLayout_; }
  QMenu* contentsMenu() const { return pmContents_; }
  QMenu* pastRunSetsMenu() const { return pmSetKakoItems_; }
  // "現在開いているタブを次回以降の初期値とする".
  QAction* defaultTabAction() const { return mmSetDefTab_; }
  // Shows the set pop-up: every set, or (from "★項目設定") only those the
  // shown tab uses.
  void PopupPastRunSets(const QPoint& at, bool onlyUsed);
  // "★項目設定": the set pop-up when the tab uses past-run sets, else the
  // tab's item dialog.
  void SetDispItemsButton(const QPoint& at);
  // Adds the layout items to the runner grids' pop-up.
  void AddGridItems(QMenu* popup);

 private:
  void Relay();
  void BuildEditLayout();
  void PrepareEditLayout();
  void PrepareContents();
  void PreparePastRunSets(bool onlyUsed);
  void AskRunCount(int set);
  QAction* AddSwitch(QMenu* menu, const char8_t* caption, bool second, int position);

  QWidget* window_;
  RaceCard& card_;
  CardLayout& layout_;
  BatchTabBar* tabs_;
  ColumnSource columns_;
  bool building_ = false;
  QMenu* pmEditLayout_;
  QMenu* pmContents_;
  QMenu* pmSetKakoItems_;
  QMenu* tabPosition_ = nullptr;
  QMenu* runCounts_ = nullptr;
  QAction* rename_ = nullptr;
  QAction* notExpand_ = nullptr;
  QAction* mmSetDefTab_;
  QAction* renameInSets_ = nullptr;
  std::vector<QAction*> setItems_;
  std::vector<QAction*> runCountItems_;
  std::vector<QAction*> copyItems_;
  QMenu* copyMenu_ = nullptr;
  QAction* setSeparator_ = nullptr;
};

// The layout menus made for a card window (children of it, found again by
// the window when it needs them).
CardLayoutMenus* InstallCardLayoutMenus(QWidget* window, RaceCard& card, BatchTabBar* tabs);

}  // namespace zelq
