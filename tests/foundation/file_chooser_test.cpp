/*
 * Checks the file chooser's rules and the routines that open it. FileChooserModel derives titles,
 * validates names on OK, adds extensions and saves clipboard text; the Select routines turn their
 * arguments into a FileChooserRequest carrying a mode. FakeCommonDialogs records each request and
 * answers through a callback, so a test sees both what was asked and what became of the answer.
 * Output names also feed a history on the shared settings object, and a race card choice updates
 * the remembered key.
 */
#include "foundation/file_chooser.h"

#include <gtest/gtest.h>

#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class FileChooserTest : public test::VlmTest {
 protected:
  std::string Name(const std::string& rel) const { return PathToSjis(env_.dir() / rel); }
  // Fields other than mode, title and extension keep the request's defaults.
  FileChooserModel Model(int mode, std::string title = {}, std::string ext = {}) {
    FileChooserRequest r;
    r.mode = mode;
    r.title = std::move(title);
    r.defaultExt = std::move(ext);
    return FileChooserModel(r);
  }
  test::FakeCommonDialogs dialogs_;
};

TEST_F(FileChooserTest, TitlesByMode) {
  EXPECT_EQ(Model(2).Title(), SJ(u8"出力ファイル名の指定"));
  EXPECT_EQ(Model(4).Title(), SJ(u8"出力ファイル名の指定"));
  // An empty title is filled in from the mode: 2 and 4 mean output, the others listed here get the
  // general title.
  for (int mode : {0, 1, 3, 5, -3, -5}) EXPECT_EQ(Model(mode).Title(), SJ(u8"ファイル選択"));
  EXPECT_EQ(Model(2, "T").Title(), "T");
  EXPECT_TRUE(Model(3).FolderFixed());
  // The sign matters: -5 demands an existing file, 5 accepts a new name.
  EXPECT_TRUE(Model(-5).MustExist());
  EXPECT_FALSE(Model(5).MustExist());
}

TEST_F(FileChooserTest, OkChecksTheNameTheFolderAndTheFile) {
  test::WriteAll(env_.dir() / "in" / "a.txt", "x");
  const std::string missing = Name("in/b.txt");
  EXPECT_EQ(Model(0).CheckOnOk(""), SJ(u8"ファイル名を指定して下さい"));
  // A path ending in a slash has a folder but no file name, so it gets the same message as an
  // empty entry.
  EXPECT_EQ(Model(0).CheckOnOk(Name("in") + "/"), SJ(u8"ファイル名を指定して下さい"));
  EXPECT_EQ(Model(0).CheckOnOk(Name("nowhere/a.txt")), SJ(u8"フォルダが見つかりません"));
  // Modes 0 and 3 accept a file that is not there as long as its folder exists; -3 and -5 below
  // refuse it.
  EXPECT_EQ(Model(0).CheckOnOk(missing), "");
  EXPECT_EQ(Model(3).CheckOnOk(missing), "");
  EXPECT_EQ(Model(-3).CheckOnOk(missing), SJ(u8"ファイルが見つかりません : ") + missing);
  EXPECT_EQ(Model(-5).CheckOnOk(missing), SJ(u8"ファイルが見つかりません : ") + missing);
  EXPECT_EQ(Model(-5).CheckOnOk(Name("in/a.txt")), "");
  // Blanks around a typed name are removed before it is joined to the folder. A name that brings
  // its own folder, as on the next line, ignores the second argument.
  EXPECT_EQ(Model(0).FullName(" a.txt ", Name("in") + "/"), Name("in/a.txt"));
  EXPECT_EQ(Model(0).FullName(Name("x/a.txt"), Name("in")), Name("x/a.txt"));
}

TEST_F(FileChooserTest, TheDefaultExtensionFollowsTheOption) {
  // Flag '1' turns the extension on. Only a dot in the last path part counts as an extension, so
  // "dir.v2/out" still gains ".txt" while "out.dat" is kept. A name of blanks comes back
  // untouched, not trimmed and not turned into ".txt".
  const struct {
    char flag;
    std::string name, ext, result;
  } cases[] = {
      {'1', "out", ".txt", "out.txt"},
      {'1', " out ", " .csv ", "out.csv"},
      {'1', "out.dat", ".txt", "out.dat"},
      {'1', "dir.v2/out", ".txt", "dir.v2/out.txt"},
      {'1', "out", "", "out"},
      {'1', " ", ".txt", " "},
      {'0', "out", ".txt", "out"},
  };
  for (const auto& c : cases) {
    env_.vlm().MainWindow.WindowFlag.Set(42, c.flag);
    EXPECT_EQ(AddDefaultExt(c.name, c.ext), c.result) << c.name;
    EXPECT_EQ(Model(2, "", c.ext).Result(c.name), c.result) << c.name;
  }
}

TEST_F(FileChooserTest, TheClipboardButtonSavesTheLinesAsTheWorkFile) {
  std::string message;
  CopyToClipboard("");
  EXPECT_EQ(Model(0).ClipboardFile(&message), "");
  EXPECT_EQ(message, SJ(u8"クリップボード内にデータがありません．"));
  // The work file is written into DATA, so the folder has to exist before the save.
  std::filesystem::create_directories(env_.dir() / "DATA");
  CopyToClipboard("a\nb");
  EXPECT_EQ(Model(0).ClipboardFile(&message), TempFileName2());
  // A successful save clears the message left by the failed call above.
  EXPECT_EQ(message, "");
  // Each line ends in CR LF, including the last, which had no line end on the clipboard.
  EXPECT_EQ(test::ReadAll(SjisToPath(TempFileName2())), "a\r\nb\r\n");
  // Without its folder the work file cannot be written, so the call returns an empty name and a
  // message.
  std::filesystem::remove_all(env_.dir() / "DATA");
  EXPECT_EQ(Model(0).ClipboardFile(&message), "");
  EXPECT_EQ(message, SJ(u8"実行できません(W)"));
}

