/*
 * Covers the lists of checked sire, owner and breeder names, which share one list class set up
 * with different parameters. A file line holds a type number and either a name, a title after @T
 * or a colour after @C; the number is one above the type in memory, so 06 is type 5. Loading feeds
 * such lines to the list, lookups go from a trimmed name to its type and on to that type's colour,
 * and saving writes the same form back. Registering a name announces the change, while a plain add
 * does not. The sires' options are kept in window flags; those of owners and breeders are not
 * carried over to another run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_lists_view.h"
#include "userdata/check_names_commands.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

std::string Fixture(const std::string& name) {
  return ReadAll(std::filesystem::path(ZELQ_USERDATA_FIXTURES) / name);
}

class CheckNameTest : public test::UserDataTest {
 protected:
  std::filesystem::path Config(const std::string& name) { return env_.dir() / "config" / name; }
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
  }
  std::vector<std::string> Names(const CheckNameList& list) {
    std::vector<std::string> names;
    for (int row = 1; row <= list.count(); ++row) names.push_back(list.entry(list.RowToIndex(row)).name);
    return names;
  }
};

TEST_F(CheckNameTest, ATitledAndColouredFileLoadsAndSavesByteForByte) {
  const std::string bytes = Fixture("CheckKetto.LST");
  WriteAll(Config("CheckKetto.LST"), bytes);
  LoadCheckKettoList();
  CheckNameList& sires = CheckSires();
  ASSERT_EQ(sires.count(), 6);
  EXPECT_EQ(sires.titles[0], SJ(u8"短距離"));
  EXPECT_EQ(sires.titles[2], SJ(u8"ダート 巧者"));
  EXPECT_EQ(sires.titles[11], "Say \"hi\", Bob");
  EXPECT_EQ(sires.colours[1], 0x123456);
  EXPECT_EQ(CheckKettoType("Mr, \"X\""), 11);
  EXPECT_EQ(CheckKettoType(SJ(u8" ディープインパクト ")), 39);
  EXPECT_EQ(CheckKettoColor(SJ(u8"ディープインパクト")), 0x0000FFu);
  EXPECT_EQ(CheckTypeName(2, "Type"), SJ(u8"ダート 巧者"));
  ASSERT_TRUE(SaveCheckKettoList());
  EXPECT_EQ(ReadAll(Config("CheckKetto.LST")), bytes);
  EXPECT_TRUE(log_.notices.empty());  // loading announces nothing
}

TEST_F(CheckNameTest, TypeFieldsAndContents) {
  struct Case {
    std::string line;
    int type;             // of the entry "N", -1 for none
    std::string title0;   // title of type 0 afterwards
    int32_t colour0;
  };
  const Case cases[] = {
      {"A,@Tfirst", -1, "first", 0},
      {"1,@C0000ff", -1, "", 0x0000FF},
      {" a ,@Cxyz", -1, "", 0},
      {"01,@Xanything", -1, "", 0},
      {"Z,N", 25, "", 0},
      {"B,N", 1, "", 0},
      {"99,N", 98, "", 0},
      {"0,N", -1, "", 0},
      {"100,N", -1, "", 0},
      {"x1,N", 23, "", 0},  // a letter first: 23, whatever follows
      {"#1,N", -1, "", 0},
      {"05", -1, "", 0},
      {"05,  N  ", 4, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each line gets a fresh list, so nothing from an earlier case shows through. The colour of
    // type 0 is zeroed so that only the line itself can set it.
    CheckNameList list(CheckSireParams());
    list.colours[0] = 0;
    // TakeLine returns true even for lines that it makes nothing of, such as "0,N" or "05".
    // Numbers 1 to 99 stand for types 0 to 98, so 0 and 100 fall outside and N stays unlisted,
    // which Type reports as 999.
    ASSERT_TRUE(list.TakeLine(c.line, 0));
    EXPECT_EQ(list.Type("N"), c.type < 0 ? 999 : c.type);
    EXPECT_EQ(list.titles[0], c.title0);
    EXPECT_EQ(list.colours[0], c.colour0);
  }
}

TEST_F(CheckNameTest, AColourOfZeroIsNotWrittenAndComesBackReset) {
  CheckSires().Register("X", 5);
  CheckSires().colours[3] = 0;
  ASSERT_TRUE(SaveCheckKettoList());
  const std::string saved = ReadAll(Config("CheckKetto.LST"));
  EXPECT_EQ(saved, "06,X\r\n");  // nothing set: only the entry
  CheckSires().ResetTitles();
  CheckSires().colours[3] = 0;
  ASSERT_TRUE(SaveCheckKettoList());
  EXPECT_EQ(ReadAll(Config("CheckKetto.LST")).find("04,@C"), std::string::npos);
  LoadCheckKettoList();
  // Type 3 had no colour line in the file, so after the load it has the default 0xFFC0C0 again
  // instead of the 0 set above.
  EXPECT_EQ(CheckSires().colours[3], 0xFFC0C0);
  EXPECT_EQ(CheckSires().colours[30], 0xDDFFFF);
}

TEST_F(CheckNameTest, AMissingFileLeavesTheListAsItIsAndAnUnreadableOneIsKept) {
  CheckSires().Register("X", 1);
  // No CheckKetto.LST exists here, and a plain load then keeps X. ReloadCheckNames, used in
  // CommandsOfTheGrid, empties the list in the same situation.
  LoadCheckKettoList();
  EXPECT_EQ(CheckSires().count(), 1);
  WriteAll(Config("CheckOwner.LST"), "01,A\r\n");
  test::FaultyFileSystem faulty;
  faulty.refuseOpenForRead = true;
  vlm().set_files(&faulty);
  LoadCheckOwnerList();
  vlm().set_files(nullptr);
  // After a failed read the list marks its file as kept; SaveCheckOwnerList then returns true
  // without writing, so the line "01,A" stays although memory holds only B.
  EXPECT_TRUE(CheckOwners().fileKept());
  EXPECT_EQ(messenger().texts().size(), 1u);
  CheckOwners().Register("B", 2);
  ASSERT_TRUE(SaveCheckOwnerList());
  EXPECT_EQ(ReadAll(Config("CheckOwner.LST")), "01,A\r\n");
}

TEST_F(CheckNameTest, LookupsAndColours) {
  CheckNameList& sires = CheckSires();
  sires.Register("Alpha", 0);
  sires.Register("Beta", 20);
  sires.Register("Gamma", 50);
  sires.colours[0] = 0x010203;
  EXPECT_EQ(FindCheckKetto(" Beta "), 1);
  EXPECT_EQ(FindCheckKetto("Delta"), -1);
  EXPECT_EQ(CheckKettoType("Delta"), 999);
  EXPECT_EQ(CheckKettoColor("Alpha"), 0x010203u);
  EXPECT_EQ(CheckKettoColor("Beta"), 0x80FF80u);
  EXPECT_EQ(CheckKettoColor("Gamma"), 0xFFFFFFu);
  EXPECT_EQ(CheckKettoColor("Delta"), 0xDDFFFFu);
  EXPECT_EQ(CheckKettoColorOr("Delta", 0x55), 0x55u);
  // 101 gives 0x80FFFF, the default colour of type 1, while 99 is no type and returns the fallback
  // 7. A fallback of -1 stands for the usual background, 0xDDFFFF.
  EXPECT_EQ(CheckTypeColor(101, 7), 0x80FFFFu);
  EXPECT_EQ(CheckTypeColor(99, 7), 7u);
  EXPECT_EQ(CheckTypeColor(-3, -1), 0xDDFFFFu);
  // Without a title the label is made from the prefix and the type number plus one, so type 4
  // reads [05].
  EXPECT_EQ(CheckTypeName(4, "Type"), "Type[05]");
  EXPECT_EQ(CheckTypeName(99, "Type"), "");
  // Broodmares are coloured only while that option is on.
  EXPECT_EQ(CheckKettoColorIfOn("Alpha"), 0xDDFFFFu);
  EXPECT_EQ(CheckKettoColorIfOnOr("Alpha", 9), 9u);
  vlm().MainWindow.WindowFlag.Set(41, '1');
  EXPECT_EQ(CheckKettoColorIfOn("Alpha"), 0x010203u);
  // With the colour option off every name is the background.
  SetCheckNameColouring(CheckSires(), false);
  EXPECT_EQ(vlm().MainWindow.WindowFlag.At(32), '0');
  EXPECT_EQ(CheckKettoColor("Alpha"), 0xDDFFFFu);
  EXPECT_EQ(log_.notices.back().code, 0x208);
}

TEST_F(CheckNameTest, RegisteringAndTheLimit) {
  // A new name is listed even with an unusable type: -5 here and 99 below lie outside 0 to 98 and
  // become 0.
  EXPECT_TRUE(RegisterCheckOwner("Owner", -5));
  EXPECT_EQ(CheckOwnerType("Owner"), 0);
  EXPECT_TRUE(RegisterCheckOwner("Owner", -1));  // listed, no type given: nothing changes
  EXPECT_TRUE(RegisterCheckOwner("Other", 99));   // 99 is no type
  EXPECT_EQ(CheckOwnerType("Other"), 0);
  // Of the three calls the one that changed nothing sent no notice. AddCheckOwner below changes a
  // type and the number of notices stays at two.
  ASSERT_EQ(log_.notices.size(), 2u);
  EXPECT_EQ(log_.notices[0].code, 0x20D);
  EXPECT_TRUE(AddCheckOwner("Owner", 7));
  EXPECT_EQ(CheckOwnerType("Owner"), 7);
  EXPECT_EQ(log_.notices.size(), 2u);

  std::string text;
  // N0 to N19999 fill the list exactly to its limit, each with type 0. The refusal covers listed
  // names as well, so N5 keeps its type.
  for (int i = 0; i < 20000; ++i) text += "01,N" + std::to_string(i) + "\r\n";
  WriteAll(Config("CheckBreeder.LST"), text);
  LoadCheckBreederList();
  ASSERT_EQ(CheckBreeders().count(), 20000);
  EXPECT_FALSE(RegisterCheckBreeder("New", 1));
  EXPECT_FALSE(RegisterCheckBreeder("N5", 3));  // a type change too
  EXPECT_EQ(CheckBreederType("N5"), 0);
  EXPECT_EQ(messenger().texts().back(), SJ(u8"これ以上の件数を登録することはできません"));
}

TEST_F(CheckNameTest, SortOrdersAndLabels) {
  CheckNameList& owners = CheckOwners();
  // Only type 2 gets a title. In sort 2 the two entries under it, beta and zeta, stand ahead of
  // the untitled Alpha and keep name order between themselves.
  owners.titles[2] = "b-title";
  owners.Add("zeta", 2);
  owners.Add("Alpha", 10);
  owners.Add("beta", 2);
  // The first order is by type and then by name: beta and zeta with type 2, then Alpha with type
  // 10.
  owners.RefreshGrid();  // the owners' layout ends with a re-sort
  EXPECT_EQ(Names(owners), (std::vector<std::string>{"beta", "zeta", "Alpha"}));
  EXPECT_EQ(owners.SortModeText(), "3" + SJ(u8"件  Type順"));
  owners.Sort(1);
  EXPECT_EQ(Names(owners), (std::vector<std::string>{"Alpha", "beta", "zeta"}));
  owners.Sort(2);  // "Type[11]" before "b-title"
  EXPECT_EQ(Names(owners), (std::vector<std::string>{"beta", "zeta", "Alpha"}));
  EXPECT_EQ(CheckSires().SortModeText(), "0" + SJ(u8"頭  Type順"));
  EXPECT_EQ(owners.RowToIndex(4), -1);
}

TEST_F(CheckNameTest, BackupsOfTheNameLists) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "01,Name" + std::to_string(i) + "\r\n";
  WriteAll(Config("CheckKetto.LST"), text);
  LoadCheckKettoList();
  ASSERT_TRUE(SaveCheckKettoList());
  EXPECT_FALSE(std::filesystem::exists(Config("CheckKetto.BK1")));
  // This is the file after a save with an unchanged count, which made no backup. Two more names
  // take the count from 300 to 302, and the next save moves exactly these bytes to .BK1.
  const std::string before = ReadAll(Config("CheckKetto.LST"));
  AddCheckKetto("More1", 1);
  AddCheckKetto("More2", 1);
  ASSERT_TRUE(SaveCheckKettoList());
  EXPECT_EQ(ReadAll(Config("CheckKetto.BK1")), before);
}

TEST_F(CheckNameTest, ExportedListsImportAgainUnchanged) {
  CheckNameList& sires = CheckSires();
  sires.Add("Plain", 0);
  sires.Add("With, comma", 3);
  sires.Add("With \"quotes\"", 3);
  sires.Add("Two  blanks", 98);
  sires.titles[3] = "a, \"b\"";
  sires.colours[3] = 0x00ABCD;
  const std::string out = PathToSjis(env_.dir() / "out.csv");
  dialogs_.files = {out};
  ASSERT_TRUE(ExportCheckNames(sires, 0));
  EXPECT_EQ(dialogs_.asked.back(), SJ(u8"チェック種牡馬CSV形式・出力ファイル名の指定") + " (out)");

  CheckNameList& breeders = CheckBreeders();
  dialogs_.files = {out};
  ASSERT_TRUE(ImportCheckNames(breeders, 0));
  EXPECT_EQ(breeders.count(), 4);
  // Entries are compared by name, so the check does not depend on the order in which the import
  // stored them.
  for (int i = 0; i < sires.count(); ++i) {
    EXPECT_EQ(breeders.Type(sires.entry(i).name), sires.entry(i).type) << sires.entry(i).name;
  }
  EXPECT_EQ(breeders.titles[3], "a, \"b\"");
  EXPECT_EQ(breeders.colours[3], 0x00ABCD);
  EXPECT_EQ(log_.notices.back().code, 0x20D);
  // Titles only, then entries only.
  CheckNameList& owners = CheckOwners();
  // Each import takes one queued file name. Mode 2 reads the titles and leaves the entries out,
  // mode 1 adds the entries, and mode 0 above took both.
  dialogs_.files = {out, out};
  ASSERT_TRUE(ImportCheckNames(owners, 2));
  EXPECT_EQ(owners.count(), 0);
  EXPECT_EQ(owners.titles[3], "a, \"b\"");
  ASSERT_TRUE(ImportCheckNames(owners, 1));
  EXPECT_EQ(owners.count(), 4);
  // An empty list exports nothing and says so.
  CheckNameList empty(CheckOwnerParams());
  EXPECT_FALSE(ExportCheckNames(empty, 0));
  EXPECT_EQ(messenger().texts().back(), SJ(u8"チェック馬主のデータがありません"));
}

TEST_F(CheckNameTest, CommandsOfTheGrid) {
  CheckNameList& sires = CheckSires();
  sires.Add("A", 1);
  sires.Add("B", 2);
  // The picker: cancel, remove, a type.
  dialogs_.types = {-1, -2, 7};
  EXPECT_FALSE(ChooseCheckKettoType("A"));
  EXPECT_TRUE(ChooseCheckKettoType("A"));
  EXPECT_EQ(FindCheckKetto("A"), -1);
  EXPECT_TRUE(ChooseCheckKettoType(" C "));
  EXPECT_EQ(CheckKettoType("C"), 7);
  EXPECT_EQ(dialogs_.asked[0], "0/0/A/1");
  EXPECT_TRUE(ChooseCheckKettoType("  "));
  // Type change of a row, title of its type.
  dialogs_.types = {4};
  EXPECT_TRUE(ChangeCheckNameType(sires, sires.Find("B")));
  EXPECT_EQ(CheckKettoType("B"), 4);
  dialogs_.texts = {"Fast"};
  // The title belongs to the type and not to the entry: B has type 4, so titles[4] changes, and
  // with it the label of any other entry of type 4.
  EditCheckNameTitle(sires, sires.Find("B"));
  EXPECT_EQ(sires.titles[4], "Fast");
  EXPECT_EQ(dialogs_.asked[dialogs_.asked.size() - 2], SJ(u8"チェック種牡馬タイトル設定"));
  EXPECT_EQ(dialogs_.asked.back(), SJ(u8"Type [05] のタイトルを入力して下さい"));
  // Delete all: No, then Yes without the typed number (the setting is off).
  log_.notices.clear();
  messenger().Script(Answer::kNo);
  DeleteAllCheckNames(sires);
  EXPECT_EQ(sires.count(), 2);
  messenger().Script(Answer::kYes);
  DeleteAllCheckNames(sires);
  EXPECT_EQ(sires.count(), 0);
  EXPECT_EQ(log_.notices.size(), 2u);
  // With the re-confirmation on, a wrong number keeps the list.
  vlm().MainWindow.WindowFlag.Set(95, '1');
  sires.Add("A", 1);
  messenger().Script(Answer::kYes);
  dialogs_.numbers = {false};
  DeleteAllCheckNames(sires);
  EXPECT_EQ(sires.count(), 1);
  EXPECT_EQ(dialogs_.asked.back(), SJ(u8"チェック種牡馬の一括削除"));
  // Reset of titles and colours, and the reload of the file.
  messenger().Script(Answer::kYes);
  ResetCheckNameTitles(sires);
  EXPECT_EQ(sires.titles[4], "");
  EXPECT_EQ(sires.colours[1], 0x80FFFF);
  messenger().Script(Answer::kYes);
  ReloadCheckNames(sires);  // no file: the list is emptied and stays so
  EXPECT_EQ(sires.count(), 0);
}

TEST_F(CheckNameTest, OwnerAndBreederColourOptionsStartOnEveryRun) {
  CheckOwners().set_colour_option(false);
  EXPECT_FALSE(CheckOwners().colourOption());
  {
    test::TestVlm next;  // the next run
    EXPECT_TRUE(CheckOwners().colourOption());
    EXPECT_TRUE(CheckBreeders().colourOption());
  }
  // The inner TestVlm took the place of the current one and is destroyed by now, so this test's
  // own is put back before the lists read its flags again.
  SetVlm(&vlm());
  vlm().MainWindow.WindowFlag.Set(32, '0');
  EXPECT_FALSE(CheckSires().colourOption());  // the sires' options are settings
  CheckSires().set_sort_option(false);
  EXPECT_EQ(vlm().MainWindow.WindowFlag.At(33), '0');
  EXPECT_TRUE(CheckOwners().sortOption());
}

// The side grid as a batch sees it: its current entry, its layouts.
class BatchView final : public CheckListView {
 public:
  explicit BatchView(const CheckNameList& list) : list_(list) {}
  void LayOut() override { ++layouts; }
  void Redraw() override { ++redraws; }
  // Keeps the name and not the index, so the selection still means the same entry after a removal
  // has shifted the indexes; CurrentIndex looks the name up afresh.
  void SelectRow(int index) override {
    current = list_.entry(index).name;
    ++selects;
  }
  int CurrentIndex() const override { return list_.Find(current); }
  std::string current;
  int layouts = 0, redraws = 0, selects = 0;

 private:
  const CheckNameList& list_;
};

TEST_F(CheckNameTest, ABatchDrawsNothingUntilItsEndAndKeepsTheCurrentEntry) {
  CheckNameList& sires = CheckSires();
  for (const char* n : {"a", "b", "c"}) ASSERT_TRUE(sires.Add(n, 1));
  BatchView view(sires);
  sires.set_view(&view);
  view.current = "c";
  log_.notices.clear();
  // Inside the batch the entries change at once, while drawing and notices wait. Removing "a"
  // shifts "c" from index 2 to 1, and EndBatch selects it once at its new place and sends a single
  // notice for both changes.
  sires.BeginBatch();
  EXPECT_TRUE(sires.drawSuppressed());
  EXPECT_TRUE(sires.Remove("a"));
  EXPECT_TRUE(sires.Add("d", 2));
  sires.Redraw();
  EXPECT_EQ(view.redraws, 0);
  sires.EndBatch(true);
  EXPECT_FALSE(sires.drawSuppressed());
  EXPECT_GE(view.layouts, 1);
  EXPECT_EQ(view.selects, 1);  // "c" again, at its index after the removal
  EXPECT_EQ(view.current, "c");
  ASSERT_EQ(log_.notices.size(), 1u);
  EXPECT_EQ(log_.notices[0].code, kRefreshCheckSire);
  // The view is a local variable and the list keeps a pointer to it, so it is detached before the
  // test returns.
  sires.set_view(nullptr);
}

}  // namespace
}  // namespace zelq
