// "前走読込" of the race list on the offscreen platform in a started program
// over a generated season: the race-day menu's list of every runner of the
// last day, then Shift+F11 reads each row's previous run into the
// previous-run list that the previous-run grid and the tally show.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include <string>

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
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

class DlogPrevRunsWindowTest : public test::SessionFixture {};

TEST_F(DlogPrevRunsWindowTest, ShiftF11ReadsTheStoredPreviousRuns) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  test::StoreRaceSeason(v);

  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GT(rows.size(), 20u);
  QWidget* zenPanel = w->findChild<QWidget*>(QStringLiteral("plZensou"));
  ASSERT_NE(zenPanel, nullptr);
  EXPECT_TRUE(zenPanel->isHidden());

  // A previous-run kind asks for the reading first.
  w->ShowSumKind(145);
  test::Settle(s.window());
  EXPECT_EQ(w->sumView()->engine().prevRunMode, 0);
  w->ShowSumKind(0);

  Press(w->findChild<QTableView*>(QStringLiteral("dgDlog2")), Qt::Key_F11, Qt::ShiftModifier);
  test::Settle(s.window());
  const std::vector<OS_UD>& prev = w->prevRuns();
  ASSERT_EQ(prev.size(), rows.size());
  EXPECT_EQ(w->sumView()->engine().prevRunMode, 1);
  EXPECT_FALSE(zenPanel->isHidden());
  auto* zenGrid = w->findChild<QTableView*>(QStringLiteral("dgDlogZ"));
  ASSERT_NE(zenGrid, nullptr);
  EXPECT_EQ(zenGrid->model()->rowCount(), static_cast<int>(rows.size()));

  // Every loaded entry is the stored run of the horse's latest earlier race.
  int loaded = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string_view key = TrimBlanks(rows[i].OSUma.UXCode.view());
    std::string before;
    v.GetUmaRaceKeysBefore(RunDate6(rows[i]), key, before);
    if (before.size() < 18) {
      EXPECT_NE(prev[i].OSStatus, kRunLoaded) << i;
      continue;
    }
    OS_UD stored = PrevRunEntryFromId(std::string_view(before).substr(0, 18));
    v.LoadRaceRow(stored, key);
    ASSERT_EQ(stored.OSStatus, kRunLoaded) << i;
    ASSERT_EQ(prev[i].OSStatus, kRunLoaded) << i;
    EXPECT_EQ(RunRunnerKey(prev[i]), RunRunnerKey(stored)) << i;
    EXPECT_EQ(prev[i].OSNinki, stored.OSNinki) << i;
    EXPECT_EQ(prev[i].OSKakutei, stored.OSKakutei) << i;
    EXPECT_EQ(prev[i].OSTime, stored.OSTime) << i;
    EXPECT_GT(rows[i].OSKankaku, 0) << i;
    ++loaded;
  }
  EXPECT_GT(loaded, 0);

  // The tally's previous-run kinds now build ("前走馬体重").
  w->ShowSumKind(145);
  test::Settle(s.window());
  EXPECT_EQ(w->sumView()->engine().kind, 145);
  EXPECT_FALSE(w->sumView()->engine().groups.empty());

  // "編集(&E)" shows "前走読込み", which reads the list again; the next
  // runs are a developer's item.
  QMenu* edit = w->findChild<QMenu*>(QStringLiteral("mmEdit"));
  ASSERT_NE(edit, nullptr);
  emit edit->aboutToShow();
  QAction* readZen = edit->findChild<QAction*>(QStringLiteral("mmReadZen"));
  QAction* readNext = edit->findChild<QAction*>(QStringLiteral("mmReadNext"));
  ASSERT_NE(readZen, nullptr);
  ASSERT_NE(readNext, nullptr);
  EXPECT_TRUE(readZen->isVisible());
  EXPECT_FALSE(readNext->isVisible());
  w->ClearPrevRunList();
  readZen->trigger();
  test::Settle(s.window());
  EXPECT_EQ(w->prevRuns().size(), rows.size());
  EXPECT_EQ(w->sumView()->engine().prevRunMode, 1);

  // Shift+F4 edits the list title in the input box; cancelling keeps it.
  const QString caption = w->windowTitle();
  QString boxTitle, prompt;
  test::AnswerModal<QDialog>([&](QDialog* d) {
    boxTitle = d->windowTitle();
    for (QLabel* l : d->findChildren<QLabel*>()) prompt += l->text();
    d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(Q(u8"本命"));
    d->accept();
  });
  Press(w->findChild<QTableView*>(QStringLiteral("dgDlog2")), Qt::Key_F4, Qt::ShiftModifier);
  test::Settle(s.window());
  EXPECT_EQ(boxTitle, Q(u8"タイトルの編集"));
  EXPECT_EQ(prompt, caption);
  EXPECT_EQ(w->search().GroupTitle, SJ(u8"本命"));
  EXPECT_TRUE(w->windowTitle().endsWith(Q(u8"・本命"))) << w->windowTitle().toStdString();
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("edTitle"))->text(), w->windowTitle());
  const QString edited = w->windowTitle();
  QString shown;
  test::AnswerModal<QDialog>([&](QDialog* d) {
    shown = d->findChild<QLineEdit*>(QStringLiteral("edInput"))->text();
    d->reject();
  });
  w->mmEditTitleClick();
  test::Settle(s.window());
  EXPECT_EQ(shown, Q(u8"本命"));
  EXPECT_EQ(w->windowTitle(), edited);

  // A new search clears the list.
  w->ShowSumKind(0);
  w->spbExecuteClick();
  test::Settle(s.window());
  EXPECT_TRUE(w->prevRuns().empty());
  EXPECT_EQ(w->sumView()->engine().prevRunMode, 0);
}

}  // namespace
}  // namespace zelq
