// "ワークデータ １ に特定データを読み込む", its previous-run twin and their
// "単複票数等": race, runner and vote data into work data under the wait
// window.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include <cstdio>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_work_load.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/dlog_work_data_sei.h"

namespace zelq {
namespace {

// Builds two menu groups that load race, runner and vote data into work data, and runs the chosen
// load. Each action carries one integer tag holding both the item and whether it reads the
// previous run, and the click handlers split it again. A handler then checks for previous runs if
// needed, takes the range, loads under the wait window and finally rebuilds the list's columns and
// layout. The loads write through the row view that the work menu's Rows() returns.
constexpr int kPrevTag = 100;

// The wait text of a walk: position, rows, rows handled.
WorkPoll WaitPoll(WaitSession& wait) {
  const std::string format = SJ(u8"データ取得中 処理 %2d/%2d件  取得 %1d 件");
  // The format is captured by value because the returned function outlives this call; the wait
  // session is captured by reference, so the function must not outlive it.
  return [&wait, format](int at, int rows, int handled) {
    char text[128];
    std::snprintf(text, sizeof text, format.c_str(), at, rows, handled);
    return wait.PollWait(text);
  };
}

}  // namespace

void DlogWorkLoad::BuildSeiMenu(QMenu* menu, bool prev) {
  for (int item = 0; item < kSeiItemCount; ++item) {
    const WorkSeiItemInfo& info = SeiItemInfo(item);
    const char8_t* caption = prev ? info.prevCaption : info.caption;
    // An item without a caption for this variant is skipped, but the others keep their tags
    // because the tag comes from the item index, not the menu position.
    if (caption == nullptr) continue;
    const int tag = item + (prev ? kPrevTag : 0);
    QAction* a = menu->addAction(Q(caption));
    a->setObjectName(QStringLiteral("mmReadWorkSeiData_%1").arg(tag));
    QObject::connect(a, &QAction::triggered, menu, [this, tag] { mmReadWorkSeiDataClick(tag); });
  }
  QMenu* votes = menu->addMenu(Q(u8"単複票数等"));
  votes->setObjectName(prev ? QStringLiteral("mmReadWorkHyosuPrev") : QStringLiteral("mmReadWorkHyosu"));
  for (int item = 0; item < kVoteItemCount; ++item) {
    const int tag = item + (prev ? kPrevTag : 0);
    const std::string caption = (prev ? SJ(u8"前走") : std::string()) + detail::SjisFromU8(VoteItemCaption(item));
    QAction* a = votes->addAction(ToQString(caption));
    a->setObjectName(QStringLiteral("mmReadWorkHyosu_%1").arg(tag));
    QObject::connect(a, &QAction::triggered, votes, [this, tag] { mmReadWorkHyosuClick(tag); });
  }
}

bool DlogWorkLoad::PrevRunsLoaded() {
  if (menu_->Rows().PrevLoaded()) return true;
  Vlm().messenger().Show(SJ(u8"事前に前走データを読み込んでください"), MessageKind::kInformation);
  return false;
}

void DlogWorkLoad::mmReadWorkSeiDataClick(int tag) {
  const bool prev = tag >= kPrevTag;
  // Tag 103 gives item 3 of the previous run, tag 3 the same item of the current race. This holds
  // only while item numbers stay below kPrevTag. A negative tag leaves a negative remainder, which
  // the next check rejects.
  const int item = tag % kPrevTag;
  if (item < 0 || item >= kSeiItemCount) return;
  if (prev && !PrevRunsLoaded()) return;
  const WorkRange range = Range();
  if (!range.inRange) return;
  const std::vector<size_t> rows = range.Rows(w_->search().Rows.size());
  WorkSeiOptions o;
  o.areaByPlan = w_->sumView()->engine().meetingAreaByPlan;
  // The early returns all come before this point, so the override cursor set here is matched by
  // the restore below.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunWithWait(w_, false, [&](WaitSession& wait) { LoadSeiData(menu_->Rows(), rows, item, prev, o, WaitPoll(wait)); });
  QApplication::restoreOverrideCursor();
  w_->BuildListColumns();
  w_->ApplyLayout();
  Refresh();
}

void DlogWorkLoad::mmReadWorkHyosuClick(int tag) {
  const bool prev = tag >= kPrevTag;
  const int item = tag % kPrevTag;
  if (item < 0 || item >= kVoteItemCount) return;
  // Tested before Range(), so without previous runs the command ends with just the message.
  if (prev && !PrevRunsLoaded()) return;
  const WorkRange range = Range();
  if (!range.inRange) return;
  const std::vector<size_t> rows = range.Rows(w_->search().Rows.size());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunWithWait(w_, false, [&](WaitSession& wait) { LoadVoteData(menu_->Rows(), rows, item, prev, WaitPoll(wait)); });
  QApplication::restoreOverrideCursor();
  w_->BuildListColumns();
  w_->ApplyLayout();
  Refresh();
}

}  // namespace zelq
