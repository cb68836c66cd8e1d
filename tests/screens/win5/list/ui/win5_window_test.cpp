// The WIN5 data list on the offscreen platform, opened through the main menu
// of a started program over stored WIN5 days: the period label, a row's
// payout against its WF record, a drill-down into a leg's results, the tabs,
// the keys and a user layout kept across a reopen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "../../../../app/ui/session_fixture.h"
#include "../win5_fixture.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/file_info.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "intake/local_jv_link.h"
#include "register_screens.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_ent_date_r_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/ui/results_window.h"
#include "screens/win5/list/ui/win5_window.h"
#include "screens/win5/list/win5_items.h"
#include "screens/win5/list/win5_settings.h"
#include "support/fake_common_dialogs.h"
#include "support/mouse_click.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

// Each test starts its own session and stores the days after Start but before Open, because the
// window reads its list when it opens. The helpers are static and take the session for that
// reason.
class TfmDlw5WindowTest : public test::SessionFixture {
 protected:
  static TfmDLW5* Shown(AppSession& s) {
    // Stays null when no such window is open, so callers assert on the result before using it.
    TfmDLW5* found = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmDLW5*>(sub)) found = w;
    }
    return found;
  }
  static TfmDLW5* Open(AppSession& s) {
    // Opened through the main window's action, as a user would; the events are settled before the
    // window is looked up.
    s.window().findAction(QStringLiteral("spbDispWin5Data"))->trigger();
    test::Settle(s.window());
    return Shown(s);
  }
  static void StoreDays() {
    // After the date come the payout, the winning tickets and the tickets sold; the leg panel
    // later shows them as 98,760円, 300票 and 5,000,000票.
    test::Win5Spec earlier = test::PlainWin5Day("20240519", 98760, 300, 5000000);
    // Each leg is place, meeting, day and race in two digits: "05020809" is place 05, second
    // meeting, day 8, race 9. These differ from the legs given to the old day below.
    earlier.legs = {"05020809", "08030809", "05020810", "08030810", "05020811"};
    test::StoreWin5Day(earlier);
    test::StoreWin5Day(test::PlainWin5Day("20240526", 3456780, 40, 9000000));
    // Before the period.
    test::Win5Spec old = test::PlainWin5Day("20230528");
    old.legs = {"05030809", "08040809", "05030810", "08040810", "05030811"};
    test::StoreWin5Day(old);
  }
};

