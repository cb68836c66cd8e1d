// The race list's new windows on its own rows, on the offscreen platform in
// a started program over a generated season: each horse's previous runs in
// a list of their own, every runner of the listed races, the scans of each
// horse's other races into an interval list, the next-run captions, and the
// summary's range dialogs with their step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/race_row_parts.h"

namespace zelq {
namespace {

class DlogReopenWindowTest : public test::SessionFixture {
 protected:
  // The list of every runner of the race-day menu's day.
  TfmDlog* OpenDay(AppSession& s) {
    const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
    if (days.size() != 1u) return nullptr;
    return test::OpenDayList(s, days[0]);
  }
  static QAction* Item(TfmDlog* w, const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); }
  // The input box's answer, then the command.
  void Answer(const char8_t* text) {
    test::AnswerModal<QDialog>([text](QDialog* d) {
      d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(Q(text));
      d->accept();
    });
  }
};

std::multiset<std::string> RunnerKeys(const std::vector<OS_UD>& rows) {
  std::multiset<std::string> keys;
  for (const OS_UD& r : rows) keys.insert(RunRunnerKey(r));
  return keys;
}

TEST_F(DlogReopenWindowTest, PreviousRunsAndEveryRunnerOpenListsOfTheirOwn) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreRaceSeason(s.vlm());
  TfmDlog* w = OpenDay(s);
  ASSERT_NE(w, nullptr);
  ASSERT_GT(w->search().Rows.size(), 40u);

  // Without a mark the marked-only item says so and opens nothing.
  const int windows = static_cast<int>(s.window().mdiArea()->subWindowList().size());
  Item(w, "mmDispZen10")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"マークされたデータがありません"));
  EXPECT_EQ(static_cast<int>(s.window().mdiArea()->subWindowList().size()), windows);

  // Shift+F11, then "各馬の前走(起走)成績を別画面で一覧する": the new list's
  // rows are the stored previous runs at central racecourses.
  Press(w->findChild<QTableView*>(QStringLiteral("dgDlog2")), Qt::Key_F11, Qt::ShiftModifier);
  test::Settle(s.window());
  std::vector<OS_UD> expected;
  for (const OS_UD& p : w->prevRuns()) {
    if (p.OSStatus == kRunLoaded && p.OSJyoCD.view() >= "01" && p.OSJyoCD.view() <= "10") expected.push_back(p);
  }
  ASSERT_FALSE(expected.empty());
  Item(w, "mmDispZen0")->trigger();
  test::Settle(s.window());
  TfmDlog* zen = test::NewestDlog(s);
  ASSERT_NE(zen, w);
  EXPECT_TRUE(zen->windowTitle().contains(Q(u8"前走成績一覧"))) << zen->windowTitle().toStdString();
  EXPECT_EQ(zen->search().ListMode, 5);
  EXPECT_EQ(RunnerKeys(zen->search().Rows), RunnerKeys(expected));
  std::map<std::string, OS_UD> byKey;
  for (const OS_UD& p : expected) byKey[RunRunnerKey(p)] = p;
  for (const OS_UD& r : zen->search().Rows) {
    const OS_UD& p = byKey[RunRunnerKey(r)];
    EXPECT_EQ(r.OSKakutei, p.OSKakutei) << RunRunnerKey(r);
    EXPECT_EQ(r.OSNinki, p.OSNinki) << RunRunnerKey(r);
    EXPECT_EQ(r.OSTime, p.OSTime) << RunRunnerKey(r);
  }
  zen->close();

  // "同データで全着順を別画面で一覧" on the first 40 rows (a few races):
  // every runner of those races.
  std::map<std::string, int> perRace;
  for (const OS_UD& r : w->search().Rows) ++perRace[RunRaceKey(r)];
  while (w->search().Rows.size() > 40) w->DeleteListRow(static_cast<int>(w->search().Rows.size()) - 1);
  std::set<std::string> races;
  for (const OS_UD& r : w->search().Rows) races.insert(RunRaceKey(r));
  size_t runners = 0;
  for (const std::string& k : races) runners += static_cast<size_t>(perRace[k]);
  Item(w, "mmDispAllChaku0")->trigger();
  test::Settle(s.window());
  TfmDlog* all = test::NewestDlog(s);
  ASSERT_NE(all, w);
  EXPECT_TRUE(all->windowTitle().contains(Q(u8"全着順一覧")));
  EXPECT_EQ(all->search().Rows.size(), runners);
  std::set<std::string> listed;
  for (const OS_UD& r : all->search().Rows) listed.insert(RunRaceKey(r));
  EXPECT_EQ(listed, races);
  all->close();

  // "同回開催全日のデータを対象に別検索" with the conditions as they stand:
  // every runner of every day of the listed meetings.
  std::set<std::string> meetings;
  for (const OS_UD& r : w->search().Rows) meetings.insert(RunRaceKey(r).substr(0, 5));
  test::AnswerModal<TfmSrDlog>([](TfmSrDlog* d) { d->AcceptClick(); });
  Item(w, "mmDispAllChaku12")->trigger();
  test::Settle(s.window());
  TfmDlog* meeting = test::NewestDlog(s);
  ASSERT_NE(meeting, w);
  EXPECT_TRUE(meeting->windowTitle().contains(Q(u8"同回開催全日で別検索")));
  std::set<std::string> days, inMeetings;
  for (const OS_UD& r : meeting->search().Rows) {
    days.insert(RunDate6(r));
    inMeetings.insert(RunRaceKey(r).substr(0, 5));
  }
  EXPECT_GT(days.size(), 1u);
  EXPECT_EQ(inMeetings, meetings);
}

