// Comment, race-mark and work-data imports from files: the key rules of each
// kind, the conflict modes, the counters and messages, the one notice, and
// the lists handed to the list screens.
#include "userdata/comment_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "userdata/comment_files.h"
#include "userdata/comment_lines.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_race.h"
#include "userdata/race_mark_import.h"
#include "userdata/work_data_import.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using Kind = CommentImportKind;
using test::ReadAll;
using test::WriteAll;

// Answers "処理の選択" from a script: the first answer is the mode, the
// next ones the conflicts of mode 5; an empty script closes the dialog.
class SequencedChoice final : public CommentChoiceDialog {
 public:
  // The request is recorded before the script is looked at, so a dialog that closes without an
  // answer can still be examined.
  int Choose(const CommentChoiceRequest& r) override {
    requests.push_back(r);
    if (answers.empty()) return 0;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<int> answers;
  std::vector<CommentChoiceRequest> requests;
};

class CommentImportTest : public test::UserDataTest {
 protected:
  CommentImportTest() { Comments().choice = &choice_; }
  // The dialog is a member of this fixture, so the shared pointer must be cleared before the
  // member goes away.
  ~CommentImportTest() override { Comments().choice = nullptr; }

  // An import file of code page 932 lines (CR LF) that the chooser answers.
  void ChooseFileOf(const std::vector<std::string>& lines) {
    // The file name is the same each time, so a second call within a test replaces the first
    // import file. The chooser keeps its own copy of the name because the path is gone when it is
    // called.
    const fs::path path = env_.dir() / "import.csv";
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    WriteAll(path, text);
    dialogs_.onFile = [name = PathToSjis(path)](const FileChooserRequest&) { return name; };
  }
  int Broadcasts(int code) const {
    int n = 0;
    for (const test::Notice& x : log_.notices) n += x.code == code;
    return n;
  }
  std::string Last() { return messenger().texts().empty() ? "" : messenger().texts().back(); }
  // A race without a comment gives an empty string, so tests can compare in one step whether or
  // not there is one.
  static std::string Race(const std::string& key) {
    std::string t;
    GetRaceComment(key, &t);
    return t;
  }
  // Every file below the personal data folder with its bytes.
  std::string StoreBytes() {
    // Gives one string for the whole store, so two snapshots differ as soon as a byte, a file name
    // or the number of files differs.
    std::string all;
    const fs::path root = SjisToPath(vlm().PersonalDataFolder);
    if (!fs::exists(root)) return all;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (e.is_regular_file()) all += e.path().string() + "=" + ReadAll(e.path()) + "\n";
    }
    return all;
  }

  // This hides the member of the same name in the base fixture. In these tests dialogs_ means the
  // common file dialogs, not the text entry used by the check-type tests.
  test::FakeCommonDialogs dialogs_;
  SequencedChoice choice_;
};

