/*
 * Checks the registration that goes through the entry folder and treats each input by its name.
 * Standard-time files are copied to the data folder, odds records are split into one output per
 * key, and comment records go to the comment stores and send a refresh notice. An input that has
 * been dealt with is deleted. One whose output folder cannot be made stays while the run goes on,
 * but a read or write error ends the run with false. The fixture fills the entry folder, then
 * compares files, stores, messages and notices.
 */
#include "settings/entry_registration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "settings/kol_records.h"
#include "settings/lzh_archive.h"
#include "stored_lzh.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"
#include "userdata/comment_files.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::WriteAll;

// An odds record of `length` bytes with its key at offset 14, ending in CR LF.
std::string OddsRecord(size_t length, const std::string& key, char fill) {
  std::string r(length, fill);
  r.replace(14, 6, key);
  r.replace(length - 2, 2, "\r\n");
  return r;
}

struct CommentFields {
  std::string place = "05";  // the service's number 5: racecourse "06"
  std::string stakeholder, memo, preRace;
};

// A KOL comment record of 3010 or 2050 bytes for 2024-05-26, meeting 3,
// day 8, race 11, horse 7.
std::string CommentRecord(size_t length, const CommentFields& f) {
  // Blanks fill what a test leaves out. "030811" is meeting, day and race in two digits each.
  // replace() swaps as many bytes as the text has, so the record keeps its length; the stakeholder
  // text and the memo each have 960 bytes before the next field starts (1051 - 91 and 2011 -
  // 1051).
  std::string r(length, ' ');
  r.replace(0, 2, f.place);
  r.replace(6, 6, "030811");
  r.replace(12, 8, "20240526");
  r.replace(70, 2, "07");
  r.replace(91, f.stakeholder.size(), f.stakeholder);
  r.replace(1051, f.memo.size(), f.memo);
  if (length > 2011) r.replace(2011, f.preRace.size(), f.preRace);
  return r;
}
constexpr const char* kRunnerKey = "0624381107";  // racecourse 06, 2024, meeting 3, day 8, R11, #7

class RefreshLog : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
  std::vector<int> codes;
};

class EntryRegistrationTest : public test::VlmTest {
 protected:
  EntryRegistrationTest() {
    Vlm().EntdDir = Vlm().VelmorDir + "RDATA/";
    fs::create_directories(Entry());
    fs::create_directories(SjisToPath(Vlm().HyDataDir));
    env_.vlm().receivers().Add(&refreshes_);
  }
  // The receiver list was given the address of refreshes_, so it has to be taken out before that
  // member goes; a destructor's body runs before the members are destroyed.
  ~EntryRegistrationTest() override { env_.vlm().receivers().Remove(&refreshes_); }

  fs::path Entry() { return SjisToPath(Vlm().EntdDir); }
  fs::path Hy(const std::string& rel) { return SjisToPath(Vlm().HyDataDir) / rel; }
  void Put(const std::string& name, const std::string& bytes) { WriteAll(Entry() / name, bytes); }
  bool InEntry(const std::string& name) { return fs::exists(Entry() / name); }
  std::vector<std::string> HyFiles() {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(SjisToPath(Vlm().HyDataDir))) {
      if (e.is_regular_file()) {
        names.push_back(fs::relative(e.path(), SjisToPath(Vlm().HyDataDir)).generic_string());
      }
    }
    // A folder is walked in no fixed order, so the names are sorted before they are compared with
    // a list.
    std::sort(names.begin(), names.end());
    return names;
  }
  const std::vector<std::string>& Messages() { return env_.messenger().texts(); }
  std::string KolComment(int kind) {
    std::string text;
    // The key holds the year but not the date, so month and day go along separately.
    GetKolComment(kRunnerKey, "0526", kind, false, &text);
    return text;
  }

  RefreshLog refreshes_;
};

