// The data dump window on the offscreen platform: its size on a screen, the
// caret label, copying and writing the text as the caller gave it, the
// read-only switch and the enlargement that outlives the window.
#include "foundation/ui/data_dump_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A key pressed on `w`, with the text it types.
void Key(QWidget* w, int key, const QString& text = {}) {
  // sendEvent runs the handlers before it returns, so a test can check the outcome right after
  // Key. It does not take ownership either, which is why both events can live on the stack.
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &up);
}

class DataDumpDialogTest : public test::VlmTest {
 protected:
  // The lookup goes by object name, so the buttons' names in the dialog are part of what these
  // tests rely on.
  static QPushButton* Button(DataDumpDialog& d, const char* name) {
    return d.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  // The file chooser answers with a Shift-JIS string, while ReadAll is given the filesystem path.
  // Both have to name the same file under the test's own directory.
  std::string Path(const char* name) const { return PathToSjis(env_.dir() / name); }
};

// The position is half of what the window leaves free: on 1280x1024 that is (1280-1024)/2 = 128
// and (1024-700)/2 = 162. The 1000x700 screen leaves 20 by 50, hence 10 and 25. The same margins
// on 800x600 would give 780 by 550, but there the window fills the whole screen.
TEST_F(DataDumpDialogTest, WindowTakesItsSizeFromTheScreen) {
  struct Case {
    QSize screen;
    QRect window;
  } cases[] = {
      {{1280, 1024}, {128, 162, 1024, 700}},
      {{800, 600}, {0, 0, 800, 600}},  // the minimums win over the screen
      {{1000, 700}, {10, 25, 980, 650}},
      {{1024, 720}, {0, 10, 1024, 700}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataDumpDialog::WindowRect(c.screen), c.window) << c.screen.width() << "x" << c.screen.height();
  }
}

TEST_F(DataDumpDialogTest, CaretLabelCountsLineBreaksAsTheTextHasThem) {
  // The mode is set before each dialog is built, so the test says nothing of a window already open
  // when it changes.
  env_.vlm().DeveloperMode = true;
  DataDumpDialog d;
  d.ShowText(SJ(u8"ABC\r\nあい"));
  auto* pos = d.findChild<QLabel*>(QStringLiteral("lbPos"));
  ASSERT_NE(pos, nullptr);
  // The dialog is never shown here, so isVisible() would be false in both modes. isHidden() tells
  // apart a label that was hidden on purpose.
  EXPECT_FALSE(pos->isHidden());
  // textCursor() returns a copy; moving it does nothing to the view until setTextCursor hands it
  // back.
  QTextCursor c = d.view()->textCursor();
  c.setPosition(3);
  d.view()->setTextCursor(c);
  EXPECT_EQ(FromQString(pos->text()), SJ(u8"カーソル位置 :     4 [ 1行 : 4桁 ]"));
  c.setPosition(5);  // after "あ" on the second line
  d.view()->setTextCursor(c);
  // The document holds the line break as one character, the label counts CR and LF: 3 + 2 + 1
  // characters before the caret give 7. The kana counts as one character, not as its two Shift-JIS
  // bytes, so the column is 2.
  EXPECT_EQ(FromQString(pos->text()), SJ(u8"カーソル位置 :     7 [ 2行 : 2桁 ]"));

  env_.vlm().DeveloperMode = false;
  DataDumpDialog plain;
  EXPECT_TRUE(plain.findChild<QLabel*>(QStringLiteral("lbPos"))->isHidden());
}

// The edit control keeps its line breaks in a form of its own, so getting CR LF back shows that
// the given text was copied. One line break is added at the end.
TEST_F(DataDumpDialogTest, CopyAllTakesTheGivenTextAndSkipsABlankOne) {
  DataDumpDialog d;
  d.ShowText(SJ(u8"ABC\r\nあ"));
  Button(d, "btnCopyAll")->click();
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip, SJ(u8"ABC\r\nあ\r\n"));
  for (const char* blank : {"", "  \r\n "}) {
    // The clipboard is filled anew on each pass, so that a copy of the blank text would show as a
    // change.
    CopyToClipboard("kept");
    d.ShowText(blank);
    Button(d, "btnCopyAll")->click();
    ClipboardText(&clip);
    EXPECT_EQ(clip, "kept") << '"' << blank << '"';
  }
  // Once the user has typed, the memo's own text is what goes.
  d.ShowText("ABC");
  // The memo starts read-only and would ignore the key. The caret goes to the end so that D lands
  // after ABC.
  d.view()->setReadOnly(false);
  d.view()->moveCursor(QTextCursor::End);
  Key(d.view(), Qt::Key_D, QStringLiteral("D"));
  Button(d, "btnCopyAll")->click();
  ClipboardText(&clip);
  EXPECT_EQ(clip, "ABCD\r\n");
}

