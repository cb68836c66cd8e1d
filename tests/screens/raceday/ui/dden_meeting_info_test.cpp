// The race-day menu's day memo, meeting information and training-video
// pages in the window of a started program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

#include <filesystem>

#include "../../../app/ui/session_fixture.h"
#include "../dden_race_day_fixture.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/external_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/ui/dden_day_video_view.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_meeting_info_view.h"

namespace zelq {
namespace {

class DdenMeetingInfoTest : public test::SessionFixture {
 protected:
  // "ファイル" > "出馬表" on today's card day; the one menu it opens.
  DdenWindow* OpenToday(AppSession& s) {
    test::ChooseNextItem();
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
    return menus.size() == 1 ? menus[0] : nullptr;
  }
  // Typed key by key, as the user types.
  static void Type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
      QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &down);
    }
  }
};

TEST_F(DdenMeetingInfoTest, ADayMemoWrittenIsThereWhenTheMenuOpensAgain) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");  // today
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  // Shift+F2 "本日メモ": the memo page, the focus in the memo.
  w->grid(0)->setFocus();
  Press(w->grid(0), Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(w->pages()->currentIndex(), kDdenPageMemo);
  ASSERT_TRUE(w->memo()->hasFocus());
  Type(w->memo(), Q(u8"芝は内有利"));
  Press(w->memo(), Qt::Key_Return);
  Type(w->memo(), Q(u8"10R 注目"));
  w->CloseWindow();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(Windows<DdenWindow>(s).empty());
  // The memo is the day's diary file.
  const std::filesystem::path file = SjisToPath(DiaryFile("240601"));
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  EXPECT_EQ(test::ReadAll(file), SJ(u8"芝は内有利\r\n10R 注目"));

  w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->memo()->toPlainText(), Q(u8"芝は内有利\n10R 注目"));
  // Cleared and left: the file goes.
  w->memo()->setFocus();
  w->memo()->clear();
  w->grid(0)->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DdenMeetingInfoTest, TheMeetingInformationPageAndTheWeatherPanels) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  // The change notices the real-time fetch left: 東京's weather and a time change.
  std::string we = "WE120240601202406010503010601083011" "2000";
  std::string tc = "TC1202406012024060105030103060109001120" "1100";
  const std::filesystem::path ev = SjisToPath(EventFilePath("240601"));
  std::filesystem::create_directories(ev.parent_path());
  test::WriteAll(ev, we + "\r\n" + tc + "\r\n");
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  QListWidget* events = w->noticeList();
  ASSERT_TRUE(w->eventPage()->isAncestorOf(events));
  // The loader's three notes, the two notices, the update line.
  ASSERT_EQ(events->count(), 6);
  EXPECT_EQ(events->item(4)->text(), Q(u8"09:00 【時刻変更】東京  3R 11:00 → 11:20"));
  EXPECT_EQ(events->item(4)->foreground().color(), QColor(0, 0x80, 0));  // times in green
  EXPECT_EQ(events->item(3)->foreground().color(), QColor(0, 0, 0xFF));  // weather in blue
  EXPECT_TRUE(w->eventPage()->updateLabel()->text().endsWith(Q(u8" 最終更新")));
  EXPECT_TRUE(w->weatherPanels()->isVisibleTo(w));
  EXPECT_TRUE(w->weatherPanels()->panel(0)->isVisibleTo(w));
  EXPECT_FALSE(w->weatherPanels()->panel(1)->isVisibleTo(w));  // 京都 has no report
  EXPECT_EQ(w->weatherPanels()->timeBox(0)->text(), Q(u8"8:30発表"));
  // The time change reached the race's row.
  EXPECT_EQ(w->core().Day.RaceRows[2].PostTime, "11:20");
  // A double click on the time change opens the card of 東京 3R.
  emit events->itemDoubleClicked(events->item(4));
  test::Settle(s.window());
  const std::vector<TMden*> cards = Windows<TMden>(s);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_TRUE(cards[0]->windowTitle().contains(Q(u8"3R"))) << cards[0]->windowTitle().toStdString();
}

TEST_F(DdenMeetingInfoTest, TheVideoPageListsTheRunnersVideos) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  const std::filesystem::path month = SjisToPath(CvDataPath("202405"));
  std::filesystem::create_directories(month.parent_path());
  test::WriteAll(month, "202405292021100001\r\n202405222021100099\r\n");
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  DayVideoView* videos = w->videoPage();
  EXPECT_EQ(videos->rangeLabel()->text(), Q(u8"2 週内"));
  EXPECT_EQ(videos->countLabel()->text(), Q(u8"計 1 件"));
  ASSERT_EQ(videos->grid()->model()->rowCount(), 2);
  EXPECT_EQ(videos->grid()->model()->index(0, 1).data().toString(), Q(u8"レース名"));
  EXPECT_EQ(videos->grid()->model()->index(1, 7).data().toString(), QStringLiteral("  3"));
  // Playing with a JV-Link folder that has no such video says so.
  std::filesystem::create_directories(dir_ / "JV" / "realtime");
  s.vlm().JvDataDir = PathToSjis(dir_ / "JV") + "/";
  ASSERT_TRUE(s.vlm().CheckJvLink());
  emit videos->grid()->doubleClicked(videos->grid()->model()->index(1, 8));
  test::Settle(s.window());
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"この調教映像はありません"));
}

}  // namespace
}  // namespace zelq