// Every odds row of the kinds table: the output's prefix, extension and
// folder, for an input of two whole records of one key and a short tail.
TEST_F(EntryRegistrationTest, EachOddsKindWritesItsOutputFile) {
  struct Case {
    const char* input;
    size_t length;
    const char* output;
  };
  // KD3 inputs go to a folder for the year, 2024 from key 241234; the outputs of KD2 and DAT lie
  // in the data folder itself. The lower-case kol_kod.kd2 shows that letter case does not matter.
  const std::vector<Case> cases = {
      {"KOL_ODS.KD3", 1504, "2024/YO241234.KO3"},  {"KOL_ODS2.KD3", 9043, "2024/YP241234.KO3"},
      {"KOL_KOD.KD3", 1504, "2024/KO241234.KO3"},  {"KOL_KOD2.KD3", 9043, "2024/KP241234.KO3"},
      {"KOL_KOD3.KD3", 49123, "2024/KQ241234.KO3"}, {"KOL_ODS.KD2", 1504, "YO241234.KO2"},
      {"kol_kod.kd2", 1504, "KO241234.KO2"},       {"KOL_ODS.DAT", 1227, "KO241234.DAT"},
      {"KOL_KODS.DAT", 1227, "KK241234.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // Each case starts with an empty data folder, so HyFiles() proves that its input made this one
    // output and no other.
    fs::remove_all(SjisToPath(Vlm().HyDataDir));
    fs::create_directories(SjisToPath(Vlm().HyDataDir));
    const std::string records =
        OddsRecord(c.length, "241234", 'a') + OddsRecord(c.length, "241234", 'b');
    // The 4 bytes of tail are too short for a record and are left out of the output, yet the input
    // still counts as registered and is deleted.
    Put(c.input, records + "tail");
    EntryRegistrar reg;
    EXPECT_TRUE(reg.RegisterEntryFolder());
    EXPECT_EQ(HyFiles(), std::vector<std::string>{c.output});
    EXPECT_EQ(ReadAll(Hy(c.output)), records);
    EXPECT_FALSE(InEntry(c.input));
    EXPECT_EQ(reg.registeredFiles(), 1);
  }
}

TEST_F(EntryRegistrationTest, OddsRecordsAreSplitByKeyIntoYearFolders) {
  const std::string a1 = OddsRecord(9043, "241234", '1'), a2 = OddsRecord(9043, "241234", '2');
  const std::string b1 = OddsRecord(9043, "235678", '3');
  // The first two records share a key and go to one file, so bytes 0 to 18085 of the input are
  // expected under 2024 and the 9043 after them under 2023.
  const std::string input = a1 + a2 + b1;
  Put("KOL_ODS2.KD3", input);
  EXPECT_TRUE(EntryRegistrar().RegisterEntryFolder());
  EXPECT_EQ(HyFiles(), (std::vector<std::string>{"2023/YP235678.KO3", "2024/YP241234.KO3"}));
  EXPECT_EQ(ReadAll(Hy("2024/YP241234.KO3")), input.substr(0, 2 * 9043));
  EXPECT_EQ(ReadAll(Hy("2023/YP235678.KO3")), input.substr(2 * 9043));
  EXPECT_FALSE(InEntry("KOL_ODS2.KD3"));
}

TEST_F(EntryRegistrationTest, AKeyThatComesBackKeepsBothItsRunsAndAnOldFileIsReplaced) {
  WriteAll(Hy("YO241234.KO2"), "an older registration");
  const std::string a1 = OddsRecord(1504, "241234", '1'), b = OddsRecord(1504, "245678", '2');
  const std::string a2 = OddsRecord(1504, "241234", '3');
  // Key 241234 gives way to 245678 and then comes back. Its second run is added behind the first,
  // while the file of the older registration is replaced, not extended.
  Put("KOL_ODS.KD2", a1 + b + a2);
  EXPECT_TRUE(EntryRegistrar().RegisterEntryFolder());
  EXPECT_EQ(ReadAll(Hy("YO241234.KO2")), a1 + a2);
  EXPECT_EQ(ReadAll(Hy("YO245678.KO2")), b);
}

TEST_F(EntryRegistrationTest, AKolFileOfNoKnownKindIsDeletedUnregistered) {
  Put("KOL_XYZ1.KD3", OddsRecord(1504, "241234", 'x'));
  // KOL_COM1 is a known kind with the endings KD3 and KD2, used further down, but not with DAT, so
  // this file goes the same way as KOL_XYZ1.
  Put("KOL_COM1.DAT", OddsRecord(1227, "241234", 'x'));
  Put("OTHER.TXT", "stays");
  EntryRegistrar reg;
  EXPECT_TRUE(reg.RegisterEntryFolder());
  EXPECT_FALSE(InEntry("KOL_XYZ1.KD3"));
  EXPECT_FALSE(InEntry("KOL_COM1.DAT"));
  EXPECT_TRUE(InEntry("OTHER.TXT"));
  EXPECT_TRUE(HyFiles().empty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EntryRegistrationTest, AStandardTimeFileFromAnArchiveIsCopiedIntoTheDataFolder) {
  const fs::path archive = env_.dir() / "stx.lzh";
  WriteAll(archive, test::StoredLzh({{"dir/STX2024.DAT", "standard times"}}));
  // Unpacking drops the path "dir/", so the file lands directly in the entry folder.
  const UnlhaResult r = Unlha(PathToSjis(archive), Vlm().EntdDir);
  ASSERT_EQ(r.written, std::vector<std::string>{"STX2024.DAT"});
  EntryRegistrar reg;
  EXPECT_FALSE(reg.stxCopied());
  EXPECT_TRUE(reg.RegisterEntryFolder());
  EXPECT_TRUE(reg.stxCopied());
  EXPECT_EQ(ReadAll(SjisToPath(Vlm().VelmorDir) / "STX2024.DAT"), "standard times");
  EXPECT_FALSE(InEntry("STX2024.DAT"));
}

// A standard-time file whose name differs from the stored one only in
// letter case replaces it: the data folder keeps one file, under its name,
// with the new times.
TEST_F(EntryRegistrationTest, AStandardTimeFileReplacesTheStoredOneOfTheSameNameInAnyCase) {
  const fs::path data = SjisToPath(Vlm().VelmorDir);
  WriteAll(data / "STX2024.DAT", "old times");
  Put("stx2024.dat", "new times");
  EntryRegistrar reg;
  EXPECT_TRUE(reg.RegisterEntryFolder());
  EXPECT_TRUE(reg.stxCopied());
  // Where the file system tells case apart, a copy under the incoming name would leave two files,
  // so the new times have to go into the stored name.
  EXPECT_EQ(ReadAll(data / "STX2024.DAT"), "new times");
  EXPECT_FALSE(fs::exists(data / "stx2024.dat"));
  EXPECT_FALSE(InEntry("stx2024.dat"));
}

TEST_F(EntryRegistrationTest, PreRaceCommentsFollowTheChoice) {
  const std::string stakeholder = SJ(u8"順調です"), preRace = SJ(u8"気配良好"),
                    memo = SJ(u8"次は距離延長");
  struct Case {
    char choice;
    std::string stakeholderStored, forecastStored;
  };
  // The character at position 94 of the flag string decides: '0' leaves the pre-race text out, '1'
  // adds it to the stakeholder's comment behind a label, and '2' puts it in place of the forecast.
  // The memo is stored alike in the three cases.
  const std::vector<Case> cases = {
      {'0', stakeholder, "old forecast"},
      {'1', stakeholder + SJ(u8" 【出走前】") + preRace, "old forecast"},
      {'2', stakeholder, preRace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // Stored anew for each case, since choice '2' overwrites it.
    ASSERT_TRUE(SetYosKekComment(kRunnerKey, "old forecast", kForecastComment, false));
    Vlm().MainWindow.WindowFlag.Set(94, c.choice);
    Put("KOL_COM1.KD3", CommentRecord(3010, {"05", stakeholder, memo, preRace}));
    refreshes_.codes.clear();
    EXPECT_TRUE(EntryRegistrar().RegisterEntryFolder());
    EXPECT_EQ(KolComment(kKolStakeholder), c.stakeholderStored);
    EXPECT_EQ(KolComment(kKolMemo), memo);
    std::string forecast;
    GetYosKekComment(kRunnerKey, kForecastComment, &forecast);
    EXPECT_EQ(forecast, c.forecastStored);
    EXPECT_FALSE(InEntry("KOL_COM1.KD3"));
    EXPECT_EQ(refreshes_.codes, std::vector<int>{kRefreshComments});
  }
}

TEST_F(EntryRegistrationTest, TwoThousandByteCommentsHaveNoPreRaceText) {
  // Choice '1' adds a pre-race text, but this record has none, so the comment gets no label
  // either. The 100 bytes behind the record are too short to be one and are ignored.
  Vlm().MainWindow.WindowFlag.Set(94, '1');
  const std::string stakeholder = SJ(u8"仕上がり上々");
  const std::string record = CommentRecord(2050, {"05", stakeholder, "", ""});
  Put("KOL_COM1.KD2", record + record.substr(0, 100));
  EXPECT_TRUE(EntryRegistrar().RegisterEntryFolder());
  EXPECT_EQ(KolComment(kKolStakeholder), stakeholder);
  EXPECT_EQ(KolComment(kKolMemo), "");
  EXPECT_EQ(refreshes_.codes, std::vector<int>{kRefreshComments});
}

TEST_F(EntryRegistrationTest, TheRaceIdTakesTheRacecourseFromTheServicesNumber) {
  struct Case {
    const char* place;
    const char* id;
  };
  // The id is date, racecourse, meeting, day, race and horse: 20240526, 06, 03, 08, 11 and 07 for
  // the service's number 05. Numbers 00 and 09 become 08 and 02, while 12 has no racecourse and
  // leaves two blanks.
  for (const Case& c : std::vector<Case>{{"00", "202405260803081107"},
                                         {"05", "202405260603081107"},
                                         {"09", "202405260203081107"},
                                         {"12", "20240526  03081107"}}) {
    CommentFields f;
    f.place = c.place;
    EXPECT_EQ(KolCommentRaceId(CommentRecord(3010, f)), c.id) << c.place;
  }
  // A record of racecourse 12 stores nothing and sends no notice.
  CommentFields f;
  f.place = "12";
  f.stakeholder = "text";
  Put("KOL_COM1.KD3", CommentRecord(3010, f));
  EXPECT_TRUE(EntryRegistrar().RegisterEntryFolder());
  EXPECT_TRUE(refreshes_.codes.empty());
  EXPECT_FALSE(InEntry("KOL_COM1.KD3"));
}

TEST_F(EntryRegistrationTest, AYearFolderThatCannotBeMadeKeepsTheInput) {
  test::FaultyFileSystem faulty;
  faulty.refuseCreateFolders = true;
  env_.vlm().set_files(&faulty);
  // This input needs the folder 2024/ and meets the refusal; the KD2 one writes straight to the
  // data folder. The run still gives true, since a kept input is counted and not treated as an
  // error that ends it.
  Put("KOL_ODS2.KD3", OddsRecord(9043, "241234", 'a'));
  Put("KOL_ODS.KD2", OddsRecord(1504, "241234", 'a'));
  EntryRegistrar reg;
  EXPECT_TRUE(reg.RegisterEntryFolder());
  env_.vlm().set_files(nullptr);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], SJ(u8"フォルダが作成できません\r\n") + Vlm().HyDataDir + "2024/");
  EXPECT_TRUE(InEntry("KOL_ODS2.KD3"));
  // The next file of the run still registers.
  EXPECT_FALSE(InEntry("KOL_ODS.KD2"));
  EXPECT_EQ(HyFiles(), std::vector<std::string>{"YO241234.KO2"});
  EXPECT_EQ(reg.keptFiles(), 1);
}

TEST_F(EntryRegistrationTest, AReadOrWriteErrorEndsTheRunAndKeepsItsInput) {
  struct Case {
    const char* what;
    bool readFault;
  };
  for (const Case& c : std::vector<Case>{{"read", true}, {"write", false}}) {
    SCOPED_TRACE(c.what);
    WriteAll(Hy("YO241234.KO2"), "kept");
    Put("KOL_ODS.KD2", OddsRecord(1504, "241234", 'a') + OddsRecord(1504, "245678", 'b'));
    Put("KOL_ODS.DAT", OddsRecord(1227, "241234", 'c'));
    test::FaultyFileSystem faulty;
    if (c.readFault) {
      // The budget of 2000 bytes covers the first record of 1504 but not both, which take 3008.
      // The write fault hits the second key as well.
      faulty.readBudget = 2000;
      faulty.budgetedReads = "KOL_ODS.KD2";
    } else {
      faulty.failWritesTo = "YO245678";
    }
    env_.vlm().set_files(&faulty);
    EntryRegistrar reg;
    EXPECT_FALSE(reg.RegisterEntryFolder());
    env_.vlm().set_files(nullptr);
    EXPECT_TRUE(InEntry("KOL_ODS.KD2"));
    EXPECT_TRUE(InEntry("KOL_ODS.DAT"));  // the run ended before it
    // The fault came with the second record, yet the first key's old file is untouched too: an
    // input that fails midway replaces none of its outputs.
    EXPECT_EQ(ReadAll(Hy("YO241234.KO2")), "kept");
    EXPECT_FALSE(fs::exists(Hy("YO245678.KO2")));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().rfind(SJ(u8"I/O エラー "), 0), 0u);
  }
}

TEST_F(EntryRegistrationTest, TheFourPatternsAreTakenInOrder) {
  class Labels : public EntdLabels {
   public:
    void SetDataType(std::string_view t) override { files.emplace_back(t); }
    std::vector<std::string> files;
  } labels;
  // The files are put in the reverse of the expected order, so the list of labels cannot just
  // repeat the order in which they were created.
  Put("KOL_ODS.DAT", OddsRecord(1227, "241234", 'a'));
  Put("KOL_ODS.KD2", OddsRecord(1504, "241234", 'a'));
  Put("KOL_ODS.KD3", OddsRecord(1504, "241234", 'a'));
  Put("STX.DAT", "x");
  EXPECT_TRUE(EntryRegistrar(&labels).RegisterEntryFolder());
  EXPECT_EQ(labels.files,
            (std::vector<std::string>{"STX.DAT", "KOL_ODS.KD3", "KOL_ODS.KD2", "KOL_ODS.DAT"}));
}

}  // namespace
}  // namespace zelq
