// The results-by-date list on the offscreen platform, opened from the main
// menu of a started program over a generated season: the days, the year
// keys, the place filter, the modes, the meeting results menu that Enter
// opens and a race's results opened from there.
#include "screens/results/race/ui/results_sei_menu_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QStackedWidget>
#include <QTableView>

#include <filesystem>

#include "../../../../app/ui/session_fixture.h"
#include "app/function_keys.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "support/batched_records.h"
#include "support/temp_dir.h"
#include "screens/results/race/results_dialog_settings.h"
#include "screens/lists/results_menu/ui/meeting_results_window.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq {
namespace {

class TfmSeiMenuWindowTest : public test::SessionFixture {
 protected:
  // The small generated season of 2024 stored through the store's writers.
  static void StoreSeason(TVLM& v) {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    ASSERT_EQ(season.problem, "");
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
      devtools::ForEachRecord(f, [&](std::string_view r) { ASSERT_GE(batched.Dispatch(r), 1); });
    }
    batched.Finish();
    v.LoadCalendar();
  }
  static TfmSeiMenu* OpenList(AppSession& s) {
    s.window().findAction(QStringLiteral("mmSeiMenu"))->trigger();
    test::Settle(s.window());
    TfmSeiMenu* found = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSeiMenu*>(sub)) found = w;
    }
    return found;
  }
};

