/*
 * Checks the rules behind the comment editor without opening a window. They cover how a memo
 * becomes the single line that is recorded and how its length is counted, how the list of
 * templates becomes a menu, and where the window goes. The bounds work in two steps: a default
 * place is computed from the window and screen sizes, and kept bounds that do not fit the screen
 * are then repaired with the help of that default.
 */
#include "userdata/comment_editor_model.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Line breaks are dropped without a blank in their place, while other control characters turn into
// one blank each. ソ and 表 end in a backslash byte in code page 932, so they show that two-byte
// characters come through whole.
TEST(CommentEditorModelTest, RecordedTextIsOneLine) {
  struct Case {
    std::string memo, recorded;
  } cases[] = {
      {"first\r\nsecond", "firstsecond"},
      {"a\nb\rc", "abc"},
      {"tab\there\x01", "tab here "},
      {SJ(u8"ソ表\r\n示"), SJ(u8"ソ表示")},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordedCommentText(c.memo), c.recorded);
  // Half-width counts bytes, so "ab漢" is 4. The full-width figure is half of that rounded up,
  // which is why the 3 bytes of "abc" give 2.
  EXPECT_EQ(RecordedCountText(SJ(u8"ab漢")), SJ(u8"実際に記録される内容  (全角 2/半角 4 文字)"));
  EXPECT_EQ(RecordedCountText("abc"), SJ(u8"実際に記録される内容  (全角 2/半角 3 文字)"));
  EXPECT_EQ(SingleCommentLengthText(" abc "), SJ(u8"【半角  3 文字】"));
}

TEST(CommentEditorModelTest, TemplateMenu) {
  const std::vector<std::string> templates = {
      "first", " - ", "", "second", "--", "third", SJ(u8"あいうえおかきくけこさしすせそた")};
  const TemplateMenu menu = BuildTemplateMenu(templates);
  EXPECT_EQ(menu.error, "");
  // Seven templates give five entries: the empty one is passed over, and "--" adds no entry but
  // marks the next one as the start of a column. templateIndex keeps pointing into the full list,
  // so "third" is 5 although it is menu entry 3.
  ASSERT_EQ(menu.entries.size(), 5u);
  EXPECT_EQ(menu.entries[0].caption, SJ(u8"「first」"));
  EXPECT_EQ(menu.entries[0].templateIndex, 0);
  EXPECT_EQ(menu.entries[1].kind, TemplateMenuEntry::kSeparator);
  EXPECT_EQ(menu.entries[2].caption, SJ(u8"「second」"));
  EXPECT_FALSE(menu.entries[2].columnBreak);
  EXPECT_TRUE(menu.entries[3].columnBreak);  // "--" starts a column at "third"
  EXPECT_EQ(menu.entries[3].templateIndex, 5);
  // 32 bytes: cut to 30 and marked.
  EXPECT_EQ(menu.entries[4].caption, SJ(u8"「あいうえおかきくけこさしすせそ…」"));
  EXPECT_EQ(TemplateInsertText(templates, 1), "-");
  EXPECT_EQ(TemplateInsertText(templates, 9), "");

  const TemplateMenu none = BuildTemplateMenu({});
  ASSERT_EQ(none.entries.size(), 1u);
  EXPECT_EQ(none.entries[0].kind, TemplateMenuEntry::kNone);
  EXPECT_EQ(none.entries[0].caption, SJ(u8"(入力用定型文は設定されていません)"));

  // 1000 templates are the limit. One more gives the message with the count and no entries at all,
  // not a shortened menu.
  const TemplateMenu tooMany = BuildTemplateMenu(std::vector<std::string>(1001, "t"));
  EXPECT_EQ(tooMany.error, SJ(u8"定型文が多すぎます.(1001)"));
  EXPECT_TRUE(tooMany.entries.empty());
  EXPECT_EQ(BuildTemplateMenu(std::vector<std::string>(1000, "t")).entries.size(), 1000u);
}

TEST(CommentEditorModelTest, EditorBounds) {
  const WindowBounds d = DefaultCommentEditorBounds(400, 300, 1280, 1024);
  EXPECT_EQ(d.left, 396);  // (1280 - 400) div 2 = 440, x 0.9
  EXPECT_EQ(d.top, 326);   // 362 x 0.9 = 325.8
  EXPECT_EQ(DefaultCommentEditorBounds(390, 300, 1280, 1024).left, 400);  // 445 x 0.9 = 400.5: even
  struct Case {
    WindowBounds saved, repaired;
  } cases[] = {
      {{100, 100, 500, 400}, {100, 100, 500, 400}},
      {{100, 100, 150, 400}, {100, 100, 400, 400}},   // too narrow: default width
      {{100, -10, 500, 400}, {100, 312, 500, 400}},   // above the screen: centred top
      {{100, 100, 1400, 400}, {100, 100, 400, 400}},  // wider than the screen + 20
      {{-470, 100, 500, 400}, {390, 100, 500, 400}},  // left below 40 - width
      {{100, 990, 500, 90}, {100, 362, 500, 300}},    // too low and too short
  };
  // The size is repaired first and the position is then centred with the repaired size, without
  // the factor 0.9 of the default place. In the last row height 90 becomes 300, and top 990
  // becomes (1024 - 300) / 2 = 362. In the third row the height 400 is kept, so the top is (1024 -
  // 400) / 2 = 312.
  for (const Case& c : cases) {
    const WindowBounds r = RepairKeptBounds(c.saved, d, 1280, 1024);
    EXPECT_EQ(r.left, c.repaired.left);
    EXPECT_EQ(r.top, c.repaired.top);
    EXPECT_EQ(r.width, c.repaired.width);
    EXPECT_EQ(r.height, c.repaired.height);
  }
}

}  // namespace
}  // namespace zelq
