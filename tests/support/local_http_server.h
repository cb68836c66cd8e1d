#pragma once
// A local HTTP server for window tests: it answers every GET or POST with
// the body given for the request's last path part, else with `body` (200,
// of `contentType`), and closes. It
// records the requests, a POST's with its whole form body.
// Downloads of a test reach it instead of the network.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

namespace zelq::test {

class LocalHttpServer {
 public:
  explicit LocalHttpServer(QByteArray body = {}) : body_(std::move(body)) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* s = server_.nextPendingConnection();
      auto* request = new QByteArray;
      QObject::connect(s, &QTcpSocket::disconnected, s, [s, request] {
        delete request;
        s->deleteLater();
      });
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, request] {
        *request += s->readAll();
        const qsizetype end = request->indexOf("\r\n\r\n");
        if (end < 0) return;
        // A body announced by its length has to be there too.
        const QByteArray head = request->left(end).toLower();
        const qsizetype length = head.indexOf("\r\ncontent-length:");
        if (length >= 0) {
          const qsizetype from = length + 17;
          const QByteArray number = head.mid(from, head.indexOf("\r\n", from) - from).trimmed();
          if (request->size() < end + 4 + number.toLongLong()) return;
        }
        request_ += *request;
        const QByteArray path = request->split(' ').value(1);
        requests_.append(path);
        const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
        const auto it = bodies.constFind(name);
        const QByteArray& body = it == bodies.constEnd() ? body_ : *it;
        s->write("HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
                 "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                 "\r\n\r\n" + body);
        s->disconnectFromHost();
      });
    });
  }
  quint16 port() const { return server_.serverPort(); }
  // "http://127.0.0.1:<port>/" + folder.
  std::string Base(const char* folder = "") const {
    return "http://127.0.0.1:" + std::to_string(port()) + "/" + folder;
  }
  // Every request's text, one after the other.
  const QByteArray& request() const { return request_; }
  // The paths asked for.
  const QList<QByteArray>& requests() const { return requests_; }

  QMap<QByteArray, QByteArray> bodies;  // by the path's last part
  QByteArray contentType = "application/octet-stream";

 private:
  QTcpServer server_;
  QByteArray body_, request_;
  QList<QByteArray> requests_;
};

}  // namespace zelq::test
