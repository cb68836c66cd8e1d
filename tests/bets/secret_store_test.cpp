#include "bets/secret_store.h"

#include <gtest/gtest.h>

#include <map>

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets_test_env.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// A secret store in memory; it can refuse, or be a desktop without one.
struct FakeSecretStore : SecretStore {
  std::map<std::string, std::string, std::less<>> values;
  SecretResult answer = SecretResult::kDone;
  SecretResult WriteSecret(std::string_view key, std::string_view value) override {
    if (answer == SecretResult::kDone) values[std::string(key)] = std::string(value);
    return answer;
  }
  bool ReadSecret(std::string_view key, std::string* value) override {
    const auto it = values.find(key);
    if (answer == SecretResult::kNoStore || it == values.end()) return false;
    *value = it->second;
    return true;
  }
  SecretResult DeleteSecret(std::string_view key) override {
    if (answer == SecretResult::kDone) values.erase(std::string(key));
    return answer;
  }
};

class SecretStoreTest : public test::BetsTest {
 protected:
  void SetUp() override { SetSecretStore(&store_); }
  void TearDown() override { SetSecretStore(nullptr); }
  std::filesystem::path Ini() const { return SjisToPath(Vlm().ProgramDir) / "ZELQ.INI"; }
  FakeSecretStore store_;
};

TEST_F(SecretStoreTest, CredentialsGoToTheStoreAndNeverToTheSettingsFile) {
  ASSERT_TRUE(StoreIpatPin(0, "4719"));
  ASSERT_TRUE(StoreIpatPin(2, "0083"));
  ASSERT_TRUE(StoreVideoAccount("viewer-7731", "s3cr3t pass "));
  EXPECT_EQ(IpatPin(0), "4719");
  EXPECT_EQ(IpatPin(1), "");
  EXPECT_EQ(IpatPin(2), "0083");
  EXPECT_EQ(VideoAccountId(), "viewer-7731");
  EXPECT_EQ(VideoAccountPassword(), "s3cr3t pass ");  // the trailing blank is kept

  // An old settings file with scrambled values: they are not read back and
  // the next save drops them.
  test::WriteAll(Ini(), "[DLOG]\r\nDispFlag=97531\r\n[ENTD]\r\nWindowFlag2=6a7b8c\r\nWindowFlag3=1d2e3f\r\n");
  ASSERT_TRUE(Vlm().LoadIniFile());
  EXPECT_EQ(IpatPin(1), "");
  ASSERT_TRUE(Vlm().SaveIniFile());
  const std::string ini = test::ReadAll(Ini());
  ASSERT_FALSE(ini.empty());
  for (const char* trace : {"4719", "0083", "viewer-7731", "s3cr3t", "97531", "6a7b8c", "1d2e3f", "\nDispFlag="}) {
    EXPECT_EQ(ini.find(trace), std::string::npos) << trace;
  }

  ASSERT_TRUE(StoreIpatPin(0, ""));  // an empty value removes it
  EXPECT_EQ(store_.values.count("ipat-pin-a"), 0u);
}

TEST_F(SecretStoreTest, AStoreThatRefusesIsReported) {
  store_.answer = SecretResult::kFailed;
  EXPECT_FALSE(StoreIpatPin(0, "1234"));
  EXPECT_EQ(Messages().back(), SJ(u8"暗証番号等を保存できませんでした"));
  EXPECT_EQ(IpatPin(0), "");
  EXPECT_EQ(Messages().size(), 1u);
}

// Without a secret store on the desktop the values are used for the session
// only: never written to a file, told once, gone at the next start.
TEST_F(SecretStoreTest, WithoutASecretStoreValuesLastOnlyTheSession) {
  for (const bool installed : {true, false}) {
    SCOPED_TRACE(installed);
    Bets().sessionSecrets.clear();
    Bets().sessionSecretsTold = false;
    store_.answer = SecretResult::kNoStore;
    SetSecretStore(installed ? &store_ : nullptr);
    const size_t before = Messages().size();
    ASSERT_TRUE(StoreIpatPin(1, "5820"));
    ASSERT_TRUE(StoreVideoAccount("viewer-9", "pw 9 "));
    EXPECT_EQ(Messages().size(), before + 1);
    EXPECT_NE(Messages().back().find(SJ(u8"このプログラムを終了するまでの間だけ使います")), std::string::npos);
    EXPECT_EQ(IpatPin(1), "5820");
    EXPECT_EQ(VideoAccountPassword(), "pw 9 ");
    EXPECT_TRUE(store_.values.empty());
    ASSERT_TRUE(Vlm().SaveIniFile());
    const std::string ini = test::ReadAll(Ini());
    for (const char* trace : {"5820", "viewer-9", "pw 9"}) EXPECT_EQ(ini.find(trace), std::string::npos) << trace;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(env_.dir().path())) {
      if (!entry.is_regular_file()) continue;
      EXPECT_EQ(test::ReadAll(entry.path()).find("5820"), std::string::npos) << entry.path();
    }
    ASSERT_TRUE(StoreIpatPin(1, ""));
    EXPECT_EQ(IpatPin(1), "");
  }
  // A store that works again takes the value over from the session.
  store_.answer = SecretResult::kDone;
  SetSecretStore(&store_);
  ASSERT_TRUE(StoreVideoAccount("viewer-10", "pw10"));
  EXPECT_EQ(VideoAccountId(), "viewer-10");
  EXPECT_EQ(store_.values["video-account-password"], "pw10");
  EXPECT_TRUE(Bets().sessionSecrets.empty());
}

}  // namespace
}  // namespace zelq
