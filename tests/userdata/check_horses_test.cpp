/*
 * Takes the check-horse list from its file to screen order and back: lines of key, date, type
 * character and comment are loaded, edited, sorted and saved. Entries keep their own index, while
 * a separate display order maps rows counted from 1 to those indexes, and saving writes the
 * entries in display order. The cases put CHECKUMA.LST and its backups into the test environment's
 * config folder, work on the list that CheckHorses() returns, and compare the written bytes, the
 * messages and the recorded refresh notices. The sort mode lives in a digit of the window flags,
 * so a case that needs a certain mode sets it before loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "comment_test_env.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_files.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_state.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

class CheckHorseTest : public test::UserDataTest {
 protected:
  std::filesystem::path File() { return env_.dir() / "config" / "CHECKUMA.LST"; }
  std::filesystem::path Backup(int n) {
    return env_.dir() / "config" / ("CHECKUMA.BK" + std::to_string(n));
  }
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
  }
  // n entries "2000nnnn", dated and typed by their number.
  static std::vector<std::string> Numbered(int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) {
      char line[32];
      // For i = 24 this gives "200000252405254c24": key 20000025, date 240525, type 4, comment
      // c24. The day stays within 1 to 28 and the type within 0 to 9.
      std::snprintf(line, sizeof line, "20%06d2405%02d%dc%d", i + 1, i % 28 + 1, i % 10, i);
      lines.push_back(line);
    }
    return lines;
  }
  // Goes through the row mapping from row 1 to the count, so the result is the display order and
  // not the order in which the entries are stored.
  std::vector<std::string> KeysInRowOrder() {
    std::vector<std::string> keys;
    CheckHorseList& list = CheckHorses();
    for (int row = 1; row <= list.count(); ++row) {
      keys.push_back(list.entry(list.CheckHorseRowToIndex(row)).uma.UXCode.str());
    }
    return keys;
  }
  CheckHorseList& list() { return CheckHorses(); }
};

TEST_F(CheckHorseTest, LinesAreReadByPositionAndShortOrBlankLinesArePassedOver) {
  // A line needs at least 15 characters: 8 of key, 6 of date and 1 of type. The second has 14 and
  // is dropped, so entries 0, 1 and 2 are 21000001, 21000003 and 21000004.
  WriteAll(File(), Lines({"21000001240601A" + SJ(u8"よい馬"), "21000002240602", "",
                          "210000032406033", "   ", "21000004240604Z x"}));
  list().LoadCheckHorseList();
  ASSERT_EQ(list().count(), 3);  // the blank lines end nothing
  EXPECT_EQ(list().FindCheckHorse("21000001"), 0);
  EXPECT_EQ(list().FindCheckHorse("21000002"), -1);  // 14 characters
  EXPECT_EQ(list().CheckHorseType("21000001"), 10);
  EXPECT_EQ(list().GetCheckHorseComment(0), SJ(u8"よい馬"));
  EXPECT_EQ(list().GetCheckHorseDate(0), "240601");
  EXPECT_EQ(list().CheckHorseType("21000003"), 3);
  EXPECT_EQ(list().GetCheckHorseComment(1), "");
  EXPECT_EQ(list().CheckHorseType("21000004"), 35);
  EXPECT_EQ(list().GetCheckHorseComment(2), " x");
  EXPECT_EQ(list().GetCheckHorseComment(3), "");
  // An unlisted horse gives 999 here but -1 from CheckHorseType, so a caller must test for the
  // value of the method it uses.
  EXPECT_EQ(list().CheckHorseTypeOr999("21000009"), 999);
  EXPECT_EQ(list().CheckHorseType("21000009"), -1);
  // Saved in display order (by type after the load: sort mode 4).
  ASSERT_TRUE(list().SaveCheckHorseList());
  EXPECT_EQ(ReadAll(File()), Lines({"210000032406033", "21000001240601A" + SJ(u8"よい馬"),
                                    "21000004240604Z x"}));
}

TEST_F(CheckHorseTest, AnUnreadableFileSurvivesTheLoadAndTheSaveAtTheEnd) {
  WriteAll(File(), Lines({"210000012406011"}));
  test::FaultyFileSystem faulty;
  faulty.refuseOpenForRead = true;
  vlm().set_files(&faulty);
  list().LoadCheckHorseList();
  // With reading restored, only the mark left by the failed load keeps the save from replacing the
  // file with the one new entry. The save still returns true.
  vlm().set_files(nullptr);
  EXPECT_EQ(list().count(), 0);
  EXPECT_TRUE(list().fileKept());
  ASSERT_EQ(messenger().texts().size(), 1u);
  list().AddCheckHorseRecord([] {
    UmaIndexEntry u;
    u.UXCode = "21000002";
    u.UXName = "X";
    return u;
  }(), 1);
  EXPECT_TRUE(list().SaveCheckHorseList());
  EXPECT_EQ(ReadAll(File()), Lines({"210000012406011"}));
}

TEST_F(CheckHorseTest, SavingAnEmptyListOverAFileEmptiesItWithoutBackup) {
  WriteAll(File(), Lines(Numbered(3)));
  list().LoadCheckHorseList();
  // The count falls from 3 to 0, a move of more than one, and still no backup is made.
  list().ClearCheckHorseList();
  ASSERT_TRUE(list().SaveCheckHorseList());
  EXPECT_EQ(ReadAll(File()), "");
  EXPECT_FALSE(std::filesystem::exists(Backup(1)));
  // No file and no entries: nothing is written.
  std::filesystem::remove(File());
  ASSERT_TRUE(list().SaveCheckHorseList());
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(CheckHorseTest, BackupsRotateOnlyWhenTheCountMovedByMoreThanOne) {
  const std::string original = Lines(Numbered(25));
  WriteAll(File(), original);
  for (int n = 1; n <= 4; ++n) WriteAll(Backup(n), "old" + std::to_string(n));
  list().LoadCheckHorseList();
  // The numbered keys ascend, so sorting by key makes the saved text equal the loaded one; the
  // order by type would not.
  list().SortCheckHorseList(7);
  ASSERT_TRUE(list().SaveCheckHorseList());
  EXPECT_EQ(ReadAll(File()), original);
  EXPECT_EQ(ReadAll(Backup(1)), "old1");
  // One more horse: still no backup.
  UmaIndexEntry u;
  u.UXCode = "21999991";
  u.UXName = "A";
  ASSERT_TRUE(list().AddCheckHorseRecord(u, 0));
  ASSERT_TRUE(list().SaveCheckHorseList());
  EXPECT_EQ(ReadAll(Backup(1)), "old1");
  const std::string with26 = ReadAll(File());
  // A second one: the four backups move up and the file becomes ".BK1".
  u.UXCode = "21999992";
  // The list now has 27 entries and the file 26, yet this save makes a backup: the distance is
  // counted from the 25 entries loaded, and the save at 26 did not move that mark.
  ASSERT_TRUE(list().AddCheckHorseRecord(u, 0));
  ASSERT_TRUE(list().SaveCheckHorseList());
  EXPECT_EQ(ReadAll(Backup(1)), with26);
  EXPECT_EQ(ReadAll(Backup(2)), "old1");
  EXPECT_EQ(ReadAll(Backup(3)), "old2");
  EXPECT_EQ(ReadAll(Backup(4)), "old3");
  EXPECT_EQ(ListBackupName(PathToSjis(File()), 2), PathToSjis(Backup(2)));
}

TEST_F(CheckHorseTest, SortOrdersOfTheColumnsThatNeedNoHorseData) {
  // The last line has no type character and is dropped, leaving entries 0 to 3. Types 2, 2, 1 and
  // A put 21000002 first and 19000009 last, with 21000001 before 21000003 by key.
  WriteAll(File(), Lines({"210000032405012b", "210000012405032a", "210000022405021c",
                          "19000009990101Ac", "20000005240102"}));
  list().LoadCheckHorseList();
  // Sort mode 4 after the load: by type, then (names being empty) by key.
  EXPECT_EQ(KeysInRowOrder(),
            (std::vector<std::string>{"21000002", "21000001", "21000003", "19000009"}));
  EXPECT_EQ(list().SortModeText(), "4" + SJ(u8"頭  Type順"));
  struct Case {
    int mode;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {5, {"19000009", "21000003", "21000002", "21000001"}},  // 1999 before 2024
      {6, {"21000001", "21000003", "19000009", "21000002"}},  // comments, then keys
      {7, {"19000009", "21000001", "21000002", "21000003"}},
  };
  for (const Case& c : cases) {
    list().SortCheckHorseList(c.mode);
    EXPECT_EQ(KeysInRowOrder(), c.keys) << c.mode;
    EXPECT_EQ(vlm().MainWindow.WindowFlag.Digit(14), c.mode);
  }
  // The column already sorted by: nothing happens, even after a change.
  list().SetCheckHorseDate(0, "010101");
  list().SortCheckHorseList(7);
  list().SortCheckHorseList(5);
  EXPECT_EQ(KeysInRowOrder(), (std::vector<std::string>{"19000009", "21000003", "21000002",
                                                         "21000001"}));
  list().SetCheckHorseDate(1, "980101");  // 1998: first once sorted again
  list().SortCheckHorseList(5);
  EXPECT_EQ(list().CheckHorseRowToIndex(1), 3);
  // This call sorts by the current mode even though it has not changed, and so moves 21000001
  // (1998, index 1) ahead of 19000009 (1999, index 3).
  list().ResortCheckHorseList();
  EXPECT_EQ(list().CheckHorseRowToIndex(1), 1);
  EXPECT_EQ(list().CheckHorseRowToIndex(0), -1);
  EXPECT_EQ(list().CheckHorseRowToIndex(5), -1);
}

TEST_F(CheckHorseTest, SortsThatNeedHorseDataWaitForTheGridsFirstDrawing) {
  // The load takes its sort mode from this digit, so it is set first. Mode 1 needs horse data: the
  // load leaves the display order empty, and ResortIfPending sorts once and returns false from
  // then on.
  vlm().MainWindow.WindowFlag.Set(14, '1');
  WriteAll(File(), Lines({"210000022405012", "210000012405021"}));
  list().LoadCheckHorseList();
  EXPECT_TRUE(list().displayOrder().empty());
  EXPECT_TRUE(list().ResortIfPending());
  EXPECT_FALSE(list().ResortIfPending());
  EXPECT_EQ(KeysInRowOrder(), (std::vector<std::string>{"21000001", "21000002"}));
  // Sort mode 0 shows the file's order.
  vlm().MainWindow.WindowFlag.Set(14, '0');
  list().LoadCheckHorseList();
  EXPECT_EQ(KeysInRowOrder(), (std::vector<std::string>{"21000002", "21000001"}));
}

TEST_F(CheckHorseTest, AddingByKeyNeedsAnEightDigitKeyAndAHorseThatCanBeNamed) {
  EXPECT_FALSE(list().AddCheckHorse("2021000001", 1));  // a 10-digit number
  EXPECT_FALSE(list().AddCheckHorse("A1000001", 1));
  EXPECT_FALSE(list().AddCheckHorse("21000001", 1));   // nothing in the data names it
  EXPECT_EQ(list().count(), 0);
  // Each call is announced, with the key as a number where it is one.
  ASSERT_EQ(log_.notices.size(), 3u);
  EXPECT_EQ(log_.notices[0].code, 0x203);
  EXPECT_EQ(log_.notices[0].param, 2021000001);
  EXPECT_EQ(log_.notices[1].param, 0);
  EXPECT_EQ(log_.notices[2].param, 21000001);
}

TEST_F(CheckHorseTest, AnUnnamedFoalIsShownByItsDamsNameAndYear) {
  using devtools::JvRecordBuilder;
  JvRecordBuilder hn("HN");
  hn.Header('1', "20240101")
      .Set("HansyokuNum", 12345678)
      .Set("Bamei", SJ(u8"ハハウマ"))
      .Set("BirthYear", 2015)
      .Set("SexCD", 2);
  ASSERT_TRUE(hn.ok()) << hn.error();
  ASSERT_EQ(vlm().DispatchRecord(hn.Take()), 1);
  JvRecordBuilder sk("SK");
  // Position 0 is the sire and position 1 the dam. The dam's number matches the mare stored above
  // and yields the foal's name; of the sire only the number is kept.
  sk.Header('1', "20240101")
      .Set("KettoNum", 2023100123)
      .Set("BirthDate", 20230401)
      .Set("SexCD", 1)
      .Set("KeiroCD", 3)
      .Set("BreederCode", 4567)
      .SetAt("HansyokuNum", 0, 87654321)
      .SetAt("HansyokuNum", 1, 12345678);
  ASSERT_TRUE(sk.ok()) << sk.error();
  ASSERT_EQ(vlm().DispatchRecord(sk.Take()), 1);

  ASSERT_TRUE(list().AddCheckHorse("23100123", 40));
  const UmaIndexEntry u = list().GetCheckHorseRecord(0);
  EXPECT_EQ(u.UXPtr, -1);
  EXPECT_EQ(u.UXName.str(), SJ(u8"ﾊﾊｳﾏ"));
  EXPECT_EQ(u.UXKtM1Code, 12345678);
  EXPECT_EQ(u.UXKtF1Code, 87654321);
  EXPECT_EQ(u.UXBrdrCode, 4567);
  EXPECT_EQ(u.UXSex, 1);
  EXPECT_EQ(u.UXBirth.str(), "0401");  // offspring record positions 26-29
  EXPECT_EQ(list().entry(0).type, 0);  // 40 is no type
  // No date is passed in; a new entry comes out dated 240601, as it does in the last case of this
  // file.
  EXPECT_EQ(list().GetCheckHorseDate(0), "240601");
  EXPECT_EQ(list().CheckHorseDisplayName(0, false), SJ(u8"ﾊﾊｳﾏの23"));
  ASSERT_EQ(log_.notices.size(), 1u);
  EXPECT_EQ(log_.notices[0].param, 23100123);
  // A listed horse only changes its type, and only for a type given.
  EXPECT_FALSE(list().AddCheckHorse("23100123", 7));
  EXPECT_EQ(list().CheckHorseType("23100123"), 7);
  EXPECT_FALSE(list().AddCheckHorse("23100123", -1));
  EXPECT_EQ(list().CheckHorseType("23100123"), 7);
}

TEST_F(CheckHorseTest, AHorseNobodyNamesIsUnregistered) {
  TCheckUmaList e;
  e.uma.UXCode = "21000001";
  e.uma.UXPtr = -2;
  // The call returns false and still leaves a name to show, made from the key.
  EXPECT_FALSE(list().FillCheckHorseRecord(e));
  EXPECT_EQ(e.uma.UXName.str(), SJ(u8"未登録(21000001)"));
}

TEST_F(CheckHorseTest, DeletingKeepsTheIndexRight) {
  WriteAll(File(), Lines(Numbered(5)));
  list().LoadCheckHorseList();
  list().DeleteCheckHorse("20000002");
  EXPECT_EQ(list().count(), 4);
  EXPECT_EQ(list().FindCheckHorse("20000002"), -1);
  // The deleted entry was index 1, so 20000005 moves from 4 to 3; its comment c4 shows that the
  // whole entry moved and that the key lookup followed.
  EXPECT_EQ(list().FindCheckHorse("20000005"), 3);
  EXPECT_EQ(list().GetCheckHorseComment(3), "c4");
  list().DeleteCheckHorse("20000009");  // not listed: only announced
  EXPECT_EQ(list().count(), 4);
  ASSERT_EQ(log_.notices.size(), 2u);
  EXPECT_EQ(log_.notices[0].param, 20000002);
}

TEST_F(CheckHorseTest, TheLimitRefusesEveryAddingPath) {
  WriteAll(File(), Lines(Numbered(CheckHorseList::kLimit)));
  list().LoadCheckHorseList();
  ASSERT_EQ(list().count(), CheckHorseList::kLimit);
  UmaIndexEntry u;
  u.UXCode = "21999999";
  u.UXName = "A";
  EXPECT_FALSE(list().AddCheckHorseRecord(u, 1));
  // The limit is applied even where no place would be needed: a full list also refuses a type
  // change, and 20000001 keeps its type 0.
  EXPECT_FALSE(list().TryAddCheckHorseByKey("20000001", 9));  // a listed horse too
  EXPECT_EQ(list().CheckHorseType("20000001"), 0);
  EXPECT_EQ(list().AddCheckHorseByName(SJ(u8"アイウエ"), 1), "");
  EXPECT_EQ(messenger().texts().back(), SJ(u8"これ以上の頭数を登録することはできません"));
  // The form of the name is judged before the limit: "ABCD" gets its own message though the list
  // is full, while the katakana name above got as far as the limit.
  EXPECT_EQ(list().AddCheckHorseByName("ABCD", 1), "");
  EXPECT_EQ(messenger().texts().back(), SJ(u8"馬名として認識できません : ") + "ABCD");
}

TEST_F(CheckHorseTest, BatchesAreAnnouncedOnceAtTheirEnd) {
  list().BeginCheckHorseUpdate();
  EXPECT_TRUE(list().drawSuppressed());
  for (const char* key : {"21000002", "21000001"}) {
    UmaIndexEntry u;
    u.UXCode = key;
    u.UXName = key;
    ASSERT_TRUE(list().AddCheckHorseRecord(u, 2));
  }
  EXPECT_TRUE(log_.notices.empty());
  list().EndCheckHorseUpdate();
  EXPECT_FALSE(list().drawSuppressed());
  ASSERT_EQ(log_.notices.size(), 1u);
  EXPECT_EQ(log_.notices[0], (test::Notice{0x203, 0, "", 0, "", ""}));
}

TEST_F(CheckHorseTest, TypeTitlesAndColours) {
  EXPECT_EQ(CheckHorseList::CheckHorseTypeName(0), SJ(u8"Ｃ"));
  EXPECT_EQ(CheckHorseList::CheckHorseTypeName(10), SJ(u8"Ａ"));
  EXPECT_EQ(CheckHorseList::CheckHorseTypeName(-1), "");
  EXPECT_EQ(CheckHorseList::CheckHorseTypeName(36), "");
  vlm().Mark.CheckTypes = SJ(u8"ＸＹ");  // completed from the default
  EXPECT_EQ(CheckHorseList::CheckHorseTypeName(1), SJ(u8"Ｙ"));
  EXPECT_EQ(CheckHorseList::CheckHorseTypeName(2), SJ(u8"２"));
  // One character per type: '3' colours type 1, and 'G' gives type 5 the first user mark colour.
  // The lower-case 'a' of type 6 gives the same as '0', and so does type 7, which lies beyond the
  // seven characters.
  vlm().Mark.CheckTypeColors = "0369AGa";
  vlm().MainWindow.UserMarkColorB[0] = 0x123456;
  vlm().MainWindow.UserMarkColorF[0] = 0x654321;
  struct Case {
    int type;
    Color back, text;
  };
  const Case cases[] = {
      {0, 0xFFFF00, 0},        {1, 0xFF0000, 0xFFFFFF}, {2, 0x000000, 0xFFFFFF},
      {3, 0xDDFFFF, 0},        {4, 0x808080, 0xFFFFFF}, {5, 0x123456, 0x654321},
      {6, 0xFFFF00, 0},        {7, 0xFFFF00, 0},  // beyond the setting: "0"
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckHorseList::CheckHorseTypeColor(c.type), c.back) << c.type;
    EXPECT_EQ(CheckHorseList::CheckHorseTypeFontColor(c.type), c.text) << c.type;
  }
}

TEST_F(CheckHorseTest, CommentAndDateEdits) {
  WriteAll(File(), Lines({"21000001240601A", "21000002991399B"}));
  list().LoadCheckHorseList();
  test::ScriptedCommentEditor editor;  // the shared comment editor
  // The shared comment state holds a bare pointer to this local editor, so it has to be reset
  // before the test returns.
  Comments().editor = &editor;
  editor.answers.push_back({SJ(u8"注目"), false});
  list().EditCheckHorseComment(0);
  EXPECT_EQ(list().GetCheckHorseComment(0), SJ(u8"注目"));
  EXPECT_EQ(editor.requests.back().title, SJ(u8"未登録(21000001)のチェック馬コメント"));
  // No answer is queued here, which counts as a cancel. The three notices below include this call,
  // so a cancelled edit is announced too.
  list().EditCheckHorseComment(0);  // cancelled: kept
  EXPECT_EQ(list().GetCheckHorseComment(0), SJ(u8"注目"));
  editor.answers.push_back({"", true});
  list().EditCheckHorseComment(0);
  EXPECT_EQ(list().GetCheckHorseComment(0), "");
  Comments().editor = nullptr;
  ASSERT_EQ(log_.notices.size(), 3u);
  EXPECT_EQ(log_.notices[2].code, 0x206);

  // "2406" and "24061" each bring a message and a new question; the six digits of "240615" end it.
  dialogs_.texts = {"2406", "24061", "240615"};
  list().EditCheckHorseDate(0);
  EXPECT_EQ(list().GetCheckHorseDate(0), "240615");
  EXPECT_EQ(messenger().texts().size(), 2u);
  EXPECT_EQ(messenger().texts()[0], SJ(u8"日付が異常です   [2406]"));
  dialogs_.texts = {"\x1b"};
  list().EditCheckHorseDate(0);  // closed: keeps the date
  EXPECT_EQ(list().GetCheckHorseDate(0), "240615");
  dialogs_.texts = {"\x1b"};
  list().EditCheckHorseDate(1);  // a stored date that is none: closing ends the question
  EXPECT_EQ(list().GetCheckHorseDate(1), "991399");
}

TEST_F(CheckHorseTest, CommentsAreWrittenOnOneLine) {
  UmaIndexEntry u;
  u.UXCode = "21000001";
  u.UXName = "A";
  ASSERT_TRUE(list().AddCheckHorseRecord(u, 1));
  // Each control character becomes one blank: one for the tab, two for CR and LF, one for \x01. A
  // line break left in the comment would split the entry when the file is read line by line.
  list().SetCheckHorseComment(0, "a\tb\r\nc\x01");
  ASSERT_TRUE(list().SaveCheckHorseList());
  EXPECT_EQ(ReadAll(File()), "210000012406011a b  c \r\n");
}

}  // namespace
}  // namespace zelq
