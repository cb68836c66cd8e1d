// The folder and file pages of the settings dialog without their widgets:
// the boxes that follow the data folder while it is typed, the apply of the
// data folder and the other folders, the odds sources, the standard-time
// file, the check-list files with their notices and the guard against
// files of other purposes.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "settings/setenv_check_files.h"
#include "settings/setenv_closing.h"
#include "settings/setenv_folders.h"
#include "settings/setenv_model.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// Gives each test live settings, v(), with known folders. A test edits the working copy of a model
// from Open(), calls ApplySettings() and compares v(), the change flags and the messages shown.
// The switch to another check-list file is not part of the apply; RunSetEnvClosing does it
// afterwards.
class SetEnvFoldersTest : public test::VlmTest {
 protected:
  SetEnvFoldersTest() {
    // As the settings file's loader leaves them: the folders below the data folder.
    v().TextInDir = data() + "TXT/";
    v().TextOutDir = data() + "TXT/";
    v().ExDataDir = data() + "EX_DATA/";
    v().EntdDir = data() + "RDATA/";
    v().PmemDir = data() + "MY_DATA/";
    v().CheckUmaFile = home() + "CHECKUMA.LST";
    v().CheckKettoFile = home() + "CheckKetto.LST";
    v().CheckOwnerFile = home() + "CheckOwner.LST";
    v().CheckBreederFile = home() + "CheckBreeder.LST";
    fs::create_directories(env_.dir() / "config");
  }
  TVLM& v() { return env_.vlm(); }
  // Reads the live setting, so the result changes once an apply has moved the data folder. Tests
  // that need the starting folder copy it first.
  std::string data() { return v().VelmorDir; }
  std::string home() { return v().ProgramDir; }
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }

  // A dialog opened on the settings, counting the tables it reads again.
  std::unique_ptr<SetEnvModel> Open() {
    auto m = std::make_unique<SetEnvModel>(v());
    m->LoadSettings();
    // Stands in for the real reading of the tables and only notes the argument of each call. The
    // lambda holds this, so the model must not outlive the fixture.
    m->set_table_reloader([this](bool stx) { reloads_.push_back(stx); });
    return m;
  }
  // Grows over all models opened in one test; a test that loops over cases has to clear it to
  // count per case.
  std::vector<bool> reloads_;
};