TEST_F(DataDumpDialogTest, FileOutputWritesTheTextAsOneLineAndAsksOnAnExistingFile) {
  test::FakeCommonDialogs dialogs;
  std::string chosen = Path("dump.txt");
  // The lambda holds `chosen` by reference, so clearing the string further down turns the same
  // chooser into a cancelled one.
  dialogs.onFile = [&](const FileChooserRequest&) { return chosen; };
  DataDumpDialog d;
  d.ShowText(SJ(u8"ABC\r\nあ"));
  Button(d, "btnFileOut")->click();
  ASSERT_FALSE(dialogs.files.empty());
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"出力ファイル名の指定"));
  EXPECT_EQ(test::ReadAll(env_.dir() / "dump.txt"), SJ(u8"ABC\r\nあ\r\n"));

  // The file exists from here on, so each output needs an answer scripted before the click.
  // Appending leaves the text in the file twice, each copy with its own line break.
  env_.messenger().Script(Answer::kAppend);
  Button(d, "btnFileOut")->click();
  EXPECT_EQ(test::ReadAll(env_.dir() / "dump.txt"), SJ(u8"ABC\r\nあ\r\nABC\r\nあ\r\n"));
  env_.messenger().Script(Answer::kOverwrite);
  Button(d, "btnFileOut")->click();
  EXPECT_EQ(test::ReadAll(env_.dir() / "dump.txt"), SJ(u8"ABC\r\nあ\r\n"));
  env_.messenger().Script(Answer::kCancel);
  // The text differs from the file's from here to the end, so a write after either kind of cancel
  // would show in the contents.
  d.ShowText("other");
  Button(d, "btnFileOut")->click();
  EXPECT_EQ(test::ReadAll(env_.dir() / "dump.txt"), SJ(u8"ABC\r\nあ\r\n"));

  chosen.clear();  // the chooser cancelled: nothing is written
  Button(d, "btnFileOut")->click();
  EXPECT_EQ(test::ReadAll(env_.dir() / "dump.txt"), SJ(u8"ABC\r\nあ\r\n"));
}

TEST_F(DataDumpDialogTest, ReadOnlyFollowsThePopupAndItsCheckShowsTheMemo) {
  DataDumpDialog d;
  QAction* readOnly = nullptr;
  for (QAction* a : d.panelMenu()->actions()) {
    if (a->text() == QStringLiteral("Read Only")) readOnly = a;
  }
  ASSERT_NE(readOnly, nullptr);
  ASSERT_TRUE(d.view()->isReadOnly());
  // The menu is never popped up; emitting its signal by hand runs what brings the check into line
  // with the memo. The trigger below turns the check over, so it must start from on.
  emit d.panelMenu()->aboutToShow();
  EXPECT_TRUE(readOnly->isChecked());
  readOnly->trigger();  // off: the user may type
  EXPECT_FALSE(d.view()->isReadOnly());
  // The memo changes without the menu knowing, which leaves the check off until the menu is about
  // to show again.
  d.view()->setReadOnly(true);
  emit d.panelMenu()->aboutToShow();
  EXPECT_TRUE(readOnly->isChecked());
}

TEST_F(DataDumpDialogTest, EnlargementKeepsTheWindowSizeAndOutlivesTheWindow) {
  qreal plain = 0;
  {
    DataDumpDialog d;
    d.resize(900, 640);
    plain = d.view()->font().pointSizeF();
    d.findChild<QCheckBox*>(QStringLiteral("ckbLarge"))->setChecked(true);
    EXPECT_GT(d.view()->font().pointSizeF(), plain);
    EXPECT_EQ(d.size(), QSize(900, 640));
  }
  DataDumpDialog again;
  EXPECT_TRUE(again.findChild<QCheckBox*>(QStringLiteral("ckbLarge"))->isChecked());
  EXPECT_GT(again.view()->font().pointSizeF(), plain);
  // Unticking in the second window has to lead back to the very size the first one had before it
  // was enlarged.
  again.findChild<QCheckBox*>(QStringLiteral("ckbLarge"))->setChecked(false);
  EXPECT_DOUBLE_EQ(again.view()->font().pointSizeF(), plain);
}

TEST_F(DataDumpDialogTest, ShownCentredOnTheScreenAndClosedByEscOrSlash) {
  for (int key : {int(Qt::Key_Escape), int(Qt::Key_Slash)}) {
    DataDumpDialog d;
    d.ShowText("ABC");
    d.show();
    const QRect screen = d.screen()->geometry();
    // WindowRect knows only a size and places the window from 0,0, so the screen's own corner is
    // added for screens that start elsewhere.
    EXPECT_EQ(d.frameGeometry(), DataDumpDialog::WindowRect(screen.size()).translated(screen.topLeft()));
    // The key goes to the memo rather than to the dialog, so the window must close even when its
    // text view receives the key.
    Key(d.view(), key);
    EXPECT_FALSE(d.isVisible()) << key;
    EXPECT_EQ(d.result(), QDialog::Rejected);
  }
}

}  // namespace
}  // namespace zelq
