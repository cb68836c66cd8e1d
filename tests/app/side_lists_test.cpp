/*
 * Follows the side lists (name histories, item sizes and link tables) through loading, change and
 * saving, and compares the files byte for byte. Each list has its own file in the program
 * directory, and one load or save handles them all together. Loading has to come before saving,
 * since what a list held at load decides whether an empty one is written.
 */
#include "foundation/side_lists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::VlmTest;
using test::WriteAll;

class SideListsTest : public VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
  std::filesystem::path File(const char* name) { return SjisToPath(v().ProgramDir + name); }
  static std::string Numbered(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += "name" + std::to_string(i) + "\r\n";
    return text;
  }
};

// The limits apply at saving and not at loading, so all 60 names are in memory first. The two
// kinds are cut at opposite ends: the name history keeps 1 to 50, the output history 10 to 40,
// which is 31 lines.
TEST_F(SideListsTest, HistoriesKeepTheirFirstFiftyAndTheOutputHistoryItsLast31) {
  WriteAll(File("VLKISI.LST"), Numbered(1, 60));
  WriteAll(File("VlOutFile.Lst"), Numbered(1, 40));
  v().LoadSideLists();
  ASSERT_EQ(v().KisiNameHistory.items.size(), 60u);
  ASSERT_TRUE(v().SaveSideLists());
  EXPECT_EQ(ReadAll(File("VLKISI.LST")), Numbered(1, 50));
  EXPECT_EQ(ReadAll(File("VlOutFile.Lst")), Numbered(10, 40));
}

TEST_F(SideListsTest, AListEmptyAtLoadAndStillEmptyLeavesNoFile) {
  v().LoadSideLists();
  v().RaceNameHistory.items.push_back(SJ(u8"日本ダービー"));
  ASSERT_TRUE(v().SaveSideLists());
  EXPECT_EQ(ReadAll(File("VLRACE.LST")), SJ(u8"日本ダービー") + "\r\n");
  for (const char* name : {"VLKISI.LST", "VlOutFile.Lst", "ItemSize.LST", "ILnkRace.LST"}) {
    EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
  }
}

// The built-in links become ordinary entries of the list, so the next save writes them to the
// user's file.
TEST_F(SideListsTest, AnEmptyNameLinkTableStartsWithTheBuiltInLinks) {
  v().LoadSideLists();
  ASSERT_EQ(v().UmaLinkList.items.size(), 3u);
  for (const std::string& line : v().UmaLinkList.items) {
    EXPECT_NE(line.find(",@uhttps://"), std::string::npos) << line;
  }
  EXPECT_NE(v().UmaLinkList.items[0].find("%DT"), std::string::npos);
  EXPECT_NE(v().UmaLinkList.items[2].find("%DT"), std::string::npos);
  ASSERT_TRUE(v().SaveSideLists());
  EXPECT_TRUE(std::filesystem::exists(File("ILnkUma.LST")));

  WriteAll(File("ILnkUma.LST"), "Mine,http://m/\r\n");  // the user's own stay alone
  v().UmaLinkList.items.clear();
  v().LoadSideLists();
  EXPECT_EQ(v().UmaLinkList.items, std::vector<std::string>{"Mine,http://m/"});
}

// The file must be emptied and not just left alone, or the three deleted names would be back at
// the next load.
TEST_F(SideListsTest, AListThatHadEntriesAndWasEmptiedIsWrittenEmpty) {
  WriteAll(File("VLBAMEI.LST"), Numbered(1, 3));
  v().LoadSideLists();
  v().BameiHistory.items.clear();
  ASSERT_TRUE(v().SaveSideLists());
  ASSERT_TRUE(std::filesystem::exists(File("VLBAMEI.LST")));
  EXPECT_EQ(ReadAll(File("VLBAMEI.LST")), "");
}

TEST_F(SideListsTest, ListsWithoutALimitKeepEveryLine) {
  WriteAll(File("ItemSize.LST"), Numbered(1, 120));
  v().LoadSideLists();
  ASSERT_TRUE(v().SaveSideLists());
  EXPECT_EQ(ReadAll(File("ItemSize.LST")), Numbered(1, 120));
}

}  // namespace
}  // namespace zelq
