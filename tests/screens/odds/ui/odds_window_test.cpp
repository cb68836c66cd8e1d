// The odds window on the offscreen platform in the program as main starts
// it: opened from the race card of a registered race with its odds key,
// showing the stored odds, switching tabs and views, following the card to
// another race, raised again instead of opened twice, closed with Escape.
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/odds/odds_tabs.h"
#include "screens/odds/odds_time_series.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/people/ui/kc_kcdata_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>

#include "odds_window_fixture.h"
#include "../odds_cell_races.h"
#include "../odds_season.h"
#include "app/function_keys.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "settings/ui/tfm_senv.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "intake/odds/odds_records.h"
#include "intake/odds/odds_texts.h"
#include "register_screens.h"
#include "screens/odds/odds_views.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_window.h"
#include "screens/odds/ui/odds_race_bars.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {


TEST_F(TfmDodsWindowTest, OpensFromTheCardShowsTheStoredOddsAndFollowsTheCard) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 860);
  s.window().show();
  test::RegisterOddsSeason();
  TDden* menu = OpenFirstDay(s);
  ASSERT_NE(menu, nullptr) << LastMessage();
  int index = -1;
  for (int place = 1; place <= 10 && index < 0; ++place) index = menu->Day.FindRaceByNo(place, 11);
  ASSERT_GE(index, 0);
  ASSERT_TRUE(menu->OpenRaceCard(index, 0));
  test::Settle(s.window());
  ASSERT_EQ(Windows<TMden>(s).size(), 1u);
  TMden* card = Windows<TMden>(s)[0];
  const std::string raceKey = card->card().raceKey;

  // F10 of the card: the odds window of its race.
  Press(card->grid(), Qt::Key_F10);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDods>(s).size(), 1u) << LastMessage();
  TfmDods* w = Windows<TfmDods>(s)[0];
  OddsScreen& screen = w->screen();
  EXPECT_EQ(screen.RaceKey, raceKey);
  EXPECT_TRUE(w->windowTitle().startsWith(Q(u8"オッズ ")));
  EXPECT_EQ(s.vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 2), SJ(u8"単複枠連"));

  // The win odds of horse 1 as the stored odds record holds them.
  const Denma& h = card->card().header;
  const std::string o1 = test::GeneratedOddsRecord(RaceKeyToRaceId(raceKey, h.month + h.dayOfMonth), "O1");
  ASSERT_FALSE(o1.empty());
  TOddsData stored;
  ASSERT_TRUE(ReadOddsRecord(o1, 1, "", stored));
  ASSERT_GT(stored.TanOdds[1], 0);
  QTableWidget* grid = w->grid();
  ASSERT_TRUE(grid->isVisibleTo(w));
  EXPECT_EQ(grid->rowCount(), View0Rows(card->card().runnerCount));
  EXPECT_EQ(grid->item(1, 9)->text(), ToQString(FormatOdds6(stored.TanOdds[1] / 10.0)));
  EXPECT_EQ(grid->item(0, 9)->text(), Q(u8" 単勝"));
  // With ZELQ_SCREENSHOT_DIR set, its document's picture of the window.
  if (const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR"); !dir.isEmpty()) {
    QWidget* frame = w->parentWidget();
    frame->showMaximized();
    test::Settle(s.window());
    frame->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/odds.png"));
    frame->showNormal();
  }

  // A tab: the quinella table; a view without a tab: the temporary tab.
  w->tabs()->setCurrentIndex(1);
  EXPECT_EQ(screen.CurrentView, 1);
  EXPECT_EQ(grid->columnCount(), 20);
  w->viewChooser()->setCurrentIndex(33);
  EXPECT_EQ(screen.CurrentView, 33);
  EXPECT_EQ(w->tabs()->tabText(w->tabs()->currentIndex()), Q(u8"(★４)"));
  Press(grid, Qt::Key_F2);
  EXPECT_EQ(screen.CurrentView, 0);
  Press(grid, Qt::Key_Space);
  EXPECT_EQ(screen.CurrentView, 1);
  // "画面選": the views in columns of ten, the shown one checked.
  QMenu* contents = w->contentsMenu();
  emit contents->aboutToShow();
  const std::vector<OddsTabEntry> order = ParseTabsOrder(screen.Tabs.tabsOrder);
  ASSERT_EQ(order.size(), 35u);
  for (int c = 0; c < 4; ++c) {
    auto* column = contents->findChild<QMenu*>(QStringLiteral("pmContentsColumn%1").arg(c));
    ASSERT_NE(column, nullptr) << c;
    EXPECT_EQ(column->actions().size(), c < 3 ? 10 : 5) << c;
    EXPECT_EQ(column->actions().first()->objectName(), QStringLiteral("pmView%1").arg(order[static_cast<size_t>(c * 10)].view)) << c;
  }
  EXPECT_EQ(contents->findChild<QMenu*>(QStringLiteral("pmContentsColumn4")), nullptr);
  EXPECT_TRUE(contents->findChild<QAction*>(QStringLiteral("pmView1"))->isChecked());
  contents->findChild<QAction*>(QStringLiteral("pmView%1").arg(order[25].view))->trigger();
  EXPECT_EQ(screen.CurrentView, order[25].view);
  Press(grid, Qt::Key_F2);

  // "前のレース": the card and the window move to race 10; no odds there.
  const QString title = w->windowTitle();
  w->findChild<QPushButton*>("spbBackRace")->click();
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDods>(s).size(), 1u);
  EXPECT_NE(card->card().raceKey, raceKey);
  EXPECT_EQ(screen.RaceKey, card->card().raceKey);
  EXPECT_NE(w->windowTitle(), title);
  EXPECT_FALSE(grid->isVisibleTo(w));
  EXPECT_EQ(w->mainPanel()->text(), Q(u8"オッズデータが見つかりません"));
  w->findChild<QPushButton*>("spbNextRace")->click();
  EXPECT_EQ(screen.RaceKey, raceKey);
  Press(grid, Qt::Key_F2);
  EXPECT_EQ(grid->item(1, 9)->text(), ToQString(FormatOdds6(stored.TanOdds[1] / 10.0)));

  // The card's "オッズ(&O)" again raises the same window.
  card->findChild<QAction*>("mmOdds")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(Windows<TfmDods>(s).size(), 1u);

  // "シェア" twice gives "色付".
  w->dispModeButton(kDispShare)->click();
  EXPECT_EQ(screen.DispMode, kDispShare);
  w->dispModeButton(kDispShare)->click();
  EXPECT_EQ(screen.DispMode, kDispColour);
  EXPECT_TRUE(w->dispModeButton(kDispColour)->isChecked());

  // Escape closes it; the card's keys come back.
  Press(grid, Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDods>(s).empty());
  EXPECT_EQ(s.vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 10), SJ(u8"オッズ"));

  // The results of the race (F9), then their odds (F7): the same odds, no
  // race buttons, no voting.
  Press(card->grid(), Qt::Key_F9);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDsei>(s).size(), 1u) << LastMessage();
  TfmDsei* results = Windows<TfmDsei>(s)[0];
  Press(results->grid(), Qt::Key_F7);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDods>(s).size(), 1u) << LastMessage();
  w = Windows<TfmDods>(s)[0];
  EXPECT_EQ(w->screen().FromResults, 1);
  EXPECT_EQ(w->screen().RaceKey, raceKey);
  EXPECT_EQ(w->grid()->item(1, 9)->text(), ToQString(FormatOdds6(stored.TanOdds[1] / 10.0)));
  EXPECT_FALSE(w->findChild<QPushButton*>("spbBackRace")->isVisibleTo(w));
  EXPECT_FALSE(w->dispModeButton(kDispVote)->isVisibleTo(w));
  // F7 again brings up the same window.
  Press(results->grid(), Qt::Key_F7);
  test::Settle(s.window());
  EXPECT_EQ(Windows<TfmDods>(s).size(), 1u);
  w->CloseWindow();
  test::Settle(s.window());
  results->CloseWindow();
  test::Settle(s.window());
  w = nullptr;
  ASSERT_TRUE(Windows<TfmDods>(s).empty());
}

