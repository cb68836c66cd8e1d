/*
 * Puts the user's lists beside the main window as one dock of six tabs, and offers the two
 * bookmark lists from a tool button's menu and from two registered commands. InstallUserDataPanels
 * adds the commands, then hands the first MainWindow it finds to AddUserDataPanels, which builds
 * the panels and passes them to the dock. From then on the dock listens for refresh codes and
 * tells the panels concerned to lay out or redraw. Button and commands both end in
 * PopUpBookmarkList, told apart by the bookmark kind.
 */
#include "userdata/ui/user_lists_panels.h"

#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "userdata/bookmarks.h"
#include "userdata/ui/bookmark_panel.h"
#include "userdata/ui/check_horse_panel.h"
#include "userdata/ui/check_name_panel.h"

namespace zelq {
namespace {

// Owns the bookmark view for as long as the dock lives, and repaints the
// grids when the settings, check horses or comments change elsewhere.
class UserListsDock final : public QDockWidget, public RefreshReceiver {
 public:
  UserListsDock(QWidget* parent, CheckHorsePanel* checkHorses, CheckSirePanel* sires,
                CheckOwnerPanel* owners, CheckBreederPanel* breeders, BookmarkGrid* races,
                BookmarkGrid* horses)
      : QDockWidget(QStringLiteral("チェック馬・しおり"), parent),
        vlm_(&Vlm()),
        checkHorses_(checkHorses),
        sires_(sires),
        owners_(owners),
        breeders_(breeders),
        races_(races),
        horses_(horses),
        view_(races, horses) {
    vlm_->receivers().Add(this);
  }
  // Undoes the constructor's Add on the same state, kept in vlm_; otherwise the receivers would
  // still hold a pointer to a destroyed dock.
  ~UserListsDock() override { vlm_->receivers().Remove(this); }

  // A layout change concerns all six tabs. Owners and breeders share one code, so both are redrawn
  // for it. Other codes are ignored, as is the parameter.
  void OnRefresh(int code, intptr_t) override {
    if (code == kRefreshLayout) {
      checkHorses_->LayOut();
      sires_->LayOut();
      owners_->LayOut();
      breeders_->LayOut();
      races_->LayOut();
      horses_->LayOut();
    } else if (code == kRefreshCheckUma) {
      checkHorses_->Redraw();
    } else if (code == kRefreshCheckSire) {
      sires_->Redraw();
    } else if (code == kRefreshCheckOwnerBreeder) {
      owners_->Redraw();
      breeders_->Redraw();
    } else if (code == kRefreshComments) {
      checkHorses_->Redraw();
      // An item view paints its cells on its viewport, so the update has to be asked of that and
      // not of the grid itself.
      races_->grid()->viewport()->update();
      horses_->grid()->viewport()->update();
    }
  }

 private:
  TVLM* vlm_;
  // The panels are not owned through these pointers: they become children of the tab widget, which
  // is the dock's widget, so Qt deletes them with the dock.
  CheckHorsePanel* checkHorses_;
  CheckSirePanel* sires_;
  CheckOwnerPanel* owners_;
  CheckBreederPanel* breeders_;
  BookmarkGrid* races_;
  BookmarkGrid* horses_;
  // Holds on to both grids. As a member it is destroyed before the QDockWidget base deletes its
  // child widgets, so the grids outlive it.
  BookmarkPanels view_;
};

}  // namespace

QDockWidget* AddUserDataPanels(MainWindow& window) {
  // The object name set further down is what a second call finds here; it then returns before
  // adding another dock or tool button.
  if (auto* dock = window.findChild<QDockWidget*>(QStringLiteral("dkUserLists"))) return dock;
  auto* tabs = new QTabWidget;
  tabs->setObjectName(QStringLiteral("pcUserLists"));
  auto* checkHorses = new CheckHorsePanel;
  auto* sires = new CheckSirePanel;
  auto* owners = new CheckOwnerPanel;
  auto* breeders = new CheckBreederPanel;
  auto* races = new BookmarkGrid(kBookmarkRaces);
  auto* horses = new BookmarkGrid(kBookmarkHorses);
  tabs->addTab(checkHorses, QStringLiteral("チェック馬"));
  tabs->addTab(sires, QStringLiteral("チェック種牡馬"));
  tabs->addTab(owners, QStringLiteral("チェック馬主"));
  tabs->addTab(breeders, QStringLiteral("チェック生産者"));
  tabs->addTab(races, QStringLiteral("レース"));
  tabs->addTab(horses, QStringLiteral("馬名"));
  auto* dock = new UserListsDock(&window, checkHorses, sires, owners, breeders, races, horses);
  dock->setObjectName(QStringLiteral("dkUserLists"));
  dock->setWidget(tabs);
  window.addDockWidget(Qt::RightDockWidgetArea, dock);

  auto* button = new QToolButton(&window);
  button->setObjectName(QStringLiteral("tbnBookMark"));
  button->setText(QStringLiteral("しおり"));
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  QAction* raceList = menu->addAction(QStringLiteral("しおり・レース(&R)"));
  raceList->setObjectName(QStringLiteral("mmBookMarkRace"));
  QAction* horseList = menu->addAction(QStringLiteral("しおり・馬名(&U)"));
  horseList->setObjectName(QStringLiteral("mmBookMarkUma"));
  // The window is the context object as well, so Qt drops the connection when the window goes and
  // the captured reference is not used after that.
  QObject::connect(raceList, &QAction::triggered, &window,
                   [&window] { PopUpBookmarkList(&window, kBookmarkRaces); });
  QObject::connect(horseList, &QAction::triggered, &window,
                   [&window] { PopUpBookmarkList(&window, kBookmarkHorses); });
  // setMenu takes no ownership; the menu is freed because it was created with the button as its
  // parent.
  button->setMenu(menu);
  window.toolBar()->addWidget(button);
  return dock;
}

namespace {

// "しおり・レース(&R)" and "しおり・馬名(&U)" of the main menu: the list pops
// up over the window that runs the command.
void AddBookmarkCommands() {
  for (int kind : {kBookmarkRaces, kBookmarkHorses}) {
    const bool races = kind == kBookmarkRaces;
    Commands().Add({races ? "mmBookMarkRaceList" : "mmBookMarkUmaList", 0, SJ(u8"ファイル(&F)"),
                    races ? SJ(u8"しおり・レース(&R)") : SJ(u8"しおり・馬名(&U)"), false, races,
                    [kind](const OpenContext& ctx) {
                      auto* owner = static_cast<QWidget*>(ctx.owner);
                      // Climbs to the top and lets each MainWindow met replace the owner, so the
                      // outermost one wins. With none on the way the list opens over the command's
                      // own widget, and with no owner nothing opens.
                      for (QWidget* w = owner; w != nullptr; w = w->parentWidget()) {
                        if (qobject_cast<MainWindow*>(w) != nullptr) owner = w;
                      }
                      if (owner != nullptr) PopUpBookmarkList(owner, kind);
                    }});
  }
}

}  // namespace

// The commands are added even when no main window exists yet; only the dock and the button depend
// on finding one.
void InstallUserDataPanels() {
  AddBookmarkCommands();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<MainWindow*>(w)) {
      AddUserDataPanels(*main);
      return;
    }
  }
}

}  // namespace zelq
