/*
 * Checks the list that reads one folder, sorts its files by a column and keeps a mark for each
 * row. The fixture writes files of chosen size and age; Loaded() then sets the stored sort before
 * it reads the folder, so that the rows come out in that order. Row numbers start at 1. The tests
 * follow sorting, marks, panel texts and cell formats, then the sort choice kept in the settings
 * and the free space text.
 */
#include "settings/entd_file_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

class EntdFileListTest : public test::VlmTest {
 protected:
  // The subfolder is there for each test of the fixture and is not listed: with nothing else in
  // the folder the count is 0.
  EntdFileListTest() { fs::create_directories(Folder() / "sub"); }
  fs::path Folder() { return env_.dir() / "list"; }
  // A file of `size` bytes written `minutesAgo` minutes before now.
  void Put(const std::string& name, size_t size, int minutesAgo) {
    test::WriteAll(Folder() / name, std::string(size, 'x'));
    fs::last_write_time(Folder() / name,
                        fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
  }
  std::vector<std::string> Rows(const EntdFileList& list) {
    std::vector<std::string> names;
    for (int r = 1; r <= list.count(); ++r) names.push_back(list.AtRow(r).name);
    return names;
  }
  EntdFileList Loaded() {
    EntdFileList list;
    int column = 0;
    bool descending = false;
    ReadEntdSort(&column, &descending);
    list.SetSort(column, descending);
    list.LoadFileList(PathToSjis(Folder()));
    return list;
  }
};

TEST_F(EntdFileListTest, AnEmptyFolderHasNoRowsAndNoSortText) {
  const EntdFileList list = Loaded();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.FilesPanelText(), SJ(u8"ﾌｧｲﾙ 0個 / 選択ﾌｧｲﾙ 0個"));
  EXPECT_EQ(list.SortPanelText(), "");
}

TEST_F(EntdFileListTest, DefaultSettingsListTheNewestFileFirst) {
  Put("b.lzh", 30, 10);
  Put("A.lzh", 20, 5);
  Put(".hidden", 10, 20);
  EntdFileList list = Loaded();
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"A.lzh", "b.lzh", ".hidden"}));
  list.AtRow(2).mark = true;
  EXPECT_EQ(list.FilesPanelText(), SJ(u8"ﾌｧｲﾙ 3個 / 選択ﾌｧｲﾙ 1個"));
  EXPECT_EQ(list.SortPanelText(), SJ(u8"ソート状態:作成年月日順(降順)"));
}

