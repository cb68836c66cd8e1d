// The meeting results menu on the offscreen platform, opened through the
// program's screen registry in a started program over stored races: its
// rows, the other meeting days it moves to, the comment tab, the batch
// output of the day and a race's results.
#include "screens/lists/results_menu/ui/meeting_results_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include <filesystem>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/window_fit.h"
#include "../../../results/race/results_store_fixture.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "intake/intake_state.h"
#include "intake/jv_features.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/results/race/results_dialog_settings.h"
#include "screens/results/race/ui/results_window.h"
#include "support/calendar_fixture.h"
#include "support/temp_dir.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

class TfmMseiWindowTest : public test::SessionFixture {
 protected:
  static TfmMsei* Shown(AppSession& s) {
    TfmMsei* found = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmMsei*>(sub)) found = w;
    }
    return found;
  }
};

TEST_F(TfmMseiWindowTest, ADayItsNeighboursItsCommentsItsOutputAndARace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  // 東京 on 1 June (three races) and 2 June (two), 中山 on 1 June (one) (the
  // races enter the calendar), and 東京's same day a year before, known to
  // the calendar without races.
  for (const char* id : {"2024060105030101", "2024060105030102", "2024060105030103", "2024060205030201",
                         "2024060205030202", "2024060106030101"}) {
    test::StoreResultRace(id, '7', 5);
  }
  test::StoreCalendarDays({"2023060305030101"});
  ASSERT_TRUE(SetRaceComment("05243102", SJ(u8"直線で抜け出す"), false));
  TVLM& v = s.vlm();
  ASSERT_TRUE(v.Screens().Call(DispMeetingResultsReq{"052431"}, OpenContext{v.RaceCardRoot, &s.window()}));
  test::Settle(s.window());
  TfmMsei* w = Shown(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"成績メニュー 2024年 6月 1日(土) ３回東京１日目"));
  ASSERT_NE(v.History.Find(w->node()), nullptr);
  EXPECT_EQ(v.History.Find(w->node())->parent, v.RaceCardRoot);
  EXPECT_EQ(w->grid()->model()->rowCount(), 3);
  EXPECT_EQ(w->CurrentRow(), 3);  // the last race starting before 15:55
  EXPECT_EQ(w->averageText(0)->text(), Q(u8"単勝平均    350円"));
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 8), SJ(u8"出力"));
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kShift, 2), SJ(u8"売上げ"));
  auto* other = w->findChild<QToolButton*>("spbOtherPlace1");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->isVisibleTo(w));
  EXPECT_EQ(other->text(), Q(u8"同日中山"));
  EXPECT_FALSE(w->findChild<QToolButton*>("spbOtherPlace2")->isVisibleTo(w));

  // Keys: the other racecourse of the date and back, the next and previous
  // meeting day, the same day a year before (no races: the empty panel).
  struct Step {
    int key;
    Qt::KeyboardModifiers mods;
    const char* meeting;
    int rows;
  };
  for (const Step st : {Step{Qt::Key_F10, Qt::NoModifier, "062431", 1}, Step{Qt::Key_F10, Qt::NoModifier, "052431", 3},
                        Step{Qt::Key_PageDown, Qt::NoModifier, "052432", 2},
                        Step{Qt::Key_PageUp, Qt::NoModifier, "052431", 3},
                        Step{Qt::Key_F3, Qt::ShiftModifier, "052331", 0},
                        Step{Qt::Key_PageDown, Qt::NoModifier, "052431", 3}}) {
    QWidget* target = w->menu().RaceCount > 0 ? static_cast<QWidget*>(w->grid()) : w->emptyText();
    Press(target, st.key, st.mods);
    EXPECT_EQ(w->menu().KaisaiKey, st.meeting);
    EXPECT_EQ(w->menu().RaceCount, st.rows);
    EXPECT_EQ(w->emptyText()->isVisibleTo(w), st.rows == 0) << st.meeting;
  }
  EXPECT_EQ(w->emptyText()->text(), Q(u8"データが登録されていないか、または不足しています"));

  // F5: the comment tab shows the race comments.
  Press(w->grid(), Qt::Key_F5);
  EXPECT_EQ(w->tabs()->currentIndex(), kMseiTabComment);
  const int comment = w->grid()->model()->columnCount() - 1;
  EXPECT_EQ(w->grid()->model()->index(1, comment).data().toString(), Q(u8"直線で抜け出す"));
  EXPECT_EQ(w->grid()->model()->index(0, comment).data().toString(), QString());
  // Shift+F2: the sales tab; no race has vote data, so the label stays empty.
  Press(w->grid(), Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(w->tabs()->currentIndex(), kMseiTabSales);
  EXPECT_EQ(w->voteTotalsText()->text(), QString());

  // F8: the batch output writes every race of the day into one file.
  const std::filesystem::path out = dir_ / "day.txt";
  Press(w->grid(), Qt::Key_F8);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->objectName(), QStringLiteral("pmTextOut"));
  QAction* text = popup->actions().value(0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), Q(u8"成績(整形テキスト)"));
  QString offered;
  test::AnswerModal<FileChooserDialog>([&out, &offered](FileChooserDialog* d) {
    offered = d->nameEdit()->text();
    d->nameEdit()->setText(QString::fromStdString(out.string()));
    d->accept();
  });
  popup->close();
  text->trigger();
  test::Settle(s.window());
  EXPECT_TRUE(offered.endsWith(QStringLiteral("SE240601.TXT"))) << offered.toStdString();
  ASSERT_TRUE(std::filesystem::exists(out)) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  const std::string written = test::ReadAll(out);
  size_t races = 0;
  for (size_t at = written.find(SJ(u8"ゼルク記念")); at != std::string::npos;
       at = written.find(SJ(u8"ゼルク記念"), at + 1)) {
    ++races;
  }
  EXPECT_GE(races, 3u) << written;
  EXPECT_TRUE(test::ChildWindows<TfmDsei>(s).empty());  // the window that wrote them is gone
  EXPECT_TRUE(w->isEnabled());

  // A double click on a race: its results window under the race-card root.
  w->SelectTab(kMseiTabWinner);
  w->OpenCell(2, 0);
  test::Settle(s.window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->screen().shownKey().substr(0, 8), "05243102");
  results[0]->CloseWindow();
  test::Settle(s.window());

  // Escape closes the menu and its node goes.
  const auto node = w->node();
  w->ShowWindow();
  Press(w->grid(), Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_FALSE(v.History.IsHistoryNode(node));
}