TEST_F(CommentImportTest, KeysAndCommentsOfEachKind) {
  struct Case {
    Kind kind;
    std::vector<std::string> fields;
    const char* key;  // nullptr: passed over
    int code;
    const char* mmdd;
    const char* comment;
  };
  // The long numbers start with the date: 2023010605010101 is 2023-01-06, course 05, meeting 01,
  // day 01 and race 01, which becomes 05 23 1 1 01. Two more digits are the horse number. KOL
  // kinds accept just this 18-digit form, because they also need the month and day. A jockey line
  // of three fields takes the last one as its comment, one of two or four fields the one after the
  // code. A leading semicolon makes the line a remark.
  const Case cases[] = {
      {Kind::kJockey, {"KX01234", "text"}, "", 1234, "", "text"},
      {Kind::kJockey, {"kx01234", "text"}, "", 1234, "", "text"},
      {Kind::kJockey, {"CX01234", "text"}, nullptr, 0, "", ""},
      {Kind::kJockey, {"KX01234", "a", "b"}, "", 1234, "", "b"},
      {Kind::kJockey, {"KX01234", "a", "b", "c"}, "", 1234, "", "a"},
      {Kind::kJockey, {"123", "text"}, nullptr, 0, "", ""},
      {Kind::kJockey, {"KX01234", ""}, nullptr, 0, "", ""},
      {Kind::kTrainer, {"CX00567", "t"}, "", 567, "", "t"},
      {Kind::kTrainer, {"KX00567", "t"}, nullptr, 0, "", ""},
      {Kind::kUma, {"NAME", "2019105678", "c"}, "19105678", 0, "", "c"},
      {Kind::kUma, {"UX2019105678", "c"}, "19105678", 0, "", "c"},
      {Kind::kUma, {"19105678", "c"}, "19105678", 0, "", "c"},
      {Kind::kUma, {"NAMEONLY", "nohorse", "c"}, nullptr, 0, "", ""},
      {Kind::kRace, {"RX05231101", "t"}, "05231101", 0, "", "t"},
      {Kind::kRace, {"2023010605010101", "t"}, "05231101", 0, "", "t"},
      {Kind::kRace, {"x", "05231101", "t"}, "05231101", 0, "", "t"},
      {Kind::kRace, {"x", "05231101"}, nullptr, 0, "", ""},
      {Kind::kRace, {";RX05231101", "t"}, nullptr, 0, "", ""},
      {Kind::kForecast, {"RX0523110105", "t"}, "0523110105", 0, "", "t"},
      {Kind::kForecast, {"202301060501010105", "t"}, "0523110105", 0, "", "t"},
      {Kind::kForecast, {"2023010605010101", "t"}, nullptr, 0, "", ""},
      {Kind::kResult, {"a", "b", "c", "0523110105", "t"}, "0523110105", 0, "", "t"},
      {Kind::kKolMemo, {"RX202301060501010105", "t"}, "0523110105", 0, "0106", "t"},
      {Kind::kKolStakeholder, {"RX0523110105", "t"}, nullptr, 0, "", ""},
  };
  for (const Case& c : cases) {
    CommentImportLine line;
    bool other = false;
    const bool found = FindCommentImportLine(c.kind, c.fields, &line, &other);
    const std::string what = std::to_string(static_cast<int>(c.kind)) + " " + c.fields[0];
    ASSERT_EQ(found, c.key != nullptr) << what;
    // A line that is passed over leaves nothing to compare, so the rest of the checks apply to
    // found lines only.
    if (!found) continue;
    EXPECT_EQ(line.key, c.key) << what;
    EXPECT_EQ(line.code, c.code) << what;
    EXPECT_EQ(line.mmdd, c.mmdd) << what;
    EXPECT_EQ(line.comment, c.comment) << what;
  }
  // A KOL key of another length is remembered for the second message.
  CommentImportLine line;
  // Cleared again because the loop above handed over flags of its own. The line is refused, yet
  // the flag reports that an id was there in the wrong length.
  bool other = false;
  EXPECT_FALSE(FindCommentImportLine(Kind::kKolStakeholder, {"RX0523110105", "t"}, &line, &other));
  EXPECT_TRUE(other);
}

TEST_F(CommentImportTest, JockeyLinesStoreUnderTheirCode) {
  const CommentImportResult r = ImportCommentLines(
      Kind::kJockey, {"KX01234,text", "CX00007,other", "KX00008,a,b"}, kImportOverwrite);
  // The trainer line with CX is passed over in a jockey import, so three lines add two comments,
  // and the jockey store has nothing under code 7.
  EXPECT_EQ(r.counts.added, 2);
  std::string t;
  EXPECT_TRUE(GetKisiChokComment(0, 1234, &t));
  EXPECT_EQ(t, "text");
  EXPECT_FALSE(GetKisiChokComment(0, 7, &t));
  EXPECT_TRUE(GetKisiChokComment(0, 8, &t));
  EXPECT_EQ(t, "b");
}

