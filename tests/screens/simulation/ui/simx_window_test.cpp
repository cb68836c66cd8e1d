// The bet simulation on the offscreen platform, opened from the main menu of
// a started program over a generated season: the empty window, a quick scan
// of every trio over a month checked against the store, the summary, the
// results a row opens, the questions before clearing and closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <map>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "../../../app/ui/window_fit.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/date_steps.h"
#include "foundation/jv_layouts_odds.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "screens/plsearch/ui/plog_window.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/results/race/ui/results_window.h"
#include "screens/simulation/ui/simx_window.h"
#include "simx_window_helpers.h"
#include "support/batched_records.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

TfmSIMX* Shown(MainWindow& main) {
  TfmSIMX* found = nullptr;
  for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmSIMX*>(sub)) found = w;
  }
  return found;
}

// The races stored on the days from `from` back to `to` ("yyyymmdd").
int StoredRaces(TVLM& v, const std::string& from, const std::string& to) {
  int races = 0;
  for (std::string day = from; day >= to; day = AddDaysYyyymmdd(day, -1)) {
    const std::string keys = v.GetDayKaisaiKeys(day.substr(2));
    for (size_t at = 0; at + 6 <= keys.size(); at += 6) {
      std::string meeting = keys.substr(at, 6);
      for (char& c : meeting) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      for (int race = 1; race <= 12; ++race) {
        if (!v.GetJraRaceData(meeting + StrFormat("%2.2d", race), 0).empty()) ++races;
      }
    }
  }
  return races;
}

