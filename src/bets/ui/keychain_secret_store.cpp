#include "bets/ui/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>

#include "bets/secret_store.h"

namespace zelq {
namespace {

const QString kKeychainService = QStringLiteral("zelq");

// Runs a keychain job to its end; its error. A job never falls back to a
// plain file when the desktop has no secret store.
QKeychain::Error RunKeychainJob(QKeychain::Job& job) {
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  job.start();
  loop.exec();
  return job.error();
}

// Whether the session runs a secret service or a wallet that the keychain
// talks to.
bool DesktopSecretServiceRunning() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || bus.interface() == nullptr) return false;
  for (const char* name : {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5"}) {
    if (bus.interface()->isServiceRegistered(QString::fromLatin1(name)).value()) return true;
  }
  return false;
}

SecretResult KeychainResult(QKeychain::Error error) {
  switch (error) {
    case QKeychain::NoError: return SecretResult::kDone;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return SecretResult::kNoStore;
    // Without a secret service (or a session bus) the keychain reports only
    // that something went wrong: that is no store, not a failed one.
    default: return DesktopSecretServiceRunning() ? SecretResult::kFailed : SecretResult::kNoStore;
  }
}

QString KeychainKey(std::string_view key) {
  return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

class KeychainSecretStore final : public SecretStore {
 public:
  SecretResult WriteSecret(std::string_view key, std::string_view value) override {
    QKeychain::WritePasswordJob job(kKeychainService);
    job.setKey(KeychainKey(key));
    job.setBinaryData(QByteArray(value.data(), static_cast<qsizetype>(value.size())));
    return KeychainResult(RunKeychainJob(job));
  }
  bool ReadSecret(std::string_view key, std::string* value) override {
    QKeychain::ReadPasswordJob job(kKeychainService);
    job.setKey(KeychainKey(key));
    if (RunKeychainJob(job) != QKeychain::NoError) return false;
    const QByteArray data = job.binaryData();
    value->assign(data.constData(), static_cast<size_t>(data.size()));
    return true;
  }
  SecretResult DeleteSecret(std::string_view key) override {
    QKeychain::DeletePasswordJob job(kKeychainService);
    job.setKey(KeychainKey(key));
    const QKeychain::Error error = RunKeychainJob(job);
    return error == QKeychain::EntryNotFound ? SecretResult::kDone : KeychainResult(error);
  }
};

}  // namespace

void InstallKeychainSecretStore() {
  static KeychainSecretStore store;
  SetSecretStore(&store);
}

}  // namespace zelq
