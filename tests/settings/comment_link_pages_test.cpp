// Pages "コメント定型文・設定" and "インターネットリンク" without their widgets:
// the template lists' status, edits, imports, exports and deletes with their
// questions, the menu preview, the link tables' comma text, cells, edits and
// moves, the apply and the files written at the end of the run.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/program_lists.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "settings/comment_template_edit.h"
#include "settings/link_table_edit.h"
#include "settings/setenv_model.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/comment_editor_model.h"
#include "userdata/comment_state.h"

namespace zelq {
namespace {

class CommentLinkPagesTest : public test::VlmTest {
 protected:
  CommentLinkPagesTest() {
    // Stands in for the text prompt. It records the text the prompt was opened with, then hands
    // out the queued answers in order; an empty queue acts as a cancel. A test must therefore
    // queue one answer for each prompt it expects to be confirmed.
    dialogs_.onText = [this](std::string* text) {
      asked_.push_back(*text);
      if (answers_.empty()) return false;
      *text = answers_.front();
      answers_.pop_front();
      return true;
    };
  }
  RecordingMessenger& messenger() { return env_.messenger(); }
  std::string Last() { return messenger().texts().empty() ? "" : messenger().texts().back(); }

  test::FakeCommonDialogs dialogs_;
  std::deque<std::string> answers_;
  std::vector<std::string> asked_;
  std::vector<std::string> list_, original_;
  // Both editors work on the same list_ and original_, so a change made through one is seen by the
  // other. They differ in the kind, which picks the wording of captions and questions.
  CommentTemplateEditor input_{TemplateKind::kInput, &list_, &original_};
  CommentTemplateEditor search_{TemplateKind::kSearch, &list_, &original_};
};

// Lengths are counted in CP932 bytes: the half-width figure is the byte count and the full-width
// figure is half of it, rounded up. Four kana and "AB" are 8 + 2 = 10 bytes, shown as 5 and 10,
// and the single byte "X" still shows 1 and 1. An index outside the list gives an empty text.
TEST_F(CommentLinkPagesTest, StatusShowsPositionKindAndLength) {
  list_ = {"A", "-", "--", SJ(u8"あいうえ") + "AB", "X"};
  struct Case {
    int index;
    std::string text;
  } cases[] = {
      {-1, ""},
      {5, ""},
      {1, SJ(u8"2/5件 ") + "\r\n" + SJ(u8"(区切り線)")},
      {2, SJ(u8"3/5件 ") + "\r\n" + SJ(u8"(改列)")},
      {3, SJ(u8"4/5件 [全角 5 字/半角 10 字]") + "\r\n" + SJ(u8"あいうえ") + "AB"},
      {4, SJ(u8"5/5件 [全角 1 字/半角 1 字]") + "\r\nX"},
  };
  for (const Case& c : cases) EXPECT_EQ(input_.StatusText(c.index), c.text) << c.index;
  list_[1] = SJ(u8"あいう");  // a 6-byte phrase at 2 of 5
  EXPECT_EQ(input_.StatusText(1), SJ(u8"2/5件 [全角 3 字/半角 6 字]") + "\r\n" + SJ(u8"あいう"));
}

TEST_F(CommentLinkPagesTest, AddAndEditAskWithTheirKindsPromptsAndTrim) {
  answers_ = {"  A  ", " ", "B"};
  EXPECT_TRUE(input_.Add());
  EXPECT_FALSE(input_.Add());  // blank: nothing added
  EXPECT_TRUE(search_.Add());
  EXPECT_EQ(list_, (std::vector<std::string>{"A", "B"}));
  // Three captions for two added entries: the blank answer was asked for as well and dropped only
  // afterwards.
  EXPECT_EQ(dialogs_.captions, (std::vector<std::string>{SJ(u8"コメント定型文入力"), SJ(u8"コメント定型文入力"),
                                                         SJ(u8"コメント検索用定型文入力")}));
  EXPECT_EQ(dialogs_.prompts.back(), SJ(u8"コメント検索用の定型文を入力して下さい"));
  EXPECT_FALSE(input_.Add());  // cancelled

  // The entry is put in the list untrimmed, so the "X" found in asked_ shows that Edit trims the
  // text before it opens the prompt.
  list_ = {" X "};
  answers_ = {" "};
  EXPECT_TRUE(input_.Edit(0));  // an empty answer replaces the entry too
  EXPECT_EQ(asked_.back(), "X");
  EXPECT_EQ(list_, std::vector<std::string>{""});
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"コメント定型文編集"));