// One long walk through a single window: each step starts from the tab, the current cell and the
// open windows that the step before left behind.
TEST_F(TfmDlw5WindowTest, ListsThePeriodsDaysAndOpensALegsResults) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDays();
  QAction* button = s.window().findChild<QAction*>(QStringLiteral("tbspbDispWin5Data"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), Q(u8"WIN5データ"));
  TfmDLW5* w = Open(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"WIN5データ"));
  // The first WIN5 day is not stored: the rebuild was offered (and declined).
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_NE(messenger_.texts().back().find(SJ(u8"過去のWIN5データを再構築しますか")),
            std::string::npos);
  // Three days are stored but two are counted, as 28 May 2023 lies before the period's first day.
  EXPECT_EQ(w->periodLabel()->text(), Q(u8"2023年 6月 1日～2024年 6月 2日 (2件)"));
  QTableView* grid = w->grid();
  ASSERT_EQ(grid->model()->rowCount(), 2);
  EXPECT_EQ(s.vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 12), SJ(u8"閉じる"));

  // "基本": the newest day first, its payout as its WF record holds it.
  const auto column = [&](int item) {
    // The position of an item depends on the tab, so it is looked up by item number each time it
    // is needed; -1 means the tab does not show it.
    for (int c = 0; c < w->screen().ColumnCount(); ++c) {
      if (w->screen().ColumnItem(c) == item) return c;
    }
    return -1;
  };
  EXPECT_EQ(grid->model()->index(0, column(0)).data().toString(), QStringLiteral("2024. 5.26"));
  // Payouts are padded on the left to eleven characters before the unit, so 3,456,780 gets two
  // blanks and 98,760 five.
  EXPECT_EQ(grid->model()->index(0, column(6)).data().toString(), Q(u8"  3,456,780円"));
  EXPECT_EQ(grid->model()->index(1, column(6)).data().toString(), Q(u8"     98,760円"));
  EXPECT_EQ(grid->model()->headerData(column(6), Qt::Horizontal).toString(), Q(u8"配当"));

  // The leg panel's header strip shows the current day, then the one clicked.
  const auto panelText = [&](const char* name) {
    return w->dayPanel()->findChild<QLabel*>(QString::fromLatin1(name))->text();
  };
  EXPECT_TRUE(w->dayPanel()->isVisibleTo(w));
  EXPECT_EQ(panelText("lbDate"), Q(u8"2024年 5月26日(日)"));
  // Moving the current cell to another row is enough to refill the panel; no click or reload is
  // needed.
  grid->setCurrentIndex(grid->model()->index(1, 0));
  EXPECT_EQ(panelText("lbDate"), Q(u8"2024年 5月19日(日)"));
  EXPECT_EQ(panelText("lbHitNo"),
            Q(u8"的中馬番組合せ [  1- 1- 1- 1- 1 ]　     98,760円 (的中 :    300票)"));
  // A ticket costs 100 yen, so 5,000,000 tickets make 500,000,000 yen, written as 5億0000万円. Only
  // the start is compared, since more text follows the line break.
  EXPECT_TRUE(panelText("lbAllCount").startsWith(Q(u8"総票数：5,000,000 票 (約 5億0000万円)\n")))
      << panelText("lbAllCount").toStdString();
  grid->setCurrentIndex(grid->model()->index(0, 0));

  // With ZELQ_SCREENSHOT_DIR set, its document's picture.
  if (const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR"); !shots.isEmpty()) {
    s.window().resize(1500, 420);
    w->resize(1400, 240);
    test::Settle(s.window());
    w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/win5-data.png"));
  }

  // Space steps the tabs round; "レース" shows the legs.
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  // Each press moves one tab on, so three presses from the first tab, index 0, end on index 3. The
  // item button is hidden there.
  for (int i = 0; i < 3; ++i) QApplication::sendEvent(grid, &space);
  EXPECT_EQ(w->tabs()->currentIndex(), 3);
  EXPECT_FALSE(w->itemButton()->isVisibleTo(w));
  // F6 hands the winners of both days' legs to the race search.
  EXPECT_TRUE(s.vlm().FunctionKeys.Press(6, false));
  test::Settle(s.window());
  {
    std::vector<TfmDlog*> searches;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* d = qobject_cast<TfmDlog*>(sub)) searches.push_back(d);
    }
    ASSERT_EQ(searches.size(), 1u) << messenger_.texts().back();
    // Two listed days of five legs give ten races; the day outside the period adds none. The upper
    // finishing place of 1 limits the search to the winners.
    EXPECT_EQ(searches[0]->search().RaceIdList.size(), 10u);
    EXPECT_EQ(searches[0]->search().Cond.ChakuHigh, 1);
    searches[0]->close();
    test::Settle(s.window());
  }
  // Item 36 is the first leg's race on this tab. Row 0 is the newest day, so OpenCurrent opens the
  // results of that day's first leg.
  grid->setCurrentIndex(grid->model()->index(0, column(36)));
  EXPECT_EQ(grid->model()->headerData(column(36), Qt::Horizontal).toString(), Q(u8"第1レース"));
  w->OpenCurrent();
  test::Settle(s.window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u) << messenger_.texts().back();

  // A QPointer turns null when its object is destroyed. Escape may delete the window or only hide
  // it, and the check below accepts both without touching a dead pointer.
  QPointer<TfmDLW5> alive(w);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(grid, &escape);
  test::Settle(s.window());
  EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

