// The course-record list on the offscreen platform, in a started program
// over stored course records: opened from a race's results and from the
// race card, a row against its record, a double click into the record
// race's results, the pop-up and the keys; the G1 list from the main menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QtTest/QTest>
#include <filesystem>
#include <memory>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "../../../results/race/results_store_fixture.h"
#include "../course_records_fixture.h"
#include "app/function_keys.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "intake/local_jv_link.h"
#include "register_screens.h"
#include "screens/courses/records/ui/course_record_window.h"
#include "screens/courses/map/ui/course_data_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/ui/results_window.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

// 東京 芝1600m, the course of the day's 東京 1R, set in 2023; a 2000 m record
// of the same racecourse beside it.
constexpr const char* kRecordRace = "2023052805020811";

class TfmDrecWindowTest : public test::SessionFixture {
 protected:
  static void StoreRecords() {
    test::StoreResultRace(kRecordRace, '7', 3);
    test::RcSpec mile;
    mile.raceId = kRecordRace;
    mile.distance = 1600;
    mile.track = 11;
    mile.time = 1323;
    ASSERT_TRUE(test::StoreRc(mile));
    test::RcSpec longer = mile;
    longer.raceId = "2022061205031211";
    longer.distance = 2000;
    longer.time = 1575;
    longer.horseName = "ゼルクロング";
    ASSERT_TRUE(test::StoreRc(longer));
  }
  // The lists open in the workspace (each its own sub-window).
  static std::vector<TfmDrec*> Drecs(AppSession& s) {
    std::vector<TfmDrec*> out;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmDrec*>(sub)) out.push_back(w);
    }
    return out;
  }
  static QString Cell(QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
  }
  std::string LastMessage() const {
    return messenger_.texts().empty() ? std::string() : messenger_.texts().back();
  }
};

TEST_F(TfmDrecWindowTest, FromTheResultsARowOpensItsRecordRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 860);
  s.window().show();
  test::StoreResultRace("2024060105030101", '7', 3);
  StoreRecords();
  ASSERT_TRUE(
      DispRaceResult("2024060105030101", "", "", OpenContext{s.vlm().GeneralRoot, &s.window()}));
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDsei>(s).size(), 1u) << LastMessage();
  TfmDsei* results = Windows<TfmDsei>(s)[0];
  QAction* item = nullptr;
  for (QAction* a : results->findChildren<QAction*>(QStringLiteral("mmDispRecord"))) item = a;
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Drecs(s).size(), 1u) << LastMessage();
  TfmDrec* w = Drecs(s)[0];
  EXPECT_EQ(w->windowTitle(), Q(u8"コースレコード一覧"));
  EXPECT_EQ(w->placeBox()->currentText(), Q(u8"東京"));
  EXPECT_FALSE(w->oldNiigataBox()->isVisibleTo(w));
  EXPECT_EQ(s.vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 5), SJ(u8"ﾚｰｽ一覧"));
  EXPECT_EQ(s.vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 11), SJ(u8"ソート"));
  QTableView* grid = w->grid();
  ASSERT_EQ(grid->model()->rowCount(), 2);
  // The mile first (same racecourse, class and surface; the shorter distance).
  EXPECT_EQ(Cell(grid, 0, 0), Q(u8"東京"));
  EXPECT_EQ(Cell(grid, 0, 1), Q(u8"芝1600(左)"));
  EXPECT_EQ(Cell(grid, 0, 3), QStringLiteral("*1.32.3"));
  EXPECT_EQ(Cell(grid, 0, 4), Q(u8"xゼルクタイム"));
  EXPECT_EQ(Cell(grid, 0, 6), QStringLiteral("2023. 5.28"));
  EXPECT_EQ(Cell(grid, 1, 3), QStringLiteral("*1.57.5"));
  EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), Q(u8"場所"));

  // A click on "タイム" twice: the longer record first.
  grid->horizontalHeader()->sectionClicked(3);
  grid->horizontalHeader()->sectionClicked(3);
  EXPECT_EQ(Cell(grid, 0, 3), QStringLiteral("*1.57.5"));
  // The history switch reloads: ascending again.
  w->historyBox()->setChecked(true);
  EXPECT_EQ(Cell(grid, 0, 3), QStringLiteral("*1.32.3"));

  // The pop-up's course map: the dialog of the record's course.
  const test::TempDir jv;
  std::filesystem::create_directories(jv.path() / "stored");
  s.vlm().SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), jv.path()));
  s.vlm().JvLinkRecognised = true;
  grid->setCurrentIndex(grid->model()->index(0, 6));
  QMenu* popup = w->BuildPopup();
  QAction* map = popup->findChild<QAction*>(QStringLiteral("pmDispCourseLayout"));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->text(), Q(u8"コース図を表示する"));
  QString course;
  test::AnswerModal<TfmTRAK>([&](TfmTRAK* d) {
    course = d->courseLabel()->text();
    d->reject();
  });
  map->trigger();
  delete popup;
  EXPECT_EQ(course, Q(u8"【東京】 芝 1600 メートル (左回り)"));
  // The results of a record whose race the store does not hold: said so.
  grid->setCurrentIndex(grid->model()->index(1, 6));
  popup = w->BuildPopup();
  popup->findChild<QAction*>(QStringLiteral("pmDSEI"))->trigger();
  delete popup;
  EXPECT_TRUE(LastMessage().starts_with(SJ(u8"該当するレースのデータがありません．[")))
      << LastMessage();
  EXPECT_EQ(Windows<TfmDsei>(s).size(), 1u);

  // A double click on the record's date opens its race's results.
  test::Settle(s.window());
  const QRect at = grid->visualRect(grid->model()->index(0, 6));
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at.center());
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at.center());
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at.center()),
                    grid->viewport()->mapToGlobal(QPointF(at.center())), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &twice);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDsei>(s).size(), 2u) << LastMessage();
  EXPECT_EQ(Windows<TfmDsei>(s)[1]->screen().shownKey(), "05232811");
}

