// The imports of the main menu "コメント(&C)" in the started program: the
// sub-menus of the command registry, and a race-comment import chosen
// there, answered in the file chooser and "処理の選択", shown on the race
// card of a generated season.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "../../app/ui/started_program.h"
#include "../../screens/racecard/card/ui/card_window_fixture.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "support/fake_common_dialogs.h"
#include "userdata/comment_import.h"
#include "userdata/ui/comment_choice_dialog.h"

namespace zelq {
namespace {

// Finds a sub-menu by its exact caption, including the "&" mnemonic. Actions without a menu are
// passed over even if their caption matches, and null means not found, so callers assert on the
// result before using it.
QMenu* ChildMenu(const QList<QAction*>& actions, const QString& caption) {
  for (QAction* a : actions) {
    if (a->menu() != nullptr && a->text() == caption) return a->menu();
  }
  return nullptr;
}

// Separators are written as "-", so comparing the list checks the grouping and order of the
// entries as well as their captions.
QStringList Captions(QMenu* menu) {
  QStringList out;
  for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return out;
}

TEST(CommentImportWindowTest, TheCommentMenuHoldsTheImportsInItsSubMenus) {
  test::StartedProgram program;
  QMenu* comments =
      ChildMenu(program.window().menuBar()->actions(), QStringLiteral("コメント(&C)"));
  ASSERT_NE(comments, nullptr);
  QMenu* imports =
      ChildMenu(comments->actions(), QStringLiteral("ファイルからのコメント等の一括登録"));
  QMenu* workData = ChildMenu(comments->actions(), QStringLiteral("ワークデータを読み込む"));
  ASSERT_NE(imports, nullptr);
  ASSERT_NE(workData, nullptr);
  EXPECT_EQ(Captions(imports),
            (QStringList{"騎手コメントのインポート", "調教師コメントのインポート",
                         "馬コメントのインポート", "レースコメントのインポート", "-", "レース印１",
                         "レース印２", "レース印３", "-", "予想コメントのインポート",
                         "結果コメントのインポート", "-", "KOL関係者コメントのインポート",
                         "KOL次走へのメモのインポート"}));
  EXPECT_EQ(Captions(workData), (QStringList{"レース検索で一覧　(レースID+データ)",
                                             "馬データ検索で一覧　(馬名/血統登録番号+データ)"}));
  // This entry is a command of the comment menu itself, not of a sub-menu. Its caption begins with
  // a full-width space, which the exact comparison needs.
  bool search = false;
  for (QAction* a : comments->actions())
    search = search || a->text() == QStringLiteral("　レースIDリストファイルで検索");
  EXPECT_TRUE(search);
}

TEST(CommentImportWindowTest, TheChoiceDialogKeepsItsSwitchAndJoiningText) {
  test::StartedProgram program;
  test::FakeCommonDialogs dialogs;
  // Stands in for the text prompt that the change button opens; returning true accepts "//" as the
  // joining text.
  dialogs.onText = [](std::string* text) {
    *text = "//";
    return true;
  };
  CommentChoiceRequest request;
  request.mode = 1;
  request.initialChoice = 6;
  request.title = "[x]";
  request.oldComment = "stored";
  request.newComment = "new";
  CommentChoiceWindow w(request);
  EXPECT_FALSE(w.button(kImportAsk)->isEnabled());  // no "毎回選択" for one conflict
  EXPECT_TRUE(w.button(kImportStop)->isDefault());
  // The change button is found by its caption. Its click updates both the setting and the label at
  // once, before any choice is made.
  for (QPushButton* b : w.findChildren<QPushButton*>()) {
    if (b->text() == QStringLiteral("変更")) b->click();
  }
  EXPECT_EQ(program.vlm().MainWindow.CommentSeparator, "//");
  EXPECT_EQ(w.separatorLabel()->text(), QStringLiteral("//"));
  w.skipIdenticalBox()->setChecked(false);
  w.button(kImportSkip)->click();
  EXPECT_EQ(w.choice(), kImportSkip);
  // Flag 105 follows the box: unticked above, it is off once a choice has been made.
  EXPECT_FALSE(program.vlm().MainWindow.WindowFlag.IsOn(105));
}

TEST(CommentImportWindowTest, ARaceCommentImportIsShownOnTheRaceCard) {
  test::StartedProgram program;
  program.window().show();
  TMden* card = test::OpenGeneratedCard(program.session());
  ASSERT_NE(card, nullptr);
  const std::string text = SJ(u8"内枠先行有利の馬場");
  const std::filesystem::path file = program.dir() / "race-comments.csv";
  // One import line is "RX" with the race key, a comma and the text. The key comes from the open
  // card, so the comment belongs to the race on screen.
  test::WriteAll(file, "RX" + card->card().raceKey + "," + text + "\r\n");

  bool stayedOn = false;
  // The answers are nested in the order the dialogs open. The one for the choice dialog must be
  // set up before accept() lets the import go on, and the outer one before the command is
  // triggered.
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    d->nameEdit()->setText(ToQString(PathToSjis(file)));
    test::AnswerModal<CommentChoiceWindow>([&](CommentChoiceWindow* c) {
      stayedOn = c->skipIdenticalBox()->isChecked();
      c->button(kImportOverwrite)->click();
    });
    d->accept();
  });
  QAction* item = nullptr;
  for (QAction* a : program.window().findChildren<QAction*>(QStringLiteral("mmLoadRaceComm"))) {
    // The object name alone may match several actions, so the one whose data is 0 is taken.
    if (a->data().toInt() == 0) item = a;
  }
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(program.window());

  EXPECT_TRUE(stayedOn);  // "同一内容は自動的にスキップする" starts on
  ASSERT_FALSE(program.messenger().texts().empty());
  // Overwrite was chosen, yet the summary counts one comment added, with the other counts left at
  // their defaults.
  EXPECT_EQ(program.messenger().texts().back(),
            CommentImportSummary(CommentImportKind::kRace, {.added = 1}));
  // isVisibleTo asks whether the panel would show if the card did, so the result does not depend
  // on the windows around the card.
  EXPECT_TRUE(card->raceCommentPanel()->isVisibleTo(card));
  auto* shown = card->raceCommentPanel()->findChild<QLabel*>(QStringLiteral("lbRaceComm"));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(FromQString(shown->text()), text);
}

}  // namespace
}  // namespace zelq
