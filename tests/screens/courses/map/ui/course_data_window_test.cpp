// The course map dialog on the offscreen platform, in a started program: a
// race's results open it on the race's course, "データ取得・更新" shows the
// picture and explanation that JV-Link gives, a typed memo is kept on OK, a
// changed memo asks before it is dropped, and the text sizes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "../../../../app/ui/session_fixture.h"
#include "../../../results/race/results_store_fixture.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "foundation/cp932.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "intake/local_jv_link.h"
#include "register_screens.h"
#include "screens/courses/map/ui/course_data_window.h"
#include "screens/results/race/ui/results_window.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// A 1 x 1 GIF picture.
const std::string kGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
    "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00"
    "\x02\x02\x44\x01\x00;",
    43);
// 東京 芝1600m, the course of the day's 東京 1R.
constexpr const char* kRace = "2024060105030101";
constexpr const char* kCourse = "05160011";

class TfmTrakWindowTest : public test::SessionFixture {
 protected:
  // A JV-Link whose folder holds the course's picture of 2024-01-01.
  void UseJvLink(AppSession& s) {
    fs::create_directories(jv_.path() / "stored");
    fs::create_directories(jv_.path() / "course");
    const std::string name = std::string(kCourse) + "20240101";
    test::WriteAll(jv_.path() / "course" / (name + ".gif"), kGif);
    test::WriteAll(jv_.path() / "course" / (name + ".txt"),
                   "CS2202401010000000000000000" + Utf8ToSjis("直線が長い。"));
    s.vlm().SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), jv_.path()));
    s.vlm().JvLinkRecognised = true;
  }
  static TfmDsei* OpenResults(AppSession& s) {
    test::StoreResultRace(kRace, '7', 3);
    if (!DispRaceResult(kRace, "", "", OpenContext{s.vlm().GeneralRoot, &s.window()}))
      return nullptr;
    test::Settle(s.window());
    const std::vector<TfmDsei*> open = Windows<TfmDsei>(s);
    return open.empty() ? nullptr : open[0];
  }
  static QAction* MapItem(TfmDsei* w) {
    QAction* item = nullptr;
    for (QAction* a : w->findChildren<QAction*>(QStringLiteral("mmDispCourseData"))) item = a;
    return item;
  }
  test::TempDir jv_;
};

TEST_F(TfmTrakWindowTest, FetchedDataShowsAndTheMemoIsKeptOnOk) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  UseJvLink(s);
  // Not fetched at once: the user presses "データ取得・更新".
  s.vlm().Entd.WindowFlag.SetOn(17, true);
  TfmDsei* results = OpenResults(s);
  ASSERT_NE(results, nullptr);
  QAction* item = MapItem(results);
  ASSERT_NE(item, nullptr);
  bool opened = false;
  test::AnswerModal<TfmTRAK>([&](TfmTRAK* d) {
    opened = true;
    EXPECT_EQ(d->windowTitle(), Q(u8"コース図・解説/コースメモ編集"));
    EXPECT_EQ(d->courseLabel()->text(), Q(u8"【東京】 芝 1600 メートル (左回り)"));
    EXPECT_TRUE(
        d->explanationBox()->toPlainText().contains(Q(u8"※データが無いか、読み込めません")));
    EXPECT_TRUE(d->pictureLabel()->pixmap().isNull());
    d->button("spbDownload")->click();
    EXPECT_FALSE(d->pictureLabel()->pixmap().isNull());
    EXPECT_EQ(d->explanationBox()->toPlainText(),
              Q(u8"【コース解説 (by JRA-VAN 2024年 1月 1日更新)】\n\n　直線が長い。"));
    EXPECT_TRUE(d->memoFileLabel()->text().endsWith(QStringLiteral("CM05160011.TXT")));
    EXPECT_FALSE(d->memoBox()->isVisibleTo(d));
    // F2 starts the memo; OK keeps it.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(d, &f2);
    EXPECT_TRUE(d->memoBox()->isVisibleTo(d));
    d->memoBox()->insertPlainText(Q(u8"外枠有利"));
    d->button("btnOK")->click();
  });
  item->trigger();
  EXPECT_TRUE(opened);
  const fs::path memo = SjisToPath(s.vlm().PersonalDataFolder + "TRAK_MEM/CM" + kCourse + ".TXT");
  EXPECT_EQ(test::ReadAll(memo), Utf8ToSjis("外枠有利") + "\r\n");
  EXPECT_TRUE(fs::exists(SjisToPath(s.vlm().VelmorDir + "CS_DATA/CE" + kCourse + "20240101.gif")));

  // Opened again: the memo and the kept data are there; a changed memo
  // asks before it is dropped, and No keeps the dialog.
  test::AnswerModal<TfmTRAK>([&](TfmTRAK* d) {
    EXPECT_EQ(d->memoBox()->toPlainText(), Q(u8"外枠有利"));
    EXPECT_TRUE(d->memoBox()->isVisibleTo(d));
    EXPECT_FALSE(d->pictureLabel()->pixmap().isNull());
    d->memoBox()->insertPlainText(Q(u8"。"));
    // The other display mode loads the rest again; the memo stays as typed.
    QMenu* modes = d->BuildPopup();
    modes->findChild<QAction*>(QStringLiteral("pmChangeDispMode"))->trigger();
    delete modes;
    EXPECT_EQ(d->displayMode(), 1);
    EXPECT_TRUE(d->memoBox()->toPlainText().contains(Q(u8"。")));
    messenger_.Script(Answer::kNo);
    d->button("btnCancel")->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(messenger_.texts().back(), SJ(u8"メモの変更内容を破棄しますか？"));
    // The text sizes: "大" from the pop-up is kept for the next dialog.
    QMenu* popup = d->BuildPopup();
    popup->findChild<QAction*>(QStringLiteral("B1"))->trigger();
    delete popup;
    EXPECT_EQ(d->textSize(), 2);
    EXPECT_EQ(d->memoBox()->font().pointSize(), 14);
    messenger_.Script(Answer::kYes);
    d->button("btnCancel")->click();
  });
  item->trigger();
  EXPECT_EQ(test::ReadAll(memo), Utf8ToSjis("外枠有利") + "\r\n");
  EXPECT_EQ(CourseDataSettings().TrakFontSize, 2);
}

TEST_F(TfmTrakWindowTest, WithoutDataTheSettingFetchesAtOnceAndAnOldJvLinkOpensNothing) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  UseJvLink(s);
  TfmDsei* results = OpenResults(s);
  ASSERT_NE(results, nullptr);
  test::AnswerModal<TfmTRAK>([&](TfmTRAK* d) {
    EXPECT_FALSE(d->pictureLabel()->pixmap().isNull());
    EXPECT_TRUE(d->explanationBox()->toPlainText().endsWith(Q(u8"直線が長い。")));
    d->reject();
  });
  MapItem(results)->trigger();

  s.vlm().SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), jv_.path(), "0300"));
  const size_t said = messenger_.texts().size();
  MapItem(results)->trigger();
  ASSERT_EQ(messenger_.texts().size(), said + 1);
  EXPECT_EQ(messenger_.texts().back(), CourseDataRefusal("0300"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace zelq
