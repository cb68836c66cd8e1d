#include "bets/secret_store.h"

#include <gtest/gtest.h>

#include <map>

#include "app/tvlm.h"
#include "bets_test_env.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// A secret store in memory.
struct FakeSecretStore : SecretStore {
  std::map<std::string, std::string, std::less<>> values;
  bool refuse = false;
  bool WriteSecret(std::string_view key, std::string_view value) override {
    if (refuse) return false;
    values[std::string(key)] = std::string(value);
    return true;
  }
  bool ReadSecret(std::string_view key, std::string* value) override {
    const auto it = values.find(key);
    if (it == values.end()) return false;
    *value = it->second;
    return true;
  }
  bool DeleteSecret(std::string_view key) override {
    if (refuse) return false;
    values.erase(std::string(key));
    return true;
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

TEST_F(SecretStoreTest, AStoreThatRefusesOrIsMissingIsReported) {
  store_.refuse = true;
  EXPECT_FALSE(StoreIpatPin(0, "1234"));
  EXPECT_EQ(Messages().back(), SJ(u8"暗証番号等を保存できませんでした"));
  SetSecretStore(nullptr);
  EXPECT_FALSE(StoreVideoAccount("a", "b"));
  EXPECT_EQ(VideoAccountId(), "");
  EXPECT_EQ(Messages().size(), 2u);
}

}  // namespace
}  // namespace zelq
