// The results window on the offscreen platform, opened from a race card of
// a started program (its results button and F9), with its race buttons,
// keys and function keys.
#include "screens/results/race/ui/results_window.h"
#include "screens/results/race/ui/results_guide_view.h"

#include <gtest/gtest.h>

#include <deque>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QTabBar>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "../results_store_fixture.h"
#include "app/function_keys.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/table_sizes.h"
#include "register_screens.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/courses/records/ui/course_record_window.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/ui/results_lap_strip_view.h"
#include "settings/ui/tfm_senv.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_menus.h"
#include "screens/results/race/ui/results_time_figures_panel.h"
#include "screens/results/race/results_settings.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/store_state.h"
#include "support/answering_editor.h"
#include "userdata/comment_editor_dialog.h"
#include "userdata/comment_state.h"
#include "userdata/marks_horse.h"
#include "support/search_dialog_closer.h"

namespace zelq {
namespace {

using test::AnsweringEditor;

// The answering editor in place of the program's dialog while it lives.
struct EditorInstalled {
  EditorInstalled() : before(Comments().editor) { Comments().editor = &fake; }
  ~EditorInstalled() { Comments().editor = before; }
  AnsweringEditor fake;
  CommentEditorDialog* before;
};

class TfmDseiWindowTest : public test::SessionFixture {
 protected:
  // Today's race-day menu over the card day of 2024-06-01, with the results
  // of 東京 1R and 2R stored.
  static TDden* OpenMenu(AppSession& s) {
    test::StoreCardDay("20240601");
    test::StoreResultRace("2024060105030101", '7', 3);
    test::StoreResultRace("2024060105030102", '7', 3);
    test::ChooseNextItem();  // today
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
    return menus.size() == 1 ? &menus[0]->core() : nullptr;
  }
};

TEST_F(TfmDseiWindowTest, OpensFromTheCardMovesToTheNextRaceAndShowsTheStore) {
  test::SearchDialogCloser closer;  // race searches opened on the way
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 860);
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  const size_t startMessages = messenger_.texts().size();

  // The card of 東京 1R in results mode opens the results beside it.
  ASSERT_TRUE(menu->OpenRaceCard(0, 101));
  test::Settle(s.window());
  ASSERT_EQ(Windows<TMden>(s).size(), 1u);
  std::vector<TfmDsei*> results = Windows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  TfmDsei* w = results[0];
  EXPECT_EQ(messenger_.texts().size(), startMessages);
  const ResultsScreen& screen = w->screen();
  EXPECT_EQ(screen.shownKey(), "05243101");
  EXPECT_TRUE(s.vlm().History.IsHistoryNode(screen.ownNode));
  EXPECT_TRUE(w->windowTitle().startsWith(Q(u8"成績・2024年3東1/1R")));
  // The winner and the payouts as the store holds them.
  std::string ra, hr, se;
  ASSERT_EQ(s.vlm().ReadRaceRecords("05243101", ra, hr, se), 7);
  EXPECT_EQ(screen.load().arrivalRows[1], 1);
  // The 成績 tab: the name column of the winner's row.
  EXPECT_EQ(w->tab(), 0);
  const auto nameColumn = std::find(w->columns().items.begin(), w->columns().items.end(), 4);
  ASSERT_NE(nameColumn, w->columns().items.end());
  const CellPaint name = ResultGridCell(screen.sd(), screen.load(), w->gridState(),
                                        static_cast<int>(nameColumn - w->columns().items.begin()), 1, false, false);
  EXPECT_EQ(name.text, SJ(u8"ゼルク１"));
  EXPECT_EQ(w->payoutBox(0)->text(), Q(u8" ０１ \\350 "));
  EXPECT_EQ(w->payoutBox(1)->text(), Q(u8" ０１ \\150 / ０２ \\210 "));
  EXPECT_FALSE(w->payoutBox(2)->parentWidget()->isVisibleTo(w));
  EXPECT_FALSE(w->noticeButton()->isVisibleTo(w));
  EXPECT_EQ(w->grid()->model()->rowCount(), 4);