TEST_F(CommentImportTest, ConflictModes) {
  const std::string sep = SJ(u8"▼");
  struct Case {
    int mode;
    bool skipIdentical;
    const char* stored;
    const char* text;
    std::string expected;
    CommentImportCounts counts;
  };
  // Counters that a row does not name start at 0, so comparing all five also shows that a line was
  // counted once and under one heading.
  const Case cases[] = {
      {kImportOverwrite, true, "old", "new", "new", {.overwritten = 1}},
      {kImportSkip, true, "old", "new", "old", {.skipped = 1}},
      {kImportAfter, true, "old", "new", "old" + sep + "new", {.joined = 1}},
      {kImportBefore, true, "old", "new", "new" + sep + "old", {.joined = 1}},
      {kImportAfter, true, "same", "same", "same", {.identical = 1}},
      {kImportAfter, false, "same", "same", "same" + sep + "same", {.joined = 1}},
      {kImportSkip, true, "", "new", "new", {.added = 1}},
  };
  for (const Case& c : cases) {
    // Each case starts without a comment, so an empty stored text really means a race that has
    // none.
    DeleteRaceComment("05231101", false);
    if (*c.stored != '\0') ASSERT_TRUE(SetRaceComment("05231101", c.stored, false));
    // With this flag on, a text equal to the stored one is left alone and counted as identical.
    // With it off, the same text is joined to itself.
    vlm().MainWindow.WindowFlag.SetOn(105, c.skipIdentical);
    const CommentImportResult r =
        ImportCommentLines(Kind::kRace, {std::string("RX05231101,") + c.text}, c.mode);
    const std::string what = std::to_string(c.mode) + " " + c.stored;
    EXPECT_EQ(Race("05231101"), c.expected) << what;
    EXPECT_EQ(r.counts.added, c.counts.added) << what;
    EXPECT_EQ(r.counts.overwritten, c.counts.overwritten) << what;
    EXPECT_EQ(r.counts.joined, c.counts.joined) << what;
    EXPECT_EQ(r.counts.identical, c.counts.identical) << what;
    EXPECT_EQ(r.counts.skipped, c.counts.skipped) << what;
  }
  // The notices are off: the command announces once.
  EXPECT_EQ(Broadcasts(kRefreshComments), 0);
  EXPECT_FALSE(env_.progress().shown());
}

// Lines of two races in turn, joined: each race's comment grows by each of
// its lines in their order, after or before what it held.
TEST_F(CommentImportTest, JoinsOfRacesInTurnKeepTheOrderOfTheirLines) {
  const std::string sep = SJ(u8"▼");
  const std::vector<std::string> lines = {"RX05231101,a", "RX06232101,b", "RX05231101,c",
                                          "RX06232101,d", "RX05231101,e"};
  struct Case {
    int mode;
    std::string first, second;
  } cases[] = {
      {kImportAfter, "old" + sep + "a" + sep + "c" + sep + "e", "b" + sep + "d"},
      {kImportBefore, "e" + sep + "c" + sep + "a" + sep + "old", "d" + sep + "b"},
  };
  for (const Case& c : cases) {
    // Both races are put back before the second mode: one loses its comment and the other is
    // overwritten with "old".
    DeleteRaceComment("06232101", false);
    ASSERT_TRUE(SetRaceComment("05231101", "old", false));
    const CommentImportResult r = ImportCommentLines(Kind::kRace, lines, c.mode);
    EXPECT_EQ(Race("05231101"), c.first) << c.mode;
    EXPECT_EQ(Race("06232101"), c.second) << c.mode;
    // The first line of race 06232101 finds nothing stored and is an addition. The other four
    // lines join, three of them in race 05231101, which held "old" from the start.
    EXPECT_EQ(r.counts.added, 1) << c.mode;
    EXPECT_EQ(r.counts.joined, 4) << c.mode;
  }
}

// The second run uses the joining mode, in which a line not recognised as identical would change
// the stored text. The time stamp is compared as well as the bytes, because writing the same
// content again would change only the stamp.
TEST_F(CommentImportTest, ReimportingTheSameFileCountsEveryLineIdenticalAndWritesNothing) {
  const std::vector<std::string> lines = {"NAME,2019105678,one", "UX2019105679,two",
                                          "19105680,three"};
  ChooseFileOf(lines);
  choice_.answers = {kImportAfter};
  mmLoadUmaCommClick();
  std::string t;
  ASSERT_TRUE(GetUmaComment("19105678", &t));
  EXPECT_EQ(t, "one");
  const std::string before = StoreBytes();
  const auto stamp = fs::last_write_time(SjisToPath(UmaCommentFileName("2019105678")));
  choice_.answers = {kImportAfter};
  mmLoadUmaCommClick();
  EXPECT_EQ(Last(), CommentImportSummary(Kind::kUma, {.identical = 3}));
  EXPECT_EQ(StoreBytes(), before);
  EXPECT_EQ(fs::last_write_time(SjisToPath(UmaCommentFileName("2019105678"))), stamp);
  // The command announces once for each run, so the run that changed nothing sends its notice too.
  EXPECT_EQ(Broadcasts(kRefreshComments), 2);
}

