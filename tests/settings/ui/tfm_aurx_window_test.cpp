// The race-history index check in the started program, on a generated
// season: refused while a race card is open, its check over the registered
// generations, and a repair code whose file a local server hands out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "settings/aurx_memo.h"
#include "settings/aurx_settings.h"
#include "settings/ui/tfm_aurx.h"
#include "support/fake_launcher.h"
#include "support/local_http_server.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// Collects the generated records of all files into one list and registers them in a single call.
// Each is copied into a string of its own without its last two characters, so the list doesn't
// depend on the view handed to the callback.
void RegisterSeasonFromFile(TVLM& v) {
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  std::vector<std::string> lines;
  for (const auto& file : season.files) {
    devtools::ForEachRecord(
        file, [&](std::string_view r) { lines.emplace_back(r.substr(0, r.size() - 2)); });
  }
  v.RegisterFromFile(lines);
}

TEST(TfmAurxWindowTest, RefusedBesideACardThenChecksTheSeasonAndShowsARepairFile) {
  test::StartedProgram p;
  TVLM& v = p.vlm();
  RegisterSeasonFromFile(v);
  // The ages whose histories exist.
  int low = 99, high = 2;
  // Looks for an index file for each birth year, age 3 standing for 2021. The start values cross
  // on purpose: if no file is found, low stays 99 and high 2, and the assertion below stops the
  // test. Files for ages 3 to 5 give low 3 and high 5.
  for (int age = 2; age <= 20; ++age) {
    std::string key;
    if (AurxUmaKey(2024 - age, &key) && fs::exists(SjisToPath(UmaRaceIndexPath(key)))) {
      low = std::min(low, age);
      high = std::max(high, age);
    }
  }
  ASSERT_LE(low, high);

  // A race card open: the command refuses.
  test::ChooseNextItem();
  p.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(p.window());
  std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(p.session());
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_TRUE(menus[0]->core().OpenRaceCard(0, 0));
  QApplication::processEvents();
  bool opened = false;
  // Armed only to notice a dialog that must not appear; if it did, it would be closed again and
  // `opened` would give it away.
  test::AnswerModal<TfmAURX>(
      [&](TfmAURX* w) {
        opened = true;
        w->reject();
      },
      50);
  // The command reports success even when it refuses, so the refusal is read from `opened` and the
  // message.
  ASSERT_TRUE(Commands().Run("mmAURX", 0, OpenContext{0, &p.window()}));
  test::Settle(p.window());
  EXPECT_FALSE(opened);
  EXPECT_EQ(p.messenger().texts().back(),
            SJ(u8"現在開いている子画面を全て閉じてから再度実行して下さい"));
  // The check refuses while child windows are open, so they must all be gone before the second
  // run.
  p.window().mdiArea()->closeAllSubWindows();
  test::Settle(p.window());

  // Closed: every generation's index is sound.
  test::LocalHttpServer server("REPAIR 1\r\nDEL *.*\r\n");
  // Ends in a slash because the code and ".TXT" are appended to it, as the request checked below
  // shows.
  AurxSettings().RepairServer = "http://127.0.0.1:" + std::to_string(server.port()) + "/repair/";
  test::FakeLauncher launcher;
  std::vector<std::string> lines;
  QString dumped;
  test::AnswerModal<TfmAURX>([&](TfmAURX* w) {
    opened = true;
    EXPECT_EQ(w->windowTitle(), Q(u8"馬データ戦歴インデックスの検査"));
    w->ageLow()->setValue(low);
    w->ageHigh()->setValue(high);
    EXPECT_EQ(w->rangeLabel()->text(), ToQString(SeiRangeText({low, high}, 2024)));
    w->findChild<QPushButton*>(QStringLiteral("spbCheckIndex"))->click();
    // Copied out, since the dialog is at hand only inside this handler.
    lines = w->memo().lines();
    EXPECT_EQ(w->memoView()->toPlainText().count(QLatin1Char('\n')) + 1,
              static_cast<int>(lines.size()));
    // A repair code typed into the input box: its file is shown, not run.
    test::AnswerModal<QDialog>([&](QDialog* box) {
      box->findChild<QLineEdit*>()->setText(QStringLiteral("08919120"));
      // Armed before the input box is accepted, because the file's text comes up in a further
      // modal dialog that has to be answered in turn.
      test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* d) {
        dumped = d->view()->toPlainText();
        d->reject();
      });
      box->accept();
    });
    w->findChild<QPushButton*>(QStringLiteral("spbRepareCode"))->click();
    w->reject();
  });
  opened = false;
  ASSERT_TRUE(Commands().Run("mmAURX", 0, OpenContext{0, &p.window()}));
  ASSERT_TRUE(opened);
  // One line for each age in the range after two leading lines: ages 3 to 5 would give 5 lines.
  // The loop therefore starts at index 2.
  ASSERT_EQ(lines.size(), static_cast<size_t>(high - low + 1 + 2));
  for (size_t i = 2; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].ends_with(SJ(u8"   …インデックス正常"))) << lines[i];
  }
  EXPECT_TRUE(server.request().startsWith("GET /repair/08919120.TXT "))
      << server.request().toStdString();
  EXPECT_TRUE(dumped.contains(QStringLiteral("REPAIR 1")) &&
              dumped.contains(QStringLiteral("DEL *.*")))
      << dumped.toStdString();
  // The file's DEL line was displayed only: no program, file or address was launched.
  EXPECT_TRUE(launcher.programs.empty());
  EXPECT_TRUE(launcher.files.empty());
  EXPECT_TRUE(launcher.urls.empty());
}

}  // namespace
}  // namespace zelq