// The left items come from the settings file ("MseiHideFlag", its missing
// tail from the default) and "表示項目▼" shows or hides one.
// The pop-up's racing-viewer items, shown while the viewer is on, play as
// the results window's "RV" and "P" do.
TEST_F(TfmMseiWindowTest, ThePopUpsRacingViewerItems) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  for (const char* id : {"2024060105030101", "2024060105030102"}) test::StoreResultRace(id, '7', 5);
  TVLM& v = s.vlm();
  ASSERT_TRUE(v.Screens().Call(DispMeetingResultsReq{"052431"}, OpenContext{v.RaceCardRoot, &s.window()}));
  test::Settle(s.window());
  TfmMsei* w = Shown(s);
  ASSERT_NE(w, nullptr);
  w->grid()->setCurrentIndex(w->grid()->model()->index(0, 2));
  const auto popup = [&]() -> QMenu* {
    const QRect cell = w->grid()->visualRect(w->grid()->currentIndex());
    emit w->grid()->customContextMenuRequested(cell.center());
    QMenu* shown = nullptr;
    for (QMenu* m : w->findChildren<QMenu*>()) {
      if (m->isVisible()) shown = m;
    }
    return shown;
  };
  for (const bool viewer : {false, true}) {
    Shared().RaceVideoEnabled = viewer;
    QMenu* menu = popup();
    ASSERT_NE(menu, nullptr) << viewer;
    QAction* race = menu->findChild<QAction*>(QStringLiteral("pmPlayRV"));
    QAction* paddock = menu->findChild<QAction*>(QStringLiteral("pmPlayRVP"));
    EXPECT_EQ(race != nullptr, viewer);
    EXPECT_EQ(paddock != nullptr, viewer);
    if (viewer && race != nullptr && paddock != nullptr) {
      EXPECT_EQ(race->text(), Q(u8"このレースの映像をレーシングビュアーで表示する"));
      EXPECT_EQ(paddock->text(), Q(u8"このレースのパドック映像をレーシングビュアーで表示する"));
      const std::string id = "2024060105030101";
      for (const bool p : {false, true}) {
        const size_t before = messenger_.texts().size();
        if (p) {
          Intake().PlayPaddockVideo(kVideoPlay, id);
        } else {
          Intake().PlayRaceVideo(kVideoPlay, -1, id, -1);
        }
        const std::vector<std::string> said(messenger_.texts().begin() + static_cast<long>(before),
                                            messenger_.texts().end());
        (p ? paddock : race)->trigger();
        const std::vector<std::string> played(messenger_.texts().begin() + static_cast<long>(before + said.size()),
                                              messenger_.texts().end());
        EXPECT_FALSE(said.empty());
        EXPECT_EQ(played, said) << p;
      }
    }
    menu->close();
    test::Settle(s.window());
  }
}

