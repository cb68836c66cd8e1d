// The overseas results list on the offscreen platform, opened through the
// main menu of a started program over overseas races registered as the data
// service delivers them: the year stepped, the filters set, a row's cells
// against its stored lines, the keys and the pop-up.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include "../../../../app/ui/session_fixture.h"
#include "app/function_keys.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/lists/overseas_results/ui/kaigai_window.h"

namespace zelq {
namespace {

class TfmKaigaiWindowTest : public test::SessionFixture {
 protected:
  static TfmKaigai* Shown(AppSession& s) {
    TfmKaigai* found = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmKaigai*>(sub)) found = w;
    }
    return found;
  }
  // An overseas race of 1 October 2023 in France with the runners' finishing
  // positions, registered as delivered.
  static void StoreRace(TVLM& v, int race,
                        const std::vector<std::pair<std::string, int>>& runners) {
    const std::string num = (race < 10 ? "0" : "") + std::to_string(race);
    devtools::JvRecordBuilder ra("RA");
    ra.Header('C', "20231002").SetRaceId("2023100199000001").SetRaw(20, "A8").SetRaw(26, num);
    ra.Set("Hondai", "PRIX DE L'ARC").Set("Ryakusyo3", SJ(u8"凱旋門")).Set("GradeCD", "A");
    ra.Set("SyubetuCD", 13)
        .Set("Kyori", 2400)
        .Set("TrackCD", 10)
        .Set("SyussoTosu", 3)
        .Set("SibaBabaCD", 3);
    ASSERT_TRUE(ra.ok()) << ra.error();
    ASSERT_EQ(v.EntJvRA(ra.record()), 1);
    int umaban = 0;
    for (const auto& [name, position] : runners) {
      devtools::JvRecordBuilder se("SE");
      se.Header('C', "20231002").SetRaceId("2023100199000001").SetRaw(20, "A8").SetRaw(26, num);
      se.Set("Umaban", ++umaban)
          .Set("Wakuban", umaban)
          .Set("KettoNum", "0000000000")
          .Set("Bamei", name);
      se.Set("SexCD", 1).Set("Barei", 4).Set("NyusenJyuni", position).Set("KakuteiJyuni", position);
      se.Set("Futan", 595).Set("BaTaijyu", 0).Set("Time", "2264").Set("KisyuRyakusyo", "DETTORI");
      se.Set("ChokyosiRyakusyo", "FABRE").Set("TozaiCD", 4).Set("HaronTimeL3", 345);
      ASSERT_TRUE(se.ok()) << se.error();
      ASSERT_TRUE(v.EntJvSE(se.record()));
    }
  }
};

TEST_F(TfmKaigaiWindowTest, OpensFromTheMainMenuStepsTheYearAndFilters) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  StoreRace(v, 11, {{"ACE IMPACT", 1}, {"WESTOVER", 2}, {"FREE WIND", 3}});
  // The tool bar's "海外" runs the menu command.
  QAction* button = s.window().findChild<QAction*>(QStringLiteral("tbmmKaigai"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), Q(u8"海外"));
  s.window().findAction(QStringLiteral("mmKaigai"))->trigger();
  test::Settle(s.window());
  TfmKaigai* w = Shown(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"海外成績一覧"));
  ASSERT_NE(v.History.Find(w->node()), nullptr);
  EXPECT_EQ(v.History.Find(w->node())->parent, v.RaceCardRoot);
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 12), SJ(u8"閉じる"));
  // This year has nothing.
  EXPECT_EQ(w->yearBox()->currentText(), Q(u8"2024年"));
  EXPECT_TRUE(w->emptyText()->isVisibleTo(w));
  EXPECT_EQ(w->countLabel()->text(), Q(u8"表示 0 件/全 0 件"));

  // The year before: no Japanese horse ran, so nothing shows until "全データ".
  w->findChild<QToolButton*>("UpDown1Up")->click();
  EXPECT_EQ(w->yearBox()->currentText(), Q(u8"2023年"));
  EXPECT_EQ(w->countLabel()->text(), Q(u8"表示 0 件/全 3 件"));
  w->findChild<QToolButton*>("spbAllData")->click();
  EXPECT_EQ(w->countLabel()->text(), Q(u8"表示 3 件/全 3 件"));
  w->findChild<QCheckBox*>("ckbWinner")->setChecked(true);
  EXPECT_EQ(w->countLabel()->text(), Q(u8"表示 1 件/全 3 件"));
  QTableView* grid = w->grid();
  ASSERT_TRUE(grid->isVisibleTo(w));
  ASSERT_EQ(grid->model()->rowCount(), 1);
  // With ZELQ_SCREENSHOT_DIR set, its document's picture.
  if (const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR"); !shots.isEmpty()) {
    w->findChild<QCheckBox*>("ckbWinner")->setChecked(false);
    s.window().resize(1500, 560);
    w->resize(1400, 300);
    test::Settle(s.window());
    w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/overseas-results.png"));
    w->findChild<QCheckBox*>("ckbWinner")->setChecked(true);
  }
  auto cell = [&](int column) { return grid->model()->index(0, column).data().toString(); };
  // The row against its stored race and runner lines.
  EXPECT_EQ(cell(kaigai_col::kDate), Q(u8"10月 1日"));
  EXPECT_EQ(cell(kaigai_col::kCountry), ToQString(PlaceCodeFullName("A8")));
  EXPECT_EQ(cell(kaigai_col::kRaceName), QStringLiteral("PRIX DE L'ARC"));
  EXPECT_TRUE(cell(kaigai_col::kHorse).contains(QStringLiteral("ACE IMPACT")));
  EXPECT_EQ(cell(kaigai_col::kJockey).trimmed(), QStringLiteral("DETTORI"));
  EXPECT_EQ(cell(kaigai_col::kWeight), QStringLiteral(" 59.5 / 131 "));
  EXPECT_EQ(cell(kaigai_col::kUmaban), QStringLiteral(" 1"));
  EXPECT_EQ(cell(kaigai_col::kLast3F), QStringLiteral("34.5"));
  EXPECT_EQ(cell(kaigai_col::kBodyWeight), QStringLiteral(" --- / ----"));
  EXPECT_EQ(cell(kaigai_col::kAge), Q(u8"牡4"));

  // The pop-up of an unregistered horse: no horse data, the cell's copy.
  grid->setCurrentIndex(grid->model()->index(0, kaigai_col::kHorse));
  QMenu* popup = w->BuildPopup();
  EXPECT_EQ(popup->findChild<QAction*>("pmUmaData"), nullptr);
  ASSERT_NE(popup->findChild<QAction*>("pmCopy"), nullptr);
  delete popup;
  // Enter on the horse: no data for it.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(grid, &enter);
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"馬データがありません"));
  // Shift+Page Down goes back to this year; Escape closes.
  QKeyEvent newer(QEvent::KeyPress, Qt::Key_PageDown, Qt::ShiftModifier);
  QApplication::sendEvent(grid, &newer);
  EXPECT_EQ(w->yearBox()->currentText(), Q(u8"2024年"));
  QPointer<TfmKaigai> alive(w);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w->emptyText(), &escape);
  test::Settle(s.window());
  EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

}  // namespace
}  // namespace zelq
