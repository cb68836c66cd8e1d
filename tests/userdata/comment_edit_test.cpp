/*
 * Runs the comment editing commands against a scripted editor and checks what reaches the stores,
 * the notices and the messages. A test queues what the user types, calls an edit function, then
 * reads the stored text or the bytes of the file. ShowCommentEditor answers 0 for unchanged, 1 for
 * changed and 2 for deleted, while EditComment answers 1 for a change or a deletion that took
 * place and 0 otherwise. Requests, notices and messages pile up in the fixture during a test, so
 * expectations either look at the last one or compare with a size taken before the call.
 */
#include "userdata/comment_edit.h"

#include <gtest/gtest.h>

#include "comment_test_env.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/faulty_file_system.h"
#include "userdata/comment_files.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

class CommentEditTest : public test::CommentTest {
 protected:
  // Answers are used up in the order they are queued. When none is left the editor behaves as if
  // it was cancelled, which some tests rely on by queuing nothing.
  void Answer(std::string text, bool deleted = false) {
    editor_.answers.push_back({std::move(text), deleted});
  }
  // Needs at least one editor request before it, since back() on an empty list is undefined.
  const std::string& LastTitle() { return editor_.requests.back().title; }
};

// The typed text is trimmed before it is judged: " new " comes back as "new", and a text of blanks
// alone counts as a deletion. A full-width blank inside the text becomes two half-width ones,
// which keeps its width in bytes. The delete button answers 2 even when there was no comment, so
// the caller has to find out whether anything was there to delete.
TEST_F(CommentEditTest, ShowCommentEditorAnswers) {
  struct Case {
    const char* what;
    std::string old, typed;
    bool deleted;
    int answer;
    std::string text;
  } cases[] = {
      {"unchanged", "same", "same", false, 0, "same"},
      {"changed", "old", " new ", false, 1, "new"},
      {"full-width blank inside", "", SJ(u8"前　後"), false, 1, SJ(u8"前") + "  " + SJ(u8"後")},
      {"blanks only", "old", SJ(u8" 　 "), false, 2, ""},
      {"delete button", "old", "", true, 2, ""},
      {"delete button on no comment", "", "", true, 2, ""},
  };
  for (const Case& c : cases) {
    Answer(c.typed, c.deleted);
    std::string text = c.old;
    EXPECT_EQ(ShowCommentEditor(&text, "t", false), c.answer) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
  }
  // No answer is queued here, because only the bulk flag passed on to the editor matters.
  std::string text = "x";
  ShowCommentEditor(&text, "bulk", true);
  EXPECT_TRUE(editor_.requests.back().bulkMode);
  Comments().editor = nullptr;  // no editor: as if cancelled
  EXPECT_EQ(ShowCommentEditor(&text, "t", false), 0);
}

TEST_F(CommentEditTest, UnchangedTextWritesNothing) {
  ASSERT_TRUE(SetUmaComment("12345678", SJ(u8"先行力あり"), false));
  // The bytes of the file are kept to show that confirming the same text does not rewrite the
  // store, and the empty notice list shows that no screen is told to refresh.
  const std::string before = Read("UMA_COM/2012/UC20128.DAT");
  Answer(SJ(u8"先行力あり"));
  EXPECT_EQ(EditComment("12345678", SJ(u8"テスト馬"), kEditUma), 0);
  EXPECT_EQ(editor_.requests.back().text, SJ(u8"先行力あり"));
  EXPECT_EQ(LastTitle(), SJ(u8"テスト馬の馬コメント"));
  EXPECT_EQ(Read("UMA_COM/2012/UC20128.DAT"), before);
  EXPECT_TRUE(notices_.entries.empty());
}

TEST_F(CommentEditTest, StoresAndDeletesWithNotice) {
  Answer(SJ(u8"人気薄"));
  EXPECT_EQ(EditComment("0524130112", "", kEditForecast), 1);
  EXPECT_EQ(LastTitle(), SJ(u8"予想コメント"));
  std::string text;
  EXPECT_TRUE(GetYosKekComment("0524130112", 0, &text));
  EXPECT_EQ(text, SJ(u8"人気薄"));
  Answer(SJ(u8"　 "));  // nothing but blanks: deleted
  // EditComment answers 1 for this deletion although ShowCommentEditor answers 2 for it. Callers
  // learn only that something changed.
  EXPECT_EQ(EditComment("0524130112", "", kEditForecast), 1);
  EXPECT_FALSE(GetYosKekComment("0524130112", 0, &text));
  // One notice comes from storing and one from deleting. Codes are written in decimal here, so 518
  // is 0x206.
  EXPECT_EQ(notices_.entries,
            (std::vector<std::string>{"518/0 0524130112", "518/0 0524130112"}));
  Answer("", true);  // deleting what is not there changes nothing
  EXPECT_EQ(EditComment("0524130112", "", kEditForecast), 0);
}