TEST(TfmSimxWindowTest, AQuickTrioScanOverAMonthListsItsRacesWithTheirReturns) {
  test::StartedProgram program;
  program.window().resize(1400, 900);
  program.window().show();
  const std::string last = program.RegisterSmallSeason();
  ASSERT_EQ(last.size(), 6u);
  TVLM& v = program.vlm();
  program.window().findAction(QStringLiteral("mmSimulation"))->trigger();
  test::Settle(program.window());
  TfmSIMX* w = Shown(program.window());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"馬券シミュレーション"));
  EXPECT_TRUE(w->emptyLabel()->isVisibleTo(w));
  EXPECT_EQ(w->emptyLabel()->text(), Q(u8"条件を設定してデータを検索して下さい"));
  EXPECT_EQ(w->resultLabel(0)->text(), Q(u8"(データ無し)"));
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 9), SJ(u8"再検索"));
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kShift, 4), SJ(u8"買目CSV読"));
  // Nothing to clear yet: no question.
  const size_t said = program.messenger().texts().size();
  w->ClearAll();
  EXPECT_EQ(program.messenger().texts().size(), said);

  // "簡易検索" > "３連複(全点)", "検索終了日指定" over the last month.
  const std::string from = "20" + last;
  const std::string to = AddDaysYyyymmdd(from, -30);
  ASSERT_TRUE(test::ScanTrios(w, program.window(), from, to));
  const SimxScreen& s = w->screen();
  ASSERT_GT(s.RowCount(), 0) << (program.messenger().texts().empty()
                                     ? std::string()
                                     : program.messenger().texts().back());
  EXPECT_EQ(s.RowCount(), StoredRaces(v, from, to));
  EXPECT_EQ(s.run().Bet.FoStyle, kSimxAllTrio);
  EXPECT_EQ(w->grid()->model()->rowCount(), s.RowCount());
  // Every cell whole, the race names ("葉月カップ(G3)") too.
  test::Settle(program.window());
  EXPECT_EQ(test::CutCellTexts(w->grid()).join(QLatin1Char('\n')).toStdString(), "");
  for (int r = 0; r < s.RowCount(); ++r) {
    SCOPED_TRACE(r);
    const TSimxData& row = s.RowAt(r);
    const std::string date = "20" + row.Year + row.Month + row.Day;
    EXPECT_GE(date, to);
    EXPECT_LE(date, from);
    // Every trio of the starters bought once.
    const int n = row.Tosu;
    EXPECT_EQ(row.TicketCount, n * (n - 1) * (n - 2) / 6);
    // The trio payouts of the stored payout record (selector 99).
    const std::string hr = v.GetJraRaceData(row.RaceKey(), 99);
    const jv::HrView pays(hr);
    int64_t paid = 0;
    for (int i = 0; i < 3; ++i) paid += pays.Int(jv::Hr::PaySanrenpukuPay, i);
    ASSERT_GT(paid, 0);
    EXPECT_EQ(w->CellText(r, 9).toStdString(),
              StrFormat("%7.1f%%", static_cast<double>(paid) / row.TicketCount));
  }
  EXPECT_TRUE(w->resultLabel(0)->text().startsWith(
      QStringLiteral("%1 :%2 %3")
          .arg(Q(u8"該当レース数"), QString::number(s.RowCount()).rightJustified(6),
               Q(u8"レース"))));

  // With ZELQ_SCREENSHOT_DIR set, its document's picture.
  if (const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR"); !shots.isEmpty()) {
    w->resize(1380, 640);
    test::Settle(program.window());
    w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/simulation.png"));
  }

  // A double click on "レース名" opens the race's results.
  w->grid()->setCurrentIndex(w->grid()->model()->index(0, w->screen().ColumnOfItem(3)));
  w->OpenCurrent();
  test::Settle(program.window());
  EXPECT_EQ(test::ChildWindows<TfmDsei>(program.session()).size(), 1u);

  // With rows, clearing and closing ask first; No keeps them.
  program.messenger().Script(Answer::kNo);
  w->ClearAll();
  EXPECT_EQ(program.messenger().texts().back(), SJ(u8"　全てのデータをクリアしますか？  "));
  EXPECT_GT(w->screen().RowCount(), 0);
  QPointer<TfmSIMX> alive(w);
  program.messenger().Script(Answer::kNo);
  w->close();
  test::Settle(program.window());
  ASSERT_FALSE(alive.isNull());
  EXPECT_EQ(program.messenger().texts().back(), SJ(u8" 馬券シミュレーションを終了しますか？  "));
  // "再検索" cancelled in the range dialog keeps the rows.
  const int rows = w->screen().RowCount();
  test::AnswerModal<TfmDlogS1>([](TfmDlogS1* d) { d->reject(); });
  w->ReSearch();
  test::Settle(program.window());
  EXPECT_EQ(w->screen().RowCount(), rows);
  program.messenger().Script(Answer::kYes);
  w->ClearAll();
  EXPECT_EQ(w->screen().RowCount(), 0);
  EXPECT_TRUE(w->emptyLabel()->isVisibleTo(w));
  w->close();
  test::Settle(program.window());
  EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

TEST(TfmSimxWindowTest, TheRaceListsHandOversJudgeTheirLinesOrBuyEveryTrio) {
  test::StartedProgram program;
  program.window().resize(1400, 900);
  program.window().show();
  const std::string last = program.RegisterSmallSeason();
  ASSERT_EQ(last.size(), 6u);
  TVLM& v = program.vlm();
  std::string meeting = v.GetDayKaisaiKeys(last).substr(0, 6);
  ASSERT_EQ(meeting.size(), 6u);
  for (char& c : meeting) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string first = RaceKeyToRaceId(meeting + "01", last.substr(2));
  const std::string second = RaceKeyToRaceId(meeting + "02", last.substr(2));
  const OpenContext ctx{v.GeneralRoot, &program.window()};

  // No line: one message and no window.
  EXPECT_TRUE(v.Screens().Call(SimulateRacesReq{{}}, ctx));
  test::Settle(program.window());
  EXPECT_EQ(program.messenger().texts().back(), SJ(u8"有効なデータがありません."));

  // Quinella pairs of a box of 1, 2 and 3 in the first race.
  EXPECT_TRUE(v.Screens().Call(
      SimulateRacesReq{{first + ",0,3,1,2", first + ",0,3,1,3", first + ",0,3,2,3"}}, ctx));
  test::Settle(program.window());
  TfmSIMX* w = Shown(program.window());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->screen().RowCount(), 1);
  const TSimxData& row = w->screen().run().Rows[0];
  EXPECT_EQ(row.TicketCount, 3);
  EXPECT_EQ(w->CellText(0, 17), Q(u8"1-2 1-3 2-3 ").left(w->CellText(0, 17).size()));
  w->screen().ClearRows();
  w->close();
  test::Settle(program.window());

  // Every trio of two races, the other conditions at their defaults.
  EXPECT_TRUE(v.Screens().Call(SimulateAllRacesReq{kSimxTrio, {first, second}}, ctx));
  test::Settle(program.window());
  w = Shown(program.window());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->screen().RowCount(), 2);
  EXPECT_EQ(w->screen().run().Bet.FoStyle, kSimxAllTrio);
  for (const TSimxData& r : w->screen().run().Rows) {
    EXPECT_EQ(r.TicketCount, r.Tosu * (r.Tosu - 1) * (r.Tosu - 2) / 6);
  }
  // "日毎場別順": the later race of the meeting first.
  EXPECT_EQ(w->screen().RowAt(0).RaceNo, "02");
  w->screen().ClearRows();
  w->close();
  test::Settle(program.window());
}

