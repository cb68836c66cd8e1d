#include "bets/ui/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

#include "bets/secret_store.h"

namespace zelq {
namespace {

const QString kKeychainService = QStringLiteral("zelq");

// Runs a keychain job to its end; false when it failed.
bool RunKeychainJob(QKeychain::Job& job) {
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.setAutoDelete(false);
  job.start();
  loop.exec();
  return job.error() == QKeychain::NoError;
}

QString KeychainKey(std::string_view key) {
  return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

class KeychainSecretStore final : public SecretStore {
 public:
  bool WriteSecret(std::string_view key, std::string_view value) override {
    QKeychain::WritePasswordJob job(kKeychainService);
    job.setKey(KeychainKey(key));
    job.setBinaryData(QByteArray(value.data(), static_cast<qsizetype>(value.size())));
    return RunKeychainJob(job);
  }
  bool ReadSecret(std::string_view key, std::string* value) override {
    QKeychain::ReadPasswordJob job(kKeychainService);
    job.setKey(KeychainKey(key));
    if (!RunKeychainJob(job)) return false;
    const QByteArray data = job.binaryData();
    value->assign(data.constData(), static_cast<size_t>(data.size()));
    return true;
  }
  bool DeleteSecret(std::string_view key) override {
    QKeychain::DeletePasswordJob job(kKeychainService);
    job.setKey(KeychainKey(key));
    return RunKeychainJob(job) || job.error() == QKeychain::EntryNotFound;
  }
};

}  // namespace

void InstallKeychainSecretStore() {
  static KeychainSecretStore store;
  SetSecretStore(&store);
}

}  // namespace zelq