  // No answers are queued here, so a cancelled prompt would also return false; the message is what
  // shows that the limit stopped the entry.
  list_.assign(1000, "T");
  EXPECT_FALSE(input_.Add());
  EXPECT_EQ(Last(), SJ(u8"定型文は最大1000個まで設定可能です."));
  EXPECT_EQ(list_.size(), 1000u);
}

// The move methods return the entry's new index, which the caller can use as its cursor. At either
// end they return the index they were given and leave the list alone.
TEST_F(CommentLinkPagesTest, MovesKeepTheEndsAndADragShiftsTheOthers) {
  list_ = {"A", "B", "C", "D"};
  EXPECT_EQ(input_.MoveUp(0), 0);
  EXPECT_EQ(input_.MoveDown(3), 3);
  EXPECT_EQ(input_.MoveUp(2), 1);
  EXPECT_EQ(list_, (std::vector<std::string>{"A", "C", "B", "D"}));
  // The second index is the place the entry has after the move, not a gap counted before it is
  // taken out: A moved from 0 to 2 ends at index 2, and C and B shift up by one.
  input_.MoveTo(0, 2);
  EXPECT_EQ(list_, (std::vector<std::string>{"C", "B", "A", "D"}));
  input_.MoveTo(3, 0);
  EXPECT_EQ(list_, (std::vector<std::string>{"D", "C", "B", "A"}));
  // Deleting the last of four entries returns 2, the new last index, while deleting the first
  // returns 0, where the next entry now stands.
  EXPECT_EQ(input_.Delete(3), 2);  // the cursor stays where an entry is
  EXPECT_EQ(input_.Delete(0), 0);
  EXPECT_EQ(list_, (std::vector<std::string>{"C", "B"}));
}

TEST_F(CommentLinkPagesTest, PastedLinesAreTrimmedAndStopAtTheLimit) {
  // A tab becomes a space before the ends are trimmed, so the tab and space between A and B leave
  // two spaces. Lines that are blank after this are skipped and not counted in the result.
  std::string text = " A\t B \r\n\t \r\n\r\nC\r\n";
  EXPECT_EQ(input_.AppendLines(text), 2);
  EXPECT_EQ(list_, (std::vector<std::string>{"A  B", "C"}));

  // The list is emptied so that all 1000 places are free. With the two earlier entries still in it
  // only 998 lines would fit, and the last would be L997.
  list_.clear();
  std::string many;
  for (int i = 0; i < 1200; ++i) many += "L" + std::to_string(i) + "\r\n";
  CopyToClipboard(many);
  EXPECT_EQ(input_.PasteFromClipboard(), 1000);
  EXPECT_EQ(list_.size(), 1000u);
  EXPECT_EQ(list_.back(), "L999");
  EXPECT_EQ(Last(), SJ(u8"入力用定型文が1000を超えましたので終了します."));

  const size_t said = messenger().texts().size();
  EXPECT_EQ(search_.AppendLines("M\r\n"), 0);  // full: nothing more, one message
  EXPECT_EQ(messenger().texts().size(), said + 1);
  EXPECT_EQ(Last(), SJ(u8"検索用定型文が1000を超えましたので終了します."));

  // Must be emptied again, since a full list would bring the limit message instead of the one for
  // text without a usable line.
  list_.clear();
  EXPECT_EQ(input_.AppendLines(" \t\r\n"), 0);
  EXPECT_EQ(Last(), SJ(u8"有効な定型文がありません"));
}