TEST_F(EntdFileListTest, EachColumnSortsByItsKeyWithTheNameBreakingTies) {
  Put("c.DAT", 5, 1);
  Put("B.dat", 100, 3);
  Put("a.dat", 100, 2);
  EntdFileList list = Loaded();
  list.AtRow(3).mark = true;  // the oldest: B.dat
  struct Case {
    int column;
    std::vector<std::string> rows;
    const char8_t* sortText;
  };
  // Each case picks another column than the one before and so starts ascending. Names compare
  // without regard to case. a.dat and B.dat tie at 100 bytes and go by name, the marked file comes
  // first in the mark order, and column 7, which has no key of its own, sorts by name.
  const std::vector<Case> cases = {
      {kEntdColName, {"a.dat", "B.dat", "c.DAT"}, u8"ソート状態:ファイル名順(昇順)"},
      {kEntdColSize, {"c.DAT", "a.dat", "B.dat"}, u8"ソート状態:サイズ(byte)順(昇順)"},
      {kEntdColMark, {"B.dat", "a.dat", "c.DAT"}, u8"ソート状態:Ｍ順(昇順)"},
      {kEntdColTime, {"B.dat", "a.dat", "c.DAT"}, u8"ソート状態:作成年月日順(昇順)"},
      {7, {"a.dat", "B.dat", "c.DAT"}, u8"ソート状態:ファイル名順(昇順)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    list.SortFileList(c.column);
    EXPECT_EQ(Rows(list), c.rows);
    EXPECT_EQ(list.SortPanelText(), detail::SjisFromU8(c.sortText));
  }
}

TEST_F(EntdFileListTest, TheSortedColumnTwiceOnlyTurnsTheDirectionAndBack) {
  Put("x.lzh", 1, 3);
  Put("y.lzh", 1, 2);
  Put("z.lzh", 1, 1);
  EntdFileList list = Loaded();
  const std::vector<std::string> first = Rows(list);
  list.AtRow(1).mark = true;  // a new mark does not reorder anything
  list.SortFileList(kEntdColTime);
  EXPECT_FALSE(list.descending());
  EXPECT_EQ(Rows(list), (std::vector<std::string>(first.rbegin(), first.rend())));
  list.SortFileList(kEntdColTime);
  EXPECT_TRUE(list.descending());
  EXPECT_EQ(Rows(list), first);
  // Row 1 shows z.lzh again, yet its index is 2, so a row number must not be used as an index.
  EXPECT_EQ(list.RowToIndex(1), 2);
}

TEST_F(EntdFileListTest, MarksFlipAndRangesIncludeBothEnds) {
  for (const char* n : {"1.lzh", "2.lzh", "3.lzh", "4.lzh", "5.lzh"}) Put(n, 1, 1);
  EntdFileList list = Loaded();
  list.SortFileList(kEntdColName);
  // The ends of a range may come in either order: 4 to 2 marks rows 2, 3 and 4.
  list.MarkRows(4, 2);
  EXPECT_EQ(list.markedCount(), 3);
  EXPECT_FALSE(list.AtRow(1).mark);
  EXPECT_TRUE(list.AtRow(2).mark && list.AtRow(3).mark && list.AtRow(4).mark);
  EXPECT_EQ(list.CellText(2, kEntdColMark), SJ(u8"★"));
  list.FlipMark(3);
  EXPECT_EQ(list.CellText(3, kEntdColMark), "");
  list.MarkAll(false);
  EXPECT_EQ(list.markedCount(), 0);
}

TEST_F(EntdFileListTest, CellsShowSizeAndTimeInTheirFormats) {
  Put("a.lzh", 1234, 0);
  fs::last_write_time(Folder() / "a.lzh", fs::file_time_type::clock::now());
  EntdFileList list = Loaded();
  EXPECT_EQ(list.CellText(1, kEntdColSize), "        1234");
  EXPECT_EQ(list.CellText(1, kEntdColName), "a.lzh");
  const DateTime t = list.AtRow(1).time;
  char expected[40];
  // The expected text is built from the row's own time, because the file was written just now.
  // Month and day are padded with blanks and the clock with zeros, as in 2024/ 5/ 6 09:05:07.
  std::snprintf(expected, sizeof expected, "%4.4d/%2d/%2d %2.2d:%2.2d:%2.2d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  EXPECT_EQ(list.CellText(1, kEntdColTime), expected);
}

// With nothing stored the sort is by time, descending. Storing another choice changes the first
// two characters of the flag string, and the second read gets both column and direction back.
TEST_F(EntdFileListTest, TheSortIsKeptInTheSettings) {
  int column = -1;
  bool descending = false;
  ReadEntdSort(&column, &descending);
  EXPECT_EQ(column, kEntdColTime);
  EXPECT_TRUE(descending);
  StoreEntdSort(kEntdColSize, false);
  EXPECT_EQ(Vlm().Entd.WindowFlag.str().substr(0, 2), "21");
  ReadEntdSort(&column, &descending);
  EXPECT_EQ(column, kEntdColSize);
  EXPECT_FALSE(descending);
}

TEST(EntdFreeSpaceTextTest, GivesMegabytesAndTheFreeShare) {
  // 1536 of 6144 megabytes is 0.25, shown as 25.0%; a megabyte is 1024 * 1024 bytes here.
  EXPECT_EQ(EntdFreeSpaceText(1536LL * 1024 * 1024, 6144LL * 1024 * 1024),
            SJ(u8"空き 1536.0 M ﾊﾞｲﾄ  (25.0% Free)"));
}

}  // namespace
}  // namespace zelq
