// Race and horse bookmarks through their files: lookups, adding, order,
// grid cells, the pop-up list and the deleting commands.
#include "userdata/bookmarks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/sjis_literal.h"
#include "userdata/comment_stores.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

// Keeps the kind of each layout request, so a test can tell which changes reached the view and in
// what order.
class RecordingBookmarkView final : public BookmarkView {
 public:
  void LayOutBookmarks(int kind) override { kinds.push_back(kind); }
  std::vector<int> kinds;
};

class BookmarksTest : public test::UserDataTest {
 protected:
  BookmarksTest() { Bookmarks().view = &view_; }
  // Taken back before view_ is destroyed, so the bookmarks do not keep a pointer to a dead view.
  ~BookmarksTest() override { Bookmarks().view = nullptr; }
  std::filesystem::path File(int kind) const {
    return env_.dir() / "config" / (kind == kBookmarkRaces ? "VLBMRace.LST" : "VLBMUma.LST");
  }
  // Binary, so that the CR LF ends can be compared. A missing file reads as empty text, just like
  // an emptied one.
  std::string Read(int kind) const {
    std::ifstream in(File(kind), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Replaces the file and loads it, as at a program start. The stream is a temporary, closed at
  // the end of its statement, so LoadBookmarks sees the whole text.
  void Write(int kind, const std::string& text) {
    std::filesystem::create_directories(File(kind).parent_path());
    std::ofstream(File(kind), std::ios::binary) << text;
    LoadBookmarks();
  }
  RecordingBookmarkView view_;
};

TEST_F(BookmarksTest, KeysAddingAndTheFiles) {
  // TestVlm only names the config folder, so it has to be made before the first bookmark is
  // written.
  std::filesystem::create_directories(env_.dir() / "config");
  EXPECT_EQ(AddBookMark(kBookmarkRaces, "2024060105030411", SJ(u8"日本ダービー")), 1);
  // Refused with 0: a key already in the list, whose first title stays, a race key of 14
  // characters instead of 16, and an unknown kind.
  EXPECT_EQ(AddBookMark(kBookmarkRaces, "2024060105030411", "again"), 0);
  EXPECT_EQ(AddBookMark(kBookmarkRaces, "20240601050304", "short"), 0);
  EXPECT_EQ(AddBookMark(3, "2024060105030411", "x"), 0);
  // CR and LF each become a blank, since a line end inside the title would split the bookmark into
  // two lines.
  EXPECT_EQ(AddBookMark(kBookmarkHorses, "21100001", "A\r\nB"), 1);
  // Written at once, one line each.
  EXPECT_EQ(Read(kBookmarkRaces), "2024060105030411" + SJ(u8"日本ダービー") + "\r\n");
  EXPECT_EQ(Read(kBookmarkHorses), "21100001A  B\r\n");
  // One request for each of the two adds that succeeded, none for the refused ones.
  EXPECT_EQ(view_.kinds, (std::vector<int>{1, 2}));
  struct Case {
    int kind;
    std::string key;
    int index;
  };
  // A key must match in full length: race keys of 14 or 18 characters and a horse key with a
  // four-digit year find nothing.
  const std::vector<Case> cases = {
      {1, "2024060105030411", 0}, {1, "20240601050304", -1},   {1, "202406010503041101", -1},
      {2, "21100001", 0},         {2, "2021100001", -1},       {3, "21100001", -1},
      {1, "2024060105030412", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindBookMark(c.kind, c.key), c.index) << c.key;
  EXPECT_EQ(DeleteBookMark(kBookmarkHorses, "21100009"), 0);
  EXPECT_EQ(DeleteBookMark(kBookmarkHorses, "21100001"), 1);
  EXPECT_EQ(Read(kBookmarkHorses), "");
  // Read back at the next start.
  Bookmarks().races.clear();
  // The list was cleared in memory only, so the race found below comes from the file.
  LoadBookmarks();
  EXPECT_EQ(FindBookMark(kBookmarkRaces, "2024060105030411"), 0);
}

TEST_F(BookmarksTest, MovingRows) {
  Write(kBookmarkHorses, "21100001a\r\n21100002b\r\n21100003c\r\n");
  struct Case {
    int row, step, to;
    std::string file;
  };
  // The cases build on each other, each starting from the order the last one left. Rows count from
  // 1, and the result is the row where the bookmark ends up: the third case brings 21100002 to row
  // 1, the fourth takes it back to 2, the fifth to 3.
  const std::vector<Case> cases = {
      {1, -1, 1, "21100001a\r\n21100002b\r\n21100003c\r\n"},  // first up: nothing
      {3, +1, 3, "21100001a\r\n21100002b\r\n21100003c\r\n"},  // last down: nothing
      {2, -1, 1, "21100002b\r\n21100001a\r\n21100003c\r\n"},
      {1, +1, 2, "21100001a\r\n21100002b\r\n21100003c\r\n"},
      {2, +1, 3, "21100001a\r\n21100003c\r\n21100002b\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoveBookMark(kBookmarkHorses, c.row, c.step), c.to) << c.row << c.step;
    EXPECT_EQ(Read(kBookmarkHorses), c.file) << c.row << c.step;
  }
}

TEST_F(BookmarksTest, GridCellsAndComments) {
  Write(kBookmarkRaces, "2024060105030411" + SJ(u8"日本ダービー") + "\r\n");
  Write(kBookmarkHorses, "21100001" + SJ(u8"テストホース") + "\r\n");
  // The comment is stored under the short key, racecourse 05, year 24, meeting 3, day 4, race 11;
  // the cell has to derive it from the 16-character bookmark key.
  ASSERT_TRUE(SetRaceComment("05243411", SJ(u8"見る"), false));
  ASSERT_TRUE(SetUmaComment("21100001", " good ", false));
  EXPECT_EQ(BookmarkCellOf(1, 0, 0).text, "240601");
  EXPECT_EQ(BookmarkCellOf(1, 0, 1).text, SJ(u8"東京"));
  EXPECT_EQ(BookmarkCellOf(1, 0, 2).text, SJ(u8"日本ダービー"));
  EXPECT_EQ(BookmarkCellOf(1, 0, 2).colour, 0xFF0000u);
  EXPECT_EQ(BookmarkCellOf(1, 0, 3).text, SJ(u8"見る"));
  EXPECT_EQ(BookmarkCellOf(2, 0, 0).text, SJ(u8"テストホース"));
  // Born in 2021 by the key's first two digits, and the fixed clock stands in 2024: age 3.
  EXPECT_EQ(BookmarkCellOf(2, 0, 1).text, SJ(u8" 3歳"));
  // The comment was stored with blanks around it; the dragged text has none.
  EXPECT_EQ(BookmarkDragText(2, 0, 2), "good");
  EXPECT_EQ(BookmarkDragText(2, 0, 0), "");
  EXPECT_EQ(BookmarkColumnChars(1, 3), 60);
  EXPECT_EQ(BookmarkColumnTitle(2, 1), SJ(u8"年齢"));
}

TEST_F(BookmarksTest, PopUpListColumnsAndCaptions) {
  EXPECT_TRUE(BookmarkMenuItems(kBookmarkRaces).empty());
  EXPECT_EQ(messenger().texts().back(), SJ(u8"現在、レース のしおり はありません"));
  std::string text;
  // Counting from 1000 keeps the number at four digits, so each key has its eight characters.
  for (int i = 0; i < 45; ++i) text += "2110" + std::to_string(1000 + i) + "H" + std::to_string(i) + "\r\n";
  Write(kBookmarkHorses, text);
  const std::vector<BookmarkMenuItem> items = BookmarkMenuItems(kBookmarkHorses);
  ASSERT_EQ(items.size(), 45u);
  std::vector<int> columnStarts;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].newColumn) columnStarts.push_back(static_cast<int>(i) + 1);
  }
  // Positions count from 1: the first column holds 16 items, the second 20 and the third the
  // remaining 9.
  EXPECT_EQ(columnStarts, (std::vector<int>{17, 37}));
  EXPECT_EQ(items[3].caption, SJ(u8" 3歳　H3"));
  EXPECT_EQ(items[3].tag, 32);
  // Racecourse 08 in the key gives the name in the brackets of the caption.
  Write(kBookmarkRaces, "2024060108030411" + SJ(u8"菊花賞") + "\r\n");
  EXPECT_EQ(BookmarkMenuItems(kBookmarkRaces)[0].caption, "2024.06.01 [" + SJ(u8"京都") + "] " + SJ(u8"菊花賞"));
  EXPECT_EQ(BookmarkMenuTitle(kBookmarkRaces), SJ(u8"  << レース・しおりリスト >>"));
}

TEST_F(BookmarksTest, OpeningDeletingAndListing) {
  // The key has the right length, but its day is 99, so opening it must end in the message.
  Write(kBookmarkRaces, "2024069905030411bad\r\n");
  OpenBookMark(kBookmarkRaces, 0);
  EXPECT_EQ(messenger().texts().back(), SJ(u8"[ 2024069905030411 ]は、正常なレースIDではありません."));
  OpenBookMark(kBookmarkRaces, 5);  // beyond the list: nothing
  // Both confirmations, then the list is emptied and its file too.
  vlm().MainWindow.WindowFlag.Set(95, '1');
  // Yes to the question alone is not enough: with the second dialog refused, the bookmark stays.
  // The next round has to answer both again.
  messenger().Script(Answer::kYes);
  dialogs_.numbers = {false};
  EXPECT_FALSE(DeleteAllBookMarks(kBookmarkRaces));
  EXPECT_EQ(BookmarkList(kBookmarkRaces).size(), 1u);
  messenger().Script(Answer::kYes);
  dialogs_.numbers = {true};
  EXPECT_TRUE(DeleteAllBookMarks(kBookmarkRaces));
  EXPECT_TRUE(BookmarkList(kBookmarkRaces).empty());
  EXPECT_EQ(Read(kBookmarkRaces), "");
  // With the list now empty there is nothing to search for, which gives false and a message.
  EXPECT_FALSE(ListBookmarksInSearch(kBookmarkRaces));
  EXPECT_EQ(messenger().texts().back(), SJ(u8"有効なしおりがありません"));
}

}  // namespace
}  // namespace zelq