TEST_F(TfmDrecWindowTest, TheCardOpensTheRecordRaceAndTheMenuTheG1List) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 860);
  s.window().show();
  test::StoreCardDay("20240601");
  StoreRecords();
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u) << LastMessage();
  ASSERT_TRUE(menus[0]->core().OpenRaceCard(0, 0));  // 東京 1R, 芝1600m
  test::Settle(s.window());
  ASSERT_EQ(Windows<TMden>(s).size(), 1u);
  TMden* card = Windows<TMden>(s)[0];
  card->findChild<QAction*>(QStringLiteral("mmDispRecordRace"))->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDsei>(s).size(), 1u) << LastMessage();
  EXPECT_EQ(Windows<TfmDsei>(s)[0]->screen().shownKey(), "05232811");
  // The course's record history from the card.
  card->findChild<QAction*>(QStringLiteral("mmDispThisRec"))->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Drecs(s).size(), 1u) << LastMessage();
  TfmDrec* history = Drecs(s)[0];
  EXPECT_EQ(history->courseLabel()->text(), Q(u8"　東京 芝 1600m レコード履歴一覧"));
  EXPECT_EQ(history->grid()->model()->rowCount(), 1);

  // "G1レコード一覧" of the main menu: no G1 records stored.
  QAction* g1 = nullptr;
  for (QAction* a : s.window().findChildren<QAction*>(QStringLiteral("mmDispRecord"))) {
    if (a->data().toInt() == 1) g1 = a;
  }
  ASSERT_NE(g1, nullptr);
  EXPECT_EQ(g1->text(), Q(u8"G1レコード一覧"));
  g1->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Drecs(s).size(), 2u);
  TfmDrec* w = Drecs(s)[1];
  EXPECT_EQ(w->windowTitle(), Q(u8"Ｇ１レコード一覧"));
  EXPECT_EQ(w->panelLabel()->text(), Q(u8"データがありません"));
  // F6 without horses says so; F12 closes.
  Press(w, Qt::Key_F6);
  EXPECT_EQ(LastMessage(), SJ(u8"有効な馬データがありません"));
  Press(w, Qt::Key_F12);
  test::Settle(s.window());
  EXPECT_EQ(Drecs(s).size(), 1u);
}

}  // namespace
}  // namespace zelq
