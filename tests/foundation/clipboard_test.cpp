/*
 * Checks line-break conversion, reading, writing and pasting of clipboard text against an
 * in-memory board. SetUp installs the board with SetClipboard, so the helpers under test work on
 * board_. A test fills the board, calls a helper, then looks at the board, the returned text or
 * the pasted lines.
 */
#include "foundation/clipboard.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

class ClipboardTest : public test::VlmTest {
 protected:
  // A clipboard of the test's own, so cases never share one.
  struct Board : ClipboardAccess {
    bool GetText(std::string* t) override {
      *t = text;
      // The result tells whether text was ever set. The copy above runs either way, so a fresh
      // board empties *t.
      return has;
    }
    void SetText(std::string_view t) override {
      text = t;
      has = true;
    }
    std::string text;
    bool has = false;
  };
  void SetUp() override { before_ = SetClipboard(&board_); }
  // board_ dies with the fixture, so the earlier pointer must go back before then.
  void TearDown() override { SetClipboard(before_); }
  Board board_;
  ClipboardAccess* before_ = nullptr;
};

TEST_F(ClipboardTest, LineBreaksBecomeCrLf) {
  EXPECT_EQ(NormalizeLineBreaks("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
  board_.SetText("x\ny");
  std::string text = "old";
  ClipboardText(&text);
  EXPECT_EQ(text, "x\r\ny");
  AppendToClipboard("z");
  EXPECT_EQ(board_.text, "x\r\nyz");
  CopyToClipboard("new");
  EXPECT_EQ(board_.text, "new");
}

TEST_F(ClipboardTest, NoTextGivesNothing) {
  std::string text = "old";
  ClipboardText(&text);
  EXPECT_EQ(text, "");
  std::vector<std::string> lines;
  EXPECT_EQ(PasteClipboardLines(lines, true, true), 0);
  EXPECT_FALSE(env_.progress().shown());
}

TEST_F(ClipboardTest, PastedLinesWithAndWithoutEmptyOnes) {
  board_.SetText("a\n\nb");
  std::vector<std::string> lines = {"kept"};
  EXPECT_EQ(PasteClipboardLines(lines, false, false), 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"kept", "a", "b"}));
  lines.clear();
  EXPECT_EQ(PasteClipboardLines(lines, true, true), 3);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_FALSE(env_.progress().shown());  // shown during, hidden after
  EXPECT_EQ(env_.progress().total(), 6);
  // The last break ends the second line and opens no third: this is "a" plus one empty line.
  board_.SetText("a\r\n\r\n");
  lines.clear();
  EXPECT_EQ(PasteClipboardLines(lines, true, false), 2);
}

}  // namespace
}  // namespace zelq
