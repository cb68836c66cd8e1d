// The race list window's time-series odds commands (dlog_jikei_menu.h).
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "intake/odds/odds_cache.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_jikei_menu.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

// The bar's menu of that title, or a new one at the end.
QMenu* JikeiBarMenu(QMenuBar* bar, const char* name, const char8_t* title) {
  // The text is compared with its "&" mnemonic, so the menu is found only under exactly the
  // caption it was built with; a different mnemonic would give a second menu. Plain actions in the
  // bar have no menu and are skipped.
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->text() == Q(title)) return a->menu();
  }
  QMenu* menu = bar->addMenu(Q(title));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// The submenu of that title anywhere in the bar's menus, or nullptr.
QMenu* JikeiFindSubmenu(QMenuBar* bar, const char8_t* title) {
  for (QAction* top : bar->actions()) {
    if (top->menu() == nullptr) continue;
    // findChildren searches recursively, so a submenu nested several levels down is found too.
    for (QMenu* m : top->menu()->findChildren<QMenu*>()) {
      if (m->title() == Q(title)) return m;
    }
  }
  return nullptr;
}

QAction* JikeiItem(QMenu* menu, const QString& name, const QString& text) {
  QAction* a = menu->addAction(text);
  a->setObjectName(name);
  return a;
}

// The tally kinds that show the rows' popularity, win odds or work data.
bool JikeiShowsOdds(int kind) { return kind == 9 || kind == 19; }
// Kinds in this set are tallied again after each of the load commands, as all three loaders are
// handed the work rows.
bool JikeiShowsWork(int kind) {
  return kind == 90 || kind == 91 || kind == 94 || kind == 95 || kind == 118 || kind == 141;
}

// Anything but an explicit yes counts as a refusal, and the callers then return before any row is
// touched.
bool JikeiConfirm(const std::string& question) {
  return Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kYes) == Answer::kYes;
}

// Runs `job(poll)` under the wait window with the busy cursor.
template <class Job>
auto JikeiWithWait(QWidget* owner, Job&& job) {
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // Override cursors form a stack in Qt, so the one pushed above needs exactly one pop. The
  // destructor does it after the result is ready, and also when the job leaves by an exception.
  struct Restore {
    ~Restore() { QApplication::restoreOverrideCursor(); }
  } restore;
  // The job sees a poll function instead of the session. That function refers to `wait`, so a job
  // must not keep it after returning.
  return RunWithWait(owner, false, [&](WaitSession& wait) {
    return job([&wait](const std::string& text) { return wait.PollWait(text); });
  });
}

}  // namespace

// The window becomes the QObject parent and deletes this object, so w_ stays valid for as long as
// the menu's handlers can run.
DlogJikeiMenu::DlogJikeiMenu(TfmDlog* window) : QObject(window), w_(window) {}