TEST_F(TfmSeiMenuWindowTest, ListsTheGeneratedYearAndOpensAMeeting) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  TfmSeiMenu* w = OpenList(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"成績日付検索メニュー"));
  EXPECT_TRUE(s.vlm().History.IsHistoryNode(w->node()));
  EXPECT_EQ(w->shownYear(), 2024);
  ResultsByDate& list = w->list();
  // It opens in the winner mode: two weekends at two racecourses, a line
  // per meeting day with its main race and winner.
  EXPECT_EQ(list.mode, kSeiMenuWinnerMode);
  ASSERT_EQ(list.rowCount(), 8);
  EXPECT_EQ(w->grid()->model()->columnCount(), 5);
  EXPECT_FALSE(w->grid()->model()->index(0, 3).data().toString().trimmed().isEmpty());
  EXPECT_FALSE(w->grid()->model()->index(0, 4).data().toString().trimmed().isEmpty());
  EXPECT_EQ(w->statusText()->text(), Q(u8" (のべ 8 日開催)"));
  EXPECT_EQ(w->grid()->currentIndex().row(), 0);
  EXPECT_EQ(w->grid()->currentIndex().column(), 2);
  // F4: a line per day with its meetings; the mode is kept in the settings.
  Press(w->grid(), Qt::Key_F4);
  ASSERT_EQ(list.rowCount(), 4);
  EXPECT_EQ(ResultsDialogSettings().SeiMenuFlag.Slice(3, 2), "00");
  EXPECT_EQ(list.dayCount, 8);
  EXPECT_EQ(w->statusText()->text(), Q(u8"総日数  4 日分  (のべ 8 日開催)"));
  EXPECT_GT(list.LineOfRow(0)->key, list.LineOfRow(3)->key);
  EXPECT_EQ(w->grid()->model()->rowCount(), 4);
  w->grid()->setCurrentIndex(w->grid()->model()->index(0, 2));
  const QString meeting = w->grid()->model()->index(0, 2).data().toString();
  EXPECT_TRUE(meeting.contains(Q(u8"回"))) << meeting.toStdString();

  // Enter on a meeting: its meeting results menu under the list's node,
  // a row per race; Enter there opens the race's results window.
  const size_t before = messenger_.texts().size();
  Press(w->grid(), Qt::Key_Return);
  EXPECT_EQ(messenger_.texts().size(), before) << messenger_.texts().back();
  TfmMsei* menu = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* m = qobject_cast<TfmMsei*>(sub)) menu = m;
  }
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->menu().KaisaiKey, list.MeetingKeyAt(0, 2));
  ASSERT_NE(s.vlm().History.Find(menu->node()), nullptr);
  EXPECT_EQ(s.vlm().History.Find(menu->node())->parent, w->node());
  ASSERT_GT(menu->menu().RaceCount, 1);
  EXPECT_EQ(menu->grid()->model()->rowCount(), menu->menu().RaceCount);
  EXPECT_TRUE(menu->windowTitle().startsWith(Q(u8"成績メニュー "))) << menu->windowTitle().toStdString();
  const int row = menu->CurrentRow();
  ASSERT_GT(row, 0);
  Press(menu->grid(), Qt::Key_Return);
  test::Settle(s.window());
  const std::vector<TfmDsei*> results = Windows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(results[0]->screen().shownKey().substr(0, 8), menu->menu().Row(row)->raceKey);
  EXPECT_FALSE(results[0]->screen().loadFailed());
  results[0]->CloseWindow();
  menu->close();
  test::Settle(s.window());
  w->grid()->setFocus();

  // Page Down on the last row: the year before, empty; its panel says so.
  w->grid()->setCurrentIndex(w->grid()->model()->index(3, 2));
  Press(w->grid(), Qt::Key_PageDown);
  EXPECT_EQ(w->shownYear(), 2023);
  EXPECT_EQ(list.rowCount(), 0);
  EXPECT_TRUE(w->emptyText()->isVisibleTo(w));
  EXPECT_EQ(w->emptyText()->text(), Q(u8"成績データがありません"));
  // Page Up with no lines: the following year, on its last row.
  Press(w->emptyText(), Qt::Key_PageUp);
  EXPECT_EQ(w->shownYear(), 2024);
  EXPECT_EQ(w->grid()->currentIndex().row(), 3);
  // "前" (Shift+Page Up) the year before, "次" (Shift+Page Down) the year after.
  Press(w->grid(), Qt::Key_PageUp, Qt::ShiftModifier);
  EXPECT_EQ(w->shownYear(), 2023);
  Press(w->emptyText(), Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(w->shownYear(), 2024);
  Press(w->grid(), Qt::Key_PageDown, Qt::ShiftModifier);  // no year after the current one
  EXPECT_EQ(w->shownYear(), 2024);
  // F9 and F10: the year before and after.
  Press(w->grid(), Qt::Key_F9);
  EXPECT_EQ(w->shownYear(), 2023);
  Press(w->emptyText(), Qt::Key_F10);
  EXPECT_EQ(w->shownYear(), 2024);

  // F3 steps the place filter: 札幌 has no day. A maximised list stays
  // maximised at its size.
  w->showMaximized();
  test::Settle(s.window());
  const QSize maximised = w->size();
  Press(w->grid(), Qt::Key_F3);
  EXPECT_EQ(w->placeChoice()->currentText(), Q(u8"札幌"));
  EXPECT_EQ(list.rowCount(), 0);
  test::Settle(s.window());
  EXPECT_TRUE(w->isMaximized());
  EXPECT_EQ(w->size(), maximised);
  w->placeChoice()->setCurrentIndex(0);
  EXPECT_EQ(list.rowCount(), 4);
  w->showNormal();

  // F5: a line per meeting with its main race.
  Press(w->grid(), Qt::Key_F5);
  EXPECT_EQ(list.mode, kSeiMenuRaceMode);
  EXPECT_EQ(list.rowCount(), 8);
  EXPECT_EQ(w->grid()->model()->columnCount(), 4);

  // Its function keys, and F8 showing the memo marks (column 1 wider).
  const FunctionKeyGuide& keys = s.vlm().FunctionKeys;
  EXPECT_EQ(keys.Label(FunctionKeyGuide::Row::kNone, 3), SJ(u8"場所限定"));
  EXPECT_EQ(keys.Label(FunctionKeyGuide::Row::kNone, 10), SJ(u8"翌年"));
  EXPECT_EQ(keys.Label(FunctionKeyGuide::Row::kNone, 12), SJ(u8"閉じる"));
  const int narrow = w->grid()->columnWidth(1);
  Press(w->grid(), Qt::Key_F8);
  EXPECT_TRUE(ResultsDialogSettings().SeiMenuOn(sei_menu_flag::kMemoMarks));
  EXPECT_GT(w->grid()->columnWidth(1), narrow);
  Press(w->grid(), Qt::Key_F8);
  EXPECT_FALSE(ResultsDialogSettings().SeiMenuOn(sei_menu_flag::kMemoMarks));

  // F12 closes the list and takes its node with it.
  const auto node = w->node();
  Press(w->grid(), Qt::Key_F12);
  test::Settle(s.window());
  EXPECT_FALSE(s.vlm().History.IsHistoryNode(node));
  EXPECT_EQ(OpenList(s) != nullptr, true);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(TfmSeiMenuWindowTest, ItsOptionsComeFromTheSettingsFile) {
  std::filesystem::create_directories(dir_ / "config");
  // The race-name mode, the status bar off.
  test::WriteAll(dir_ / "config/ZELQ.INI", "[SEISEKI_MENU]\r\nWindowFlag=0002011020\r\n");
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  TfmSeiMenu* w = OpenList(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->list().mode, kSeiMenuRaceMode);
  EXPECT_EQ(w->grid()->model()->columnCount(), 4);
  EXPECT_FALSE(w->statusText()->isVisibleTo(w));
}

}  // namespace
}  // namespace zelq