TEST_F(CommentImportTest, StopInModeFiveStillShowsTheSummarySoFar) {
  ASSERT_TRUE(SetRaceComment("05231102", "stored", false));
  ChooseFileOf({"RX05231101,first", "RX05231102,second", "RX05231103,third"});
  // The first answer chooses to be asked at every conflict, and the second stops at the first one.
  // Line one has no stored comment and therefore asks nothing, so line two is the first question.
  choice_.answers = {kImportAsk, kImportStop};
  mmLoadRaceCommClick(0);
  ASSERT_EQ(choice_.requests.size(), 2u);
  EXPECT_EQ(choice_.requests[0].mode, 0);
  EXPECT_EQ(choice_.requests[0].initialChoice, kImportAfter);
  EXPECT_EQ(choice_.requests[1].mode, 1);
  EXPECT_EQ(choice_.requests[1].oldComment, "stored");
  EXPECT_EQ(choice_.requests[1].newComment, "second");
  EXPECT_TRUE(choice_.requests[1].title.starts_with("[")) << choice_.requests[1].title;
  EXPECT_TRUE(choice_.requests[1].title.ends_with(SJ(u8"]のレースコメント")));
  EXPECT_EQ(Last(), CommentImportSummary(Kind::kRace, {.added = 1}));
  // The lines after the stop are not stored, while the one before it stays, is counted in the
  // summary and is announced.
  EXPECT_EQ(Race("05231103"), "");
  EXPECT_EQ(Broadcasts(kRefreshComments), 1);
  // An empty key tells the screens that the change is not limited to one race.
  EXPECT_EQ(log_.notices.back().commentKey, "");
}

TEST_F(CommentImportTest, MixedRaceCommentSummaryEqualsItsFixture) {
  ASSERT_TRUE(SetRaceComment("05231103", "old3", false));
  ASSERT_TRUE(SetRaceComment("05231104", "old4", false));
  ASSERT_TRUE(SetRaceComment("05231105", "same", false));
  ChooseFileOf({"RX05231101,a", "RX05231102,b", "RX05231103,c", "RX05231104,d", "RX05231105,same",
                "not a race line", ";RX05231106,comment line"});
  // Three answers are enough for seven lines: the mode, then the conflicts of races 03 and 04. New
  // races and the identical text of race 05 are settled without a question, and the last two lines
  // are not race lines.
  choice_.answers = {kImportAsk, kImportOverwrite, kImportAfter};
  mmLoadRaceCommClick(0);
  EXPECT_EQ(Last(), ReadAll(fs::path(ZELQ_USERDATA_FIXTURES) / "race_comment_import_summary.txt"));
  EXPECT_EQ(Race("05231103"), "c");
  EXPECT_EQ(Race("05231104"), "old4" + SJ(u8"▼") + "d");
  EXPECT_EQ(Race("05231106"), "");
}

// The line "second" is stored first and then overwritten by "first", so for a repeated key the
// upper line of the file wins. Both lines are counted.
TEST_F(CommentImportTest, ForecastLinesAreReadFromTheLastUp) {
  ASSERT_TRUE(ImportCommentLines(Kind::kForecast, {"RX0523110105,first", "RX0523110105,second"},
                                 kImportOverwrite)
                  .counts.total() == 2);
  std::string t;
  ASSERT_TRUE(GetYosKekComment("0523110105", 0, &t));
  EXPECT_EQ(t, "first");
}