  // Page Down: 東京 2R in the same window.
  Press(w->grid(), Qt::Key_PageDown);
  EXPECT_EQ(screen.shownKey(), "05243102");
  EXPECT_TRUE(w->windowTitle().startsWith(Q(u8"成績・2024年3東1/2R")));
  Press(w->grid(), Qt::Key_PageDown);  // no further race: it stays
  EXPECT_EQ(screen.shownKey(), "05243102");
  w->findChild<QPushButton*>("sbBackRace")->click();
  EXPECT_EQ(screen.shownKey(), "05243101");
  w->findChild<QPushButton*>("sbNextRace")->click();
  EXPECT_EQ(screen.shownKey(), "05243102");
  EXPECT_EQ(messenger_.texts().size(), startMessages);

  // Every function key acts or says in one message that its screen is not built yet.
  const FunctionKeyGuide& keys = s.vlm().FunctionKeys;
  EXPECT_EQ(keys.Label(FunctionKeyGuide::Row::kNone, 12), SJ(u8"閉じる"));
  // F2 edits the result comment of the current row's runner.
  const EditorInstalled editor;
  for (bool shift : {false, true}) {
    for (int n = 2; n <= 11; ++n) {
      if (n == 9 && !shift) continue;  // the race card: its own test
      const size_t before = messenger_.texts().size();
      const size_t edits = editor.fake.requests.size();
      QString asked;
      if ((n == 5 || n == 6) && !shift) {
        test::AnswerModal<QDialog>([&](QDialog* d) {
          asked = d->windowTitle();
          d->reject();
        });
      }
      Press(w->grid(), Qt::Key_F1 + n - 1, shift ? Qt::ShiftModifier : Qt::NoModifier);
      if (n == 5 && !shift) {
        // The standard time is asked for; cancelled, nothing changes.
        EXPECT_EQ(asked, Q(u8"基準タイム入力"));
        EXPECT_EQ(messenger_.texts().size(), before);
      } else if (n == 3 && shift) {
        // "配当/勝負服切換": the next guide tab, no message.
        EXPECT_EQ(w->guide()->currentIndex(), 1);
        EXPECT_EQ(messenger_.texts().size(), before);
      } else if (n == 6 && !shift) {
        // The added time of the current row's runner is asked for.
        EXPECT_EQ(asked, Q(u8"付加タイムの入力"));
        EXPECT_EQ(messenger_.texts().size(), before);
      } else if (n == 2) {
        // The result comment (F2) and the race comment (Shift+F2).
        EXPECT_EQ(editor.fake.requests.size(), edits + 1);
        EXPECT_EQ(messenger_.texts().size(), before);
      } else if (n == 7 && !shift) {
        // The race's odds window, closed again with the results in front.
        test::Settle(s.window());
        ASSERT_EQ(Windows<TfmDods>(s).size(), 1u);
        EXPECT_EQ(Windows<TfmDods>(s)[0]->screen().FromResults, 1);
        Windows<TfmDods>(s)[0]->CloseWindow();
        test::Settle(s.window());
        EXPECT_TRUE(Windows<TfmDods>(s).empty());
        w->ShowWindow();
      } else if (n == 7 && shift) {
        // "血統表": the pedigree table of the current runner, closed again
        // with the results in front.
        test::Settle(s.window());
        int tables = 0;
        for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
          if (qobject_cast<TfmKHyo*>(sub) != nullptr) {
            ++tables;
            sub->close();
          }
        }
        EXPECT_EQ(tables, 1);
        EXPECT_EQ(messenger_.texts().size(), before);
        test::Settle(s.window());
        w->ShowWindow();
      } else if (n == 6 && shift) {
        // "レコード": the course's record history, closed again with the
        // results in front.
        test::Settle(s.window());
        int lists = 0;
        for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
          if (qobject_cast<TfmDrec*>(sub) != nullptr) {
            ++lists;
            sub->close();
          }
        }
        EXPECT_EQ(lists, 1);
        EXPECT_EQ(messenger_.texts().size(), before);
        test::Settle(s.window());
        w->ShowWindow();
      } else if (n == 8 && shift) {
        // The meeting analysis of the race's meeting, closed again with the
        // results in front.
        test::Settle(s.window());
        bool analysed = false;
        for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
          if (auto* drnk = qobject_cast<TfmDRNK*>(sub)) {
            EXPECT_FALSE(drnk->analysis().participants.empty());
            drnk->CloseWindow();
            analysed = true;
          }
        }
        EXPECT_TRUE(analysed);
        EXPECT_EQ(messenger_.texts().size(), before);
        test::Settle(s.window());
        w->ShowWindow();
      } else if (n == 10 && !shift) {
        // "成績/票数": the vote view (this race has no votes), then back.
        EXPECT_TRUE(w->voteViewShown());
        EXPECT_EQ(messenger_.texts().size(), before);
        Press(w, Qt::Key_F10);
        EXPECT_FALSE(w->voteViewShown());
      } else if ((n == 4 && shift) || (n == 8 && !shift) || (n == 9 && shift)) {
        // The external-file menu, the output menu or the past-race menu
        // (with "同コース・タイム(本年)") pops up.
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        if (n == 9) EXPECT_NE(popup->findChild<QAction*>("pmSrSameTime"), nullptr);
        EXPECT_FALSE(popup->findChildren<QAction*>().isEmpty() && qobject_cast<QMenu*>(popup)->actions().isEmpty());
        popup->close();
      } else if (n == 11 && !shift) {
        // "買い目": the race's bet memo, closed again unsaved with the results
        // in front.
        test::Settle(s.window());
        int memos = 0;
        for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
          if (auto* memo = qobject_cast<TfmPmem*>(sub)) {
            ++memos;
            EXPECT_EQ(memo->memo().OpenerKind, 2);
            memo->mmNoSaveCloseClick();
          }
        }
        EXPECT_EQ(memos, 1);
        EXPECT_EQ(messenger_.texts().size(), before);
        test::Settle(s.window());
        w->ShowWindow();
      } else if (shift && (n == 10 || n == 11)) {
        EXPECT_EQ(messenger_.texts().size(), before) << "Shift+F" << n;  // the condition dialog, taken
      } else {
        EXPECT_EQ(messenger_.texts().size(), before + 1) << (shift ? "Shift+F" : "F") << n;
      }
      // The race searches of Shift+F10 and Shift+F11 ask their conditions
      // first; they are closed with the results in front again.
      bool searched = false;
      for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
        if (auto* dlog = qobject_cast<TfmDlog*>(sub)) {
          dlog->CloseWindow();
          searched = true;
        }
      }
      EXPECT_EQ(searched, shift && (n == 10 || n == 11)) << (shift ? "Shift+F" : "F") << n;
      if (searched) {
        test::Settle(s.window());
        w->ShowWindow();
      }
      ASSERT_EQ(Windows<TfmDsei>(s).size(), 1u);
    }
  }
  // F12 closes the window and takes its node with it.
  const WindowHistory::NodeId node = screen.ownNode;
  Press(w->grid(), Qt::Key_F12);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDsei>(s).empty());
  EXPECT_FALSE(s.vlm().History.IsHistoryNode(node));

  // F9 of the card opens them again; Escape closes them.
  TMden* card = Windows<TMden>(s)[0];
  // Closing the results gave the keys back to the card.
  EXPECT_EQ(keys.Label(FunctionKeyGuide::Row::kNone, 9), SJ(u8"ﾚｰｽ結果"));
  Press(card->grid(), Qt::Key_F9);
  test::Settle(s.window());
  results = Windows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(results[0]->screen().shownKey(), "05243101");
  const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    auto* frame = qobject_cast<QMdiSubWindow*>(results[0]->parentWidget());
    frame->showMaximized();
    test::Settle(s.window());
    frame->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/results.png"));
  }
  Press(results[0]->grid(), Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDsei>(s).empty());
}