TEST_F(CommentEditTest, RaceCommentTitleAndNotice) {
  Answer("memo");
  EXPECT_EQ(EditComment("0524130112", "", kEditRace), 1);  // only 8 characters count
  // The title is built from the key: 05 is Tokyo, 24 the year, 1 the meeting, 3 the day and 01 the
  // race.
  EXPECT_EQ(LastTitle(), SJ(u8"2024年1回東京3日目 1R の") + SJ(u8"レースコメント"));
  EXPECT_EQ(Read("RACE_COM/2024/RC05241.DAT"), "05241301,memo\r\n");
  // The notice still carries a key of ten characters, with 00 in place of the horse number,
  // because the comment belongs to the race and not to horse 12.
  EXPECT_EQ(notices_.entries, (std::vector<std::string>{"518/0 0524130100"}));
}

// Racecourse 30 is not one of the central courses. Allowing local comments opens the editor for
// forecasts and results, but race comments stay refused with the same message.
TEST_F(CommentEditTest, LocalRacesAreRefusedWithTheirMessage) {
  struct Case {
    int kind;
    bool local;
    std::string message;  // empty: the editor opens
  } cases[] = {
      {kEditForecast, false, SJ(u8"中央競馬のレース以外の予想コメントの入力は現在できません.")},
      {kEditResult, false, SJ(u8"中央競馬のレース以外の結果コメントの入力は現在できません.")},
      {kEditPreDrawForecast, false, SJ(u8"中央競馬のレース以外の予想コメントの入力は現在できません.")},
      {kEditRace, false, SJ(u8"中央競馬のレース以外のレースコメントの入力は現在できません.")},
      {kEditRace, true, SJ(u8"中央競馬のレース以外のレースコメントの入力は現在できません.")},
      {kEditForecast, true, ""},
      {kEditResult, true, ""},
  };
  for (const Case& c : cases) {
    AllowLocalComments(c.local);
    const size_t opened = editor_.requests.size();
    const size_t shown = Messages().size();
    Answer("x");
    // A key for a race before the draw is the ten-character key followed by the eight digits of
    // the horse.
    const std::string key = c.kind == kEditPreDrawForecast ? "302413011212345678" : "3024130112";
    const int result = EditComment(key, "n", c.kind);
    // A refused edit never takes the queued "x". Left in place, it would answer the editor in a
    // later case.
    editor_.answers.clear();
    if (!c.message.empty()) {
      EXPECT_EQ(result, 0) << c.kind;
      // This one is an ASSERT because the next line reads the last message.
      ASSERT_EQ(Messages().size(), shown + 1);
      EXPECT_EQ(Messages().back(), c.message);
      EXPECT_EQ(editor_.requests.size(), opened);
    } else {
      EXPECT_EQ(editor_.requests.size(), opened + 1) << c.kind;
      EXPECT_EQ(Messages().size(), shown);
    }
  }
}

TEST_F(CommentEditTest, PreDrawForecastGoesToItsStore) {
  // The trailing blank is stored on purpose: the editor must be given "old" without it.
  ASSERT_TRUE(SetVdumComment("05241301", "23123456", "old "));
  Answer("new");
  // The store is addressed by the race, 05241301, and the horse, 23123456. The horse number 12
  // between them in the key is not used for the lookup.
  EXPECT_EQ(EditComment("052413011223123456", "", kEditPreDrawForecast), 1);
  EXPECT_EQ(editor_.requests.back().text, "old");
  EXPECT_EQ(LastTitle(), SJ(u8"予想コメント(枠順未確定)"));
  EXPECT_EQ(GetVdumComment("05241301", "23123456"), "new");
  EXPECT_EQ(GetVdumComment("05241301", "23123457"), "");  // another horse
  EXPECT_EQ(EditComment("052413011223123456", "", kEditPreDrawForecast), 0);  // cancelled
  Answer("", true);
  EXPECT_EQ(EditComment("052413011223123456", "", kEditPreDrawForecast), 1);
  EXPECT_EQ(GetVdumComment("05241301", "23123456"), "");
}

TEST_F(CommentEditTest, JockeyAndTrainerComments) {
  Answer(SJ(u8"乗り替わり注意"));
  // Kind 10 stores in the same jockey file as kind 0. It differs in the longer title, which tells
  // the user that the comment belongs to the jockey and not to this race.
  EXPECT_TRUE(EditKisiChokComment(10, 123, SJ(u8"騎手Ａ")));
  EXPECT_EQ(LastTitle(), SJ(u8"騎手Ａ の騎手コメントの編集(これは騎手固有のコメントでこのレース用のものではありません)"));
  // Jockey 123 lands in the file of its last digit, 3, and its record starts with the code padded
  // to five digits, 00123.
  EXPECT_EQ(Read("KISI_COM/KICM3.DAT"), "001230" + SJ(u8"乗り替わり注意") + "\r\n");
  Answer("", true);
  EXPECT_FALSE(EditKisiChokComment(1, 123, "T"));  // no trainer comment to delete
  EXPECT_EQ(LastTitle(), SJ(u8"T の調教師コメントの編集"));
  const size_t opened = editor_.requests.size();
  // Kind 2 does not exist and code 0 names nobody. Both are turned down before the editor opens,
  // so the number of requests stays the same.
  EXPECT_FALSE(EditKisiChokComment(2, 123, "T"));
  EXPECT_FALSE(EditKisiChokComment(0, 0, "T"));
  EXPECT_EQ(editor_.requests.size(), opened);
  // Stored: 0x204 with 0 (jockey); the trainer had no comment: nothing sent.
  EXPECT_EQ(notices_.entries, (std::vector<std::string>{"516/0 "}));
}

