// "更新情報確認" in the program as main() starts it, with a local HTTP server
// as the download server: the list shown with its six data panels, a data
// item fetched into the entry folder, the list deleted afterwards, and the
// newest version's button opening the release page; nothing is run.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/tfm_ckud.h"
#include "settings/update_run.h"
#include "support/fake_launcher.h"
#include "support/local_http_server.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

QByteArray UpdateListFixture() {
  QByteArray list = "ZELQ.DLM\r\n20240520\r\n1,5.81,0,Ver5.81,581\r\n2,5.82,1,Ver5.82b,582\r\n";
  for (int i = 1; i <= 7; ++i) {
    const QByteArray n = QByteArray::number(i);
    list +=
        "5,2024052" + n + ",Item " + n + ",About " + n + ",https://h/" + n + ",@d" + n + ".lzh\r\n";
  }
  return list;
}

TEST(TfmCkudWindowTest, ListShownDataFetchedIntoTheEntryFolderAndNothingRun) {
  test::StartedProgram p;
  test::LocalHttpServer server;
  server.bodies["zelq.dlm"] = UpdateListFixture();
  server.bodies["d2.lzh"] = "LZH item 2";
  UpdateSettings().DownloadServer = server.Base("dl/");
  fs::create_directories(SjisToPath(Shared().EntdDir));
  test::FakeLauncher launcher;
  const fs::path list = SjisToPath(Shared().ProgramDir + kDownloadListName);

  bool opened = false;
  test::AnswerModal<TfmCKUD>([&](TfmCKUD* w) {
    opened = true;
    EXPECT_EQ(w->windowTitle(), Q(u8"更新情報確認"));
    EXPECT_TRUE(fs::exists(list));
    for (int n = 1; n <= 6; ++n) {
      auto* panel = w->findChild<QFrame*>(QStringLiteral("plData%1").arg(n));
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(panel->isVisible()) << n;
    }
    // "テスト版を表示する" folds and opens the test panel.
    auto* box = w->testPanel()->findChild<QCheckBox*>(QStringLiteral("ckbShowTest"));
    const bool before = box->isChecked();
    box->click();
    EXPECT_EQ(w->testPanel()->height(), before ? 40 : 207);
    box->click();
    EXPECT_EQ(w->testPanel()->height(), before ? 207 : 40);
    p.messenger().Script(Answer::kYes);
    w->findChild<QFrame*>(QStringLiteral("plData2"))
        ->findChild<QPushButton*>(QStringLiteral("btnDownload"))
        ->click();
  });
  ASSERT_TRUE(Commands().Run("mmCheckUpdate", 0, OpenContext{0, &p.window()}));
  test::Settle(p.window());
  ASSERT_TRUE(opened);
  EXPECT_EQ(p.messenger().texts()[p.messenger().texts().size() - 2],
            SJ(u8"「Item 2」をダウンロードしますか？"));
  const fs::path fetched = SjisToPath(Shared().EntdDir) / "d2.lzh";
  EXPECT_EQ(test::ReadAll(fetched), "LZH item 2");
  EXPECT_FALSE(fs::exists(list));

  // The newer official version: its button opens the release page, and
  // nothing is fetched for it.
  const qsizetype requests = server.requests().size();
  opened = false;
  test::AnswerModal<TfmCKUD>([&](TfmCKUD* w) {
    opened = true;
    w->findChild<QPushButton*>(QStringLiteral("btnOfficial"))->click();
  });
  p.window().findAction(QStringLiteral("mmCheckUpdate"))->trigger();
  test::Settle(p.window());
  ASSERT_TRUE(opened);
  EXPECT_EQ(server.requests().size(), requests + 1);  // the list only
  EXPECT_EQ(launcher.urls, std::vector<std::string>{OfficialReleasePage()});
  EXPECT_TRUE(launcher.programs.empty());
  EXPECT_TRUE(launcher.files.empty());
  EXPECT_FALSE(fs::exists(list));

  // "閉じる": nothing chosen, nothing fetched or opened, nothing said.
  const size_t said = p.messenger().texts().size();
  test::AnswerModal<TfmCKUD>(
      [&](TfmCKUD* w) { w->findChild<QPushButton*>(QStringLiteral("btnClose"))->click(); });
  p.window().findAction(QStringLiteral("mmCheckUpdate"))->trigger();
  test::Settle(p.window());
  EXPECT_EQ(server.requests().size(), requests + 2);
  EXPECT_EQ(launcher.urls.size(), 1u);
  EXPECT_EQ(p.messenger().texts().size(), said);
  EXPECT_FALSE(fs::exists(list));
}

// The server's version label, titles and notes are shown as the characters
// they are; only the dialog's own link is markup.
TEST(TfmCkudWindowTest, TheServersTextsAreShownAsText) {
  test::StartedProgram p;
  test::LocalHttpServer server;
  const QByteArray hostile = "<img width=400 height=400 src=x>";
  server.bodies["zelq.dlm"] = "ZELQ.DLM\r\n20240520\r\n1,5.81,0," + hostile + ",581\r\n" +
                              "5,20240521," + hostile + "," + hostile + ",https://h/1,@d1.lzh\r\n";
  UpdateSettings().DownloadServer = server.Base("dl/");
  int shown = 0;
  bool opened = false;
  test::AnswerModal<TfmCKUD>([&](TfmCKUD* w) {
    opened = true;
    for (QLabel* l : w->findChildren<QLabel*>()) {
      if (l->objectName() == QLatin1String("lbLink")) {
        EXPECT_EQ(l->textFormat(), Qt::RichText);
        continue;
      }
      if (!l->text().contains(QString::fromLatin1(hostile))) continue;
      ++shown;
      EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
      EXPECT_LT(l->sizeHint().height(), 200) << l->objectName().toStdString();
    }
    w->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
  });
  p.window().findAction(QStringLiteral("mmCheckUpdate"))->trigger();
  test::Settle(p.window());
  ASSERT_TRUE(opened);
  EXPECT_GE(shown, 3);
}

}  // namespace
}  // namespace zelq
