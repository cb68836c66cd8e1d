// The downloader against local servers that answer as servers do when they
// fail: too big, endless, cut short, trickling, silent, or sending the
// client to another host. Whatever happens, the old file is either replaced
// by the whole answer or kept as it was.
#include "foundation/ui/qt_downloader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHostAddress>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "foundation/cp932.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

constexpr qint64 kCap = 1 << 20;

DownloadLimits SmallLimits(DownloadKind) { return {kCap, 1500, 30000}; }

// A loopback server whose answer to a path is written by a handler.
class ScriptedServer {
 public:
  using Handler = std::function<void(QTcpSocket*)>;
  ScriptedServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* s = server_.nextPendingConnection();
      auto request = std::make_shared<QByteArray>();
      QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, request] {
        *request += s->readAll();
        if (!request->contains("\r\n\r\n")) return;
        const QByteArray path = request->split(' ').value(1);
        requests.append(path);
        request->clear();
        const auto it = handlers.find(path);
        if (it == handlers.end()) {
          s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
          s->disconnectFromHost();
          return;
        }
        it->second(s);
      });
    });
  }
  std::string Url(const char* path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }
  QByteArray Origin() const {
    return "http://127.0.0.1:" + QByteArray::number(server_.serverPort());
  }

  std::map<QByteArray, Handler> handlers;
  QList<QByteArray> requests;

 private:
  QTcpServer server_;
};

void Answer(QTcpSocket* s, const QByteArray& head, const QByteArray& body) {
  s->write("HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body);
  s->disconnectFromHost();
}

QByteArray WholeAnswer(const QByteArray& body) {
  return "200 OK\r\nContent-Length: " + QByteArray::number(body.size());
}

// Sends `count` chunks of `chunk`, one every `everyMs`, then closes.
void Trickle(QTcpSocket* s, const QByteArray& head, QByteArray chunk, int count, int everyMs) {
  s->write("HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n");
  auto* timer = new QTimer(s);
  auto left = std::make_shared<int>(count);
  QObject::connect(timer, &QTimer::timeout, s, [s, timer, chunk, left] {
    if (s->state() != QAbstractSocket::ConnectedState || (*left)-- <= 0) {
      timer->stop();
      s->disconnectFromHost();
      return;
    }
    s->write(chunk);
  });
  timer->start(everyMs);
}

class QtDownloaderTest : public test::VlmTest {
 protected:
  QtDownloaderTest() : target_(env_.dir() / "dl" / "got.lzh") {
    std::filesystem::create_directories(target_.parent_path());
    test::WriteAll(target_, "old");
    owner_ = std::make_unique<QWidget>();
    owner_->resize(600, 400);
  }
  bool Fetch(const char* path, bool quiet = true) {
    QtDownloader d(owner_.get(), SmallLimits);
    return d.Download(server_.Url(path), PathToSjis(target_), quiet, DownloadKind::kArchive);
  }
  // The file as it was, and no temporary file left beside it.
  void ExpectOldKept() {
    EXPECT_EQ(test::ReadAll(target_), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target_.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
  }

  ScriptedServer server_;
  std::filesystem::path target_;
  std::unique_ptr<QWidget> owner_;
};

TEST_F(QtDownloaderTest, AWholeAnswerReplacesTheFile) {
  server_.handlers["/a"] = [](QTcpSocket* s) { Answer(s, WholeAnswer("new bytes"), "new bytes"); };
  server_.handlers["/endless"] = [](QTcpSocket* s) {
    Trickle(s, "200 OK", QByteArray(1000, 'x'), 20, 5);
  };
  EXPECT_TRUE(Fetch("/a", false));
  EXPECT_EQ(test::ReadAll(target_), "new bytes");
  // Without Content-Length the answer ends when the server closes.
  EXPECT_TRUE(Fetch("/endless"));
  EXPECT_EQ(test::ReadAll(target_), std::string(20000, 'x'));
}

TEST_F(QtDownloaderTest, AnswersBeyondTheCapOrCutShortKeepTheOldFile) {
  const QByteArray big(kCap + 1, 'b');
  server_.handlers["/told-big"] = [](QTcpSocket* s) {
    // Announced too big: refused before the body.
    s->write("HTTP/1.1 200 OK\r\nContent-Length: 10000000000\r\n\r\n");
  };
  server_.handlers["/big"] = [big](QTcpSocket* s) { Answer(s, "200 OK", big); };
  server_.handlers["/short"] = [](QTcpSocket* s) {
    Answer(s, "200 OK\r\nContent-Length: 100", QByteArray(50, 's'));
  };
  server_.handlers["/error"] = [](QTcpSocket* s) { Answer(s, "500 Oops\r\nContent-Length: 3", "bad"); };
  for (const char* path : {"/told-big", "/big", "/short", "/error", "/none"}) {
    EXPECT_FALSE(Fetch(path)) << path;
    ExpectOldKept();
  }
}

TEST_F(QtDownloaderTest, TheDeadlineEndsATricklingAnswer) {
  // One byte each 100 ms: never stalled, but 60 bytes would take six seconds.
  server_.handlers["/trickle"] = [](QTcpSocket* s) {
    Trickle(s, "200 OK\r\nContent-Length: 60", "t", 60, 100);
  };
  EXPECT_FALSE(Fetch("/trickle"));
  ExpectOldKept();
}

TEST_F(QtDownloaderTest, CancelAndTheOwnerGoingAwayKeepTheOldFile) {
  server_.handlers["/silent"] = [](QTcpSocket* s) {
    s->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nsome");
  };
  QTimer::singleShot(200, owner_.get(), [this] {
    auto* cancel = owner_->findChild<QPushButton*>(QStringLiteral("btnDownloadCancel"));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
  });
  EXPECT_FALSE(Fetch("/silent", false));
  ExpectOldKept();
  EXPECT_EQ(owner_->findChild<QPushButton*>(QStringLiteral("btnDownloadCancel")), nullptr);

  // The window closing while the answer is unfinished: the wait ends, the
  // reply is not whole, nothing is stored.
  QWidget* owner = owner_.get();
  QTimer::singleShot(200, [this] { owner_.reset(); });
  QtDownloader d(owner, SmallLimits);
  EXPECT_FALSE(d.Download(server_.Url("/silent"), PathToSjis(target_), false, DownloadKind::kArchive));
  ExpectOldKept();
}

TEST_F(QtDownloaderTest, RedirectsStayOnTheirOrigin) {
  ScriptedServer other;
  other.handlers["/a"] = [](QTcpSocket* s) { Answer(s, WholeAnswer("elsewhere"), "elsewhere"); };
  server_.handlers["/a"] = [](QTcpSocket* s) { Answer(s, WholeAnswer("here"), "here"); };
  server_.handlers["/same"] = [this](QTcpSocket* s) {
    Answer(s, "302 Found\r\nContent-Length: 0\r\nLocation: " + server_.Origin() + "/a", "");
  };
  server_.handlers["/away"] = [&other](QTcpSocket* s) {
    Answer(s, "302 Found\r\nContent-Length: 0\r\nLocation: " + other.Origin() + "/a", "");
  };
  EXPECT_FALSE(Fetch("/away"));
  ExpectOldKept();
  EXPECT_TRUE(other.requests.empty());
  EXPECT_TRUE(Fetch("/same"));
  EXPECT_EQ(test::ReadAll(target_), "here");
}

}  // namespace
}  // namespace zelq