TEST_F(CommentEditTest, KolComments) {
  Answer(SJ(u8"（１着）楽勝"));
  EXPECT_TRUE(EditKolComment("0524130112", "0406", SJ(u8"馬"), kKolStakeholder));
  EXPECT_EQ(LastTitle(), SJ(u8"馬のKOL関係者コメント"));
  std::string text;
  EXPECT_TRUE(GetKolComment("0524130112", "0406", 0, false, &text));
  Answer(text);  // the full text is edited, not the short form
  EXPECT_FALSE(EditKolComment("0524130112", "0406", "", kKolStakeholder));
  EXPECT_EQ(editor_.requests.back().text, SJ(u8"（１着）楽勝"));
  const size_t shown = Messages().size();
  EXPECT_FALSE(EditKolComment("4424130112", "0406", "", kKolMemo));
  EXPECT_EQ(Messages().size(), shown + 1);
  EXPECT_EQ(Messages().back(), SJ(u8"中央競馬のレース以外の[KOL次走へのメモ]の入力は現在できません."));
  EXPECT_EQ(notices_.entries, (std::vector<std::string>{"518/0 0524130112"}));
}

TEST_F(CommentEditTest, FailedStoreIsReportedNotSuccess) {
  Write("UMA_COM/2012/UC20128.DAT", "2012345678,old\r\n");
  // The disk lives only in this test while the application keeps a pointer to it, so
  // set_files(nullptr) has to run before the test ends.
  test::FaultyFileSystem fs;
  fs.refuseOpenForWrite = true;
  env_.vlm().set_files(&fs);
  Answer("new");
  EXPECT_EQ(EditComment("12345678", "", kEditUma), 0);
  Answer("new");
  EXPECT_FALSE(EditKisiChokComment(0, 5, ""));
  env_.vlm().set_files(nullptr);
  EXPECT_EQ(Read("UMA_COM/2012/UC20128.DAT"), "2012345678,old\r\n");
  EXPECT_TRUE(notices_.entries.empty());
  // One message for each of the two failed stores, while the old text stays in the file and no
  // notice goes out.
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(CommentEditTest, ProcessingChoices) {
  choice_.answer = 5;
  EXPECT_EQ(AskCommentImportMode(3), 5);
  EXPECT_EQ(choice_.requests.back().mode, 0);
  EXPECT_EQ(choice_.requests.back().initialChoice, 3);
  // The return value is always the dialog's answer, but the caller's choice is replaced only by
  // the answers 1 and 4 here. 0 and 5 leave it at 2, so it can be offered again next time.
  struct Case {
    int answer, choiceAfter;
  } cases[] = {{0, 2}, {1, 1}, {4, 4}, {5, 2}};
  for (const Case& c : cases) {
    choice_.answer = c.answer;
    int choice = 2;
    EXPECT_EQ(AskCommentOverwrite(&choice, "", "title", "old", "new"), c.answer);
    EXPECT_EQ(choice, c.choiceAfter);
  }
  const CommentChoiceRequest& r = choice_.requests.back();
  EXPECT_EQ(r.mode, 1);
  // An empty message argument is replaced by this standard text, whereas "m" further down is shown
  // as given.
  EXPECT_EQ(r.message, SJ(u8"既にデータが登録されています.新しいデータの処理を選択して下さい."));
  EXPECT_EQ(r.oldComment + "/" + r.newComment + "/" + r.title, "old/new/title");
  int choice = 1;
  AskCommentOverwrite(&choice, "m", "", "", "");
  EXPECT_EQ(choice_.requests.back().message, "m");
  Comments().choice = nullptr;
  EXPECT_EQ(AskCommentImportMode(1), 0);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(CommentEditTest, EditorPlaceIsKeptInTheSettingsFile) {
  Comments().editorBounds = {12, 34, 560, 780};
  ASSERT_TRUE(env_.vlm().SaveIniFile());
  const std::string ini = test::ReadAll(SjisToPath(env_.vlm().IniFilePath()));
  EXPECT_NE(ini.find("EdComWidth=560"), std::string::npos);
  // Cleared between saving and loading, so the values checked afterwards can only have come from
  // the settings file.
  Comments().editorBounds = {};
  ASSERT_TRUE(env_.vlm().LoadIniFile());
  EXPECT_EQ(Comments().editorBounds.left, 12);
  EXPECT_EQ(Comments().editorBounds.height, 780);
}

}  // namespace
}  // namespace zelq
