#include "app/ui/main_menus.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_panel.h"

namespace zelq {
namespace {

QAction* AddItem(QMenu* menu, const QString& caption, const char* name) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

// After a registration the menu panel shows what the store holds now.
void RefreshAfterRegistration(MainWindow& w) {
  Vlm().LoadCalendar();
  w.menuPanel()->RefreshStatus();
}

void AddRegistration(MainWindow& w, QMenu* menu, const QString& caption, const char* name,
                     int mode) {
  QObject::connect(AddItem(menu, caption, name), &QAction::triggered, &w, [&w, mode] {
    if (Vlm().Screens().Call(JvRegistrationReq{mode}, w.MenuContext())) {
      RefreshAfterRegistration(w);
    }
  });
}

}  // namespace

void BuildMainMenus(MainWindow& w) {
  QMenuBar* bar = w.menuBar();

  QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
  QObject::connect(AddItem(file, QStringLiteral("終了(&X)"), "mmExit"), &QAction::triggered, &w,
                   &QWidget::close);

  QMenu* data = bar->addMenu(QStringLiteral("データ登録(&D)"));
  AddRegistration(w, data, QStringLiteral("差分データ登録(&D)"), "mmEntJvDiff", 1);
  AddRegistration(w, data, QStringLiteral("今週のデータ登録(&W)"), "mmEntJvWeek", 2);
  AddRegistration(w, data, QStringLiteral("セットアップデータ登録(&S)"), "mmEntJvSetup", 3);
  AddRegistration(w, data, QStringLiteral("セットアップデータ登録(過去15年)(&Y)"),
                  "mmEntJvSetup15", 4);
  data->addSeparator();
  QObject::connect(AddItem(data, QStringLiteral("リアルタイムデータのダウンロード(&R)"),
                           "mmEntJvRealtime"),
                   &QAction::triggered, &w, [&w] {
                     // Today's results, the fetch a user starts by hand.
                     if (Vlm().Screens().Call(RealtimeFetchReq{1, Vlm().Today},
                                              w.MenuContext()) > 0) {
                       RefreshAfterRegistration(w);
                     }
                   });

  QMenu* window = bar->addMenu(QStringLiteral("ウインドウ(&W)"));
  QObject::connect(AddItem(window, QStringLiteral("重ねて表示(&C)"), "mmCascade"),
                   &QAction::triggered, w.mdiArea(), &QMdiArea::cascadeSubWindows);
  QObject::connect(AddItem(window, QStringLiteral("並べて表示(&T)"), "mmTile"),
                   &QAction::triggered, w.mdiArea(), &QMdiArea::tileSubWindows);

  w.developerMenu_ = bar->addMenu(QStringLiteral("開発(&T)"));
  w.developerMenu_->setObjectName(QStringLiteral("mmTEST"));
  QObject::connect(AddItem(w.developerMenu_, QStringLiteral("ファイルからのデータ登録"),
                           "mmEntFromFile"),
                   &QAction::triggered, &w, [&w] {
                     if (Vlm().Screens().Call(RegisterFromFileReq{}, w.MenuContext())) {
                       RefreshAfterRegistration(w);
                     }
                   });
  w.developerMenu_->menuAction()->setVisible(false);
}

}  // namespace zelq
