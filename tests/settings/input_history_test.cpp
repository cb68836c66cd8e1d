// Page 7 "履歴": deletions go straight into the running histories.

#include "settings/input_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Lines = std::vector<std::string>;

class InputHistoryTest : public test::VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
};

// Two items naming the same history would make a deletion on one of them empty the other's list.
TEST_F(InputHistoryTest, EveryItemNamesItsOwnHistory) {
  ShellLists& lists = v();
  std::vector<const SideList*> seen;
  for (const InputHistoryItem& item : InputHistoryItems()) {
    // The item holds a pointer to a member of ShellLists. Applied to one and the same object,
    // different members give different addresses, so comparing addresses finds a repeated item.
    const SideList* list = &(lists.*item.list);
    for (const SideList* other : seen) EXPECT_NE(list, other) << list->fileName();
    seen.push_back(list);
  }
  // Choose takes the item's position, so the order of the table matters as well; these three
  // positions tie it to known list files.
  EXPECT_STREQ((lists.*InputHistoryItems()[1].list).fileName(), "VLIFILE.LST");
  EXPECT_STREQ((lists.*InputHistoryItems()[3].list).fileName(), "VlOutFile.Lst");
  EXPECT_STREQ((lists.*InputHistoryItems()[17].list).fileName(), "VLHELPSS.LST");
}

TEST_F(InputHistoryTest, DeletingALineSelectsTheOneNowInItsPlace) {
  struct Case {
    Lines before;
    int selected;
    Lines after;
    int selectedAfter;
  };
  const Case cases[] = {
      {{"a", "b", "c"}, 0, {"b", "c"}, 0},
      {{"a", "b", "c"}, 1, {"a", "c"}, 1},
      {{"a", "b", "c"}, 2, {"a", "b"}, -1},  // the last line: nothing selected
      {{"a"}, 0, {}, -1},
      {{"a", "b"}, -1, {"a", "b"}, -1},  // nothing selected: nothing deleted
  };
  for (const Case& c : cases) {
    v().BameiHistory.items = c.before;
    InputHistoryEditor editor(v());
    // Item 4 has to be the history filled above; if the table's order shifts, the checks on
    // BameiHistory fail.
    editor.Choose(4);
    EXPECT_EQ(editor.DeleteLine(c.selected), c.selectedAfter);
    EXPECT_EQ(editor.lines(), c.after);
    EXPECT_EQ(v().BameiHistory.items, c.after);  // at the click, not on OK
  }
}

TEST_F(InputHistoryTest, DeleteAllAsksAndEmptiesOnYesOnly) {
  v().RaceNameHistory.items = {"x", "y"};
  InputHistoryEditor editor(v());
  editor.Choose(11);
  // The answer is set before the call, because DeleteAll asks and reads the reply while it runs.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(editor.DeleteAll());
  EXPECT_EQ(v().RaceNameHistory.items, (Lines{"x", "y"}));
  // The count is asserted first, since the next line reads the first text and would run past an
  // empty list.
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8" 現在表示されている履歴を全て削除しますか？ "));

  // The same editor is used again, so a refused deletion must leave its choice of history in
  // place.
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(editor.DeleteAll());
  EXPECT_TRUE(editor.lines().empty());
  EXPECT_TRUE(v().RaceNameHistory.items.empty());
}

TEST_F(InputHistoryTest, DeleteAllOnAnEmptyListAsksNothing) {
  // No history is filled here, so item 0 is empty and DeleteAll returns false before any question.
  InputHistoryEditor editor(v());
  editor.Choose(0);
  EXPECT_FALSE(editor.DeleteAll());
  // Without a Choose there is no history to work on; both deletions must cope with that and report
  // that nothing was done.
  InputHistoryEditor unchosen(v());
  EXPECT_FALSE(unchosen.DeleteAll());
  EXPECT_EQ(unchosen.DeleteLine(0), -1);
  EXPECT_TRUE(env_.messenger().texts().empty());
}

}  // namespace
}  // namespace zelq