TEST_F(CommentImportTest, NothingToImportAndTheKolSecondMessage) {
  // This id has ten digits, which a KOL import does not take. The general message comes first and
  // the one about 18 digits follows it, because an id of another length was seen.
  ChooseFileOf({"RX0523110105,short id"});
  choice_.answers = {kImportOverwrite};
  mmLoadKYCommClick(3);
  ASSERT_GE(messenger().texts().size(), 2u);
  EXPECT_EQ(messenger().texts()[messenger().texts().size() - 2],
            SJ(u8"登録可能な[KOL関係者コメント]データが見つかりませんでした."));
  EXPECT_EQ(Last(), SJ(u8"KOLのコメント用のインポートデータのIDは18桁(新仕様)のみ対応しています."));
  EXPECT_EQ(dialogs_.files.back().title,
            SJ(u8"[KOL関係者コメント] を指定したファイルから読み込みます"));
  EXPECT_EQ(dialogs_.files.back().folder, vlm().TextInDir);
  EXPECT_EQ(Broadcasts(kRefreshComments), 0);

  ChooseFileOf({"no key"});
  choice_.answers = {kImportOverwrite};
  mmLoadKCCommentClick(1);
  // A trainer import has no such second message, so the general one is the last.
  EXPECT_EQ(Last(), SJ(u8"登録可能なコメントデータが見つかりませんでした."));
  EXPECT_EQ(dialogs_.files.back().title, SJ(u8"調教師コメントを指定したファイルから読み込みます"));
}

TEST_F(CommentImportTest, MissingFileAndStopAskNothingMore) {
  dialogs_.onFile = [](const FileChooserRequest&) { return std::string("/nowhere/x.csv"); };
  mmLoadRaceCommClick(0);
  EXPECT_EQ(Last(), SJ(u8"指定されたファイルがありません\r\n\r\n") + "/nowhere/x.csv");
  // A file that does not exist ends the command before the mode is asked for.
  EXPECT_TRUE(choice_.requests.empty());

  ChooseFileOf({"RX05231101,a"});
  choice_.answers = {kImportStop};
  // Stopping at the choice of the mode is silent: no summary, no message and nothing stored.
  const size_t said = messenger().texts().size();
  mmLoadRaceCommClick(0);
  EXPECT_EQ(messenger().texts().size(), said);
  EXPECT_EQ(Race("05231101"), "");
}

TEST_F(CommentImportTest, AFailedWriteEndsTheRunAndGivesBackCursorAndBar) {
  test::FaultyFileSystem disk;
  // The failure hits the second of the three files by a part of its name. The comment for course
  // 04 is written before it and stays, and the one for course 06 is not written.
  disk.failWritesTo = "RC05231";  // the race-comment file of racecourse 05
  vlm().set_files(&disk);
  ChooseFileOf({"RX04231101,a", "RX05231101,b", "RX06231101,c"});
  choice_.answers = {kImportOverwrite};
  std::vector<bool> busy;
  // The callback switches the busy cursor on and off again. The second call has to come even when
  // the run fails, or the cursor would stay busy.
  mmLoadRaceCommClick(0, [&busy](bool on) { busy.push_back(on); });
  vlm().set_files(nullptr);
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_FALSE(env_.progress().shown());
  EXPECT_EQ(Race("04231101"), "a");
  EXPECT_EQ(Race("06231101"), "");
  // The failure is the last word; what was written is announced.
  EXPECT_NE(Last().find(SJ(u8"保存ができませんでした")), std::string::npos) << Last();
  EXPECT_EQ(Broadcasts(kRefreshComments), 1);
}

TEST_F(CommentImportTest, ABatchWritesEachFileOnceAndReadsItsCopy) {
  const std::string file = RaceCommentFileName("05231101");
  {
    CommentFileBatch batch;
    ASSERT_TRUE(batch.Use(file));
    ASSERT_TRUE(SetRaceComment("05231101", "one", false));
    ASSERT_TRUE(SetRaceComment("05231102", "two", false));
    EXPECT_FALSE(fs::exists(SjisToPath(file)));  // written when the batch ends
    EXPECT_EQ(Race("05231102"), "two");
  }
  EXPECT_EQ(ReadAll(SjisToPath(file)), "05231101,one\r\n05231102,two\r\n");
}