// The leg grid under the header strip: the current day's five legs, an item
// switched on through "項目設定▼" and kept, and a leg's winner opened.
TEST_F(TfmDlw5WindowTest, TheLegGridShowsTheDaysLegs) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDays();
  TfmDLW5* w = Open(s);
  ASSERT_NE(w, nullptr);
  QTableView* legs = w->legGrid();
  ASSERT_TRUE(legs->isVisibleTo(w));
  QAbstractItemModel* m = legs->model();
  ASSERT_EQ(m->rowCount(), 5);
  // Items 19-22 hidden by default: 19 columns.
  ASSERT_EQ(m->columnCount(), 19);
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), Q(u8"R順"));
  EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("1st"));
  EXPECT_EQ(m->index(4, 0).data().toString(), QStringLiteral("5th"));
  // Finds a leg column by its title and reads the live model at each call, so the positions are
  // right again after an item has been switched on.
  const auto column = [&](const QString& header) {
    for (int c = 0; c < m->columnCount(); ++c) {
      if (m->headerData(c, Qt::Horizontal).toString() == header) return c;
    }
    return -1;
  };
  EXPECT_EQ(m->index(0, column(Q(u8"場所"))).data().toString(), Q(u8"東京"));
  EXPECT_EQ(m->index(1, column(Q(u8"Ｒ"))).data().toString(), QStringLiteral(" 9"));
  EXPECT_EQ(m->index(2, column(Q(u8"馬番"))).data().toString(), QStringLiteral("1"));

  // "レース印1" shown: a column more, before the winner's number, kept.
  w->legItemButton()->click();
  // Fetched after the click on the item button, which is what brings the menu up.
  QMenu* menu = w->legItemMenu();
  QAction* mark = menu->findChild<QAction*>(QStringLiteral("pmSelItemR19"));
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->isChecked());
  // The entry of the first item, the leg's order, is disabled, so that column cannot be switched
  // off here.
  EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("pmSelItemR0"))->isEnabled());
  mark->trigger();
  menu->close();
  EXPECT_EQ(m->columnCount(), 20);
  // The item number does not decide the place: item 19 appears just before the winner's number and
  // not at the end of the grid.
  EXPECT_EQ(column(Q(u8"R印1")), column(Q(u8"馬番")) - 1);
  // One character for each of the 23 items, 1 meaning hidden. Items 19 to 22 were hidden before;
  // with 19 shown, only the last three are still set.
  EXPECT_EQ(Win5Settings().RaceHideFlag, "00000000000000000000111");

  // A double click on the winner's name: the horse's data (the fixture
  // stores no horse records, so the opener says so).
  legs->setCurrentIndex(m->index(0, column(Q(u8"１着馬名"))));
  // The handler works on the current cell, so the index set just before decides what is opened:
  // the horse for the name column, the results for the race column.
  w->dgRaceDblClick();
  test::Settle(s.window());
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_NE(messenger_.texts().back().find(SJ(u8"馬データが登録されていません")),
            std::string::npos);
  // The message also names the horse's key, which shows that the winner of the newest day's first
  // leg was looked up and not some other horse.
  EXPECT_NE(messenger_.texts().back().find(w->screen().rows()[0].WinUmaKey[0]), std::string::npos);
  // On "レース": the leg's results.
  legs->setCurrentIndex(m->index(0, column(Q(u8"レース"))));
  w->dgRaceDblClick();
  test::Settle(s.window());
  EXPECT_EQ(test::ChildWindows<TfmDsei>(s).size(), 1u);
  w->close();
}

// The newest day also has the larger payout, so the first click leaves the two rows where they
// were and only the label shows the new sort. The second click reverses the direction, and then
// the rows change places.
TEST_F(TfmDlw5WindowTest, AClickOnTheHeaderSortsTheDaysByItsItem) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDays();
  TfmDLW5* w = Open(s);
  ASSERT_NE(w, nullptr);
  QTableView* grid = w->grid();
  ASSERT_EQ(grid->model()->rowCount(), 2);
  EXPECT_EQ(w->sortLabel()->text(), Q(u8"ソート：日付・降順"));
  int payout = -1;
  for (int c = 0; c < w->screen().ColumnCount(); ++c) {
    if (w->screen().ColumnItem(c) == 6) payout = c;
  }
  ASSERT_GE(payout, 0);
  QHeaderView* h = grid->horizontalHeader();
  const auto clickPayout = [&] {
    // Mouse events of a header go to its viewport. The section's position is read at every click,
    // and 5 pixels inside it keeps clear of the edge, where a drag would resize the column.
    test::LeftClick(h->viewport(), QPointF(h->sectionViewportPosition(payout) + 5, 5));
    QApplication::processEvents();
  };
  // Largest first: 3,456,780 yen before 98,760 yen; again, the other way.
  clickPayout();
  EXPECT_EQ(w->sortLabel()->text(), Q(u8"ソート：配当・降順"));
  EXPECT_EQ(grid->model()->index(0, payout).data().toString(), Q(u8"  3,456,780円"));
  clickPayout();
  EXPECT_EQ(w->sortLabel()->text(), Q(u8"ソート：配当・昇順"));
  EXPECT_EQ(grid->model()->index(0, payout).data().toString(), Q(u8"     98,760円"));
  w->close();
  test::Settle(s.window());
}

