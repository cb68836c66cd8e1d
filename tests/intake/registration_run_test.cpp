/*
 * Runs whole registrations over a small generated season in a temporary folder and checks the
 * counts returned, the stored files, the logs and the messages shown. Tests write the season
 * first, may add 2025 files or an errors.txt, set switches on the TVLM and then start a run. Runs
 * of one test share the TVLM and its data folder, so the kept from-time, the resume note and the
 * store of one run shape the next. Tests that want only their added files read set the from-time
 * to the start of 2025, which lies after the season's files.
 */
#include "intake/registration_run.h"

#include <gtest/gtest.h>

#include <set>

#include "app/tvlm.h"
#include "devtools/jv_layout.h"
#include "foundation/cp932.h"
#include "foundation/jv_error_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/win5_texts.h"
#include "intake/intake_kinds.h"
#include "intake/registration_log.h"
#include "intake_fixture.h"

namespace zelq {
namespace {

using test::IntakeTest;

class RegistrationRunTest : public IntakeTest {
 protected:
  // After the newest files of the small season and the 2025 files the tests
  // add, so that a kept from-time of January 2025 lies in the past.
  RegistrationRunTest() { env_.clock().Set({2025, 1, 31, 12, 0, 0, 0}); }
  // Each call makes a new RegistrationRun, so whatever one run leaves for the next passes through
  // the TVLM and the data folder. A progress callback has to be set before the call, since it is
  // handed over here.
  RegistrationResult RunMode(int mode) {
    RegistrationRequest request;
    request.mode = mode;
    RegistrationRun run(vlm(), *link_);
    run.onProgress = onProgress;
    return run.Run(request);
  }
  // Kinds of the season that the intake stores (the others are skipped).
  std::map<std::string, int> StoredKindsOf(const devtools::GeneratedSeason& s) {
    // Adds up records, not files, because the result's byKind counts records; a kind spread over
    // several files gets one sum.
    std::map<std::string, int> counts;
    for (const devtools::JvDataFile& f : s.files) {
      if (HasIntakeWriter(FindIntakeKind(f.kind))) counts[f.kind] += static_cast<int>(f.count);
    }
    return counts;
  }
  // The line end is kept, so the result can be written as a file of its own or joined with other
  // records. The file has to hold at least one CRLF.
  static std::string FirstRecord(const devtools::JvDataFile& f) {
    return f.records.substr(0, f.records.find("\r\n") + 2);
  }
  // The reference points into season_, so the season must be written first. When the kind is
  // absent the test is marked as failed but goes on, and the first file is returned only to have
  // something valid to refer to.
  const devtools::JvDataFile& FileOf(const std::string& kind) {
    for (const devtools::JvDataFile& f : season_.files) {
      if (f.kind == kind) return f;
    }
    ADD_FAILURE() << "no " << kind << " file";
    return season_.files.front();
  }
  // The record with a later make date and, when given, another name (data
  // kind "2", a name change).
  static std::string Renewed(std::string record, const std::string& makeDate,
                             const std::string& name = "") {
    // Bytes 0 and 1 hold the kind, byte 2 the data kind and bytes 3 to 10 the make date. Eight
    // digits replace eight, so the fields behind them keep their offsets.
    record.replace(3, 8, makeDate);
    if (!name.empty()) {
      record[2] = '2';
      const devtools::JvField* f = devtools::FindJvLayout("UM")->Find("Bamei");
      // The name is filled up with full-width spaces of two bytes each, and only while another one
      // fits, so a name that fits its field is never padded past it. Without the padding,
      // replacing the field would shorten the record and shift all later fields.
      std::string padded = name;
      while (padded.size() + 2 <= static_cast<size_t>(f->len)) padded += SJ(u8"　");
      record.replace(static_cast<size_t>(f->Offset()), static_cast<size_t>(f->len), padded);
    }
    return record;
  }

