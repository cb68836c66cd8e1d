/*
 * Fills work lists from a file or from counts over the race list, and clears them, on commands of
 * the edit menu. Build makes the submenus and ties the items to handlers by a tag or list number.
 * The file, count and clear handlers work on the lists owned by the DlogWorkMenu and finish in
 * Refresh, which redraws the grids and, where it depends on work data, the summary. Reading a file
 * runs under a BusyWindow with progress and a stop, while the counts show just the wait cursor.
 */
#include "screens/racelist/ui/dlog_work_load.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_jikei_menu.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_window.h"
#include "userdata/comment_import.h"

namespace zelq {
namespace {

// The summary kinds that must be built again when work data changes. IsWorkKind in
// dlog_work_menu.cpp holds the same numbers, so change both together.
bool IsWorkLoadKind(int kind) {
  return kind == 90 || kind == 91 || kind == 94 || kind == 95 || kind == 118 || kind == 141;
}

// The menu is the context of the connection, which ends with it. Whatever the action captures must
// live as long as the menu.
QAction* LoadItem(QMenu* menu, const QString& name, const char8_t* caption, std::function<void()> act) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, menu, std::move(act));
  return a;
}

// The window disabled, the progress shown and the stop offered for a job;
// all undone however the job ends.
class BusyWindow {
 public:
  // A total of 0 is raised to 1 before the progress starts, and the divisor is kept at 1 or more
  // so that Poll does not divide by zero.
  BusyWindow(TfmDlog* w, int total) : w_(w) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    w_->setEnabled(false);
    divisor_ = std::max(Vlm().BeginProgress(std::max(total, 1), 0), 1);
    Vlm().BeginStoppable();
  }
  // Undoes the constructor's steps in reverse order, also on an early return or an exception.
  ~BusyWindow() {
    Vlm().EndStoppable();
    Vlm().EndProgress();
    w_->setEnabled(true);
    QApplication::restoreOverrideCursor();
  }
  // The progress at `done`; true when the stop was pressed.
  bool Poll(int done) {
    // Scales the count to the progress bar: with a divisor of 10, done = 640 gives position 64.
    Vlm().SetProgressPosition(done / divisor_);
    // The stop press arrives as a message, so the queue is served before the flag is read. The
    // window is disabled meanwhile, which keeps its own commands from starting during the job.
    Vlm().ProcessMessages();
    return Vlm().StopRequested;
  }

 private:
  TfmDlog* w_;
  int divisor_ = 1;
};

}  // namespace

// Object names end in the tag or list number where a handler takes one. Caption arrays are indexed
// by that same number, so their order may not change on its own.
void DlogWorkLoad::Build(QMenu* edit) {
  QMenu* file = edit->addMenu(Q(u8"ワークデータへファイルから読み込み"));
  file->setObjectName(QStringLiteral("mmReadWorkData"));
  static constexpr const char8_t* kFileItems[] = {
      u8"ファイルの内容をワーク １ に読み込む",
      u8"ファイルの内容をワーク ２ に読み込む",
      u8"ファイルの内容を前走ワーク １ に読み込む",
      u8"ファイルの内容を前走ワーク ２ に読み込む",
      u8"馬番無しのレースIDをキーとしてファイルの内容をワーク １ に読み込む",
      u8"馬番無しのレースIDをキーとしてファイルの内容をワーク ２ に読み込む",
      u8"馬番無しのレースIDをキーとしてファイルの内容を前走ワーク １ に読み込む",
      u8"馬番無しのレースIDをキーとしてファイルの内容を前走ワーク ２ に読み込む",
  };
  for (int tag = 0; tag < 8; ++tag) {
    if (tag == 4) file->addSeparator();
    LoadItem(file, QStringLiteral("mmReadWorkData_%1").arg(tag), kFileItems[tag],
         [this, tag] { mmReadWorkDataClick(tag); });
  }

  QMenu* counts = edit->addMenu(Q(u8"ワークデータ １ に特定データを読み込む"));
  counts->setObjectName(QStringLiteral("mmReadWorkSeiData"));
  BuildSeiMenu(counts, false);
  counts->addSeparator();
  LoadItem(counts, QStringLiteral("mmRaceDupCnt2Work"), u8"レース重複数", [this] { mmRaceDupCnt2WorkClick(); });
  LoadItem(counts, QStringLiteral("mmSameDateOrderWork"), u8"同日レースの出現順(ソート順)",
       [this] { mmSameDateOrderWorkClick(); });
  LoadItem(counts, QStringLiteral("mmUmaDupCnt2Work_0"), u8"競走馬重複数", [this] { mmUmaDupCnt2WorkClick(0); });
  LoadItem(counts, QStringLiteral("mmUmaDupCnt2Work_1"), u8"同一競走馬出現順(古→新順)",
       [this] { mmUmaDupCnt2WorkClick(1); });
  LoadItem(counts, QStringLiteral("mmUmaDupCnt2Work_2"), u8"同一競走馬出現順(新→古順)",
       [this] { mmUmaDupCnt2WorkClick(2); });
  LoadItem(counts, QStringLiteral("mmRaceMarkCnt2Work"), u8"レースごとの合計マーク数",
       [this] { mmRaceMarkCnt2WorkClick(); });

  QMenu* prev = edit->addMenu(Q(u8"前走ワークデータ １ に特定データを読み込む"));
  prev->setObjectName(QStringLiteral("mmReadWorkSeiDataPrev"));
  BuildSeiMenu(prev, true);

  QMenu* clear = edit->addMenu(Q(u8"ワークデータ の クリア"));
  clear->setObjectName(QStringLiteral("mmClearWorkData"));
  static constexpr const char8_t* kClearItems[] = {u8"ワーク １ をクリアする", u8"ワーク ２ をクリアする",
                                                   u8"前走ワーク １ をクリアする", u8"前走ワーク ２ をクリアする"};
  for (int n = 0; n < kWorkListCount; ++n) {
    LoadItem(clear, QStringLiteral("mmClearWorkData_%1").arg(n), kClearItems[n], [this, n] { mmClearWorkDataClick(n); });
  }
}

