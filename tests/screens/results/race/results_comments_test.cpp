// The results grid's cell texts and its comment editing.
#include "screens/results/race/results_comments.h"

#include <gtest/gtest.h>

#include <deque>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_screen.h"
#include "support/test_vlm.h"
#include "support/answering_editor.h"
#include "userdata/comment_editor_dialog.h"
#include "userdata/comment_state.h"

namespace zelq {
namespace {

using test::AnsweringEditor;

class ResultsCommentsTest : public test::VlmTest {
 protected:
  ResultsCommentsTest() { Comments().editor = &editor_; }
  ~ResultsCommentsTest() override { Comments().editor = nullptr; }
  AnsweringEditor editor_;
};

TEST_F(ResultsCommentsTest, CellTextsOfNamesAndComments) {
  test::StoreResultRace("2024060805020201", '7', 2);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242201"));
  // A name column gives the full name, but nothing when comments are asked.
  EXPECT_EQ(s.EditText(2, 4, false), SJ(u8"ゼルク２"));
  EXPECT_EQ(s.EditText(2, 4, true), "");
  EXPECT_EQ(s.EditText(2, 8, false), SJ(u8"騎手") + "2");
  EXPECT_EQ(s.EditText(0, 4, false), "");
  EXPECT_EQ(s.EditText(3, 4, false), "");
  // A result comment typed through its item is the comment text of the cell.
  editor_.answers.push_back(SJ(u8"直線で伸びた"));
  EXPECT_TRUE(s.EditComment(2, 37));
  ASSERT_EQ(editor_.requests.size(), 1u);
  EXPECT_EQ(editor_.requests[0].title.find(SJ(u8"ゼルク２")) != std::string::npos, true);
  EXPECT_EQ(s.EditText(2, 37, true), SJ(u8"直線で伸びた"));
  EXPECT_EQ(s.EditText(2, 37, false), "");
  EXPECT_EQ(GetItemComment(s.sd(), s.sd().Runners[1], 43), SJ(u8"直線で伸びた"));
  EXPECT_EQ(GetItemComment(s.sd(), s.sd().Runners[0], 37), "");
  // The editor closed without a change stores nothing and asks no repaint.
  EXPECT_FALSE(s.EditComment(2, 37));
  // A previous race without a race comment gives an empty text.
  s.PrepareItem(1, 137);
  EXPECT_EQ(GetItemComment(s.sd(), s.sd().Runners[0], 137), "");
}

TEST_F(ResultsCommentsTest, CheckHorseItemsRefuseOtherHorses) {
  test::StoreResultRace("2024060805020201", '7', 2);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242201"));
  struct Case {
    int item;
    const char8_t* first;
    const char8_t* second;
  } const cases[] = {
      {35, u8"チェック馬の設定日は、チェック馬に対してのみ変更できます",
       u8"設定日を指定した場合は、まずチェック馬に登録して下さい"},
      {36, u8"チェック馬コメントは、チェック馬に対してのみ入力できます",
       u8"コメントを入力した場合は、まずチェック馬に登録して下さい"},
      {42, u8"チェック馬コメントは、チェック馬に対してのみ入力できます",
       u8"コメントを入力した場合は、まずチェック馬に登録して下さい"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(s.EditComment(1, c.item)) << c.item;
    ASSERT_FALSE(env_.messenger().texts().empty());
    EXPECT_EQ(env_.messenger().texts().back(),
              detail::SjisFromU8(c.first) + "\r\n" + detail::SjisFromU8(c.second))
        << c.item;
  }
  EXPECT_TRUE(editor_.requests.empty());
}

TEST(ResultsCommentCommand, TabOfTheCommentCommands) {
  ColumnMap sorted;
  sorted.items = {0, 2, 4, 15, 25};
  EXPECT_EQ(CommentCommandTab(sorted, 4, false), 6);
  EXPECT_EQ(CommentCommandTab(sorted, 4, true), 7);
  ColumnMap withComments;
  withComments.items = {0, 2, 4, 43, 38};
  EXPECT_EQ(CommentCommandTab(withComments, 14, false), 14);
  EXPECT_EQ(CommentCommandTab(withComments, 14, true), 14);
}

}  // namespace
}  // namespace zelq
