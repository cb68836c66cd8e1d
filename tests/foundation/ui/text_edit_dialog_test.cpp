/*
 * Plays a user in the modal text editor and checks what it leaves behind, both for a file
 * (EditStringDlg) and for a string in memory (EditDataText). Those calls block until the dialog
 * closes, so a test first queues its clicks and typing with WhenShown, then makes the call, then
 * looks at the result, the stored bytes and the refresh codes gathered by Screen. Answers to
 * message boxes have to be scripted before the step that asks for them.
 */
#include "foundation/ui/text_edit_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

#include "foundation/cp932.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/open_text_file.h"
#include "foundation/ui/qt_text.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

// Counts the text-file refresh codes that reach the open screens.
struct Screen : RefreshReceiver {
  void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
  std::vector<int> codes;
};

class TextEditDialogTest : public test::VlmTest {
 protected:
  // The receiver list is given the address of a fixture member, so TearDown has to take it out
  // again before the fixture is destroyed.
  void SetUp() override { env_.vlm().receivers().Add(&screen_); }
  void TearDown() override { env_.vlm().receivers().Remove(&screen_); }
  std::string Name(const std::string& rel) const { return PathToSjis(env_.dir() / rel); }
  std::filesystem::path Path(const std::string& rel) const { return env_.dir() / rel; }

  // Runs `act` on the dialog once it is shown modally.
  static void WhenShown(std::function<void(TextEditDialog*)> act) {
    // A zero timer fires once an event loop runs, which here is the dialog's own modal loop; hence
    // the call comes before EditStringDlg. The lambda holds a copy of act because WhenShown has
    // returned by then, while the test's locals that act refers to are still alive.
    QTimer::singleShot(0, [act] {
      auto* d = qobject_cast<TextEditDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      act(d);
    });
  }

  Screen screen_;
};

TEST_F(TextEditDialogTest, OkStoresTheChangedTextAndAnnouncesIt) {
  WriteAll(Path("diary/memo.txt"), SJ(u8"一行目") + "\r\n");
  QString title;
  bool messageShown = false;
  WhenShown([&](TextEditDialog* d) {
    title = d->windowTitle();
    EXPECT_EQ(d->Text(), SJ(u8"一行目") + "\n");
    messageShown = !d->findChild<QLabel*>()->isHidden();
    d->editor()->setPlainText(ToQString(SJ(u8"書き直し") + "\nsecond"));
    d->accept();
  });
  EXPECT_EQ(EditStringDlg(Name("diary/memo.txt"), SJ(u8"日記"), SJ(u8"説明")), 1);
  EXPECT_EQ(title, ToQString(SJ(u8"日記") + " [ " + Name("diary/memo.txt") + " ]"));
  EXPECT_TRUE(messageShown);
  // Typed "\n" is stored as "\r\n", and the last line gets a line end though none was typed after
  // "second".
  EXPECT_EQ(ReadAll(Path("diary/memo.txt")), SJ(u8"書き直し") + "\r\nsecond\r\n");
  EXPECT_EQ(env_.vlm().LastEditedFile, Name("diary/memo.txt"));
  EXPECT_EQ(screen_.codes, std::vector<int>{kRefreshTextFile});
}

TEST_F(TextEditDialogTest, NewFileInANewFolderAndUnchangedText) {
  QString title;
  bool messageShown = true;
  WhenShown([&](TextEditDialog* d) {
    title = d->windowTitle();
    messageShown = !d->findChild<QLabel*>()->isHidden();
    d->accept();  // nothing typed: nothing stored
  });
  EXPECT_EQ(EditStringDlg(Name("new/a.txt"), "", ""), 1);
  EXPECT_EQ(title, ToQString(SJ(u8"簡易エディタ") + " [ " + Name("new/a.txt") + " ]"));
  EXPECT_FALSE(messageShown);
  EXPECT_FALSE(std::filesystem::exists(Path("new/a.txt")));
  EXPECT_TRUE(screen_.codes.empty());

  WhenShown([&](TextEditDialog* d) {
    d->editor()->setPlainText("x");
    d->accept();
  });
  // The test itself never makes the folder "new", so the save has to.
  EXPECT_EQ(EditStringDlg(Name("new/a.txt"), "", ""), 1);
  EXPECT_EQ(ReadAll(Path("new/a.txt")), "x\r\n");
}

