/*
 * Keeps a second start of the program from going on unasked, using a lock file and a local socket
 * that share one hashed name. MayStart tries the lock first, then asks the user, and on No
 * connects to the running instance. The connection itself is the whole message: no data is sent,
 * and the listening side shows its window for each one.
 */
#include "app/ui/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QWidget>

#include "foundation/messages.h"
#include "foundation/sjis_literal.h"

namespace zelq {

SingleInstance::SingleInstance(const std::string& lockName, QObject* parent) : QObject(parent) {
  // Socket and file names have length limits; the name's hash stays short.
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(lockName), QCryptographicHash::Sha1)
          .toHex()
          .left(24);
  serverName_ = QStringLiteral("zelq-") + QString::fromLatin1(hash);
  lock_ = std::make_unique<QLockFile>(QDir::temp().filePath(serverName_ + QStringLiteral(".lock")));
  // Zero turns off expiry by age, so a lock held for days still counts as held.
  lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
  server_.close();
  if (lock_->isLocked()) lock_->unlock();
}

bool SingleInstance::TryLock() { return lock_->tryLock(0); }

void SingleInstance::ServeRaise(QWidget* window) {
  // On Unix a socket file left by a crash would make listen fail.
  QLocalServer::removeServer(serverName_);
  if (!server_.listen(serverName_)) return;
  connect(&server_, &QLocalServer::newConnection, this, [this, window] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      socket->deleteLater();
      if (window->isMinimized()) window->showNormal();
      window->show();
      window->raise();
      window->activateWindow();
    }
  });
}

bool SingleInstance::RaiseRunning() {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  const bool ok = socket.waitForConnected(1000);
  socket.disconnectFromServer();
  return ok;
}

bool MayStart(SingleInstance& instance, Messenger& messenger) {
  if (instance.TryLock()) return true;
  const Answer a = messenger.Ask(SJ(u8"ZELQ は既に起動しています.\r\n\r\nもう一つ起動しますか？"),
                                 Buttons::kYesNo, Answer::kNo);
  // This instance then runs without holding the lock.
  if (a == Answer::kYes) return true;
  instance.RaiseRunning();
  return false;
}

}  // namespace zelq
