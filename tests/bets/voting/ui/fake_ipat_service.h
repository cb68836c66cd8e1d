#pragma once
// A betting service on a local test server for the voting browser's window
// tests: it serves the fixture pages of tests/bets/fixtures/voting/pages at
// the service's page names (the login page, then pw_080_i, pw_020_i, ...),
// records every request, and the voting browser is pointed at it while it
// lives. Nothing of a vote ever leaves the machine.

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <functional>
#include <string>

#include "bets/voting/ui/tfm_ipbl2.h"
#include "support/local_http_server.h"

namespace zelq::test {

class FakeIpatService {
 public:
  FakeIpatService() : server_(Page("login")) {
    server_.contentType = "text/html; charset=utf-8";
    Serve("login.html", "login");
    Serve("pw_080_i.cgi", "kanyu");
    Serve("pw_020_i.cgi", "menu");
    Serve("pw_060_i.cgi", "confirm");
    Serve("pw_070_i.cgi", "result");
    Serve("pw_200_i.cgi", "reference");
    SetVoteBrowserAddresses(server_.Base("ipat/login.html"), server_.Base("lpat/login.html"));
  }
  ~FakeIpatService() { SetVoteBrowserAddresses({}, {}); }
  FakeIpatService(const FakeIpatService&) = delete;
  FakeIpatService& operator=(const FakeIpatService&) = delete;

  static QByteArray Page(const char* name) {
    QFile f(QStringLiteral(ZELQ_VOTE_PAGES "/%1.html").arg(QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The page served at a page name ("pw_070_i.cgi").
  void Serve(const char* path, const char* page) { server_.bodies[path] = Page(page); }
  LocalHttpServer& server() { return server_; }
  // The body of the last POST to the page name, empty when none came.
  QByteArray PostBody(const QByteArray& path) const {
    const QByteArray& all = server_.request();
    const qsizetype at = all.lastIndexOf("POST " + path + " ");
    if (at < 0) return {};
    const qsizetype body = all.indexOf("\r\n\r\n", at);
    const QByteArray head = all.mid(at, body - at).toLower();
    const qsizetype length = head.indexOf("\r\ncontent-length:");
    if (body < 0 || length < 0) return {};
    const qsizetype from = length + 17;
    const qsizetype n = head.mid(from, head.indexOf("\r\n", from) - from).trimmed().toLongLong();
    return all.mid(body + 4, n);
  }

 private:
  LocalHttpServer server_;
};

// Lets the events run until `done` or `ms` (20 seconds) have passed.
inline bool WaitForVoteBrowser(const std::function<bool()>& done, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}
// Until the browser filled the confirmation page (the result "01"), and
// until it reached a final page.
inline bool WaitForVoteFilled(TfmIPBL2& w) {
  return WaitForVoteBrowser([&w] { return w.flow().result().rfind("01", 0) == 0; });
}
inline bool WaitForVoteFinished(TfmIPBL2& w) {
  return WaitForVoteBrowser([&w] { return w.flow().finished(); });
}

}  // namespace zelq::test
