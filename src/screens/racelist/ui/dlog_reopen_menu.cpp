// The race list's commands that open new list windows on its races and
// runs (検索(&S)): every finisher of the listed races or a new search among
// them, each horse's previous or next run, and the scans of each horse's
// other races, which open an interval list.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/screen_window.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "screens/racelist/dlog_list_reopen.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "screens/racelist/dlog_race_scans.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {

namespace {

constexpr int kRaceKeyRange = 6;      // the rows of the races of RaceIdList
constexpr int kIntervalPairRange = 7;  // the runs of RaceIdList's pairs

// The hourglass and the status bar's progress over rows first..last.
class RowProgress {
 public:
  RowProgress(int first, int last) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // BeginProgress returns the number of rows per progress step; the floor of 1 keeps At from
    // dividing by zero. With a divisor of 4, row 10 sets position 2.
    divisor_ = std::max(Vlm().BeginProgress(std::max(last, first), first), 1);
  }
  ~RowProgress() {
    Vlm().EndProgress();
    QApplication::restoreOverrideCursor();
  }
  void At(int index) { Vlm().SetProgressPosition(index / divisor_); }

 private:
  int divisor_ = 1;
};

}  // namespace

void TfmDlog::BuildReopenMenus(QMenuBar* bar) {
  QMenu* search = nullptr;
  // Looks the menu up by object name and creates it only when absent, so the items join an
  // existing search menu.
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->menu()->objectName() == QStringLiteral("mmSearch")) search = a->menu();
  }
  if (search == nullptr) {
    search = bar->addMenu(Q(u8"検索(&S)"));
    search->setObjectName(QStringLiteral("mmSearch"));
  }
  search->addSeparator();
  static constexpr struct {
    int tag;
    const char8_t* caption;
  } kAllChaku[] = {
      {kAllChakuList, u8"同データで全着順を別画面で一覧"},
      {kAllChakuSearch, u8"同データで全着順を対象に別検索"},
      {kAllChakuSameHorse, u8"同データで同馬を対象に別検索"},
      {kAllChakuSameDayPlace, u8"同日の同場のデータを対象に別検索"},
      {kAllChakuSameMeeting, u8"同回開催全日のデータを対象に別検索"},
  };
  for (const auto& item : kAllChaku) {
    const int tag = item.tag;
    QAction* a = AddNamedItem(search, QStringLiteral("mmDispAllChaku%1").arg(tag), Q(item.caption));
    connect(a, &QAction::triggered, this, [this, tag] { mmDispAllChakuClick(tag); });
  }
  search->addSeparator();
  // The units digit picks the direction (0 previous, 1 next) and the tens digit limits the list to
  // marked data: 11 is the next run, marked data only.
  static constexpr struct {
    int tag;
    const char8_t* caption;
  } kZen[] = {
      {0, u8"各馬の前走(起走)成績を別画面で一覧する"},
      {10, u8"各馬の前走(起走)成績を別画面で一覧する (マークデータのみ)"},
      {1, u8"各馬の次走成績を別画面で一覧する"},
      {11, u8"各馬の次走成績を別画面で一覧する (マークデータのみ)"},
  };
  for (const auto& item : kZen) {
    const int tag = item.tag;
    QAction* a = AddNamedItem(search, QStringLiteral("mmDispZen%1").arg(tag), Q(item.caption));
    connect(a, &QAction::triggered, this, [this, tag] { mmDispZenClick(tag); });
  }

  // The scans go ahead of the menu's own setting item.
  QMenu* scans = search->findChild<QMenu*>(QStringLiteral("mmScanRaces"));
  if (scans == nullptr) {
    scans = search->addMenu(Q(u8"各馬の前後の特定期間のレースの一覧"));
    scans->setObjectName(QStringLiteral("mmScanRaces"));
  } else {
    // Keep the scans menu after the new items.
    search->removeAction(scans->menuAction());
    // Removing the action only takes it out of the menu without deleting it, so adding it again
    // moves it to the end.
    search->addAction(scans->menuAction());
  }
  // Fixed before the first insertion: the new items all go ahead of it in table order, or are
  // appended when it is null.
  QAction* before = scans->actions().isEmpty() ? nullptr : scans->actions().first();
  auto insert = [&](const QString& name, const std::string& caption) {
    auto* a = new QAction(ToQString(caption), scans);
    a->setObjectName(name);
    scans->insertAction(before, a);
    return a;
  };
  auto separator = [&] { scans->insertSeparator(before); };
  for (const SeasonScanItem& item : ScanSeasonItems()) {
    const int tag = item.tag;
    QAction* a = insert(QStringLiteral("mmScanRace%1").arg(tag), detail::SjisFromU8(item.caption));
    connect(a, &QAction::triggered, this, [this, tag] { mmScanRaceClick(tag); });
    // A line follows the items with these tags, so changing the table's tags or order moves the
    // groups.
    if (tag == 13 || tag == 5) separator();
  }
  separator();
  for (const ScanItem& item : ScanBeforeItems()) {
    const int tag = item.tag;
    QAction* a = insert(QStringLiteral("mmScanBeforeRace%1").arg(tag), detail::SjisFromU8(item.caption));
    connect(a, &QAction::triggered, this, [this, tag] { mmScanBeforeRaceClick(tag); });
    if (tag == 14 || tag == 15 || tag == 11) separator();
  }
}