// The bet-type tables of a three-runner race on the window, in the odds
// mode, as the grid shows them; the expected texts are worked out from the
// race's odds (odds_cell_races.h).
// A double click on the mark column of view 0 opens the mark menu of the
// preferred set; "クリア(&C)" clears the horse's stored mark.
// The settings commands of the window open the settings dialog without its
// tree: "環境設定のオッズを開く" at the odds page, "指定時系列オッズ条件設定" at the
// time-series page.
TEST_F(TfmDodsWindowTest, TheSettingsCommandsOpenTheirPages) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  for (const auto& [item, page] : {std::pair{"mmOpenSetEnv", 8}, std::pair{"pmJikeiCond", 21}}) {
    int shown = -1;
    bool tree = true;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      shown = d->model().activePage();
      tree = d->menuPanel()->isVisible();
      d->reject();
    });
    QAction* a = w->findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
    test::Settle(s.window());
    EXPECT_EQ(shown, page) << item;
    EXPECT_FALSE(tree) << item;
  }
}

TEST_F(TfmDodsWindowTest, TheMarkColumnsMenuClearsTheStoredMark) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDods* w = OpenOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  ASSERT_GE(screen.runners(), 7);
  const std::string umaKey = screen.RaceKey + "07";
  ASSERT_TRUE(SetUmaMark(umaKey, SJ(u8"◎"), false, screen.UMarkNo));
  test::Settle(s.window());
  EXPECT_EQ(w->grid()->item(7, 2)->text(), Q(u8"◎"));
  QTableWidget* grid = w->grid();
  grid->setCurrentCell(7, 2);
  Press(grid, Qt::Key_Return);
  QMenu* menu = w->findChild<QMenu*>(QStringLiteral("pmUMark"));
  ASSERT_NE(menu, nullptr);
  QAction* clear = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text() == Q(u8"クリア(&C)")) clear = a;
  }
  ASSERT_NE(clear, nullptr);
  clear->trigger();
  test::Settle(s.window());
  EXPECT_EQ(GetUmaMark(umaKey, screen.UMarkNo), "  ");
  EXPECT_EQ(w->grid()->item(7, 2)->text().trimmed(), QString());
  menu->close();
}