// The machine's file system, counting the whole-file saves (a temporary
// file renamed over the store file) and the opens for writing in place,
// per file name.
class SaveCountingDisk final : public FileSystem {
 public:
  IoStatus OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) override {
    return real_.OpenForRead(p, out);
  }
  IoStatus OpenForWrite(const fs::path& p, WriteMode mode,
                        std::unique_ptr<WritableFile>* out) override {
    // Not counted, because a whole-file save is already counted by its rename.
    return real_.OpenForWrite(p, mode, out);
  }
  IoStatus OpenRandomAccess(const fs::path& p, AccessMode mode,
                            std::unique_ptr<RandomAccessFile>* out) override {
    // Opening for reading is left out of the count. The attempt is counted before it is made, so a
    // failed one counts as well.
    if (mode != AccessMode::kRead) ++opensForWriting[p.filename().string()];
    return real_.OpenRandomAccess(p, mode, out);
  }
  IoStatus Rename(const fs::path& from, const fs::path& to) override {
    // Counted under the target's name, so a temporary file appears as the store file it replaces.
    ++saves[to.filename().string()];
    return real_.Rename(from, to);
  }
  IoStatus Remove(const fs::path& p) override { return real_.Remove(p); }
  IoStatus CreateFolders(const fs::path& p) override { return real_.CreateFolders(p); }
  FileStat Stat(const fs::path& p) override { return real_.Stat(p); }
  IoStatus SetReadOnly(const fs::path& p, bool readOnly) override {
    return real_.SetReadOnly(p, readOnly);
  }
  IoStatus ListFolder(const fs::path& p, std::vector<std::string>* names) override {
    return real_.ListFolder(p, names);
  }
  std::map<std::string, int> saves;
  std::map<std::string, int> opensForWriting;

 private:
  FileSystem& real_ = RealFileSystem();
};

// Lines whose races lie in two store files in turn, every one an
// overwrite: each file is written once, at the end, and keeps the last
// text of each race; a key is found among many lines of its file.
TEST_F(CommentImportTest, LinesOfTwoFilesInTurnWriteEachFileOnce) {
  std::vector<std::string> lines;
  for (int i = 0; i < 600; ++i) {
    lines.push_back(std::string(i % 2 == 0 ? "RX05231101" : "RX06232101") + ",text" +
                    std::to_string(i % 3));
  }
  // Further races of the first file, stored before, each overwritten once.
  const auto key = [](int race) {
    return "052311" + std::string(race < 10 ? "0" : "") + std::to_string(race);
  };
  for (int race = 2; race <= 12; ++race) {
    ASSERT_TRUE(SetRaceComment(key(race), "before", false));
    lines.push_back("RX" + key(race) + ",after");
  }
  // Put in place after the comments above are stored, so their saves do not enter the count.
  SaveCountingDisk disk;
  vlm().set_files(&disk);
  const CommentImportResult r = ImportCommentLines(Kind::kRace, lines, kImportOverwrite);
  vlm().set_files(nullptr);
  EXPECT_FALSE(r.failed);
  // The first line of each of the two alternating races is an addition. The 598 lines left of the
  // 600 overwrite, and so do the 11 for the races stored beforehand.
  EXPECT_EQ(r.counts.added, 2);
  EXPECT_EQ(r.counts.overwritten, 598 + 11);
  // The text number is the line index modulo 3. Index 598 is the last even one and gives 1, and
  // index 599 is the last odd one and gives 2.
  EXPECT_EQ(Race("05231101"), "text1");  // line 598
  EXPECT_EQ(Race("06232101"), "text2");  // line 599
  for (int race = 2; race <= 12; ++race) EXPECT_EQ(Race(key(race)), "after") << race;
  // Comparing the whole map also shows that no third file was saved during the run.
  EXPECT_EQ(disk.saves, (std::map<std::string, int>{{"RC05231.DAT", 1}, {"RC06232.DAT", 1}}));
}

