// The old-format comments in the started program: the sub-menu
// "旧仕様コメントの一括変換コピー" of "コメント(&C)", and the start-up offer
// made once the main window shows, taken: the old forecast comments are in
// the store afterwards, and the next start asks nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "../../app/ui/started_program.h"
#include "../comment_test_env.h"
#include "foundation/sjis_literal.h"
#include "support/temp_dir.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// The sub-menu of `caption` among the actions.
QMenu* OldCommentsMenu(const QList<QAction*>& actions, const QString& caption) {
  for (QAction* a : actions) {
    if (a->menu() != nullptr && a->text() == caption) return a->menu();
  }
  return nullptr;
}

TEST(OldCommentWindowTest, TheConversionMenuAndTheStartUpOffer) {
  test::StartedProgram program;
  QMenu* comments =
      OldCommentsMenu(program.window().menuBar()->actions(), QStringLiteral("コメント(&C)"));
  ASSERT_NE(comments, nullptr);
  QMenu* convert =
      OldCommentsMenu(comments->actions(), QStringLiteral("旧仕様コメントの一括変換コピー"));
  ASSERT_NE(convert, nullptr);
  QStringList captions;
  for (QAction* a : convert->actions()) {
    if (!a->isSeparator()) captions << a->text();
  }
  EXPECT_EQ(captions.size(), 12);
  EXPECT_EQ(captions.front(), QStringLiteral("旧仕様の馬コメント(全て)"));
  EXPECT_EQ(captions.back(), QStringLiteral("旧仕様のKOL次走へのメモ(年指定)"));

  // Old forecast comments and no forecast store: offered once shown.
  TVLM& v = program.vlm();
  test::WriteAll(SjisToPath(v.PersonalDataFolder + SJ(u8"MD24A東.DAT")),
                 test::OldRecord("0524A101030" + SJ(u8"差し脚上々")));
  program.window().show();
  program.messenger().Script(Answer::kYes);
  program.session().Shown();
  std::string text;
  EXPECT_TRUE(GetYosKekComment("0524A10103", 0, &text));
  EXPECT_EQ(text, SJ(u8"差し脚上々"));
  EXPECT_EQ(program.messenger().texts().back(),
            "1" + SJ(u8" 件の旧予想コメントを新仕様にコピーしました."));

  // The next start finds the store's folder: no offer.
  program.Restart();
  const size_t said = program.messenger().texts().size();
  program.session().Shown();
  EXPECT_EQ(program.messenger().texts().size(), said);
}

}  // namespace
}  // namespace zelq