TEST_F(SetEnvFoldersTest, TheBoxesThatHoldTheDataFoldersDefaultsFollowItsTyping) {
  const std::string d2 = env_.dir().path().string() + "/D2";
  const std::string mine = env_.dir().path().string() + "/MINE/";
  const struct {
    const char* what;
    std::string typed;
    std::string personal, textIn;
    // What each box should show next; nullopt means the box is left as it is, which differs from
    // showing an empty text.
    std::optional<std::string> pmem, textInShown, textOutShown, exDataShown;
  } cases[] = {
      {"all defaults, no final slash", d2, "", "", d2 + "/MY_DATA/", d2 + "/TXT/", d2 + "/TXT/", d2 + "/EX_DATA/"},
      {"a final slash", d2 + "/", "", "", d2 + "/MY_DATA/", d2 + "/TXT/", d2 + "/TXT/", d2 + "/EX_DATA/"},
      {"own personal folder", d2, mine, "", std::nullopt, d2 + "/TXT/", d2 + "/TXT/", d2 + "/EX_DATA/"},
      {"own text input folder", d2, "", mine, d2 + "/MY_DATA/", std::nullopt, d2 + "/TXT/", d2 + "/EX_DATA/"},
      {"an empty box", "", "", "", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // A copy of the folder part of the settings, so that a case can change it without touching v()
    // or the following cases.
    ShellFolders stored = v();
    // The bet box follows only while the personal folder is the default below the old data folder.
    // With /MINE/ stored there, typing D2 gives no text for it, while the text and extra data
    // boxes still move to D2.
    stored.PersonalDataFolder = c.personal.empty() ? data() + "MY_DATA/" : c.personal;
    if (!c.textIn.empty()) stored.TextInDir = c.textIn;
    // D2 and D2/ must give the same texts, so a missing final slash is added and an existing one
    // is not doubled. An empty box suggests nothing at all, rather than folders below the root.
    const DataFolderFollowers f = SuggestDataFolderFollowers(stored, c.typed);
    EXPECT_EQ(f.pmem, c.pmem) << c.what;
    EXPECT_EQ(f.textIn, c.textInShown) << c.what;
    EXPECT_EQ(f.textOut, c.textOutShown) << c.what;
    EXPECT_EQ(f.exData, c.exDataShown) << c.what;
  }
}

TEST_F(SetEnvFoldersTest, AnUnchangedDataFolderReadsNoTable) {
  const std::string old = data();
  // Four ways to say "no change": the same text, the final slash left out, blanks around it, and
  // an empty box, which keeps the old folder. Comparing the raw text would take the middle two for
  // a new folder and read the tables for nothing.
  for (const std::string& typed : {old, old.substr(0, old.size() - 1), "  " + old + " ", std::string()}) {
    auto m = Open();
    m->work().Folders.VelmorDir = typed;
    m->ApplySettings();
    EXPECT_EQ(v().VelmorDir, old) << typed;
    EXPECT_EQ(v().SeDataDir, old + "SE_DATA/") << typed;
  }
  EXPECT_TRUE(reloads_.empty());
  EXPECT_TRUE(texts().empty());
}

TEST_F(SetEnvFoldersTest, AChangedDataFolderSetsTheDerivedFoldersAndReadsEachTableOnce) {
  const std::string old = data();
  const std::string now = env_.dir().path().string() + "/D2/";
  const struct {
    const char* what;
    bool ownPersonal;
    bool newStxFile;
  } cases[] = {{"defaults", false, false}, {"own personal folder", true, false}, {"a new standard-time file", false, true}};
  for (const auto& c : cases) {
    // The previous case moved the data folder, so each case starts by putting back the folders it
    // depends on.
    v().SetDataFolder(old);
    v().PmemDir = old + "MY_DATA/";
    // Left empty so that the personal folder counts as not named in the settings; the next test
    // covers a named one.
    v().MYData.clear();
    v().PersonalDataFolder = c.ownPersonal ? "/mine/" : old + "MY_DATA/";
    v().KolDataFolder = old + "KCOM_DATA/";
    v().STXFile = "STX.DAT";
    reloads_.clear();
    auto m = Open();
    // Typed with a leading blank and without the final slash, so the apply has to tidy the text
    // before it builds the derived folders from it.
    m->work().Folders.VelmorDir = " " + now.substr(0, now.size() - 1);
    // The bet box followed the data folder, as the page's typing makes it.
    if (!c.ownPersonal) m->work().Folders.PmemDir = now + "MY_DATA/";
    if (c.newStxFile) m->work().Folders.STXFile = "ST2.DAT";
    m->ApplySettings();
    EXPECT_EQ(v().VelmorDir, now) << c.what;
    const std::vector<std::string> derived = {
        v().UmDataDir, v().SeDataDir, v().DeDataDir, v().HyDataDir, v().EsDataDir, v().KtDataDir,
        v().BrDataDir, v().OwDataDir, v().CkDataDir, v().RtDataDir, v().MyDataDir, v().KcomDataDir};
    const std::vector<std::string> expected = {
        now + "UM_DATA/", now + "SE_DATA/", now + "DE_DATA/", now + "HY_DATA/", now + "ES_DATA/", now + "KT_DATA/",
        now + "BR_DATA/", now + "OW_DATA/", now + "CK_DATA/", now + "RT_DATA/", now + "MY_DATA/", now + "KCOM_DATA/"};
    EXPECT_EQ(derived, expected) << c.what;
    EXPECT_EQ(v().KolDataFolder, now + "KCOM_DATA/") << c.what;
    if (c.ownPersonal) {
      EXPECT_EQ(v().PersonalDataFolder, "/mine/");
      // The bet box still showed the old folder: the bet folder goes back to it.
      EXPECT_EQ(v().PmemDir, old + "MY_DATA/");
    } else {
      EXPECT_EQ(v().PersonalDataFolder, now + "MY_DATA/") << c.what;
      EXPECT_EQ(v().PmemDir, now + "MY_DATA/") << c.what;
    }
    // The standard times of a new file are read after the dialog, once.
    EXPECT_EQ(reloads_, std::vector<bool>{!c.newStxFile}) << c.what;
    EXPECT_EQ(m->changes().ChangedStxFile, c.newStxFile) << c.what;
    // The entry folder does not follow.
    EXPECT_EQ(v().EntdDir, old + "RDATA/") << c.what;
  }
}

TEST_F(SetEnvFoldersTest, APersonalFolderNamedInTheSettingsFollowsOnlyWhenItWasTheDefault) {
  const std::string old = data();
  const std::string now = env_.dir().path().string() + "/D3/";
  v().MYData = old + "MY_DATA/";
  v().PersonalDataFolder = v().MYData;
  // The named personal folder equals the old default and moves along, both as named and as used.
  // This one lies elsewhere, so the pair must stay as it is although the data folder changes.
  v().KComData = "/elsewhere/KCOM/";
  v().KolDataFolder = v().KComData;
  auto m = Open();
  m->work().Folders.VelmorDir = now;
  m->ApplySettings();
  EXPECT_EQ(v().MYData, now + "MY_DATA/");
  EXPECT_EQ(v().PersonalDataFolder, now + "MY_DATA/");
  EXPECT_EQ(v().KComData, "/elsewhere/KCOM/");
  EXPECT_EQ(v().KolDataFolder, "/elsewhere/KCOM/");
}

TEST_F(SetEnvFoldersTest, FoldersAreTrimmedTemplatesAndLogFilesKeptAsTyped) {
  auto m = Open();
  ShellFolders& w = m->work().Folders;
  w.TextInDir = "  /in/folder ";
  w.TextOutDir = "/out/";
  w.ExDataDir = " /ex";
  w.PatBetDir = " /bets/ ";
  w.EntdDir = " /entry ";
  // A blank can be part of a file name template, so this text must be stored unchanged, blanks at
  // both ends included. The folders around it lose their blanks and gain a final slash: "
  // /in/folder " becomes "/in/folder/".
  w.PatBetRaceFName = " %Y1%M1%D1%P2%R1R.BET ";
  w.PatBetDayFName = "%Y1%M1%D1 .BET";
  w.PatV60Dir = " /pat60";
  w.MJHOddsDir = "/mjh/ ";
  // Holds a file path in spite of its name; a final slash added as for the folders would spoil it.
  w.FhraceLogDir = " /logs/fhrace.log ";
  FlagString& flags = m->work().OddsFile.OddsFileFlag;
  for (const OddsSource& s : OddsSources()) flags.SetOn(s.flagChar, true);
  // Set in the working copy only. The apply may carry over the characters listed by OddsSources()
  // and no others, so the stored character 2 must equal the one copied from the settings on the
  // next line.
  flags.SetOn(2, true);  // not a switch of these pages
  const FlagString before = v().OddsFile.OddsFileFlag;
  m->ApplySettings();
  EXPECT_EQ(v().TextInDir, "/in/folder/");
  EXPECT_EQ(v().TextOutDir, "/out/");
  EXPECT_EQ(v().ExDataDir, "/ex/");
  EXPECT_EQ(v().PatBetDir, "/bets/");
  EXPECT_EQ(v().EntdDir, "/entry/");
  EXPECT_EQ(v().PatBetRaceFName, " %Y1%M1%D1%P2%R1R.BET ");
  EXPECT_EQ(v().PatBetDayFName, "%Y1%M1%D1 .BET");
  EXPECT_EQ(v().PatV60Dir, "/pat60/");
  EXPECT_EQ(v().MJHOddsDir, "/mjh/");
  // No text was typed for this folder: an empty one stays empty and does not turn into a lone
  // slash.
  EXPECT_EQ(v().PatWinDir, "");
  EXPECT_EQ(v().FhraceLogDir, " /logs/fhrace.log ");
  // The characters are written out instead of taken from OddsSources(), so a changed number in
  // that table makes the test fail.
  for (int c : {1, 3, 4, 6, 8, 11, 15, 16}) EXPECT_TRUE(v().OddsFile.OddsFileFlag.IsOn(c)) << c;
  EXPECT_EQ(v().OddsFile.OddsFileFlag.At(2), before.At(2));
  EXPECT_EQ(m->changes(), SetEnvChanges{});
}

TEST_F(SetEnvFoldersTest, TheRelativeFoldersBoxFollowsItsCharacter) {
  EXPECT_TRUE(v().MainWindow.WindowFlag.IsOn(kRelativeFoldersFlagChar));  // on by default
  auto m = Open();
  // The switch is on by default, so only turning it off can show that the box reaches the stored
  // flag. It raises no change flag.
  m->work().MainWindow.WindowFlag.SetOn(kRelativeFoldersFlagChar, false);
  m->ApplySettings();
  EXPECT_FALSE(v().MainWindow.WindowFlag.IsOn(kRelativeFoldersFlagChar));
  EXPECT_EQ(m->changes(), SetEnvChanges{});
}

TEST_F(SetEnvFoldersTest, TheStandardTimeFileKeepsItsNameOnly) {
  const struct {
    std::string typed, stored;
    // Not the same as "the stored name differs": an empty box puts STX.DAT back, the name already
    // stored, and still counts as a change, while " STX.DAT " with blanks does not. A typed path
    // loses its folder, so /other/place/ST2024.DAT is stored as ST2024.DAT.
    bool changed;
  } cases[] = {{"STX.DAT", "STX.DAT", false},
               {" STX.DAT ", "STX.DAT", false},
               {"/other/place/ST2024.DAT", "ST2024.DAT", true},
               {"ST9.DAT", "ST9.DAT", true},
               {"", "STX.DAT", true}};
  for (const auto& c : cases) {
    v().STXFile = "STX.DAT";
    auto m = Open();
    m->work().Folders.STXFile = c.typed;
    m->ApplySettings();
    EXPECT_EQ(v().STXFile, c.stored) << c.typed;
    EXPECT_EQ(m->changes().ChangedStxFile, c.changed) << c.typed;
    EXPECT_FALSE(m->changes().ChangedDisplay) << c.typed;
  }
}

TEST_F(SetEnvFoldersTest, ACheckListFileChangedNamesTheNewFileAndSaysWhenItIsNotThere) {
  const std::string there = (env_.dir() / "config/Owners2.LST").string();
  // An empty file is enough, since the apply only looks whether the name exists before it decides
  // on the message.
  test::WriteAll(there, "");
  const struct {
    const char* what;
    CheckFileKind kind;
    // An empty chosen name marks a case where no change is expected; an empty notice one where
    // nothing is said. The owner case has the first without the second, because its file is there.
    std::string typed, chosen, notice;
  } cases[] = {
      {"unchanged", CheckFileKind::kUma, " " + home() + "CHECKUMA.LST ", "", ""},
      {"new horse file", CheckFileKind::kUma, "/lists/NEW.LST", "/lists/NEW.LST",
       SJ(u8"指定したチェック馬ファイルは存在しませんので、新規に作成します\r\n\r\n現在設定されている内容はコピーされます")},
      {"sire box cleared", CheckFileKind::kKetto, "", home() + "CheckKetto.LST",
       SJ(u8"指定したチェック種牡馬ファイルは存在しませんので、新規に作成します\r\n\r\n現在設定されている内容はコピーされます")},
      {"owner file that is there", CheckFileKind::kOwner, there, there, ""},
      {"new breeder file", CheckFileKind::kBreeder, " /lists/B.LST", "/lists/B.LST",
       SJ(u8"指定したチェック生産者ファイルは存在しませんので、新規に作成します\r\n\r\n現在設定されている内容はコピーされます")},
  };
  for (const auto& c : cases) {
    const size_t said = texts().size();
    // Holds member pointers to the file name in the folder settings and to the flag in the
    // changes, so one loop body serves all four lists.
    const CheckFileInfo& info = CheckFileInfoOf(c.kind);
    v().CheckKettoFile = home() + "OLD.LST";  // so that clearing the box is a change
    auto m = Open();
    m->work().Folders.*info.file = c.typed;
    const std::string stored = v().*info.file;
    m->ApplySettings();
    const bool changed = !c.chosen.empty();
    EXPECT_EQ(m->changes().*info.changed, changed) << c.what;
    // The display flag has to come with the file's own flag: the closing work sends the layout and
    // check-horse notices for it.
    EXPECT_EQ(m->changes().ChangedDisplay, changed) << c.what;
    if (changed) {
      // The working copy holds the name without blanks, or the default name for a cleared box. The
      // opener hands this text on to RunSetEnvClosing.
      EXPECT_EQ(m->work().Folders.*info.file, c.chosen) << c.what;
    }
    // The stored name changes only after the list was saved under it.
    EXPECT_EQ(v().*info.file, stored) << c.what;
    // Messages pile up over the cases, so only those added since the count taken at the top of the
    // loop are compared.
    const std::vector<std::string> shown(texts().begin() + static_cast<std::ptrdiff_t>(said), texts().end());
    EXPECT_EQ(shown, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.what;
  }
}

TEST_F(SetEnvFoldersTest, ReservedFilesAreRefusedInTheBoxesOfOtherLists) {
  using K = CheckFileKind;
  const std::string history = SJ(u8"履歴ファイル");
  const struct {
    const char* path;
    K kind;
    // Empty when the box may take the file. Only the name after the last slash counts, without
    // regard to case or a trailing blank: x/checkuma.lst is refused for sires but allowed for
    // horses. History files are refused in all four boxes. A path that ends in a slash has no name
    // and passes.
    std::string purpose;
  } cases[] = {
      {"x/checkuma.lst", K::kKetto, SJ(u8"チェック馬ファイル")},
      {"x/checkuma.lst", K::kUma, ""},
      {"/a/CkKetto.Lst", K::kKetto, ""},
      {"/a/CkKetto.Lst", K::kOwner, SJ(u8"チェック種牡馬ファイル")},
      {"CHECKKETTO.LST", K::kBreeder, SJ(u8"チェック種牡馬ファイル")},
      {"/p/check_ki.lst", K::kUma, SJ(u8"チェック騎手ファイル")},
      {"/p/CHECK_CH.LST", K::kKetto, SJ(u8"チェック調教師ファイル")},
      {"/p/CheckOwner.LST", K::kOwner, ""},
      {"/p/CheckOwner.LST", K::kBreeder, SJ(u8"チェック馬主ファイル")},
      {"/p/CheckBreeder.LST", K::kUma, SJ(u8"チェック生産者ファイル")},
      {"VLDIR.LST", K::kUma, history},
      {"/p/vldir.lst", K::kKetto, history},
      {"/p/VLDIR.LST", K::kOwner, history},
      {"/p/VLDIR.LST ", K::kBreeder, history},
      {"/p/VLCUFILE.LST", K::kUma, history},
      {"/p/VLLAUNCH.LST", K::kUma, history},
      // The other lists' histories in the program folder too.
      {"/p/VLCKFILE.LST", K::kKetto, history},
      {"/p/VlOutFile.Lst", K::kOwner, history},
      {"/p/MINE.LST", K::kUma, ""},
      {"/p/VLDIR.LST/", K::kUma, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReservedCheckFilePurpose(c.path, c.kind), c.purpose) << c.path;
}

TEST_F(SetEnvFoldersTest, TheGuardSaysWhyAndPutsBackTheCurrentFile) {
  const std::string current = home() + "CheckKetto.LST";
  // The typed name is reserved for horses, so the sire box falls back to its current file. That
  // one passes because CheckKetto.LST is reserved for this very list.
  EXPECT_EQ(GuardCheckFileText("x/checkuma.lst", CheckFileKind::kKetto, current), current);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "x/checkuma.lst" + SJ(u8"\r\n\r\nこのファイルは、チェック馬ファイル ですので、ここでは指定できません"));
  // A current name that would be refused too gives an empty box.
  EXPECT_EQ(GuardCheckFileText("/p/VLDIR.LST", CheckFileKind::kUma, "/p/VLCUFILE.LST"), "");
  EXPECT_EQ(texts().back(), "/p/VLDIR.LST" + SJ(u8"\r\n\r\nこのファイルは、履歴ファイル ですので、ここでは指定できません"));
  // A name it lets pass comes back as typed, without a word.
  EXPECT_EQ(GuardCheckFileText(" /p/Mine.LST", CheckFileKind::kUma, current), " /p/Mine.LST");
  EXPECT_EQ(texts().size(), 2u);
}

// Keeps codes and parameters in order of arrival. It lives on a test's stack, so the test has to
// remove it from the receivers before it returns.
class FolderNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t param) override { seen.emplace_back(code, param); }
  std::vector<std::pair<int, intptr_t>> seen;
};