// A comma-separated line whose comment holds a tab, quoted or not, is split
// at its commas: the comment keeps its tab. A tab-separated one keeps its
// commas.
TEST_F(CommentImportTest, TheFirstFieldChoosesTheSeparatorSoACommentKeepsItsTab) {
  // The first field of the first two lines ends at a comma, so a later tab is part of the comment.
  // In the third line it ends at a tab, so the comma in "e,f" is kept.
  ChooseFileOf({"RX05231101,a\tb", "RX05231102,\"c\td\"", "RX05231103\te,f"});
  choice_.answers = {kImportOverwrite};
  mmLoadRaceCommClick(0);
  EXPECT_EQ(Race("05231101"), "a\tb");
  EXPECT_EQ(Race("05231102"), "c\td");
  EXPECT_EQ(Race("05231103"), "e,f");
  EXPECT_NE(Last().find(SJ(u8"以上合計 3 件のレースコメントを処理しました.")), std::string::npos)
      << Last();
}

// Race marks of one file in turn, some races again and again: each race
// keeps its last mark, every line counts, and the file is opened for
// writing once for the run, not once a line.
TEST_F(CommentImportTest, RaceMarksOfRacesInTurnKeepTheLastAndOpenTheFileOnce) {
  // The 60 lines alternate between two races and cycle through the letters A, B and C. Index 58
  // has 58 % 3 = 1 and gives B, index 59 gives C, and these are the marks that must remain.
  std::vector<std::string> lines;
  for (int i = 0; i < 60; ++i)
    lines.push_back(std::string(i % 2 == 0 ? "RX05231101," : "RX05231102,") + "0" +
                    char('A' + i % 3) + "mk");
  lines.push_back("RX05231103,0Wlast");
  SaveCountingDisk disk;
  vlm().set_files(&disk);
  const RaceMarkImportResult r = ImportRaceMarkLines(1, lines, {});
  vlm().set_files(nullptr);
  EXPECT_FALSE(r.failed);
  EXPECT_EQ(r.counts.registered, 61);
  // A mark is six bytes wide, so the four bytes "0Bmk" come back filled up with two blanks.
  EXPECT_EQ(GetRaceMark("05231101", 1), "0Bmk  ");  // line 58
  EXPECT_EQ(GetRaceMark("05231102", 1), "0Cmk  ");  // line 59
  EXPECT_EQ(GetRaceMark("05231103", 1), "0Wlast");
  // A list of one entry means that a single file was opened for writing, and its count of 1 that
  // this happened once for all 61 lines.
  ASSERT_EQ(disk.opensForWriting.size(), 1u);
  EXPECT_EQ(disk.opensForWriting.begin()->second, 1);
}

TEST_F(CommentImportTest, RaceMarks) {
  ChooseFileOf(
      {"RX05231101," + SJ(u8"0A勝負"), "RX05231102,\"  AB\"", "RX05231103,\"0A    \"", "x"});
  // The number chooses what is read: 0 is race comments, while 11 and 13 are race marks 1 and 3.
  mmLoadRaceCommClick(11);
  EXPECT_TRUE(choice_.requests.empty());  // marks always overwrite
  EXPECT_EQ(GetRaceMark("05231101", 1), SJ(u8"0A勝負"));
  // One mark is registered. The line with blanks before "AB" and the line with nothing after "0A"
  // are counted as unknown or blank, and "x" has no race id and is not counted, which makes 3 in
  // total.
  EXPECT_EQ(Last(), SJ(u8"　登録 ： 1 件　　/　　不明・空欄 ： 2 件\r\n\r\n以上合計 3 "
                       u8"件のレース印１を処理しました.\r\n\r\n"
                       u8"なお、他の画面を開いている場合、開きなおさないと\r\nレース印が更新されな"
                       u8"い画面もあります."));
  ASSERT_EQ(Broadcasts(kRefreshMarks), 1);
  EXPECT_EQ(log_.notices.back().markKind, 51);
  EXPECT_EQ(log_.notices.back().markKey, "");

  ChooseFileOf({"nothing here"});
  mmLoadRaceCommClick(13);
  EXPECT_EQ(Last(), SJ(u8"登録可能なレース印３データが見つかりませんでした."));
  EXPECT_EQ(dialogs_.files.back().title, SJ(u8"[レース印３] を指定したファイルから読み込みます"));
  // Still 1 from the first import: a file without any usable line sends no notice.
  EXPECT_EQ(Broadcasts(kRefreshMarks), 1);
}