// Each output name chosen goes to the front of the input history
// "出力ファイル" at once; a cancelled chooser and an input name do not.
TEST_F(FileChooserTest, OutputNamesGoIntoTheOutputFileHistory) {
  std::vector<std::string>& history = env_.vlm().OutputFileNameHistory.items;
  history.clear();
  std::string next = "/out/a.txt";
  // The callback holds next by reference, so assigning next changes what the following chooser
  // returns.
  dialogs_.onFile = [&next](const FileChooserRequest&) { return next; };
  SelectTextOutputFile("", "");
  next = "/out/b.csv";
  SelectCsvOutputFile("", "");
  EXPECT_EQ(history, (std::vector<std::string>{"/out/b.csv", "/out/a.txt"}));
  // Choosing a name already in the history moves it to the front instead of adding a second entry.
  next = "/out/a.txt";
  SelectTextOutputFile("", "");
  EXPECT_EQ(history, (std::vector<std::string>{"/out/a.txt", "/out/b.csv"}));
  next = "/in/c.txt";
  SelectFile(0, "", false);
  // An empty result stands for a cancelled chooser.
  next = "";
  SelectHtmlOutputFile("", "");
  EXPECT_EQ(history, (std::vector<std::string>{"/out/a.txt", "/out/b.csv"}));
}

TEST_F(FileChooserTest, RoutinesAskInTheirModes) {
  // Returning the requested extension makes it visible in the routine's result.
  dialogs_.onFile = [](const FileChooserRequest& r) { return "chosen" + r.defaultExt; };
  EXPECT_EQ(SelectCsvOutputFile("", "a"), "chosen.csv");
  // This refers into the recorded list, so it is read before another chooser adds a request.
  const FileChooserRequest& csv = dialogs_.files.back();
  EXPECT_EQ(csv.mode, 4);
  EXPECT_EQ(csv.title, SJ(u8"CSV形式出力ファイル名の指定"));
  EXPECT_EQ(csv.filter, SJ(u8"CSVﾌｧｲﾙ(*.csv,*.txt)|*.CSV;*.txt|全てのﾌｧｲﾙ(*.*)|*.*"));
  EXPECT_EQ(csv.initialName, "a");
  EXPECT_EQ(csv.folder, env_.vlm().TextOutDir);
  SelectHtmlOutputFile("H", "");
  EXPECT_EQ(dialogs_.files.back().title, "H");
  EXPECT_EQ(dialogs_.files.back().defaultExt, ".html");
  SelectPdfOutputFile("", "");
  EXPECT_EQ(dialogs_.files.back().defaultExt, ".pdf");
  SelectTextOutputFile("", "");
  EXPECT_EQ(dialogs_.files.back().title, SJ(u8"テキスト形式出力ファイル名の指定"));
  EXPECT_EQ(dialogs_.files.back().mode, 2);
  SelectFileInFolder("t", "/f/", "*.x|*.x", true);
  EXPECT_EQ(dialogs_.files.back().mode, 3);
  EXPECT_TRUE(dialogs_.files.back().clipboardButton);
  SelectFileEx("t", "/f/", "", false);
  EXPECT_EQ(dialogs_.files.back().mode, 5);
  int owner = 0;
  SelectFileOwned("t", "/f/", "", false, &owner);
  EXPECT_EQ(dialogs_.files.back().mode, 5);
  // Only the owner's address is compared; any object can serve as the anchor.
  EXPECT_EQ(dialogs_.files.back().anchor, &owner);
  SelectFile(0, "", false);
  // An input mode without a folder starts in TextInDir, where the CSV output above started in
  // TextOutDir.
  EXPECT_EQ(dialogs_.files.back().folder, env_.vlm().TextInDir);
  dialogs_.onFile = nullptr;
  EXPECT_EQ(SelectFile(1, "", false), "");
}

TEST_F(FileChooserTest, FolderAndRaceCardChoosers) {
  // With no callback the starting folder comes back unchanged; a chosen folder gets its final
  // slash below.
  EXPECT_EQ(SelectFolder("/init/", "c"), "/init/");
  dialogs_.onFolder = [](std::string* f) {
    *f = "/chosen";
    return true;
  };
  EXPECT_EQ(SelectFolder("/init/", "c"), "/chosen/");

  // An empty key argument falls back to this remembered key; a given key, as in the last call,
  // takes precedence.
  env_.vlm().LastDenFileKey = "240601";
  EXPECT_EQ(SelectDenFile(""), "");
  EXPECT_EQ(dialogs_.denKeys.back(), "240601");
  dialogs_.onDen = [](std::string* key, std::string* result) {
    *key = "240608";
    *result = "file";
    return true;
  };
  EXPECT_EQ(SelectDenFile("240501"), "file");
  EXPECT_EQ(dialogs_.denKeys.back(), "240501");
  // The key left by the accepted dialog is remembered, not the "240501" that was passed in.
  EXPECT_EQ(env_.vlm().LastDenFileKey, "240608");
}

TEST(FileFilter, CaptionsAndPatterns) {
  // Captions and pattern lists alternate between bars, and semicolons split a list. The "*.csv"
  // inside the caption is not taken as a pattern.
  const auto filters = ParseFileFilter("CSV(*.csv)|*.CSV;*.txt|All|*.*");
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0], (FileFilter{"CSV(*.csv)", {"*.CSV", "*.txt"}}));
  EXPECT_EQ(filters[1], (FileFilter{"All", {"*.*"}}));
  EXPECT_TRUE(ParseFileFilter("").empty());
}

}  // namespace
}  // namespace zelq