TEST_F(TfmDodsWindowTest, RaceMarksAndTheRaceCommentBarFollowTheStore) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDods* w = OpenOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  OddsRaceBars* bars = w->raceBars();
  // "レース印１のみ" shows "R印1" alone; a stored mark shows at once.
  w->findChild<QAction*>(QStringLiteral("mmDispRMark1"))->trigger();
  EXPECT_FALSE(bars->markPanel()->isHidden());
  EXPECT_FALSE(bars->markButton(1)->isHidden());
  EXPECT_TRUE(bars->markButton(2)->isHidden());
  EXPECT_EQ(bars->markButton(1)->text(), Q(u8"Ｒ印１"));
  ASSERT_TRUE(SetRaceMark(screen.RaceKey, "13" + SJ(u8"勝負"), 1, true));
  test::Settle(s.window());
  EXPECT_EQ(bars->markButton(1)->text(), Q(u8"勝負"));
  w->findChild<QAction*>(QStringLiteral("mmDispRMark2"))->trigger();
  EXPECT_FALSE(bars->markButton(3)->isHidden());
  w->findChild<QAction*>(QStringLiteral("mmDispRMark0"))->trigger();
  EXPECT_TRUE(bars->markPanel()->isHidden());
  // The comment bar: hidden until switched on, then the stored comment.
  ASSERT_TRUE(SetRaceComment(screen.RaceKey, SJ(u8"雨で重馬場"), true));
  test::Settle(s.window());
  QAction* disp = w->findChild<QAction*>(QStringLiteral("mmDispRComm"));
  disp->setChecked(false);
  EXPECT_TRUE(bars->commentBar()->isHidden());
  disp->setChecked(true);
  EXPECT_FALSE(bars->commentBar()->isHidden());
  EXPECT_EQ(bars->commentLabel()->text(), Q(u8"雨で重馬場"));
}

