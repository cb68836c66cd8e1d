// The race list's time-series odds commands on the offscreen platform in a
// program started as main() starts it, over a generated season: the list of
// every runner of the next racing day from the race-day menu; the local
// JV-Link folder holds the win-odds series of two of its races.
// "検索(&S)" > "時系列オッズのダウンロード(&J)" > "単複枠連のみ" fetches them,
// "指定時系列オッズで単勝オッズと人気を読み込む" shows PART 1 by the condition
// of the settings file, and its "PART 1" puts the series' odds into the
// win-odds column.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>
#include <QString>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "devtools/jv_record_builder.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/os_ud.h"
#include "support/temp_dir.h"
#include "dlog_window_steps.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

class DlogJikeiWindowTest : public test::SessionFixture {
 protected:
  // The final win odds of a race as the data service sends them: horse h
  // at 10.0 + h / 10 with popularity h.
  static std::string SeriesRecord(const std::string& raceId, int runners) {
    devtools::JvRecordBuilder b("O1");
    b.Header('4', raceId.substr(0, 8)).SetRaceId(raceId).Set("HappyoTime", raceId.substr(4, 4) + "1540");
    b.Set("TorokuTosu", runners).Set("SyussoTosu", runners);
    for (int h = 1; h <= runners; ++h) {
      b.SetAt("OddsTansyoUmaban", h - 1, h).SetAt("OddsTansyoOdds", h - 1, 100 + h).SetAt("OddsTansyoNinki", h - 1, h);
    }
    EXPECT_TRUE(b.ok()) << b.error();
    return b.Take();
  }
  static std::string Cell(TfmDlog* w, int column, int row) {
    QAbstractItemModel* m = w->ListGrid(kListGridMain)->model();
    return FromQString(m->data(m->index(row, column), Qt::DisplayRole).toString());
  }
};

TEST_F(DlogJikeiWindowTest, DownloadedSeriesGiveTheOddsOfAPart) {
  const fs::path jv = dir_ / "jv";
  fs::create_directories(jv / "stored");
  fs::create_directories(dir_ / "config");
  test::WriteAll(dir_ / "config/ZELQ.INI",
                 "[ENTD]\r\nJvDataDir=" + jv.string() + "/\r\n[ODDS_FILE]\r\nJikeiCond1=0000\r\n");
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  ASSERT_TRUE(v.JvLinkRecognised);
  EXPECT_EQ(v.OddsFile.JikeiCond[1], "0000");
  test::StoreRaceSeason(v);

  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_FALSE(rows.empty());

  // The series of the first listed race and of the last.
  std::vector<std::string> ids;
  for (const OS_UD* r : {&rows.front(), &rows.back()}) {
    ids.push_back(RaceKeyToRaceId(RunRaceKey(*r), r->OSMonth.str() + r->OSDay.str()));
    fs::create_directories(jv / "realtime/0B41");
    test::WriteAll(jv / ("realtime/0B41/" + ids.back() + ".txt"), SeriesRecord(ids.back(), r->OSTorokuTosu));
  }
  ASSERT_NE(ids[0], ids[1]);

  QAction* download = w->findChild<QAction*>(QStringLiteral("mmDownloadJikei_0"));
  ASSERT_NE(download, nullptr);
  EXPECT_EQ(download->text(), Q(u8"単複枠連のみ"));
  const size_t before = messenger_.texts().size();
  download->trigger();
  test::Settle(s.window());
  // One message at the end, not one per race without a series.
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"取得済みのレースも含め、2 レース分のデータをダウンロードしました"));

  // The PART items read the condition of the settings file when the menu opens.
  auto* parts = w->findChild<QMenu*>(QStringLiteral("N794"));
  ASSERT_NE(parts, nullptr);
  EXPECT_EQ(parts->title(), Q(u8"指定時系列オッズで単勝オッズと人気を読み込む"));
  emit parts->aboutToShow();
  QAction* part1 = w->findChild<QAction*>(QStringLiteral("mmLoadJikeiP1_1"));
  ASSERT_NE(part1, nullptr);
  EXPECT_EQ(part1->text(), Q(u8"PART 1 ( 最終・確定オッズ )"));

  messenger_.Script(Answer::kYes);
  part1->trigger();
  test::Settle(s.window());
  size_t inSeries = 0;
  for (const OS_UD& r : rows) {
    const std::string id = RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str());
    inSeries += std::count(ids.begin(), ids.end(), id);
  }
  EXPECT_EQ(messenger_.texts().back(),
            StrFormat(SJ(u8"%1d 件中 %1d 件のデータの指定時系列オッズが読み込めませんでした．").c_str(),
                      static_cast<int>(rows.size()), static_cast<int>(rows.size() - inSeries)));

  // The win-odds column shows the series' odds on the rows of the two races.
  // The user tab "★３" shows it as laid out at first.
  auto* tabs = w->findChild<QTabBar*>(QStringLiteral("tcDlog"));
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(kListFirstUserTab + 2);
  test::Settle(s.window());
  QAbstractItemModel* grid = w->ListGrid(kListGridMain)->model();
  int column = -1;
  for (int c = 0; c < grid->columnCount(); ++c) {
    if (grid->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed() == Q(u8"オッズ")) column = c;
  }
  ASSERT_GE(column, 0);
  int shown = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string id = RaceKeyToRaceId(RunRaceKey(rows[i]), rows[i].OSMonth.str() + rows[i].OSDay.str());
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
    const int h = std::stoi(rows[i].OSUmaban.str());
    EXPECT_EQ(rows[i].OSNinki, h);
    char want[16];
    std::snprintf(want, sizeof want, "%6.1f", (100 + h) / 10.0);
    EXPECT_EQ(Cell(w, column, static_cast<int>(i)), want) << i;
    ++shown;
  }
  EXPECT_EQ(shown, static_cast<int>(inSeries));
  EXPECT_GT(shown, 0);

  // Without JV-Link the download says so and fetches nothing.
  v.JvLinkRecognised = false;
  download->trigger();
  test::Settle(s.window());
  EXPECT_TRUE(messenger_.texts().back().starts_with(SJ(u8"JV-Linkがインストールされていないか"))) << messenger_.texts().back();

  test::CloseWindowsUnasked(s);
}

}  // namespace
}  // namespace zelq
