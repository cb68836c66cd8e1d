// The simple editor "簡易エディタ" in a started program: a text file opened
// through OpenTextFile with the built-in editor on, its save, close and
// delete rules, its kept place, and the string mode of EditTextModal.
#include "app/ui/simple_editor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <filesystem>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/open_text_file.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "session_fixture.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

// Records the refresh codes broadcast, so a test can check both how many there were and which.
struct TextFileScreen : RefreshReceiver {
  void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
  std::vector<int> codes;
};

class SimpleEditorTest : public test::SessionFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s_.Start({}));
    s_.window().show();
    // Open() depends on this flag: with the built-in editor on, OpenTextFile makes a
    // SimpleEditorWindow in the workspace.
    s_.vlm().MainWindow.WindowFlag.SetOn(35, true);
    s_.vlm().receivers().Add(&screen_);
  }
  // screen_ is declared after s_ and so destroyed before it. Removing it here keeps the receiver
  // list from pointing at a dead object while the session ends.
  void TearDown() override { s_.vlm().receivers().Remove(&screen_); }

  std::string Name(const std::string& rel) const { return PathToSjis(dir_ / rel); }
  // Returns nullptr unless exactly one editor is open afterwards, so a refused file and a window
  // left over from an earlier step both show up.
  SimpleEditorWindow* Open(const std::string& rel) {
    OpenTextFile(Name(rel));
    QApplication::processEvents();
    const auto editors = Editors();
    return editors.size() == 1 ? editors[0] : nullptr;
  }
  std::vector<SimpleEditorWindow*> Editors() {
    std::vector<SimpleEditorWindow*> out;
    for (QMdiSubWindow* sub : s_.window().mdiArea()->subWindowList()) {
      if (auto* e = qobject_cast<SimpleEditorWindow*>(sub)) out.push_back(e);
    }
    return out;
  }
  // Goes in at the end through the text cursor, as typed text would, which marks the document as
  // modified.
  void Type(SimpleEditorWindow* e, const char8_t* text) {
    e->editor()->moveCursor(QTextCursor::End);
    e->editor()->insertPlainText(Q(text));
  }

  AppSession s_{clock_, RegisterScreens, &messenger_};
  TextFileScreen screen_;
};

TEST_F(SimpleEditorTest, ClosingAModifiedFile) {
  enum Way { kEsc, kF12, kOnlyClose, kDeleteClose, kShiftF12 };
  // answer is scripted only where asks is true; in the other rows it has no effect. The rows cover
  // saving, discarding and deleting, with and without the question.
  struct Case {
    Way way;
    Answer answer;  // to the save question
    bool asks;
    const char8_t* stored;  // nullptr: the file is gone
    int broadcasts;
  } cases[] = {
      {kEsc, Answer::kNo, true, u8"一行目\r\n", 0},
      {kF12, Answer::kYes, true, u8"一行目\r\n追加\r\n", 1},
      {kOnlyClose, Answer::kNo, false, u8"一行目\r\n", 0},
      {kDeleteClose, Answer::kNo, false, nullptr, 1},
      {kShiftF12, Answer::kNo, false, u8"一行目\r\n追加\r\n", 1},
  };
  for (const Case& c : cases) {
    test::WriteAll(dir_ / "memo.txt", SJ(u8"一行目\r\n"));
    SimpleEditorWindow* e = Open("memo.txt");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), ToQString(SJ(u8"簡易エディタ[") + Name("memo.txt") + "]"));
    Type(e, u8"追加");
    // Cleared after opening and typing, so that only what the closing itself broadcasts is
    // counted.
    screen_.codes.clear();
    const size_t before = messenger_.texts().size();
    if (c.asks) messenger_.Script(c.answer);
    switch (c.way) {
      case kEsc:
        Press(e->editor(), Qt::Key_Escape);
        break;
      case kF12:
        Press(e->editor(), Qt::Key_F12);
        break;
      case kShiftF12:
        Press(e->editor(), Qt::Key_F12, Qt::ShiftModifier);
        break;
      case kOnlyClose:
        e->findChild<QAction*>("mmOnlyClose")->trigger();
        break;
      case kDeleteClose:
        e->findChild<QAction*>("mmDeleteClose")->trigger();
        break;
    }
    QApplication::processEvents();
    EXPECT_TRUE(Editors().empty()) << c.way;
    // The count is compared as well as the text, because the question from an earlier case is
    // still in the list and would otherwise pass for a new one.
    const bool asked =
        messenger_.texts().size() > before &&
        messenger_.texts().back() == SJ(u8"ファイルの内容が変更されています.保存しますか？");
    EXPECT_EQ(asked, c.asks) << c.way;
    if (c.stored == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(dir_ / "memo.txt"));
    } else {
      // Saving turns line breaks into "\r\n" and ends the last line: the editor's "一行目\n追加" is
      // stored as "一行目\r\n追加\r\n".
      EXPECT_EQ(test::ReadAll(dir_ / "memo.txt"), detail::SjisFromU8(c.stored)) << c.way;
    }
    // Compares with a list of that many equal codes, so 0 demands silence and 1 demands one
    // broadcast and no other code.
    EXPECT_EQ(screen_.codes, std::vector<int>(static_cast<size_t>(c.broadcasts), kRefreshTextFile))
        << c.way;
    if (c.broadcasts > 0) EXPECT_EQ(s_.vlm().LastEditedFile, Name("memo.txt"));
  }
}