// Opens and shows a list window but reads nothing yet; the caller must start it with RunList or
// Start. Without a workspace it stays outside any MDI area.
TfmDlog* TfmDlog::OpenChildList(int listMode, int rangeKind, const std::string& title,
                                const std::vector<std::string>& keys) {
  QMdiArea* area = WorkspaceOrMain(this);
  auto* w = new TfmDlog;
  if (area != nullptr) area->addSubWindow(w);
  RaceSearch& s = w->search();
  // The mode is set ahead of Create and InitListMode, and range, ids and title after them, so
  // nothing those calls put there survives.
  s.ListMode = listMode;
  s.Create();
  s.InitListMode();
  s.RangeKind = rangeKind;
  s.RaceIdList = keys;
  s.GroupTitle = title;
  w->ShowUnder(node());
  return w;
}

// Writes first and last only when it returns true; an empty list or a range the engine refuses
// gives false.
bool TfmDlog::SumRangeRows(int& first, int& last) {
  SumEngine& e = sum_->engine();
  // SetSumRange works on the engine's rows, so they are pointed at this window's rows first.
  e.rows = &search_.Rows;
  if (search_.Rows.empty() || !e.SetSumRange()) return false;
  first = e.first;
  last = e.last;
  return true;
}

void TfmDlog::mmDispAllChakuClick(int tag) {
  int first = 0, last = -1;
  if (!SumRangeRows(first, last)) return;
  const std::string title = AllChakuTitle(search_.GroupTitle, tag);
  // A tag without a title ends the command before a window is created.
  if (title.empty()) return;
  const std::vector<std::string> keys = AllChakuKeys(search_.Rows, first, last, tag, StoreMeetingDays);
  TfmDlog* w = OpenChildList(5, kRaceKeyRange, title, keys);
  // Tag 0 lists the races at once; the other tags let the user edit the conditions first.
  if (tag == 0) {
    w->RunList(0);
  } else {
    w->Start({SearchStart::kEditConditionThenSearch, 0});
  }
}

void TfmDlog::mmDispZenClick(int tag) {
  int first = 0, last = -1;
  if (!SumRangeRows(first, last)) return;
  ZenListKeys found;
  {
    // The block ends the hourglass and the progress before a message or a new window appears.
    RowProgress progress(first, last);
    StorePrevRunSource source;
    found = ZenRunKeys(search_.Rows, first, last, tag, source, [&](int i) { progress.At(i); });
  }
  if (found.counted == 0) {
    Vlm().messenger().Show(ZenListEmptyMessage(tag, search_.Rows.empty()), MessageKind::kInformation);
    return;
  }
  // The remainder drops the marked-data digit, so 1 and 11 share a title.
  OpenChildList(5, kRaceKeyRange, ZenListTitle(search_.GroupTitle, tag % 10), found.keys)->RunList(0);
}

TfmDlog* TfmDlog::OpenIntervalList(const std::vector<std::string>& pairs, std::string_view caption) {
  std::string title(caption);
  // When this window has a group title it goes in front, so a scan made from a scan shows its
  // chain.
  if (!search_.GroupTitle.empty()) title = search_.GroupTitle + SJ(u8"・") + title;
  TfmDlog* w = OpenChildList(6, kIntervalPairRange, title, pairs);
  // The scan's own setting, as this window holds it.
  w->search().Cond.NoScratch = NoScratch();
  // Started only after the setting above is in place, so the read uses it.
  w->RunList(0);
  return w;
}

// The flag tells which of the two menus the tag comes from, and n is the number the user typed, or
// 0 where none applies.
void TfmDlog::RunScan(int tag, int n, bool seasonScan, const std::string& caption) {
  int first = 0, last = -1;
  if (!SumRangeRows(first, last)) return;
  std::vector<std::string> pairs;
  {
    RowProgress progress(first, last);
    pairs = ScanListRuns(search_.Rows, first, last, tag, n, seasonScan, StoreHorseHistory, StoreRunSeason,
                         [&](int i) { progress.At(i); });
  }
  // No window is opened for an empty result.
  if (pairs.empty()) {
    Vlm().messenger().Show(SJ(u8"該当するレースが見つかりませんでした"), MessageKind::kInformation);
    return;
  }
  OpenIntervalList(pairs, caption);
}

void TfmDlog::mmScanRaceClick(int tag) {
  for (const SeasonScanItem& item : ScanSeasonItems()) {
    // A tag that is not in the table does nothing.
    if (item.tag == tag) RunScan(tag, 0, true, detail::SjisFromU8(item.caption));
  }
}

void TfmDlog::mmScanBeforeRaceClick(int tag) {
  const ScanItem* item = FindScanBeforeItem(tag);
  if (item == nullptr) return;
  int n = 0;
  // Items without an input caption ask nothing and scan with n at 0; a cancelled input box ends
  // the command.
  if (item->inputCaption != nullptr) {
    std::string text;
    if (!RunInputBox(this, detail::SjisFromU8(item->inputCaption) + SJ(u8" 入力"), SJ(u8"検索する") + detail::SjisFromU8(item->inputWord) + SJ(u8"は？"),
                     &text)) {
      return;
    }
    n = StrToIntZ(text);
    // Nothing, no number or a count below 1 ends the command.
    if (n <= 0) return;
  }
  // The caption is made from the item and the typed number, so the new window's title can name the
  // count.
  RunScan(tag, n, false, ScanCaption(*item, n));
}

}  // namespace zelq
