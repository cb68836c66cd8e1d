// "各平均" (F4) of the race list in the started program over a generated
// season: the day's list of every runner opens the data-dump window
// "レース検索・平均データ" whose first block counts the list's rows and
// whose mean distance is that of the stored races' runners.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdio>
#include <map>
#include <string>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_window.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

TEST(DlogAveragesWindowTest, F4ShowsTheAveragesOfTheList) {
  test::StartedProgram p;
  p.window().show();
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  ASSERT_EQ(season.problem, "");
  std::map<std::string, int> distanceOf;  // race id -> metres of the final results
  TVLM& v = p.vlm();
  test::BatchedRecords batched(v);
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      batched.Dispatch(r);
      const jv::RaView ra(r);
      if (f.kind == "RA" && ra.Char(jv::Ra::DataKubun) == '7') {
        distanceOf[std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum))] = ra.Int(jv::Ra::Kyori);
      }
    });
  }
  batched.Finish();
  v.LoadCalendar();

  // The race-day menu's list of every runner of the day.
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(p.session());
  ASSERT_EQ(days.size(), 1u);
  QAction* all = days[0]->findChild<QAction*>(QStringLiteral("mmDlog"));
  ASSERT_NE(all, nullptr);
  all->trigger();
  test::Settle(p.window());
  TfmDlog* w = test::NewestDlog(p.session());
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GT(rows.size(), 20u);
  int64_t metres = 0;
  for (const OS_UD& r : rows) {
    const auto it = distanceOf.find(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()));
    ASSERT_NE(it, distanceOf.end());
    metres += it->second;
  }

  std::string text;
  QString title;
  test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* d) {
    text = d->Text();
    title = d->windowTitle();
    d->reject();
  });
  QKeyEvent down(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  test::Settle(p.window());
  EXPECT_EQ(title, Q(u8"レース検索・平均データ"));
  const std::string first = SJ(u8"◆全データ(") + std::to_string(rows.size()) + SJ(u8"件)の各平均値◆\r\n");
  EXPECT_EQ(text.substr(0, first.size()), first);
  const std::string mean = StrFormat(SJ(u8"\r\n　平均距離　　　　 %6.1fm\r\n").c_str(),
                                     static_cast<double>(metres) / static_cast<double>(rows.size()));
  EXPECT_NE(text.find(mean), std::string::npos);
  // No row is marked and no block is selected.
  EXPECT_NE(text.find(SJ(u8"\r\n\r\nデータがありません\r\n\r\nデータがありません\r\n\r\n")), std::string::npos);
  for (TfmDlog* l : {w}) l->search().Rows.clear();  // closes unasked
}

}  // namespace
}  // namespace zelq