TEST_F(TfmDlw5WindowTest, TheOutputMenuWritesTheResultTextOfTheDays) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDays();
  TfmDLW5* w = Open(s);
  ASSERT_NE(w, nullptr);
  w->findChild<QPushButton*>(QStringLiteral("spbTextOut"))->click();
  QApplication::processEvents();
  QMenu* menu = w->textOutMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  test::TempDir dir;
  const std::filesystem::path out = dir / "win5.txt";
  test::FakeCommonDialogs dialogs;
  // Answers the file dialog with the test's own path, so the output runs without a real chooser.
  // It has to be set before the entry is triggered.
  dialogs.onFile = [&](const FileChooserRequest&) { return out.string(); };
  menu->findChild<QAction*>(QStringLiteral("pmTextOut60"))->trigger();
  test::Settle(s.window());
  const std::string text = test::ReadAll(out);
  EXPECT_NE(text.find(SJ(u8"◆2024年 5月26日(日)")), std::string::npos);
  EXPECT_NE(text.find(SJ(u8"【  3,456,780円】(的中 :    40票)")), std::string::npos);
  EXPECT_NE(text.find(" 1st "), std::string::npos);
  EXPECT_LT(text.find(SJ(u8"5月26日")), text.find(SJ(u8"5月19日")));

  // "★画面イメージCSV形式出力": the titles of "基本" and a line per day, the
  // newest first with its payout.
  const std::filesystem::path csv = dir / "win5.csv";
  dialogs.onFile = [&](const FileChooserRequest& r) {
    EXPECT_EQ(r.title, SJ(u8"CSV形式出力ファイル名の指定"));
    return csv.string();
  };
  w->pmTextOutCSVClick(5);
  const std::string image = test::ReadAll(csv);
  const size_t firstLine = image.find("\r\n");
  ASSERT_NE(firstLine, std::string::npos);
  // The title line and the two days, each closed by a line break.
  EXPECT_EQ(std::count(image.begin(), image.end(), '\n'), 3);
  EXPECT_NE(image.find(Win5ItemName(0)), std::string::npos);
  // The 2 skips the CR and LF after the titles. Thirteen characters cover the ten of the date, its
  // two quotes and the comma.
  EXPECT_EQ(image.substr(firstLine + 2, 13), "\"2024. 5.26\",");
  // Units are on by default.
  EXPECT_NE(image.find("\"3,456,780" + SJ(u8"円") + "\""), std::string::npos) << image;
  // "選択範囲をクリップボードにコピー(CSV/エクセル用)" of the current cell: the
  // day's date alone.
  w->grid()->setCurrentIndex(w->grid()->model()->index(1, 0));
  w->pmTextOutCSVClick(112);
  // A single cell is written without a title and without a trailing comma, though still with its
  // line end. Row 1 is the older day.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("\"2024. 5.19\"\r\n"));
  w->close();
  test::Settle(s.window());
}

// A selection of several cells: its pop-up offers the outputs of the
// selection, and they write the selected cells.
TEST_F(TfmDlw5WindowTest, TheRangePopUpOffersTheSelectionOutputs) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDays();
  TfmDLW5* w = Open(s);
  ASSERT_NE(w, nullptr);
  QAbstractItemModel* m = w->grid()->model();
  w->grid()->setCurrentIndex(m->index(0, 0));
  // Replaces the one-cell selection left by setCurrentIndex with a block of column 0 over both
  // rows.
  w->grid()->selectionModel()->select(QItemSelection(m->index(0, 0), m->index(1, 0)),
                                      QItemSelectionModel::ClearAndSelect);
  // The caller owns the menu that BuildPopup returns, so the test deletes it at the end. The
  // submenu and its actions are used only while it lives.
  QPointer<QMenu> popup = w->BuildPopup();
  auto* out = popup->findChild<QMenu*>(QStringLiteral("pmRangeTextOut"));
  ASSERT_NE(out, nullptr);
  QStringList names;
  for (QAction* a : out->actions()) names << a->objectName();
  EXPECT_EQ(names, (QStringList{"pmTextOut2", "pmTextOut52", "pmTextOut102", "pmTextOut112"}));
  // Both selected days' dates, a column alone without its title.
  out->findChild<QAction*>(QStringLiteral("pmTextOut102"))->trigger();
  // Entry 102 copies to the clipboard and entry 2 below writes a file, both with the same text for
  // the same selection.
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("\"2024. 5.26\"\r\n\"2024. 5.19\"\r\n"));
  test::TempDir dir;
  const std::filesystem::path csv = dir / "range.csv";
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [&](const FileChooserRequest&) { return csv.string(); };
  out->findChild<QAction*>(QStringLiteral("pmTextOut2"))->trigger();
  EXPECT_EQ(test::ReadAll(csv), "\"2024. 5.26\"\r\n\"2024. 5.19\"\r\n");
  // Goes through every message of the session, so an output that only reports that it has not been
  // built yet would fail the test.
  for (const std::string& text : messenger_.texts()) {
    EXPECT_EQ(text.find(SJ(u8"まだ作られていません")), std::string::npos);
  }
  delete popup;
  w->close();
  test::Settle(s.window());
}

