/*
 * Checks the comment stores by the exact bytes they leave in their files, the texts they give
 * back, and the notices and messages they raise. AllStores describes each store as a row with its
 * expected file, line prefixes and call wrappers, and two tests run every row through the same
 * steps: a full write, replace and delete cycle, and saves that fail. The remaining tests use
 * single stores for escaping, key rules, repeated lines and the KOL short form. Notices and
 * messages pile up in the fixture, so tests that repeat steps clear them or count from a noted
 * size.
 */
#include "userdata/comment_stores.h"

#include <gtest/gtest.h>

#include <functional>

#include "comment_test_env.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "support/faulty_file_system.h"
#include "userdata/comment_files.h"

namespace zelq {
namespace {

// One comment store driven through its public routines with two keys that
// share a file. `line1`/`line2` are the stored keys as they stand in the
// file, `sep` what follows the key ("," or nothing), `notice1` the changed
// comment key of the first key ("-" for a store that sends no notice).
struct Store {
  const char* name;
  std::string file;
  // An empty notice1 differs from "-": the horse store does send a notice, but with nothing after
  // "518/0 ".
  std::string line1, line2, sep, notice1;
  std::function<bool(int, std::string_view)> set;  // key 1 or 2
  std::function<bool(int, std::string*)> get;
  std::function<bool(int)> del;
};

std::vector<Store> AllStores() {
  auto runner = [](int k) { return k == 1 ? "0524130112" : "0524130207"; };
  auto race = [](int k) { return k == 1 ? "05241301" : "05241302"; };
  // Horse keys are stored with the century added, 12345678 as 2012345678. The file takes the year
  // and the last digit, so both keys, ending in 8, meet in UC20128.DAT.
  auto horse = [](int k) { return k == 1 ? "12345678" : "12000018"; };
  // Codes are padded to five digits, 123 to 00123 and 5113 to 05113; the shared last digit 3
  // selects the file.
  auto code = [](int k) { return k == 1 ? 123 : 5113; };
  std::vector<Store> stores;
  stores.push_back({"horse", "UMA_COM/2012/UC20128.DAT", "2012345678", "2012000018", ",", "",
                    [=](int k, std::string_view t) { return SetUmaComment(horse(k), t, true); },
                    [=](int k, std::string* t) { return GetUmaComment(horse(k), t); },
                    [=](int k) { return DeleteUmaComment(horse(k), true); }});
  // The wrappers capture by value because they outlive both the loop variable and the local key
  // helpers once the vector is returned.
  for (int kind : {kForecastComment, kResultComment}) {
    stores.push_back(
        {kind == 0 ? "forecast" : "result",
         kind == 0 ? "YOS_COM/2024/YC052413.DAT" : "KEK_COM/2024/KC052413.DAT", "0524130112",
         "0524130207", ",", "0524130112",
         [=](int k, std::string_view t) { return SetYosKekComment(runner(k), t, kind, true); },
         [=](int k, std::string* t) { return GetYosKekComment(runner(k), kind, t); },
         [=](int k) { return DeleteYosKekComment(runner(k), kind, true); }});
  }
  // Race files are named by the first five key characters, so all days of a meeting share one,
  // whereas runner files also carry the day. The notice uses the runner key form with 00 in the
  // horse number's place.
  stores.push_back({"race", "RACE_COM/2024/RC05241.DAT", "05241301", "05241302", ",",
                    "0524130100",
                    [=](int k, std::string_view t) { return SetRaceComment(race(k), t, true); },
                    [=](int k, std::string* t) { return GetRaceComment(race(k), t); },
                    [=](int k) { return DeleteRaceComment(race(k), true); }});
  for (int kind : {kJockeyComment, kTrainerComment}) {
    // The kind is written as a sixth digit after the code, and the text follows directly: jockey
    // 123 gives lines starting 001230.
    const std::string d = kind == 0 ? "0" : "1";
    stores.push_back(
        {kind == 0 ? "jockey" : "trainer", kind == 0 ? "KISI_COM/KICM3.DAT" : "CHOK_COM/CKCM3.DAT",
         "00123" + d, "05113" + d, "", "-",
         [=](int k, std::string_view t) { return SetKisiChokComment(kind, code(k), t); },
         [=](int k, std::string* t) { return GetKisiChokComment(kind, code(k), t); },
         [=](int k) { return DeleteKisiChokComment(kind, code(k)); }});
  }
  // The stored key is the 18-character race id: 2024, 0406, then 05 01 03 01 12 from runner key
  // 0524130112 with meeting and day widened to two digits. The notice still carries the short
  // runner key.
  for (int kind : {kKolStakeholder, kKolMemo}) {
    stores.push_back(
        {kind == 0 ? "KOL stakeholder" : "KOL memo",
         kind == 0 ? "KOL1_COM/2024/K1052413.DAT" : "KOL2_COM/2024/K2052413.DAT",
         "202404060501030112", "202404060501030207", ",", "0524130112",
         [=](int k, std::string_view t) { return SetKolComment(runner(k), "0406", t, kind, true); },
         [=](int k, std::string* t) { return GetKolComment(runner(k), "0406", kind, false, t); },
         [=](int k) { return DeleteKolComment(runner(k), "0406", kind, true); }});
  }
  return stores;
}

class CommentStoresTest : public test::CommentTest {};

TEST_F(CommentStoresTest, EveryStoreWritesReadsReplacesAndDeletes) {
  const std::string a = SJ(u8"逃げ切り"), b = SJ(u8"次走注意"), c = SJ(u8"差し届かず");
  for (const Store& s : AllStores()) {
    SCOPED_TRACE(s.name);
    notices_.entries.clear();
    const std::string l1a = s.line1 + s.sep + a + "\r\n";
    const std::string l1c = s.line1 + s.sep + c + "\r\n";
    const std::string l2b = s.line2 + s.sep + b + "\r\n";
    std::string text;

    ASSERT_TRUE(s.set(1, a));
    EXPECT_EQ(Read(s.file), l1a);
    ASSERT_TRUE(s.get(1, &text));
    EXPECT_EQ(text, a);

    ASSERT_TRUE(s.set(2, b));
    EXPECT_EQ(Read(s.file), l1a + l2b);

    ASSERT_TRUE(s.set(1, c));  // the replaced comment becomes the last line
    EXPECT_EQ(Read(s.file), l2b + l1c);
    ASSERT_TRUE(s.get(1, &text));
    EXPECT_EQ(text, c);

    ASSERT_TRUE(s.del(1));
    EXPECT_EQ(Read(s.file), l2b);
    EXPECT_FALSE(s.get(1, &text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(s.del(1));  // nothing left to remove: no notice

    ASSERT_TRUE(s.del(2));  // the last comment: an empty file stays
    EXPECT_TRUE(Exists(s.file));
    EXPECT_EQ(Read(s.file), "");
    EXPECT_FALSE(s.get(2, &text));

    if (s.notice1 == "-") {
      EXPECT_TRUE(notices_.entries.empty());
    } else {
      // Three sets and two successful deletes make five; the failed delete adds none. Entry 0 is
      // the first set of key 1 and entry 3 its delete.
      ASSERT_EQ(notices_.entries.size(), 5u);
      EXPECT_EQ(notices_.entries[0], "518/0 " + s.notice1);
      EXPECT_EQ(notices_.entries[3], "518/0 " + s.notice1);
    }
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(CommentStoresTest, UnwritableFolderKeepsTheFileAndSendsNoNotice) {
  // The faults strike at opening, writing and renaming. Whichever step fails, the old file has to
  // survive byte for byte.
  struct Fault {
    const char* what;
    void (*apply)(test::FaultyFileSystem&);
  } faults[] = {
      {"write refused", [](test::FaultyFileSystem& f) { f.refuseOpenForWrite = true; }},
      {"disk full", [](test::FaultyFileSystem& f) { f.writeBudget = 2; }},
      {"rename refused", [](test::FaultyFileSystem& f) { f.refuseRename = true; }},
  };
  for (const Store& s : AllStores()) {
    for (const Fault& fault : faults) {
      SCOPED_TRACE(std::string(s.name) + ", " + fault.what);
      // Both keys are present beforehand, so each set is a replacement and the delete has a line
      // to remove; every call really reaches the save.
      const std::string before = s.line1 + s.sep + "old\r\n" + s.line2 + s.sep + "kept\r\n";
      Write(s.file, before);
      notices_.entries.clear();
      const size_t shown = Messages().size();
      test::FaultyFileSystem fs;
      fault.apply(fs);
      env_.vlm().set_files(&fs);
      EXPECT_FALSE(s.set(1, "new"));
      EXPECT_FALSE(s.set(2, "other"));
      EXPECT_FALSE(s.del(1));
      // The real file system must be back before the file is read for comparison, and before fs
      // goes out of scope and leaves the pointer dangling.
      env_.vlm().set_files(nullptr);
      EXPECT_EQ(Read(s.file), before);
      EXPECT_TRUE(notices_.entries.empty());
      ASSERT_EQ(Messages().size(), shown + 3);
      EXPECT_EQ(Messages().back(), SJ(u8"ファイル[") + Name(s.file) + SJ(u8"]の保存ができませんでした"));
    }
  }
}

TEST_F(CommentStoresTest, FolderThatCannotBeMadeIsReported) {
  test::FaultyFileSystem fs;
  fs.refuseCreateFolders = true;
  env_.vlm().set_files(&fs);
  EXPECT_FALSE(SetRaceComment("05241301", "x", true));
  env_.vlm().set_files(nullptr);
  EXPECT_FALSE(Exists("RACE_COM/2024/RC05241.DAT"));
  EXPECT_TRUE(notices_.entries.empty());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], SJ(u8"ファルダ ") + Name("RACE_COM/2024") + SJ(u8" が作成できません"));
}

// A failed read must not pass for an empty file: the set would then save only its own line and
// lose the comment of 05241302. Both calls report the failure instead.
TEST_F(CommentStoresTest, UnreadableFileIsNeverWrittenOver) {
  Write("RACE_COM/2024/RC05241.DAT", "05241302,keep\r\n");
  test::FaultyFileSystem fs;
  fs.refuseOpenForRead = true;
  env_.vlm().set_files(&fs);
  EXPECT_FALSE(SetRaceComment("05241301", "x", true));
  EXPECT_FALSE(DeleteRaceComment("05241302", true));
  env_.vlm().set_files(nullptr);
  EXPECT_EQ(Read("RACE_COM/2024/RC05241.DAT"), "05241302,keep\r\n");
  EXPECT_TRUE(notices_.entries.empty());
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(CommentStoresTest, TextsComeBackAsStoredAndEscapedInHtml) {
  // A comma, quote, tab or control byte makes the field quoted, and inner quotes are doubled. Line
  // breaks would split the record, so CR becomes byte 0x10 plus M and LF 0x10 plus J. Byte 0x10
  // itself becomes 0x10 plus P, which keeps a typed 0x10 M from coming back as CR. The Shift_JIS
  // case has characters whose second byte equals a backslash, and they must pass unchanged.
  struct Case {
    std::string text, field;  // field: as it stands after "0524130112,"
  } cases[] = {
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"<b>&", "<b>&"},
      {"line1\r\nline2", "\"line1\x10M\x10Jline2\""},
      {"tab\there", "\"tab\there\""},
      {"dle\x10M", "\"dle\x10PM\""},
      {SJ(u8"ソ表示,能力"), "\"" + SJ(u8"ソ表示,能力") + "\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Each case reuses one key, so the previous line is replaced and the whole file can be
    // compared with a single line.
    ASSERT_TRUE(SetYosKekComment("0524130112", c.text, kForecastComment, false));
    EXPECT_EQ(Read("YOS_COM/2024/YC052413.DAT"), "0524130112," + c.field + "\r\n");
    std::string back;
    ASSERT_TRUE(GetYosKekComment("0524130112", kForecastComment, &back));
    EXPECT_EQ(back, c.text);
    ASSERT_TRUE(SetKisiChokComment(kJockeyComment, 7, c.text));
    ASSERT_TRUE(GetKisiChokComment(kJockeyComment, 7, &back));
    EXPECT_EQ(back, c.text);
  }
  std::string back;
  SetRaceComment("05241301", "<i>\"1\" & 2,\r\n3</i>", false);
  GetRaceComment("05241301", &back);
  // The store returns raw text and escaping is left to this call: angle brackets and the ampersand
  // are replaced, quotes stay, and a CR LF pair gives one BR.
  EXPECT_EQ(HtmlEscapeLines(back), "&lt;i&gt;\"1\" &amp; 2,<BR>3&lt;/i&gt;");
}

TEST_F(CommentStoresTest, BlanksAreQuotedOnlyWhileTheCsvSettingAsks) {
  auto& env = env_.vlm().TextOut.EnvFlag;
  env.SetOn(16, false);
  SetUmaComment("12345678", "a b", false);
  EXPECT_EQ(Read("UMA_COM/2012/UC20128.DAT"), "2012345678,a b\r\n");
  env.SetOn(16, true);
  // The setting acts when a comment is stored; the same text is written again to get its quotes.
  SetUmaComment("12345678", "a b", false);
  EXPECT_EQ(Read("UMA_COM/2012/UC20128.DAT"), "2012345678,\"a b\"\r\n");
  std::string back;
  GetUmaComment("12345678", &back);
  EXPECT_EQ(back, "a b");
}

TEST_F(CommentStoresTest, KeysAndPlaces) {
  struct Case {
    const char* what;
    std::function<bool()> call;
    bool stored;
    const char* file;  // the file written when stored
  } cases[] = {
      {"forecast of course 30, local off", [] { return SetYosKekComment("3024130112", "x", 0, false); },
       false, ""},
      {"result of a letter course", [] { return SetYosKekComment("A524130112", "x", 1, false); },
       false, ""},
      {"race of course 30", [] { return SetRaceComment("30241301", "x", false); }, false, ""},
      {"KOL of course 30, local off",
       [] { return SetKolComment("3024130112", "0406", "x", 0, false); }, false, ""},
      {"empty text", [] { return SetUmaComment("12345678", "", false); }, false, ""},
      {"horse by 10-digit number", [] { return SetUmaComment("2012345678", "x", false); }, false,
       ""},
      {"horse key that climbs folders", [] { return SetUmaComment("12/../..", "x", false); },
       false, ""},
      {"runner key without horse number", [] { return SetYosKekComment("05241301", "x", 0, false); },
       false, ""},
      {"runner by 18-character race id",
       [] { return SetYosKekComment("202404060501030112", "x", 0, false); }, true,
       "YOS_COM/2024/YC052413.DAT"},
      {"race by 16-character race id", [] { return SetRaceComment("2024040605010301", "x", false); },
       true, "RACE_COM/2024/RC05241.DAT"},
      {"KOL with a bad date", [] { return SetKolComment("0524130112", "1301", "x", 0, false); },
       false, ""},
  };
  // Long race ids are reduced to the short key before the file is chosen: 2024 0406 05 01 03 01 12
  // leads to YC052413.DAT. A horse's ten-digit number gets no such reduction and is refused.
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(), c.stored) << c.what;
    if (c.stored) {
      EXPECT_TRUE(Exists(c.file)) << c.what;
    }
  }
  AllowLocalComments(true);
  EXPECT_TRUE(SetYosKekComment("3024130112", "x", 0, false));
  // For course 30 the file name has 00 in place of meeting and day, while the line keeps the full
  // key. The KOL file for course A below follows the same pattern.
  EXPECT_EQ(Read("YOS_COM/2024/YC302400.DAT"), "3024130112,x\r\n");
  EXPECT_TRUE(SetKolComment("A524130112", "0406", "x", 1, false));
  EXPECT_TRUE(Exists("KOL2_COM/2024/K2A52400.DAT"));
  // Allowing local comments does not extend to race comments, which still refuse course 30.
  EXPECT_FALSE(SetRaceComment("30241301", "x", false));
  EXPECT_FALSE(SetYosKekComment("A524130112", "x", 0, false));  // no file for a letter course
  std::string text = "old";
  // A failed get empties the output even when the key has no file, so a caller never keeps the
  // previous text.
  EXPECT_FALSE(GetYosKekComment("A524130112", 0, &text));
  EXPECT_EQ(text, "");
}

TEST_F(CommentStoresTest, EmptyTextKeepsTheOldComment) {
  ASSERT_TRUE(SetUmaComment("12345678", "kept", true));
  notices_.entries.clear();
  // Storing an empty text is not a way to delete: it returns false, leaves the line alone and
  // sends no notice.
  EXPECT_FALSE(SetUmaComment("12345678", "", true));
  EXPECT_FALSE(SetKisiChokComment(0, 123, ""));
  EXPECT_EQ(Read("UMA_COM/2012/UC20128.DAT"), "2012345678,kept\r\n");
  EXPECT_TRUE(notices_.entries.empty());
  std::string text;
  EXPECT_FALSE(GetUmaComment("2012345678", &text));  // the number is no horse key
  EXPECT_TRUE(GetUmaComment("12345678", &text));
  EXPECT_EQ(text, "kept");
}

TEST_F(CommentStoresTest, KeysMatchByteForByte) {
  // A meeting or day written as a lower-case code character is stored and
  // found under exactly that key: storing again replaces its line.
  const std::string key = "05241c0112";
  ASSERT_TRUE(SetYosKekComment(key, "one", 1, false));
  ASSERT_TRUE(SetYosKekComment(key, "two", 1, false));
  EXPECT_EQ(Read("KEK_COM/2024/KC05241c.DAT"), key + ",two\r\n");
  std::string text;
  // On a file system that ignores case both keys open the same file, so the comparison of the
  // line's key has to tell them apart.
  EXPECT_FALSE(GetYosKekComment("05241C0112", 1, &text));  // another key
  ASSERT_TRUE(DeleteYosKekComment(key, 1, false));
  EXPECT_EQ(Read("KEK_COM/2024/KC05241c.DAT"), "");
}

TEST_F(CommentStoresTest, FirstMatchingLineCounts) {
  Write("RACE_COM/2024/RC05241.DAT",
        "05241301\r\n"            // no second field: no comment
        "05241301,second\r\n"
        "0524130,short key\r\n");
  std::string text = "x";
  EXPECT_FALSE(GetRaceComment("05241301", &text));
  EXPECT_EQ(text, "");
  // The set removes only the first line with this key, the one without a comma, and appends its
  // own at the end. "second" is thereby the first match and is what the next get returns, not
  // "new".
  ASSERT_TRUE(SetRaceComment("05241301", "new", false));
  EXPECT_EQ(Read("RACE_COM/2024/RC05241.DAT"),
            "05241301,second\r\n0524130,short key\r\n05241301,new\r\n");
  EXPECT_TRUE(GetRaceComment("05241301", &text));
  EXPECT_EQ(text, "second");
}

TEST_F(CommentStoresTest, KolShortForm) {
  const std::string note = SJ(u8"（２着）");  // 8 bytes: the marker starts at byte 5
  // The short form is the text after the marker, provided the marker starts early enough. The
  // stakeholder marker still counts at byte 27 but not at 31; the memo marker counts at byte 9 but
  // no longer at 27. A marker at the very end leaves an empty short text, and the get still
  // returns true.
  struct Case {
    int kind;
    std::string text, shortText;
  } cases[] = {
      {kKolStakeholder, note + SJ(u8"好位から伸びた"), SJ(u8"好位から伸びた")},
      {kKolStakeholder, std::string(26, 'x') + SJ(u8"着）") + "rest", "rest"},  // byte 27
      {kKolStakeholder, std::string(30, 'x') + SJ(u8"着）") + "rest",
       std::string(30, 'x') + SJ(u8"着）") + "rest"},  // byte 31: kept whole
      {kKolStakeholder, SJ(u8"前走は中団"), SJ(u8"前走は中団")},
      {kKolMemo, SJ(u8"出遅れ……巻き返す"), SJ(u8"巻き返す")},
      {kKolMemo, std::string(26, 'x') + SJ(u8"……") + "rest",
       std::string(26, 'x') + SJ(u8"……") + "rest"},  // byte 27: kept whole
      {kKolMemo, note + SJ(u8"……"), ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetKolComment("0524130112", "0406", c.text, c.kind, false));
    std::string text;
    ASSERT_TRUE(GetKolComment("0524130112", "0406", c.kind, true, &text));
    EXPECT_EQ(text, c.shortText) << c.text;
    // Shortening happens on reading only, so the full text must still be there.
    ASSERT_TRUE(GetKolComment("0524130112", "0406", c.kind, false, &text));
    EXPECT_EQ(text, c.text);
  }
}

}  // namespace
}  // namespace zelq
