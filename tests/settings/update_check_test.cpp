// The update check without its window: the download list's checks, the
// version numbers, the panels and their heights, the choosing rules, and
// the commands acted on, where nothing downloaded is ever run.
#include "settings/update_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "settings/update_run.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_launcher.h"
#include "support/recording_downloader.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// Puts the two header lines, file name and date, before the given entries, so a test states just
// the entry lines it cares about. The lower-case name is deliberate: Load accepts it here, while
// other tests pass the name in capitals.
std::vector<std::string> List(std::vector<std::string> entries) {
  std::vector<std::string> lines{"zelq.dlm", "20240520"};
  lines.insert(lines.end(), entries.begin(), entries.end());
  return lines;
}

// Pins how a version text and a revision text become one comparable number. The other tests decide
// "newer" by these numbers, so a change of scale here shifts which panels ask before choosing.
TEST(UpdateCheckTest, VersionNumbersOfTheRunningBuildAndTheEntries) {
  struct Case {
    const char* version;
    const char* revision;
    int64_t number;
  };
  // The number is the version times 1,000,000 plus the revision: 5.80 and 8 give 5,800,000 + 8 =
  // 5800008. Letter case, blanks and a trailing "b" do not matter, a missing second decimal is the
  // same as a zero, and text without digits gives 0 instead of failing.
  const Case cases[] = {
      {"Ver5.80", "Rev008", 5800008},
      {"Ver5.81b", "Rev001", 5810001},  // the first "B" goes before "VER"
      {" ver 5.8 ", " rev 12 ", 5800012},
      {"beta", "x", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VersionNumber(c.version, c.revision), c.number) << c.version;
  EXPECT_EQ(VersionNumber(5.80, 8), 5800008);
  // 0.0000005 times 1,000,000 is half a unit, which must come out as 1.
  EXPECT_EQ(VersionNumber(0.0000005, 0), 1);  // rounded, not cut
  // Only the small "b" marks a test build here; the same text in capitals does not, although
  // VersionNumber reads both cases alike.
  EXPECT_TRUE(IsTestBuild("Ver5.81b"));
  EXPECT_FALSE(IsTestBuild("VER5.81B"));
}

TEST(UpdateCheckTest, AListThatIsNotOneFillsNothing) {
  test::TestVlm env;
  // In order: a wrong file name, a header with no entry after it, a date with month 13 and day 40,
  // and no lines at all. Each must be refused as a whole, even where the entry line itself is well
  // formed.
  const std::vector<std::vector<std::string>> lists = {
      {"ZELQ.DLX", "20240520", "1,5.80,8,Ver5.80,580"},
      {"ZELQ.DLM", "20240520"},
      {"ZELQ.DLM", "20241340", "1,5.80,8,Ver5.80,580"},
      {},
  };
  for (const auto& lines : lists) {
    // A new object for each list, so that empty texts and hidden panels prove this refused Load
    // filled nothing, not that an earlier one was cleared.
    UpdateCheck check;
    EXPECT_FALSE(check.Load(lines));
    EXPECT_FALSE(check.loaded());
    EXPECT_TRUE(check.dateText().empty());
    EXPECT_TRUE(check.runningText().empty());
    EXPECT_FALSE(check.official().visible);
    EXPECT_FALSE(check.data()[0].visible);
  }
  // What developer mode shows of them.
  EXPECT_EQ(UpdateListFault(lists[0]), "ZELQ.DLX\r\n20240520\r\n1,5.80,8,Ver5.80,580\r\n");
  // A list with a good header but no entries is refused by Load, yet has no fault to report, so
  // the two results are not simply opposites.
  EXPECT_EQ(UpdateListFault(lists[1]), "");
  // A bad date puts its own heading line before the echoed lines; a bad file name, as in the first
  // list, gives the echo alone.
  EXPECT_EQ(UpdateListFault(lists[2]),
            SJ(u8"日付\r\n") + "ZELQ.DLM\r\n20241340\r\n1,5.80,8,Ver5.80,580\r\n");
  EXPECT_EQ(UpdateListFault(List({"1,5.80,8,Ver5.80,580"})), "");
}

TEST(UpdateCheckTest, OfficialEntryAsOldAsTheRunningOneAsksBeforeChoosing) {
  test::TestVlm env;
  UpdateCheck check;
  // The running build is Ver5.80 Rev008 without any SetRunning call, so the entry's 5800008 equals
  // it and is not newer. The other two lines, an unknown kind 9 and a kind 1 without fields, must
  // neither fail the load nor disturb the official panel.
  ASSERT_TRUE(check.Load(List({"1,5.80,8,Ver5.80 Rev008,580", "9,x,y", "1"})));
  EXPECT_EQ(check.dateText(), SJ(u8"上記内容の更新日：2024年 5月20日"));
  EXPECT_EQ(check.runningText(), "Ver5.80 Rev008");
  ASSERT_TRUE(check.official().visible);
  EXPECT_FALSE(check.official().newer);
  EXPECT_EQ(check.official().label, "Ver5.80 Rev008");
  EXPECT_EQ(check.official().message,
            SJ(u8"現在ご使用中の「ZELQ"
               u8"」は最新バージョンです．\r\n\r\nそのままご利用ください．"));
  // Only the panels with something to show add to the height: no test, old version or data entry
  // is in this list, so three parts remain.
  EXPECT_EQ(check.listHeight(), kCkudRunningHeight + kCkudExplainHeight + kCkudOfficialHeight);

  // The answer is scripted before the call that asks. After No the method returns false and leaves
  // the choice empty; after Yes the same call stores the entry's last field, 580, as the command.
  env.messenger().Script(Answer::kNo);
  EXPECT_FALSE(check.ChooseOfficial());
  EXPECT_TRUE(check.choice().empty());
  ASSERT_EQ(env.messenger().texts().size(), 1u);
  EXPECT_EQ(env.messenger().texts()[0],
            SJ(u8"このバージョンは現在ご利用のバージョンより新しいものではありませんので、"
               u8"バージョンアップの必要はありません．\r\nバージョンアップを実行しますか？"));
  env.messenger().Script(Answer::kYes);
  EXPECT_TRUE(check.ChooseOfficial());
  EXPECT_EQ(check.choice().command, "580");
  EXPECT_EQ(check.choice().kind, UpdateChoiceKind::kOfficial);
}

TEST(UpdateCheckTest, NewerVersionsAreChosenAtOnce) {
  test::TestVlm env;
  UpdateCheck check;
  // The second entry is split by tabs instead of commas and must be read the same way. Its 5.82
  // and 3 give 5820003, and the official 5.81 with revision 0 gives 5810000, both above the
  // running 5800008.
  ASSERT_TRUE(check.Load(List({"1,5.81,0,Ver5.81,581", "2\t5.82\t3\tVer5.82b\t582"})));
  EXPECT_TRUE(check.official().newer);
  EXPECT_EQ(check.official().message,
            SJ(u8"現在ご利用中の 「ZELQ」 より 新しいバージョン(正式版)が公開されています．"
               u8"\r\n\r\n右のボタンを押して、できるだけすみやかにバージョンアップして下さい．"));
  ASSERT_TRUE(check.test().visible);
  EXPECT_TRUE(check.test().newer);
  EXPECT_EQ(check.test().number, 5820003);
  EXPECT_TRUE(check.test().message.starts_with(
      SJ(u8"現在ご利用中の 「ZELQ」 より "
         u8"新しいバージョンが公開されていますが、こちらはテスト版です．")));
  EXPECT_TRUE(check.ChooseTest());
  EXPECT_EQ(check.choice().command, "582");
  // A newer version is chosen without a question, so the messenger must have stayed silent.
  EXPECT_TRUE(env.messenger().texts().empty());
}

TEST(UpdateCheckTest, ATestBuildOpensTheTestPanelAndItsSwitchSetsTheHeight) {
  test::TestVlm env;
  UpdateCheck check;
  // The running version is set before Load, because loading under a test build is what leaves
  // showTest on without the user touching it.
  check.SetRunning("Ver5.81b", "Rev002");
  ASSERT_TRUE(check.Load(List({"2,5.81,2,Ver5.81b,581"})));
  EXPECT_TRUE(check.showTest);
  EXPECT_EQ(check.testHeight(), 207);
  check.showTest = false;
  // After showTest or percent is changed, ShowUpdateList is called before the heights are read.
  // Folded, the test panel is 40 high instead of 207, and that smaller figure goes into the list's
  // total.
  check.ShowUpdateList();
  EXPECT_EQ(check.testHeight(), 40);
  EXPECT_EQ(check.listHeight(), kCkudRunningHeight + kCkudExplainHeight + 40);
  check.percent = 150;
  check.showTest = true;
  check.ShowUpdateList();
  // 207 at 150 percent is 310.5, a tie that goes to the even 310; rounding halves up would give
  // 311. The folded height scales without a tie: 40 * 1.5 = 60.
  EXPECT_EQ(check.testHeight(), 310);  // 310.5 to the even neighbour
  EXPECT_EQ(check.oldHeight(), 60);
}

TEST(UpdateCheckTest, OldVersionPairsAndDataItems) {
  test::TestVlm env;
  // A kind 3 entry carries pairs of version and command. The first pair, 5.70 with 570, makes a
  // button; 5.60 has no command after it, so the second button stays hidden.
  std::vector<std::string> entries{"3,5.70,570,5.60"};
  // Seven data entries are given, one more than the six the height below counts. The single digit
  // i also ends the date, 20240521 to 20240527, so every field tells which entry it came from.
  for (int i = 1; i <= 7; ++i) {
    const std::string n = std::to_string(i);
    entries.push_back("5,2024052" + n + ",\"Title " + n + "\",About " + n + ",https://h/" + n +
                      ",@d" + n + ".lzh");
  }
  UpdateCheck check;
  ASSERT_TRUE(check.Load(List(entries)));
  ASSERT_TRUE(check.oldVisible());
  EXPECT_TRUE(check.oldButtons()[0].visible);
  EXPECT_EQ(check.oldButtons()[0].caption, "Ver5.70");
  EXPECT_EQ(check.oldButtons()[0].command, "570");
  EXPECT_FALSE(check.oldButtons()[1].visible);
  for (int n = 0; n < kUpdateDataPanels; ++n) EXPECT_TRUE(check.data()[n].visible) << n;
  // Panels count from 0, so index 1 holds the entry numbered 2. The quotes around the title are
  // taken off and a mark is put before it for display; the download question further down uses the
  // title without that mark.
  const UpdateDataPanel& second = check.data()[1];
  EXPECT_EQ(second.date, SJ(u8"2024年 5月22日 更新"));
  EXPECT_EQ(second.title, SJ(u8"◆Title 2"));
  EXPECT_EQ(second.description, "About 2");
  EXPECT_EQ(second.address, "https://h/2");
  EXPECT_EQ(check.data()[5].command, "@d6.lzh");
  // The seventh entry adds nothing: the sum holds 40 for the row of old versions and six data
  // panels.
  EXPECT_EQ(check.listHeight(), kCkudRunningHeight + kCkudExplainHeight + 40 + 6 * kCkudDataHeight);

  env.messenger().Script(Answer::kNo);
  EXPECT_FALSE(check.ChooseOld(0));
  EXPECT_EQ(env.messenger().texts().back(),
            SJ(u8"古いバージョンに戻すと、設定等が異常になったり、エラーが発生する場合がありますが"
               u8"、実行しますか？"));
  EXPECT_FALSE(check.ChooseOld(1));  // no such button: nothing asked
  EXPECT_EQ(env.messenger().texts().size(), 1u);
  env.messenger().Script(Answer::kYes);
  EXPECT_TRUE(check.ChooseData(1));
  EXPECT_EQ(env.messenger().texts().back(), SJ(u8"「Title 2」をダウンロードしますか？"));
  EXPECT_EQ(check.choice().command, "@d2.lzh");
  EXPECT_EQ(check.choice().kind, UpdateChoiceKind::kData);

  // "閉じる" empties the choice; a choice beside open child windows is dropped.
  check.CloseWithoutChoice();
  EXPECT_TRUE(check.choice().empty());
  EXPECT_TRUE(check.ChooseData(2));
  // The flag is set before Closing, which then drops the choice already made and tells the user
  // that child windows are open.
  check.ChildWindowsOpen = true;
  check.Closing();
  EXPECT_TRUE(check.choice().empty());
  EXPECT_TRUE(env.messenger().texts().back().starts_with(SJ(u8"子画面が開いています．\r\n\r\n")));
}

// Checks the step from a typed or listed command to an address and a local file name, without
// fetching anything.
TEST(UpdateRunTest, CommandsResolveToTheirFiles) {
  struct Case {
    const char* command;
    const char* address;
    const char* file;
  };
  // A full address is kept as written, whatever the case of its scheme, and its last part names
  // the file. Otherwise the command is appended to the server address: "@" is dropped first, and
  // the three digits 123 become zelq123s.exe, while the single digit 5 and the word abcde go in
  // unchanged.
  const Case cases[] = {
      {"http://h/a/b.lzh", "http://h/a/b.lzh", "b.lzh"},
      {"https://h/a/c.lzh", "https://h/a/c.lzh", "c.lzh"},
      {"HTTPS://h/d.lzh", "HTTPS://h/d.lzh", "d.lzh"},
      {"@abc.lzh", "https://s/abc.lzh", "abc.lzh"},
      {"5", "https://s/5", "5"},
      {"123", "https://s/zelq123s.exe", "zelq123s.exe"},
      {"abcde", "https://s/abcde", "abcde"},
  };
  for (const Case& c : cases) {
    const UpdateSource s = ResolveUpdateCommand(c.command, "https://s/");
    EXPECT_EQ(s.address, c.address) << c.command;
    EXPECT_EQ(s.fileName, c.file) << c.command;
  }
  // This sorts by file name, and the ending alone does not decide: two of the names accepted are
  // text files. It is a classification only; the fixture tests below check that such files are
  // stored and not started.
  EXPECT_TRUE(IsRunnableUpdateFile("9999cmd.txt"));
  EXPECT_TRUE(IsRunnableUpdateFile("zi0101.txt"));
  EXPECT_TRUE(IsRunnableUpdateFile("zelq123s.exe"));
  EXPECT_FALSE(IsRunnableUpdateFile("abc.lzh"));
}

// Gives each test a folder of its own, a launcher that records what would be opened and a
// downloader that records addresses. The environment is declared first, so it exists before the
// two fakes and outlives them.
class UpdateRunFixture : public ::testing::Test {
 protected:
  UpdateRunFixture() {
    UpdateSettings().DownloadServer = "https://127.0.0.1:1/dl/";
    // Points the entry folder at the same DATA/RDATA that Entry looks in; if the two differ, the
    // file checks no longer test where downloads land.
    Shared().EntdDir = PathToSjis(env_.dir() / "DATA" / "RDATA") + "/";
    // The list test writes its zelq.dlm into config, so that folder must exist beforehand.
    fs::create_directories(env_.dir() / "config");
    fs::create_directories(env_.dir() / "DATA" / "RDATA");
  }
  fs::path Entry(const char* name) const { return env_.dir() / "DATA" / "RDATA" / name; }

  test::TestVlm env_;
  test::FakeLauncher launcher_;
  test::RecordingDownloader net_;
};

// Takes each kind of choice through ExecuteUpdateChoice and checks both sides: what was fetched
// and stored, and that the launcher's programs and files stay empty.
TEST_F(UpdateRunFixture, NothingDownloadedIsEverRun) {
  // A version choice opens its release page and fetches nothing.
  ExecuteUpdateChoice({UpdateChoiceKind::kOfficial, "581"});
  ExecuteUpdateChoice({UpdateChoiceKind::kOld, "570"});
  EXPECT_EQ(launcher_.urls,
            (std::vector<std::string>{
                "https://support.zelq.example.net/brisvale/updatejv.html#officialtop",
                "https://support.zelq.example.net/brisvale/updatejv.html#alltop"}));
  EXPECT_TRUE(net_.addresses.empty());

  // Data, a typed code and a command file go into the entry folder as files.
  for (const char* command : {"https://h/a/b.lzh", "@abc.lzh", "5", "123", "9999up.txt"}) {
    // The five commands cover a full address, an "@" name, two typed codes and a command file.
    // Their order matters, since the addresses and messages below are checked by position.
    ExecuteUpdateChoice({UpdateChoiceKind::kData, command});
  }
  EXPECT_EQ(net_.addresses,
            (std::vector<std::string>{
                "https://h/a/b.lzh", "https://127.0.0.1:1/dl/abc.lzh", "https://127.0.0.1:1/dl/5",
                "https://127.0.0.1:1/dl/zelq123s.exe", "https://127.0.0.1:1/dl/9999up.txt"}));
  for (const char* name : {"b.lzh", "abc.lzh", "5", "zelq123s.exe", "9999up.txt"}) {
    EXPECT_TRUE(fs::exists(Entry(name))) << name;
  }
  // A reference, not a copy: messages added later in this test show up in it, which the count of
  // seven near the end relies on.
  const auto& texts = env_.messenger().texts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_NE(texts[1].find(SJ(u8"「データ解凍･登録」")), std::string::npos);
  EXPECT_NE(texts[3].find(SJ(u8"「zelq123s.exe」")), std::string::npos);
  EXPECT_NE(texts[3].find(SJ(u8"このファイルは実行されません")), std::string::npos);
  EXPECT_TRUE(launcher_.programs.empty());
  EXPECT_TRUE(launcher_.files.empty());
  EXPECT_EQ(launcher_.urls.size(), 2u);

  // A name with a folder part and a failed download say so.
  ExecuteUpdateChoice({UpdateChoiceKind::kData, "@../../x.lzh"});
  // The folder part stops the command before any fetch, so the address count stays at five.
  EXPECT_EQ(net_.addresses.size(), 5u);
  net_.ok = false;
  ExecuteUpdateChoice({UpdateChoiceKind::kData, "@abd.lzh"});
  // Five messages from the stored files, one for the refused name and one for the failed download.
  EXPECT_EQ(texts.size(), 7u);
  EXPECT_TRUE(texts.back().starts_with(SJ(u8"ダウンロードできませんでした")));
  EXPECT_TRUE(launcher_.programs.empty());
}

TEST_F(UpdateRunFixture, RegisteredFilesComeOnlyOverHttpsUnderSafeNames) {
  // A file for registration in the clear is refused, from a full address or
  // from a download server set to plain http.
  ExecuteUpdateChoice({UpdateChoiceKind::kData, "http://h/a/b.lzh"});
  // The host merely begins with the loopback address. It must be refused like any other, so the
  // exception for this machine cannot be a test of the leading characters.
  ExecuteUpdateChoice({UpdateChoiceKind::kData, "http://127.0.0.1.example/a/b.lzh"});
  UpdateSettings().DownloadServer = "http://dl.example/dl/";
  ExecuteUpdateChoice({UpdateChoiceKind::kData, "@abc.lzh"});
  EXPECT_TRUE(net_.addresses.empty());
  const auto& texts = env_.messenger().texts();
  ASSERT_EQ(texts.size(), 3u);
  for (const std::string& t : texts) {
    EXPECT_TRUE(t.starts_with(SJ(u8"暗号化されていないアドレス(http://)"))) << t;
  }
  EXPECT_FALSE(fs::exists(Entry("b.lzh")));

  // A lead byte before "/" names no subfolder: the file stays in the folder.
  UpdateSettings().DownloadServer = "https://127.0.0.1:1/dl/";
  ExecuteUpdateChoice({UpdateChoiceKind::kData, "@\x81/x.lzh"});
  ASSERT_EQ(net_.addresses.size(), 1u);
  EXPECT_FALSE(fs::exists(Entry("\x81")));
  // Both the byte 0x81 and the slash after it are replaced by an underscore, which gives two
  // underscores before x.lzh and a single file name without a folder.
  EXPECT_TRUE(fs::exists(Entry("__x.lzh")));
  // This machine's own server may answer in the clear; a command file is
  // only kept, never registered.
  ExecuteUpdateChoice({UpdateChoiceKind::kData, "http://127.0.0.1:8/a/c.lzh"});
  ExecuteUpdateChoice({UpdateChoiceKind::kData, "http://h/9999up.txt"});
  // One fetch from the odd name above plus these two. The last kind recorded belongs to the
  // command file, which is fetched as an archive as well.
  EXPECT_EQ(net_.addresses.size(), 3u);
  EXPECT_EQ(net_.kinds.back(), DownloadKind::kArchive);
}

TEST_F(UpdateRunFixture, TheListIsFetchedShownAndDeleted) {
  const fs::path list = env_.dir() / "config" / "zelq.dlm";
  // A leftover list is put in place first; the callback then has to find the new body there, not
  // "old".
  test::WriteAll(list, "old");
  net_.body = "ZELQ.DLM\r\n20240520\r\n1,5.80,8,Ver5.80,580\r\n";
  bool shown = false;
  // The callback stands for the dialog: it runs while the list file still exists, and the choice
  // it returns is carried out afterwards. That is why the list's address comes first and the
  // chosen file's second.
  CheckForUpdates([&](bool children) {
    shown = true;
    EXPECT_FALSE(children);
    EXPECT_EQ(test::ReadAll(list), net_.body);
    return UpdateChoice{UpdateChoiceKind::kData, "@abc.lzh"};
  });
  EXPECT_TRUE(shown);
  EXPECT_FALSE(fs::exists(list));
  EXPECT_EQ(net_.addresses, (std::vector<std::string>{"https://127.0.0.1:1/dl/zelq.dlm",
                                                      "https://127.0.0.1:1/dl/abc.lzh"}));
  EXPECT_TRUE(fs::exists(Entry("abc.lzh")));

  // No list: said so, and no dialog.
  net_.ok = false;
  shown = false;
  CheckForUpdates([&](bool) {
    shown = true;
    return UpdateChoice{};
  });
  EXPECT_FALSE(shown);
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"現在、サーバーにアクセスできないか、あるいは更新情報は提供されていません"));
}

// The typed text takes the same path as a data choice: the blanks around 123 are removed, the code
// becomes zelq123s.exe, and the file is stored without being started.
TEST_F(UpdateRunFixture, TheTypedAnswerIsFetchedAsData) {
  test::FakeCommonDialogs dialogs;
  dialogs.onText = [](std::string* t) {
    *t = " 123 ";
    return true;
  };
  AutoVersionUp();
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"半自動バージョンアップ"));
  EXPECT_EQ(net_.addresses, std::vector<std::string>{"https://127.0.0.1:1/dl/zelq123s.exe"});
  EXPECT_TRUE(fs::exists(Entry("zelq123s.exe")));
  EXPECT_TRUE(launcher_.programs.empty());
}

}  // namespace
}  // namespace zelq
