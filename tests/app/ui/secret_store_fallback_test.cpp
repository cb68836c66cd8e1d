// The program's secret store where the desktop runs no secret service: the
// account values are kept for the run and the user is told once.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include "bets/secret_store.h"
#include "foundation/sjis_literal.h"
#include "started_program.h"

namespace zelq {
namespace {

// A session with a secret service would get the values for good: this test
// is for the desktops without one.
bool SecretServiceOnTheBus() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || bus.interface() == nullptr) return false;
  for (const char* name : {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5"}) {
    if (bus.interface()->isServiceRegistered(QString::fromLatin1(name)).value()) return true;
  }
  return false;
}

TEST(SecretStoreFallbackTest, WithoutASecretServiceThePinIsKeptUntilTheEndAndTheUserToldOnce) {
  if (SecretServiceOnTheBus()) GTEST_SKIP() << "this session runs a secret service";
  test::StartedProgram program;
  const size_t before = program.messenger().texts().size();
  EXPECT_TRUE(StoreIpatPin(0, "1234"));
  EXPECT_TRUE(StoreIpatPin(1, "5678 "));
  EXPECT_EQ(IpatPin(0), "1234");
  EXPECT_EQ(IpatPin(1), "5678 ");
  const auto& texts = program.messenger().texts();
  ASSERT_EQ(texts.size(), before + 1);
  EXPECT_NE(texts.back().find(SJ(u8"このプログラムを終了するまでの間だけ使います")), std::string::npos);
  for (const std::string& t : texts) EXPECT_EQ(t.find(SJ(u8"暗証番号等を保存できませんでした")), std::string::npos);
  // An empty value forgets it.
  EXPECT_TRUE(StoreIpatPin(0, ""));
  EXPECT_EQ(IpatPin(0), "");
}

}  // namespace
}  // namespace zelq