TEST_F(TfmDseiWindowTest, TheLastFurlongsTabSortsAndPaintsItsColours) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 860);
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->OpenRaceCard(0, 101));
  test::Settle(s.window());
  std::vector<TfmDsei*> results = Windows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u);
  TfmDsei* w = results[0];
  qobject_cast<QMdiSubWindow*>(w->parentWidget())->showMaximized();
  test::Settle(s.window());
  ResultsGridView* grid = w->grid();
  EXPECT_EQ(grid->model()->rowCount(), 4);  // the titles and 3 runners
  ASSERT_EQ(w->tabs()->count(), 21);
  EXPECT_EQ(w->tabs()->tabText(13), Q(u8"★１"));
  // Space steps through the tabs; the 上り tab.
  Press(grid, Qt::Key_Space);
  EXPECT_EQ(w->tab(), 1);
  w->SelectTab(4);
  EXPECT_EQ(w->tabs()->currentIndex(), 4);
  const std::vector<int>& items = w->columns().items;
  const auto column = [&](int item) {
    return static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
  };
  const auto pixel = [&](int row, int col) {
    const QRect r = grid->visualRect(grid->model()->index(row, col));
    return grid->viewport()->grab().toImage().pixelColor(r.left() + 2, r.top() + 1);
  };
  // Sorted by "ゴール前3F位置" at first: its header aqua, the others blue.
  EXPECT_EQ(w->gridState().sortItem, 25);
  EXPECT_EQ(pixel(0, column(25)), QColor(0, 255, 255));
  EXPECT_EQ(pixel(0, column(16)), QColor(0, 0, 255));
  // A press on the popularity header sorts by it: the favourite on row 1,
  // its popularity cell yellow.
  const QRect header = grid->visualRect(grid->model()->index(0, column(16)));
  QMouseEvent press(QEvent::MouseButtonPress, header.center(), grid->viewport()->mapToGlobal(header.center()),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &press);
  EXPECT_EQ(w->gridState().sortItem, 16);
  EXPECT_EQ(w->gridState().sortedRunners, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(pixel(0, column(16)), QColor(0, 255, 255));
  EXPECT_EQ(pixel(1, column(16)), QColor(255, 255, 0));
  // A selection of several cells paints white on navy.
  grid->selectionModel()->select(QItemSelection(grid->model()->index(2, 2), grid->model()->index(3, 4)),
                                 QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(pixel(2, 3), QColor(0, 0, 128));
}

// A new window shows every runner of a full field where the workspace has
// room; a height the user left is kept.
TEST_F(TfmDseiWindowTest, ANewWindowShowsEveryRunnerOfAFullField) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1600, 1000);
  s.window().show();
  test::StoreCardDay("20240601");
  test::StoreResultRace("2024060105030101", '7', 16);
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  TDden* menu = &menus[0]->core();
  for (const int saved : {0, 400}) {
    ResultsSettings().WindowHeight = saved;
    ASSERT_EQ(menu->OpenResultsAt(0), 0) << saved;
    test::Settle(s.window());
    const std::vector<TfmDsei*> results = Windows<TfmDsei>(s);
    ASSERT_EQ(results.size(), 1u) << saved;
    TfmDsei* w = results[0];
    QWidget* frame = w->parentWidget();
    EXPECT_EQ(w->grid()->model()->rowCount(), 17) << saved;  // the title row and 16 runners
    if (saved == 0) {
      EXPECT_EQ(RowsShortfall(w->grid()), 0);
      EXPECT_LE(frame->geometry().bottom(), s.window().mdiArea()->viewport()->height());
    } else {
      EXPECT_EQ(frame->height(), saved);
      EXPECT_GT(RowsShortfall(w->grid()), 0);
    }
    Press(w->grid(), Qt::Key_Escape);
    test::Settle(s.window());
    ASSERT_TRUE(Windows<TfmDsei>(s).empty());
  }
}