// Copies the range and date order that AggregationRows finds for the window; it is worked out anew
// on each call.
WorkRange DlogWorkLoad::Range() {
  const JikeiListRows rows = AggregationRows(*w_);
  WorkRange r;
  r.inRange = rows.inRange;
  r.first = rows.first;
  r.last = rows.last;
  r.dateAscending = rows.dateAscending;
  return r;
}

void DlogWorkLoad::Refresh() {
  w_->listView()->RefreshListGrids();
  // Building the summary again is left out when the kind on show does not use work data.
  if (IsWorkLoadKind(w_->sumView()->engine().kind)) w_->RefreshSumKind();
}

void DlogWorkLoad::mmReadWorkDataClick(int tag) {
  if (tag < 0 || tag > 7) return;
  // The lower two bits of the tag name the list and the upper half switches to race keys: tag 6
  // gives list 2 with race keys, tag 2 the same list with runner keys.
  const int dest = tag % 4;
  if (!Range().inRange) return;
  WorkDataLists& lists = menu_->lists();
  // The question comes only when the list already holds something, and any answer but yes leaves
  // it as it was.
  if (!lists.Empty(dest) &&
      Vlm().messenger().Ask(WorkFileClearQuestion(dest), Buttons::kYesNo, Answer::kYes) != Answer::kYes) {
    return;
  }
  std::vector<std::string> lines;
  if (!ChooseImportFile(WorkFileTitle(dest), &lines)) return;
  WorkFileCounts counts;
  {
    // The inner block ends the busy state before Refresh and the result message, so both find the
    // window enabled and the normal cursor back.
    BusyWindow busy(w_, static_cast<int>(lines.size()));
    // Serving the queue for every line of a long file would cost more than
    // the reading itself.
    constexpr int kPollEvery = 64;
    // The callback returns true to stop. It polls at multiples of 64 and at the last line, so 150
    // lines are polled at 64, 128 and 150; in between it returns false without serving the queue.
    counts = ReadWorkDataLines(menu_->Rows(), dest, tag >= 4, lines, [&busy](int line, int count) {
      return (line % kPollEvery == 0 || line == count) && busy.Poll(line);
    });
  }
  Refresh();
  Vlm().messenger().Show(WorkFileMessage(counts, dest), MessageKind::kInformation);
}

// Shared by the count commands. An empty list returns before the cursor changes, and the date
// direction is passed along because the counts depend on the order of the rows.
void DlogWorkLoad::Count(int count) {
  if (w_->search().Rows.empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CountListToWork(menu_->Rows(), count, w_->listView()->shared().data.dateAscending);
  QApplication::restoreOverrideCursor();
  Refresh();
}

void DlogWorkLoad::mmRaceDupCnt2WorkClick() { Count(kWorkCountRaceDup); }
void DlogWorkLoad::mmSameDateOrderWorkClick() { Count(kWorkCountSameDate); }
void DlogWorkLoad::mmUmaDupCnt2WorkClick(int tag) {
  static constexpr int kCounts[] = {kWorkCountUmaDup, kWorkCountUmaOldNew, kWorkCountUmaNewOld};
  // Other tags are ignored, which also keeps the index inside the table.
  if (tag >= 0 && tag < 3) Count(kCounts[tag]);
}
void DlogWorkLoad::mmRaceMarkCnt2WorkClick() { Count(kWorkCountRaceMarks); }

// The question is left out for an empty list. Refresh runs after either answer.
void DlogWorkLoad::mmClearWorkDataClick(int n) {
  if (n < 0 || n >= kWorkListCount) return;
  WorkDataLists& lists = menu_->lists();
  if (!lists.Empty(n)) {
    const std::string q = WorkListName(n) + SJ(u8"を全てクリアしますか？");
    if (Vlm().messenger().Ask(q, Buttons::kYesNo, Answer::kYes) == Answer::kYes) lists.Clear(n);
  }
  Refresh();
}

}  // namespace zelq