TEST_F(CommentLinkPagesTest, OutputAllAsksOnlyWithTemplatesAndOverwritesOnYes) {
  input_.OutputAll();
  EXPECT_EQ(Last(), SJ(u8"有効な定型文がありません"));
  EXPECT_TRUE(dialogs_.files.empty());

  const std::string name = PathToSjis(env_.dir() / "t.txt");
  dialogs_.onFile = [&](const FileChooserRequest&) { return name; };
  list_ = {"A", "-", "B"};
  // The file does not exist yet, so no overwrite question comes up and no answer is scripted.
  input_.OutputAll();
  ASSERT_EQ(dialogs_.files.size(), 1u);
  EXPECT_EQ(dialogs_.files[0].title, SJ(u8"コメント入力用定型文・出力ファイル名の指定"));
  EXPECT_EQ(test::ReadAll(env_.dir() / "t.txt"), "A\r\n-\r\nB\r\n");
  EXPECT_EQ(env_.vlm().OutputFileHistory.items.back(), name);

  list_ = {"C"};
  messenger().Script(Answer::kNo);
  input_.OutputAll();
  EXPECT_EQ(Last(), SJ(u8" 同名ファイルがあります.上書きしますか？ "));
  EXPECT_EQ(test::ReadAll(env_.dir() / "t.txt"), "A\r\n-\r\nB\r\n");
  // Yes replaces the whole file: the shorter list leaves nothing of the three old lines behind.
  messenger().Script(Answer::kYes);
  input_.OutputAll();
  EXPECT_EQ(test::ReadAll(env_.dir() / "t.txt"), "C\r\n");
}

// The entry under the cursor belongs to both ranges. From index 2 upward that is 2 + 1 = 3
// entries, and from index 1 downward 5 - 1 = 4. The question carries this count, and No leaves all
// five in place.
TEST_F(CommentLinkPagesTest, PartialAndFullDeletesAskWithTheCount) {
  struct Case {
    bool above;
    int index;
    CommentTemplateEditor* editor;
    std::string question;
    std::vector<std::string> left;
  } cases[] = {
      {true, 2, &input_, SJ(u8" カーソル以上の入力用定型文(計3件)を削除しますか？ "), {"D", "E"}},
      {false, 1, &search_, SJ(u8" カーソル以下の検索定型文(計4件)を削除しますか？ "), {"A"}},
  };
  for (const Case& c : cases) {
    list_ = {"A", "B", "C", "D", "E"};
    messenger().Script(Answer::kNo);
    EXPECT_FALSE(c.above ? c.editor->DeleteAbove(c.index) : c.editor->DeleteBelow(c.index));
    EXPECT_EQ(Last(), c.question);
    EXPECT_EQ(list_.size(), 5u);
    messenger().Script(Answer::kYes);
    EXPECT_TRUE(c.above ? c.editor->DeleteAbove(c.index) : c.editor->DeleteBelow(c.index));
    EXPECT_EQ(list_, c.left);
  }
  messenger().Script(Answer::kYes);
  EXPECT_TRUE(search_.DeleteAll());
  EXPECT_EQ(Last(), SJ(u8" 全ての検索用定型文を削除しますか？ "));
  EXPECT_TRUE(list_.empty());

  // The list is empty at this point, so its content after Reset can only come from original_.
  original_ = {"O"};
  messenger().Script(Answer::kYes);
  EXPECT_TRUE(input_.Reset());
  EXPECT_EQ(Last(), SJ(u8" この画面を開いたときの状態に戻しますか？ "));
  EXPECT_EQ(list_, original_);
}