TEST_F(TfmDseiWindowTest, ARaceWithoutResultsOpensNoWindow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr);
  // 東京 3R has no stored result: the card says so, no results window stays.
  ASSERT_TRUE(menu->OpenRaceCard(2, 0));
  test::Settle(s.window());
  TMden* card = Windows<TMden>(s)[0];
  const size_t before = messenger_.texts().size();
  Press(card->grid(), Qt::Key_F9);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDsei>(s).empty());
  EXPECT_GE(messenger_.texts().size(), before + 1);
}

TEST_F(TfmDseiWindowTest, TheRaceDayMenuOpensTheResultsOrTheCardInResultsMode) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr);
  // "成績を開く" of 東京 2R: its results, opened from the menu.
  EXPECT_EQ(menu->OpenResultsAt(1), 0);
  test::Settle(s.window());
  std::vector<TfmDsei*> results = Windows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(results[0]->screen().shownKey(), "05243102");
  EXPECT_TRUE(Windows<TMden>(s).empty());
  Press(results[0]->grid(), Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDsei>(s).empty());
  // 東京 3R has no stored result and has not been run yet: one message, no window.
  const size_t before = messenger_.texts().size();
  EXPECT_EQ(menu->OpenResultsAt(2), 2);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDsei>(s).empty());
  EXPECT_TRUE(Windows<TMden>(s).empty());
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"レースが終了していません"));
  // No race there.
  EXPECT_EQ(menu->OpenResultsAt(999), -1);
}