  std::function<void(const RegistrationProgress&)> onProgress;
};

TEST_F(RegistrationRunTest, SetupRegistersTheSeasonAndTheNextDifferentialRunOnlyWhatIsNew) {
  const devtools::GeneratedSeason& season = WriteSmallSeason();
  std::string newest;
  // Stamps are digit strings of one width, so the greatest string is also the latest time.
  for (const devtools::JvDataFile& f : season.files) newest = std::max(newest, f.stamp);

  const RegistrationResult setup = RunMode(kRegSetup);
  EXPECT_TRUE(setup.completed);
  EXPECT_EQ(setup.jvError, 0);
  EXPECT_EQ(setup.refused, 0);
  EXPECT_EQ(setup.byKind, StoredKindsOf(season));
  EXPECT_EQ(setup.files, static_cast<int>(season.files.size()));
  EXPECT_EQ(setup.fromTime, newest);
  EXPECT_EQ(vlm().JvLink.FromDate, newest);
  EXPECT_NE(DataFile("Setup.log").find("End: "), std::string::npos);
  EXPECT_TRUE(DataFile("SetupAbort.Log").empty());
  EXPECT_FALSE(vlm().KisiTable.empty());
  EXPECT_FALSE(DataFile("KISI.DAT").empty());
  // The kept from-time reached the settings file.
  EXPECT_NE(test::ReadAll(env_.dir() / "config" / "ZELQ.INI").find("FromDate=" + newest),
            std::string::npos);

  // The kept from-time now equals the newest file's stamp, and no file is read, so a file stamped
  // exactly at the from-time counts as already registered.
  const RegistrationResult again = RunMode(kRegDifferential);
  EXPECT_TRUE(again.completed);
  EXPECT_EQ(again.registered, 0);
  EXPECT_EQ(again.files, 0);
  EXPECT_EQ(again.fromTime, newest);

  const std::string stamp = "20250106100000";
  // The stamp in the file name decides whether the file is read and becomes the next from-time;
  // the make date inside the record is moved on to match.
  PutJvFile("stored/DIFF/UM2025_" + stamp + ".txt", Renewed(FirstRecord(FileOf("UM")), "20250106"));
  const RegistrationResult later = RunMode(kRegDifferential);
  EXPECT_TRUE(later.completed);
  EXPECT_EQ(later.byKind, (std::map<std::string, int>{{"UM", 1}}));
  EXPECT_EQ(later.fromTime, stamp);
}

// The WIN5 of the season's Sundays reaches the WIN5 routines of the
// screens: its legs are races of the season, and each day reads as a result.
TEST_F(RegistrationRunTest, TheSetupStoresTheWin5OfEachSundayForTheScreens) {
  const devtools::GeneratedSeason& season = WriteSmallSeason();
  ASSERT_TRUE(RunMode(kRegSetup).completed);
  // Race ids: the record's fields from the year to the race number.
  const size_t idAt = static_cast<size_t>(devtools::FindJvLayout("RA")->Find("Year")->Offset());
  std::set<std::string> races;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA") continue;
    // The view is copied into the set as a string, so the ids stay usable after the callback
    // returns.
    devtools::ForEachRecord(f, [&](std::string_view r) { races.emplace(r.substr(idAt, 16)); });
  }
  std::vector<std::string> legs;
  ASSERT_TRUE(CollectWin5RaceIds(2024, legs));
  // Two Sundays with five legs each.
  EXPECT_EQ(legs.size(), 10u);
  for (const std::string& leg : legs) {
    EXPECT_TRUE(races.count(leg)) << leg;
    EXPECT_GE(Win5LegOfRace(leg), 1) << leg;
  }
  for (const char* day : {"20240107", "20240114"}) {
    EXPECT_TRUE(HasWin5Data(day)) << day;
    const std::string text = Win5ResultText(LoadWin5Record(day), 0);
    EXPECT_NE(text.find(SJ(u8"【成績確定】")), std::string::npos) << day;
    EXPECT_NE(text.find(SJ(u8"◆発売総票数")), std::string::npos) << day;
  }
  // The Saturday before the first of the two Sundays has no WIN5.
  EXPECT_FALSE(HasWin5Data("20240106"));
}

TEST_F(RegistrationRunTest, AStoppedRunKeepsAWholeStoreAndTheNextRunCompletesIt) {
  const devtools::GeneratedSeason& season = WriteSmallSeason();
  int filesSeen = 0;
  onProgress = [&](const RegistrationProgress& p) {
    // The first test keeps calls made before any finished file out of the count, because && then
    // skips the increment. The third call that gets through asks for the stop, and the run ends
    // with three files done.
    if (p.filesDone > 0 && ++filesSeen == 3) vlm().StopRequested = true;
  };
  const RegistrationResult stopped = RunMode(kRegSetup);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_FALSE(stopped.completed);
  EXPECT_EQ(stopped.files, 3);
  // The from-time must not move on after a stopped run: a later run starting from it would pass
  // over the files not yet read.
  EXPECT_TRUE(vlm().JvLink.FromDate.empty());
  EXPECT_NE(DataFile("SetupAbort.Log").find("Stopped: "), std::string::npos);
  EXPECT_TRUE(DataFile("Setup.log").empty());
  EXPECT_FALSE(DataFile("SetupResume.txt").empty());

  onProgress = nullptr;
  // StopRequested is not reset here, so a run must not take over the stop request of the run
  // before it.
  const RegistrationResult resumed = RunMode(kRegSetup);
  EXPECT_TRUE(resumed.completed);
  EXPECT_NE(DataFile("Setup.log").find("Resume: 3 files"), std::string::npos);
  EXPECT_TRUE(DataFile("SetupResume.txt").empty());
  // Together the two runs registered each record once.
  std::map<std::string, int> both = stopped.byKind;
  // Were a file of the first part read again, its kind would be counted twice and the sum would
  // exceed the season's; a file left out would make it smaller.
  for (const auto& [kind, n] : resumed.byKind) both[kind] += n;
  EXPECT_EQ(both, StoredKindsOf(season));

  // Byte for byte the store of one uninterrupted run.
  const std::filesystem::path first = env_.dir() / "DATA";
  const std::filesystem::path second = env_.dir() / "DATA2";
  std::filesystem::create_directories(second);
  // From here on the same TVLM stores into an empty second folder. The from-time kept by the
  // resumed run does no harm, because a setup starts from its own fixed time.
  vlm().SetDataFolder(PathToSjis(second));
  ClearRegistrationResume(vlm());
  EXPECT_TRUE(RunMode(kRegSetup).completed);
  const std::set<std::string> logs = {"Setup.log", "SetupAbort.Log", "SetupResume.txt"};
  int compared = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(second)) {
    if (!e.is_regular_file() || logs.count(e.path().filename().string())) continue;
    const std::filesystem::path rel = std::filesystem::relative(e.path(), second);
    EXPECT_EQ(test::ReadAll(first / rel), test::ReadAll(e.path())) << rel;
    ++compared;
  }
  // Guards against a comparison that passes only because the second folder holds next to nothing.
  EXPECT_GT(compared, 3);
}

