// The race-day menu's bulk outputs on the offscreen platform, in a program
// started as main starts it: F8 pops up "<<出馬表一括出力>>", whose items write
// the chosen races' cards into one file under the wait window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <tuple>

#include "../../../app/ui/session_fixture.h"
#include "../dden_race_day_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/cp932.h"
#include "support/temp_dir.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "dden_race_day_session.h"
#include "register_screens.h"
#include "screens/analysis/card_rankings/other/derk_csv.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "screens/racecard/card/card_layout_settings.h"
#include "screens/racecard/card/card_output.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_sel_race_dialog.h"
#include "settings/ui/tfm_senv.h"
#include "support/fake_common_dialogs.h"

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
  DerkScreenSettings().TabTitle[2] = SJ(u8"先行型");  // the rankings' ★３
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
  EXPECT_NE(ItemOf(menu, Q(u8"★先行型")), nullptr);  // "&J" > ★３
  EXPECT_NE(ItemOf(menu, Q(u8"★４")), nullptr);

  // Every output of the menu has its writer.
  std::vector<QMenu*> menus{menu};
  int outputs = 0;
  for (size_t i = 0; i < menus.size(); ++i) {
    for (QAction* a : menus[i]->actions()) {
      if (a->menu() != nullptr) {
        menus.push_back(a->menu());
      } else if (!a->isCheckable() && !a->isSeparator() && a->data().typeId() == QMetaType::Int) {
        EXPECT_TRUE(CardOutputWritten(a->data().toInt())) << a->text().toStdString();
        ++outputs;
      }
    }
  }
  EXPECT_GT(outputs, 20);  // the menu's own items, its sub-menus' too

  // The basic text of every race, into the offered file.
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [](const FileChooserRequest& r) { return r.initialName; };
  test::AnswerModal<TfmSelRace>([](TfmSelRace* d) { d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
  ItemOf(menu, Q(u8"&D : 出馬表 基本型式"))->trigger();
  test::Settle(s.window());
  EXPECT_TRUE(std::filesystem::file_size(dir_ / "txt" / "DN240601.TXT") > 0);
  EXPECT_TRUE(messenger_.texts().back().ends_with(SJ(u8"(24 レース出力完了)"))) << SjisToUtf8(messenger_.texts().back());
  EXPECT_TRUE(s.window().isEnabled());

  // The rankings of every race: the fixed CSV ("&E") and the screen image of
  // "成績" ("&J"), each with its titles before the first race only.
  for (const auto& [caption, file] : {std::pair{u8"&E : その他ランク(CSV形式)", "rank-fixed.csv"},
                                      std::pair{u8"成績", "rank-image.csv"}}) {
    const std::filesystem::path path = dir_ / "txt" / file;
    dialogs.onFile = [path](const FileChooserRequest&) { return PathToSjis(path); };
    test::AnswerModal<TfmSelRace>(
        [](TfmSelRace* d) { d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
    ItemOf(menu, Q(caption))->trigger();
    test::Settle(s.window());
    const std::string text = test::ReadAll(path);
    ASSERT_FALSE(text.empty()) << file;
    const std::string title = text.substr(0, text.find("\r\n") + 2);
    EXPECT_EQ(text.find(title, 1), std::string::npos) << file;
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 24) << file;
  }
  EXPECT_TRUE(
      test::ReadAll(dir_ / "txt" / "rank-fixed.csv").starts_with(DerkFixedCsvTitle() + "\r\n"));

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

// Developer mode's "VLX+VLA": two files of the day in the text output
// folder, a line per runner of every race but the jump and newcomer races.
TEST_F(DdenBulkOutputsTest, TheDevelopersVlxAndVlaFiles) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  std::filesystem::create_directories(dir_ / "txt");
  s.vlm().TextOutDir = PathToSjis(dir_ / "txt") + "/";
  s.vlm().DeveloperMode = true;
  int runners = 0;
  for (const RaceTable& r : w->core().Day.RaceRows) {
    if ((r.CourseFlags & 0x02) == 0 && !(r.ClassCode >= 12 && r.ClassCode <= 15)) runners += r.EntryCount;
  }
  ASSERT_GT(runners, 0);
  QAction* item = w->findChild<QAction*>(QStringLiteral("mmVlxVla"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(s.window());
  for (const auto& [file, least, most] : {std::tuple{"KK240601.CSV", 13, 13}, std::tuple{"KA240601.CSV", 9, 14}}) {
    const std::string text = test::ReadAll(dir_ / "txt" / file);
    ASSERT_FALSE(text.empty()) << file;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), runners) << file;
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = text.find("\r\n", at);
      ASSERT_NE(end, std::string::npos);
      const std::string line = text.substr(at, end - at);
      EXPECT_EQ(line.substr(0, 8), "20240601") << file << " " << line;
      EXPECT_EQ(line[16], ',') << file;
      const long commas = std::count(line.begin(), line.end(), ',');
      EXPECT_GE(commas, least) << file << " " << line;
      EXPECT_LE(commas, most) << file << " " << line;
      at = end + 2;
    }
  }
  // Each alone from "ﾌｧｲﾙ出力2", into the file the CSV dialog offers, after
  // the race selection: VLX the same lines, VLA those and the newcomer races'.
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [](const FileChooserRequest& r) { return r.initialName; };
  for (const auto& [name, file] : {std::pair{"mmTextOutVlxCsv", "KK240601.CSV"}, std::pair{"mmTextOutVlaCsv", "KA240601.CSV"}}) {
    const std::string whole = test::ReadAll(dir_ / "txt" / file);
    std::filesystem::remove(dir_ / "txt" / file);
    bool selected = false;
    test::AnswerModal<TfmSelRace>([&selected](TfmSelRace* d) {
      selected = true;
      d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    w->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    test::Settle(s.window());
    EXPECT_TRUE(selected) << name;
    const std::string alone = test::ReadAll(dir_ / "txt" / file);
    if (file[1] == 'K') {
      EXPECT_EQ(alone, whole) << name;
    } else {
      EXPECT_GE(std::count(alone.begin(), alone.end(), '\n'), runners) << name;
      EXPECT_NE(alone.find(whole.substr(0, whole.find("\r\n"))), std::string::npos) << name;
    }
  }
  for (const std::string& t : messenger_.texts()) EXPECT_EQ(t.find(SJ(u8"まだ作られていません")), std::string::npos);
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