// A file past the bound opens no window (nothing could then save a part
// of it over the whole) and says why.
TEST_F(SimpleEditorTest, AFileTooLargeIsRefusedWithAMessage) {
  std::filesystem::create_directories(dir_ / "big");
  test::WriteAll(dir_ / "big/huge.txt", "x");
  // One byte past the limit is the smallest size that must be refused; resizing gets there without
  // writing the content.
  std::filesystem::resize_file(dir_ / "big/huge.txt", kMaxEditedFileBytes + 1);
  EXPECT_EQ(Open("big/huge.txt"), nullptr);
  EXPECT_TRUE(Editors().empty());
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"ファイルが大きすぎるため簡易エディタでは開けません. (16MBまで)\r\n\r\n") +
                Name("big/huge.txt"));
}

TEST_F(SimpleEditorTest, AFailedSaveKeepsTheWindowAndItsText) {
  std::filesystem::create_directories(dir_ / "taken");  // a folder where the file would be
  SimpleEditorWindow* e = Open("taken");
  ASSERT_NE(e, nullptr);
  Type(e, u8"消えない");
  e->findChild<QAction*>("mmSaveClose")->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"ファイル[") + Name("taken") + SJ(u8"]の保存ができませんでした"));
  ASSERT_EQ(Editors().size(), 1u);
  // The document must still count as modified after the failed save, or a later close could drop
  // the text without asking.
  EXPECT_TRUE(e->editor()->document()->isModified());
  // Closes without the save question, so no modified editor is left for the end of the session.
  e->findChild<QAction*>("mmOnlyClose")->trigger();
}

TEST_F(SimpleEditorTest, AKeptPlaceOffTheScreenComesBackCentred) {
  TVLM& v = s_.vlm();
  v.MainWindow.WindowFlag2.SetOn(58, true);
  v.Editor = {-5000, 20, 100, 300};
  SimpleEditorWindow* e = Open("new/memo.txt");
  ASSERT_NE(e, nullptr);
  const QRect screen = e->screen()->geometry();
  // The corrected place is kept (the workspace then keeps the window inside).
  EXPECT_EQ(e->width(), 700);
  EXPECT_EQ(v.Editor.WindowWidth, 700);
  // Left -5000 is off the screen, so it is worked out again from the corrected width: on a screen
  // 1920 wide it would be (1920 - 700) / 2 = 610. Top 20 was usable and stays.
  EXPECT_EQ(v.Editor.WindowLeft, (screen.width() - 700) / 2);
  EXPECT_EQ(v.Editor.WindowTop, 20);
  EXPECT_TRUE(e->editor()->toPlainText().isEmpty());  // a new file starts empty
  Type(e, u8"新規");
  Press(e->editor(), Qt::Key_F12, Qt::ShiftModifier);
  // The test itself creates no "new" folder, yet the saved file is read back from there. The
  // single typed line gets its "\r\n" here too.
  EXPECT_EQ(test::ReadAll(dir_ / "new/memo.txt"), SJ(u8"新規\r\n"));
}

TEST_F(SimpleEditorTest, StringModeHandsTheTextBackOnOkOnly) {
  // On OK the text comes back with "\n" breaks even if nothing was typed, and no break is added
  // after the last line. On cancel the caller's string keeps its "\r\n" untouched.
  struct Case {
    bool ok;
    bool typed;
    bool result;
    const char8_t* text;
  } cases[] = {
      {true, false, true, u8"元\n"},
      {true, true, true, u8"元\n足す"},
      {false, true, false, u8"元\r\n"},
  };
  for (const Case& c : cases) {
    std::string text = SJ(u8"元\r\n");
    // All three start as true, so the checks below fail if the callback never ran.
    bool fileMenu = true, menuButton = true, closeButton = true;
    // Has to be set up before EditTextModal, which does not return until the dialog is closed.
    test::AnswerModal<SimpleEditorDialog>([&](SimpleEditorDialog* d) {
      fileMenu = d->findChild<QMenuBar*>() != nullptr;
      menuButton = d->body()->menuButton()->isVisible();
      closeButton = d->body()->closeButton()->isVisible();
      if (c.typed) {
        d->body()->memo()->moveCursor(QTextCursor::End);
        d->body()->memo()->insertPlainText(Q(u8"足す"));
      }
      if (c.ok) {
        d->okButton()->click();
      } else {
        d->findChild<QPushButton*>("btnCancel")->click();
      }
    });
    EXPECT_EQ(EditTextModal(&text), c.result);
    EXPECT_EQ(text, detail::SjisFromU8(c.text));
    EXPECT_FALSE(fileMenu);
    EXPECT_FALSE(menuButton);
    EXPECT_FALSE(closeButton);
  }
}

}  // namespace
}  // namespace zelq
