#include "bets/secret_store.h"

#include <gtest/gtest.h>

#include <map>

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets_test_env.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/fake_secret_store.h"

namespace zelq {
namespace {

using test::FakeSecretStore;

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


// Access values an older settings file held in the clear move into the
// secret store; the file keeps each one until a store has taken it.
TEST_F(SecretStoreTest, ClearAccessValuesMoveIntoTheStoreBeforeTheFileLosesThem) {
  const std::string clear =
      "[IPAT]\r\nIpatNo=1\r\nIpatInetID=AB12CD34\r\nIpatKanyuNo2=61234567\r\nIpatParsNo3=4455\r\n"
      "IpatAccessID2=ACC778\r\nIpatAccountNameB=main\r\n";
  const struct {
    const char* what;
    SecretResult answer;
    bool installed;
    Answer reply;   // to the question about values left in the clear
    bool moved;     // in the store, gone from the file
    bool inFile;
    bool refusal;   // "暗証番号等を保存できませんでした"
    bool asked;
  } cases[] = {
      {"a working store", SecretResult::kDone, true, Answer::kNo, true, false, false, false},
      {"a store that refuses", SecretResult::kFailed, true, Answer::kYes, false, true, true, false},
      {"no store, values removed", SecretResult::kNoStore, true, Answer::kYes, false, false, false,
       true},
      {"no store, values kept", SecretResult::kNoStore, true, Answer::kNo, false, true, false, true},
      {"no store installed yet", SecretResult::kDone, false, Answer::kYes, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store_.values.clear();
    store_.answer = c.answer;
    SetSecretStore(c.installed ? &store_ : nullptr);
    Bets().clearValuesAsked = false;
    env_.messenger().set_fallback(c.reply);
    const size_t told = Messages().size();
    test::WriteAll(Ini(), clear);
    ASSERT_TRUE(Vlm().LoadIniFile());
    // Usable at once in every case.
    EXPECT_EQ(IpatAccessValue(0, IpatAccess::kInetId), "AB12CD34");
    EXPECT_EQ(IpatAccessValue(1, IpatAccess::kKanyuNo), "61234567");
    EXPECT_EQ(IpatAccessValue(2, IpatAccess::kParsNo), "4455");
    EXPECT_EQ(IpatAccessValue(1, IpatAccess::kAccessId), "ACC778");
    EXPECT_EQ(Bets().IpatAccounts[1].Name, "main");
    EXPECT_EQ(Messages().size(), told + (c.refusal ? 1 : 0) + (c.asked ? 1 : 0));
    if (c.asked) {
      EXPECT_NE(Messages().back().find(SJ(u8"暗号化されないまま保存されています")),
                std::string::npos);
      EXPECT_NE(Messages().back().find(SJ(u8"設定ファイルから削除しますか？")), std::string::npos);
    }
    EXPECT_EQ(store_.values.count("ipat-inet-id-a"), c.moved ? 1u : 0u);
    EXPECT_EQ(store_.values.count("ipat-kanyu-no-b"), c.moved ? 1u : 0u);
    EXPECT_EQ(store_.values.count("ipat-pars-no-c"), c.moved ? 1u : 0u);
    EXPECT_EQ(store_.values.count("ipat-access-id-b"), c.moved ? 1u : 0u);
    ASSERT_TRUE(Vlm().SaveIniFile());
    const std::string ini = test::ReadAll(Ini());
    for (const char* line : {"IpatInetID=AB12CD34", "IpatKanyuNo2=61234567", "IpatParsNo3=4455",
                             "IpatAccessID2=ACC778"}) {
      EXPECT_EQ(ini.find(line) != std::string::npos, c.inFile) << line;
    }
    // Removed from the file, still there for this run.
    EXPECT_EQ(IpatAccessValue(1, IpatAccess::kKanyuNo), "61234567");
    EXPECT_NE(ini.find("IpatAccountNameB=main"), std::string::npos);
    EXPECT_NE(ini.find("IpatNo=1"), std::string::npos);
    // The question comes once a run.
    if (c.asked) {
      const size_t before = Messages().size();
      ASSERT_TRUE(Vlm().LoadIniFile());
      EXPECT_EQ(Messages().size(), before);
    }
    Bets().sessionSecrets.clear();
    Bets().unmovedClearValues = {};
  }
  env_.messenger().set_fallback(Answer::kYes);
  // Installing a working store later moves what is still waiting.
  SetSecretStore(nullptr);
  store_.values.clear();
  store_.answer = SecretResult::kDone;
  test::WriteAll(Ini(), clear);
  ASSERT_TRUE(Vlm().LoadIniFile());
  SetSecretStore(&store_);
  EXPECT_EQ(store_.values["ipat-kanyu-no-b"], "61234567");
  ASSERT_TRUE(Vlm().SaveIniFile());
  EXPECT_EQ(test::ReadAll(Ini()).find("61234567"), std::string::npos);
}

TEST_F(SecretStoreTest, AccountNamesByKind) {
  Bets().IpatAccounts[1].Name = SJ(u8"本口座");
  const struct {
    int account, kind;
    const char8_t* text;
  } cases[] = {
      {0, 2, u8"口座Ａ"}, {2, 2, u8"口座Ｃ"}, {0, 0, u8"口座Ａ"}, {0, 1, u8""},   {0, 3, u8""},
      {1, 0, u8"B:本口"}, {1, 1, u8"B:本口"}, {1, 3, u8"本口"},   {3, 2, u8"口座3?"}, {3, 0, u8"不明:3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IpatAccountName(c.account, c.kind), Utf8ToSjis(reinterpret_cast<const char*>(c.text)))
        << c.account << "/" << c.kind;
  }
}

}  // namespace
}  // namespace zelq