// "外部指数の設定(環境設定)" opens the settings dialog at the external-index
// page without its tree.
TEST_F(TfmDseiWindowTest, TheExternalIndexSettingsOpenTheirPage) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->OpenResultsAt(0), 0);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDsei>(s).size(), 1u);
  int page = -1;
  bool tree = true;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    page = d->model().activePage();
    tree = d->menuPanel()->isVisible();
    d->reject();
  });
  QAction* settings = Windows<TfmDsei>(s)[0]->findChild<QAction*>(QStringLiteral("mmSetExtIdx"));
  ASSERT_NE(settings, nullptr);
  settings->trigger();
  test::Settle(s.window());
  EXPECT_EQ(page, 17);
  EXPECT_FALSE(tree);
}

TEST_F(TfmDseiWindowTest, TimeFiguresStandardTimeAndWinShareDeviation) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->OpenResultsAt(0), 0);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDsei>(s).size(), 1u);
  TfmDsei* w = Windows<TfmDsei>(s)[0];
  TimeFiguresPanel* t = w->timeFigures();
  // Three runners in 1:34.6, 1:34.7 and 1:34.8 over 1,600 m, last 3F 34.1-34.3.
  EXPECT_EQ(t->figure(0)->text(), QStringLiteral("1.34.70"));
  EXPECT_EQ(t->figure(1)->text(), QStringLiteral("1.34.70"));
  EXPECT_EQ(t->figure(2)->text(), QStringLiteral("1.34.75"));
  EXPECT_EQ(t->figure(3)->text(), QStringLiteral("1.34.70"));  // a quarter of three: 2nd only
  EXPECT_EQ(t->figure(5)->text(), QString());                   // no laps: no race pace
  EXPECT_EQ(t->figure(6)->text(), QStringLiteral(" 1.00"));     // every early pace 36.3
  // Win odds 1.0, 2.0, 3.0 at the 80 % win return.
  EXPECT_EQ(w->deviationLabel()->text(), Q(u8"単勝シェアの標準偏差  39.51"));
  // No WIN5 record for the day: no WIN5 button.
  EXPECT_FALSE(w->win5Button()->isVisibleTo(w));
  const QAction* records = w->findChild<QAction*>("mmDispRecord");
  ASSERT_NE(records, nullptr);
  EXPECT_EQ(records->text(), Q(u8"東京のコースレコード一覧"));

  // The standard time: typed and applied with Enter, it reaches the store.
  QLineEdit* edit = t->standardTimeEdit();
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_EQ(edit->text(), QStringLiteral("----"));
  edit->setFocus();
  edit->setText(QStringLiteral("1.33.5"));
  Press(edit, Qt::Key_Return);
  EXPECT_EQ(Store().GetRaceStx("05243101"), 935) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(edit->text(), QStringLiteral("1335"));
  EXPECT_EQ(w->screen().timeStats().standardTime, 935);
  // An edit left without Enter is dropped; Escape keeps the window open.
  edit->setFocus();
  edit->setText(QStringLiteral("1200"));
  Press(edit, Qt::Key_Escape);
  EXPECT_EQ(Windows<TfmDsei>(s).size(), 1u);
  EXPECT_EQ(edit->text(), QStringLiteral("1335"));
  EXPECT_EQ(Store().GetRaceStx("05243101"), 935);
  // The arrows, once switched on: a tenth at a time, stored at once.
  w->findChild<QAction*>("mmSTUpDown")->trigger();
  EXPECT_TRUE(ResultsSettings().IsOn(results_flag::kStandardTimeArrows));
  w->findChild<QToolButton*>("udStxUp")->click();
  EXPECT_EQ(Store().GetRaceStx("05243101"), 936);
  edit->setFocus();
  Press(edit, Qt::Key_Down);
  Press(edit, Qt::Key_Down);
  EXPECT_EQ(Store().GetRaceStx("05243101"), 934);
  EXPECT_EQ(w->screen().timeStats().standardTime, 934);

  // From the vote counts, with none stored: no deviation.
  w->findChild<QAction*>("mmGetRealSTD")->trigger();
  EXPECT_EQ(w->deviationLabel()->text(), Q(u8"単勝シェアの標準偏差  --.--"));
  w->findChild<QAction*>("mmGetRealSTD")->trigger();
  EXPECT_EQ(w->deviationLabel()->text(), Q(u8"単勝シェアの標準偏差  39.51"));
}