TEST_F(RegistrationRunTest, ARefusedRecordIsLoggedWithItsFileLineAndFirst80BytesAndTheRunGoesOn) {
  WriteSmallSeason();
  const std::string good = Renewed(FirstRecord(FileOf("UM")), "20250106");
  // The head has 21 bytes and the filler 120, so the line has 141 bytes before its CRLF and is
  // refused as too short. The log shows its first 80 bytes: the head and 59 of the X's.
  const std::string broken = "UM1202501060000000000" + std::string(120, 'X') + "\r\n";
  PutJvFile("stored/DIFF/UM2025_20250106100000.txt", broken + good);
  vlm().JvLink.FromDate = "20250101000000";
  // Left over from before the run, this text must not turn up in the log as the reason for the
  // refusal.
  vlm().RegErrorText = "stale";

  const RegistrationResult r = RunMode(kRegDifferential);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(r.refused, 1);
  EXPECT_EQ(r.byKind, (std::map<std::string, int>{{"UM", 1}}));
  const std::string log = DataFile("Setup.log");
  EXPECT_NE(log.find("   NG DIFF/UM2025_20250106100000.txt line 1, shorter than its layout: " +
                     broken.substr(0, 80) + "\r\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("stale"), std::string::npos);
}

TEST_F(RegistrationRunTest, AnUnreadableFromTimeIsReportedAndReplacedByTheSetupStart) {
  const devtools::GeneratedSeason& season = WriteSmallSeason();
  std::string newest;
  for (const devtools::JvDataFile& f : season.files) newest = std::max(newest, f.stamp);
  // Not a time at all, not a real date, and a time after now (2024-06-01).
  for (const std::string kept : {"abc", "99999999999999", "20240231000000", "20991231235959"}) {
    SCOPED_TRACE(kept);
    // The messenger gathers the texts of all passes, so this index is where the first message of
    // the coming run will stand.
    const size_t shown = env_.messenger().texts().size();
    vlm().JvLink.FromDate = kept;
    const RegistrationResult r = RunMode(kRegDifferential);
    EXPECT_TRUE(r.completed);
    // The passes share one store, and from the second on the season is already in it. The full
    // counts each time show that byKind counts records taken, not records that changed the store.
    EXPECT_EQ(r.byKind, StoredKindsOf(season));
    EXPECT_EQ(r.fromTime, newest);
    EXPECT_NE(DataFile("Setup.log").find("The kept from-time '" + kept + "' cannot be read"),
              std::string::npos);
    ASSERT_GT(env_.messenger().texts().size(), shown);
    EXPECT_NE(env_.messenger().texts()[shown].find(kept), std::string::npos);
    EXPECT_EQ(env_.messenger().kinds()[shown], MessageKind::kWarning);
  }
}

TEST_F(RegistrationRunTest, LfLineEndsAndTheForcedHistoryUpdateLastOnlyTheirFileAndRun) {
  WriteSmallSeason();
  // Five horses in a file with LF line ends: five stored.
  const std::string& ums = FileOf("UM").records;
  std::string lf;
  size_t at = 0;
  for (int i = 0; i < 5; ++i) {
    // The record is cut out without its CRLF, and the next search starts two bytes further on,
    // behind that line end.
    const size_t end = ums.find("\r\n", at);
    lf += Renewed(ums.substr(at, end - at), "20250106") + "\n";
    at = end + 2;
  }
  PutJvFile("stored/DIFF/UM2025_20250106100000.txt", lf);
  vlm().JvLink.FromDate = "20250101000000";
  RegistrationRequest request;
  request.mode = kRegDifferential;
  // RunMode has no parameter for this switch, so the request is built by hand. The run passes it
  // on through a flag of the TVLM, which must be off again afterwards, or later runs would be
  // forced too.
  request.alwaysUpdateRaceIndex = true;
  RegistrationRun run(vlm(), *link_);
  const RegistrationResult r = run.Run(request);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(r.byKind, (std::map<std::string, int>{{"UM", 5}}));
  EXPECT_EQ(r.refused, 0);
  EXPECT_FALSE(vlm().ForceUmaRaceIndexUpdate);
}

TEST_F(RegistrationRunTest, ARecordNoWriterTakesSkipsTheRestOfItsFile) {
  WriteSmallSeason();
  const std::string& ums = FileOf("UM").records;
  const size_t second = ums.find("\r\n") + 2;
  const std::string first = ums.substr(0, second);
  // The search gives a position in the whole text, so the start of the second record is subtracted
  // to get a length that includes the CRLF.
  const std::string next = ums.substr(second, ums.find("\r\n", second) + 2 - second);
  PutJvFile("stored/DIFF/UM2025_20250106100000.txt", first + "ZZ1 unknown\r\n" + next);
  vlm().JvLink.FromDate = "20250101000000";
  const RegistrationResult r = RunMode(kRegDifferential);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(r.byKind, (std::map<std::string, int>{{"UM", 1}}));
  EXPECT_EQ(r.refused, 0);
  EXPECT_EQ(r.files, 1);
  // Two lines stay unread, but only the one that stopped the file is counted; the good UM record
  // behind it shows up in neither count. The file itself still counts as read.
  EXPECT_EQ(r.unreadByKind, (std::map<std::string, int>{{"ZZ", 1}}));
  EXPECT_NE(DataFile("Setup.log")
                .find("Not read: DIFF/UM2025_20250106100000.txt line 2 and the lines after it"),
            std::string::npos);
}

// What a run cannot read it counts and names: a byte order mark before the
// first record is passed over, a file of a kind the intake does not know is
// counted line by line, and an empty or mark-only file is named.
TEST_F(RegistrationRunTest, LinesNotReadAreCountedByKindAndNamedInTheLog) {
  WriteSmallSeason();
  const std::string bom = "\xEF\xBB\xBF";
  const std::string& ums = FileOf("UM").records;
  const std::string first = Renewed(ums.substr(0, ums.find("\r\n") + 2), "20250106");
  PutJvFile("stored/DIFF/UM2025_20250106100000.txt", bom + first);
  // The kind comes from the start of each line, not from the file name: the QQ line in a ZZ file
  // is counted under QQ.
  PutJvFile("stored/DIFF/ZZ2025_20250106110000.txt", "ZZ1 one\r\nZZ1 two\r\nQQ1 three\r\n");
  PutJvFile("stored/DIFF/XY2025_20250106120000.txt", bom + "\x01\x02 binary\r\n");
  PutJvFile("stored/DIFF/UM2025_20250106130000.txt", "");
  PutJvFile("stored/DIFF/UM2025_20250106140000.txt", bom);
  vlm().JvLink.FromDate = "20250101000000";
  const RegistrationResult r = RunMode(kRegDifferential);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(r.byKind, (std::map<std::string, int>{{"UM", 1}}));
  EXPECT_EQ(r.refused, 0);
  EXPECT_EQ(r.unreadByKind, (std::map<std::string, int>{{"ZZ", 2}, {"QQ", 1}, {"??", 1}}));
  EXPECT_EQ(r.UnreadLines(), 4);
  EXPECT_EQ(r.emptyFiles, 2);
  const std::string log = DataFile("Setup.log");
  for (const char* line :
       {"Not read: DIFF/ZZ2025_20250106110000.txt, 2 lines of the unknown kind ZZ",
        "Not read: DIFF/ZZ2025_20250106110000.txt, 1 line of the unknown kind QQ",
        "Not read: DIFF/XY2025_20250106120000.txt, 1 line of the unknown kind ??",
        "Not read: DIFF/UM2025_20250106130000.txt, an empty file",
        "Not read: DIFF/UM2025_20250106140000.txt, an empty file"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
}

TEST_F(RegistrationRunTest, AJvLinkFailureIsShownWithTheErrorTextAndEndsTheRun) {
  WriteSmallSeason();
  struct Case {
    std::string errors, sid;
    int code;
  } cases[] = {{"open -502\n", "ZELQ", -502}, {"", "", -101}, {"gets -403\n", "ZELQ", -403}};
  for (const Case& c : cases) {
    // Rewritten for each case, so the open error of the first case does not reach the second,
    // where the empty sid alone must cause the failure. The third case gets past the open and
    // fails while reading.
    PutJvFile("errors.txt", c.errors);
    vlm().JvLinkSid = c.sid;
    const size_t shown = env_.messenger().texts().size();
    const RegistrationResult r = RunMode(kRegSetup);
    EXPECT_FALSE(r.completed) << c.code;
    EXPECT_EQ(r.jvError, c.code);
    // Exactly one more message per failed run, so the error is not shown again on the way out.
    ASSERT_EQ(env_.messenger().texts().size(), shown + 1) << c.code;
    EXPECT_EQ(env_.messenger().texts().back(), JvErrorText(c.code));
    EXPECT_NE(DataFile("SetupAbort.Log").find("JV-Link error " + std::to_string(c.code)),
              std::string::npos);
    EXPECT_TRUE(vlm().JvLink.FromDate.empty());
  }
}

TEST_F(RegistrationRunTest, SkipSwitchesLeaveTheirKindsOut) {
  WriteSmallSeason();
  // If this file were read, its broken record would be refused, so a refused count of 0 shows that
  // the switch kept it closed.
  PutJvFile("stored/HOSE/HS2024_20241231100000.txt", "HS broken\r\n");
  vlm().Entd.WindowFlag.SetOn(12, true);  // sale prices
  const RegistrationResult r = RunMode(kRegSetup);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(r.refused, 0);
  EXPECT_EQ(r.byKind.count("HS"), 0u);
  EXPECT_EQ(DataFile("Setup.log").find("Open HOSE"), std::string::npos);
}

TEST_F(RegistrationRunTest, TheNameChangeMessageFollowsItsSwitch) {
  WriteSmallSeason();
  const std::string first = FirstRecord(FileOf("UM"));
  PutJvFile("stored/DIFF/UM2025_20250106100000.txt",
            Renewed(first, "20250106", SJ(u8"ゼルクニューネーム")));
  const std::string message =
      SJ(u8"今回の登録で馬名の変更がありました\r\n"
         u8"詳細はメインメニューから馬名変更ログを確認してください");
  // With flag 3 off the message is shown at the end of the run; with it on, further down, the
  // change is still noted in NameChanged but no message appears.
  vlm().Entd.WindowFlag.SetOn(3, false);
  EXPECT_TRUE(RunMode(kRegSetup).completed);
  EXPECT_TRUE(vlm().NameChanged);
  ASSERT_FALSE(env_.messenger().texts().empty());
  EXPECT_EQ(env_.messenger().texts().back(), message);

  // Another new name is needed, since the store already holds the one from the first run and the
  // same name would be no change.
  PutJvFile("stored/DIFF/UM2025_20250107100000.txt",
            Renewed(first, "20250107", SJ(u8"ゼルクアナザー")));
  vlm().Entd.WindowFlag.SetOn(3, true);
  const size_t shown = env_.messenger().texts().size();
  EXPECT_TRUE(RunMode(kRegDifferential).completed);
  EXPECT_TRUE(vlm().NameChanged);
  EXPECT_EQ(env_.messenger().texts().size(), shown);
}

TEST_F(RegistrationRunTest, TheDeleteQuestionIsAskedOnlyByTheInteractiveRebuild) {
  WriteSmallSeason();
  // The scripted No answers the question. The run then ends as declined, before it writes anything
  // to Setup.log.
  env_.messenger().Script(Answer::kNo);
  RegistrationRequest request;
  request.mode = kRegRebuildAsk;
  request.fromTime = kSetupFromTime;
  request.kettoText = true;
  RegistrationRun run(vlm(), *link_);
  const RegistrationResult r = run.Run(request);
  EXPECT_TRUE(r.declined);
  EXPECT_FALSE(r.completed);
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0],
            SJ(u8"指定データの該当ファイルを全て削除します.\r\n\r\nよろしいですか？"));
  EXPECT_TRUE(DataFile("Setup.log").empty());

  // The same run object is used again, so the declined answer must not carry over. Both modes
  // complete without a question, and the message count stays at 1.
  for (int mode : {kRegRebuild, kRegRebuildNormal}) {
    request.mode = mode;
    EXPECT_TRUE(run.Run(request).completed) << mode;
  }
  EXPECT_EQ(env_.messenger().texts().size(), 1u);
}

}  // namespace
}  // namespace zelq