TEST_F(TfmDlw5WindowTest, AUserLayoutAndTabTitleSurviveAReopen) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDays();
  // Set before the window is opened, which takes its tab titles from the settings. The eight user
  // tabs start at index 5, so title 1 belongs to tab 6 and the last, ★８, is tab 12.
  Win5Settings().TabTitle[1] = SJ(u8"払戻");
  TfmDLW5* w = Open(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->tabs()->tabText(6), Q(u8"★払戻"));
  EXPECT_EQ(w->tabs()->tabText(12), Q(u8"★８"));
  // "人気" copied to ★8, then its first column hidden there.
  w->ChangeTab(1);
  QMenu* popup = w->BuildPopup();
  QAction* copy = popup->findChild<QAction*>(QStringLiteral("pmCopyItemOrder8"));
  ASSERT_NE(copy, nullptr);
  // The tab "人気" has a fixed layout: the entry for hiding a column exists in its pop-up but is not
  // shown.
  EXPECT_FALSE(popup->findChild<QAction*>(QStringLiteral("pmUnvisibleThis"))->isVisible());
  copy->trigger();
  delete popup;
  w->ChangeTab(12);
  EXPECT_TRUE(w->itemButton()->isVisibleTo(w));
  w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
  // Built anew, because the entries offered depend on the tab and on the current cell at the time
  // of building.
  popup = w->BuildPopup();
  popup->findChild<QAction*>(QStringLiteral("pmUnvisibleThis"))->trigger();
  delete popup;
  EXPECT_EQ(w->screen().ColumnItem(0), 15);
  w->close();
  test::Settle(s.window());
  // Read after the close, when the layout must have reached the settings, where the next window
  // finds it. Entry 7 is the eighth user tab.
  EXPECT_EQ(Win5Settings().DispFieldFlag[7].substr(0, 6), "000115");

  // Reopened in the same session, so this shows that the layout outlives the window; it does not
  // cover a restart of the program.
  TfmDLW5* again = Open(s);
  ASSERT_NE(again, nullptr);
  again->ChangeTab(12);
  EXPECT_EQ(again->screen().ColumnItem(0), 15);
  EXPECT_EQ(again->tabs()->tabText(6), Q(u8"★払戻"));
  again->close();
}

