// F1 help: the online page of a help context and the failure texts.
#include "app/online_help.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/fake_launcher.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(HelpFailureText, KnownCodesAndTheRest) {
  const struct {
    int code;
    std::string text;
  } cases[] = {
      {0, SJ(u8"メモリまたはリソースが不足しています。")},
      {2, SJ(u8"指定されたファイルが見つかりませんでした。")},
      {3, SJ(u8"指定されたパスが見つかりませんでした。")},
      {5, SJ(u8"オペレーティングシステムが、指定されたファイルへのアクセスを拒否しました。")},
      {8, SJ(u8"操作を完了するのに十分なメモリがありません。")},
      {26, SJ(u8"共有違反が発生しました。")},
      {27, SJ(u8"ファイル名の関連付けが不完全または無効です。")},
      {31, SJ(u8"ヘルプの表示ができません．( 31 / No.20003 )")},
  };
  for (const auto& c : cases) EXPECT_EQ(HelpFailureText(c.code, 20003), c.text) << c.code;
}

class OnlineHelpTest : public test::VlmTest {
 protected:
  test::FakeLauncher launcher_;
};

TEST_F(OnlineHelpTest, ModeOneOpensThePageOfTheContext) {
  env_.vlm().HelpMode = 1;
  env_.vlm().HelpHost = "https://help.example";
  EXPECT_TRUE(ShowOnlineHelp(12345));  // unlisted: the general page 10
  ASSERT_EQ(launcher_.urls.size(), 1u);
  EXPECT_EQ(launcher_.urls[0],
            "https://help.example/faq2/userqa.do?user=jravan&faq=faq01_velmor&id=10");
  EXPECT_TRUE(env_.messenger().texts().empty());
}

TEST_F(OnlineHelpTest, FailuresAreToldAndModeTwoLeavesItToTheHelpFile) {
  env_.vlm().HelpMode = 1;
  env_.vlm().HelpHost = "https://help.example";
  launcher_.openOk = false;
  EXPECT_TRUE(ShowOnlineHelp(12345));
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"ヘルプの表示ができません．( 31 / No.12345 )"));
  env_.vlm().HelpHost.clear();
  launcher_.openOk = true;
  EXPECT_TRUE(ShowOnlineHelp(1));
  EXPECT_EQ(env_.messenger().texts().size(), 2u);
  EXPECT_EQ(launcher_.urls.size(), 1u);
  env_.vlm().HelpMode = 2;
  EXPECT_FALSE(ShowOnlineHelp(1));
  EXPECT_EQ(launcher_.urls.size(), 1u);
  EXPECT_EQ(env_.messenger().texts().size(), 2u);
}

}  // namespace
}  // namespace zelq