TEST_F(CommentLinkPagesTest, PreviewBreaksColumnsAndCutsLongPhrases) {
  // "--" makes no entry of its own but sets columnBreak on the phrase after it, so three list
  // items give two entries.
  const TemplateMenu two = BuildTemplateMenu({"A", "--", "B"}, SJ(u8"(定型文は設定されていません)"));
  ASSERT_EQ(two.entries.size(), 2u);
  EXPECT_EQ(two.entries[0].caption, SJ(u8"「A」"));
  EXPECT_FALSE(two.entries[0].columnBreak);
  EXPECT_EQ(two.entries[1].caption, SJ(u8"「B」"));
  EXPECT_TRUE(two.entries[1].columnBreak);

  // Each kana takes two bytes in CP932, so 40 bytes are 20 characters. The caption keeps the first
  // 30 bytes, which are 15 whole characters, and adds the ellipsis inside the brackets.
  const std::string forty = SJ(u8"あいうえおかきくけこさしすせそたちつてとなにぬねの").substr(0, 40);
  const TemplateMenu cut = BuildTemplateMenu({forty});
  EXPECT_EQ(cut.entries[0].caption, SJ(u8"「") + forty.substr(0, 30) + SJ(u8"…」"));

  // With no templates the second argument becomes the only entry, shown without the brackets that
  // phrases get.
  const TemplateMenu none = BuildTemplateMenu({}, SJ(u8"(定型文は設定されていません)"));
  ASSERT_EQ(none.entries.size(), 1u);
  EXPECT_EQ(none.entries[0].caption, SJ(u8"(定型文は設定されていません)"));
}