// The marks of the window: a click on a row's date, Ctrl+M, the pop-up's
// cursor commands, a payout range, race ids from the clipboard and the
// deletion of the marked rows.
TEST(TfmSimxWindowTest, RowsAreMarkedAndDeletedFromTheMenusAndTheList) {
  test::StartedProgram program;
  program.window().resize(1400, 900);
  program.window().show();
  const std::string last = program.RegisterSmallSeason();
  TVLM& v = program.vlm();
  std::string meeting = v.GetDayKaisaiKeys(last).substr(0, 6);
  for (char& c : meeting) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::vector<std::string> lines;
  for (const char* race : {"01", "02", "03", "04"}) {
    lines.push_back(RaceKeyToRaceId(meeting + race, last.substr(2)) + ",0,3,1,2");
  }
  const OpenContext ctx{v.GeneralRoot, &program.window()};
  EXPECT_TRUE(v.Screens().Call(SimulateRacesReq{lines}, ctx));
  test::Settle(program.window());
  TfmSIMX* w = Shown(program.window());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->screen().RowCount(), 4);
  SimxScreen& s = w->screen();
  auto marks = [&s] {
    std::string m;
    for (int i = 0; i < s.RowCount(); ++i) m += (s.RowAt(i).RowFlags & 1) != 0 ? '1' : '0';
    return m;
  };
  // A click on the date of the second row.
  const QRect date = w->grid()->visualRect(w->grid()->model()->index(1, s.ColumnOfItem(0)));
  QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {}, date.center());
  EXPECT_EQ(marks(), "0100");
  EXPECT_EQ(w->markCountLabel()->text(), Q(u8"マーク 1 件 (マーク率 25.0%)"));
  // Ctrl+M on the last row.
  w->grid()->setFocus();
  w->grid()->setCurrentIndex(w->grid()->model()->index(3, 1));
  QTest::keyClick(w->grid(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(marks(), "0101");
  // Each command puts the cursor back on top: the third row again.
  w->grid()->setCurrentIndex(w->grid()->model()->index(2, 1));
  w->rowMenu()->findChild<QAction*>(QStringLiteral("pmUnmarkLower"))->trigger();
  EXPECT_EQ(marks(), "0100");
  // Every quinella paying 0 yen or more: all rows.
  bool ranged = false;
  test::AnswerRange(QStringLiteral("0"), QStringLiteral("999999999"), &ranged);
  w->findChild<QAction*>(QStringLiteral("mmMarkPay103"))->trigger();
  test::Settle(program.window());
  ASSERT_TRUE(ranged);
  EXPECT_EQ(marks(), "1111");
  w->findChild<QAction*>(QStringLiteral("mmUnmarkAll"))->trigger();
  // Race 03 by its race id behind "RX", race 01 by its race key.
  QApplication::clipboard()->setText(QString::fromStdString(
      "RX" + RaceKeyToRaceId(meeting + "03", last.substr(2)) + "\r\n" + meeting + "01"));
  w->findChild<QAction*>(QStringLiteral("mmRaceIDMarkFromClipboard"))->trigger();
  EXPECT_EQ(program.messenger().texts().back(), SJ(u8"2 件マークしました"));
  EXPECT_EQ(marks(), "0101");
  EXPECT_EQ(s.RowAt(1).RaceNo, "03");
  // The marked races to the meeting analysis, the race search and the
  // profit-and-loss search.
  const size_t windows = program.window().mdiArea()->subWindowList().size();
  w->findChild<QAction*>(QStringLiteral("mmDispDrnk4"))->trigger();
  test::Settle(program.window());
  EXPECT_EQ(program.window().mdiArea()->subWindowList().size(), windows + 1);
  // Their winners in the race search.
  program.window().mdiArea()->setActiveSubWindow(w);
  w->findChild<QAction*>(QStringLiteral("mmDispMarked_00"))->trigger();
  test::Settle(program.window());
  EXPECT_EQ(program.window().mdiArea()->subWindowList().size(), windows + 2);
  program.window().mdiArea()->setActiveSubWindow(w);
  w->findChild<QAction*>(QStringLiteral("mmDispPlog0"))->trigger();
  test::Settle(program.window());
  size_t plogs = 0;
  for (QMdiSubWindow* sub : program.window().mdiArea()->subWindowList())
    plogs += qobject_cast<TfmPlog*>(sub) != nullptr ? 1 : 0;
  EXPECT_EQ(plogs, 1u) << program.messenger().texts().back();
  program.window().mdiArea()->setActiveSubWindow(w);
  w->findChild<QAction*>(QStringLiteral("mmDelMarkData"))->trigger();
  ASSERT_EQ(s.RowCount(), 2);
  EXPECT_EQ(s.RowAt(0).RaceNo, "04");
  EXPECT_EQ(s.RowAt(1).RaceNo, "02");
  EXPECT_EQ(w->grid()->model()->rowCount(), 2);
  s.ClearRows();
  w->close();
  test::Settle(program.window());
}

// Bet lists dropped on the window: each file judged in turn and added to the
// rows, a header line ignored and an "RX" prefix taken off; an empty and a
// missing file each say so.
TEST(TfmSimxWindowTest, DroppedBetListsAddTheirRaces) {
  test::StartedProgram program;
  program.window().resize(1400, 900);
  program.window().show();
  const std::string last = program.RegisterSmallSeason();
  TVLM& v = program.vlm();
  std::string meeting = v.GetDayKaisaiKeys(last).substr(0, 6);
  for (char& c : meeting) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string first = RaceKeyToRaceId(meeting + "01", last.substr(2));
  const std::string second = RaceKeyToRaceId(meeting + "02", last.substr(2));
  test::TempDir dir;
  const std::string a = (dir.path() / "a.csv").string(), b = (dir.path() / "b.csv").string();
  const std::string empty = (dir.path() / "empty.csv").string(),
                    missing = (dir.path() / "none.csv").string();
  ASSERT_TRUE(SaveStringsToFile(
      {SJ(u8"レースID,返還,券種,馬番1,馬番2"), first + ",0,3,1,2", first + ",0,3,1,3"}, a));
  ASSERT_TRUE(SaveStringsToFile({"RX" + second + ",0,3,2,3"}, b));
  ASSERT_TRUE(SaveStringsToFile({}, empty));
  program.window().findAction(QStringLiteral("mmSimulation"))->trigger();
  test::Settle(program.window());
  TfmSIMX* w = Shown(program.window());
  ASSERT_NE(w, nullptr);
  w->DropFiles({a, empty, b, missing});
  test::Settle(program.window());
  const std::vector<std::string>& said = program.messenger().texts();
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ(said[said.size() - 3], SJ(u8"ファイル[") + empty + SJ(u8"]内にデータがありません."));
  EXPECT_EQ(said[said.size() - 2], SJ(u8"ファイル[") + missing + SJ(u8"]が見つかりません."));
  EXPECT_EQ(said.back(),
            a + "\r\n" + b + "\r\n\r\n" + SJ(u8"以上の 2 件のファイルを読み込みました."));
  ASSERT_EQ(w->screen().RowCount(), 2);
  EXPECT_EQ(w->screen().RowAt(0).RaceNo, "02");
  EXPECT_EQ(w->screen().RowAt(0).TicketCount, 1);
  EXPECT_EQ(w->screen().RowAt(1).TicketCount, 2);
  w->screen().ClearRows();
  w->close();
  test::Settle(program.window());
}

// "合成オッズ" after F10: each row's composite odds of its tickets, 1 / (the
// sum of 1 / odds), from the final quinella odds stored for the race.
TEST(TfmSimxWindowTest, CompositeOddsComeFromTheStoredOdds) {
  test::StartedProgram program;
  program.window().resize(1400, 900);
  program.window().show();
  TVLM& v = program.vlm();
  // A small season with the final odds of each day's main race.
  std::map<std::string, std::string> quinellaOdds;
  devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true, .odds = true});
  devtools::GeneratedSeason season;
  test::BatchedRecords batched(v);
  while (span.Next(&season)) {
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        batched.Dispatch(r);
        if (f.kind == "O2")
          quinellaOdds[std::string(jv::O2View(r).Span(jv::O2::Year, jv::O2::RaceNum))] = r;
      });
    }
  }
  batched.Finish();
  v.CloseStoreFiles();
  v.ReloadStoredKCTables();
  ASSERT_GE(quinellaOdds.size(), 2u);
  // A box of 1, 2 and 3 in the last two races with odds.
  std::vector<std::string> lines;
  auto race = quinellaOdds.rbegin();
  const std::string races[2] = {race->first, std::next(race)->first};
  for (const std::string& id : races) {
    for (const char* pair : {",0,3,1,2", ",0,3,1,3", ",0,3,2,3"}) lines.push_back(id + pair);
  }
  const OpenContext ctx{v.GeneralRoot, &program.window()};
  EXPECT_TRUE(v.Screens().Call(SimulateRacesReq{lines}, ctx));
  test::Settle(program.window());
  TfmSIMX* w = Shown(program.window());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->screen().RowCount(), 2)
      << (program.messenger().texts().empty() ? std::string() : program.messenger().texts().back());
  // The item is hidden at first: the menu, filled as it opens, shows it.
  emit w->itemMenu()->aboutToShow();
  QAction* item = w->itemMenu()->findChild<QAction*>(QStringLiteral("pmSelItem26"));
  ASSERT_NE(item, nullptr);
  item->setChecked(true);
  w->DoFunctionKey(10);
  test::Settle(program.window());
  for (int r = 0; r < 2; ++r) {
    const TSimxData& row = w->screen().RowAt(r);
    SCOPED_TRACE(row.RaceId());
    const jv::O2View o2(quinellaOdds[row.RaceId()]);
    double inverse = 0;
    for (const char* kumi : {"0102", "0103", "0203"}) {
      for (int i = 0; i < 153; ++i) {
        if (o2.Text(jv::O2::OddsUmarenKumi, i) != kumi) continue;
        const int tenths = o2.Int(jv::O2::OddsUmarenOdds, i);
        ASSERT_GT(tenths, 0);
        inverse += 10.0 / tenths;
      }
    }
    ASSERT_GT(inverse, 0);
    const double composite = std::round(100 / inverse) / 100;
    EXPECT_EQ(w->CellText(r, 26).trimmed().toStdString(), StrFormat("%4.2f", composite));
    EXPECT_NE(w->screen().TicketContent(r).find(SJ(u8"合成オッズ ( ") +
                                                StrFormat("%4.2f", composite) + " )"),
              std::string::npos);
  }
  w->screen().ClearRows();
  w->close();
  test::Settle(program.window());
}

}  // namespace
}  // namespace zelq
