/*
 * Fills a menu with actions that each run one store command through a small lambda when triggered.
 */
#include "store/ui/store_commands.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "store/developer_commands.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// The menu owns the action and is the connection's context, so the command goes away with the
// menu.
void Add(QMenu* menu, const QString& caption, const char* name, std::function<void()> run) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  QObject::connect(a, &QAction::triggered, menu, std::move(run));
}

}  // namespace

void AddStoreCommands(QMenu* menu, QWidget* window, std::function<bool()> childrenOpen) {
  // Asked at each trigger, not when the menu is built; an empty function counts as no child
  // windows open.
  const auto open = [childrenOpen] { return childrenOpen && childrenOpen(); };
  Add(menu, QStringLiteral("馬データインデックスの更新"), "mmUpdateUmaIndex",
      [open] { UpdateUmaIndexCommand(open()); });
  Add(menu, QStringLiteral("産駒データインデックスの再構築"), "mmRestructSankuIndex",
      [] { RestructSankuIndexCommand(); });
  Add(menu, QStringLiteral("馬毎レース情報の再構築"), "mmRestructUmaRaceIndex",
      [open] { RestructUmaRaceIndexCommand(open()); });
  Add(menu, QStringLiteral("カレンダーテーブル"), "mmDumpCalendar", [] { DumpCalendarCommand(); });
  Add(menu, QStringLiteral("項目表示幅リストの表示"), "mmDumpItemSizeList",
      [] { DumpItemSizeListCommand(); });
  // Keeps the bare window pointer, so the window must live as long as the action can be triggered.
  Add(menu, QStringLiteral("画面位置・サイズ"), "mmDispPosSize", [window] {
    const QRect g = window->frameGeometry();
    Store().messenger().Show(PosSizeText(g.left(), g.top(), g.width(), g.height()));
  });
}

}  // namespace zelq