// A field is quoted when it holds a comma, a space or a quote, or when it is empty, and a quote
// inside it is doubled. Each line is also split again, because the tables store these lines and a
// link must come back unchanged.
TEST_F(CommentLinkPagesTest, LinkLinesQuoteWhatNeedsItAndReadBack) {
  struct Case {
    LinkEntry entry;
    std::string line;
  } cases[] = {
      {{"a,b", "http://x/?q=%DT"}, "\"a,b\",http://x/?q=%DT"},
      {{"a b", ""}, "\"a b\",\"\""},
      {{"say \"hi\"", "@EXE prog %DT"}, "\"say \"\"hi\"\"\",\"@EXE prog %DT\""},
      {{SJ(u8"検索"), "http://y/"}, SJ(u8"検索") + ",http://y/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LinkTableLine(c.entry), c.line);
    const LinkEntry back = SplitLinkTableLine(c.line);
    EXPECT_EQ(back.caption, c.entry.caption) << c.line;
    EXPECT_EQ(back.address, c.entry.address) << c.line;
  }
}

TEST_F(CommentLinkPagesTest, LinkEditsDeletesAndMoves) {
  SettingsWork w;
  LinkTableEditor e(w);
  // One answer is enough because the caption is asked first and an empty one ends the Add before
  // the address prompt.
  answers_ = {""};
  EXPECT_FALSE(e.Add());  // an empty caption adds nothing
  answers_ = {"A", ""};
  EXPECT_TRUE(e.Add());
  // CellText counts rows with the heading as row 0, so the link at index 0 is in row 1. MemoText,
  // Entry, Edit and Delete take the list index instead.
  EXPECT_EQ(e.CellText(1, 2), SJ(u8"(未定義)"));
  EXPECT_EQ(e.CellText(1, 0), "   1");
  EXPECT_EQ(e.CellText(0, 1), SJ(u8"表示名称"));
  EXPECT_EQ(e.MemoText(0), SJ(u8"【A】") + "\r\n");
  EXPECT_EQ(e.MemoText(-1).substr(0, 2), SJ(u8"　"));

  // SetKind switches the table that the following calls work on. The editor began with the name
  // links, so "A" is in UmaLinks and this Add goes to RaceLinks.
  e.SetKind(LinkTableKind::kRace);
  answers_ = {"R", "http://r/"};
  EXPECT_TRUE(e.Add());
  messenger().Script(Answer::kYes);
  EXPECT_TRUE(e.Delete(0));
  EXPECT_EQ(Last(), SJ(u8"　【R】　のリンクを削除しますか？"));
  EXPECT_TRUE(w.RaceLinks.empty());
  EXPECT_EQ(w.UmaLinks.size(), 1u);  // the name links stay

  e.SetKind(LinkTableKind::kName);
  answers_ = {"B", "http://b/"};
  ASSERT_TRUE(e.Add());
  EXPECT_EQ(e.MoveUp(0), 0);  // the first entry up: nothing
  EXPECT_EQ(e.MoveDown(0), 1);
  EXPECT_EQ(e.Entry(0).caption, "B");
  EXPECT_FALSE(e.Edit(0, 0));  // the number column does nothing
  answers_ = {""};
  EXPECT_TRUE(e.Edit(0, 2));  // an empty address is stored
  EXPECT_EQ(e.Entry(0).address, "");
  // An empty caption asks whether to delete the link. Edit returns true for both answers, so only
  // the count tells whether the link is gone.
  answers_ = {""};
  messenger().Script(Answer::kNo);
  EXPECT_TRUE(e.Edit(0, 1));  // an empty caption kept on No
  EXPECT_EQ(e.count(), 2);
  answers_ = {""};
  messenger().Script(Answer::kYes);
  EXPECT_TRUE(e.Edit(0, 1));
  EXPECT_EQ(Last(), SJ(u8"このリンク指定を削除しますか？"));
  EXPECT_EQ(e.count(), 1);
}

TEST_F(CommentLinkPagesTest, ApplyPutsListsInPlaceAndTheEndWritesThem) {
  TVLM& v = env_.vlm();
  // Set before anything is saved, because the template files are written below this folder while
  // the link tables go to ProgramDir.
  v.PersonalDataFolder = PathToSjis(env_.dir() / "MY") + "/";
  CommentTemplates() = {"old"};
  // Set before LoadSettings, so that the working copy starts from '0' and the later '1' counts as
  // a change.
  v.MainWindow.WindowFlag.Set(39, '0');
  SetEnvModel m(v);
  m.LoadSettings();
  EXPECT_EQ(m.work().ComTemps, std::vector<std::string>{"old"});
  m.work().ComTemps = {"A", "--", "B"};
  m.work().ComTempsS = {"S"};
  m.work().UmaLinks = {"N,http://n/%DT"};
  m.work().RaceLinks = {"R,http://r/"};
  m.work().MainWindow.WindowFlag.Set(39, '1');
  m.work().MainWindow.WindowFlag.Set(94, '2');
  m.ApplySettings();
  EXPECT_EQ(CommentTemplates(), (std::vector<std::string>{"A", "--", "B"}));
  EXPECT_EQ(CommentSearchTemplates(), std::vector<std::string>{"S"});
  EXPECT_EQ(v.UmaLinkList.items, std::vector<std::string>{"N,http://n/%DT"});
  EXPECT_EQ(v.RaceLinkList.items, std::vector<std::string>{"R,http://r/"});
  EXPECT_TRUE(m.changes().ChangedDisplay);  // the comment font changed
  EXPECT_EQ(v.MainWindow.WindowFlag.At(94), '2');

  // The files are read only after these two saves, one for the template lists and one for the link
  // tables. The "--" entry is written as an ordinary line, and each line ends in CR LF.
  ASSERT_TRUE(SaveCommentTemplates());
  EXPECT_EQ(test::ReadAll(env_.dir() / "MY" / "ComTemp.LST"), "A\r\n--\r\nB\r\n");
  EXPECT_EQ(test::ReadAll(env_.dir() / "MY" / "ComTempS.LST"), "S\r\n");
  ASSERT_TRUE(v.SaveSideLists());
  EXPECT_EQ(test::ReadAll(SjisToPath(v.ProgramDir + "ILnkUma.LST")), "N,http://n/%DT\r\n");
  EXPECT_EQ(test::ReadAll(SjisToPath(v.ProgramDir + "ILnkRace.LST")), "R,http://r/\r\n");
}

TEST_F(CommentLinkPagesTest, CancelLeavesEverythingAsItWas) {
  TVLM& v = env_.vlm();
  CommentTemplates() = {"old"};
  v.UmaLinkList.items = {"N,http://n/"};
  {
    // The inner block destroys the model without ApplySettings. The live lists stay whole only
    // because LoadSettings gave the model its own copies and its end does not apply them.
    SetEnvModel m(v);
    m.LoadSettings();
    m.work().ComTemps.clear();
    m.work().UmaLinks.clear();
  }  // closed without OK
  EXPECT_EQ(CommentTemplates(), std::vector<std::string>{"old"});
  EXPECT_EQ(v.UmaLinkList.items, std::vector<std::string>{"N,http://n/"});
}

}  // namespace
}  // namespace zelq
