#pragma once
// Bookmarks ("しおり"): two short lists of races and horses the user wants to
// reach quickly, shown in the main window's side grids and pop-up list.
//
// Files in the settings folder (code page 932, CR LF, one bookmark a line):
//   "VLBMRace.LST"  the 16-character race id followed by the race name
//   "VLBMUma.LST"   the 8-digit horse key followed by the horse name
// Within a list the key is unique. A list is written whole through a
// temporary file whenever it changes (and at the end of the run); a file
// that exists but cannot be read is shown, kept and never written over.
// Control characters of an added name become blanks, so a bookmark stays
// one line.

#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"
#include "foundation/color.h"

namespace zelq {

inline constexpr int kBookmarkRaces = 1;
inline constexpr int kBookmarkHorses = 2;

// The side grid of a list: laid out again after each change.
class BookmarkView {
 public:
  virtual ~BookmarkView() = default;
  virtual void LayOutBookmarks(int kind) = 0;
};

struct BookmarkState : StatePart {
  std::vector<std::string> races, horses;
  bool racesKept = false, horsesKept = false;
  BookmarkView* view = nullptr;
};

inline BookmarkState& Bookmarks() { return Vlm().Part<BookmarkState>(); }
// The list of a kind; REQUIRES: kind 1 or 2.
std::vector<std::string>& BookmarkList(int kind);

std::string BookmarkFileName(int kind);
// Both lists from their files (a missing file gives an empty list).
void LoadBookmarks();
// Writes both lists; false when a write failed (shown).
bool SaveBookmarks();

// 0 when the key is listed already or the kind is not 1 or 2; else appends
// key + text, writes the file, lays the grid out and gives 1.
int AddBookMark(int kind, std::string_view key, std::string_view text);
// 0 when not listed; else removes it, writes the file, lays the grid out, 1.
int DeleteBookMark(int kind, std::string_view key);
// The index of the key; -1 when absent, for a key that is not 16 (races) or
// 8 (horses) characters, or for another kind.
int FindBookMark(int kind, std::string_view key);
// Opens the race's results or the horse's data under the general root;
// nothing for an index beyond the list. An invalid race id is shown.
void OpenBookMark(int kind, int index);
// "位置を上げる" (step -1) and "位置を下げる" (+1) of the grid row (1-based):
// swaps the bookmark with its neighbour and gives the new row; the row
// unchanged at the ends.
int MoveBookMark(int kind, int row, int step);

// ---- the side grids ----
int BookmarkColumnCount(int kind);
std::string BookmarkColumnTitle(int kind, int column);
int BookmarkColumnChars(int kind, int column);
std::string BookmarkEmptyCaption(int kind);
struct BookmarkCell {
  std::string text;
  Color colour = 0;  // text colour
  bool nameFont = false;  // the name font ("MS UI Gothic")
};
// A data cell of bookmark `index`.
BookmarkCell BookmarkCellOf(int kind, int index, int column);
// The text a cell gives when dragged: the trimmed comment of the comment
// column, else empty.
std::string BookmarkDragText(int kind, int index, int column);
// The comment column of a kind (3 races, 2 horses).
int BookmarkCommentColumn(int kind);
// A double click on a data cell: the comment column edits the race or horse
// comment (true when it changed), any other opens the bookmark.
bool BookmarkDoubleClick(int kind, int index, int column);

// ---- the commands of the grids' pop-up menu ----
// "このしおりを削除する(&D)"; on failure "しおりを削除できませんでした\r\n" + key.
void DeleteBookMarkOfRow(int kind, int index);
// "全レースをレース検索で一覧" / "全馬を馬データ検索で一覧": the keys handed to
// the search screens; "有効なしおりがありません" for an empty list.
bool ListBookmarksInSearch(int kind);
// "全しおりを削除する": both confirmations, then the list is emptied.
bool DeleteAllBookMarks(int kind);

// ---- the pop-up list "しおりメニュー" ----
struct BookmarkMenuItem {
  std::string caption;
  bool newColumn = false;  // the item starts a new column
  int tag = 0;             // kind + 10 x index
};
// The title "  << レース・しおりリスト >>" (or 馬名).
std::string BookmarkMenuTitle(int kind);
// One item per bookmark; with none, "現在、" + "レース"/"馬名" + " のしおり
// はありません" is shown and the list is empty.
std::vector<BookmarkMenuItem> BookmarkMenuItems(int kind);

}  // namespace zelq