TEST_F(TfmDodsWindowTest, TheBetTypeTablesOfAThreeRunnerRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  test::ShowRaceOnScreen(screen, test::ThreeRunnerRace(), test::kThreeRunnerRaceKey);
  screen.SelectedHorse = 2;
  screen.ShowOddsData();
  w->dispModeButton(kDispOdds)->click();
  ASSERT_EQ(screen.DispMode, kDispOdds);

  struct Table {
    int view;
    QStringList rows;
  };
  const QString bracketHeader = Q(u8"枠|番|印| 馬名|Ｃ|性齢|　騎手||人| 単勝|複|  複勝");
  const Table tables[] = {
      {0,
       {bracketHeader,
        Q(u8" 1| 1|  | ウマ1||？||| 1|   2.0| 1|  1.0～  1.5||| １ 枠|| ２ 枠|| ３ 枠|| ４ 枠"),
        Q(u8" 2| 2|  | ウマ2||？||| 2|   4.0| 2|  1.2～  2.0||1-1||2-2||3-3||4-4"),
        Q(u8" 3| 3|  | ウマ3||？||| 3|  10.0| 3|  2.0～  3.0||1-2|   6.0|2-3|  21.0|3-4||4-5"),
        Q(u8"|||||||||||||1-3|  11.0|2-4||3-5||4-6"),
        Q(u8"|||||||||||||1-4||2-5||3-6||4-7"),
        Q(u8"|||||||||||||1-5||2-6||3-7||4-8"),
        Q(u8"|||||||||||||1-6||2-7||3-8"),
        Q(u8"|||||||||||||1-7||2-8||||| ５ 枠"),
        Q(u8"|||||||||||||1-8||||| ６ 枠|5-5"),
        Q(u8"|||||||||||||||| ７ 枠|6-6||5-6"),
        Q(u8"|||||||||||||| ８ 枠|7-7||6-7||5-7"),
        Q(u8"|||||||||||||8-8||7-8||6-8||5-8")}},
      {1, {Q(u8"| １番|| ２番"), Q(u8" 2|   5.0| 3|  20.0"), Q(u8" 3|  10.0")}},
      {2, {Q(u8"|    １番||    ２番"), Q(u8" 2|  1.2～  1.5| 3|  2.0～  3.0"), Q(u8" 3|  1.5～  2.0")}},
      {3,
       {Q(u8"番| １↓| ２↓| ３↓"), Q(u8"馬|ウマ1|ウマ2|ウマ3"), Q(u8"単|   2.0|   4.0|  10.0"),
        Q(u8"総|   3.3|   6.1|  13.3"), Q(u8"１||   8.0|  20.0"), Q(u8"２|   5.0||  40.0"), Q(u8"３|  10.0|  25.0")}},
      {4,
       {Q(u8"番| １番| ３番"), Q(u8"馬|ウマ1|ウマ3"), Q(u8"単|   2.0|  10.0"), Q(u8"流|   2.0|   2.0"),
        Q(u8"１||    2.0"), Q(u8"３|    2.0")}},
      {5,
       {Q(u8"番|↓１番|↓３番"), Q(u8"２|ウマ1|ウマ3"), Q(u8"単|   2.0|  10.0"), Q(u8"１||   20.0"),
        Q(u8"３|    8.0")}},
      {23,
       {Q(u8"軸|番|印| 相手馬名|Ｃ|  単勝|人| ◆馬| 連| ◆|枠 連| ◆馬|単・表| ◆馬|単・裏|馬単合成| ◆ワ|イ ド|"
          u8"３複流|3単2軸M|単勝比|馬単比"),
        Q(u8"| 1|  | ウマ1||   2.0| 1| 1- 2|   5.0 (80.0%)|1-2|   6.0| 2- 1|    8.0 (75.8%)| 1- 2|    5.0|"
          u8"    3.1| 1- 2|  1.2～  1.5|   2.0*|   1.9*|  0.50|  0.62"),
        Q(u8"→| 2|  | ウマ2||   4.0| 2"),
        Q(u8"| 3|  | ウマ3||  10.0| 3| 2- 3|  20.0 (20.0%)|2-3|  21.0| 2- 3|   25.0 (24.2%)| 3- 2|   40.0|"
          u8"   15.4| 2- 3|  2.0～  3.0|   2.0|   1.9|  2.50|  1.60")}},
      {28,
       {Q(u8"番| １↓| ２↓| ３↓"), Q(u8"馬|ウマ1|ウマ2|ウマ3"), Q(u8"単|   2.0|   4.0|  10.0"),
        Q(u8"総|   3.3|   5.7|  16.7"), Q(u8"１||   5.7|  16.6"), Q(u8"２|   3.3||  16.6"), Q(u8"３|   3.3|   5.7")}},
  };
  for (const Table& t : tables) {
    w->viewChooser()->setCurrentIndex(t.view);
    test::Settle(s.window());
    ASSERT_EQ(screen.CurrentView, t.view);
    ASSERT_TRUE(w->grid()->isVisibleTo(w)) << t.view;
    const QStringList dump = GridDump(w->grid());
    EXPECT_EQ(dump.size(), t.rows.size()) << "view " << t.view << ":\n" << dump.join('\n').toStdString();
    for (qsizetype r = 0; r < std::min(dump.size(), t.rows.size()); ++r) {
      EXPECT_EQ(dump[r], t.rows[r]) << "view " << t.view << " row " << r;
    }
  }
  // Paid combinations of the result (2, 1, 3) are white on the hit colour.
  w->viewChooser()->setCurrentIndex(3);
  test::Settle(s.window());
  EXPECT_EQ(w->grid()->item(4, 2)->background().color(), QColor(0xFF, 0x50, 0x50));
  EXPECT_EQ(w->grid()->item(4, 2)->foreground().color(), QColor(Qt::white));
  w->CloseWindow();
  test::Settle(s.window());
}