TEST_F(TfmDlw5WindowTest, TheStatisticsAndThePeriodDialog) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDays();
  TfmDLW5* w = Open(s);
  ASSERT_NE(w, nullptr);
  QPushButton* sum = w->findChild<QPushButton*>(QStringLiteral("spbDispSum"));
  ASSERT_NE(sum, nullptr);
  {
    // "集計" over both days, titled with the period label.
    test::FakeCommonDialogs dialogs;
    sum->click();
    ASSERT_EQ(dialogs.texts.size(), 1u);
    EXPECT_EQ(dialogs.captions[0], SJ(u8"2023年 6月 1日～2024年 6月 2日 (2件)"));
    EXPECT_EQ(
        dialogs.texts[0].rfind(SJ(u8"◆WIN5データ(確定分対象) [2024年 5月19日～2024年 5月26日] "
                                  u8"(確定 2 件 / 配当あり 2 件 / 同着レース数 0 レース)"),
                               0),
        0u);
    // With just a current cell the text covers the whole list and has no part for a selection.
    EXPECT_EQ(dialogs.texts[0].find(SJ(u8"範囲選択分")), std::string::npos);
    // Two cells of the older day selected: its own pass follows.
    QTableView* grid = w->grid();
    // Both cells lie in row 1, so they count as one day: the extra part reports one settled day
    // and a period from 19 May to 19 May.
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(1, 0), grid->model()->index(1, 1)),
        QItemSelectionModel::ClearAndSelect);
    sum->click();
    ASSERT_EQ(dialogs.texts.size(), 2u);
    EXPECT_NE(dialogs.texts[1].find(
                  SJ(u8"◆範囲選択分・WIN5データ(確定分対象) [2024年 5月19日～2024年 5月19日] "
                     u8"(確定 1 件")),
              std::string::npos);
  }

  // Ctrl+A selects every cell of the data rows, "この列を全て選択" one column.
  {
    QTableView* grid = w->grid();
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(grid, &ctrlA);
    // Every column of the two data rows.
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 2 * grid->model()->columnCount());
    grid->setCurrentIndex(grid->model()->index(0, 2));
    QMenu* popup = w->BuildPopup();
    // Acts on the column of the current cell, set to 2 just before, and takes in both rows.
    popup->findChild<QAction*>(QStringLiteral("pmSelThisCol"))->trigger();
    delete popup;
    const QModelIndexList cells = grid->selectionModel()->selectedIndexes();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].column(), 2);
    EXPECT_EQ(cells[1].column(), 2);
    // Shrinks the selection back to the current cell, so the steps below do not start with a whole
    // column selected.
    grid->selectionModel()->select(grid->currentIndex(), QItemSelectionModel::ClearAndSelect);
  }

  // "対象レース集計▼": its menu under the button.
  w->findChild<QPushButton*>(QStringLiteral("spbDlogSum"))->click();
  // The menu is found as the active pop-up, which also shows that the click really opened it. It
  // is closed again before the dialogs below, since an open pop-up takes the input.
  auto* tallies = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(tallies, nullptr);
  EXPECT_EQ(tallies->objectName(), QStringLiteral("pmDlogSum"));
  EXPECT_NE(tallies->findChild<QAction*>(QStringLiteral("pmDlogSumKisi")), nullptr);
  tallies->close();

  // "期間指定": Cancel keeps the period, OK narrows it and reloads.
  QPushButton* range = w->findChild<QPushButton*>(QStringLiteral("spbSetRange"));
  ASSERT_NE(range, nullptr);
  // Set up before the click, because the modal dialog is answered while the click is still being
  // handled.
  test::AnswerModal<TfmEntDateR>([](TfmEntDateR* d) {
    EXPECT_EQ(d->edit(EntDateRModel::kStart)->date(), "20230601");
    EXPECT_EQ(d->edit(EntDateRModel::kEnd)->date(), "20240602");
    // Changed before Cancel, so that there is a new date to throw away; the period checked
    // afterwards must still start on 1 June 2023.
    d->edit(EntDateRModel::kStart)->setDate("20240520");
    d->button("spbCancel")->click();
  });
  range->click();
  test::Settle(s.window());
  EXPECT_EQ(w->screen().FromDate, "20230601");
  EXPECT_EQ(w->periodLabel()->text(), Q(u8"2023年 6月 1日～2024年 6月 2日 (2件)"));
  test::AnswerModal<TfmEntDateR>([](TfmEntDateR* d) {
    d->edit(EntDateRModel::kStart)->setDate("20240520");
    d->button("spbOK")->click();
  });
  range->click();
  test::Settle(s.window());
  // From 20 May on, the day of 19 May drops out and only 26 May is left.
  EXPECT_EQ(w->periodLabel()->text(), Q(u8"2024年 5月20日～2024年 6月 2日 (1件)"));
  EXPECT_EQ(w->grid()->model()->rowCount(), 1);

  // The setting menus of "表示": the dead-heat display and the initial period.
  for (const char* name : {"mmDouchakuMode1", "mmInitLoadRangeS1"}) {
    // A new pop-up for each entry, as the one before was deleted. Each entry starts unchecked, so
    // the values read after the loop come from these two triggers.
    QMenu* popup = w->BuildPopup();
    QAction* a = popup->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_FALSE(a->isChecked()) << name;
    a->trigger();
    delete popup;
  }
  EXPECT_EQ(w->screen().deadHeatMode, 1);
  EXPECT_EQ(w->screen().InitialPeriodSetting(), 1);
  w->close();
}

