// The developer tools in the program as main() starts it in developer mode:
// "インターネットダウンロードX" fetches two pages from a local server (a blank
// line and an "ftp:" line between them skipped) into the work box and
// "タグ削除" leaves their texts; the other clean-ups on the work box; "JRA
// サイトチェックサム" opens, works on its boxes and closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/tfm_htdl.h"
#include "settings/ui/tfm_jra_check.h"
#include "support/fake_common_dialogs.h"
#include "support/local_http_server.h"

namespace zelq {
namespace {

// Turns developer mode on in both the session object and the window before triggering the menu
// action. The tool opens as an MDI child, not as a modal dialog, so the trigger returns with it
// still open and it can be looked up among the subwindows. Returns nullptr when none of them is a
// TfmHTDL, so the caller must test the result.
TfmHTDL* OpenHtdl(test::StartedProgram& p) {
  p.vlm().DeveloperMode = true;
  p.window().SetDeveloperMode(true);
  p.window().findAction(QStringLiteral("mmInternetDownloadX"))->trigger();
  for (QMdiSubWindow* s : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmHTDL*>(s)) return w;
  }
  return nullptr;
}

TEST(TfmHtdlWindowTest, FetchesTheListedPagesAndCleansTheirText) {
  test::StartedProgram p;
  std::filesystem::create_directories(SjisToPath(Shared().VelmorDir));
  test::LocalHttpServer server;
  server.bodies["one.html"] = "<html><body><b>First</b> page</body></html>";
  server.bodies["two.html"] = "<p>Second</p>";
  TfmHTDL* w = OpenHtdl(p);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"HTMLダウンロード"));
  w->addressBox()->setPlainText(QString::fromStdString(
      server.Base("one.html") + "\n\nftp://127.0.0.1/x\n" + server.Base("two.html")));
  w->button("btnDownload")->click();
  // The whole list is compared, so a repeated or reordered request fails as well.
  EXPECT_EQ(server.requests(), (QList<QByteArray>{"/one.html", "/two.html"}));
  // The pages are joined by a single line break, with none after the last one.
  EXPECT_EQ(w->workBox()->toPlainText(),
            QStringLiteral("<html><body><b>First</b> page</body></html>\n<p>Second</p>"));
  w->button("btnTag")->click();
  // Each page's text ends in a space and the line break between them is gone: "First page "
  // followed by "Second ".
  EXPECT_EQ(w->workBox()->toPlainText(), QStringLiteral("First page Second "));

  // The second "b" goes and the first keeps its place; the blank line stays, and nothing is
  // sorted.
  w->workBox()->setPlainText(Q(u8"b\na\n\nb\n名前 (父)\n  ａ  　x"));
  w->button("btnUnique")->click();
  EXPECT_EQ(w->workBox()->toPlainText(), Q(u8"b\na\n\n名前 (父)\n  ａ  　x"));
  w->button("btnBracket")->click();
  w->button("btnNormalize")->click();
  // Checked after both clicks: "(父)" is gone but the space before it stays, the blank line is
  // dropped, "ａ" becomes a plain "a", and each run of half and full width spaces shrinks to one.
  EXPECT_EQ(w->workBox()->toPlainText(), Q(u8"b\na\n名前 \n a x"));
  w->button("btnSort")->click();
  EXPECT_EQ(w->workBox()->toPlainText(), Q(u8" a x\na\nb\n名前 "));
  test::FakeCommonDialogs dialogs;
  std::string asked;
  // The string is passed both ways: it arrives holding the default and leaves holding the answer.
  dialogs.onText = [&](std::string* text) {
    asked = *text;
    *text = "2";
    return true;
  };
  w->button("btnCut")->click();
  EXPECT_EQ(asked, "6");  // the default offered
  // The width counts CP932 bytes, not characters: with 2, " a x" loses " a", while "名前 " loses
  // only the two-byte "名". Lines shorter than the width become empty but are not removed.
  EXPECT_EQ(w->workBox()->toPlainText(), Q(u8" x\n\n\n前 "));
  w->workBox()->setPlainText(Q(u8"a、b出演:c"));
  w->button("btnOther")->click();
  // "、" turns into a comma and "出演:" into two tabs.
  EXPECT_EQ(w->workBox()->toPlainText(), QStringLiteral("a,b\t\tc"));
  const size_t said = p.messenger().texts().size();
  w->button("btnPixel")->click();
  ASSERT_EQ(p.messenger().texts().size(), said + 1);
  // The message has to start with a number, as std::stoi throws otherwise; only its sign is
  // checked.
  EXPECT_GT(std::stoi(p.messenger().texts().back()), 0);
  w->button("btnSelectAll")->click();
  EXPECT_EQ(w->workBox()->textCursor().selectedText(), QStringLiteral("a,b\t\tc"));
  w->close();
}

TEST(TfmHtdlWindowTest, CheckSumScreenOpensWorksAndCloses) {
  test::StartedProgram p;
  p.vlm().DeveloperMode = true;
  p.window().SetDeveloperMode(true);
  bool opened = false;
  // Set up before the trigger because the dialog is modal: its handler has to close it before the
  // trigger can return.
  test::AnswerModal<TfmTest>([&](TfmTest* w) {
    opened = true;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("fmTest"));
    w->inputBox()->setPlainText(QStringLiteral("ff\npw01/10"));
    w->button("btnSum")->click();
    // The digits are read as hexadecimal: "ff" gives 255, and the "10" after the slash gives 16.
    EXPECT_EQ(w->outputBox()->toPlainText(), QStringLiteral("ff  255\npw01/10   16   17"));
    w->inputBox()->setPlainText(QStringLiteral("x?CNAME=pw01abc%2F8a&y"));
    w->button("btnPickUp")->click();
    EXPECT_EQ(w->outputBox()->toPlainText(), QString());  // "%2F" only in "SUM計算"
    w->button("btnDescribe")->click();
    // The name is cut out between "CNAME=" and "&", "%2F" is decoded to a slash, and hexadecimal
    // 8a is shown as 138.
    EXPECT_EQ(w->outputBox()->toPlainText(),
              QStringLiteral("pw01abc/8a (138/   ---) ([00]  0/    0/   ---)"));
    w->inputBox()->setPlainText(QStringLiteral("pwb\npwa"));
    w->button("btnMakeLink")->click();
    EXPECT_EQ(w->outputBox()->toPlainText(), QStringLiteral("pwb/00\npwa/00"));
    w->button("btnSort")->click();
    // Sorting works on the input box alone; the output keeps its unsorted lines, which the next
    // button copies back into the input.
    EXPECT_EQ(w->inputBox()->toPlainText(), QStringLiteral("pwa\npwb"));
    w->button("btnBack")->click();
    EXPECT_EQ(w->inputBox()->toPlainText(), QStringLiteral("pwb/00\npwa/00"));
    w->button("btnClear")->click();
    EXPECT_TRUE(w->inputBox()->toPlainText().isEmpty());
    w->button("btnClose")->click();
  });
  p.window().findAction(QStringLiteral("mmTestJraSite"))->trigger();
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace zelq
