/*
 * Builds the menu bar and the command buttons of the main tool bar from two lists: the registered
 * commands and the drop-down buttons collected by AddToolMenuButton(). BuildMainMenus() can run
 * repeatedly: it deletes what it made before and builds again from what is registered at that
 * moment, so a later registration shows only after the next build. DropDownToolMenu() finds a
 * button's menu through the object name of its action, so it too needs a build first.
 */
#include "app/ui/main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <vector>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_panel.h"
#include "foundation/ui/qt_text.h"
#include "store/ui/store_commands.h"

namespace zelq {
namespace {

QAction* AddItem(QMenu* menu, const QString& caption, const QString& name) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  return a;
}

// The whole caption must match, mnemonic included: a command whose menu is "ファイル(&F)" joins the
// File menu made at the start of the build, while a different spelling opens a new menu.
QMenu* MenuNamed(QMenuBar* bar, const QString& caption) {
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->text() == caption) return a->menu();
  }
  return bar->addMenu(caption);
}

QMenu* SubMenuNamed(QMenu* menu, const QString& caption) {
  for (QAction* a : menu->actions()) {
    if (a->menu() != nullptr && a->text() == caption) return a->menu();
  }
  return menu->addMenu(caption);
}

// Created at the first call, so a button can be registered before any window exists.
std::vector<ToolMenuButton>& ToolMenuButtons() {
  static std::vector<ToolMenuButton> buttons;
  return buttons;
}

}  // namespace

void AddToolMenuButton(ToolMenuButton button) {
  for (const ToolMenuButton& b : ToolMenuButtons()) {
    // The first registration of a name stays; a later one is dropped and its `make` is not called.
    if (b.name == button.name) return;
  }
  ToolMenuButtons().push_back(std::move(button));
}

bool DropDownToolMenu(MainWindow& w, const QString& name) {
  QAction* a = w.findAction(name);
  if (a == nullptr || a->menu() == nullptr) return false;
  QWidget* button = w.toolBar()->widgetForAction(a);
  // The menu opens at the button's lower left corner, or at the mouse pointer when the tool bar
  // has no widget for the action.
  const QPoint at =
      button != nullptr ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos();
  a->menu()->popup(at);
  return true;
}

void BuildMainMenus(MainWindow& w) {
  QMenuBar* bar = w.menuBar();
  // A rebuild replaces the menus whole, so no old item keeps its name.
  for (QAction* a : bar->actions()) delete a->menu();
  bar->clear();
  // The screens' tool buttons, made again with the menus.
  QToolBar* tools = w.toolBar();
  // actions() returns a copy of the list, so actions can be deleted while it is walked. The
  // property marks the buttons made below; others, such as back and forward, stay.
  for (QAction* a : tools->actions()) {
    if (!a->property("zelqCommand").isValid()) continue;
    delete a->menu();
    if (auto* holder = qobject_cast<QWidgetAction*>(a)) delete holder->defaultWidget();
    delete a;
  }

  QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
  // The registered commands, each menu in the order its first command came.
  w.developerMenu_ = new QMenu(QStringLiteral("開発(&T)"), bar);
  w.developerMenu_->setObjectName(QStringLiteral("mmTEST"));
  for (const MenuCommand& c : Commands().commands()) {
    QMenu* menu = c.developerOnly ? w.developerMenu_ : MenuNamed(bar, ToQString(c.menu));
    if (!c.submenu.empty()) menu = SubMenuNamed(menu, ToQString(c.submenu));
    if (c.separatorBefore) menu->addSeparator();
    QAction* a = AddItem(menu, ToQString(c.caption), QString::fromStdString(c.name));
    a->setData(c.tag);
    // The name and tag are copied into the handler, which runs long after the loop's `c` is gone.
    QObject::connect(a, &QAction::triggered, &w, [&w, name = c.name, tag = c.tag] {
      Commands().Run(name, tag, w.MenuContext());
      // The menu panel shows what the store holds now.
      w.menuPanel()->RefreshStatus();
    });
    // A developer command gets no tool button even if it names one, as the button would show while
    // the developer menu is hidden.
    if (!c.toolButton.empty() && !c.developerOnly) {
      QAction* b = tools->addAction(ToQString(c.toolButton));
      b->setObjectName(QStringLiteral("tb") + QString::fromStdString(c.name));
      b->setProperty("zelqCommand", QString::fromStdString(c.name));
      // The button triggers the menu item instead of running the command itself, so the status
      // refresh above follows here too.
      QObject::connect(b, &QAction::triggered, a, &QAction::trigger);
    }
  }
  for (const ToolMenuButton& t : ToolMenuButtons()) {
    QMenu* menu = t.make(&w);
    auto* button = new QToolButton(tools);
    button->setText(t.caption);
    button->setToolTip(t.hint);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(tools->toolButtonStyle());
    // The tool bar wraps the button in an action. Name and menu go on that action as well, because
    // DropDownToolMenu() looks there, and the property lets the next build remove it.
    QAction* b = tools->addWidget(button);
    b->setObjectName(t.name);
    b->setText(t.caption);
    b->setToolTip(t.hint);
    b->setProperty("zelqCommand", t.name);
    b->setMenu(menu);
  }
  file->addSeparator();
  QObject::connect(AddItem(file, QStringLiteral("終了(&X)"), QStringLiteral("mmExit")),
                   &QAction::triggered, &w, &QWidget::close);

  QMenu* view = bar->addMenu(QStringLiteral("表示(&V)"));
  QMenu* sizes = view->addMenu(QStringLiteral("表の文字サイズ(&S)"));
  auto* sizeGroup = new QActionGroup(&w);
  const char* sizeNames[] = {"小さい", "普通", "やや大", "大きい", "極大"};
  for (int i = 0; i < 5; ++i) {
    QAction* a = sizes->addAction(QString::fromUtf8(sizeNames[i]));
    a->setObjectName(QStringLiteral("mmTableSize%1").arg(i));
    a->setCheckable(true);
    sizeGroup->addAction(a);
    // The index serves as both the size and the end of the name: "普通" is mmTableSize1 and sets
    // size 1.
    QObject::connect(a, &QAction::triggered, &w, [i] { Vlm().SetTableSize(i); });
  }
  view->addSeparator();
  QObject::connect(AddItem(view, QStringLiteral("環境設定(&E)..."), "mnSetEnv"),
                   &QAction::triggered, &w, [] {
                     TVLM& v = Vlm();
                     // The dialog opens at the kept page, and the page it returns is kept for the
                     // next opening.
                     v.SettingsPage = v.ShowSetEnvDialog(v.SettingsPage, true);
                     v.ShowMenuPanelIfIdle();
                   });

  QMenu* window = bar->addMenu(QStringLiteral("ウインドウ(&W)"));
  QMdiArea* area = w.mdiArea();
  QObject::connect(AddItem(window, QStringLiteral("重ねて表示(&C)"), QStringLiteral("mmCascade")),
                   &QAction::triggered, area, [area] { CascadeWithinClient(area); });
  QObject::connect(AddItem(window, QStringLiteral("並べて表示(&T)"), QStringLiteral("mmTile")),
                   &QAction::triggered, area, [area] { TileWithinClient(area); });

  AddStoreCommands(w.developerMenu_, &w, [] { return Vlm().HasOpenChildren(true); });
  bar->addMenu(w.developerMenu_);
  // Each build leaves the developer menu hidden, so developer mode has to be applied after it, as
  // MainWindow::Attach() does.
  w.developerMenu_->menuAction()->setVisible(false);
}

}  // namespace zelq
