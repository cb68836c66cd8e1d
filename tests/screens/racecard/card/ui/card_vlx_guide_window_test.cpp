// The standard-time guide of a started program's race card: on the index
// tab, with a horse whose recent runs carry no standard times, the panel
// shows the guide's message; its download button fetches the standard-time
// file from the server the settings name (a local one here), its help button
// opens the guide's help.
#include <gtest/gtest.h>

#include "app/ui/window_help_view.h"

#include <QLabel>
#include <QPushButton>

#include "../../../../app/ui/session_fixture.h"
#include "app/ui/app_session.h"
#include "card_window_fixture.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/card_vlx_guide.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_window.h"
#include "support/fake_launcher.h"
#include "support/local_http_server.h"
#include "support/temp_dir.h"
#include "app/ui/main_window.h"
#include <QAction>
#include <filesystem>

namespace zelq {
namespace {

class CardVlxGuideWindowTest : public test::SessionFixture {};

TEST_F(CardVlxGuideWindowTest, TheIndexTabShowsTheGuideAndItsButtons) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 0);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  // The first horse's three recent central runs, none with a standard time
  // (the stored test day has no earlier races); the index is computed again.
  O_UD& horse = card.runners[0];
  horse.OURuns.clear();
  for (const char* day : {"11", "18", "25"}) {
    OS_UD run;
    run.OSJyoCD = "05";
    run.OSYear = "24";
    run.OSMonth = "05";
    run.OSDay = day;
    run.OSKai = '2';
    run.OSNichi = '1';
    run.OSRaceNum = "11";
    run.OSUmaban = "01";
    run.OSStatus = kRunLoaded;
    run.OSKakutei = run.OSNyusen = 3;
    run.OSKyori = 1600;
    run.OSTrackCD = 11;
    run.OSClass = 23;
    horse.OURuns.push_back(run);
  }
  horse.OURuns.push_back(MakeEndEntry());
  card.indexes.rows.clear();
  auto* panel = w->findChild<QWidget*>("plVLXGuide");
  ASSERT_NE(panel, nullptr);

  w->SelectTab(0);
  EXPECT_FALSE(panel->isVisibleTo(w));
  int indexTab = -1;
  for (int t = 0; t < w->tabs()->count() && indexTab < 0; ++t) {
    w->SelectTab(t);
    if (card.layout.tabs.content == 5) indexTab = t;
  }
  ASSERT_GE(indexTab, 0);
  ASSERT_EQ(card.indexes.guideState, 5);
  EXPECT_TRUE(panel->isVisibleTo(w));
  auto* label = panel->findChild<QLabel*>("lbNeedStMes");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), ToQString(VlxGuideMessage(card)));
  EXPECT_FALSE(label->text().isEmpty());

  // Download without a server set: that alone is said, nothing asked.
  auto* download = panel->findChild<QPushButton*>("spbDownloadStFile");
  ASSERT_NE(download, nullptr);
  Shared().STXServer.clear();
  size_t before = messenger_.texts().size();
  download->click();
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"基準タイムファイルのダウンロード先のサーバーが設定されていません"));

  // From a local server: a file that is no standard-time file is refused and
  // the stored one kept; a whole one takes its place, with today's date.
  const std::filesystem::path stored = SjisToPath(StxFilePath());
  s.vlm().LoadStxTables();  // the empty file the program starts with
  s.vlm().CloseStoreFiles();
  const std::string old = test::ReadAll(stored);
  ASSERT_FALSE(old.empty());
  test::LocalHttpServer server;
  server.bodies["STX.DAT"] = "not a standard-time file";
  Shared().STXServer = server.Base("stx");  // the "/" is added
  before = messenger_.texts().size();
  download->click();
  ASSERT_EQ(messenger_.texts().size(), before + 1) << "no question when nothing had a standard time";
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"ダウンロードしたファイルは基準タイムファイルではありません．現在の基準タイムファイルはそのままです．"));
  EXPECT_TRUE(test::ReadAll(stored) == old) << "the stored file is kept";
  EXPECT_TRUE(Shared().STXDate.empty());
  EXPECT_FALSE(std::filesystem::exists(stored.string() + ".download"));
  // The five years the program keeps (2020 to 2024), 2024 with one meeting
  // day's standard time of its first race.
  QByteArray image(256 + 5 * 12288, '\0');
  const auto word = [&image](int at, int value) {
    image[at] = static_cast<char>(value & 0xFF);
    image[at + 1] = static_cast<char>(value >> 8);
  };
  word(0, 4649);
  for (int k = 0; k < 5; ++k) {
    word(2 + 2 * k, 2024 - k);
    word(256 + 12288 * k, 2024 - k);
  }
  word(256 + 2, 0x0251);
  word(256 + 768, 0x0251);
  word(256 + 768 + 2, 945);
  server.bodies["STX.DAT"] = image;
  download->click();
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"基準タイムファイルをダウンロードしました"));
  EXPECT_TRUE(test::ReadAll(stored) == image.toStdString()) << "the downloaded file is in place";
  EXPECT_EQ(Shared().STXDate, "240601");
  EXPECT_EQ(server.requests().back(), QByteArray("/stx/STX.DAT"));
  // The main menu's command asks first now that a file came; No keeps it.
  QAction* command = s.window().findAction(QStringLiteral("mmDownloadStime"));
  ASSERT_NE(command, nullptr);
  const size_t asked = server.requests().size();
  messenger_.Script(Answer::kNo);
  command->trigger();
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"基準タイムファイルをダウンロードすると、現在の内容に上書きされますがよろしいですか？"));
  EXPECT_EQ(server.requests().size(), asked);

  // Help: the guide's topic through the program's help handler.
  test::FakeLauncher launcher;
  auto* help = panel->findChild<QPushButton*>("spbDownloadStHelp");
  ASSERT_NE(help, nullptr);
  const size_t messages = messenger_.texts().size();
  help->click();
  // No help address named: the program's own help of the window.
  EXPECT_TRUE(launcher.urls.empty());
  EXPECT_EQ(messenger_.texts().size(), messages);
  ASSERT_NE(ShownWindowHelp(), nullptr);
  ShownWindowHelp()->close();

  // Another tab hides the guide.
  w->SelectTab(0);
  EXPECT_FALSE(panel->isVisibleTo(w));
}

}  // namespace
}  // namespace zelq