// A horse entry begins with the eight-digit number, or with the horse's name when the line has no
// number, and anything before the number is dropped. A number without data after it and the number
// 00000000 give no entry. A race entry needs the horse number as well, and its data follows the
// ten-digit key directly, without a comma.
TEST_F(CommentImportTest, WorkDataEntries) {
  EXPECT_EQ(UmaWorkDataEntries({"UX2019105678,x", SJ(u8"サンプルホース,y"), "note,19105679,z",
                                "UX2019105680,", "0,00000000,none"}),
            (std::vector<std::string>{"19105678,x", SJ(u8"サンプルホース,y"), "19105679,z"}));
  EXPECT_EQ(RaceWorkDataEntries({"RX0523110105,data", "202301060501010107,more", "0523110108,plain",
                                 ";RX0523110105,comment", "RX0523110109", "052311,short"}),
            (std::vector<std::string>{"0523110105data", "0523110107more", "0523110108plain"}));
}

TEST_F(CommentImportTest, RaceIdListHandsItsKeysToTheRaceHistory) {
  std::vector<DispRaceListDlogReq> handed;
  vlm().Screens().Set<DispRaceListDlogReq>([&](const DispRaceListDlogReq& r, const OpenContext& c) {
    handed.push_back(r);
    EXPECT_EQ(c.parent, vlm().RaceCardRoot);
    return true;
  });
  // The lines cover an id with a horse number, a line without one, two ids for the whole race and
  // a line with two ids. From the last line only the first id is taken.
  ChooseFileOf({"RX0523110105", "no id on this line", "2023010605010102,all runners",
                "rx2023010605010103", "RX0523110106 RX0523110107"});
  mmDlogScanByRaceIDListClick({});
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].keys, "0523110105\r\n05231102\r\n05231103\r\n0523110106\r\n");
  const std::string note = SJ(u8"馬番無しのレースIDの場合には、指定レースの全馬が検索されます.");
  // Two of the ids have no horse number, yet the note about them is shown once for the file.
  EXPECT_EQ(std::count(messenger().texts().begin(), messenger().texts().end(), note), 1);
  EXPECT_EQ(dialogs_.files.back().title,
            SJ(u8"[レースIDリスト] を指定したファイルから読み込みます"));

  ChooseFileOf({"nothing"});
  mmDlogScanByRaceIDListClick({});
  EXPECT_EQ(Last(), SJ(u8"レースIDが見つかりません"));
  // Without any id the screen is not opened, so the number of requests is still 1.
  EXPECT_EQ(handed.size(), 1u);
}

TEST_F(CommentImportTest, WorkDataGoesToScreensNotBuiltYet) {
  ChooseFileOf({"UX2019105678,x"});
  // No screen is registered for the request at this point, so the command ends with the text for a
  // screen that is not built.
  mmLoadWorkDataUClick({});
  EXPECT_EQ(Last(), ScreenRegistry::NotBuiltText(u8"馬検索"));
  ChooseFileOf({"RX0523110105,d"});
  mmLoadWorkDataRClick({});
  EXPECT_EQ(Last(), ScreenRegistry::NotBuiltText(u8"成績検索"));
  ChooseFileOf({"nothing"});
  mmLoadWorkDataRClick({});
  EXPECT_EQ(Last(), SJ(u8"読み込めるデータが見つかりません"));

  std::vector<std::string> work;
  // Once a screen is registered, the same command hands it the entries in the order of the file
  // instead of showing the message.
  vlm().Screens().Set<DispRaceListDlogReq>([&](const DispRaceListDlogReq& r, const OpenContext&) {
    work = r.workData;
    return true;
  });
  ChooseFileOf({"RX0523110105,d", "RX0523110106,e"});
  mmLoadWorkDataRClick({});
  EXPECT_EQ(work, (std::vector<std::string>{"0523110105d", "0523110106e"}));
}

}  // namespace
}  // namespace zelq
