/*
 * Drives the comment editor both through EditComment, which shows it modally and stores the
 * result, and directly through Start and Result. The tests follow text from the memo to the
 * one-line preview and on to the store, and check the delete button, the template menu and the
 * switches that outlive a dialog. Modal answers have to be queued before the call that opens the
 * dialog, because that call returns only after the dialog closes.
 */
#include "userdata/ui/comment_edit_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/tfm_senv.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// The comment editor as the started program installs it.
class CommentEditDialogTest : public ::testing::Test {
 protected:
  // Runs `act` on the editor once it is shown modally.
  static void WhenShown(std::function<void(CommentEditDialog*)> act) {
    // The zero-delay timer fires once an event loop runs, which is the modal dialog's own loop, so
    // the active modal widget is then the editor.
    QTimer::singleShot(0, [act] {
      auto* d = qobject_cast<CommentEditDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      act(d);
    });
  }

  // A new fixture is built for each test, so each gets its own started program.
  test::StartedProgram env_;
};

TEST_F(CommentEditDialogTest, PastedLinesAndTabsAreRecordedAsOneLine) {
  ASSERT_TRUE(SetUmaComment("12345678", " old ", false));
  QString memo, title;
  std::string preview;
  WhenShown([&](CommentEditDialog* d) {
    memo = d->memo()->toPlainText();
    title = d->findChild<QLabel*>()->text();
    d->memo()->setPlainText(QStringLiteral("first\nsecond\tthird"));
    preview = FromQString(d->preview()->text());
    // The line break is dropped and the tab becomes a space, leaving 5 + 6 + 1 + 5 = 17 half-width
    // characters; half of that, rounded up, gives 9 full-width.
    EXPECT_EQ(FromQString(d->countLabel()->text()),
              SJ(u8"実際に記録される内容  (全角 9/半角 17 文字)"));
    d->accept();
  });
  EXPECT_EQ(EditComment("12345678", SJ(u8"馬"), kEditUma), 1);
  // The stored " old " reached the memo without its outer blanks.
  EXPECT_EQ(memo, QStringLiteral("old"));
  EXPECT_EQ(FromQString(title), SJ(u8"馬の馬コメント"));
  EXPECT_EQ(preview, "firstsecond third");
  std::string text;
  GetUmaComment("12345678", &text);
  EXPECT_EQ(text, "firstsecond third");
}

TEST_F(CommentEditDialogTest, DeleteButtonAndBulkMode) {
  CommentEditDialog d;
  // The third field is the bulk mode: true hides the delete button, and starting the same dialog
  // again with false brings it back.
  d.Start({"text", "title", true});
  EXPECT_TRUE(d.deleteButton()->isHidden());
  d.Start({"text", "title", false});
  EXPECT_FALSE(d.deleteButton()->isHidden());
  d.deleteButton()->click();
  const CommentEditorResult r = d.Result();
  EXPECT_TRUE(r.deleted);
  EXPECT_EQ(r.text, "");

  CommentEditDialog cancelled;
  cancelled.Start({"keep me", "title", false});
  cancelled.memo()->setPlainText(QStringLiteral("typed"));
  cancelled.reject();
  // Rejecting gives back the text handed to Start, not what was typed.
  EXPECT_EQ(cancelled.Result().text, "keep me");
  EXPECT_FALSE(cancelled.Result().deleted);
}

TEST_F(CommentEditDialogTest, TemplateMenu) {
  CommentTemplates() = {"  hello ", "-", SJ(u8"二つ目")};
  CommentEditDialog d;
  d.Start({"ab", "t", false});
  d.OpenTemplateMenu();
  QList<QAction*> actions = d.templateMenu()->actions();
  // The "-" line becomes the separator, so the second template is at index 2 and the fixed entries
  // are at 3 and 4.
  ASSERT_EQ(actions.size(), 5);  // two templates, a separator, the fixed tail
  EXPECT_EQ(FromQString(actions[0]->text()), SJ(u8"「hello」"));
  EXPECT_TRUE(actions[1]->isSeparator());
  // "【設定】 定型文の作成": the settings dialog at the template page, without its tree.
  ASSERT_TRUE(actions[4]->isEnabled());
  int page = -1;
  bool tree = true;
  // The answer is set up before the trigger, since the settings dialog is modal.
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* s) {
    page = s->model().activePage();
    tree = s->menuPanel()->isVisible();
    s->reject();
  });
  actions[4]->trigger();
  EXPECT_EQ(page, 24);
  EXPECT_FALSE(tree);
  actions[0]->trigger();
  d.templateMenu()->close();
  // The template goes in without its blanks, after the "ab" already there.
  EXPECT_EQ(d.memo()->toPlainText(), QStringLiteral("abhello"));
  EXPECT_EQ(d.preview()->text(), QStringLiteral("abhello"));

  // A "--" line starts a new column: each a menu of its own.
  CommentTemplates() = {"a", "--", "b"};
  d.OpenTemplateMenu();
  d.templateMenu()->close();
  // The column menus are found by object name, numbered from 0.
  auto* first = d.templateMenu()->findChild<QMenu*>(QStringLiteral("pmTemplateColumn0"));
  auto* second = d.templateMenu()->findChild<QMenu*>(QStringLiteral("pmTemplateColumn1"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(first->actions().size(), 1);
  ASSERT_EQ(second->actions().size(), 1);
  EXPECT_EQ(FromQString(first->actions()[0]->text()), SJ(u8"「a」"));
  EXPECT_EQ(FromQString(second->actions()[0]->text()), SJ(u8"「b」"));
  second->actions()[0]->trigger();
  EXPECT_EQ(d.memo()->toPlainText(), QStringLiteral("abhellob"));

  CommentTemplates().assign(1001, "t");
  d.OpenTemplateMenu();
  d.templateMenu()->close();
  // With 1001 templates none is listed; the message gives their count.
  EXPECT_EQ(d.templateMenu()->actions().size(), 2);  // only the fixed tail
  ASSERT_FALSE(env_.messenger().texts().empty());
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"定型文が多すぎます.(1001)"));
}

TEST_F(CommentEditDialogTest, SwitchesAndPlaceAreKept) {
  {
    // The inner block destroys the first dialog, so its switches and bounds must be kept without
    // accept or reject.
    CommentEditDialog d;
    d.findChildren<QCheckBox*>()[0]->setChecked(true);  // keep place
    d.enlargeBox()->setChecked(true);
    EXPECT_EQ(d.scalePercent(), 130);
    d.setGeometry(50, 60, 600, 400);
  }
  EXPECT_TRUE(CommentEditorKeepPlace());
  EXPECT_TRUE(CommentEditorEnlarged());
  EXPECT_EQ(Comments().editorBounds.width, 600);
  CommentEditDialog again;
  // The new dialog has the kept size and scale before Start is called.
  EXPECT_EQ(again.width(), 600);
  EXPECT_EQ(again.scalePercent(), 130);
}

}  // namespace
}  // namespace zelq