TEST_F(TfmMseiWindowTest, TheLeftItemsOfTheSettingsFile) {
  std::filesystem::create_directories(dir_ / "config");
  test::WriteAll(dir_ / "config/ZELQ.INI", "[SEISEKI]\r\nMseiHideFlag=0000\r\n");
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreResultRace("2024060105030101", '7', 5);
  TVLM& v = s.vlm();
  ASSERT_TRUE(v.Screens().Call(DispMeetingResultsReq{"052431"}, OpenContext{v.RaceCardRoot, &s.window()}));
  test::Settle(s.window());
  TfmMsei* w = Shown(s);
  ASSERT_NE(w, nullptr);
  QAbstractItemModel* m = w->grid()->model();
  EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), Q(u8"R印2"));
  EXPECT_EQ(w->menu().FirstTabColumn(), 8);
  w->findChild<QToolButton*>("spbLeftItems")->click();
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  QAction* weather = nullptr;
  for (QAction* a : popup->actions()) {
    if (a->text() == Q(u8"天候")) weather = a;
    if (a->text() == Q(u8"レース番号")) EXPECT_FALSE(a->isEnabled());
  }
  ASSERT_NE(weather, nullptr);
  EXPECT_FALSE(weather->isChecked());
  popup->close();
  weather->trigger();
  test::Settle(s.window());
  EXPECT_EQ(w->menu().FirstTabColumn(), 9);
  bool shown = false;
  for (int c = 0; c < m->columnCount(); ++c) shown = shown || m->headerData(c, Qt::Horizontal).toString() == Q(u8"天候");
  EXPECT_TRUE(shown);
  EXPECT_EQ(ResultsDialogSettings().MseiHideFlag.str(), "0000100000111");
  if (QWidget* again = QApplication::activePopupWidget()) again->close();  // the menu shown again
}

// Every cell of every tab is as wide as its text (in the cell's font, the
// grid's when it gives none) where the window has room: race numbers,
// times, 上り and PCI show whole, not "…".
TEST_F(TfmMseiWindowTest, EveryCellShowsItsWholeText) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1600, 1000);
  s.window().show();
  for (const char* id : {"2024060105030101", "2024060105030111", "2024060105030112"}) {
    test::StoreResultRace(id, '7', 16);
  }
  TVLM& v = s.vlm();
  ASSERT_TRUE(v.Screens().Call(DispMeetingResultsReq{"052431"}, OpenContext{v.RaceCardRoot, &s.window()}));
  test::Settle(s.window());
  TfmMsei* w = Shown(s);
  ASSERT_NE(w, nullptr);
  for (int tab = 0; tab < w->tabs()->count(); ++tab) {
    if (tab == kMseiTabComment) continue;  // the comment takes the rest and wraps
    w->SelectTab(tab);
    test::Settle(s.window());
    ASSERT_GT(w->grid()->model()->rowCount(), 0) << tab;
    EXPECT_EQ(test::CutCellTexts(w->grid()).join(QLatin1Char('\n')).toStdString(), "") << "tab " << tab;
  }
}

}  // namespace
}  // namespace zelq