TEST_F(DlogReopenWindowTest, ScansOpenIntervalListsAndNextRunsRelabelTheWindow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreRaceSeason(s.vlm());
  TfmDlog* w = OpenDay(s);
  ASSERT_NE(w, nullptr);
  std::set<std::string> ownRuns;
  for (const OS_UD& r : w->search().Rows) ownRuns.insert(race_row::RunRunnerId(r));

  // "本レースより前の全レース": each found run keeps the row's run as its
  // starting race; "前走読込" there reads the starting races. The new list
  // takes "取消・除外は検索しない" from this window.
  Item(w, "mmNoScratch")->setChecked(true);
  Item(w, "mmScanBeforeRace0")->trigger();
  test::Settle(s.window());
  TfmDlog* scan = test::NewestDlog(s);
  ASSERT_NE(scan, w);
  EXPECT_EQ(scan->search().ListMode, 6);
  EXPECT_TRUE(scan->search().Cond.NoScratch);
  EXPECT_TRUE(scan->windowTitle().contains(Q(u8"本レースより前の全レース"))) << scan->windowTitle().toStdString();
  ASSERT_FALSE(scan->search().Rows.empty());
  for (const OS_UD& r : scan->search().Rows) {
    ASSERT_TRUE(ownRuns.count(std::string(r.OSPrevRaceId.view())) > 0) << RunRunnerKey(r);
    EXPECT_LT(RunDate8(r), std::string(r.OSPrevRaceId.view()).substr(0, 8));
  }
  scan->spbReadZenClick(0);
  test::Settle(s.window());
  EXPECT_EQ(scan->sumView()->engine().prevRunMode, 1);
  ASSERT_EQ(scan->prevRuns().size(), scan->search().Rows.size());
  EXPECT_EQ(race_row::RunRunnerId(scan->prevRuns().front()), std::string(scan->search().Rows.front().OSPrevRaceId.view()));
  scan->search().Rows.clear();
  scan->close();

  // A number below 1 ends "本レースのn走前の1レース" silently; 1 opens the
  // runs one place before.
  const size_t said = messenger_.texts().size();
  Answer(u8"-2");
  Item(w, "mmScanBeforeRace5")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(test::NewestDlog(s), w);
  EXPECT_EQ(messenger_.texts().size(), said);
  Answer(u8"1");
  Item(w, "mmScanBeforeRace5")->trigger();
  test::Settle(s.window());
  TfmDlog* one = test::NewestDlog(s);
  ASSERT_NE(one, w);
  EXPECT_TRUE(one->windowTitle().contains(Q(u8"本レースの1走前の1レース"))) << one->windowTitle().toStdString();
  one->search().Rows.clear();
  one->close();

  // "翌年春開催" finds nothing in a single season.
  Item(w, "mmScanRace21")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"該当するレースが見つかりませんでした"));
  EXPECT_EQ(test::NewestDlog(s), w);

  // Next runs: the tabs and the previous-run track filter say 次走.
  w->spbReadZenClick(1);
  test::Settle(s.window());
  EXPECT_EQ(w->sumView()->engine().prevRunMode, 2);
  auto* tabs = w->findChild<QTabBar*>(QStringLiteral("tcDlog"));
  ASSERT_NE(tabs, nullptr);
  QStringList texts;
  for (int t = 0; t < tabs->count(); ++t) texts << tabs->tabText(t);
  EXPECT_TRUE(texts.contains(Q(u8"次走1"))) << texts.join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(texts.contains(Q(u8"前走1")));
  w->ShowSumKind(145);
  test::Settle(s.window());
  auto* trackLabel = w->findChild<QLabel*>(QStringLiteral("lbZenTds"));
  ASSERT_NE(trackLabel, nullptr);
  EXPECT_TRUE(trackLabel->isVisible());
  EXPECT_EQ(trackLabel->text(), Q(u8"次走"));

  // "価格範囲指定" on kind 145 steps the weight by 2 kg.
  auto* price = w->findChild<QToolButton*>(QStringLiteral("spbEnterPriceRange"));
  ASSERT_NE(price, nullptr);
  EXPECT_TRUE(price->isVisible());
  QString stepped;
  test::AnswerModal<QDialog>([&](QDialog* d) {
    auto* low = d->findChild<QLineEdit*>(QStringLiteral("edLow"));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(low, &up);
    stepped = low->text();
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  price->click();
  test::Settle(s.window());
  EXPECT_EQ(stepped, QStringLiteral("302"));
  EXPECT_EQ(w->sumView()->engine().ranges.weight.low, 302);
  // Kind 1 has no range: the button is hidden and its handler does nothing.
  w->ShowSumKind(1);
  test::Settle(s.window());
  EXPECT_FALSE(price->isVisible());
  w->sumView()->spbEnterPriceRangeClick();
  test::Settle(s.window());
  EXPECT_EQ(w->sumView()->engine().ranges.weight.low, 302);
}

}  // namespace
}  // namespace zelq
