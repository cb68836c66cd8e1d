// The race card's openers of the small text tools in a started program:
// "コースメモを開く(&C)" in the simple editor when the settings file turns the
// built-in editor on, and, in developer mode, "全頭一括してコメントを入力または
// 読み込む" showing every runner's comment of a kind in the CSV viewer.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableView>
#include <QUrl>

#include "../../../../app/ui/session_fixture.h"
#include "app/ui/simple_editor.h"
#include "card_window_fixture.h"
#include "foundation/cp932.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_window.h"
#include "support/temp_dir.h"
#include "userdata/comment_stores.h"
#include "userdata/ui/csv_view_dialog.h"

namespace zelq {
namespace {

using CardBulkCommentsWindowTest = test::SessionFixture;

// [MAIN_WINDOW] WindowFlag as the default, with character 35 (the built-in editor) on.
constexpr const char* kFlagWithEditor =
    "11001100000014111002121111111021101000010111120121001101100011000100000000060100003012"
    "345012000000000110100001102613000000";

TEST_F(CardBulkCommentsWindowTest, TheCourseMemoOpensInTheSimpleEditor) {
  std::filesystem::create_directories(dir_ / "config");
  // The settings file has to exist before the session is created and started, or the card would
  // open with the flag at its default.
  test::WriteAll(dir_ / "config/ZELQ.INI",
                 std::string("[MAIN_WINDOW]\r\nWindowFlag=") + kFlagWithEditor + "\r\n");
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);
  ASSERT_NE(w, nullptr);
  w->findChild<QAction*>(QStringLiteral("mmCourseMemo"))->trigger();
  // Lets pending window events run before the list of sub-windows is searched.
  QApplication::processEvents();
  SimpleEditorWindow* editor = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    // The editor is itself a QMdiSubWindow, so the cast is tried on the sub-window and not on its
    // inner widget.
    if (auto* e = qobject_cast<SimpleEditorWindow*>(sub)) editor = e;
  }
  ASSERT_NE(editor, nullptr);
  // The name is copied out now because the key press below closes the editor; the pointer must not
  // be used after that.
  const std::string file = editor->fileName();
  ASSERT_FALSE(file.empty());
  editor->editor()->insertPlainText(Q(u8"内回り"));
  // Shift+F12 saves and closes in one step: the file holds the typed text with a CR LF added, and
  // no editor is left among the sub-windows.
  Press(editor->editor(), Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_EQ(test::ReadAll(SjisToPath(file)), SJ(u8"内回り\r\n"));
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    EXPECT_EQ(qobject_cast<SimpleEditorWindow*>(sub), nullptr);
  }
}

TEST_F(CardBulkCommentsWindowTest, EveryRunnersHorseCommentInTheCsvViewer) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);
  ASSERT_NE(w, nullptr);
  const RaceCard& card = w->card();
  ASSERT_GE(card.runnerCount, 2);
  const O_UD& first = card.runners[0];
  // The comment is stored under the horse's code before the viewer opens, so that it can be
  // expected in the first runner's line.
  ASSERT_TRUE(SetUmaComment(first.OUIndex.UXCode.str(), SJ(u8"一番の馬"), false));
  // The lines differ in length on purpose: 3 fields and 2. The count expected after the drop is 2
  // lines with 3 items, so the longest line decides.
  test::WriteAll(dir_ / "drop.csv", "a,b,c\r\nd,e\r\n");

  auto* menu = w->findChild<QMenu*>(QStringLiteral("mmMarkComment"));
  ASSERT_NE(menu, nullptr);
  auto* all = w->findChild<QMenu*>(QStringLiteral("mmEntAllComm"));
  ASSERT_NE(all, nullptr);
  s.vlm().DeveloperMode = false;
  // The visibility of the entry is set when the menu is about to show. Emitting the signal runs
  // that step without a popup, and it must be repeated after each change of the mode.
  emit menu->aboutToShow();
  EXPECT_FALSE(all->menuAction()->isVisible());
  s.vlm().DeveloperMode = true;
  emit menu->aboutToShow();
  EXPECT_TRUE(all->menuAction()->isVisible());

  std::vector<QString> labels;
  QString comment, count, dropped;
  // The answer is set up before the action is triggered, since the modal dialog holds up trigger()
  // until it is accepted. The values are copied into locals because the dialog is only at hand
  // inside the callback.
  test::AnswerModal<CsvViewDialog>([&](CsvViewDialog* d) {
    EXPECT_EQ(d->windowTitle(), Q(u8"CSVデータ読込"));
    QAbstractItemModel* m = d->grid()->model();
    // Row 0 is skipped, so labels[n - 1] belongs to model row n and runner n. Column 0 holds the
    // label, column 1 the comment.
    for (int r = 1; r < m->rowCount(); ++r) labels.push_back(m->index(r, 0).data().toString());
    comment = m->index(1, 1).data().toString();
    count = d->countLabel()->text();
    // A dropped file replaces the lines without a question.
    QMimeData data;
    // The events keep only a pointer to the data, which must outlive both sendEvent calls.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString((dir_ / "drop.csv").string()))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d, &drop);
    dropped = d->countLabel()->text();
    d->accept();
  });
  w->findChild<QAction*>(QStringLiteral("mmEntAllComm10"))->trigger();
  ASSERT_EQ(labels.size(), static_cast<size_t>(card.runnerCount));
  for (int n = 1; n <= card.runnerCount; ++n) {
    const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
    // A runner in frame 1 with number 1 on the first line gives " 1:１枠 1番 ", with the frame in
    // full-width digits and the number padded to two places. Frame 0 has no digit and reads "仮枠".
    // Only this beginning is compared; the text after it is left open.
    const std::string frame =
        r.OUWakuban > 0 ? ZenkakuDigits(r.OUWakuban) + SJ(u8"枠") : SJ(u8"仮枠");
    char head[8];
    std::snprintf(head, sizeof head, "%2d:", n);
    char number[8];
    std::snprintf(number, sizeof number, "%2d", r.OUUmaban);
    EXPECT_TRUE(labels[static_cast<size_t>(n - 1)].startsWith(
        ToQString(head + frame + number + SJ(u8"番 "))))
        << labels[static_cast<size_t>(n - 1)].toStdString();
  }
  EXPECT_EQ(comment, Q(u8"一番の馬"));
  // One item per line: the label column is not counted.
  EXPECT_EQ(count, Q(u8"データ数 %1 件 / 項目数 1").arg(card.runnerCount));
  EXPECT_EQ(dropped, Q(u8"データ数 2 件 / 項目数 3"));
  // The empty case is tested first because back() on an empty list is undefined. Other messages
  // may have been shown, but the last must not be the question about clearing.
  EXPECT_TRUE(messenger_.texts().empty() ||
              messenger_.texts().back() !=
                  SJ(u8"現在のデータがクリアされますが、よろしいですか？"));
}

}  // namespace
}  // namespace zelq