// Key, date and type make up one saved line: 21100001, 240501 and 3 give "211000012405013" and a
// line end, the text expected in the file below.
TCheckUmaList Horse(const char* key) {
  TCheckUmaList e;
  e.uma.UXCode = key;
  e.date = "240501";
  e.type = 3;
  return e;
}

// OK on a new check-horse file, then the opener's closing work.
TEST_F(SetEnvFoldersTest, ANewCheckHorseFileGetsTheEntriesTheOldFileKeepsThem) {
  CheckHorseList& list = CheckHorses();
  list.TakeCheckHorseEntry(Horse("21100001"), true);
  list.TakeCheckHorseEntry(Horse("21100002"), true);
  // Copied now, because the closing work replaces the stored name and the test still has to read
  // the old file afterwards.
  const std::string oldFile = v().CheckUmaFile;
  const std::string newFile = (env_.dir() / "config/NEW.LST").string();
  FolderNotices notices;
  v().receivers().Add(&notices);
  auto m = Open();
  m->work().Folders.CheckUmaFile = newFile;
  m->ApplySettings();
  // v() still names the old file here, which lets the closing work save the entries there before
  // it takes the new name from the working copy.
  RunSetEnvClosing(v(), m->changes(),
                   SetEnvCheckFiles{m->work().Folders.CheckUmaFile, m->work().Folders.CheckKettoFile,
                                    m->work().Folders.CheckOwnerFile, m->work().Folders.CheckBreederFile},
                   nullptr);
  v().receivers().Remove(&notices);
  EXPECT_EQ(texts(), std::vector<std::string>{SJ(
                         u8"指定したチェック馬ファイルは存在しませんので、新規に作成します\r\n\r\n現在設定されている内容はコピーされます")});
  EXPECT_EQ(v().CheckUmaFile, newFile);
  EXPECT_EQ(test::ReadAll(oldFile), "21100001240501" + std::string("3\r\n") + "21100002240501" + "3\r\n");
  EXPECT_EQ(list.count(), 2);
  // Taking a new name writes nothing under it. The file comes into being with the next save, which
  // then copies both entries.
  EXPECT_FALSE(fs::exists(newFile));
  ASSERT_TRUE(list.SaveCheckHorseList());
  EXPECT_EQ(test::ReadAll(newFile), test::ReadAll(oldFile));
  using Seen = std::vector<std::pair<int, intptr_t>>;
  EXPECT_EQ(notices.seen, (Seen{{kRefreshCheckUma, 9999}, {kRefreshLayout, 0}, {kRefreshCheckUma, 0}}));
}