// The time series of a generated race: interim snapshots written into the
// race's JT file (as the real-time fetch stores them) show in the vertical
// win view by time, and a time of the snapshot-time menu loads exactly that
// snapshot and marks the bar "使用中".
TEST_F(TfmDodsWindowTest, ShowsTheTimeSeriesOfAGeneratedRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  const std::string id = screen.RaceId();
  std::string final = test::GeneratedOddsRecord(id, "O1");
  ASSERT_FALSE(final.empty());
  if (final.ends_with("\r\n")) final.resize(final.size() - 2);
  ASSERT_GE(final.size(), 960u);
  // Eleven snapshots of the race day, 09:00 to 14:00 every 30 minutes,
  // with growing totals and horse 1 from 12.3 down to its final odds; one
  // final of the day before at 17:00 first.
  const auto snapshot = [&](char kind, const std::string& mmdd, int hour, int minute, int percent, int odds1) {
    std::string line = final;
    line[2] = kind;
    line.replace(27, 8, mmdd + StrFormat("%02d%02d", hour, minute));
    for (int pos : {928, 939, 950}) {
      const long long total = std::stoll(line.substr(static_cast<size_t>(pos - 1), 11)) * percent / 100;
      line.replace(static_cast<size_t>(pos - 1), 11, StrFormat("%11lld", total));
    }
    if (odds1 > 0) line.replace(45, 4, StrFormat("%04d", odds1));
    return line;
  };
  const std::string mmdd = id.substr(4, 4);
  std::vector<std::string> lines = {snapshot('2', PrevDayYymmdd(id.substr(2, 6)).substr(2, 4), 17, 0, 5, 150)};
  for (int i = 0; i <= 10; ++i) lines.push_back(snapshot('1', mmdd, 9 + i / 2, i % 2 * 30, 10 + 8 * i, 123 - i));
  lines.push_back(snapshot(final[2], mmdd, 15, 45, 100, 0));  // the final odds at 15:45
  ASSERT_TRUE(SaveStringsToFile(lines, JiOddsFilePath(id, 0)));

  // The odds shown again: the time menu and the bar know the series.
  screen.ChangeOddsSource(0);
  test::Settle(s.window());
  EXPECT_TRUE(screen.HasTimeSeries);
  ASSERT_EQ(screen.TimeMenuItems.items.size(), 13u);
  EXPECT_EQ(screen.TimeMenuItems.items[0].caption, SJ(u8"前17:00"));

  // "単勝時系列" vertically, oldest first, odds.
  w->viewChooser()->setCurrentIndex(20);
  test::Settle(s.window());
  auto* panel = w->findChild<QWidget*>("plJikei");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisibleTo(w));
  w->findChild<QPushButton*>("spbJikeiV")->click();
  w->findChild<QPushButton*>("spbJKOMode")->click();
  if (w->findChild<QCheckBox*>("ckbJikeiRev")->isChecked()) w->findChild<QCheckBox*>("ckbJikeiRev")->click();
  test::Settle(s.window());
  ASSERT_EQ(screen.TimeSeries.size(), 13u);
  QTableWidget* grid = w->grid();
  ASSERT_TRUE(grid->isVisibleTo(w));
  EXPECT_EQ(grid->rowCount(), 15);
  EXPECT_EQ(grid->item(0, 0)->text(), Q(u8"  時 刻"));
  EXPECT_EQ(grid->item(2, 0)->text(), Q(u8"前17:00"));
  EXPECT_EQ(grid->item(3, 0)->text(), QStringLiteral("  09:00"));
  EXPECT_EQ(grid->item(3, 2)->text(), QStringLiteral("  12.3"));
  EXPECT_EQ(grid->item(13, 0)->text(), QStringLiteral("  14:00"));
  EXPECT_EQ(grid->item(13, 2)->text(), QStringLiteral("  11.3"));
  // The step "１/５": every fifth snapshot and the newest.
  auto* scale = w->findChild<QComboBox*>("cbxJikeiScale");
  scale->setCurrentIndex(4);
  emit scale->activated(4);
  test::Settle(s.window());
  EXPECT_EQ(grid->rowCount(), 5);
  EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("  10:30"));

  // "連勝時系列" follows the horse chosen in the horse box (the race keeps
  // no quinella series, so the grid gives way).
  w->viewChooser()->setCurrentIndex(22);
  test::Settle(s.window());
  auto* horses = w->findChild<QComboBox*>("cbxSelUma");
  ASSERT_NE(horses, nullptr);
  EXPECT_TRUE(horses->isVisibleTo(w));
  EXPECT_EQ(horses->count(), screen.runners());
  emit horses->activated(1);
  test::Settle(s.window());
  EXPECT_EQ(screen.SelectedHorse, 2);
  EXPECT_TRUE(w->findChild<QLabel*>("lbNinki")->text().contains(Q(u8"からの馬連時系列オッズ")));
  EXPECT_FALSE(grid->isVisibleTo(w));

  // 09:30 from the snapshot-time menu: that snapshot's odds, "使用中".
  w->viewChooser()->setCurrentIndex(0);
  test::Settle(s.window());
  auto* bar = w->findChild<QWidget*>("plJikeiBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisibleTo(w));
  w->findChild<QPushButton*>("spbJikeiTimeMenu")->click();
  QAction* time = w->findChild<QAction*>("pmJikeiTime2");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->text(), QStringLiteral(" 9:30"));
  time->trigger();
  test::Settle(s.window());
  EXPECT_EQ(screen.Odds->TanOdds[1], 122);
  EXPECT_EQ(w->findChild<QPushButton*>("spbUseJikei")->text(), Q(u8"使用中"));
  // A longer day's times stand in columns: the 17th of twenty starts the
  // second.
  {
    const TimeMenu kept = screen.TimeMenuItems;
    TimeMenu many;
    many.found = true;
    for (int i = 0; i < 20; ++i) many.items.push_back({StrFormat("%2d:%2.2d", 9 + i / 6, i % 6 * 10), 540 + i * 10, i == 16});
    screen.TimeMenuItems = many;
    w->findChild<QPushButton*>("spbJikeiTimeMenu")->click();
    for (auto [item, column] : {std::pair{0, 0}, std::pair{15, 0}, std::pair{16, 1}, std::pair{19, 1}}) {
      QAction* at = w->findChild<QAction*>(QStringLiteral("pmJikeiTime%1").arg(item));
      ASSERT_NE(at, nullptr) << item;
      EXPECT_EQ(at->parent()->objectName(), QStringLiteral("pmJikeiTimeColumn%1").arg(column)) << item;
    }
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
    screen.TimeMenuItems = kept;
  }

  // F8's "単勝時系列オッズHTML形式(縦・画面内容)": the vertical win view as a page.
  const std::filesystem::path page = dir_.path() / "series.html";
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    d->folderEdit()->setText(QString::fromStdString(dir_.path().string()));
    d->nameEdit()->setText(QStringLiteral("series.html"));
    d->accept();
  });
  w->textOutMenu()->findChild<QAction*>(QStringLiteral("pmJikeiHtmlOut1"))->trigger();
  test::Settle(s.window());
  ASSERT_TRUE(std::filesystem::exists(page)) << LastMessage();
  const std::string html = test::ReadAll(page);
  EXPECT_TRUE(html.starts_with("<HTML>\r\n"));
  EXPECT_NE(html.find(SJ(u8"[単勝時系列] ")), std::string::npos);
  EXPECT_EQ(screen.CurrentView, 20);

  if (const char* dir = std::getenv("ZELQ_SCREENSHOT_DIR")) {
    w->viewChooser()->setCurrentIndex(19);
    scale->setCurrentIndex(0);
    emit scale->activated(0);
    test::Settle(s.window());
    QWidget* frame = w->parentWidget() != nullptr ? w->parentWidget() : w;
    frame->resize(1180, 620);
    test::Settle(s.window());
    frame->grab().save(QString::fromLocal8Bit(dir) + "/odds-time-series.png");
  }
  w->CloseWindow();
  test::Settle(s.window());
}

