// F1 help: the online page of a help context.
#include "app/online_help.h"
#include "app/window_help.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/fake_launcher.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// launcher_ stands in for the browser: it lists the addresses it is asked to open and answers with
// openOk.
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

// Where no page opens the program's own help answers: no error number.
TEST_F(OnlineHelpTest, WithoutAnAddressOrABrowserTheOwnHelpAnswers) {
  env_.vlm().HelpMode = 1;
  // An empty host ends the attempt before the launcher is asked, so no address is recorded.
  EXPECT_EQ(env_.vlm().HelpHost, "");  // none named by default
  EXPECT_FALSE(ShowOnlineHelp(1));
  EXPECT_TRUE(launcher_.urls.empty());
  env_.vlm().HelpHost = "https://help.example";
  launcher_.openOk = false;
  EXPECT_FALSE(ShowOnlineHelp(12345));
  // The refused address is still recorded, so the count is 1 here and must stay 1 below.
  EXPECT_EQ(launcher_.urls.size(), 1u);
  // In mode 2 the launcher would now succeed, so the false answer and the unchanged count show
  // that it was not asked at all.
  env_.vlm().HelpMode = 2;
  launcher_.openOk = true;
  EXPECT_FALSE(ShowOnlineHelp(1));
  EXPECT_EQ(launcher_.urls.size(), 1u);
  EXPECT_TRUE(env_.messenger().texts().empty());
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// A bracketed accelerator goes with its brackets, as do trailing dots and everything from the tab
// on. A single & is dropped, while && stands for one real &.
TEST(WindowHelp, CaptionsLoseTheirAcceleratorsAndKeys) {
  const struct {
    const char* caption;
    const char* plain;
  } cases[] = {
      {"ファイル(&F)", "ファイル"},
      {"環境設定(&E)...", "環境設定"},
      {"&Save", "Save"},
      {"A && B", "A & B"},
      {"JV速報成績データをダウンロードする\tF10", "JV速報成績データをダウンロードする"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainCommandCaption(c.caption), c.plain) << c.caption;
}

TEST(WindowHelp, TheTextListsTheKeysAndTheCommands) {
  // The F1 line is added by WindowHelpText itself and is not among the keys given. A command with
  // an empty description is printed without the tab and the dots.
  WindowHelpContent c;
  c.title = "本日集計";
  c.keys = {{"F2", "集計切替"}, {"Shift+F8", "出力"}};
  c.commands = {{"ファイル > 閉じる", ""}, {"[場所]", "場所順に並べ替えます"}};
  EXPECT_EQ(WindowHelpText(c),
            "【本日集計】\n\n"
            "■ファンクションキー\n"
            "  F1\tこのヘルプを表示します\n"
            "  F2\t集計切替\n"
            "  Shift+F8\t出力\n"
            "\n■メニューのコマンド\n"
            "  ファイル > 閉じる\n"
            "  [場所]\t… 場所順に並べ替えます\n");
  // Without commands the menu heading must go too, not stand over an empty list.
  c.commands.clear();
  EXPECT_EQ(WindowHelpText(c).find("メニュー"), std::string::npos);
}

}  // namespace
}  // namespace zelq
