// The race-day menu's bulk outputs on the offscreen platform, in a program
// started as main starts it: F8 pops up "<<出馬表一括出力>>", whose items write
// the chosen races' cards into one file under the wait window.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "../race_day_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card_layout_settings.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/sel_race_dialog.h"
#include "settings/ui/tfm_senv.h"
#include "support/fake_common_dialogs.h"
#include "../../../app/ui/session_fixture.h"
#include "race_day_session.h"

namespace zelq {
namespace {

class DdenBulkOutputsTest : public test::SessionFixture {
 protected:
  DdenWindow* OpenToday(AppSession& s) {
    return test::OpenTodaysRaceDay(s);
  }
  static QAction* ItemOf(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
      if (a->text() == text) return a;
      if (a->menu() != nullptr) {
        if (QAction* inner = ItemOf(a->menu(), text)) return inner;
      }
    }
    return nullptr;
  }
};

TEST_F(DdenBulkOutputsTest, F8WritesTheChosenRacesCards) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  std::filesystem::create_directories(dir_ / "txt");
  s.vlm().TextOutDir = PathToSjis(dir_ / "txt") + "/";
  CardLayoutSettings().TabTitle[5] = SJ(u8"逃げ馬");  // the user's tab of ★１
  w->grid(0)->setFocus();
  QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
  QApplication::sendEvent(w->grid(0), &f8);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), QStringLiteral("pmTextOut"));
  menu->close();
  EXPECT_NE(ItemOf(menu, Q(u8"★逃げ馬")), nullptr);
  EXPECT_NE(ItemOf(menu, Q(u8"★２")), nullptr);
  EXPECT_NE(ItemOf(menu, Q(u8"★補正タイム")), nullptr);

  // A kind whose screen is not built yet says so.
  const size_t before = messenger_.texts().size();
  ItemOf(menu, Q(u8"&E : その他ランク(CSV形式)"))->trigger();
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"「その他ランク」の画面はまだ作られていません"));

  // The basic text of every race, into the offered file.
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [](const FileChooserRequest& r) { return r.initialName; };
  test::AnswerModal<TfmSelRace>([](TfmSelRace* d) { d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
  ItemOf(menu, Q(u8"&D : 出馬表 基本型式"))->trigger();
  test::Settle(s.window());
  EXPECT_TRUE(std::filesystem::file_size(dir_ / "txt" / "DN240601.TXT") > 0);
  EXPECT_TRUE(messenger_.texts().back().ends_with(SJ(u8"(24 レース出力完了)"))) << SjisToUtf8(messenger_.texts().back());
  EXPECT_TRUE(s.window().isEnabled());

  // The newspaper settings: the settings dialog at their page with its tree,
  // remembered for the main menu's settings command.
  int page = -1;
  bool tree = false;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    page = d->model().activePage();
    tree = d->menuPanel()->isVisible();
    d->reject();
  });
  ItemOf(menu, Q(u8"　[設定]　競馬新聞形式の設定"))->trigger();
  test::Settle(s.window());
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  EXPECT_EQ(page, 23);
  EXPECT_TRUE(tree);
  EXPECT_EQ(s.vlm().SettingsPage, 23);

  // The same pop-up from the file menu.
  w->findChild<QAction*>(QStringLiteral("mmTextOut"))->trigger();
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// The file menu's external index files and the hidden personal-data export;
// the bet and odds pop-up's ticket forms.
TEST_F(DdenBulkOutputsTest, FileMenuExportsAndBetForms) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  QAction* zi = w->findChild<QAction*>(QStringLiteral("mmTextOutZI0"));
  ASSERT_NE(zi, nullptr);
  zi->trigger();
  EXPECT_TRUE(messenger_.texts().back().ends_with(SJ(u8"レースの出力が完了しました")));
  for (const char* name : {"mmTextOutZI2", "mmTextOutZI3", "mmTextOutZIn0", "mmTextOutZIn2", "mmTextOutZIn3"}) {
    EXPECT_NE(w->findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;
  }
  QAction* myData = w->findChild<QAction*>(QStringLiteral("mmExportMyData"));
  ASSERT_NE(myData, nullptr);
  EXPECT_FALSE(myData->isVisible());

  // A day without tickets: the ticket forms say so.
  for (const char* name : {"mmOutPatBet", "mmOutFoList", "mmOutFoCsv", "mmOutFoHtml", "mmOutWars"}) {
    if (std::string_view(name) == "mmOutWars") test::AnswerModal<TfmSelRace>([](TfmSelRace* d) { d->reject(); });
    w->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    if (std::string_view(name) != "mmOutWars") {
      EXPECT_EQ(messenger_.texts().back(), SJ(u8"買い目データのあるレースがありません")) << name;
    }
  }
}

}  // namespace
}  // namespace zelq