TEST_F(TextEditDialogTest, CancelWithChangesAsks) {
  WriteAll(Path("m.txt"), "old\r\n");
  // One answer is used for each reject: the first returns to the editor, the second closes it with
  // result 0 and the file untouched.
  env_.messenger().Script(Answer::kCancel);  // stay in the editor
  env_.messenger().Script(Answer::kNo);      // then leave without saving
  bool stayed = false;
  WhenShown([&](TextEditDialog* d) {
    d->editor()->setPlainText("new");
    d->reject();
    stayed = d->isVisible();
    d->reject();
  });
  EXPECT_EQ(EditStringDlg(Name("m.txt"), "", ""), 0);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"ファイルの内容が変更されています.保存しますか？"));
  EXPECT_EQ(ReadAll(Path("m.txt")), "old\r\n");

  // Yes turns leaving into saving, so the result is 1 as after OK.
  env_.messenger().Script(Answer::kYes);  // leave and save
  WhenShown([&](TextEditDialog* d) {
    d->editor()->setPlainText("saved");
    d->reject();
  });
  EXPECT_EQ(EditStringDlg(Name("m.txt"), "", ""), 1);
  EXPECT_EQ(ReadAll(Path("m.txt")), "saved\r\n");
}

TEST_F(TextEditDialogTest, FailedSaveKeepsTheEditorOpen) {
  WriteAll(Path("m.txt"), "old\r\n");
  test::FaultyFileSystem faulty;
  faulty.refuseOpenForWrite = true;
  env_.vlm().set_files(&faulty);
  bool stayed = false;
  WhenShown([&](TextEditDialog* d) {
    d->editor()->setPlainText("typed");
    d->accept();
    stayed = d->isVisible();
    // Scripted only after accept has failed, so that it serves the question reject asks about the
    // unsaved text.
    env_.messenger().Script(Answer::kNo);
    d->reject();
  });
  EXPECT_EQ(EditStringDlg(Name("m.txt"), "", ""), 0);
  // The file system is a local of this test and must be detached before it goes out of scope.
  env_.vlm().set_files(nullptr);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(ReadAll(Path("m.txt")), "old\r\n");
  EXPECT_TRUE(screen_.codes.empty());
}

TEST_F(TextEditDialogTest, DataEditorGivesTheTextBack) {
  std::string text = SJ(u8"馬名") + "\r\nline";
  WhenShown([](TextEditDialog* d) {
    EXPECT_EQ(d->Text(), SJ(u8"馬名") + "\nline");
    d->editor()->setPlainText("edited");
    d->accept();
  });
  EXPECT_TRUE(EditDataText(&text));
  // Unlike a saved file, the string gets no line end added.
  EXPECT_EQ(text, "edited");
  WhenShown([](TextEditDialog* d) { d->reject(); });
  EXPECT_FALSE(EditDataText(&text));
  EXPECT_EQ(text, "edited");
}

TEST_F(TextEditDialogTest, BuiltInEditorOption) {
  std::vector<std::string> opened;
  SetSimpleEditorOpener([&](std::string_view name) { opened.emplace_back(name); });
  env_.vlm().MainWindow.WindowFlag.SetOn(35, true);
  OpenTextFile(Name("a.txt"));
  // The opener refers to the local list, so it is cleared before that list dies.
  SetSimpleEditorOpener(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{Name("a.txt")});
}

}  // namespace
}  // namespace zelq