// F8's output menu writes the window's race into the chosen file and puts
// the file on the clipboard; its options tick and store; "買い目" opens the
// card's bet memo; the per-horse view's buttons switch its sub-mode.
TEST_F(TfmDodsWindowTest, OutputMenuBetMemoAndPerHorseButtons) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  test::ShowRaceOnScreen(screen, test::ThreeRunnerRace(), test::kThreeRunnerRaceKey);
  screen.LayoutView();

  Press(w->grid(), Qt::Key_F8);
  test::Settle(s.window());
  EXPECT_EQ(QApplication::activePopupWidget(), w->textOutMenu());
  w->textOutMenu()->close();

  const std::filesystem::path file = dir_.path() / "quinella.txt";
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    d->folderEdit()->setText(QString::fromStdString(dir_.path().string()));
    d->nameEdit()->setText(QStringLiteral("quinella.txt"));
    d->accept();
  });
  w->textOutMenu()->findChild<QAction*>(QStringLiteral("pmOddsTextOut6"))->trigger();
  test::Settle(s.window());
  ASSERT_TRUE(std::filesystem::exists(file)) << LastMessage();
  const std::string text = test::ReadAll(file);
  EXPECT_TRUE(text.starts_with(SJ(u8"◆馬連人気順オッズ\r\n")));
  EXPECT_EQ(FromQString(QApplication::clipboard()->text()), text);

  QAction* tab = w->textOutMenu()->findChild<QAction*>(QStringLiteral("pmCsvForExcel"));
  ASSERT_NE(tab, nullptr);
  emit w->textOutMenu()->aboutToShow();
  const bool wasTab = tab->isChecked();
  tab->trigger();
  test::Settle(s.window());
  EXPECT_EQ(s.vlm().OddsFile.OddsFileFlag.IsOn(12), !wasTab);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();

  // "買い目": the card's bet memo of its race opens; closed unsaved.
  ASSERT_NE(screen.OpenerCard, nullptr);
  w->findChild<QPushButton*>(QStringLiteral("spbPmem"))->click();
  test::Settle(s.window());
  TfmPmem* pmem = FindBetMemo(screen.OpenerCard->raceKey);
  ASSERT_NE(pmem, nullptr) << LastMessage();
  pmem->mmNoSaveCloseClick();
  test::Settle(s.window());
  w->ShowWindow();

  // The per-horse view: "３連単" is sub-mode 3, "馬名" up hides the names.
  w->viewChooser()->setCurrentIndex(23);
  test::Settle(s.window());
  QWidget* buttons = w->findChild<QWidget*>(QStringLiteral("plUmaOddsBtn"));
  ASSERT_TRUE(buttons->isVisibleTo(w));
  w->findChild<QPushButton*>(QStringLiteral("spbUOddsMode3"))->click();
  test::Settle(s.window());
  EXPECT_EQ(screen.UmaOddsMode, 3);
  w->findChild<QPushButton*>(QStringLiteral("spbUOddsBamei"))->click();
  test::Settle(s.window());
  EXPECT_EQ(w->grid()->columnWidth(3), 0);
  w->findChild<QPushButton*>(QStringLiteral("spbUOddsSide"))->click();
  test::Settle(s.window());
  EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("plUmaOdds"))->isVisibleTo(w));
  w->viewChooser()->setCurrentIndex(1);
  test::Settle(s.window());
  EXPECT_FALSE(buttons->isVisibleTo(w));

  // The trifecta list of horse 2: "１着" keeps the two orders it wins.
  screen.SelectedHorse = 2;
  w->viewChooser()->setCurrentIndex(14);
  test::Settle(s.window());
  ASSERT_TRUE(w->findChild<QWidget*>(QStringLiteral("pl3TUNinC"))->isVisibleTo(w));
  const int all = w->grid()->rowCount();
  w->findChild<QPushButton*>(QStringLiteral("spb3TUNC1"))->click();
  test::Settle(s.window());
  EXPECT_EQ(screen.SanrentanAxisPlace, 1);
  EXPECT_EQ(w->grid()->rowCount(), all - 4);
  w->CloseWindow();
  test::Settle(s.window());
}

