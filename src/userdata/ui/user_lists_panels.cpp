#include "userdata/ui/user_lists_panels.h"

#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "app/ui/main_window.h"
#include "userdata/bookmarks.h"
#include "userdata/ui/bookmark_panel.h"
#include "userdata/ui/check_horse_panel.h"

namespace zelq {
namespace {

// Owns the bookmark view for as long as the dock lives.
class UserListsDock final : public QDockWidget {
 public:
  UserListsDock(QWidget* parent, BookmarkGrid* races, BookmarkGrid* horses)
      : QDockWidget(QStringLiteral("チェック馬・しおり"), parent), view_(races, horses) {}

 private:
  BookmarkPanels view_;
};

}  // namespace

QDockWidget* AddUserDataPanels(MainWindow& window) {
  if (auto* dock = window.findChild<QDockWidget*>(QStringLiteral("dkUserLists"))) return dock;
  auto* tabs = new QTabWidget;
  tabs->setObjectName(QStringLiteral("pcUserLists"));
  auto* checkHorses = new CheckHorsePanel;
  auto* races = new BookmarkGrid(kBookmarkRaces);
  auto* horses = new BookmarkGrid(kBookmarkHorses);
  tabs->addTab(checkHorses, QStringLiteral("チェック馬"));
  tabs->addTab(races, QStringLiteral("レース"));
  tabs->addTab(horses, QStringLiteral("馬名"));
  auto* dock = new UserListsDock(&window, races, horses);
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
  QObject::connect(raceList, &QAction::triggered, &window,
                   [&window] { PopUpBookmarkList(&window, kBookmarkRaces); });
  QObject::connect(horseList, &QAction::triggered, &window,
                   [&window] { PopUpBookmarkList(&window, kBookmarkHorses); });
  button->setMenu(menu);
  window.toolBar()->addWidget(button);
  return dock;
}

void InstallUserDataPanels() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<MainWindow*>(w)) {
      AddUserDataPanels(*main);
      return;
    }
  }
}

}  // namespace zelq