TEST_F(TfmDseiWindowTest, F2OnTheLastFurlongsTabEditsTheSortedRowsRunnerThenShowsTheCommentTab) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 860);
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->OpenRaceCard(0, 101));
  test::Settle(s.window());
  std::vector<TfmDsei*> results = Windows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u);
  TfmDsei* w = results[0];
  EditorInstalled editor;
  // Horse 3 (third home) marked: sorted by the mark it heads the 上り tab.
  ASSERT_TRUE(SetUmaMark("0524310103", SJ(u8"◎"), false, 1));
  w->screen().ReloadMarks();
  w->SelectTab(4);
  w->SortByItem(3);
  ASSERT_EQ(w->gridState().sortedRunners.front(), 3);
  w->grid()->SelectRow(1);
  editor.fake.answers.push_back(SJ(u8"後方から"));
  Press(w->grid(), Qt::Key_F2);
  EXPECT_EQ(w->tab(), 6);
  EXPECT_EQ(w->tabs()->currentIndex(), 6);
  ASSERT_EQ(editor.fake.requests.size(), 1u);
  EXPECT_NE(editor.fake.requests[0].title.find(SJ(u8"ゼルク３")), std::string::npos);
  EXPECT_EQ(w->screen().EditText(3, 37, true), SJ(u8"後方から"));
  EXPECT_EQ(w->screen().EditText(1, 37, true), "");
  // Tab 6 shows the result comments: F2 stays there and takes its own row.
  w->grid()->SelectRow(1);
  editor.fake.answers.push_back(SJ(u8"逃げ切り"));
  Press(w->grid(), Qt::Key_F2);
  EXPECT_EQ(w->tab(), 6);
  EXPECT_EQ(w->screen().EditText(1, 37, true), SJ(u8"逃げ切り"));
  const auto commentColumn = std::find(w->columns().items.begin(), w->columns().items.end(), 37);
  ASSERT_NE(commentColumn, w->columns().items.end());
  const CellPaint cell = ResultGridCell(w->screen().sd(), w->screen().load(), w->gridState(),
                                        static_cast<int>(commentColumn - w->columns().items.begin()), 1, false, false);
  EXPECT_EQ(cell.text, SJ(u8"逃げ切り"));
}