// The horse chooser of the per-horse views with its arrows and label, the
// preferred mark set from the settings menu, and the list views' double
// clicks that open the data of the row's horse, jockey or trainer.
TEST_F(TfmDodsWindowTest, TheHorseChooserThePreferredMarkAndTheDrillDowns) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  ASSERT_GE(screen.runners(), 5);
  auto* chooser = w->findChild<QComboBox*>(QStringLiteral("cbxSelUma"));
  auto* label = w->findChild<QLabel*>(QStringLiteral("lbNinki"));
  ASSERT_NE(chooser, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(chooser->isVisibleTo(w));  // view 0 shows no selected horse

  w->viewChooser()->setCurrentIndex(23);
  test::Settle(s.window());
  ASSERT_TRUE(chooser->isVisibleTo(w));
  EXPECT_EQ(chooser->count(), screen.runners());
  EXPECT_EQ(chooser->currentIndex(), screen.SelectedHorse - 1);
  EXPECT_TRUE(chooser->itemText(0).contains(Q(u8"枠１番 ")));
  EXPECT_EQ(FromQString(label->text()), screen.SelUmaLabel());
  EXPECT_TRUE(FromQString(label->text()).starts_with(SJ(u8"からの馬別オッズ")) ||
              FromQString(label->text()) == SJ(u8"は 取消し です"));
  emit chooser->activated(3);
  test::Settle(s.window());
  EXPECT_EQ(screen.SelectedHorse, 4);
  w->findChild<QPushButton*>(QStringLiteral("spbNextSelUma"))->click();
  test::Settle(s.window());
  EXPECT_EQ(screen.SelectedHorse, 5);
  EXPECT_EQ(chooser->currentIndex(), 4);
  EXPECT_EQ(FromQString(label->text()), screen.SelUmaLabel());
  w->findChild<QPushButton*>(QStringLiteral("spbBackSelUma"))->click();
  w->findChild<QPushButton*>(QStringLiteral("spbBackSelUma"))->click();
  test::Settle(s.window());
  EXPECT_EQ(screen.SelectedHorse, 3);

  // Mark set 2 preferred: the chooser's lines carry its marks.
  s.vlm().MainWindow.WindowFlag.SetOn(43, true);
  ASSERT_TRUE(SetUmaMark(screen.RaceKey + "01", SJ(u8"▲"), false, 2));
  test::Settle(s.window());
  QMenu* preferred = w->findChild<QMenu*>(QStringLiteral("mmSelUMarkNo"));
  ASSERT_NE(preferred, nullptr);
  emit preferred->aboutToShow();
  QAction* set2 = preferred->findChild<QAction*>(QStringLiteral("mmSelUMarkNo2"));
  ASSERT_NE(set2, nullptr);
  EXPECT_TRUE(set2->isEnabled());
  EXPECT_FALSE(preferred->findChild<QAction*>(QStringLiteral("mmSelUMarkNo5"))->isEnabled());
  set2->trigger();
  test::Settle(s.window());
  EXPECT_EQ(screen.UMarkNo, 2);
  EXPECT_TRUE(chooser->itemText(0).contains(Q(u8"番 ▲ ")));

  // The exacta popularity list: its total and odds ranges below.
  w->viewChooser()->setCurrentIndex(10);
  test::Settle(s.window());
  auto* total = w->findChild<QLabel*>(QStringLiteral("lbKumiawase"));
  ASSERT_NE(total, nullptr);
  EXPECT_TRUE(total->isVisibleTo(w));
  EXPECT_EQ(FromQString(total->text()), screen.NinkiJunLabels().kumiawase);
  EXPECT_NE(total->text(), Q(u8"総点数 : 0点"));

  // The win popularity list: the row's horse in the list's order.
  w->viewChooser()->setCurrentIndex(6);
  test::Settle(s.window());
  const std::vector<int>& items = screen.listItems().items;
  const auto columnOf = [&](int item) {
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
  };
  const struct {
    int item;
    const char8_t* screen;
  } drills[] = {{8, u8"騎手:"}, {6, nullptr}, {29, u8"調教師:"}};
  for (const auto& d : drills) {
    const int col = columnOf(d.item);
    if (col < 0) continue;
    const size_t said = messenger_.texts().size();
    w->grid()->setCurrentCell(1, col);
    Press(w->grid(), Qt::Key_Return);
    test::Settle(s.window());
    if (d.screen == nullptr) {  // the horse data window of the card's runner
      EXPECT_EQ(messenger_.texts().size(), said) << LastMessage();
      ASSERT_EQ(Windows<TfmDUMA>(s).size(), 1u);
      EXPECT_TRUE(Windows<TfmDUMA>(s)[0]->screen().CardMode());
      Windows<TfmDUMA>(s)[0]->CloseWindow();
      test::Settle(s.window());
      continue;
    }
    // The jockey or trainer data screen of the row's runner.
    EXPECT_EQ(messenger_.texts().size(), said) << LastMessage();
    TfmKCData* data = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* k = qobject_cast<TfmKCData*>(sub)) data = k;
    }
    ASSERT_NE(data, nullptr) << d.item;
    EXPECT_EQ(data->windowTitle().startsWith(ToQString(detail::SjisFromU8(d.screen))), true) << d.item;
    data->close();
    test::Settle(s.window());
  }
  EXPECT_GE(columnOf(8), 0);
  w->CloseWindow();
  test::Settle(s.window());
}

}  // namespace
}  // namespace zelq