// Finds or makes the menus first, then fills them. The two PART submenus must both exist before
// the loop that fills them side by side.
void DlogJikeiMenu::Build(QMenuBar* bar) {
  QMenu* search = JikeiBarMenu(bar, "mmSearch", u8"検索(&S)");
  search->addSeparator();
  QMenu* download = search->addMenu(Q(u8"時系列オッズのダウンロード(&J)"));
  download->setObjectName(QStringLiteral("mmDownloadJikei"));
  const char8_t* kinds[] = {u8"単複枠連のみ", u8"馬連のみ", u8"単複枠連+馬連"};
  // The tag is the index into `kinds` and travels on to the download: 0 and 2 include the win,
  // place and bracket odds, 1 is the quinella alone.
  for (int tag = 0; tag < 3; ++tag) {
    QAction* a = JikeiItem(download, QStringLiteral("mmDownloadJikei_%1").arg(tag), Q(kinds[tag]));
    connect(a, &QAction::triggered, this, [this, tag] { mmDownloadJikeiClick(tag); });
  }
  QMenu* rowPoint = search->addMenu(Q(u8"指定時系列オッズで単勝オッズと人気を読み込む"));
  rowPoint->setObjectName(QStringLiteral("N794"));
  // The captions are read again at each opening, so the PART items follow changes to the time
  // points made while the window is open.
  connect(rowPoint, &QMenu::aboutToShow, this, [this] { N794Click(); });

  // The work data submenu may have been built already, under whichever menu. It is reused then,
  // and made under the edit menu only when the search finds none.
  QMenu* work = JikeiFindSubmenu(bar, u8"ワークデータ １ に特定データを読み込む");
  if (work == nullptr) {
    QMenu* edit = JikeiBarMenu(bar, "mmEdit", u8"編集(&E)");
    work = edit->addMenu(Q(u8"ワークデータ １ に特定データを読み込む"));
    work->setObjectName(QStringLiteral("mmReadWorkSeiData"));
  }
  QMenu* workPoint = work->addMenu(Q(u8"指定時系列オッズの単勝オッズ"));
  workPoint->setObjectName(QStringLiteral("pmLoadJikeiOdds"));
  connect(workPoint, &QMenu::aboutToShow, this, [this] { pmLoadJikeiOddsClick(); });
  for (int n = 1; n <= 4; ++n) {
    const QString caption = QStringLiteral("PART %1").arg(n);
    // One pass fills the same PART in both submenus. For n = 3 the tags are 3 (popularity and odds
    // of the rows) and 13 (work data); both actions land at index 2 of their own array. As n stops
    // at 4, "tag > 10" separates the two groups.
    for (const int tag : {n, n + 10}) {
      QMenu* into = tag > 10 ? workPoint : rowPoint;
      QAction* a = JikeiItem(into, QStringLiteral("mmLoadJikeiP1_%1").arg(tag), caption);
      connect(a, &QAction::triggered, this, [this, tag] { mmLoadJikeiP1Click(tag); });
      (tag > 10 ? workParts_ : rowParts_)[static_cast<size_t>(n - 1)] = a;
    }
  }
  QAction* last = JikeiItem(work, QStringLiteral("pmLoadLastOdds"), Q(u8"最終の単勝オッズ(取消・除外馬用)"));
  connect(last, &QAction::triggered, this, [this] { pmLoadLastOddsClick(); });
  QAction* sd = JikeiItem(work, QStringLiteral("mmLoadTanShareSD"), Q(u8"単勝シェアの標準偏差(レース値)"));
  connect(sd, &QAction::triggered, this, [this] { mmLoadTanShareSDClick(); });
}

// Points the tally engine at the window's rows and reads the range from it, so the commands work
// on the same rows as the tally. The result holds a pointer to the window's own rows, not a copy,
// and is good only while those stay in place. Callers must test inRange before using first and
// last.
JikeiListRows AggregationRows(TfmDlog& w, bool setRange) {
  SumEngine& e = w.sumView()->engine();
  JikeiListRows list;
  list.rows = &w.search().Rows;
  e.rows = list.rows;
  // Without setRange the engine's present range is kept and merely checked: first 0 with last 0 is
  // a valid single row, while first 5 with last 4 or a negative first is not.
  list.inRange = setRange ? e.SetSumRange() : (e.first >= 0 && e.last >= e.first);
  list.first = e.first;
  list.last = e.last;
  list.dateAscending = w.listView()->shared().data.dateAscending;
  return list;
}

// The list grids are always refreshed, the tally only when its kind shows something that changed.
// With kind 9 on show, a load into the work data alone leaves the tally as it is; with kind 90 it
// is tallied again.
void DlogJikeiMenu::Refresh(bool oddsChanged) {
  w_->listView()->RefreshListGrids();
  const int kind = w_->sumView()->engine().kind;
  if (JikeiShowsWork(kind) || (oddsChanged && JikeiShowsOdds(kind))) w_->RefreshSumKind();
}

void DlogJikeiMenu::Captions(const std::array<QAction*, 4>& parts) {
  for (int n = 1; n <= 4; ++n) {
    const std::string caption = JikeiPartCaption(n);
    // A part without a caption keeps the text its action already has, at first "PART n".
    if (!caption.empty()) parts[static_cast<size_t>(n - 1)]->setText(ToQString(caption));
  }
}

