// The browser window "ブラウザ" in the program as main() starts it, over a
// local test server (no outside page is ever loaded): a keyword typed into
// the main window's help search reaches the server as a POST of the form's
// bytes and the window shows the answer under the online-help caption; a
// second search goes to the same window; the text size, the bounds kept at
// closing and the connection messages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <string>

#include "app/help_search.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/tfm_brows.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_launcher.h"
#include "support/local_http_server.h"

namespace zelq {
namespace {

QList<TfmBROWS*> BrowserWindows() {
  QList<TfmBROWS*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* b = qobject_cast<TfmBROWS*>(w); b != nullptr && b->isVisible()) found << b;
  }
  return found;
}

// Lets the events run until `done` or 20 seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

void Search(MainWindow& main, const char* box, const char* button, const QString& text) {
  auto* combo = main.findChild<QComboBox*>(QString::fromLatin1(box));
  ASSERT_NE(combo, nullptr);
  combo->setEditText(text);
  main.findChild<QToolButton*>(QString::fromLatin1(button))->click();
}

const QByteArray kAnswerPage =
    "<html><head><title>Answer</title></head><body><p>found</p></body></html>";

TEST(TfmBrowsWindowTest, HelpSearchPostsItsFormAndReusesTheOpenWindow) {
  test::StartedProgram p;
  test::FakeLauncher launcher;
  test::LocalHttpServer server(kAnswerPage);
  server.contentType = "text/html";
  TVLM& v = p.vlm();
  HelpSearch().HelpSearchUrl = server.Base("search");

  Search(p.window(), "cbHelpWord", "spbScanHelpWord", QStringLiteral("abc"));
  ASSERT_EQ(BrowserWindows().size(), 1);
  TfmBROWS* w = BrowserWindows().first();
  EXPECT_EQ(w->windowTitle(), Q(u8"オンラインヘルプ for ZELQ"));
  EXPECT_EQ(v.BrowserWindowCount, 1);
  ASSERT_TRUE(WaitFor([&] { return w->windowTitle() == Q(u8"◆ヘルプ:Answer"); }))
      << w->windowTitle().toStdString();
  EXPECT_TRUE(w->core().HelpMode);
  const QByteArray first = server.request();
  EXPECT_TRUE(first.startsWith("POST /search HTTP/1.1\r\n")) << first.toStdString();
  EXPECT_TRUE(first.contains("Content-Type: application/x-www-form-urlencoded\r\n"))
      << first.toStdString();
  EXPECT_TRUE(first.contains("\r\n\r\nkeyword=%61%62%63")) << first.toStdString();
  EXPECT_EQ(v.HelpWordHistory.items.at(0), "abc");
  EXPECT_FALSE(w->button("btnSource")->isVisible());  // developer mode only
  EXPECT_FALSE(w->button("btnStop")->isEnabled());

  // A sentence search goes to the same window.
  Search(p.window(), "cbHelpSentence", "spbScanHelpSentence", QStringLiteral("x y"));
  EXPECT_EQ(BrowserWindows().size(), 1);
  // (The engine may ask for the page's icon in between.)
  EXPECT_TRUE(WaitFor([&] { return server.request().contains("\r\n\r\nsentence=%78%20%79"); }))
      << server.request().toStdString();
  EXPECT_EQ(v.HelpSentenceHistory.items.at(0), "x y");
  EXPECT_EQ(v.BrowserWindowCount, 1);

  // The text size: the largest, kept at closing; the window's place too.
  w->textSizeBox()->setCurrentIndex(4);
  EXPECT_DOUBLE_EQ(w->zoom(), 1.5);
  w->topmostBox()->setChecked(true);
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  w->resize(700, 500);
  w->move(40, 50);
  // The bounds kept are the framed window's.
  const QRect framed = w->frameGeometry();
  QPointer<TfmBROWS> closing(w);
  w->button("btnClose")->click();
  EXPECT_EQ(v.BrowserWindowCount, 0);
  EXPECT_EQ(v.MainWindow.WindowFlag2.At(kBrowserTextSizeFlag), '4');
  EXPECT_EQ(v.MainWindow.BrowsLeft, 40);
  EXPECT_EQ(v.MainWindow.BrowsTop, 50);
  EXPECT_EQ(v.MainWindow.BrowsWidth, framed.width());
  EXPECT_EQ(v.MainWindow.BrowsHeight, framed.height());
  ASSERT_TRUE(WaitFor([&] { return closing.isNull(); }));

  // Without a window a new search opens a new one.
  Search(p.window(), "cbHelpWord", "spbScanHelpWord", QStringLiteral("abc"));
  ASSERT_EQ(BrowserWindows().size(), 1);
  EXPECT_EQ(BrowserWindows().first()->textSizeBox()->currentIndex(), 4);
  EXPECT_EQ(BrowserWindows().first()->frameGeometry(), framed);
  BrowserWindows().first()->close();
}

