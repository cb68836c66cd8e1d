// "全データの削除", "前走データをクリアする" and the closing commands of the race
// list window ("閉じる", "戦歴を閉じる(&X)", "戦歴の終了").
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {

// Adds the button and menu items that close the window or clear its data, and holds the two
// clearing commands. All three ways to close go through close(), so the window's closeEvent sees
// each of them. The menus must have been built before: a missing file or edit menu merely loses
// its items, but pmMain_ is used untested.
void TfmDlog::BuildClearCommands(FlowLayout* tools, QMenuBar* bar) {
  auto* exit = new QPushButton(Q(u8"閉じる"), this);
  exit->setObjectName(QStringLiteral("spbExit"));
  exit->setFocusPolicy(Qt::NoFocus);
  tools->AddPushedRight(exit);
  connect(exit, &QPushButton::clicked, this, [this] { close(); });
  if (auto* file = bar->findChild<QMenu*>(QStringLiteral("mmFile"))) {
    file->addSeparator();
    clearData_ = file->addAction(Q(u8"全データの削除"));
    clearData_->setObjectName(QStringLiteral("mmClearData"));
    connect(clearData_, &QAction::triggered, this, [this] { mmClearDataClick(); });
    file->addSeparator();
    QAction* close1 = file->addAction(Q(u8"戦歴を閉じる(&X)"));
    close1->setObjectName(QStringLiteral("Close1"));
    connect(close1, &QAction::triggered, this, [this] { close(); });
  }
  if (editMenu_ != nullptr) {
    QAction* zen = editMenu_->addAction(Q(u8"前走データをクリアする"));
    zen->setObjectName(QStringLiteral("mmClearZenData"));
    connect(zen, &QAction::triggered, this, [this] { mmClearZenDataClick(); });
  }
  pmMain_->addSeparator();
  QAction* end = pmMain_->addAction(Q(u8"戦歴の終了"));
  end->setObjectName(QStringLiteral("pmClose"));
  connect(end, &QAction::triggered, this, [this] { close(); });
}

void TfmDlog::mmClearDataClick() {
  // An empty list skips the question, and any answer other than yes keeps the data.
  if (!search_.Rows.empty() &&
      Vlm().messenger().Ask(SJ(u8" データをクリアしますか？  "), Buttons::kYesNo, Answer::kNo) != Answer::kYes) {
    return;
  }
  // The previous-run list runs parallel to the rows, so both are emptied before the panels, totals
  // and aggregation are redrawn from them.
  search_.ClearRows();
  ClearPrevRunList();
  ShowRangeInfo();
  ShowListTotals();
  RefreshSumKind();
}

void TfmDlog::mmClearZenDataClick() {
  ClearPrevRunList();
  // The rows stay. The columns depend on the loaded data, so they are rebuilt first and then laid
  // out before the grids refresh.
  BuildListColumns();
  ApplyLayout();
  list_->RefreshListGrids();
}

}  // namespace zelq
