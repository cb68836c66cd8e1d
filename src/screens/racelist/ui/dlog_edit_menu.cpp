// The race list window's "編集(&E)" menu (its reading items; the mark and
// comment items join it from their own files) and the title edit.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {

// The object names matter: mmEditClick finds two of these actions by name, and its null checks
// would silently skip an action whose name no longer matched.
void TfmDlog::BuildEditMenu(QMenuBar* bar) {
  editMenu_ = bar->addMenu(Q(u8"編集(&E)"));
  editMenu_->setObjectName(QStringLiteral("mmEdit"));
  QAction* readUma = editMenu_->addAction(Q(u8"馬データ読込み"));
  readUma->setObjectName(QStringLiteral("mmReadUma"));
  connect(readUma, &QAction::triggered, this, [this] { spbReadUmaClick(); });
  QAction* readZen = editMenu_->addAction(Q(u8"前走読込み"));
  readZen->setObjectName(QStringLiteral("mmReadZen"));
  // The argument picks the direction: 0 reads the previous runs, 1 the next runs.
  connect(readZen, &QAction::triggered, this, [this] { spbReadZenClick(0); });
  QAction* readNext = editMenu_->addAction(Q(u8"次走読込み(非サポート機能)"));
  readNext->setObjectName(QStringLiteral("mmReadNext"));
  connect(readNext, &QAction::triggered, this, [this] { spbReadZenClick(1); });
  QAction* title = editMenu_->addAction(Q(u8"タイトルの入力・編集"));
  title->setObjectName(QStringLiteral("mmEditTitle"));
  connect(title, &QAction::triggered, this, [this] { mmEditTitleClick(); });
  // Visibility and labels are worked out again at each opening, because the list mode can differ
  // from the last time.
  connect(editMenu_, &QMenu::aboutToShow, this, [this] { mmEditClick(); });
  // Sets the right state before the first opening. In list mode 6 this already uses sum_, which
  // must exist by then.
  mmEditClick();
}

void TfmDlog::mmEditClick() {
  const bool interval = search_.ListMode == 6;
  // The interval list reads its starting races itself; the next runs are a
  // developer's item.
  if (QAction* a = editMenu_->findChild<QAction*>(QStringLiteral("mmReadZen"))) a->setVisible(!interval);
  if (QAction* a = editMenu_->findChild<QAction*>(QStringLiteral("mmReadNext"))) {
    a->setVisible(!interval && Vlm().DeveloperMode);
  }
  if (!interval) return;
  // The engine gets the current list mode before RelabelPrevRun is asked for the new texts.
  SumEngine& e = sum_->engine();
  e.listMode = search_.ListMode;
  auto relabel = [&e](QMenu* m) {
    // Runs on each opening over texts it has already replaced, so relabelling a finished label
    // must leave it as it is.
    for (QAction* a : m->actions()) a->setText(ToQString(e.RelabelPrevRun(FromQString(a->text()))));
  };
  relabel(editMenu_);
  // Submenus are recognised by their title. Only their entries are relabelled, not the title, so
  // the match still works next time.
  for (QMenu* sub : editMenu_->findChildren<QMenu*>()) {
    if (sub->title().contains(Q(u8"前走が同一レースのデータの削除"))) relabel(sub);
  }
}

void TfmDlog::mmEditTitleClick() {
  std::string text = search_.GroupTitle;
  if (!RunInputBox(this, SJ(u8"タイトルの編集"), FromQString(windowTitle()), &text)) return;
  // An unchanged text returns before TitleEdited is set, so pressing OK without typing does not
  // mark the title as edited.
  if (text == search_.GroupTitle) return;
  search_.GroupTitle = text;
  search_.TitleEdited = true;
  UpdateCaption();
}

}  // namespace zelq