// A new file that is there but cannot be read is said and never written;
// the entries stay and the old file has them. A later switch to a file not
// there yet writes it again.
TEST_F(SetEnvFoldersTest, ANewCheckListFileThatCannotBeReadIsKept) {
  CheckHorseList& horses = CheckHorses();
  horses.TakeCheckHorseEntry(Horse("21100001"), true);
  ASSERT_TRUE(CheckSires().Add("SIREA", 1));
  const std::string oldHorses = v().CheckUmaFile;
  const std::string oldSires = v().CheckKettoFile;
  const fs::path unreadable = env_.dir() / "config/LOCKED.LST";
  // A folder under the chosen name passes the check for existence but fails as a file to read, and
  // needs no special access rights.
  fs::create_directories(unreadable);  // there, but no file to read
  const std::string locked = unreadable.string();
  SetEnvChanges changes;
  changes.ChangedDisplay = changes.ChangedCheckUmaFile = changes.ChangedCheckKettoFile = true;
  // The first two names go to the horse and sire lists. The last two belong to owners and
  // breeders, whose change flags stay off here.
  RunSetEnvClosing(v(), changes, SetEnvCheckFiles{locked, locked, oldHorses, oldSires}, nullptr);
  const std::string kept = SJ(u8"ファイル[") + locked + SJ(u8"]が読めません. このファイルは書き換えずに残します");
  EXPECT_EQ(texts(), (std::vector<std::string>{kept, kept}));
  EXPECT_EQ(horses.count(), 1);
  EXPECT_GE(CheckSires().Find("SIREA"), 0);
  EXPECT_TRUE(horses.fileKept());
  EXPECT_TRUE(CheckSires().fileKept());
  EXPECT_TRUE(test::ReadAll(oldHorses).starts_with("21100001"));
  EXPECT_NE(test::ReadAll(oldSires).find("SIREA"), std::string::npos);
  // Save reports success although it writes nothing while fileKept() is set, so its result alone
  // does not tell that the entries reached a file.
  EXPECT_TRUE(horses.SaveCheckHorseList());
  EXPECT_TRUE(CheckSires().Save());
  EXPECT_TRUE(fs::is_directory(unreadable));

  const std::string later = (env_.dir() / "config/LATER.LST").string();
  changes.ChangedCheckKettoFile = false;
  // Only the horse file is switched now. A name that does not exist yet lifts the write stop,
  // keeps the entry in memory and lets the next save create the file.
  RunSetEnvClosing(v(), changes, SetEnvCheckFiles{later, "", "", ""}, nullptr);
  EXPECT_FALSE(horses.fileKept());
  EXPECT_EQ(horses.count(), 1);
  ASSERT_TRUE(horses.SaveCheckHorseList());
  EXPECT_TRUE(test::ReadAll(later).starts_with("21100001"));
}

}  // namespace
}  // namespace zelq
