// Pages "コメント定型文・設定" and "インターネットリンク" in the started program:
// a template made from the comment editor's "【設定】 定型文の作成" reaches the
// editor's menu and "ComTemp.LST" at the end; a name link made on page 2
// reaches the race card's pop-up.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <string>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "../../screens/racecard/card/ui/card_window_fixture.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_grid_input.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "settings/ui/setenv_comment_page.h"
#include "settings/ui/setenv_link_page.h"
#include "settings/ui/tfm_senv.h"
#include "userdata/comment_state.h"
#include "userdata/ui/comment_edit_dialog.h"

namespace zelq {
namespace {

// Types the texts into the next input boxes "fmInputBox", one each, and
// confirms them.
void AnswerInputBox(QStringList texts, int tries = 5000) {
  // Ends the chain once every text has been used.
  if (texts.isEmpty()) return;
  // The timer fires in the event loop of the box itself, which is why this has to be called before
  // the click that opens the box.
  QTimer::singleShot(tries == 5000 ? 0 : 1, qApp, [texts, tries] {
    QWidget* w = QApplication::activeModalWidget();
    // The settings dialog is modal too, so the name tells whether the input box is in front yet.
    // If it never comes, the retries run out and the texts stay unused.
    if (w == nullptr || w->objectName() != QStringLiteral("fmInputBox")) {
      if (tries > 0) AnswerInputBox(texts, tries - 1);
      return;
    }
    w->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(texts.front());
    // `w` is a plain QWidget here, so the dialog's accept slot is called by its name.
    QMetaObject::invokeMethod(w, "accept");
    // The next text waits for its own box with a fresh count of tries.
    AnswerInputBox(texts.mid(1));
  });
}

// Compares the whole text and gives the first match, or nullptr when no item has it.
QAction* ActionWithText(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions()) {
    if (a->text() == text) return a;
  }
  return nullptr;
}

class CommentLinkPagesWindowTest : public ::testing::Test {
 protected:
  CommentLinkPagesWindowTest() { env_.window().show(); }
  test::StartedProgram env_;
};

TEST_F(CommentLinkPagesWindowTest, ATemplateMadeFromTheEditorReachesItsMenuAndItsFile) {
  TMden* w = test::OpenGeneratedCard(env_.session());
  ASSERT_NE(w, nullptr);
  bool pageShown = false;
  QStringList menuAfter;
  // The answers are nested in the order the dialogs open: the editor by the function key below,
  // the settings by `make`, the input box by "btnCTAdd". Each one is queued before the step that
  // opens its dialog.
  test::AnswerModal<CommentEditDialog>([&](CommentEditDialog* editor) {
    editor->OpenTemplateMenu();
    QAction* make = ActionWithText(editor->templateMenu(), QStringLiteral("【設定】 定型文の作成"));
    ASSERT_NE(make, nullptr);
    // The menu is closed before the settings open over the editor. `make` is triggered later, so
    // the action has to outlive the closing.
    editor->templateMenu()->close();
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      auto* page = dynamic_cast<CommentPage*>(d->page(24));
      ASSERT_NE(page, nullptr);
      // The test selects no tree row here, so the menu item itself has to open the settings at
      // this page.
      pageShown = d->model().activePage() == 24;
      AnswerInputBox({QStringLiteral("内枠有利")});
      page->findChild<QPushButton*>(QStringLiteral("btnCTAdd"))->click();
      EXPECT_EQ(page->list(0)->count(), 1);
      // The four full-width characters count as eight half-width ones, two for each.
      EXPECT_EQ(page->status(0)->text(), QStringLiteral("1/1件 [全角 4 字/半角 8 字]\n内枠有利"));
      d->okButton()->click();
    });
    make->trigger();
    // Opened a second time, after OK, to read the items with the new template among them.
    editor->OpenTemplateMenu();
    for (QAction* a : editor->templateMenu()->actions()) menuAfter << a->text();
    editor->templateMenu()->close();
    editor->reject();
  });
  w->card().FunctionKeyPressed(29);  // Shift+F9: the race comment
  test::Settle(env_.window());
  EXPECT_TRUE(pageShown);
  EXPECT_TRUE(menuAfter.contains(QStringLiteral("「内枠有利」"))) << menuAfter.join('|').toStdString();

  const std::string file = CommentTemplateFileName();
  // Answers Yes to whatever is asked while the window closes, so that close() succeeds. The file
  // is read only after that, since the templates are written at the end of the program.
  env_.messenger().set_fallback(Answer::kYes);
  ASSERT_TRUE(env_.window().close());
  EXPECT_EQ(test::ReadAll(SjisToPath(file)), SJ(u8"内枠有利") + "\r\n");
}

TEST_F(CommentLinkPagesWindowTest, ANameLinkMadeOnItsPageReachesTheCardsPopup) {
  TMden* w = test::OpenGeneratedCard(env_.session());
  ASSERT_NE(w, nullptr);
  env_.vlm().UmaLinkList.items.clear();  // without the built-in ones
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    d->OpenAtPage(2, true);
    auto* page = dynamic_cast<LinkPage*>(d->page(2));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->panel(0)->isHidden());
    EXPECT_TRUE(page->panel(2)->isHidden());
    EXPECT_TRUE(page->grid(0)->isHidden());  // no entry yet
    // One click on "btnILNew0" brings two boxes, first the name and then the address, so both
    // texts are queued together in that order.
    AnswerInputBox({QStringLiteral("テスト"), QStringLiteral("http://t/?q=%DT")});
    page->findChild<QPushButton*>(QStringLiteral("btnILNew0"))->click();
    EXPECT_FALSE(page->grid(0)->isHidden());
    EXPECT_EQ(page->grid(0)->rowCount(), 1);
    d->okButton()->click();
  });
  env_.window().findAction(QStringLiteral("mnSetEnv"))->trigger();
  test::Settle(env_.window());
  // An entry is the name and the address joined by a comma; "%DT" is kept as typed.
  ASSERT_EQ(env_.vlm().UmaLinkList.items, std::vector<std::string>{SJ(u8"テスト") + ",http://t/?q=%DT"});

  // The horse name's cell of the first runner offers it.
  CardGridView* grid = w->grid();
  QStringList found;
  // The test does not assume where the name column is: it tries the columns from the left and
  // stops at the first whose pop-up offers the link.
  for (int column = 0; column < grid->model()->columnCount() && found.isEmpty(); ++column) {
    const QModelIndex cell = grid->model()->index(1, column);
    grid->setCurrentIndex(cell);
    w->gridInput()->PopupMenuAt(grid, grid->visualRect(cell).center());
    auto* menu = w->findChild<QMenu*>(QStringLiteral("pmKetto"));
    // Until a cell has brought up "pmKetto" there is no such menu to find, and the next column is
    // tried.
    if (menu == nullptr) continue;
    menu->close();
    for (QAction* a : menu->actions()) {
      if (a->text().endsWith(QStringLiteral(" を テスト で検索する"))) found << a->text();
    }
  }
  // Exactly one item, as the built-in links were cleared and one link was made.
  ASSERT_EQ(found.size(), 1);
  EXPECT_FALSE(found[0].startsWith(QStringLiteral(" "))) << found[0].toStdString();  // the name first
}

}  // namespace
}  // namespace zelq
