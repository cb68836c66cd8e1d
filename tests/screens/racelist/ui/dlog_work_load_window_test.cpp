// The race list's work-data loaders on the offscreen platform in a started
// program over a generated season: every runner of the next racing day
// listed from the race-day menu, a file naming one runner by date,
// racecourse, race and horse number read with "ファイルの内容をワーク １ に
// 読み込む" and shown under "ワーク１" of "★６"; the clearing.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QWidget>
#include <QMenu>
#include <QString>
#include <QTabBar>
#include <QTableView>

#include <array>
#include <filesystem>
#include <map>
#include <string_view>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/ui/dlog_grid.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/os_ud.h"
#include "store/race_row_parts.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

// The text of the work data 1 column (titled "ワーク1") of ★６ in the grid
// row of list index `index`; "(none)" when the tab shows no such column.
std::string WorkCellOfStar6(TfmDlog* w, size_t index) {
  DlogListView* list = w->listView();
  list->tabs()->setCurrentIndex(kListFirstUserTab + 5);
  test::Settle(*w);
  DlogGridModel* m = list->model(kListGridMain);
  for (int c = 0; c < m->columnCount(); ++c) {
    const QString title = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    if (title.trimmed() != Q(u8"ワーク1")) continue;
    for (int r = 0; r < m->rowCount(); ++r) {
      if (list->shared().data.RowToListIndex(r + 1) == static_cast<long>(index)) {
        return FromQString(m->data(m->index(r, c), Qt::DisplayRole).toString());
      }
    }
  }
  return "(none)";
}

TEST(DlogWorkLoadWindowTest, AFileIsReadIntoWorkDataOneAndShownOnStar6) {
  test::StartedProgram p;
  p.window().show();
  test::StoreRaceSeason(p.vlm());
  // The race-day menu as a plain widget: its header and the list's clash.
  std::vector<QWidget*> days = test::OpenRaceDayMenus<QWidget>(p.session());
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(p.session(), days[0]);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GE(rows.size(), 3u);
  const size_t target = rows.size() / 2;
  const OS_UD& run = rows[target];
  // Date, racecourse, race and horse number: meeting and day come from the
  // calendar.
  const std::string key = "RX" + RunDate8(run) + std::string(run.OSJyoCD.view()) +
                          std::string(run.OSRaceNum.view()) + std::string(run.OSUmaban.view());
  const std::string text = SJ(u8"本命");
  const std::filesystem::path file = p.dir() / "work.csv";
  test::WriteAll(file, SJ(u8";ワークデータ\r\n") + key + "," + text + "\r\nRX0000000000,x\r\n");

  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    d->nameEdit()->setText(ToQString(PathToSjis(file)));
    d->accept();
  });
  QAction* item = w->findChild<QAction*>(QStringLiteral("mmReadWorkData_0"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q(u8"ファイルの内容をワーク １ に読み込む"));
  item->trigger();
  test::Settle(p.window());

  ASSERT_FALSE(p.messenger().texts().empty());
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"読み込み 1 件中 1 件の該当するワークデータを登録しました."));
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(WorkCellOfStar6(w, target), text);
  EXPECT_EQ(WorkCellOfStar6(w, target == 0 ? 1 : 0), "");

  // Clearing asks first; Yes empties the list and the column.
  p.messenger().Script(Answer::kYes);
  QAction* clear = w->findChild<QAction*>(QStringLiteral("mmClearWorkData_0"));
  ASSERT_NE(clear, nullptr);
  clear->trigger();
  test::Settle(p.window());
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"ワークデータ1を全てクリアしますか？"));
  EXPECT_TRUE(w->workMenu()->lists().Empty(0));
  EXPECT_EQ(WorkCellOfStar6(w, target), "");
}

// The previous-run items need the previous runs; the counts fill work data
// 1 of every row at once.
TEST(DlogWorkLoadWindowTest, PreviousRunItemsAskForThePreviousRunsFirst) {
  test::StartedProgram p;
  p.window().show();
  test::StoreRaceSeason(p.vlm());
  std::vector<QWidget*> days = test::OpenRaceDayMenus<QWidget>(p.session());
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(p.session(), days[0]);
  ASSERT_NE(w, nullptr);
  w->ClearPrevRunList();
  QAction* prev = w->findChild<QAction*>(QStringLiteral("mmReadWorkHyosu_100"));
  ASSERT_NE(prev, nullptr);
  EXPECT_EQ(prev->text(), Q(u8"前走単勝票数"));
  prev->trigger();
  test::Settle(p.window());
  ASSERT_FALSE(p.messenger().texts().empty());
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"事前に前走データを読み込んでください"));
  EXPECT_TRUE(w->workMenu()->lists().Empty(2));

  QAction* count = w->findChild<QAction*>(QStringLiteral("mmRaceDupCnt2Work"));
  ASSERT_NE(count, nullptr);
  count->trigger();
  test::Settle(p.window());
  EXPECT_EQ(w->workMenu()->lists().Count(0), w->search().Rows.size());
  EXPECT_EQ(WorkCellOfStar6(w, 0).size(), 2u);
}

// "１(2)着馬名(確定着順による)" of the race-data menu over the day's list:
// every runner gets the winner's name from its runner record, the winner
// the second's, in brackets.
TEST(DlogWorkLoadWindowTest, PlacedHorseNamesFromTheRunnerRecords) {
  test::StartedProgram p;
  p.window().show();
  std::map<std::string, std::array<std::string, 2>> placed;  // race id: names of orders 1 and 2
  test::StoreRaceSeason(p.vlm(), [&placed](const devtools::JvDataFile& f, std::string_view r) {
    if (f.kind != "SE") return;
    const jv::SeView se(r);
    const int order = se.Int(jv::Se::KakuteiJyuni);
    if (order == 1 || order == 2) {
      placed[std::string(se.Span(jv::Se::Year, jv::Se::RaceNum))][static_cast<size_t>(order - 1)] =
          StripSpaces(se.Text(jv::Se::Bamei), 36);
    }
  });
  std::vector<QWidget*> days = test::OpenRaceDayMenus<QWidget>(p.session());
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(p.session(), days[0]);
  ASSERT_NE(w, nullptr);
  QMenu* menu = w->findChild<QMenu*>(QStringLiteral("mmReadWorkSeiData"));
  ASSERT_NE(menu, nullptr);
  QAction* item = test::MenuItem(menu, u8"１(2)着馬名(確定着順による)");
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(p.window());

  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_FALSE(rows.empty());
  int winners = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::array<std::string, 2>& names = placed[race_row::RunRunnerId(rows[i]).substr(0, 16)];
    const bool winner = rows[i].OSKakutei == 1;
    winners += winner ? 1 : 0;
    EXPECT_EQ(w->workMenu()->Rows().Text(0, i), winner ? "(" + names[1] + ")" : names[0]) << i;
  }
  EXPECT_GT(winners, 0);
}

}  // namespace
}  // namespace zelq