TEST_F(TfmDseiWindowTest, RangePopUpEscapeDoubleClicksAndTheRaceCard) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 860);
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->OpenRaceCard(0, 101));
  test::Settle(s.window());
  std::vector<TfmDsei*> results = Windows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u);
  TfmDsei* w = results[0];
  ResultsGridView* grid = w->grid();
  const std::vector<int>& items = w->columns().items;
  const int nameColumn = static_cast<int>(std::find(items.begin(), items.end(), 4) - items.begin());
  ASSERT_LT(nameColumn, static_cast<int>(items.size()));
  const auto visibleNames = [](QMenu& m) {
    std::vector<QString> names;
    for (QAction* a : m.actions()) {
      if (a->isVisible() && !a->isSeparator()) names.push_back(a->objectName());
    }
    return names;
  };

  // One cell: the runner's items, no range items.
  grid->SelectRow(1);
  grid->setCurrentIndex(grid->model()->index(1, nameColumn));
  QMenu single;
  PrepareResultsGridMenu(*w, single);
  std::vector<QString> names = visibleNames(single);
  EXPECT_NE(std::find(names.begin(), names.end(), QStringLiteral("mmDispUma")), names.end());
  EXPECT_EQ(single.actions().front()->text(), Q(u8"ゼルク１ の馬データ画面を表示する\tCtrl+D"));
  for (const QString& n : names) EXPECT_FALSE(n.startsWith("pmRange")) << n.toStdString();

  // Several cells: the range items only.
  const QAbstractItemModel* m = grid->model();
  grid->selectionModel()->select(QItemSelection(m->index(1, 1), m->index(2, nameColumn)),
                                 QItemSelectionModel::ClearAndSelect);
  QMenu range;
  PrepareResultsGridMenu(*w, range);
  names = visibleNames(range);
  EXPECT_EQ(names.size(), 8u);
  for (const QString& n : names) EXPECT_TRUE(n.startsWith("pmRange")) << n.toStdString();
  // Esc first collapses the selection, then closes the window.
  Press(grid, Qt::Key_Escape);
  EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 1);
  ASSERT_EQ(Windows<TfmDsei>(s).size(), 1u);

  // The other-race menu lists races 1 and 2 (with results); choosing 2
  // switches in place, and back to 1.
  const auto chooseRace = [&](const QString& prefix) {
    w->findChild<QPushButton*>("spbOtherRace")->click();
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    QAction* pick = nullptr;
    for (QAction* a : popup->actions()) {
      if (a->text().startsWith(prefix)) pick = a;
    }
    ASSERT_NE(pick, nullptr) << prefix.toStdString();
    pick->trigger();
    popup->close();
  };
  chooseRace(Q(u8"2R　"));
  EXPECT_EQ(w->screen().shownKey(), "05243102");
  chooseRace(Q(u8"1R　"));
  EXPECT_EQ(w->screen().shownKey(), "05243101");
  // One racecourse that day: no racecourse buttons.
  EXPECT_FALSE(w->findChild<QPushButton*>("spbOther1")->isVisibleTo(w));

  // Double clicks: nothing on the titles; a name opens the horse data.
  const size_t before = messenger_.texts().size();
  w->DoubleClickCell(0, nameColumn);
  w->DoubleClickCell(4, nameColumn);
  EXPECT_EQ(messenger_.texts().size(), before);
  // The fixture's horse has no horse record: the window says so and goes.
  w->DoubleClickCell(1, nameColumn);
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"馬データが登録されていません") + "\r\n\r\n" + SJ(u8"(血統登録番号:") + "2021100001");

  // F9: the race-day menu of the race's card.
  const size_t menus = Windows<DdenWindow>(s).size();
  Press(grid, Qt::Key_F9);
  test::Settle(s.window());
  EXPECT_EQ(Windows<DdenWindow>(s).size(), menus + 1);
  EXPECT_EQ(messenger_.texts().size(), before + 1);

  // Escape closes the results; the race-day menu and the card it opened stay.
  Press(w->grid(), Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDsei>(s).empty());
}

}  // namespace
}  // namespace zelq
