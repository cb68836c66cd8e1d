#pragma once
// The user's comments on the race list: the texts of the comment cells,
// their editing by a double click (comments, KOL texts, work data, the
// check-horse comment and date), the test that paints a cell red when it
// holds the window's search text, and the "編集(&E)" commands that set or
// delete one comment kind for every row. Bulk writes are quiet; the change
// is announced once at the end (0x206 with an empty key).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_row_edit_walk.h"
#include "screens/racelist/dlog_work_copy.h"
#include "screens/racelist/dlog_work_data.h"
#include "store/os_ud.h"

namespace zelq {

// Comment kinds of the bulk commands (the menu items' tags).
inline constexpr int kListCommForecast = 0;
inline constexpr int kListCommResult = 1;
inline constexpr int kListCommRace = 2;
inline constexpr int kListCommKol = 3;
inline constexpr int kListCommKolMemo = 4;

// Bulk comment deletions above this row count also ask for the typed number.
inline constexpr size_t kCommentDeleteQuietRows = 20;

// "予想コメント", "結果コメント", "レースコメント", "KOL関係者コメント",
// "KOL次走へのメモ"; empty for another kind.
std::string ListCommentKindName(int kind);

class ListCommentEdit {
 public:
  // REQUIRES: `rows` and `host` outlive the editor.
  ListCommentEdit(RowEditHost& host, std::vector<OS_UD>& rows) : host_(host), rows_(rows) {}
  // One text given to comment `kind` of every row, with the user's choice
  // for rows that have one; the summary shown at the end. The counts of
  // what was decided (`cancelled` when the command ended without its
  // summary); nothing counted when it ended before the walk.
  WorkCopyCounts mmSetAllRaceCommClick(int kind);
  // Comment `kind` of every row deleted after the questions; the number of
  // deletes asked of the store, -1 when it ended before the walk.
  int mmDelAllRaceCommClick(int kind);

 private:
  RowEditHost& host_;
  std::vector<OS_UD>& rows_;
};

// The window's search text of comment and work cells and its options.
struct CommentSearch {
  std::string* text = nullptr;  // cleared when it proves invalid
  bool matchCase = false;
  bool regex = false;
  // Shows the message of an invalid search text; unset: the messenger.
  std::function<void(const std::string&)> report;
};

// CommentMatchesSearch: whether a cell text holds the search text. An
// invalid pattern (or one that runs out of its match limits) is reported
// once, cleared and matches nothing.
bool CommentMatchesSearch(const CommentSearch& search, std::string_view text);

// RowCommentText: the text of comment item `item` (74-83, 143-147, 233,
// 234) of row `index`; empty outside the list, for a previous-run row that
// is not a loaded race and for other items. `w.prev` is set while previous
// runs are read.
std::string RowCommentText(const WorkDataRows& w, int item, long index);

// Whether a double click on `item` edits a text (comment and work items).
bool IsEditableTextItem(int item);
// EditListComment: the editor of comment or work item `item` of row
// `index`. True when the text changed (the caller redraws the list).
bool EditListComment(const WorkDataRows& w, int item, long index);

}  // namespace zelq