TEST(TfmBrowsWindowTest, WithoutAConnectionOpeningClosesAndUpdatingStays) {
  test::StartedProgram p;
  test::FakeLauncher launcher;
  test::LocalHttpServer server(kAnswerPage);
  server.contentType = "text/html";
  TVLM& v = p.vlm();
  launcher.online = false;
  const size_t said = p.messenger().texts().size();
  EXPECT_FALSE(OpenBrowserWindow(server.Base("page"), "", "Page"));
  EXPECT_TRUE(BrowserWindows().isEmpty());
  EXPECT_EQ(v.BrowserWindowCount, 0);
  ASSERT_EQ(p.messenger().texts().size(), said + 1);
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"インターネットに接続されていません"));
  // The help search says it before it opens anything.
  HelpSearch().HelpSearchUrl = server.Base("search");
  EXPECT_FALSE(ScanHelpByBrowser("abc", false));
  EXPECT_TRUE(BrowserWindows().isEmpty());

  launcher.online = true;
  EXPECT_TRUE(OpenBrowserWindow(server.Base("page"), "", "Page"));
  ASSERT_EQ(BrowserWindows().size(), 1);
  TfmBROWS* w = BrowserWindows().first();
  ASSERT_TRUE(WaitFor([&] { return !server.requests().isEmpty() && w->pageTitle() == "Answer"; }));
  EXPECT_TRUE(server.request().startsWith("GET /page HTTP/1.1\r\n"));
  // Not the online help: the caption given stays.
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Page"));
  launcher.online = false;
  w->UpdateClick();
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"インターネットに接続されていません"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->Navigate(server.Base("other"), ""));
  EXPECT_TRUE(w->isVisible());
  w->close();
  EXPECT_EQ(v.BrowserWindowCount, 0);
}

TEST(TfmBrowsWindowTest, BackForwardAndThePageSourceInDeveloperMode) {
  test::StartedProgram p;
  test::FakeLauncher launcher;
  test::FakeCommonDialogs dialogs;
  test::LocalHttpServer server;
  server.contentType = "text/html";
  server.bodies["one"] = "<html><head><title>One</title></head><body><p>first</p></body></html>";
  server.bodies["two"] = "<html><head><title>Two</title></head><body><p>second</p></body></html>";
  p.vlm().DeveloperMode = true;
  ASSERT_TRUE(OpenBrowserWindow(server.Base("one"), "", ""));
  TfmBROWS* w = BrowserWindows().first();
  int loaded = 0;
  QObject::connect(w, &TfmBROWS::PageLoaded, w, [&loaded](bool ok) { loaded += ok ? 1 : 0; });
  const auto shown = [&](const char* title, int loads) {
    return WaitFor([&] { return loaded >= loads && w->pageTitle() == title; });
  };
  EXPECT_TRUE(w->button("btnSource")->isVisible());
  ASSERT_TRUE(shown("One", 1));
  // No caption given: none after the page loaded; the address as the hint.
  EXPECT_EQ(w->windowTitle(), QString());
  EXPECT_EQ(w->button("btnUpdate")->toolTip(), QString::fromStdString(server.Base("one")));
  EXPECT_FALSE(w->button("btnBack")->isEnabled());
  EXPECT_EQ(w->core().PageCounter, 0);
  ASSERT_TRUE(w->Navigate(server.Base("two"), ""));
  ASSERT_TRUE(shown("Two", 2));
  EXPECT_EQ(w->core().PageCounter, 1);
  EXPECT_TRUE(WaitFor([&] { return w->button("btnBack")->isEnabled(); }));
  EXPECT_FALSE(w->button("btnForward")->isEnabled());
  w->button("btnBack")->click();
  ASSERT_TRUE(shown("One", 3));
  EXPECT_TRUE(WaitFor([&] { return w->button("btnForward")->isEnabled(); }));
  w->button("btnForward")->click();
  ASSERT_TRUE(shown("Two", 4));
  // Only http and https are followed.
  w->NavigateGet("file:///etc/hostname");
  w->NavigatePost("ftp://127.0.0.1/x", "a=b");
  QApplication::processEvents();
  EXPECT_EQ(w->pageUrl(), QString::fromStdString(server.Base("two")));
  w->button("btnSource")->click();
  ASSERT_TRUE(WaitFor([&] { return !dialogs.captions.empty(); }));
  EXPECT_EQ(dialogs.captions.back(), server.Base("two"));
  EXPECT_EQ(dialogs.texts.back(), "<body><p>second</p></body>");
  w->close();
}

TEST(TfmBrowsWindowTest, KeptOnTheScreenAndAMaximisedWindowKeepsTheBoundsBefore) {
  test::StartedProgram p;
  test::FakeLauncher launcher;
  TVLM& v = p.vlm();
  v.MainWindow.BrowsLeft = 30;
  v.MainWindow.BrowsTop = -20;
  v.MainWindow.BrowsWidth = 50;
  v.MainWindow.BrowsHeight = 300;
  auto* w = new TfmBROWS();
  EXPECT_EQ(w->pos(), QPoint(30, -20));
  w->show();
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(w, &activate);
  // A width of 50 becomes at least what the window's controls need.
  EXPECT_EQ(w->y(), 0);
  EXPECT_GE(w->width(), 100);
  EXPECT_TRUE(v.FreeStandingWindow);
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(w, &deactivate);
  EXPECT_FALSE(v.FreeStandingWindow);
  w->showMaximized();
  w->close();
  EXPECT_EQ(v.MainWindow.BrowsLeft, 30);
  EXPECT_EQ(v.MainWindow.BrowsTop, -20);
  EXPECT_EQ(v.MainWindow.BrowsWidth, 50);
}

}  // namespace
}  // namespace zelq