void DlogJikeiMenu::N794Click() { Captions(rowParts_); }

void DlogJikeiMenu::pmLoadJikeiOddsClick() { Captions(workParts_); }

// Checks come in order of cost: the data link, the range, then the race ids. A bad range ends
// silently here, whereas a valid range that yields no races is reported.
void DlogJikeiMenu::mmDownloadJikeiClick(int tag) {
  TVLM& v = Vlm();
  if (!v.JvLinkRecognised) {
    v.ShowJvLinkMissing();
    return;
  }
  const JikeiListRows list = AggregationRows(*w_);
  if (!list.inRange) return;
  const std::vector<std::string> ids = JikeiRaceIds(list);
  if (ids.empty()) {
    v.messenger().Show(SJ(u8"データがありません"));
    return;
  }
  QApplication::setOverrideCursor(Qt::BusyCursor);
  const JikeiDownload done = RunWithWait(w_, true, [&](WaitSession& wait) {
    // `ids`, `tag` and the download callback are used inside the wait only, so references to
    // locals are fine here.
    return DownloadJikeiOdds(ids, tag, wait,
                             [&v](int kind, const std::string& id) { return v.DownloadRealtimeData(kind, id); });
  });
  // The cursor goes back to normal before the messages, which would otherwise appear under the
  // busy cursor.
  QApplication::restoreOverrideCursor();
  for (const std::string& text : JikeiDownloadMessages(done)) v.messenger().Show(text);
  // Tag 1 fetches no win odds, so the cache and the grids are left alone. For the others the cache
  // is emptied before the refresh, so that the redraw does not bring back odds from before the
  // download.
  if (tag == 0 || tag == 2) {
    ClearOddsCache();
    w_->listView()->RefreshListGrids();
  }
}

// Tags 1 to 4 load into the rows, 11 to 14 into the work data only, which also chooses the wording
// of the question. The work rows are asked for after the confirmation, and the counts from the
// loader make up the closing message.
void DlogJikeiMenu::mmLoadJikeiP1Click(int tag) {
  const JikeiListRows list = AggregationRows(*w_);
  if (!list.inRange) return;
  const bool workOnly = tag > 10;
  if (!JikeiConfirm(JikeiPartQuestion(workOnly))) return;
  const WorkDataRows work = w_->workMenu()->Rows();
  const JikeiLoadCounts c = JikeiWithWait(w_, [&](const auto& poll) { return LoadJikeiPartOdds(list, work, tag, poll); });
  Refresh(!workOnly);
  Vlm().messenger().Show(JikeiPartMessage(c));
}

void DlogJikeiMenu::pmLoadLastOddsClick() {
  const JikeiListRows list = AggregationRows(*w_);
  if (!list.inRange) return;
  if (!JikeiConfirm(LastJikeiOddsQuestion())) return;
  const WorkDataRows work = w_->workMenu()->Rows();
  const LastOddsCounts c = JikeiWithWait(w_, [&](const auto& poll) { return LoadLastJikeiOdds(list, work, poll); });
  // This load counts as an odds change, so a tally of kind 9 or 19 is refreshed as well as the
  // work data kinds.
  Refresh(true);
  Vlm().messenger().Show(LastJikeiOddsMessage(c));
}

void DlogJikeiMenu::mmLoadTanShareSDClick() {
  const JikeiListRows list = AggregationRows(*w_);
  if (!list.inRange) return;
  if (!JikeiConfirm(TanShareSDQuestion())) return;
  const WorkDataRows work = w_->workMenu()->Rows();
  JikeiWithWait(w_, [&](const auto& poll) { return LoadTanShareSD(list, work, poll); });
  // Only work data is reported as changed, so the odds kinds are not tallied again. Unlike the
  // other two loads, this one ends without a message.
  Refresh(false);
}

// The new object is not leaked: its constructor hands it to the window as a child.
void BuildDlogJikeiMenu(TfmDlog& w, QMenuBar* bar) { (new DlogJikeiMenu(&w))->Build(bar); }

}  // namespace zelq