// First both commands are refused while JV-Link is not recognised, then both run against a folder
// on disk. The refusals come first because they must leave the two stored days untouched, while
// the rebuild changes them.
TEST_F(TfmDlw5WindowTest, TheRebuildAndTheDownloadRunAgainstTheLocalJvLinkFolder) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDays();
  TfmDLW5* w = Open(s);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->grid()->model()->rowCount(), 2);
  // The folder offers the first WIN5 day and 2024-05-26 again, with
  // another payout, but not 2024-05-19.
  const std::filesystem::path jv = std::filesystem::path(::testing::TempDir()) / "dlw5_rebuild_jv";
  // The folder name is fixed, so files of an earlier run are removed; leftover records would
  // otherwise be read by the rebuild as well.
  std::filesystem::remove_all(jv);
  std::filesystem::create_directories(jv / "stored" / "RACE");
  std::filesystem::create_directories(jv / "realtime");
  test::Win5Spec first = test::PlainWin5Day("20110424");
  test::Win5Spec again = test::PlainWin5Day("20240526", 2222220, 40, 9000000);
  {
    // Binary mode writes the CR and LF as given on every platform. The block closes the file, so
    // its content is complete before the link reads the folder.
    std::ofstream out(jv / "stored" / "RACE" / "WF2024_20240527100000.txt", std::ios::binary);
    out << test::Win5Record(first) << "\r\n" << test::Win5Record(again) << "\r\n";
  }
  s.vlm().SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), jv));

  // Without JV-Link both say so and leave the list as it is.
  s.vlm().JvLinkRecognised = false;
  for (const char* name : {"mmRestruct", "mmDownloadJikei"}) {
    QMenu* popup = w->BuildPopup();
    // Only the rebuild asks for consent before it starts, so the answer is scripted for that entry
    // alone.
    if (std::string_view(name) == "mmRestruct") messenger_.Script(Answer::kYes);
    popup->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    delete popup;
    test::Settle(s.window());
    // rfind with position 0 matches only at the start of the text, so this checks that the message
    // begins with "JV-Link".
    EXPECT_EQ(messenger_.texts().back().rfind("JV-Link", 0), 0u) << name;
    // The main window must accept input again after a refused run too, not only after a finished
    // one.
    EXPECT_TRUE(s.window().isEnabled()) << name;
    EXPECT_EQ(w->grid()->model()->rowCount(), 2) << name;
  }

  s.vlm().JvLinkRecognised = true;
  QMenu* popup = w->BuildPopup();
  QAction* rebuild = popup->findChild<QAction*>(QStringLiteral("mmRestruct"));
  ASSERT_NE(rebuild, nullptr);
  messenger_.Script(Answer::kYes);
  rebuild->trigger();
  delete popup;
  test::Settle(s.window());
  EXPECT_TRUE(s.window().isEnabled());
  EXPECT_FALSE(s.window().isMinimized());
  // The attribute can be read only if the file exists, so the day of 2011 was stored although it
  // is outside the shown period.
  EXPECT_TRUE(HasFileAttr(Win5FilePath("20110424"), kFileAttrArchive));
  // The rebuild replaces the stored days and does not merge them: 19 May is missing in the folder
  // and disappears, and the day of 2011 is outside the period. Only 26 May is left, with the
  // folder's payout of 2,222,220 instead of 3,456,780.
  ASSERT_EQ(w->grid()->model()->rowCount(), 1);
  EXPECT_EQ(w->periodLabel()->text(), Q(u8"2023年 6月 1日～2024年 6月 2日 (1件)"));
  EXPECT_EQ(w->screen().rows()[0].Payout[0], 2222220);

  // No time-series odds in the folder: each of the five leg races is asked
  // for, and the end says none came.
  popup = w->BuildPopup();
  QAction* download = popup->findChild<QAction*>(QStringLiteral("mmDownloadJikei"));
  ASSERT_NE(download, nullptr);
  // The number of messages before the download. Exactly one more may follow, so a race without
  // data gives no message of its own, only the summary at the end.
  const size_t said = messenger_.texts().size();
  download->trigger();
  delete popup;
  test::Settle(s.window());
  EXPECT_TRUE(s.window().isEnabled());
  ASSERT_EQ(messenger_.texts().size(), said + 1);
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"データが未提供、またはエラー等のため\r\n１レースもダウンロードできませんでした"));
  w->close();
}

}  // namespace
}  // namespace zelq
