// The previous-run kinds of the race list's tally on the offscreen platform
// in a started program over a generated season: every runner of the last
// racing day listed from the race-day menu, "前走項目▼" > "間隔" asking for the
// previous runs, Shift+F11 reading them, then the interval groups and the
// previous finishing positions counted against the stored previous runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <array>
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
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

class DlogSumPrevWindowTest : public test::SessionFixture {};

TEST_F(DlogSumPrevWindowTest, IntervalAndPreviousPositionAfterShiftF11) {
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

  // "前走項目▼" > "間隔" before the previous runs are read.
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  QAction* interval = test::SumKindItem(view, u8"前走項目▼", u8"間隔");
  ASSERT_NE(interval, nullptr);
  interval->trigger();
  test::Settle(s.window());
  auto* message = view->findChild<QLabel*>(QStringLiteral("plSubGrid"));
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisibleTo(view));
  EXPECT_EQ(message->text(), Q(u8"前走成績を読み込んで下さい (Shift+F11)"));
  EXPECT_TRUE(e.groups.empty());

  // Shift+F11 reads them and shows the 15 interval groups.
  Press(w->findChild<QTableView*>(QStringLiteral("dgDlog2")), Qt::Key_F11, Qt::ShiftModifier);
  test::Settle(s.window());
  ASSERT_EQ(w->prevRuns().size(), rows.size());
  EXPECT_EQ(e.kind, 29);
  ASSERT_EQ(e.groups.size(), 15u);
  EXPECT_FALSE(message->isVisibleTo(view));
  EXPECT_EQ(view->grid()->rowCount(), 15);
  EXPECT_EQ(e.groups[0].key, SJ(u8"  連闘"));
  EXPECT_EQ(e.groups[14].key, SJ(u8"指1-99週"));
  int64_t dated = 0;
  for (size_t g = 0; g <= 8; ++g) dated += e.groups[g].Runs();
  EXPECT_GT(dated, 0);

  // "前走着順(入線)": the runs of the position groups and of the
  // abnormality groups, counted from the stored previous runs.
  QAction* chaku = test::SumKindItem(view, u8"前走項目▼", u8"前走着順(入線)");
  ASSERT_NE(chaku, nullptr);
  chaku->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 30);
  ASSERT_EQ(e.groups.size(), 48u);
  EXPECT_EQ(e.groups[0].key, SJ(u8"前走１着"));
  std::array<int64_t, 48> want{};
  for (int i = e.first; i <= e.last; ++i) {
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (RunDidNotStart(row)) continue;
    const std::string_view key = TrimBlanks(row.OSUma.UXCode.view());
    std::string before;
    v.GetUmaRaceKeysBefore(RunDate6(row), key, before);
    if (before.size() < 18) continue;
    OS_UD stored = PrevRunEntryFromId(std::string_view(before).substr(0, 18));
    v.LoadRaceRow(stored, key);
    if (stored.OSStatus != kRunLoaded) continue;
    const int p = stored.OSNyusen;
    if (p >= 1 && p <= 5) ++want[static_cast<size_t>(p - 1)];
    if (p >= 6 && p <= 9) ++want[5];
    if (p >= 10 && p <= 28) ++want[6];
    if (p >= 1 && p <= 28) ++want[7];
    if (p < 1 || p > 28) {
      if (stored.OSIjyo >= 1 && stored.OSIjyo <= 3) ++want[45];
      if (stored.OSIjyo == 5) ++want[46];
      if (stored.OSIjyo == 4) ++want[47];
    }
  }
  EXPECT_GT(want[0], 0);
  for (size_t g : {0, 1, 2, 3, 4, 5, 6, 7, 45, 46, 47}) EXPECT_EQ(e.groups[g].Runs(), want[g]) << g;

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
